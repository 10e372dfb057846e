// The bolt grade editor: generated names, the strength checks of the cells
// and of OK, and that only the outermost editor saves.
#include "BoltEditorTestSupport.h"
#include "VeskBoltGradeEditor.h"
#include "VeskBoltGradeListOrderEditor.h"
#include "VeskBoltGroupEditor.h"
#include "VeskColor.h"

namespace {

// Rows count from 0, but GetBoltGrade counts from 1, so row 3 is grade 4. Column 1 is the name, 2
// the bolting type, 3 the tensile strength and 4 the yield strength.
class BoltGradeEditorTest : public BoltEditorTest {
 protected:
  // The library and the preset go in before InitialiseData, which fills the grid from the one and
  // takes the current row from the other.
  std::unique_ptr<TFormVeskBoltGradeEditor> Open(VeskBoltGradeClass* preset = nullptr) {
    auto d = std::make_unique<TFormVeskBoltGradeEditor>();
    d->boltCollection = &bolts;
    d->setBoltGrade(preset);
    d->InitialiseData(nullptr, nullptr, &settings);
    return d;
  }
  // Hands the edit straight to the editor's check, so the verdict, its message and the value
  // stored in the library can be compared without opening a cell editor.
  static TVeskCellVerdict Type(TFormVeskBoltGradeEditor& d, int row, int column, const QString& text) {
    return d.CheckCell(TVeskCellEdit{row, column, VeskCellKind::ck_Text, text, -1, false});
  }
};

// With the numbers 1 and 3 in use the first gap is 2, so the new grade is "Bolt grade 2" although
// it is the fourth in the library.
TEST_F(BoltGradeEditorTest, NewGradesTakeTheFirstFreeNumberAndCopiesNumberTheirSource) {
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("Bolt grade 1"));
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("Bolt grade 3"));
  auto d = Open();
  d->btnAdd->click();
  ASSERT_EQ(bolts.numberOfBoltGrades(), 4);
  EXPECT_EQ(bolts.GetBoltGrade(4)->name(), QStringLiteral("Bolt grade 2"));
  EXPECT_EQ(d->boltGrade(), bolts.GetBoltGrade(4)) << "the new row is current";
  // A new grade's strengths are not yet given: 0.00 in the error colours.
  EXPECT_EQ(d->StringGrid->CellText(3, 3), QStringLiteral("0.00"));
  EXPECT_EQ(d->StringGrid->CellBackground(3, 3), TColorToQColor(settings.systemData.ErrorColor));
  EXPECT_EQ(d->StringGrid->CellText(3, 2), QStringLiteral("S"));
  // Copies of 8.8/S: 8.8/S 1, then 8.8/S 2, with its category and strengths.
  d->StringGrid->SelectCell(0, 1);
  d->btnCopy->click();
  // The source row is selected again so that the second copy is also taken from 8.8/S and not from
  // the row left current by the first copy. As 8.8/S 1 is then in use, the number moves on to 2.
  d->StringGrid->SelectCell(0, 1);
  d->btnCopy->click();
  EXPECT_EQ(bolts.GetBoltGrade(5)->name(), QStringLiteral("8.8/S 1"));
  EXPECT_EQ(bolts.GetBoltGrade(6)->name(), QStringLiteral("8.8/S 2"));
  EXPECT_DOUBLE_EQ(bolts.GetBoltGrade(6)->tensileStrength(), 830);
  EXPECT_DOUBLE_EQ(bolts.GetBoltGrade(6)->yieldStrength(), 660);
  d->resize(560, 360);
  SaveReviewShot(d.get(), "bolt_grade_editor");
}

// Strengths: greater than 0 and at most 10000 MPa.
TEST_F(BoltGradeEditorTest, StrengthCellsTakeUpTo10000AndRefuseZeroAndMore) {
  // Here stored is the value expected after the step, so the order of the cases matters: 10000 is
  // accepted first and must survive the five refusals, until 800 replaces it. The limit itself is
  // allowed and 10000.01 is not. A NaN compares false with any number, so a check that merely
  // looked for values below or above the limits would let it through.
  auto d = Open();
  const QString refusal = QStringLiteral("The value entered must be greater than 0 and less or equal 10000.");
  const struct {
    const char* typed;
    bool taken;
    double stored;
  } cases[] = {{"10000", true, 10000}, {"0", false, 10000}, {"-5", false, 10000},
               {"10000.01", false, 10000}, {"abc", false, 10000}, {"nan", false, 10000}, {"800", true, 800}};
  // Both strengths share the limits and the message. The yield column starts again at 10000,
  // whatever the tensile column left behind.
  for (int column : {3, 4})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(column));
      const TVeskCellVerdict v = Type(*d, 0, column, QLatin1String(c.typed));
      EXPECT_EQ(v.Accepted, c.taken);
      if (!c.taken) EXPECT_EQ(v.Message, refusal);
      EXPECT_DOUBLE_EQ(column == 3 ? grade->tensileStrength() : grade->yieldStrength(), c.stored);
    }
}

