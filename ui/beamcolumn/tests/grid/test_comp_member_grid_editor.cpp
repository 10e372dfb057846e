// The member grid editor driven as a user would: its buttons, grid cells,
// the delete question and Cancel.
#include <QHeaderView>
#include <QTest>

#include "CompWindowTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskCompMemberGridEditor.h"
#include "VeskCompMemberGridElement.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_window_test;

// Drives the editor's actions and cells over a mark and compares two views of the result: Lines
// reads the member's own grid elements, Cell reads the text in the form's table. Tests set up the
// member and settings first and then call Open, which hands the form the job, model and settings.
// Table rows count from 0 while the member's elements count from 1, so row 2 shows element 3.
class CompGridEditorTest : public CompWindowFixture {
 protected:
  std::unique_ptr<TFormVeskCompMemberGridEditor> Open() {
    auto form = std::make_unique<TFormVeskCompMemberGridEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    return form;
  }
  // Writes straight to the member, past the form, so the tests call it before Open and the form
  // starts with these lines.
  static VeskCompMemberGridElementClass* AddLine(VeskCompMemberClass* m, HAlignementTypeSet side, double distance,
                                                 const QString& description = QString()) {
    VeskCompMemberGridElementClass* line = m->CreateAndAddGridElement();
    line->setHAlignement(side);
    line->setDistance(distance);
    line->setDescription(description);
    return line;
  }
  // "Left 200, ..." in the member's order.
  static QString Lines(const VeskCompMemberClass* m) {
    QStringList out;
    // Elements are numbered from 1 up to and including the count.
    for (int i = 1; i <= m->numberOfGridElements(); ++i) {
      const VeskCompMemberGridElementClass* g = m->GetGridElement(i);
      // QString::number writes whole distances without decimals, so 600 reads "Left 600" in the
      // expected strings.
      out << GridSideText(g->HAlignement()) + u' ' + QString::number(g->distance());
    }
    return out.join(QStringLiteral(", "));
  }
  static QString Cell(const TFormVeskCompMemberGridEditor& f, int row, int column) {
    // A cell without an item gives null here, so a missing cell and an empty one both read as an
    // empty string.
    const QTableWidgetItem* item = f.StringGrid->item(row, column);
    return item ? item->text() : QString();
  }
};

TEST_F(CompGridEditorTest, AddPlacesEachSideOneSpacingBeyondItsFarthestLine) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  // The spacing is the step for new lines: with no left line yet, the first goes to 600 and the
  // second to 600 + 600 = 1200, while the right side continues from 2000 to 2600.
  b1->setSpacing(600);
  AddLine(b1, ha_Right, 2000);  // the other side does not count
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Member grid editor");
  EXPECT_EQ(form->StringGrid->horizontalHeaderItem(2)->text(), "Add element to");
  form->ActionAddLeft->trigger();
  form->ActionAddLeft->trigger();
  form->ActionAddRight->trigger();
  // New lines are appended in the order they were added; nothing is sorted until ActionSort runs.
  EXPECT_EQ(Lines(b1), "Right 2000, Left 600, Left 1200, Right 2600");
  ASSERT_EQ(form->StringGrid->rowCount(), 4);
  EXPECT_EQ(form->StringGrid->currentRow(), 3) << "the new line's row is selected";
  EXPECT_EQ(Cell(*form, 2, TFormVeskCompMemberGridEditor::gc_Distance), "1200");
  EXPECT_EQ(Cell(*form, 2, TFormVeskCompMemberGridEditor::gc_Side), "Left");
  EXPECT_EQ(Cell(*form, 2, TFormVeskCompMemberGridEditor::gc_Number), "3");
}

TEST_F(CompGridEditorTest, CopyTakesSideDistanceAndDescriptionOfTheSelectedLine) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  AddLine(b1, ha_Right, 300, QStringLiteral("Grid C"));
  auto form = Open();
  // Copy acts on the current row, so a cell is picked before the action is expected to be enabled.
  form->StringGrid->setCurrentCell(0, TFormVeskCompMemberGridEditor::gc_Distance);
  ASSERT_TRUE(form->ActionCopy->isEnabled());
  form->ActionCopy->trigger();
  ASSERT_EQ(b1->numberOfGridElements(), 2);
  // Two lines on one side at the same distance are allowed: the copy stays at 300 and is not moved
  // on by the spacing.
  EXPECT_EQ(Lines(b1), "Right 300, Right 300");
  EXPECT_EQ(b1->GetGridElement(2)->description(), "Grid C");
  EXPECT_EQ(Cell(*form, 1, TFormVeskCompMemberGridEditor::gc_Description), "Grid C");
}

