// Opens the window and loads the first scene.
#include "engine/app/application.h"
#include "platform/game_start.h"

int main() {
  if (!zintaro::GameStart::Open(engine::DisplayMode::Window)) return 1;
  int code = engine::Application::Run();
  zintaro::GameStart::Close();
  return code;
}
