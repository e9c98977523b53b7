/*
 * Keeps three places in step: the two slot keys in the preferences, the two slot buttons and the
 * battle session's two perk ids. Awake looks up the parts, then Init seeds the keys, builds the
 * list entries, checks both slots and wires the buttons, or stops early below the unlock cups.
 * While a slot is edited, propBtnType names it and decides where OnUsePerk writes. Close and
 * ClickClose run CheckProp before ClosePopView, so used-up perks are dealt with before the views
 * are refreshed. Calls such as OnSlot1Tapped and OnListClosed pass the player's steps on to the
 * lessons.
 */
#include "home/perks/ui_prop_view.h"

#include "battle/net_service.h"
#include "core/defines.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "home/login_team.h"
#include "home/perks/perks_stock.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::BaseCommodity;
using Datas::PerksUseState;
using engine::Preferences;
using engine::Ref;
using Tools::PerksStock;
using Tools::SignalBus;

// The defaults of slot 1 and slot 2. InitPerksItem also sorts rows into the free list by these two
// ids, while the slot checks ask IsFree.
constexpr std::int32_t kHammer = 201;
constexpr std::int32_t kShuffle = 202;
constexpr const char* kSlot1Key = "PropBt1";
constexpr const char* kSlot2Key = "PropBt2";
constexpr const char* kChangeCountKey = "PerkesChangCount";

/// 0 is "no perk" in a slot key, not a perk id, so it is never asked about.
bool IsFree(std::int32_t id) { return id > 0 && Utilities::Match3Util::IsFreePerks(id); }

// A missing record counts as 0, so callers treat "never owned" and "used up" alike.
std::int32_t CountOf(const Ref<BaseCommodity>& record) { return record ? record->count : 0; }

void HideTutorial() {
  if (Managers::TutorialManager::OnHideTutorial) Managers::TutorialManager::OnHideTutorial();
}

void PlayClick() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
}

// Moves the button behind its siblings in child order; ClosePopView undoes this with ToBack.
void ToFront(const Ref<engine::Button>& button) {
  if (button && button->IsAlive()) button->Owner().GetTransform()->SetAsLastSibling();
}

void ToBack(const Ref<engine::Transform>& t) {
  if (t && t->IsAlive()) t->SetAsFirstSibling();
}

}  // namespace

/// What differs between the two slots.
struct UIPropView::Slot {
  PropBtnType type = PropBtnType::None;
  const char* key = kSlot1Key;
  std::int32_t defaultId = kHammer;
  Ref<UIPropSelectButton> button;
  Ref<engine::Button> select;
  Ref<BaseCommodity> fallback;
};

// Anything but PropBtn2, None included, gives slot 1, so a caller for which None matters must test
// it first. The refs are copied as they stand at the call: the buttons come from Awake and the
// fallback records from Init, so both must have been set by then.
UIPropView::Slot UIPropView::SlotOf(PropBtnType type) {
  if (type == PropBtnType::PropBtn2)
    return {PropBtnType::PropBtn2, kSlot2Key, kShuffle, uIPropSelectButton1, _SelectPropBtn1, _shuffle};
  return {PropBtnType::PropBtn1, kSlot1Key, kHammer, uIPropSelectButton0, _SelectPropBtn0, _hammer};
}

