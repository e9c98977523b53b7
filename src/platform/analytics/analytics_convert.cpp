/*
 * Builds the property map for one start-up step and passes it to EventAnalyticsManager, which
 * converts it to JSON and tracks it.
 */
#include "platform/analytics/analytics_convert.h"

#include "core/defines.h"
#include "engine/platform/device_info.h"
#include "engine/platform/locale_info.h"
#include "platform/analytics/event_analytics_manager.h"

namespace Pelorin::Tools {

void SendConvertEventRecord(const std::optional<std::string>& eventId,
                            const std::optional<std::string>& network, bool withDevice) {
  using engine::ScriptValue;
  auto props = AnalyticsProps::New();
  // An absent optional leaves its key out of the record altogether; an empty string that was given
  // is still sent.
  if (eventId) props.Set("event_id", ScriptValue(*eventId));
  if (network) props.Set("network", ScriptValue(*network));
  props.Set("country_code", ScriptValue(std::string(Match3::Datas::Defines::HttpVal::CountryCode)));
  if (withDevice) {
    props.Set("system_code", ScriptValue(engine::LocaleInfo::RegionCode()));
    // The braces make any narrowing to 32 bits a compile error.
    props.Set("ram", ScriptValue(std::int32_t{engine::DeviceInfo::SystemMemoryMB()}));
  }
  EventAnalyticsManager::Instance()->LogEvent("convert_event", props);
}

}  // namespace Pelorin::Tools
