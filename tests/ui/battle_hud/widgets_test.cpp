// The HUD's compiled widgets: step marks, the progress bar, the pending-score
// bubble, the column multiplier labels and the per-colour prices.
#include <gtest/gtest.h>

#include <string>

#include "config/config_fixture.h"
#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "ui/battle_hud/ui_mode_widgets.h"
#include "ui/battle_hud/ui_pre_score_view.h"
#include "ui/battle_hud/ui_progress_view.h"
#include "ui/battle_hud/ui_step_view.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::SceneObject;

// Checks the small HUD widgets on scene objects built in code, each with just the children and
// fields its widget uses. A test calls the widget, lets frames pass with Steps or time with
// Seconds, and reads back the text, width, colour or state. ProgressTest adds a bar with its fill
// and text, and MakePrice builds a price with its flash clip. The signal bus is shared between
// tests, so the test that listens to it clears its handler at the end.
class BattleHudWidgetsTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Pelorin::Tools::LurvikTools::Instance();
  }

  /// A step counter with three slots, marks one unit apart from x = 1.
  static Ref<UIStepView> MakeSteps() {
    auto root = SceneObject::Create("Steps");
    for (int i = 1; i <= 3; ++i) {
      auto slot = SceneObject::Create("Step" + std::to_string(i), root->GetTransform());
      auto mark = SceneObject::Create("Mark", slot->GetTransform());
      // Marks stand at (1, 2, 0), (2, 2, 0) and (3, 2, 0), so x tells which mark a position came
      // from, and none can be taken for the zero vector that means no place.
      mark->GetTransform()->SetPosition({static_cast<float>(i), 2.0f, 0.0f});
    }
    // The component goes on last, when the slots and marks are already there to be found.
    return root->AddComponent<UIStepView>();
  }
};

TEST_F(BattleHudWidgetsTest, StepMarksFollowTheMarksInUse) {
  auto steps = MakeSteps();
  // With two marks in use the whole third slot is hidden, not only its mark.
  steps->Init(2);
  EXPECT_FALSE(steps->_step3ParentGo->ActiveSelf());
  // Three is more than the two in use; the count still lights both of them.
  steps->UpdateStep(3);
  EXPECT_TRUE(steps->_step1Go->ActiveSelf());
  EXPECT_TRUE(steps->_step2Go->ActiveSelf());
  steps->UpdateStep(1);
  EXPECT_TRUE(steps->_step1Go->ActiveSelf());
  EXPECT_FALSE(steps->_step2Go->ActiveSelf());
  steps->UpdateStep(-1);  // a negative count changes nothing
  EXPECT_TRUE(steps->_step1Go->ActiveSelf());
  EXPECT_EQ(steps->GetStepPos(2), glm::vec3(2, 2, 0));
}

TEST_F(BattleHudWidgetsTest, StepPositionsOutsideTheMarksInUseAnswerSafely) {
  // One counter is set up with 3, 2 and then 0 marks, so each Init must replace the number in use
  // left by the one before.
  auto steps = MakeSteps();
  steps->Init(3);
  EXPECT_EQ(steps->GetStepPos(0), glm::vec3(0.0f));
  EXPECT_EQ(steps->GetStepPos(5), glm::vec3(3, 2, 0));  // past 3: the last mark
  steps->Init(2);
  EXPECT_EQ(steps->GetStepPos(3), glm::vec3(0.0f));  // a mark not in use has no place
  steps->Init(0);
  EXPECT_EQ(steps->GetStepPos(1), glm::vec3(0.0f));
}

// The three references are null until MakeBar runs, so each test calls it first.
class ProgressTest : public BattleHudWidgetsTest {
 protected:
  /// A width-driven bar 0 to 500 wide with a percentage text.
  void MakeBar() {
    auto root = SceneObject::Create("Bar");
    auto fill = SceneObject::CreateWith<engine::RectTransform>("Fill", root->GetTransform());
    fill->AddComponent<engine::UiImage>();
    text = SceneObject::Create("Text", root->GetTransform())->AddComponent<engine::UiText>();
    bar = root->AddComponent<UIProgressView>();
    // The full width must be known before Init draws the first value: 0.0 of 500 is a width of 0.
    bar->_maxWidth = 500.0f;
    rect = engine::RefCast<engine::RectTransform>(fill->GetTransform());
    bar->Init(0.0f);
  }
  // The fill's width is the progress shown times 500, so 0.6 reads as 300.
  float Width() const { return rect->SizeDelta().x; }

  Ref<UIProgressView> bar;
  Ref<engine::RectTransform> rect;
  Ref<engine::UiText> text;
};

