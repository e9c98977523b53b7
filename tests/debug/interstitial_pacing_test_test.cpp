// The interstitial pacing scene: no advert below 1700 cups, every fifth request from
// 1700 cups on a fresh scene, every request from 3800, and paying players only after
// a long paid run.
#include "debug/tests/interstitial_pacing_test.h"

#include <gtest/gtest.h>

#include "core/frame_fixture.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Test {
namespace {

class InterSceneTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = engine::SceneObject::Create("Scene");
    movie = engine::SceneObject::Create("Movie");
    movie->GetTransform()->SetParent(root->GetTransform());
    scene = root->AddComponent<TestInterScene>();
    scene->movieLayer = movie;
    Steps(1);
  }
  void TearDown() override {
    root->DestroyNow();
    FrameTest::TearDown();
  }
  /// Which of `n` requests show the advert, as a string of 0 and 1.
  std::string Requests(int n) {
    std::string shown;
    for (int i = 0; i < n; ++i) {
      scene->PlayInter();
      shown += movie->ActiveSelf() ? '1' : '0';
    }
    return shown;
  }
  engine::Ref<engine::SceneObject> root, movie;
  engine::Ref<TestInterScene> scene;
};

TEST_F(InterSceneTest, TheCupsSetHowManyGamesPassBetweenAdverts) {
  EXPECT_EQ(Requests(3), "000") << "below 1700 cups";
  scene->gameTimes = 0;
  scene->AddCrown();
  EXPECT_EQ(Requests(9), "000010001") << "1700 cups: four skipped, then every fourth";
  scene->crown = 2900;
  scene->gameTimes = 1;
  EXPECT_EQ(Requests(6), "001001");
  scene->crown = 3800;
  EXPECT_EQ(Requests(3), "111");
}

TEST_F(InterSceneTest, APayingPlayerSeesAdvertsOnlyAfterALongPaidRun) {
  scene->crown = 3800;
  scene->AddPayLevel();
  scene->payDay = 14;
  scene->playGameTimes = 51;
  EXPECT_EQ(Requests(2), "00");
  scene->AddPayDay();
  EXPECT_EQ(Requests(2), "11");
}

}  // namespace
}  // namespace Pelorin::Test
