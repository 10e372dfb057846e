#include "LegacyFileReplace.h"

#include <QSaveFile>

#include "VeskExceptions.h"

void ReplaceFileContents(const QString& fileName, const std::function<void(QIODevice&)>& write) {
  auto failed = [&](const QString& reason) {
    return EFileWriteError(QStringLiteral("The file \"%1\" could not be updated: %2. It is left as it was.")
                               .arg(fileName, reason));
  };
  QSaveFile file(fileName);
  // A folder that forbids the fresh file must not fall back to writing in place.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) throw failed(file.errorString());
  try {
    write(file);
  } catch (...) {
    file.cancelWriting();
    throw;
  }
  if (!file.commit()) throw failed(file.errorString());
}
