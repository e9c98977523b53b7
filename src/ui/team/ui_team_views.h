// The team tab's screens: the top bar with its three tabs (team chat, teams,
// search), the chat page with its message and member lists, the team list and
// search, team creation, the team editor with its icon chooser, and the lock screen.
// Their behaviour is their scripts' (the team requests and the chat link are called
// from there); these classes hold the parts the scripts drive and the entry points
// that other code calls by name. The icon chooser's cell is the one compiled piece.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"
#include "records/team_result_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/recycling_scroller.h"
#include "ui/rank/ui_rank_number.h"
#include "ui/social/chat_records.h"
#include "ui/team/team_records.h"
#include "ui/team/ui_team_help_views.h"

namespace Pelorin::Match3::Views {

using TextRef = engine::Ref<engine::UiText>;
using ButtonRef = engine::Ref<engine::Button>;
using ImageRef = engine::Ref<engine::UiImage>;

// ---- Rows.

/// One line of the team chat, the player's own or a team mate's; its script draws it.
class UITeamChatSelfMsgItemView : public engine::Component {
 public:
  TextRef _nickNameText, _msgText, _timeText, _postText;

  void Init(engine::Ref<Datas::ChatData> chatData);
};

class UITeamChatOtherMsgItemView : public engine::Component {
 public:
  TextRef _nickNameText, _msgText, _timeText, _postText;

  void Init(engine::Ref<Datas::ChatData> chatData);
};

/// One team of the team list or the search.
class UITeamListDisplayView : public RecyclingScrollerCell {
 public:
  ButtonRef _selectBtn, _joinBtn;
  ImageRef _teamIconImage;
  TextRef _starCount, _teamName, _teamPeopleNumber;
  engine::Ref<Datas::TeamInfoResult> SelfteamInfoResult;

  using RecyclingScrollerCell::Init;
  void Init(engine::Ref<Datas::TeamInfoResult> team);
};

/// One member of the chat page's member list.
class UITeammateListDisplayView : public RecyclingScrollerCell {
 public:
  ImageRef _backGround;
  TextRef _helpCount, _iteamIndex, _weekCount;
  ImageRef _iconImage;
  engine::Ref<UiRankNumber> _rankNumberView;
  TextRef _nickName, _selfnickName;
  ButtonRef _challengeBtn, _infoBtn;
  engine::Ref<engine::SceneObject> _unChallengeBtn;

  using RecyclingScrollerCell::Init;
  void Init(engine::Ref<Datas::TeamListMember> member, std::int32_t i);
};

/// One icon of the icon chooser: a tap tells the hub's `OnChooseIcon` its name.
class UITeamIconIteamView : public engine::Component {
 public:
  ImageRef _imageIcon;
  ButtonRef _buttonSelect;

  /// Shows the icon `flagName`; a reused cell answers only for its latest name.
  void Init(std::string flagName);
  /// Takes the "Icon" child's image and its own button when the layout left them unset.
  void Awake() override;
};

// ---- The chat page.

class UITeamChatListView : public MonoBase {
 public:
  TextRef _teamName, _teanStar, _onLinePeople;
  ImageRef _teamImage;
  engine::Ref<engine::Transform> _ChatGropParent;
  engine::Ref<UITeamChatHelpItemView> _helpItemPrefab;
  engine::Ref<UITeamChatSelfMsgItemView> _selfMsgItemPrefab;
  engine::Ref<UITeamChatOtherMsgItemView> _otherMsgItemPrefab;
  ButtonRef _helpButton, _sendMsgButton;
  engine::Ref<engine::InputField> _msgButtonInput;
  engine::Ref<engine::ScrollRect> _chatScrollView;

  void Init() override;
  void ShowTeamInfo(engine::Ref<Datas::MySelfTeamInfo> info);
  void EnterChatRoom();
  void LeaveTeam();
};

class UITeamChatMemberListView : public MonoBase {
 public:
  ButtonRef _teamInfoBtn;
  ImageRef _teamIcon;
  TextRef _teamStar, _teamName, _teamNumber;
  engine::Ref<RecyclingScroller> _pageScroller;
  engine::Ref<engine::RectTransform> _scrollerRectTrans;
  engine::Ref<UITeammateListDisplayView> _uITeammateListDisplayView;

