// The analytics service's channel: tracks named events with their properties. This
// build has no analytics service behind it, so each event goes to the log as one
// JSON line and the last few are kept for whoever wants to look at them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Managers {

class EventTrackingManager : public ::Pelorin::Tools::Singleton<EventTrackingManager> {
 public:
  static engine::Ref<EventTrackingManager> Instance() { return Singleton::Instance(); }

  /// Tracks `name` with its properties, in their order; a value that is a whole number
  /// is written as a number.
  void LogEvent(const std::string& name, engine::Map<std::string, std::string> properties);

  /// The last tracked events as "name {json}", oldest first.
  ZIN_HIDDEN const std::vector<std::string>& Tracked() const { return _tracked; }

  /// Events kept in `Tracked`.
  ZIN_HIDDEN static constexpr std::size_t kKeptEvents = 64;

 private:
  std::vector<std::string> _tracked;
};

}  // namespace Pelorin::Match3::Managers
