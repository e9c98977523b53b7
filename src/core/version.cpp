/*
 * Reads a dotted version text into three numbers and prints them back in a labelled form.
 */
#include "core/version.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace OrlamEngine {

namespace {
int ParsePart(std::string_view part) {
  while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
  while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
  // `from_chars` accepts a leading minus but no plus, so the plus is dropped by hand.
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  int value = 0;
  const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // The whole part must be used up: "3b" is refused although its 3 was read.
  if (part.empty() || ec != std::errc() || ptr != part.data() + part.size())
    throw engine::ArgumentError(fmt::format("a version part is not a number: \"{}\"", part));
  return value;
}
}  // namespace

Version::Version(const std::string& verStr) {
  PATCHABLE_CONSTRUCTOR(verStr);
  std::vector<std::string_view> parts;
  std::string_view rest = verStr;
  // A dot at the front of the rest marks an empty part, so "1..2.3" still gives 1, 2 and 3.
  for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1))
    if (dot > 0) parts.push_back(rest.substr(0, dot));
  if (!rest.empty()) parts.push_back(rest);
  // The count is checked before any part is parsed: "1.x" leaves -1 everywhere, while "1.2.x"
  // throws.
  if (parts.size() != 3) return;
  const int major = ParsePart(parts[0]), minor = ParsePart(parts[1]), build = ParsePart(parts[2]);
  Major = major, Minor = minor, Build = build;
}

std::string Version::ToString() const {
  PATCHABLE(ToString);
  return fmt::format("<major = {0},minor = {1},build = {2}>", Major, Minor, Build);
}

}  // namespace OrlamEngine
