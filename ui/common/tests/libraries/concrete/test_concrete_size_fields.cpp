// The concrete size fields, size orders and size commands as data, walked
// over every section kind: which fields and orders a kind offers under
// which captions, each field's rule and message, the grade names, and
// Calculate with its hand-checked section properties.
#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <memory>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "ConcreteEditorTestSupport.h"
#include "VeskConcreteSizeEditing.h"
#include "VeskConcreteSizeFields.h"
#include "VeskCreateNewConcreteMaterialSize.h"
#include "VeskConcreteSizeSortMenu.h"
#include "VeskMaterialsRegistration.h"
#include "VeskTextUtils.h"

namespace {

using CF = VeskConcreteField;
using CK = std::initializer_list<ConcreteType>;

// All kinds the tables below are checked against. A kind missing here would simply go unchecked,
// so a new one has to be added both here and to the sets that show it.
constexpr ConcreteType kConcreteKinds[] = {ct_EA, ct_UB, ct_CH, ct_CHS, ct_RHS, ct_SHS, ct_IT,
                                      ct_UA, ct_SP, ct_MSF, ct_TFB, ct_UDO, ct_NotDef};

// A size of the kind, owned by a material of that kind.
struct ConcreteKindSize {
  // The kind is set before the size is created because it decides the class of the size: for
  // ct_UDO the size turns out to be a ConcreteMaterialUserDefinedOutlineSizeClass, as a cast
  // further down relies on.
  explicit ConcreteKindSize(ConcreteType kind) {
    RegisterMaterialsClasses();
    material = ConcreteMaterialClass::CreateMaterial(nullptr);
    material->setTypeOfConcrete(kind);
    size = material->CreateAndAddSize();
  }
  std::unique_ptr<ConcreteMaterialClass> material;
  // Points into the material above and is valid only as long as this struct lives. It must not be
  // deleted on its own.
  ConcreteMaterialSizeClass* size = nullptr;
};

// An empty list gives an empty set, so a row with nothing in its list means no kind at all.
QSet<ConcreteType> ConcreteKindsOf(CK kinds) { return QSet<ConcreteType>(kinds.begin(), kinds.end()); }

// Each of the 23 rows is compared with all 13 kinds, so a field that appears where it should not
// fails just like one that is missing. An empty set, as for Cn and Cp, means the field shows for
// none of them.
TEST(ConcreteSizeFields, EachKindShowsItsFieldsAndCalculate) {
  const QSet<ConcreteType> all = ConcreteKindsOf({ct_EA, ct_UB, ct_CH, ct_CHS, ct_RHS, ct_SHS, ct_IT, ct_UA, ct_SP, ct_MSF,
                                          ct_TFB, ct_UDO, ct_NotDef});
  auto allBut = [&](CK out) { return all - ConcreteKindsOf(out); };
  const struct {
    CF field;
    QSet<ConcreteType> shown;
  } rows[] = {
      {CF::Depth, allBut({ct_UDO})},
      {CF::Width, allBut({ct_EA, ct_SHS, ct_UDO})},
      {CF::D, ConcreteKindsOf({ct_NotDef})},
      {CF::Sp1, ConcreteKindsOf({ct_NotDef})},
      {CF::Density, all},
      {CF::Mass, all},
      {CF::Jxy, all},
      {CF::FlangeThk, allBut({ct_CHS, ct_MSF, ct_UDO})},
      {CF::WebThk, ConcreteKindsOf({ct_UB, ct_CH, ct_CHS, ct_IT, ct_SP, ct_TFB, ct_NotDef})},
      {CF::Iw, allBut({ct_CHS, ct_MSF})},
      {CF::Zmax, ConcreteKindsOf({ct_UDO, ct_NotDef})},
      {CF::Rw, ConcreteKindsOf({ct_SP})},
      {CF::Ae, ConcreteKindsOf({ct_SP})},
      {CF::IeyR, ConcreteKindsOf({ct_SP})},
      {CF::Ixx, all},
      {CF::Rxx, all},
      {CF::Cx, allBut({ct_EA, ct_CHS, ct_UA})},
      {CF::Iyy, allBut({ct_CHS, ct_SHS})},
      {CF::Cy, allBut({ct_EA, ct_CHS, ct_SHS, ct_UA})},
      {CF::Inn, ConcreteKindsOf({ct_EA, ct_UA})},
      {CF::Rpp, ConcreteKindsOf({ct_UA})},
      {CF::Cn, {}},
      {CF::Cp, {}},
  };
  for (const auto& r : rows)
    for (ConcreteType k : kConcreteKinds)
      EXPECT_EQ(VeskConcreteSizeFields::Visible(r.field, k), r.shown.contains(k))
          << VeskConcreteSizeFields::ObjectName(r.field).toStdString() << " kind " << int(k);
  // ct_UDO offers Calculate but its picture number is -1, meaning none. The other three kinds have
  // the numbers 0 to 2.
  for (ConcreteType k : kConcreteKinds)
    EXPECT_EQ(VeskConcreteSizeFields::CalculateShown(k), ConcreteKindsOf({ct_CHS, ct_IT, ct_MSF, ct_UDO}).contains(k)) << int(k);
  EXPECT_EQ(VeskConcreteSizeFields::CalculatePicture(ct_IT), 0);
  EXPECT_EQ(VeskConcreteSizeFields::CalculatePicture(ct_MSF), 1);
  EXPECT_EQ(VeskConcreteSizeFields::CalculatePicture(ct_CHS), 2);
  EXPECT_EQ(VeskConcreteSizeFields::CalculatePicture(ct_UDO), -1);
}

TEST(ConcreteSizeFields, CaptionsUnitsAndDecimalsFollowTheKind) {
  // One field can carry another caption for each kind: FlangeThk is "Thickness" for ct_RHS and
  // "Flange Depth" for ct_SP. The texts are compared exactly, so the leading blank of " Web
  // Thickness" counts.
  const struct {
    CF field;
    ConcreteType kind;
    const char* caption;
  } rows[] = {
      {CF::Depth, ct_CHS, "Diameter"},          {CF::Depth, ct_IT, "Stem Depth"},
      {CF::Depth, ct_MSF, "Depth"},             {CF::Width, ct_CHS, "Thread Root Dia"},
      {CF::Width, ct_UDO, "Width"},             {CF::FlangeThk, ct_RHS, "Thickness"},
      {CF::FlangeThk, ct_SP, "Flange Depth"},   {CF::FlangeThk, ct_IT, "Flange Thickness"},
      {CF::WebThk, ct_CHS, "Thickness"},        {CF::WebThk, ct_UB, " Web Thickness"},
      {CF::Iw, ct_SHS, "I/bxy/n"},              {CF::Iw, ct_UB, "I/bw/n"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(VeskConcreteSizeFields::Caption(r.field, r.kind), QString::fromLatin1(r.caption)) << r.caption;
  // Iw changes its unit with the kind and not only its caption. The unit must follow along, or a
  // number would be shown under the wrong power of ten.
  EXPECT_EQ(VeskConcreteSizeFields::Unit(CF::Iw, ct_RHS), QStringLiteral("10/p3/n mm/p3/n"));
  EXPECT_EQ(VeskConcreteSizeFields::Hint(CF::Iw, ct_RHS), QStringLiteral("Torsion modulas"));
  EXPECT_EQ(VeskConcreteSizeFields::Unit(CF::Iw, ct_IT), QStringLiteral("10/p9/n mm/p6/n"));
  EXPECT_EQ(VeskConcreteSizeFields::AxisHeading(0, ct_CHS), QStringLiteral(" X-Y axis"));
  EXPECT_EQ(VeskConcreteSizeFields::AxisHeading(2, ct_EA), QStringLiteral(" N-P axis"));
  EXPECT_EQ(VeskConcreteSizeFields::AxisHeading(2, ct_UA), QStringLiteral(" N axis"));
  // Torsion and warping constants show the inertia digits plus three.
  for (CF f : {CF::Jxy, CF::Iw, CF::Ixx, CF::GJf}) {
    const VeskSectionDecimals d = VeskConcreteSizeFields::DecimalsOf(f);
    EXPECT_EQ(d.Rule, VeskRoundingRule::Inertia);
    EXPECT_EQ(d.Extra, 3);
  }
  // Ymod has no rounding rule at all, which differs from a rule with no extra digits.
  EXPECT_FALSE(VeskConcreteSizeFields::DecimalsOf(CF::Ymod).Rule);
  EXPECT_EQ(VeskConcreteSizeFields::DecimalsOf(CF::Rxx).Extra, 1);
  // These four may go below zero. Depth stands for the fields that refuse a minus sign.
  for (CF f : {CF::Cx, CF::Cy, CF::Ymod, CF::Xs}) EXPECT_TRUE(VeskConcreteSizeFields::AcceptsNegative(f));
  EXPECT_FALSE(VeskConcreteSizeFields::AcceptsNegative(CF::Depth));
}

// Some limits are fixed and others come from the size's other values, so the sizes are prepared
// first. A refusal returns its message and an accepted text returns an empty string together with
// the parsed number.
TEST(ConcreteSizeFields, EachRuleTakesItsRangeAndNamesItInItsMessage) {
  ConcreteKindSize chs(ct_CHS);
  // These two values set the range of the thread root, 200 to 300, for the Width cases. The width
  // itself is left unset because the text under test would replace it.
  chs.size->setDepth(300);
  chs.size->setWeb_thk(50);
  ConcreteKindSize sp(ct_SP);
  // maxRw = (100 - 2 x 37.5) / 2 = 12.5; Ro from the web 5 to 100 / 2 = 50.
  sp.size->setDepth(100);
  sp.size->setWidth(100);
  sp.size->setFlange_thk(37.5);
  sp.size->setWeb_thk(5);
  ConcreteKindSize msf(ct_MSF);
  // Both limits of a range are accepted, as 200, 300, 2000 and 10000 show. The check for zero
  // comes before the range: a Width of 0 on the tube is told "greater than 0" and not "between 200
  // and 300". The text "1e400" is too large for a double and is refused although it looks like a
  // number.
  const struct {
    CF field;
    const ConcreteKindSize* at;
    const char* text;
    const char* message;  // empty: taken
  } cases[] = {
      // The thread root of a 300 tube with a 50 wall: 300 - 2 x 50 = 200 up to 300.
      {CF::Width, &chs, "200", ""},
      {CF::Width, &chs, "300", ""},
      {CF::Width, &chs, "199.9", "The value for width must be between 200 and 300."},
      {CF::Width, &chs, "300.5", "The value for width must be between 200 and 300."},
      {CF::Width, &chs, "0", "The value for minimum diameter must be greater than 0."},
      {CF::Width, &msf, "0", "The value for width must be greater than 0."},
      {CF::Depth, &chs, "0", "The value for diameter must be greater than 0."},
      {CF::Depth, &msf, "-1", "The value for depth must be greater than 0."},
      {CF::Rw, &sp, "12.5", ""},
      {CF::Rw, &sp, "12.51", "The value for Rw must be less or equal 12.50."},
      {CF::Ro, &sp, "4", "The value for Ro must be between 5.00 and 50.00."},
      {CF::Ro, &sp, "50", ""},
      {CF::Density, &msf, "2000", ""},
      {CF::Density, &msf, "10000", ""},
      {CF::Density, &msf, "1999.99", "The value for Density must be between 2000 and 10000."},
      {CF::Density, &msf, "10000.01", "The value for Density must be between 2000 and 10000."},
      {CF::Density, &msf, "nan", "The value for Density must be between 2000 and 10000."},
      {CF::Density, &msf, "inf", "The value for Density must be between 2000 and 10000."},
      {CF::Cx, &msf, "-10000", ""},
      {CF::Cx, &msf, "10000.5", "The value for Cx must be between -10000 and 10000."},
      {CF::FlangeThk, &sp, "0", "The value for Flange Depth must be greater than 0."},
      {CF::WebThk, &chs, "0", "The value for Thickness must be greater than 0."},
      {CF::Mass, &msf, "0", "The value for Mass must be greater than 0."},
      {CF::IeyL, &sp, "0", "The value for Ieyl must be greater than 0."},
      // A 600-deep section's Ixx: more than six characters.
      {CF::Ixx, &msf, "5400.000", ""},
      {CF::Ixx, &msf, "12345678901.5", ""},
      {CF::Ixx, &msf, "1e400", "The value for Ixx must be greater than 0."},
  };
  for (const auto& c : cases) {
    // Starts at -1, which none of the accepted texts stands for, so a rule that accepts a text
    // without handing over the number is caught.
    double value = -1;
    const QString refusal = VeskConcreteSizeFields::RefusalOfText(
        c.field, c.at->material->typeOfConcrete(), QString::fromLatin1(c.text), c.at->size, value);
    EXPECT_EQ(refusal, QString::fromLatin1(c.message)) << c.text;
    // The number is looked at only for accepted texts; after a refusal it is not to be relied on.
    if (refusal.isEmpty()) EXPECT_DOUBLE_EQ(value, QString::fromLatin1(c.text).toDouble()) << c.text;
  }
}

TEST(ConcreteSizeFields, AValueWithinAMillionthOfTheStoredOneChangesNothing) {
  ConcreteKindSize msf(ct_MSF);
  // Brings the density to a known 2400 before the mark is cleared. The next store is 0.0000005
  // away and is dropped, the one after is 0.01 away and counts.
  VeskConcreteSizeFields::Store(CF::Density, *msf.size, 2400);
  msf.size->ReSetModified();
  VeskConcreteSizeFields::Store(CF::Density, *msf.size, 2400.0000005);
  EXPECT_FALSE(msf.size->modified());
  VeskConcreteSizeFields::Store(CF::Density, *msf.size, 2400.01);
  EXPECT_TRUE(msf.size->modified());
  // The mass shown is the mass stored, whatever density x area gives.
  msf.size->setCsa(180000);
  msf.size->setMass(500);
  EXPECT_DOUBLE_EQ(VeskConcreteSizeFields::Value(CF::Mass, *msf.size), 500);
}

TEST(ConcreteSizeOrders, EachKindOffersItsOrdersUnderItsCaptions) {
  // Orders keep lists of their own and cannot be derived from the fields: the Iw field is hidden
  // for ct_CHS and ct_MSF, but the order by Iw is missing only for ct_IT. A change to one table
  // does not carry over to the other.
  const struct {
    int key;
    CK shown;
  } only[] = {{sk_D, {ct_UDO, ct_NotDef}}, {sk_Zmax, {ct_UDO, ct_NotDef}}, {sk_Rw, {ct_SP}}, {sk_GJf, {ct_SP}}};
  for (const auto& r : only)
    for (ConcreteType k : kConcreteKinds)
      EXPECT_EQ(VeskConcreteSizeSortMenu::Visible(r.key, k), ConcreteKindsOf(r.shown).contains(k)) << r.key << " " << int(k);
  const struct {
    int key;
    CK hidden;
  } allBut[] = {{sk_Width, {ct_EA, ct_CHS}},
                {sk_Flange, {ct_CHS, ct_MSF}},
                {sk_Web, {ct_EA, ct_RHS, ct_SHS, ct_UA, ct_MSF}},
                {sk_Cx, {ct_EA, ct_CHS, ct_UA}},
                {sk_Syy, {ct_EA, ct_CHS, ct_SHS}},
                {sk_Cy, {ct_EA, ct_CHS, ct_SHS, ct_UA}},
                {sk_Iw, {ct_IT}},
                {sk_Name, {}},
                {sk_Cost, {}}};
  for (const auto& r : allBut)
    for (ConcreteType k : kConcreteKinds)
      EXPECT_EQ(VeskConcreteSizeSortMenu::Visible(r.key, k), !ConcreteKindsOf(r.hidden).contains(k)) << r.key << " " << int(k);
  // The axis named in a caption depends on the kind as well: sk_Ixx reads "X axis - Full" for
  // ct_SP but "N axis" for ct_UA.
  const struct {
    int key;
    ConcreteType kind;
    const char* caption;
  } captions[] = {
      {sk_Depth, ct_CHS, "Sort by diameter"},   {sk_Depth, ct_IT, "Sort by stem depth"},
      {sk_Flange, ct_UA, "Sort by thickness"},  {sk_Flange, ct_SP, "Sort by flange depth"},
      {sk_Web, ct_SP, "Sort by thickness"},     {sk_Web, ct_UB, "Sort by web thickness"},
      {sk_Iw, ct_RHS, "Sort by Ixy"},           {sk_Ixx, ct_SP, "Sort by I (X axis - Full)"},
      {sk_Syy, ct_SP, "Sort by S (Y axis - Full)"}, {sk_Ixx, ct_UA, "Sort by I (N axis)"},
      {sk_Ryy, ct_UA, "Sort by R (N axis)"},    {sk_Zxx, ct_EA, "Sort by Z (N-P axis)"},
      {sk_Cx, ct_SHS, "Sort by C (X-Y axis)"},  {sk_Iyy, ct_MSF, "Sort by I (Y axis)"},
      {sk_Rw, ct_SP, "Sort by Rw"},             {sk_Name, ct_MSF, "Sort by name"},
  };
  for (const auto& c : captions)
    EXPECT_EQ(VeskConcreteSizeSortMenu::Caption(c.key, c.kind), QString::fromLatin1(c.caption)) << c.caption;
  // Key and direction are packed into a single number, and the ticks are read back from it. A
  // material stores this number as its size order, so renumbering the keys would give existing
  // libraries another order.
  EXPECT_EQ(VeskConcreteSizeSortMenu::OrderNumber(sk_Rw, true), 51);
  EXPECT_TRUE(VeskConcreteSizeSortMenu::ItemTicked(sk_Rw, 51));
  EXPECT_TRUE(VeskConcreteSizeSortMenu::SubItemTicked(sk_Rw, true, 51));
  EXPECT_FALSE(VeskConcreteSizeSortMenu::SubItemTicked(sk_Rw, false, 51));
  EXPECT_EQ(VeskConcreteSizeSortMenu::KeyWord(sk_GJf), QStringLiteral("GJf"));
}

TEST(ConcreteSizeEditing, GradeNamesNeedTextAndDifferFromTheSizesGradesInLetterCase) {
  ConcreteKindSize msf(ct_MSF);
  // The grade is in the size as soon as it is created and gets its name afterwards. A cancelled
  // command therefore has a grade to take out.
  msf.size->CreateAndAddGrade()->setName(QStringLiteral("N32"));
  EXPECT_EQ(VeskConcreteSizeEditing::NewGradeNameRefusal(*msf.size, QString()),
            QStringLiteral("No grade name has been entered"));
  EXPECT_EQ(VeskConcreteSizeEditing::NewGradeNameRefusal(*msf.size, QStringLiteral("N32")),
            QStringLiteral("The grade name 'N32' already exists."));
  EXPECT_TRUE(VeskConcreteSizeEditing::NewGradeNameRefusal(*msf.size, QStringLiteral("n32")).isEmpty());
  ConcreteMaterialGradeClass* lower = msf.size->CreateAndAddGrade();
  lower->setName(QStringLiteral("n32"));
  // The grade a cancelled command takes out is its own, never "N32".
  EXPECT_EQ(VeskConcreteSizeEditing::CreatedGrade(*msf.size, QStringLiteral("n32")), lower);
  EXPECT_EQ(VeskConcreteSizeEditing::CreatedGrade(*msf.size, QStringLiteral("N40")), nullptr);
  // Size names: trimmed, needed, and unique with letter case counting.
  msf.size->setName(QStringLiteral("600x300"));
  // Blanks are cut off first, so a name of blanks only counts as empty. In the next check the
  // message quotes the trimmed name, without its outer blanks.
  EXPECT_EQ(TFormVeskCreateNewConcreteMaterialSize::CheckNewSizeName(*msf.material, QStringLiteral("  ")),
            QStringLiteral("No size name has been entered"));
  EXPECT_EQ(TFormVeskCreateNewConcreteMaterialSize::CheckNewSizeName(*msf.material, QStringLiteral(" 600x300 ")),
            QStringLiteral("The concrete material size '600x300' already exists."));
  EXPECT_TRUE(TFormVeskCreateNewConcreteMaterialSize::CheckNewSizeName(*msf.material, QStringLiteral("600X300")).isEmpty());
}

TEST(ConcreteSizeEditing, CalculateOfARectangleGivesTheHandValuesAndItsMass) {
  ConcreteKindSize msf(ct_MSF);
  // Nothing to calculate from: the missing inputs, and no change.
  EXPECT_EQ(VeskConcreteSizeEditing::Calculate(*msf.size),
            QStringLiteral("Value for Depth must be greater then 0.\nValue for Width must be greater then 0.\n"));
  EXPECT_EQ(msf.size->csa(), 0);
  msf.size->setDepth(600);
  msf.size->setWidth(300);
  msf.size->setDensity(2400);
  // An empty text means success. The properties may be read only after that.
  ASSERT_TRUE(VeskConcreteSizeEditing::Calculate(*msf.size).isEmpty());
  // A = 300 x 600 = 180,000 mm2; Ixx = 300 x 600^3 / 12 = 5.4e9 mm4 = 5,400 x 10^6;
  // Zxx = Ixx / 300 = 1.8e7 mm3 = 18,000 x 10^3; mass = 2400 x 180,000 / 10^6 = 432 kg/m.
  EXPECT_NEAR(msf.size->csa(), 180000, 1e-6);
  EXPECT_NEAR(msf.size->Ixx(), 5400, 1e-6);
  EXPECT_NEAR(msf.size->Zxx(), 18000, 1e-6);
  EXPECT_EQ(FormatFloatDecimals(2, 2, msf.size->mass(), 0), QStringLiteral("432.00"));
  // Iyy = 600 x 300^3 / 12 = 1.35e9 mm4 = 1,350 x 10^6.
  EXPECT_NEAR(msf.size->Iyy(), 1350, 1e-6);
  // A division by a value left at zero would give infinity or NaN here and not raise an error, so
  // finiteness is checked separately.
  for (CF f : {CF::Csa, CF::Mass, CF::Ixx, CF::Zxx, CF::Iyy, CF::Rxx})
    EXPECT_TRUE(std::isfinite(VeskConcreteSizeFields::Value(f, *msf.size)));
}

TEST(ConcreteSizeEditing, CalculateOfAnOutlineWithAHoleStoresItsMass) {
  ConcreteKindSize udo(ct_UDO);
  auto* size = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(udo.size);
  ASSERT_TRUE(size);
  size->setYmod(30000);
  size->setDensity(2400);
  // The size needs an outline before Calculate, which refuses one that is not valid. Depth and
  // width are not set here, as this kind takes its shape from the outline.
  HollowOutline(*size->outline());
  ASSERT_TRUE(VeskConcreteSizeEditing::Calculate(*size).isEmpty());
  // A = 180,000 - 100 x 100 = 170,000 mm2; mass = 2400 x 170,000 / 10^6 = 408 kg/m;
  // Ixx = 5.4e9 - 100 x 100^3 / 12 = 5,391,666,667 mm4 = 5,391.67 x 10^6.
  EXPECT_NEAR(size->csa(), 170000, 1e-3);
  EXPECT_EQ(FormatFloatDecimals(2, 2, size->mass(), 0), QStringLiteral("408.00"));
  // The hole takes 100 x 100^3 / 12 = 8,333,333 mm4 off the full rectangle, so the result also
  // shows that the hole is subtracted and not added.
  EXPECT_EQ(FormatFloatDecimals(2, 2, size->Ixx(), 0), QStringLiteral("5391.67"));
}

}  // namespace
