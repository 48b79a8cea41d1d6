// Text, on a canvas or in the world.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct Glyph;

enum class Align { Left, Centre, Right };

struct TextStyle {
  // The em, in local units.
  float size = 48;
  Color color;
  Align align = Align::Centre;
  // Breaks lines at blanks to fit the rectangle's width.
  bool wraps = false;
  // The next three are in ems. Weight and outline together reach at most 0.17.
  float weight = 0.008f;
  float outline = 0;
  // How far down a copy in the outline's colour is drawn behind it.
  float drop = 0;
  Color outlineColor = Color::Grey(0);

  TextStyle Sized(float newSize) const;
  TextStyle Colored(Color newColor) const;
  TextStyle Aligned(Align newAlign) const;
  TextStyle Wrapped() const;
  bool operator==(const TextStyle&) const = default;
};

// Sits in the middle of its object's rectangle, and shrinks rather than spill out of it. A side of
// length 0 sets no limit. Its colour is the renderer's `color`, which the style only starts off.
class Text : public Renderer {
 public:
  explicit Text(std::string text = {}, const TextStyle& textStyle = {});

  TextStyle style;
  // Reads <color=red>, <color='#FFC53D'> and </color>. Leave it off for text from outside the game.
  bool isRich = false;

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  // In decimal.
  void SetNumber(long long number);
  // What the text takes up as it is drawn now.
  Vec2 DrawnSize() const { return Lay().size; }

  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

 private:
  struct Letter {
    const Glyph* glyph;
    // In ems, from the middle of the first line's left end, right end or centre, by the alignment.
    Vec2 pen;
    std::optional<Color> color;
  };
  struct Layout {
    std::vector<Letter> letters;
    Vec2 size{0};
    float scale = 1;
    int lines = 0;
  };

  const Layout& Lay() const;
  Layout BreakLines(float scale, float width) const;

  std::string _text;
  mutable Layout _layout;
  mutable bool _textIsStale = true;
  mutable Vec2 _laidRoom{0};
  mutable TextStyle _laidStyle;
};

// Invalid bytes read as the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
