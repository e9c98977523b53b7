/*
 * Stores the server's gift rules and offers, shows offers as home page buttons, and at a check
 * moment picks one rule and asks the server for its offer. SaveGiftResult fills the offer map and
 * both lists before the flags, check tables and buttons are made from them. BackHomeGift and
 * BattleEnd take their rule from Candidates and send its id through GetTriggerGift; the answer
 * comes back later in OnGiftCreated, which stores the offer and adds its button. Buttons need the
 * template and parent kept by OnHomeCheckGift; until then offers are only stored.
 */
#include "ui/rewards/gift_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "script_host/lua_env_manager.h"
#include "ui/rewards/text_pieces.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Managers {

namespace {

using Datas::GiftConfig;
using Datas::GiftDefines;
using LuaDatas::GiftData;
using ::Pelorin::Tools::PLDebug;
using Services::HttpService;

constexpr const char* kScript = "Game/Common/LuaGiftManager";

using TextPieces::Split;

/// The text's integer; false for anything that is not one whole integer.
bool ReadInt(std::string_view text, std::int32_t& value) {
  // The end check rejects trailing text: "12" reads as 12, while "12a" and an empty text fail. A
  // failed read may still have written the leading digits, so callers must go by the result and
  // not by the value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

engine::Ref<LuaDatas::SLoginResult> Login() { return HttpService::Instance()->LoginResult; }

// Null before there is a login result. CurrentCups and Coins turn that into 0, so their callers
// need no check of their own.
engine::Ref<LuaDatas::UserTeamData> Team() {
  auto login = Login();
  return login ? login->team() : nullptr;
}

std::int32_t CurrentCups() {
  auto team = Team();
  return team ? team->g_cup() : 0;
}

std::int64_t Coins() {
  auto team = Team();
  return team ? team->coin() : 0;
}

/// Battles shown today; a big-spender rule also fires on the 7th and 10th.
bool IceGameDay(std::int32_t giftType) {
  if (giftType != GiftDefines::Type::Ice) return false;
  const auto played = UserGiftLocalManager::Instance()->GetUserGamePlayed();
  return played == 7 || played == 10;
}

/// The offer flag an offer type sets when it exists (or is made).
bool* OfferFlag(Datas::ActiveState& state, std::int32_t type, bool created) {
  switch (type) {
    case GiftDefines::Type::Daily:
    case GiftDefines::Type::Season_Login:
    case GiftDefines::Type::Act_Login: return &state.haveLoginGift;
    case GiftDefines::Type::Stage:
    case GiftDefines::Type::Season_Stage:
    case GiftDefines::Type::Act_State: return &state.haveStageGift;
    case GiftDefines::Type::Select: return &state.haveSelectCardGift;
    // A Tear offer raises its flag only when the server has just made it; one that arrives in the
    // login list leaves the flag alone. The null result means there is no flag to set.
    case GiftDefines::Type::Tear: return created ? &state.haveTearCardGift : nullptr;
    case GiftDefines::Type::Ice: return &state.haveBigRGift;
    default: return nullptr;
  }
}

struct CupSection {
  std::int32_t upTo;
  const char* name;
};
// Bounds are inclusive and must stay ascending, because GetCupSection takes the first row that
// fits: 500 cups give "1", 501 give "2" and 12001 give "7".
constexpr CupSection kCupSections[] = {{500, "1"},  {1400, "2"},  {2600, "3"},     {3800, "4"},
                                       {6000, "5"}, {12000, "6"}, {INT32_MAX, "7"}};

// An exception from reading a key passes up to the rule loop in SaveGiftResult, which drops this
// one rule and goes on with the next.
engine::Ref<GiftConfig> RuleOf(const LuaDatas::GiftConfig& rule) {
  auto row = engine::MakeRef<GiftConfig>();
  row->id = rule.id();
  row->type = rule.type();
  row->trigger = rule.trigger();
  row->priority = rule.priority();
  // The two texts may be left out: no conditions, no filters.
  row->trigger_content = rule.trigger_content().value_or("");
  row->filter_content = rule.filter_content().value_or("");
  return row;
}

}  // namespace

// The offer map is made only when absent, so offers stored earlier survive. Without the script
// module luaGiftManager stays null; then GetGiftData returns null and OpenWindow does nothing.
void GiftManager::Init() {
  PATCHABLE(Init);
  if (!giftItemData) giftItemData = engine::Map<std::int32_t, engine::Ref<GiftData>>::New();
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  auto module = env && env->IsValid() ? env->RequireAndGetLocalTable(kScript) : nullptr;
  luaGiftManager = module ? module->CallStaticFor<engine::Ref<engine::LuaTable>>("GetInstance") : nullptr;
  if (!luaGiftManager) PLDebug::LogError(std::string("GiftManager: no ") + kScript);
}

void GiftManager::SaveGiftResult(engine::Ref<LuaDatas::GetGiftReturn> result) {
  PATCHABLE(SaveGiftResult, result);
  if (!result) return;
  if (!giftItemData) giftItemData = engine::Map<std::int32_t, engine::Ref<GiftData>>::New();
  // Only the two lists are emptied. The map keeps its entry for a type the new result does not
  // mention, such as a perks offer stored through SetGiftData.
  giftInfoList.clear();
  giftTriggerContent.clear();
  // A record the server sent without its keys is malformed: it is logged and left out.
  if (auto offers = result->list())
    for (int i = 0; i < offers->Count(); ++i) try {
        auto offer = offers->Item(i);
        if (!offer) continue;
        // One entry per type: a second offer of the same type replaces the first in the map, while
        // giftInfoList keeps both.
        giftItemData.Set(offer->triggerType(), offer);
        KeepArrival(offer);
        giftInfoList.push_back(offer);
      } catch (const std::exception& error) {
        PLDebug::LogError(fmt::format("GiftManager: offer {} left out: {}", i + 1, error.what()));
      }
  if (auto rules = result->param())
    for (int i = 0; i < rules->Count(); ++i) try {
        if (auto rule = rules->Item(i)) giftTriggerContent.push_back(RuleOf(*rule));
      } catch (const std::exception& error) {
        PLDebug::LogError(fmt::format("GiftManager: rule {} left out: {}", i + 1, error.what()));
      }
  // These calls must come after the loops, since they read giftInfoList and giftTriggerContent as
  // just filled.
  CheckHavaWhatGift();
  SetTestData();
  if (!HttpService::Instance()->GetLoginGiftOver) CheckStageGift();
}

void GiftManager::CheckHavaWhatGift() {
  PATCHABLE(CheckHavaWhatGift);
  auto team = Team();
  // With a login and team known, 200 highest cups still stop here and 201 pass. Flags are only
  // raised in this method, never lowered.
  if (Login() && team && team->max_cup() <= OpenGiftCup) return;
  auto state = HttpService::Instance()->ActiveState;
  if (!state) return;
  for (const auto& offer : giftInfoList)
    if (auto* flag = OfferFlag(*state, offer->triggerType(), false)) *flag = true;
}

void GiftManager::SetTestData() {
  PATCHABLE(SetTestData);
  // The position is the rule's trigger number, 1 to 5, and slot 0 is unused. The range test in the
  // loop below keeps other numbers from reading past the array. All five tables are emptied first,
  // so a repeated call does not enter a rule twice.
  CheckTable* const byTrigger[] = {nullptr,         &_backHomeTrigger, &_loginTrigger,
                                   &_selectTrigger, &_activityTrigger, &_battleEndTrigger};
  for (auto* table : byTrigger)
    if (table) table->clear();
  // The manager owns the tables that hold these functions, so a strong reference would form a
  // cycle and keep it alive. Once the manager is gone a check answers false.
  engine::Weak<GiftManager> weak(this);
  for (const auto& rule : giftTriggerContent) {
    if (rule->trigger < 1 || rule->trigger > 5) continue;
    byTrigger[rule->trigger]->emplace_back(rule->id,
                                           [weak](const Triggers& t, std::int32_t type, const Filters& f) {
                                             auto self = weak.Lock();
                                             return self && self->CheckGift(t, type, f);
                                           });
  }
  _tablesMade = true;
}

void GiftManager::CheckStageGift() {
  PATCHABLE(CheckStageGift);
  // This gate looks at the current cups and lets exactly 200 through, unlike GetTriggerGift, which
  // looks at the highest cups and stops at 200.
  if (CurrentCups() < OpenGiftCup) return;
  if (giftInfoList.empty()) {
    HttpService::Instance()->GetLoginGiftOver = false;
    return;
  }
  // Before the home page gives its template there is nowhere to put a button.
  if (!giftButtonTemplate || !giftButtonParent) return;
  try {
    // The offer's priority doubles as its place among the buttons. Select offers get no button
    // here.
    for (const auto& offer : giftInfoList)
      if (offer->triggerType() != GiftDefines::Type::Select) MakeButton(offer, offer->priority(), true);
  } catch (const std::exception& error) {
    PLDebug::LogError(error.what());
  }
}

// A sibling of 0 puts the button first under its parent; a negative one leaves it where
// instantiation put it. A failure is logged and goes no further, so the offer stays stored even
// when its button could not be made.
void GiftManager::MakeButton(const engine::Ref<GiftData>& offer, std::int32_t sibling, bool announce) {
  // Before the home page gives its template there is nowhere to put a button.
  if (!giftButtonTemplate || !giftButtonParent) return;
  try {
    auto object = engine::SceneObject::Instantiate(
        engine::Ref<engine::SceneObject>(&giftButtonTemplate->Owner()), giftButtonParent, false);
    object->SetActive(true);
    if (auto button = object->GetComponent<Views::UIGiftButton>()) button->Init(offer);
    if (sibling >= 0) object->GetTransform()->SetSiblingIndex(sibling);
    if (announce && Tools::SignalBus::OnAddGiftTrigger) Tools::SignalBus::OnAddGiftTrigger();
  } catch (const std::exception& error) {
    PLDebug::LogError(error.what());
  }
}

void GiftManager::OnHomeCheckGift(engine::Ref<Views::UIGiftButton> buttonTemplate,
                                  engine::Ref<engine::Transform> parent) {
  PATCHABLE(OnHomeCheckGift, buttonTemplate, parent);
  // Both must be kept before CheckStageGift runs, because it makes no button without them.
  giftButtonTemplate = std::move(buttonTemplate);
  giftButtonParent = std::move(parent);
  CheckStageGift();
  auto local = UserGiftLocalManager::Instance();
  if (local->IsPerksGiftViewDateExpire()) return;
  // The perks offer comes from local data, so it is entered in the map by hand under its own type.
  // Its button follows without a place of its own and without the signal.
  SetGiftData(GiftDefines::Type::Perks, local->GetPerksGiftData());
  MakeButton(local->GetPerksGiftData(), -1, false);
}

bool GiftManager::OfferRunning(std::int32_t type) {
  if (!giftItemData) return false;
  const auto* offer = giftItemData.Find(type);
  if (!offer || !*offer) return false;
  // Times are in milliseconds. Take an offer that came with end 5000 and was sold out at 1000, so
  // its end is now 0: the first test fails, but the kept arrival gives 5000 - 1000 > 0, and the
  // type counts as running until 5000. Comparing the weak reference with the current offer keeps
  // the end of a replaced offer from being used.
  const auto now = engine::Time::NowMs();
  if ((*offer)->endTime() - now > 0) return true;
  // A popup that sells its offer out clears the end time, yet the server makes no new
  // offer of the type before the old one's end: until then the type's rules stay quiet
  // instead of asking for an offer the server refuses.
  const auto arrival = _arrivals.find(type);
  return (*offer)->endTime() == 0 && arrival != _arrivals.end() && arrival->second.offer.Lock() == *offer &&
         arrival->second.endTime - now > 0;
}

// Must run while the offer still has the end it came with; after a sell-out it would record 0 and
// OfferRunning would see the type as free. The reference is weak so that this note does not keep a
// replaced offer alive.
void GiftManager::KeepArrival(const engine::Ref<GiftData>& offer) {
  if (offer) _arrivals[offer->triggerType()] = {engine::Weak<GiftData>(offer.Get()), offer->endTime()};
}

// Back-home rules take part in both modes; battle-end rules join only when battleEnd is true. The
// front of the result is the rule with the smallest priority number.
std::vector<engine::Ref<GiftConfig>> GiftManager::Candidates(bool battleEnd) {
  std::vector<engine::Ref<GiftConfig>> found;
  // Returns a pointer into the table, valid only while the table is unchanged. A rule without an
  // entry gives null and is skipped.
  auto delegateOf = [](const CheckTable& table, std::int32_t id) -> const ReturnBoolResult* {
    const auto at = std::ranges::find(table, id, &CheckTable::value_type::first);
    return at == table.end() ? nullptr : &at->second;
  };
  for (const auto& rule : giftTriggerContent) {
    const ReturnBoolResult* check = nullptr;
    if (rule->trigger == GiftDefines::Trigger::BackHome)
      check = delegateOf(_backHomeTrigger, rule->id);
    else if (battleEnd && rule->trigger == GiftDefines::Trigger::BattleEnd)
      check = delegateOf(_battleEndTrigger, rule->id);
    if (!check) continue;
    const auto triggers = GetTriggerContents(rule->trigger_content.value_or(""));
    const auto filters = GetFilterContentData(rule->filter_content.value_or(""));
    if ((*check)(triggers, rule->type, filters) && !OfferRunning(rule->type)) found.push_back(rule);
  }
  // Equal priorities keep rule order.
  std::vector<std::pair<std::int32_t, std::size_t>> order;
  for (std::size_t i = 0; i < found.size(); ++i) order.emplace_back(found[i]->priority, i);
  // Pairs compare by priority, then by position. Priorities 5, 2, 2 become (2,1), (2,2), (5,0), so
  // the second rule comes first, then the third, then the first.
  std::ranges::sort(order);
  std::vector<engine::Ref<GiftConfig>> sorted;
  for (const auto& [priority, at] : order) sorted.push_back(found[at]);
  return sorted;
}

bool GiftManager::BackHomeGift() {
  PATCHABLE(BackHomeGift);
  // Cleared first, so GetCheckEndItem does not return the rule of an earlier check when this one
  // finds nothing.
  CheckEndItem = nullptr;
  auto candidates = Candidates(false);
  if (candidates.empty()) return false;
  auto chosen = candidates.front();
  // When a Tear rule ranks first, the choice is drawn at random from all Tear candidates, whatever
  // their priorities. The list holds at least that first rule, so it is never empty.
  if (chosen->type == GiftDefines::Type::Tear) {
    std::vector<engine::Ref<GiftConfig>> tears;
    for (const auto& rule : candidates)
      if (rule->type == GiftDefines::Type::Tear) {
        engine::Log(engine::LogLevel::Warning, fmt::format("TearGift --->{}", rule->id));
        tears.push_back(rule);
      }
    chosen =
        tears[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(tears.size())))];
  }
  CheckEndItem = chosen;
  // The request is answered later, so the true returned below means that a rule was chosen, not
  // that its offer exists yet.
  GetTriggerGift(chosen->id);
  return true;
}

