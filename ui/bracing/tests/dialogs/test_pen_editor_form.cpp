// "Pen editor": Cancel puts the pen back as it was on opening, OK keeps the
// change, and Help waits for the program's help file.
#include <gtest/gtest.h>

#include <QSpinBox>

#include "VeskMessages.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"
#include "VeskPenEditorForm.h"
#include "VeskSettingsRegistration.h"
#include "WidgetTestApp.h"

namespace {

QByteArray Bytes(VeskPenClass& pen) {
  VeskMemoryStream s;
  pen.SaveIt(s);
  return QByteArray(s.BytesAt(0, s.size()), s.size());
}

TEST(PenEditorForm, CancelLeavesThePenByteForByteAndOKKeepsTheChange) {
  WidgetTestApp();
  RegisterSettingsClasses();
  VeskPenClass pen(nullptr);
  pen.setWidth(2);
  const QByteArray opened = Bytes(pen);
  {
    TFormVeskPenEditor form;
    form.setLinePen(&pen);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pen editor"));
    form.FrameVeskPenEditor->sebThickness->setValue(7);
    ASSERT_EQ(pen.width(), 7) << "the frame writes as the user goes";
    SaveReviewShot(&form, "bracing_pen_editor");
    form.btnCancel->click();
  }
  EXPECT_EQ(Bytes(pen), opened);
  TFormVeskPenEditor form;
  form.setLinePen(&pen);
  form.show();
  form.FrameVeskPenEditor->sebThickness->setValue(5);
  form.btnOK->click();
  EXPECT_EQ(pen.width(), 5);
  // No program help file beside the tests.
  EXPECT_FALSE(form.btnHelp->isEnabled());
}

}  // namespace
