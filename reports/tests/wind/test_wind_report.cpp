// The wind calculation report printed to PDF through the dispatcher and read
// back.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <climits>

#include "../../../wind/tests/calculation/WindCalculationTestSupport.h"
#include "ReportTextPrimitives.h"
#include "VeskFont.h"
#include "ReportsTestSupport.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBayReport.h"
#include "VeskPaintBox.h"
#include "ViviDaviReportPages.h"
#include "ViviDaviSystemData.h"

using namespace reports_test;

namespace {

QString WindFlat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

class WindReportPages : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    e.mark->setMarkName(QStringLiteral("W1"));
    e.mark->setPrintToComps(true);
    e.model->setCurrentMember(e.mark);
  }
  QString PrintAll() {
    table.SetDrawer(rt_WindCalculation, [this](TReportRun& run, VeskReportSelectItemClass&) {
      PrintWindCalculations(run, *e.model, nullptr);
    });
    AddItem(rt_Wind, rt_WindCalculation, QStringLiteral("Wind calculations"));
    EXPECT_TRUE(Print());
    const PdfPages pdf = ReadPdf(PdfPath());
    pageTexts.clear();
    for (const QString& t : pdf.texts) pageTexts << WindFlat(t);
    return pageTexts.join(QString());
  }
  int PageOf(const QString& text) const {
    for (int i = 0; i < pageTexts.size(); ++i)
      if (pageTexts[i].contains(WindFlat(text))) return i + 1;
    return 0;
  }
  wind_test::HandExample e;
  QStringList pageTexts;
};

// Region A2, ARI 500 and 20, TC 2.5, 20 x 10 m, eaves 7.5 m, flat roof.
// Vr,500 = 45 m/s (Table 3.1); Mz,cat at 7.5 m for TC 2.5 is the mean of
// TC 2 (0.91 at 5 m, 1.00 at 10 m: 0.955) and TC 3 (0.83): 0.8925 -> 0.89;
// Vsite = 45 x 0.8925 = 40.16 -> 40.2 m/s (Md, Ms, Mt 1.0). Windward wall
// Cp,e 0.70 (Table 5.2(A)): Qu = 0.6 x 40.16^2 / 1000 x 0.7 = 0.677 ->
// 0.68 kPa, Qp = Qu / 1.5 = 0.45 kPa; service Vr,20 = 67 - 41 x 20^-0.1 =
// 36.6 m/s, taken as Table 3.1 gives it: 37 m/s, as the strength speed is.
TEST_F(WindReportPages, HandExamplePrintsItsParametersAndPressures) {
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  const ViviDaviCalculationRecordClass* ww = e.Find(1, blt_WindWall);
  ASSERT_TRUE(ww);
  const QString text = PrintAll();
  for (const char* t : {"Building Mark : W1", "WIND LOADS TO AS1170.2:2011", "Region : A2", "Vr 500 (m/s) = 45",
                        "Vsite 500 (m/s) = 40.2", "Mz cat @ 7.50 m = 0.89", "Vr 20 (m/s) = 37", "Wind on wall A",
                        "PRESSURES PERPENDICULAR TO SURFACE (kPa)"})
    EXPECT_TRUE(text.contains(WindFlat(QString::fromUtf8(t)))) << t << "\n" << qPrintable(text);
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Windward Wall 0.70 All 0.46 0.45 0.68 WW")))) << qPrintable(text);
  // The service pressure from the printed service speed: Vsite,20 = 37 x
  // 0.8925 = 33.02 m/s, 0.6 x 33.02^2 / 1000 x 0.7 = 0.458 -> 0.46 kPa.
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Vsite 20 (m/s) = 33.0"))));
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("Vr 20 (m/s) = 36.6"))));
  // The direction table names the category as the standard does.
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Terrain Category : TC2.5 TC2.5")))) << qPrintable(text);
  EXPECT_EQ(e.Set(1).vrServiceability(), 37);
  // Above 30 m/s the site speed is the design speed: nothing more is said.
  EXPECT_FALSE(text.contains(QStringLiteral("Vdes")));
  const double vs = e.Set(1).Vsit_serviceability();
  EXPECT_NEAR(ww->GetPressure(wft_LSServiceability, 1), 0.6 * vs * vs / 1000 * 0.7, 1e-9);
  // A and C start pages; A's long table ends below the middle of the page,
  // so B takes a page of its own, and D likewise.
  EXPECT_EQ(PageOf(QStringLiteral("Wind on wall A")), 2);
  EXPECT_EQ(PageOf(QStringLiteral("Wind on wall B")), 3);
  EXPECT_EQ(PageOf(QStringLiteral("Wind on wall C")), 4);
  EXPECT_EQ(PageOf(QStringLiteral("Wind on wall D")), 5);
  EXPECT_EQ(pageTexts.size(), 5);
}

