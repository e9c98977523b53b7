/*
 * Drives the lamps around the spin wheel and fills the prize slots. The lamps have three modes: an
 * idle blink, a chase run by a routine, and a flash on a draw that returns to the blink after a
 * delay. The modes write the same lamp colors, so a new mode stops the blink or the chase before
 * it recolors the lamps. Prize slots show either a card made from a template or an icon loaded
 * asynchronously, each with its own count text.
 */
#include "ui/rewards/spin_lights.h"

#include <string>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "home/cards/ui_card_view.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::IdType;

/// A fade of the lamp's alpha to `alpha` over `seconds`, tied to the lamp.
engine::Ref<engine::Tween> Fade(const engine::Ref<engine::UiImage>& lamp, float alpha, float seconds) {
  // Getter and setter hold the lamp weakly, so the tween does not keep it alive; the link also
  // ends the tween when the lamp's object is destroyed. The lamp passed in must not be null.
  engine::Weak<engine::UiImage> weak(lamp);
  auto tween = engine::tweens::To(
      [weak] {
        auto image = weak.Lock();
        return image ? image->color.a : 0.0f;
      },
      [weak](float a) {
        if (auto image = weak.Lock()) image->color.a = a;
      },
      alpha, seconds);
  tween->SetLink(lamp->Owner(), engine::LinkBehaviour::KillOnDestroy);
  return tween;
}

void Lit(const engine::Ref<engine::UiImage>& lamp, glm::vec4 color) {
  lamp->Owner().SetActive(true);
  lamp->color = color;
}

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void UISpinLightView::Awake() {
  // Lamps assigned by the layout are kept as they are; the search by name is only for an empty
  // list.
  if (!SpinLight.empty()) return;
  for (int i = 0;; ++i) {
    auto lamp = Owner().GetTransform()->Find("Lamp" + std::to_string(i));
    auto image = lamp ? lamp->Owner().GetComponent<engine::UiImage>() : nullptr;
    // The first missing number ends the search, so names must run without a gap: with Lamp0, Lamp1
    // and Lamp3 only the first two are found.
    if (!image) break;
    SpinLight.push_back(image);
  }
}

void UISpinLightView::OnDestroy() {
  StopRot();
  KillTweens();
  MonoBase::OnDestroy();
}

void UISpinLightView::Init() {
  PATCHABLE(Init);
  // A ring that was hidden since it was made has not looked for its lamps yet.
  if (SpinLight.empty()) Awake();
  // Lamps start transparent, which gives the even ones a full fade from 0 to 1 in the first blink.
  DefColor.a = 0.0f;
  for (const auto& lamp : SpinLight)
    if (lamp) Lit(lamp, DefColor);
  LightNormalType();
}

// Even lamps fade in while odd ones fade out, then the endless Yoyo loop swaps them. All fades are
// inserted at time 0 and so run side by side: of three lamps, 0 and 2 brighten as 1 darkens.
void UISpinLightView::LightNormalType() {
  PATCHABLE(LightNormalType);
  if (LightNormalSequence) LightNormalSequence->Kill(false);
  LightNormalSequence = engine::tweens::MakeSequence();
  for (std::size_t k = 0; k < SpinLight.size(); ++k) {
    const auto& lamp = SpinLight[k];
    if (!lamp) continue;
    if (k % 2 == 1) lamp->color = kWhite;
    LightNormalSequence->Insert(0.0f, Fade(lamp, k % 2 == 1 ? 0.0f : 1.0f, kBlinkSeconds));
  }
  LightNormalSequence->SetLoops(-1, engine::LoopType::Yoyo);
}

void UISpinLightView::LighrRotTypes() {
  PATCHABLE(LighrRotTypes);
  // The blink has to end before the lamps are reset, or its fades would keep writing alpha over
  // the chase.
  if (LightNormalSequence) LightNormalSequence->Kill(false);
  for (const auto& lamp : SpinLight)
    if (lamp) Lit(lamp, DefColor);
  StopRot();
  _ctLighrRot = engine::StartRoutine(*this, IEChase());
}

engine::Routine UISpinLightView::IEChase() {
  // One routine runs every cycle, so stopping its handle ends the chase in any cycle.
  for (;;) {
    // Runs from the last lamp to the first. The index is unsigned, so it counts from size down to
    // 1 and uses i - 1; a test for i >= 0 would never fail.
    for (std::size_t i = SpinLight.size(); i >= 1; --i) {
      if (const auto& lamp = SpinLight[i - 1]) {
        lamp->color = kWhite;
        Light1 = Fade(lamp, 0.0f, kFadeSeconds);
      }
      // Waits for a null lamp as well, which keeps the pace of the chase even.
      co_await engine::WaitSeconds(kChaseStepSeconds);
    }
    // Without lamps the inner loop never awaits, and the outer one would spin forever without
    // giving control back.
    if (SpinLight.empty()) co_return;
  }
}

void UISpinLightView::StopRot() {
  PATCHABLE(StopRot);
  // The stored handle is emptied as it is stopped, so a repeated call does not stop the same
  // routine twice.
  engine::StopRoutine(std::exchange(_ctLighrRot, {}));
}

