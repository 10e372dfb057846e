// Crushing of an F17 support (limit state f'p 19 MPa, working stress 7.8
// MPa; category 2 bearing factor 0.8) under a member's reaction, k1 0.8.
#include "BeamColumnTestSupport.h"

#include "TimberGrade.h"
#include "VeskInputCheck.h"
#include "VeskTimberSupportBearing.h"

namespace timber_support_bearing_test {

class TimberSupportBearingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    ClearInputErrors();
    grade.SetDefaults(fgt_F17);
    for (int f = 1; f <= 33; ++f) support.SetK(1, f, 1.0);
    support.setGrade(QStringLiteral("F17"));
    in.grade = &grade;
    in.structuralApplication = 2;
    in.k1 = 0.8;
    in.length = 100;
    in.width = 45;
    in.reaction = 20;
    in.showString = QStringLiteral("Support 2");
    in.writeNotes = true;
  }
  QStringList Check() { return CheckTimberSupportBearing(in, support, values, record); }
  TimberGradeClass grade{nullptr};
  SpanMaterialDataClass support{nullptr};
  TimberSupportBearingInput in;
  TimberSupportGradeValues values;
  ReactionBearingDataSaveDataType record;
};

TEST_F(TimberSupportBearingTest, InteriorSupportAcrossTheGrain) {
  // k7 at 100 mm 1.1 (Cl 3.2.6, Table 2.6); K = 0.8 x 1.1 = 0.88;
  // 19 x 0.8 x 0.88 = 13.376 MPa against 20000 / 4500 = 4.444 MPa: 0.3323.
  const QStringList notes = Check();
  EXPECT_NEAR(record.K7, 1.1, 1e-12);
  EXPECT_NEAR(record.Kprod, 0.88, 1e-12);
  EXPECT_EQ(record.Ktot, record.Kprod);
  EXPECT_EQ(record.K1, 0.8);
  EXPECT_EQ(values.gradeFp, 19);
  EXPECT_EQ(values.gradeChiFp, 0.8);
  EXPECT_NEAR(record.AllowableBearingStress, 13.376, 1e-9);
  EXPECT_NEAR(record.BearingStress, 4.44444, 1e-5);
  EXPECT_NEAR(record.f_F, 0.332270, 1e-6);
  EXPECT_TRUE(record.Failed);  // set whenever the check has run
  EXPECT_EQ(record.CombReact, 20);
  EXPECT_EQ(notes, (QStringList{
                       "For Support 2 Support dimensions: Length = 100 Width =45 gives Support Area = 4500 mm^2",
                       "Actual bearing stress    = 4.44 Mpa",
                       "For F17  with f'p = 19.0 Mpa  Capacity Factor = 0.80  Tot K = 0.88  Load Perp to grain",
                       "Gives Allowable Bearing stress = 13.4 Mpa",
                       " ",
                       "Bearing stress OK (f/F = 0.33)",
                       " ",
                       "For further information refer to Detailed Calculation Report",
                   }));
}

