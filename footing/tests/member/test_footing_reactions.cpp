// A footing's actions come back from the calculated beams it names.
#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "DodeDizuEditIntegerCommand.h"
#include "DodeDizuFootingCalculation.h"
#include "VeskModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "FootingTestSupport.h"

namespace footing_test {
namespace {

// Joins two things: a job holding one calculated beam, and a footing whose load set holds one load
// naming that beam's first reaction. UpdateReactionData carries the figures from the first to the
// second, so the tests differ mainly in what they change before or after that call.
class FootingReactionsTest : public FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    // B1: 5 kN/m over 4 m, R1 = 10 kN; a 10 kN point load at midspan in
    // combination 2 adds 5 kN: 15 kN.
    job.AddBeam(QStringLiteral("B1"), QStringLiteral("4000"), 5, 10);
    // The beam has to be calculated before a footing reads it. A held beam is refused, as the last
    // case of MissingOrHeldBeamLeavesTheLoadInvalid shows.
    job.CalculateAll();
    // The job's heading list names the beam's live combination too, so the
    // load set has a duration factor (1.0) for it.
    if (!job.comp->compCommonDataCollection())
      job.comp->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(job.comp));
    // A fatal failure here ends SetUp and googletest then skips the test body, so set and load are
    // not used while still null.
    ASSERT_TRUE(job.comp->compCommonDataCollection()->LCFactorsCollection());
    VeskCompLoadCombinationFactorsClass* live =
        job.comp->compCommonDataCollection()->LCFactorsCollection()->CreateAndAddLoadCombinationFactors();
    // The name is copied from the beam's own combination 2 rather than typed in, so the two lists
    // agree however the beam names its combinations.
    live->setName(job.Beam(1)->appliedLCFactorsCollection()->GetLoadCombinationFactorsByCombinationNumber(2)->name());
    // The expected 19.5 kN depends on this method, because the 1.2 and 1.5 factors apply under
    // limit state design.
    m.model->setMarkDesignMethod(dmt_LimitState);
    set = m.footing->CreateAndAddLoadCollection();
    load = set->CreateAndAddMemberLoad();
    // Lower case on purpose: the beam is marked B1, and the tests expect b1 to find it.
    load->setMarkName(QStringLiteral("b1"));
    load->setReactionNumber(1);
    load->setUseGravityForce(true);
  }
  comp_test_job::CompTestJob job{0, false};
  ModelWithFooting m;
  // Both pointers are borrowed. The footing in m made the set and the set made the load, so
  // neither is deleted here.
  DodeDizuLoadCollectionClass* set = nullptr;
  DodeDizuMemberLoadClass* load = nullptr;
};

// Checks the same reaction at three places: the load's own combination data holds the live
// increment alone, 7.5 kN, while the set's combination and the load's combinationTotals hold the
// dead part as well, 12 + 7.5 = 19.5 kN.
TEST_F(FootingReactionsTest, LiveCombinationAddsTheIncrementAtItsFactor) {
  VeskCompMemberClass* beam = job.Beam(1);
  ASSERT_TRUE(beam && beam->calculated());
  m.model->UpdateReactionData(job.comp);
  ASSERT_TRUE(load->memberLoadData.CompCalculated);
  ASSERT_GE(set->numberOfCombinationData(), 2);
  const auto* heading2 = beam->appliedLCFactorsCollection()->GetLoadCombinationFactorsByCombinationNumber(2);
  ASSERT_TRUE(heading2);
  // The two factors are asserted first, so a change in the beam's factors shows up here and not as
  // an unexplained miss of 19.5.
  EXPECT_DOUBLE_EQ(heading2->lSStrength()->deadLoad(), 1.2);
  EXPECT_DOUBLE_EQ(heading2->lSStrength()->liveLoad(), 1.5);
  // 10 × 1.2 + (15 − 10) × 1.5 = 19.5 kN; the load's own holds 5 × 1.5.
  const auto total = set->GetCombinationData(2)->combinationData;
  EXPECT_NEAR(total.TotalGForce, 19.5, 1e-6);
  EXPECT_NEAR(total.GravityForce, 19.5, 1e-6);
  EXPECT_NEAR(load->GetCombinationData(2)->combinationData.GravityForce, 7.5, 1e-6);
  // Guards the index below. combinationTotals is a plain vector counted from 0, whereas
  // GetCombinationData counts from 1, so entry [1] is combination 2.
  ASSERT_EQ(load->combinationTotals.size(), static_cast<std::size_t>(set->numberOfCombinationData()));
  EXPECT_NEAR(load->combinationTotals[1].GravityForce, 19.5, 1e-6);
  EXPECT_TRUE(total.IsMaxGForce);
}

