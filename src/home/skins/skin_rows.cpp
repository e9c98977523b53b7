/*
 * Ties card records to skin rows through the goods table: a record stores the worn skin as a goods
 * id, and the goods row with that id holds the skin id to compare with.
 */
#include "home/skins/skin_rows.h"

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"

namespace Pelorin::Match3::Views {

std::vector<engine::Ref<Datas::SkinConfig>> SkinRows::OfCard(std::int32_t cardId) {
  std::vector<engine::Ref<Datas::SkinConfig>> rows;
  for (const auto& row : Services::ConfigResourceLoader::Instance()->SkinConfigs)
    if (row && row->card_id == cardId) rows.push_back(row);
  return rows;
}

std::int32_t SkinRows::EquippedSkinId(const engine::Ref<LuaDatas::CardCommodity>& card) {
  if (!card || card->skinId() == 0) return 0;
  const auto goods = Services::ConfigResourceLoader::Instance()->GetIdConfig(card->skinId());
  return goods ? goods->goods_id : 0;
}

std::int32_t SkinRows::IndexOfEquipped(const std::vector<engine::Ref<Datas::SkinConfig>>& skins,
                                       const engine::Ref<LuaDatas::CardCommodity>& card) {
  // The worn id is turned into a skin id once, before the loop. With rows of skin ids 5, 7 and 9
  // and a worn skin 7, the result is 1.
  const auto worn = EquippedSkinId(card);
  for (std::size_t i = 0; i < skins.size(); ++i)
    if (skins[i]->skin_id == worn) return static_cast<std::int32_t>(i);
  return -1;
}

std::string SkinRows::DisplayName(const Datas::SkinConfig& skin) {
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  if (skin.Gete_skin_type() != Datas::SkinType::None)
    return tools->GetLocalizedString(skin.name_id.value_or(""));
  // A card's own look takes its name from a goods row too, looked up by the card id instead of a
  // skin's goods id.
  const auto goods = Services::ConfigResourceLoader::Instance()->GetIdConfig(skin.card_id);
  return tools->GetLocalizedString(goods ? goods->localizeKey.value_or("") : std::string());
}

}  // namespace Pelorin::Match3::Views
