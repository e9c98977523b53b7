/*
 * Keeps a copy of the shared static area last applied, and sets the anchors again on enable or
 * when they differ.
 */
#include "engine/ui/safe_area.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void SafeArea::Apply() {
  auto rect = GetRectTransform();
  if (!rect) return;
  _applied = _safe;
  rect->SetAnchors(_safe.Min(), _safe.Max());
  rect->SetSizeDelta(glm::vec2(0.0f));
  rect->SetAnchoredPosition(glm::vec2(0.0f));
}

void SafeArea::Update() {
  if (_applied != _safe) Apply();
}

}  // namespace engine
