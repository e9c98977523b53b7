// Bent labels and links in labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/open_url.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "script_host/ui_controls/curve_text_effect.h"
#include "script_host/ui_controls/text_hyperlink.h"

namespace OrlamEngine::UI {
namespace {

using engine::Ref;
using engine::SceneObject;

// Builds labels of a known size and font, and steps frames and routines together.
class TextEffects : public engine::testing::SceneTest {
 protected:
  void TearDown() override {
    // The launcher is global, and the tap test's one refers to a local vector, so it must not
    // outlive that test.
    engine::UrlOpener::SetLauncher(nullptr);
    SceneTest::TearDown();
  }
  // Works for the plain label and the link label alike. The default width keeps short texts on one
  // line; a test that needs wrapping passes a narrower size.
  template <class Label>
  static Ref<Label> MakeLabel(const std::string& text, glm::vec2 size = {600, 200}) {
    auto object = SceneObject::CreateWith<engine::RectTransform>("Label");
    engine::RefCast<engine::RectTransform>(object->GetTransform())->SetSizeDelta(size);
    auto label = object->AddComponent<Label>();
    // This is a copy: the font size takes effect through SetSettings.
    auto settings = label->Settings();
    settings.fontSize = 40;
    label->SetSettings(settings);
    label->SetText(text);
    return label;
  }
  // Ticks the routine scheduler after the step, so that work waiting in a routine moves on once a
  // frame.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Step();
      engine::RoutineScheduler::Main().Tick();
    }
  }
  /// Every glyph's first vertex.
  static std::vector<glm::vec3> Corners(const engine::UiText& label) {
    std::vector<glm::vec3> out;
    const auto& layout = label.Refresh();
    // Blanks have no glyph and are skipped, so "bend me" gives six corners, not seven.
    for (const auto& c : layout.characters)
      if (c.visible) out.push_back(layout.meshes[c.mesh].vertices[c.firstVertex].position);
    return out;
  }
};

// The start is included and the end is not. In the first case the blank before the link is left
// out but the one inside it counts: "Go" gives 2, and the seven characters of "to shop" lead to 9.
TEST_F(TextEffects, LinkIndicesCountTheCharactersTheLabelDraws) {
  struct Case {
    const char* text;
    int links, start, end;
    const char* name;
  };
  const Case cases[] = {
      {"Go <a href=http://s.example>to shop</a> now", 1, 2, 9, "http://s.example"},
      {"<a href=a b>x</a>", 0, 0, 0, ""},                                    // a blank ends no address
      {"<a href=u>>x</a>", 1, 0, 2, "u"},                                    // the second ">" is text
      {"<a href=u><color=#ff0000>Shop</color>!</a>", 1, 0, 4, "u"},          // the coloured word only
      {"d\xC3\xA9j\xC3\xA0 <a href=u>\xC3\xA9t\xC3\xA9</a>", 1, 4, 7, "u"},  // characters, not bytes
  };
  auto label = MakeLabel<TextHyperlink>("");
  for (const auto& c : cases) {
    // Called for its side effect: it rebuilds the links. The label is shared by the cases, so
    // links of the previous text must be gone.
    label->GetOutputText(c.text);
    const auto& links = label->Links();
    ASSERT_EQ(links.Count(), c.links) << c.text;
    if (c.links == 0) continue;
    EXPECT_EQ(links[0]->StartIndex, c.start) << c.text;
    EXPECT_EQ(links[0]->EndIndex, c.end) << c.text;
    EXPECT_EQ(links[0]->Name, c.name) << c.text;
  }
}

TEST_F(TextEffects, ATapOpensTheWebLinkUnderItAndOnlyWebLinks) {
  std::vector<std::string> opened;
  engine::UrlOpener::SetLauncher([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  auto label = MakeLabel<TextHyperlink>(
      "Read <a href=https://zintaro.example/rules>the rules of the game and of the shop</a> or "
      "<a href=file:///etc/passwd>this</a>",
      {300, 400});
  std::vector<engine::Graphic::Part> parts;
  // No frame draws this label, so the parts are built by hand; the taps below need the boxes.
  label->BuildParts(parts);
  const auto& links = label->Links();
  ASSERT_EQ(links.Count(), 2);
  EXPECT_GE(links[0]->BoxList.Count(), 3) << "a wrapped link has a box on each line";
  EXPECT_EQ(parts.back().texture, nullptr) << "the underlines come last, in white";
  // One quad for each box: a link with three boxes and one with a single box would give 16
  // vertices.
  EXPECT_EQ(parts.back().mesh.vertices.size(), 4u * (links[0]->BoxList.Count() + links[1]->BoxList.Count()));

  // Boxes are in the label's own space but a click comes in world space, so the centre of the box
  // is transformed first.
  const auto tapAt = [&](const engine::Rect& r) {
    engine::PointerEventData e;
    e.worldPosition = label->GetRectTransform()->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    label->OnPointerClick(e);
  };
  // The first tap hits the link's second line, the next a link that is no web address, the last no
  // link at all. One address is opened.
  tapAt(links[0]->BoxList[1]);
  tapAt(links[1]->BoxList[0]);
  tapAt({-1000, -1000, 1, 1});
  EXPECT_EQ(opened, std::vector<std::string>{"https://zintaro.example/rules"});
}

TEST_F(TextEffects, TheCurveBendsVisibleGlyphsOnlyWhenSomethingChanged) {
  auto label = MakeLabel<engine::UiText>("bend me");
  // Taken before the effect exists, as the unbent reference.
  const auto plain = Corners(*label);
  auto effect = label->Owner().AddComponent<CurveTextEffect>();
  Frames(2);
  const auto bent = Corners(*label);
  ASSERT_EQ(bent.size(), plain.size());
  EXPECT_NE(bent[1], plain[1]) << "the curve lifts the glyphs";
  EXPECT_FLOAT_EQ(effect->CurveScale, 10.0f);

  effect->VertexCurve.keys[3].value = 5;  // a key other than the second
  Frames(5);
  // The effect watches the second key, so a change to another one alone goes unnoticed.
  EXPECT_EQ(Corners(*label), bent) << "not bent again";
  // Changing the watched key makes the effect bend again, now with the whole curve.
  effect->VertexCurve.keys[1].value = 0;
  effect->VertexCurve.keys[3].value = 0;
  Frames(5);
  const auto flat = Corners(*label);
  // Back at the plain positions, so bending starts from the unbent layout and doesn't pile up. The
  // tolerance covers rounding.
  for (std::size_t i = 0; i < flat.size(); ++i) {
    EXPECT_NEAR(flat[i].x, plain[i].x, 1e-3f);
    EXPECT_NEAR(flat[i].y, plain[i].y, 1e-3f);
  }

  label->SetText("");
  Frames(3);
  label->SetText("again");
  Frames(3);
  // One corner for each of the five letters.
  EXPECT_EQ(Corners(*label).size(), 5u) << "a label emptied and refilled is bent again";
}

}  // namespace
}  // namespace OrlamEngine::UI
