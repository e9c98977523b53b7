// The loading screen's element card names the battle's special element, or the first
// one when the start record names none.
#include "ui/search/ui_loading_game.h"

#include <gtest/gtest.h>

namespace Pelorin::Match3::Views {
namespace {

TEST(UILoadingGame, TheElementIsTheDescriptionsOrTheFirst) {
  const struct {
    const char* desc;
    std::int32_t id;
  } cases[] = {
      {"", 501},
      {R"({"id":0,"ratio":100})", 501},
      {R"({"id":507,"ratio":100,"max":3,"min":1})", 507},
      {"not a record", 501},
      {R"({"id":"five"})", 501},
  };
  for (const auto& c : cases) EXPECT_EQ(UILoadingGame::ElementId(c.desc), c.id) << c.desc;
}

}  // namespace
}  // namespace Pelorin::Match3::Views
