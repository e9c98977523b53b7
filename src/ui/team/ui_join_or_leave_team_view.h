// One team's card: its name, description, stars and members, with the buttons to
// join it, to edit it, or to leave it after a confirmation. The script fills the
// card and wires the join and edit buttons; leaving the team is compiled: the
// request, clearing the player's team records, the analytics record and the hub's
// `OnTeamLeave`. The card closes on an animation and is destroyed after it.
#pragma once

#include <string>

#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "records/team_result_records.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

class UIJoinOrLeaveTeamView : public PopupWindow {
 public:
  /// Seconds the "Close" clip plays before the card is destroyed.
  static constexpr float kCloseSeconds = 0.3f;

  engine::Ref<engine::SceneObject> _sureLeavePln;
  engine::Ref<engine::SceneObject> _selfTeaminfoPln;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _sureLeaveBtn;
  engine::Ref<engine::Button> _leaveBtn;
  engine::Ref<engine::Button> _cancelBtn;
  engine::Ref<engine::Button> _joinTeamBtn;
  engine::Ref<engine::Button> _editBtn;
  engine::Ref<engine::Button> _onlyExitBtn;
  engine::Ref<engine::UiText> _teamName;
  engine::Ref<engine::UiText> _teamDesc;
  engine::Ref<engine::UiText> _seasonStar;
  engine::Ref<engine::UiText> _lastSeasonStar;
  engine::Ref<engine::UiText> _members;
  engine::Ref<engine::UiText> _weeklyHelps;
  engine::Ref<engine::UiText> _requiredLevel;
  engine::Ref<engine::UiText> _teamType;
  engine::Ref<engine::UiImage> _teamIcon;
  engine::Ref<engine::ClipPlayer> _Bgview;
  /// Text keys of the closed and the open team type.
  std::string _closeString;
  std::string _openString;
  engine::Ref<Datas::TeamInfoResult> activeTeamInfo;

  /// No compiled body: the script sets the card up through this slot.
  void Init() override;
  using PopupWindow::Init;
  /// Hands the team to the script's "initView".
  void InitView(engine::Ref<Datas::TeamInfoResult> teamInfoResult);
  /// Leaves the player's team; a refusal changes nothing and keeps the card open.
  void OnLeaveTeam();
  using PopupWindow::Open;
  void Open(bool isPositive) override;
  /// Plays "Close" and destroys the card 0.3 s later; a second close meanwhile is ignored.
  void Close() override;
  void CloseView();
  /// The popup queue hands the queued team record to `InitView`.
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;

  /// Takes the card's clip player from its root when the layout left it unset.
  void Awake() override;
  void OnDestroy() override;

 private:
  /// After a granted leave: the analytics record, the cleared team records, the hub.
  static void ForgetTeam();
  engine::Routine IEClose();
  bool _closing = false;
};

}  // namespace Pelorin::Match3::Views
