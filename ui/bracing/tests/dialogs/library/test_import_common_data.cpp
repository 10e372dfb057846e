// Importing wall openings from the library of another database folder:
// what acts before a folder is chosen, the ticks and the rows' colours,
// copying all with one clash asked once, copying to a new name, the name
// refusals, a damaged or missing source library, and the source folder
// never written.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "VeskBracingImportCommonData.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::WallEditorFixture;

namespace {

QByteArray Bytes(const QString& file) {
  // A file that can not be opened gives the same empty array as an empty file, so two equal
  // results do not prove that the file exists.
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of a folder with its bytes and time of change.
QMap<QString, QPair<QByteArray, QDateTime>> FolderState(const QString& folder) {
  // The map is keyed by file name, so two states can be compared with == whatever order the folder
  // is listed in. Hidden files are included, which would reveal a lock or temporary file left
  // behind; subfolders are not looked into.
  QMap<QString, QPair<QByteArray, QDateTime>> state;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
    state.insert(f.fileName(), {Bytes(f.filePath()), f.lastModified()});
  return state;
}

class ImportCommonDataTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that was not made.
    ASSERT_TRUE(database.isValid() && sourceDir.isValid());
    // The closing slash is needed because the library's file name is appended directly to this
    // path, as the Cancel test below does.
    Settings()->setDataBaseSystemPath(database.path() + QLatin1Char('/'));
    // The other office's library: three wall openings.
    VeskBracingCommonDataCollectionClass other(nullptr);
    for (const char* name : {"W1", "W2", "D1"}) {
      VeskBracingCommonWallOpeningClass* o = other.CreateAndAddWallOpening();
      o->setName(QLatin1String(name));
      // The length marks what comes from the source: it is set on all three openings here but not
      // on the plan's own "W1".
      o->setLengthInitial(900);
    }
    other.SetModified();
    other.SaveToFile(SourceFile(), nullptr);
    // The plan's own library has a "W1" of its own.
    while (library()->numberOfWallOpenings() > 0) library()->RemoveWallOpening(library()->GetWallOpening(1));
    // Its name is the only one shared with the source, so exactly one of the three openings
    // clashes.
    library()->CreateAndAddWallOpening()->setName(QStringLiteral("W1"));
    library()->SetModified();
    // The library is also saved to the database folder, so the tests can compare the file there as
    // well as the list in memory.
    plan->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
    VeskHeadlessMessages().clear();
  }
  VeskBracingCommonDataCollectionClass* library() { return plan->bracingLibrary(); }
  QString SourceFile() {
    return QDir(sourceDir.path()).filePath(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName));
  }
  std::unique_ptr<TFormVeskBracingImportCommonData> Open() {
    auto d = std::make_unique<TFormVeskBracingImportCommonData>();
    d->importType = bits_WallOpening;
    d->chooseFolder = [this] { return sourceDir.path(); };
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  QStringList Destination() {
    QStringList names;
    for (int i = 1; i <= library()->numberOfWallOpenings(); ++i) names << library()->GetWallOpening(i)->name();
    return names;
  }
  // Both folders belong to the fixture object, which is made anew for each test, so a file changed
  // or damaged by one test is not seen by the next. They are deleted with the object.
  QTemporaryDir database, sourceDir;
};

}  // namespace

TEST_F(ImportCommonDataTest, BeforeAFolderIsChosenOnlyTheDestinationActs) {
  // The destination now has two rows, "W1" and "D9", so there is something to sort on that side
  // while the source side is still empty.
  library()->CreateAndAddWallOpening()->setName(QStringLiteral("D9"));
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Import wall opening data"));
  EXPECT_EQ(d->lbSource->text(), QStringLiteral("Source wall opening data list"));
  EXPECT_EQ(d->StringGridSource->DataRowCount(), 0);
  for (QPushButton* b : {d->btnCopyAll, d->btnCopyToNew, d->btnSelectAllReports, d->btnUnselectAllReports,
                         d->btnSortAscS, d->btnSortDesS})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(d->btnSortAscD->isEnabled());
  EXPECT_TRUE(d->btnOpenSource->isEnabled());
  d->reject();
}

