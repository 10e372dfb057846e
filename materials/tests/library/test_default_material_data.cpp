// The default libraries built from the published data the suite carries.
#include <tuple>
#include <gtest/gtest.h>

#include <cmath>

#include "DefaultMaterialData.h"
#include "MaterialsTestSupport.h"
#include "SteelMaterial.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskMaterialsRegistration.h"

namespace {

class DefaultMaterialData : public ::testing::Test {
 protected:
  void SetUp() override { RegisterMaterialsClasses(); }
};

SteelMaterialClass* DefaultSteelByName(const std::vector<std::unique_ptr<SteelMaterialClass>>& list, const char* name) {
  for (const auto& m : list)
    if (m->name() == QLatin1String(name)) return m.get();
  return nullptr;
}

const char kDefaultOpenHeader[] =
    "name,section,sec_type,mat_type,grade,d,b,t_f,t_w,r_1,r_2,alpha\n"
    "-,-,-,,-,mm,mm,mm,mm,mm,mm,degrees\n";

TEST_F(DefaultMaterialData, BadRowsGiveTheFileTheLineAndTheValue) {
  const struct {
    const char* rows;
    const char* message;
  } cases[] = {
      {"310UB40.4 (GR300),310UB40.4,UB,HotRolledSection,GR300,304,165,1O.2,6.1,11.4,,\n",
       "Line 3 of the data file \"open.csv\": the value \"1O.2\" for t_f is not a number."},
      {"310UB40.4 (GR300),310UB40.4,UB,HotRolledSection,GR300,304,165,10.2,6.1\n",
       "Line 3 of the data file \"open.csv\": it has 9 fields where the heading has 12."},
      {"x,310UB40.4,UB,HotRolledSection,GR300,304,,10.2,6.1,11.4,,\n",
       "Line 3 of the data file \"open.csv\": the value for b is missing."},
      {"x,310UB40.4,UB,HotRolledSection,GR300,304,165,0,6.1,11.4,,\n",
       "Line 3 of the data file \"open.csv\": the value for the thickness must be greater than 0."},
      {"x,310UB40.4,UB,HotRolledSection,GR300,20,165,10.2,6.1,11.4,,\n",
       "Line 3 of the data file \"open.csv\": the dimensions of 310UB40.4 do not make a section."},
      {"x,310XB40.4,XB,HotRolledSection,GR300,304,165,10.2,6.1,11.4,,\n",
       "Line 3 of the data file \"open.csv\": the section type \"XB\" is not known."},
  };
  for (const auto& c : cases) {
    try {
      ReadDefaultOpenSections(QByteArray(kDefaultOpenHeader) + c.rows, QStringLiteral("open.csv"));
      ADD_FAILURE() << "accepted " << c.rows;
    } catch (const EDefaultDataError& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
    }
  }
  // A file without the columns the reader needs.
  EXPECT_THROW(ReadDefaultOpenSections("name,section\nx,y\n", QStringLiteral("open.csv")), EDefaultDataError);
  EXPECT_THROW(ReadDefaultOpenSections("", QStringLiteral("open.csv")), EDefaultDataError);
  // A welded section without a root radius is fine.
  const auto welded = ReadDefaultOpenSections(
      QByteArray(kDefaultOpenHeader) + "1200WB455 (GR300),1200WB455,WB,WeldedSection,GR300,1200,500,40,16,,,\r\n",
      QStringLiteral("open.csv"));
  ASSERT_EQ(welded.size(), 1);
  EXPECT_EQ(welded[0].r, 0.0);
}

// A field in double quotes holds its commas, a doubled quote is one quote;
// a quote left open is refused by its line.
TEST_F(DefaultMaterialData, AQuotedFieldHoldsItsCommas) {
  const DefaultDataTable t = DefaultDataTable::Parse(
      "name,notes\n\"Metal straps, tensioned\", \"1.5 kN/m, \"\"tensioned\"\"\"\nTimber braces,0.8\n",
      QStringLiteral("types.csv"));
  ASSERT_EQ(t.rows.size(), 2);
  EXPECT_EQ(t.Text(t.rows[0], QStringLiteral("name")), QStringLiteral("Metal straps, tensioned"));
  EXPECT_EQ(t.Text(t.rows[0], QStringLiteral("notes")), QStringLiteral("1.5 kN/m, \"tensioned\""));
  EXPECT_EQ(t.Text(t.rows[1], QStringLiteral("notes")), QStringLiteral("0.8"));
  try {
    DefaultDataTable::Parse("name,notes\n\"open,0.8\n", QStringLiteral("types.csv"));
    ADD_FAILURE() << "an open quote";
  } catch (const EDefaultDataError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Line 2 of the data file \"types.csv\": a quote is left open."));
  }
}

