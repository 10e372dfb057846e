// The concrete grade editor on a grade of a material built in code: the
// strength's range and message, a retyped strength within a millionth, and
// Cancel putting the material back.
#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "LibraryDialogTestSupport.h"
#include "VeskConcreteGradeEditor.h"

namespace {

// Edits the strength of one grade and checks the value, the message and the modified flags. The
// fixture builds "Precast", size "600x300" and grade "N40" with strength 40 directly in the
// library and keeps pointers to them. Leaving the field already writes to the grade; OK keeps that
// value, and Cancel rebuilds the library's objects, after which the kept pointers must not be
// used.
class ConcreteGradeEditorTest : public LibraryDialogTest {
 protected:
  void SetUp() override {
    LibraryDialogTest::SetUp();
    holder = JobLibraries();
    ASSERT_TRUE(holder && holder->concreteCollection());
    ConcreteMaterialClass* m = holder->concreteCollection()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Precast"));
    m->setTypeOfConcrete(ct_MSF);
    ConcreteMaterialSizeClass* s = m->CreateAndAddSize();
    s->setName(QStringLiteral("600x300"));
    grade = s->CreateAndAddGrade();
    grade->setName(QStringLiteral("N40"));
    grade->setStrength(40);
    holder->concreteCollection()->setCurrentMaterial(m);
    material = m;
  }
  // The editor gets its collection and grade before InitialiseData, which is expected to fill the
  // field from the grade.
  std::unique_ptr<TFormVeskConcreteGradeEditor> Open() {
    auto d = std::make_unique<TFormVeskConcreteGradeEditor>();
    d->materialCollection = holder;
    d->materialGrade = grade;
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  }
  VeskMaterialCollectionClass* holder = nullptr;
  ConcreteMaterialClass* material = nullptr;
  ConcreteMaterialGradeClass* grade = nullptr;
};

TEST_F(ConcreteGradeEditorTest, StrengthsFromAHundredthToAHundredAreTakenAndOthersRefused) {
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Concrete grade editor"));
  EXPECT_EQ(d->ebStrength->text(), QStringLiteral("40.0"));
  // Both limits are accepted. "nan" has its own case because any less-than or greater-than
  // comparison with it is false, so a plain range test can miss it. "32" comes last and leaves a
  // valid value for OK.
  const struct {
    const char* text;
    bool taken;
  } cases[] = {{"0.01", true}, {"100", true}, {"0.009", false}, {"100.1", false}, {"nan", false}, {"-5", false},
               {"32", true}};
  for (const auto& c : cases) {
    VeskHeadlessMessages().clear();
    // Taken anew in each pass: the refused "0.009" must leave the 100 stored just before, not the
    // original 40.
    const double before = grade->strength();
    d->ebStrength->setText(QString::fromLatin1(c.text));
    // setText clears the modified mark that typing would set, so it is set by hand before the
    // field is left.
    d->ebStrength->setModified(true);
    d->LeaveStrength();
    if (c.taken) {
      EXPECT_DOUBLE_EQ(grade->strength(), QString::fromLatin1(c.text).toDouble()) << c.text;
      EXPECT_TRUE(Shown().isEmpty()) << c.text;
    } else {
      EXPECT_DOUBLE_EQ(grade->strength(), before) << c.text;
      EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Compressive Strength must be between 0.01 and 100.")})
          << c.text;
    }
  }
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(grade->strength(), 32);
}

TEST_F(ConcreteGradeEditorTest, ARetypedStrengthWithinAMillionthMarksNothing) {
  auto d = Open();
  // Both flags are cleared after the dialog has opened, so only leaving the field could set them.
  holder->concreteCollection()->setJustModified(false);
  grade->ReSetModified();
  // Differs from 40 by 0.0000005, which is less than 0.000001.
  d->ebStrength->setText(QStringLiteral("40.0000005"));
  d->ebStrength->setModified(true);
  d->LeaveStrength();
  EXPECT_FALSE(grade->modified());
  EXPECT_FALSE(holder->concreteCollection()->justModified());
  d->btnCancel->click();
}

TEST_F(ConcreteGradeEditorTest, CancelPutsTheOldStrengthBack) {
  auto d = Open();
  d->ebStrength->setText(QStringLiteral("65"));
  d->ebStrength->setModified(true);
  d->LeaveStrength();
  // The new strength is in the library before Cancel, so there is something to put back.
  EXPECT_DOUBLE_EQ(grade->strength(), 65);
  d->btnCancel->click();
  // The restore rebuilt the size: the grade is found again by name.
  ConcreteMaterialClass* m = holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast"));
  ASSERT_TRUE(m && m->GetSize(1));
  ConcreteMaterialGradeClass* back = m->GetSize(1)->GetGradeByName(QStringLiteral("N40"));
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->strength(), 40);
}

}  // namespace
