// The wall definition and wall void editors of the bracing library, driven
// as a user does: the grid and its buttons, the details editors' fields,
// OK and Cancel, and the library file they write.
#include <QFile>
#include <QLabel>
#include <QHeaderView>
#include <QTest>

#include "BracingJobTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingVoidDetailsEditor.h"
#include "VeskBracingVoidEditor.h"
#include "VeskBracingWallDefinitionDetailsEditor.h"
#include "VeskBracingWallDefinitionEditor.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "WallDataSet.h"
#include "VoidDataSet.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_job_test;
using bracing_library_editing::TVeskColorBox;

// Opens the list and details editors of the bracing library on a job fixture and checks their
// grids, fields, messages and the file they write. Open sets what a dialog must know in advance,
// then initialises and shows it without a modal loop. A list editor hands its details dialog to
// the runDetails hook, where a test fills it in and closes it. Edits reach the shared library
// before the list is closed, so Cancel has to undo them, which tests check by bytes, names and
// links. Message texts are gathered in the order they were raised, so tests with several cases
// clear them in between.
QStringList BracingEditorMessages() {
  QStringList texts;
  for (const auto& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts;
}

// Sends real key presses, so the field reacts as it does to a user. Selecting all first makes the
// text replace the old value: 70 typed over 110 gives 70, not a mix of the two.
void TypeIntoBracingField(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// The job, its settings, the library and the temporary database folder are inherited; FillLibrary
// and DrawWalls put the definitions, voids and walls in when a test asks for them.
class BracingLibraryEditorsTest : public BracingJobFixture {
 protected:
  // The hook runs before InitialiseData, so the mode flags and the object to edit are set by the
  // time the dialog fills itself; an empty hook is skipped. The dialog is shown and not executed,
  // so the test goes on and can click. The caller owns it, and it goes at the end of the caller's
  // scope.
  template <class Dialog>
  std::unique_ptr<Dialog> Open(std::function<void(Dialog&)> before = {}) {
    auto d = std::make_unique<Dialog>();
    if (before) before(*d);
    d->InitialiseData(nullptr, jobModel.get(), settings.get());
    d->show();
    return d;
  }
  static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static void Shot(QWidget* w, const char* name) {
    SaveReviewShot(w, name);
    SaveReviewShot(w, name);
  }
  // Serialises the whole library into memory, so one comparison covers each saved field and the
  // order of the entries, without touching the library file.
  QByteArray LibraryBytes() const {
    VeskMemoryStream s;
    library()->SaveIt(s);
    return s.data();
  }
};

// ---- wall definitions ----

TEST_F(BracingLibraryEditorsTest, AnEmptyLibraryShowsOneEmptyRowAndOnlyAddEnabled) {
  auto d = Open<TFormVeskBracingWallDefinitionEditor>();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Wall Definition Editor"));
  EXPECT_EQ(d->StringGrid->rowCount(), 1);
  // The grid has one row although the library is empty. That row carries no data, which is why
  // rowCount and DataRowCount are told apart further down.
  EXPECT_TRUE(d->StringGrid->IsPlaceholderRow(0));
  EXPECT_TRUE(d->btnAdd->isEnabled());
  for (QPushButton* b : {d->btnCopy, d->btnEdit, d->btnDelete, d->btnSortAsc, d->btnSortDes})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  Shot(d.get(), "wall_definitions_empty");
  // Add fills that row with the settings' leaf colours.
  int shown = 0;
  // Set before the click, because Add calls the hook while the click is still being handled.
  d->runDetails = [&](TFormVeskBracingWallDefinitionDetailsEditor& details) {
    ++shown;
    EXPECT_EQ(details.windowTitle(), QStringLiteral("Edit 'Wall definition 1' details"));
    Click(details.btnOK);
    return details.result();
  };
  Click(d->btnAdd);
  EXPECT_EQ(shown, 1);
  // Still one row: the new definition took the place of the empty one and was not put below it.
  EXPECT_EQ(d->StringGrid->rowCount(), 1);
  EXPECT_EQ(d->StringGrid->DataRowCount(), 1);
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("Wall definition 1"));
  // Library entries count from 1 and grid rows from 0, so entry 1 is what row 0 shows.
  const VeskBracingWallDefinitionClass* added = library()->GetWallDefinition(1);
  EXPECT_EQ(added->outColor(), settings->bracingSystemData()->bracingData.WallFillColor);
  EXPECT_EQ(added->inColor(), settings->bracingSystemData()->bracingData.InsideWallFillColor);
  EXPECT_EQ(d->StringGrid->CellBackground(0, 6), TColorToQColor(added->outColor()));
  EXPECT_TRUE(d->btnCopy->isEnabled());
}

TEST_F(BracingLibraryEditorsTest, AddTakesTheFirstFreeNumberAndCancelInTheDetailsTakesItAway) {
  // The names leave a gap at 2, which tells the first free number from the next after the highest,
  // 4.
  for (const char* n : {"Wall definition 1", "Wall definition 3"})
    library()->CreateAndAddWallDefinition()->setName(QString::fromLatin1(n));
  auto d = Open<TFormVeskBracingWallDefinitionEditor>();
  QString offered;
  d->runDetails = [&](TFormVeskBracingWallDefinitionDetailsEditor& details) {
    // Noted inside the hook, since the definition no longer exists once Cancel has been handled.
    offered = details.wallDefinition->name();
    Click(details.btnCancel);
    return details.result();
  };
  Click(d->btnAdd);
  EXPECT_EQ(offered, QStringLiteral("Wall definition 2"));
  EXPECT_EQ(DefinitionNames(), (QStringList{"Wall definition 1", "Wall definition 3"}));
  EXPECT_EQ(d->StringGrid->DataRowCount(), 2);
  d->runDetails = [&](TFormVeskBracingWallDefinitionDetailsEditor& details) {
    Click(details.btnOK);
    return details.result();
  };
  Click(d->btnAdd);
  // The free number fills the gap in the names, but the entry itself goes to the end of the
  // library.
  EXPECT_EQ(DefinitionNames(), (QStringList{"Wall definition 1", "Wall definition 3", "Wall definition 2"}));
  EXPECT_EQ(d->StringGrid->DataRowCount(), 3);
  Click(d->btnSortAsc);
  // Sorting reorders the library itself and not just the rows on show.
  EXPECT_EQ(DefinitionNames(), (QStringList{"Wall definition 1", "Wall definition 2", "Wall definition 3"}));
  Click(d->btnSortDes);
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("Wall definition 3"));
}