// The reactions are factored by the design method, so its undo and redo
// read them again: a limit state design must not keep working loads.
TEST_F(FootingReactionsTest, TheDesignMethodsUndoAndRedoReadTheReactionsAgain) {
  auto owned = std::make_unique<DodeDizuModelClass>(job.model.get());
  // Taken before the move below, which leaves owned empty. The job model owns the footing model
  // from then on, and foot stays valid as a borrowed pointer.
  DodeDizuModelClass* foot = owned.get();
  foot->soilStrataData()->CreateDefaultData();
  job.model->setModuleModel(jm_Foot, std::move(owned));
  auto* f1 = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
  f1->setMarkName(QStringLiteral("F1"));
  DodeDizuLoadCollectionClass* group = f1->CreateAndAddLoadCollection();
  DodeDizuMemberLoadClass* b1 = group->CreateAndAddMemberLoad();
  b1->setMarkName(QStringLiteral("b1"));
  b1->setReactionNumber(1);
  b1->setUseGravityForce(true);
  // Starting from permissible stress gives the unfactored total, which the undo must bring back
  // later.
  foot->setMarkDesignMethod(dmt_PermissibleStress);
  foot->UpdateReactionData(job.comp);
  ASSERT_GE(group->numberOfCombinationData(), 2);
  // Kept as a number, since the command rewrites the combination data it was read from.
  const double working = group->GetCombinationData(2)->combinationData.TotalGForce;
  // Execute and Reverse are handed the job model alone, so the footing model and its member are
  // made current beforehand.
  job.model->setCurrentModel(foot);
  foot->setCurrentMember(f1);

  DodeDizuEditIntegerCommand method(job.model.get(), uret_FootMarkDesignMethod);
  // Both values have to be in place before the command runs: Execute applies the redo value and
  // Reverse the undo value.
  method.SetUndoValue(dmt_PermissibleStress);
  method.SetRedoValue(dmt_LimitState);
  method.Execute(job.model.get());
  ASSERT_EQ(foot->markDesignMethod(), dmt_LimitState);
  // 10 x 1.2 + (15 - 10) x 1.5 = 19.5 kN, as above.
  EXPECT_NEAR(group->GetCombinationData(2)->combinationData.TotalGForce, 19.5, 1e-6);
  EXPECT_FALSE(f1->calculated());
  method.Reverse(job.model.get());
  EXPECT_EQ(foot->markDesignMethod(), dmt_PermissibleStress);
  EXPECT_NEAR(group->GetCombinationData(2)->combinationData.TotalGForce, working, 1e-6);
  // Keeps the undo check meaningful. If the working total were also 19.5, the comparison above
  // would pass even when Reverse read nothing again.
  EXPECT_GT(std::fabs(working - 19.5), 1e-3) << "the working loads are not factored";
}

TEST_F(FootingReactionsTest, EccentricTermsTakeTheFullCombinationValue) {
  // 12 kN dead + 7.5 kN live at 300 mm on a 1500 square:
  // u = 19.5 × 0.3/(1.5³/6) = 5.85/0.5625 = 10.4 kPa.
  m.model->UpdateReactionData(job.comp);
  // Set after the reactions were read, so the pressure terms must take the offset from the load
  // itself and not from the combination data: 19.5 × 0.3 = 5.85 kNm.
  load->setHOffset(300);
  m.footing->setFootingType(est_Square);
  m.footing->setCurrentCriticalCase(1);
  DodeDizuCombinationDataClass* r = SizedResult(*m.footing);
  (void)r;
  DodeDizuFootingCalculation calc(*m.footing, nullptr, false);
  double u = 0, v = 0;
  calc.EccentricPressureTerms(2, 1500, 1500, u, v);
  EXPECT_NEAR(u, 10.4, 1e-6);
  // Just the H offset was given, so the term for the other direction stays exactly zero.
  EXPECT_DOUBLE_EQ(v, 0);
}

