/*
 * Turns a commodity result into flying pieces and into signals for the rest of the game.
 * SendReward keeps the goods that are not boxes in itemsPrizes, then either raises OnOpenBox and
 * leaves the flights to FinishBox, or passes each good to FlyByKind at once. From there FlyPrize
 * builds one sequence per reward, gets its objects from MakePiece and restarts the single end
 * timer. When that timer fires, FinishFly stops the sequences, destroys the pieces, turns the back
 * key on and hides the panel. Every path that turns the back key off therefore relies on FinishFly
 * or FinishBox to turn it on again.
 */
#include "debug/gift_view_debug.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/config_resource_loader.h"
#include "config/datas/meta_config_rows.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "debug/debug_parts.h"
#include "engine/platform/random.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/prize_flight.h"
#include "ui/rewards/reward_distribution.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Test {
namespace {

using engine::Ref;
using Match3::Datas::Commodity;
using Match3::Datas::IdType;
using Match3::LuaDatas::CommodityType;
using Match3::Services::AssetType;
using Match3::Services::ConfigResourceLoader;
using Match3::Services::HttpService;
using Match3::Tools::SignalBus;
using Match3::Utilities::Match3Util;
using Pelorin::Tools::LurvikTools;

// Skips a slot that nobody has filled, so the panel also works in a scene without listeners.
template <class Slot, class... A>
void Raise(Slot& slot, A&&... values) {
  if (slot) slot(std::forward<A>(values)...);
}

void BackKey(bool enable) { Match3::Managers::MobileTaskManager::Instance().SetEnable(enable); }

/// The box kinds the typed number may name.
constexpr CommodityType kBoxKinds[] = {
    CommodityType::Item_gift,         CommodityType::Login_gift, CommodityType::Multi_stage_gift,
    CommodityType::Ice_break,         CommodityType::ON_FIRE,    CommodityType::RETURN_USER,
    CommodityType::NEW_CHOICE_CARD,   CommodityType::PiggyBank,  CommodityType::GrandTotal,
    CommodityType::GrandTotalDefualt,
};

/// Spin, super spin and fire pieces are their icons, fitted into this square.
constexpr float kIconSide = 120.0f;
constexpr float kCardScale = 0.9f;
/// Pieces scatter up to one unit of the art's scale around the start anchor.
constexpr float kScatter = 100.0f;

// One good of each flying kind: 100 coins (the total left as it is), a spin ticket,
// three five-game fires and a hero card.
constexpr const char* kSample =
    R"({"hasBox":false,"hasFire":false,"productList":[{"id":1,"count":100},{"id":4,"count":1},)"
    R"({"id":2,"count":3},{"id":101,"count":1}],"userProduct":{"coin":-1,"userProductList":[]}})";

// FlyByKind already turns Firetime into Firecount; the second test serves direct callers of the
// public FlyPrize.
bool IsFire(IdType kind) { return kind == IdType::Firecount || kind == IdType::Firetime; }

// The two enums are bridged by number, so their values must stay in step. Every kind but SuperSpin
// gives the normal spin.
Match3::Types::SpinType SpinOf(IdType kind) {
  return static_cast<Match3::Types::SpinType>(
      kind == IdType::SuperSpin ? Match3::Datas::SpinType::SuperSpin : Match3::Datas::SpinType::NormalSpin);
}

}  // namespace

