#include "MaterialsTestSupport.h"

#include <cmath>

#include "TimberMaterial.h"
#include "VeskExceptions.h"
#include "VeskInputCheck.h"

using namespace materials_test;

namespace {

struct Row {
  double Fb, Ft, Fs, Fc, E, G, Fp, Fsj, Ftp;
};

void ExpectSet(const GradePropertiesClass* set, const Row& r, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_DOUBLE_EQ(set->Fb(), r.Fb);
  EXPECT_DOUBLE_EQ(set->Ft(), r.Ft);
  EXPECT_DOUBLE_EQ(set->Fs(), r.Fs);
  EXPECT_DOUBLE_EQ(set->Fc(), r.Fc);
  EXPECT_DOUBLE_EQ(set->Fp(), r.Fp);
  EXPECT_DOUBLE_EQ(set->Fsj(), r.Fsj);
  EXPECT_DOUBLE_EQ(set->Ftp(), r.Ftp);
}

class Grades : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
    material.setName(QStringLiteral("Pine"));
  }
  DepthDimensionClass* Depth(double size) {
    auto* d = material.dimensionsCollection()->CreateAndAddDepth();
    d->setSize(size);
    return d;
  }
  WidthDimensionClass* Width(double size) {
    auto* w = material.dimensionsCollection()->CreateAndAddWidth();
    w->setSize(size);
    return w;
  }
  QStringList SizeNames(const TimberGradeClass* g) {
    QStringList names;
    for (int i = 1; i <= g->numberOfTimberSizes(); ++i) names << g->GetTimberSize(i)->name();
    return names;
  }
  TimberMaterialClass material{nullptr};
};

// The rows of the built-in tables, from the published grade tables:
// working stress, limit state softwood, limit state hardwood, then the
// capacity factors of cases 1 to 3 as (Fb..Fc and Ftp, Fp and Fsj). Gr is E / 12
// rounded to a whole number.
struct DefaultCase {
  FGradeTypeSet grade;
  Row ws, sw, hw;
  StrengthGroupTypeSet sg;
  JointGroupTypeSet jg;
  double gr;
  double chi[3][2];
};

