/*
 * Lets the player pick stars and acts on the choice when Rate is called. SetStar keeps only
 * whether five were chosen, and kRatedKey decides in OnShow whether the hint appears.
 */
#include "menus/popup_rate.h"

#include "core/game_master.h"
#include "core/popup.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "menus/setting.h"
#include "platform/store.h"

namespace quindle {

void PopupRate::OnShow() {
  _nativeAds->SetActive(false);
  SetStar(0);
  const bool isUnrated = DeviceStore().GetInt(kRatedKey) == 0;
  rubyIcon->SetActive(isUnrated);
  plus5->SetActive(isUnrated);
}

void PopupRate::SetStar(int star) {
  _RateButton->SetActive(true);
  is5Stars = star == 5;
  for (int i = 0; i < std::ssize(_ListStars); ++i) {
    _ListStars[i]->sprite = i < star ? star_full : star_empty;
  }
}

void PopupRate::Rate() {
  Store& store = DeviceStore();
  if (is5Stars) {
    // Only the first five-star rating stores its level; repeating it keeps the old value.
    if (store.GetInt(kRatedKey) == 0) store.SetInt(kRatedKey, GameMaster::Instance->LevelCanPlay());
    OpenLinkOrExplain(storeUrl);
  } else {
    // Clearing the key brings the hint back next time.
    store.SetInt(kRatedKey, 0);
  }
  ClosePopup();
}

void PopupRate::ClosePopup() { object().Require<PopupAnimation>().ClosePopup(); }

}  // namespace quindle