TEST_F(DefaultMaterialData, YieldStressByGradeAndThickness) {
  const struct {
    const char* family;
    const char* grade;
    double t;
    int fy;
  } cases[] = {
      // Hot-rolled grade 300: 320 MPa below 11 mm, 300 from 11 to 17 mm, 280 above.
      {"UB", "GR300", 6.1, 320},  {"UB", "GR300", 10.9, 320}, {"UC", "GR300", 11, 300},
      {"UB", "GR300", 11.8, 300}, {"UC", "GR300", 17, 300},
      {"UC", "GR300", 25, 280},   {"WB", "GR300", 8, 320},   {"WB", "GR300", 12, 310},   {"WB", "GR300", 16, 300},
      {"WB", "GR300", 40, 280},   {"WC", "GR300", 80, 270},  {"WC", "GR300", 100, 260},  {"CHS", "C250", 3, 250},
      {"RHS", "C350", 6, 350},    {"SHS", "C450", 9, 450},   {"UB", "GR250", 10, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DefaultYieldStress(QLatin1String(c.family), QLatin1String(c.grade), c.t), c.fy)
        << c.family << " " << c.grade << " " << c.t;
}

TEST_F(DefaultMaterialData, TensileStrengthByGrade) {
  // AS 4100 Table 2.1: hot-rolled grade 300 fu 440, grade 300 plate of the
  // welded sections 430; hollow C250 320, C350 430, C450 500.
  const struct {
    const char* family;
    const char* grade;
    int fu;
  } cases[] = {
      {"UB", "GR300", 440}, {"PFC", "GR300", 440}, {"WB", "GR300", 430}, {"WC", "GR300", 430},
      {"CHS", "C250", 320}, {"RHS", "C350", 430},  {"SHS", "C450", 500}, {"UB", "GR250", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DefaultTensileStrength(QLatin1String(c.family), QLatin1String(c.grade)), c.fu) << c.family << " " << c.grade;
}

TEST_F(DefaultMaterialData, SuiteCarriesTheSteelSizesWithTheirProperties) {
  const auto steel = BuildDefaultSteelMaterials(nullptr);
  ASSERT_EQ(steel.size(), 12u);
  const char* const names[] = {"Universal Beams",          "Universal Columns",           "Parallel Flange Channels",
                               "Welded Beams",             "Welded Columns",              "Circular Hollow Sections",
                               "Rectangular Hollow Sections", "Square Hollow Sections", "Equal Angles",
                               "Unequal Angles",           "Flats",                       "Reinforcing Bars"};
  const SteelType kinds[] = {UB, UC, CH, UB, UC, CHS, RHS, SHS, EA, UA, MSF, RB};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(steel[i]->name(), QLatin1String(names[i]));
    EXPECT_EQ(steel[i]->typeOfSteel(), kinds[i]);
    EXPECT_GT(steel[i]->numberOfSizes(), 5) << names[i];
    // Every size and every grade of it passes the library's own checks.
    for (int s = 1; s <= steel[i]->numberOfSizes(); ++s) {
      SteelMaterialSizeClass* size = steel[i]->GetSize(s);
      EXPECT_EQ(size->GetValidationMessage(), QString()) << size->name().toStdString();
      for (SteelMaterialGradeClass* g = size->GetFirstSetGrade(); g; g = size->GetNextGrade(g))
        EXPECT_EQ(g->GetValidationText(), QString()) << size->name().toStdString() << " " << g->name().toStdString();
      EXPECT_TRUE(size->ValidateAllData(nullptr, nullptr, false)) << size->name().toStdString();
    }
  }

  // 310UB40.4: the published dimensions, properties in the library's units
  // (A 5210 mm2, Ix 86.4e6 mm4, Zx 568e3 mm3, Sx 633e3, J 157e3, Iw 165e9).
  SteelMaterialSizeClass* ub = DefaultSteelByName(steel, "Universal Beams")->GetSizeByName(QStringLiteral("310ub40.4"));
  ASSERT_TRUE(ub);
  EXPECT_EQ(ub->depth(), 304);
  EXPECT_EQ(ub->width(), 165);
  EXPECT_EQ(ub->flange_thk(), 10.2);
  EXPECT_EQ(ub->web_thk(), 6.1);
  EXPECT_NEAR(ub->csa(), 5207.5, 0.1);
  EXPECT_NEAR(ub->Ixx(), 86.42, 0.01);
  EXPECT_NEAR(ub->Zxx(), 86.42e3 / 152, 0.1);
  EXPECT_NEAR(ub->Sxx(), 632.65, 0.01);
  EXPECT_NEAR(ub->Jxy(), 156.56, 0.01);
  EXPECT_NEAR(ub->Iw() / 165, 1, 0.005);
  EXPECT_EQ(ub->mass(), 40.4);  // the designation's mass
  EXPECT_NEAR(ub->Cx(), 152, 1e-9);
  EXPECT_NEAR(ub->Cy(), 82.5, 1e-9);
  // Grade 300: flange 10.2 and web 6.1 are both below 11 mm.
  SteelMaterialGradeClass* g300 = ub->GetGradeByName(QStringLiteral("300"));
  ASSERT_TRUE(g300);
  EXPECT_EQ(g300->gradeValues(), 320);
  EXPECT_EQ(g300->gradeValuesWeb(), 320);
  // Its design constants (hand values in SteelDesignConstants): compact both
  // ways, Zex = S = 632.7, Zey = 1.5 Zy = 139.0, kf 0.952.
  EXPECT_NEAR(g300->Kf(), 0.952, 0.0006);
  EXPECT_NEAR(g300->Zex(), 632.7, 0.06);
  EXPECT_NEAR(g300->Zey(), 139.0, 0.06);
  EXPECT_EQ(g300->compactX(), QStringLiteral("C"));
  EXPECT_EQ(g300->compactY(), QStringLiteral("C"));

  // The other hand values, grade 300 unless named.
  const struct {
    const char* material;
    const char* size;
    const char* grade;
    double kf, Zex, Zey;  // 0: not checked here
    const char* compactY;
  } designed[] = {
      // minor axis non-compact: Zey = 61.2 + (25 - 9.20)/16 * 30.6 = 91.4
      {"Universal Beams", "250UB31.4", "300", 1, 0, 91.4, "N"},
      // flange 19.6 at 280, web 11.9 at 300: kf 0.950 at 280 MPa
      {"Universal Beams", "610UB125", "300", 0.950, 0, 0, "C"},
      // slender about y: Zey by the effective width 109.6, kf 0.967
      {"Rectangular Hollow Sections", "200x100x6RHS", "C450", 0.967, 210.2, 109.6, "S"},
      // compact: Zex = Zey = S = 248.2, kf 1
      {"Square Hollow Sections", "150x9SHS", "C350", 1, 248.2, 248.2, "C"},
  };
  for (const auto& d : designed) {
    SCOPED_TRACE(d.size);
    SteelMaterialSizeClass* size = DefaultSteelByName(steel, d.material)->GetSizeByName(QLatin1String(d.size));
    ASSERT_TRUE(size);
    SteelMaterialGradeClass* grade = size->GetGradeByName(QLatin1String(d.grade));
    ASSERT_TRUE(grade);
    EXPECT_NEAR(grade->Kf(), d.kf, 0.0006);
    if (d.Zex > 0) EXPECT_NEAR(grade->Zex(), d.Zex, 0.06);
    if (d.Zey > 0) EXPECT_NEAR(grade->Zey(), d.Zey, 0.06);
    EXPECT_EQ(grade->compactY(), QLatin1String(d.compactY));
  }
  // 610UB125 is designed with its flanges' 280 MPa.
  SteelMaterialGradeClass* heavy =
      DefaultSteelByName(steel, "Universal Beams")->GetSizeByName(QStringLiteral("610UB125"))->GetGradeByName(QStringLiteral("300"));
  EXPECT_EQ(heavy->gradeValues(), 280);
  EXPECT_EQ(heavy->gradeValuesWeb(), 300);
  // Flanges of exactly 11 mm are 300 MPa sections, as published.
  for (const auto& [material, name] : {std::pair{"Universal Columns", "200UC46.2"}, std::pair{"Parallel Flange Channels", "180PFC"}}) {
    SteelMaterialSizeClass* size = DefaultSteelByName(steel, material)->GetSizeByName(QLatin1String(name));
    ASSERT_TRUE(size) << name;
    EXPECT_EQ(size->flange_thk(), 11) << name;
    EXPECT_EQ(size->GetGradeByName(QStringLiteral("300"))->gradeValues(), 300) << name;
  }

  // 200UC46.2: D 203.4, B 203, tf 11, tw 7.3, r 11.4 (published A 5900, Ix 45.9e6).
  SteelMaterialSizeClass* uc = DefaultSteelByName(steel, "Universal Columns")->GetSizeByName(QStringLiteral("200UC46.2"));
  ASSERT_TRUE(uc);
  EXPECT_EQ(uc->depth(), 203.4);
  EXPECT_NEAR(uc->csa() / 5900, 1, 0.003);
  EXPECT_NEAR(uc->Ixx() / 45.9, 1, 0.003);

  // 150PFC: mass from the area (2253.9 mm2 * 7850 kg/m3 = 17.69 kg/m), the
  // centroid 24.91 from the back of the web.
  SteelMaterialSizeClass* pfc = DefaultSteelByName(steel, "Parallel Flange Channels")->GetSizeByName(QStringLiteral("150PFC"));
  ASSERT_TRUE(pfc);
  EXPECT_EQ(pfc->depth(), 150);
  EXPECT_EQ(pfc->width(), 75);
  EXPECT_NEAR(pfc->mass(), 2253.92 * 7850 / 1e6, 1e-3);
  EXPECT_NEAR(pfc->Cy(), 24.91, 0.01);
  // Torsion and warping with their fillets (hand values in
  // DefaultSectionProperties), within 2 % of the published J 56.6e3 mm4 and
  // Iw 4.56e9 mm6.
  EXPECT_NEAR(pfc->Jxy() / 56.6, 1, 0.02);
  EXPECT_NEAR(pfc->Iw() / 4.56, 1, 0.02);

  // A hollow section listed in two grades is one size with two slots.
  SteelMaterialSizeClass* rhs =
      DefaultSteelByName(steel, "Rectangular Hollow Sections")->GetSizeByName(QStringLiteral("100x50x2RHS"));
  ASSERT_TRUE(rhs);
  EXPECT_EQ(rhs->numberOfValidGrades(), 2);
  ASSERT_TRUE(rhs->GetGradeByName(QStringLiteral("C450")));
  EXPECT_EQ(rhs->GetGradeByName(QStringLiteral("C450"))->gradeValues(), 450);
}

// Flats stand on their edge (depth the bar's width, width its thickness),
// their properties the rectangle's. 150x10FL: A = 1500 mm2, mass 1500 x
// 7850 / 1e6 = 11.775 kg/m, Ix = 10 x 150^3 / 12 = 2.8125e6 mm4, Zx = 10 x
// 150^2 / 6 = 37.5e3 mm3 (= Sx: flats are designed elastically), Iy = 150 x
// 10^3 / 12 = 12.5e3 mm4, Zy = 2.5e3 mm3, J = 150 x 10^3 (1/3 - 0.21 / 15
// (1 - (1/15)^4 / 12)) = 47.9e3 mm4. A slender one counts 20 t of its width
// in its modulus: 150x6FL, Zx = 6 x 120^2 / 6 = 14.4e3 mm3 (the whole 150
// would give 22.5e3), Ix still the whole 1.6875e6. Grade 300 by thickness
// (AS 4100 Table 2.1, AS/NZS 3679.1): 320 MPa below 11 mm, 300 to 17, 280
// above; fu 440.
TEST_F(DefaultMaterialData, FlatsAreTheirRectangleOfGrade300) {
  const auto steel = BuildDefaultSteelMaterials(nullptr);
  SteelMaterialClass* flats = DefaultSteelByName(steel, "Flats");
  ASSERT_TRUE(flats);
  EXPECT_EQ(flats->typeOfSteel(), MSF);
  EXPECT_EQ(flats->numberOfSizes(), 56);
  EXPECT_EQ(flats->defaultSize()->name(), QStringLiteral("25x5FL"));
  SteelMaterialSizeClass* f = flats->GetSizeByName(QStringLiteral("150x10FL"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->depth(), 150);
  EXPECT_EQ(f->width(), 10);
  EXPECT_EQ(f->flange_thk(), 10);
  EXPECT_EQ(f->web_thk(), 10);
  EXPECT_DOUBLE_EQ(f->csa(), 1500);
  EXPECT_DOUBLE_EQ(f->mass(), 11.775);
  EXPECT_NEAR(f->Ixx(), 2.8125, 1e-9);
  EXPECT_NEAR(f->Zxx(), 37.5, 1e-9);
  EXPECT_NEAR(f->Sxx(), 37.5, 1e-9);
  EXPECT_NEAR(f->Iyy(), 0.0125, 1e-9);
  EXPECT_NEAR(f->Zyy(), 2.5, 1e-9);
  EXPECT_NEAR(f->Jxy(), 47.9, 0.001);
  EXPECT_NEAR(f->Rmin(), std::sqrt(12500.0 / 1500), 1e-9);
  SteelMaterialSizeClass* slender = flats->GetSizeByName(QStringLiteral("150x6FL"));
  ASSERT_TRUE(slender);
  EXPECT_NEAR(slender->Ixx(), 1.6875, 1e-9);
  EXPECT_NEAR(slender->Zxx(), 14.4, 1e-9);
  const struct {
    const char* size;
    int fy;
  } grades[] = {{"150x10FL", 320}, {"100x12FL", 300}, {"75x16FL", 300}, {"200x20FL", 280}, {"50x25FL", 280}};
  for (const auto& g : grades) {
    SteelMaterialSizeClass* size = flats->GetSizeByName(QLatin1String(g.size));
    ASSERT_TRUE(size) << g.size;
    SteelMaterialGradeClass* grade = size->GetGradeByName(QStringLiteral("300"));
    ASSERT_TRUE(grade) << g.size;
    EXPECT_EQ(grade->gradeValues(), g.fy) << g.size;
    EXPECT_EQ(grade->tensileStrength(), 440) << g.size;
  }
  // A flat no wider than thick, or without a thickness, is refused.
  const QByteArray header("name,section,sec_type,grade,b,t\n");
  for (const char* row : {"x,10x10FL,FL,GR300,10,10\n", "x,50x0FL,FL,GR300,50,0\n", "x,50x5FL,XX,GR300,50,5\n"})
    EXPECT_THROW(ReadDefaultFlatSections(header + row, QStringLiteral("flats.csv")), EDefaultDataError) << row;
}

// AS/NZS 4671's D500N bars: the nominal areas of its table (pi d^2 / 4 to
// three figures: N36 1017.9 -> 1020, N40 1256.6 -> 1260), the masses of the
// nominal diameter at 7850 kg/m3, which the standard rounds to three figures
// (N20: pi 20^2 / 4 x 7850 / 1e6 = 2.4662 -> 2.47 kg/m; N36: 7.9903 -> 7.99,
// where the rounded area would give 8.01), the round bar's second moment
// (N20: pi 20^4 / 64 = 7854 mm4) and fsy 500 MPa.
TEST_F(DefaultMaterialData, ReinforcingBarsCarryTheirNominalAreasAndMasses) {
  const auto steel = BuildDefaultSteelMaterials(nullptr);
  SteelMaterialClass* bars = DefaultSteelByName(steel, "Reinforcing Bars");
  ASSERT_TRUE(bars);
  EXPECT_EQ(bars->typeOfSteel(), RB);
  const struct {
    const char* name;
    double d, area, mass;
  } expected[] = {{"N10", 10, 78.5, 0.617}, {"N12", 12, 113, 0.888}, {"N16", 16, 201, 1.58},
                  {"N20", 20, 314, 2.47},   {"N24", 24, 452, 3.55},  {"N28", 28, 616, 4.83},
                  {"N32", 32, 804, 6.31},   {"N36", 36, 1020, 7.99}, {"N40", 40, 1260, 9.86}};
  ASSERT_EQ(bars->numberOfSizes(), 9);
  for (int i = 0; i < 9; ++i) {
    SteelMaterialSizeClass* bar = bars->GetSize(i + 1);
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(bar->name(), QLatin1String(expected[i].name));
    EXPECT_EQ(bar->depth(), expected[i].d);
    EXPECT_DOUBLE_EQ(bar->csa(), expected[i].area);
    // Within the rounding of the standard's three figures.
    EXPECT_NEAR(bar->mass(), expected[i].mass, 0.0051 * std::pow(10.0, std::floor(std::log10(expected[i].mass))));
    EXPECT_DOUBLE_EQ(bar->ymod(), 200000);
    ASSERT_TRUE(bar->GetGradeByName(QStringLiteral("D500N")));
    EXPECT_EQ(bar->GetGradeByName(QStringLiteral("D500N"))->gradeValues(), 500);
  }
  EXPECT_NEAR(bars->GetSizeByName(QStringLiteral("N20"))->Ixx(), M_PI * 160000 / 64 / 1e6, 1e-12);
  EXPECT_NEAR(bars->GetSizeByName(QStringLiteral("N20"))->mass(), 2.4662, 1e-4);
  EXPECT_NEAR(bars->GetSizeByName(QStringLiteral("N36"))->mass(), 7.9903, 1e-4);
}

// AS 3600 Table 3.1.2's Ec agrees with its Cl 3.1.2 formula at the table's
// mean in-situ strengths fcmi (22, 28, 35, 43, 53, 68, 82, 99 MPa), for
// rho = 2400: rho^1.5 x 0.043 sqrt(fcmi) up to fcmi 40, rho^1.5 x (0.024
// sqrt(fcmi) + 0.12) above. N32: 2400^1.5 x 0.043 x sqrt(35) = 29 911 against
// the table's 30 100; S80: 2400^1.5 x (0.024 sqrt(82) + 0.12) = 39 662
// against 39 600. The table rounds; within 1.5 % every grade.
TEST_F(DefaultMaterialData, ConcreteGradesTakeTheStandardsModulus) {
  const struct {
    const char* name;
    double fc, fcmi;
  } expected[] = {{"N20", 20, 22}, {"N25", 25, 28}, {"N32", 32, 35}, {"N40", 40, 43},
                  {"N50", 50, 53}, {"S65", 65, 68}, {"S80", 80, 82}, {"S100", 100, 99}};
  ASSERT_EQ(DefaultConcreteGrades().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const DefaultConcreteGrade& g = DefaultConcreteGrades()[i];
    SCOPED_TRACE(g.name);
    EXPECT_STREQ(g.name, expected[i].name);
    EXPECT_EQ(g.strength, expected[i].fc);
    EXPECT_EQ(g.density, 2400);
    const double f = expected[i].fcmi;
    const double formula = std::pow(2400.0, 1.5) * (f <= 40 ? 0.043 * std::sqrt(f) : 0.024 * std::sqrt(f) + 0.12);
    EXPECT_NEAR(g.modulus / formula, 1, 0.015);
  }
  EXPECT_EQ(DefaultConcreteGrades()[2].modulus, 30100);
  EXPECT_EQ(DefaultConcreteGradeByName(QStringLiteral("n32")), &DefaultConcreteGrades()[2]);
  EXPECT_EQ(DefaultConcreteGradeByName(QStringLiteral("N33")), nullptr);
}

TEST_F(DefaultMaterialData, AnglesCarryTheirPrincipalAxesAndPublishedArea) {
  const auto steel = BuildDefaultSteelMaterials(nullptr);
  const QList<DefaultSteelSection> rows =
      ReadDefaultAngleSections(DefaultDataFile(QStringLiteral("steel/AUS_angle_sections.csv")), QStringLiteral("a"));
  ASSERT_EQ(rows.size(), 65);
  SteelMaterialClass* equal = DefaultSteelByName(steel, "Equal Angles");
  SteelMaterialClass* unequal = DefaultSteelByName(steel, "Unequal Angles");
  ASSERT_TRUE(equal && unequal);
  EXPECT_EQ(equal->numberOfSizes(), 46);
  EXPECT_EQ(unequal->numberOfSizes(), 19);
  // Every outline is within 0.5 % of its published gross area; the minor
  // principal axis is the least of all, and it is the radius an angle
  // buckles about.
  for (const DefaultSteelSection& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    SteelMaterialSizeClass* size = (row.family == QLatin1String("EA") ? equal : unequal)->GetSizeByName(row.name);
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->csa() / row.publishedArea, 1, 0.005);
    EXPECT_EQ(size->mass(), row.mass);
    EXPECT_LT(size->Inn(), std::min(size->Ixx(), size->Iyy()));
    EXPECT_GT(size->Ipp(), std::max(size->Ixx(), size->Iyy()));
    EXPECT_NEAR((size->Inn() + size->Ipp()) / (size->Ixx() + size->Iyy()), 1, 1e-6);
    EXPECT_NEAR(size->Rmin(), size->Rnn(), 1e-12);
    EXPECT_GT(size->GetGradeByName(QStringLiteral("300"))->Kf(), 0);
  }
  // 90x90x8EA (hand values in DefaultSectionProperties): A 1346.2 mm2
  // (published 1350), Ix = Iy = 1.0229e6, In 0.4192e6, Ip 1.6267e6 mm4.
  SteelMaterialSizeClass* cleat = equal->GetSizeByName(QStringLiteral("90x90x8EA"));
  ASSERT_TRUE(cleat);
  EXPECT_EQ(cleat->depth(), 90);
  EXPECT_EQ(cleat->width(), 90);
  EXPECT_EQ(cleat->flange_thk(), 7.8);
  EXPECT_NEAR(cleat->csa(), 1346.16, 0.01);
  EXPECT_NEAR(cleat->Ixx(), 1.0229, 0.0001);
  EXPECT_DOUBLE_EQ(cleat->Iyy(), cleat->Ixx());
  EXPECT_NEAR(cleat->Inn(), 0.4192, 0.0001);
  EXPECT_NEAR(cleat->Ipp(), 1.6267, 0.0001);
  EXPECT_NEAR(cleat->Rmin(), 17.65, 0.01);
  EXPECT_NEAR(cleat->Jxy(), 29.02, 0.02);
  // Grade 300 at 7.8 mm: 320 MPa. The legs, (90 - 7.8)/7.8 sqrt(320/250) = 11.92,
  // lie between lambda_ep 9 and lambda_ey 16 (Table 5.2, outstands, HR): kf 1
  // and a non-compact Ze = Zn + (16 - 11.92)/(16 - 9) (min(Sn, 1.5 Zn) - Zn)
  // about the minor axis, which serves both load axes.
  SteelMaterialGradeClass* g = cleat->GetGradeByName(QStringLiteral("300"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->gradeValues(), 320);
  EXPECT_EQ(g->Kf(), 1);
  const double lambda = (90 - 7.8) / 7.8 * std::sqrt(320.0 / 250);
  EXPECT_NEAR(lambda, 11.92, 0.005);
  const double Zn = cleat->Znn(), compactZ = std::min(cleat->Snn(), 1.5 * Zn);
  EXPECT_NEAR(g->Zex(), Zn + (16 - lambda) / 7 * (compactZ - Zn), 1e-6);
  EXPECT_DOUBLE_EQ(g->Zey(), g->Zex());
  EXPECT_EQ(g->compactX(), QStringLiteral("N"));
  // The outline drawn with the published radii.
  EXPECT_EQ(cleat->GetValidationMessage(), QString());

  // A row whose outline does not give its published area is refused with
  // the file, the line and both areas.
  const QByteArray bad = "name,section,sec_type,grade,b,d,t,r_1,r_2,mass,A_g\n"
                         "-,-,-,-,mm,mm,mm,mm,mm,kg/m,mm2\n"
                         "x,90x90x8EA,EA,GR300,90,90,7.8,8.0,5.0,10.6,1400\n";
  try {
    ReadDefaultAngleSections(bad, QStringLiteral("angles.csv"));
    ADD_FAILURE() << "no error";
  } catch (const EDefaultDataError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Line 3 of the data file \"angles.csv\": the outline of 90x90x8EA has an "
                                          "area of 1346.2 mm2 where the published area is 1400 mm2."));
  }
}

