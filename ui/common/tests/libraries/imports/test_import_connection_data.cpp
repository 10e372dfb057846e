// The bolt and weld imports on the shared import frame: what is copied,
// the name questions, the grade link, and that the other folder is only
// ever read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "ImportTestSupport.h"
#include "ModalCloser.h"
#include "VeskBoltCollection.h"
#include "VeskConnectionRegistration.h"
#include "VeskFileUtils.h"
#include "VeskImportBoltData.h"
#include "VeskImportWeldData.h"
#include "VeskLibraryLaunchers.h"
#include "VeskLibraryServices.h"
#include "VeskMessages.h"
#include "VeskRename.h"
#include "VeskSystemData.h"
#include "VeskWeldCollection.h"
#include "WidgetTestApp.h"

namespace {

using import_tests::FilesOf;
using import_tests::Names;

// Gathers the texts of the messages recorded since the last clear, in the order they were
// recorded, so a test can look for one text without caring what else was shown.
QStringList Shown() {
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
  return texts;
}

// Answers the next name dialog: the proposal it shows is checked, then the
// name is typed and OK pressed, or Cancel when the name is empty. Then
// arms the next answer, for the dialog after this one.
void AnswerName(const QString& expectedProposal, const QString& answer, const QString& expectedCaption,
                std::function<void()> then = {}) {
  // The handler runs after AnswerName has returned, while the copy waits on its dialog, so it
  // captures the strings and the follow-up by value. Call AnswerName before the click that opens
  // the dialog.
  WhenModal([=](QWidget* w) {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), expectedCaption);
    EXPECT_EQ(d->ebName->text(), expectedProposal);
    // The next answer must be armed before this dialog closes: closing it lets the copy go on, and
    // the next name dialog may open at once.
    if (then) then();
    // An empty answer stands for Cancel, so this helper cannot type an empty name. The refusal of
    // empty names is tested through NameProblem instead.
    if (answer.isEmpty()) {
      d->reject();
      return;
    }
    d->ebName->setText(answer);
    d->btnOK->click();
  });
}

// Builds a group with one bolt, M20 of diameter 20. The grade is looked up by name in the same
// library, so AddGrade must have run for it first.
VeskBoltGroupClass* AddGroup(VeskBoltCollectionClass& library, const char* name, const char* grade) {
  VeskBoltGroupClass* group = library.CreateAndAddBoltGroup();
  group->setName(QLatin1String(name));
  VeskBoltClass* bolt = group->CreateAndAddBolt();
  bolt->setName(QStringLiteral("M20"));
  bolt->setDiameter(20);
  group->setBoltGrade(library.GetBoltGradeByName(QLatin1String(grade)));
  return group;
}

void AddGrade(VeskBoltCollectionClass& library, const char* name) {
  library.CreateAndAddBoltGrade()->setName(QLatin1String(name));
}

