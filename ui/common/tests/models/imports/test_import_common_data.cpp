// The description and note imports: which rows are new, which clash and
// which are left out, the exact clash beside the letter-case-blind check of
// a typed text, the stored order, Cancel and OK on the whole library, and
// that the other folder is only ever read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

#include "ImportTestSupport.h"
#include "ModelFormsTestSupport.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskFileUtils.h"
#include "VeskImportDescriptionData.h"
#include "VeskImportNotesData.h"
#include "ModelImportTestSupport.h"
#include "VeskModuleImportRows.h"

namespace import_common_data_tests {

using import_tests::FilesOf;
using import_tests::Names;

using model_import_tests::AnswerNames;
using model_import_tests::Shown;

// The beam/column module as the current model, with its library file name.
class LibraryBeamModel : public TestBeamModelClass {
 public:
  using TestBeamModelClass::TestBeamModelClass;
  // SetUp saves the other folder's library under this same name, so the source file is found
  // there.
  QString GetCommonDataFileName() const override { return QStringLiteral("VeskCompCommonData.3dta"); }
};

class ImportCommonDataTest : public model_forms_test::ModelFormsFixture {
 protected:
  void SetUp() override {
    ModelFormsFixture::SetUp();
    // The last value differs between the two rows. The final test relies on that difference:
    // VESKload is registered, yet its notes cannot be imported.
    RegisterModuleImportRow(QStringLiteral("VESKcomp"), {&CompModuleLibraryNames(), QStringLiteral(".3NBM"), true});
    RegisterModuleImportRow(QStringLiteral("VESKload"), {&CompModuleLibraryNames(), QStringLiteral(".3NLD"), false});
    auto owned = std::make_unique<LibraryBeamModel>(jobModel.get());
    // Taken before the move, because owned is null afterwards and the job model holds the module
    // from then on.
    beam = owned.get();
    jobModel->setModuleModel(jm_Comp, std::move(owned));
    jobModel->setCurrentModel(beam);
    beam->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(beam));
    library = beam->commonDataCollection();
    library->CreateAndAddModelGroup()->setName(QStringLiteral("Beams"));
    // Stored as Lintel, Beam, which is not alphabetical, so a test can tell a sorted list from the
    // stored one.
    for (const char* text : {"Lintel", "Beam"}) library->CreateAndAddDescription()->setDescription(QLatin1String(text));
    AddNote(*library, "Note A", "first", 0x0000FF);
    // Clears the changed mark left by filling the library, so a later modified() comes from what
    // the dialog did.
    library->ReSetModified();
    ASSERT_TRUE(other.isValid());
    otherFolder = other.path() + u'/';
    VeskCompCommonDataCollectionClass source(nullptr);
    // Against the library, "Rafter" is new, "Lintel" is there exactly, and "beam" differs from
    // "Beam" in letter case alone.
    for (const char* text : {"Rafter", "Lintel", "beam"}) source.CreateAndAddDescription()->setDescription(QLatin1String(text));
    AddNote(source, "note A", "from the other office", 0xFF0000);
    AddNote(source, "Note A", "clash", 0x00FF00);
    // The dialogs meet this collection only through the file, since source itself ends with SetUp.
    source.SaveToFile(otherFolder + QStringLiteral("VeskCompCommonData.3dta"), nullptr);
  }
  static void AddNote(VeskCommonDataCollectionClass& l, const char* name, const char* text, TColor colour) {
    VeskNotesClass* note = l.CreateAndAddNote();
    note->setName(QLatin1String(name));
    note->setDescription(QLatin1String(text));
    note->setColor(colour);
  }
  // Leaves the dialog without a source. Each test calls OpenSource itself, after any change to the
  // settings.
  template <class Dialog>
  std::unique_ptr<Dialog> Open() {
    auto dialog = std::make_unique<Dialog>();
    dialog->InitialiseData(nullptr, jobModel.get(), settings.get());
    return dialog;
  }
  // What the library lists, in its order: descriptions, notes with their
  // texts and the model groups.
  QStringList LibraryContent() const {
    // After SetUp this gives "Lintel", "Beam", "Note A:first", "[Beams]". Comparing two such lists
    // checks content and order together; note colours are not covered.
    QStringList content = Descriptions();
    for (int i = 1; i <= library->numberOfNotes(); ++i)
      content << library->GetNote(i)->name() + u':' + library->GetNote(i)->description();
    for (int i = 1; i <= library->numberOfModelGroups(); ++i) content << u'[' + library->GetModelGroup(i)->name() + u']';
    return content;
  }
  QStringList Descriptions() const {
    QStringList texts;
    for (int i = 1; i <= library->numberOfDescriptions(); ++i) texts << library->GetDescription(i)->description();
    return texts;
  }
  static QColor RowColour(QTableWidget* grid, const QString& text) {
    // Relies on Names giving one entry for each grid row, in row order. A text that is not listed
    // gives an invalid colour, so the comparison fails rather than the test reading a missing
    // cell.
    const int row = Names(grid).indexOf(text);
    return row < 0 ? QColor() : grid->item(row, 1)->background().color();
  }

