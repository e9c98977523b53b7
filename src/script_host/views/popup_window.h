// The base of every popup the popup queue opens: remembers its kind and who asked
// for it, tells the home page's floating tip to hide when it opens, and reports
// one "display" analytics event per opening when it closes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "script_host/popups/popup_window_type.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class PopupWindow : public MonoBase {
 public:
  /// One analytics value of the "display" event: a text key and its value as text.
  struct ZIN_HIDDEN DisplayField {
    std::string key;
    std::string value;
  };

  /// True when the player opened the popup, false when it was pushed automatically.
  bool IsPositive = false;
  std::function<void()> OnOpend;
  /// Run after the popup closed; the popup queue moves on from here.
  std::function<void()> OnClosed;
  std::int32_t TimeIndex = 0;

  Types::PopupWindowType WinType() const noexcept { return _winType; }

  void Init() override { MonoBase::Init(); }
  virtual void Init(int typeIndex, bool isPositive);
  virtual void Init(Types::PopupWindowType winType, bool isPositive);
  /// Popups open with `Open(isPositive)`; this form leaves the object as it is.
  void Open() override;
  virtual void Open(bool isPositive);
  void Close() override;
  /// How the popup queue starts a popup it made: `Init(winType, isPositive)`, then
  /// `Open(isPositive)`. A popup that reads its own offer and opens itself, or that
  /// takes the queued record, starts its own way.
  ZIN_HIDDEN virtual void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                         engine::Ref<engine::Object> param);

  /// The fields of the "display" event for a popup shown `seconds` long.
  ZIN_HIDDEN std::vector<DisplayField> DisplayFields(float seconds) const;

 protected:
  /// When `Open(isPositive)` last ran, in wall-clock milliseconds.
  std::int64_t OpenTime = 0;
  Types::PopupWindowType _winType = Types::PopupWindowType::Unknown;

 private:
  // Set by a close, cleared by the next opening: a second close of the same
  // opening must not report again or move the queue past the next popup.
  bool _closeReported = false;
};

class LUAPopupWindow : public PopupWindow {};

}  // namespace Pelorin::Match3::Views
