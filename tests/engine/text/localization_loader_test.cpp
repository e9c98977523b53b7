/*
 * Writes a small content pack into a temporary folder, starts Assets on it and checks which text
 * files the loader reads, in what order they merge and how a broken table is reported.
 */
#include "engine/text/localization_loader.h"

#include "../assets/content_fixture.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

TEST(LocalizationLoader, ReadsTheLocaleListAndEveryTableOfTheContent) {
  testing::TempDir dir;
  const std::string locales = R"({"fallback": "en", "locales": [{"code": "en"}, {"code": "zh-CN"}]})";
  const std::string ui =
      R"({"table": "ui", "kind": "strings", "entries": {"ok": {"en": "OK", "zh-CN": "好"}}})";
  const std::string more = R"({"table": "ui", "kind": "strings", "entries": {"ok": {"zh-CN": "确定"}}})";
  // It has no "entries", which makes the table invalid.
  const std::string broken = R"({"table": "ui", "kind": "strings"})";
  // The prefixes a_, b_ and c_ fix the order in which the tables merge. The same broken text also
  // lies under Tables, where reading it would raise the error count to 2.
  testing::WritePack(dir.Path() / "pack", "1.0.0",
                     {{testing::Entry("Text/locales.json", "text", {}, locales), locales},
                      {testing::Entry("Text/a_ui.json", "text", {}, ui), ui},
                      {testing::Entry("Text/b_more.json", "text", {}, more), more},
                      {testing::Entry("Text/c_broken.json", "text", {}, broken), broken},
                      {testing::Entry("Tables/ui.json", "text", {}, broken), broken}});
  ASSERT_TRUE(Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
  auto tables = MakeRef<Localization>();
  // Taken after Initialise, so only errors from the load itself are counted.
  std::int64_t errors = ErrorLogCount();
  // One broken table does not make the whole load fail.
  EXPECT_TRUE(LoadLocalizationContent(*tables));
  EXPECT_EQ(ErrorLogCount() - errors, 1);  // the broken table, named in the log; the other folder is not read
  tables->SelectLocale("zh-CN");
  EXPECT_EQ(tables->FindString("ui", "ok"), "确定");  // later files win
  Assets::Shutdown();
}

}  // namespace
}  // namespace engine
