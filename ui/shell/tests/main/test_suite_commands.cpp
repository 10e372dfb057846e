// The suite window's commands: button layouts, backups refused into the
// wrong folders, and the job road walked through the real windows.
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QSet>
#include <QTimer>

#include "../../../../graphics/tests/SvgDisguisedPictures.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "ProgramClassesTestSupport.h"
#include "StartUpTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskClientCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskJobRoad.h"
#include "VeskFileUtils.h"
#include "VeskClientDetails.h"
#include "VeskJob.h"
#include "VeskImportClientData.h"
#include "VeskJobDetailsEditor.h"
#include "VeskJobFiles.h"
#include "VeskMessageForm.h"
#include "VeskModel.h"
#include "VeskModelRegistration.h"
#include "VeskModulePrinting.h"
#include "VeskModelSystemDataEditor.h"
#include "WidgetTestApp.h"
#include "MAPIMail.h"
#include "VeskAboutViewer.h"
#include "ZuriRuvozSystemDataEditor.h"
#include "ZuriRuvozMain.h"
#include "ZuriRuvozStartUpMenuEditor.h"

namespace {

// QLineEdit::setText raises no editingFinished, so the signal is emitted by hand. Handlers tied to
// it then run as they would when a user leaves the field.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  emit edit->editingFinished();
}

// A suite whose settings file holds one user and whose start-up menu answers Choice.
struct SuiteRun {
  // The callback captures this and writes to the members below, so a SuiteRun has to stay where it
  // was built: a copy or a move would leave the window reporting to the old address. It is set
  // here, before Start shows the window.
  explicit SuiteRun(const VeskSuitePaths& paths) : window(paths) {
    SetVeskMainWindow(&window);
    window.onStartUpFinished = [this](bool r) {
      finished = true;
      running = r;
    };
  }
  // A destructor's body runs before the members are destroyed, so the registration is cleared
  // while the window still exists.
  ~SuiteRun() { SetVeskMainWindow(nullptr); }
  // Runs the start-up to its end and tells whether the suite came up. The answer to the menu is
  // registered before the window is shown, because the menu appears in the course of the start-up.
  // A test whose choice opens further dialogs or asks questions has to register those answers
  // before it calls Start.
  bool Start(int choice) {
    WhenDialogAppears<TFormZuriRuvozStartUpMenuEditor>([choice](TFormZuriRuvozStartUpMenuEditor* menu) {
      menu->choice(choice)->click();
      menu->btnOK->click();
    });
    window.show();
    // The flag is tested again in the return, so a wait that ends without the callback gives
    // false, just as a start-up that reports false does.
    WaitUntil([this] { return finished; });
    return finished && running;
  }
  TFormZuriRuvozMain window;
  // Written by the window's callback: finished says that the start-up has ended, running keeps the
  // result it ended with. Start needs both to be true.
  bool finished = false, running = false;
};

// Gives each test a temporary root of its own with settings, job folder and paths below it, so
// nothing one test writes is found by the next. The headless messages are shared by the whole
// process, which is why they are cleared both before and after a test.
class SuiteCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterProgramClasses();
    // Several tests read the first message or compare the whole list, so records of an earlier
    // test would make them fail.
    VeskHeadlessMessages().clear();
    paths = VeskSuitePaths::Below(root.path());
    jobs = root.path() + QStringLiteral("/jobs/");
    QDir().mkpath(jobs);
    // The settings have to be on disk before a window is started on these paths. The name Jane is
    // what the caption test later expects as the current user.
    SaveSettingsWithUsers(paths.SystemPath, {QStringLiteral("Jane")});
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  QTemporaryDir root;
  VeskSuitePaths paths;
  // Ends with a separator, so the tests append a bare file name to it.
  QString jobs;
};

}  // namespace

TEST(SuiteButtons, LayoutsPlaceElevenButtons) {
  const QList<QSize> eleven(11, QSize(100, 60));
  // Centre: four columns of three, three, three and two.
  const QList<QPoint> centre = ArrangeButtonPositions(ba_Center, 1000, 600, eleven, {});
  // A QMap keeps its keys in order, so the values come out by rising x, which is from the left
  // column to the right one. A column not met before starts its count at 0.
  QMap<int, int> perColumn;
  for (const QPoint& p : centre) ++perColumn[p.x()];
  EXPECT_EQ(perColumn.values(), QList<int>({3, 3, 3, 2}));
  // left = (1000 - 4*100 - 4*10 + 10) / 2 = 285; top = (600 - 3*60 - 20) / 2 = 200.
  EXPECT_EQ(centre.first(), QPoint(285, 200));
  // Index 3 opens the second column, as the first holds indices 0 to 2: x = 285 + 100 + 10 = 395,
  // and y is back at the top, 200.
  EXPECT_EQ(centre[3], QPoint(395, 200));
  // Index 10 is the second button of the fourth column, after 3 + 3 + 3 = 9 buttons: x = 285 + 3 *
  // 110 = 615 and y = 200 + 60 + 10 = 270.
  EXPECT_EQ(centre[10], QPoint(615, 270));
  // Top in a window narrower than two buttons: one under the other.
  const QList<QPoint> top = ArrangeButtonPositions(ba_Top, 150, 600, QList<QSize>(3, QSize(100, 60)), {});
  // These rows follow each other without the gap of 10 that the centred layout has: 0, 60, 120.
  EXPECT_EQ(top, QList<QPoint>({{0, 0}, {0, 60}, {0, 120}}));
  // A width of 250 takes two buttons of 100 in a row. The first row stands on the lower edge at
  // 600 - 60 = 540, and the third button wraps to a row above it, at 540 - 60 = 480.
  EXPECT_EQ(ArrangeButtonPositions(ba_Bottom, 250, 600, QList<QSize>(3, QSize(100, 60)), {}),
            QList<QPoint>({{0, 540}, {100, 540}, {0, 480}}));
  // A height of 130 takes two buttons of 60 in a column, so the third starts a new column at x =
  // 100.
  EXPECT_EQ(ArrangeButtonPositions(ba_Left, 500, 130, QList<QSize>(3, QSize(100, 60)), {}),
            QList<QPoint>({{0, 0}, {0, 60}, {100, 0}}));
  // The mirror of the left layout: the first column is at 500 - 100 = 400 and the next one goes
  // inwards, to 300.
  EXPECT_EQ(ArrangeButtonPositions(ba_Right, 500, 130, QList<QSize>(3, QSize(100, 60)), {}),
            QList<QPoint>({{400, 0}, {400, 60}, {300, 0}}));
  const QList<QPoint> custom = {{7, 8}, {9, 10}};
  // Custom positions come back as they were given, neither sorted nor moved to fit the button
  // sizes.
  EXPECT_EQ(ArrangeButtonPositions(ba_Custom, 500, 500, QList<QSize>(2, QSize(10, 10)), custom), custom);
}

TEST(SuiteButtons, SameFolderIgnoresCaseAndSeparator) {
  // The two paths differ in letter case and in the closing separator, and neither difference
  // counts.
  EXPECT_TRUE(IsSameFolder(QStringLiteral("/tmp/DataBase/"), {QStringLiteral("/tmp/database")}));
  // The path is compared after its ".." is resolved. The list may hold an empty entry, which does
  // not keep the later one from matching.
  EXPECT_TRUE(IsSameFolder(QStringLiteral("/tmp/a/../database"), {QString(), QStringLiteral("/tmp/database/")}));
  // Only the folder itself matches: one that lies inside a listed folder is a different folder.
  EXPECT_FALSE(IsSameFolder(QStringLiteral("/tmp/database/backup"), {QStringLiteral("/tmp/database")}));
}

