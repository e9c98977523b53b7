// The shop's product cells over cells built as the shop page's templates are: prices,
// purchases left, the buy click's coin check and cover, and what a purchase's answer
// does (new totals applied in full, a few copies flown, the cover removed, the end reported).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "home/cards/ui_card_view.h"
#include "home/home_cell_fixture.h"
#include "home/shop/ui_shop_multiple_view.h"
#include "home/shop/ui_shop_single_view.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Services::HttpService;
using Tools::SignalBus;

using testing::AddPart;

// Fixture for the single and the multiple cell. Each cell is built by hand under an inactive root,
// gets its view, and is then switched on. Tests call the view's methods directly and read its
// members and its parts' active flags.
class ShopCells : public testing::HomeCellTest {
 protected:
  // The base fixture comes first, since the steps after it build on its state. The 500 coins are
  // only a starting amount; a test changes it by calling SetCoins again.
  void SetUp() override {
    HomeCellTest::SetUp();
    HttpService::Instance()->Init();
    SetCoins(500);
  }
  // The cells go before the base fixture that they were built on is torn down. The handler key is
  // the fixture's own address, the same key the tests add with, so a handler on the static hub
  // does not last into the next test. Tests that added no handler pass through here too.
  void TearDown() override {
    for (auto& cell : cells) cell->DestroyNow();
    SignalBus::OnCommodityFromServer.Remove(engine::HandlerKey::Of(this));
    HomeCellTest::TearDown();
  }
  // The amount travels as a login record, so the coin check sees it the way it sees a real login.
  void SetCoins(int coins) { LogIn("{ team = { coin = " + std::to_string(coins) + " } }"); }
  /// An offer as the server lists it; `products` is a Lua list of {id, count}.
  Ref<LuaDatas::ShopCommodity> Offer(int money, int limit, int bought, const std::string& products) {
    // The products text is pasted in unchanged, so it must be a complete Lua table. Offer(0, 3, 1,
    // "{}") gives a free offer with a limit of 3, one of them bought, so two are left. The id is 1
    // in each offer.
    return Record<LuaDatas::ShopCommodity>(
        "offer", "{ id = 1, money = " + std::to_string(money) + ", limit = " + std::to_string(limit) +
                     ", buyCount = " + std::to_string(bought) + ", productList = " + products + " }");
  }
  /// The parts every cell has.
  Ref<SceneObject> Cell(const char* name, const std::vector<std::string>& extra = {}) {
    auto root = SceneObject::CreateWith<RectTransform>(name);
    // The root stays inactive until the caller has added the view, so the view becomes active with
    // its parts already in place.
    root->SetActive(false);
    AddPart("AvailableText", root)->AddComponent<engine::UiText>();
    AddPart("BuyBtn", root)->AddComponent<engine::Button>();
    AddPart("BuyBtn/Price", root)->AddComponent<engine::UiText>();
    // Parts are named by path, so BuyBtn has to be added before its children.
    AddPart("BuyBtn/Coin", root);
    AddPart("NotCardImg", root)->AddComponent<engine::UiImage>();
    AddPart("MaskBuyBtn", root);
    AddPart("PurchasedImg", root);
    for (const auto& path : extra) AddPart(path, root);
    // Registering the root here lets TearDown destroy it even when a test stops early at a failed
    // ASSERT.
    cells.push_back(root);
    return root;
  }
  Ref<UIShopSingleView> Single() {
    auto root = Cell("Single");
    auto cell = root->AddComponent<UIShopSingleView>();
    root->SetActive(true);
    return cell;
  }
  Ref<UIShopMultipleView> Multiple() {
    // Cell adds the extra paths as bare parts. The button and the price text they need are put on
    // afterwards, still before the view is added.
    auto root = Cell("Multiple", {"Slots", "BuyTimesBtn"});
    AddPart("BuyTimesBtn/Price", root)->AddComponent<engine::UiText>();
    root->GetTransform()->Find("BuyTimesBtn")->Owner().AddComponent<engine::Button>();
    // Part names count from 1, while the view's slot lists are read from 0: the third product of
    // an offer is checked at _notCardCount[2]. Three slots are enough for the longest offer used
    // here.
    for (int i = 1; i <= 3; ++i) {
      const auto slot = "Slots/Slot" + std::to_string(i);
      AddPart(slot, root);
      AddPart(slot + "/Icon", root)->AddComponent<engine::UiImage>();
      AddPart(slot + "/Count", root)->AddComponent<engine::UiText>();
    }
    auto cell = root->AddComponent<UIShopMultipleView>();
    root->SetActive(true);
    return cell;
  }
  // Reads the part's own flag. A null part counts as not shown instead of being dereferenced.
  static bool Shown(const Ref<SceneObject>& part) { return part && part->ActiveSelf(); }
  static bool Shown(const engine::Component& part) { return part.Owner().ActiveSelf(); }
  // Builds a purchase reply from {id, count} pairs: what was bought goes to productList, and what
  // the player owns afterwards goes to the user's list. {{101, 5000}} with {{101, 5003}} means
  // 5000 bought on top of 3 already owned.
  static Ref<Datas::SPurchaseCommodityResult> Answer(std::vector<std::pair<int, int>> bought,
                                                     std::vector<std::pair<int, int>> totals) {
    auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
    // Made even when there are no totals, so the view meets an empty list rather than a null
    // record.
    result->userProduct = engine::MakeRef<Datas::UserCommodity>();
    for (auto [id, count] : bought) {
      auto item = engine::MakeRef<Datas::Commodity>();
      item->id = id;
      item->count = count;
      result->productList.push_back(item);
    }
    for (auto [id, count] : totals) {
      auto item = engine::MakeRef<Datas::Commodity>();
      item->id = id;
      item->count = count;
      result->userProduct->userProductList.push_back(item);
    }
    return result;
  }

