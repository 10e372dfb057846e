/*
 * Checks what a steel grade and a support grade accept, what they report, and which of their
 * values reach a file or a pasted copy. A grade takes its kind from the material it hangs under,
 * so the same numbers can pass for one kind and fail for another. A failure shows in the returned
 * text, in the recorded messages and in the icc_SteelGrade code. InputValidationCodes and the
 * headless message list are global, so the tests that read them empty them just before the call
 * under test.
 */
#include <gtest/gtest.h>

#include "MaterialsTestSupport.h"
#include "SteelMaterialGrade.h"
#include "SteelSupportGrade.h"
#include "VeskInputCheck.h"

namespace {

using namespace materials_test;

// The first failing value decides the text: the ZPR row leaves the web yield, Kf, Zex and Zey at
// 0, yet expects the web yield message alone. CHS and MSF pass with just a yield, and IT passes
// with no Kf or moduli.
TEST(SteelGrade, ChecksByKindOfSteel) {
  struct Case {
    SteelType kind;  // NotDef: a grade outside any steel material
    int yield, yieldWeb;
    double kf, zex, zey;
    const char* message;
  } cases[] = {
      {CHS, 250, 0, 0, 0, 0, ""},
      {CHS, 0, 0, 0, 0, 0, "The value for Yield Stress must be greater than 0."},
      {UB, 300, 300, 0, 1, 1, "The value for Form Factor must be greater than 0."},
      {UB, 300, 0, 1, 1, 1, "The value for Yield Stress Web must be greater than 0."},
      {UB, 300, 300, 1, 0, 1, "The value for Zex must be greater than 0."},
      {UB, 300, 300, 1, 1, 0, "The value for Zey must be greater than 0."},
      {UB, 300, 300, 1, 1, 1, ""},
      {MSF, 250, 0, 0, 0, 0, ""},
      {IT, 300, 300, 0, 0, 0, ""},
      {ZPR, 450, 0, 0, 0, 0, "The value for Yield Stress Web must be greater than 0."},
      {NotDef, 300, 300, 0, 1, 1, "The value for Form Factor must be greater than 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TestSteelMaterial material(c.kind);
    SteelMaterialSizeClass* size = material.AddSize();
    // With no parent size this grade reports NotDef, which the last row needs. That row still
    // expects the form factor check, so an unknown kind is not let off.
    SteelMaterialGradeClass loose(nullptr);
    SteelMaterialGradeClass* grade = c.kind == NotDef ? &loose : size->GetGrade(1);
    grade->setName(QStringLiteral("G"));
    grade->setGradeValues(c.yield);
    grade->setGradeValuesWeb(c.yieldWeb);
    grade->setKf(c.kf);
    grade->setZex(c.zex);
    grade->setZey(c.zey);
    EXPECT_EQ(grade->typeOfSteel(), c.kind);
    EXPECT_EQ(grade->GetValidationText(), QLatin1String(c.message));
    // Cleared after GetValidationText, so the code and message read below come from Validate
    // alone.
    InputValidationCodes.Clear();
    VeskHeadlessMessages().clear();
    EXPECT_EQ(grade->Validate(true), QLatin1String(c.message).isEmpty());
    EXPECT_EQ(InputValidationCodes.Contains(icc_SteelGrade), !QLatin1String(c.message).isEmpty());
    // Validate puts the grade's name in front of the bare validation text. Rows with an empty
    // message skip this comparison.
    if (*c.message) EXPECT_EQ(RecordedMessages(), QStringList{QStringLiteral("Steel material grade G - ") + QLatin1String(c.message)});
  }
}

// Neither grade has a yield set, so the kind alone explains why the box passes and the tube fails.
TEST(SteelGrade, YieldInputCheckOnlyForTubesBarsAndTees) {
  TestSteelMaterial rhs(RHS), chs(CHS);
  SteelMaterialGradeClass* box = rhs.AddSize()->GetGrade(1);
  QStringList messages;
  EXPECT_TRUE(box->ValidateInput(&messages));
  EXPECT_TRUE(messages.isEmpty());
  SteelMaterialGradeClass* tube = chs.AddSize()->GetGrade(1);
  tube->setName(QStringLiteral("C350"));
  // The list still has to be empty here: the comparison below expects exactly one entry, which
  // would fail if the box had added one.
  EXPECT_FALSE(tube->ValidateInput(&messages));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Grade C350 - The value for Yield Stress must be greater than 0.")});
  // The list is optional; without it the result is still false.
  EXPECT_FALSE(tube->ValidateInput(nullptr));
}

TEST(SteelGrade, CompactnessKeepsOneCharacterAndPersists) {
  RegisterAll();
  SteelMaterialGradeClass grade(nullptr);
  grade.setName(QStringLiteral("300PLUS"));
  grade.setCompactX(QStringLiteral("Compact"));
  EXPECT_EQ(grade.compactX(), QStringLiteral("C"));
  grade.setGradeValues(300);
  grade.setKf(0.95);
  // An attribute is written when its value has been set, so CompactY and the web yield, never
  // touched here, must be absent.
  const QStringList names = AttributeNames(grade);
  EXPECT_TRUE(names.contains(QStringLiteral("CompactX")));
  EXPECT_FALSE(names.contains(QStringLiteral("CompactY")));
  EXPECT_FALSE(names.contains(QStringLiteral("GradeValuesWeb")));
  // Written only once set.
  EXPECT_FALSE(names.contains(QStringLiteral("TensileStrength")));
  grade.setTensileStrength(440);
  EXPECT_TRUE(AttributeNames(grade).contains(QStringLiteral("TensileStrength")));
  auto read = ReadBack<SteelMaterialGradeClass>(grade);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->compactX(), QStringLiteral("C"));
  EXPECT_EQ(read->gradeValues(), 300);
  EXPECT_EQ(read->Kf(), 0.95);
  EXPECT_EQ(read->tensileStrength(), 440);

  // The target has no parent either, so pasting must work on grades outside a material.
  SteelMaterialGradeClass copy(nullptr);
  grade.PastePropertiesTo(&copy, true);
  EXPECT_EQ(copy.name(), QStringLiteral("300PLUS"));
  EXPECT_EQ(copy.Kf(), 0.95);
  EXPECT_EQ(copy.tensileStrength(), 440);
}

TEST(SteelSupportGrade, StrengthRange) {
  RegisterAll();
  // Both limits belong to the range: 100 and 600 pass, while 99.99 and 600.01 below fail.
  for (double strength : {100.0, 250.0, 600.0}) {
    SteelSupportGradeClass grade(nullptr);
    grade.setStrength(strength);
    EXPECT_EQ(grade.GetValidationText(), QString()) << strength;
  }
  // The 0.0 case also covers a strength left at zero, which is refused like one out of range.
  for (double strength : {99.99, 600.01, 0.0}) {
    SteelSupportGradeClass grade(nullptr);
    grade.setName(QStringLiteral("Bearing"));
    grade.setStrength(strength);
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
    EXPECT_FALSE(grade.ValidateAllData(nullptr, nullptr, true)) << strength;
    EXPECT_EQ(RecordedMessages(), QStringList{QStringLiteral(
                                      "Steel support grade Bearing - The value for Compressive Strength must be "
                                      "between 100 and 600.")});
    EXPECT_TRUE(InputValidationCodes.Contains(icc_SteelGrade));
  }
  SteelSupportGradeClass grade(nullptr);
  // A fresh grade writes no Strength; the value appears in the file after it is set to 300.
  EXPECT_FALSE(AttributeNames(grade).contains(QStringLiteral("Strength")));
  grade.setStrength(300);
  auto read = ReadBack<SteelSupportGradeClass>(grade);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->strength(), 300);
}

}  // namespace