// Two windows are run one after the other in separate blocks. The first is destroyed before the
// second starts, so what the second shows can only have come from the files on disk.
TEST_F(SuiteCommandsTest, NewJobSavedClosedAndOpenedAgainThroughTheWindows) {
  {
    SuiteRun run(paths);
    // The window asks this function for a file in place of a file dialog, so no one has to answer
    // one while the test runs.
    run.window.chooseFileToSave = [this](const QString&, const QString&) { return jobs + QStringLiteral("House.3VJB"); };
    // Registered before Start, since the details editor opens while the new job is being made,
    // before Start has returned.
    WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
      TypeInto(editor->ebReferenceNo, QStringLiteral("J-101"));
      TypeInto(editor->ebJobTitle, QStringLiteral("Smith residence"));
      TypeInto(editor->ebInvoiceNumber, QStringLiteral("INV 7"));
      editor->cbStatus->setCurrentIndex(1);
      // Changing the index in code does not emit activated, which QComboBox keeps for a user's
      // choice, so the signal is sent by hand.
      emit editor->cbStatus->activated(1);
      // The tick is taken away before the job's address is typed. The job and its client then have
      // different addresses, 12 Site Road and 3 Home St, so a mix-up of the two would show when
      // they are read back.
      editor->chbAddressAsClients->setChecked(false);
      TypeInto(editor->ebAddress, QStringLiteral("12 Site Road"));
      editor->rebBrief->setPlainText(QStringLiteral("Timber floor and roof"));
      TFrameVeskClientDetails* client = editor->frames[0];
      TypeInto(client->ebName, QStringLiteral("Mary Smith"));
      TypeInto(client->ebAddress, QStringLiteral("3 Home St"));
      TypeInto(client->ebEmailAddress, QStringLiteral("mary@smith.com.au"));
      // The second party is typed on its own page, and the first page is brought back before the
      // picture is taken.
      editor->pcDetails->setCurrentIndex(1);
      TypeInto(editor->frames[1]->ebName, QStringLiteral("Arch Co"));
      editor->pcDetails->setCurrentIndex(0);
      SaveReviewShot(editor, "job-details");
      // click() does not move the keyboard focus. Going into the brief and on to the button makes
      // the brief lose the focus before OK, as it would under a user's hand.
      editor->rebBrief->setFocus();
      editor->btnOK->setFocus();
      editor->btnOK->click();
    });
    // On a failure the number of recorded messages is printed, which tells whether a message was
    // shown on the way.
    ASSERT_TRUE(run.Start(suc_NewJob)) << VeskHeadlessMessages().records().size();
    VeskJobRoadClass* road = run.window.veskJobRoad();
    ASSERT_TRUE(road->job());
    // Both files are expected before any Save command: the new job is written at once, and the
    // .LOC file beside it marks it as open.
    EXPECT_TRUE(QFileInfo::exists(jobs + QStringLiteral("House.3VJB")));
    EXPECT_TRUE(QFileInfo::exists(jobs + QStringLiteral("House.LOC")));
    // The job details button is there and works; the modules wait for the launcher.
    EXPECT_TRUE(run.window.Buttons[9]->isVisible());
    EXPECT_TRUE(run.window.Buttons[9]->isEnabled());
    // The greyed button with a job open: its hint below has to give the version as the reason, not
    // the lack of a job.
    EXPECT_FALSE(run.window.Buttons[3]->isEnabled());
    // Each button says what its module does; a greyed one also why.
    EXPECT_EQ(run.window.Buttons[3]->toolTip(),
              QStringLiteral("Beams and columns in timber, steel and concrete: analysis and design\n"
                             "Not available in this version"));
    // The status tip carries just the reason, while the tool tip puts the description on a line
    // before it.
    EXPECT_EQ(run.window.Buttons[3]->statusTip(), QStringLiteral("Not available in this version"));
    EXPECT_EQ(run.window.Buttons[9]->toolTip(), QStringLiteral("The job's title, reference, client and the other parties to it"));
    for (QPushButton* b : run.window.Buttons) EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();
    // The other reason for a greyed button is asked of the function directly, because this window
    // has a job open and so would not show it.
    EXPECT_EQ(SuiteButtonHint(true, false), QStringLiteral("Open or create a job first"));
    SaveReviewShot(&run.window, "suite-window-job");
    // A second edit of the details, then Save.
    WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
      TypeInto(editor->ebPostCode, QStringLiteral("3121"));
      editor->btnOK->click();
    });
    // The answer to the editor is registered before this click, as the click is what opens it.
    run.window.Buttons[9]->click();
    EXPECT_TRUE(run.window.ActionSave->isEnabled());
    run.window.ActionSave->trigger();
    // After the save the road reports nothing left to write, so the close that follows has no
    // unsaved edit of the post code to deal with.
    EXPECT_FALSE(road->IsModelModified());
    run.window.close();
    // The lock lasts as long as the job is open in this window, and closing takes it away.
    EXPECT_FALSE(QFileInfo::exists(jobs + QStringLiteral("House.LOC")));
  }
  {
    SuiteRun run(paths);
    // The last job is found through the settings the first window left under the same paths. No
    // file chooser is set here, so the job has to come from there.
    ASSERT_TRUE(run.Start(suc_OpenLastJob));
    const VeskJobClass* job = run.window.veskJobRoad()->job();
    ASSERT_TRUE(job);
    // The expectations below sit in a handler that runs only if the editor appears. Without this
    // flag a command that opened nothing would let the test pass.
    bool seen = false;
    WhenDialogAppears<TFormVeskJobDetailsEditor>([&seen](TFormVeskJobDetailsEditor* editor) {
      seen = true;
      EXPECT_EQ(editor->ebReferenceNo->text(), QStringLiteral("J-101"));
      EXPECT_EQ(editor->ebJobTitle->text(), QStringLiteral("Smith residence"));
      EXPECT_EQ(editor->ebInvoiceNumber->text(), QStringLiteral("INV 7"));
      // The first window chose index 1, and this is the text that index stands for.
      EXPECT_EQ(editor->cbStatus->currentText(), QStringLiteral("In Progress"));
      EXPECT_FALSE(editor->chbAddressAsClients->isChecked());
      EXPECT_EQ(editor->ebAddress->text(), QStringLiteral("12 Site Road"));
      // This value comes from the second edit, so it also proves that the later Save reached the
      // file and not just the first writing of the new job.
      EXPECT_EQ(editor->ebPostCode->text(), QStringLiteral("3121"));
      EXPECT_EQ(editor->rebBrief->toPlainText(), QStringLiteral("Timber floor and roof"));
      EXPECT_EQ(editor->frames[0]->ebName->text(), QStringLiteral("Mary Smith"));
      EXPECT_EQ(editor->frames[0]->ebAddress->text(), QStringLiteral("3 Home St"));
      EXPECT_EQ(editor->frames[0]->ebEmailAddress->text(), QStringLiteral("mary@smith.com.au"));
      EXPECT_TRUE(editor->frames[0]->btnSendEmail->isEnabled());
      EXPECT_EQ(editor->frames[1]->ebName->text(), QStringLiteral("Arch Co"));
      EXPECT_NE(editor->ebCreationDate->text(), QStringLiteral("Unknown"));
      // Left by reject, so that reading the values back changes nothing in the job.
      editor->reject();
    });
    run.window.ActionRunJobDetails->trigger();
    EXPECT_TRUE(seen);
    run.window.close();
  }
}