const DefaultCase kDefaults[] = {
    // F4: Gr = 6100 / 12 = 508.33 -> 508
    {fgt_F4, {4.38, 2.68, 0.5, 3.3, 6100, 410, 2.6, 1.25, 0.5}, {12, 5.8, 1.3, 8.6, 6100, 410, 6.8, 3.3, 0.4},
     {12, 7, 1.3, 8.6, 6100, 410, 6.8, 3.3, 0.5}, sgt_SD8, jgt_JD6, 508, {{0.9, 0.85}, {0.7, 0.8}, {0.6, 0.75}}},
    // F17: Gr = 14000 / 12 = 1166.67 -> 1167
    {fgt_F17, {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5}, {42, 22, 3.6, 34, 14000, 930, 19, 7.3, 0.6},
     {42, 25, 3.6, 34, 14000, 930, 19, 7.3, 0.5}, sgt_SD3, jgt_JD4, 1167, {{0.95, 0.85}, {0.85, 0.8}, {0.75, 0.75}}},
    // F34: Gr = 21500 / 12 = 1791.67 -> 1792
    {fgt_F34, {34.5, 20.7, 2.45, 26, 21500, 1430, 9, 3.45, 0.5}, {84, 42, 6.1, 63, 21500, 1430, 23, 8.4, 0.8},
     {84, 51, 6.1, 63, 21500, 1430, 23, 8.4, 0.5}, sgt_SD2, jgt_JD3, 1792, {{0.95, 0.85}, {0.85, 0.8}, {0.75, 0.75}}},
    // GL8: no working-stress strengths; the stiffness of its limit-state
    // row, E 8000, G 530 (AS 1720.1 Table 7.1); Gr = 8000 / 12 = 666.67 -> 667
    {fgt_GL8, {0, 0, 0, 0, 8000, 530, 0, 0, 0.5}, {19, 6, 3.7, 14, 8000, 530, 10, 4.2, 0.5},
     {0, 0, 0, 0, 6100, 410, 0, 0, 0.5}, sgt_SD8, jgt_JD4, 667, {{0.95, 0.85}, {0.9, 0.8}, {0.8, 0.75}}},
    // GL10: E 10000, G 670; Gr = 833.33 -> 833
    {fgt_GL10, {0, 0, 0, 0, 10000, 670, 0, 0, 0.5}, {22, 8, 3.7, 18, 10000, 670, 10, 4.2, 0.5},
     {0, 0, 0, 0, 6100, 410, 0, 0, 0.5}, sgt_SD8, jgt_JD4, 833, {{0.95, 0.85}, {0.9, 0.8}, {0.8, 0.75}}},
    // GL13: Gr = 13300 / 12 = 1108.33 -> 1108
    {fgt_GL13, {11.2, 5.4, 1.25, 11.2, 13300, 900, 5.2, 2.05, 0.5}, {33, 16, 4.2, 26, 13300, 900, 10, 4.2, 0.5},
     {33, 16, 3.7, 33, 13300, 900, 15, 6.1, 0.5}, sgt_SD5, jgt_JD4, 1108, {{0.95, 0.85}, {0.9, 0.8}, {0.8, 0.75}}},
    // GL18: Gr = 18500 / 12 = 1541.67 -> 1542
    {fgt_GL18, {17.2, 8.6, 1.7, 17.2, 18500, 1230, 7.8, 2.95, 0.5}, {45, 25, 5, 45, 18500, 1230, 10, 4.2, 0.5},
     {50, 25, 5, 50, 18500, 1230, 23, 8.7, 0.5}, sgt_SD3, jgt_JD4, 1542, {{0.95, 0.85}, {0.9, 0.8}, {0.8, 0.75}}},
    // The MGP grades carry the E and G of their limit-state rows (E 10000,
    // 12700, 15200; G 670, 850, 1010 MPa) in every record, so the grade's own
    // E and G are those too.
    // MGP10: Gr = 10000 / 12 = 833.33 -> 833
    {fgt_MGP10, {6.9, 4.1, 0.7, 5.2, 10000, 670, 4.1, 1.7, 0.5}, {17, 7.7, 2.6, 18, 10000, 670, 10, 4.2, 0.5},
     {17, 7.7, 2.6, 18, 10000, 670, 10, 4.2, 0.5}, sgt_SD6, jgt_JD4, 833, {{0.9, 0.85}, {0.7, 0.8}, {0.6, 0.75}}},
    // MGP12: hardwood as softwood; Gr = 12700 / 12 = 1058.33 -> 1058
    {fgt_MGP12, {8.6, 5.2, 0.85, 6.6, 12700, 850, 4.1, 1.7, 0.5}, {28, 12, 3.5, 24, 12700, 850, 10, 4.2, 0.5},
     {28, 12, 3.5, 24, 12700, 850, 10, 4.2, 0.5}, sgt_SD6, jgt_JD4, 1058, {{0.9, 0.85}, {0.7, 0.8}, {0.6, 0.75}}},
    // MGP15 takes the heavier factor band; Gr = 15200 / 12 = 1266.67 -> 1267
    {fgt_MGP15, {11, 6.6, 1.05, 8.4, 15200, 1010, 6.6, 2.45, 0.5}, {39, 18, 4.3, 30, 15200, 1010, 10, 4.2, 0.5},
     {39, 18, 4.3, 30, 15200, 1010, 10, 4.2, 0.5}, sgt_SD4, jgt_JD4, 1267, {{0.95, 0.85}, {0.85, 0.8}, {0.75, 0.75}}},
    // A17: Gr = 14000 / 12 -> 1167
    {fgt_A17, {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5}, {45, 26, 5.1, 40, 16000, 930, 17, 6, 0.5},
     {45, 26, 5.1, 40, 16000, 930, 17, 6, 0.5}, sgt_SD3, jgt_JD3, 1167, {{0.95, 0.85}, {0.85, 0.8}, {0.75, 0.75}}},
};

