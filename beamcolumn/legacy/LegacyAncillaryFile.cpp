/*
 * Opens a job's ".ANC" file and hands it over with the reader at the first record. If the header
 * says version 1, OpenLegacyAncillaryFile lets the file go, has UpgradeAncillaryFile rebuild it in
 * memory and replace it, and then opens the result afresh. The caller reads count records in the
 * field order of WriteAncillaryRecord.
 */
#include "LegacyAncillaryFile.h"

#include <QBuffer>
#include <QFileInfo>

#include "LegacyFileReplace.h"
#include "VeskExceptions.h"
#include "VeskMessages.h"

void WriteAncillaryHeader(ZEZWriter& writer, int count) {
  writer.WriteInteger(2);
  writer.WriteInteger(count);
}

void WriteAncillaryRecord(ZEZWriter& writer, const QString& mark, const QString& description,
                          const QString& sectionSize, const QString& sectionFile, int schedule) {
  for (const QString* s : {&mark, &description, &sectionSize, &sectionFile}) writer.WriteString(*s);
  writer.WriteInteger(schedule);
}

void UpgradeAncillaryFile(const QString& folder, const QString& name) {
  const QString path = folder + name + QStringLiteral(".ANC");
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) throw EReadError(in.errorString());
  // The whole old file is read before anything is written.
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  ZEZReader reader(in);
  ZEZWriter writer(out);
  reader.ReadInteger();  // version 1
  const int count = reader.ReadInteger();
  if (count < 0) throw EReadError(QStringLiteral("Invalid member count"));
  WriteAncillaryHeader(writer, count);
  for (int i = 0; i < count; ++i) {
    // Reading into named locals fixes the order. As arguments of one call the reads could run in
    // any order and swap the texts.
    const QString mark = reader.ReadString();
    const QString description = reader.ReadString();
    const QString size = reader.ReadString();
    const QString file = reader.ReadString();
    WriteAncillaryRecord(writer, mark, description, size, file, 1);
  }
  in.close();
  const QByteArray bytes = out.data();
  ReplaceFileContents(path, [&](QIODevice& device) { device.write(bytes); });
}

std::unique_ptr<LegacyAncillaryFile> OpenLegacyAncillaryFile(const QString& folder, const QString& name) {
  const QString path = folder + name + QStringLiteral(".ANC");
  if (!QFileInfo(path).isFile()) return nullptr;
  try {
    // The second pass reads the upgraded file. The limit of two ends the loop if the version is
    // still 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
      auto opened = std::make_unique<LegacyAncillaryFile>();
      opened->file = std::make_unique<QFile>(path);
      if (!opened->file->open(QIODevice::ReadOnly)) throw EReadError(opened->file->errorString());
      opened->reader = std::make_unique<ZEZReader>(*opened->file);
      const int version = opened->reader->ReadInteger();
      opened->count = opened->reader->ReadInteger();
      if (version != 1) return opened;
      // Destroys the reader and closes the file, so that the upgrade can replace it.
      opened.reset();
      if (attempt == 0) UpgradeAncillaryFile(folder, name);
    }
    throw EReadError(QStringLiteral("The file stays at version 1"));
  } catch (const EVeskException&) {
    ShowErrorMessage(QStringLiteral("An error occured while opening ") + path + QStringLiteral("\nData has not been loaded."));
    return nullptr;
  }
}
