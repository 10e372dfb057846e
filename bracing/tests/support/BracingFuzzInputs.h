#pragma once
// What the bracing fuzz targets do with one input, shared with the
// regression test that reads their corpora in the normal test build: the
// input is the library file, or one of the two older ini files, of a
// database folder of its own; the library loaded is fixed up, upgraded,
// saved and copied. A library that could not be read must refuse to be
// written, and the file it could not read must stay as it was. A label
// selection file either raises before the selection it would join changes,
// or loads, checks its ranges and is saved and copied.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

namespace bracing_fuzz {

enum class Input { Library, Fasteners, Voids, LabelSelection };

inline const char* FileNameOf(Input input) {
  switch (input) {
    case Input::Library: return VeskBracingCommonDataCollectionClass::FileName;
    case Input::Fasteners: return "Fasteners.dta";
    case Input::Voids: return "VoidInitialData.VID";
    case Input::LabelSelection: return "ranges.3BLD";
  }
  return "";
}

// Aborts the run: a fuzzer reports it as a crash, a test as a failure.
[[noreturn]] inline void Broken() { __builtin_trap(); }

inline void LoadLabelSelection(const QString& file) {
  VeskBracingVoidLabelSelectionDataCollectionClass current(nullptr);
  current.CreateAndAddBracingVoidLabel()->setName(QStringLiteral("Kept"));
  try {
    std::unique_ptr<VeskBracingVoidLabelSelectionDataCollectionClass> read = LoadBracingVoidLabelSelectionData(file);
    current.ImportData(*read);
    (void)read->ValidateInput();
    read->SortLabelList(2);
    (void)read->SaveToBytes();
    (void)read->Duplicate(nullptr);
  } catch (const EVeskException&) {
    if (current.numberOfBracingVoidLabels() != 1) Broken();
  }
}

inline void LoadInput(Input input, const QByteArray& bytes) {
  QTemporaryDir dir;
  if (!dir.isValid()) return;
  const QString folder = dir.path() + QLatin1Char('/');
  const QString file = folder + QString::fromLatin1(FileNameOf(input));
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return;
  }
  if (input == Input::LabelSelection) return LoadLabelSelection(file);
  ResetFileMessagesShownForTests();
  static VeskSystemDataClass settings(nullptr);
  std::unique_ptr<VeskBracingCommonDataCollectionClass> library =
      LoadBracingCommonData(nullptr, folder, nullptr, true);
  try {
    library->FixUpAfterLoad(folder, nullptr, true, &settings);
  } catch (const EVeskException&) {
  }
  library->FixUp();
  if (!library->loaded()) {
    bool refused = false;
    try {
      library->SaveToFile(file, nullptr);
    } catch (const EFileWriteError&) {
      refused = true;
    }
    QFile f(file);
    if (!refused || !f.open(QIODevice::ReadOnly) || f.readAll() != bytes) Broken();
  } else {
    (void)library->SaveToBytes();
    (void)library->Duplicate(nullptr);
  }
  VeskHeadlessMessages().clear();
}

}  // namespace bracing_fuzz
