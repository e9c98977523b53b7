// The home page's shared feedback and the daily mode's entry: the pop tip's show,
// give-way and popup rules, the daily mode button's gate, countdown and red dot, the
// expression panel's closing, the update prompt's store page and the parts of the
// recovery question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/platform/app_info.h"
#include "engine/platform/open_url.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/text/localization.h"
#include "engine/text/text_effect_player.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "home/daily/daily_mode_views.h"
#include "home/dialogs/scripted_panels.h"
#include "home/dialogs/ui_common_pop_tip.h"
#include "home/dialogs/ui_edge_mask_view.h"
#include "home/dialogs/ui_exp_view.h"
#include "home/dialogs/ui_user_name_effect.h"
#include "home/home_views.h"
#include "home/setting_views.h"
#include "net/http_service.h"
#include "platform/sdk/sdk_settings.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/small_views.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

// Several of these tests work on state that outlives one scene: stored preferences, static
// signals, the shared HTTP service. The fixture resets part of it around each test. A test that
// hooks any other signal or global hook must undo that itself before it returns.
class HomeDialogs : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    // The record types are registered on this Lua state before SetPlayer asks it to turn plain
    // tables into login and info records.
    LuaDatas::DataAutoRegister::Init(lua);
    // The key remembers that the player has seen the daily mode. A value of "0" left over from an
    // earlier run would keep the red dot off and fail the cup limit test.
    engine::Preferences::DeleteKey("DailyModeRedBtn");
  }
  void TearDown() override {
    engine::Preferences::DeleteKey("DailyModeRedBtn");
    // The handler added in the info button test captures a local counter by reference. Clearing
    // the signal here keeps a later open from writing to a counter that is gone.
    SignalBus::OnOpenDailInfo.Clear();
    Services::HttpService::Instance()->InitInfo = nullptr;
    Services::HttpService::Instance()->LoginResult = nullptr;
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  // Steps the application at a count of 60 steps a second, plus one, so a deadline that falls
  // exactly on the given time is passed. Run(0.4f) makes 24 + 1 = 25 steps, and Run(0) would still
  // make one. The extra step adds up over several calls, which matters where a test checks just
  // before a deadline.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  /// A pop tip as the layout builds it: background, content, label.
  Ref<UICommonPopTip> MakeTip() {
    auto root = SceneObject::CreateWith<engine::RectTransform>("CupTip");
    auto back = SceneObject::CreateWith<engine::RectTransform>("Background", root->GetTransform());
    auto content = SceneObject::CreateWith<engine::RectTransform>("Content", back->GetTransform());
    SceneObject::CreateWith<engine::RectTransform>("Label", content->GetTransform())
        ->AddComponent<engine::UiText>();
    // The root is switched off before the component is added, so the tip starts hidden and a test
    // can see that Show itself turns it on.
    root->SetActive(false);
    return root->AddComponent<UICommonPopTip>();
  }

  /// The login and init info the daily mode reads: best cups, and the mode's state.
  void SetPlayer(int maxCup, bool unlocked, int limit, std::int64_t endsAt) {
    // Both tables are Lua globals, and the records read them live. A script may therefore change a
    // field such as team.max_cup after this call, and the button sees the new value at its next
    // check.
    lua->Run("login = { team = { max_cup = " + std::to_string(maxCup) + " } }");
    lua->Run(std::string("info = { modeStatus = true, modeUserStatus = ") + (unlocked ? "true" : "false") +
             ", modeLimit = " + std::to_string(limit) + ", modeUpdateTime = " + std::to_string(endsAt) +
             ", modeList = { 401 } }");
    // The button takes its data from the shared service and not from arguments, so this must run
    // before the button's Init. TearDown empties both fields again.
    auto http = Services::HttpService::Instance();
    http->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    http->InitInfo =
        engine::ReadTableValue<Ref<LuaDatas::SInitInfoResult>>(*lua->Globals(), std::string_view("info"));
  }

  /// The daily mode button with its parts, hidden as the layout leaves it.
  Ref<UIDailyModeBtn> MakeDailyButton() {
    // The part names and their nesting matter: the dot sits under the info button, while the
    // countdown is a direct child of the root. The caller still has to call Init, and destroys the
    // button itself.
    auto root = SceneObject::CreateWith<engine::RectTransform>("DailyMode");
    auto info = SceneObject::CreateWith<engine::RectTransform>("InfoButton", root->GetTransform());
    info->AddComponent<engine::Button>();
    SceneObject::CreateWith<engine::RectTransform>("RedPoint", info->GetTransform())
        ->AddComponent<UIDailyModeBtnRed>();
    SceneObject::CreateWith<engine::RectTransform>("Countdown", root->GetTransform())
        ->AddComponent<engine::UiText>();
    root->SetActive(false);
    return root->AddComponent<UIDailyModeBtn>();
  }

  // The initialiser runs when the fixture is constructed, before SetUp, so the state exists by the
  // time the records are registered on it. Each test gets a fresh state with no globals from the
  // test before.
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

// The tip stays for 1 second. After 25 steps it has reached full scale, and after 61 more, about
// 1.43 s in all, it has gone and the completion has run. The last second of steps shows that the
// completion does not run again.
TEST_F(HomeDialogs, APopTipScalesInStaysAndGoesThenRunsItsCompletionOnce) {
  auto tip = MakeTip();
  int done = 0;
  tip->Show("Best so far: 60 cups", [&done] { ++done; }, 1.0f);
  EXPECT_TRUE(tip->Owner().ActiveSelf());
  EXPECT_EQ(tip->_txtContent->Text(), "Best so far: 60 cups");
  Run(0.4f);
  EXPECT_FLOAT_EQ(tip->GetTransform()->LocalScale().x, 1.0f);
  Run(1.0f);
  EXPECT_FALSE(tip->Owner().ActiveSelf());
  EXPECT_EQ(done, 1);
  Run(1.0f);
  EXPECT_EQ(done, 1);
  tip->Owner().DestroyNow();
}

// The counters are not named in the order of the calls: `third` belongs to the show of "two" and
// `second` to the show of "three". "two" arrives during the scale-in, so its text is taken and its
// completion dropped. "three" arrives at full scale, so the tip goes away and runs the completion
// that came with "three". The final 6 seconds outlast the 5 second stay, which proves that no
// forgotten timer runs the others.
TEST_F(HomeDialogs, AShownTipGivesWayToTheNextShowAndAnAnimatingOneTakesOnlyTheText) {
  auto tip = MakeTip();
  int first = 0, second = 0, third = 0;
  tip->Show("one", [&first] { ++first; }, 5.0f);
  Run(0.1f);  // still scaling in
  tip->Show("two", [&third] { ++third; }, 5.0f);
  EXPECT_EQ(tip->_txtContent->Text(), "two");
  Run(0.3f);
  ASSERT_FLOAT_EQ(tip->GetTransform()->LocalScale().x, 1.0f);
  tip->Show("three", [&second] { ++second; }, 5.0f);
  Run(0.4f);
  EXPECT_FALSE(tip->Owner().ActiveSelf()) << "a fully shown tip hides";
  EXPECT_EQ(second, 1);
  Run(6.0f);
  EXPECT_EQ(first, 0) << "the earlier completion never runs";
  EXPECT_EQ(third, 0);
  tip->Owner().DestroyNow();
}

TEST_F(HomeDialogs, APopupHidesEveryTipWithoutItsCompletion) {
  auto tip = MakeTip();
  int done = 0;
  tip->Show("hello", [&done] { ++done; }, 1.0f);
  Run(0.3f);
  // Calling the signal runs its handlers at once, so the tip must be inactive before another step
  // is made. The 2 seconds that follow outlast the tip's 1 second stay and would expose a timer
  // left running.
  SignalBus::OnHideCommonPopTip();
  EXPECT_FALSE(tip->Owner().ActiveSelf());
  Run(2.0f);
  EXPECT_EQ(done, 0);
  tip->Owner().DestroyNow();
  // The signal is static and tests false when it has no handlers. A handler left behind would
  // outlive the destroyed tip and be called at the next popup.
  EXPECT_FALSE(SignalBus::OnHideCommonPopTip) << "a hidden tip stops listening";
}

TEST_F(HomeDialogs, TheWaitOverlaySetsUpItsBubbleAndAPromptEndsTheWaitTwoSecondsOn) {
  auto root = SceneObject::CreateWith<engine::RectTransform>("Loading");
  auto background = SceneObject::CreateWith<engine::RectTransform>("Background", root->GetTransform());
  auto spinner = SceneObject::CreateWith<engine::RectTransform>("Spinner", root->GetTransform());
  auto prompt = SceneObject::CreateWith<engine::RectTransform>("Prompt", root->GetTransform());
  auto body = SceneObject::CreateWith<engine::RectTransform>("Body", prompt->GetTransform());
  auto label = SceneObject::CreateWith<engine::RectTransform>("Label", body->GetTransform())
                   ->AddComponent<engine::UiText>();
  auto tips = SceneObject::CreateWith<engine::RectTransform>("Tips", root->GetTransform())
                  ->AddComponent<UITipsView>();
  // The overlay goes on last, when the children it works with are already in place. The bubble is
  // one of them, and the overlay's Init must set it up too, since nothing here calls the bubble's
  // own Init.
  auto overlay = root->AddComponent<UILoadingView>();

  overlay->Init();
  EXPECT_EQ(UITipsView::Instance.Lock(), tips) << "the bubble is set up with the overlay";
  EXPECT_EQ(UILoadingView::Instance(), overlay);
  EXPECT_FALSE(root->ActiveSelf()) << "closed until a wait";

  overlay->OpenWait();
  Run(0.1f);
  EXPECT_TRUE(root->ActiveSelf() && background->ActiveSelf() && spinner->ActiveSelf());
  overlay->OpenPromp("Try again");
  EXPECT_FALSE(background->ActiveSelf()) << "a prompt shows without the dark background";
  EXPECT_TRUE(prompt->ActiveSelf());
  EXPECT_EQ(label->Text(), "Try again");
  // The two runs bracket the 2 second limit: 115 steps come to about 1.92 s, with the overlay
  // still up, and 13 more make about 2.13 s, with it closed. Changing either length can move a
  // check to the wrong side of the limit.
  Run(1.9f);
  EXPECT_TRUE(root->ActiveSelf());
  Run(0.2f);
  EXPECT_FALSE(root->ActiveSelf()) << "the wait ends with the prompt";
  EXPECT_FALSE(prompt->ActiveSelf());
  EXPECT_EQ(label->Text(), "");
  EXPECT_FALSE(overlay->IEwaitloading) << "the spinner stopped";
  root->DestroyNow();
}

TEST_F(HomeDialogs, TheDailyModeOpensAtTheCupLimitWithItsCountdownAndDot) {
  const std::int64_t now = ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false);
  // The time is in milliseconds: 25 hours 10 minutes is 1510 minutes, or 90,600,000 ms. The grace
  // is taken off because the button counts it on top of the end time. The spare 20 seconds keep
  // the rounded-down minutes at 10 while the test runs; without them a few milliseconds would turn
  // the text into 9 minutes.
  const std::int64_t ends = now + (25 * 60 + 10) * 60'000 + 20'000 - UIDailyModeBtn::kUpdateGraceMs;
  // The limit is 60 cups and counts as reached: 59 hides the button, 60 shows it, and 500 stands
  // for a player far beyond it.
  const struct {
    int maxCup;
    bool shown;
  } cases[] = {{59, false}, {60, true}, {500, true}};
  for (const auto& c : cases) {
    SetPlayer(c.maxCup, false, 60, ends);
    auto button = MakeDailyButton();
    button->Init();
    EXPECT_EQ(button->Owner().ActiveSelf(), c.shown) << c.maxCup << " cups";
    if (c.shown) {
      // The player was set up as locked, and no step has run yet, so Init itself must have changed
      // the shared info record.
      EXPECT_TRUE(Services::HttpService::Instance()->InitInfo->modeUserStatus()) << "unlocked here at once";
      Run(0.05f);
      EXPECT_EQ(button->_timeDown->Text(), "25小时 10分");
      // Two cases reach this line with the same stored preferences. The dot in the second one
      // shows that merely displaying the button does not mark the mode as seen.
      EXPECT_TRUE(button->uIDailyModeBtnRed->Owner().ActiveSelf()) << "a new mode has its dot";
    }
    button->Owner().DestroyNow();
  }
}

