/*
 * Exercises a timber material as a whole: the grades it starts with and how they are found, the
 * message given for each bad value, the XML and stream round trips, and the upkeep that ties
 * grades to dimensions. The fixture prepares the class registration and an empty message list
 * before each test. The message list and InputValidationCodes are shared by all tests, so a test
 * that expects a code to appear first excludes that code. Grades, widths and K12 values are
 * counted from 1, while the arrays in limitStateData are plain zero-based arrays.
 */
#include "MaterialsTestSupport.h"

#include "TimberMaterial.h"
#include "VeskInputCheck.h"

using namespace materials_test;

namespace {

// Each test builds its own material; only the registration and the message list are prepared here.
class Materials : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // The list outlives a test, so a message left by an earlier one could otherwise be read as the
    // result of this one.
    VeskHeadlessMessages().clear();
  }
  // A sawn material that passes the common checks.
  static void AddDimensions(TimberMaterialClass& m) {
    // One depth and one width are enough. Without the width, Validate stops with "At least one
    // width must be set.", which the table below uses as a case.
    m.dimensionsCollection()->CreateAndAddDepth()->setSize(90);
    m.dimensionsCollection()->CreateAndAddWidth()->setSize(45);
  }
};

// CreateMaterial delivers a filled material, whereas the plain constructor used in the other tests
// leaves the grade list empty. Grade 7 is F17 and grade 10 is the last one.
TEST_F(Materials, NewMaterialHasTheTenFGrades) {
  auto material = TimberMaterialClass::CreateMaterial(nullptr);
  ASSERT_EQ(material->numberOfGrades(), 10);
  EXPECT_EQ(material->GetGrade(7)->name(), QStringLiteral("F17"));
  EXPECT_EQ(material->GetGrade(7)->E(), 14000);
  EXPECT_EQ(material->GetGrade(10)->workingStress()->Fb(), 34.5);
  EXPECT_EQ(material->typeOfTimber(), SST);
  EXPECT_TRUE(material->timberSolid());
  EXPECT_FALSE(material->manufactured());
}

// Walks one material through a growing grade list, so the order of the steps matters: each
// expectation depends on the grades added and links set before it.
TEST_F(Materials, GradeLookups) {
  TimberMaterialClass material(nullptr);
  EXPECT_EQ(material.defaultGrade(), nullptr);
  auto* in = material.CreateAndAddGrade();
  in->setName(QStringLiteral("MGP10"));
  in->setUseInGrade(true);
  EXPECT_EQ(material.defaultGrade(), nullptr);  // none of the material's kind
  auto* f17 = material.CreateAndAddGrade();
  f17->setName(QStringLiteral("F17"));
  auto* f22 = material.CreateAndAddGrade();
  f22->setName(QStringLiteral("F22"));
  // No default has been set yet, so the first grade of the material's kind is returned. The
  // in-grade MGP10 comes earlier in the list but is passed over.
  EXPECT_EQ(material.defaultGrade(), f17);
  // Finding a grade by name ignores case, but the check for a name already in use does not: "f17"
  // finds F17 and still counts as a free name.
  EXPECT_EQ(material.GetGradeByName(QStringLiteral("f17")), f17);
  EXPECT_FALSE(material.GradeNameAlreadyExists(QStringLiteral("f17"), false));
  EXPECT_TRUE(material.GradeNameAlreadyExists(QStringLiteral("F17"), false));
  EXPECT_FALSE(material.GradeNameAlreadyExists(QStringLiteral("F17"), true));
  EXPECT_EQ(material.GetNextGrade(f17), f22);
  EXPECT_EQ(material.GetNextGrade(f22), nullptr);
  EXPECT_EQ(material.numberOfInGrades(), 1);
  // The explicit default is F22, which is not an in-grade grade. Once the material changes kind
  // that link no longer fits, and the look-up falls back to the first in-grade grade, MGP10.
  material.setDefaultGrade(f22);
  material.setUseInGrade(true);  // drops the default link
  EXPECT_EQ(material.defaultGrade(), in);

  // The stored size is 0.0000005 away from 90 and is still found by the text "90", so sizes are
  // matched with a tolerance. Text that is not a number gives null.
  material.dimensionsCollection()->CreateAndAddDepth()->setSize(90.0000005);
  EXPECT_EQ(material.GetDepthBySize(QStringLiteral("abc")), nullptr);
  ASSERT_NE(material.GetDepthBySize(QStringLiteral("90")), nullptr);
}

