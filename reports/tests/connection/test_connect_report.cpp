// The connection calculation report: its value cells, section lines and
// check table on the results view, and its pages printed to PDF through the
// dispatcher and read back.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <limits>

#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "ConnectReportDrawers.h"
#include "ReportTextPrimitives.h"
#include "ReportsTestSupport.h"
#include "VeskCompMemberTypes.h"
#include "VeskReportSelection.h"
#include "VeskReportSummaryGroup.h"
#include "VeskReportSummaryItem.h"

using namespace reports_test;

namespace {

// 310UB40.4 (AS/NZS 3679.1 grade 300): A = 2 x 165 x 10.2 + (304 - 2 x 10.2)
// x 6.1 + 4 x (1 - pi/4) x 11.4^2 = 3366 + 1730 + 112 = 5208 mm^2 (tables
// 5210); Ix 86.4e6 mm^4, Zx 633e3, Sx 729e3 mm^3, rx 129 mm, Iy 4.45e6 mm^4,
// Zy 54.0e3, Sy 83.0e3 mm^3, ry 29.3 mm, J 157e3 mm^4, Iw 98.5e9 mm^6.
ConnectReportSection Ub310() {
  ConnectReportSection s;
  // With this flag false the section lines give only the reason the size is not known, so the
  // values below would not be printed.
  s.known = true;
  s.heading = QStringLiteral("Column material - 310UB40.4");
  s.steelType = QStringLiteral("UB");
  // Values are held in plain mm units and the section lines scale them: J = 157e3 prints as 157
  // x10^3 and Iw = 98.5e9 as 98.5 x10^9.
  s.area = 5210;
  s.Ixx = 86.4e6;
  s.Zxx = 633e3;
  s.Sxx = 729e3;
  s.Rxx = 129;
  s.J = 157e3;
  s.Iw = 98.5e9;
  s.E = 200000;
  s.Iyy = 4.45e6;
  s.Zyy = 54.0e3;
  s.Syy = 83.0e3;
  s.Ryy = 29.3;
  s.Fy = 300;
  return s;
}

// Cases differ only in name, axial force and the critical mark; the shears and the moment are the
// same in each, so a test tells two columns apart by the axial force.
ConnectReportCase Case(const QString& name, double axial, bool critical = false) {
  ConnectReportCase c;
  c.name = name;
  c.axial = axial;
  c.shearX = 1.5;
  c.shearY = 25;
  // Over 1000, so it prints with one decimal, as the 1234.6 the page test looks for.
  c.momentX = 1234.56;
  c.critical = critical;
  return c;
}

// A flange joint of two cases: a flange weld at 0.85 (a fillet weld of
// phi vw = 0.85 kN/mm against v* = 0.72 kN/mm: 0.72 / 0.85 = 0.847 -> 0.85),
// bolts in tension at 12.3 times their capacity (fails), a web stiffener not
// needed (0: "-.-") and an end plate whose ratio the engine marks 999 (fail).
ConnectReportJoint Joint(const QString& name, int cases = 2) {
  ConnectReportJoint j;
  j.name = name;
  j.calculated = true;
  j.sections = {Ub310(), Ub310()};
  // The heading is replaced after the list is filled because both sections come from the same
  // helper and would otherwise both read as the column.
  j.sections[1].heading = QStringLiteral("Rafter material - 310UB40.4");
  // A diagonal across the given rectangle stands in the joint's picture place, so the layout has
  // something to draw without a real joint.
  j.picture = [](TVeskCanvas& c, const TVeskRect& r) {
    c.MoveTo(r.Left, r.Top);
    c.LineTo(r.Right, r.Bottom);
  };
  // The axial force grows with the case: R1 has 12.5 and prints 12.50, R2 has 25. R1 alone is
  // critical.
  for (int i = 1; i <= cases; ++i) j.cases.append(Case(QStringLiteral("R%1").arg(i), 12.5 * i, i == 1));
  // Puts the same value in each case's cell, so a row's result shows once per case: four rows over
  // two cases give eight cells. It writes into j through the reference, so rows keep the order of
  // the calls.
  auto row = [&](const QString& label, ConnectResultTypeSet kind, double value, bool minimum) {
    ConnectReportRow r;
    r.label = label;
    // Three of the cell's four values are given; the last, whether the cell counts towards the
    // verdict, keeps its default, under which a ratio over the limit is a failure.
    for (int i = 0; i < cases; ++i) r.cells.append({kind, value, minimum});
    j.checks.append(r);
  };
  // The minimum mark adds a raised # to the ratio: 0.847 reads 0.85 followed by #.
  row(QStringLiteral("Rafter Flange Fillet weld = 6mm all round"), crt_FlangeWeld, 0.847, true);
  row(QStringLiteral("Rafter Top Bolts (4 off 20 Dia)in Shear ="), crt_BoltTension, 12.34, false);
  row(QStringLiteral("Column Web tension stiffener NOT required"), crt_WebTensStiffener, 0, false);
  row(QStringLiteral("Rafter end plate (20 thk x 200 Width) Flexure ="), crt_EndPlateFlexure, 999, false);
  return j;
}

// Joints are named J1, J2 and so on from 1, and each one gets the same number of cases and the
// same four checks.
ConnectReportMember Member(const QString& mark, int joints, int cases = 2) {
  ConnectReportMember m;
  m.mark = mark;
  m.description = QStringLiteral("Portal knee");
  for (int i = 1; i <= joints; ++i) m.joints.append(Joint(QStringLiteral("J%1").arg(i), cases));
  return m;
}

TEST(ConnectValueCell, PrintsTheRatioRuleAndMarksFailures) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double value;
    bool minimum;
    const char* text;
    bool red;  // against an acceptable ratio of 1
  } rows[] = {
      {0, false, "-.-", false},        {4e-7, true, "-.-", false},  {0.847, false, "0.85", false},
      {0.847, true, "0.85^#^", false}, {1.02, false, "1.02", true}, {12.34, false, "12.3", true},
      {999, false, "fail", true},      {2500, false, "fail", true}, {nan, false, "not checked", true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ConnectCheckValueText(r.value, r.minimum), QString::fromLatin1(r.text)) << r.value;
    EXPECT_EQ(ConnectCheckValueFails(r.value, 1.0), r.red) << r.value;
  }
  // A member accepting ratios to 1.05 passes 1.02.
  EXPECT_FALSE(ConnectCheckValueFails(1.02, 1.05));
  // Design actions: 2 decimals below 1000 kN, 1 from there.
  EXPECT_EQ(ConnectActionText(12.5), QStringLiteral("12.50"));
  // The decimals go by size and not by sign: 999.994 is still under 1000, so it keeps two.
  EXPECT_EQ(ConnectActionText(-999.994), QStringLiteral("-999.99"));
  EXPECT_EQ(ConnectActionText(1234.56), QStringLiteral("1234.6"));
}

