// The footing schedule laid out and drawn onto a recording device (one page
// of a page image, CAD output), and printed through the report dispatcher
// into a PDF file read back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QRegularExpression>

#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "DodeDizuFailedChecks.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "../../../footing/tests/FootingTestSoil.h"
#include "DodeDizuSystemData.h"
#include "PrintFootSchedule.h"
#include "ReportsTestSupport.h"
#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskReportSelection.h"
#include "VeskRounding.h"
#include "VeskViewData.h"

using namespace reports_test;

namespace foot_schedule_test {

const QChar kNbsp(0x00A0);

// Schedules "ALL SCHEDULES", "GF", "FF" and the empty "SCHEDULE 1" of a
// footing model: on GF F1 (600 square, 400 deep, 2 off) and F2 (900 Dia,
// 500 deep) with F1's size option F1~S1, on FF F3.
struct FootScheduleJob {
  FootScheduleJob() {
    RegisterFootingClasses();
    auto owned = std::make_unique<DodeDizuModelClass>(&job);
    foot = owned.get();
    job.setModuleModel(jm_Foot, std::move(owned));
    foot->soilStrataData()->CreateDefaultData();
    all = Schedule("ALL SCHEDULES");
    gf = Schedule("GF");
    ff = Schedule("FF");
    empty = Schedule("SCHEDULE 1");
    f1 = Mark("F1", gf, est_Square, 400, 400, 0);
    f1->setNumberOf(2);
    f1->setCalculated(true);  // two off stands for its design too
    f1->currentCombinationData()->resultData.Bredth = 600;
    f1->currentCombinationData()->resultData.VolumeOfConcrete = 0.6 * 0.6 * 0.4;  // 0.144 m3
    f2 = Mark("F2", gf, est_Circle, 500, 500, 0);
    f2->currentCombinationData()->resultData.Diameter = 900;
    // pi/4 x 0.9^2 x 0.5 = 0.3181 m3
    f2->currentCombinationData()->resultData.VolumeOfConcrete = std::numbers::pi / 4 * 0.9 * 0.9 * 0.5;
    f3 = Mark("F3", ff, est_Square, 400, 400, 1.0);
    f3->currentCombinationData()->resultData.Bredth = 1000;
    s1 = Option(f1, 1, 5.0);
  }
  VeskMemberScheduleClass* Schedule(const char* name) {
    VeskMemberScheduleClass* s = foot->CreateAndAddMemberSchedule();
    s->setName(QString::fromLatin1(name));
    return s;
  }
  DodeDizuMemberClass* Mark(const QString& name, VeskMemberScheduleClass* schedule, ElementShapeTypeSet type,
                            double footing, double founding, double volume) {
    auto* f = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    f->setMarkName(name);
    f->setMemberSchedule(schedule);
    f->setPrintToSched(true);
    f->setFootingType(type);
    f->setFoundingDepth(founding);
    f->setFootingDepth(footing);
    DodeDizuCombinationDataClass* r = f->calculationData()->CreateAndAddCombinationData();
    f->setCurrentCombinationData(r);
    r->resultData.VolumeOfConcrete = volume;
    f->setCalculated(true);  // as its design leaves it
    return f;
  }
  DodeDizuMemberClass* Option(DodeDizuMemberClass* mark, int index, double volume) {
    DodeDizuMemberClass* o = Mark(mark->markName() + QStringLiteral("~S") + QString::number(index),
                                  mark->memberSchedule(), mark->footingType(), mark->footingDepth(),
                                  mark->foundingDepth(), volume);
    o->memberData.MemberType = mt_FootAltSize;
    o->setSourceMember(mark);
    o->setAlternativeIndex(index);
    o->currentCombinationData()->resultData = mark->currentCombinationData()->resultData;
    o->currentCombinationData()->resultData.VolumeOfConcrete = volume;
    return o;
  }

