/*
 * Gives scripts static helpers for text, paths, numbers, colours and timers. The checked integer
 * conversions share two templates: ConvertValue sorts a script value by kind and hands text to
 * ParseInteger, which trims it before reading. Two things last between calls: the colour cache of
 * HexToColor and the sequence number behind CreateTimer's handles, whose timers report back
 * through the signal hub. Several functions refuse input that does not fit by throwing, which
 * callers must expect.
 */
#include "script_host/lua_utility.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/script/patch.h"

namespace OrlamEngine::Lua {

namespace {

constexpr std::string_view kScriptRoot = "Assets/_Project/LuaScripts/";

// Replaces from left to right without reading its own insertions: the search resumes after the
// inserted text, so "aa" with "a" turned into "aa" gives "aaaa" and ends.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  // An empty `from` matches at every position, and the loop below would never end.
  if (from.empty()) return s;
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Reads the whole trimmed text as decimal: " +42 " gives 42 (from_chars takes no plus, so it is
// stepped over), and "12a" throws because a character is left over. Only a truly empty text gives
// 0; blanks alone pass the first test, trim to nothing and throw.
template <class T>
T ParseInteger(const std::string& value) {
  if (value.empty()) return 0;
  const std::string text = LuaUtility::StringTrim(value);
  const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
  T out{};
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), out);
  // Tested first, so that a number too large for T, such as 3000000000 for 32 bits, is told apart
  // from text that is no number.
  if (error == std::errc::result_out_of_range) throw std::out_of_range("out of range: " + value);
  if (error != std::errc() || end != text.data() + text.size() || begin == text.data() + text.size())
    throw std::invalid_argument("not an integer: " + value);
  return out;
}

/// A script's value as an integer of type T (see `ObjectConvertToIn32`).
template <class T>
T ConvertValue(const engine::ScriptValue& value) {
  if (value.IsNil()) return 0;
  if (value.IsBool()) return value.AsBool() ? 1 : 0;
  if (value.IsString()) return ParseInteger<T>(value.AsString());
  // Integers are handled before the general number case, as a double cannot hold every 64-bit
  // value: 2^53 + 1 would come out as 2^53.
  if (value.IsInteger()) {
    const std::int64_t n = value.AsInteger();
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
      throw std::out_of_range(fmt::format("out of range: {0}", n));
    return static_cast<T>(n);
  }
  if (value.IsNumber()) {
    // 2.5 becomes 2 and 3.5 becomes 4. Rounding comes before the range test, so for 32 bits
    // 2147483647.4 is accepted and 2147483647.5 throws.
    const double rounded = std::nearbyint(value.AsNumber());  // the default mode: halves to even
    // The limits as doubles: max() of 64 bits rounds up to 2^63, which no T reaches.
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
        rounded >= -static_cast<double>(std::numeric_limits<T>::min()))
      throw std::out_of_range(fmt::format("out of range: {0}", value.AsNumber()));
    return static_cast<T>(rounded);
  }
  throw std::invalid_argument("not convertible to an integer");
}

}  // namespace

std::optional<std::string> LuaUtility::GetScriptPath(const std::string& scriptAssetPath) {
  PATCHABLE_STATIC(LuaUtility, GetScriptPath, scriptAssetPath);
  if (scriptAssetPath.empty()) return std::nullopt;
  // Slashes are turned first, because kScriptRoot is written with "/" and would not be found in a
  // path with backslashes.
  return ReplaceAll(ReplaceAll(ReplaceAll(scriptAssetPath, "\\", "/"), kScriptRoot, ""), ".txt", "");
}

std::string LuaUtility::GetScriptAssetPath(const std::string& scriptPath) {
  PATCHABLE_STATIC(LuaUtility, GetScriptAssetPath, scriptPath);
  return std::string(kScriptRoot) + scriptPath + ".txt";
}

std::optional<std::string> LuaUtility::GetLuaPath(const std::string& scriptAssetPath) {
  PATCHABLE_STATIC(LuaUtility, GetLuaPath, scriptAssetPath);
  if (scriptAssetPath.empty()) return std::nullopt;
  // "Assets/UI/Shop/ShopView.txt" splits into four parts, of which "Shop" and "ShopView.txt" are
  // used; the result is "Game/UI/Shop/ShopView".
  const auto parts = StringSplit(scriptAssetPath, "/");
  if (parts.size() < 2) throw std::out_of_range("a script asset path needs a folder: " + scriptAssetPath);
  return ReplaceAll(fmt::format("{0}/{1}/{2}", "Game/UI", parts[parts.size() - 2], parts.back()), ".txt", "");
}

std::string LuaUtility::StringFormat(const std::string& format, const std::vector<std::string>& args) {
  PATCHABLE_STATIC(LuaUtility, StringFormat, format, args);
  if (format.find("{0}") == std::string::npos) {
    Pelorin::Tools::PLDebug::LogWarning("LuaStringFormatNotFindPlaceholder->" + format);
    return format;
  }
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const auto& a : args) store.push_back(a);
  // Placeholders are numbered by position in `args`; one that names a missing argument, such as
  // "{1}" with a single text, makes vformat throw.
  return fmt::vformat(format, store);
}

std::string LuaUtility::ReplaceString(const std::string& s, const std::string& o, const std::string& n) {
  PATCHABLE_STATIC(LuaUtility, ReplaceString, s, o, n);
  if (o.empty()) throw std::invalid_argument("the text to replace is empty");
  return ReplaceAll(s, o, n);
}

bool LuaUtility::StringContains(const std::string& s, const std::string& str) {
  PATCHABLE_STATIC(LuaUtility, StringContains, s, str);
  return s.find(str) != std::string::npos;
}

