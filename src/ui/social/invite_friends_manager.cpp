/*
 * Keeps the player's invite record and turns server answers into links, prizes and rankings for
 * its callers. SetConstantConfig has to run first: until then the base address, the prize texts
 * and the cup bands are empty. Requests answer through callbacks that hold the manager weakly,
 * store the result and then tell the caller, so a getter read inside the callback gives the new
 * value. _inviteCodeData is the shared state: fetching replaces it whole, while prize claims
 * change single fields of it. It starts as an empty record and is never set to null, which is why
 * it is read without a check.
 */
#include "ui/social/invite_friends_manager.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/analytics/statistics_types.h"
#include "platform/android_bridge.h"
#include "platform/social/facebook_adapter.h"

namespace Pelorin::Match3::Managers {

namespace {

using ::Pelorin::Tools::FacebookAdapter;
using Services::HttpService;

// What the shared link says under the address.
constexpr const char* kShareText = "Get free rewards in Zintaro!";
// The failure code of an invite answer that carries no record.
constexpr std::int32_t kNoRecord = 0;

// Callers may leave a callback empty; it is then skipped, where calling an empty std::function
// would throw.
template <class F, class... A>
void Call(const F& callback, A&&... args) {
  if (callback) callback(std::forward<A>(args)...);
}

// A value that is present but empty counts as missing too.
std::string OrDefault(const std::optional<std::string>& value, const std::string& fallback) {
  return value && !value->empty() ? *value : fallback;
}

// The result is a view into the argument, so the text must outlive it. In " ab " the first kept
// character is at 1 and the last at 2, which gives a length of 2.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The whole text must be one number that fits 32 bits. Spaces around it are allowed; "12a", "1 2",
// "+5", an empty text or an overflowing value gives nothing.
std::optional<std::int32_t> Integer(std::string_view text) {
  text = Trimmed(text);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

/// A number of the login's team record, 0 without a login, a team or the key.
template <class Read>
std::int32_t TeamNumber(Read read) {
  auto login = HttpService::Instance()->LoginResult;
  auto team = login ? login->team() : nullptr;
  if (!team) return 0;
  // Reading a key the record lacks may throw; callers get 0 rather than an exception inside a
  // network callback.
  try {
    return read(*team);
  } catch (const std::exception&) {
    return 0;
  }
}

void RaiseDataChanged() {
  if (Tools::SignalBus::OnInviteFriendsInviteDataChanged)
    Tools::SignalBus::OnInviteFriendsInviteDataChanged();
}

}  // namespace

engine::List<engine::Ref<Datas::InviteFriendsConfigData>> InviteFriendsManager::GetConfigData() const {
  return Services::ConfigResourceLoader::Instance()->InviteFriendsConfigs;
}

void InviteFriendsManager::SetConstantConfig(const std::string& inviteUrl) {
  PATCHABLE(SetConstantConfig, inviteUrl);
  _baseInviteUrl = inviteUrl;
  auto config = Services::ConfigResourceLoader::Instance()->ConstConfig;
  // Reads one optional text by member pointer. A missing configuration looks like a missing entry,
  // so both end in the built-in default.
  const auto entry = [&](auto member) {
    return config ? config.Get()->*member : std::optional<std::string>();
  };
  _cupLevelConfig = OrDefault(entry(&Datas::ConstantConfig::inviteFriendsCupLevel), DefaultCupLevelConfig);
  _inputInviteCodeReward1 =
      OrDefault(entry(&Datas::ConstantConfig::friendsInviteRewards1), DefaultInputInviteCodeReward1);
  _inputInviteCodeReward2 =
      OrDefault(entry(&Datas::ConstantConfig::friendsInviteRewards2), DefaultInputInviteCodeReward2);
}

void InviteFriendsManager::FetchInviteCodeData(bool forceUpdate,
                                               Done<Datas::InviteFriendsCodeData> onComplete,
                                               CodeAction onFail) {
  PATCHABLE(FetchInviteCodeData, forceUpdate, onComplete, onFail);
  // The cached record is answered at once, before this method returns, and without the
  // data-changed signal. An empty code means that nothing has been fetched yet.
  if (!forceUpdate && !_inviteCodeData->inviteCode.empty()) return Call(onComplete, _inviteCodeData);
  engine::Weak<InviteFriendsManager> weak(this);
  HttpService::Instance()->RequestInviteFriendsCode(
      engine::MakeRef<Datas::SCommonParam>(),
      [weak, onComplete, onFail](engine::Ref<Datas::InviteFriendsCodeData> data) {
        // Once the manager is gone, a successful answer is dropped and neither callback runs.
        auto self = weak.Lock();
        if (!self) return;
        // No record is no answer: the caller hears it, rather than waiting for good.
        if (!data) return Call(onFail, kNoRecord);
        // Stored before the signal, so that listeners who read the getters see the new record.
        self->_inviteCodeData = data;
        RaiseDataChanged();
        Call(onComplete, data);
      },
      [onFail](std::int32_t code, const std::string&) { Call(onFail, code); });
}

void InviteFriendsManager::FetchInviteCodeFriendsData(Done<Datas::InputInviteCodeFriends> onComplete,
                                                      Action onFailure) {
  PATCHABLE(FetchInviteCodeFriendsData, onComplete, onFailure);
  engine::Weak<InviteFriendsManager> weak(this);
  HttpService::Instance()->RequestInputMyInviteCodeFriends(
      engine::MakeRef<Datas::SCommonParam>(),
      [weak, onComplete](engine::Ref<Datas::InputInviteCodeFriends> friends) {
        auto self = weak.Lock();
        if (!self) return;
        // The answer is stored and passed on as it came, so a caller has to allow for null.
        self->InviteCodeFriends = friends;
        Call(onComplete, friends);
      },
      [onFailure](std::int32_t, const std::string&) { Call(onFailure); });
}

void InviteFriendsManager::FetchInviteUrl(std::function<void(std::string)> onComplete) {
  PATCHABLE(FetchInviteUrl, onComplete);
  engine::Weak<InviteFriendsManager> weak(this);
  // Uses the cached code when there is one, in which case onComplete runs before this method
  // returns. With the base "B" and the code "X7" the link is "B?code=X7", so the base must not
  // carry a query of its own.
  FetchInviteCodeData(false,
                      [weak, onComplete](engine::Ref<Datas::InviteFriendsCodeData> data) {
                        auto self = weak.Lock();
                        if (self && data)
                          Call(onComplete, self->_baseInviteUrl + "?code=" + data->inviteCode);
                      },
                      {});
}

void InviteFriendsManager::InviteFriends(Action onComplete) {
  PATCHABLE(InviteFriends, onComplete);
  auto props = ::Pelorin::Tools::AnalyticsProps::New();
  // The invitation is logged before the link is asked for, so the event counts attempts, including
  // those whose link never arrives.
  props.Set("invite_type", engine::ScriptValue(std::int64_t{1}));
  ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("invite_friends", props);
  using Types::StatisticsEventType;
  if (Tools::SignalBus::OnLogD2Player)
    Tools::SignalBus::OnLogD2Player(StatisticsEventType::lv_sent_invite1_once);
  if (Tools::SignalBus::OnLogD7Player)
    Tools::SignalBus::OnLogD7Player(StatisticsEventType::lv_sent_invite2_once);
  FetchInviteUrl([onComplete](std::string link) {
    // The clipboard and the share sheet get the same two lines. onComplete follows the share call
    // directly; no result of the sharing is looked at.
    const auto text = link + "\n" + kShareText;
    ::Pelorin::Tools::LurvikTools::Instance()->CopyString2Clipboard(text);
    ::Pelorin::Tools::AndroidBridge::Instance()->ShareTextToMoreApp(text);
    Call(onComplete);
  });
}

void InviteFriendsManager::RequestFriendsList(std::vector<std::string> uids,
                                              std::function<void(RankList)> onComplete) {
  PATCHABLE(RequestFriendsList, uids, onComplete);
  auto param = engine::MakeRef<Datas::SInviteFriendsRankParam>();
  // Moved only after PATCHABLE has used the list; uids must not be read below this line.
  param->outIds = std::move(uids);
  engine::Weak<InviteFriendsManager> weak(this);
  HttpService::Instance()->RequestInviteFriendsRank(
      param,
      [weak, onComplete](RankList list) {
        auto self = weak.Lock();
        if (!self) return;
        auto adapter = FacebookAdapter::Instance();
        auto social = adapter->GetFriends();
        // Without social friends the ranking keeps the server's names and order, and the player's
        // own entry is not added.
        if (social) {
          for (const auto& member : list) {
            if (!member) continue;
            for (const auto& profile : social) {
              // A profile and a member are matched by the social id. The first match overwrites
              // the server's name and picture, and a member without one keeps them.
              if (!profile || profile->GetUserID() != member->outId) continue;
              member->icon = profile->GetImageURL();
              member->nickname = profile->GetName();
              break;
            }
          }
          if (social.Count() > 0) {
            // Added before the sort, so the player lands at the place their cups give.
            list.push_back(self->OwnRankEntry());
            // Most cups first; an empty entry counts as 0 cups. The comparison has to stay a
            // strict "greater": with "greater or equal" two equal entries would each come before
            // the other, which sorting does not allow.
            engine::Sort(list,
                         [](const auto& a, const auto& b) { return (a ? a->cup : 0) > (b ? b->cup : 0); });
          }
        }
        // Kept after the names and the order are final, so GetFriendsList gives the same list as
        // the callback.
        self->_friendsList = list;
        Call(onComplete, list);
      },
      {});
}

engine::Ref<Datas::InviteFriendsRankMember> InviteFriendsManager::OwnRankEntry() const {
  auto own = engine::MakeRef<Datas::InviteFriendsRankMember>();
  auto service = HttpService::Instance();
  auto profile = FacebookAdapter::Instance()->GetProfile();
  auto login = service->LoginResult;
  const auto socialName = profile ? profile->GetName() : std::string();
  // The game's own nickname wins; the social name fills in when it is missing or empty. Without
  // either the name is empty.
  own->nickname = login ? OrDefault(login->nickName(), socialName) : socialName;
  own->icon = profile ? profile->GetImageURL() : std::string();
  // The ranking goes by the g_cup value, while the prize level below goes by max_cup.
  own->cup = TeamNumber([](auto& team) { return team.g_cup(); });
  own->outId = profile ? profile->GetUserID() : std::string();
  own->teamName = login ? login->teamName().value_or("") : std::string();
  own->uid = service->Uid;
  return own;
}

void InviteFriendsManager::ReceiveInviteFriendsReward(Done<Datas::InviteFriendsRewardData> onSuccess,
                                                      Action onFail) {
  PATCHABLE(ReceiveInviteFriendsReward, onSuccess, onFail);
  engine::Weak<InviteFriendsManager> weak(this);
  // The second of two steps, kept apart so that it can run from the answer to the first. It
  // carries both callbacks with it.
  auto claim = [weak, onSuccess, onFail] {
    HttpService::Instance()->ReceiveInviteFriendsReward(
        engine::MakeRef<Datas::SCommonParam>(),
        [weak, onSuccess](engine::Ref<Datas::InviteFriendsRewardData> reward) {
          auto self = weak.Lock();
          if (!self) return;
          self->InviteFriendsRewardData = reward;
          // Merged before the signal, so that listeners read the raised counters.
          if (reward) self->MergeRewardCounters(reward->userInvite);
          RaiseDataChanged();
          Call(onSuccess, reward);
        },
        [onFail](std::int32_t, const std::string&) { Call(onFail); });
  };
  // The list of joined friends is refreshed first and the claim is sent only after it has arrived.
  // If this request fails, onFail runs and nothing is claimed.
  HttpService::Instance()->RequestInputMyInviteCodeFriends(
      engine::MakeRef<Datas::SCommonParam>(),
      [weak, claim](engine::Ref<Datas::InputInviteCodeFriends> friends) {
        auto self = weak.Lock();
        if (!self) return;
        self->InviteCodeFriends = friends;
        claim();
      },
      [onFail](std::int32_t, const std::string&) { Call(onFail); });
}

void InviteFriendsManager::MergeRewardCounters(const engine::Ref<Datas::InviteFriendsInviteData>& counters) {
  // An answer may come without counters; the known ones then stay.
  if (!counters) return;
  // The counters never go down here: an answer behind what is known changes nothing.
  _inviteCodeData->rewards = std::max(_inviteCodeData->rewards, counters->rewards);
  // Each counter is compared by itself: with 3 rewards and 5 invites known, an answer of 2 and 6
  // leaves 3 and 6. Only a fetch, which replaces the record, can lower them.
  _inviteCodeData->inviteCount = std::max(_inviteCodeData->inviteCount, counters->inviteCount);
}

void InviteFriendsManager::FillInviteCodeReward1(const std::string& inviteCode,
                                                 Done<Datas::InviteFriendsCodeRewardData> onSuccess,
                                                 CodeAction onFail) {
  PATCHABLE(FillInviteCodeReward1, inviteCode, onSuccess, onFail);
  auto param = engine::MakeRef<Datas::SInviteFriendsCodeParam>();
  // Spaces and line breaks around a typed or pasted code are cut off; those inside it are kept.
  param->inviterCode = std::string(Trimmed(inviteCode));
  engine::Weak<InviteFriendsManager> weak(this);
  HttpService::Instance()->FillInviteCodeReward1(
      param,
      [weak, onSuccess](engine::Ref<Datas::InviteFriendsCodeRewardData> reward) {
        // The level goes to the record held when the answer comes, and before onSuccess, which may
        // read it. Unlike the fetches above, the caller is told even when the manager is gone.
        if (auto self = weak.Lock()) self->_inviteCodeData->claimLevel = 1;
        Call(onSuccess, reward);
      },
      [onFail](std::int32_t code, const std::string&) { Call(onFail, code); });
}

void InviteFriendsManager::FillInviteCodeReward2(Done<Datas::SPurchaseCommodityResult> onSuccess,
                                                 CodeAction onFail) {
  PATCHABLE(FillInviteCodeReward2, onSuccess, onFail);
  engine::Weak<InviteFriendsManager> weak(this);
  HttpService::Instance()->FillInviteCodeReward2(
      engine::MakeRef<Datas::SCommonParam>(),
      [weak, onSuccess](engine::Ref<Datas::SPurchaseCommodityResult> prize) {
        // Level 2 marks the second prize as taken, in the same order as for the first: the record,
        // then the caller.
        if (auto self = weak.Lock()) self->_inviteCodeData->claimLevel = 2;
        Call(onSuccess, prize);
      },
      [onFail](std::int32_t code, const std::string&) { Call(onFail, code); });
}

void InviteFriendsManager::HttpFailedTipView(Action onClickRetry) {
  PATCHABLE(HttpFailedTipView, onClickRetry);
  ::Pelorin::Tools::LurvikTools::Instance()->OpenTip(
      "connection.error.problem.tittle", "connection.error.problem.doc", "connection.error.problem.btn",
      std::move(onClickRetry), "");
}

// Walks the bands from left to right and stops at the first that fits. With
// "1:0,1100|2:1100,7000|3:7000,-1", 1100 cups fail the first band, as 1100 is not below 1100, and
// give level 2; 7000 cups give level 3.
std::int32_t InviteFriendsManager::CupLevelOf(const std::string& bands, std::int32_t maxCup) {
  std::string_view rest(bands);
  while (!rest.empty()) {
    const auto bar = rest.find('|');
    const auto entry = rest.substr(0, bar);
    // After the last entry there is no bar, and the rest is emptied to end the loop. This happens
    // before any "continue", so a bad entry cannot hold the loop up.
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    const auto colon = entry.find(':');
    // The comma is looked for after the colon. In "2:1100,7000" the colon is at 1 and the comma at
    // 6, so the lower bound is the 4 characters from 2.
    const auto comma = entry.find(',', colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos || comma == std::string_view::npos) continue;
    const auto level = Integer(entry.substr(0, colon));
    const auto min = Integer(entry.substr(colon + 1, comma - colon - 1));
    const auto max = Integer(entry.substr(comma + 1));
    if (!level || !min || !max) continue;
    // The lower bound belongs to the band and the upper does not, so neighbours can share a number
    // without overlapping.
    if (*min <= maxCup && (maxCup < *max || *max == -1)) return *level;
  }
  return 1;
}

std::int32_t InviteFriendsManager::GetRewardCupLevel() {
  PATCHABLE(GetRewardCupLevel);
  // Without a login or a team the cups count as 0, which the default bands put in level 1.
  return CupLevelOf(_cupLevelConfig, TeamNumber([](auto& team) { return team.max_cup(); }));
}

engine::List<engine::Ref<Datas::InviteFriendsConfigData>>
InviteFriendsManager::GetMyInviteFriendsRewardData() {
  PATCHABLE(GetMyInviteFriendsRewardData);
  auto rows = engine::List<engine::Ref<Datas::InviteFriendsConfigData>>::New();
  auto table = GetConfigData();
  // A missing table gives an empty list, so callers can loop over the result without a check.
  if (!table) return rows;
  // Asked through the method and not worked out here, so that a patched level applies to the prize
  // rows too.
  const auto level = GetRewardCupLevel();
  std::vector<engine::Ref<Datas::InviteFriendsConfigData>> mine;
  // Empty rows are left out here, which lets the sort below read the ids without a check. The
  // matches are sorted in a list of their own, so the shared configuration table keeps its order.
  for (const auto& row : table)
    if (row && row->cupLevel == level) mine.push_back(row);
  engine::Sort(mine, [](const auto& a, const auto& b) { return a->id < b->id; });
  for (auto& row : mine) rows.Add(std::move(row));
  // Read again for the log line alone; the rows are already chosen.
  const auto maxCup = TeamNumber([](auto& team) { return team.max_cup(); });
  ::Pelorin::Tools::PLDebug::LogFormat("[ InviteFriends ] - MaxCup:{0} - cupLevel:{1}",
                                       {std::to_string(maxCup), std::to_string(level)});
  return rows;
}

}  // namespace Pelorin::Match3::Managers
