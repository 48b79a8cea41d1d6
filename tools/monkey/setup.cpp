/*
 * Draws the state that a game starts from: settings, remote values, screen size, clock and store.
 * DrawSetup puts these together from one Dice, so the order of the draws is part of what a seed
 * means, and a new draw in the middle shifts all that follow. DrawRichRecord stands apart and
 * gives only a record, as JSON text.
 */
#include "monkey/setup.h"

#include <nlohmann/json.hpp>

#include "core/game_master.h"

namespace quindle {
namespace {

using Json = nlohmann::json;

std::vector<int> DrawStars(Dice& dice, int levels) {
  std::vector<int> stars(static_cast<std::size_t>(levels));
  // Int leaves out its upper bound, so each level has 1 to 3 stars and never 0.
  for (int& won : stars) won = dice.Int(1, 4);
  return stars;
}

// Three records in 100 get 3999 or 4000 levels, 60 in 100 of the rest a listed count, and the
// others 50 to 399. A count listed twice, as 29 is, comes up twice as often.
PlayerData DrawRecord(Dice& dice) {
  // Mostly one win short of something: an item, a mode, the rating popup, the last level.
  const int levels = dice.Percent(3)    ? dice.OneOf({3999, 4000})
                     : dice.Percent(60) ? dice.OneOf({2, 4, 5, 8, 9, 14, 19, 24, 29, 29, 39, 49})
                                        : dice.Int(50, 400);
  PlayerData record;
  record.Stars = DrawStars(dice, levels);
  // Derived from the list, so that the total and the stars of the record agree.
  record.TotalStars = SumOfStars(record.Stars);
  // The + 1 makes up for the bound that Int leaves out: 49 levels allow 0 to 4 entries, 4000 allow
  // 0 to 20.
  record.StarsRed = DrawStars(dice, dice.Int(0, std::min(levels / 10, 20) + 1));
  // 49 levels allow 0 to 14 entries. Few levels make the quotient negative, as 2 give -1, and the
  // clamp lifts it to 0 so that the range is never empty.
  record.XmasBall = DrawStars(dice, dice.Int(0, std::clamp((levels - 7) / 3, 0, 42) + 1));
  for (int* purse : {&record.Gem, &record.BCoin, &record.YCoin}) {
    *purse = dice.OneOf({0, 60, 250, 3000, 100'000});
  }
  for (auto* stock : {&record.Items, &record.NewItems}) {
    for (int& count : *stock) count = dice.OneOf({0, 1, 30});
  }
  for (bool* flag :
       {&record.GoldenAim, &record.BattlePassPremium, &record.IsPack, &record.IsRemoveAds}) {
    *flag = dice.Percent(20);
  }
  record.Vip = dice.OneOf({-1, -1, -1, 0, 1, 30});
  record.PigBankRubies = dice.OneOf({0, 300, 100'000});
  return record;
}

Json DrawSettings(Dice& dice) {
  // A key that is not drawn below is left out altogether, not written with a default.
  Json settings{{"test_mode", dice.Percent(25)}, {"consent_required", dice.Percent(25)}};
  if (dice.Percent(25)) {
    settings["ads_no_fill"] = dice.OneOf({"all", "rewarded", "interstitial,banner", "native"});
  }
  if (dice.Percent(20)) {
    settings["ads_show_failure"] = dice.OneOf({"all", "rewarded", "interstitial"});
  }
  if (dice.Percent(20)) settings["ads_paid_micros"] = 1500;
  if (dice.Percent(10)) settings["probe_host"] = "";
  if (dice.Percent(25)) settings["sign_in"] = dice.OneOf({"ask", "decline", "fail"});
  // Nothing listens on this port.
  if (dice.Percent(8)) settings["profile_url"] = settings["cloud_url"] = "http://127.0.0.1:1/";
  if (dice.Percent(50)) settings["store_url"] = settings["social_url"] = "http://127.0.0.1/";
  return settings;
}

// Braces evaluate their entries from left to right, so the draws keep a fixed order. As arguments
// of an ordinary function call they could come in another order with another compiler.
Json DrawRemoteValues(Dice& dice) {
  return {{"gift_code", "ruby:500:RUBY;level:60:LEVELS;hat:1:NOTHING"},
          {"popup_rate", dice.Percent(80) ? "1" : "0"},
          {"current_version", dice.Percent(10) ? "99.0.1" : "1.0.0"},
          {"popup_custom", dice.Percent(10) ? "1:Hello from the makers" : "0"},
          {"Ads_08092021", dice.OneOf({"0", "1"})},
          {"inter_ads_config",
           dice.Percent(30) ? R"({"interConfig":[{"minLevel":1,"maxLevel":90,"space":2}]})" : ""}};
}

}  // namespace

Setup DrawSetup(Dice& dice) {
  Setup setup{.settings = DrawSettings(dice).dump(), .remoteValues = DrawRemoteValues(dice).dump()};
  Options& options = setup.options;
  options.size = dice.OneOf<glm::ivec2>({{540, 960}, {540, 960}, {540, 1200}, {720, 960}});
  // Two of the three clocks stand minutes before midnight, so that the date changes during play.
  // 2028 is a leap year, so its last day is the 366th.
  options.now = DateTime::Parse(
      dice.OneOf({"2026-03-01T12:00:00", "2026-12-24T23:58:00", "2028-12-31T23:55:00"}));
  // One setup in five leaves the store as Options has it, with no record drawn.
  if (dice.Percent(20)) return setup;

  options.store = {{GameMaster::playerKey, DrawRecord(dice).ToJson()},
                   {"rescue_level", dice.Int(0, 6)},
                   {"heart", dice.OneOf({0, 1, 5, 5})},
                   {"View3D", dice.Int(0, 2)}};
  return setup;
}

// Each purse holds five times the most that DrawRecord gives, and 50 to 299 levels are won.
std::string DrawRichRecord(Dice& dice) {
  PlayerData record;
  record.Stars = DrawStars(dice, dice.Int(50, 300));
  record.TotalStars = SumOfStars(record.Stars);
  record.Gem = record.BCoin = record.YCoin = 500'000;
  record.Balls = {{BallType::Flower}};
  record.Effects = {EffectType::Heart};
  record.ListPhotoSave = {{PhotoType::NewYork, PhotoLockState::Unlock, 2}};
  return record.ToJson();
}

}  // namespace quindle
