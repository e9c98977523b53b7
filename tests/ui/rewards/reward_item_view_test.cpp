/*
 * Each fixture builds a small scene by hand, fills a reward view through its own methods and reads
 * back the label, button, child count or active flags. The cell and stage gift fixtures swap rows
 * of their own into the shared ConfigResourceLoader, because the views are told only an id and
 * look up the rest. The milestone and stage gift fixtures make their goods as Lua tables and read
 * them back as typed records. Many tests fill one view several times, since a reused view must not
 * keep a shift, child, handler or hidden part from the fill before.
 */
#include "ui/rewards/reward_item_view.h"

#include <gtest/gtest.h>

#include "config/config_resource_loader.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"
#include "engine/ui/rect_transform.h"
#include "home/cards/ui_card_star_view.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/prize_item_views.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Pelorin::Match3::Datas::BaseCommodity;
using Pelorin::Match3::Datas::IdConfig;
using Pelorin::Match3::Services::ConfigList;
using Pelorin::Match3::Services::ConfigResourceLoader;

// Only kFiveFire gets a param, "5", in the id table; its label must start with that number, while
// the other three rows leave param empty.
constexpr std::int32_t kCoin = 1, kFiveFire = 2, kPerk = 203, kSkin = 100001;

/// A cell as the layout builds it: a count label, an icon, an item panel, a button and
/// the card and perk templates; the id table holds the goods it is filled with.
class RewardCell : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Build(true);
  }
  /// The cell; `awake` false keeps it hidden, as a copy under a popup not yet shown.
  void Build(bool awake) {
    auto loader = ConfigResourceLoader::Instance();
    savedIds = loader->IdConfigs;
    // A new list is put in place before the rows are added, so a lookup during a test finds these
    // four ids and nothing else.
    loader->IdConfigs = ConfigList<IdConfig>::New();
    for (auto [id, param] : {std::pair{kCoin, ""}, {kFiveFire, "5"}, {kPerk, ""}, {kSkin, ""}}) {
      auto row = engine::MakeRef<IdConfig>();
      row->id = id;
      row->param = param;
      loader->IdConfigs.Add(row);
    }
    root = SceneObject::CreateWith<engine::RectTransform>("Cell");
    // The active flag is set before any component is added, so with `awake` false the view is
    // still asleep when SetData reaches it.
    root->SetActive(awake);
    for (const char* part : {"Icon", "Bg", "Glow", "Sparkle", "CardTemplate"})
      SceneObject::Create(part, root->GetTransform());
    for (const char* part : {"Item", "PerkTemplate"})
      SceneObject::CreateWith<engine::RectTransform>(part, root->GetTransform());
    auto count = SceneObject::CreateWith<engine::RectTransform>("Count", root->GetTransform());
    count->AddComponent<engine::UiText>();
    // This height is the base for the rise checks: a rise of 72 must end at -40 + 72 = 32.
    engine::RefCast<engine::RectTransform>(count->GetTransform())->SetAnchoredPosition({0.0f, -40.0f});
    root->GetTransform()->Find("Icon")->Owner().AddComponent<engine::UiImage>();
    root->GetTransform()
        ->Find("PerkTemplate")
        ->Owner()
        .AddComponent<Pelorin::Match3::Views::UIPropPrizeView>();
    root->AddComponent<engine::Button>();
    // The view goes on last, when its named parts and the button exist. The tests never assign
    // _countTxt, _icon or _itemPanel, so the view has to find them itself.
    cell = root->AddComponent<RewardItemView>();
  }
  void TearDown() override {
    root->DestroyNow();
    ConfigResourceLoader::Instance()->IdConfigs = savedIds;
    SceneTest::TearDown();
  }
  static Ref<BaseCommodity> Good(std::int32_t id, std::int32_t count) {
    return BaseCommodity::Make(id, count);
  }
  // Goes through the view's own label reference, so it may be called only once the cell has found
  // its label.
  Ref<engine::RectTransform> Count() {
    return engine::RefCast<engine::RectTransform>(cell->_countTxt->Owner().GetTransform());
  }
  // Build leaves the item panel without children, so whatever is counted here was put there by a
  // fill.
  int ItemViews() { return cell->_itemPanel->GetTransform()->ChildCount(); }

  ConfigList<IdConfig> savedIds;
  Ref<SceneObject> root;
  Ref<RewardItemView> cell;
};

