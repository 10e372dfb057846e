// The footing module window: the suite's "DODEdizu" runs it on the job's
// footings, "Schedule" opens the footing schedule viewer, and the footing
// commands follow the marks of the model.
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include "DodeDizuMemberDrawingEditor.h"
#include "DodeDizuScheduleViewer.h"
#include "DodeDizuSetUserBrushes.h"
#include "DodeDizuSetUserColors.h"
#include "DodeDizuSystemDataEditor.h"
#include "EventWaits.h"
#include "FootWindowTestSupport.h"
#include "ModalCloser.h"
#include "PdfFileDialogReplacement.h"
#include "VeskPrinters.h"
#include <QFileInfo>
#include "VeskModuleLauncher.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"

namespace {

using namespace foot_window_test;

class FootMainWindowTest : public FootWindowFixture {};

// A model of another module that uses library data the library lacks.
class MissingDataModel : public VeskCommonModelClass {
 public:
  using VeskCommonModelClass::VeskCommonModelClass;
  bool hasMissingData() const override { return missing; }
  bool missing = true;
};

TEST_F(FootMainWindowTest, TheSuiteRunsDodeDizuAndScheduleOpensTheScheduleViewer) {
  RegisterModuleWindow(QStringLiteral("DODEdizu"), nullptr);
  ASSERT_FALSE(HasModuleWindow(QStringLiteral("DODEdizu")));
  RegisterDodeDizuWindow();
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("dodedizu")));
  Add(QStringLiteral("F1"));
  Add(QStringLiteral("F2"));
  struct Seen {
    QString title, count, mark;
    bool scheduleEnabled = false;
    int viewers = 0;
    QString schedule;
    bool closed = false;
  } seen;
  WhenDialogAppears<TFormDodeDizuScheduleViewer>([&](TFormDodeDizuScheduleViewer* viewer) {
    ++seen.viewers;
    seen.schedule = viewer->currentSchedule ? viewer->currentSchedule->name() : QString();
    SaveReviewShot(viewer, "foot_schedule_viewer_from_window");
    viewer->btnClose->click();
  });
  WhenFootWindowShown([&](TFormDodeDizuMain& w) {
    seen.title = w.windowTitle();
    seen.count = w.footEditor()->NumMarksLabel->text();
    seen.mark = w.footEditor()->lblMarkName->text();
    QAction* schedule = w.FootAction(QStringLiteral("ActionViewSchedule"));
    seen.scheduleEnabled = schedule && schedule->isEnabled();
    SaveReviewShot(&w, "foot_window_two_footings");
    // The tool button a user presses.
    if (w.tbView)
      for (QAction* a : w.tbView->actions())
        if (a == schedule) a->trigger();
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
    seen.closed = !w.isVisible();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("DODEdizu"));
  EXPECT_EQ(seen.title, QStringLiteral("DODEdizu - Footings under beam and column reactions: bearing, sliding and uplift")) << "the title says what the module does";
  EXPECT_EQ(seen.count, QStringLiteral("2 Marks In Current Job"));
  EXPECT_EQ(seen.mark, QStringLiteral("F1"));
  EXPECT_TRUE(seen.scheduleEnabled);
  EXPECT_EQ(seen.viewers, 1);
  EXPECT_EQ(seen.schedule, QStringLiteral("GF")) << "the first schedule with footings";
  EXPECT_TRUE(seen.closed);
  EXPECT_EQ(Settings()->systemData.FootRunningCount, 0);
  RegisterModuleWindow(QStringLiteral("DODEdizu"), nullptr);
}

// The window opens inside a 1280 x 1024 screen with its title bar and a
// panel; there, the drawing's "2D view " and "3D view " tabs show without
// scrolling the window.
// Run by the launcher (application-modal) on a first start, the window
// opens large inside the screen and Save follows the deletion of a mark.
TEST_F(FootMainWindowTest, RunModalOnAFirstStartItOpensLargeAndSaveFollowsAnEdit) {
  RegisterDodeDizuWindow();
  Add(QStringLiteral("F1"));
  Add(QStringLiteral("F2"));
  ExpectModalRunOpensLargeAndSaveFollowsADeletion(QStringLiteral("DODEdizu"), [this] { return foot->numberOfMembers(); });
}

