// The frame results summary drawn onto a recording device (what each print
// flag brings, the blocks of a long node table, the member sizes by size and
// orientation, load types, the creep note, extreme rows), on pages that break,
// and printed through the report dispatcher into a PDF file read back.
#include <gtest/gtest.h>

#include <QSet>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "PrintCompFrameSummary.h"
#include "ReportsTestSupport.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskReportSelection.h"
#include "VeskRounding.h"

using namespace reports_test;

namespace {

QString FrameFixture(const char* name) {
  return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../../../beamcolumn/tests/data/frame/") +
                                                                  QLatin1String(name));
}

class FrameSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    messagesBefore = InstallVeskMessageService(&messages);
    settings().systemData.PrintToPrinter = false;
    frame = job.comp->CreateAndAddFrameModel(fmt_MultiFrame);
    frame->setName(QStringLiteral("F1"));
    frame->setSourceFile(QStringLiteral("/jobs/portal.txt"));
    frame->setPrintDesignedMembersOnly(false);
    frame->GetLoadCombination(1)->ClearAllLoads();
    measureImage = MeasuringImage(96, 96);
    measure.SetDevice(&measureImage);
    // The report font, as the print gives its measuring canvas: the same
    // widths whether or not an earlier test of the process drew text.
    CopySystemFont(settings(), measure);
  }
  void TearDown() override {
    canvas.Detach();
    if (painter.isActive()) painter.end();
    InstallVeskMessageService(messagesBefore);
  }
  VeskSystemDataClass& settings() { return job.settings; }

  void AllFlags(bool on) {
    for (int f = 0; f < fvf_Count; ++f) frame->setViewFlag(FrameViewFlag(f), on);
    frame->setViewFlag(fvf_ShowDrawing, false);
  }
  VeskCompFrameNodeClass* Node(double x, double y) {
    VeskCompFrameNodeClass* n = frame->CreateAndAddNode(TPoint3D{float(x), float(y), 0});
    n->setName(QString::number(frame->numberOfNodes()));
    return n;
  }
  VeskCompFrameMemberSpanClass* Span(VeskCompFrameNodeClass* a, VeskCompFrameNodeClass* b, const char* size,
                                     double rotation) {
    VeskCompFrameMemberSpanClass* s = frame->CreateAndAddMemberSpanBetween(a, b);
    s->setName(QString::number(frame->numberOfMemberSpans()));
    s->setSectionSize(QString::fromLatin1(size));
    s->setSectionRotation(rotation);
    return s;
  }
  VeskCompFrameLoadClass* Load(const char* name, FrameLoadTypeSet type, bool apply, int comb = 1) {
    VeskCompFrameLoadClass* l = frame->GetLoadCombination(comb)->CreateAndAddFrameLoad();
    l->setName(QString::fromLatin1(name));
    l->setLoadType(type);
    l->setApply(apply);
    return l;
  }
  static void Record(VeskCompFrameLoadOwner* owner, const char* name, FrameLoadTypeSet type, const char* text) {
    VeskCompFrameMemberSpanLoadClass* r = owner->CreateAndAddLoad();
    r->setName(QString::fromLatin1(name));
    r->setLoadType(type);
    r->setLoadString(QString::fromLatin1(text));
  }

  // Draws the summary (a section group, or every one) on a fresh recording
  // device; paged with pages of that height when pageHeight is given.
  TVeskRect Draw(int group = -1, int width = 2300, int height = 3000, int pageHeight = 0) {
    if (painter.isActive()) {
      canvas.Detach();
      painter.end();
    }
    device = std::make_unique<RecordingPaintDevice>(96, width, height);
    painter.begin(device.get());
    canvas.Attach(&painter);
    TFrameSummaryCall call;
    call.canvas = &canvas;
    call.measureCanvas = &measure;
    call.settings = &settings();
    call.frame = frame;
    call.sectionGroup = group;
    pages = 1;
    if (pageHeight > 0) {
      settings().systemData.PrintToPrinter = true;
      call.drawBorder = [width, pageHeight] {
        TVeskRect r;
        r.Create(20, 20, width - 20, pageHeight - 20);
        return r;
      };
      call.startNextPage = [this] { ++pages; };
    }
    TVeskRect rect;
    rect.Create(0, 0, width, height);
    PrintCompFrameSummary(call, rect);
    settings().systemData.PrintToPrinter = false;
    return rect;
  }
  QStringList Texts() const {
    QStringList t;
    for (const auto& r : device->engine.texts) t << r.text;
    return t;
  }
  int Count(const QString& text) const { return int(Texts().count(text)); }
  const RecordingPaintEngine::Text* Run(const QString& text) const {
    for (const auto& r : device->engine.texts)
      if (r.text == text) return &r;
    return nullptr;
  }

  comp_test_job::CompTestJob job{0, false};
  VeskCompFrameModelClass* frame = nullptr;
  TVeskCanvas canvas, measure;
  QImage measureImage;
  QPainter painter;
  std::unique_ptr<RecordingPaintDevice> device;
  int pages = 1;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(FrameSummaryTest, EveryFlagOffPrintsTheTitleBlockOnly) {
  Node(0, 0);
  AllFlags(false);
  Draw();
  EXPECT_EQ(Texts(), (QStringList{QStringLiteral("FRAME SUMMARY : F1"), QStringLiteral("for MULTIFRAME file : /jobs/portal.txt")}))
      << Texts().join(u'|').toStdString();
  // Section group 2 asked with action columns chosen but no action table:
  // nothing counts as a group, the title block alone is drawn.
  frame->setViewFlag(fvf_ShowAxialAtNode, true);
  Draw(2);
  EXPECT_EQ(Texts().size(), 2) << Texts().join(u'|').toStdString();
  // Without nodes the node table says so.
  frame->ClearNodes();
  frame->setViewFlag(fvf_ShowNodeData, true);
  Draw();
  EXPECT_EQ(Count(QStringLiteral("No nodes found on file")), 1);
}

