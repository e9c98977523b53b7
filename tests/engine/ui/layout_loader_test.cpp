/*
 * Builds object trees from layout descriptions written in Lua and checks the live objects that
 * come out. A small component described by hand is registered once for the suite, before a layout
 * may name it. Good layouts are read back through Find and GetComponent, while bad ones must throw
 * LayoutError. The trees hang under the fixture's rootRect, so a failed build can be judged by
 * what it leaves there.
 */
#include <gtest/gtest.h>
#include "build_paths.h"

#include <filesystem>

#include "engine/core/type_info.h"
#include "engine/text/localization.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

/// A component with a hand-written description, as the generated tables will give.
class Spinner : public Component {
 public:
  float speed = 1;
  std::string label;
  bool clockwise = false;
};

// A setter gets the object as void* and the Lua stack index of the value. The cast back is right
// only for a pointer that began as a Spinner*, which is what fromObject below gives.
const FieldInfo kSpinnerFields[] = {
    {"speed", "float", nullptr, nullptr,
     [](lua_State* L, void* o, int i) {
       static_cast<Spinner*>(o)->speed = static_cast<float>(LayoutValue::Number(L, i));
     }},
    {"label", "std::string", nullptr, nullptr,
     [](lua_State* L, void* o, int i) { static_cast<Spinner*>(o)->label = LayoutValue::String(L, i); }},
    {"clockwise", "bool", nullptr, nullptr,
     [](lua_State* L, void* o, int i) { static_cast<Spinner*>(o)->clockwise = LayoutValue::Bool(L, i); }},
};

// Filled by a lambda called on the spot. It must stay below kSpinnerFields, since objects at
// namespace scope in one file are initialised from top to bottom. The name set here is the one
// layouts write as type.
const TypeInfo kSpinnerType = [] {
  TypeInfo t;
  t.name = "LayoutTestSpinner";
  t.fullName = "LayoutTestSpinner";
  t.cppType = &typeid(Spinner);
  t.isObject = true;
  t.create = []() -> Object* { return new Spinner(); };
  // Going through Spinner* first matters: turning Object* straight into void* could give another
  // address than the setters expect if the base does not lie at the start of the object.
  t.fromObject = [](Object* o) -> void* { return static_cast<Spinner*>(o); };
  t.fields = kSpinnerFields;
  return t;
}();

std::filesystem::path ContentRoot() { return zintaro::testing::ContentDir(); }

class LayoutLoaderTest : public UiTest {
 protected:
  static void SetUpTestSuite() {
    // With gtest's repeat option this runs again in the same process, where the type is still
    // known; Find keeps it from being registered twice.
    if (!TypeInfo::Find("LayoutTestSpinner")) TypeInfo::Register(kSpinnerType);
  }
  // Takes the code as text instead of a file. A build error leaves here as LayoutError, and the
  // test decides whether that was expected.
  Ref<SceneObject> Build(std::string_view code) {
    return LayoutLoader::BuildSource(code, "test", ContentRoot(), rootRect);
  }
};

