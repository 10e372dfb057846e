/*
 * Brings a job's data file to the current version with the user's consent and provides the frame
 * the version converters share. ConvertLegacyCompFile probes the version, asks, archives and calls
 * ConvertCompFileVersion, which picks a converter by version range. For streamed versions
 * ConvertLegacyStreamFile reads the header, and WriteConvertedLegacyFile then has the marks
 * converted and written one at a time. A conversion that answers false leads to the deletion
 * question, while one that raises goes straight to the caller.
 */
#include "LegacyCompConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "BeamDetailsStream.h"
#include "LegacyCompConverters.h"
#include "LegacyCompFile.h"
#include "LegacyFileReplace.h"
#include "LegacyMarkList.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobFiles.h"
#include "VeskMessages.h"
#include "VeskZEZStream.h"

LegacyArchiver JobFilesArchiver() {
  return [](const QString& folder, const QString& name, const QString& backupName) {
    CopyJobFilesAs(folder, name, folder, true, false, true, backupName);
  };
}

QStringList LegacyJobFilesToDelete(const QString& folder, const QString& name) {
  QStringList files = {LegacyCompDataFile(folder, name)};
  for (const char* e : {".VJB", ".ANC", ".NTS", ".NLX", ".NLY", ".VAR"}) files << folder + name + QString::fromLatin1(e);
  QStringList existing;
  for (const QString& f : files)
    if (QFileInfo(f).isFile() && !existing.contains(f)) existing << f;
  return existing;
}

namespace {

bool AskWarning(const QString& text) {
  VeskMessageRequest request;
  request.DialogType = VeskMsgDlgType::mtWarning;
  request.Text = text;
  request.Buttons = mbYes | mbNo;
  // No is the default because a Yes here starts a conversion or deletes files. An answer other
  // than Yes counts as a refusal.
  request.DefaultButton = mbNo;
  return VeskMessages().showDialog(request) == mrYes;
}

// A file that cannot be opened raises, but one too short to hold a version gives 0. No converter
// takes 0, so such a file ends at the deletion question.
int ProbeVersion(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, file.errorString()));
  try {
    ZEZReader reader(file);
    return reader.ReadInteger();
  } catch (const EReadError&) {
    return 0;
  }
}

// Axial loads written as another member's reaction may need their magnitude
// checked after a conversion from before version 24. One pass over the
// marks: each mark not deleted, a repeated name answered by its first mark.
void CheckAppliedAxialLoads(const QString& folder, const QString& name) {
  LegacyMarkRun run;
  const std::unique_ptr<LegacyCompFile> file = run.OpenLegacyMarkFile(folder, name);
  if (!file) return;
  QStringList messages;
  QHash<QString, QString> firstByName;
  TBeamDetails details;
  bool damaged = false;
  try {
    for (int i = 1; i <= file->count; ++i) {
      ReadLegacyMark(*file, i, details);
      if (details.MarkDeleted) continue;
      // A later mark of the same name is not scanned; it repeats the first one's message. Two
      // marks "B1" whose first has a finding therefore give the same notice twice.
      if (const auto seen = firstByName.constFind(details.BM_Mark); seen != firstByName.constEnd()) {
        if (!seen->isEmpty()) messages << *seen;
        continue;
      }
      QString lines;
      auto scan = [&](const std::vector<TBeamLoads>& loads, int count) {
        // The stored count is capped by the vector's size, so a count that is too high cannot
        // index past the end. The number shown to the user is 1-based: load 1 is loads[0].
        for (int k = 1; k <= std::min<int>(count, int(loads.size())); ++k) {
          const TBeamLoads& l = loads[size_t(k - 1)];
          if (l.LR_Magnitude.contains(QLatin1String("A>")) && l.LR_LType != QLatin1String("A"))
            lines += QStringLiteral("Load %1, \"%2\"\n").arg(k).arg(l.LR_Magnitude);
        }
      };
      if (!details.UseVeskDLDLoadStructure) {
        scan(details.LoadsX, details.NumberOfLoadsX);
        scan(details.LoadsY, details.NumberOfLoadsY);
      }
      const QString message = lines.isEmpty() ? QString()
                                              : QStringLiteral("Check load magnitude of applied axial loads in mark ") +
                                                    details.BM_Mark + QStringLiteral(";\n") + lines;
      // An empty message is stored as well, so that a later mark of this name is recognised as a
      // repeat.
      firstByName.insert(details.BM_Mark, message);
      if (!message.isEmpty()) messages << message;
    }
  } catch (const EVeskException&) {
    damaged = true;
  }
  // Findings gathered before the damage are still shown after this message.
  if (damaged) ShowErrorMessage(QStringLiteral("An error has occured reading in all of the marks"));
  for (const QString& m : messages) ShowInformationMessage(m);
}

}  // namespace

