// The player and the machine that a round starts with.
#pragma once

#include <array>
#include <string>

#include "app/options.h"
#include "monkey/dice.h"

namespace quindle {

// The last two are not on offer.
inline constexpr std::array kGiftCodes{"RUBY", "LEVELS", "NOTHING", "WRONG", "Player"};

struct Setup {
  // Without its folders.
  Options options;
  // The texts of the two files. No address in them leads off this machine.
  std::string settings;
  std::string remoteValues;
};

// A new player one time in five, otherwise one who is well under way.
Setup DrawSetup(Dice& dice);
// The stored record of one who can afford everything and has unlocked every screen.
std::string DrawRichRecord(Dice& dice);

}  // namespace quindle
