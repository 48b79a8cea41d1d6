// The pill that shows one of the player's balances.
#pragma once

#include "core/widgets.h"

namespace quindle::theme {

// Its icon overhangs the left end. About 280 x 88 suits it. It takes no pointer.
CoinText& BalancePill(Object& parent, std::string name, TypeReward type,
                      const Placement& placement);
// The same look without a counter; answers the label.
Text& AmountPill(Object& parent, std::string name, TypeReward type, const Placement& placement);

}  // namespace quindle::theme
