/*
 * Turns an event's name and text properties into one line, writes it to the debug log and keeps it
 * in a bounded list in memory.
 */
#include "platform/event_tracking_manager.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

namespace {

// Needs at least one digit after an optional minus, so "-", "+5" and "1.5" fail and are written as
// quoted text.
bool IsWholeNumber(const std::string& text) {
  const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > digits && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                                             [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\u{:04x}", c);
      continue;
    }
    out += c;
  }
  return out + '"';
}

// A null map gives "{}", the same as an empty one.
std::string ToJson(const engine::Map<std::string, std::string>& properties) {
  std::string json = "{";
  if (properties) {
    for (const auto& [key, value] : properties) {
      if (json.size() > 1) json += ',';
      json += Quoted(key) + ':' + (IsWholeNumber(value) ? value : Quoted(value));
    }
  }
  return json + '}';
}

}  // namespace

void EventTrackingManager::LogEvent(const std::string& name,
                                    engine::Map<std::string, std::string> properties) {
  PATCHABLE(LogEvent, name, properties);
  std::string line = name + ' ' + ToJson(properties);
  ::Pelorin::Tools::PLDebug::Log("TrackEvent:" + line);
  // Drops the oldest before adding, so the list never grows past kKeptEvents.
  if (_tracked.size() == kKeptEvents) _tracked.erase(_tracked.begin());
  _tracked.push_back(std::move(line));
}

}  // namespace Pelorin::Match3::Managers
