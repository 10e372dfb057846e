// The report blocks fed from a member calculated through the real engine:
// the "3000 4000" concrete beam under w = 10 kN/m of the driver tests.
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/driver/MemberCalculationTestSupport.h"
#include "ActionDistribution.h"
#include "DesignSummary.h"
#include "LoadingConditions.h"
#include "MemberDiagrams.h"
#include "MemberSpanSteelData.h"
#include "ReportTestSupport.h"
#include "SpanSteelTestSupport.h"
#include "ServiceabilityTexts.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "McKCombinationCase.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberUDLoad.h"
#include "Variable.h"

namespace {

// Three-moment equation, equal EI: M_B = w (L1^3 + L2^3) / (8 (L1 + L2))
// = 10 (27 + 64) / 56 = 16.25 kNm; R_A = 15 - 16.25/3 = 9.58333,
// R_C = 20 - 16.25/4 = 15.9375, R_B = 70 - R_A - R_C = 44.47917 kN.
// Combination 1 is 1.35 G (AS/NZS 1170.0).
constexpr double kGatherDead = 1.35;
constexpr double kGatherMB = 16.25;
// Each end reaction is half the load of its span less the moment at B divided by the span: 10 x 3
// / 2 = 15 and 10 x 4 / 2 = 20 kN before the deduction. R_B is what remains of the total load, 10
// x 7 = 70 kN.
constexpr double kGatherRA = 15 - kGatherMB / 3, kGatherRC = 20 - kGatherMB / 4, kGatherRB = 70 - kGatherRA - kGatherRC;

// Fixture that owns the job, the member and the engine on top of the recording page of ReportTest.
// A test calls either BuildBeam, for a beam without results, or CalculateBeam, which builds the
// beam itself and then loads and calculates it. X and PointAt read from the member, so they may be
// used only after one of these.
class MemberReportTest : public report_test::ReportTest {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    ReportTest::SetUp();
    // The input errors are shared by all tests in the program. They are cleared before and after
    // each one, so that a message left by another test cannot fail the check in CalculateBeam.
    ClearInputErrors();
    // Forces and moments are set to two digits because the tests look for printed texts: 1.35 x
    // 9.58333 = 12.9375 has to appear as 12.94.
    settings.forceRound()->setSignficantDigits1(2);
    settings.forceRound()->setSignficantDigits2(2);
    settings.momentRound()->setSignficantDigits1(2);
    settings.momentRound()->setSignficantDigits2(2);
  }
  void TearDown() override {
    ClearInputErrors();
    ReportTest::TearDown();
  }
  // Puts the section and the support grade into the job before the beam is made from that job. The
  // result is a beam of two spans, 3000 and 4000, with no load and no results.
  void BuildBeam() {
    ConcreteMaterialClass* c = job.AddConcrete(QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), 600,
                                               300, QStringLiteral("N32"), 32);
    c->GetSize(1)->RecalculateProperties();
    job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
    member = concrete_beam_build::MakeConcreteBeam(&job, QStringLiteral("3000 4000"));
  }
  // 4N20 top and bottom (AS/NZS 4671: 314.16 mm2 each, fsy 500 MPa), as the
  // driver tests reinforce it: every ratio is a plain number.
  void Reinforce() {
    SteelMaterialClass* bars = job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N20"), QStringLiteral("500"));
    bars->GetSize(1)->setDepth(20);
    // The area follows from the diameter of 20: 3.1416 x 400 / 4 = 314.16 mm2 for one bar.
    bars->GetSize(1)->setCsa(M_PI * 20 * 20 / 4);
    bars->GetSize(1)->GetGrade(1)->setGradeValues(500);
    // The bars' size, area and grade are complete in the job before the member is reinforced.
    concrete_beam_build::ReinforceConcreteBeam(*member);
  }
  // Loads the beam with a uniform 10 in case A and calculates it, then checks that there are
  // results to report on. With reinforced set, the bars go in before the calculation, so that the
  // capacities and ratios are part of the results.
  void CalculateBeam(bool reinforced = false) {
    BuildBeam();
    if (reinforced) Reinforce();
    concrete_beam_build::AddMemberLoad(*member, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("10"),
                                       QString());
    // The member is marked for calculation before Calculate is called; the check of calculated()
    // below confirms that it ran.
    member->SetToCalculate();
    member->Calculate(true, false, false, nullptr, nullptr);
    // On failure the codes and messages are printed, since the bare check would not say which
    // input was refused.
    ASSERT_TRUE(InputErrorCodes.IsEmpty()) << calculation_test::CodesAndMessages();
    ASSERT_TRUE(member->calculated());
    // The expected values in the tests are hand results times 1.35. If the default factor of
    // combination 1 ever changes, this stops here with a clear cause instead of in many
    // comparisons of numbers.
    ASSERT_DOUBLE_EQ(member->LCFactorsCollection()->GetLoadCombinationFactors(1)->lSStrength()->deadLoad(), kGatherDead);
  }
  // Shorthand for the data of the X axis. It dereferences the member's pointer, so the member has
  // to exist.
  VeskCompCalculationDataClass& X() const { return *member->calculationDataX(); }
  // The first check point at the distance with actions of the type.
  const VeskCompBasicCheckPointClass* PointAt(double distance, ActionTypeSet type) const {
    // Check points are numbered from 1 up to and including their count.
    for (int i = 1; i <= X().numberOfCheckPoints(); ++i) {
      const VeskCompBasicCheckPointClass* p = X().GetCheckPoint(i);
      // Distances are compared with a small tolerance because they are calculated values. A point
      // at the right distance but without actions of the type is passed over, so the callers can
      // read that action from the result.
      if (p && std::fabs(p->distance() - distance) < 1e-6 && p->GetIntAct(type)) return p;
    }
    // Null means that no point fits; callers assert on the result before they use it.
    return nullptr;
  }

  // The order of these fields matters, as they are destroyed from the last to the first. The
  // member is made from a pointer to the job, so the job comes first and outlives it.
  calculation_test::CalculationJobClass job;
  std::unique_ptr<VeskCompMemberClass> member;
  VeskCompMemberEngineClass engine;
  // Holds the address of the engine, so it is declared after the engine and goes before it.
  member_core_test::EngineScope scope{&engine};
};

