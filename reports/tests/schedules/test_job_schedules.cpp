// The job's revision and treatment schedules drawn onto a recording device
// (the page image, the printer's pages) and printed through the report
// dispatcher into a PDF file read back.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "PrintRevisionSchedule.h"
#include "PrintTreatmentSchedule.h"
#include "ReportsTestSupport.h"
#include "VeskDrawText.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskReportSelection.h"
#include "VeskRevision.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemCommonData.h"
#include "VeskTextUtils.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTreatment.h"
#include "VeskViewData.h"

using namespace reports_test;

namespace {

class JobScheduleTest : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    settings.revisionSystemData()->FixUp();
    settings.treatmentSystemData()->FixUp();
    settings.systemData.PrintToPrinter = false;
    // The recording shows the table alone.
    settings.systemData.ShowBorder = false;
    model = std::make_unique<VeskModelClass>(nullptr);
    model->LoadJobLibraries(QString(), false, &settings, nullptr);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    screen.setFont(f);
    SetScheduleFontSize(8);
  }
  void TearDown() override { EndDrawing(); }
  void EndDrawing() {
    canvas.Detach();
    if (painter.isActive()) painter.end();
  }
  void SetScheduleFontSize(int size) {
    for (VeskScheduleSystemDataClass* s :
         {static_cast<VeskScheduleSystemDataClass*>(settings.revisionSystemData()),
          static_cast<VeskScheduleSystemDataClass*>(settings.treatmentSystemData())}) {
      s->scheduleFont()->setName(QStringLiteral("Liberation Sans"));
      s->scheduleFont()->setSize(size);
    }
  }
  VeskRevisionClass* AddRevision(const QString& name, const QString& description = QString(),
                                 const QString& initials = QString(), TDateTime date = 0) {
    VeskRevisionClass* r = model->CreateAndAddRevision();
    r->setName(name);
    r->setDescription(description);
    r->setUserInitials(initials);
    r->setCreationDate(date);
    return r;
  }
  TJobScheduleCall Call() {
    TJobScheduleCall call;
    call.canvas = &canvas;
    call.measureCanvas = &screen;
    call.settings = &settings;
    call.model = model.get();
    return call;
  }
  // Draws onto a fresh recording device of the page's size; material type
  // -1 draws the revisions.
  TJobScheduleResult Draw(int material = -1, int width = 2300, int height = 3000) {
    EndDrawing();
    device = std::make_unique<RecordingPaintDevice>(96, width, height);
    painter.begin(device.get());
    canvas.Attach(&painter);
    canvas.setFont(screen.font());
    cursor = TVeskRect();
    cursor.Create(0, 0, width, height);
    return material < 0 ? PrintRevisionSchedule(Call(), cursor) : PrintTreatmentSchedule(Call(), cursor, material);
  }
  // A page whose drawing area is 2,000 px wide.
  int PageWidthFor2000() {
    const TJobScheduleResult r = Draw(-1, 2300, 3000);
    return 2300 + 2000 - (r.drawingArea.Right - r.drawingArea.Left);
  }
  QString Text() const {
    QStringList t;
    for (const auto& r : device->engine.texts) t << r.text;
    return t.join(u'|');
  }
  const RecordingPaintEngine::Text* Run(const QString& text) const {
    for (const auto& r : device->engine.texts)
      if (r.text == text) return &r;
    return nullptr;
  }
  double RunWidth(const RecordingPaintEngine::Text& t) const {
    return QFontMetrics(t.font, device.get()).horizontalAdvance(t.text);
  }
  // The table's outlines: rectangles of the table's width (text cells are
  // narrower).
  int Outlines() const {
    return int(std::count_if(device->engine.rects.begin(), device->engine.rects.end(),
                             [](const QRectF& q) { return std::abs(q.width() - 1800) < 2 && q.height() > 20; }));
  }
  // x of the vertical lines, relative to the table's left edge.
  std::vector<int> Verticals(int left) const {
    std::vector<int> xs;
    for (const auto& l : device->engine.lines)
      if (std::abs(l.line.x1() - l.line.x2()) < 0.5 && std::abs(l.line.dy()) > 0.5) {
        const int x = int(std::lround(l.line.x1())) - left;
        if (std::find(xs.begin(), xs.end(), x) == xs.end()) xs.push_back(x);
      }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  bool PrintItems(const QList<QPair<ReportTypeSet, QString>>& items, bool contents = true) {
    if (contents) {
      settings.systemData.PrintSummaryFirst = true;
      AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
    }
    for (const auto& i : items) AddItem(rt_Appendix, i.first, i.second);
    TReportRun run = NewRun();
    run.model = model.get();
    return PrintReportPasses(screen, run, false, table);
  }

  std::unique_ptr<VeskModelClass> model;
  std::unique_ptr<RecordingPaintDevice> device;
  QPainter painter;
  TVeskCanvas canvas;
  TVeskRect cursor;
};

