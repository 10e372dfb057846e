// The job details editor, the date dialog, the parties' frames, the client
// search, the client library editor and the dialogs' snapshot command.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "JobRoadTestSupport.h"
#include "ModalCloser.h"
#include "VeskClientCollection.h"
#include "VeskClientDetails.h"
#include "VeskClientDetailsEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskFileUtils.h"
#include "VeskJobDetailsEditor.h"
#include "VeskJobRoad.h"
#include "VeskRename.h"
#include "VeskSelectClient.h"
#include "VeskSelectDate.h"
#include "WidgetTestApp.h"

using namespace road_test;

namespace {

// Runs the job dialogs with no user present: tests fill in fields, send the signals that typing
// would send, press buttons, and then read the job, its client library or the recorded messages.
// The fixture creates a job named "Job" in the test's jobs folder for each test. Answers to
// message boxes and modal dialogs are set up before the call that asks for them. Cancel is checked
// by saving the data to a stream before and after and comparing the bytes. The date tests need no
// job and run without the fixture.
class JobDetailsTest : public JobRoadTest {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is made.
    WidgetTestApp();
    JobRoadTest::SetUp();
    settings->SetLastFileData(jobs, QStringLiteral("Job"));
    job = CreateVeskJob(nullptr, nullptr, QStringLiteral("Job"), jobs, dataBase);
  }
  // The kind decides which list of the library the entry joins, such as clients or architects. The
  // record is made first and filled afterwards, through the pointer the collection returns.
  VeskClientDataClass* AddLibraryEntry(int kind, const QString& name, const QString& town, const QString& address) {
    VeskClientDataClass* r = job->clientCollection()->CreateAndAddClientData(kind);
    r->setName(name);
    r->setSuburb(town);
    r->setAddress(address);
    return r;
  }
  static QStringList Names(const QListWidget* list) {
    QStringList n;
    for (int i = 0; i < list->count(); ++i) n << list->item(i)->text();
    return n;
  }
  std::unique_ptr<VeskJobClass> job;
};

// Drops the time of day, so two moments on the same day compare as equal.
QDate DateOf(TDateTime v) { return DateTimeToQDateTime(v).date(); }

}  // namespace

TEST(SelectDate, FebruaryFollowsTheGregorianCalendar) {
  WidgetTestApp();
  struct Case {
    int year, day;
  } cases[] = {{2024, 29}, {2023, 28}, {2100, 28}, {2000, 29}};
  // 2024 divides by 4 and is a leap year, 2100 divides by 100 but not by 400 and is not, and 2000
  // divides by 400 and is.
  for (const Case& c : cases) {
    TFormVeskSelectDate dialog;
    // Starts on the 31st, so moving to February must cut the day: 31 March 2024 becomes 29
    // February, 31 March 2023 becomes 28 February.
    dialog.initialDate = QDateToDateTime(QDate(c.year, 3, 31));
    dialog.InitialiseData(nullptr, nullptr, nullptr);
    dialog.cbMonth->setCurrentIndex(1);
    if (c.year == 2100) SaveReviewShot(&dialog, "select-date");
    dialog.btnOK->click();
    EXPECT_EQ(DateOf(dialog.currentDate), QDate(c.year, 2, c.day)) << c.year;
  }
  EXPECT_EQ(ClampDayToMonth(2100, 2, 29), 28);
  EXPECT_EQ(ClampDayToMonth(2023, 4, 31), 30);
  TFormVeskSelectDate dialog;
  // No initial date is given here, so the dialog must open on today.
  dialog.InitialiseData(nullptr, nullptr, nullptr);
  EXPECT_EQ(DateOf(QDateToDateTime(dialog.mcDay->selectedDate())), QDate::currentDate());
  // Years run from 1990 to 2500. One step beyond either end is pulled back to that end and not
  // refused.
  dialog.seYear->setValue(1989);
  EXPECT_EQ(dialog.seYear->value(), 1990);
  dialog.seYear->setValue(2501);
  EXPECT_EQ(dialog.seYear->value(), 2500);
}