TEST_F(BoltGradeEditorTest, NamesAreNeededAndUniqueWithoutLetterCase) {
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("4.6/S"));
  auto d = Open();
  // Row 1 is 4.6/S, so 8.8/s clashes with the grade in row 0 once letter case is ignored. A
  // refused name leaves the stored one as it was, and blanks alone count as no name.
  EXPECT_EQ(Type(*d, 1, 1, QStringLiteral("8.8/s")).Message,
            QStringLiteral("The bolt grade name '8.8/s' already exists in the list."));
  EXPECT_EQ(Type(*d, 1, 1, QStringLiteral("  ")).Message, QStringLiteral("No bolt grade name has been entered"));
  EXPECT_EQ(bolts.GetBoltGrade(2)->name(), QStringLiteral("4.6/S"));
  // The row being edited is left out of the comparison, otherwise a grade could not change the
  // case of its own name.
  EXPECT_TRUE(Type(*d, 0, 1, QStringLiteral("8.8/s")).Accepted) << "its own name in other case";
  EXPECT_EQ(grade->name(), QStringLiteral("8.8/s"));
  // A drop-down edit carries the position of the chosen item, here 2, beside its text; the text
  // edits pass -1 in that place.
  EXPECT_TRUE(d->CheckCell(TVeskCellEdit{0, 2, VeskCellKind::ck_DropDown, QStringLiteral("TB"), 2, false}).Accepted);
  EXPECT_EQ(grade->boltingType(), bt_TB);
}

TEST_F(BoltGradeEditorTest, OkToldTheTensileThenTheYieldStrengthOfANewGrade) {
  // Taken before the editor opens, to show later that refused OKs have not touched the file.
  const QByteArray file = FileBytes();
  auto d = Open(grade);
  d->btnAdd->click();
  // The row of the added grade, whose two strengths are still 0 and so fail the check on OK.
  const int row = d->StringGrid->currentRow();
  // The error box takes the first answer, the close-anyway question "No".
  VeskHeadlessMessages().queueAnswer(true);
  VeskHeadlessMessages().queueAnswer(false);
  d->btnOK->click();
  EXPECT_EQ(Errors().value(0),
            QStringLiteral("The value for Tensile Strength must be greater than 0 and less or equal 10000."));
  EXPECT_NE(d->result(), QDialog::Accepted);
  // With the tensile strength given, the next OK gets past it and stops at the yield strength,
  // which shows the order of the two checks.
  ASSERT_TRUE(Type(*d, row, 3, QStringLiteral("400")).Accepted);
  // The log is emptied so that the first error read below belongs to the second OK. The error box
  // and the question need answers again.
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);
  VeskHeadlessMessages().queueAnswer(false);
  d->btnOK->click();
  EXPECT_EQ(Errors().value(0),
            QStringLiteral("The value for Yield Strength must be greater than 0 and less or equal 10000."));
  EXPECT_EQ(FileBytes(), file) << "a refused OK saves nothing";
  ASSERT_TRUE(Type(*d, row, 4, QStringLiteral("240")).Accepted);
  // No answers are queued this time: both strengths are given, so OK has to close without a
  // message.
  VeskHeadlessMessages().clear();
  d->btnOK->click();
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'|').toStdString();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  // Outermost: saved, with the new grade.
  EXPECT_TRUE(LoadBoltCollection(folder)->GetBoltGradeByName(QStringLiteral("Bolt grade 1")));
  EXPECT_EQ(d->boltGrade()->name(), QStringLiteral("Bolt grade 1")) << "the grade of the current row";
}

TEST_F(BoltGradeEditorTest, CancelAfterDeletingPutsTheGradeBackInItsPlace) {
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("4.6/S"));
  // The bytes cover the order of the grades as well as their values, so equality after Cancel also
  // means that the deleted grade is back in first place.
  const QByteArray before = bolts.SaveToBytes(nullptr);
  auto d = Open(bolts.GetBoltGrade(2));
  EXPECT_EQ(d->StringGrid->currentRow(), 1) << "the preset grade's row";
  // The preset is the second grade; the first is selected and deleted, so that Delete is seen to
  // follow the current row and not the preset.
  d->StringGrid->SelectCell(0, 1);
  VeskHeadlessMessages().queueAnswer(true);
  d->btnDelete->click();
  // A question may be recorded in either of the two lists, so both are joined before the text is
  // looked for.
  const QStringList asked = VeskHeadlessMessages().questions() + VeskHeadlessMessages().dialogs();
  EXPECT_TRUE(asked.value(0).startsWith(QStringLiteral("Are you sure you wish to delete the selected bolt grade?\n\n")))
      << asked.join(u'|').toStdString();
  EXPECT_EQ(bolts.numberOfBoltGrades(), 1);
  d->btnCancel->click();
  EXPECT_EQ(bolts.SaveToBytes(nullptr), before);
  EXPECT_EQ(bolts.GetBoltGrade(1)->name(), QStringLiteral("8.8/S"));
}

