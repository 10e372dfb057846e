// The joint steel data from beam/column members dialog driven as a user
// drives it, on the job road's designed beam B1 and column C1: a refused
// span is put back with its message, Cancel leaves the member as it was,
// OK is one undo step of the window. Screenshots go to ZURI_SCREENSHOT_DIR.
#include <QTest>
#include <QVBoxLayout>

#include "ModalCloser.h"
#include "ZoziRuvururSteelDataEditor.h"

#include "../parts/ConnectPartEditsTestSupport.h"
#include "ConnectCompMembersSupport.h"
#include "JointSteelDataFromComp.h"
#include "RafterSteelData.h"
#include "SteelDataFromComp.h"
#include "VeskInputEditorCore.h"
#include "VeskSystemData.h"
#include "ConnectCompMemberViewing.h"
#include "VeskCommonDataModule.h"
#include "VeskCompMemberReads.h"
#include "ZoziRuvururJointSteelDataFromCompEditor.h"

using namespace connection_test;

namespace {

using D = TFormZoziRuvururJointSteelDataFromCompEditor;

// Gives each test a job with B1 and C1 designed and a flange joint at the top, and opens the
// dialog on it. The undo controller is shared by the whole program, so it is emptied before and
// after each test; the undo counts checked here start from zero.
class ConnectFromCompDialog : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    // Comes before the base class makes the job, because the job's beam/column model needs its
    // classes registered by then.
    RegisterCompForConnectTests();
    ConnectPartEditsTest::SetUp();
    WidgetTestApp();
    LoadDefaultSteel();
    // A failure here ends SetUp, and the test body is then not run.
    ASSERT_TRUE(AddSteelCompMembers(*job, &settings));
    knee = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    knee->rafterSteelData()->setDescription(QStringLiteral("Rafter"));
    VeskModuleUndoController().Clear();
  }
  // Steps that OK left on the shared controller are dropped before the base class tears down what
  // they were recorded on.
  void TearDown() override {
    VeskModuleUndoController().Clear();
    ConnectPartEditsTest::TearDown();
  }
  // Shown without a modal loop, so the test can click its buttons directly. The dialog is given
  // the address of the fixture's settings, which outlive it.
  std::unique_ptr<D> Dialog() {
    auto d = std::make_unique<D>();
    d->InitialiseData(job.get(), job.get(), &settings);
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // A drop-down item chosen: marks in model order, spans and reactions
  // numbered from 1.
  static void Choose(D& d, int row, int column, const QString& text) {
    // The grid wants the item's position in its list as well as its text. With the marks B1 and
    // C1, "C1" gives index 1; reaction "2" also gives 1, and span "1" gives 0.
    const bool mark = column == D::gc_ColumnMark || column == D::gc_RafterMark;
    const int index = mark ? int(d.edits().SteelMembers().indexOf(text)) : text.toInt() - 1;
    d.StringGrid->CommitFromEditor(d.StringGrid->model()->index(row, column), text, index);
  }
  VeskSystemDataClass settings{nullptr};
  ZoziRuvururJointClass* knee = nullptr;
};