TEST_F(BracingLibraryEditorsTest, CopyKeepsEverythingButTheNameAndOpensNoDialog) {
  FillLibrary();
  // The fields are given values of their own, so that one the copy fails to carry over shows up
  // below.
  brick->setOutColor(255);
  brick->setInColor(65280);
  brick->setTextureImage(QStringLiteral("brick.png"));
  brick->setNotes(QStringLiteral("Face brick"));
  brick->setPlasterType(pt_Inside);
  brick->setFastenerGroupName(QStringLiteral("Rods"));
  brick->setFastenerName(QStringLiteral("M12 rod"));
  brick->setFastenerType(ft_JD5);
  brick->setFastenerSpacing(900);
  auto d = Open<TFormVeskBracingWallDefinitionEditor>();
  int shown = 0;
  // The comma expression counts the call and then accepts; the count has to stay at 0, as Copy
  // asks nothing.
  d->runDetails = [&](TFormVeskBracingWallDefinitionDetailsEditor&) { return ++shown, int(QDialog::Accepted); };
  d->StringGrid->SelectCell(0, 1);
  Click(d->btnCopy);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(library()->numberOfWallDefinitions(), 3);
  const VeskBracingWallDefinitionClass* copy = library()->GetWallDefinition(3);
  // The copy does not repeat "Brick" but takes the first free number, here 1, since the library
  // holds just "Brick" and "Stud".
  EXPECT_EQ(copy->name(), QStringLiteral("Wall definition 1"));
  EXPECT_EQ(copy->outThickness(), 110);
  EXPECT_EQ(copy->inThickness(), 90);
  EXPECT_EQ(copy->gapThickness(), 40);
  EXPECT_EQ(copy->outColor(), 255);
  EXPECT_EQ(copy->inColor(), 65280);
  EXPECT_EQ(copy->textureImage(), QStringLiteral("brick.png"));
  EXPECT_EQ(copy->notes(), QStringLiteral("Face brick"));
  EXPECT_EQ(copy->plasterType(), pt_Inside);
  EXPECT_EQ(copy->fastenerGroupName(), QStringLiteral("Rods"));
  EXPECT_EQ(copy->fastenerName(), QStringLiteral("M12 rod"));
  EXPECT_EQ(copy->fastenerType(), ft_JD5);
  EXPECT_EQ(copy->fastenerSpacing(), 900);
  // The selection moves to the copy, the third row counted from 0.
  EXPECT_EQ(d->StringGrid->currentRow(), 2);
}

