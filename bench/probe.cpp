// Preloaded into a program, so that the shipped game and the bare window are measured alike. It
// ends the program once its first frame is shown, and prints the peak memory in kB as the last
// line.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {

// The peak that wait4 reports would include that of the process that started this one.
[[gnu::destructor]] void PrintPeakMemory() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return;
  long peak = 0;
  for (std::array<char, 256> line{}; peak == 0 && std::fgets(line.data(), line.size(), status);)
    std::sscanf(line.data(), "VmHWM: %ld", &peak);
  std::fclose(status);
  std::printf("%ld\n", peak);
  std::fflush(stdout);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glFinish"))();
  PrintPeakMemory();
  _exit(0);
}
