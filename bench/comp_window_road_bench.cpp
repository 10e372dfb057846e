// The beam/column window as a user opens it on a large job: the job of 500
// and of 5,000 calculated typical marks opened on the job road as "Open last
// job" opens it (CompBenchRoadJob.h), then the module's button, which runs
// the window through the real launcher (RunModule); the window paints,
// calculates the marks that showing them calculates, and is closed; then the
// job is closed. Printed for each job: the heap the process holds at each
// step and its peak on the window's road (bench/HeapCounter.h counts every
// allocation), the resident size after the calculation and its peak, and the
// time from the button to the window's first paint and to the end of the
// calculation; for 5,000 marks against the targets (at most 300 MB held
// after the calculation, 500 MB at the peak, the first paint within 2 s),
// and how the window's share of the heap and the times grow from 500 marks
// to 5,000 (ten times the marks).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "CompBenchApp.h"
#include "CompBenchRoadJob.h"
#include "HeapCounter.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompMain.h"
#include "VeskCompSystemData.h"
#include "VeskModuleLauncher.h"

namespace {

constexpr double kMB = 1024.0 * 1024.0;

// The resident size now and its peak since the last reset (kB of
// /proc/self/status).
double StatusMB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').front().toDouble() / 1024;
  return 0;
}
// The resident peak starts again from the resident size now.
void ResetResidentPeak() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

struct RoadFigures {
  int marks = 0;
  bool calculated = false;
  // The close asked to save (the calculation changed what the file holds).
  bool asked = false;
  double jobOpened = 0, held = 0, peak = 0, windowClosed = 0, jobClosed = 0, roadPeak = 0;
  double resident = 0, residentPeak = 0;
  double firstPaint = 0, calculation = 0;
  qsizetype snapshotBytes = -1;
  qsizetype markSnapshotBytes = 0;
};

// Records the moment the first widget of a beam/column window paints.
struct FirstPaintClock : QObject {
  QElapsedTimer clock;
  double painted = -1;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (painted < 0 && e->type() == QEvent::Paint && o->isWidgetType() &&
        qobject_cast<TFormVeskCompMain*>(static_cast<QWidget*>(o)->window()))
      painted = double(clock.nsecsElapsed()) * 1e-9;
    return false;
  }
};

RoadFigures WindowRoad(comp_bench::RoadJobFiles& files) {
  using heap_counter::HeapNow;
  RoadFigures f;
  files.Repack();
  std::unique_ptr<comp_bench::OpenedJob> opened = comp_bench::OpenOnRoad(files);
  f.marks = opened->marks;
  f.jobOpened = HeapNow();
  // What an undo step or a copy of one mark holds: its binary snapshot.
  if (VeskCommonBaseModelClass* comp = opened->road->model()->compModel(); comp && comp->numberOfMembers() > 0) {
    VeskMemoryStream one;
    comp->GetMember(1)->SaveIt(one);
    f.markSnapshotBytes = one.size();
  }
  {
    TFormVeskMainProxy launcher;
    launcher.SystemPath = files.program;
    launcher.CrashJobDir = files.work;
    launcher.veskSystemDataCollection = &files.collection;
    launcher.jobRoad = opened->road.get();
    launcher.veskJob = opened->road->job();
    launcher.setVeskModel(opened->road->model());
    launcher.show();
    QApplication::processEvents();

    FirstPaintClock paint;
    qApp->installEventFilter(&paint);
    // Once the window has painted and its calculation has ended: the
    // figures, then the window closed as the user closes it.
    QTimer script;
    script.setInterval(10);
    QObject::connect(&script, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* comp = qobject_cast<TFormVeskCompMain*>(w);
        if (!comp || !comp->isVisible() || paint.painted < 0 || comp->calculationOnShowingDue()) continue;
        script.stop();
        f.calculation = double(paint.clock.nsecsElapsed()) * 1e-9;
        f.held = HeapNow();
        f.peak = double(heap_counter::g_heapPeak.load());
        f.resident = StatusMB("VmRSS:");
        f.residentPeak = StatusMB("VmHWM:");
        f.snapshotBytes = comp->snapshot().isTaken() ? comp->snapshot().heldBytes() : -1;
        const VeskCommonBaseModelClass* model = comp->moduleModel();
        f.calculated = model && !model->hasMemberToCalculate();
        // Nothing was changed: a question would be answered No.
        VeskHeadlessMessages().clear();
        VeskHeadlessMessages().queueResult(mrNo);
        comp->close();
        f.asked = !VeskHeadlessMessages().records().isEmpty();
        return;
      }
    });
    heap_counter::g_heapPeak.store(heap_counter::g_heapNow.load());
    ResetResidentPeak();
    script.start();
    paint.clock.start();
    RunModule(launcher, QStringLiteral("VESKcomp"));
    // An answer no question took is no answer to the next road's.
    VeskHeadlessMessages().clear();
    qApp->removeEventFilter(&paint);
    f.firstPaint = paint.painted;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.windowClosed = HeapNow();
  }
  opened.reset();
  f.jobClosed = HeapNow();
  f.roadPeak = double(heap_counter::g_heapPeak.load());
  return f;
}

