// The friend-battle panels: how the home panel answers a challenge (busy, refused,
// left unanswered) and sends an agreed rematch on to the hero selection, and how the
// result panel settles a rematch from the two answers, the countdown and messages
// that are not the opponent's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/link/custom_net_data.h"
#include "config/config_resource_loader.h"
#include "core/frame_fixture.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"
#include "engine/ui/rect_transform.h"
#include "home/main_page_controller.h"
#include "home/ui_card_select_presenter.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/battle_hud/ui_friend_match_result_view.h"
#include "ui/social/chat_service.h"
#include "ui/social/chat_socket_manager.h"
#include "ui/social/ui_friend_match_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Datas::BattleInfo;
using Datas::FriendMatchData;
using Services::ChatService;
using Services::HttpService;

engine::Ref<FriendMatchData> Message(std::int32_t type, const std::string& uid, std::int32_t value) {
  auto data = engine::MakeRef<FriendMatchData>();
  data->type = type;
  data->uid = uid;
  data->value = value;
  return data;
}

// The chat link's sends are patched to record "answer|rematch uid value [msg]".
class FriendMatchTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    lua = engine::MakeRef<engine::LuaState>();
    lua->Run(R"(
      sent = {}
      Native.patch(Native.ChatService, "BattleResponseFriendsMatch", function(_, uid, value, msg)
        sent[#sent + 1] = ("answer %s %d %s"):format(uid, value, msg)
      end)
      Native.patch(Native.ChatService, "BattleFirendsRematch", function(_, uid, value)
        sent[#sent + 1] = ("rematch %s %d"):format(uid, value)
      end)
    )",
             "chat_patches");
    http = HttpService::Instance();
    // The back-key stack is the application's: these tests read it from empty, whatever
    // records an earlier test's views left in the same program.
    Managers::MobileTaskManager::Instance().Clear();
  }
  void TearDown() override {
    lua->Run(R"(
      Native.patch(Native.ChatService, "BattleResponseFriendsMatch", nil)
      Native.patch(Native.ChatService, "BattleFirendsRematch", nil)
    )",
             "chat_unpatch");
    http->CanMatch = false;
    http->FriendReMatch = false;
    http->friendMatchData = engine::MakeRef<FriendMatchData>();
    ChatService::Instance()->SetIsConnected(false);
    BattleInfo::Reset();
    FrameTest::TearDown();
  }
  /// What the link was asked to send since the last call, oldest first.
  std::vector<std::string> Sent() {
    auto table = lua->RunForTable("local out = sent; sent = {}; return out", "sent");
    std::vector<std::string> out;
    for (std::int64_t i = 1; i <= static_cast<std::int64_t>(table->Length()); ++i)
      out.push_back(table->GetAt<std::string>(i));
    return out;
  }
  engine::Ref<engine::LuaState> lua;
  engine::Ref<HttpService> http;
};

// ---- The home panel -----------------------------------------------------------------------

class FriendMatchViewTest : public FriendMatchTest {
 protected:
  void SetUp() override {
    FriendMatchTest::SetUp();
    auto object = engine::SceneObject::Create("FriendMatchView");
    bg = engine::SceneObject::Create("BgView", object->GetTransform());
    bg->SetActive(false);
    view = object->AddComponent<UIFriendMatchView>();
    view->BgView = bg;
    view->Init();
    view->refuseMsg = "no";
  }
  void TearDown() override {
    view->GetSceneObject()->DestroyNow();
    FriendMatchTest::TearDown();
  }
  engine::Ref<engine::SceneObject> bg;
  engine::Ref<UIFriendMatchView> view;
};

TEST_F(FriendMatchViewTest, ABusyPlayerRefusesAtOnceAndAFreeOneSeesTheChallenge) {
  http->CanMatch = false;
  Match3::Tools::SignalBus::OnRequestFriendMatch(Message(61, "u7", 120));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_FALSE(bg->ActiveSelf()) << "the challenge is not shown";

  http->CanMatch = true;
  Match3::Tools::SignalBus::OnRequestFriendMatch(Message(61, "u7", 120));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(bg->ActiveSelf());
  EXPECT_EQ(view->MatchData->uid, "u7");
}

TEST_F(FriendMatchViewTest, AChallengeLeftUnansweredIsRefusedOnce) {
  http->CanMatch = true;
  Match3::Tools::SignalBus::OnRequestFriendMatch(Message(61, "u7", 120));
  Seconds(view->_answerSeconds - 1);
  EXPECT_TRUE(Sent().empty());
  Seconds(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"answer u7 0 no"});
  Seconds(view->_answerSeconds);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
}

