// The duration factors editor: a table per action of each member load's
// value in each combination, coloured by dead load and maximum, and the
// group's multiplier of each combination, which recomputes the values.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

#include "../../../../../beamcolumn/tests/support/CompTestJob.h"
#include "DodeDizuDurationFactorsEditor.h"
#include "EventWaits.h"
#include "FootLoadSetTestJob.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"

namespace foot_loadset_test {
namespace {

const QColor kYellow{255, 255, 0};
const QColor kSkyBlue{166, 202, 240};
const QColor kGrey{128, 128, 128};

std::unique_ptr<TFormDodeDizuDurationFactorsEditor> OpenFactors(FootLoadSetJob& t) {
  auto d = std::make_unique<TFormDodeDizuDurationFactorsEditor>();
  d->InitialiseData(nullptr, t.job, &t.settings);
  d->show();
  (void)WaitActive(d.get());
  return d;
}

// Two loads whose combinations differ, set by hand: A has DL and Live, B
// has dl (the same row) and Wind.
class FootDurationFactorsGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DL", "Live", "Wind"}) t.set->CreateAndAddDurationFactor()->setName(QLatin1String(name));
    t.set->GetDurationFactorByName(QStringLiteral("Live"))->setMultiplier(0.8);
    DodeDizuMemberLoadClass* a = t.AddMemberLoad("A1", 1);
    DodeDizuMemberLoadClass* b = t.AddMemberLoad("B1", 2);
    Combination(a, "DL", 12, true, false);
    Combination(a, "Live", 7.5, false, true);
    Combination(b, "dl", 20, true, true);
    Combination(b, "Wind", -3, false, false);
  }
  static void Combination(DodeDizuMemberLoadClass* load, const char* name, double force, bool dead, bool maximum) {
    DodeDizuMemberLoadCombinationDataClass* c = load->CreateAndAddCombinationData();
    c->setName(QLatin1String(name));
    c->combinationData.GravityForce = force;
    c->combinationData.GravityMoment = force / 10;
    c->combinationData.LateralForceX = 3;
    c->combinationData.LateralForceY = 4;
    c->combinationData.IsDeadLoad = dead;
    c->combinationData.IsMaxGForce = maximum;
  }
  FootLoadSetJob t;
};

TEST_F(FootDurationFactorsGridTest, RowsAreTheUnionOfTheCombinationsColouredByDeadLoadAndMaximum) {
  auto d = OpenFactors(t);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Duration factors editor"));
  EXPECT_EQ(d->helpKeyword, QStringLiteral("Load_Duration_Factors"));
  EXPECT_EQ(d->undoController().undoCount(), 1);
  EXPECT_EQ(d->pcActions->currentWidget(), d->FrameGravityForce);
  QStringList tabs;
  for (int i = 0; i < d->pcActions->count(); ++i) tabs << d->pcActions->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Gravity force", "Gravity moment", "Lateral force", "Lateral moment"}));
  EXPECT_EQ(d->lbDeadLoad->text(), QStringLiteral("Force from Dead Load"));
  EXPECT_EQ(d->lbMaximum->text(), QStringLiteral("Maximum force for reaction"));

  TVeskCellGrid& g = *d->FrameGravityForce->sgFactors;
  ASSERT_EQ(g.columnCount(), 5);
  EXPECT_EQ(g.horizontalHeaderItem(1)->text(), QStringLiteral("Combination"));
  EXPECT_EQ(g.horizontalHeaderItem(2)->text(), QStringLiteral("Multiplier"));
  EXPECT_EQ(g.horizontalHeaderItem(3)->text(), QStringLiteral("A1"));
  EXPECT_EQ(g.horizontalHeaderItem(4)->text(), QStringLiteral("B1"));
  ASSERT_EQ(g.DataRowCount(), 3);
  struct Row {
    const char *name, *multiplier, *a, *b;
    QColor aColour, bColour;
  } rows[] = {
      {"DL", "1.00", "12.00", "20.00", kYellow, kSkyBlue},  // B's is both: the maximum shows
      {"Live", "0.80", "7.50", "", kSkyBlue, kGrey},
      {"Wind", "1.00", "", "-3.00", kGrey, QColor()},
  };
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(rows[r].name);
    EXPECT_EQ(g.CellText(r, 1), QLatin1String(rows[r].name));
    EXPECT_EQ(g.CellText(r, 2), QLatin1String(rows[r].multiplier));
    EXPECT_TRUE(g.IsCellEditable(r, 2));
    EXPECT_FALSE(g.IsCellEditable(r, 3));
    EXPECT_EQ(g.CellText(r, 3), QLatin1String(rows[r].a));
    EXPECT_EQ(g.CellText(r, 4), QLatin1String(rows[r].b));
    if (rows[r].aColour.isValid()) EXPECT_EQ(g.CellBackground(r, 3), rows[r].aColour);
    if (rows[r].bColour.isValid()) EXPECT_EQ(g.CellBackground(r, 4), rows[r].bColour);
  }
  EXPECT_NE(g.CellBackground(2, 4), kGrey);
  EXPECT_EQ(d->FrameGravityMoment->sgFactors->CellText(0, 4), QStringLiteral("2.00"));
  d->resize(640, 360);
  EXPECT_TRUE(WaitPainted(d.get()));
  SaveReviewShot(d.get(), "foot_duration_factors_editor");
}