bool GiftManager::BattleEnd() {
  PATCHABLE(BattleEnd);
  auto team = Team();
  // Without a team the highest cups count as 0, which ends the check here.
  if ((team ? team->max_cup() : 0) < OpenGiftCup || giftTriggerContent.empty() || !_tablesMade) return false;
  auto candidates = Candidates(true);
  if (candidates.empty()) return false;
  CheckEndItem = candidates.front();
  GetTriggerGift(CheckEndItem->id);
  return true;
}

bool GiftManager::LoginGame() {
  PATCHABLE(LoginGame);
  return false;
}

bool GiftManager::SelectLayer() {
  PATCHABLE(SelectLayer);
  return false;
}

bool GiftManager::ActivityOpen() {
  PATCHABLE(ActivityOpen);
  return false;
}

// Values are compared as text: pay level 3 matches "3" but not "03". A filter of an unlisted type
// lets the player pass.
bool GiftManager::FilterPasses(const FilterContentData& filter) {
  auto has = [&filter](const std::string& text) {
    return std::ranges::find(filter.value, text) != filter.value.end();
  };
  switch (filter.type) {
    case GiftDefines::FilterConditionType::PayLevel: return has(std::to_string(HttpService::PayLevel));
    case GiftDefines::FilterConditionType::CupSection: return has(GetCupSection(CurrentCups()));
    default: return true;
  }
}

