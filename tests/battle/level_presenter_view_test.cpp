/*
 * Checks what the driver does to the picture: the camera's size, the black mask that dims the
 * board, the white flash and the saturation of the item material. The two shadows are made by hand
 * and handed to the driver, and the tests sample their alpha and visibility while time is
 * advanced. Both fades work on the same black shadow, so a new fade has to take over the one still
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view/battle_fixture.h"
#include "core/signal_bus.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Tools::SignalBus;

// Both shadows start hidden, as Shadow leaves them, so a shadow that shows was switched on by the
// driver.
class DriverViewTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    driver->_blackShadow = Shadow("BlackShadow");
    driver->_whiteShadow = Shadow("WhiteShadow");
    SignalBus::OnPlayAudio.Add([this](std::string clip) { sounds.push_back(std::move(clip)); });
  }
  void TearDown() override {
    SignalBus::OnPlayAudio.Clear();
    BattleTest::TearDown();
  }
  // Switched off at once, so each test also proves that the effect itself shows the shadow.
  static engine::Ref<engine::SpriteRenderer> Shadow(const std::string& name) {
    auto shadow = engine::SceneObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    shadow->GetSceneObject()->SetActive(false);
    return shadow;
  }
  static bool Shown(const engine::Ref<engine::SpriteRenderer>& shadow) {
    return shadow->GetSceneObject()->ActiveSelf();
  }
  static float Alpha(const engine::Ref<engine::SpriteRenderer>& shadow) { return shadow->GetColor().a; }

  std::vector<std::string> sounds;
};

TEST_F(DriverViewTest, NarrowScreensSeeMoreOfTheBoardsHeight) {
  struct Case {
    float width, height, size;  // the camera's viewport, as fractions of the 1080 x 1920 canvas
  };
  // The full canvas has an aspect of 0.5625 and a size of 9.6. At 0.8 of the width the aspect is
  // 0.45, so the size grows to 9.6 x 0.5625 / 0.45 = 12 and the board's width still fits. The last
  // case is wider, with an aspect of 0.6; scaling would give 9.0, but the size stays at 9.6.
  const Case cases[] = {{1.0f, 1.0f, 9.6f}, {0.8f, 1.0f, 12.0f}, {1.0f, 0.9375f, 9.6f}};
  driver->_mainCamera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
  for (const auto& c : cases) {
    driver->_mainCamera->SetNormalizedViewport({0, 0, c.width, c.height});
    driver->AdjustCamera();
    EXPECT_NEAR(driver->_mainCamera->OrthographicSize(), c.size, 1e-4)
        << "aspect " << driver->_mainCamera->Aspect();
  }
}

TEST_F(DriverViewTest, AFadeInOverAFadeOutCancelsItAndEndsDark) {
  bool hidden = false, shown = false;
  // A fade of no length, given two steps to finish, puts the shadow at its full 0.8 before the
  // fade out begins.
  driver->FadeShowMask(0.0f, nullptr);
  Steps(2);
  driver->FadeHideMask(0.4f, [&hidden] { hidden = true; });
  Seconds(0.2);
  EXPECT_LT(Alpha(driver->_blackShadow), 0.8f) << "the fade out runs";
  driver->FadeShowMask(0.3f, [&shown] { shown = true; });
  EXPECT_EQ(Alpha(driver->_blackShadow), 0.0f) << "a fade in starts from clear black";
  // Long enough for the cancelled fade out to have ended too, so `hidden` staying false means that
  // it was killed.
  Seconds(1);
  EXPECT_FALSE(hidden) << "a killed fade never completes";
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Shown(driver->_blackShadow));
  EXPECT_NEAR(Alpha(driver->_blackShadow), 0.8f, 1e-4);

  // The callback stores whether the shadow is visible at that very moment, which fixes the order:
  // completion first, hiding after.
  driver->FadeHideMask(0.2f, [this, &hidden] { hidden = Shown(driver->_blackShadow); });
  Seconds(0.5);
  EXPECT_TRUE(hidden) << "the completion runs while the shadow still shows";
  EXPECT_FALSE(Shown(driver->_blackShadow)) << "and the shadow goes after it";
  // Stopping must also be possible when no fade is left to stop.
  driver->StopMaskTweener();  // with nothing running
}

// Two effects that dim the board, the second before the first has lifted it (a perk
// still armed when a hero's skill starts, a skill that starts while the last one's
// shadow fades out): the latest fade decides, and the board ends lit.
TEST_F(DriverViewTest, TheLatestOfTwoDimsDecidesAndTheBoardEndsLit) {
  std::vector<std::string> ends;
  // Makes a callback that appends its label to `ends`. The label is copied into it, since the
  // argument is gone by the time a fade completes.
  auto note = [&ends](std::string what) { return [&ends, what] { ends.push_back(what); }; };
  driver->FadeShowMask(0.5f, note("first dimmed"));
  Seconds(0.2);
  driver->FadeShowMask(0.5f, note("second dimmed"));
  // 0.8 s have passed since the first fade began, more than its 0.5 s, so its missing label shows
  // that it never completed.
  Seconds(0.6);
  EXPECT_EQ(ends, (std::vector<std::string>{"second dimmed"})) << "the first fade was taken over";
  EXPECT_NEAR(Alpha(driver->_blackShadow), 0.8f, 1e-4);

  driver->FadeHideMask(0.5f, note("second lifted"));
  Seconds(0.2);
  driver->FadeShowMask(0.5f, note("dimmed again"));  // the next skill, while the last one's shadow fades
  Seconds(0.6);
  EXPECT_TRUE(Shown(driver->_blackShadow)) << "a lift taken over never hides the shadow";
  EXPECT_NEAR(Alpha(driver->_blackShadow), 0.8f, 1e-4);

  driver->FadeHideMask(0.5f, note("first lifted"));
  Seconds(0.2);
  driver->FadeHideMask(0.5f, note("last lifted"));  // the other effect ends too
  Seconds(0.6);
  // Of the six fades only the three that were not taken over report.
  EXPECT_EQ(ends, (std::vector<std::string>{"second dimmed", "dimmed again", "last lifted"}));
  EXPECT_FALSE(Shown(driver->_blackShadow));
  EXPECT_EQ(Alpha(driver->_blackShadow), 0.0f);
}

TEST_F(DriverViewTest, AWhiteFlashRisesFallsAndGoes) {
  driver->FlashWhite(0.1f, 0.6f);
  EXPECT_TRUE(Shown(driver->_whiteShadow));
  EXPECT_EQ(Alpha(driver->_whiteShadow), 0.0f);
  Seconds(0.1);
  // The peak falls between frames, so the alpha is compared loosely.
  EXPECT_NEAR(Alpha(driver->_whiteShadow), 0.6f, 0.02f);
  EXPECT_TRUE(Shown(driver->_whiteShadow));
  Seconds(0.05);
  EXPECT_LT(Alpha(driver->_whiteShadow), 0.5f);
  Seconds(0.1);
  // A quarter of a second after the start the flash is over, and its shadow is hidden again.
  EXPECT_NEAR(Alpha(driver->_whiteShadow), 0.0f, 1e-4);
  EXPECT_FALSE(Shown(driver->_whiteShadow));
}

TEST_F(DriverViewTest, TheItemsSaturationDimsAndBrightensTheSharedMaterial) {
  auto item = ItemObject();
  // Set as the shared material, so this reference reads the same object the driver changes, not a
  // copy made for one renderer.
  auto material = engine::Material::Create("Sprites/Saturation");
  item->Find("ItemSprite")
      ->GetSceneObject()
      ->GetComponent<engine::SpriteRenderer>()
      ->SetSharedMaterial(material);
  driver->InitElementMat(item);
  EXPECT_EQ(material->GetFloat("_Sat"), 0.5f);
  driver->BrightenElements();
  // About halfway through the change, so the value must lie strictly between its two ends.
  Seconds(0.25);
  EXPECT_GT(material->GetFloat("_Sat"), 0.5f);
  EXPECT_LT(material->GetFloat("_Sat"), 1.0f);
  Seconds(0.3);
  EXPECT_EQ(material->GetFloat("_Sat"), 1.0f);
  driver->DarkenElements();
  Seconds(0.6);
  EXPECT_EQ(material->GetFloat("_Sat"), 0.5f);
  EXPECT_EQ(sounds, (std::vector<std::string>{"Brighter", "Brighter"}));
  // No time passes before the check: this call sets the value at once, without a fade.
  driver->SetElementsMat(0.2f);
  EXPECT_EQ(material->GetFloat("_Sat"), 0.2f);
}

TEST_F(DriverViewTest, TheFirstItemsMaterialNeedsAFilledBoard) {
  // Without an argument the driver looks for the item itself, and this fixture's board holds none
  // yet.
  EXPECT_ANY_THROW(driver->InitElementMat()) << "no item yet: an index error";
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters
