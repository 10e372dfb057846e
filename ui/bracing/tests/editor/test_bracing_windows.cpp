// The two plan module windows as a user meets them: run from the suite on
// the job's plan, their toolbars and menus, the outline boxes recorded for
// Undo, the offset boxes typed into from the plan, the calculation asked
// for, the backup for the 3D viewer and the floating model viewer.
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <stdexcept>

#include "BracingEditRecording.h"
#include "BracingWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskBracingInputEditor.h"
#include "VeskBracingModelViewer.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskCellGrid.h"
#include "VeskPaintBoxView.h"
#include "VeskDraftInputEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskModuleLauncher.h"
#include "VeskWindowState.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

class BracingWindowsTest : public PlanWindowFixture {};

// What a shown window offers: its caption, the toolbar buttons still shown,
// the running count of the framing plan.
struct Seen {
  QString title;
  QStringList shownButtons;
  int draftRunning = -1;
  bool closed = false;
};

QStringList ShownToolButtons(TFormVeskMainApplicationProxy& w) {
  QStringList names;
  for (QAction* a : w.tbModule->actions())
    if (a->isVisible())
      if (QWidget* b = w.tbModule->widgetForAction(a)) names << b->objectName();
  return names;
}

TEST_F(BracingWindowsTest, TheSuiteRunsBothPlanWindowsModallyOnTheJobsPlan) {
  RegisterVeskBracingWindows();
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("VESKbracing")));
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("VESKdraft")));
  AddFloorAndWalls();
  const int before = Settings()->systemData.DraftRunningCount;
  Seen bracing, draft;
  WhenWindowShown<TFormVeskBracingMain>([&](TFormVeskBracingMain& w) {
    bracing.title = w.windowTitle();
    bracing.shownButtons = ShownToolButtons(w);
    bracing.draftRunning = Settings()->systemData.DraftRunningCount;
    EXPECT_TRUE(w.isModal() || w.windowModality() == Qt::ApplicationModal);
    EXPECT_EQ(w.planEditor()->StringGridWalls->DataRowCount(), 2);
    EXPECT_EQ(w.planEditor()->GetCurrentFloor(), plan->GetFloorData(1));
    ASSERT_TRUE(w.planEditor()->GetCurrentDrawingPlane());
    w.planEditor()->pcInput->setCurrentIndex(3);
    SaveReviewShot(&w, "bracing_window_two_walls");
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
    bracing.closed = !w.isVisible();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("VESKbracing"));
  EXPECT_EQ(bracing.title, QStringLiteral("VESKbracing - Wall bracing of timber-framed houses to AS 1684"));
  for (const char* hidden : {"btnAddMark", "btnCopyMark", "btnDeleteMark", "btnAddAlternativeGeometry", "btnAddAlternativeSize"})
    EXPECT_FALSE(bracing.shownButtons.contains(QLatin1String(hidden))) << hidden;
  EXPECT_TRUE(bracing.shownButtons.contains(QStringLiteral("btnCalculate")));
  EXPECT_EQ(bracing.draftRunning, before) << "the bracing window is not counted";
  EXPECT_TRUE(bracing.closed);

  WhenWindowShown<TFormVeskDraftMain>([&](TFormVeskDraftMain& w) {
    draft.title = w.windowTitle();
    draft.shownButtons = ShownToolButtons(w);
    draft.draftRunning = Settings()->systemData.DraftRunningCount;
    w.planEditor()->pcDrawing->setCurrentWidget(w.planEditor()->ts2DView);
    SaveReviewShot(&w, "draft_window_two_walls");
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
    draft.closed = !w.isVisible();
  });
  RunModule(*launcher, QStringLiteral("VESKdraft"));
  EXPECT_EQ(draft.title, QStringLiteral("VESKdraft - Framing plans: floors, walls and the members they carry"));
  for (const char* hidden : {"btnAddMark", "btnCopyMark", "btnDeleteMark", "btnCalculate", "btnHoldCalculation",
                             "btnSpellCheck"})
    EXPECT_FALSE(draft.shownButtons.contains(QLatin1String(hidden))) << hidden;
  EXPECT_EQ(draft.draftRunning, before + 1);
  EXPECT_EQ(Settings()->systemData.DraftRunningCount, before) << "back after the window closed";
  EXPECT_TRUE(draft.closed);
}