// The window's background shows the job's photo, or else the chosen
// background picture, only as a raster picture: an SVG picture under a
// raster name shows the logo and opens nothing it names outside its folder
// nor the FIFO beside it.
TEST_F(SuiteCommandsTest, TheBackgroundShowsThePhotoOrPictureOnlyAsARasterPicture) {
  TSvgDisguisedPictures pictures;
  // Without the pictures on disk the loop below would prove nothing, so the test stops here.
  ASSERT_TRUE(pictures.made);
  SuiteRun run(paths);
  run.window.chooseFileToSave = [this](const QString&, const QString&) { return jobs + QStringLiteral("House.3VJB"); };
  // The file the photo chooser will give. The handler holds it by reference, so each round sets it
  // anew and the same handler serves them all.
  QString photo;
  // Drives the editor through its photo button and OK. An empty photo makes the chooser return an
  // empty name, which leaves the job without a photo.
  const auto choosePhoto = [&photo](TFormVeskJobDetailsEditor* editor) {
    editor->choosePhotoFile = [&photo](const QString&, const QString&) { return photo; };
    editor->btnPhoto->click();
    editor->btnOK->click();
  };
  WhenDialogAppears<TFormVeskJobDetailsEditor>([&](TFormVeskJobDetailsEditor* editor) {
    TypeInto(editor->ebReferenceNo, QStringLiteral("J-102"));
    editor->btnOK->click();
  });
  ASSERT_TRUE(run.Start(suc_NewJob));
  // The middle of the background: red only for the red picture.
  const auto red = [&run] {
    const QImage shown = run.window.background->pixmap().toImage();
    // A null image is tested first, as it has no pixel to read. The colour has to be exactly red,
    // so the logo or an empty background gives false.
    return !shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(Qt::red);
  };
  VeskSystemDataClass* settings = run.window.GetCurrentSystemData();
  ASSERT_TRUE(settings);
  // The photo is tried first and the settings' picture second. In each round one source is filled
  // and the other is empty, so whatever shows can only come from the source under test.
  for (const bool asPhoto : {true, false}) {
    SCOPED_TRACE(asPhoto ? "the job's photo" : "the background picture");
    // The good picture is put last. The second pass therefore begins with a hostile file straight
    // after red was on show, and a background that was not renewed would be caught.
    const QStringList files = pictures.hostile() << pictures.good();
    for (const QString& file : files) {
      SCOPED_TRACE(file.toStdString());
      photo = asPhoto ? file : QString();
      settings->setMainFormBMP(asPhoto ? QString() : file);
      // The path is emptied before the editor runs, so the photo found afterwards was set by this
      // round and is not left from the one before.
      run.window.veskJobRoad()->job()->setPhotoPath(QString());
      // Registered again in each round, once for each editor that is opened.
      WhenDialogAppears<TFormVeskJobDetailsEditor>(choosePhoto);
      run.window.Buttons[9]->click();
      EXPECT_EQ(run.window.veskJobRoad()->job()->photoPath(), photo);
      // Both directions are checked: the good picture has to be drawn and each of the others has
      // to leave the middle not red.
      EXPECT_EQ(red(), file == pictures.good());
    }
  }
  // Asked once after both passes, so it covers the files tried as photo and as background alike.
  EXPECT_FALSE(pictures.opened());
  settings->setMainFormBMP(QString());
  // Each round changed the job, so it is saved before the window is closed.
  run.window.ActionSave->trigger();
  run.window.close();
}

// Tries both backup commands on a folder they must refuse, compares the database folder before and
// after, and then shows that a different folder is accepted, so the refusal is due to the folder
// and not to the command.
TEST_F(SuiteCommandsTest, BackupsIntoTheDatabaseOrJobFolderAreRefused) {
  SuiteRun run(paths);
  run.window.chooseFileToSave = [this](const QString&, const QString&) { return jobs + QStringLiteral("B.3VJB"); };
  WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
    TypeInto(editor->ebReferenceNo, QStringLiteral("B1"));
    editor->btnOK->click();
  });
  ASSERT_TRUE(run.Start(suc_NewJob));
  const QString db = run.window.GetCurrentSystemData()->dataBaseSystemPath();
  // The names in the folder before the refused backup, to be compared with those after it.
  const QStringList before = QDir(db).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  run.window.chooseFolder = [db](const QString&, const QString&) { return db; };
  // The start-up may have left messages, and the comparison below is with the whole list, so they
  // are cleared first.
  VeskHeadlessMessages().clear();
  run.window.BackupDataBases();
  // Only the chooser's answer changes between the two commands: the database folder for the first,
  // the job's own folder for the second.
  run.window.chooseFolder = [this](const QString&, const QString&) { return jobs; };
  run.window.BackupProject();
  EXPECT_EQ(VeskHeadlessMessages().informations() + VeskHeadlessMessages().dialogs(),
            QStringList({QStringLiteral("You can not backup the Data Base into the ZURIRuvoz directory or the "
                                        "DataBase Directory."),
                         QStringLiteral("You can not backup the Project Data into the current Project directory.")}));
  QStringList after = QDir(db).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  // The entry "database backup" is taken out of both lists, so its presence or absence does not
  // decide the result. All other names have to be the same.
  after.removeAll(QStringLiteral("database backup"));
  QStringList expected = before;
  expected.removeAll(QStringLiteral("database backup"));
  EXPECT_EQ(after, expected);
  // A folder of its own takes the project backup.
  const QString target = root.path() + QStringLiteral("/copy/");
  QDir().mkpath(target);
  run.window.chooseFolder = [target](const QString&, const QString&) { return target; };
  run.window.BackupProject();
  // The job file keeps its name in the backup folder.
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("B.3VJB")));
  run.window.close();
}

// A project backup holds the frame file the job's frame model reads from
// another folder; restored where that file is gone, the job reads it from
// its own folder. The chooser makes no folder the user did not choose, and
// the restore's opens where the backup went.
TEST_F(SuiteCommandsTest, AProjectBackupHoldsTheFrameFileItsJobReads) {
  SuiteRun run(paths);
  run.window.chooseFileToSave = [this](const QString&, const QString&) { return jobs + QStringLiteral("P.3VJB"); };
  WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
    TypeInto(editor->ebReferenceNo, QStringLiteral("P1"));
    editor->btnOK->click();
  });
  ASSERT_TRUE(run.Start(suc_NewJob));
  VeskJobRoadClass* road = run.window.veskJobRoad();
  // The cast gives null if the model is of another class, and the assertion below then stops the
  // test before the pointer is used.
  auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp);
  // A folder beside the job folder, not in it. Otherwise the frame file would already lie with the
  // job and the backup would have nothing to fetch.
  const QString site = root.path() + QStringLiteral("/site/");
  QDir().mkpath(site);
  ASSERT_TRUE(QFile::copy(QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../beamcolumn/tests/data/frame/frame_multi.txt")),
                          site + QStringLiteral("portal.txt")));
  // The frame model is added directly and not through a window: the file is named first, then
  // read, since the loading takes its data from the named file.
  VeskCompFrameModelClass* frame = comp->CreateAndAddFrameModel(fmt_MultiFrame);
  frame->setSourceFile(site + QStringLiteral("portal.txt"));
  ASSERT_TRUE(frame->LoadDataFromFile(nullptr));
  // The change was made behind the windows, so the model is marked as modified by hand before the
  // job is saved.
  comp->SetModified();
  ASSERT_TRUE(road->SaveJob());

  // This folder is not created by the test. The files expected in it below show that the backup
  // makes the chosen folder when it is missing.
  const QString target = root.path() + QStringLiteral("/usb/backup/");
  QString offered;
  run.window.chooseFolder = [&](const QString&, const QString& start) {
    // The folder the chooser would open at is kept, as the test checks what was offered as well as
    // what was done.
    offered = start;
    return target;
  };
  VeskHeadlessMessages().clear();
  run.window.BackupProject();
  EXPECT_EQ(offered, jobs) << "no backup folder yet: the job's own";
  // The name of a backup folder for this job must not have been created merely by asking the user
  // for one.
  EXPECT_FALSE(QDir(jobs + QStringLiteral("P(user backup)")).exists());
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("P.3VJB")));
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("portal.txt")));

  // As on another machine: the frame file's folder is not there.
  ASSERT_TRUE(QDir(site).removeRecursively());
  run.window.chooseFolder = [&](const QString&, const QString& start) {
    offered = start;
    return target;
  };
  run.window.RestoreProject();
  // The offered folder may come with or without its closing separator, so one is put on before the
  // comparison.
  EXPECT_EQ(FolderWithSeparator(offered), target);
  // The model is asked for again after the restore, and the old comp and frame pointers are not
  // used any more: the restore reads the job anew, so they might point to objects that are gone.
  comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp && comp->numberOfFrameModels() == 1);
  // Frame models are counted from 1, so with one model the first is also the last.
  frame = comp->GetFrameModel(1);
  EXPECT_TRUE(QFileInfo::exists(jobs + QStringLiteral("portal.txt")));
  // The path in the model has changed from the site folder to the job's folder. Copying the file
  // alone would not be enough.
  EXPECT_EQ(frame->sourceFile(), jobs + QStringLiteral("portal.txt"));
  EXPECT_TRUE(QFileInfo(frame->sourceFile()).isFile());
  // The nodes show that the frame's data is there after the restore and not just its file name.
  EXPECT_EQ(frame->numberOfNodes(), 4);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().contains(QStringLiteral("Project Data has now been restored.")))
      << (VeskHeadlessMessages().informations() + VeskHeadlessMessages().dialogs()).join(u'|').toStdString();
  run.window.close();
}

