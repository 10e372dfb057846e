// The module launcher: the module table by application name, the hand-over
// to the module window and back, the running counters, the settings save
// and the cross-module update that only a close with OK applies.
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "ModuleTestSupport.h"
#include "StartUpTestSupport.h"
#include "VeskJobDetailsEditor.h"
#include "ZuriRuvozMain.h"
#include "ZuriRuvozStartUpMenuEditor.h"
#include "VeskJobModules.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModelRegistration.h"
#include "VeskModulePrinting.h"

namespace {

using module_test::ModuleFixture;
using module_test::ReturnRecordingModel;
using module_test::TestModuleWindow;

// Looks a module up by name in mixed case and checks the whole row. VESKdraft and VESKbracing
// share jm_Bracing, so the name, not the module, decides whether a running counter is kept.
TEST(ModuleTable, FindsEveryWindowByNameInAnyCase) {
  // The kinds are bit numbers, so a mask is built by shifting. draft | comp gives 1 | 2 = 3, the
  // number the launcher test below reads back from the settings.
  const int draft = 1 << umd_Draft, comp = 1 << umd_Comp, connect = 1 << umd_Connect;
  const struct {
    const char* asked;
    const char* name;
    VeskJobModuleSet module;
    int missing;
    bool counted;
    VeskModuleReturnUpdateSet update;
  } cases[] = {
      {"vEsKcOmP", "VESKcomp", jm_Comp, draft | comp, true, mru_None},
      {"VIVIDAVI", "VIVIdavi", jm_Wind, 0, true, mru_None},
      {"veskload", "VESKload", jm_Load, 0, true, mru_MemberLoads},
      {"VESKdraft", "VESKdraft", jm_Bracing, draft, true, mru_RefreshLinkedMembers},
      {"VESKbracing", "VESKbracing", jm_Bracing, draft, false, mru_RefreshLinkedMembers},
      {"dodedizu", "DODEdizu", jm_Foot, draft | comp, true, mru_None},
      {"ZOZIruvurur", "ZOZIruvurur", jm_Connect, draft | comp | connect, false, mru_None},
      {"ZUVIveduv", "ZUVIveduv", jm_Front, 0, false, mru_None},
      {"ZUDOvevezo", "ZUDOvevezo", jm_Didudi, 0, false, mru_None},
  };
  // The name is compared with the table's own spelling, so a lookup that echoed the asked text
  // back would fail on "vEsKcOmP".
  for (const auto& c : cases) {
    const VeskModuleApplicationRow row = FindModuleApplication(QLatin1String(c.asked));
    // A null window is how a failed lookup shows. The test has to stop here because the following
    // checks go through the pointer.
    ASSERT_NE(row.window, nullptr) << c.asked;
    EXPECT_STREQ(row.window->name, c.name);
    EXPECT_EQ(row.module, c.module) << c.asked;
    EXPECT_EQ(row.window->missingDataType, c.missing) << c.asked;
    // A null counter pointer marks a module whose running windows are not counted, so code that
    // counts up or down has to test it first.
    EXPECT_EQ(row.window->runningCount != nullptr, c.counted) << c.asked;
    EXPECT_EQ(row.window->updateOnReturn, c.update) << c.asked;
  }
  // Only a whole name matches: "VESK" is a mere beginning of several names and "VESKcomp2" has one
  // character too many. The empty name finds nothing either.
  for (const char* other : {"", "VESK", "VESKcomp2", "ZURIruvoz"})
    EXPECT_EQ(FindModuleApplication(QLatin1String(other)).window, nullptr) << other;
}

// Runs modules from the fixture's launcher with scripted windows in place of real ones. The count
// of windows made is shared by the registrations of one test.
class ModuleLauncherTest : public ModuleFixture {
 protected:
  // Registers a window of the tests for Application; Script runs once it
  // is shown and must close it.
  std::unique_ptr<VeskModuleWindowRegistration> Plug(const QString& application,
                                                     std::function<void(TestModuleWindow&)> script) {
    // The script is copied into the factory and runs later, inside RunModule. Whatever it captures
    // by reference must therefore outlive the run, not just the call of Plug.
    return std::make_unique<VeskModuleWindowRegistration>(application, [this, application, script] {
      // Counted where the window is made, so a window that was created but never shown would still
      // be noticed.
      ++created;
      auto window = std::make_unique<TestModuleWindow>(application);
      window->onShown = script;
      return std::unique_ptr<TFormVeskMainApplicationProxy>(std::move(window));
    });
  }
  QString SettingsFile() const { return launcher->SystemPath + QString::fromUtf16(SystemDataFileName); }
  int created = 0;
};

TEST_F(ModuleLauncherTest, StartsTheModuleInAnyCaseAndGivesEverythingBack) {
  auto& sd = Settings()->systemData;
  // A stale value the launcher must overwrite. Bit 2 is not among the kinds of VESKcomp, so adding
  // to the old mask would give 4 | 3 = 7 instead of the 3 expected below.
  sd.MissingDataType = 4;
  VeskModelClass* model = road->model();
  // The defaults are values the checks reject, so a script that never ran fails the test instead
  // of passing unnoticed.
  struct Seen {
    int count = -1, missing = -1;
    bool launcherHidden = false, sameModel = false, sameJob = false;
  } seen;
  // The state is recorded while the window is open, because the launcher takes the count and the
  // current model back before RunModule returns.
  auto plug = Plug(QStringLiteral("VESKcomp"), [&](TestModuleWindow& w) {
    seen.count = sd.CompRunningCount;
    seen.missing = sd.MissingDataType;
    seen.launcherHidden = !launcher->isVisible();
    seen.sameModel = w.jobModel() == model && model->currentModel() == model->compModel();
    seen.sameJob = w.veskJob == road->job();
    w.close();
  });
  // Shown first, since a launcher that was never visible would count as hidden in the script
  // without having been hidden.
  launcher->show();
  RunModule(*launcher, QStringLiteral("vEsKcOmP"));
  EXPECT_EQ(created, 1);
  EXPECT_EQ(seen.count, 1);
  // Framing plan and beam/column: bits 0 and 1.
  EXPECT_EQ(seen.missing, 3);
  EXPECT_TRUE(seen.launcherHidden);
  EXPECT_TRUE(seen.sameModel);
  EXPECT_TRUE(seen.sameJob);
  // The counter has gone from 0 to 1 and back to 0. A count left behind would keep the module's
  // run action disabled.
  EXPECT_EQ(sd.CompRunningCount, 0);
  EXPECT_TRUE(launcher->isVisible());
  EXPECT_EQ(launcher->veskModel(), model);
  // No module model is current while the launcher has the job; one is current only during a
  // module's run.
  EXPECT_EQ(model->currentModel(), nullptr);
  EXPECT_TRUE(QFileInfo::exists(SettingsFile())) << SettingsFile().toStdString();
}

TEST_F(ModuleLauncherTest, OtherNamesAndModulesWithoutAWindowStartNothing) {
  auto& sd = Settings()->systemData;
  // With only VESKcomp registered, the loop meets three kinds of refusal: a name not in the table,
  // a table name without a window, and an empty name.
  auto plug = Plug(QStringLiteral("VESKcomp"), [](TestModuleWindow& w) { w.close(); });
  for (const char* name : {"VESKcomps", "VIVIdavi", ""}) {
    // The mask and an undo entry are set up anew in each pass, to show that a request clears both
    // even when no window opens.
    sd.MissingDataType = 3;
    VeskModuleUndoController().DoCommand(std::make_unique<TCommand>(), 5);
    RunModule(*launcher, QLatin1String(name));
    EXPECT_EQ(sd.MissingDataType, 0) << name;
    EXPECT_FALSE(VeskModuleUndoController().CanUndo()) << name;
    EXPECT_EQ(sd.WindRunningCount, 0) << name;
  }
  EXPECT_EQ(created, 0);
  // The settings are saved only when a module is really started, so three refused requests leave
  // no file.
  EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
  // The test for a window ignores case as the table does, but being in the table is not enough:
  // VIVIdavi has a row and no registration here.
  EXPECT_TRUE(HasModuleWindow(QStringLiteral("veskCOMP")));
  EXPECT_FALSE(HasModuleWindow(QStringLiteral("VIVIdavi")));
}

TEST_F(ModuleLauncherTest, TheReleaseOfADraggedButtonStartsNothingTheNextClickDoes) {
  auto plug = Plug(QStringLiteral("DODEdizu"), [](TestModuleWindow& w) { w.close(); });
  // The flag works once. The first request clears it and stops there, and the second, with the
  // same name, starts the module.
  launcher->ButtonDragged = true;
  RunModule(*launcher, QStringLiteral("DODEdizu"));
  EXPECT_EQ(created, 0);
  EXPECT_FALSE(launcher->ButtonDragged);
  RunModule(*launcher, QStringLiteral("DODEdizu"));
  EXPECT_EQ(created, 1);
  EXPECT_EQ(Settings()->systemData.FootRunningCount, 0);
}

TEST_F(ModuleLauncherTest, MemberLoadsAreRebuiltOnlyAfterAClosingWithOk) {
  VeskModelClass* model = road->model();
  // The recording model takes the place of the job's beam/column model to count the updates that
  // reach it. The job model owns it, and the plain pointer stays usable because only the load
  // model is replaced in this test.
  model->setModuleModel(jm_Comp, std::make_unique<ReturnRecordingModel>(model));
  auto* comp = static_cast<ReturnRecordingModel*>(model->compModel());
  VeskCommonBaseModelClass* load = model->loadModel();
  ASSERT_NE(load, nullptr);
  // Both cases end with the window closed and differ only in the result. No brings no update,
  // while a close without changes counts as OK and brings one.
  const struct {
    bool addMark;  // the user adds a load mark in the window
    int questions;
    int updates;
  } cases[] = {
      {true, 1, 0},   // answered No: the mark is discarded, nothing to carry over
      {false, 0, 1},  // nothing to ask: closes with OK
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.addMark ? "a mark added, No" : "nothing changed");
    // The same recording model serves both cases, so its counter starts again from 0.
    comp->memberLoadUpdates = 0;
    VeskHeadlessMessages().clear();
    const int marks = load->numberOfMembers();
    bool added = false;
    auto plug = Plug(QStringLiteral("VESKload"), [&](TestModuleWindow& w) {
      if (c.addMark) {
        // If no member could be made, added stays false and the check after the run reports it, so
        // the script can still reach its close.
        if (VeskMemberClass* mark = w.moduleModel()->CreateAndAddMember(false)) {
          mark->setMarkName(QStringLiteral("L1"));
          added = w.moduleModel()->numberOfMembers() == marks + 1;
        }
        // The answer is queued before the close, because the question is put and answered inside
        // close().
        VeskHeadlessMessages().queueResult(mrNo);
      }
      w.close();
    });
    RunModule(*launcher, QStringLiteral("VESKload"));
    EXPECT_EQ(added, c.addMark);
    QStringList questions;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) questions << r.Text;
    // The number of questions must be right before the first is read, as front() needs a list that
    // is not empty.
    ASSERT_EQ(questions.size(), c.questions) << questions.join(QLatin1Char('|')).toStdString();
    if (c.questions) EXPECT_TRUE(questions.front().startsWith(QStringLiteral("REMINDER\r\n")));
    EXPECT_EQ(comp->memberLoadUpdates, c.updates);
    // The pointer was taken before the run. It still matches because a close with OK leaves the
    // load model in place.
    if (c.updates) EXPECT_EQ(comp->lastLoadModel, load);
    // The suite keeps working on the job model the load window had, without
    // the discarded mark (its load model read back as it was).
    EXPECT_EQ(launcher->veskModel(), model);
    // Fetched again after each run: No reads the load model back, so the pointer from before may
    // no longer be the job's model.
    load = model->loadModel();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->numberOfMembers(), marks);
    EXPECT_EQ(Settings()->systemData.LoadRunningCount, 0);
  }
}

