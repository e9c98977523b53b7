// Calls into the phone's platform side: its helper (start-up, a pre-install check,
// the share sheet), the installed packages, and messages by key. On a desktop there
// is no phone: a small stand-in answers in its place, reporting a login (unasked once
// at start, and again for every {"key":"login"}) and a token made from the device's
// id, logging what it would share, and knowing the packages a test gives it. Its
// answers arrive a frame later, by message name, at the loading scene's component.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"

namespace Pelorin::Tools {

class AndroidBridge : public engine::Object {
 public:
  static engine::Ref<AndroidBridge> Instance();

  /// Sends a JSON request whose "key" names it; a text that is not such an object throws.
  void SendMsgToAndroid(const std::string& args);
  /// Makes and starts the platform helper once; every call below that uses it runs this first.
  void InitAndroidUtils();
  bool IsKorvoPreinstallApp(const std::string& packageId);
  /// Opens the system share sheet with `text` (logged on a desktop).
  void ShareTextToMoreApp(const std::string& text);
  /// Whether a package of exactly that name is installed.
  bool IsAppInstalled(const std::string& pageName);
  /// The packages a desktop reports as installed (none unless a test or tool sets them).
  void SetDesktopInstalledPackages(std::vector<std::string> packages);

  /// Where the platform's messages go: (method name, text).
  using Receiver = std::function<void(const std::string& method, const std::string& text)>;
  ZIN_HIDDEN void SetReceiver(Receiver receiver) { _receiver = std::move(receiver); }

  /// The stand-in's answers to the coming login requests, in order ("fail", "cancel",
  /// anything else succeeds); when they run out, every login succeeds.
  void SetDesktopLoginAnswers(std::vector<std::string> answers);
  /// Reports the first login without being asked, as the phone does at start.
  void AnnounceDesktopLogin();
  /// The token the stand-in reports: "uid;token;avatar;nick;openid" from the device id.
  static std::string DesktopToken(const std::string& deviceId);
  /// This device's id (kept in the preferences on a desktop).
  static std::string DeviceId();

  /// Calls a method of the phone's Java side by its name, with JSON arguments: the
  /// helper's, the package manager's and the activity class's static one. On a
  /// desktop the stand-in's table answers; an unknown method throws.
  ZIN_HIDDEN engine::Json CallJava(const std::string& method, const engine::Json& args);

 private:
  using JavaMethod = std::function<engine::Json(const engine::Json& args)>;
  std::map<std::string, JavaMethod> DesktopJavaSide();
  void AnswerLogin();
  void Deliver(std::string method, std::string text);

  Receiver _receiver;
  std::deque<std::string> _loginAnswers;
  bool _androidJavaUtilsObject = false;  // the helper is started
  std::vector<std::string> _installedPackages;
  std::map<std::string, JavaMethod> _java = DesktopJavaSide();
};

}  // namespace Pelorin::Tools