// Two frame files of one name from two folders: the backup keeps the first
// by its name and names the second, which would come back as the first.
TEST_F(SuiteCommandsTest, AProjectBackupNamesTheFileWhoseNameAnotherTook) {
  SuiteRun run(paths);
  run.window.chooseFileToSave = [this](const QString&, const QString&) { return jobs + QStringLiteral("N.3VJB"); };
  WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
    TypeInto(editor->ebReferenceNo, QStringLiteral("N1"));
    editor->btnOK->click();
  });
  ASSERT_TRUE(run.Start(suc_NewJob));
  VeskJobRoadClass* road = run.window.veskJobRoad();
  auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp);
  const QString source = QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../beamcolumn/tests/data/frame/frame_multi.txt"));
  // The order matters: east is added first and so keeps the name portal.txt in the backup, and
  // west is the one to be reported.
  for (const char* name : {"east", "west"}) {
    const QString site = root.path() + QStringLiteral("/site/") + QLatin1String(name) + u'/';
    QDir().mkpath(site);
    QFile in(source), out(site + QStringLiteral("portal.txt"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    // One more line end makes the west file differ from the east one. The comparison below can
    // then tell which of the two was kept.
    out.write(in.readAll() + (name[0] == 'w' ? "\n" : ""));  // the west one of other bytes
    // Closed before the frame is loaded, so the bytes still held in the buffer are on disk when
    // the loader opens the file.
    out.close();
    VeskCompFrameModelClass* frame = comp->CreateAndAddFrameModel(fmt_MultiFrame);
    frame->setSourceFile(out.fileName());
    ASSERT_TRUE(frame->LoadDataFromFile(nullptr)) << name;
  }
  comp->SetModified();
  ASSERT_TRUE(road->SaveJob());
  const QString target = root.path() + QStringLiteral("/usb/backup/");
  run.window.chooseFolder = [&](const QString&, const QString&) { return target; };
  VeskHeadlessMessages().clear();
  run.window.BackupProject();
  const auto bytes = [](const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // The copy under the shared name has to be the first file, byte for byte: the second must not
  // have been written over it.
  EXPECT_EQ(bytes(target + QStringLiteral("portal.txt")), bytes(root.path() + QStringLiteral("/site/east/portal.txt")));
  // The whole list is compared, so the backup is reported in a single message, which names the
  // west file by its full path and does not mention the east one.
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Project Data has now been backed up, without these files it prints (rename "
                                       "them to keep them):\r\n") +
                        root.path() + QStringLiteral("/site/west/portal.txt: another file of the backup has its name")})
      << VeskHeadlessMessages().informations().join(u'|').toStdString();
  run.window.close();
}

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so a caller that must
// tell them apart has to check for the file itself.
QByteArray FileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture with a style sheet and an image beside it, by the names given.
QByteArray PictureLinking(const char* styleSheet, const char* image) {
  // Both names go into the XML without escaping, so they have to be free of quotes, ampersands and
  // angle brackets. Being plain names, they are resolved against the folder the picture lies in.
  return QByteArray("<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/css\" href=\"") + styleSheet +
         "\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" "
         "height=\"100\"><image width=\"10\" height=\"10\" xlink:href=\"" + image + "\"/></svg>";
}

bool WriteFile(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  // True only if the file took all the bytes. The file is closed as the function returns, so the
  // caller can read it at once.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The colour is what makes two pictures of one name differ in their bytes: the tests write a red
// one beside the linking picture and a blue one as another job's.
bool WritePng(const QString& file, Qt::GlobalColor colour) {
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(colour);
  return picture.save(file, "PNG");
}

// A new job of the name whose frame model reads the frame file and shows
// the picture of the folder Site, linking the style sheet and image beside
// it, saved and backed up with Backup Project; the backup's folder, empty
// on a failure. The messages shown before the backup are cleared.
QString BackUpJobShowingPicture(SuiteRun& run, const QString& root, const QString& jobs, const QString& name,
                                const char* styleSheet, const char* image) {
  const QString site = root + QStringLiteral("/site/");
  QDir().mkpath(site);
  // The linked files are written under the names the caller gives. With P.3VJB as the style sheet,
  // the site folder holds a style sheet that carries a job file's name, which is the clash one of
  // the tests needs.
  if (!WriteFile(site + QStringLiteral("picture.svg"), PictureLinking(styleSheet, image)) ||
      !WriteFile(site + QLatin1String(styleSheet), "rect { fill: red }") || !WritePng(site + QLatin1String(image), Qt::red))
    return {};
  // The names are copied into the function, because the window keeps it after this helper has
  // returned and the caller's temporaries are gone.
  run.window.chooseFileToSave = [jobs, name](const QString&, const QString&) { return jobs + name + QStringLiteral(".3VJB"); };
  WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
    TypeInto(editor->ebReferenceNo, QStringLiteral("J1"));
    editor->btnOK->click();
  });
  if (!run.Start(suc_NewJob)) return {};
  auto* comp = dynamic_cast<VeskCompModelClass*>(run.window.veskJobRoad()->model()->compModel());
  if (!comp || !QFile::copy(QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR
                                                           "/../../../../beamcolumn/tests/data/frame/frame_multi.txt")),
                            site + QStringLiteral("portal.txt")))
    return {};
  VeskCompFrameModelClass* frame = comp->CreateAndAddFrameModel(fmt_MultiFrame);
  frame->setSourceFile(site + QStringLiteral("portal.txt"));
  if (!frame->LoadDataFromFile(nullptr)) return {};
  // The picture is set on the frame only here. The style sheet and image are not named to the job
  // at all, so the backup can learn of them just from the picture's own links.
  frame->setImageFile(site + QStringLiteral("picture.svg"));
  comp->SetModified();
  if (!run.window.veskJobRoad()->SaveJob()) return {};
  const QString target = root + QStringLiteral("/usb/backup/");
  // This chooser stays in place after the return, so a later RestoreProject on the same window is
  // given the same backup folder.
  run.window.chooseFolder = [target](const QString&, const QString&) { return target; };
  // Cleared directly before the backup, so that the caller finds the backup's messages alone.
  VeskHeadlessMessages().clear();
  run.window.BackupProject();
  return target;
}

}  // namespace

