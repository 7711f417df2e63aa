// A stopwatch for the real program's start, loaded into it with LD_PRELOAD: the first time a
// picture reaches the window (the launcher), it prints the wall clock to stderr as
//   first-present <seconds since the epoch, to the microsecond> <processor seconds used>
// and, when FIRST_PRESENT_EXIT is set, ends the program there. tools/frame_costs.sh builds
// it (g++ -shared -fPIC ... -ldl) and compares the time with the moment it started the game.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool first = true;
  if (real) real(renderer);
  if (!first) return;
  first = false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const double cpu =
      used.ru_utime.tv_sec + used.ru_stime.tv_sec + (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
  std::fprintf(stderr, "first-present %ld.%06ld %.6f\n", static_cast<long>(now.tv_sec), now.tv_nsec / 1000, cpu);
  std::fflush(stderr);
  if (std::getenv("FIRST_PRESENT_EXIT")) _exit(0);
}
