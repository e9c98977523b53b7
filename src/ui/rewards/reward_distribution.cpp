/*
 * Turns a server grant into flying pieces and session updates. Each SendReward form settles the
 * flight's origin and passes to RewardHandle, which blocks the back key, stores the callbacks and
 * either hands a box to the opening view or walks the granted entries: GrantEntry flies and
 * applies each, then ApplyHoldings sends out the resulting totals. FlyPrize builds the pieces and
 * pushes the single end step back, and FinishFly clears up, runs the finish callback and frees the
 * key. For a box the flight waits until OnBoxOpenFinished leads to FinishBox. The walks share
 * _startTranfore, _finishTween and _granting, so a new exit path has to leave the back key
 * enabled.
 */
#include "ui/rewards/reward_distribution.h"

#include <algorithm>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "net/http_service.h"
#include "records/goods_request_records.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/goods_records.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/prize_flight.h"

namespace Pelorin::Match3::Views {

namespace {

using Datas::Commodity;
using Datas::FireCountType;
using Datas::IdType;
using engine::Ref;
using Managers::MobileTaskManager;
using Services::ConfigResourceLoader;
using Services::HttpService;
using Tools::SignalBus;
using Utilities::Match3Util;

// 24 * 60 * 60 * 1000, the length of a UTC day in milliseconds.
constexpr std::int64_t kDayMs = 86'400'000;
constexpr glm::vec3 kFlyCardScale{0.9f, 0.9f, 1.0f};

/// Raises a hub slot only when something hears it.
template <class Slot, class... A>
void Raise(Slot& slot, A&&... values) {
  if (slot) slot(std::forward<A>(values)...);
}

// Makes a fresh record, so listeners get the count passed in and not the entry whose count
// FlyPrize rewrites. T needs id and count fields.
template <class T>
Ref<T> Goods(std::int32_t id, std::int32_t count) {
  auto record = engine::MakeRef<T>();
  record->id = id;
  record->count = count;
  return record;
}

bool Alive(const Ref<engine::Transform>& t) { return static_cast<bool>(t); }

Types::SpinType SpinOf(IdType idType) {
  // The value crosses from the config enum to the hub's enum by a plain cast, so the two must keep
  // the same numbers.
  return static_cast<Types::SpinType>(idType == IdType::SuperSpin ? Datas::SpinType::SuperSpin
                                                                  : Datas::SpinType::NormalSpin);
}

bool IsFire(IdType idType) { return idType == IdType::Firecount || idType == IdType::Firetime; }

/// Kinds whose flown piece shows the good's icon from the id table.
bool ShowsIcon(IdType idType) {
  // Coins are not listed because MakePiece returns a coin piece before it asks.
  switch (idType) {
    case IdType::Firecount:
    case IdType::Spin:
    case IdType::SuperSpin:
    case IdType::Firetime:
    case IdType::CardSkin:
    case IdType::ProtectCard:
    case IdType::Card:
    case IdType::Perks: return true;
    default: return false;
  }
}

bool StickerHeld(std::int32_t id) {
  auto info = HttpService::Instance()->InitInfo;
  auto stickers = info ? info->stickers() : nullptr;
  // With no init info or no sticker list nothing counts as held, so ApplyHoldings treats the
  // sticker as new.
  if (!stickers) return false;
  for (int i = 0; i < stickers->Count(); ++i)
    if (auto sticker = stickers->Item(i); sticker && sticker->id() == id) return true;
  return false;
}

/// A part under the distributor by name; none when absent (a grant then flies less).
Ref<engine::SceneObject> Part(const engine::Component& owner, std::string_view name) {
  auto found = owner.Owner().GetTransform()->Find(name);
  return found ? Ref<engine::SceneObject>(&found->Owner()) : nullptr;
}

}  // namespace

void RewardDistribution::Awake() {
  struct Slot {
    Ref<engine::SceneObject>& field;
    std::string_view name;
  };
  const Slot templates[] = {{_flyCardTemplate, "CardTemplate"},
                            {_flyCommonTemplate, "IconTemplate"},
                            {_flyCoinsTemplate, "CoinTemplate"},
                            {_flyPropTemplate, "PerkTemplate"}};
  // A template set in the layout wins; the child lookup fills just the empty fields.
  for (const auto& slot : templates)
    if (!slot.field) slot.field = Part(*this, slot.name);
  if (auto start = Part(*this, "Start"); start && !_startPosition) _startPosition = start->GetTransform();
  if (auto end = Part(*this, "End"); end && !_endPosition) _endPosition = end->GetTransform();
  // Gives the first grant an origin even when its caller names none.
  if (!_startTranfore) _startTranfore = _startPosition;
}

void RewardDistribution::OnDestroy() {
  if (_finishTween) _finishTween->Kill(false);
  if (_flyPrizeSequence) _flyPrizeSequence->Kill(false);
  // The hub's slots were assigned with this object's address, so they must let go of it before it
  // is gone.
  SignalBus::OnGiftBoxOpenFinished.Remove(this, &RewardDistribution::OnBoxOpenFinished);
  SignalBus::OnOpenBoxFail.Remove(this, &RewardDistribution::OnBoxOpenFail);
  // A grant cut off with the scene must not leave the back key blocked in the next one.
  if (std::exchange(_granting, false)) MobileTaskManager::Instance().SetEnable(true);
  MonoBase::OnDestroy();
}

void RewardDistribution::SendReward(Ref<Datas::SPurchaseCommodityResult> result, std::int32_t type,
                                    BoxFinish onBoxFinish, Ref<engine::Transform> startTransform,
                                    Ref<engine::Transform> endTransform) {
  PATCHABLE(SendReward, result, type, onBoxFinish, startTransform, endTransform);
  // This form has no fail callback, so a box that fails to open ends the grant without telling the
  // caller.
  SendReward(std::move(result), static_cast<LuaDatas::CommodityType>(type), std::move(onBoxFinish),
             std::move(startTransform), std::move(endTransform), nullptr);
}

void RewardDistribution::SendReward(Ref<Datas::SPurchaseCommodityResult> result, LuaDatas::CommodityType type,
                                    BoxFinish onBoxFinish, Ref<engine::Transform> startTransform,
                                    Ref<engine::Transform> endTransform, BoxFail onBoxFail) {
  PATCHABLE(SendReward, result, type, onBoxFinish, startTransform, endTransform, onBoxFail);
  // The distributor puts the origin in place itself, then grants.
  _startPositions.clear();
  // An absent start keeps the origin of the grant before. The cleared list makes PlaceOrigin
  // return at once, so this origin serves every entry.
  if (startTransform) _startTranfore = startTransform;
  RewardHandle(std::move(result), type, std::move(onBoxFinish), std::move(endTransform),
               std::move(onBoxFail));
}

void RewardDistribution::SendReward(Ref<Datas::SPurchaseCommodityResult> result, LuaDatas::CommodityType type,
                                    std::vector<Ref<engine::Transform>> startTransform, BoxFinish onBoxFinish,
                                    Ref<engine::Transform> endTransform, BoxFail onBoxFail) {
  PATCHABLE(SendReward, result, type, startTransform, onBoxFinish, endTransform, onBoxFail);
  // An empty list is allowed: PlaceOrigin then leaves _startTranfore as it stands.
  _startPositions = std::move(startTransform);
  RewardHandle(std::move(result), type, std::move(onBoxFinish), std::move(endTransform),
               std::move(onBoxFail));
}

void RewardDistribution::SendRewardText(const std::string& answer, std::int32_t type) {
  PATCHABLE(SendRewardText, answer, type);
  engine::Ref<Datas::SPurchaseCommodityResult> result;
  try {
    result = engine::FromJson<Datas::SPurchaseCommodityResult>(answer);
  } catch (const std::exception& error) {
    ::Pelorin::Tools::PLDebug::LogError(std::string("RewardDistribution: the grant cannot be read: ") +
                                        error.what());
    // Returns before RewardHandle, so an unreadable answer neither blocks the back key nor
    // replaces the callbacks of a grant still flying.
    return;
  }
  _startPositions.clear();
  // An origin left by an earlier grant is kept; the layout's start fills in when there is none.
  if (!Alive(_startTranfore)) _startTranfore = _startPosition;
  RewardHandle(result, static_cast<LuaDatas::CommodityType>(type), nullptr, nullptr, nullptr);
}

void RewardDistribution::RewardHandle(Ref<Datas::SPurchaseCommodityResult> result,
                                      LuaDatas::CommodityType type, BoxFinish onBoxFinish,
                                      Ref<engine::Transform> endTransform, BoxFail onBoxFail) {
  PATCHABLE(RewardHandle, result, type, onBoxFinish, endTransform, onBoxFail);
  MobileTaskManager::Instance().SetEnable(false);
  _granting = true;
  // Handlers, callbacks, RewardType and itemsPrizes are all set before OnOpenBox is raised below,
  // because the box's answer is matched against RewardType and then flies itemsPrizes.
  SignalBus::OnGiftBoxOpenFinished.Assign(this, &RewardDistribution::OnBoxOpenFinished);
  SignalBus::OnOpenBoxFail.Assign(this, &RewardDistribution::OnBoxOpenFail);
  OnBoxFinishInvoke = std::move(onBoxFinish);
  OnBoxFailInvoke = std::move(onBoxFail);
  RewardType = type;
  if (Alive(endTransform)) _endPosition = endTransform;
  itemsPrizes.clear();
  // A null result still goes through the normal end, so the finish callback runs and the back key
  // returns.
  if (!result) return FinishFly();
  // The list shares its records with the result. FinishBox reads it later, when the result itself
  // is no longer at hand.
  for (const auto& entry : result->productList)
    if (entry && Match3Util::GetIdType(entry->id) != IdType::Box) itemsPrizes.push_back(entry);
  if (auto login = HttpService::Instance()->LoginResult; result->hasFire && login)
    login->fireTime(result->fireTime);
  // The box branch returns before the entry walk and ApplyHoldings. On this path the goods fly
  // from FinishBox, which raises slots for skins alone.
  if (result->hasBox) {
    // Read once before the call, so the return below follows the same decision whatever the
    // handler does to the slot.
    const bool opening = static_cast<bool>(SignalBus::OnOpenBox);
    // The box view is on its way before the screen takes taps again.
    if (opening) SignalBus::OnOpenBox(result, static_cast<Types::CommodityType>(RewardType));
    ::Pelorin::Tools::LurvikTools::Instance()->SetEventSystemEnable(true);
    if (opening) return;
    // No box opening on this scene: its goods fly at once rather than the grant never ending.
    ::Pelorin::Tools::PLDebug::LogWarning("RewardDistribution: no box opening; the box's goods fly at once");
    return FinishBox();
  }
  for (std::size_t i = 0; i < result->productList.size(); ++i) {
    // Runs for null entries too, which are then skipped; the index must stay in step with the
    // product list.
    PlaceOrigin(result->productList, i);
    if (result->productList[i]) GrantEntry(*result, result->productList[i]);
  }
  // Comes after the entry walk, so the messages with held totals follow those with granted
  // amounts.
  if (result->userProduct) ApplyHoldings(*result->userProduct);
  // A grant with nothing to fly still ends, so the caller and the back key get their turn.
  if (!_finishTween) FinishFly();
}

void RewardDistribution::PlaceOrigin(const std::vector<Ref<Commodity>>& entries, std::size_t i) {
  if (_startPositions.empty()) return;
  if (_startPositions.size() == 1) {
    _startTranfore = _startPositions.front();
    return;
  }
  // Entries of one id share the origin of the first of them. With ids 7, 9, 7 and origins A, B, C
  // the third entry starts from A. With ids 7, 9, 5 and just A, B the third finds index 2, past
  // the list, and min(2, 1) gives B.
  const auto id = entries[i] ? entries[i]->id : 0;
  const auto first =
      std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e && e->id == id; });
  const auto k = static_cast<std::size_t>(first - entries.begin());
  // A list shorter than the entries keeps the last origin it has.
  const auto at = k < _startPositions.size() ? k : std::min(i, _startPositions.size() - 1);
  _startTranfore = _startPositions[at];
}

