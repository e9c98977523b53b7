/*
 * Fills one reward cell from a good and can fill it again later. SetData stores the good in
 * OwnerReward, destroys the view of the earlier fill, and lets the id's type choose between a
 * card, a perk and an icon; the count label and the tap action follow. TakeParts has to run before
 * any part is touched, so SetData and SetClaim call it themselves instead of relying on Awake.
 * Parts may be missing, and the steps that need a missing one are skipped.
 */
#include "ui/rewards/reward_item_view.h"

#include <string>
#include <utility>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/scene/find_component.h"
#include "engine/script/patch.h"
#include "engine/ui/rect_transform.h"

namespace {

using Pelorin::Match3::Datas::IdType;
using Pelorin::Match3::Services::ConfigResourceLoader;
namespace Views = Pelorin::Match3::Views;

// Gives a null Ref when nothing lies at the path; Show and ScaleXY accept that, so callers need no
// test of their own.
engine::Ref<engine::SceneObject> ObjectAt(const engine::Component& owner, std::string_view path) {
  auto found = owner.Owner().GetTransform()->Find(path);
  return found ? engine::Ref<engine::SceneObject>(&found->Owner()) : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

// Keeps the part's own z, so only its width and height follow the cell's scale.
void ScaleXY(const engine::Ref<engine::SceneObject>& part, float x, float y) {
  if (!part) return;
  const auto z = part->GetTransform()->LocalScale().z;
  part->GetTransform()->SetLocalScale({x, y, z});
}

// A copy made under the item panel keeps the template's local position, which was taken
// against the cell's own pivot; a cell pinned by its top edge would show the view half a
// cell low. The copy sits where the template sits, relative to its new parent.
void PlaceAsTemplate(const engine::Ref<engine::SceneObject>& copy,
                     const engine::Ref<engine::SceneObject>& original) {
  // Either cast gives null when that transform is not a RectTransform; the copy then stays where
  // Instantiate put it.
  auto to = engine::RefCast<engine::RectTransform>(copy->GetTransform());
  auto from = engine::RefCast<engine::RectTransform>(original->GetTransform());
  if (to && from) to->SetAnchoredPosition(from->AnchoredPosition());
}

// Id-table kinds whose cell shows no count: the month card and the two passes.
bool HidesCount(std::int32_t rowType) { return rowType == 22 || rowType == 23 || rowType == 24; }

}  // namespace

void RewardItemView::Awake() { TakeParts(); }

void RewardItemView::TakeParts() {
  // The flag is set before the work, so Awake and every later fill return here. That matters for
  // _countHome: ShowCount moves the label, and reading its position a second time would take the
  // moved place for the layout's.
  if (std::exchange(_partsTaken, true)) return;
  struct Slot {
    // A reference to the member itself, so the loop below writes straight into the component;
    // fields the layout has already set are kept.
    engine::Ref<engine::SceneObject>& field;
    std::string_view path;
  };
  const Slot objects[] = {{_cardItemPre, "CardTemplate"}, {_perksItemPre, "PerkTemplate"},
                          {_itemPanel, "Item"},           {_itemBg, "Bg"},
                          {_aniBgPanel, "Glow"},          {_particalPanel, "Sparkle"}};
  for (const auto& slot : objects)
    if (!slot.field) slot.field = ObjectAt(*this, slot.path);
  engine::FindComponentIfMissing(_icon, *GetTransform(), "Icon");
  engine::FindComponentIfMissing(_countTxt, *GetTransform(), "Count");
  engine::FindComponentIfMissing(_tipPanel, *GetTransform(), "ClickInfo");
  if (!_btnPanel) _btnPanel = Owner().GetComponent<engine::Button>();
  if (!_sAnim) _sAnim = Owner().GetComponent<engine::ClipPlayer>();
  if (auto rect =
          _countTxt ? engine::RefCast<engine::RectTransform>(_countTxt->Owner().GetTransform()) : nullptr)
    _countHome = rect->AnchoredPosition();
  if (_btnPanel) {
    // One handler for the cell's life; each fill only changes what a tap does.
    engine::Weak<RewardItemView> weak(this);
    // The weak reference keeps the button's handler from holding the cell alive, and the key lets
    // OnDestroy remove exactly this handler. A tap does nothing while _onTap is empty.
    _btnPanel->onClick.Add(engine::HandlerKey::Of(this), [weak] {
      if (auto self = weak.Lock(); self && self->_onTap) self->_onTap();
    });
  }
}

void RewardItemView::OnDestroy() {
  if (_btnPanel) _btnPanel->onClick.Remove(engine::HandlerKey::Of(this));
  // Also releases whatever the screen's onClick captured.
  _onTap = nullptr;
}

void RewardItemView::SetData(engine::Ref<Pelorin::Match3::Datas::BaseCommodity> reward,
                             engine::Ref<engine::Transform> _parent, float scale, bool showTip,
                             bool showCount, bool showOtherBg, std::function<void()> onClick) {
  PATCHABLE(SetData, reward, _parent, scale, showTip, showCount, showOtherBg, onClick);
  TakeParts();
  // Stored before the Show methods run: they read OwnerReward without testing it, which the null
  // return below makes valid.
  OwnerReward = reward;
  ClearItem();
  if (_parent) Owner().GetTransform()->SetParent(_parent, false);
  if (!reward) return;
  auto loader = ConfigResourceLoader::Instance();
  // The row stays null while the id table is not loaded. The icon then has no picture and the
  // count falls back to an empty param, but the fill still goes through.
  auto row = loader->IdConfigs ? loader->GetIdConfig(reward->id) : nullptr;
  switch (Pelorin::Match3::Utilities::Match3Util::GetIdType(reward->id)) {
    case IdType::Card: ShowCard(scale); break;
    case IdType::Perks: ShowPerk(row, scale); break;
    default: ShowIcon(row, scale, showOtherBg); break;
  }
  ShowCount(row, scale, showCount);
  SetClick(showTip, std::move(onClick));
}

// Copies id and count into a plain good and hands it to the other overload, so both sources share
// one path. A null record passes on as a null good, which still clears the old view and reparents
// the cell.
void RewardItemView::SetData(engine::Ref<Pelorin::Match3::LuaDatas::BaseCommodity> reward,
                             engine::Ref<engine::Transform> _parent, float scale, bool showTip,
                             bool showCount, bool showOtherBg, std::function<void()> onClick) {
  auto good = reward ? Pelorin::Match3::Datas::BaseCommodity::Make(reward->id(), reward->count()) : nullptr;
  SetData(good, std::move(_parent), scale, showTip, showCount, showOtherBg, std::move(onClick));
}

void RewardItemView::ClearItem() {
  // A refilled cell keeps no view of its earlier good.
  if (auto old = std::exchange(_item, nullptr)) old->DestroyNow();
}

void RewardItemView::ShowCard(float scale) {
  Show(_itemBg, false);
  if (_icon) _icon->Owner().SetActive(false);
  auto loader = ConfigResourceLoader::Instance();
  // Assigned on every card fill, also to null, so a refilled cell never pairs the new good with
  // the row of an earlier card.
  CardConfig = loader->CardConfigs ? loader->GetCardConfig(OwnerReward->id) : nullptr;
  if (_cardItemPre && _itemPanel) {
    _item = engine::SceneObject::Instantiate(_cardItemPre, _itemPanel->GetTransform(), false);
    PlaceAsTemplate(_item, _cardItemPre);
    _item->SetActive(true);
    _item->GetTransform()->SetLocalScale(glm::vec3(scale));
    if (auto card = _item->GetComponent<Views::UICardView>(); card && CardConfig) {
      // The qualified call runs the base class's Init itself, without virtual dispatch, before the
      // card is given its row.
      card->MonoBase::Init();
      card->Init(CardConfig, 0, true, nullptr, nullptr);
    }
  }
  // The glow is drawn slightly larger than the card: a scale of 0.35 gives 0.43 in x and y.
  ScaleXY(_aniBgPanel, scale + 0.08f, scale + 0.08f);
  if (_particalPanel) _particalPanel->GetTransform()->SetLocalScale({scale + 0.1f, scale, scale});
}

// Builds the perk prize from its template under the item panel. Without the template or the panel
// it stops after hiding the background and icon, and _item stays null from ClearItem.
void RewardItemView::ShowPerk(const engine::Ref<Pelorin::Match3::Datas::IdConfig>& row, float scale) {
  Show(_itemBg, false);
  if (_icon) _icon->Owner().SetActive(false);
  if (!_perksItemPre || !_itemPanel) return;
  _item = engine::SceneObject::Instantiate(_perksItemPre, _itemPanel->GetTransform(), false);
  PlaceAsTemplate(_item, _perksItemPre);
  _item->SetActive(true);
  // Perk views are enlarged by a fixed step on top of the cell's scale, so 0.35 becomes 0.95.
  _item->GetTransform()->SetLocalScale(glm::vec3(scale + 0.6f));
  if (auto perk = _item->GetComponent<Views::UIPropPrizeView>(); perk && row)
    perk->Init(row, OwnerReward->count, true);
}

void RewardItemView::ShowIcon(const engine::Ref<Pelorin::Match3::Datas::IdConfig>& row, float scale,
                              bool showOtherBg) {
  if (!_icon) return;
  _icon->Owner().SetActive(true);
  // With the background the icon shrinks to leave a rim around it, otherwise it fills more of the
  // cell. At scale 0.35 that is 0.20 inside a background of 0.42, or 0.40 alone.
  const float iconScale = showOtherBg ? scale - 0.15f : scale + 0.05f;
  ScaleXY(engine::Ref<engine::SceneObject>(&_icon->Owner()), iconScale, iconScale);
  Show(_itemBg, showOtherBg);
  ScaleXY(_itemBg, scale + 0.07f, scale + 0.07f);
  ScaleXY(_aniBgPanel, scale + 0.08f, scale + 0.08f);
  if (_particalPanel) _particalPanel->GetTransform()->SetLocalScale(glm::vec3(scale));
  // Without its picture the image would draw a white block: it shows once the icon is in.
  _icon->sprite = nullptr;
  _icon->SetEnabled(false);
  if (!row || !row->icon || row->icon->empty()) return;
  // The load may finish after the image is gone, so the callback holds it weakly. If the image or
  // the sprite is missing by then, nothing is changed and the image stays disabled.
  engine::Weak<engine::UiImage> image(_icon);
  ConfigResourceLoader::Instance()->LoadAssetAsync(engine::Ref<engine::SceneObject>(&Owner()),
                                                   Pelorin::Match3::Services::AssetType::ConfigImage,
                                                   *row->icon, [image](engine::Ref<engine::Sprite> sprite) {
                                                     auto target = image.Lock();
                                                     if (!target || !sprite) return;
                                                     target->sprite = sprite;
                                                     target->SetEnabled(true);
                                                   });
}

// Chooses the label by the good's type, then sizes and places it. The label rises by (1 - scale) *
// kCountRise from _countHome: 78 units at scale 0.35, none at scale 1.
void RewardItemView::ShowCount(const engine::Ref<Pelorin::Match3::Datas::IdConfig>& row, float scale,
                               bool showCount) {
  if (!_countTxt) return;
  // An empty text stands for a hidden count; size and position are left as they are, since nothing
  // is drawn.
  if (!showCount || (row && HidesCount(row->type))) return _countTxt->SetText("");
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  const auto param = row && row->param ? *row->param : std::string();
  switch (Pelorin::Match3::Utilities::Match3Util::GetIdType(OwnerReward->id)) {
    case IdType::Firecount:
      _countTxt->SetText(param + " " + tools->GetLocalizedString("reward.onfire.games"));
      break;
    // The id row's param is parsed as a number; an empty param gives 0.
    case IdType::Firetime: _countTxt->SetText(tools->GetDayTimeLeft(std::atoi(param.c_str()))); break;
    case IdType::CardSkin: _countTxt->SetText("Skin"); break;
    default: _countTxt->SetText("x" + std::to_string(OwnerReward->count)); break;
  }
  // Small cells would make the label unreadable at their own scale, so up to 0.5 it takes the
  // complement: 0.35 gives 0.65, while 0.8 stays 0.8.
  const float labelScale = scale > 0.5f ? scale : 1.0f - scale;
  _countTxt->Owner().GetTransform()->SetLocalScale(glm::vec3(labelScale));
  // From the layout's position, so that a refilled cell does not climb.
  if (auto rect = engine::RefCast<engine::RectTransform>(_countTxt->Owner().GetTransform()))
    rect->SetAnchoredPosition({_countHome.x, _countHome.y + (1.0f - scale) * kCountRise});
}

void RewardItemView::SetClick(bool showTip, std::function<void()> onClick) {
  if (showTip) {
    engine::Weak<RewardItemView> weak(this);
    // The closure is stored in the cell it refers to, so a strong reference here would be a cycle
    // that keeps the cell alive. It reads OwnerReward when tapped, not when set, and so describes
    // the good shown at that moment.
    _onTap = [weak] {
      auto self = weak.Lock();
      if (!self || !self->OwnerReward) return;
      if (Pelorin::Match3::Tools::SignalBus::OnPlayAudio)
        Pelorin::Match3::Tools::SignalBus::OnPlayAudio("AL_Normal_Click");
      if (self->_tipPanel)
        self->_tipPanel->showClickInfo(self->OwnerReward->id, self->OwnerReward->count, 1.0f);
    };
    return;
  }
  // An empty onClick replaces the earlier fill's action too, which leaves the cell without a tap
  // action.
  _onTap = std::move(onClick);
}

void RewardItemView::SetClaim(bool isShow) {
  PATCHABLE(SetClaim, isShow);
  TakeParts();
  if (!_sAnim) return;
  _sAnim->Stop();
  _sAnim->Play(isShow ? "Idle" : "Default");
}
