/*
 * Checks an address, then hands it to the installed launcher or, when there is none, to xdg-open
 * in a detached process. The launcher sits in a function-local static that SetLauncher replaces.
 */
#include "engine/platform/open_url.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "engine/core/log.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Double fork: the opener is adopted by init, so no child is left to reap, and the
// game never waits on the browser.
bool LaunchDesktopOpener(const std::string& url) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) {
      char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
      ::execvp(argv[0], argv);
    }
    ::_exit(0);
  }
  // This waits for the intermediate child, which exits right after its own fork, so the pause is
  // short. A signal can interrupt the wait, hence the retry on EINTR.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // True means that the first fork worked, not that a browser opened.
  return true;
}

UrlOpener::Launcher& CurrentLauncher() {
  static UrlOpener::Launcher launcher;
  return launcher;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    LogFormat(LogLevel::Warning, "refused to open \"{}\": only http and https addresses are opened", url);
    return false;
  }
  const std::string text(url);
  auto& launcher = CurrentLauncher();
  return launcher ? launcher(text) : LaunchDesktopOpener(text);
}

void UrlOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

}  // namespace engine
