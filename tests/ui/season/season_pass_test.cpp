// The season pass's parts: the shared drag of its two lists, the level rows, the
// preview strip and the season-end cells.
#include <gtest/gtest.h>

#include <string>

#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "engine/app/application.h"
#include "engine/render/texture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_fixture.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/season/season_end_views.h"
#include "ui/season/season_pass_scroll.h"
#include "ui/season/season_pass_views.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Services::ConfigList;
using Services::ConfigResourceLoader;

// ---- The two lists share one drag.

class NestedLists : public engine::testing::UiTest {
 protected:
  // Everything is wired while the outer object is inactive and switched on last, so both lists
  // come alive with their content set and the other list already in the tree.
  void SetUp() override {
    UiTest::SetUp();
    auto outerView = Make("Outer", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {1080, 1920}});
    outerView->Owner().SetActive(false);
    outerContent = Make("OuterContent", outerView, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto innerView = Make("Inner", outerContent, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {1080, 1000}});
    // The content is 3000 tall in a view of 1000, which leaves 2000 to scroll. An inner position
    // of 1000 is therefore well inside its range.
    innerContent = Make("InnerContent", innerView, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000}});
    outer = outerView->Owner().AddComponent<UISeasonPassParentScrollRect>();
    outer->content = outerContent;
    outer->horizontal = false;
    // The scroll rect itself sets no bounds here, so the stops the tests expect, at 200 above and
    // 500 below, have to come from the shared drag.
    outer->movementType = engine::ScrollRect::MovementType::Unrestricted;
    inner = innerView->Owner().AddComponent<UISeasonPassChildScrollRect>();
    inner->content = innerContent;
    inner->horizontal = false;
    outerView->Owner().SetActive(true);
    // The outer content is as tall as the screen and a margin; a short one here makes
    // its far limit easy to reach.
    outerContent->SetSizeDelta({0, kOuterHeight});
  }
  /// One drag of the inner list from canvas height `fromY` by `moves` steps of `stepUp`.
  void DragInner(float fromY, int moves, float stepUp) {
    // Pointer positions grow downwards while content positions grow upwards, so a positive
    // `stepUp` becomes a negative delta and raises the lists. The same event object serves the
    // whole drag, and its position and delta move together, so a handler may read either one.
    auto e = engine::MakeRef<engine::PointerEventData>();
    e->position = Screen(540, fromY);
    inner->OnBeginDrag(*e);
    for (int i = 0; i < moves; ++i) {
      e->delta = {0, -stepUp};
      e->position += e->delta;
      inner->OnDrag(*e);
    }
    // Ending the drag matters to tests that drag twice: the next begin takes a new starting point
    // for the outer list's limit.
    inner->OnEndDrag(*e);
  }
  float OuterY() const { return outerContent->AnchoredPosition().y; }
  float InnerY() const { return innerContent->AnchoredPosition().y; }

  static constexpr float kOuterHeight = 200;
  Ref<RectTransform> outerContent, innerContent;
  Ref<UISeasonPassParentScrollRect> outer;
  Ref<UISeasonPassChildScrollRect> inner;
};

TEST_F(NestedLists, EachListFindsTheOtherWhenMade) {
  // The links are weak, so they are locked before they are compared. Nothing in the fixture sets
  // them; the lists must have found each other through the tree.
  EXPECT_EQ(outer->uISeasonPassChildScrollRect.Lock(), inner);
  EXPECT_EQ(inner->uISeasonPassParentScrollRect.Lock(), outer);
}

TEST_F(NestedLists, AnUpwardDragLiftsTheOuterListUpToItsHeightAndTheWheelStaysInside) {
  // Four steps of 100 make 400. The outer list may take only 200 of that, its content's height, so
  // the inner list must have moved the other 200.
  DragInner(500, 4, 100);
  EXPECT_FLOAT_EQ(OuterY(), kOuterHeight) << "the outer list stops at its content's height";
  EXPECT_FLOAT_EQ(OuterY() + InnerY(), 400)
      << "together the lists follow the finger, the inner one alone at the end";
  auto wheel = engine::MakeRef<engine::PointerEventData>();
  wheel->scrollDelta = {0, -3};
  // The wheel event goes to the inner list, the one under the pointer, just as the drags do.
  inner->OnScroll(*wheel);
  EXPECT_FLOAT_EQ(OuterY(), kOuterHeight) << "a wheel over the levels never moves the outer list";
}

