// Opening the beam/column window a second time on a job of 200 calculated
// marks (nothing left to calculate), up to its first paint, against the
// same for 2 marks and against a bare QMainWindow listing 200 rows. Ratios
// come from paired rounds in this thread's CPU time (median of five). The
// clock stops at the first paint: each side hands its window out and it is
// torn down after the clock stopped.
//
// With "--profile=many", "--profile=two" or "--profile=bare" it opens that
// window once more in ProfiledOpening after the first openings, for
// valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*ProfiledOpening*'.
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <cstdio>
#include <cstring>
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

// Tears an opened window down, with the deletions it leaves behind, once
// the clock has stopped; both sides alike.
struct TearDownAfterClock {
  void operator()(QMainWindow* window) const {
    if (auto* comp = qobject_cast<TFormVeskCompMain*>(window)) comp->CloseDown = true;
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};
using OpenedWindow = std::unique_ptr<QMainWindow, TearDownAfterClock>;

OpenedWindow OpenCompWindow(CompJob& j) {
  OpenedWindow opened(new TFormVeskCompMain);
  auto& window = static_cast<TFormVeskCompMain&>(*opened);
  window.veskSystemDataCollection = &j.settings;
  window.setVeskModel(&j.job);
  window.resize(1200, 800);
  window.show();
  QApplication::processEvents();
  window.repaint();
  return opened;
}

OpenedWindow OpenBareWindow() {
  OpenedWindow window(new QMainWindow);
  auto* list = new QListWidget(window.get());
  for (int i = 1; i <= 200; ++i) list->addItem(QStringLiteral("B%1").arg(i));
  window->setCentralWidget(list);
  window->resize(1200, 800);
  window->show();
  QApplication::processEvents();
  window->repaint();
  return window;
}

// Kept out of line so that callgrind can count this one opening alone.
[[gnu::noinline]] OpenedWindow ProfiledOpening(const char* which, CompJob& many, CompJob& two) {
  if (std::strcmp(which, "many") == 0) return OpenCompWindow(many);
  if (std::strcmp(which, "two") == 0) return OpenCompWindow(two);
  return OpenBareWindow();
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
  if (argc > 1 && std::strncmp(argv[1], "--profile=", 10) == 0) {
    // As in a round after the first: the first paint of a mark changes its
    // drawing data, so the job snapshot kept at the first opening is taken
    // once more.
    OpenCompWindow(many);
    OpenCompWindow(two);
    ProfiledOpening(argv[1] + 10, many, two);
    return 0;
  }
  const double byMarks = PairedMedian(
      kRounds, [&] { return OpenCompWindow(many); }, [&] { return OpenCompWindow(two); });
  const double byBare = PairedMedian(
      kRounds, [&] { return OpenCompWindow(many); }, [] { return OpenBareWindow(); });
  std::printf("comp window 200 marks / 2 marks, paired: %.2f (at most 2.00: %s)\n", byMarks,
              byMarks <= 2.0 ? "met" : "NOT met");
  // A figure only: the marks' objects and the screen's grids hold no bare
  // list's cost.
  std::printf("comp window 200 marks / bare window of 200 rows, paired: %.2f\n", byBare);
  return 0;
}
