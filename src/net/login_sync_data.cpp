/*
 * Splits one JSON document into separately kept texts and hands them out by key. Parse checks the
 * outer record and passes its "data" object to Read, which fills the detail; Member then looks a
 * text up. Read and Member walk the same key table, so they agree on the names.
 */
#include "net/login_sync_data.h"

#include <stdexcept>

#include "engine/core/json.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Services {

namespace {

using Slot = std::optional<std::string> LoginSyncDetail::*;
struct DetailKey {
  const char* key;
  Slot slot;
};
// A new answer needs a row here as well as its field, or Read leaves it absent and Member cannot
// find it.
constexpr DetailKey kDetailKeys[] = {
    {"initInfo", &LoginSyncDetail::initInfo},         {"shop", &LoginSyncDetail::shop},
    {"loginGift", &LoginSyncDetail::loginGift},       {"season", &LoginSyncDetail::season},
    {"stageReward", &LoginSyncDetail::stageReward},   {"invite", &LoginSyncDetail::invite},
    {"activityList", &LoginSyncDetail::activityList}, {"activityInfo", &LoginSyncDetail::activityInfo},
    {"seasonPass", &LoginSyncDetail::seasonPass},     {"matchConfig", &LoginSyncDetail::matchConfig},
    {"ClimbLadder", &LoginSyncDetail::ClimbLadder},
};

}  // namespace

engine::Ref<LoginSyncDetail> LoginSyncDetail::Read(const engine::Json& detail) {
  auto result = engine::MakeRef<LoginSyncDetail>();
  for (const auto& [key, slot] : kDetailKeys)
    if (const engine::Json* member = detail.Find(key); member && !member->IsNull())
      (*result).*slot = member->Dump();
  return result;
}

// The match is exact, capitals included: "ClimbLadder" is found, "climbLadder" is not.
std::optional<std::string> LoginSyncDetail::Member(const std::string& name) const {
  PATCHABLE(Member, name);
  for (const auto& [key, slot] : kDetailKeys)
    if (name == key) return this->*slot;
  return std::nullopt;
}

engine::Ref<LoginSyncData> LoginSyncData::Parse(std::string_view text) {
  std::string error;
  auto document = engine::Json::Parse(text, &error);
  // Text that is no JSON is the sender's fault: it is told, and nothing is replaced.
  if (!document) throw std::invalid_argument("login-sync document: " + error);
  // Valid JSON that is no object, such as [1], gives an empty reference and no exception.
  if (!document->AsObject()) return {};
  auto result = engine::MakeRef<LoginSyncData>();
  result->code = static_cast<std::int32_t>(document->IntOr("code", 0));
  // Without a "data" object the record is still returned, with its code but no detail.
  if (const auto* detail = document->Find("data"); detail && detail->AsObject())
    result->data = LoginSyncDetail::Read(*detail);
  return result;
}

std::optional<std::string> LoginSyncData::Member(const std::string& name) const {
  PATCHABLE(Member, name);
  return data ? data->Member(name) : std::nullopt;
}

}  // namespace Pelorin::Match3::Services
