// The member picture's tabs, captions and clicks, the critical results
// viewer's rows and picks, and the print settings put back after a print
// that raised: all without a window.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CompDrawingTestSupport.h"
#include "CompWindowTestSupport.h"
#include "CriticalFactors.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberDrawingRules.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSingleLoad.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompSupport.h"

using namespace comp_window_test;

// Each test builds a member, calls a free function such as CompMemberDrawingTabs or
// CompCriticalResultsRows, and compares the plain data it returns. The clicks and picks go the
// other way: they take a number or a row from that data and write the selection to the member or
// the model. The rows are read from the model's current member, so that has to be set first, and a
// pick needs the rows built before it. Settings() and the message store are shared, so the print
// test sets its values and clears the messages before it runs.
class CompMemberDrawingRulesTest : public CompWindowFixture {
 protected:
  void Apply(VeskCompMemberClass* m, std::initializer_list<int> applied) {
    // The tests apply combinations up to number 4, so the member must have at least four on the X
    // axis. A failed assertion here leaves this helper only; the calling test runs on.
    ASSERT_GE(m->LCCollectionX()->numberOfLoadCombinations(), 4);
    comp_drawing_test::ApplyCombinations(m, applied);
  }
  // A stud group of four single loads (numbers 1..4), the listed ones
  // applied, each with a critical factors record per applied load.
  VeskCompMemberClass* StudGroup(std::initializer_list<int> applied) {
    VeskCompMemberClass* m = Add(QStringLiteral("S1"));
    for (int i = 1; i <= 4; ++i) {
      VeskCompMemberLoadClass* x = m->memberLoadsX()->CreateAndAddMemberLoad();
      x->setNumber(i);
      auto* single = dynamic_cast<VeskCompMemberSingleLoadClass*>(m->memberSingleLoadsX()->CreateAndAddMemberLoad());
      single->setMemberLoad(x);
      // The magnitude is five times the load number, so load 4 carries "20" and a row's value
      // tells which load it came from.
      single->setMagnitude(QString::number(5 * i));
      // Loads that are not listed stay in the collection unapplied. Case numbers then differ from
      // load numbers: with 1, 3 and 4 applied, case 2 is load 3.
      single->setToApply(std::find(applied.begin(), applied.end(), i) != applied.end());
    }
    return m;
  }
};

TEST_F(CompMemberDrawingRulesTest, TabsFollowTheAppliedCombinationsOfTheDrawnAxis) {
  VeskCompMemberClass* b = Add(QStringLiteral("B1"));
  Apply(b, {});
  // With nothing applied the picture still gets one load tab, with combination 0 in place of a
  // real number.
  QList<CompDrawingTab> tabs = CompMemberDrawingTabs(b, lat_XAxis, true);
  ASSERT_EQ(tabs.size(), 2);
  EXPECT_EQ(tabs[0].caption, QStringLiteral("DL"));
  EXPECT_EQ(tabs[0].combination, 0);
  EXPECT_EQ(tabs[1].caption, QStringLiteral("3D View"));
  EXPECT_TRUE(tabs[1].is3D);
  EXPECT_EQ(CompMemberDrawingTabs(b, lat_XAxis, false).size(), 1) << "no 3D tab unless asked";

  Apply(b, {1, 3, 4});
  tabs = CompMemberDrawingTabs(b, lat_XAxis, true);
  ASSERT_EQ(tabs.size(), 4);
  for (int t = 0; t < 3; ++t) {
    // A tab's index is its place among the applied combinations, not the combination's number:
    // index 1 holds combination 3 because 2 is not applied.
    const int combination = QList<int>{1, 3, 4}[t];
    EXPECT_EQ(tabs[t].combination, combination);
    EXPECT_FALSE(tabs[t].caption.isEmpty());
    EXPECT_EQ(tabs[t].caption, b->GetCombinedHeading(combination, lat_XAxis));
  }
  // The third tab makes 4 current and names it in the full-screen caption.
  EXPECT_EQ(CompMemberDrawingCaption(b, lat_XAxis, tabs, 2),
            QStringLiteral("Applied loads for ") + b->GetCombinedHeading(4, lat_XAxis));
  EXPECT_EQ(CompMemberDrawingCaption(b, lat_XAxis, tabs, 3), QStringLiteral("3D view of member"));
  // An index of -1 means no tab is chosen, and it gives the same text as a tab with no applied
  // combination.
  EXPECT_EQ(CompMemberDrawingCaption(b, lat_XAxis, tabs, -1), QStringLiteral("not Applied loads for"));
  // The Y axis, whose combinations are not applied, has its own "DL" tab
  // even while the member's current axis is X.
  b->setCurrentAxis(lat_XAxis);
  tabs = CompMemberDrawingTabs(b, lat_YAxis, false);
  ASSERT_EQ(tabs.size(), 1);
  EXPECT_EQ(tabs[0].caption, QStringLiteral("DL"));
  EXPECT_EQ(CompMemberDrawingCaption(b, lat_YAxis, tabs, 0), QStringLiteral("not Applied loads for"));
}

