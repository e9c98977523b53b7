/*
 * A single element id, read from the battle's start record, decides both the picture and the text
 * of the card. The work is done once, in Start, so a record that changes later does not alter the
 * card.
 */
#include "ui/search/ui_loading_game.h"

#include "battle/battle_records.h"
#include "board/unusual_data.h"
#include "core/lurvik_tools.h"
#include "engine/assets/assets.h"
#include "engine/scene/find_component.h"
#include "engine/script/patch.h"
#include "platform/local_data_manager.h"

namespace Pelorin::Match3::Views {

namespace {

constexpr std::int32_t kDefaultElement = 501;

}  // namespace

std::int32_t UILoadingGame::ElementId(const std::string& elementDesc) {
  PATCHABLE_STATIC(UILoadingGame, ElementId, elementDesc);
  const auto data = Datas::UnusualData::Parse(elementDesc);
  // A parsed id of 0 counts as no element and falls back to 501.
  return data.id != 0 ? data.id : kDefaultElement;
}

void UILoadingGame::Start() {
  PATCHABLE(Start);
  engine::FindComponentIfMissing(_itemIcon, *GetTransform(), "Element/Body/Icon");
  engine::FindComponentIfMissing(_docTxt, *GetTransform(), "Element/Body/Doc");
  Managers::LocalDataManager::Instance()->SetLoadingState(0);
  const auto& info = Datas::BattleInfo::InitInfo;
  // Id 501 gives "icon_501", which serves both as the sprite's file name and as the localisation
  // key. A new element needs both under the same name.
  const std::string key = "icon_" + std::to_string(ElementId(info ? info->elementDesc : std::string()));
  if (_itemIcon) {
    const auto handle = engine::Assets::Load<engine::Sprite>("ui/elements/" + key + ".svg");
    // When the sprite fails to load, the layout's own picture stays and the description is still
    // set.
    if (handle->Succeeded()) _itemIcon->sprite = handle->ResultAs<engine::Sprite>();
  }
  if (_docTxt) _docTxt->SetText(Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key));
}

}  // namespace Pelorin::Match3::Views