void GiftViewDebug::Awake() {
  DebugParts::TakeField(*this, _type, "Window/Body/Type");
  DebugParts::Take(*this, _flyCoinPrefan, "CoinTemplate");
  DebugParts::Take(*this, _prizeImgObj, "PrizeTemplate");
  DebugParts::Take(*this, _uILoginGiftCardItemView, "CardTemplate");
  DebugParts::Take(*this, _playBtn, "Window/Body/Play");
  DebugParts::Take(*this, _closeBtn, "Window/Body/CloseButton");
  // An anchor that is already set is kept; the layout is searched only for a missing one.
  if (!_startTranfore)
    if (auto start = Match3::Views::HomeParts::Object(*this, "Window/Body/Start"))
      _startTranfore = start->GetTransform();
  if (!_endTranfore)
    if (auto end = Match3::Views::HomeParts::Object(*this, "Window/Body/End"))
      _endTranfore = end->GetTransform();
  // The templates stay hidden and serve only as sources for copies; MakePiece activates each copy.
  for (const auto& templ : {_flyCoinPrefan, _prizeImgObj}) Match3::Views::HomeParts::SetActive(templ, false);
  if (_uILoginGiftCardItemView) _uILoginGiftCardItemView->Owner().SetActive(false);
  if (_playBtn) _playBtn->onClick.Add(this, &GiftViewDebug::PlaySample);
  if (_closeBtn) _closeBtn->onClick.Add(this, &GiftViewDebug::OnClickClose);
}

void GiftViewDebug::Start() { SignalBus::OnLoginGiftBoxFinish.Assign(this, &GiftViewDebug::FinishBox); }

void GiftViewDebug::OnDestroy() {
  SignalBus::OnLoginGiftBoxFinish.Remove(this, &GiftViewDebug::FinishBox);
  if (_finish) _finish->Kill(false);
  for (auto& sequence : _sequences) sequence->Kill(false);
  MonoBase::OnDestroy();
}

// A null result is dropped before the back key is touched, since no end would follow to turn it on
// again.
void GiftViewDebug::SendReward(Ref<Match3::Datas::SPurchaseCommodityResult> result) {
  PATCHABLE(SendReward, result);
  if (!result) return;
  BackKey(false);
  itemsPrizes.clear();
  // Filled on both paths, but read only by FinishBox. The box entry itself is left out because it
  // opens and does not fly.
  for (const auto& entry : result->productList)
    if (entry && Match3Util::GetIdType(entry->id) != IdType::Box) itemsPrizes.push_back(entry);
  if (result->hasFire)
    if (auto login = HttpService::Instance()->LoginResult) login->fireTime(result->fireTime);
  // With a box, nothing flies yet: the flights wait until OnLoginGiftBoxFinish calls FinishBox.
  // The goods signals below are not raised on this path.
  if (result->hasBox) {
    Raise(SignalBus::OnOpenBox, result, static_cast<Match3::Types::CommodityType>(GetBoxType()));
    return;
  }
  bool flew = false;
  // The call stands left of the "or" so that it runs for each entry; the other way round, the
  // first flight would stop all later ones.
  for (const auto& entry : result->productList)
    if (entry) flew = FlyByKind(entry, true, result.Get()) || flew;
  if (auto holdings = result->userProduct)
    for (const auto& held : holdings->userProductList)
      if (held && Match3Util::GetIdType(held->id) == IdType::Card) {
        // Cards are announced from the player's holdings, not from the granted goods, so the count
        // raised is the one in userProductList. FlyByKind only flies them.
        auto card = engine::MakeRef<Match3::Datas::CardCommodity>();
        card->id = held->id;
        card->count = held->count;
        Raise(SignalBus::OnCommodityFromServer, card);
      }
  // A result with nothing that flies ends here: the back key must not stay off.
  if (!flew) FinishFly();
}

// With raiseEvents false and a null result, as FinishBox calls it, this is pure show: no signal
// goes out and no fire games are added.
bool GiftViewDebug::FlyByKind(const Ref<Commodity>& entry, bool raiseEvents,
                              const Match3::Datas::SPurchaseCommodityResult* result) {
  const auto kind = Match3Util::GetIdType(entry->id);
  switch (kind) {
    case IdType::coin:
      FlyPrize(kind, entry);
      // The signal carries the player's new total, not the amount won: 100 coins granted with a
      // total of 5100 raise 5100. A total of -1 means it is unchanged, so nothing is raised.
      if (raiseEvents && result && result->userProduct && result->userProduct->coin != -1)
        Raise(SignalBus::OnCoinFromServer, std::int64_t{result->userProduct->coin});
      return true;
    case IdType::Spin:
    case IdType::SuperSpin:
      FlyPrize(kind, entry);
      if (raiseEvents) Raise(SignalBus::OnSpinFromServer, true, entry->count, SpinOf(kind), nullptr, nullptr);
      return true;
    case IdType::Firecount:
    case IdType::Firetime:
      // Both fire kinds fly as Firecount, while the games added below still go by the entry's own
      // id.
      FlyPrize(IdType::Firecount, entry);
      // The entry keeps the count the server granted: three five-game fires are 15 games.
      if (raiseEvents) Match3::Views::RewardDistribution::AddFireGames(entry->id, entry->count);
      return true;
    case IdType::Card: FlyPrize(kind, entry); return true;
    default: return false;
  }
}