TEST_F(Grades, SetDefaultsReproducesTheTables) {
  for (const DefaultCase& c : kDefaults) {
    SCOPED_TRACE(int(c.grade));
    TimberGradeClass grade(&material);
    grade.SetDefaults(c.grade);
    ExpectSet(grade.workingStress(), c.ws, "working stress");
    ExpectSet(grade.limitStateSW(), c.sw, "limit state softwood");
    ExpectSet(grade.limitStateHW(), c.hw, "limit state hardwood");
    EXPECT_EQ(grade.E(), c.ws.E);
    EXPECT_EQ(grade.G(), c.ws.G);
    EXPECT_EQ(grade.Gr(), c.gr);
    EXPECT_EQ(grade.strengthGroupWS(), c.sg);
    EXPECT_EQ(grade.strengthGroupLSHW(), c.sg);
    EXPECT_EQ(grade.jointGroupLSSW(), c.jg);
    const GradePropertiesClass* chi[3] = {grade.chiCase1(), grade.chiCase2(), grade.chiCase3()};
    for (int k = 0; k < 3; ++k) {
      const double a = c.chi[k][0], b = c.chi[k][1];
      ExpectSet(chi[k], {a, a, a, a, 0, 0, b, b, a}, "capacity factors");
    }
    EXPECT_TRUE(grade.modified());
  }
}

TEST_F(Grades, NewGradeDefaultsAndItsValidationMessage) {
  TimberGradeClass grade(nullptr);
  grade.setName(QStringLiteral("New"));
  EXPECT_EQ(grade.density(), 500);
  EXPECT_EQ(grade.moisture(), 12);
  EXPECT_TRUE(grade.preference());
  EXPECT_EQ(grade.strengthGroupLSSW(), sgt_SD3);
  EXPECT_EQ(grade.jointGroupWS(), jgt_JD4);
  EXPECT_EQ(grade.E(), 0);
  EXPECT_EQ(grade.workingStress()->Ftp(), 0.5);
  // Only the name differs from the defaults.
  EXPECT_EQ(AttributeNames(grade), QStringList{QStringLiteral("Name")});

  InputValidationCodes.Exclude(icc_TimberGrade);
  EXPECT_FALSE(grade.Validate(nullptr, nullptr, true));
  EXPECT_EQ(LastMessage(), QStringLiteral("Timber grade New - The value for working stress E must be greater than 0."));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_TimberGrade));
}

