/*
 * Looks a number up afresh in the current login's team table on each call; a login that fails
 * IsValid gives 0 too.
 */
#include "home/login_team.h"

#include <optional>

#include "engine/script/lua_ref.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Utilities {

std::int64_t LoginTeam::Number(std::string_view key) {
  auto login = Services::HttpService::Instance()->LoginResult;
  if (!login || !login->IsValid()) return 0;
  auto team = login->GetTable("team");
  if (!team) return 0;
  return team->Get<std::optional<std::int64_t>>(key).value_or(0);
}

}  // namespace Pelorin::Match3::Utilities