// The frame's picture links a style sheet and an image named as the job's
// file and model: the backup keeps the job's own, byte for byte, and its
// message names the two it did not keep.
TEST_F(SuiteCommandsTest, AProjectBackupKeepsTheJobsFilesAndNamesPictureLinksOfTheirNames) {
  SuiteRun run(paths);
  // The job is called P as well, so the linked P.3VJB and P.3MOD have the names of its own files.
  const QString target = BackUpJobShowingPicture(run, root.path(), jobs, QStringLiteral("P"), "P.3VJB", "P.3MOD");
  ASSERT_FALSE(target.isEmpty());
  const QString site = root.path() + QStringLiteral("/site/");
  // Both left-out files are named in one message, in the order style sheet, then image, each with
  // its path in the site folder.
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Project Data has now been backed up, without these files it prints (rename "
                                       "them to keep them):\r\n") +
                        site + QStringLiteral("P.3VJB: its name is that of a job's file\r\n") + site +
                        QStringLiteral("P.3MOD: its name is that of a job's file")})
      << VeskHeadlessMessages().informations().join(u'|').toStdString();
  // The picture itself has no clashing name and is kept, although the two files it links are not.
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("picture.svg")));
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("portal.txt")));
  // Every file of the job in the backup is the job's: the job file, and
  // each module file of its archive.
  ASSERT_TRUE(run.window.veskJobRoad()->job()->zipJobFiles());
  EXPECT_EQ(FileBytes(target + QStringLiteral("P.3VJB")), FileBytes(jobs + QStringLiteral("P.3VJB")));
  // The archive is copied to a temporary folder and unpacked there, so neither the backup nor the
  // job's folder is changed by looking into it.
  QTemporaryDir unpacked;
  ASSERT_TRUE(QFile::copy(target + QStringLiteral("P.zip"), unpacked.filePath(QStringLiteral("P.zip"))));
  ASSERT_TRUE(ExtractJobArchive(unpacked.path(), QStringLiteral("P")));
  const QStringList modules = QDir(unpacked.path()).entryList(QDir::Files);
  // Makes sure that the model was in the archive: the loop below compares just what it finds and
  // would pass on an empty folder.
  EXPECT_TRUE(modules.contains(QStringLiteral("P.3MOD"))) << modules.join(u',').toStdString();
  for (const QString& module : modules)
    EXPECT_EQ(FileBytes(unpacked.filePath(module)), FileBytes(jobs + module)) << module.toStdString();
  run.window.close();
}

// Restored into a folder where another job's restore put a logo of the
// name its picture links: the logo stays, the picture that would print it
// is not copied, and the message names both. The frame file comes back.
TEST_F(SuiteCommandsTest, AProjectRestoreReplacesNothingInTheJobsFolderAndNamesWhatItLeftOut) {
  SuiteRun run(paths);
  const QString target = BackUpJobShowingPicture(run, root.path(), jobs, QStringLiteral("R"), "style.css", "logo.png");
  ASSERT_FALSE(target.isEmpty());
  const QString site = root.path() + QStringLiteral("/site/");
  // The same helper with names that clash with nothing gives the plain message. What the restore
  // leaves out later is thus not due to a backup that was already short.
  ASSERT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("Project Data has now been backed up.")});
  ASSERT_TRUE(QFileInfo::exists(target + QStringLiteral("logo.png")));

  // Another machine: the site's folder is not there, and the job's folder
  // holds another job's logo.
  ASSERT_TRUE(QDir(site).removeRecursively());
  // The same name as the job's red logo but another colour, so the bytes show which of the two is
  // in the folder after the restore.
  ASSERT_TRUE(WritePng(jobs + QStringLiteral("logo.png"), Qt::blue));
  const QByteArray otherLogo = FileBytes(jobs + QStringLiteral("logo.png"));
  // The backup's message has been checked above. It is cleared so that the list below holds what
  // the restore says.
  VeskHeadlessMessages().clear();
  run.window.RestoreProject();
  EXPECT_EQ(FileBytes(jobs + QStringLiteral("logo.png")), otherLogo);
  EXPECT_FALSE(QFileInfo::exists(jobs + QStringLiteral("picture.svg")));
  // The style sheet has no clash of its own, but it is needed only by the picture that was left
  // out, and so it is not copied either.
  EXPECT_FALSE(QFileInfo::exists(jobs + QStringLiteral("style.css")));
  EXPECT_TRUE(QFileInfo::exists(jobs + QStringLiteral("portal.txt")));
  // The message tells the two reasons apart: the logo is left out for its own name, the picture
  // for what it links. The style sheet, which merely goes with the picture, is not listed.
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Project Data has now been restored, without these files it prints, which were "
                                       "not copied into the job's folder:\r\n") +
                        jobs + QStringLiteral("logo.png: another file of its name is in the job's folder\r\n") + jobs +
                        QStringLiteral("picture.svg: it links logo.png, whose name another file in the job's folder "
                                       "has: it would draw that file")})
      << VeskHeadlessMessages().informations().join(u'|').toStdString();
  run.window.close();
}

TEST_F(SuiteCommandsTest, ModelOptionsAndClientImportFromTheSetAndFileMenus) {
  SuiteRun run(paths);
  run.window.chooseFileToSave = [this](const QString&, const QString&) { return jobs + QStringLiteral("M.3VJB"); };
  WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
    TypeInto(editor->ebReferenceNo, QStringLiteral("M1"));
    editor->btnOK->click();
  });
  ASSERT_TRUE(run.Start(suc_NewJob));
  QStringList setItems;
  for (QAction* a : run.window.menuSet->actions()) setItems << a->text();
  // Taking two entries from the place of the first one checks that they are neighbours in this
  // order, wherever in the menu they stand.
  EXPECT_EQ(setItems.mid(setItems.indexOf(QStringLiteral("Spelling settings...")), 2),
            QStringList({"Spelling settings...", "Model system options..."}));
  EXPECT_TRUE(run.window.ActionImportClients->isEnabled());

  // A new material code brings the libraries of that code.
  VeskModelClass* model = run.window.veskJobRoad()->model();
  // The job has to start on another code than the one chosen below, or the change would prove
  // nothing.
  ASSERT_EQ(model->materialCodeType(), mct_Australia);
  WhenDialogAppears<TFormVeskModelSystemDataEditor>([](TFormVeskModelSystemDataEditor* editor) {
    // The entry is looked up by its text, so the test does not depend on its place in the list.
    // The signal that follows is sent by hand, as for the other combo box.
    editor->cbMaterialCode->setCurrentIndex(editor->cbMaterialCode->findText(QStringLiteral("New Zealand code")));
    emit editor->cbMaterialCode->activated(editor->cbMaterialCode->currentIndex());
    editor->btnOK->click();
  });
  run.window.ActionModelSystemOptions->trigger();
  EXPECT_EQ(model->materialCodeType(), mct_NewZealand);
  EXPECT_NE(model->materialLibraries(), nullptr);

  // Clients from another database folder reach the job and the library file.
  const QString other = root.path() + QStringLiteral("/other/");
  QDir().mkpath(other);
  {
    // The source collection lives in this block only. After it the client exists just in the saved
    // file, which the import has to read.
    VeskClientCollectionClass source(nullptr);
    source.CreateAndAddClientData(cdt_Architect)->setName(QStringLiteral("Ivy Plans"));
    source.SaveCollection(other, nullptr);
  }
  run.window.chooseFolder = [other](const QString&, const QString&) { return other; };
  // The steps depend on each other: the source folder is opened first, then the kind is set, and
  // then all clients shown for that kind are copied before OK takes them over.
  WhenDialogAppears<TFormVeskImportClientData>([](TFormVeskImportClientData* dialog) {
    dialog->btnOpenSource->click();
    dialog->SetKind(cdt_Architect);
    dialog->btnCopyAll->click();
    dialog->btnOK->click();
  });
  run.window.ActionImportClients->trigger();
  VeskJobClass* job = run.window.veskJobRoad()->job();
  // First the collection in memory, which the open job uses. The same client is then looked for in
  // the library file, through a collection read afresh from the database folder.
  EXPECT_NE(job->clientCollection()->GetClientDataByName(QStringLiteral("Ivy Plans"), cdt_Architect), nullptr);
  const QString db = run.window.GetCurrentSystemData()->dataBaseSystemPath();
  auto saved = LoadClientCollection(db, nullptr, false);
  EXPECT_NE(saved->GetClientDataByName(QStringLiteral("Ivy Plans"), cdt_Architect), nullptr);
  run.window.close();
}

