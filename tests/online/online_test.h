// The fixture for tests of the profile, the leaderboards and the cloud save.
#pragma once

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "play/play_test.h"
#include "support/web_peer.h"

namespace quindle {

class OnlineTest : public PlayTest {
 protected:
  using Reply = WebPeer::Reply;

  static constexpr const char* kNoConnection =
      "Unable to connect to server. Check your internet connection and try again";
  static constexpr const char* kUnreadable =
      "The server's answer cannot be read. Nothing was changed.";

  // A player who has a name already, so that start-up sends nothing.
  OnlineTest() {
    folder.Write("data/device_id", "0123456789abcdef0123456789abcdef");
    options.store["name"] = "Ann";
    UsePeer();
  }

  // `more` is further settings, each with a comma in front.
  void UsePeer(std::string_view more = "") {
    settings = fmt::format(R"({{"profile_url": "http://{0}", "cloud_url": "http://{0}/savecloud",
        "credential": "user:secret", "salt": "pepper", "player_id": "p1"{1}}})",
                           peer.Authority(), more);
  }

  // Compares every byte of the one request that has come.
  void ExpectRequest(std::string_view line, std::string_view signature, std::string_view body) {
    const auto requests = peer.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(
        requests[0].head,
        fmt::format("{} HTTP/1.1\r\nHost: {}\r\n"
                    "authorization: Authorization: Basic dXNlcjpzZWNyZXQ=\r\n{}"
                    "Content-Type: application/json; charset=utf-8\r\n"
                    "Content-Length: {}\r\n\r\n",
                    line, peer.Authority(),
                    signature.empty() ? "" : fmt::format("authorizationscore: {}\r\n", signature),
                    body.size()));
    EXPECT_EQ(requests[0].body, body);
  }

  // Taps each in turn, and lets what it opens or closes settle.
  void Go(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Tap(name);
      Wait(0.4);
    }
  }
  // Closes the message popup and answers what it said; empty when there is none.
  std::string TakeMessage() {
    if (!IsShown("MessagePopup")) return "";
    const std::string message = TextOf("Message");
    Go({"CloseMessage"});
    return message;
  }

  // The cloud popup's way to each request, from the menu or the settings.
  void OpenPopup() {
    if (!IsShown("SettingsPopup")) Go({"OpenSettings"});
    Go({"OpenCloud"});
  }
  void Upload() {
    OpenPopup();
    Go({"Btn_Right", "Btn_Right"});
  }
  void Download() {
    OpenPopup();
    Go({"Btn_Left", "Btn_Right"});
  }
  static Reply Envelope(const nlohmann::ordered_json& snapshot) {
    return {
        200,
        nlohmann::ordered_json{{"deviceId", "d"}, {"id", "p1"}, {"data", snapshot.dump()}}.dump()};
  }
  void Redeem(std::string_view code) {
    Go({"OpenSettings", "OpenGiftCode", "GiftCode"});
    game->Type(code);
    Go({"EnterCode"});
  }

  WebPeer peer;
};

}  // namespace quindle
