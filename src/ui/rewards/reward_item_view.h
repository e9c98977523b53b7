// The general reward cell: one granted or offered good shown as a hero card, a perk
// prize or an icon, with its count, and on a tap either what the good is or the
// screen's own action. Screens fill the same cell again when their list changes.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "records/lua_datas/goods_records.h"
#include "records/purchase_records.h"
#include "ui/rewards/ui_prop_prize_view.h"

class RewardItemView : public engine::Component {
 public:
  /// The card row of a card good; the scripts read and set it.
  engine::Ref<Pelorin::Match3::Datas::CardConfig> CardConfig;
  /// The good shown.
  engine::Ref<Pelorin::Match3::Datas::BaseCommodity> OwnerReward;
  std::function<void()> OnClickSelf;

  /// Takes the parts the layout left unset (see the .cpp's table) and the count
  /// label's layout position, from which every fill offsets it. A cell filled before it
  /// first wakes (a copy under a popup not yet shown) takes them at its first fill.
  void Awake() override;
  void OnDestroy() override;

  /// Fills the cell at `scale`; a card or perk view of an earlier fill goes. With
  /// `showTip` a tap tells what the good is, otherwise it runs `onClick` if given.
  void SetData(engine::Ref<Pelorin::Match3::Datas::BaseCommodity> reward,
               engine::Ref<engine::Transform> _parent, float scale, bool showTip, bool showCount,
               bool showOtherBg, std::function<void()> onClick);
  /// The same for a good from a script record (a server list).
  void SetData(engine::Ref<Pelorin::Match3::LuaDatas::BaseCommodity> reward,
               engine::Ref<engine::Transform> _parent, float scale, bool showTip, bool showCount,
               bool showOtherBg, std::function<void()> onClick);
  /// The claimable glow: "Idle" while shown, "Default" otherwise.
  void SetClaim(bool isShow);

  /// Canvas units the count label rises at scale 0 (less as the cell grows).
  static constexpr float kCountRise = 120.0f;

  engine::Ref<engine::SceneObject> _cardItemPre;
  engine::Ref<engine::SceneObject> _perksItemPre;
  engine::Ref<engine::UiImage> _icon;
  engine::Ref<engine::UiText> _countTxt;
  engine::Ref<Pelorin::Match3::Views::UIClickInfoView> _tipPanel;
  engine::Ref<engine::Button> _btnPanel;
  engine::Ref<engine::SceneObject> _itemPanel;
  engine::Ref<engine::SceneObject> _itemBg;
  engine::Ref<engine::SceneObject> _aniBgPanel;
  engine::Ref<engine::SceneObject> _particalPanel;
  engine::Ref<engine::ClipPlayer> _sAnim;

 private:
  void TakeParts();
  void ClearItem();
  void ShowCard(float scale);
  void ShowPerk(const engine::Ref<Pelorin::Match3::Datas::IdConfig>& row, float scale);
  void ShowIcon(const engine::Ref<Pelorin::Match3::Datas::IdConfig>& row, float scale, bool showOtherBg);
  void ShowCount(const engine::Ref<Pelorin::Match3::Datas::IdConfig>& row, float scale, bool showCount);
  void SetClick(bool showTip, std::function<void()> onClick);

  /// The card or perk view of the current fill.
  engine::Ref<engine::SceneObject> _item;
  glm::vec2 _countHome{0.0f};
  std::function<void()> _onTap;
  /// Hidden, so not copied with the component: each copy takes its own parts.
  ZIN_HIDDEN bool _partsTaken = false;
};