void UIPropView::Awake() {
  _freeItemTemplate = HomeParts::Find<UIPropFreeItemview>(*this, "PopView/Container/Body/Templates/Free");
  _payItemTemplate = HomeParts::Find<UIPropPayItemview>(*this, "PopView/Container/Body/Templates/Pay");
  auto part = [this](const char* path) {
    auto object = HomeParts::Object(*this, path);
    return object ? object->GetTransform() : nullptr;
  };
  _freeTransform = part("PopView/Container/Body/Free/Items");
  _payTransform = part("PopView/Container/Body/Pay/Items");
  _SelectPropBtn0 = HomeParts::Find<engine::Button>(*this, "Slot1");
  _SelectPropBtn1 = HomeParts::Find<engine::Button>(*this, "Slot2");
  // The objects "Slot1" and "Slot2" are each looked up twice, once for the button that takes the
  // tap and once for the view that draws the perk.
  uIPropSelectButton0 = HomeParts::Find<UIPropSelectButton>(*this, "Slot1");
  uIPropSelectButton1 = HomeParts::Find<UIPropSelectButton>(*this, "Slot2");
  _CloseBtn = HomeParts::Find<engine::Button>(*this, "PopView/Container/Body/CloseButton");
  _perksPopView = HomeParts::Find<UiPropPopView>(*this, "PopView");
  _perkInfoView = HomeParts::Find<UIPerksInfoView>(*this, "PopView/Container/Body/Info");
  _uiPerksPropBg = part("SlotBack");
}

// Both signals are static and outlive this view, so its handlers are taken off here, with the same
// key and method that Init registered.
void UIPropView::OnDestroy() {
  SignalBus::OnPropGift.Remove(engine::HandlerKey::Of(this));
  Managers::TutorialManager::OnTutorialStart.Remove(this, &UIPropView::OnTutorialStart);
  MonoBase::OnDestroy();
}

void UIPropView::Init() {
  PATCHABLE(Init);
  // These records must exist before the first SlotOf call below, which copies them into the slot
  // as its fallback.
  _hammer = BaseCommodity::Make(kHammer, 1);
  _shuffle = BaseCommodity::Make(kShuffle, 1);
  PerksStock::AddIfMissing(kHammer, 1);
  PerksStock::AddIfMissing(kShuffle, 1);
  propBtnType = PropBtnType::None;
  // The callbacks hold the view weakly: they don't keep it alive, and they do nothing once it is
  // gone.
  engine::Weak<UIPropView> weak(this);
  if (_perkInfoView) {
    _perkInfoView->Close();
    _perkInfoView->OnPurchasePerks = [weak](PropBtnType type, Ref<Datas::PropConfig> config) {
      if (auto self = weak.Lock()) self->OnPurchase(type, config);
    };
    _perkInfoView->OnUsePerks = [weak](Ref<Datas::PropConfig> config, Ref<BaseCommodity> commodity) {
      if (auto self = weak.Lock()) self->OnUsePerk(config, commodity);
    };
  }
  SignalBus::OnPropGift.Assign(engine::HandlerKey::Of(this), [weak] {
    if (auto self = weak.Lock()) self->OpendPropBox();
  });
  // Removing before adding keeps a repeated Init from registering the handler twice, which would
  // show each lesson step twice.
  Managers::TutorialManager::OnTutorialStart.Remove(this, &UIPropView::OnTutorialStart);
  Managers::TutorialManager::OnTutorialStart.Add(this, &UIPropView::OnTutorialStart);
  // Below the unlock cups the stored slots are overwritten with the defaults the player has
  // unlocked, and the battle still gets its ids. No list is built and no button is wired on this
  // path.
  if (Utilities::LoginTeam::MaxCup() < Datas::Defines::Val::PerksViewUnlockCup) {
    FillUnlockedFreeSlots(false);
    CopySlotsToBattle();
    Owner().SetActive(false);
    return;
  }
  MonoBase::Open();
  // Only an absent key is seeded; a stored value is left for CheckSlotAtOpen to judge.
  if (!Preferences::HasKey(kSlot1Key)) Preferences::SetInt(kSlot1Key, kHammer);
  if (!Preferences::HasKey(kSlot2Key)) Preferences::SetInt(kSlot2Key, kShuffle);
  // Splits a free perk that sits in both slots: 202 and 202 become 201 and 202. A paid duplicate
  // passes through here and is split by CheckProp on close.
  const auto slot1 = Preferences::GetInt(kSlot1Key, 0);
  if (slot1 > 0 && slot1 == Preferences::GetInt(kSlot2Key, 0) && IsFree(slot1)) {
    Preferences::SetInt(kSlot1Key, kHammer);
    Preferences::SetInt(kSlot2Key, kShuffle);
    if (uIPropSelectButton0) uIPropSelectButton0->SetProp(_hammer);
    if (uIPropSelectButton1) uIPropSelectButton1->SetProp(_shuffle);
  }
  // The entries must be built first, because InitPerkes can open the list for a used-up perk, and
  // OpenSlot then searches them for the one to mark.
  InitPerksItem();
  InitPerkes();
  WireButtons();
}

