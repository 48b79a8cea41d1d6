/*
 * Damages a stored value, a text or a map by draws of the dice alone, so the same draws do the
 * same damage. Text that parses as a JSON object or array mostly has members changed and is
 * written out again; other text is altered as raw bytes or replaced outright. MutateMember and
 * MutatedText call each other, since a string inside a document may hold a document of its own.
 * Maps are handled as lines of comma-separated cells.
 */
#include "monkey/mutation.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace quindle {
namespace {

using Json = nlohmann::json;

constexpr int kLargest = std::numeric_limits<int>::max();
// Enough to overflow the stack of a reader that goes down one call for each level.
constexpr std::size_t kDeepNesting = 100'000;
// Stands for that nesting until the document is text again.
constexpr std::string_view kDeepMark = "@deep";

int OddNumber(Dice& dice) {
  // The lowest int is written as -kLargest - 1, since negating it from a positive literal would
  // overflow.
  return dice.OneOf({0, 1, -1, -2, 5, 7, 24, 25, 366, 4000, 4001, 100'000, kLargest, kLargest - 1,
                     -kLargest, -kLargest - 1, dice.Int(0, 100)});
}

std::string DeepList() { return std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']'); }

std::string OddText(Dice& dice) {
  if (dice.Percent(10)) return std::string(20'000, dice.OneOf({'W', '9', '<', '\n', '['}));
  if (dice.Percent(20)) return std::to_string(OddNumber(dice));
  return dice.OneOf({"",
                     " ",
                     "null",
                     "{}",
                     "[]",
                     "[null]",
                     "[{}]",
                     "1e999",
                     "nan",
                     "error",
                     "../x",
                     "9223372036854775807",
                     "-9223372036854775808",
                     "99999999999999999999",
                     "0001-01-01T00:00:00",
                     "9999-12-31T23:59:59",
                     "2026-13-45T99:99:99",
                     "\xff\xfe\xc3",
                     "{0}%n%s",
                     "<color=#12><b></color>",
                     "名前🙂",
                     ":;::;"});
}

// Empty text is always replaced, as it has no position to draw.
std::string MutatedBytes(std::string text, Dice& dice) {
  if (text.empty() || dice.Percent(35)) return OddText(dice);
  // A cut at position 0 or an erase may leave nothing, and the next change would then have no byte
  // to pick, so the loop also ends on empty text.
  for (int changes = dice.Int(1, 4); changes > 0 && !text.empty(); --changes) {
    // The position lies inside the text, so the calls below cannot throw for it, and a length of 1
    // to 8 that runs past the end is clipped: at 3 in "abcde", an erase of 8 takes "de".
    const std::size_t at = dice.Index(text.size()), length = dice.Index(8) + 1;
    switch (dice.Int(0, 5)) {
      case 0: text[at] = static_cast<char>(dice.Int(0, 256)); break;
      case 1: text.resize(at); break;
      case 2: text.erase(at, length); break;
      // Doubles a piece in place: "abcd" at 1 with length 2 becomes "abcbcd".
      case 3: text.insert(at, text.substr(at, length)); break;
      default: text.replace(at, length, std::to_string(OddNumber(dice)));
    }
  }
  return text;
}

// Walks down one random branch, and stops where a draw fails or a leaf is reached. An object that
// is not entered is replaced whole; an array may instead grow.
void MutateMember(Json& json, Dice& dice) {
  if (json.is_structured() && !json.empty() && dice.Percent(85)) {
    const auto member = std::next(json.begin(), dice.Int(0, static_cast<int>(json.size())));
    if (dice.Percent(90)) return MutateMember(*member, dice);
    json.erase(member);
  } else if (json.is_array() && dice.Percent(70)) {
    // A copy, because the insert below may move the array's entries while it reads this one.
    const Json entry = json.empty() || dice.Percent(30) ? Json(OddNumber(dice)) : json.back();
    // Lists of long lists would grow without end, as one save is damaged again and again.
    const bool isSmall = entry.dump(-1, ' ', false, Json::error_handler_t::replace).size() < 200;
    // An entry of 199 characters taken 5000 times adds about a million; one of 200 or more is
    // added once.
    const std::size_t copies = dice.OneOf({1u, 30u, 5000u});
    json.insert(json.end(), isSmall ? copies : 1, entry);
  } else if (json.is_number() && dice.Percent(85)) {
    json = OddNumber(dice);
  } else if (json.is_string() && dice.Percent(85)) {
    json = MutatedText(json.get<std::string>(), dice);
  } else if (json.is_boolean() && dice.Percent(70)) {
    json = !json.get<bool>();
  } else {
    json = dice.OneOf<Json>(
        {nullptr, true, 1e300, -0.5, 1ull << 63, "x", kDeepMark, Json::array(), Json::object()});
  }
}

// An empty piece between separators is kept, but none follows a last separator: "a,,b," gives "a",
// "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

std::string MutatedRow(const std::string& row, int oddPercent, Dice& dice) {
  std::vector<std::string> cells = Split(row, ',');
  // The half is rounded down, so rates of 1, 5 and 30 give 0, 2 and 15. A new width of 0 to 39
  // cuts cells off the end or pads with "1".
  if (dice.Percent(oddPercent / 2)) cells.resize(dice.Index(40), "1");
  std::string mutated;
  for (std::string& cell : cells) {
    if (dice.Percent(oddPercent)) {
      cell = std::to_string(dice.Percent(80) ? dice.Int(1, 84) : OddNumber(dice));
    }
    mutated += cell + ",";
  }
  return mutated;
}

}  // namespace

std::string MutatedText(const std::string& text, Dice& dice) {
  // Text that already holds a deep nesting is parsed as "" instead, which fails, and so goes to
  // MutatedBytes: going down 100,000 levels here could overflow the monkey's own stack.
  const bool isDeep = text.find("[[[[[[[[") != text.npos;
  // With exceptions off, bad JSON gives a discarded value, which is not structured. A bare number
  // or string is not either, so both are damaged as bytes.
  Json json = Json::parse(isDeep ? "" : text, nullptr, false);
  if (!json.is_structured() || dice.Percent(15)) return MutatedBytes(text, dice);

  for (int changes = dice.Int(1, 4); changes > 0; --changes) MutateMember(json, dice);
  // Nested damage may have put bytes that are not UTF-8 into a string, and a strict dump would
  // throw on them.
  std::string mutated = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Dumped with its quotes, so that the swap leaves a real list and not a string of brackets.
  const std::string mark = Json(kDeepMark).dump();
  if (const auto at = mutated.find(mark); at != mutated.npos) {
    mutated.replace(at, mark.size(), DeepList());
  }
  return mutated;
}

platform::StoreValue MutatedValue(const platform::StoreValue& value, Dice& dice) {
  const auto* text = std::get_if<std::string>(&value);
  const bool changesKind = dice.Percent(10);
  // True for a text that changes its kind and for a number that keeps it; both end as a number.
  // What is left is a text to damage, or a number to turn into text.
  if ((text != nullptr) == changesKind) return OddNumber(dice);
  return text ? MutatedText(*text, dice) : OddText(dice);
}

std::string MutatedMap(std::string text, Dice& dice) {
  if (dice.Percent(20)) return MutatedBytes(std::move(text), dice);
  const int oddPercent = dice.OneOf({1, 5, 30});
  const int lostPercent = dice.OneOf({0, 0, 10, 90});
  std::string mutated;
  for (const std::string& line : Split(text, '\n')) {
    const bool isRow = line.find(',') != line.npos;
    if (isRow && dice.Percent(lostPercent)) continue;
    // Mostly one copy, but now and then 0 to 5, which can also drop a line without commas, though
    // lostPercent spares those.
    for (int copies = dice.Percent(2) ? dice.Int(0, 6) : 1; copies > 0; --copies) {
      mutated += (isRow ? MutatedRow(line, oddPercent, dice) : line) + "\n";
    }
  }
  return mutated;
}

}  // namespace quindle
