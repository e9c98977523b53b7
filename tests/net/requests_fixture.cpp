/*
 * Brings the HTTP service up for each test and takes it down again, while a log sink copies
 * warnings and errors into the event list that callers' notes also enter. Because both kinds share
 * one list, comparing two indices from Find tells which came first.
 */
#include "requests_fixture.h"

#include "core/defines.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "net/lib_http_util.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

void RequestsTest::SetUp() {
  Tools::LibHttpUtil::Reset();
  _http = HttpService::Instance();
  _http->Init();
  if (_withScripts) OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  _sink = engine::AddLogSink([this](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Warning) _events.push_back({level, std::string(line)});
  });
}

void RequestsTest::TearDown() {
  engine::RemoveLogSink(_sink);
  engine::HttpClient::Shutdown();
  // A test may have planted these results by hand, so they are dropped before Dispose and do not
  // outlast it.
  _http->LuaLoginSyncData = nullptr;
  _http->InitInfo = nullptr;
  _http->Dispose();
  Tools::LibHttpUtil::Reset();
  if (_withScripts) OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
  Datas::Defines::HttpVal::Uri.clear();
  engine::SceneManager::Shutdown();  // the tools object a failure's tip makes
}

int RequestsTest::Find(std::string_view text) const {
  for (std::size_t i = 0; i < _events.size(); ++i)
    if (_events[i].text.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace Pelorin::Match3::Services
