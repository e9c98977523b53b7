/*
 * Follows the common life of an item view: placed by Init or announced by StartInit, landed by
 * FinishMoving, locked by PreExplode, and removed by Explode after the configured delay. Covers,
 * cell multipliers, rockets, lightnings and merged kinds are then tested as variations of that
 * path. An explosion reports through its return value, its callback and static signals, and the
 * tests check these separately because they don't always agree.
 */
#include <gtest/gtest.h>

#include "battle/battle_scene.h"
#include "battle/battle_stored_data.h"
#include "battle_fixture.h"
#include "board_view/cover_views.h"
#include "board_view/items/special_item_views.h"
#include "core/signal_bus.h"
#include "engine/render/texture.h"

namespace Pelorin::Match3::Testing {
namespace {

using States::ItemState;
using Tools::SignalBus;

/// A vine that takes every blast and counts the blasts.
class CountingCover : public Views::CoverView {
 public:
  int blasts = 0;
  // The action is not run, so a blast that ends here completes nothing.
  void Explode(Action onComplete) override { ++blasts; }
};

class ItemViewTest : public BattleTest {
 protected:
  void TearDown() override {
    // The handlers refer to locals of a test body that has already ended, so they go before the
    // base teardown. The audio signals are not cleared here; tests that listen to them clear them
    // in their own body.
    SignalBus::OnExplodeItem = nullptr;
    SignalBus::OnPreExplodeItem = nullptr;
    BattleTest::TearDown();
  }
};

TEST_F(ItemViewTest, InitPlacesTheItemAndListsItOnce) {
  auto grid = MakeBoard({"_"});
  auto cell = grid->GetCell(0, 0);
  auto item = PlaceItem(cell);
  EXPECT_EQ(cell->MatchItem, item);
  EXPECT_EQ(item->Cell.Lock(), cell);
  EXPECT_EQ(item->ItemState, ItemState::Normal);
  EXPECT_EQ(item->GetOrder(), Views::ItemView::kDefaultOrder);
  const int index = item->ItemIndex;
  // Starting the same view again on its own cell must not add a second entry to the presenter's
  // list, though it does use up a serial number.
  item->Init(cell, Types::ItemType::NormalColor, Types::ColorType::Color2, Types::Direction::None);
  EXPECT_EQ(items->Items.Count(), 1) << "not listed twice";
  EXPECT_EQ(item->ItemIndex, index + 1) << "every start takes the next serial number";
}

TEST_F(ItemViewTest, ExplodingScoresWithTheMultipliersAndLeavesAfterTheDelay) {
  auto grid = MakeBoard({"_"});
  auto cell = grid->GetCell(0, 0);
  cell->Multiple = 3;
  auto item = PlaceItem(cell);
  item->Multiple = 2;
  int reported = 0, completed = 0;
  // The multiplier is read inside the handler, while the signal is being raised, because Explode
  // has already reset fields such as ItemType when it returns. The value is the product of both
  // sides: 3 from the cell times 2 from the item gives 6.
  SignalBus::OnExplodeItem.Add([&](engine::Ref<Views::ItemView> i) { reported = i->Multiple; });
  EXPECT_TRUE(item->Explode([&] { ++completed; }, true));
  EXPECT_EQ(reported, 6);
  EXPECT_FALSE(cell->MatchItem) << "the cell is free at once";
  EXPECT_EQ(items->Items.Count(), 0);
  EXPECT_EQ(item->ItemType, Types::ItemType::None);
  EXPECT_EQ(completed, 0);
  // Leaving the cell and the list happens at once; the callback and the return of the object come
  // only after the delay. New items can thus enter the cell while the old one is still fading.
  Seconds(controller->BattleConfig->ItemExplodeDelay + 0.1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(item->transform) << "its object went back";
  // The result is false because nothing exploded, but the callback runs straight away, which
  // raises the count from 1 to 2.
  EXPECT_FALSE(item->Explode([&] { ++completed; }, true)) << "a removed item completes at once";
  EXPECT_EQ(completed, 2);
}

TEST_F(ItemViewTest, AMergedItemLeavesSilentlyAndForgetsItWasChosen) {
  auto grid = MakeBoard({"__"});
  std::vector<std::string> sounds;
  SignalBus::OnPlayAudioOnce.Add([&](std::string name, float) { sounds.push_back(name); });
  auto merged = PlaceItem(grid->GetCell(0, 0));
  merged->IsSkillSelected = true;
  EXPECT_TRUE(merged->MergeExplode(nullptr, false));
  // The plain item shows that the listener works: of two explosions only this one adds a sound.
  auto plain = PlaceItem(grid->GetCell(1, 0));
  EXPECT_TRUE(plain->Explode(nullptr, false));
  Seconds(controller->BattleConfig->ItemExplodeDelay + 0.1);
  SignalBus::OnPlayAudioOnce.Clear();
  EXPECT_EQ(sounds, (std::vector<std::string>{"VS_eliminate"})) << "only the plain explosion sounds";
  EXPECT_FALSE(merged->IsSkillSelected);
  EXPECT_FALSE(merged->IsExploding);
}

TEST_F(ItemViewTest, ACoverTakesTheBlastAndTheItemStays) {
  auto grid = MakeBoard({"_"});
  auto cell = grid->GetCell(0, 0);
  auto item = PlaceItem(cell);
  auto cover = item->transform->GetSceneObject()->AddComponent<CountingCover>();
  cover->CoverType = Types::CoverType::VineBomb;
  cover->Init(item);
  // The blast stops at the cover, so the item keeps its cell and its colour, and false tells the
  // caller that it is still there.
  EXPECT_FALSE(item->Explode(nullptr, true));
  EXPECT_EQ(cover->blasts, 1);
  EXPECT_EQ(cell->MatchItem, item);
  EXPECT_EQ(item->ColorType, Types::ColorType::Color3);
  EXPECT_TRUE(item->HaveCoverVine());
  EXPECT_FALSE(item->CanBeChangeColorByCuttlefish());
}

TEST_F(ItemViewTest, StatesDecideWhatAnExplosionDoes) {
  auto grid = MakeBoard({"__"});
  auto item = PlaceItem(grid->GetCell(0, 0));
  int pre = 0;
  SignalBus::OnPreExplodeItem.Add([&](engine::Ref<Views::ItemView>) { ++pre; });
  // The lock count follows the calls, while the state change and the signal happen once: two calls
  // give 2 locks and 1 signal.
  item->PreExplode(true);
  item->PreExplode(true);
  EXPECT_EQ(grid->GetCell(0, 0)->LockCount, 2) << "every call locks";
  EXPECT_EQ(pre, 1) << "only the first enters PreExplode";

  auto falling = PlaceItem(grid->GetCell(1, 0));
  // A falling item refuses the blast and also leaves the callback alone. The preset item below
  // returns false too but does run it, so the return value alone doesn't tell whether completion
  // was reported.
  falling->ItemState = ItemState::Drop;
  bool called = false;
  EXPECT_FALSE(falling->Explode([&] { called = true; }, true));
  EXPECT_FALSE(called) << "outside Normal and PreExplode nothing completes";

  // StartInit books the cell through PresetItem, a slot apart from MatchItem, so it works although
  // the falling item already stands there.
  auto preset = items->AwakeItemView(ItemObject(), Types::ItemType::NormalColor);
  preset->StartInit(grid->GetCell(1, 0), Types::ItemType::NormalColor, Types::ColorType::Color1,
                    Types::Direction::None);
  EXPECT_EQ(grid->GetCell(1, 0)->PresetItem, preset);
  EXPECT_FALSE(preset->Explode([&] { called = true; }, true));
  EXPECT_TRUE(called) << "a preset item completes at once";
}

TEST_F(ItemViewTest, InitRestoresTheSpritesNaturalSize) {
  auto grid = MakeBoard({"_"});
  auto object = ItemObject();
  auto sprite = object->Find("ItemSprite")->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  // The sprite is 128 x 64 pixels, and at 100 pixels to a unit its natural size is 1.28 x 0.64.
  sprite->SetSprite(engine::Sprite::Create(engine::Texture::Create(engine::Image(128, 64))));
  auto item = items->AwakeItemView(object, Types::ItemType::NormalColor);
  item->Init(grid->GetCell(0, 0), Types::ItemType::NormalColor, Types::ColorType::Color1,
             Types::Direction::None);
  // Spoils the size between two starts, as a view used again might bring along a changed one; the
  // second Init has to undo it.
  sprite->SetSize({5.0f, 5.0f});
  item->Init(grid->GetCell(0, 0), Types::ItemType::NormalColor, Types::ColorType::Color1,
             Types::Direction::None);
  EXPECT_EQ(sprite->Size(), glm::vec2(1.28f, 0.64f));
}

TEST_F(ItemViewTest, LandingTakesTheTargetCell) {
  auto grid = MakeBoard({"_"});
  auto cell = grid->GetCell(0, 0);
  auto item = items->AwakeItemView(ItemObject(), Types::ItemType::NormalColor);
  item->StartInit(cell, Types::ItemType::NormalColor, Types::ColorType::Color1, Types::Direction::None);
  // Sets up by hand the state in the middle of a fall: a target, the Drop state and a cell marked
  // as moving. FinishMoving then turns the booking into possession, moving the item from
  // PresetItem to MatchItem and clearing the mark.
  item->MoveTarget = cell;
  item->ItemState = ItemState::Drop;
  cell->IsMoving = true;
  item->FinishMoving();
  EXPECT_EQ(cell->MatchItem, item);
  EXPECT_FALSE(cell->PresetItem);
  EXPECT_FALSE(cell->IsMoving);
  EXPECT_EQ(item->ItemState, ItemState::Normal);
}

TEST_F(ItemViewTest, SpecialsSoundOnceAndLightningComesForward) {
  auto grid = MakeBoard({"__"});
  std::vector<std::string> sounds;
  SignalBus::OnPlayAudio.Add([&](std::string name) { sounds.push_back(name); });
  auto rocket = PlaceItem(grid->GetCell(0, 0), Types::ItemType::HRocket);
  rocket->PreExplode(false);
  // The second call must stay silent: three calls in this test give only two sounds.
  rocket->PreExplode(false);
  auto lightning = PlaceItem(grid->GetCell(1, 0), Types::ItemType::Lightning);
  lightning->PreExplode(false);
  SignalBus::OnPlayAudio.Clear();
  EXPECT_EQ(sounds, (std::vector<std::string>{"VS_rocket", "VS_lightning"}));
  EXPECT_EQ(lightning->GetOrder(), Views::LightningItemView::kPreExplodeOrder);
  EXPECT_TRUE(engine::RefCast<Views::SpecialItemView>(rocket));
}

TEST_F(ItemViewTest, ALightningThatGoesOffFlashesTheBoardWhite) {
  auto grid = MakeBoard({"__"});
  // The flash is drawn on the white shadow overlay, which has to exist before a lightning goes
  // off.
  Controllers::BattleScene::MakeOverlays(*driver->GetSceneObject(), *driver);
  const auto flash = driver->_whiteShadow->GetSceneObject();
  auto falling = PlaceItem(grid->GetCell(1, 0), Types::ItemType::Lightning);
  // The refused explosion comes first, while the overlay is still hidden, so a flash started by
  // mistake would show.
  falling->ItemState = ItemState::Drop;
  EXPECT_FALSE(falling->Explode(nullptr, true));
  EXPECT_FALSE(flash->ActiveSelf()) << "a lightning that cannot go off does not flash";

  EXPECT_TRUE(PlaceItem(grid->GetCell(0, 0), Types::ItemType::Lightning)->Explode(nullptr, true));
  EXPECT_TRUE(flash->ActiveSelf());
  // At 0.1 seconds the flash is near its peak, with 0.02 of alpha allowed for the step of time. By
  // 0.1 + 0.15 = 0.25 seconds it has faded and its object is switched off.
  Seconds(0.1);
  EXPECT_NEAR(driver->_whiteShadow->GetColor().a, Views::LightningItemView::kFlashAlpha, 0.02f);
  Seconds(0.15);
  EXPECT_FALSE(flash->ActiveSelf()) << "the flash rises, falls and goes";
}

TEST_F(ItemViewTest, ExplodedSpecialsCountForTheMoversStatistics) {
  auto grid = MakeBoard({"___"});
  // The record has to be in place before the explosions, since the counts are written into it.
  driver->BattleStoredData = engine::MakeRef<Datas::BattleStoredData>();
  PlaceItem(grid->GetCell(0, 0), Types::ItemType::Bomb);
  // A merge gives an item that exists a combined kind; it counts both of its parts.
  PlaceItem(grid->GetCell(1, 0), Types::ItemType::HRocket)->ItemType = Types::ItemType::HRocketBomb;
  PlaceItem(grid->GetCell(2, 0));
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(grid->GetCell(x, 0)->MatchItem->Explode(nullptr, true));
  // No turn record yet: the opponent is the mover.
  const auto& counts = driver->BattleStoredData->OtherSpecialExplodeDict;
  // Stops the test here if nothing was recorded, because the lines below read the dictionary.
  ASSERT_TRUE(counts);
  // Find gives null for a kind that was never counted, which is read as 0.
  auto count = [&](Types::ItemType kind) { return counts.Find(kind) ? *counts.Find(kind) : 0; };
  // One bomb exploded by itself and one as half of the merged HRocketBomb, which makes 2. The
  // rocket half gives HRocket its 1, and the merged kind gets no entry of its own.
  EXPECT_EQ(count(Types::ItemType::Bomb), 2);
  EXPECT_EQ(count(Types::ItemType::HRocket), 1);
  EXPECT_EQ(counts.Count(), 2) << "a plain item is no special";
  EXPECT_FALSE(driver->BattleStoredData->UserSpecialExplodeDict);
}

}  // namespace
}  // namespace Pelorin::Match3::Testing