TEST_F(ModuleLauncherTest, TheFramingPlanRefreshesLinkedMembersOnOk) {
  VeskModelClass* model = road->model();
  // The framing plan works on the bracing model, so that is the one replaced to count refreshes.
  // Closing without changes counts as OK and must give exactly one.
  model->setModuleModel(jm_Bracing, std::make_unique<ReturnRecordingModel>(model));
  auto* bracing = static_cast<ReturnRecordingModel*>(model->bracingModel());
  auto plug = Plug(QStringLiteral("VESKdraft"), [](TestModuleWindow& w) { w.close(); });
  RunModule(*launcher, QStringLiteral("veskdraft"));
  EXPECT_EQ(bracing->linkedRefreshes, 1);
  EXPECT_EQ(Settings()->systemData.DraftRunningCount, 0);
}

TEST_F(ModuleLauncherTest, AModuleWindowStartsAnotherAndWorksOnItsOwnModelAfter) {
  VeskModelClass* model = road->model();
  int innerCount = -1;
  // Registered before the outer window runs, because the outer script asks for this module by name
  // while it is open.
  auto inner = Plug(QStringLiteral("VIVIdavi"), [&](TestModuleWindow& w) {
    innerCount = Settings()->systemData.WindRunningCount;
    EXPECT_EQ(model->currentModel(), model->windModel());
    w.close();
  });
  bool outerRunDisabled = false;
  // Runs one module inside another: the outer call is still waiting while the inner window opens,
  // works and closes.
  auto outer = Plug(QStringLiteral("VESKcomp"), [&](TestModuleWindow& w) {
    // The actions are brought up to date while the count of VESKcomp is 1, which is what disables
    // the window's own entry.
    w.UpdateRunActions();
    // Without an action carrying this name the flag stays false, so the check also proves that the
    // entry exists.
    for (QAction* a : w.alRunApplications)
      if (a->data().toString() == QStringLiteral("VESKcomp")) outerRunDisabled = !a->isEnabled();
    w.RunModuleFromWindow(QStringLiteral("VIVIdavi"));
    EXPECT_TRUE(w.isVisible());
    // After the inner run the current model is the outer window's again. It is not null, as it
    // would be back in the launcher.
    EXPECT_EQ(model->currentModel(), model->compModel());
    w.close();
  });
  RunModule(*launcher, QStringLiteral("VESKcomp"));
  // One window for each of the two modules; both counters are back at 0 afterwards.
  EXPECT_EQ(created, 2);
  EXPECT_EQ(innerCount, 1);
  EXPECT_TRUE(outerRunDisabled);
  EXPECT_EQ(Settings()->systemData.CompRunningCount, 0);
  EXPECT_EQ(Settings()->systemData.WindRunningCount, 0);
}