// Run by the launcher (application-modal) on a first start, both plan
// windows open large inside the screen and their Save tool button follows
// a plan edit (a panel added to the south wall, as the wall dialogs record
// it) without the File menu being opened.
TEST_F(BracingWindowsTest, RunModalBothPlanWindowsOpenLargeAndSaveFollowsAPlanEdit) {
  RegisterVeskBracingWindows();
  AddFloorAndWalls();
  for (const char* module : {"VESKbracing", "VESKdraft"}) {
    SCOPED_TRACE(module);
    ASSERT_TRUE(road->SaveJob());
    bool recorded = false;
    const ModalRun run = RunModuleAndEdit(QLatin1String(module), [&](TFormVeskMainApplicationProxy& w) {
      auto* editor = dynamic_cast<TFrameVeskCommonDraftInputEditor*>(w.GetInputEditor());
      ASSERT_TRUE(editor);
      recorded = editor->RecordEdit(uret_BracingModel, [](VeskBracingModelClass& p) {
        VeskBracingWallBracingClass* panel = p.GetWallData(1)->CreateAndAddWallBracing();
        panel->setLength(1200);
        panel->setPositionX(600);
        return true;
      });
    });
    ExpectOpenedLarge(run);
    EXPECT_FALSE(run.saveBefore) << "nothing to save on opening";
    EXPECT_TRUE(recorded);
    EXPECT_TRUE(run.saveAfter) << "the tool button after the edit";
  }
}

TEST_F(BracingWindowsTest, TheFramingPlanCountGoesBackAfterCancelAndAfterAnException) {
  RegisterVeskBracingWindows();
  const int before = Settings()->systemData.DraftRunningCount;
  int during = -1;
  WhenWindowShown<TFormVeskDraftMain>([&](TFormVeskDraftMain& w) {
    during = Settings()->systemData.DraftRunningCount;
    w.close();  // nothing to save: the window closes as cancelled
  });
  RunModule(*launcher, QStringLiteral("VESKdraft"));
  EXPECT_EQ(during, before + 1);
  EXPECT_EQ(Settings()->systemData.DraftRunningCount, before);
  // A window that cannot be made: the count is not left raised.
  {
    VeskModuleWindowRegistration failing(QStringLiteral("VESKdraft"), []() -> std::unique_ptr<TFormVeskMainApplicationProxy> {
      throw std::runtime_error("no window");
    });
    EXPECT_THROW(RunModule(*launcher, QStringLiteral("VESKdraft")), std::runtime_error);
  }
  EXPECT_EQ(Settings()->systemData.DraftRunningCount, before);
}

TEST_F(BracingWindowTest, TickingTheOutlineOfTheLevelBelowIsOneUndoableEdit) {
  AddFloorAndWalls();
  QCheckBox* below = Editor().chbShowOutLineBelow;
  ASSERT_FALSE(below->isChecked());
  below->click();
  EXPECT_TRUE(plan->showLevelBelow());
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(static_cast<const VeskEditCommand*>(VeskModuleUndoController().UndoTop())->p_EditType,
            uret_BracingShowLevelBelow);
  Window().ActionUnDo->trigger();
  EXPECT_FALSE(plan->showLevelBelow());
  EXPECT_FALSE(below->isChecked()) << "the box follows the undo";
  Window().ActionReDo->trigger();
  EXPECT_TRUE(plan->showLevelBelow());
  EXPECT_TRUE(below->isChecked());
}

