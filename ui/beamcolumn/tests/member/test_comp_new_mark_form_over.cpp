// The new-mark form opened over a window that has no beam/column editor
// (the framing plan's marks panel): OK makes the framing-plan mark and
// records its addition once; Cancel leaves the model as it was.
#include <gtest/gtest.h>

#include "CompMarkFormsTestSupport.h"

namespace {

using comp_mark_forms_test::CompMarkFormsFixture;

class CompNewMarkFormOver : public CompMarkFormsFixture {};

TEST_F(CompNewMarkFormOver, OkMakesAFramingPlanMarkAndCancelChangesNothing) {
  QWidget owner;
  const QByteArray before = ModelBytes();
  WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) { form->btnCancel->click(); });
  EXPECT_EQ(RunCompCreateNewMemberFormOver(&owner, road->job(), road->model(), Settings(), nullptr, mt_CompDraft),
            nullptr);
  EXPECT_TRUE(ModelBytes() == before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
    form->ebMemberName->setText(QStringLiteral("J7"));
    form->cbDescription->setEditText(QStringLiteral("Floor joist"));
    form->btnOK->click();
  });
  VeskCompMemberClass* made =
      RunCompCreateNewMemberFormOver(&owner, road->job(), road->model(), Settings(), nullptr, mt_CompDraft);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->markName(), QStringLiteral("J7"));
  EXPECT_EQ(made->memberType(), mt_CompDraft);
  EXPECT_EQ(made->description(), QStringLiteral("Floor joist"));
  EXPECT_EQ(model->GetMemberByMarkName(QStringLiteral("J7")), made);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
}

}  // namespace
