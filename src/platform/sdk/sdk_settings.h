// The deployment's settings of the outside services: the analytics project's app id
// and receiver endpoints, the ad network's application keys and the app's store page.
// They ship as the tuning asset "SDKSettings.json", so no key lives in the code; the
// keys are never written to a log.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace Pelorin::Tools {

class SDKSettings : public engine::Object {
 public:
  std::string AnalyticsAppId;
  // The analytics receiver of each region cluster.
  std::string AnalyticsEndpointSG;
  std::string AnalyticsEndpointIN;
  std::string AnalyticsEndpointEU;
  std::string AnalyticsEndpointRU;
  std::string AdAppKeyAndroid;
  std::string AdAppKeyIOS;
  /// The address of this app's page in the store, with "{0}" for the app's identifier.
  std::string StoreUrl;

  /// The shipped settings, loaded on first use; empty settings (and a warning) when
  /// the content has none. Tests may change the fields of the instance.
  static engine::Ref<SDKSettings> Instance();
  /// Forgets the loaded settings (tests).
  static void Reset();

  /// The endpoint of "SG", "IN", "EU" or "RU"; empty for any other cluster.
  std::string EndpointOf(const std::string& cluster) const;
};

}  // namespace Pelorin::Tools