  LibraryBeamModel* beam = nullptr;
  // Borrowed from beam. Tests go on reading through it after Cancel, so Cancel must restore the
  // content of this same collection object.
  VeskCommonDataCollectionClass* library = nullptr;
  QTemporaryDir other;
  QString otherFolder;
};

TEST_F(ImportCommonDataTest, DescriptionRowsAreNewUnlessTheTextIsExactlyThere) {
  auto dialog = Open<TFormVeskImportDescriptionData>();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import description"));
  EXPECT_EQ(dialog->StringGridSource->horizontalHeaderItem(1)->text(), QStringLiteral("Description"));
  EXPECT_FALSE(dialog->btnCopyAll->isEnabled());
  // Taken before the source is opened, so that the comparison at the end covers loading as well as
  // copying.
  const auto before = FilesOf(other.path());
  ASSERT_TRUE(dialog->OpenSource(otherFolder));
  // Sort order 0: ascending by text.
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"Beam", "Lintel"}));
  // Natural order puts capitals first.
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"Lintel", "Rafter", "beam"}));
  // The plain cell background, read from the dialog's palette so that the check does not depend on
  // the desktop theme.
  const QColor window = dialog->palette().color(QPalette::Base);
  // "beam" beside "Beam" is no clash: yellow.
  EXPECT_EQ(RowColour(dialog->StringGridSource, "beam"), QColor(Qt::yellow));
  EXPECT_EQ(RowColour(dialog->StringGridSource, "Lintel"), window);
  // Row 1 is "Rafter" in the sorted list Lintel, Rafter, beam; column 2 holds the tick.
  dialog->StringGridSource->item(1, 2)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(RowColour(dialog->StringGridSource, "Rafter"), QColor(0x80, 0x80, 0x80));

  // "Lintel" is a real clash: "BEAM" is refused (letter case does not count
  // for a typed text), "Lintel 2" taken. "beam" goes without a question;
  // the unticked "Rafter" not at all.
  AnswerNames(QStringLiteral("Copy current description"), {QStringLiteral("BEAM"), QStringLiteral("Lintel 2")});
  // The answers have to be queued before this click, because the name dialogs open while it is
  // being handled.
  dialog->btnCopyAll->click();
  EXPECT_TRUE(Shown().contains(QStringLiteral("The description 'BEAM' already exists in the list.")));
  // The library was stored as Lintel, Beam but now starts with "Beam": the ascending order reaches
  // the library itself, not just the grid. Two of the three source rows were added.
  EXPECT_EQ(Descriptions(), QStringList({"Beam", "Lintel", "Lintel 2", "beam"}));
  EXPECT_TRUE(library->modified());
  // Once copied, the text is exactly there, so the row turns from yellow to the plain background.
  EXPECT_EQ(RowColour(dialog->StringGridSource, "beam"), window);
  // A copy takes the text only.
  EXPECT_FALSE(library->GetDescription(4)->import());
  EXPECT_EQ(FilesOf(other.path()), before);
}

TEST_F(ImportCommonDataTest, AnOrderOtherThanAscendingOrDescendingKeepsTheStoredOne) {
  // Set before the dialog opens, so that it already applies when the lists are filled.
  settings->systemData.DisplayDescriptionInOrder = 5;
  auto dialog = Open<TFormVeskImportDescriptionData>();
  ASSERT_TRUE(dialog->OpenSource(otherFolder));
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"Lintel", "Beam"}));
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"Rafter", "Lintel", "beam"}));
  // The buttons still sort.
  dialog->btnSortAscDestination->click();
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"Beam", "Lintel"}));
}

TEST_F(ImportCommonDataTest, CancelRestoresTheWholeLibraryAndOkWritesIt) {
  const QStringList before = LibraryContent();
  const QString file = dataBase.path() + QStringLiteral("/VeskCompCommonData.3dta");
  {
    auto dialog = Open<TFormVeskImportDescriptionData>();
    ASSERT_TRUE(dialog->OpenSource(otherFolder));
    // The empty answer cancels the question about "Lintel", the one exact clash in the source.
    AnswerNames(QStringLiteral("Copy current description"), {QString()});
    dialog->btnCopyAll->click();
    dialog->btnSortDesDestination->click();
    dialog->btnCancel->click();
  }
  EXPECT_EQ(LibraryContent(), before);
  EXPECT_EQ(library->numberOfModelGroups(), 1);
  // Neither copying, sorting nor Cancel may write the library file; it appears only after OK
  // below.
  EXPECT_FALSE(QFileInfo::exists(file));

  auto dialog = Open<TFormVeskImportNotesData>();
  ASSERT_TRUE(dialog->OpenSource(otherFolder));
  // The copy button below works on the current row, so "note A" is made current first. Finding it
  // by name keeps the test independent of the sort order.
  dialog->StringGridSource->setCurrentCell(Names(dialog->StringGridSource).indexOf("note A"), 1);
  // This button asks for a name even though "note A" does not clash. AnswerNames checks the
  // caption, and it is not the one Copy all uses for notes.
  AnswerNames(QStringLiteral("Copy current notes"), {QStringLiteral("Imported")});
  dialog->btnCopyToNew->click();
  dialog->btnOK->click();
  ASSERT_TRUE(QFileInfo::exists(file));
  // Loaded afresh from disk, so the checks see what OK wrote and not what is in memory.
  auto saved = LoadCompCommonData(nullptr, dataBase.path() + u'/', nullptr, settings.get(), false);
  ASSERT_TRUE(saved->GetNoteByName(QStringLiteral("Imported")));
  EXPECT_EQ(saved->GetNoteByName(QStringLiteral("Imported"))->description(), QStringLiteral("from the other office"));
  // The notes dialog does not deal with model groups, yet the group must be in the file: OK saves
  // the whole library.
  EXPECT_EQ(saved->numberOfModelGroups(), 1);
}

