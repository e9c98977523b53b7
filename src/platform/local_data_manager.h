// Small per-device flags and counters kept straight in the preference store, with
// no cache and no flush of its own: matchmaking's loading picture, the advert card
// tip and daily count, the red dots of timed activities, the registry of analytics
// events sent once per device, and the running total of coins spent with its
// milestone events. A stored number that does not parse reads as its default.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"

namespace Pelorin::Match3::Managers {

class LocalDataManager : public Pelorin::Tools::Singleton<LocalDataManager> {
 public:
  std::int32_t GetLoadingState();
  void SetLoadingState(std::int32_t state);
  /// 1 on the first call on a device, 0 on every later one.
  std::int32_t GetAdCardTipsState();
  std::int32_t GetAdCardTimes();
  /// One card fewer; no lower bound.
  void SetAdCardTimes();
  void ResetAdCardTimes();
  /// 1 while the activity's red dot shows: never opened, or the opened run has ended.
  std::int32_t GetActivityRedPointState(std::int32_t aid);
  /// The red dot of the activity at home-page slot `profire`; 0 for a slot without one.
  std::int32_t GetActivityRedPointStateByProfire(std::int32_t profire);
  /// Marks the run ending at `endTime` (ms since 1970 UTC) as opened.
  void SetActivityRedPointState(std::int32_t aid, std::int64_t endTime);
  /// The home-page slot of an activity; one without a row sorts after every configured one.
  std::int32_t GetIconSortByAid(std::int32_t aid);
  /// 1 when `evt` was recorded before; otherwise records it and gives 0.
  std::int32_t GetAdjustEventState(const std::string& evt);
  std::int64_t GetCoinsOverlay();
  /// Adds a spend to the total and reports the milestone band it reaches, once each.
  void SetCoinsOverlay(std::int64_t coins);

  const std::string key_loading_show = "key_loading_show";
  const std::string key_ad_card_tip = "key_ad_card_tip";
  const std::string key_ad_card_times = "key_ad_card_times";
  const std::int32_t GetAdCardLimitTime = 3;
  const std::string key_activity_endTime = "key_activity_endTime_";
  const std::string key_activity_isOpen = "key_activity_isOpen_";
  const std::string key_adjust_once_event = "key_adjust_once_event";
  const std::string key_adjust_coin_overlay = "key_adjust_coin_overlay";

 private:
  /// A stored decimal 64-bit number; 0 when absent or damaged.
  static std::int64_t LoadLong(const std::string& key);
};

}  // namespace Pelorin::Match3::Managers
