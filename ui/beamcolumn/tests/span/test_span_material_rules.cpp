// The rules of the span material pages that need no window: what each list
// offers, what a prune keeps, the limits, the enabling and the steel size
// sort menu.
#include <gtest/gtest.h>

#include "Dimension.h"
#include "SpanMaterialPageRules.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskDimensionsCollection.h"

namespace span_material_rules_test {

using namespace span_material_rules;

// Depths 90 (preferred, with preferred width 45) and 140 (not preferred);
// widths 35 (not preferred), 45 (preferred) and 70 (preferred).
class TimberLists : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so a test may change its material without affecting
  // the next. The widths must exist before the last step links one of them to a depth.
  void SetUp() override {
    material = TimberMaterialClass::CreateMaterial(nullptr);
    VeskDimensionsCollectionClass* dims = material->dimensionsCollection();
    d90 = Depth(90, true);
    d140 = Depth(140, false);
    w35 = Width(35, false);
    w45 = Width(45, true);
    w70 = Width(70, true);
    // Only 90 gets a preferred width of its own. 140 has none, which exercises the fallback, and
    // 70 is preferred in general but not by 90, so the tests can tell the two kinds of preference
    // apart.
    d90->AddPreferredWidth(w45);
    (void)dims;
  }
  // The depth is created through the material's collection, so the pointer returned is only for
  // looking it up and is never deleted here.
  DepthDimensionClass* Depth(double size, bool preferred) {
    DepthDimensionClass* d = material->dimensionsCollection()->CreateAndAddDepth();
    d->setSize(size);
    d->setPreference(preferred);
    return d;
  }
  WidthDimensionClass* Width(double size, bool preferred) {
    WidthDimensionClass* w = material->dimensionsCollection()->CreateAndAddWidth();
    w->setSize(size);
    w->setPreference(preferred);
    return w;
  }
  // Reduces the items to their sizes, so that one comparison checks both which dimensions are
  // listed and their order.
  template <class T>
  static std::vector<double> Sizes(const std::vector<T*>& items) {
    std::vector<double> sizes;
    for (T* i : items) sizes.push_back(i->size());
    return sizes;
  }
  std::unique_ptr<TimberMaterialClass> material;
  DepthDimensionClass *d90 = nullptr, *d140 = nullptr;
  WidthDimensionClass *w35 = nullptr, *w45 = nullptr, *w70 = nullptr;
};

// The second argument is the depth in use and the last asks for preferred sizes only. 140 is
// listed in the first case purely because it is in use; with 90 in use it drops out.
TEST_F(TimberLists, ANonPreferredDepthInUseStaysListedUntilAPreferredOneIsChosen) {
  EXPECT_EQ(Sizes(ListedDepths(material.get(), d140, true)), (std::vector<double>{90, 140}));
  EXPECT_EQ(Sizes(ListedDepths(material.get(), d90, true)), (std::vector<double>{90}));
  EXPECT_EQ(Sizes(ListedDepths(material.get(), d90, false)), (std::vector<double>{90, 140}));
}

TEST_F(TimberLists, WidthsFollowTheDepthsPreferredWidthsOnlyWhenPreferredSizesAreShown) {
  // 90 lists 45 as preferred: 45 and the current 35.
  EXPECT_EQ(Sizes(ListedWidths(material.get(), d90, w35, true)), (std::vector<double>{35, 45}));
  // 140 lists no preferred widths: every width.
  EXPECT_EQ(Sizes(ListedWidths(material.get(), d140, w35, true)), (std::vector<double>{35, 45, 70}));
  // With the preferred filter off the depth's own list is not consulted, so 70 comes back.
  EXPECT_EQ(Sizes(ListedWidths(material.get(), d90, w35, false)), (std::vector<double>{35, 45, 70}));
  // The prune keeps the current width and the preferred ones of the depth.
  EXPECT_TRUE(WidthKeptByPrune(w35, w35, d90));
  EXPECT_TRUE(WidthKeptByPrune(w45, w35, d90));
  // 70 is marked preferred itself, but it is neither the current width nor on the list of 90, and
  // that mark alone does not save it.
  EXPECT_FALSE(WidthKeptByPrune(w70, w35, d90));
}