TEST_F(FrameSummaryTest, ThePictureIsAThirdOfThePageWideAndOnlyARegularFileIsRead) {
  AllFlags(false);
  frame->setViewFlag(fvf_ShowDrawing, true);
  QTemporaryDir folder;
  QImage picture(300, 150, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString file = folder.filePath(QStringLiteral("frame.png"));
  ASSERT_TRUE(picture.save(file));
  const int without = Draw().Bottom;
  // 2300 div 3 = 766 px wide, 766 x 150 / 300 = 383 px high.
  frame->setImageFile(file);
  EXPECT_EQ(Draw().Bottom - without, 383);
  // A folder, a missing file or a file that is no picture: none.
  QFile junk(folder.filePath(QStringLiteral("junk.png")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();
  for (const QString& name : {folder.path(), folder.filePath(QStringLiteral("gone.png")), junk.fileName()}) {
    frame->setImageFile(name);
    EXPECT_EQ(Draw().Bottom, without) << name.toStdString();
  }
}

TEST_F(FrameSummaryTest, LongNodeTablesAreSetInBlocksSideBySide) {
  // (2000 - 400) div (400 + 3 x 20) + 1 = 1600 div 460 + 1 = 3 + 1 = 4
  // blocks; ceil(10 / 4) = 3 rows each: 3, 3, 3 and 1.
  EXPECT_EQ(FrameTableBlockCount(2000, 400, 20), 4);
  EXPECT_EQ(FrameTableRowsPerBlock(10, 4), 3);
  // A block as wide as the area, or no width to share: one block.
  EXPECT_EQ(FrameTableBlockCount(400, 400, 20), 1);
  EXPECT_EQ(FrameTableBlockCount(2000, 0, 0), 1);

  AllFlags(false);
  frame->setViewFlag(fvf_ShowNodeData, true);
  for (int i = 0; i < 9; ++i) Node(1000.0 * i, 0);
  Draw();
  EXPECT_EQ(Count(QStringLiteral("NODE")), 1);
  Node(9000, 0);
  Draw();
  const int blocks = Count(QStringLiteral("NODE"));
  EXPECT_GT(blocks, 1);
  // Every node once, the blocks two widths of "W" apart and left to right.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Count(QString::number(i)), 1) << i;
  std::vector<double> lefts;
  for (const auto& r : device->engine.texts)
    if (r.text == QLatin1String("NODE")) lefts.push_back(r.baseline.x());
  ASSERT_EQ(int(lefts.size()), blocks);
  for (size_t k = 1; k < lefts.size(); ++k) EXPECT_GT(lefts[k], lefts[k - 1]);
}

TEST_F(FrameSummaryTest, SizesAreListedBySizeAndOrientation) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  VeskCompFrameNodeClass* b = Node(0, 3000);
  VeskCompFrameNodeClass* c = Node(6000, 3000);
  Span(a, b, "310UB40.4", 0);
  Span(b, c, "310UB40.4", 90);
  Span(c, a, "310UB40.4", 0);
  const TFrameSummaryTable t = FrameSizesTable(*frame, measure, 2000);
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0].cells, (QStringList{"310UB40.4", "0^0^", "1 3"}));
  EXPECT_EQ(t.rows[1].cells, (QStringList{"310UB40.4", "90^0^", "2"}));
  // Many spans of one size: the list goes on in further rows, none wider
  // than the page allows.
  for (int i = 0; i < 60; ++i) Span(a, c, "310UB40.4", 0);
  const TFrameSummaryTable many = FrameSizesTable(*frame, measure, 600);
  // The 0 degree list of 62 spans takes a further row; each span is listed once.
  ASSERT_GT(many.rows.size(), 2u);
  EXPECT_EQ(many.rows[1].cells[0], QString());
  QStringList listed;
  for (const TFrameTableRow& r : many.rows) {
    EXPECT_LE(measure.TextWidth(r.cells.back()), 600) << r.cells.back().toStdString();
    listed += r.cells.back().split(u' ', Qt::SkipEmptyParts);
  }
  EXPECT_EQ(listed.size(), 63);
  EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), 63);
  frame->ClearSpans();
  EXPECT_TRUE(FrameSizesTable(*frame, measure, 2000).rows.empty());
}