  // F2 made a footing that fails uplift: 1200 Dia (its least), 400 deep,
  // founded 1000 on 150 kPa soil of phi 0 and 30 kN uplift. Its weight is
  // not counted, phi 0 lifts no soil cone and no dead load holds it down:
  // nothing resists the uplift (ratio 999), calculated as the window does.
  void FailF2OnUplift(VeskSystemDataClass& settings) {
    f2->setFootSoil(footing_test::TestSoil(*foot->soilStrataData(), 150, 18, 0));
    f2->setMinBredth(1200);
    f2->setFoundingDepth(1000);
    f2->setFootingDepth(400);
    f2->setCheckForUpLift(true);
    f2->setAddUpliftLoad(30);
    f2->Calculate(true, true, false, &settings, nullptr);
  }

  VeskModelClass job{nullptr};
  DodeDizuModelClass* foot = nullptr;
  VeskMemberScheduleClass *all = nullptr, *gf = nullptr, *ff = nullptr, *empty = nullptr;
  DodeDizuMemberClass *f1 = nullptr, *f2 = nullptr, *f3 = nullptr, *s1 = nullptr;
};

class FootScheduleTest : public ::testing::Test, public FootScheduleJob {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    messagesBefore = InstallVeskMessageService(&messages);
    settings.systemData.PrintToPrinter = false;
    // Three decimals: 0.606 m3 prints as it is.
    settings.inertiaRound()->setSignficantDigits1(3);
    settings.inertiaRound()->setSignficantDigits2(3);
    settings.inertiaRound()->setRoundUpTo(0);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    canvas.setFont(f);
    measure.setFont(f);
    measureImage = MeasuringImage(96, 96);
    measure.SetDevice(&measureImage);
  }
  void TearDown() override {
    canvas.Detach();
    if (painter.isActive()) painter.end();
    InstallVeskMessageService(messagesBefore);
  }

  TFootScheduleResult Draw(VeskMemberScheduleClass* schedule, int page, int width = 2300, int height = 3000,
                           VeskCADDataClass* cad = nullptr) {
    if (painter.isActive()) {
      canvas.Detach();
      painter.end();
    }
    device = std::make_unique<RecordingPaintDevice>(96, width, height);
    painter.begin(device.get());
    canvas.Attach(&painter);
    TFootScheduleCall call;
    call.canvas = &canvas;
    call.measureCanvas = &measure;
    call.model = &job;
    call.schedule = schedule;
    call.settings = &settings;
    call.page = page;
    call.recordClickAreas = true;
    call.CADData = cad;
    call.pageRect = [width, height] {
      TVeskRect r;
      r.Create(0, 0, width, height);
      return r;
    };
    TVeskRect cursor;
    return PrintFootSchedule(call, cursor);
  }