// Region B, TC2, eaves 6 m (Cl 3.3.2): the structure at Md 0.95 and the
// cladding at Md 1.0, each table named by its use; the local zones only in
// the cladding's. V_R 57 m/s, Mz,cat 0.928: structure 50.25 m/s, cladding
// 52.90 m/s; service V_R,20 38 m/s (Table 3.1; 37.82 unrounded): 33.50 and
// 35.26 m/s.
// Windward wall 0.7: structure Qs 0.6 x 33.34^2 x 0.7 = 0.47, Qp 1.0606 /
// 1.5 = 0.71, Qu 1.06; cladding 0.52, 0.78, 1.18 (girts). Roof zone 0-3 m,
// Cp,e -0.98: cladding Qu 0.6 x 52.90^2 x -0.98 = -1.65 (purlins and
// sheeting), structure -1.48.
TEST_F(WindReportPages, RegionsBToDPrintTheCladdingPressuresBesideTheStructures) {
  e.mark->setRegionType(rgt_B);
  e.mark->terraindData()->setCategory(2);
  e.SetEaves(6000);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  const QString text = PrintAll();
  const QString structure = WindFlat(QStringLiteral("Structure: frames and major members, Md = 0.95"));
  const QString cladding = WindFlat(QStringLiteral("Cladding: cladding, purlins and girts, Md = 1.00"));
  ASSERT_TRUE(text.contains(structure)) << qPrintable(text);
  ASSERT_TRUE(text.contains(cladding));
  // Wall A's block: the structure's table, then the cladding's.
  const qsizetype s = text.indexOf(structure), c = text.indexOf(cladding);
  ASSERT_LT(s, c);
  const QString frame = text.mid(s, c - s), clad = text.mid(c, text.indexOf(structure, c) - c);
  EXPECT_TRUE(frame.contains(WindFlat(QStringLiteral("Windward Wall 0.70 All 0.47 0.71 1.06 WW"))))
      << qPrintable(frame);
  EXPECT_TRUE(clad.contains(WindFlat(QStringLiteral("Windward Wall 0.70 All 0.52 0.78 1.18 WW")))) << qPrintable(clad);
  // Roof Qs: 0.6 x 33.50^2 x -0.98 = -0.660, 0.6 x 35.26^2 x -0.98 = -0.731.
  EXPECT_TRUE(frame.contains(WindFlat(QStringLiteral("-0.98 0.00 - 3.00 -0.66 -0.99 -1.48 WR1"))));
  EXPECT_TRUE(clad.contains(WindFlat(QStringLiteral("-0.98 0.00 - 3.00 -0.73 -1.10 -1.65 WR1"))));
  // WA1 = 1.25 x 0.7: only where cladding is designed.
  EXPECT_FALSE(frame.contains(QStringLiteral("WA1")));
  EXPECT_TRUE(clad.contains(QStringLiteral("WA1")));
  // A local zone's extent is its area and its distance from the edge (Table
  // 5.6, a = 2.0 m): kl 1.5 up to a^2 = 4 m^2 within a, kl 2.0 up to 0.25
  // a^2 = 1 m^2 within 0.5 a; WA1 (0.25 a^2) anywhere on the windward wall:
  // 0.875 x 0.7461 (service, 35.26 m/s) = 0.65, 1.4690 / 1.5 = 0.98, 1.47.
  EXPECT_TRUE(clad.contains(WindFlat(QStringLiteral("Local 0.88 <= 1.00 m2 0.65 0.98 1.47 WA1")))) << qPrintable(clad);
  EXPECT_TRUE(clad.contains(WindFlat(QStringLiteral("<= 4.00 m2 within 2.00 m")))) << qPrintable(clad);
  EXPECT_TRUE(clad.contains(WindFlat(QStringLiteral("<= 1.00 m2 within 1.00 m"))));
  EXPECT_FALSE(clad.contains(WindFlat(QStringLiteral("4.00 - 2.00"))));

  // Region A2 keeps its one table.
  e.mark->setRegionType(rgt_A2);
  e.Run();
  EXPECT_FALSE(PrintAll().contains(cladding));
}

