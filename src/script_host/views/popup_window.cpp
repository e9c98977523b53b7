/*
 * Carries a popup through an opening and its close. The typed `Init` forms record its kind and
 * origin, `Open(isPositive)` stamps the time and rearms the close report, and `Close` hides the
 * object, logs how long it was shown and runs `OnClosed`. A popup shown again has to pass through
 * `Open(isPositive)`, because that is where the flag that silences repeated closes is cleared.
 */
#include "script_host/views/popup_window.h"

#include <cmath>

#include "core/signal_bus.h"
#include "engine/core/list.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "fmt/format.h"

namespace Pelorin::Match3::Views {
namespace {

constexpr const char* kDisplayEvent = "display";

// Seconds since `sinceMs`, single precision, rounded to two decimals.
float SecondsTillNow(std::int64_t sinceMs) {
  const double seconds = static_cast<double>(engine::Time::NowMs() - sinceMs) / 1000.0;
  // For 12346 ms this is 12.346 s, then 1235 after scaling and rounding, then 12.35.
  return static_cast<float>(std::round(seconds * 100.0) / 100.0);
}

}  // namespace

void PopupWindow::Init(int typeIndex, bool isPositive) {
  PATCHABLE(Init, typeIndex, isPositive);
  Init(static_cast<Types::PopupWindowType>(typeIndex), isPositive);
}

void PopupWindow::Init(Types::PopupWindowType winType, bool isPositive) {
  PATCHABLE(Init, winType, isPositive);
  _winType = winType;
  IsPositive = isPositive;
  // The qualified call goes straight to the base, so a subclass's own no-argument `Init` does not
  // run here.
  MonoBase::Init();
}

void PopupWindow::StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object>) {
  Init(winType, isPositive);
  Open(isPositive);
}

void PopupWindow::Open() { PATCHABLE(Open); }

void PopupWindow::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  IsPositive = isPositive;
  // Time and flag are set before the callbacks, so one that closes the popup at once still reports
  // this opening.
  OpenTime = engine::Time::NowMs();
  _closeReported = false;
  MonoBase::Open();
  if (OnOpend) OnOpend();
  if (Tools::SignalBus::OnHideCommonPopTip) Tools::SignalBus::OnHideCommonPopTip();
}

void PopupWindow::Close() {
  PATCHABLE(Close);
  Owner().SetActive(false);
  if (_closeReported) return;
  // Set before the callbacks below, so a `Close` made from inside one of them stops at the check
  // above.
  _closeReported = true;
  if (Tools::SignalBus::OnLogEvents) {
    auto fields = engine::Map<std::string, std::string>::New();
    for (auto& f : DisplayFields(SecondsTillNow(OpenTime))) fields.Set(f.key, f.value);
    Tools::SignalBus::OnLogEvents(kDisplayEvent, fields);
  }
  if (OnClosed) OnClosed();
  OnRemovePopupOpenedRecord();
}

std::vector<PopupWindow::DisplayField> PopupWindow::DisplayFields(float seconds) const {
  return {
      {"EventDesc", kDisplayEvent},
      {"eventTargetId", std::to_string(static_cast<std::int32_t>(_winType))},
      {"show_type", IsPositive ? "1" : "2"},
      {"duration", fmt::format("{}", seconds)},
  };
}

}  // namespace Pelorin::Match3::Views