TEST_F(BracingLibraryEditorsTest, DeletingADefinitionWallsUseLeavesThemWithoutOneAndTheNameMissing) {
  FillLibrary();
  DrawWalls();
  auto d = Open<TFormVeskBracingWallDefinitionEditor>();
  d->StringGrid->SelectCell(0, 1);  // "Brick", on three walls
  Click(d->btnDelete);
  EXPECT_EQ(DefinitionNames(), (QStringList{"Stud"}));
  // A wall gives up its link and keeps the name as missing, so no wall points to a deleted
  // definition and the name can still be repaired later.
  for (VeskBracingWallDataClass* w : {west, east, south}) {
    EXPECT_EQ(w->wallDefinition(), nullptr);
    EXPECT_EQ(w->missingData()->wallDefinitionName(), QStringLiteral("Brick"));
  }
  EXPECT_TRUE(bracing->hasMissingWallDefinition());
  // The last one leaves the empty row; the walls on it lose it likewise.
  d->StringGrid->SelectCell(0, 1);
  Click(d->btnDelete);
  EXPECT_TRUE(d->StringGrid->IsPlaceholderRow(0));
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QString());
  EXPECT_EQ(north->missingData()->wallDefinitionName(), QStringLiteral("Stud"));
  EXPECT_FALSE(d->btnDelete->isEnabled());
}

TEST_F(BracingLibraryEditorsTest, CancelInTheListPutsTheLibraryBackAndWritesNoFile) {
  FillLibrary();
  DrawWalls();
  const QByteArray before = LibraryBytes();
  auto d = Open<TFormVeskBracingWallDefinitionEditor>();
  d->runDetails = [&](TFormVeskBracingWallDefinitionDetailsEditor& details) {
    Click(details.btnOK);
    return details.result();
  };
  // Three kinds of edit are mixed before Cancel. The library grows from two entries to three with
  // Add and to four with Copy, then loses "Brick" and with it the walls' links.
  Click(d->btnAdd);
  d->StringGrid->SelectCell(1, 1);
  Click(d->btnCopy);
  d->StringGrid->SelectCell(0, 1);
  Click(d->btnDelete);
  Click(d->btnCancel);
  EXPECT_EQ(LibraryBytes(), before);
  EXPECT_EQ(DefinitionNames(), (QStringList{"Brick", "Stud"}));
  // Equal bytes do not prove that the walls point into the library as it now stands, so the links
  // are checked on their own.
  ExpectLinksIntoLibrary();
  // Compared with the entry the library holds now, not with a pointer kept from before the delete.
  EXPECT_EQ(west->wallDefinition(), library()->GetWallDefinition(1));
  EXPECT_FALSE(bracing->hasMissingData());
  EXPECT_FALSE(QFile::exists(libraryFile()));
}

