// The phone's smaller services as the desktop runs them: reminders, the social
// adapter, crash-report tags, mail, Apple sign-in and the failed-request tip.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics_fixture.h"
#include "core/lurvik_tools.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/net/mailer.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/local_notifications.h"
#include "net/i_post_task.h"
#include "platform/analytics/crash_report_manager.h"
#include "platform/analytics/pl_statistics_manager.h"
#include "platform/sdk/android_notification_sender.h"
#include "platform/sdk/apple_login_sdk.h"
#include "platform/sdk/mail_utility.h"
#include "platform/sdk/pl_sdk_manager.h"
#include "platform/social/facebook_adapter.h"

namespace Pelorin::Tools {
namespace {

using Match3::Tools::SignalBus;

// Shared fixture for services that live in process-wide singletons and static members. The
// reminders are reset before and after a test; the other services are undone in the tear-down,
// ahead of the base class.
class SdkServicesTest : public testing::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    AndroidNotificationSender::Reset();
  }
  void TearDown() override {
    AndroidNotificationSender::Reset();
    FacebookAdapter::ResetSingleton();
    engine::CrashReporter::Close();
    // The factory holds a fake manager from one of the tests. Clearing it releases that fake and
    // lets a later test run with no Apple manager at all.
    AppleAuthManager::Factory = nullptr;
    SignalBus::OnHttpFailed = nullptr;
    LurvikTools::Destroy();
    AnalyticsTest::TearDown();
  }
  // Shows a reminder as its number and the whole hours from the test's start, such as "1 +23h".
  // The division drops the remainder, so anything from 23 up to just under 24 hours reads as 23.
  static std::vector<std::string> Scheduled() {
    std::vector<std::string> out;
    for (const auto& n : engine::LocalNotifications::Scheduled())
      out.push_back(std::to_string(n.id) + " +" + std::to_string((n.fireTimeMs - kStartMs) / 3'600'000) +
                    "h");
    return out;
  }
};

// ---- reminders

TEST_F(SdkServicesTest, GoingToTheBackgroundSchedulesTwoRemindersAndComingBackClearsThem) {
  // The manager has to exist before the pause is reported, since it is the one that reacts to it.
  auto sdk = PLSDKManager::Instance();
  engine::AppLifecycle::ReportPause(true);
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"1 +23h", "2 +167h"}));
  EXPECT_EQ(engine::LocalNotifications::Scheduled()[0].title, "\U0001F48EReady to score\uFF01");
  EXPECT_EQ(engine::LocalNotifications::Channels().at(0).importance, 4);
  engine::AppLifecycle::ReportPause(false);
  EXPECT_TRUE(Scheduled().empty());
  engine::AppLifecycle::ReportPause(true);
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"3 +23h", "4 +167h"}));  // numbering goes on

  // Regaining focus schedules the listed ones again, numbered from 1, from that moment.
  engine::Time::SetWallClockMs(kStartMs + 3'600'000);
  engine::AppLifecycle::ReportFocus(false);
  engine::AppLifecycle::ReportFocus(true);
  // The clock has moved on by one hour, so the same delays of 23 and 167 hours now read as 24 and
  // 168 from the test's start.
  EXPECT_EQ(Scheduled(), (std::vector<std::string>{"1 +24h", "2 +168h"}));
  // Coming back empties the list, so the focus change after it finds nothing to schedule again.
  engine::AppLifecycle::ReportPause(false);
  engine::AppLifecycle::ReportFocus(false);
  engine::AppLifecycle::ReportFocus(true);
  EXPECT_TRUE(Scheduled().empty());
}

// ---- the social adapter

TEST_F(SdkServicesTest, TheSocialAdapterAnswersFromItsCacheAndNeverLogsIn) {
  auto adapter = FacebookAdapter::Instance();
  int calls = 0;
  // Neither callback runs, so a caller must not wait for an answer from Login.
  adapter->Login([&] { ++calls; }, [&] { ++calls; });
  adapter->GetFriendsInfo([&](engine::List<engine::Ref<FacebookAdapter::UserProfile>>) { ++calls; });
  EXPECT_EQ(calls, 0);
  // Success would add 10 and failure adds 1, so a sum of 1 proves that only the failure callback
  // ran, and ran once.
  adapter->GetMyInfo([&](engine::Ref<FacebookAdapter::UserProfile>) { calls += 10; }, [&] { ++calls; });
  EXPECT_EQ(calls, 1);

  auto profile = engine::MakeRef<FacebookAdapter::UserProfile>();
  auto dict = engine::Map<std::string, engine::ScriptValue>::New();
  // The id arrives as a number and is kept as text. The missing name reads as empty, which is
  // enough to make the profile incomplete.
  dict.Set("id", engine::ScriptValue(std::int64_t{42}));
  profile->Init(dict);
  EXPECT_EQ(profile->GetUserID(), "42");
  EXPECT_EQ(profile->GetName(), "");
  EXPECT_FALSE(profile->IsComplete());

  adapter->SetString("k", "kept");
  // An empty value does not overwrite or remove the stored one.
  adapter->SetString("k", "");
  EXPECT_EQ(adapter->GetString("k"), "kept");
  adapter->Release();
  EXPECT_FALSE(adapter->GetProfile());
}

