// Fits its rectangle to the part of the screen that no notch or rounded corner
// covers: its anchors become the safe area's fractions of the parent (a root canvas).
#pragma once

#include "engine/core/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class SafeArea : public UiBehaviour {
 public:
  /// The safe part of the screen as fractions of it (0..1, y up); the whole screen by default.
  static Rect ScreenSafeArea() noexcept { return _safe; }
  static void SetScreenSafeArea(Rect fractions) noexcept { _safe = fractions; }

  void Apply();
  void OnEnable() override { Apply(); }
  void Update() override;

 private:
  Rect _applied{-1, -1, 0, 0};
  static inline Rect _safe{0, 0, 1, 1};
};

}  // namespace engine