TEST_F(FootMainWindowTest, TheDrawingTabsShowWithoutScrolling) {
  const QSize opens = TFormDodeDizuMain().size();
  EXPECT_LE(opens.width(), 1280 - 16) << opens.width() << " x " << opens.height();
  EXPECT_LE(opens.height(), 1024 - 40 - 32 - 30) << opens.width() << " x " << opens.height();
  Add(QStringLiteral("F1"));
  TFormDodeDizuMain& w = Window();
  w.resize(opens);
  QCoreApplication::processEvents();
  SaveReviewShot(&w, "foot_window_drawing_tabs");
  auto* drawings = w.footEditor()->FrameDrawing->findChild<QTabWidget*>(QStringLiteral("pcDrawings"));
  ASSERT_TRUE(drawings);
  QStringList captions;
  for (int i = 0; i < drawings->count(); ++i) captions << drawings->tabText(i);
  EXPECT_EQ(captions, (QStringList{QStringLiteral("2D view "), QStringLiteral("3D view ")}));
  const QRect tabs = drawings->tabBar()->rect();
  const QRect shown = drawings->tabBar()->visibleRegion().boundingRect();
  EXPECT_FALSE(tabs.isEmpty());
  EXPECT_EQ(shown, tabs) << "the tabs show " << shown.width() << " x " << shown.height() << " of " << tabs.width()
                         << " x " << tabs.height() << " px";
  // The drawing under them, and the mark panel, wholly in the window: no
  // part of the window's page scrolled out of view.
  for (QWidget* part : {static_cast<QWidget*>(w.footEditor()->FrameDrawing),
                        w.footEditor()->findChild<QWidget*>(QStringLiteral("PanelLeft"))}) {
    ASSERT_TRUE(part);
    const QRect seen = part->visibleRegion().boundingRect();
    EXPECT_EQ(seen, part->rect()) << part->objectName().toStdString() << " shows " << seen.width() << " x "
                                  << seen.height() << " of " << part->width() << " x " << part->height() << " px";
  }
}

TEST_F(FootMainWindowTest, AnEmptyFootingModelDisablesWhatNeedsAMark) {
  TFormDodeDizuMain& w = Window();
  w.UpdateFootMenuItems();
  const struct {
    const char* action;
    bool empty;
    bool withMarks;
  } cases[] = {
      {"ActionPrintCurrentFooting", false, true},
      {"ActionSetLoadData", false, true},
      {"ActionSetSoilStrataData", false, true},
      {"ActionViewSchedule", false, true},
      {"ActionHelp", true, true},
  };
  for (const auto& c : cases) {
    QAction* a = w.FootAction(QLatin1String(c.action));
    ASSERT_TRUE(a) << c.action;
    EXPECT_EQ(a->isEnabled(), c.empty) << c.action;
  }
  EXPECT_EQ(w.footEditor()->lblMarkName->text(), QStringLiteral("No mark"));
  EXPECT_EQ(w.footEditor()->NumMarksLabel->text(), QStringLiteral("0 Marks In Current Job"));
  EXPECT_FALSE(w.footEditor()->sebFoundingDepth->isEnabled());
  EXPECT_FALSE(w.footEditor()->ActionSetLoadGroup->isEnabled());
  SaveReviewShot(&w, "foot_window_empty");

  Add(QStringLiteral("F1"));
  w.footEditor()->RefreshData();
  w.UpdateFootMenuItems();
  for (const auto& c : cases) EXPECT_EQ(w.FootAction(QLatin1String(c.action))->isEnabled(), c.withMarks) << c.action;
  EXPECT_EQ(w.footEditor()->NumMarksLabel->text(), QStringLiteral("1 Mark In Current Job"));
}

TEST_F(FootMainWindowTest, MissingLibraryDataOfTheBeamColumnOrBracingModelCounts) {
  TFormDodeDizuMain& w = Window();
  EXPECT_FALSE(w.GetHasMissingData());
  for (VeskJobModuleSet module : {jm_Comp, jm_Bracing}) {
    auto owned = std::make_unique<MissingDataModel>(road->model());
    MissingDataModel* other = owned.get();
    road->model()->setModuleModel(module, std::move(owned));
    EXPECT_TRUE(w.GetHasMissingData()) << int(module);
    other->missing = false;
    EXPECT_FALSE(w.GetHasMissingData()) << int(module);
  }
}

