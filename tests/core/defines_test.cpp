/*
 * Pins the constants that C++ and the Lua scripts share, first from C++ and then through the
 * Native.Defines table. The groups are static members, so a value written by a script is seen at
 * once by C++ code and stays after the Lua state is gone. The last test therefore puts back what
 * it writes.
 */
#include "core/defines.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Match3::Datas {
namespace {

// Several texts differ from the name of their member, such as ServerdownView with "ServerDownView"
// and M_getTeamList with "getTeamListV2". The table fixes the text itself, so tidying a spelling
// on either side fails here.
TEST(Defines, SampleOfFixedMembers) {
  const struct {
    const std::string& got;
    const char* want;
  } texts[] = {
      {Defines::CellLayer, "Cell"},
      {Defines::AnimVal::Skill01, "Skill_01"},
      {Defines::AnimVal::Default, "Default"},
      {Defines::HttpVal::S_MatchBattleService, "BattleService"},
      {Defines::HttpVal::S_UserService, "UserService"},
      {Defines::HttpVal::M_getUserBasicInfo, "getUserBasicInfo"},
      {Defines::HttpVal::M_getTeamList, "getTeamListV2"},
      {Defines::NameVal::AILevelConfig, "Configs/aI_level_config.json"},
      {Defines::NameVal::Color3HRocket, "rocket-green-h"},
      {Defines::NameVal::ServerdownView, "ServerDownView"},
      {Defines::NameVal::LoadingView, "Prefabs/LoadingView" ZIN_TEMPLATE_EXT},
      {Defines::LocalLizedKey::StringTable, "googleStringTable"},
      {Defines::LocalLizedKey::HttpErrorTitle, "connection.error.problem.tittle"},
      {Defines::Format::TimeName, "{0}时 {1}分 {2}秒"},
      {Defines::Format::DayTimeName, "{0}天 {1}时 {2}分 {3}秒"},
      {Defines::Format::Http, "{0}/{1}/{2}"},
      {Defines::Audio::VS_masterful, "VS_super"},
      {Defines::Audio::Flipcard_2, "Filp card_2"},
      {Defines::Audio::VS_Round3, ""},
      {Defines::Audio::Skill_Mechanical_4, "Skill_Mechanical4"},
      {Defines::TDLogEvtName::union_id, "team_id"},
      {Defines::TDLogEvtName::chat_type, "chat_type"},
      {Defines::PersisVal::LanguageKey, "PLLanguage"},
  };
  for (const auto& t : texts) EXPECT_EQ(t.got, t.want);

  EXPECT_FLOAT_EQ(Defines::Val::CellSizeDefaultVal, 1.44f);
  // A day in milliseconds: 24 * 60 * 60 * 1000 = 86400000.
  EXPECT_EQ(Defines::Val::OneDay, 86400000);
  EXPECT_EQ(Defines::NameVal::Card104, 101);
  EXPECT_EQ(Defines::HttpVal::Gid, 15);
  EXPECT_EQ(Defines::PersisVal::DefaultLong, -999999);
  EXPECT_FALSE(Defines::Set::OpenMouthCard);
  EXPECT_EQ(Defines::LastScene::MainPage, "Mainpage") << "kept as the scripts know it";
  EXPECT_EQ(Defines::ColorVal::SelectCardBlurOutLineColor, glm::vec4(0.8f, 0.88f, 1.0f, 0.5f));
}

// Only some steps of the loading bar carry a share. The others, and numbers outside the range such
// as -1 and 1000, give 0 rather than an error.
TEST(Defines, LoadingBarShares) {
  const struct {
    int pct;
    float share;
  } cases[] = {{0, 0.1f}, {1, 0}, {5, 0.1f}, {6, 0.05f}, {15, 0}, {18, 0.05f}, {19, 0}, {-1, 0}, {1000, 0}};
  float sum = 0;
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Defines::PctVal::GetVal(c.pct), c.share) << c.pct;
  // The walk includes the last step, 19, so a share added to or moved between steps must keep the
  // total at 0.8. The tolerance below covers the rounding of repeated float additions.
  for (int pct = 0; pct <= static_cast<int>(Defines::PctEnum::HotFixDataPct); ++pct)
    sum += Defines::PctVal::GetVal(pct);
  EXPECT_NEAR(sum, 0.8f, 1e-5f);
}

TEST(Defines, AccountFileLivesInTheDataFolder) {
  const std::string& path = Defines::Lua::AccountPath;
  // The name with its slash is 13 characters long. Asking for more than 13 proves there is a
  // folder in front and keeps the subtraction below from wrapping round.
  ASSERT_GT(path.size(), 13u);
  EXPECT_EQ(path.substr(path.size() - 13), "/account.json");
}

TEST(Defines, ScriptsReadEveryGroupAndWriteOnlyRunTimeMembers) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // A failing assert in the script raises a Lua error. The two pcall lines expect an error
  // themselves, so they pass only when the write to a fixed member is refused.
  lua->Run(R"(
    local D = Native.Defines
    assert(D.CellLayer == "Cell")
    assert(D.NameVal.Card104 == 101)
    assert(D.Format.TimeNameSecond == "{0}分 {1}秒")
    assert(D.HttpVal.M_listNotification == "listNotificationNew")
    assert(D.PctVal.GetVal(18) > 0.049 and D.PctVal.GetVal(19) == 0)
    assert(D.PctEnum.HotFixDataPct == 19)
    assert(D.RightActivityPriority.NewSeason == 10)
    assert(D.SDKData.Token == "")
    assert(math.abs(D.ColorVal.DarkColor.x - 0.7) < 1e-6)
    D.HttpVal.Uri = "http://door.test"
    D.SDKData.UnionId = "u-1"
    D.Val.PerksViewUnlockCup = 900
    assert(not pcall(function() D.Val.OneDay = 1 end), "a fixed member is read-only")
    assert(not pcall(function() D.Audio.VS_bomb = "x" end), "a fixed text is read-only")
  )",
           "defines");
  EXPECT_EQ(Defines::HttpVal::Uri, "http://door.test");
  EXPECT_EQ(Defines::SDKData::UnionId, "u-1");
  EXPECT_EQ(Defines::Val::PerksViewUnlockCup, 900);
  // These members are shared by the whole process, so they are reset for the tests that run after
  // this one.
  Defines::HttpVal::Uri.clear();
  Defines::SDKData::UnionId.clear();
  Defines::Val::PerksViewUnlockCup = 500;
}

}  // namespace
}  // namespace Pelorin::Match3::Datas
