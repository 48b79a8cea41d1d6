#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// While one exists, what is written to standard error is dropped. It is for libraries that print
// their complaints themselves and have no switch for it.
class HushedErrors {
 public:
  HushedErrors() : _original(dup(STDERR_FILENO)) {
    if (_original < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  HushedErrors(const HushedErrors&) = delete;
  HushedErrors& operator=(const HushedErrors&) = delete;
  ~HushedErrors() {
    if (_original < 0) return;
    dup2(_original, STDERR_FILENO);
    close(_original);
  }

 private:
  int _original;
};

}  // namespace platform
