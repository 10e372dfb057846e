#include "VeskFileWriter.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "VeskExceptions.h"

namespace {

VeskFileWriter& CurrentWriter() {
  static VeskFileWriter writer;
  return writer;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString VeskReplaceFileWith(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  // Written by the system calls themselves: a buffered write that runs out
  // of room reports a short count and no reason.
  const int handle = file.handle();
  const char* data = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(handle, data, size_t(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const QString reason = written < 0 ? SystemReason(errno) : SystemReason(ENOSPC);
      file.cancelWriting();
      return reason;
    }
    data += written;
    left -= written;
  }
  // A disk that fills while the data goes out tells it only here.
  if (::fsync(handle) != 0 && errno != EINVAL && errno != EROFS) {
    const QString reason = SystemReason(errno);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

VeskFileWriter SetVeskFileWriter(VeskFileWriter writer) {
  VeskFileWriter old = std::move(CurrentWriter());
  CurrentWriter() = std::move(writer);
  return old;
}

void VeskWriteWholeFile(const QString& fileName, const QByteArray& bytes) {
  const VeskFileWriter& writer = CurrentWriter();
  QString reason = writer ? writer(fileName, bytes) : VeskReplaceFileWith(fileName, bytes);
  if (reason.isEmpty()) return;
  throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": %2").arg(fileName, reason));
}
