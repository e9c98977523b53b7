// Share links: the text goes to the share sheet only without the social network's
// app (whose sharing is a script's), and addresses escape and parse both ways.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/lurvik_tools.h"
#include "engine/core/log.h"
#include "platform/android_bridge.h"
#include "ui/social/share_link_manager.h"

namespace Pelorin::Match3::Managers {
namespace {

// Reads the shares from the log: the sink keeps each line with "share sheet: " in it, so a test
// can count them and look at their text.
class ShareLinkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _sink = engine::AddLogSink([this](engine::LogLevel, std::string_view line) {
      if (line.find("share sheet: ") != std::string_view::npos) _shared.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink's lambda holds this fixture, so it has to go before the fixture does, or a later
    // log line would write into a dead vector.
    engine::RemoveLogSink(_sink);
    ::Pelorin::Tools::AndroidBridge::Instance()->SetDesktopInstalledPackages({});
    // Sharing reaches the tools singleton, a scene object that outlives the test otherwise.
    ::Pelorin::Tools::LurvikTools::Destroy();
  }
  std::vector<std::string> _shared;
  int _sink = 0;
};

TEST_F(ShareLinkManagerTest, TheShareSheetTakesTheLinkOnlyWithoutTheSocialApp) {
  auto manager = ShareLinkManager::Instance();
  int completed = 0;
  manager->ShareLink("https://zintaro.test/i?code=ZIN7", "Join", "Play with me", [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(_shared.size(), 1u);
  // The link comes first and the message on the line below it.
  EXPECT_NE(_shared[0].find("https://zintaro.test/i?code=ZIN7\nPlay with me"), std::string::npos);

  ::Pelorin::Tools::AndroidBridge::Instance()->SetDesktopInstalledPackages(
      {ShareLinkManager::FacebookPackage});
  manager->ShareLink("https://zintaro.test/i", "Join", "", [&] { ++completed; });
  EXPECT_EQ(completed, 1) << "the app's sharing is a script's: without one nothing follows";
  EXPECT_EQ(_shared.size(), 1u);
}

TEST_F(ShareLinkManagerTest, AddressesEscapeAndParse) {
  auto manager = ShareLinkManager::Instance();
  const std::string text = "a b&c=d/é🐙%";
  const auto escaped = manager->EscapeURL(text);
  // Only unreserved characters and the percent sign may be left, so the space, &, =, / and the
  // bytes of é and 🐙 must have become escapes.
  EXPECT_EQ(escaped.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
            std::string::npos);
  EXPECT_EQ(manager->UnEscapeURL(escaped), text);
  // A plus reads as a space, while %2 lacks its second hex digit and is kept as it stands.
  EXPECT_EQ(manager->UnEscapeURL("a+b%2"), "a b%2") << "a broken escape stays";
  // The port is written out even where the address leaves it to the https default, 443.
  EXPECT_EQ(manager->GetURL("https://zintaro.test/i?code=1"), "https://zintaro.test:443/i?code=1");
  EXPECT_EQ(manager->GetURL("not an address"), "");
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