// Every filter and every condition must hold, and an empty list holds by itself. Malformed pieces
// are dropped during parsing, so they do not restrict the rule.
bool GiftManager::CheckGift(const Triggers& triggers, std::int32_t giftType, const Filters& filters) {
  PATCHABLE(CheckGift, triggers, giftType, filters);
  for (const auto& filter : filters)
    if (filter && !FilterPasses(*filter)) return false;
  for (const auto& trigger : triggers)
    if (trigger && !ConditionHolds(*trigger, giftType)) return false;
  return true;
}

bool GiftManager::ConditionHolds(const TriggerContentImpl& trigger, std::int32_t giftType) {
  const auto& end = Datas::BattleInfo::EndInfo;
  auto login = Login();
  switch (trigger.type) {
    case GiftDefines::TriggerContent::Cup: {
      if (!end || !end->win) return false;
      // Fires when this win carries the player past the value. With 480 cups, a reward of 15
      // doubled to 30 and a value of 500, 480 < 500 and 510 > 500 hold; undoubled, 495 does not.
      // Landing exactly on 500 does not fire. The sum relies on the cups not yet including the
      // reward.
      const std::int32_t gain = end->doubleCup >= 2 ? end->rewardCup * 2 : end->rewardCup;
      const auto cups = CurrentCups();
      return cups < trigger.value && cups + gain > trigger.value;
    }
    case GiftDefines::TriggerContent::CoinMin: return Coins() < trigger.value;
    case GiftDefines::TriggerContent::BattleFail:
      // An Ice rule also fires on the 7th and 10th game, however few defeats there are.
      return (login && login->defeatedCount() >= trigger.value) || IceGameDay(giftType);
    case GiftDefines::TriggerContent::Tear: return TearHolds(trigger.value);
    // Equality, not a minimum: a value of 10 fires at 10 games in total and no longer at 11.
    case GiftDefines::TriggerContent::GamePlayed: return login && login->totalGameCount() == trigger.value;
    case GiftDefines::TriggerContent::GameWin:
      return login ? login->currentWinCount() == trigger.value : IceGameDay(giftType);
    // These conditions never hold, so a rule with one of them cannot fire. The text
    // GetTriggerContents uses for a disabled rule depends on Login being among them.
    case GiftDefines::TriggerContent::Onfire:
    case GiftDefines::TriggerContent::SeasonOpen:
    case GiftDefines::TriggerContent::ActOpen:
    case GiftDefines::TriggerContent::PerksCount:
    case GiftDefines::TriggerContent::CardCount:
    case GiftDefines::TriggerContent::Login: return false;
    default: return true;
  }
}