void UISpinLightView::DrawPrize() {
  PATCHABLE(DrawPrize);
  if (LightNormalSequence) LightNormalSequence->Kill(false);
  StopRot();
  for (const auto& lamp : SpinLight) {
    if (!lamp) continue;
    Lit(lamp, kWhite);
    auto flash = Fade(lamp, 0.0f, kFadeSeconds);
    // Restart begins the second fade at white again, so each lamp flashes twice instead of fading
    // back in.
    flash->SetLoops(2, engine::LoopType::Restart);
    Light = flash;
  }
  // Drops a return to idle still pending from an earlier draw, so that only the latest draw
  // restarts the blink.
  if (_idleAgain) _idleAgain->Kill(false);
  engine::Weak<UISpinLightView> weak(this);
  _idleAgain = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(0.2f, [weak] {
    if (auto self = weak.Lock()) self->LightNormalType();
  });
}

void UISpinLightView::KillTweens() {
  if (auto idle = std::exchange(LightNormalSequence, nullptr)) idle->Kill(false);
  // Each member is emptied before its tween is killed, so OnDestroy can run this again after Close
  // without touching a tween twice.
  for (auto* tween : {&Light, &Light1, &_idleAgain})
    if (auto live = std::exchange(*tween, nullptr)) live->Kill(false);
}

void UISpinLightView::Close() {
  PATCHABLE(Close);
  StopRot();
  KillTweens();
  MonoBase::Close();
}

void UISpinPrizeView::Awake() {
  auto find = [this](std::string_view name) { return Owner().GetTransform()->Find(name); };
  if (!_PrizeImage)
    if (auto t = find("Prize")) _PrizeImage = t->Owner().GetComponent<engine::UiImage>();
  if (!_PrizeCount)
    if (auto t = find("Count")) _PrizeCount = t->Owner().GetComponent<engine::UiText>();
  if (!_cardTemplate)
    if (auto t = find("CardTemplate")) _cardTemplate = t->GetSceneObject();
}

// Fills the slot as a card or as an icon and may be called again: the earlier card is destroyed
// first, and the image is switched back on for an icon.
void UISpinPrizeView::Init(engine::Ref<LuaDatas::SpinCommodity> spinCommodity) {
  PATCHABLE(Init, spinCommodity);
  // The slots of a wheel that is still hidden are filled before they wake.
  if (!_PrizeImage) Awake();
  if (!spinCommodity || !_PrizeImage) return;
  const auto id = spinCommodity->id();
  const auto count = spinCommodity->count();
  auto loader = Services::ConfigResourceLoader::Instance();
  auto showCount = [this](const std::string& text) {
    if (!_PrizeCount) return;
    // An empty text hides the whole label object, and a later count shows it again.
    _PrizeCount->Owner().SetActive(!text.empty());
    _PrizeCount->SetText(text);
  };
  if (auto old = std::exchange(_card, nullptr)) old->DestroyNow();
  if (Utilities::Match3Util::GetIdType(id) == IdType::Card) {
    if (_cardTemplate) {
      _card = engine::SceneObject::Instantiate(_cardTemplate, _PrizeImage->Owner().GetTransform(), false);
      _card->SetActive(true);
      auto row = loader->CardConfigs ? loader->GetCardConfig(id) : nullptr;
      if (auto card = _card->GetComponent<UICardView>(); card && row) {
        card->MonoBase::Init();
        card->Init(row, 0, true, nullptr, nullptr);
      }
    }
    // Only the image component is disabled. The card is a child of the image's object, so
    // deactivating that object would hide the card too.
    _PrizeImage->SetEnabled(false);
    showCount(count > 1 ? "x" + std::to_string(count) : "");
    _PrizeImage->SetNativeSize();
    return;
  }
  auto row = loader->IdConfigs ? loader->GetIdConfig(id) : nullptr;
  _PrizeImage->SetEnabled(true);
  if (row && row->icon && !row->icon->empty()) {
    engine::Weak<engine::UiImage> image(_PrizeImage);
    loader->LoadAssetAsync(engine::Ref<engine::SceneObject>(&Owner()), Services::AssetType::ConfigImage,
                           *row->icon, [image](engine::Ref<engine::Sprite> sprite) {
                             auto target = image.Lock();
                             if (!target || !sprite) return;
                             target->sprite = sprite;
                             // Sized again here because the sprite arrives after Init has
                             // returned, when the call at its end has already run.
                             target->SetNativeSize();
                           });
  }
  const auto param = row && row->param ? *row->param : std::string();
  auto tools = ::Pelorin::Tools::LurvikTools::Instance();
  // A count above 1 wins over the fire texts: a Firecount good with count 3 shows "3", and its
  // param text appears only for a count of 1 or less. Cards write "x3" instead.
  if (count > 1)
    showCount(std::to_string(count));
  else if (Utilities::Match3Util::GetIdType(id) == IdType::Firecount)
    showCount(param + " " + tools->GetLocalizedString("reward.onfire.games"));
  else if (Utilities::Match3Util::GetIdType(id) == IdType::Firetime)
    showCount(tools->GetDayTimeLeft(std::atoi(param.c_str())));
  else
    showCount("");
  _PrizeImage->SetNativeSize();
}

}  // namespace Pelorin::Match3::Views
