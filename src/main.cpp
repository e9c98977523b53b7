// Opens the window and loads the first scene. The program takes no arguments and
// reads no variables of its own: tools choose a data folder through XDG_DATA_HOME,
// and tests give the desktop platform its login answers through AndroidBridge.
#include "engine/app/application.h"
#include "platform/game_start.h"

int main() {
  if (!zintaro::GameStart::Open(engine::DisplayMode::Window)) return 1;
  int code = engine::Application::Run();
  zintaro::GameStart::Close();
  return code;
}
