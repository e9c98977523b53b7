/*
 * Copies go to a string inside the process and, when SDL's video subsystem is up, to the system
 * clipboard too; reads prefer the system's text and fall back to that string.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace engine {

namespace {
std::string& PrivateClipboard() {
  static std::string text;
  return text;
}
bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::SetText(std::string_view text) {
  PrivateClipboard() = std::string(text);
  if (HasVideo()) SDL_SetClipboardText(PrivateClipboard().c_str());
}

std::string Clipboard::GetText() {
  if (!HasVideo() || !SDL_HasClipboardText()) return PrivateClipboard();
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  // SDL allocated the buffer, so SDL must free it, after the copy above.
  SDL_free(raw);
  return text;
}

}  // namespace engine