TEST_F(BracingWindowTest, TypingADistanceOnThePlanFillsOffsetXThenDSwitchesToDistance) {
  AddFloorAndWalls();
  TFrameVeskBracingInputEditor& e = Editor();
  e.BeginOffsetEntry(QPointF(100, 200));
  // The display's focus may be another test's window: this one is active.
  QApplication::setActiveWindow(&Window());
  e.pbMain->setFocus();
  // Each key goes where the focus is when it is typed.
  auto type = [](const QString& keys) {
    for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  };
  type(QStringLiteral("1000d"));
  EXPECT_EQ(e.ebOffsetX->text(), QStringLiteral("1000"));
  EXPECT_EQ(QApplication::focusWidget(), e.ebDistance);
  EXPECT_EQ(e.ebDistance->selectedText(), e.ebDistance->text()) << "its text selected";
  EXPECT_EQ(e.ebDistance->text(), QStringLiteral("1000"));
  for (QLineEdit* box : {e.ebOffsetX, e.ebOffsetY, e.ebDistance, e.ebAngle})
    EXPECT_FALSE(box->text().contains(QLatin1Char('d'))) << "the letter is typed nowhere";
  // Distance 1000 at 90 degrees: the end is (0, 1000) from the start.
  type(QStringLiteral("1000a"));
  EXPECT_EQ(QApplication::focusWidget(), e.ebAngle);
  type(QStringLiteral("90"));
  EXPECT_EQ(e.ebOffsetX->text(), QStringLiteral("0"));
  EXPECT_EQ(e.ebOffsetY->text(), QStringLiteral("1000"));
  EXPECT_EQ(e.endPointActual(), QPointF(100, 1200));
  SaveReviewShot(&Window(), "bracing_window_offset_boxes");
  // A text that does not read leaves the other boxes.
  e.ebAngle->selectAll();
  QTest::keyClicks(e.ebAngle, QStringLiteral("inf"));
  EXPECT_EQ(e.ebOffsetY->text(), QStringLiteral("1000"));
  EXPECT_EQ(e.endPointActual(), QPointF(100, 1200));
}

TEST_F(BracingWindowTest, PageUpAndDownZoomThePlanUntilTheKeyIsLetGo) {
  AddFloorAndWalls();
  TFrameVeskBracingInputEditor& e = Editor();
  // The display's focus may be another test's window: this one is active.
  QApplication::setActiveWindow(&Window());
  e.pbMain->setFocus();
  const double fitted = e.pbMain->box().xscale();
  ASSERT_GT(fitted, 0);
  QTest::keyClick(e.pbMain, Qt::Key_PageUp);
  const double in = e.pbMain->box().xscale();
  EXPECT_GT(in, fitted);
  QTest::keyClick(e.pbMain, Qt::Key_PageDown);
  EXPECT_LT(e.pbMain->box().xscale(), in);
  // The plan stays as zoomed when it is drawn again.
  const double zoomed = e.pbMain->box().xscale();
  e.RedrawPlan();
  EXPECT_EQ(e.pbMain->box().xscale(), zoomed);
}

TEST_F(BracingWindowTest, CalculationAnsweredNoCalculatesNothing) {
  AddFloorAndWalls();
  Editor();
  plan->GetFloorData(1)->SetToCalculate();
  ASSERT_TRUE(plan->GethasMemberToCalculate());
  const bool calculated = plan->GetFloorData(1)->calculated();
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(false);
  Window().ActionCalculate->trigger();
  EXPECT_EQ(VeskHeadlessMessages().questions(), QStringList{"Do you wish to re-analyse all of the floors?"});
  EXPECT_EQ(plan->GetFloorData(1)->calculated(), calculated);
  EXPECT_TRUE(plan->GethasMemberToCalculate());
}

// The plan as a whole-plan snapshot holds it.
QByteArray PlanBytes(VeskBracingModelClass& plan) {
  VeskMemoryStream s;
  VeskBracingEditObjectCommand::TakePlan(plan, s);
  return QByteArray(s.BytesAt(0, s.size()), s.size());
}

