// Files under the asset folder, and checked reading of JSON tables.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

// An asset is missing or damaged. The text is one line that names the file, and the entry if any.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `name` is relative to the asset folder, such as "tables/missions.json".
std::filesystem::path AssetPath(std::string_view name);
std::string ReadAsset(std::string_view name);
// The names of the files in a folder, sorted, each ready for ReadAsset.
std::vector<std::string> ListAssets(std::string_view folder);

// One value of a JSON table. Reading it as what it is not throws an AssetError such as
// "tables/shop.json: balls[3].price: expected a whole number from 0 to 99999".
class Table {
 public:
  static Table Load(std::string_view asset);
  // `name` stands for the file in error messages.
  static Table Parse(std::string_view text, std::string name);

  Table operator[](std::string_view key) const;
  std::optional<Table> Find(std::string_view key) const;
  // A list of at least `minimum` entries.
  std::vector<Table> List(std::size_t minimum = 0) const;
  // An object's members, in the file's order.
  std::vector<std::pair<std::string, Table>> Members() const;

  bool IsList() const;
  int Int() const;
  int Int(int minimum, int maximum) const;
  float Float() const;
  bool Bool() const;
  std::string String() const;
  // "#RRGGBB" or "#RRGGBBAA".
  Color Colour() const;
  // [x, y].
  Vec2 Point() const;
  // A text that is one of `names`; the answer is the enumerator with that index.
  template <class Enum, class Names>
  Enum OneOf(const Names& names) const {
    const std::string text = String();
    int index = 0;
    for (const auto& name : names) {
      if (text == name) return static_cast<Enum>(index);
      ++index;
    }
    Refuse("unknown name \"" + text + "\"");
  }

  // For requirements of the caller's own.
  [[noreturn]] void Refuse(std::string_view reason) const;

 private:
  using Json = nlohmann::ordered_json;

  Table(std::shared_ptr<const Json> value, std::string file, std::string entry)
      : _value(std::move(value)), _file(std::move(file)), _entry(std::move(entry)) {}
  Table Inner(const Json& value, const std::string& step) const;

  std::shared_ptr<const Json> _value;
  std::string _file;
  std::string _entry;
};

}  // namespace engine
