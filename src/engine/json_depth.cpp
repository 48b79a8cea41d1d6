/*
 * Counts open brackets outside quoted strings in one pass without recursion, stopping as soon as
 * the depth reaches 65.
 */
#include "engine/json_depth.h"

namespace engine {

bool IsNestedTooDeep(std::string_view text) {
  constexpr int kDeepest = 64;
  int depth = 0;
  bool isQuoted = false;
  for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
    if (text[i] == '"') isQuoted = !isQuoted;
    if (isQuoted) {
      // Skips the escaped character, so that \" does not end the string.
      if (text[i] == '\\') ++i;
    } else {
      depth += (text[i] == '[' || text[i] == '{') - (text[i] == ']' || text[i] == '}');
    }
  }
  return depth > kDeepest;
}

}  // namespace engine