void RewardDistribution::GrantEntry(const Datas::SPurchaseCommodityResult& result,
                                    const Ref<Commodity>& entry) {
  const auto idType = Match3Util::GetIdType(entry->id);
  // The fly rewrites the count to its number of pieces; what applies is the granted count.
  const auto granted = entry->count;
  switch (idType) {
    case IdType::coin:
      FlyPrize(idType, entry);
      // The slot gets the player's coin figure from userProduct, not the granted amount; -1 means
      // no figure is passed on.
      if (result.userProduct && result.userProduct->coin != -1)
        Raise(SignalBus::OnCoinFromServer, std::int64_t{result.userProduct->coin});
      break;
    case IdType::Spin:
    case IdType::SuperSpin:
      FlyPrize(idType, entry);
      Raise(SignalBus::OnSpinFromServer, true, granted, SpinOf(idType), nullptr, nullptr);
      break;
    case IdType::Firecount:
    case IdType::Firetime:
      // Both fire kinds fly as Firecount, a single piece. AddFireGames then adds games just for
      // the five-game and ten-game goods.
      FlyPrize(IdType::Firecount, entry);
      AddFireGames(entry->id, granted);
      Raise(SignalBus::OnPlayBtnFireState, true);
      Raise(SignalBus::OnCheckOnfire);
      break;
    case IdType::Card:
      FlyPrize(idType, entry);
      Raise(SignalBus::OnCommodityFromServer, Goods<Datas::CardCommodity>(entry->id, granted));
      break;
    case IdType::ProtectCard: {
      FlyPrize(idType, entry);
      // The lock time goes on a new record, so the granted entry stays without one. The lock runs
      // to the last second of the current UTC day.
      auto card = Goods<Commodity>(entry->id, granted);
      card->lockTime = EndOfUtcDayMs(engine::Time::NowMs());
      Raise(SignalBus::OnProtectCardFromServer, card);
      break;
    }
    // Perks, skins and stickers just fly here; their slots are raised from ApplyHoldings.
    default: FlyPrize(idType, entry); break;
  }
}