  std::vector<Ref<SceneObject>> cells;
};

TEST_F(ShopCells, PricesAndPurchasesLeftFollowTheOffer) {
  auto cell = Single();
  // A limit of 3 with 1 already bought leaves 2, so the text with the remaining purchases is
  // shown.
  cell->Init(Offer(0, 3, 1, "{ { id = 1, count = 300 } }"));
  EXPECT_EQ(cell->PriceText->Text(), "win.buy.card.free") << "no price: the free text (here its key)";
  EXPECT_FALSE(Shown(cell->_uiBuyItemCoins)) << "and no coin icon";
  EXPECT_TRUE(Shown(*cell->AvailableText));
  EXPECT_NE(cell->AvailableText->Text().find("win.gift.dialy.deal.available"), std::string::npos);

  auto paid = Multiple();
  // Three products with counts 5, 1 and 3 fill the slots in order, so the count of 1 lands at
  // index 1 and the 3 at index 2. A limit of 1 selects the plain button over the one for several
  // purchases.
  paid->Init(Offer(450, 1, 0, "{ { id = 203, count = 5 }, { id = 4, count = 1 }, { id = 2, count = 3 } }"));
  EXPECT_EQ(paid->PriceText->Text(), "450");
  EXPECT_TRUE(Shown(*paid->BuyBtn)) << "one purchase: the plain button";
  EXPECT_FALSE(Shown(*paid->_buyTimesBtn));
  EXPECT_FALSE(Shown(*paid->_notCardCount[1])) << "a count of 1 shows no count";
  EXPECT_EQ(paid->_notCardCount[2]->Text(), "X3");
  // Raises the bought count from 0 to 1, which reaches the limit of 1.
  paid->AddBuyCount();
  EXPECT_FALSE(Shown(*paid->BuyBtn));
  EXPECT_TRUE(Shown(paid->PurchasedImg)) << "sold out after its one purchase";
}

TEST_F(ShopCells, ABuyClickChecksTheCoinsBeforeCovering) {
  auto cell = Multiple();
  // The price equals the 500 coins from SetUp, which tests the boundary: 500 against 500 passes,
  // 499 against 500 does not.
  cell->Init(Offer(500, 3, 0, "{ { id = 4, count = 3 } }"));
  int asked = 0;
  cell->OnClickBuy = [&] { ++asked; };
  EXPECT_TRUE(Shown(*cell->_buyTimesBtn)) << "several purchases: the second button";
  cell->OnClickBuyTimesBtn();
  EXPECT_EQ(asked, 1) << "exactly the price is enough";
  EXPECT_TRUE(Shown(cell->MaskBuyBtn));
  // Same offer record again. Without this the cover from the first click would still be on, and
  // the last check could not tell whether the refused click had added one.
  cell->Init(cell->ShopCommodity);
  EXPECT_FALSE(Shown(cell->MaskBuyBtn)) << "a fresh start uncovers the button";
  // The coins drop after Init, so the refusal shows that the check reads the amount at the click
  // and not one kept from Init.
  SetCoins(499);
  cell->OnClickBuyBtn();
  EXPECT_EQ(asked, 1) << "one coin short: no purchase";
  EXPECT_FALSE(Shown(cell->MaskBuyBtn));
}

