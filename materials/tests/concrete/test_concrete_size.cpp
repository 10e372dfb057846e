/*
 * Exercises a concrete size and its grades: the validation texts, the values that depend on the
 * kind, the default grade and the saved form. Tests that need a valid size get it from MakeValid,
 * which builds one of the wanted kind and has FillValid give it passing values; a test then
 * changes a few inputs and checks the result. The kind is set on the material that holds the size,
 * and a size without a material reads as ct_NotDef. Recorded messages and validation codes live
 * outside the size, so the messages are cleared before they are counted. The default grade is
 * saved as an index counted from 1, which FixUp turns back into a link.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "MaterialsTestSupport.h"
#include "VeskInputCheck.h"

namespace {

using namespace materials_test;
using Size = ConcreteMaterialSizeClass;

// A size that passes every check of its kind.
void FillValid(Size& s) {
  // The numbers are chosen together, and several expected messages below are worked out from depth
  // 100, width 50, flange 5 and web 2. Changing one of them here changes those limits too.
  s.setDepth(100);
  s.setWidth(50);
  s.setD(1);
  s.setSp1(1);
  s.setMass(10);
  s.setFlange_thk(5);
  s.setWeb_thk(2);
  // These setters share one signature, so a list of member pointers can give them all the value 1,
  // which is enough for a check that asks for more than 0. Density, Ymod and the centroid
  // distances Cx, Cy, Cn and Cp are left at their defaults, which must therefore pass as well.
  for (auto set : {&Size::setCsa, &Size::setIxx, &Size::setZxx, &Size::setSxx, &Size::setRxx, &Size::setIefx,
                   &Size::setZefx, &Size::setIyy, &Size::setZyy, &Size::setSyy, &Size::setRyy, &Size::setInn,
                   &Size::setZnn, &Size::setSnn, &Size::setRnn, &Size::setIpp, &Size::setZpp, &Size::setSpp,
                   &Size::setRpp, &Size::setIeyL, &Size::setZeyL, &Size::setIeyR, &Size::setZeyR, &Size::setJxy,
                   &Size::setIw, &Size::setZmax, &Size::setZmin, &Size::setD1, &Size::setXs, &Size::setAesa,
                   &Size::setGJf, &Size::setAe})
    (s.*set)(1);
  // Rw must not exceed 20 and Ro must lie between 2 and 25 for the dimensions above, so 1 and 3
  // pass where these checks apply.
  s.setRw(1);
  s.setRo(3);
}

// Keeps a size alive together with whatever owns it: either the material holds the size or loose
// does. The size pointer owns nothing and is valid only as long as this object. Returning the
// struct by value is fine, because moving a unique_ptr does not move the object it points to.
struct Owned {
  std::unique_ptr<ConcreteMaterialClass> material;
  std::unique_ptr<Size> loose;
  Size* size = nullptr;
};

// A valid size of the kind inside a material; ct_NotDef stands alone.
Owned MakeValid(ConcreteType kind) {
  RegisterAll();
  Owned o;
  // A material gives its kind to the size, so ct_NotDef is reached by making the size with no
  // material at all.
  if (kind == ct_NotDef) {
    o.loose = std::make_unique<Size>(nullptr);
    o.size = o.loose.get();
  } else {
    o.material = ConcreteMaterialClass::CreateMaterial(nullptr);
    // The kind is set before the size is added and filled, so the values are written to a size
    // that already has its final kind.
    o.material->setTypeOfConcrete(kind);
    o.size = o.material->CreateAndAddSize();
  }
  FillValid(*o.size);
  return o;
}

// Builds the text shared by the checks for a value above 0, so a row of the table needs only the
// label the user sees.
QString Gt(const char* what) { return QStringLiteral("The value for %1 must be greater than 0.").arg(QLatin1String(what)); }

// Each row makes one edit to a valid size and compares the whole text, so it shows both that the
// check fires and that no earlier check takes its place. The check number does not select
// anything; it only identifies the row when an expectation fails.
TEST(ConcreteSizeValidation, EveryCheckGivesItsMessage) {
  using Edit = std::function<void(Size&)>;
  struct Case {
    int check;
    ConcreteType kind;
    Edit edit;
    QString message;
  };
  const QString cxRange = QStringLiteral("The value for Cx must be between -10000 and 10000.");
  // A check has more than one row where its label or limit depends on the kind or where both ends
  // of a range matter. A depth of 0, for example, is reported as Depth for ct_UB but as Diameter
  // for ct_CHS. For ct_SHS check 19 names Ixx, since that kind reads its Iyy from Ixx.
  const Case cases[] = {
      {1, ct_UB, [](Size& s) { s.setDepth(0); }, Gt("Depth")},
      {1, ct_CHS, [](Size& s) { s.setDepth(0); }, Gt("Diameter")},
      {1, ct_IT, [](Size& s) { s.setDepth(-1); }, Gt("Stem Depth")},
      {2, ct_RHS, [](Size& s) { s.setWidth(0); }, Gt("Width")},
      // 3 cannot fail on its own: a CHS reads its depth as its width, and
      // check 1 stops a depth of 0 first.
      // Depth 100, wall -5: the inside diameter 110 is more than the diameter.
      {4, ct_CHS, [](Size& s) { s.setWeb_thk(-5); },
       QStringLiteral("The value for Minimim diameter must be between 110 and 100.")},
      {5, ct_NotDef, [](Size& s) { s.setD(0); }, Gt("D")},
      {6, ct_NotDef, [](Size& s) { s.setSp1(0); }, Gt("Sp1")},
      {7, ct_UB, [](Size& s) { s.setDensity(1999.99); },
       QStringLiteral("The value for density must be between 2000 and 10000.")},
      {7, ct_UB, [](Size& s) { s.setDensity(10000.01); },
       QStringLiteral("The value for density must be between 2000 and 10000.")},
      {8, ct_UB, [](Size& s) { s.setMass(0); }, Gt("Mass")},
      {9, ct_EA, [](Size& s) { s.setFlange_thk(0); }, Gt("Thickness")},
      {9, ct_SP, [](Size& s) { s.setFlange_thk(0); }, Gt("Flange Depth")},
      {9, ct_UB, [](Size& s) { s.setFlange_thk(0); }, Gt("Flange Thickness")},
      {10, ct_CHS, [](Size& s) { s.setWeb_thk(0); }, Gt("Thickness")},
      {10, ct_SP, [](Size& s) { s.setWeb_thk(0); }, Gt("Thickness")},
      {10, ct_UB, [](Size& s) { s.setWeb_thk(0); }, Gt("Web Thickness")},
      {11, ct_UB, [](Size& s) { s.setYmod(0); }, Gt("Youngs modulus")},
      {12, ct_UB, [](Size& s) { s.setCsa(0); }, Gt("CSA")},
      {13, ct_UB, [](Size& s) { s.setIxx(0); }, Gt("Ixx")},
      {14, ct_UB, [](Size& s) { s.setZxx(0); }, Gt("Zxx")},
      {14, ct_UB, [](Size& s) { s.setSxx(0); }, Gt("Sxx")},
      {15, ct_UB, [](Size& s) { s.setRxx(0); }, Gt("Rxx")},
      {16, ct_UB, [](Size& s) { s.setCx(-10000.5); }, cxRange},
      {17, ct_SP, [](Size& s) { s.setIefx(0); }, Gt("Iefx")},
      {18, ct_SP, [](Size& s) { s.setZefx(0); }, Gt("Zefx")},
      {19, ct_UB, [](Size& s) { s.setIyy(0); }, Gt("Iyy")},
      {19, ct_SHS, [](Size& s) { s.setIxx(0); }, Gt("Ixx")},
      {20, ct_UB, [](Size& s) { s.setZyy(0); }, Gt("Zyy")},
      {21, ct_UB, [](Size& s) { s.setSyy(0); }, Gt("Syy")},
      {22, ct_UB, [](Size& s) { s.setRyy(0); }, Gt("Ryy")},
      {23, ct_UB, [](Size& s) { s.setCy(10001); }, QStringLiteral("The value for Cy must be between -10000 and 10000.")},
      {24, ct_EA, [](Size& s) { s.setInn(0); }, Gt("Inn")},
      {25, ct_UA, [](Size& s) { s.setZnn(0); }, Gt("Znn")},
      {26, ct_EA, [](Size& s) { s.setSnn(0); }, Gt("Snn")},
      {27, ct_UA, [](Size& s) { s.setRnn(0); }, Gt("Rnn")},
      {28, ct_EA, [](Size& s) { s.setCn(20000); }, QStringLiteral("The value for Cn must be between -10000 and 10000.")},
      {29, ct_UA, [](Size& s) { s.setIpp(0); }, Gt("Ipp")},
      {30, ct_UA, [](Size& s) { s.setZpp(0); }, Gt("Zpp")},
      {31, ct_UA, [](Size& s) { s.setSpp(0); }, Gt("Spp")},
      {32, ct_UA, [](Size& s) { s.setRpp(0); }, Gt("Rpp")},
      {33, ct_UA, [](Size& s) { s.setCp(-20000); }, QStringLiteral("The value for Cp must be between -10000 and 10000.")},
      {34, ct_SP, [](Size& s) { s.setIeyL(0); }, Gt("IeyL")},
      {35, ct_SP, [](Size& s) { s.setZeyL(0); }, Gt("ZeyL")},
      {36, ct_SP, [](Size& s) { s.setIeyR(0); }, Gt("IeyR")},
      {37, ct_SP, [](Size& s) { s.setZeyR(0); }, Gt("ZeyR")},
      {38, ct_UB, [](Size& s) { s.setJxy(0); }, Gt("Jxy")},
      {39, ct_UB, [](Size& s) { s.setIw(0); }, Gt("Iw")},
      {40, ct_NotDef, [](Size& s) { s.setZmax(0); }, Gt("Zmax")},
      {40, ct_UDO, [](Size& s) { s.setZmax(0); }, Gt("Zmax")},
      {41, ct_NotDef, [](Size& s) { s.setZmin(0); }, Gt("Zmin")},
      // Depth 100, width 50, tf 5: maxRw = min(45, 20) = 20.
      {42, ct_SP, [](Size& s) { s.setRw(20.5); }, QStringLiteral("The value for Rw must be less or equal 20.00.")},
      // minRo = Web_thk 2, maxRo = min(50, 25) = 25.
      {43, ct_SP, [](Size& s) { s.setRo(26); }, QStringLiteral("The value for Ro must be between 2.00 and 25.00.")},
      {43, ct_SP, [](Size& s) { s.setRo(1); }, QStringLiteral("The value for Ro must be between 2.00 and 25.00.")},
      {44, ct_SP, [](Size& s) { s.setD1(0); }, Gt("D1")},
      {45, ct_SP, [](Size& s) { s.setXs(0); }, Gt("Xs")},
      {46, ct_SP, [](Size& s) { s.setAesa(0); }, Gt("Aesa")},
      {47, ct_SP, [](Size& s) { s.setGJf(0); }, Gt("GJf")},
      {48, ct_SP, [](Size& s) { s.setAe(0); }, Gt("Ae")},
  };
  for (const Case& c : cases) {
    Owned o = MakeValid(c.kind);
    // An ASSERT, because a message that is already there before the edit would make the comparison
    // below meaningless. It ends the whole test, while the EXPECT after the edit lets the
    // remaining rows run.
    ASSERT_EQ(o.size->GetValidationText(), QString()) << "kind " << int(c.kind);
    c.edit(*o.size);
    EXPECT_EQ(o.size->GetValidationText(), c.message) << "check " << c.check << ", kind " << int(c.kind);
  }
}

// The counterpart of the table above: the zeros used here are rejected there for some other kind,
// and must be ignored for these. The two density rows show that the limits belong to the range:
// 2000 and 10000 pass, while 1999.99 and 10000.01 fail.
TEST(ConcreteSizeValidation, ChecksThatDoNotApplyToAKindPass) {
  struct Case {
    ConcreteType kind;
    std::function<void(Size&)> edit;
  } cases[] = {
      {ct_EA, [](Size& s) { s.setWidth(0); }},     // an angle reads no width
      {ct_RHS, [](Size& s) { s.setWeb_thk(0); }},  // hollow walls are Flange_thk
      {ct_CHS, [](Size& s) { s.setFlange_thk(0); }},
      {ct_CHS, [](Size& s) { s.setSyy(0); }},
      {ct_MSF, [](Size& s) { s.setIw(0); }},
      {ct_UB, [](Size& s) { s.setD(0); s.setSp1(0); s.setZmax(0); }},
      {ct_UB, [](Size& s) { s.setDensity(2000); }},
      {ct_UB, [](Size& s) { s.setDensity(10000); }},
  };
  for (const auto& c : cases) {
    Owned o = MakeValid(c.kind);
    c.edit(*o.size);
    EXPECT_EQ(o.size->GetValidationText(), QString()) << int(c.kind);
  }
}

TEST(ConcreteSizeValidation, MessagesAndCodes) {
  Owned o = MakeValid(ct_UB);
  o.size->setName(QStringLiteral("310UB40"));
  o.size->setMass(0);
  // The recorded messages are shared by all sizes, so they are emptied first; otherwise the count
  // of one below could include messages from earlier steps.
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(o.size->Validate(true));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_ConcreteSize));
  ASSERT_EQ(RecordedMessages().size(), 1);
  EXPECT_EQ(RecordedMessages().first(), QStringLiteral("Concrete material size 310UB40 - ") + Gt("Mass"));
  // A later successful run must also take the code out of the set again, not merely refrain from
  // adding it.
  o.size->setMass(10);
  EXPECT_TRUE(o.size->Validate(true));
  EXPECT_FALSE(InputValidationCodes.Contains(icc_ConcreteSize));

  // The size itself is valid at this point, so the failure can only come from its grade.
  // ValidateAllData must then mark both the grade's code and the size's code.
  ConcreteMaterialGradeClass* grade = o.size->CreateAndAddGrade();
  grade->setName(QStringLiteral("N32"));
  grade->setStrength(0);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(o.size->ValidateAllData(nullptr, nullptr, true));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_ConcreteGrade));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_ConcreteSize));
  // One fault gives one message, even though two codes are set. The text is nested from the
  // outside in: the size's name, the grade's name, then the grade's own validation text.
  ASSERT_EQ(RecordedMessages().size(), 1);
  EXPECT_EQ(RecordedMessages().first(),
            QStringLiteral("Concrete material size 310UB40 - Concrete material grade N32 - The value for Compressive "
                           "Strength must be between 0.01 and 100."));
}

// Both limits are allowed values: 0.01 and 100 pass, while 0.0099 and 100.01 fall just outside. A
// new grade starts at 25 and so is valid without any input.
TEST(ConcreteGrade, StrengthLimits) {
  RegisterAll();
  ConcreteMaterialGradeClass grade(nullptr);
  EXPECT_DOUBLE_EQ(grade.strength(), 25);
  for (double ok : {0.01, 25.0, 100.0}) {
    grade.setStrength(ok);
    EXPECT_EQ(grade.GetValidationText(), QString()) << ok;
  }
  for (double bad : {0.0, 0.0099, 100.01, 1000.0}) {
    grade.setStrength(bad);
    EXPECT_EQ(grade.GetValidationText(),
              QStringLiteral("The value for Compressive Strength must be between 0.01 and 100."))
        << bad;
  }
}

// ValidateInput collects a message for each missing input, unlike GetValidationText, which is
// compared with a single text above. With all four dimensions at 0, the list shows exactly which
// of them the calculation needs for a kind: ct_UB asks for the depth only, ct_IT for all four. The
// order of the messages counts, because whole lists are compared.
TEST(ConcreteSizeValidation, InputsOfTheCalculation) {
  struct Case {
    ConcreteType kind;
    QStringList messages;
  } cases[] = {
      {ct_CHS, {QStringLiteral("Value for Diameter must be greater then 0."),
                QStringLiteral("Value for Web Thickness must be greater then 0.")}},
      {ct_IT, {QStringLiteral("Value for Depth must be greater then 0."),
               QStringLiteral("Value for Width must be greater then 0."),
               QStringLiteral("Value for Flange Thickness must be greater then 0."),
               QStringLiteral("Value for Web Thickness must be greater then 0.")}},
      {ct_MSF, {QStringLiteral("Value for Depth must be greater then 0."),
                QStringLiteral("Value for Width must be greater then 0.")}},
      {ct_UB, {QStringLiteral("Value for Depth must be greater then 0.")}},
  };
  for (const auto& c : cases) {
    Owned o = MakeValid(c.kind);
    // The message list is optional; with a null pointer only the result is returned.
    EXPECT_TRUE(o.size->ValidateInput(nullptr));
    // The fields are written directly, so the zeros arrive whatever the setters do with a value
    // for this kind.
    o.size->sizeData.depth = 0;
    o.size->sizeData.width = 0;
    o.size->sizeData.Flange_thk = 0;
    o.size->sizeData.Web_thk = 0;
    QStringList messages;
    EXPECT_FALSE(o.size->ValidateInput(&messages));
    EXPECT_EQ(messages, c.messages) << int(c.kind);
  }
}

TEST(ConcreteSize, DefaultsAndValuesByKind) {
  RegisterAll();
  Size loose(nullptr);
  EXPECT_DOUBLE_EQ(loose.density(), 2400);
  EXPECT_DOUBLE_EQ(loose.ymod(), 22600);
  EXPECT_DOUBLE_EQ(loose.sizeData.ToeRadius, 3);
  EXPECT_DOUBLE_EQ(loose.sizeData.RootRadius, 5);
  EXPECT_TRUE(loose.preference());
  EXPECT_TRUE(loose.applyUserCost());
  EXPECT_EQ(loose.numberOfGrades(), 0);
  EXPECT_EQ(loose.defaultGrade(), nullptr);
  EXPECT_EQ(loose.typeOfConcrete(), ct_NotDef);
  // With no kind the width is returned as stored, but there is no shape to calculate, so area and
  // perimeter stay 0 even with both dimensions set.
  loose.setWidth(40);
  loose.setDepth(80);
  EXPECT_DOUBLE_EQ(loose.width(), 40);
  EXPECT_DOUBLE_EQ(loose.sectionArea(), 0);
  EXPECT_DOUBLE_EQ(loose.outsidePerimeter(), 0);
  EXPECT_EQ(loose.Mass_u(), 0);

  // A square section has one side length: width() returns the depth of 100 although 50 is stored,
  // and Iyy() returns Ixx in the same way.
  Owned shs = MakeValid(ct_SHS);
  shs.size->sizeData.width = 50;
  shs.size->setIxx(7);
  EXPECT_DOUBLE_EQ(shs.size->width(), 100);
  EXPECT_DOUBLE_EQ(shs.size->Iyy(), 7);
  // Writing Iyy compares with Ixx: an equal value changes nothing.
  shs.size->ReSetModified();
  shs.size->setIyy(7);
  EXPECT_FALSE(shs.size->modified());

  // An equal angle has the same second moment in both of these fields as far as a reader can tell:
  // Ipp() returns the 3 stored in Inn and ignores the 9 in its own field.
  Owned ea = MakeValid(ct_EA);
  ea.size->setInn(3);
  ea.size->sizeData.Ipp = 9;
  EXPECT_DOUBLE_EQ(ea.size->Ipp(), 3);
}

// The clear depth d_u subtracts rounded thicknesses, but the area uses the exact ones. With one
// flange of 10.5, d_u is 200 - 10 = 190 while the area counts 189.5; with two flanges both give
// 200 - 21 = 179. An equal angle takes both legs from the depth, so its width of 100 has no
// effect, and ct_SP has neither area nor perimeter here.
TEST(ConcreteSize, AreaPerimeterAndClearDepth) {
  // d 200, w 100, tf 10.5, tw 6 (W(10.5) = 10, W(21) = 21)
  struct Case {
    ConcreteType kind;
    double area, perimeter, d_u;
  } cases[] = {
      {ct_EA, 10.5 * 200 + 10.5 * 189.5, 800, 190},
      {ct_UA, 10.5 * 200 + 10.5 * 89.5, 600, 190},
      {ct_UB, 2 * 100 * 10.5 + 6 * 179, 2 * (200 + 200 - 6), 179},
      {ct_TFB, 2 * 100 * 10.5 + 6 * 179, 2 * (200 + 200 - 6), 179},
      {ct_CH, 2 * 10.5 * 94 + 6 * 200, 2 * 300 + 2 * 94, 179},
      {ct_CHS, M_PI * 40000 / 4 - M_PI * 188 * 188 / 4, M_PI * 200, 200},
      // Hollow sections: the outside face only, as steel gives it, with
      // outer corners of 2.5 tf = 26.25: 2(d + w) - (8 - 2 pi) 26.25,
      // 600 - 45.0664 = 554.934 and (square, w = d) 800 - 45.0664 = 754.934.
      {ct_RHS, 10.5 * 2 * 79 + 2 * 10.5 * 200, 554.93361, 179},
      {ct_SHS, 10.5 * 2 * 179 + 2 * 10.5 * 200, 754.93361, 179},
      {ct_IT, 100 * 10.5 + 6 * 189.5, 2 * (100 + 200 + 10.5), 190},
      {ct_MSF, 100 * 200, 600, 200},
      {ct_SP, 0, 0, 179},
  };
  for (const Case& c : cases) {
    Owned o = MakeValid(c.kind);
    o.size->setDepth(200);
    o.size->setWidth(100);
    o.size->setFlange_thk(10.5);
    o.size->setWeb_thk(6);
    EXPECT_NEAR(o.size->sectionArea(), c.area, 1e-9) << int(c.kind);
    // The tolerance is wider than for the area because the perimeters of the hollow sections are
    // written in the table with five decimals.
    EXPECT_NEAR(o.size->outsidePerimeter(), c.perimeter, 1e-5) << int(c.kind);
    EXPECT_DOUBLE_EQ(o.size->d_u(), c.d_u) << int(c.kind);
  }
}

TEST(ConcreteSize, MassFromTheNameOrTheArea) {
  Owned ub = MakeValid(ct_UB);
  ub.size->setMass(0);
  ub.size->setName(QStringLiteral("310UB40.4"));
  EXPECT_DOUBLE_EQ(ub.size->Mass_u(), 40.4);
  ub.size->setName(QStringLiteral("310UBX"));
  EXPECT_DOUBLE_EQ(ub.size->Mass_u(), 0);
  ub.size->setName(QStringLiteral("12.5"));
  EXPECT_DOUBLE_EQ(ub.size->Mass_u(), 12.5);
  ub.size->setMass(7);
  EXPECT_DOUBLE_EQ(ub.size->Mass_u(), 7);

  // For this tube, with no stored mass, the mass comes from density and area: 2400 * 1500 / 10^6 =
  // 3.6 kg per metre, with the area in mm^2.
  Owned chs = MakeValid(ct_CHS);
  chs.size->setMass(0);
  chs.size->setCsa(1500);
  EXPECT_DOUBLE_EQ(chs.size->Mass_u(), 2400 * 1500 / 1e6);

  // Cost and energy use the stored mass.
  ub.material->setCostPerTonne(2000);
  ub.material->setEmbodiedEnergy(3);
  ub.size->setApplyUserCost(false);
  // The price is per tonne and the mass in kg, hence the 1000: 2000 * 7 / 1000 = 14. The energy
  // has no such factor: 3 * 7 = 21.
  EXPECT_DOUBLE_EQ(ub.size->cost(), 2000 * 7 / 1000.0);
  EXPECT_DOUBLE_EQ(ub.size->energy(), 21);
  ub.size->setApplyUserCost(true);
  // Once the user's cost applies it replaces the calculated 14 and is not multiplied by the mass.
  ub.size->setUserCost(5);
  EXPECT_DOUBLE_EQ(ub.size->cost(), 5);
}

TEST(ConcreteSize, WritesWithinTheToleranceChangeNothing) {
  Owned o = MakeValid(ct_UB);
  // Filling the size has already changed it, so both marks are cleared before the writes under
  // test. SizeModified is a field of the saved data and is reset separately.
  o.size->ReSetModified();
  o.size->sizeData.SizeModified = false;
  o.size->setDepth(100 + 1e-7);
  o.size->setIxx(1 + 1e-7);
  EXPECT_FALSE(o.size->modified());
  EXPECT_FALSE(o.size->sizeModified());
  // A write within the tolerance is dropped altogether: the depth is still 100, not 100.0000001,
  // so small differences cannot add up unnoticed over repeated writes.
  EXPECT_DOUBLE_EQ(o.size->depth(), 100);
  o.size->setDepth(101);
  EXPECT_TRUE(o.size->modified());
  EXPECT_TRUE(o.size->sizeModified());
}

// Nobody sets a default at first, so defaultGrade() falls back to the first grade in the list.
// Grades are counted from 1, which is why 0 and 3 both give null in a list of two.
TEST(ConcreteSizeGrades, ListDefaultAndNames) {
  RegisterAll();
  Size size(nullptr);
  ConcreteMaterialGradeClass* first = size.CreateAndAddGrade();
  EXPECT_EQ(size.defaultGrade(), first);
  EXPECT_DOUBLE_EQ(first->strength(), 25);
  first->setName(QStringLiteral("N32"));
  ConcreteMaterialGradeClass* second = size.CreateAndAddGrade();
  second->setName(QStringLiteral("n40"));
  // The two lookups differ on purpose of the test: GetGradeByName ignores case and finds n40 under
  // N40, whereas GradeNameAlreadyExists compares exactly.
  EXPECT_EQ(size.GetGradeByName(QStringLiteral("N40")), second);
  EXPECT_FALSE(size.GradeNameAlreadyExists(QStringLiteral("N40")));
  EXPECT_TRUE(size.GradeNameAlreadyExists(QStringLiteral("n40")));
  EXPECT_EQ(size.GetNextGrade(first), second);
  EXPECT_EQ(size.GetNextGrade(second), nullptr);
  EXPECT_EQ(size.GetGrade(0), nullptr);
  EXPECT_EQ(size.GetGrade(3), nullptr);

  // Removing the default grade leaves no link to it: the first one serves.
  size.setDefaultGrade(second);
  EXPECT_EQ(size.defaultGrade(), second);
  size.RemoveGrade(second);
  EXPECT_EQ(size.numberOfGrades(), 1);
  EXPECT_EQ(size.defaultGrade(), first);
  // The index records only an explicit link. The first grade is serving merely as the fallback, so
  // 0 is stored and not 1.
  size.StoreDefaultGradeIndex();
  EXPECT_EQ(size.sizeData.DefaultGradeIndex, 0);

  // An index beyond the list links nothing.
  size.CreateAndAddGrade();
  size.sizeData.DefaultGradeIndex = 3;
  size.FixUp();
  EXPECT_EQ(size.defaultGrade(), first);
  // The same list of two grades accepts 2, its last valid index, where 3 was out of range and fell
  // back to the first grade.
  size.sizeData.DefaultGradeIndex = 2;
  size.FixUp();
  EXPECT_EQ(size.defaultGrade(), size.GetGrade(2));
}

TEST(ConcreteSizeGrades, OldLibrariesLoseBlankGrades) {
  RegisterAll();
  Size size(nullptr);
  size.CreateAndAddGrade();
  size.CreateAndAddGrade()->setName(QStringLiteral("  "));
  ConcreteMaterialGradeClass* kept = size.CreateAndAddGrade();
  kept->setName(QStringLiteral("N25"));
  // The default is put on a grade that the update removes, so the test also covers moving the
  // default to a grade that stays. A grade without a name and one with only spaces both count as
  // blank.
  size.setDefaultGrade(size.GetGrade(2));
  size.UpdateModelVersion54();
  ASSERT_EQ(size.numberOfGrades(), 1);
  EXPECT_EQ(size.GetGrade(1), kept);
  EXPECT_EQ(size.defaultGrade(), kept);
}

TEST(ConcreteSizePersistence, XMLAndSnapshotsKeepValuesGradesAndDefault) {
  Owned o = MakeValid(ct_UB);
  Size& size = *o.size;
  size.setName(QStringLiteral("310UB40"));
  size.setPreference(false);
  size.CreateAndAddGrade()->setName(QStringLiteral("N25"));
  ConcreteMaterialGradeClass* g = size.CreateAndAddGrade();
  g->setName(QStringLiteral("N40"));
  g->setStrength(40);
  size.setDefaultGrade(g);

  const QString xml = ToXML(size);
  EXPECT_FALSE(xml.contains(QStringLiteral("ToeRadius")));
  EXPECT_FALSE(xml.contains(QStringLiteral("SizeModified")));
  // The default was set as a link and StoreDefaultGradeIndex was not called here, so writing the
  // XML has to bring the index up to date itself.
  EXPECT_TRUE(xml.contains(QStringLiteral("DefaultGradeIndex=\"2\"")));
  auto back = ReadBack<Size>(size);
  ASSERT_TRUE(back);
  // Reading restores only the index; FixUp links it to the grade, and needs the grades to be
  // loaded by then.
  back->FixUp();
  EXPECT_EQ(back->name(), QStringLiteral("310UB40"));
  EXPECT_DOUBLE_EQ(back->depth(), 100);
  EXPECT_FALSE(back->preference());
  ASSERT_EQ(back->numberOfGrades(), 2);
  EXPECT_EQ(back->defaultGrade(), back->GetGrade(2));
  EXPECT_DOUBLE_EQ(back->GetGrade(2)->strength(), 40);

  auto snapshot = size.Duplicate(nullptr);
  auto* dup = dynamic_cast<Size*>(snapshot.get());
  ASSERT_TRUE(dup);
  EXPECT_DOUBLE_EQ(dup->depth(), 100);
  ASSERT_EQ(dup->numberOfGrades(), 2);
  // No FixUp is called on the snapshot, so it must already be linked, and to its own second grade
  // rather than the original's.
  EXPECT_EQ(dup->defaultGrade(), dup->GetGrade(2));

  // A copy keeps the grades and points at its own default.
  Size target(nullptr);
  size.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.numberOfGrades(), 2);
  EXPECT_EQ(target.defaultGrade(), target.GetGrade(2));
  EXPECT_DOUBLE_EQ(target.Sxx(), 1);
}

}  // namespace

namespace {

using namespace materials_test;

// A fresh size writes none of its own attributes; changing every written
// field writes each of them once, and the radii and the change flag never.
TEST(ConcreteSizePersistence, AttributesFollowTheFieldTable) {
  RegisterAll();
  ConcreteMaterialSizeClass fresh(nullptr);
  // A fresh size holds only default values, so its attribute names serve to show that a field at
  // its default is left out of the XML.
  const QStringList base = AttributeNames(fresh);
  const auto& fields = ConcreteMaterialSizeSaveDataTypeFields().fields();
  int written = 0;
  for (const auto& f : fields) {
    const QString name = QString::fromLatin1(f.xmlName);
    // A field with an empty XML name is in the table but has no attribute, so it is not counted as
    // written.
    if (name.isEmpty()) continue;
    ++written;
    EXPECT_FALSE(base.contains(name)) << f.xmlName;
  }
  // This count has to be changed whenever a written field is added to or removed from the table.
  EXPECT_EQ(written, 53 + 3);  // 53 reals, Preference, ApplyUserCost, DefaultGradeIndex

  ConcreteMaterialSizeClass changed(nullptr);
  // Zero differs from the default of many fields, such as the density of 2400 or a Preference of
  // true, so those become due for writing in one step. The first four bytes are left as they are.
  // Clearing raw bytes like this relies on the data holding plain values only.
  std::memset(reinterpret_cast<char*>(&changed.sizeData) + sizeof(std::int32_t), 0,
              sizeof(changed.sizeData) - sizeof(std::int32_t));
  changed.setDensity(2500);
  changed.setYmod(30000);
  changed.sizeData.DefaultGradeIndex = 1;
  changed.CreateAndAddGrade();
  changed.setDefaultGrade(changed.GetGrade(1));
  const QStringList names = AttributeNames(changed);
  EXPECT_TRUE(names.contains(QStringLiteral("Preference")));
  EXPECT_TRUE(names.contains(QStringLiteral("ApplyUserCost")));
  EXPECT_TRUE(names.contains(QStringLiteral("DefaultGradeIndex")));
  EXPECT_TRUE(names.contains(QStringLiteral("Density")));
  // The radius is now 0 instead of its default 3, so its absence shows that it is never written,
  // not that it was unchanged.
  EXPECT_FALSE(names.contains(QStringLiteral("ToeRadius")));
  EXPECT_FALSE(names.contains(QStringLiteral("SizeModified")));
}

}  // namespace
