// Redrawing the member picture's load tab (fit, elevation and section box)
// of a nine-span mark with 50 loads on each axis, against the member's own
// elevation drawn onto an image of the same size. Ratio from paired rounds
// in this thread's CPU time (median of five); at most 3.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "CompBenchApp.h"
#include "PairedRounds.h"
#include "VeskCompMember.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"
#include "VeskCompPaintBoxView.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

namespace {

constexpr int kRounds = 5;
// Both sides of a round run this same count, so it cancels out and the ratio is per redraw.
constexpr int kRedrawsPerRound = 10;

// Members are destroyed in reverse order, so the job and the model it takes over go before the
// settings. The raw pointers own nothing.
struct DrawingJob {
  DrawingJob() {
    user = settings.CreateAndAddSystemData();
    settings.setCurrentSystemData(user);
    user->setApplicationName(QStringLiteral("VESKcomp"));
    auto comp = std::make_unique<VeskCompModelClass>(&job);
    mark = comp->CreateAndAddCompMember(false);
    mark->setMarkName(QStringLiteral("B1"));
    mark->compData.BM_lengthXAxis = QStringLiteral("3000 3000 3000 3000 3000 3000 3000 3000 3000");
    mark->RecalculateSpans(lat_XAxis);
    // 50 point loads along the 27 m on each axis.
    for (VeskCompMemberLoadCollectionClass* loads : {mark->memberLoadsX(), mark->memberLoadsY()}) {
      // An axis without a load list is skipped, and the report at the end likewise prints 0 loads
      // for a null X list.
      if (!loads) continue;
      for (int i = 0; i < 50; ++i) {
        VeskCompMemberLoadClass* load = loads->CreateAndAddMemberLoad();
        load->setLoadType(QStringLiteral("P"));
        // Magnitudes cycle from 1 to 7: i = 6 gives 7 and i = 7 gives 1 again.
        load->setMagnitude(QString::number(1 + i % 7));
        // The last load, i = 49, sits at 250 + 530 * 49 = 26220, inside the 27000 length, and no
        // load falls on a multiple of 3000, where spans meet.
        load->setLocation(QString::number(250 + 530 * i));
      }
    }
    comp->setCurrentMember(mark);
    // Taken before the move below, which leaves comp null.
    model = comp.get();
    job.setModuleModel(jm_Comp, std::move(comp));
    job.setCurrentModel(model);
  }
  VeskSystemDataCollectionClass settings{nullptr};
  VeskSystemDataClass* user = nullptr;
  VeskModelClass job{nullptr};
  VeskCompModelClass* model = nullptr;
  VeskCompMemberClass* mark = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  PrepareCompBench();
  QApplication app(argc, argv);
  // Declared before the frame so that it outlives it: the frame is handed pointers into this job.
  DrawingJob j;
  TFrameVeskCompMemberDrawingEditor frame;
  frame.setEditorOptions(mde_EnableSelection | mde_ViewCrossSection);
  frame.InitialiseData(&j.job, &j.job, j.user);
  frame.DisplayLoadsSummary(true);
  frame.resize(1000, 420);
  frame.show();
  // Delivers the pending show and resize events, so the size read next is the one the picture is
  // laid out at.
  QApplication::processEvents();
  const QSize size = frame.pbMember->size();
  QImage image(size, QImage::Format_RGB32);
  TVeskPaintBox box;
  box.setDoubleBuffer(true);
  box.SetBounds(0, 0, size.width(), size.height());

  const double ratio = PairedMedian(
      kRounds,
      [&] {
        for (int i = 0; i < kRedrawsPerRound; ++i) {
          frame.RefreshDrawings();
          // repaint() paints within the call, while update() would only queue the work and leave
          // it outside the timed round.
          frame.pbMember->repaint();
          frame.pbCrossSection->repaint();
        }
        return 0;
      },
      [&] {
        for (int i = 0; i < kRedrawsPerRound; ++i) {
          j.mark->SetPaintBox(box, j.user);
          box.Clear(true);
          j.mark->DrawElevation(box, j.user, j.mark->currentMemberSpan(), nullptr);
          box.UpdateScreen();
          // Scoped to one pass: the painter must end before the next pass opens another on the
          // same image.
          QPainter painter(&image);
          box.Paint(painter);
        }
        return 0;
      });
  std::printf("member picture: %d spans, %d X loads, picture %dx%d\n", j.mark->numberOfMemberSpans(),
              j.mark->memberLoadsX() ? j.mark->memberLoadsX()->numberOfMemberLoads() : 0, size.width(),
              size.height());
  // The verdict tests the unrounded ratio, so 3.004 prints as 3.00 and still reads NOT met.
  std::printf("load tab redraw / the member's own drawing on an image, paired: %.2f (at most 3.00: %s)\n", ratio,
              ratio <= 3.0 ? "met" : "NOT met");
  return 0;
}