TEST_F(ShopCells, ASingleCellOfAnotherGoodEndsItsPurchaseAtOnce) {
  auto cell = Single();
  cell->Init(Offer(0, 2, 0, "{ { id = 1, count = 300 } }"));
  int finished = 0;
  cell->OnfinishBuy = [&] { ++finished; };
  cell->OnClickBuyBtn();
  ASSERT_TRUE(Shown(cell->MaskBuyBtn));
  // The count is raised before the answer is handled, as 1 of 2, so the buy button must still be
  // there once the cover comes off.
  cell->AddBuyCount();
  cell->BuySuccess(Answer({{1, 300}}, {}));
  EXPECT_FALSE(Shown(cell->MaskBuyBtn)) << "nothing flies, so the cover comes off";
  EXPECT_EQ(finished, 1) << "and the page hears the end";
  EXPECT_TRUE(Shown(*cell->BuyBtn)) << "one more purchase is left";
  // Covers the cell again with no answer to follow, so only the Init after it can take the cover
  // off.
  cell->OnClickBuyBtn();
  cell->Init(cell->ShopCommodity);
  EXPECT_FALSE(Shown(cell->MaskBuyBtn)) << "a fresh start uncovers the button";
}

TEST_F(ShopCells, ALargeCardPurchaseFliesAFewCopiesAndCountsInFull) {
  std::vector<std::pair<int, int>> cards;
  SignalBus::OnCommodityFromServer.Add(engine::HandlerKey::Of(this), [&](Ref<Datas::CardCommodity> card) {
    cards.emplace_back(card->id, card->count);
  });
  auto single = Single();
  auto multiple = Multiple();
  // Both views are cast to their shared base because a braced list in a range-for needs one
  // element type. The loop then runs the same purchase through each view.
  for (UIShopProductBaseView* cell : {static_cast<UIShopProductBaseView*>(single.Get()),
                                      static_cast<UIShopProductBaseView*>(multiple.Get())}) {
    // Cell builds no card part, so the card view is made here and assigned by hand before the
    // purchase needs it.
    auto flyCard = AddPart("FlyCard", Ref<SceneObject>(&cell->Owner()));
    flyCard->SetActive(false);
    cell->_uICardView = flyCard->AddComponent<UICardView>();
    cell->Init(Offer(0, 2, 0, "{ { id = 101, count = 5000 } }"));
    // The total differs from the bought count, so a view that reported the purchase instead of the
    // new total would send 5000 and fail.
    cell->BuySuccess(Answer({{101, 5000}}, {{101, 5003}}));
  }
  const auto bound = static_cast<std::size_t>(UIShopProductBaseView::kMaxFlyCards);
  EXPECT_EQ(single->uIFlyCardList.size(), bound);
  EXPECT_EQ(multiple->uIFlyCardList.size(), bound);
  // One signal for each cell, not one for each copy flown: the limit on copies must not touch the
  // count.
  EXPECT_EQ(cards, (std::vector<std::pair<int, int>>{{101, 5003}, {101, 5003}})) << "the new total, whole";
}

TEST_F(ShopCells, AnAnswerAppliesTheNewTotalsOfCardsSpinsFireAndPerks) {
  // Starts with one spin, no fire and no perks, so each total in the answer differs from what was
  // there before.
  SetInitInfo("{ fireCount = 0, fireTime = 0, item = {}, spins = { { id = 4, count = 1 } } }");
  std::vector<std::pair<int, int>> cards;
  SignalBus::OnCommodityFromServer.Add(engine::HandlerKey::Of(this), [&](Ref<Datas::CardCommodity> card) {
    cards.emplace_back(card->id, card->count);
  });
  auto cell = Multiple();
  cell->Init(Offer(250, 3, 0, "{ { id = 4, count = 3 }, { id = 2, count = 1 }, { id = 203, count = 5 } }"));
  // Card 103 is only among the totals, not among the bought products. It must still be announced,
  // and it is the only id here that goes out as a card.
  auto answer = Answer({{4, 3}, {2, 1}, {203, 5}}, {{4, 4}, {2, 5}, {203, 7}, {103, 2}});
  answer->hasFire = true;
  answer->fireTime = 1234;
  cell->BuySuccess(answer);
  auto http = HttpService::Instance();
  EXPECT_EQ(http->SpinCount(Datas::SpinType::NormalSpin), 4) << "the total, not one more than before";
  // The total of product 2 replaces the count: 5, not the old 0 plus the 1 bought.
  EXPECT_EQ(http->InitInfo->fireCount(), 5);
  EXPECT_EQ(http->InitInfo->fireTime(), 1234);
  EXPECT_EQ(cards, (std::vector<std::pair<int, int>>{{103, 2}}));
  // The stock began empty, so the single entry is perk 203, with its total of 7 and not the 5
  // bought.
  ASSERT_EQ(http->InitInfo->item()->Count(), 1);
  EXPECT_EQ(http->InitInfo->item()->Item(0)->count(), 7) << "bought perks reach the stock at once";
  EXPECT_FALSE(cell->_hasSpin) << "the fire after the spins clears the spin flag, in the products' order";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