TEST_F(HomeDialogs, AServerThatStillLocksTheDailyModeIsBelievedInsteadOfAskedForEver) {
  const std::int64_t now = ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false);
  // The cups meet the limit and the end is an hour away, so on the client's side the mode should
  // open. The stub below answers inside the request call itself, so a button that asked again on
  // each locked answer would call itself without end. The stub goes silent after five answers,
  // which turns such a loop into a wrong count.
  SetPlayer(60, false, 60, now + 3'600'000);
  // The server lags behind the player's cups: it answers "locked" at once, each time.
  lua->Run(R"(asked = 0
    Native.patch(Native.HttpService, "RequestSpecialUnlockInfo", function(_, onSuccess)
      asked = asked + 1
      if asked > 5 then return end
      local answer = Native.RSpecialUnlock()
      answer.modeStatus, answer.modeLimit, answer.modeUserStatus = true, 60, false
      onSuccess(answer)
    end))",
           "patch");
  auto button = MakeDailyButton();
  button->Init();
  EXPECT_EQ(lua->Globals()->Get<int>("asked"), 1);
  EXPECT_FALSE(button->Owner().ActiveSelf()) << "the server's word holds";
  EXPECT_FALSE(Services::HttpService::Instance()->InitInfo->modeUserStatus());
  // The script reaches the same team table through the service, so the login record need not be
  // replaced. The rise from 60 to 61 cups is what allows one more request; the answer is still
  // "locked".
  lua->Run("team = Native.HttpService.Instance().LoginResult.team; team.max_cup = 61", "more cups");
  button->CheckDailyMode();
  EXPECT_EQ(lua->Globals()->Get<int>("asked"), 2) << "more cups ask again";
  lua->Run("Native.patch(Native.HttpService, 'RequestSpecialUnlockInfo', nil)", "unpatch");
  button->Owner().DestroyNow();
}