TEST_F(MemberReportTest, ActionDistributionOverSupportBOfTheCalculatedBeam) {
  CalculateBeam();
  // Support B lies at the end of the first span, 3000 from the left, where the hand calculation
  // gives the largest moment.
  const VeskCompBasicCheckPointClass* b = PointAt(3000, at_Moment);
  ASSERT_TRUE(b);
  // Stored form: the engine's factored value of case A, 1.35 x 16.25 = 21.94 kNm.
  const double stored = DrawActionDistribution(rc, *member, false, true, 1, at_Moment, nullptr, *b, lat_XAxis, settings);
  // Only the size is compared, so the test does not depend on the sign given to a moment over a
  // support.
  EXPECT_NEAR(std::fabs(stored), kGatherDead * kGatherMB, 0.01);
  EXPECT_TRUE(LineWith(QStringLiteral("LIMIT STATE DESIGN(AUS)")));
  // Factored form: 16.25 x 1.35 = 21.94 from the unfactored case; the
  // header is not drawn twice on the page.
  const double factored = DrawFactoredActionDistribution(rc, *member, false, true, 1, at_Moment, true, nullptr, *b,
                                                         lat_XAxis, settings);
  EXPECT_NEAR(std::fabs(factored), kGatherDead * kGatherMB, 0.01);
  EXPECT_TRUE(LineWith(QStringLiteral("x 1.35")));
  // Counts over everything drawn so far by both calls, using the part of the header that does not
  // name the country.
  int headers = 0;
  for (const QString& t : Texts()) headers += t.contains(QStringLiteral("LIMIT STATE DESIGN")) ? 1 : 0;
  EXPECT_EQ(headers, 1);
  // No axial force anywhere on the beam.
  EXPECT_EQ(DrawActionDistribution(rc, *member, false, true, 1, at_Axial, nullptr, *b, lat_XAxis, settings), 0.0);
}