// Cl 2.3: a site speed under 30 m/s designs at 30. A2, TC4, z 3 m, Ms 0.7:
// Vsite = 45 x 0.75 x 0.7 = 23.6 m/s; windward wall Qu 0.6 x 30^2 x 0.7 =
// 0.378 -> 0.38 kPa, Qp 0.252 -> 0.25 (0.234 at the site speed).
TEST_F(WindReportPages, ASiteSpeedUnderThirtyIsDesignedAtThirtyAndSaysSo) {
  e.mark->terraindData()->setCategory(4);
  e.mark->terraindData()->setShielding(0.7);
  e.SetEaves(3000);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Vsite 500 (m/s) = 23.6")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Vdes 500 (m/s) = 30.0")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Cl 2.3: Vdes not under 30 m/s"))));
  // Each multiplier as used: the shielding 0.7 is not the direction's 1.00.
  for (const char* m : {"Md = 1.00", "Mt = 1.00", "Ms = 0.70"})
    EXPECT_TRUE(text.contains(WindFlat(QLatin1String(m)))) << m << "\n" << qPrintable(text);
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("Md, Mt, Ms"))));
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Windward Wall 0.70 All 0.16 0.25 0.38 WW")))) << qPrintable(text);
}

// Region B, TC2, eaves 6 m, Mt 1.1 and Ms 0.85 for every direction, wall A
// facing no compass point (Md 0.95 for the structure, Table 3.2; 1.0 for
// cladding, Cl 3.3.2). V_R,500 = 57 m/s, Mz,cat 0.928 (Table 4.1(A)):
// structure Vsite = 57 x 0.928 x 0.95 x 1.1 x 0.85 = 46.98 m/s, cladding
// 57 x 0.928 x 1.0 x 1.1 x 0.85 = 49.46 m/s; Mz Md Mt Ms = 0.928 x 0.95 x
// 1.1 x 0.85 = 0.824. Windward wall Cp,e 0.7: structure Qu = 0.6 x 46.98^2
// x 0.7 = 0.927 -> 0.93 kPa, Qp = 0.618 -> 0.62; cladding 1.027 -> 1.03,
// 0.685 -> 0.68; service at V_R,20 = 38 m/s: structure 38 x 0.824 = 31.32
// m/s, Qs 0.412 -> 0.41, cladding 32.97 m/s, 0.457 -> 0.46. On the pages no text prints over another (the roof zones
// WR2, 3 to 5 m, and LR1, 5 to 6 m, stood over each other) and every text
// stands within the page's border.
TEST_F(WindReportPages, EachMultiplierPrintsItsOwnValueAndThePagesReadWhole) {
  e.mark->setRegionType(rgt_B);
  e.mark->terraindData()->setCategory(2);
  e.mark->terraindData()->setTopographic(1.1);
  e.mark->terraindData()->setShielding(0.85);
  e.SetEaves(6000);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  const QString text = PrintAll();
  for (const char* t : {"Vsite 500 (m/s) = 47.0", "Md = 0.95", "Mt = 1.10", "Ms = 0.85", "Mz * Md * Mt * Ms = 0.82",
                        "Structure: frames and major members, Md = 0.95", "Cladding: cladding, purlins and girts, Md = 1.00",
                        "Windward Wall 0.70 All 0.41 0.62 0.93 WW", "Windward Wall 0.70 All 0.46 0.68 1.03 WW",
                        "Qs serviceability; Qp permissible stress, Qu / 1.5; Qu ultimate limit state (kPa)"})
    EXPECT_TRUE(text.contains(WindFlat(QLatin1String(t)))) << t << "\n" << qPrintable(text);
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("Md = 1.00 Mt"))));

  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc);
  const double dpi = 110;
  for (int i = 0; i < doc->numPages(); ++i) {
    SCOPED_TRACE(i + 1);
    std::unique_ptr<Poppler::Page> page = doc->page(i);
    const QImage image = page->renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB32);
    if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
      image.save(shots + QStringLiteral("/wind_region_b_page_%1.png").arg(i + 1));
    // The border's right edge: the rightmost column dark over half the page.
    int border = image.width();
    for (int x = image.width() - 1; x > image.width() / 2 && border == image.width(); --x) {
      int dark = 0;
      for (int y = 0; y < image.height(); ++y) dark += qGray(image.pixel(x, y)) < 128;
      if (dark > image.height() / 2) border = x;
    }
    ASSERT_LT(border, image.width());
    std::vector<std::pair<QString, QRectF>> boxes;
    for (const std::unique_ptr<Poppler::TextBox>& box : page->textList()) {
      const QRectF r = box->boundingBox();
      boxes.emplace_back(box->text(), QRectF(r.left() * dpi / 72, r.top() * dpi / 72, r.width() * dpi / 72,
                                             r.height() * dpi / 72));
      EXPECT_LT(boxes.back().second.right(), border) << qPrintable(box->text()) << " is cut at the border";
    }
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b)
        EXPECT_FALSE(boxes[a].second.adjusted(0.5, 0.5, -0.5, -0.5).intersects(boxes[b].second))
            << qPrintable(boxes[a].first) << " prints over " << qPrintable(boxes[b].first);
  }

  // On screen, in a font as wide as a desktop's, the report keeps within
  // the width it is given: the results page of a window 1600 wide (1250)
  // and the narrowest the windows draw it at (820).
  for (const int width : {1250, 820}) {
    SCOPED_TRACE(width);
    settings.systemData.PrintToPrinter = false;
    QImage image(width, 4000, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      TVeskCanvas canvas;
      canvas.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
      canvas.Attach(&painter);
      TVeskRect area, reached;
      area.Create(0, 0, width, 100000);
      PrintWindBuildingReport(canvas, canvas, settings, *e.mark, area, reached);
      canvas.Detach();
    }
    if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
      image.save(shots + QStringLiteral("/wind_region_b_screen_%1.png").arg(width));
    int inkRight = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = width - 1; x > inkRight; --x)
        if (qGray(image.pixel(x, y)) < 160) {
          inkRight = x;
          break;
        }
    EXPECT_LT(inkRight, width - 4);
  }
}

