#include "menus/ui_manager.h"

namespace quindle {

void UIManager::OnCreate() { Instance = this; }
void UIManager::OnUpdate() {}
void UIManager::PlayGame() {}
void UIManager::PlayGameGravity() {}
void UIManager::GoToMenu() {}
bool UIManager::IsPlayScene() const { return !_mainScene->ActiveSelf(); }
void UIManager::UpdateScene(int) {}
void UIManager::ShowShop() {}
void UIManager::OpenReward() {}

}  // namespace quindle