// No calculation is needed here: the summary gathers the overrides from the data of the span, and
// the beam is only built.
TEST_F(MemberReportTest, TheSummaryListsOnlyTheEffectiveLengthFactorsTheCheckUsed) {
  // kt applied as 0 is determined by the check, not used as 0; kl 1.4 is.
  BuildBeam();
  member->compData.MarkDesignMethod = dmt_LimitState;
  VeskCompMaterialDataClass* material = member->GetMemberXYSpan(true, 1)->materialData();
  // The span is turned into a steel one before its steel data is asked for, because the beam was
  // built of concrete.
  material->setSpanMaterialType(smt_Steel);
  MemberSpanSteelDataClass* steel = material->steelData();
  ASSERT_TRUE(steel);
  // Each override has a switch and a value. Both switches are on, so only the values 0 and 1.4 can
  // make the difference between the two factors.
  steel->setApplyOverRideKt(true);
  steel->setOverRideKt(0);
  steel->setApplyOverRideKl(true);
  steel->setOverRideKl(1.4);
  const QString factors = GatherDesignSummaryMember(*member, lat_XAxis).effectiveLengthFactors;
  EXPECT_TRUE(factors.contains(QStringLiteral(" = 1.40"))) << factors.toStdString();
  EXPECT_FALSE(factors.contains(QStringLiteral("0.00"))) << factors.toStdString();
  // The label has to be missing too, not only its value: a kt with another number behind it would
  // pass the check above.
  EXPECT_FALSE(factors.contains(QStringLiteral("K\u00C8t\u00C8"))) << factors.toStdString();
}

TEST_F(MemberReportTest, DesignSummaryOfTheCalculatedBeam) {
  // Reinforced, because the summary drawn further down shows the ratios of the design checks.
  CalculateBeam(true);
  const DesignSummaryMember d = GatherDesignSummaryMember(*member, lat_XAxis);
  EXPECT_TRUE(d.calculated);
  EXPECT_TRUE(d.concrete);
  // The kinds of material exclude each other; one check covers the three that a concrete beam must
  // not report.
  EXPECT_FALSE(d.steel || d.manufactured || d.nonManufacturedTimber);
  EXPECT_EQ(d.numberOfSpans, 2);
  // Values for each combination are kept under the combination's own number, so index 1 is
  // combination 1 and not the second entry.
  ASSERT_TRUE(d.applied[1]);
  EXPECT_FALSE(d.headings[1].isEmpty());
  ASSERT_EQ(d.reactions.size(), 3u);
  // Factored reactions of combination 1: 1.35 x 9.5833 = 12.94,
  // 1.35 x 44.4792 = 60.05, 1.35 x 15.9375 = 21.52 kN.
  const double expected[] = {kGatherRA, kGatherRB, kGatherRC};
  // The reactions are counted from 0 from left to right, one for each support, while force is
  // indexed by the number of the combination.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(d.reactions[i].applied);
    EXPECT_NEAR(d.reactions[i].force[1], kGatherDead * expected[i], 1e-3);
  }

  // Asks for the ratios of all checks, so that there are values on the page that can become click
  // areas.
  comp().ViewAllF_fRatios = true;
  TVeskRect out;
  DrawCompDesignSummary(rc, TVeskRect{}, 0, settings, *member, out);
  EXPECT_TRUE(LineWith(QStringLiteral("LIMIT STATE DESIGN")));
  const report_test::DrawnLine* left = LineWith(QStringLiteral("Force(kN)- Left"));
  ASSERT_TRUE(left);
  // Looks for the left end's reaction, 12.9375, in its rounded form, which ties the drawn row to
  // the gathered value checked above.
  EXPECT_TRUE(left->text.contains(QStringLiteral("12.94"))) << left->text.toStdString();
  // Each f/F value on screen is a click area of the member.
  EXPECT_GT(member->numberOfClickResults(), 0);
  // An axis beyond Y draws nothing.
  const size_t drawn = device.engine.texts.size();
  // The axis is given as a number, 0 for X. With 2 the count of recorded texts has to stay exactly
  // as it was.
  DrawCompDesignSummary(rc, TVeskRect{}, 2, settings, *member, out);
  EXPECT_EQ(device.engine.texts.size(), drawn);
}

TEST_F(MemberReportTest, TheK1RowShowsTheK1TheCombinationWasCheckedWith) {
  // The example timber beam's 1.35G carries the permanent-load k1 of
  // AS 1720.1 Table 2.3, 0.57, and its name matches no load-combination
  // heading; the row still shows the k1 the check read from the
  // combination itself, never 0.
  CalculateBeam(true);
  // The combination is changed after the calculation and the beam is not calculated again, so the
  // expected values can only come from what the combination holds when the summary is gathered.
  VeskCompLoadCombinationDataClass* c = X().LCCollection()->GetLoadCombination(1);
  ASSERT_NE(c, nullptr);
  c->setName(QStringLiteral("1.35G"));
  // The two sets of factors get different k1 values, 0.57 and 1.0, so the number in the summary
  // shows which set was read.
  c->LSStrengthCombFactors()->setK1Beam(0.57);
  c->combFactors()->setK1Beam(1.0);  // working stress: not read under limit states
  // Confirms the starting point: the first value expected below holds for limit states only.
  ASSERT_TRUE(member->useLS());
  EXPECT_DOUBLE_EQ(GatherDesignSummaryMember(*member, lat_XAxis).k1Beam[1], 0.57);
  // The same beam with the other design method now has to give the 1.0 of the working-stress set.
  member->compData.MarkDesignMethod = dmt_PermissibleStress;
  EXPECT_DOUBLE_EQ(GatherDesignSummaryMember(*member, lat_XAxis).k1Beam[1], 1.0);
}