// Each test starts with a destination library that is the same in memory and in dbFolder, and with
// a source that exists only as files in otherFolder. The source collections are local to SetUp, so
// a test can reach their contents only by opening the folder as a user would.
class ImportConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterConnectionClasses();
    VeskLibraryDialogs::InstallLibraryServices();
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(db.isValid() && other.isValid());
    // The slash is part of both folder strings because file names are appended to them directly,
    // as DestinationFile does.
    dbFolder = db.path() + u'/';
    otherFolder = other.path() + u'/';
    settings.setDataBaseSystemPath(dbFolder);
    // The destination holds "m20" with grade "8.8/S".
    AddGrade(destination, "8.8/S");
    AddGroup(destination, "m20", "8.8/S");
    destination.SaveCollection(dbFolder, nullptr);
    // Saving first and then clearing the flag means that a later modified() can only come from
    // what the test itself did.
    destination.ReSetModified();
    // The other folder: "M20" of a grade the destination lacks, "A" of one
    // it has.
    VeskBoltCollectionClass source(nullptr);
    // Only "8.8/S" exists on both sides. "A" can therefore be linked to a destination grade after
    // copying, while "M20" with "4.6/S" cannot.
    AddGrade(source, "8.8/S");
    AddGrade(source, "4.6/S");
    AddGroup(source, "M20", "4.6/S");
    // The ratio is set on this group alone, so finding 2.5 in the destination shows that the
    // group's own values are copied as well as its bolts.
    AddGroup(source, "A", "8.8/S")->setHeadDiameterRatio(2.5);
    source.SaveCollection(otherFolder, nullptr);
    VeskWeldCollectionClass welds(nullptr);
    VeskWeldClass* weld = welds.CreateAndAddWeld();
    weld->setName(QStringLiteral("Fillet 6"));
    weld->setTensileStress(410);
    welds.SaveCollection(otherFolder, nullptr);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }

  // The dialog works on the fixture's own destination through a plain pointer, so copies can be
  // seen there before OK. The collection is set before InitialiseData, and the dialog must not
  // outlive the fixture.
  std::unique_ptr<TFormVeskImportBoltData> BoltDialog() {
    auto dialog = std::make_unique<TFormVeskImportBoltData>();
    dialog->destinationCollection = &destination;
    dialog->InitialiseData(nullptr, nullptr, &settings);
    return dialog;
  }
  // Gives -1 for a name that is not listed. The index is the grid row only while each row has an
  // item in column 1, because Names skips rows without one.
  static int Row(QTableWidget* grid, const QString& name) { return Names(grid).indexOf(name); }
  // Gives an empty array when the file cannot be opened.
  QByteArray DestinationFile() const {
    QFile f(dbFolder + VeskBoltCollectionClass::FileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir db, other;
  QString dbFolder, otherFolder;
  VeskSystemDataClass settings{nullptr};
  VeskBoltCollectionClass destination{nullptr};
};

TEST_F(ImportConnectionTest, BeforeAFolderEverySourceActionIsDisabled) {
  auto dialog = BoltDialog();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import bolt"));
  EXPECT_EQ(dialog->StringGridSource->rowCount(), 0);
  for (QPushButton* b : {dialog->btnCopyToNew, dialog->btnCopyAll, dialog->btnTickAll, dialog->btnUntickAll,
                         dialog->btnSortAscSource, dialog->btnSortDesSource})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  // What needs no source stays usable: choosing a folder and sorting the destination list.
  EXPECT_TRUE(dialog->btnOpenSource->isEnabled());
  EXPECT_TRUE(dialog->btnSortAscDestination->isEnabled());
  // A folder dialog left with Cancel loads nothing.
  dialog->chooseFolder = [](const QString&) { return QString(); };
  dialog->btnOpenSource->click();
  EXPECT_EQ(dialog->sourceCollection(), nullptr);
}

TEST_F(ImportConnectionTest, SourceRowsAreTickedAndColouredByNameWithoutCase) {
  auto dialog = BoltDialog();
  dialog->chooseFolder = [this](const QString&) { return other.path(); };
  dialog->btnOpenSource->click();
  ASSERT_TRUE(dialog->sourceCollection());
  // The folder was chosen without a final slash, and the dialog adds it.
  EXPECT_EQ(dialog->sourceFolder, otherFolder);
  EXPECT_EQ(dialog->lbSourceFolder->text(), otherFolder);
  // The file holds "M20" before "A", so this order shows that the source list is sorted ascending
  // when it is opened.
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"A", "M20"}));
  // Finds the row by name at each call, so the result does not depend on the sort order. The name
  // must be in the list, as the item is used without a null check.
  const auto colour = [&](const char* name) {
    return dialog->StringGridSource->item(Row(dialog->StringGridSource, QLatin1String(name)), 1)->background().color();
  };
  for (int r = 0; r < 2; ++r) EXPECT_EQ(dialog->StringGridSource->item(r, 2)->checkState(), Qt::Checked);
  // "M20" meets "m20" (letter case does not count): the window colour.
  EXPECT_EQ(colour("M20"), dialog->palette().color(QPalette::Base));
  // Yellow marks a ticked row whose name is new to the destination; once unticked, the same row
  // turns grey.
  EXPECT_EQ(colour("A"), QColor(Qt::yellow));
  dialog->StringGridSource->item(Row(dialog->StringGridSource, "A"), 2)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(colour("A"), QColor(0x80, 0x80, 0x80));
  // "Copy to new" follows the tick of the current row, so the unticked "A" has to be made current
  // before the button is checked.
  dialog->StringGridSource->setCurrentCell(Row(dialog->StringGridSource, "A"), 1);
  EXPECT_FALSE(dialog->btnCopyToNew->isEnabled());
  dialog->btnTickAll->click();
  EXPECT_TRUE(dialog->btnCopyToNew->isEnabled());
  dialog->btnUntickAll->click();
  EXPECT_FALSE(dialog->btnCopyAll->isEnabled());
  // Descending and back.
  dialog->btnSortDesSource->click();
  EXPECT_EQ(Names(dialog->StringGridSource), QStringList({"M20", "A"}));
}

