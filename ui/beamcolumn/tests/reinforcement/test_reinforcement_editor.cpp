// The concrete reinforcement editor on a 6000 span of 300 x 600: adding,
// copying and deleting bar groups, a bar picked in the section drawing,
// Cancel leaving the mark and the display flags as they were, and the
// diagnostics page on the section.
#include <QTest>

#include <cmath>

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
  beam->SetSpansSelected(true, true);
  const QByteArray before = MarkBytes();
  const int undos = VeskModuleUndoController().undoCount();
  auto form = Open();
  EXPECT_FALSE(beam->GetMemberSpan(1)->selected()) << "no span shown picked behind the section";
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

// ---- the diagnostics page, on the 300 x 600 section with four N20 at y 60
// (section from (0, 0) to (300, 600), f'c 32, fsy 500).

namespace {

QString ResultStarting(const QStringList& results, const QString& caption) {
  for (const QString& line : results)
    if (line.startsWith(caption)) return line.mid(caption.size());
  return QStringLiteral("<none>");
}

double Number(QString text) {
  text.remove(QStringLiteral(" kN"));
  return text.toDouble();
}

}  // namespace

// "Button1" along y = 300 (angle 0, compression on the left, which is the
// top): each half 300 x 300 = 90 000 mm², each 300 from the line at its far
// fibre, centroids at y 450 and 150; the four bars below the line yield
// 4 x π x 10² x 500 = 628 318.5 N = 628.32 kN; Cc total 180 000 x 32 =
// 5 760 000 N; Cc left γ x 0.85 x 90 000 x 32.
TEST_F(ReinforcementEditorTest, DiagnosticsSplitTheSectionAlongTheTypedLine) {
  auto form = Open();
  form->btnAddGroup->click();
  BottomLine(*form->reinforcement()->GetBarGroup(1));
  form->reinforcement()->UpdateBarList();
  EXPECT_EQ(form->pcDiagnostics->tabText(0), "AdvTabSheet1");
  EXPECT_EQ(form->pcDiagnostics->tabText(1), "AdvTabSheet2");
  auto type = [](QLineEdit* edit, const char* text) {
    edit->setText(QLatin1String(text));
    emit edit->editingFinished();
  };
  type(form->edOriginX, "150");
  type(form->edOriginY, "300");
  type(form->edAngle, "0");
  type(form->edDistance, "3000");
  form->cbOnLeft->setChecked(true);
  form->Button1->click();
  QStringList shown;
  for (QLabel* l : form->lblResults) shown << l->text();
  ASSERT_EQ(shown.size(), 22);
  EXPECT_EQ(shown[0], "Total area: 180000.00");
  EXPECT_EQ(shown[1], "Total left area: 90000.00");
  EXPECT_EQ(shown[2], "Total right area: 90000.00");
  EXPECT_EQ(shown[3], "Cc total: 5760.00 kN");
  EXPECT_EQ(shown[4], QStringLiteral("Cc left: %1 kN")
                          .arg(concrete()->gamma() * 0.85 * 90000 * 32 / 1000, 0, 'f', 2));
  EXPECT_EQ(shown[6], "Max distance Left: 300.00");
  EXPECT_EQ(shown[7], "Max distance Right: 300.00");
  EXPECT_EQ(shown[8], "Left  bar force: 0.00 kN");
  EXPECT_NEAR(std::fabs(Number(ResultStarting(shown, QStringLiteral("Right bar force: ")))), 628.32, 0.006);
  EXPECT_EQ(shown[15], "Centroid (X, Y): 150.00, 300.00");
  EXPECT_EQ(shown[16], "Centroid Left (X, Y): 150.00, 450.00");
  EXPECT_EQ(shown[17], "Centroid Right (X, Y): 150.00, 150.00");
  EXPECT_TRUE(shown[12].startsWith(QStringLiteral("No: ")));
  for (const QString& line : shown) EXPECT_FALSE(line.contains(QStringLiteral("nan"))) << line.toStdString();
  SaveReviewShot(form.get(), "comp_reinforcement_diagnostics");
  // Written into the concrete data.
  EXPECT_DOUBLE_EQ(concrete()->origin().Y, 300);
  EXPECT_TRUE(concrete()->spanConcreteData.OnLeft);

  // A position off the member is refused and the box keeps its value.
  for (const char* bad : {"nan", "-1", "6001"}) {
    type(form->edDistance, bad);
    EXPECT_EQ(form->edDistance->text(), "3000.00") << bad;
    EXPECT_DOUBLE_EQ(form->diagnostics().distance, 3000) << bad;
  }
  EXPECT_TRUE(Messages().contains(QStringLiteral("The value for Distance must be between 0 and 6000.")))
      << Messages().join(u'|').toStdString();
  form->btnCancel->click();
}

