#pragma once

// A scene whose asset pack holds the given scripts (each labelled "LuaScripts", at
// its pack address) and whose Lua environment is up: the script host's tests start
// their views and instances over it. Tearing down closes the environment, then the
// assets.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/scene/scene_fixture.h"
#include "script_host/lua_env_manager.h"

namespace zintaro::testing {

class ScriptPackTest : public engine::testing::SceneTest {
 protected:
  /// Pack address ("Game/Counter.txt") and text of each script.
  using Scripts = std::vector<std::pair<std::string, std::string>>;

  /// Writes and opens the pack, then creates the environment; a test's SetUp calls it.
  void MountScripts(const Scripts& scripts) {
    std::vector<std::pair<engine::CatalogueEntry, std::string>> files;
    for (const auto& [address, text] : scripts)
      files.emplace_back(engine::testing::Entry(address, "script", {"LuaScripts"}, text), text);
    engine::testing::WritePack(_dir.Path() / "pack", "1.0.0", files);
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  }
  void TearDown() override {
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::Assets::Shutdown();
    SceneTest::TearDown();
  }

  engine::testing::TempDir _dir;
  engine::Ref<OrlamEngine::Lua::LuaEnvManager> _env;
};

}  // namespace zintaro::testing
