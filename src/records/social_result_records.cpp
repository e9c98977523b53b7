/*
 * Formats a bind result as six lines of text, with no trailing newline.
 */
#include "records/social_result_records.h"

#include <fmt/format.h>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

std::string SFacebookBindResult::ToString() {
  PATCHABLE(ToString);
  // Passed to fmt directly, a bool would come out in lowercase.
  return fmt::format("{0}\n{1}\n{2}\n{3}\n{4}\n{5}", isNew ? "True" : "False", uid, gid, nickName, coin,
                     crown);
}

}  // namespace Pelorin::Match3::Datas