TEST_F(ProgressTest, RunsToItsTargetAndNeverBack) {
  MakeBar();
  bar->SetProgress(0.6f, true);
  EXPECT_FLOAT_EQ(bar->GetProgress(), 0.6f);  // the target is set at once
  // Enough frames for the run to finish; the width and text follow the target over time, while
  // GetProgress gives the target itself.
  Steps(201);
  EXPECT_NEAR(Width(), 300.0f, 0.01f);
  EXPECT_EQ(text->Text(), "60%");
  // A target below the present one is dropped, so both the target and the width stay where they
  // were.
  bar->SetProgress(0.4f, true);
  Steps(10);
  EXPECT_FLOAT_EQ(bar->GetProgress(), 0.6f);
  EXPECT_NEAR(Width(), 300.0f, 0.01f);
}

TEST_F(ProgressTest, AddingPastFullStopsAtFullAndLaterTargetsStillCount) {
  MakeBar();
  bar->SetProgress(0.9f, true);
  // 0.9 + 0.2 would be 1.1 and is held at 1.0. No frame runs before the checks, so adding must set
  // the text and width at once, even with the run to 0.9 still under way.
  bar->AddProgress(0.2f);
  EXPECT_FLOAT_EQ(bar->GetProgress(), 1.0f);
  EXPECT_EQ(text->Text(), "100%");
  EXPECT_NEAR(Width(), 500.0f, 0.01f);
}

TEST_F(ProgressTest, AWidthBarStartsFromWhatItShows) {
  MakeBar();
  bar->SetProgress(0.5f, true);
  Steps(201);
  bar->SetProgress(0.8f, true);
  Steps(1);
  // Starts at the half it shows and moves on, rather than jumping to the end.
  EXPECT_GT(Width(), 249.0f);
  // The run goes from 250 to 400. After one frame the width must still be near 250, which rules
  // out both a restart from 0 and a jump to the target.
  EXPECT_LT(Width(), 260.0f);
}

TEST_F(ProgressTest, PercentHalvesRoundToEven) {
  MakeBar();
  // 0.125 is exact in binary, so the percentage is exactly 12.5: a true half, which goes to the
  // even 12 where rounding up would give 13.
  bar->SetProgress(0.125f, true);
  Steps(201);
  EXPECT_EQ(text->Text(), "12%");
}

TEST_F(BattleHudWidgetsTest, ScoreBubbleSumsACollectionAndCountsItDown) {
  auto root = SceneObject::Create("PreScore");
  auto label = SceneObject::Create("Text", root->GetTransform())->AddComponent<engine::UiText>();
  auto bubble = root->AddComponent<UIPreScoreView>();
  bubble->Init();
  bubble->CollectScore(30);
  bubble->CollectScore(20);
  EXPECT_EQ(label->Text(), "50");
  // Starts a delay before the points are applied. The later checks place its end between 0.15 s
  // and 0.35 s, and the return to None before 1.35 s.
  bubble->ApplyScore();
  Seconds(0.15);
  bubble->CollectScore(5);  // still inside the apply delay: joins the sum
  EXPECT_EQ(bubble->GetScore(), 55);
  Seconds(0.2);
  EXPECT_EQ(bubble->ScoreState, Types::ScoreState::IsApplying);
  Seconds(1.0);
  EXPECT_EQ(bubble->ScoreState, Types::ScoreState::None);
  EXPECT_EQ(bubble->GetScore(), 0);
}

TEST_F(BattleHudWidgetsTest, PointsWhileApplyingAreReportedOnceTheApplyEnds) {
  auto bubble = SceneObject::Create("PreScore")->AddComponent<UIPreScoreView>();
  int unexpected = 0;
  Tools::SignalBus::OnUnExpectedScoreAdded.Add([&] { ++unexpected; });
  // The state is set by hand, which holds the bubble in the applying phase for as long as the test
  // needs, with no timer involved.
  bubble->ScoreState = Types::ScoreState::IsApplying;
  bubble->CollectScore(10);
  Steps(3);
  // The points are kept back while the apply lasts; listeners hear of them only after the state
  // has returned to None.
  EXPECT_EQ(unexpected, 0);
  bubble->ScoreState = Types::ScoreState::None;
  Steps(2);
  EXPECT_EQ(unexpected, 1);
  // Points reported as unexpected are not added to the bubble's own sum as well.
  EXPECT_EQ(bubble->GetScore(), 0);
  // The handler refers to a local counter, so it must not outlive the test.
  Tools::SignalBus::OnUnExpectedScoreAdded.Clear();
}

