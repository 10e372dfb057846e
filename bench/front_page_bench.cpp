// A front page of 100 texts and a 30 x 10 table drawn ten times into a
// 300-dpi A4 image, against bare QPainter::drawText of the same strings at
// the same places. Target: at most four times the bare time (paired rounds).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

#include "MedianReporter.h"
#include "PairedRounds.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvRegistration.h"
#include "ZuviVeduvSceneDrawVisitor.h"
#include "ZuviVeduvSceneTable.h"
#include "ZuviVeduvSceneText.h"

namespace {
// Draws the same page content into one shared image in two ways and prints the ratio of the times.
// Page builds the scene, lays out its table, then records every string with its page rectangle for
// the bare side. DrawScene sends a visitor through the scene tree, while DrawBare runs a plain
// painter over the recorded list. Both clear the same static image and apply the same scale, so
// they must run one after the other. main creates the application and registers the classes before
// the page is first used.
constexpr double kScale = 300.0 / 72.0;  // points to 300-dpi pixels

struct Page {
  ZuviVeduvSceneGroupClass root{nullptr};
  std::vector<std::unique_ptr<ZuviVeduvSceneTextClass>> texts;
  std::unique_ptr<ZuviVeduvSceneTableClass> table;
  struct Placed {
    QString text;
    QRectF rect;
  };
  std::vector<Placed> bare;  // what the bare side draws

  Page() {
    for (int i = 0; i < 100; ++i) {
      auto t = std::make_unique<ZuviVeduvSceneTextClass>(nullptr);
      t->CreateAndAddTextLine(QStringLiteral("Text item %1 of the certificate").arg(i + 1));
      t->setMaxWidth(180);
      t->setMaxHeight(10);
      // Three columns 190 apart and rows 11 apart: i = 4 lands at 210, 31. The last text, i = 99,
      // starts at 383 and ends by 393, just above the table at 400.
      t->Translate(20 + (i % 3) * 190, 20 + (i / 3) * 11);
      root.AddChild(t.get());
      texts.push_back(std::move(t));
    }
    table = ZuviVeduvSceneTableClass::CreateSceneTable(nullptr);
    table->SetTableSize(30, 10);
    for (int r = 1; r <= 30; ++r)
      for (int c = 1; c <= 10; ++c) table->CreateAndAddTableTextItem(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    table->setShowBorder(true);
    table->setShowHorLines(true);
    table->setShowVerLines(true);
    table->Translate(20, 400);
    root.AddChild(table.get());
    // The same strings at the same places for the bare side.
    QImage probe(10, 10, QImage::Format_ARGB32_Premultiplied);
    ZuviVeduvDeviceContextClass dc(&probe);
    // Must come before the loops below, which read the cells' offsets and sizes from the laid-out
    // table.
    table->UpdateLayout(&dc);
    for (const auto& t : texts) {
      double x = 0, y = 0;
      t->transform().TransformPoint(x, y);
      bare.push_back({t->text().join(QLatin1Char('\n')), QRectF(x, y, t->maxWidth(), t->maxHeight())});
    }
    for (int r = 1; r <= 30; ++r)
      for (int c = 1; c <= 10; ++c) {
        // The cast holds because the constructor put a text item in each of the 30 x 10 cells,
        // counted from 1.
        auto* cell = static_cast<ZuviVeduvSceneTextClass*>(table->FindTableItem(r, c));
        double x = 0, y = 0;
        // The order matters: the cell's transform takes its origin into the table, then the
        // table's takes that onto the page.
        cell->transform().TransformPoint(x, y);
        table->transform().TransformPoint(x, y);
        bare.push_back({cell->text().join(QLatin1Char('\n')), QRectF(x, y, cell->maxWidth(), cell->maxHeight())});
      }
  }
  // root holds plain pointers to nodes owned by texts and table. Those members are destroyed
  // before root, so its list is emptied while the nodes still exist.
  ~Page() { root.ClearChildrenList(); }
};

Page& ThePage() {
  static Page page;
  return page;
}

QImage& Target() {
  // The casts cut the fractions: 2480.3 x 3507.9 becomes 2480 x 3507 pixels.
  static QImage image(int(210 / 25.4 * 300), int(297 / 25.4 * 300), QImage::Format_ARGB32_Premultiplied);
  return image;
}

int DrawScene() {
  Target().fill(Qt::white);
  ZuviVeduvDeviceContextClass dc(&Target());
  dc.Scale(kScale, kScale);
  for (int i = 0; i < 10; ++i) {
    ZuviVeduvSceneDrawVisitorClass visitor(dc);
    ThePage().root.Accept(visitor);
  }
  return 0;
}

int DrawBare() {
  Target().fill(Qt::white);
  QPainter painter(&Target());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(kScale, kScale);
  QFont font(QStringLiteral("Liberation Sans"));
  // The size is in the painter's scaled units, so 8 comes out at about 33 pixels in the image.
  font.setPixelSize(8);
  painter.setFont(font);
  for (int i = 0; i < 10; ++i)
    for (const auto& p : ThePage().bare) painter.drawText(p.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, p.text);
  return 0;
}

void BM_FrontPageScene(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawScene());
}
void BM_BareDrawText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawBare());
}
BENCHMARK(BM_FrontPageScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDrawText)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  // Set before the QGuiApplication is constructed, which is when Qt chooses its platform; a value
  // already in the environment is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterFrontPagesClasses();
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ratio = PairedMedian(7, DrawScene, DrawBare);
  std::printf("front page scene / bare drawText: %.2f (at most 4: %s)\n", ratio, ratio <= 4 ? "met" : "NOT met");
  return 0;
}
