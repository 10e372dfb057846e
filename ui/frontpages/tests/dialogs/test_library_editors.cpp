// The four editors of the front-page library driven as a user would: new
// and copied items in the grid, names refused in place, the empty row,
// template save and load, notes and their lines, Cancel putting the library
// back byte for byte, and OK writing the file only when something changed.
#include <QDir>
#include <QTest>

#include "../FrontLibraryTestSupport.h"
#include "EventWaits.h"
#include "VeskCellGrid.h"
#include "ZuviVeduvLibraryListEditor.h"
#include "ZuviVeduvNoteEditor.h"
#include "ZuviVeduvTemplate.h"

namespace {

using List = ZuviVeduvLibraryList;
using ListEditor = TFormZuviVeduvLibraryListEditor;

// The fixture adds what these tests share: opening an editor on the fixture's job and settings,
// typing into a cell, and reading a column back. The list editor takes its kind in the constructor
// and the note editor takes nothing, so Open passes on whatever arguments it gets.
class FrontLibraryEditors : public FrontLibraryTest {
 protected:
  template <class T, class... A>
  std::unique_ptr<T> Open(A... args) {
    auto form = std::make_unique<T>(args...);
    form->InitialiseData(nullptr, &job, &settings);
    form->show();
    // Show events that are still queued are handled here, so a test starts with a form that is
    // laid out and painted. The caller owns the form, which dies at the end of the caller's scope.
    QCoreApplication::processEvents();
    return form;
  }
  // Typed into the cell's editor and Return pressed; an editor the grid
  // opened again after a refusal is left with Escape.
  static void Type(TVeskCellGrid* grid, int row, int column, const QString& text) {
    TypeIntoGridCell(grid, row, column, text);
    // The grid may hold hidden line edits as well, so only a visible one gets the Escape. An
    // editor left open would be picked up by the next search for a visible one.
    for (QLineEdit* e : grid->findChildren<QLineEdit*>())
      if (e->isVisible()) QTest::keyClick(e, Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
  // Gives one text for each grid row, the empty row included, so a grid without items yields a
  // list of one empty string and not an empty list.
  static QStringList Column(TVeskCellGrid* grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r) texts << grid->CellText(r, column);
    return texts;
  }
};

TEST_F(FrontLibraryEditors, AddFillsTheEmptyRowFirstThenAddsRowsNamedAfterTheBase) {
  const struct {
    List::Kind kind;
    const char* caption;
    const char* base;
  } kinds[] = {{List::Codes, "Code editor", "Code"},
               {List::ComputationTypes, "Computation type editor", "Computation Type"},
               {List::Templates, "Template editor", "Template"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.caption);
    auto form = Open<ListEditor>(k.kind);
    EXPECT_EQ(form->windowTitle(), QString::fromLatin1(k.caption));
    // The grid is never without a row: an empty library shows one placeholder, painted in the
    // button colour until an item takes it.
    ASSERT_EQ(form->StringGrid->rowCount(), 1);
    EXPECT_EQ(form->StringGrid->CellBackground(0, 1), form->palette().color(QPalette::Button));
    EXPECT_FALSE(form->btnCopy->isEnabled());
    form->btnAdd->click();
    const QString base = QString::fromLatin1(k.base);
    EXPECT_EQ(Column(form->StringGrid, 1), QStringList{base + "1"}) << "the empty row took it";
    EXPECT_EQ(form->StringGrid->CellBackground(0, 1), form->palette().color(QPalette::Base));
    // The first click left the row count at 1 because the placeholder was used up; only this
    // second click makes it 2.
    form->btnAdd->click();
    EXPECT_EQ(Column(form->StringGrid, 1), (QStringList{base + "1", base + "2"}));
    EXPECT_EQ(form->StringGrid->currentRow(), 1) << "the new row is current";
    form->btnCancel->click();
  }
}

TEST_F(FrontLibraryEditors, CopiesAreNamedAfterTheCopiedItemAndDeletingTheLastLeavesTheEmptyRow) {
  library().CreateAndAddTemplate()->setName(QStringLiteral("Standard"));
  library().CreateAndAddTemplate()->setName(QStringLiteral("Template1"));
  Settle();
  auto form = Open<ListEditor>(List::Templates);
  EXPECT_EQ(Column(form->StringGrid, 1), (QStringList{"Standard", "Template1"}));
  form->StringGrid->SelectCell(0, 1);
  form->btnCopy->click();
  form->StringGrid->SelectCell(1, 1);
  form->btnCopy->click();
  // The number goes after the whole name of the copied item, digits included: "Standard" gives
  // "Standard1", and "Template1" gives "Template11", not "Template2".
  EXPECT_EQ(Column(form->StringGrid, 1), (QStringList{"Standard", "Template1", "Standard1", "Template11"}));
  form->btnSortDes->click();
  // Descending order puts the longer of two names with the same beginning first, so "Template11"
  // stands before "Template1" and "Standard1" before "Standard".
  EXPECT_EQ(Column(form->StringGrid, 1), (QStringList{"Template11", "Template1", "Standard1", "Standard"}));
  // Two templates and their two copies make four. Row 0 is chosen again each time because the rows
  // below move up after a deletion.
  for (int n = 4; n > 0; --n) {
    form->StringGrid->SelectCell(0, 1);
    form->btnDelete->click();
  }
  EXPECT_EQ(library().numberOfTemplates(), 0);
  ASSERT_EQ(form->StringGrid->rowCount(), 1);
  // A row count of 1 would also fit a grid with one item left, so the placeholder is asked for by
  // itself.
  EXPECT_TRUE(form->StringGrid->IsPlaceholderRow(0));
  EXPECT_EQ(form->StringGrid->CellText(0, 1), QString());
  EXPECT_EQ(form->StringGrid->CellBackground(0, 1), form->palette().color(QPalette::Button));
  EXPECT_FALSE(form->btnDelete->isEnabled());
  form->btnCancel->click();
}

TEST_F(FrontLibraryEditors, ATypedCodeNameIsRefusedInPlaceAndADescriptionIsKept) {
  AddCode("AS 4100", "Steel structures");
  AddCode("AS 1720.1", "Timber structures");
  Settle();
  auto form = Open<ListEditor>(List::Codes);
  // Grid rows count from 0 and library items from 1, so after the sort row 0 is GetCode(1), here
  // "AS 1720.1", although it was added second.
  EXPECT_EQ(Column(form->StringGrid, 1), (QStringList{"AS 1720.1", "AS 4100"})) << "sorted on opening";
  // Row 1 holds "AS 4100", so the clash is found without regard to letter case, and the message
  // quotes the name as it was typed.
  Type(form->StringGrid, 0, 1, QStringLiteral("as 4100"));
  EXPECT_EQ(Shown(), QStringList{"The code name 'as 4100' already exists in the list."});
  EXPECT_EQ(library().GetCode(1)->name(), QStringLiteral("AS 1720.1"));
  // Shown() is compared as a whole list below, so the message of one refusal has to go before the
  // next one is provoked.
  VeskHeadlessMessages().clear();
  // A name of blanks alone counts as no name.
  Type(form->StringGrid, 0, 1, QStringLiteral("  "));
  EXPECT_EQ(Shown(), QStringList{"No code name has been entered"});
  VeskHeadlessMessages().clear();
  // Blanks at both ends are dropped before the name is stored, while those inside it stay.
  Type(form->StringGrid, 0, 1, QStringLiteral(" AS 1720.1:2010 "));
  Type(form->StringGrid, 0, 2, QStringLiteral("Timber structures, design methods"));
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(library().GetCode(1)->name(), QStringLiteral("AS 1720.1:2010"));
  EXPECT_EQ(library().GetCode(1)->description(), QStringLiteral("Timber structures, design methods"));
  // A new code's name stands open for typing.
  form->btnAdd->click();
  QLineEdit* open = nullptr;
  for (QLineEdit* e : form->StringGrid->findChildren<QLineEdit*>())
    if (e->isVisible()) open = e;
  ASSERT_TRUE(open);
  EXPECT_EQ(open->text(), QStringLiteral("Code1"));
  // With the proposed name selected the typed keys replace it; otherwise "Code1" would remain part
  // of the new name.
  open->selectAll();
  QTest::keyClicks(open, QStringLiteral("AS 3600"));
  QTest::keyClick(open, Qt::Key_Return);
  QCoreApplication::processEvents();
  // The new code stays third, where it was added, although "AS 3600" would sort before "AS 4100":
  // typing a name does not sort the list again.
  EXPECT_EQ(library().GetCode(3)->name(), QStringLiteral("AS 3600"));
  SaveReviewShot(form.get(), "front_code_editor");
  form->btnCancel->click();
}

TEST_F(FrontLibraryEditors, CancelPutsTheLibraryBackAndOkWritesOnlyAChangeWhichReopens) {
  // The codes are added out of order on purpose. Opening the editor sorts them to A, B, C, so
  // Cancel has to undo that sort as well as the edits.
  AddCode("B");
  AddCode("A", "first");
  AddCode("C");
  Settle();
  const QByteArray before = Stored();
  {
    auto form = Open<ListEditor>(List::Codes);
    form->btnAdd->click();
    form->StringGrid->SelectCell(0, 1);
    form->btnDelete->click();
    // The sorted list is A, B, C with "Code1" added at the end. Deleting row 0 removes A, so the
    // code renamed here is B.
    Type(form->StringGrid, 0, 1, QStringLiteral("Renamed"));
    form->btnCancel->click();
  }
  EXPECT_EQ(Stored(), before) << "names, order and flags as they were";
  {
    // The library stands at B, A, C again, so this opening sorts it once more. OK still writes no
    // file and adds no undo step: the sort alone does not count as a change.
    auto form = Open<ListEditor>(List::Codes);
    form->btnOK->click();
  }
  EXPECT_FALSE(QFile::exists(LibraryFile())) << "nothing changed: no file";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  {
    auto form = Open<ListEditor>(List::Codes);
    form->btnAdd->click();
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
  }
  ASSERT_TRUE(QFile::exists(LibraryFile()));
  // The library is read anew from the folder, so the checks below look at the file and not at the
  // objects in memory.
  auto reopened = LoadFrontCommonData(nullptr, dbFolder, nullptr, &settings, false);
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->numberOfCodes(), 4);
  EXPECT_EQ(reopened->GetCode(4)->name(), QStringLiteral("Code1"));
  // "A" was added second but comes back first, so the file holds the sorted order.
  EXPECT_EQ(reopened->GetCode(1)->description(), QStringLiteral("first"));
  // The dialog is one step of the module window, back and forth.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(&job);
  EXPECT_EQ(library().numberOfCodes(), 3);
  EXPECT_TRUE(library().modified()) << "the file holds the undone edit: it must be written again";
  VeskModuleUndoController().Redo(&job);
  EXPECT_EQ(library().numberOfCodes(), 4);
}

TEST_F(FrontLibraryEditors, LoadingATemplateTakesOnlyTheCodesTheLibraryHasAndWritesNothing) {
  AddCode("AS 4100");
  AddCode("AS 1170.2");
  ZuviVeduvTemplateClass* item = library().CreateAndAddTemplate();
  item->setName(QStringLiteral("Steel"));
  // One name matches exactly, one is not in the library, and one differs from the library's in
  // letter case only.
  for (const char* name : {"AS 4100", "AS 9999", "as 1170.2"})
    item->CreateAndAddCode()->setName(QString::fromLatin1(name));
  item->setComputationType(QStringLiteral("Design check"));
  Settle();
  auto form = Open<ListEditor>(List::Templates);
  form->StringGrid->SelectCell(0, 1);
  // The question is asked inside the click, so its answer must be waiting before the button is
  // pressed.
  VeskHeadlessMessages().queueAnswer(true);
  form->btnLoad->click();
  // Loading closes the dialog as OK does, with no separate click on OK.
  EXPECT_EQ(form->result(), QDialog::Accepted);
  QStringList taken;
  for (int i = 1; i <= front->numberOfSaveCodes(); ++i) taken << front->GetSaveCode(i)->name();
  // "AS 9999" is dropped. "as 1170.2" finds the library's "AS 1170.2", but the job's saved name
  // keeps the template's spelling.
  EXPECT_EQ(taken, (QStringList{"AS 4100", "as 1170.2"}));
  EXPECT_EQ(front->numberOfCodes(), 2);
  EXPECT_EQ(front->computationType(), QStringLiteral("Design check"));
  EXPECT_FALSE(QFile::exists(LibraryFile()));
  // One step of the module window takes the job's choices back.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(&job);
  // Loading set the saved names, the listed codes and the computation type together, so a single
  // undo has to clear all three.
  EXPECT_EQ(front->numberOfSaveCodes(), 0);
  EXPECT_EQ(front->numberOfCodes(), 0);
  EXPECT_EQ(front->computationType(), QString());
  VeskModuleUndoController().Redo(&job);
  EXPECT_EQ(front->numberOfCodes(), 2);
  EXPECT_EQ(front->computationType(), QStringLiteral("Design check"));
}

TEST_F(FrontLibraryEditors, SavingATemplateStoresTheFrontModelsChoices) {
  AddCode("AS 4100");
  library().CreateAndAddTemplate()->setName(QStringLiteral("Steel"));
  Settle();
  library().GetCode(1)->codeData.Include = true;
  front->UpdateSaveCode(library().GetCode(1));  // the job lists the code
  front->setComputationType(QStringLiteral("Review"));
  auto form = Open<ListEditor>(List::Templates);
  form->StringGrid->SelectCell(0, 1);
  VeskHeadlessMessages().queueAnswer(false);
  form->btnSave->click();
  // The template was empty before the click, so a count of 0 shows that the refused save wrote
  // nothing into it.
  EXPECT_EQ(library().GetTemplate(1)->numberOfCodes(), 0) << "No keeps the template";
  VeskHeadlessMessages().queueAnswer(true);
  form->btnSave->click();
  ASSERT_EQ(library().GetTemplate(1)->numberOfCodes(), 1);
  EXPECT_EQ(library().GetTemplate(1)->GetCode(1)->name(), QStringLiteral("AS 4100"));
  EXPECT_EQ(library().GetTemplate(1)->computationType(), QStringLiteral("Review"));
  EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
  form->btnCancel->click();
}

TEST_F(FrontLibraryEditors, AnIncludedCodeDeletedOrPutBackLeavesTheFrontModelOnLiveItems) {
  AddCode("AS 4100")->codeData.Include = true;
  AddCode("AS 1170.2");
  front->UpdateSaveCode(library().GetCode(1));
  Settle();
  ASSERT_EQ(front->numberOfCodes(), 1);
  // Cancel has to come first: it leaves both codes in place for the OK round, which really deletes
  // one. The other way round, the second round would find no row 1 to delete.
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "OK" : "Cancel");
    auto form = Open<ListEditor>(List::Codes);
    form->StringGrid->SelectCell(1, 1);  // "AS 4100", after the sort
    form->btnDelete->click();
    (keep ? form->btnOK : form->btnCancel)->click();
    // The saved name stays; the job lists the code only while it exists.
    ASSERT_EQ(front->numberOfSaveCodes(), 1);
    ASSERT_EQ(front->numberOfCodes(), keep ? 0 : 1);
    // The pointers are compared, not the names: Cancel may make the library's items anew, and the
    // front model must then point at the present object.
    if (!keep) EXPECT_EQ(front->GetCode(1), library().GetCodeByName(QStringLiteral("AS 4100")));
  }
  // The last round deleted the code for good, so its saved name no longer finds an item and is
  // reported as missing.
  EXPECT_EQ(front->MissingCodeNames(), QStringList{"AS 4100"});
}

