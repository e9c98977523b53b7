#include "debug/tests/test_scenes.h"

#include <exception>

#include "battle/battle_scene.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "debug/debug_parts.h"
#include "engine/assets/assets.h"
#include "engine/platform/device_info.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "ui/social/chat_records.h"

using Pelorin::Tools::PLDebug;

namespace {

constexpr float kBattleDelaySeconds = 0.5f;

bool BuildTestScene(engine::Scene&) {
  engine::SceneObject::Create(TestScene::kSceneName)->AddComponent<TestScene>();
  return true;
}

}  // namespace

bool TestScene::Open() {
  PATCHABLE_STATIC(TestScene, Open);
  engine::SceneManager::RegisterScene(kSceneName, &BuildTestScene);
  return engine::SceneManager::LoadScene(kSceneName);
}

void TestScene::Awake() {
  PATCHABLE(Awake);
  Pelorin::Tools::PLTimer::CreateInstance();
}

void TestScene::Start() {
  PATCHABLE(Start);
  Pelorin::Tools::PLTimer::Instance()->Init(true);
  _configLoader = Pelorin::Match3::Services::ConfigResourceLoader::Instance();
  _configLoader->Init();
  engine::Weak<TestScene> weak(this);
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kBattleDelaySeconds, [weak] {
    auto self = weak.Lock();
    if (!self) return;
    // The battle scene in this one's place, with its start-up flow, as the game enters it.
    self->_configLoader->PreSceneName = kSceneName;
    Pelorin::Match3::Controllers::BattleScene::StartBattle();
  });
}

void TestScene::OnClickDebug() { PATCHABLE(OnClickDebug); }

void TestJson::Awake() {
  if (textAsset) return;
  auto handle = engine::Assets::Load<engine::TextAsset>(kSampleAddress);
  textAsset = handle->ResultAs<engine::TextAsset>();
  handle->ReleaseHandle();
}

void TestJson::Start() {
  PATCHABLE(Start);
  if (!textAsset) {
    PLDebug::LogError("TestJson: no text to parse");
    return;
  }
  try {
    engine::FromJson<Pelorin::Match3::Datas::ChatHelpData>(textAsset->Text());
  } catch (const std::exception& error) {
    PLDebug::LogError(std::string("TestJson: not a card-help notice: ") + error.what());
    return;
  }
  PLDebug::Log("");
}

void TestInputField::Awake() { Pelorin::Test::DebugParts::TakeField(*this, _inputField, "Input"); }

void TestInputField::Start() {
  PATCHABLE(Start);
  if (!_inputField) return;
  // A desktop sends the text with Enter; an edit that ends otherwise (the panel closing,
  // a tap elsewhere) sent nothing and logs nothing.
  _inputField->onSubmit.Clear();
  _inputField->onSubmit.Add(this, &TestInputField::LogText);
  _inputField->ActivateInputField();
}

void TestInputField::LogText(const std::string& text) { PLDebug::LogError(text); }

void TestShake::Shake() {
  PATCHABLE(Shake);
  constexpr float kSeconds = 1.0f, kStrength = 0.3f;
  constexpr int kVibrato = 100;
  engine::tweens::ShakePosition(GetTransform(), kSeconds, glm::vec3(kStrength), kVibrato, true);
}
