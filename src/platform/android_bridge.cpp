/*
 * Carries requests to the platform side by method name and brings its messages back to a receiver.
 * Calls go through CallJava, which looks the name up in a table of functions; DesktopJavaSide
 * builds such a table for a desktop run. A login request is not answered by a return value:
 * AnswerLogin queues messages through Deliver, and the receiver gets them before a later step. The
 * desktop answers are driven by the package list and the login answers that the SetDesktop methods
 * replace.
 */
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
  CallJava("callTandrilSDKByKey", engine::Json(args));
}

void AndroidBridge::InitAndroidUtils() {
  PATCHABLE(InitAndroidUtils);
  // The flag limits "init" to one call per bridge, so the methods that need the helper can call
  // this freely.
  if (_androidJavaUtilsObject) return;
  _androidJavaUtilsObject = true;
  CallJava("init", nullptr);
}

bool AndroidBridge::IsKorvoPreinstallApp(const std::string& packageId) {
  PATCHABLE(IsKorvoPreinstallApp, packageId);
  InitAndroidUtils();
  const engine::Json answer = CallJava("isKorvoPreinstallApp", engine::Json(packageId));
  // Compares the JSON text, so just the boolean true counts; null or the string "true", which is
  // dumped with its quotes, gives false.
  const bool preinstalled = answer.Dump() == "true";
  engine::Log(engine::LogLevel::Info,
              fmt::format("IsKorvoPreinstallApp {0}: {1}", packageId, preinstalled ? "True" : "False"));
  return preinstalled;
}

void AndroidBridge::ShareTextToMoreApp(const std::string& text) {
  PATCHABLE(ShareTextToMoreApp, text);
  InitAndroidUtils();
  CallJava("shareTextToMoreApp", engine::Json(text));
}

bool AndroidBridge::IsAppInstalled(const std::string& pageName) {
  PATCHABLE(IsAppInstalled, pageName);
  const engine::Json manager = CallJava("getPackageManager", nullptr);
  const engine::Json packages =
      CallJava("getInstalledPackages", engine::Json::Members{{"packageManager", manager}, {"flags", 0}});
  const auto size = packages.IntOr("size", 0);
  const auto* entries = packages.Find("entries") ? packages.Find("entries")->AsArray() : nullptr;
  // Bounded by the reported size and by the real entry count: a size of 3 with 2 entries reads 2.
  // A missing size or entry list ends in false, and a name must match exactly.
  for (std::int64_t i = 0; entries && i < size && i < static_cast<std::int64_t>(entries->size()); ++i)
    if ((*entries)[static_cast<std::size_t>(i)].StringOr("packageName", "") == pageName) return true;
  return false;
}

engine::Json AndroidBridge::CallJava(const std::string& method, const engine::Json& args) {
  const auto found = _java.find(method);
  // An unknown name throws instead of returning null, so a misspelt method cannot pass for an
  // empty answer.
  if (found == _java.end()) throw std::invalid_argument("the platform side has no method " + method);
  return found->second(args);
}

// The desktop's stand-in for the Java side, by the names the phone's side answers to.
std::map<std::string, AndroidBridge::JavaMethod> AndroidBridge::DesktopJavaSide() {
  // Arguments that are not a JSON string become an empty text. Some functions below capture this,
  // so the returned table must not outlive the bridge.
  auto text = [](const engine::Json& args) { return args.AsString() ? *args.AsString() : std::string(); };
  return {
      {"init",
       [](const engine::Json&) {
         engine::Log(engine::LogLevel::Info, "the platform helper is started");
         return engine::Json();
       }},
      // A desktop build is never a pre-installed system app.
      {"isKorvoPreinstallApp", [](const engine::Json&) { return engine::Json(false); }},
      {"shareTextToMoreApp",
       [text](const engine::Json& args) {
         engine::Log(engine::LogLevel::Info, "share sheet: " + text(args));
         return engine::Json();
       }},
      {"getPackageManager", [](const engine::Json&) { return engine::Json("packageManager"); }},
      {"getInstalledPackages",
       [this](const engine::Json&) {
         engine::Json::Array entries;
         for (const auto& name : _installedPackages)
           entries.emplace_back(engine::Json::Members{{"packageName", name}});
         // Taken before the entries are moved into the answer, as the array's content is
         // unspecified afterwards.
         const auto size = static_cast<std::int64_t>(entries.size());
         return engine::Json(engine::Json::Members{{"size", size}, {"entries", std::move(entries)}});
       }},
      {"callTandrilSDKByKey",
       [this, text](const engine::Json& args) {
         const std::string request = text(args);
         const auto key = engine::JsonStringMember(request, "key");
         // A request without a "key" throws through CallJava to the caller of SendMsgToAndroid,
         // while an unknown key merely logs a warning.
         if (!key)
           throw std::invalid_argument("a platform request is a JSON object with a \"key\": " + request);
         if (*key == "login")
           AnswerLogin();
         else
           engine::Log(engine::LogLevel::Warning, "the desktop platform has no answer for " + *key);
         return engine::Json();
       }},
  };
}

void AndroidBridge::SetDesktopInstalledPackages(std::vector<std::string> packages) {
  PATCHABLE(SetDesktopInstalledPackages, packages);
  _installedPackages = std::move(packages);
}

void AndroidBridge::SetDesktopLoginAnswers(std::vector<std::string> answers) {
  PATCHABLE(SetDesktopLoginAnswers, answers);
  // Answers are used front to back, one per login. With "cancel" and "ok", the first login is
  // cancelled and the second succeeds; once the queue is empty, each login gets "ok".
  _loginAnswers.assign(answers.begin(), answers.end());
}

void AndroidBridge::AnnounceDesktopLogin() {
  PATCHABLE(AnnounceDesktopLogin);
  AnswerLogin();
}

std::string AndroidBridge::DesktopToken(const std::string& deviceId) {
  PATCHABLE_STATIC(AndroidBridge, DesktopToken, deviceId);
  // The result depends on the device id alone, so the same device gets the same player at each
  // start. A digest starting 0123456789ab gives "0123456789ab", the next 32 digits, an empty
  // field, "Player 0123" and "desk-0123456789ab", joined by semicolons.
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
  // The token message is queued ahead of the login result; after "fail" or "cancel" the result
  // goes out alone.
  if (answer != "fail" && answer != "cancel") Deliver("ReceiveAndroidMsgToken", DesktopToken(DeviceId()));
  Deliver("ReceiveAndroidMsgLogin", answer);
}

void AndroidBridge::Deliver(std::string method, std::string text) {
  // The phone's messages arrive between frames, never inside the call that asked.
  engine::Weak<AndroidBridge> self(this);
  // The callback needs its own id to remove itself, but AddSystem returns it after the callback is
  // built; the shared int passes it in later.
  auto id = std::make_shared<int>(0);
  *id = engine::Application::AddSystem(engine::Phase::BeforeStep, "platform message",
                                       [self, id, method = std::move(method), text = std::move(text)] {
                                         // Removing the system first makes the message a single
                                         // delivery. If the bridge is gone or has no receiver, the
                                         // message is dropped.
                                         engine::Application::RemoveSystem(*id);
                                         if (auto bridge = self.Lock(); bridge && bridge->_receiver)
                                           bridge->_receiver(method, text);
                                       });
}

}  // namespace Pelorin::Tools
