// The base of the tests of home cells and panels that build their parts by hand, as
// their layouts name them: a clean scene with the motion systems and an empty store of
// preferences, a Lua state that knows the script-table records, and those records
// made from Lua tables. The login and the start-up info go at the end of each test.
#pragma once

#include <string>
#include <string_view>

#include "engine/app/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::testing {

/// A new part at `path` ("Body/Count/Value") under `root`; every step but the last
/// must be there already.
inline engine::Ref<engine::SceneObject> AddPart(const std::string& path,
                                                const engine::Ref<engine::SceneObject>& root) {
  auto parent = root;
  std::string rest = path;
  for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
    auto found = parent->GetTransform()->Find(rest.substr(0, slash));
    parent = engine::Ref<engine::SceneObject>(&found->Owner());
    rest = rest.substr(slash + 1);
  }
  return engine::SceneObject::CreateWith<engine::RectTransform>(rest, parent->GetTransform());
}

class HomeCellTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    engine::Preferences::DeleteAll();
    LuaDatas::DataAutoRegister::Init(lua);
  }
  void TearDown() override {
    Services::HttpService::Instance()->LoginResult = nullptr;
    Services::HttpService::Instance()->InitInfo = nullptr;
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  /// The record of type `T` over the Lua table `table`, kept in the global `name`: the
  /// record reads the table live, so a test may change it there.
  template <class T>
  engine::Ref<T> Record(const std::string& name, const std::string& table) {
    lua->Run(name + " = " + table);
    return engine::ReadTableValue<engine::Ref<T>>(*lua->Globals(), std::string_view(name));
  }
  /// The login record of the Lua table `table` (the global `login`).
  void LogIn(const std::string& table) {
    Services::HttpService::Instance()->LoginResult = Record<LuaDatas::SLoginResult>("login", table);
  }
  /// The start-up info of the Lua table `table` (the global `info`).
  void SetInitInfo(const std::string& table) {
    Services::HttpService::Instance()->InitInfo = Record<LuaDatas::SInitInfoResult>("info", table);
  }

  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

}  // namespace Pelorin::Match3::testing