// With onlyMissing false a stored choice is overwritten; with true only an absent key is filled. A
// slot whose default perk needs more cups than the player's maximum is left alone, and if its key
// is absent CopySlotsToBattle passes on 0.
void UIPropView::FillUnlockedFreeSlots(bool onlyMissing) {
  const auto maxCup = Utilities::LoginTeam::MaxCup();
  for (auto type : {PropBtnType::PropBtn1, PropBtnType::PropBtn2}) {
    const Slot slot = SlotOf(type);
    auto row = PerksStock::Row(slot.defaultId);
    if (!row || maxCup < row->unlocks) continue;
    if (onlyMissing && Preferences::HasKey(slot.key)) continue;
    Preferences::SetInt(slot.key, slot.defaultId);
    if (slot.button) slot.button->SetProp(slot.fallback);
  }
}

void UIPropView::WireButtons() {
  // A second handler on a slot button would run its action twice a tap, and the second run could
  // close the list the first had just opened.
  if (_wired) return;
  _wired = true;
  engine::Weak<UIPropView> weak(this);
  auto wire = [weak](const Ref<engine::Button>& button, void (UIPropView::*action)()) {
    if (!button) return;
    button->onClick.Add([weak, action] {
      PlayClick();
      if (auto self = weak.Lock()) ((*self).*action)();
    });
  };
  wire(_SelectPropBtn0, &UIPropView::SelectProp1);
  wire(_SelectPropBtn1, &UIPropView::SelectProp2);
  wire(_CloseBtn, &UIPropView::ClickClose);
}

// Reads the ids from the preferences, so callers must write the slot keys first. An absent key is
// copied as 0.
void UIPropView::CopySlotsToBattle() {
  auto net = Services::NetService::Instance();
  net->Perks0Id = Preferences::GetInt(kSlot1Key, 0);
  net->Perks1Id = Preferences::GetInt(kSlot2Key, 0);
  Preferences::Save();
}

// Unlike ClickClose, this leaves the tutorial alone and skips OnListClosed, so it neither ends a
// lesson nor leads to the gift window.
void UIPropView::Close() {
  PATCHABLE(Close);
  CheckProp();
  ClosePopView();
}

bool UIPropView::IsOpened() {
  PATCHABLE(IsOpened);
  return _perksPopView && _perksPopView->Owner().ActiveSelf();
}

void UIPropView::CheckCountAndTutorial() {
  PATCHABLE(CheckCountAndTutorial);
  // Must come first: it copies the slot ids to the battle session, and the lesson check reads them
  // from there.
  InitPerkes();
  CheckChangePerkesTutorial();
}