TEST_F(BracingLibraryEditorsTest, OkWritesTheLibraryOnlyWhenItChanged) {
  FillLibrary();
  {
    // FillLibrary changed the library before the dialog opened, yet OK writes nothing: a change
    // counts from the opening of the editor.
    auto d = Open<TFormVeskBracingWallDefinitionEditor>();
    Click(d->btnOK);
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  EXPECT_FALSE(QFile::exists(libraryFile()));
  auto d = Open<TFormVeskBracingWallDefinitionEditor>();
  d->StringGrid->SelectCell(1, 1);
  Click(d->btnCopy);
  Click(d->btnOK);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  ASSERT_TRUE(QFile::exists(libraryFile()));
  // Read back from disk into an object of its own, so the count of two entries plus the copy
  // speaks for the file and not for memory.
  auto read = LoadBracingCommonData(nullptr, folder.path() + QLatin1Char('/'), nullptr, false);
  EXPECT_EQ(read->numberOfWallDefinitions(), 3);
}

TEST_F(BracingLibraryEditorsTest, ALibraryThatCouldNotBeReadIsShownWithItsReasonAndNotChanged) {
  FillLibrary();
  // Puts the library in the state it has after a failed load, with its entries still there, so a
  // blocked button cannot be put down to an empty grid.
  library()->MarkLoadFailed(bls_CannotOpen, libraryFile(), QStringLiteral("the file is damaged"));
  auto d = Open<TFormVeskBracingWallDefinitionEditor>();
  d->StringGrid->SelectCell(0, 1);
  for (QPushButton* b : {d->btnAdd, d->btnCopy, d->btnDelete, d->btnEdit, d->btnSortAsc, d->btnSortDes})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  EXPECT_TRUE(d->lbLibraryState->isVisible());
  EXPECT_TRUE(d->lbLibraryState->text().contains(QStringLiteral("the file is damaged")));
  // Called directly, because a disabled button ignores clicks; the method has to refuse by itself.
  d->DeleteItem();
  EXPECT_EQ(DefinitionNames(), (QStringList{"Brick", "Stud"}));
  Click(d->btnOK);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  // OK closes the dialog but leaves the file alone, as writing would put this library over one
  // that could not be read.
  EXPECT_FALSE(QFile::exists(libraryFile()));
}

TEST_F(BracingLibraryEditorsTest, DetailsTakeTheFieldsAtOkAndCancelPutsTheSameDefinitionBack) {
  FillLibrary();
  DrawWalls();
  // The chooser is shared by all colour boxes, so the one in place is kept here and put back on
  // the last line of the test.
  const auto chooser = TVeskColorBox::Chooser();
  // Answers in place of a colour dialog: it sets the colour to 255 and reports that a choice was
  // made.
  TVeskColorBox::Chooser() = [](QWidget*, TColor& c) { return c = 255, true; };
  {
    auto d = Open<TFormVeskBracingWallDefinitionDetailsEditor>([&](auto& e) { e.wallDefinition = brick; });
    EXPECT_EQ(d->ebOutThickness->text(), QStringLiteral("110"));
    TypeIntoBracingField(d->ebWallDefinitionName, QStringLiteral("Brick veneer"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit 'Brick veneer' details"));
    TypeIntoBracingField(d->ebOutThickness, QStringLiteral("70"));
    d->pbInColor->Choose();
    // The colour goes into the definition before OK, whereas typed fields wait for it, so Cancel
    // has more to do than to drop the fields.
    EXPECT_EQ(brick->inColor(), 255);  // at once
    Shot(d.get(), "wall_definition_details");
    Click(d->btnCancel);
  }
  // Cancel restores the values inside the same object. The walls hold pointers to it, so a new
  // object would leave them pointing to the old one.
  EXPECT_EQ(library()->GetWallDefinition(1), brick);
  EXPECT_EQ(brick->name(), QStringLiteral("Brick"));
  EXPECT_EQ(brick->outThickness(), 110);
  EXPECT_NE(brick->inColor(), 255);
  EXPECT_EQ(west->wallDefinition(), brick);

  auto d = Open<TFormVeskBracingWallDefinitionDetailsEditor>([&](auto& e) { e.wallDefinition = brick; });
  d->cbFastenerGroup->setCurrentIndex(d->cbFastenerGroup->findText(QStringLiteral("Rods")));
  EXPECT_EQ(d->cbFastener->currentText(), QString());  // the definition names no fastener yet
  // The first fastener of the group "Rods", which the check after OK knows as "M12 rod".
  d->cbFastener->setCurrentIndex(0);
  TypeIntoBracingField(d->ebOutThickness, QStringLiteral("70"));
  Click(d->btnOK);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(brick->outThickness(), 70);
  EXPECT_EQ(brick->fastenerGroupName(), QStringLiteral("Rods"));
  EXPECT_EQ(brick->fastenerName(), QStringLiteral("M12 rod"));
  EXPECT_FALSE(QFile::exists(libraryFile()));  // the list editor's OK writes it
  TVeskColorBox::Chooser() = chooser;
}

TEST_F(BracingLibraryEditorsTest, BadFieldsAreToldAndChangeNothing) {
  FillLibrary();
  struct Case {
    const char* name;
    const char* thickness;
    const char* message;
  };
  // The thickness has to be a whole number from 0 to 1000: 12.5 is refused like a word, and 1001
  // is one too many. The name must not be empty, and "stud" clashes with "Stud" because case does
  // not count.
  const Case cases[] = {
      {"Brick", "nan", "The value for Out thickness must be between 0 and 1000."},
      {"Brick", "12.5", "The value for Out thickness must be between 0 and 1000."},
      {"Brick", "1001", "The value for Out thickness must be between 0 and 1000."},
      {"", "70", "No Definition name has been entered."},
      {"stud", "70", "Definition name \"stud\" already exists."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thickness);
    VeskHeadlessMessages().clear();
    auto d = Open<TFormVeskBracingWallDefinitionDetailsEditor>([&](auto& e) { e.wallDefinition = brick; });
    // Set directly, since typing an empty text over a selection would leave the old name standing.
    d->ebWallDefinitionName->setText(QString::fromLatin1(c.name));
    TypeIntoBracingField(d->ebOutThickness, QString::fromLatin1(c.thickness));
    Click(d->btnOK);
    EXPECT_TRUE(d->isVisible());  // kept open: what was typed is not lost
    // Exactly one message is expected, so a case may not raise a second complaint.
    EXPECT_EQ(BracingEditorMessages(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(brick->name(), QStringLiteral("Brick"));
    EXPECT_EQ(brick->outThickness(), 110);
    Click(d->btnCancel);
  }
}

TEST_F(BracingLibraryEditorsTest, APictureTheLibraryNamesIsReadOnlyFromARegularFileOfTheDatabaseFolder) {
  FillLibrary();
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::red);
  ASSERT_TRUE(small.save(QDir(folder.path()).filePath(QStringLiteral("brick.png"))));
  // A folder with a picture's ending shows that the name alone does not decide.
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("textures.png")));
  // The link leads to the good picture, so its refusal can come just from its being a link.
  ASSERT_TRUE(QFile::link(QDir(folder.path()).filePath(QStringLiteral("brick.png")),
                          QDir(folder.path()).filePath(QStringLiteral("linked.png"))));
  struct Case {
    QString path;
    bool shown;
  };
  const Case cases[] = {
      {QStringLiteral("brick.png"), true},                                       // in the database folder
      {QDir(folder.path()).filePath(QStringLiteral("brick.png")), true},         // chosen in the file dialog
      {QStringLiteral("textures.png"), false},                                   // a folder
      {QStringLiteral("linked.png"), false},                                     // a link
      {QStringLiteral("missing.png"), false},
      {QStringLiteral(ZURI_TEST_DATA_DIR "/huge_30000.png"), false},             // beyond the allocation limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // The path is put straight into the definition, as a loaded library would hand it over,
    // without passing through the file dialog.
    brick->setTextureImage(c.path);
    auto d = Open<TFormVeskBracingWallDefinitionDetailsEditor>([&](auto& e) { e.wallDefinition = brick; });
    EXPECT_EQ(!d->pbLogo->picture().isNull(), c.shown);
    // The void editor has to take and refuse the same paths as the wall definition editor.
    sheet->setImagePath(c.path);
    auto v = Open<TFormVeskBracingVoidDetailsEditor>([&](auto& e) { e.bracingVoid = sheet; });
    EXPECT_EQ(!v->pbLogo->picture().isNull(), c.shown);
    Click(d->btnCancel);
    Click(v->btnCancel);
  }
}

// ---- wall voids ----

TEST_F(BracingLibraryEditorsTest, TheOpeningsGridHasNoRatingAndOffersTheThreeOpeningTypes) {
  FillLibrary();
  // One dialog class serves openings and bracings; this flag decides the title, the types offered
  // and the rating column, and is set before the dialog initialises.
  auto d = Open<TFormVeskBracingVoidEditor>([](auto& e) { e.editBracings = false; });
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Wall opening editor"));
  QStringList types;
  for (int i = 0; i < d->cbBracingVoidType->count(); ++i) types << d->cbBracingVoidType->itemText(i);
  EXPECT_EQ(types, (QStringList{"Door opening", "Window opening", "Opening"}));
  // The rating column is hidden and not removed, so the column numbers are the same in both modes.
  EXPECT_TRUE(d->StringGrid->isColumnHidden(3));
  // A column may have no header item at all, and that counts as an empty heading here.
  EXPECT_EQ(d->StringGrid->horizontalHeaderItem(3) ? d->StringGrid->horizontalHeaderItem(3)->text() : QString(),
            QString());
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("Door"));
  EXPECT_EQ(d->StringGrid->CellText(0, 2), QStringLiteral("Door opening"));
  Shot(d.get(), "wall_openings");
  auto b = Open<TFormVeskBracingVoidEditor>([](auto& e) { e.editBracings = true; });
  EXPECT_EQ(b->windowTitle(), QStringLiteral("Wall bracing editor"));
  EXPECT_FALSE(b->StringGrid->isColumnHidden(3));
  EXPECT_EQ(b->StringGrid->horizontalHeaderItem(3)->text(), QStringLiteral("Rating (kN/m)"));
  EXPECT_EQ(b->cbBracingVoidType->count(), 5);
  Shot(b.get(), "wall_bracings");
  // Every heading shows whole, and the two sorts say which way they go.
  for (auto* list : {d.get(), b.get()}) {
    const QHeaderView* header = list->StringGrid->horizontalHeader();
    for (int c = 1; c < list->StringGrid->columnCount(); ++c) {
      const QTableWidgetItem* h = list->StringGrid->horizontalHeaderItem(c);
      // Skips hidden columns, columns without a heading and the name column; column 0 is left out
      // by the start of the loop.
      if (list->StringGrid->isColumnHidden(c) || !h || h->text().isEmpty() || c == 1) continue;
      EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(h->text())) << h->text().toStdString();
    }
    EXPECT_EQ(list->btnSortAsc->text(), QStringLiteral("Sort A-Z"));
    EXPECT_EQ(list->btnSortDes->text(), QStringLiteral("Sort Z-A"));
  }
}