TEST_F(SuiteCommandsTest, AssociatesTheJobAndModuleFiles) {
  // The window is built but not shown, so no start-up runs. The association needs no job and no
  // settings to be loaded.
  TFormZuriRuvozMain window(paths);
  // Has to be set before the association is made: the entries then go below the temporary root and
  // not into the real data folder of whoever runs the tests.
  window.associationOptions.DataHome = root.path() + QStringLiteral("/share");
  window.associationOptions.Notify = false;
  ASSERT_TRUE(window.AssociateFileExtensions());
  // Read back with the same options as were used for writing, since the entries exist only below
  // that folder.
  for (const char* ext : {".3VJB", ".3NBM", ".3WND"})
    EXPECT_EQ(GetAssociatedProgram(QLatin1String(ext), window.associationOptions),
              QCoreApplication::applicationFilePath())
        << ext;
}

// Opens one job in three states: made and closed in the normal way, then locked by another user,
// and last with no lock but a working folder left behind. The second state must leave no trace in
// the job's folder, or the third would not start from the same files.
TEST_F(SuiteCommandsTest, ViewOnlyAndRecoveryThroughTheWindows) {
  {
    SuiteRun run(paths);
    run.window.chooseFileToSave = [this](const QString&, const QString&) { return jobs + QStringLiteral("Shed.3VJB"); };
    WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
      TypeInto(editor->ebReferenceNo, QStringLiteral("S1"));
      editor->btnOK->click();
    });
    ASSERT_TRUE(run.Start(suc_NewJob));
    run.window.close();
  }
  const QString lock = jobs + QStringLiteral("Shed.LOC");
  {
    QFile f(lock);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The block ends here, which closes the file, so the lock is on disk before the next window
    // looks for it. The name differs from Jane, the user in the settings.
    f.write("[User]\r\nName=Beta\r\n");
  }
  // The job folder's files with their bytes: the model may be loose or in
  // the job's archive.
  const auto folderFiles = [this] {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(jobs).entryList(QDir::Files)) {
      QFile f(jobs + name);
      files.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return files;
  };
  const QMap<QString, QByteArray> before = folderFiles();
  {
    SuiteRun run(paths);
    VeskHeadlessMessages().clear();
    // The question comes up during Start, so its answer has to be queued beforehand. Yes accepts
    // the view-only mode.
    VeskHeadlessMessages().queueResult(mrYes);
    ASSERT_TRUE(run.Start(suc_OpenLastJob));
    // value(0) gives an empty record if there was no message, so the check fails and does not read
    // beyond the list.
    EXPECT_TRUE(VeskHeadlessMessages().records().value(0).Text.contains(
        QStringLiteral("appears to have been opened by another user (Beta)")));
    ASSERT_TRUE(run.window.veskJobRoad()->viewOnly());
    EXPECT_TRUE(run.window.sbTopTemplate->isVisible());
    EXPECT_TRUE(run.window.TimerTemplate.isActive());
    // Marked as modified on purpose: the refusal to save is then due to the view-only mode and not
    // to there being nothing to save.
    run.window.veskJobRoad()->model()->SetModified();
    EXPECT_FALSE(run.window.veskJobRoad()->SaveJob());
    EXPECT_FALSE(run.window.ActionSave->isEnabled());
    SaveReviewShot(&run.window, "suite-window-view-only");
    run.window.close();
  }
  // Nothing of the other user's job was written, locked or backed up.
  QFile f(lock);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("[User]\r\nName=Beta\r\n"));
  f.close();
  const QMap<QString, QByteArray> after = folderFiles();
  // Compared inside EXPECT_TRUE with just the names printed, so a failure does not fill the log
  // with the bytes of the files.
  EXPECT_TRUE(after == before) << after.keys().join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(QDir(JobBackupsFolder(jobs, QStringLiteral("Shed"))).exists());

  // A working folder left by a run that died offers recovery.
  ASSERT_TRUE(QFile::remove(lock));
  ASSERT_TRUE(QDir().mkpath(paths.CrashJobDir));
  {
    SuiteRun run(paths);
    VeskHeadlessMessages().clear();
    // No turns the recovery down. The job is still expected to open, and for editing, since no one
    // else holds it.
    VeskHeadlessMessages().queueResult(mrNo);
    ASSERT_TRUE(run.Start(suc_OpenLastJob));
    EXPECT_TRUE(VeskHeadlessMessages().records().value(0).Text.startsWith(
        QStringLiteral("Project (Shed) appears to have closed unexpectedly.")));
    EXPECT_TRUE(run.window.veskJobRoad()->job());
    EXPECT_FALSE(run.window.veskJobRoad()->viewOnly());
    run.window.close();
  }
}

namespace {
QByteArray SuiteFileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Prepares the answers for a new job but does not start the window: the caller calls Start with
// suc_NewJob next. Both strings are copied into the functions, because they are used after this
// one has returned.
void NewSuiteJob(SuiteRun& run, const QString& file, const QString& reference) {
  run.window.chooseFileToSave = [file](const QString&, const QString&) { return file; };
  WhenDialogAppears<TFormVeskJobDetailsEditor>([reference](TFormVeskJobDetailsEditor* editor) {
    TypeInto(editor->ebReferenceNo, reference);
    // The client's name is what the status bar test later looks for.
    TypeInto(editor->frames[0]->ebName, QStringLiteral("Mary Smith"));
    editor->btnOK->click();
  });
}
}  // namespace