// Checks both slots, copies them to the battle, then offers a used-up perk for purchase. If both
// have run out, slot 2's flag is set too, but only slot 1 gets the offer.
void UIPropView::InitPerkes() {
  PATCHABLE(InitPerkes);
  Perkes0UseUp = false;
  Perkes1UseUp = false;
  Ref<BaseCommodity> usedUp0, usedUp1;
  CheckSlotAtOpen(SlotOf(PropBtnType::PropBtn1), usedUp0, Perkes0UseUp);
  CheckSlotAtOpen(SlotOf(PropBtnType::PropBtn2), usedUp1, Perkes1UseUp);
  CopySlotsToBattle();
  // Only one offer at a time: slot 1 first.
  const auto type = Perkes0UseUp   ? PropBtnType::PropBtn1
                    : Perkes1UseUp ? PropBtnType::PropBtn2
                                   : PropBtnType::None;
  if (type == PropBtnType::None) return;
  // The chosen record can't be null: CheckSlotAtOpen sets the flag and the record together, from
  // an entry it has already tested.
  const auto& usedUp = type == PropBtnType::PropBtn1 ? usedUp0 : usedUp1;
  OnPerksUsedOver(type);
  if (_perkInfoView) _perkInfoView->Open(PerksStock::Row(usedUp->id), PerksUseState::Lack, usedUp, type);
}

// Without a stock entry, a free perk stays as it is and another id gives way to the slot's
// default. With an entry, a perk that is free or in stock is shown. A paid one at 0 is reported
// through useUp but keeps its key, so 205 stays in the slot during the purchase offer; CheckProp
// replaces it on close if it is still used up.
void UIPropView::CheckSlotAtOpen(const Slot& slot, Ref<BaseCommodity>& usedUp, bool& useUp) {
  const auto id = Preferences::GetInt(slot.key, 0);
  auto entry = PerksStock::Find(id);
  if (!entry) {
    if (IsFree(id)) return;
    Preferences::SetInt(slot.key, slot.defaultId);
    if (slot.button) slot.button->SetProp(slot.fallback);
    return;
  }
  if (entry->count > 0 || IsFree(id)) {
    Preferences::SetInt(slot.key, id);
  } else {
    useUp = true;
    usedUp = entry;
  }
  if (slot.button) slot.button->SetProp(entry);
}

void UIPropView::InitPerksItem() {
  PATCHABLE(InitPerksItem);
  const auto slot1 = Preferences::GetInt(kSlot1Key, 0);
  const auto slot2 = Preferences::GetInt(kSlot2Key, 0);
  engine::Weak<UIPropView> weak(this);
  for (auto& row : PerksStock::Rows()) {
    auto entry = PerksStock::Find(row->id);
    // Starts from Lack, so a row without a stock entry, or with a count of 0, keeps that state
    // even when its id is in a slot. A stocked perk is Using when either slot key names it.
    auto state = PerksUseState::Lack;
    if (entry && entry->count != 0)
      state = (entry->id == slot1 || entry->id == slot2) ? PerksUseState::Using : PerksUseState::None;
    const bool free = row->id == kHammer || row->id == kShuffle;
    Ref<UIPropBaseItemview> view;
    if (free) {
      // A free entry shows a record of its own with count 1 instead of the stock's, and so never
      // starts as Lack.
      entry = BaseCommodity::Make(row->id, 1);
      if (state == PerksUseState::Lack) state = PerksUseState::None;
      if (_freeItemTemplate && _freeTransform)
        view = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_freeItemTemplate->Owner()),
                                                _freeTransform)
                   ->GetComponent<UIPropFreeItemview>();
    } else if (_payItemTemplate && _payTransform) {
      view = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_payItemTemplate->Owner()),
                                              _payTransform)
                 ->GetComponent<UIPropPayItemview>();
    }
    if (!view) continue;
    // Named by the perk, so a tap (or a tool) can find each entry.
    view->Owner().SetName("Perk" + std::to_string(row->id));
    view->Owner().SetActive(true);
    view->Init(row, entry, state);
    view->OnClickPerks = [weak](Ref<UIPropBaseItemview> item) {
      if (auto self = weak.Lock()) self->OnSelectPerk(item);
    };
  }
  // The entries are gathered from the two containers' children, not from the loop above, so the
  // free ones come first. Clearing first keeps an entry from being listed twice.
  _uIPropBaseItemviews.clear();
  for (auto* root : {_freeTransform.Get(), _payTransform.Get()}) {
    if (!root) continue;
    for (int i = 0; i < root->ChildCount(); ++i)
      if (auto item = root->GetChild(i)->Owner().GetComponent<UIPropBaseItemview>())
        _uIPropBaseItemviews.push_back(item);
  }
}

