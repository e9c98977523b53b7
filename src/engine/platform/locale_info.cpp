/*
 * Finds the locale name in the environment, cuts off its encoding and modifier, and takes the
 * language before the first separator and the region after it. The parsers return an empty string
 * for anything they do not accept, and RegionCode and LanguageCode turn that into their defaults.
 * The environment is read again on each call.
 */
#include "engine/platform/locale_info.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
// The variables the C library consults for messages, in its order of precedence.
std::string SystemLocaleName() {
  // A variable that is set but empty counts as unset, and the search moves on.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return {};
}

// "pt_BR.UTF-8@euro" -> language "pt", territory "BR".
std::string_view Strip(std::string_view name) { return name.substr(0, name.find_first_of(".@")); }

bool AllOf(std::string_view s, int (*test)(int)) {
  // The unsigned char matters: passing a negative char to the ctype functions is undefined.
  for (unsigned char c : s)
    if (!test(c)) return false;
  return !s.empty();
}
}  // namespace

std::string LocaleInfo::RegionOf(const std::string& localeName) {
  const auto base = Strip(localeName);
  const auto sep = base.find_first_of("_-");
  if (sep == std::string_view::npos) return {};
  const auto region = base.substr(sep + 1);
  // A numeric area such as the one in "es_419" is refused here, so RegionCode answers "US".
  if (region.size() != 2 || !AllOf(region, ::isalpha)) return {};
  std::string out;
  for (unsigned char c : region) out += static_cast<char>(std::toupper(c));
  return out;
}

std::string LocaleInfo::LanguageOf(const std::string& localeName) {
  const auto base = Strip(localeName);
  const auto language = base.substr(0, base.find_first_of("_-"));
  // The length check also turns away "C" (one letter) and "POSIX" (five).
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, ::isalpha)) return {};
  std::string out;
  for (unsigned char c : language) out += static_cast<char>(std::tolower(c));
  return out;
}

std::string LocaleInfo::RegionCode() {
  auto region = RegionOf(SystemLocaleName());
  return region.empty() ? "US" : region;
}

std::string LocaleInfo::LanguageCode() {
  auto language = LanguageOf(SystemLocaleName());
  return language.empty() ? "en" : language;
}

}  // namespace engine