// The whole text must be a number: an empty field, "12x" or a leading space gives None, as does a
// number too large for 32 bits or one outside kBoxKinds.
CommodityType GiftViewDebug::GetBoxType() {
  PATCHABLE(GetBoxType);
  const std::string typed = _type ? _type->Text() : std::string();
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  if (error != std::errc() || end != typed.data() + typed.size()) return CommodityType::None;
  const auto kind = static_cast<CommodityType>(value);
  return std::ranges::find(kBoxKinds, kind) != std::end(kBoxKinds) ? kind : CommodityType::None;
}

void GiftViewDebug::FinishBox() {
  PATCHABLE(FinishBox);
  bool flew = false;
  for (const auto& entry : itemsPrizes)
    if (entry) flew = FlyByKind(entry, false, nullptr) || flew;
  // Without a flight no end timer was started, so the back key is turned on here.
  if (!flew) BackKey(true);
}

// Spins and cards fly one piece per unit within 0 to kMaxPieces: 3 give 3, 35 give 20 and a
// negative count gives none. Fire is one icon whatever its count, and PrizeCount decides for
// coins.
void GiftViewDebug::FlyPrize(IdType idType, Ref<Commodity> commodity) {
  PATCHABLE(FlyPrize, idType, commodity);
  if (!commodity || !_startTranfore) return;
  // The pieces become children of the start anchor, so it has to be active for them to show.
  _startTranfore->Owner().SetActive(true);
  // The pieces are counted here; the record keeps what the server granted.
  const std::int32_t pieces =
      IsFire(idType) ? 1
      : idType == IdType::coin
          ? Match3::Managers::Ver2ActivityManager::Instance()->PrizeCount(commodity->count)
          : std::clamp(commodity->count, 0, kMaxPieces);
  _flyPrizeSequence = engine::tweens::MakeSequence();
  // _flyPrizeSequence holds just the latest reward's flight; this list keeps the earlier ones
  // reachable for FinishFly and OnDestroy.
  _sequences.push_back(_flyPrizeSequence);
  const auto origin = _startTranfore->Position();
  // Without an end anchor the pieces fly back to the start.
  const auto target = _endTranfore ? _endTranfore->Position() : origin;
  for (std::int32_t n = 0; n < pieces; ++n) {
    auto piece = MakePiece(idType, commodity->id);
    // A missing template would fail for every further piece too, so the loop ends.
    if (!piece) break;
    // With the start at (500, 300), x falls between 400 and 600 and y between 200 and 400; z is
    // kept.
    const glm::vec3 scatter{engine::Random::Range(origin.x - kScatter, origin.x + kScatter),
                            engine::Random::Range(origin.y - kScatter, origin.y + kScatter), origin.z};
    if (idType == IdType::coin)
      Match3::Views::PrizeFlight::Coin(_flyPrizeSequence, piece->GetTransform(), scatter, target);
    else
      Match3::Views::PrizeFlight::Good(_flyPrizeSequence, piece->GetTransform(), scatter, target, false);
    _flyCoinList.push_back(piece);
  }
  // Runs even when no piece was made, so the presentation still comes to its end.
  ScheduleFinish();
}

