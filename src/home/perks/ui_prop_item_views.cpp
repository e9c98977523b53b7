/*
 * Draws the perk entries, the perk picture, the pop container and the gift box. An entry's Init
 * with a row stores the data and then calls the virtual Init without arguments, which fills the
 * parts and, in the free and paid kinds, connects the tap. A tap goes out through OnClickPerks,
 * and the receiver may answer with SetSelectDisplayState or UpdateInfo before the entry looks at
 * its own state again. The tip bubble uses its scale and its active flag as its state, together
 * with one delayed hide.
 */
#include "home/perks/ui_prop_item_views.h"

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "home/home_parts.h"
#include "home/perks/perks_stock.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::PerksUseState;
using Tools::SignalBus;

constexpr float kTipSeconds = 0.25f;
// Counted from the start of the growing, so the bubble stands at full size for about 0.75 seconds
// before it shrinks for another 0.25.
constexpr float kTipShownSeconds = 1.0f;
// UIPropsItem::Init treats these two ids as free perks: they get the free background and no count
// badge.
constexpr std::int32_t kHammer = 201;
constexpr std::int32_t kShuffle = 202;

void ShowPart(const engine::Ref<engine::UiImage>& part, bool shown) {
  if (part && part->IsAlive()) part->Owner().SetActive(shown);
}

// Says whether the part itself is switched on; a null or destroyed part counts as hidden.
bool IsShown(const engine::Ref<engine::UiImage>& part) {
  return part && part->IsAlive() && part->Owner().ActiveSelf();
}

void SetLabel(const engine::Ref<engine::UiText>& label, const std::string& text) {
  if (label && label->IsAlive()) label->SetText(text);
}

std::int32_t CountOf(const engine::Ref<Datas::BaseCommodity>& record) { return record ? record->count : 0; }

void PlayClick() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
}

std::string Localised(const std::string& key) {
  return ::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
}

}  // namespace

// ---- The list entry's base.

void UIPropBaseItemview::Awake() {
  _partsFound = true;
  _propUnlockImg = HomeParts::Find<engine::UiImage>(*this, "Back");
  _propImg = HomeParts::Find<engine::UiImage>(*this, "Icon");
  _propMaskImg = HomeParts::Find<engine::UiImage>(*this, "Mask");
  _propSelectMaskImg = HomeParts::Find<engine::UiImage>(*this, "SelectMask");
  _propDesImg = HomeParts::Find<engine::UiImage>(*this, "Tip");
  _propDesText = HomeParts::Find<engine::UiText>(*this, "Tip/Label");
  _propNameText = HomeParts::Find<engine::UiText>(*this, "Name");
  _propSelcetBtn = HomeParts::Find<engine::Button>(*this, "");
}

void UIPropBaseItemview::OnDestroy() {
  // The delayed hide may still be waiting when the entry goes, so it is cancelled here.
  if (_useTipTweener) _useTipTweener->Kill();
  MonoBase::OnDestroy();
}

// Sets the row, id, record and state before the inner Init, which reads them to fill the entry.
// The record is built anew from the id and the count, so a null record becomes one with a count of
// 0.
void UIPropBaseItemview::Init(engine::Ref<Datas::PropConfig> row, engine::Ref<Datas::BaseCommodity> record,
                              PerksUseState state) {
  PATCHABLE(Init, row, record, state);
  // Awake is virtual, so a paid entry finds its count badge and add button here too.
  if (!_partsFound) Awake();
  PropConfig = row;
  PropId = row ? row->id : 0;
  Commodity = Datas::BaseCommodity::Make(PropId, CountOf(record));
  UseState = state;
  ShowPart(_propDesImg, false);
  Init();
}

void UIPropBaseItemview::Init() {
  PATCHABLE(Init);
  SetLabel(_propNameText, Tools::PerksStock::Name(PropId));
  Tools::PerksStock::ShowIcon(_propImg, PropConfig);
  ShowPart(_propMaskImg, false);
  ShowPart(_propSelectMaskImg, false);
}

// The base has no selected look; the free and paid kinds override this.
void UIPropBaseItemview::SetSelectDisplayState(bool isSelected) {
  PATCHABLE(SetSelectDisplayState, isSelected);
}

// Keeps the reference it is given, unlike Init, which makes a record of its own. It may therefore
// be null, and CountOf reads that as 0.
void UIPropBaseItemview::UpdateInfo(engine::Ref<Datas::BaseCommodity> record) {
  PATCHABLE(UpdateInfo, record);
  Commodity = record;
}

void UIPropBaseItemview::RefreshInfo() {
  PATCHABLE(RefreshInfo);
  ShowPart(_propDesImg, false);
  SetLabel(_propDesText, "");
}

