/*
 * Checks how pools spawn instances from a layout, park them on despawn, reuse them and let go of
 * them on destruction. The layout counts what it builds, which tells a reused instance from a
 * fresh one. Pools and scenes are process-wide, so the fixture clears both after each test. A
 * reference tests false once its object is destroyed, and the tests use that to see what went away
 * with a pool.
 */
#include "engine/assets/pool.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A layout that builds one named object and counts what it built.
class CountingLayout : public LayoutAsset {
 public:
  int built = 0;
  Ref<SceneObject> Instantiate(const Ref<Transform>& parent) override {
    // Raised before the name is made, so the first object is "Cell1".
    ++built;
    return SceneObject::Create("Cell" + std::to_string(built), parent);
  }
};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears any scene state left by an earlier test; the board has to be created after this.
    SceneManager::Shutdown();
    board = SceneObject::Create("Board");
  }
  void TearDown() override {
    Pools::DestroyAll();
    SceneManager::Shutdown();
  }
  Ref<CountingLayout> cell = MakeRef<CountingLayout>();
  Ref<SceneObject> board;
};

TEST_F(PoolTest, SpawnPlacesUnderTheParentAndDespawnParksForReuse) {
  auto pool = Pools::Create("CellPool");
  board->GetTransform()->SetPosition({10, 0, 0});
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  auto a = pool->Spawn(cell, {11, 2, 0}, turned, board->GetTransform());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Parent().Get(), board->GetTransform().Get());
  EXPECT_NEAR(a->Position().x, 11, 1e-5);
  // Spawn takes a world position: 11 under a parent at 10 leaves a local x of 1.
  EXPECT_NEAR(a->LocalPosition().x, 1, 1e-5);
  EXPECT_NEAR(glm::dot(a->Rotation(), turned), 1, 1e-5);
  EXPECT_TRUE(pool->IsSpawned(a));

  EXPECT_TRUE(pool->Despawn(a));
  EXPECT_FALSE(pool->Despawn(a));  // twice: no longer out of the pool
  EXPECT_FALSE(pool->IsSpawned(a));
  EXPECT_FALSE(a->Owner().ActiveInHierarchy());
  // A parked instance is moved off the board as well as switched off.
  EXPECT_NE(a->Parent().Get(), board->GetTransform().Get());

  auto b = pool->Spawn(cell, {0, 0, 0}, glm::quat(1, 0, 0, 0), board->GetTransform());
  EXPECT_EQ(b.Get(), a.Get());  // reused, not rebuilt
  EXPECT_EQ(cell->built, 1);
  EXPECT_TRUE(b->Owner().ActiveInHierarchy());
  EXPECT_EQ(pool->SpawnedCount(), 1);
}

TEST_F(PoolTest, APoolTakesBackOnlyWhatItSpawned) {
  auto items = Pools::Create("ItemPool");
  auto fx = Pools::Create("FXPool");
  auto item = items->Spawn(cell, {}, glm::quat(1, 0, 0, 0), nullptr);
  EXPECT_FALSE(fx->IsSpawned(item));
  EXPECT_FALSE(fx->Despawn(item));
  EXPECT_FALSE(items->Despawn(board->GetTransform()));
  EXPECT_FALSE(items->Spawn(nullptr, {}, glm::quat(1, 0, 0, 0), nullptr));
  // The refused calls above must leave the item's own pool unchanged.
  EXPECT_TRUE(items->IsSpawned(item));
}

TEST_F(PoolTest, DestroyAllDropsEveryPoolAndItsParkedInstances) {
  auto pool = Pools::Create("CellPool");
  auto parked = pool->Spawn(cell, {}, glm::quat(1, 0, 0, 0), board->GetTransform());
  auto out = pool->Spawn(cell, {}, glm::quat(1, 0, 0, 0), board->GetTransform());
  pool->Despawn(parked);
  Pools::Create("ItemPool");
  EXPECT_EQ(Pools::Count(), 2);

  Pools::DestroyAll();
  EXPECT_EQ(Pools::Count(), 0);
  EXPECT_FALSE(Pools::Exists("CellPool"));
  EXPECT_FALSE(parked);  // parked in the pool: gone with it
  EXPECT_TRUE(out);      // still on the board: the board's to keep
  // The variable still refers to the destroyed pool, and spawning from it yields nothing.
  EXPECT_FALSE(pool->Spawn(cell, {}, glm::quat(1, 0, 0, 0), nullptr));

  // Creating a pool again by name starts empty; the old one is destroyed.
  auto first = Pools::Create("FXPool");
  // Reusing the name destroys the first pool, so the old reference turns false and lookup finds
  // the second.
  auto second = Pools::Create("FXPool");
  EXPECT_FALSE(first);
  EXPECT_EQ(Pools::Find("FXPool").Get(), second.Get());
}

TEST_F(PoolTest, AnInstanceDestroyedByItsOwnerIsNeverReused) {
  auto pool = Pools::Create("CellPool");
  auto a = pool->Spawn(cell, {}, glm::quat(1, 0, 0, 0), board->GetTransform());
  pool->Despawn(a);
  // Destroyed while parked, so the pool has to pass over it and build a second object.
  a->Owner().DestroyNow();
  auto b = pool->Spawn(cell, {}, glm::quat(1, 0, 0, 0), board->GetTransform());
  EXPECT_TRUE(b);
  EXPECT_NE(b.Get(), a.Get());
  EXPECT_EQ(cell->built, 2);
}

}  // namespace
}  // namespace engine
