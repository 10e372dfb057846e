// The plan window's "Update missing properties..." and "Replace material
// properties..." entries: the repair form over the plan, its OK one command
// on the window's stack, its Cancel none and the plan as it was.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "BracingWindowTestSupport.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingEditObjectCommand.h"
#include "VeskBracingInputEditor.h"
#include "VeskBracingUpdateDataEditor.h"
#include "VeskBracingUpdateMissingDataForm.h"
#include "VeskBracingWallData.h"
#include "VeskInputEditorCore.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

// Drives the modal repair form through the plan window's own actions, then checks the undo stack
// and the plan. SetUp leaves one wall with an unknown definition, Window() builds the window on
// first use, and Run() triggers an action while a queued callback answers the form. The undo
// controller outlives the window, so it is cleared before the window is built.
class BracingUpdateMissingPropertiesTest : public PlanWindowFixture {
 protected:
  void SetUp() override {
    PlanWindowFixture::SetUp();
    RegisterVeskBracingWindows();
    // RepairWithBrick later finds this definition in the form's list by its name.
    plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("Brick"));
    AddFloorAndWalls();
    // The south wall names a definition this library lacks.
    south = plan->GetWallData(1);
    south->wallData.WallDefinitionName.Assign(QStringLiteral("Timber"));
    south->FixUp();
    // Without a missing definition here, the later check that none is missing would pass with no
    // repair made.
    ASSERT_TRUE(plan->hasMissingWallDefinition());
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    // Destroyed before the base TearDown; as a member it would otherwise live on until the fixture
    // itself is destroyed.
    window.reset();
    PlanWindowFixture::TearDown();
  }
  TFormVeskBracingMain& Window() {
    if (!window) {
      // The tests expect exact undo counts of 0 or 1, so the stack must start empty.
      VeskModuleUndoController().Clear();
      window = std::make_unique<TFormVeskBracingMain>();
      window->CrashJobDir = work;
      Hand(*window);
      window->resize(1400, 950);
      window->show();
      QCoreApplication::processEvents();
      // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
      EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    }
    return *window;
  }
  // Runs the entry; the form, once shown, is handed to answer.
  void Run(const char* entry, std::function<void(TFormVeskBracingUpdateMissingData&)> answer) {
    QAction* action = Window().findChild<QAction*>(QLatin1String(entry));
    ASSERT_TRUE(action);
    Window().planEditor()->RefreshControls();
    bool shown = false;
    // Queued before the trigger, which does not return until the modal form closes; the zero timer
    // fires inside the form's event loop.
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TFormVeskBracingUpdateMissingData*>(QApplication::activeModalWidget());
      ASSERT_TRUE(form);
      shown = true;
      answer(*form);
    });
    action->trigger();
    EXPECT_TRUE(shown);
  }
  static void RepairWithBrick(TFormVeskBracingUpdateMissingData& form) {
    TFrameVeskBracingUpdateDataEditor* frame = form.frame(0);
    const int brick = frame->lists[0]->findText(QStringLiteral("Brick"));
    frame->lists[0]->setCurrentIndex(brick);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand.
    emit frame->lists[0]->activated(brick);
    frame->btnUpdate->click();
  }
  QByteArray WallBytes() const {
    VeskMemoryStream s;
    plan->SaveItUndoRedoWalls(s);
    return s.data();
  }
  std::unique_ptr<TFormVeskBracingMain> window;
  // Borrowed from the plan and never deleted here.
  VeskBracingWallDataClass* south = nullptr;
};

TEST_F(BracingUpdateMissingPropertiesTest, OkIsOneUndoableCommandOfThePlanWindow) {
  Run("ActionUpdateMissingProperties", [](TFormVeskBracingUpdateMissingData& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Update Bracing missing properties"));
    RepairWithBrick(form);
    QCoreApplication::processEvents();
    SaveReviewShot(&form, "bracing_window_update_missing_properties");
    form.btnOK->click();
  });
  EXPECT_FALSE(plan->hasMissingWallDefinition());
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1) << "the editor's command only, not the form's as well";
  // The cast relies on the count asserted above: the stack holds a command to look at.
  EXPECT_EQ(static_cast<const VeskEditObjectCommand*>(VeskModuleUndoController().UndoTop())->p_EditType,
            uret_BracingModel);
  Window().ActionUnDo->trigger();
  EXPECT_TRUE(plan->hasMissingWallDefinition());
  Window().ActionReDo->trigger();
  EXPECT_FALSE(plan->hasMissingWallDefinition());
}

TEST_F(BracingUpdateMissingPropertiesTest, CancelLeavesThePlanAndNoCommand) {
  // Built before the snapshot, otherwise Run would build and calculate it afterwards and the
  // comparison would include that work.
  Window();
  const QByteArray before = WallBytes();
  Run("ActionUpdateMissingProperties", [](TFormVeskBracingUpdateMissingData& form) {
    // The update is pressed first, so that Cancel follows a repair and not an untouched form.
    RepairWithBrick(form);
    form.btnCancel->click();
  });
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_TRUE(plan->hasMissingWallDefinition());
  // The walls and their voids as they were; the floor is left to be
  // calculated again, as after any edit of its walls.
  EXPECT_EQ(WallBytes(), before);
}

TEST_F(BracingUpdateMissingPropertiesTest, ReplaceOpensTheFormInReplaceMode) {
  Run("ActionReplaceMaterialProperties", [](TFormVeskBracingUpdateMissingData& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Replace wall properties"));
    EXPECT_EQ(form.pcMain->currentIndex(), 0);
    form.btnCancel->click();
  });
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