TEST_F(ImportCommonDataTest, NamesProposedForACopyAreRefusedWhenEmptyOrTaken) {
  // The name is tested without its outer spaces, so blanks alone count as nothing entered and " W1
  // " is quoted in the refusal as 'W1'.
  const struct {
    const char* name;
    const char* refusal;
  } cases[] = {{"   ", "No name has been entered"},
               {"", "No name has been entered"},
               {"W1", "The wall opening 'W1' already exists in the list."},
               {" W1 ", "The wall opening 'W1' already exists in the list."},
               {"W1 copy", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(BracingImportNameRefusal(*library(), bits_WallOpening, QLatin1String(c.name)), QLatin1String(c.refusal))
        << c.name;
  EXPECT_EQ(BracingImportNameRefusal(*library(), bits_WallDefinition, QStringLiteral("W1")), QString())
      << "another kind's list";
}

TEST_F(ImportCommonDataTest, CopyAllAsksOnceForTheClashAndItsCancelStillCopiesTheOthers) {
  // The state is taken before the dialog opens and compared after OK, so reading the source is
  // covered as well as copying from it. The times would give away a file rewritten with the same
  // bytes.
  const auto before = FolderState(sourceDir.path());
  auto d = Open();
  d->btnOpenSource->click();
  ASSERT_EQ(d->StringGridSource->DataRowCount(), 3);
  QStringList asked;
  // An empty answer stands for Cancel. It skips only the opening asked about: "W2" and "D1" are
  // still copied, without a question, since their names are free.
  d->askName = [&](const QString& proposed) {
    asked << proposed;
    return QString();  // Cancel
  };
  ASSERT_TRUE(d->btnCopyAll->isEnabled());
  d->btnCopyAll->click();
  EXPECT_EQ(asked, QStringList{"W1"});
  EXPECT_EQ(Destination(), (QStringList{"W1", "W2", "D1"}));
  // Openings are numbered from 1: number 1 is the plan's own "W1", number 2 the copied "W2".
  EXPECT_EQ(library()->GetWallOpening(2)->lengthInitial(), 900) << "the source's properties came along";
  d->btnOK->click();
  EXPECT_TRUE(FolderState(sourceDir.path()) == before) << "the source folder keeps every byte and time";
}

TEST_F(ImportCommonDataTest, CopyToNewListsTheCopyAndTheRowTurnsNormalOnlyWhenItsOwnNameExists) {
  // The bytes of the saved library are kept from before the dialog opens, to be compared once it
  // has been cancelled.
  const QByteArray file = Bytes(plan->bracingLibrary() ? Settings()->dataBaseSystemPath() +
                                                             QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName)
                                                       : QString());
  const QStringList before = Destination();
  auto d = Open();
  d->btnOpenSource->click();
  const QColor yellow(Qt::yellow);
  // W2 (row 1) has no namesake in the destination.
  EXPECT_EQ(d->StringGridSource->CellBackground(1, 1), yellow);
  EXPECT_NE(d->StringGridSource->CellBackground(0, 1), yellow) << "W1 is there";
  SaveReviewShot(d.get(), "import_common_data_yellow_row");
  // One click uses up all three answers: the taken name and the blank one are each refused with a
  // message and asked again, and the third is accepted. takeFirst needs an answer left in the
  // list, so the dialog must not ask a fourth time.
  QStringList answers{"W1", "  ", "W2 copy"};
  d->askName = [&](const QString&) { return answers.takeFirst(); };
  // The copy is made of the selected row, so "W2" has to be selected before the button is clicked.
  d->StringGridSource->SelectCell(1, 1);
  VeskHeadlessMessages().clear();
  d->btnCopyToNew->click();
  EXPECT_EQ(bracing_test::RecordedMessages(),
            (QStringList{"The wall opening 'W1' already exists in the list.", "No name has been entered"}));
  EXPECT_EQ(Destination(), before + QStringList{"W2 copy"});
  EXPECT_EQ(d->StringGridDestination->item(1, 1)->text(), QStringLiteral("W2 copy"));
  EXPECT_EQ(d->StringGridSource->CellBackground(1, 1), yellow) << "no W2 yet";
  // "W2" was already copied once, but as "W2 copy", which left the row yellow. The colour follows
  // whether the row's own name exists in the destination, not whether the row has been copied.
  answers = QStringList{"W2"};
  d->btnCopyToNew->click();
  EXPECT_NE(d->StringGridSource->CellBackground(1, 1), yellow);
  // An unticked row is grey and is not copied.
  d->btnUnselectAllReports->click();
  EXPECT_FALSE(d->btnCopyAll->isEnabled());
  EXPECT_FALSE(d->btnCopyToNew->isEnabled());
  d->reject();
  // Both copies, "W2 copy" and "W2", are gone again. The file is compared too, because a list put
  // back in memory would not show that the library had been saved in between.
  EXPECT_EQ(Destination(), before) << "Cancel puts the library back";
  EXPECT_EQ(Bytes(Settings()->dataBaseSystemPath() + QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName)),
            file);
}

TEST_F(ImportCommonDataTest, ADamagedSourceIsToldAndListsNothingAndAFolderWithoutALibraryWritesNothing) {
  {
    // This overwrites the good library written by SetUp. The block closes the file before the
    // dialog reads it.
    QFile f(SourceFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a library");
  }
  auto d = Open();
  VeskHeadlessMessages().clear();
  // OpenSource is called directly instead of through its button, because its return value is
  // wanted: false for a library that can not be read, true for a folder that has none.
  EXPECT_FALSE(d->OpenSource(sourceDir.path()));
  EXPECT_EQ(d->StringGridSource->DataRowCount(), 0);
  const QString told = bracing_test::RecordedMessages().join(QStringLiteral("|"));
  EXPECT_TRUE(told.contains(QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName))) << told.toStdString();
  EXPECT_FALSE(d->btnCopyAll->isEnabled());
  // An empty folder: the defaults, read in memory only.
  QTemporaryDir empty;
  EXPECT_TRUE(d->OpenSource(empty.path()));
  // Without NoDotAndDotDot the list would contain "." and ".." and never be empty.
  EXPECT_TRUE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << "nothing written";
  d->reject();
}
