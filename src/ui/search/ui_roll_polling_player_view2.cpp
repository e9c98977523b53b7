/*
 * Loads the portrait atlas, deals its pictures to three strips and an end column, and scrolls the
 * strips in a per-frame routine until told to stop. The order matters: the finished load fills
 * `_parents`, and the routine begun by `StartRolling` reads it. `_ctMoving` holds that routine,
 * while two tweens handle the end: one drops the column and reports, the other halts the
 * scrolling. The load's callback, the tweens and the routine hold the view weakly.
 */
#include "ui/search/ui_roll_polling_player_view2.h"

#include <algorithm>

#include "config/config_resource_loader.h"
#include "config/resource_tools.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_atlas.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "ui/search/roll_strips.h"

namespace Pelorin::Match3::Views {

namespace {

using engine::RectTransform;
using engine::Ref;
using Pelorin::Tools::PLDebug;

constexpr const char* kPortraitAtlas = "Atlas-PortraitIcons2.spriteatlas";
/// The long pictures of the three strips, in strip order.
constexpr const char* kStripSprites[] = {"Collection_1(Clone)", "Collection_2(Clone)", "Collection_3(Clone)"};

}  // namespace

void UIRollPollingPlayerView2::Awake() { FindParts(); }

void UIRollPollingPlayerView2::FindParts() { FindStripParts(); }

void UIRollPollingPlayerView2::InitRolling(std::function<void()> onComplete) {
  PATCHABLE(InitRolling, onComplete);
  engine::Weak<UIRollPollingPlayerView2> weak(this);
  auto handle = Pelorin::Tools::ResourceTools::LoadResource<engine::SpriteAtlas>(kPortraitAtlas);
  handle->WhenDone([weak, onComplete](const Ref<engine::AssetHandle>& done) {
    // The atlas is taken out of the handle before the handle is released. The view is locked only
    // now because it may have gone during the load.
    const auto atlas = done->Succeeded() ? done->ResultAs<engine::SpriteAtlas>() : nullptr;
    done->ReleaseHandle();
    auto self = weak.Lock();
    // Without its pictures the roll has nothing to show: no callback either.
    if (!atlas || !self) return;
    self->DressFromAtlas(atlas->GetSprites());
    if (onComplete) onComplete();
  });
}

void UIRollPollingPlayerView2::DressFromAtlas(std::vector<Ref<engine::Sprite>> sprites) {
  _portraitSprites = std::move(sprites);
  // Pictures are drawn from this copy, so `_portraitSprites` keeps the full set while the pool
  // shrinks.
  auto pool = _portraitSprites;
  const Ref<engine::UiImage> strips[] = {_image0, _image1, _image2};
  for (std::size_t i = 0; i < std::size(strips); ++i) SetLongSprite(kStripSprites[i], strips[i], pool);
  if (_userIcons) {
    // The column's own image comes first in hierarchy order; the last one is the opponent's.
    auto images = _userIcons->Owner().GetComponentsInChildren<engine::UiImage>(true);
    // A picked portrait leaves the pool, so no pool entry is dealt twice. With five images,
    // indices 0 to 3 get random portraits and index 4 is left for the default icon. A pool that
    // runs dry leaves the remaining images as they were.
    for (std::size_t i = 0; i + 1 < images.size() && !pool.empty(); ++i) {
      const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
      images[i]->sprite = pool[pick];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (!images.empty())
      images.back()->sprite = Services::ConfigResourceLoader::Instance()->GetDefaultOtherIconImage();
  }
  CollectStrips();
}

void UIRollPollingPlayerView2::InitRolling4Test() {
  PATCHABLE(InitRolling4Test);
  InitRolling([] { PLDebug::Log(std::string("Init Rolling Complete")); });
}

void UIRollPollingPlayerView2::StartRolling() {
  PATCHABLE(StartRolling);
  // A late stop still pending from `StopRolling` would halt the new scroll a moment after it
  // began, so it is killed first. The old routine ends too, or two of them would move the same
  // strips.
  if (_lateTweener) _lateTweener->Kill();
  StopCTRolling();
  // Not tied to the object: the roll goes on while the screen is hidden.
  _ctMoving = engine::RoutineScheduler::Main().Start(IERolling(engine::Weak<UIRollPollingPlayerView2>(this)));
}

// The same steps as the labelled roll without its made-up opponents. The routine
// holds the view weakly: a view that is gone ends it.
engine::Routine UIRollPollingPlayerView2::IERolling(engine::Weak<UIRollPollingPlayerView2> weak) {
  RollStrips strips;
  {
    auto self = weak.Lock();
    if (!self) co_return;
    if (self->_iconsTweener) self->_iconsTweener->Kill();
    self->ParkStrips(true);
    // The clock starts here; otherwise the first step would cover all the time since the previous
    // roll.
    self->_preTime = engine::Time::TimeSinceStart();
    if (!strips.Begin(self->_parents, self->_curPosY)) co_return;
  }
  for (;;) {
    auto self = weak.Lock();
    if (!self) co_return;
    const float d = self->StepDistance(self->_speed);
    const auto next = [&self](std::int32_t cur, std::int32_t& nextIdx) {
      return self->GetNext(cur, nextIdx);
    };
    if (!strips.Step(d, self->_endPosY, next)) co_return;
    // The strong reference is dropped before the wait: kept in the suspended routine, it would
    // hold the view alive from frame to frame.
    self.Reset();
    co_await engine::NextFrame();
  }
}

Ref<RectTransform> UIRollPollingPlayerView2::GetNext(std::int32_t curIdx, std::int32_t& nextIdx) {
  PATCHABLE(GetNext, curIdx, nextIdx);
  return RollStrips::Next(_parents, curIdx, nextIdx);
}

void UIRollPollingPlayerView2::StopCTRolling() {
  PATCHABLE(StopCTRolling);
  if (_ctMoving && _ctMoving->IsRunning()) engine::StopRoutine(_ctMoving);
  _ctMoving = nullptr;
}

void UIRollPollingPlayerView2::StopRolling() {
  PATCHABLE(StopRolling);
  if (_iconsTweener) _iconsTweener->Kill();
  engine::Weak<UIRollPollingPlayerView2> weak(this);
  // `OnRollingStopped` is read when the drop completes, so a handler assigned during the drop is
  // the one called.
  _iconsTweener = RollStrips::DropColumn(_userIcons, Owner(), nullptr, [weak] {
    auto self = weak.Lock();
    if (self && self->OnRollingStopped) self->OnRollingStopped();
  });
  if (_lateTweener) _lateTweener->Kill();
  // The strips stay where the scrolling leaves them.
  _lateTweener = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(RollStrips::kParkDelay, [weak] {
    if (auto self = weak.Lock()) self->StopCTRolling();
  });
}

void UIRollPollingPlayerView2::SetLongSprite(const std::string& name, const Ref<engine::UiImage>& image,
                                             std::vector<Ref<engine::Sprite>>& pool) {
  PATCHABLE(SetLongSprite, name, image, pool);
  RollStrips::TakeSprite(name, image, pool);
}

}  // namespace Pelorin::Match3::Views
