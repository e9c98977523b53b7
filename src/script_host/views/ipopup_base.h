// What the back-key stack needs of an open view: to be asked to go away, to be
// told how to report that it went away by itself, and to hear that its record
// was dropped.
#pragma once

#include <functional>

namespace Pelorin::Match3::Views {

class IPopupBase {
 public:
  virtual ~IPopupBase() = default;
  /// The back key asks the view to go away; true when its record may be dropped.
  virtual bool MobileBackDismiss() = 0;
  /// The callback the view runs when it goes away by itself.
  virtual void SetDismissListener(std::function<void()> onDismiss) = 0;
  /// The back-key stack has dropped the view's record.
  virtual void OnRecordDestroy() = 0;
};

}  // namespace Pelorin::Match3::Views