// ---- Editing a slot.

void UIPropView::SelectProp1() {
  PATCHABLE(SelectProp1);
  // While the list is open, a tap on either slot closes it, whichever slot is being edited.
  if (_perksPopView && _perksPopView->Owner().ActiveSelf() && _perksPopView->IsEnabled()) return ClickClose();
  HideTutorial();
  ::Pelorin::Tools::PLDebug::Log("点击第一个按钮");
  OpenSlot(PropBtnType::PropBtn1);
  // Comes after OpenSlot because the next lesson step may highlight an entry of the list just
  // opened.
  OnSlot1Tapped();
}

void UIPropView::SelectProp2() {
  PATCHABLE(SelectProp2);
  if (_perksPopView && _perksPopView->Owner().ActiveSelf() && _perksPopView->IsEnabled()) return ClickClose();
  HideTutorial();
  ::Pelorin::Tools::PLDebug::Log("点击第二个按钮");
  OpenSlot(PropBtnType::PropBtn2);
}

void UIPropView::OnPerksUsedOver(PropBtnType type) {
  PATCHABLE(OnPerksUsedOver, type);
  // SlotOf would take None for slot 1, so it is turned away here.
  if (type != PropBtnType::PropBtn1 && type != PropBtnType::PropBtn2) return;
  OpenSlot(type);
}

void UIPropView::OpenSlot(PropBtnType type) {
  const Slot slot = SlotOf(type);
  const Slot other = SlotOf(type == PropBtnType::PropBtn1 ? PropBtnType::PropBtn2 : PropBtnType::PropBtn1);
  // OnSelectPerk hands this to the info panel and OnUsePerk picks the slot by it, so it must be
  // set before the player can tap an entry.
  propBtnType = type;
  ToFront(slot.select);
  if (slot.button) slot.button->ChangeScale(true);
  ChangePerksToUsedState(other.button ? other.button->PropConfig : nullptr);
  RefreshPerksDisplayViews();
  if (_perksPopView) _perksPopView->Open();
}

// Compares row objects, not ids, so the button and the entry must share the same config row. With
// a null config or no match, _uIPropItem stays null and no entry is marked.
void UIPropView::ChangePerksToUsedState(Ref<Datas::PropConfig> config) {
  PATCHABLE(ChangePerksToUsedState, config);
  _uIPropItem = nullptr;
  for (auto& item : _uIPropBaseItemviews)
    if (item && config && item->PropConfig.Get() == config.Get()) _uIPropItem = item;
  if (_uIPropItem) _uIPropItem->SetSelectDisplayState(true);
}

// Walks the stock, so a list entry whose perk has no stock record isn't updated here.
void UIPropView::RefreshPerksDisplayViews() {
  PATCHABLE(RefreshPerksDisplayViews);
  for (auto& entry : PerksStock::Entries())
    for (auto& item : _uIPropBaseItemviews)
      if (item && item->PropId == entry->id) item->UpdateInfo(entry);
  if (uIPropSelectButton0) uIPropSelectButton0->UpdateInfo();
  if (uIPropSelectButton1) uIPropSelectButton1->UpdateInfo();
}

void UIPropView::ClickClose() {
  PATCHABLE(ClickClose);
  HideTutorial();
  CheckProp();
  ClosePopView();
  OnListClosed();
}

