// The library dialogs' protocol, shown on the steel treatment editor over
// the default libraries, and the treatment editor's own rules.
#include <QLabel>
#include <QPlainTextEdit>

#include "LibraryDialogTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskTreatment.h"
#include "VeskTreatmentEditor.h"

namespace {

// The tests edit through the dialog's methods and cells and compare the library's XML for what is
// in memory and the file's bytes for what is on disk. The two are kept apart because edits reach
// the library at once and the file only at OK.
class TreatmentEditorTest : public LibraryDialogTest {
 protected:
  std::unique_ptr<TFormVeskTreatmentEditor> Open(VeskMaterialCollectionClass* holder, bool withModel) {
    auto dialog = std::make_unique<TFormVeskTreatmentEditor>();
    dialog->materialCollection = holder;
    dialog->spanMaterialType = smt_Steel;
    dialog->InitialiseData(nullptr, withModel ? &model : nullptr, &settings);
    return dialog;
  }
  // The columns used here are 1 for the name, 2 for the description and 3 for the cost per metre.
  // Row 0 is treatment 1 of the library.
  void CommitCell(TFormVeskTreatmentEditor& d, int row, int column, const QString& text) {
    d.StringGrid->CommitFromEditor(d.StringGrid->model()->index(row, column), text, -1);
  }
};

TEST_F(TreatmentEditorTest, AnEditThenCancelLeavesTheLibraryAsItWasWithOrWithoutAJobModel) {
  struct Case {
    bool withModel;
    int undoCopies;
  };
  // The job model and the number of undo copies are crossed. With 0 copies there is no undo
  // history to lean on, and with no model there is no job, yet Cancel must give the same result in
  // all four cases.
  for (const Case c : {Case{true, 6}, Case{false, 6}, Case{true, 0}, Case{false, 0}}) {
    SCOPED_TRACE(testing::Message() << "model " << c.withModel << " copies " << c.undoCopies);
    // Set before the libraries and the dialog are made, so that they are made under this number of
    // copies.
    settings.systemData.NumberOfUndoRedoCopies = c.undoCopies;
    VeskMaterialCollectionClass* holder = c.withModel ? JobLibraries() : LoneLibraries();
    ASSERT_TRUE(holder && holder->steelCollection());
    const QByteArray before = XmlOf(holder->steelCollection());
    const QByteArray file = FileBytes(SteelFile());
    auto d = Open(holder, c.withModel);
    d->AddTreatment(false);
    d->AddTreatment(false);
    CommitCell(*d, 0, 4, QStringLiteral("12.5"));
    // The edits must have reached the library, or the comparison after Cancel would hold without
    // any restoring.
    ASSERT_NE(XmlOf(holder->steelCollection()), before);
    d->btnCancel->click();
    EXPECT_EQ(XmlOf(holder->steelCollection()), before);
    EXPECT_EQ(FileBytes(SteelFile()), file);
  }
}

TEST_F(TreatmentEditorTest, ADamagedLibraryOpensReadOnlyShowingFileAndReasonAndOkWritesNothing) {
  {
    // The braces end the life of f, which flushes and closes the file before the library is loaded
    // from it.
    QFile f(SteelFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The XML starts properly and breaks off inside a tag, so loading fails on its content and not
    // on a file that cannot be found.
    f.write("<?xml version=\"1.0\"?><VeskSteelMaterialCollectionClass><broken");
  }
  const QByteArray damaged = FileBytes(SteelFile());
  VeskMaterialCollectionClass* holder = JobLibraries();
  ASSERT_TRUE(holder->steelCollection()->readOnly());
  VeskHeadlessMessages().clear();
  auto d = Open(holder, true);
  const QString status = d->sbStatus->currentMessage();
  EXPECT_TRUE(status.contains(QStringLiteral("VeskSteelMaterial.3dta"))) << status.toStdString();
  EXPECT_TRUE(status.contains(holder->steelCollection()->loadFailureReason())) << status.toStdString();
  EXPECT_FALSE(holder->steelCollection()->loadFailureReason().isEmpty());
  EXPECT_FALSE(d->btnAdd->isEnabled());
  // Called directly, past the disabled button: the method itself must leave a read-only library
  // alone.
  d->AddTreatment(false);
  EXPECT_EQ(holder->steelCollection()->numberOfTreatments(), 0);
  d->btnOK->click();
  // OK still closes the dialog. There is nothing to save, so no error is shown and the damaged
  // file keeps its bytes.
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  EXPECT_EQ(FileBytes(SteelFile()), damaged);
}

TEST_F(TreatmentEditorTest, ASaveThatCannotWriteNamesTheFileAndKeepsTheDialogOpen) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  ASSERT_TRUE(QFile::remove(SteelFile()));
  // A folder now stands under the file's name, so the file cannot be opened for writing. Removing
  // write permission would not stop a user with full rights. It is done after loading, so the
  // library itself is sound.
  ASSERT_TRUE(QDir().mkdir(SteelFile()));
  auto d = Open(holder, true);
  d->show();
  d->AddTreatment(false);
  // Leaves only the messages of the OK that follows.
  VeskHeadlessMessages().clear();
  d->btnOK->click();
  EXPECT_TRUE(d->isVisible());
  EXPECT_NE(d->result(), QDialog::Accepted);
  // Only the last message is looked at. The test for an empty list comes first because last() must
  // not be called on one; the size check below then fails cleanly.
  const QStringList shown = VeskHeadlessMessages().records().isEmpty()
                                ? QStringList()
                                : QStringList{VeskHeadlessMessages().records().last().Request.Text};
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("VeskSteelMaterial.3dta"))) << shown[0].toStdString();
  // A failed save keeps the added treatment in the library, so the user can try OK again without
  // repeating the work.
  EXPECT_EQ(holder->steelCollection()->numberOfTreatments(), 1) << "the edits stay";
  d->btnCancel->click();
}