void RewardDistribution::AddFireGames(std::int32_t id, std::int32_t granted) {
  const auto type = Match3Util::GetFireCountType(id);
  // Three ten-game goods add 3 * 10 = 30 games. Any other fire type gives 0 and leaves both stores
  // untouched.
  const std::int32_t games = granted * (type == FireCountType::FiveFire  ? 5
                                        : type == FireCountType::TenFire ? 10
                                                                         : 0);
  if (games == 0) return;
  auto http = HttpService::Instance();
  // Each store is guarded by itself, so one that is absent does not keep the other from being
  // updated.
  if (auto login = http->LoginResult) login->fireCount(login->fireCount() + games);
  // The shop and the home page read the init info's count: it follows too.
  if (auto info = http->InitInfo) info->fireCount(info->fireCount() + games);
}

void RewardDistribution::ApplyHoldings(const Datas::UserCommodity& holdings) {
  bool newSticker = false;
  for (const auto& held : holdings.userProductList) {
    if (!held) continue;
    switch (const auto idType = Match3Util::GetIdType(held->id)) {
      case IdType::Card:
        Raise(SignalBus::OnCommodityFromServer, Goods<Datas::CardCommodity>(held->id, held->count));
        break;
      case IdType::Spin:
      case IdType::SuperSpin:
        // The false flag marks a held total, where GrantEntry passes true with the granted count.
        Raise(SignalBus::OnSpinFromServer, false, held->count, SpinOf(idType), nullptr, nullptr);
        break;
      case IdType::CardSkin:
        Raise(SignalBus::OnSkinFromServer, held);
        Raise(SignalBus::OnSkinUnlock, held->id);
        break;
      case IdType::Perks:
        Raise(SignalBus::OnRefreshPerksFromServer, Goods<Datas::BaseCommodity>(held->id, held->count));
        break;
      case IdType::Stickers:
        // A sticker the session already lists raises nothing and does not set the flag.
        if (StickerHeld(held->id)) break;
        Raise(SignalBus::OnStickersFromServer, Goods<Datas::StickersCommodity>(held->id, held->count));
        newSticker = true;
        break;
      default: break;
    }
  }
  // Raised once after the walk, however many stickers were new.
  if (newSticker) Raise(SignalBus::OnUpdataStickers);
}

