/*
 * Turns decoded social-network profiles into UserProfile fields and keeps the date on which the
 * player's picture was last refreshed. Profile data passes through Nested and TextOf, which absorb
 * missing levels and differing value types. The refresh date goes through SetString and GetString
 * into the preferences and comes back through DateDiffDays. IsLogin gates the login, profile and
 * friends requests, so the answer of a script patch there changes what they do.
 */
#include "platform/social/facebook_adapter.h"

#include "core/date_time.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {

using Dict = engine::Map<std::string, engine::ScriptValue>;

/// The device's short date form.
constexpr std::string_view kShortDate = "MM/dd/yyyy";
/// A profile picture is refreshed when its date is more than this many days old.
constexpr std::int32_t kPictureDays = 2;

/// The map under `key` of a decoded profile, or none.
Dict Nested(const Dict& dict, const std::string& key) {
  // A null map gives none here, so calls can be chained: when "picture" is missing, the outer
  // lookup of "data" also ends in none.
  const auto* value = dict ? dict.Find(key) : nullptr;
  if (!value || !value->IsObject()) return nullptr;
  auto* body = dynamic_cast<engine::MapBody<std::string, engine::ScriptValue>*>(value->AsObject().Get());
  return body ? Dict::Wrap(engine::Ref<engine::MapBody<std::string, engine::ScriptValue>>(body)) : nullptr;
}

/// The text form of a decoded value: numbers without a fraction as integers.
std::string TextOf(const engine::ScriptValue& value) {
  if (value.IsInteger()) return std::to_string(value.AsInteger());
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  // std::to_string writes six decimals, so 2.5 becomes "2.500000"; the integer branch above keeps
  // an id such as 1234 as "1234".
  if (value.IsNumber()) return std::to_string(value.AsNumber());
  return value.AsString();
}

}  // namespace

// ---- UserProfile

FacebookAdapter::UserProfile::UserProfile(const engine::Ref<UserProfile>& other) {
  PATCHABLE_CONSTRUCTOR(other);
  if (!other) return;
  _name = other->_name;
  _userId = other->_userId;
  _email = other->_email;
  _imageUrl = other->_imageUrl;
}

void FacebookAdapter::UserProfile::Init(const std::string& jsonString) { PATCHABLE(Init, jsonString); }

void FacebookAdapter::UserProfile::Init(engine::Map<std::string, engine::ScriptValue> dict) {
  PATCHABLE(Init, dict);
  if (!dict) return;
  // Each key is paired with the member it fills. A key absent from the map leaves its member as it
  // was, so a second Init on the same profile merges over the first instead of clearing it.
  const std::pair<const char*, std::string*> fields[] = {
      {"name", &_name}, {"id", &_userId}, {"email", &_email}};
  for (const auto& [key, field] : fields)
    if (const auto* value = dict.Find(key)) *field = TextOf(*value);
  if (auto data = Nested(Nested(dict, "picture"), "data"))
    if (const auto* url = data.Find("url")) _imageUrl = TextOf(*url);
}

// Only the id and the name count; a profile without email or picture is still complete.
bool FacebookAdapter::UserProfile::IsComplete() const {
  PATCHABLE(IsComplete);
  return !_userId.empty() && !_name.empty();
}

std::string FacebookAdapter::UserProfile::PictureDataDeserializeToUrl(const std::string& jsonString) {
  PATCHABLE_STATIC(UserProfile, PictureDataDeserializeToUrl, jsonString);
  return "";
}

// Follows the same path as Init but changes no profile; a gap at any level gives an empty string.
std::string FacebookAdapter::UserProfile::PictureDataDeserializeToUrl(
    engine::Map<std::string, engine::ScriptValue> dict) {
  PATCHABLE_STATIC(UserProfile, PictureDataDeserializeToUrl, dict);
  auto data = Nested(Nested(dict, "picture"), "data");
  const auto* url = data ? data.Find("url") : nullptr;
  return url ? TextOf(*url) : "";
}

std::string FacebookAdapter::UserProfile::ToString() const {
  PATCHABLE(ToString);
  return "UserProfile: {\nUserId: " + _userId + ", \nName: " + _name + ", \nImageUrl: " + _imageUrl +
         ", \nEmail: " + _email + " \n}";
}

// ---- FacebookAdapter

void FacebookAdapter::Init() { PATCHABLE(Init); }
void FacebookAdapter::InitFacebook() { PATCHABLE(InitFacebook); }
void FacebookAdapter::OnFacebookInitComplete() { PATCHABLE(OnFacebookInitComplete); }
void FacebookAdapter::OnHideUnity(bool isGameShown) { PATCHABLE(OnHideUnity, isGameShown); }
void FacebookAdapter::Logout() { PATCHABLE(Logout); }