// A beam without results gets a message that names the axis, where the summary would otherwise
// stand.
TEST_F(MemberReportTest, DesignSummaryOfABeamNotYetCalculated) {
  BuildBeam();
  TVeskRect out;
  DrawCompDesignSummary(rc, TVeskRect{}, 0, settings, *member, out);
  EXPECT_TRUE(LineWith(QStringLiteral("Beam not yet analysed about the X-X axis")));
}

TEST_F(MemberReportTest, DeflectionCheckOfAPointOnTheSecondSpan) {
  CalculateBeam();
  // The point of span 2 that deflects most under a combination with limits.
  const VeskCompBasicCheckPointClass* worst = nullptr;
  // Keeps the data that belongs to worst. Both are replaced together, so the checks after the loop
  // speak of one point and one combination.
  DeflectionCheckData check;
  for (int c = 1; c <= X().LCCollection()->numberOfLoadCombinations(); ++c)
    for (int i = 1; i <= X().numberOfCheckPoints(); ++i) {
      const VeskCompBasicCheckPointClass* p = X().GetCheckPoint(i);
      // Leaves out missing points, points of the first span and points without a deflection, so
      // the pointer is good to pass on below.
      if (!p || p->spanIndex() != 2 || !p->GetIntAct(at_Deflect)) continue;
      const DeflectionCheckData d = GatherDeflectionCheck(*member, lat_XAxis, c, *p, 0);
      // The first checked point is taken as it is; later ones must deflect more, by size and not
      // by sign. Combinations without a limit come back unchecked and are passed over.
      if (d.checked && (!worst || std::fabs(d.deflection) > std::fabs(check.deflection))) {
        worst = p;
        check = d;
      }
    }
  // Still null if no combination has a deflection limit; the test then stops before it uses the
  // pointer.
  ASSERT_TRUE(worst);
  EXPECT_DOUBLE_EQ(check.spanLength, 4000);
  // Span 2 lies between supports B and C, so it has no free end.
  EXPECT_FALSE(check.cantilever);
  EXPECT_GT(check.deflectionLimit, 0);
  EXPECT_NE(check.deflection, 0);
  EXPECT_EQ(DrawDeflectionCheck(rc, settings, check.combination, check.deflection, *worst, lat_XAxis, *member), 1);
  EXPECT_TRUE(LineWith(QStringLiteral("Design span = ")));
  EXPECT_TRUE(LineWith(QStringLiteral("Deflection limit = ")));
  // No floor checks are asked of this beam; without a point nothing is drawn.
  const size_t drawn = device.engine.texts.size();
  // Neither call may add a text: the first has a valid point but no floor check to show, the
  // second has no point.
  DrawVibrationChecks(rc, settings, worst, lat_XAxis, *member);
  DrawVibrationChecks(rc, settings, nullptr, lat_XAxis, *member);
  EXPECT_EQ(device.engine.texts.size(), drawn);
}

TEST_F(MemberReportTest, ResultsBoundsCoverTheBeamAndItsDiagrams) {
  CalculateBeam();
  TVeskPaintBox box;
  const QRect area(0, 0, 700, 500);
  // The box has no bounds of its own yet. The call sizes it for the area and returns the bounds in
  // world units, and both are checked.
  const TVeskRectF r = GetResultsBoundingRect(canvas.font(), box, lat_XAxis, area, settings, *member);
  // A beam's box is as wide as the area; its diagrams lie about the level
  // axis from 0 to 7,000.
  EXPECT_EQ(box.width(), 700);
  // The limit is 500 / 3 = 166 in whole numbers, plus 1: a beam's box takes no more than a third
  // of the area's height.
  EXPECT_LT(box.height(), 500 / 3 + 1);
  EXPECT_LE(r.Left, 0);
  EXPECT_GE(r.Right, 7000);
  // World y runs upwards, so diagrams on both sides of the axis give a positive top and a negative
  // bottom.
  EXPECT_GT(r.Top, 0);
  EXPECT_LT(r.Bottom, 0);
  const CompDiagramWorld world = GatherCompDiagramWorld(canvas.font(), box, lat_XAxis, area, settings, *member);
  EXPECT_FLOAT_EQ(world.results.Right, r.Right);
  // The member's own bounds are exactly its length, while the results' bounds above need only
  // cover it.
  EXPECT_FLOAT_EQ(world.member.Left, 0);
  EXPECT_FLOAT_EQ(world.member.Right, 7000);
}