// The frame of a page's section drawing in a rendering of the page: the
// first dark horizontal line shorter than three quarters of the page and
// longer than a third of it, and the next one of the same run; its inner
// ink's extent; and where texts of the page lie, in the rendering's pixels.
struct DrawingFrame {
  QRect frame, ink;
  bool found = false;
};

DrawingFrame FindDrawingFrame(const QImage& image, double dpi) {
  const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  DrawingFrame f;
  struct Run {
    int y, x0, x1;
  };
  std::vector<Run> lines;
  for (int y = 0; y < image.height(); ++y) {
    int best0 = 0, best1 = -1;
    for (int x = 0; x < image.width();) {
      if (!dark(x, y)) {
        ++x;
        continue;
      }
      int x1 = x;
      while (x1 + 1 < image.width() && dark(x1 + 1, y)) ++x1;
      if (x1 - x > best1 - best0) best0 = x, best1 = x1;
      x = x1 + 1;
    }
    const int length = best1 - best0;
    if (length > image.width() / 3 && length < image.width() * 3 / 4) lines.push_back({y, best0, best1});
  }
  if (lines.empty()) return f;
  // The top line's rows, then the first row of the same run further down.
  std::size_t k = 0;
  while (k + 1 < lines.size() && lines[k + 1].y == lines[k].y + 1) ++k;
  const Run top = lines.front();
  // The bottom line: the next run below the top line's rows.
  for (std::size_t j = k + 1; j < lines.size(); ++j)
    if (std::abs(lines[j].x0 - top.x0) <= 2 && std::abs(lines[j].x1 - top.x1) <= 2) {
      f.frame = QRect(QPoint(top.x0, top.y), QPoint(top.x1, lines[j].y));
      f.found = true;
      // The frame's lines (and the page border the left one may stand on)
      // lie within a millimetre of its edges.
      const int edge = std::max(2, int(dpi / 25.4));
      int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
      for (int y = f.frame.top() + edge; y <= f.frame.bottom() - edge; ++y)
        for (int x = f.frame.left() + edge; x <= f.frame.right() - edge; ++x)
          if (dark(x, y)) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
          }
      if (minX <= maxX) f.ink = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
      break;
    }
  return f;
}

