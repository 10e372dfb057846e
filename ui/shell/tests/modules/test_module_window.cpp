// The module window base: the close question over the snapshot of the
// module model, view mode, the save reminder's retry, the rescue copy and
// the run actions of the other modules.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PdfFileDialogReplacement.h"
#include "ModuleTestSupport.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskKeepModifiedFlags.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "WidgetTestApp.h"
#include "VeskPrinters.h"
#include "VeskWindowState.h"

namespace {

using module_test::ModuleFixture;
using module_test::TestModuleWindow;

// The beam/column window over the job model, made once the model is there.
class ModuleWindowFixture : public ModuleFixture {
 protected:
  void MakeWindow() {
    window = std::make_unique<TestModuleWindow>(QStringLiteral("VESKcomp"));
    window->CrashJobDir = work;
    Hand(*window);
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    ModuleFixture::TearDown();
  }
  std::unique_ptr<TestModuleWindow> window;
};

// A beam/column window over the tests' beam model with marks B1 and B2.
class ModuleWindowTest : public ModuleWindowFixture {
 protected:
  void SetUp() override {
    ModuleWindowFixture::SetUp();
    VeskModelClass* model = road->model();
    auto beams = std::make_unique<TestBeamModelClass>(model);
    beams->Add(QStringLiteral("B1"));
    beams->Add(QStringLiteral("B2"));
    beams->ReSetModified();
    for (const auto& m : beams->memberList()) m->ReSetModified();
    model->setModuleModel(jm_Comp, std::move(beams));
    MakeWindow();
  }
  TestBeamModelClass* Beams() const { return static_cast<TestBeamModelClass*>(window->moduleModel()); }
  QStringList Marks() const {
    QStringList marks;
    for (const auto& m : Beams()->memberList()) marks << m->markName();
    return marks;
  }
  int Questions() const { return int(VeskHeadlessMessages().records().size()); }
};

// The beam/column window over the job's own beam/column model with marks B1
// and B2, saved by the road: "close without saving" reads back what the
// road reads.
class ModuleWindowCloseTest : public ModuleWindowFixture {
 protected:
  void SetUp() override {
    module_test::RegisterBeamColumnClassesOnce();
    ModuleWindowFixture::SetUp();
    Settings()->systemData.ValidateJobFiles = false;
    AddMark(QStringLiteral("B1"));
    AddMark(QStringLiteral("B2"));
    ASSERT_TRUE(road->SaveJob());
    ASSERT_FALSE(road->HasChangesToSave());
    MakeWindow();
  }
  VeskCommonBaseModelClass* Comp() const { return road->model()->compModel(); }
  // A mark added as the editor adds one: the model is to be saved.
  void AddMark(const QString& mark) {
    VeskMemberClass* m = Comp()->CreateAndAddMember(false);
    ASSERT_TRUE(m);
    m->setMarkName(mark);
    Comp()->SetModified();
  }
  QStringList Marks() const {
    QStringList marks;
    for (const auto& m : Comp()->memberList()) marks << m->markName();
    return marks;
  }
  // The model as its file would hold it (nothing is saved by looking).
  QByteArray Text() const {
    const VeskKeepModifiedFlags keep;
    return Comp()->SaveToBytes();
  }
};

TEST_F(ModuleWindowCloseTest, NoDiscardsMarksAddedSinceShowingCancelKeepsTheWindow) {
  const QByteArray saved = Text();
  window->show();
  ASSERT_EQ(window->moduleModel(), road->model()->compModel());
  ASSERT_TRUE(window->hasSnapshot());
  AddMark(QStringLiteral("B3"));
  ASSERT_EQ(Marks(), QStringList({"B1", "B2", "B3"}));

  VeskHeadlessMessages().queueResult(mrCancel);
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Marks(), QStringList({"B1", "B2", "B3"}));
  EXPECT_EQ(VeskHeadlessMessages().records().size(), 1u);
  EXPECT_TRUE(VeskHeadlessMessages().records().front().Text.startsWith(QStringLiteral("REMINDER\r\n")));

  VeskHeadlessMessages().queueResult(mrNo);
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Marks(), QStringList({"B1", "B2"}));
  EXPECT_EQ(Text(), saved);
  EXPECT_EQ(window->modalResult(), QDialog::Rejected);
  EXPECT_FALSE(window->hasSnapshot());
  // The window works on the model read back, and the job has nothing to save.
  EXPECT_EQ(window->moduleModel(), Comp());
  EXPECT_FALSE(road->HasChangesToSave());
}

