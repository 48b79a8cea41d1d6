#pragma once

#include <string_view>

namespace engine {

// Whether a JSON text is nested far deeper than any of ours. An ordered document is copied as it
// grows, one call for each level, so such a text could overflow the stack.
bool IsNestedTooDeep(std::string_view text);

}  // namespace engine
