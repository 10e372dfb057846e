/*
 * Replaces whole files through a temporary one. VeskWriteWholeFile hands the bytes to the writer
 * held in one shared static, or to VeskReplaceFileWith when that is empty. Below it failures
 * travel as text, where empty means success; only there do they become an exception.
 */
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

QString VeskWriteAllTo(QSaveFile& file, const char* data, qint64 size) {
  const int handle = file.handle();
  while (size > 0) {
    const ssize_t written = ::write(handle, data, size_t(size));
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so it is reported as a full disk instead of looping
    // forever.
    if (written <= 0) return SystemReason(written < 0 ? errno : ENOSPC);
    data += written;
    size -= written;
  }
  return {};
}

QString VeskReplaceFileWith(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  // With the fallback on, QSaveFile could write straight into the target when no temporary file
  // can be created beside it, and a failure would then damage the old contents.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  if (const QString reason = VeskWriteAllTo(file, bytes.constData(), bytes.size()); !reason.isEmpty()) {
    file.cancelWriting();
    return reason;
  }
  const int handle = file.handle();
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
