#pragma once
// Reading the records of an old binary data file (a count, then the
// records): the file opened or a read error naming it, a count that cannot
// be negative, and every record read before any is used, so that a damaged
// file names itself and the record it is damaged in.
#include <QFile>
#include <QString>
#include <memory>
#include <vector>

#include "VeskExceptions.h"
#include "VeskZEZStream.h"

inline std::unique_ptr<QFile> OpenLegacyFileForReading(const QString& file) {
  auto f = std::make_unique<QFile>(file);
  if (!f->open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The file \"%1\" cannot be opened: %2").arg(file, f->errorString()));
  return f;
}

// things: what the file counts, in the plural ("wind marks").
inline std::int32_t ReadLegacyRecordCount(ZEZReader& reader, const QString& file, const QString& things) {
  const std::int32_t count = reader.ReadInteger();
  if (count < 0) throw EReadError(QStringLiteral("The file \"%1\" gives %2 %3.").arg(file).arg(count).arg(things));
  return count;
}

// count records, each from a cleared one; a failure names the file, thing
// ("wind mark") and record.
template <class Record, class ReadOne>
std::vector<Record> ReadLegacyRecords(const QString& file, std::int32_t count, const QString& thing, ReadOne readOne) {
  std::vector<Record> records;
  for (std::int32_t i = 1; i <= count; ++i) {
    Record record;
    try {
      readOne(record);
    } catch (const EVeskException& e) {
      throw EReadError(
          QStringLiteral("The file \"%1\" is damaged at %2 %3: %4.").arg(file, thing).arg(i).arg(e.message()));
    }
    records.push_back(std::move(record));
  }
  return records;
}
