// The first scene's controller: it brings a cold start to the running game scripts.
// It waits for the platform login, tests the installed content's version against the
// version shipped with the app (dropping stale content), then runs the updater script
// and, when that reports its end, the game script on the same environment.
#pragma once

#include <optional>
#include <string>

#include "core/version.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Pelorin::Match3::Controllers {

class MainLoadingController : public engine::Component {
 public:
  engine::Ref<engine::Transform> _canvasTsfm;
  engine::Ref<engine::SceneObject> _logoImg;
  /// The app configuration JSON shipped with the scene; holds "resource_version".
  std::string _appConfig;
  engine::Ref<engine::SceneObject> _splash;
  engine::Ref<engine::SceneObject> _progressPanel;
  engine::Ref<engine::SceneObject> _loginPanel;
  engine::Ref<engine::SceneObject> _loginFailPanel;
  engine::Ref<engine::SceneObject> _agreePanel;
  engine::Ref<engine::SceneObject> _uiRoot;
  std::string _localResouceSavedFile = "resource.json";

  void Awake() override;
  void Start() override;
  void Update() override;

  void ReceiveAndroidMsgLogin(const std::string& login);
  void ReceiveAndroidMsgToken(const std::string& str);
  void ReceiveAndroidMsgIMEI(const std::string& imei);
  void ReceiveAndroidMsgOAID(const std::string& oaid);
  /// Delivers a platform message by its method name; false for a name that is none of the four.
  bool ReceiveAndroidMsg(const std::string& method, const std::string& text);

  void OnClickLoginSDK();
  void OnClickAgree();
  void OnClickNotAgree();

  /// The installed content's version, or nothing when there is no file or it does not read.
  std::optional<OrlamEngine::Version> ReadLocalVersion() const;
  std::string LocalVersionFilePath() const;
  /// Whether installed content may stay: each part at least the app's, compared by itself.
  static bool LocalVersionPasses(const OrlamEngine::Version& local, const OrlamEngine::Version& app);

  bool IsLoadingStarted() const noexcept { return _loadingStarted; }

  /// Whether the server configuration offers an app version ("app_version") newer than
  /// the app configuration's: both must read, and the parts compare in order.
  static bool OffersNewerApp(const std::string& appConfig, const std::string& serverConfig);

 private:
  void StartLoading();
  void OnAddressablesFinished(bool success);
  void LateStart();
  void StartLuaUpdate();
  void OnUpdateComplete(const std::string& configJson);
  /// Opens the update prompt over everything, for as long as the player keeps it, when
  /// the server offers a newer app; start-up goes on behind it.
  void OfferAppUpdate(const std::string& configJson);
  void LaunchGameLua(const std::string& configJson);
  void RemoveLocalResourceFile() const;
  static void SetShown(const engine::Ref<engine::SceneObject>& panel, bool shown);

  int _startStep = 0;  // the start routine's next step
  bool _loadingStarted = false;
};

}  // namespace Pelorin::Match3::Controllers
