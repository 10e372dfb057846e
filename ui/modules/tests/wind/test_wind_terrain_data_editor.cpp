// The terrain data editor as a user drives it: the grid greyed while every
// value is single, the grid and the single boxes refusing the same values,
// Cancel putting every direction back and OK one undo step.
#include <QApplication>

#include "ViviDaviTerrainData.h"
#include "ViviDaviTerrainDataEditor.h"
#include "WindWindowTestSupport.h"

namespace {

using wind_window_test::TypeCell;

// Works the terrain data editor on the fixture's mark through clicks, typed grid cells and left
// fields. Edits go into the mark's terrain data while the form is open, and the tests read them
// there. Terrain saves that data to bytes, which lets Cancel and Undo be checked against the state
// before the form opened. Messages are collected headless and read through Shown, after Open has
// cleared those from opening.
class WindTerrainDataEditorTest : public wind_window_test::WindWindowFixture {
 protected:
  std::unique_ptr<TFormViviDaviTerrainDataEditor> Open() {
    auto form = std::make_unique<TFormViviDaviTerrainDataEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    VeskHeadlessMessages().clear();
    return form;
  }
  QByteArray Terrain() const {
    VeskMemoryStream s;
    mark->terraindData()->SaveIt(s);
    return s.data();
  }
};

TEST_F(WindTerrainDataEditorTest, WithEverySingleBoxTickedTheGridIsGreyAndTheOrientationOff) {
  auto form = Open();
  form->show();
  QApplication::processEvents();
  EXPECT_TRUE(form->chbUseSingleTC->isChecked());
  EXPECT_FALSE(form->cbOrientation->isEnabled());
  // One row for each compass direction, from North in row 0 to North West in row 7.
  ASSERT_EQ(form->StringGrid->DataRowCount(), 8);
  EXPECT_EQ(form->StringGrid->CellText(0, 0), QStringLiteral("North"));
  EXPECT_EQ(form->StringGrid->CellText(7, 0), QStringLiteral("North West"));
  // Columns 1 to 3 hold the values, and with the three single boxes ticked none of them can be
  // edited.
  for (int c = 1; c <= 3; ++c) EXPECT_FALSE(form->StringGrid->IsCellEditable(0, c));

  // Unticking the shielding box opens column 3 alone. Column 1 stays closed because the terrain
  // category is still a single value.
  form->chbUseSingleSM->click();
  EXPECT_FALSE(mark->terraindData()->useSingleSM());
  EXPECT_TRUE(form->cbOrientation->isEnabled());
  EXPECT_TRUE(form->StringGrid->IsCellEditable(3, 3));
  EXPECT_FALSE(form->StringGrid->IsCellEditable(3, 1));
  QApplication::processEvents();
  SaveReviewShot(form.get(), "wind_terrain_editor");
}

TEST_F(WindTerrainDataEditorTest, TheGridRefusesWhatTheSingleBoxesRefuseAndCancelRestoresIt) {
  const QByteArray before = Terrain();
  {
    auto form = Open();
    form->show();
    form->chbUseSingleTC->click();
    form->chbUseSingleSM->click();
    // 0.69 is below Ms 0.7 in the grid as in the box.
    TypeCell(form->StringGrid, 0, 3, QStringLiteral("0.69"));
    // Grid rows count from 0 and direction entries from 1, so row 0 is entry 1. It still has 1.0
    // because 0.69 was refused.
    EXPECT_EQ(mark->terraindData()->GetDirectionData(1)->shielding(), 1.0);
    // The 5 is above the highest category 4 and is refused. The 2.25 typed next is stored although
    // it is no whole category.
    TypeCell(form->StringGrid, 1, 1, QStringLiteral("5"));
    TypeCell(form->StringGrid, 1, 1, QStringLiteral("2.25"));
    TypeCell(form->StringGrid, 2, 3, QStringLiteral("0.6999995"));
    EXPECT_EQ(mark->terraindData()->GetDirectionData(2)->category(), 2.25);
    // Categories read as the standard writes them, not as "1.00".
    EXPECT_EQ(form->StringGrid->CellText(1, 1), QStringLiteral("2.25"));
    EXPECT_EQ(form->StringGrid->CellText(0, 1), QStringLiteral("1"));
    EXPECT_EQ(form->StringGrid->CellText(0, 2), QStringLiteral("1.00"));
    // A value that rounds to 0.7 passes the lower bound, and it is stored as typed, not rounded.
    EXPECT_DOUBLE_EQ(mark->terraindData()->GetDirectionData(3)->shielding(), 0.6999995);
    QApplication::processEvents();
    EXPECT_TRUE(Shown().contains(QStringLiteral("The value for Shielding multiplier must be between 0.7 and 1.")))
        << Shown().join(u'|').toStdString();
    EXPECT_TRUE(Shown().contains(QStringLiteral("The value for Terrain category must be between 1 and 4.")));
    // The single box (enabled again) says the same of 0.69.
    form->chbUseSingleSM->click();
    // Clears the messages of the grid, so the list compared below can only come from the single
    // box.
    VeskHeadlessMessages().clear();
    form->ebShielding->setText(QStringLiteral("0.69"));
    form->ebExit(form->ebShielding);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value for Shielding multiplier must be between 0.7 and 1.")});
    // A refused entry does not stay in the box; the stored value comes back with two decimals.
    EXPECT_EQ(form->ebShielding->text(), QStringLiteral("1.00"));
    form->reject();
  }
  EXPECT_EQ(Terrain(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(WindTerrainDataEditorTest, OKIsOneUndoStepOfTheWindWindow) {
  const QByteArray before = Terrain();
  auto form = Open();
  form->cbTerrainCategory->setEditText(QStringLiteral("abc"));
  // Setting the text does not leave the box, so the exit handler that reads and checks it is
  // called directly.
  form->cbExit();
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The value 'abc' for Terrain category is not a valid real number.")});
  form->cbTerrainCategory->setEditText(QStringLiteral("2.25"));
  form->cbExit();
  EXPECT_EQ(mark->terraindData()->category(), 2.25);
  form->accept();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  // The saved bytes match those from before the form opened, so the single step covers the whole
  // edit.
  EXPECT_EQ(Terrain(), before);
}

}  // namespace
