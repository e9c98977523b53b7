// Orders match-check entries by their cells: X ascending, then Y ascending. It never
// answers "equal" (equal keys give -1), so it goes only through the engine's sort.
#pragma once

#include <cstdint>

#include "board/match_records.h"

namespace Pelorin::Match3::Tools {

class CellColorComparer : public engine::Object {
 public:
  std::int32_t Compare(const engine::Ref<Datas::CellColor>& left,
                       const engine::Ref<Datas::CellColor>& right) const;
};

}  // namespace Pelorin::Match3::Tools
