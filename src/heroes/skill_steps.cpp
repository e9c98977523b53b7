/*
 * Shared steps for hero skills: delayed sounds, fading a tip, collecting the special items on the
 * board and blasting them in sequence. UncoveredSpecials supplies the kind of cell list that
 * IEBlastSpecials flashes, lights and explodes. Work that outlives a call holds weak references or
 * checks that its object is alive, and the blast registers its lights and their removal with the
 * view.
 */
#include "heroes/skill_steps.h"

#include <algorithm>
#include <vector>

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Types::ItemType;

namespace {
/// Seconds before the specials' lights, between their flashes, and after the blast.
constexpr float kSpecialsDelay = 0.7f;
constexpr float kFlashInterval = 0.1f;
constexpr float kBlastSettle = 1.0f;
/// Seconds a flash shows, and how much faster than usual it plays.
constexpr float kFlashSeconds = 0.05f;
constexpr float kFlashSpeed = 10.0f;
/// Seconds a lasting light plays "Off" before it goes.
constexpr float kLightOff = 0.5f;
constexpr std::int32_t kLightOrder = 50;

void PlayAudio(const std::string& name) {
  // An empty name means no sound, and the signal may have no listener.
  if (!name.empty() && SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(name);
}
}  // namespace

bool HasSceneObject(const engine::Ref<ItemView>& item) {
  return item && item->transform && item->transform->GetSceneObject();
}

void PlaySoundLater(const engine::Ref<Pelorin::Tools::LurvikTools>& tools, float seconds, std::string name) {
  if (!tools) return;
  // The name is copied into the callback because it runs after this function has returned.
  tools->DOLateExec(seconds, [name] { PlayAudio(name); });
}

void SkillSteps::FadeOutTip(const engine::Ref<engine::UiText>& tip, float seconds) {
  PATCHABLE_STATIC(SkillSteps, FadeOutTip, tip, seconds);
  if (!tip || !tip->IsAlive() || !tip->Owner().ActiveSelf()) return;
  // The weak reference keeps the tween from prolonging the text's life; if the text goes first,
  // both callbacks do nothing.
  engine::Weak<engine::UiText> weak(tip);
  auto fade =
      engine::tweens::Value(tip->color.a, 0.0f, seconds, std::function<void(float)>([weak](float alpha) {
                              if (auto text = weak.Lock()) text->color.a = alpha;
                            }));
  fade->OnComplete([weak] {
    // The tip ends inactive with alpha 0, so showing it again needs the alpha restored as well.
    if (auto text = weak.Lock()) text->Owner().SetActive(false);
  });
}

BaseSkillView::CellList SkillSteps::UncoveredSpecials(const engine::Ref<Presenters::GridPresenter>& grid) {
  PATCHABLE_STATIC(SkillSteps, UncoveredSpecials, grid);
  // The result is a fresh list, empty rather than null when there is no grid.
  auto cells = BaseSkillView::CellList::New();
  if (!grid) return cells;
  static constexpr ItemType kSpecials[] = {ItemType::Bomb, ItemType::HRocket, ItemType::VRocket,
                                           ItemType::Lightning};
  for (const auto& cell : grid->ExistingCells) {
    const auto& item = cell->MatchItem;
    if (item && !item->Cover &&
        std::find(std::begin(kSpecials), std::end(kSpecials), item->ItemType) != std::end(kSpecials))
      cells.Add(cell);
  }
  return cells;
}

// With three specials and a boomDelay of 0.5 s, the flashes start at 0.7 s, the lasting lights at
// 1.0 s, the blast comes at 1.5 s and the routine ends at 2.5 s. An empty list ends it at once,
// without sound or delay.
engine::Routine SkillSteps::IEBlastSpecials(engine::Ref<BaseSkillView> view, BaseSkillView::CellList specials,
                                            std::string flashSound, float boomDelay, std::string boomSound) {
  PATCHABLE_STATIC_ROUTINE(SkillSteps, IEBlastSpecials, view, specials, flashSound, boomDelay, boomSound);
  if (!view || !specials || specials.IsEmpty()) co_return;
  auto fx = view->_levelPresenter ? view->_levelPresenter->FXPresenter : nullptr;
  co_await engine::WaitSeconds(kSpecialsDelay);
  for (const auto& cell : specials) {
    if (fx)
      if (auto flash =
              fx->ShowLight(fx->GetFXCommonLightType(cell), cell->Position(), kFlashSeconds, kLightOrder))
        flash->SetSpeed(kFlashSpeed);
    PlayAudio(flashSound);
    co_await engine::WaitSeconds(kFlashInterval);
  }
  // The lights are kept so that they can be switched off after the blast.
  std::vector<engine::Ref<engine::ClipPlayer>> lights;
  for (const auto& cell : specials)
    if (fx)
      if (auto light = fx->ShowLight(fx->GetFXCommonLightType(cell), cell->Position(), 0.0f, kLightOrder)) {
        lights.push_back(light);
        view->TrackObject(light->GetSceneObject());  // a quit takes it off the board
      }
  if (view->_halfPortraitAnim) view->_halfPortraitAnim->SetTrigger("Fire");
  co_await engine::WaitSeconds(boomDelay);

  PlayAudio(boomSound);
  view->ExplodeCells(specials, nullptr);
  for (const auto& light : lights) {
    // Checked again because a light may have gone during boomDelay.
    if (!light || !light->GetSceneObject()) continue;
    light->Play("Off");
    auto object = light->GetSceneObject();
    // The object may be removed before the delay runs out, hence the IsAlive test.
    view->TrackTween(engine::tweens::DelayedCall(kLightOff, [object] {
      if (object && object->IsAlive()) Services::BattleResourceLoader::Instance()->RemoveFX(object);
    }));
  }
  // Longer than kLightOff, so the lights are normally gone before the caller continues.
  co_await engine::WaitSeconds(kBlastSettle);
}

}  // namespace Pelorin::Match3::Views
