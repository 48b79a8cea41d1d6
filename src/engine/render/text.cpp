/*
 * Turns a string into placed glyphs and draws them. BreakLines decodes the text, reads its colour
 * tags and sets the letters in ems; Lay calls it at falling scales until the result fits the
 * object's rectangle, then keeps that layout while text, style and room stay the same. Bounds,
 * DrawnSize and Draw all go through Lay, so they agree on one layout.
 */
#include "engine/render/text.h"

#include <utf8.h>

#include <algorithm>

#include "engine/object.h"
#include "engine/render/painter.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;

struct Character {
  char32_t code;
  std::optional<Color> color;
};

std::optional<Color> NamedColor(std::string name) {
  std::erase_if(name, [](char c) { return c == '\'' || c == '"'; });
  if (name == "red") return Color::Hex(0xF0455F);
  if (name == "green") return Color::Hex(0x1FAE5F);
  if (name == "yellow") return Color::Hex(0xFFC53D);
  if (name == "white") return Color::White();
  return Color::Parse(name);
}

std::vector<Character> ReadCharacters(std::string_view text, bool isRich) {
  constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
  const std::u32string decoded = DecodeUtf8(text);
  std::vector<Character> characters;
  std::optional<Color> color;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    // An opening tag without a '>' after it leaves tagEnd at npos, and its characters are shown as
    // text.
    const std::size_t tagEnd = isRich && rest.starts_with(kOpen) ? rest.find('>') : rest.npos;
    if (tagEnd != rest.npos) {
      color = NamedColor(EncodeUtf8(rest.substr(kOpen.size(), tagEnd - kOpen.size())));
      rest.remove_prefix(tagEnd + 1);
    } else if (isRich && rest.starts_with(kClose)) {
      // Tags do not nest: closing one returns to the text's own colour, not to that of an outer
      // tag.
      color.reset();
      rest.remove_prefix(kClose.size());
    } else {
      // Other control characters are dropped, so "\r\n" breaks a line once.
      if (rest.front() >= ' ' || rest.front() == '\n') characters.push_back({rest.front(), color});
      rest.remove_prefix(1);
    }
  }
  return characters;
}

// Gives 0, 0.5 and 1 for Left, Centre and Right, which relies on the order of the enum.
float AlignFraction(Align align) { return static_cast<float>(align) / 2; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  // The blank keeps a sequence that is cut short at the very end from throwing.
  std::u32string decoded = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
  decoded.pop_back();
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) { return utf8::utf32to8(text); }

TextStyle TextStyle::Sized(float newSize) const {
  TextStyle changed = *this;
  changed.size = newSize;
  return changed;
}

TextStyle TextStyle::Colored(Color newColor) const {
  TextStyle changed = *this;
  changed.color = newColor;
  return changed;
}

TextStyle TextStyle::Aligned(Align newAlign) const {
  TextStyle changed = *this;
  changed.align = newAlign;
  return changed;
}

TextStyle TextStyle::Wrapped() const {
  TextStyle changed = *this;
  changed.wraps = true;
  return changed;
}

Text::Text(std::string text, const TextStyle& textStyle)
    : style(textStyle), _text(std::move(text)) {
  color = style.color;
}

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _textIsStale = true;
}

void Text::SetNumber(long long number) { SetText(std::to_string(number)); }