TEST_F(FrameSummaryTest, MemberLoadTypesAndTheAppliedLoadsTable) {
  struct Case {
    int code;
    const char* type;
  };
  // A negative code is in the frame's own axes: only a force along its Y
  // axis (13, 14) is a gravity load and marked; a force along X (3, 4) or Z
  // (23, 24) is horizontal, a moment (15, 25) none, and a positive code is
  // in the member's axes.
  for (const Case& k : {Case{3, "A"}, Case{-3, "A"}, Case{13, "P"}, Case{-13, "P*"}, Case{-14, "U*"}, Case{15, "M"},
                        Case{-15, "M"}, Case{4, "U"}, Case{-4, "U"}, Case{-23, "P"}, Case{24, "U"}, Case{-24, "U"},
                        Case{25, "M"}, Case{-25, "M"}, Case{5, "Unknown"}, Case{7, "Unknown"}, Case{-7, "Unknown"},
                        Case{0, "Unknown"}})
    EXPECT_EQ(FrameMemberLoadType(k.code), QString::fromLatin1(k.type)) << k.code;

  VeskCompFrameNodeClass* a = Node(0, 0);
  VeskCompFrameNodeClass* b = Node(6000, 0);
  VeskCompFrameMemberSpanClass* s1 = Span(a, b, "310UB40.4", 0);
  VeskCompFrameMemberSpanClass* s2 = Span(b, a, "310UB40.4", 0);
  Load("DL", flt_Load, true);
  // Items: line, member, code, distance from the left and from the right
  // end (m), start and end values: 0.5 m prints as 500 mm, 0.25 m as 250 mm.
  // Each load reads as the transfer takes it: a distributed load (14) and a
  // point load (13) written -1*(value), 2.5 and 4 kN/m and 3 kN at 1200 mm
  // (a point has no end: items 5 and 7 go unused); an axial load (3) and a
  // moment about Y (23, "P" of the Y loads) as written.
  Record(s1, "DL", flt_Load, "1 1 -14 0.5 0.25 -2.5 -4");
  Record(s2, "DL", flt_Load, "2 2 -14 0.5 0.25 -2.5 -4");
  Record(s1, "DL", flt_Load, "3 1 13 1.2 4.8 -3 -3");
  Record(s1, "DL", flt_Load, "4 1 3 0 6 1.5 1.5");
  Record(s1, "DL", flt_Load, "5 1 5 0 6 1.5 1.5");
  const TFrameSummaryTable t = FrameAppliedLoadsTable(*frame, settings(), measure, 2000);
  ASSERT_EQ(t.rows.size(), 4u);
  const VeskRoundingClass* kNm = settings().pressureRound();
  const VeskRoundingClass* kN = settings().forceRound();
  const VeskRoundingClass* mm = settings().distanceRound();
  const auto L = [](const char* text) { return QString::fromLatin1(text); };
  const QStringList rows[] = {
      {L("DL"), L("U*"), kNm->GetString(2.5) + L(" kN/m"), kNm->GetString(4.0) + L(" kN/m"), mm->GetString(500.0),
       mm->GetString(250.0), L("1 2")},
      {L("DL"), L("P"), kN->GetString(3.0) + L(" kN"), QString(), mm->GetString(1200.0), QString(), L("1")},
      {L("DL"), L("A"), kN->GetString(1.5) + L(" kN"), QString(), mm->GetString(0.0), QString(), L("1")},
      // Code 5, a moment about the member's axis, the design passes over.
      {L("DL"), L("Unknown"), L("1.5"), L("1.5"), L("0"), L("6"), L("1")}};
  for (size_t i = 0; i < t.rows.size(); ++i)
    EXPECT_EQ(t.rows[i].cells.join(u'|').toStdString(), rows[i].join(u'|').toStdString()) << i;
}

