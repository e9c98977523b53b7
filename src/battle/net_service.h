// The battle session: against whom the battle is played and whose turn it is. Both
// clients compute the same board from the same seed, so the session answers the
// turn questions the board, the robot and the heroes ask. One per process.
#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace Pelorin::Match3::Types {

/// Who the opponent is.
enum class PlayType : std::int32_t { None = 0, NetPlayer = 1, LocalAI = 2, Tutorial = 3 };

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Services {

class NetService : public Pelorin::Tools::Singleton<NetService> {
 public:
  Types::PlayType PlayType = Types::PlayType::None;

  /// A live opponent over the battle link.
  bool IsNetwork() const;
  bool IsLocalAI() const;
  bool IsTutorial() const;
  /// The stored tutorial level.
  std::int32_t TutorialLevel() const;
  /// Whether the own player moves first: the turn record's answer, else the start
  /// record's leader compared with the own user id, else false.
  bool IsLeader() const;
};

}  // namespace Pelorin::Match3::Services
