/*
 * Builds one native ad card in the pause form of the finish panel and gives its pictures, texts
 * and button label to a NativeAdsView. PopupRate receives the same card and not a second one.
 * FinishPanel and PopupRate are looked up at once, not through Stage::Wire, so the builders that
 * make them must run earlier.
 */
#include "ads/native_ads.h"
#include "core/widgets.h"
#include "menus/popup_rate.h"
#include "play/finish_panel.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;

NativeAdsView& NativeSlot(Object& parent, const Placement& placement) {
  auto& view = parent.AddChild("NativeAdSlot", placement).Add<NativeAdsView>();
  Object& card = Card(view.object(), "NativeAd", Fill(), kPaper);
  card.Add<DebugCheckActive>();
  // The view sits on the slot around the card, so hiding the card does not switch the view off.
  card.SetActive(false);
  view.Container = card;

  view.mainAds = Picture(card, "Image", {}, At(Anchor::Left, 165, 5, 280, 206));
  view.choicesLogo = Picture(card, "Choices", {}, At(Anchor::TopRight, -48, -46, 46, 46));
  view.icon = Picture(card, "Icon", {}, At(Anchor::Left, 362, 72, 76, 76));
  const auto line = [&card](std::string name, float left, float y, float width, TextStyle style) {
    // At takes the middle of the line, while the calls below give its left end: the headline
    // starts at 415 and is 480 wide, so its middle is 655.
    const Placement place = At(Anchor::Left, left + width / 2, y, width, 64);
    return &Label(card, std::move(name), "", place, style.Aligned(Align::Left));
  };
  view.headline = line("Headline", 415, 72, 480, kHeading.Sized(52));
  view.body = line("Body", 330, 6, 650, kBody.Sized(38));
  view.advertiser = line("Advertiser", 330, -62, 380, kNote.Sized(36));
  Button& button =
      TextButton(card, "FollowAd", "", At(Anchor::BottomRight, -140, 70, 230, 88), kSky);
  // The ad is handed the label's parent as its button.
  view.callToAction = button.object().GetInChildren<Text>();
  view.callToAction->object().SetParent(&button.object());
  view.callToAction->object().Place(Fill(12, 2, 12, 12));
  return view;
}

}  // namespace

void BuildNativeAdSlot(Stage& stage) {
  // The pause header is shown exactly while the panel has its pause form.
  Object& pauseForm = *stage.Find<FinishPanel>().HeaderPause;
  const NativeAdsView& view = NativeSlot(pauseForm, At(Anchor::Bottom, 0, -250, 1060, 260));
  stage.Find<PopupRate>()._nativeAds = view.Container;
}

}  // namespace quindle