TEST_F(ImportCommonDataTest, NotesClashOnlyByTheExactNameAndTakeColourAndText) {
  auto dialog = Open<TFormVeskImportNotesData>();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import note"));
  EXPECT_EQ(dialog->helpKeyword, QStringLiteral("CC_Importing_Member_Notes"));
  ASSERT_TRUE(dialog->OpenSource(otherFolder));
  EXPECT_EQ(RowColour(dialog->StringGridSource, "note A"), QColor(Qt::yellow));
  EXPECT_EQ(RowColour(dialog->StringGridSource, "Note A"), dialog->palette().color(QPalette::Base));
  // "note A" is added at once; "Note A" asks: blanks, then "NOTE a" (taken
  // without letter case) are refused, then "Note B".
  AnswerNames(QStringLiteral("Copy current note"), {QStringLiteral("  "), QStringLiteral("NOTE a"), QStringLiteral("Note B")});
  dialog->btnCopyAll->click();
  EXPECT_TRUE(Shown().contains(QStringLiteral("No name has been entered")));
  EXPECT_TRUE(Shown().contains(QStringLiteral("The name 'NOTE a' already exists in the list.")));
  // One note from SetUp plus "note A" and "Note B"; the refused names added nothing.
  EXPECT_EQ(library->numberOfNotes(), 3);
  VeskNotesClass* b = library->GetNoteByName(QStringLiteral("Note B"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->description(), QStringLiteral("clash"));
  const VeskCommonDataCollectionClass* source = dialog->sourceCollection();
  EXPECT_EQ(b->color(), source->GetNoteByName(QStringLiteral("Note A"))->color());
  // The lookup must tell letter case apart here, as the library's older "Note A" has the text
  // "first".
  EXPECT_EQ(library->GetNoteByName(QStringLiteral("note A"))->description(), QStringLiteral("from the other office"));
}

TEST_F(ImportCommonDataTest, AnUnreadableOrUnofferedSourceListsNothing) {
  QTemporaryDir bad;
  QFile f(bad.path() + QStringLiteral("/VeskCompCommonData.3dta"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a library");
  // Closed first, so that the buffered bytes are on disk when the dialog reads the file.
  f.close();
  const QStringList before = LibraryContent();
  ResetFileMessagesShownForTests();  // each kind is told once a run
  auto dialog = Open<TFormVeskImportDescriptionData>();
  EXPECT_FALSE(dialog->OpenSource(bad.path()));
  EXPECT_FALSE(Shown().isEmpty());
  // A failed open leaves nothing half loaded: no collection, no rows and no copy button.
  EXPECT_EQ(dialog->sourceCollection(), nullptr);
  EXPECT_TRUE(Names(dialog->StringGridSource).isEmpty());
  EXPECT_FALSE(dialog->btnCopyAll->isEnabled());
  // A readable folder after it lists again.
  EXPECT_TRUE(dialog->OpenSource(otherFolder));
  EXPECT_EQ(dialog->StringGridSource->rowCount(), 3);
  dialog->btnCancel->click();
  // Nothing was copied, so the library must match in full, including the stored order Lintel, Beam
  // that the sorted grid does not show.
  EXPECT_EQ(LibraryContent(), before);

  // The load module keeps no notes; an application without a row imports
  // nothing.
  settings->setApplicationName(QStringLiteral("VESKload"));
  auto notes = Open<TFormVeskImportNotesData>();
  // The same folder opened for descriptions above, so the refusal comes from the application's row
  // and not from the files.
  EXPECT_FALSE(notes->OpenSource(otherFolder));
  EXPECT_EQ(notes->StringGridSource->rowCount(), 0);
  settings->setApplicationName(QStringLiteral("Other"));
  auto descriptions = Open<TFormVeskImportDescriptionData>();
  EXPECT_FALSE(descriptions->OpenSource(otherFolder));
  EXPECT_EQ(descriptions->StringGridSource->rowCount(), 0);
}

}  // namespace import_common_data_tests
