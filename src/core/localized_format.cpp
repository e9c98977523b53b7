/*
 * Looks a text up, fills in its numbers and falls back to the built-in text when either step
 * fails.
 */
#include "core/localized_format.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/text/localization.h"

namespace Pelorin::Tools {

namespace {
constexpr std::string_view kStringTable = "googleStringTable";

std::string Fill(std::string_view format, std::initializer_list<std::int64_t> values) {
  // The number of values is known only at run time, hence the dynamic store. A placeholder without
  // a value throws: "{1}" with one number fails, while a surplus number is ignored.
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const auto value : values) args.push_back(value);
  return fmt::vformat(format, args);
}
}  // namespace

std::string LocalizedFormat(std::string_view key, std::string_view builtIn,
                            std::initializer_list<std::int64_t> values) {
  if (auto text = engine::Localization::Shared()->FindString(kStringTable, key); text && !text->empty()) {
    try {
      return Fill(*text, values);
    } catch (const fmt::format_error&) {
      PLDebug::LogWarning("the text \"" + std::string(key) + "\" does not fit its numbers");
    }
  }
  // Outside the try block, so `builtIn` must fit its values or the error reaches the caller.
  return Fill(builtIn, values);
}

}  // namespace Pelorin::Tools
