// Small platform services: rounding, the URL opener's filter, GUID texts, locale
// names, random sources.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/platform/app_lifecycle.h"
#include "engine/platform/guid.h"
#include "engine/platform/locale_info.h"
#include "engine/platform/open_url.h"
#include "engine/platform/random.h"
#include "engine/platform/rounding.h"
#include "engine/platform/secure_random.h"

namespace engine {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int digits;
    double expected;
  };
  // 1.125 and 1.375 are exact in binary, so at two digits they are true halves: 112.5 goes to 112
  // and 137.5 to 138. 1e17 has no fraction to round and must come back unchanged.
  const Case cases[] = {
      {0.5, 0, 0.0},        {1.5, 0, 2.0},      {2.5, 0, 2.0},         {-2.5, 0, -2.0},
      {-3.5, 0, -4.0},      {2.4999, 0, 2.0},   {2.5001, 0, 3.0},      {-0.5, 0, -0.0},
      {7.0, 0, 7.0},        {1.125, 2, 1.12},   {1.375, 2, 1.38},      {0.00005, 4, 0.0},
      {1.23456, 4, 1.2346}, {-1.125, 2, -1.12}, {12345.5, 0, 12346.0}, {1e17 + 0.0, 3, 1e17},
  };
  // This comparison takes 0.0 and -0.0 as equal, so the sign of a zero result is not tested.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfToEven(c.value, c.digits), c.expected) << c.value;
  EXPECT_EQ(RoundToInt64(2.5), 2);
  EXPECT_EQ(RoundToInt64(3.5), 4);
  // A value below the int64 range clamps to its minimum and NaN gives 0; a bare cast of either
  // would be undefined behaviour.
  EXPECT_EQ(RoundToInt64(-1e300), INT64_MIN);
  EXPECT_EQ(RoundToInt64(NAN), 0);
}

TEST(UrlOpener, OnlyHttpAndHttpsReachTheLauncher) {
  std::vector<std::string> opened;
  // Records the URL and reports success, so the result of Open shows the filter's decision alone.
  UrlOpener::SetLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/a?b=c", true},
      {"HTTP://example.com", true},
      {"http://127.0.0.1:8080/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:a@b.c", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(UrlOpener::Open(url), allowed) << url;
  // The recording lambda refers to a local vector, so it must be replaced before the test returns.
  UrlOpener::SetLauncher({});
  // The exact list shows that refused URLs never got through and that accepted ones arrive
  // unchanged, upper-case scheme included.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a?b=c", "HTTP://example.com",
                                              "http://127.0.0.1:8080/"}));
}

TEST(Guid, TextFormsRoundTripAndMarkVersionFour) {
  const Guid g = Guid::NewRandom();
  EXPECT_FALSE(g.IsEmpty());
  EXPECT_NE(g, Guid::NewRandom());
  const std::string d = g.ToString('D');
  ASSERT_EQ(d.size(), 36u);
  // In the 'D' form index 14 (8 + 1 + 4 + 1) starts the third group and holds the version. Index
  // 19 starts the fourth, where the variant bits 10xx leave only 8, 9, a or b.
  EXPECT_EQ(d[14], '4');
  EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos);
  for (char f : {'N', 'D', 'B', 'P'}) EXPECT_EQ(Guid::Parse(g.ToString(f), f), g) << f;
  EXPECT_EQ(g.ToString('N').size(), 32u);
  EXPECT_EQ(Guid::Parse("0123456789ABCDEF0123456789abcdef", 'N')->ToString('N'),
            "0123456789abcdef0123456789abcdef");
  // In turn: empty, 31 digits, 33 digits, a 'g' that is not hexadecimal, and braces, which the 'N'
  // form does not take.
  for (const char* bad : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdefa",
                          "0123456789abcdeg0123456789abcdef", "{0123456789abcdef0123456789abcdef}"})
    EXPECT_FALSE(Guid::Parse(bad, 'N')) << bad;
  EXPECT_FALSE(Guid::Parse(g.ToString('D'), 'B'));
  EXPECT_FALSE(Guid::Parse(g.ToString('N'), 'D'));
}

TEST(LocaleInfo, RegionAndLanguageComeFromTheLocaleName) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "DE", "de"},
      {"pt_BR.UTF-8@euro", "BR", "pt"},
      {"ja_JP", "JP", "ja"},
      {"C.UTF-8", "", ""},
      {"POSIX", "", ""},
      {"", "", ""},
      {"en", "", "en"},
      {"zh-cn", "CN", "zh"},
  };
  for (const auto& [name, region, language] : cases) {
    EXPECT_EQ(LocaleInfo::RegionOf(name), region) << name;
    EXPECT_EQ(LocaleInfo::LanguageOf(name), language) << name;
  }
  // The region depends on the machine, so only its length can be checked.
  EXPECT_EQ(LocaleInfo::RegionCode().size(), 2u);
}

TEST(Random, SourcesStayInRangeAndRepeatFromASeed) {
  RandomSource a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.Range(-3, 4);
    EXPECT_EQ(v, b.Range(-3, 4));
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
    const float f = a.Range(1.0f, 2.0f);
    // The result is dropped, but the draw must happen: b has to use up the same numbers as a, or
    // the next integers would differ.
    b.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  // The upper bound is excluded for integers, which leaves -3 to 3.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(a.Range(5, 5), 5);
  Random::InitState(9);
  const int first = Random::Range(0, 1000000);
  Random::InitState(9);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(SecureRandom, BelowCoversTheRangeOnly) {
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 1000; ++i) {
    const auto v = SecureRandom::Below(36);
    ASSERT_LT(v, 36u);
    seen.insert(v);
  }
  // With 1000 draws over 36 values, the chance of missing one is about 2 in 10^11, so a failure
  // here means a real gap.
  EXPECT_EQ(seen.size(), 36u);
  EXPECT_EQ(SecureRandom::Below(0), 0u);
  EXPECT_NE(SecureRandom::Bytes(16), SecureRandom::Bytes(16));
}

TEST(AppLifecycle, RaisesOnlyOnChange) {
  std::vector<bool> pauses;
  AppLifecycle::PauseChanged.Add([&](bool p) { pauses.push_back(p); });
  AppLifecycle::ReportPause(true);
  AppLifecycle::ReportPause(true);
  AppLifecycle::ReportPause(false);
  // Drops the handler before the vector it refers to goes out of scope.
  AppLifecycle::PauseChanged.Clear();
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(AppLifecycle::IsPaused());
}

}  // namespace
}  // namespace engine