TEST_F(LayoutLoaderTest, BuildsObjectsWidgetsAndDescribedFields) {
  auto screen = Build(R"(
    return { name = "Screen", rect = { anchorMin = {0, 0}, anchorMax = {1, 1}, size = {-40, -40} },
      image = { color = "#ff000080", type = "sliced" },
      children = {
        { name = "Row", layout = { kind = "horizontal", spacing = 12, padding = {1, 2, 3, 4} },
          children = { { name = "A", tag = "FlyTarget" }, { name = "B", active = false } } },
        { name = "Go", button = {}, text = { value = "Go!", size = 50, align = "right" },
          components = { { type = "LayoutTestSpinner", speed = 2.5, label = "fast", clockwise = true } } },
        { name = "List", scroll = { content = "View/Items" },
          children = { { name = "View", children = { { name = "Items" } } } } },
      } })");
  ASSERT_TRUE(screen);
  auto rect = RefCast<RectTransform>(screen->GetTransform());
  // Anchors from corner to corner take the whole 1080 x 1920 canvas, and size is added to that
  // span: 1080 - 40 = 1040 and 1920 - 40 = 1880.
  ExpectNear(rect->Size(), {1040, 1880});
  auto image = screen->GetComponent<UiImage>();
  ASSERT_TRUE(image);
  EXPECT_FLOAT_EQ(image->color.r, 1.0f);
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(image->type, UiImage::Type::Sliced);

  auto row = screen->GetTransform()->Find("Row")->Owner().GetComponent<HorizontalLayoutGroup>();
  ASSERT_TRUE(row);
  EXPECT_FLOAT_EQ(row->spacing, 12);
  // Bottom is the fourth of the padding numbers, so a changed reading order shows up here.
  EXPECT_FLOAT_EQ(row->padding.bottom, 4);
  // Find must reach inactive objects too, or there would be nothing here to ask.
  EXPECT_FALSE(screen->GetTransform()->Find("Row/B")->Owner().ActiveSelf());
  EXPECT_EQ(screen->GetTransform()->Find("Row/A")->Owner().Tag(), "FlyTarget");

  auto& go = screen->GetTransform()->Find("Go")->Owner();
  EXPECT_TRUE(go.GetComponent<Button>());
  EXPECT_EQ(go.GetComponent<UiText>()->Text(), "Go!");
  EXPECT_EQ(go.GetComponent<UiText>()->Settings().horizontal, HorizontalAlign::Right);
  auto spinner = go.GetComponent<Spinner>();
  ASSERT_TRUE(spinner);
  EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
  EXPECT_EQ(spinner->label, "fast");
  EXPECT_TRUE(spinner->clockwise);

  auto scroll = screen->GetTransform()->Find("List")->Owner().GetComponent<ScrollRect>();
  // The content path starts at the node that holds the scroll, not at the screen. It names a
  // grandchild, so it can be resolved only once the children exist.
  EXPECT_EQ(scroll->content, screen->GetTransform()->Find("List/View/Items"));
}

TEST_F(LayoutLoaderTest, ATextWithAKeyReadsItInTheSelectedLanguage) {
  auto tables = Localization::Shared();
  // The tables are shared, so entries left by other tests must go first, or they could answer the
  // lookup of Quit.
  tables->Clear();
  ASSERT_TRUE(tables->LoadLocales(
      R"({"fallback": "en", "locales": [{"code": "en", "name": "English"}, {"code": "zh-CN", "name": "中文"}]})"));
  ASSERT_TRUE(tables->LoadTable(
      R"({"table": "ui", "kind": "strings", "entries": {"Play": {"en": "Play", "zh-CN": "开始"}}})"));
  ASSERT_TRUE(tables->SelectLocale("zh-CN"));
  auto screen = Build(R"(
    return { name = "Screen", children = {
      { name = "Known", text = { value = "Play", key = "Play", table = "ui" } },
      { name = "Unknown", text = { value = "Quit", key = "Quit", table = "ui" } },
      { name = "Plain", text = { value = "Play" } } } })");
  // Cleared before the assertion, which would leave the test early on a null screen and keep these
  // tables for later tests. The texts are read after this, so the translation must already sit in
  // the UiText.
  tables->Clear();
  ASSERT_TRUE(screen);
  auto text = [&](const char* path) {
    return screen->GetTransform()->Find(path)->Owner().GetComponent<UiText>()->Text();
  };
  EXPECT_EQ(text("Known"), "开始");
  EXPECT_EQ(text("Unknown"), "Quit");  // the tables lack it: the layout's own text
  EXPECT_EQ(text("Plain"), "Play");    // no key, no lookup
}