TEST(SelectDate, TextsOfDatesAndDesignTimes) {
  // A date value of 0 means that no date is known, so it must not be printed as a calendar day.
  EXPECT_EQ(JobDateText(0), QStringLiteral("Unknown"));
  EXPECT_EQ(JobDateText(QDateToDateTime(QDate(2026, 3, 5))), QStringLiteral("05/03/2026"));
  // Same day, other format: here day and month have no leading zeros, while JobDateText() pads
  // both to two digits.
  EXPECT_EQ(ChosenDateText(QDateToDateTime(QDate(2026, 3, 5))), QStringLiteral("5/3/2026"));
  // A start value that no valid time gives, so a call that succeeds without setting t would show
  // up.
  TDateTime t = -1;
  // 123 h 45 min 6 s = 445506 s = 5.15631944... days.
  ASSERT_TRUE(TextToDesignTime(QStringLiteral("123:45:06"), t));
  EXPECT_NEAR(t * 86400.0, 445506.0, 1e-6);
  EXPECT_TRUE(TextToDesignTime(QStringLiteral("00:00:00"), t));
  EXPECT_EQ(t, 0.0);
  // Hours may pass 24, but minutes and seconds end at 59 and each field needs at least two digits:
  // "12:60:00" and "1:2:3" both fail.
  for (const char* bad : {"12:60:00", "12:00:75", "1:2:3", "ab:00:00", ""})
    EXPECT_FALSE(TextToDesignTime(QLatin1String(bad), t)) << bad;
}

TEST_F(JobDetailsTest, DesignTimeOfADayOrMoreIsKeptUntilTheUserChangesIt) {
  job->setDesignTime(2.5);  // 60 hours
  TFormVeskJobDetailsEditor editor;
  editor.InitialiseData(job.get(), nullptr, settings.get());
  EXPECT_EQ(editor.ebDesignTime->text(), QStringLiteral("60:00:00"));
  // The dialog does not close on OK without a reference, so one is filled in although the test is
  // about the design time.
  editor.ebReferenceNo->setText(QStringLiteral("R1"));
  editor.btnOK->click();
  // An exact comparison, since a time the user has not touched must come through OK unchanged.
  EXPECT_EQ(job->designTime(), 2.5);
  TFormVeskJobDetailsEditor again;
  again.InitialiseData(job.get(), nullptr, settings.get());
  again.ebDesignTime->setText(QStringLiteral("100:30:00"));
  // setText() does not send textEdited, the signal Qt keeps for changes by the user, so it is sent
  // by hand to make this count as one.
  emit again.ebDesignTime->textEdited(again.ebDesignTime->text());
  again.btnOK->click();
  // 100:30:00 is 100.5 hours, or 4.1875 days as the job stores it.
  EXPECT_NEAR(job->designTime() * 24.0, 100.5, 1e-9);
}

TEST_F(JobDetailsTest, ReferenceChecks) {
  TFormVeskJobDetailsEditor editor;
  editor.InitialiseData(job.get(), nullptr, settings.get());
  editor.ebReferenceNo->setText(QStringLiteral("Good-1"));
  // The reference is checked when editing finishes, and a valid one goes into the job at once,
  // without OK.
  emit editor.ebReferenceNo->editingFinished();
  EXPECT_EQ(job->refNo(), QStringLiteral("Good-1"));
  for (QChar bad : QStringLiteral("\"'*/:<>?\\|")) {
    VeskHeadlessMessages().clear();
    // Holds two forbidden characters, the one under test and a later '*'. The message must name
    // the first: for '/' the text is "A/B*" and '/' is reported.
    editor.ebReferenceNo->setText(QStringLiteral("A") + bad + QStringLiteral("B*"));
    emit editor.ebReferenceNo->editingFinished();
    EXPECT_EQ(VeskHeadlessMessages().records().value(0).Text,
              QStringLiteral("The reference entered is not valid.\r\nIt contain invalid character '") + bad +
                  QStringLiteral("'."));
    // A refused text is replaced by the last accepted reference, so the field does not keep a
    // value the job has not taken.
    EXPECT_EQ(editor.ebReferenceNo->text(), QStringLiteral("Good-1"));
  }
  // A null character means that nothing forbidden was found; letters beyond ASCII and symbols are
  // allowed.
  EXPECT_TRUE(FirstInvalidReferenceCharacter(QStringLiteral("Ünïcode ✓")).isNull());
  // Blanks only count as no reference: the dialog stays open.
  editor.show();
  editor.ebReferenceNo->setText(QStringLiteral("   "));
  emit editor.ebReferenceNo->editingFinished();
  // The check below reads the first record, so messages from the steps before have to go first.
  VeskHeadlessMessages().clear();
  editor.btnOK->click();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(VeskHeadlessMessages().records().value(0).Text,
            QStringLiteral("No reference has been entered.\r\nYou must enter a reference Number before continuing."));
  editor.reject();
}

