/*
 * Covers the tables of localized strings and sprites: lookup with fallback, merging, locale
 * selection with its event, and the rejection of malformed files. Most checks use the fixture's
 * own Localization. LocalizedString is checked through the shared instance, which has to be loaded
 * separately.
 */
#include "engine/text/localization.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// "ja" has no name, so its code serves as the name.
constexpr const char* kLocales = R"({"fallback": "en", "locales": [
  {"code": "en", "name": "English"}, {"code": "zh-CN", "name": "简体中文"}, {"code": "ja"}]})";
// "play" has no Chinese text, which makes it the entry that exercises the fallback.
constexpr const char* kStrings = R"({"table": "ui", "kind": "strings", "entries": {
  "shop": {"en": "Shop", "zh-CN": "商店"},
  "play": {"en": "Play"}}})";
constexpr const char* kSprites = R"({"table": "art", "kind": "sprites", "entries": {
  "banner": {"en": "art/banner_en.svg", "zh-CN": "art/banner_zh.svg"}}})";

// Each test gets a new fixture object and so a new Localization, which keeps merged tables and
// selections from reaching the next test. A failed ASSERT in SetUp skips the test body.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loc = MakeRef<Localization>();
    ASSERT_TRUE(loc->LoadLocales(kLocales));
    ASSERT_TRUE(loc->LoadTable(kStrings));
    ASSERT_TRUE(loc->LoadTable(kSprites));
  }
  Ref<Localization> loc;
};

TEST_F(LocalizationTest, ReadsTheSelectedLanguageAndFallsBack) {
  ASSERT_TRUE(loc->IsReady());
  EXPECT_EQ(loc->SelectedLocale()->code, "en");  // the fallback until something is chosen
  EXPECT_EQ(loc->AvailableLocales()[2].name, "ja");
  ASSERT_TRUE(loc->SelectLocale("zh-CN"));
  EXPECT_EQ(loc->FindString("ui", "shop"), "商店");
  EXPECT_EQ(loc->FindString("ui", "play"), "Play");  // missing in Chinese: the fallback language
  EXPECT_EQ(loc->FindSprite("art", "banner"), "art/banner_zh.svg");
  EXPECT_FALSE(loc->FindString("ui", "nothing"));
  EXPECT_FALSE(loc->FindString("art", "banner"));  // strings and sprites are apart
  EXPECT_FALSE(loc->FindString("other", "shop"));
  // FindString reports a miss as empty, while GetString returns the key itself.
  EXPECT_EQ(loc->GetString("ui", "nothing"), "nothing");
  // A later table with the same name merges into it, the later text winning.
  ASSERT_TRUE(
      loc->LoadTable(R"({"table": "ui", "kind": "strings", "entries": {"shop": {"zh-CN": "商城"}}})"));
  EXPECT_EQ(loc->FindString("ui", "shop"), "商城");
  // The later table does not mention "play", so this shows that entries are merged and the table
  // is not replaced.
  EXPECT_EQ(loc->FindString("ui", "play"), "Play");
}

TEST_F(LocalizationTest, SelectingRaisesTheChangeOnceAndOnlyForKnownCodes) {
  std::vector<std::string> seen;
  // The handler refers to the local vector while loc lives on in the fixture, so no locale may be
  // selected on loc after this body ends.
  loc->SelectedLocaleChanged.Add([&](const Locale& l) { seen.push_back(l.code); });
  EXPECT_TRUE(loc->SelectLocale("ja"));
  EXPECT_TRUE(loc->SelectLocale("ja"));      // already selected: no event
  EXPECT_FALSE(loc->SelectLocale("zh-cn"));  // codes compare exactly
  EXPECT_FALSE(loc->SelectLocale(""));
  EXPECT_EQ(seen, (std::vector<std::string>{"ja"}));
  // The refused codes left the earlier selection in place.
  EXPECT_EQ(loc->SelectedLocale()->code, "ja");
  // A string reference reads the language selected when it is read.
  Localization::Shared()->Clear();
  // The shared instance outlives this test, so it is cleared before loading and again at the end.
  ASSERT_TRUE(Localization::Shared()->LoadLocales(kLocales));
  ASSERT_TRUE(Localization::Shared()->LoadTable(kStrings));
  // It holds only the table and the key, so the same object gives two different texts below.
  LocalizedString shop{"ui", "shop"};
  EXPECT_EQ(shop.GetLocalizedString(), "Shop");
  Localization::Shared()->SelectLocale("zh-CN");
  EXPECT_EQ(shop.GetLocalizedString(), "商店");
  Localization::Shared()->Clear();
}

TEST_F(LocalizationTest, MalformedFilesChangeNothing) {
  // In order: no JSON, a root that is no object, a missing table name, an unknown kind, an entry
  // without a map of languages, and a good entry followed by a bad one.
  const char* badTables[] = {
      "not json",
      R"([1, 2])",
      R"({"kind": "strings", "entries": {}})",
      R"({"table": "ui", "kind": "pictures", "entries": {}})",
      R"({"table": "ui", "kind": "strings", "entries": {"shop": "Shop"}})",
      R"({"table": "ui", "kind": "strings", "entries": {"new": {"en": "New"}, "shop": {"en": 5}}})",
  };
  for (const char* text : badTables) {
    // Declared inside the loop, so a message from an earlier case cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(loc->LoadTable(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  EXPECT_FALSE(loc->FindString("ui", "new"));  // the half-good file left nothing behind
  EXPECT_EQ(loc->FindString("ui", "shop"), "Shop");

  // An empty list, a fallback that is not in the list, and a locale without a code.
  const char* badLocales[] = {R"({"locales": []})", R"({"fallback": "de", "locales": [{"code": "en"}]})",
                              R"({"fallback": "en", "locales": [{"name": "English"}]})"};
  for (const char* text : badLocales) EXPECT_FALSE(loc->LoadLocales(text)) << text;
  EXPECT_EQ(loc->AvailableLocales().size(), 3u);
}

}  // namespace
}  // namespace engine
