/*
 * Plays finger events into the display loop and compares what the input manager reports, as a list
 * of short texts in order of arrival. The scene holds three cells, at the centre, to the right and
 * above, and a stone on the left that is not on the cell layer. Each event is followed by one
 * frame, so a gesture unfolds over several frames. Reports come only between StartCheckInput and
 * StopCheckInput.
 */
#include "core/input_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_layers.h"
#include "engine/input/touch_input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/display_loop.h"
#include "engine/scene/scene_object.h"
#include "frame_fixture.h"

namespace Pelorin::Match3 {
namespace {

using engine::InputEventKind;
using engine::Ref;
using Types::Direction;

// The default camera shows 100 screen pixels a world unit, centred on the screen;
// cells stand 1.52 units apart with touch boxes one unit wide.
constexpr glm::vec2 kCentre{540, 960};
// 1.52 units at 100 pixels each.
constexpr float kPitch = 152;

class InputManagerTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // Touch, physics and display state are global to the process, so they are cleared here and
    // again in teardown to keep tests apart.
    engine::TouchInput::Reset();
    engine::Physics2D::Reset();
    engine::DisplayLoop::Connect();
    engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    for (auto [name, x, y] :
         {std::tuple{"centre", 0.0f, 0.0f}, {"right", 1.52f, 0.0f}, {"above", 0.0f, 1.52f}}) {
      auto cell = engine::SceneObject::Create(name);
      cell->GetTransform()->SetPosition({x, y, 0});
      cell->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
      // The layer is what makes an object a cell for the manager; a collider alone is not enough.
      cell->SetLayer(Tools::GameLayers::Cell());
    }
    // It has a collider but keeps the default layer, so a press on it hits something that must not
    // start a gesture.
    auto stone = engine::SceneObject::Create("stone");
    stone->GetTransform()->SetPosition({-1.52f, 0, 0});
    stone->AddComponent<engine::BoxCollider2D>();
    input = engine::SceneObject::Create("Input")->AddComponent<InputManager>();
    input->OnDown.Add([this](Ref<engine::Transform> cell) { reports.push_back("down " + Name(cell)); });
    input->OnDoubleClick.Add(
        [this](Ref<engine::Transform> cell) { reports.push_back("double " + Name(cell)); });
    input->OnSwipe.Add([this](Ref<engine::Transform> from, Ref<engine::Transform> to) {
      reports.push_back("swipe " + Name(from) + ">" + Name(to));
    });
    // The direction is logged as its enum number, so the numbers expected below depend on the
    // order of Direction.
    input->OnSwipeDir.Add([this](Ref<engine::Transform> cell, Direction d) {
      reports.push_back("dir " + Name(cell) + " " + std::to_string(static_cast<int>(d)));
    });
    Steps(1);
  }
  void TearDown() override {
    engine::DisplayLoop::Disconnect();
    engine::TouchInput::Reset();
    engine::Physics2D::Reset();
    FrameTest::TearDown();
  }

  static std::string Name(const Ref<engine::Transform>& t) {
    return t ? t->GetSceneObject()->Name() : "none";
  }

  /// One pointer event of a finger at a screen position (y up), then one step.
  static void Finger(InputEventKind kind, glm::vec2 screen, int id = 1) {
    engine::InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    // Tests give positions with y up, while events carry canvas positions, hence the conversion.
    e.position = engine::TouchInput::ToCanvas(screen);
    engine::DisplayLoop::InputReceived(e);
    // Stepping after each event lets the manager see it before the next one arrives.
    Steps(1);
  }

  Ref<InputManager> input;
  std::vector<std::string> reports;
};

TEST_F(InputManagerTest, NothingIsReportedWhileInputIsOff) {
  EXPECT_FLOAT_EQ(input->DeltaLength(), 67.5f) << "a sixteenth of a 1080-pixel screen";
  EXPECT_FALSE(input->IsInputAvailable());
  Finger(InputEventKind::PointerDown, kCentre);
  // 100 pixels is beyond the 67.5 threshold, so the silence comes from input being off and not
  // from too short a move.
  Finger(InputEventKind::PointerMove, kCentre + glm::vec2(100, 0));
  EXPECT_TRUE(reports.empty());
}