TEST_F(NestedLists, ADownwardDragReachesTheOuterListOnlyPastTheTopAndNotFarBelowItsStart) {
  // Starting at 1000, a pull of 100 down leaves the inner list at 900, still short of its top at
  // 0, so nothing passes to the outer one.
  innerContent->SetAnchoredPosition({0, 1000});
  DragInner(1000, 1, -100);
  EXPECT_FLOAT_EQ(InnerY(), 900);
  EXPECT_FLOAT_EQ(OuterY(), 0) << "a list not pulled past its top keeps the drag";

  // With the inner list back at its top, any further pull down goes past it and reaches the outer
  // list.
  innerContent->SetAnchoredPosition({0, 0});
  // Six steps ask for 600 down, but the outer list follows for 500 and ignores the rest.
  DragInner(1200, 6, -100);
  EXPECT_FLOAT_EQ(OuterY(), -500) << "beyond 500 pixels below its start the outer list ignores the drag";
  // The limit is measured from where the outer list stood when the drag began, not from 0. This
  // drag begins at -500, so one more step of 100 is allowed and ends at -600.
  DragInner(1200, 1, -100);
  EXPECT_FLOAT_EQ(OuterY(), -600) << "a new drag counts from its own start";
}

// ---- Rows, strip and cells.

constexpr std::int32_t kCoin = 1, kFireGames = 2, kFireTime = 6, kSpin = 4, kPerk = 203, kEmote = 901,
                       kStickerBox = 20060, kOtherBox = 20001;

// Shared stage for rows, strip and end cells: a small goods table in place of the loaded one, a
// Lua state to build prizes in, and an application that can be stepped so that tweens run.
class SeasonCells : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    LuaDatas::DataAutoRegister::Init(lua);
    auto loader = ConfigResourceLoader::Instance();
    // The loader is a single instance that outlives the test, so its tables are set aside and
    // replaced rather than added to. TearDown puts them back.
    savedIds = loader->IdConfigs;
    savedEmotes = loader->ExpressionConfigs;
    savedCards = loader->CardConfigs;
    loader->IdConfigs = ConfigList<Datas::IdConfig>::New();
    loader->ExpressionConfigs = ConfigList<Datas::ExpressionConfig>::New();
    loader->CardConfigs = ConfigList<Datas::CardConfig>::New();
    // The meaning of `param` depends on the type: "5" is a number of games for one fire good,
    // "7200" a duration in seconds for the other. The emote has no icon, and the two boxes share
    // one but differ in id and type.
    const struct {
      std::int32_t id, type;
      const char* param;
      const char* icon;
    } rows[] = {{kCoin, 1, "", "coin"},      {kFireGames, 2, "5", "fire"}, {kFireTime, 3, "7200", "fire"},
                {kSpin, 4, "", "spin"},      {kPerk, 5, "", "perk"},       {kEmote, 0, "", ""},
                {kStickerBox, 6, "", "box"}, {kOtherBox, 7, "", "box"}};
    for (const auto& r : rows) {
      auto row = engine::MakeRef<Datas::IdConfig>();
      row->id = r.id;
      row->type = r.type;
      row->param = r.param;
      row->icon = r.icon;
      // Expected texts look up the same key, for example "item.901", so the tests hold whatever
      // the language table returns for it.
      row->localizeKey = "item." + std::to_string(r.id);
      loader->IdConfigs.Add(row);
    }
  }
  void TearDown() override {
    auto loader = ConfigResourceLoader::Instance();
    loader->IdConfigs = savedIds;
    loader->ExpressionConfigs = savedEmotes;
    loader->CardConfigs = savedCards;
    engine::Application::Reset();
    UiTest::TearDown();
  }
  // Builds a prize by running a Lua assignment and reading the global back. Each call assigns a
  // new table, so two items made for one `SetPrize` call stay separate, whichever argument is
  // evaluated first.
  Ref<LuaDatas::RewardListItem> Item(std::int32_t id, std::int32_t count, std::int32_t level = 1) {
    lua->Run("item = { id = " + std::to_string(id) + ", count = " + std::to_string(count) +
             ", level = " + std::to_string(level) + " }");
    return engine::ReadTableValue<Ref<LuaDatas::RewardListItem>>(*lua->Globals(), std::string_view("item"));
  }
  template <class T>
  Ref<T> Part(const std::string& name, const Ref<RectTransform>& parent) {
    return Make(name, parent)->Owner().AddComponent<T>();
  }
  static std::string Localized(const std::string& key) {
    return Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(key);
  }
  // Counts 60 steps to a second and adds one, so that a tween ending exactly at the limit has
  // finished: 0.5 gives 31 steps, 1.0 gives 61.
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  /// An emote template: an inactive image item.
  Ref<UIExpressionImgItem> EmoteTemplate(const Ref<RectTransform>& parent) {
    auto object = Make("Emote", parent);
    object->Owner().AddComponent<engine::UiImage>();
    auto emote = object->Owner().AddComponent<UIExpressionImgItem>();
    // The template stays inactive so that it never shows itself; the emotes that do show appear as
    // children of the prize image.
    object->Owner().SetActive(false);
    return emote;
  }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  ConfigList<Datas::IdConfig> savedIds;
  ConfigList<Datas::ExpressionConfig> savedEmotes;
  ConfigList<Datas::CardConfig> savedCards;
};