std::int32_t RewardDistribution::PrizeCount(std::int32_t Count) {
  PATCHABLE(PrizeCount, Count);
  // 100 coins give 10 pieces and 101 give 20. Neither exceeds kMaxPieces, so the cap in FlyPrize
  // never trims coins.
  return Count <= 100 ? 10 : 20;
}

void RewardDistribution::FlyPrize(IdType idType, Ref<Commodity> commodity) {
  PATCHABLE(FlyPrize, idType, commodity);
  if (!commodity) return;
  // This writes into the caller's record. A coin entry of 250 becomes 20, and flying the same
  // record again would make it 10, so read the granted count beforehand.
  if (idType == IdType::coin) commodity->count = PrizeCount(commodity->count);
  if (IsFire(idType)) commodity->count = 1;
  _flyPrizeSequence = engine::tweens::MakeSequence();
  // 35 cards fly as 20 pieces; a count of zero or less flies none, and the end step below is still
  // scheduled.
  const auto pieces = std::min(commodity->count, kMaxPieces);
  if (Alive(_startTranfore)) {
    for (std::int32_t n = 0; n < pieces; ++n) {
      // MakePiece creates the pieces under the origin, so the origin is switched on first.
      _startTranfore->Owner().SetActive(true);
      const auto scatter = PrizeFlight::ScatterAround(_startTranfore->Position());
      auto piece = MakePiece(idType, commodity->id);
      // The template depends on the kind alone, so if one piece cannot be made the rest could not
      // be either.
      if (!piece) break;
      if (idType == IdType::coin)
        FlyCoin(piece, scatter);
      else
        FlyGood(piece, scatter);
      _flyCoinList.push_back(piece);
    }
  }
  // Outside the origin check, so an entry that flew nothing still leads to the end of the grant.
  ScheduleFinish();
}

