// A PDF page of 14,400 points a side (the 333-byte reproducer,
// graphics/tests/data/pdf/page-14400pt.pdf): opened in the PDF file editor
// window as a user opens it, fitted, and zoomed in steps to the view's
// largest zoom and back, each step painted; and the same page rendered as a
// front-page picture. Target: each peaks at most 200 MB of heap above the
// process's heap before it (HeapCounter.h counts every allocation, poppler's
// too), measured after the timed rounds; the editor's figure is also given
// for the process's first PDF, which loads the PDF module. An ordinary A4
// page goes through the same for comparison. Times are medians of rounds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "HeapCounter.h"
#include "MedianReporter.h"
#include "VeskMemory.h"
#include "VeskMessages.h"
#include "VeskPDFFileEditor.h"
#include "VeskPDFPageView.h"
#include "ZuviVeduvPDFImageEditor.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvRegistration.h"
#include "ZuviVeduvSceneImage.h"

namespace {

using heap_counter::HeapOf;
using heap_counter::PeakHeapOf;

constexpr double kMB = 1024.0 * 1024.0;
constexpr double kBoundMB = 200;

const QString& HugePage() {
  static const QString file = QStringLiteral(ZURI_BENCH_PDF_DIR "/page-14400pt.pdf");
  return file;
}

// An A4 page of text and lines, as a calculation's printout.
const QString& A4Page() {
  static QTemporaryDir dir;
  static const QString file = [] {
    const QString name = dir.filePath(QStringLiteral("a4.pdf"));
    QPdfWriter writer(name);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int i = 0; i < 60; ++i) {
      painter.drawText(QPointF(50, 60 + 12 * i), QStringLiteral("Line %1 of the calculation: M* = %2 kNm").arg(i + 1).arg(i * 3.7));
      painter.drawLine(QPointF(50, 62 + 12 * i), QPointF(545, 62 + 12 * i));
    }
    return name;
  }();
  return file;
}

struct Steps {
  int zoomIn = 0, zoomOut = 0;
  double largest = 0;  // the zoom the steps in reached
  int unpainted = 0;  // steps after which no part of the page was rendered
};

void Paint(QWidget& window) {
  QApplication::processEvents();
  window.repaint();
}

// The PDF file editor window on file, maximised on a full-HD screen: shown
// as opened (100 %), fitted, zoomed in to the largest zoom and out again to
// the fitted one, painted after every step. The window is handed out and
// closed by the caller.
std::unique_ptr<TFormZuviVeduvPDFImageEditor> OpenFitAndZoom(const QString& file, Steps* steps = nullptr) {
  auto window = std::make_unique<TFormZuviVeduvPDFImageEditor>();
  window->fileName = file;
  window->InitialiseData(nullptr, nullptr, nullptr);
  window->resize(1920, 1080);
  window->show();
  TFrameVeskPDFFileEditor& frame = *window->destination;
  TVeskPDFPageView& view = *frame.viewer;
  Steps done;
  const auto step = [&](QAction* action) {
    const double before = view.zoom();
    if (action) action->trigger();
    Paint(*window);
    if (view.renderedArea().isEmpty()) ++done.unpainted;
    return view.zoom() != before;
  };
  step(nullptr);
  step(frame.actFitPage);
  const double fitted = view.zoom();
  while (step(frame.actZoomIn)) ++done.zoomIn;
  done.largest = view.zoom();
  while (view.zoom() > fitted && step(frame.actZoomOut)) ++done.zoomOut;
  if (steps) *steps = done;
  return window;
}

// A front-page PDF item's picture of the file's first page.
std::unique_ptr<ZuviVeduvScenePDFImageClass> Picture(const QString& file) {
  ZuviVeduvPDFPreviewClass preview(nullptr);
  preview.setPageNumber(1);
  auto node = std::make_unique<ZuviVeduvScenePDFImageClass>(nullptr);
  node->LoadFromFile(file, &preview);
  return node;
}

void BM_HugePageEditor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenFitAndZoom(HugePage()).get());
}
void BM_A4PageEditor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenFitAndZoom(A4Page()).get());
}
void BM_HugePagePicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Picture(HugePage()).get());
}
void BM_A4PagePicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Picture(A4Page()).get());
}
// The editor's rounds take half a second each: three of them, as the
// print benchmark's, keep the program within about 10 s of one core.
BENCHMARK(BM_HugePageEditor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_A4PageEditor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_HugePagePicture)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_A4PagePicture)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void Report(const char* what, double peak, double before) {
  const double mb = (peak - before) / kMB;
  std::printf("%s: peak heap %.1f MB above the process's %.1f MB (at most %.0f MB: %s)\n", what, mb, before / kMB,
              kBoundMB, mb <= kBoundMB ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  VeskTuneAllocator();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterFrontPagesClasses();
  benchmark::Initialize(&argc, argv);
  // The process's first PDF: the PDF module, fonts and styles load on the way.
  double before = 0;
  const double first = PeakHeapOf([] { return OpenFitAndZoom(HugePage()); }, before);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  const auto median = [&t](const char* name) { return t.count(name) ? t[name] : 0.0; };

  Report("14,400 pt page, the process's first PDF, opened, fitted and zoomed in the PDF file editor", first, before);
  const struct {
    const char* name;
    const QString& file;
    const char* editorTime;
    const char* pictureTime;
  } pages[] = {{"14,400 pt page", HugePage(), "BM_HugePageEditor", "BM_HugePagePicture"},
               {"A4 page", A4Page(), "BM_A4PageEditor", "BM_A4PagePicture"}};
  for (const auto& page : pages) {
    Steps steps;
    int pageCount = 0;
    const double peak = PeakHeapOf(
        [&] {
          auto window = OpenFitAndZoom(page.file, &steps);
          pageCount = window->destination->pageCount();
          return window;
        },
        before);
    if (pageCount != 1 || !VeskHeadlessMessages().errors().isEmpty())
      std::printf("%s: the editor did not open it\n", page.name);
    if (steps.unpainted) std::printf("%s: %d steps rendered none of the page\n", page.name, steps.unpainted);
    std::printf("%s in the PDF file editor: opened, fitted, %d zooms in to %.0f %% and %d out, each painted: %.0f ms\n",
                page.name, steps.zoomIn, 100 * steps.largest, steps.zoomOut, median(page.editorTime));
    Report((std::string(page.name) + ", opened, fitted and zoomed in the PDF file editor").c_str(), peak, before);

    int side = 0;
    const double held = HeapOf([&] {
      auto node = Picture(page.file);
      side = node->image() ? node->image()->width() : 0;
      return node;
    });
    const double picturePeak = PeakHeapOf([&] { return Picture(page.file); }, before);
    std::printf("%s as a front-page picture: %d px wide, %.1f MB held, %.0f ms\n", page.name, side, held / kMB,
                median(page.pictureTime));
    Report((std::string(page.name) + ", rendered as a front-page picture").c_str(), picturePeak, before);
  }
  benchmark::Shutdown();
  return 0;
}
