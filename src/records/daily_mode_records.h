// The daily mode's state as the server's special-unlock answer gives it; the same
// five fields, in the same order, as the init info keeps.
#pragma once

#include <cstdint>
#include <vector>

#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

class RSpecialUnlock : public SBaseResult {
 public:
  bool modeUserStatus = false;         ///< unlocked for this player
  bool modeStatus = false;             ///< running at all
  std::int32_t modeLimit = 0;          ///< best cups needed to unlock it
  std::int64_t modeUpdateTime = 0;     ///< when the current mode ends, ms since 1970 UTC; 0 unset
  std::vector<std::int32_t> modeList;  ///< the modes on offer
};

}  // namespace Pelorin::Match3::Datas
