// A frame loop with its own preference file and report folder, and readers of the
// analytics records that the services wrote there.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/frame_fixture.h"
#include "core/signal_bus.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/platform/event_tracker.h"
#include "engine/platform/preferences.h"
#include "engine/platform/record_log.h"
#include "platform/local_data_manager.h"
#include "platform/sdk/sdk_settings.h"

namespace Pelorin::Tools::testing {

class AnalyticsTest : public FrameTest {
 protected:
  static constexpr std::int64_t kStartMs = 1'760'000'000'000;  // a fixed wall clock that moves with the steps

  void SetUp() override {
    FrameTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("analytics_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Preferences::UseFile(folder / "preferences.json");
    engine::RecordLog::UseFolder(folder / "reports");
    engine::EventTracker::Reset();
    Match3::Managers::LocalDataManager::ResetSingleton();
    engine::Time::SetWallClockMs(kStartMs);
  }
  void TearDown() override {
    // The statistics manager's handlers stay in the hub after it goes.
    using Match3::Tools::SignalBus;
    SignalBus::OnLogConstant = nullptr;
    SignalBus::OnLogCustom = nullptr;
    SignalBus::OnLogEvents = nullptr;
    SignalBus::OnLogFront = nullptr;
    SignalBus::OnLogFrontDuration = nullptr;
    SignalBus::OnLogTutorial = nullptr;
    SignalBus::OnLogGameTime = nullptr;
    SignalBus::OnLogD1Player = nullptr;
    SignalBus::OnLogNewD1Player = nullptr;
    SignalBus::OnLogD2Player = nullptr;
    SignalBus::OnLogD7Player = nullptr;
    SignalBus::OnHttpFailed = nullptr;
    FrameTest::TearDown();
    engine::EventTracker::Reset();
    engine::RecordLog::UseFolder({});
    SDKSettings::Reset();
    Match3::Managers::LocalDataManager::ResetSingleton();
    std::filesystem::remove_all(folder);
  }

  /// The analytics records of `type` ("track", "channel", ...), oldest first.
  std::vector<engine::Json> Records(const std::string& type) const {
    std::vector<engine::Json> out;
    for (auto& record : engine::RecordLog::ReadAll(engine::EventTracker::kReportName))
      if (record.StringOr("type", "") == type) out.push_back(record);
    return out;
  }
  /// Names of the events of `type`, in order.
  std::vector<std::string> Names(const std::string& type) const {
    std::vector<std::string> names;
    for (const auto& record : Records(type)) names.push_back(record.StringOr("event", ""));
    return names;
  }
  /// The last record of `type` named `event`; null when there is none.
  engine::Json Last(const std::string& type, const std::string& event) const {
    engine::Json found;
    for (auto& record : Records(type))
      if (record.StringOr("event", "") == event) found = record;
    return found;
  }
  static std::string Prop(const engine::Json& record, const std::string& key) {
    const auto* props = record.Find("properties");
    const auto* value = props ? props->Find(key) : nullptr;
    return value ? value->Dump() : "<absent>";
  }

  std::filesystem::path folder;
};

}  // namespace Pelorin::Tools::testing
