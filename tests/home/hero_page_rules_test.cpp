// The hero page's rules: the fan of copies, the skin button's state, the sale and rest
// texts and prices, and where a portrait stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "home/cards/ui_add_diamonds_card_view.h"
#include "home/cards/ui_card_confirm_view.h"
#include "home/cards/ui_multiple_card_view.h"
#include "home/skins/ui_select_card_skin_view.h"
#include "home/skins/ui_skin_btn_controller.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;

// At most maxCount cards are laid out, and the step between them is the smaller of minDegree and
// the spread shared among the gaps. Three copies at 7 degrees give 7, 0, -7. Twenty copies become
// 8 cards with 7 gaps; 7 times 7 is 49, over the 30 allowed, so the step is 30 / 7 = 4.2857 and
// the fan runs from 15 to -15.
TEST(CardFanTest, CopiesSpreadSymmetricallyWithinTheMaximumSpread) {
  const struct {
    int copies, maxCount;
    float minDegree;
    std::vector<float> degrees;
  } cases[] = {
      {3, 8, 7.0f, {7.0f, 0.0f, -7.0f}},
      {5, 8, 7.0f, {14.0f, 7.0f, 0.0f, -7.0f, -14.0f}},
      {2, 8, 40.0f, {15.0f, -15.0f}},  // the 30 degree spread caps a wide step
      {20, 8, 7.0f, {15.0f, 10.714f, 6.4286f, 2.1429f, -2.1429f, -6.4286f, -10.714f, -15.0f}},
  };
  const glm::vec3 anchor{100.0f, 50.0f, 0.0f};
  for (const auto& c : cases) {
    const auto places = CardFan::Layout(anchor, 600.0f, c.copies, c.maxCount, c.minDegree, 30.0f);
    // Must stop the test on a mismatch, because the loop below indexes the expected degrees by the
    // number of places.
    ASSERT_EQ(places.size(), c.degrees.size()) << c.copies << " copies";
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_NEAR(places[i].degrees, c.degrees[i], 1e-3) << c.copies << " copies, card " << i;
      // Every card stands on the circle about the pivot below the anchor.
      const glm::vec3 fromPivot = places[i].position - (anchor - glm::vec3(0.0f, 600.0f, 0.0f));
      EXPECT_NEAR(glm::length(fromPivot), 600.0f, 1e-2);
    }
    // Turned anticlockwise, the first card leans to the left of the anchor.
    EXPECT_LT(places.front().position.x, anchor.x);
  }
  // An odd number of cards has one in the middle with no turn, which puts it straight above the
  // pivot, at the anchor itself.
  const auto three = CardFan::Layout(anchor, 600.0f, 3, 8, 7.0f, 30.0f);
  EXPECT_NEAR(three[1].position.x, anchor.x, 1e-3);
  EXPECT_NEAR(three[1].position.y, anchor.y, 1e-3) << "the middle card stands at the anchor";
}

TEST(HeroPageTextsTest, SaleCountdownAndRestTime) {
  // SaleTimeText takes milliseconds, while RemainText further down takes seconds.
  const std::int64_t s = 1000, m = 60 * s, h = 60 * m, d = 24 * h;
  // From a day upwards only days and hours are written; below that hours, minutes and seconds. A
  // negative rest is written as zeros, with no minus sign.
  EXPECT_EQ(UIAddDiamondsCardView::SaleTimeText(d + 2 * h), "1D 2H");
  EXPECT_EQ(UIAddDiamondsCardView::SaleTimeText(3 * h + 4 * m + 5 * s), "3H 4M 5S");
  EXPECT_EQ(UIAddDiamondsCardView::SaleTimeText(-5 * s), "0H 0M 0S") << "an ended sale";
  EXPECT_EQ(UICardConfirmView::RemainText(61), "1m 1s");
  // RemainText has no hours, so the minutes run past 59: 3725 = 62 * 60 + 5.
  EXPECT_EQ(UICardConfirmView::RemainText(3725), "62m 5s") << "an hour is not dropped";
}

