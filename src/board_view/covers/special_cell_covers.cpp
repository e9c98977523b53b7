/*
 * Implements three cell covers over one shared base that binds their parts, fades them in and pops
 * up a word. Each `Init` goes through `InitCover`, which links the cell and sets type and
 * multiple; each `SetCoverOrder` is then reached through the base `Init`. `Explode` frees the cell
 * at once through `CellCoverView::Explode`, while the object lives on for its show and is removed
 * by a delayed call. The double score differs: it completes immediately and ignores blasts without
 * a match.
 */
#include "board_view/covers/special_cell_covers.h"

#include "board_view/cell_view.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

namespace {

using Types::CoverType;
using Types::MatchType;

constexpr float kFadeInSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopFontPixels = 44.0f;
/// Above the items, below the flights.
constexpr int kPopTextOrder = 250;
/// How long a cover's show lasts after it left its cell, in seconds.
constexpr float kRainbowLeaveSeconds = 1.5f;
constexpr float kDoubleScoreLeaveSeconds = 1.5f;
constexpr float kExtraMoveLeaveSeconds = 0.8f;
/// The double-score template's renderers are authored around this order.
constexpr std::int32_t kDoubleScoreTemplateOrder = 150;

// Looks at direct children only and returns the first with that name, so a "Text" nested deeper is
// not found.
engine::Ref<engine::SceneObject> Child(const engine::Ref<engine::SceneObject>& owner, const char* name) {
  if (!owner) return nullptr;
  for (const auto& child : owner->GetTransform()->Children())
    if (child->GetSceneObject()->Name() == name) return child->GetSceneObject();
  return nullptr;
}

engine::Ref<engine::Tween> FadeText(const engine::Ref<engine::WorldText>& text, float alpha, float seconds) {
  return engine::tweens::Property<float>(
      text, [](const engine::WorldText& t) { return t.GetColor().a; },
      [](engine::WorldText& t, float a) { t.SetColor(t.GetColor().WithAlpha(a)); }, alpha, seconds);
}

/// Runs `action` on the cover after `seconds` of frames, unless the cover went first.
template <class V, class F>
void After(V* cover, float seconds, F action) {
  // Holding the cover weakly lets it be destroyed during the wait. The action is then dropped,
  // along with any callback it carries.
  engine::Weak<V> weak(cover);
  Pelorin::Tools::LurvikTools::Instance()->LateExec(seconds, [weak, action] {
    if (auto self = weak.Lock()) action(self);
  });
}

void CallIfGiven(const CellCoverView::Action& action) {
  if (action) action();
}

}  // namespace

// ---- The shared parts

void SpecialCellCoverView::Awake() {
  const auto owner = GetSceneObject();
  RootObj = Child(owner, "Root");
  if (const auto sprite = Child(RootObj, "Sprite"))
    SpriteImage = sprite->GetComponent<engine::SpriteRenderer>();
  if (const auto text = Child(owner, "Text")) {
    TextMesh = text->GetComponent<engine::WorldText>();
    // A text component is added only when the template has none and the cover has a word. A
    // component already on the template keeps its own text, size and order.
    if (!TextMesh && !PopWord().empty()) {
      TextMesh = text->AddComponent<engine::WorldText>();
      TextMesh->SetText(PopWord());
      TextMesh->SetFontSize(kPopFontPixels);
      TextMesh->SetSortingOrder(kPopTextOrder);
    }
    // The text stays hidden until `PopText` switches it on.
    text->SetActive(false);
  }
}

void SpecialCellCoverView::OnEnable() {
  MonoBase::OnEnable();
  FadeIn(kFadeInSeconds);
}

void SpecialCellCoverView::InitCover(const engine::Ref<CellView>& cell, Types::CoverType coverType,
                                     std::int32_t multiple) {
  // The qualified call runs the base `Init` and not the derived one that called here.
  // `SetCoverOrder` inside it is still virtual, so `Awake` must already have bound the sprites it
  // sorts.
  CellCoverView::Init(cell);
  CoverType = coverType;
  // No fade is started here: bringing the sprites back to full alpha is left to the one from
  // `OnEnable`.
  SetOpacity(0.0f);
  Multiple = multiple;
  Score = 0;
  // A cover that is used again may still have its root hidden by its last `Explode`.
  if (RootObj) RootObj->SetActive(true);
}

void SpecialCellCoverView::PopText() {
  if (!TextMesh) return;
  const auto object = TextMesh->GetSceneObject();
  const auto transform = object->GetTransform();
  object->SetActive(true);
  // Alpha and scale are reset first, because an earlier pop leaves the text at alpha 0 and scale
  // 1.5.
  TextMesh->SetColor(TextMesh->GetColor().WithAlpha(0.0f));
  transform->SetLocalScale(glm::vec3(0.5f, 0.5f, 1.0f));
  FadeText(TextMesh, 1.0f, kPopSeconds);
  engine::Weak<SpecialCellCoverView> weak(this);
  // Growing, holding and leaving take 0.25 seconds each, so the pop ends after about 0.75, well
  // inside the 1.5 seconds that the rainbow and double-score covers live on.
  engine::tweens::Scale(transform, 1.0f, kPopSeconds)->OnComplete([weak] {
    After(weak.Raw(), kPopSeconds, [](const engine::Ref<SpecialCellCoverView>& self) {
      if (!self->TextMesh) return;
      const auto text = self->TextMesh->GetSceneObject();
      FadeText(self->TextMesh, 0.0f, kPopSeconds);
      engine::Weak<engine::SceneObject> weakText(text);
      engine::tweens::Scale(text->GetTransform(), 1.5f, kPopSeconds)->OnComplete([weakText] {
        if (auto hidden = weakText.Lock()) hidden->SetActive(false);
      });
    });
  });
}

