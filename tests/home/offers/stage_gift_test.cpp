// The stage gift over a bare popup and cells built as its layout names them: the look
// of each stage by the stages taken, the plus signs and spacing by the reward count,
// the buys-left line, and the end of a grant (the spin popup once, the cells laid out
// again, the back key back).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/shop/ui_stage_gift_views.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/gift_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

class StageGift : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    Managers::GiftManager::ResetSingleton();
    LuaDatas::DataAutoRegister::Init(lua);
    // The goods table knows coins only: the cells look each reward's row up.
    auto loader = Services::ConfigResourceLoader::Instance();
    // The list is kept and then replaced, not emptied, so TearDown can hand the same rows back.
    // The single row has id 1, which is the id Offer gives to each reward.
    savedIds = loader->IdConfigs;
    loader->IdConfigs = Services::ConfigList<Datas::IdConfig>::New();
    auto coin = engine::MakeRef<Datas::IdConfig>();
    coin->id = 1;
    loader->IdConfigs.Add(coin);
  }
  void TearDown() override {
    for (auto& object : objects) object->DestroyNow();
    // Removing by key also covers the tests that never added a handler. The one that did captured
    // a local counter, which is gone by now.
    SignalBus::OnSpinOpen.Remove(engine::HandlerKey::Of(this));
    Managers::GiftManager::ResetSingleton();
    // HandlePrize leaves the back key off until the flight ends, so a test that stops in between
    // would otherwise pass that on.
    Managers::MobileTaskManager::Instance().SetEnable(true);
    Services::ConfigResourceLoader::Instance()->IdConfigs = savedIds;
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  /// An offer of stages with `rewards[i]` rewards each, `taken` of them taken; the gift
  /// manager answers it for the stage cells' lookup.
  void Offer(const std::vector<int>& rewards, int taken) {
    std::string stages;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      std::string list;
      for (int r = 0; r < rewards[i]; ++r)
        list += "{ id = 1, count = " + std::to_string(100 * (r + 1)) + " },";
      // Product id '0' makes the first stage the free one, claimed from the server; the others get
      // 'x'.
      stages += "{ id = " + std::to_string(7301 + i) + ", limit = 3, buyTimes = 1, productId = '" +
                (i == 0 ? "0" : "x") + "', rewardList = {" + list + "} },";
    }
    lua->Run("offer = { triggerType = 10002, receiveStage = " + std::to_string(taken) + ", multiGift = {" +
             stages + "} }  gifts = { GetGiftData = function(self, t) if t == 1 then return offer end end }");
    Managers::GiftManager::Instance()->luaGiftManager = lua->Globals()->GetTable("gifts");
  }
  Ref<LuaDatas::GiftData> Data() {
    return engine::ReadTableValue<Ref<LuaDatas::GiftData>>(*lua->Globals(), std::string_view("offer"));
  }
  // Creates only the last part of the path and looks the earlier parts up, so parents must be
  // added first: "Templates/Prize" finds Templates and makes Prize in it. That is why the path
  // lists below run from parent to child.
  Ref<SceneObject> Add(const Ref<SceneObject>& root, const std::string& path) {
    auto parent = root->GetTransform();
    std::string rest = path;
    for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
      parent = parent->Find(rest.substr(0, slash));
      rest = rest.substr(slash + 1);
    }
    return SceneObject::CreateWith<RectTransform>(rest, parent);
  }
  /// The popup with a stage cell template as the layout has it; with `shown` false its
  /// window is hidden, as the popup queue fills it before it opens.
  Ref<UIStageGiftview> Popup(bool shown = true) {
    auto root = SceneObject::CreateWith<RectTransform>("StageGiftView");
    root->SetActive(false);
    for (const char* path : {"Window", "Window/Body", "Window/Body/Stages", "Templates"}) Add(root, path);
    auto cell = Add(root, "Templates/Stage");
    cell->AddComponent<engine::CanvasGroup>();
    for (const char* path : {"Prizes", "OpenTitle", "LockTitle", "LaterMask", "TakenMask", "BuyButton",
                             "Limit", "Pluses", "Templates"})
      Add(cell, path);
    for (const char* path : {"OpenTitle", "LockTitle", "Limit"})
      cell->GetTransform()->Find(path)->Owner().AddComponent<engine::UiText>();
    cell->GetTransform()->Find("BuyButton")->Owner().AddComponent<engine::Button>();
    // The covers start hidden, so a mask seen in a test was switched on by the cell.
    for (const char* cover : {"LaterMask", "TakenMask"})
      cell->GetTransform()->Find(cover)->Owner().SetActive(false);
    cell->GetTransform()->Find("Prizes")->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    auto pluses = cell->GetTransform()->Find("Pluses");
    pluses->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    // Four signs are one more than the largest offer here needs, so the view has to switch the
    // spare ones off.
    for (int i = 0; i < 4; ++i)
      SceneObject::CreateWith<RectTransform>("Plus" + std::to_string(i), pluses)
          ->AddComponent<engine::UiImage>();
    // Added after the signs and the layout group, and the cell's own view after its children, so
    // each component finds its parts when it looks for them.
    pluses->Owner().AddComponent<UIstageGiftAddImageView>();
    Add(cell, "Templates/Prize")->AddComponent<StageGiftPrizeItemView>();
    cell->AddComponent<UIStageGiftItemview>();
    auto view = root->AddComponent<UIStageGiftview>();
    root->SetActive(true);
    // Set after the root is active: the popup's view is awake by then, while whatever is placed
    // under a hidden Window waits until a test shows it.
    root->GetTransform()->Find("Window")->Owner().SetActive(shown);
    objects.push_back(root);
    return view;
  }
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  // A missing object counts as hidden. ActiveSelf reads the object's own flag, so a hidden parent
  // makes no difference.
  static bool Shown(const Ref<SceneObject>& object) { return object && object->ActiveSelf(); }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  std::vector<Ref<SceneObject>> objects;
  Services::ConfigList<Datas::IdConfig> savedIds;
};

