// The entry of a member's calculation, against a recording engine.
#include "DefaultLibraryMemberSupport.h"
#include "MemberCoreTestSupport.h"
#include "VeskInputCheck.h"
#include "VeskCompLoadCaseCollection.h"

using namespace member_core_test;

// Neither is analysed; a frame member with no member designed from it has
// had nothing checked, which is no pass.
TEST_F(MemberCoreTest, FrameAndAncillaryMembersAreNotAnalysed) {
  RecordingEngine engine;
  // Declared after the engine and so destroyed before it: the engine installed earlier is back in
  // place before this one goes away. The tests below keep the same order.
  EngineScope scope(&engine);
  for (MemberTypeSet type : {mt_CompFrame, mt_CompAnc}) {
    auto m = BuildB1(&job);
    m->setMemberType(type);
    // Set to true so that the false expected below can only come from Calculate.
    m->setValidToDraw(true);
    int validations = 0;
    // The hook would accept the input; what matters is the count, which must stay at 0 because
    // these types are settled before any validation.
    m->validateInput = [&](VeskCompMemberClass&) { return ++validations > 0; };
    m->Calculate(true, true, false, nullptr, nullptr);
    EXPECT_TRUE(m->calculated()) << type;
    EXPECT_EQ(m->calculationStatus(), type == mt_CompFrame ? cst_CalculationNotFullyChecked : cst_CalculationPass);
    EXPECT_EQ(m->checksNotMade(),
              type == mt_CompFrame ? QStringList{QString::fromLatin1(kFrameMemberNotDesigned)} : QStringList{});
    EXPECT_FALSE(m->validToDraw());
    EXPECT_EQ(validations, 0);
  }
  // One engine serves both passes of the loop, so this covers both types.
  EXPECT_EQ(engine.calls, 0);
}

TEST_F(MemberCoreTest, NoXSpansRecordsCodeZeroAndLeavesTheEngineAlone) {
  RecordingEngine engine;
  EngineScope scope(&engine);
  // A bare member has no spans until they are added, so Calculate must stop with an input code and
  // never reach the engine.
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->Calculate(false, true, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_NoSpansFirstAxis));
  // Both axes use the X spans: no code 1.
  EXPECT_FALSE(InputErrorCodes.Contains(icc_NoSpansSecondAxis));
  EXPECT_EQ(engine.calls, 0);
  EXPECT_FALSE(m->calculated());
}

