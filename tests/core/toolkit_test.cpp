// The small helpers: versions, GUID texts, the object pool, the pop-up queue and the quadrilateral test.
#include <gtest/gtest.h>

#include <regex>

#include "core/geom_utils.h"
#include "core/guid_utility.h"
#include "core/object_pool.h"
#include "core/pop_up_manager.h"
#include "core/version.h"
#include "engine/core/errors.h"

namespace {

// Empty parts are dropped before counting, so "1..2.3" still has three. Any other count leaves all
// fields at -1 without an error.
TEST(Version, ReadsExactlyThreeNonEmptyParts) {
  struct Case {
    const char* text;
    int major, minor, build;
  };
  for (const Case c : {Case{"1.2.3", 1, 2, 3}, Case{"1..2.3", 1, 2, 3}, Case{"1.2", -1, -1, -1},
                       Case{"1.2.3.4", -1, -1, -1}, Case{"", -1, -1, -1}}) {
    const OrlamEngine::Version v(c.text);
    EXPECT_EQ(v.Major, c.major) << c.text;
    EXPECT_EQ(v.Minor, c.minor) << c.text;
    EXPECT_EQ(v.Build, c.build) << c.text;
  }
  // Three parts, but one is not a number: this throws, unlike a wrong count.
  EXPECT_THROW(OrlamEngine::Version("1.x.3"), engine::ArgumentError);
  EXPECT_EQ(OrlamEngine::Version("10.0.7").ToString(), "<major = 10,minor = 0,build = 7>");
  EXPECT_EQ(OrlamEngine::Version().ToString(), "<major = -1,minor = -1,build = -1>");
}

TEST(GuidUtility, CreatesCompactTextsAndParsesByFormat) {
  using OrlamEngine::Utility::GuidUtility;
  const std::string made = GuidUtility::CreateNew();
  EXPECT_TRUE(std::regex_match(made, std::regex("[0-9a-f]{32}"))) << made;
  // Format N is 32 hexadecimal digits without hyphens, format D has hyphens. The text therefore
  // survives a round trip through N, while reading it as D gives the empty GUID and no exception.
  EXPECT_EQ(GuidUtility::Parse(made, "N").ToString('N'), made);
  EXPECT_TRUE(GuidUtility::Parse(made, "D").IsEmpty()) << "a text in another format reads as zero";
  EXPECT_TRUE(GuidUtility::Parse("nonsense", "N").IsEmpty());
}

struct Bead : engine::Object, Pelorin::Utilities::IPoolable {
  int resets = 0;
  void ResetObject() override { ++resets; }
};

// Counts the beads it builds, so the test can tell a reused object from a new one.
struct BeadPool : Pelorin::Utilities::ObjectPool<Bead> {
  using ObjectPool::ObjectPool;
  int made = 0;

 protected:
  engine::Ref<Bead> NewObject() override {
    ++made;
    return engine::MakeRef<Bead>();
  }
};

TEST(ObjectPool, ReusesFreedObjectsUpToItsSize) {
  // The second argument limits how many freed objects are kept: two are taken back and the third
  // is refused.
  BeadPool pool(4, 2);
  auto a = pool.Obtain(), b = pool.Obtain(), c = pool.Obtain();
  EXPECT_EQ(pool.made, 3);
  EXPECT_TRUE(pool.Free(a));
  EXPECT_TRUE(pool.Free(b));
  EXPECT_FALSE(pool.Free(c)) << "full: dropped";
  EXPECT_FALSE(pool.Free(nullptr));
  EXPECT_EQ(pool.TotalFree(), 2);
  EXPECT_EQ(c->resets, 1) << "reset even when dropped";
  // Freed in the order a, b, so b lies on top and comes back first, with no new bead built.
  EXPECT_EQ(pool.Obtain(), b) << "the top of the stack first";
  EXPECT_EQ(pool.made, 3);
  // One bead is left after b was handed out, while the second number stays at 2 until Clear(true)
  // zeroes it as well.
  EXPECT_EQ(pool.ToString(), "BeadPool [F: 1 / MP: 2]");
  pool.Clear(true);
  EXPECT_EQ(pool.ToString(), "BeadPool [F: 0 / MP: 0]");
}

TEST(PopUpManager, OpensOneAtATimeInOrder) {
  auto queue = engine::MakeRef<Pelorin::Utilities::PopUpManager>();
  std::vector<std::string> opened;
  // Nothing is open yet, so this entry opens during the call; later ones wait for removePopWin.
  queue->AddPopWin("A", [&] { opened.push_back("A"); });
  queue->AddPopWin("B", [&] { opened.push_back("B"); });
  queue->AddPopWin("B", [&] { opened.push_back("B again"); });
  queue->AddPopWin("", [&] { opened.push_back("nameless"); });
  EXPECT_EQ(opened, (std::vector<std::string>{"A"}));
  EXPECT_EQ(queue->GetWinIndex("B"), 1);
  queue->removePopWin("A");
  EXPECT_EQ(opened, (std::vector<std::string>{"A", "B"}));
  queue->removePopWin("B");
  // With A and B gone nothing opens, so neither the repeated "B" nor the empty name was left
  // waiting.
  EXPECT_FALSE(queue->isOpen);
  EXPECT_FALSE(queue->IsHaveWin("B"));
  // The shared instance is separate from the queue made above, which keeps this test from leaving
  // entries in it.
  EXPECT_EQ(Pelorin::Utilities::PopUpManager::Ins(), Pelorin::Utilities::PopUpManager::Ins());
}

TEST(GeomUtils, StrictlyInsideTheQuadrilateral) {
  using Pelorin::Utilities::GeomUtils;
  const std::vector<glm::vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  EXPECT_TRUE(GeomUtils::IsPointInRect({0.5f, 0.5f}, square));
  // The point lies exactly on the side from (1, 0) to (1, 1), and a border point counts as
  // outside.
  EXPECT_FALSE(GeomUtils::IsPointInRect({1.f, 0.5f}, square)) << "on an edge";
  EXPECT_FALSE(GeomUtils::IsPointInRect({2.f, 0.5f}, square));
  // None of these sides is parallel to an axis, so the answer cannot come from comparing
  // coordinates with the square's limits.
  EXPECT_TRUE(GeomUtils::IsPointInRect({0.3f, 0.5f}, {0, 0}, {1, 0.5f}, {0.5f, 1}, {-0.5f, 0.5f}))
      << "turned";
  try {
    GeomUtils::IsPointInRect({0, 0}, std::vector<glm::vec3>(3));
    // Unlike FAIL, ADD_FAILURE records the failure and lets the test run on.
    ADD_FAILURE() << "three corners accepted";
  } catch (const engine::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Need 4 points to mark Rect!");
  }
}

}  // namespace
