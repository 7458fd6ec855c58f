// doctor play / doctor shot: the SDL front end, when it is built.
#include <cstdio>

#include "app/options.h"

#ifndef DOCTOR_HAVE_SDL
int RunPlay(const CommandLine&) {
  std::fprintf(stderr, "doctor: this build has no window front end (built without SDL2)\n");
  return 2;
}
int RunShot(const CommandLine&) {
  std::fprintf(stderr, "doctor: this build has no renderer (built without SDL2)\n");
  return 2;
}
int RunScenariosInWindow(const CommandLine&, const std::vector<std::string>&) {
  std::fprintf(stderr, "doctor: this build has no window front end (built without SDL2)\n");
  return 2;
}
#endif
