/*
 * Builds the three popups of the ruby bank around one PigBank manager: the win panel on the play
 * screen, the bank on the menu, and the help page with the rates. PigBank is made first, because
 * the builders read its maxRubies and store in it the bars, texts and animations that it works
 * with. The first two panels share the pig and the gauge. Stage::Wire then gives PlayUI the bank,
 * makes the menu entry open it and puts a badge there that shows while IsFull answers true.
 */
#include <fmt/core.h>

#include "core/game_master.h"
#include "engine/localization.h"
#include "menus/pig_bank.h"
#include "play/play_ui.h"
#include "scene/rewards/pieces.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace quindle {
namespace {

using namespace theme;

constexpr Vec2 kBarSize{620, 84};
// Off centre, to leave room for the cap at its end.
constexpr float kBarX = -24;

// Answers the pig's holder, which may be punched and shaken while the pig breathes inside it.
Object& Pig(Object& sheet, float y, float width) {
  Rays(sheet, At(0, y, width * 1.25f, width * 1.25f));
  Object& holder = sheet.AddChild("Pig", At(0, y, width, width * 0.85f));
  Breathe(Picture(holder, "Picture", Sprite("rewards/pig"), Fill()).object(), 0.015f);
  return holder;
}

struct Gauge {
  Object& frame;
  Object& fill;
  Text& total;
};

Gauge RubyGauge(Object& sheet, float y) {
  // The frame is centred on kBarX but pivots at its left end, x = -334, so that end stays put if
  // the frame is scaled.
  const Placement place = At(kBarX, y, kBarSize.x, kBarSize.y).Pivoted(Anchor::Left);
  Object& fill = ProgressBar(sheet, "Gauge", place, kCoral, kDeep).object();
  Object& frame = *fill.Parent();
  Icon(frame, "ruby", -52 - kBarSize.x / 2, 0, 104);
  return {frame, fill, Label(frame, "Total", "", Fill(), kStrong)};
}

// Caps the end of a gauge.
Text& CapMarker(Object& sheet, float x, float y, std::string cap) {
  // The marker has no size and stands on the gauge's end, so moving it moves the whole cap. The
  // tag reaches from 23 units left of it to 147 right, and so overlaps the end of the bar a
  // little.
  Object& marker = sheet.AddChild("Cap", At(x, y, 0, 0));
  Object& tag = Pill(marker, "Tag", At(62, 0, 170, 92), kGold);
  return Label(tag, "Label", std::move(cap), Fill(), StrongOn(kGold, 46));
}

void BuildWinPanel(Stage& stage, PigBank& bank) {
  const PopupParts popup =
      Popup(stage.playRoot, "PigBankComplete", "Level clear!", {980, 1280}, kGreen);
  popup.root.Add<PigBankWinPanel>();
  bank._pigBankComplete = popup.animation;

  bank._pigIconAdd = Pig(popup.sheet, -10, 540);
  for (const float side : {-1.f, 0.f, 1.f}) {
    // The middle star stands 40 higher than its neighbours. The empty star is added before the
    // full one, so it lies underneath.
    const Placement place = At(side * 220, side == 0 ? 410 : 370, 190, 190);
    Picture(popup.sheet, "Socket", Sprite("icons/star_empty"), place).color.a = 0.2f;
    bank._stars.emplace_back(Picture(popup.sheet, "Star", Sprite("icons/star"), place).object());
  }
  bank._rubyIconPrefab = Template("FlyingRuby", [](Object& ruby) {
    ruby.Place(At(0, 0, 96, 96));
    // The popup is one big button, so rubies flying over it must not catch its taps.
    ruby.Add<Image>(RewardSprite(TypeReward::Gem)).takesPointer = false;
  });

  Object& added = Pill(popup.sheet, "Added", At(0, -290, 300, 104), kGreen);
  bank._txtRubyAdd = Label(added, "Amount", "", Fill(20, 0, 96, 0), StrongOn(kGreen, 66));
  Icon(added, "ruby", 90, 0, 76);
  const Gauge gauge = RubyGauge(popup.sheet, -425);
  bank.winBar = gauge.fill;
  bank._txtRubyTotalAdd = gauge.total;
  CapMarker(popup.sheet, kBarX + kBarSize.x / 2, -425, std::to_string(bank.maxRubies));
  Label(popup.sheet, "Where", "Saved in your ruby bank", At(0, -514, 800, 60), kBody.Sized(46));
  Label(popup.sheet, "Hint", "Tap anywhere to continue", At(0, -578, 800, 56), kNote);

  // It follows every new win, so a tap anywhere sends it away.
  auto& anywhere = popup.root.Add<Button>();
  // The button is the whole popup, so a pressed or disabled look would change the entire panel.
  anywhere.showsPress = anywhere.showsDisabled = false;
  anywhere.onClick.Add(&bank, &PigBank::CloseCompletePig);
  popup.close.object().SetName("CloseCompletePig");
  popup.close.onClick.Add(&bank, &PigBank::CloseCompletePig);
  // A tap, the close button and the back action all end in CloseCompletePig, so PigBank hears of
  // the closing whichever of them is used.
  popup.root.Require<PopupBack>().action.Add(&bank, &PigBank::CloseCompletePig);
}

TypeOfTextLocalize& Wording(Object& sheet, std::string name, std::string key,
                            const Placement& placement, const TextStyle& style) {
  Object& label = LocalizedLabel(sheet, std::move(name), std::move(key), placement, style).object();
  auto& selector = label.Add<TypeOfTextLocalize>();
  // The variant is asked of the selector, so the label can change its wording under one key. Both
  // components sit on the same object, which keeps the reference good.
  label.Require<LocalizedText>().variant = [&selector] { return selector.typeText; };
  return selector;
}

void BuildBankPanel(Stage& stage, PigBank& bank) {
  const PopupParts popup = Popup(stage.menuRoot, "RubyBank", "Ruby Bank", {960, 1400});
  Object& sheet = popup.sheet;
  bank._rubyBank = popup.animation;

  Pig(sheet, 290, 560);
  bank.typeHead = Wording(sheet, "Head", "ruby_bank.head", At(0, -20, 840, 90), kHeading.Sized(68));
  bank.typeContent =
      Wording(sheet, "Content", "ruby_bank.content", At(0, -150, 850, 140), kBody.Sized(44));

  const Gauge gauge = RubyGauge(sheet, -320);
  bank._processPanel = gauge.frame;
  bank._processBar = gauge.fill;
  bank._txtRubyTotal = gauge.total;
  bank._txt_maxRubies = CapMarker(sheet, 0, -320, "");
  // Looked up by the name that CapMarker gives, so this must come after that call. The cap starts
  // blank at x = 0, and PigBank holds both its text and its rectangle.
  bank._rect_maxRubies = sheet.Find("Cap");

  bank.collectButton =
      TextButton(sheet, "UseRubiesBank", "Collect", At(Anchor::Bottom, 0, 160, 480, 160));
  bank.collectButton->onClick.Add(&bank, &PigBank::Collect);
  RoundButton(sheet, "HowItWork", "help", At(Anchor::Bottom, 350, 160, 124, 124))
      .onClick.Add(&bank, [&bank] { bank.HowItWork(true); });
}

// What a first win adds, by level and stars.
void RateTable(Object& sheet, float top) {
  struct Band {
    const char* levels;
    int firstIndex;
  };
  // The columns for 1, 2 and 3 stars stand at -36, 150 and 336.
  const auto column = [](int stars) { return static_cast<float>(stars) * 186 - 222; };
  for (int stars = 1; stars <= 3; ++stars) {
    for (int i = 0; i < stars; ++i) {
      // Centres the group on its column: three stars go -48, 0 and 48 from it, two go -24 and 24.
      Icon(sheet, "star", column(stars) + static_cast<float>(2 * i + 1 - stars) * 24, top, 62);
    }
  }
  float y = top - 120;
  // firstIndex counts levels from 0, so level 42 is index 41. CalRubies is asked only about the
  // first level of each band, so the bands must break where its results change.
  for (const Band& band : {Band{"Levels 1-41", 0}, {"Levels 42-201", 41}, {"Levels 202+", 201}}) {
    Object& row = Card(sheet, "Band", At(0, y, 880, 136));
    Label(row, "Levels", band.levels, At(-280, 4, 270, 70), kBody.Sized(40).Aligned(Align::Left));
    for (int stars = 1; stars <= 3; ++stars) {
      Icon(row, "ruby", column(stars) - 50, 4, 52);
      Label(row, "Rubies", std::to_string(PigBank::CalRubies(band.firstIndex, stars)),
            At(column(stars) + 34, 4, 104, 70), kHeading.Sized(46).Aligned(Align::Left));
    }
    y -= 154;
  }
}

void BuildExplanation(Stage& stage, PigBank& bank) {
  const PopupParts popup = Popup(stage.menuRoot, "BankHelp", "How it works", {960, 1400}, kSky);
  bank._howItWork = popup.animation;
  Label(popup.sheet, "Filling",
        "Win a level for the first time and rubies drop into the bank. More stars, more rubies!",
        At(0, 460, 860, 190), kBody.Sized(46));
  RateTable(popup.sheet, 280);
  Label(popup.sheet, "Collecting",
        fmt::format("At {} rubies it is full. Collect them to make room for more.", bank.maxRubies),
        At(0, -335, 860, 140), kBody.Sized(46));
  TextButton(popup.sheet, "CloseHowItWork", "Got it", At(Anchor::Bottom, 0, 160, 420, 160))
      .onClick.Add(&bank, [&bank] { bank.HowItWork(false); });
}

}  // namespace

void BuildRubyBank(Stage& stage) {
  auto& bank = stage.Manager<PigBank>("PigBank");
  // The record's limit is taken from the bank so that the two agree. GameMaster is looked up at
  // once, not in Wire, so it must already be in the stage.
  stage.Find<GameMaster>().recordLimits.bankRubies = bank.maxRubies;
  BuildWinPanel(stage, bank);
  BuildBankPanel(stage, bank);
  BuildExplanation(stage, bank);

  stage.Wire([&stage, &bank] {
    stage.Find<PlayUI>()._pigBank = bank;
    stage.menu.rubyBank->onClick.Add(&bank, &PigBank::OpenRubyBank);
    BadgeWhile(*stage.menu.rubyBank, "BankFull", [&bank] { return bank.IsFull(); });
  });
}

}  // namespace quindle