TEST_F(FriendMatchViewTest, ARefusalSlidesInAndIsGoneAfterItsPause) {
  auto top = engine::SceneObject::CreateWith<engine::RectTransform>("TopView", view->GetTransform());
  view->TopView = top;
  auto refusal = Message(62, "u7", 0);
  refusal->nick = "Otter";
  refusal->msg = "not now";
  Match3::Tools::SignalBus::OnReplyFriendMatch(refusal);
  EXPECT_TRUE(top->ActiveSelf());
  Seconds(0.3);
  EXPECT_EQ(engine::RefCast<engine::RectTransform>(top->GetTransform())->AnchoredPosition(), glm::vec2(0.0f))
      << "slid in";
  EXPECT_TRUE(view->GetSceneObject()->ActiveSelf());
  Seconds(1.15);
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf()) << "slid out and closed 1.4 s after it began";
  EXPECT_TRUE(Sent().empty()) << "a refusal of the own challenge needs no answer";
}

// A popup of the home page that the back key closes, as the settings and offers do.
class OpenPopup : public MonoBase {
 public:
  bool MobileBackDismiss() override {
    Close();
    return true;
  }
};

TEST_F(FriendMatchViewTest, AnAgreedRematchOpensTheHeroSelectionWithTheStoredFriend) {
  // The least of a home page: its controller, entered from loading so that it waits for
  // the scripts, and a hero selection whose opening is recorded.
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto enteredFrom = std::exchange(loader->PreSceneName, "MainLoading");
  auto root = engine::SceneObject::Create("MainPage");
  auto home = root->AddComponent<MainPageController>();
  auto selectObject = engine::SceneObject::Create("CardSelect", root->GetTransform());
  selectObject->SetActive(false);
  auto select = selectObject->AddComponent<Presenters::UICardSelectPresenter>();
  home->CardSelectPresenter = select;
  lua->Run(R"(
    opened = {}
    Native.patch(Native.UICardSelectPresenter, "Open", function(self, type)
      opened[#opened + 1] = ("%s %d"):format(self.FriendData.uid, type)
    end)
  )",
           "selection_patch");

  // Two popups left open (a menu and a panel over it) would hide the selection.
  std::vector<engine::Ref<OpenPopup>> popups;
  for (const char* name : {"Menu", "Panel"}) {
    popups.push_back(engine::SceneObject::Create(name, root->GetTransform())->AddComponent<OpenPopup>());
    popups.back()->AddPopupOpenedRecord();
  }

  http->friendMatchData = Message(64, "op", 321);
  http->FriendReMatch = true;
  view->Init();
  auto opened = lua->RunForTable("return opened", "opened");
  ASSERT_EQ(opened->Length(), 1u);
  EXPECT_EQ(opened->GetAt<std::string>(1), "op 0") << "the stored friend, in a normal battle's selection";
  EXPECT_EQ(select->FriendData, http->friendMatchData);
  EXPECT_TRUE(select->_isFriendMatch);
  EXPECT_FALSE(select->_isSelfChallenge) << "a rematch is nobody's own challenge";
  for (const auto& popup : popups) EXPECT_FALSE(popup->Owner().ActiveSelf()) << "every open popup is closed";
  EXPECT_TRUE(Managers::MobileTaskManager::Instance().Records().empty());

  lua->Run(R"(Native.patch(Native.UICardSelectPresenter, "Open", nil))", "selection_unpatch");
  root->DestroyNow();
  loader->PreSceneName = enteredFrom;
}

// ---- The result panel ---------------------------------------------------------------------