// Runs three refusals through the same load and footing. In each the load must end up empty, and
// the footing must decline to calculate and keep the reason.
TEST_F(FootingReactionsTest, MissingOrHeldBeamLeavesTheLoadInvalid) {
  // Each refusal names the reaction and why it was not taken.
  struct Case {
    const char* what;
    QString mark;
    int reaction;
    bool hold;
    // The whole sentence is compared, both as the error message and as the reason kept on the
    // footing.
    const char* told;
  } cases[] = {
      {"no such mark", QStringLiteral("B9"), 1, false, "Its load from B9 reaction 1 cannot be taken: B9 cannot be found."},
      {"reaction beyond the supports", QStringLiteral("B1"), 3, false,
       "Its load from B1 reaction 3 cannot be taken: B1 has no reaction 3."},
      {"beam held", QStringLiteral("B1"), 1, true, "Its load from B1 reaction 1 cannot be taken: B1 is not designed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load->setMarkName(c.mark);
    load->setReactionNumber(c.reaction);
    // The held status is not undone, so this case has to stay last; ahead of the others it would
    // leave them with a held beam.
    if (c.hold) job.Beam(1)->setCalculationStatus(cst_CalculationHeld);
    m.model->UpdateReactionData(job.comp);
    EXPECT_FALSE(load->memberLoadData.CompCalculated);
    EXPECT_EQ(load->numberOfCombinationData(), 0);
    EXPECT_DOUBLE_EQ(load->gravityForce(), 0);
    // The footing refuses to calculate: code 66, a message only when asked.
    VeskHeadlessMessages().clear();
    m.footing->SetToCalculate();
    // The third argument decides whether the user is told. With false the error code is set and no
    // message appears; the second run passes true and must give exactly one.
    m.footing->Calculate(true, true, false, nullptr, nullptr);
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
    EXPECT_FALSE(m.footing->calculated());
    EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
    m.footing->SetToCalculate();
    m.footing->Calculate(true, true, true, nullptr, nullptr);
    EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QLatin1String(c.told)});
    EXPECT_EQ(m.footing->notDesignedReason(), QLatin1String(c.told));
  }
}


TEST_F(FootingReactionsTest, AlternativesTakeTheLoadSetsAndTheirReactions) {
  auto* alt = static_cast<DodeDizuMemberClass*>(m.model->CreateAndAddMember(false));
  // The source member and the size alternative type together tie alt to the footing. The family
  // then works both ways and leaves out the footing that is asked.
  alt->setSourceMember(m.footing);
  alt->setMemberType(mt_FootAltSize);
  auto* other = static_cast<DodeDizuMemberClass*>(m.model->CreateAndAddMember(false));
  // The alternative had two sets of its own: the copy keeps one.
  alt->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
  alt->CreateAndAddLoadCollection();
  set->setName(QStringLiteral("Columns"));
  ASSERT_EQ(m.footing->alternativeFamily(), QList<DodeDizuMemberClass*>{alt});
  ASSERT_EQ(alt->alternativeFamily(), QList<DodeDizuMemberClass*>{m.footing});
  // Replaces the alternative's load sets instead of adding to them: its two sets and their
  // additional load go, and one copy of Columns remains.
  m.footing->UpdateAlternativeReactionProperties();
  ASSERT_EQ(alt->numberOfLoadCollections(), 1);
  const DodeDizuLoadCollectionClass* copy = alt->GetLoadCollection(1);
  EXPECT_EQ(copy->name(), QStringLiteral("Columns"));
  ASSERT_EQ(copy->numberOfMemberLoads(), 1);
  EXPECT_EQ(copy->numberOfAdditionalLoads(), 0);
  EXPECT_EQ(copy->GetMemberLoad(1)->markName(), QStringLiteral("b1"));
  EXPECT_EQ(other->numberOfLoadCollections(), 0);

  // Re-read for the family only: the alternative's combination 2 carries
  // 10 × 1.2 + 5 × 1.5 = 19.5 kN; the footing itself is not re-read.
  other->CreateAndAddLoadCollection()->CreateAndAddMemberLoad()->setMarkName(QStringLiteral("B1"));
  m.footing->UpdateAlternativeReactionData(job.comp);
  EXPECT_FALSE(load->memberLoadData.CompCalculated);
  EXPECT_FALSE(other->GetLoadCollection(1)->GetMemberLoad(1)->memberLoadData.CompCalculated);
  ASSERT_TRUE(copy->GetMemberLoad(1)->memberLoadData.CompCalculated);
  ASSERT_GE(copy->numberOfCombinationData(), 2);
  EXPECT_NEAR(copy->GetCombinationData(2)->combinationData.TotalGForce, 19.5, 1e-6);

  // A footing of another member kind is not re-read.
  alt->setMemberType(mt_FootAltSize);
  m.footing->setMemberType(mt_Comp);
  // Cleared by hand, so that a re-read would be seen turning it back to true.
  alt->GetLoadCollection(1)->GetMemberLoad(1)->memberLoadData.CompCalculated = false;
  m.footing->UpdateAlternativeReactionData(job.comp);
  EXPECT_FALSE(copy->GetMemberLoad(1)->memberLoadData.CompCalculated);
}

}  // namespace
}  // namespace footing_test
