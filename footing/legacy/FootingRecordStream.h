#pragma once
// The footings of the old binary ".FOT" files, value by value: the record of
// versions 3 (read and written) and 2 (read; it lacks IncludeWtFooting) and
// the fixed 17,136-byte record of version 1 (read). A value of another kind
// or a cut file raises EReadError.
#include <QByteArray>

#include "TFootingRecord.h"

class ZEZReader;
class ZEZWriter;

inline constexpr qint64 kFootingVersion1RecordSize = 17136;

void ReadFootingRecord(ZEZReader& reader, TFootingRecord& record, bool version2 = false);
void WriteFootingRecord(ZEZWriter& writer, const TFootingRecord& record);
// A version-1 record; IncludeWtFooting is set, as the later versions assume.
void ReadVersion1FootingRecord(const QByteArray& bytes, TFootingRecord& record);
