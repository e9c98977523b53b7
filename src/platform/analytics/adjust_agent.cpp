#include "platform/analytics/adjust_agent.h"

#include "core/date_time.h"
#include "core/signal_bus.h"
#include "engine/assets/sha256.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "platform/local_data_manager.h"

namespace Pelorin::Tools {

namespace {

using E = StatisticsEventType;

/// The text form of "DateNow": the device's default date and time.
constexpr std::string_view kDateForm = "yyyy-MM-dd HH:mm:ss";

struct Rename {
  E event;
  std::string_view name;
};
// The double-coin advert became a triple-coin one; the Firebase names say so.
constexpr Rename kRenames[] = {{E::lvgame_doublecoin_showup, "lvgame_triplecoin_showup"},
                               {E::lvgame_doublecoin_click, "lvgame_triplecoin_click"},
                               {E::lvgame_doublecoin_finish, "lvgame_triplecoin_finish"}};

struct Retention {
  int days;
  E event;
};
// Day 6 counts as the seventh day of play, as the attribution dashboards expect.
constexpr Retention kRetentions[] = {
    {1, E::retention_1}, {6, E::retention_7}, {13, E::retention_14}, {29, E::retention_30}};

/// The table maps the videos, retention, purchase and play-time events (0-21), one cup
/// milestone (44) and everything from the shop's placements on (88-224).
bool IsMapped(E eType) {
  const int value = static_cast<int>(eType);
  return (value >= 0 && value <= 21) || value == 44 ||
         (value >= 88 && value < Match3::Types::kStatisticsEventTypeCount);
}

DateTime TodayAtMidnight() {
  const DateTime now = DateTime::Now();
  return DateTime{now.Ticks - now.Ticks % DateTime::kTicksPerDay, now.Kind};
}

}  // namespace

std::optional<std::string> AdjustAgent::FirebaseNameOf(StatisticsEventType eType) {
  PATCHABLE_STATIC(AdjustAgent, FirebaseNameOf, eType);
  if (!IsMapped(eType)) return std::nullopt;
  for (const auto& rename : kRenames)
    if (rename.event == eType) return std::string(rename.name);
  return std::string(Match3::Types::StatisticsEventName(eType));
}

std::optional<std::string> AdjustAgent::TokenOf(StatisticsEventType eType) {
  PATCHABLE_STATIC(AdjustAgent, TokenOf, eType);
  if (!IsMapped(eType)) return std::nullopt;
  // The deployment's tokens follow from the event's own name, so each is stable and distinct.
  return engine::Sha256Hex("attribution:" + std::string(Match3::Types::StatisticsEventName(eType)))
      .substr(0, 6);
}

std::optional<StatisticsEventType> AdjustAgent::RetentionEventOf(int days) {
  PATCHABLE_STATIC(AdjustAgent, RetentionEventOf, days);
  for (const auto& retention : kRetentions)
    if (retention.days == days) return retention.event;
  return std::nullopt;
}

void AdjustAgent::Init() {
  PATCHABLE(Init);
  SType = StatisticsType::Adjust;
  const DateTime today = TodayAtMidnight();
  std::string stored = engine::Preferences::GetString(DateNowKey);
  if (stored.empty()) {
    stored = today.Format(kDateForm);
    engine::Preferences::SetString(DateNowKey, stored);
  }
  const auto first = DateTime::ParseExact(stored, kDateForm, DateTimeKind::Local);
  if (!first) return;  // a date that does not read gives no retention event
  const auto days = static_cast<int>((today - *first) / DateTime::kTicksPerDay);
  if (const auto event = RetentionEventOf(days)) LogEvent(*event, nullptr);
}

void AdjustAgent::LogEvent(StatisticsType sType, StatisticsEventType eType, StatisticsParams paramDict) {
  PATCHABLE(LogEvent, sType, eType, paramDict);
}

void AdjustAgent::LogEvent(StatisticsEventType eType, StatisticsParams paramDict) {
  PATCHABLE(LogEvent, eType, paramDict);
  const auto name = FirebaseNameOf(eType);
  if (!name) return;
  const bool once = name->find("_once") != std::string::npos;
  const bool sent = once && Match3::Managers::LocalDataManager::Instance()->GetAdjustEventState(*name) != 0;
  // The caller's map is never changed: the agent adds to a copy.
  auto params = StatisticsParams::New();
  if (paramDict)
    for (const auto& [key, value] : paramDict) params.Set(key, value);
  if (!params.ContainsKey("currency")) params.Set("currency", "USD");
  if (eType == StatisticsEventType::iap_success) return;
  // A "value" the caller gave is kept: adding a second one used to fail the call after
  // a one-shot name had been recorded as sent, so that event was lost for good.
  if (!params.ContainsKey("value")) params.Set("value", "1");
  engine::Log(engine::LogLevel::Debug, "firebase event name: " + *name);
  if (once && sent) return;
  if (Match3::Tools::SignalBus::OnLogCustom)
    Match3::Tools::SignalBus::OnLogCustom(StatisticsType::Firebase, *name, params);
}

void AdjustAgent::LogEvent(const std::string& eventName) { PATCHABLE(LogEvent, eventName); }

void AdjustAgent::LogEvent(const std::string& eventName, StatisticsParams paramDict) {
  PATCHABLE(LogEvent, eventName, paramDict);
}

}  // namespace Pelorin::Tools