// Only a circle has lateral resultants: sqrt(3² + 4²) = 5.
TEST_F(FootDurationFactorsGridTest, LateralActionsAreResultantsOfACircleOnly) {
  {
    auto d = OpenFactors(t);
    for (TFrameDodeDizuDurationFactorsEditor* f : {d->FrameLateralForce, d->FrameLateralMoment}) {
      EXPECT_EQ(f->sgFactors->CellText(0, 3), QStringLiteral("0.00"));
      EXPECT_EQ(f->sgFactors->CellText(2, 4), QStringLiteral("0.00"));
    }
  }
  t.footing->setFootingType(est_Circle);
  auto d = OpenFactors(t);
  EXPECT_EQ(d->FrameLateralForce->sgFactors->CellText(0, 3), QStringLiteral("5.00"));
  EXPECT_EQ(d->FrameLateralMoment->sgFactors->CellText(0, 3), QStringLiteral("0.00"));
}

TEST_F(FootDurationFactorsGridTest, AnyNumberIsAMultiplierTextIsNot) {
  auto d = OpenFactors(t);
  TVeskCellGrid* g = d->FrameGravityForce->sgFactors;
  DodeDizuDurationFactorsClass* wind = t.set->GetDurationFactorByName(QStringLiteral("Wind"));
  struct Case {
    const char* typed;
    double multiplier;
  } cases[] = {{"0", 0}, {"-0,5", -0.5}, {"abc", -0.5}, {"inf", -0.5}, {"1e3", 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeIntoCell(g, 3, 2, QLatin1String(c.typed));
    g->CancelEditing();
    EXPECT_DOUBLE_EQ(wind->multiplier(), c.multiplier);
  }
  EXPECT_EQ(g->CellText(2, 2), QStringLiteral("1000.00"));
}

TEST_F(FootDurationFactorsGridTest, CancelPutsTheGroupBack) {
  // An edit date of long ago: the edit stamps the present one, which Cancel
  // must take back with the rest.
  t.footing->setDateEdited(40000);
  const QString before = t.FootingText();
  {
    auto d = OpenFactors(t);
    TypeIntoCell(d->FrameGravityForce->sgFactors, 2, 2, QStringLiteral("0.25"));
    ASSERT_DOUBLE_EQ(t.set->GetDurationFactorByName(QStringLiteral("Live"))->multiplier(), 0.25);
    d->btnCancel->click();
  }
  EXPECT_EQ(t.FootingText(), before);
  auto d = OpenFactors(t);
  d->pcActions->setCurrentWidget(d->FrameGravityMoment);
  TypeIntoCell(d->FrameGravityMoment->sgFactors, 2, 2, QStringLiteral("0.25"));
  d->btnOK->click();
  EXPECT_DOUBLE_EQ(t.footing->currentLoadCollection()->GetDurationFactorByName(QStringLiteral("Live"))->multiplier(),
                   0.25);
}

// The values from a calculated beam. B1: 5 kN/m over 4 m, R1 = 10 kN dead;
// combination 2 adds a 10 kN point load at midspan, 5 kN more at R1.
class FootDurationFactorsBeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beams.AddBeam(QStringLiteral("B1"), QStringLiteral("4000"), 5, 10);
    beams.CalculateAll();
    if (!beams.comp->compCommonDataCollection())
      beams.comp->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(beams.comp));
    heading2 = beams.Beam(1)->appliedLCFactorsCollection()->GetLoadCombinationFactorsByCombinationNumber(2);
    ASSERT_TRUE(heading2);
    beams.comp->compCommonDataCollection()->LCFactorsCollection()->CreateAndAddLoadCombinationFactors()->setName(
        heading2->name());
    t = std::make_unique<FootLoadSetJob>(beams.model.get());
    t->foot->setMarkDesignMethod(dmt_LimitState);
    DodeDizuMemberLoadClass* load = t->AddMemberLoad("B1", 1);
    load->setUseGravityForce(true);
    t->AddMemberLoad("B9", 1);  // no such beam: no combinations
    t->footing->UpdateReactionData(beams.comp);
  }
  comp_test_job::CompTestJob beams{0, false};
  std::unique_ptr<FootLoadSetJob> t;
  const VeskCompLoadCombinationFactorsClass* heading2 = nullptr;
};

