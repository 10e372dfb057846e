#include "LegacyFileReplace.h"

#include <QBuffer>

#include "VeskExceptions.h"
#include "VeskFileWriter.h"

void ReplaceFileContents(const QString& fileName, const std::function<void(QIODevice&)>& write) {
  // Made whole in memory first: a buffered write that runs out of room
  // reports a short count, and the file would be committed cut short.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  write(buffer);
  const QString reason = VeskReplaceFileWith(fileName, buffer.data());
  if (!reason.isEmpty())
    throw EFileWriteError(
        QStringLiteral("The file \"%1\" could not be updated: %2. It is left as it was.").arg(fileName, reason));
}
