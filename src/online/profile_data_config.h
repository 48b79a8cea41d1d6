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

  // The changes are stored and posted once the service accepts them.
  void SetData(ProfileUser profileUser) { StartRoutine(PutUser(std::move(profileUser))); }
  // `cb` runs once the service accepts the score.
  void PutScoreNow(UserScore userScore, Action cb = {});

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { StartRoutine(NameNewPlayer()); }

 private:
  Routine NameNewPlayer();
  Routine PostNewUser(std::string name);
  Routine PutUser(ProfileUser profileUser);
  static void PutUserComplete(const ProfileUser& profileUser);
  Routine PutScore(UserScore userScore, Action cb);

  std::vector<Sprite> _countryList;
  std::map<std::string, int> CountryFlagIDList;
};

}  // namespace quindle