  void Init() override;
  using MembersAnswer = std::function<void(engine::Ref<Datas::SGetTeamItemsResult>)>;
  void RequestMembers(std::int64_t tid, MembersAnswer onComplete);
  void LeaveTeam();
};

class UITeamChatPageView : public MonoBase {
 public:
  engine::Ref<UITeamChatListView> _chatListView;
  engine::Ref<UITeamChatMemberListView> _chatMemberListView;

  /// No compiled body: the script sets the page up through this slot.
  void Init() override;
};

// ---- The teams and search pages.

class UITeamTeamListView : public MonoBase {
 public:
  engine::Ref<UITeamListDisplayView> _teamListPrefab;
  engine::Ref<engine::RectTransform> _scrollerRectTrans;
  engine::Ref<RecyclingScroller> _pageScroller;
  std::vector<engine::Ref<Datas::TeamInfoResult>> _teamInfoList;

  void Init() override;
  void RequestTeamList();
};

class UITeamTeamCreateView : public MonoBase {
 public:
  ButtonRef _creatBtn, _pickBtn, _ClickIconBtn, _subCupBtn, _addCupBtn, _subTypeBtn, _addTypeBtn;
  engine::Ref<engine::InputField> _teamNameInput, _teamDesInput;
  ImageRef _teamIconImage;
  TextRef _teamcupText, _teamTypeText, _creatCoinText;
  std::int32_t _selfCupNumber = 0;
  std::int32_t _selectCupNumber = 0;
  std::int64_t teamId = 0;
  /// 1 open, 0 closed, until the script changes it.
  std::int32_t _teamType = 1;
  std::string _teamIconName = "flag1";
  /// Text keys of the closed and the open team type.
  std::string _teamCloseString;
  std::string _openString;

  void Init() override;
  void ResetUI();
};

class UITeamTeamPageView : public MonoBase {
 public:
  engine::Ref<UITeamTeamListView> _teamListView;
  engine::Ref<UITeamTeamCreateView> _teamCreateView;
};

class UITeamSearchPageView : public MonoBase {
 public:
  ButtonRef _SearchBtn;
  engine::Ref<engine::InputField> _teamSearchInput;
  engine::Ref<UITeamListDisplayView> _teamListPrefab;
  engine::Ref<engine::RectTransform> _scrollerRectTrans;
  engine::Ref<RecyclingScroller> _pageScroller;
  std::vector<engine::Ref<Datas::TeamInfoResult>> _teamInfoList;
};

class UITeamTopToggleView : public MonoBase {
 public:
  engine::Ref<UITeamChatPageView> _teamChatPageView;
  engine::Ref<UITeamTeamPageView> _teamTeamPageView;
  engine::Ref<UITeamSearchPageView> _teamSearchPageView;
  engine::Ref<engine::Toggle> _teamChatToggleGroup, _teamTeamsToggleGroup, _teamSearchToggleGroup;
  TextRef _ToggletitleLeft, _ToggletitleCenter, _textChatToggle, _textTeamToggle, _textSearchToggle;
};

// ---- The editor, the icon chooser and the lock screen.

class UITeamInfoEditView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _changeInfoPnl;
  ButtonRef _infoCloseBtn, _subCupBtn, _addCupBtn, _subTypeBtn, _addTypeBtn, _SaveInfoBtn;
  TextRef _teamTypeText, _teamcupText;
  ImageRef _tameIcon;
  TextRef _teamNameText, _defTeamDesText;
  engine::Ref<engine::InputField> _teamDesInput;
  engine::Ref<Datas::TeamInfoResult> _teamInfo;
  std::int32_t _selfCupNumber = 0;
  std::int32_t _selectCupNumber = 0;
  std::int32_t _teamType = 1;
  std::string _closeString;
  std::string _openString;

  void Init() override;
  void ChangInfo(engine::Ref<Datas::TeamInfoResult> teamInfo);
  /// The script's answer; false without a script.
  bool MobileBackDismiss() override;
};

class UITeamIconChoosePanelView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _chooseIconPnl;
  ButtonRef _iConCloseBtn, _PickUpBtn;

  void Init() override;
  /// The script's answer; false without a script.
  bool MobileBackDismiss() override;
};

class UITeamLockView : public MonoBase {
 public:
  ButtonRef _unlockBtn;

  void Init() override;
  /// Replaces the base closing: the script's "Close".
  void Close() override;
};

}  // namespace Pelorin::Match3::Views