TEST_F(Grades, PositiveValueCheckNamesTheLastFailingGroup) {
  struct Case {
    const char* what;
    std::function<void(TimberGradeClass&)> change;
    QString label;  // empty: passes
  };
  const Case cases[] = {
      {"defaults pass", [](TimberGradeClass&) {}, QString()},
      {"a later group replaces an earlier one",
       [](TimberGradeClass& g) {
         g.workingStress()->setFb(0);
         g.chiCase3()->setFc(0);
       },
       QStringLiteral("limit state chi case 3 F'c")},
      {"case 1 F'b reads without chi", [](TimberGradeClass& g) { g.chiCase1()->setFb(-1); },
       QStringLiteral("limit state  case 1 F'b")},
      {"in-grade skips hardwood",
       [](TimberGradeClass& g) {
         g.setUseInGrade(true);
         g.limitStateHW()->setFb(0);
       },
       QString()},
      {"hardwood checked otherwise", [](TimberGradeClass& g) { g.limitStateHW()->setFb(0); },
       QStringLiteral("limit state hardwood F'b")},
      {"hardwood only when nothing failed",
       [](TimberGradeClass& g) {
         g.limitStateHW()->setFb(0);
         g.setMoisture(0);
       },
       QStringLiteral("working stress moisture")},
      {"Ftp is never checked", [](TimberGradeClass& g) { g.workingStress()->setFtp(0); }, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimberGradeClass grade(nullptr);
    grade.SetDefaults(fgt_F17);
    c.change(grade);
    const QString expected =
        c.label.isEmpty() ? QString() : QStringLiteral("The value for ") + c.label + QStringLiteral(" must be greater than 0.");
    EXPECT_EQ(grade.CheckPositiveValues(), expected);
  }
  // A grade without working-stress values is checked for the method it is
  // designed in: passed in limit states, said to have none in working
  // stress; the library passes it as a limit-states grade. One that has
  // some but not all is checked on them by the library.
  // (A glulam material is softwood: no hardwood values are asked.)
  TimberMaterialClass glulam(nullptr);
  glulam.setSoftWood(true);
  TimberGradeClass& gl8 = *glulam.CreateAndAddGrade();
  gl8.SetDefaults(fgt_GL8);
  EXPECT_FALSE(gl8.hasWorkingStressValues());
  EXPECT_EQ(gl8.CheckPositiveValues(dmt_LimitState), QString());
  EXPECT_EQ(gl8.CheckPositiveValues(dmt_PermissibleStress), QStringLiteral("The grade has no working stress values."));
  EXPECT_EQ(gl8.CheckPositiveValues(), QString());
  gl8.workingStress()->setFt(5);
  EXPECT_EQ(gl8.CheckPositiveValues(), QStringLiteral("The value for working stress F'b must be greater than 0."));
  EXPECT_EQ(gl8.CheckPositiveValues(dmt_LimitState), QString());
}

// The hardwood values are read for a hardwood material's grades only: the
// glulam grades of a softwood material have none and pass.
TEST_F(Grades, OnlyAHardwoodMaterialsGradesNeedHardwoodValues) {
  for (const bool soft : {true, false}) {
    SCOPED_TRACE(soft ? "softwood" : "hardwood");
    TimberMaterialClass owner(nullptr);
    owner.setSoftWood(soft);
    TimberGradeClass* gl10 = owner.CreateAndAddGrade();
    gl10->SetDefaults(fgt_GL10);
    EXPECT_EQ(gl10->CheckPositiveValues(dmt_LimitState),
              soft ? QString() : QStringLiteral("The value for limit state hardwood F'b must be greater than 0."));
  }
}

TEST_F(Grades, SizesFollowTheMaterialDimensions) {
  auto* w35 = Width(35);
  auto* w45 = Width(45);
  Depth(140);
  Depth(90)->AddPreferredWidth(w45);
  auto* grade = material.CreateAndAddGrade();
  grade->UpdateTimberSizes();
  EXPECT_EQ(SizeNames(grade), (QStringList{"90 x 45", "140 x 35", "140 x 45"}));
  grade->GetTimberSize(2)->setUserCost(7);

  material.dimensionsCollection()->RemoveWidth(w35);
  grade->UpdateTimberSizes();
  EXPECT_EQ(SizeNames(grade), (QStringList{"90 x 45", "140 x 45"}));

  Width(70);
  grade->SortTimberSizes(1);  // by width, then depth
  grade->UpdateTimberSizes();
  EXPECT_EQ(SizeNames(grade), (QStringList{"90 x 45", "140 x 45", "140 x 70"}));
  grade->SortTimberSizes(2);
  EXPECT_EQ(grade->sortingIndex(), 2);
  EXPECT_EQ(SizeNames(grade), (QStringList{"90 x 45", "140 x 45", "140 x 70"}));
}

TEST_F(Grades, CostAndEnergyPerMetre) {
  auto* grade = material.CreateAndAddGrade();
  grade->setCostPer(1000);        // per m3
  grade->setEmbodiedEnergy(2);    // per kg
  grade->setDensity(500);         // kg/m3
  auto* size = grade->CreateAndAddTimberSize();
  size->setDepth(90);
  size->setWidth(45);
  // area 90 x 45 = 4050 mm2 = 0.00405 m2: cost 1000 x 0.00405 = 4.05,
  // mass 500 x 0.00405 = 2.025 kg/m, energy 2 x 2.025 = 4.05
  EXPECT_NEAR(size->cost(), 4.05, 1e-12);
  EXPECT_NEAR(size->energy(), 4.05, 1e-12);
  size->setApplyUserCost(true);
  size->setUserCost(9);
  EXPECT_EQ(size->cost(), 9);
  EXPECT_EQ(size->energy(), 0);

  material.setTypeOfTimber(RT);
  size->setApplyUserCost(false);
  size->setDepth(200);
  // a circle of diameter 200: pi x 200^2 / 4 = 31415.93 mm2 -> 31.4159 per m
  EXPECT_NEAR(size->cost(), 31.41592653589793, 1e-9);
  TimberSizeClass loose(nullptr);
  loose.setDepth(90);
  loose.setWidth(45);
  EXPECT_EQ(loose.cost(), 0);
}

TEST_F(Grades, NormalisationsFollowDimensionsOfInGradeGrades) {
  material.setUseInGrade(true);
  auto* d140 = Depth(140);
  auto* d90 = Depth(90);
  auto* w45 = Width(45);
  auto* grade = material.CreateAndAddGrade();
  grade->UpdateNormalisationList(d140, true, true);
  EXPECT_EQ(grade->numberOfDepthNormalisation(), 0);  // not in-grade yet
  grade->setUseInGrade(true);
  grade->FixUpDuplicates();
  EXPECT_EQ(grade->numberOfDepthNormalisation(), 2);
  EXPECT_EQ(grade->numberOfWidthNormalisation(), 1);
  EXPECT_EQ(grade->GetDepthNormalisationForDimension(d90)->Fb(), 1.0);
  EXPECT_EQ(grade->FindNormalisationForSize(false, 45.0000001), grade->GetWidthNormalisationForDimension(w45));
  grade->UpdateNormalisationList(d140, true, true);  // already there
  EXPECT_EQ(grade->numberOfDepthNormalisation(), 2);

  grade->GetDepthNormalisationForDimension(d90)->setFb(1.2);
  material.dimensionsCollection()->SortDepthsList();
  EXPECT_EQ(grade->GetDepthNormalisation(1)->dimension(), d90);  // re-sorted with the depths

  // Through a snapshot the links come back from the stored positions.
  material.dimensionsCollection()->RenumberComponents();
  auto copy = Copy<TimberGradeClass>(*grade, &material);
  ASSERT_EQ(copy->numberOfDepthNormalisation(), 2);
  EXPECT_EQ(copy->GetDepthNormalisation(1)->dimension(), d90);
  EXPECT_EQ(copy->GetDepthNormalisation(1)->Fb(), 1.2);

  grade->UpdateNormalisationList(w45, false, false);
  EXPECT_EQ(grade->numberOfWidthNormalisation(), 0);
  grade->GetDepthNormalisation(2)->normalisationData.DimensionIndex = 7;
  grade->GetDepthNormalisation(2)->FixUp();  // beyond the depths: unlinked
  grade->CheckNormalisationData();
  EXPECT_EQ(grade->numberOfDepthNormalisation(), 1);
}

// Size factors keep to the dimension they were given for, whatever happens
// to the lists around them.
class GradeFactors : public Grades {
 protected:
  // An in-grade grade with a factor for every dimension of the material.
  TimberGradeClass* InGradeGrade(TimberMaterialClass& owner) {
    owner.setUseInGrade(true);
    auto* grade = owner.CreateAndAddGrade();
    grade->setUseInGrade(true);
    grade->FixUpDuplicates();
    return grade;
  }
  static double DepthFb(const TimberGradeClass* grade, double size) {
    const NormalisationClass* n = grade->FindNormalisationForSize(true, size);
    return n ? n->Fb() : -1;
  }
  static double WidthFt(const TimberGradeClass* grade, double size) {
    const NormalisationClass* n = grade->FindNormalisationForSize(false, size);
    return n ? n->Ft() : -1;
  }
};

TEST_F(GradeFactors, FixingUpAgainKeepsEachFactorOnItsDepth) {
  // Stored unsorted, 240 then 90, with 0.8 on 240 and 1.2 on 90: the first
  // fix-up sorts the depths to 90, 240; the job model fixes the library up
  // once more after loading, which must not swap the factors.
  auto* d240 = Depth(240);
  auto* d90 = Depth(90);
  TimberGradeClass* grade = InGradeGrade(material);
  grade->GetDepthNormalisationForDimension(d240)->setFb(0.8);
  grade->GetDepthNormalisationForDimension(d90)->setFb(1.2);
  material.RenumberComponents();
  auto read = ReadBack<TimberMaterialClass>(material);
  ASSERT_TRUE(read);
  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    read->FixUp();
    EXPECT_EQ(read->dimensionsCollection()->GetDepth(1)->size(), 90);
    EXPECT_EQ(DepthFb(read->GetGrade(1), 240), 0.8);
    EXPECT_EQ(DepthFb(read->GetGrade(1), 90), 1.2);
  }
  // And they are saved so.
  auto again = ReadBack<TimberMaterialClass>(*read);
  ASSERT_TRUE(again);
  again->FixUp();
  EXPECT_EQ(DepthFb(again->GetGrade(1), 240), 0.8);
  EXPECT_EQ(DepthFb(again->GetGrade(1), 90), 1.2);
}