TEST_F(DefaultMaterialData, ASectionListedTwiceInOneGradeIsRefused) {
  const QByteArray open = QByteArray(kDefaultOpenHeader) +
                          "a,150PFC,PFC,HotRolledSection,GR300,150,75,9.5,6,10,,\n"
                          "b,150PFC,PFC,HotRolledSection,GR300,150,75,9.5,6,10,,\n";
  const QByteArray hollow = "name,section,sec_type,mat_type,grade,d,b,t,r_o\n";
  EXPECT_THROW(BuildDefaultSteelMaterials(open, hollow, nullptr), EDefaultDataError);
}

TEST_F(DefaultMaterialData, TimberGradesTakeTheBuiltInTablesAndTheDataAddsWhatTheyLack) {
  const auto timber = BuildDefaultTimberMaterials(nullptr);
  auto byName = [&](const char* name) -> TimberMaterialClass* {
    for (const auto& m : timber)
      if (m->name() == QLatin1String(name)) return m.get();
    return nullptr;
  };
  TimberMaterialClass* seasoned = byName("Seasoned Softwood");
  TimberMaterialClass* wet = byName("Unseasoned Hardwood");
  TimberMaterialClass* mgp = byName("MGP Pine");
  TimberMaterialClass* glulam = byName("Glulam");
  ASSERT_TRUE(seasoned && wet && mgp && glulam && byName("Seasoned Hardwood") && byName("Unseasoned Softwood"));
  // The data lists no sizes of seasoned hardwood or unseasoned softwood:
  // they take the nearest range (seasoned softwood, unseasoned hardwood), so
  // every grade of every default material has sizes, and those two pass
  // their checks (without sizes they failed them).
  for (const auto& m : timber) {
    SCOPED_TRACE(m->name().toStdString());
    for (int i = 1; i <= m->numberOfGrades(); ++i) EXPECT_GT(m->GetGrade(i)->numberOfTimberSizes(), 0);
  }
  for (const char* name : {"Seasoned Hardwood", "Unseasoned Softwood", "Seasoned Softwood", "Unseasoned Hardwood"})
    EXPECT_TRUE(byName(name)->ValidateAllData(nullptr, nullptr, true))
        << name << ": " << materials_test::RecordedMessages().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(byName("Seasoned Hardwood")->GetGradeByName(QStringLiteral("F17"))->FindTimberSize(90, 45));
  EXPECT_TRUE(byName("Unseasoned Softwood")->GetGradeByName(QStringLiteral("F7"))->FindTimberSize(100, 38));

  EXPECT_EQ(seasoned->numberOfGrades(), 10);
  EXPECT_TRUE(seasoned->softWood());
  EXPECT_FALSE(wet->softWood());
  TimberGradeClass* f17 = seasoned->GetGradeByName(QStringLiteral("F17"));
  ASSERT_TRUE(f17);
  EXPECT_EQ(f17->limitStateSW()->Fb(), 42);
  EXPECT_EQ(f17->workingStress()->Fb(), 17);  // only the built-in table has it
  EXPECT_LE(f17->moisture(), 15);
  EXPECT_GT(wet->GetGradeByName(QStringLiteral("F17"))->moisture(), 15);
  // Sizes from the section data: 7 depths by 2 widths of seasoned softwood.
  EXPECT_EQ(f17->numberOfTimberSizes(), 14);
  EXPECT_TRUE(f17->FindTimberSize(90, 45));

  // MGP10: density from the data, strength reduced for deeper sections by
  // the data's depth rows: f_b 16/17 at 190, 15/17 at 240, 14/17 at 290.
  EXPECT_TRUE(mgp->useInGrade());
  TimberGradeClass* mgp10 = mgp->GetGradeByName(QStringLiteral("MGP10"));
  ASSERT_TRUE(mgp10);
  EXPECT_EQ(mgp10->density(), 500);
  EXPECT_EQ(mgp10->limitStateSW()->Fb(), 17);
  // Bearing parallel to the grain where the data gives it (MGP 30 MPa, the
  // characteristic f'l of AS 1720.1), none where it does not (F and GL
  // grades: their end grain bears on f'c).
  EXPECT_EQ(mgp10->Fl(), 30);
  EXPECT_EQ(f17->Fl(), 0);
  // MGP12: E 12 700 and G 850 MPa, as its limit-state row and the data give.
  TimberGradeClass* mgp12 = mgp->GetGradeByName(QStringLiteral("MGP12"));
  ASSERT_TRUE(mgp12);
  EXPECT_EQ(mgp12->E(), 12700);
  EXPECT_EQ(mgp12->G(), 850);
  const struct {
    double depth, fb, ft;
  } factors[] = {{140, 1, 1}, {190, 16.0 / 17, 7.1 / 7.7}, {240, 15.0 / 17, 6.6 / 7.7}, {290, 14.0 / 17, 6.1 / 7.7}};
  for (const auto& f : factors) {
    NormalisationClass* n = mgp10->FindNormalisationForSize(true, f.depth);
    ASSERT_TRUE(n) << f.depth;
    EXPECT_NEAR(n->Fb(), f.fb, 1e-12) << f.depth;
    EXPECT_NEAR(n->Ft(), f.ft, 1e-12) << f.depth;
  }

  // The glued-laminated rows hold the shear modulus in their density
  // column; the grade keeps a timber density.
  EXPECT_EQ(glulam->typeOfTimber(), GLB);
  TimberGradeClass* gl18 = glulam->GetGradeByName(QStringLiteral("GL18"));
  ASSERT_TRUE(gl18);
  EXPECT_EQ(gl18->limitStateSW()->Fb(), 45);
  EXPECT_LT(gl18->density(), 1000);
  EXPECT_EQ(gl18->Fl(), 0);
}