// Shown again on a job nothing changed in, the window goes back to the
// job's file; a mark added between the two showings is in the one No goes
// back to, and that one is held as the model's text.
TEST_F(ModuleWindowCloseTest, NoGoesBackToTheJobAsShownAgainWithEditsMadeInBetween) {
  struct Case {
    const char* between;  // a mark added while the window was closed, or none
    QStringList afterNo;
  };
  for (const Case& c : {Case{nullptr, {"B1", "B2"}}, Case{"B3", {"B1", "B2", "B3"}}}) {
    SCOPED_TRACE(c.between ? c.between : "nothing");
    window->show();
    window->close();
    ASSERT_FALSE(window->isVisible());
    if (c.between) AddMark(QString::fromLatin1(c.between));
    const QByteArray shown = Text();
    window->show();
    ASSERT_TRUE(window->hasSnapshot());
    EXPECT_EQ(window->snapshot().isSavedFile(), c.between == nullptr);
    EXPECT_EQ(window->snapshot().heldBytes() > 0, c.between != nullptr);
    AddMark(QStringLiteral("B4"));
    VeskHeadlessMessages().queueResult(mrNo);
    window->close();
    EXPECT_EQ(Marks(), c.afterNo);
    EXPECT_EQ(Text(), shown);
    // Held back as the job's edit: still to save.
    EXPECT_EQ(road->HasChangesToSave(), c.between != nullptr);
    // The next case starts from the two marks again, saved.
    for (const QString& mark : Marks())
      if (mark != QLatin1String("B1") && mark != QLatin1String("B2"))
        Comp()->RemoveMember(Comp()->GetMemberByMarkName(mark), true);
    ASSERT_TRUE(road->SaveJob());
  }
}

// A save in the window (here the reminder's Yes) is what "close without
// saving" goes back to after it: going back further would leave the model
// older than its saved file, and the next save would write the older model
// over the saved work.
TEST_F(ModuleWindowCloseTest, NoAfterASaveGoesBackToWhatWasSaved) {
  window->show();
  AddMark(QStringLiteral("B3"));
  VeskHeadlessMessages().queueResult(mrYes);
  ASSERT_EQ(window->RemindToSave(), mrYes);
  ASSERT_FALSE(road->HasChangesToSave());
  const QByteArray saved = Text();
  AddMark(QStringLiteral("B4"));
  VeskHeadlessMessages().queueResult(mrNo);
  window->close();
  EXPECT_EQ(Marks(), QStringList({"B1", "B2", "B3"}));
  EXPECT_EQ(Text(), saved);
  EXPECT_FALSE(road->HasChangesToSave());
}

// The saved file the window would go back to is gone: the window stays
// open with its changes and says why.
TEST_F(ModuleWindowCloseTest, NoKeepsTheWindowWhenTheSavedFileIsGone) {
  window->show();
  ASSERT_TRUE(window->snapshot().isSavedFile());
  AddMark(QStringLiteral("B3"));
  ASSERT_TRUE(QFile::remove(Job(".3NBM")));
  VeskHeadlessMessages().queueResult(mrNo);
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Marks(), QStringList({"B1", "B2", "B3"}));
  ASSERT_EQ(VeskHeadlessMessages().records().size(), 2u);
  EXPECT_TRUE(VeskHeadlessMessages().records().back().Text.contains(QStringLiteral("Job.3NBM")));
}

TEST_F(ModuleWindowTest, NothingChangedClosesWithOkWithoutAsking) {
  window->show();
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(window->modalResult(), QDialog::Accepted);
}

TEST_F(ModuleWindowTest, ViewModeAsksNothingAndRunsNoSaveTimers) {
  auto& sd = Settings()->systemData;
  sd.JobInUse = true;  // the job is open view-only
  sd.AutomaticSaveRecovery = sd.AutomaticSaveRemind = true;
  sd.RecoverySavingInterval = sd.RemindSavingInterval = 5;
  window->show();
  EXPECT_FALSE(window->TimerAutomaticSaveRec.isActive());
  EXPECT_FALSE(window->TimerAutomaticSaveRem.isActive());
  Beams()->Add(QStringLiteral("B3"));
  window->AutomaticSaveReminderTick();
  window->AutomaticSaveRecoveryTick();
  window->DoActivateMeasureDesignTime();
  EXPECT_FALSE(window->TimerAutomaticSaveRec.isActive());
  EXPECT_FALSE(window->TimerAutomaticSaveRem.isActive());
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Questions(), 0);
  EXPECT_FALSE(QDir(work).exists(QStringLiteral("Job.3NBM")));
}

