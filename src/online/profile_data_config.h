// The player's online identity, and the client of the profile service.
#pragma once

#include <map>

#include "core/game.h"
#include "engine/render/sprite.h"
#include "online/web_records.h"

namespace quindle {

class ProfileDataConfig : public Component {
 public:
  static inline Handle<ProfileDataConfig> Instance;

  static constexpr const char* kNameKey = "name";
  static constexpr const char* kAvatarKey = "avatar";
  static constexpr const char* kFrameKey = "frame";
  // 1 until the service has accepted the player's first post.
  static constexpr const char* kUnpostedKey = "UserUnposted";
  // The last profile that the player chose and the service has not yet accepted, as its record.
  static constexpr const char* kUnsentKey = "ProfileUnsent";
  // The place in CountryList of the flag for an unknown country.
  static constexpr int kFallbackFlag = 258;

  // Set by the scene. Ids index the lists, and frame 0 is no frame.
  std::vector<Sprite> AvatarList;
  std::vector<Sprite> FrameList;
  Sprite fallbackFlag;

  static std::string GetCurrentName();
  static int GetCurrentAvatar();
  static int GetCurrentFrame();

  // An id that the list lacks becomes 0.
  int KnownAvatar(int id) const { return id > 0 && id < std::ssize(AvatarList) ? id : 0; }
  int KnownFrame(int id) const { return id > 0 && id < std::ssize(FrameList) ? id : 0; }
  // Both give the image its picture's own size.
  void ShowAvatar(Image& image, int id) const;
  void ShowFrame(Image& image, int id) const;

  // Flags named by lower-case country key, listed at first use.
  const std::vector<Sprite>& CountryList();
  int CountryIdFromString(const std::string& flagName);

  // The changes are stored and posted once the service accepts them. One request is under way at a
  // time, so the service and the device both end on the last choice; one that no answer accepted
  // is sent again at the next launch.
  void SetData(ProfileUser profileUser);
  static bool HasUnsentChange() { return UnsentChange().has_value(); }
  // After a download has written its keys: the service is to be told the profile they show.
  static void SendShownProfile();
  // `cb` runs once the service accepts the score.
  void PutScoreNow(UserScore userScore, Action cb = {});

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { StartRoutine(NameNewPlayer()); }

 private:
  static ProfileUser ShownProfile();
  static std::optional<ProfileUser> UnsentChange();
  static bool IsUnposted();

  Routine NameNewPlayer();
  // A quiet start reports failures to nobody, since the player asked for nothing just then.
  void StartSending(bool isQuiet);
  // Posts the player while the first post is unanswered, else puts the unsent change.
  Routine SendUser();
  static void PutUserComplete(const ProfileUser& profileUser, bool isNew);
  Routine PutScore(UserScore userScore, Action cb);

  Job _sending;
  bool _isQuiet = false;
  std::vector<Sprite> _countryList;
  std::map<std::string, int> CountryFlagIDList;
};

}  // namespace quindle
