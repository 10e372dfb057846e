// The beam/column member schedule laid out and drawn onto a recording
// device (one page of a page image, the printer, CAD output), and printed
// through the report dispatcher into a PDF file read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../graphics/tests/RefusedPictureFiles.h"
#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "PrintCompSchedule.h"
#include "ReportsTestSupport.h"
#include "VeskCADData.h"
#include "VeskColor.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskMemberSchedule.h"
#include "VeskNotes.h"
#include "VeskReportSelection.h"
#include "VeskViewData.h"

using namespace reports_test;

namespace {

const QChar kNbsp(0x00A0);

QString Option(int n) { return QStringLiteral("(Option") + kNbsp + QString::number(n) + u')'; }

// The schedules "ALL SCHEDULES", "SCHEDULE 1" and "GF" of a job of three
// calculated beams: B1 on GF, B2 on "ALL SCHEDULES", B3 on SCHEDULE 1.
struct ScheduleJob {
  ScheduleJob() {
    comp = job.comp;
    all = comp->CreateAndAddMemberSchedule();
    all->setName(QStringLiteral("ALL SCHEDULES"));
    s1 = comp->CreateAndAddMemberSchedule();
    s1->setName(QStringLiteral("SCHEDULE 1"));
    gf = comp->CreateAndAddMemberSchedule();
    gf->setName(QStringLiteral("GF"));
    job.Beam(1)->setMemberSchedule(gf);
    job.Beam(2)->setMemberSchedule(all);
    job.Beam(3)->setMemberSchedule(s1);
    for (int i = 1; i <= 3; ++i) job.Beam(i)->setPrintToSched(true);
  }
  comp_test_job::CompTestJob job{3, true};
  VeskCompModelClass* comp = nullptr;
  VeskMemberScheduleClass *all = nullptr, *s1 = nullptr, *gf = nullptr;
};

class CompScheduleTest : public ::testing::Test, public ScheduleJob {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    messagesBefore = InstallVeskMessageService(&messages);
    settings().systemData.PrintToPrinter = false;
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
  VeskSystemDataClass& settings() { return job.settings; }

  // The drawing area the page border leaves on a page of that size.
  TVeskRect AreaOf(int width, int height) {
    RecordingPaintDevice d(96, width, height);
    TCompScheduleCall call = Call(nullptr, 1);
    call.pageRect = [&] {
      TVeskRect r;
      r.Create(0, 0, width, height);
      return r;
    };
    TVeskRect cursor;
    QPainter p(&d);
    TVeskCanvas c;
    c.setFont(canvas.font());
    c.Attach(&p);
    call.canvas = &c;
    const TCompScheduleResult r = PrintCompSchedule(call, cursor);
    c.Detach();
    return r.drawingArea;
  }

  TCompScheduleCall Call(VeskMemberScheduleClass* schedule, int page) {
    TCompScheduleCall call;
    call.canvas = &canvas;
    call.measureCanvas = &measure;
    call.model = job.model.get();
    call.schedule = schedule ? schedule : gf;
    call.settings = &settings();
    call.page = page;
    call.recordClickAreas = true;
    return call;
  }