// A row assembled by hand with its free and paid sides, so that one `SetPrize` call can test a
// different kind of prize on each.
class SeasonRow : public SeasonCells {
 protected:
  void SetUp() override {
    SeasonCells::SetUp();
    auto root = Make("Row");
    row = root->Owner().AddComponent<UISeasonPassIteamPrize>();
    row->_firstmage = Ref<SceneObject>(&Make("First", root)->Owner());
    row->_IndexImage = Ref<SceneObject>(&Make("Badge", root)->Owner());
    row->_IndexText = Part<engine::UiText>("Index", root);
    row->_freemage = Part<engine::UiImage>("FreeIcon", root);
    row->_payImage = Part<engine::UiImage>("PayIcon", root);
    row->_freeText = Part<engine::UiText>("FreeText", root);
    row->_payText = Part<engine::UiText>("PayText", root);
    row->_payprivilegeimage = Ref<SceneObject>(&Make("Privilege", root)->Owner());
    row->_freeProp = Part<UIPropPrizeView>("FreePerk", root);
    row->_payProp = Part<UIPropPrizeView>("PayPerk", root);
    row->ExpImgTemplate = EmoteTemplate(root);
  }
  Ref<UISeasonPassIteamPrize> row;
};

TEST_F(SeasonRow, TheBadgeShowsTheLevelLessOneAndTheFirstRowItsMarker) {
  // The badge reads one less than the index: 2 shows "1" and 31 shows "30". Index 1 would show 0,
  // so it gets the marker instead.
  const struct {
    int index;
    bool first;
    const char* text;
  } cases[] = {{1, true, ""}, {2, false, "1"}, {31, false, "30"}};
  for (const auto& c : cases) {
    row->SetIndex(c.index);
    EXPECT_EQ(row->_firstmage->ActiveSelf(), c.first) << c.index;
    EXPECT_EQ(row->_IndexImage->ActiveSelf(), !c.first) << c.index;
    // The first row's text is not checked, because its badge is switched off.
    if (!c.first) EXPECT_EQ(row->_IndexText->Text(), c.text);
  }
}