void UIPropBaseItemview::ListenToTap() {
  if (!_propSelcetBtn) return;
  engine::Weak<UIPropBaseItemview> weak(this);
  // Init may run again on the same entry, and one tap must not be reported twice.
  _propSelcetBtn->onClick.Clear();
  _propSelcetBtn->onClick.Add([weak] {
    auto self = weak.Lock();
    if (!self) return;
    // Must come before the state is tested, because the callback can change UseState through
    // SetSelectDisplayState. A perk that this very tap puts into the slot then shows its bubble as
    // well.
    self->ReportTap();
    // The loadout has just set the state: a perk in a slot says so.
    if (self->UseState == PerksUseState::Using) self->ShowSelectTipAnimation();
  });
}

void UIPropBaseItemview::ReportTap() {
  PlayClick();
  if (OnClickPerks) OnClickPerks(engine::Ref<UIPropBaseItemview>(this));
}

// Acts on what the bubble is doing: a hidden one grows and gets a delayed hide, a fully grown one
// shrinks at once, and one in motion is left alone.
void UIPropBaseItemview::ShowSelectTipAnimation() {
  PATCHABLE(ShowSelectTipAnimation);
  if (!_propDesImg || !_propDesImg->IsAlive()) return;
  auto bubble = _propDesImg->Owner().GetTransform();
  if (!IsShown(_propDesImg)) {
    ShowPart(_propDesImg, true);
    bubble->SetLocalScale(glm::vec3(0.0f));
    engine::tweens::Scale(bubble, 1.0f, kTipSeconds)->SetEase(engine::Ease::OutQuad);
    SetLabel(_propDesText, Localised("win.perks.selected"));
    // A hide left over from an earlier showing would otherwise close the new bubble too early.
    if (_useTipTweener) _useTipTweener->Kill();
    engine::Weak<UIPropBaseItemview> weak(this);
    _useTipTweener = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kTipShownSeconds, [weak] {
      if (auto self = weak.Lock()) self->HideTipAnimated();
    });
    return;
  }
  // Growing or shrinking: the running tween finishes what it does.
  if (bubble->LocalScale().x != 1.0f) return;
  // The delayed hide is dropped, or it would start a second shrink after this one.
  if (_useTipTweener) _useTipTweener->Kill();
  HideTipAnimated();
}

// Switches the bubble off once it has shrunk, so that IsShown turns false and the next tap lets it
// grow again. The end of the tween holds the image weakly, as the image may be destroyed before
// then.
void UIPropBaseItemview::HideTipAnimated() {
  if (!_propDesImg || !_propDesImg->IsAlive()) return;
  engine::Weak<engine::UiImage> bubble(_propDesImg);
  engine::tweens::Scale(_propDesImg->Owner().GetTransform(), 0.0f, kTipSeconds)
      ->SetEase(engine::Ease::OutQuad)
      .OnComplete([bubble] {
        if (auto image = bubble.Lock()) image->Owner().SetActive(false);
      });
}

// ---- The entry of a free perk.

void UIPropFreeItemview::Init(engine::Ref<Datas::PropConfig> row, engine::Ref<Datas::BaseCommodity> record,
                              PerksUseState state) {
  PATCHABLE(Init, row, record, state);
  UIPropBaseItemview::Init(row, record, state);
  // A free perk never runs out.
  Commodity = Datas::BaseCommodity::Make(PropId, 1);
}

void UIPropFreeItemview::Init() {
  PATCHABLE(Init);
  UIPropBaseItemview::Init();
  ListenToTap();
}

// A free perk needs no stock, so the selection alone decides between `Using` and `None`.
void UIPropFreeItemview::SetSelectDisplayState(bool isSelected) {
  PATCHABLE(SetSelectDisplayState, isSelected);
  ShowPart(_propSelectMaskImg, isSelected);
  UseState = isSelected ? PerksUseState::Using : PerksUseState::None;
}

void UIPropFreeItemview::UpdateInfo(engine::Ref<Datas::BaseCommodity> record) {
  PATCHABLE(UpdateInfo, record);
  UIPropBaseItemview::UpdateInfo(record);
}

// ---- The entry of a paid perk.

void UIPropPayItemview::Awake() {
  UIPropBaseItemview::Awake();
  _propCountImg = HomeParts::Find<engine::UiImage>(*this, "Count");
  _propCountText = HomeParts::Find<engine::UiText>(*this, "Count/Value");
  _propAddBtn = HomeParts::Find<engine::Button>(*this, "AddButton");
  // The sprite on the back image at this moment is kept as the unlocked background; the locked one
  // comes from a separate image.
  if (_propUnlockImg) _payBackground = _propUnlockImg->sprite;
  if (auto lockBack = HomeParts::Find<engine::UiImage>(*this, "LockBack")) _lockBackground = lockBack->sprite;
}

void UIPropPayItemview::Init(engine::Ref<Datas::PropConfig> row, engine::Ref<Datas::BaseCommodity> record,
                             PerksUseState state) {
  PATCHABLE(Init, row, record, state);
  if (_propUnlockImg)
    _propUnlockImg->sprite = state == PerksUseState::Lock ? _lockBackground : _payBackground;
  UIPropBaseItemview::Init(row, record, state);
}