// A job open view-only says so in the module window's banners, as the
// suite's do; a job open for editing shows none.
TEST_F(ModuleWindowTest, AViewOnlyJobSaysSoInTheModuleWindow) {
  for (const bool viewOnly : {true, false}) {
    SCOPED_TRACE(viewOnly ? "view only" : "editing");
    Settings()->systemData.JobInUse = viewOnly;
    window->show();
    EXPECT_EQ(window->sbTopTemplate->isVisible(), viewOnly);
    EXPECT_EQ(window->sbBottomTemplate->isVisible(), viewOnly);
    EXPECT_EQ(window->TimerTemplate.isActive(), viewOnly);
    EXPECT_EQ(window->TemplateBannerText(),
              viewOnly ? QStringLiteral("This Job is opened in View Only Mode") : QString());
    if (viewOnly) SaveReviewShot(window.get(), "module-window-view-only");
    window->close();
    EXPECT_FALSE(window->isVisible());
  }
  Settings()->systemData.JobInUse = false;
}

// The timed backup stops for its save and runs again at the next edit,
// whether or not the design time is measured.
TEST_F(ModuleWindowTest, TheTimedBackupRunsAgainAfterAnEditWithoutTheDesignTime) {
  auto& sd = Settings()->systemData;
  sd.JobInUse = false;
  sd.MeasureDesignTime = false;
  sd.AutomaticSaveRecovery = true;
  sd.RecoverySavingInterval = 5;
  window->show();
  Beams()->Add(QStringLiteral("B3"));
  window->AutomaticSaveRecoveryTick();
  EXPECT_FALSE(window->TimerAutomaticSaveRec.isActive());
  window->DoActivateMeasureDesignTime();
  EXPECT_TRUE(window->TimerAutomaticSaveRec.isActive());
  window->CloseDown = true;
  window->close();
}

TEST_F(ModuleWindowTest, TheReminderRetriesEverySecondUntilTheWindowIsActive) {
  auto& sd = Settings()->systemData;
  sd.AutomaticSaveRemind = true;
  sd.RemindSavingInterval = 5;
  window->show();
  ASSERT_TRUE(window->TimerAutomaticSaveRem.isActive());
  Beams()->Add(QStringLiteral("B3"));
  QWidget other;
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  if (QApplication::activeWindow() != &other) GTEST_SKIP() << "the platform does not switch the active window";
  window->AutomaticSaveReminderTick();
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(window->TimerAutomaticSaveRem.interval(), 1000);
  EXPECT_TRUE(window->TimerAutomaticSaveRem.isActive());

  window->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), window.get());
  VeskHeadlessMessages().queueResult(mrCancel);
  window->AutomaticSaveReminderTick();
  EXPECT_EQ(Questions(), 1);
  // 5 minutes x 60000 ms.
  EXPECT_EQ(window->TimerAutomaticSaveRem.interval(), 300000);
  EXPECT_FALSE(window->TimerAutomaticSaveRem.isActive());
  SaveReviewShot(window.get(), "module_window");
}

// A chain of dialogs over the window, the window in front between them as
// each closes and the next opens: the reminder waits until the chain is
// closed, then asks once.
TEST_F(ModuleWindowTest, TheReminderWaitsUntilAChainOfDialogsIsClosed) {
  auto& sd = Settings()->systemData;
  sd.AutomaticSaveRemind = true;
  sd.RemindSavingInterval = 5;
  window->show();
  Beams()->Add(QStringLiteral("B3"));
  const auto inFront = [&] {
    window->activateWindow();
    QApplication::processEvents();
    return QApplication::activeWindow() == window.get();
  };
  if (!inFront()) GTEST_SKIP() << "the platform does not switch the active window";
  for (const char* step : {"first", "second"}) {
    SCOPED_TRACE(step);
    QDialog dialog(window.get());
    dialog.setModal(true);
    dialog.show();
    QApplication::processEvents();
    inFront();
    window->AutomaticSaveReminderTick();
    EXPECT_EQ(Questions(), 0) << "asked while a dialog was open";
    EXPECT_EQ(window->TimerAutomaticSaveRem.interval(), 1000);
    dialog.close();
    ASSERT_TRUE(inFront());
    window->AutomaticSaveReminderTick();
    EXPECT_EQ(Questions(), 0) << "asked as the chain went on";
  }
  VeskHeadlessMessages().queueResult(mrCancel);
  window->AutomaticSaveReminderTick();
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(window->TimerAutomaticSaveRem.interval(), 300000);
}

