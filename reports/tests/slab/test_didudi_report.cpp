// The composite slab's calculation report printed to PDF and read back, its
// results view, and the slab sketch's geometry on a page and as DXF.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <limits>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "../../../slab/tests/SlabTestSupport.h"
#include "DidudiReportDrawers.h"
#include "DidudiSlabDesign.h"
#include "DidudiSlabSketch.h"
#include "ReportsTestSupport.h"
#include "VeskCADData.h"
#include "VeskDesignVerdict.h"
#include "VeskReportSelection.h"
#include "VeskReportApplicationSummary.h"
#include "VeskReportSummaryGroup.h"
#include "VeskReportSummaryItem.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoModelLoad.h"

using namespace reports_test;

namespace {

QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

class DidudiReport : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override { RegisterSlabTestClasses(); }
  ZudoVevezoModelClass model{nullptr};

  ZudoVevezoMemberClass* Mark(const QString& name) {
    ZudoVevezoMemberClass* m = model.CreateAndAddSlabMember();
    m->setMarkName(name);
    m->setThickness(200);
    return m;
  }
  // A mark printed without its design leaves the run incomplete.
  QString PrintAll(bool complete = true) {
    table.SetDrawer(rt_DidudiCalculation,
                    [this](TReportRun& run, VeskReportSelectItemClass&) { PrintDidudiCalculation(run, model, nullptr); });
    AddItem(rt_Didudi, rt_DidudiCalculation, QStringLiteral("Didudi calculations"));
    EXPECT_EQ(Print(), complete);
    const PdfPages pdf = ReadPdf(PdfPath());
    return Flat(pdf.texts.join(QString()));
  }
};

TEST_F(DidudiReport, EachMarkPrintsItsChecksAndRecommendation) {
  ZudoVevezoMemberClass* b2 = Mark(QStringLiteral("S1"));
  b2->setExposureType(ect_B2);
  b2->setFc(40);
  b2->setNumberOf(3);
  b2->setReoCover(45);
  ZudoVevezoMemberClass* a1 = Mark(QStringLiteral("S2"));
  ZudoVevezoMemberClass* failing = Mark(QStringLiteral("S3"));
  failing->setLiveLoad(30);
  failing->setSpanLength(6000);
  const QString text = PrintAll();
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("MARK : S1"))));
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("Interior Span of 3 Span slab"))));
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("Tray to have a zinc coating class of Z350"))));
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("Tray to have a zinc coating class of Z200"))));
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("SLAB NOT ADOPTED"))));
  // The vertical shear at the end supports is not worked: the slabs whose
  // checks all pass read not fully checked and say what was left out.
  EXPECT_EQ(b2->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(a1->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(failing->calculationStatus(), cst_CalculationFailed);
  EXPECT_FALSE(text.contains(QStringLiteral("ADOPT:"))) << text.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("NOTFULLYCHECKED:")), 2) << text.toStdString();
  EXPECT_EQ(text.count(Flat(QString::fromLatin1(kChecksNotMadeCaption)) + Flat(QString::fromLatin1(kDidudiEndShearNotChecked))),
            2)
      << text.toStdString();
  // The end span's block says its end support's shear is not checked.
  EXPECT_GE(text.count(Flat(QString::fromLatin1(kDidudiEndShearNotChecked)) + QStringLiteral("(noanchored")), 3);
  // The negative moment's divisor and the vertical shear's factor of the
  // end span of three spans, and the moment units of Mup.
  EXPECT_TRUE(text.contains(QStringLiteral("(Fd)fL2/10=")));
  EXPECT_TRUE(text.contains(QStringLiteral("(Fd)fL2/11=")));
  EXPECT_TRUE(text.contains(QStringLiteral("1.15(Fd)vsL/2")));
  EXPECT_FALSE(text.contains(QStringLiteral("kNm/n")));
  EXPECT_FALSE(text.contains(QStringLiteral("x106kNm/m")));
}

TEST_F(DidudiReport, AMarkTheTablesCannotDesignPrintsTheNotDesignedLine) {
  ScopedDeckingTables shipped{DeckingSectionTables()};  // every value missing
  Mark(QStringLiteral("S9"));
  const QString text = PrintAll(false);
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("Didudi slab S9 NOT designed."))));
  // The run names the mark and why; its contents entry says it.
  ASSERT_EQ(messages.count(), 1);
  EXPECT_TRUE(messages.records().last().Text.endsWith(
      QStringLiteral("\r\nS9: No decking section data for a slab depth of 200 mm (cracking moment, 0.75 mm tray): "
                     "choose another tray or f'c.")))
      << messages.records().last().Text.toStdString();
  VeskReportSummaryItemClass* entry = summary.FindApplicationSummaryGroup(rt_DidudiCalculation)
                                          ->FindSummaryGroup(rt_DidudiCalculation)
                                          ->GetSummaryItem(1);
  EXPECT_EQ(entry->description(), QStringLiteral("not designed"));
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("No decking section data for a slab depth of 200 mm (cracking moment"))));
  EXPECT_FALSE(text.contains(QStringLiteral("RECOMMENDATIONS")));
}