TEST_F(JobDetailsTest, CancelRestoresEveryFieldAndTheParties) {
  job->setRefNo(QStringLiteral("R1"));
  job->setName(QStringLiteral("Title"));
  job->client()->setName(QStringLiteral("Ann"));
  job->builder()->setName(QStringLiteral("Bob"));
  // The whole job is saved, so the comparison at the end also covers fields this test does not
  // name.
  VeskMemoryStream before;
  job->SaveIt(before);
  TFormVeskJobDetailsEditor editor;
  editor.InitialiseData(job.get(), nullptr, settings.get());
  editor.ebJobTitle->setText(QStringLiteral("Changed"));
  emit editor.ebJobTitle->editingFinished();
  editor.frames[0]->ebName->setText(QStringLiteral("Zed"));
  emit editor.frames[0]->ebName->editingFinished();
  editor.pcDetails->setCurrentIndex(2);
  // The button takes its text from the current tab, and index 2 is the builder, so the click below
  // clears Bob and not the client.
  EXPECT_EQ(editor.btnClearClients->text(), QStringLiteral("C&lear builders"));
  editor.btnClearClients->click();
  // Set to the opposite of the job's own value, so it is a real change whatever the default is.
  editor.chbAddressAsClients->setChecked(!job->addressAsClients());
  // Added straight to the library and not through the dialog; Cancel has to remove it as well.
  job->clientCollection()->CreateAndAddClientData(cdt_Client)->setName(QStringLiteral("New"));
  // Shows that the edits reached the job while the dialog was open. Without this the comparison
  // after Cancel could pass because nothing had changed.
  ASSERT_EQ(job->client()->name(), QStringLiteral("Zed"));
  editor.reject();
  VeskMemoryStream after;
  job->SaveIt(after);
  EXPECT_EQ(after.data(), before.data());
  EXPECT_EQ(job->name(), QStringLiteral("Title"));
  EXPECT_EQ(job->builder()->name(), QStringLiteral("Bob"));
}

TEST_F(JobDetailsTest, NewJobFileChoice) {
  job->setRefNo(QStringLiteral("R1"));
  job->client()->setName(QStringLiteral("Ann"));
  const QString forty(40, u'n'), fortyOne(41, u'n');
  // The names are 41 and 40 characters long without the extension, one just over the limit and one
  // just on it. The first is refused with a message and the file is asked for again, which takes
  // the second answer.
  std::deque<QString> answers = {jobs + fortyOne + QStringLiteral(".3VJB"), jobs + forty + QStringLiteral(".3VJB")};
  auto choose = [&](const QString&, const QString&) { return QueuedRoadView::Pop(answers); };
  ASSERT_TRUE(ChooseNewJobFile(*job, *settings, choose));
  EXPECT_EQ(settings->lastFileName(), forty);
  EXPECT_EQ(VeskHeadlessMessages().records().value(0).Text,
            QStringLiteral("The file name entered is too long.\r\nPlease enter file name with length less than or "
                           "equal to 40."));
  EXPECT_TRUE(QFileInfo::exists(jobs + forty + QStringLiteral(".LOC")));

  // An existing job: No keeps everything as it was.
  ASSERT_TRUE(RoadWriteBytes(jobs + QStringLiteral("Old.3VJB"), "job"));
  ASSERT_TRUE(RoadWriteBytes(jobs + QStringLiteral("Old.3NBM"), "module"));
  VeskHeadlessMessages().clear();
  // Queued before the call, because the overwrite question comes up inside it.
  VeskHeadlessMessages().queueResult(mrNo);
  answers = {jobs + QStringLiteral("Old.3VJB")};
  EXPECT_FALSE(ChooseNewJobFile(*job, *settings, choose));
  EXPECT_EQ(VeskHeadlessMessages().records().value(0).Text,
            QStringLiteral("Project for Ann, reference R1 saved as ") + jobs +
                QStringLiteral("Old.3VJB already exists!\r\nDo you wish to overwrite all Project files?"));
  // After No the settings still name the job chosen earlier, and the old module file must still be
  // there too.
  EXPECT_EQ(settings->lastFileName(), forty);
  EXPECT_TRUE(QFileInfo::exists(jobs + QStringLiteral("Old.3NBM")));
  // Old module files without a job file go without a question.
  ASSERT_TRUE(QFile::remove(jobs + QStringLiteral("Old.3VJB")));
  VeskHeadlessMessages().clear();
  // The queue was used up by the call before, so it is filled again; one answer is enough when the
  // name is accepted.
  answers = {jobs + QStringLiteral("Old.3VJB")};
  ASSERT_TRUE(ChooseNewJobFile(*job, *settings, choose));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(jobs + QStringLiteral("Old.3NBM")));
  // The lock of the job left went with it.
  EXPECT_FALSE(QFileInfo::exists(jobs + forty + QStringLiteral(".LOC")));
}