// With "Print designed members only" a table left empty by it says so;
// "not found on file" only for what the file lacks.
TEST_F(FrameSummaryTest, ATableEmptiedByTheDesignedOnlyChoiceSaysSo) {
  frame->setPrintDesignedMembersOnly(true);
  Load("DL", flt_Load, true);
  EXPECT_EQ(FrameActionsTable(*frame, settings(), false).emptyText, QStringLiteral("No nodes found on file"));
  EXPECT_EQ(FrameAppliedLoadsTable(*frame, settings(), measure, 2000).emptyText,
            QStringLiteral("No applied loads were found on file"));
  VeskCompFrameMemberSpanClass* s = Span(Node(0, 0), Node(6000, 0), "310UB40.4", 0);
  Record(s, "DL", flt_Load, "1 1 14 0 0 -2 -2");
  frame->UpdateMemberSpansProperties();
  EXPECT_EQ(FrameActionsTable(*frame, settings(), false).emptyText,
            QStringLiteral("None of the 2 nodes on file is at a designed member (\"Print designed members only\")"));
  EXPECT_EQ(FrameSizesTable(*frame, measure, 2000).emptyText,
            QStringLiteral("None of the 1 sized members on file is designed (\"Print designed members only\")"));
  EXPECT_EQ(FrameAppliedLoadsTable(*frame, settings(), measure, 2000).emptyText,
            QStringLiteral("None of the 1 member loads on file is of an applied load case on a designed member "
                           "(\"Print designed members only\")"));
}

// A result case headed "(Linear)" holds the load case's linear results:
// they print under the linear headings against the load case, and no
// nonlinear part is drawn for them.
TEST_F(FrameSummaryTest, LinearResultCasesPrintUnderTheLinearHeadings) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  VeskCompFrameNodeClass* b = Node(6000, 0);
  VeskCompFrameMemberSpanClass* s = Span(a, b, "310UB40.4", 0);
  Load("DL", flt_Load, true);
  Load("DL (Linear)", flt_Result, false);
  Record(s, "DL (Linear)", flt_Action, "1 0 12 0 0 0 0 0 -12 0 0 0 0");
  Record(a, "DL (Linear)", flt_Result, "1 0 -2 0 0 0 0 0 10 0 0 0 0");
  AllFlags(true);
  frame->setViewFlag(fvf_ShowNodeResultsZ, false);
  Draw();
  const QString all = Texts().join(u'|');
  EXPECT_FALSE(all.contains(QStringLiteral("Nonlinear"))) << all.toStdString();
  const TFrameSummaryTable actions = FrameActionsTable(*frame, settings(), false);
  ASSERT_EQ(actions.rows.size(), 2u);
  EXPECT_EQ(actions.rows[0].cells.mid(3), (QStringList{settings().forceRound()->GetString(0.0),
                                                       settings().forceRound()->GetString(12.0),
                                                       settings().momentRound()->GetString(0.0)}));
  EXPECT_EQ(actions.rows[1].cells.mid(3).value(1), settings().forceRound()->GetString(-12.0));
  const TFrameSummaryTable reactions = FrameResultTable(*frame, settings(), 2);
  ASSERT_FALSE(reactions.rows.empty());
  EXPECT_EQ(reactions.rows[1].cells.value(2), settings().forceRound()->GetString(10.0)) << "node 1, Y";
}

