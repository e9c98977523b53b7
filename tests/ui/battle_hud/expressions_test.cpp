// Battle expressions: the chooser's animated and text items, the bubble above a hero
// with its two-second life, and a received expression reaching the panel at once.
#include <gtest/gtest.h>

#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "core/ui_expression_spine.h"
#include "engine/render/texture.h"
#include "engine/ui/layout_file/packed_layout_asset.h"
#include "engine/ui/rect_transform.h"
#include "ui/battle_hud/expressions/ui_expression_items.h"
#include "ui/battle_hud/expressions/ui_expression_props.h"

namespace Pelorin::Match3::Views {
namespace {

using Services::ConfigResourceLoader;
using Tools::SignalBus;

// An expression figure as the content ships one, with its two animations.
constexpr const char* kFigure = R"(return { name = "Figure", components = { { type = "UIExpressionSpine" } },
  skeleton = { animation = "animation1", clips = {
    { name = "animation1", length = 1, wrap = "loop", curves = {} },
    { name = "animation2", length = 0.5, wrap = "loop", curves = {} } } } })";

// Fixture with a small content folder holding figures for expressions 903 and 904 only, so any
// other id stands for an expression without a figure. Sounds are collected by name, in the order
// they are requested.
class ExpressionsTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The layout loader is registered before the content opens, since both figures are stored as
    // layouts.
    engine::PackedLayoutAsset::RegisterLoader();
    zintaro::testing::OpenContent(_dir, {{"Expressions/Prefab_903.lua", "layout", {}, kFigure},
                                         {"Expressions/Prefab_904.lua", "layout", {}, kFigure}});
    // The result is dropped; the call is made so that the singleton exists before a test starts.
    Pelorin::Tools::LurvikTools::Instance();
    SignalBus::OnPlayAudio.Add([this](std::string name) { sounds.push_back(name); });
  }
  void TearDown() override {
    // The handler captures the fixture, so it must not stay on the signal after the test.
    SignalBus::OnPlayAudio.Clear();
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }
  static engine::Ref<Datas::ExpressionConfig> Row(std::int32_t id, std::string icon = "",
                                                  std::string info = "") {
    auto row = engine::MakeRef<Datas::ExpressionConfig>();
    row->id = id;
    row->icon = std::move(icon);
    row->info = std::move(info);
    return row;
  }
  // Creates a rect-transform object under the parent. The views are given children by the names
  // their layouts use, such as "ExpImage", "Image" and "Text".
  static engine::Ref<engine::SceneObject> Child(const engine::Ref<engine::SceneObject>& parent,
                                                const char* name) {
    return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent->GetTransform());
  }
  /// A bubble as its layout makes it: the view with its "ExpImage" holder.
  engine::Ref<UIExpImgPorpItem> Bubble(std::int32_t side) {
    auto root = engine::SceneObject::CreateWith<engine::RectTransform>("Bubble");
    // The holder is in place before the view is added, and the side is set directly because no
    // layout fills it in here.
    Child(root, "ExpImage");
    auto bubble = root->AddComponent<UIExpImgPorpItem>();
    bubble->_selfOrOther = side;
    return bubble;
  }
  // Counts the figures under the holder, which must exist because the result of the search is used
  // unchecked.
  static int Figures(const engine::Ref<engine::SceneObject>& root) {
    return root->GetTransform()->Find("ExpImage")->ChildCount();
  }

  engine::testing::TempDir _dir;
  std::vector<std::string> sounds;
};

TEST_F(ExpressionsTest, ABubbleShowsTheLatestExpressionAndClosesTwoSecondsAfterIt) {
  auto bubble = Bubble(1);
  std::vector<int> finished;
  // Collects each reported side, so a second close would show up as a second entry.
  bubble->OnFinishPorp = [&](std::int32_t side) { finished.push_back(side); };
  bubble->Init(Row(903));
  EXPECT_TRUE(bubble->IsOpen);
  EXPECT_TRUE(bubble->Owner().ActiveSelf());
  EXPECT_EQ(Figures(engine::Ref<engine::SceneObject>(&bubble->Owner())), 1);
  // Stops half a second before the first expression is due to close, so its timer is still pending
  // when the second arrives.
  Seconds(1.5);
  bubble->Init(Row(904));
  // No frame runs between Init and this check, so the old figure has to be gone immediately, not
  // at the end of the frame.
  EXPECT_EQ(Figures(engine::Ref<engine::SceneObject>(&bubble->Owner())), 1)
      << "the first figure goes at once";
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound_903", "sound_904"}));
  // Now 1.5 + 1.9 = 3.4 seconds after the first expression but only 1.9 after the second. A first
  // timer left running would have closed the bubble at 2 seconds.
  Seconds(1.9);
  EXPECT_TRUE(bubble->IsOpen) << "the second expression restarted the two seconds";
  // Takes the second expression to 2.1 seconds, just past its life.
  Seconds(0.2);
  EXPECT_FALSE(bubble->IsOpen);
  EXPECT_FALSE(bubble->Owner().ActiveSelf());
  EXPECT_EQ(Figures(engine::Ref<engine::SceneObject>(&bubble->Owner())), 0);
  EXPECT_EQ(finished, std::vector<int>{1}) << "one close, reporting the bubble's side";
}

