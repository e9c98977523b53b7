// Opens the window and loads the first scene.
//   zintaro [--login=fail,cancel,...]
// --login gives the desktop platform's answers to the first login requests, in
// order (any other answer, and every one after them, is a success).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/application.h"
#include "platform/android_bridge.h"
#include "platform/game_start.h"

namespace {

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto comma = text.find(',', start);
    out.emplace_back(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with("--login=")) {
      std::fprintf(stderr, "unknown argument %s\n", argv[i]);
      return 2;
    }
    Pelorin::Tools::AndroidBridge::Instance()->SetDesktopLoginAnswers(SplitList(arg.substr(8)));
  }
  if (!zintaro::GameStart::Open(engine::DisplayMode::Window)) return 1;
  int code = engine::Application::Run();
  zintaro::GameStart::Close();
  return code;
}