TEST_F(ImportConnectionTest, CopyAllAsksOnlyForTakenNamesAndBindsTheDestinationGrade) {
  const QByteArray fileBefore = DestinationFile();
  auto dialog = BoltDialog();
  ASSERT_TRUE(dialog->OpenSource(otherFolder));
  // "A" goes at once; "M20" clashes with "m20": asked, Cancel skips it.
  AnswerName(QStringLiteral("M20"), QString(), QStringLiteral("Copy current bolt group"));
  dialog->btnCopyAll->click();
  // Copies go to the end of the destination list, which is not sorted again. The cancelled "M20"
  // is left out without undoing "A".
  EXPECT_EQ(Names(dialog->StringGridDestination), QStringList({"m20", "A"}));
  VeskBoltGroupClass* a = destination.GetBoltGroupByName(QStringLiteral("A"));
  ASSERT_TRUE(a);
  EXPECT_DOUBLE_EQ(a->headDiameterRatio(), 2.5);
  ASSERT_EQ(a->numberOfBolts(), 1);
  EXPECT_EQ(a->GetBolt(1)->diameter(), 20);
  // The destination's own grade object of that name.
  EXPECT_EQ(a->boltGrade(), destination.GetBoltGradeByName(QStringLiteral("8.8/S")));
  // The import adds no grades: "4.6/S" stays behind, and "8.8/S" is not doubled.
  EXPECT_EQ(destination.numberOfBoltGrades(), 1);

  // Again: now "A" and "M20" both clash. "A" is cancelled; for "M20" the
  // taken "a" is refused first, then "M20 copy" is taken.
  const QString caption = QStringLiteral("Copy current bolt group");
  // Three dialogs are answered in a chain, each arming the next. The last proposal is "a" and not
  // "M20", because after a refusal the dialog comes back with the refused name.
  AnswerName(QStringLiteral("A"), QString(), caption, [caption] {
    AnswerName(QStringLiteral("M20"), QStringLiteral("a"), caption,
               [caption] { AnswerName(QStringLiteral("a"), QStringLiteral("M20 copy"), caption); });
  });
  dialog->btnCopyAll->click();
  // "a" is refused because "A" was copied in the first round and letter case does not count.
  EXPECT_TRUE(Shown().contains(QStringLiteral("The bolt group name 'a' already exists in the list.")));
  VeskBoltGroupClass* copy = destination.GetBoltGroupByName(QStringLiteral("M20 copy"));
  ASSERT_TRUE(copy);
  // Its grade "4.6/S" is not in the destination: no grade, and no stale
  // name that would link one of that name later.
  EXPECT_EQ(copy->boltGrade(), nullptr);
  // Brings groupData up to date from the live group, so a grade name left over from the source
  // would show in the next check.
  copy->StoreSaveData();
  EXPECT_TRUE(copy->groupData.BoltGradeName.ToString().isEmpty());
  // The three are "m20", "A" and "M20 copy"; the cancelled second "A" added nothing.
  EXPECT_EQ(destination.numberOfBoltGroups(), 3);
  // Nothing is written before OK.
  EXPECT_EQ(DestinationFile(), fileBefore);
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Loads a separate collection from disk, so these checks see what OK wrote and not the objects
  // in memory.
  auto saved = LoadBoltCollection(dbFolder);
  ASSERT_TRUE(saved->GetBoltGroupByName(QStringLiteral("M20 copy")));
  ASSERT_TRUE(saved->GetBoltGroupByName(QStringLiteral("A")));
  EXPECT_EQ(saved->GetBoltGroupByName(QStringLiteral("A"))->boltGradeName(), QStringLiteral("8.8/S"));
}

