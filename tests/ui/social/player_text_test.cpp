// Every label that shows another player's own text (a name, a team name or
// description, a chat line) draws it as typed: the real layouts of the team chat and
// team screens, the friends list, the rankings and the profile card keep markup out
// of those labels, so tags, quotes and emoji come out exactly as the player wrote them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_paths.h"
#include "engine/scene/scene_object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "ui/view_canvas_test.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;

class PlayerText : public testing::ViewCanvasTest {
 protected:
  Ref<engine::SceneObject> Build(const std::string& source, const std::string& name) {
    return engine::LayoutLoader::BuildSource(source, name, zintaro::testing::ContentDir(), canvas);
  }
};

/// The text a label draws for `text`: its runs put together, markup taken out if it reads any.
std::string Drawn(const engine::UiText& label, const std::string& text) {
  const auto rich = engine::ParseRichText(text, engine::TextStyle{}, label.Settings().richText);
  std::u32string out;
  for (const auto& run : rich.runs) out += run.text;
  return engine::EncodeUtf8(out);
}

/// The label's parent and own name, "/Parent/Name".
std::string PathEnd(const engine::UiText& label) {
  const auto& object = label.Owner();
  const auto parent = object.GetTransform()->Parent();
  return "/" + (parent ? parent->Owner().Name() : std::string()) + "/" + object.Name();
}

TEST_F(PlayerText, ATypedNameOrLineShowsAsTypedWhereverAnotherPlayerSeesIt) {
  struct Case {
    const char* where;
    const char* source;
    std::vector<std::string> labels;  // the labels that show a player's text: "Name" or "Parent/Name"
    int atLeast;                      // how many such labels the layout holds
  };
  const Case cases[] = {
      {"team chat, rows, members and help requests",
       "return require('layouts.home.team').page()",
       {"Name", "Nick", "Msg", "TeamName"},
       7},
      {"team card", "return require('layouts.home.JoinOrLeaveTeam')", {"Name", "Desc"}, 2},
      {"team editor", "return require('layouts.home.TeamInfoEditPanelView')", {"Name"}, 1},
      {"friends list", "return require('layouts.home.FriendPagePresenter')", {"Name"}, 1},
      {"rankings: players, teams and the pinned own row",
       "return require('layouts.home.RankView')",
       {"Name"},
       6},
      {"tournament hall's rows", "return require('layouts.home.tournament').page()", {"RankRow/Name"}, 1},
      {"profile card", "return require('layouts.home.PlayerInfoView')", {"Name"}, 1},
  };
  const std::vector<std::string> typed = {R"(<color=red>x</color>)", R"(<b>Ann</b> "Q" 🐙)",
                                          R"(<size=90>big</size> <link="shop">go</link> 'it''s' 🦊🎉)"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    auto root = Build(c.source, c.where);
    ASSERT_TRUE(root);
    int found = 0;
    for (const auto& label : root->GetComponentsInChildren<engine::UiText>(true)) {
      const auto name = PathEnd(*label);
      if (std::none_of(c.labels.begin(), c.labels.end(),
                       [&](const std::string& l) { return name.ends_with("/" + l); }))
        continue;
      ++found;
      for (const auto& text : typed) {
        label->SetText(text);
        EXPECT_EQ(label->Text(), text);
        EXPECT_EQ(Drawn(*label, label->Text()), text) << name << " reads markup from a player's text";
      }
    }
    EXPECT_GE(found, c.atLeast) << "the layout's player labels were not all found";
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Views
