// The steel size fields, grade names, copy names, Calculate and the 64 size
// orders, driven without a window over the section kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "LibraryDialogTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskSteelSizeEditing.h"
#include "VeskSteelSizeFields.h"
#include "VeskSteelSizeSortMenu.h"

namespace {

using F = VeskSteelField;
// Seventeen kinds, as many as the create-material dialog offers for steel. The loops below cover
// only what is listed here, so a new kind has to be added by hand.
const SteelType kAllKinds[] = {EA, UB, UC, CH, CHS, RB, ZPR, CPR, RHS, SHS, IT, UA, SP, MSF, TFB, LSB, TH};

// One material of a kind with one size, outside any library.
struct KindSize {
  // The kind is set before the size is created, so that the size is made for a material that
  // already has its kind.
  explicit KindSize(SteelType kind) : material(SteelMaterialClass::CreateMaterial(nullptr)) {
    material->setTypeOfSteel(kind);
    size = material->CreateAndAddSize();
  }
  std::unique_ptr<SteelMaterialClass> material;
  // Borrowed from the material, which creates and holds the size. It must not be used after the
  // KindSize has gone.
  SteelMaterialSizeClass* size = nullptr;
};

// Returns the refusal text, empty when the text is accepted, and drops the parsed value. The size
// may be null, in which case the rules get no dimensions to work from.
QString RefusalOf(F field, SteelType kind, const QString& text, const SteelMaterialSizeClass* size) {
  double value = 0;
  return VeskSteelSizeFields::RefusalOfText(field, kind, text, size, value);
}

TEST(SteelSizeFields, EveryKindShowsNamedFieldsAndNeverTheUnusedOnes) {
  for (const SteelType kind : kAllKinds) {
    // The names are indexed by the enum value itself, so a failure inside the loop reports the
    // kind by name.
    SCOPED_TRACE(VeskEnumNames(kind)[kind]);
    int shown = 0;
    for (int i = 0; i < kSteelFieldCount; ++i) {
      // The cast relies on the fields being numbered from 0 to kSteelFieldCount - 1 without a gap.
      const auto field = static_cast<F>(i);
      // Checked before the visibility test, so a field hidden for this kind needs its object name
      // as well. Captions and units are asked for visible fields only.
      EXPECT_TRUE(VeskSteelSizeFields::ObjectName(field).startsWith(QStringLiteral("eb")));
      if (!VeskSteelSizeFields::Visible(field, kind)) continue;
      ++shown;
      EXPECT_FALSE(VeskSteelSizeFields::Caption(field, kind).trimmed().isEmpty()) << i;
      EXPECT_FALSE(VeskSteelSizeFields::Unit(field, kind).isEmpty()) << i;
    }
    EXPECT_GE(shown, 10);  // a round bar shows the fewest
    for (F never : {F::Zmax, F::Zmin, F::Cn, F::Cp}) EXPECT_FALSE(VeskSteelSizeFields::Visible(never, kind));
    // Depth, density, mass, modulus and area are every kind's.
    for (F always : {F::Depth, F::Density, F::Mass, F::Ymod, F::Csa, F::Jxy, F::Ixx})
      EXPECT_TRUE(VeskSteelSizeFields::Visible(always, kind));
    // Calculate is offered for fifteen of the seventeen kinds; SP and TH go without it.
    EXPECT_EQ(VeskSteelSizeFields::CalculateShown(kind), kind != SP && kind != TH);
  }
  // One stored field can carry a different meaning in each kind. The width of a CHS is captioned
  // as its thread root diameter, so a caption cannot be chosen from the field alone.
  EXPECT_EQ(VeskSteelSizeFields::Caption(F::Width, CHS), QStringLiteral("Thread Root Dia"));
  EXPECT_EQ(VeskSteelSizeFields::Caption(F::Depth, IT), QStringLiteral("Stem Depth"));
  EXPECT_EQ(VeskSteelSizeFields::Caption(F::FlangeThk, LSB), QStringLiteral("Flange Depth"));
  EXPECT_EQ(VeskSteelSizeFields::Caption(F::Iw, SHS), QStringLiteral("I/bxy/n"));
  // The unit has to change together with the caption: Iw of an SHS is shown as an Ixy with powers
  // of three, while a UB keeps the ninth power of ten and mm to the sixth.
  EXPECT_EQ(VeskSteelSizeFields::Unit(F::Iw, SHS), QStringLiteral("10/p3/n mm/p3/n"));
  EXPECT_EQ(VeskSteelSizeFields::Unit(F::Iw, UB), QStringLiteral("10/p9/n mm/p6/n"));
  EXPECT_TRUE(VeskSteelSizeFields::IsCalculateInput(F::WebThk, CHS));
  EXPECT_FALSE(VeskSteelSizeFields::IsCalculateInput(F::Depth, UB)) << "a UB depth shows the error colour";
  EXPECT_EQ(VeskSteelSizeFields::DecimalsOf(F::Zxx).Extra, 3);
  // Rule is optional and unset for Ymod, so code that reads it has to test it first.
  EXPECT_FALSE(VeskSteelSizeFields::DecimalsOf(F::Ymod).Rule.has_value());
}

// The lower limit is the depth less one web thickness, 100 - 5 = 95, and the upper limit is the
// depth itself, 100. Both ends are accepted.
TEST(SteelSizeFields, TheThreadRootOfATubeLiesBetweenItsBoreAndItsDiameter) {
  KindSize chs(CHS);
  chs.size->setDepth(100);
  chs.size->setWeb_thk(5);
  for (const char* good : {"95", "97.5", "100"}) EXPECT_TRUE(RefusalOf(F::Width, CHS, good, chs.size).isEmpty()) << good;
  EXPECT_EQ(RefusalOf(F::Width, CHS, "94.9", chs.size), QStringLiteral("The value for width must be between 95 and 100."));
  EXPECT_EQ(RefusalOf(F::Width, CHS, "100.1", chs.size), QStringLiteral("The value for width must be between 95 and 100."));
  // Zero is also below 95, yet it gets the message about being greater than 0. That check
  // therefore comes before the range check, and the order decides which text the user sees.
  EXPECT_EQ(RefusalOf(F::Width, CHS, "0", chs.size),
            QStringLiteral("The value for minimum diameter must be greater than 0."));
  // With no size there is no depth or thickness to build a range from, so 50 passes although the
  // tube above would refuse it.
  EXPECT_TRUE(RefusalOf(F::Width, CHS, "50", nullptr).isEmpty()) << "without a size only above 0 counts";
}

TEST(SteelSizeFields, RadiiStayWithinTheLimitsTheSizeGives) {
  // Ro: web 4 up to min(200, 100) / 2 = 50; Rw: min(200 - 20, 100 - 20) / 2 = 40.
  KindSize sp(SP);
  sp.size->setDepth(200);
  sp.size->setWidth(100);
  sp.size->setWeb_thk(4);
  sp.size->setFlange_thk(10);
  for (const char* good : {"4", "25", "50"}) EXPECT_TRUE(RefusalOf(F::Ro, SP, good, sp.size).isEmpty()) << good;
  // The limits are printed with two decimals even when they are whole, 4.00 and 50.00, unlike the
  // thread root message, which prints 95 and 100.
  for (const char* bad : {"3.99", "50.01"})
    EXPECT_EQ(RefusalOf(F::Ro, SP, bad, sp.size), QStringLiteral("The value for Ro must be between 4.00 and 50.00."));
  for (const char* good : {"0", "40"}) EXPECT_TRUE(RefusalOf(F::Rw, SP, good, sp.size).isEmpty()) << good;
  EXPECT_EQ(RefusalOf(F::Rw, SP, "40.01", sp.size), QStringLiteral("The value for Rw must be less or equal 40.00."));
  // Without a size Rw is refused, the opposite of the CHS width, which falls back to the check
  // against 0.
  EXPECT_FALSE(RefusalOf(F::Rw, SP, "10", nullptr).isEmpty()) << "no size, no limits";
  // Depth enters both limits worked out above, so an edit of it can make a radius already entered
  // invalid. Whether that applies depends on the kind: it does for LSB and not for UB.
  EXPECT_TRUE(VeskSteelSizeFields::MovesRadiusLimits(F::Depth, LSB));
  EXPECT_FALSE(VeskSteelSizeFields::MovesRadiusLimits(F::Depth, UB));
}

// The kind decides both the limit and the wording. D may be 0 as the lip of a ZPR but not as the
// top width of a TH, and the message names the field by its meaning in that kind.
TEST(SteelSizeFields, RulesThatDependOnTheKind) {
  struct Case {
    F field;
    SteelType kind;
    const char* text;
    const char* refusal;  // empty: accepted
  };
  // Qt reads "nan" and "inf" as numbers, so they reach the range check. A comparison with nan is
  // false, so a test for being below 2000 or above 10000 would let it through; the two rows hold
  // that case.
  const Case cases[] = {
      {F::Density, UB, "2000", ""},
      {F::Density, UB, "10000", ""},
      {F::Density, UB, "1999.99", "The value for Density must be between 2000 and 10000."},
      {F::Density, UB, "10000.01", "The value for Density must be between 2000 and 10000."},
      {F::Density, UB, "nan", "The value for Density must be between 2000 and 10000."},
      {F::Density, UB, "inf", "The value for Density must be between 2000 and 10000."},
      {F::D, ZPR, "0", ""},
      {F::D, CPR, "-1", "The value for lip must be greater or equal 0."},
      {F::D, TH, "0", "The value for top width must be greater than 0."},
      {F::Sp1, TH, "0", "The value for bottom lip width must be greater than 0."},
      {F::Xs, ZPR, "0", ""},
      {F::Xs, CPR, "0", "The value for Xs must be greater than 0."},
      {F::Aesa, ZPR, "0", ""},
      {F::GJf, CPR, "0", ""},
      {F::GJf, LSB, "0", "The value for GJf must be greater than 0."},
      {F::Depth, CHS, "0", "The value for diameter must be greater than 0."},
      {F::Depth, IT, "0", "The value for stem depth must be greater than 0."},
      {F::FlangeThk, SHS, "0", "The value for Thickness must be greater than 0."},
      {F::WebThk, UB, "abc", "The value for Web Thickness must be greater than 0."},
      {F::Cx, UB, "-1000", ""},
      {F::Cy, UB, "1000.5", "The value for Cy must be between -1000 and 1000."},
      {F::Iw, UB, "0", ""},
      {F::IeyL, ZPR, "0", "The value for Ieyl must be greater than 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << VeskSteelSizeFields::ObjectName(c.field).toStdString() << " "
                                    << VeskEnumNames(c.kind)[c.kind] << " " << c.text);
    // Each case gets a fresh size, so no dimension from an earlier row can influence a later one.
    KindSize s(c.kind);
    EXPECT_EQ(RefusalOf(c.field, c.kind, QString::fromLatin1(c.text), s.size), QString::fromLatin1(c.refusal));
  }
}

TEST(SteelSizeFields, AStoredValueReachesTheSizeAndMarksItModified) {
  KindSize ub(UB);
  // The flag is cleared first, since otherwise a mark left over from creating the size could
  // satisfy the check on modified() below.
  ub.size->ReSetModified();
  VeskSteelSizeFields::Store(F::Syy, *ub.size, 12.5);
  EXPECT_DOUBLE_EQ(VeskSteelSizeFields::Value(F::Syy, *ub.size), 12.5);
  EXPECT_TRUE(ub.size->modified());
  VeskSteelSizeFields::Store(F::Density, *ub.size, 7800);
  // Read through the size's own getter and not through Value, so a Store and a Value that agreed
  // on the wrong property would still fail.
  EXPECT_DOUBLE_EQ(ub.size->density(), 7800);
}

TEST(SteelGradeNames, AGradeKeepsItsOwnNameAndNoOtherSlotsInTheSameLetterCase) {
  KindSize shs(SHS);
  // Grades are counted from 1, and the clash below needs slots 1 and 2 to exist.
  ASSERT_GE(shs.size->numberOfGrades(), 2);
  ASSERT_TRUE(VeskSteelSizeEditing::RenameGrade(*shs.size, 1, QStringLiteral("C450")).isEmpty());
  // The name is trimmed before it is compared, and the slot being renamed is left out of the
  // search. Otherwise confirming a grade without changing it would be refused as a duplicate.
  EXPECT_TRUE(VeskSteelSizeEditing::RenameGrade(*shs.size, 1, QStringLiteral(" C450 ")).isEmpty())
      << "the unchanged name of the edited grade";
  EXPECT_EQ(VeskSteelSizeEditing::RenameGrade(*shs.size, 2, QStringLiteral("C450")),
            QStringLiteral("The grade name 'C450' already exists."));
  // A refused rename leaves the slot as it was, here still unnamed.
  EXPECT_TRUE(shs.size->GetGrade(2)->name().isEmpty());
  // Grade names are compared with regard to case, so C450 and c450 can stand side by side.
  // Material names follow the opposite rule.
  EXPECT_TRUE(VeskSteelSizeEditing::RenameGrade(*shs.size, 2, QStringLiteral("c450")).isEmpty());
  EXPECT_EQ(shs.size->GetGrade(2)->name(), QStringLiteral("c450"));
  EXPECT_TRUE(VeskSteelSizeEditing::RenameGrade(*shs.size, 2, QStringLiteral("  ")).isEmpty()) << "unsets the slot";
}

// For the tests that need the filled steel library from JobLibraries(). The other suites here
// build a single material of their own.
class SteelLibraryRules : public LibraryDialogTest {};

TEST_F(SteelLibraryRules, ACopyRefusesEveryExistingNameInAnyLetterCase) {
  VeskSteelMaterialCollectionClass* steel = JobLibraries()->steelCollection();
  ASSERT_GT(steel->numberOfMaterials(), 1);
  for (int i = 1; i <= steel->numberOfMaterials(); ++i) {
    const QString name = steel->GetMaterial(i)->name();
    // The message quotes the spelling that was typed, not the stored one, so the expected text is
    // built from typed.
    for (const QString& typed : {name, name.toLower(), name.toUpper()})
      EXPECT_EQ(VeskSteelSizeEditing::CopiedMaterialNameRefusal(*steel, typed),
                QStringLiteral("The material name '") + typed + QStringLiteral("' already exists."));
  }
  EXPECT_TRUE(VeskSteelSizeEditing::CopiedMaterialNameRefusal(*steel, QStringLiteral("User SHS")).isEmpty());
}

TEST_F(SteelLibraryRules, CalculateOfAUserTubeAgreesWithTheDefaultTubeOfTheSameDimensions) {
  // SHS 100 x 100 x 5, outside radius 2.5 t = 12.5, inside 7.5:
  //   A = 100^2 - 90^2 - (4 - pi)(12.5^2 - 7.5^2) = 1900 - 0.8584 x 100 = 1814.2 mm2
  //   (published 1810); mass = 1814.2 x 7850 / 1e6 = 14.24 kg/m.
  KindSize user(SHS);
  user.size->setName(QStringLiteral("100x100x5"));
  // No width is set. The expected area counts a 100 x 100 outline, so the depth alone gives both
  // sides of an SHS.
  user.size->setDepth(100);
  user.size->setFlange_thk(5);
  user.size->setDensity(7850);
  ASSERT_TRUE(VeskSteelSizeEditing::RenameGrade(*user.size, 1, QStringLiteral("C450")).isEmpty());
  user.size->GetGrade(1)->setGradeValues(450);
  ASSERT_TRUE(VeskSteelSizeEditing::Calculate(*user.size).isEmpty());
  // The tolerance is narrow enough to tell the corner rules apart: an outside radius of 2 t, with
  // radii 10 and 5, would give 1900 - 0.8584 x 75 = 1835.6.
  EXPECT_NEAR(user.size->csa(), 1814.16, 0.05);
  EXPECT_EQ(FormatFloatDecimals(2, 2, user.size->mass(), 0), QStringLiteral("14.24"));
  // Ixx is held in 10^6 mm4 and Jxy in 10^3 mm4. As a rough check, the same tube with sharp
  // corners has (100^4 - 90^4) / 12 = 2.87 x 10^6 mm4, and the rounded corners bring it down to
  // 2.66.
  EXPECT_EQ(FormatFloatDecimals(2, 2, user.size->Ixx(), 0), QStringLiteral("2.66"));
  EXPECT_EQ(FormatFloatDecimals(0, 0, user.size->Jxy(), 0), QStringLiteral("4420"));

  const SteelMaterialSizeClass* published = nullptr;
  const VeskSteelMaterialCollectionClass* steel = JobLibraries()->steelCollection();
  // Stops at the first SHS material that has the size. Materials of another kind give null, which
  // keeps the loop going.
  for (int i = 1; i <= steel->numberOfMaterials() && !published; ++i)
    published = steel->GetMaterial(i)->typeOfSteel() == SHS ? steel->GetMaterial(i)->GetSizeByName(QStringLiteral("100x5SHS"))
                                                            : nullptr;
  ASSERT_TRUE(published);
  struct Shown {
    F field;
    int decimals;
  };
  // Each quantity is compared as text at its own number of decimals, so differences beyond those
  // digits do not count.
  for (const Shown s : {Shown{F::Csa, 0}, Shown{F::Mass, 2}, Shown{F::Ixx, 2}, Shown{F::Zxx, 1}, Shown{F::Sxx, 1},
                        Shown{F::Rxx, 1}, Shown{F::Jxy, 0}}) {
    SCOPED_TRACE(VeskSteelSizeFields::ObjectName(s.field).toStdString());
    const double mine = VeskSteelSizeFields::Value(s.field, *user.size);
    // Two values that are not finite could format to the same text and pass the comparison below,
    // so this is checked apart.
    EXPECT_TRUE(std::isfinite(mine));
    EXPECT_EQ(FormatFloatDecimals(s.decimals, s.decimals, mine, 0),
              FormatFloatDecimals(s.decimals, s.decimals, VeskSteelSizeFields::Value(s.field, *published), 0));
  }
}

TEST(SteelCalculate, ThinWalledTubesTakeTheSmallerCornerOfThePublishedSections) {
  // RHS 50 x 20 x 2: outside radius 2 t = 4 (published r_o 4), inside 2:
  //   A = 50 x 20 - 46 x 16 - (4 - pi)(16 - 4) = 1000 - 736 - 10.30 = 253.7 mm2.
  KindSize rhs(RHS);
  rhs.size->setDepth(50);
  rhs.size->setWidth(20);
  rhs.size->setFlange_thk(2);
  ASSERT_TRUE(VeskSteelSizeEditing::Calculate(*rhs.size).isEmpty());
  // With the 2.5 t corner of the thicker SHS the radii would be 5 and 3 and the area 1000 - 736 -
  // 0.8584 x 16 = 250.3, well outside the tolerance.
  EXPECT_NEAR(rhs.size->csa(), 253.70, 0.05);
}

// The RHS above calculates with no grade set, so this condition does not hold for all hollow
// sections.
TEST(SteelCalculate, ATubeWithoutItsFirstGradeIsNotCalculated) {
  KindSize chs(CHS);
  chs.size->setDepth(100);
  chs.size->setWeb_thk(5);
  const QString refusal = VeskSteelSizeEditing::Calculate(*chs.size);
  // Only a part of the text is looked for. The line ends with a line break, so the refusal may
  // hold other lines as well.
  EXPECT_TRUE(refusal.contains(QStringLiteral("First grade has to be set.\n"))) << refusal.toStdString();
  EXPECT_EQ(chs.size->csa(), 0);
}

TEST(SteelSizeOrders, CaptionsAndItemsFollowTheKind) {
  for (const SteelType kind : kAllKinds) {
    SCOPED_TRACE(VeskEnumNames(kind)[kind]);
    EXPECT_TRUE(VeskSteelSizeSortMenu::Visible(0, kind));
    EXPECT_FALSE(VeskSteelSizeSortMenu::Visible(23, kind)) << "Zmax";
    // Runs over hidden keys too: a caption must exist whether or not the menu shows the item for
    // this kind.
    for (int k = 0; k < kSteelSortKeyCount; ++k) EXPECT_TRUE(VeskSteelSizeSortMenu::Caption(k, kind).startsWith(QStringLiteral("Sort by ")));
  }
  // Keys 11 to 20 are the ten that name the N axis for a UA. For other kinds the same keys name
  // other axes, as the ZPR and UB captions below show.
  for (int k = 11; k <= 20; ++k) EXPECT_TRUE(VeskSteelSizeSortMenu::Caption(k, UA).endsWith(QStringLiteral("(N axis)"))) << k;
  EXPECT_EQ(VeskSteelSizeSortMenu::Caption(11, UA), QStringLiteral("Sort by I (N axis)"));
  EXPECT_EQ(VeskSteelSizeSortMenu::Caption(16, ZPR), QStringLiteral("Sort by I (Y axis - Full)"));
  EXPECT_EQ(VeskSteelSizeSortMenu::Caption(15, UB), QStringLiteral("Sort by C (X axis)"));
  EXPECT_EQ(VeskSteelSizeSortMenu::Caption(22, RHS), QStringLiteral("Sort by Ixy"));
  EXPECT_TRUE(VeskSteelSizeSortMenu::Visible(7, RB)) << "the menu offers the web for RB, whose field is hidden";
  EXPECT_FALSE(VeskSteelSizeSortMenu::Visible(2, CHS));
  EXPECT_TRUE(VeskSteelSizeSortMenu::Visible(2, SHS));
  EXPECT_EQ(VeskSteelSizeSortMenu::KeyWord(25), QStringLiteral("Rw"));
  EXPECT_FALSE(VeskSteelSizeSortMenu::Enabled(1));
  EXPECT_TRUE(VeskSteelSizeSortMenu::Enabled(2));
}

TEST(SteelSizeOrders, DescendingByRwIsOrder51AndSortsTheLargestFirst) {
  // An order is twice the key, plus 1 for descending: 2 x 25 + 1 = 51. Ascending by the same key
  // would be 50, and key 26 starts at 52, so neither may be ticked for 51.
  const int order = VeskSteelSizeSortMenu::OrderNumber(25, true);
  EXPECT_EQ(order, 51);
  EXPECT_TRUE(VeskSteelSizeSortMenu::ItemTicked(25, order));
  EXPECT_TRUE(VeskSteelSizeSortMenu::SubItemTicked(25, true, order));
  EXPECT_FALSE(VeskSteelSizeSortMenu::SubItemTicked(25, false, order));
  EXPECT_FALSE(VeskSteelSizeSortMenu::ItemTicked(26, order));
  KindSize zpr(ZPR);
  zpr.size->setRw(2);
  // The sizes are added as 2, 5, 3, so neither the order of creation nor its reverse gives the
  // expected 5, 3, 2.
  for (double rw : {5.0, 3.0}) zpr.material->CreateAndAddSize()->setRw(rw);
  // The order is recorded on the material in one call and the sizes are rearranged by another. The
  // last check shows that sorting leaves the recorded number alone.
  zpr.material->setDisplaySizeInOrder(order);
  zpr.material->SortSizes(order);
  EXPECT_EQ(zpr.material->GetSize(1)->Rw(), 5);
  EXPECT_EQ(zpr.material->GetSize(3)->Rw(), 2);
  EXPECT_EQ(zpr.material->displaySizeInOrder(), 51);
}

TEST(SteelSizeOrders, NamesSortByTheValueOfTheirNumbers) {
  KindSize ub(UB);
  ub.size->setName(QStringLiteral("1000UB"));
  ub.material->CreateAndAddSize()->setName(QStringLiteral("200UB"));
  // Compared as text, 1000UB would come first because '1' sorts before '2'. By value 200 comes
  // before 1000, and order 1 turns that round.
  ub.material->SortSizes(0);
  EXPECT_EQ(ub.material->GetSize(1)->name(), QStringLiteral("200UB"));
  ub.material->SortSizes(1);
  EXPECT_EQ(ub.material->GetSize(1)->name(), QStringLiteral("1000UB"));
}

}  // namespace