TEST_F(GradeFactors, RemovingADimensionFreesItsFactors) {
  auto* d90 = Depth(90);
  auto* d140 = Depth(140);
  auto* w35 = Width(35);
  auto* w45 = Width(45);
  TimberGradeClass* grade = InGradeGrade(material);
  auto* plain = material.CreateAndAddGrade();  // factors kept while not in-grade
  plain->setUseInGrade(true);
  plain->FixUpDuplicates();
  plain->setUseInGrade(false);
  grade->GetDepthNormalisationForDimension(d140)->setFb(1.1);
  grade->GetWidthNormalisationForDimension(w45)->setFt(0.9);
  material.RenumberComponents();

  material.dimensionsCollection()->RemoveDepth(d90);
  material.dimensionsCollection()->RemoveWidth(w35);
  for (const TimberGradeClass* g : std::vector<const TimberGradeClass*>{grade, plain}) {
    ASSERT_EQ(g->numberOfDepthNormalisation(), 1);
    ASSERT_EQ(g->numberOfWidthNormalisation(), 1);
    EXPECT_EQ(g->GetDepthNormalisation(1)->dimension(), d140);
    EXPECT_EQ(g->GetWidthNormalisation(1)->dimension(), w45);
  }
  // The factors left link by their new places, through a fix-up and a file.
  material.FixUp();
  EXPECT_EQ(DepthFb(grade, 140), 1.1);
  EXPECT_EQ(WidthFt(grade, 45), 0.9);
  auto read = ReadBack<TimberMaterialClass>(material);
  ASSERT_TRUE(read);
  read->FixUp();
  EXPECT_EQ(DepthFb(read->GetGrade(1), 140), 1.1);
  EXPECT_EQ(WidthFt(read->GetGrade(1), 45), 0.9);
}

