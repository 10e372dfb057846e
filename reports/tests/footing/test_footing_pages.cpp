// The footing calculation pages printed to PDF through the dispatcher and
// read back.
#include <gtest/gtest.h>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuReportPages.h"
#include "DodeDizuReportSummary.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "../../../footing/tests/FootingTestSoil.h"
#include "ReportsTestSupport.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "VeskDrawText.h"
#include "VeskReportSelection.h"

#include <poppler-qt6.h>

#include <QDir>
#include <optional>
#include <QImage>
#include <QPainter>

using namespace reports_test;

namespace {

QString FootFlat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

class FootingPages : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterFootingClasses();
    model.soilStrataData()->CreateDefaultData();
  }
  DodeDizuModelClass model{nullptr};

  DodeDizuSoilClass* Soil(double q, double gamma, double phi) {
    return footing_test::TestSoil(*model.soilStrataData(), q, gamma, phi);
  }
  DodeDizuMemberClass* Mark(const QString& name) {
    auto* f = static_cast<DodeDizuMemberClass*>(model.CreateAndAddMember(false));
    f->setMarkName(name);
    f->setPrintToComps(true);
    return f;
  }
  // complete unset: the run's completeness is not what the test is about.
  QString PrintAll(ReportTypeSet type, std::optional<bool> complete = true) {
    table.SetDrawer(type, [this, type](TReportRun& run, VeskReportSelectItemClass&) {
      if (type == rt_FootCalculation)
        PrintFootCalculationSummary(run, model, nullptr);
      else
        PrintFootCalculations(run, model, nullptr, type != rt_FootAllCalculation);
    });
    AddItem(rt_Foot, type, QStringLiteral("Footing calculations"));
    // A mark printed without its calculation leaves the run incomplete.
    const bool printed = Print();
    if (complete) EXPECT_EQ(printed, *complete);
    const PdfPages pdf = ReadPdf(PdfPath());
    pages = pdf.texts.size();
    pageTexts.clear();
    for (const QString& t : pdf.texts) pageTexts << FootFlat(t);
    return FootFlat(pdf.texts.join(QString()));
  }
  // The 1500 square under 200 kN at 150 mm (ratio 0.948).
  DodeDizuMemberClass* Square(const QString& name) {
    DodeDizuMemberClass* f = Mark(name);
    f->setFootSoil(Soil(150, 20, 30));
    f->setFootingType(est_Square);
    f->setFoundingDepth(600);
    f->setFootingDepth(600);
    f->setMinBredth(1500);
    DodeDizuAdditionalLoadClass* load = f->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
    load->setForce(200);
    load->setUseGravityForce(true);
    load->setHOffset(150);
    return f;
  }
  int pages = 0;
  QStringList pageTexts;
};

TEST_F(FootingPages, BearingPageShowsTheTrialSizeAndTheRatio) {
  // 1500 square 600 deep on 150 kPa, 200 kN at 150 mm: corners 142.22 kPa,
  // 142.22/150 = 0.948.
  Square(QStringLiteral("F1"));
  const QString text = PrintAll(rt_FootCriticalCalculation);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("Try a 1500mm square x 600mm deep founded at 600 mm")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("∴ Bearing Capacity Ratio = 0.95 < 1.00  OK")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("ADOPT : 1500mm square x 600mm deep founded at 600 mm"))));
  EXPECT_EQ(pages, 1);
}