// A ratio over the acceptable one never reads as it: 1.004 is "1.004", its
// fail "1.004 > 1.00"; a cell of information (counts false) is neither red
// nor a failure, whatever its value; and the joint's largest ratio decides
// even where no row shows it.
TEST(ConnectVerdict, FollowsTheRatiosThatDecideTheJoint) {
  // Decimals are added only when rounding would hide that the limit is passed: 1.004 against 1.0
  // needs three, 1.0004 needs four, and 10.04 against 10.0 needs two where 12.34 makes do with
  // one. The same 1.004 against 1.05 passes, so it stays at 1.00.
  const struct {
    double value, limit;
    const char* text;
  } texts[] = {{1.004, 1.0, "1.004"}, {0.9752, 1.0, "0.98"}, {1.0, 1.0, "1.00"}, {1.0004, 1.0, "1.0004"},
               {12.34, 1.0, "12.3"},  {10.04, 10.0, "10.04"}, {1.004, 1.05, "1.00"}};
  for (const auto& t : texts) EXPECT_EQ(ConnectRatioText(t.value, t.limit), QLatin1String(t.text)) << t.value;
  EXPECT_EQ(ConnectCheckValueText(1.004, false, 1.0), QStringLiteral("1.004"));
  EXPECT_EQ(ConnectCheckValueText(1.004, false), QStringLiteral("1.00")) << "information: no limit to pass";
  // 1.5 is well over the limit on purpose: only the last false keeps it from failing.
  const ConnectReportCell information{crt_WebTensStiffener, 1.5, false, false};
  EXPECT_FALSE(ConnectCheckValueFails(information, 1.0));
  EXPECT_TRUE(ConnectCheckValueFails(ConnectReportCell{crt_WebTension, 1.004}, 1.0));

  // The joint's own maximumRatio is left alone until the last step, so at first the cells alone
  // decide the verdict.
  ConnectReportMember m;
  m.mark = QStringLiteral("C1");
  ConnectReportJoint j;
  j.name = QStringLiteral("J1");
  j.calculated = true;
  j.cases.append(Case(QStringLiteral("R1"), 0));
  const auto row = [&](const char* label, ConnectReportCell cell) {
    ConnectReportRow r;
    r.label = QLatin1String(label);
    r.cells = {cell};
    j.checks.append(r);
  };
  row("Column Web stiffeners required - applied", information);
  // This must stay the second row: the steps below change checks[1] to move the one cell that
  // counts across the limit.
  row("Column Web tension Stress Regions overlap - apply stiffeners", {crt_WebTension, 0.9752});
  // Builds the note lines afresh from m and j at each call, so a changed cell shows in the next
  // verdict.
  const auto verdict = [&] {
    QStringList lines;
    for (const ConnectNoteLine& l : ConnectJointNoteLines(m, j)) lines << l.text;
    return lines;
  };
  // value() gives an empty string when the line is absent, so too few lines fail the comparison
  // instead of reading past the end.
  EXPECT_EQ(verdict().value(0), QStringLiteral("ADOPT : Joint J1 of C1"));
  j.checks[1].cells[0].value = 1.004;
  EXPECT_EQ(verdict().value(0), QStringLiteral("NOT ADEQUATE : Joint J1 of C1"));
  EXPECT_EQ(verdict().value(1),
            QStringLiteral("    fails Column Web tension Stress Regions overlap - apply stiffeners f/F = 1.004 > 1.00"));
  EXPECT_EQ(verdict().filter(QStringLiteral("fails")).size(), 1) << "information fails nothing";
  // Now each counting cell passes, and the failure can come only from the joint's largest ratio.
  // With no row to blame, the line gives the ratio without a label.
  j.checks[1].cells[0].value = 0.5;
  j.maximumRatio = 1.2;
  EXPECT_EQ(verdict().value(0), QStringLiteral("NOT ADEQUATE : Joint J1 of C1"));
  EXPECT_EQ(verdict().value(1), QStringLiteral("    fails f/F = 1.20 > 1.00"));
}