TEST_F(BracingWindowTest, ADialogsOKIsOneCommandItsCancelNoneAndOneThatRaisesLeavesThePlan) {
  AddFloorAndWalls();
  TFrameVeskBracingInputEditor& e = Editor();
  plan->UpdateWallOutlines();
  // The dialog writes its edit at once (a dialog cancelled has put back
  // what it changed from its own snapshot: here it changed nothing).
  enum { OK, Cancel, Raise } how = OK;
  VeskBracingDialogRegistration dialog(VeskBracingDialogSet::WallDefinitions, [&](TFrameVeskCommonDraftInputEditor& ed, int) {
    if (how == Cancel) return false;
    ed.GetBracingModel()->GetWallData(1)->setDescription(QStringLiteral("edited"));
    if (how == Raise) throw std::runtime_error("The wall definitions could not be read.");
    return true;
  });
  QAction* entry = Window().PlanAction(QStringLiteral("MenuItemEditWallDefinitions"));
  Window().UpdatePlanMenuItems();
  ASSERT_TRUE(entry->isEnabled());
  const QByteArray before = PlanBytes(*plan);
  how = Cancel;
  entry->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(PlanBytes(*plan) == before);
  how = Raise;
  VeskHeadlessMessages().clear();
  entry->trigger();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(PlanBytes(*plan) == before) << "the plan is back as it was";
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{"The wall definitions could not be read."});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass went";
  how = OK;
  entry->trigger();
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_EQ(plan->GetWallData(1)->description(), QStringLiteral("edited"));
  Window().ActionUnDo->trigger();
  EXPECT_NE(plan->GetWallData(1)->description(), QStringLiteral("edited"));
  (void)e;
}

// A floor that counts its racking checks, and raises in them when asked.
class CheckedFloor : public VeskBracingFloorDataClass {
 public:
  using VeskBracingFloorDataClass::VeskBracingFloorDataClass;
  void Calculate(const VeskSystemDataClass* s) override {
    ++checks;
    if (raises) throw std::runtime_error("no racking");
    VeskBracingFloorDataClass::Calculate(s);
  }
  int checks = 0;
  bool raises = false;
};

TEST_F(BracingWindowTest, AFloorThatRaisesIsToldAndTheNextFloorIsStillCalculated) {
  std::vector<CheckedFloor*> floors;
  for (int i = 1; i <= 3; ++i) {
    auto floor = std::make_unique<CheckedFloor>(plan);
    floor->setName(QStringLiteral("F%1").arg(i));
    floor->setFloorLevel(2700 * (i - 1));
    floor->raises = i == 2;
    floors.push_back(floor.get());
    plan->RestoreObject(std::move(floor));
  }
  ASSERT_EQ(plan->numberOfFloorData(), 3);
  Editor();
  for (CheckedFloor* f : floors) {
    f->SetToCalculate();
    f->checks = 0;
  }
  VeskHeadlessMessages().clear();
  EXPECT_EQ(Editor().CalculateAllMarks(), 0) << "the run does not report success";
  QStringList told;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) told << r.Text;
  EXPECT_TRUE(told.contains(QStringLiteral("Failed to calculate floor F2"))) << told.join(" | ").toStdString();
  EXPECT_EQ(floors[0]->checks, 1);
  EXPECT_EQ(floors[1]->checks, 1);
  EXPECT_EQ(floors[2]->checks, 1) << "F3 is still checked after F2 raised";
  EXPECT_FALSE(floors[1]->calculated()) << "F2 stays to be calculated";
}

