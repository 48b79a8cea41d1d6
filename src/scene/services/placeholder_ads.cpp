/*
 * Builds the screens for placeholder ads: a banner, a full-screen ad card with a reward panel and
 * a consent form, and the loading screen as well. One PlaceholderPresenter is given the banner,
 * the card and the form, and their buttons call back into it. The banner, the loading screen and
 * the card start hidden. Links to what other builders make, such as UIManager and the native ad
 * view, wait for Stage::Wire, which BuildScene runs at the end.
 */
#include "ads/native_ads.h"
#include "core/messages.h"
#include "engine/animator.h"
#include "menus/ui_manager.h"
#include "scene/screens.h"
#include "scene/services/placeholder_presenter.h"
#include "scene/stage.h"
#include "scene/theme/theme.h"

namespace quindle {
namespace {

using namespace theme;

void AdTag(Object& parent, const Placement& placement, std::string text) {
  Object& tag = Pill(parent, "AdTag", placement, kGold);
  // The text follows the tag's height: 62 gives a size of about 35, and 84 gives about 47.
  Label(tag, "Text", std::move(text), Fill(16, 0, 16, 0), kHeading.Sized(tag.Size().y * 0.56f));
}

Object& BuildBanner(Stage& stage) {
  // Above the play screen, and under whatever opens over it.
  Object& banner = stage.popups.AddChild("BannerAd", TopBand(130));
  banner.SetAsFirstSibling();
  Object& strip = Card(banner, "Strip", At(0, 0, 1180, 114), kDeep);
  Picture(strip, "Icon", Sprite("ads/megaphone"), At(Anchor::Left, 90, 4, 92, 92));
  Label(strip, "Text", "Placeholder banner", At(0, 4, 700, 90), kLight.Colored(kLilac));
  AdTag(strip, At(Anchor::Right, -100, 4, 120, 62), "AD");
  banner.SetActive(false);
  return banner;
}

Object& BuildLoadingScreen(Stage& stage) {
  Object& screen = stage.overlay.AddChild("LoadingScreen", Fill());
  Backdrop(screen);
  Icon(screen, "app", 0, 220, 300);
  screen.Add<DotLoadingEffOnly>().dots = Dots(screen, At(0, -60, 360, 70));
  screen.SetActive(false);
  return screen;
}

void BuildPoster(Object& card) {
  Object& sheet = FramedSheet(card, "Poster", At(0, 90, 1000, 1100));
  Picture(sheet, "Picture", Sprite("ads/poster"), At(Anchor::Top, 0, -380, 900, 660));
  Object& horn =
      Picture(sheet, "Megaphone", Sprite("ads/megaphone"), At(0, 170, 380, 380)).object();
  auto& rocking = horn.Add<Animator>();
  rocking.clock = Clock::Real;
  // 6.2832 is about 2 pi, so one loop of 1.2 seconds swings 9 one way, then 9 the other, and ends
  // where it began.
  rocking.AddState(
      "Rock", 1.2f, [&horn](float t) { horn.SetLocalRotation(9 * std::sin(t * 6.2832f)); }, true);
  rocking.Play("Rock");
  Label(sheet, "Headline", "Placeholder ad", At(0, -255, 880, 110), kHeading.Sized(88));
  Label(sheet, "Note", "A sponsor's video would play here.\nThere is nothing to buy.",
        At(0, -410, 880, 150), kBody.Colored(kFadedInk));
}

void BuildCard(Stage& stage, PlaceholderPresenter& presenter) {
  Object& card = stage.overlay.AddChild("AdCard", Fill());
  Backdrop(card);
  AdTag(card, At(Anchor::TopLeft, 290, -130, 460, 84), "Advertisement");
  RoundButton(card, "CloseAd", "close", At(Anchor::TopRight, -130, -130, 140, 140), kCoral)
      .onClick.Add(&presenter, &PlaceholderPresenter::CloseAd);
  BuildPoster(card);

  // The note, bar and tick are children of this panel, so switching off rewardPanel hides all
  // three. Its top is at -620 and the poster ends at -460, which keeps the two apart.
  Object& reward = Panel(card, "Reward", At(0, -750, 1000, 260), kDeep);
  presenter.rewardNote = Label(reward, "RewardNote", "", At(0, 48, 620, 100), kStrong.Sized(68));
  presenter.progress = ProgressBar(reward, "Progress", At(0, -60, 880, 56));
  presenter.earnedMark = Icon(reward, "check", 370, 48, 96).object();
  presenter.rewardPanel = reward;
  presenter.card = card;
  card.SetActive(false);
}

void BuildConsentForm(Stage& stage, PlaceholderPresenter& presenter) {
  const PopupParts popup = Popup(stage.overlay, "ConsentForm", "Your privacy", {980, 1120}, kSky);
  Picture(popup.sheet, "Shield", Sprite("menu/privacy"), At(Anchor::Top, 0, -270, 280, 280));
  Label(popup.sheet, "Question", "May ads be personalised?", At(0, 70, 860, 90), kHeading);
  Label(popup.sheet, "Note",
        "This form is a placeholder, like the ads. Your answer stays on this device, and you can "
        "change it in the settings.",
        At(0, -120, 820, 250), kBody.Sized(46));
  TextButton(popup.sheet, "DeclineConsent", "Decline", At(Anchor::Bottom, -218, 140, 412, 160),
             kSky)
      .onClick.Add(&presenter, [&presenter] { presenter.AnswerConsent(false); });
  TextButton(popup.sheet, "AcceptConsent", "Allow", At(Anchor::Bottom, 218, 140, 412, 160))
      .onClick.Add(&presenter, [&presenter] { presenter.AnswerConsent(true); });
  popup.animation.action.Add(&presenter, &PlaceholderPresenter::OnConsentFormClosed);
  presenter.consentForm = popup.animation;
}

}  // namespace

void BuildPlaceholderAds(Stage& stage) {
  auto& presenter = stage.Manager<PlaceholderPresenter>("PlaceholderPresenter");
  // Updates run in load order, and this one must see the back key first.
  presenter.object().SetLoadOrder(LoadOrder::kHub - 1);
  presenter.banner = BuildBanner(stage);
  // The form, the loading screen and the card go on the overlay in this order, so each lies in
  // front of the one before.
  BuildConsentForm(stage, presenter);
  Object& loadingScreen = BuildLoadingScreen(stage);
  BuildCard(stage, presenter);

  stage.Wire([&stage, &presenter, &loadingScreen] {
    stage.Find<UIManager>().loadingScreen = loadingScreen;
    loadingScreen.Add<CheckNativeAds>()._nativeAds = stage.Find<NativeAdsView>().Container;
    // Two separate loading covers count here: the screen built above and the one that
    // DotLoadingEffect has.
    presenter.covers = {loadingScreen, stage.Find<DotLoadingEffect>().loading};
    // Builders that run later, such as BuildMessages, may add to the overlay too, so the card is
    // brought to the front only now, after they are done.
    presenter.card->SetAsLastSibling();
  });
}

}  // namespace quindle