TEST_F(StageGift, EachStageShowsItsStateByTheStagesTaken) {
  const struct {
    int taken;
    // One entry per stage. With none taken, the first is open and the other two are shown under
    // the lock mask; with two taken, the first two are hidden and the third is open with no mask.
    std::vector<bool> shown, open, locked;
  } cases[] = {
      {0, {true, true, true}, {true, false, false}, {false, true, true}},
      {2, {false, false, true}, {false, false, true}, {false, false, false}},
  };
  for (const auto& c : cases) {
    // Each case writes a new offer and builds a new popup, so no cell carries over the look of the
    // case before.
    Offer({1, 3, 4}, c.taken);
    auto popup = Popup();
    popup->_stageGiftActivity = Data();
    popup->ShowStageGift(true);
    ASSERT_EQ(popup->PrizeList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& cell = popup->PrizeList[i];
      EXPECT_EQ(cell->Owner().ActiveSelf(), c.shown[i]) << c.taken << " stage " << i + 1;
      EXPECT_EQ(Shown(cell->_uIUnLockTitle), c.open[i]) << c.taken << " stage " << i + 1;
      EXPECT_EQ(Shown(cell->UnlockMask), c.locked[i]) << c.taken << " stage " << i + 1;
    }
  }
}

TEST_F(StageGift, CellsFilledBeforeThePopupShowsKeepTheirTextsAndRewards) {
  // The queue fills the popup before it opens, so before its cells wake.
  Offer({1, 3, 4}, 0);
  auto popup = Popup(false);
  popup->_stageGiftActivity = Data();
  popup->ShowStageGift(true);
  ASSERT_EQ(popup->PrizeList.size(), 3u);
  const int rewards[] = {1, 3, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& cell = popup->PrizeList[i];
    ASSERT_TRUE(cell->_uItitleText) << i;
    EXPECT_FALSE(cell->_uItitleText->Text().empty()) << "stage " << i + 1 << "'s title";
    // Buys left over the limit: 3 less the 1 already bought gives 2.
    EXPECT_EQ(cell->_limitText->Text(), "(2/3)") << i;
    EXPECT_EQ(cell->_stageGiftPrizeItemViewParent->ChildCount(), rewards[i]) << i;
  }
  int bought = 0;
  // Set while the cell is still asleep, so the press below also shows that waking keeps the
  // handler.
  popup->PrizeList[0]->OnBuyIstage = [&](Ref<LuaDatas::GiftDataItem>, std::int32_t) { ++bought; };
  // The cells wake here, after they were filled; the press that follows needs the button to be
  // wired by then.
  popup->Owner().GetTransform()->Find("Window")->Owner().SetActive(true);
  popup->PrizeList[0]->_buyBtn->Press();
  EXPECT_EQ(bought, 1) << "the buy button works too, once shown";
}

TEST_F(StageGift, PlusSignsAndSpacingFollowTheRewardCount) {
  Offer({1, 3, 4}, 0);
  auto popup = Popup();
  popup->_stageGiftActivity = Data();
  popup->ShowStageGift(true);
  // The signs stand between the rewards, one fewer than their count: 1, 3 and 4 rewards give 0, 2
  // and 3. The fourth reward tightens both spacings by 80, from 290 to 210 for the signs and from
  // 100 to 20 for the rewards.
  const struct {
    std::size_t stage;
    bool pluses;
    int signs;
    float plusSpacing, rowSpacing;
  } cases[] = {{0, false, 0, 0, 100}, {1, true, 2, 290, 100}, {2, true, 3, 210, 20}};
  for (const auto& c : cases) {
    const auto& cell = popup->PrizeList[c.stage];
    auto add = cell->uIstageGiftAddImageView;
    EXPECT_EQ(add->Owner().ActiveSelf(), c.pluses) << c.stage;
    EXPECT_FLOAT_EQ(cell->prizeGroup->spacing, c.rowSpacing) << c.stage;
    // With one reward the group of signs is hidden, so its spacing and signs carry no meaning.
    if (!c.pluses) continue;
    EXPECT_FLOAT_EQ(add->AddImgGroup->spacing, c.plusSpacing) << c.stage;
    int signs = 0;
    // Counts the signs switched on, since the spare ones stay in the list.
    for (const auto& image : add->image) signs += image->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(signs, c.signs) << c.stage;
  }
  EXPECT_EQ(popup->PrizeList[0]->_limitText->Text(), "(2/3)");
  EXPECT_EQ(popup->PrizeList[1]->_stageGiftPrizeItemViewParent->ChildCount(), 3) << "a cell a reward";
}