TEST_F(FrontLibraryEditors, ALibraryThatCannotBeWrittenIsToldAndTheDialogKeepsItsEdits) {
  // A folder in the file's place: nothing can be written there.
  ASSERT_TRUE(QDir().mkpath(LibraryFile()));
  auto form = Open<ListEditor>(List::ComputationTypes);
  form->btnAdd->click();
  form->btnOK->click();
  EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown().first().startsWith(QStringLiteral("The front-page library could not be saved to \"") +
                                         QDir::toNativeSeparators(LibraryFile())))
      << Shown().first().toStdString();
  EXPECT_EQ(library().numberOfComputationTypes(), 1) << "nothing entered is lost";
  // A step for undo is recorded only when the dialog is accepted, and a failed write does not
  // accept it.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  // Cancel still works after the failed OK: the count goes from 1 back to 0, so the state from the
  // opening was not given up by the attempt.
  form->btnCancel->click();
  EXPECT_EQ(library().numberOfComputationTypes(), 0);
}

TEST_F(FrontLibraryEditors, AJobWithoutFrontPagesOffersNothingToChange) {
  // No module model is set in this job, so there is no front model and no library for the editors
  // to work on.
  VeskModelClass bare(nullptr);
  for (List::Kind kind : {List::Codes, List::ComputationTypes, List::Templates}) {
    // The form is built by hand because Open would give it the fixture's job, which does have
    // front pages.
    ListEditor form(kind);
    form.InitialiseData(nullptr, &bare, &settings);
    form.show();
    EXPECT_FALSE(form.btnAdd->isEnabled());
    // Qt ignores click() on a disabled button, so nothing is added and OK has nothing to write.
    form.btnAdd->click();
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
  TFormZuviVeduvNoteEditor notes;
  notes.InitialiseData(nullptr, &bare, &settings);
  notes.show();
  EXPECT_FALSE(notes.btnAddNote->isEnabled());
  EXPECT_FALSE(notes.btnAddLine->isEnabled());
  notes.btnOK->click();
  EXPECT_EQ(notes.result(), QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(LibraryFile()));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(FrontLibraryEditors, ANoteNameInUseKeepsTheNameDialogComingBackAndCopiesTakeTheLines) {
  AddNote("Site", {"Check levels on site", "Report to engineer"});
  AddNote("General", {});
  Settle();
  const QByteArray before = Stored();
  auto form = Open<TFormZuviVeduvNoteEditor>();
  EXPECT_EQ(form->cbNotes->currentText(), QStringLiteral("General")) << "sorted, the first chosen";
  // "General" has no lines, so there is no current line for the box to edit.
  EXPECT_FALSE(form->reLine->isEnabled());
  form->cbNotes->setCurrentIndex(1);
  ASSERT_EQ(form->StringGrid->rowCount(), 2);
  QStringList captions;
  // One click on the button uses up all three answers: "SITE" clashes with "Site" whatever the
  // letter case, blanks are no name, and "Site 2" is accepted. The dialog therefore appears three
  // times, which the captions count.
  AnswerNames({{"", "SITE"}, {"SITE", "  "}, {"", "Site 2"}}, &captions);
  form->btnCopyNote->click();
  EXPECT_EQ(captions, (QStringList{"Copy current note", "Copy current note", "Copy current note"}));
  EXPECT_EQ(Shown(), (QStringList{"The note name 'SITE' already exists.", "No note name has been entered"}));
  ASSERT_EQ(form->cbNotes->currentText(), QStringLiteral("Site 2"));
  EXPECT_EQ(Column(form->StringGrid, 1), (QStringList{"Check levels on site", "Report to engineer"}));
  // Cancel in the name dialog adds nothing.
  captions.clear();
  // The null string stands for Cancel here, unlike the blanks above, which are an answer that gets
  // refused.
  AnswerNames({{"", QString()}}, &captions);
  form->btnAddNote->click();
  EXPECT_EQ(captions, QStringList{"Create new note"});
  // "General", "Site" and the copy "Site 2" make three.
  EXPECT_EQ(library().numberOfFrontNotes(), 3);
  // The lines: the box follows the current row and gives its text back.
  form->StringGrid->SelectCell(1, 1);
  EXPECT_EQ(form->reLine->toPlainText(), QStringLiteral("Report to engineer"));
  // The box hands its text over when it loses the focus, and Qt sends focus events only within the
  // active window, so the window is activated and waited for first.
  form->activateWindow();
  ASSERT_TRUE(WaitActive(form.get()));
  form->reLine->setFocus();
  form->reLine->setPlainText(QStringLiteral("  Report to the engineer  "));
  form->StringGrid->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->currentNote()->GetNoteLine(2)->description(), QStringLiteral("Report to the engineer"));
  // Copying gives three lines, and deleting row 0, "Check levels on site", leaves the edited line
  // and its copy. Lines, unlike note names, may be equal.
  form->btnCopyLine->click();
  form->StringGrid->SelectCell(0, 1);
  form->btnDeleteLine->click();
  EXPECT_EQ(Column(form->StringGrid, 1), (QStringList{"Report to the engineer", "Report to the engineer"}));
  SaveReviewShot(form.get(), "front_note_editor");
  form->btnCancel->click();
  // The bytes were taken before the dialog opened, so Cancel has to remove the note "Site 2", its
  // edited lines and the sort.
  EXPECT_EQ(Stored(), before);
}

TEST_F(FrontLibraryEditors, ANoteEditedAndKeptIsWrittenAndReopens) {
  AddNote("Site", {"Check levels"});
  Settle();
  auto form = Open<TFormZuviVeduvNoteEditor>();
  form->btnAddLine->click();
  // The box follows the keystrokes in the cell that stands open.
  QLineEdit* open = nullptr;
  for (QLineEdit* e : form->StringGrid->findChildren<QLineEdit*>())
    if (e->isVisible()) open = e;
  ASSERT_TRUE(open);
  QTest::keyClicks(open, QStringLiteral("Sec"));
  EXPECT_EQ(form->reLine->toPlainText(), QStringLiteral("Sec"));
  // Escape gives up the half-typed "Sec", so that the line is next filled through a normal entry
  // ended with Return.
  QTest::keyClick(open, Qt::Key_Escape);
  // Row 0 is "Check levels", so row 1 is the line just added and becomes GetNoteLine(2) in the
  // file.
  Type(form->StringGrid, 1, 1, QStringLiteral("Second line"));
  form->btnOK->click();
  ASSERT_EQ(form->result(), QDialog::Accepted);
  auto reopened = LoadFrontCommonData(nullptr, dbFolder, nullptr, &settings, false);
  ASSERT_TRUE(reopened && reopened->numberOfFrontNotes() == 1);
  ASSERT_EQ(reopened->GetFrontNote(1)->numberOfNoteLines(), 2);
  EXPECT_EQ(reopened->GetFrontNote(1)->GetNoteLine(2)->description(), QStringLiteral("Second line"));
}

}  // namespace