TEST_F(SdkServicesTest, TheProfilePictureExpiresOnTheThirdDay) {
  auto adapter = FacebookAdapter::Instance();
  // With no refresh time stored yet, the picture counts as expired, so a first start fetches it.
  EXPECT_TRUE(adapter->IsMyProfilePictureExpired());
  adapter->CacheMyImageRefreshTime();
  // Days 0, 1 and 2 after the refresh are still fresh; day 3 is the first on which the picture is
  // expired.
  for (int day = 0; day <= 3; ++day) {
    engine::Time::SetWallClockMs(kStartMs + day * 86'400'000LL);
    EXPECT_EQ(adapter->IsMyProfilePictureExpired(), day == 3) << day;
  }
  // The result is the second date minus the first. 2026 is not a leap year, so March 1 to February
  // 27 is two days back, across the month's end.
  EXPECT_EQ(FacebookAdapter::DateDiffDays("03/01/2026", "02/27/2026"), -2);
}

// ---- crash reports

TEST_F(SdkServicesTest, CrashReportsCarryThePlayerAndTheLastBuildIdentity) {
  engine::CrashReporter::Init(&CrashReportOptionsConfiguration::Configure);
  auto manager = CrashReportManager::Instance();
  manager->OnAppSetConfigComplete(R"({"app_version":"1.2.0","resource_version":"1.0.3"})");
  engine::CrashReporter::Capture("error", "first");
  // A new configuration replaces the tags as a whole. This one names no resource version, so that
  // tag returns to null and does not keep 1.0.3. The build number becomes text, and "0" stands in
  // when it is missing, as in the first report.
  manager->OnAppSetConfigComplete(R"({"app_version":"1.3.0","jenkins_build_version":1234})");
  engine::CrashReporter::Capture("error", "second");
  const auto reports = engine::RecordLog::ReadAll(engine::CrashReporter::kReportName);
  ASSERT_EQ(reports.size(), 2u);
  const auto tags = [&](int i) { return reports[i].Find("tags")->Dump(); };
  EXPECT_EQ(tags(0),
            R"({"uid":null,"appVersion":"1.2.0","resourceVersion":"1.0.3","jenkinsBuildVersion":"0"})");
  EXPECT_EQ(tags(1),
            R"({"uid":null,"appVersion":"1.3.0","resourceVersion":null,"jenkinsBuildVersion":"1234"})");
  EXPECT_EQ(reports[0].StringOr("environment", ""), "Official");
  // Valid JSON is not enough: an array in place of an object and a build version that is no number
  // are both refused.
  EXPECT_THROW(manager->OnAppSetConfigComplete("[1]"), std::invalid_argument);
  EXPECT_THROW(manager->OnAppSetConfigComplete(R"({"jenkins_build_version":"x"})"), std::invalid_argument);
}

// ---- mail

TEST_F(SdkServicesTest, AMailWithALineBreakInAHeaderIsRefusedBeforeAnythingIsSent) {
  auto mail = MailUtility::CreateInstance();
  // A second create returns the existing instance, so its callback and state are shared by
  // everyone who asks.
  EXPECT_EQ(MailUtility::CreateInstance(), mail);
  int answers = 0;
  mail->OnMailSent = [&](bool) { ++answers; };
  // A line break in the subject would end that header and start another, here a Bcc line. The call
  // throws before sending, so OnMailSent is never run and the caller has to handle the exception
  // itself.
  EXPECT_THROW(mail->SendMail("Hi\r\nBcc: x@example.org", "body", "a@example.org", "pw", "b@example.org",
                              "127.0.0.1", 1, nullptr, nullptr),
               engine::ArgumentError);
  EXPECT_EQ(answers, 0);
  MailUtility::DestroyInstance();
  EXPECT_FALSE(MailUtility::GetInstance());
}