  QString Text() const {
    QStringList t;
    for (const auto& r : device->engine.texts) t << r.text;
    return t.join(u'|');
  }
  const RecordingPaintEngine::Text* Run(const QString& part) const {
    for (const auto& r : device->engine.texts)
      if (r.text.contains(part)) return &r;
    return nullptr;
  }
  int HHeight() const { return GetOutputTextHeight(canvas, QStringLiteral("H"), nullptr); }

  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<RecordingPaintDevice> device;
  QPainter painter;
  TVeskCanvas canvas;
  QImage measureImage;
  TVeskCanvas measure;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

// Each footing type's size text as it prints, with and without its depths.
TEST_F(FootScheduleTest, SizeTextsGiveTheFootingTypeAndItsDepths) {
  auto& r = f1->currentCombinationData()->resultData;
  struct Case {
    ElementShapeTypeSet type;
    double width, breadth;
    bool depth, founding;
    QStringList runs;
  };
  const Case cases[] = {
      {est_Rectangle, 600, 900, true, false, {QStringLiteral("600 W x 900 B x 400 D")}},
      {est_Square, 0, 600, false, false, {QStringLiteral("600 square")}},
      {est_Strip, 450, 0, false, false, {QStringLiteral("450 W strip")}},
      {est_Rectangle, 600, 900, true, true,
       {QStringLiteral("600 W x 900 B x 800 D"), QStringLiteral("(found 800 below NGL)")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runs.join(u'/').toStdString());
    f1->setFootingType(c.type);
    r.RectangleWidth = c.width;
    r.Bredth = c.breadth;
    f1->setShowFootingDepth(c.depth);
    f1->setShowFoundingDepth(c.founding);
    if (c.founding) {
      f1->setFoundingDepth(800);
      f1->setFootingDepth(800);
    }
    f1->setCalculated(true);  // a new type unsets the design; these sizes stand for its design
    Draw(gf, 1);
    for (const QString& run : c.runs) EXPECT_TRUE(Run(run)) << run.toStdString() << "\n" << Text().toStdString();
    // The founding line is a line of its own, below the size.
    if (c.runs.size() == 2) EXPECT_GT(Run(c.runs[1])->baseline.y(), Run(c.runs[0])->baseline.y());
  }
  EXPECT_TRUE(Run(QStringLiteral("900 Dia x 500 D"))) << Text().toStdString();
}

// F1 with two printed size options: three size texts, the options' labels
// raised, a rule after the first two only, and "(Size Option n)" before
// each option note that is not empty (option 2 has none).
TEST_F(FootScheduleTest, SizeOptionsAreRuledOffAndLabelled) {
  DodeDizuMemberClass* s2 = Option(f1, 2, 0.2);
  for (DodeDizuMemberClass* o : {f1, s1, s2}) o->setShowFoundingDepth(false);
  s2->setShowVolumeOfConcrete(false);
  s2->setShowFootingSoilType(false);
  s2->setShowBearingCapacity(false);
  s1->currentCombinationData()->resultData.Bredth = 700;
  s2->currentCombinationData()->resultData.Bredth = 800;
  EXPECT_EQ(FootScheduleSizeText(*s1, gf), QStringLiteral("700 square x 400 D ^(Option") + kNbsp + "1)^");
  const TFootScheduleResult r = Draw(gf, 1);
  for (const char* size : {"600 square x 400 D", "700 square x 400 D", "800 square x 400 D"})
    EXPECT_TRUE(Run(QString::fromLatin1(size))) << size << "\n" << Text().toStdString();
  const auto* option1 = Run(QStringLiteral("(Option") + kNbsp + "1)");
  const auto* option2 = Run(QStringLiteral("(Option") + kNbsp + "2)");
  ASSERT_TRUE(option1 && option2) << Text().toStdString();
  // Raised and smaller than the size it follows.
  EXPECT_LT(option1->font.pointSizeF(), Run(QStringLiteral("700 square"))->font.pointSizeF());
  // The rules run from the section column to the description column, not
  // the whole table: one after F1's size, one after option 1's.
  std::vector<double> rules;
  for (const auto& l : device->engine.lines)
    if (std::abs(l.line.dy()) < 0.5 && l.line.x1() > r.tableLeft + 1 && l.line.x2() < r.right - 1)
      rules.push_back(l.line.y1());
  ASSERT_EQ(rules.size(), 2u);
  const double y600 = Run(QStringLiteral("600 square"))->baseline.y();
  const double y700 = Run(QStringLiteral("700 square"))->baseline.y();
  const double y800 = Run(QStringLiteral("800 square"))->baseline.y();
  EXPECT_TRUE(y600 < rules[0] && rules[0] < y700 && y700 < rules[1] && rules[1] < y800);
  const auto* label1 = Run(QStringLiteral("(Size Option") + kNbsp + "1)");
  ASSERT_TRUE(label1) << Text().toStdString();
  EXPECT_FALSE(Run(QStringLiteral("(Size Option") + kNbsp + "2)"));
  // Option 1's note follows its label: 5 m3 for 1 off.
  const auto* note1 = Run(QStringLiteral("Approx. Volume of Concrete = 5.000 m"));
  ASSERT_TRUE(note1) << Text().toStdString();
  EXPECT_GT(note1->baseline.y(), label1->baseline.y());
  // Each printed footing knows its page and areas.
  for (DodeDizuMemberClass* o : {f1, s1, s2}) EXPECT_EQ(o->pageIndex(), 1);
  EXPECT_FALSE(f1->descRect().isEmpty());
  EXPECT_FALSE(s1->descRect().isEmpty());
  EXPECT_LE(f1->descRect().bottom(), s1->descRect().top() + 1);
}

// GF holds F1 (2 x 0.6 x 0.6 x 0.4 = 0.288 m3) and F2 (pi/4 x 0.9^2 x 0.5
// = 0.318 m3): 0.606 m3. F3 is on FF and F1~S1 is a size option: neither
// is concrete of this schedule. The model's sum over every mark would say
// 0.288 + 0.318 + 1 + 5 = 6.606.
TEST_F(FootScheduleTest, TheTotalVolumeCountsOnlyThisSchedulesFootings) {
  const TFootScheduleTotals totals = FootScheduleTotals(*foot, *gf, &settings);
  EXPECT_NEAR(totals.volume, 2 * 0.144 + 0.318086, 1e-6);
  EXPECT_TRUE(totals.complete);
  EXPECT_NEAR(foot->volumeOfConcrete(), 6.606086, 1e-6);  // every mark, options too
  EXPECT_NEAR(FootScheduleTotals(*foot, *ff, &settings).volume, 1.0, 1e-9);

  gf->viewData()->setShowScheduleNote(true);
  gf->setNote(QStringLiteral("Pads poured with the slab"));
  Draw(gf, 1);
  const QString text = Text();
  for (const char* line : {"NOTE: Refer to Soil report for founding conditions & expected founding depth",
                           "W = width, L = length, D = depth, Dia = Diameter", "Total Volume of Concrete = 0.606 m",
                           " Approx (Builder to check)", "NGL = Natural Ground Level", "Pads poured with the slab"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
  // The lines after the first stand in by the width of "NOTE: ".
  EXPECT_GT(Run(QStringLiteral("W = width"))->baseline.x(), Run(QStringLiteral("NOTE: Refer"))->baseline.x());
}

// Whether the volume and NGL lines print is asked of every printed mark,
// not of the last one visited; a printed mark without a result leaves the
// total unknown.
TEST_F(FootScheduleTest, TheVolumeLineFollowsAnyPrintedMarkAndNeverCountsAnUncheckedOne) {
  gf->viewData()->setShowScheduleNote(true);
  f2->setShowVolumeOfConcrete(false);
  f2->setShowFoundingDepth(false);
  Draw(gf, 1);
  EXPECT_TRUE(Text().contains(QStringLiteral("Total Volume of Concrete = 0.606 m"))) << Text().toStdString();
  EXPECT_TRUE(Text().contains(QStringLiteral("NGL = Natural Ground Level")));
  f1->setShowVolumeOfConcrete(false);
  f1->setShowFoundingDepth(false);
  f3->setShowVolumeOfConcrete(true);  // on another schedule: no say here
  Draw(gf, 1);
  EXPECT_FALSE(Text().contains(QStringLiteral("Total Volume of Concrete")));
  EXPECT_FALSE(Text().contains(QStringLiteral("NGL =")));
  f1->setShowVolumeOfConcrete(true);
  f2->ClearCalculationResults();  // an empty result: never sized
  f2->setShowVolumeOfConcrete(true);
  EXPECT_FALSE(FootScheduleTotals(*foot, *gf, &settings).complete);
  Draw(gf, 1);
  EXPECT_TRUE(Text().contains(QStringLiteral("Total Volume of Concrete = not checked"))) << Text().toStdString();
  // Its size and volume are not 0 either.
  EXPECT_FALSE(Text().contains(QStringLiteral("0 Dia")));
  EXPECT_TRUE(Text().contains(QStringLiteral("|not checked|")));
  EXPECT_TRUE(Text().contains(QStringLiteral("Approx. Volume of Concrete = not checked")));
}

// A footing that fails a check keeps its size on the schedule with a red
// "NOT ADEQUATE" naming the check, and its concrete leaves the total
// unknown: no total is given while a printed footing fails.
TEST_F(FootScheduleTest, AFailedFootingIsScheduledNotAdequate) {
  FailF2OnUplift(settings);
  ASSERT_TRUE(f2->calculated());
  ASSERT_EQ(f2->calculationStatus(), cst_CalculationFailed);
  EXPECT_EQ(FootingFailedChecksText(*f2), QStringLiteral("uplift"));
  EXPECT_EQ(FootingFailedChecksText(*f1), QString()) << "not calculated: nothing failed";
  EXPECT_FALSE(FootScheduleTotals(*foot, *gf, &settings).complete);
  gf->viewData()->setShowScheduleNote(true);
  for (bool printer : {false, true}) {
    SCOPED_TRACE(printer);
    settings.systemData.PrintToPrinter = printer;
    settings.systemData.PrintColor = false;
    Draw(gf, 1);
    const auto* verdict = Run(QStringLiteral("NOT ADEQUATE: fails uplift"));
    ASSERT_TRUE(verdict) << Text().toStdString();
    EXPECT_EQ(verdict->colour, printer ? QColor(Qt::black) : QColor(Qt::red));
    EXPECT_GT(verdict->baseline.y(), Run(QStringLiteral("1200 Dia x 400 D"))->baseline.y());
    EXPECT_TRUE(Text().contains(QStringLiteral("Total Volume of Concrete = not checked"))) << Text().toStdString();
  }
}

TEST_F(FootScheduleTest, WithoutTheScheduleNoteNothingFollowsTheTable) {
  gf->setNote(QStringLiteral("Pads poured with the slab"));
  gf->viewData()->setShowScheduleNote(false);
  const TFootScheduleResult r = Draw(gf, 1);
  EXPECT_FALSE(Text().contains(QStringLiteral("NOTE")));
  EXPECT_FALSE(Text().contains(QStringLiteral("Pads poured")));
  EXPECT_FALSE(Text().contains(QStringLiteral("Total Volume")));
  double lowest = 0;
  for (const auto& t : device->engine.texts) lowest = std::max(lowest, t.baseline.y());
  double outline = 0;
  for (const auto& rect : device->engine.rects) outline = std::max(outline, rect.bottom());
  EXPECT_LT(lowest, outline);
  EXPECT_EQ(r.pages, 1);
}

// A row goes to the next page unless its bottom stays above the page bottom
// less three heights of "H" (four when the mark shows its volume): the
// shortest page that keeps F2 on page 1 leaves it that reserve within a
// pixel.
TEST_F(FootScheduleTest, ARowThatDoesNotFitAboveTheReserveStartsANewPage) {
  f2->setDescription(QStringLiteral("Pad under the stair"));
  f2->setNote(QStringLiteral("Step the base\r\nto suit the fall"));
  for (bool volume : {false, true}) {
    SCOPED_TRACE(volume);
    f2->setShowVolumeOfConcrete(volume);
    int lo = 110, hi = 3000;  // F2 on page 2 at lo, on page 1 at hi
    Draw(gf, 1, 2300, hi);
    ASSERT_EQ(f2->pageIndex(), 1);
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      Draw(gf, 1, 2300, mid);
      (f2->pageIndex() == 1 ? hi : lo) = mid;
    }
    const TFootScheduleResult r = Draw(gf, 1, 2300, hi);
    ASSERT_EQ(f2->pageIndex(), 1);
    const int reserve = (volume ? 4 : 3) * HHeight();
    const int bottom = int(f2->descRect().bottom());
    EXPECT_GT(r.pageBottom - reserve - bottom, 0);
    EXPECT_LE(r.pageBottom - reserve - bottom, 1);
    // One pixel less and F2 starts page 2 under its own title and captions;
    // page 1's rows leave nothing on it.
    Draw(gf, 1, 2300, lo);
    EXPECT_NE(f2->pageIndex(), 1);
    EXPECT_TRUE(Run(QStringLiteral("F1")));
    EXPECT_FALSE(Run(QStringLiteral("F2")));
    Draw(gf, 2, 2300, lo);
    EXPECT_EQ(f1->pageIndex(), 1);
    EXPECT_EQ(f2->pageIndex(), 2);
    EXPECT_TRUE(Run(QStringLiteral("F2"))) << Text().toStdString();
    EXPECT_FALSE(Run(QStringLiteral("F1"))) << Text().toStdString();
    EXPECT_TRUE(Run(QStringLiteral("GF")));
    EXPECT_TRUE(Run(QStringLiteral("Size required")));
    EXPECT_FALSE(device->engine.rects.empty());  // its outline
  }
}

// CAD output is one drawing: no page breaks however short the page.
TEST_F(FootScheduleTest, CADOutputIsOneDrawing) {
  gf->viewData()->setShowCrossSections(true);
  Draw(gf, 2, 2300, 250);
  ASSERT_EQ(f2->pageIndex(), 2);
  VeskCADDataClass cad(nullptr);
  const TFootScheduleResult r = Draw(gf, 0, 2300, 250, &cad);
  EXPECT_EQ(r.pages, 1);
  EXPECT_EQ(f1->pageIndex(), 1);
  EXPECT_EQ(f2->pageIndex(), 1);
  // Both rows and the notes in one drawing taller than the page.
  EXPECT_GT(cad.CADImage().Extents().height(), 250);
}

// A missing section file draws the footing's own plan in the picture box,
// which becomes the footing's picture area.
TEST_F(FootScheduleTest, AMissingSectionFileDrawsTheFootingsOwnSection) {
  gf->viewData()->setShowCrossSections(true);
  f1->setCrossSectionPath(QStringLiteral("/nowhere/"));
  f1->setCrossSectionName(QStringLiteral("pad.dxf"));
  Draw(gf, 1);
  EXPECT_FALSE(Text().contains(QStringLiteral("Can not find CAD file")));
  const QRectF pict = f1->pictRect();
  ASSERT_FALSE(pict.isEmpty());
  int inside = 0;
  for (const auto& l : device->engine.lines)
    if (pict.contains(l.line.p1()) && pict.contains(l.line.p2())) ++inside;
  EXPECT_GE(inside, 4);  // the square's four sides
  // The box is square at the top of the section column.
  EXPECT_NEAR(pict.width(), pict.height() + 2, 1);
}

// The job report: the dispatcher's footing-schedule row prints GF and FF,
// never "ALL SCHEDULES" by itself nor the empty schedule.
class FootSchedulePdfTest : public ::testing::Test, public ReportRunFixture, public FootScheduleJob {
 protected:
  void SetUp() override {
    RegisterFootScheduleDrawer(table);
    gf->viewData()->setShowScheduleNote(true);
    // Chosen for this report.
    settings.systemData.PrintingJobSummary = true;
    for (DodeDizuMemberClass* m : {f1, f2, f3, s1}) m->setCurrPrintToSched(true);
  }
  bool PrintSchedules() {
    if (!p_Added) AddItem(rt_Foot, rt_FootSchedule, QStringLiteral("Footing schedule"));
    p_Added = true;
    TReportRun run = NewRun();
    run.model = &job;
    return PrintReportPasses(screen, run, false, table);
  }
  bool p_Added = false;
};

TEST_F(FootSchedulePdfTest, JobReportPrintsEveryScheduleWithFootings) {
  ASSERT_TRUE(PrintSchedules());
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_EQ(pages.texts.size(), 2) << pages.texts.join(u'#').toStdString() << messages.count();
  const QString all = pages.texts.join(u'\n');
  EXPECT_FALSE(all.contains(QStringLiteral("ALL SCHEDULES")));
  EXPECT_FALSE(all.contains(QStringLiteral("SCHEDULE 1")));
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("GF")));
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("F1")));
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("Total Volume of Concrete")));
  EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("FF")));
  EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("F3")));
}

