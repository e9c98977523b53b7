// The fixture of the game's request tests against a loopback server: the HTTP service
// on a fresh utility, the script state its answers are read into, and one timeline of
// what happened, in order: the warning and error lines written and what callers heard.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Services {

class RequestsTest : public ::testing::Test {
 protected:
  /// `withScripts`: the answers are read into script tables, so the script state is made.
  explicit RequestsTest(bool withScripts = true) : _withScripts(withScripts) {}

  struct Event {
    engine::LogLevel level;  // Info for what a caller heard
    std::string text;        // a log line, or what a caller heard
  };

  void SetUp() override;
  void TearDown() override;

  /// The index of the first event holding `text`, or -1.
  int Find(std::string_view text) const;
  /// Notes that a caller heard, as "heard " and what it was given.
  void Heard(const std::string& what) { _events.push_back({engine::LogLevel::Info, "heard " + what}); }

  engine::Ref<HttpService> _http;
  std::vector<Event> _events;

 private:
  bool _withScripts;
  int _sink = 0;
};

}  // namespace Pelorin::Match3::Services
