// Sign-in with an Apple ID: a quick login with a credential the device holds, and a
// full sign-in that asks for the name and e-mail. The platform's sign-in manager
// exists only where the platform offers it; elsewhere both calls fail at once.
// `ATTAuth` stands for the tracking-authorisation request and does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/singleton.h"

/// The platform's sign-in manager: it answers through the callbacks that `Update` delivers.
class ZIN_HIDDEN AppleAuthManager : public engine::Object {
 public:
  struct Credential {
    bool isAppleId = true;  // false for another kind, such as a stored password
    std::string user;
  };
  struct Error {
    std::string code;  // the authorisation code's name
    std::string text;
  };
  using Done = std::function<void(std::optional<Credential>, std::optional<Error>)>;

  virtual void QuickLogin(Done done) = 0;
  virtual void LoginWithAppleId(bool fullName, bool email, Done done) = 0;
  virtual void Update() = 0;

  /// Makes the manager where the platform supports the sign-in; unset on a desktop.
  static inline std::function<engine::Ref<AppleAuthManager>()> Factory;
};

class AppleLoginSDK : public Pelorin::Tools::ComponentSingleton<AppleLoginSDK> {
 public:
  static engine::Ref<AppleLoginSDK> Instance() { return ComponentSingleton::Instance(); }

  static inline const std::string AppleUserIdKey = "AppleUserId";
  ZIN_HIDDEN engine::Ref<AppleAuthManager> _appleAuthManager;
  bool isLogin = false;

  using OnComplete = std::function<void(std::string)>;
  using OnFail = std::function<void()>;

  void Start() override;
  void Update() override;
  void AttemptQuickLogin(OnComplete onComplete, OnFail onFail);
  void SignInWithApple(OnComplete onComplete, OnFail onFail);

  /// Calls waiting for their answer; the manager is polled while any waits.
  int PendingCalls() const noexcept { return _pendingCalls; }

 private:
  void Finish(const std::optional<AppleAuthManager::Credential>& credential,
              const std::optional<AppleAuthManager::Error>& error, const OnComplete& onComplete,
              const OnFail& onFail, const char* warning);
  int _pendingCalls = 0;
};

class ATTAuth : public engine::Component {};
