// The base of the tests of views over their real layouts: a fresh scene with a
// portrait canvas and the motion systems, a Lua state that knows the script-table
// records, the login record made from a Lua table, and frame steps. The scene and
// the login go at the end of each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/canvas.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::testing {

class ViewCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Shutdown();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    engine::Canvas::SetScreenSize({1080, 1920});
    LuaDatas::DataAutoRegister::Init(lua);
    auto root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    canvas = engine::RefCast<engine::RectTransform>(root->GetTransform());
  }
  void TearDown() override {
    Services::HttpService::Instance()->LoginResult = nullptr;
    engine::SceneManager::Shutdown();
    engine::Application::Reset();
  }
  /// The login record of the Lua table `table`.
  void LogIn(const std::string& table) {
    lua->Run("login = " + table);
    Services::HttpService::Instance()->LoginResult =
        engine::ReadTableValue<engine::Ref<LuaDatas::SLoginResult>>(*lua->Globals(),
                                                                    std::string_view("login"));
  }
  static void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  engine::Ref<engine::RectTransform> canvas;
};

}  // namespace Pelorin::Match3::testing