TEST_F(StageGift, AGrantsEndOpensTheSpinsOnceAndTakesTheStage) {
  Offer({1, 3}, 0);
  auto popup = Popup();
  popup->_stageGiftActivity = Data();
  popup->ShowStageGift(true);
  int spinOpens = 0;
  SignalBus::OnSpinOpen.Add(engine::HandlerKey::Of(this), [&](bool) { ++spinOpens; });
  // The first stage is taken: the gift counts it, the back key is off until the end.
  auto stage = Data()->multiGift()->Item(0);
  // Two of three buys are used, so the one HandlePrize counts reaches the limit and moves
  // receiveStage from 0 to 1. With the 1 that Offer writes, the stage would still have a buy left.
  stage->buyTimes(2);
  popup->HandlePrize(nullptr, "");
  EXPECT_EQ(Data()->receiveStage(), 1) << "its last buy takes the stage";
  // The offer holds coins only, so the spin reward is marked by hand.
  popup->_haveSpin = true;
  popup->FinishFly();
  popup->FinishFly();
  EXPECT_EQ(spinOpens, 1) << "once, however often the end comes";
  // The taken cell fades before it is hidden, so these 31 steps have to pass before its state is
  // read.
  RunFor(0.5f);
  EXPECT_FALSE(popup->PrizeList[0]->Owner().ActiveSelf()) << "the taken stage faded out";
  EXPECT_TRUE(Shown(popup->PrizeList[1]->_uIUnLockTitle)) << "the next one is open";
  // With two stages the valid indexes are 0 and 1. No check follows: the call just has to return.
  popup->FinishItem(nullptr, 2);  // past the last stage: nothing
}

TEST_F(StageGift, AFailedFreeClaimTakesNothingAndGivesTheStagesButtonBack) {
  // The patch counts the call and fails it on the spot, so the failure has been handled when Press
  // returns and no steps need to run.
  lua->Run(R"(claims = 0
    Native.patch(Native.HttpService, "RequestStageGiftPrize", function(_, param, ok, fail)
      claims = claims + 1
      fail("no answer")
    end))",
           "patch");
  Offer({1, 3}, 0);
  auto popup = Popup();
  popup->_stageGiftActivity = Data();
  popup->ShowStageGift(true);
  const auto& open = popup->PrizeList[0];
  open->_buyBtn->Press();
  // Lifted straight after the press and before the checks, so a failed check cannot leave the
  // request patched.
  lua->Run("Native.patch(Native.HttpService, 'RequestStageGiftPrize', nil)", "unpatch");
  EXPECT_EQ(lua->Globals()->Get<int>("claims"), 1) << "the free stage is claimed from the server";
  EXPECT_TRUE(open->_buyBtn->interactable) << "the stage can be claimed again";
  EXPECT_EQ(Data()->receiveStage(), 0);
  EXPECT_EQ(Data()->multiGift()->Item(0)->buyTimes(), 1) << "nothing is counted";
}

TEST_F(StageGift, TheKeyRowShowsAsManyLockedAndOpenKeysAsAsked) {
  auto root = SceneObject::CreateWith<RectTransform>("Keys");
  objects.push_back(root);
  root->SetActive(false);
  auto keys = root->AddComponent<UIstageGiftKeyView>();
  // Loops over pointers to the two lists, so the keys are added to the view's own fields and not
  // to copies. Each list gets three keys.
  for (auto* row : {&keys->_uIKeyLock, &keys->_uIKeyunlock})
    for (int i = 0; i < 3; ++i)
      row->push_back(SceneObject::CreateWith<RectTransform>("Key", root->GetTransform())
                         ->AddComponent<engine::UiImage>());
  // The first number is for the locked keys and the second for the open ones. Keys are shown from
  // the front of each list, so 2 and 1 leave one locked and two open keys hidden.
  keys->showKey(2, 1);
  auto shown = [](const std::vector<Ref<engine::UiImage>>& row) {
    std::vector<bool> on;
    for (const auto& key : row) on.push_back(key->Owner().ActiveSelf());
    return on;
  };
  EXPECT_EQ(shown(keys->_uIKeyLock), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(shown(keys->_uIKeyunlock), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(root->ActiveSelf()) << "the row opens itself";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