TEST(ConnectSectionLines, TorsionAndWarpingConstantsCarryTheirOwnUnits) {
  VeskSystemDataClass settings(nullptr);
  const ConnectReportSection s = Ub310();
  const QStringList one = ConnectSectionPropertyLines(s, settings, 1);
  const QStringList two = ConnectSectionPropertyLines(s, settings, 2);
  ASSERT_EQ(one.size(), 7);
  ASSERT_EQ(two.size(), 6);
  // Expected texts go through the same rounding settings as the report, so the test holds the
  // scale and the unit and does not depend on the number of decimals set.
  const QString inertia157 = RoundedText(settings, VeskRoundingRule::Inertia, 157);
  EXPECT_EQ(one[5], QStringLiteral("J = ") + inertia157 + QStringLiteral("x10^3^ mm^4^"));
  EXPECT_EQ(one[6], QStringLiteral("Iw = ") + RoundedText(settings, VeskRoundingRule::Inertia, 98.5) +
                        QStringLiteral("x10^9^ mm^6^"));
  EXPECT_EQ(one[1], QStringLiteral("Ixx = ") + RoundedText(settings, VeskRoundingRule::Inertia, 86.4) +
                        QStringLiteral("x10^6^ mm^4^"));
  EXPECT_TRUE(one[3].startsWith(QStringLiteral("Sxx = ")));
  EXPECT_TRUE(two[2].startsWith(QStringLiteral("Zyy = ")));
  // A lipped channel has no plastic modulus line and prints its left and
  // right minor-axis moduli: 12.6e3 mm^3 / 1000 = 12.6.
  ConnectReportSection c = s;
  c.steelType = QStringLiteral("CPR");
  c.ZyyL = 12.6e3;
  c.ZyyR = 4.8e3;
  const QStringList cOne = ConnectSectionPropertyLines(c, settings, 1);
  const QStringList cTwo = ConnectSectionPropertyLines(c, settings, 2);
  // The plastic modulus line is left blank in its place.
  EXPECT_TRUE(cOne[3].isEmpty());
  EXPECT_EQ(cTwo[2], QStringLiteral("ZyyL = ") + RoundedText(settings, VeskRoundingRule::Inertia, 12.6) +
                         QStringLiteral("x10^3^ mm^3^"));
  EXPECT_TRUE(cTwo[3].startsWith(QStringLiteral("ZyyR = ")));
  // A size not found prints no property, never 0: why it is not known.
  ConnectReportSection gone;
  // A new section is not known until told otherwise, so only the reason is set.
  gone.unknownWhy = QStringLiteral("Member = R1 is missing");
  EXPECT_EQ(ConnectSectionPropertyLines(gone, settings, 1),
            (QStringList{QStringLiteral("Properties = not known"), QStringLiteral("Member = R1 is missing")}));
  // The second column is empty, so the reason is printed once.
  EXPECT_TRUE(ConnectSectionPropertyLines(gone, settings, 2).isEmpty());
}

