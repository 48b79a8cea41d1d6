#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/random.h"

namespace quindle {

// The monkey's own random numbers; the game's are left alone.
class Dice : public engine::RandomStream {
 public:
  using RandomStream::RandomStream;

  bool Percent(int chance) { return Int(0, 100) < chance; }
  template <class List>
  auto OneOf(const List& list) {
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
  }
  template <class T>
  T OneOf(std::initializer_list<T> list) {
    return OneOf<std::initializer_list<T>>(list);
  }
};

}  // namespace quindle