TEST_F(TimberLists, GradesOfTheMaterialsInGradeKindAndPreferredOnesWhenAsked) {
  // The material's own setting picks the kind of grade: F7 below is preferred but not in-grade, so
  // no list shows it.
  material->setUseInGrade(true);
  auto grade = [&](const char* name, bool inGrade, bool preferred) {
    TimberGradeClass* g = material->CreateAndAddGrade();
    g->setName(QString::fromLatin1(name));
    g->setUseInGrade(inGrade);
    g->setPreference(preferred);
    return g;
  };
  grade("MGP10", true, true);
  TimberGradeClass* mgp12 = grade("MGP12", true, false);
  grade("F7", false, true);
  auto names = [](const std::vector<TimberGradeClass*>& grades) {
    QStringList n;
    for (TimberGradeClass* g : grades) n << g->name();
    return n.join(QLatin1Char(' '));
  };
  EXPECT_EQ(names(ListedGrades(material.get(), nullptr, false)), QStringLiteral("MGP10 MGP12"));
  EXPECT_EQ(names(ListedGrades(material.get(), nullptr, true)), QStringLiteral("MGP10"));
  // MGP12 is not preferred and appears only because it is passed as the current grade.
  EXPECT_EQ(names(ListedGrades(material.get(), mgp12, true)), QStringLiteral("MGP10 MGP12"));
}

// 15 and 16 sit on either side of the limit, which includes 15. No grade at all asks nothing.
TEST(SpanMaterialRules, DryGradesAskForTheMoistureContentAndGreenOnesWhetherTheyStayGreen) {
  auto grade = TimberGradeClass(nullptr);
  grade.setMoisture(15);
  EXPECT_TRUE(GradeAsksEMC(&grade));
  grade.setMoisture(16);
  EXPECT_FALSE(GradeAsksEMC(&grade));
  EXPECT_FALSE(GradeAsksEMC(nullptr));
}

