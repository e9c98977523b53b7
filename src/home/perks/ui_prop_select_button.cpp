/*
 * Shows the perk chosen for one loadout slot and scales the slot up while it is edited. SetProp
 * changes the picture at once, while AnimaSetProp starts a clip and lets a routine change it a
 * beat later. Both end in ShowKind, which picks the background and the badge, and UpdateInfo uses
 * it again to refresh the count from the stock.
 */
#include "home/perks/ui_prop_select_button.h"

#include "core/match3_util.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "home/home_parts.h"
#include "home/perks/perks_stock.h"

namespace Pelorin::Match3::Views {

namespace {
// How long the clip plays before the picture changes.
constexpr float kSwapBeatSeconds = 0.4f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kEditedScale = 1.2f;

void ShowPart(const engine::Ref<engine::UiImage>& part, bool shown) {
  if (part && part->IsAlive()) part->Owner().SetActive(shown);
}
}  // namespace

void UIPropSelectButton::Awake() {
  _uiProp = HomeParts::Object(*this, "Prop") ? HomeParts::Object(*this, "Prop")->GetTransform() : nullptr;
  _PropPayBackImg = HomeParts::Find<engine::UiImage>(*this, "Prop/PayBack");
  _PropfreeBackImg = HomeParts::Find<engine::UiImage>(*this, "Prop/FreeBack");
  _PropImg = HomeParts::Find<engine::UiImage>(*this, "Prop/Icon");
  _PropCountImg = HomeParts::Find<engine::UiImage>(*this, "Prop/Count");
  _PropText = HomeParts::Find<engine::UiText>(*this, "Prop/Count/Value");
  _SelfPorp = Owner().GetComponent<engine::ClipPlayer>();
}

void UIPropSelectButton::OnDestroy() {
  if (_changScaleTween) _changScaleTween->Kill();
  MonoBase::OnDestroy();
}

void UIPropSelectButton::SetProp(engine::Ref<Datas::BaseCommodity> record) {
  PATCHABLE(SetProp, record);
  if (!record) return;
  PropConfig = Tools::PerksStock::Row(record->id);
  Tools::PerksStock::ShowIcon(_PropImg, PropConfig);
  ShowKind(record);
}

void UIPropSelectButton::AnimaSetProp(engine::Ref<Datas::BaseCommodity> record) {
  PATCHABLE(AnimaSetProp, record);
  if (!record) return;
  // The row is set at once, although the picture and badge follow 0.4 seconds later.
  PropConfig = Tools::PerksStock::Row(record->id);
  if (_SelfPorp) {
    // Stopped first so that a quick second change plays the clip from its start.
    _SelfPorp->Stop();
    _SelfPorp->Play("Default");
  }
  engine::RoutineScheduler::Main().Start(IEAnimaSetProp(record), engine::ObjectLink::To(*this));
}

engine::Routine UIPropSelectButton::IEAnimaSetProp(engine::Ref<Datas::BaseCommodity> record) {
  engine::Ref<UIPropSelectButton> self(this);
  co_await engine::WaitSeconds(kSwapBeatSeconds);
  // The reference keeps the memory through the wait, but the engine object may have been destroyed
  // meanwhile.
  if (!self->engine::Object::IsAlive()) co_return;
  Tools::PerksStock::ShowIcon(self->_PropImg, Tools::PerksStock::Row(record->id));
  self->ShowKind(record);
}

void UIPropSelectButton::ChangeScale(bool change) {
  PATCHABLE(ChangeScale, change);
  // Two running tweens would fight over the same scale.
  if (_changScaleTween) _changScaleTween->Kill();
  if (!_uiProp) return;
  _changScaleTween = engine::tweens::Scale(_uiProp, change ? kEditedScale : 1.0f, kScaleSeconds);
  _changScaleTween->SetEase(engine::Ease::Linear);
}

void UIPropSelectButton::UpdateInfo() {
  PATCHABLE(UpdateInfo);
  if (!PropConfig) return;
  // Without a stock entry the last count stays on show.
  if (auto entry = Tools::PerksStock::Find(PropConfig->id)) ShowKind(entry);
}

// Reads `record` unchecked, so callers must rule out null first. A paid perk with 3 left shows
// "3"; a free one hides the badge.
void UIPropSelectButton::ShowKind(const engine::Ref<Datas::BaseCommodity>& record) {
  const bool free = Utilities::Match3Util::IsFreePerks(record->id);
  ShowPart(_PropPayBackImg, !free);
  ShowPart(_PropfreeBackImg, free);
  ShowPart(_PropCountImg, !free);
  if (!free && _PropText) _PropText->SetText(std::to_string(record->count));
}

}  // namespace Pelorin::Match3::Views
