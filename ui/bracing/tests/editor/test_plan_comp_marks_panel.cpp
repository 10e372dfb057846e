// The "Comp" tab of the bracing window driven as a user would: a primary
// made from selected spans through the span menu's "comp member" entry (the
// new-mark form answering from the test, the job's current model the
// beam/column one only while it is open), Undo and Redo from the window,
// a conversion from the line menu, and the list and tree views beside the
// plan.
#include <gtest/gtest.h>

#include <QTabWidget>

#include "BracingWindowTestSupport.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftSpan.h"
#include "VeskInputEditorCore.h"
#include "VeskPlanCompMarksPanel.h"
#include "ModalCloser.h"
#include "VeskScheduleNotesEditor.h"
#include "WidgetTestApp.h"

namespace {

class PlanCompMarksPanel : public bracing_window_test::BracingWindowTest {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterBeamColumnClasses();
      return true;
    }();
    (void)registered;
    BracingWindowTest::SetUp();
    if (!road->model()->compModel())
      road->model()->setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(road->model()));
    comp = static_cast<VeskCompModelClass*>(road->model()->compModel());
    // The module's own mark: counted, never listed.
    comp->CreateAndAddCompMember(false)->setMarkName(QStringLiteral("C1"));
    AddFloorAndWalls();
    for (int i = 0; i < 3; ++i) {
      VeskDraftSpanClass* s = plan->CreateAndAddDraftSpan(
          bracing_test::DrawnLine({3000.0f * float(i) / 1.5f, 0, -2000}, {3000.0f * float(i + 1) / 1.5f, 0, -2000}));
      s->setDescription(QStringLiteral("Joist"));
      spans.push_back(s);
    }
    RegisterPlanCompMarkForm(PlanCompMarkForm::NewMark, [this](QWidget*, VeskObjectClass*, IVeskJobModel* model,
                                                               VeskSystemDataClass*, VeskCompMemberClass*) {
      modelWhileOpen = static_cast<VeskModelClass*>(model)->currentModel();
      if (raise) throw std::runtime_error("The default model could not be read.");
      VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
      m->setMarkName(QStringLiteral("B1"));
      m->setDescription(QStringLiteral("Joist"));
      return m;
    });
  }
  void TearDown() override {
    RegisterPlanCompMarkForm(PlanCompMarkForm::NewMark, {});
    BracingWindowTest::TearDown();
  }
  void SelectSpans() {
    plan->SetSelectedState(false);
    for (VeskDraftSpanClass* s : spans) s->setSelected(true);
    plan->UpdateSelectedItems();
  }
  // Runs a menu's entry as its pop-up would: the menu's rules first.
  bool Trigger(const char* menu, const char* action) {
    QMenu* m = Editor().findChild<QMenu*>(QLatin1String(menu));
    if (!m) return false;
    emit m->aboutToShow();
    QAction* a = Editor().compMarkAction(QLatin1String(action));
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return true;
  }
  QStringList Listed() {
    QStringList out;
    QListWidget* list = Editor().FrameVeskBracingCompMemberEditor->lvAvaliableMarks;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

  VeskCompModelClass* comp = nullptr;
  std::vector<VeskDraftSpanClass*> spans;
  VeskCommonBaseModelClass* modelWhileOpen = nullptr;
  bool raise = false;
};