  // Draws page `page` of the schedule onto a fresh recording device of the
  // page size.
  TCompScheduleResult Draw(VeskMemberScheduleClass* schedule, int page, int width = 2300, int height = 3000,
                           VeskCADDataClass* cad = nullptr) {
    if (painter.isActive()) {
      canvas.Detach();
      painter.end();
    }
    device = std::make_unique<RecordingPaintDevice>(96, width, height);
    painter.begin(device.get());
    canvas.Attach(&painter);
    TCompScheduleCall call = Call(schedule, page);
    call.CADData = cad;
    call.pageRect = [width, height] {
      TVeskRect r;
      r.Create(0, 0, width, height);
      return r;
    };
    TVeskRect cursor;
    return PrintCompSchedule(call, cursor);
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
  // x of the vertical lines drawn, relative to the table's left edge.
  std::vector<int> Separators(int left) const {
    std::vector<int> xs;
    double longest = 0;
    for (const auto& l : device->engine.lines) longest = std::max(longest, std::abs(l.line.dy()));
    // The column lines run the table's height; section pictures are shorter.
    for (const auto& l : device->engine.lines)
      if (std::abs(l.line.x1() - l.line.x2()) < 0.5 && std::abs(l.line.dy()) > 0.9 * longest) {
        const int x = int(std::lround(l.line.x1())) - left;
        if (std::find(xs.begin(), xs.end(), x) == xs.end()) xs.push_back(x);
      }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  // A page whose drawing area is 2,000 px wide.
  int PageWidthFor2000() {
    const TVeskRect a = AreaOf(2300, 3000);
    return 2300 + 2000 - (a.Right - a.Left);
  }
  VeskCompMemberClass* AddAlternative(VeskCompMemberClass* mark, MemberTypeSet kind, int index) {
    VeskCompMemberClass* alt = job.AddBeam(mark->markName() + QString::number(index), QStringLiteral("4000"), 10);
    alt->memberData.MemberType = kind;
    alt->setSourceMember(mark);
    alt->setAlternativeIndex(index);
    alt->setPrintToSched(true);
    alt->setMemberSchedule(mark->memberSchedule());
    return alt;
  }

  std::unique_ptr<RecordingPaintDevice> device;
  QPainter painter;
  TVeskCanvas canvas;
  QImage measureImage;
  TVeskCanvas measure;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

// A 2,000 px drawing area: table round(0.9 x 2000) = 1800; Mark 0.1 = 200,
// Size 0.3 = 600, Description 1800 - 800 = 1000 with sections and revisions
// hidden; with both shown Section 200, Revision 200, Description 600.
TEST_F(CompScheduleTest, ColumnsTakeTheirShareOfTheDrawingArea) {
  const int width = PageWidthFor2000();
  gf->setCaptionSection(QStringLiteral("Sect"));
  struct Case {
    bool shown;
    std::vector<int> separators;
  };
  for (const Case& k : {Case{false, {200, 800}}, Case{true, {200, 400, 600, 1200}}}) {
    SCOPED_TRACE(k.shown);
    gf->viewData()->setShowCrossSections(k.shown);
    gf->viewData()->setShowRevisions(k.shown);
    const TCompScheduleResult r = Draw(gf, 1, width);
    EXPECT_EQ(r.drawingArea.Right - r.drawingArea.Left, 2000);
    EXPECT_EQ(r.right - r.tableLeft, 1800);
    EXPECT_EQ(Separators(r.tableLeft), k.separators);
    // The outline spans the table.
    ASSERT_FALSE(device->engine.rects.empty());
    EXPECT_NEAR(device->engine.rects.back().width(), 1800, 1);
    // A hidden column's caption is not drawn.
    EXPECT_EQ(Text().contains(QStringLiteral("Sect")), k.shown) << Text().toStdString();
    EXPECT_EQ(Text().contains(QStringLiteral("Rev")), k.shown);
  }
}

TEST_F(CompScheduleTest, SizeEntriesNameTheirOptionAndSpans) {
  // B1 of three spans, the middle one of another material.
  VeskCompMemberClass* b1 = job.Beam(1);
  b1->compData.BM_lengthXAxis = QStringLiteral("3000 3000 3000");
  b1->RecalculateSpans(lat_XAxis);
  b1->setApplyMaterialToAllSpans(false);
  ASSERT_EQ(b1->numberOfMemberSpans(), 3);
  ASSERT_TRUE(b1->GetMemberSpan(2)->materialData());
  b1->GetMemberSpan(2)->materialData()->setSpanMaterialType(smt_Steel);
  AddAlternative(job.Beam(3), mt_CompAltSize, 1);
  job.Beam(3)->setMemberSchedule(gf);
  job.comp->GetMember(4)->setMemberSchedule(gf);
  Draw(gf, 1);
  const QString text = Text();
  EXPECT_TRUE(text.contains(QStringLiteral("(Spans") + kNbsp + QStringLiteral("1, 3)"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("(Span") + kNbsp + QStringLiteral("2)"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Option(1))) << text.toStdString();
}

// An option's deflection line makes it worth its label only when its last
// word is one of the mark's first 15 X-axis combination headings.
TEST_F(CompScheduleTest, DeflectionLineCountsWhenItNamesAnXCombination) {
  VeskCompMemberClass* b1 = job.Beam(1);
  const QString first = b1->GetCombinedHeading(1, lat_XAxis);
  ASSERT_FALSE(first.isEmpty());
  const QString line = QStringLiteral("Max deflection (X)    = 12 mm from ");
  struct Case {
    QString text;
    bool counts;
  };
  for (const Case& k : {Case{line + first, true}, Case{line + QStringLiteral("NOSUCH"), false},
                        Case{first + QStringLiteral(" elsewhere"), false}, Case{QString(), false},
                        Case{QStringLiteral("   "), false}}) {
    SCOPED_TRACE(k.text.toStdString());
    EXPECT_EQ(DeflectionFromXCombination(*b1, k.text), k.counts);
  }
  // With results shown an option is labelled.
  VeskCompMemberClass* alt = AddAlternative(b1, mt_CompAltSize, 1);
  alt->compData.ShowFFInSchedule = true;
  Draw(gf, 1);
  EXPECT_TRUE(Text().contains(QStringLiteral("(Size Option") + kNbsp + QStringLiteral("1)"))) << Text().toStdString();
}

TEST_F(CompScheduleTest, PrintedMarksRecordPageAndClickAreas) {
  gf->viewData()->setShowCrossSections(true);
  Draw(gf, 1);
  VeskCompMemberClass* b1 = job.Beam(1);
  VeskCompMemberClass* b3 = job.Beam(3);
  EXPECT_EQ(b1->compData.PageIndex, 1);
  EXPECT_FALSE(b1->pictRect.isEmpty());
  EXPECT_FALSE(b1->descRect.isEmpty());
  EXPECT_GT(b1->descRect.left(), b1->pictRect.right());
  // B3 is not on GF: cleared and never recorded.
  EXPECT_EQ(b3->compData.PageIndex, 0);
  EXPECT_TRUE(b3->descRect.isNull());
}

// A raster section picture is read and stretched into its square box; a
// kind without a reader here and a path that is no readable regular file (a
// folder, a FIFO, which is never opened, a picture past the size limit) draw
// nothing.
TEST_F(CompScheduleTest, SectionPicturesDrawOnlyRegularFilesOfAKnownKind) {
  TRefusedPictureFiles folder;
  ASSERT_TRUE(folder.made);
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(folder.dir.filePath(QStringLiteral("red.pdf")), "PNG"));
  gf->viewData()->setShowCrossSections(true);
  VeskCompMemberClass* b1 = job.Beam(1);
  b1->materialData()->setCrossSectionPath(folder.path() + u'/');
  struct Case {
    const char* file;
    bool drawn;
  };
  for (const Case& k : {Case{"red.png", true}, Case{"red.pdf", false}, Case{"folder.png", false}, Case{"gone.png", false},
                        Case{"pipe.png", false}, Case{"huge.png", false}}) {
    SCOPED_TRACE(k.file);
    b1->materialData()->setCrossSectionName(QString::fromLatin1(k.file));
    QImage page(2300, 3000, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter p(&page);
      TVeskCanvas c;
      c.setFont(canvas.font());
      c.Attach(&p);
      TCompScheduleCall call = Call(gf, 1);
      call.canvas = &c;
      TVeskRect cursor;
      PrintCompSchedule(call, cursor);
      c.Detach();
    }
    ASSERT_FALSE(b1->pictRect.isEmpty());
    EXPECT_EQ(page.pixelColor(b1->pictRect.center()) == QColor(Qt::red), k.drawn);
  }
  EXPECT_FALSE(folder.fifo.opened());
}

// CAD output: an SVG section picture goes into the mark's block as a filled
// outline and lines inside the picture box; an SVG that cannot be read adds
// nothing.
TEST_F(CompScheduleTest, SvgSectionPictureGoesIntoTheCadBlock) {
  QTemporaryDir folder;
  const QString svg = folder.filePath(QStringLiteral("box.svg"));
  {
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
            "<rect x='10' y='10' width='80' height='80' fill='#ff0000' stroke='none'/>"
            "<line x1='0' y1='50' x2='100' y2='50' stroke='#0000ff' stroke-width='2'/></svg>");
  }
  const QString bad = folder.filePath(QStringLiteral("bad.svg"));
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg");
  }
  gf->viewData()->setShowCrossSections(true);
  VeskCompMemberClass* b1 = job.Beam(1);
  b1->materialData()->setCrossSectionPath(folder.path() + u'/');
  job.Beam(2)->setMemberSchedule(s1);
  struct Counts {
    int red = 0, blue = 0, outside = 0;
  };
  auto collect = [&](const QString& name) {
    b1->materialData()->setCrossSectionName(name);
    VeskCADDataClass cad(nullptr);
    Draw(gf, 1, 2300, 3000, &cad);
    Counts n;
    const TVeskCADBlock* block = cad.CADImage().FindBlock(QStringLiteral("GF_B1"));
    EXPECT_TRUE(block);
    if (!block) return n;
    const QRectF box = QRectF(b1->pictRect).adjusted(-1, -1, 1, 60);  // the picture sits a gap lower
    for (const auto& e : block->Entities) {
      if (e->Color == QColorToTColor(Qt::red) && e->Kind == cek_Hatch) ++n.red;
      if (e->Color == QColorToTColor(Qt::blue) && e->Kind == cek_Polyline) ++n.blue;
      if (e->Color == QColorToTColor(Qt::red) || e->Color == QColorToTColor(Qt::blue))
        for (const QPointF& p : e->Points)
          if (!box.contains(QPointF(p.x(), std::abs(p.y())))) ++n.outside;
    }
    return n;
  };
  const Counts good = collect(QStringLiteral("box.svg"));
  EXPECT_EQ(good.red, 1);
  EXPECT_GE(good.blue, 1);
  EXPECT_EQ(good.outside, 0);
  const Counts none = collect(QStringLiteral("bad.svg"));
  EXPECT_EQ(none.red + none.blue, 0);
}

// "ALL SCHEDULES" never prints by itself; its marks print on every other
// schedule.
TEST_F(CompScheduleTest, MarksOfAllSchedulesPrintOnEverySchedule) {
  Draw(gf, 1);
  EXPECT_TRUE(Text().contains(QStringLiteral("B1")));
  EXPECT_TRUE(Text().contains(QStringLiteral("B2")));
  EXPECT_FALSE(Text().contains(QStringLiteral("B3")));
  Draw(s1, 1);
  EXPECT_TRUE(Text().contains(QStringLiteral("B2")));
  EXPECT_TRUE(Text().contains(QStringLiteral("B3")));
  EXPECT_FALSE(Text().contains(QStringLiteral("B1")));
  // With every mark on "ALL SCHEDULES" both schedules print the same marks.
  for (int i = 1; i <= 3; ++i) job.Beam(i)->setMemberSchedule(all);
  Draw(gf, 1);
  const QString onGf = Text().remove(QStringLiteral("GF"));
  Draw(s1, 1);
  EXPECT_EQ(Text().remove(QStringLiteral("SCHEDULE 1")), onGf);
}

// Against AllowableStress 1.0: 0.85 passes, 1.02 exceeds; a member that was
// not calculated is never shown as OK.
TEST_F(CompScheduleTest, StressRatioLineGivesItsVerdictInColour) {
  VeskCompMemberClass* b1 = job.Beam(1);
  b1->memberData.AllowableStress = 1.0;
  b1->compData.ShowFFInSchedule = true;
  ASSERT_TRUE(b1->calculated());
  // A beam whose checks all ran.
  b1->setCalculationStatus(cst_CalculationPass);
  struct Case {
    double ratio;
    bool printer, colour;
    const char* end;
    QColor expected;
  };
  for (const Case& k : {Case{0.85, false, false, ", OK", QColor(Qt::blue)},
                        Case{1.02, false, false, ", Exceeds Allowable", QColor(Qt::red)},
                        Case{1.02, true, false, ", Exceeds Allowable", QColor(Qt::black)},
                        Case{0.85, true, true, ", OK", QColor(Qt::blue)}}) {
    SCOPED_TRACE(k.ratio);
    SCOPED_TRACE(k.printer);
    settings().systemData.PrintToPrinter = k.printer;
    settings().systemData.PrintColor = k.colour;
    b1->compData.Maxf_F = k.ratio;
    Draw(gf, 1);
    const RecordingPaintEngine::Text* line = Run(QStringLiteral("Max stress ratio"));
    ASSERT_TRUE(line) << Text().toStdString();
    EXPECT_TRUE(line->text.endsWith(QString::fromLatin1(k.end))) << line->text.toStdString();
    EXPECT_EQ(line->colour, k.expected);
  }
  settings().systemData.PrintToPrinter = false;
  // A ratio that is no number is not checked, never OK.
  b1->compData.Maxf_F = std::numeric_limits<double>::quiet_NaN();
  Draw(gf, 1);
  const RecordingPaintEngine::Text* unknown = Run(QStringLiteral("Max stress ratio"));
  ASSERT_TRUE(unknown);
  EXPECT_TRUE(unknown->text.endsWith(QStringLiteral("= not checked"))) << unknown->text.toStdString();
  EXPECT_FALSE(unknown->text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
  // Not designed: the word its page uses, with Design's reason, never a
  // ratio "not checked" a checker would read as designed.
  b1->compData.Maxf_F = 0.85;
  b1->saveData.Calculated = false;
  b1->setNotDesignedReason(QStringLiteral("No material has been selected."));
  Draw(gf, 1);
  const RecordingPaintEngine::Text* line = Run(QStringLiteral("not designed"));
  ASSERT_TRUE(line) << Text().toStdString();
  EXPECT_EQ(line->text, QStringLiteral("not designed: No material has been selected."));
  EXPECT_FALSE(Text().contains(QStringLiteral("Max stress ratio")));
  EXPECT_FALSE(Text().contains(QStringLiteral(", OK")));
  b1->setNotDesignedReason(QString());
  // Calculated with checks left out: the checks are named, never OK.
  b1->saveData.Calculated = true;
  b1->setCalculationStatus(cst_CalculationNotFullyChecked);
  b1->compData.Maxf_F = 0.85;
  Draw(gf, 1);
  line = Run(QStringLiteral("Max stress ratio"));
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->text.contains(QStringLiteral("Not fully checked"))) << line->text.toStdString();
  EXPECT_FALSE(line->text.endsWith(QStringLiteral(", OK")));
  EXPECT_EQ(line->colour, QColor(Qt::red));
}

// The deflection line's verdict follows the limit of the heading the
// largest deflection came from (12.5 mm for a first heading without a limit
// of its own): 16.39 mm exceeds it, red; 10 mm is within it, blue.
TEST_F(CompScheduleTest, DeflectionLineGivesTheVerdictOfItsHeadingsLimitInColour) {
  VeskCompMemberClass* b1 = job.Beam(1);
  b1->compData.ShowFFInSchedule = true;
  b1->setCalculationStatus(cst_CalculationPass);
  ASSERT_TRUE(b1->calculated());
  ASSERT_TRUE(b1->appliedLCFactorsCollection());
  const QString from = b1->appliedLCFactorsCollection()->GetCombinedHeading(1);
  ASSERT_FALSE(from.isEmpty());
  b1->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setDeflLimit(0);
  ASSERT_DOUBLE_EQ(b1->GetAppliedDeflectionLimit(1), 12.5);
  for (VeskCompCalculationDataClass* data : {b1->calculationDataX(), b1->calculationDataY()})
    data->editSummary().DeflectionExceeded = false;
  VeskStoreText(b1->compData.MaxDeflectionFrom, from);
  struct Case {
    double deflection;
    const char* end;
    QColor colour;
  };
  for (const Case& c : {Case{16.39, ", Exceeds Allowable", QColor(Qt::red)}, Case{10.0, ", OK", QColor(Qt::blue)}}) {
    SCOPED_TRACE(c.deflection);
    b1->compData.MaxDeflection = c.deflection;
    Draw(gf, 1);
    const RecordingPaintEngine::Text* line = Run(QStringLiteral("Max deflection"));
    ASSERT_TRUE(line) << Text().toStdString();
    EXPECT_TRUE(line->text.endsWith(QStringLiteral(" mm from ") + from + QLatin1String(c.end))) << line->text.toStdString();
    EXPECT_EQ(line->colour, c.colour);
  }
  // Found over its combination's own limit by the calculation: never OK.
  b1->calculationDataX()->editSummary().DeflectionExceeded = true;
  Draw(gf, 1);
  const RecordingPaintEngine::Text* line = Run(QStringLiteral("Max deflection"));
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->text.endsWith(QStringLiteral(", Exceeds Allowable"))) << line->text.toStdString();
}

// CAD output: one block per mark named schedule_mark with blanks as "_",
// no page break however short the page, the note always drawn.
TEST_F(CompScheduleTest, CadOutputIsOneBlockPerMarkWithoutPageBreaks) {
  job.Beam(1)->setMarkName(QStringLiteral("B 1"));
  gf->viewData()->setShowScheduleNote(true);
  gf->setNote(QStringLiteral("Fix to slab"));
  VeskCADDataClass cad(nullptr);
  const TCompScheduleResult r = Draw(gf, 1, 2300, 300, &cad);
  QStringList blocks;
  for (const auto* b : cad.CADImage().blockTable) blocks << b->Name;
  EXPECT_EQ(blocks, (QStringList{QStringLiteral("GF_B_1"), QStringLiteral("GF_B2")}));
  EXPECT_EQ(r.pages, 1);
  QStringList texts;
  for (const auto& l : cad.CADImage().layouts)
    for (const auto& e : l->Entities)
      if (e->Kind == cek_Text) texts << e->Text;
  for (const auto& b : cad.CADImage().blocks)
    for (const auto& e : b->Entities)
      if (e->Kind == cek_Text) texts << e->Text;
  EXPECT_TRUE(texts.contains(QStringLiteral("NOTE:"))) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Fix to slab")));
  EXPECT_TRUE(texts.contains(QStringLiteral("B 1")));
  // Nothing reached the page canvas.
  EXPECT_TRUE(device->engine.texts.empty());
}

// The shortest page height on which page 1 holds the first option but not
// the last; a mark whose options do not all fit continues on page 2 with
// its name and description repeated.
TEST_F(CompScheduleTest, SizeOptionsContinueOnTheNextPage) {
  VeskCompMemberClass* b1 = job.Beam(1);
  job.Beam(2)->setMemberSchedule(s1);
  for (int i = 1; i <= 3; ++i) AddAlternative(b1, mt_CompAltSize, i);
  int height = 0;
  for (int h = 200; h <= 3000 && !height; h += 10) {
    Draw(gf, 1, 2300, h);
    if (Text().contains(Option(1)) && !Text().contains(Option(3))) height = h;
  }
  ASSERT_GT(height, 0);
  Draw(gf, 1, 2300, height);
  const QString page1 = Text();
  const TCompScheduleResult r = Draw(gf, 2, 2300, height);
  EXPECT_TRUE(r.cutMarks.isEmpty());
  const QString page2 = Text();
  EXPECT_TRUE(page2.contains(Option(3))) << page2.toStdString();
  EXPECT_FALSE(page2.contains(Option(1))) << page2.toStdString();
  EXPECT_TRUE(page2.contains(QStringLiteral("B1")));
  EXPECT_TRUE(page2.contains(QStringLiteral("Beam B1"))) << page2.toStdString() << "\n" << page1.toStdString();
}

// Critical only: the mark and its critical case, never continued; a block
// taller than an empty page is drawn cut on a page of its own, the next mark
// follows and the cut mark is named.
TEST_F(CompScheduleTest, CriticalCaseAndCutBlocks) {
  VeskCompMemberClass* b1 = job.Beam(1);
  VeskCompMemberClass* alt1 = AddAlternative(b1, mt_CompAltGeo, 1);
  VeskCompMemberClass* alt2 = AddAlternative(b1, mt_CompAltGeo, 2);
  // Cases with results open with their label.
  alt1->compData.ShowFFInSchedule = true;
  alt2->compData.ShowFFInSchedule = true;
  b1->setCriticalMember(alt2);
  alt2->setPrintToSched(false);  // critical only ignores the flag
  gf->viewData()->setShowCriticalOnly(true);
  Draw(gf, 1);
  const QString label = QStringLiteral("(Geometric Case") + kNbsp;
  EXPECT_TRUE(Text().contains(label + QStringLiteral("2)"))) << Text().toStdString();
  EXPECT_FALSE(Text().contains(label + QStringLiteral("1)")));
  gf->viewData()->setShowCriticalOnly(false);
  alt2->setPrintToSched(true);
  Draw(gf, 1);
  EXPECT_TRUE(Text().contains(label + QStringLiteral("1)")));

  // A page too short for B1's block: B1 cut on page 1, B2 on page 2.
  b1->setNote(QString(40, u'x').append(QStringLiteral("\r\n")).repeated(40));
  gf->viewData()->setShowCriticalOnly(false);
  int height = 0;
  for (int h = 200; h <= 3000 && !height; h += 20) {
    const TCompScheduleResult r = Draw(gf, 1, 2300, h);
    if (!r.cutMarks.isEmpty()) height = h;
  }
  ASSERT_GT(height, 0);
  const TCompScheduleResult r = Draw(gf, 1, 2300, height);
  EXPECT_EQ(r.cutMarks, QStringList{QStringLiteral("B1")});
  EXPECT_FALSE(Text().contains(QStringLiteral("B2")));
  Draw(gf, 2, 2300, height);
  EXPECT_TRUE(Text().contains(QStringLiteral("B2"))) << Text().toStdString();
}

// The whole report: PDF through the dispatcher, read back.
class CompSchedulePdfTest : public ::testing::Test, public ReportRunFixture, public ScheduleJob {
 protected:
  void SetUp() override {
    RegisterCompScheduleDrawer(table);
    comp->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(comp));
    VeskNotesClass* roof = comp->commonDataCollection()->CreateAndAddNote();
    roof->setName(QStringLiteral("Roof"));
    roof->setDescription(QStringLiteral("Sheeting fixed by others"));
    gf->viewData()->setShowScheduleNote(true);
    gf->setNote(QStringLiteral("~Roof~"));
    // Chosen for this report.
    settings.systemData.PrintingJobSummary = true;
    for (int i = 1; i <= 3; ++i) job.Beam(i)->setCurrPrintToSched(true);
  }
  bool PrintSchedules() {
    AddItem(rt_Comp, rt_CompSchedule, QStringLiteral("Member schedule"));
    TReportRun run = NewRun();
    run.model = job.model.get();
    return PrintReportPasses(screen, run, false, table);
  }
};

TEST_F(CompSchedulePdfTest, JobReportPrintsEverySchedule) {
  ASSERT_TRUE(PrintSchedules());
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_EQ(pages.texts.size(), 2) << pages.texts.join(u'#').toStdString();
  const QString all = pages.texts.join(u'\n');
  EXPECT_FALSE(all.contains(QStringLiteral("ALL SCHEDULES")));
  const QString& gfPage = pages.texts[1];
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("SCHEDULE 1")));
  for (const char* s : {"GF", "Mark", "Size required", "Description", "NOTE:", "Sheeting fixed by others", "B1", "B2"})
    EXPECT_TRUE(gfPage.contains(QString::fromLatin1(s))) << s << "\n" << gfPage.toStdString();
  EXPECT_FALSE(gfPage.contains(QStringLiteral("~Roof~")));
}

