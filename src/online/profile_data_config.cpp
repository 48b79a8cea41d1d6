#include "online/profile_data_config.h"

#include "core/event_bus.h"
#include "core/game_master.h"
#include "engine/assets.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "online/web_request.h"
#include "platform/store.h"

namespace quindle {
namespace {

WebHost Host() { return Service<WebHosts>().Profile(); }

// To the profile service, an empty answer is a failure too.
bool IsAccepted(const WebRequest& request) {
  if (!request.Succeeded()) return false;
  if (request.Body().empty()) ShowError("");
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

Routine ProfileDataConfig::NameNewPlayer() {
  co_await EndOfFrame();
  if (!GetCurrentName().empty()) co_return;
  // A first run and a later one play the same game from one seed.
  const std::string name = "User" + std::to_string(CosmeticRandom().Int(0, 99'999));
  DeviceStore().SetString(kNameKey, name);
  StartRoutine(PostNewUser(name));
}

Routine ProfileDataConfig::PostNewUser(std::string name) {
  co_await Until(IsOnline);
  const GameMaster& hub = *GameMaster::Instance;
  const ProfileUser user{.name = name,
                         .avatar = GetCurrentAvatar(),
                         .frame = GetCurrentFrame(),
                         .normalLevel = hub.LevelCanPlay(),
                         .normalStar = hub.TotalStars(),
                         .classicScore = hub.HighScoreClassic(),
                         .ball100Score = hub.HighScore100Ball(),
                         .gravityScore = hub.HighScoreGravity()};
  const WebRequest request("POST", Host(), "/user", user.ToJson());
  co_await request.Answered();
  // A slow answer must not take back a name that the player has chosen since.
  if (IsAccepted(request) && GetCurrentName() == name) {
    EventDispatcherExtension::PostEvent(EventID::OnNameChange, name);
  }
}

Routine ProfileDataConfig::PutUser(ProfileUser profileUser) {
  const WebRequest request("PUT", Host(), "/user", profileUser.ToJson());
  co_await request.Answered();
  if (IsAccepted(request)) PutUserComplete(profileUser);
}

void ProfileDataConfig::PutUserComplete(const ProfileUser& profileUser) {
  Change(kFrameKey, EventID::OnFrameChange, GetCurrentFrame(), profileUser.frame);
  Change(kAvatarKey, EventID::OnAvatarChange, GetCurrentAvatar(), profileUser.avatar);
  if (profileUser.name.empty()) return;
  Change(kNameKey, EventID::OnNameChange, GetCurrentName(), profileUser.name);
}

void ProfileDataConfig::PutScoreNow(UserScore userScore, Action cb) {
  StartRoutine(PutScore(std::move(userScore), std::move(cb)));
}

Routine ProfileDataConfig::PutScore(UserScore userScore, Action cb) {
  const WebHost host = Host();
  const WebRequest request("PUT", host, "/score", userScore.ToJson(),
                           host.SignScore(userScore.score, userScore.deviceId, userScore.type));
  co_await request.Answered();
  if (!IsAccepted(request)) co_return;
  EventDispatcherExtension::PostEvent(EventID::OnPushScore, userScore);
  if (cb) cb();
}

}  // namespace quindle
