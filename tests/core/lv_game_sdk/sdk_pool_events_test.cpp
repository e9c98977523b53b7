// The utility kit's object pool and its event registry.
#include <gtest/gtest.h>

#include <string>

#include "core/lv_game_sdk/event_manager.h"
#include "core/lv_game_sdk/sdk_object_pool.h"
#include "engine/scene/scene_fixture.h"

namespace LurvikGames::LvGameSDK {
namespace {

class SdkPool : public engine::testing::SceneTest {};

TEST_F(SdkPool, AReturnedObjectIsParkedOnceAndHandedOutActive) {
  ObjectPool pool;
  auto go = engine::SceneObject::Create("Coin");
  pool.Return("coin", go);
  // A second return of the same object must not queue it again, or two later Gets would hand one
  // coin to two users; the null return must add no entry either, so the queue holds one.
  pool.Return("coin", go);
  pool.Return("coin", nullptr);
  EXPECT_FALSE(go->ActiveSelf());
  ASSERT_EQ(pool.m_ObjectPoolDict["coin"].size(), 1u);
  EXPECT_EQ(pool.Get("coin", "unused"), go);
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_TRUE(pool.m_ObjectPoolDict["coin"].empty());

  pool.Return("coin", go);
  go->DestroyNow();
  const auto errors = engine::ErrorLogCount();
  // The parked coin was destroyed, so Get falls through to loading the given path; that load fails
  // and logs the one extra error counted below.
  EXPECT_FALSE(pool.Get("coin", "Nowhere/Missing")) << "a destroyed copy is passed over, no template loads";
  EXPECT_EQ(engine::ErrorLogCount(), errors + 1);
}

TEST(SdkEvents, HandlersRunInOrderAndLeaveByKeyOrName) {
  std::string calls;
  int first = 0, second = 0;
  EventManager::AddEvent("win", {&first, [&](const auto&) { calls += "1"; }});
  EventManager::AddEvent("win", {&second, [&](const auto&) { calls += "2"; }});
  EventManager::SendEvent("win", nullptr);
  EventManager::SendEvent("unknown", nullptr);
  // Removal by key takes out the first handler alone: the sends give "12", then "2", then nothing
  // once the name is gone.
  EventManager::DeleteEvent("win", &first);
  EventManager::SendEvent("win", nullptr);
  EventManager::DeleteEvent("win");
  EventManager::SendEvent("win", nullptr);
  EXPECT_EQ(calls, "122");
  EXPECT_FALSE(EventManager::Events.contains("win"));
}

}  // namespace
}  // namespace LurvikGames::LvGameSDK
