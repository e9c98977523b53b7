// The player's perk stock as the loadout reads it: the init info's item list, one
// entry an id, and the perk pictures the loadout's views show. Entries are copied
// out; the list itself changes only through the server's answers (and the two free
// perks the loadout adds when they are missing).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/datas/config_rows.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_image.h"
#include "records/purchase_records.h"

namespace Pelorin::Match3::Tools {

class PerksStock {
 public:
  /// Every stock entry, in stock order; none without init info.
  static std::vector<engine::Ref<Datas::BaseCommodity>> Entries();
  /// A copy of the entry with `id`, or none.
  static engine::Ref<Datas::BaseCommodity> Find(std::int32_t id);
  /// Appends {id, count} unless the stock has an entry with `id`.
  static void AddIfMissing(std::int32_t id, std::int32_t count);

  /// The perk table's row of `id`, or none.
  static engine::Ref<Datas::PropConfig> Row(std::int32_t id);
  /// The perk table's rows in table order.
  static std::vector<engine::Ref<Datas::PropConfig>> Rows();
  /// The picture of a perk by its row's icon name; none (logged) when there is none.
  static engine::Ref<engine::Sprite> Icon(const std::string& icon);
  /// A home picture of goods (coins, spins) by name; none (logged) when there is none.
  static engine::Ref<engine::Sprite> HomeIcon(const std::string& icon);
  /// Shows the picture of `row` on `image`; a missing picture leaves the old one.
  static void ShowIcon(const engine::Ref<engine::UiImage>& image, const engine::Ref<Datas::PropConfig>& row);
  /// The localised name of a perk (the id table's key).
  static std::string Name(std::int32_t id);
};

}  // namespace Pelorin::Match3::Tools
