#include "driver/protocol.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace quindle {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// A command that cannot be carried out. Any other failure is the game's own and ends the program.
struct Refusal {
  std::string reason;
};

std::vector<double> Numbers(const std::string& text, std::size_t count, double least, double most) {
  std::istringstream words(text);
  std::vector<double> numbers(count);
  for (double& number : numbers) {
    if (!(words >> number) || number < least || number > most) words.setstate(std::ios::failbit);
  }
  if (std::string extra; words.fail() || words >> extra) {
    throw Refusal{"expected " + std::to_string(count) + " number(s) in range, not \"" + text +
                  "\""};
  }
  return numbers;
}

Vec2 Point(const std::string& text) {
  const auto numbers = Numbers(text, 2, -1e6, 1e6);
  return {numbers[0], numbers[1]};
}

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Backdrops are drawn first, then the world, then the other canvases.
std::vector<Object*> RootsInDrawingOrder(const Object& parent) {
  std::vector<Object*> roots = parent.Children();
  std::ranges::stable_sort(roots, {}, [](const Object* root) {
    const auto* canvas = root->Get<Canvas>();
    return !canvas ? 0 : canvas->isBackdrop ? -1 : 1;
  });
  return roots;
}

Json Describe(const Object& object, const std::string& prefix) {
  Json entry{{"path", prefix + object.Path()}, {"components", Json::array()}};
  for (const auto& component : object.Components()) {
    entry["components"].push_back(component->TypeName());
  }
  if (const auto rect = Driver::ScreenRect(object)) {
    const auto tidy = [](double value) { return std::round(value * 10) / 10; };
    entry["rect"] = {tidy(rect->min.x), tidy(rect->min.y), tidy(rect->Size().x),
                     tidy(rect->Size().y)};
  }
  if (const auto* text = object.Get<Text>()) entry["text"] = text->GetText();
  if (const auto* control = object.Get<Control>()) entry["interactable"] = control->CanInteract();
  return entry;
}

Json Tree(const std::string& which) {
  if (!which.empty() && which != "all") throw Refusal{"expected \"tree\" or \"tree all\""};
  const World& world = World::Current();
  Json objects = Json::array();
  const auto list = [&](const Object& parent, const std::string& prefix) {
    for (Object* root : RootsInDrawingOrder(parent)) {
      for (const Object* object : root->Tree()) {
        if (which.empty() && !object->ActiveInHierarchy()) continue;
        objects.push_back(Describe(*object, prefix));
        if (!which.empty()) objects.back()["active"] = object->ActiveInHierarchy();
      }
    }
  };
  list(world.Root(), "");
  list(world.Shelf(), "Templates/");
  return objects;
}

Json StoreContents() {
  Json store = Json::object();
  for (const auto& entry : platform::DeviceStore().Entries()) {
    std::visit([&](const auto& value) { store[entry.first] = value; }, entry.second);
  }
  return store;
}

void MoveClock(Driver& driver, double seconds) {
  const DateTime target = DateTime::Now().AddSeconds(seconds);
  if (target.ticks < 0 || target > *DateTime::Parse("9999-12-31T00:00:00")) {
    throw Refusal{"that would leave the calendar"};
  }
  driver.MoveClock(seconds);
}

void Shot(Driver& driver, const std::string& file) {
  try {
    driver.Shot(file);
  } catch (const std::runtime_error& error) {
    throw Refusal{error.what()};
  }
}

void Run(Driver& driver, const std::string& command, const std::string& rest, Json& answer) {
  if (command == "wait") return driver.Wait(Numbers(rest, 1, 0, 1e7)[0]);
  if (command == "press") return driver.Press(Point(rest));
  if (command == "move") return driver.Move(Point(rest));
  if (command == "release") return driver.Release();
  if (command == "back") return driver.Back();
  if (command == "type") return driver.Type(rest);
  if (command == "blur") return driver.Blur();
  if (command == "suspend") return driver.Suspend();
  if (command == "resume") return driver.Resume();
  if (command == "clock") return MoveClock(driver, Numbers(rest, 1, -1e11, 1e11)[0]);
  if (command == "shot") return Shot(driver, rest);
  if (command == "tap") {
    if (!driver.Tap(rest)) {
      throw Refusal{"the pointer can reach no shown object named \"" + rest + "\""};
    }
  } else if (command == "tree") {
    answer["objects"] = Tree(rest);
  } else if (command == "store") {
    answer["store"] = StoreContents();
  } else {
    throw Refusal{"unknown command \"" + command + "\""};
  }
}

}  // namespace

std::string ExecuteCommand(Driver& driver, const std::string& line) {
  std::istringstream words(line);
  std::string command, rest;
  words >> command;
  words.get();
  std::getline(words, rest, '\r');
  if (command != "type") rest = Trimmed(rest);

  Json answer{{"ok", true}};
  try {
    Run(driver, command, rest, answer);
  } catch (const Refusal& refusal) {
    answer = {{"ok", false}, {"error", refusal.reason}};
  }
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quindle