// A job the module window has just saved is not reported unsaved by the
// suite's Exit, though the timed working saves that follow (the marks only
// looked at and calculated) write the job file again; a change of the
// job's details is asked about until it is saved.
TEST_F(ModuleWindowTest, AJobJustSavedByTheWindowIsNotReportedUnsaved) {
  Settings()->systemData.ValidateJobFiles = false;
  window->show();
  Beams()->Add(QStringLiteral("B3"));
  // The window's Save goes through the road.
  ASSERT_TRUE(road->SaveJob());
  ASSERT_FALSE(road->HasChangesToSave());
  const QByteArray committed = road_test::RoadReadBytes(Job(".3TST"));
  for (int i = 0; i < 2; ++i) {
    Beams()->SetModified();
    ASSERT_TRUE(window->SaveToWorkingDirectory());
  }
  EXPECT_FALSE(road->HasChangesToSave());
  EXPECT_EQ(launcher->QuerySaveChanges(), mrYes);
  EXPECT_EQ(Questions(), 0) << "the suite's Exit asks nothing";
  EXPECT_EQ(road_test::RoadReadBytes(Job(".3TST")), committed);

  road->job()->setBrief(QStringLiteral("Two storeys"));
  ASSERT_TRUE(road->WriteJobToWorkingFolder());
  EXPECT_TRUE(road->HasChangesToSave());
  ASSERT_TRUE(road->SaveJob());
  EXPECT_FALSE(road->HasChangesToSave());
}