bool GiftManager::TearHolds(std::int32_t value) {
  const auto& end = Datas::BattleInfo::EndInfo;
  // Only a lost battle in which no protect card was used can lead to this offer.
  if (HttpService::Instance()->BattleUseProtectCard || !end || end->win) return false;
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto& self = Datas::BattleInfo::UserInfo;
  const auto& rival = Datas::BattleInfo::OpInfo;
  auto own = self && loader->CardConfigs ? loader->GetCardConfig(self->CardId) : nullptr;
  auto other = rival && loader->CardConfigs ? loader->GetCardConfig(rival->CardId) : nullptr;
  // The rows of the two battle cards must exist; a battle without them gives no tear offer.
  if (!own || !other) {
    PLDebug::LogError("GiftManager: no card rows for the tear offer");
    return false;
  }
  constexpr std::int32_t kLegend = 4;
  if (other->grade <= 2) return false;
  if (own->grade > other->grade) return false;
  // A rival card needs at least two stars unless it is of the top grade tested here: grade 3 with
  // one star stops, grade 4 with one star goes on.
  if (other->star <= 1 && other->grade != kLegend) return false;
  if (own->grade == other->grade && own->star <= other->star) return false;
  // The condition's value is a card id, so a rule fires only for the one rival card it names.
  return value == rival->CardId;
}