TEST_F(SeasonRow, FireGoodsReadAsGamesOrTimeAndThePrivilegeShowsOnlyItsMarker) {
  const auto games = Localized("reward.onfire.games");
  // 7200 is the fire-time good's `param`, formatted by the same tool, so the expected text follows
  // the current language.
  const auto twoHours = Pelorin::Tools::LurvikTools::Instance()->GetDayTimeLeft(7200);
  // The fire-games good has a count of 1, so the 5 in the text comes from its `param`.
  row->SetPrize(Item(kFireGames, 1), Item(UISeasonPassIteamPrize::kPrivilegeId, 1));
  EXPECT_EQ(row->_freeText->Text(), "5 " + games);
  EXPECT_TRUE(row->_payprivilegeimage->ActiveSelf());
  EXPECT_FALSE(row->_payImage->Owner().ActiveSelf());
  EXPECT_FALSE(row->_payText->Owner().ActiveSelf());
  EXPECT_FALSE(row->_payProp->Owner().ActiveSelf());

  // The same row is filled again, so whatever the privilege hid must come back. Three goods of two
  // hours read as the duration and "x3"; the durations are not added up to six hours.
  row->SetPrize(Item(kFireTime, 1), Item(kFireTime, 3));
  EXPECT_EQ(row->_freeText->Text(), twoHours) << "one fire-time good shows its duration alone";
  EXPECT_EQ(row->_payText->Text(), twoHours + " x3");
  EXPECT_FALSE(row->_payprivilegeimage->ActiveSelf()) << "the next fill clears the marker";
  EXPECT_TRUE(row->_payImage->Owner().ActiveSelf());
}

TEST_F(SeasonRow, ARefilledEmoteRowKeepsOneEmoteAndPerksShowTheirPrizeView) {
  row->SetPrize(Item(kEmote, 1), Item(kPerk, 2));
  row->SetPrize(Item(kEmote, 1), Item(kPerk, 2));
  // A step runs before the children are counted, so that a removal put off until the end of a step
  // has taken place.
  engine::Application::RunStep();
  EXPECT_EQ(row->objs.size(), 1u);
  EXPECT_EQ(row->_freemage->GetTransform()->ChildCount(), 1) << "the first fill's emote is gone";
  // Only the image component is turned off. The emote is a child of that object and would vanish
  // with it if the object were made inactive.
  EXPECT_FALSE(row->_freemage->IsEnabled());
  EXPECT_FALSE(row->_freeText->Owner().ActiveSelf());
  EXPECT_TRUE(row->_payProp->Owner().ActiveSelf());
  EXPECT_EQ(row->_payText->Text(), "x2");

  // Ordinary goods on both sides must undo the special fills: the emote list empties, the icon is
  // drawn again, the count returns and the perk view closes.
  row->SetPrize(Item(kCoin, 50), Item(kCoin, 80));
  EXPECT_TRUE(row->objs.empty());
  EXPECT_TRUE(row->_freemage->IsEnabled());
  EXPECT_EQ(row->_freeText->Text(), "x50");
  EXPECT_FALSE(row->_payProp->Owner().ActiveSelf());
}

class PreviewStrip : public SeasonCells {
 protected:
  void SetUp() override {
    SeasonCells::SetUp();
    auto root = Make("Strip");
    // As with the nested lists, the parts are assigned while the strip is inactive, and `Init` is
    // called only after it is switched on.
    root->Owner().SetActive(false);
    strip = root->Owner().AddComponent<UISeasonPassDownPopView>();
    auto bg = Make("Bg", root);
    strip->_uIDownPopBg = bg->Owner().AddComponent<engine::UiImage>();
    // The background starts at the hidden height, the position the strip must slide in from and
    // return to.
    bg->SetAnchoredPosition({0, UISeasonPassDownPopView::kHiddenY});
    strip->_uIPrizeImage = Part<engine::UiImage>("Prize", bg);
    strip->_uIPrizeText = Part<engine::UiText>("Name", bg);
    strip->_skinText = Part<engine::UiText>("Skin", bg);
    strip->_uIpopbutton = bg->Owner().AddComponent<engine::Button>();
    strip->ExpImgTemplate = EmoteTemplate(root);
    root->Owner().SetActive(true);
    strip->Init();
    strip->OnclickPopPrize = [this](std::int32_t level) { tapped.push_back(level); };
  }
  // It is the background that slides, not the strip's root, so its position tells whether the
  // strip is out (`kHiddenY`) or in (0).
  float StripY() const {
    return engine::RefCast<RectTransform>(strip->_uIDownPopBg->Owner().GetTransform())->AnchoredPosition().y;
  }
  Ref<UISeasonPassDownPopView> strip;
  std::vector<std::int32_t> tapped;
};