// "+ve Mom" for Mx = 300 kNm on two bottom lines of four N20 (y 60 and
// 110): the starting axis through the centroid (150, 300), horizontal;
// balanced, the stress block carries the bars' 8 x π x 10² x 500 =
// 1 256 637 N: a x 300 x 0.85 x 32 = 1 256 637 gives a = 154.0 mm, block
// area 46 200 mm² (the balance stops within 0.1 %). Cancel then leaves the
// mark byte for byte.
// "Button5" keeps the moments and starts the axis: My alone turns it
// vertical.
TEST_F(ReinforcementEditorTest, DiagnosticsBalanceThePositiveMomentAndCancelPutsTheDataBack) {
  VeskCompReinforcementClass* r = concrete()->reinforcement();
  for (std::int32_t y : {50, 100}) {
    LongitudinalBarGroupClass* g = r->CreateAndAddBarGroup();
    g->setName(r->GetNextBarGroupName(QStringLiteral("Bar group ")));
    g->UpdateDefaultMaterialData(Settings());
    g->FixUp();
    BottomLine(*g);
    g->setCoverPointBL({50, y});
    g->setCoverPointTR({50, y});
    g->RecalculateBars();
  }
  r->UpdateBarList();
  ASSERT_EQ(r->numberOfBarGroups(), 2);
  const QByteArray before = MarkBytes();
  auto form = Open();
  form->edMomentX->setText(QStringLiteral("300000000"));
  emit form->edMomentX->editingFinished();
  form->btnPositiveMoment->click();
  EXPECT_EQ(form->edOriginX->text(), "150.00");
  EXPECT_EQ(form->edOriginY->text(), "300.00");
  EXPECT_EQ(form->edAngle->text(), "0.00");
  QStringList shown;
  for (QLabel* l : form->lblResults) shown << l->text();
  EXPECT_EQ(shown[0], "Total area: 180000.0");
  EXPECT_EQ(shown[3], "Cc total: 5760.0 kN");
  EXPECT_NEAR(Number(ResultStarting(shown, QStringLiteral("Left  area: "))), 46200, 46200 * 0.0011);
  EXPECT_NEAR(Number(ResultStarting(shown, QStringLiteral("Cc left : "))), 1256.64, 1256.64 * 0.0011);
  EXPECT_NEAR(std::fabs(Number(ResultStarting(shown, QStringLiteral("Right bar force: ")))), 1256.64, 0.006);
  EXPECT_TRUE(shown[12].startsWith(QStringLiteral("Axial No: ")) && shown[12].endsWith(QStringLiteral("kN")))
      << shown[12].toStdString();
  EXPECT_TRUE(shown[10].startsWith(QStringLiteral("Left  bar ratio'd: ")));
  for (const QString& line : shown) EXPECT_FALSE(line.contains(QStringLiteral("nan"))) << line.toStdString();

  form->btnNegativeMoment->click();
  shown.clear();
  for (QLabel* l : form->lblResults) shown << l->text();
  EXPECT_TRUE(shown[4].startsWith(QStringLiteral("Cc left : ")));
  EXPECT_TRUE(shown[12].startsWith(QStringLiteral("No: ")));
  EXPECT_TRUE(shown[0].endsWith(QStringLiteral(".00"))) << "two decimals but after +ve Mom";

  form->edMomentX->setText(QStringLiteral("0"));
  emit form->edMomentX->editingFinished();
  form->edMomentY->setText(QStringLiteral("100000000"));
  emit form->edMomentY->editingFinished();
  form->Button5->click();
  EXPECT_DOUBLE_EQ(concrete()->momentY(), 100000000);
  EXPECT_DOUBLE_EQ(concrete()->momentX(), 0);
  EXPECT_EQ(std::fabs(form->edAngle->text().toDouble()), 90) << form->edAngle->text().toStdString();
  EXPECT_EQ(form->edOriginY->text(), "300.00");

  form->btnCancel->click();
  EXPECT_EQ(MarkBytes(), before) << "the concrete data as it was";
}