// Printing the schedule draws each footing's section, which places its
// blocks at its depths (F1's back fill 0 to -500, F3's upstand): the
// Printed to PDF: the failing footing reads its size, "NOT ADEQUATE" and the
// failed check; the sound F1 none; the total is not given. By hand F2's
// concrete is pi/4 x 1.2^2 x 0.4 = 0.452 m3, never added to GF's total.
TEST_F(FootSchedulePdfTest, AFailedFootingPrintsNotAdequateAndNoTotal) {
  FailF2OnUplift(settings);
  ASSERT_TRUE(PrintSchedules());
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_EQ(pages.texts.size(), 2);
  const QString gfPage = pages.texts[0];
  EXPECT_TRUE(gfPage.contains(QStringLiteral("1200 Dia x 400 D"))) << gfPage.toStdString();
  EXPECT_EQ(gfPage.count(QStringLiteral("NOT ADEQUATE: fails uplift")), 1) << gfPage.toStdString();
  EXPECT_TRUE(gfPage.contains(QStringLiteral("Total Volume of Concrete = not checked"))) << gfPage.toStdString();
  EXPECT_FALSE(gfPage.contains(QStringLiteral("Approx (Builder to check)")));
  EXPECT_FALSE(pages.texts[1].contains(QStringLiteral("NOT ADEQUATE")));
}

