/*
 * Checks what the footing model works out across its members: total concrete, soils in use, the
 * footing under a click on a schedule, the governing member of a family of size alternatives, and
 * which members print. No design calculation is run; the tests write volumes, ratios and drawing
 * rectangles straight into the members and then ask the model. Ratios must be in place before
 * UpdateCriticalMember, and that call must come before printing is limited to governing footings.
 */
#include "FootingTestSupport.h"
#include "VeskMemberSchedule.h"

namespace {

class FootingModelTest : public footing_test::FootingTest {
 protected:
  footing_test::ModelWithFooting m;
  // Bound to the model inside m, so m has to be declared above it.
  DodeDizuModelClass& model = *m.model;
  // The model owns the new footing. Without a source it stands alone; the tests pass
  // mt_FootAltSize and a source to make a size alternative.
  DodeDizuMemberClass* Add(const QString& mark, MemberTypeSet type = mt_Foot, DodeDizuMemberClass* source = nullptr) {
    auto* f = static_cast<DodeDizuMemberClass*>(model.CreateAndAddMember(false));
    f->setMarkName(mark);
    f->setMemberType(type);
    f->setSourceMember(source);
    return f;
  }
  static void Ratio(DodeDizuMemberClass* f, double ratio) {
    f->CreateAndAddCriticalStressFactors()->factorsData.MaximumRatio = ratio;
  }
};

TEST_F(FootingModelTest, TheModelSumsConcreteAndKnowsWhichSoilsAreUsed) {
  DodeDizuMemberClass* second = Add(QStringLiteral("F2"));
  footing_test::SizedResult(*m.footing)->resultData.VolumeOfConcrete = 0.5;
  footing_test::SizedResult(*second)->resultData.VolumeOfConcrete = 0.25;
  second->setNumberOf(4);
  EXPECT_DOUBLE_EQ(model.volumeOfConcrete(), 1.5);  // 0.5 + 4 x 0.25
  DodeDizuSoilStrataDataClass& soils = *model.soilStrataData();
  // Neither footing was given a soil here, so soil 1 counts as used because new footings start on
  // it.
  EXPECT_TRUE(model.FootSoilUsed(soils.GetSoil(1)));
  EXPECT_FALSE(model.FootSoilUsed(soils.GetSoil(2)));
  EXPECT_FALSE(model.FootSoilUsed(nullptr));
}

TEST_F(FootingModelTest, AScheduleClickFindsTheFootingDrawnThere) {
  VeskMemberScheduleClass* all = model.CreateAndAddMemberSchedule();
  all->setName(QStringLiteral("ALL SCHEDULES"));
  VeskMemberScheduleClass* pads = model.CreateAndAddMemberSchedule();
  pads->setName(QStringLiteral("PADS"));
  m.footing->setMemberSchedule(pads);
  m.footing->setPageIndex(2);
  m.footing->setPictRect(QRectF(10, 10, 100, 50));
  m.footing->setDescRect(QRectF(120, 10, 100, 50));
  // The fourth argument picks the rectangle: 0 searches the picture, x from 10 to 110, and 1 the
  // description, x from 120 to 220.
  EXPECT_EQ(model.MemberAtDrawingLocation(20, 20, pads, 0, 2), m.footing);
  EXPECT_EQ(model.MemberAtDrawingLocation(130, 20, pads, 1, 2), m.footing);
  EXPECT_EQ(model.MemberAtDrawingLocation(20, 20, pads, 1, 2), nullptr);  // not its description
  EXPECT_EQ(model.MemberAtDrawingLocation(20, 20, pads, 0, 1), nullptr);  // another page
  EXPECT_EQ(model.MemberAtDrawingLocation(20, 20, pads, 2, 2), nullptr);  // no such search
  m.footing->setMemberSchedule(all);
  EXPECT_EQ(model.MemberAtDrawingLocation(20, 20, pads, 0, 2), m.footing);  // on every schedule
  model.ResetScheduleDrawingProperties();
  // The reset clears the place on the page, so a point that was a hit before finds nothing.
  EXPECT_EQ(model.MemberAtDrawingLocation(20, 20, pads, 0, 0), nullptr);
}

TEST_F(FootingModelTest, ASizeAlternativeFollowsItsFootingAndTheHighestRatioGoverns) {
  DodeDizuMemberClass* primary = m.footing;
  DodeDizuMemberClass* smaller = Add(QStringLiteral("F1"), mt_FootAltSize, primary);
  DodeDizuMemberClass* larger = Add(QStringLiteral("F1"), mt_FootAltSize, primary);
  DodeDizuMemberClass* stranger = Add(QStringLiteral("F9"));
  primary->setDescription(QStringLiteral("column pad"));
  EXPECT_EQ(smaller->description(), QStringLiteral("column pad"));
  EXPECT_EQ(larger->description(), QStringLiteral("column pad"));
  EXPECT_EQ(stranger->description(), QString());
  larger->setDescription(QStringLiteral("pad"));  // from an alternative to its family
  EXPECT_EQ(primary->description(), QStringLiteral("pad"));
  EXPECT_EQ(smaller->description(), QStringLiteral("pad"));

  Ratio(primary, 0.9);
  Ratio(smaller, 1.2);
  Ratio(larger, 1.2);  // equal: the first stays
  // The highest ratio in the model, but outside the family, so it must not be chosen.
  Ratio(stranger, 5);
  primary->UpdateCriticalMember();
  EXPECT_EQ(primary->criticalMember(), smaller);
  DodeDizuMemberClass* unrated = Add(QStringLiteral("F3"));
  unrated->UpdateCriticalMember();
  // With no ratio and no alternatives, a footing governs itself.
  EXPECT_EQ(unrated->criticalMember(), unrated);
}

TEST_F(FootingModelTest, CriticalOnlyPrintingSkipsTheFootingsThatDoNotGovern) {
  DodeDizuMemberClass* primary = m.footing;
  DodeDizuMemberClass* alternative = Add(QStringLiteral("F1"), mt_FootAltSize, primary);
  for (DodeDizuMemberClass* f : {primary, alternative}) f->setPrintToComps(true);
  Ratio(primary, 1.1);
  Ratio(alternative, 0.7);
  primary->UpdateCriticalMember();
  ASSERT_EQ(primary->criticalMember(), primary);
  // The last argument limits printing to governing footings. The alternative at 0.7 gives way to
  // the primary at 1.1, though both are ticked to print.
  model.SetMembersCurrentPrintToComps(rt_Foot, true, 0, true);
  EXPECT_TRUE(primary->currPrintToComps());
  EXPECT_FALSE(alternative->currPrintToComps());
  model.SetMembersCurrentPrintToComps(rt_Foot, true, 0, false);
  EXPECT_TRUE(alternative->currPrintToComps());
}

}  // namespace
