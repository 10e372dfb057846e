#pragma once
// The mark file of an old binary beam/column job (folder + name + ".NBM",
// or a name that ends in ".SYS", the old library "VeskCompModel.SYS"):
// a version, a mark count and one version-32 mark record per mark.
#include <QFile>
#include <QString>
#include <memory>

#include "LegacyCompConversion.h"
#include "TBeamDetails.h"
#include "VeskExceptions.h"
#include "VeskZEZStream.h"

inline constexpr int kCurrentLegacyCompVersion = 32;

// The job name gets ".NBM" unless it ends in ".SYS" (the old library); the
// folder plays no part, so a folder named "A.SYSTEMS" changes nothing.
QString LegacyCompDataFile(const QString& folder, const QString& name);
// The file's version, 0 when it cannot be read.
int LegacyCompFileVersion(const QString& fileName);
// A damaged mark: names the file, the mark's place and its name when read.
EReadError LegacyMarkReadError(const QString& file, int index, const QString& mark, const QString& reason);

struct LegacyCompFile {
  QString path;
  std::unique_ptr<QFile> file;
  std::unique_ptr<ZEZReader> reader;  // at the first mark
  int count = 0;
};
// The converted file open behind its header, or none (no file, or one
// refused by ConvertLegacyCompFile, which then sets notLoaded when given:
// a later version, a declined or a failed conversion).
// The archiver makes the backup when the file is converted first.
std::unique_ptr<LegacyCompFile> OpenLegacyCompFile(const QString& folder, const QString& name,
                                                   const LegacyArchiver& archiver = {}, bool* notLoaded = nullptr);
// Mark number index (1-based) into details; a damaged mark raises EReadError
// naming the file, the mark and the field.
void ReadLegacyMark(LegacyCompFile& file, int index, TBeamDetails& details);