TEST_F(BracingWindowTest, PrintAndSetEntriesFollowTheFloorsAndPlanes) {
  // Dialogs of the table plug in; their entries then follow the plan.
  VeskBracingDialogRegistration flooring(VeskBracingDialogSet::FlooringData, [](auto&, int) { return false; });
  VeskBracingDialogRegistration groups(VeskBracingDialogSet::SpanGroupData, [](auto&, int) { return false; });
  TFormVeskBracingMain& w = Window();
  w.UpdatePlanMenuItems();
  for (int base = 10; base <= 80; base += 10)
    EXPECT_FALSE(w.printMenu(base)->menuAction()->isEnabled()) << "no floor: print entry " << base;
  EXPECT_FALSE(w.ActionHoldCalculation->isEnabled());
  EXPECT_FALSE(w.PlanAction(QStringLiteral("ActionEditFlooringData"))->isEnabled());
  EXPECT_FALSE(w.PlanAction(QStringLiteral("ActionEditSpanGroupData"))->isEnabled());
  // A floor without its plane.
  plan->CreateAndAddFloorData()->setName(QStringLiteral("Ground"));
  w.UpdatePlanMenuItems();
  EXPECT_TRUE(w.printMenu(10)->menuAction()->isEnabled());
  EXPECT_TRUE(w.ActionHoldCalculation->isEnabled());
  EXPECT_FALSE(w.printMenu(40)->menuAction()->isEnabled()) << "no plane to lay out";
  EXPECT_FALSE(w.PlanAction(QStringLiteral("ActionEditFlooringData"))->isEnabled());
  plan->UpdateDrawingPlaneList();
  w.UpdatePlanMenuItems();
  EXPECT_TRUE(w.PlanAction(QStringLiteral("ActionEditFlooringData"))->isEnabled());
  EXPECT_TRUE(w.PlanAction(QStringLiteral("ActionEditSpanGroupData"))->isEnabled());
  // A dialog not plugged in stays present and disabled.
  VeskBracingDialogRegistration unplugged(VeskBracingDialogSet::Fasteners, {});
  w.UpdatePlanMenuItems();
  EXPECT_FALSE(w.PlanAction(QStringLiteral("MenuItemEditFasteners"))->isEnabled());
}

TEST_F(BracingWindowTest, EachToCadEntryHasTheFormatsTheCadEditorWritesAndItsTagSaysWhatItWrites) {
  AddFloorAndWalls();
  TFormVeskBracingMain& w = Window();
  std::vector<BracingCadEntry> written;
  w.cadWriter = [&](const BracingCadEntry& e) { written.push_back(e); };
  w.UpdatePlanMenuItems();
  for (int base = 10; base <= 80; base += 10) {
    QMenu* cad = w.toCadMenu(base);
    ASSERT_TRUE(cad);
    ASSERT_EQ(cad->actions().size(), 9);
    for (int i = 0; i < 9; ++i) {
      QAction* a = cad->actions()[i];
      EXPECT_EQ(a->data().toInt(), base + i + 1);
      EXPECT_EQ(a->text(), BracingCadCaptions()[i]);
      // DWG alone cannot be written here, and says why.
      EXPECT_EQ(a->isEnabled(), i != 1) << a->text().toStdString();
      EXPECT_EQ(a->toolTip(), i == 1 ? QStringLiteral("No library on this system writes DWG files.") : a->text());
    }
  }
  // "Current plane layout" > "To CAD" > "Scalable Vector Graphics".
  w.toCadMenu(80)->actions()[5]->trigger();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].layout, BracingCadLayout::PlaneLayout);
  EXPECT_FALSE(written[0].all);
  EXPECT_EQ(written[0].format, cet_SVG);
  for (int tag = 11; tag <= 17; ++tag) {
    const BracingCadEntry e = DecodeBracingCadTag(tag);
    EXPECT_EQ(e.layout, BracingCadLayout::FloorLayout);
    EXPECT_TRUE(e.all) << tag;
  }
  EXPECT_EQ(DecodeBracingCadTag(62).layout, BracingCadLayout::WallPanelDetails);
  EXPECT_EQ(DecodeBracingCadTag(62).format, cet_DWG);
  EXPECT_EQ(DecodeBracingCadTag(38).format, cet_EMF);
  EXPECT_EQ(DecodeBracingCadTag(39).format, cet_WMF);
  EXPECT_EQ(DecodeBracingCadTag(30).format, cet_DXF) << "any other last digit";
  EXPECT_EQ(w.toCadMenu(10)->actions()[7]->text(), QStringLiteral("Enhanced Metafile"));
  // A refused format writes nothing even when asked for.
  w.SaveCADFileAs(82);
  EXPECT_EQ(written.size(), 1u);
}

TEST_F(BracingWindowTest, BackupFor3DViewerPacksTheJobsPlanFilesIntoTheViewerFolder) {
  AddFloorAndWalls();
  TFormVeskBracingMain& w = Window();
  ASSERT_TRUE(road->SaveJob());
  VeskHeadlessMessages().clear();
  w.PlanAction(QStringLiteral("MenuItemBackupFor3DViewer"))->trigger();
  EXPECT_EQ(VeskHeadlessMessages().informations(), QStringList{"Data for Bracing 3DViewer has now been backed up."});
  const QDir folder(Settings()->lastDataPath() + Settings()->lastFileName() + QStringLiteral("(3DViewer)"));
  ASSERT_TRUE(folder.exists());
  EXPECT_FALSE(folder.entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(ViewerProgramFileName()))) << "no viewer program is copied";
}

