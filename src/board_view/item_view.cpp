/*
 * Runs one board item from binding to a pooled scene object, through play, to its return to the
 * pool. Awake binds the object, Init or StartInit sets the kind and the cell links and lists the
 * item with the presenter, and FinishMoving turns a preset item into the one standing in its cell.
 * Both explosions go through StartExplosion, which frees the cell at once, and after a delay
 * through CompleteExplosion, which resets the view and gives it back. ItemState,
 * IsExplodeAvailable and Cell decide what an item may still do. Awake has to come before Init,
 * which looks up the animator through the bound transform.
 */
#include "board_view/item_view.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/item_presenter.h"
#include "config/battle_resource_loader.h"
#include "config/datas/battle_datas.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

// ResetTrigger skips a name the animator has no parameter for, so this one list serves item kinds
// with different animators. The length is repeated in the header and has to change with it.
const char* const ItemView::kTriggers[11] = {"Create",  "Fall",        "Explode",   "PreExplode",
                                             "Idle",    "Showup",      "Disappear", "Compress",
                                             "Amplify", "FinalShowup", "LionHide"};

namespace {

// A reference to a transform can still be set when its scene object is gone, so both are tested
// before the object is used.
bool Alive(const engine::Ref<engine::Transform>& transform) {
  return transform && transform->GetSceneObject();
}

void PlaySound(const char* name) {
  if (SignalBus::OnPlayAudioOnce) SignalBus::OnPlayAudioOnce(name, 0.1f);
}

}  // namespace

ItemView::ItemView() = default;

// ---- Binding and starting

void ItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  // Kept even when the object is not alive; the later steps test it again for themselves.
  // Subclasses with their sprite under another child set transform and SpriteImage themselves
  // instead of calling this.
  transform = t;
  if (!Alive(t)) return;
  if (auto sprite = t->Find("ItemSprite"))
    SpriteImage = sprite->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
}

// Without a controller the config and level presenter become null, and ExplodeDelay then gives 0.
// Animator is taken from the root object here, so a subclass that animates a child must replace it
// after Init.
void ItemView::TakeContext() {
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  _battleConfig = controller ? controller->BattleConfig : nullptr;
  _levelPresenter = controller ? controller->LevelPresenter : nullptr;
  if (Alive(transform)) Animator = transform->GetSceneObject()->GetComponent<engine::Animator>();
}

void ItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
                    Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  TakeContext();
  IsExploding = false;
  IsExplodeAvailable = true;
  ItemState = States::ItemState::Normal;
  // Must run while Cover still names the cover from the view's last use: RemoveCover hands that
  // one back to the loader. Clearing Cover first would lose track of it.
  ResetItem();
  if (Alive(transform)) transform->SetLocalScale(glm::vec3(1.0f));
  Cell = cell;
  ColorType = colorType;
  ItemType = itemType;
  SetOrderDefault();
  if (cell) cell->MatchItem = engine::Ref<ItemView>(this);
  ResetSprite();
  // Takes the shared counter's value and then advances it: at 7, this item gets 7 and the next one
  // 8. A reused view therefore gets a new index with each Init.
  ItemIndex = Utilities::Match3Util::ItemIndex++;
  // A view may be initialised again while still listed; the test keeps it from being entered
  // twice.
  if (auto presenter = Presenters::ItemPresenter::Current(); presenter && !presenter->Items.Contains(this))
    presenter->Items.Add(engine::Ref<ItemView>(this));
  IsSkillSelected = IsSpecialCreated = IsExplodeFX = IsOneTurn = HasExternal = false;
  RelatedCells = nullptr;
  Cover = nullptr;
  TriggerItem = nullptr;
  ExtraScore = 0;
  ClearOneTurn();
  Multiple = Score = 1;
  Direction = direction;
}

/// Restores the sprite's natural draw size, which effects may have changed on a pooled object.
void ItemView::ResetSprite() {
  if (!SpriteImage || !SpriteImage->GetSceneObject()) return;
  // Zero means not measured yet. The size is pixels over pixels per unit, so a 120 by 90 texture
  // rect at 100 gives 1.2 by 0.9. It is measured once, and a later change of sprite keeps the
  // first size.
  if (_originalSize == glm::vec2(0.0f) && SpriteImage->GetSprite()) {
    const auto& sprite = SpriteImage->GetSprite();
    _originalSize =
        glm::vec2(sprite->TextureRect().width, sprite->TextureRect().height) / sprite->PixelsPerUnit();
  }
  SpriteImage->SetSize(_originalSize * 1.0f);
  SpriteImage->SetColor(engine::Color::White());
  SpriteImage->GetSceneObject()->GetTransform()->SetLocalScale(glm::vec3(1.0f));
}