// A 2,000 px drawing area: Name round(0.1 x 2000) = 200, Description
// round(0.6 x 2000) = 1200, Date 200, table round(0.9 x 2000) = 1800, so
// User Init 1800 - 1600 = 200; the vertical lines stand at 200, 1400 and
// 1600 from the table's left edge, the outline spans 1800.
TEST_F(JobScheduleTest, RevisionListWithoutRevisionsIsAClosedTableOfCaptions) {
  const int width = PageWidthFor2000();
  const TJobScheduleResult r = Draw(-1, width);
  ASSERT_EQ(r.drawingArea.Right - r.drawingArea.Left, 2000);
  EXPECT_EQ(r.right - r.tableLeft, 1800);
  EXPECT_EQ(cursor.Right, 1800);
  for (const char* s : {"REVISION LIST", "Name", "Description", "Date", "User Init"})
    EXPECT_TRUE(Run(QString::fromLatin1(s))) << s << ": " << Text().toStdString();
  EXPECT_EQ(Verticals(r.tableLeft), (std::vector<int>{200, 1400, 1600}));

  EXPECT_EQ(Outlines(), 1);
  // The header line under the title, across the table.
  const auto header = std::find_if(device->engine.lines.begin(), device->engine.lines.end(), [&](const auto& l) {
    return std::abs(l.line.dy()) < 0.5 && std::abs(l.line.dx() - 1800) < 1;
  });
  EXPECT_NE(header, device->engine.lines.end());
  // The title in bold, 8 + 4 points; captions 8 + 2.
  EXPECT_EQ(Run(QStringLiteral("REVISION LIST"))->font.pointSize(), 12);
  EXPECT_TRUE(Run(QStringLiteral("REVISION LIST"))->font.bold());
  EXPECT_EQ(Run(QStringLiteral("Description"))->font.pointSize(), 10);
}

// A revision's row is the gap under its line plus its lowest text; a name
// alone (bold, 8 + 2 points) is as high as a row whose base-size texts take
// one line each, and a second description line makes it higher.
TEST_F(JobScheduleTest, ARevisionWithoutTextsIsAsHighAsItsName) {
  Draw();
  const int empty = cursor.Bottom;
  AddRevision(QStringLiteral("R_1"));
  Draw();
  const int bare = cursor.Bottom - empty;
  EXPECT_EQ(Text().count(u'|'), QStringLiteral("REVISION LIST|Name|Description|Date|User Init|R_1").count(u'|'));
  // Hand value: the gap round(0.2 x line height of "H") at 8 points and
  // the name's line at 10 points bold, both measured on a 96 dpi canvas.
  QFont base(QStringLiteral("Liberation Sans"));
  base.setPointSize(8);
  screen.setFont(base);
  const int gap = GetOutputLineHeight(screen, QStringLiteral("H"), nullptr, 0.2);
  QFont name = base;
  name.setPointSize(10);
  name.setBold(true);
  screen.setFont(name);
  TVeskTextColumns cols;
  VeskDrawTextClass item(nullptr);
  item.SetData(QStringLiteral("R_1"), taLeftJustify);
  TVeskRect line;
  MeasureTextLine(screen, cols, line, item);
  EXPECT_EQ(bare, gap + line.Top);

  model->GetRevision(1)->setDescription(QStringLiteral("Beams"));
  model->GetRevision(1)->setUserInitials(QStringLiteral("AB"));
  model->GetRevision(1)->setCreationDate(QDateToDateTime(QDate(2026, 3, 12)));
  Draw();
  EXPECT_EQ(cursor.Bottom - empty, bare);
  EXPECT_TRUE(Run(QStringLiteral("12/03/2026")));
  model->GetRevision(1)->setDescription(QStringLiteral("Beams\r\nColumns"));
  Draw();
  EXPECT_GT(cursor.Bottom - empty, bare);
}

