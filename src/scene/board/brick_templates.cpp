/*
 * Turns the brick table into one template per brick code. Each entry is read once into a Recipe,
 * and the template's builder keeps that recipe and applies it to every object it makes. BuildBrick
 * picks the builder for the kind, which starts from a family of looks: Solid for bricks that balls
 * bounce off, with Numbered and Emblem on top of it, or Pickup for those they fly through. Both
 * begin with Plain, which sets the colours and the number that later steps read. The colour table
 * has to be in the config before the templates are read.
 */
#include "scene/board/brick_templates.h"

#include <array>

#include "board/board.h"
#include "board/simple_bricks.h"
#include "engine/animator.h"
#include "engine/render/world_renderers.h"
#include "scene/board/area_effects.h"
#include "scene/board/brick_parts.h"
#include "scene/layers.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace bricks;
using CoupleColor = GeneralConfig::CoupleColor;

// clang-format off
enum class Kind {
  // A name from the table becomes a Kind by its position in kKindNames, so the two lists must keep
  // the same order.
  Square, Triangle, Anchored, Iron, Gate, ExtraBall, Turn, Ray, BurstRay, Blast, SuperBomb, Rocket,
  Laser, CrossBomb, Key, Death,
};
constexpr std::array kKindNames{
  "Square", "Triangle", "Anchored", "Iron", "Gate", "ExtraBall", "Turn", "Ray", "BurstRay", "Blast",
  "SuperBomb", "Rocket", "Laser", "CrossBomb", "Key", "Death",
};
// Positions here are cast to ColorType, so the order must match that enum.
constexpr std::array kColorNames{
  "Normal", "Red", "Purple", "Orange", "Green", "Sky", "Blue", "Bomb", "White",
};
// clang-format on

// Counter-clockwise.
constexpr std::array kCornerNames{"bl", "br", "tr", "tl"};
// In the order of kCornerNames, so that one index serves both.
constexpr std::array<Vec2, 4> kCorners{
    {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

// One entry of the table.
struct Recipe {
  Kind kind = Kind::Square;
  Sprite picture;
  CoupleColor colors;
  int number = 1;
  float multiple = 1;
  // A triangle's right angle.
  std::size_t corner = 0;
  int balls = 1;
  int damage = 1;
  bool isHorizontal = false;
  bool isVertical = false;
  bool isClosed = false;
  // The rocket or the bomb wave, whose pool all bricks of the entry share.
  Template effect;
};

CoupleColor ReadPair(const Table& pair, ColorType type) {
  const std::vector<Table> colors = pair.List(2);
  return {type, colors[0].Colour(), colors[1].Colour()};
}

// An entry names a row of the colour table, or has a pair of its own.
CoupleColor ReadColors(const Table& entry, const GeneralConfig& config) {
  // A pair of its own wins over a named colour, and is marked as one that does not change.
  if (const auto pair = entry.Find("pair")) return ReadPair(*pair, ColorType::NonChange);
  const auto name = entry.Find("colour");
  // An entry that names no colour uses Normal, so that row is needed too. Refuse must not return
  // here, as the next line follows the pointer.
  const CoupleColor* colors =
      config.FindCoupleColor(name ? name->OneOf<ColorType>(kColorNames) : ColorType::Normal);
  if (!colors) entry.Refuse("its colour is missing from \"colours\"");
  return *colors;
}

// Runs while the table is loaded, so a bad entry is refused then and not when a brick is first
// spawned.
Recipe ReadRecipe(const Table& entry, const GeneralConfig& config) {
  // A missing flag counts as false, and a missing amount as 1.
  const auto flag = [&](const char* key) { return entry.Find(key) && entry[key].Bool(); };
  const auto amount = [&](const char* key) {
    return entry.Find(key) ? entry[key].Int(1, 9999) : 1;
  };
  Recipe recipe{.kind = entry["kind"].OneOf<Kind>(kKindNames),
                .colors = ReadColors(entry, config),
                .number = amount("number"),
                .balls = amount("balls"),
                .damage = amount("damage"),
                .isHorizontal = flag("horizontal"),
                .isVertical = flag("vertical"),
                .isClosed = flag("closed")};
  if (const auto multiple = entry.Find("multiple")) {
    recipe.multiple = multiple->Float();
    if (recipe.multiple < 1) multiple->Refuse("expected 1 or more");
  }
  std::string picture = entry.Find("picture") ? entry["picture"].String() : "square";
  // A triangle's picture follows from its corner, and replaces any that the entry names: "br"
  // gives "bricks/triangle_br".
  if (recipe.kind == Kind::Triangle) {
    recipe.corner = entry["corner"].OneOf<std::size_t>(kCornerNames);
    picture = std::string("triangle_") + kCornerNames.at(recipe.corner);
  }
  recipe.picture = Sprite("bricks/" + picture);
  if (recipe.kind == Kind::Rocket) recipe.effect = Rocket();
  if (recipe.kind == Kind::SuperBomb) recipe.effect = BombWave();
  return recipe;
}

// --- The families of looks ---

template <class Brick>
Brick& Plain(Object& object, const Recipe& recipe) {
  object.SetLayer(Layers::kBrick);
  auto& brick = object.Add<Brick>();
  brick.CoupleColor = recipe.colors;
  brick.CurrentPoint = recipe.number;
  brick.MultipleTime = recipe.multiple;
  return brick;
}

// The walls are cut back at the corners, where the cap is rounded.
std::vector<Vec2> Chamfered(const std::vector<Vec2>& outline) {
  constexpr float kCut = 0.08f;
  std::vector<Vec2> corners;
  // Each corner becomes two points, the one towards the previous corner first, which keeps the
  // order counter-clockwise. For the square, (-0.5, -0.5) turns into (-0.5, -0.42) and (-0.42,
  // -0.5), and the whole outline has 8 points. Adding the size before taking 1 keeps the unsigned
  // index from wrapping at the first corner.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    for (const std::size_t neighbour : {i + outline.size() - 1, i + 1}) {
      corners.push_back(glm::mix(outline[i], outline[neighbour % outline.size()], kCut));
    }
  }
  return corners;
}

