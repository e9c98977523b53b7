// The season configuration cache and the per-version configuration texts.
#include "config/config_data_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "engine/assets/content_fixture.h"
#include "engine/assets/content_store.h"
#include "engine/net/http_client.h"
#include "engine/net/network_system.h"
#include "engine/platform/app_info.h"
#include "engine/platform/crypto.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/preferences.h"
#include "engine/script/lua_state.h"
#include "net/http_service.h"
#include "net/lib_http_util.h"
#include "net/scripted_http_server.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Services {
namespace {

namespace fs = std::filesystem;
using Tools::testing::Act;

// The two ladders differ in id and crown, so the text found in a file tells which source it came
// from.
constexpr const char* kLadder = R"({"configs":[{"id":1,"crown":10,"rwd":"a"}]})";
constexpr const char* kOtherLadder = R"({"configs":[{"id":2,"crown":20}]})";

// Points the data folder and the preferences at a temporary folder and starts with fresh
// singletons. A test then picks where the ladder comes from: the copy in the login answer, a
// scripted server or a file stored earlier.
class ConfigDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the manager is created, so that the cache files land in the temporary folder and
    // not in the user's own data.
    setenv("XDG_DATA_HOME", _dir.Path().c_str(), 1);
    engine::Preferences::UseFile(_dir.Path() / "prefs.json");
    engine::Preferences::DeleteAll();
    ConfigDataManager::ResetSingleton();
    Managers::ActivityManager::ResetSingleton();
    Tools::LibHttpUtil::Reset();
    _http = HttpService::Instance();
    _http->Init();
    _manager = ConfigDataManager::Instance();
  }
  void TearDown() override {
    // The client stops first, so no answer can arrive for a service that is already disposed.
    engine::HttpClient::Shutdown();
    _http->LuaLoginSyncData = nullptr;
    _http->Dispose();
    Tools::LibHttpUtil::Reset();
    Datas::Defines::HttpVal::Uri.clear();
    unsetenv("XDG_DATA_HOME");
  }
  std::string LeagueFile(int league) const { return ConfigDataManager::GetHighLadderFullPath(league); }
  // Leaves the state of a finished fetch: the league's file plus the two stamps, league and
  // version, that say what it holds.
  void StoreCached(int league, int version, const std::string& text) {
    std::ofstream(LeagueFile(league)) << text;
    engine::Preferences::SetInt("SeasonIdVersionHighLadder", league);
    engine::Preferences::SetInt("SeasonConfigVersionHighLadder", version);
  }
  /// Runs a fetch to its end; returns "success", "fail" or "none" (no callback in time).
  std::string Fetch(int league, int version) {
    std::string outcome = "none";
    int calls = 0;
    _manager->FetchRemoteConfig(
        DataConfigType::HighLadder, league, version, [&] { outcome = "success", ++calls; },
        [&] { outcome = "fail", ++calls; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Skipped when the callback came during the fetch call itself. Otherwise the loop pumps the
    // network and the main thread's queue until a callback comes or ten seconds have passed, which
    // leaves the outcome at none.
    while (calls == 0 && std::chrono::steady_clock::now() < end) {
      engine::NetworkSystem::Step();
      engine::MainThread::Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_LE(calls, 1) << "exactly one callback";
    return outcome;
  }
  void UseLoginSync(const std::string& detail) {
    _http->LuaLoginSyncData = LoginSyncData::Parse(R"({"code":0,"data":)" + detail + "}");
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(_http->LuaLoginSyncData && _http->LuaLoginSyncData->data);
  }

  engine::testing::TempDir _dir;
  engine::Ref<HttpService> _http;
  engine::Ref<ConfigDataManager> _manager;
};

TEST_F(ConfigDataManagerTest, TheHeldLeagueIsJudgedByTheFileInTheDataFolderAndThePreferences) {
  struct Case {
    const char* name;
    bool file;
    int storedLeague, storedVersion;  // -1: key absent
    int league, version;
    bool updated;
  };
  // The league is compared before the version: league 4 with version 9 is out of date for league
  // 5, and a held league 6 is good enough for it. Version 0 asks for a fetch even when file and
  // stamps look current.
  const Case cases[] = {
      {"version 0 always fetches", true, 5, 3, 5, 0, true},
      {"no file", false, 5, 3, 5, 3, true},
      {"no keys", true, -1, -1, 5, 3, true},
      {"older league held", true, 4, 9, 5, 3, true},
      {"older version held", true, 5, 2, 5, 3, true},
      {"same league and version", true, 5, 3, 5, 3, false},
      {"a later league held", true, 6, 3, 5, 3, false},
  };
  for (const Case& c : cases) {
    engine::Preferences::DeleteAll();
    std::error_code error;
    // The error code keeps a file that cannot be removed from throwing.
    fs::remove(LeagueFile(c.league), error);
    // The file is named after the league asked for, even where the stamps name another one, so
    // each case changes the stamps alone.
    if (c.file) std::ofstream(LeagueFile(c.league)) << kLadder;
    if (c.storedLeague >= 0) {
      engine::Preferences::SetInt("SeasonIdVersionHighLadder", c.storedLeague);
      engine::Preferences::SetInt("SeasonConfigVersionHighLadder", c.storedVersion);
    }
    EXPECT_EQ(_manager->IsRemoteSeasonConfigUpdated(DataConfigType::HighLadder, c.league, c.version),
              c.updated)
        << c.name;
  }
}

TEST_F(ConfigDataManagerTest, TheLoginSyncCopyIsStoredWithoutARequest) {
  // The old file has no stamps to go with it, so its removal below does not depend on what the
  // preferences say.
  std::ofstream(LeagueFile(4)) << kLadder;
  UseLoginSync(std::string(R"({"matchConfig":)") + kOtherLadder + "}");
  EXPECT_EQ(Fetch(5, 2), "success");
  EXPECT_EQ(engine::ReadWholeFile(LeagueFile(5)), kOtherLadder);
  EXPECT_FALSE(fs::exists(LeagueFile(4))) << "the previous league's file is removed";
  EXPECT_EQ(engine::Preferences::GetInt("SeasonIdVersionHighLadder"), 5);
  EXPECT_EQ(engine::Preferences::GetInt("SeasonConfigVersionHighLadder"), 2);
  EXPECT_FALSE(_manager->IsRemoteSeasonConfigUpdated(DataConfigType::HighLadder, 5, 2))
      << "the cache now counts";

  UseLoginSync(R"({"initInfo":{}})");  // no match configuration: the null text
  EXPECT_EQ(Fetch(6, 1), "success");
  // The text null is stored like any other answer and the fetch counts as a success, so a reader
  // of the file has to cope with it.
  EXPECT_EQ(engine::ReadWholeFile(LeagueFile(6)), "null");
}

TEST_F(ConfigDataManagerTest, AnAnswerThatDoesNotParseKeepsTheCachedFileAndFails) {
  StoreCached(5, 1, kLadder);
  // The configs value is a number where a list is expected. The text is judged before anything is
  // written, so both the file and its version stamp stay at version 1.
  UseLoginSync(R"({"matchConfig":{"configs":5}})");
  EXPECT_EQ(Fetch(5, 2), "fail");
  EXPECT_EQ(engine::ReadWholeFile(LeagueFile(5)), kLadder);
  EXPECT_EQ(engine::Preferences::GetInt("SeasonConfigVersionHighLadder"), 1);
}

TEST_F(ConfigDataManagerTest, AFailedRequestFallsBackToTheCacheWithoutStampingIt) {
  // The request itself succeeds with status 200; the code 4001 inside the answer is what makes it
  // a failure.
  Tools::testing::ScriptedHttpServer server({Act::Answer(200, R"({"code":4001,"data":"closed"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  StoreCached(5, 1, kLadder);
  EXPECT_EQ(Fetch(5, 2), "fail");
  EXPECT_EQ(engine::Preferences::GetInt("SeasonConfigVersionHighLadder"), 1)
      << "the cache is still version 1";
  EXPECT_EQ(engine::ReadWholeFile(LeagueFile(5)), kLadder);
  // One request and no second try: the failure is reported after the first answer.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].head.find("POST /MatchMoreService/getMatchConfigInfo"), 0u);
  EXPECT_NE(server.Requests()[0].body.find(R"("id":5)"), std::string::npos);
}

TEST_F(ConfigDataManagerTest, FromLeague14LadderRowsTakeThePreviousRowsNextPrize) {
  auto env = engine::MakeRef<engine::LuaState>();
  // The record types have to be registered before the Lua table below can be read as one.
  LuaDatas::DataAutoRegister::Init(env);
  const auto rows =
      R"([{"id":1,"n_type":2,"rwd":"a","nextprize":"A"},{"id":2,"n_type":1,"rwd":"b","nextprize":"B"},
                        {"id":3,"n_type":1,"rwd":"c","nextprize":"C"}])";
  for (int league : {13, 14}) {
    env->Run("league = {activityId = 1, activityInfo = {leagueNum = " + std::to_string(league) + "}}");
    Managers::ActivityManager::Instance()->UpdateActivityInfo(
        engine::ReadTableValue<engine::Ref<LuaDatas::RewardActivityResult>>(*env->Globals(),
                                                                            std::string_view("league")));
    _manager->SetHighLadderConfigsStringData(rows);
    const auto ladder = _manager->HighLadder();
    ASSERT_EQ(ladder.Count(), 3);
    const bool handedDown = league >= 14;
    EXPECT_EQ(ladder[0]->rwd, "a") << "the first row is never changed";
    // From league 14 each row takes the nextprize of the row before it: the second row changes
    // from b to A and the third from c to B. The last row's own C is not used.
    EXPECT_EQ(ladder[1]->rwd, handedDown ? "A" : "b") << league;
    EXPECT_EQ(ladder[2]->rwd, handedDown ? "B" : "c") << league;
  }
  // Clearing the fetched ladder makes the manager read the loader's static table again.
  _manager->SetHighLadderConfigs(nullptr);
  auto loader = ConfigResourceLoader::Instance();
  // The fixture does not reset this loader, so the test has to put its table back at the end.
  const auto saved = loader->highLadderConfigs;
  loader->highLadderConfigs = ConfigList<Datas::HighLadderConfig>::New();
  loader->highLadderConfigs.Add(engine::MakeRef<Datas::HighLadderConfig>());
  EXPECT_EQ(_manager->HighLadder()[0].Get(), loader->highLadderConfigs[0].Get())
      << "none serves the static table";
  loader->highLadderConfigs = saved;
}

TEST_F(ConfigDataManagerTest, OtherVersionsConfigFoldersAreSweptByTheEndOfTheirPath) {
  engine::AppInfo::SetVersion("1.2.3");
  const fs::path root = engine::DataFolder::Path() / "plconfigs";
  // A folder stays when its path ends with the current version. That removes 1.2.3-old but keeps
  // 11.2.3, whose last characters are also 1.2.3.
  for (const char* folder : {"1.2.2", "1.2.3-old", "1.2.3", "11.2.3"}) fs::create_directories(root / folder);
  auto loader = ConfigResourceLoader::Instance();
  loader->CheckCreateConfigDir();
  EXPECT_FALSE(fs::exists(root / "1.2.2"));
  EXPECT_FALSE(fs::exists(root / "1.2.3-old"));
  EXPECT_TRUE(fs::exists(root / "1.2.3"));
  EXPECT_TRUE(fs::exists(root / "11.2.3"));

  loader->SaveConfigFile("shop", "rows");
  const std::string md5 = engine::Crypto::Md5Hex(engine::Crypto::BytesOf("rows"));
  EXPECT_EQ(loader->GetConfigFile("shop"), "rows");
  EXPECT_EQ(loader->GetConfigFile("shop", md5), "rows");
  std::string upper = md5;
  // The cast to unsigned char is needed because toupper is undefined for negative values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A wrong digest and a missing file both answer with an empty text, so a caller cannot tell them
  // apart.
  EXPECT_EQ(loader->GetConfigFile("shop", upper), "") << "the digest is compared in lower case only";
  EXPECT_EQ(loader->GetConfigFile("missing"), "");

  // Names with a separator or a parent step are refused in both directions: nothing is saved, and
  // reading them gives an empty text.
  for (const char* name : {"../escape", "a/b", "..", "c:\\d"}) {
    loader->SaveConfigFile(name, "x");
    EXPECT_EQ(loader->GetConfigFile(name), "") << name;
  }
  // With the .json ending added, ../escape would have landed here, one level above the version's
  // own folder.
  EXPECT_FALSE(fs::exists(root / "escape.json"));
  EXPECT_FALSE(fs::exists(root / "1.2.3" / "a"));
}

}  // namespace
}  // namespace Pelorin::Match3::Services
