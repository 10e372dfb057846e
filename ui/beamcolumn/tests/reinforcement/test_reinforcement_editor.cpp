// The concrete reinforcement editor on a 6000 span of 300 x 600: adding,
// copying and deleting bar groups, a bar picked in the section drawing,
// and Cancel leaving the mark and the display flags as they were.
#include <QTest>

#include "ConcreteSpanTestSupport.h"
#include "FormVeskCompReinforcementEditor.h"
#include "LongitudinalBarGroup.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompReinforcementData.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskUndoRedo.h"

namespace {

class ReinforcementEditorTest : public concrete_span_test::ConcreteSpanFixture {
 protected:
  std::unique_ptr<TFormVeskCompReinforcementEditor> Open() {
    auto form = std::make_unique<TFormVeskCompReinforcementEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  // The bottom line of the group: cover points (50, 50) and (50, 50), four
  // N20 at 60 between centres, as the group editor leaves it.
  static void BottomLine(LongitudinalBarGroupClass& g) {
    g.setShapeType(bgt_Line);
    g.setGroupPositionType(gpt_CoverPoints);
    g.setCoverPointBL({50, 50});
    g.setCoverPointTR({50, 50});
    VeskCompReinforcementDataClass* line = g.bottomReinforcementData();
    line->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Bars"));
    line->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N20"));
    line->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
    line->FixUp();
    line->setBarsPositionType(bpt_EqualCenters);
    line->setBarCount(4);
    line->setBarDistance(60);
    line->setFitFullWidth(true);
    g.RecalculateBars();
  }
  QByteArray MarkBytes() {
    model->DoBeforeUndoRedo();
    VeskMemoryStream stream;
    beam->SaveIt(stream);
    return stream.data();
  }
};

}  // namespace

TEST_F(ReinforcementEditorTest, AddCopyAndDeleteGroupsAndPickABarInTheDrawing) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Concrete reinforcement editor");
  VeskCompReinforcementClass* r = form->reinforcement();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->numberOfBarGroups(), 0);
  EXPECT_EQ(form->StringGrid->DataRowCount(), 0) << "one empty row";
  EXPECT_TRUE(form->gbBars->title().isEmpty());
  form->btnAddGroup->click();
  ASSERT_EQ(r->numberOfBarGroups(), 1);
  LongitudinalBarGroupClass* first = r->GetBarGroup(1);
  EXPECT_EQ(first->name(), "Bar group _1");
  EXPECT_EQ(form->StringGrid->CellText(0, 1), "Bar group _1");
  EXPECT_EQ(form->gbBars->title(), " Bar details for group \"Bar group _1\" ");
  EXPECT_EQ(first->bottomReinforcementData()->numberOfBars(), 0) << "no bars before its group editor";
  EXPECT_EQ(form->barFrames[0]->StringGrid->DataRowCount(), 0);

  BottomLine(*first);
  r->UpdateBarList();
  ASSERT_EQ(first->bottomReinforcementData()->numberOfBars(), 4);
  // A click on the third bar of the bottom line: list 13, group 1 x 10000 + 3.
  form->pcBars->setCurrentIndex(4);
  EXPECT_FALSE(form->ClickBar(13, 10009)) << "no ninth bar";
  ASSERT_TRUE(form->ClickBar(13, 10003));
  EXPECT_EQ(form->pcBars->currentIndex(), 0) << "the bottom bars' tab";
  EXPECT_EQ(form->StringGrid->currentRow(), 0);
  EXPECT_EQ(form->barFrames[0]->StringGrid->currentRow(), 2);
  EXPECT_TRUE(first->bottomReinforcementData()->GetBar(3)->selected());
  SaveReviewShot(form.get(), "comp_reinforcement_editor");

  // Hand-placed bars: named from "User Bar ", a copy after its source.
  TFrameVeskCompUserReinforcementBarEditor& user = *form->userBarFrame;
  form->pcBars->setCurrentIndex(4);
  EXPECT_FALSE(user.btnCopy->isEnabled()) << "no bar to copy yet";
  user.btnAdd->click();
  user.btnCopy->click();
  VeskCompReinforcementDataClass* hand = first->userReinforcementData();
  ASSERT_EQ(hand->numberOfBars(), 2);
  EXPECT_EQ(hand->GetBar(1)->name(), "User Bar _1");
  EXPECT_EQ(hand->GetBar(2)->name(), "User Bar _1_1");
  EXPECT_TRUE(user.StringGrid->IsCellEditable(1, 3)) << "their X is typed";
  EXPECT_FALSE(form->barFrames[0]->StringGrid->IsCellEditable(0, 3)) << "laid-out bars are placed by the group";
  Settings()->systemData.ConfirmToDelete = false;
  user.btnClear->click();
  EXPECT_EQ(hand->numberOfBars(), 0);

  form->btnCopyGroup->click();
  ASSERT_EQ(r->numberOfBarGroups(), 2);
  LongitudinalBarGroupClass* copy = r->GetBarGroup(2);
  EXPECT_EQ(copy->name(), "Bar group _1_1");
  EXPECT_EQ(copy->bottomReinforcementData()->numberOfBars(), 4) << "a copy has its bars";
  EXPECT_EQ(form->StringGrid->currentRow(), 1);

  form->btnDeleteGroup->click();
  form->btnDeleteGroup->click();
  EXPECT_EQ(r->numberOfBarGroups(), 0);
  EXPECT_EQ(form->StringGrid->DataRowCount(), 0);
  EXPECT_TRUE(form->StringGrid->IsPlaceholderRow(0)) << "one row left, without its button";
  EXPECT_FALSE(form->StringGrid->IsCellEditable(0, 2));
  EXPECT_TRUE(form->gbBars->title().isEmpty());
  EXPECT_FALSE(form->btnCopyGroup->isEnabled());
}

