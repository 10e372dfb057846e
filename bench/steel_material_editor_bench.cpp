// Opening the steel material editor on the full default steel library
// (snapshot of every steel material, the lists and fields filled, shown)
// and closing it with Cancel, against one save plus one load of the steel
// library file. Ratio from paired rounds in this thread's CPU time (median
// of five); the editor must take at most half the save and load.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "CompBenchApp.h"
#include "DefaultMaterialData.h"
#include "LoadMaterialCollectionRecord.h"
#include "PairedRounds.h"
#include "VeskLibraryServices.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskSystemData.h"

namespace {
constexpr int kRounds = 5;
}

int main(int argc, char** argv) {
  PrepareCompBench();
  QApplication app(argc, argv);
  VeskLibraryDialogs::InstallLibraryServices();
  QTemporaryDir folder;
  const QString path = folder.path() + u'/';
  CreateDefaultLibraryFiles(path);
  VeskSystemDataClass settings(nullptr);
  settings.setDataBaseSystemPath(path);
  VeskModelClass job(nullptr);
  job.LoadJobLibraries(path, false, &settings, nullptr);
  VeskSteelMaterialCollectionClass* steel = job.materialLibraries()->steelCollection();
  const QString file = path + VeskSteelMaterialCollectionClass::FileNameOf(mct_Australia);
  int sizes = 0;
  for (int i = 1; i <= steel->numberOfMaterials(); ++i) sizes += steel->GetMaterial(i)->numberOfSizes();

  const double ratio = PairedMedian(
      kRounds,
      [&] {
        TFormVeskSteelMaterialEditor editor;
        editor.materialCollection = job.materialLibraries();
        editor.InitialiseData(nullptr, &job, &settings);
        editor.show();
        QApplication::processEvents();
        editor.btnCancel->click();
        return 0;
      },
      [&] {
        steel->SaveToFile(file, nullptr);
        return LoadSteelMaterialCollection(nullptr, path, LoadMaterialCollectionRecord{}, nullptr);
      });
  std::printf("steel material editor: %d materials, %d sizes\n", steel->numberOfMaterials(), sizes);
  {
    // Where the open time goes, one round: building the window, the
    // snapshot and lists, showing, and Cancel's restore.
    QElapsedTimer t;
    t.start();
    auto editor = std::make_unique<TFormVeskSteelMaterialEditor>();
    const qint64 built = t.nsecsElapsed();
    editor->materialCollection = job.materialLibraries();
    editor->InitialiseData(nullptr, &job, &settings);
    const qint64 filled = t.nsecsElapsed();
    editor->show();
    QApplication::processEvents();
    const qint64 shown = t.nsecsElapsed();
    editor->btnCancel->click();
    editor.reset();
    const qint64 closed = t.nsecsElapsed();
    std::printf("build %.1f ms, snapshot and lists %.1f ms, show %.1f ms, cancel %.1f ms\n", built / 1e6,
                (filled - built) / 1e6, (shown - filled) / 1e6, (closed - shown) / 1e6);
  }
  std::printf("open and cancel / one save and one load of the steel library, paired: %.2f (at most 0.50: %s)\n",
              ratio, ratio <= 0.5 ? "met" : "NOT met");
  return 0;
}
