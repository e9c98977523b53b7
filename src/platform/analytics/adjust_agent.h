// The attribution channel's agent. At start it reports retention milestones (days
// since the first start); each typed event it receives that the event table maps
// goes on as a named event of the Firebase channel, one-shot events ("_once") at
// most once per installation.
#pragma once

#include <optional>
#include <string>

#include "platform/analytics/statistics_types.h"

namespace Pelorin::Tools {

class AdjustAgent : public IStatisticsAgent {
 public:
  StatisticsType SType = StatisticsType::Adjust;
  /// Preference key of the first start's date, written once.
  static inline const std::string DateNowKey = "DateNow";

  StatisticsType GetSType() const override { return SType; }
  void SetSType(StatisticsType type) override { SType = type; }
  void Init() override;
  void LogEvent(StatisticsType sType, StatisticsEventType eType, StatisticsParams paramDict) override;
  void LogEvent(StatisticsEventType eType, StatisticsParams paramDict) override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, StatisticsParams paramDict) override;

  /// The Firebase name of a mapped event ("lvgame_triplecoin_click" for the double-coin
  /// events), or none for an event the table leaves out.
  static std::optional<std::string> FirebaseNameOf(StatisticsEventType eType);
  /// The attribution service's token of a mapped event: six lower-case letters and digits.
  static std::optional<std::string> TokenOf(StatisticsEventType eType);
  /// The retention event of a whole number of days since the first start, or none.
  static std::optional<StatisticsEventType> RetentionEventOf(int days);
};

}  // namespace Pelorin::Tools