// The plan and each direction's elevation are drawn whole inside their
// frames on paper, as on screen: the page rendered from the PDF, the frame
// found by its lines, the drawing's ink (the wind arrow, the height
// dimensions, the zone arrows) clear of every edge of the frame, and its
// labels inside it at a readable size. The labels were measured at the
// screen's resolution and printed at the page's: the arrow, "WW", the left
// height and half of "LW" were cut, and the plan's names and dimensions
// printed as dots.
TEST_F(WindReportPages, TheSectionDrawingsFitTheirFramesOnPaper) {
  e.mark->terraindData()->setCategory(2);
  e.SetEaves(6000);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  // The shed's speeds and multipliers as used: V_R,20 = 37 m/s (Table 3.1).
  const QString text = PrintAll();
  for (const char* t : {"Vr 20 (m/s) = 37", "Md = 1.00", "Mt = 1.00", "Ms = 1.00"})
    EXPECT_TRUE(text.contains(WindFlat(QLatin1String(t)))) << t;
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc);
  // The drawing's frame on a page, its ink clear of each side by a tenth of
  // an inch, and the words that must stand inside it.
  const auto whole = [&](int page, const char* what, const QStringList& words, int expected) {
    SCOPED_TRACE(what);
    ASSERT_GT(page, 0);
    std::unique_ptr<Poppler::Page> p = doc->page(page - 1);
    const double dpi = 150;
    const QImage image = p->renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
      image.save(shots + QStringLiteral("/wind_report_page_%1.png").arg(page));
    const DrawingFrame f = FindDrawingFrame(image, dpi);
    ASSERT_TRUE(f.found);
    ASSERT_FALSE(f.ink.isNull());
    const int clear = int(dpi / 10);
    EXPECT_GE(f.ink.left() - f.frame.left(), clear);
    EXPECT_GE(f.frame.right() - f.ink.right(), clear);
    EXPECT_GE(f.ink.top() - f.frame.top(), clear);
    EXPECT_GE(f.frame.bottom() - f.ink.bottom(), clear);
    int inside = 0;
    for (const std::unique_ptr<Poppler::TextBox>& box : p->textList()) {
      if (!words.contains(box->text())) continue;
      const QRectF r = box->boundingBox();
      const QRectF px(r.left() * dpi / 72, r.top() * dpi / 72, r.width() * dpi / 72, r.height() * dpi / 72);
      // Only the drawing's: the tables below and beside it have their own.
      if (px.top() > f.frame.bottom() || px.bottom() < f.frame.top() || px.left() > f.frame.right()) continue;
      EXPECT_TRUE(QRectF(f.frame).contains(px)) << qPrintable(box->text());
      // Printed at a size a reader reads, not a dot.
      EXPECT_GT(px.height(), dpi / 20) << qPrintable(box->text());
      ++inside;
    }
    EXPECT_EQ(inside, expected);
  };
  // The plan: the four walls named and both dimensions.
  whole(1, "plan", {"Wall", "20", "10"}, 6);
  // Each elevation: the facing walls' pressures "WW" and "LW".
  for (const char* wall : {"Wind on wall A", "Wind on wall B", "Wind on wall C", "Wind on wall D"})
    whole(PageOf(QLatin1String(wall)), wall, {"WW", "LW"}, 2);
}

// A dominant opening on the leeward wall (ratio 2, wind on A): Cp,i = Cp,e
// = -0.50 (Table 5.1(B)), printed as the internal pressure of wall A;
// Qu = 0.6 x 41.76^2 x -0.5 = -0.52 kPa (A2, TC2, eaves 6 m).
TEST_F(WindReportPages, ALeewardDominantOpeningPrintsTheLeewardPressureInside) {
  e.mark->terraindData()->setCategory(2);
  e.SetEaves(6000);
  e.mark->setDominantOpeningType(dot_Dominant);
  e.mark->setOpeningPositionType(opt_SideC);
  e.mark->setAreaRatioType(art_2);
  e.Run();
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Dominant opening on one wall (Wall C)")))) << qPrintable(text);
  const qsizetype a = text.indexOf(WindFlat(QStringLiteral("Wind on wall A")));
  const qsizetype b = text.indexOf(WindFlat(QStringLiteral("Wind on wall B")));
  ASSERT_GE(a, 0);
  EXPECT_TRUE(text.mid(a, b - a).contains(WindFlat(QStringLiteral("Internal -0.50 All"))))
      << qPrintable(text.mid(a, b - a));
  EXPECT_TRUE(text.mid(a, b - a).contains(WindFlat(QStringLiteral("-0.52 IP"))));
}

