/*
 * Switches the skin button between its four objects and decides which one fits the selected skin.
 * The four state methods go through ShowOnly, which hides all parts before it shows one, so two
 * states cannot overlap. SkinStateRule::Apply weighs the skin against the player's card record and
 * passes its result to the button, the marks and the caller's two variables. It never hides a
 * mark, so the caller must clear both first.
 */
#include "home/skins/ui_skin_btn_controller.h"

#include <vector>

#include "config/config_resource_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/skins/skin_rows.h"

namespace Pelorin::Match3::Views {

void UISkinBtnController::Awake() {
  // Parts that are already set are kept; only the empty ones are looked up by name.
  if (!_selectBtnl) _selectBtnl = HomeParts::Object(*this, "SelectButton");
  if (!_selected) _selected = HomeParts::Object(*this, "Selected");
  if (!_belock) _belock = HomeParts::Object(*this, "Locked");
  if (!_uiBuySkin) _uiBuySkin = HomeParts::Object(*this, "BuyButton");
}

void UISkinBtnController::CloseAll() {
  PATCHABLE(CloseAll);
  for (const auto& part : {_selectBtnl, _selected, _belock, _uiBuySkin}) HomeParts::SetActive(part, false);
}

void UISkinBtnController::ShowOnly(const engine::Ref<engine::SceneObject>& part) {
  CloseAll();
  HomeParts::SetActive(part, true);
}

void UISkinBtnController::ShowSelected() {
  PATCHABLE(ShowSelected);
  ShowOnly(_selected);
}

void UISkinBtnController::ShowSelectBtn() {
  PATCHABLE(ShowSelectBtn);
  ShowOnly(_selectBtnl);
}

void UISkinBtnController::Showlock() {
  PATCHABLE(Showlock);
  ShowOnly(_belock);
}

void UISkinBtnController::ShowBuySkin() {
  PATCHABLE(ShowBuySkin);
  ShowOnly(_uiBuySkin);
}

void UISkinBtnController::ShowOpenWindow() {
  PATCHABLE(ShowOpenWindow);
  CloseAll();
  HomeParts::SetActive(_uiBuySkin, false);
}

namespace {
using State = SkinStateRule::State;

/// The goods rows of the skins the player owns of the card, in the record's order.
std::vector<engine::Ref<Datas::IdConfig>> OwnedSkinRows(const LuaDatas::CardCommodity& card) {
  // Null entries and goods ids without a row are left out, so the list can be shorter than the
  // record's: three skins, one of them unknown, give two rows. If none is left, the rule treats
  // the card as having no owned skins.
  std::vector<engine::Ref<Datas::IdConfig>> rows;
  const auto skins = card.skins();
  auto loader = Services::ConfigResourceLoader::Instance();
  for (std::int32_t i = 0; skins && i < skins->Count(); ++i)
    if (auto skin = skins->Item(i))
      if (auto row = loader->GetIdConfig(skin->skinId())) rows.push_back(row);
  return rows;
}

}  // namespace

State SkinStateRule::Apply(const Datas::SkinConfig& skin, const engine::Ref<LuaDatas::CardCommodity>& card,
                           UISkinBtnController* buttons, const Marks& marks, bool& selectskin,
                           std::int32_t& selectSkinID) {
  const auto owned = card ? OwnedSkinRows(*card) : std::vector<engine::Ref<Datas::IdConfig>>{};
  const bool ownLook = skin.Gete_skin_type() == Datas::SkinType::None;
  auto show = [&](State state) {
    // The button is optional: without it the state is still worked out, marked and returned.
    if (buttons) {
      switch (state) {
        case State::Equipped: buttons->ShowSelected(); break;
        case State::Usable: buttons->ShowSelectBtn(); break;
        case State::Locked: buttons->Showlock(); break;
        case State::Buyable: buttons->ShowBuySkin(); break;
      }
    }
    if (state == State::Equipped) HomeParts::SetActive(marks.equipped, true);
    if (state == State::Buyable) HomeParts::SetActive(marks.lock, true);
    if (state == State::Usable) selectskin = false;
    return state;
  };
  if (!owned.empty() && !ownLook) {
    // Tested before the search, since a worn skin is normally among the owned ones and would come
    // out as Usable.
    if (SkinRows::EquippedSkinId(card) == skin.skin_id) return show(State::Equipped);
    for (const auto& row : owned)
      if (row->goods_id == skin.skin_id) {
        // The request needs the goods id, not the skin id. If the goods row 5001 has goods_id 12,
        // skin 12 puts 5001 here.
        selectSkinID = row->id;
        return show(State::Usable);
      }
    return show(State::Locked);
  }
  if (!owned.empty()) {
    // The record is not null here, because owned rows can only come from one. A worn id of 0 means
    // the card's own look; the same 0 is what the use button sends to return to it.
    if (card->skinId() == 0) return show(State::Equipped);
    selectSkinID = 0;
    return show(State::Usable);
  }
  // With no owned skin there is nothing else to wear, so the own look counts as equipped without a
  // look at the record.
  if (ownLook) {
    selectSkinID = 0;
    return show(State::Equipped);
  }
  // Reached only for a real skin of a card with no owned skins; buy_type then separates what can
  // be got from what stays locked.
  const auto buy = static_cast<Datas::SkinBuyType>(skin.buy_type);
  if (buy == Datas::SkinBuyType::Buy || buy == Datas::SkinBuyType::Season) return show(State::Buyable);
  return show(State::Locked);
}

}  // namespace Pelorin::Match3::Views
