#include "online/profile_data_config.h"

#include "core/event_bus.h"
#include "core/game_master.h"
#include "core/messages.h"
#include "engine/assets.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "online/web_request.h"
#include "platform/store.h"

namespace quindle {
namespace {

WebHost Host() { return Service<WebHosts>().Profile(); }

// To the profile service, an empty answer is a failure too.
bool IsAccepted(const WebRequest& request, bool isQuiet = false) {
  if (!request.Succeeded(false, isQuiet)) return false;
  if (request.Body().empty() && !isQuiet) ShowError("");
  return !request.Body().empty();
}

// Stored here, because no badge may be shown to hear of it.
template <class T>
void Change(const char* key, EventID event, const T& current, const T& accepted) {
  if (accepted == current) return;
  DeviceStore().Set(key, accepted);
  EventDispatcherExtension::PostEvent(event, accepted);
}

}  // namespace

std::string ProfileDataConfig::GetCurrentName() { return DeviceStore().GetString(kNameKey); }

int ProfileDataConfig::GetCurrentAvatar() { return DeviceStore().GetInt(kAvatarKey); }

int ProfileDataConfig::GetCurrentFrame() { return DeviceStore().GetInt(kFrameKey); }

void ProfileDataConfig::ShowAvatar(Image& image, int id) const {
  image.sprite = AvatarList[KnownAvatar(id)];
  image.SetNativeSize();
}

void ProfileDataConfig::ShowFrame(Image& image, int id) const {
  image.sprite = FrameList[KnownFrame(id)];
  image.color.a = KnownFrame(id) == 0 ? 0 : 1;
  image.SetNativeSize();
}

const std::vector<Sprite>& ProfileDataConfig::CountryList() {
  if (!_countryList.empty()) return _countryList;
  for (const std::string& asset : ListAssets("flags")) {
    const std::filesystem::path file = AssetPath(asset);
    _countryList.push_back(Sprite::FromFile(file.stem(), file, fallbackFlag.Size()));
  }
  // There are a few countries fewer than places before the fallback.
  if (_countryList.size() < kFallbackFlag) _countryList.resize(kFallbackFlag);
  _countryList.insert(_countryList.begin() + kFallbackFlag, fallbackFlag);
  return _countryList;
}

int ProfileDataConfig::CountryIdFromString(const std::string& flagName) {
  if (CountryFlagIDList.empty()) {
    for (int id = 0; const Sprite& flag : CountryList()) {
      if (flag) CountryFlagIDList.emplace(flag.Name(), id);
      ++id;
    }
  }
  const auto found = CountryFlagIDList.find(flagName);
  return found == CountryFlagIDList.end() ? kFallbackFlag : found->second;
}

std::optional<ProfileUser> ProfileDataConfig::UnsentChange() {
  if (!DeviceStore().HasKey(kUnsentKey)) return std::nullopt;
  return ProfileUser::FromJson(DeviceStore().GetString(kUnsentKey));
}

bool ProfileDataConfig::IsUnposted() { return DeviceStore().GetInt(kUnpostedKey) != 0; }

void ProfileDataConfig::SetData(ProfileUser profileUser) {
  DeviceStore().SetString(kUnsentKey, profileUser.ToJson());
  // It goes after the first post, which waits for a connection: the player is told that it could
  // not be sent, and it is sent once one comes.
  if (IsUnposted() && !IsOnline()) ShowError("");
  StartSending(false);
}

ProfileUser ProfileDataConfig::ShownProfile() {
  return {.name = GetCurrentName(), .avatar = GetCurrentAvatar(), .frame = GetCurrentFrame()};
}

void ProfileDataConfig::SendShownProfile() {
  DeviceStore().SetString(kUnsentKey, ShownProfile().ToJson());
}

Routine ProfileDataConfig::NameNewPlayer() {
  co_await EndOfFrame();
  const bool isFirstRun = GetCurrentName().empty();
  if (isFirstRun) {
    // A first run and a later one play the same game from one seed.
    const std::string name = "User" + std::to_string(CosmeticRandom().Int(0, 99'999));
    DeviceStore().SetString(kNameKey, name);
    DeviceStore().SetInt(kUnpostedKey, 1);
  }
  if (IsUnposted() || HasUnsentChange()) StartSending(!isFirstRun);
}

void ProfileDataConfig::StartSending(bool isQuiet) {
  if (_sending.IsRunning()) {
    _isQuiet = _isQuiet && isQuiet;
    return;
  }
  _isQuiet = isQuiet;
  _sending = StartRoutine(SendUser());
}

Routine ProfileDataConfig::SendUser() {
  for (;;) {
    // The first post waits for a connection, and so does a change from an earlier run.
    co_await Until([this] { return IsOnline() || !(IsUnposted() || _isQuiet); });
    const bool isNew = IsUnposted();
    const std::optional<ProfileUser> change = UnsentChange();
    if (!isNew && !change) co_return;
    ProfileUser user = change.value_or(ShownProfile());
    if (isNew) {
      const GameMaster& hub = *GameMaster::Instance;
      if (user.name.empty()) user.name = GetCurrentName();
      user.normalLevel = hub.LevelCanPlay();
      user.normalStar = hub.TotalStars();
      user.classicScore = hub.HighScoreClassic();
      user.ball100Score = hub.HighScore100Ball();
      user.gravityScore = hub.HighScoreGravity();
    }
    const WebRequest request(isNew ? "POST" : "PUT", Host(), "/user", user.ToJson());
    co_await request.Answered();

    // A choice made meanwhile is sent next, so an older answer cannot take it back. Until then
    // the device shows what the service has taken, since the next may be refused.
    const bool isLast = UnsentChange() == change;
    if (!IsAccepted(request, _isQuiet)) {
      if (isLast) co_return;
      continue;
    }
    if (isNew) DeviceStore().DeleteKey(kUnpostedKey);
    if (isLast) DeviceStore().DeleteKey(kUnsentKey);
    PutUserComplete(user, isNew);
  }
}

void ProfileDataConfig::PutUserComplete(const ProfileUser& profileUser, bool isNew) {
  Change(kFrameKey, EventID::OnFrameChange, GetCurrentFrame(), profileUser.frame);
  Change(kAvatarKey, EventID::OnAvatarChange, GetCurrentAvatar(), profileUser.avatar);
  if (profileUser.name.empty()) return;
  // The first post tells the badges of the name, though it is stored already.
  Change(kNameKey, EventID::OnNameChange, isNew ? std::string() : GetCurrentName(),
         profileUser.name);
}

void ProfileDataConfig::PutScoreNow(UserScore userScore, Action cb) {
  StartRoutine(PutScore(std::move(userScore), std::move(cb)));
}

Routine ProfileDataConfig::PutScore(UserScore userScore, Action cb) {
  // A failure of a score sent from play would wait for the end of the game, and then speak of a
  // game that is over: it goes to the log alone.
  const bool isQuiet = PopupErrorConnection::Instance && PopupErrorConnection::Instance->IsPlayUp();
  const WebHost host = Host();
  const WebRequest request("PUT", host, "/score", userScore.ToJson(),
                           host.SignScore(userScore.score, userScore.deviceId, userScore.type));
  co_await request.Answered();
  if (!IsAccepted(request, isQuiet)) co_return;
  EventDispatcherExtension::PostEvent(EventID::OnPushScore, userScore);
  if (cb) cb();
}

}  // namespace quindle