TEST_F(InputManagerTest, SwipeDirectionsFromTheFingersTravel) {
  // A cell's box reaches 50 pixels from its middle, so the right one spans 102 to 202 pixels from
  // the centre. Moves of 70 or 80 end in the gap and give a direction, while 152 lands on the
  // neighbour and gives a swipe between two cells instead.
  const struct {
    glm::vec2 travel;
    std::vector<std::string> want;
  } cases[] = {
      {{60, 0}, {"down centre"}},                    // below the threshold
      {{70, 0}, {"down centre", "dir centre 7"}},    // Right
      {{-70, 10}, {"down centre", "dir centre 4"}},  // Left
      {{80, 80}, {"down centre", "dir centre 2"}},   // a tie goes to the vertical; up the screen is Down
      {{80, -70}, {"down centre", "dir centre 7"}},  // Right
      {{0, -70}, {"down centre", "dir centre 1"}},   // down the screen is Up
      {{kPitch, 0}, {"down centre", "swipe centre>right"}},  // onto a cell before any direction
  };
  input->StartCheckInput();
  for (const auto& c : cases) {
    reports.clear();
    Finger(InputEventKind::PointerDown, kCentre);
    Finger(InputEventKind::PointerMove, kCentre + c.travel);
    // The first case grows from 60 to only 66 pixels and stays under 67.5. The others have already
    // reported, so going further adds nothing.
    Finger(InputEventKind::PointerMove, kCentre + c.travel * 1.1f);  // one report a gesture
    Finger(InputEventKind::PointerUp, kCentre + c.travel * 1.1f);
    EXPECT_EQ(reports, c.want) << c.travel.x << "," << c.travel.y;
  }
}

TEST_F(InputManagerTest, OnlyTheFirstFingerOnACellStartsAGesture) {
  input->StartCheckInput();
  // This press lands on the stone. The later move is long enough for a swipe, but a gesture needs
  // a cell under its first press.
  Finger(InputEventKind::PointerDown, kCentre - glm::vec2(kPitch, 0));  // not on the cell layer
  Finger(InputEventKind::PointerMove, kCentre + glm::vec2(100, 0));
  Finger(InputEventKind::PointerUp, kCentre + glm::vec2(100, 0));
  Finger(InputEventKind::PointerDown, kCentre + glm::vec2(0, 3 * kPitch));  // empty space
  // Sliding onto a cell with the finger already down does not start a gesture either.
  Finger(InputEventKind::PointerMove, kCentre);
  Finger(InputEventKind::PointerUp, kCentre);
  EXPECT_TRUE(reports.empty());

  Finger(InputEventKind::PointerDown, kCentre);
  // The second finger presses a real cell and travels 100 pixels, so only its id can be the reason
  // it is ignored.
  Finger(InputEventKind::PointerDown, kCentre + glm::vec2(0, kPitch), 2);
  Finger(InputEventKind::PointerMove, kCentre + glm::vec2(-100, kPitch), 2);
  EXPECT_EQ(reports, (std::vector<std::string>{"down centre"})) << "a second finger changes nothing";
  // The first finger's gesture is still open after the other's events and completes on the cell
  // above.
  Finger(InputEventKind::PointerMove, kCentre + glm::vec2(0, kPitch));
  EXPECT_EQ(reports.back(), "swipe centre>above");

  // Input is stopped without lifting the finger, and the next press must still bring nothing.
  input->StopCheckInput();
  reports.clear();
  Finger(InputEventKind::PointerDown, kCentre);
  EXPECT_TRUE(reports.empty()) << "off again";
}

TEST_F(InputManagerTest, APressWithinTheIntervalIsADoubleClick) {
  input->_interval = 0.5f;
  input->StartCheckInput();
  // One second passes first, so the opening press is also more than the 0.5 interval away from the
  // start of the clock.
  Seconds(1);
  Finger(InputEventKind::PointerDown, kCentre);
  Finger(InputEventKind::PointerUp, kCentre);
  // Two frames after the first press, about 0.03 seconds, so it counts as a double click, reported
  // in place of a second "down".
  Finger(InputEventKind::PointerDown, kCentre);
  Finger(InputEventKind::PointerUp, kCentre);
  // A full second exceeds the interval, which makes the next press a plain one again.
  Seconds(1);
  Finger(InputEventKind::PointerDown, kCentre);
  EXPECT_EQ(reports, (std::vector<std::string>{"down centre", "double centre", "down centre"}));
}

}  // namespace
}  // namespace Pelorin::Match3