// A mark taller than a page prints cut on a page of its own; the run goes
// on and names the cut mark once, after the schedules.
TEST_F(CompSchedulePdfTest, AMarkTallerThanAPageIsPrintedCutAndNamed) {
  // 450 words, one a line in a description column of 0.9 - 0.1 - 0.78 =
  // 0.02 of the drawing area: far taller than an A4 page.
  job.Beam(1)->setNote(QStringLiteral("x ").repeated(450));
  gf->viewData()->setShowScheduleNote(false);
  gf->viewData()->scheduleData.FourtColWidth = 0.78;
  ASSERT_TRUE(PrintSchedules());
  const QString told = (messages.informations() + messages.dialogs()).join(u'|');
  EXPECT_EQ(told.count(QStringLiteral("GF: B1")), 1) << told.toStdString();
  const PdfPages pages = ReadPdf(PdfPath());
  // SCHEDULE 1, B1 cut on a page of its own, then B2.
  ASSERT_EQ(pages.texts.size(), 3);
  EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("B1")));
  EXPECT_FALSE(pages.texts[1].contains(QStringLiteral("B2")));
  EXPECT_TRUE(pages.texts[2].contains(QStringLiteral("B2")));
}

// A table wider than the page, answered "landscape": the schedule's pages
// start landscape and the pages printed before it stay in the file.
TEST_F(CompSchedulePdfTest, TooWideScheduleTurnsLandscapeWithoutLosingPages) {
  gf->viewData()->viewData.TotalWidth = 1.5;
  messages.queueAnswer(false);
  ASSERT_TRUE(PrintSchedules());
  ASSERT_EQ(messages.questions().size(), 1);
  EXPECT_TRUE(messages.questions()[0].startsWith(QStringLiteral("Schedule too wide to fit on the page.")));
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_EQ(pages.texts.size(), 2);
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("SCHEDULE 1")));
  EXPECT_EQ(pages.sizesMM[0], QSizeF(210, 297));
  // With the contents first the counting pass asks, the printing pass keeps
  // its answer.
  messages.clear();
  messages.queueAnswer(false);
  settings.systemData.PrintSummaryFirst = true;
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(PrintReportPasses(screen, [&] {
    TReportRun run = NewRun();
    run.model = job.model.get();
    return run;
  }(), false, table));
  EXPECT_EQ(messages.questions().size(), 1);
  const PdfPages withContents = ReadPdf(PdfPath());
  ASSERT_EQ(withContents.sizesMM.size(), 3);  // the contents page first
  EXPECT_EQ(withContents.sizesMM.last(), QSizeF(297, 210));
  EXPECT_EQ(pages.sizesMM[1], QSizeF(297, 210));
  EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("GF")));
}

}  // namespace