// A module window whose models name library data the libraries lack.
class MissingDataWindow : public TestModuleWindow {
 public:
  using TestModuleWindow::TestModuleWindow;
  // The window's answer is set by the test, so no job with real gaps in its libraries is needed.
  bool GetHasMissingData() const override { return missing; }
  bool missing = true;
};

// Once a job is in a module window the repair of missing library data is
// offered, with the kinds the launcher wrote for the window, only when the
// window reports missing data, and once for the job however often the
// window is shown again.
TEST_F(ModuleLauncherTest, AModuleWindowOffersTheRepairOnceWhenItsJobMissesLibraryData) {
  struct Run {
    int kinds = -1;
    bool overWindow = false;
  };
  QList<Run> runs;
  // The repair is replaced by one that notes the mask at the moment of the offer. This proves that
  // the launcher wrote it before the window was shown.
  SetVeskMissingDataRepair({[](int) { return true; }, [&](QWidget* owner, VeskJobRoadClass& r) {
                              runs << Run{int(Settings()->systemData.MissingDataType),
                                          dynamic_cast<MissingDataWindow*>(owner) != nullptr && &r == road.get()};
                              return true;
                            }});
  const int draft = 1 << umd_Draft, comp = 1 << umd_Comp, connect = 1 << umd_Connect;
  // An offer needs both a window that reports missing data and a mask that is not 0. VIVIdavi
  // fails on the mask, the last case on the report.
  const struct {
    const char* application;
    bool missing;
    int offeredKinds;  // -1: not offered
  } cases[] = {
      {"ZOZIruvurur", true, draft | comp | connect}, {"VESKbracing", true, draft}, {"VESKdraft", true, draft},
      {"DODEdizu", true, draft | comp},              {"VESKcomp", true, draft | comp},
      {"VIVIdavi", true, -1},  // a module without repair kinds
      {"ZOZIruvurur", false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.application) + (c.missing ? " missing" : " complete"));
    runs.clear();
    const QString application = QLatin1String(c.application);
    VeskModuleWindowRegistration plug(application, [&] {
      auto window = std::make_unique<MissingDataWindow>(application);
      // Set before the window is handed over, since the offer depends on it as soon as the window
      // is shown.
      window->missing = c.missing;
      window->onShown = [](TestModuleWindow& w) {
        // Shown again, as after another module it started: no second offer.
        w.hide();
        w.show();
        // Lets waiting events run before the close, so that a second offer made through the event
        // loop would be recorded too.
        QCoreApplication::processEvents();
        w.close();
      };
      return std::unique_ptr<TFormVeskMainApplicationProxy>(std::move(window));
    });
    RunModule(*launcher, application);
    if (c.offeredKinds < 0) {
      EXPECT_TRUE(runs.isEmpty());
      continue;
    }
    // The window was shown twice, yet one offer is expected.
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].kinds, c.offeredKinds);
    EXPECT_TRUE(runs[0].overWindow);
  }
  // The replacement refers to locals of this test, so it is taken out before they go.
  SetVeskMissingDataRepair({});
}

