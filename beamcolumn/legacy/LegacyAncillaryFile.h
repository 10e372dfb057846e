#pragma once
// The ancillary members of an old binary job (folder + name + ".ANC"):
// members that are only listed, with a mark, description, section size,
// section file and schedule. A version-1 file (without schedules) is brought
// up to version 2 before it is read.
#include <QFile>
#include <QString>
#include <memory>

#include "VeskZEZStream.h"

struct LegacyAncillaryFile {
  std::unique_ptr<QFile> file;
  std::unique_ptr<ZEZReader> reader;  // right behind the header
  int count = 0;
};

// The open file, or none: no file, or one that could not be read (the user
// is told with the file's name). A version-1 file is upgraded first.
std::unique_ptr<LegacyAncillaryFile> OpenLegacyAncillaryFile(const QString& folder, const QString& name);
// Rewrites a version-1 file as version 2, every member at schedule 1; raises
// on failure with the old file left as it was.
void UpgradeAncillaryFile(const QString& folder, const QString& name);
// The version-2 header and one version-2 record.
void WriteAncillaryHeader(ZEZWriter& writer, int count);
void WriteAncillaryRecord(ZEZWriter& writer, const QString& mark, const QString& description,
                          const QString& sectionSize, const QString& sectionFile, int schedule);
