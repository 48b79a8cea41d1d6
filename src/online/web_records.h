// What the game and its two web services send each other, as compact JSON in field order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quindle {

std::string ThisDeviceId();

struct ProfileUser {
  std::string deviceId = ThisDeviceId();
  std::string name;
  int avatar = 0;
  int frame = 0;
  // An update leaves these five at 0.
  int normalLevel = 0;
  int normalStar = 0;
  int classicScore = 0;
  int ball100Score = 0;
  int gravityScore = 0;

  std::string ToJson() const;
  // Reads back `deviceId`, `name`, `avatar` and `frame`; nothing for a malformed text.
  static std::optional<ProfileUser> FromJson(std::string_view text);
  bool operator==(const ProfileUser&) const = default;
};

struct UserScore {
  std::string deviceId = ThisDeviceId();
  // One of the hub's five board types.
  std::string type;
  int score = 0;

  std::string ToJson() const;
};

struct SendRank {
  std::string deviceId = ThisDeviceId();
  std::string type;

  std::string ToJson() const;
};

struct RankItem {
  std::string name;
  std::string country;
  int avatar = 0;
  int frame = 0;
  int score = 0;
  // 1 is first.
  int rank = 0;
};

// Each FromJson answers nothing for a text that is malformed or of another shape. A field that is
// missing or null keeps its default.
struct RankList {
  std::optional<std::vector<RankItem>> list;
  int myrank = -1;
  int myrecord = 0;

  static std::optional<RankList> FromJson(std::string_view text);
};

// A snapshot of store keys.
struct SaveCloudClass {
  // The games-services player.
  std::string id;
  std::vector<std::pair<std::string, std::string>> listString;
  std::vector<std::pair<std::string, int>> listInt;

  std::string ToJson() const;
  static std::optional<SaveCloudClass> FromJson(std::string_view text);
};

// The envelope of both cloud requests and of a download's answer.
struct SendSaveCloud {
  std::string deviceId = ThisDeviceId();
  std::string id;
  // A snapshot's JSON text.
  std::optional<std::string> data;

  std::string ToJson() const;
  static std::optional<SendSaveCloud> FromJson(std::string_view text);
};

}  // namespace quindle
