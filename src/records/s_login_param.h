// The player's login record: sent with the login request and kept on the device
// as JSON so the next start logs in the same way.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// The account kind, stored as its number.
enum class UserType : std::int32_t { Guest = 0, Facebook = 1 };

class SLoginParam : public engine::Object {
 public:
  std::string uid;
  std::string city;
  std::string loginType;
  std::string nickName;
  UserType uType = UserType::Guest;
  std::string icon;
  std::string language;
  std::string channelName;
  std::string platform;
  std::string deviceId;
  std::string sdkDeviceId;
  std::string accountId;
  bool isLogin = false;
};

}  // namespace Pelorin::Match3::Datas