bool ConvertLegacyCompFile(const QString& folder, const QString& name, bool* notLoaded,
                           const LegacyArchiver& archiver) {
  bool ignored = false;
  // Binding to a local when the caller passes null lets the code below set the flag without
  // testing the pointer.
  bool& failed = notLoaded ? *notLoaded : ignored;
  const QString path = LegacyCompDataFile(folder, name);
  const int version = ProbeVersion(path);
  failed = false;
  if (version == kCurrentLegacyCompVersion) return true;
  if (version > kCurrentLegacyCompVersion) {
    ShowInformationMessage(QStringLiteral("The file ") + name +
                           QStringLiteral(" has been created with a later version of VESKcomp, using file version "
                                          "number %1. Contact VESK Systems to update your copy of VESKcomp.")
                               .arg(version));
    failed = true;
    return false;
  }
  bool result = false;
  if (AskWarning(QStringLiteral("You are about to load file (") + name +
                 QStringLiteral(") created with VESK SUITE version number %1.\n"
                                "(After conversion this file can not be loaded with previous version of VESK SUITE.)\n"
                                "Do you want to proceed?")
                     .arg(version))) {
    if (version >= 1) {
      // A backup that raises leaves the job not loaded, as a converter that does.
      try {
        // The backup has to come first, since the converter replaces the file. Job "J" at version
        // 12 is archived as "J_VER_12"; without an archiver there is no backup.
        if (archiver) archiver(folder, name, name + QStringLiteral("_VER_%1").arg(version));
        result = ConvertCompFileVersion(folder, name, version);
      } catch (...) {
        failed = true;
        throw;
      }
    }
  }
  if (!result) {
    // Yes deletes exactly the files the question lists.
    const QStringList files = LegacyJobFilesToDelete(folder, name);
    QString question = QStringLiteral("Error updating data structure for file ") + name +
                       QStringLiteral("\nDo you wish do delete this data file?");
    if (!files.isEmpty()) {
      question += QStringLiteral("\nYes deletes these files:");
      for (const QString& f : files) question += QStringLiteral("\n") + f;
    }
    if (AskWarning(question))
      for (const QString& f : files) DeleteFileWithMessage(f);
    // Set even if the user keeps the files, because the data is still not of the current version.
    failed = true;
    return false;
  }
  if (version < 24) CheckAppliedAxialLoads(folder, name);
  return true;
}

// ---- the frame of the converters ----

void ApplyLegacyLoadCaseRule(TBeamLoads& load) {
  // The flag must be taken before the case is renamed, or the "H" it depends on would be gone. The
  // match is exact, so "h" does not count.
  load.LR_Calculate = load.LR_LCase != QLatin1String("H");
  if (!load.LR_Calculate) load.LR_LCase = QStringLiteral("A");
}

QString LegacyHeading(const QString& stored, int c, const QString& prefix) {
  // Spaces are ignored only for the test; a heading with other characters is returned as stored.
  // With prefix "LC", blank headings 1 and 3 become "DL" and "LC3".
  if (!QString(stored).remove(u' ').isEmpty()) return stored;
  return c == 1 ? QStringLiteral("DL") : prefix + QString::number(c);
}

void WriteConvertedLegacyFile(const QString& dataFile, int count,
                              const std::function<void(int index, TBeamDetails& out)>& makeMark) {
  ReplaceFileContents(dataFile, [&](QIODevice& device) {
    ZEZWriter writer(device);
    writer.WriteInteger(kCurrentLegacyCompVersion);
    writer.WriteInteger(count);
    // The same object serves all marks and is not cleared here, so makeMark must reset whatever a
    // mark does not set itself.
    TBeamDetails details;
    for (int i = 1; i <= count; ++i) {
      try {
        makeMark(i, details);
      } catch (const EVeskException& e) {
        throw LegacyMarkReadError(dataFile, i, details.BM_Mark, e.message());
      }
      WriteBeamDetails(writer, details);
    }
  });
}

void ConvertLegacyStreamFile(const QString& dataFile,
                             const std::function<void(ZEZReader& reader, TBeamDetails& out)>& convertMark) {
  QFile source(dataFile);
  if (!source.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The file \"%1\" cannot be opened: %2").arg(dataFile, source.errorString()));
  ZEZReader reader(source);
  int count = 0;
  try {
    reader.ReadInteger();  // the version, chosen by the caller
    count = reader.ReadInteger();
  } catch (const EReadError& e) {
    throw EReadError(QStringLiteral("The file \"%1\" is damaged in its header: %2").arg(dataFile, e.message()));
  }
  if (count < 0)
    throw EReadError(QStringLiteral("The file \"%1\" is damaged: its mark count is %2").arg(dataFile).arg(count));
  // The reader stands right behind the header and moves on only through convertMark. Each call
  // must therefore consume exactly one mark, or the next would start at the wrong place.
  WriteConvertedLegacyFile(dataFile, count, [&](int, TBeamDetails& out) { convertMark(reader, out); });
}

bool ConvertCompFileVersion(const QString& folder, const QString& name, int version) {
  const QString path = LegacyCompDataFile(folder, name);
  // The ranges adjoin without overlap: 18 goes to ConvertLateMark, 17 to ConvertStreamMark and 6
  // to the fixed records.
  if (version >= 18 && version < kCurrentLegacyCompVersion) {
    ConvertLegacyStreamFile(path, [&](ZEZReader& r, TBeamDetails& out) { ConvertLateMark(r, version, out); });
    return true;
  }
  if (version >= 7 && version < 18) {
    ConvertLegacyStreamFile(path, [&](ZEZReader& r, TBeamDetails& out) { ConvertStreamMark(r, version, out); });
    return true;
  }
  if (version >= 1 && version < 7) return ConvertFixedRecordFile(folder, name, version);
  return false;
}
