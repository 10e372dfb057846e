#pragma once
// The largest file this process may write, for as long as it lives: a write
// past it fails as on a full disk (with "File too large"), and the signal
// it would raise is ignored meanwhile.
#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &p_Before);
    p_Handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{bytes, p_Before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &p_Before);
    std::signal(SIGXFSZ, p_Handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit p_Before{};
  void (*p_Handler)(int) = nullptr;
};