TEST_F(CompGridEditorTest, SortPutsTheLeftSideFirstEachByDistance) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  // By distance alone Right 100 would come first, so the expected order shows that side is
  // compared before distance.
  AddLine(b1, ha_Right, 100);
  AddLine(b1, ha_Left, 300);
  AddLine(b1, ha_Left, 200);
  auto form = Open();
  form->ActionSort->trigger();
  EXPECT_EQ(Lines(b1), "Left 200, Left 300, Right 100");
  EXPECT_EQ(Cell(*form, 0, TFormVeskCompMemberGridEditor::gc_Distance), "200");
  EXPECT_EQ(Cell(*form, 2, TFormVeskCompMemberGridEditor::gc_Side), "Right");
}

TEST_F(CompGridEditorTest, DeleteAsksFirstAndTheLastLineLeavesOneEmptyRow) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  AddLine(b1, ha_Left, 300);
  Settings()->systemData.ConfirmToDelete = true;
  auto form = Open();
  form->StringGrid->setCurrentCell(0, TFormVeskCompMemberGridEditor::gc_Distance);
  // The answer is queued before the trigger because the question is asked and answered inside it.
  VeskHeadlessMessages().queueResult(mrNo);
  form->ActionDelete->trigger();
  EXPECT_EQ(b1->numberOfGridElements(), 1) << "No keeps the line";
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0),
            "Are you sure you wish to delete the selected grid element?\n\n"
            "(See Set>System>Preferences>General to remove this prompt)");
  VeskHeadlessMessages().queueResult(mrYes);
  // The row is not selected again, so this also needs the refused delete to have left row 0
  // current.
  form->ActionDelete->trigger();
  EXPECT_EQ(b1->numberOfGridElements(), 0);
  // An empty member still shows one blank row, so the row count cannot tell zero lines from one;
  // the element count above does.
  EXPECT_EQ(form->StringGrid->rowCount(), 1);
  EXPECT_EQ(Cell(*form, 0, TFormVeskCompMemberGridEditor::gc_Distance), QString());
  // The blank row has no element behind it to take a value, so its cells must not open for
  // editing.
  EXPECT_FALSE(form->StringGrid->item(0, TFormVeskCompMemberGridEditor::gc_Distance)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(form->ActionDelete->isEnabled());
  EXPECT_FALSE(form->ActionSpellCheck->isEnabled());
}

TEST_F(CompGridEditorTest, CellsEditTheLineAndABadDistanceComesBack) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  AddLine(b1, ha_Right, 300);
  auto form = Open();
  using G = TFormVeskCompMemberGridEditor;
  // Setting an item's text raises the table's change signal, so the form handles it as an edit
  // without a cell editor being opened.
  form->StringGrid->item(0, G::gc_Distance)->setText(QStringLiteral("450"));
  form->StringGrid->item(0, G::gc_Side)->setText(QStringLiteral("Left"));
  form->StringGrid->item(0, G::gc_Description)->setText(QStringLiteral("Wall W2"));
  EXPECT_EQ(Lines(b1), "Left 450");
  EXPECT_EQ(b1->GetGridElement(1)->description(), "Wall W2");
  // A negative number, a fraction and plain text: each must leave 450 in the member and put 450
  // back in the cell. Exactly one message also shows that writing the old text back does not count
  // as another bad edit.
  for (const char* bad : {"-5", "12.5", "abc"}) {
    VeskHeadlessMessages().clear();
    form->StringGrid->item(0, G::gc_Distance)->setText(QString::fromLatin1(bad));
    EXPECT_EQ(b1->GetGridElement(1)->distance(), 450) << bad;
    EXPECT_EQ(Cell(*form, 0, G::gc_Distance), "450") << bad;
    EXPECT_EQ(VeskHeadlessMessages().count(), 1) << bad;
  }
}