// At 48 points the date (about 260 px) and "WWWW" (about 180 px) are wider
// than the text boxes of their 200 px columns (200 less twice the width of
// "H"): each wraps within its own column, Date 1400..1600 and User Init
// 1600..1800 from the table's left edge, never past the table's right edge.
TEST_F(JobScheduleTest, DateAndInitialsWrapInsideTheirOwnColumns) {
  const int width = PageWidthFor2000();
  SetScheduleFontSize(48);
  AddRevision(QStringLiteral("R_1"), QString(), QStringLiteral("WWWW"), QDateToDateTime(QDate(2026, 3, 12)));
  const TJobScheduleResult r = Draw(-1, width, 6000);
  ASSERT_EQ(r.drawingArea.Right - r.drawingArea.Left, 2000);
  int datePieces = 0, initialPieces = 0;
  for (const auto& t : device->engine.texts) {
    if (t.font.pointSize() != 48 || t.font.bold()) continue;
    const double left = t.baseline.x() - r.tableLeft, right = left + RunWidth(t);
    SCOPED_TRACE(t.text.toStdString());
    const bool date = t.text.contains(u'/') || t.text.front().isDigit();
    (date ? datePieces : initialPieces) += 1;
    EXPECT_GE(left, date ? 1400 : 1600);
    EXPECT_LE(right, date ? 1600 : 1800);
  }
  EXPECT_GE(datePieces, 2);
  EXPECT_GE(initialPieces, 2);
}

// Revisions on a short page: the page image shows the first page only.
TEST_F(JobScheduleTest, PageImageShowsTheFirstPageOnly) {
  const int width = PageWidthFor2000();
  for (int i = 1; i <= 150; ++i) AddRevision(QStringLiteral("R_%1").arg(i), QStringLiteral("Change %1").arg(i));
  const TJobScheduleResult r = Draw(-1, width, 1200);
  EXPECT_TRUE(Run(QStringLiteral("R_1")));
  EXPECT_FALSE(Run(QStringLiteral("R_150")));
  EXPECT_EQ(Text().count(QStringLiteral("REVISION LIST")), 1);
  EXPECT_EQ(r.pages, 2);
  // Closed on that page, above the page bottom less three heights of "H".
  EXPECT_EQ(Outlines(), 1);
  EXPECT_LT(cursor.Bottom, 1200 - 3 * 8);
}

// The caption's own alignment: "Center" puts the description caption in
// the middle of its 1200 px column, left justify at its text box's left.
TEST_F(JobScheduleTest, CaptionsTakeTheirHeadersAlignment) {
  const int width = PageWidthFor2000();
  VeskScheduleHeaderClass* description = settings.revisionSystemData()->GetScheduleHeader(2);
  struct Case {
    TAlignment alignment;
    double expectedCentre;  // from the table's left edge, or -1: left
  };
  for (const Case& k : {Case{taCenter, 200 + 600}, Case{taLeftJustify, -1}}) {
    description->setCaptionAlignment(k.alignment);
    const TJobScheduleResult r = Draw(-1, width);
    const auto* caption = Run(QStringLiteral("Description"));
    ASSERT_TRUE(caption);
    const double left = caption->baseline.x() - r.tableLeft;
    if (k.expectedCentre > 0)
      EXPECT_NEAR(left + RunWidth(*caption) / 2, k.expectedCentre, 3);
    else
      EXPECT_LT(left, 200 + 40);
  }
}

// The steel library's treatments under "STEEL TREATMENT", the timber ones
// not; two columns close with one vertical line at the end of Name (200).
TEST_F(JobScheduleTest, SteelTreatmentScheduleListsTheSteelLibraryOnly) {
  auto* steel = model->materialLibraries()->steelCollection()->CreateAndAddTreatment();
  steel->setName(QStringLiteral("HDG"));
  steel->setDescription(QStringLiteral("Hot dip galvanised"));
  auto* timber = model->materialLibraries()->timberCollection()->CreateAndAddTreatment();
  timber->setName(QStringLiteral("H3"));
  timber->setDescription(QStringLiteral("CCA to H3"));
  const int width = PageWidthFor2000();
  const TJobScheduleResult r = Draw(1, width);
  for (const char* s : {"STEEL TREATMENT", "Name", "Description", "HDG", "Hot dip galvanised"})
    EXPECT_TRUE(Run(QString::fromLatin1(s))) << s << ": " << Text().toStdString();
  EXPECT_FALSE(Text().contains(QStringLiteral("H3")));
  EXPECT_EQ(Verticals(r.tableLeft), std::vector<int>{200});
  EXPECT_EQ(TreatmentScheduleTitle(0), QStringLiteral("TIMBER TREATMENT"));
  EXPECT_EQ(TreatmentScheduleTitle(2), QStringLiteral("CONCRETE TREATMENT"));
  // The concrete library has none: title and the two captions, closed.
  Draw(2, width);
  EXPECT_EQ(Text(), QStringLiteral("CONCRETE TREATMENT|Name|Description"));
  EXPECT_EQ(Outlines(), 1);
}

