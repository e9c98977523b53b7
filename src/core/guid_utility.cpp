/*
 * Wraps the engine's GUID type for callers that work with texts.
 */
#include "core/guid_utility.h"

#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace OrlamEngine::Utility {

std::string GuidUtility::CreateNew() {
  PATCHABLE_STATIC(GuidUtility, CreateNew);
  return engine::Guid::NewRandom().ToString('N');
}

engine::Guid GuidUtility::Parse(const std::string& input, const std::string& format) {
  PATCHABLE_STATIC(GuidUtility, Parse, input, format);
  // A failure is not reported apart: the result equals that of a text holding the all-zero GUID.
  if (format.size() != 1) return {};
  return engine::Guid::Parse(input, format[0]).value_or(engine::Guid{});
}

}  // namespace OrlamEngine::Utility
