/*
 * Puts one card cell through ownership, selection, skins, sales and protection, and reads the
 * outcome mostly off its named child objects. Every test starts from the fixture's cell for card
 * 104, with no card record yet; it sets the record or the config row, calls one of the cell's own
 * methods and looks again. The records are backed by Lua tables, so a script line can change one
 * under the cell between two refreshes. The config loader and the activity manager are shared
 * singletons, so what a test puts into them has to be taken out again before the next one.
 */
#include "home/cards/ui_card_display_view.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/config_resource_loader.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/log.h"
#include "home/home_cell_fixture.h"
#include "net/http_service.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;

using testing::AddPart;

/// A cell as the card page's templates build it, for one card row.
class CardCell : public testing::HomeCellTest {
 protected:
  // The cell is put together while its root is inactive and switched on once all the parts are
  // there. Parents are added before their children, Body before Body/Count and that before
  // Body/Count/Value.
  void SetUp() override {
    HomeCellTest::SetUp();
    auto root = SceneObject::CreateWith<RectTransform>("Cell");
    root->SetActive(false);
    AddPart("Body", root)->AddComponent<engine::Button>();
    for (const char* part : {"Body/Back", "Body/Role", "Body/RoleLock"})
      AddPart(part, root)->AddComponent<engine::UiImage>();
    for (const char* part :
         {"Body/Count", "Body/Price", "Body/Cooldown", "Body/Note", "Body/New", "Body/Sale", "Body/Ad",
          "Body/Mask", "PlayButton", "CoinPlayButton", "AddButton"})
      AddPart(part, root);
    AddPart("Body/Count/Value", root)->AddComponent<engine::UiText>();
    AddPart("Body/Price/Value", root)->AddComponent<engine::UiText>();
    AddPart("Body/Name", root)->AddComponent<engine::UiText>();
    cell = root->AddComponent<UICardDisplayView>();
    root->SetActive(true);
    cell->CardConfig = engine::MakeRef<Datas::CardConfig>();
    // The tests lean on this id elsewhere: in the preference key NewCard104, in the cardId of the
    // league sales and in the text of the logged error.
    cell->CardConfig->id = cell->CardId = 104;
    cell->CardConfig->unlock = 1;
    cell->CardConfig->price = 1200;
    cell->CardConfig->price_type = 2;
  }
  void TearDown() override {
    // A league activity read from this test's Lua state must not outlive it.
    Managers::ActivityManager::Instance()->RemoveActivityInfo(
        static_cast<std::int32_t>(LuaDatas::ActivityType::League));
    // The cell goes first, while everything the base fixture set up still stands.
    cell->Owner().DestroyNow();
    HomeCellTest::TearDown();
  }
  // Gives the cell a record backed by the Lua global `card`, which later script lines change in
  // place. It does not refresh the cell, so the caller follows with Init or RefreshInfo where the
  // look matters. Own(0) is a record with no copies, which differs from having no record at all.
  void Own(int count) {
    cell->CardCommodity = Record<LuaDatas::CardCommodity>(
        "card", "{ id = 104, count = " + std::to_string(count) + ", skinId = 0 }");
  }
  // Reads the part's own flag and not its parents', so a part under a hidden parent can still
  // count as shown. The path must name a part that SetUp or the test has added.
  bool Shown(const char* path) { return cell->GetTransform()->Find(path)->Owner().ActiveSelf(); }

  Ref<UICardDisplayView> cell;
};

// Own is not called here, so the cell has no record and counts as locked. The row's unlock value
// then decides: 1 keeps the card on the page as a shadow, 0 hides the whole cell.
TEST_F(CardCell, UnownedCardsShowAsTheirRowSays) {
  cell->Init();
  EXPECT_TRUE(cell->IsLocked);
  EXPECT_TRUE(Shown("Body/RoleLock"));
  EXPECT_FALSE(Shown("Body/Role"));
  EXPECT_TRUE(cell->Owner().ActiveSelf()) << "a shadowed card stays on the page";
  cell->CardConfig->unlock = 0;
  cell->RefreshInfo();
  EXPECT_FALSE(cell->Owner().ActiveSelf()) << "a card that shows only when owned hides";
}

