/*
 * Talks to the profile service that the game provides itself when the settings name no host. SetUp
 * starts the game and keeps that run's address and key; Send puts a raw request through the game's
 * own Http service, and Submit adds a valid signature to a score. The tests check the ranking, the
 * refusals and the way round a proxy.
 */
#include "engine/world.h"
#include "online/web_records.h"
#include "online_test.h"
#include "platform/http.h"
#include "platform/web_hosts.h"

namespace quindle {
namespace {

class LocalService : public OnlineTest {
 protected:
  void SetUp() override {
    settings = "{}";
    Start();
    // Starting alone must not create the database.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "web_service.db"));
    host = Service<WebHosts>().Profile();
  }

  // The default signature is never a valid one, so a call that leaves it out tests the refusal.
  HttpResponse Send(const char* method, const char* path, const std::string& body,
                    const std::string& signature = "none") {
    const auto call = Service<Http>().Send({method,
                                            host.url + path,
                                            {{"authorization", host.key},
                                             {"authorizationscore", signature},
                                             {"Content-Type", "application/json"}},
                                            body});
    game->Frame();
    return call->response.value();
  }
  int Submit(const std::string& device, int score) {
    // The signature covers score, device and type, so it is made from the same values as the body.
    const UserScore record{device, "classicScore", score};
    return Send("PUT", "/score", record.ToJson(), host.SignScore(score, device, record.type))
        .status;
  }

  WebHost host;
};

TEST_F(LocalService, RanksTheBestScoresOfThoseWhoPlayed) {
  Send("POST", "/user",
       ProfileUser{.deviceId = "a", .name = "A'); --", .classicScore = 50}.ToJson());
  Send("POST", "/user", ProfileUser{.deviceId = "b", .name = "B"}.ToJson());
  EXPECT_EQ(Submit("b", 70), 200);
  // A lower score is accepted but does not replace the 70.
  EXPECT_EQ(Submit("b", 10), 200);
  // Sent without a name: the avatar changes, while the name B and the score stay.
  Send("PUT", "/user", ProfileUser{.deviceId = "b", .avatar = 3}.ToJson());

  const RankList board =
      RankList::FromJson(Send("POST", "/leaderboard", SendRank{"a", "classicScore"}.ToJson()).text)
          .value();
  std::string rows;
  for (const RankItem& row : board.list.value()) {
    rows += fmt::format("{} {} {} {}|", row.rank, row.name, row.avatar, row.score);
  }
  EXPECT_EQ(rows, "1 B 3 70|2 A'); -- 0 50|");
  EXPECT_EQ(board.myrank, 2);
  EXPECT_EQ(board.myrecord, 50);
}

TEST_F(LocalService, RefusesWhatIsMalformedUnsignedOrFromAnotherRun) {
  EXPECT_EQ(Send("PUT", "/user", "{").status, 400);
  EXPECT_EQ(Send("PUT", "/score", UserScore{"a", "classicScore", 1}.ToJson()).status, 403);
  for (const char* path : {"/savecloud", "/saveclouddownload"}) {
    EXPECT_EQ(Send("POST", path, SendSaveCloud{"a", "p", "{}"}.ToJson()).status, 403);
  }
  Start();
  const WebHost next = Service<WebHosts>().Profile();
  // The old host is moved to the new address piece by piece. With the old key the answer is 401;
  // with the new key the score is still signed by the earlier run's values, so it is 403.
  host.url = next.url;
  EXPECT_EQ(Submit("a", 1), 401);
  host.key = next.key;
  EXPECT_EQ(Submit("a", 1), 403);
}

TEST_F(LocalService, IsReachedPastAProxy) {
  const std::string proxy = "http://" + peer.Authority();
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
  // The no_proxy entry does not cover the local host, so the client has to pass over the proxy by
  // itself. A request that did go there would show in the peer's list.
  for (const auto& [name, value] : {std::pair{"http_proxy", proxy}, {"no_proxy", "example.org"}}) {
    const char* before = std::getenv(name);
    saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }
  EXPECT_EQ(Submit("a", 1), 200);
  EXPECT_TRUE(peer.TakeRequests().empty());
  for (const auto& [name, value] : saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

}  // namespace
}  // namespace quindle
