// The request for one league's server-delivered configuration.
#pragma once

#include <cstdint>

#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

class SRemoteConfigParam : public SCommonParam {
 public:
  std::int32_t configType = 0;  // a configuration kind (1: the high ladder)
  std::int32_t id = 0;          // the league
};

}  // namespace Pelorin::Match3::Datas
