/*
 * Opens the leaderboard on prepared answers from the peer and checks what the rows, labels and
 * requests make of them. The boards hold different numbers of rows, so the length of the list
 * tells which answer is on screen. A board that was read is kept and shown again without a request
 * until a score of its kind is accepted, while a failed answer is not kept. Tests that count
 * requests first take away the earlier ones or start from a fresh opening.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "online/profile_data_config.h"
#include "online/rank_leaderboard.h"
#include "online_test.h"

namespace quindle {
namespace {

class Leaderboard : public OnlineTest {
 protected:
  // The answer is set before the start, so it is ready for whatever the game asks first. The
  // player's own record is 50 levels, which the record in the answer is compared with.
  void Open(const std::string& answer) {
    peer.Answer(Reply{200, answer});
    StartOnline(WithLevelsWon(50));
    Go({"OpenLeaderboard"});
  }
  static RecycledList& List() { return *Find<RankLeaderboard>()._list; }
  // Looked up anew for each use, because the list recycles its row objects and may show other
  // entries in them.
  static ItemRank& RowAt(int index) {
    return Handle<Object>(List().ShownItem(index))->Require<ItemRank>();
  }
  // Doubled braces are fmt's escape for single ones, so two rows give
  // {"list":[{"name":"P1","rank":1},{"name":"P2","rank":2}], and so on. The default record of 9999
  // lies above the local 50, so no score is submitted.
  static std::string BoardOf(int rows, int record = 9999) {
    std::string list;
    for (int rank = 1; rank <= rows; ++rank) {
      list += fmt::format(R"({}{{"name":"P{}","rank":{}}})", rank > 1 ? "," : "", rank, rank);
    }
    return fmt::format(R"({{"list":[{}],"myrank":1000000,"myrecord":{}}})", list, record);
  }
};

TEST_F(Leaderboard, RowsShowMedalsFlagsAndPlainNames) {
  Open(R"({"success":1,"myrank":1000001,"myrecord":999,"list":[
      {"name":"Terror12345","country":"FR","avatar":2,"frame":3,"score":999999,"rank":1},
      {"name":"<color=red>x","country":"../x","avatar":99,"frame":-1,"score":-5,"rank":2},
      {"name":null,"rank":0},
      {"name":"D","country":"","rank":4}]})");
  ExpectRequest("POST /leaderboard", "",
                R"({"deviceId":"0123456789abcdef0123456789abcdef","type":"normalLevel"})");
  EXPECT_EQ(TakeMessage(), "");
  // One above a million is shown as 1000000+, while exactly a million, in the next test, has no
  // plus.
  EXPECT_EQ(TextOf("MyRanking"), "Ranking: 1000000+");
  EXPECT_EQ(TextOf("MyRecord"), "Record: 999");

  EXPECT_EQ(RowAt(0).playerName->GetText(), "Terror12345");
  EXPECT_EQ(RowAt(0).countryFlag->sprite.Name(), "fr");
  EXPECT_EQ(RowAt(0).iconRank->sprite.Name(), "online/medal_gold");
  EXPECT_EQ(RowAt(0).frameImage->color.a, 1);
  EXPECT_EQ(RowAt(0).scoreNumber->GetText(), "999999");
  // The name has 12 characters and is cut to nine and three dots; the 11 of the first row fit.
  // Rich text is off, so the tag stays plain text.
  EXPECT_EQ(RowAt(1).playerName->GetText(), "<color=re...");
  EXPECT_FALSE(RowAt(1).playerName->isRich);
  EXPECT_EQ(RowAt(1).avatarImage->sprite.Name(), "avatars/cat");
  EXPECT_EQ(RowAt(1).frameImage->color.a, 0);
  // Medals go by the place in the list: this third row gets bronze although its rank says 0.
  EXPECT_EQ(RowAt(2).iconRank->sprite.Name(), "online/medal_bronze");
  EXPECT_FALSE(RowAt(3).iconRank->ActiveSelf());
  // A country that is no known code, missing or empty gets the same flag.
  for (const int row : {1, 2, 3}) {
    EXPECT_EQ(RowAt(row).countryFlag->sprite.Name(), "online/flag_unknown");
  }
  EXPECT_EQ(ProfileDataConfig::Instance->CountryIdFromString("nowhere"), 258);

  Go({"StarsTab"});
  EXPECT_EQ(TextOf("ScoreLabel"), "Stars");
  // The same answer serves the stars board, where 999999 is cut to three stars for each level and
  // -5 is raised to 0.
  EXPECT_EQ(RowAt(0).scoreNumber->GetText(), std::to_string(3 * Board().MaxLevelNormal()));
  EXPECT_EQ(RowAt(1).scoreNumber->GetText(), "0");
}

TEST_F(Leaderboard, EachBoardIsKeptUntilAScoreOfItsKindIsAccepted) {
  Open(BoardOf(100));
  EXPECT_EQ(TextOf("MyRanking"), "Ranking: 1000000");
  peer.TakeRequests();
  peer.Answer(Reply{200, BoardOf(20)});
  for (const auto& [tab, type] : {std::pair{"StarsTab", "normalStar"},
                                  {"GravityTab", "gravityScore"},
                                  {"100BallTab", "ball100Score"},
                                  {"ClassicTab", "classicScore"}}) {
    Go({tab});
    EXPECT_TRUE(peer.TakeRequests().at(0).body.ends_with(type + std::string("\"}"))) << tab;
    EXPECT_EQ(List().ItemCount(), 20);
  }
  Go({"LevelTab"});
  EXPECT_EQ(List().ItemCount(), 100);
  // The first board comes back with its 100 rows and without a new request.
  EXPECT_TRUE(peer.TakeRequests().empty());

  Go({"ClassicTab", "ClosePopup"});
  ProfileDataConfig::Instance->PutScoreNow({.type = "classicScore", .score = 1});
  game->Frame();
  peer.Answer(Reply{200, BoardOf(5)});
  Go({"OpenLeaderboard"});
  EXPECT_EQ(List().ItemCount(), 5);
  // Only the classic board was asked for again; the gravity board keeps its 20 rows.
  Go({"GravityTab"});
  EXPECT_EQ(List().ItemCount(), 20);
}

TEST_F(Leaderboard, ABetterLocalRecordIsShownAndSubmitted) {
  Open(BoardOf(1, 49));
  EXPECT_EQ(TextOf("MyRecord"), "Record: 50");
  const auto requests = peer.TakeRequests();
  // The first request asks for the board and the second submits the local 50, which beats the 49
  // in the answer.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[1].body.ends_with(R"("type":"normalLevel","score":50})"));
}

TEST_F(Leaderboard, BadAnswersShowNoBoardAndAreAskedAgain) {
  Open(BoardOf(3));
  const std::pair<Reply, std::string> cases[] = {
      {{500, BoardOf(0)}, BoardOf(0)},
      {{200, R"({"error":"busy"})"}, R"({"error":"busy"})"},
      {{200, "<html>"}, kUnreadable},
      {{200, "[]"}, kUnreadable},
      {{200, R"({"list":[7]})"}, kUnreadable},
      {{200, R"({"list":[{"score":1e12}]})"}, kUnreadable},
      {{200, std::string(2'000'000, ' ') + BoardOf(3)}, "Error: The answer is too large"},
      {{200, ""}, ""}};
  for (const auto& [reply, message] : cases) {
    peer.Answer(reply);
    // The level board is kept from the opening and shows 3 rows in between, so a count of 0 means
    // that the list was emptied. The classic board is asked for in each round, as no earlier round
    // left one to keep.
    Go({"LevelTab", "ClassicTab"});
    EXPECT_EQ(TakeMessage(), message);
    EXPECT_EQ(List().ItemCount(), 0) << message;
    EXPECT_FALSE(IsShown("BoardLoading")) << message;
  }
  // An empty object is still a readable answer, and a missing rank shows as -1.
  peer.Answer(Reply{200, "{}"});
  Go({"LevelTab", "ClassicTab"});
  EXPECT_EQ(TextOf("MyRanking"), "Ranking: -1");
}

TEST_F(Leaderboard, ASilentBoardCanBeLeftForAnother) {
  Open(BoardOf(3));
  peer.Answer(std::nullopt);
  Go({"StarsTab"});
  EXPECT_TRUE(IsShown("BoardLoading"));
  // Leaving for a kept board must end the loading sign, though the stars request is still
  // unanswered.
  Go({"LevelTab"});
  EXPECT_FALSE(IsShown("BoardLoading"));
  EXPECT_EQ(List().ItemCount(), 3);
}

}  // namespace
}  // namespace quindle
