// Opens the window and loads the first scene.
#include <cstdio>

int main() {
  std::puts("Zintaro");
  return 0;
}
