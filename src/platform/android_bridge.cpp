#include "platform/android_bridge.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/assets/sha256.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/guid.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

engine::Ref<AndroidBridge> AndroidBridge::Instance() {
  static engine::Ref<AndroidBridge> instance = engine::MakeRef<AndroidBridge>();
  return instance;
}

void AndroidBridge::SendMsgToAndroid(const std::string& args) {
  PATCHABLE(SendMsgToAndroid, args);
  const auto key = engine::JsonStringMember(args, "key");
  if (!key) throw std::invalid_argument("a platform request is a JSON object with a \"key\": " + args);
  if (*key == "login")
    AnswerLogin();
  else
    engine::Log(engine::LogLevel::Warning, "the desktop platform has no answer for " + *key);
}

void AndroidBridge::InitAndroidUtils() {
  PATCHABLE(InitAndroidUtils);
  if (_androidJavaUtilsObject) return;
  _androidJavaUtilsObject = true;
  engine::Log(engine::LogLevel::Info, "the platform helper is started");
}

bool AndroidBridge::IsKorvoPreinstallApp(const std::string& packageId) {
  PATCHABLE(IsKorvoPreinstallApp, packageId);
  InitAndroidUtils();
  const bool preinstalled = false;  // a desktop build is never a pre-installed system app
  engine::Log(engine::LogLevel::Info,
              fmt::format("IsKorvoPreinstallApp {0}: {1}", packageId, preinstalled ? "True" : "False"));
  return preinstalled;
}

void AndroidBridge::ShareTextToMoreApp(const std::string& text) {
  PATCHABLE(ShareTextToMoreApp, text);
  InitAndroidUtils();
  engine::Log(engine::LogLevel::Info, "share sheet: " + text);
}

bool AndroidBridge::IsAppInstalled(const std::string& pageName) {
  PATCHABLE(IsAppInstalled, pageName);
  for (std::size_t i = 0; i < _installedPackages.size(); ++i)
    if (_installedPackages[i] == pageName) return true;
  return false;
}

void AndroidBridge::SetDesktopInstalledPackages(std::vector<std::string> packages) {
  PATCHABLE(SetDesktopInstalledPackages, packages);
  _installedPackages = std::move(packages);
}

void AndroidBridge::SetDesktopLoginAnswers(std::vector<std::string> answers) {
  PATCHABLE(SetDesktopLoginAnswers, answers);
  _loginAnswers.assign(answers.begin(), answers.end());
}

void AndroidBridge::AnnounceDesktopLogin() {
  PATCHABLE(AnnounceDesktopLogin);
  AnswerLogin();
}

std::string AndroidBridge::DesktopToken(const std::string& deviceId) {
  PATCHABLE_STATIC(AndroidBridge, DesktopToken, deviceId);
  const std::string digest = engine::Sha256Hex("zintaro-desktop:" + deviceId);
  const std::string uid = digest.substr(0, 12);
  return fmt::format("{0};{1};;Player {2};{3}", uid, digest.substr(12, 32), uid.substr(0, 4), "desk-" + uid);
}

std::string AndroidBridge::DeviceId() {
  // The phone reports its own id; a desktop keeps one made on first start.
  constexpr std::string_view kKey = "desktop_device_id";
  std::string id = engine::Preferences::GetString(kKey);
  if (id.empty()) {
    id = engine::Guid::NewRandom().ToString();
    engine::Preferences::SetString(kKey, id);
  }
  return id;
}

void AndroidBridge::AnswerLogin() {
  std::string answer = "ok";
  if (!_loginAnswers.empty()) {
    answer = _loginAnswers.front();
    _loginAnswers.pop_front();
  }
  if (answer != "fail" && answer != "cancel") Deliver("ReceiveAndroidMsgToken", DesktopToken(DeviceId()));
  Deliver("ReceiveAndroidMsgLogin", answer);
}

void AndroidBridge::Deliver(std::string method, std::string text) {
  // The phone's messages arrive between frames, never inside the call that asked.
  engine::Weak<AndroidBridge> self(this);
  auto id = std::make_shared<int>(0);
  *id = engine::Application::AddSystem(engine::Phase::BeforeStep, "platform message",
                                       [self, id, method = std::move(method), text = std::move(text)] {
                                         engine::Application::RemoveSystem(*id);
                                         if (auto bridge = self.Lock(); bridge && bridge->_receiver)
                                           bridge->_receiver(method, text);
                                       });
}

}  // namespace Pelorin::Tools