TEST_F(BracingLibraryEditorsTest, AddedPanelsTakeTheDefaultsOfTheirKind) {
  // Sheet bracing steps by its 450 length, the other kinds by 100; a brace
  // starts 2400 long (45 degrees on the wall), the others 450; every kind
  // starts unrated (the user enters the system's rating) at the floor's
  // 2400 wall height, 1200 between fasteners, in the settings' bracing
  // colour.
  struct Case {
    int typeIndex;
    double capacity;
    int increment;
    int length;
  };
  // Index 4 is sheet bracing with step and length 450, index 0 the brace with step 100 and length
  // 2400, and index 3 one of the other kinds with step 100 and length 450.
  for (const Case& c : {Case{4, 0, 450, 450}, Case{0, 0, 100, 2400}, Case{3, 0, 100, 450}}) {
    SCOPED_TRACE(c.typeIndex);
    auto d = Open<TFormVeskBracingVoidEditor>([](auto& e) { e.editBracings = true; });
    // Chosen before Add, which takes the kind of the new panel from this box.
    d->cbBracingVoidType->setCurrentIndex(c.typeIndex);
    d->runDetails = [](TFormVeskBracingVoidDetailsEditor& details) {
      details.btnOK->click();
      return details.result();
    };
    Click(d->btnAdd);
    // A new entry goes to the end, and with counting from 1 the number of entries is also the
    // index of the last.
    const auto* added = library()->GetWallBracing(library()->numberOfWallBracings());
    // The box's index is cast straight to the type, so the order of its items and the values of
    // the enumeration have to stay in step.
    EXPECT_EQ(added->bracingVoidType(), BracingVoidTypeSet(c.typeIndex));
    EXPECT_DOUBLE_EQ(added->bracingCapacity(), c.capacity);
    EXPECT_EQ(added->lengthIncrement(), c.increment);
    EXPECT_EQ(added->fastenerSpacing(), 1200);
    EXPECT_EQ(added->lengthInitial(), c.length);
    EXPECT_EQ(added->heightInitial(), 2400);
    EXPECT_EQ(added->color(), settings->bracingSystemData()->bracingData.BracingColor);
    // Takes the added panel out again, so each round starts from the same library.
    Click(d->btnCancel);
  }
}

