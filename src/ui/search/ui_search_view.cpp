#include "ui/search/ui_search_view.h"

#include <string>

#include "engine/scene/find_component.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

// The layout's part names, for the fields the layout leaves empty.
void UISearchView::FindParts() {
  auto& root = Owner();
  const auto& tree = *root.GetTransform();
  struct Side {
    const char* card;
    engine::Ref<engine::UiImage>*icon, *flag;
    engine::Ref<engine::UiText>*name, *stageIndex, *stageName, *cups;
    engine::Ref<engine::RectTransform>*iconRect, *idRect;
    engine::Ref<engine::SceneObject>* cupView;
  };
  for (const auto& side :
       {Side{"User/Body/", &_userIconImg, &_userFlagImg, &_userNameText, &_userStageIndexText,
             &_userStageNameText, &_userCupText, &_userIcon, &_userIdText, &_selfCupView},
        Side{"Other/Body/", &_otherIconImg, &_otherFlagImg, &_otherNameText, &_otherStageIndexText,
             &_otherStageNameText, &_otherCupText, &_otherIcon, &_otherIdText, &_otherCupView}}) {
    const std::string at = side.card;
    engine::FindComponentIfMissing(*side.icon, tree, at + "Icon");
    engine::FindComponentIfMissing(*side.flag, tree, at + "Flag");
    engine::FindComponentIfMissing(*side.name, tree, at + "Name");
    engine::FindComponentIfMissing(*side.stageIndex, tree, at + "Stage/Index");
    engine::FindComponentIfMissing(*side.stageName, tree, at + "Stage/Text");
    engine::FindComponentIfMissing(*side.cups, tree, at + "Cups/Value");
    engine::FindComponentIfMissing(*side.iconRect, tree, at + "Icon");
    engine::FindComponentIfMissing(*side.idRect, tree, at + "Name");
    if (!*side.cupView)
      if (auto found = root.GetTransform()->Find(at + "Cups"))
        *side.cupView = engine::Ref<engine::SceneObject>(&found->Owner());
  }
}

void UISearchView::Init() {
  PATCHABLE(Init);
  FindParts();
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