TEST_F(ImportConnectionTest, CopyToNewRefusesEmptyAndTakenNames) {
  auto dialog = BoltDialog();
  ASSERT_TRUE(dialog->OpenSource(otherFolder));
  // NameProblem trims before it judges: blanks alone count as no name, and " M20 " is reported as
  // 'M20'. An empty result means the name can be used.
  EXPECT_EQ(dialog->NameProblem(QStringLiteral("  ")), QStringLiteral("No bolt group name has been entered"));
  EXPECT_EQ(dialog->NameProblem(QStringLiteral(" M20 ")),
            QStringLiteral("The bolt group name 'M20' already exists in the list."));
  EXPECT_TRUE(dialog->NameProblem(QStringLiteral("M24")).isEmpty());
  // "Copy to new" takes the current row only, so the row must be selected first.
  dialog->StringGridSource->setCurrentCell(Row(dialog->StringGridSource, "M20"), 1);
  AnswerName(QStringLiteral("M20"), QStringLiteral("M20 high"), QStringLiteral("Copy current bolt group"));
  dialog->btnCopyToNew->click();
  EXPECT_TRUE(destination.GetBoltGroupByName(QStringLiteral("M20 high")));
  EXPECT_TRUE(destination.modified());
}

TEST_F(ImportConnectionTest, CancelPutsTheLibraryBackInMemoryAndOnDisk) {
  const QByteArray fileBefore = DestinationFile();
  // The bytes cover order as well as content, so the descending sort below must be undone along
  // with the copies.
  const QByteArray memoryBefore = destination.SaveToBytes(nullptr);
  {
    // The inner block destroys the dialog before the checks, so they also cover anything its
    // destruction does to the library.
    auto dialog = BoltDialog();
    ASSERT_TRUE(dialog->OpenSource(otherFolder));
    AnswerName(QStringLiteral("M20"), QStringLiteral("M20 two"), QStringLiteral("Copy current bolt group"));
    dialog->btnCopyAll->click();
    dialog->btnSortDesDestination->click();
    // One group from SetUp plus "A" and "M20 two" makes 3, which proves there is something for the
    // cancel to undo.
    ASSERT_EQ(destination.numberOfBoltGroups(), 3);
    dialog->reject();
  }
  EXPECT_EQ(destination.numberOfBoltGroups(), 1);
  EXPECT_EQ(destination.SaveToBytes(nullptr), memoryBefore);
  EXPECT_EQ(DestinationFile(), fileBefore);
}