void UIPropPayItemview::Init() {
  PATCHABLE(Init);
  UIPropBaseItemview::Init();
  ListenToTap();
  if (_propAddBtn) {
    engine::Weak<UIPropPayItemview> weak(this);
    _propAddBtn->onClick.Clear();
    _propAddBtn->onClick.Add([weak] {
      // The add button reports the same tap as the entry but does not show the bubble.
      if (auto self = weak.Lock()) self->ReportTap();
    });
  }
  // Comes after the base Init, which hides the mask; ShowStock shows it again when there is no
  // stock.
  ShowStock();
}

void UIPropPayItemview::SetSelectDisplayState(bool isSelected) {
  PATCHABLE(SetSelectDisplayState, isSelected);
  // A locked perk keeps the state `Lock` whatever is selected.
  if (UseState == PerksUseState::Lock) {
    if (isSelected) ShowPart(_propSelectMaskImg, true);
    return;
  }
  // Selection counts only with stock: with 3 held the perk becomes `Using`, with 0 it stays `None`
  // and unmarked.
  const bool held = isSelected && CountOf(Commodity) > 0;
  ShowPart(_propSelectMaskImg, held);
  UseState = held ? PerksUseState::Using : PerksUseState::None;
}

void UIPropPayItemview::UpdateInfo(engine::Ref<Datas::BaseCommodity> record) {
  PATCHABLE(UpdateInfo, record);
  Commodity = record;
  ShowStock();
}

// A count of 3 shows the badge with "3"; a null record or a count of 0 shows the add button and
// the mask instead.
void UIPropPayItemview::ShowStock() {
  const std::int32_t count = CountOf(Commodity);
  const bool held = Commodity && count != 0;
  if (_propAddBtn) _propAddBtn->Owner().SetActive(!held);
  ShowPart(_propMaskImg, !held);
  ShowPart(_propCountImg, held);
  if (held) SetLabel(_propCountText, std::to_string(count));
}

// ---- The perk picture.

void UIPropsItem::Awake() {
  _backImg = HomeParts::Find<engine::UiImage>(*this, "");
  _roleImg = HomeParts::Find<engine::UiImage>(*this, "Icon");
  _PropCountImg = HomeParts::Find<engine::UiImage>(*this, "Count");
  _PropCounttext = HomeParts::Find<engine::UiText>(*this, "Count/Value");
  if (_backImg) _payBackground = _backImg->sprite;
  if (auto freeBack = HomeParts::Find<engine::UiImage>(*this, "FreeBack")) _freeBackground = freeBack->sprite;
}

void UIPropsItem::Init(engine::Ref<Datas::PropConfig> row, std::int32_t count) {
  PATCHABLE(Init, row, count);
  PropsConfig = row;
  Tools::PerksStock::ShowIcon(_roleImg, row);
  ShowPart(_PropCountImg, count != 0);
  if (count != 0) SetLabel(_PropCounttext, std::to_string(count));
  const std::int32_t id = row ? row->id : 0;
  const bool free = id == kHammer || id == kShuffle;
  // Overrides the badge set above: id 201 with a count of 5 still shows none.
  if (free) ShowPart(_PropCountImg, false);
  if (_backImg) _backImg->sprite = free ? _freeBackground : _payBackground;
}

// ---- The pop container.

void UiPropPopView::Awake() { _popContainer = HomeParts::Object(*this, "Container"); }

void UiPropPopView::Open() {
  PATCHABLE(Open);
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_switch");
  HomeParts::SetActive(_popContainer, true);
  MonoBase::Open();
  AddPopupOpenedRecord();
}

// Undoes Open: the view closes, the container is hidden, and the popup record added by Open is
// removed.
void UiPropPopView::Close() {
  PATCHABLE(Close);
  MonoBase::Close();
  HomeParts::SetActive(_popContainer, false);
  OnRemovePopupOpenedRecord();
}

bool UiPropPopView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  Close();
  return true;
}

// ---- The gift box.

void UIPropBoxAnim::Awake() { porpBoxAnim = Owner().GetComponent<engine::Animator>(); }

void UIPropBoxAnim::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
  if (porpBoxAnim) ::Pelorin::Tools::PLDebug::Log("礼物进场");
}

void UIPropBoxAnim::OpenBox() {
  PATCHABLE(OpenBox);
  if (!porpBoxAnim) return;
  // Opening and leaving share the trigger "set"; the boolean beside it tells the animator which of
  // the two is meant.
  porpBoxAnim->SetTrigger("set");
  porpBoxAnim->SetBool("open", true);
}

void UIPropBoxAnim::ExitBox() {
  PATCHABLE(ExitBox);
  if (!porpBoxAnim) return;
  porpBoxAnim->SetTrigger("set");
  porpBoxAnim->SetBool("exit", true);
}

void UIPropBoxAnim::OpenedBox() {
  PATCHABLE(OpenedBox);
  // The callback is optional, and calling an empty std::function would throw.
  if (OnOpenedBox) OnOpenedBox();
}

void UIPropBoxAnim::BoxExit() {
  PATCHABLE(BoxExit);
  if (OnBoxExit) OnBoxExit();
}

}  // namespace Pelorin::Match3::Views