TEST_F(GradeFactors, APastedGradeTakesFactorsOnItsOwnMaterialsDimensions) {
  Depth(90);
  Depth(140);
  Width(45);
  TimberGradeClass* grade = InGradeGrade(material);
  grade->FindNormalisationForSize(true, 140)->setFb(1.3);
  grade->FindNormalisationForSize(false, 45)->setFt(0.7);

  // A whole copy: its grade's factors lie on the copy's own dimensions.
  auto copy = std::make_unique<TimberMaterialClass>(nullptr);
  material.PastePropertiesTo(copy.get(), true);
  ASSERT_EQ(copy->numberOfGrades(), 1);
  const TimberGradeClass* pasted = copy->GetGrade(1);
  ASSERT_EQ(pasted->numberOfDepthNormalisation(), 2);
  ASSERT_EQ(pasted->numberOfWidthNormalisation(), 1);
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(pasted->GetDepthNormalisation(i)->dimension()->parent(), copy->dimensionsCollection());
  EXPECT_EQ(pasted->GetWidthNormalisation(1)->dimension()->parent(), copy->dimensionsCollection());
  EXPECT_EQ(DepthFb(pasted, 140), 1.3);
  EXPECT_EQ(DepthFb(pasted, 90), 1.0);
  EXPECT_EQ(WidthFt(pasted, 45), 0.7);

  // An import into a material whose depths stand in another order, one of
  // them missing: the factors go by size, none for the size it lacks.
  TimberMaterialClass other(nullptr);
  other.setUseInGrade(true);
  other.dimensionsCollection()->CreateAndAddDepth()->setSize(140);
  other.dimensionsCollection()->CreateAndAddDepth()->setSize(70);
  other.dimensionsCollection()->CreateAndAddWidth()->setSize(45);
  grade->setImport(true);
  material.PastePropertiesToImport(&other, false);
  ASSERT_EQ(other.numberOfGrades(), 1);
  const TimberGradeClass* imported = other.GetGrade(1);
  ASSERT_EQ(imported->numberOfDepthNormalisation(), 1);
  EXPECT_EQ(imported->GetDepthNormalisation(1)->dimension(), other.dimensionsCollection()->GetDepth(1));
  EXPECT_EQ(DepthFb(imported, 140), 1.3);
  EXPECT_EQ(WidthFt(imported, 45), 0.7);

  // The source's dimensions may go; the copies keep theirs.
  material.dimensionsCollection()->RemoveDepth(material.dimensionsCollection()->GetExactDepth(140));
  copy->FixUp();
  EXPECT_EQ(DepthFb(copy->GetGrade(1), 140), 1.3);
  other.FixUp();
  EXPECT_EQ(DepthFb(other.GetGrade(1), 140), 1.3);
}

