// The bay editor window and its dialogs as a user drives them on a mark
// whose building is 10000 mm long: typed distances, Add, Copy, Delete, the
// grid and name dialogs, Cancel putting the mark back and OK one undo step.
#include <QApplication>

#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBayEditor.h"
#include "ViviDaviBuildingData.h"
#include "WindWindowTestSupport.h"

namespace {

using wind_window_test::TypeCell;

// Checks what the bay editor and its grid and name dialogs write into the mark, and when. Edits
// reach the mark's bays while the window is still open: reject() puts the old state back, and
// accept() keeps the new one as a single undo step. The tests work the controls, or the collection
// the frame edits, and read the result from the wind model as bytes or as a list of distances. Bay
// numbers start at 1 and grid rows at 0.
class WindBayEditorTest : public wind_window_test::WindWindowFixture {
 protected:
  void SetUp() override {
    WindWindowFixture::SetUp();
    mark->buildingData()->setLength(10000);
  }
  std::unique_ptr<TFormViviDaviBayEditor> Open() {
    auto form = std::make_unique<TFormViviDaviBayEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  // Asks the model for its current member instead of using the fixture's mark pointer, so the
  // bytes show what the job holds after a Cancel, an Undo or a Redo.
  QByteArray Mark() const {
    VeskMemoryStream s;
    wind->currentMember()->SaveIt(s);
    return s.data();
  }
  // Lists the distances in collection order, which is the order the expected lists rely on.
  std::vector<std::int32_t> Distances() const {
    std::vector<std::int32_t> d;
    auto* bays = static_cast<ViviDaviMemberClass*>(wind->currentMember())->bayCollectionV();
    for (int i = 1; i <= bays->numberOfWindBays(); ++i) d.push_back(bays->GetWindBay(i)->distance());
    return d;
  }
};

TEST_F(WindBayEditorTest, TypedDistancesAddCopyAndDeleteOnTheVerticalBays) {
  auto form = Open();
  TFrameViviDaviBayEditor* frame = form->FrameViviDaviBayEditorV;
  EXPECT_EQ(form->pcMain->tabText(0), QStringLiteral("Vertical"));
  EXPECT_EQ(frame->StringGrid->DataRowCount(), 0);
  EXPECT_FALSE(frame->btnDelete->isEnabled());

  // Add opens the new distance cell with "0".
  frame->btnAdd->click();
  ASSERT_EQ(frame->StringGrid->DataRowCount(), 1);
  // indexWidget gives null when no editor is open on the cell, so this shows that Add left the
  // distance cell ready for typing.
  auto* open = qobject_cast<QLineEdit*>(frame->StringGrid->indexWidget(frame->StringGrid->model()->index(0, 3)));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("0"));
  // A bay may stand exactly at the building's end: 10000 is taken, while 10001 is refused and the
  // cell goes back to 10000.
  TypeCell(frame->StringGrid, 0, 3, QStringLiteral("10000"));
  EXPECT_EQ(Distances(), std::vector<std::int32_t>{10000});
  TypeCell(frame->StringGrid, 0, 3, QStringLiteral("10001"));
  EXPECT_EQ(Shown().value(0), QStringLiteral("Wind bay can not be placed outside building."));
  EXPECT_EQ(frame->StringGrid->CellText(0, 3), QStringLiteral("10000"));
  VeskHeadlessMessages().clear();
  TypeCell(frame->StringGrid, 0, 3, QStringLiteral("abc"));
  EXPECT_EQ(Shown().value(0), QStringLiteral("Value entered is not valid integer number."));

  // A second bay on the same distance.
  frame->btnAdd->click();
  // Shown().value(0) reads the oldest message, so the one about "abc" has to go before the next
  // refusal is checked.
  VeskHeadlessMessages().clear();
  TypeCell(frame->StringGrid, 1, 3, QStringLiteral("10000"));
  EXPECT_EQ(Shown().value(0), QStringLiteral("Wind bay already exists on this position."));
  TypeCell(frame->StringGrid, 1, 3, QStringLiteral("5000"));
  EXPECT_TRUE(frame->btnAdd->isEnabled());