void SpecialCellCoverView::SetImageOrder() {
  auto cell = Cell.Lock();
  if (SpriteImage) SpriteImage->SetSortingOrder((cell ? cell->GetOrder() : 0) + 1);
}

// ---- RainbowCoverView

void RainbowCoverView::Init(const engine::Ref<CellView>& cell) {
  PATCHABLE(Init, cell);
  InitCover(cell, CoverType::Rainbow, 1);
}

void RainbowCoverView::Explode(MatchType matchType, Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, matchType, onComplete, showItemExplodeAnim);
  // The cell is free from here on, although `onComplete` comes only after the 1.5-second show.
  CellCoverView::Explode(matchType, onComplete, showItemExplodeAnim);
  if (RootObj) RootObj->SetActive(false);
  After(this, kRainbowLeaveSeconds, [onComplete](const engine::Ref<RainbowCoverView>& self) {
    CallIfGiven(onComplete);
    self->GetSceneObject()->DestroyLater();
  });
}

void RainbowCoverView::PreShowEffect() {
  PATCHABLE(PreShowEffect);
  Tools::SignalBus::OnPlayAudio("VS_mixer_rainbow");
  PopText();
}

void RainbowCoverView::SetCoverOrder() {
  PATCHABLE(SetCoverOrder);
  SetImageOrder();
}

// ---- DoubleScoreCoverView

void DoubleScoreCoverView::Awake() {
  SpecialCellCoverView::Awake();
  const auto owner = GetSceneObject();
  // Hidden renderers are recorded too, so they are layered correctly if they are switched on
  // later.
  for (const auto& sprite : owner->GetComponentsInChildren<engine::SpriteRenderer>(true))
    _templateOrders.emplace_back(sprite, sprite->SortingOrder());
}

void DoubleScoreCoverView::Init(const engine::Ref<CellView>& cell) {
  PATCHABLE(Init, cell);
  InitCover(cell, CoverType::DoubleScore, 2);
}

void DoubleScoreCoverView::Explode(MatchType matchType, Action onComplete, bool showItemExplodeAnim) {
  // The callback runs before the base `Explode` resets the values, so `Multiple` is still 2 inside
  // it.
  PATCHABLE(Explode, matchType, onComplete, showItemExplodeAnim);
  // The cover's show is not the blast's: whoever waits on the cell goes on at once, or
  // a blast of the cell would wait for ever.
  if (onComplete) onComplete();
  if (matchType == MatchType::None) return;  // a special's blast: the cover stays
  PopText();
  // The text hangs beside the root, not under it, so hiding the art leaves the pop visible.
  if (RootObj) RootObj->SetActive(false);
  After(this, kDoubleScoreLeaveSeconds, [](const engine::Ref<DoubleScoreCoverView>& self) {
    Services::BattleResourceLoader::Instance()->RemoveCellCover(self);
  });
  // The base gets no callback, since `onComplete` has already run above.
  CellCoverView::Explode(matchType, nullptr, showItemExplodeAnim);
}

void DoubleScoreCoverView::SetCoverOrder() {
  PATCHABLE(SetCoverOrder);
  auto cell = Cell.Lock();
  // For a cell at order 10 the shift is 10 - 150 = -140, so a sprite authored at 152 draws at 12
  // and one at 149 at 9.
  const std::int32_t shift = (cell ? cell->GetOrder() : 0) - kDoubleScoreTemplateOrder;
  for (const auto& [sprite, order] : _templateOrders)
    if (sprite) sprite->SetSortingOrder(order + shift);
}

// ---- ExtraMoveCoverView

void ExtraMoveCoverView::Init(const engine::Ref<CellView>& cell) {
  PATCHABLE(Init, cell);
  InitCover(cell, CoverType::ExtraMove, 1);
}

bool ExtraMoveCoverView::CanCoverExplode() {
  PATCHABLE(CanCoverExplode);
  // The base test would pass here, as the type is set and the cover is available. `Explode` does
  // not ask this method, so a direct call still removes the cover.
  return false;
}

void ExtraMoveCoverView::Explode(MatchType matchType, Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, matchType, onComplete, showItemExplodeAnim);
  CellCoverView::Explode(matchType, onComplete, showItemExplodeAnim);
  // With no word to pop, this cover waits just 0.8 seconds, then reports completion and goes.
  After(this, kExtraMoveLeaveSeconds, [onComplete](const engine::Ref<ExtraMoveCoverView>& self) {
    CallIfGiven(onComplete);
    self->GetSceneObject()->DestroyLater();
  });
}

void ExtraMoveCoverView::SetCoverOrder() {
  PATCHABLE(SetCoverOrder);
  SetImageOrder();
}

}  // namespace Pelorin::Match3::Views