TEST_F(TreatmentEditorTest, AnOkThatChangedSomethingWritesTheLibraryAndOneWithoutChangesWritesNothing) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  // A stamp no save would write: the file is left alone when it stays.
  {
    QFile f(SteelFile());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("<!-- untouched -->");
  }
  const QByteArray stamped = FileBytes(SteelFile());
  auto unchanged = Open(holder, true);
  // Nothing was changed, so OK accepts without saving and the stamp survives.
  unchanged->btnOK->click();
  EXPECT_EQ(unchanged->result(), QDialog::Accepted);
  EXPECT_EQ(FileBytes(SteelFile()), stamped);

  auto changed = Open(holder, true);
  changed->AddTreatment(false);
  changed->btnOK->click();
  EXPECT_EQ(changed->result(), QDialog::Accepted);
  const QByteArray written = FileBytes(SteelFile());
  EXPECT_NE(written, stamped);
  // The library files are UTF-16.
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(written.constData()), written.size() / 2);
  // "T _1" is the name given to the first added treatment, so finding it shows that the new
  // content was written and not merely that the stamp has gone.
  EXPECT_TRUE(text.contains(QStringLiteral("T _1")));
}

TEST_F(TreatmentEditorTest, AddNamesTheFirstFreeNumberAndCopiesCountOnTheCopiedName) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskLibraryOfFamily steel(holder, smt_Steel);
  // Works on the library without a dialog, so the naming and copying rules are tested apart from
  // the grid.
  VeskTreatmentListEditing edit(steel);
  VeskTreatmentClass* t1 = edit.Add();
  VeskTreatmentClass* t2 = edit.Add();
  VeskTreatmentClass* t3 = edit.Add();
  EXPECT_EQ(t1->name(), QStringLiteral("T _1"));
  EXPECT_EQ(t2->name(), QStringLiteral("T _2"));
  EXPECT_EQ(t3->name(), QStringLiteral("T _3"));
  // Deleting the second leaves 1 and 3 in use, so the next one added gets 2 and not 4.
  edit.Delete(t2);
  EXPECT_EQ(edit.Add()->name(), QStringLiteral("T _2"));

  VeskTreatmentClass* galv = edit.Add();
  // An empty return means accepted, and other texts are the message to show. The spaces around the
  // name are dropped, as the copies' names below confirm.
  ASSERT_TRUE(edit.Rename(galv, QStringLiteral(" Galv ")).isEmpty());
  galv->setDescription(QStringLiteral("Hot dip"));
  // Cost 0 is the cost per metre, given as the text a user would type.
  ASSERT_TRUE(edit.SetCost(galv, 0, QStringLiteral("12.3")).isEmpty());
  VeskTreatmentClass* c1 = edit.Copy(galv);
  // Copied from Galv again, so the number counts on from that name: Galv_2 and not Galv_1_1.
  VeskTreatmentClass* c2 = edit.Copy(galv);
  EXPECT_EQ(c1->name(), QStringLiteral("Galv_1"));
  EXPECT_EQ(c2->name(), QStringLiteral("Galv_2"));
  EXPECT_EQ(c2->description(), QStringLiteral("Hot dip"));
  EXPECT_DOUBLE_EQ(c2->costPerMeter(), 12.3);
  EXPECT_EQ(VeskTreatmentListEditing::CostText(c2->costPerMeter()), QStringLiteral("12.30"));
  // Names are compared without regard to case, so galv_1 clashes with the copy Galv_1.
  EXPECT_EQ(edit.Rename(t1, QStringLiteral("galv_1")), QStringLiteral("The treatment name 'galv_1' already exists."));
  // The name is trimmed before it is tested, so spaces alone count as empty. The old name stays
  // after either refusal.
  EXPECT_EQ(edit.Rename(t1, QStringLiteral("  ")), QStringLiteral("The treatment name can no be empty string."));
  EXPECT_EQ(t1->name(), QStringLiteral("T _1"));
  // A description typed over lines is stored with its breaks marked.
  t1->setDescription(VeskTreatmentListEditing::EncodedDescription(QStringLiteral("Hot dip\r\nzinc")));
  // A carriage return and a line feed are stored as the text #13#10, which keeps the description
  // on one line. Decoding gives the breaks back.
  EXPECT_EQ(t1->description(), QStringLiteral("Hot dip#13#10zinc"));
  EXPECT_EQ(t1->GetDecodedDescription(), QStringLiteral("Hot dip\r\nzinc"));
  // The stored text is limited to 255 characters: 300 go in and 255 are kept.
  EXPECT_EQ(VeskTreatmentListEditing::EncodedDescription(QString(300, QLatin1Char('d'))).size(), 255);
}