// The first "Save job as" of a new user starts in the user's documents
// folder, not in whatever folder the program was started from; later ones
// in the last job's folder while it is there.
TEST_F(JobDetailsTest, TheFileDialogStartsInTheUsersJobsFolder) {
  job->setRefNo(QStringLiteral("R1"));
  QString started;
  // Notes the folder it is offered and returns no file, as a cancelled file dialog would, so
  // ChooseNewJobFile() returns false and nothing is saved.
  auto choose = [&](const QString& folder, const QString&) {
    started = folder;
    return QString();
  };
  settings->SetLastFileData(QString(), QString());
  EXPECT_FALSE(ChooseNewJobFile(*job, *settings, choose));
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The machine running the test may have no documents folder, in which case the home folder is
  // expected.
  EXPECT_EQ(started, FolderWithSeparator(QFileInfo(documents).isDir() ? documents : QDir::homePath()));
  settings->SetLastFileData(jobs, QStringLiteral("J1"));
  EXPECT_FALSE(ChooseNewJobFile(*job, *settings, choose));
  EXPECT_EQ(started, FolderWithSeparator(jobs));
  // This folder has not been created, so the last job's folder must be passed over for the
  // documents folder.
  settings->SetLastFileData(jobs + QStringLiteral("gone/"), QStringLiteral("J1"));
  EXPECT_EQ(VeskJobsFolder(settings.get()), FolderWithSeparator(QFileInfo(documents).isDir() ? documents : QDir::homePath()));
}

TEST_F(JobDetailsTest, ClientSearchNarrowsUntilReset) {
  AddLibraryEntry(cdt_Client, QStringLiteral("Ann"), QStringLiteral("Richmond"), QStringLiteral("1 Main St"));
  // The town begins with a small letter, so that the search for "ri" shows that case is ignored.
  AddLibraryEntry(cdt_Client, QStringLiteral("Bob"), QStringLiteral("ringwood"), QStringLiteral("1 Main St"));
  AddLibraryEntry(cdt_Client, QStringLiteral("Cat"), QStringLiteral("Kew"), QStringLiteral("2 High St"));
  AddLibraryEntry(cdt_Architect, QStringLiteral("Dan"), QStringLiteral("Rye"), QStringLiteral("3 Low St"));
  TFormVeskSelectClient dialog;
  dialog.clientCollection = job->clientCollection();
  dialog.clientDataType = cdt_Client;
  dialog.InitialiseData(job.get(), nullptr, settings.get());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select client"));
  // Dan is an architect, so a search among clients must leave him out.
  EXPECT_EQ(Names(dialog.lbNames), QStringList({"Ann", "Bob", "Cat"}));
  // Two entries at one address list it once.
  EXPECT_EQ(dialog.fieldLists[scbt_Address - 1]->count(), 2);
  dialog.SetSearchBy(scbt_Town);
  dialog.ebSearch->setText(QStringLiteral("ri"));
  emit dialog.ebSearch->textEdited(dialog.ebSearch->text());
  // "ri" fits Richmond and ringwood but not Kew. The first match becomes the current client.
  EXPECT_EQ(Names(dialog.lbNames), QStringList({"Ann", "Bob"}));
  EXPECT_EQ(dialog.currentClientData->name(), QStringLiteral("Ann"));
  dialog.SetSearchBy(scbt_Name);
  // Changing the field searched keeps the narrowed list; the next search works on Ann and Bob, not
  // on the whole library, until Reset().
  EXPECT_EQ(Names(dialog.lbNames), QStringList({"Ann", "Bob"}));
  dialog.ebSearch->setText(QStringLiteral("b"));
  emit dialog.ebSearch->textEdited(dialog.ebSearch->text());
  EXPECT_EQ(Names(dialog.lbNames), QStringList({"Bob"}));
  dialog.Reset();
  EXPECT_EQ(Names(dialog.lbNames), QStringList({"Ann", "Bob", "Cat"}));
  SaveReviewShot(&dialog, "select-client");
}

