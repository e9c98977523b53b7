// The battle session: against whom the battle is played and whose turn it is. Both
// clients compute the same board from the same seed, so the session answers the
// turn questions the board, the robot and the heroes ask. One per process.
#pragma once

#include <cstdint>

#include "board/board_records.h"
#include "board/unusual_data.h"
#include "core/singleton.h"
#include "engine/core/list.h"

namespace Pelorin::Match3::Types {

/// Who the opponent is.
enum class PlayType : std::int32_t { None = 0, NetPlayer = 1, LocalAI = 2, Tutorial = 3 };

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Datas {
class PlayerData;
}

namespace Pelorin::Match3::Services {

class NetService : public Pelorin::Tools::Singleton<NetService> {
 public:
  static engine::Ref<NetService> Instance();

  Types::PlayType PlayType = Types::PlayType::None;
  /// The battle-wide score multiplier (the scripts set it); 1 or less counts as none.
  std::int32_t ScoreMultiple = 0;
  /// Hero energy may be gained (hero skills switch it off).
  bool IsEnergyAvailable = true;
  /// The battle's special element; `UnusualType` `None` when it has none.
  Datas::UnusualData UnusualData;
  /// The battle's play modes; absent when the start record carried none.
  engine::List<engine::Ref<Datas::ModeData>> ModeDatas;

  /// A live opponent over the battle link.
  bool IsNetwork() const;
  bool IsLocalAI() const;
  bool IsTutorial() const;
  /// The stored tutorial level.
  std::int32_t TutorialLevel() const;
  /// Whether the own player moves first: the turn record's answer, else the start
  /// record's leader compared with the own user id, else false.
  bool IsLeader() const;
  /// Whether the own player is the side to move; false, with a warning, before the
  /// battle's records exist.
  bool IsSelfTurn() const;
  /// Announces a gained energy on the hub; the record has already been raised.
  void AddEnergy(engine::Ref<Datas::PlayerData> playerData);
};

}  // namespace Pelorin::Match3::Services
