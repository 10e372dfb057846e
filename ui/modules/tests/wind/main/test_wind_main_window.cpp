// The wind module window: the suite's "VIVIdavi" runs it on the job's wind
// marks, its Print menu follows the marks and bays, and its options and
// colours dialogs write the wind settings on OK only.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "ModalCloser.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskModuleLauncher.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingLevelDataEditor.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviInputEditor.h"
#include "ViviDaviMain.h"
#include "ViviDaviSetUserColors.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviSystemDataEditor.h"
#include "ViviDaviViewsPage.h"
#include "WindWindowTestSupport.h"
#include "ZuriTestRun.h"

namespace {

using namespace wind_window_test;

// Runs the wind module window on the fixture's job, in two tests through the launcher's modal run
// and in the others opened directly by Window(). A modal run or dialog blocks its caller, so the
// code that works the window or dialog is queued first and must end by closing it. Results are
// then read from the window's controls, from the wind settings or from the job's model. Changes
// made straight in the model need a refresh of the editor and of the menu before the window's
// state is checked.
class WindMainWindowTest : public WindMainWindowFixture {
 protected:
  // An unknown action name gives false, just as a disabled action does. The print menu test
  // therefore also expects true, later on, for each name it first expects false.
  bool Enabled(const char* action) {
    QAction* a = Window().WindAction(QLatin1String(action));
    return a && a->isEnabled();
  }
  // Serialises the wind settings so that two states can be compared in full, including saved
  // fields that no test names.
  QByteArray WindSettingsBytes() {
    VeskMemoryStream s;
    Settings()->windSystemData()->SaveIt(s);
    return s.data();
  }
};

// Runs the action on the wind window once it is shown (inside the
// launcher's modal run).
void WhenWindWindowShown(std::function<void(TFormViviDaviMain&)> action) {
  module_test::WhenModuleWindowShown<TFormViviDaviMain>(std::move(action));
}

TEST_F(WindMainWindowTest, TheSuiteRunsViviDaviOnTheJobsBuildings) {
  RegisterViviDaviWindow();
  ASSERT_TRUE(HasModuleWindow(QStringLiteral("VIVIdavi")));
  mark->buildingData()->setLength(24000);
  mark->buildingData()->setWidth(12000);
  ViviDaviBayClass* bay = mark->bayCollectionV()->CreateAndAddWindBay();
  bay->setName(QStringLiteral("G1"));
  bay->setDistance(6000);
  struct Seen {
    QString title, count, mark;
    bool bayPrint = false;
    bool closed = false;
  } seen;
  // Queued before RunModule, which returns once the window has closed. The values are collected in
  // seen while the window lives and checked after the run, when its controls can no longer be
  // relied on.
  WhenWindWindowShown([&](TFormViviDaviMain& w) {
    TFrameViviDaviInputEditor& e = *w.windEditor();
    seen.title = w.windowTitle();
    seen.count = e.NumMarksLabel->text();
    seen.mark = e.lblMarkName->text();
    w.UpdateWindMenuItems();
    seen.bayPrint = w.WindAction(QStringLiteral("ActionPrintCurrentWindBay"))->isEnabled();
    w.resize(1280, 960);
    QCoreApplication::processEvents();
    // Runs the work waiting on timers now, so that the pictures do not depend on how fast the
    // machine is.
    e.FlushTimers();
    SaveReviewShot(&w, "wind_window");
    SaveReviewShot(&e, "wind_window_building_page");
    e.pcRight->setCurrentWidget(e.FrameViews);
    e.FrameViews->pcViews->setCurrentWidget(e.FrameViews->ts2DView);
    e.FlushTimers();
    QCoreApplication::processEvents();
    SaveReviewShot(&e, "wind_window_views");
    e.FrameViews->pcViews->setCurrentWidget(e.FrameViews->ts3DView);
    e.FlushTimers();
    QCoreApplication::processEvents();
    SaveReviewShot(&e, "wind_window_3d_view");
    // The 3D view draws on the graphics card: its picture is its own.
    if (!qEnvironmentVariable("ZURI_SCREENSHOT_DIR").isEmpty() && e.FrameViews->FrameOpenGLViewer->oglMain())
      e.FrameViews->FrameOpenGLViewer->oglMain()->grabFramebuffer().save(
          qEnvironmentVariable("ZURI_SCREENSHOT_DIR") + QStringLiteral("/wind_window_3d_model.png"));
    e.pcRight->setCurrentWidget(e.tsResults);
    e.FlushTimers();
    QCoreApplication::processEvents();
    SaveReviewShot(&e, "wind_window_results");
    e.pcRight->setCurrentWidget(e.tsWindBay);
    e.chbShowRackingForce->setChecked(true);
    e.FlushTimers();
    QCoreApplication::processEvents();
    SaveReviewShot(&e, "wind_window_bay_page");
    // The answer No is queued beforehand, because close() asks about saving before it returns.
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
    seen.closed = !w.isVisible();
  });
  launcher->show();
  RunModule(*launcher, QStringLiteral("VIVIdavi"));
  EXPECT_EQ(seen.title, QStringLiteral("VIVIdavi - Wind loads on buildings and structures to AS/NZS 1170.2")) << "the title says what the module does";
  EXPECT_EQ(seen.count, QStringLiteral("1 Mark In Current Job"));
  EXPECT_EQ(seen.mark, QStringLiteral("W1"));
  EXPECT_TRUE(seen.bayPrint);
  EXPECT_TRUE(seen.closed);
  // The registration would outlast this test within the same process, so it is set back to null.
  RegisterModuleWindow(QStringLiteral("VIVIdavi"), nullptr);
}

// Run by the launcher (application-modal) on a first start, the window
// opens large inside the screen and Save follows the deletion of a mark.
TEST_F(WindMainWindowTest, RunModalOnAFirstStartItOpensLargeAndSaveFollowsAnEdit) {
  RegisterViviDaviWindow();
  // With the fixture's own W1 this makes two marks, so one is left after a deletion.
  wind->CreateAndAddMember(false)->setMarkName(QStringLiteral("W2"));
  ExpectModalRunOpensLargeAndSaveFollowsADeletion(QStringLiteral("VIVIdavi"), [this] { return wind->numberOfMembers(); });
}

// Closing without saving reads the job back over the mark the views show:
// a redraw still due then draws nothing of the model it replaced (the
// sanitizer build sees a read of the freed mark).
TEST_F(WindMainWindowTest, ARedrawDueAfterClosingWithoutSavingDrawsNothingOfTheOldModel) {
  // Saving first gives the close a stored job to read back and leaves the new length below as the
  // change to be discarded.
  ASSERT_TRUE(road->SaveJob());
  TFormViviDaviMain& w = Window();
  TFrameViviDaviInputEditor& e = *w.windEditor();
  e.pcRight->setCurrentWidget(e.FrameViews);
  e.FlushTimers();
  // The test means something only if the views hold the old mark before the close.
  ASSERT_EQ(e.FrameViews->mark(), mark);
  mark->buildingData()->setLength(31000);
  ASSERT_TRUE(w.HasChangesToSave());
  e.FrameViews->Timer1.start();  // as a resize leaves it
  VeskHeadlessMessages().queueResult(mrNo);
  w.close();
  ASSERT_FALSE(w.isVisible());
  const auto* now = dynamic_cast<ViviDaviModelClass*>(road->model()->moduleModel(jm_Wind));
  ASSERT_TRUE(now);
  // Only the addresses are compared. The object wind pointed to has been replaced and must not be
  // read.
  ASSERT_NE(now, wind) << "the job was read back";
  const ViviDaviMemberClass* shown = e.FrameViews->mark();
  EXPECT_TRUE(!shown || shown == now->GetMemberByMarkName(QStringLiteral("W1")))
      << "the views hold a mark of the model read back over";
  EXPECT_EQ(e.FrameLevels->windMember, nullptr);
  // The redraw started before the close falls due here, with the old model already gone.
  e.FlushTimers();
  // Both pointers led into the replaced model; clearing them keeps anything that runs later,
  // teardown included, from following them.
  mark = nullptr;
  wind = nullptr;
}

TEST_F(WindMainWindowTest, ThePrintMenuFollowsTheMarksAndTheBays) {
  wind->RemoveMember(mark, false);
  // The job no longer holds this mark, so the fixture must not keep pointing to it.
  mark = nullptr;
  TFormViviDaviMain& w = Window();
  w.UpdateWindMenuItems();
  EXPECT_FALSE(Enabled("ActionPrintAllBuildings"));
  EXPECT_FALSE(Enabled("ActionPrintCurrentBuilding"));
  EXPECT_FALSE(Enabled("ActionPrintCurrentWindBay"));
  // The suite writes its own PDF file: "To PDF" needs no PDF queue.
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  w.UpdateWindMenuItems();
  // The job still has no mark here: this action is enabled once the PDF device is chosen, while
  // the plain print actions wait for a mark.
  EXPECT_TRUE(Enabled("ActionPrintAllBuildingsToPDF"));

  auto* w2 = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
  w2->setMarkName(QStringLiteral("W2"));
  // The mark was added to the model behind the window's back. The editor has to take it up before
  // the menu is updated, as the menu follows the editor's current mark.
  w.windEditor()->RefreshControls();
  w.UpdateWindMenuItems();
  EXPECT_TRUE(Enabled("ActionPrintAllBuildings"));
  EXPECT_TRUE(Enabled("ActionPrintCurrentBuilding"));
  EXPECT_FALSE(Enabled("ActionPrintCurrentWindBay")) << "a building without a bay";
  w2->bayCollectionV()->CreateAndAddWindBay()->setName(QStringLiteral("G1"));
  // The new bay needs the same: the list is filled again first, then the menu is updated.
  w.windEditor()->FillWindBayList();
  w.UpdateWindMenuItems();
  EXPECT_TRUE(Enabled("ActionPrintCurrentWindBay"));
}

TEST_F(WindMainWindowTest, TheColoursAndOptionsWriteTheWindSettingsOnOkOnly) {
  TFormViviDaviMain& w = Window();
  WhenDialogAppears<TFormViviDaviSetUserColors>([](TFormViviDaviSetUserColors* d) {
    EXPECT_EQ(d->StringGridW->rowCount(), 6);
    ASSERT_EQ(d->StringGridR->rowCount(), 2);
    EXPECT_EQ(d->StringGridR->item(0, 0)->text(), QStringLiteral("Positive pressure color"));
    // Only the middle byte is set, so the colour reads the same in red-green-blue and in
    // blue-green-red order.
    TFormViviDaviSetUserColors::SetCellColour(d->StringGridR, 0, 0x00AA00);
    d->pcMain->setCurrentWidget(d->tsResultsColors);
    QCoreApplication::processEvents();
    SaveReviewShot(d, "wind_colours_results");
    d->btnOK->click();
  });
  // True opens the colours dialog, false the system data editor.
  EXPECT_EQ(w.EditWindSettings(true), int(QDialog::Accepted));
  EXPECT_EQ(Settings()->windSystemData()->windData.PositivePressureColor, TColor(0x00AA00));

  // Starting from region B makes the choice of C a real change, so Cancel has something to discard
  // and OK something to write.
  Settings()->windSystemData()->windData.RegionType = rgt_B;
  const QByteArray before = WindSettingsBytes();
  WhenDialogAppears<TFormViviDaviSystemDataEditor>([](TFormViviDaviSystemDataEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("VIVIdavi system data editor"));
    d->cbRegion2002->setCurrentIndex(d->cbRegion2002->findText(QStringLiteral("C")));
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the signal is
    // sent by hand to run what is connected to it.
    emit d->cbRegion2002->activated(d->cbRegion2002->currentIndex());
    d->sebLoadArrowSpacing->setValue(9);
    SaveReviewShot(d, "wind_system_data_editor");
    d->btnCancel->click();
  });
  w.EditWindSettings(false);
  EXPECT_EQ(WindSettingsBytes(), before) << "Cancel leaves the wind settings byte for byte";

  WhenDialogAppears<TFormViviDaviSystemDataEditor>([](TFormViviDaviSystemDataEditor* d) {
    d->cbRegion2002->setCurrentIndex(d->cbRegion2002->findText(QStringLiteral("C")));
    emit d->cbRegion2002->activated(d->cbRegion2002->currentIndex());
    d->btnOK->click();
  });
  EXPECT_EQ(w.EditWindSettings(false), int(QDialog::Accepted));
  EXPECT_EQ(Settings()->windSystemData()->windData.RegionType, rgt_C);
}

}  // namespace
