/*
 * Runs the unload, load and collection helpers against live engine objects in a headless frame
 * loop. The release test opens a small content set in the fixture's temporary folder, because
 * loading by address needs one; the collection test works on scene objects and lists in memory.
 * Teardown closes the content in both cases.
 */
#include "config/resource_tools.h"

#include <gtest/gtest.h>

#include "config/config_fixture.h"
#include "core/frame_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"

namespace Pelorin::Tools {
namespace {

using engine::Ref;

class ResourceToolsTest : public testing::FrameTest {
 protected:
  // Content is closed before the base teardown shuts the scenes down, and the call also runs after
  // a test that opened none.
  void TearDown() override {
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }
  engine::testing::TempDir _dir;
};

TEST_F(ResourceToolsTest, UnloadFreesInstancesCopiesAndAssetsByTheirOwnRule) {
  zintaro::testing::OpenContent(_dir, {{"Configs/a.json", "text", {}, "[]"}});
  ResourceTools::UnloadAsset(nullptr);  // nothing

  auto instance = engine::SceneObject::Create("Panel");
  auto copy = engine::SceneObject::Create("Panel(Clone)");
  auto onCopy = copy->AddComponent<engine::UiImage>();
  // Only the component is released here; its scene object survives until it is passed in itself.
  ResourceTools::UnloadAsset(onCopy);
  EXPECT_TRUE(onCopy->IsDestroyed()) << "a component of a copy goes at once";
  EXPECT_FALSE(copy->IsDestroyed());
  ResourceTools::UnloadAsset(copy);
  ResourceTools::UnloadAsset(instance);
  EXPECT_TRUE(copy->IsDestroyed());
  EXPECT_TRUE(instance->IsDestroyed()) << "every scene object is released as an instance";

  auto text = engine::Assets::Load("Configs/a.json")->Result();
  EXPECT_EQ(engine::Assets::AddressOf(text.Get()), "Configs/a.json");
  // An unloaded asset loses its address, which is how the test sees that it left the loaded set.
  ResourceTools::UnloadAsset(text);
  EXPECT_EQ(engine::Assets::AddressOf(text.Get()), "") << "the next load makes a fresh one";
  EXPECT_EQ(*ResourceTools::LoadAssetBytes("Configs/a.json"), "[]");
  zintaro::testing::LogCapture log;
  EXPECT_FALSE(ResourceTools::LoadAssetBytes("Configs/b.json"));
  EXPECT_TRUE(log.Has("ResourceTools::LoadAssetBytes->assetpath = Configs/b.json"));
}

TEST_F(ResourceToolsTest, CollectionHelpersAddRemoveAndReadWithoutDuplicatesOrFailures) {
  auto dict = engine::Map<std::string, Ref<engine::SceneObject>>::New();
  auto first = engine::SceneObject::Create("A");
  ResourceTools::DistinctAdd(dict, std::string("k"), first);
  // The key is already taken, so this second object is dropped and "k" still leads to the first.
  ResourceTools::DistinctAdd(dict, std::string("k"), engine::SceneObject::Create("B"));
  EXPECT_EQ(ResourceTools::GetFromDict(dict, std::string("k")).Get(), first.Get()) << "the old value stays";
  EXPECT_FALSE(ResourceTools::GetFromDict(dict, std::string("absent")));

  std::vector<Ref<engine::SceneObject>> array{engine::SceneObject::Create("C")};
  // A dictionary is emptied as its values are released, while the array below keeps its one, now
  // released, element.
  ResourceTools::UnloadAssets(dict);
  ResourceTools::UnloadAssets(array);
  EXPECT_EQ(dict.Count(), 0);
  EXPECT_EQ(array.size(), 1u) << "an array keeps its elements";
  ResourceTools::UnloadAssets(engine::Map<std::string, Ref<engine::SceneObject>>());  // absent: nothing

  auto names = engine::List<std::string>{"a", "b", "a"};
  ResourceTools::DistinctAddStr(names, "b");
  // From a, b, a the add of "b" changes nothing and this removal takes index 0, leaving b, a.
  ResourceTools::DistinctRemove(names, std::string("a"));
  EXPECT_EQ(names.Items(), (std::vector<std::string>{"b", "a"})) << "the first occurrence goes";
  auto copy = ResourceTools::CopyList(names);
  copy.Add("c");
  EXPECT_EQ(names.Count(), 2) << "a copy is a new list";
}

}  // namespace
}  // namespace Pelorin::Tools