TEST_F(ExpressionsTest, AnExpressionWithoutAFigureStillOpensSoundsAndCloses) {
  auto bubble = Bubble(0);
  // The capture has to exist before Init, which logs the id whose figure cannot be loaded.
  zintaro::testing::LogCapture log;
  bubble->Init(Row(999));
  EXPECT_TRUE(log.Has("999"));
  EXPECT_TRUE(bubble->IsOpen);
  EXPECT_EQ(sounds, std::vector<std::string>{"sound_999"});
  // The closing timer must not depend on a figure having loaded, or the empty bubble would stay
  // open.
  Seconds(2.1);
  EXPECT_FALSE(bubble->IsOpen);
}

TEST_F(ExpressionsTest, ChooserItemsShowTheirExpressionAndReportTaps) {
  struct Case {
    std::int32_t id;
    const char* icon;
    bool figure, reports;
  };
  // Registers a 40 by 30 picture in the shared loader as the icon for the item without a figure.
  // It is removed at the end so that other tests do not find it.
  ConfigResourceLoader::Instance()->DefaultSprites.Set(
      "expression_default", engine::Sprite::Create(engine::Texture::Create(engine::Image(40, 30))));
  // Two kinds of item: 903 has a figure and reports its id when tapped, while 900 falls back to an
  // icon and its tap reports nothing.
  for (const auto& c : {Case{903, "", true, true}, Case{900, "expression_default", false, false}}) {
    auto root = engine::SceneObject::CreateWith<engine::RectTransform>("Item");
    auto image = Child(root, "Image")->AddComponent<engine::UiImage>();
    auto button = root->AddComponent<engine::Button>();
    auto item = root->AddComponent<UIExpressionImgItem>();
    // Zero stands for no report, which works because neither id is zero.
    int reported = 0;
    item->OnclickExpItem = [&](std::int32_t id) { reported = id; };
    item->Init(Row(c.id, c.icon));
    // Calls the button's handler directly in place of a tap, so it must come after Init.
    button->onClick();
    EXPECT_EQ(reported, c.reports ? c.id : 0) << c.id;
    // The figure is placed under the image object, so only the image component is switched off;
    // disabling the whole object would hide the figure too.
    EXPECT_EQ(image->IsEnabled(), !c.figure) << c.id;
    EXPECT_EQ(image->Owner().GetTransform()->ChildCount(), c.figure ? 1 : 0) << c.id;
    const auto rect = engine::RefCast<engine::RectTransform>(image->Owner().GetTransform());
    if (!c.figure) {
      EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, 9.0f));
      EXPECT_EQ(rect->SizeDelta(), glm::vec2(40.0f, 30.0f)) << "sized to its picture";
    }
  }
  ConfigResourceLoader::Instance()->DefaultSprites.Remove("expression_default");
}

TEST_F(ExpressionsTest, ATextItemShowsItsPhraseUnlessItsEntryHasALocalisedOne) {
  auto loader = ConfigResourceLoader::Instance();
  // The loader is shared by the whole process, so its entries are kept here and put back at the
  // end.
  const auto saved = loader->IdConfigs;
  // A fresh list makes sure that 902 has no entry at all.
  loader->IdConfigs = Services::ConfigList<Datas::IdConfig>::New();
  auto entry = engine::MakeRef<Datas::IdConfig>();
  entry->id = 901;
  entry->localizeKey = "";  // an entry whose localised text is empty
  loader->IdConfigs.Add(entry);
  auto untranslated = engine::MakeRef<Datas::IdConfig>();
  untranslated->id = 903;
  untranslated->localizeKey = "expression.no.such.key";  // no table has it: the key comes back
  loader->IdConfigs.Add(untranslated);
  // Three ways to end up with the row's own phrase: 901 has an empty localised text, 902 has no
  // entry, and 903 has a key that no table translates. In the last case the returned key must not
  // be shown as if it were a phrase.
  for (const std::int32_t id : {901, 902, 903}) {
    auto root = engine::SceneObject::CreateWith<engine::RectTransform>("Item");
    auto text = Child(root, "Text")->AddComponent<engine::UiText>();
    root->AddComponent<engine::Button>();
    auto item = root->AddComponent<UIExpressionTextItem>();
    item->Init(Row(id, "", "Well played!"));
    EXPECT_EQ(text->Text(), "Well played!") << id;
  }
  loader->IdConfigs = saved;
}

}  // namespace
}  // namespace Pelorin::Match3::Views
