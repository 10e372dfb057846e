// A beam read back from a mark-list snapshot keeps the span and the timber
// deflection profile that were current: it links them only at the fix-up
// that follows, by their stored numbers.
#include "CompModelTestSupport.h"
#include "VeskCompDeflection.h"
#include "VeskStream.h"

namespace {

using comp_model_test::CompModelTest;

TEST_F(CompModelTest, AnAddedMarkComesBackWithItsCurrentSpanAndDeflectionProfile) {
  Add(QStringLiteral("B1"));
  // The add-mark command's steps (uret_AddMember): the new current mark
  // with its links stored is the redo value; undo removes it.
  VeskCompMemberClass* b2 = Add(QStringLiteral("B2"));
  b2->CreateAndAddMemberSpan(true, At(4200), At(6000));
  b2->SetCurrentMemberXYSpan(true, b2->GetMemberXYSpan(true, 2));
  b2->setUseVeskDLDLoadStructure(true);
  VeskCompTimberProfileClass* floor = b2->CreateAndTimberProfile();
  floor->setName(QStringLiteral("Floor"));
  b2->setCurrentTimberProfile(floor);
  ASSERT_EQ(b2->numberOfTimberProfiles(), 2);
  model->setCurrentMember(b2);
  VeskMemoryStream redo;
  model->DoBeforeUndoRedo();
  b2->SaveIt(redo);
  redo.WriteInt32(0);

  model->RemoveMember(b2, false);
  model->RestoreItUndoRedoEraseMember(redo);
  auto* back = dynamic_cast<VeskCompMemberClass*>(model->GetMemberByMarkName(QStringLiteral("B2")));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->currentTimberProfile(), nullptr);
  EXPECT_EQ(back->currentTimberProfile()->name(), QStringLiteral("Floor"));
  EXPECT_EQ(back->GetCurrentMemberXYSpan(true), back->GetMemberXYSpan(true, 2));
}

}  // namespace