TEST_F(BracingLibraryEditorsTest, ADoorTakesTheDoorColourAndShowsTheCavityAWindowNeither) {
  // The two colours differ, so a door that took the window's colour, or the other way round, would
  // fail.
  settings->bracingSystemData()->bracingData.DoorColor = 4227072;
  settings->bracingSystemData()->bracingData.WindowColor = 12615680;
  struct Case {
    int typeIndex;
    TColor color;
    bool cavity;
    const char* shot;
  };
  for (const Case& c : {Case{0, 4227072, true, "door_details"}, Case{1, 12615680, false, "window_details"}}) {
    auto d = Open<TFormVeskBracingVoidEditor>([](auto& e) { e.editBracings = false; });
    d->cbBracingVoidType->setCurrentIndex(c.typeIndex);
    d->runDetails = [&](TFormVeskBracingVoidDetailsEditor& details) {
      // Inside the hook the dialog is not yet on screen, and a child of a hidden window reports
      // isVisible() as false, so the cavity checks need it shown.
      details.show();
      EXPECT_EQ(details.lbName->text(), QStringLiteral("Opening name"));
      EXPECT_EQ(details.chbHasCavity->isVisible(), c.cavity);
      EXPECT_EQ(details.chbLeftCavity->isVisible(), c.cavity);
      EXPECT_EQ(details.pbColor->color(), c.color);
      Shot(&details, c.shot);
      Click(details.btnOK);
      return details.result();
    };
    Click(d->btnAdd);
    const auto* added = library()->GetWallOpening(library()->numberOfWallOpenings());
    EXPECT_EQ(added->color(), c.color);
    EXPECT_EQ(added->foldCount(), 1);
    // A new opening starts without a cavity, yet with the left side set, so the side is already
    // chosen if the cavity is ticked later.
    EXPECT_FALSE(added->hasCavity());
    EXPECT_TRUE(added->leftCavity());
    Click(d->btnCancel);
  }
}