template <class Brick>
Brick& Solid(Object& object, const Recipe& recipe, Sprite cap,
             const std::vector<Vec2>& outline = {kCorners.begin(), kCorners.end()}) {
  auto& brick = Plain<Brick>(object, recipe);
  brick.CalculateScore = true;
  brick.outline = outline;
  // Balls meet the full outline; only the visible body is cut back.
  object.Add<Collider>().SetPolygon(outline);
  AddBody(brick, Chamfered(outline), cap);
  // AddBody has set this to the cap, which for an emblem is just the plain square behind it.
  brick.picture = recipe.picture;
  return brick;
}

template <class Brick>
Brick& Numbered(Object& object, const Recipe& recipe) {
  auto& brick = Solid<Brick>(object, recipe, recipe.picture);
  AddNumber(brick);
  return brick;
}

// A plate with a picture, and the number below that. The rim of the brick behind it shows the hits.
template <class Brick>
Brick& Emblem(Object& object, const Recipe& recipe) {
  auto& brick = Solid<Brick>(object, recipe, Sprite("bricks/square"));
  brick._effect = BaseBrick::TypeEffect::Bomb;
  // At 0.92 the plate leaves a rim of 0.04 on each side, and it lies 0.02 before the face so that
  // the two do not flicker.
  AddPicture(object, "Emblem", recipe.picture, 0.92f, kFront - 0.02f);
  AddNumber(brick, {0, -0.26f}, 0.4f);
  return brick;
}

// Balls fly through it. It breathes, to set it apart from what they bounce off.
template <class Brick>
Brick& Pickup(Object& object, const Recipe& recipe, Color glow) {
  auto& brick = Plain<Brick>(object, recipe);
  brick.picture = recipe.picture;
  object.SetTag("Point");
  // As a trigger, the collider reports a ball without turning it away.
  object.Add<Collider>().SetCircle(0.36f).SetTrigger(true);
  AddPicture(object, "Glow", Sprite("fx/glow"), 1.5f, -0.2f).color = glow.WithAlpha(0.7f);
  Object& orb = AddPicture(object, "Orb", recipe.picture, 0.9f, -0.25f).object();
  auto& animator = orb.Add<Animator>();
  // The size swings between 0.95 and 1.05. A full sine wave ends where it began, so the loop has
  // no jump.
  const auto breathe = [&orb](float t) { orb.SetLocalScale(1 + 0.05f * std::sin(2 * kPi * t)); };
  animator.AddState("Idle", 1.4f, breathe, true);
  animator.Play("Idle");
  return brick;
}