TEST_F(JobDetailsTest, PartyFrameOffersItsRecordToTheLibrary) {
  TFrameVeskClientDetails frame;
  frame.veskClientData = job->builder();
  frame.clientCollection = job->clientCollection();
  frame.clientDataType = cdt_Builder;
  frame.InitialiseData(job.get(), nullptr, settings.get());
  // SaveData() stops at the first thing missing: with no name it reports that, and with a name but
  // no address it reports the address. Both return false and add nothing.
  EXPECT_FALSE(frame.SaveData());
  frame.ebName->setText(QStringLiteral("Bob"));
  EXPECT_FALSE(frame.SaveData());
  frame.ebAddress->setText(QStringLiteral("1 Main St"));
  frame.ebEmailAddress->setText(QStringLiteral("bob@build.com"));
  EXPECT_TRUE(frame.btnSendEmail->isEnabled());
  // With name and address present the frame asks whether to add the record, and Yes makes
  // SaveData() return true.
  VeskHeadlessMessages().queueResult(mrYes);
  EXPECT_TRUE(frame.SaveData());
  ASSERT_EQ(job->clientCollection()->GetNumberOfClientData(cdt_Builder), 1);
  EXPECT_EQ(job->clientCollection()->GetClientData(cdt_Builder, 1)->emailAddress(), QStringLiteral("bob@build.com"));
  // One letter after the last dot is not enough for an address to send to, so the button goes off
  // again.
  frame.ebEmailAddress->setText(QStringLiteral("bob@build.c"));
  EXPECT_FALSE(frame.btnSendEmail->isEnabled());
  // Bob is now in the library, so the question is about updating his entry, and No makes
  // SaveData() return false.
  VeskHeadlessMessages().queueResult(mrNo);
  EXPECT_FALSE(frame.SaveData());
  EXPECT_EQ(VeskHeadlessMessages().texts(VeskMessageKind::mk_Information).mid(0, 2) +
                VeskHeadlessMessages().dialogs(),
            QStringList({QStringLiteral("No Builder name has been entered."),
                         QStringLiteral("No address for 'Bob' has been entered."),
                         QStringLiteral("Do you wish to add 'Bob' to the list of builder details?"),
                         QStringLiteral("Bob already exists on the list of Builder details.\r\nDo you wish to update "
                                        "this listing with the current name?")}));
}

TEST_F(JobDetailsTest, LibraryEditorDeletesRenamesAndCancelRestoresIt) {
  for (const char* n : {"Ann", "Bob", "Cat"})
    AddLibraryEntry(cdt_Client, QLatin1String(n), QStringLiteral("Kew"), QStringLiteral("1 St"));
  VeskMemoryStream before;
  job->clientCollection()->SaveIt(before);
  // Lets DeleteEntry() run without the confirming question, for which no answer is queued.
  settings->systemData.ConfirmToDelete = false;
  TFormVeskClientDetailsEditor editor;
  editor.clientCollection = job->clientCollection();
  editor.clientDataType = cdt_Client;
  editor.initialName = QStringLiteral("Cat");
  editor.InitialiseData(job.get(), nullptr, settings.get());
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Clients details editor"));
  ASSERT_EQ(editor.selectedEntry()->name(), QStringLiteral("Cat"));
  SaveReviewShot(&editor, "client-library-editor");
  // Deleting the last entry selects the one before it.
  editor.DeleteEntry();
  EXPECT_EQ(editor.selectedEntry()->name(), QStringLiteral("Bob"));
  // A name the list holds in other capitals is refused; the dialog asks again.
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    d->ebName->setText(QStringLiteral("ANN"));
    // Set up before OK is pressed, because the refused name brings the rename dialog up again
    // inside that click. Without an answer the second dialog would wait for a user.
    WhenModal([](QWidget* again) { qobject_cast<QDialog*>(again)->reject(); });
    d->btnOK->click();
  });
  editor.RenameEntry();
  // The two kinds of message are joined, so the test holds whether the refusal is shown as an
  // information or as a dialog.
  EXPECT_TRUE((VeskHeadlessMessages().informations() + VeskHeadlessMessages().dialogs()).contains(
      QStringLiteral("The client name 'ANN' already exists.\r\nEnter a new name before continuing.")));
  EXPECT_EQ(editor.selectedEntry()->name(), QStringLiteral("Bob"));
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    // The blanks around the name are cut off before it is stored, so the list shows "Zoe".
    d->ebName->setText(QStringLiteral("  Zoe "));
    SaveReviewShot(d, "rename");
    d->btnOK->click();
  });
  editor.RenameEntry();
  EXPECT_EQ(Names(editor.lbNames), QStringList({"Ann", "Zoe"}));
  // Two entries are left, so two deletions empty the list; with nothing selected the fields and
  // the Delete button must go off.
  editor.DeleteEntry();
  editor.DeleteEntry();
  EXPECT_EQ(editor.lbNames->count(), 0);
  EXPECT_FALSE(editor.ebAddress->isEnabled());
  EXPECT_FALSE(editor.btnDelete->isEnabled());
  // Cancel must undo three deletions and a rename together, down to the same saved bytes.
  editor.reject();
  VeskMemoryStream after;
  job->clientCollection()->SaveIt(after);
  EXPECT_EQ(after.data(), before.data());
}

