// The first run's settlement with the server, shared by its two ends: the last training
// battle played through, and the battle's skip button. The server grants the first
// run's cups once; the answer's cups and coins go into the login record, so the home
// page shows them.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "records/battle_request_records.h"

namespace Pelorin::Match3::Utilities {

class TutorialSettle {
 public:
  TutorialSettle() = delete;

  /// The settle record now: three stars, the stored tutorial level, the player's score,
  /// this moment as both begin and end time, the app version.
  static engine::Ref<Datas::SFinishTutorialParam> CreateParam(bool isSkipGuide);
  /// The answer's coins, cups and highest cups into the login record, its rewards kept,
  /// and the first run stored as over.
  static void Apply(const engine::Ref<Datas::SFinishTutorialResult>& result);
  /// Sends a record made now and applies the answer before `onSettled`; a failure is
  /// logged by the request and `onSettled` is not called.
  static void Send(bool isSkipGuide, std::function<void()> onSettled);

  /// The stored tutorial level once the first run is over.
  static constexpr std::int32_t kDoneLevel = 3;
};

}  // namespace Pelorin::Match3::Utilities