// The window's print of the module report: the summaries of every footing
// (F2 changed since it was shown) into the suite's own PDF file, the print
// scale put back.
TEST_F(FootMainWindowTest, PrintingAllFootingsWritesTheSummariesAndPutsThePrintScaleBack) {
  Add(QStringLiteral("F1"));
  DodeDizuMemberClass* f2 = Add(QStringLiteral("F2"));
  TFormDodeDizuMain& w = Window();
  f2->setFoundingDepth(900);
  ASSERT_FALSE(f2->calculated());
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/Footings.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  ASSERT_TRUE(w.PrintReport(false, true));
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
}

TEST_F(FootMainWindowTest, TheFootingMenusAreInPlace) {
  TFormDodeDizuMain& w = Window();
  EXPECT_EQ(w.GetReportType(), rt_Foot);
  EXPECT_EQ(w.ApplicationName, QStringLiteral("DODEdizu"));
  const struct {
    const char* action;
    const char* caption;
  } items[] = {
      {"ActionSetLoadData", "Load groups..."},
      {"ActionSetSoilStrataData", "Soil strata data..."},
      {"ActionPrintCaculationSummaryToPrinter", "To printer"},
      {"ActionPrintCaculationSummaryToPDF", "To PDF"},
      {"ActionPrintCriticalCombinationsToPrinter", "To printer"},
      {"ActionPrintAllCombinationsToPDF", "To PDF"},
      {"ActionHelp", "DODEdizu help..."},
      {"ActionViewSchedule", "Schedule"},
  };
  for (const auto& i : items) {
    QAction* a = w.FootAction(QLatin1String(i.action));
    ASSERT_TRUE(a) << i.action;
    EXPECT_EQ(a->text(), QLatin1String(i.caption)) << i.action;
  }
  EXPECT_EQ(w.FootAction(QStringLiteral("ActionViewSchedule"))->toolTip(), QStringLiteral("View schedule..."));
  EXPECT_EQ(w.menuPrintCurrentFooting->title(), QStringLiteral("Current footing"));
}

TEST_F(FootMainWindowTest, TheSetMenuOpensTheFootingSettingsFormsAndCancelKeepsTheSettings) {
  Add(QStringLiteral("F1"));
  TFormDodeDizuMain& w = Window();
  w.UpdateFootMenuItems();
  auto& foot = Settings()->footSystemData()->footData;
  const DodeDizuSystemDataSaveDataType before = foot;
  int shown = 0;
  auto cancel = [&](QDialog* d) {
    ++shown;
    SaveReviewShot(d, "foot_settings_form");
    d->reject();
  };
  WhenDialogAppears<TFormDodeDizuSystemDataEditor>([&](TFormDodeDizuSystemDataEditor* d) { cancel(d); });
  ASSERT_TRUE(w.FootAction(QStringLiteral("ActionEditFootSystemData"))->isEnabled());
  w.FootAction(QStringLiteral("ActionEditFootSystemData"))->trigger();
  WhenDialogAppears<TFormDodeDizuSetUserColors>([&](TFormDodeDizuSetUserColors* d) { cancel(d); });
  w.FootAction(QStringLiteral("ActionSetFootUserColors"))->trigger();
  WhenDialogAppears<TFormDodeDizuSetUserBrushes>([&](TFormDodeDizuSetUserBrushes* d) { cancel(d); });
  w.FootAction(QStringLiteral("ActionSetFootUserBrushes"))->trigger();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(foot.FootingColor, before.FootingColor);
  EXPECT_EQ(foot.DiameterIncrement, before.DiameterIncrement);
  EXPECT_EQ(foot.FootingBrushStyle, before.FootingBrushStyle);
}

}  // namespace