class FriendMatchResultTest : public FriendMatchTest {
 protected:
  void SetUp() override {
    FriendMatchTest::SetUp();
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "op";
    BattleInfo::OpInfo->NickName = "Otter";
    BattleInfo::OpInfo->Cup = 321;
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    ChatService::Instance()->SetIsConnected(true);
  }
  void TearDown() override {
    if (view) view->GetSceneObject()->DestroyNow();
    FriendMatchTest::TearDown();
  }
  /// A fresh panel with its rematch button, countdown ring, banner and the opponent's no,
  /// shown once the link is up (it is).
  void Show() {
    if (view) view->GetSceneObject()->DestroyNow();
    completed = 0;
    auto object = engine::SceneObject::Create("Result");
    rematch = engine::SceneObject::Create("Rematch", object->GetTransform())->AddComponent<engine::Button>();
    view = object->AddComponent<UIFriendMatchResultView>();
    view->_reMatchBtn = rematch;
    // The countdown runs only while its ring is there.
    view->_TimeDownImg =
        engine::SceneObject::Create("Ring", object->GetTransform())->AddComponent<engine::UiImage>();
    view->_topWinImg =
        engine::SceneObject::Create("Top", object->GetTransform())->AddComponent<engine::ClipPlayer>();
    view->_otherNo =
        engine::SceneObject::Create("OtherNo", object->GetTransform())->AddComponent<engine::UiImage>();
    view->OnComplete = [this] { ++completed; };
    view->Init();
    Seconds(2.5);  // the entrance; the countdown has begun
  }
  void Receive(const std::string& uid, std::int32_t value, std::int32_t type = 64) {
    Managers::ChatSocketManager::Instance()->OnFriendsMatchProtocol(type, Message(type, uid, value));
  }
  engine::Ref<UIFriendMatchResultView> view;
  engine::Ref<engine::Button> rematch;
  int completed = 0;
};

TEST_F(FriendMatchResultTest, BothYesesStoreTheRematchWhicheverComesFirst) {
  for (const bool opponentFirst : {true, false}) {
    Show();
    http->FriendReMatch = false;
    if (opponentFirst) Receive("op", 1);
    rematch->onClick();
    EXPECT_FALSE(rematch->interactable);
    if (!opponentFirst) Receive("op", 1);
    Seconds(0.6);
    EXPECT_TRUE(http->FriendReMatch) << opponentFirst;
    EXPECT_EQ(http->friendMatchData->uid, "op");
    EXPECT_EQ(http->friendMatchData->nick, "Otter");
    EXPECT_EQ(http->friendMatchData->value, 321);
    EXPECT_EQ(completed, 1);
    Seconds(11);
    EXPECT_EQ(completed, 1) << "the countdown was stopped";
    EXPECT_EQ(Sent(), std::vector<std::string>{"rematch op 1"});
  }
}

TEST_F(FriendMatchResultTest, EveryNoEndsThePanelOnceWithoutARematch) {
  const struct {
    const char* what;
    bool pressYes;
    bool opponentSaysNo;
    std::vector<std::string> sent;
  } cases[] = {
      {"nobody answers", false, false, {"rematch op 0"}},
      {"the player's yes goes unanswered", true, false, {"rematch op 1", "rematch op 0"}},
      {"the opponent says no", true, true, {"rematch op 1"}},
  };
  for (const auto& c : cases) {
    Show();
    http->FriendReMatch = true;
    if (c.pressYes) rematch->onClick();
    if (c.opponentSaysNo) Receive("op", 0);
    Seconds(11);
    EXPECT_FALSE(http->FriendReMatch) << c.what;
    EXPECT_EQ(completed, 1) << c.what;
    EXPECT_EQ(Sent(), c.sent) << c.what;
  }
}

TEST_F(FriendMatchResultTest, TheOutcomeComesInAlsoWhenTheLinkIsAlreadyUp) {
  Show();  // the link is up before the panel starts
  EXPECT_TRUE(view->_topWinImg->GetSceneObject()->ActiveSelf());
}

TEST_F(FriendMatchResultTest, AnAnswerAfterThePanelHasSettledChangesNothing) {
  // The player's yes ran out of time just before the opponent's yes came: the player's
  // no has gone out, so there is no rematch for the home page to start.
  Show();
  rematch->onClick();
  Seconds(10.5);
  Receive("op", 1);
  Seconds(0.6);
  EXPECT_FALSE(http->FriendReMatch);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"rematch op 1", "rematch op 0"}));

  // An agreed rematch stays agreed when a late no follows.
  Show();
  rematch->onClick();
  Receive("op", 1);
  Receive("op", 0);
  Seconds(0.6);
  EXPECT_TRUE(http->FriendReMatch);
  EXPECT_FALSE(view->_otherNo->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(completed, 1);
}

TEST_F(FriendMatchResultTest, OnlyTheOpponentsRematchAnswersCount) {
  Show();
  Receive("stranger", 1);
  Receive("op", 1, 61);
  EXPECT_FALSE(view->_otherReMatch);
  Receive("stranger", 0);
  Seconds(0.6);
  EXPECT_EQ(completed, 0);
  Receive("op", 1);
  EXPECT_TRUE(view->_otherReMatch);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
