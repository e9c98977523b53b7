/*
 * Connects the team screens to their scripts: most methods here pass their arguments on to a
 * script function of the same name. Chat message rows look up a script component on their own
 * object, while the other views use CallLua. Several views are shown or opened before their script
 * runs. The icon cell is the exception, doing its work in compiled code and reporting a pick
 * through the signal hub.
 */
#include "ui/team/ui_team_views.h"

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Views {

using engine::Ref;
using Tools::SignalBus;

namespace {

/// Calls the row script's `funcName`; a row without a script does nothing.
template <class... A>
void CallRowScript(engine::Component& row, const std::string& funcName, const A&... values) {
  // The script is looked up on each call, so nothing is cached between calls.
  auto script = row.Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>();
  if (!script) return;
  // The binder has to be ready before an action is called on the script.
  script->InitBinder();
  script->CallAction(funcName, values...);
}

}  // namespace

// ---- Rows.

void UITeamChatSelfMsgItemView::Init(Ref<Datas::ChatData> chatData) {
  PATCHABLE(Init, chatData);
  CallRowScript(*this, "Init", chatData);
}

void UITeamChatOtherMsgItemView::Init(Ref<Datas::ChatData> chatData) {
  PATCHABLE(Init, chatData);
  CallRowScript(*this, "Init", chatData);
}

void UITeamListDisplayView::Init(Ref<Datas::TeamInfoResult> team) {
  PATCHABLE(Init, team);
  CallLua("Init", team);
}

void UITeammateListDisplayView::Init(Ref<Datas::TeamListMember> member, std::int32_t i) {
  PATCHABLE(Init, member, i);
  CallLua("Init", member, i);
}

void UITeamIconIteamView::Awake() {
  // References already set by the layout are kept; only missing ones are looked up, the icon image
  // on a child named "Icon".
  if (!_buttonSelect) _buttonSelect = Owner().GetComponent<engine::Button>();
  if (!_imageIcon)
    if (auto icon = GetTransform()->Find("Icon")) _imageIcon = icon->Owner().GetComponent<engine::UiImage>();
}

void UITeamIconIteamView::Init(std::string flagName) {
  PATCHABLE(Init, flagName);
  // The picture is set even when the cell has no button; such a cell shows its icon but cannot be
  // picked.
  if (_imageIcon) _imageIcon->sprite = Services::ConfigResourceLoader::Instance()->GetTeamIconImage(flagName);
  if (!_buttonSelect) return;
  // A cell of the chooser is reused for other icons: only the latest name may answer.
  _buttonSelect->onClick.Clear();
  // The name is captured by value because the parameter is gone once Init returns. The listener
  // holds no reference to the cell, only the name it reports.
  _buttonSelect->onClick.Add([flagName] {
    if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
    if (SignalBus::OnChooseIcon) SignalBus::OnChooseIcon(flagName);
  });
}

// ---- The chat page.

void UITeamChatListView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UITeamChatListView::ShowTeamInfo(Ref<Datas::MySelfTeamInfo> info) {
  PATCHABLE(ShowTeamInfo, info);
  CallLua("ShowTeamInfo", info);
}

void UITeamChatListView::EnterChatRoom() {
  PATCHABLE(EnterChatRoom);
  CallLua("EnterChatRoom");
}

void UITeamChatListView::LeaveTeam() {
  PATCHABLE(LeaveTeam);
  CallLua("LeaveTeam");
}

void UITeamChatMemberListView::Init() {
  PATCHABLE(Init);
  // The object is activated before the script's "Init", so the script starts on an active list.
  Owner().SetActive(true);
  CallLua("Init");
}

void UITeamChatMemberListView::RequestMembers(std::int64_t tid, MembersAnswer onComplete) {
  PATCHABLE(RequestMembers, tid, onComplete);
  // The callback travels to the script with the team id; this method neither waits for the members
  // nor calls onComplete itself.
  CallLua("RequestMembers", tid, onComplete);
}

void UITeamChatMemberListView::LeaveTeam() {
  PATCHABLE(LeaveTeam);
  CallLua("LeaveTeam");
}

void UITeamChatPageView::Init() { PATCHABLE(Init); }

// ---- The teams page.

void UITeamTeamListView::Init() {
  PATCHABLE(Init);
  // The base open runs first, so the script's "Init" works on a view that has been opened. The
  // create view and the lock screen keep the same order.
  MonoBase::Open();
  CallLua("Init");
}

void UITeamTeamListView::RequestTeamList() {
  PATCHABLE(RequestTeamList);
  CallLua("RequestTeamList");
}

void UITeamTeamCreateView::Init() {
  PATCHABLE(Init);
  MonoBase::Open();
  CallLua("Init");
}

void UITeamTeamCreateView::ResetUI() {
  PATCHABLE(ResetUI);
  CallLua("ResetUI");
}

// ---- The editor, the icon chooser and the lock screen.

void UITeamInfoEditView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UITeamInfoEditView::ChangInfo(Ref<Datas::TeamInfoResult> teamInfo) {
  PATCHABLE(ChangInfo, teamInfo);
  // The editor shows itself here, so a caller can pass a team without activating the view first.
  Owner().SetActive(true);
  CallLua("ChangInfo", teamInfo);
}

bool UITeamInfoEditView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  // The script decides the result, which is returned unchanged.
  return CallLua<bool>("MobileBackDismiss");
}

void UITeamIconChoosePanelView::Init() {
  PATCHABLE(Init);
  Owner().SetActive(true);
  CallLua("Init");
}

bool UITeamIconChoosePanelView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  return CallLua<bool>("MobileBackDismiss");
}

void UITeamLockView::Init() {
  PATCHABLE(Init);
  MonoBase::Open();
  CallLua("Init");
}

void UITeamLockView::Close() {
  PATCHABLE(Close);
  // Closing is left to the script: Init opens through MonoBase, but no base close is called here.
  CallLua("Close");
}

}  // namespace Pelorin::Match3::Views
