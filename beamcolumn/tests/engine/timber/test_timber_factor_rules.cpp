// The modification factors of AS 1720.1 on plain numbers, each case with
// its hand value.
#include <gtest/gtest.h>

#include <cmath>

#include "VeskTimberFactorRules.h"

namespace timber_factor_rules_test {

TEST(TimberFactorRules, SlotsNameTheFactorsOfEachProduct) {
  using Slots = std::array<int, 8>;
  EXPECT_EQ(TimberFactorSlots(st_Bend, true), (Slots{1, 4, 6, 9, 12}));
  EXPECT_EQ(TimberFactorSlots(st_Bend, false), (Slots{1, 2, 4, 5, 6, 9, 11, 12}));
  // k12 about X and Y scale the compression capacities, never k12 of bending.
  EXPECT_EQ(TimberFactorSlots(st_Comp, true), (Slots{1, 4, 5, 6, 112, 212}));
  EXPECT_EQ(TimberFactorSlots(st_CompPerp, true), (Slots{1, 4, 6, 7}));
  EXPECT_EQ(TimberFactorSlots(st_BoltJnt, false), (Slots{101, 16, 17}));
  EXPECT_EQ(TimberFactorSlots(st_NailPlate, true), (Slots{101, 13, 14, 16, 17}));
  EXPECT_EQ(TimberFactorSlots(st_NailJnt, false), (Slots{101}));
  EXPECT_EQ(TimberFactorSlots(st_Deflect, true), Slots{});
  EXPECT_EQ(TimberFactorSlots(st_Notch, false), Slots{});
}

TEST(TimberFactorRules, MoistureFactorK4) {
  struct Case {
    const char* name;
    TimberMoistureInput in;
    double k4, j6, k4TensShear;
  };
  const Case cases[] = {
      // Glued-laminated at EMC 12: 1.45 - 0.03 x 12 = 1.09 would raise the
      // strength; k4 never exceeds 1 (Cl 2.4.2.3), nor j6 (1.06) or K4_Tens_Shear.
      {"glulam EMC 12", {mct_Australia, true, true, 12, 12}, 1.0, 1.0, 1.0},
      {"glulam EMC 15", {mct_Australia, true, true, 12, 15}, 1.0, 1.0, 1.0},
      // 1.45 - 0.03 x 20 = 0.85; 1.3 - 0.02 x 20 = 0.90.
      {"glulam EMC 20", {mct_Australia, true, true, 12, 20}, 0.85, 0.9, 0.9},
      // 1.45 - 0.9 = 0.55 -> floor 0.7; 1.3 - 0.6 = 0.7 -> floor 0.8.
      {"glulam EMC 30", {mct_Australia, true, true, 12, 30}, 0.7, 0.8, 0.8},
      // NZ: 1 - 0.4 x 5/10 = 0.8; 1 - 0.14 x 0.5 = 0.93; 1 - 0.2 x 0.5 = 0.9.
      {"NZ glulam EMC 20", {mct_NewZealand, true, true, 12, 20}, 0.8, 0.93, 0.9},
      {"NZ glulam EMC 12", {mct_NewZealand, true, true, 12, 12}, 1.0, 1.0, 1.0},
      // Seasoned sawn, limit state, EMC 20: 1 - 0.3 x 5/10 = 0.85.
      {"sawn EMC 20", {mct_Australia, true, false, 12, 20}, 0.85, 1.0, 1.0},
      {"sawn EMC 20 working stress", {mct_Australia, false, false, 12, 20}, 1.0, 1.0, 1.0},
      // Unseasoned drying in service, AS 1720.1 Table 2.5: 38 mm or less
      // 1.15, 50 mm 1.10, 75 mm 1.05, 100 mm or more 1.00, linear between:
      // 62.5 mm 1.10 - 0.05 x 12.5/25 = 1.075.
      {"green 35", {mct_Australia, true, false, 30, 15, false, 35}, 1.15, 1.0, 1.0},
      {"green 50", {mct_Australia, true, false, 30, 15, false, 50}, 1.10, 1.0, 1.0},
      {"green 62.5", {mct_Australia, true, false, 30, 15, false, 62.5}, 1.075, 1.0, 1.0},
      {"green 75", {mct_Australia, true, false, 30, 15, false, 75}, 1.05, 1.0, 1.0},
      {"green 100", {mct_Australia, true, false, 30, 15, false, 100}, 1.0, 1.0, 1.0},
      {"green 240", {mct_Australia, true, false, 30, 15, false, 240}, 1.0, 1.0, 1.0},
      {"remains green", {mct_Australia, true, false, 30, 15, true, 35}, 1.0, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto f = TimberFactorK4(c.in);
    EXPECT_NEAR(f.k4, c.k4, 1e-9);
    EXPECT_NEAR(f.j6, c.j6, 1e-9);
    EXPECT_NEAR(f.k4TensShear, c.k4TensShear, 1e-9);
  }
}

TEST(TimberFactorRules, DurationTemperatureSharingFactors) {
  // k5 at EMC 24: 1 - 0.9 x 0.358974 = 0.676923; only working stress, AU.
  EXPECT_NEAR(TimberFactorK5(mct_Australia, false, 12, 24), 0.676923, 1e-6);
  EXPECT_EQ(TimberFactorK5(mct_Australia, false, 12, 15), 1.0);
  // 1 - 0.5 x 14/39 = 0.820513 at EMC 20; at EMC 25 and wetter the
  // unseasoned 25/39 = 0.641026 holds (never back to 1).
  EXPECT_NEAR(TimberFactorK5(mct_Australia, false, 12, 20), 0.820513, 1e-6);
  EXPECT_NEAR(TimberFactorK5(mct_Australia, false, 12, 25), 0.641026, 1e-6);
  EXPECT_NEAR(TimberFactorK5(mct_Australia, false, 12, 30), 0.641026, 1e-6);
  EXPECT_EQ(TimberFactorK5(mct_Australia, false, 20, 24), 1.0);  // unseasoned already
  EXPECT_EQ(TimberFactorK5(mct_Australia, true, 12, 24), 1.0);
  EXPECT_EQ(TimberFactorK6(mct_Australia, true), 0.9);
  EXPECT_EQ(TimberFactorK6(mct_NewZealand, true), 1.0);
  EXPECT_EQ(TimberFactorK8(0), 1.0);
  EXPECT_EQ(TimberFactorK8(2), 1.14);
  EXPECT_EQ(TimberFactorK8(12), 1.33);
  // k9 (Cl 2.4.5.3): one piece, no grid: g31 = g32 = 1.
  EXPECT_EQ(TimberFactorK9(false, false, 1, 1, 600, 3600), 1.0);
  // Four members at 600 over 3600: g32 = 1.24 (Table 2.7),
  // k9 = 1 + (1 - 1200/3600) x 0.24 = 1.16.
  EXPECT_NEAR(TimberFactorK9(false, false, 1, 4, 600, 3600), 1.16, 1e-9);
  EXPECT_EQ(TimberFactorK9(true, false, 1, 4, 600, 3600), 1.0);
  EXPECT_EQ(TimberFactorK9(false, true, 1, 4, 600, 3600), 1.0);
  // Two pieces: g31 = 1.14; k9 = 1.14 + 0.6667 x (1.24 - 1.14) = 1.20667.
  EXPECT_NEAR(TimberFactorK9(false, false, 2, 4, 600, 3600), 1.206667, 1e-6);
  // Five pieces side by side, no spacing: g31 = g32 = 1.26 from the table
  // (the curve 1.475 - 0.475/sqrt 5 gave 1.2626); 12 hold 1.33.
  EXPECT_EQ(TimberFactorK9(false, false, 5, 5, 0, 3600), 1.26);
  EXPECT_EQ(TimberFactorK9(false, false, 12, 12, 0, 3600), 1.33);
  EXPECT_EQ(TimberSharingFactorG(7), 1.3);
}

// k9 counts the member's grid lines as the members of its system: fewer
// than two leave N2 = N1 (k9 = g31), and the member is told how to give
// one; glued-laminated or LVL timber and a cantilever take k9 = 1 whatever
// the system, and are told nothing.
TEST(TimberFactorRules, AMemberWithoutASystemIsToldHowToGiveIt) {
  const struct {
    bool glulamOrLVL, cantilever;
    int gridElements;
    bool told;
  } cases[] = {{false, false, 0, true},  {false, false, 1, true},  {false, false, 2, false},
               {false, false, 9, false}, {true, false, 0, false},  {false, true, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.glulamOrLVL << c.cantilever << " " << c.gridElements);
    const QStringList note = TimberNoSystemNote(c.glulamOrLVL, c.cantilever, c.gridElements);
    EXPECT_EQ(!note.isEmpty(), c.told);
    if (!c.told) continue;
    const QString text = note.join(u' ');
    for (const char* named : {"k9", "AS 1720.1 Cl 2.4.5.3", "\"Set grid\"", "SPC"})
      EXPECT_TRUE(text.contains(QLatin1String(named))) << named << "\n" << text.toStdString();
  }
  // One grid line is no system: the factor is that of the member alone.
  EXPECT_EQ(TimberFactorK9(false, false, 1, 1 * 1, 450, 3600), 1.0);
}

TEST(TimberFactorRules, RoundTimberFactors) {
  // Held constant outside 75 .. 250 mm; 112.5 other: 0.9 + 0.1 x 0.5 = 0.95;
  // 140 radiata: 0.8 + 0.05 x 15/25 = 0.83.
  EXPECT_EQ(TimberRoundFactorsK20J9(60, false).k20, 0.8);
  EXPECT_EQ(TimberRoundFactorsK20J9(300, true).j9, 1.0);
  EXPECT_NEAR(TimberRoundFactorsK20J9(112.5, false).k20, 0.95, 1e-12);
  EXPECT_NEAR(TimberRoundFactorsK20J9(140, true).j9, 0.83, 1e-12);
  EXPECT_EQ(TimberRoundFactorsK21(true, true).moment, 0.75);
  EXPECT_EQ(TimberRoundFactorsK21(true, false).axial, 0.95);
  EXPECT_EQ(TimberRoundFactorsK21(false, true).moment, 1.0);
}

TEST(TimberFactorRules, BearingLengthFactorK7) {
  struct Case {
    MaterialCodeTypeSet code;
    double length, k7;
  } const cases[] = {
      {mct_Australia, 100, 1.1},   // 1.05 + (1.15 - 1.05) x 25/50
      {mct_Australia, 160, 1.0},   // 150 or more
      {mct_Australia, 150, 1.0},
      {mct_Australia, 10, 1.75},   // below the first length
      {mct_Australia, 50, 1.2},
      {mct_NewZealand, 60, 1.24},  // 1.3 + (1.15 - 1.3) x 10/25
      {mct_NewZealand, 5, 1.9},
  };
  for (const auto& c : cases) EXPECT_NEAR(TimberBearingFactorK7(c.code, c.length), c.k7, 1e-12) << c.length;
}

TEST(TimberFactorRules, StabilityFactorK12) {
  // Cl 3.2.4: rho S <= 10: 1; <= 20: 1.5 - 0.05 rho S; above 200/(rho S)^2.
  EXPECT_EQ(TimberStabilityFactorK12(1, 10), 1.0);
  EXPECT_NEAR(TimberStabilityFactorK12(1, 15), 0.75, 1e-12);
  EXPECT_NEAR(TimberStabilityFactorK12(1, 25), 0.32, 1e-12);
  EXPECT_NEAR(TimberStabilityFactorK12(0.98, 13.95), 1.5 - 0.05 * 13.671, 1e-12);
  EXPECT_EQ(TimberStabilityFactorK12(0, 40), 1.0);
  // A very slender member keeps its small k12 rather than reading 1.
  EXPECT_NEAR(TimberStabilityFactorK12(1, 20000), 5e-7, 1e-12);
  // NZS 3603: other timber at 15: 0.21 + 2.625 - 2.61 + 0.675 = 0.9;
  // green at 15: 0.45 + 1.8555 - 1.845 + 0.45 = 0.9105; other at 30:
  // 235.5 x 30^-1.937 = 0.32420.
  EXPECT_EQ(TimberStabilityFactorK12NZ(false, 10), 1.0);
  EXPECT_NEAR(TimberStabilityFactorK12NZ(false, 15), 0.9, 1e-9);
  EXPECT_NEAR(TimberStabilityFactorK12NZ(true, 15), 0.9105, 1e-9);
  EXPECT_NEAR(TimberStabilityFactorK12NZ(false, 30), 0.32420, 1e-5);
}

TEST(TimberFactorRules, MaterialConstantsRho) {
  // Appendix E, limit state, seasoned bending, E/f = 14000/42 = 333.3, r = 1:
  // 14.71 x 333.3^-0.48 = 14.71 x 0.061521 = 0.90496.
  EXPECT_NEAR(TimberMaterialConstantRho(true, true, 12, 14000, 42, 1), 0.90496, 1e-4);
  // Unseasoned 11.63 x 333.3^-0.435 = 0.92924; at 20 % half way: 0.91710.
  EXPECT_NEAR(TimberMaterialConstantRho(true, true, 30, 14000, 42, 1), 0.92924, 1e-4);
  EXPECT_NEAR(TimberMaterialConstantRho(true, true, 20, 14000, 42, 1), 0.91710, 1e-4);
  // Compression, E/f 14000/29, r 0.5: 11.39 x 482.8^-0.408 x 0.5^-0.074 = 0.96347.
  EXPECT_NEAR(TimberMaterialConstantRho(true, false, 12, 14000, 29, 0.5), 0.96347, 1e-4);
  // A permanent action alone (r = 0) is read at r = 0.25, never infinite.
  EXPECT_NEAR(TimberMaterialConstantRho(true, true, 12, 14000, 42, 0),
              TimberMaterialConstantRho(true, true, 12, 14000, 42, 0.25), 1e-12);
  EXPECT_TRUE(std::isfinite(TimberMaterialConstantRho(true, true, 12, 0, 0, 0)));
  // Named grades, case ignored: F17 0.98 seasoned, 1.08 green, 1.03 at 20 %.
  EXPECT_EQ(TimberNamedGradeRho(QStringLiteral("f17"), true, 12), 0.98);
  EXPECT_NEAR(*TimberNamedGradeRho(QStringLiteral("F17"), true, 20), 1.03, 1e-12);
  EXPECT_EQ(TimberNamedGradeRho(QStringLiteral("F17"), false, 25), 1.25);
  EXPECT_EQ(TimberNamedGradeRho(QStringLiteral("MGP10"), false, 30), 0.96);
  EXPECT_FALSE(TimberNamedGradeRho(QStringLiteral("GL13"), true, 12).has_value());
}

TEST(TimberFactorRules, EndMomentFactorG) {
  // -0.7 with support torsion: 14.0; without: 7.3 + (8.0 - 7.3) x 0.4 = 7.58.
  EXPECT_NEAR(TimberMomentRatioFactorG(-0.7, true), 14.0, 1e-12);
  EXPECT_NEAR(TimberMomentRatioFactorG(-0.7, false), 7.58, 1e-12);
  // beta 0.8889: 3.1 + 2 x (1 - 0.8889) = 3.3222; 1.125 reads as 1/1.125.
  EXPECT_NEAR(TimberMomentRatioFactorG(8.0 / 9, false), 3.1 + 2.0 / 9, 1e-12);
  EXPECT_NEAR(TimberMomentRatioFactorG(1.125, false), 3.1 + 2.0 / 9, 1e-12);
  EXPECT_EQ(TimberMomentRatioFactorG(0, true), 11.1);
  EXPECT_EQ(TimberMomentRatioFactorG(1, false), 3.1);
}

TEST(TimberFactorRules, SlendernessFromCriticalMoment) {
  // 45 x 240 F17: EIxx = 14000 x 5.184e7 = 7.2576e11; Mcr 34.19 kNm:
  // sqrt(1.1 x 7.2576e11 / (120 x 3.419e7)) = 13.95.
  EXPECT_NEAR(TimberSlendernessFromCriticalMoment(7.2576e11, 240, 3.419e7), 13.95, 0.01);
  EXPECT_EQ(TimberSlendernessFromCriticalMoment(7.2576e11, 240, 0), 0.0);
}

TEST(TimberFactorRules, PreCamberOfACircularArc) {
  // R 100 m over 6 m: 100 - sqrt(100^2 - 3^2) = 0.04501 m at mid-length.
  EXPECT_NEAR(TimberPreCamberAt(100, 3000, 6000), 45.01, 0.005);
  EXPECT_NEAR(TimberPreCamberAt(100, 0, 6000), 0.0, 1e-9);
  EXPECT_NEAR(TimberPreCamberAt(100, 6000, 6000), 0.0, 1e-9);
  EXPECT_LT(TimberPreCamberAt(100, 1500, 6000), TimberPreCamberAt(100, 3000, 6000));
  // A radius of 2 m cannot span 6 m: where the arc does not reach, 0.
  EXPECT_EQ(TimberPreCamberAt(2, 500, 6000), 0.0);
}

}  // namespace timber_factor_rules_test