TEST_F(ModuleWindowTest, ASmallerOrMissingRescueCopyIsReplacedALargerOneKept) {
  Settings()->systemData.ValidateJobFiles = false;
  window->show();
  const QString rescue = window->GetRescueDirectory();
  const QString file = window->GetCurrentModelFileName();
  ASSERT_EQ(file, QStringLiteral("Job.3TST"));
  const QByteArray larger(1 << 20, 'x');
  const struct {
    const char* what;
    qsizetype rescueBytes;  // -1: no rescue copy
    bool replaced;
  } cases[] = {{"missing", -1, true}, {"smaller", 10, true}, {"larger", larger.size(), false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(QDir().mkpath(rescue));
    QFile::remove(rescue + file);
    if (c.rescueBytes >= 0) ASSERT_TRUE(road_test::RoadWriteBytes(rescue + file, larger.left(c.rescueBytes)));
    Beams()->Add(QStringLiteral("R_") + QLatin1String(c.what));
    ASSERT_TRUE(window->SaveToWorkingDirectory()) << c.what;
    const QByteArray saved = road_test::RoadReadBytes(work + file);
    ASSERT_FALSE(saved.isEmpty()) << c.what;
    const QByteArray kept = road_test::RoadReadBytes(rescue + file);
    if (c.replaced)
      EXPECT_EQ(kept, saved) << c.what;
    else
      EXPECT_EQ(kept, larger.left(c.rescueBytes)) << c.what;
    // Still to be committed by the next save.
    EXPECT_TRUE(Beams()->isModified()) << c.what;
    EXPECT_TRUE(QFileInfo::exists(rescue + window->GetJobFileName())) << c.what;
  }
}

TEST_F(ModuleWindowTest, TheRunActionOfARunningOrAbsentModuleIsDisabled) {
  auto plugComp = std::make_unique<VeskModuleWindowRegistration>(
      QStringLiteral("VESKcomp"), [] { return std::make_unique<TestModuleWindow>(QStringLiteral("VESKcomp")); });
  auto plugFoot = std::make_unique<VeskModuleWindowRegistration>(
      QStringLiteral("DODEdizu"), [] { return std::make_unique<TestModuleWindow>(QStringLiteral("DODEdizu")); });
  auto& sd = Settings()->systemData;
  sd.CompRunningCount = 1;
  window->UpdateRunActions();
  QStringList enabled;
  for (QAction* a : window->alRunApplications)
    if (a->isEnabled()) enabled << a->text();
  EXPECT_EQ(enabled, QStringList({"Foot"}));
  sd.CompRunningCount = 0;
  window->UpdateRunActions();
  enabled.clear();
  for (QAction* a : window->alRunApplications)
    if (a->isEnabled()) enabled << a->text();
  EXPECT_EQ(enabled, QStringList({"Comp", "Foot"}));
}

// A module whose report is one page naming its marks (all, or the current one).
class PrintingModuleWindow : public TestModuleWindow {
 public:
  using TestModuleWindow::TestModuleWindow;
  void CallPrintingProcedure(bool printAll, TVeskCanvas&) override {
    printedAll = printAll;
    Printer().BeginDoc();
    Printer().Canvas().TextOut(600, 600, QStringLiteral("Marks"));
    Printer().EndDoc();
  }
  bool printedAll = false;
};

TEST_F(ModuleWindowTest, PrintingToThePdfFileWritesTheModuleReport) {
  PrintingModuleWindow printing(QStringLiteral("VESKcomp"));
  Hand(printing);
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/Job report.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  ASSERT_TRUE(printing.PrintReport(false, true));
  EXPECT_TRUE(printing.printedAll);
  EXPECT_TRUE(QFileInfo(dialog.proposedPath).fileName().startsWith(QStringLiteral("Job")))
      << dialog.proposedPath.toStdString();
  EXPECT_TRUE(road_test::RoadReadBytes(pdf).startsWith("%PDF"));
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_EQ(Settings()->systemData.PixelsPerInch, 1.0);
  printing.CloseDown = true;
}

// A module window with a place record of its own.
class PlacedModuleWindow : public TestModuleWindow {
 public:
  using TestModuleWindow::TestModuleWindow;
  VeskApplicationSettingsClass* GetApplicationSettings() const override { return place.get(); }
  std::unique_ptr<VeskApplicationSettingsClass> place = std::make_unique<VeskApplicationSettingsClass>(nullptr);
};

// Opened the first time a module window takes the screen (its record's
// default was a window a few hundred pixels wide); later it opens where
// the user left it, never smaller than the least its content needs; closed
// maximised, it keeps the rectangle it goes back to.
TEST_F(ModuleWindowTest, AWindowNeverPlacedOpensOnTheWholeScreenAPlacedOneWhereItWasLeft) {
  window.reset();
  const struct {
    const char* what;
    QRect placed;  // none: never placed
    bool maximised;
    QRect opens;  // its normal rectangle; none: most of the screen
  } cases[] = {{"never placed", {}, true, {}},
               {"placed", {100, 120, 1000, 700}, false, {100, 120, 1000, 700}},
               {"placed smaller than its content needs", {100, 120, 700, 500}, false, {100, 120, 900, 650}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedModuleWindow w(QStringLiteral("VESKcomp"));
    w.CrashJobDir = work;
    Hand(w);
    VeskLastScreenPositionClass* p = w.place->lastScreenPosition();
    if (!c.placed.isNull()) {
      p->setFormLeft(c.placed.left());
      p->setFormTop(c.placed.top());
      p->setFormWidth(c.placed.width());
      p->setFormHeight(c.placed.height());
    }
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.isMaximized(), c.maximised);
    const QRect area = w.screen()->availableGeometry();
    if (!c.opens.isNull()) {
      EXPECT_EQ(w.normalGeometry(), c.opens);
    } else {
      EXPECT_GE(w.normalGeometry().width(), area.width() * 8 / 10);
      EXPECT_TRUE(area.contains(w.normalGeometry()));
    }
    // Closed, it keeps where it goes back to, maximised too.
    w.SaveWindowPosition();
    EXPECT_EQ(p->formMaximized(), c.maximised);
    EXPECT_EQ(QRect(p->formLeft(), p->formTop(), p->formWidth(), p->formHeight()), w.normalGeometry());
    w.CloseDown = true;
  }
}

// Run as the launcher runs it, application-modal, on a first start: the
// window opens large and inside the screen, and its Save tool button
// follows an edit on its own beat (the rule once skipped every window that
// was itself the modal one).
TEST_F(ModuleWindowTest, RunModalAWindowOpensLargeAndItsSaveButtonFollowsAnEdit) {
  window.reset();
  const VeskModuleWindowRegistration plug(QStringLiteral("VESKcomp"), [] {
    return std::unique_ptr<TFormVeskMainApplicationProxy>(std::make_unique<PlacedModuleWindow>(QStringLiteral("VESKcomp")));
  });
  const ModalRun run = RunModuleAndEdit(QStringLiteral("VESKcomp"), [this](TFormVeskMainApplicationProxy&) {
    road->model()->compModel()->SetModified();
  });
  ExpectOpenedLarge(run);
  EXPECT_FALSE(run.saveBefore) << "nothing to save on opening";
  EXPECT_TRUE(run.saveAfter) << "the tool button after the edit";
}

}  // namespace