// Each default timber takes the density the density data gives it, and the
// material's note names the figure and its source, a typical value to
// confirm for the species; where the species spread wide the grades take
// the heavier figure (self weight) and the note offers the lighter for a
// member whose uplift governs: seasoned hardwood 1150 and 620 kg/m3
// (ironbark and spotted gum against the ash species), unseasoned softwood
// 1100 and 800 (green radiata pine), glulam GL17 and GL18 650 and 600
// (hardwood or softwood laminations). A 391x82 GL17 beam 3.6 m long then
// weighs 650 x 0.391 x 0.082 x 3.6 = 75.03 kg; 290x45 F17 seasoned hardwood
// 1150 x 0.01305 = 15.01 kg/m, 0.1472 kN/m.
TEST_F(DefaultMaterialData, EachDefaultTimberTakesTheDensityOfItsSource) {
  const auto timber = BuildDefaultTimberMaterials(nullptr);
  const QString typical = QStringLiteral("(typical value, confirm for the species)");
  const QString typicals = QStringLiteral("(typical values, confirm for the species)");
  const QString uplift = QStringLiteral(" kg/m3 for self weight; where uplift governs, give the grade ");
  const struct {
    const char* material;
    const char* grades;  // each grade and its density
    QString note;
  } expected[] = {
      {"Seasoned Softwood", "F5 550, F17 550", QStringLiteral("Density 550 kg/m3 ") + typical},
      {"Seasoned Hardwood", "F17 1150, F27 1150", QStringLiteral("Density 1150") + uplift + QStringLiteral("620 kg/m3 ") + typicals},
      {"Unseasoned Softwood", "F8 1100", QStringLiteral("Density 1100") + uplift + QStringLiteral("800 kg/m3 ") + typicals},
      {"Unseasoned Hardwood", "F17 1120", QStringLiteral("Density 1120 kg/m3 ") + typical},
      {"MGP Pine", "MGP10 500, MGP12 540, MGP15 570",
       QStringLiteral("Densities MGP10 500, MGP12 540, MGP15 570 kg/m3 (the machine-graded pine grade data "
                      "(material_library.csv); typical value, confirm for the species)")},
      {"Glulam", "GL8 600, GL13 600, GL17 650, GL18 650",
       QStringLiteral("Densities GL18 650, GL17 650") + uplift + QStringLiteral("600 kg/m3 ") + typicals +
           QStringLiteral("; GL13 600, GL12 600, GL10 600, GL8 600 kg/m3 ") + typical},
  };
  ASSERT_EQ(timber.size(), std::size(expected));
  for (const auto& e : expected) {
    SCOPED_TRACE(e.material);
    const TimberMaterialClass* m = nullptr;
    for (const auto& t : timber)
      if (t->name() == QLatin1String(e.material)) m = t.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->note(), e.note);
    for (const QString& pair : QString::fromLatin1(e.grades).split(QStringLiteral(", "))) {
      const TimberGradeClass* g = m->GetGradeByName(pair.section(u' ', 0, 0));
      ASSERT_TRUE(g) << pair.toStdString();
      EXPECT_EQ(g->density(), pair.section(u' ', 1, 1).toInt()) << pair.toStdString();
    }
  }
  const TimberGradeClass* f17 = nullptr;
  const TimberGradeClass* gl17 = nullptr;
  for (const auto& t : timber) {
    if (t->name() == QLatin1String("Seasoned Hardwood")) f17 = t->GetGradeByName(QStringLiteral("F17"));
    if (t->name() == QLatin1String("Glulam")) gl17 = t->GetGradeByName(QStringLiteral("GL17"));
  }
  ASSERT_TRUE(f17 && gl17);
  EXPECT_NEAR(f17->density() * 0.290 * 0.045 * 9.80665 / 1000, 0.1472, 0.00005);
  EXPECT_NEAR(gl17->density() * 0.391 * 0.082 * 3.6, 75.03, 0.005);
}