void Print(const RoadFigures& f) {
  std::printf(
      "window road, %d marks: heap after opening the job %.1f MB, held after the calculation %.1f MB (peak %.1f MB), "
      "after closing the window %.1f MB, after closing the job %.1f MB (peak from the button on %.1f MB); resident "
      "%.1f MB (peak %.1f MB); first paint %.2f s, calculation done %.2f s after the button; %s; the close snapshot "
      "holds %lld bytes; closing %s; a mark's binary snapshot (an undo step) %.1f KB\n",
      f.marks, f.jobOpened / kMB, f.held / kMB, f.peak / kMB, f.windowClosed / kMB, f.jobClosed / kMB,
      f.roadPeak / kMB, f.resident,
      f.residentPeak, f.firstPaint, f.calculation, f.calculated ? "every mark calculated" : "NOT every mark calculated",
      (long long)f.snapshotBytes, f.asked ? "asked to save (answered No)" : "asked nothing",
      double(f.markSnapshotBytes) / 1024);
}

void Report(const char* what, double value, double limit, const char* unit) {
  std::printf("%s: %.2f%s (at most %.2f%s: %s)\n", what, value, unit, limit, unit, value <= limit ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  PrepareCompBench();
  comp_bench::RegisterEveryJobModule();
  QApplication app(argc, argv);
  RegisterVeskCompWindow();
  comp_bench::CompBenchJob bench;
  RoadFigures figures[2];
  const int counts[2] = {500, 5000};
  for (int i = 0; i < 2; ++i) {
    comp_bench::RoadJobFiles files(bench, counts[i]);
    if (!files.made) return 1;
    // The detailed screen: the simplified one holds a 3D view, which the
    // offscreen platform cannot show.
    if (VeskCompSystemDataClass* comp = files.settings->compSystemData())
      comp->compData.ShowSimplifiedInput = false;
    figures[i] = WindowRoad(files);
    Print(figures[i]);
  }
  const RoadFigures& large = figures[1];
  const RoadFigures& small = figures[0];
  if (large.marks != 5000 || !large.calculated) {
    std::printf("the window road on 5,000 marks: NOT met, %d marks opened\n", large.marks);
    return 0;
  }
  Report("the beam/column window on 5,000 marks, heap held after its calculation", large.held / kMB, 300, " MB");
  Report("the beam/column window on 5,000 marks, peak heap from its button to the job closed", large.roadPeak / kMB,
         500, " MB");
  Report("the beam/column window on 5,000 marks, first paint after the button", large.firstPaint, 2, " s");
  // What the window takes above the open job, a part that every job takes
  // and a part a mark, and its times: ten times the marks, about ten times
  // the marks' part of each.
  const double perMark = ((large.held - large.jobOpened) - (small.held - small.jobOpened)) / 4500;
  std::printf("the window above the open job: %.1f KB a mark and %.1f MB besides; 5,000 / 500 marks: the window's "
              "heap above the open job %.2f, its peak above the open job %.2f, first paint %.2f, calculation %.2f\n",
              perMark / 1024, ((small.held - small.jobOpened) - 500 * perMark) / kMB,
              (large.held - large.jobOpened) / (small.held - small.jobOpened),
              (large.peak - large.jobOpened) / (small.peak - small.jobOpened), large.firstPaint / small.firstPaint,
              large.calculation / small.calculation);
  return 0;
}