// Deleting the preset grade frees it: the list order's Cancel, which looks
// the preset up again by name, must not read the freed grade.
TEST_F(BoltGradeEditorTest, DeletingThePresetGradeLeavesNoPresetBehind) {
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("4.6/S"));
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("10.9/TB"));
  // The middle one of three grades is the preset, so a grade remains on either side after it is
  // deleted.
  auto d = Open(bolts.GetBoltGrade(2));
  ASSERT_EQ(d->StringGrid->currentRow(), 1);
  VeskHeadlessMessages().queueAnswer(true);
  d->btnDelete->click();
  ASSERT_EQ(bolts.numberOfBoltGrades(), 2);
  // Set up before the action is triggered, because the list order editor runs modally inside that
  // call.
  WhenModal([](QWidget* w) {
    auto* o = qobject_cast<TFormVeskBoltGradeListOrderEditor*>(w);
    ASSERT_TRUE(o);
    o->btnCancel->click();
  });
  d->ActionEditBoltGradeListOrder->trigger();
  // This Cancel goes back to the library as it was when the list order editor opened, which was
  // after the deletion, so 4.6/S must not return.
  ASSERT_EQ(bolts.numberOfBoltGrades(), 2);
  EXPECT_EQ(bolts.GetBoltGradeByName(QStringLiteral("4.6/S")), nullptr);
  WhenModal([](QWidget* w) {
    auto* o = qobject_cast<TFormVeskBoltGradeListOrderEditor*>(w);
    ASSERT_TRUE(o);
    o->btnOK->click();
  });
  // The second round ends with OK and must also manage without a preset. The current grade then
  // has to be a live one from the library, here the first.
  d->ActionEditBoltGradeListOrder->trigger();
  ASSERT_TRUE(d->boltGrade());
  EXPECT_EQ(d->boltGrade(), bolts.GetBoltGrade(1)) << "without a preset the first row is current";
}

TEST_F(BoltGradeEditorTest, AnEmptyLibraryShowsOneBlankRowAndOkClosesAtOnce) {
  // The fixture's own library has a grade, so a separate empty one is used.
  VeskBoltCollectionClass empty(nullptr);
  TFormVeskBoltGradeEditor d;
  d.boltCollection = &empty;
  d.InitialiseData(nullptr, nullptr, &settings);
  EXPECT_TRUE(d.StringGrid->IsPlaceholderRow(0));
  // These actions need a grade to work on and the placeholder row has none behind it; Add is the
  // one way forward and stays enabled.
  for (QPushButton* b : {d.btnCopy, d.btnDelete, d.btnSort, d.btnSpellCheck}) EXPECT_FALSE(b->isEnabled());
  EXPECT_TRUE(d.btnAdd->isEnabled());
  // With no grades there are no strengths to refuse, so OK is accepted and the editor hands back a
  // null grade.
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.boltGrade(), nullptr);
}

TEST_F(BoltGradeEditorTest, TheSpellCheckWritesCorrectedNamesBackButNoClash) {
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("Hihg strength"));
  auto d = Open();
  // Stands in for the spelling dialog. It gets the names in row order and returns a list of the
  // same length, so each answer can be matched to its grade by position.
  d->spelling.CheckTexts = [](QWidget*, const QStringList& texts, bool) {
    QStringList out = texts;
    out[0] = QStringLiteral("High strength");  // a clash with no one
    out[1] = QStringLiteral("high STRENGTH");  // would clash with the first
    return out;
  };
  // Corrections are applied against the names already corrected: 8.8/S becomes High strength
  // first, and high STRENGTH then differs from it in letter case alone, so the second grade keeps
  // its old name.
  d->btnSpellCheck->click();
  EXPECT_EQ(bolts.GetBoltGrade(1)->name(), QStringLiteral("High strength"));
  EXPECT_EQ(bolts.GetBoltGrade(2)->name(), QStringLiteral("Hihg strength"));
}