// A grade the density data gives no density, a density no timber has, a
// density without its source and a spread of figures that does not hold
// the grades' density as its heavier are refused naming the file and the
// line.
TEST_F(DefaultMaterialData, ADensityWithoutItsSourceIsRefused) {
  const QByteArray grades = DefaultDataFile(QStringLiteral("timber/material_library.csv"));
  const QByteArray sections = DefaultDataFile(QStringLiteral("timber/section_library.csv"));
  const QByteArray shipped = DefaultDataFile(QStringLiteral("timber/density_library.csv"));
  ASSERT_TRUE(shipped.contains("Glulam,,600,"));
  const struct {
    QByteArray from, to;
    const char* says;
  } cases[] = {
      {"Glulam,,600,", "Glulam,GL13,600,", "has no density for Glulam GL12."},
      {"Glulam,,600,", "Glulam,,6000,", "the density 6000 kg/m3 is not a timber's."},
      {"Glulam,,600,,,\"typical value, confirm for the species\"", "Glulam,,600,,,", "the density of Glulam names no source."},
      {"Glulam,GL17,650,600,650,", "Glulam,GL17,650,600,,",
       "the density of Glulam gives a lighter or a heavier figure without the other."},
      {"Glulam,GL17,650,600,650,", "Glulam,GL17,600,600,650,",
       "the density of Glulam is not the heavier of its figures 600 and 650 kg/m3, with the lighter below it."},
      {"Glulam,GL17,650,600,650,", "Glulam,GL17,650,90,650,", "the density 90 kg/m3 is not a timber's."},
  };
  for (const auto& c : cases) {
    QByteArray densities = shipped;
    densities.replace(c.from, c.to);
    try {
      BuildDefaultTimberMaterials(grades, sections, densities, nullptr);
      ADD_FAILURE() << c.says;
    } catch (const EDefaultDataError& e) {
      EXPECT_TRUE(e.message().contains(QStringLiteral("\"density_library.csv\""))) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QLatin1String(c.says))) << e.message().toStdString();
    }
  }
}

}  // namespace