TEST(SuiteModuleButtons, ADraggedButtonStartsNothingTheNextClickStartsItsModule) {
  // This test has no fixture, so it prepares the application, the model classes and the message
  // list itself before making a widget.
  WidgetTestApp();
  RegisterModelClasses();
  VeskHeadlessMessages().clear();
  QTemporaryDir root;
  const VeskSuitePaths paths = VeskSuitePaths::Below(root.path());
  const QString jobs = root.path() + QStringLiteral("/jobs/");
  QDir().mkpath(jobs);
  SaveSettingsWithUsers(paths.SystemPath, {QStringLiteral("Jane")});
  int started = 0;
  VeskModuleWindowRegistration plug(QStringLiteral("VESKcomp"), [&started] {
    ++started;
    auto window = std::make_unique<module_test::TestModuleWindow>(QStringLiteral("VESKcomp"));
    window->onShown = [](module_test::TestModuleWindow& w) { w.close(); };
    return std::unique_ptr<TFormVeskMainApplicationProxy>(std::move(window));
  });

  TFormZuriRuvozMain suite(paths);
  bool finished = false;
  suite.onStartUpFinished = [&finished](bool) { finished = true; };
  suite.chooseFileToSave = [&jobs](const QString&, const QString&) { return jobs + QStringLiteral("House.3VJB"); };
  // Both dialog handlers are set up before show(), because start-up opens the dialogs and waits
  // for them.
  WhenDialogAppears<TFormZuriRuvozStartUpMenuEditor>([](TFormZuriRuvozStartUpMenuEditor* menu) {
    menu->choice(suc_NewJob)->click();
    menu->btnOK->click();
  });
  WhenDialogAppears<TFormVeskJobDetailsEditor>([](TFormVeskJobDetailsEditor* editor) {
    for (QLineEdit* edit : {editor->ebReferenceNo, editor->ebJobTitle}) {
      edit->setText(QStringLiteral("Smith residence"));
      // Qt does not send editingFinished when text is set from code, so it is sent by hand for the
      // editor to take the value.
      emit edit->editingFinished();
    }
    editor->btnOK->click();
    // A refused OK would leave the dialog waiting for good; it is rejected so that the test fails
    // instead of hanging.
    if (editor->isVisible()) {
      ADD_FAILURE() << "the job details stayed open";
      editor->reject();
    }
  });
  suite.show();
  ASSERT_TRUE(WaitUntil([&finished] { return finished; }));
  ASSERT_TRUE(suite.veskJobRoad()->job());
  suite.veskSystemDataCollection->collectionData.ButtonsAlignType = ba_Custom;
  suite.veskSystemDataCollection->collectionData.ShowButtons = true;
  suite.AlignButtons(ba_Custom);

  // Only VESKcomp has a window registered, so this button can start something and the other one
  // cannot.
  QPushButton* comp = suite.Buttons[3];
  QPushButton* wind = suite.Buttons[1];
  ASSERT_TRUE(comp->isVisible());
  EXPECT_TRUE(comp->isEnabled());
  // A module without a window stays in place, disabled.
  EXPECT_TRUE(wind->isVisible());
  EXPECT_FALSE(wind->isEnabled());
  SaveReviewShot(&suite, "suite_module_buttons");

  const QPoint before = comp->pos();
  // The press, move and release with Ctrl held shift the pointer by 30 and 20 pixels. The check
  // asks only that the button moved, not how far.
  QTest::mousePress(comp, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
  QTest::mouseMove(comp, QPoint(40, 30));
  QTest::mouseRelease(comp, Qt::LeftButton, Qt::ControlModifier, QPoint(40, 30));
  EXPECT_EQ(started, 0);
  EXPECT_NE(comp->pos(), before);
  // The plain click proves that the drag left no flag behind that would swallow it.
  QTest::mouseClick(comp, Qt::LeftButton);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(suite.isVisible());
  EXPECT_EQ(suite.GetCurrentSystemData()->systemData.CompRunningCount, 0);
  suite.CloseDown = true;
  suite.close();
  // The message list is shared by the tests, so it is left empty for the next one.
  VeskHeadlessMessages().clear();
}

}  // namespace
