// How the season screens draw one good: its icon from the id table (loaded for the
// image's own object, so a picture that arrives after the cell is gone is dropped),
// its localised name, its count text, the games or the time of a fire good, and an
// emote made from a template. Shared by the season pass, the season end, the win
// streak and the sticker cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "config/datas/config_rows.h"
#include "core/match3_util.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "ui/battle_hud/expressions/ui_expression_items.h"

namespace Pelorin::Match3::Views {

class SeasonGoods {
 public:
  SeasonGoods() = delete;

  static Datas::IdType KindOf(std::int32_t id);
  /// The id table's row, or none.
  static engine::Ref<Datas::IdConfig> RowOf(std::int32_t id);
  /// Loads the row's icon into `image`; nothing for no row or no icon.
  static void LoadIcon(const engine::Ref<engine::UiImage>& image, const engine::Ref<Datas::IdConfig>& row);
  static void LoadIcon(const engine::Ref<engine::UiImage>& image, std::int32_t id) {
    LoadIcon(image, RowOf(id));
  }
  /// The localised name of the good; empty for no row.
  static std::string Name(const engine::Ref<Datas::IdConfig>& row);
  static std::string Localized(const std::string& key);
  /// "x" and the count.
  static std::string Times(std::int32_t count);
  /// The text of a fire good in place of "x count": the games of a fire-count good,
  /// the duration of a fire-time good (with " x" and the count above one); empty for
  /// any other good.
  static std::string FireText(Datas::IdType kind, const engine::Ref<Datas::IdConfig>& row,
                              std::int32_t count);
  /// An emote made from `emoteTemplate` under `parent`, shown and given its row.
  static engine::Ref<UIExpressionImgItem> MakeEmote(const engine::Ref<UIExpressionImgItem>& emoteTemplate,
                                                    const engine::Ref<engine::Transform>& parent,
                                                    std::int32_t id);
  /// Shows or hides an object; nothing for none.
  static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
  template <class C>
  static void Show(const engine::Ref<C>& component, bool shown) {
    if (component) component->Owner().SetActive(shown);
  }
  /// Fills a part the layout left unset from the object at `path` under the view (the
  /// view's own object for ""); a missing part stays unset.
  template <class T>
  static void TakePart(const engine::Component& view, engine::Ref<T>& field, std::string_view path) {
    if (field) return;
    auto at = path.empty() ? view.Owner().GetTransform() : view.Owner().GetTransform()->Find(path);
    if (!at) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>)
      field = engine::Ref<engine::SceneObject>(&at->Owner());
    else
      field = at->Owner().template GetComponent<T>();
  }
  /// Sets a rectangle's size, keeping nothing else.
  static void SetSize(const engine::Ref<engine::UiImage>& image, float width, float height);
};

}  // namespace Pelorin::Match3::Views