TEST_F(CompGridEditorTest, DescriptionsAreSpellCheckedWhileTypedAndMarkedInTheGrid) {
  // Built before the spell checker is looked up, and declared before the form so that it is
  // destroyed after it.
  TVeskCommonDataModuleUnit module;
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  AddLine(b1, ha_Right, 300, QStringLiteral("Timber beem"));
  AddLine(b1, ha_Left, 200, QStringLiteral("Timber beam"));
  auto form = Open();
  form->show();
  using G = TFormVeskCompMemberGridEditor;
  // A mark is an underline and red text together; either one alone counts as unmarked.
  auto marked = [&](int row) {
    const QTableWidgetItem* item = form->StringGrid->item(row, G::gc_Description);
    return item->font().underline() && item->foreground().color() == QColor(Qt::red);
  };
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  // Typed in the cell: the editor underlines the misspelt word at once.
  const QModelIndex cell = form->StringGrid->model()->index(1, G::gc_Description);
  form->StringGrid->setCurrentIndex(cell);
  form->StringGrid->edit(cell);
  // The cell editor is a child of the grid only while the cell is being edited, so it is looked up
  // after edit().
  auto* edit = form->StringGrid->findChild<TVeskAddictSpellEdit*>();
  ASSERT_TRUE(edit);
  // Selecting the old text makes the typing replace "Timber beam" instead of adding to it.
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("Steel colum"));
  ASSERT_EQ(edit->underlined().size(), 1);
  // The pair is start and length: "Steel " takes positions 0 to 5, so "colum" starts at 6 and is 5
  // long.
  EXPECT_EQ(edit->underlined().first(), qMakePair(6, 5));
  SaveReviewShot(form.get(), "comp_grid_spelling");
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid stores the edit queued
  EXPECT_EQ(b1->GetGridElement(2)->description(), "Steel colum");
  EXPECT_TRUE(marked(1)) << "the stored cell keeps its mark";
  form->StringGrid->item(0, G::gc_Description)->setText(QStringLiteral("Timber beam"));
  EXPECT_FALSE(marked(0)) << "a corrected description loses its mark";
}

TEST_F(CompGridEditorTest, ClearBySideAndCancelRestoresTheLines) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  AddLine(b1, ha_Right, 100, QStringLiteral("R"));
  AddLine(b1, ha_Left, 300);
  AddLine(b1, ha_Left, 200);
  {
    auto form = Open();
    form->StringGrid->setCurrentCell(0, TFormVeskCompMemberGridEditor::gc_Distance);
    EXPECT_TRUE(form->btnClear->isEnabled());
    // Removes Left 300 and Left 200 together; with no left line remaining the action has to
    // disable itself.
    form->ActionClearAllLeft->trigger();
    EXPECT_EQ(Lines(b1), "Right 100");
    EXPECT_FALSE(form->ActionClearAllLeft->isEnabled());
    form->ActionClearAll->trigger();
    EXPECT_EQ(b1->numberOfGridElements(), 0);
    // The clears have already changed the member, so Cancel has to bring the lines back rather
    // than merely drop pending input.
    form->reject();
  }
  // Fetched again by its mark instead of through b1, so the checks do not rely on the old object
  // outliving the restore.
  VeskCompMemberClass* after = Mark(QStringLiteral("B1"));
  ASSERT_TRUE(after);
  EXPECT_EQ(Lines(after), "Right 100, Left 300, Left 200");
  EXPECT_EQ(after->GetGridElement(1)->description(), "R");
  {
    auto form = Open();
    form->ActionAddRight->trigger();
    form->accept();
  }
  // The three restored lines plus the one added here make 4.
  EXPECT_EQ(Mark(QStringLiteral("B1"))->numberOfGridElements(), 4) << "OK keeps the edits";
}

TEST_F(CompGridEditorTest, WithoutACurrentMemberEveryCommandIsDisabled) {
  // No member is added first, which is what leaves the form without a current one.
  auto form = Open();
  EXPECT_FALSE(form->currentMember());
  for (QAction* a : {form->ActionAddLeft, form->ActionAddRight, form->ActionCopy, form->ActionDelete,
                     form->ActionSort, form->ActionSpellCheck, form->ActionClearAll})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  for (QPushButton* b : {form->btnAdd, form->btnClear, form->btnSpellCheck}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(form->StringGrid->rowCount(), 1);
}

}  // namespace