TEST_F(CompMemberDrawingRulesTest, ASpanOrSupportClickMakesItCurrentAndOutsideNumbersChangeNothing) {
  VeskCompMemberClass* b = Add(QStringLiteral("B1"));
  b->compData.BM_lengthXAxis = QStringLiteral("3000 3000");
  // The two lengths become spans only here: 3000 and 3000 give two spans and at least three
  // supports, which the clicks below rely on.
  b->RecalculateSpans(lat_XAxis);
  ASSERT_EQ(b->numberOfMemberSpans(), 2);
  ASSERT_GE(b->numberOfMemberSupports(), 3);
  // Hit numbers count from 1, as GetMemberSpan does, so 2 is the last span and 3 is already
  // outside.
  ASSERT_TRUE(ApplyCompPictureHit(*b, model, CompPictureHit::Span, 2));
  EXPECT_EQ(b->currentMemberSpan(), b->GetMemberSpan(2));
  EXPECT_TRUE(b->GetMemberSpan(2)->selected());
  EXPECT_FALSE(b->GetMemberSpan(1)->selected());
  // A click reported as span 3 changes nothing.
  EXPECT_FALSE(ApplyCompPictureHit(*b, model, CompPictureHit::Span, 3));
  EXPECT_EQ(b->currentMemberSpan(), b->GetMemberSpan(2));
  EXPECT_TRUE(b->GetMemberSpan(2)->selected());

  // A support click selects the support and its support rigid data.
  VeskCompMemberSupportClass* middle = b->GetMemberSupport(2);
  // The rigid data is tied to the support by its distance and type, so it is looked up at the
  // middle support's own distance.
  VeskCompMemberRigidDataClass* rigid = b->FindMemberRigidDataOnDistanceByType({mrd_Support}, middle->distance());
  ASSERT_TRUE(rigid);
  ASSERT_TRUE(ApplyCompPictureHit(*b, model, CompPictureHit::Support, 2));
  EXPECT_TRUE(middle->selected());
  EXPECT_TRUE(rigid->selected());
  EXPECT_EQ(model->currentMemberSupport, middle);
  EXPECT_FALSE(b->GetMemberSupport(1)->selected());
  EXPECT_FALSE(ApplyCompPictureHit(*b, model, CompPictureHit::Support, b->numberOfMemberSupports() + 1));
  EXPECT_TRUE(middle->selected()) << "a support beyond the member's changes nothing";
  // Clicking nothing deselects the supports.
  EXPECT_TRUE(ApplyCompPictureHit(*b, model, CompPictureHit::Nothing, 0));
  EXPECT_FALSE(middle->selected());
  EXPECT_FALSE(ApplyCompPictureHit(*b, model, CompPictureHit::Nothing, 0)) << "nothing was selected";
}