TEST_F(PlanCompMarksPanel, APrimaryFromTheSpanMenuIsListedAndOneUndoFromTheWindowTakesItBack) {
  Settings()->systemData.ShowMarksInTreeView = false;
  TFrameVeskBracingInputEditor& e = Editor();
  TFrameVeskBracingCompMemberEditor* panel = e.FrameVeskBracingCompMemberEditor;
  ASSERT_TRUE(panel);
  e.pcMain->setCurrentWidget(e.tsComp);
  EXPECT_EQ(panel->lbMarks->text(), QStringLiteral("1 Mark In Current Job"));
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_FALSE(Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember")) << "no span selected";

  SelectSpans();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember"));
  EXPECT_EQ(modelWhileOpen, comp) << "the form works on the beam/column model";
  EXPECT_EQ(road->model()->currentModel(), plan) << "and the plan is the current model again";
  EXPECT_EQ(panel->lbMarks->text(), QStringLiteral("2 Marks In Current Job"));
  EXPECT_EQ(Listed(), QStringList{"B1"});
  EXPECT_TRUE(panel->hint().startsWith(QStringLiteral("B1, Joist")));
  for (VeskDraftSpanClass* s : spans) EXPECT_TRUE(s->isDesigned());
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  // "alternative geometry" needs the primary current: it is now.
  emit e.findChild<QMenu*>(QStringLiteral("ppmDraftSpan"))->aboutToShow();
  SelectSpans();
  emit e.findChild<QMenu*>(QStringLiteral("ppmDraftSpan"))->aboutToShow();
  EXPECT_TRUE(e.compMarkAction(QStringLiteral("ActionCreateNewCompAlternativeGeometryMember"))->isEnabled());
  plan->SetSelectedState(false);
  SaveReviewShot(&Window(), "plan_comp_marks_list");

  Window().ActionUnDo->trigger();
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_EQ(panel->lbMarks->text(), QStringLiteral("1 Mark In Current Job"));
  for (VeskDraftSpanClass* s : spans) EXPECT_FALSE(s->isDesigned());
  Window().ActionReDo->trigger();
  EXPECT_EQ(Listed(), QStringList{"B1"});
  for (int i = 1; i <= plan->numberOfDraftSpans(); ++i) EXPECT_TRUE(plan->GetDraftSpan(i)->isDesigned());
}

TEST_F(PlanCompMarksPanel, AFormThatRaisesIsToldAndTheModelGoesBackToThePlan) {
  Editor();
  SelectSpans();
  raise = true;
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember"));
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{"The default model could not be read."});
  EXPECT_EQ(road->model()->currentModel(), plan);
  EXPECT_EQ(comp->numberOfMembers(), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(PlanCompMarksPanel, TheTreeShowsAlternativesUnderTheirPrimaryBesideTheDesignedPlan) {
  Settings()->systemData.ShowMarksInTreeView = true;
  TFrameVeskBracingInputEditor& e = Editor();
  TFrameVeskBracingCompMemberEditor* panel = e.FrameVeskBracingCompMemberEditor;
  SelectSpans();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember"));
  SelectSpans();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompMultipleAlternativeGeometryCurrentMember"));
  ASSERT_EQ(panel->tvAvaliableMarks->topLevelItemCount(), 1);
  QTreeWidgetItem* root = panel->tvAvaliableMarks->topLevelItem(0);
  EXPECT_EQ(root->text(0), QStringLiteral("B1"));
  ASSERT_EQ(root->childCount(), 3);
  EXPECT_EQ(root->child(2)->text(0), QStringLiteral("B1~G3"));
  EXPECT_EQ(panel->lbMarks->text(), QStringLiteral("5 Marks In Current Job"));
  EXPECT_TRUE(panel->tvAvaliableMarks->isVisible() || !panel->isVisible());
  e.pcMain->setCurrentWidget(e.tsComp);
  root->setExpanded(true);
  plan->SetSelectedState(false);
  e.RedrawPlan();
  QCoreApplication::processEvents();
  SaveReviewShot(&Window(), "plan_comp_marks_tree");
}

TEST_F(PlanCompMarksPanel, TheDescriptionFormIsOneUndoOnOkAndLeavesTheModelOnCancel) {
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  SelectSpans();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember"));
  VeskModuleUndoController().Clear();
  auto bytes = [this] {
    VeskMemoryStream stream;
    comp->SaveIt(stream);
    return stream.data();
  };
  const QByteArray before = bytes();
  WhenDialogAppears<TFormVeskScheduleNotesEditor>([](TFormVeskScheduleNotesEditor* form) {
    form->cbDescription->setEditText(QStringLiteral("Changed then cancelled"));
    form->btnCancel->click();
  });
  EXPECT_FALSE(panel->EditCurrentMark(PlanCompMarkForm::Description));
  EXPECT_TRUE(bytes() == before) << "Cancel leaves the marks byte for byte";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_EQ(road->model()->currentModel(), plan);

  WhenDialogAppears<TFormVeskScheduleNotesEditor>([](TFormVeskScheduleNotesEditor* form) {
    form->cbDescription->setEditText(QStringLiteral("Trimmer joist"));
    form->btnOK->click();
  });
  ASSERT_TRUE(panel->EditCurrentMark(PlanCompMarkForm::Description));
  EXPECT_EQ(comp->GetMemberByMarkName(QStringLiteral("B1"))->description(), QStringLiteral("Trimmer joist"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(comp->GetMemberByMarkName(QStringLiteral("B1"))->description(), QStringLiteral("Joist"));
  EXPECT_TRUE(panel->hint().startsWith(QStringLiteral("B1, Joist")));
}

TEST_F(PlanCompMarksPanel, PickingAMarkSelectsItsSpansAndThe3DSpanMenuOffersTheSameEntries) {
  Settings()->systemData.ShowMarksInTreeView = false;
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  SelectSpans();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember"));
  plan->SetSelectedState(false);
  panel->lvAvaliableMarks->setCurrentRow(-1);
  // Another mark current: picking B1 in the list makes it current.
  comp->setCurrentMember(comp->GetMemberByMarkName(QStringLiteral("C1")));
  panel->lvAvaliableMarks->setCurrentRow(0);
  EXPECT_EQ(comp->currentMember()->markName(), QStringLiteral("B1"));
  for (VeskDraftSpanClass* s : spans) EXPECT_TRUE(s->selected()) << "the mark's spans on the plan";
  // The 3D view's span menu holds the same actions, enabled by the same rules.
  EXPECT_TRUE(Trigger("ppmDraftSpan3D", "ActionCreateNewCompAlternativeGeometryMember"));
  EXPECT_EQ(Listed(), (QStringList{"B1", "B1~G1"}));
}

TEST_F(PlanCompMarksPanel, AConstructionLineFromItsMenuBecomesASpanInOneUndo) {
  TFrameVeskBracingInputEditor& e = Editor();
  VeskConstructionSpanClass* line =
      plan->CreateAndAddConstructionSpan(bracing_test::DrawnLine({0, 0, -3000}, {3000, 0, -3000}));
  const int before = plan->numberOfDraftSpans();
  line->setSelected(true);
  ASSERT_TRUE(Trigger("ppmConstrSpan", "ActionConvertConstructionLineToDraftSpan"));
  EXPECT_EQ(plan->numberOfConstructionSpans(), 0);
  EXPECT_EQ(plan->numberOfDraftSpans(), before + 1);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(plan->numberOfConstructionSpans(), 1);
  EXPECT_EQ(plan->numberOfDraftSpans(), before);
  (void)e;
}

}  // namespace
