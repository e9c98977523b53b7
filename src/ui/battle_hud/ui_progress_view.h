// A progress bar that the scripted screens use: a filled image or a bar whose width
// grows, with a percentage text. It animates towards its target over 200 frames
// (a short catch-up first when the shown value lags) and never moves back.
#pragma once

#include <functional>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

class UIProgressView : public engine::Component {
 public:
  /// Width of a width-driven bar at 0 and at 1, in canvas units.
  ZIN_SERIALIZED float _minWidth = 0.0f;
  ZIN_SERIALIZED float _maxWidth = 0.0f;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _progressRtsfm;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _progressText;
  /// For the scripts; the bar itself never calls it.
  std::function<void()> OnProgressComplete;
  /// Called with the new target by every accepted `SetProgress`.
  std::function<void(float)> OnProgressChanged;

  void Init(float startProgress);
  /// Moves the target to `progress` (clamped to 0..1); a lower target is refused.
  void SetProgress(float progress, bool needCallback);
  void AddProgress(float delta);
  void AddProgressWithoutCallback(float delta);
  float GetProgress() const { return _progress; }
  void SetReservedProgress(float progress);
  float ReservedProgress() const { return _reservedProgressValue; }

 private:
  engine::Routine IEProgress(float target);
  void SetViewProgress(float progress);
  /// Where the bar stands now: a filled image's fill, else the value last shown.
  float ShownProgress() const;

  engine::Ref<engine::UiImage> _progressImg;
  engine::UiImage::Type _imgType = engine::UiImage::Type::Simple;
  engine::RoutineHandle _progressHandle;
  float _progress = 0.0f;
  float _shownProgress = 0.0f;
  float _reservedProgressValue = 0.0f;
};

}  // namespace Pelorin::Match3::Views