TEST_F(WindReportPages, WithoutServiceARITheServiceColumnIsGone) {
  e.mark->setARIServiceability(0);
  e.Run();
  const QString text = PrintAll();
  EXPECT_FALSE(text.contains(QStringLiteral("Qs")));
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("Vr 20"))));
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("ARI service"))));
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Windward Wall 0.70 All 0.45 0.68 WW")))) << qPrintable(text);
}

// A free roof of 100 m^2, corrugated, wind on B (along the ridge):
// q = (1.0 x 40)^2 x 0.6 / 1000 = 0.96 kPa, drag = 100 x 0.02 x 0.96 x 2 =
// 3.84 kN (both faces).
TEST_F(WindReportPages, FreeRoofDragForce) {
  e.mark->setBuildingType(bt_Free_Roof);
  ViviDaviFreeRoofDataClass& f = *e.mark->freeRoofData();
  f.setLength(10000);
  f.setWidth(10000);
  f.setCladding(ct_Corrugations);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  ASSERT_DOUBLE_EQ(f.RoofSurfaceArea(), 100);
  for (int d = 1; d <= 4; ++d) {
    e.Set(d).setVrstrength(40);
    e.Set(d).setVelocityReductionFactor(1.0);
  }
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Total Drag force = 3.84 kN")))) << qPrintable(text);
  // Across the ridge at a pitch up to 45 degrees: 100 x 0.01 x 0.96 x 2.
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Total Drag force = 1.92 kN"))));
  // The short tables end above the middle: B follows A, D follows C.
  EXPECT_EQ(PageOf(QStringLiteral("Wind on side A")), 2);
  EXPECT_EQ(PageOf(QStringLiteral("Wind on side B")), 2);
  EXPECT_EQ(PageOf(QStringLiteral("Wind on side C")), 3);
  EXPECT_EQ(PageOf(QStringLiteral("Wind on side D")), 3);
  EXPECT_EQ(pageTexts.size(), 3);
}

TEST_F(WindReportPages, WallWithoutRecordsAndUndesignedMark) {
  e.Run();
  e.Set(2).ClearData();
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("No results found"))));
  // No orientation in the heading of the wall without records.
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Wind on wall B"))));
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("Wind on wall B, (End Wall)"))));
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Wind on wall D, (End Wall)"))));
}

// Per-direction site values: the direction diagram and the walls named by
// the compass (wall A facing north: B east, C south, D west).
TEST_F(WindReportPages, OrientedWallsAndDirectionDiagram) {
  e.mark->terraindData()->setWallOrientation(wot_N);
  e.mark->terraindData()->setUseSingleTC(false);
  e.Run();
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(QStringLiteral("NORTH"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Wind on wall A, (North wall)"))));
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Wind on wall B, (East wall)"))));
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Wind on wall D, (West wall)"))));
}

// A pressure that is not a number was not worked out: it never prints as 0.
TEST_F(WindReportPages, ValueNotWorkedOutReadsNotChecked) {
  e.Run();
  ViviDaviCalculationRecordClass* ww = e.Find(1, blt_WindWall);
  ASSERT_TRUE(ww);
  ww->SetPressure(wft_LSStrength, 1, std::nan(""));
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Windward Wall 0.70 All 0.46 0.45 not checked WW")))) << qPrintable(text);
  EXPECT_FALSE(text.contains(QStringLiteral("nan")));
}

// The wind window's bay preview: the end or side elevation of the bay.
TEST_F(WindReportPages, BayViewDrawsIntoTheRectangle) {
  e.Run();
  ViviDaviBayClass* bay = e.mark->bayCollectionV()->CreateAndAddWindBay();
  ViviDaviSelectRec select;
  select.IsVerticalBay = true;
  select.ShowRackingForce = true;
  for (bool side : {false, true}) {
    select.DrawSideView = side;
    select.WallType = side ? wt_B : wt_A;
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    TVeskCanvas canvas;
    canvas.SetDevice(&image);
    TVeskRect rect;
    rect.Create(0, 0, 600, 400);
    PrintWindBayView(canvas, rect, select, bay, settings, *e.mark);
    canvas.Release();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 500) << side;
  }
  EXPECT_FALSE(settings.systemData.ViewResults);  // left as it was
}

TEST_F(WindReportPages, MarkNotDesigned) {
  e.mark->buildingData()->setLength(0);  // fails its check
  e.mark->setCalculated(false);
  e.model->setCurrentMember(nullptr);
  table.SetDrawer(rt_WindCalculation, [this](TReportRun& run, VeskReportSelectItemClass&) {
    PrintWindCalculations(run, *e.model, nullptr);
  });
  AddItem(rt_Wind, rt_WindCalculation, QStringLiteral("Wind calculations"));
  EXPECT_FALSE(Print());  // the run is not complete
  const QString text = WindFlat(ReadPdf(PdfPath()).texts.join(QString()));
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Building Mark W1 NOT designed.")))) << qPrintable(text);
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("WIND LOAD PARAMETERS"))));
}

