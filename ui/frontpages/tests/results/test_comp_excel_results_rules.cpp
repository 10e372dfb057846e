// The results grid's texts without a window: on a calculated two-span beam
// of the test job, and on small tables for the rules of captions and rows.
#include <gtest/gtest.h>

#include <cmath>

#include "../../../../beamcolumn/tests/support/CompTestJob.h"
#include "VeskCompExcelResultsRules.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskMemberSchedule.h"

namespace {

using comp_test_job::CompTestJob;

int RowOf(const CompResultsGrid& g, const QString& caption) {
  for (int r = 0; r < g.cells.size(); ++r)
    if (g.cells.at(r).first() == caption) return r;
  return -1;
}

// A continuous beam of two 4000 mm spans under 10 kN/m dead load on pins.
// The first applied combination ("DL", 1.35 G) gives w* = 13.5 kN/m: end
// reactions 3w*L/8 = 3 * 13.5 * 4 / 8 = 20.25 kN, the middle one
// 10w*L/8 = 67.5 kN, hogging over it w*L^2/8 = 13.5 * 16 / 8 = 27 kNm;
// pins carry no moment, so no moment rows.
TEST(CompExcelResultsRules, TwoSpanBeamColumnsRowsAndSupports) {
  CompTestJob job(0, false);
  VeskCompMemberClass* beam = job.AddBeam(QStringLiteral("B1"), QStringLiteral("4000 4000"), 10);
  ASSERT_TRUE(beam);
  job.CalculateAll();
  ASSERT_TRUE(beam->calculated());

  const CompResultsInput in = GatherCompResults(*beam, lat_XAxis);
  ASSERT_FALSE(in.combinations.isEmpty());
  const CompResultsGrid g = BuildCompResultsGrid(in, &job.settings);
  EXPECT_EQ(g.axisLabel, QStringLiteral("Results about the X-X Axis"));
  EXPECT_EQ(g.columns(), 1 + int(in.combinations.size()));
  for (int k = 0; k < in.combinations.size(); ++k) EXPECT_EQ(g.cells[0][k + 1], in.combinations[k].heading);

  const QStringList captions = {QStringLiteral("Axial(kN)(-ve = comp)"), QStringLiteral("Shear (kN)"),
                                QStringLiteral("Neg Moment(kN.m)"), QStringLiteral("Pos Moment(kN.m)"), QString(),
                                QStringLiteral("R1 Force(kN)- Left"), QStringLiteral("R2 Force(kN)"),
                                QStringLiteral("R3 Force(kN)- Right")};
  ASSERT_EQ(g.cells.size(), 1 + captions.size());
  for (int r = 0; r < captions.size(); ++r) EXPECT_EQ(g.cells[r + 1].first(), captions[r]) << r;

  const int c = 1;
  EXPECT_EQ(g.cells[0][c], beam->GetCombinedHeading(1, lat_XAxis));
  // Written with the settings' force rounding (0.1 kN).
  EXPECT_NEAR(g.cells[RowOf(g, captions[5])][c].toDouble(), 20.25, 0.06);
  EXPECT_NEAR(g.cells[RowOf(g, captions[6])][c].toDouble(), 67.5, 0.06);
  EXPECT_NEAR(g.cells[RowOf(g, captions[7])][c].toDouble(), 20.25, 0.06);
  EXPECT_NEAR(std::fabs(in.combinations[0].values[2]), 27.0, 0.01);
  EXPECT_TRUE(g.cells[3][c].startsWith(QStringLiteral("-27"))) << g.cells[3][c].toStdString();

  // Loads and results on X only: no axis choice.
  EXPECT_FALSE(CompResultsShowsAxisChoice(*beam));
}

CompResultsInput::Support Support(const char* node, QVector<double> force, QVector<double> moment,
                                  bool applied = true) {
  CompResultsInput::Support s;
  s.applied = applied;
  s.gridNode = QString::fromLatin1(node);
  s.force = force;
  s.moment = moment;
  return s;
}

CompResultsInput Input(bool column, QList<CompResultsInput::Support> supports) {
  CompResultsInput in;
  in.isColumn = column;
  for (const char* h : {"1.2G+1.5Q", "1.35G"}) {
    CompResultsInput::Combination c;
    c.heading = QString::fromLatin1(h);
    in.combinations << c;
  }
  in.supports = supports;
  return in;
}

// Names and ends: a grid/node text is kept (trimmed), an empty one counts
// the shown supports; the ends follow every reaction, shown or not.
TEST(CompExcelResultsRules, SupportCaptions) {
  struct Case {
    bool column;
    QList<CompResultsInput::Support> supports;
    QStringList captions;
  };
  const QList<Case> cases = {
      {false,
       {Support("", {1, 2}, {0, 0}), Support(" C/3 ", {1, 2}, {0, 0}), Support("", {1, 2}, {0, 0})},
       {"R1 Force(kN)- Left", "C/3 Force(kN)", "R3 Force(kN)- Right"}},
      {true, {Support("", {1, 2}, {0, 0}), Support("", {1, 2}, {0, 0})}, {"R1 Force(kN)- Top", "R2 Force(kN)- Bottom"}},
      // The first reaction not applied: the next shown is R1 and no end.
      {false,
       {Support("", {}, {}, false), Support("", {1, 2}, {0, 0}), Support("", {1, 2}, {0, 0})},
       {"R1 Force(kN)", "R2 Force(kN)- Right"}},
  };
  for (const Case& c : cases) {
    const CompResultsGrid g = BuildCompResultsGrid(Input(c.column, c.supports), nullptr);
    QStringList got;
    for (int r = 6; r < g.cells.size(); ++r) got << g.cells[r].first();
    EXPECT_EQ(got, c.captions);
  }
}

// A moment row only for a support with |M| > 0.01 in some combination,
// empty cells where it is 0.01 or less, the sign turned to the member's.
TEST(CompExcelResultsRules, MomentRowsOnlyWhereNeeded) {
  const CompResultsInput in = Input(false, {Support("", {10, 12}, {0.01, -0.01}), Support("", {20, 22}, {0.005, -7.5}),
                                            Support("", {30, 32}, {0, 0})});
  const CompResultsGrid g = BuildCompResultsGrid(in, nullptr);
  ASSERT_EQ(g.cells.size(), 6 + 1 + 2 + 1);
  EXPECT_EQ(g.cells[6], (QStringList{"R1 Force(kN)- Left", "10.00", "12.00"}));
  EXPECT_EQ(g.cells[7], (QStringList{"R2 Force(kN)", "20.00", "22.00"}));
  EXPECT_EQ(g.cells[8], (QStringList{"   Moment(kN.m)", "", "7.50"}));
  EXPECT_EQ(g.cells[9], (QStringList{"R3 Force(kN)- Right", "30.00", "32.00"}));
  for (const QStringList& row : g.cells) EXPECT_EQ(row.size(), 3);
}

// No member: the captions in two columns, nothing calculated.
TEST(CompExcelResultsRules, EmptyGridAndLabels) {
  const CompResultsGrid g = EmptyCompResultsGrid(lat_YAxis);
  EXPECT_EQ(g.axisLabel, QStringLiteral("Results about the Y-Y Axis"));
  EXPECT_EQ(g.columns(), 2);
  EXPECT_EQ(g.cells.size(), 6);
  EXPECT_EQ(CompResultsMarkCountText(nullptr), QStringLiteral("0 Marks In Current Job"));
}

TEST(CompExcelResultsRules, MarkCountText) {
  CompTestJob one(1, false);
  EXPECT_EQ(CompResultsMarkCountText(one.comp), QStringLiteral("1 Mark In Current Job"));
  CompTestJob two(1, false);
  VeskMemberClass* primary = two.comp->GetMember(1);
  VeskCompMemberClass* alternative = two.AddBeam(QStringLiteral("B1-A"), QStringLiteral("4000"), 10);
  ASSERT_TRUE(alternative);
  alternative->setMemberType(mt_CompAltSize);
  alternative->setSourceMember(primary);
  EXPECT_EQ(CompResultsMarkCountText(two.comp), QStringLiteral("1 Marks In Current Job"));
  CompTestJob three(3, false);
  EXPECT_EQ(CompResultsMarkCountText(three.comp), QStringLiteral("3 Marks In Current Job"));
}

TEST(CompExcelResultsRules, CopyTextIsTabSeparated) {
  CompResultsGrid g;
  g.cells = {{"", "A", "B"}, {"x", "1", "2"}, {"y", "3", "4"}};
  EXPECT_EQ(CompResultsCopyText(g, 1, 1, 2, 2), QStringLiteral("1\t2\n3\t4"));
  EXPECT_EQ(CompResultsCopyText(g, 0, 0, 0, 0), QString());
  EXPECT_EQ(CompResultsCopyText(g, 2, 0, 9, 9), QStringLiteral("y\t3\t4"));
}

// The hint of a mark: name, description, what its state says, and its
// sizes on lines of their own.
TEST(CompExcelResultsRules, MarkHintTellsTheStateAndTheSizes) {
  CompTestJob job(1, true);
  VeskCompMemberClass* b1 = job.Beam(1);
  ASSERT_TRUE(b1);
  const QString sizes = QStringLiteral("\r") + b1->GetSizeString(QStringLiteral("\r"));
  ASSERT_FALSE(b1->GetSizeString(QStringLiteral("\r")).isEmpty());
  const struct {
    CalculationStatusTypeSet status;
    const char* says;
  } cases[] = {{cst_CalculationPass, ", Calculated OK"},
               {cst_CalculationFailed, ", Failed criteria"},
               {cst_CalculationQuery, ", Need to calculate"},
               {cst_CalculationHeld, ", Calculation held"}};
  for (const auto& c : cases) {
    b1->setCalculationStatus(c.status);
    EXPECT_EQ(CompResultsMarkHint(*b1, b1, true), QStringLiteral("B1, Beam B1") + QLatin1String(c.says) + sizes)
        << c.says;
  }
}

// A frame mark to calculate tells why when its frame model's file changed
// or went.
TEST(CompExcelResultsRules, FrameMarkHintNamesItsSourceFile) {
  CompTestJob job(1, false);
  VeskCompMemberClass* f1 = job.Beam(1);
  VeskCompFrameModelClass* frame = job.comp->CreateAndAddFrameModel(fmt_MultiFrame);
  f1->setMemberType(mt_CompFrame);
  f1->setFrameModel(frame);
  const struct {
    bool changed, missing;
    const char* says;
  } cases[] = {{true, false, ", Frame source file changed"}, {false, true, ", Frame source file missing"}};
  for (const auto& c : cases) {
    f1->setCalculationStatus(cst_CalculationQuery);
    frame->setSourceFileChanged(c.changed);
    frame->setSourceFileMissing(c.missing);
    EXPECT_TRUE(CompResultsMarkHint(*f1, f1, false).startsWith(QStringLiteral("B1, Beam B1") + QLatin1String(c.says)))
        << CompResultsMarkHint(*f1, f1, false).toStdString();
  }
}

// A mark on a schedule takes its colour (0x00BBGGRR), red while selected,
// struck out off the schedule's print and underlined off the calculations.
TEST(CompExcelResultsRules, MarkLookFollowsTheSchedule) {
  CompTestJob job(2, false);
  VeskMemberClass* b1 = job.comp->GetMember(1);
  VeskMemberClass* b2 = job.comp->GetMember(2);
  EXPECT_TRUE(CompResultsMarkLookOf(*b2, true).plain);
  VeskMemberScheduleClass* schedule = job.comp->CreateAndAddMemberSchedule();
  schedule->setColor(0x00FF00);
  b1->setMemberSchedule(schedule);
  const struct {
    bool printToSched, printToComps, selected;
    QColor colour;
    bool strikeOut, underline;
  } cases[] = {{true, true, false, QColor(0, 255, 0), false, false},
               {false, true, false, QColor(0, 255, 0), true, false},
               {true, false, true, QColor(Qt::red), false, true}};
  for (const auto& c : cases) {
    b1->setPrintToSched(c.printToSched);
    b1->setPrintToComps(c.printToComps);
    const CompResultsMarkLook look = CompResultsMarkLookOf(*b1, c.selected);
    EXPECT_FALSE(look.plain);
    EXPECT_EQ(look.colour, c.colour);
    EXPECT_EQ(look.strikeOut, c.strikeOut);
    EXPECT_EQ(look.underline, c.underline);
  }
}

}  // namespace
