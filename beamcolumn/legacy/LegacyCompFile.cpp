/*
 * Opens an old binary mark file for reading and pulls marks from it one after another.
 * OpenLegacyCompFile builds the path, lets ConvertLegacyCompFile bring the file to the current
 * form, then reads past the version and the mark count, so the reader it hands back stands at the
 * first mark. ReadLegacyMark moves that shared reader on with each call, so marks must be asked
 * for in file order; its index serves only the error text.
 */
#include "LegacyCompFile.h"

#include <QFileInfo>

#include "BeamDetailsStream.h"
#include "VeskExceptions.h"
#include "VeskMessages.h"

QString LegacyCompDataFile(const QString& folder, const QString& name) {
  return name.endsWith(QLatin1String(".SYS")) ? folder + name : folder + name + QStringLiteral(".NBM");
}

int LegacyCompFileVersion(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  try {
    ZEZReader reader(file);
    return reader.ReadInteger();
  } catch (const EVeskException&) {
    return 0;
  }
}

EReadError LegacyMarkReadError(const QString& file, int index, const QString& mark, const QString& reason) {
  const QString named = mark.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(mark);
  return EReadError(QStringLiteral("The file \"%1\" is damaged at mark %2%3: %4").arg(file).arg(index).arg(named, reason));
}

std::unique_ptr<LegacyCompFile> OpenLegacyCompFile(const QString& folder, const QString& name,
                                                   const LegacyArchiver& archiver, bool* notLoaded) {
  if (notLoaded) *notLoaded = false;
  auto opened = std::make_unique<LegacyCompFile>();
  opened->path = LegacyCompDataFile(folder, name);
  // The file test comes first, so a missing file returns null with notLoaded still false. The
  // conversion has to finish before the same path is opened below.
  if (!QFileInfo(opened->path).isFile() || !ConvertLegacyCompFile(folder, name, notLoaded, archiver)) return nullptr;
  opened->file = std::make_unique<QFile>(opened->path);
  if (!opened->file->open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The file \"%1\" cannot be opened: %2").arg(opened->path, opened->file->errorString()));
  // The reader works on this QFile, which the struct owns and, having declared it before the
  // reader, destroys after it.
  opened->reader = std::make_unique<ZEZReader>(*opened->file);
  try {
    opened->reader->ReadInteger();  // the version, checked above
    opened->count = opened->reader->ReadInteger();
  } catch (const EReadError& e) {
    throw EReadError(QStringLiteral("The file \"%1\" is damaged in its header: %2").arg(opened->path, e.message()));
  }
  if (opened->count < 0)
    throw EReadError(QStringLiteral("The file \"%1\" is damaged: its mark count is %2").arg(opened->path).arg(opened->count));
  return opened;
}

void ReadLegacyMark(LegacyCompFile& file, int index, TBeamDetails& details) {
  try {
    ReadBeamDetails(*file.reader, details);
  } catch (const ELegacyMarkError& e) {
    throw LegacyMarkReadError(file.path, index, details.BM_Mark, e.message());
  }
}