// Without results the bounds are all zero, not those of the beam, although the beam itself has a
// length of 7000.
TEST_F(MemberReportTest, ResultsBoundsOfABeamWithoutResultsAreTheOrigin) {
  BuildBeam();
  TVeskPaintBox box;
  const TVeskRectF r = GetResultsBoundingRect(canvas.font(), box, lat_XAxis, QRect(0, 0, 700, 500), settings, *member);
  EXPECT_EQ(r, TVeskRectF{});
}

TEST_F(MemberReportTest, DistancesOnAnIBeamSpan) {
  BuildBeam();
  // Done before span 2 is touched, so that the two spans stop sharing one material; otherwise
  // turning span 2 into steel would turn span 1 as well.
  member->setApplyMaterialToAllSpans(false);
  SteelMaterialClass* ub = job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40.4"), QStringLiteral("300"));
  beamcolumn_test::FillSpanSteelUB(*ub->GetSize(1));
  VeskCompMaterialDataClass* second = member->GetMemberSpan(2)->materialData();
  // Proves that the spans really have separate records. Without this, the concrete cases below
  // would fail with no hint of the reason.
  ASSERT_NE(second, member->GetMemberSpan(1)->materialData());
  second->setSpanMaterialType(smt_Steel);
  // The same three names under which the section was added to the job above; FixUp follows once
  // they are set.
  second->steelData()->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("300"));
  second->steelData()->FixUp();
  // Span 1 (0-3,000) concrete, span 2 (3,000-7,000) a 310UB; ends count.
  const struct {
    // The support at 3000 belongs to both spans and counts as I-beam, since one of them is. Just
    // before it, at 2999, and past the end of the beam, at 7001, the answer is no.
    double distance;
    bool onIBeam;
  } cases[] = {{1500, false}, {2999, false}, {3000, true}, {5000, true}, {7000, true}, {7001, false}};
  for (const auto& c : cases) EXPECT_EQ(IsDistanceOnIBeamSpan(c.distance, *member), c.onIBeam) << c.distance;
}

TEST_F(MemberReportTest, LoadingConditionsOfTheCalculatedBeam) {
  CalculateBeam();
  const LoadingConditionsData d = GatherLoadingConditions(*member, lat_XAxis);
  // This beam carries plain member loads and comes from no frame, so neither of the other forms of
  // the block applies.
  EXPECT_FALSE(d.loadCaseStructure);
  EXPECT_FALSE(d.frameMember);
  ASSERT_EQ(d.memberLoads.size(), 1u);
  EXPECT_EQ(d.memberLoads[0].loadCase, QStringLiteral("A"));
  EXPECT_EQ(d.memberLoads[0].type, QStringLiteral("U"));
  // The load is listed as the text that was typed in, so 10 is compared as a string and not as a
  // number.
  EXPECT_EQ(d.memberLoads[0].magnitude, QStringLiteral("10"));
  ASSERT_FALSE(d.combinationFactors.empty());
  // This list counts from 0, so its first entry is combination 1 with its factor of 1.35 for dead
  // load.
  EXPECT_EQ(d.combinationFactors[0].dead, QStringLiteral("1.35"));
  // This form takes the member and gathers the data itself; the checks above call the gathering
  // step directly.
  DrawLoadingConditions(rc, settings, *member, lat_XAxis);
  EXPECT_TRUE(LineWith(QStringLiteral("Loading Conditions")));
  EXPECT_TRUE(LineWith(QStringLiteral("Applied Loads")));
  const report_test::DrawnLine* dead = LineWith(QStringLiteral("DL x"));
  ASSERT_TRUE(dead);
  EXPECT_TRUE(dead->text.contains(QStringLiteral("1.35"))) << dead->text.toStdString();
}

