/*
 * Animates a progress bar with one coroutine at a time: `SetProgress` clamps and checks the
 * target, stops the running routine and starts `IEProgress`, which draws each step through
 * `SetViewProgress`. `_progress` holds the accepted target, while the image's fill or
 * `_shownProgress` holds what is on screen; the gap between them decides how a run starts. `Init`
 * has to come first, because it finds the parts and caches the image type that selects fill or
 * width.
 */
#include "ui/battle_hud/ui_progress_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr float kSnapAbove = 0.95f;  // targets this close to full are shown at once
constexpr int kCatchUpFrames = 5;
constexpr int kRunFrames = 200;

bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }
}  // namespace

void UIProgressView::Init(float startProgress) {
  PATCHABLE(Init, startProgress);
  // A layout that does not link the bar names it "Fill" and the percentage "Text".
  if (!_progressRtsfm)
    if (auto fill = Owner().GetTransform()->Find("Fill"))
      _progressRtsfm = engine::RefCast<engine::RectTransform>(fill);
  if (!_progressText)
    if (auto text = Owner().GetTransform()->Find("Text"))
      _progressText = text->Owner().GetComponent<engine::UiText>();
  if (!_progressImg && _progressRtsfm) _progressImg = _progressRtsfm->Owner().GetComponent<engine::UiImage>();
  if (_progressImg) _imgType = _progressImg->type;
  // The start value passes the same check as a later target: on a bar already at 0.6, a start of
  // 0.3 is refused.
  SetProgress(startProgress, true);
}

void UIProgressView::SetProgress(float progress, bool needCallback) {
  PATCHABLE(SetProgress, progress, needCallback);
  progress = std::clamp(progress, 0.0f, 1.0f);
  // An equal target has to pass, because both `AddProgress` methods store the sum before they call
  // here.
  if (progress < _progress) return;
  engine::StopRoutine(_progressHandle);
  _progressHandle = engine::StartRoutine(*this, IEProgress(progress));
  // The change callback runs whatever `needCallback` says: the scripts rely on it.
  if (OnProgressChanged) OnProgressChanged(_progress);
}

void UIProgressView::AddProgress(float delta) {
  PATCHABLE(AddProgress, delta);
  // Stored clamped: an unclamped 1.1 would refuse every later target as "lower".
  _progress = std::clamp(_progress + delta, 0.0f, 1.0f);
  SetProgress(_progress, true);
}

void UIProgressView::AddProgressWithoutCallback(float delta) {
  PATCHABLE(AddProgressWithoutCallback, delta);
  _progress = std::clamp(_progress + delta, 0.0f, 1.0f);
  SetProgress(_progress, false);
}

void UIProgressView::SetReservedProgress(float progress) {
  PATCHABLE(SetReservedProgress, progress);
  _reservedProgressValue = progress;
}

float UIProgressView::ShownProgress() const {
  if (_progressImg && _imgType == engine::UiImage::Type::Filled) return _progressImg->fillAmount;
  return _shownProgress;
}

engine::Routine UIProgressView::IEProgress(float target) {
  if (target > kSnapAbove) {
    _progress = target;
    SetViewProgress(target);
    co_return;
  }
  float prev = _progress;
  _progress = target;
  const float from = ShownProgress();
  const float to = prev;
  // The bar lags when a new target interrupts a run: shown at 0.2 with an old target of 0.4, it
  // steps 0.24, 0.28 and so on to 0.4.
  if (from < to && !Approximately(from, to)) {
    for (int i = 1; i <= kCatchUpFrames; ++i) {
      SetViewProgress(from + (to - from) / static_cast<float>(kCatchUpFrames) * static_cast<float>(i));
      co_await engine::NextFrame();
    }
  } else {
    // The bar is level with the old target or ahead of it; starting from the larger value avoids a
    // jump back.
    prev = std::max(from, to);
    SetViewProgress(prev);
  }
  for (int i = 1; i <= kRunFrames; ++i) {
    // From 0.4 to 0.8 each frame adds 0.002.
    SetViewProgress(prev + (target - prev) / static_cast<float>(kRunFrames) * static_cast<float>(i));
    co_await engine::NextFrame();
  }
}

void UIProgressView::SetViewProgress(float progress) {
  // Without the bar's transform nothing is drawn, the text included, and `_shownProgress` keeps
  // its old value.
  if (!_progressRtsfm) return;
  _shownProgress = progress;
  if (_progressImg && _imgType == engine::UiImage::Type::Filled) {
    _progressImg->fillAmount = progress;
  } else {
    // With widths 20 and 220, a progress of 0.5 gives 120.
    const float width = _minWidth + (_maxWidth - _minWidth) * progress;
    _progressRtsfm->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
  // Halves go to the even neighbour (the default rounding mode): 12.5 shows 12.
  if (_progressText) _progressText->SetText(fmt::format("{0}%", std::nearbyint(progress * 100.0f)));
}

}  // namespace Pelorin::Match3::Views