// The third case repeats the first to catch a shift that adds up. The label must stand at 32, then
// -16, then 32 again; shifting from the last position would give 32, 56 and 128. Both rises fit
// 120 times one minus the scale: 120 * 0.6 = 72 and 120 * 0.2 = 24.
TEST_F(RewardCell, TheCountLabelScalesAndRisesFromItsLayoutPlaceOnEveryFill) {
  const struct {
    float scale, labelScale, rise;
  } cases[] = {{0.4f, 0.6f, 72.0f}, {0.8f, 0.8f, 24.0f}, {0.4f, 0.6f, 72.0f}};
  for (const auto& c : cases) {
    cell->SetData(Good(kCoin, 30), nullptr, c.scale, false, true, false, nullptr);
    EXPECT_EQ(cell->_countTxt->Text(), "x30");
    EXPECT_FLOAT_EQ(Count()->LocalScale().x, c.labelScale) << c.scale;
    EXPECT_FLOAT_EQ(Count()->AnchoredPosition().y, -40.0f + c.rise) << "a refill does not climb";
  }
}

TEST_F(RewardCell, ACellFilledBeforeItWakesShowsItsCountAndWaitsForItsIcon) {
  // SetUp has already built a cell that is awake, so it is replaced by a hidden one before the
  // first fill.
  root->DestroyNow();
  Build(false);
  cell->SetData(Good(kCoin, 300), nullptr, 0.8f, true, true, false, nullptr);
  // Waking comes after the fill, so the view must remember the good and show it now, without a
  // second SetData.
  root->SetActive(true);
  ASSERT_TRUE(cell->_countTxt);
  EXPECT_EQ(cell->_countTxt->Text(), "x300");
  // The coin's row names no picture: the image draws nothing rather than a white block.
  EXPECT_FALSE(cell->_icon->IsEnabled());
}

// The fifth argument decides whether the label says anything: the last fill passes false and gets
// an empty text although the count is 9. All three fills use one cell, so each text must also
// replace the one before.
TEST_F(RewardCell, SkinsFireAndHiddenCountsReadAsTheirKindSays) {
  cell->SetData(Good(kSkin, 1), nullptr, 1.0f, false, true, false, nullptr);
  EXPECT_EQ(cell->_countTxt->Text(), "Skin");
  cell->SetData(Good(kFiveFire, 1), nullptr, 1.0f, false, true, false, nullptr);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: "5
  // " with any wording after it passes, "15 " does not.
  EXPECT_EQ(cell->_countTxt->Text().rfind("5 ", 0), 0u) << "the games of the fire, not a count";
  cell->SetData(Good(kCoin, 9), nullptr, 1.0f, false, false, false, nullptr);
  EXPECT_EQ(cell->_countTxt->Text(), "");
}

TEST_F(RewardCell, ARefilledCellKeepsOneItemViewAndOneTapHandler) {
  int taps = 0;
  cell->SetData(Good(kPerk, 5), nullptr, 0.5f, false, true, false, [&] { ++taps; });
  ASSERT_EQ(ItemViews(), 1);
  // Holding a reference keeps the first view's object available, so it can still be asked whether
  // it was destroyed after the panel has let it go.
  Ref<SceneObject> first(&cell->_itemPanel->GetTransform()->GetChild(0)->Owner());
  // With the fill above this makes three fills, each with an action. If handlers piled up, the
  // single press below would count 3 taps instead of 1.
  for (int fill = 0; fill < 2; ++fill)
    cell->SetData(Good(kPerk, 5), nullptr, 0.5f, false, true, false, [&] { ++taps; });
  EXPECT_EQ(ItemViews(), 1);
  EXPECT_TRUE(first->IsDestroyed()) << "the earlier perk views are gone, not set aside";
  cell->_btnPanel->Press();
  EXPECT_EQ(taps, 1);
  cell->SetData(Good(kCoin, 5), nullptr, 0.5f, false, true, false, nullptr);
  EXPECT_EQ(ItemViews(), 0) << "an icon good shows no item view";
  cell->_btnPanel->Press();
  EXPECT_EQ(taps, 1) << "a fill without an action makes the tap do nothing";
}