Ref<engine::SceneObject> RewardDistribution::MakePiece(IdType idType, std::int32_t id) {
  // Cards and perks fall back to the common template when their own is missing. The comparisons
  // with pick further down then dress such a piece as a plain icon, since it lacks the special
  // layout.
  const auto& pick = idType == IdType::coin    ? _flyCoinsTemplate
                     : idType == IdType::Card  ? (_flyCardTemplate ? _flyCardTemplate : _flyCommonTemplate)
                     : idType == IdType::Perks ? (_flyPropTemplate ? _flyPropTemplate : _flyCommonTemplate)
                                               : _flyCommonTemplate;
  if (!pick) return nullptr;
  auto piece = engine::SceneObject::Instantiate(pick, _startTranfore);
  piece->SetActive(true);
  piece->GetTransform()->SetPosition(_startTranfore->Position());
  if (idType == IdType::coin) return piece;
  auto loader = ConfigResourceLoader::Instance();
  // Before the tables have loaded a piece flies without its picture.
  auto row = loader->IdConfigs ? loader->GetIdConfig(id) : nullptr;
  if (idType == IdType::Card && pick == _flyCardTemplate) {
    PrizeFlight::DressCard(piece, id, kFlyCardScale);
  } else if (idType == IdType::Perks && pick == _flyPropTemplate) {
    piece->GetTransform()->SetLocalPosition(_startTranfore->LocalPosition());
    PrizeFlight::DressPerk(piece, row, false);
  } else {
    // A kind that shows no icon flies an empty, hidden image; a spin star nothing at all.
    PrizeFlight::DressIcon(piece, ShowsIcon(idType) ? row : nullptr);
    // The hidden piece is still returned and listed, so FinishFly removes it with the others.
    if (idType == IdType::SpinStar) piece->SetActive(false);
  }
  return piece;
}

void RewardDistribution::FlyCoin(const Ref<engine::SceneObject>& piece, glm::vec3 scatter) {
  // Without an end position the scatter point doubles as the target, so the piece goes no further
  // than its scatter.
  PrizeFlight::Coin(_flyPrizeSequence, piece->GetTransform(), scatter,
                    Alive(_endPosition) ? _endPosition->Position() : scatter);
}

