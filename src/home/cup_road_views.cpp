/*
 * Finds the parts of the cup-road widgets, fills prize items from config rows and times the
 * strip's clips. Each item's Init turns a prize id into a row and then into a sprite. For the
 * strip, StartInitRewards runs IEInitRewards, which adds items through AddPrize, fits the
 * background and sets a delayed tween that starts IEShowAnimation. The strip keeps that tween and
 * the routine's handle so that a rebuild can replace the tween and OnDestroy can stop both. The
 * strip's public Init and the popup's Init hand their arguments to the script.
 */
#include "home/cup_road_views.h"

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "home/card_pictures.h"
#include "home/cards/ui_card_star_view.h"
#include "home/home_parts.h"
#include "home/perks/perks_stock.h"

namespace Pelorin::Match3::Views {

namespace {

using Services::ConfigResourceLoader;

// IEInitRewards compares the delay with this exactly, so -1 suppresses the show while another
// negative value still schedules it.
constexpr float kNoShow = -1.0f;
constexpr float kStripIdleAfterSeconds = 0.25f;
constexpr float kBadgeIdleAfterSeconds = 2.05f;

// The routines call this after waits, by which time the player may be gone, so a null or destroyed
// one is skipped.
void PlayClip(const engine::Ref<engine::ClipPlayer>& player, const char* clip) {
  if (player && player->IsAlive()) player->Play(clip);
}

/// The picture of goods by the id table's icon: perks are drawn with the perk art,
/// other goods with the home art.
void ShowGoodsIcon(const engine::Ref<engine::UiImage>& image, const std::string& icon, bool perk) {
  // A missing icon name or sprite leaves the image with the picture it already has.
  if (!image || icon.empty()) return;
  auto sprite = perk ? Tools::PerksStock::Icon(icon) : Tools::PerksStock::HomeIcon(icon);
  if (sprite) image->sprite = sprite;
}

}  // namespace

// ---- Prize items.

void UIHomeProgressGiftCardView::Awake() {
  // A part that is already set is kept; the lookup by child name only fills the gaps.
  if (!_backImg) _backImg = HomeParts::Find<engine::UiImage>(*this, "Back");
  if (!_roleImg) _roleImg = HomeParts::Find<engine::UiImage>(*this, "Role");
  if (!_cardStar) _cardStar = HomeParts::Find<UICardStarView>(*this, "Stars");
}

void UIHomeProgressGiftCardView::Init(engine::Ref<LuaDatas::BaseCommodity> rewardListItem) {
  PATCHABLE(Init, rewardListItem);
  // A null prize and an id without a card row both end in a null card, and the widget then stays
  // untouched.
  auto card =
      rewardListItem ? ConfigResourceLoader::Instance()->GetCardConfig(rewardListItem->id()) : nullptr;
  if (!card) return;
  if (_backImg)
    if (auto back = Tools::CardPictures::GradeBack(card->grade)) _backImg->sprite = back;
  if (_roleImg)
    if (auto role = Tools::CardPictures::CardImage(card->icon.value_or(""))) _roleImg->sprite = role;
  if (!_cardStar) return;
  // A legend card shows its crown (one star) or its UR mark (two); others their stars.
  if (card->Gete_grade() != Datas::CardGradeType::Legend)
    _cardStar->SetStar(card->star);
  else if (card->star == 1)
    _cardStar->SetCrown(1);
  else if (card->star == 2)
    _cardStar->SetUR(2);
}

void UIHomeProgressPropGift::Awake() { _icon = HomeParts::Find<engine::UiImage>(*this, "Icon"); }

void UIHomeProgressPropGift::Init(engine::Ref<LuaDatas::BaseCommodity> item) {
  PATCHABLE(Init, item);
  auto row = item ? ConfigResourceLoader::Instance()->GetIdConfig(item->id()) : nullptr;
  if (!row) return;
  ShowGoodsIcon(_icon, row->icon.value_or(""), true);
}

void UIHomeProgressCommonGift::Awake() { _icon = HomeParts::Find<engine::UiImage>(*this, "Icon"); }

void UIHomeProgressCommonGift::Init(engine::Ref<LuaDatas::BaseCommodity> item) {
  PATCHABLE(Init, item);
  auto row = item ? ConfigResourceLoader::Instance()->GetIdConfig(item->id()) : nullptr;
  if (!row) return;
  ShowGoodsIcon(_icon, row->icon.value_or(""), false);
  // The size comes from the sprite, so this has to follow ShowGoodsIcon.
  if (_icon && _icon->sprite) _icon->SetNativeSize();
}

bool UIHomeProgressCommonGift::IsPerks(std::int32_t id) {
  PATCHABLE_STATIC(UIHomeProgressCommonGift, IsPerks, id);
  // Both bounds are excluded: 201 and 299 are perks, 200 and 300 are not. AddPrize does not ask
  // this; it sorts prizes by Match3Util::GetIdType.
  return id > 200 && id < 300;
}

// ---- The strip.

void UIHomePrizeProgressLadderInfo::Awake() {
  _layoutContent = HomeParts::Find<engine::RectTransform>(*this, "Back/Items");
  _prizeCountText = HomeParts::Find<engine::UiText>(*this, "Count");
  _contentBg = HomeParts::Find<engine::RectTransform>(*this, "Back");
  _light = HomeParts::Find<engine::RectTransform>(*this, "Back/Light");
  // The three templates are cloned by AddPrize. A template that is not found makes it skip the
  // prizes of that kind.
  _propPrizeObj = HomeParts::Object(*this, "Templates/Prop");
  _commonPrizeObj = HomeParts::Object(*this, "Templates/Common");
  _cardPrizeObj = HomeParts::Object(*this, "Templates/Card");
  _mainAnimation = Owner().GetComponent<engine::ClipPlayer>();
  _clickReveiceBtn = HomeParts::Find<engine::Button>(*this, "ClaimButton");
}

void UIHomePrizeProgressLadderInfo::OnDestroy() {
  // The tween goes first because its callback is what starts the show routine; the routine it may
  // already have started is stopped next.
  if (_lateExectueAnima) _lateExectueAnima->Kill();
  if (_showAnimationHandle) engine::RoutineScheduler::Main().Stop(_showAnimationHandle);
  MonoBase::OnDestroy();
}

void UIHomePrizeProgressLadderInfo::Init(SeasonPrizeList rewardItems, float delay, bool skipAnimation) {
  PATCHABLE(Init, rewardItems, delay, skipAnimation);
  // The flag is only passed on: _skipAnimation, which IEShowAnimation reads, is not set here.
  CallLua("Init", rewardItems, delay, skipAnimation);
}

engine::Ref<engine::RectTransform> UIHomePrizeProgressLadderInfo::GetRectTransform() {
  PATCHABLE(GetRectTransform);
  return CallLua<engine::Ref<engine::RectTransform>>("GetRectTransform");
}

engine::Routine UIHomePrizeProgressLadderInfo::IEInitRewards(SeasonPrizeList rewardItems, float delay) {
  // The routine holds its own reference because it uses the strip's members after being suspended.
  engine::Ref<UIHomePrizeProgressLadderInfo> self(this);
  co_await engine::NextFrame();
  // The reference keeps the memory, not the scene object, so the strip may have been destroyed
  // during the frame's wait.
  if (!self->engine::Object::IsAlive()) co_return;
  // Script lists count from 1, so the length is also the index of the last step: with 3 steps,
  // index 3 is read and the prizes of steps 1 and 2 are not drawn. A null or empty list adds no
  // items, but the layout below still runs.
  if (const int steps = rewardItems ? rewardItems->Length() : 0; steps > 0) {
    auto last =
        engine::ReadTableValue<engine::Ref<LuaDatas::SeasonPrizeItem>>(*rewardItems, std::int64_t{steps});
    auto prizes = last ? last->prize() : nullptr;
    for (int i = 0; prizes && i < prizes->Count(); ++i) self->AddPrize(prizes->Item(i));
  }
  self->UpdateLayoutContent();
  // Killing comes before the check for -1, so a rebuild with that delay also cancels a show that
  // was still pending.
  if (self->_lateExectueAnima) self->_lateExectueAnima->Kill();
  if (delay == kNoShow) co_return;
  // The strip owns the tween, so a strong reference in its callback would make the two hold each
  // other.
  engine::Weak<UIHomePrizeProgressLadderInfo> weak(self);
  self->_lateExectueAnima = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(delay, [weak] {
    auto strip = weak.Lock();
    if (!strip) return;
    strip->_showAnimationHandle =
        engine::RoutineScheduler::Main().Start(strip->IEShowAnimation(), engine::ObjectLink::To(*strip));
  });
}

void UIHomePrizeProgressLadderInfo::StartInitRewards(SeasonPrizeList rewardItems, float delay) {
  // The handle is not kept: OnDestroy stops the show routine, while this one checks for itself
  // that the strip is alive.
  engine::RoutineScheduler::Main().Start(IEInitRewards(std::move(rewardItems), delay),
                                         engine::ObjectLink::To(*this));
}

void UIHomePrizeProgressLadderInfo::AddPrize(const engine::Ref<LuaDatas::BaseCommodity>& prize) {
  if (!prize || !_layoutContent) return;
  const auto kind = Utilities::Match3Util::GetIdType(prize->id());
  // Kinds other than perk and card share the common template, so a new kind of goods gets a
  // picture without a change here.
  const auto& original = kind == Datas::IdType::Perks  ? _propPrizeObj
                         : kind == Datas::IdType::Card ? _cardPrizeObj
                                                       : _commonPrizeObj;
  if (!original) return;
  auto copy = engine::SceneObject::Instantiate(original, _layoutContent);
  copy->SetActive(true);
  // The component looked up must match the template chosen above. Its Init draws into the parts
  // its Awake finds, and a copy without that component is left as the template drew it.
  if (kind == Datas::IdType::Perks) {
    if (auto item = copy->GetComponent<UIHomeProgressPropGift>()) item->Init(prize);
  } else if (kind == Datas::IdType::Card) {
    if (auto item = copy->GetComponent<UIHomeProgressGiftCardView>()) item->Init(prize);
  } else if (auto item = copy->GetComponent<UIHomeProgressCommonGift>()) {
    item->Init(prize);
  }
  if (auto count = HomeParts::Find<engine::UiText>(*copy->GetComponent<MonoBase>(), "Count"))
    count->SetText("x" + std::to_string(prize->count()));
}

engine::Routine UIHomePrizeProgressLadderInfo::IEShowAnimation() {
  engine::Ref<UIHomePrizeProgressLadderInfo> self(this);
  // Read once, before the first wait; setting the flag later does not stop a show already under
  // way.
  if (self->_skipAnimation) co_return;
  co_await engine::NextFrame();
  PlayClip(self->_mainAnimation, "Default");
  co_await engine::WaitSeconds(kStripIdleAfterSeconds);
  PlayClip(self->_mainAnimation, "Idle");
}

void UIHomePrizeProgressLadderInfo::UpdateLayoutContent() {
  PATCHABLE(UpdateLayoutContent);
  if (!_layoutContent || !_contentBg) return;
  // The new items have no measured size until the layout runs, so the width below would otherwise
  // be the old one.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_layoutContent);
  // Items 300 wide with the default margin of 16 give 300 + 2 * 16 = 332 for the background and
  // the light; both keep their heights.
  const float width = _layoutContent->Size().x + 2.0f * _paddingLeftOrRight;
  _contentBg->SetSizeDelta({width, _contentBg->SizeDelta().y});
  if (_light) _light->SetSizeDelta({width, _light->SizeDelta().y});
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_contentBg);
}