// footings stay calculated, their results untouched.
TEST_F(FootSchedulePdfTest, PrintingTheScheduleLeavesTheFootingsCalculated) {
  for (VeskMemberScheduleClass* s : {gf, ff}) s->viewData()->setShowCrossSections(true);
  f1->setFoundingDepth(900);
  f3->setUpStand(150);
  QList<QByteArray> results;
  for (DodeDizuMemberClass* m : {f1, f2, f3}) {
    m->setCalculated(true);
    m->setCalculationStatus(cst_CalculationPass);
    const DodeDizuCombinationDataSaveDataType r = m->currentCombinationData()->resultData;
    results << QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
  }
  ASSERT_TRUE(PrintSchedules());
  EXPECT_TRUE(ReadPdf(PdfPath()).texts.join(u'\n').contains(QStringLiteral("F3")));
  int i = 0;
  for (DodeDizuMemberClass* m : {f1, f2, f3}) {
    SCOPED_TRACE(m->markName().toStdString());
    EXPECT_TRUE(m->calculated());
    EXPECT_EQ(m->calculationStatus(), cst_CalculationPass);
    const DodeDizuCombinationDataSaveDataType r = m->currentCombinationData()->resultData;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&r), sizeof r), results[i++]);
  }
}

// Too wide, answered "landscape": the job goes on, the schedule's page
// turns landscape, nothing is aborted.
TEST_F(FootSchedulePdfTest, ATooWideScheduleTurnsLandscapeWithoutAbortingTheJob) {
  gf->viewData()->viewData.TotalWidth = 1.5;
  messages.queueAnswer(false);
  ASSERT_TRUE(PrintSchedules());
  ASSERT_EQ(messages.questions().size(), 1);
  EXPECT_TRUE(messages.questions()[0].startsWith(QStringLiteral("Schedule too wide to fit on the page.")));
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_EQ(pages.texts.size(), 2);
  EXPECT_EQ(pages.sizesMM[0], QSizeF(297, 210));
  EXPECT_EQ(pages.sizesMM[1], QSizeF(210, 297));
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("F2")));
}

