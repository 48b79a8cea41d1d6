/*
 * Each live `Trackable` holds a slot in `generations`, and a handle is good while its generation
 * matches the slot's. Retiring raises the number and frees the slot, so a newcomer there at
 * generation 2 leaves handles of generation 1 empty.
 */
#include "engine/handle.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
namespace {
std::vector<std::uint32_t> freeSlots;
}  // namespace

std::vector<std::uint32_t> detail::generations;

void detail::ThrowMissingReference(const char* signature) {
  // The signature holds text like "[T = engine::Object]", of which "engine::Object" is kept.
  std::string_view type = signature;
  if (const auto start = type.find("T = "); start != std::string_view::npos) {
    type = type.substr(start + 4);
    type = type.substr(0, type.find_first_of(";]"));
  }
  throw std::logic_error("missing reference to a " + std::string(type));
}

Trackable::Trackable() {
  if (freeSlots.empty()) {
    _slot = static_cast<std::uint32_t>(detail::generations.size());
    detail::generations.push_back(1);
  } else {
    _slot = freeSlots.back();
    freeSlots.pop_back();
  }
  _generation = detail::generations[_slot];
}

Trackable::~Trackable() { Retire(); }

void Trackable::Retire() {
  // The destructor retires again, and a second pass would list the slot twice.
  if (!IsAlive()) return;
  ++detail::generations[_slot];
  freeSlots.push_back(_slot);
}

std::size_t LiveTrackableCount() { return detail::generations.size() - freeSlots.size(); }

}  // namespace engine