TEST_F(SdkServicesTest, AMailThatCannotReachItsServerAnswersFalseAndNeverLogsThePassword) {
  std::string logged;
  // The sink is installed before the mail object is made, so the search for the password covers
  // the whole attempt. It writes to a local string, so it has to be removed before the test
  // returns.
  const int sink = engine::AddLogSink([&](engine::LogLevel, std::string_view text) { logged += text; });
  auto mail = MailUtility::CreateInstance();
  std::optional<bool> answer;
  mail->OnMailSent = [&](bool sent) { answer = sent; };
  auto receivers = engine::List<std::string>::New();
  receivers.Add("c@example.org");
  mail->SendMail("Report", "body", "a@example.org", "secret-pw-123", "b@example.org", "127.0.0.1", 1, nullptr,
                 receivers);
  // The answer arrives after SendMail has returned, so the loop keeps polling for it. 500 rounds
  // of 10 ms give it about five seconds before the check below fails.
  for (int i = 0; i < 500 && !answer; ++i) {
    engine::Mailer::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  engine::RemoveLogSink(sink);
  EXPECT_EQ(answer, false);
  EXPECT_EQ(logged.find("secret-pw-123"), std::string::npos);
  MailUtility::DestroyInstance();
}

// ---- Apple sign-in

class FakeAppleManager : public AppleAuthManager {
 public:
  // Both sign-in calls only queue their callback. The answer is given in Update, so a test can set
  // it after the call and before the next frame.
  void QuickLogin(Done done) override { pending.push_back(std::move(done)); }
  void LoginWithAppleId(bool, bool, Done done) override { pending.push_back(std::move(done)); }
  void Update() override {
    ++polls;
    // The queue is moved out first, so a callback that signs in again is held for the next Update
    // and does not change the list being walked.
    auto calls = std::move(pending);
    pending.clear();
    for (auto& call : calls) call(answer, error);
  }
  std::vector<Done> pending;
  std::optional<Credential> answer;
  std::optional<Error> error;
  int polls = 0;
};

TEST_F(SdkServicesTest, AppleSignIn) {
  auto fake = engine::MakeRef<FakeAppleManager>();
  // The factory must be in place before the first Instance, so that the service gets this fake.
  AppleAuthManager::Factory = [fake] { return engine::Ref<AppleAuthManager>(fake); };
  auto sdk = AppleLoginSDK::Instance();
  Steps(1);
  std::vector<std::string> calls;
  auto onComplete = [&](std::string user) { calls.push_back("ok " + user); };
  auto onFail = [&] { calls.push_back("fail"); };

  // The false flag marks a credential that is not an Apple ID, so the call fails although the
  // manager gave an answer without an error.
  fake->answer = AppleAuthManager::Credential{false, "stored-password"};
  sdk->AttemptQuickLogin(onComplete, onFail);
  Steps(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));  // another kind of credential
  EXPECT_FALSE(sdk->isLogin);

  fake->answer = AppleAuthManager::Credential{true, "apple-user"};
  sdk->SignInWithApple(onComplete, onFail);
  Steps(1);
  EXPECT_TRUE(sdk->isLogin);
  // Signed in, the manager is polled only while a call waits, so a later one is answered.
  const int polls = fake->polls;
  Steps(3);
  EXPECT_EQ(fake->polls, polls);
  sdk->AttemptQuickLogin(onComplete, onFail);
  Steps(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"fail", "ok apple-user", "ok apple-user"}));
}

TEST_F(SdkServicesTest, AStoredAppleIdSignsInAtOnceAndANoManagerPlatformFails) {
  // The id is stored before the first Instance because the service looks for it when it starts.
  engine::Preferences::SetString(AppleLoginSDK::AppleUserIdKey, "u");
  auto sdk = AppleLoginSDK::Instance();
  Steps(1);
  EXPECT_TRUE(sdk->isLogin);
  int fails = 0;
  // No factory is set, so there is no manager to ask and the failure callback runs inside the
  // call, with no frame in between. The success callback may be null here because it is not
  // reached.
  sdk->SignInWithApple(nullptr, [&] { ++fails; });
  EXPECT_EQ(fails, 1);
}

// ---- the failed-request tip

class CountingTask : public IPostTask {
 public:
  void Execute() override { ++runs; }
  void ClearCallbacks() override {}
  void Stop() override {}
  int runs = 0;
};

TEST_F(SdkServicesTest, ARequestThatFailedForGoodShowsTheTipAndGoesAgain) {
  // Init installs the handler for failed requests. The tear-down sets that signal to null, so
  // calling it below depends on this line.
  PLSDKManager::Instance()->Init();
  auto task = engine::MakeRef<CountingTask>();
  SignalBus::OnHttpFailed(task);
  EXPECT_EQ(task->runs, 1);  // the tip's close action runs while it shows
  // Destroying the statistics manager makes it close its session, so this is done while the
  // fixture's files are still in place.
  PLStatisticsManager::Instance()->GetSceneObject()->DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Tools
