// Lookups over the skin table that the skin views share: a card's skins in table
// order, the skin a card record wears, and a skin's shown name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/datas/config_rows.h"
#include "records/lua_datas/goods_records.h"

namespace Pelorin::Match3::Views {

class SkinRows {
 public:
  SkinRows() = delete;

  /// The skin rows of the card, its own look (type None) among them, in table order.
  static std::vector<engine::Ref<Datas::SkinConfig>> OfCard(std::int32_t cardId);
  /// The skin id of the goods the record wears; 0 for none or an unknown goods id.
  static std::int32_t EquippedSkinId(const engine::Ref<LuaDatas::CardCommodity>& card);
  /// The index of the worn skin in `skins`; -1 when it is not there.
  static std::int32_t IndexOfEquipped(const std::vector<engine::Ref<Datas::SkinConfig>>& skins,
                                      const engine::Ref<LuaDatas::CardCommodity>& card);
  /// A skin's localised name; the card's own name for its own look.
  static std::string DisplayName(const Datas::SkinConfig& skin);
};

}  // namespace Pelorin::Match3::Views