// --- The kinds ---

void BuildTriangle(Object& object, const Recipe& recipe) {
  // Counts corners on from the right angle and wraps round. For "tl", steps 3, 0 and 1 give top
  // right, top left and bottom left, which is counter-clockwise as the body requires.
  const auto corner = [&](std::size_t step) { return kCorners.at((recipe.corner + step) % 4); };
  auto& brick = Solid<BaseBrick>(object, recipe, recipe.picture, {corner(3), corner(0), corner(1)});
  brick._effect = BaseBrick::TypeEffect::Triangle;
  // The number moves from the cell's centre towards the right angle, where the triangle is widest:
  // for "bl" to (-0.17, -0.22).
  AddNumber(brick, corner(0) * Vec2(0.34f, 0.44f), 0.4f, 0.58f);
}

void BuildIron(Object& object, const Recipe& recipe) {
  auto& brick = Solid<UnmoveableBrick>(object, recipe, Sprite("bricks/square"));
  AddPicture(object, "Plate", recipe.picture, 1, kFront - 0.02f);
  // Solid has just turned scoring on, so this must come after it.
  brick.CanMove = brick.CalculateScore = false;
  brick.IsImminuteDamage = true;
}

void BuildGate(Object& object, const Recipe& recipe) {
  auto& gate = Solid<OpenCloseBrick>(object, recipe, Sprite("bricks/gate_open"));
  AddNumber(gate, Vec2(0), 0.48f, 0.72f);
  gate._isClose = recipe.isClosed;
  std::vector<Object*> shutters;
  for (const float side : {-1.f, 1.f}) {
    auto& shutter = AddPicture(object, "Shutter", Sprite("bricks/shutter"), 1);
    shutter.size = {0.49f, 0.77f};
    // Each shutter is pinned at its outer edge, so scaling x draws it towards the middle. At full
    // scale the two, 0.49 wide each, meet at 0; ajar at 0.24 they cover about 0.12 on either side.
    shutter.pivot.x = side < 0 ? 0 : 1;
    shutter.object().SetLocalPosition(Vec3(0.49f * side, 0, kFront - 0.02f));
    shutters.push_back(&shutter.object());
  }
  const auto slide = [shutters](float from, float to) {
    // Copies the ends and the list of shutters, because the animator calls this long after
    // BuildGate has returned.
    return [=](float t) {
      const float shut = Lerp(from, to, Evaluate(Ease::OutBounce, t));
      for (Object* shutter : shutters) shutter->SetLocalScale(Vec3(shut, 1, 1));
    };
  };
  constexpr float kAjar = 0.24f, kSeconds = 0.45f;
  gate._anim = object.Add<Animator>();
  gate._anim->AddState(OpenCloseBrick::kClosedState, kSeconds, slide(kAjar, 1));
  gate._anim->AddState(OpenCloseBrick::kOpenState, kSeconds, slide(1, kAjar));
}

void BuildExtraBall(Object& object, const Recipe& recipe) {
  auto& brick = Pickup<AddBall>(object, recipe, theme::kGreen);
  brick._numberBallAdd = recipe.balls;
  brick._activeAction = true;
  AddNumber(brick, {0, -0.2f}, 0.36f);
}

// One component serves two looks: a burst is a solid brick that goes away once used, with a wide
// gold beam, and a plain ray is a pickup that stays, with a narrow blue one. An entry with both
// flags gets two beams.
void BuildRay(Object& object, const Recipe& recipe) {
  const bool isBurst = recipe.kind == Kind::BurstRay;
  auto& brick = isBurst ? Emblem<DealDamageBrick>(object, recipe)
                        : Pickup<DealDamageBrick>(object, recipe, theme::kSky);
  brick.disapear = isBurst;
  brick.Damage = recipe.damage;
  brick.isHorizonBrick = recipe.isHorizontal;
  brick.isVerticle = recipe.isVertical;
  const float width = isBurst ? 1 : 0.55f;
  const Color color = isBurst ? theme::kGold : theme::kSky;
  if (recipe.isHorizontal) AddBeam(brick, true, width, color);
  if (recipe.isVertical) AddBeam(brick, false, width, color);
}