// A patch that answers true here opens Login's success callback and GetFriendsInfo, and silences
// GetMyInfo's failure callback.
bool FacebookAdapter::IsLogin() {
  PATCHABLE(IsLogin);
  return false;
}

std::string FacebookAdapter::GetTokenString() {
  PATCHABLE(GetTokenString);
  return "";
}

bool FacebookAdapter::IsAutoRefreshTokenExpired() {
  PATCHABLE(IsAutoRefreshTokenExpired);
  return false;
}

void FacebookAdapter::Login(Action onSuccess, Action onFailure) {
  PATCHABLE(Login, onSuccess, onFailure);
  // Without a social service a login neither succeeds nor fails: nobody answers.
  if (IsLogin() && onSuccess) onSuccess();
}

void FacebookAdapter::GetMyInfo(ProfileAction onSuccess, Action onFailure) {
  PATCHABLE(GetMyInfo, onSuccess, onFailure);
  // The failure callback runs before this method returns, so a caller must have its state ready
  // beforehand.
  if (!IsLogin() && onFailure) onFailure();
}

void FacebookAdapter::GetMyProfilePicture(TextAction onSuccess, Action onFailure) {
  PATCHABLE(GetMyProfilePicture, onSuccess, onFailure);
  IsLogin();
}

void FacebookAdapter::GetFriendsInfo(FriendsAction onComplete) {
  PATCHABLE(GetFriendsInfo, onComplete);
  // An empty or released friend list brings no callback at all, so a caller can't rely on one to
  // finish a wait.
  if (IsLogin() && _friends && _friends.Count() > 0 && onComplete) onComplete(_friends);
}

void FacebookAdapter::ShareLink(const std::string& url, std::function<void(bool)> onComplete) {
  PATCHABLE(ShareLink, url, onComplete);
}

std::string FacebookAdapter::TodayShortDate() {
  PATCHABLE_STATIC(FacebookAdapter, TodayShortDate);
  // The stored date is read back with this same format; if the format changes, dates already
  // stored may no longer parse and the picture counts as expired.
  return DateTime::Now().Format(kShortDate);
}

void FacebookAdapter::CacheMyImageRefreshTime() {
  PATCHABLE(CacheMyImageRefreshTime);
  SetString(ImageUrlCacheDateKey, TodayShortDate());
}

bool FacebookAdapter::IsMyProfilePictureExpired() {
  PATCHABLE(IsMyProfilePictureExpired);
  const std::string stored = GetString(ImageUrlCacheDateKey);
  // No date has been stored yet, so the picture is due.
  if (stored.empty()) return true;
  try {
    // The comparison is strict: a picture stored on "03/10/2024" is still fresh on 03/12 (2 days)
    // and expires on 03/13 (3 days). A stored date in the future gives a negative difference and
    // counts as fresh.
    return DateDiffDays(stored, TodayShortDate()) > kPictureDays;
  } catch (const std::invalid_argument&) {
    return true;  // a date that does not read asks for a fresh picture
  }
}

// Throws std::invalid_argument when either text doesn't parse, so callers need a catch as in
// IsMyProfilePictureExpired. From "02/28/2024" to "03/01/2024" is 2, across the leap day; swapped,
// it is -2.
std::int32_t FacebookAdapter::DateDiffDays(const std::string& startShortDate1,
                                           const std::string& endShortDate2) {
  PATCHABLE_STATIC(FacebookAdapter, DateDiffDays, startShortDate1, endShortDate2);
  const auto start = DateTime::ParseExact(startShortDate1, kShortDate, DateTimeKind::Local);
  const auto end = DateTime::ParseExact(endShortDate2, kShortDate, DateTimeKind::Local);
  if (!start || !end)
    throw std::invalid_argument("not a short date: " + (start ? endShortDate2 : startShortDate1));
  return static_cast<std::int32_t>((*end - *start) / DateTime::kTicksPerDay);
}

void FacebookAdapter::SetString(const std::string& key, const std::optional<std::string>& data) {
  PATCHABLE(SetString, key, data);
  // Absent or empty text is not written, so the earlier value stays; this method can't clear a
  // key.
  if (data && !data->empty()) engine::Preferences::SetString(key, *data);
}

std::string FacebookAdapter::GetString(const std::string& key) {
  PATCHABLE(GetString, key);
  return engine::Preferences::GetString(key);
}

// Afterwards GetProfile and GetFriends return none, and nothing in this class builds them again.
// The check on the list lets a second call pass over the clearing.
void FacebookAdapter::Release() {
  PATCHABLE(Release);
  _userProfile = nullptr;
  if (_friends) _friends.Clear();
  _friends = nullptr;
}

}  // namespace Pelorin::Tools
