// The player's team record as the login left it (cups, coins, counters): the home
// page and its gates read single numbers from it, and an absent record or field
// reads as 0 so that a fresh or partial login never stops the page.
#pragma once

#include <cstdint>
#include <string_view>

namespace Pelorin::Match3::Utilities {

class LoginTeam {
 public:
  LoginTeam() = delete;

  /// The number `key` of the login result's "team" record; 0 when either is absent.
  static std::int64_t Number(std::string_view key);
  /// The highest cup count the player ever reached ("max_cup").
  static std::int64_t MaxCup() { return Number("max_cup"); }
  /// The player's current cups ("g_cup").
  static std::int64_t CurrentCup() { return Number("g_cup"); }
  /// The player's coins ("coin").
  static std::int64_t Coin() { return Number("coin"); }
};

}  // namespace Pelorin::Match3::Utilities