TEST_F(HomeDialogs, TheDailyModeCountdownReadsInThePlayersLanguage) {
  auto tables = engine::Localization::Shared();
  // The localization tables are shared by the whole process. They are emptied before loading, so
  // that no other entry can answer, and again below, so that later tests get the built-in
  // countdown text back.
  tables->Clear();
  ASSERT_TRUE(tables->LoadLocales(R"({"fallback": "en", "locales": [{"code": "en", "name": "English"}]})"));
  ASSERT_TRUE(tables->LoadTable(R"({"table": "googleStringTable", "kind": "strings",
      "entries": {"daily.mode.time.left": {"en": "{0}h {1}m"}}})"));
  const std::int64_t now = ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false);
  SetPlayer(60, false, 60, now + (25 * 60 + 10) * 60'000 + 20'000 - UIDailyModeBtn::kUpdateGraceMs);
  auto button = MakeDailyButton();
  button->Init();
  Run(0.05f);
  // The label already holds its text and no step runs after this, so clearing the tables does not
  // affect the check below.
  tables->Clear();
  EXPECT_EQ(button->_timeDown->Text(), "25h 10m");
  button->Owner().DestroyNow();
}

TEST_F(HomeDialogs, TheInfoButtonClearsTheDotForGoodAndOpensTheInformation) {
  const std::int64_t now = ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false);
  // With 0 cups the player is far under the limit of 60, but the info already says unlocked, and
  // that is enough to show the button.
  SetPlayer(0, true, 60, now + 3'600'000);
  int opened = 0;
  SignalBus::OnOpenDailInfo.Add(engine::HandlerKey::Of(this), [&opened] { ++opened; });
  auto button = MakeDailyButton();
  button->Init();
  ASSERT_TRUE(button->uIDailyModeBtnRed->Owner().ActiveSelf());
  button->_infoBtn->onClick();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(button->uIDailyModeBtnRed->Owner().ActiveSelf());
  // The stored string "0" is what carries the seen state from this button to the next one, which
  // is built from new parts and shares nothing else about the dot with it.
  EXPECT_EQ(engine::Preferences::GetString("DailyModeRedBtn"), "0");
  button->Owner().DestroyNow();

  auto again = MakeDailyButton();
  again->Init();
  EXPECT_TRUE(again->Owner().ActiveSelf());
  EXPECT_FALSE(again->uIDailyModeBtnRed->Owner().ActiveSelf()) << "a seen mode keeps its dot off";
  again->Owner().DestroyNow();
}