TEST_F(FootingPages, UpliftPageFailsAndAnUndesignedMarkSaysSo) {
  // 1200 square 400 deep founded 1000 in γ 18, φ 26°, 30 kN uplift:
  // 42/40.60 = 1.034.
  DodeDizuMemberClass* f = Mark(QStringLiteral("F2"));
  f->setFootSoil(Soil(150, 18, 26));
  f->setFootingType(est_Square);
  f->setFoundingDepth(1000);
  f->setFootingDepth(400);
  f->setMinBredth(1200);
  f->setIncludeWtFooting(true);
  f->setCheckForUpLift(true);
  f->setAddUpliftLoad(30);
  DodeDizuMemberClass* none = Mark(QStringLiteral("F3"));
  none->setFootSoil(Soil(0, 18, 26));
  const QString text = PrintAll(rt_FootAllCalculation, false);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("∴ Hold Down Capacity Ratio = 1.03 > 1.00 Failed in Uplift")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("gives an equiv. soil weight = 26.8 kN")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("Footing F3 NOT designed."))));
  // No eccentricity: no corner pressures are shown.
  EXPECT_FALSE(text.contains(FootFlat(QStringLiteral("Consider loads with an Eccentricity"))));
}

TEST_F(FootingPages, UpliftWithNothingHoldingItDownPrintsFailNotANumber) {
  // No footing weight, no soil cone (φ 0), no dead load: 30 kN uplift has
  // no resistance, so the ratio is the failed-derivation mark, never 999.00.
  DodeDizuMemberClass* f = Mark(QStringLiteral("F4"));
  f->setFootSoil(Soil(150, 18, 0));
  f->setFootingType(est_Square);
  f->setFoundingDepth(1000);
  f->setFootingDepth(400);
  f->setMinBredth(1200);
  f->setCheckForUpLift(true);
  f->setAddUpliftLoad(30);
  const QString text = PrintAll(rt_FootAllCalculation, std::nullopt);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("∴ Hold Down Capacity Ratio = fail > 1.00 Failed in Uplift"))))
      << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("Fails Uplift f/F = fail > 1.00")))) << qPrintable(text);
  EXPECT_FALSE(text.contains(QStringLiteral("999")));
}

// Every text of a footing's pages stays inside the page frame (the margins
// of the settings, 20 mm left and 5 mm right) and is at least the settings'
// smallest font: the weight line of a footing whose weight counts and the
// dimensions of its section drawing alike.
TEST_F(FootingPages, EveryTextStaysInsideTheFrameAtLeastTheSmallestFont) {
  DodeDizuMemberClass* f = Square(QStringLiteral("F1"));
  f->setIncludeWtFooting(true);
  settings.systemData.MinimumFontSize = 5;
  for (ReportTypeSet type : {rt_FootCriticalCalculation, rt_FootAllCalculation}) {
    SCOPED_TRACE(int(type));
    const QString text = PrintAll(type);
    ASSERT_TRUE(text.contains(FootFlat(QStringLiteral("gives a footing weight =")))) << qPrintable(text);
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
    ASSERT_TRUE(doc);
    if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
      doc->page(0)->renderToImage(100, 100).save(shots + QStringLiteral("/footing_page_%1.png").arg(int(type)));
    const double left = settings.systemData.LeftMargin * 72 / 25.4;
    const double right = settings.systemData.RightMargin * 72 / 25.4;
    for (int i = 0; i < doc->numPages(); ++i) {
      std::unique_ptr<Poppler::Page> page = doc->page(i);
      const double width = page->pageSizeF().width();
      for (const auto& box : page->textList()) {
        const QRectF r = box->boundingBox();
        EXPECT_GE(r.left(), left - 0.5) << box->text().toStdString();
        EXPECT_LE(r.right(), width - right + 0.5) << box->text().toStdString();
        // A text box is about as high as its font's size.
        EXPECT_GE(r.height(), 0.95 * settings.systemData.MinimumFontSize) << box->text().toStdString();
      }
    }
  }
}