// Unlike Init, this neither resets the item nor sets its kind, score or cell, so those fields keep
// what they held before.
void ItemView::SimpleInit() {
  PATCHABLE(SimpleInit);
  TakeContext();
  if (Alive(transform)) transform->SetLocalScale(glm::vec3(1.0f));
  SetOrderDefault();
  IsExplodeAvailable = true;
  ItemState = States::ItemState::Normal;
}

void ItemView::StartInit(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                         Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(StartInit, cell, itemType, colorType, direction);
  Init(cell, itemType, colorType, direction);
  if (!cell) return;
  // Init has just made the item the cell's standing one. That is undone here, because the cell
  // should hold it as preset until FinishMoving swaps the two links back. MoveTarget starts empty
  // and has to be set before the item can land in a cell.
  cell->MatchItem = nullptr;
  cell->PresetItem = engine::Ref<ItemView>(this);
  Cell = nullptr;
  MoveTarget = nullptr;
}

void ItemView::ResetItem() {
  PATCHABLE(ResetItem);
  ItemState = States::ItemState::Normal;
  if (Alive(transform)) {
    transform->SetLocalScale(glm::vec3(1.0f));
    transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  if (SpriteImage && SpriteImage->GetSceneObject()) {
    auto spriteTransform = SpriteImage->GetSceneObject()->GetTransform();
    spriteTransform->SetLocalScale(glm::vec3(1.0f));
    spriteTransform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  ResetAnimator();
  IsOneTurn = HasExternal = false;
  ClearOneTurn();
  RemoveCover();
  RemoveFXLight();
  IsSkillSelected = false;
}

// The score goes back to 1, not 0, which matches the Score that Init gives an ordinary item.
void ItemView::ClearOneTurn() {
  PreItemType = Types::ItemType::None;
  PreColorType = Types::ColorType::None;
  PreCoverType = Types::CoverType::None;
  PreDirection = Types::Direction::None;
  PreScore = 1;
}

// ---- Animation

bool ItemView::IsShown() const {
  return Alive(transform) && transform->GetSceneObject()->ActiveInHierarchy();
}

void ItemView::ResetAnimator() {
  PATCHABLE(ResetAnimator);
  if (!Animator) return;
  Animator->SetSpeed(1);
  for (const char* trigger : kTriggers) ResetTrigger(trigger);
  // Default is played directly, since clearing triggers does not leave a state already entered.
  // The state is looked up first because an animator need not have one.
  const auto& library = Animator->Controller();
  if (IsShown() && library && library->FindState("Default")) Animator->Play("Default");
}

void ItemView::ResetTrigger(const std::string& name) {
  PATCHABLE(ResetTrigger, name);
  if (!Animator || !Animator->GetSceneObject() || !Animator->GetSceneObject()->ActiveInHierarchy()) return;
  const auto& library = Animator->Controller();
  if (!library) return;
  for (const auto& parameter : library->Parameters())
    if (parameter.name == name) return Animator->ResetTrigger(name);
}

void ItemView::PlayAnim(const std::string& trigger) {
  PATCHABLE(PlayAnim, trigger);
  if (!IsShown()) return;
  // CtAnim keeps the newest routine only. An earlier one is not stopped here and still runs on to
  // its own trigger reset.
  CtAnim = engine::RoutineScheduler::Main().Start(IEPlayAnim(trigger),
                                                  engine::ObjectLink::To(*transform->GetSceneObject()));
}

/// Holds the trigger for two frames so that a transition taken a step late still sees it.
engine::Routine ItemView::IEPlayAnim(std::string trigger) {
  // The trigger name is taken by value because the routine resumes in later frames, when the
  // caller's string may be gone. isSet makes sure that a trigger this routine did not set is not
  // reset at the end.
  bool isSet = false;
  if (IsShown() && Animator) {
    Animator->SetEnabled(true);
    if (const auto& library = Animator->Controller()) {
      for (const auto& parameter : library->Parameters()) {
        if (parameter.name != trigger) continue;
        Animator->SetTrigger(trigger);
        isSet = true;
        break;
      }
    }
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Tested again after the wait: within those two frames RemoveItem may have cleared the
  // transform, or the object may have been hidden.
  if (isSet && IsShown() && Animator) Animator->ResetTrigger(trigger);
}

void ItemView::PlayDropped() {
  PATCHABLE(PlayDropped);
  if (CtAnim) engine::StopRoutine(CtAnim);
  PlayAnim("Fall");
}

void ItemView::StopAnim() {
  PATCHABLE(StopAnim);
  if (!IsShown()) return;
  if (CtAnim) engine::StopRoutine(CtAnim);
  // The animator stays disabled until the next IEPlayAnim, which enables it before setting its
  // trigger.
  if (Animator && transform->GetSceneObject()->ActiveSelf()) Animator->SetEnabled(false);
}

// ---- Orders

void ItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  if (SpriteImage) SpriteImage->SetSortingOrder(order);
  if (Cover) Cover->SetCoverOrder(order);
}

void ItemView::SetOrderFront() {
  PATCHABLE(SetOrderFront);
  SetOrder(kFrontOrder);
}

void ItemView::SetOrderDefault() {
  PATCHABLE(SetOrderDefault);
  SetOrder(kDefaultOrder);
}

std::int32_t ItemView::GetOrder() const {
  PATCHABLE(GetOrder);
  return SpriteImage ? SpriteImage->SortingOrder() : 0;
}

std::string ItemView::GetOrderLayerName() const {
  PATCHABLE(GetOrderLayerName);
  return SpriteImage ? SpriteImage->SortingLayerName() : std::string();
}

// ---- The object

std::string ItemView::GetName() const {
  PATCHABLE(GetName);
  return Alive(transform) ? transform->GetSceneObject()->Name() : std::string();
}

void ItemView::SetName(const std::string& name) {
  PATCHABLE(SetName, name);
  if (Alive(transform)) transform->GetSceneObject()->SetName(name);
}

glm::vec3 ItemView::Position() const {
  PATCHABLE(Position);
  return Alive(transform) ? transform->Position() : glm::vec3(0.0f);
}

glm::quat ItemView::Rotation() const {
  PATCHABLE(Rotation);
  // glm::quat takes w first, so this is the all-zero quaternion and not the identity (1, 0, 0, 0)
  // used elsewhere. Do not rotate anything by it.
  return Alive(transform) ? transform->Rotation() : glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
}

void ItemView::CreateExternal(const engine::List<engine::Ref<engine::Transform>>& transforms) {
  PATCHABLE(CreateExternal, transforms);
  if (!Alive(transform)) return;
  auto external = transform->Find("External");
  // An existing child is reused, so repeated calls gather their effects under one parent that
  // RemoveExternal can destroy in one go.
  if (!external) {
    external = engine::SceneObject::Create("External", transform)->GetTransform();
    external->SetLocalPosition(glm::vec3(0.0f));
    external->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    external->SetLocalScale(glm::vec3(1.0f));
  }
  if (transforms)
    for (const auto& t : transforms)
      if (t) t->SetParent(external);
  HasExternal = true;
}

void ItemView::RemoveExternal() {
  PATCHABLE(RemoveExternal);
  // The flag decides, not the child: once ResetItem has cleared HasExternal, this returns without
  // looking for the child.
  if (!HasExternal) return;
  if (Alive(transform))
    if (auto external = transform->Find("External")) external->GetSceneObject()->DestroyNow();
  HasExternal = false;
}

void ItemView::RemoveExternalImmediate() {
  PATCHABLE(RemoveExternalImmediate);
  RemoveExternal();
}

void ItemView::RemoveFXLight() {
  PATCHABLE(RemoveFXLight);
  if (FXCommonLight) FXCommonLight->DestroyNow();
  if (FXParticleLight) FXParticleLight->DestroyNow();
  FXCommonLight = nullptr;
  FXParticleLight = nullptr;
}

void ItemView::RemoveCover() {
  PATCHABLE(RemoveCover);
  auto loader = Services::BattleResourceLoader::Instance();
  // A cover whose object is already gone is not handed to the loader, but the reference is still
  // dropped.
  if (Cover) {
    if (Cover->GetSceneObject()) loader->RemoveCover(Cover);
    Cover = nullptr;
    return;
  }
  // With no cover recorded, one may still hang under the sprite. It is looked for there, so that
  // it does not come back with the pooled object.
  if (!SpriteImage || !SpriteImage->GetSceneObject()) return;
  if (auto vine = SpriteImage->GetSceneObject()->GetComponentInChildren<CoverView>(true))
    loader->RemoveCover(vine);
}

// ---- One-turn stand-ins

void ItemView::SetOneTurn(const engine::Ref<ItemView>& oriItem) {
  // oriItem must not be null. Call this after Init, which clears the remembered values and
  // IsOneTurn. PreCoverType is left alone when oriItem has no cover, so it stays None after a
  // fresh Init.
  PATCHABLE(SetOneTurn, oriItem);
  IsOneTurn = true;
  PreItemType = oriItem->ItemType;
  PreColorType = oriItem->ColorType;
  if (oriItem->Cover) PreCoverType = oriItem->Cover->CoverType;
  PreDirection = oriItem->Direction;
  PreScore = oriItem->Score;
}

// ---- Exploding and leaving play

void ItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  // Counted before the state test: two calls on a Normal item add two locks but give one animation
  // and one signal.
  if (auto cell = Cell.Lock()) ++cell->LockCount;
  if (ItemState != States::ItemState::Normal) return;
  ItemState = States::ItemState::PreExplode;
  if (showPreExplodeAnim) PlayAnim("PreExplode");
  if (SignalBus::OnPreExplodeItem) SignalBus::OnPreExplodeItem(engine::Ref<ItemView>(this));
}

bool ItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  if (!StartExplosion(onComplete, showItemExplodeAnim)) return false;
  PlaySound("VS_eliminate");
  // The callback holds this reference, which keeps the view alive through the delay although its
  // cell and the item list have let go of it.
  auto self = engine::Ref<ItemView>(this);
  Pelorin::Tools::LurvikTools::Instance()->LateExec(
      ExplodeDelay(), [self, onComplete] { self->CompleteExplosion(onComplete, false); });
  return true;
}