TEST_F(HomeDialogs, AnUnsetEndLeavesTheCountdownAloneAndTheButtonUp) {
  // An end time of 0 means that none is set. Read as a real time it would lie far in the past, and
  // the button would hide at once.
  SetPlayer(100, true, 60, 0);
  auto button = MakeDailyButton();
  button->Init();
  // The text is set after Init, so a write by the countdown during the 151 steps that follow would
  // replace it and be noticed.
  button->_timeDown->SetText("kept");
  Run(2.5f);
  EXPECT_EQ(button->_timeDown->Text(), "kept");
  EXPECT_TRUE(button->Owner().ActiveSelf()) << "the period never times out";
  button->Owner().DestroyNow();
}

// A panel with its two close buttons, as the layout builds it.
Ref<UIExpView> MakeExpressionPanel() {
  auto root = SceneObject::CreateWith<engine::RectTransform>("ExpressionView");
  // The root carries a button of its own, which is the dimmed screen around the window; the second
  // button sits in Window/Body.
  root->AddComponent<engine::Button>();
  auto window = SceneObject::CreateWith<engine::RectTransform>("Window", root->GetTransform());
  auto body = SceneObject::CreateWith<engine::RectTransform>("Body", window->GetTransform());
  SceneObject::CreateWith<engine::RectTransform>("CloseButton", body->GetTransform())
      ->AddComponent<engine::Button>();
  root->SetActive(false);
  return root->AddComponent<UIExpView>();
}