// A footing that fails reads NOT ADEQUATE with its failed check on the page
// and the summary, never ADOPT; a load set that adds nothing says so.
TEST_F(FootingPages, AFailingFootingIsNotAdequateWithItsFailedCheck) {
  // 1200 given: 200/1.44 + 30/0.288 = 138.89 + 104.17 = 243.06 kPa on
  // 150 kPa: 1.620.
  DodeDizuMemberClass* f = Square(QStringLiteral("F1"));
  f->setMinBredth(1200);
  f->setAutoSelect(false);
  f->CreateAndAddLoadCollection()->setName(QStringLiteral("Floor"));
  f->GetLoadCollection(2)->CreateAndAddAdditionalLoad()->setUseGravityForce(false);
  for (ReportTypeSet type : {rt_FootCriticalCalculation, rt_FootCalculation}) {
    SCOPED_TRACE(int(type));
    const QString text = PrintAll(type);
    EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("NOT ADEQUATE : 1200mm square x 600mm deep founded at 600 mm"))))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("Fails Bearing f/F = 1.62 > 1.00")))) << qPrintable(text);
    EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("Load set \"Floor\" adds nothing: none of its actions is ticked."))))
        << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("ADOPT"))) << qPrintable(text);
  }
}

TEST_F(FootingPages, SummaryRatioCellsAndLimitLines) {
  struct Case {
    double ratio;
    QString text;
  } cells[] = {{0, QString()}, {999, QStringLiteral("fail")}, {998, QStringLiteral("fail")}, {1.2, QStringLiteral("1.20")}};
  for (const Case& c : cells) EXPECT_EQ(FootSummaryRatioText(settings, c.ratio), c.text) << c.ratio;

  DodeDizuMemberClass* farm = Square(QStringLiteral("F1"));
  DodeDizuMemberClass* raised = Square(QStringLiteral("F2"));
  DodeDizuMemberClass* plain = Square(QStringLiteral("F3"));
  farm->memberData.AllowableStress = 1.2;
  raised->memberData.AllowableStress = 1.1;
  plain->memberData.AllowableStress = 1.0;
  PrintAll(rt_FootCalculation);
  // Three marks: page 1's upper and lower halves, then page 2's top.
  ASSERT_EQ(pages, 2);
  const QString& first = pageTexts[0];
  EXPECT_TRUE(first.contains(QStringLiteral("Mark=F1")));
  EXPECT_TRUE(first.contains(QStringLiteral("Mark=F2")));
  EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Mark=F3")));
  EXPECT_LT(first.indexOf(QStringLiteral("Mark=F1")), first.indexOf(QStringLiteral("Mark=F2")));
  EXPECT_TRUE(first.contains(FootFlat(QStringLiteral("Stress Ratio limit = 1.20 (Farm Structure to AS2867-1986)"))));
  EXPECT_TRUE(first.contains(FootFlat(QStringLiteral("Stress Ratio limit = 1.10"))));
  EXPECT_EQ(first.count(QStringLiteral("FarmStructure")), 1);
  EXPECT_FALSE(pageTexts[1].contains(QStringLiteral("StressRatiolimit")));
  EXPECT_TRUE(pageTexts[1].contains(FootFlat(QStringLiteral("ADOPT : 1500mm square x 600mm deep founded at 600 mm"))));
  // The bearing ratio 142.22/150 in its column.
  EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("f/FBearing")));
  EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("0.95")));
}


TEST_F(FootingPages, EccentricPageTablesTheLoadsAndTheirPlaces) {
  // The 1500 square's load "Post" 150 right of the centre: 750 + 150 = 900
  // from the left edge, 750 from the top one.
  DodeDizuMemberClass* f = Square(QStringLiteral("F1"));
  f->GetLoadCollection(1)->GetAdditionalLoad(1)->setName(QStringLiteral("Post"));
  const QString text = PrintAll(rt_FootCriticalCalculation);
  EXPECT_TRUE(text.contains(QStringLiteral("AppliedLoads"))) << qPrintable(text);
  // Force used; moment, lateral force, lateral moment and axial force not.
  EXPECT_TRUE(text.contains(QStringLiteral("Post+----"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("WidthdistanceLengthdistance")));
  EXPECT_TRUE(text.contains(QStringLiteral("Post900mm750mm"))) << qPrintable(text);
  EXPECT_LT(text.indexOf(QStringLiteral("ConsiderloadswithanEccentricity")), text.indexOf(QStringLiteral("Post900mm")));
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("All distances are relative to the top left corner."))));
  // The page as a picture, to be looked at.
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc && doc->numPages() == 1);
  doc->page(0)->renderToImage(100, 100).save(QDir::temp().filePath(QStringLiteral("zuri_footing_eccentric_page.png")));
}