GiftManager::Triggers GiftManager::GetTriggerContents(const std::string& text) {
  PATCHABLE(GetTriggerContents, text);
  // A period anywhere disables the rule: it reads as a login condition that never holds.
  const std::string_view read = text.find('.') != std::string::npos ? std::string_view("9:0") : text;
  Triggers out;
  for (const auto piece : Split(read, '|')) {
    const auto parts = Split(piece, ':');
    auto condition = engine::MakeRef<TriggerContentImpl>();
    // "3:5|x|4:10" yields the conditions 3:5 and 4:10 and logs an error for "x". Parts after the
    // second are ignored.
    if (parts.size() < 2 || !ReadInt(parts[0], condition->type) || !ReadInt(parts[1], condition->value)) {
      engine::Log(engine::LogLevel::Error,
                  "GiftManager: a trigger piece is no type:value in \"" + text + "\"");
      continue;
    }
    out.push_back(condition);
  }
  return out;
}

GiftManager::Filters GiftManager::GetFilterContentData(const std::string& text) {
  PATCHABLE(GetFilterContentData, text);
  Filters out;
  if (text.empty()) return out;
  for (const auto piece : Split(text, '|')) {
    const auto colon = piece.find(':');
    auto filter = engine::MakeRef<FilterContentData>();
    // A filter piece without its type is malformed: it filters no one out.
    if (colon == std::string_view::npos || !ReadInt(piece.substr(0, colon), filter->type)) {
      engine::Log(engine::LogLevel::Error,
                  "GiftManager: a filter piece is no type:values in \"" + text + "\"");
      continue;
    }
    for (const auto value : Split(piece.substr(colon + 1), ',')) filter->value.emplace_back(value);
    out.push_back(filter);
  }
  return out;
}

