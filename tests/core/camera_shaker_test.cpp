// The battle camera's shaker: nothing moves before it has a description; with one, a
// shake moves the camera, is kept for its caller to scale, and ends at rest.
#include "core/camera_shaker.h"

#include <gtest/gtest.h>

#include "core/frame_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Tools {
namespace {

class CameraShakerTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    camera = engine::SceneObject::Create("Camera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    shaker = camera->AddComponent<CameraShaker>();
  }
  engine::Ref<engine::SceneObject> camera;
  engine::Ref<CameraShaker> shaker;
};

TEST_F(CameraShakerTest, WithoutADescriptionTheCameraStaysStill) {
  EXPECT_FALSE(shaker->ShakeCamera());
  EXPECT_FALSE(shaker->ShakerInstance);
  Steps(5);
  EXPECT_EQ(camera->GetTransform()->Position(), glm::vec3(0, 0, -10));
}

TEST_F(CameraShakerTest, AShakeMovesTheCameraAndEndsAtRest) {
  auto data = engine::MakeRef<Match3::Datas::CameraShakeData>();
  data->Duration = 0.25f;
  data->Strength = {0.4f, 0.4f, 0.0f};
  shaker->InitShake(data);
  auto shake = shaker->ShakeCamera();
  ASSERT_TRUE(shake);
  EXPECT_EQ(shaker->ShakerInstance, shake);
  float furthest = 0;
  for (int i = 0; i < 20; ++i) {
    Steps(1);
    const glm::vec3 p = camera->GetTransform()->Position();
    furthest = std::max(furthest, std::abs(p.x) + std::abs(p.y));
  }
  EXPECT_GT(furthest, 0.05f);
  EXPECT_FALSE(shake->IsPlaying());
  EXPECT_EQ(camera->GetTransform()->Position(), glm::vec3(0, 0, -10));
}

}  // namespace
}  // namespace Pelorin::Tools
