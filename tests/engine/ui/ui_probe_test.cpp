/*
 * Checks the probe against what a finger would meet. Buttons go to known canvas points, then
 * UiProbe is asked which names can be pressed, where one lies on screen, or why it is out of
 * reach. One test taps the located point through the event system and counts the clicks.
 */
#include "engine/ui/ui_probe.h"

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class UiProbeTest : public UiTest {
 protected:
  /// A button with its own graphic: `size` square at canvas `pos` (centre, y up).
  Ref<Button> MakeButton(const std::string& name, glm::vec2 pos, float size = 200) {
    // Both anchors sit in the parent's lower left corner, so `pos` counts canvas pixels from
    // there: Play at (540, 300) spans 440 to 640 across and 200 to 400 up.
    auto r = Make(name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, pos, {size, size}});
    r->Owner().AddComponent<Graphic>();
    return r->Owner().AddComponent<Button>();
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& t : UiProbe::Pressable()) names.push_back(t.name);
    return names;
  }
  static std::string Why(std::string_view name) {
    std::string why;
    EXPECT_FALSE(UiProbe::Locate(name, &why));
    return why;
  }
};

TEST_F(UiProbeTest, ListsWhatAPressReachesAndSaysWhyTheRestIsOut) {
  MakeButton("Play", {540, 300});
  MakeButton("Shop", {200, 1000});
  MakeButton("Hidden", {900, 1000});
  MakeButton("Away", {540, 2500});  // above the top edge
  MakeButton("Locked", {540, 1500})->interactable = false;
  // Made after Hidden under the same parent, so it lies above: 750 to 1050 across against 800 to
  // 1000 leaves no edge to press.
  Make("Cover", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {900, 1000}, {300, 300}})->Owner().AddComponent<Graphic>();

  EXPECT_EQ(Names(), (std::vector<std::string>{"Play", "Shop"}));
  auto at = UiProbe::Locate("Play");
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 540, 0.01f);
  EXPECT_NEAR(at->y, 1920 - 300, 0.01f);  // screen y grows downwards

  EXPECT_EQ(Why("Hidden"), "'Hidden' is covered by 'Cover'");
  EXPECT_NE(Why("Away").find("off screen"), std::string::npos);
  EXPECT_EQ(Why("Locked"), "nothing called 'Locked' takes a press");
  EXPECT_EQ(Why("Nobody"), "nothing called 'Nobody' takes a press");
}

TEST_F(UiProbeTest, APressOnTheLocatedPointClicksTheButton) {
  int clicks = 0;
  MakeButton("Play", {540, 300})->onClick.Add([&] { ++clicks; });
  auto at = UiProbe::Locate("Play");
  ASSERT_TRUE(at);
  Tap(*at);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiProbeTest, AChildGraphicLeadsToItsButtonAndAnInactiveOneIsSkipped) {
  auto play = MakeButton("Play", {540, 300});
  // Stretched over the whole button, the label lies where a press lands, yet the list must give
  // Play, and once.
  Make("Label", RefCast<RectTransform>(play->Owner().GetTransform()),
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      ->Owner()
      .AddComponent<Graphic>();
  MakeButton("Gone", {200, 1000})->Owner().SetActive(false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Play"}));
}

}  // namespace
}  // namespace engine::testing
