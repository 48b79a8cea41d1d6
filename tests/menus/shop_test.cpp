/*
 * Exercises the shop from the menu and from inside a game: buying skins, trying them for a video,
 * earning rubies, sorting, paging and the effect previews. Purchases and trials both change the
 * skin in use, but just a purchase adds to the owned list, so the cases look at the saved record
 * as well as at the cards. The shop also takes over the camera and the banner and must hand them
 * back in the state it found them. The last case reads the shop table itself and checks how bad
 * entries are reported.
 */
#include <set>

#include "board/ball.h"
#include "engine/assets.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/world_renderers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "menus/shop/shop_page.h"
#include "menus/shop/shop_table.h"
#include "menus/shop/skin_popups.h"
#include "menus/ui_manager.h"
#include "play/play_test.h"
#include "support/analytics.h"

namespace quindle {
namespace {

class ShopTest : public PlayTest {
 protected:
  static ShopPage& Page() { return Find<ShopPage>(); }
  static bool ShopIsOpen() { return Page().ActiveSelf(); }
  static BallData SavedBall() { return {Saved().BallType, Saved().SizeBall}; }
  // The filter hides cards instead of removing them, so inactive ones are dropped here. What
  // remains is in the order on screen, as sorting moves the children themselves.
  static std::vector<BallItem*> ListedBalls() {
    std::vector<BallItem*> balls = Page()._sortList->GetAllInChildren<BallItem>();
    std::erase_if(balls, [](const BallItem* ball) { return !ball->ActiveSelf(); });
    return balls;
  }

