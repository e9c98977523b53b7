// The skin button's four states, at most one shown: use the skin, equipped, locked,
// get it. Beside it, the rule that the skin views share to choose the state for the
// selected skin from the player's record of the card.
#pragma once

#include <cstdint>

#include "config/datas/config_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "records/lua_datas/goods_records.h"

namespace Pelorin::Match3::Views {

class UISkinBtnController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _selectBtnl;
  engine::Ref<engine::SceneObject> _selected;
  engine::Ref<engine::SceneObject> _belock;
  engine::Ref<engine::SceneObject> _uiBuySkin;

  void Awake() override;
  void CloseAll();
  void ShowSelected();
  void ShowSelectBtn();
  void Showlock();
  void ShowBuySkin();
  /// Leaves all four hidden.
  void ShowOpenWindow();

 private:
  void ShowOnly(const engine::Ref<engine::SceneObject>& part);
};

/// The skin-state rule. The two marks start hidden; `selectskin` and `selectSkinID`
/// are the view's request flag and the goods id its use button would send.
class SkinStateRule {
 public:
  struct Marks {
    engine::Ref<engine::SceneObject> equipped;
    engine::Ref<engine::SceneObject> lock;
  };
  /// What the rule decided: the button state it showed.
  enum class State : std::int32_t { Equipped, Usable, Locked, Buyable };

  static State Apply(const Datas::SkinConfig& skin, const engine::Ref<LuaDatas::CardCommodity>& card,
                     UISkinBtnController* buttons, const Marks& marks, bool& selectskin,
                     std::int32_t& selectSkinID);
};

}  // namespace Pelorin::Match3::Views