TEST_F(Grades, XmlWritesGroupsByNameAndKeepsSixSets) {
  auto* grade = material.CreateAndAddGrade();
  grade->setName(QStringLiteral("F4"));
  grade->SetDefaults(fgt_F4);
  grade->CreateAndAddTimberSize()->setDepth(90);
  EXPECT_EQ(AttributeValue(*grade, QStringLiteral("StrengthGroupWS")), QStringLiteral("sgt_SD8"));
  EXPECT_EQ(AttributeValue(*grade, QStringLiteral("JointGroupWS")), QStringLiteral("jgt_JD6"));

  // f'l is written only where the grade gives one, and read back.
  EXPECT_EQ(AttributeValue(*grade, QStringLiteral("Fl")), QString());
  grade->setFl(30);
  EXPECT_EQ(AttributeValue(*grade, QStringLiteral("Fl")), QStringLiteral("30"));
  auto read = ReadBack<TimberGradeClass>(*grade);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Fl(), 30);
  EXPECT_EQ(read->strengthGroupWS(), sgt_SD8);
  EXPECT_EQ(read->Gr(), 508);
  EXPECT_EQ(read->numberOfTimberSizes(), 1);
  ExpectSet(read->limitStateSW(), {12, 5.8, 1.3, 8.6, 0, 0, 6.8, 3.3, 0.4}, "softwood");
  ExpectSet(read->chiCase3(), {0.6, 0.6, 0.6, 0.6, 0, 0, 0.75, 0.75, 0.6}, "case 3");

  // Without preference the sizes are not written; a seventh set is dropped.
  grade->setPreference(false);
  QString xml = ToXML(*grade);
  xml.replace(QStringLiteral("</TimberGradeClass>"),
              QStringLiteral("  <GradePropertiesClass Fb=\"99\"/>\r\n</TimberGradeClass>"));
  auto second = ParseXML(xml);
  ASSERT_TRUE(second);
  auto* g = static_cast<TimberGradeClass*>(second.get());
  EXPECT_EQ(g->numberOfTimberSizes(), 0);
  EXPECT_EQ(g->workingStress()->Fb(), 4.38);
  EXPECT_EQ(g->chiCase3()->Fb(), 0.6);
}