// ---- the library files of a new database folder ----

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../../model/tests/NewProcess.h"
#include "LoadMaterialCollectionRecord.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskMaterialTreatment.h"
#include "VeskTimberMaterialCollection.h"

namespace {

QByteArray DefaultLibraryBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(DefaultMaterialData, NewDatabaseFolderGetsTheLibrariesTheJobsLoad) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  EXPECT_EQ(CreateDefaultLibraryFiles(folder),
            QStringList({QStringLiteral("VeskSteelMaterial.3dta"), QStringLiteral("VeskSteelMaterialNZ.3dta"),
                         QStringLiteral("VeskTimberMaterial.3dta"), QStringLiteral("VeskConcreteMaterial.3dta")}));

  LoadMaterialCollectionRecord record;
  record.MaterialCodeType = mct_Australia;
  // Each library through its own loader, as a job's holder loads them.
  auto steelLibrary = LoadSteelMaterialCollection(nullptr, folder, record, nullptr);
  VeskSteelMaterialCollectionClass* steel = steelLibrary.get();
  steel->FixUp();
  ASSERT_EQ(steel->loadFailureReason(), QString());
  ASSERT_EQ(steel->numberOfMaterials(), 12);
  // The angles keep their principal axes through the file (hand values in
  // DefaultSectionProperties), and the cleat's kind.
  SteelMaterialSizeClass* ea = steel->GetMaterialByName(QStringLiteral("Equal Angles"))->GetSizeByName(QStringLiteral("90x90x8EA"));
  ASSERT_TRUE(ea);
  EXPECT_EQ(ea->typeOfSteel(), EA);
  EXPECT_NEAR(ea->csa(), 1346.16, 0.01);
  EXPECT_NEAR(ea->Inn(), 0.4192, 0.0001);
  EXPECT_NEAR(ea->Ipp(), 1.6267, 0.0001);
  EXPECT_NEAR(ea->Rmin(), 17.65, 0.01);
  EXPECT_EQ(ea->GetGradeByName(QStringLiteral("300"))->gradeValues(), 320);
  EXPECT_EQ(ea->GetValidationMessage(), QString());
  // Saved again unchanged, the file is the same byte for byte.
  {
    QFile first(folder + QStringLiteral("VeskSteelMaterial.3dta"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    QTemporaryDir again;
    steel->SaveCollection(again.path() + QLatin1Char('/'), mct_Australia, nullptr);
    QFile second(again.path() + QStringLiteral("/VeskSteelMaterial.3dta"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(second.readAll() == before);
  }
  // Found by name after the round trip through the file, with dimensions and
  // computed properties (hand values in DefaultSectionProperties).
  SteelMaterialSizeClass* ub = steel->GetMaterialByName(QStringLiteral("universal beams"))->GetSizeByName(QStringLiteral("310UB40.4"));
  ASSERT_TRUE(ub);
  EXPECT_EQ(ub->depth(), 304);
  EXPECT_EQ(ub->flange_thk(), 10.2);
  EXPECT_NEAR(ub->Ixx(), 86.42, 0.01);
  EXPECT_NEAR(ub->Sxx(), 632.65, 0.01);
  EXPECT_EQ(ub->typeOfSteel(), UB);
  ASSERT_TRUE(ub->GetGradeByName(QStringLiteral("300")));
  EXPECT_EQ(ub->GetGradeByName(QStringLiteral("300"))->gradeValues(), 320);
  // The tensile strength survives the file.
  EXPECT_EQ(ub->GetGradeByName(QStringLiteral("300"))->tensileStrength(), 440);
  SteelMaterialSizeClass* uc = steel->GetMaterialByName(QStringLiteral("Universal Columns"))->GetSizeByName(QStringLiteral("200UC46.2"));
  ASSERT_TRUE(uc);
  EXPECT_EQ(uc->width(), 203);
  EXPECT_NEAR(uc->csa() / 5900, 1, 0.003);
  SteelMaterialSizeClass* pfc =
      steel->GetMaterialByName(QStringLiteral("Parallel Flange Channels"))->GetSizeByName(QStringLiteral("150PFC"));
  ASSERT_TRUE(pfc);
  EXPECT_EQ(pfc->typeOfSteel(), CH);
  EXPECT_NEAR(pfc->csa(), 2253.92, 0.01);
  EXPECT_NEAR(pfc->Cy(), 24.91, 0.01);

  // A flat and a bar keep their properties through the file (hand values in
  // FlatsAreTheirRectangleOfGrade300 and ReinforcingBarsCarryTheir...).
  SteelMaterialSizeClass* flat = steel->GetMaterialByName(QStringLiteral("Flats"))->GetSizeByName(QStringLiteral("150x10FL"));
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->typeOfSteel(), MSF);
  EXPECT_DOUBLE_EQ(flat->mass(), 11.775);
  EXPECT_NEAR(flat->Zxx(), 37.5, 1e-9);
  EXPECT_EQ(flat->GetGradeByName(QStringLiteral("300"))->gradeValues(), 320);
  EXPECT_EQ(flat->GetValidationMessage(), QString());
  SteelMaterialSizeClass* n20 =
      steel->GetMaterialByName(QStringLiteral("Reinforcing Bars"))->GetSizeByName(QStringLiteral("N20"));
  ASSERT_TRUE(n20);
  EXPECT_EQ(n20->typeOfSteel(), RB);
  EXPECT_DOUBLE_EQ(n20->csa(), 314);
  EXPECT_EQ(n20->GetGradeByName(QStringLiteral("D500N"))->gradeValues(), 500);
  EXPECT_EQ(n20->GetValidationMessage(), QString());

  // A steel beam can stand on steel: support grades 250, 300 and 350, valid.
  ASSERT_EQ(steel->numberOfSupportGrades(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(steel->GetSupportGrade(i)->name(), QString::number(200 + 50 * i));
    EXPECT_DOUBLE_EQ(steel->GetSupportGrade(i)->strength(), 200 + 50 * i);
    EXPECT_TRUE(steel->GetSupportGrade(i)->GetValidationText().isEmpty());
  }

  auto timberLibrary = LoadTimberMaterialCollection(nullptr, folder, record, nullptr);
  VeskTimberMaterialCollectionClass* timber = timberLibrary.get();
  ASSERT_TRUE(timber->loaded());
  timber->FixUp();
  TimberMaterialClass* mgp = timber->GetMaterialByName(QStringLiteral("MGP Pine"));
  ASSERT_TRUE(mgp);
  TimberGradeClass* mgp12 = mgp->GetGradeByName(QStringLiteral("MGP12"));
  ASSERT_TRUE(mgp12);
  EXPECT_EQ(mgp12->density(), 540);
  ASSERT_TRUE(mgp12->FindNormalisationForSize(true, 240));
  EXPECT_NEAR(mgp12->FindNormalisationForSize(true, 240)->Fb(), 24.0 / 28, 1e-12);
  EXPECT_EQ(timber->numberOfLaminations(), 6);
  // Saved again, the timber file is the same byte for byte: its materials
  // were written with their size texts and their depths in order.
  EXPECT_TRUE(timber->SaveToBytes() == DefaultLibraryBytes(folder + QStringLiteral("VeskTimberMaterial.3dta")));

  // The concrete library: AS 3600's grades, read back and saved the same.
  auto concrete = LoadConcreteMaterialCollection(nullptr, folder, record, nullptr);
  concrete->FixUp();
  EXPECT_EQ(concrete->numberOfMaterials(), 0);
  ASSERT_EQ(concrete->numberOfGrades(), int(DefaultConcreteGrades().size()));
  for (int i = 1; i <= concrete->numberOfGrades(); ++i) {
    const DefaultConcreteGrade& g = DefaultConcreteGrades()[size_t(i - 1)];
    EXPECT_EQ(concrete->GetGrade(i)->name(), QLatin1String(g.name));
    EXPECT_EQ(concrete->GetGrade(i)->strength(), g.strength);
    EXPECT_TRUE(concrete->GetGrade(i)->GetValidationText().isEmpty()) << g.name;
  }
  EXPECT_EQ(concrete->GetGradeByName(QStringLiteral("N32"))->strength(), 32);
  EXPECT_TRUE(concrete->SaveToBytes() == DefaultLibraryBytes(folder + QStringLiteral("VeskConcreteMaterial.3dta")));

  // A New Zealand job reads its own steel library, never the Australian
  // files: the same sections and flats without the N bars; its timber and
  // concrete grades are the user's.
  record.MaterialCodeType = mct_NewZealand;
  auto steelNZ = LoadSteelMaterialCollection(nullptr, folder, record, nullptr);
  steelNZ->FixUp();
  ASSERT_EQ(steelNZ->numberOfMaterials(), 11);
  EXPECT_FALSE(steelNZ->GetMaterialByName(QStringLiteral("Reinforcing Bars")));
  ASSERT_TRUE(steelNZ->GetMaterialByName(QStringLiteral("Flats")));
  EXPECT_TRUE(steelNZ->GetMaterialByName(QStringLiteral("Flats"))->GetSizeByName(QStringLiteral("150x10FL")));
  SteelMaterialSizeClass* ubNZ =
      steelNZ->GetMaterialByName(QStringLiteral("Universal Beams"))->GetSizeByName(QStringLiteral("310UB40.4"));
  ASSERT_TRUE(ubNZ);
  EXPECT_EQ(ubNZ->Ixx(), ub->Ixx());
  EXPECT_EQ(steelNZ->numberOfSupportGrades(), 3);
  EXPECT_TRUE(steelNZ->SaveToBytes() == DefaultLibraryBytes(folder + QStringLiteral("VeskSteelMaterialNZ.3dta")));
  EXPECT_EQ(LoadTimberMaterialCollection(nullptr, folder, record, nullptr)->numberOfMaterials(), 0);
  EXPECT_EQ(LoadConcreteMaterialCollection(nullptr, folder, record, nullptr)->numberOfGrades(), 0);
}

// The default timber library offers the hazard classes of AS 1604.1 (H1 to
// H6), each naming its source, to every material, none applied by default;
// read back from disk it is the same. A timber library written without
// treatments (every one before them) reads with none: reading adds nothing.
// The hollow section data lists one grade's sizes after the other's; the
// libraries a first start writes and a job reads list each family in size
// order (outside dimensions, then wall), each size once with both grades:
// 100x8SHS, of C450 only, comes before 150x9SHS, not after it.
TEST_F(DefaultMaterialData, TheHollowSectionListsAreInSizeOrder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  CreateDefaultLibraryFiles(folder);
  for (MaterialCodeTypeSet code : {mct_Australia, mct_NewZealand}) {
    SCOPED_TRACE(int(code));
    LoadMaterialCollectionRecord record;
    record.MaterialCodeType = code;
    auto steel = LoadSteelMaterialCollection(nullptr, folder, record, nullptr);
    steel->FixUp();
    for (const char* family : {"Circular Hollow Sections", "Rectangular Hollow Sections", "Square Hollow Sections"}) {
      SCOPED_TRACE(family);
      const SteelMaterialClass* m = steel->GetMaterialByName(QLatin1String(family));
      ASSERT_TRUE(m && m->numberOfSizes() > 1);
      QStringList names;
      for (int i = 1; i <= m->numberOfSizes(); ++i) {
        const SteelMaterialSizeClass* s = m->GetSize(i);
        EXPECT_FALSE(names.contains(s->name())) << s->name().toStdString();
        names << s->name();
        if (i == 1) continue;
        const SteelMaterialSizeClass* p = m->GetSize(i - 1);
        EXPECT_LT(std::make_tuple(p->depth(), p->Getwidth(), p->web_thk()), std::make_tuple(s->depth(), s->Getwidth(), s->web_thk()))
            << p->name().toStdString() << " before " << s->name().toStdString();
      }
      if (QLatin1String(family) == QLatin1String("Square Hollow Sections")) {
        ASSERT_TRUE(names.contains(QStringLiteral("100x8SHS")) && names.contains(QStringLiteral("150x9SHS")));
        EXPECT_LT(names.indexOf(QStringLiteral("100x8SHS")), names.indexOf(QStringLiteral("150x9SHS")));
        const SteelMaterialSizeClass* both = m->GetSizeByName(QStringLiteral("100x4SHS"));
        ASSERT_TRUE(both);
        QStringList grades;
        for (int g = 1; g <= both->numberOfGrades(); ++g)
          if (both->GetGrade(g) && !both->GetGrade(g)->name().trimmed().isEmpty()) grades << both->GetGrade(g)->name();
        EXPECT_EQ(grades.filter(QStringLiteral("C350")).size(), 1) << grades.join(u',').toStdString();
        EXPECT_EQ(grades.filter(QStringLiteral("C450")).size(), 1) << grades.join(u',').toStdString();
      }
    }
  }
}

TEST_F(DefaultMaterialData, TheDefaultTimberLibraryOffersTheHazardClassesOfAS1604) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  CreateDefaultLibraryFiles(folder);
  LoadMaterialCollectionRecord record;
  record.MaterialCodeType = mct_Australia;
  auto timber = LoadTimberMaterialCollection(nullptr, folder, record, nullptr);
  ASSERT_TRUE(timber->loaded());
  timber->FixUp();
  ASSERT_EQ(timber->numberOfTreatments(), 6);
  for (int i = 1; i <= 6; ++i) {
    const QString hazard = QStringLiteral("H%1").arg(i);
    SCOPED_TRACE(hazard.toStdString());
    EXPECT_EQ(timber->GetTreatment(i)->name(), hazard);
    EXPECT_TRUE(timber->GetTreatment(i)->description().endsWith(QStringLiteral("(AS 1604.1 hazard class ") + hazard +
                                                                QLatin1Char(')')))
        << timber->GetTreatment(i)->description().toStdString();
  }
  EXPECT_TRUE(timber->GetTreatment(4)->description().startsWith(QStringLiteral("Outside in-ground")));
  for (const char* name : {"MGP Pine", "Seasoned Softwood", "Seasoned Hardwood", "Unseasoned Hardwood", "Glulam"}) {
    SCOPED_TRACE(name);
    const TimberMaterialClass* m = timber->GetMaterialByName(QLatin1String(name));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->numberOfTreatments(), 6);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(m->GetTreatment(i)->treatment(), timber->GetTreatment(i));
      EXPECT_FALSE(m->GetTreatment(i)->toApply());
    }
  }

  // The library as an earlier start wrote it, without treatments.
  while (timber->numberOfTreatments() > 0) timber->RemoveTreatment(timber->GetTreatment(1));
  timber->UpdateMaterialsTreatmentList();
  QTemporaryDir older;
  timber->SaveCollection(older.path() + QLatin1Char('/'), mct_Australia, nullptr);
  const QByteArray bytes = DefaultLibraryBytes(older.path() + QStringLiteral("/VeskTimberMaterial.3dta"));
  ASSERT_FALSE(bytes.contains("VeskTimberTreatmentClass"));
  EXPECT_EQ(CreateDefaultLibraryFiles(older.path()).count(QStringLiteral("VeskTimberMaterial.3dta")), 0);
  auto read = LoadTimberMaterialCollection(nullptr, older.path() + QLatin1Char('/'), record, nullptr);
  read->FixUp();
  EXPECT_EQ(read->numberOfTreatments(), 0);
  EXPECT_EQ(read->GetMaterialByName(QStringLiteral("MGP Pine"))->numberOfTreatments(), 0);
  EXPECT_TRUE(read->SaveToBytes() == bytes);
}

// A treatment of the data without a name, listed twice or naming no source
// is refused with its line.
TEST_F(DefaultMaterialData, ATreatmentRowWithoutNameOrSourceOrListedTwiceIsRefused) {
  const struct {
    const char* rows;
    const char* problem;
  } cases[] = {
      {",Dry,AS 1604.1\n", "the treatment has no name."},
      {"H1,Dry,AS 1604.1\nh1,Dry again,AS 1604.1\n", "the treatment h1 is listed twice."},
      {"H1,Dry,\n", "the treatment H1 names no source."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    VeskTimberMaterialCollectionClass library(nullptr);
    try {
      AddDefaultTimberTreatments(QByteArray("name,description,source\n") + c.rows, library);
      ADD_FAILURE() << "accepted";
    } catch (const EDefaultDataError& e) {
      EXPECT_TRUE(e.message().contains(QLatin1String(c.problem))) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QStringLiteral("treatment_library.csv"))) << e.message().toStdString();
    }
  }
}

