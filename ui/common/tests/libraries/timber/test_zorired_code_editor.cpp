// The ZorIred dialog and its hole editor on a material built in code: the
// moment worked out from the web width on both tabs, the hole bounds from
// the code, and the outer dialog taking its code again after the hole
// editor's Cancel.
#include <QApplication>

#include "ModalCloser.h"
#include "TimberCodeTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskRename.h"
#include "VeskTimberManufacturedCodeHoleEditor.h"
#include "VeskTimberZorIredCodeEditor.h"
#include "VeskTimberZorIredCodeEditorFrame.h"

namespace {

// Opens the dialog for permissible stress and gives short ways to read and type cells of the first
// code, on either tab's frame.
class ZorIredCodeEditorTest : public TimberCodeTest {
 protected:
  std::unique_ptr<TFormVeskTimberZorIredCodeEditor> Open(TimberMaterialClass* m) {
    return OpenCodeDialog<TFormVeskTimberZorIredCodeEditor>(m, dmt_PermissibleStress);
  }
  static QString Cell(TFrameVeskTimberManufacturedCodeEditor* f, int column) {
    return f->StringGrid->CellText(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(column));
  }
  // Goes through the grid's own commit call, as text from a cell editor would, so the frame's
  // handling of the entry runs as well. Writing to the code object directly would pass it by.
  static void Commit(TFrameVeskTimberManufacturedCodeEditor* f, int column, const QString& text) {
    TVeskCellGrid* g = f->StringGrid;
    g->CommitFromEditor(g->model()->index(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(column)), text, -1);
  }
  // One exit handler serves all the boxes and is told which by its argument, so the box that was
  // filled must be the one passed on.
  static void Type(TFormVeskTimberManufacturedCodeHoleEditor* h, QLineEdit* box, int value) {
    box->setText(QString::number(value));
    h->ebExit(box);
  }
};

TEST_F(ZorIredCodeEditorTest, TheMomentFollowsTheWebWidthOnBothTabs) {
  TimberMaterialClass* m = ZorIredMaterial();
  auto d = Open(m);
  EXPECT_EQ(d->windowTitle(), QStringLiteral(" Manufactured Zorired timber properties editor"));
  // 22 x 1000 x (300 - (45 + 45) / 2) x 1e-6 = 22 x 1000 x 255 x 1e-6 = 5.61 kN.m
  EXPECT_EQ(Cell(d->FrameCodesWS, 9), QStringLiteral("5.61"));
  d->pcMain->setCurrentWidget(d->TabSheetLimitState);
  EXPECT_EQ(Cell(d->FrameCodesLS, 9), QStringLiteral("5.61"));
  EXPECT_FALSE(d->FrameCodesLS->StringGrid->IsCellEditable(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(9)));
  // 0.9 mm has no rule: each tab repeats its own entered moment.
  Commit(d->FrameCodesLS, 6, QStringLiteral("0.9"));
  EXPECT_EQ(Cell(d->FrameCodesLS, 9), QStringLiteral("20.50"));
  // The other tab is brought to the front before its cell is read, so the check sees what a user
  // would on turning to it.
  d->pcMain->setCurrentWidget(d->TabSheetWorkingStress);
  EXPECT_EQ(Cell(d->FrameCodesWS, 9), QStringLiteral("12.50"));
}

TEST_F(ZorIredCodeEditorTest, AddRepeatsTheNameDialogOnAClashAndANewCodeHasNoMomentYet) {
  TimberMaterialClass* m = ZorIredMaterial();
  auto d = Open(m);
  QStringList shown;
  WhenDialogAppears<TFormVeskRename>([&](TFormVeskRename* first) {
    EXPECT_EQ(first->formCaption, QStringLiteral("Create new timber Zorired code"));
    EXPECT_EQ(first->labelCaption, QStringLiteral("New Zorired code name"));
    // Registered inside the first dialog's action and before its OK, because the clash on ZR300
    // brings the name dialog up a second time while AddCode is still running.
    WhenDialogAppears<TFormVeskRename>([&](TFormVeskRename* again) {
      // Read once the second dialog is up, when the clash message has already been given.
      shown = Shown();
      again->ebName->setText(QStringLiteral("zr300"));  // letter case counts
      again->btnOK->click();
    });
    VeskHeadlessMessages().clear();
    first->ebName->setText(QStringLiteral("ZR300"));
    first->btnOK->click();
  });
  d->FrameCodesWS->AddCode(false);
  EXPECT_EQ(shown, QStringList{QStringLiteral("The Zorired code name 'ZR300' already exists.")});
  // Stops the test unless the second code exists, since the lines below fetch it.
  ASSERT_EQ(m->numberOfCodes(), 2);
  EXPECT_EQ(m->GetCode(2)->name(), QStringLiteral("zr300"));
  EXPECT_EQ(d->FrameCodesWS->materialCode, m->GetCode(2));
  TVeskCellGrid* g = d->FrameCodesWS->StringGrid;
  // Grid rows count from 0 and codes from 1, so row 1 shows code 2.
  EXPECT_EQ(g->CellText(1, TFrameVeskTimberManufacturedCodeEditor::GridColumn(9)), QStringLiteral("not checked"))
      << "a code that does not validate has no worked-out moment, never 0.00";
}

TEST_F(ZorIredCodeEditorTest, HoleBoundsComeFromTheCodeAndCancelLeavesTheOuterDialogOnLiveCodes) {
  TimberMaterialClass* m = ZorIredMaterial();
  auto* code = static_cast<TimberZorIredCodeClass*>(m->GetCode(1));
  code->setHoleApply(true);
  code->setHoleEndOffset(300);
  code->setHoleSpacing(600);
  code->setHoleDepth(100);
  // One more than the top flange's 45, so the largest diameter works out to a half. With 45 at
  // both flanges it would be exactly 255 and the dropped fraction would not show.
  code->setFlangeDepthBottom(46);
  auto d = Open(m);
  auto* frame = static_cast<TFrameVeskTimberZorIredCodeEditor*>(d->FrameCodesWS);
  EXPECT_TRUE(frame->btnHoles->isVisible());
  QStringList shown;
  WhenDialogAppears<TFormVeskTimberManufacturedCodeHoleEditor>([&](TFormVeskTimberManufacturedCodeHoleEditor* h) {
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Timber manufactured code hole editor"));
    TimberZorIredCodeClass* c = h->materialCode;
    // 1.5 x 150 = 225; 1.5 x 100 = 150, at least 200; 1.5 x 135 = 202.5 to the even 202.
    const std::pair<int, int> spacing[] = {{150, 225}, {100, 200}, {135, 202}};
    // The diameter goes in first because the least spacing follows from it. Then one below the
    // minimum is refused and the minimum itself taken: for 150 that is 224 and then 225. Each
    // refusal adds its message to the list compared after the dialog closes.
    for (auto [diameter, minimum] : spacing) {
      Type(h, h->ebHoleDepth, diameter);
      EXPECT_EQ(c->holeDepth(), diameter);
      VeskHeadlessMessages().clear();
      // Read after the diameter is entered, so it is the spacing in force just before the refused
      // entry.
      const int stored = c->holeSpacing();
      Type(h, h->ebHoleSpacing, minimum - 1);
      shown << Shown();
      EXPECT_EQ(c->holeSpacing(), stored) << "refused: the stored spacing stays";
      Type(h, h->ebHoleSpacing, minimum);
      EXPECT_EQ(c->holeSpacing(), minimum);
    }
    // 300 - 45 / 2 - 46 / 2 = 254.5, the fraction dropped.
    Type(h, h->ebHoleDepth, 254);
    EXPECT_EQ(c->holeDepth(), 254);
    VeskHeadlessMessages().clear();
    Type(h, h->ebHoleDepth, 255);
    shown << Shown();
    EXPECT_EQ(c->holeDepth(), 254);
    h->btnCancel->click();
  });
  frame->ActionEditHoles();
  EXPECT_EQ(shown, QStringList({QStringLiteral("The value for hole spacing must be between 225 and 1000."),
                                QStringLiteral("The value for hole spacing must be between 200 and 1000."),
                                QStringLiteral("The value for hole spacing must be between 202 and 1000."),
                                QStringLiteral("The value for hole diameter must be between 10 and 254.")}));
  // The material came back with new code objects; the frames hold them.
  TimberZorIredCodeClass* back = static_cast<TimberZorIredCodeClass*>(m->GetCode(1));
  // The 100 set before the dialog opened: Cancel undid the diameters typed in the hole editor, of
  // which 254 was the last.
  EXPECT_EQ(back->holeDepth(), 100);
  EXPECT_EQ(d->FrameCodesWS->materialCode, back);
  EXPECT_EQ(d->FrameCodesLS->materialCode, back);
  d->pcMain->setCurrentWidget(d->TabSheetLimitState);
  // Sorting and then typing make the limit state frame work with its codes after the exchange. The
  // depth must arrive in the object the material holds now.
  d->FrameCodesLS->SortCodes(0);
  Commit(d->FrameCodesLS, 2, QStringLiteral("320"));
  EXPECT_EQ(back->depth(), 320);
}

}  // namespace

namespace {

TEST_F(ZorIredCodeEditorTest, WithoutACodeTheHoleEditorTakesNothing) {
  // Called for its effect on the fixture; the material it returns is not needed, as the editor is
  // given no code.
  ZorIredMaterial();
  TFormVeskTimberManufacturedCodeHoleEditor h;
  h.materialCollection = &holder;
  h.InitialiseData(nullptr, nullptr, &settings);
  // The element type is spelled out because the boxes and the button are of different widget
  // classes, from which no common type could be deduced.
  for (QWidget* w :
       std::initializer_list<QWidget*>{h.chbHoleApply, h.ebHoleEndOffset, h.ebHoleSpacing, h.ebHoleDepth, h.btnOK})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

}  // namespace