TEST_F(ReinforcementEditorTest, CancelLeavesTheMarkAndTheDisplayFlagsAsTheyWere) {
  VeskCompSystemDataSaveDataType& flags = Settings()->compSystemData()->compData;
  flags.ShowMemberNumbers = true;
  flags.ShowRigidData = true;
  flags.ShowSupportsY = false;
  const QByteArray before = MarkBytes();
  const int undos = VeskModuleUndoController().undoCount();
  auto form = Open();
  EXPECT_FALSE(flags.ShowMemberNumbers) << "off while the dialog is open";
  EXPECT_FALSE(flags.ShowRigidData);
  form->btnAddGroup->click();
  BottomLine(*form->reinforcement()->GetBarGroup(1));
  form->btnCopyGroup->click();
  Settings()->systemData.ConfirmToDelete = false;
  form->btnDeleteGroup->click();
  form->btnCancel->click();
  EXPECT_EQ(MarkBytes(), before) << "byte for byte";
  EXPECT_TRUE(flags.ShowMemberNumbers);
  EXPECT_TRUE(flags.ShowRigidData);
  EXPECT_FALSE(flags.ShowSupportsY);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undos);

  // OK keeps the groups and is one step on the window's stack.
  auto again = Open();
  again->btnAddGroup->click();
  BottomLine(*again->reinforcement()->GetBarGroup(1));
  again->btnOK->click();
  EXPECT_EQ(again->result(), QDialog::Accepted);
  EXPECT_EQ(beam->materialData()->concreteData()->reinforcement()->numberOfBarGroups(), 1);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), undos + 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(MarkBytes(), before);
}

TEST_F(ReinforcementEditorTest, BarNamesAreUniqueOnASideAndOneSteelCanGoOnAllItsBars) {
  // A second bar size to choose: N16.
  auto* libraries = dynamic_cast<VeskMaterialCollectionClass*>(road->model()->materialCollection());
  SteelMaterialSizeClass* n16 = libraries->steelCollection()->GetMaterialByName(QStringLiteral("Bars"))->CreateAndAddSize();
  n16->setName(QStringLiteral("N16"));
  n16->setDepth(16);
  n16->GetGrade(1)->setName(QStringLiteral("500"));
  auto form = Open();
  form->btnAddGroup->click();
  LongitudinalBarGroupClass* g = form->reinforcement()->GetBarGroup(1);
  BottomLine(*g);
  g->userReinforcementData()->CreateAndAddLongitudinalBar()->setName(QStringLiteral("Line Bar _2"));
  form->StringGrid->SelectCell(0, 1);
  TFrameVeskCompReinforcementBarEditor& bottom = *form->barFrames[0];
  bottom.RefreshControls();
  TVeskCellGrid& grid = *bottom.StringGrid;
  // Types over the name and presses Return, as a user does.
  const auto rename = [&](int row, const QString& text) -> QStringList {
    VeskHeadlessMessages().clear();
    grid.SelectCell(row, 1);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, 1)));
    if (!edit) return {QStringLiteral("no editor")};
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (auto* again = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, 1))))
      QTest::keyClick(again, Qt::Key_Escape);
    QCoreApplication::processEvents();
    return VeskHeadlessMessages().dialogs();
  };
  EXPECT_EQ(rename(0, QStringLiteral("Line Bar _2")), QStringList({"The name 'Line Bar _2' already exists in the list."}));
  EXPECT_EQ(g->bottomReinforcementData()->GetBar(1)->name(), "Line Bar _1");
  EXPECT_EQ(rename(0, QStringLiteral("  ")), QStringList({"No name has been entered"}));
  EXPECT_TRUE(rename(0, QStringLiteral(" Corner ")).isEmpty()) << "a name of another side's bar is free here";
  EXPECT_EQ(g->bottomReinforcementData()->GetBar(1)->name(), "Corner");

  // The first bar on N16, then its steel on every bar of the side: the
  // group lays them out again with it.
  VeskCompReinforcementDataClass* line = g->bottomReinforcementData();
  line->GetBar(1)->setMaterialSize(n16);
  grid.SelectCell(0, 1);
  bottom.ApplySameMaterialToAll();
  ASSERT_EQ(line->numberOfBars(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(line->GetBar(i)->materialSize(), n16) << i;
}
