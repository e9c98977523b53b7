/*
 * Adjusts rectangles and pictures to the device's insets and screen shape, and drives a progress
 * bar. The fitters read their own rectangle through RectOf and mostly take the insets from
 * LurvikTools. Several add an inset to the size or offset they find, so running them twice would
 * apply it twice.
 */
#include "script_host/ui_controls/layout_fitters.h"

#include <algorithm>

#include "core/engine_extensions.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/platform/device_info.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "script_host/lua_utility.h"

namespace Pelorin::Match3::Views {
namespace {

using ::Pelorin::Tools::LurvikTools;

// The designed height of the element a fitter measures against.
constexpr float kFitterBaseHeight = 165.0f;
// The canvas width that backgrounds are scaled to.
constexpr float kCanvasWidth = 1080.0f;

// Callers use the result without a test, so these components belong on objects whose transform is
// a RectTransform.
engine::Ref<engine::RectTransform> RectOf(const engine::Component& c) {
  return engine::RefCast<engine::RectTransform>(c.Owner().GetTransform());
}

}  // namespace

void UIFitterHeight::Start() {
  if (!_targetTransform) {
    ::Pelorin::Tools::PLDebug::LogWarning("UIFitterHight  _targetTransform = null");
    return;
  }
  auto rect = RectOf(*this);
  auto position = rect->AnchoredPosition();
  // A target 265 high moves this element down by 100; one only 125 high moves it up by 40.
  position.y -= _targetTransform->SizeDelta().y - kFitterBaseHeight;
  rect->SetAnchoredPosition(position);
}

void UINotchLowerHeight::Start() {
  auto rect = RectOf(*this);
  rect->SetSizeDelta({_fixedWidth, rect->SizeDelta().y + LurvikTools::Instance()->Get2_3TopOffsetY()});
}

void UINotchLowerRect::Awake() {
  auto rect = RectOf(*this);
  const auto offset = rect->OffsetMax();
  // Only the upper offset changes, so the bottom edge stays put: with an inset of 60, a top offset
  // of -10 becomes -70.
  rect->SetOffsetMax({offset.x, offset.y - LurvikTools::Instance()->Get2_3TopOffsetY()});
}

void UINotchRaiser::Start() {
  auto rect = RectOf(*this);
  const auto size = rect->SizeDelta();
  rect->SetSizeDelta({size.x, size.y + LurvikTools::Instance()->GetHalfBottomOffsetY()});
}

// Hands over the insets themselves instead of adding them to the present rectangle, and refreshes
// Top and Bottom from the tools on each call, so it can be called repeatedly.
void PLNotchRtsfm::SetNotch() {
  PATCHABLE(SetNotch);
  auto tools = LurvikTools::Instance();
  Top = tools->Get2_3TopOffsetY();
  Bottom = tools->GetHalfBottomOffsetY();
  auto rect = RectOf(*this);
  ::Pelorin::Tools::RectTransformExtensions::SetTop(rect, Top);
  ::Pelorin::Tools::RectTransformExtensions::SetBottom(rect, Bottom);
}

void PLNotchRtsfm::Start() { SetNotch(); }

void UIBackImgWholeScaler::Awake() {
  auto image = Owner().GetComponent<engine::UiImage>();
  if (!image || !image->sprite) return;
  auto tools = LurvikTools::Instance();
  const auto& spriteRect = image->sprite->TextureRect();
  // Both sizes are brought to the same width so that their heights can be compared. A 540 by 1200
  // picture becomes 1080 by 2400 and a 1440 by 2560 screen 1080 by 1920, so the picture's size
  // wins. A picture that is not taller takes the screen's size, giving up its own proportions.
  const glm::vec2 picture = tools->NormalizeByX(kCanvasWidth, {spriteRect.width, spriteRect.height});
  const glm::vec2 screen =
      tools->NormalizeByX(kCanvasWidth, {static_cast<float>(engine::DeviceInfo::ScreenWidth()),
                                         static_cast<float>(engine::DeviceInfo::ScreenHeight())});
  RectOf(*this)->SetSizeDelta(picture.y > screen.y ? picture : screen);
}

void UISlicedProgressView::Init() {
  PATCHABLE(Init);
  SetProgress(0, true, 0);
}

// Clamping comes first, so 1.2 counts as reaching a destination of 1. The callback runs last, when
// the stored value and the image are already up to date for a handler that reads them.
void UISlicedProgressView::SetProgress(float progress, bool needCallback, float destProgress) {
  PATCHABLE(SetProgress, progress, needCallback, destProgress);
  _progress = std::clamp(progress, 0.0f, 1.0f);
  if (_progressImg) _progressImg->fillAmount = _progress;
  if (needCallback && OrlamEngine::Lua::LuaUtility::Approximately(_progress, destProgress) &&
      OnProgressComplete)
    OnProgressComplete();
}

// The destination is 0, so the callback comes when the bar is brought down to empty: 0.3 with a
// delta of -0.5 clamps to 0 and reports.
void UISlicedProgressView::AddProgress(float delta) {
  PATCHABLE(AddProgress, delta);
  SetProgress(_progress + delta, true, 0);
}

void UISlicedProgressView::AddProgressWithoutCallback(float delta) {
  PATCHABLE(AddProgressWithoutCallback, delta);
  SetProgress(_progress + delta, false, 0);
}

float UISlicedProgressView::GetProgress() const {
  PATCHABLE(GetProgress);
  return _progress;
}

void SetLocalizedNativeSize::SetNativeSize() {
  PATCHABLE(SetNativeSize);
  if (auto image = Owner().GetComponent<engine::UiImage>()) image->SetNativeSize();
}

void SetLocalizedSpriteRenderer::Awake() { _renderer = Owner().GetComponent<engine::SpriteRenderer>(); }

// Runs at each enabling, but looks the sprite up only while the renderer has none.
void SetLocalizedSpriteRenderer::OnEnable() {
  auto renderer = _renderer.Lock();
  if (!renderer || renderer->GetSprite()) return;
  renderer->SetSprite(LurvikTools::Instance()->GetLocalizedSprite(SpriteKey, ""));
}

}  // namespace Pelorin::Match3::Views
