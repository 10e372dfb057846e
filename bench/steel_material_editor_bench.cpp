// Opening the steel material editor on the full default steel library
// (snapshot of every steel material, the lists and fields filled, shown)
// and closing it with Cancel, against one save plus one load of the steel
// library file. Ratio from paired rounds in this thread's CPU time (median
// of five); the editor must take at most half the save and load.
#include <QApplication>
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
  std::printf("open and cancel / one save and one load of the steel library, paired: %.2f (at most 0.50: %s)\n",
              ratio, ratio <= 0.5 ? "met" : "NOT met");
  return 0;
}