TEST_F(BracingLibraryEditorsTest, VoidDetailsTakeATypedInitialLengthAndTheAxialUnitWithoutConversion) {
  FillLibrary();
  sheet->setBracingCapacity(1.5);
  auto d = Open<TFormVeskBracingVoidDetailsEditor>([&](auto& e) { e.bracingVoid = sheet; });
  EXPECT_EQ(d->lbName->text(), QStringLiteral("Bracing name"));
  EXPECT_EQ(d->clbBracingCapacityUnit->text(), QStringLiteral("kN/m"));
  // Clicks near the left edge, where the box itself is drawn, because the middle of a wide check
  // box can lie beyond the part that takes clicks.
  QTest::mouseClick(d->chbAxialCapacity, Qt::LeftButton, {}, QPoint(5, d->chbAxialCapacity->height() / 2));
  EXPECT_EQ(d->clbBracingCapacityUnit->text(), QStringLiteral("kN"));
  // The unit changes from kN/m to kN and the figure stays at 1.50: the number is taken as entered,
  // not converted.
  EXPECT_EQ(d->ebBracingCapacity->text(), QStringLiteral("1.50"));
  d->cbLengthInitial->setFocus();
  d->cbLengthInitial->lineEdit()->selectAll();
  QTest::keyClicks(d->cbLengthInitial->lineEdit(), QStringLiteral("1000"));
  // Emptied first, so that the typed 2400 does not join what the field already showed.
  d->cbHeightInitial->lineEdit()->clear();
  QTest::keyClicks(d->cbHeightInitial->lineEdit(), QStringLiteral("2400"));
  Shot(d.get(), "sheet_details");
  Click(d->btnOK);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(sheet->lengthInitial(), 1000);
  EXPECT_EQ(sheet->heightInitial(), 2400);  // a preset
  EXPECT_TRUE(sheet->axialCapacity());
  EXPECT_DOUBLE_EQ(sheet->bracingCapacity(), 1.5);
  // Opened on its own (from a wall's panel), its OK writes the library.
  EXPECT_TRUE(QFile::exists(libraryFile()));

  VeskHeadlessMessages().clear();
  auto bad = Open<TFormVeskBracingVoidDetailsEditor>([&](auto& e) { e.bracingVoid = sheet; });
  // Goes in as a whole text, not key by key, to see what OK does with a value that is no number.
  bad->cbLengthInitial->setEditText(QStringLiteral("wide"));
  Click(bad->btnOK);
  EXPECT_TRUE(bad->isVisible());
  EXPECT_EQ(BracingEditorMessages(), QStringList{"The value for Initial length must be between 0 and 100000."});
  // The refused text leaves the 1000 of the first dialog in place.
  EXPECT_EQ(sheet->lengthInitial(), 1000);
  Click(bad->btnCancel);
}

