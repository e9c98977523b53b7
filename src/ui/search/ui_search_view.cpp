#include "ui/search/ui_search_view.h"

#include <string>

#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {
template <class T>
void FindIfMissing(engine::Ref<T>& field, engine::SceneObject& root, const std::string& path) {
  if (field) return;
  if (auto found = root.GetTransform()->Find(path)) field = found->Owner().template GetComponent<T>();
}
}  // namespace

// The layout's part names, for the fields the layout leaves empty.
void UISearchView::FindParts() {
  auto& root = Owner();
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
    FindIfMissing(*side.icon, root, at + "Icon");
    FindIfMissing(*side.flag, root, at + "Flag");
    FindIfMissing(*side.name, root, at + "Name");
    FindIfMissing(*side.stageIndex, root, at + "Stage/Index");
    FindIfMissing(*side.stageName, root, at + "Stage/Text");
    FindIfMissing(*side.cups, root, at + "Cups/Value");
    FindIfMissing(*side.iconRect, root, at + "Icon");
    FindIfMissing(*side.idRect, root, at + "Name");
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
