// The "convert_event" record that reports one step of an outside service's start-up
// (requested, succeeded, failed) to the event analytics manager, with the country
// the server named and the device's region and memory.
#pragma once

#include <optional>
#include <string>

namespace Pelorin::Tools {

/// Properties in order: "event_id" and "network" when given, "country_code", then
/// "system_code" and "ram" when `withDevice`.
void SendConvertEventRecord(const std::optional<std::string>& eventId,
                            const std::optional<std::string>& network, bool withDevice = true);

}  // namespace Pelorin::Tools
