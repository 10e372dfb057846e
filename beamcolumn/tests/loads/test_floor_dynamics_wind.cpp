// A member's floor-vibration settings and wind data: defaults, checks,
// columns, speeds by kind and class, and the older beam record.
#include "LoadsTestSupport.h"
#include "TBeamDetails.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompWindData.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskStream.h"

using namespace beamcolumn_test;

namespace floor_wind_test {

class FloorDynamicsWindTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
};

TEST_F(FloorDynamicsWindTest, NewFloorSettingsCheckNothingAndWriteNothing) {
  VeskCompNaturalFrequencyFactorsClass f(nullptr);
  EXPECT_FALSE(f.checkDynamics());
  EXPECT_FALSE(f.hasChanged());
  // Settings at their defaults are left out of the file.
  EXPECT_TRUE(Attributes(f).isEmpty());
  EXPECT_DOUBLE_EQ(f.dyna(9), 8);
  EXPECT_DOUBLE_EQ(f.dyna(12), 200);
}

TEST_F(FloorDynamicsWindTest, TheFirstFactorNotAboveZeroFailsTheCheck) {
  VeskCompNaturalFrequencyFactorsClass f(nullptr);
  f.setCheckStaticPointLoad(true);
  f.setDyna(12, 0);
  EXPECT_TRUE(f.Validate(nullptr, nullptr, true));  // only the frequency check needs them
  f.setCheckNaturalFrequency(true);
  // The message list is shared, so it is emptied first for the count of 2 below to cover this
  // test's two failures alone.
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(f.Validate(nullptr, nullptr, true));
  EXPECT_TRUE(InputValidationCodes.Contains(8));
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("The value for Dyna12 must be greater than 0."));
  // Factors 8 and 12 are now both 0, yet only 8 is reported: the check goes upwards and stops at
  // the first failure, adding one message for each call.
  f.setDyna(8, 0);
  EXPECT_FALSE(f.Validate(nullptr, nullptr, true));
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("The value for Dyna08 must be greater than 0."));
  EXPECT_EQ(VeskHeadlessMessages().count(), 2);
  // The defaults validate again, and a passing check also removes code 8 from the shared set, so
  // nothing is left over for later tests.
  f.SetDefaultData();
  EXPECT_TRUE(f.Validate(nullptr, nullptr, false));
  EXPECT_FALSE(InputValidationCodes.Contains(8));
}

TEST_F(FloorDynamicsWindTest, AColumnChecksNoFloorVibration) {
  loads_test::LoadMemberStandInClass column(nullptr);
  column.column = true;
  auto f = std::make_unique<VeskCompNaturalFrequencyFactorsClass>(&column);
  f->setCheckNaturalFrequency(true);
  f->setCheckStaticPointLoad(true);
  // The column keeps both settings, which is why hasChanged is true, but checkDynamics answers
  // false for it whatever they are.
  EXPECT_FALSE(f->checkDynamics());
  EXPECT_TRUE(f->hasChanged());
  VeskCompNaturalFrequencyFactorsClass target(nullptr);
  target.setCheckNaturalFrequency(true);
  // Pasting from a column switches the checks off in the target, including the frequency check
  // that was on there before.
  f->PastePropertiesTo(&target, true);
  EXPECT_FALSE(target.checkNaturalFrequency());
  EXPECT_FALSE(target.checkStaticPointLoad());
}

TEST_F(FloorDynamicsWindTest, TheOlderRecordSetsOnlyUsableFactors) {
  auto record = std::make_unique<TBeamDetails>();
  // The third to seventh entries are factors 7 to 11. The comma in "0,7" is read as a decimal
  // point.
  record->NaturalFrequencyFactors = QStringLiteral("1 0 0.5 0 abc 10 0,7 1 1 1 1 1 1");
  VeskCompNaturalFrequencyFactorsClass f(nullptr);
  f.SetPropertiesFromRecord(*record);
  EXPECT_TRUE(f.checkNaturalFrequency());
  EXPECT_FALSE(f.useToCheckImpactVelocity());
  EXPECT_TRUE(f.checkStaticPointLoad());
  EXPECT_DOUBLE_EQ(f.dyna(7), 0.5);
  EXPECT_DOUBLE_EQ(f.dyna(8), 3);   // "0" keeps the value
  EXPECT_DOUBLE_EQ(f.dyna(9), 8);   // "abc" keeps the value
  EXPECT_DOUBLE_EQ(f.dyna(10), 10);
  EXPECT_DOUBLE_EQ(f.dyna(11), 0.7);
  // Taking values over from a record does not count as a change made by the user.
  EXPECT_FALSE(f.modified());
}

TEST_F(FloorDynamicsWindTest, NewWindDataHasNoSpeed) {
  VeskCompWindDataClass w(nullptr);
  EXPECT_FALSE(w.isSet());
  EXPECT_DOUBLE_EQ(w.WSP(), 0);
  EXPECT_DOUBLE_EQ(w.WSU(), 0);
  EXPECT_DOUBLE_EQ(w.WSS(), 0);
  EXPECT_FALSE(w.hasChanged());
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(w.Validate(nullptr, nullptr, true));
  EXPECT_TRUE(InputValidationCodes.Contains(9));
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("The value for wind speed must be greater than 0."));
  // The set of codes is shared between tests, so the code this failure left is taken out again.
  InputValidationCodes.Exclude(9);
}

