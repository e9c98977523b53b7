// One row of the popup configuration table ("popup_config"): the admission rule of an
// automatic popup, found by the popup's order number. `id`, `name`, `login_popup` and
// `back_popup` are for the scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class PopWindowConfig : public engine::Object {
 public:
  std::int32_t id = 0;
  std::optional<std::string> name;
  std::int32_t login_popup = 0;
  std::int32_t back_popup = 0;
  /// The order number of the popup that the rule governs.
  std::int32_t serial = 0;
  /// Most admissions a day; 0 = no limit.
  std::int32_t daily_limit = 0;
  /// Fewest games played between two admissions; 0 = no limit.
  std::int32_t games_interval = 0;
  /// Shortest time between two admissions, in milliseconds; 0 = no limit.
  std::int64_t time_interval = 0;
  /// Greater than 0: the popup counts against the global daily cap.
  std::int32_t global_limit = 0;
};

}  // namespace Pelorin::Match3::Datas
