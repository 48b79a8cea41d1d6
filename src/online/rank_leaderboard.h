// The five leaderboards of the profile service.
#pragma once

#include <any>
#include <array>
#include <map>

#include "core/game.h"
#include "engine/render/sprite.h"
#include "online/web_records.h"

namespace quindle {

// One row.
class ItemRank : public Component {
 public:
  static constexpr Vec2 kSize{1120, 120};

  Handle<Image> iconRank;
  // First, second and third.
  std::array<Sprite, 3> iconRankSprite;
  Handle<Image> bgItem, countryFlag;
  Handle<Text> rankNumber, playerName, scoreNumber;
  Handle<Image> avatarImage, frameImage;
  Color colorBG = Color::Hex(0xFFECCE);
  Color colorGold = Color::Hex(0xFEEB9F);
  Color colorSilver = Color::Hex(0xE5E8ED);
  Color colorBronze = Color::Hex(0xFFDCBE);

  void SetData(int rank, const std::string& name, std::string flag, int avatar, int frame,
               int score);
  static std::string ShowName(const std::string& name);
};

// The player's own line.
class MyRank : public Component {
 public:
  Handle<Text> myrank, myrecord;

  void UpdateRank(int rank, int record) const;
  void Clear() const;
};

class RankLeaderboard : public Component {
 public:
  // Its row template is named "Item".
  Handle<RecycledList> _list;
  Handle<ToggleGroup> _tabs;
  Handle<MyRank> myRank;
  Handle<Text> scoreLabel;
  Handle<Object> loading;

  // Each tab passes its own toggle when it changes; null counts as one that is on.
  void GetRankNormalLevel(const Toggle* toggle);
  void GetRankNormalStars(const Toggle* toggle);
  void GetRankClassic(const Toggle* toggle);
  void GetRankGravity(const Toggle* toggle);
  void GetRank100balls(const Toggle* toggle);
  void Maxloading() const { loading->SetActive(false); }

  void OnCreate() override;
  void OnShow() override;

 private:
  Routine ShowTabThatIsOn();
  void ShowBoard(const Toggle* toggle, const char* type, const char* label);
  Routine GetRequest(std::string type);
  void InitRankPage(const RankList& rankList, const std::string& type);
  void ClearRankPage();
  // Submits the local record when it is better than the service's.
  int GetMyRecord(const std::string& type) const;
  Object* OnGetItemByIndex(RecycledList& listView, int index) const;
  void OnPushScore(const std::any& userScore);

  // By type. A board is kept until the service accepts a score for it.
  std::map<std::string, RankList> _fetched;
  std::optional<RankList> selectRank;
  std::string currentType;
};

}  // namespace quindle