// A long reason is broken between words: every word of the page lies
// inside it, and the reason names the thicknesses that design.
TEST_F(DidudiReport, TheReasonAMarkIsNotDesignedStaysInsideThePage) {
  DeckingSectionTables gap = CurrentDeckingTables();
  gap.SetValue(dtk_CrackingMoment, 0, 6, 1, std::numeric_limits<double>::quiet_NaN());  // 150 mm, f'c 25
  ScopedDeckingTables held{gap};
  Mark(QStringLiteral("S9"))->setThickness(150);
  const QString text = PrintAll(false);
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("(cracking moment, 0.75 mm tray): choose a slab thickness of 90, 100"))))
      << text.toStdString();
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("140, 160, 170"))));
  EXPECT_TRUE(text.contains(Flat(QStringLiteral("520 or 540 mm."))));
  EXPECT_FALSE(text.contains(QStringLiteral("README")));
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(document);
  int words = 0;
  for (int i = 0; i < document->numPages(); ++i) {
    std::unique_ptr<Poppler::Page> page = document->page(i);
    const double width = page->pageSizeF().width();
    for (const std::unique_ptr<Poppler::TextBox>& box : page->textList()) {
      ++words;
      EXPECT_LE(box->boundingBox().right(), width) << box->text().toStdString();
    }
  }
  EXPECT_GT(words, 40);
}

TEST_F(DidudiReport, TheResultsViewDrawsTheChecksOrTheNotDesignedLine) {
  QImage image(2000, 4000, QImage::Format_ARGB32);
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  ZudoVevezoMemberClass* m = Mark(QStringLiteral("S1"));
  TVeskRect area;
  DrawDidudiMemberSummary(canvas, *m, settings, area);
  const int notDesigned = area.Bottom;
  m->Calculate(true, true, false, &settings, nullptr);
  ASSERT_TRUE(m->calculated());
  DrawDidudiMemberSummary(canvas, *m, settings, area);
  EXPECT_GT(area.Bottom, 10 * notDesigned);
  EXPECT_GT(area.Right, 0);
}

// The example job's slabs (90, 200 and 540 mm, the rows the maker
// publishes; one single and one continuous 200 mm slab, one failing 540 mm
// slab), read from the file as a user's job reads it, print exactly what
// they printed before the decking tables were completed, but for the
// vertical shear at their end supports, which no slab checks: each reads not
// fully checked and names it. The text of every page without its frame, as
// kept in the tests' data.
TEST_F(DidudiReport, TheExampleJobsSlabsPrintAsBefore) {
  const QString job = dir.filePath(QStringLiteral("job/"));
  ASSERT_TRUE(QDir().mkpath(job));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZURI_EXAMPLES_DIR "/Slabs/Slabs.3BDK"), job + QStringLiteral("Slabs.3BDK")));
  std::unique_ptr<ZudoVevezoModelClass> slabs =
      LoadDidudiModelFile(nullptr, dir.filePath(QStringLiteral("db/")), job, nullptr, nullptr, QStringLiteral("Slabs"));
  ASSERT_EQ(slabs->numberOfMembers(), 4);
  table.SetDrawer(rt_DidudiCalculation,
                  [&](TReportRun& run, VeskReportSelectItemClass&) { PrintDidudiCalculation(run, *slabs, nullptr); });
  AddItem(rt_Didudi, rt_DidudiCalculation, QStringLiteral("Didudi calculations"));
  EXPECT_TRUE(Print());
  QStringList printed;
  static const QRegularExpression frame(QStringLiteral("^(Page :|Engineer :|Ver \\. )"));
  for (const QString& page : ReadPdf(PdfPath()).texts) {
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n')))
      if (const QString text = line.trimmed(); !text.isEmpty() && !frame.match(text).hasMatch()) lines << text;
    printed << lines.join(QLatin1Char('\n'));
  }
  const QStringList got = (printed.join(QStringLiteral("\n\f\n")) + QLatin1Char('\n')).split(QLatin1Char('\n'));
  const QStringList want =
      QString::fromUtf8(ReadFileBytes(QStringLiteral(ZURI_TEST_DATA_DIR "/slab-example-job-printed.txt"))).split(QLatin1Char('\n'));
  if (!qEnvironmentVariable("ZURI_WRITE_SLAB_PRINT").isEmpty()) {
    QFile f(qEnvironmentVariable("ZURI_WRITE_SLAB_PRINT"));
    if (f.open(QIODevice::WriteOnly)) f.write(got.join(QLatin1Char('\n')).toUtf8());
  }
  ASSERT_GT(want.size(), 400);
  for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
    ASSERT_EQ(got.value(i).toStdString(), want.value(i).toStdString()) << "line " << i + 1;
}

class DidudiSketchTest : public DidudiReport {
 protected:
  DidudiSketch Sketch(ZudoVevezoMemberClass& m, int width) {
    m.Calculate(true, true, false, &settings, nullptr);
    EXPECT_TRUE(m.calculated());
    TVeskRect rect;
    rect.Left = 100;
    rect.Top = 50;
    return BuildDidudiSlabSketch(screen, rect, width, m, settings, nullptr);
  }
};

