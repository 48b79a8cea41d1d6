/*
 * Recolours the number labels on the brick templates themselves, not on bricks already in play,
 * and skips templates without a label.
 */
#include "board/editing_aids.h"

#include "board/board.h"
#include "engine/log.h"
#include "engine/render/text.h"

namespace quindle {

void ChangeColor::C() {
  const std::vector<Template>& templates = GenFollowData::Instance->GetAllBricks();
  Log::Info("{}", templates.size());
  for (const Template& kind : templates) {
    if (const Handle<Text>& label = kind.Get<BaseBrick>()->Score) label->color = Color::White();
  }
}

}  // namespace quindle
