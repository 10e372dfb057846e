#pragma once
// The mark file of an old binary beam/column job (folder + name + ".NBM",
// or a name that already holds ".SYS", the old library "VeskCompModel.SYS"):
// a version, a mark count and one version-32 mark record per mark.
#include <QFile>
#include <QString>
#include <memory>

#include "TBeamDetails.h"
#include "VeskZEZStream.h"

inline constexpr int kCurrentLegacyCompVersion = 32;

QString LegacyCompDataFile(const QString& folder, const QString& name);
// The file's version, 0 when it cannot be read.
int LegacyCompFileVersion(const QString& fileName);
// True for a file of the current version. Any other version is refused
// with a message naming the file and its version; nothing is changed or
// deleted.
bool ConvertLegacyCompFile(const QString& folder, const QString& name);

struct LegacyCompFile {
  QString path;
  std::unique_ptr<QFile> file;
  std::unique_ptr<ZEZReader> reader;  // at the first mark
  int count = 0;
};
// The converted file open behind its header, or none (no file, or one
// refused by ConvertLegacyCompFile).
std::unique_ptr<LegacyCompFile> OpenLegacyCompFile(const QString& folder, const QString& name);
// Mark number index (1-based) into details; a damaged mark raises EReadError
// naming the file, the mark and the field.
void ReadLegacyMark(LegacyCompFile& file, int index, TBeamDetails& details);