TEST_F(SuiteCommandsTest, TwoUsersOfOneCompanyAskBeforeOpeningEachOthersJob) {
  // Ann and Bob each run the suite on a machine of their own; both settings
  // name the same company.
  SaveSettingsWithUsers(paths.SystemPath, {QStringLiteral("Ann")});
  const VeskSuitePaths bobs = VeskSuitePaths::Below(root.path() + QStringLiteral("/bob"));
  SaveSettingsWithUsers(bobs.SystemPath, {QStringLiteral("Bob")});
  const QString lock = jobs + QStringLiteral("House.LOC");
  // Ann's window stays open through the whole test, because her lock has to be in force while Bob
  // opens the job.
  SuiteRun ann(paths);
  NewSuiteJob(ann, jobs + QStringLiteral("House.3VJB"), QStringLiteral("H-1"));
  ASSERT_TRUE(ann.Start(suc_NewJob));
  ASSERT_TRUE(ann.window.veskJobRoad()->job());
  EXPECT_TRUE(SuiteFileBytes(lock).contains("Name=Ann\r\n")) << SuiteFileBytes(lock).toStdString();
  EXPECT_EQ(ann.window.veskJobRoad()->model()->currentUserName(), QStringLiteral("Ann"));
  // The exact bytes are kept, so that any rewriting of the lock by the second window would show,
  // even one that left the name as it was.
  const QByteArray annsLock = SuiteFileBytes(lock);
  {
    SuiteRun bob(bobs);
    // Only Bob's window uses this chooser: he opens the job by its file, as his own settings know
    // of no last job.
    bob.window.chooseFileToOpen = [this](const QString&) { return jobs + QStringLiteral("House.3VJB"); };
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueResult(mrYes);
    ASSERT_TRUE(bob.Start(suc_OpenJob));
    ASSERT_FALSE(VeskHeadlessMessages().dialogs().isEmpty());
    // The question names the holder of the lock, Ann, and not the user who is asking.
    EXPECT_EQ(VeskHeadlessMessages().dialogs().first(),
              QStringLiteral("Project (House) appears to have been opened by another user (Ann).\r\n"
                             "Do you wish to open Project in View Only Mode?"));
    ASSERT_TRUE(bob.window.veskJobRoad()->viewOnly());
    EXPECT_TRUE(bob.window.sbTopTemplate->isVisible());
    EXPECT_FALSE(bob.window.ActionSave->isEnabled());
    // Checked while Bob has the job open and once more after he has closed it, since either step
    // could touch the lock.
    EXPECT_EQ(SuiteFileBytes(lock), annsLock);
    SaveReviewShot(&bob.window, "suite-second-user-view-only");
    bob.window.close();
  }
  // Bob's closing leaves Ann's lock; Ann's own closing removes it.
  EXPECT_EQ(SuiteFileBytes(lock), annsLock);
  ann.window.close();
  EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(SuiteCommandsTest, RestoringTheDataBasesFromAFolderWithoutABackupChangesNothing) {
  SuiteRun run(paths);
  NewSuiteJob(run, jobs + QStringLiteral("R.3VJB"), QStringLiteral("R1"));
  ASSERT_TRUE(run.Start(suc_NewJob));
  VeskJobClass* job = run.window.veskJobRoad()->job();
  ASSERT_TRUE(job);
  // The separator is made sure of here, because file names are appended to this path below.
  const QString db = FolderWithSeparator(run.window.GetCurrentSystemData()->dataBaseSystemPath());
  job->clientCollection()->CreateAndAddClientData(cdt_Client)->setName(QStringLiteral("Kept Client"));
  job->SaveCommonCollections(db, nullptr);
  // Taken after the client was saved, so these bytes are the state that both the refused and the
  // real restore have to end with.
  const QByteArray clients = SuiteFileBytes(db + QStringLiteral("VeskClientData.3dta"));
  // With an empty array here, the comparisons below would also hold for a file that is missing, so
  // the test stops first.
  ASSERT_FALSE(clients.isEmpty());

  const QString empty = root.path() + QStringLiteral("/empty/");
  QDir().mkpath(empty);
  run.window.chooseFolder = [empty](const QString&, const QString&) { return empty; };
  VeskHeadlessMessages().clear();
  run.window.RestoreDataBases();
  // The first message has to be the refusal, with the chosen folder in it. Both lists are joined,
  // so it does not matter in which of them it was recorded.
  EXPECT_EQ((VeskHeadlessMessages().informations() + VeskHeadlessMessages().dialogs()).value(0),
            QStringLiteral("The folder \"") + empty +
                QStringLiteral("\" holds no backup of the ZURIruvoz data bases.\r\nNothing has been restored."));
  // The refusal is checked on all sides: the file, the client in memory, the open window and the
  // chosen folder, in which nothing may be created.
  EXPECT_EQ(SuiteFileBytes(db + QStringLiteral("VeskClientData.3dta")), clients);
  EXPECT_EQ(job->clientCollection()->GetNumberOfClientData(cdt_Client), 1);
  EXPECT_TRUE(run.window.isVisible());
  EXPECT_TRUE(QDir(empty).isEmpty());
  SaveReviewShot(&run.window, "suite-restore-refused");

  // A real backup, packed: restored into the database folder, the libraries
  // read from there, and the backup folder left exactly as it was.
  const QString backup = root.path() + QStringLiteral("/dbbackup/");
  QDir().mkpath(backup);
  run.window.chooseFolder = [backup](const QString&, const QString&) { return backup; };
  run.window.BackupDataBases();
  ASSERT_TRUE(QFileInfo::exists(backup + QStringLiteral("VeskCommonFiles.zip")));
  const QStringList backupFiles = QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const QByteArray archive = SuiteFileBytes(backup + QStringLiteral("VeskCommonFiles.zip"));
  // Makes the database differ from its backup. Memory and file now hold two clients, so going back
  // to one can only be the work of the restore.
  job->clientCollection()->CreateAndAddClientData(cdt_Client)->setName(QStringLiteral("Added Later"));
  job->SaveCommonCollections(db, nullptr);
  VeskHeadlessMessages().clear();
  run.window.RestoreDataBases();
  const QStringList told = VeskHeadlessMessages().informations() + VeskHeadlessMessages().dialogs() +
                           VeskHeadlessMessages().errors();
  EXPECT_TRUE(told.contains(QStringLiteral("Data Base has now been restored."))) << told.join(u'|').toStdString();
  EXPECT_EQ(SuiteFileBytes(db + QStringLiteral("VeskClientData.3dta")), clients);
  // Read through the same job as before: the open job's own collection has to follow the restored
  // file, from two clients back to one.
  EXPECT_EQ(job->clientCollection()->GetNumberOfClientData(cdt_Client), 1);
  EXPECT_EQ(QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), backupFiles);
  // The archive is compared by its bytes as well as by its name, so unpacking it in place or
  // packing it again would be noticed.
  EXPECT_EQ(SuiteFileBytes(backup + QStringLiteral("VeskCommonFiles.zip")), archive);
  VeskModelClass* model = run.window.veskJobRoad()->model();
  ASSERT_TRUE(model);
  // The model must read its libraries from the database folder and must not be left pointing at
  // the backup.
  EXPECT_EQ(FolderWithSeparator(model->libraries().dataBaseFolder()), db);
  run.window.close();
}

// Makes a job once and then opens it three times without editing. The backups are numbered, so the
// folder with number 2 would be the sign of a backup that was not needed.
TEST_F(SuiteCommandsTest, StartsWithoutAChangeBackNothingUpAgain) {
  {
    SuiteRun run(paths);
    NewSuiteJob(run, jobs + QStringLiteral("Quiet.3VJB"), QStringLiteral("Q1"));
    ASSERT_TRUE(run.Start(suc_NewJob));
    run.window.close();
  }
  QString db;
  // Declared outside the loop, as each start is compared with the markers left by the one before.
  QByteArray commonMarker, systemMarker;
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    SuiteRun run(paths);
    ASSERT_TRUE(run.Start(suc_OpenLastJob));
    ASSERT_TRUE(run.window.veskJobRoad()->job());
    db = FolderWithSeparator(run.window.GetCurrentSystemData()->dataBaseSystemPath());
    // The first opening makes the first backups; later ones find nothing changed.
    EXPECT_TRUE(QDir(CommonDataBackupFolder(db, 1)).exists());
    // The same pair of checks is made for the common data, the system data and the job: number 1
    // exists, number 2 does not, in each of the three starts.
    EXPECT_FALSE(QDir(CommonDataBackupFolder(db, 2)).exists());
    EXPECT_TRUE(QDir(SystemDataBackupFolder(paths.SystemPath, 1)).exists());
    EXPECT_FALSE(QDir(SystemDataBackupFolder(paths.SystemPath, 2)).exists());
    EXPECT_TRUE(QDir(JobBackupFolder(jobs, QStringLiteral("Quiet"), 1)).exists());
    EXPECT_FALSE(QDir(JobBackupFolder(jobs, QStringLiteral("Quiet"), 2)).exists());
    const QByteArray common = SuiteFileBytes(db + QStringLiteral("VeskCommonDataChange.3sys"));
    const QByteArray system = SuiteFileBytes(paths.SystemPath + QStringLiteral("VeskSystemDataChange.3sys"));
    // An empty marker would equal another empty one, so the comparison in the next rounds needs
    // real contents.
    ASSERT_FALSE(common.isEmpty());
    // The first start has no earlier marker to compare with. From the second on, both files have
    // to be the same byte for byte.
    if (start > 1) {
      EXPECT_EQ(common, commonMarker);
      EXPECT_EQ(system, systemMarker);
    }
    commonMarker = common;
    systemMarker = system;
    if (start == 3) SaveReviewShot(&run.window, "suite-third-start");
    run.window.close();
  }
}

