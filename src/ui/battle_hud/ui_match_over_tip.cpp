/*
 * Shows both heroes' cards when a battle ends, plays victory and defeat on them, then asks for the
 * result screen. ShowMatchOverTip opens the banner, dresses the cards and queues delayed steps for
 * the glow, the outcome and the result, while Open arms the tap that can lead there sooner. The
 * delayed steps hold the view or the losing card's player weakly and look again when they fire.
 * SelfGrade and OptGrade carry the grades over to those steps.
 */
#include "ui/battle_hud/ui_match_over_tip.h"

#include <exception>

#include <fmt/format.h>

#include "battle/match3_controller.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "config/datas/battle_datas.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/scene/find_component.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas.h"
#include "home/cards/ui_card_display_view.h"

namespace Pelorin::Match3::Views {

using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

namespace {
// In seconds from the opening, except kLoserAfter, which counts from the outcome. With the default
// OverAni the tap is armed at 1.0, the glows light at 1.2, the outcome plays at 2.0, the loser
// falls at 2.8 and the result is asked for at 4.0.
constexpr float kTapAfter = 1.0f;
constexpr float kGlowAfter = 1.2f;
constexpr float kOutcomeAfter = 2.0f;
constexpr float kLoserAfter = 0.8f;
constexpr int kOverCanvasOrder = 1000;

// The grade is used directly as the index, so grade 0 is the first glow. A grade outside the list
// or an empty slot is skipped: with four glows, grade 4 lights nothing.
void SetGlow(const engine::List<engine::Ref<engine::SceneObject>>& glows, std::int32_t grade, bool on) {
  if (glows && grade >= 0 && grade < glows.Count() && glows[grade]) glows[grade]->SetActive(on);
}

// The layout's plain colour stands in until a picture comes; a picture shows untinted.
void SetPicture(const engine::Ref<engine::UiImage>& image, const engine::Ref<engine::Sprite>& sprite) {
  if (!image || !sprite) return;
  image->sprite = sprite;
  image->color = glm::vec4(1.0f);
}

/// The glows of one card, by grade value: the children of its "Glows" part in order.
void FindGlows(engine::List<engine::Ref<engine::SceneObject>>& glows, engine::SceneObject& root,
               const char* path) {
  // A list that already has entries is kept. Otherwise the order of the children decides which
  // grade lights which glow, so reordering them in the layout changes the result.
  if (glows && glows.Count() > 0) return;
  auto parent = root.GetTransform()->Find(path);
  if (!parent) return;
  if (!glows) glows = engine::List<engine::Ref<engine::SceneObject>>::New();
  for (int i = 0; i < parent->ChildCount(); ++i)
    glows.Add(engine::Ref<engine::SceneObject>(&parent->GetChild(i)->Owner()));
}

constexpr float kDefaultOverAni = 2.0f;
}  // namespace

void UIMatchOverTip::FindParts() {
  auto& root = Owner();
  const auto& tree = *root.GetTransform();
  engine::FindComponentIfMissing(_cardFly, tree, "Cards");
  engine::FindComponentIfMissing(_rawImage, tree, "Banner");
  engine::FindComponentIfMissing(_continue, tree, "Continue");
  // Holds pointers to the view's own fields, so one loop fills both sides in place and the two
  // cards must share the same layout below their paths.
  struct Side {
    const char* path;
    engine::Ref<engine::UiImage>*bg1, *bg2, *icon1, *icon2;
    engine::Ref<UICardStarView>* star;
    engine::Ref<engine::ClipPlayer>* animation;
    engine::List<engine::Ref<engine::SceneObject>>* glows;
  };
  for (const auto& side : {Side{"Cards/Self", &_selfCardBg_1, &_selfCardBg_2, &_selfCardIcon_1,
                                &_selfCardIcon_2, &_selfStar, &_selfCardAnimation, &_selfColorPartical},
                           Side{"Cards/Opt", &_optCardBg_1, &_optCardBg_2, &_optCardIcon_1, &_optCardIcon_2,
                                &_optStar, &_optCardAnimation, &_optColorPartical}}) {
    const std::string at = side.path;
    const std::string face = at + "/Face";  // the part of the card that cheers and falls
    engine::FindComponentIfMissing(*side.animation, tree, side.path);
    engine::FindComponentIfMissing(*side.bg1, tree, face + "/Bg_1");
    engine::FindComponentIfMissing(*side.bg2, tree, face + "/Bg_2");
    engine::FindComponentIfMissing(*side.icon1, tree, face + "/Icon_1");
    // The second icon sits inside the second back, unlike the first icon, which lies beside its
    // back.
    engine::FindComponentIfMissing(*side.icon2, tree, face + "/Bg_2/Icon_2");
    engine::FindComponentIfMissing(*side.star, tree, face + "/Stars");
    FindGlows(*side.glows, root, (at + "/Glows").c_str());
  }
}

// Seconds from the outcome to the result screen; 2 when Init found no controller or no battle
// config.
float UIMatchOverTip::OverAni() const { return _battleData ? _battleData->OverAni : kDefaultOverAni; }

void UIMatchOverTip::Init() {
  PATCHABLE(Init);
  FindParts();
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  _battleData = controller ? controller->BattleConfig : nullptr;
  // The banner stays closed until ShowMatchOverTip opens it.
  Close();
}

void UIMatchOverTip::OnDestroy() {
  _battleData.Reset();
  _battleEnd.Reset();
  MonoBase::OnDestroy();
}

void UIMatchOverTip::LoadBanner(bool isWin) {
  if (!_rawImage) return;
  engine::Weak<engine::UiImage> weak(_rawImage);
  Services::ConfigResourceLoader::Instance()->LoadAssetAsync(
      engine::Ref<engine::SceneObject>(&_rawImage->Owner()), Services::AssetType::CardImage,
      isWin ? "matchover" : "matchover1", [weak](engine::Ref<engine::Sprite> sprite) {
        // A picture that arrives after the banner has gone is dropped.
        if (auto image = weak.Lock(); image && sprite) image->sprite = sprite;
      });
}

// Both backs of a card get the same grade picture. A missing picture leaves the back as it was.
void UIMatchOverTip::SetGradeBacks(std::int32_t selfGrade, std::int32_t optGrade) {
  auto config = Services::ConfigResourceLoader::Instance();
  const auto self = config->GetGradeImage(selfGrade, 0);
  const auto opt = config->GetGradeImage(optGrade, 0);
  SetPicture(_selfCardBg_1, self);
  SetPicture(_selfCardBg_2, self);
  SetPicture(_optCardBg_1, opt);
  SetPicture(_optCardBg_2, opt);
}

void UIMatchOverTip::Open() {
  PATCHABLE(Open);
  if (auto canvas = Owner().GetComponentInParent<engine::Canvas>(true))
    canvas->SetSortingOrder(kOverCanvasOrder);
  MonoBase::Open();
  // Handlers from an earlier opening go first, so a tap does nothing until the delay below has
  // passed.
  if (_continue) _continue->onClick.Clear();
  engine::Weak<UIMatchOverTip> weak(this);
  // Not tied to the banner: the tap is armed a second after opening whatever happens.
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kTapAfter, [weak] {
    auto view = weak.Lock();
    if (!view || !view->_continue) return;
    // The view holds the button and the button holds this handler, so a strong reference here
    // would close a circle.
    view->_continue->onClick.Add([weak] {
      if (auto v = weak.Lock()) v->OnContinueClick();
    });
  });
}

