// The home page's friend-battle panel: a friend's challenge shown in full (the
// challenger's picture, name and cups with accept, refuse and close), the refusal of
// the player's own challenge as a pop-up from the top, and the way on to the hero
// selection once a challenge or a rematch is agreed. The messages travel over the
// chat link; the chat scripts raise the two hub events this panel hears.
#pragma once

#include <string>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Datas {
class FriendMatchData;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class UIFriendMatchView : public MonoBase {
 public:
  // The panel's parts; any the layout leaves empty are found by their usual names.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> BgView;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> TopView;
  ZIN_SERIALIZED engine::Ref<engine::Button> _yesBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _noBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _closeBtn;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _topIconImage;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _topNickname;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _topMsgText;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _bgIconImage;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _bgNickname;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _bgCupText;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _winAnimation;

  /// The refusal sent by the refuse and close buttons; empty before `Init`.
  std::string refuseMsg;
  /// The challenge being answered.
  engine::Ref<Datas::FriendMatchData> MatchData;
  /// Seconds an unanswered challenge stays on screen before it is refused.
  float _answerSeconds = 20.0f;

  /// Listens to the two friend-battle events and, after an agreed rematch, goes on to
  /// the hero selection at once. The home page runs it first in its set-up.
  void Init() override;
  /// A friend challenges the player.
  void RequestFriendMatch(engine::Ref<Datas::FriendMatchData> friendMatchData);
  /// The friend answered the player's own challenge.
  void ReplyFriendMatch(engine::Ref<Datas::FriendMatchData> friendMatchData);
  /// Slides the refusal pop-up in from the top and out again, then closes.
  void TopPop();
  /// Refuses the current challenge with `msg`.
  void RefuseOther(const std::string& msg);
  /// Hides both parts, then shows the panel.
  void Open() override;
  void Close() override;

  /// The panel from its layout under `parent`, hidden; the home page makes it.
  static engine::Ref<UIFriendMatchView> Create(const engine::Ref<engine::Transform>& parent);

 protected:
  void OnDestroy() override;

 private:
  void FindParts();
  void OnAccept();
  void OnRefuse();
  /// The hero selection of a friend battle with `data` as the friend.
  void OpenCardSelection(const engine::Ref<Datas::FriendMatchData>& data, bool isSelfChallenge);
  void StopAnswerClock();
  bool _buttonsHooked = false;
  bool _listening = false;
  engine::Ref<engine::Tween> _answerTween;
  engine::Ref<engine::Tween> _popTween;
};

}  // namespace Pelorin::Match3::Views