TEST_F(CompMemberDrawingRulesTest, AStudGroupListsItsAppliedLoadsWithTheCriticalCaseMarked) {
  VeskCompMemberClass* s = StudGroup({1, 3, 4});
  model->setCurrentMember(s);
  ASSERT_TRUE(s->designGroupOfStuds());
  // Case 1 ratio 0.62; case 2 deflection 12.4 mm governs; case 3 0.85.
  const struct {
    double ratio, deflection;
    ActionTypeSet type;
  } factors[] = {{0.62, 0, at_Moment}, {1.3, 12.4, at_Deflect}, {0.854, 0, at_Shear}};
  // The records go in by case order, one for each applied load, so the second record belongs to
  // load 3 and the third to load 4.
  for (const auto& f : factors) {
    auto record = std::make_unique<CriticalFactorsClass>(s);
    record->factorsData.CheckRatio = f.ratio;
    record->factorsData.Deflection = f.deflection;
    record->factorsData.ActionType = f.type;
    s->AddCriticalStressFactor(std::move(record));
  }
  // The two case numbers drive different things. CriticalCase 2 puts the star on row index 1,
  // while CurrentCriticalCase 3 makes row index 2 the current one.
  s->compData.CriticalCase = 2;
  s->compData.CurrentCriticalCase = 3;
  const CompCriticalRows rows = CompCriticalResultsRows(model, Settings());
  EXPECT_FALSE(rows.framePiece);
  EXPECT_EQ(rows.heading1, QStringLiteral("LCC & (f/F)"));
  EXPECT_EQ(rows.heading2, QStringLiteral("Magnitude"));
  ASSERT_EQ(rows.rows.size(), 3);
  // The number shown is the load's, not the case's; the two agree only on this first row.
  EXPECT_EQ(rows.rows[0].text, QStringLiteral("1, (0.62)"));
  // The deflection rounds by the distance rounding (whole mm by default).
  EXPECT_TRUE(rows.rows[1].text.startsWith(QStringLiteral("3, (")));
  EXPECT_TRUE(rows.rows[1].text.endsWith(QStringLiteral("mm)")));
  // For a deflection case the brackets hold the deflection, not the ratio, so 12.4 is shown here
  // and 1.3 is not.
  EXPECT_EQ(rows.rows[1].text, QStringLiteral("3, (") + Settings()->distanceRound()->GetString(12.4) +
                                   QStringLiteral("mm)"));
  EXPECT_EQ(rows.rows[2].text, QStringLiteral("4, (0.85)"));
  EXPECT_EQ(rows.rows[2].value, QStringLiteral("20"));
  EXPECT_EQ(rows.rows[1].marker, QStringLiteral("*"));
  EXPECT_TRUE(rows.rows[0].marker.isEmpty());
  EXPECT_EQ(rows.currentRow, 2);

  // Picking a row asks the one recalculation with that case.
  s->setCalculated(true);
  int calculations = 0, selections = 0;
  ASSERT_TRUE(PickCompCriticalRow(*model, rows, 0, [&] { ++calculations; }, [&] { ++selections; }));
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(selections, 0);
  EXPECT_EQ(s->compData.CurrentCriticalCase, 1);
  EXPECT_TRUE(s->compData.CalculateCriticalCase);
  EXPECT_FALSE(s->calculated()) << "marked to calculate";
  // Row index 3 is one past the last of the three rows, so the pick returns false and asks for no
  // calculation.
  EXPECT_FALSE(PickCompCriticalRow(*model, rows, 3, [&] { ++calculations; }, {}));
  EXPECT_EQ(calculations, 1);

  // A ratio just over its limit never reads as the limit: case 3 at 1.003.
  static_cast<CriticalFactorsClass*>(s->GetCriticalStressFactor(3))->factorsData.CheckRatio = 1.003;
  EXPECT_EQ(CompCriticalResultsRows(model, Settings()).rows[2].text, QStringLiteral("4, (1.003)"));

  // Without critical factors the rows show the load numbers alone.
  s->ClearCriticalStressFactors();
  // The rows come from the applied loads, so they remain when the factors are gone and lose only
  // the bracketed part.
  EXPECT_EQ(CompCriticalResultsRows(model, Settings()).rows[0].text, QStringLiteral("1"));
}

