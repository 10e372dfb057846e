// "Add MF" of the joint steel data from beam/column members driven as a
// user drives it, on the job road's steel column C1 and rafter B1 of the
// frame model "Portal" (C1 on N1 and N2, B1 on N2 and N3): the nodes with
// members are selected, their steel data found, and a node datum built by
// double clicks becomes an entry of the knee joint. Cancel of the links
// dialog leaves the member as it was, OK is one undo step of the window.
// Screenshots go to ZURI_SCREENSHOT_DIR.
#include <QTest>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "ModalCloser.h"
#include "VeskCompSystemData.h"
#include "VeskFrameModelPicker.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLViewer.h"

#include "../parts/ConnectPartEditsTestSupport.h"
#include "ConnectCompMembersSupport.h"
#include "JointSteelDataFromComp.h"
#include "RafterSteelData.h"
#include "SteelDataFromComp.h"
#include "VeskSystemData.h"
#include "ZoziRuvururJointSteelDataFromCompEditor.h"
#include "ZoziRuvururJointSteelDataFromFrameEditor.h"

using namespace connection_test;

namespace {

using D = TFormZoziRuvururJointSteelDataFromCompEditor;
using F = TFormZoziRuvururJointSteelDataFromFrameEditor;

class ConnectFromFrameDialog : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    RegisterCompForConnectTests();
    ConnectPartEditsTest::SetUp();
    WidgetTestApp();
    LoadDefaultSteel();
    knee = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    knee->rafterSteelData()->setDescription(QStringLiteral("Rafter"));
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    ConnectPartEditsTest::TearDown();
  }
  std::unique_ptr<D> Dialog() {
    auto d = std::make_unique<D>();
    d->InitialiseData(job.get(), job.get(), &settings);
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  static void DoubleClick(TVeskCellGrid* grid, int row, int column) {
    const QPoint cell = grid->visualItemRect(grid->item(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
  }
  // In the frame dialog: the nodes with members selected, their steel data
  // found, one node datum with C1 at N2 as its column and B1 at N2 as its
  // rafter; OK.
  static void PickKnee(F* f) {
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Joint steel data from Frame editor"));
    EXPECT_EQ(f->cbFrameModel->currentText(), QStringLiteral("Portal"));
    EXPECT_TRUE(f->StringGrid->IsPlaceholderRow(0)) << "the node list starts empty";
    EXPECT_FALSE(f->btnCreateSteelData->isEnabled()) << "no node selected";
    f->btnSelectNodes->click();
    ASSERT_TRUE(f->btnCreateSteelData->isEnabled());
    f->btnCreateSteelData->click();
    // N1: C1 support 1; N2: B1 support 1, C1 support 2; N3: B1 support 2.
    ASSERT_EQ(f->StringGridSD->DataRowCount(), 4);
    EXPECT_EQ(f->StringGridSD->CellText(2, 1).trimmed(), QStringLiteral("C1"));
    EXPECT_EQ(f->StringGridSD->CellText(2, 3), QStringLiteral("2"));
    EXPECT_EQ(f->StringGridSD->CellText(2, 4), QStringLiteral("310UC118"));
    EXPECT_FALSE(f->btnCopy->isEnabled());
    f->btnAdd->click();
    ASSERT_EQ(f->edits().numberOfNodeData(), 1);
    f->StringGrid->SelectCell(0, F::gc_ColumnMark);
    DoubleClick(f->StringGridSD, 2, 1);
    f->StringGrid->SelectCell(0, F::gc_RafterSpan);
    DoubleClick(f->StringGridSD, 1, 1);
    EXPECT_EQ(f->StringGrid->CellText(0, F::gc_ColumnMark).trimmed(), QStringLiteral("C1"));
    EXPECT_EQ(f->StringGrid->CellText(0, F::gc_ColumnReaction), QStringLiteral("2"));
    EXPECT_EQ(f->StringGrid->CellText(0, F::gc_RafterMark).trimmed(), QStringLiteral("B1"));
    EXPECT_EQ(f->StringGrid->CellText(0, F::gc_RafterReaction), QStringLiteral("1"));
    EXPECT_TRUE(f->StringGrid->CellChecked(0, F::gc_ToApply));
    SaveReviewShot(f, "connection_joint_steel_data_from_frame");
    f->btnOK->click();
  }
  VeskSystemDataClass settings{nullptr};
  ZoziRuvururJointClass* knee = nullptr;
};

TEST_F(ConnectFromFrameDialog, AddMFWaitsForAFrameModel) {
  ASSERT_TRUE(AddSteelCompMembers(*job, &settings));
  auto d = Dialog();
  EXPECT_TRUE(d->btnAdd->isEnabled());
  EXPECT_FALSE(d->btnAddFromFrame->isEnabled()) << "beam/column members but no frame model";
  d->btnCancel->click();
}

// A frame dialog closed with Cancel leaves nothing to take.
TEST_F(ConnectFromFrameDialog, ACancelledPickAddsNoEntry) {
  ASSERT_TRUE(AddPortalFrameModel(*job, &settings));
  auto d = Dialog();
  WhenModal([](QWidget* w) {
    auto* f = qobject_cast<F*>(w);
    ASSERT_NE(f, nullptr);
    f->btnSelectNodes->click();
    f->btnCreateSteelData->click();
    f->btnAdd->click();
    f->StringGrid->SelectCell(0, F::gc_ColumnMark);
    DoubleClick(f->StringGridSD, 0, 1);
    ASSERT_EQ(f->StringGrid->CellText(0, F::gc_ColumnMark).trimmed(), QStringLiteral("C1"));
    f->btnCancel->click();
  });
  d->btnAddFromFrame->click();
  EXPECT_EQ(c1->numberOfDataFromComp(), 0);
  EXPECT_TRUE(d->StringGrid->IsPlaceholderRow(0));
  d->btnCancel->click();
}

// The frame's picture, picked as the view reports a click: a node alone,
// Ctrl adding another (and taking it away again); two nodes give one
// found entry per steel member standing at each (N1: C1; N2: B1 and C1);
// a node where none stands gives the one empty row; a click on empty
// space clears the selection; a show option toggled twice is back, its
// caption with it. The view's menu ends with the dialog's own action.
TEST_F(ConnectFromFrameDialog, NodesArePickedInTheFramesPicture) {
  ASSERT_TRUE(AddPortalFrameModel(*job, &settings));
  AddFrameNode(*job, "N4");
  auto d = Dialog();
  WhenModal([&](QWidget* w) {
    auto* f = qobject_cast<F*>(w);
    ASSERT_NE(f, nullptr);
    TFrameVeskFrameModelPicker* p = f->FramePicker;
    ASSERT_NE(p, nullptr);
    QStringList menu;
    for (QAction* a : p->pmView->actions()) menu << (a->isSeparator() ? QStringLiteral("-") : a->text().mid(4));
    EXPECT_EQ(menu.join(u'|'), QStringLiteral(" Node Numbers| Member Numbers| Member Marks|-| Nodes| Member Solid|-|"
                                              " Background|-|er span properties|-|ct nodes with Comp members|"
                                              "te Steel Data For Node"));
    EXPECT_TRUE(p->ActionSelectNodesWithComp->isEnabled());
    EXPECT_FALSE(f->ActionCreateSteelDataForNode->isEnabled()) << "no node selected";
    const auto click = [&](const char* node, Qt::KeyboardModifiers modifiers) {
      p->FrameOpenGLViewer->openGLControl().OnSelect(modifiers, node ? FrameNodePick(*job, node) : 0);
    };
    click("N1", Qt::NoModifier);
    click("N2", Qt::ControlModifier);
    EXPECT_EQ(SelectedFrameNodes(*job), QStringList({QStringLiteral("N1"), QStringLiteral("N2")}));
    ASSERT_TRUE(f->ActionCreateSteelDataForNode->isEnabled());
    f->ActionCreateSteelDataForNode->trigger();
    ASSERT_EQ(f->StringGridSD->DataRowCount(), 3);
    QStringList found;
    for (int r = 0; r < 3; ++r) found << f->StringGridSD->CellText(r, 1).trimmed() + u'/' + f->StringGridSD->CellText(r, 3);
    EXPECT_EQ(found.join(u' '), QStringLiteral("C1/1 B1/1 C1/2"));
    click("N2", Qt::ControlModifier);
    EXPECT_EQ(SelectedFrameNodes(*job), QStringList{QStringLiteral("N1")}) << "Ctrl takes a selected node away";
    click("N4", Qt::NoModifier);
    EXPECT_EQ(SelectedFrameNodes(*job), QStringList{QStringLiteral("N4")}) << "without Ctrl the node alone";
    f->ActionCreateSteelDataForNode->trigger();
    EXPECT_TRUE(f->StringGridSD->IsPlaceholderRow(0));
    click(nullptr, Qt::NoModifier);
    EXPECT_TRUE(SelectedFrameNodes(*job).isEmpty());
    EXPECT_FALSE(f->ActionCreateSteelDataForNode->isEnabled());
    // "Select nodes with Comp members" from the menu: the three nodes with members.
    p->ActionSelectNodesWithComp->trigger();
    EXPECT_EQ(SelectedFrameNodes(*job).size(), 3);
    const QString caption = p->ActionShowNodes->text();
    const bool shown = settings.compSystemData()->compData.ShowFrameNodes;
    p->ActionShowNodes->trigger();
    EXPECT_NE(p->ActionShowNodes->text(), caption);
    EXPECT_NE(settings.compSystemData()->compData.ShowFrameNodes, shown);
    EXPECT_TRUE(p->tmRedraw->isActive());
    p->ActionShowNodes->trigger();
    EXPECT_EQ(p->ActionShowNodes->text(), caption);
    EXPECT_EQ(settings.compSystemData()->compData.ShowFrameNodes, shown);
    SaveReviewShot(f, "connection_frame_model_picture");
    f->btnCancel->click();
  });
  d->btnAddFromFrame->click();
  d->btnCancel->click();
}

// Without a frame model the list is empty and no frame action is enabled.
TEST_F(ConnectFromFrameDialog, WithoutAFrameModelNothingIsPicked) {
  ASSERT_TRUE(AddSteelCompMembers(*job, &settings));
  F f;
  f.InitialiseData(job.get(), job.get(), &settings);
  EXPECT_EQ(f.cbFrameModel->count(), 0);
  for (QAction* a : {f.FramePicker->ActionSelectNodesWithComp, f.FramePicker->ActionSpanProperties,
                     f.ActionCreateSteelDataForNode})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_FALSE(f.btnSelectNodes->isEnabled());
  f.FramePicker->PickObject(1);
}

// The frame dialog's Cancel leaves the frame model byte for byte: the
// nodes it selected are unselected again and a node the user had selected
// stays selected; so does the links dialog's Cancel after a frame dialog's OK.
TEST_F(ConnectFromFrameDialog, CancelPutsTheFrameModelsSelectionsBack) {
  ASSERT_TRUE(AddPortalFrameModel(*job, &settings));
  SelectFrameNodes(*job, {QStringLiteral("N3")});
  const QByteArray before = FrameModelBytes(*job);
  ASSERT_FALSE(before.isEmpty());
  auto d = Dialog();
  QByteArray picked;
  WhenModal([&](QWidget* w) {
    auto* f = qobject_cast<F*>(w);
    ASSERT_NE(f, nullptr);
    f->btnSelectNodes->click();
    picked = FrameModelBytes(*job);
    f->btnCancel->click();
  });
  d->btnAddFromFrame->click();
  EXPECT_NE(picked, before) << "the dialog selected the nodes with members";
  EXPECT_EQ(FrameModelBytes(*job), before);
  d->btnCancel->click();

  // Nodes picked in a frame dialog closed with OK: the links dialog's
  // Cancel puts them back with the member.
  auto again = Dialog();
  WhenModal([](QWidget* w) {
    auto* f = qobject_cast<F*>(w);
    ASSERT_NE(f, nullptr);
    f->btnSelectNodes->click();
    f->btnOK->click();
  });
  again->btnAddFromFrame->click();
  EXPECT_NE(FrameModelBytes(*job), before);
  again->btnCancel->click();
  EXPECT_EQ(FrameModelBytes(*job), before);
}

TEST_F(ConnectFromFrameDialog, AKneePickedOnTheFrameBecomesAnEntryCancelLeavesTheMemberOkIsOneUndo) {
  ASSERT_TRUE(AddPortalFrameModel(*job, &settings));
  c1->memberData.DateEdited = 36526.5;
  const QString before = ToXML(*c1);
  {
    auto d = Dialog();
    ASSERT_TRUE(d->btnAddFromFrame->isEnabled());
    WhenModal([](QWidget* w) { PickKnee(qobject_cast<F*>(w)); });
    d->btnAddFromFrame->click();
    ASSERT_EQ(c1->numberOfDataFromComp(), 1);
    EXPECT_EQ(d->StringGrid->CellText(0, D::gc_ColumnSize), QStringLiteral("310UC118"));
    EXPECT_EQ(d->StringGrid->CellText(0, D::gc_RafterSize), QStringLiteral("410UB59.7"));
    d->btnCancel->click();
  }
  EXPECT_EQ(ToXML(*c1), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  // The nodes picked stay selected on the frame model: cleared as a user
  // would by a click on an empty spot.
  SelectFrameNodes(*job, {});
  {
    auto d = Dialog();
    WhenModal([](QWidget* w) { PickKnee(qobject_cast<F*>(w)); });
    d->btnAddFromFrame->click();
    SaveReviewShot(d.get(), "connection_joint_steel_data_from_comp_after_frame");
    d->btnOK->click();
  }
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  JointSteelDataFromCompClass* entry = c1->GetDataFromComp(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->columnSteelData()->markName(), QStringLiteral("C1"));
  EXPECT_EQ(entry->columnSteelData()->reactionNumber(), 2);
  // The cancel and the snapshot rebuilt the joints: the knee read afresh.
  ZoziRuvururJointClass* joint = c1->GetConnectJoint(1);
  RafterSteelDataFromCompClass* rafter = entry->FindRafterSteelDataForJoint(joint);
  ASSERT_NE(rafter, nullptr);
  EXPECT_EQ(rafter->markName(), QStringLiteral("B1"));
  EXPECT_EQ(rafter->steelSize(), QStringLiteral("410UB59.7"));
  EXPECT_TRUE(entry->ApplyForJoint(joint));
  VeskModuleUndoController().Undo(job.get());
  EXPECT_EQ(ToXML(*c1), before);
}

}  // namespace