class ConnectSummaryView : public ::testing::Test {
 protected:
  // Qt needs a GUI application before text can be drawn with fonts.
  void SetUp() override { EnsureGuiApplication(); }
  VeskSystemDataClass settings{nullptr};
  // Keeps each drawn text with its colour and baseline, which lets the tests check colour and
  // position without reading an image.
  RecordingPaintDevice device{96, 3000, 3000};
};

TEST_F(ConnectSummaryView, TheFailingCellsAreRedAndEveryCellIsClickable) {
  ConnectReportMember m = Member(QStringLiteral("C1"), 1);
  // One case of the two carries the minimum moment; the footnote is still expected just once.
  m.joints[0].cases[0].minMoment = true;
  int clicks = 0;
  // Must be set before drawing, which calls it for each result cell. The design case it receives
  // counts from 1, unlike the index into cases.
  m.addClickResult = [&](const TVeskRect&, ConnectResultTypeSet, int designCase) {
    ++clicks;
    EXPECT_TRUE(designCase == 1 || designCase == 2);
  };
  QPainter painter(&device);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  TVeskRect area, reached;
  area.Right = 3000;
  area.Bottom = 3000;
  DrawConnectJointSummary(canvas, m, m.joints[0], reached, area, settings);
  painter.end();
  EXPECT_EQ(clicks, 8);  // four checks, two cases
  int fails = 0, passes = 0, labels = 0, footnotes = 0;
  // Stay at -1 if their texts are never drawn; a missing 12.50 then fails the position check at
  // the end.
  int axialLeft = -1, caseLeft = -1;
  for (const auto& t : device.engine.texts) {
    // Two failing rows, 12.34 and 999, in two cases each make the four red texts counted below.
    if (t.text == QLatin1String("fail") || t.text == QLatin1String("12.3")) {
      EXPECT_EQ(t.colour, QColor(Qt::red)) << t.text.toStdString();
      ++fails;
    }
    // An exact match finds the weld ratio because its raised # is drawn as a text of its own.
    if (t.text == QLatin1String("0.85")) {
      EXPECT_NE(t.colour, QColor(Qt::red));
      ++passes;
    }
    if (t.text == QLatin1String("Axial")) {
      ++labels;
      axialLeft = int(t.baseline.x());
    }
    if (t.text == QLatin1String("12.50")) caseLeft = int(t.baseline.x());
    if (t.text.startsWith(QLatin1String("# = Min Design values for Moment"))) ++footnotes;
  }
  EXPECT_EQ(fails, 4);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(footnotes, 1);
  // The case columns lie to the right of the labels.
  EXPECT_GT(caseLeft, axialLeft);
  EXPECT_GT(reached.Bottom, 0);
}

TEST_F(ConnectSummaryView, AJointNotCalculatedPrintsNoTable) {
  ConnectReportMember m = Member(QStringLiteral("C1"), 1);
  // The checks stay filled in, so the absence of the stiffener row's -.- below shows that the flag
  // alone holds the table back.
  m.joints[0].calculated = false;
  QPainter painter(&device);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  TVeskRect area, reached;
  DrawConnectJointSummary(canvas, m, m.joints[0], reached, area, settings);
  painter.end();
  QString all;
  for (const auto& t : device.engine.texts) all += t.text + u' ';
  EXPECT_TRUE(all.contains(QLatin1String("Connect joint J1 NOT designed.")));
  EXPECT_FALSE(all.contains(QLatin1String("-.-")));
}