bool LuaUtility::StringStartsWith(const std::string& s, const std::string& str) {
  PATCHABLE_STATIC(LuaUtility, StringStartsWith, s, str);
  return s.starts_with(str);
}

bool LuaUtility::StringEndsWith(const std::string& s, const std::string& str) {
  PATCHABLE_STATIC(LuaUtility, StringEndsWith, s, str);
  return s.ends_with(str);
}

std::string LuaUtility::StringTrim(const std::string& s) {
  PATCHABLE_STATIC(LuaUtility, StringTrim, s);
  // isspace is defined only for unsigned char values and EOF, so bytes above 127 must not arrive
  // as negative numbers.
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(s.begin(), s.end(), space);
  const auto last = std::find_if_not(s.rbegin(), s.rend(), space).base();
  // In a text of blanks only, `first` reaches the end and `last` the beginning; the comparison
  // turns that into an empty result.
  return first < last ? std::string(first, last) : std::string();
}

// "a,b;;c" split at ",;" gives "a", "b", "" and "c". An empty text gives one empty piece, and an
// empty separator gives the whole text as one piece.
std::vector<std::string> LuaUtility::StringSplit(const std::string& str, const std::string& separator_str) {
  PATCHABLE_STATIC(LuaUtility, StringSplit, str, separator_str);
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at = str.find_first_of(separator_str); !separator_str.empty() && at != std::string::npos;
       at = str.find_first_of(separator_str, start)) {
    out.push_back(str.substr(start, at - start));
    start = at + 1;
  }
  out.push_back(str.substr(start));
  return out;
}

void LuaUtility::QuitGame() {
  PATCHABLE_STATIC(LuaUtility, QuitGame);
  engine::Application::Quit();
}

bool LuaUtility::Approximately(float a, float b) {
  PATCHABLE_STATIC(LuaUtility, Approximately, a, b);
  // The tolerance grows with the larger magnitude: at 1000 it is about 0.001. The tiny floor keeps
  // it above zero, so that 0 and 0 compare equal under the strict `<`.
  const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

std::int64_t LuaUtility::GetTimeStamp() {
  PATCHABLE_STATIC(LuaUtility, GetTimeStamp);
  return engine::Time::NowMs();
}

std::string LuaUtility::CreateTimer(float time, bool loop) {
  PATCHABLE_STATIC(LuaUtility, CreateTimer, time, loop);
  std::string handle = "t_" + std::to_string(_timerSeq);
  if (auto timers = Pelorin::Tools::PLTimer::Instance()) {
    // The hub is read when the timer fires: a listener may come or go meanwhile.
    auto raise = [handle] {
      using Pelorin::Match3::Tools::SignalBus;
      if (SignalBus::OnTimerCallback) SignalBus::OnTimerCallback(handle);
    };
    if (loop)
      timers->StartTickTimer(handle, time, raise, false, -1, -1);
    else
      timers->StartEndTimer(handle, time, raise, false);
  }
  // Counted up even without the timer service, so no handle is given out twice in a run.
  ++_timerSeq;
  return handle;
}

void LuaUtility::DestroyTimer(const engine::ScriptValue& handle) {
  PATCHABLE_STATIC(LuaUtility, DestroyTimer, handle);
  if (!handle.IsString() || handle.AsString().empty()) return;
  if (auto timers = Pelorin::Tools::PLTimer::Instance()) timers->CancelTimer(handle.AsString());
}

glm::vec4 LuaUtility::HexToColor(const std::string& hex) {
  PATCHABLE_STATIC(LuaUtility, HexToColor, hex);
  std::string key = hex.find('#') != std::string::npos ? hex.substr(1) : hex;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
  // Upper case makes "ff8000" and "#FF8000" share one entry. Only texts that passed the checks
  // below are stored, so a hit needs no checks.
  if (auto it = hexColorCache.find(key); it != hexColorCache.end()) return it->second;
  if (key.size() != 6) throw std::invalid_argument("Invalid length for hex color provided");
  float channel[3];
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    const char* begin = key.data() + 2 * i;
    // Hex digits only: the parser alone would also take a sign ("-F").
    if (!std::isxdigit(static_cast<unsigned char>(begin[0])) ||
        !std::isxdigit(static_cast<unsigned char>(begin[1])))
      throw std::invalid_argument("not a hex colour: " + hex);
    std::from_chars(begin, begin + 2, value, 16);
    channel[i] = static_cast<float>(value) / 255.0f;
  }
  return hexColorCache[key] = glm::vec4(channel[0], channel[1], channel[2], 1.0f);
}

std::int32_t LuaUtility::StringConvertToInt32(const std::string& value) {
  PATCHABLE_STATIC(LuaUtility, StringConvertToInt32, value);
  return ParseInteger<std::int32_t>(value);
}

std::int64_t LuaUtility::StringConvertToInt64(const std::string& value) {
  PATCHABLE_STATIC(LuaUtility, StringConvertToInt64, value);
  return ParseInteger<std::int64_t>(value);
}

std::int32_t LuaUtility::ObjectConvertToIn32(const engine::ScriptValue& value) {
  PATCHABLE_STATIC(LuaUtility, ObjectConvertToIn32, value);
  return ConvertValue<std::int32_t>(value);
}

std::int64_t LuaUtility::ObjectConvertToIn64(const engine::ScriptValue& value) {
  PATCHABLE_STATIC(LuaUtility, ObjectConvertToIn64, value);
  return ConvertValue<std::int64_t>(value);
}

}  // namespace OrlamEngine::Lua