TEST_F(LayoutLoaderTest, ABadNodeNamesItsPathAndLeavesNothingBehind) {
  struct Case {
    const char* code;
    const char* message;
  };
  const Case cases[] = {
      {R"(return { name = "S", children = { { name = "X", components = { { type = "Nope" } } } } })",
       "S/X: unknown component \"Nope\""},
      {R"(return { name = "S", components = { { type = "LayoutTestSpinner", speed = "quick" } } })",
       "S: LayoutTestSpinner.speed"},
      {R"(return { name = "S", components = { { type = "LayoutTestSpinner", spin = 1 } } })",
       "no settable field \"spin\""},
      {R"(return { name = "S", image = { color = "#12" } })", "S: color"},
      {R"(return { name = "S", scroll = { content = "Missing" } })", "\"Missing\" not found"},
      {R"(return { name = "S", rect = { size = {1} } })", "size needs 2 numbers"},
      {R"(error("broken"))", "broken"},
  };
  // A missing exception is recorded without ending the loop, so the remaining cases still run.
  // Messages are matched by substring. In the first case the failing node is X below S, hence the
  // path S/X.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    try {
      Build(c.code);
      ADD_FAILURE() << "built";
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // One scene step comes before the count, so that objects whose removal waits for the step are
    // gone too. The cases share rootRect, so a leftover would also spoil the counts after it.
    SceneManager::Step();
    EXPECT_EQ(rootRect->ChildCount(), 0);
  }
}

TEST_F(LayoutLoaderTest, TheKitBuildsItsBlocksInTheTheme) {
  auto screen = Build(R"(
    local kit = require("layouts.kit")
    return { name = "Screen", rect = kit.rect("fill"), children = {
      kit.panel({ name = "Card", rect = kit.rect({0.5, 0.5}, {0, 0}, {600, 400}) }),
      kit.button({ name = "Ok", text = "OK" }),
      kit.list({ name = "Items", items = { kit.row({ text = "one" }), kit.row({ text = "two" }) } }),
      kit.popup({ name = "Ask", title = "Sure?", active = false }),
    } })");
  ASSERT_TRUE(screen);
  // The kit puts objects of its own below the named node. The paths here and below (Body, Shadow,
  // Face/Caption, Body/Viewport) pin those inner names, so renaming one in the kit breaks this
  // test.
  auto card = screen->GetTransform()->Find("Card/Body");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->Owner().GetComponent<UiImage>()->type, UiImage::Type::Sliced);
  EXPECT_TRUE(screen->GetTransform()->Find("Card/Shadow"));
  EXPECT_EQ(screen->GetTransform()->Find("Ok/Face/Caption")->Owner().GetComponent<UiText>()->Text(), "OK");
  auto list = screen->GetTransform()->Find("Items/Body/Viewport")->Owner().GetComponent<ScrollRect>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->content->ChildCount(), 2);
  auto popup = screen->GetTransform()->Find("Ask");
  EXPECT_FALSE(popup->Owner().ActiveSelf());
  EXPECT_EQ(popup->Owner().GetComponent<Canvas>()->SortingOrder(), 100);
}

TEST_F(LayoutLoaderTest, FilePathsStayInsideTheContent) {
  // One path climbs out with .. and the other is absolute; both must be refused with an exception.
  EXPECT_THROW(LayoutLoader::BuildFile("../secret.lua", ContentRoot(), rootRect), LayoutError);
  EXPECT_THROW(LayoutLoader::BuildFile("/etc/passwd", ContentRoot(), rootRect), LayoutError);
  auto sprites = LayoutLoader::FileSprites(ContentRoot());
  auto errors = ErrorLogCount();
  // The sprite source answers such a path with no sprite and one logged error instead of throwing.
  // The count is compared with the one taken just before, so earlier errors do not matter.
  EXPECT_FALSE(sprites({"../../secret.svg", {8, 8}, {}, {}}));
  EXPECT_EQ(ErrorLogCount(), errors + 1);
}

}  // namespace
}  // namespace engine::testing
