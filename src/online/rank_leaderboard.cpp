/*
 * Shows one leaderboard at a time, with a row for each ranked player and a line for this one. A
 * tab or OnShow picks a score type, ShowBoard stops the routines under way, and GetRequest takes
 * the board from _fetched or asks the service. InitRankPage copies it to selectRank, from which
 * OnGetItemByIndex fills the recycled rows. An accepted score erases its type from _fetched, so
 * the next visit to that tab asks again.
 */
#include "online/rank_leaderboard.h"

#include <algorithm>
#include <cctype>

#include "board/board.h"
#include "core/event_bus.h"
#include "core/game_master.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "online/profile_data_config.h"
#include "online/web_request.h"

namespace quindle {
namespace {

// The last return serves typeNormalLevel, and also any type that is not named here.
int LocalRecord(const std::string& type) {
  const GameMaster& hub = *GameMaster::Instance;
  if (type == GameMaster::typeNormalStars) return hub.TotalStars();
  if (type == GameMaster::typeClassicScore) return hub.HighScoreClassic();
  if (type == GameMaster::typeGravityScore) return hub.HighScoreGravity();
  if (type == GameMaster::typeBall100ScoreScore) return hub.HighScore100Ball();
  return hub.LevelCanPlay();
}

}  // namespace

void ItemRank::SetData(int rank, const std::string& name, std::string flag, int avatar, int frame,
                       int score) {
  const bool hasMedal = rank < 4;
  // Rank 1 gives 0, rank 2 gives 1 and the rest give 2, so both arrays are indexed within bounds
  // whatever the service sends. Rank 7 also gets the third sprite, but hidden, and colorBG.
  const int medal = rank == 1 || rank == 2 ? rank - 1 : 2;
  bgItem->color = hasMedal ? std::array{colorGold, colorSilver, colorBronze}[medal] : colorBG;
  iconRank->sprite = iconRankSprite[medal];
  iconRank->SetActive(hasMedal);
  rankNumber->SetNumber(rank);
  playerName->SetText(ShowName(name));
  scoreNumber->SetNumber(score);

  ProfileDataConfig& profile = *ProfileDataConfig::Instance;
  // Flags are listed by lower-case key, so "US" must become "us". The mask keeps the argument
  // within 0 to 255, since tolower is undefined for most negative values, which a plain char can
  // hold.
  for (char& letter : flag) letter = static_cast<char>(std::tolower(letter & 0xFF));
  countryFlag->sprite = profile.CountryList()[profile.CountryIdFromString(flag)];
  profile.ShowAvatar(*avatarImage, avatar);
  profile.ShowFrame(*frameImage, frame);
  object().SetSize(kSize);
}

// A name of 11 units stays whole, and one of 12 becomes its first 9 and "...". Line breaks become
// spaces so that the name keeps to one line.
std::string ItemRank::ShowName(const std::string& name) {
  std::string shown = name.empty() ? "Player" : Shortened(name, 11, 9);
  std::ranges::replace(shown, '\n', ' ');
  return shown;
}

// Rank 1000000 is shown as it is, and 1000001 as "1000000+".
void MyRank::UpdateRank(int rank, int record) const {
  constexpr int kLastShown = 1'000'000;
  myrank->SetText("Ranking: " + std::to_string(std::min(rank, kLastShown)) +
                  (rank > kLastShown ? "+" : ""));
  myrecord->SetText("Record: " + std::to_string(record));
}

void MyRank::Clear() const {
  myrank->SetText("Ranking: ...");
  myrecord->SetText("Record: ...");
}

void RankLeaderboard::OnCreate() {
  // Registered at creation rather than at each show, so a score accepted while the page is hidden
  // still drops its old board.
  EventDispatcherExtension::RegisterListener(EventID::OnPushScore,
                                             {this, &RankLeaderboard::OnPushScore});
  _list->Init(0, std::bind_front(&RankLeaderboard::OnGetItemByIndex, this));
}

void RankLeaderboard::OnShow() {
  ClearRankPage();
  StartRoutine(ShowTabThatIsOn());
}

// Tabs are told apart by the names of their scene objects; with none on, or an unknown name, the
// level board is shown. ShowBoard stops all routines of this component, this one included, so no
// step may follow these calls.
Routine RankLeaderboard::ShowTabThatIsOn() {
  co_await NextFrame();
  const Toggle* tab = _tabs->FirstOn();
  const std::string name = tab ? tab->object().Name() : "";
  if (name == "StarsTab") {
    GetRankNormalStars(nullptr);
  } else if (name == "100BallTab") {
    GetRank100balls(nullptr);
  } else if (name == "ClassicTab") {
    GetRankClassic(nullptr);
  } else if (name == "GravityTab") {
    GetRankGravity(nullptr);
  } else {
    GetRankNormalLevel(nullptr);
  }
}

void RankLeaderboard::GetRankNormalLevel(const Toggle* toggle) {
  ShowBoard(toggle, GameMaster::typeNormalLevel, "Level");
}

void RankLeaderboard::GetRankNormalStars(const Toggle* toggle) {
  ShowBoard(toggle, GameMaster::typeNormalStars, "Stars");
}

void RankLeaderboard::GetRankClassic(const Toggle* toggle) {
  ShowBoard(toggle, GameMaster::typeClassicScore, "Score");
}

void RankLeaderboard::GetRankGravity(const Toggle* toggle) {
  ShowBoard(toggle, GameMaster::typeGravityScore, "Score");
}

void RankLeaderboard::GetRank100balls(const Toggle* toggle) {
  ShowBoard(toggle, GameMaster::typeBall100ScoreScore, "Score");
}

void RankLeaderboard::ShowBoard(const Toggle* toggle, const char* type, const char* label) {
  if (toggle && !toggle->IsOn()) return;
  // Ends a request still under way, so that a late answer for the previous tab cannot fill this
  // one.
  StopAllRoutines();
  StartRoutine(GetRequest(type));
  scoreLabel->SetText(label);
}

// The type is taken by value because the routine outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait.
Routine RankLeaderboard::GetRequest(std::string type) {
  if (const auto kept = _fetched.find(type); kept != _fetched.end()) {
    InitRankPage(kept->second, type);
    co_return;
  }
  // If no board comes, the last one must not stand under this tab's name.
  ClearRankPage();
  loading->SetActive(true);
  const SendRank question{.type = type};
  const WebRequest request("POST", Service<WebHosts>().Profile(), "/leaderboard",
                           question.ToJson());
  co_await request.Answered();
  loading->SetActive(false);

  // Read before the success check, which has to know whether the text is a board: a player named
  // "error" must not make a good answer fail. An empty body ends without a popup and leaves the
  // page cleared.
  const std::optional<RankList> board = RankList::FromJson(request.Body());
  if (!request.Succeeded(board && board->list) || request.Body().empty()) co_return;
  if (board) {
    InitRankPage(_fetched[type] = *board, type);
  } else {
    ShowUnreadableAnswer();
  }
}

// selectRank must be set first, since GetMyRecord dereferences it unchecked and the rows are
// filled from it. A board without a list has no rows.
void RankLeaderboard::InitRankPage(const RankList& rankList, const std::string& type) {
  selectRank = rankList;
  currentType = type;
  _list->SetItemCount(rankList.list ? static_cast<int>(rankList.list->size()) : 0);
  myRank->UpdateRank(rankList.myrank, GetMyRecord(type));
}

void RankLeaderboard::ClearRankPage() {
  selectRank.reset();
  _list->SetItemCount(0);
  myRank->Clear();
}

// With 1200 at the service and 1500 here, 1500 is submitted and shown; equal records send nothing.
// While the board is kept, showing it again submits the score again.
int RankLeaderboard::GetMyRecord(const std::string& type) const {
  const int local = LocalRecord(type);
  if (selectRank->myrecord >= local) return selectRank->myrecord;
  ProfileDataConfig::Instance->PutScoreNow({.type = type, .score = local});
  return local;
}

Object* RankLeaderboard::OnGetItemByIndex(RecycledList& listView, int index) const {
  if (index < 0) return nullptr;
  Object& row = listView.NewItem("Item");
  if (!selectRank) return &row;
  const RankItem& item = selectRank->list->at(index);
  // Three stars a level is the most that can be shown: if MaxLevelNormal() is 200, a score of 5000
  // appears as 600 and a negative one as 0. The other boards show the score as sent.
  const int score = currentType == GameMaster::typeNormalStars
                        ? std::clamp(item.score, 0, 3 * GenFollowData::Instance->MaxLevelNormal())
                        : item.score;
  row.Require<ItemRank>().SetData(item.rank, item.name, item.country, item.avatar, item.frame,
                                  score);
  return &row;
}

// The page on display keeps its own copy in selectRank, so it does not change. Erasing a type that
// was not fetched does nothing.
void RankLeaderboard::OnPushScore(const std::any& userScore) {
  _fetched.erase(std::any_cast<const UserScore&>(userScore).type);
}

}  // namespace quindle
