// The lottery popup over a bare view: which exchange the tickets allow, the grade of a
// drawn prize (by id and count, a box by its entries), and the info panel's rows made
// once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/shop/ui_lottery_ticket_view.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;

// One prize of an exchange list. The grade comes from `type` as 3 - type, so type 3 is rank 0, the
// best, and type 0 is rank 3.
Ref<Datas::LotteryItemData> Item(int id, int count, int type) {
  auto item = engine::MakeRef<Datas::LotteryItemData>();
  item->id = id;
  item->count = count;
  item->type = type;
  return item;
}

// A server grant made of id and count pairs. With `box` set, the prize is looked up by the number
// of entries and not by one entry's own count.
Ref<Datas::SPurchaseCommodityResult> Drawn(std::vector<std::pair<int, int>> goods, bool box = false) {
  auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
  result->hasBox = box;
  for (auto [id, count] : goods) {
    auto entry = engine::MakeRef<Datas::Commodity>();
    entry->id = id;
    entry->count = count;
    result->productList.push_back(entry);
  }
  return result;
}

// Wires the view's fields by hand instead of loading a layout, with a small exchange for 5 tickets
// and a big one for 10.
class LotteryTicket : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    root = SceneObject::CreateWith<RectTransform>("UILotteryTicketView");
    view = root->AddComponent<UILotteryTicketView>();
    auto child = [this](const char* name) {
      return SceneObject::CreateWith<RectTransform>(name, root->GetTransform());
    };
    view->_uiParticalFx = child("Glow");
    // The glow starts dark, because the grading test reads it to see whether FindRewardRank() lit
    // it.
    view->_uiParticalFx->SetActive(false);
    view->_uiRedeemPanel = child("Redeem");
    view->_uiRedeemPanel->SetActive(false);
    view->_uiExchange5 = child("Exchange5")->AddComponent<engine::Button>();
    view->_uiExchange10 = child("Exchange10")->AddComponent<engine::Button>();
    data = engine::MakeRef<Datas::LotteryTicketData>();
    data->minExchange = 5;
    data->maxExchange = 10;
    // The order counts: drawing the first entry of the chosen list lights the glow, whatever its
    // grade.
    data->minRewards = {Item(1, 500, 3), Item(4, 2, 2), Item(2, 1, 1), Item(1, 100, 0)};
    data->maxRewards = {Item(105, 1, 2), Item(20001, 3, 1), Item(1, 300, 0)};
    view->richManData = data;
    // Called last, when the exchange buttons exist and can be hooked. The info button isn't there
    // yet, so the test that needs it calls this again.
    view->AddButtonClick();
  }
  void TearDown() override {
    root->DestroyNow();
    engine::Application::Reset();
    SceneTest::TearDown();
  }

  Ref<SceneObject> root;
  Ref<UILotteryTicketView> view;
  Ref<Datas::LotteryTicketData> data;
};

// `claim` is the number of tickets held, and exactly enough will do: 4 is refused for the small
// card and 5 opens it.
TEST_F(LotteryTicket, AnExchangeOpensTheCardOnlyWithTicketsEnough) {
  data->claim = 4;
  view->_uiExchange5->onClick();
  EXPECT_FALSE(view->_uiRedeemPanel->ActiveSelf()) << "one ticket short";
  data->claim = 5;
  view->_uiExchange10->onClick();
  EXPECT_FALSE(view->_uiRedeemPanel->ActiveSelf()) << "five short of the big card";
  // The choice is noted even when the card is refused for want of tickets, so SelectRedeem doesn't
  // tell whether the panel opened.
  EXPECT_EQ(view->SelectRedeem, 1);
  view->_uiExchange5->onClick();
  EXPECT_TRUE(view->_uiRedeemPanel->ActiveSelf());
  EXPECT_EQ(view->SelectRedeem, 0);
}

TEST_F(LotteryTicket, TheDrawnPrizeIsGradedByTheChosenList) {
  // Id and count must both match: id 1 with 101 misses the entry of 100 and falls to rank 3. The
  // box holds three goods, which fits the count of 3 of item 20001, whose type 1 gives rank 3 - 1
  // = 2.
  const struct {
    int redeem;
    Ref<Datas::SPurchaseCommodityResult> result;
    int rank;
    bool glow;
  } cases[] = {
      {0, Drawn({{1, 500}}), 0, true},                            // the first, top-grade entry
      {0, Drawn({{2, 1}}), 2, false},                             // a later entry: 3 - its type
      {0, Drawn({{1, 101}}), 3, false},                           // on no list: the lowest rank
      {0, Drawn({{105, 1}}), 3, false},                           // on the other list only
      {1, Drawn({{105, 1}}), 1, true},                            // the big list's first
      {1, Drawn({{20001, 1}, {1, 50}, {4, 1}}, true), 2, false},  // a box: counted by entries
      {1, Drawn({}), 3, false},                                   // an empty grant
  };
  for (const auto& c : cases) {
    // Put out before each round, so a lit glow can only come from this round's call.
    view->_uiParticalFx->SetActive(false);
    view->SelectRedeem = c.redeem;
    EXPECT_EQ(view->FindRewardRank(c.result), c.rank) << c.redeem << " " << c.result->productList.size();
    EXPECT_EQ(view->_uiParticalFx->ActiveSelf(), c.glow) << c.rank;
  }
}

TEST_F(LotteryTicket, TheInfoPanelFillsItsRowsOnce) {
  auto child = [this](const char* name) {
    return SceneObject::CreateWith<RectTransform>(name, root->GetTransform());
  };
  view->_uiInfoBtn = child("Info")->AddComponent<engine::Button>();
  view->_uiInfoPanel = child("InfoPanel");
  view->_uiSmallRewardPanel = child("Small")->GetTransform();
  view->_uiBigRewardPanel = child("Big")->GetTransform();
  auto row = child("Row");
  // The row is a hidden pattern kept under the root, outside both panels, so it doesn't add to
  // their child counts.
  row->SetActive(false);
  view->_uiRewardRowItem = row->AddComponent<UILotteryTicketItemView>();
  // Hooks the info button, which was added after SetUp() had made its call.
  view->AddButtonClick();
  view->_uiInfoBtn->onClick();
  // The second click must not fill the panels again: they keep 4 and 3 rows, one for each prize of
  // their list, instead of 8 and 6.
  view->_uiInfoBtn->onClick();
  EXPECT_EQ(view->_uiSmallRewardPanel->ChildCount(), 4);
  EXPECT_EQ(view->_uiBigRewardPanel->ChildCount(), 3);
  EXPECT_TRUE(view->_uiInfoPanel->ActiveSelf());
}

}  // namespace
}  // namespace Pelorin::Match3::Views