// FF holds F3, F10 and F4: its rows follow the footing settings' schedule
// order, set in the settings' schedule-order group (51 schedule index and
// alphabetically, 50 and as entered, 53 and by date edited, latest first),
// whatever order the model's list stood in before.
TEST_F(FootSchedulePdfTest, TheSchedulesRowsFollowTheFootingScheduleOrder) {
  DodeDizuMemberClass* f10 = Mark(QStringLiteral("F10"), ff, est_Square, 400, 400, 0);
  DodeDizuMemberClass* f4 = Mark(QStringLiteral("F4"), ff, est_Square, 400, 400, 0);
  struct Dates {
    DodeDizuMemberClass* mark;
    double created, edited;
  };
  for (const Dates& d : {Dates{f3, 100, 100}, Dates{f10, 200, 300}, Dates{f4, 300, 200}}) {
    d.mark->setDateCreated(d.created);
    d.mark->setDateEdited(d.edited);
    d.mark->currentCombinationData()->resultData.Bredth = 1000;
    d.mark->setCurrPrintToSched(true);
  }
  struct Case {
    int order, before;
    QStringList rows;
  };
  const Case cases[] = {
      {51, 0, {QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F10")}},
      {50, 1, {QStringLiteral("F3"), QStringLiteral("F10"), QStringLiteral("F4")}},
      {53, 0, {QStringLiteral("F10"), QStringLiteral("F4"), QStringLiteral("F3")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    settings.footSystemData()->applicationSettings()->setScheduleInOrder(c.order);
    foot->SortMemberList(c.before);
    ASSERT_TRUE(PrintSchedules());
    const PdfPages pages = ReadPdf(PdfPath());
    ASSERT_EQ(pages.texts.size(), 2);
    const QString page = pages.texts[1];
    QList<qsizetype> at;
    for (const QString& mark : c.rows) {
      at << page.indexOf(QRegularExpression(QStringLiteral("\\b") + mark + QStringLiteral("\\b")));
      EXPECT_GE(at.back(), 0) << mark.toStdString() << "\n" << page.toStdString();
    }
    EXPECT_LT(at[0], at[1]) << page.toStdString();
    EXPECT_LT(at[1], at[2]) << page.toStdString();
    EXPECT_EQ(foot->lastSortingIndex(), c.order);
  }
}

}  // namespace foot_schedule_test