TEST_F(TimberSupportBearingTest, EndsGrainAndFailureLines) {
  struct Case {
    const char* name;
    bool atEnd;
    SupportOrientationTypeSet orientation;
    double reaction, allowable, ratio;
    bool fourthRemedy;
    const char* shown;
  } const cases[] = {
      // At the member's end k7 is read at 150 mm: 19 x 0.8 x 0.8 = 12.16.
      {"end", true, sot_Perpendicular, 20, 12.16, 4.44444 / 12.16, false, "0.37"},
      // 70 kN: 15.556 / 13.376 = 1.1629, with the fourth remedy.
      {"fails across", false, sot_Perpendicular, 70, 13.376, 1.162946, true, "1.16"},
      // Along the grain 3 x 19 = 57 MPa and no k7 (it rewards short
      // bearings across the grain only): 57 x 0.8 x 0.8 = 36.48 MPa;
      // 200 kN: 44.444 / 36.48 = 1.2183, without the fourth remedy.
      {"fails along", false, sot_Parallel, 200, 36.48, 1.218324, false, "1.22"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in.atEnd = c.atEnd;
    in.orientation = c.orientation;
    in.reaction = c.reaction;
    const QStringList notes = Check();
    EXPECT_NEAR(record.AllowableBearingStress, c.allowable, 1e-9);
    EXPECT_NEAR(record.f_F, c.ratio, 1e-5);
    EXPECT_EQ(record.K7, 1.0 * (c.atEnd || c.orientation == sot_Parallel ? 1.0 : 1.1));
    EXPECT_EQ(notes.contains(QStringLiteral("  4. change of orientation of the support material to parallel to grain")),
              c.fourthRemedy);
    if (c.ratio <= 1) {
      EXPECT_EQ(notes[5], QStringLiteral("Bearing stress OK (f/F = %1)").arg(QLatin1String(c.shown)));
    } else {
      EXPECT_EQ(notes[5], QStringLiteral("As the bearing stress on the support material exceeds allowable (f/F = %1)")
                              .arg(QLatin1String(c.shown)));
      EXPECT_EQ(notes[6], QStringLiteral("To fix this issue you may optionally "));
      EXPECT_EQ(notes.last(), QStringLiteral("For further information refer to Detailed Calculation Report"));
    }
  }
  EXPECT_TRUE(Check()[2].endsWith(QLatin1String("Load Parallel to grain")));
}

TEST_F(TimberSupportBearingTest, BearingAreaByShapeAndDirection) {
  // A circle of width 100: pi 100^2 / 4 = 7853.98 mm2; the note prints
  // length x width.
  in.shape = bst_Circle;
  in.width = 100;
  auto notes = Check();
  EXPECT_NEAR(record.BearingArea, 7853.98, 0.01);
  EXPECT_TRUE(notes[0].endsWith(QLatin1String("gives Support Area = 10000 mm^2")));
  // Axial: a steel column's base plate 250 long on a 200 x 150 size bears
  // 250 x 200; a timber column its effective depth by the smaller width.
  in.shape = bst_Rectangle;
  in.axial = true;
  in.steelMember = in.basePlateSized = true;
  in.basePlateLength = 250;
  in.basePlateDepth = 200;
  in.basePlateWidth = 150;
  Check();
  EXPECT_EQ(record.BearingArea, 50000);
  in.steelMember = in.basePlateSized = false;
  in.effectiveDepth = 240;
  in.effectiveWidth = 45;
  Check();
  EXPECT_EQ(record.BearingLength, 240);
  EXPECT_EQ(record.BearingWidth, 45);
  // Working stress: 7.8 MPa, capacity factor 1.
  in.limitState = false;
  notes = Check();
  EXPECT_EQ(values.gradeChiFp, 1);
  EXPECT_TRUE(notes[2].contains(QLatin1String("  with f'p = 7.80 Mpa  Capacity Factor = 1.00")));
}

TEST_F(TimberSupportBearingTest, WhatIsLeftAloneAndWhatCannotPass) {
  // No reaction: factors written, the rest as it was.
  record.BearingStress = 7;
  in.reaction = 1e-7;
  EXPECT_TRUE(Check().isEmpty());
  EXPECT_FALSE(record.Failed);
  EXPECT_EQ(record.BearingStress, 7);
  EXPECT_NEAR(record.Kprod, 0.88, 1e-12);
  // No detail request: the same results, no lines.
  in.reaction = 20;
  in.writeNotes = false;
  EXPECT_TRUE(Check().isEmpty());
  EXPECT_NEAR(record.f_F, 0.332270, 1e-6);
  // No bearing area or no strength cannot pass: 999, never infinite.
  in.length = 0;
  Check();
  EXPECT_EQ(record.f_F, 999);
  in.length = 100;
  grade.limitStateSW()->setFp(0);
  Check();
  EXPECT_EQ(record.f_F, 999);
  // A steel support is not checked.
  in.timberSupport = false;
  Check();
  EXPECT_EQ(record.f_F, 0);
}

}  // namespace timber_support_bearing_test