TEST_F(DefaultMaterialData, LibrariesAlreadyInTheFolderAreNeverReplaced) {
  const QString kSteel = QStringLiteral("VeskSteelMaterial.3dta"), kSteelNZ = QStringLiteral("VeskSteelMaterialNZ.3dta"),
                kTimber = QStringLiteral("VeskTimberMaterial.3dta"), kConcrete = QStringLiteral("VeskConcreteMaterial.3dta");
  const struct {
    const char* present;
    QStringList written;
  } cases[] = {
      {"VeskSteelMaterial.3dta", {kSteelNZ, kTimber, kConcrete}},
      {"VeskSteelMaterialNZ.3dta", {kSteel, kTimber, kConcrete}},
      {"SteelSec.Dta", {kTimber, kConcrete}},
      {"VeskTimberMaterial.3dta", {kSteel, kSteelNZ, kConcrete}},
      {"TimbProp.dta", {kSteel, kSteelNZ, kConcrete}},
      {"Timber.dta", {kSteel, kSteelNZ, kConcrete}},
      {"VeskConcreteMaterial.3dta", {kSteel, kSteelNZ, kTimber}},
      {"VeskMaterial.3dta", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.present);
    QTemporaryDir dir;
    const QString mine = dir.filePath(QLatin1String(c.present));
    {
      QFile f(mine);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("the user's own");
    }
    EXPECT_EQ(CreateDefaultLibraryFiles(dir.path()), c.written);
    EXPECT_EQ(DefaultLibraryBytes(mine), QByteArray("the user's own"));
    // Once written, a second start writes nothing.
    EXPECT_EQ(CreateDefaultLibraryFiles(dir.path()), QStringList());
  }
}

