/*
 * Finds and reads files under the current world's asset folder, and wraps parsed JSON in Table
 * values that check the type of what is read. A table begins in Load or Parse; Find, List and
 * Members step down through Inner, which shares the parsed document and lengthens the entry path.
 * Failed checks end in Refuse, which turns that path into the error text.
 */
#include "engine/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json_depth.h"
#include "engine/world.h"

namespace engine {

std::filesystem::path AssetPath(std::string_view name) {
  return World::Current().Config().assetFolder / name;
}

std::string ReadAsset(std::string_view name) {
  const std::filesystem::path path = AssetPath(name);
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  // An error on the size skips the read. An empty file passes, because reading 0 bytes from an
  // open stream succeeds.
  if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw AssetError("missing asset " + path.string());
  }
  return bytes;
}

std::vector<std::string> ListAssets(std::string_view folder) {
  std::error_code error;
  const std::filesystem::directory_iterator entries(AssetPath(folder), error);
  if (error) throw AssetError("missing asset folder " + AssetPath(folder).string());
  std::vector<std::string> names;
  for (const auto& entry : entries) {
    if (entry.is_regular_file()) {
      names.push_back(fmt::format("{}/{}", folder, entry.path().filename().string()));
    }
  }
  // The file system lists entries in no fixed order, so without the sort the result could differ
  // between machines.
  std::ranges::sort(names);
  return names;
}

Table Table::Load(std::string_view asset) { return Parse(ReadAsset(asset), std::string(asset)); }

Table Table::Parse(std::string_view text, std::string name) {
  // Comes before the parse, so that text which is nested too deep is never built into a document.
  if (IsNestedTooDeep(text)) throw AssetError(name + ": nested too deep");
  try {
    return {std::make_shared<const Json>(Json::parse(text)), name, ""};
  } catch (const Json::exception& error) {
    throw AssetError(fmt::format("{}: not valid JSON: {}", name, error.what()));
  }
}

// The new pointer aims at the inner value but shares ownership of the whole document, so an inner
// table outlives the one it came from. Only a key below another entry gets a dot: "balls", "[3]"
// and "price" join to "balls[3].price".
Table Table::Inner(const Json& value, const std::string& step) const {
  const bool needsDot = !_entry.empty() && !step.starts_with('[');
  return {{_value, &value}, _file, _entry + (needsDot ? "." : "") + step};
}

Table Table::operator[](std::string_view key) const {
  std::optional<Table> found = Find(key);
  // The path in the message is that of the object, so the missing key has to be named in the
  // reason.
  if (!found) Refuse(fmt::format("\"{}\" is missing", key));
  return *std::move(found);
}

std::optional<Table> Table::Find(std::string_view key) const {
  if (!_value->is_object()) Refuse("expected an object");
  const std::string name(key);
  const auto found = _value->find(name);
  if (found == _value->end()) return std::nullopt;
  return Inner(*found, name);
}

std::vector<Table> Table::List(std::size_t minimum) const {
  if (!_value->is_array()) Refuse("expected a list");
  if (_value->size() < minimum) Refuse(fmt::format("expected at least {} entries", minimum));
  std::vector<Table> entries;
  for (const Json& entry : *_value) {
    entries.push_back(Inner(entry, fmt::format("[{}]", entries.size())));
  }
  return entries;
}

std::vector<std::pair<std::string, Table>> Table::Members() const {
  if (!_value->is_object()) Refuse("expected an object");
  std::vector<std::pair<std::string, Table>> members;
  for (const auto& member : _value->items()) {
    members.emplace_back(member.key(), Inner(member.value(), member.key()));
  }
  return members;
}

bool Table::IsList() const { return _value->is_array(); }

int Table::Int() const {
  return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Table::Int(int minimum, int maximum) const {
  // The range is compared as double before the conversion, because get<int> would cut a larger
  // number down: 4294967297 would arrive as 1. A number written as 3.0 is refused, since the
  // parser stores it as floating point.
  if (!_value->is_number_integer() || _value->get<double>() < minimum ||
      _value->get<double>() > maximum) {
    Refuse(fmt::format("expected a whole number from {} to {}", minimum, maximum));
  }
  return _value->get<int>();
}

float Table::Float() const {
  if (!_value->is_number()) Refuse("expected a number");
  return _value->get<float>();
}

bool Table::Bool() const {
  if (!_value->is_boolean()) Refuse("expected true or false");
  return _value->get<bool>();
}

std::string Table::String() const {
  if (!_value->is_string()) Refuse("expected a text");
  return _value->get<std::string>();
}

Color Table::Colour() const {
  const std::optional<Color> color = Color::Parse(String());
  if (!color) Refuse("expected a colour such as \"#FFC53D\"");
  return *color;
}

// Entries after the second are ignored.
Vec2 Table::Point() const {
  const std::vector<Table> numbers = List(2);
  return {numbers[0].Float(), numbers[1].Float()};
}

void Table::Refuse(std::string_view reason) const {
  throw AssetError(fmt::format("{}: {}{}{}", _file, _entry, _entry.empty() ? "" : ": ", reason));
}

}  // namespace engine