TEST_F(HomeDialogs, TheExpressionPanelGoesAMomentAfterEitherCloseButtonEvenWhenReopened) {
  int clicks = 0, switches = 0;
  // The comparisons add 1 or 0 for each sound. Both counters are locals captured by reference, and
  // TearDown leaves this signal alone, so the handler has to be removed at the end of the test.
  SignalBus::OnPlayAudio.Add(engine::HandlerKey::Of(this), [&](std::string name) {
    clicks += name == "AL_Normal_Click";
    switches += name == "AL_switch";
  });
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "the dimmed screen" : "the close button");
    auto panel = MakeExpressionPanel();
    panel->Init();
    panel->Open();
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    (background ? panel->_bgCloseButton : panel->_closeButton)->onClick();
    Run(0.1f);
    panel->Open();  // the way out was cut short: the panel still goes
    // The press starts a 0.3 s wait that the second Open must not restart. 7 steps and then 16
    // make about 0.38 s since the press, so the panel is gone. Had Open restarted the wait, only
    // 0.27 s would have passed and the panel would still exist.
    Run(0.25f);
    // The reference tests false once its object is destroyed, even though the test still holds it,
    // so no DestroyNow is needed here.
    EXPECT_FALSE(panel) << "destroyed 0.3 s after the close";
  }
  EXPECT_EQ(clicks, 2);
  // Each of the two passes plays one click and two switch sounds, although it holds two opens and
  // one close.
  EXPECT_EQ(switches, 4);
  SignalBus::OnPlayAudio.Remove(engine::HandlerKey::Of(this));
}