bool ItemView::MergeExplode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(MergeExplode, onComplete, showItemExplodeAnim);
  if (!StartExplosion(onComplete, showItemExplodeAnim)) return false;
  auto self = engine::Ref<ItemView>(this);
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(
      ExplodeDelay(), [self, onComplete] { self->CompleteExplosion(onComplete, true); });
  return true;
}

float ItemView::ExplodeDelay() const { return _battleConfig ? _battleConfig->ItemExplodeDelay : 0.0f; }

/// The shared first steps of both explosions; false when the item itself does not explode.
bool ItemView::StartExplosion(const Action& onComplete, bool showItemExplodeAnim) {
  auto cell = Cell.Lock();
  // An item already taken out of its cell also ends here. A second Explode during the delay finds
  // Cell null, so its onComplete runs at once and the result is false.
  if (!cell || !Alive(transform)) {
    if (onComplete) onComplete();
    return false;
  }
  if (ItemState != States::ItemState::Normal && ItemState != States::ItemState::PreExplode) return false;
  // The cover takes the blast and the callback in the item's place; the item keeps its cell, kind
  // and state.
  if (IsExplodeCover()) {
    Cover->Explode(onComplete);
    return false;
  }
  IsExploding = true;
  if (showItemExplodeAnim) PlayAnim("Explode");
  // Worked out before the kind is cleared below, because the item's mode factor is asked for with
  // the item itself. With Multiple 1, item factor 2, cell multiple 3 and cell factor 1, the result
  // is 6.
  Multiple = Multiple * Utilities::Match3Util::GetModeItemMultiple(engine::Ref<ItemView>(this)) *
             cell->Multiple * Utilities::Match3Util::GetModeCellMultiple(cell);
  // Listeners run while colour, kind and cell are still in place. Raising the signal any later
  // would show them an item of type None without a cell.
  if (SignalBus::OnExplodeItem) SignalBus::OnExplodeItem(engine::Ref<ItemView>(this));
  ColorType = Types::ColorType::None;
  ItemType = Types::ItemType::None;
  SetOrderFront();
  LeaveCell();
  return true;
}