TEST_F(JobDetailsTest, SnapshotCommandKinds) {
  VeskClientCollectionClass* library = job->clientCollection();
  AddLibraryEntry(cdt_Client, QStringLiteral("Ann"), QString(), QString());
  // A kind that does not fit the object takes nothing and restores nothing.
  VeskEditorsCommand wrong(library, urest_VeskJob);
  // The command was made for a job but is given a client library, so it must take no snapshot, and
  // Reverse() must then leave the changed name alone.
  wrong.SetUndoValue(library);
  EXPECT_FALSE(wrong.hasSnapshot());
  library->GetClientData(cdt_Client, 1)->setName(QStringLiteral("Changed"));
  wrong.Reverse(nullptr);
  EXPECT_EQ(library->GetClientData(cdt_Client, 1)->name(), QStringLiteral("Changed"));
  // The revisions of a job model with no module model current come back.
  auto model = CreateModel(nullptr, settings.get(), nullptr, QStringLiteral("Job"), jobs, dataBase);
  ASSERT_EQ(model->currentModel(), nullptr);
  model->CreateAndAddRevision()->setDescription(QStringLiteral("first"));
  VeskEditorsCommand revisions(model.get(), urest_VeskRevision);
  revisions.SetUndoValue(model.get());
  EXPECT_TRUE(revisions.hasSnapshot());
  // Two changes follow the snapshot, a second revision and a new text for the first. Reverse()
  // must undo both: one revision again, described as "first".
  model->CreateAndAddRevision();
  model->GetRevision(1)->setDescription(QStringLiteral("edited"));
  revisions.Reverse(model.get());
  ASSERT_EQ(model->numberOfRevisions(), 1);
  EXPECT_EQ(model->GetRevision(1)->description(), QStringLiteral("first"));
}

TEST_F(JobDetailsTest, FitsALaptopScreenWithEveryPartyFieldAtItsHeight) {
  TFormVeskJobDetailsEditor editor;
  editor.InitialiseData(job.get(), nullptr, settings.get());
  // 1366 x 768 less a task bar and the window's title.
  const QSize screen(1366, 768 - 40 - 32);
  // The smallest size the layout allows must fit in 1366 x 696, as 768 - 40 - 32 leaves 696 pixels
  // of height.
  const QSize least = editor.minimumSizeHint();
  EXPECT_LE(least.width(), screen.width());
  EXPECT_LE(least.height(), screen.height());
  // Squeezed to that size the party's fields keep their own height and scroll.
  editor.resize(std::min(editor.width(), screen.width()), screen.height());
  editor.show();
  // Lets Qt carry out the resize and the layout before any heights are read.
  QApplication::processEvents();
  TFrameVeskClientDetails* client = editor.frames[0];
  // On a low window the party's details have to scroll, not shrink: the frame and three of its
  // fields must keep at least their own minimum height.
  EXPECT_GE(client->height(), client->minimumSizeHint().height());
  for (QLineEdit* e : {client->ebName, client->ebAddress, client->ebEmailAddress})
    EXPECT_GE(e->height(), e->minimumSizeHint().height());
  SaveReviewShot(&editor, "job-details-laptop");
  editor.hide();
}