TEST_F(HomeDialogs, UpdateOpensTheStorePageOfThisAppOnEveryPress) {
  std::vector<std::string> opened, logged;
  // The launcher stands in for the system's browser: it records the address and reports success.
  // It captures a local vector, so it must be taken off again before the test returns.
  engine::UrlOpener::SetLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  SignalBus::OnLogFront.Add(engine::HandlerKey::Of(this), [&](std::string id) { logged.push_back(id); });
  engine::AppInfo::SetIdentifier("com.example.zintaro");
  ::Pelorin::Tools::SDKSettings::Instance()->StoreUrl = "https://store.example/app?id={0}&hl=en";

  auto root = SceneObject::CreateWith<engine::RectTransform>("VersionView");
  auto window = SceneObject::CreateWith<engine::RectTransform>("Window", root->GetTransform());
  auto body = SceneObject::CreateWith<engine::RectTransform>("Body", window->GetTransform());
  SceneObject::CreateWith<engine::RectTransform>("UpdateButton", body->GetTransform())
      ->AddComponent<engine::Button>();
  root->SetActive(false);
  auto prompt = root->AddComponent<UIVersionView>();
  prompt->Init();
  prompt->Open();
  prompt->_updateBtn->onClick();
  prompt->_updateBtn->onClick();
  // The {0} of the store address is replaced by the app identifier and the rest stays as it is.
  // Two presses give two equal addresses, so the first press does not use the button up.
  EXPECT_EQ(opened, std::vector<std::string>(2, "https://store.example/app?id=com.example.zintaro&hl=en"));
  EXPECT_EQ(logged, std::vector<std::string>(2, "1008"));

  prompt->Close();
  prompt->Open();
  // 28 steps make about 0.47 s, which is past the 0.4 s the close takes. The Open in between comes
  // at once and does not call the close off.
  Run(0.45f);
  EXPECT_FALSE(prompt) << "a close then an open within 0.4 s still ends the prompt";
  engine::UrlOpener::SetLauncher(nullptr);
  SignalBus::OnLogFront.Remove(engine::HandlerKey::Of(this));
  ::Pelorin::Tools::SDKSettings::Reset();
}

TEST_F(HomeDialogs, TheEdgeShadesCoverHalfTheExcessWidthEach) {
  auto mask = SceneObject::CreateWith<engine::RectTransform>("EdgeMask")->AddComponent<UIEdgeMaskView>();
  // The loop goes over the addresses of the two fields, so that it can fill each with a new shade.
  // The width of 7 is an arbitrary mark that the width rule would not produce, so an untouched
  // shade can be told from one set to 0.
  for (auto* shade : {&mask->_leftShade, &mask->_rightShade}) {
    *shade = SceneObject::CreateWith<engine::RectTransform>("Shade", mask->GetTransform())
                 ->GetComponent<engine::RectTransform>();
    (*shade)->SetSizeDelta({7, 40});
  }
  auto canvas =
      SceneObject::CreateWith<engine::RectTransform>("Canvas")->GetComponent<engine::RectTransform>();
  // 1080 is the width with no excess and 900 lies below it. In both cases the shades keep their
  // size; they are not set to zero or to a negative width.
  for (float width : {1080.0f, 900.0f}) {
    canvas->SetSizeDelta({width, 1920});
    mask->SetShades(canvas);
    EXPECT_EQ(mask->_leftShade->SizeDelta(), glm::vec2(7, 40)) << "a canvas of " << width << " leaves them";
  }
  canvas->SetSizeDelta({1280, 1920});
  mask->SetShades(canvas);
  // The excess is 1280 - 1080 = 200, so each shade gets 100 and keeps its height of 40. The call
  // without a canvas must leave these sizes as they are.
  mask->SetShades(nullptr);
  EXPECT_EQ(mask->_leftShade->SizeDelta(), glm::vec2(100, 40));
  EXPECT_EQ(mask->_rightShade->SizeDelta(), glm::vec2(100, 40));
}