TEST_F(MemberReportTest, LoadingConditionTablesOfTheMemberLoads) {
  BuildBeam();
  // UDL1: 0.5 kPa in combination 1 and 1.2 in 2; the zeros after them add
  // no column, so two magnitude columns under headings 1 and 2.
  VeskCompMemberUDLoadClass* udl = member->GetMemberUDLoadByName(QStringLiteral("UDL1"));
  ASSERT_TRUE(udl);
  // The magnitudes of a UDL are stored by combination, counted from 1.
  udl->GetUDLoadCase(1)->setMagnitude(QStringLiteral("0.5"));
  udl->GetUDLoadCase(2)->setMagnitude(QStringLiteral("1.2"));
  VeskCompMemberLoadClass* floor = concrete_beam_build::AddMemberLoad(*member, QStringLiteral("A"), QStringLiteral("U"),
                                                                      QStringLiteral("2.5"), QStringLiteral("0"));
  // Ties the load to the UDL. Its magnitude of 2.5 then reads 2.5*[UDL1] in the table.
  floor->setUDLoad(udl);
  // SPC used by an applied load; WID only by a load that is not applied.
  concrete_beam_build::AddMemberLoad(*member, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("0.002*SPC"));
  concrete_beam_build::AddMemberLoad(*member, QStringLiteral("B"), QStringLiteral("U"), QStringLiteral("0.01*WID"))
      ->setToApply(false);
  const auto addDimension = [&](Variables code, const char* description, double value, TDimensionUnits unit) {
    // The variables belong to the member, so what they are used for is found by looking through
    // that member's loads.
    DimensionVariableClass* v = member->variables()->CreateAndAddDimensionVariable();
    v->setCode(code);
    v->setDescription(QString::fromLatin1(description));
    v->setValue(value);
    v->setUnits(unit);
  };
  addDimension(SPC, "Spacing", 600, TDimensionUnits::mm_);
  addDimension(WID, "Width", 90, TDimensionUnits::mm_);
  addDimension(PCH, "Pitch", 22.5, TDimensionUnits::degrees);  // used by no load
  // The headings are read from the member, so the test does not depend on how the combinations are
  // named.
  const QString heading1 = member->LCFactorsCollection()->GetLoadCombinationFactors(1)->name();
  const QString heading2 = member->LCFactorsCollection()->GetLoadCombinationFactors(2)->name();

  LoadingConditionsData d = GatherLoadingConditions(*member, lat_XAxis);
  // The second step adds the variables to the data returned by the first, which is why d is not
  // const here.
  GatherLoadingVariables(*member, lat_XAxis, settings, d);
  ASSERT_EQ(d.udls.size(), 1u);
  EXPECT_EQ(d.udls[0].name, QStringLiteral("UDL1"));
  EXPECT_EQ(d.udls[0].description, QStringLiteral("UDL list 1"));
  ASSERT_GE(d.udlCombinationNames.size(), 2);
  EXPECT_EQ(d.udlCombinationNames[0], heading1);
  EXPECT_FALSE(d.longMagnitudes);
  // Three loads were added, and the one in case B is switched off.
  ASSERT_EQ(d.memberLoads.size(), 2u);  // the load not applied is not listed
  EXPECT_EQ(d.memberLoads[0].magnitude, QStringLiteral("2.5*[UDL1]"));
  // Two of the three variables: PCH is left out because no load mentions it, while WID stays in
  // the list, struck out, because a load that is switched off still does.
  ASSERT_EQ(d.dimensionVariables.size(), 2u);
  EXPECT_EQ(d.dimensionVariables[0].code, QStringLiteral("SPC"));
  EXPECT_EQ(d.dimensionVariables[0].unit, QStringLiteral("mm"));
  EXPECT_FALSE(d.dimensionVariables[0].struck);
  EXPECT_EQ(d.dimensionVariables[1].code, QStringLiteral("WID"));
  EXPECT_TRUE(d.dimensionVariables[1].struck);
  EXPECT_TRUE(d.loadVariables.empty());  // the member-load structure lists no load variables

  DrawLoadingConditions(rc, settings, *member, lat_XAxis);
  EXPECT_TRUE(LineWith(QStringLiteral("Applied Dimension Variables")));
  const report_test::DrawnLine* spacing = LineWith(QStringLiteral("Spacing"));
  ASSERT_TRUE(spacing);
  // The row begins with its running number, followed by the value and the unit.
  EXPECT_TRUE(spacing->text.startsWith(QStringLiteral("1"))) << spacing->text.toStdString();
  EXPECT_TRUE(spacing->text.contains(QStringLiteral("600"))) << spacing->text.toStdString();
  EXPECT_TRUE(spacing->text.endsWith(QStringLiteral("mm"))) << spacing->text.toStdString();
  EXPECT_FALSE(LineWith(QStringLiteral("Pitch")));
  const report_test::DrawnLine* head = LineWith(QStringLiteral("UDL List (kPa)"));
  ASSERT_TRUE(head);
  // Both headings have to stand on the line of the table's title.
  EXPECT_TRUE(head->text.contains(heading1) && head->text.contains(heading2)) << head->text.toStdString();
  const report_test::DrawnLine* row = LineWith(QStringLiteral("UDL1 : UDL list 1 ="));
  ASSERT_TRUE(row);
  // Runs are joined without blanks: the first-item column is empty, then 0.5 and 1.2.
  EXPECT_TRUE(row->text.endsWith(QStringLiteral("= 0.51.2"))) << row->text.toStdString();
  EXPECT_TRUE(LineWith(QStringLiteral("2.5*[UDL1]")));
}

