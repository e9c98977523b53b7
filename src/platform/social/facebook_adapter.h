// The adapter to the social network: the player's own profile, the friends'
// profiles, the login state, the profile picture's refresh date and link sharing.
// No social-network service stands behind it, so the player is never logged in: its
// operations answer from the cached state and the preferences, and the callbacks a
// login would bring are not called. A script patch may supply a login and friends.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/core/list.h"
#include "engine/script/script_value.h"

namespace Pelorin::Tools {

class FacebookAdapter : public Singleton<FacebookAdapter> {
 public:
  /// One social-network profile.
  class UserProfile : public engine::Object {
   public:
    UserProfile() = default;
    /// A copy of `other`; none leaves every field empty.
    explicit UserProfile(const engine::Ref<UserProfile>& other);

    const std::string& GetUserID() const { return _userId; }
    const std::string& GetName() const { return _name; }
    const std::string& GetEmail() const { return _email; }
    const std::string& GetImageURL() const { return _imageUrl; }
    void SetImageURL(const std::string& url) { _imageUrl = url; }

    void Init(const std::string& jsonString);
    /// Takes "name", "id", "email" and "picture"/"data"/"url" from a decoded profile.
    void Init(engine::Map<std::string, engine::ScriptValue> dict);
    bool IsComplete() const;
    static std::string PictureDataDeserializeToUrl(const std::string& jsonString);
    static std::string PictureDataDeserializeToUrl(engine::Map<std::string, engine::ScriptValue> dict);
    std::string ToString() const;

    std::string _userId;
    std::string _name;
    std::string _email;
    std::string _imageUrl;
  };

  using Action = std::function<void()>;
  using ProfileAction = std::function<void(engine::Ref<UserProfile>)>;
  using TextAction = std::function<void(std::string)>;
  using FriendsAction = std::function<void(engine::List<engine::Ref<UserProfile>>)>;

  static inline const std::string ImageUrlCacheDateKey = "fb_profile_img_date";
  static inline const std::string TokenCacheDateKey = "fb_token_date";

  static engine::Ref<FacebookAdapter> Instance() { return Singleton::Instance(); }

  engine::Ref<UserProfile> GetProfile() const { return _userProfile; }
  engine::List<engine::Ref<UserProfile>> GetFriends() const { return _friends; }

  void Init();
  void InitFacebook();
  void OnFacebookInitComplete();
  void OnHideUnity(bool isGameShown);
  void Logout();
  bool IsLogin();
  std::string GetTokenString();
  bool IsAutoRefreshTokenExpired();
  void Login(Action onSuccess, Action onFailure);
  void GetMyInfo(ProfileAction onSuccess, Action onFailure);
  void GetMyProfilePicture(TextAction onSuccess, Action onFailure);
  void GetFriendsInfo(FriendsAction onComplete);
  void ShareLink(const std::string& url, std::function<void(bool)> onComplete);
  void CacheMyImageRefreshTime();
  bool IsMyProfilePictureExpired();
  /// Whole days from the first short date to the second (negative when earlier).
  static std::int32_t DateDiffDays(const std::string& startShortDate1, const std::string& endShortDate2);
  /// Today's date in the device's short form ("MM/dd/yyyy").
  static std::string TodayShortDate();
  void SetString(const std::string& key, const std::optional<std::string>& data);
  std::string GetString(const std::string& key);
  void Release();

 private:
  engine::Ref<UserProfile> _userProfile = engine::MakeRef<UserProfile>();
  engine::List<engine::Ref<UserProfile>> _friends = engine::List<engine::Ref<UserProfile>>::New();
};

}  // namespace Pelorin::Tools