TEST_F(DefaultMaterialData, AFolderThatCannotBeWrittenRaisesAndWritesNothing) {
  // A "folder" below a plain file can hold nothing.
  QTemporaryDir dir;
  const QString plain = dir.filePath(QStringLiteral("plain"));
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  EXPECT_THROW(CreateDefaultLibraryFiles(plain + QStringLiteral("/database/")), EFileWriteError);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({QStringLiteral("plain")}));
  EXPECT_EQ(DefaultLibraryBytes(plain), QByteArray("x"));
}

// The timber library a first start writes, read back from disk in a new
// process: every grade takes its density data's figure (hand values beside
// EachDefaultTimberTakesTheDensityOfItsSource: seasoned softwood 550,
// seasoned hardwood 1150 with 620 offered for uplift, unseasoned softwood
// 1100 with 800, unseasoned hardwood 1120, glulam 600 and GL17, GL18 650
// with 600, machine-graded pine its grade data's), and each material's
// note names the figure, the one for uplift where one is offered, and
// that it is a typical value to confirm for the species.
TEST_F(DefaultMaterialData, AFirstStartsTimberDensitiesReadBackInANewProcessWithTheirSources) {
  if (const QString folder = new_process::InNewProcess(); !folder.isEmpty()) {
    LoadMaterialCollectionRecord record;
    record.MaterialCodeType = mct_Australia;
    auto timber = LoadTimberMaterialCollection(nullptr, folder + QLatin1Char('/'), record, nullptr);
    ASSERT_TRUE(timber->loaded());
    timber->FixUp();
    for (int i = 1; i <= timber->numberOfMaterials(); ++i) {
      const TimberMaterialClass* m = timber->GetMaterial(i);
      new_process::Tell(m->name() + QStringLiteral(" note"), m->note());
      for (int g = 1; g <= m->numberOfGrades(); ++g)
        new_process::Tell(m->name() + QLatin1Char(' ') + m->GetGrade(g)->name(),
                          QString::number(m->GetGrade(g)->density()));
    }
    return;
  }
  QTemporaryDir dir;
  ASSERT_TRUE(CreateDefaultLibraryFiles(dir.path() + QLatin1Char('/')).contains(QStringLiteral("VeskTimberMaterial.3dta")));
  const QMap<QString, QString> told = new_process::RunInNewProcess(dir.path());
  const struct {
    const char* material;
    const char* grade;
    int density;      // kg/m3
    const char* told;  // in the material's note
  } cases[] = {
      {"Seasoned Softwood", "F17", 550, "Density 550 kg/m3 (typical value, confirm for the species)"},
      {"Seasoned Softwood", "F5", 550, "Density 550 kg/m3 (typical value"},
      {"Unseasoned Softwood", "F8", 1100, "Density 1100 kg/m3 for self weight; where uplift governs, give the grade 800 kg/m3"},
      {"Seasoned Hardwood", "F27", 1150, "Density 1150 kg/m3 for self weight; where uplift governs, give the grade 620 kg/m3"},
      {"Unseasoned Hardwood", "F17", 1120, "Density 1120 kg/m3 (typical value, confirm for the species)"},
      {"Glulam", "GL8", 600, "GL8 600 kg/m3 (typical value, confirm for the species)"},
      {"Glulam", "GL18", 650, "GL18 650, GL17 650 kg/m3 for self weight; where uplift governs, give the grade 600 kg/m3"},
      {"MGP Pine", "MGP10", 500, "MGP10 500, MGP12 540, MGP15 570 kg/m3 (the machine-graded pine grade data"},
      {"MGP Pine", "MGP15", 570, "confirm for the species"},
  };
  for (const auto& c : cases) {
    const QString key = QLatin1String(c.material) + QLatin1Char(' ') + QLatin1String(c.grade);
    ASSERT_TRUE(told.contains(key)) << key.toStdString();
    EXPECT_EQ(told.value(key).toInt(), c.density) << key.toStdString();
    const QString note = told.value(QLatin1String(c.material) + QStringLiteral(" note"));
    EXPECT_TRUE(note.contains(QLatin1String(c.told))) << note.toStdString();
    EXPECT_FALSE(note.contains(QLatin1String("AS 1720.1"))) << note.toStdString();
  }
}

}  // namespace