// The list order's Cancel rebuilds every grade: the grid is filled from the
// restored library with the same grade current; its OK shows the user order.
TEST_F(BoltGradeEditorTest, TheListOrderKeepsTheCurrentGradeByNameAndItsOkShowsTheUserOrder) {
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("4.6/S"));
  // Starts at 0, so that the 2 found after OK shows that the setting was changed to the user
  // order.
  settings.systemData.DisplayBoltGradeInOrder = 0;
  auto d = Open(bolts.GetBoltGrade(2));
  // The sort is made first, so that Cancel has a changed order to undo.
  WhenModal([](QWidget* w) {
    auto* o = qobject_cast<TFormVeskBoltGradeListOrderEditor*>(w);
    ASSERT_TRUE(o);
    o->btnSortAsc->click();
    o->btnCancel->click();
  });
  d->ActionEditBoltGradeListOrder->trigger();
  ASSERT_TRUE(d->boltGrade());
  // Compared with a fresh lookup by name, because the pointer passed to Open belongs to the items
  // that Cancel replaced.
  EXPECT_EQ(d->boltGrade(), bolts.GetBoltGradeByName(QStringLiteral("4.6/S")));
  EXPECT_EQ(bolts.GetBoltGrade(1)->name(), QStringLiteral("8.8/S")) << "the order is back";
  WhenModal([](QWidget* w) {
    auto* o = qobject_cast<TFormVeskBoltGradeListOrderEditor*>(w);
    ASSERT_TRUE(o);
    o->btnSortAsc->click();
    o->btnOK->click();
  });
  d->ActionEditBoltGradeListOrder->trigger();
  EXPECT_EQ(settings.systemData.DisplayBoltGradeInOrder, 2);
  // Sorted upwards, 4.6/S comes before 8.8/S, so it moves from the second row to the first.
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("4.6/S"));
  EXPECT_EQ(bolts.GetBoltGrade(1)->sortNumber(), 1);
}

TEST_F(BoltGradeEditorTest, MisspeltNamesAreMarkedWithoutADialog) {
  bolts.CreateAndAddBoltGrade()->setName(QStringLiteral("Hihg"));
  // The editor is built by hand here and not through Open: the spelling function has to be in
  // place before InitialiseData, as the names are marked while the grid is filled.
  auto d = std::make_unique<TFormVeskBoltGradeEditor>();
  d->boltCollection = &bolts;
  d->spelling.Misspelt = [](const QString& text) { return text == QStringLiteral("Hihg"); };
  d->InitialiseData(nullptr, nullptr, &settings);
  EXPECT_TRUE(d->StringGrid->item(1, 1)->font().underline());
  EXPECT_FALSE(d->StringGrid->item(0, 1)->font().underline());
}

// Opened from the group editor, the grade editor's OK writes nothing: the
// group editor's Cancel then leaves file and memory as they were.
TEST_F(BoltGradeEditorTest, FromTheGroupEditorItsOkSavesNothingAndTheGroupEditorsCancelUndoesIt) {
  const QByteArray file = FileBytes();
  const QByteArray memory = bolts.SaveToBytes(nullptr);
  // Comparing the time as well catches a save that writes the same bytes again.
  const QDateTime stamp = QFileInfo(File()).lastModified();
  TFormVeskBoltGroupEditor editor;
  editor.boltCollection = &bolts;
  editor.InitialiseData(nullptr, nullptr, &settings);
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TFormVeskBoltGradeEditor*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->boltGrade()->name(), QStringLiteral("8.8/S")) << "preset to the group's grade";
    d->btnAdd->click();
    // Row 1 is the grade just added. Its strengths must be filled in, or the nested OK would be
    // refused and the dialog would stay open.
    ASSERT_TRUE(d->CheckCell(TVeskCellEdit{1, 3, VeskCellKind::ck_Text, QStringLiteral("400"), -1, false}).Accepted);
    ASSERT_TRUE(d->CheckCell(TVeskCellEdit{1, 4, VeskCellKind::ck_Text, QStringLiteral("240"), -1, false}).Accepted);
    d->btnOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  });
  // Returns when the nested dialog has closed, so the group already has its new grade in the lines
  // below.
  editor.btnGradeProperties->click();
  ASSERT_TRUE(editor.boltGroup);
  EXPECT_EQ(editor.boltGroup->boltGrade()->name(), QStringLiteral("Bolt grade 1")) << "the dialog's current row";
  EXPECT_EQ(editor.cbBoltGradeName->currentText(), QStringLiteral("Bolt grade 1"));
  EXPECT_EQ(FileBytes(), file) << "the grade editor did not save";
  // The new grade and the group's change of grade live in memory alone up to this point, so Cancel
  // has to restore the library but has no file to put right.
  editor.btnCancel->click();
  EXPECT_EQ(FileBytes(), file);
  EXPECT_EQ(QFileInfo(File()).lastModified(), stamp);
  EXPECT_EQ(bolts.SaveToBytes(nullptr), memory);
}

}  // namespace