void UIPropView::ClosePopView() {
  PATCHABLE(ClosePopView);
  if (_perksPopView) _perksPopView->Close();
  if (_perkInfoView) _perkInfoView->Close();
  if (uIPropSelectButton0) uIPropSelectButton0->ChangeScale(false);
  if (uIPropSelectButton1) uIPropSelectButton1->ChangeScale(false);
  // Each call moves its object to the very front of the child order, so the last one moved ends up
  // first: the slot back, then slot 2, then slot 1.
  if (_SelectPropBtn0) ToBack(_SelectPropBtn0->Owner().GetTransform());
  if (_SelectPropBtn1) ToBack(_SelectPropBtn1->Owner().GetTransform());
  ToBack(_uiPerksPropBg);
  if (_uIPropItem) _uIPropItem->SetSelectDisplayState(false);
  for (auto& item : _uIPropBaseItemviews)
    if (item) item->RefreshInfo();
  if (uIPropSelectButton0) uIPropSelectButton0->UpdateInfo();
  if (uIPropSelectButton1) uIPropSelectButton1->UpdateInfo();
}

// ---- Choosing and buying.

void UIPropView::OnSelectPerk(Ref<UIPropBaseItemview> item) {
  // Works the state out afresh, since stock and slots may have changed since the entry was built.
  // Paid perk 205 in a slot with 0 left is Lack, with 2 left it is Using; outside the slots with 2
  // left it is None.
  PATCHABLE(OnSelectPerk, item);
  if (!item) return;
  const auto id = item->PropId;
  const bool inSlot = id == Preferences::GetInt(kSlot1Key, 0) || id == Preferences::GetInt(kSlot2Key, 0);
  auto record = PerksStock::Find(id);
  const bool paid = !IsFree(id);
  if (inSlot)
    item->UseState = paid && CountOf(record) <= 0 ? PerksUseState::Lack : PerksUseState::Using;
  else if (!record || (paid && record->count <= 0))
    item->UseState = PerksUseState::Lack;
  else
    item->UseState = PerksUseState::None;
  // A free perk has no end: its entry's own record stands in when the stock has none.
  if (!record && !paid) record = item->Commodity;
  if (_perkInfoView) _perkInfoView->Open(item->PropConfig, item->UseState, record, propBtnType);
  // The info panel has to be open by now, as the Bomb's lesson step highlights an area of it.
  OnPerkEntryTapped(id);
}

// Writes the battle session and the slot key together, so the two agree without a call to
// CopySlotsToBattle. With a null config only the tutorial is hidden.
void UIPropView::OnUsePerk(Ref<Datas::PropConfig> config, Ref<BaseCommodity> commodity) {
  PATCHABLE(OnUsePerk, config, commodity);
  HideTutorial();
  if (!config) return;
  auto net = Services::NetService::Instance();
  if (propBtnType == PropBtnType::PropBtn2) {
    net->Perks1Id = config->id;
    Preferences::SetInt(kSlot2Key, config->id);
    if (uIPropSelectButton1) uIPropSelectButton1->AnimaSetProp(commodity);
  } else if (propBtnType == PropBtnType::PropBtn1) {
    net->Perks0Id = config->id;
    Preferences::SetInt(kSlot1Key, config->id);
    if (uIPropSelectButton0) uIPropSelectButton0->AnimaSetProp(commodity);
  }
  // Counts only paid perks put into a slot. After three of them the count is 3, above the limit of
  // 2 in CheckChangePerkesTutorial, and the repeated change lesson no longer starts.
  if (!IsFree(config->id)) Preferences::SetInt(kChangeCountKey, Preferences::GetInt(kChangeCountKey, 0) + 1);
  Preferences::Save();
  TutorialBombUseDone(config->id);
}

// A purchase doesn't fill the slot by itself: the list stays up with fresh counts, and the slot
// changes only through OnUsePerk. The type passed in becomes the slot being edited.
void UIPropView::OnPurchase(PropBtnType type, Ref<Datas::PropConfig> config) {
  PATCHABLE(OnPurchase, type, config);
  propBtnType = type;
  ToFront(SlotOf(type).select);
  RefreshPerksDisplayViews();
  if (_perksPopView) _perksPopView->Open();
  if (config) TutorialBombUse(config->id);
}

