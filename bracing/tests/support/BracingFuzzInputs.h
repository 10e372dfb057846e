#pragma once
// What the bracing fuzz targets do with one input, shared with the
// regression test that reads their corpora in the normal test build: the
// input is the library file, or one of the two older ini files, of a
// database folder of its own; the library loaded is fixed up, upgraded,
// saved and copied. A library that could not be read must refuse to be
// written, and the file it could not read must stay as it was. A label
// selection file either raises before the selection it would join changes,
// or loads, checks its ranges and is saved and copied. A job's plan file
// (".3BRC" or the old ".TDN") loads and is fixed up unmodified, or raises
// and stays as it was; import lines are taken whole or not at all.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelLoad.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

namespace bracing_fuzz {

enum class Input { Library, Fasteners, Voids, LabelSelection, Model, OldJob, ImportLines };

inline const char* FileNameOf(Input input) {
  switch (input) {
    case Input::Library: return VeskBracingCommonDataCollectionClass::FileName;
    case Input::Fasteners: return "Fasteners.dta";
    case Input::Voids: return "VoidInitialData.VID";
    case Input::LabelSelection: return "ranges.3BLD";
    case Input::Model: return "Job.3BRC";
    case Input::OldJob: return "Job.TDN";
    case Input::ImportLines: return "lines.txt";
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

// A job's plan: it loads and is fixed up, saved and copied, or it raises
// and its file stays as it was.
inline void LoadJobPlan(const QString& folder, const QString& file, const QByteArray& bytes) {
  ResetFileMessagesShownForTests();
  try {
    std::unique_ptr<VeskBracingModelClass> model =
        LoadBracingModel(nullptr, QString(), folder, nullptr, nullptr, QStringLiteral("Job"));
    model->FixUpAfterLoading(QString(), nullptr, false, nullptr);
    if (model->modified()) Broken();
    (void)model->SaveToBytes();
    (void)model->Duplicate(nullptr);
  } catch (const EVeskException&) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes) Broken();
  }
  VeskHeadlessMessages().clear();
}

// Import lines: all taken, or refused with the buffer as it was.
inline void ImportLines(const QByteArray& bytes) {
  VeskBracingModelClass model(nullptr);
  model.UpdateImportData({QStringLiteral("0 0 1000 0")});
  try {
    model.UpdateImportData(QString::fromUtf8(bytes).split(QLatin1Char('\n')));
    for (int i = 1; i <= model.importData()->numberOfSpans(); ++i)
      if (!model.importData()->GetSpan(i)->INode() || !model.importData()->GetSpan(i)->JNode()) Broken();
  } catch (const EVeskException&) {
    if (model.importData()->numberOfSpans() != 1 || model.importData()->numberOfNodes() != 2) Broken();
  }
}

inline void LoadInput(Input input, const QByteArray& bytes) {
  if (input == Input::ImportLines) return ImportLines(bytes);
  QTemporaryDir dir;
  if (!dir.isValid()) return;
  const QString folder = dir.path() + QLatin1Char('/');
  const QString file = folder + QString::fromLatin1(FileNameOf(input));
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return;
  }
  if (input == Input::LabelSelection) return LoadLabelSelection(file);
  if (input == Input::Model || input == Input::OldJob) return LoadJobPlan(folder, file, bytes);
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