// The free wall's table: the net pressure of each kind at the top of the
// wall, and the permissible-stress speed Vsite / sqrt(1.5).
TEST_F(WindReportPages, FreeWallNetPressureRow) {
  e.mark->setBuildingType(bt_Free_Wall);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  const ViviDaviCalculationDataClass& s = e.Set(1);
  const ViviDaviCalculationRecordClass& r = *s.GetCalculationRecord(1);
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Qz net @ h = ") + DecimalsText(2, s.height_z()) + QStringLiteral(" m") +
                                 settings.pressureRound()->GetString(r.GetPressure(wft_LSServiceability, 1)) +
                                 settings.pressureRound()->GetString(r.GetPressure(wft_WorkingStress, 1)) +
                                 settings.pressureRound()->GetString(r.GetPressure(wft_LSStrength, 1)))))
      << qPrintable(text);
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Basic Wind Vel (m/s)") + DecimalsText(0, s.Vsit_serviceability()) +
                                 DecimalsText(0, s.Vsit_strength() / std::sqrt(1.5)) +
                                 DecimalsText(0, s.Vsit_strength()))))
      << qPrintable(text);
  EXPECT_FALSE(text.contains(WindFlat(QStringLiteral("h<=3.0m"))));
}

}  // namespace

// The bay report: one page a mark with its heading, the bay's name and the
// bay's end view with the racking force at eave height.
class WindBayReport : public WindReportPages {
 protected:
  QStringList PrintBays(ViviDaviMemberClass* mark, ViviDaviBayClass* bay, bool printAll) {
    ViviDaviSelectRec select;
    select.WallType = wt_A;
    select.IsVerticalBay = true;
    select.ShowRackingForce = true;
    table.SetDrawer(rt_WindCalculation, [=, this](TReportRun& run, VeskReportSelectItemClass&) {
      PrintWindBayReport(run, *e.model, mark, select, bay, printAll);
    });
    AddItem(rt_Wind, rt_WindCalculation, QStringLiteral("Wind bays"));
    Print();
    QStringList pages;
    for (const QString& t : ReadPdf(PdfPath()).texts) pages << WindFlat(t);
    return pages;
  }
  ViviDaviBayClass* AddBay(ViviDaviMemberClass* mark, const QString& name, int distance) {
    ViviDaviBayClass* bay = mark->bayCollectionV()->CreateAndAddWindBay();
    bay->setName(name);
    bay->setDistance(distance);
    mark->setCurrentWindBay(bay);
    return bay;
  }
};

