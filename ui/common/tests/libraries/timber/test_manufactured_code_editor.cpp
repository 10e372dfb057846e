// The I-beam code dialog on a material built in code: the tabs and the
// selection that follows them, values per design method, the range checks
// of the frames, the check on OK and Cancel putting the library back.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include "TimberCodeTestSupport.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCellGrid.h"
#include "VeskManufacturedCodeRules.h"
#include "VeskTimberManufacturedCodeEditor.h"
#include "VeskTimberManufacturedCodeEditorFrame.h"
#include "VeskTimberManufacturedCodeK12Editor.h"
#include "VeskTimberManufacturedCodeK1Editor.h"
#include "WidgetTestApp.h"

namespace {

// The dialog is driven through its public widgets and the results are read back from the material,
// so each test covers the whole way from cell to library. Two column counts are in use: Commit
// takes the grid's own column, Cell takes the code column and maps it with GridColumn. The grid
// column is one higher, so a depth committed in grid column 2 is read back as code column 1.
class ManufacturedCodeEditorTest : public TimberCodeTest {
 protected:
  std::unique_ptr<TFormVeskTimberManufacturedCodeEditor> Open(TimberMaterialClass* m, DesignMethodTypeSet method,
                                                              ManufacturedCodeClass* code = nullptr) {
    return OpenCodeDialog<TFormVeskTimberManufacturedCodeEditor>(m, method, code);
  }
  // A typed cell confirmed as the grid's editor confirms it.
  static void Commit(TVeskCellGrid* grid, int row, int gridColumn, const QString& text) {
    // Goes through the grid's own commit, so a refused text leaves the stored value alone just as
    // it does for a user.
    grid->CommitFromEditor(grid->model()->index(row, gridColumn), text, -1);
  }
  static QString Cell(TFrameVeskTimberManufacturedCodeEditor* f, int row, int column) {
    return f->StringGrid->CellText(row, TFrameVeskTimberManufacturedCodeEditor::GridColumn(column));
  }
};

// Grid rows count from 0 while GetCode and selectedRow count from 1, hence the offsets of one in
// the expected values below.
TEST_F(ManufacturedCodeEditorTest, LimitStateOpensWithTheSharedFramesAndTheSelectionFollowsTheTabs) {
  TimberMaterialClass* m = IBeamMaterial();
  auto d = Open(m, dmt_LimitState);
  EXPECT_EQ(d->windowTitle(), QStringLiteral(" Manufactured timber properties editor"));
  EXPECT_EQ(d->pcMain->currentWidget(), d->TabSheetLimitState);
  EXPECT_EQ(d->FrameK12->parentWidget(), d->TabSheetLimitState);
  EXPECT_EQ(d->chbUseK1->parentWidget(), d->TabSheetLimitState);
  EXPECT_TRUE(d->FrameK12->StringGridChi->isVisible());
  SaveReviewShot(d.get(), "manufactured_code_editor");

  // Different rows in the two grids, 2 and 3, so that a selection handed to the wrong frame would
  // show.
  d->FrameCodesLS->StringGrid->setCurrentCell(2, 1);
  d->FrameK1LS->StringGrid->setCurrentCell(3, 2);
  d->pcMain->setCurrentWidget(d->TabSheetWorkingStress);
  // Row 2 is the third code, so the working-stress frame must hold GetCode(3).
  EXPECT_EQ(d->FrameCodesWS->materialCode, m->GetCode(3));
  EXPECT_EQ(d->FrameCodesWS->StringGrid->currentRow(), 2);
  // Row 3 of the K1 grid plus one gives 4.
  EXPECT_EQ(d->FrameK1WS->selectedRow, 4);
  EXPECT_EQ(d->FrameK1WS->StringGrid->currentRow(), 3);
  // There is one K12 frame for both tabs: changing the page moves it to the new parent instead of
  // filling a second copy.
  EXPECT_EQ(d->FrameK12->parentWidget(), d->TabSheetWorkingStress);
  EXPECT_FALSE(d->FrameK12->StringGridChi->isVisible()) << "CHI is a limit-state table";
}

TEST_F(ManufacturedCodeEditorTest, ADepthShowsOnBothTabsAResistiveMomentOnlyOnItsOwn) {
  TimberMaterialClass* m = IBeamMaterial();
  auto d = Open(m, dmt_PermissibleStress);
  // Grid columns 2 and 8 are code columns 1 and 7, the ones Cell reads below.
  Commit(d->FrameCodesWS->StringGrid, 0, 2, QStringLiteral("400"));  // total depth
  Commit(d->FrameCodesWS->StringGrid, 0, 8, QStringLiteral("33"));   // resistive moment
  EXPECT_EQ(m->GetCode(1)->depth(), 400);
  d->pcMain->setCurrentWidget(d->TabSheetLimitState);
  EXPECT_EQ(Cell(d->FrameCodesLS, 0, 1), QStringLiteral("400"));
  // 20.50 is the limit-state moment the material was built with. Seeing 33.00 here would mean that
  // the entry had been written to both methods.
  EXPECT_EQ(Cell(d->FrameCodesLS, 0, 7), QStringLiteral("20.50"));
  d->pcMain->setCurrentWidget(d->TabSheetWorkingStress);
  EXPECT_EQ(Cell(d->FrameCodesWS, 0, 7), QStringLiteral("33.00"));
}

TEST_F(ManufacturedCodeEditorTest, TheFramesRefuseOutOfRangeAndNonNumbersAndKeepTheStoredValue) {
  TimberMaterialClass* m = IBeamMaterial();
  // K1 cells can be edited only while this option is on, so it is set before the dialog opens.
  m->setUseK1(true);
  auto d = Open(m, dmt_LimitState);
  TVeskCellGrid* k1 = d->FrameK1LS->StringGrid;
  // 0.1 and 2.5 are the two ends of the K1 range and both are accepted.
  Commit(k1, 0, 2, QStringLiteral("0.1"));
  EXPECT_DOUBLE_EQ(m->limitStateData.K1[0], 0.1);
  Commit(k1, 1, 2, QStringLiteral("2.5"));
  EXPECT_DOUBLE_EQ(m->limitStateData.K1[1], 2.5);
  // The refusal's message shows when the editor closes (its text is the
  // rules' test's); the stored value stays.
  const double k1Stored = m->limitStateData.K1[2];
  // Letters must leave the number in the material and the text in the cell as they were, so both
  // are compared with the value read before the commit.
  Commit(k1, 2, 2, QStringLiteral("abc"));
  EXPECT_DOUBLE_EQ(m->limitStateData.K1[2], k1Stored);
  EXPECT_EQ(k1->CellText(2, 2), QString::number(k1Stored, 'f', 2));
  // Row 0 of the limit-state table now holds 0.1. The working-stress table must still have its
  // default in the same place.
  EXPECT_DOUBLE_EQ(m->workingStressData.K1[0], DefaultWorkingStressData().K1[0]) << "each method has its own";

  TVeskCellGrid* k12 = d->FrameK12->StringGridK12;
  // The upper end of the K12 range does not belong to it, so 1.5 is refused and the factor stays
  // 1.0.
  Commit(k12, 0, 2, QStringLiteral("1.5"));
  EXPECT_DOUBLE_EQ(m->GetK12(1), 1.0);
  // The second factor sits two columns further on in the same row: column 2 is GetK12(1), column 4
  // is GetK12(2).
  Commit(k12, 0, 4, QStringLiteral("1.2"));
  EXPECT_DOUBLE_EQ(m->GetK12(2), 1.2);
  TVeskCellGrid* chi = d->FrameK12->StringGridChi;
  const double chiStored = m->limitStateData.ChiShear[0];
  // Row 0 holds the shear values and row 1 the bending values. Column 2 is array index 0, so
  // column 3 in the bending row below writes ChiBending[1].
  Commit(chi, 0, 2, QStringLiteral("1.5"));
  EXPECT_DOUBLE_EQ(m->limitStateData.ChiShear[0], chiStored);
  Commit(chi, 1, 3, QStringLiteral("0.9"));
  EXPECT_DOUBLE_EQ(m->limitStateData.ChiBending[1], 0.9);
  TVeskCellGrid* bearing = d->FrameK12->StringGridBearing;
  // Row 1 is the longest bearing length and row 0 the shortest. 200 is still inside the range, 0
  // is not, so the minimum keeps its 35.
  Commit(bearing, 1, 2, QStringLiteral("200"));
  EXPECT_EQ(m->endBearLengthMax(), 200);
  Commit(bearing, 0, 2, QStringLiteral("0"));
  EXPECT_EQ(m->endBearLengthMin(), 35);

  // The earlier refusals may have left messages, and the comparison below expects exactly one.
  VeskHeadlessMessages().clear();
  d->ebFtWebLS->setText(QStringLiteral("0"));
  // The exit handler is called directly, so the check does not depend on the window having focus.
  d->ebExit(d->ebFtWebLS);
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for limit state F't web must be greater than 0.")});
  // After a refusal the box is filled again from the material, with two decimals.
  EXPECT_EQ(d->ebFtWebLS->text(), QStringLiteral("10.40"));
  d->ebFtWebLS->setText(QStringLiteral("12.5"));
  d->ebExit(d->ebFtWebLS);
  EXPECT_DOUBLE_EQ(m->limitStateData.F_t_web, 12.5);
}

TEST_F(ManufacturedCodeEditorTest, TheTestK1OptionOpensTheK1CellsOfBothTabs) {
  TimberMaterialClass* m = IBeamMaterial();
  auto d = Open(m, dmt_PermissibleStress);
  EXPECT_FALSE(d->FrameK1WS->StringGrid->IsCellEditable(0, 2));
  d->chbUseK1->click();
  EXPECT_TRUE(m->useK1());
  EXPECT_TRUE(d->FrameK1WS->StringGrid->IsCellEditable(0, 2));
  // A single option serves both tabs, so the limit-state grid opens as well although its page is
  // not the current one.
  EXPECT_TRUE(d->FrameK1LS->StringGrid->IsCellEditable(5, 2));
}

// The library keeps a line break as the text #13#10, while the box shows a real one. Loading and
// leaving the box must convert in opposite directions, or the markers would appear in the note.
TEST_F(ManufacturedCodeEditorTest, TheNotesKeepTheirLineBreakMarkers) {
  TimberMaterialClass* m = IBeamMaterial();
  m->setNote(QStringLiteral("Supplier tables 2024#13#10Web holes as per guide"));
  auto d = Open(m, dmt_PermissibleStress);
  EXPECT_EQ(d->FrameK12->rebNotes->toPlainText(), QStringLiteral("Supplier tables 2024\nWeb holes as per guide"));
  // The blanks at both ends are dropped on storing. The break inside the text is kept.
  d->FrameK12->rebNotes->setPlainText(QStringLiteral("  First line\nSecond line  "));
  d->FrameK12->rebNotesExit();
  EXPECT_EQ(m->note(), QStringLiteral("First line#13#10Second line"));
}

TEST_F(ManufacturedCodeEditorTest, OkWithAZeroWebWidthShowsTheFailureAndAsks) {
  TimberMaterialClass* m = IBeamMaterial();
  auto d = Open(m, dmt_PermissibleStress);
  // Written straight to the code, past the grid, so that the check on OK is what finds the zero.
  static_cast<CommonManufacturedCodeClass*>(m->GetCode(2))->setWebThick(0);
  // Both answers are queued before the click because the messages come up while the click is being
  // handled. They are used in order, the failure first and the question second.
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(false);  // the failure's OK
  VeskHeadlessMessages().queueAnswer(false);  // the question's No
  d->btnOK->click();
  const QStringList shown = Shown();
  // The entries are indexed next, so a wrong count has to end the test here.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].startsWith(QStringLiteral("IBeam code IB200 - "))) << shown[0].toStdString();
  EXPECT_EQ(shown[1], QStringLiteral("Do you want to close this editor anyway?"));
  EXPECT_TRUE(d->isVisible()) << "No keeps the dialog open";
  // The web is still zero, so this time it is the answer that lets the dialog close.
  VeskHeadlessMessages().queueAnswer(true);
  d->btnOK->click();
  EXPECT_EQ(d->result(), int(QDialog::Accepted));
}

TEST_F(ManufacturedCodeEditorTest, CancelPutsTheLibraryBackByteForByte) {
  TimberMaterialClass* m = IBeamMaterial();
  // Taken before the dialog opens, so a change made by opening it would be noticed too.
  const QByteArray before = LibraryXml();
  auto d = Open(m, dmt_LimitState, m->GetCode(2));
  Commit(d->FrameCodesLS->StringGrid, 1, 1, QStringLiteral("Renamed"));
  Commit(d->FrameCodesLS->StringGrid, 1, 6, QStringLiteral("9"));
  d->FrameCodesLS->DeleteCode();
  // Three codes were built, so two are left after the deletion.
  EXPECT_EQ(m->numberOfCodes(), 2);
  // The former third code has moved up to number 2 and must be the selected one.
  EXPECT_EQ(d->FrameCodesLS->materialCode, m->GetCode(2)) << "the row that took the deleted one's place";
  d->chbUseK1->click();
  // Cancel has to undo four kinds of change at once: a name, a number, a removed code and the K1
  // option.
  d->btnCancel->click();
  EXPECT_EQ(LibraryXml(), before);
}

TEST_F(ManufacturedCodeEditorTest, DeletingTheOnlyCodeLeavesTheEmptyRowAndNamesNoCode) {
  TimberMaterialClass* m = IBeamMaterial(1);
  auto d = Open(m, dmt_PermissibleStress);
  d->FrameCodesWS->DeleteCode();
  EXPECT_EQ(m->numberOfCodes(), 0);
  // With no codes left the frame must let go of its pointer, otherwise it would go on naming the
  // removed code.
  EXPECT_EQ(d->FrameCodesWS->materialCode, nullptr);
  // The grid still shows one row, but it is a placeholder with no code behind it. Copy and Delete
  // have nothing to act on there, while Add must stay available as the way out of the empty list.
  EXPECT_TRUE(d->FrameCodesWS->StringGrid->IsPlaceholderRow(0));
  EXPECT_FALSE(d->FrameCodesWS->btnCopy->isEnabled());
  EXPECT_FALSE(d->FrameCodesWS->btnDelete->isEnabled());
  EXPECT_TRUE(d->FrameCodesWS->btnAdd->isEnabled());
}

}  // namespace