void UIMatchOverTip::Close() {
  PATCHABLE(Close);
  MonoBase::Close();
}

void UIMatchOverTip::OnContinueClick() {
  PLDebug::Log("Match Over --> Tap To Continue");
  if (!_continue) return;
  // Cleared before anything else, so a further tap finds no handler to run.
  _continue->onClick.Clear();
  // A banner that is no longer active does not open the result.
  if (!Owner().ActiveInHierarchy()) return;
  _continue->Owner().SetActive(false);
  if (SignalBus::OnOpenResult) SignalBus::OnOpenResult();
}

void UIMatchOverTip::Later(float seconds, std::function<void()> action) {
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(seconds, GetSceneObject(), std::move(action));
}

void UIMatchOverTip::InitCardView(std::int32_t userCardId, std::int32_t userSkinId, std::int32_t otherCardId,
                                  std::int32_t otherSkinId) {
  PATCHABLE(InitCardView, userCardId, userSkinId, otherCardId, otherSkinId);
  auto config = Services::ConfigResourceLoader::Instance();
  // A skin id above zero uses the skin's icon alone, without falling back to the card's; otherwise
  // the card's icon is used. A missing config or icon gives an empty name.
  auto pictureName = [&](std::int32_t cardId, std::int32_t skinId) -> std::string {
    if (skinId > 0) {
      if (auto skin = config->GetSkinConfig(skinId); skin && skin->skin_icon) return *skin->skin_icon;
    } else if (auto card = config->GetCardConfig(cardId); card && card->icon) {
      return *card->icon;
    }
    return {};
  };
  ShowCardPicture(pictureName(userCardId, userSkinId), _selfCardIcon_1, _selfCardIcon_2);
  ShowCardPicture(pictureName(otherCardId, otherSkinId), _optCardIcon_1, _optCardIcon_2);
}

