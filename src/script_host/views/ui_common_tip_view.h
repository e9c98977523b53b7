// The message box: a title, a message and one or two buttons. The compiled side sets
// the message's alignment and hands the texts and actions to the box's script, which
// shows them and runs the pressed button's action; closing the box hides it (the view
// base's close), so the object stays in its scene.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UICommonTipView : public MonoBase {
 public:
  /// A tip with one or two buttons; onClick is the left (or only) button's action.
  struct OpenParams {
    std::string title;
    std::string content;
    std::string btnContent;
    std::function<void()> onClick;
    bool needRightBtn = false;
    std::string rightBtnContent;
    std::function<void()> onRightClick;
  };

  // Parts the layout names; any left empty are found by their usual names.
  ZIN_SERIALIZED engine::Ref<engine::UiText> _titleText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _contentText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _btnText;
  ZIN_SERIALIZED engine::Ref<engine::Button> _btn;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _rightBtnText;
  ZIN_SERIALIZED engine::Ref<engine::Button> _rightBtn;
  /// The show and hide animation, for a layout that has one.
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _sAnim;
  /// Set by the script while the closing animation runs.
  bool _isClosing = false;
  /// Kept for the script: a retry offered by a network tip.
  std::function<void()> OnClickRetry;

  using MonoBase::Open;
  /// One button; padding left-aligns the message. The script's "Open" shows the box.
  void Open(const std::string& title, const std::string& content, const std::string& btnContent,
            std::function<void()> onClick, bool padding);
  /// The record as it is to the script's "OpenWithTwoBtns", which shows the right
  /// button only when the record asks for it.
  void OpenWithTwoBtns(OpenParams openParams);

 private:
  // A layout adds its components before its children: the parts are found when first needed.
  void FindParts();
  /// Binds the box's script, so that calls with many values reach it on the first open.
  void BindScript();
};

}  // namespace Pelorin::Match3::Views