// Handles one line per turn: finds its end, measures it, then places its letters. Pens stay in
// ems, so the scale matters only for where lines break and for the size.
Text::Layout Text::BreakLines(float scale, float width) const {
  auto& font = Service<Font>();
  const std::vector<Character> characters = ReadCharacters(_text, isRich);
  const float em = style.size * scale;
  const auto advance = [&](std::size_t i) {
    return font.GlyphOf(characters[i].code).advance + style.weight * 1.5f + style.outline * 0.25f;
  };

  Layout layout;
  layout.scale = scale;
  for (std::size_t start = 0; start < characters.size(); ++layout.lines) {
    std::size_t end = start, lastBlank = start;
    for (float reach = 0; end < characters.size() && characters[end].code != '\n'; ++end) {
      if (characters[end].code == ' ') lastBlank = end;
      reach += advance(end);
      // The first character of a line is let through even if it is too wide, so that every turn
      // moves on.
      if (!style.wraps || width <= 0 || reach * em <= width || end == start) continue;
      // With room for four characters, "ab cd" overflows at 'd' and goes back to the blank at 2.
      // Without a blank to go back to, the word is cut before the character that overflowed.
      if (lastBlank > start) end = lastBlank;
      break;
    }
    float length = 0;
    for (std::size_t i = start; i < end; ++i) length += advance(i);
    Vec2 pen(-length * AlignFraction(style.align),
             -static_cast<float>(layout.lines) * kLineHeight - Font::kCapHeight / 2);
    for (std::size_t i = start; i < end; pen.x += advance(i++)) {
      layout.letters.push_back({&font.GlyphOf(characters[i].code), pen, characters[i].color});
    }
    // Lines is still the index of this line here: the third gives 2 * 1.2 + 1 = 3.4 ems of height.
    layout.size = {std::max(layout.size.x, length * em),
                   (static_cast<float>(layout.lines) * kLineHeight + 1) * em};
    // The blank or newline at the break is swallowed, but a cut inside a word loses nothing. A
    // newline at the very end adds no line.
    const bool endsOnBreak = end < characters.size() && characters[end].code <= ' ';
    start = endsOnBreak ? end + 1 : end;
  }
  return layout;
}

const Text::Layout& Text::Lay() const {
  const Vec2 room = object().Size();
  if (!_textIsStale && room == _laidRoom && style == _laidStyle) return _layout;
  _textIsStale = false;
  _laidRoom = room;
  _laidStyle = style;

  const auto fit = [&] {
    const auto share = [&](int axis) {
      return room[axis] > 0 && _layout.size[axis] > 0 ? room[axis] / _layout.size[axis] : 1;
    };
    return std::min({share(0), share(1), 1.f});
  };
  _layout = BreakLines(1, room.x);
  // Breaking again at a smaller scale lets more words into a line, which plain shrinking would
  // not. The steps run 1, 0.92, 0.846 and so on, and end at about 0.4 at the latest.
  while (style.wraps && fit() < 1 && _layout.scale > 0.4f) {
    _layout = BreakLines(_layout.scale * 0.92f, room.x);
  }
  // What still spills, such as a long line that does not wrap, is shrunk with its breaks kept. The
  // letters need no change, since their pens are in ems.
  const float rest = fit();
  _layout.scale *= rest;
  _layout.size *= rest;
  return _layout;
}

Rect Text::Bounds() const {
  const Vec2 pivot(AlignFraction(style.align), 0.5f);
  const Vec2 corner = object().LocalRect().PointAt(pivot) - DrawnSize() * pivot;
  return {corner, corner + DrawnSize()};
}

void Text::Draw(Painter& painter) const {
  if (color.a <= 0) return;
  const Layout& layout = Lay();
  const float em = style.size * layout.scale;
  // The first line's middle, raised so that the whole block is centred: three lines start 1.2 ems
  // above the centre.
  const Vec2 origin = object().LocalRect().PointAt({AlignFraction(style.align), 0.5f}) +
                      Vec2(0, static_cast<float>(layout.lines - 1) * kLineHeight * em / 2);
  const Color edge = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
  // With a drop, all the outlines go behind all the letters, so that none covers a neighbour.
  const bool hasBackCopy = style.drop > 0;
  if (hasBackCopy) {
    // Half of the drop goes into thickness and half into the shift downward.
    const GlyphPaint back{edge, edge, style.weight + style.outline + style.drop / 2, 0};
    for (const Letter& letter : layout.letters) {
      painter.Letter(*letter.glyph, origin + (letter.pen - Vec2(0, style.drop / 2)) * em, em, back);
    }
  }
  for (const Letter& letter : layout.letters) {
    // A tag's colour takes the text's alpha, so that coloured words fade along with the rest.
    const Color fill = letter.color ? letter.color->WithAlpha(color.a) : color;
    painter.Letter(*letter.glyph, origin + letter.pen * em, em,
                   {fill, edge, style.weight, hasBackCopy ? 0 : style.outline});
  }
}

}  // namespace engine