TEST_F(RewardCell, APerkViewSitsWhereItsTemplateSitsInACellPinnedByItsTop) {
  auto rect = [this](const char* path) {
    return engine::RefCast<engine::RectTransform>(root->GetTransform()->Find(path));
  };
  auto cellRect = engine::RefCast<engine::RectTransform>(root->GetTransform());
  cellRect->SetSizeDelta({170.0f, 170.0f});
  // With the pivot on the top edge, the cell's pivot lies 170 / 2 = 85 above its centre. A view
  // placed by the cell's pivot instead of its template's place would be off by that much.
  cellRect->SetPivot({0.5f, 1.0f});
  for (const char* path : {"Item", "PerkTemplate"}) {
    // Panel and template get the same size and place, so the expected offset of the view inside
    // the panel is exactly zero.
    rect(path)->SetSizeDelta({100.0f, 100.0f});
    rect(path)->SetAnchoredPosition({0.0f, 0.0f});
  }
  cell->SetData(Good(kPerk, 2), nullptr, 0.6f, false, true, false, nullptr);
  ASSERT_EQ(ItemViews(), 1);
  auto view = engine::RefCast<engine::RectTransform>(cell->_itemPanel->GetTransform()->GetChild(0));
  EXPECT_EQ(view->AnchoredPosition(), glm::vec2(0.0f, 0.0f))
      << "centred in the item panel, not half a cell low";
}

/// A milestone whose claim button and animation player exist; its player knows the
/// three states the milestone plays.
class Milestone : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The record types are registered with this Lua state before Info reads one out of it.
    Pelorin::Match3::LuaDatas::DataAutoRegister::Init(lua);
    root = SceneObject::CreateWith<engine::RectTransform>("Milestone");
    item = root->AddComponent<GrandTotalPointItem>();
    item->_collectPoint = SceneObject::Create("Point", root->GetTransform());
    auto claim = SceneObject::CreateWith<engine::RectTransform>("Claim", root->GetTransform());
    item->_btnClaim = claim->AddComponent<engine::Button>();
    item->_sAnim = root->AddComponent<engine::ClipPlayer>();
    for (const char* clip : {"Hide", "Default", "Idle"})
      item->_sAnim->AddClip(engine::MakeRef<engine::AnimationClip>(clip, 1.0f));
  }
  void TearDown() override {
    root->DestroyNow();
    SceneTest::TearDown();
  }
  // Each call assigns a new table to the global, so an earlier record's table is not changed. In
  // these tests status 1 is claimable and 2 is claimed.
  Ref<Pelorin::Match3::LuaDatas::ActivityProgressRewardList> Info(int status) {
    lua->Run("info = { value = 40, status = " + std::to_string(status) +
             ", rewards = { { id = 1, count = 5 } } }");
    return engine::ReadTableValue<Ref<Pelorin::Match3::LuaDatas::ActivityProgressRewardList>>(
        *lua->Globals(), std::string_view("info"));
  }
  // Created with the fixture, so it is ready when SetUp registers the records, and declared first,
  // so it is released after the members below.
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<SceneObject> root;
  Ref<GrandTotalPointItem> item;
};

TEST_F(Milestone, AClaimedOneHidesItsButtonAndAClaimableOneCallsWithItsIndex) {
  item->SetData(Info(2), 3, false, true);
  EXPECT_FALSE(item->_btnClaim->Owner().ActiveSelf());
  EXPECT_TRUE(item->_sAnim->IsPlaying("Default"));
  // Idle serves as a marker: the claimed fill left Default playing, so finding Idle later shows
  // that the claimable fills started nothing else.
  item->_sAnim->Play("Idle");
  int claimed = -1;
  item->OnClickClaim = [&](int at) { claimed = at; };
  for (int fill = 0; fill < 2; ++fill) item->SetData(Info(1), 4, false, true);
  EXPECT_TRUE(item->_btnClaim->Owner().ActiveSelf());
  EXPECT_TRUE(item->_sAnim->IsPlaying("Idle")) << "a claimable one without isPlay keeps its animation";
  // The button must report 4, the index of the latest fill, and not 3 from the claimed fill before
  // it.
  item->_btnClaim->Press();
  EXPECT_EQ(claimed, 4) << "one handler however often it is filled";
}

