// The stage the offer views' tests share: a fresh scene and loop with motion, the wall
// clock set to a fixed moment, and the script records registered.
#pragma once

#include <cstdint>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::Views::testing {

/// The wall clock's moment in every offer test.
constexpr std::int64_t kNow = 1'700'006'400'000;

class OfferStage : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    engine::Time::SetWallClockMs(kNow);
    LuaDatas::DataAutoRegister::Init(lua);
  }

  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

}  // namespace Pelorin::Match3::Views::testing
