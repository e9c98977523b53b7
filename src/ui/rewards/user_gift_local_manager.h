// The state of the gift offers that run on the device without a server record, kept in
// the preference store: so far the day's count of battles whose result was shown,
// which the gift triggers read. Every getter reads its key anew, every setter writes it.
#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace Pelorin::Match3::Managers {

class UserGiftLocalManager : public Pelorin::Tools::Singleton<UserGiftLocalManager> {
 public:
  static engine::Ref<UserGiftLocalManager> Instance() { return Singleton::Instance(); }

  /// Battles whose result screen was shown today (friend battles excluded).
  ZIN_HIDDEN static constexpr const char* kGamePlayedKey = "gift_game_played";

  /// One more battle with its result shown.
  void SetUserGamePlayed();
  std::int32_t GetUserGamePlayed();
};

}  // namespace Pelorin::Match3::Managers
