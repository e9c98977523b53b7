/*
 * Looks shop texts up by key; Format localises the key first and then fills the result with whole
 * numbers.
 */
#include "home/shop/shop_text.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"

namespace Pelorin::Match3::Views {

std::string ShopText::Localised(const std::string& key) {
  return ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

std::string ShopText::Format(const std::string& key, std::initializer_list<std::int64_t> values) {
  const auto format = Localised(key);
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (auto value : values) args.push_back(value);
  try {
    // The format "{0}/{1}" with 3 and 5 gives "3/5"; a place without a value, such as "{2}",
    // throws.
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& error) {
    ::Pelorin::Tools::PLDebug::LogError("ShopText: the format of " + key + " is unusable: " + error.what());
    return key;
  }
}

}  // namespace Pelorin::Match3::Views