// The arguments are the rest left, the whole rest and the full price, and the result is rounded
// up. 150 of 600 at 30 gives 7.5, so 8; 1 of 3600 at 600 gives about 0.17, so 1, and the last
// second of a rest still costs something.
TEST(HeroPageTextsTest, PlayingARestingHeroCostsTheShareOfTheRestLeft) {
  EXPECT_EQ(UICardConfirmView::PriceNow(150, 600, 30), 8);  // ceil(7.5)
  EXPECT_EQ(UICardConfirmView::PriceNow(600, 600, 30), 30);
  EXPECT_EQ(UICardConfirmView::PriceNow(1, 3600, 600), 1);
  EXPECT_EQ(UICardConfirmView::Placement(102, "Freecard"), "Freecard2");
  EXPECT_EQ(UICardConfirmView::Placement(104, "Freecard"), "Freecard");
  EXPECT_EQ(UICardConfirmView::Placement(104, ""), "");
}

TEST(HeroPageTextsTest, APortraitOutsideThePositionTableStandsAtTheDefaultHeight) {
  auto view = engine::MakeRef<UIAddDiamondsCardView>();
  // Each entry holds its own index, so the height that comes back tells which entry was read. The
  // index is the number in the name less 80000, with or without the "_f": 80003 reads entry 3,
  // while 79990 would give -10 and has to fall back to 89.
  for (std::size_t i = 0; i < view->_personPosY.size(); ++i) view->_personPosY[i] = static_cast<float>(i);
  EXPECT_EQ(view->PortraitY("80003_f"), 3.0f);
  EXPECT_EQ(view->PortraitY("80025"), 25.0f);
  EXPECT_EQ(view->PortraitY("80026_f"), 89.0f) << "past the table";
  EXPECT_EQ(view->PortraitY("79990_f"), 89.0f) << "below the table must not index before it";
  EXPECT_EQ(view->PortraitY("person_101"), 89.0f) << "not a number";
}

// The skin-state rule over a card record and the goods rows of three skins of card 102:
// 110201 (buy type Buy), 110202 (Season) and 5001, a goods row whose skin id is 77.
class SkinStateTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Done before any test calls Card, which reads a Lua table back as a typed record.
    LuaDatas::DataAutoRegister::Init(lua);
    auto loader = Services::ConfigResourceLoader::Instance();
    // The loader is a singleton, so its table is set aside here and put back in TearDown.
    savedIds = loader->IdConfigs;
    loader->IdConfigs = Services::ConfigList<Datas::IdConfig>::New();
    // In the third row the goods id and the skin id differ, so a rule that mixed them up would
    // fail on it; in the first two they are equal and would hide the mistake.
    for (auto [id, skinId] : {std::pair{110201, 110201}, {110202, 110202}, {5001, 77}}) {
      auto row = engine::MakeRef<Datas::IdConfig>();
      row->id = id;
      row->goods_id = skinId;
      row->card_id = 102;
      loader->IdConfigs.Add(row);
    }
    // The order is fixed: entries 0 to 3 are handed to the controller, 4 and 5 are the marks
    // passed to Apply, and Shown writes its digits in the same order.
    for (const char* part : {"use", "equipped", "locked", "get", "equippedMark", "lockMark"})
      parts.push_back(engine::SceneObject::Create(part));
    buttons = parts[0]->AddComponent<UISkinBtnController>();
    buttons->_selectBtnl = parts[0];
    buttons->_selected = parts[1];
    buttons->_belock = parts[2];
    buttons->_uiBuySkin = parts[3];
  }
  void TearDown() override {
    Services::ConfigResourceLoader::Instance()->IdConfigs = savedIds;
    for (auto& part : parts) part->DestroyNow();
    SceneTest::TearDown();
  }

  // `skins` is Lua source pasted into the script, such as "{ { skinId = 5001 } }". The skinId in
  // the record is a goods id, not the skin's own id. Each call replaces the global `card`.
  Ref<LuaDatas::CardCommodity> Card(const std::string& skins, int worn) {
    lua->Run("card = { id = 102, count = 1, skinId = " + std::to_string(worn) + ", skins = " + skins + " }");
    return engine::ReadTableValue<Ref<LuaDatas::CardCommodity>>(*lua->Globals(), std::string_view("card"));
  }
  // Builds only the skin's row and adds nothing to the goods table, so a skin such as 110203 has
  // no goods row.
  static Ref<Datas::SkinConfig> Skin(int skinId, int type, int buy) {
    auto row = engine::MakeRef<Datas::SkinConfig>();
    row->skin_id = skinId;
    row->card_id = 102;
    row->skin_type = type;
    row->buy_type = buy;
    return row;
  }
  /// Which of the four button objects and two marks show, as six letters.
  std::string Shown() const {
    std::string shown;
    for (const auto& part : parts) shown += part->ActiveSelf() ? '1' : '0';
    return shown;
  }

  // Created with the fixture, so it is there when SetUp registers the record types. Being declared
  // first, it is also the last of these members to be destroyed.
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Services::ConfigList<Datas::IdConfig> savedIds;
  std::vector<Ref<engine::SceneObject>> parts;
  Ref<UISkinBtnController> buttons;
};

