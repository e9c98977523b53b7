// The invitation manager: the invite record from the login, kept while it holds a
// code, an answer without a record reported as a failure, the merge of the reward
// counters that never go down, and the cup bands with their defaults.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <chrono>
#include <functional>
#include <thread>

#include "core/defines.h"
#include "core/signal_bus.h"
#include "engine/net/http_client.h"
#include "engine/net/network_system.h"
#include "engine/platform/main_thread.h"
#include "net/http_service.h"
#include "net/lib_http_util.h"
#include "net/login_sync_data.h"
#include "net/scripted_http_server.h"
#include "ui/social/invite_friends_manager.h"

namespace Pelorin::Match3::Managers {
namespace {

using ::Pelorin::Tools::testing::Act;
using ::Pelorin::Tools::testing::ScriptedHttpServer;
using Services::HttpService;

// Turns the network and the main-thread queue by hand until the condition holds or ten seconds
// have passed. Draining after each step lets work queued by that step run in the same turn, and
// the short sleep keeps the loop from spinning. The condition is evaluated again at the end, so a
// timeout returns false.
bool Pump(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < end) {
    engine::NetworkSystem::Step();
    engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

// The manager answers from the login's sync data, from its own cached record or from the network.
// The tests choose the source by setting or clearing the sync data before a fetch.
class InviteFriendsManagerTest : public ::testing::Test {
 protected:
  // Both objects outlive a single test. Without the two resets a record cached here would answer
  // the next test's first fetch.
  void TearDown() override {
    HttpService::Instance()->LuaLoginSyncData = nullptr;
    InviteFriendsManager::ResetSingleton();
  }
  /// The login delivered `invite` (a JSON text, or nothing) with its sync data.
  static void LoginDelivered(const std::optional<std::string>& invite) {
    // Without an invite the key is left out altogether, not set to null. With one, the text
    // becomes {"code":0,"data":{"initInfo":{},"invite":{...}}}, so the argument must itself be
    // valid JSON.
    const std::string detail = invite ? R"({"initInfo":{},"invite":)" + *invite + "}" : R"({"initInfo":{}})";
    HttpService::Instance()->LuaLoginSyncData =
        Services::LoginSyncData::Parse(R"({"code":0,"data":)" + detail + "}");
  }
  // Counts completions and collects failures, so a test can tell a single call from a repeated one
  // and from none.
  struct Outcome {
    int completed = 0;
    std::vector<std::int32_t> failures;
    engine::Ref<Datas::InviteFriendsCodeData> data;
  };
  // The callbacks hold a reference to the local outcome, so this helper suits only fetches that
  // answer before FetchInviteCodeData returns, as those from the sync data and from the cache do.
  // A fetch over the network would call back after the local is gone.
  static Outcome Fetch(bool force) {
    Outcome outcome;
    InviteFriendsManager::Instance()->FetchInviteCodeData(
        force,
        [&outcome](engine::Ref<Datas::InviteFriendsCodeData> data) {
          ++outcome.completed;
          outcome.data = data;
        },
        [&outcome](std::int32_t code) { outcome.failures.push_back(code); });
    return outcome;
  }
};

// The sync data is present but has no invite in it. Exactly one of the two callbacks must come,
// and it must be the failure, or a waiting caller would never learn the outcome.
TEST_F(InviteFriendsManagerTest, AnAnswerWithoutARecordIsAFailureNotASilence) {
  LoginDelivered(std::nullopt);
  const auto outcome = Fetch(false);
  EXPECT_EQ(outcome.completed, 0);
  ASSERT_EQ(outcome.failures.size(), 1u) << "the caller hears of it once";
  EXPECT_EQ(InviteFriendsManager::Instance()->GetInviteCode(), "") << "the cached record is untouched";
}

TEST_F(InviteFriendsManagerTest, TheRecordIsKeptWhileItHoldsACode) {
  LoginDelivered(R"({"inviteCode":"ZIN7","inviteCount":2,"rewards":1,"claimLevel":1})");
  auto manager = InviteFriendsManager::Instance();
  auto first = Fetch(false);
  ASSERT_EQ(first.completed, 1);
  EXPECT_EQ(manager->GetInviteCode(), "ZIN7");
  EXPECT_EQ(manager->GetInviteCount(), 2);
  EXPECT_EQ(manager->GetClaimLevel(), 1);

  HttpService::Instance()->LuaLoginSyncData = nullptr;  // a request now would go to the network
  auto cached = Fetch(false);
  EXPECT_EQ(cached.completed, 1) << "answered from the cache, at once";
  EXPECT_EQ(cached.data, first.data);

  std::string link;
  manager->SetBaseInviteUrl("https://invite.test/join");
  // The link is checked on the next line without any pumping, so with a code in the cache the
  // callback has to come during the call. The code is appended to the base address as its query.
  manager->FetchInviteUrl([&link](std::string url) { link = url; });
  EXPECT_EQ(link, "https://invite.test/join?code=ZIN7");
}

TEST_F(InviteFriendsManagerTest, TheInviterRewardsRaiseTheCountersButNeverLowerThem) {
  ::Pelorin::Tools::LibHttpUtil::Reset();
  auto http = HttpService::Instance();
  http->Init();
  LoginDelivered(R"({"inviteCode":"ZIN7","inviteCount":3,"rewards":1})");
  // This fetch fills the cache with 3 invites and 1 reward, the local counts that the server's
  // answer is merged into. The sync data is then cleared.
  ASSERT_EQ(Fetch(false).completed, 1);
  http->LuaLoginSyncData = nullptr;
  // The first scripted answer carries the friends, the second the counters. Invites are 2 against
  // a local 3 and stay at 3, while rewards are 3 against a local 1 and rise to 3: each counter
  // keeps the larger value.
  ScriptedHttpServer server({
      Act::Answer(200, R"({"code":200,"data":{"friends":[{"uid":"8","nickname":"Bo"}]}})"),
      Act::Answer(200,
                  R"({"code":200,"data":{"userInvite":{"inviteCount":2,"rewards":3},"productModels":[]}})"),
  });
  Datas::Defines::HttpVal::Uri = server.Url("");
  int changes = 0;
  // The key identifies this handler for its removal below. The handler holds a reference to a
  // local, so it must be taken off the global signal before the test returns.
  const auto key = engine::HandlerKey::Of(&changes, 0);
  Tools::SignalBus::OnInviteFriendsInviteDataChanged.Add(key, [&changes] { ++changes; });
  bool claimed = false;
  auto manager = InviteFriendsManager::Instance();
  manager->ReceiveInviteFriendsReward([&claimed](auto) { claimed = true; }, {});
  EXPECT_TRUE(Pump([&] { return claimed; }));
  Tools::SignalBus::OnInviteFriendsInviteDataChanged.Remove(key);
  EXPECT_EQ(manager->GetRewardCount(), 3) << "raised to the server's count";
  EXPECT_EQ(manager->GetInviteCount(), 3) << "an answer behind the local count leaves it";
  // One signal is expected for the whole merge, not one for each counter.
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(manager->InviteCodeFriends->friends.size(), 1u);
  EXPECT_EQ(manager->InviteCodeFriends->friends[0]->nickname, "Bo");
  // The client, the service and the address are shared by the whole program, and the address
  // points at a server that ends with this test, so all are put back here.
  engine::HttpClient::Shutdown();
  http->Dispose();
  ::Pelorin::Tools::LibHttpUtil::Reset();
  Datas::Defines::HttpVal::Uri.clear();
}

TEST_F(InviteFriendsManagerTest, CupBandsGiveTheFirstLevelThatHolds) {
  const std::string& bands = InviteFriendsManager::DefaultCupLevelConfig;
  // The pairs sit on both sides of each limit: 1099 is still level 1 and 1100 already level 2,
  // 6999 is level 2 and 7000 level 3. The highest band has no upper end, and a negative count
  // falls back to level 1.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {0, 1}, {1099, 1}, {1100, 2}, {6999, 2}, {7000, 3}, {250000, 3}, {-5, 1}};
  for (auto [cups, level] : cases) EXPECT_EQ(InviteFriendsManager::CupLevelOf(bands, cups), level) << cups;
  EXPECT_EQ(InviteFriendsManager::CupLevelOf("2:10,20", 5), 1) << "no band holds: level 1";
  // The first entry has no level or range and the second has a lower limit that is no number, so
  // both are passed over. The third runs from 0 with -1 as an open upper end, so 5 cups give level
  // 3.
  EXPECT_EQ(InviteFriendsManager::CupLevelOf("x|2:a,5|3:0,-1", 5), 3) << "malformed bands are skipped";
  EXPECT_EQ(InviteFriendsManager::CupLevelOf("", 5), 1);
}

TEST_F(InviteFriendsManagerTest, WithoutAConstantConfigurationTheDefaultsApply) {
  auto manager = InviteFriendsManager::Instance();
  // Only the address is passed, so the cup bands and both reward texts must come from the
  // defaults.
  manager->SetConstantConfig("https://invite.test");
  EXPECT_EQ(manager->GetBaseInviteUrl(), "https://invite.test");
  EXPECT_EQ(manager->GetCupLevelConfig(), InviteFriendsManager::DefaultCupLevelConfig);
  EXPECT_EQ(manager->GetInputInviteCodeReward1(), "20017,1;11,1");
  EXPECT_EQ(manager->GetInputInviteCodeReward2(), "20018,1;20017,3;11,1;1,550");
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