TEST_F(TreatmentEditorTest, ACostCellThatIsNoNumberIsRefusedAndTheCostStays) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->AddTreatment(false);
  // A good value goes in first, so that a refusal has something other than zero to keep.
  CommitCell(*d, 0, 3, QStringLiteral("7.5"));
  VeskTreatmentClass* t = holder->steelCollection()->GetTreatment(1);
  ASSERT_DOUBLE_EQ(t->costPerMeter(), 7.5);
  EXPECT_EQ(d->StringGrid->CellText(0, 3), QStringLiteral("7.50"));
  for (const char* bad : {"", "abc", "nan", "inf", "1,500.5"}) {
    SCOPED_TRACE(bad);
    VeskHeadlessMessages().clear();
    CommitCell(*d, 0, 3, QString::fromLatin1(bad));
    EXPECT_DOUBLE_EQ(t->costPerMeter(), 7.5);
    // The cell must go back as well, or the grid would show a text that the library does not hold.
    EXPECT_EQ(d->StringGrid->CellText(0, 3), QStringLiteral("7.50"));
  }
  d->StringGrid->CancelEditing();
  d->btnCancel->click();
}

TEST_F(TreatmentEditorTest, SortingNeedsTwoTreatments) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  d->AddTreatment(false);
  // One treatment has nothing to be sorted against; the second one enables the button.
  EXPECT_FALSE(d->btnSortAsc->isEnabled());
  d->AddTreatment(false);
  EXPECT_TRUE(d->btnSortAsc->isEnabled());
  d->SortTreatments(1);
  // 1 sorts descending, so T _2 comes first.
  EXPECT_EQ(holder->steelCollection()->GetTreatment(1)->name(), QStringLiteral("T _2"));
  d->btnCancel->click();
  // Both treatments were added in this dialog, so undoing it leaves none.
  EXPECT_EQ(holder->steelCollection()->numberOfTreatments(), 0);
}

// The spelling dialog replaced: every text it was given, and "beem" changed
// to "beam" as the user would change it.
struct FakeSpelling {
  // One list for each check run, so its size is the number of checks and asked[0] holds the texts
  // of the first.
  QList<QStringList> asked;
  QList<bool> explicitChecks;
  QString renameTo;  // what the check turns the name "Galv" into
  // The hooks keep a pointer to this object. It must outlive the dialog that uses them, which is
  // why the tests declare the fake before the dialog.
  VeskGridSpelling Hooks() {
    VeskGridSpelling s;
    s.CheckTexts = [this](QWidget*, const QStringList& texts, bool explicitCheck) {
      asked << texts;
      explicitChecks << explicitCheck;
      // The answer has one text for each text asked, in the same order, since the dialog can match
      // a correction to its cell only by position.
      QStringList out;
      // Taken by value, so the correction is made on a copy and the recorded question stays as it
      // was asked.
      for (QString t : texts) {
        t.replace(QStringLiteral("beem"), QStringLiteral("beam"));
        // Only a text that is exactly "Galv" is renamed; descriptions and other names pass
        // through.
        if (t == QStringLiteral("Galv") && !renameTo.isEmpty()) t = renameTo;
        out << t;
      }
      return out;
    };
    s.Misspelt = [](const QString& text) { return text.contains(QStringLiteral("beem")); };
    return s;
  }
};