TEST_F(Grades, LegacyIniGradeFileLoads) {
  const QString file = QStringLiteral(ZURI_TEST_DATA_DIR "/TimbProp.dta");
  auto* f17 = material.CreateAndAddGrade();
  f17->setName(QStringLiteral("F17"));
  f17->LoadFromFile(file);
  ExpectSet(f17->workingStress(), {17, 10.2, 1.45, 13, 0, 0, 7.8, 2.95, 0.5}, "working stress");
  EXPECT_EQ(f17->E(), 14000);
  EXPECT_EQ(f17->G(), 930);
  EXPECT_EQ(f17->density(), 550);
  EXPECT_EQ(f17->strengthGroupWS(), sgt_SD3);
  EXPECT_EQ(f17->strengthGroupLSSW(), sgt_S4);
  EXPECT_EQ(f17->strengthGroupLSHW(), sgt_S4);
  ExpectSet(f17->limitStateHW(), {42, 25, 3.6, 34, 0, 0, 19, 7.3, 0.5}, "hardwood");
  // Capacity factors: items 1-4, 7 and 9 (Fsj); case 3 falls back to 0.8.
  ExpectSet(f17->chiCase1(), {0.95, 0.95, 0.95, 0.95, 0, 0, 0.85, 0.8, 0.5}, "case 1");
  ExpectSet(f17->chiCase3(), {0.8, 0.8, 0.8, 0.8, 0, 0, 0.8, 0.8, 0.5}, "case 3");

  material.setUseInGrade(true);
  Depth(90);
  Width(35);
  auto* mgp = material.CreateAndAddGrade();
  mgp->setName(QStringLiteral("MGP10"));
  mgp->setUseInGrade(true);
  mgp->FixUpDuplicates();
  mgp->LoadFromFile(file);
  mgp->LoadNormalisationDataFromFile(file);
  EXPECT_EQ(mgp->strengthGroupWS(), sgt_SD6);  // "sd6" ignoring case
  EXPECT_EQ(mgp->limitStateSW()->Fb(), 17);
  EXPECT_EQ(mgp->chiCase1()->Fb(), 0.9);
  EXPECT_EQ(mgp->limitStateHW()->Fb(), 1.0);  // not read for in-grade names
  EXPECT_EQ(mgp->GetDepthNormalisation(1)->Ft(), 1.2);
  EXPECT_EQ(mgp->GetDepthNormalisation(1)->E(), 1.05);
  EXPECT_EQ(mgp->GetWidthNormalisation(1)->G(), 0.95);
}

TEST_F(Grades, DamagedLegacyRowRaisesAndChangesNothing) {
  const QString file = QStringLiteral(ZURI_TEST_DATA_DIR "/TimbProp.dta");
  auto* bad = material.CreateAndAddGrade();
  bad->setName(QStringLiteral("BAD"));
  bad->SetDefaults(fgt_F8);
  bad->ReSetModified();
  EXPECT_THROW(bad->LoadFromFile(file), EConvertError);
  EXPECT_EQ(bad->workingStress()->Fb(), 8.6);
  EXPECT_FALSE(bad->modified());
  // A missing file reads as empty: every row takes its default of zeros.
  auto* absent = material.CreateAndAddGrade();
  absent->setName(QStringLiteral("F5"));
  absent->LoadFromFile(QStringLiteral(ZURI_TEST_DATA_DIR "/none.dta"));
  EXPECT_EQ(absent->workingStress()->Fb(), 0);
}

}  // namespace