// A cell draws only the pictures it shows, once it is on screen: a locked card its
// shadow, an owned one its hero, a card on a page made hidden nothing until the page
// opens; the home page's dozens of cards would otherwise hold all of them in memory.
TEST_F(CardCell, OnlyWhatIsShownHasItsPictureDrawn) {
  constexpr const char* kSquare =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
  engine::testing::TempDir dir;
  // Pairs the pack's entry for an address with the bytes stored for it; both pictures are the same
  // square, since only their presence is checked.
  const auto file = [&](std::string address) {
    return std::pair{engine::testing::Entry(std::move(address), "image", {}, kSquare), std::string(kSquare)};
  };
  engine::testing::WritePack(dir.Path() / "pack", "1.0.0",
                             {file("home/card_104.svg"), file("home/card_104_lock.svg")});
  ASSERT_TRUE(engine::Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
  cell->CardConfig->icon = "card_104";
  cell->CardConfig->icon_lock = "card_104_lock";
  const auto picture = [&](const char* path) {
    return cell->GetTransform()->Find(path)->Owner().GetComponent<engine::UiImage>()->sprite;
  };
  // The cell's own flag stays on and only its parent is off, so the cell has to go by whether it
  // is really on screen, not by its own flag.
  auto page = SceneObject::CreateWith<RectTransform>("Page");
  page->SetActive(false);
  cell->GetTransform()->SetParent(page->GetTransform());
  cell->Init();
  EXPECT_FALSE(picture("Body/RoleLock")) << "nothing while the page is hidden";
  // Neither Init nor RefreshInfo runs between the two checks: opening the page must be enough to
  // bring the picture.
  page->SetActive(true);
  EXPECT_TRUE(picture("Body/RoleLock"));
  EXPECT_FALSE(picture("Body/Role")) << "a locked card draws no hero";
  Own(1);
  cell->RefreshInfo();
  EXPECT_TRUE(picture("Body/Role")) << "the hero, once owned";
  // Taken off the page first, because destroying the page would take its children along and
  // TearDown still needs the cell.
  cell->GetTransform()->SetParent(nullptr);
  page->DestroyNow();
  engine::Assets::Shutdown();
}

// One copy keeps the badge down and three raise it with the text "3", so the badge follows the
// count at each refresh.
TEST_F(CardCell, CopiesBadgeShowsFromTwoCopies) {
  Own(1);
  cell->Init();
  EXPECT_FALSE(cell->IsLocked);
  EXPECT_FALSE(Shown("Body/Count"));
  Own(3);
  cell->RefreshInfo();
  EXPECT_TRUE(Shown("Body/Count"));
  EXPECT_EQ(cell->CurCardCount, 3);
  EXPECT_EQ(cell->_countText->Text(), "3");
}

// The record exists but holds no copies, so the price type picks the panel: 1 the cooldown, 2 the
// price, 3 neither.
TEST_F(CardCell, UnselectingAnEmptyCardShowsItsPricePanel) {
  Own(0);
  const struct {
    int priceType;
    bool cooldown, price;
  } cases[] = {{1, true, false}, {2, false, true}, {3, false, false}};
  for (const auto& c : cases) {
    cell->_TimeDownPnl->SetActive(c.priceType == 3);  // a cash card hides a shown cooldown
    // For types 1 and 2 both panels start hidden, so one that is up afterwards was raised by
    // UnSelect and is not left over from the case before.
    cell->_coinPnl->SetActive(false);
    cell->CardConfig->price_type = c.priceType;
    cell->UnSelect();
    EXPECT_EQ(Shown("Body/Cooldown"), c.cooldown) << "price type " << c.priceType;
    EXPECT_EQ(Shown("Body/Price"), c.price) << "price type " << c.priceType;
  }
}

// The mark is kept in the preferences under "NewCard" and the card's id. CloseNew deletes the key
// instead of storing a zero, and the advert mark, which had given way, comes back.
TEST_F(CardCell, NewMarkHidesTheOthersUntilSeen) {
  Own(1);
  cell->CardConfig->price_type = 4;  // an advert card
  engine::Preferences::SetInt("NewCard104", 1);
  cell->ShowNew();
  EXPECT_TRUE(Shown("Body/New"));
  EXPECT_FALSE(Shown("Body/Ad"));
  cell->CloseNew();
  EXPECT_FALSE(engine::Preferences::HasKey("NewCard104"));
  EXPECT_FALSE(Shown("Body/New"));
  EXPECT_TRUE(Shown("Body/Ad"));
}

TEST_F(CardCell, PressesOnUnownedCardsDoNothing) {
  int selects = 0;
  cell->OnSelect = [&selects](bool) { ++selects; };
  cell->Init();
  cell->_selectBtn->onClick();
  EXPECT_EQ(selects, 0);
  // Only the record changes, with no refresh, and the next press counts: a press goes by the
  // record as it is at that moment.
  Own(1);
  cell->_selectBtn->onClick();
  EXPECT_EQ(selects, 1);
}

TEST_F(CardCell, SelectLiftsTheCardAndUnselectPutsItBack) {
  Own(1);
  cell->Init();
  cell->Select(true);
  // The lift is reached over several frames, so the steps let it run out before the position is
  // read; the same holds for the way down.
  for (int i = 0; i < 30; ++i) engine::Application::RunStep();
  EXPECT_TRUE(cell->isSlect);
  EXPECT_NEAR(cell->_Cardbody->LocalPosition().y, 30.0f, 0.01f);
  cell->UnSelect();
  for (int i = 0; i < 30; ++i) engine::Application::RunStep();
  EXPECT_FALSE(cell->isSlect);
  EXPECT_NEAR(cell->_Cardbody->LocalPosition().y, 0.0f, 0.01f);
}

TEST_F(CardCell, AWornSkinIsWhatTheCellShows) {
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto ids = loader->IdConfigs;
  const auto skins = loader->SkinConfigs;
  // With both tables empty there is no row for the skin used below, so _useSkin has to follow the
  // record's skinId alone.
  loader->IdConfigs = Services::ConfigList<Datas::IdConfig>::New();
  loader->SkinConfigs = Services::ConfigList<Datas::SkinConfig>::New();
  Own(1);
  cell->Init();
  EXPECT_FALSE(cell->_useSkin);
  // Changes the table behind the record the cell already holds; no new record is assigned.
  lua->Run("card.skinId = 110401");
  cell->RefreshInfo();
  EXPECT_TRUE(cell->_useSkin);
  lua->Run("card.skinId = 0");
  cell->RefreshInfo();
  EXPECT_FALSE(cell->_useSkin) << "the hero's own look again";
  loader->IdConfigs = ids;
  loader->SkinConfigs = skins;
}

TEST_F(CardCell, LeagueSalesMakeTheOffersAndOnlyTheFiveCardSaleEnds) {
  Own(1);
  auto activities = Managers::ActivityManager::Instance();
  // The row for card 999 stands before the matching five-card row, so the search must pass over it
  // and go on. A sale offer takes saleGoodsId as goodId and keeps the regular goodsId as
  // realgoodId: 12 and 11 for the single card.
  activities->UpdateActivityInfo(Record<LuaDatas::RewardActivityResult>("league", R"({ activityId = 1,
    endTime = 5000, activityInfo = { leagueNum = 3, cardSales = {
      { cardId = 104, type = 1, goodsId = 11, saleGoodsId = 12 },
      { cardId = 999, type = 5, goodsId = 31, saleGoodsId = 32 },
      { cardId = 104, type = 5, goodsId = 21, saleGoodsId = 22 } } } })"));
  cell->CheckSeasonSale();
  EXPECT_TRUE(cell->IsSeasonSaleCard);
  EXPECT_TRUE(Shown("Body/Sale"));
  ASSERT_TRUE(cell->_buyOneCard && cell->_buyFiveCard);
  EXPECT_EQ(cell->_buyOneCard->goodId, 12);
  EXPECT_EQ(cell->_buyOneCard->realgoodId, 11);
  EXPECT_EQ(cell->_buyOneCard->endTime, 0) << "a one-card sale has no end";
  EXPECT_EQ(cell->_buyFiveCard->goodId, 22);
  EXPECT_EQ(cell->_buyFiveCard->endTime, 5000);
  // Emptying the list clears the sale flag at the next check, but the offers already built are not
  // taken back.
  lua->Run("league.activityInfo.cardSales = {}");
  cell->CheckSeasonSale();
  EXPECT_FALSE(cell->IsSeasonSaleCard);
  EXPECT_EQ(cell->_buyOneCard->goodId, 12) << "the offers stay until the cell goes";
}

TEST_F(CardCell, TheGiftTableGivesTheRegularOffersAndAMissingRowIsLoggedAndChangesNothing) {
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto kept = loader->CommonGiftConfigs;
  loader->CommonGiftConfigs = Services::ConfigList<Datas::CommonGiftConfig>::New();
  for (const int id : {61104, 65104}) {
    auto row = engine::MakeRef<Datas::CommonGiftConfig>();
    row->id = id;
    loader->CommonGiftConfigs.Add(row);
  }
  std::vector<std::string> errors;
  // Collects error lines only. The sink holds a reference to `errors`, so it must be removed
  // before the test returns and the vector goes.
  const auto sink = engine::AddLogSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  Own(1);
  cell->CardConfig->onecard = 61104;
  cell->CardConfig->fivecard = 65104;
  // There is no league sale here, so the offers come from the gift table by the ids in the card's
  // row.
  cell->CheckSeasonSale();
  ASSERT_TRUE(cell->_buyOneCard && cell->_buyFiveCard);
  EXPECT_EQ(cell->_buyOneCard->goodId, 61104);
  EXPECT_EQ(cell->_buyFiveCard->goodId, 65104);
  EXPECT_FALSE(cell->_buyOneCard->isSale || cell->_buyFiveCard->isSale);
  EXPECT_FALSE(cell->IsSeasonSaleCard);
  EXPECT_TRUE(errors.empty());

  // Keeps the offers themselves, so the checks below compare identity: a new offer with equal
  // goods would fail them.
  const auto one = cell->_buyOneCard, five = cell->_buyFiveCard;
  cell->CardConfig->onecard = 0;       // no offer named: the old one stays
  cell->CardConfig->fivecard = 65999;  // a row the table lacks: logged, the old one stays
  cell->CheckSeasonSale();
  EXPECT_EQ(cell->_buyOneCard, one);
  EXPECT_EQ(cell->_buyFiveCard, five);
  // The single line comes from fivecard; a zero in onecard means no offer and is not reported as a
  // missing row.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Card Purchase Config Id:104, fivecard:65999"), std::string::npos) << errors[0];

  cell->CardCommodity = nullptr;  // an unowned card builds no offers
  // Cleared, and given a valid id again on the next line, so that the missing record is the only
  // thing left that can prevent an offer.
  cell->_buyOneCard = nullptr;
  cell->CardConfig->onecard = 61104;
  cell->CheckSeasonSale();
  EXPECT_FALSE(cell->_buyOneCard);
  engine::RemoveLogSink(sink);
  loader->CommonGiftConfigs = kept;
}

TEST_F(CardCell, ProtectionMarksShowWhileTheProtectionCardHolds) {
  const Ref<SceneObject> root(&cell->Owner());
  // These two parts are added after the cell was built, so the test hands them to it itself.
  cell->_playProtectimg = AddPart("PlayButton/Protect", root);
  cell->_coinPlayProtectimg = AddPart("CoinPlayButton/Protect", root);
  SetInitInfo("{ protectionCard = { id = 23, count = 1, expireTime = 9000000000000 } }");
  const struct {
    int priceType, count;
    // The expiry is the same in all three cases. Case two differs from the first only in price
    // type and case three only in count, so each condition is shown to hide the mark by itself.
    bool shown;
  } cases[] = {{2, 1, true}, {4, 1, false}, {2, 0, false}};
  for (const auto& c : cases) {
    cell->CardConfig->price_type = c.priceType;
    lua->Run("info.protectionCard.count = " + std::to_string(c.count));
    cell->Init();
    cell->CheckIsProtect();
    EXPECT_EQ(Shown("PlayButton/Protect"), c.shown) << "price type " << c.priceType << ", copies " << c.count;
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Views