TEST_F(TreatmentEditorTest, SpellingChecksNamesAndDescriptionsOnOkAndFromItsButtonAndStoresTheCorrections) {
  struct Case {
    bool doSpellCheck;
    bool fromButton;
    int checks;  // spelling checks run
  };
  // The setting governs the check at OK, and the button works without it. In the third case the
  // setting is off, so the one check counted is the button's and OK adds none.
  for (const Case c : {Case{true, false, 1}, Case{false, false, 0}, Case{false, true, 1}}) {
    SCOPED_TRACE(testing::Message() << "on OK " << c.doSpellCheck << " button " << c.fromButton);
    settings.systemData.DoSpellCheck = c.doSpellCheck;
    // A fresh holder each case: OK keeps the edits of the case before.
    VeskMaterialCollectionClass* holder = LoneLibraries();
    FakeSpelling fake;
    auto d = Open(holder, false);
    // The hooks go in after the dialog is initialised and before the cells are edited.
    d->spelling = fake.Hooks();
    EXPECT_FALSE(d->btnSpellCheck->isEnabled()) << "no treatment is current";
    d->AddTreatment(false);
    d->AddTreatment(false);
    CommitCell(*d, 0, 1, QStringLiteral("Galv"));
    CommitCell(*d, 0, 2, QStringLiteral("Hot dip beem\nzinc"));
    EXPECT_TRUE(d->btnSpellCheck->isEnabled());
    if (c.fromButton) d->btnSpellCheck->click();
    d->btnOK->click();
    ASSERT_EQ(fake.asked.size(), c.checks);
    VeskTreatmentClass* t = holder->steelCollection()->GetTreatment(1);
    if (c.checks == 0) {
      EXPECT_EQ(t->description(), QStringLiteral("Hot dip beem#13#10zinc"));
      // No check ran, so asked is empty and asked[0] below must not be read. The misspelling stays
      // in the stored text.
      continue;
    }
    // Name and description of each treatment in row order. The second description is sent although
    // it is empty, so the positions still match the cells, and the line break is sent as a real
    // one and not as #13#10.
    EXPECT_EQ(fake.asked[0], (QStringList{QStringLiteral("Galv"), QStringLiteral("Hot dip beem\nzinc"),
                                          QStringLiteral("T _2"), QString()}));
    EXPECT_EQ(fake.explicitChecks[0], c.fromButton) << "only the button's check ends with its message";
    // The correction is stored in the marked form again, so the line break survives the way out to
    // the checker and back.
    EXPECT_EQ(t->description(), QStringLiteral("Hot dip beam#13#10zinc"));
  }
}

TEST_F(TreatmentEditorTest, ACorrectedNameThatAnotherTreatmentHoldsIsNotStored) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  FakeSpelling fake;
  // The second treatment is T _2. The fake name differs only in case, so a comparison that minded
  // case would let the duplicate in.
  fake.renameTo = QStringLiteral("t _2");
  auto d = Open(holder, true);
  d->spelling = fake.Hooks();
  d->AddTreatment(false);
  d->AddTreatment(false);
  CommitCell(*d, 0, 1, QStringLiteral("Galv"));
  d->SpellCheckGrid(true);
  EXPECT_EQ(holder->steelCollection()->GetTreatment(1)->name(), QStringLiteral("Galv"));
  // The grid must keep the old name too, or it would show a correction that was not stored.
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("Galv"));
  // The same correction with a name nobody holds is taken, so the refusal above was about the
  // duplicate and not about names in general.
  fake.renameTo = QStringLiteral("Galvanised");
  d->SpellCheckGrid(true);
  EXPECT_EQ(holder->steelCollection()->GetTreatment(1)->name(), QStringLiteral("Galvanised"));
  d->btnCancel->click();
}

