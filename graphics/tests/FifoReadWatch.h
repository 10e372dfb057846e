#pragma once
// A FIFO for the tests of the check made before a named file is opened.
// Opening a FIFO for reading blocks until a writer comes; the watch is that
// writer: it keeps trying to open the FIFO for writing without blocking, which
// succeeds only while a reader waits, notes that one did and lets it go at
// once (it reads an end of file). Code that opens the FIFO is caught and the
// test fails instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

class TFifoReadWatch {
 public:
  explicit TFifoReadWatch(const QString& path) : p_Path(QFile::encodeName(path)) {
    p_Made = ::mkfifo(p_Path.constData(), 0600) == 0;
    if (p_Made) p_Thread = std::thread([this] { Watch(); });
  }
  ~TFifoReadWatch() {
    p_Done = true;
    if (p_Thread.joinable()) p_Thread.join();
  }
  TFifoReadWatch(const TFifoReadWatch&) = delete;
  TFifoReadWatch& operator=(const TFifoReadWatch&) = delete;
  bool made() const { return p_Made; }
  // Whether anything has opened the FIFO for reading.
  bool opened() const { return p_Opened; }

 private:
  void Watch() {
    while (!p_Done) {
      const int fd = ::open(p_Path.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        p_Opened = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  QByteArray p_Path;
  bool p_Made = false;
  std::atomic<bool> p_Done{false}, p_Opened{false};
  std::thread p_Thread;
};