// A red vertical pen prints black on the printer unless colour printing is
// set; on screen it keeps its colour.
TEST_F(JobScheduleTest, PensPrintBlackWithoutColourPrinting) {
  settings.revisionSystemData()->scheduleViewData()->verticalLinePen()->setColor(0x0000FF);
  struct Case {
    bool printer, colour, red;
  };
  for (const Case& k : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(k.printer);
    SCOPED_TRACE(k.colour);
    settings.systemData.PrintToPrinter = k.printer;
    settings.systemData.PrintColor = k.colour;
    Draw();
    const bool red = std::any_of(device->engine.lines.begin(), device->engine.lines.end(),
                                 [](const auto& l) { return l.colour == QColor(Qt::red); });
    EXPECT_EQ(red, k.red);
  }
  settings.systemData.PrintToPrinter = false;
}

class JobSchedulePdfTest : public JobScheduleTest {
 protected:
  void SetUp() override {
    JobScheduleTest::SetUp();
    settings.systemData.ShowBorder = true;
    RegisterRevisionScheduleDrawer(table);
    RegisterTreatmentScheduleDrawers(table);
  }
};

// 60 revisions of two description lines run over an A4 page: each page
// has the title and the captions again; the contents name "Job revisions".
TEST_F(JobSchedulePdfTest, RevisionsContinueOnFurtherPagesWithTitleAndCaptions) {
  for (int i = 1; i <= 60; ++i)
    AddRevision(QStringLiteral("R_%1").arg(i), QStringLiteral("Change %1\r\nchecked").arg(i), QStringLiteral("AB"));
  ASSERT_TRUE(PrintItems({{rt_RevisionsSchedule, QStringLiteral("Job revision schedule")}}));
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_GE(pages.texts.size(), 3) << pages.texts.join(u'#').toStdString();
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("Job revisions"))) << pages.texts[0].toStdString();
  QString all;
  for (int p = 1; p < pages.texts.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(pages.texts[p].contains(QStringLiteral("REVISION LIST")));
    EXPECT_TRUE(pages.texts[p].contains(QStringLiteral("User Init")));
    all += pages.texts[p];
  }
  for (const char* s : {"R_1", "R_30", "R_60"}) EXPECT_TRUE(all.contains(QString::fromLatin1(s))) << s;
}

// Too wide and answered "No": the table's pages turn landscape before the
// first of them starts; the contents page printed before stays. Asked once
// although the report is laid out twice.
TEST_F(JobSchedulePdfTest, TooWideRevisionListTurnsLandscapeWithoutLosingPages) {
  AddRevision(QStringLiteral("R_1"), QStringLiteral("First issue"));
  settings.revisionSystemData()->scheduleViewData()->viewData.TotalWidth = 1.5;
  messages.queueAnswer(false);
  ASSERT_TRUE(PrintItems({{rt_RevisionsSchedule, QStringLiteral("Job revision schedule")}}));
  ASSERT_EQ(messages.questions().size(), 1);
  EXPECT_TRUE(messages.questions()[0].startsWith(QStringLiteral("Revision is too wide to fit on the page.")));
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_EQ(pages.texts.size(), 2);
  EXPECT_EQ(pages.sizesMM[0], QSizeF(210, 297));
  EXPECT_EQ(pages.sizesMM[1], QSizeF(297, 210));
  EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("First issue")));
}

// The treatment rows print the library they name and are active only with
// treatments to print.
TEST_F(JobSchedulePdfTest, TreatmentRowsPrintTheirOwnLibrary) {
  auto* steel = model->materialLibraries()->steelCollection()->CreateAndAddTreatment();
  steel->setName(QStringLiteral("HDG"));
  EXPECT_EQ(NumberOfTreatments(model.get(), 0), 0);
  EXPECT_EQ(NumberOfTreatments(model.get(), 1), 1);
  ASSERT_TRUE(PrintItems({{rt_SteelTreatmentSchedule, QStringLiteral("Steel treatment schedule")}}));
  const PdfPages pages = ReadPdf(PdfPath());
  ASSERT_EQ(pages.texts.size(), 2);
  EXPECT_TRUE(pages.texts[0].contains(QStringLiteral("Steel treatment/s"))) << pages.texts[0].toStdString();
  EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("STEEL TREATMENT")));
  EXPECT_TRUE(pages.texts[1].contains(QStringLiteral("HDG")));
}

}  // namespace