TEST_F(DidudiSketchTest, ThreeSpansPutTheSupportsAtNineAndEighteenTenthsOfASpan) {
  ZudoVevezoMemberClass* m = Mark(QStringLiteral("S1"));
  m->setNumberOf(3);
  const DidudiSketch k = Sketch(*m, 0);  // 1 unit per mm
  ASSERT_EQ(k.supports.size(), 4);
  EXPECT_DOUBLE_EQ(k.s, 1);
  EXPECT_DOUBLE_EQ(k.v, 2);
  EXPECT_DOUBLE_EQ(k.width, 0.9 * 3000 * 3);
  EXPECT_DOUBLE_EQ(k.supports[0], k.x0);
  EXPECT_DOUBLE_EQ(k.supports[1], k.x0 + 0.9 * 3000);
  EXPECT_DOUBLE_EQ(k.supports[2], k.x0 + 1.8 * 3000);
  EXPECT_DOUBLE_EQ(k.supports[3], k.x0 + k.width);
  // A single span has its two ends only, 0.1 L apart, and no top bars.
  ZudoVevezoMemberClass* single = Mark(QStringLiteral("S2"));
  const DidudiSketch one = Sketch(*single, 0);
  EXPECT_EQ(one.supports.size(), 2);
  EXPECT_EQ(one.boxes.size(), 2);  // the two slab ends
  EXPECT_DOUBLE_EQ(one.boxes[1].corner2.x() - one.boxes[0].corner2.x(), 0.1 * 3000);
}

TEST_F(DidudiSketchTest, AMeshDrawsItsPitchAndWiresAndTheCoverIsAtLeast20) {
  ZudoVevezoMemberClass* m = Mark(QStringLiteral("S1"));
  m->setThickness(130);
  m->setCrackingType(dct_Strong);  // row 140, strong: F818
  m->setReoCover(15);
  const DidudiSketch k = Sketch(*m, 0);
  ASSERT_EQ(m->calculationData()->calculationData.MeshBottom, 818);
  EXPECT_EQ(k.cover, 20);
  // The left end's cross wires from 100 mm in, every 100 mm, 8 mm across
  // (16 drawn: the depth scale is 2).
  ASSERT_GE(k.wires.size(), 3);
  EXPECT_DOUBLE_EQ(k.wires[0].corner1.x(), k.x0 + 100);
  EXPECT_DOUBLE_EQ(k.wires[1].corner1.x() - k.wires[0].corner1.x(), 100);
  EXPECT_DOUBLE_EQ(k.wires[0].corner2.x() - k.wires[0].corner1.x(), 8 * 2);
  // The longitudinal wire's two lines at 8 and 8 + 8 mm above the rib line.
  const double ribLine = k.y1 - 52 * 2;
  int found = 0;
  for (const DidudiSketch::Line& l : k.lines)
    if (l.from.y() == l.to.y() && (l.from.y() == ribLine - 16 || l.from.y() == ribLine - 32)) ++found;
  EXPECT_GE(found, 2);
  // Texts naming the cover use 20, never 15.
  for (const DidudiSketch::Text& t : k.texts) EXPECT_FALSE(t.text.contains(QStringLiteral("15 mm"))) << t.text.toStdString();
}

// Counts a DXF file's entities by kind.
struct EntityCounter : DL_CreationAdapter {
  int lines = 0, texts = 0, circles = 0;
  void addLine(const DL_LineData&) override { ++lines; }
  void addPolyline(const DL_PolylineData&) override { ++lines; }
  void addText(const DL_TextData&) override { ++texts; }
  void addMText(const DL_MTextData&) override { ++texts; }
  void addCircle(const DL_CircleData&) override { ++circles; }
  void addEllipse(const DL_EllipseData&) override { ++circles; }
};

TEST_F(DidudiSketchTest, TheSketchAsDXFHoldsLinesAndTextsButNoWireCircles) {
  ZudoVevezoMemberClass* m = Mark(QStringLiteral("S1"));
  m->setNumberOf(2);
  m->Calculate(true, true, false, &settings, nullptr);
  ASSERT_TRUE(m->calculated());
  VeskCADDataClass cad(nullptr);
  TVeskRect rect;
  DrawDidudiSlabDescription(screen, rect, 0, *m, settings, &cad);
  EXPECT_GT(rect.Top, 0);
  cad.setFileName(dir.filePath(QStringLiteral("slab.dxf")));
  cad.setExportClass(cet_DXF);
  cad.SaveToFile();
  EntityCounter counter;
  DL_Dxf dxf;
  ASSERT_TRUE(dxf.in(QFile::encodeName(cad.fileName()).toStdString(), &counter));
  EXPECT_GT(counter.lines, 20);
  EXPECT_GE(counter.texts, 5);
  EXPECT_EQ(counter.circles, 0);
}

}  // namespace