  void OpenTab(std::string_view tab) {
    Tap("OpenShop");
    Tap(tab);
    Wait(0.1);
  }
  void OpenCard(std::string_view card) {
    Tap(card);
    Wait(0.1);
  }
  // The wait lets the closing popup fade out; a press that comes earlier could still meet it.
  void Back() {
    game->Back();
    Wait(0.4);
  }
  // The options are named after the enum's numbers, so reordering BallOrder changes which one is
  // tapped.
  void Arrange(ShopPage::BallOrder order) {
    Tap("SortBalls");
    Tap("Option" + std::to_string(static_cast<int>(order)));
    Wait(0.1);
  }
  // From the play screen, and back to it.
  void TryDuckAndHearts() {
    Tap("OpenBallShop");
    Tap("Duck24/Actions/WathAdsBall");
    WatchVideo(*game);
    Tap("OpenTabEffect");
    OpenCard("HeartEffect");
    Tap("Sheet/WathAdseffect");
    WatchVideo(*game);
    ClosePopups();
  }
};

TEST_F(ShopTest, WhileItLaysItselfOutAtLoadItIsNeitherSeenNorTouched) {
  StartAtMenu();
  // A handle to the old page turns empty once the reload has destroyed it. Until then Find could
  // return that old page, which the loop has to skip.
  const Handle<ShopPage> before = Page();
  World::Current().ReloadScene();
  int framesActive = 0;
  for (int frame = 0; frame < 6; ++frame) {
    game->Frame();
    if (before || !ShopIsOpen()) continue;
    ++framesActive;
    EXPECT_EQ(Page().object().Require<Group>().alpha, 0);
    EXPECT_FALSE(Driver::ReachablePoint(Page().object()));
    // A popup tag during the layout would make the back key act on a page that nobody can see.
    EXPECT_FALSE(Page().object().HasTag(kPopupTag));
  }
  // Guards the loop against passing without having looked at an active page even once.
  EXPECT_GT(framesActive, 0);
  EXPECT_FALSE(ShopIsOpen());
}

TEST_F(ShopTest, TenVideosADayPayTwentyRubiesEach) {
  StartOnline({});
  Tap("OpenShop");
  Tap("WatchToGet");
  SkipVideo(*game);
  EXPECT_EQ(TextOf("VideosLeft"), "10");
  // A skipped video must not write the shop's daily record at all.
  EXPECT_FALSE(DeviceStore().HasKey("shop"));

  for (int video = 1; video <= 10; ++video) {
    // A new start after three videos: 7 must be left, so the count comes from the store and not
    // from memory.
    if (video == 4) {
      StartAtMenu(Saved());
      Wait(0.3);
      Tap("OpenShop");
      EXPECT_EQ(TextOf("VideosLeft"), "7");
    }
    Tap("WatchToGet");
    // A second request before the video has begun. It must not start another one, or the balance
    // would run ahead of 20 per video.
    Page().WatchToGet();
    WatchVideo(*game);
    EXPECT_EQ(Saved().Gem, video * 20);
    Tap("CloseReward");
    Wait(0.4);
  }
  // The eleventh request goes past the button, which is disabled by now, to show that the page
  // itself keeps the limit.
  Page().WatchToGet();
  Wait(0.1);
  EXPECT_FALSE(AdIsOnScreen());
  EXPECT_FALSE(IsEnabled("WatchToGet"));
  EXPECT_EQ(SentEvents(options.dataFolder, "video_ads_watch").back()["placement"], "reward_shop");

  game->MoveClock(24 * 3600);
  StartAtMenu(Saved());
  Tap("OpenShop");
  EXPECT_EQ(TextOf("VideosLeft"), "10");
}

TEST_F(ShopTest, ASkinIsPaidOnceInItsOwnCurrencyAndOnlyWhenAffordable) {
  struct Case {
    const char *tab, *card, *buy;
    TypeReward currency;
    int price;
  };
  StartOnline({});
  for (const auto& [tab, card, buy, currency, price] :
       {Case{"OpenTabBall", "Flower20", "BuyBallRubies", TypeReward::Gem, 300},
        Case{"OpenTabBall", "Star22", "BuyBallRubies", TypeReward::bCoin, 50},
        Case{"OpenTabEffect", "SantaEffect", "BuyeffectRubies", TypeReward::yCoin, 160}}) {
    SCOPED_TRACE(card);
    // One short of the price: the tap must leave the whole saved record as it was.
    Hub().ChangeDataItem(currency, price - 1);
    OpenTab(tab);
    OpenCard(card);
    const PlayerData before = Saved();
    Tap(buy);
    EXPECT_EQ(Saved(), before);

    // Together with the first part this is twice the price, for example 299 + 301 = 600 for the
    // flower. One purchase leaves 300, while a second charge would go through and leave 0.
    Hub().ChangeDataItem(currency, price + 1);
    Button& button = Driver::Find(buy)->Require<Button>();
    Tap(buy);
    // Calls the handler directly, as a tap could no longer reach the button after the purchase.
    // The reference was taken before for the same reason.
    button.onClick();
    EXPECT_EQ(Hub().Balance(currency), price);
    EXPECT_TRUE(IsShown("Sheet/InUse"));
    ClosePopups();
  }

  StartAtMenu(Saved());
  EXPECT_EQ(Saved().Balls, (std::vector<BallData>{{BallType::Flower, 20}, {BallType::Star, 22}}));
  EXPECT_EQ(Saved().EffectType, EffectType::Santa);
  OpenTab("OpenTabBall");
  EXPECT_TRUE(IsShown("Star22/Actions/InUse"));
  // Owning the star at size 22 does not include size 30, since type and size together make a skin.
  EXPECT_TRUE(IsShown("Star30/Actions/Action/Price"));
  OpenCard("Flower20");
  Tap("ButtonUseBall");
  EXPECT_EQ(SavedBall(), (BallData{BallType::Flower, 20}));
  // Putting on the flower must change the star's card from in use to usable.
  EXPECT_TRUE(IsShown("Star22/Actions/Action/Use"));
  EXPECT_EQ(Saved().Gem, 300);
}

TEST_F(ShopTest, ADoubleTapOnACardUnderTheBuyButtonBuysNothing) {
  PlayerData rich;
  rich.Gem = rich.BCoin = rich.YCoin = 9000;
  StartOnline(rich);
  OpenTab("OpenTabBall");
  OpenCard("Flower20");
  // Finds the place of the buy button while the popup is open and moves 40 to the right, still on
  // the button. After closing the popup the same spot lies on a card of the list.
  const Vec2 spot = Driver::ReachablePoint(*Driver::Find("BuyBallRubies")).value() + Vec2(40, 0);
  Back();
  const auto tapSpot = [&](double thenWait) {
    game->Press(spot);
    game->Release();
    Wait(thenWait);
  };
  tapSpot(0.1);
  ASSERT_TRUE(IsShown("BuyBallRubies"));
  // This tap comes 0.1 seconds after the popup opened and must be ignored. The same tap half a
  // second later does buy, so it is the timing that held it back and not the place.
  tapSpot(0.5);
  EXPECT_TRUE(Saved().Balls.empty());
  tapSpot(0);
  EXPECT_EQ(Saved().Balls.size(), 1u);
}

TEST_F(ShopTest, ATrialLastsForOneGameHoweverThatEnds) {
  // Answers which kinds of ball are active: {true} means ducks and nothing else, a mix would give
  // both values, and no balls an empty set.
  const auto ballsInPlay = [] {
    std::set<bool> isDuck;
    for (const Ball* ball : World::Current().Root().GetAllInChildren<Ball>()) {
      if (ball->ActiveInHierarchy())
        isDuck.insert(ball->_shape->sprite == BallSprite(BallType::Duck));
    }
    return isDuck;
  };
  // Restarting and going home leave the game by different ways, and both have to end the trial.
  for (const char* wayOut : {"Btn_one", "ButtonHome"}) {
    SCOPED_TRACE(wayOut);
    OpenLevel({});
    Begin();
    TryDuckAndHearts();
    EXPECT_EQ(ballsInPlay(), std::set{true});
    EXPECT_EQ(Saved().EffectType, EffectType::Heart);
    EXPECT_TRUE(Saved().Balls.empty());

    Tap("Pause");
    Wait(0.4);
    Tap(wayOut);
    PassInterstitial(*game);
    EXPECT_FALSE(ballsInPlay().contains(true));
    // The trial has changed the saved skin, so leaving must write the earlier one back, here the
    // default.
    EXPECT_EQ(SavedBall(), BallData{});
    EXPECT_EQ(Saved().EffectType, EffectType::Default);
    EXPECT_FALSE(BallPopup::UseWatchAdsBall() || EffectPopup::UseWatchAdseffect());
  }
}

TEST_F(ShopTest, ASkippedVideoStartsNoTrialAndASkinBoughtOnTrialStays) {
  // 300 rubies are exactly the price of Flower20, so the purchase below leaves 0.
  StartOnline(Player(0, 300));
  OpenTab("OpenTabBall");
  OpenCard("Flower20");
  Tap("Sheet/WathAdsBall");
  SkipVideo(*game);
  EXPECT_EQ(SavedBall(), BallData{});
  EXPECT_FALSE(BallPopup::UseWatchAdsBall());

  Tap("Sheet/WathAdsBall");
  WatchVideo(*game);
  EXPECT_TRUE(BallPopup::UseWatchAdsBall());
  Find<BallPopup>().BuyBallRubies();
  ClosePopups();
  // Starting and leaving a game is what ends a trial. The purchase has to cancel that first, or
  // the skin just paid for would be taken off here.
  Hub().PlayGame(0);
  Hub().EndPlay();
  EXPECT_EQ(SavedBall(), (BallData{BallType::Flower, 20}));
  EXPECT_EQ(Saved().Gem, 0);
}

TEST_F(ShopTest, TheListIsFilteredAndSortedWhilePagingKeepsTheTablesOrder) {
  using enum ShopPage::BallOrder;
  StartOnline(Player(0, 300));
  OpenTab("OpenTabBall");
  const std::vector<BallItem*> all = ListedBalls();
  Arrange(SmallestFirst);
  EXPECT_TRUE(std::ranges::is_sorted(ListedBalls(), {}, &BallItem::size));

  OpenCard("Sphere18");
  EXPECT_FALSE(IsShown("Prev"));
  // Paging follows the table's order even though the list is sorted by size. Next therefore leads
  // from all[0] to all[1], which is bought, and the loop goes on from index 2.
  Tap("Next");
  Tap("BuyBallRubies");
  for (std::size_t i = 2; i < all.size(); ++i) {
    Tap("Next");
    EXPECT_EQ(TextOf("PopupBall/Window/Ribbon"), all[i]->SkinName());
  }
  EXPECT_FALSE(IsShown("Next"));
  Back();

  Arrange(Owned);
  // The ball that a player starts with and the one just bought.
  EXPECT_EQ(ListedBalls(), (std::vector{all[0], all[1]}));
  const ScrollView& list = *Page()._sortList->GetInParent<ScrollView>();
  // Two cards fit on the page, so the scroll range must shrink to 0 and open again when the filter
  // is lifted.
  EXPECT_EQ(list.MaxOffset(), 0);
  Arrange(NotOwned);
  EXPECT_EQ(ListedBalls().size(), all.size() - 2);
  Arrange(LargestFirst);
  // Lifting the filter keeps the last order by size; it does not return to the order of the table.
  Arrange(All);
  EXPECT_EQ(ListedBalls().size(), all.size());
  EXPECT_TRUE(std::ranges::is_sorted(ListedBalls(), std::greater{}, &BallItem::size));
  EXPECT_GT(list.MaxOffset(), 0);
}

TEST_F(ShopTest, PreviewsTakeTurnsAndRestWhileThePopupIsOpen) {
  StartAtMenu();
  const auto cards = ItemsUnder<EffectItem>(*Page().dataItemList);
  // A card hides its icon while its effect is shown, which tells whose turn it is; -1 means none.
  const auto previewed = [&cards] {
    const auto found =
        std::ranges::find_if(cards, [](auto c) { return !c->iconEffect->ActiveSelf(); });
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
  };
  // The second card is hidden, so the turn has to pass from card 0 straight to card 2. After card
  // 8 it returns to card 0.
  cards[1]->SetActive(false);
  OpenTab("OpenTabEffect");
  // The steps end at 0.8, 1.3, 2.8, 4.3, 13.3, 15.3 and 15.8 s.
  for (const auto& [seconds, card] :
       {std::pair{0.7, -1}, {0.5, 0}, {1.5, -1}, {1.5, 2}, {9.0, 8}, {2.0, -1}, {0.5, 0}}) {
    // OpenTab has already waited 0.1 seconds, so the first step of 0.7 ends at 0.8.
    Wait(seconds);
    EXPECT_EQ(previewed(), card);
  }

  OpenCard("CookieEffect");
  const auto& demo = *cards[2]->effectObj->GetInChildren<ParticleSystem>();
  EXPECT_TRUE(game->WaitUntil([&] { return demo.IsPlaying(); }, 2));
  Wait(1);
  // Watches for 4 seconds, longer than the list needs to show a card when it is running.
  EXPECT_FALSE(game->WaitUntil([&] { return previewed() >= 0; }, 4));
  Back();
  EXPECT_FALSE(cards[2]->effectObj->ActiveSelf());
  Wait(1);
  // The round begins again with card 0 instead of going on where the popup broke it off.
  EXPECT_EQ(previewed(), 0);
}

TEST_F(ShopTest, TheBackKeyClosesOneThingAtATime) {
  StartOnline({});
  OpenTab("OpenTabBall");
  OpenCard("Flower20");
  Back();
  Tap("SortBalls");
  // This press closes the sort menu while the shop stays; the next one closes the shop.
  Back();
  EXPECT_FALSE(IsShown("Option0"));
  EXPECT_TRUE(ShopIsOpen());
  Back();
  EXPECT_FALSE(AnyWithTag(kPopupTag));
  EXPECT_FALSE(IsShown("BannerAd"));
}

TEST_F(ShopTest, OverAGameItGivesBackTheCameraAndTheBannerAndDoesNotPause) {
  // The 3D view uses a perspective camera. The shop needs a flat one for as long as it is open,
  // and both the camera and the banner have to come back afterwards.
  options.store["View3D"] = 1;
  OpenLevel({});
  Begin();
  Wait(1);
  Tap("OpenBallShop");
  EXPECT_TRUE(IsShown("BallTab"));
  EXPECT_TRUE(Camera::Main()->orthographic);
  EXPECT_FALSE(IsShown("BannerAd"));
  // Losing focus would pause a running game; with the shop on top the game must still be in Play
  // after closing.
  game->Blur();
  Back();
  EXPECT_FALSE(ShopIsOpen());
  EXPECT_EQ(State(), StatePlayPanel::Play);
  EXPECT_FALSE(Camera::Main()->orthographic);
  EXPECT_TRUE(IsShown("BannerAd"));
}

TEST_F(ShopTest, ItWorksOverThePreviewAPausedGameAndTheReviveOffer) {
  OpenLevel(Player(0, 0));
  const auto earnAndLeave = [this] {
    const int rubies = Hub().Gem();
    UIManager::Instance->ShowShop();
    Tap("WatchToGet");
    WatchVideo(*game);
    // The first Back closes the reward popup, the second further down closes the shop. In between,
    // the balance has time to count up to its new value.
    Back();
    Wait(0.3);
    EXPECT_EQ(TextOf("Shop/Rubies"), std::to_string(rubies + 20));
    Back();
    EXPECT_FALSE(ShopIsOpen());
  };
  earnAndLeave();
  Begin();

  Tap("Pause");
  // The time scale is 0 here, so the video, the counter and the closing must work without game
  // time. The shop must also leave that 0 in place on its way out.
  earnAndLeave();
  EXPECT_EQ(State(), StatePlayPanel::Pause);
  EXPECT_EQ(Time::Scale(), 0);
  Tap("Btn_Main");

  // A lost game with a tower of this height brings up the revive offer, which has to be there
  // again once the shop is closed.
  BuildTower(11);
  Lose();
  earnAndLeave();
  EXPECT_TRUE(IsShown("Revive"));
  EXPECT_FALSE(IsShown("BannerAd"));
}

TEST_F(ShopTest, TheTableOffersEverySkinAndABadOneIsRefusedByEntry) {
  Start();
  const ShopTable shipped = ShopTable::Read(Table::Load("tables/shop.json"));
  std::set<BallType> types;
  // Balls repeat a type in several sizes, so the types are gathered in a set before they are
  // counted.
  for (const auto& offer : shipped.balls) types.insert(offer.type);
  EXPECT_EQ(types.size(), kBallTypeNames.size());
  EXPECT_EQ(shipped.effects.size(), kEffectTypeNames.size());

  // The size goes in without quotes, so it reaches the reader as a JSON number.
  const auto ball = [](std::string type, std::string size) {
    return R"({"type": ")" + type + R"(", "size": )" + size + R"(, "currency": "Gem", "price": 1})";
  };
  // Entries are checked one by one, and the message gives the index and the field. The last case
  // holds a valid sphere, but at size 20 it is not the one a player starts with.
  for (const auto& [balls, problem] :
       {std::pair{ball("Cube", "18"), "balls[0].type: unknown name \"Cube\""},
        {ball("Star", "0"), "balls[0].size: expected a size above 0"},
        {ball("Star", "20") + "," + ball("Star", "20"), "balls[1]: this skin is listed twice"},
        {ball("Sphere", "20"), "balls: the skin that a player starts with is missing"}}) {
    try {
      ShopTable::Read(Table::Parse(R"({"balls": [)" + balls + "]}", "shop.json"));
      // Without this a table that is wrongly accepted would pass unnoticed, as no exception means
      // no comparison.
      ADD_FAILURE() << "accepted: " << balls;
    } catch (const AssetError& error) {
      EXPECT_EQ(error.what(), std::string("shop.json: ") + problem);
    }
  }
}

}  // namespace
}  // namespace quindle