TEST_F(FrameSummaryTest, JointLoadsGiveEachComponentItsSymbolAndMagnitude) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  Load("WL", flt_Load, true);
  // Items 3..8 flag Fx Fy Fz Mx My Mz, 9..14 their values: a node with
  // -5 kN in X and 12 kN in Y keeps both.
  Record(a, "WL", flt_JointLoad, "1 0 1 1 0 0 0 0 -5 12 0 0 0 0");
  VeskCompFrameNodeClass* b = Node(1000, 0);
  Record(b, "WL", flt_JointLoad, "2 0 0 0 0 0 0 0 0 0 0 0 0 0");
  const TFrameSummaryTable t = FrameJointLoadsTable(*frame, settings(), measure, 2000);
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0].cells[1], QStringLiteral("ArrowRight"));
  EXPECT_EQ(t.rows[0].cells[2], settings().forceRound()->GetString(5.0) + QStringLiteral(" kN"));
  EXPECT_EQ(t.rows[1].cells[1], QStringLiteral("ArrowDown"));
  EXPECT_EQ(t.rows[2].cells[1], QStringLiteral("Unknown"));
  EXPECT_EQ(t.rows[2].cells[3], QStringLiteral("2"));
}

TEST_F(FrameSummaryTest, DeflectionsCarryTheCreepFactorAndItsNote) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  Load("DL", flt_Load, true);
  Load("LL", flt_Load, true);
  Load("WL", flt_Load, false);
  // Items: node, then dx dy dz rx ry rz (mm) and six reactions (kN).
  Record(a, "DL", flt_Result, "1 0 -2.25 0 0 0 0 0 10 0 0 0 0");
  Record(a, "LL", flt_Result, "1 0 -1 0 0 0 0 0 4 0 0 0 0");
  Record(a, "WL", flt_Result, "1 3 0 0 0 0 0 2 0 0 0 0 0");
  frame->setFrameCreepFactor(2);
  AllFlags(false);
  frame->setViewFlag(fvf_ShowNodeResultsY, true);
  const TFrameSummaryTable t = FrameResultTable(*frame, settings(), 0);
  ASSERT_EQ(t.rows.size(), 1u);
  // DL: -2.25 x 2 = -4.5 mm; LL: -1 x 2 = -2 mm; WL does not apply it: 0.
  EXPECT_EQ(t.rows[0].cells, (QStringList{"1", "Y", settings().distanceRound()->GetString(-4.5),
                                          settings().distanceRound()->GetString(-2.0),
                                          settings().distanceRound()->GetString(0.0)}));
  EXPECT_EQ(t.note, QStringLiteral("NOTE: Node Deflections for DL, LL have been multiplied by a creep factor of 2.00"));
  // Reactions never take it: 10 kN stays 10 kN.
  EXPECT_EQ(FrameResultTable(*frame, settings(), 2).rows[0].cells[2], settings().forceRound()->GetString(10.0));
  EXPECT_TRUE(FrameResultTable(*frame, settings(), 2).note.isEmpty());
  // Drawn at the table's end.
  frame->setViewFlag(fvf_ShowNodeDeflectionL, true);
  Draw();
  EXPECT_EQ(Count(t.note), 1);
  frame->setFrameCreepFactor(1);
  EXPECT_TRUE(FrameResultTable(*frame, settings(), 0).note.isEmpty());
  Draw();
  EXPECT_FALSE(Texts().join(u'|').contains(QStringLiteral("creep")));
}

