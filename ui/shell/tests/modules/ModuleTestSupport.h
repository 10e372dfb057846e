#pragma once
// A job on the job road over temporary folders, the settings collection of
// one user and module windows of the tests' own, for the module launcher
// and the module window base.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "DefaultMaterialData.h"
#include "EventWaits.h"
#include "JobRoadTestSupport.h"
#include "ModelTestSupport.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskModel.h"
#include "VeskInputEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskMainApplicationProxy.h"
#include "VeskModuleLauncher.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "WidgetTestApp.h"
#include "ZuriTestRun.h"

namespace module_test {

// The beam/column classes, registered once in the process.
inline void RegisterBeamColumnClassesOnce() {
  static const bool registered = [] {
    RegisterBeamColumnClasses();
    return true;
  }();
  (void)registered;
}

// A module window that runs a script once it is shown.
class TestModuleWindow : public TFormVeskMainApplicationProxy {
 public:
  explicit TestModuleWindow(const QString& application) { ApplicationName = application; }
  std::function<void(TestModuleWindow&)> onShown;

 protected:
  void showEvent(QShowEvent* event) override {
    TFormVeskMainApplicationProxy::showEvent(event);
    if (!onShown) return;
    QTimer::singleShot(0, this, [this] {
      auto script = std::move(onShown);
      script(*this);
    });
  }
};

// Runs the action on the module window of type W once the launcher shows it
// (inside its modal run) and When holds for it; a test whose window never
// came stops the watch.
template <class W>
void WhenModuleWindow(std::function<bool(W&)> when, std::function<void(W&)> action) {
  auto* timer = new QTimer(qApp);
  const unsigned long run = zuri_test::CurrentTestRun();
  QObject::connect(timer, &QTimer::timeout, [timer, when, action, run] {
    if (zuri_test::CurrentTestRun() != run) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* main = qobject_cast<W*>(w); main && main->isVisible() && when(*main)) {
        timer->stop();
        timer->deleteLater();
        action(*main);
        return;
      }
  });
  timer->start(50);
}

// Once shown and the calculation its showing runs after the first paint
// has ended: what it shows of its marks is then designed.
template <class W>
void WhenModuleWindowShown(std::function<void(W&)> action) {
  WhenModuleWindow<W>([](W& w) { return !w.calculationOnShowingDue(); }, std::move(action));
}

// Once it stands alone again: no dialog it opened on starting is over it
// and Ready says the answers were given (or two minutes went by without,
// so that a dialog that never came fails the test instead of hanging it).
template <class W>
void WhenModuleWindowIdle(std::function<bool()> ready, std::function<void(W&)> action) {
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  WhenModuleWindow<W>(
      [ready, since](W& w) {
        // Its marks calculated, as showing them calculates them after the
        // window's first paint.
        return QApplication::activeModalWidget() == &w && !w.calculationOnShowingDue() &&
               (ready() || since->elapsed() > kTestEventLimitMs);
      },
      std::move(action));
}

// A module window just shown, once it has painted, the calculation that
// showing its marks runs after the first paint has ended and what that put
// off (the shown mark's drawing) is done.
inline bool WaitShownAndCalculated(const TFormVeskMainApplicationProxy& w) {
  return WaitUntil([&w] { return !w.calculationOnShowingDue(); }) && WaitQuiet(&w);
}

// A beam/column model that counts the work a closed window leaves to it.
class ReturnRecordingModel : public VeskCommonModelClass {
 public:
  using VeskCommonModelClass::VeskCommonModelClass;
  void UpdateMemberUDLoads(VeskCommonBaseModelClass* loadModel, VeskSystemDataClass*) override {
    ++memberLoadUpdates;
    lastLoadModel = loadModel;
  }
  void RefreshCompMembers() override { ++linkedRefreshes; }
  int memberLoadUpdates = 0;
  int linkedRefreshes = 0;
  VeskCommonBaseModelClass* lastLoadModel = nullptr;
};