// Prepares slot 1 as OpenSlot does, but without scaling its button, and calls Close straight after
// Open.
void UIPropView::OpendPropBox() {
  PATCHABLE(OpendPropBox);
  propBtnType = PropBtnType::PropBtn1;
  ToFront(_SelectPropBtn0);
  ChangePerksToUsedState(uIPropSelectButton1 ? uIPropSelectButton1->PropConfig : nullptr);
  RefreshPerksDisplayViews();
  if (_perksPopView) {
    _perksPopView->Open();
    _perksPopView->Close();
  }
}

// ---- The slot check on close.

void UIPropView::CheckProp() {
  PATCHABLE(CheckProp);
  if (Utilities::LoginTeam::MaxCup() < Datas::Defines::Val::PerksViewUnlockCup) {
    // Only absent keys are filled here, whereas Init overwrites the stored ones.
    FillUnlockedFreeSlots(true);
    CopySlotsToBattle();
    return;
  }
  const auto slot1 = Preferences::GetInt(kSlot1Key, 0);
  // Two empty slots (0 and 0) don't count as a duplicate. A paid perk in both stays in slot 2: 205
  // and 205 become 201 and 205. A free one resets both, so 202 and 202 become 201 and 202.
  if (slot1 > 0 && slot1 == Preferences::GetInt(kSlot2Key, 0)) {
    Preferences::SetInt(kSlot1Key, kHammer);
    if (uIPropSelectButton0) uIPropSelectButton0->SetProp(_hammer);
    if (IsFree(slot1)) {
      Preferences::SetInt(kSlot2Key, kShuffle);
      if (uIPropSelectButton1) uIPropSelectButton1->SetProp(_shuffle);
    }
  }
  // Each slot is checked against the other slot's perk as it stands now (after the
  // step above), so two used-up slots never take the same replacement.
  const auto first = ReplaceUsedUp(SlotOf(PropBtnType::PropBtn1), Preferences::GetInt(kSlot2Key, 0));
  Preferences::SetInt(kSlot1Key, first);
  Preferences::SetInt(kSlot2Key, ReplaceUsedUp(SlotOf(PropBtnType::PropBtn2), first));
  CopySlotsToBattle();
}

// Returns the id the slot should hold and updates its button; the caller stores the id. A free or
// stocked perk stays. Otherwise the first stocked paid perk that isn't in the other slot is taken:
// with 205 used up, 208 in the other slot, and 208 and 211 in stock, the result is 211. If only
// 208 is in stock, the slot falls back to a free perk.
std::int32_t UIPropView::ReplaceUsedUp(const Slot& slot, std::int32_t otherId) {
  const auto id = Preferences::GetInt(slot.key, 0);
  auto entry = PerksStock::Find(id);
  if (CountOf(entry) > 0 || IsFree(id)) {
    // A free perk without a stock entry keeps the picture its button already shows.
    if (slot.button && entry) slot.button->SetProp(entry);
    return id;
  }
  // The other slot's perk is passed over only while the player holds it.
  const bool otherHeld = static_cast<bool>(PerksStock::Find(otherId));
  for (auto& candidate : PerksStock::Entries()) {
    if (IsFree(candidate->id) || candidate->count <= 0) continue;
    if (otherHeld && candidate->id == otherId) continue;
    if (slot.button) slot.button->AnimaSetProp(candidate);
    return candidate->id;
  }
  // The default of the slot, unless the other slot already holds it.
  const auto fallbackId =
      otherId == slot.defaultId ? (slot.defaultId == kHammer ? kShuffle : kHammer) : slot.defaultId;
  // If slot 1 needs its default 201 while slot 2 holds 201, it gets 202. The record is made on the
  // spot with count 1, so no stock entry is needed.
  if (slot.button) slot.button->AnimaSetProp(BaseCommodity::Make(fallbackId, 1));
  return fallbackId;
}

}  // namespace Pelorin::Match3::Views
