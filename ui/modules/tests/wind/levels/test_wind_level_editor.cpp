// The building level grid as the wind input editor embeds it: the events it
// raises for its owner, a refused height that puts the stored one back, the
// last level kept, and each accepted change one undo step of the window.
#include "VeskColor.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviBuildingLevelDataEditor.h"
#include "ViviDaviLevelRules.h"
#include "WindWindowTestSupport.h"

namespace {

using namespace wind_window_test;

// Drives the level grid on the fixture's wind mark, without the rest of the input editor around
// it, and counts the events it raises. SetUp cuts the building down to one known level, wires both
// callbacks to counters and empties the undo history. The tests then type into cells or click
// buttons and compare the model, the counters and the undo history. The counters are not reset
// within a test, so the expected values are running totals. Level numbers start at 1 and grid rows
// at 0, so Level(3) stands in row 2.
class WindLevelEditorTest : public WindWindowFixture {
 protected:
  void SetUp() override {
    WindWindowFixture::SetUp();
    // Removing number 2 until one level is left keeps level 1 and skips none: with three levels,
    // the old third is number 2 on the second pass.
    ViviDaviBuildingDataClass* building = mark->buildingData();
    while (building->numberOfLevelData() > 1) building->RemoveLevelData(building->GetLevelData(2));
    building->GetLevelData(1)->setName(QStringLiteral("Level 1"));
    building->GetLevelData(1)->setHeight(3000);
    frame = std::make_unique<TFrameViviDaviBuildingLevelDataEditor>();
    frame->windMember = mark;
    frame->onRefreshDrawing = [this](TFrameViviDaviBuildingLevelDataEditor* sender) {
      EXPECT_EQ(sender, frame.get());
      ++drawings;
    };
    frame->onValidateAndRefresh = [this](TFrameViviDaviBuildingLevelDataEditor*) { ++validations; };
    frame->InitialiseData(road->job(), road->model(), Settings());
    frame->resize(420, 240);
    frame->show();
    // Cleared last, so the undo counts the tests expect start at 0 whatever the setup recorded.
    VeskModuleUndoController().Clear();
  }
  ViviDaviBuildingLevelDataClass* Level(int i) const { return mark->buildingData()->GetLevelData(i); }
  int Levels() const { return mark->buildingData()->numberOfLevelData(); }

  std::unique_ptr<TFrameViviDaviBuildingLevelDataEditor> frame;
  int drawings = 0;
  int validations = 0;
};

TEST_F(WindLevelEditorTest, TheLastLevelStaysAndAddedLevelsAreEachOneUndoStep) {
  EXPECT_FALSE(frame->btnDelete->isEnabled()) << "one level cannot be deleted";
  frame->btnAdd->click();
  ASSERT_EQ(Levels(), 2);
  EXPECT_EQ(Level(2)->name(), QStringLiteral("Level 2"));
  EXPECT_EQ(validations, 1);
  EXPECT_EQ(frame->StringGrid->DataRowCount(), 2);
  EXPECT_TRUE(frame->btnDelete->isEnabled());

  // This name goes straight into the model, so RefreshControls has to bring the grid up to date
  // before the copy. It is no undo step: the 3 counted below are Add, Copy and Delete.
  Level(1)->setName(QStringLiteral("Ground"));
  frame->RefreshControls();
  frame->StringGrid->SelectCell(0, wind_levels::lc_Name);
  frame->btnCopy->click();
  ASSERT_EQ(Levels(), 3);
  EXPECT_EQ(Level(3)->name(), QStringLiteral("Ground 1"));
  // The copy is now the current row, the one Delete finds selected.
  EXPECT_EQ(frame->StringGrid->currentRow(), 2);

  frame->btnDelete->click();
  EXPECT_EQ(Levels(), 2);
  EXPECT_EQ(validations, 3);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 3);
  // The first Undo brings the deleted level back, 2 to 3; the next two take away the copy and the
  // added level.
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Levels(), 3);
  VeskModuleUndoController().Undo(road->model());
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Levels(), 1);
}

TEST_F(WindLevelEditorTest, ARefusedHeightPutsTheStoredOneBackAndAnAcceptedOneRaisesBothEvents) {
  TypeCell(frame->StringGrid, 0, wind_levels::lc_Height, QStringLiteral("999"));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Height must be between 1000 and 20000.")});
  EXPECT_DOUBLE_EQ(Level(1)->height(), 3000);
  EXPECT_EQ(frame->StringGrid->CellText(0, wind_levels::lc_Height), QStringLiteral("3000"));
  EXPECT_EQ(drawings + validations, 0);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  // Shown is compared as a whole list, so a message left over here would fail the next check.
  VeskHeadlessMessages().clear();

  // NaN compares false with both limits, so a check written only as "below 0 or above 2000" would
  // let it through. 2001 is the first whole number past the upper limit.
  for (const char* text : {"nan", "inf", "2001"}) {
    SCOPED_TRACE(text);
    TypeCell(frame->StringGrid, 0, wind_levels::lc_FloorHeight, QLatin1String(text));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Floor height must be between 0 and 2000.")});
    VeskHeadlessMessages().clear();
  }
  // 20000 is the upper limit itself and is accepted.
  TypeCell(frame->StringGrid, 0, wind_levels::lc_Height, QStringLiteral("20000"));
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_DOUBLE_EQ(Level(1)->height(), 20000);
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(validations, 1);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_DOUBLE_EQ(mark->buildingData()->GetLevelData(1)->height(), 3000);

  // A new name is drawn again but asks for no recalculation.
  frame->RefreshControls();
  TypeCell(frame->StringGrid, 0, wind_levels::lc_Name, QStringLiteral("Ground"));
  EXPECT_EQ(Level(1)->name(), QStringLiteral("Ground"));
  EXPECT_EQ(drawings, 2);
  EXPECT_EQ(validations, 1);
}

TEST_F(WindLevelEditorTest, ANewColourRaisesOnlyTheDrawingRefresh) {
  frame->SetLevelColour(0, QColor(0, 128, 0));
  EXPECT_EQ(TColorToQColor(Level(1)->color()), QColor(0, 128, 0));
  EXPECT_EQ(frame->StringGrid->CellBackground(0, 4), QColor(0, 128, 0));
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(validations, 0);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  // A cancelled choice changes nothing.
  frame->SetLevelColour(0, QColor());
  // A default QColor is invalid, which is also what QColorDialog returns when it is cancelled.
  EXPECT_EQ(drawings, 1);
  SaveReviewShot(frame.get(), "wind_level_grid");
}

}  // namespace