// A job "Job" on a road, settings of one user in a collection, and a bare
// launching window holding them.
class ModuleFixture : public road_test::JobRoadTest {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterModelTestClasses();
    road_test::JobRoadTest::SetUp();
    PrepareDataBase();
    VeskSystemDataClass* user = nullptr;
    if (settingsFolder.isEmpty()) {
      collection = std::make_unique<VeskSystemDataCollectionClass>(nullptr);
      user = collection->CreateAndAddSystemData();
      user->setCompanyName(QStringLiteral("Alpha"));
      road_test::FixUpScheduleCaptions(*user);
    } else {
      // A later start: the settings the one before saved, read as the
      // start-up reads them.
      collection = LoadSystemDataCollection(settingsFolder, nullptr);
      ASSERT_TRUE(collection && collection->currentSystemData());
      user = collection->currentSystemData();
    }
    user->setDataBaseSystemPath(dataBase);
    collection->setCurrentSystemData(user);
    settingsOf = user;
    road = std::make_unique<VeskJobRoadClass>(view, [this] { return settingsOf; }, work);
    view.editor = [this](VeskJobClass& job, bool) {
      job.setName(QStringLiteral("Launch"));
      settingsOf->SetLastFileData(jobs, QStringLiteral("Job"));
      return true;
    };
    ASSERT_TRUE(road->CreateNewJob(nullptr));
    launcher = std::make_unique<TFormVeskMainProxy>();
    launcher->SystemPath = settingsFolder.isEmpty() ? root.path() + QStringLiteral("/config/") : settingsFolder;
    launcher->CrashJobDir = work;
    // As the main window sets it on starting: a settings save from a module
    // window goes to this test's folder, not the working directory.
    SetVeskSystemPath(launcher->SystemPath);
    Hand(*launcher);
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    SetVeskSystemPath(QString());
    launcher.reset();
    road_test::JobRoadTest::TearDown();
  }
  // Set before SetUp by a fixture of a later start: the folder whose
  // settings file the fixture's user and launcher read and save.
  QString settingsFolder;
  // Gives a window the fixture's settings, road, job and job model.
  void Hand(TFormVeskMainProxy& window) {
    window.veskSystemDataCollection = collection.get();
    window.jobRoad = road.get();
    window.veskJob = road->job();
    window.setVeskModel(road->model());
  }
  VeskSystemDataClass* Settings() const { return settingsOf; }
  // The module window of `window`, made on the fixture's job and shown the
  // first time it is asked for, once the calculation its showing runs after
  // the first paint has ended.
  template <class W>
  W& ShownWindow(std::unique_ptr<W>& window) {
    if (!window) {
      window = std::make_unique<W>();
      window->CrashJobDir = work;
      Hand(*window);
      window->resize(1280, 960);
      window->show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(WaitShownAndCalculated(*window));
    }
    return *window;
  }
  // What a module window showed when run as the launcher runs it
  // (application-modal), on settings that never placed it (a first start).
  struct ModalRun {
    bool shown = false, modal = false, saveBefore = true, saveAfter = false;
    QRect normal, frame, work;
  };
  // Runs the module, waits for its window to stand alone, notes where it
  // opened, makes the edit, waits (at most ten seconds, processing events)
  // for its Save button to follow and closes it without saving.
  ModalRun RunModuleAndEdit(const QString& module, const std::function<void(TFormVeskMainApplicationProxy&)>& edit) {
    ModalRun run;
    WhenModuleWindowIdle<TFormVeskMainApplicationProxy>([] { return true; }, [&](TFormVeskMainApplicationProxy& w) {
      run.shown = true;
      run.modal = w.windowModality() == Qt::ApplicationModal;
      run.normal = w.normalGeometry();
      run.frame = w.frameGeometry();
      run.work = w.screen()->availableGeometry();
      run.saveBefore = w.ActionSave->isEnabled();
      SaveReviewShot(&w, ("first_start_" + module.toLower()).toUtf8().constData());
      edit(w);
      run.saveAfter = WaitUntil([&w] { return w.ActionSave->isEnabled(); });
      VeskHeadlessMessages().queueResult(mrNo);
      w.close();
    });
    launcher->show();
    RunModule(*launcher, module);
    return run;
  }
  // The edit most module windows share: "Delete current mark", confirmed,
  // with deleted marks not kept (keeping one asks for its new name).
  static void DeleteCurrentMark(TFormVeskMainApplicationProxy& w) {
    TFrameVeskInputEditor* editor = w.GetInputEditor();
    ASSERT_TRUE(editor);
    VeskSystemDataClass* s = w.GetCurrentSystemData();
    ASSERT_TRUE(s);
    s->systemData.SaveDeletedMarks = false;
    QAction* remove = editor->Action(QStringLiteral("ActionDeleteCurrentMember"));
    ASSERT_TRUE(remove);
    if (s->systemData.ConfirmToDelete) VeskHeadlessMessages().queueResult(mrYes);
    remove->trigger();
  }
  // The module run modal on a first start opens large inside the screen,
  // and its Save tool button follows the deletion of a mark (Marks counts
  // the module model's marks).
  void ExpectModalRunOpensLargeAndSaveFollowsADeletion(const QString& module, const std::function<int()>& marks) {
    ASSERT_TRUE(road->SaveJob());
    const int before = marks();
    int after = -1;
    const ModalRun run = RunModuleAndEdit(module, [&](TFormVeskMainApplicationProxy& w) {
      DeleteCurrentMark(w);
      after = marks();
    });
    ExpectOpenedLarge(run);
    EXPECT_FALSE(run.saveBefore) << "nothing to save on opening";
    EXPECT_EQ(after, before - 1) << "the mark was deleted";
    EXPECT_TRUE(run.saveAfter) << "the tool button after the deletion";
  }
  // The window opened inside its screen, with room for its content: where
  // no window manager maximises it, its rectangle is all it has.
  static void ExpectOpenedLarge(const ModalRun& run) {
    ASSERT_TRUE(run.shown) << "the window never stood alone";
    EXPECT_TRUE(run.modal) << "the launcher runs it application-modal";
    EXPECT_GE(run.normal.width(), 900) << run.normal.width() << " x " << run.normal.height();
    EXPECT_GE(run.normal.height(), 650) << run.normal.width() << " x " << run.normal.height();
    EXPECT_TRUE(run.work.contains(run.normal)) << "on " << run.work.width() << " x " << run.work.height();
  }
  // The timber, steel and concrete libraries a first start writes into the
  // database folder, read into the job as a user's job reads them.
  void ReadDefaultMaterialLibraries() {
    for (const char* name : {"VeskSteelMaterial.3dta", "VeskTimberMaterial.3dta", "VeskMaterial.3dta"})
      QFile::remove(dataBase + QLatin1String(name));
    CreateDefaultLibraryFiles(dataBase);
    road->model()->LoadJobLibraries(dataBase, false, nullptr, nullptr);
  }
  // Before the settings and the job are made: a fixture may make its own
  // database folder here and point dataBase at it.
  virtual void PrepareDataBase() {}

  std::unique_ptr<VeskSystemDataCollectionClass> collection;
  VeskSystemDataClass* settingsOf = nullptr;
  std::unique_ptr<TFormVeskMainProxy> launcher;
};

}  // namespace module_test