void ItemView::LeaveCell() {
  auto self = engine::Ref<ItemView>(this);
  // If another item already stands in the cell, its links are left alone.
  if (auto cell = Cell.Lock(); cell && cell->MatchItem == self) {
    cell->MatchItem = nullptr;
    cell->PresetItem = nullptr;
  }
  Cell = nullptr;
  IsSpecialCreated = IsExplodeFX = false;
  // Has to happen before CompleteExplosion, whose ResetItem clears HasExternal; after that the
  // External child would no longer be removed.
  RemoveExternal();
  IsOneTurn = false;
  RemoveItemFromList();
}

void ItemView::CompleteExplosion(const Action& onComplete, bool clearSkillSelected) {
  // ResetItem needs the transform that RemoveItem drops, so it goes first. onComplete comes last
  // and finds the item out of play.
  ResetItem();
  RemoveItem();
  IsExploding = false;
  if (clearSkillSelected) IsSkillSelected = false;
  if (onComplete) onComplete();
}

void ItemView::RemoveItem() {
  PATCHABLE(RemoveItem);
  IsExplodeAvailable = false;
  IsSkillSelected = false;
  Cell = nullptr;
  RemoveFXLight();
  RemoveCover();
  RemoveExternal();
  Services::BattleResourceLoader::Instance()->RemoveItem(engine::Ref<ItemView>(this));
  RemoveItemFromList();
  IsOneTurn = false;
  ClearOneTurn();
  // Dropped after the steps above, since RemoveExternal needs it to find its child. From here on
  // Alive fails, and a late PlayAnim or SetName does nothing.
  transform = nullptr;
  TriggerItem = nullptr;
}

