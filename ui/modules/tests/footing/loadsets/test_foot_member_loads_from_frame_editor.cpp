// The footing loads taken from a frame model: nodes picked in the frame
// offer the reactions of the beam/column marks standing on them, and the
// user collects the wanted ones in the load group's list for nodes.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DodeDizuMemberLoadsFromFrameEditor.h"
#include "EventWaits.h"
#include "FootLoadSetTestJob.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSystemData.h"
#include "VeskMarkStateHint.h"
#include "VeskMaths.h"

namespace foot_loadset_test {
namespace {

// Frame "Portal": nodes N1 and N2 and one span between them. B1 stands on N1
// (support 1) and n2 (support 2, the name in another case), B2 on N1 with
// both supports, B3 is a frame member itself and B4 belongs to frame "Other".
class FootMemberLoadsFromFrameTest : public ::testing::Test {
 protected:
  // Builds the model that every test here reads: two frames, two nameless frame members as
  // sources, then four marks. The order of creation matters, because the tests address frames,
  // nodes and offers by position.
  void SetUp() override {
    auto model = std::make_unique<VeskCompModelClass>(t.job);
    // The plain pointer is taken before the move below, since std::move leaves the unique_ptr
    // empty. From then on the job holds the model.
    comp = model.get();
    t.job->setModuleModel(jm_Comp, std::move(model));
    frame = comp->CreateAndAddFrameModel(fmt_SpaceGass);
    // Portal comes before Other so that it is the first entry of the combo box and the frame the
    // editor opens on.
    frame->setName(QStringLiteral("Portal"));
    VeskCompFrameModelClass* other = comp->CreateAndAddFrameModel(fmt_SpaceGass);
    other->setName(QStringLiteral("Other"));
    // Both nodes sit at the origin; what ties a mark to a node is the name, not the place. N1
    // becomes node 1 and N2 node 2, as GetNode counts from 1.
    for (const char* name : {"N1", "N2"}) frame->CreateAndAddNode({0, 0, 0})->setName(QLatin1String(name));
    span = frame->CreateAndAddMemberSpan({0, 0, 0}, {4200, 0, 0});
    // The frame members get no mark name. They only serve as sources from which the marks below
    // take their frame model.
    const auto frameMember = [&](VeskCompFrameModelClass* of) {
      VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
      m->setMemberType(mt_CompFrame);
      m->setFrameModel(of);
      return m;
    };
    VeskCompMemberClass* inFrame = frameMember(frame);
    VeskCompMemberClass* inOther = frameMember(other);
    // Makes a mark with one span and a support at each end. The two node names go to supports 1
    // and 2 in that order, and the support's number is what an offer later shows as its reaction.
    const auto member = [&](const char* mark, MemberTypeSet type, VeskCompMemberClass* from, const char* first,
                            const char* second) {
      VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
      m->setMarkName(QLatin1String(mark));
      m->setDescription(QStringLiteral("Column ") + QLatin1String(mark));
      m->setMemberType(type);
      m->setSourceMember(from);
      m->setFrameModel(from->frameModel());
      m->CreateAndAddMemberSpan(true, MakePoint3D(0, 0, 0), MakePoint3D(4200, 0, 0));
      m->CreateAndAddMemberSupport(true, MakePoint3D(0, 0, 0));
      m->CreateAndAddMemberSupport(true, MakePoint3D(4200, 0, 0));
      // The grid node name is the link to the frame: with "N1" and "n2", support 1 stands on node
      // N1 and support 2 on node N2.
      m->GetMemberSupport(1)->setGridNode(QLatin1String(first));
      m->GetMemberSupport(2)->setGridNode(QLatin1String(second));
      // Steel columns: the automatic node selection takes steel members only.
      m->GetMemberXYSpan(true, 1)->materialData()->setSpanMaterialType(smt_Steel);
      return m;
    };
    // The small n is deliberate: B1/2 is offered only if names are compared without regard to
    // case.
    member("B1", mt_CompFrameAltGeo, inFrame, "N1", "n2");
    // Both supports on N1 would give B2/1 and B2/2; the tests expect B2/1 alone.
    member("B2", mt_CompFrameAltGeo, inFrame, "N1", "N1");
    // Differs from the marks above by its type: it stands on N2 in the same frame, so only the
    // type keeps it out of the offers.
    member("B3", mt_CompFrame, inFrame, "N2", "N2");
    // Its node name also exists in Portal, so only the frame model tells it apart.
    member("B4", mt_CompFrameAltGeo, inOther, "N2", "N2");
  }

