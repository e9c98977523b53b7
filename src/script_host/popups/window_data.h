// A queued popup request, its ordering, and the records of the admission counters
// kept in "popwindow.json".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "script_host/popups/popup_window_type.h"

namespace Pelorin::Match3::Types {

/// The queue from which the shown popup was taken.
enum class WindowQueueType : std::int32_t { None = 0, Single = 1, Normal = 2 };

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Datas {

class WindowData : public engine::Object {
 public:
  /// Smaller opens first.
  std::int32_t Order = 0;
  Types::PopupWindowType WinType = Types::PopupWindowType::Unknown;
  /// The type's member name, or the name of a popup the scripts define.
  std::string PopName;
  /// Asked for by the player (true) or pushed automatically (false).
  bool IsPositive = false;
  /// A record handed to the popup (a gift, a reward, a team).
  engine::Ref<engine::Object> Param;
};

/// Orders requests by `Order` alone and never reports equality, so requests of
/// equal order keep no defined order (the queues sort strictly by `Order`).
class WindowDataComparer {
 public:
  int Compare(const engine::Ref<WindowData>& x, const engine::Ref<WindowData>& y) const noexcept {
    return x->Order <= y->Order ? -1 : 1;
  }
};

/// The counters of one automatic popup, in file order.
struct PopWindowData {
  std::int32_t serial = 0;
  /// Earliest time of the next admission, milliseconds since the epoch; 0 = none.
  std::int64_t time_interval = 0;
  /// The player's total game count at the last admission.
  std::int32_t games_interval = 0;
  /// Admissions today.
  std::int32_t daily_limit = 0;
  std::string pop_name;
};

struct PopWindowDataList {
  std::vector<PopWindowData> PopWindowDatas;
};

}  // namespace Pelorin::Match3::Datas