void ItemView::RemoveItemFromList() {
  PATCHABLE(RemoveItemFromList);
  auto presenter = Presenters::ItemPresenter::Current();
  if (!presenter) return;
  auto& items = presenter->Items.Items();
  // Stopping at the first match is enough, because Init does not list an item twice.
  for (auto i = items.size(); i-- > 0;)
    if (items[i].Get() == this) return presenter->Items.RemoveAt(static_cast<int>(i));
}

// ---- Landing

void ItemView::ResetMovement() {
  PATCHABLE(ResetMovement);
  startTime = static_cast<float>(engine::Time::TimeSinceStart());
  startPos = Position();
  auto target = MoveTarget.Lock();
  // Without a target the destination is the world origin, so set MoveTarget before calling this.
  destPos = target ? target->Position() : glm::vec3(0.0f);
}

void ItemView::FinishMoving() {
  PATCHABLE(FinishMoving);
  auto target = MoveTarget.Lock();
  Cell = target;
  MoveTarget = nullptr;
  if (target) {
    target->IsMoving = false;
    target->PresetItem = nullptr;
    target->MatchItem = engine::Ref<ItemView>(this);
    target->IsMoving = false;
  }
  isDrop = isWaitDrop = false;
  DownTime = 0;
  PlayAnim("Fall");
  PlaySound("VS_Drop");
  // Only a drop ends here. An item that entered PreExplode on its way keeps that state and can
  // still explode.
  if (ItemState == States::ItemState::Drop) ItemState = States::ItemState::Normal;
}

// ---- Questions

bool ItemView::IsExplodeCover() const {
  PATCHABLE(IsExplodeCover);
  return Cover && Cover->CanCoverExplode();
}

bool ItemView::CanExplode() const {
  PATCHABLE(CanExplode);
  // RemoveItem turns IsExplodeAvailable off, and Init or SimpleInit turns it on again.
  // StartExplosion tests the state but not this flag, so ask here first.
  return (ItemState == States::ItemState::Normal || ItemState == States::ItemState::PreExplode) &&
         IsExplodeAvailable;
}

bool ItemView::CanPreExplode() const {
  PATCHABLE(CanPreExplode);
  return ItemState == States::ItemState::Normal && IsExplodeAvailable;
}

bool ItemView::HaveCoverVine() const {
  PATCHABLE(HaveCoverVine);
  if (!Cover) return false;
  switch (Cover->CoverType) {
    case Types::CoverType::VineRocketH:
    case Types::CoverType::VineRocketV:
    case Types::CoverType::VineBomb:
    case Types::CoverType::VineLightning: return true;
    default: return false;
  }
}

bool ItemView::CanBeRushedBySeaWave() const {
  PATCHABLE(CanBeRushedBySeaWave);
  return _canBeRushedBySeaWave && !HaveCoverVine();
}

bool ItemView::IsSingleColor() const {
  PATCHABLE(IsSingleColor);
  // Depends on the enum order: a colour inserted between Color1 and Color6 would count as single
  // too.
  return ColorType >= Types::ColorType::Color1 && ColorType <= Types::ColorType::Color6;
}

bool ItemView::CanBeChangeColorByCuttlefish() const {
  PATCHABLE(CanBeChangeColorByCuttlefish);
  return IsSingleColor() && !HaveCoverVine() && _canBeChangeColorByCuttlefish;
}

// ---- Display swaps

void ItemView::Change2Color1Display() {
  PATCHABLE(Change2Color1Display);
  ChangeDisplay(Types::ColorType::Color1);
}

void ItemView::Change2Color2Display() {
  PATCHABLE(Change2Color2Display);
  ChangeDisplay(Types::ColorType::Color2);
}

void ItemView::ChangeDisplay(Types::ColorType colorType) {
  if (!Alive(transform)) return;
  auto loader = Services::BattleResourceLoader::Instance();
  // The new item takes its place and parent from this one's transform, so it is created before the
  // object is given back. The loader is called directly, so this code changes neither the cell
  // links nor the item list.
  loader->CreateItem(Types::ItemType::NormalColor, colorType, transform->Position(),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform->Parent());
  loader->RemoveItem(engine::Ref<ItemView>(this));
}

}  // namespace Pelorin::Match3::Views
