#include "debug/tools/test_server_edit_view.h"

#include "core/defines.h"
#include "debug/debug_parts.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "platform/persistent_service.h"
#include "records/s_login_param.h"

namespace Pelorin::Test {

std::string TestServerEditView::GetDoorServer() {
  PATCHABLE_STATIC(TestServerEditView, GetDoorServer);
  const auto stored = engine::Preferences::GetString(TestDoorServerKey);
  return stored.empty() ? std::string(Match3::Datas::Defines::HttpVal::DoorServer) : stored;
}

void TestServerEditView::Awake() {
  DebugParts::Take(*this, _resultPnl, "Window");
  DebugParts::TakeField(*this, _newDoorServerUrl, "Window/Body/DoorServer");
  DebugParts::TakeField(*this, _newSelfUid, "Window/Body/Uid");
  DebugParts::Take(*this, _closeBtn, "Window/Body/Close");
  DebugParts::Take(*this, _resultBtn, "Window/Body/Ok");
}

void TestServerEditView::OnEnable() {
  PATCHABLE(OnEnable);
  if (_newDoorServerUrl) _newDoorServerUrl->SetText(GetDoorServer());
  if (_newSelfUid) {
    const auto login = Match3::Services::PersistentService::Instance()->LoadSLoginParam();
    _newSelfUid->SetText(login ? login->uid : std::string());
  }
  // Enabled again after a hide: the handlers are set, not added, so each runs once.
  for (const auto& button : {_closeBtn, _resultBtn}) {
    if (!button) continue;
    button->onClick.Clear();
    button->onClick.Add(this, &TestServerEditView::Close);
  }
}

void TestServerEditView::Close() {
  if (OnCloseEditor) OnCloseEditor();
  Owner().DestroyLater();
}

}  // namespace Pelorin::Test