TEST_F(WindBayReport, TheCurrentBayPrintsItsNameAndRackingForce) {
  e.Run();
  ViviDaviBayClass* bay = AddBay(e.mark, QStringLiteral("G1"), 0);
  const QStringList pages = PrintBays(e.mark, bay, false);
  ASSERT_EQ(pages.size(), 1);
  for (const char* t : {"Building Mark : W1", "WIND LOADS TO AS1170.2:2011", "Wind bay : G1",
                        "Racking force at Eave Height is ="})
    EXPECT_TRUE(pages[0].contains(WindFlat(QLatin1String(t)))) << t << "\n" << qPrintable(pages[0]);
  // The strip of the first bay of one: 0 to the building's length.
  EXPECT_GT(bay->rackingForce(), 0);
  EXPECT_TRUE(std::isfinite(bay->rackingForce()));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("NOTES:"))) << "an empty note prints no line";

  e.mark->setNote(QStringLiteral("Shed on the ridge"));
  EXPECT_TRUE(PrintBays(e.mark, bay, false).join(QString()).contains(WindFlat(QStringLiteral("NOTES : Shed on the ridge"))));
}

TEST_F(WindBayReport, AMarkWithoutResultsSaysItIsNotDesigned) {
  e.mark->buildingData()->setLength(0);  // fails its check
  e.mark->setCalculated(false);
  e.model->setCurrentMember(nullptr);
  const QString text = PrintBays(e.mark, AddBay(e.mark, QStringLiteral("G1"), 0), false).join(QString());
  EXPECT_TRUE(text.contains(WindFlat(QStringLiteral("Building Mark W1 NOT designed.")))) << qPrintable(text);
  EXPECT_FALSE(text.contains(QStringLiteral("Windbay")));
}

TEST_F(WindBayReport, PrintAllPrintsOnlyTheFlaggedMarksEachOnItsPage) {
  e.Run();
  ViviDaviBayClass* bay = AddBay(e.mark, QStringLiteral("G1"), 0);
  const char* const names[] = {"W2", "W3"};
  for (const char* name : names) {
    auto* other = static_cast<ViviDaviMemberClass*>(e.model->CreateAndAddMember(false));
    e.mark->PastePropertiesTo(other, false);
    other->setMarkName(QLatin1String(name));
    AddBay(other, QStringLiteral("Bay ") + QLatin1String(name), 5000);
    // The copy of W1's bay unticked in the print window: the bays chosen
    // for a mark print, whichever is its current one.
    other->bayCollectionV()->GetWindBay(1)->setPrintToReport(false);
    other->setCurrentWindBay(other->bayCollectionV()->GetWindBay(1));
    other->setPrintToComps(QLatin1String(name) == QLatin1String("W3"));
  }
  e.model->setCurrentMember(e.mark);
  const QStringList pages = PrintBays(e.mark, bay, true);
  ASSERT_EQ(pages.size(), 2) << qPrintable(pages.join(u'|'));
  EXPECT_TRUE(pages[0].contains(WindFlat(QStringLiteral("Building Mark : W1"))));
  EXPECT_TRUE(pages[0].contains(WindFlat(QStringLiteral("Wind bay : G1"))));
  EXPECT_TRUE(pages[1].contains(WindFlat(QStringLiteral("Building Mark : W3"))));
  EXPECT_TRUE(pages[1].contains(WindFlat(QStringLiteral("Wind bay : Bay W3")))) << "each mark its own bay";
  EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("W2")));
}

// A printer without colour prints the heading black whatever colour the
// report font has: the top of the page holds no red ink.
TEST_F(WindBayReport, WithoutColourPrintingTheHeadingIsBlack) {
  e.Run();
  ViviDaviBayClass* bay = AddBay(e.mark, QStringLiteral("G1"), 0);
  ViviDaviSelectRec select;
  select.IsVerticalBay = true;
  settings.systemFont()->SetDataFrom(QFont(), QColor(Qt::red));
  settings.systemData.PrintToPrinter = true;
  for (bool colour : {false, true}) {
    settings.systemData.PrintColor = colour;
    QImage image(800, 1100, QImage::Format_RGB32);
    image.fill(Qt::white);
    TVeskCanvas canvas;
    canvas.SetDevice(&image);
    TVeskRect area;
    area.Create(0, 0, 800, 1100);
    TVeskRect reached;
    PrintWindBayPage(canvas, canvas, settings, *e.mark, area, select, bay, reached);
    canvas.Release();
    int red = 0, dark = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        red += p.red() > 150 && p.green() < 100 && p.blue() < 100;
        dark += p.red() < 80 && p.green() < 80 && p.blue() < 80;
      }
    if (colour) {
      EXPECT_GT(red, 20);
    } else {
      EXPECT_EQ(red, 0);
      EXPECT_GT(dark, 20);
    }
  }
}
