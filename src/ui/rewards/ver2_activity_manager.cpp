/*
 * Each query fetches the service's list anew through Items and scans it with IndexOf, then
 * compares the entry's times with the current clock. Updates and removals write into that same
 * list, so there is no second copy to keep in step. The list may be absent, and the methods then
 * give their no-entry result or do nothing.
 */
#include "ui/rewards/ver2_activity_manager.h"

#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Managers {

using LuaDatas::ActivityInfoListV2;
using ItemList = OrlamEngine::Lua::LuaList<ActivityInfoListV2>;

engine::Ref<ItemList> Ver2ActivityManager::Items() {
  auto infos = Services::HttpService::Instance()->Ver2ActivityInfos;
  return infos ? infos->items() : nullptr;
}

int Ver2ActivityManager::IndexOf(ItemList& items, std::int32_t type) {
  for (int i = 0; i < items.Count(); ++i)
    if (auto entry = items.Item(i); entry && static_cast<std::int32_t>(entry->aid()) == type) return i;
  return -1;
}

engine::Ref<ActivityInfoListV2> Ver2ActivityManager::GetActivityInfoList(std::int32_t type) {
  PATCHABLE(GetActivityInfoList, type);
  auto items = Items();
  if (!items) return nullptr;
  const int at = IndexOf(*items, type);
  return at < 0 ? nullptr : items->Item(at);
}

void Ver2ActivityManager::UpdateActivityInfo(std::int32_t type, engine::Ref<ActivityInfoListV2> info) {
  PATCHABLE(UpdateActivityInfo, type, info);
  auto items = Items();
  if (!items || !info) return;
  const int at = IndexOf(*items, type);
  // Without a match the write goes one past the last entry: in a list of three that is position 3,
  // which appends.
  items->SetItem(at < 0 ? items->Count() : at, info);
}

void Ver2ActivityManager::RemoveActivityInfo(std::int32_t type) {
  PATCHABLE(RemoveActivityInfo, type);
  auto items = Items();
  if (!items) return;
  const int at = IndexOf(*items, type);
  if (at < 0) return;
  // The scripts read the list as a sequence: the later entries move down one place.
  const int count = items->Count();
  // Removing position 1 of four copies 2 to 1 and 3 to 2, which leaves the last entry standing
  // twice.
  for (int i = at; i + 1 < count; ++i) items->SetItem(i, items->Item(i + 1));
  // The key here counts from 1, as scripts do, so `count` names the last slot, which Item reaches
  // as `count - 1`. The empty value clears the duplicate left by the shift.
  items->SetAt(std::int64_t{count}, std::optional<std::string>{});
}

bool Ver2ActivityManager::IsActivityClosed(std::int32_t type) {
  PATCHABLE(IsActivityClosed, type);
  auto entry = GetActivityInfoList(type);
  return !entry || entry->endTime() - engine::Time::NowMs() < 0;
}

bool Ver2ActivityManager::IsActivityShowTime(std::int32_t aid) {
  PATCHABLE(IsActivityShowTime, aid);
  auto entry = GetActivityInfoList(aid);
  // With an end at 1000 and a show time of 500, an activity at 1200 is closed yet on show; at 1500
  // the sum is 0 and it is no longer shown.
  return entry && entry->endTime() + entry->showTime() - engine::Time::NowMs() > 0;
}

std::int64_t Ver2ActivityManager::GetActEntTime(std::int32_t aid) {
  PATCHABLE(GetActEntTime, aid);
  auto entry = GetActivityInfoList(aid);
  return entry ? entry->endTime() : 0;
}

std::int32_t Ver2ActivityManager::PrizeCount(std::int32_t count) {
  PATCHABLE(PrizeCount, count);
  return count <= 100 ? 10 : 20;
}

}  // namespace Pelorin::Match3::Managers