std::string GiftManager::GetCupSection(std::int32_t cup) {
  PATCHABLE(GetCupSection, cup);
  for (const auto& section : kCupSections)
    if (cup <= section.upTo) return section.name;
  return kCupSections[std::size(kCupSections) - 1].name;
}

void GiftManager::GetTriggerGift(std::int32_t giftId) {
  PATCHABLE(GetTriggerGift, giftId);
  auto team = Team();
  if (Login() && team && team->max_cup() <= OpenGiftCup) return;
  auto param = engine::MakeRef<Datas::GetStageGiftPrizeParam>();
  param->giftId = giftId;
  // The answer may arrive after the manager is gone, so the callback holds it weakly. An answer
  // without a gift is ignored and changes nothing.
  engine::Weak<GiftManager> weak(this);
  HttpService::Instance()->GetTriggerGift(
      param,
      [weak](engine::Ref<LuaDatas::GetTriggerGiftReturn> answer) {
        if (auto self = weak.Lock(); self && answer && answer->gift()) self->OnGiftCreated(answer->gift());
      },
      nullptr);
}

void GiftManager::OnGiftCreated(const engine::Ref<GiftData>& offer) {
  // Set before anything that can fail below, so the offer is there to be opened even if its button
  // cannot be made.
  checkData = offer;
  if (auto state = HttpService::Instance()->ActiveState)
    if (auto* flag = OfferFlag(*state, offer->triggerType(), true)) *flag = true;
  try {
    if (!giftItemData) giftItemData = engine::Map<std::int32_t, engine::Ref<GiftData>>::New();
    const auto type = offer->triggerType();
    // Has to be read before Set, after which every type would count as known. Only a type new to
    // the map is added to the list.
    const bool known = giftItemData.ContainsKey(type);
    giftItemData.Set(type, offer);
    KeepArrival(offer);
    if (!known) giftInfoList.push_back(offer);
    MakeButton(offer, 0, true);
  } catch (const std::exception& error) {
    PLDebug::LogError(error.what());
  }
}

engine::Ref<GiftConfig> GiftManager::GetCheckEndItem() {
  PATCHABLE(GetCheckEndItem);
  return CheckEndItem;
}

void GiftManager::SetGiftData(std::int32_t type, engine::Ref<GiftData> data) {
  PATCHABLE(SetGiftData, type, data);
  if (!giftItemData) giftItemData = engine::Map<std::int32_t, engine::Ref<GiftData>>::New();
  // KeepArrival files under the record's own type, so a record stored under another type is not
  // noted. This must also precede the move, which empties data. A null record is stored as such,
  // and OfferRunning reads it as no offer.
  if (data && data->triggerType() == type) KeepArrival(data);
  giftItemData.Set(type, std::move(data));
}

// Answers from the script module's copy, not from giftItemData, so an offer stored only through
// SetGiftData need not show up here.
engine::Ref<GiftData> GiftManager::GetGiftData(std::int32_t type) {
  PATCHABLE(GetGiftData, type);
  return luaGiftManager ? luaGiftManager->CallMethodFor<engine::Ref<GiftData>>("GetGiftData", type) : nullptr;
}

void GiftManager::OpenWindow(engine::Ref<GiftData> data, [[maybe_unused]] bool flag) {
  PATCHABLE(OpenWindow, data, flag);
  if (luaGiftManager) luaGiftManager->CallMethod("OpenWindow", data);
}

// SelectGift is left alone here; it changes only when this popup's turn comes, in
// OnOfferPopupShown. Setting it now would let a later queued offer overwrite the type an earlier
// popup still has to look up.
void GiftManager::QueueOfferPopup(Types::PopupWindowType kind, bool byPlayer, engine::Ref<GiftData> offer) {
  PATCHABLE(QueueOfferPopup, kind, byPlayer, offer);
  if (Tools::SignalBus::OnPushWindow) Tools::SignalBus::OnPushWindow(kind, byPlayer, std::move(offer));
}

void GiftManager::OnOfferPopupShown(const engine::Ref<engine::Object>& queued) {
  // A queued object that is not an offer casts to null and leaves the previous selection in place.
  if (auto offer = engine::RefCast<GiftData>(queued)) SelectGift = offer->triggerType();
}

}  // namespace Pelorin::Match3::Managers
