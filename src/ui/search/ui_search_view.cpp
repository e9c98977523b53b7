#include "ui/search/ui_search_view.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void UISearchView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

std::optional<std::string> UISearchView::GetStage(std::int32_t cup) {
  PATCHABLE(GetStage, cup);
  if (!ScriptTable()) return std::nullopt;
  return CallLua<std::string>("GetStage", cup);
}

void UISearchView::FlyIcon(engine::Ref<engine::RectTransform> selfIconTrans,
                           engine::Ref<engine::RectTransform> otherIconTrans) {
  PATCHABLE(FlyIcon, selfIconTrans, otherIconTrans);
  CallLua("FlyIcon", selfIconTrans, otherIconTrans);
}

}  // namespace Pelorin::Match3::Views