TEST_F(CompMemberDrawingRulesTest, FramePiecesListOnlyCalculatedPiecesAndPickingOneCalculatesNothing) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* a = Add(QStringLiteral("F1-1"), mt_CompFrameAltGeo, frame);
  VeskCompMemberClass* b = Add(QStringLiteral("F1-2"), mt_CompFrameAltGeo, frame);
  VeskCompMemberClass* c = Add(QStringLiteral("F1-3"), mt_CompFrameAltGeo, frame);
  // Only the third piece gets a record, so the list holds one piece with a ratio and one without.
  auto record = std::make_unique<CriticalFactorsClass>(c);
  record->factorsData.CheckRatio = 0.456;
  record->factorsData.ActionType = at_Moment;
  c->AddCriticalStressFactor(std::move(record));
  // Making a member current marks it to calculate: the states come after.
  model->setCurrentMember(a);
  a->setCalculated(true);
  c->setCalculated(true);
  b->setCalculated(false);  // not listed
  const CompCriticalRows rows = CompCriticalResultsRows(model, Settings());
  EXPECT_TRUE(rows.framePiece);
  EXPECT_EQ(rows.heading1, QStringLiteral("Member"));
  EXPECT_EQ(rows.heading2, QStringLiteral("(f/F)"));
  ASSERT_EQ(rows.rows.size(), 2);
  EXPECT_EQ(rows.rows[0].text, QStringLiteral("F1-1"));
  EXPECT_TRUE(rows.rows[0].value.isEmpty()) << "no critical factors";
  EXPECT_EQ(rows.rows[1].text, QStringLiteral("F1-3"));
  EXPECT_EQ(rows.rows[1].value, QStringLiteral("0.46"));
  // The current row is the place of the current member in the list, here F1-1.
  EXPECT_EQ(rows.currentRow, 0);

  int calculations = 0, selections = 0;
  // Set-up may have logged calculations, so the log is emptied to leave only what the pick causes.
  engine.calculations.clear();
  // Row index 1 is F1-3, because the uncalculated F1-2 takes no row. The pick has to follow the
  // listed rows, not the order of the frame's pieces.
  ASSERT_TRUE(PickCompCriticalRow(*model, rows, 1, [&] { ++calculations; }, [&] { ++selections; }));
  EXPECT_EQ(model->currentMember(), c);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(calculations, 0);
  EXPECT_TRUE(engine.calculations.isEmpty());

  // Without a current member there are no rows.
  model->setCurrentMember(nullptr);
  EXPECT_TRUE(CompCriticalResultsRows(model, Settings()).rows.isEmpty());
}

TEST_F(CompMemberDrawingRulesTest, APrintThatRaisesPutsTheScreenScaleBackAndSaysSo) {
  auto& sd = Settings()->systemData;
  // Each of the five values differs from the one the print callback sets, so a setting that is not
  // put back shows up below.
  sd.PixelsPerInch = 1.0;
  sd.PrintToPrinter = false;
  sd.PrintPortrait = true;
  sd.CurrentPageNumber = 7;
  sd.TotalPageCount = 9;
  VeskHeadlessMessages().clear();
  const bool printed = RunCompGuardedPrint(nullptr, Settings(), QString(), [&]() -> bool {
    sd.PixelsPerInch = 6.25;
    sd.PrintToPrinter = true;
    sd.PrintPortrait = false;
    sd.CurrentPageNumber = 1;
    sd.TotalPageCount = 1;
    // The exception must not leave RunCompGuardedPrint: it becomes a false result and a message
    // that carries this text.
    throw std::runtime_error("page drawer failed");
  });
  EXPECT_FALSE(printed);
  EXPECT_DOUBLE_EQ(sd.PixelsPerInch, 1.0);
  EXPECT_FALSE(sd.PrintToPrinter);
  EXPECT_TRUE(sd.PrintPortrait);
  EXPECT_EQ(sd.CurrentPageNumber, 7);
  EXPECT_EQ(sd.TotalPageCount, 9);
  ASSERT_FALSE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().records().last().Text.contains(QStringLiteral("page drawer failed")));
  // A print that ends normally answers for itself.
  EXPECT_TRUE(RunCompGuardedPrint(nullptr, Settings(), QString(), [] { return true; }));
}
