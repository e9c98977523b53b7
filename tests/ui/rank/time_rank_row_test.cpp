// A contest row's entry point as the scripts call it: the place's prizes come as a
// script list of {id, count} records (or none), which the row takes as its own list.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "ui/rank/time_rank_views.h"
#include "ui/view_canvas_test.h"

namespace Pelorin::Match3::Views {
namespace {

class TimeRankRowTest : public testing::ViewCanvasTest {};

TEST_F(TimeRankRowTest, AScriptHandsARowItsPlacesPrizesOrNone) {
  engine::SceneObject::Create("ContestRow")->AddComponent<UITimeRankItemView>();
  for (const std::string prizes : {"{ { id = 1, count = 600 }, { id = 5, count = 1 } }", "{}"}) {
    EXPECT_NO_THROW(lua->Run(R"(
      local row = Native.engine.SceneObject.Find("ContestRow"):GetComponentOfType("UITimeRankItemView")
      row:ShowPlayerInfo({ uid = "1", nickName = "Mira", value = 3 }, 1, )" +
                             prizes + ")"))
        << prizes;
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Views
