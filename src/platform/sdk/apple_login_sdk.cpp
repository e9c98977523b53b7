/*
 * Starts Apple sign-ins and passes their outcome to the caller's callbacks. Both entry points
 * raise `_pendingCalls` and give the manager a callback that ends in `Finish`, which lowers the
 * count and tells success from failure. `Start` must have run first, since it makes the manager,
 * and `Update` then drives it.
 */
#include "platform/sdk/apple_login_sdk.h"

#include "core/pl_debug.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"

using Pelorin::Tools::PLDebug;

void AppleLoginSDK::Start() {
  if (AppleAuthManager::Factory) _appleAuthManager = AppleAuthManager::Factory();
  // A stored id counts as signed in, so polling rests until a call waits.
  if (engine::Preferences::HasKey(AppleUserIdKey)) isLogin = true;
}

void AppleLoginSDK::Update() {
  // Polled while signed out, and while a call waits: a later call must be answered too.
  if (_appleAuthManager && (!isLogin || _pendingCalls > 0)) _appleAuthManager->Update();
}

// A failure leaves `isLogin` as it was. A credential of another kind that comes without an error
// fails with no log line.
void AppleLoginSDK::Finish(const std::optional<AppleAuthManager::Credential>& credential,
                           const std::optional<AppleAuthManager::Error>& error, const OnComplete& onComplete,
                           const OnFail& onFail, const char* warning) {
  if (_pendingCalls > 0) --_pendingCalls;
  if (credential && credential->isAppleId) {
    if (onComplete) onComplete(credential->user);
    isLogin = true;
    return;
  }
  // Another kind of credential is no Apple sign-in: the caller hears that it failed.
  if (onFail) onFail();
  if (error) PLDebug::LogWarning(std::string(warning) + error->code + " " + error->text);
}

void AppleLoginSDK::AttemptQuickLogin(OnComplete onComplete, OnFail onFail) {
  PATCHABLE(AttemptQuickLogin, onComplete, onFail);
  if (!_appleAuthManager) {
    if (onFail) onFail();
    return;
  }
  ++_pendingCalls;
  // Held weakly, so a waiting answer does not keep the component alive; once it is gone, neither
  // callback runs.
  engine::Weak<AppleLoginSDK> self(this);
  _appleAuthManager->QuickLogin([self, onComplete, onFail](auto credential, auto error) {
    if (auto sdk = self.Lock()) sdk->Finish(credential, error, onComplete, onFail, "Quick Login Failed ");
  });
}

void AppleLoginSDK::SignInWithApple(OnComplete onComplete, OnFail onFail) {
  PATCHABLE(SignInWithApple, onComplete, onFail);
  if (!_appleAuthManager) {
    if (onFail) onFail();
    return;
  }
  ++_pendingCalls;
  engine::Weak<AppleLoginSDK> self(this);
  _appleAuthManager->LoginWithAppleId(true, true, [self, onComplete, onFail](auto credential, auto error) {
    if (auto sdk = self.Lock())
      sdk->Finish(credential, error, onComplete, onFail, "Sign in with Apple failed ");
  });
}
