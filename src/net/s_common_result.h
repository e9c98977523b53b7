// The reply envelope of every server call: a result code and the call's data.
// The data is handed on as text: an object or list as its JSON text, a string as
// its characters, another scalar as its text, and nothing as the empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class SCommonResult : public engine::Object {
 public:
  std::int32_t code = 0;            // 200 success, 499 kicked off, 0 when the key is missing
  std::optional<std::string> data;  // absent for missing or null data
  std::optional<std::string> cipher;
  bool inCd = false;
  std::int32_t cdSeconds = 0;

  /// The envelope of a reply text; none for text that is not a JSON object (or is "null").
  static engine::Ref<SCommonResult> Parse(std::string_view text);
  /// The data as handed to a success callback: the empty text when absent.
  std::string DataText() const { return data.value_or(std::string()); }
};

}  // namespace Pelorin::Match3::Datas