TEST_F(FrameSummaryTest, CombinationTablesAddTheFirstCombinationAndCreepWhereItApplies) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  // Combination 1: G applied (and crept), Q not; combination 2: Q alone.
  Load("G", flt_Load, true, 1);
  Load("Q", flt_Load, false, 1);
  Load("G", flt_Load, false, 2);
  Load("Q", flt_Load, true, 2);
  Record(a, "G", flt_Result, "1 0 -2 0 0 0 0 0 10 0 0 0 0");
  Record(a, "Q", flt_Result, "1 0 -1 0 0 0 0 0 4 0 0 0 0");
  frame->setFrameCreepFactor(2);
  AllFlags(false);
  frame->setViewFlag(fvf_ShowNodeResultsY, true);
  const QString first = frame->GetLoadCombination(1)->name();
  const QString second = frame->GetLoadCombination(2)->name();
  const TFrameSummaryTable d = FrameResultTable(*frame, settings(), 4);
  ASSERT_EQ(d.columns.size(), 4u);
  EXPECT_EQ(d.columns[2].caption1, first);
  EXPECT_EQ(d.columns[3].caption1, QStringLiteral("DL+") + second);
  // First: G x creep = -2 x 2 = -4 mm. Second: the first's -4 plus Q, not
  // crept (Q does not apply it in combination 1): -4 + (-1) = -5 mm.
  ASSERT_EQ(d.rows.size(), 1u);
  EXPECT_EQ(d.rows[0].cells.mid(2), (QStringList{settings().distanceRound()->GetString(-4.0),
                                                 settings().distanceRound()->GetString(-5.0)}));
  EXPECT_EQ(d.note, QStringLiteral("NOTE: Node Deflections for G have been multiplied by a creep factor of 2.00"));
  // Reactions are never crept: 10 kN, then 10 + 4 = 14 kN.
  const TFrameSummaryTable r = FrameResultTable(*frame, settings(), 5);
  EXPECT_EQ(r.rows[0].cells.mid(2), (QStringList{settings().forceRound()->GetString(10.0),
                                                 settings().forceRound()->GetString(14.0)}));
  EXPECT_TRUE(r.note.isEmpty());
}

TEST_F(FrameSummaryTest, NonlinearPartsNeedANonlinearLoadInTheFirstCombination) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  VeskCompFrameNodeClass* b = Node(6000, 0);
  VeskCompFrameMemberSpanClass* s = Span(a, b, "310UB40.4", 0);
  Load("DL", flt_Load, true);
  Record(s, "DL", flt_Action, "1 10 -20 0 0 0 30 -10 20 0 0 0 -30");
  Record(a, "DL", flt_Result, "1 0 -2 0 0 0 0 0 10 0 0 0 0");
  AllFlags(true);
  frame->setViewFlag(fvf_ShowNodeResultsZ, false);
  Draw();
  const QString all = Texts().join(u'|');
  EXPECT_TRUE(all.contains(QStringLiteral("Member Linear actions at nodes"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("Linear Reactions (kN)")));
  EXPECT_FALSE(all.contains(QStringLiteral("Nonlinear")));
  // The span's start actions at node 1, its end ones at node 2.
  const TFrameSummaryTable actions = FrameActionsTable(*frame, settings(), false);
  ASSERT_EQ(actions.rows.size(), 2u);
  EXPECT_EQ(actions.rows[0].cells.mid(3), (QStringList{settings().forceRound()->GetString(10.0),
                                                       settings().forceRound()->GetString(-20.0),
                                                       settings().momentRound()->GetString(30.0)}));
  EXPECT_EQ(actions.rows[1].cells.mid(3), (QStringList{settings().forceRound()->GetString(-10.0),
                                                       settings().forceRound()->GetString(20.0),
                                                       settings().momentRound()->GetString(-30.0)}));
  Load("NL(2nd order)", flt_Result, true);
  Draw();
  EXPECT_TRUE(Texts().join(u'|').contains(QStringLiteral("Member Nonlinear actions at nodes - (2nd order)")));
}

