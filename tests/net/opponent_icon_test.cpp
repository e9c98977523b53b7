// A peer's start record names the opponent's picture: only web addresses are fetched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http_service.h"

namespace Pelorin::Match3::Services {
namespace {

TEST(OpponentIcon, OnlyWebAddressesAreFetched) {
  const std::vector<std::string> refused = {
      "file:///etc/passwd", "ftp://example.com/a.png", "Avatar_3", "httpx://a", "//evil/a.png", "HTTP:/a"};
  for (const auto& address : refused) {
    bool failed = false, succeeded = false;
    HttpService::Instance()->RequestUserIcon(
        address, [&](engine::Ref<engine::Sprite>, const std::string&) { succeeded = true; },
        [&] { failed = true; });
    EXPECT_TRUE(failed) << address << " fails at once";
    EXPECT_FALSE(succeeded) << address;
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Services