// Fires both ways whatever the entry's flags say.
void BuildCrossBomb(Object& object, const Recipe& recipe) {
  auto& brick = Emblem<CrossBrick>(object, recipe);
  for (const bool isHorizontal : {true, false}) AddBeam(brick, isHorizontal, 1.5f, theme::kCoral);
}

void BuildKey(Object& object, const Recipe& recipe) {
  auto& key = Emblem<RescueKeyBrick>(object, recipe);
  // Replaces the bomb effect that Emblem has set.
  key._effect = BaseBrick::TypeEffect::Cube;
  key.Action.Add(&key, &RescueKeyBrick::ActiveNow);

  // Rescue cells are half size, so a ripple shows where the key is.
  SpriteRenderer& ripple = AddPicture(object, "Ripple", Sprite("debris/ring"), 1, kFront - 0.1f);
  // The ring is fully faded when it reaches 3.4, so its leap back to 1.4 is not seen. Halfway it
  // is at 2.4, with an alpha of 0.75.
  const auto spread = [&ripple](float t) {
    ripple.object().SetLocalScale(Lerp(1.4f, 3.4f, t));
    ripple.color = theme::kGold.WithAlpha(1 - t * t);
  };
  auto& animator = ripple.object().Add<Animator>();
  animator.AddState("Idle", 1.2f, spread, true);
  animator.Play("Idle");
}

// `recipe.effect` is filled in ReadRecipe only for the rocket and the super bomb, the two kinds
// that use it here. A new kind needs a case in this switch as well as a name in the list.
void BuildBrick(Object& object, const Recipe& recipe) {
  switch (recipe.kind) {
    case Kind::Square: Numbered<BaseBrick>(object, recipe); break;
    case Kind::Triangle: BuildTriangle(object, recipe); break;
    case Kind::Anchored: Numbered<UnmoveableBrick>(object, recipe).CanMove = false; break;
    case Kind::Iron: BuildIron(object, recipe); break;
    case Kind::Gate: BuildGate(object, recipe); break;
    case Kind::ExtraBall: BuildExtraBall(object, recipe); break;
    case Kind::Turn: Pickup<ChangeDirection>(object, recipe, theme::kViolet); break;
    case Kind::Ray:
    case Kind::BurstRay: BuildRay(object, recipe); break;
    case Kind::Blast: AddBlast(Emblem<Brick29>(object, recipe)); break;
    case Kind::SuperBomb: Emblem<SuperBomb>(object, recipe)._explosionEffect = recipe.effect; break;
    case Kind::Rocket: Emblem<RocketBrick>(object, recipe).effFly = recipe.effect; break;
    case Kind::Laser: AddLightning(Emblem<LaserBrick>(object, recipe)); break;
    case Kind::CrossBomb: BuildCrossBomb(object, recipe); break;
    case Kind::Key: BuildKey(object, recipe); break;
    case Kind::Death: Emblem<RescueDeathBrick>(object, recipe).CalculateScore = false; break;
  }
}

}  // namespace

// A colour that the table lacks is skipped here, and refused only when a template asks for it.
std::vector<CoupleColor> ReadBrickColors(const Table& colours) {
  std::vector<CoupleColor> pairs;
  for (std::size_t type = 0; type < kColorNames.size(); ++type) {
    const auto pair = colours.Find(kColorNames[type]);
    if (pair) pairs.push_back(ReadPair(*pair, static_cast<ColorType>(type)));
  }
  return pairs;
}

std::vector<Template> ReadBrickTemplates(const Table& templates, const GeneralConfig& config) {
  std::vector<Template> table;
  for (const Table& entry : templates.List(BrickCode::kCrossBomb)) {
    // Codes start at 1 and must run on without gaps, because a template's place in the result is
    // its code less 1. With two templates read, the next entry has to say 3.
    const int code = static_cast<int>(table.size()) + 1;
    if (entry["code"].Int() != code) entry["code"].Refuse("expected " + std::to_string(code));
    table.emplace_back(
        "Brick" + std::to_string(code),
        [recipe = ReadRecipe(entry, config)](Object& object) { BuildBrick(object, recipe); });
  }
  return table;
}

}  // namespace quindle