// The load editor re-reads the reactions after InitialiseData, before it
// shows the dialog.
TEST_F(FootDurationFactorsBeamTest, ReactionsReadAfterInitialiseDataAreShown) {
  t->set->GetDurationFactorByName(heading2->name())->setMultiplier(2);
  TFormDodeDizuDurationFactorsEditor d;
  d.InitialiseData(nullptr, t->job, &t->settings);
  t->footing->UpdateReactionData(beams.comp);
  d.show();
  // 5 × 1.5 × 2 = 15.
  EXPECT_EQ(d.FrameGravityForce->sgFactors->CellText(1, 3), QStringLiteral("15.00"));
}

TEST_F(FootDurationFactorsBeamTest, AMultiplierRecomputesTheValuesAndTheirColours) {
  const auto* heading1 = beams.Beam(1)->appliedLCFactorsCollection()->GetLoadCombinationFactorsByCombinationNumber(1);
  ASSERT_TRUE(heading1);
  const double q1 = heading1->lSStrength()->deadLoad();
  ASSERT_DOUBLE_EQ(heading2->lSStrength()->deadLoad(), 1.2);
  ASSERT_DOUBLE_EQ(heading2->lSStrength()->liveLoad(), 1.5);
  auto d = OpenFactors(*t);
  TVeskCellGrid* g = d->FrameGravityForce->sgFactors;
  ASSERT_EQ(g->DataRowCount(), 2);
  EXPECT_EQ(g->CellText(0, 1), QStringLiteral("DL"));
  EXPECT_EQ(g->CellText(1, 1), heading2->name());
  // Dead: 10 × q1; combination 2's own part 5 × 1.5 × 1.0 = 7.5, its total
  // 10 × 1.2 + 7.5 = 19.5 the larger, so the maximum.
  EXPECT_EQ(g->CellText(0, 3), QString::asprintf("%.2f", 10 * q1));
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("7.50"));
  EXPECT_EQ(g->CellBackground(0, 3), kYellow);
  EXPECT_EQ(g->CellBackground(1, 3), kSkyBlue);
  // The load of no beam: both cells grey and empty.
  EXPECT_EQ(g->horizontalHeaderItem(4)->text(), QStringLiteral("B9"));
  EXPECT_EQ(g->CellText(0, 4), QString());
  EXPECT_EQ(g->CellBackground(1, 4), kGrey);

  // A multiplier of -1: 5 × 1.5 × -1 = -7.5, total 12 - 7.5 = 4.5, so the
  // dead load is the maximum now, sky blue over yellow.
  TypeIntoCell(g, 2, 2, QStringLiteral("-1"));
  EXPECT_EQ(g->CellText(1, 2), QStringLiteral("-1.00"));
  EXPECT_EQ(g->CellText(1, 3), QStringLiteral("-7.50"));
  ASSERT_GT(10 * q1, 4.5);
  EXPECT_EQ(g->CellBackground(0, 3), kSkyBlue);
  EXPECT_NE(g->CellBackground(1, 3), kSkyBlue);
  // The other tabs show it when they are shown.
  d->pcActions->setCurrentWidget(d->FrameGravityMoment);
  EXPECT_EQ(d->FrameGravityMoment->sgFactors->CellText(1, 2), QStringLiteral("-1.00"));
}

}  // namespace
}  // namespace foot_loadset_test