  // The editor works directly on the job and settings of the fixture. As a local of the test it is
  // destroyed before them.
  std::unique_ptr<TFormDodeDizuMemberLoadsFromFrameEditor> Open() {
    auto d = std::make_unique<TFormDodeDizuMemberLoadsFromFrameEditor>();
    d->InitialiseData(nullptr, t.job, &t.settings);
    d->show();
    (void)WaitActive(d.get());
    return d;
  }

  // The offered entries as "mark/reaction".
  QStringList Offers() const {
    // Keeps the order of the group's list, so comparing the result also checks the order. Support
    // 2 of B1 reads "B1/2".
    QStringList offers;
    for (int i = 1; i <= t.set->numberOfMemberLoadsFromComp(); ++i)
      offers << t.set->GetMemberLoadFromComp(i)->markName() + u'/' +
                    QString::number(t.set->GetMemberLoadFromComp(i)->reactionNumber());
    return offers;
  }

  // Holds the job; the three pointers below point into the model given to it and must not be
  // deleted.
  FootLoadSetJob t;
  VeskCompModelClass* comp = nullptr;
  VeskCompFrameModelClass* frame = nullptr;
  VeskCompFrameMemberSpanClass* span = nullptr;
};

TEST_F(FootMemberLoadsFromFrameTest, OpensOnTheFirstFrameModelWithAnEmptyList) {
  t.set->CreateAndAddMemberLoadForNode();  // left from before: emptied
  // Set before opening, because the captions of the menu are checked as they stand right after it.
  // A caption names what a click will do: nodes shown gives "Hide Nodes", numbers hidden gives
  // "Show Node Numbers".
  VeskCompSystemDataSaveDataType& shown = t.settings.compSystemData()->compData;
  shown.ShowFrameNodes = true;
  shown.ShowFrameNodeNumbers = shown.ShowFrameSpanNumbers = shown.ShowFrameSpanMarks = shown.ShowFrameSolid = false;
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Joint steel data from Frame editor"));
  EXPECT_EQ(d->minimumSize(), QSize(1000, 618));
  // Unlike the eccentricity editor, which starts with one snapshot, this one opens with none.
  EXPECT_EQ(d->undoController().undoCount(), 0);
  ASSERT_EQ(d->cbFrameModel->count(), 2);
  EXPECT_EQ(d->cbFrameModel->itemText(0), QStringLiteral("Portal"));
  EXPECT_EQ(d->frameModel(), frame);
  EXPECT_EQ(t.set->numberOfMemberLoadsForNode(), 0);
  EXPECT_EQ(d->sgNodeLoads->DataRowCount(), 0);
  EXPECT_EQ(d->ActionShowNodes->text(), QStringLiteral("Hide Nodes"));
  EXPECT_EQ(d->ActionShowNodeNumbers->text(), QStringLiteral("Show Node Numbers"));
  QStringList menu;
  // Separators are written as "-" so that the grouping of the menu is compared along with the
  // order of its entries.
  for (QAction* a : d->pmView->actions()) menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(menu, (QStringList{"Show Node Numbers", "Show Member Numbers", "Show Member Marks", "-", "Hide Nodes",
                               "Show Member Solid", "-", "Hide Background", "-", "Member span properties", "-",
                               "Select nodes with Comp members", "Create Member Loads For Node"}));
  EXPECT_FALSE(d->ActionCreateMemberLoads->isEnabled());  // no node selected
  // Needs no selection, as it makes one itself; a frame model is enough.
  EXPECT_TRUE(d->ActionSelectNodesWithComp->isEnabled());
  EXPECT_FALSE(d->ActionSpanProperties->isEnabled());
  // Add starts a blank entry and so works on an empty list, while Copy and Delete need an entry to
  // act on.
  EXPECT_TRUE(d->btnAdd->isEnabled());
  EXPECT_FALSE(d->btnCopy->isEnabled());
  EXPECT_FALSE(d->btnDelete->isEnabled());
  d->resize(1100, 640);
  EXPECT_TRUE(WaitPainted(d.get()));
  SaveReviewShot(d.get(), "foot_member_loads_from_frame_editor");
}

TEST_F(FootMemberLoadsFromFrameTest, ASelectedNodeOffersTheReactionsOfTheMarksOnIt) {
  auto d = Open();
  // Picks go by display list number, here passed straight to the editor, so the test does not
  // depend on where the node is drawn.
  d->PickObject(int(frame->GetNode(2)->displayListName()));
  EXPECT_TRUE(frame->GetNode(2)->selected());
  EXPECT_TRUE(d->ActionCreateMemberLoads->isEnabled());
  d->ActionCreateMemberLoads->trigger();
  // Three marks name N2, but B3 is a frame member and B4 belongs to the other frame, which leaves
  // B1 with its support 2.
  EXPECT_EQ(Offers(), QStringList{QStringLiteral("B1/2")});
  ASSERT_EQ(d->sgOffered->DataRowCount(), 1);
  EXPECT_EQ(d->sgOffered->CellText(0, 1), QStringLiteral("B1"));
  EXPECT_EQ(d->sgOffered->CellText(0, 2), QStringLiteral("Column B1"));
  EXPECT_EQ(d->sgOffered->CellText(0, 3), QStringLiteral("2"));

  // Both nodes, in node order: a mark on both is offered once per node with
  // its own support, one supported twice at a node only with its first.
  d->ActionSelectNodesWithComp->trigger();
  EXPECT_EQ(frame->numberOfSelectedNodes(), 2);
  d->ActionCreateMemberLoads->trigger();
  // N1 gives B1/1 and B2/1, then N2 gives B1/2. The list is built anew each time: had the earlier
  // offer stayed, B1/2 would also stand in front.
  EXPECT_EQ(Offers(), (QStringList{"B1/1", "B2/1", "B1/2"}));

  // A pick on nothing deselects all; on the span only that span.
  d->PickObject(0);
  // Display list number 0 means that nothing was hit.
  EXPECT_EQ(frame->numberOfSelectedNodes(), 0);
  EXPECT_FALSE(d->ActionCreateMemberLoads->isEnabled());
  d->PickObject(int(span->displayListName()));
  EXPECT_TRUE(span->selected());
  EXPECT_EQ(frame->numberOfSelectedNodes(), 0);
}

// The offers show their marks' status as every mark list does: a locked
// mark and one whose pass is not fully checked have their own icons and
// hints, where the raw state index showed none.
TEST_F(FootMemberLoadsFromFrameTest, OffersShowTheirMarksStatusAsTheMarkListsDo) {
  // The lookup is narrowed to the Comp member class, and the assert below stops the test if either
  // mark is not found as one.
  VeskCompMemberClass* b1 = dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B1")));
  VeskCompMemberClass* b2 = dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B2")));
  ASSERT_TRUE(b1 && b2);
  b1->setCalculationStatus(cst_CalculationPass);
  b1->setLocked(true);
  b2->setCalculationStatus(cst_CalculationNotFullyChecked);
  auto d = Open();
  d->ActionSelectNodesWithComp->trigger();
  d->ActionCreateMemberLoads->trigger();
  // The loop below reads three rows by position, so a wrong list must end the test here.
  ASSERT_EQ(Offers(), (QStringList{"B1/1", "B2/1", "B1/2"}));
  for (int row = 0; row < 3; ++row) {
    // Grid rows count from 0, offers from 1: row 2 shows offer 3, which is B1/2.
    const DodeDizuMemberLoadFromCompClass* offer = t.set->GetMemberLoadFromComp(row + 1);
    SCOPED_TRACE(offer->markName().toStdString());
    const TVeskMarkState state = DecodeMarkStateIndex(offer->stateIndex());
    EXPECT_EQ(state.locked, offer->markName() == QLatin1String("B1"));
    EXPECT_EQ(state.kind, offer->markName() == QLatin1String("B1") ? VeskMarkStateKind::CalculatedOk
                                                                    : VeskMarkStateKind::NotFullyChecked);
    const QTableWidgetItem* cell = d->sgOffered->item(row, 1);
    ASSERT_TRUE(cell);
    // Must hold for the next check to mean anything, as two null icons have equal cache keys.
    EXPECT_FALSE(cell->icon().isNull());
    // QIcon has no comparison operator; equal cache keys mean that both share the same icon data.
    EXPECT_EQ(cell->icon().cacheKey(), MarkStateIcon(offer->stateIndex()).cacheKey());
    EXPECT_EQ(cell->toolTip(), offer->markName() + MarkStateHintText(offer->stateIndex()));
  }
}

TEST_F(FootMemberLoadsFromFrameTest, OffersAreCollectedAddedCopiedTickedAndDeleted) {
  auto d = Open();
  d->ActionSelectNodesWithComp->trigger();
  d->ActionCreateMemberLoads->trigger();
  QTest::mouseClick(d->btnAdd, Qt::LeftButton);
  ASSERT_EQ(t.set->numberOfMemberLoadsForNode(), 1);
  DodeDizuMemberLoadForNodeClass* first = t.set->GetMemberLoadForNode(1);
  EXPECT_TRUE(first->toApply());
  EXPECT_EQ(first->reactionNumber(), 0);
  // An added entry names no mark yet, so it has reaction 0 and state index -1.
  EXPECT_EQ(first->stateIndex(), -1);
  EXPECT_EQ(d->sgNodeLoads->CellText(0, 4), QString());  // reaction 0 shows nothing
  EXPECT_TRUE(d->btnCopy->isEnabled());

  // A double click on the third offer takes it into the selected entry.
  const QPoint third = d->sgOffered->visualItemRect(d->sgOffered->item(2, 1)).center();
  // The grid takes its mouse events on the viewport, and visualItemRect gives positions in the
  // same coordinates.
  QTest::mouseClick(d->sgOffered->viewport(), Qt::LeftButton, {}, third);
  QTest::mouseDClick(d->sgOffered->viewport(), Qt::LeftButton, {}, third);
  EXPECT_EQ(first->markName(), QStringLiteral("B1"));
  // Row 2 of the offers is B1/2, hence mark B1 with reaction 2.
  EXPECT_EQ(first->reactionNumber(), 2);
  EXPECT_EQ(d->sgNodeLoads->CellText(0, 2), QStringLiteral("B1"));
  EXPECT_EQ(d->sgNodeLoads->CellText(0, 4), QStringLiteral("2"));

  // The tick turns as it is clicked; a copy starts ticked.
  const QRect tick = d->sgNodeLoads->visualItemRect(d->sgNodeLoads->item(0, 1));
  QTest::mouseClick(d->sgNodeLoads->viewport(), Qt::LeftButton, {}, tick.center());
  EXPECT_FALSE(first->toApply());
  // Selects the entry through its mark column; a click on column 1 would turn the tick again.
  d->sgNodeLoads->SelectCell(0, 2);
  QTest::mouseClick(d->btnCopy, Qt::LeftButton);
  ASSERT_EQ(t.set->numberOfMemberLoadsForNode(), 2);
  EXPECT_EQ(t.set->GetMemberLoadForNode(2)->markName(), QStringLiteral("B1"));
  EXPECT_EQ(t.set->GetMemberLoadForNode(2)->reactionNumber(), 2);
  // Mark and reaction come from the source, the tick does not: the source was unticked just above.
  EXPECT_TRUE(t.set->GetMemberLoadForNode(2)->toApply());
  // The copy becomes the current row, so it is the entry the delete below asks about.
  EXPECT_EQ(d->sgNodeLoads->currentRow(), 1);
  d->resize(1100, 640);
  EXPECT_TRUE(WaitPainted(d.get()));
  SaveReviewShot(d.get(), "foot_member_loads_from_frame_collected");

  // Delete asks first; No keeps the entry.
  VeskHeadlessMessages().clear();
  // The answer has to be queued before the click, since the question is put and answered while the
  // click is handled.
  VeskHeadlessMessages().queueResult(mrNo);
  QTest::mouseClick(d->btnDelete, Qt::LeftButton);
  EXPECT_EQ(t.set->numberOfMemberLoadsForNode(), 2);
  EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0),
            "Are you sure you wish to delete the selected load data?\n\n"
            "(See Set>System>Preferences>General to remove this prompt)");
  VeskHeadlessMessages().queueResult(mrYes);
  QTest::mouseClick(d->btnDelete, Qt::LeftButton);
  EXPECT_EQ(t.set->numberOfMemberLoadsForNode(), 1);
  // With the prompt switched off the entry goes at once, so no answer is queued.
  t.settings.systemData.ConfirmToDelete = false;
  d->sgNodeLoads->SelectCell(0, 2);
  QTest::mouseClick(d->btnDelete, Qt::LeftButton);
  EXPECT_EQ(t.set->numberOfMemberLoadsForNode(), 0);
  EXPECT_EQ(d->sgNodeLoads->DataRowCount(), 0);
  EXPECT_FALSE(d->btnDelete->isEnabled());
}