// The first time it opens large enough to see the model, inside the screen
// (the position record's default made it a strip of 324 x 200); later where
// and as large as the user left it.
TEST_F(BracingWindowTest, TheModelViewerReopensWhereItClosedAndItsCloseButtonUnticksTheMenu) {
  AddFloorAndWalls();
  TFormVeskBracingMain& w = Window();
  QAction* show = w.PlanAction(QStringLiteral("MenuItemViewModel3D"));
  show->setChecked(true);
  ASSERT_TRUE(w.modelViewer());
  EXPECT_TRUE(Settings()->bracingSystemData()->bracingData.ShowModelView);
  const QRect first = w.modelViewer()->geometry();
  EXPECT_GE(first.width(), 900) << first.width() << " x " << first.height();
  EXPECT_GE(first.height(), 650) << first.width() << " x " << first.height();
  EXPECT_TRUE(w.modelViewer()->screen()->availableGeometry().contains(first));
  w.modelViewer()->setGeometry(120, 140, 420, 380);
  QCoreApplication::processEvents();
  const QRect placed = w.modelViewer()->geometry();
  SaveReviewShot(w.modelViewer(), "bracing_model_viewer");
  // Its own close button.
  w.modelViewer()->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w.modelViewer());
  EXPECT_FALSE(show->isChecked());
  EXPECT_FALSE(Settings()->bracingSystemData()->bracingData.ShowModelView);
  show->setChecked(true);
  ASSERT_TRUE(w.modelViewer());
  EXPECT_EQ(w.modelViewer()->geometry().size(), placed.size());
  EXPECT_EQ(w.modelViewer()->geometry().topLeft(), placed.topLeft());
  show->setChecked(false);
  EXPECT_FALSE(w.modelViewer());
}

// Save in the bracing window follows the plan's edits, in the File menu
// and on the tool bar, and writes them: the job opened again from its
// files holds the new panel.
TEST_F(BracingWindowTest, SaveIsEnabledAfterAnEditAndWritesIt) {
  AddFloorAndWalls();
  ASSERT_TRUE(road->SaveJob());
  TFormVeskBracingMain& w = Window();
  QApplication::setActiveWindow(&w);
  emit w.menuFile->aboutToShow();
  EXPECT_FALSE(w.ActionSave->isEnabled()) << "nothing to save yet";
  ASSERT_TRUE(Editor().RecordEdit(uret_BracingModel, [](VeskBracingModelClass& p) {
    VeskBracingWallBracingClass* panel = p.GetWallData(1)->CreateAndAddWallBracing();
    panel->setLength(1200);
    panel->setPositionX(600);
    return true;
  }));
  // The tool button follows on the window's idle beat; a busy machine may
  // take a while.
  EXPECT_TRUE(WaitUntil([&w] { return w.ActionSave->isEnabled(); })) << "the tool button";
  w.ActionSave->setEnabled(false);
  emit w.menuFile->aboutToShow();
  ASSERT_TRUE(w.ActionSave->isEnabled()) << "the File menu";
  // The standard shortcut saves, as the tool bar's Save does.
  EXPECT_EQ(w.ActionSave->shortcut(), QKeySequence(QKeySequence::Save));
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  emit w.menuFile->aboutToShow();
  EXPECT_FALSE(w.ActionSave->isEnabled()) << "saved";
  w.CloseDown = true;
  window.reset();
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  auto* reopened = dynamic_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_TRUE(reopened);
  ASSERT_GE(reopened->numberOfWallData(), 1);
  ASSERT_EQ(reopened->GetWallData(1)->numberOfWallBracings(), 1);
  EXPECT_EQ(reopened->GetWallData(1)->GetWallBracing(1)->length(), 1200);
}

}  // namespace