TEST_F(FootingPages, PlanAndSectionDrawIntoTheirBoxes) {
  DodeDizuMemberClass* f = Square(QStringLiteral("F1"));
  f->Calculate(true, true, false, &settings, nullptr);
  ASSERT_TRUE(f->calculated());
  for (bool section : {true, false}) {
    SCOPED_TRACE(section ? "section" : "plan");
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      TVeskCanvas canvas;
      canvas.Attach(&painter);
      TVeskRect box;
      box.Create(100, 50, 400, 350);
      DrawFootDrawing(canvas, box, settings, *f, section);
    }
    image.save(QDir::temp().filePath(section ? QStringLiteral("zuri_footing_page_section.png")
                                             : QStringLiteral("zuri_footing_page_plan.png")));
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        (QRect(100, 50, 301, 301).contains(x, y) ? inside : outside) += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(FootingPages, PrintToFitShrinksTheFontToItsMinimumAtMost) {
  // Forty loads make the tables longer than a 400-pixel frame at any size.
  DodeDizuMemberClass* big = Square(QStringLiteral("F1"));
  for (int i = 0; i < 40; ++i)
    big->GetLoadCollection(1)->CreateAndAddAdditionalLoad()->setName(QStringLiteral("Load %1").arg(i));
  DodeDizuMemberClass* small = Square(QStringLiteral("F2"));
  for (DodeDizuMemberClass* f : {big, small}) f->Calculate(true, true, false, &settings, nullptr);
  QImage image(1600, 1200, QImage::Format_RGB32), scratchImage(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TVeskCanvas canvas, scratch;
  canvas.Attach(&painter);
  scratch.SetDevice(&scratchImage);
  settings.systemData.MinimumFontSize = 5;
  struct Case {
    const char* what;
    DodeDizuMemberClass* member;
    bool fit;
    int right, bottom;
    double points;
  } cases[] = {{"too long: down to the minimum", big, true, 1600, 400, 5},
               {"too long without PrintToFit", big, false, 1600, 400, 12},
               {"fits as it is", small, true, 1600, 1200, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    canvas.setFont(font);
    settings.systemData.PrintToFit = c.fit;
    TVeskRect frame;
    frame.Create(0, 0, c.right, c.bottom);
    FitFootPageFont(canvas, scratch, settings, *c.member, frame, 1, true);
    EXPECT_DOUBLE_EQ(canvas.font().pointSizeF(), c.points);
    EXPECT_FALSE(settings.systemData.PrintToDummyCanvas);
  }
}

TEST_F(FootingPages, SummaryTableWrapsIntoBlocksPastCombinationSixteen) {
  // Twenty combinations of one set: the columns pass the middle of the
  // frame and wrap into further blocks with their own labels, the last
  // ones past combination 16 included.
  DodeDizuMemberClass* f = Square(QStringLiteral("F1"));
  DodeDizuLoadCollectionClass* set = f->GetLoadCollection(1);
  for (int k = 1; k <= 20; ++k) {
    DodeDizuMemberLoadCombinationDataClass* c = set->CreateAndAddCombinationData();
    c->setName(QStringLiteral("LC%1").arg(k));
  }
  PrintAll(rt_FootCalculation);
  ASSERT_GE(pageTexts.size(), 1);
  const QString& page = pageTexts[0];
  EXPECT_GE(page.count(QStringLiteral("GravityForce(kN)")), 2) << qPrintable(page);
  for (int k : {1, 16, 17, 20}) EXPECT_TRUE(page.contains(QStringLiteral("LC%1").arg(k))) << k;
}

TEST_F(FootingPages, SummaryValuesLineUpOnTheirDecimalPoint) {
  // One combination: force, moment, pressures and ratio of different
  // lengths ("200.0", "88.9", "0.95"...) share the column of their ".".
  DodeDizuMemberClass* f = Square(QStringLiteral("F1"));
  f->GetLoadCollection(1)->CreateAndAddCombinationData()->setName(QStringLiteral("LC1"));
  PrintAll(rt_FootCalculation);
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc);
  const auto boxes = doc->page(0)->textList();
  double column = -1;
  for (const auto& box : boxes)
    if (box->text().endsWith(QStringLiteral("LC1"))) column = box->boundingBox().left();
  QStringList all;
  for (const auto& box : boxes) all << box->text();
  ASSERT_GE(column, 0) << qPrintable(all.join(QLatin1Char('|')));
  QList<double> dots;
  QStringList values;
  for (const auto& box : boxes) {
    const QRectF r = box->boundingBox();
    const qsizetype p = box->text().indexOf(QLatin1Char('.'));
    if (p < 0 || r.left() < column - 30 || r.left() > column + 150) continue;
    dots << box->charBoundingBox(static_cast<int>(p)).left();
    values << box->text();
  }
  ASSERT_GE(dots.size(), 3) << qPrintable(values.join(QLatin1Char(' ')));
  for (double d : dots) EXPECT_NEAR(d, dots.front(), 0.6) << qPrintable(values.join(QLatin1Char(' ')));
}

TEST_F(FootingPages, StandardFormsAroundAMarkForceANewPage) {
  settings.systemData.PrintingJobSummary = true;
  DodeDizuMemberClass* marks[] = {Square(QStringLiteral("F1")), Square(QStringLiteral("F2")), Square(QStringLiteral("F3"))};
  for (DodeDizuMemberClass* m : marks) m->setCurrPrintToComps(true);
  for (bool before : {true, false}) {
    SCOPED_TRACE(before);
    marks[1]->STDSelection()->ClearReportSTDSelections();
    forms.Add(QStringLiteral("Cover"));
    VeskReportSTDSelectionClass* form = marks[1]->STDSelection()->CreateAndAddReportSTDSelection(
        QStringLiteral("Cover"), rt_FootCalculation, false, rt_STD);
    form->setPrintBefore(before);
    form->setPrintToReport(true);
    settings.reportSelect()->SetDefaults();
    PrintAll(rt_FootCalculation);
    auto pageOf = [&](const QString& what) {
      for (int i = 0; i < pageTexts.size(); ++i)
        if (pageTexts[i].contains(what)) return i;
      return -1;
    };
    const int f1 = pageOf(QStringLiteral("Mark=F1")), f2 = pageOf(QStringLiteral("Mark=F2")),
              f3 = pageOf(QStringLiteral("Mark=F3")), cover = pageOf(QStringLiteral("FormCover"));
    ASSERT_GE(cover, 0);
    EXPECT_EQ(f1, 0);
    if (before) {
      // F2 would have shared F1's page; it follows the form, F3 below it.
      EXPECT_EQ(cover, 1);
      EXPECT_EQ(f2, 2);
      EXPECT_EQ(f3, 2);
    } else {
      EXPECT_EQ(f2, 0);
      EXPECT_EQ(cover, 1);
      EXPECT_EQ(f3, 2);
    }
  }
}

}  // namespace

namespace {

// A print never changes what it prints. The blocks of a footing with back
// fill and an upstand move to its depths the first time it is drawn; that
// drawing, inside the print, had set the footing to be calculated again:
// the next pages and summaries then read "NOT designed" and the footing
// showed as needing calculation.
struct PrintEntry {
  const char* what;
  ReportTypeSet type;
  bool one;  // the window's print of the current mark alone
};

class FootingPrintKeepsState : public FootingPages, public ::testing::WithParamInterface<PrintEntry> {
 protected:
  // Every combination's result of the mark, byte for byte.
  static QByteArray Results(const DodeDizuMemberClass& f) {
    QByteArray r;
    for (int k = 1; k <= f.calculationData()->numberOfCombinationData(); ++k) {
      const DodeDizuCombinationDataSaveDataType d = f.calculationData()->GetCombinationData(k)->resultData;
      r += QByteArray(reinterpret_cast<const char*>(&d), sizeof d);
    }
    return r;
  }
};

TEST_P(FootingPrintKeepsState, TheFootingsStayCalculatedWithTheirResults) {
  const PrintEntry e = GetParam();
  // 1500 square, 600 deep founded at 900 with a 100 upstand: back fill
  // from 0 to -300, the footing from -300 to -900. 200 kN at 150 mm:
  // 200/2.25 = 88.9 kPa, + 30/(1.5^3/6) = 53.3 gives 142.2 kPa, f/F 0.95.
  DodeDizuMemberClass* marks[] = {Square(QStringLiteral("F1")), Square(QStringLiteral("F2"))};
  for (DodeDizuMemberClass* f : marks) {
    f->setFoundingDepth(900);
    f->setUpStand(100);
    f->GetLoadCollection(1)->CreateAndAddCombinationData()->setName(QStringLiteral("LC1"));
    f->GetLoadCollection(1)->CreateAndAddCombinationData()->setName(QStringLiteral("LC2"));
    f->Calculate(true, true, false, &settings, nullptr);
    ASSERT_TRUE(f->calculated());
  }
  QList<QByteArray> results;
  QList<CalculationStatusTypeSet> states;
  for (DodeDizuMemberClass* f : marks) {
    states << f->calculationStatus();
    results << Results(*f);
  }
  table.SetDrawer(e.type, [&](TReportRun& run, VeskReportSelectItemClass&) {
    DodeDizuMemberClass* only = e.one ? marks[0] : nullptr;
    if (e.type == rt_FootCalculation)
      PrintFootCalculationSummary(run, model, only);
    else if (only)
      PrintFootMemberReport(run, *only, e.type == rt_FootCriticalCalculation);
    else
      PrintFootCalculations(run, model, nullptr, e.type == rt_FootCriticalCalculation);
  });
  AddItem(rt_Foot, e.type, QStringLiteral("Footing calculations"));
  EXPECT_TRUE(Print()) << "a mark printed as not designed leaves the run incomplete";
  const QString text = FootFlat(ReadPdf(PdfPath()).texts.join(QString()));
  EXPECT_FALSE(text.contains(QStringLiteral("NOTdesigned"))) << qPrintable(text);
  // The first page as a picture, to be looked at.
  if (std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath()); doc && doc->numPages() > 0)
    doc->page(0)->renderToImage(100, 100).save(
        QDir::temp().filePath(QStringLiteral("zuri_footing_print_kept_%1.png").arg(QString::fromLatin1(e.what))));
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("ADOPT : 1500mm square x 600mm deep founded at 900 mm"))))
      << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("142.2")) && text.contains(QStringLiteral("0.95"))) << qPrintable(text);
  for (int i = 0; i < 2; ++i) {
    DodeDizuMemberClass* f = marks[i];
    EXPECT_TRUE(f->calculated()) << i;
    EXPECT_EQ(f->calculationStatus(), states[i]) << i;
    EXPECT_EQ(f->GetStateIndex(nullptr, false), 1) << i;
    EXPECT_EQ(Results(*f), results[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFootingPrint, FootingPrintKeepsState,
                         ::testing::Values(PrintEntry{"SummaryOfEveryMark", rt_FootCalculation, false},
                                           PrintEntry{"SummaryOfTheMark", rt_FootCalculation, true},
                                           PrintEntry{"CriticalPages", rt_FootCriticalCalculation, false},
                                           PrintEntry{"EveryCombinationsPagesOfTheMark", rt_FootAllCalculation, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