TEST_F(FootMemberLoadsFromFrameTest, ShowOptionsChangeTheUsersSettingsAlsoOnCancel) {
  // A reference to the live setting, so each check sees what the editor has written without
  // reading it again.
  bool& nodes = t.settings.compSystemData()->compData.ShowFrameNodes;
  nodes = false;
  auto d = Open();
  d->ActionShowNodes->trigger();
  EXPECT_TRUE(nodes);
  EXPECT_EQ(d->ActionShowNodes->text(), QStringLiteral("Hide Nodes"));
  d->ActionShowBackground->trigger();
  EXPECT_EQ(d->ActionShowBackground->text(), QStringLiteral("Show Background"));
  // Showing or hiding something starts the redraw timer rather than only changing the caption.
  EXPECT_TRUE(d->tmRedraw->isActive());
  d->btnCancel->click();
  // Cancel does not take back the show options.
  EXPECT_TRUE(nodes);
  EXPECT_FALSE(t.settings.systemData.ShowBackground);
}

TEST_F(FootMemberLoadsFromFrameTest, SelectingAnOfferSelectsTheSpansOfItsMark) {
  auto d = Open();
  d->ActionSelectNodesWithComp->trigger();
  d->ActionCreateMemberLoads->trigger();
  // Selected by hand after the offers exist, so that the click on B2 has something to clear.
  span->setSelected(true);
  QTest::mouseClick(d->sgOffered->viewport(), Qt::LeftButton, {},
                    d->sgOffered->visualItemRect(d->sgOffered->item(1, 2)).center());
  EXPECT_EQ(d->selectedOffer()->markName(), QStringLiteral("B2"));
  // B2 names no span of the frame: none stays selected.
  EXPECT_FALSE(span->selected());
}

// Uses no fixture, because its SetUp would add frames. The job has a Comp model here, but one
// without frame models.
TEST(FootMemberLoadsFromNoFrameTest, WithoutFrameModelsNothingNeedingOneWorks) {
  FootLoadSetJob t;
  t.job->setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(t.job));
  TFormDodeDizuMemberLoadsFromFrameEditor d;
  d.InitialiseData(nullptr, t.job, &t.settings);
  d.show();
  EXPECT_EQ(d.cbFrameModel->count(), 0);
  EXPECT_EQ(d.frameModel(), nullptr);
  EXPECT_FALSE(d.ActionCreateMemberLoads->isEnabled());
  EXPECT_FALSE(d.ActionSelectNodesWithComp->isEnabled());
  EXPECT_FALSE(d.ActionSpanProperties->isEnabled());
  // Called directly, past the disabled actions: both calls must cope with a null frame model and
  // leave the offers empty.
  d.PickObject(1);
  d.CreateMemberLoadsForNode();
  EXPECT_EQ(t.set->numberOfMemberLoadsFromComp(), 0);
}

}  // namespace
}  // namespace foot_loadset_test
