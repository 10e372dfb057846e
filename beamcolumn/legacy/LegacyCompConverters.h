#pragma once
// The converters of old binary beam/column data files: each rewrites the
// file of its version in the version-32 form. The file is replaced only once
// every mark converted; a damaged mark raises EReadError naming the file and
// the mark and leaves the file as it was.
#include <QByteArray>
#include <QString>
#include <functional>

#include "TBeamDetails.h"

class ZEZReader;

// Versions 1 to 31; false for any other version.
bool ConvertCompFileVersion(const QString& folder, const QString& name, int version);

// The frame of every converter: reads the data file's header, writes 32 and
// the count, converts mark by mark and replaces the file through a fresh work
// file beside it.
void ConvertLegacyStreamFile(const QString& dataFile,
                             const std::function<void(ZEZReader& reader, TBeamDetails& out)>& convertMark);
// Writes count marks made by makeMark(index, out) as the version-32 form of
// dataFile (the fixed-record families).
void WriteConvertedLegacyFile(const QString& dataFile, int count,
                              const std::function<void(int index, TBeamDetails& out)>& makeMark);

// The common rules of every version: a load case of exactly "H" becomes "A"
// and is not calculated; any other case is calculated.
void ApplyLegacyLoadCaseRule(TBeamLoads& load);
// A blank heading of combination c (1-based) becomes "DL" for 1, else prefix
// and c.
QString LegacyHeading(const QString& stored, int c, const QString& prefix);

// One mark of each family, for the file converters and their tests.
void ConvertLateMark(ZEZReader& reader, int version, TBeamDetails& out);    // 18..31
void ConvertStreamMark(ZEZReader& reader, int version, TBeamDetails& out);  // 7..17
void ConvertFixedRecord(const QByteArray& record, int version, TBeamDetails& out);  // 1..6

bool ConvertFixedRecordFile(const QString& folder, const QString& name, int version);
// The oldest form with its companion files; also reached when the records of
// versions 1 to 6 cannot be read.
bool ConvertOldestCompFile(const QString& folder, const QString& name);
