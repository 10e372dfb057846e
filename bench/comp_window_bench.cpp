// Opening the beam/column window a second time on a job of 200 calculated
// marks (nothing left to calculate), up to its first paint, against the
// same for 2 marks and against a bare QMainWindow listing 200 rows. Ratios
// come from paired rounds in this thread's CPU time (median of five).
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <cstdio>
#include <memory>

#include "MemberRestraintData.h"
#include "CompBenchApp.h"
#include "PairedRounds.h"
#include "VeskCompMain.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskCompSystemData.h"
#include "VeskSystemDataCollection.h"

namespace {

constexpr int kRounds = 5;

// A job model whose beam/column model holds Marks calculated beams.
struct CompJob {
  explicit CompJob(int marks) {
    user = settings.CreateAndAddSystemData();
    settings.setCurrentSystemData(user);
    user->setApplicationName(QStringLiteral("VESKcomp"));
    user->systemData.ShowMarksInTreeView = false;
    // The detailed screen: the simplified one holds a 3D view, which the
    // offscreen platform cannot show.
    if (user->compSystemData()) user->compSystemData()->compData.ShowSimplifiedInput = false;
    auto comp = std::make_unique<VeskCompModelClass>(&job);
    for (int i = 1; i <= marks; ++i) {
      VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
      m->setMarkName(QStringLiteral("B%1").arg(i));
      m->setDescription(QStringLiteral("Beam %1").arg(i));
      m->compData.BM_lengthXAxis = QStringLiteral("4000");
      m->RecalculateSpans(lat_XAxis);
      m->restraintData()->setIsDefined(true);
      m->validateInput = [](VeskCompMemberClass&) { return true; };
      m->setCalculated(true);
      m->setCalculationStatus(cst_CalculationPass);
    }
    comp->setCurrentMember(comp->GetMember(1));
    model = comp.get();
    job.setModuleModel(jm_Comp, std::move(comp));
    job.setCurrentModel(model);
  }
  VeskSystemDataCollectionClass settings{nullptr};
  VeskSystemDataClass* user = nullptr;
  VeskModelClass job{nullptr};
  VeskCompModelClass* model = nullptr;
};

int OpenCompWindow(CompJob& j) {
  TFormVeskCompMain window;
  window.veskSystemDataCollection = &j.settings;
  window.setVeskModel(&j.job);
  window.resize(1200, 800);
  window.show();
  QApplication::processEvents();
  window.repaint();
  window.CloseDown = true;
  return 0;
}

int OpenBareWindow() {
  QMainWindow window;
  auto* list = new QListWidget(&window);
  for (int i = 1; i <= 200; ++i) list->addItem(QStringLiteral("B%1").arg(i));
  window.setCentralWidget(list);
  window.resize(1200, 800);
  window.show();
  QApplication::processEvents();
  window.repaint();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  PrepareCompBench();
  QApplication app(argc, argv);
  CompJob many(200), two(2);
  // The first opening: fonts, styles and the marks' first drawing.
  OpenCompWindow(many);
  OpenCompWindow(two);
  OpenBareWindow();
  const double byMarks = PairedMedian(
      kRounds, [&] { return OpenCompWindow(many); }, [&] { return OpenCompWindow(two); });
  const double byBare = PairedMedian(
      kRounds, [&] { return OpenCompWindow(many); }, [] { return OpenBareWindow(); });
  std::printf("comp window 200 marks / 2 marks, paired: %.2f (at most 2.00: %s)\n", byMarks,
              byMarks <= 2.0 ? "met" : "NOT met");
  std::printf(
      "comp window 200 marks / bare window of 200 rows, paired: %.2f "
      "(at most 3.00: %s)\n",
      byBare, byBare <= 3.0 ? "met" : "NOT met");
  return 0;
}
