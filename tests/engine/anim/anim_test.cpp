/*
 * Drives the clip player, the state animator, the skeletal player and the JSON loader with
 * hand-fed time and checks the poses, events and state changes that come out. The fixture parses
 * one library and builds a light with a glow child before each test; the players are attached to
 * the light, so that a curve path such as "Glow" is looked up below it. No frame loop runs here:
 * time moves only through Advance. Listeners append to local vectors, and the tests compare these
 * with the expected order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/animation_properties.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/skeletal_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A light with a glow below it: "Default" grows the glow once, "Idle" pulses it,
// "Off" hides the light; events mark the start, the middle and the end of "Default".
constexpr const char* kLibrary = R"({
  "clips": [
    { "name": "Default", "length": 1.0,
      "curves": [ { "path": "Glow", "property": "scale.x", "keys": [[0, 0], [1, 2]] },
                  { "path": "Missing", "property": "scale.x", "keys": [[0, 1]] } ],
      "events": [ { "time": 1.0, "function": "EndEvent", "parameter": "Default" },
                  { "time": 0, "function": "StartEvent" },
                  { "time": 0.5, "function": "HalfEvent" } ] },
    { "name": "Idle", "length": 0.5, "wrap": "loop",
      "curves": [ { "path": "Glow", "property": "position.y", "keys": [[0, 0], [0.25, 1], [0.5, 0]] } ],
      "events": [ { "time": 0.5, "function": "Beat" } ] },
    { "name": "Off", "length": 0.25,
      "curves": [ { "property": "active", "interpolation": "step", "keys": [[0, 1], [0.25, 0]] } ] }
  ],
  "states": [ { "name": "Default", "clip": "Default" }, { "name": "Idle", "clip": "Idle", "speed": 2 },
              { "name": "Off", "clip": "Off" } ],
  "parameters": [ { "name": "Hide", "type": "trigger" }, { "name": "Lit", "type": "bool", "default": true } ],
  "transitions": [ { "from": "Default", "to": "Idle", "exitTime": 1 },
                   { "from": "*", "to": "Off", "trigger": "Hide" },
                   { "from": "Idle", "to": "Default", "bools": { "Lit": false } } ],
  "defaultState": "Default"
})";

class Anim : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests use `library` without
  // checking it again.
  void SetUp() override {
    SceneManager::Shutdown();
    std::string error;
    library = AnimationLibrary::FromJson(kLibrary, error);
    ASSERT_FALSE(library.IsEmpty()) << error;
    light = SceneObject::Create("Light");
    // The name and the parent must match the path "Glow" in the library's curves. Nothing is
    // created for the path "Missing", so "Default" also shows that a curve without a target leaves
    // the rest of the clip playing.
    glow = SceneObject::Create("Glow", light->GetTransform());
  }
  void TearDown() override { SceneManager::Shutdown(); }
  float GlowScale() const { return glow->GetTransform()->LocalScale().x; }

  Ref<AnimationLibrary> library;
  Ref<SceneObject> light, glow;
};

// One sixtieth has no exact float value, so sums of it are rounded: hence the tolerances and the
// spare steps below.
constexpr float kStep = 1.0f / 60;

TEST_F(Anim, ClipPlayerPlaysByNameWithItsEventsInTimeOrder) {
  auto player = light->AddComponent<ClipPlayer>();
  player->SetLibrary(library);
  std::vector<std::string> events, finished;
  // Joins function and parameter, so the end event reads "EndEventDefault" while events without a
  // parameter keep their bare name.
  player->EventRaised.Add([&](const AnimationEvent& e) { events.push_back(e.function + e.parameter); });
  player->Finished.Add([&](const std::string& name) { finished.push_back(name); });

  EXPECT_FALSE(player->Play("Nope"));
  ASSERT_TRUE(player->Play("Default"));
  EXPECT_EQ(GlowScale(), 0.0f) << "the first pose shows inside Play";
  // 30 steps make 0.5 s, halfway between the keys 0 and 2, so the scale is 1. The library lists
  // the end event first, so the order seen here comes from the event times.
  for (int i = 0; i < 30; ++i) player->Advance(kStep);
  EXPECT_NEAR(GlowScale(), 1.0f, 1e-4);
  EXPECT_EQ(events, (std::vector<std::string>{"StartEvent", "HalfEvent"}));
  // 70 steps in all pass the 1 s length: the pose stays on the last key, and an event placed
  // exactly at the end still fires.
  for (int i = 0; i < 40; ++i) player->Advance(kStep);
  EXPECT_EQ(GlowScale(), 2.0f);
  EXPECT_EQ(events.back(), "EndEventDefault");
  EXPECT_EQ(finished, std::vector<std::string>{"Default"});
  EXPECT_FALSE(player->IsPlaying());

  // Looping with speed: "Idle" at double speed beats every quarter second.
  player->SetSpeed(2);
  player->Play("Idle");
  events.clear();
  // The caller applies the speed before Advance: 60 steps of 2/60 s are 2 s of clip time, or four
  // passes of the 0.5 s clip.
  for (int i = 0; i < 60; ++i) player->Advance(kStep * player->Speed());
  EXPECT_EQ(events.size(), 4u);
  EXPECT_TRUE(player->IsPlaying("Idle"));

  // A clip of the player's wrap mode: "Default" looping fires its end each loop.
  player->SetSpeed(1);
  // "Default" names no wrap of its own, so the player's mode decides; 120 steps then cover its 1 s
  // length twice.
  player->SetWrapMode(WrapMode::Loop);
  player->Play("Default");
  events.clear();
  for (int i = 0; i < 120; ++i) player->Advance(kStep);
  EXPECT_EQ(std::count(events.begin(), events.end(), "EndEventDefault"), 2);
}

TEST_F(Anim, AnimatorFollowsTriggersBooleansAndExitTimes) {
  auto animator = light->AddComponent<Animator>();
  std::vector<std::string> entered;
  // Must be added before SetController, which enters the default state at once; otherwise the
  // first "Default" would be missing from the list.
  animator->StateEntered.Add([&](const std::string& s) { entered.push_back(s); });
  animator->SetController(library);
  EXPECT_EQ(animator->CurrentState(), "Default");
  // The clip's own length, not shortened by the "Idle" state's speed of 2.
  EXPECT_FLOAT_EQ(animator->ClipLength("Idle"), 0.5f);
  EXPECT_EQ(animator->ClipLength("Nope"), 0.0f);
  EXPECT_EQ(animator->Clips().size(), 3u);

  animator->SetTrigger("NoSuchTrigger");  // ignored
  // 60 steps play the 1 s clip through; one more leaves room for the exit to be taken.
  for (int i = 0; i < 61; ++i) animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Idle") << "leaves Default once it has played through";

  animator->SetBool("Lit", false);
  animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Default");
  // Puts the default back, so the transition from "Idle" to "Default" no longer has its condition
  // met.
  animator->SetBool("Lit", true);

  animator->SetTrigger("Hide");
  animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Off");
  animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Off") << "the trigger was used up";
  // "Off" lasts 0.25 s, or 15 steps. Its step curve holds 1 until the last key, so the light goes
  // inactive only at the end.
  for (int i = 0; i < 20; ++i) animator->Advance(kStep);
  EXPECT_FALSE(light->ActiveSelf()) << "the clip switched its object off";

  light->SetActive(true);
  // The second argument is a fraction of the clip, not seconds: half of 0.5 s is 0.25 s, where the
  // key is 1, whereas 0.5 s would give the last key's 0. The pose is applied without an Advance.
  animator->Play("Idle", 0.5f);
  EXPECT_NEAR(glow->GetTransform()->LocalPosition().y, 1.0f, 1e-4);
  // "Off" appears once although the "*" transition can start from "Off" too, and the last entry
  // shows that Play also reports the state it enters.
  EXPECT_EQ(entered, (std::vector<std::string>{"Default", "Idle", "Default", "Off", "Idle"}));
}

TEST_F(Anim, ATriggerIsUsedOnceHoweverOftenSetAndAResetOneFiresNothing) {
  auto animator = light->AddComponent<Animator>();
  animator->SetController(library);
  // Both calls come before an Advance, so they leave a single pending trigger. If sets were
  // counted, the second would pull the animator back to "Off" after Play.
  animator->SetTrigger("Hide");
  animator->SetTrigger("Hide");
  animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Off");
  animator->Play("Default");
  animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Default") << "the second set was the same trigger";

  animator->SetTrigger("Hide");
  // Resetting an unset trigger must do nothing; a count that fell below zero would swallow the
  // SetTrigger that follows.
  animator->ResetTrigger("Hide");
  animator->ResetTrigger("Hide");
  animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Default");
  animator->SetTrigger("Hide");
  animator->Advance(kStep);
  EXPECT_EQ(animator->CurrentState(), "Off") << "set again after the resets";
}

TEST_F(Anim, SkeletalTrackQueuesAndReportsCompletion) {
  auto figure = light->AddComponent<SkeletalPlayer>();
  figure->SetLibrary(library);
  std::vector<std::string> trace;
  figure->Complete.Add([&](Ref<TrackEntry> e) { trace.push_back("complete " + e->Animation()); });

  const auto errors = ErrorLogCount();
  // A refused request returns an empty reference and logs one error, here for track 1 and for an
  // unknown animation.
  EXPECT_TRUE(figure->SetAnimation(1, "Idle", true).IsEmpty());
  EXPECT_TRUE(figure->SetAnimation(0, "Nope", true).IsEmpty());
  EXPECT_EQ(ErrorLogCount(), errors + 2);

  auto first = figure->SetAnimation(0, "Default", false);
  first->End.Add([&](Ref<TrackEntry>) { trace.push_back("end Default"); });
  // With a delay of 0 the queued entry takes over when the one before it completes, after 60 steps
  // of "Default".
  auto idle = figure->AddAnimation(0, "Idle", true, 0);
  for (int i = 0; i < 60; ++i) figure->Advance(kStep);
  EXPECT_EQ(figure->Current(), idle);
  EXPECT_EQ(trace, (std::vector<std::string>{"complete Default", "end Default"}));
  // One second is two passes of the 0.5 s clip. The speed of 2 belongs to the animator's state and
  // plays no part here, or there would be four.
  for (int i = 0; i < 60; ++i) figure->Advance(kStep);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "complete Idle"), 2);

  auto late = figure->AddAnimation(0, "Default", false, 1.5f);  // 1.5 s after Idle began
  // "Idle" has already run for 60 of the 90 steps that make 1.5 s, so step 29 still shows it and
  // step 30 brings in the late entry.
  for (int i = 0; i < 29; ++i) figure->Advance(kStep);
  EXPECT_EQ(figure->Current(), idle);
  figure->Advance(kStep);
  EXPECT_EQ(figure->Current(), late);
  // Clearing ends the entry that is playing, so a reference kept outside can still tell that it is
  // over.
  figure->ClearTrack(0);
  EXPECT_TRUE(figure->Current().IsEmpty());
  EXPECT_TRUE(late->HasEnded());
}

TEST_F(Anim, LibraryErrorsNameWhatIsWrong) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {"[1]", "the library is not an object"},
      {R"({"clips": [{"length": 1}]})", "clip 0 has no \"name\""},
      {R"({"clips": [{"name": "A", "wrap": "sometimes"}]})", "clip \"A\" has an unknown wrap \"sometimes\""},
      {R"({"clips": [{"name": "A", "curves": [{"property": "scale.x", "keys": [[0]]}]}]})",
       "not [time, value]"},
      {R"({"clips": [], "states": [{"name": "S", "clip": "B"}]})", "unknown clip \"B\""},
      {R"({"clips": [{"name": "A"}], "transitions": [{"to": "Z"}]})", "unknown state \"Z\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_TRUE(AnimationLibrary::FromJson(c.json, error).IsEmpty()) << c.json;
    // Looks for a fragment, so the message may carry more context around it.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(Anim, RegisteredPropertiesAnimateWhatOtherModulesOwn) {
  float alpha = -1;
  AnimationProperties::Register("test.alpha", [&](SceneObject&, float v) { alpha = v; });
  auto clip = MakeRef<AnimationClip>("Fade", 1.0f);
  // An empty path targets the player's own object, and the registered setter receives each sampled
  // value.
  clip->AddCurve(AnimationCurve{"", "test.alpha", KeyInterpolation::Linear, {{0, 1}, {1, 0}}});
  auto player = light->AddComponent<ClipPlayer>();
  player->AddClip(clip);
  player->Play("Fade");
  // 15 steps are 0.25 s, a quarter of the way from 1 down to 0, which gives 0.75.
  for (int i = 0; i < 15; ++i) player->Advance(kStep);
  EXPECT_NEAR(alpha, 0.75f, 1e-4);
}

}  // namespace
}  // namespace engine