TEST_F(PreviewStrip, AnEmoteFirstStaysHiddenUntilAPictureHasBeenShownAndATapReportsTheLevel) {
  strip->_uIpopbutton->Press();
  EXPECT_TRUE(tapped.empty()) << "nothing is shown yet";

  strip->ChangePrize(Item(kEmote, 1, 3));
  EXPECT_EQ(strip->_uIPrizeText->Text(), "Tier3 : " + Localized("item.901"));
  // A full second gives a slide time to finish, so a strip still at the hidden height really did
  // not start one.
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(StripY(), UISeasonPassDownPopView::kHiddenY) << "no picture yet: the strip stays out";

  // What lets the strip in is a sprite on the prize image. An emote brings none, so one is set
  // directly.
  strip->_uIPrizeImage->sprite =
      engine::Sprite::Create(engine::Texture::Create(engine::Image(4, 4)));  // an icon prize shown earlier
  strip->ChangePrize(Item(kEmote, 1, 4));
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(StripY(), 0.0f);
  EXPECT_FALSE(strip->_uIPrizeImage->IsEnabled()) << "the emote shows in place of the icon";
  EXPECT_EQ(strip->_uIPrizeImage->GetTransform()->ChildCount(), 1) << "the first emote went with its prize";
  strip->_uIpopbutton->Press();
  // Exactly one entry shows both that the early press reported nothing and that the tap gives the
  // latest prize's level, 4 rather than 3.
  EXPECT_EQ(tapped, std::vector<std::int32_t>{4});

  strip->ClosePrize();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(StripY(), UISeasonPassDownPopView::kHiddenY);
}

// ---- The season-end cells.

TEST_F(SeasonCells, SeasonEndPrizesReadWithTheirCountOnlyForCountedGoods) {
  // The two boxes are the telling pair: they share an icon, yet only one of them reads with its
  // count.
  const struct {
    std::int32_t id;
    bool counted;
  } cases[] = {{kSpin, true},  {kCoin, true},       {kFireGames, true},
               {kPerk, false}, {kStickerBox, true}, {kOtherBox, false}};
  for (const auto& c : cases) EXPECT_EQ(UISeasonCardView::NameShowsCount(c.id), c.counted) << c.id;

  auto root = Make("Card");
  auto cell = root->Owner().AddComponent<UISeasonCardView>();
  cell->_prizeImg = Part<engine::UiImage>("Prize", root);
  cell->_NameText = Part<engine::UiText>("Name", root);
  cell->_cupImg = Part<engine::UiImage>("Cup", root);
  // Season-end prizes are read as commodities, which are given an id and a count but no level.
  // Three spins read as the number and then the name, without an "x".
  lua->Run("spins = { id = 4, count = 3 }");
  cell->Init(engine::ReadTableValue<Ref<LuaDatas::Commodity>>(*lua->Globals(), std::string_view("spins")));
  EXPECT_EQ(cell->_NameText->Text(), "3 " + Localized("item.4"));
  EXPECT_FALSE(cell->_cupImg->Owner().ActiveSelf());
  // The cup reuses the same cell, so its name must replace the prize's text and the prize icon
  // must stop drawing.
  cell->ShowCup("cup_3800", "Legend");
  EXPECT_EQ(cell->_NameText->Text(), "Legend");
  EXPECT_FALSE(cell->_prizeImg->IsEnabled());
}

TEST_F(SeasonCells, ASeasonPrizeShowsItsCountFromTwo) {
  auto root = Make("Prize");
  auto cell = root->Owner().AddComponent<SeasonPrizeView>();
  cell->_seasonPrizeText = Part<engine::UiText>("Name", root);
  cell->_seasonPrizeImage = Part<engine::UiImage>("Icon", root);
  // One cell is filled twice. A single coin reads as its name alone, while two put "x2 " before
  // the name, unlike the card above, which shows a bare number.
  for (auto [count, text] : {std::pair{1, Localized("item.1")}, {2, "x2 " + Localized("item.1")}}) {
    lua->Run("coins = { id = 1, count = " + std::to_string(count) + " }");
    cell->Init(engine::ReadTableValue<Ref<LuaDatas::Commodity>>(*lua->Globals(), std::string_view("coins")));
    EXPECT_EQ(cell->_seasonPrizeText->Text(), text);
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Views