// The same block for the other load structure, where loads are numbered cases and each combination
// has a factor for each case.
TEST_F(MemberReportTest, LoadingConditionTablesOfTheLoadCases) {
  BuildBeam();
  // Switches the member from its own loads to load cases; without it the gathering step would
  // follow the member loads, as in the tests above.
  member->compData.UseVeskDLDLoadStructure = true;
  VeskCompLoadCaseCollectionClass* cases = X().LCCollection();
  ASSERT_TRUE(cases);
  cases->setMarkDesignMethod(dmt_LimitState);
  const struct {
    const char* type;
    const char* magnitude;
  } loadCases[] = {{"U", "0.5"}, {"P", "10"}};
  for (const auto& c : loadCases) {
    // Each call adds one more case, so U becomes case 1 and P case 2, which are the columns of the
    // factors below.
    VeskCompLoadCaseClass* lc = cases->CreateAndAddLoadCase11();
    lc->setLoadType(QString::fromLatin1(c.type));
    lc->setMagnitude(QString::fromLatin1(c.magnitude));
    lc->setLocation(QStringLiteral("0"));
    lc->setToApply(true);
  }
  // Combination 1: 1.35 G (serviceability 1.0); combination 2: 1.2 G + 1.5 Q
  // (serviceability G + 0.7 Q), AS/NZS 1170.0.
  const double strength[2][2] = {{1.35, 0}, {1.2, 1.5}};
  // Rows are combinations and columns are load cases, as in the strength table above.
  const double service[2][2] = {{1.0, 0}, {1.0, 0.7}};
  for (int c = 1; c <= 2; ++c) {
    VeskCompLoadCombinationDataClass* comb = cases->GetLoadCombination(c);
    for (int k = 1; k <= 2; ++k) {
      // Combinations and factors count from 1 and the arrays from 0, hence the - 1. The
      // working-stress set gets the same figures as the strength set.
      comb->combFactors()->GetCombinationFact(k)->setFact(strength[c - 1][k - 1]);
      comb->LSStrengthCombFactors()->GetCombinationFact(k)->setFact(strength[c - 1][k - 1]);
      comb->LSServiceCombFactors()->GetCombinationFact(k)->setFact(service[c - 1][k - 1]);
    }
    // Marks the combination as applied about this axis; the table is expected to list exactly 1
    // and 2.
    comb->setAppliedAxis(true);
  }
  // A strength system factor is a text plus marks for the strengths it applies to. F'b and F'sj
  // are marked here, which gives two crosses in its row.
  StrengthFactorsClass* bending = cases->CreateAndAddStrengthFactor();
  bending->setSystemFactorStr(QStringLiteral("0.8,3000,1.0"));
  bending->setFb(true);
  bending->setFsj(true);
  cases->CreateAndAddDeflectionFactor()->setSystemFactorStr(QStringLiteral("1.1"));
  // Only combination 2 refers to the factor, so the column of system factors is empty for
  // combination 1 and shows 1 for combination 2.
  cases->GetLoadCombination(2)->LSStrengthCombFactors()->setStrengthFactor(bending);

  const LoadingConditionsData d = GatherLoadingConditions(*member, lat_XAxis);
  ASSERT_EQ(d.loadCases.size(), 2u);
  ASSERT_EQ(d.factorTables.size(), 1u);
  const CombinationFactorTable& t = d.factorTables[0];
  EXPECT_TRUE(t.strength);
  ASSERT_EQ(t.combinations, (std::vector<int>{1, 2}));
  // Index 1 is the second row, that is combination 2, with one value for each load case.
  EXPECT_EQ(t.factors[1], (std::vector<double>{1.2, 1.5}));
  EXPECT_EQ(t.serviceability[1], (std::vector<double>{1.0, 0.7}));
  EXPECT_EQ(t.strengthSystem, (std::vector<QString>{QString(), QStringLiteral("1")}));
  EXPECT_TRUE(t.deflectionSystem.empty());  // limit state: none in the strength table
  // Each line is the factor's number, a colon, three blanks and the text as entered, so the
  // numbers in the combination table can be looked up here.
  EXPECT_EQ(d.strengthSystemFactors, QStringList{QStringLiteral("1:   0.8,3000,1.0")});
  EXPECT_EQ(d.deflectionSystemFactors, QStringList{QStringLiteral("1:   1.1")});

  DrawLoadingConditions(rc, settings, d);
  EXPECT_TRUE(LineWith(QStringLiteral("Load Combinations For Strength")));
  // 1.50 (0.70) occurs in combination 2 alone, so it finds that row without relying on the row's
  // position.
  const report_test::DrawnLine* second = LineWith(QStringLiteral("1.50 (0.70)"));
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->text.startsWith(QStringLiteral("2"))) << second->text.toStdString();
  EXPECT_TRUE(second->text.contains(QStringLiteral("1.20 (1.00)"))) << second->text.toStdString();
  EXPECT_TRUE(second->text.endsWith(QStringLiteral("1"))) << second->text.toStdString();  // Sys S
  const report_test::DrawnLine* first = LineWith(QStringLiteral("1.35 (1.00)"));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->text.endsWith(QStringLiteral("(1.00)-"))) << first->text.toStdString();  // 0 shows "-"
  EXPECT_TRUE(LineWith(QStringLiteral("Values in () are the serviceability combination factors")));
  // The heading F'sj finds the line of column heads, which has to begin with F'b.
  const report_test::DrawnLine* kinds = LineWith(QStringLiteral("F'sj"));
  ASSERT_TRUE(kinds);
  EXPECT_TRUE(kinds->text.startsWith(QStringLiteral("F'b"))) << kinds->text.toStdString();
  const report_test::DrawnLine* factor = LineWith(QStringLiteral("1:   0.8,3000,1.0"));
  ASSERT_TRUE(factor);
  EXPECT_EQ(factor->text.count(QStringLiteral("X")), 2) << factor->text.toStdString();  // F'b and F'sj
  EXPECT_TRUE(LineWith(QStringLiteral("Deflection System Factors")));
}

