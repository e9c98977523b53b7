// The state of a perk button between presses: a press is taken only from
// `NonClicked`; `Clicked` follows 0.4 s after a press and is where a perk that its
// own button cancels takes the cancelling press.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Types {

enum class PerksBtnClickType : std::int32_t {
  /// What a script perk answers when it holds no value.
  None = -1,
  NonClicked = 0,
  Clicking = 1,
  Clicked = 2,
  /// Set only by scripts.
  Finished = 3,
};

}  // namespace Pelorin::Match3::Types