void UIMatchOverTip::ShowCardPicture(const std::string& name, const engine::Ref<engine::UiImage>& front,
                                     const engine::Ref<engine::UiImage>& back) {
  // Without a name both images keep what they show.
  if (name.empty()) return;
  // The battle's own heroes are loaded with the battle; any other hero's picture is
  // fetched now, so the card never keeps the last one shown.
  if (auto sprite = Services::BattleResourceLoader::Instance()->GetCardSprite(name)) {
    SetPicture(front, sprite);
    SetPicture(back, sprite);
    return;
  }
  // The load is started on the front image's object, so without a front image nothing is fetched
  // for the back either.
  if (!front) return;
  engine::Weak<engine::UiImage> weakFront(front), weakBack(back);
  Services::ConfigResourceLoader::Instance()->LoadAssetAsync(
      engine::Ref<engine::SceneObject>(&front->Owner()), Services::AssetType::CardImage, name,
      [weakFront, weakBack](engine::Ref<engine::Sprite> sprite) {
        // SetPicture skips an image that has gone and an empty sprite, so either image can vanish
        // without affecting the other.
        SetPicture(weakFront.Lock(), sprite);
        SetPicture(weakBack.Lock(), sprite);
      });
}

void UIMatchOverTip::ShowMatchOverTip(std::int32_t SCardID, std::int32_t SSkinId, std::int32_t OpetCardID,
                                      std::int32_t OpetSkinId, bool isWin) {
  PATCHABLE(ShowMatchOverTip, SCardID, SSkinId, OpetCardID, OpetSkinId, isWin);
  LoadBanner(isWin);
  Open();
  auto config = Services::ConfigResourceLoader::Instance();
  auto selfCard = config->GetCardConfig(SCardID);
  auto optCard = config->GetCardConfig(OpetCardID);
  InitCardView(SCardID, SSkinId, OpetCardID, OpetSkinId);
  // A card without a config counts as grade 0 with no stars.
  const std::int32_t selfGrade = selfCard ? selfCard->grade : 0;
  const std::int32_t optGrade = optCard ? optCard->grade : 0;
  SetGradeBacks(selfGrade, optGrade);
  if (_selfStar)
    _selfStar->SetStar(selfCard ? selfCard->star : 0, static_cast<Types::CardGradeType>(selfGrade));
  if (_optStar) _optStar->SetStar(optCard ? optCard->star : 0, static_cast<Types::CardGradeType>(optGrade));
  if (_selfCardAnimation) _selfCardAnimation->Play("Idle");
  if (_optCardAnimation) _optCardAnimation->Play("Idle");
  if (_cardFly) _cardFly->Play("Default");
  // Kept on the view because the delayed steps read them: the glows light by these grades, and the
  // loser's goes out by the same one.
  SelfGrade = selfGrade;
  OptGrade = optGrade;
  engine::Weak<UIMatchOverTip> weak(this);
  Later(kGlowAfter, [weak] {
    auto view = weak.Lock();
    if (!view) return;
    SetGlow(view->_selfColorPartical, view->SelfGrade, true);
    SetGlow(view->_optColorPartical, view->OptGrade, true);
  });
  // The wait for the result begins only when the outcome plays, so an OverAni of 3 asks for the
  // result 5 seconds after the opening.
  Later(kOutcomeAfter, [weak, isWin] {
    auto view = weak.Lock();
    if (!view) return;
    if (isWin)
      view->ShowWin();
    else
      view->ShowFail();
    view->Later(view->OverAni(), [weak] {
      auto v = weak.Lock();
      if (!v || !v->_continue) return;
      v->_continue->Owner().SetActive(false);
      if (SignalBus::OnOpenResult) SignalBus::OnOpenResult();
    });
  });
}

void UIMatchOverTip::Outcome(const engine::Ref<engine::ClipPlayer>& winner,
                             const engine::Ref<engine::ClipPlayer>& loser,
                             engine::List<engine::Ref<engine::SceneObject>> loserGlows,
                             std::int32_t loserGrade, const char* errorFormat) {
  if (winner) winner->Play("Win");
  engine::Weak<engine::ClipPlayer> weakLoser(loser);
  // Copied into the delayed step, which runs after this call has returned and so does not depend
  // on the caller's pointer.
  const std::string format = errorFormat;
  Later(kLoserAfter, [weakLoser, loserGlows, loserGrade, format] {
    // An exception is logged with its text in place of {0} and does not escape into the timer that
    // runs the step. The format is known only at run time, hence fmt::runtime.
    try {
      SetGlow(loserGlows, loserGrade, false);
      if (auto l = weakLoser.Lock()) l->Play("Death");
    } catch (const std::exception& e) {
      PLDebug::LogWarning(fmt::format(fmt::runtime(format), e.what()));
    }
  });
}

void UIMatchOverTip::ShowWin() {
  PATCHABLE(ShowWin);
  // The player's card cheers, while the opponent's loses its glow and falls.
  Outcome(_selfCardAnimation, _optCardAnimation, _optColorPartical, OptGrade,
          "----UIMatchOverTip----ShowWin Error->{0}\n ");
}

void UIMatchOverTip::ShowFail() {
  PATCHABLE(ShowFail);
  // The same outcome with the sides swapped: the player's own glow goes out, by SelfGrade.
  Outcome(_optCardAnimation, _selfCardAnimation, _selfColorPartical, SelfGrade,
          "----UIMatchOverTip----ShowFail Error->{0}\n ");
}

}  // namespace Pelorin::Match3::Views