TEST_F(FrameSummaryTest, ColumnGroupsThatDoNotFitFormFurtherParts) {
  // Fixed 100 px, groups of 50: 100 + 50 + 50 = 200 <= 220, a third would
  // make 250: it opens the second part. A group wider than the page still
  // gets a part of its own.
  using Parts = std::vector<std::vector<int>>;
  EXPECT_EQ(FrameTableParts(100, {50, 50, 50}, 220), (Parts{{0, 1}, {2}}));
  EXPECT_EQ(FrameTableParts(100, {500, 50}, 220), (Parts{{0}, {1}}));
  EXPECT_EQ(FrameTableParts(100, {}, 220), (Parts{{}}));

  VeskCompFrameNodeClass* a = Node(0, 0);
  VeskCompFrameNodeClass* b = Node(6000, 0);
  VeskCompFrameMemberSpanClass* s = Span(a, b, "310UB40.4", 0);
  static const char* const names[] = {"CASE1", "CASE2", "CASE3", "CASE4", "CASE5", "CASE6"};
  for (const char* n : names) {
    Load(n, flt_Load, true);
    Record(s, n, flt_Action, "1 10 -20 0 0 0 30 -10 20 0 0 0 -30");
  }
  AllFlags(false);
  frame->setViewFlag(fvf_ShowNodeActionsL, true);
  for (FrameViewFlag f : {fvf_ShowAxialAtNode, fvf_ShowShearAtNode, fvf_ShowMomentAtNode}) frame->setViewFlag(f, true);
  Draw(-1, 700);
  const int parts = Count(QStringLiteral("Member Linear actions at nodes"));
  EXPECT_GT(parts, 1);
  // Each part repeats the fixed columns and every row; each load is in one.
  EXPECT_EQ(Count(QStringLiteral("NODE")), parts);
  EXPECT_EQ(Count(QStringLiteral("90.00")) + Count(QStringLiteral("0.00")), 2 * parts);
  for (const char* n : names) EXPECT_EQ(Count(QString::fromLatin1(n)), 1) << n;
  // The note follows the last part only.
  EXPECT_EQ(Count(QStringLiteral("Axial and Shear values are in kN, Moment is in kNm")), 1);
}

TEST_F(FrameSummaryTest, ASectionGroupDrawsItsTablesOnly) {
  Node(0, 0);
  Load("DL", flt_Load, true);
  AllFlags(true);
  EXPECT_EQ(FrameSummaryGroups(*frame), (std::vector<int>{1, 2, 3}));
  Draw(2);
  EXPECT_EQ(Count(QStringLiteral("Member Linear actions at nodes")), 1);
  EXPECT_EQ(Count(QStringLiteral("Node Co-Ordinates")), 0);
  // Without any action table the second group that counts is the results.
  frame->setViewFlag(fvf_ShowNodeActionsL, false);
  EXPECT_EQ(FrameSummaryGroups(*frame), (std::vector<int>{1, 3}));
  Draw(2);
  EXPECT_EQ(Count(QStringLiteral("Linear Reactions (kN)")), 1);
  EXPECT_EQ(Count(QStringLiteral("Member Linear actions at nodes")), 0);
  Draw(3);
  EXPECT_EQ(Texts().size(), 2);
}

TEST_F(FrameSummaryTest, ExtremeRowsAreBoldItalic) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  VeskCompFrameNodeClass* b = Node(1000, 0);
  VeskCompFrameNodeClass* c = Node(2000, 0);
  Load("DL", flt_Load, true);
  Record(a, "DL", flt_Result, "1 0 -1 0 0 0 0");
  Record(b, "DL", flt_Result, "2 0 -7 0 0 0 0");
  Record(c, "DL", flt_Result, "3 0 -3 0 0 0 0");
  AllFlags(false);
  frame->setViewFlag(fvf_ShowNodeResultsY, true);
  frame->setViewFlag(fvf_ShowNodeDeflectionL, true);
  frame->setViewFlag(fvf_MarkMinMaxresults, true);
  const TFrameSummaryTable t = FrameResultTable(*frame, settings(), 0);
  ASSERT_EQ(t.rows.size(), 3u);
  // Largest -1 at node 1, smallest -7 at node 2.
  EXPECT_TRUE(t.rows[0].marked);
  EXPECT_TRUE(t.rows[1].marked);
  EXPECT_FALSE(t.rows[2].marked);
  Draw();
  const RecordingPaintEngine::Text* marked = Run(QStringLiteral("2"));
  const RecordingPaintEngine::Text* plain = Run(QStringLiteral("3"));
  ASSERT_TRUE(marked && plain);
  EXPECT_TRUE(marked->font.bold() && marked->font.italic());
  EXPECT_FALSE(plain->font.bold() || plain->font.italic());
  frame->setViewFlag(fvf_MarkMinMaxresults, false);
  for (const TFrameTableRow& r : FrameResultTable(*frame, settings(), 0).rows) EXPECT_FALSE(r.marked);
}

