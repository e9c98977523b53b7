/*
 * Each entry point passes its call to the script function of the same name; no base method runs
 * here.
 */
#include "ui/profile/ui_profile_views.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UIPlayerInfoView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UIPlayerInfoView::ShowPlayerInfo(const std::string& uid) {
  PATCHABLE(ShowPlayerInfo, uid);
  CallLua("ShowPlayerInfo", uid);
}

void UIPlayerInfoView::Open() {
  PATCHABLE(Open);
  CallLua("Open");
}

}  // namespace Pelorin::Match3::Views