TEST_F(Milestone, WithoutAnAnimationPlayerAClaimedOneStillHidesItsButton) {
  item->_sAnim = nullptr;
  // The third argument asks for the animation, so this fill takes the playing path with no player
  // and must still show the button.
  item->SetData(Info(1), 0, true, true);
  ASSERT_TRUE(item->_btnClaim->Owner().ActiveSelf());
  item->SetClaimed(2, false);
  EXPECT_FALSE(item->_btnClaim->Owner().ActiveSelf());
}

/// A stage gift cell with its three presentations and a star row; the card table holds
/// a gold card and legend cards of one, two and three stars.
class StageGiftCell : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Pelorin::Match3::LuaDatas::DataAutoRegister::Init(lua);
    auto loader = ConfigResourceLoader::Instance();
    savedCards = loader->CardConfigs;
    savedIds = loader->IdConfigs;
    loader->CardConfigs = ConfigList<Pelorin::Match3::Datas::CardConfig>::New();
    // The id table is left empty, so id 1, used below as the good that is no card, has a row in
    // neither table.
    loader->IdConfigs = ConfigList<IdConfig>::New();
    for (auto [id, grade, star] : {std::tuple{101, 2, 3}, {131, 4, 1}, {132, 4, 2}, {133, 4, 3}}) {
      auto row = engine::MakeRef<Pelorin::Match3::Datas::CardConfig>();
      row->id = id;
      row->grade = grade;
      row->star = star;
      loader->CardConfigs.Add(row);
    }
    root = SceneObject::CreateWith<engine::RectTransform>("StageGiftCell");
    for (const char* part : {"Card", "Prize", "Prop"})
      SceneObject::CreateWith<engine::RectTransform>(part, root->GetTransform());
    auto stars = SceneObject::CreateWith<engine::RectTransform>("Stars", root->GetTransform()->Find("Card"));
    stars->AddComponent<Pelorin::Match3::Views::UICardStarView>();
    // Added after the star row, which sits under "Card"; the tests read _cardStar without
    // assigning it, so the view must find it.
    cell = root->AddComponent<Pelorin::Match3::Views::StageGiftPrizeItemView>();
  }
  void TearDown() override {
    root->DestroyNow();
    ConfigResourceLoader::Instance()->CardConfigs = savedCards;
    ConfigResourceLoader::Instance()->IdConfigs = savedIds;
    SceneTest::TearDown();
  }
  void Show(std::int32_t id) {
    lua->Run("good = { id = " + std::to_string(id) + ", count = 1 }");
    cell->ShowItem(engine::ReadTableValue<Ref<Pelorin::Match3::LuaDatas::BaseCommodity>>(
        *lua->Globals(), std::string_view("good")));
  }
  // Reads the row's own flag, so a hidden "Card" parent is not mistaken for a hidden star row.
  bool StarsShown() { return cell->_cardStar->Owner().ActiveSelf(); }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  ConfigList<Pelorin::Match3::Datas::CardConfig> savedCards;
  ConfigList<IdConfig> savedIds;
  Ref<SceneObject> root;
  Ref<Pelorin::Match3::Views::StageGiftPrizeItemView> cell;
};

// Neither value decides alone: 101 and 133 both have three stars but only 101, of grade 2, shows
// the row, while 131 and 132 share grade 4 with 133 and show it. Card 133 follows a shown row both
// times, and 131 follows a hidden one, so the flag must be set in both directions.
TEST_F(StageGiftCell, TheStarRowShowsOnlyWhatTheCardsGradeAndStarDraw) {
  const struct {
    std::int32_t id;
    bool shown;
  } cases[] = {{101, true}, {133, false}, {131, true}, {132, true}, {133, false}};
  for (const auto& c : cases) {
    Show(c.id);
    EXPECT_EQ(StarsShown(), c.shown) << "card " << c.id << ", after the one before";
  }
  Show(1);
  EXPECT_FALSE(StarsShown()) << "a good that is no card shows no stars";
}

}  // namespace
