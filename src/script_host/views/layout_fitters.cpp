/*
 * Reads the device insets once at start and writes them to the rectangle; a later change of insets
 * needs another SetNotch call.
 */
#include "script_host/views/layout_fitters.h"

#include "core/engine_extensions.h"
#include "core/lurvik_tools.h"
#include "engine/script/patch.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

void PLNotchRtsfm::Start() { SetNotch(); }

void PLNotchRtsfm::SetNotch() {
  PATCHABLE(SetNotch);
  auto tools = ::Pelorin::Tools::LurvikTools::Instance();
  // Both values are stored before the rectangle check, so they are updated even on an object
  // without one.
  Top = tools->Get2_3TopOffsetY();
  Bottom = tools->GetHalfBottomOffsetY();
  auto rect = engine::RefCast<engine::RectTransform>(Owner().GetTransform());
  if (!rect) return;
  ::Pelorin::Tools::RectTransformExtensions::SetTop(rect, Top);
  ::Pelorin::Tools::RectTransformExtensions::SetBottom(rect, Bottom);
}

}  // namespace Pelorin::Match3::Views
