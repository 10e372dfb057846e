// The start-up decisions of the suite, driven without a window.
#include <QFile>
#include <QFileInfo>

#include "LoadMaterialCollectionRecord.h"
#include "StartUpTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskBoltCollection.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskConnectionRegistration.h"
#include "VeskDefaultDatabase.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMaterialsRegistration.h"
#include "VeskRecentFiles.h"
#include "VeskSteelMaterialCollection.h"

namespace {
// Compared with whole entries of the message list, so the text must match the shown message to the
// last character; a message that merely contained it would not count.
const QString kFailed = QStringLiteral("Program failed to start (on show).");
// The leading spaces and the \r\n belong to the message. The list is searched for an equal entry,
// so trimming or rewrapping this text makes the user step's cancelled-editor row fail.
const QString kNoUser =
    QStringLiteral("            There is no user created.\r\nYou can not run ZURIruvoz without any user.");
}  // namespace

// ---- loading the settings ----

TEST_F(StartUpFixture, SettingsLoadOutcomes) {
  // One way the settings loader can end. The loader is kept as a function, not as a ready
  // collection, so that a throw happens inside LoadSettings, where it has to be caught.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<VeskSystemDataCollectionClass>()> make;
    // Drives three checks at once: the return value of LoadSettings, CloseDown being its opposite,
    // and whether a collection is held afterwards.
    bool loaded;
    // Separate from loaded because a failed load is not always reported here: the newer-version
    // row closes the program without this message, while the other exception and the null result
    // both give it.
    bool failedMessage;
  };
  // The lambdas that only throw need their written return type: without it they would be deduced
  // as returning void and could not be stored in the std::function.
  const Case cases[] = {
      {"read", [] { return CollectionWithUsers({QStringLiteral("Jane")}); }, true, false},
      // A newer program's file: its loader has said so; close quietly.
      {"newer version", []() -> std::unique_ptr<VeskSystemDataCollectionClass> { throw EWrongVersionNumberException(); },
       false, false},
      {"other failure",
       []() -> std::unique_ptr<VeskSystemDataCollectionClass> { throw EVeskException(QStringLiteral("bad")); }, false,
       true},
      {"nothing", []() -> std::unique_ptr<VeskSystemDataCollectionClass> { return nullptr; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The message store outlives an iteration. Without this, the text of one failing row would
    // still be found when a later row expects none.
    VeskHeadlessMessages().clear();
    startUp = std::make_unique<ZuriRuvozStartUpClass>(paths, view, jobs);
    LoadWith(c.make);
    EXPECT_EQ(startUp->LoadSettings(), c.loaded);
    EXPECT_EQ(startUp->CloseDown, !c.loaded);
    EXPECT_EQ(startUp->StartUp, false);
    EXPECT_EQ(messages().contains(kFailed), c.failedMessage) << messages().join(u'|').toStdString();
    EXPECT_EQ(startUp->collection() != nullptr, c.loaded);
  }
}

// Goes through Run as a whole instead of a single step, so it also proves that the steps fit
// together: settings are created, a user is added, the database folder is filled and the menu is
// answered.
TEST_F(StartUpFixture, FirstStartCreatesSettingsAndDefaultDatabase) {
  // No settings file at all: the real loader makes one, the user list
  // editor opens directly and its new user is the only one.
  view.editUsers = [](VeskSystemDataCollectionClass& c) {
    // With no user yet, the next free name for "User" is "User_1", which is checked below. The
    // single edit call also shows that this freshly made user does not open the editor a second
    // time.
    c.CreateAndAddUserData()->setName(c.GetNextUserDataName(QStringLiteral("User")));
    return true;
  };
  // The only scripted answer. It ends the menu loop with OpenNoJob set and CloseDown clear, which
  // the end of the test checks.
  view.menu = {suc_NoJob};
  ASSERT_TRUE(startUp->Run(QString()));
  EXPECT_EQ(view.editCalls, 1);
  EXPECT_EQ(view.selectCalls, 0);
  EXPECT_EQ(startUp->collection()->GetUser(1)->name(), QStringLiteral("User_1"));
  EXPECT_TRUE(QFileInfo::exists(paths.SystemPath + QStringLiteral("VeskSystemData.3sys")));
  EXPECT_EQ(startUp->dataBaseSystemPath, paths.DefaultDataBasePath);
  // The sub folder names are appended without a separator, so this relies on DefaultDataBasePath
  // ending in one. The size limits further down are there to catch a library that was created but
  // left empty or cut short.
  for (const QString& sub : DataBaseSubFolders())
    EXPECT_TRUE(QDir(paths.DefaultDataBasePath + sub).exists()) << sub.toStdString();
  // with the default steel (Australian and New Zealand) and timber libraries
  for (const char* library : {"VeskSteelMaterial.3dta", "VeskSteelMaterialNZ.3dta", "VeskTimberMaterial.3dta"})
    EXPECT_GT(QFileInfo(paths.DefaultDataBasePath + QLatin1String(library)).size(), 100000) << library;
  // Read from disk as a job reads them: the flats a cleat takes, AS 3600's
  // concrete grades and bolts long enough to hold down into concrete.
  RegisterMaterialsClasses();
  RegisterConnectionClasses();
  LoadMaterialCollectionRecord record;
  auto steel = LoadSteelMaterialCollection(nullptr, paths.DefaultDataBasePath, record, nullptr);
  steel->FixUp();
  SteelMaterialClass* flats = steel->GetMaterialByName(QStringLiteral("Flats"));
  // An assertion, not an expectation, because flats is dereferenced on the next line and a missing
  // material would otherwise crash the whole test program instead of failing this test.
  ASSERT_TRUE(flats && flats->GetSizeByName(QStringLiteral("150x10FL")));
  EXPECT_EQ(flats->typeOfSteel(), MSF);
  auto concrete = LoadConcreteMaterialCollection(nullptr, paths.DefaultDataBasePath, record, nullptr);
  ASSERT_TRUE(concrete->GetGradeByName(QStringLiteral("N32")));
  EXPECT_EQ(concrete->GetGradeByName(QStringLiteral("N32"))->strength(), 32);
  auto bolts = LoadBoltCollection(paths.DefaultDataBasePath);
  ASSERT_TRUE(bolts->GetBoltGroupByName(QStringLiteral("4.6/S")));
  EXPECT_EQ(bolts->GetBoltGroupByName(QStringLiteral("4.6/S"))->GetBoltByName(QStringLiteral("M24"))->maximumLengthSize(), 400);
  // and the default bolt and weld libraries, and, the folder being new, the
  // bracing, dead-load and front-page libraries
  for (const char* library : {"VeskBolt.3dta", "VeskWeld.3dta", "VeskBracingCommonData.3dta",
                              "VeskLoadCommonData.3dta", "ZuviVeduvCommonData.3dta"})
    EXPECT_GT(QFileInfo(paths.DefaultDataBasePath + QLatin1String(library)).size(), 1000) << library;
  EXPECT_TRUE(startUp->OpenNoJob);
  EXPECT_FALSE(startUp->CloseDown);
  // The first "To PDF" finds its printer: the suite's own PDF file, the one
  // entry a machine without print queues lists.
  EXPECT_EQ(startUp->currentSettings()->selectedPDFPrinterName(), QStringLiteral("PDF file"));
}

// Covers both sides of the choice CreateDefaultDatabaseFiles makes: a folder that already holds a
// material library gets just the bolt and weld files, while an empty one gets the full set.
TEST(DefaultDatabase, AFolderInUseGetsOnlyTheMaterialAndConnectionLibrariesItLacks) {
  RegisterShellTestClasses();
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  // An older folder with its own combined material library: it is in use,
  // so no module library of the new defaults is written into it.
  QFile own(folder + QStringLiteral("VeskMaterial.3dta"));
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  // Four bytes that are no real library. The folder must still count as in use and no error may be
  // reported, so the decision cannot depend on the file being readable as a library.
  own.write("mine");
  own.close();
  const VeskDefaultDatabaseFiles made = CreateDefaultDatabaseFiles(folder);
  // List equality includes the order, so the bolt library has to be reported before the weld
  // library.
  EXPECT_EQ(made.written, QStringList({QStringLiteral("VeskBolt.3dta"), QStringLiteral("VeskWeld.3dta")}));
  EXPECT_TRUE(made.errors.isEmpty());
  for (const char* library : {"VeskBracingCommonData.3dta", "VeskLoadCommonData.3dta", "ZuviVeduvCommonData.3dta",
                              "VeskSteelMaterial.3dta"})
    EXPECT_FALSE(QFileInfo::exists(folder + QLatin1String(library))) << library;
  // A second start on a new folder writes nothing more.
  QTemporaryDir fresh;
  // The path is passed without a trailing slash here and with one above, so both forms have to
  // work. The count is exact: adding or dropping a default library means changing this number.
  EXPECT_EQ(CreateDefaultDatabaseFiles(fresh.path()).written.size(), 9);
  EXPECT_TRUE(CreateDefaultDatabaseFiles(fresh.path()).written.isEmpty());
}

// Differs from the "other failure" row above: there an exception from the loader closes the
// program, while here the damaged file is dealt with during loading and start-up carries on with a
// usable collection.
TEST_F(StartUpFixture, UnreadableSettingsFileIsSetAsideReportedOnceAndStartUpGoesOn) {
  // Opening a QFile for writing does not create missing folders, so the settings folder has to
  // exist first.
  QDir().mkpath(paths.SystemPath);
  const QString file = paths.SystemPath + QStringLiteral("VeskSystemData.3sys");
  {
    // The inner block makes the QFile destructor close the file, so its bytes are on disk before
    // LoadSettings reads it.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Ends in the middle of a tag, so it cannot be parsed as XML although its start looks like a
    // settings file.
    f.write("<VeskSystemDataCollectionClass VersionNumber=\"3064\"><broken");
  }
  // Has to come before the load: the check for exactly one message must not depend on what earlier
  // tests in the same process have already reported.
  ResetFileMessagesShownForTests();
  ASSERT_TRUE(startUp->LoadSettings());
  EXPECT_FALSE(startUp->CloseDown);
  EXPECT_EQ(messages().size(), 1) << messages().join(u'|').toStdString();
  EXPECT_TRUE(messages().value(0).contains(file)) << messages().value(0).toStdString();
  EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".damaged")));
  EXPECT_FALSE(messages().contains(kFailed));
}

