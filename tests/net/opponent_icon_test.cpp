// Players' pictures by address: a peer's record names them, so only web addresses are
// fetched; a fetch hands back its download, which a list cell stops when it moves on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/script/lua_state.h"
#include "loopback.h"
#include "net/http_service.h"
#include "scripted_http_server.h"

namespace Pelorin::Match3::Services {
namespace {

using ::Pelorin::Tools::testing::Act;
using ::Pelorin::Tools::testing::Pump;
using ::Pelorin::Tools::testing::ScriptedHttpServer;

struct Heard {
  int answers = 0, pictures = 0, failures = 0;
  std::string url;
};

engine::Ref<::Pelorin::Tools::IPostTask> Fetch(const std::string& address, Heard& heard) {
  return HttpService::Instance()->RequestUserIcon(
      address,
      [&heard](engine::Ref<engine::Sprite> sprite, const std::string& url) {
        ++heard.answers;
        heard.pictures += sprite ? 1 : 0;
        heard.url = url;
      },
      [&heard] { ++heard.failures; });
}

std::string PngBytes() {
  const auto png = engine::Image(2, 2, {10, 200, 40, 255}).EncodePng();
  return std::string(png.begin(), png.end());
}

class UserIconTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::HttpClient::Shutdown();
    engine::SceneManager::Shutdown();  // the tools object a finished download makes
  }
};

TEST_F(UserIconTest, OnlyWebAddressesAreFetched) {
  const std::vector<std::string> refused = {
      "file:///etc/passwd", "ftp://example.com/a.png", "Avatar_3", "httpx://a", "//evil/a.png", "HTTP:/a"};
  for (const auto& address : refused) {
    Heard heard;
    EXPECT_FALSE(Fetch(address, heard)) << address << " downloads nothing";
    EXPECT_EQ(heard.failures, 1) << address << " fails at once";
    EXPECT_EQ(heard.answers, 0) << address;
  }
  Heard none;
  EXPECT_FALSE(Fetch("", none)) << "no address gives the default picture at once";
  EXPECT_EQ(none.answers, 1);
  EXPECT_EQ(none.url, "");
}

TEST_F(UserIconTest, APictureComesOnceWithItsAddressAndAStoppedFetchBringsNothing) {
  ScriptedHttpServer pictures({Act::Answer(200, PngBytes())});
  Heard heard;
  ASSERT_TRUE(Fetch(pictures.Url("/a.png"), heard));
  ASSERT_TRUE(Pump([&] { return heard.answers + heard.failures > 0; }, std::chrono::seconds(10), 3));
  EXPECT_EQ(heard.answers, 1);
  EXPECT_EQ(heard.pictures, 1);
  EXPECT_EQ(heard.failures, 0);
  EXPECT_EQ(heard.url, pictures.Url("/a.png"));

  // A peer's address may name anything: an answer past the cap is cut off and fails,
  // though the picture it begins with would decode.
  ScriptedHttpServer huge({Act::Answer(200, PngBytes() + std::string(HttpService::kMaxIconBytes, '\0'))});
  Heard tooBig;
  ASSERT_TRUE(Fetch(huge.Url("/huge.png"), tooBig));
  ASSERT_TRUE(Pump([&] { return tooBig.answers + tooBig.failures > 0; }, std::chrono::seconds(10), 3));
  EXPECT_EQ(tooBig.failures, 1);
  EXPECT_EQ(tooBig.answers, 0);

  // A script keeps the task and stops it, as a ranking row does.
  ScriptedHttpServer silent({Act::Silent()});
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->Run("heard = 0\ntask = Native.HttpService.Instance():RequestUserIcon('" + silent.Url("/b.png") +
           "', function() heard = heard + 1 end, function() heard = heard + 1 end)");
  ASSERT_TRUE(Pump([&] { return !silent.Requests().empty(); }));
  lua->Run("task:Stop()");
  Pump([] { return false; }, std::chrono::milliseconds(200), 3);
  EXPECT_EQ(lua->Globals()->Get<int>("heard"), 0) << "neither callback after Stop";
  EXPECT_EQ(engine::HttpClient::InFlightCount(), 0u) << "the download itself ended";
}

}  // namespace
}  // namespace Pelorin::Match3::Services