TEST_F(Materials, CommonAndManufacturedChecksGiveTheirMessages) {
  // One row is one change to an otherwise valid material. An empty message means that the material
  // must still pass.
  struct Case {
    const char* what;
    TimberType kind;
    std::function<void(TimberMaterialClass&)> change;
    QString message;
  };
  // The values 0.5 and 5 both pass, so the limits belong to the range. Messages count from 1:
  // K1[3] is reported as K1[4] and ChiShear[1] as category 2. SetK12 already counts from 1, and
  // the same bad second value is called K12Y for panels but K12[2] for I-beams.
  const Case cases[] = {
      {"J2 at its lower bound", SST, [](TimberMaterialClass& m) { m.setJ21(0.5); }, QString()},
      {"J2 at its upper bound", SST, [](TimberMaterialClass& m) { m.setJ21(5); }, QString()},
      {"J2 below", SST, [](TimberMaterialClass& m) { m.setJ21(0.49); },
       QStringLiteral("The value for J2 must be between 0.5 and 5.")},
      {"J22 for solid timber", SST, [](TimberMaterialClass& m) { m.setJ22(6); },
       QStringLiteral("The value for J22 must be between 0.5 and 5.")},
      {"J22 not checked for LVL", LVL, [](TimberMaterialClass& m) { m.setJ22(6); }, QString()},
      {"J2 width", GLB, [](TimberMaterialClass& m) { m.setJ2WidthCheck(5); },
       QStringLiteral("The value for J2 width must be between 10 and 1000.")},
      {"pre-camber", GLB, [](TimberMaterialClass& m) { m.setPreCamberRadius(5001); },
       QStringLiteral("The value for pre camber radius must be between 0 and 5000.")},
      {"steel density", CST, [](TimberMaterialClass& m) { m.setSteelDensity(1000); },
       QStringLiteral("The value for steel density must be between 2000 and 10000.")},
      {"no width", SST, [](TimberMaterialClass& m) { m.dimensionsCollection()->RemoveWidth(m.dimensionsCollection()->GetWidth(1)); },
       QStringLiteral("At least one width must be set.")},
      {"K12 of panels", MCL, [](TimberMaterialClass& m) { m.SetK12(2, 0); },
       QStringLiteral("The value for K12Y coefficient must be greater than 0.")},
      {"K12 of I-beams", MIB, [](TimberMaterialClass& m) { m.SetK12(2, 0); },
       QStringLiteral("The value for K12[2] coefficient must be greater than 0.")},
      {"bearing", MIB, [](TimberMaterialClass& m) { m.setEndBearLengthMax(201); },
       QStringLiteral("The value for maximum end bearing length must be greater than 0 and less or equal 200.")},
      {"limit state K1", MIB, [](TimberMaterialClass& m) { m.limitStateData.K1[3] = 0; },
       QStringLiteral("The value for limited state K1[4] coefficient must be greater than 0.")},
      {"shear factor of panels", MCL, [](TimberMaterialClass& m) { m.limitStateData.ChiShear[1] = 0; },
       QStringLiteral("The value for limit state factor for 'Shear' for Application Category 2 must be greater than 0.")},
      {"web tension", MTB, [](TimberMaterialClass& m) { m.limitStateData.F_t_web = 0; },
       QStringLiteral("The value for limit state F't web must be greater than 0.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskHeadlessMessages().clear();
    // A fresh material for each row keeps one row's bad value from failing the next.
    TimberMaterialClass material(nullptr);
    AddDimensions(material);
    // The kind is written straight into the record, so nothing that setTypeOfTimber does besides,
    // such as refilling the size formats, takes part in the check.
    material.timberData.TypeOfTimber = c.kind;
    // The change runs after the dimensions and the kind are in place, because the "no width" row
    // removes the width that AddDimensions has just added.
    c.change(material);
    // With the code taken out first, finding it afterwards proves that this Validate call recorded
    // it.
    InputValidationCodes.Exclude(icc_TimberMaterial);
    EXPECT_EQ(material.Validate(true), c.message.isEmpty());
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(InputValidationCodes.Contains(icc_TimberMaterial), !c.message.isEmpty());
  }
}

// Values still at their defaults are left out of the XML; K12 is written even when it is "1 1".
// The second half changes a few values and follows them through XML and through a copy.
TEST_F(Materials, DefaultMaterialWritesOnlyK12AndReadsBack) {
  TimberMaterialClass material(nullptr);
  EXPECT_EQ(AttributeNames(material), (QStringList{"SortNumber", "K12"}));
  EXPECT_EQ(AttributeValue(material, QStringLiteral("K12")), QStringLiteral("1 1"));

  material.setName(QStringLiteral("Oregon"));
  material.timberData.TypeOfTimber = GLB;
  material.SetK12(2, 0.8);
  // The characters <, & and the quotes have a meaning in XML, so the note comes back unchanged
  // only if it is escaped on writing and decoded on reading.
  material.setNote(QStringLiteral("a < b & \"c\""));
  material.limitStateData.K1[5] = 0.9;
  AddDimensions(material);
  auto* grade = material.CreateAndAddGrade();
  grade->setName(QStringLiteral("F17"));
  grade->SetDefaults(fgt_F17);
  material.setDefaultGrade(grade);
  EXPECT_EQ(AttributeValue(material, QStringLiteral("TypeOfTimber")), QStringLiteral("GLB"));

  auto read = ReadBack<TimberMaterialClass>(material);
  ASSERT_TRUE(read);
  read->FixUp();
  EXPECT_EQ(read->typeOfTimber(), GLB);
  EXPECT_EQ(read->GetK12(2), 0.8);
  EXPECT_EQ(read->note(), material.note());
  EXPECT_EQ(read->limitStateData.K1[5], 0.9);
  // This factor was not set above, so 0.8 is the default, which must survive although K1 in the
  // same data was changed.
  EXPECT_EQ(read->limitStateData.ChiShear[0], 0.8);
  EXPECT_EQ(read->numberOfGrades(), 1);
  EXPECT_EQ(read->defaultGrade(), read->GetGrade(1));
  EXPECT_EQ(read->dimensionsCollection()->numberOfDepths(), 1);

  auto copy = Copy<TimberMaterialClass>(material);
  EXPECT_EQ(copy->GetGrade(1)->workingStress()->Fb(), 17);
  EXPECT_EQ(copy->limitStateData.K1[5], 0.9);
}

}  // namespace

namespace {

// The dimensions and grades are set up first, then each update is called by hand and its effect on
// a grade of either kind is compared.
TEST_F(Materials, MaintenanceKeepsGradesInStepWithTheDimensions) {
  TimberMaterialClass material(nullptr);
  AddDimensions(material);
  material.dimensionsCollection()->CreateAndAddWidth()->setSize(35);
  auto* f17 = material.CreateAndAddGrade();
  f17->setE(14000);
  auto* other = material.CreateAndAddGrade();
  other->setUseInGrade(true);
  other->CreateAndAddTimberSize();
  material.UpdateGradeGr();
  EXPECT_EQ(f17->Gr(), 1167);  // 14000 / 12 = 1166.67
  material.UpdateTimberSizes();
  // One depth times two widths gives two sizes. The size added to the other grade by hand is
  // removed by the same update.
  EXPECT_EQ(f17->numberOfTimberSizes(), 2);    // 90 x 45 and 90 x 35
  EXPECT_EQ(other->numberOfTimberSizes(), 0);  // not of the material's kind

  material.setUseInGrade(true);  // the in-grade grade gets its size factors
  // Factors follow the dimensions, one for the single depth and two for the two widths. Switching
  // the material back empties them again.
  EXPECT_EQ(other->numberOfDepthNormalisation(), 1);
  EXPECT_EQ(other->numberOfWidthNormalisation(), 2);
  EXPECT_EQ(f17->numberOfDepthNormalisation(), 0);
  material.setUseInGrade(false);
  EXPECT_EQ(other->numberOfWidthNormalisation(), 0);

  InputValidationCodes.Exclude(icc_TimberGrade);
  // The failing grade is recorded under its own code and also makes the material count as invalid.
  EXPECT_FALSE(material.ValidateAllData(nullptr, nullptr, false));  // f17 has no strengths set
  EXPECT_TRUE(InputValidationCodes.Contains(icc_TimberGrade));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_TimberMaterial));
}

TEST_F(Materials, DamagedSnapshotRecordRaises) {
  TimberMaterialClass material(nullptr);
  VeskMemoryStream stream;
  material.SaveIt(stream);
  QByteArray bytes = stream.data();
  // The material record follows the object record; corrupt its size field.
  const int at = bytes.size() - int(sizeof(ManufacturedDataRecord)) * 2 - int(sizeof(TimberMaterialSaveDataType));
  // The offset is counted back from the end of the stream, so it is right only while the material
  // record and two manufactured records are the last things SaveIt writes. A change to that order
  // has to be followed here.
  materials_test::ExpectDamagedRecordRaises(bytes, at, nullptr, QStringLiteral("TimberMaterialClass"));
}

}  // namespace
