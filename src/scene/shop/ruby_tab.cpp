/*
 * Builds the tab that gives rubies for watching videos. The sockets and the watch button each
 * listen to the page's onVideosLeft and set their own state from the number they get, so the page
 * needs no handles to them. The note about a lacking video follows CheckHasAds instead and does
 * not depend on that number. BuildRubyTab hangs everything under the page's ruby mask, which must
 * exist by then.
 */
#include <fmt/core.h>

#include "ads/video_reward.h"
#include "engine/render/particles.h"
#include "scene/rewards/pieces.h"
#include "scene/shop/shop_parts.h"

namespace quindle {
namespace {

using namespace theme;

void Treasure(Object& sheet) {
  Object& showcase = Showcase(sheet, At(Anchor::Top, 0, -440, 960, 640));
  Rays(showcase, At(0, 10, 620, 620));
  Breathe(Picture(showcase, "Chest", Sprite("shop/ruby_chest"), At(0, 10, 700, 560)).object(),
          0.015f);

  auto& glints = showcase.AddChild("Glints", At(0, 30, 0, 0)).Add<ParticleSystem>();
  glints.emitters = {{.sprites = {Sprite("fx/sparkle")},
                      .colors = {kWhite, kGold},
                      .count = 9,
                      .emitTime = 1.8f,
                      .area = {800, 440},
                      .lifeRange = {0.9f, 1.4f},
                      .speedRange = {15, 40},
                      .directionRange = {80, 100},
                      .sizeRange = {44, 84},
                      .endScale = 0.2f}};
  glints.loops = glints.playsWhenShown = true;
  // The glints keep moving while the time scale is 0.
  glints.clock = Clock::Real;

  // Centred on the showcase's lower edge, so half of its height of 132 hangs out below.
  Object& prize = Pill(showcase, "Prize", At(Anchor::Bottom, 0, 0, 380, 132), kPaper);
  // The inset of 9 leaves the paper-coloured pill showing as a border.
  Pill(prize, "Inside", Fill(9), kCoral);
  Icon(prize, "ruby", 96, 0, 100);
  Label(prize, "Amount", fmt::format("+{}", ShopPage::kVideoRubies), At(-52, 2, 190, 110),
        StrongOn(kCoral, 88));
}

// One ruby for each of the day's videos; those that were watched leave an empty socket.
void VideosLeft(Object& sheet, ShopPage& page) {
  Label(sheet, "Caption", "Videos left today:", At(Anchor::Bottom, -46, 400, 470, 70),
        kBody.Sized(52).Aligned(Align::Right));
  page._textVideo = Label(sheet, "VideosLeft", "", At(Anchor::Bottom, 255, 400, 100, 80),
                          kHeading.Sized(64).Aligned(Align::Left));
  for (int i = 0; i < ShopPage::kVideosPerDay; ++i) {
    // Centres the row for odd and even counts alike, since the division is done in floats. Five
    // videos would give -188, -94, 0, 94, 188, and four -141, -47, 47, 141. A step of 94 leaves 10
    // between sockets 84 wide.
    const float x = (static_cast<float>(i) - (ShopPage::kVideosPerDay - 1) / 2.f) * 94;
    Object& socket = Pill(sheet, "Socket", At(Anchor::Bottom, x, 304, 84, 84), kSand);
    Image& ruby = Icon(socket, "ruby", 0, -2, 62);
    // The index is captured by value, as the loop variable moves on. With 2 videos left, rubies 0
    // and 1 are lit and the rest show bare sockets, so they empty from the right.
    page.onVideosLeft.Add(&ruby, [&ruby, i](int left) { ruby.SetActive(i < left); });
  }
}

void WatchButton(Object& sheet, ShopPage& page) {
  Button& watch = IconTextButton(sheet, "WatchToGet", "video", "Watch a video",
                                 At(Anchor::Bottom, 0, 134, 760, 176), kOrange);
  watch.onClick.Add(&page, &ShopPage::WatchToGet);
  page.onVideosLeft.Add(&watch, [&watch](int left) {
    watch.interactable = left > 0;
    // The caption is found by its type and used at once, so the button must keep a Text among its
    // children.
    watch.object().GetInChildren<Text>()->SetText(left > 0 ? "Watch a video" : "More tomorrow");
  });
}

// The button stays on all the same, because a press asks for another video.
void NoVideoNote(Object& sheet) {
  Object& note = Pill(sheet, "NoVideo", At(Anchor::Bottom, 250, 216, 290, 58), kDeep);
  // The note reaches from 187 to 245 above the sheet's edge and the watch button up to 222, so
  // they overlap. Without this, the note would catch presses meant for the button.
  note.Add<Group>().takesPointer = false;
  Label(note, "Text", "No video yet", Fill(12, 0, 12, 0), kLight.Sized(36));
  // The check sits on the sheet and not on the note, so hiding the note does not switch off the
  // component that has to show it again.
  auto& check = sheet.Add<CheckHasAds>();
  check.IsHasAds.Add(&note, [&note] { note.SetActive(false); });
  check.IsNoAds.Add(&note, [&note] { note.SetActive(true); });
}

void OtherSources(Object& parent) {
  constexpr std::pair<const char*, const char*> kSources[]{{"menu/check_in", "Check-in"},
                                                           {"menu/missions", "Missions"},
                                                           {"menu/battle_pass", "Battle pass"},
                                                           {"menu/ruby_bank", "Ruby bank"}};
  Label(parent, "Hint", "You also earn rubies as you play", At(Anchor::Bottom, 0, 216, 1000, 56),
        kLight.Colored(kLilac).Sized(42));
  // Four entries, 260 apart, stand at -390, -130, 130 and 390, centred on the tab. Another entry
  // needs a new start or step to keep the row centred.
  for (float x = -390; const auto& [picture, caption] : kSources) {
    Picture(parent, "Source", Sprite(picture), At(Anchor::Bottom, x, 118, 116, 116));
    Label(parent, "Caption", caption, At(Anchor::Bottom, x, 30, 240, 50), kLight.Sized(38));
    x += 260;
  }
}

}  // namespace

void BuildRubyTab(ShopPage& page) {
  Object& offer = page._RubyMask->AddChild("FreeRubies", At(0, 8, 1160, 1660));
  Object& sheet = FramedSheet(offer, "Window", At(Anchor::Top, 0, -730, 1040, 1260));
  Ribbon(*sheet.Parent(), "Ribbon", "Free Rubies", At(Anchor::Top, 0, -4, 800, 190));
  Treasure(sheet);
  VideosLeft(sheet, page);
  WatchButton(sheet, page);
  NoVideoNote(sheet);
  OtherSources(offer);
}

}  // namespace quindle