void RewardDistribution::FlyGood(const Ref<engine::SceneObject>& piece, glm::vec3 scatter) {
  PrizeFlight::Good(_flyPrizeSequence, piece->GetTransform(), scatter,
                    Alive(_endPosition) ? _endPosition->Position() : scatter, true);
}

void RewardDistribution::ScheduleFinish() {
  // One end step a grant, a flight's length after its last flown entry.
  if (_finishTween) _finishTween->Kill(false);
  // A weak reference, so the delayed call neither keeps the distributor alive nor reaches into a
  // destroyed one.
  engine::Weak<RewardDistribution> weak(this);
  _finishTween = ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kFlySeconds, [weak] {
    if (auto self = weak.Lock()) self->FinishFly();
  });
}

void RewardDistribution::FinishFly() {
  PATCHABLE(FinishFly);
  // FinishFly is also called directly, for a null or empty grant; a step still waiting would then
  // end the grant a second time. The cleared field also tells RewardHandle and FinishBox that no
  // flight is pending.
  if (auto pending = std::exchange(_finishTween, nullptr)) pending->Kill(false);
  if (_flyPrizeSequence) _flyPrizeSequence->Kill(false);
  for (auto& piece : _flyCoinList)
    if (piece) piece->DestroyNow();
  _flyCoinList.clear();
  // Cleared before the callback, so a grant started inside it keeps the true it sets.
  _granting = false;
  // Taken before the call: the callback may start the next grant.
  if (auto finish = std::exchange(OnBoxFinishInvoke, nullptr)) finish();
  MobileTaskManager::Instance().SetEnable(true);
}

void RewardDistribution::FinishBox() {
  PATCHABLE(FinishBox);
  // The grant held nothing but boxes, so there is nothing to fly and it ends now.
  if (itemsPrizes.empty()) return FinishFly();
  // Every entry flies; a skin flies nothing but still unlocks.
  const auto entries = itemsPrizes;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Without a list of origins, a box's goods leave from the layout's start, not from the button
    // that granted the box.
    if (_startPositions.empty()) _startTranfore = _startPosition;
    PlaceOrigin(entries, i);
    const auto& entry = entries[i];
    if (!entry) continue;
    const auto idType = Match3Util::GetIdType(entry->id);
    if (idType == IdType::CardSkin) {
      Raise(SignalBus::OnSkinUnlock, entry->id);
      Raise(SignalBus::OnSkinFromServer, entry);
      continue;
    }
    FlyPrize(IsFire(idType) ? IdType::Firecount : idType, entry);
  }
  // Reached with no step pending when all entries were skins or null; ending here still runs the
  // finish callback.
  if (!_finishTween) FinishFly();
}

void RewardDistribution::OnBoxOpenFinished(Types::CommodityType type,
                                           engine::List<Ref<Commodity>> /*result*/) {
  // An answer for another commodity type is ignored. The goods flown are those stored by
  // RewardHandle, not the list passed in.
  if (static_cast<LuaDatas::CommodityType>(type) == RewardType) FinishBox();
}

void RewardDistribution::OnBoxOpenFail(Types::CommodityType type, int errCode, std::string errInfo) {
  if (static_cast<LuaDatas::CommodityType>(type) != RewardType) return;
  // The grant ends here: nothing flies, and the back key must not stay blocked for ever.
  OnBoxFinishInvoke = nullptr;
  if (std::exchange(_granting, false)) MobileTaskManager::Instance().SetEnable(true);
  // Calls a local copy, so the function stays alive even if it starts a new grant that replaces
  // the member.
  if (auto fail = OnBoxFailInvoke) fail(errCode, std::move(errInfo));
}

std::int64_t RewardDistribution::EndOfUtcDayMs(std::int64_t nowMs) {
  // Integer division cuts toward zero, so times before 1970 are shifted first to round down. For
  // 100,000,000 the day starts at 86,400,000; for -1 it starts at -86,400,000.
  const auto dayStart = nowMs >= 0 ? nowMs / kDayMs * kDayMs : (nowMs - kDayMs + 1) / kDayMs * kDayMs;
  // Ends one full second before midnight: the day starting at 86,400,000 gives 172,799,000.
  return dayStart + kDayMs - 1000;
}

}  // namespace Pelorin::Match3::Views
