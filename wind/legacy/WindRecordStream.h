#pragma once
// The wind marks of the old binary ".WND" files, value by value: the
// version-3 record (read and written), the version-2 record and the fixed
// 1960-byte record of version 1 (read). A value of another kind or a cut
// file raises EReadError; only the values later forms of the 2002 part
// added may be missing from a version-3 record.
#include <QByteArray>

#include "TWindInputData.h"

class QIODevice;
class ZEZReader;
class ZEZWriter;

constexpr qint64 kWindVersion1RecordSize = 1960;

// Reads one version-3 record from the reader's device into a cleared record.
void ReadWindRecord(ZEZReader& reader, QIODevice& device, TWindInputData& record);
// Writes one record as version 3, with every value of the 2002 part.
void WriteWindRecord(ZEZWriter& writer, const TWindInputData& record);
// Reads one version-2 record (the 1989 code only) into a cleared record.
void ReadOldWindRecord(ZEZReader& reader, TWindInputData& record);
// The record of 1960 bytes of a version-1 file; a text longer than its
// field raises EReadError.
void ReadVersion1WindRecord(const QByteArray& bytes, TWindInputData& record);