TEST_F(FrameSummaryTest, ATableBrokenAcrossPagesRepeatsItsHeadingAndCaptions) {
  AllFlags(false);
  frame->setViewFlag(fvf_ShowNodeData, true);
  for (int i = 0; i < 30; ++i) Node(1000.0 * (i + 1), 0);
  // A page too narrow for a second block and too short for 30 rows.
  Draw(-1, 300, 3000, 400);
  ASSERT_GT(pages, 1);
  EXPECT_EQ(Count(QStringLiteral("Node Co-Ordinates")), pages);
  EXPECT_EQ(Count(QStringLiteral("X (mm)")), pages);
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(Count(QString::number(i)), 1) << i;
  // Nothing is drawn below a page's drawing area (page height 400, area
  // bottom 380).
  for (const auto& r : device->engine.texts) EXPECT_LT(device->TopOf(r) % 400, 380) << r.text.toStdString();
}

// The whole report: the two fixture frames through the dispatcher into a
// PDF file, one summary for each frame chosen for it.
class FrameSummaryPdfTest : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterCompFrameSummaryDrawer(table);
    struct Source {
      FrameModelTypeSet type;
      const char* file;
      const char* name;
    };
    for (const Source& s : {Source{fmt_MultiFrame, "frame_multi.txt", "PORTAL"}, Source{fmt_SpaceGass, "frame_gass.txt", "SHED"},
                            Source{fmt_MultiFrame, "frame_multi.txt", "NOT CHOSEN"}}) {
      VeskCompFrameModelClass* fm = job.comp->CreateAndAddFrameModel(s.type);
      fm->setName(QString::fromLatin1(s.name));
      fm->setSourceFile(FrameFixture(s.file));
      ASSERT_TRUE(fm->LoadDataFromFile(&job.settings)) << s.file;
      fm->setPrintDesignedMembersOnly(false);
      fm->setCurrPrintToComps(QLatin1String(s.name) != QLatin1String("NOT CHOSEN"));
    }
  }
  comp_test_job::CompTestJob job{0, false};
};

TEST_F(FrameSummaryPdfTest, EachChosenFramePrintsItsSummary) {
  AddItem(rt_Comp, rt_CompFrameSummary, QStringLiteral("Imported frame summary"));
  TReportRun run = NewRun();
  run.model = job.model.get();
  ASSERT_TRUE(PrintReportPasses(screen, run, false, table));
  if (!qEnvironmentVariableIsEmpty("ZURI_SCREENSHOT_DIR"))
    QFile::copy(PdfPath(), QDir(qEnvironmentVariable("ZURI_SCREENSHOT_DIR")).filePath(QStringLiteral("frame_summary.pdf")));
  const PdfPages pdf = ReadPdf(PdfPath());
  const QString all = pdf.texts.join(u'\n');
  EXPECT_EQ(all.count(QStringLiteral("FRAME SUMMARY : PORTAL")), 1) << all.toStdString();
  EXPECT_EQ(all.count(QStringLiteral("FRAME SUMMARY : SHED")), 1);
  EXPECT_FALSE(all.contains(QStringLiteral("NOT CHOSEN")));
  for (const char* s : {"Node Co-Ordinates", "Member Sizes", "Linear Reactions (kN)"})
    EXPECT_TRUE(all.contains(QString::fromLatin1(s))) << s;
  // The second frame starts on a page of its own.
  int shedPage = -1, portalPage = -1;
  for (int i = 0; i < pdf.texts.size(); ++i) {
    if (pdf.texts[i].contains(QStringLiteral("FRAME SUMMARY : PORTAL"))) portalPage = i;
    if (pdf.texts[i].contains(QStringLiteral("FRAME SUMMARY : SHED"))) shedPage = i;
  }
  EXPECT_GT(shedPage, portalPage);
}

}  // namespace
