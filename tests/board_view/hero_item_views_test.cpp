/*
 * Drives the item views of the bat, the weapon, the cuttlefish, the skull and the mushroom through
 * the real item presenter. A test builds a small board from a row string, puts a view on one of
 * its cells with Place, then calls PreExplode, Explode or a reset and checks the view, the cell
 * and the signals raised. The return value of Explode and its completion callback are checked
 * apart, because these kinds combine them differently. Sounds and completions that come later are
 * reached by letting time pass with Seconds.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "board_view/cover_views.h"
#include "board_view/items/hero_item_views.h"
#include "core/signal_bus.h"
#include "engine/anim/animator.h"

namespace Pelorin::Match3::Testing {
namespace {

using States::ItemState;
using Tools::SignalBus;
using Types::ColorType;
using Types::ItemType;

// Takes the blast in place of the item and drops the completion action, so the counter is the only
// trace that a blast arrived here.
class TakingCover : public Views::CoverView {
 public:
  int blasts = 0;
  void Explode(Action) override { ++blasts; }
};

/// The layout of the bat and the weapon: a sprite whose first child is an animated model.
engine::Ref<engine::Transform> ModelObject() {
  // The object names matter: the bat test looks the model up again by the path ItemSprite/Model.
  // Only the root's transform is returned, and the other two objects hang below it.
  auto root = engine::SceneObject::Create("Item");
  auto sprite = engine::SceneObject::Create("ItemSprite", root->GetTransform());
  sprite->AddComponent<engine::SpriteRenderer>();
  auto model = engine::SceneObject::Create("Model", sprite->GetTransform());
  model->AddComponent<engine::SpriteRenderer>();
  model->AddComponent<engine::Animator>();
  return root->GetTransform();
}

class HeroItemViewsTest : public BattleTest {
 protected:
  void TearDown() override {
    // The signals are static and outlive a test, while the handlers capture locals of the test
    // body by reference. Those locals are gone when TearDown runs, so the handlers are dropped
    // before the base class takes the battle down.
    SignalBus::OnPreExplodeItem.Clear();
    SignalBus::OnExplodeSkull.Clear();
    SignalBus::OnPlayAudio.Clear();
    SignalBus::OnPlayAudioOnce.Clear();
    BattleTest::TearDown();
  }

  template <class V>
  engine::Ref<V> Place(const engine::Ref<engine::Transform>& object, const engine::Ref<Views::CellView>& cell,
                       ItemType type, ColorType color = ColorType::Color3) {
    // The presenter picks the view class from the type, and Init then puts the view on its cell. A
    // wrong class is only recorded as a failure: the cast gives null and the test goes on with
    // that null reference.
    auto view = items->AwakeItemView(object, type);
    view->Init(cell, type, color, Types::Direction::None);
    auto typed = engine::RefCast<V>(view);
    EXPECT_TRUE(typed) << "the item presenter makes the kind's own view";
    return typed;
  }
};

TEST_F(HeroItemViewsTest, FixedKindsAndColoursWhateverWasAsked) {
  auto grid = MakeBoard({"___"});
  auto bat = Place<Views::BatItemView>(ModelObject(), grid->GetCell(0, 0), ItemType::Bat, ColorType::Color2);
  // A second Init asks for another kind and another colour. The view must still be a bat without a
  // colour, so neither argument may overwrite what the kind fixes.
  bat->Init(grid->GetCell(0, 0), ItemType::Bomb, ColorType::Color4, Types::Direction::None);
  EXPECT_EQ(bat->ItemType, ItemType::Bat);
  EXPECT_EQ(bat->ColorType, ColorType::None);
  auto model = bat->transform->Find("ItemSprite/Model");
  EXPECT_FLOAT_EQ(model->LocalScale().x, Views::BatItemView::kModelScale);

  auto weapon = Place<Views::BombermanItemView>(ModelObject(), grid->GetCell(1, 0), ItemType::Bomberman,
                                                ColorType::Color1);
  EXPECT_EQ(weapon->ColorType, ColorType::None);
  EXPECT_TRUE(weapon->IsCreatedBySkill);
  EXPECT_FALSE(weapon->IsExplodeAvailable) << "board explosions leave the weapon out";

  auto fish = Place<Views::CuttlefishItemView>(ItemObject(), grid->GetCell(2, 0), ItemType::Cuttlefish,
                                               ColorType::Color1);
  // The cuttlefish has a colour of its own instead of none: Color1 goes in and Color5 comes out.
  EXPECT_EQ(fish->ColorType, ColorType::Color5);
  EXPECT_FALSE(fish->CanBeChangeColorByCuttlefish());
}

TEST_F(HeroItemViewsTest, OnlyTheRocketAnnouncesItsPreExplosion) {
  auto grid = MakeBoard({"__"});
  int announced = 0;
  SignalBus::OnPreExplodeItem.Add([&](engine::Ref<Views::ItemView>) { ++announced; });
  auto bat = Place<Views::BatItemView>(ModelObject(), grid->GetCell(0, 0), ItemType::Bat);
  bat->PreExplode(true);
  EXPECT_EQ(bat->ItemState, ItemState::PreExplode);
  // The bat takes the state and locks its cell as other items do; only the signal is left out.
  EXPECT_EQ(grid->GetCell(0, 0)->LockCount, 1);
  EXPECT_EQ(announced, 0);
  // The rocket is the control: it shows that the handler is connected, so the 0 counted for the
  // bat means silence and not a missing listener.
  PlaceItem(grid->GetCell(1, 0), ItemType::HRocket)->PreExplode(true);
  EXPECT_EQ(announced, 1);
}

TEST_F(HeroItemViewsTest, ABatExplodesFromPreExplodeAndLeavesItsCell) {
  auto grid = MakeBoard({"_"});
  auto cell = grid->GetCell(0, 0);
  auto bat = Place<Views::BatItemView>(ModelObject(), cell, ItemType::Bat);
  // Puts the bat in PreExplode first, so Explode has to accept that state as well as Normal.
  bat->PreExplode(false);
  int completed = 0;
  EXPECT_TRUE(bat->Explode([&] { ++completed; }, false));
  // The cell is free as soon as Explode returns, while the completion waits for the configured
  // delay. The extra 0.1 seconds put the check clearly past that delay.
  EXPECT_FALSE(cell->MatchItem);
  Seconds(controller->BattleConfig->ItemExplodeDelay + 0.1);
  EXPECT_EQ(completed, 1);
}

TEST_F(HeroItemViewsTest, TheSkullReportsItsCellEvenWhenTheCoverTakesTheBlast) {
  auto grid = MakeBoard({"_"});
  auto cell = grid->GetCell(0, 0);
  auto skull = Place<Views::SkullItemView>(ItemObject(), cell, ItemType::Skull);
  // The cover sits on the skull's own object and gets its type before Init ties it to the skull.
  auto cover = skull->transform->GetSceneObject()->AddComponent<TakingCover>();
  cover->CoverType = Types::CoverType::VineBomb;
  cover->Init(skull);
  engine::Ref<Views::CellView> reported;
  std::vector<std::string> once;
  SignalBus::OnExplodeSkull.Add([&](engine::Ref<Views::CellView> c) { reported = c; });
  SignalBus::OnPlayAudioOnce.Add([&](std::string name, float) { once.push_back(name); });
  // False means that the skull itself did not go off, yet the cell is reported and the sound is
  // played. Listeners to OnExplodeSkull therefore can't take the signal as proof that the skull
  // has left its cell.
  EXPECT_FALSE(skull->Explode(nullptr, true));
  EXPECT_EQ(cover->blasts, 1);
  EXPECT_EQ(reported, cell);
  EXPECT_EQ(once, std::vector<std::string>{"Skill_Skeleton_5"});
  EXPECT_EQ(cell->MatchItem, skull) << "the cover took it";
}

TEST_F(HeroItemViewsTest, TheSkullRattlesHalfASecondAfterItsPreExplosion) {
  auto grid = MakeBoard({"_"});
  auto skull = Place<Views::SkullItemView>(ItemObject(), grid->GetCell(0, 0), ItemType::Skull);
  std::vector<std::string> sounds;
  SignalBus::OnPlayAudio.Add([&](std::string name) { sounds.push_back(name); });
  skull->PreExplode(false);
  EXPECT_EQ(skull->ItemState, ItemState::PreExplode);
  // The two waits bracket the half second: silence at 0.4 seconds, and exactly one sound by 0.4 +
  // 0.2 = 0.6 seconds.
  Seconds(0.4);
  EXPECT_TRUE(sounds.empty());
  Seconds(0.2);
  EXPECT_EQ(sounds, std::vector<std::string>{"Skill_Skeleton_4"});
}

TEST_F(HeroItemViewsTest, TheWeaponNeverExplodesAndStopsStandingInOnReset) {
  auto grid = MakeBoard({"_"});
  auto cell = grid->GetCell(0, 0);
  // The weapon is placed on the same cell as this item and then told to stand in for it, which is
  // where the Color4 expected in PreColorType comes from.
  auto replaced = PlaceItem(cell, ItemType::NormalColor, ColorType::Color4);
  auto weapon = Place<Views::BombermanItemView>(ModelObject(), cell, ItemType::Bomberman);
  weapon->SetOneTurn(replaced);
  bool called = false;
  // Here true comes back although the callback is never run and the weapon keeps its cell. Code
  // that waits for the callback of a weapon would wait forever.
  EXPECT_TRUE(weapon->Explode([&] { called = true; }, true));
  weapon->PreExplode(true);
  EXPECT_FALSE(called);
  EXPECT_EQ(cell->MatchItem, weapon);
  EXPECT_EQ(weapon->ItemState, ItemState::Normal);
  EXPECT_EQ(weapon->PreColorType, ColorType::Color4);
  weapon->ResetOneTurn();
  EXPECT_FALSE(weapon->IsOneTurn);
  EXPECT_EQ(weapon->PreItemType, ItemType::None);
  EXPECT_EQ(weapon->PreColorType, ColorType::None);
  // The saved type and colour go back to None, but the saved score goes back to 1, not 0.
  EXPECT_EQ(weapon->PreScore, 1);
}

TEST_F(HeroItemViewsTest, ItemsOnNoCellCompleteAtOnceWithoutExploding) {
  // The flag picks the object layout: the bat needs the one with the animated model, the other two
  // the plain item object.
  const std::pair<ItemType, bool> kinds[] = {
      {ItemType::Mushroom, false}, {ItemType::Skull, false}, {ItemType::Bat, true}};
  for (auto [type, modelled] : kinds) {
    auto view = items->AwakeItemView(modelled ? ModelObject() : ItemObject(), type);
    view->Init(nullptr, type, ColorType::Color3, Types::Direction::None);
    bool called = false;
    // With no cell there is nothing to explode, so the result is false, but the callback still
    // runs before Explode returns and a caller counting completions is not left hanging.
    EXPECT_FALSE(view->Explode([&] { called = true; }, true)) << static_cast<int>(type);
    EXPECT_TRUE(called) << static_cast<int>(type);
  }
}

TEST_F(HeroItemViewsTest, TheMushroomDrawsWithItsInnerSpriteAndTheDyeRestarts) {
  // Both levels carry a sprite renderer, so the test can tell which one the mushroom draws with:
  // it must be the inner one, not ItemSprite's own.
  auto root = engine::SceneObject::Create("Item");
  auto outer = engine::SceneObject::Create("ItemSprite", root->GetTransform());
  outer->AddComponent<engine::SpriteRenderer>();
  auto inner =
      engine::SceneObject::Create("sp_item", outer->GetTransform())->AddComponent<engine::SpriteRenderer>();
  auto grid = MakeBoard({"__"});
  auto mushroom =
      Place<Views::MushroomItemView>(root->GetTransform(), grid->GetCell(0, 0), ItemType::Mushroom);
  EXPECT_EQ(mushroom->SpriteImage, inner);
  EXPECT_FALSE(mushroom->IsCreatedBySkill);

  auto fishObject = ItemObject();
  // The effect object has to be there under this name before the view is made, since the view
  // hides it while starting and PlayDyeFX shows it again.
  auto dye = engine::SceneObject::Create(Views::CuttlefishItemView::kDyeFxName, fishObject);
  auto fish = Place<Views::CuttlefishItemView>(fishObject, grid->GetCell(1, 0), ItemType::Cuttlefish);
  EXPECT_FALSE(dye->ActiveSelf()) << "hidden at start";
  fish->PlayDyeFX();
  EXPECT_TRUE(dye->ActiveSelf());
}

}  // namespace
}  // namespace Pelorin::Match3::Testing
