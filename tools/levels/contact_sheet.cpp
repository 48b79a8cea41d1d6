// Draws many levels side by side, in the game's own bricks. scripts/level-sheet runs it.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "board/board.h"
#include "board/brick.h"
#include "board/map_loaders.h"
#include "board/read_write.h"
#include "driver/driver.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;

// In canvas units, before the sheet is scaled to fit the picture.
constexpr float kCell = 40;
constexpr float kMargin = 36;
constexpr float kShelfLength = 4800;

struct Choice {
  std::string series = "levels";
  int first = 1, count = 50, step = 1;
};

struct Entry {
  std::string caption;
  LevelData level;

  Vec2 Size() const { return kCell * Vec2(level.rowIndex[0].Column.size(), level.rowIndex.size()); }
};

std::vector<Entry> Choose(const Choice& choice) {
  const LevelPack& pack = World::Current().Root().GetInChildren<ReadWrite>()->_levels;
  MapLoader* maps = nullptr;
  if (choice.series == "trip") maps = &*GetMapData::Instance;
  if (choice.series == "christmas") maps = &*GetMapDataXmas::Instance;
  const int last = maps ? maps->TotalLevel() : pack.size();

  std::vector<Entry> entries;
  for (int n = choice.first; n <= last && std::ssize(entries) < choice.count; n += choice.step) {
    if (maps) {
      maps->SelectLevel(n - 1);
      if (maps->CheckPlayable()) entries.push_back({maps->listMaps[n - 1], maps->data});
    } else {
      entries.push_back({fmt::format("{}: {} balls", n, pack[n - 1].StartBall), pack[n - 1]});
    }
  }
  if (entries.empty()) throw std::runtime_error("there is nothing to draw");
  return entries;
}

void DrawBrick(Object& board, const Placement& cell, int code, int number) {
  const auto& brick = *GenFollowData::Instance->TemplateOf(code).Get<BaseBrick>();
  Image& picture = Picture(board, "Brick", brick.picture, cell);
  if (!brick.picture.Data().isShaded) return;
  const int shown = static_cast<int>(brick.MultipleTime * static_cast<float>(number));
  // As on the board, a low number starts in the colour that a high one fades to.
  picture.color = shown < 20 ? brick.CoupleColor.ColorTo : brick.CoupleColor.ColorFrom;
  if (shown > 0) Label(board, "Number", std::to_string(shown), cell, kStrong.Sized(17));
}

void DrawLevel(Object& sheet, const Entry& entry, Vec2 bottomLeft) {
  const Vec2 size = entry.Size();
  Object& board = sheet.AddChild(
      "Level", At(bottomLeft.x + size.x / 2, bottomLeft.y + size.y / 2, size.x, size.y));
  board.Add<Image>(Sprite(), kDeep);
  Label(board, "Caption", entry.caption, At(Anchor::Bottom, 0, -20, size.x, 40), kLight.Sized(30));
  for (int y = 0; const Row& row : entry.level.rowIndex) {
    for (int x = 0; const int code : row.Column) {
      const Vec2 centre = kCell * Vec2(x + 0.5, -y - 0.5);
      const Placement cell = At(Anchor::TopLeft, centre.x, centre.y, kCell, kCell);
      if (code > 0) DrawBrick(board, cell, code, entry.level.NumberAt(y, x));
      ++x;
    }
    ++y;
  }
}

// The levels of a shelf stand on one line, as they stand on the board.
void DrawSheet(const std::vector<Entry>& entries) {
  Object& page = Canvas::Create("ContactSheet").AddChild("Page", Fill());
  page.Add<Image>(Sprite(), kNight);
  Object& sheet = page.AddChild("Sheet", At(Anchor::TopLeft, 0, 0, 0, 0));
  const float stride = entries[0].Size().x + kMargin;
  const auto perShelf = std::max<std::ptrdiff_t>(1, static_cast<int>(kShelfLength / stride));
  const auto heightOf = [](const Entry& entry) { return entry.Size().y; };
  float floor = 0;
  for (auto entry = entries.begin(); entry != entries.end(); floor -= kMargin) {
    const auto end = entry + std::min(perShelf, entries.end() - entry);
    floor -= kMargin + heightOf(*std::ranges::max_element(entry, end, {}, heightOf));
    for (float x = kMargin; entry != end; x += stride) DrawLevel(sheet, *entry++, {x, floor});
  }
  const Vec2 fit = Canvas::Size() / Vec2(kShelfLength + kMargin, kMargin - floor);
  sheet.SetLocalScale(std::min(fit.x, fit.y));
}

}  // namespace
}  // namespace quindle

int main(int count, char** arguments) {
  using namespace quindle;
  CLI::App app("Draws a contact sheet of levels.");
  Options options{.size = glm::ivec2(2400, 2000)};
  Choice choice;
  std::string picture;
  app.add_option("picture", picture, "The PNG to write")->required();
  app.add_option("--data", options.dataFolder, "A scratch data folder")->required();
  app.add_option("--series", choice.series)->check(CLI::IsMember({"levels", "trip", "christmas"}));
  app.add_option("--first", choice.first)->check(CLI::Range(1, 100000));
  app.add_option("--count", choice.count)->check(CLI::Range(1, 400));
  app.add_option("--step", choice.step)->check(CLI::Range(1, 100000));
  CLI11_PARSE(app, count, arguments);
  return RunProgram("quindle-sheet", [&] {
    Driver driver(options);
    DrawSheet(Choose(choice));
    driver.Frame();
    driver.Shot(picture);
  });
}