// Needs the start anchor, which FlyPrize has checked. Returns null when the kind's template is
// missing; a missing config row only leaves the piece without its own picture or card data.
Ref<engine::SceneObject> GiftViewDebug::MakePiece(IdType idType, std::int32_t id) {
  auto loader = ConfigResourceLoader::Instance();
  if (idType == IdType::coin) {
    if (!_flyCoinPrefan) return nullptr;
    auto coin = engine::SceneObject::Instantiate(_flyCoinPrefan, _startTranfore);
    coin->SetActive(true);
    coin->GetTransform()->SetPosition(_startTranfore->Position());
    return coin;
  }
  if (idType == IdType::Card) {
    if (!_uILoginGiftCardItemView) return nullptr;
    auto card = engine::SceneObject::Instantiate(Ref<engine::SceneObject>(&_uILoginGiftCardItemView->Owner()),
                                                 _startTranfore);
    card->SetActive(true);
    card->GetTransform()->SetPosition(_startTranfore->Position());
    card->GetTransform()->SetLocalScale(glm::vec3(kCardScale));
    auto row = loader->CardConfigs ? loader->GetCardConfig(id) : nullptr;
    if (auto view = card->GetComponent<Match3::Views::UICardView>(); view && row) {
      // The base's Init without arguments is named explicitly, as the call below is the view's own
      // Init with the card row.
      view->MonoBase::Init();
      view->Init(row, 0, true, nullptr, nullptr);
    }
    return card;
  }
  if (!_prizeImgObj) return nullptr;
  auto prize = engine::SceneObject::Instantiate(_prizeImgObj, _startTranfore);
  prize->SetActive(true);
  prize->GetTransform()->SetPosition(_startTranfore->Position());
  auto row = loader->IdConfigs ? loader->GetIdConfig(id) : nullptr;
  if (auto image = prize->GetComponent<engine::UiImage>(); image && row && row->icon) {
    // The icon may arrive after FinishFly has destroyed the piece, so the callback holds the image
    // weakly and does nothing once it is gone.
    engine::Weak<engine::UiImage> weak(image);
    loader->LoadAssetAsync(prize, AssetType::ConfigImage, *row->icon, [weak](Ref<engine::Sprite> sprite) {
      if (auto target = weak.Lock(); target && sprite)
        LurvikTools::Instance()->ApplyImgByConstantVal(sprite, target, kIconSide, kIconSide);
    });
  }
  return prize;
}

void GiftViewDebug::ScheduleFinish() {
  // One end a presentation, a flight's length after its last reward began to fly.
  if (_finish) _finish->Kill(false);
  // The timer must neither keep the panel alive nor call into a destroyed one.
  engine::Weak<GiftViewDebug> weak(this);
  _finish = LurvikTools::Instance()->DOLateExec(kFlySeconds, [weak] {
    if (auto self = weak.Lock()) self->FinishFly();
  });
}

// Also called straight from SendReward when nothing flew, so it must cope with no timer, no
// sequences and no pieces.
void GiftViewDebug::FinishFly() {
  PATCHABLE(FinishFly);
  if (auto pending = std::exchange(_finish, nullptr)) pending->Kill(false);
  // The sequences stop before their pieces are destroyed, because they move those pieces'
  // transforms.
  for (auto& sequence : _sequences) sequence->Kill(false);
  _sequences.clear();
  for (auto& piece : _flyCoinList)
    if (piece) piece->DestroyNow();
  _flyCoinList.clear();
  BackKey(true);
  Owner().SetActive(false);
}

void GiftViewDebug::OnClickClose() {
  PATCHABLE(OnClickClose);
  Owner().SetActive(false);
}

// Takes the same path as a real result. The sample has no box, a coin total of -1 and no holdings,
// so neither a coin nor a card signal is raised, but the spin signal and the added fire games do
// reach the game.
void GiftViewDebug::PlaySample() {
  PATCHABLE(PlaySample);
  SendReward(engine::FromJson<Match3::Datas::SPurchaseCommodityResult>(kSample));
}

}  // namespace Pelorin::Test
