/*
 * Gathers the entries of every table in the folder into one map, which `Localization` searches and
 * `LocalizedText` copies into its `Text`.
 */
#include "engine/localization.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/render/text.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Texts {
  static constexpr std::string_view kFolder = "texts/en";

  Texts() {
    for (const std::string& file : ListAssets(kFolder)) {
      for (const auto& [key, entry] : Table::Load(file).Members()) {
        // Keys are shared by all tables, so a repeat is refused whichever file holds it.
        if (!byKey.emplace(key, entry.String()).second) entry.Refuse("another table has this key");
      }
    }
  }

  // `std::less<>` lets a `string_view` be looked up without building a string.
  std::map<std::string, std::string, std::less<>> byKey;
};

}  // namespace

bool Localization::IsReady() { return !Service<Texts>().byKey.empty(); }

const std::string& Localization::Get(std::string_view key) {
  const auto& texts = Service<Texts>().byKey;
  const auto found = texts.find(key);
  if (found == texts.end()) {
    throw AssetError(fmt::format("{}: no table has the text \"{}\"", Texts::kFolder, key));
  }
  return found->second;
}

// `variant` is asked anew each time: key "lives" with answer 2 looks up "lives.2".
void LocalizedText::Refresh() {
  object().Require<Text>().SetText(
      Localization::Get(variant ? fmt::format("{}.{}", key, variant()) : key));
}

}  // namespace engine