TEST_F(BattleHudWidgetsTest, ColumnLabelsAreCentredAndExtraColumnsAreIgnored) {
  auto label = SceneObject::Create("Label");
  label->AddComponent<UIModeMultipleArrow>();
  label->SetActive(false);
  auto content = SceneObject::CreateWith<engine::RectTransform>("Content");
  auto mania = SceneObject::Create("Mania")->AddComponent<UIModeColumnMania>();
  mania->_multipleArrowPre = label;
  mania->_content = engine::RefCast<engine::RectTransform>(content->GetTransform());
  auto columns = engine::List<std::int32_t>::New();
  for (int v : {2, 3, 4, 5}) columns.Add(v);
  label->SetActive(true);
  mania->Init(columns);
  const auto arrows = mania->MultipleArrows();
  ASSERT_EQ(arrows.Count(), 4);
  // Labels are 152 apart around 0: label i stands at (i - 1.5) x 152, so the first is at -228 and
  // the last at 228.
  const float expected[] = {-228, -76, 76, 228};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(arrows[i]->Owner().GetTransform()->LocalPosition().x, expected[i], 1e-3f);
  auto wider = engine::List<std::int32_t>::New();
  for (int v : {6, 6, 6, 7, 9}) wider.Add(v);
  mania->UpdateMultiple(wider);  // five columns for four labels: no read past them
  // The fourth value, 7, reaches the last label, and the 9 after it is dropped.
  EXPECT_EQ(arrows[3]->GetMultiple(), 7);
  arrows[0]->SetMultiple(12);
  // A multiplier above ten is held at ten.
  EXPECT_EQ(arrows[0]->GetMultiple(), 10);
}

/// A price with its score text, a one-second "Default" flash and a sprite for the first
/// three colours.
Ref<UIModeItemWrapper> MakePrice() {
  auto root = SceneObject::Create("Price");
  auto price = root->AddComponent<UIModeItemWrapper>();
  price->_scoreTxt = SceneObject::Create("Score", root->GetTransform())->AddComponent<engine::UiText>();
  price->_itemImg = SceneObject::Create("Item", root->GetTransform())->AddComponent<engine::UiImage>();
  price->_animation = root->AddComponent<engine::ClipPlayer>();
  // The clip's name must be the one the price plays, since the tests ask for "Default" by name.
  price->_animation->AddClip(engine::MakeRef<engine::AnimationClip>("Default", 1.0f));
  for (int k = 0; k < 3; ++k)
    price->_itemSprites.Add(engine::Sprite::Create(engine::Texture::Create(engine::Image(1, 1))));
  return price;
}

TEST_F(BattleHudWidgetsTest, APriceChangeFlashesLateInItsColourAndFadesBackToWhite) {
  struct Case {
    std::int32_t from, to, idx;
    glm::vec4 Color(const UIModeItemWrapper& p) const { return to > from ? p._green : p._red; }
  };
  // One rise and one fall: 3 to 5 expects green with a delay of two tenths, 7 to 1 expects red
  // with none.
  for (const Case c : {Case{3, 5, 2}, Case{7, 1, 0}}) {
    auto price = MakePrice();
    price->Init(c.from, Types::ColorType::Color3);
    // Colours count from one and the sprite list from zero, so the third colour is index 2.
    EXPECT_EQ(price->_itemImg->sprite, price->_itemSprites[2]) << "the third colour's sprite";
    price->SetScore(c.to, c.idx);
    EXPECT_EQ(price->_scoreTxt->Text(), std::to_string(c.to));
    EXPECT_EQ(price->Score, c.to);
    EXPECT_EQ(price->_scoreTxt->color, c.Color(*price));
    // The flash waits idx tenths of a second; the colour holds for 0.8 s.
    if (c.idx > 0) {
      // With idx 2 the flash is due at 0.2 s: this check falls at 0.15 s and the next at 0.25 s.
      Seconds(0.1 * c.idx - 0.05);
      EXPECT_FALSE(price->_animation->IsPlaying());
    }
    Seconds(c.idx > 0 ? 0.1 : 0.05);
    EXPECT_TRUE(price->_animation->IsPlaying("Default"));
    // Brings both cases to 0.75 s after the change, just inside the 0.8 s hold: 0.25 + 0.5 for idx
    // 2 and 0.05 + 0.7 for idx 0.
    Seconds(0.7 - 0.1 * c.idx);
    EXPECT_EQ(price->_scoreTxt->color, c.Color(*price));
    Seconds(1.1);
    EXPECT_EQ(price->_scoreTxt->color, glm::vec4(1.0f)) << "white again by 1.8 s";
  }
}

TEST_F(BattleHudWidgetsTest, APriceFromZeroDoesNotFlashAndAColourWithoutASpriteIsLogged) {
  auto price = MakePrice();
  // The capture must exist before Init, which writes the message.
  zintaro::testing::LogCapture log;
  price->Init(0, Types::ColorType::Any);
  EXPECT_TRUE(log.Has("UIModeItemWrapper: 0 ColorType: Any"));
  EXPECT_EQ(price->_scoreTxt->Text(), "0") << "the score shows all the same";
  const glm::vec4 before = price->_scoreTxt->color;
  // 0 to 4 is a rise, but a price that was zero takes the new text without the colour or the clip.
  price->SetScore(4, 0);
  Seconds(0.5);
  EXPECT_FALSE(price->_animation->IsPlaying());
  EXPECT_EQ(price->_scoreTxt->color, before);
  EXPECT_EQ(price->_scoreTxt->Text(), "4");
}

}  // namespace
}  // namespace Pelorin::Match3::Views
