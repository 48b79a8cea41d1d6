/*
 * Switches the scene between menu and play by turning whole objects on and off, and opens the shop
 * and the reward popup for other screens. Both play modes go through ShowPlayScreen, which picks
 * one border and launcher and turns off the other pair; GoToMenu brings the menu back with the
 * ordinary border. Other code reaches this object through Instance, set in OnCreate.
 */
#include "menus/ui_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "ads/banner_ads.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "menus/daily_reward_page.h"
#include "menus/level_map.h"
#include "menus/shop/shop_page.h"
#include "play/play_ui.h"
#include "play/rescue/rescue_map_controller.h"

namespace quindle {

void UIManager::OnCreate() {
  Instance = this;
  if (_dailyPage->CanGet()) _dailyPage->SetActive(true);
}

void UIManager::OnUpdate() {
  const float frame = Time::Delta(Clock::Real);
  if (!fps || !fps->IsShown() || frame <= 0) return;
  // Rounds to two decimals: a frame of 0.016 s gives 100 / 0.016 = 6250, then 62.5. The check
  // above keeps a zero frame out of the division.
  fps->SetText(fmt::format("FPS: {:g} - Time: {:.7g}", std::round(100 / frame) / 100,
                           Time::Now(Clock::Real)));
}

void UIManager::ShowPlayScreen(bool isGravity) {
  _playScene->SetActive(true);
  _playScene->ChangeState(StatePlayPanel::Play);
  _mainScene->SetActive(false);
  (isGravity ? _borderGravity : _border)->SetActive(true);
  (isGravity ? _fightGravityController : _fightController)->SetActive(true);
  (isGravity ? _border : _borderGravity)->SetActive(false);
  (isGravity ? _fightController : _fightGravityController)->SetActive(false);
}

void UIManager::PlayGame() { ShowPlayScreen(false); }

void UIManager::PlayGameGravity() {
  ShowPlayScreen(true);
  Camera::Main()->orthographic = true;
}

void UIManager::GoToMenu() {
  _playScene->SetActive(false);
  _border->SetActive(true);
  _borderGravity->SetActive(false);
  _mainScene->SetActive(true);
  _playScene->_btnGet10Balls->SetActive(false);
  BannerAds::DisableBanner();
  RescueMapController::Instance->CloseLevelAnim();
}

bool UIManager::IsPlayScene() const { return _playScene->ActiveSelf(); }

void UIManager::UpdateScene(int index) {
  if (index < 0) return;
  for (const int level : {index, index + 1}) {
    const int slot = SnakeSlot(level);
    // A row that the page does not return is skipped. With 5 levels per row, slot 7 would be row
    // 1, button 2.
    if (const Object* row = _levelPage->GetItem(slot / kLevelsPerRow)) {
      row->Require<RowLevel>().Levels[slot % kLevelsPerRow]->SetLevel(level, 0);
    }
  }
}

void UIManager::ShowShop() {
  Shop->SetActive(true);
  Shop->Require<ShopPage>().OpenTabRuby();
}

void UIManager::OpenReward() { _reward->SetActive(true); }

}  // namespace quindle
