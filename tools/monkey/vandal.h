#pragma once

#include "monkey/monkey.h"

namespace quindle {

// Has the monkey play short games, each on newly damaged saves, remote values and maps.
class Vandal {
 public:
  Vandal(Monkey& monkey, Dice& dice, Tally& tally) : _monkey(monkey), _dice(dice), _tally(tally) {}

  void Play(long inputs);

 private:
  void DamageSave(Options& options);
  void DamageRemoteValues(const std::filesystem::path& file);
  void StartDamagedMap();
  void CheckRecordIsKept() const;

  Monkey& _monkey;
  Dice& _dice;
  Tally& _tally;
  std::filesystem::path _folder;
  // As the round began with them.
  std::string _remoteValues;
  // The player record that the game last started on; empty when there was none.
  std::string _startRecord;
};

}  // namespace quindle
