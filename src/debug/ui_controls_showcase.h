// The interface controls on one screen in a scene of their own: a label bent
// along its curve, a text with a wrapped link and its underline, a frame
// animation from an atlas, a sliced progress bar and a three-page pager, so a
// scenario can photograph them.
#pragma once

namespace Pelorin::Match3::Views {

class UIControlsShowcase {
 public:
  UIControlsShowcase() = delete;
  /// Opens the showcase scene (the running scene closes).
  static bool Open();
};

}  // namespace Pelorin::Match3::Views