TEST_F(SuiteCommandsTest, OptionsMailAboutAndTheJobInTheStatusBar) {
  SuiteRun run(paths);
  NewSuiteJob(run, jobs + QStringLiteral("S.3VJB"), QStringLiteral("REF-9"));
  ASSERT_TRUE(run.Start(suc_NewJob));
  EXPECT_EQ(run.window.StatusBar2Panels[1]->text(), QStringLiteral("Reference : REF-9"));
  EXPECT_EQ(run.window.StatusBar1Panels[1]->text(), QStringLiteral("Client : Mary Smith"));
  // Both show whole, inside the window.
  QApplication::processEvents();
  for (QLabel* panel : {run.window.StatusBar1Panels[1], run.window.StatusBar2Panels[1]}) {
    // The label's position is turned into the window's coordinates, so its right edge can be
    // compared with that of the window.
    const QRect at(panel->mapTo(&run.window, QPoint(0, 0)), panel->size());
    // A label narrower than its text would show it cut off, so the width is checked against the
    // space the text needs in the label's own font.
    EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->text()))
        << at.x() << " " << at.width() << " of " << run.window.width() << " min " << panel->minimumWidth();
    EXPECT_LE(at.right(), run.window.rect().right());
  }
  SaveReviewShot(&run.window, "suite-status-bar");

  ASSERT_TRUE(run.window.ActionSystemOptions->isEnabled());
  QString caption;
  WhenDialogAppears<TFormZuriRuvozSystemDataEditor>([&caption](TFormZuriRuvozSystemDataEditor* editor) {
    // The caption is kept and checked after the dialog has closed. If the dialog did not appear it
    // stays empty, and the check below fails.
    caption = editor->windowTitle();
    editor->reject();
  });
  run.window.ActionSystemOptions->trigger();
  // Jane is the one user that SetUp wrote into the settings.
  EXPECT_TRUE(caption.endsWith(QStringLiteral("  ( Current User : Jane )"))) << caption.toStdString();

  QString about, version;
  WhenDialogAppears<TFormVeskAboutViewer>([&](TFormVeskAboutViewer* viewer) {
    about = viewer->windowTitle();
    version = viewer->lbVersion->text();
    SaveReviewShot(viewer, "suite-about");
    viewer->btnClose->click();
  });
  run.window.ActionAbout->trigger();
  EXPECT_EQ(about, QStringLiteral("About ZURIruvoz"));
  EXPECT_EQ(version, QStringLiteral("Version 3.20 (Build 5250)"));

  // Without a mail client both mail commands say so.
  SetVeskMailTools({root.path() + QStringLiteral("/no-mail"), root.path() + QStringLiteral("/no-mime")});
  VeskHeadlessMessages().clear();
  run.window.ActionSendEmail->trigger();
  ASSERT_TRUE(run.window.ActionSendJobEmail->isEnabled());
  run.window.ActionSendJobEmail->trigger();
  // Put back at once, since the setting outlives this test.
  SetVeskMailTools({});
  // One message for each of the two commands. The lists are added up, so the kind of message does
  // not matter.
  EXPECT_EQ(VeskHeadlessMessages().informations().size() + VeskHeadlessMessages().dialogs().size(), 2);
  run.window.close();
}

TEST_F(SuiteCommandsTest, AJobThatCannotBeOpenedLeavesNoLoadingProgress) {
  SuiteRun run(paths);
  ASSERT_TRUE(run.Start(suc_NoJob));
  {
    QFile damaged(jobs + QStringLiteral("Broken.3VJB"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length is given because the text has zero bytes inside: without it QByteArray would stop
    // after the first character. The ten bytes are the start of a job file in two-byte characters,
    // cut off after five of them.
    damaged.write(QByteArray("<\0V\0e\0s\0k\0", 10));
  }
  int asked = 0;
  run.window.chooseFileToOpen = [this, &asked](const QString&) {
    // The first request gets the damaged file and the second an empty name, which stands for a
    // cancelled dialog. Without that second answer the command would go on asking.
    return ++asked == 1 ? jobs + QStringLiteral("Broken.3VJB") : QString();
  };
  VeskHeadlessMessages().clear();
  run.window.ActionOpenExistingJob->trigger();
  // The failed file leads to one more request, and the cancel ends it.
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(run.window.veskJobRoad()->job());
  // Neither of the two panels may still speak of loading, and below that no progress bar may be
  // left visible: the failed opening has to clear up after itself as a good one does.
  for (QLabel* panel : {run.window.StatusBar2Panels[0], run.window.StatusBar2Panels[1]})
    EXPECT_FALSE(panel->text().contains(QStringLiteral("Loading"))) << panel->text().toStdString();
  for (const QProgressBar* bar : run.window.StatusBar2->findChildren<QProgressBar*>()) EXPECT_FALSE(bar->isVisible());
  SaveReviewShot(&run.window, "suite-failed-open");
  run.window.close();
}

// The suite's print tells in its status bar what the print window printed,
// once the window is shut; a window shut without printing leaves it as it
// was.
TEST_F(SuiteCommandsTest, ThePrintCommandLeavesWhatPrintedInTheStatusBar) {
  // The print window's answer to each opening in turn.
  TReportPrintOutcome printed;
  printed.printed = true;
  printed.pages = 12;
  printed.to = jobs + QStringLiteral("P.pdf");
  printed.printedItems = {QStringLiteral("DODEdizu - Footing schedule: 12 pages")};
  // The two entries here and the single one below give the counts in the expected text: 2 marks
  // not designed and 1 left out.
  printed.notDesigned = {QStringLiteral("F2: It has no load."), QStringLiteral("F3: It has no load.")};
  printed.leftOut = {QStringLiteral("Standard form \"Certification\": no PDF file was chosen.")};
  // Null until the loop sets it. The dialog function follows this pointer when it is called, so it
  // has to be set before each print command.
  const TReportPrintOutcome* answer = nullptr;
  int opened = 0;
  // The function holds locals of this test by reference and is installed for the whole process, so
  // it must be taken out again before the test ends.
  SetVeskPrintReportsDialog([&](QWidget*, VeskObjectClass*, VeskModelClass*, VeskSystemDataClass*) {
    ++opened;
    return *answer;
  });
  SuiteRun run(paths);
  NewSuiteJob(run, jobs + QStringLiteral("P.3VJB"), QStringLiteral("P-1"));
  ASSERT_TRUE(run.Start(suc_NewJob));
  ASSERT_TRUE(run.window.ActionRunPrint->isEnabled());
  // The argument is the job folder, which ends with its separator, so it joins with P.pdf to the
  // same path as printed.to.
  const QString told = QStringLiteral("The report is printed: 12 pages to \"%1P.pdf\"; 2 marks printed as not designed; "
                                      "1 left out.")
                           .arg(jobs);
  const TReportPrintOutcome none;
  const struct {
    const char* name;
    const TReportPrintOutcome* outcome;
    QString shown;
  } cases[] = {{"printed", &printed, told}, {"shut without printing", &none, told}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answer = c.outcome;
    run.window.ActionRunPrint->trigger();
    EXPECT_EQ(run.window.StatusBar1->currentMessage(), c.shown);
  }
  // Both commands have to have opened the print window. If the second had not, the unchanged
  // message would prove nothing.
  EXPECT_EQ(opened, 2);
  run.window.close();
  SetVeskPrintReportsDialog({});
}