// ---- users ----

TEST_F(StartUpFixture, UserStep) {
  // One scripted run of the user step. The first fields are what the user and the dialogs do;
  // editCalls and the fields after it are what must follow.
  struct Case {
    const char* name;
    QStringList users;
    int questionAnswer;  // mrNone: no question expected
    bool editorOk;
    QStringList editorAdds;
    bool selectOk;
    int editCalls, selectCalls;
    // Not the same as noUserMessage: cancelling the editor with no user closes with the message,
    // while cancelling the choice between two users closes without it.
    bool closes;
    bool noUserMessage;
  };
  // The first five rows have at most one user and never reach the selection dialog. Only the
  // generated name User_1 brings up the question; a single user called Jane is taken without
  // asking.
  const Case cases[] = {
      {"no user, editor adds one", {}, mrNone, true, {QStringLiteral("Jane")}, true, 1, 0, false, false},
      {"no user, editor cancelled", {}, mrNone, false, {}, true, 1, 0, true, true},
      {"one user User_1, No keeps it", {QStringLiteral("User_1")}, mrNo, true, {}, true, 0, 0, false, false},
      {"one user User_1, Yes edits", {QStringLiteral("User_1")}, mrYes, true, {}, true, 1, 0, false, false},
      {"one user named", {QStringLiteral("Jane")}, mrNone, true, {}, true, 0, 0, false, false},
      {"two users choose", {QStringLiteral("Jane"), QStringLiteral("Bob")}, mrNone, true, {}, true, 0, 1, false, false},
      {"two users, Cancel closes", {QStringLiteral("Jane"), QStringLiteral("Bob")}, mrNone, true, {}, false, 0, 1, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VeskHeadlessMessages().clear();
    // Also sets the call counters back to zero, so editCalls and selectCalls below count this row
    // alone.
    view = ScriptedView();
    view.editUsers = [&c](VeskSystemDataCollectionClass& col) {
      for (const QString& n : c.editorAdds) col.CreateAndAddUserData()->setName(n);
      return c.editorOk;
    };
    view.selectUser = [&c](VeskSystemDataCollectionClass&) { return c.selectOk; };
    startUp = std::make_unique<ZuriRuvozStartUpClass>(paths, view, jobs);
    // Hands the users over directly, bypassing LoadSettings, so that only the user step is under
    // test.
    startUp->setCollection(CollectionWithUsers(c.users));
    // The answer must be waiting before CheckUsers runs, because the question is asked and
    // answered inside that call.
    if (c.questionAnswer != mrNone) VeskHeadlessMessages().queueResult(c.questionAnswer);
    startUp->CheckUsers();
    // The size is tested first because first() must not be called on an empty list, which is what
    // the rows without any message leave behind.
    const bool asked = VeskHeadlessMessages().records().size() > 0 &&
                       VeskHeadlessMessages().records().first().Text.startsWith(QStringLiteral("We recommend"));
    EXPECT_EQ(asked, c.questionAnswer != mrNone);
    EXPECT_EQ(view.editCalls, c.editCalls);
    EXPECT_EQ(view.selectCalls, c.selectCalls);
    EXPECT_EQ(startUp->CloseDown, c.closes);
    EXPECT_EQ(messages().contains(kNoUser), c.noUserMessage);
    // The closing rows are left out, since no user was settled on there and a current record is
    // not promised.
    if (!c.closes) {
      // The current record is the current user's, named after the user.
      ASSERT_TRUE(startUp->currentSettings());
      EXPECT_EQ(startUp->currentSettings()->user(), startUp->collection()->currentUser());
      EXPECT_EQ(startUp->currentSettings()->companyData()->name(), startUp->collection()->currentUser()->name());
    }
  }
}

// ---- database folder ----

TEST_F(StartUpFixture, DatabaseFolderPrompt) {
  // One scripted run of the folder step, starting from a stored database folder that does not
  // exist.
  struct Case {
    const char* name;
    QStringList chosen;  // answers of the folder dialog ("" cancels)
    int cancelAnswer;    // answer to the way-out question
    bool closes;
    bool endsAtDefault;
  };
  // In the second row "nowhere" is never created, so the dialog must come back and take "chosen",
  // which makes two folder calls. A Cancel leads to the way-out question instead: Yes settles on
  // the default folder, No closes the program.
  const Case cases[] = {
      {"another folder chosen", {QStringLiteral("chosen")}, mrNone, false, false},
      {"missing folder chosen, then an existing one", {QStringLiteral("nowhere"), QStringLiteral("chosen")}, mrNone,
       false, false},
      {"Cancel, then the default", {QString()}, mrYes, false, true},
      {"Cancel, then quit", {QString()}, mrNo, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VeskHeadlessMessages().clear();
    QTemporaryDir here;
    // Every row gets its own root, set before the start-up object is built from paths, so a
    // default folder created by one row cannot already exist in the next.
    paths = VeskSuitePaths::Below(here.path());
    view = ScriptedView();
    QDir().mkpath(here.path() + QStringLiteral("/chosen"));
    // Names become absolute paths below the row's root, but an empty answer stays empty: with the
    // root in front it would be a valid folder and no longer a Cancel.
    for (const QString& f : c.chosen) view.folders.push_back(f.isEmpty() ? QString() : here.path() + u'/' + f);
    startUp = std::make_unique<ZuriRuvozStartUpClass>(paths, view, jobs);
    startUp->setCollection(CollectionWithUsers({QStringLiteral("Jane")}));
    startUp->currentSettings()->setDataBaseSystemPath(here.path() + QStringLiteral("/gone/"));
    // The missing-folder message first, then the way-out question.
    if (c.cancelAnswer != mrNone) {
      VeskHeadlessMessages().queueResult(mrOk);
      VeskHeadlessMessages().queueResult(c.cancelAnswer);
    }
    startUp->CheckDataBaseFolder();
    EXPECT_EQ(startUp->CloseDown, c.closes);
    // Equal to the number of scripted answers, so the dialog is neither skipped nor opened once
    // more after an accepted folder or a Cancel.
    EXPECT_EQ(view.folderCalls, int(c.chosen.size()));
    EXPECT_TRUE(messages().value(0).startsWith(QStringLiteral("DataBase directory \"") + here.path() +
                                               QStringLiteral("/gone/\" can not be found.\r\nPlease select another")));
    if (c.closes) continue;
    // The dialog's answer has no trailing slash but the expected folder does: "<root>/chosen" must
    // be stored as "<root>/chosen/", since file names are appended to it directly.
    const QString expected = c.endsAtDefault ? paths.DefaultDataBasePath : here.path() + QStringLiteral("/chosen/");
    // The folder is kept in two places, the start-up object and the user's settings record, and
    // both must agree.
    EXPECT_EQ(startUp->dataBaseSystemPath, expected);
    EXPECT_EQ(startUp->currentSettings()->dataBaseSystemPath(), expected);
    EXPECT_TRUE(QDir(expected).exists());
  }
}

// ---- the start-up menu loop ----

TEST_F(StartUpFixture, StartUpMenuChoices) {
  // One pass through the menu loop. The menu and recent queues hold the answers in the order the
  // dialogs give them, and jobCalls lists what the job road was asked to do.
  struct Case {
    const char* name;
    std::deque<int> menu;
    bool jobsOpen;
    bool readOnly;
    std::deque<int> recent;
    // The three ways out of the loop. Exactly one of them is true in each row.
    bool toContinue, openNoJob, closeDown;
    QStringList jobCalls;
    int menuCalls;
  };
  // The two-answer rows show what brings the menu back: a job that fails to open, read-only job
  // files, and a cancelled recent list. The failed new job is still recorded as "new", but with
  // read-only files the job road records no call, so that check comes before the opening.
  const Case cases[] = {
      {"Cancel means no job", {-1}, true, false, {}, false, true, false, {}, 1},
      {"nothing chosen continues", {suc_None}, true, false, {}, true, false, false, {}, 1},
      {"new job", {suc_NewJob}, true, false, {}, true, false, false, {QStringLiteral("new")}, 1},
      {"new job fails, then no job", {suc_NewJob, suc_NoJob}, false, false, {}, false, true, false,
       {QStringLiteral("new")}, 2},
      {"last job", {suc_OpenLastJob}, true, false, {}, true, false, false, {QStringLiteral("last")}, 1},
      {"last job read-only asks again", {suc_OpenLastJob, suc_Exit}, true, true, {}, false, false, true, {}, 2},
      {"open a job", {suc_OpenJob}, true, false, {}, true, false, false, {QStringLiteral("open")}, 1},
      {"recent job 2", {suc_OpenRecentJob}, true, false, {2}, true, false, false, {QStringLiteral("recent 2")}, 1},
      {"recent job cancelled asks again", {suc_OpenRecentJob, suc_NoJob}, true, false, {}, false, true, false, {}, 2},
      {"exit", {suc_Exit}, true, false, {}, false, false, true, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VeskHeadlessMessages().clear();
    view = ScriptedView();
    view.menu = c.menu;
    view.recent = c.recent;
    // Assigning a new recorder empties the call list; opens and readOnly must be set after it, or
    // they would be reset as well.
    jobs = RecordingJobRoad();
    jobs.opens = c.jobsOpen;
    jobs.readOnly = c.readOnly;
    startUp = std::make_unique<ZuriRuvozStartUpClass>(paths, view, jobs);
    startUp->setCollection(CollectionWithUsers({QStringLiteral("Jane")}));
    startUp->StartUpMenuLoop();
    EXPECT_EQ(startUp->ToContinue, c.toContinue);
    EXPECT_EQ(startUp->OpenNoJob, c.openNoJob);
    EXPECT_EQ(startUp->CloseDown, c.closeDown);
    EXPECT_EQ(jobs.calls, c.jobCalls);
    EXPECT_EQ(view.menuCalls, c.menuCalls);
    // Compared with readOnly and not just expected, so the warning must also stay away in the
    // other rows.
    EXPECT_EQ(messages().contains(QStringLiteral(
                  "It looks like some of Job files are marked READ ONLY.\r\nWe recommend that you change all project "
                  "file attributes read and write.")),
              c.readOnly);
  }
}

// Takes one settings record through three stages: no recent job, a recent job whose file is
// missing, and one whose file exists. The state is asked for again each time because a state
// already returned does not follow later changes.
TEST(StartUpMenuState, EnabledChoicesAndPreselection) {
  RegisterShellTestClasses();
  QTemporaryDir dir;
  auto c = CollectionWithUsers({QStringLiteral("Jane")});
  VeskSystemDataClass* s = c->currentSystemData();
  ZuriRuvozStartUpMenuState none = StartUpMenuStateFor(s);
  EXPECT_EQ(none.SelectionIndex, suc_None);
  EXPECT_FALSE(none.Enabled[suc_OpenLastJob]);
  EXPECT_FALSE(none.Enabled[suc_OpenRecentJob]);
  // With nothing selected the dialog may not close, even though the menu loop itself accepts
  // suc_None as an answer and continues.
  EXPECT_FALSE(StartUpMenuCanClose(none.SelectionIndex));

  // A recent entry whose job file is missing: recent jobs, but no last job.
  s->SetLastFileData(dir.path() + u'/', QStringLiteral("B12"));
  ZuriRuvozStartUpMenuState missing = StartUpMenuStateFor(s);
  EXPECT_TRUE(missing.Enabled[suc_OpenRecentJob]);
  EXPECT_FALSE(missing.Enabled[suc_OpenLastJob]);

  // An empty file is enough: whether the last job is offered depends on the file being there, not
  // on its content. The stored name "B12" has no extension, so ".3VJB" is added for both the
  // lookup and the caption.
  QFile job(dir.path() + QStringLiteral("/B12.3VJB"));
  ASSERT_TRUE(job.open(QIODevice::WriteOnly));
  job.close();
  ZuriRuvozStartUpMenuState last = StartUpMenuStateFor(s);
  EXPECT_TRUE(last.Enabled[suc_OpenLastJob]);
  EXPECT_EQ(last.LastJobCaption, QStringLiteral("Open last job (B12.3VJB)"));
  EXPECT_EQ(last.SelectionIndex, suc_OpenLastJob);
  for (int i : {suc_NewJob, suc_OpenJob, suc_NoJob, suc_Exit}) EXPECT_TRUE(last.Enabled[i]);
}

// ---- the command-line file ----

TEST(StartFile, ModuleByExactExtension) {
  // The extension is matched with its case: ".3NBM" gives a module and ".3nbm" gives none. A job
  // file and an empty name also give an empty module name.
  const struct {
    const char* file;
    const char* module;
  } cases[] = {{"/j/A.3WND", "VIVIdavi"},   {"/j/A.3NLD", "VESKload"},   {"/j/A.3NBM", "VESKcomp"},
               {"/j/A.3FOT", "DODEdizu"},   {"/j/A.3FNT", "ZUVIveduv"},  {"/j/A.3BRC", "VESKbracing"},
               {"/j/A.3BDK", "ZUDOvevezo"}, {"/j/A.3CON", "ZOZIruvurur"}, {"/j/A.3nbm", ""},
               {"/j/A.3VJB", ""},           {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(ModuleNameForStartFile(QString::fromLatin1(c.file)), QString::fromLatin1(c.module)) << c.file;
}

// The same file is opened with both spellings of its extension. Either way its folder and base
// name become the last job; only the exact upper-case spelling also names a module to launch.
TEST_F(StartUpFixture, ModuleFileIsPreselectedAsLastJobAndLaunched) {
  for (const char* ext : {".3NBM", ".3nbm"}) {
    SCOPED_TRACE(ext);
    // Hides the fixture's jobs inside the loop, which is why the start-up object below is given
    // this->jobs.
    QTemporaryDir jobs;
    const QString file = jobs.path() + QStringLiteral("/B12") + QString::fromLatin1(ext);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    view = ScriptedView();
    view.menu = {suc_NoJob};
    startUp = std::make_unique<ZuriRuvozStartUpClass>(paths, view, this->jobs);
    // Must be set between construction and Run, because Run loads the settings. It supplies a
    // collection with one named user, so no user dialog gets in the way.
    startUp->loader = [](const QString&) { return CollectionWithUsers({QStringLiteral("Jane")}); };
    ASSERT_TRUE(startUp->Run(file));
    // "<folder>/B12.3NBM" is split into the folder with its trailing slash and "B12" without the
    // extension.
    EXPECT_EQ(startUp->currentSettings()->lastDataPath(), jobs.path() + u'/');
    EXPECT_EQ(startUp->currentSettings()->lastFileName(), QStringLiteral("B12"));
    EXPECT_EQ(startUp->ModuleToLaunch, QString::fromLatin1(ext) == QLatin1String(".3NBM") ? QStringLiteral("VESKcomp")
                                                                                         : QString());
  }
}

// ---- shut-down ----

// "When running ZURIruvoz for the first time...": shown at the starts
// before the user has a job, never once a job has been made or opened.
TEST_F(StartUpFixture, TheIntroductionShowsOnlyUntilTheFirstJob) {
  // Needed at the first start only: ShutDown saves the settings, and the later starts read Jane
  // back from the file.
  view.editUsers = [](VeskSystemDataCollectionClass& c) {
    c.CreateAndAddUserData()->setName(QStringLiteral("Jane"));
    return true;
  };
  const struct {
    bool makesAJob;  // during this start
    // A running total, because view is not reset between starts. The totals 1, 2, 2, 2 mean that
    // the introduction appears at the first two starts and at neither of the last two.
    int shown;       // introductions shown so far
  } starts[] = {{false, 1}, {true, 2}, {false, 2}, {false, 2}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.shown);
    startUp = std::make_unique<ZuriRuvozStartUpClass>(paths, view, jobs);
    // Refilled for each start, since the menu takes its answers out of the queue.
    view.menu = {suc_NoJob};
    ASSERT_TRUE(startUp->Run(QString()));
    EXPECT_EQ(view.introCalls, start.shown);
    // Done after Run and before ShutDown: this start has already shown its introduction, and the
    // recent job has to be in the settings when they are saved for the next start to find it.
    if (start.makesAJob) startUp->currentSettings()->SetLastFileData(root.path() + QStringLiteral("/jobs/"), QStringLiteral("Shed"));
    startUp->ShutDown();
  }
  // The setting is still on at the end, so the introduction was held back because of the recent
  // job and not by switching the setting off.
  EXPECT_TRUE(startUp->currentSettings()->systemData.ShowIntroductionScreen) << "the user's choice is kept";
}

TEST_F(StartUpFixture, ShutDownSavesSettingsAndRemovesTheWorkingFolder) {
  startUp->setCollection(CollectionWithUsers({QStringLiteral("Jane")}));
  // The sub folder makes the working folder non-empty, so removing it has to be recursive; a plain
  // rmdir would fail.
  QDir().mkpath(paths.CrashJobDir + QStringLiteral("sub"));
  startUp->ShutDown();
  EXPECT_TRUE(startUp->CloseDown);
  EXPECT_FALSE(QDir(paths.CrashJobDir).exists());
  // The collection was set in memory and the test wrote no settings file, so this one can only
  // come from the save in ShutDown.
  EXPECT_TRUE(QFileInfo::exists(paths.SystemPath + QStringLiteral("VeskSystemData.3sys")));
}

// ---- recent-file captions ----

TEST(RecentFileCaption, ShortensLongCaptionsOfOtherFolders) {
  // One recent-file entry and the two texts made from it. The number n becomes the menu shortcut
  // through the "&" in front of it.
  const struct {
    int n;
    const char* folder;
    const char* name;
    // The folder of the last job. An entry in the same folder is shown by file name alone, and the
    // comparison ignores case: "/JOBS/" counts as "/jobs/".
    const char* last;
    // A long path from another folder keeps its first characters and its last folder:
    // "/home/jane/projects/2024/Smith/" becomes "/ho.../Smith/". The short "/other/" stays whole,
    // and so does the long "C:\\" path, which has no middle part to leave out.
    const char* caption;
    // The full path in every row, so what the caption leaves out can still be read.
    const char* hint;
  } cases[] = {
      {1, "/jobs/", "B12", "/jobs/", "&1 B12.3VJB", "&1 /jobs/B12.3VJB"},
      {2, "/JOBS/", "B12", "/jobs/", "&2 B12.3VJB", "&2 /JOBS/B12.3VJB"},
      {3, "/other/", "B12", "/jobs/", "&3 /other/B12.3VJB", "&3 /other/B12.3VJB"},
      {4, "/home/jane/projects/2024/Smith/", "House", "/jobs/", "&4 /ho.../Smith/House.3VJB",
       "&4 /home/jane/projects/2024/Smith/House.3VJB"},
      // A folder that is only its first two characters and its last part.
      {5, "C:\\AVeryLongFolderNameForJobs\\", "House", "/jobs/", "&5 C:\\AVeryLongFolderNameForJobs\\House.3VJB",
       "&5 C:\\AVeryLongFolderNameForJobs\\House.3VJB"},
  };
  for (const auto& c : cases) {
    const VeskRecentFileCaption r = RecentFileCaption(c.n, QString::fromLatin1(c.folder), QString::fromLatin1(c.name),
                                                      QString::fromLatin1(c.last));
    EXPECT_EQ(r.Caption, QString::fromLatin1(c.caption)) << c.folder;
    EXPECT_EQ(r.Hint, QString::fromLatin1(c.hint)) << c.folder;
  }
}

// ---- timers ----

TEST(Timers, PlanFromSettings) {
  RegisterShellTestClasses();
  VeskSystemDataClass s(nullptr);
  // Intervals are set in minutes and planned in milliseconds: 5 gives 300000, 7 gives 420000 and 3
  // gives 180000.
  s.systemData.RecoverySavingInterval = 5;
  s.systemData.RemindSavingInterval = 7;
  s.systemData.BreakInterval = 3;
  const struct {
    const char* app;
    bool recovery, remind, measure, showTime;
    // Design time runs only when it is measured and the program is not ZURIruvoz. The toolbar also
    // needs ShowDesignTime: the third row measures without showing it, and the last one wants it
    // shown but does not measure, so neither is on.
    bool designRuns, toolbar;
  } cases[] = {
      {"ZURIruvoz", true, true, true, true, false, false},
      {"VESKcomp", true, false, true, true, true, true},
      {"VESKcomp", false, true, true, false, true, false},
      {"VESKcomp", false, false, false, true, false, false},
  };
  for (const auto& c : cases) {
    s.systemData.AutomaticSaveRecovery = c.recovery;
    s.systemData.AutomaticSaveRemind = c.remind;
    s.systemData.MeasureDesignTime = c.measure;
    s.systemData.ShowDesignTime = c.showTime;
    const VeskTimerPlan p = TimerPlanFor(&s, QString::fromLatin1(c.app));
    // The intervals are expected in every row, including those where the timer does not run;
    // whether it runs is a separate flag in the plan.
    EXPECT_EQ(p.RecoverySavingMs, 300000);
    EXPECT_EQ(p.RemindSavingMs, 420000);
    EXPECT_EQ(p.BreakMs, 180000);
    EXPECT_EQ(p.RecoverySavingRuns, c.recovery);
    EXPECT_EQ(p.RemindSavingRuns, c.remind);
    EXPECT_EQ(p.DesignTimeRuns, c.designRuns) << c.app;
    EXPECT_EQ(p.DesignTimeToolbarShown, c.toolbar) << c.app;
  }
  VeskStartTimerCounter counter;
  counter.Reset();
  EXPECT_FALSE(counter.Tick());
  EXPECT_TRUE(counter.Tick());  // the second tick does the work
  // The counter fires once after a Reset and not on every second tick, so the third and fourth
  // ticks must both be false.
  EXPECT_FALSE(counter.Tick());
  EXPECT_FALSE(counter.Tick());
}

TEST(SettingsSave, WithoutASettingsFolderNothingIsWrittenWhereTheProcessRuns) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString before = QDir::currentPath();
  // An empty folder would turn the settings path into a bare file name, which resolves against the
  // current folder. Moving the process into an empty temporary folder makes such a stray file
  // visible.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  auto collection = CollectionWithUsers({QStringLiteral("Jane")});
  // The checks from here on are expectations and not assertions, so a failure still reaches the
  // last line, which puts the current folder back.
  EXPECT_FALSE(SaveSettingsCollection(*collection, QString()));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << QDir(dir.path()).entryList().join(u' ').toStdString();
  // A folder named is written as before.
  EXPECT_TRUE(SaveSettingsCollection(*collection, dir.filePath(QStringLiteral("config"))));
  // The test never creates "config", so the save has to make the folder itself.
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("config/VeskSystemData.3sys"))));
  // The current folder belongs to the whole process. It is restored before dir is destroyed, so
  // later tests do not run in a folder that has been removed.
  QDir::setCurrent(before);
}