// ---- The badge.

void UIHomeProgressNextRewardItem::Init(SeasonPrizeList rewardItems, float delay) {
  PATCHABLE(Init, rewardItems, delay);
  Owner().SetActive(true);
  if (auto script = Owner().GetComponent<OrlamEngine::Lua::LuaObjectBehaviour>()) {
    // The binder is set up before the call, so that the script's "Init" has its bindings.
    script->InitBinder();
    script->CallAction("Init", rewardItems, delay);
  }
}

engine::Routine UIHomeProgressNextRewardItem::IEshowReward() {
  engine::Ref<UIHomeProgressNextRewardItem> self(this);
  co_await engine::NextFrame();
  PlayClip(self->_mainAnimation, "Default");
  // The wait is counted from the start of "Default", one frame after the routine began. PlayClip
  // then copes with a badge whose player is gone by that time.
  co_await engine::WaitSeconds(kBadgeIdleAfterSeconds);
  PlayClip(self->_mainAnimation, "Idle");
}

void UIHomeProgressNextRewardItem::UpdateLayoutContent() { PATCHABLE(UpdateLayoutContent); }

// ---- The cup progress widget.

void UICupProgressView::Awake() {
  _progressBar = HomeParts::Find<engine::RectTransform>(*this, "Bar/Fill");
  _progressText = HomeParts::Find<engine::UiText>(*this, "Value");
  _homeProgressPrizeInfo = HomeParts::Find<UIHomePrizeProgressLadderInfo>(*this, "Strip");
  _tutorialClaimRewardRect = HomeParts::Find<engine::RectTransform>(*this, "Strip/ClaimButton");
  // The bar's width as laid out is taken as the fill's full length; without a "Bar" child it stays
  // 0.
  if (auto bar = HomeParts::Find<engine::RectTransform>(*this, "Bar")) _maxWidth = bar->SizeDelta().x;
}

// ---- The ladder popup.

void UIHighLadderViewNew::Init(bool isPositive) {
  PATCHABLE(Init, isPositive);
  CallLua("Init", isPositive);
}

void UIHighLadderViewNew::Init(Types::PopupWindowType winType, bool isPositive) {
  // The window's own setup runs before the script's "Init". The overload with one argument goes
  // straight to the script and leaves that setup out.
  PopupWindow::Init(winType, isPositive);
  Init(isPositive);
}

}  // namespace Pelorin::Match3::Views