// A user's speed keeps permissible : ultimate : serviceability = 70 : 86 : 55
// (the N6/C4 row): 43 m/s ultimate gives 43 x 70/86 = 35 and 43 x 55/86 = 27.5.
TEST_F(FloorDynamicsWindTest, SpeedsFollowTheirKindAndClass) {
  loads_test::LoadMemberStandInClass member(nullptr);
  auto w = std::make_unique<VeskCompWindDataClass>(&member);
  w->setWindSpeed(43);
  w->setSpeedTypeIndex(1);
  EXPECT_DOUBLE_EQ(w->WSU(), 43);
  EXPECT_DOUBLE_EQ(w->WSP(), 35);
  EXPECT_DOUBLE_EQ(w->WSS(), 27.5);
  // Changing the kind does not convert the stored 43; it is only read differently. As a
  // permissible speed it gives 43 x 86/70, about 52.8 m/s ultimate.
  w->setSpeedTypeIndex(0);  // the same 43 m/s now permissible
  EXPECT_DOUBLE_EQ(w->WSU(), 43.0 * 86 / 70);
  w->setUserDefined(false);
  // Indexes count from 0, and each region pair has its own list: index 3 is 50/61/39 here but
  // 70/86/55 in regions C and D.
  w->setRegionABIndex(3);
  EXPECT_DOUBLE_EQ(w->WSP(), 50);
  EXPECT_DOUBLE_EQ(w->WSU(), 61);
  EXPECT_DOUBLE_EQ(w->WSS(), 39);
  w->setIsRegionAB(false);
  w->setRegionCDIndex(3);
  EXPECT_DOUBLE_EQ(w->WSP(), 70);
  EXPECT_DOUBLE_EQ(w->WSU(), 86);
  EXPECT_DOUBLE_EQ(w->WSS(), 55);
  member.materialCode = mct_NewZealand;
  w->setNZSpeedIndex(3);
  // Under the New Zealand code one speed serves all three kinds. The region settings are not used
  // for it, but they are kept and come back from the file below.
  EXPECT_DOUBLE_EQ(w->WSP(), 50);
  EXPECT_DOUBLE_EQ(w->WSU(), 50);
  EXPECT_DOUBLE_EQ(w->WSS(), 50);
  EXPECT_TRUE(w->Validate(nullptr, nullptr, false));
  auto back = ReadBack<VeskCompWindDataClass>(*w);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->NZSpeedIndex(), 3);
  EXPECT_FALSE(back->isRegionAB());
  // The speeds worked out are not in a snapshot: a wind read back from one
  // works them out again, and its snapshot is the one it was read from.
  ASSERT_TRUE(w->calculated());
  VeskMemoryStream taken;
  w->SaveIt(taken);
  EXPECT_TRUE(w->calculated()) << "taking the snapshot keeps the speeds";
  w->RestoreItAsTaken(taken);
  EXPECT_FALSE(w->calculated());
  VeskMemoryStream again;
  w->SaveIt(again);
  EXPECT_TRUE(again.data() == taken.data());
  // Asking for a speed is enough to have it worked out again after the restore.
  EXPECT_DOUBLE_EQ(w->WSU(), 50);
}

// A record whose three speeds match a row becomes that class. The last case matches none, so its
// permissible 45 becomes a user speed and the other two are scaled from it: about 55.3 ultimate
// and 35.4 serviceability. The record's own 50 and 30 are not kept.
TEST_F(FloorDynamicsWindTest, OlderRecordsBecomeClassesOrUserSpeeds) {
  const struct {
    bool cyclonic;
    double wss, wsp, wsu;
    bool user;
    bool regionAB;
    int index;
    double permissible, ultimate, serviceability;
  } cases[] = {
      {false, 26, 33, 40, false, true, 1, 33, 40, 26},
      // Rows 1 and 2 exist in regions A and B only: a cyclonic record keeps them.
      {true, 26, 28, 34, false, true, 0, 28, 34, 26},
      {true, 39, 50, 61, false, false, 1, 50, 61, 39},
      {false, 30, 45, 50, true, true, 0, 45, 45.0 * 86 / 70, 45.0 * 55 / 70},
  };
  for (const auto& c : cases) {
    auto record = std::make_unique<TBeamDetails>();
    record->Cyclonic = c.cyclonic;
    record->WSS = c.wss;
    record->WSP = c.wsp;
    record->WSU = c.wsu;
    record->CPT3Cyc = -2;
    VeskCompWindDataClass w(nullptr);
    w.SetPropertiesFromRecord(*record);
    EXPECT_EQ(w.userDefined(), c.user) << c.wsp;
    EXPECT_EQ(w.isRegionAB(), c.regionAB) << c.wsp;
    // Only the index of the chosen region pair is compared. 50/61/39 is index 1 in regions C and D
    // but index 3 in A and B, because the C and D list starts two rows later.
    EXPECT_EQ(c.regionAB ? w.regionABIndex() : w.regionCDIndex(), c.index) << c.wsp;
    EXPECT_DOUBLE_EQ(w.WSP(), c.permissible) << c.wsp;
    EXPECT_DOUBLE_EQ(w.WSU(), c.ultimate) << c.wsp;
    EXPECT_DOUBLE_EQ(w.WSS(), c.serviceability) << c.wsp;
    EXPECT_DOUBLE_EQ(w.CPT(3, true), -2);
    // The cyclonic flag is kept even in the second case, where the class found belongs to regions
    // A and B.
    EXPECT_EQ(w.cyclonic(), c.cyclonic);
  }
}

}  // namespace floor_wind_test
