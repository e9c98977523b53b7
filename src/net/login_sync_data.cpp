#include "net/login_sync_data.h"

#include "engine/core/json.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Services {

engine::Ref<LoginSyncData> LoginSyncData::Parse(std::string_view text) {
  auto document = engine::Json::Parse(text);
  if (!document || !document->AsObject()) return {};
  auto result = engine::MakeRef<LoginSyncData>();
  result->code = static_cast<std::int32_t>(document->IntOr("code", 0));
  if (const auto* detail = document->Find("data"); detail && detail->AsObject())
    result->data = detail->Dump();
  return result;
}

std::optional<std::string> LoginSyncData::Member(const std::string& name) const {
  PATCHABLE(Member, name);
  if (!data) return std::nullopt;
  auto detail = engine::Json::Parse(*data);
  const engine::Json* member = detail ? detail->Find(name) : nullptr;
  if (!member || member->IsNull()) return std::nullopt;
  return member->Dump();
}

}  // namespace Pelorin::Match3::Services
