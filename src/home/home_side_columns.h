// The home tab's side columns of buttons: a vertical scroll view that fits between the
// top panel and the progress widget, shows only whole buttons and scrolls one button
// at a time with its up and down arrows. The gift column holds the gift offers'
// buttons, which the gift manager places, the activity column the activity buttons the
// home page's script places; each re-trims whenever buttons are added.
#pragma once

#include <cstdint>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "script_host/ui_controls/layout_fitters.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// What the two columns share; each names its hub event and its down-arrow margin.
class HomeSideColumnView : public MonoBase {
 public:
  engine::Ref<PLNotchRtsfm> _notchRtsfm;
  engine::Ref<engine::Button> _btnTop;
  engine::Ref<engine::Button> _btnButtom;
  engine::Ref<engine::ScrollRect> _scrollView;
  engine::Ref<engine::RectTransform> _progressPosPoint;
  engine::Ref<engine::RectTransform> _topLocateRtsfm;
  /// Height of one button slot, canvas units.
  std::int32_t itemHeight = 150;
  /// Whole button slots that fit in the viewport, from the last trim.
  std::int32_t ChildNum = 0;

  /// Takes the parts the layout names: "Notch", "Scroll", "UpArrow", "DownArrow" and
  /// the markers "TopMarker" and "ProgressMarker".
  void Awake() override;
  using MonoBase::Init;
  void Init() override;
  /// Re-trims the viewport to whole slots after buttons came or went.
  void OnAddGiftTrigger();
  /// Scrolls one slot: 0 up, anything else down.
  void JumpToChooseIndex(std::int32_t idx);
  /// Moves the content to `moveY`, over `delay` seconds when it is above 0.
  void LocateRenderItemAtIndex(float moveY, float delay);
  void Update() override;

 protected:
  /// Stops a running jump.
  void StopMove();
  /// The down arrow shows while the content lies more than this above its end.
  virtual float DownArrowMargin() const = 0;
  /// Makes the column the only handler of its hub event, or lets it go.
  virtual void Listen(bool on) = 0;

 private:
  void FitBetweenMarkers();
  engine::Ref<engine::RectTransform> ScrollRect() const;
  engine::Ref<engine::Tween> _move;
};

/// The column of the activity buttons the home page's script places.
class HomePageActivityView : public HomeSideColumnView {
 public:
  void OnDestroy() override;

 protected:
  float DownArrowMargin() const override { return 60.0f; }
  void Listen(bool on) override;
};

class HomePageGiftView : public HomeSideColumnView {
 public:
  void OnDestroy() override;

 protected:
  float DownArrowMargin() const override { return 30.0f; }
  void Listen(bool on) override;
};

}  // namespace Pelorin::Match3::Views
