// HttpService: the session's goods handlers that keep the player's holdings in the
// game state (month card, expressions, stickers, spins, nickname, new cards), the
// spin and month-card queries, and the scripts' request helpers.
#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "script_host/lua_list.h"

namespace Pelorin::Match3::Services {

namespace {

using Match3::Tools::SignalBus;
using ::Pelorin::Tools::PLDebug;

/// The entry of `list` with `id`, or none.
template <class Entry>
engine::Ref<Entry> FindById(OrlamEngine::Lua::LuaList<Entry>& list, std::int32_t id) {
  // Item counts from 0, unlike the positions SetAt takes. Empty slots are skipped, and of two
  // entries with one id the first is returned.
  for (int i = 0; i < list.Count(); ++i)
    if (auto entry = list.Item(i); entry && entry->id() == id) return entry;
  return nullptr;
}

/// Appends a new entry table {id, count, ...} to `list`; none when it has no script state.
template <class Entry>
engine::Ref<engine::LuaTable> AppendEntry(OrlamEngine::Lua::LuaList<Entry>& list, std::int32_t id,
                                          std::int32_t count) {
  auto state = list.State();
  if (!state) return nullptr;
  auto entry = state->NewTable();
  entry->Set("id", id);
  entry->Set("count", count);
  // Script tables count from 1, so the next free position is the count plus one: a list of 3 gets
  // its new entry at 4.
  list.SetAt(std::int64_t{list.Count()} + 1, entry);
  return entry;
}

/// The list under `key` of `owner`, made empty when it is absent.
template <class Entry, class Owner>
engine::Ref<OrlamEngine::Lua::LuaList<Entry>> ListOf(Owner& owner, const char* key) {
  // A missing table is created and stored in the owner before it is read back as a typed list, so
  // entries added later land in the owner's own data and not in a detached table. The result can
  // be none, when the owner has no script state, and callers check for that.
  if (!owner.template Get<engine::Ref<engine::LuaTable>>(key)) {
    auto state = owner.State();
    if (!state) return nullptr;
    owner.Set(key, state->NewTable());
  }
  return engine::ReadTableValue<engine::Ref<OrlamEngine::Lua::LuaList<Entry>>>(owner, std::string_view(key));
}

/// The same for a record under `key`.
template <class Record, class Owner>
engine::Ref<Record> RecordOf(Owner& owner, const char* key) {
  if (!owner.template Get<engine::Ref<engine::LuaTable>>(key)) {
    auto state = owner.State();
    if (!state) return nullptr;
    owner.Set(key, state->NewTable());
  }
  return engine::ReadTableValue<engine::Ref<Record>>(owner, std::string_view(key));
}

// Leaves a mark on the device under a key made from the id, such as NewCard101 for card 101.
// Marking a card twice changes nothing.
void MarkCardNew(std::int32_t id) { engine::Preferences::SetInt(fmt::format("NewCard{0}", id), 1); }

/// Goods that arrive before the game state is there cannot be applied; the step is skipped.
bool HasGameState(const engine::Ref<LuaDatas::SInitInfoResult>& state, const char* handler) {
  if (state) return true;
  PLDebug::LogWarning(fmt::format("{0}: no game state yet, the goods are not applied", handler));
  return false;
}

}  // namespace

// Puts the session's fields back to their starting values, then attaches the handlers, then
// announces the first hero if this device has not done so.
void HttpService::InitData() {
  PATCHABLE(InitData);
  BattleBuyMonthCard = engine::MakeRef<Datas::SPurchaseCommodityResult>();
  UnlockNewCards.clear();
  _unlockNewbook.clear();
  _bookInfo = engine::List<engine::Ref<Datas::BookConfig>>::New();
  ActiveState = engine::MakeRef<Datas::ActiveState>();
  friendMatchData = engine::MakeRef<Datas::FriendMatchData>();
  BattleExpendMonthCardPop = BattleUseProtectCard = Isfire = IsShowSign = FriendReMatch = FriendLeave = false;
  UserIcon = nullptr;
  UserFBIcon = nullptr;
  UserIconType = Datas::UserIconType::None;
  TeamInfo = engine::MakeRef<Datas::TeamInfoResult>();
  ladderList = engine::List<engine::Ref<LuaDatas::LadderInfo>>::New();
  seasonList = engine::List<engine::Ref<LuaDatas::LadderInfo>>::New();
  // Comes after the resets above, so that cards and books the handlers add are not wiped by them.
  AttachGoodsHandlers();
  ListenForCardRecords();
  // Returns for good on later runs, so a step needed at each start must stand above this line.
  if (engine::Preferences::HasKey("Add101")) return;
  // The first hero comes with the account: it is announced once on a device.
  engine::Preferences::SetInt("Add101", 1);
  auto first = engine::MakeRef<Datas::CardCommodity>();
  first->id = 101;
  first->count = 1;
  // The same two steps as AddNewCardUnlock: queue the card, then mark it as new.
  UnlockNewCards.push_back(first);
  MarkCardNew(101);
}

void HttpService::ApplyNickNameFromServer(const std::string& nickName) {
  PATCHABLE(ApplyNickNameFromServer, nickName);
  if (!LoginResult) return PLDebug::LogWarning("ApplyNickNameFromServer: no login yet");
  // A missing name counts as empty, so an empty name from the server is then no change and raises
  // no signal.
  if (LoginResult->nickName().value_or("") == nickName) return;
  // Stored before the signal, so that a listener reading LoginResult finds the new name.
  LoginResult->nickName(nickName);
  if (SignalBus::OnNickNameChanged) SignalBus::OnNickNameChanged();
}

void HttpService::AddNewCardUnlock(engine::Ref<Datas::CardCommodity> commodity) {
  PATCHABLE(AddNewCardUnlock, commodity);
  if (!commodity) return;
  // No check for duplicates: a card granted twice is queued twice, though its mark stays a single
  // 1.
  UnlockNewCards.push_back(commodity);
  MarkCardNew(commodity->id);
}

void HttpService::ApplyMonthCard(engine::Ref<Datas::Commodity> commodity) {
  PATCHABLE(ApplyMonthCard, commodity);
  if (!commodity || !HasGameState(InitInfo, "ApplyMonthCard")) return;
  auto card = RecordOf<LuaDatas::MonthlyCard>(*InitInfo, "monthlyCard");
  if (!card) return;
  // The commodity's lockTime becomes the expiry that GetMonthCardType compares with the current
  // time.
  card->expireTime(commodity->lockTime);
  card->receiveStatus(commodity->id);  // the raisers pass the receive status as the id
}

void HttpService::ApplyExpression(engine::Ref<Datas::BaseCommodity> commodity) {
  PATCHABLE(ApplyExpression, commodity);
  if (!commodity || !HasGameState(InitInfo, "ApplyExpression")) return;
  auto expressions = RecordOf<LuaDatas::UserExpression>(*InitInfo, "userExpression");
  if (!expressions) return;
  // A new expression is also placed among the chosen ones.
  for (const char* key : {"expressionList", "choiceExpressionList"}) {
    auto list = ListOf<LuaDatas::BaseCommodity>(*expressions, key);
    // Each list is handled on its own, so one that cannot be made does not stop the other from
    // being updated.
    if (!list) continue;
    // The count is replaced, not added to: an expression held with 2 and granted with 5 ends at 5.
    // Stickers below work differently.
    if (auto held = FindById(*list, commodity->id))
      held->count(commodity->count);
    else
      AppendEntry(*list, commodity->id, commodity->count);
  }
}

void HttpService::ApplyStricker(engine::Ref<Datas::StickersCommodity> commodity) {
  PATCHABLE(ApplyStricker, commodity);
  if (!commodity || !HasGameState(InitInfo, "ApplyStricker")) return;
  auto loader = ConfigResourceLoader::Instance();
  // The row gives the book the sticker belongs to; without it the book check cannot be made, so an
  // unknown sticker changes nothing.
  auto row = loader ? loader->GetStickerConfig(commodity->id) : nullptr;
  if (!row)
    return PLDebug::LogWarning(fmt::format("ApplyStricker: no sticker {0} in the tables", commodity->id));
  auto stickers = ListOf<LuaDatas::StickersCommodity>(*InitInfo, "stickers");
  if (!stickers) return;
  // The scan must run before the new sticker is appended, or that sticker would itself count as
  // proof that its book is held. Held stickers without a config row are passed over, and the loop
  // stops at the first one from the same book.
  bool bookHeld = false;
  for (int i = 0; i < stickers->Count() && !bookHeld; ++i) {
    auto held = stickers->Item(i);
    auto heldRow = held ? loader->GetStickerConfig(held->id()) : nullptr;
    bookHeld = heldRow && heldRow->belong == row->belong;
  }
  if (!bookHeld) _unlockNewbook.push_back(row->belong);  // a book opened by its first sticker
  // The grant's count matters only for a sticker not held yet: a first grant of 3 stores 3, and a
  // second grant of 3 makes it 4.
  if (auto held = FindById(*stickers, commodity->id)) {
    held->count(held->count() + 1);  // one more, whatever the grant's count
    PLDebug::Log("增加！！");
    return;
  }
  if (auto entry = AppendEntry(*stickers, commodity->id, commodity->count))
    entry->Set("status", commodity->status);
}

void HttpService::ApplySpinCountChange() {
  PATCHABLE(ApplySpinCountChange);
  if (SignalBus::OnSpinCountFadeChanged) SignalBus::OnSpinCountFadeChanged();
}

std::int32_t HttpService::GetSpinCount(std::int32_t spinid) {
  PATCHABLE(GetSpinCount, spinid);
  return SpinCount(static_cast<Datas::SpinType>(spinid));
}

bool HttpService::GetMonthCardType() {
  PATCHABLE(GetMonthCardType);
  auto card = InitInfo ? InitInfo->monthlyCard() : nullptr;
  // An expiry below 1 means no card, which also spares the time lookup.
  if (!card || card->expireTime() < 1) return false;
  auto tools = ::Pelorin::Tools::LurvikTools::Instance();
  // The last moment is included: a card expiring at 1000 still counts at 1000 and no longer at
  // 1001. Without the tools instance there is no time to compare, and the answer is false.
  return tools && card->expireTime() - tools->GetTimeStamp(false) >= 0;
}

// Writes three common fields into the caller's map, replacing values under those keys and keeping
// the rest, and returns the address to post to.
std::string HttpService::SetDict(std::map<std::string, std::string>& dict, const std::string& uri,
                                 const std::string& service, const std::string& method) {
  PATCHABLE(SetDict, dict, uri, service, method);
  dict["uid"] = Uid;
  dict["gid"] = std::to_string(Datas::Defines::HttpVal::Gid);
  dict["appVersion"] = Utilities::Match3Util::GetAppVersion();
  return MakeUrl(uri, service, method);
}

void HttpService::DownloadText(const std::string& url, TextSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(DownloadText, url, onSuccess, onFail);
  // Before the service is set up only this line is logged; neither callback runs.
  if (!_httpUtil) return PLDebug::LogError(" HttpService is not Init !");
  // Both callbacks are copied into steps that outlive this call and that accept an empty callback.
  _httpUtil->DownText(
      url,
      [onSuccess](const std::string& text) {
        if (onSuccess) onSuccess(text);
      },
      [onFail](std::int32_t code, const std::string& text) {
        if (onFail) onFail(code, text);
      },
      Datas::PostRetryType::TipRetry);
}

}  // namespace Pelorin::Match3::Services
