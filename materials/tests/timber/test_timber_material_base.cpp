/*
 * Checks three things a material does for itself: it refills its size formats when the kind of
 * timber changes, records dynamic factors under a separate code, and imports marked grades into
 * another material.
 */
#include "MaterialsTestSupport.h"

#include "TimberMaterial.h"
#include "VeskInputCheck.h"

using namespace materials_test;

namespace {

class TimberMaterialBase : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  // Collects the codes in list order, counting from 1, so comparing the result checks the order of
  // the formats as well as their presence.
  static QStringList FormatCodes(const TimberMaterialClass& m) {
    QStringList codes;
    for (int i = 1; i <= m.numberOfSizeFormats(); ++i) codes << m.GetSizeFormat(i)->code();
    return codes;
  }
};

TEST_F(TimberMaterialBase, SizeFormatsFollowTheKind) {
  TimberMaterialClass material(nullptr);
  material.SetDefaultSizeFormatList();
  EXPECT_EQ(FormatCodes(material), (QStringList{"<DEPTH>", "<WIDTH>", "<GRADE>", "<MATERIAL_NAME>"}));
  material.setTypeOfTimber(MIB);  // emptied and refilled for the new kind
  EXPECT_EQ(FormatCodes(material), (QStringList{"<SIZE>", "<MATERIAL_NAME>"}));
  EXPECT_EQ(material.faceMaterialType(), FaceMaterialTypeSet(28));
}

TEST_F(TimberMaterialBase, DynamicFactorsRecordTheirOwnCode) {
  TimberMaterialClass material(nullptr);
  // With a depth and a width present the dimension checks pass, which leaves the factor of 6 as
  // the reason for the failure.
  material.dimensionsCollection()->CreateAndAddDepth()->setSize(90);
  material.dimensionsCollection()->CreateAndAddWidth()->setSize(45);
  material.setDynamicFactor1(6);
  InputValidationCodes.Exclude(icc_TimberDynamicFactors);
  EXPECT_FALSE(material.ValidateAllData(nullptr, nullptr, false));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_TimberDynamicFactors));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_TimberMaterial));
  material.setDynamicFactor1(1);
  // A passing check also takes its code out again, so the recorded codes reflect the latest run
  // and not an earlier failure.
  EXPECT_TRUE(material.ValidateDynamicFactors(nullptr, nullptr, false));
  EXPECT_FALSE(InputValidationCodes.Contains(icc_TimberDynamicFactors));
}

TEST_F(TimberMaterialBase, ImportCarriesOnlyMarkedEntriesOntoSameNames) {
  auto source = TimberMaterialClass::CreateMaterial(nullptr);
  source->setCostPerTonne(900);
  source->GetGradeByName(QStringLiteral("F17"))->setCostPer(123);
  source->GetGradeByName(QStringLiteral("F17"))->setImport(true);
  auto target = TimberMaterialClass::CreateMaterial(nullptr);
  // The target drops to nine grades. Importing F22 brings it back to ten, and a count of eleven
  // would mean that F17 had been added a second time and not updated in place.
  target->RemoveGrade(target->GetGradeByName(QStringLiteral("F22")));
  source->GetGradeByName(QStringLiteral("F22"))->setImport(true);
  source->PastePropertiesToImport(target.get(), false);
  EXPECT_EQ(target->numberOfGrades(), 10);  // F17 updated, F22 added again
  EXPECT_EQ(target->GetGradeByName(QStringLiteral("f17"))->costPer(), 123);
  // The cost per tonne belongs to the material and is carried over without a mark of its own.
  EXPECT_EQ(target->costPerTonne(), 900);
}

}  // namespace
