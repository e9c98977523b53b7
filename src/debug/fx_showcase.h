// The effects showcase: a board of plain tiles in its own scene with the battle's
// effects presenter over it, so a scenario can set off explosions, bolts and score
// flights one by one and photograph them. The effects come from the shipped pack.
#pragma once

#include <string>

namespace Pelorin::Match3::Views {

class FXShowcase {
 public:
  FXShowcase() = delete;

  /// Opens the showcase scene (the running scene closes). False, logged, when the
  /// effects cannot be loaded.
  static bool Open();
  /// Sets off one effect group: "explode" (a bomb among plain pieces), "rockets",
  /// "lightning", "score" (flights to both panels) or "timeup".
  static bool Play(std::string what);
};

}  // namespace Pelorin::Match3::Views