TEST_F(TreatmentEditorTest, MisspeltNamesAndDescriptionsAreMarkedWheneverTheGridIsFilled) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  FakeSpelling fake;
  auto d = Open(holder, true);
  d->spelling = fake.Hooks();
  d->AddTreatment(false);
  d->AddTreatment(false);
  // One bad description in row 0 and one bad name in row 1, so each row has a marked and an
  // unmarked cell and a mark on the wrong column would show.
  CommitCell(*d, 0, 2, QStringLiteral("a beem"));
  CommitCell(*d, 1, 1, QStringLiteral("beem paint"));
  EXPECT_TRUE(d->CellMarkedMisspelt(0, 2));
  EXPECT_FALSE(d->CellMarkedMisspelt(0, 1));
  EXPECT_TRUE(d->CellMarkedMisspelt(1, 1));
  EXPECT_FALSE(d->CellMarkedMisspelt(1, 2));
  d->SortTreatments(0);  // "T _1" before "beem paint": the marks follow their rows
  d->FillGrid();
  // The row is found by its text, so the test does not depend on how the sort ranks small and
  // capital letters. With two rows, 1 - painted is the other one.
  const int painted = d->StringGrid->CellText(0, 1) == QStringLiteral("beem paint") ? 0 : 1;
  EXPECT_TRUE(d->CellMarkedMisspelt(painted, 1));
  EXPECT_FALSE(d->CellMarkedMisspelt(1 - painted, 1));
  CommitCell(*d, painted, 1, QStringLiteral("beam paint"));
  EXPECT_FALSE(d->CellMarkedMisspelt(painted, 1)) << "a corrected cell loses its mark";
  d->btnCancel->click();
}

TEST_F(TreatmentEditorTest, TheDescriptionOpensADropDownMemoWhoseLineBreaksAreStoredMarked) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, true);
  // Shown because the memo needs a real size and the focus for the key presses below.
  d->show();
  d->AddTreatment(false);
  VeskTreatmentClass* t = holder->steelCollection()->GetTreatment(1);
  // Set in the stored form and behind the dialog's back, so FillGrid has to be called to bring it
  // into the cell.
  t->setDescription(QStringLiteral("Hot dip#13#10zinc"));
  d->FillGrid();
  EXPECT_EQ(d->StringGrid->CellText(0, 2), QStringLiteral("Hot dip\nzinc"));
  d->StringGrid->SelectCell(0, 2);
  // The cast picks the base view's public edit for one index and opens the editor on that cell
  // without a double click.
  static_cast<QAbstractItemView*>(d->StringGrid)->edit(d->StringGrid->model()->index(0, 2));
  // The memo is created only when editing starts, so it is looked up by its object name after the
  // call.
  auto* memo = d->StringGrid->findChild<QPlainTextEdit*>(QStringLiteral("MemoEditor"));
  ASSERT_TRUE(memo);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Hot dip\nzinc"));
  EXPECT_GE(memo->width(), 300);
  EXPECT_EQ(memo->height(), 180);
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Return);  // a new line, not the end of the edit
  QTest::keyClicks(memo, QStringLiteral("paint"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Hot dip\nzinc\npaint"));
  // With Ctrl held, Enter ends the edit and commits the text, which is why the plain Enter is free
  // to start a new line.
  QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
  // Both breaks are stored marked, the one already there and the one just typed.
  EXPECT_EQ(t->description(), QStringLiteral("Hot dip#13#10zinc#13#10paint"));
  EXPECT_EQ(d->StringGrid->CellText(0, 2), QStringLiteral("Hot dip\nzinc\npaint"));
  d->btnCancel->click();
}

}  // namespace

namespace {

TEST(LibraryStatusBar, AFolderThatDoesNotFitKeepsItsStartAndEndAndLosesItsMiddle) {
  // There is no fixture here, and QApplication::font needs a running application, so it is set up
  // first.
  WidgetTestApp();
  const QFontMetrics metrics(QApplication::font());
  // Forty wide letters in the middle make the path long, so the start and the end can be kept
  // while the middle is cut.
  const QString folder = QStringLiteral("/home/engineer/Database/") + QString(40, QLatin1Char('m')) +
                         QStringLiteral("/Libraries/Steel/");
  // The width allowed is half of what the path needs in this font, so it is too narrow whichever
  // font the machine has.
  const QString shown = ElideFolderText(folder, metrics, metrics.horizontalAdvance(folder) / 2);
  EXPECT_LT(shown.size(), folder.size());
  EXPECT_TRUE(shown.startsWith(QStringLiteral("/home"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("Steel/"))) << shown.toStdString();
  // With 10 pixels to spare the path fits, and it must come back unchanged.
  EXPECT_EQ(ElideFolderText(folder, metrics, metrics.horizontalAdvance(folder) + 10), folder);
}

}  // namespace