// Runs the dialog twice on the same member, first cancelled and then accepted, and compares the
// whole member as XML each time. The text taken at the start serves both the cancel and the later
// undo.
TEST_F(ConnectFromCompDialog, ARefusedSpanIsPutBackCancelLeavesTheMemberAndOkIsOneUndo) {
  // An edit stamp of long ago: an edit the cancel left behind would stamp
  // the member now.
  c1->memberData.DateEdited = 36526.5;
  const QString before = ToXML(*c1);
  {
    // The inner block destroys the dialog before the member is compared, so anything its closing
    // writes is compared too.
    auto d = Dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Joint steel data from Comp editor"));
    // An empty list still shows a row 0, which is only a placeholder, so there is no entry to
    // copy.
    EXPECT_TRUE(d->StringGrid->IsPlaceholderRow(0));
    EXPECT_FALSE(d->btnCopy->isEnabled());
    d->btnAdd->click();
    // Add changes the member at once and does not wait for OK, which is why Cancel has something
    // to put back.
    ASSERT_EQ(c1->numberOfDataFromComp(), 1);
    Choose(*d, 0, D::gc_ColumnMark, QStringLiteral("B1"));
    Choose(*d, 0, D::gc_ColumnSpan, QStringLiteral("1"));
    EXPECT_EQ(d->StringGrid->CellText(0, D::gc_ColumnSize), QStringLiteral("410UB59.7"));
    Choose(*d, 0, D::gc_RafterMark, QStringLiteral("B1"));
    VeskHeadlessMessages().clear();
    // The column already holds span 1 of B1, so the same span for the rafter is refused.
    Choose(*d, 0, D::gc_RafterSpan, QStringLiteral("1"));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(),
              QStringList{QStringLiteral(
                  "Can NOT design joint using same Comp member and same span for Column and Rafter.")});
    // The rafter had no span before the refused choice, so the cell goes back to empty.
    EXPECT_EQ(d->StringGrid->CellText(0, D::gc_RafterSpan), QString());
    // Copy and move give Cancel a longer list in another order to undo, besides the added entry.
    d->btnCopy->click();
    d->btnMoveUp->click();
    d->btnCancel->click();
  }
  EXPECT_EQ(ToXML(*c1), before);
  // The cancelled edits must leave no step on the window's undo.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);

  {
    auto d = Dialog();
    d->btnAdd->click();
    // Column and rafter are on different members this time, so span 1 is accepted for both.
    Choose(*d, 0, D::gc_ColumnMark, QStringLiteral("C1"));
    Choose(*d, 0, D::gc_ColumnSpan, QStringLiteral("1"));
    Choose(*d, 0, D::gc_ColumnReaction, QStringLiteral("2"));
    Choose(*d, 0, D::gc_RafterMark, QStringLiteral("B1"));
    Choose(*d, 0, D::gc_RafterSpan, QStringLiteral("1"));
    Choose(*d, 0, D::gc_RafterReaction, QStringLiteral("1"));
    EXPECT_EQ(d->StringGrid->CellText(0, D::gc_RafterSize), QStringLiteral("410UB59.7"));
    EXPECT_EQ(d->btnViewRafter->text(), QStringLiteral("Rafter"));
    SaveReviewShot(d.get(), "connection_joint_steel_data_from_comp");
    d->btnOK->click();
  }
  // The add and the six choices reach the window's undo as one step.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  const QString accepted = ToXML(*c1);
  // If OK had changed nothing, the undo and redo comparisons below would pass without proving
  // anything.
  EXPECT_NE(accepted, before);
  RafterSteelDataFromCompClass* rafter = c1->GetDataFromComp(1)->FindRafterSteelDataForJoint(c1->GetConnectJoint(1));
  ASSERT_NE(rafter, nullptr);
  EXPECT_EQ(rafter->markName(), QStringLiteral("B1"));
  EXPECT_EQ(rafter->reactionNumber(), 1);
  VeskModuleUndoController().Undo(job.get());
  EXPECT_EQ(ToXML(*c1), before);
  VeskModuleUndoController().Redo(job.get());
  EXPECT_EQ(ToXML(*c1), accepted);
}

// "Select" on the column steel frame: the column taken from C1 in the
// dialog shows its section, and the lists that cannot change it are
// disabled.
TEST_F(ConnectFromCompDialog, TheColumnFrameShowsTheSectionTakenFromAMember) {
  // The layout and the frame are children of this widget and are deleted with it at the end of the
  // test.
  QWidget host;
  new QVBoxLayout(&host);
  auto* frame = new TFrameZoziRuvururColumnSteelDataEditor(&host);
  host.layout()->addWidget(frame);
  frame->setVeskMember(c1);
  frame->setUndoController(&VeskModuleUndoController(), 100);
  frame->InitialiseData(job.get(), job.get(), &settings);
  host.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(frame->btnSelectMember->isEnabled());
  // Set up before the click, because the click does not return until the dialog it opens has
  // closed.
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<D*>(w);
    ASSERT_NE(d, nullptr);
    d->btnAdd->click();
    Choose(*d, 0, D::gc_ColumnMark, QStringLiteral("C1"));
    Choose(*d, 0, D::gc_ColumnSpan, QStringLiteral("1"));
    Choose(*d, 0, D::gc_ColumnReaction, QStringLiteral("2"));
    // The flag is set through the edits object and not through a grid cell. Entries are numbered
    // from 1, so this is the one just added.
    EXPECT_TRUE(d->edits().SetApplyMaterial(d->edits().Entry(1), TConnectDataFromCompEdits::Side::Column, true));
    d->btnOK->click();
  });
  frame->btnSelectMember->click();
  // The dialog has closed by now, so these checks see what OK left in the member and how the frame
  // refreshed itself. 310UC118 is C1's section.
  EXPECT_TRUE(c1->useCompForColumn());
  EXPECT_EQ(frame->cbSteelSizes->currentText(), QStringLiteral("310UC118"));
  EXPECT_FALSE(frame->cbMaterialList->isEnabled());
  EXPECT_FALSE(frame->cbSteelSizes->isEnabled());
  EXPECT_FALSE(frame->cbSteelGrade->isEnabled());
  SaveReviewShot(&host, "connection_column_steel_frame_from_member");
}

}  // namespace