/// A name label as a layout writes it: its own look, an idle text effect, and the
/// name effect with the level looks given as tables of their fields.
class NameEffect : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto object = engine::LayoutLoader::BuildSource(R"(
      return { name = "Name", text = { value = "Ann", color = "#204060" },
        components = {
          { type = "TextEffectPlayer" },
          { type = "UIUserNameEffect", DurationInSeconds = 2, Repeat = true,
            _fontAsset = { name = "level", bold = true, characterSpacing = 2 },
            _fontMaterial = { name = "level", outlineWidth = 4, outlineColor = { 0.4, 0.2, 0, 1 } },
            _diamondFontMaterial = { name = "diamond", outlineWidth = 6, outlineColor = { 0, 0, 0.5, 1 } } },
        } })",
                                                    "Name", zintaro::testing::ContentDir(), nullptr);
    label = object->GetComponent<engine::UiText>();
    effect = object->GetComponent<UI::UIUserNameEffect>();
    player = object->GetComponent<engine::TextEffectPlayer>();
    // The text effect is turned off first, so that a test finding it on knows that the name effect
    // did it.
    player->SetEnabled(false);
  }
  void TearDown() override {
    // The label, the name effect and the player sit on one object, so destroying the label's owner
    // removes all three.
    label->Owner().DestroyNow();
    SceneTest::TearDown();
  }
  // The label's own colour, #204060, as fractions: about 0.13, 0.25 and 0.38. The tests compare
  // single channels with it to tell the label's own look from a level's.
  const glm::vec4 own{0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1};
  Ref<engine::UiText> label;
  Ref<UI::UIUserNameEffect> effect;
  Ref<engine::TextEffectPlayer> player;
};

TEST_F(NameEffect, ALevelDressesTheNameAndNoneGivesItsOwnLookBack) {
  ASSERT_TRUE(effect->_fontAsset && effect->_fontMaterial) << "the layout's tables made the looks";
  effect->SetVIP(UI::JCType::GOLD);
  EXPECT_EQ(label->Font(), effect->_fontAsset);
  EXPECT_EQ(label->FontMaterial(), effect->_fontMaterial);
  // Gold has a green of about 0.68 against the label's own 0.25, so the tolerance of 0.01 cannot
  // confuse the two.
  EXPECT_NEAR(label->TextColor().g, 173 / 255.0f, 0.01f);
  EXPECT_TRUE(player->IsEnabled());
  EXPECT_FLOAT_EQ(player->effect.durationInSeconds, 2);
  EXPECT_TRUE(player->effect.repeat);
  // Refresh rebuilds the label's layout; without it the outline meshes would be read from before
  // the change of look.
  label->Refresh();
  EXPECT_FALSE(label->Layout().outlineMeshes.empty()) << "the level's outline is drawn";

  effect->ResetUI();
  // The layout gave the label no font or material of its own, so going back to its own look means
  // null for both.
  EXPECT_EQ(label->Font(), nullptr);
  EXPECT_EQ(label->FontMaterial(), nullptr);
  EXPECT_NEAR(label->TextColor().b, own.b, 0.01f);
  EXPECT_FALSE(player->IsEnabled());
  label->Refresh();
  EXPECT_TRUE(label->Layout().outlineMeshes.empty()) << "the label's own look has no outline";
}