// Three kinds of other folder: current libraries, none of the connection
// files, and one without write permission. Opening, sorting, ticking,
// copying and OK leave every file there as it was, and add none.
TEST_F(ImportConnectionTest, TheOtherFolderIsNeverWritten) {
  QTemporaryDir empty;
  // This folder holds no bolt or weld file, yet OpenSource must still succeed on it. That differs
  // from a library file that is present but unreadable, which makes it fail.
  QFile older(empty.path() + QStringLiteral("/VeskClient.dta"));
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("an older file of another library");
  older.close();
  const struct {
    const char* label;
    QString folder;
    bool readOnly;
  } cases[] = {{"current", other.path(), false}, {"without libraries", empty.path(), false},
               {"read only", other.path(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.readOnly)
      QFile::setPermissions(c.folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Taken after the permission change and once for both passes, so the comparison at the end
    // covers the bolt and the weld import together.
    const auto before = FilesOf(c.folder);
    for (int pass = 0; pass < 2; ++pass) {
      // Empty destinations: no name clashes, so no question.
      VeskBoltCollectionClass bolts(nullptr);
      // Both collections are declared before the dialog, so the dialog, which points at one of
      // them, is destroyed first.
      VeskWeldCollectionClass welds(nullptr);
      std::unique_ptr<TFormVeskImportConnectionData> dialog;
      if (pass == 0) {
        auto d = std::make_unique<TFormVeskImportBoltData>();
        d->destinationCollection = &bolts;
        dialog = std::move(d);
      } else {
        auto d = std::make_unique<TFormVeskImportWeldData>();
        d->destinationCollection = &welds;
        dialog = std::move(d);
      }
      dialog->InitialiseData(nullptr, nullptr, &settings);
      ASSERT_TRUE(dialog->OpenSource(c.folder));
      dialog->btnSortDesSource->click();
      dialog->btnUntickAll->click();
      dialog->btnTickAll->click();
      // With no libraries in the folder there are no rows to copy and the button may be disabled.
      if (dialog->btnCopyAll->isEnabled()) dialog->btnCopyAll->click();
      dialog->btnOK->click();
      EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    // Compares paths, bytes and modification times, so a file rewritten with the same content
    // would normally be noticed too.
    EXPECT_EQ(FilesOf(c.folder), before);
    // Write permission is given back so that the temporary folder can be removed with its files.
    if (c.readOnly) QFile::setPermissions(c.folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

TEST_F(ImportConnectionTest, AnUnreadableSourceFileLeavesNoSourceList) {
  QTemporaryDir broken;
  QFile file(broken.path() + u'/' + VeskBoltCollectionClass::FileName());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a library");
  file.close();
  auto dialog = BoltDialog();
  // The failure of a file is told once a run.
  ResetFileMessagesShownForTests();
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(dialog->OpenSource(broken.path()));
  EXPECT_EQ(dialog->sourceCollection(), nullptr);
  EXPECT_EQ(dialog->StringGridSource->rowCount(), 0);
  EXPECT_FALSE(dialog->btnCopyAll->isEnabled());
  // This relies on the reset above: had an earlier test already used up the message for this file,
  // nothing would be shown here.
  EXPECT_FALSE(Shown().isEmpty());
}

TEST_F(ImportConnectionTest, WeldsCopyEveryValueAndAskForTakenNames) {
  VeskWeldCollectionClass welds(nullptr);
  // Differs from the source's "Fillet 6" only in letter case, which is enough to make the copy ask
  // for a name.
  welds.CreateAndAddWeld()->setName(QStringLiteral("fillet 6"));
  TFormVeskImportWeldData dialog;
  dialog.destinationCollection = &welds;
  dialog.InitialiseData(nullptr, nullptr, &settings);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import weld"));
  EXPECT_EQ(dialog.lbDestination->text(), QStringLiteral("Destination weld list"));
  ASSERT_TRUE(dialog.OpenSource(otherFolder));
  EXPECT_EQ(dialog.NameProblem(QString()), QStringLiteral("No weld name has been entered"));
  AnswerName(QStringLiteral("Fillet 6"), QStringLiteral("Fillet 6 GP"), QStringLiteral("Copy current weld"));
  dialog.btnCopyAll->click();
  VeskWeldClass* copy = welds.GetWeldByName(QStringLiteral("Fillet 6 GP"));
  ASSERT_TRUE(copy);
  // 410 is the stress SetUp gave the source weld, so the value has come through the file and the
  // copy.
  EXPECT_EQ(copy->tensileStress(), 410);
  dialog.btnOK->click();
  // SetUp puts no weld file in dbFolder, so the one loaded here was written by OK. The loaded
  // library lasts only for this statement, so the weld is tested but not kept.
  ASSERT_TRUE(LoadWeldCollection(dbFolder)->GetWeldByName(QStringLiteral("Fillet 6 GP")));
}

// The test registers nothing itself; it looks at what is registered once SetUp has run.
TEST_F(ImportConnectionTest, TheModuleWindowsImportLaunchersAreRegistered) {
  EXPECT_TRUE(HasLibraryEditor(VeskLibraryEditorSet::ImportBolts));
  EXPECT_TRUE(HasLibraryEditor(VeskLibraryEditorSet::ImportWelds));
  EXPECT_TRUE(HasLibraryEditor(VeskLibraryEditorSet::ImportMaterials));
  // Without a module window there is nothing to import into.
  EXPECT_EQ(LibraryEditorFactoryOf(VeskLibraryEditorSet::ImportBolts)(nullptr), nullptr);
}

}  // namespace