class ConnectReport : public ::testing::Test, public ReportRunFixture {
 protected:
  QList<ConnectReportMember> members;
  PdfPages PrintAll() {
    // The list is read when the report runs, so a test may fill members at any time before the
    // print.
    RegisterConnectReportDrawers(table, [this](TReportRun&) { return members; });
    AddItem(rt_Connect, rt_ConnectCalculation, QStringLiteral("Connection calculations"));
    // An ASSERT cannot be used here: it returns without a value, and this method returns the
    // pages.
    EXPECT_TRUE(Print());
    return ReadPdf(PdfPath());
  }
};

TEST_F(ConnectReport, ThreeJointsPrintAPageEachUnderTheMarkHeading) {
  settings.systemData.PrintColor = true;
  members.append(Member(QStringLiteral("C1"), 3));
  ConnectReportMember skipped = Member(QStringLiteral("C2"), 1);
  // Both flags are cleared so that C2 is left out of the report.
  skipped.printToComps = skipped.currPrintToComps = false;
  members.append(skipped);
  const PdfPages pdf = PrintAll();
  // Stops the test before the loop indexes a page that is not there.
  ASSERT_GE(pdf.texts.size(), 3);
  for (int i = 0; i < 3; ++i) {
    const QString& page = pdf.texts[i];
    EXPECT_TRUE(page.contains(QStringLiteral("Mark: C1"))) << i;
    EXPECT_TRUE(page.contains(QStringLiteral("Joint: J%1").arg(i + 1))) << i;
    EXPECT_TRUE(page.contains(QStringLiteral("0.85#"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("12.3")));
    EXPECT_TRUE(page.contains(QStringLiteral("fail")));
    EXPECT_TRUE(page.contains(QStringLiteral("-.-")));
    EXPECT_TRUE(page.contains(QStringLiteral("1234.6")));
    // The labels are repeated with each band of cases, so their count on a page is the number of
    // bands.
    EXPECT_EQ(page.count(QStringLiteral("Moment (Mx kNm)")), 1) << "two cases fit one band";
  }
  for (const QString& page : pdf.texts) EXPECT_FALSE(page.contains(QStringLiteral("Mark: C2")));
}

TEST_F(ConnectReport, CasesPastTheRightEdgeStartASecondBandWithTheLabels) {
  members.append(Member(QStringLiteral("C1"), 1, 14));
  const PdfPages pdf = PrintAll();
  ASSERT_FALSE(pdf.texts.isEmpty());
  // The pages are joined because the second band may fall on the same page as the first or on the
  // next.
  const QString all = pdf.texts.join(QString());
  EXPECT_GE(all.count(QStringLiteral("Moment (Mx kNm)")), 2);
  EXPECT_TRUE(all.contains(QStringLiteral("R14")));
}

}  // namespace

namespace {

// The counting pass lays the pages out without a device page: the contents
// give the member its three pages and the printed file holds them once.
TEST_F(ConnectReport, TheCountingPassGivesTheMemberItsPagesAndPrintsNone) {
  // The contents come first in the file although their item is added last, so the page counts must
  // be known before the joints are printed.
  settings.systemData.PrintSummaryFirst = true;
  members.append(Member(QStringLiteral("C1"), 3));
  // The steps of PrintAll are written out here because the contents item has to be added before
  // the print.
  RegisterConnectReportDrawers(table, [this](TReportRun&) { return members; });
  AddItem(rt_Connect, rt_ConnectCalculation, QStringLiteral("Connection calculations"));
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 4);  // the contents and one page a joint
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("C1")));
  const VeskReportSummaryGroupClass* group =
      summary.FindApplicationSummaryGroup(rt_ConnectCalculation)->FindSummaryGroup(rt_ConnectCalculation);
  ASSERT_EQ(group->numberOfSummaryItems(), 1);
  // Summary items count from 1. Three pages means the joints were counted once, although they are
  // laid out in both the counting and the printing pass.
  EXPECT_EQ(group->GetSummaryItem(1)->pageCount(), 3);
  // The contents take page 0, so the third joint is at index 3.
  EXPECT_TRUE(pdf.texts[3].contains(QStringLiteral("Joint: J3")));
}

}  // namespace