TEST_F(SkinStateTest, TheButtonFollowsWhatThePlayerOwnsAndWears) {
  using State = SkinStateRule::State;
  // Ownership is looked up through the goods table: skin 77 is owned because the record lists
  // goods 5001, and 5001 is the id to send. A season skin can be bought only while no skin is
  // owned; once another one is, it is locked. The skin's own look, type 0, needs no ownership and
  // gives 0 as its id, whether it is worn or not.
  const struct {
    const char* what;
    std::string skins;
    int worn;
    Ref<Datas::SkinConfig> skin;
    State state;
    int sendId;
    const char* shown;  // use, equipped, locked, get, equipped mark, lock mark
  } cases[] = {
      {"no skins, a season skin: get it", "{}", 0, Skin(110202, 1, 3), State::Buyable, -1, "000101"},
      {"another skin owned, a season skin: locked", "{ { skinId = 110201 } }", 0, Skin(110202, 1, 3),
       State::Locked, -1, "001000"},
      {"the worn skin", "{ { skinId = 110201 } }", 110201, Skin(110201, 1, 1), State::Equipped, -1, "010010"},
      {"an owned skin not worn: use it", "{ { skinId = 5001 } }", 0, Skin(77, 2, 1), State::Usable, 5001,
       "100000"},
      {"the own look while a skin is worn", "{ { skinId = 110201 } }", 110201, Skin(110200, 0, 0),
       State::Usable, 0, "100000"},
      {"the own look, no skins", "{}", 0, Skin(110200, 0, 0), State::Equipped, 0, "010010"},
      {"no skins, a skin that is not sold", "{}", 0, Skin(110203, 1, 0), State::Locked, -1, "001000"},
  };
  for (const auto& c : cases) {
    // Only the marks are reset between cases. The four buttons keep what the last case left, so
    // Apply must also put away the one that no longer fits: the first case ends with "get" up and
    // the second expects it down.
    for (std::size_t i = 4; i < parts.size(); ++i) parts[i]->SetActive(false);
    bool selecting = true;
    // -1 is no goods id, so finding it afterwards shows that Apply left the id alone.
    std::int32_t sendId = -1;
    const auto state = SkinStateRule::Apply(*c.skin, Card(c.skins, c.worn), buttons.Get(),
                                            {parts[4], parts[5]}, selecting, sendId);
    EXPECT_EQ(state, c.state) << c.what;
    EXPECT_EQ(sendId, c.sendId) << c.what;
    EXPECT_EQ(Shown(), c.shown) << c.what;
    EXPECT_EQ(selecting, c.state != State::Usable) << c.what << ": a usable skin clears the request flag";
  }
}

