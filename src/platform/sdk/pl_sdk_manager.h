// The start-up bootstrap of the outside services: it installs the game-wide tip for
// requests that failed for good, starts the statistics manager, reports service
// start-ups to analytics, schedules two reminder notifications whenever the game
// goes to the background, and keeps the deep link the game was last opened with.
#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"

namespace Pelorin::Tools {

class IPostTask;

class PLSDKManager : public ComponentSingleton<PLSDKManager> {
 public:
  static engine::Ref<PLSDKManager> Instance() { return ComponentSingleton::Instance(); }

  std::string _sendSmallIcon = "icon_small";
  std::string _sendBigIcon = "icon_big";
  /// The last deep link the game was opened with; none until one arrives.
  std::optional<std::string> deeplinkURL;

  void Awake() override;
  void OnDestroy() override;

  /// Installs the failed-request tip as the one handler of `OnHttpFailed`, then starts
  /// the statistics manager.
  void Init();
  void InitFirebase();
  void InitFacebook();
  void OnFacebookInitComplete();
  /// The social service's notice that the game is hidden or shown: logged only.
  void OnHideUnity(bool isGameShown);
  void HandleHttpFailed(engine::Ref<IPostTask> postTask);
  /// Going to the background schedules the reminders; coming back clears them.
  void OnApplicationPause(bool isPaused);

  /// The attribution service's deep-link value for `key`; none here (a script patch may supply one).
  std::optional<std::string> GetAdjustDeeplinkData(const std::string& key, char spl);
  /// The value of the parameter named `key` in the stored deep link, its parameters
  /// separated by `spl`; none without a link, a parameter of that name or a '='.
  std::optional<std::string> GetDeeplinkDataParemer(const std::string& key, char spl);

 private:
  void SendConvertEvent(const std::string& eventId, const std::string& network);
  void OnDeepLinkActivated(std::string url);
  void OnPauseChanged(bool paused);
};

}  // namespace Pelorin::Tools