namespace {

using namespace foot_window_test;

class FootSaveTest : public FootWindowFixture {
 protected:
  // F1 sized for 45 kN and saved with the job.
  DodeDizuMemberClass* SavedF1() {
    DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
    DodeDizuAdditionalLoadClass* load = f1->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
    load->setForce(45);
    load->setUseGravityForce(true);
    EXPECT_TRUE(road->SaveJob());
    return f1;
  }
  // The footing depth typed as a user does: the mark calculates again.
  static void TypeFootingDepth(TFormDodeDizuMain& w, const QString& text) {
    QSpinBox* depth = w.footEditor()->sebFootingDepth;
    depth->setFocus();
    depth->selectAll();
    QTest::keyClicks(depth, text);
    QTest::keyClick(depth, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
};

// A footing typed and calculated in the window enables Save at once; after
// the save nothing is left to save, so neither the window nor the suite
// reminds, and no progress bar is left in the suite's status bar.
TEST_F(FootSaveTest, AnEditEnablesSaveAndAfterTheSaveNothingIsLeftToSave) {
  DodeDizuMemberClass* f1 = SavedF1();
  TFormDodeDizuMain& w = Window();
  ASSERT_FALSE(road->HasChangesToSave());
  TypeFootingDepth(w, QStringLiteral("450"));
  ASSERT_DOUBLE_EQ(f1->footingDepth(), 450);
  ASSERT_TRUE(f1->calculated());
  EXPECT_TRUE(w.ActionSave->isEnabled());
  QAction* toolSave = nullptr;
  for (QToolBar* bar : w.findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (a == w.ActionSave) toolSave = a;
  EXPECT_TRUE(toolSave && toolSave->isEnabled());
  SaveReviewShot(&w, "foot_window_save_enabled");

  w.ActionSave->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(road->HasChangesToSave());
  EXPECT_FALSE(w.ActionSave->isEnabled());
  // The suite's Exit asks nothing: its reminder compares what is saved.
  VeskHeadlessMessages().clear();
  EXPECT_EQ(launcher->QuerySaveChanges(), mrYes);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << VeskHeadlessMessages().dialogs().join('|').toStdString();
  for (QWidget* top : {static_cast<QWidget*>(launcher.get()), static_cast<QWidget*>(&w)})
    for (const QProgressBar* bar : top->findChildren<QProgressBar*>()) EXPECT_FALSE(bar->isVisible());
}

// The window ended a moment after an edit without any close or save, as a
// crash ends it: the backup the next start offers holds the edit, and says
// when it was saved.
TEST_F(FootSaveTest, AWindowEndedAfterAnEditLeavesTheEditInTheBackup) {
  DodeDizuMemberClass* f1 = SavedF1();
  Settings()->systemData.AutomaticSaveRecovery = true;
  Settings()->systemData.MeasureDesignTime = false;
  {
    TypeFootingDepth(Window(), QStringLiteral("450"));
    ASSERT_DOUBLE_EQ(f1->footingDepth(), 450);
    // A pause as a user makes (the edit's save has run), then the end:
    // nothing closes or saves.
    ASSERT_TRUE(Window().TimerSaveAfterEdit.isActive()) << "the edit arms its save";
    EXPECT_TRUE(WaitTimerDone(&Window().TimerSaveAfterEdit));
    window->CloseDown = true;
    window.reset();
  }

  // The next start finds the working folder left and offers its backup.
  road->FreeJob();
  road->Initialize = true;
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);
  ASSERT_TRUE(road->OpenLastJobChecked(false));
  const QStringList told = VeskHeadlessMessages().dialogs();
  ASSERT_FALSE(told.isEmpty());
  EXPECT_TRUE(told.first().contains(QStringLiteral("appears to have closed unexpectedly"))) << told.first().toStdString();
  EXPECT_TRUE(told.first().contains(QStringLiteral("upto the last edit saved to the backup, at ")))
      << told.first().toStdString();
  auto* recovered = dynamic_cast<DodeDizuModelClass*>(road->model()->footModel());
  ASSERT_TRUE(recovered);
  auto* back = dynamic_cast<DodeDizuMemberClass*>(recovered->GetMemberByMarkName(QStringLiteral("F1")));
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->footingDepth(), 450);
  foot = recovered;
}

}  // namespace