TEST(SpanMaterialRules, SpacingOfTimberOnlyForMembersThatAreNotJoinedTogether) {
  // The last row is a single member: with lt_None and a count of 1 there is no neighbour to be
  // spaced from.
  const struct {
    LaminationTypeSet lamination;
    int numberOf;
    bool enabled;
  } rows[] = {{lt_None, 2, true},      {lt_Composite, 2, true}, {lt_Nailed, 2, false}, {lt_Bolted, 3, false},
              {lt_Glued, 2, false},    {lt_None, 1, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(int(r.lamination));
    EXPECT_EQ(TimberSpacingEnabled(true, r.numberOf, r.lamination), r.enabled);
    // A false first argument overrides the count and the lamination in each row.
    EXPECT_FALSE(TimberSpacingEnabled(false, r.numberOf, r.lamination));
  }
}

// A true first argument forces the limit to 1; otherwise the second argument comes back as the
// limit, 2 for steel and 4 for concrete here.
TEST(SpanMaterialRules, NumberOfLimitsAndLaminating) {
  EXPECT_EQ(SteelNumberOfLimit(true, 4), 1);
  EXPECT_EQ(SteelNumberOfLimit(false, 2), 2);
  EXPECT_EQ(ConcreteNumberOfLimit(true, 4), 1);
  EXPECT_EQ(ConcreteNumberOfLimit(false, 4), 4);
  for (TimberType t : {CST, GLB, LVL, PWB, SST, NotDefTim}) EXPECT_TRUE(TimberCanLaminateHorizontally(t)) << int(t);
  for (TimberType t : {MIB, MIBCST, MCL, MTB, RT}) EXPECT_FALSE(TimberCanLaminateHorizontally(t)) << int(t);
  for (SteelType t : {CHS, RHS, SHS}) EXPECT_TRUE(SteelCanLaminateHorizontally(t));
  for (SteelType t : {EA, UB, UC, CH}) EXPECT_FALSE(SteelCanLaminateHorizontally(t));
}

// "nan" and "inf" read as numbers in Qt; neither is a width.
TEST(SpanMaterialRules, TheCrossLaminatedWidthIsAFiniteNumberFrom100To5000) {
  // 99 and 5001 lie just outside the range and 1e400 overflows a double. NaN compares false with
  // both limits, so a check that only rejects values below 100 or above 5000 would let it through.
  for (const char* refused : {"99", "5001", "abc", "nan", "NaN", "inf", "-inf", "", "1e400"})
    EXPECT_FALSE(CrossLaminatedWidth(QString::fromLatin1(refused)).has_value()) << refused;
  EXPECT_EQ(CrossLaminatedWidth(QStringLiteral("100")), 100.0);
  // Both ends of the range are accepted, and blanks around the number are ignored.
  EXPECT_EQ(CrossLaminatedWidth(QStringLiteral(" 5000 ")), 5000.0);
  EXPECT_EQ(CrossLaminatedWidth(QStringLiteral("1200.5")), 1200.5);
}

TEST(SteelSortMenu, EntriesCaptionsAndOrdersFollowTheKindOfSteel) {
  // Entry index: the order value of "Ascending" halved.
  enum { Name, Depth, Width, D, Sp1, Mass, Flange, Web, Youngs, CSA, Cost, Ixx, Zxx, Sxx, Rxx, Cx, Iyy, Zyy, Syy,
         Ryy, Cy, Jxy, Iw, Zmax, Zmin, Rw, Ro, D1, Xs, Aesa, GJf, Ae };
  const auto ea = SteelSortMenu(EA);
  // Rw is entry 25, so its ascending value is 50 and the sum 51. An entry added or removed before
  // it would shift this number.
  EXPECT_EQ(ea[Rw].ascending + 1, 51);
  // Both axes get the same caption for this kind. The Y entries are hidden below, so the menu does
  // not show the caption twice.
  for (int i : {Ixx, Iyy}) EXPECT_EQ(ea[size_t(i)].caption, QStringLiteral("Sort by I (N-P axis)"));
  for (int i : {Zxx, Zyy}) EXPECT_EQ(ea[size_t(i)].caption, QStringLiteral("Sort by Z (N-P axis)"));
  EXPECT_EQ(ea[Cy].caption, QStringLiteral("Sort by C (N-P axis)"));
  // Hidden entries keep their place in the menu, so an index means the same entry for every kind
  // tested here.
  for (int i : {Width, Web, Cx, Iyy, Zyy, Syy, Ryy, Cy}) EXPECT_FALSE(ea[size_t(i)].visible) << i;
  for (int i : {Name, Depth, Mass, Flange, Ixx, Zxx, Sxx, Rxx, Jxy, Iw}) EXPECT_TRUE(ea[size_t(i)].visible) << i;
  EXPECT_EQ(ea[Flange].caption, QStringLiteral("Sort by thickness"));

  const auto ub = SteelSortMenu(UB);
  EXPECT_EQ(ub[Depth].caption, QStringLiteral("Sort by depth"));
  EXPECT_EQ(ub[Ixx].caption, QStringLiteral("Sort by I (X axis)"));
  EXPECT_EQ(ub[Syy].caption, QStringLiteral("Sort by S (Y axis)"));
  EXPECT_EQ(ub[Flange].caption, QStringLiteral("Sort by flange thickness"));
  EXPECT_FALSE(ub[Rw].visible);
  // The same entry is worded by the kind of section: Depth reads as diameter here and as stem
  // depth for IT.
  EXPECT_EQ(SteelSortMenu(CHS)[Depth].caption, QStringLiteral("Sort by diameter"));
  EXPECT_EQ(SteelSortMenu(CHS)[Rxx].caption, QStringLiteral("Sort by R (X-Y axis)"));
  EXPECT_EQ(SteelSortMenu(UA)[Cx].caption, QStringLiteral("Sort by C (N axis)"));
  EXPECT_EQ(SteelSortMenu(ZPR)[Zyy].caption, QStringLiteral("Sort by Z (Y axis - Full)"));
  EXPECT_EQ(SteelSortMenu(ZPR)[D].caption, QStringLiteral("Sort by lip"));
  // The entry hidden for UB above is shown for this kind.
  EXPECT_TRUE(SteelSortMenu(ZPR)[Rw].visible);
  EXPECT_EQ(SteelSortMenu(TH)[Sp1].caption, QStringLiteral("Sort by bottom lip width"));
  EXPECT_EQ(SteelSortMenu(SHS)[Iw].caption, QStringLiteral("Sort by Ixy"));
  EXPECT_EQ(SteelSortMenu(IT)[Depth].caption, QStringLiteral("Sort by stem depth"));
  EXPECT_FALSE(SteelSortMenu(IT)[Jxy].visible);
}

}  // namespace span_material_rules_test