TEST_F(SkinStateTest, OpenWindowLeavesEveryStateHidden) {
  buttons->ShowBuySkin();
  buttons->ShowOpenWindow();
  // Only the first four digits count, since the controller was never given the two marks.
  EXPECT_EQ(Shown().substr(0, 4), "0000");
}

// Views on the scene: the sale's end and the hub handlers of a destroyed view.
class HeroViewsTest : public engine::testing::SceneTest {
 protected:
  // Puts the view on an object of its own and notes the object, so that TearDown can remove it
  // even if the test stops early.
  template <class V>
  Ref<V> Make(const char* name) {
    auto object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    objects.push_back(object);
    return object->AddComponent<V>();
  }
  void TearDown() override {
    // Some tests destroy their view themselves; such an entry tests false and is passed over.
    for (auto& object : objects)
      if (object) object->DestroyNow();
    SceneTest::TearDown();
  }
  std::vector<Ref<engine::SceneObject>> objects;
};

TEST_F(HeroViewsTest, WhenTheSaleEndsOnlyTheOffersOnSaleTakeTheirRegularGoods) {
  auto view = Make<UIAddDiamondsCardView>("Detail");
  view->_timedownText = Make<engine::UiText>("Countdown");
  auto offer = [](int goodId, int realgoodId, bool isSale) {
    auto made = engine::MakeRef<Datas::SaleCardConfig>();
    made->goodId = goodId;
    made->realgoodId = realgoodId;
    made->isSale = isSale;
    made->endTime = 1;  // long past
    return made;
  };
  // The first offer has no regular goods to go back to: taking its realgoodId regardless would
  // leave it with goods 0. The second is on sale and goes from 700 to 600.
  view->_buyOne = offer(500, 0, false);
  view->_buyFive = offer(700, 600, true);
  view->SaleTick();
  EXPECT_EQ(view->_buyOne->goodId, 500) << "an offer never on sale keeps its goods";
  EXPECT_EQ(view->_buyFive->goodId, 600);
  EXPECT_EQ(view->_timedownText->Text(), "0H 0M 0S");
}

TEST_F(HeroViewsTest, ADestroyedSkinViewHearsNoMoreHubEvents) {
  auto& changed = Tools::SignalBus::OnCardSelectSkinChange;
  auto& reselect = Tools::SignalBus::OnSelectCardSkinView;
  // The hub is shared and may already have handlers, so the counts are compared with this start
  // value and not with zero.
  const auto before = changed.Count() + reselect.Count();
  auto view = Make<UISelectCardSkinView>("Skins");
  view->Init();
  EXPECT_EQ(changed.Count() + reselect.Count(), before + 2);
  view->Owner().DestroyNow();
  EXPECT_EQ(changed.Count() + reselect.Count(), before);
  changed(0);  // nothing left to reach the dead view
}

TEST_F(HeroViewsTest, ADestroyedDetailViewHearsNoMoreHubEvents) {
  auto& bus = Tools::SignalBus::OnSelectSkin;
  auto& close = Tools::SignalBus::OnCloseRoleInfoView;
  auto& skinButton = Tools::SignalBus::ChangeAddDiamoudSkinBtnState;
  const auto before = bus.Count() + close.Count() + skinButton.Count();
  auto view = Make<UIAddDiamondsCardView>("Detail");
  // Opening is what subscribes the view. It is not closed before it is destroyed, so the
  // destruction itself has to take all three handlers out of the hub.
  view->Open(nullptr, 1, nullptr, nullptr, false);
  EXPECT_EQ(bus.Count() + close.Count() + skinButton.Count(), before + 3) << "open, it hears the three";
  view->Owner().DestroyNow();
  EXPECT_EQ(bus.Count() + close.Count() + skinButton.Count(), before) << "destroyed while open";
  close();  // nothing left to reach the dead view
}

}  // namespace
}  // namespace Pelorin::Match3::Views
