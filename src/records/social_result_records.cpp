#include "records/social_result_records.h"

#include <fmt/format.h>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

std::string SFacebookBindResult::ToString() {
  PATCHABLE(ToString);
  return fmt::format("{}\n{}\n{}\n{}\n{}\n{}", isNew ? "True" : "False", uid, gid, nickName, coin, crown);
}

}  // namespace Pelorin::Match3::Datas
