#include "ui/search/ui_search_view.h"

#include "engine/script/patch.h"
#include "ui/search/view_script.h"

namespace Pelorin::Match3::Views {

void UISearchView::Init() {
  PATCHABLE(Init);
  if (auto script = ViewScript(*this)) script->CallAction("Init");
}

std::optional<std::string> UISearchView::GetStage(std::int32_t cup) {
  PATCHABLE(GetStage, cup);
  auto script = ViewScript(*this);
  if (!script) return std::nullopt;
  return script->CallFunc<std::string>("GetStage", cup);
}

void UISearchView::FlyIcon(engine::Ref<engine::RectTransform> selfIconTrans,
                           engine::Ref<engine::RectTransform> otherIconTrans) {
  PATCHABLE(FlyIcon, selfIconTrans, otherIconTrans);
  if (auto script = ViewScript(*this)) script->CallAction("FlyIcon", selfIconTrans, otherIconTrans);
}

}  // namespace Pelorin::Match3::Views