TEST_F(MemberCoreTest, AnEngineThatRaisesLeavesTheMemberHeldOnItsAxis) {
  RecordingEngine engine;
  // Stands for an analysis that fails part way: it has already moved the member to the Y axis when
  // it throws. Calculate must catch the exception, hold the member and put the X axis back.
  engine.onCalculate = [](VeskCompMemberClass& m) {
    m.setCurrentAxis(lat_YAxis);
    throw std::runtime_error("division by zero in the analysis");
  };
  EngineScope scope(&engine);
  auto m = BuildB1(&job);
  m->validateInput = [](VeskCompMemberClass&) { return true; };  // B1 has no library here
  // A full calculation needs defined restraints; without this line it would stop before the engine
  // and nothing would be thrown.
  m->restraintData()->setIsDefined(true);
  m->Calculate(true, true, false, nullptr, nullptr);
  EXPECT_EQ(engine.calls, 1);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(m->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(m->calculated());
  EXPECT_EQ(m->currentAxis(), lat_XAxis);
}

TEST_F(MemberCoreTest, WithoutAnEngineTheMemberIsHeldNeverPassed) {
  EngineScope none(nullptr);
  auto m = BuildB1(&job);
  // Starts from a pass, so that Held below shows an old pass does not outlive a calculation that
  // could not be made.
  m->setCalculationStatus(cst_CalculationPass);
  m->Calculate(false, true, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(m->calculationStatus(), cst_CalculationHeld);
  EXPECT_FALSE(m->calculated());
}

TEST_F(MemberCoreTest, AnEngineWithoutCodesMarksTheMemberCalculated) {
  RecordingEngine engine;
  EngineScope scope(&engine);
  auto m = BuildB1(&job);
  m->validateInput = [](VeskCompMemberClass&) { return true; };  // B1 has no library here
  // Set beforehand so that the check below shows the calculation clears it.
  m->setUpdateRigid(true);
  m->Calculate(false, true, false, nullptr, nullptr);
  EXPECT_EQ(engine.calls, 1);
  EXPECT_FALSE(engine.lastFull);
  EXPECT_TRUE(m->calculated());
  EXPECT_FALSE(m->updateRigid());
  EXPECT_TRUE(m->compData.RecalculateDrawingResults);

  // Calculated and passed: not again until it is marked to calculate; a
  // query is calculated again.
  m->setCalculationStatus(cst_CalculationPass);
  m->Calculate(false, true, false, nullptr, nullptr);
  EXPECT_EQ(engine.calls, 1);
  // Only the status is changed, and that is enough: the count of engine calls goes from 1 to 2.
  m->setCalculationStatus(cst_CalculationQuery);
  m->Calculate(false, true, false, nullptr, nullptr);
  EXPECT_EQ(engine.calls, 2);
}

// Two separate ways to stop before the engine. The first call asks for validation and the hook
// refuses; the second skips validation, as its second argument is false, but is a full calculation
// on restraints that were never defined. The engine's count stays at 0 over both.
TEST_F(MemberCoreTest, FailedValidationOrUndefinedRestraintsAnalyseNothing) {
  RecordingEngine engine;
  EngineScope scope(&engine);
  auto m = BuildB1(&job);
  m->validateInput = [](VeskCompMemberClass&) { return false; };
  m->Calculate(false, true, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  // Without validation the input counts as valid, but a full calculation
  // needs defined restraints.
  m->Calculate(true, false, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_RestraintsUndefined));
  EXPECT_EQ(engine.calls, 0);
}

// The engine is asked for the critical point first, and only a found point leads to a calculation.
// The distance it gives, 2,100 or the middle of the 4,200 span, is kept on the member with the
// action type and combination asked for.
TEST_F(MemberCoreTest, ResultInfoRecalculatesAtTheCriticalPoint) {
  RecordingEngine engine;
  EngineScope scope(&engine);
  auto m = BuildB1(&job);
  m->CalculateResultInfo(nullptr, at_Moment, 2, nullptr);
  EXPECT_EQ(engine.calls, 0);  // no critical point: nothing happens
  engine.hasCritical = true;
  engine.criticalDistance = 2100;
  // The recalculation is a full one, so the restraints must be defined for it to reach the engine.
  m->restraintData()->setIsDefined(true);
  m->CalculateResultInfo(nullptr, at_Moment, 2, nullptr);
  EXPECT_EQ(engine.calls, 1);
  EXPECT_TRUE(engine.lastFull);
  EXPECT_EQ(m->compData.InfoResultType, at_Moment);
  EXPECT_DOUBLE_EQ(m->compData.InfoDistance, 2100);
  EXPECT_EQ(m->compData.InfoLoadCombination, 2);
}

// A member never calculated holds no summary on either axis; its
// calculation makes the summary it reads, and clearing the results frees
// it again.
namespace {
using default_library_member::DefaultLibraryMemberTest;

TEST_F(DefaultLibraryMemberTest, TheCalculationMakesTheSummaryAndClearingFreesIt) {
  Beam(QStringLiteral("3000 4000"));
  Steel("Universal Beams", "310UB40.4", "300");
  Load("A", "U", "10");
  for (const VeskCompCalculationDataClass* data : {member->calculationDataX(), member->calculationDataY()}) {
    EXPECT_FALSE(data->hasSummary());
    // Reading a summary that was never made gives zeros, so callers need not ask hasSummary first.
    EXPECT_EQ(data->summary().MaxRatio, 0);
  }
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  const VeskCompCalculationDataClass* x = member->calculationDataX();
  ASSERT_TRUE(x->hasSummary());
  EXPECT_GT(x->summary().MaxRatio, 0.05);
  // An infinite ratio would pass the lower bound above, so it is ruled out separately.
  EXPECT_TRUE(std::isfinite(x->summary().MaxRatio));
  EXPECT_GE(x->criticalComb(), 1);
  EXPECT_TRUE(x->LCCollection()->loadCombinationsMade());
  // Taken while the results are still held, to be compared with the text after they are freed:
  // equal texts show that the results are no part of what is saved.
  const QString calculated = beamcolumn_test::ToXML(*member);
  member->ClearCalculationResults();
  EXPECT_EQ(beamcolumn_test::ToXML(*member), calculated) << "freeing them changes nothing saved";
  for (const VeskCompCalculationDataClass* data : {member->calculationDataX(), member->calculationDataY()}) {
    EXPECT_FALSE(data->hasSummary());
    EXPECT_FALSE(data->LCCollection()->loadCombinationsMade());
    EXPECT_EQ(data->summary().MaxRatio, 0);
    // Combinations count from 1, so 0 means that none is critical.
    EXPECT_EQ(data->criticalComb(), 0);
  }
}

}  // namespace