TEST_F(BracingLibraryEditorsTest, DeleteAsksFirstWhenTheSettingsSaySo) {
  FillLibrary();
  settings->systemData.ConfirmToDelete = true;
  struct Case {
    bool bracings;
    bool yes;
    const char* question;
    QStringList left;
  };
  // The cases build on one another, as the library is filled once. No keeps both bracings, Yes
  // then removes "Sheet" from row 0, and the last case removes the one opening.
  const Case cases[] = {
      {true, false, "Are you sure you wish to delete the selected Wall Bracing?", {"Sheet", "Diagonal"}},
      {true, true, "Are you sure you wish to delete the selected Wall Bracing?", {"Diagonal"}},
      {false, true, "Are you sure you wish to delete the selected Wall Opening?", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    VeskHeadlessMessages().clear();
    // Queued before the click, since the question is asked while Delete is being handled.
    VeskHeadlessMessages().queueAnswer(c.yes);
    auto d = Open<TFormVeskBracingVoidEditor>([&](auto& e) { e.editBracings = c.bracings; });
    d->StringGrid->SelectCell(0, 1);
    Click(d->btnDelete);
    EXPECT_EQ(BracingEditorMessages(), QStringList{QString::fromLatin1(c.question)});
    EXPECT_EQ(c.bracings ? BracingNames() : OpeningNames(), c.left);
    // OK and not Cancel, so the deletion stands for the next case and the file checked at the end
    // is written.
    Click(d->btnOK);
  }
  EXPECT_TRUE(QFile::exists(libraryFile()));
}

TEST_F(BracingLibraryEditorsTest, SelectModeClosesOnADoubleClickWithThatVoid) {
  FillLibrary();
  auto d = Open<TFormVeskBracingVoidEditor>([](auto& e) {
    e.editBracings = true;
    e.selectMode = true;
  });
  // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
  // grid around it.
  const QRect cell = d->StringGrid->visualRect(d->StringGrid->model()->index(1, 1));
  // A single click comes before the double click, as it does with a real mouse.
  QTest::mouseClick(d->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(d->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(d->result(), QDialog::Accepted);
  // Row 1 is the second bracing, and the dialog hands out the library's own object, not a copy.
  EXPECT_EQ(d->bracingVoid(), diagonal);
}

TEST_F(BracingLibraryEditorsTest, AnAddConfirmedInTheDetailsLeavesNoTraceAfterCancelInTheList) {
  FillLibrary();
  DrawWalls();
  // Taken before the list opens, so it holds neither the added panel nor the delete.
  const QByteArray before = LibraryBytes();
  auto d = Open<TFormVeskBracingVoidEditor>([](auto& e) { e.editBracings = true; });
  d->runDetails = [&](TFormVeskBracingVoidDetailsEditor& details) {
    // Renamed in the details and confirmed there; that OK is final for the details but not for the
    // list, whose Cancel still takes the panel away.
    details.ebBracingVoidName->setText(QStringLiteral("Plywood 9"));
    Click(details.btnOK);
    return details.result();
  };
  Click(d->btnAdd);
  EXPECT_EQ(BracingNames(), (QStringList{"Sheet", "Diagonal", "Plywood 9"}));
  EXPECT_FALSE(QFile::exists(libraryFile()));  // nothing written before the list's OK
  d->StringGrid->SelectCell(0, 1);
  Click(d->btnDelete);  // "Sheet", on three walls
  Click(d->btnCancel);
  EXPECT_EQ(LibraryBytes(), before);
  EXPECT_EQ(BracingNames(), (QStringList{"Sheet", "Diagonal"}));
  EXPECT_FALSE(QFile::exists(libraryFile()));
  ExpectLinksIntoLibrary();
  // The delete had cut this link, so after Cancel it must lead to the entry the library holds now.
  EXPECT_EQ(west->GetWallBracing(1)->commonVoid(), library()->GetWallBracing(1));
  EXPECT_FALSE(bracing->hasMissingData());
}

}  // namespace
