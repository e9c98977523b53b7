// The home page's buttons of offers that run on the device for a limited time: the
// double offer, the local ice-break and card-select offers, and the on-fire reward for
// watching an advert. Each counts its offer's time down once a second, ends the offer
// for good when the time is over (clearing its stored end, then hiding), and opens the
// offer when pressed. The scripts call `Init`; a destroyed button stops its ticker.
#pragma once

#include <cstdint>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"

namespace Pelorin::Tools {
class LurvikTools;
}
namespace Pelorin::Match3::Managers {
class UserGiftLocalManager;
}

/// What the four buttons share: the parts, the count-down and the press.
class HomeOfferButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _btnOpen;
  engine::Ref<engine::UiText> _timeTxt;
  /// Milliseconds left at the last check.
  std::int64_t endTime = 0;

  void Awake() override;
  void OnDestroy() override;

  /// "{0}:{1}:{2}" below a day (minutes and seconds with two digits), "{0}D {1}H" from a day.
  static std::string ClockOrDays(std::int64_t remainingMs);

 protected:
  /// Shows the button while its offer runs, starts its ticker, wires the press once.
  void Begin();
  /// Rewrites the label; ends the offer once its time is over.
  void Tick();

  /// The offer's stored end, milliseconds since 1970 UTC (0: none).
  virtual std::int64_t StoredEnd() = 0;
  virtual std::string Label(std::int64_t remainingMs) { return ClockOrDays(remainingMs); }
  /// Ends the offer for good: its ticker, its stored end, the button.
  virtual void EndOffer() = 0;
  virtual void OnPress() = 0;
  virtual void StartTicker() = 0;
  virtual void StopTicker() = 0;
  /// Whether the ticks still have the tool instance they need.
  virtual bool CanTick() const { return true; }

 private:
  bool _wired = false;
};

/// The button's one-second ticker is a looping tween.
class UIDoubleGiftButton : public HomeOfferButton {
 public:
  engine::Ref<engine::Tween> _timeTweener;

  void Init();

 protected:
  std::int64_t StoredEnd() override;
  void EndOffer() override;
  void OnPress() override;
  void StartTicker() override;
  void StopTicker() override;
};

/// The base of the three buttons whose ticker is a routine of the tool instance.
class HomeRoutineOfferButton : public HomeOfferButton {
 public:
  engine::RoutineHandle Timing;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;

 protected:
  void StartTicker() override;
  void StopTicker() override;
  bool CanTick() const override;
};

class UILocalIceGiftBtn : public HomeRoutineOfferButton {
 public:
  void Init();

 protected:
  std::int64_t StoredEnd() override;
  void EndOffer() override;
  void OnPress() override;
};

class UILocalSelectGiftBtn : public HomeRoutineOfferButton {
 public:
  engine::Ref<Pelorin::Match3::Managers::UserGiftLocalManager> _userGiftLocalManager;

  void Init();

 protected:
  std::int64_t StoredEnd() override;
  std::string Label(std::int64_t remainingMs) override;
  void EndOffer() override;
  void OnPress() override;
  // The tool's own form of the time left: any tool instance serves.
  bool CanTick() const override { return true; }
};

class UIOnfireWatchAdBtn : public HomeRoutineOfferButton {
 public:
  void Init();

  /// "{0}时 {1}分 {2}秒" below a day, "{0}天 {1}时 {2}分" from a day; no padding.
  static std::string HoursOrDays(std::int64_t remainingMs);

 protected:
  std::int64_t StoredEnd() override;
  std::string Label(std::int64_t remainingMs) override { return HoursOrDays(remainingMs); }
  void EndOffer() override;
  void OnPress() override;
};

/// A flight's prize in a layout; it has no behaviour of its own.
class UIFlyPrizeView : public engine::Component {};
