// Opening the steel material editor on the full default steel library
// (snapshot of every steel material, the lists and fields filled, shown)
// and closing it with Cancel, against one save plus one load of the steel
// library file. Ratio from paired rounds in this thread's CPU time (median
// of the rounds); the editor must take at most half the save and load.
// The same window over a library of one material of one size shows what
// the window costs whatever the library holds.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "CompBenchApp.h"
#include "DefaultMaterialData.h"
#include "LoadMaterialCollectionRecord.h"
#include "PairedRounds.h"
#include "SteelMaterial.h"
#include "VeskLibraryServices.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskSystemData.h"

namespace {
constexpr int kRounds = 21;

double MedianMs(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2] * 1e3;
}

int SizesOf(const VeskSteelMaterialCollectionClass& steel) {
  int sizes = 0;
  for (int i = 1; i <= steel.numberOfMaterials(); ++i) sizes += steel.GetMaterial(i)->numberOfSizes();
  return sizes;
}
}  // namespace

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
  // The first material with its first size only: the window with next to
  // nothing to snapshot or list.
  VeskModelClass small(nullptr);
  small.LoadJobLibraries(path, false, &settings, nullptr);
  VeskSteelMaterialCollectionClass* one = small.materialLibraries()->steelCollection();
  while (one->numberOfMaterials() > 1) one->RemoveMaterial(one->GetMaterial(2));
  for (SteelMaterialClass* m = one->GetMaterial(1); m && m->numberOfSizes() > 1;) m->RemoveSize(m->GetSize(2));

  const auto openAndCancel = [&](VeskModelClass& on) {
    TFormVeskSteelMaterialEditor editor;
    editor.materialCollection = on.materialLibraries();
    editor.InitialiseData(nullptr, &on, &settings);
    editor.show();
    QApplication::processEvents();
    editor.btnCancel->click();
    return 0;
  };
  const auto saveAndLoad = [&] {
    steel->SaveToFile(file, nullptr);
    return LoadSteelMaterialCollection(nullptr, path, LoadMaterialCollectionRecord{}, nullptr);
  };
  // Each round times the three back to back; what the library adds is the
  // full library's round less the one-size one.
  PairedRatio ratio, windowAlone, libraryPart;
  for (int i = 0; i < kRounds; ++i) {
    const double full = ThreadTimeOf([&] { return openAndCancel(job); });
    const double bare = ThreadTimeOf([&] { return openAndCancel(small); });
    const double saved = ThreadTimeOf(saveAndLoad);
    ratio.Add(full, saved);
    windowAlone.Add(bare, saved);
    libraryPart.Add(full - bare, saved);
  }

  // Where the time goes, medians over the rounds: building the window, the
  // snapshot and lists, showing, Cancel, freeing the window; the save and
  // the load; and the whole editor round on the one-size library.
  constexpr int kPhases = 8;
  std::vector<double> phase[kPhases];
  for (int i = 0; i < kRounds; ++i) {
    double t = ThreadSeconds();
    const auto lap = [&](int p) {
      const double now = ThreadSeconds();
      phase[p].push_back(now - t);
      t = now;
    };
    auto editor = std::make_unique<TFormVeskSteelMaterialEditor>();
    lap(0);
    editor->materialCollection = job.materialLibraries();
    editor->InitialiseData(nullptr, &job, &settings);
    lap(1);
    editor->show();
    QApplication::processEvents();
    lap(2);
    editor->btnCancel->click();
    lap(3);
    editor.reset();
    lap(4);
    steel->SaveToFile(file, nullptr);
    lap(5);
    LoadSteelMaterialCollection(nullptr, path, LoadMaterialCollectionRecord{}, nullptr);
    lap(6);
    openAndCancel(small);
    lap(7);
  }
  std::printf("steel material editor: %d materials, %d sizes\n", steel->numberOfMaterials(), SizesOf(*steel));
  std::printf("build %.2f ms, snapshot and lists %.2f ms, show %.2f ms, cancel %.2f ms, close %.2f ms; "
              "save %.2f ms, load %.2f ms; the window on one size %.2f ms\n",
              MedianMs(phase[0]), MedianMs(phase[1]), MedianMs(phase[2]), MedianMs(phase[3]), MedianMs(phase[4]),
              MedianMs(phase[5]), MedianMs(phase[6]), MedianMs(phase[7]));
  std::printf("the window on one material of one size / one save and one load of the steel library, paired: %.2f\n",
              windowAlone.Median());
  std::printf("what the full library adds to the window / one save and one load, paired: %.2f\n",
              libraryPart.Median());
  const double r = ratio.Median();
  std::printf("open and cancel / one save and one load of the steel library, paired: %.2f (at most 0.50: %s)\n", r,
              r <= 0.5 ? "met" : "NOT met");
  return 0;
}