namespace {

// Compares the icon in each mark cell with the image list's picture for that member's state. The
// state comes from a read model made here, apart from the dialog. QIcon has no equality operator,
// so both sides are turned into images.
TEST_F(ConnectFromCompDialog, AMarkCellShowsItsMembersCalculationState) {
  // The program's image lists give the cells their icons.
  std::unique_ptr<TVeskCommonDataModuleUnit> module;
  // Made only when the program has no module yet. It is declared before the dialog, so it is
  // destroyed after it and the image lists outlast the cells that use them.
  if (!VeskCommonDataModule()) module = std::make_unique<TVeskCommonDataModuleUnit>();
  auto d = Dialog();
  d->btnAdd->click();
  Choose(*d, 0, D::gc_ColumnMark, QStringLiteral("C1"));
  Choose(*d, 0, D::gc_RafterMark, QStringLiteral("B1"));
  const std::unique_ptr<IVeskCompReadModel> comp = ReadCompModel(job->compModel());
  ASSERT_TRUE(comp);
  for (auto [column, mark] : {std::pair{int(D::gc_ColumnMark), "C1"}, {int(D::gc_RafterMark), "B1"}}) {
    const int state = comp->MemberByMark(QLatin1String(mark))->stateIndex();
    EXPECT_EQ(d->edits().MarkStateIndex(QLatin1String(mark)), state);
    // The state is used as an image index below, and -1 is the answer for a mark without a member.
    ASSERT_GE(state, 0);
    const QImage shown = d->StringGrid->item(0, column)->icon().pixmap(16, 16).toImage();
    // The expected picture takes the same path through QIcon at 16 by 16, so that any scaling
    // affects both images alike.
    const QImage expected = QIcon(QPixmap::fromImage(VeskCommonDataModule()->ilMarkCalculationStatus.image(state)))
                                .pixmap(16, 16)
                                .toImage();
    EXPECT_FALSE(shown.isNull()) << mark;
    EXPECT_EQ(shown, expected) << mark;
  }
  EXPECT_EQ(d->edits().MarkStateIndex(QStringLiteral("X9")), -1) << "no member, no state";
  SaveReviewShot(d.get(), "connection_joint_steel_data_from_comp_states");
  d->btnCancel->click();
}

}  // namespace

namespace {

// The view buttons: the viewer opens on the link's member with its span
// and reaction selected, and the span and reaction chosen there are the
// link's; with no support chosen nothing changes.
TEST_F(ConnectFromCompDialog, TheViewButtonsTakeTheSpanAndReactionChosenInTheMemberViewer) {
  // Its destructor removes the viewer even when a failed assertion leaves the test early. The
  // callback holds references to this test's locals and must not be called after they are gone.
  struct Registration {
    ~Registration() { RegisterConnectCompMemberViewer({}); }
  } registration;
  auto d = Dialog();
  d->btnAdd->click();
  EXPECT_FALSE(d->btnViewColumn->isEnabled()) << "no member named yet";
  Choose(*d, 0, D::gc_ColumnMark, QStringLiteral("C1"));
  Choose(*d, 0, D::gc_ColumnSpan, QStringLiteral("1"));
  Choose(*d, 0, D::gc_ColumnReaction, QStringLiteral("2"));
  EXPECT_FALSE(d->btnViewColumn->isEnabled()) << "no viewer registered";

  VeskCompMemberClass* c1comp = CompMemberOf(*job, "C1");
  ASSERT_TRUE(c1comp);
  // The values start at -1 because 0 already means that nothing was selected when the viewer
  // opened.
  int shownSpan = -1, shownReaction = -1, runs = 0;
  int chooseReaction = 1;
  // Plays the viewer: it notes what was selected on opening, makes the user's choice and accepts.
  // Locals are captured by reference, so changing chooseReaction alters the next run without
  // registering again.
  RegisterConnectCompMemberViewer([&](QWidget*, VeskObjectClass*, IVeskJobModel*, VeskSystemDataClass*,
                                      VeskCompMemberClass* member) {
    ++runs;
    EXPECT_EQ(member, c1comp);
    shownSpan = SelectedSpanOf(member);
    shownReaction = SelectedReactionOf(member);
    SelectInViewer(member, 1, chooseReaction);
    return int(QDialog::Accepted);
  });
  // The dialog was already open when the viewer was registered, so its buttons are updated by
  // hand.
  d->UpdateActions();
  ASSERT_TRUE(d->btnViewColumn->isEnabled());
  EXPECT_FALSE(d->btnViewRafter->isEnabled()) << "the rafter names no member";
  // The viewer opens on span 1 and reaction 2 as the link holds them and chooses reaction 1, so
  // the cell goes from 2 to 1.
  d->btnViewColumn->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(shownSpan, 1);
  EXPECT_EQ(shownReaction, 2);
  EXPECT_EQ(d->StringGrid->CellText(0, D::gc_ColumnReaction), QStringLiteral("1"));
  EXPECT_EQ(SelectedReactionOf(c1comp), 0) << "the member keeps no selection";

  // No support chosen in the viewer.
  chooseReaction = 0;
  VeskHeadlessMessages().clear();
  // The viewer is accepted again, now with reaction 0, and the cell keeps the 1 from the first
  // run.
  d->btnViewColumn->click();
  EXPECT_EQ(d->StringGrid->CellText(0, D::gc_ColumnReaction), QStringLiteral("1")) << "nothing chosen changes";
  d->btnCancel->click();
}

}  // namespace