  // A copy: only Delete until its cells are made valid.
  frame->StringGrid->SelectCell(0, 1);
  frame->btnCopy->click();
  ASSERT_EQ(frame->StringGrid->DataRowCount(), 3);
  for (QPushButton* b : {frame->btnAdd, frame->btnGrid, frame->btnCopy, frame->btnInsert, frame->btnClear, frame->btnRename})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  EXPECT_TRUE(frame->btnDelete->isEnabled());
  frame->btnDelete->click();
  EXPECT_TRUE(frame->btnAdd->isEnabled());
  QApplication::processEvents();
  SaveReviewShot(form.get(), "wind_bay_editor");

  frame->btnClear->click();
  // A grid without bays still shows a row 0 as a placeholder, so DataRowCount and not the visible
  // rows tells whether there are bays.
  EXPECT_EQ(frame->StringGrid->DataRowCount(), 0);
  EXPECT_TRUE(frame->StringGrid->IsPlaceholderRow(0));
}

TEST_F(WindBayEditorTest, TheGridDialogReachesTheEndAndRefusesItsRanges) {
  auto* bays = mark->bayCollectionV();
  TFormViviDaviBayGridEditor grid;
  grid.windBayCollection = bays;
  grid.maxLength = 10000;
  grid.InitialiseData(road->job(), road->model(), Settings());
  grid.show();
  EXPECT_EQ(grid.rbNumber->text(), QStringLiteral("Number of segments"));
  // The dialog starts with 4 segments: 10000 / 4 = 2500.
  EXPECT_EQ(grid.ebSegmentLength->text(), QStringLiteral("2500"));
  grid.ebNumberOfSegments->setText(QStringLiteral("51"));
  // setText alone does not run the check, so leaving the field is played by hand. 51 is one past
  // the limit, and the field returns to 4.
  grid.ebExit(grid.ebNumberOfSegments);
  EXPECT_EQ(Shown().value(0), QStringLiteral("The value for Number of segments must be between 1 and 50."));
  EXPECT_EQ(grid.ebNumberOfSegments->text(), QStringLiteral("4"));
  grid.ebNumberOfSegments->setText(QStringLiteral("3"));
  grid.ebExit(grid.ebNumberOfSegments);
  // 10000 / 3 is shown rounded. Steps of 3333 would end at 9999, one short of the building's end,
  // so the bays are placed from the full length instead.
  EXPECT_EQ(grid.ebSegmentLength->text(), QStringLiteral("3333"));
  SaveReviewShot(&grid, "wind_bay_grid");
  grid.btnOK->click();
  EXPECT_EQ(grid.result(), QDialog::Accepted);
  // round(i x 10000 / 3): 0, 3333, 6667, 10000.
  EXPECT_EQ(Distances(), (std::vector<std::int32_t>{0, 3333, 6667, 10000}));
}

TEST_F(WindBayEditorTest, CancelAfterAddingAndRenamingLeavesTheMarkAndOKIsOneUndo) {
  const QByteArray before = Mark();
  {
    // The block destroys the form before the mark is compared, so the check also covers what
    // closing it leaves behind.
    auto form = Open();
    TFrameViviDaviBayEditor* frame = form->FrameViviDaviBayEditorV;
    wind_bays::AddBayGrid(*frame->p_WindBayCollection, wind_bays::DefaultBayGrid(10000));
    TFormViviDaviBayNameEditor names;
    names.windBayCollection = frame->p_WindBayCollection;
    names.InitialiseData(road->job(), road->model(), Settings());
    names.ebNamePrefix->setText(QStringLiteral("G"));
    names.ebStartNumber->setText(QStringLiteral("1"));
    names.btnOK->click();
    // Numbering runs on from the start number: bay 1 gets G1 and bay 2 gets G2.
    EXPECT_EQ(frame->p_WindBayCollection->GetWindBay(2)->name(), QStringLiteral("G2"));
    form->reject();
  }
  EXPECT_EQ(Mark(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  auto form = Open();
  wind_bays::AddBayGrid(*form->FrameViviDaviBayEditorV->p_WindBayCollection, wind_bays::DefaultBayGrid(10000));
  form->accept();
  // Four segments have five bays, as both ends of the building get one.
  EXPECT_EQ(Distances().size(), 5u);
  // The five bays added together count as one step, so a single Undo has to bring back the mark
  // byte for byte.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Mark(), before);
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(Distances(), (std::vector<std::int32_t>{0, 2500, 5000, 7500, 10000}));
}

}  // namespace