TEST_F(NameEffect, DiamondTakesItsOwnMaterialOnlyBesideALevelMaterial) {
  effect->SetVIP(UI::JCType::DIAMOND);
  EXPECT_EQ(label->FontMaterial(), effect->_diamondFontMaterial);
  EXPECT_NEAR(label->TextColor().b, 1.0f, 0.01f);

  // The reset clears the diamond material from the first part. Otherwise the null check below
  // could not tell a material that was refused from one left over.
  effect->ResetUI();
  effect->_fontMaterial = nullptr;
  effect->SetVIP(UI::JCType::DIAMOND);
  EXPECT_EQ(label->Font(), effect->_fontAsset);
  EXPECT_EQ(label->FontMaterial(), nullptr) << "no level material, no diamond material";
  EXPECT_NEAR(label->TextColor().b, 1.0f, 0.01f);
}

TEST_F(NameEffect, AnUnknownLevelTakesTheFontAndMaterialButKeepsTheColour) {
  // The fields are set directly to reach a level that has no colour of its own, and Apply then
  // works from them as they stand.
  effect->m_vip = true;
  effect->m_level = 4;
  effect->Apply();
  EXPECT_EQ(label->Font(), effect->_fontAsset);
  EXPECT_EQ(label->FontMaterial(), effect->_fontMaterial);
  EXPECT_NEAR(label->TextColor().b, own.b, 0.01f);
  effect->m_vip = false;
  effect->Apply();
  EXPECT_FALSE(player->IsEnabled());
}

// The recovery question shows the found account's name, cups and coins beside Yes, No
// and the cross: the view takes each from its own layout, the values and not their
// captions, for its script to fill and answer.
TEST_F(HomeDialogs, TheRecoveryQuestionTakesTheAccountsFactsAndItsButtonsFromItsLayout) {
  // The variable is declared outside the macro because ASSERT_NO_THROW puts its statement in a
  // block of its own, where a declaration would be lost.
  Ref<SceneObject> root;
  ASSERT_NO_THROW(root = engine::LayoutLoader::BuildFile("layouts/Prefabs/RecoveryView.lua",
                                                         zintaro::testing::ContentDir(), nullptr));
  auto view = root->GetComponent<UIRecoveryView>();
  ASSERT_TRUE(view);
  // Gives the parent's name and the part's own, as in "Cups/Value". The parent is needed because
  // the three texts are all called "Value". A part that was not found gives "none", so the
  // comparison fails with a readable message instead of following a null pointer.
  const auto path = [](const engine::Component* part) -> std::string {
    if (!part) return "none";
    const auto parent = part->Owner().GetTransform()->Parent();
    return (parent ? parent->Owner().Name() + "/" : "") + part->Owner().Name();
  };
  EXPECT_EQ(path(view->_nameText.Get()), "Name/Value");
  EXPECT_EQ(path(view->_crownText.Get()), "Cups/Value");
  EXPECT_EQ(path(view->_coinText.Get()), "Coins/Value");
  EXPECT_EQ(path(view->_yesBtn.Get()), "Body/YesButton");
  EXPECT_EQ(path(view->_noBtn.Get()), "Body/NoButton");
  EXPECT_EQ(path(view->_closeBtn.Get()), "Body/CloseButton");
}

TEST(DynamicRects, OnlyRectanglesSharingMoreThanAnEdgeOverlap) {
  // The item spans 0 to 100 across and 0 to 50 up. A rectangle at (99, 49) shares a 1 by 1 corner
  // with it and overlaps; one that starts at exactly 100 or 50 shares just an edge and does not.
  const DynamicRects item(0, 0, 100, 50, 3);
  EXPECT_TRUE(item.Overlaps({99, 49, 10, 10}));
  EXPECT_FALSE(item.Overlaps({100, 0, 10, 10})) << "touching on the right";
  EXPECT_FALSE(item.Overlaps({0, 50, 10, 10})) << "touching above";
  // The index is the last constructor argument but comes first in the text. Whole numbers print
  // without a decimal point, while 1.5 keeps its fraction.
  EXPECT_EQ(DynamicRects(1.5f, 2, 30, 40, 7).ToString(), "index:7,x:1.5,y:2,w:30,h:40");
}

}  // namespace
}  // namespace Pelorin::Match3::Views