TEST(ResultDiagramMarginTest, PixelMarginsAndTheirWorldSize) {
  // The paint box measures with fonts: the application, when run alone.
  ASSERT_TRUE(geometry_test::GuiApplication());
  // The margins are in the order left, top, right, bottom. With the second argument true all four
  // are 2. Otherwise the first argument chooses the pair that widens to 4: top and bottom when
  // true, left and right when false.
  EXPECT_EQ(ResultDiagramPixelMargins(true, true), QMargins(2, 2, 2, 2));
  EXPECT_EQ(ResultDiagramPixelMargins(false, true), QMargins(2, 2, 2, 2));
  EXPECT_EQ(ResultDiagramPixelMargins(true, false), QMargins(2, 4, 2, 4));
  EXPECT_EQ(ResultDiagramPixelMargins(false, false), QMargins(4, 2, 4, 2));
  // The world margins come to the pixels at the scale they give.
  TVeskPaintBox box;
  box.SetBounds(0, 0, 200, 100);
  // The world is 1000 wide and 200 high with y upwards, so the two directions have different
  // extents and a mix-up of left and top would show.
  box.setWorldRect(TVeskRectF{0, 100, 1000, -100});
  ApplyPixelMargins(box, QMargins(4, 2, 4, 2));
  EXPECT_TRUE(box.applyMargine());
  // The margins take room from the picture and so change its scale. They are therefore compared
  // with the pixels converted after the call, not with the scale before it. The size is used
  // because a distance along y can come out negative.
  EXPECT_NEAR(box.userMargine().Left, std::fabs(box.CanvasToWorldDistanceX(4)), 0.02);
  EXPECT_NEAR(box.userMargine().Top, std::fabs(box.CanvasToWorldDistanceY(2)), 0.02);
}

}  // namespace
