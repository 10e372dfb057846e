// The "Comp" tab of the bracing window driven as a user would: a primary
// made from selected spans through the span menu's "comp member" entry (the
// new-mark form answering from the test, the job's current model the
// beam/column one only while it is open), Undo and Redo from the window,
// a conversion from the line menu, and the list and tree views beside the
// plan.
#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "DefaultMaterialData.h"
#include "MemberSpanTimberData.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "MemberRestraintData.h"
#include "PlanCompMarksFixture.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftSpan.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskPlanCompMarksPanel.h"
#include "ModalCloser.h"
#include "VeskCompSystemData.h"
#include "VeskScheduleNotesEditor.h"
#include "VeskSystemCommonData.h"
#include "WidgetTestApp.h"

namespace {

class PlanCompMarksPanel : public bracing_window_test::BracingWindowTest {
 protected:
  void SetUp() override {
    module_test::RegisterBeamColumnClassesOnce();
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
  Window().resize(1500, 860);
  e.RedrawPlan();
  QCoreApplication::processEvents();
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
  EXPECT_EQ(panel->lbMarks->text(), QStringLiteral("2 Marks In Current Job"));
  EXPECT_TRUE(panel->tvAvaliableMarks->isVisible() || !panel->isVisible());
  e.pcMain->setCurrentWidget(e.tsComp);
  Window().resize(1500, 860);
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

// The beam/column forms of the mark menu, as the landed ones behave: their
// frames' edits go onto the window's stack while they are open.
class PlanCompMarkForms : public PlanCompMarksPanel {
 protected:
  class FrameCommand : public TCommand {};
  void SetUp() override {
    PlanCompMarksPanel::SetUp();
    previous = CompMemberEngine();
    SetCompMemberEngine(&engine);
    for (PlanCompMarkForm form : {PlanCompMarkForm::Geometry, PlanCompMarkForm::Load, PlanCompMarkForm::Material})
      RegisterPlanCompMarkForm(form, [this, form](QWidget*, VeskObjectClass*, IVeskJobModel* model,
                                                  VeskSystemDataClass*, VeskCompMemberClass* mark) -> VeskCompMemberClass* {
        opened << int(form);
        modelWhileOpen = static_cast<VeskModelClass*>(model)->currentModel();
        VeskModuleUndoController().DoCommand(std::make_unique<FrameCommand>(), 20);
        // The mark's snapshot, taken on opening; Cancel puts it back.
        VeskEditorsCommand snapshot(static_cast<VeskModelClass*>(model), urest_VeskMember);
        snapshot.SetUndoValue(static_cast<VeskModelClass*>(model));
        mark->setPitch(mark->pitch() + 10);
        if (ok) return mark;
        snapshot.Reverse(model);
        return nullptr;
      });
  }
  void TearDown() override {
    for (PlanCompMarkForm form : {PlanCompMarkForm::Geometry, PlanCompMarkForm::Load, PlanCompMarkForm::Material})
      RegisterPlanCompMarkForm(form, {});
    SetCompMemberEngine(previous);
    PlanCompMarksPanel::TearDown();
  }
  // B1 over the three spans, current, passing its own checks so that the
  // engine alone decides.
  VeskCompMemberClass* MakeB1() {
    SelectSpans();
    if (!Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember")) return nullptr;
    VeskCompMemberClass* b1 = B1();
    b1->restraintData()->setIsDefined(true);
    b1->validateInput = [](VeskCompMemberClass&) { return true; };
    b1->SetToCalculate();
    // The marks as a job read back holds them, linked to the libraries: a
    // mark put back by a form's Cancel links every mark of its model.
    comp->DoAfterRestoreItUndoRedo();
    VeskModuleUndoController().Clear();
    engine.calculated.clear();
    return b1;
  }
  VeskCompMemberClass* B1() const {
    return static_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B1")));
  }
  QByteArray Bytes() const {
    VeskMemoryStream stream;
    comp->SaveIt(stream);
    plan->SaveIt(stream);
    return stream.data();
  }
  QAction* MenuAction(const QString& caption) {
    for (QAction* a : Editor().FrameVeskBracingCompMemberEditor->ppmMarks->findChildren<QAction*>())
      if (a->text() == caption) return a;
    return nullptr;
  }

  plan_comp_test::StandInEngine engine;
  IVeskCompMemberEngine* previous = nullptr;
  QList<int> opened;
  bool ok = true;
};

TEST_F(PlanCompMarkForms, EachFormOnTheCurrentMarkIsOneUndoOnOkAndLeavesTheModelOnCancel) {
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  ASSERT_TRUE(MakeB1());
  const struct {
    const char* entry;
    PlanCompMarkForm form;
  } rows[] = {{"MenuItemEditMemberGeometry", PlanCompMarkForm::Geometry},
              {"MenuItemEditMemberLoad", PlanCompMarkForm::Load},
              {"MenuItemEditMemberMaterial", PlanCompMarkForm::Material}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.entry);
    VeskModuleUndoController().Clear();
    VeskCompMemberClass* b1 = B1();
    b1->validateInput = [](VeskCompMemberClass&) { return true; };
    b1->SetToCalculate();
    engine.calculated.clear();
    const double pitch = b1->pitch();
    auto* entry = panel->ppmMarks->findChild<QAction*>(QLatin1String(r.entry));
    ASSERT_TRUE(entry);
    emit panel->ppmMarks->aboutToShow();
    ASSERT_TRUE(entry->isEnabled());

    ok = false;
    const QByteArray before = Bytes();
    opened.clear();
    entry->trigger();
    EXPECT_EQ(opened, QList<int>{int(r.form)});
    EXPECT_EQ(modelWhileOpen, comp) << "the form works on the beam/column model";
    EXPECT_EQ(road->model()->currentModel(), plan) << "and the plan is the current model again";
    EXPECT_TRUE(Bytes() == before) << "Cancel leaves the marks and the plan byte for byte";
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "the form's own commands are gone too";
    EXPECT_TRUE(engine.calculated.isEmpty()) << "nothing is calculated after Cancel";

    ok = true;
    entry->trigger();
    b1 = B1();
    EXPECT_DOUBLE_EQ(b1->pitch(), pitch + 10);
    EXPECT_EQ(engine.calculated, QStringList{"B1"}) << "the edited mark is calculated again";
    EXPECT_EQ(b1->calculationStatus(), cst_CalculationPass);
    EXPECT_EQ(road->model()->currentModel(), plan);
    ASSERT_EQ(VeskModuleUndoController().undoCount(), 1) << "one step, the form's commands folded into it";
    Window().ActionUnDo->trigger();
    EXPECT_DOUBLE_EQ(B1()->pitch(), pitch);
    EXPECT_EQ(comp->currentMember()->markName(), QStringLiteral("B1"));
    for (VeskDraftSpanClass* s : spans) EXPECT_TRUE(s->isDesigned()) << "the spans stay B1's";
    Window().ActionReDo->trigger();
    EXPECT_DOUBLE_EQ(B1()->pitch(), pitch + 10);
  }
}

// The material form's timber choice on a mark made from the plan's spans:
// "Edit member material..." picks MGP Pine
// MGP10 190 x 45 (the beam/column form answers from the test, writing its
// choice into the mark as the form does). The mark holds what the form
// showed after its one step, after Undo and Redo, and in the job saved and
// opened again by a fresh reader over the default libraries on disk.
TEST_F(PlanCompMarkForms, TheMaterialFormsTimberChoiceIsWhatTheMarkHolds) {
  QTemporaryDir folder;
  const QString db = folder.path() + QStringLiteral("/Libraries/");
  QDir().mkpath(db);
  ASSERT_FALSE(CreateDefaultLibraryFiles(db).isEmpty());
  Settings()->setDataBaseSystemPath(db);
  road->model()->LoadJobLibraries(db, false, Settings(), nullptr);
  VeskMaterialCollectionClass* libraries = road->model()->materialLibraries();
  ASSERT_TRUE(libraries && libraries->timberCollection());
  TimberMaterialClass* mgp = libraries->timberCollection()->GetMaterialByName(QStringLiteral("MGP Pine"));
  ASSERT_TRUE(mgp);
  ASSERT_TRUE(MakeB1());
  auto timber = [this](int span) { return B1()->GetMemberSpan(span)->materialData()->timberData(); };
  auto held = [&](int span) {
    const MemberSpanTimberDataClass* t = timber(span);
    if (!t || !t->material() || !t->materialGrade() || !t->materialDepth() || !t->materialWidth())
      return QStringLiteral("incomplete");
    return t->material()->name() + u' ' + t->materialGrade()->name() + u' ' + QString::number(t->materialDepth()->size()) +
           u'x' + QString::number(t->materialWidth()->size());
  };
  const QString before = held(1);
  RegisterPlanCompMarkForm(PlanCompMarkForm::Material, [&](QWidget*, VeskObjectClass*, IVeskJobModel*,
                                                           VeskSystemDataClass*, VeskCompMemberClass* mark) {
    VeskCompMaterialDataClass* d = mark->GetMemberSpan(1)->materialData();
    d->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d->timberData();
    t->setMaterial(mgp);
    t->setMaterialGrade(mgp->GetGradeByName(QStringLiteral("MGP10")));
    t->setMaterialDepth(mgp->GetDepthBySize(QStringLiteral("190")));
    t->setMaterialWidth(mgp->GetWidthBySize(QStringLiteral("45")));
    return mark;
  });
  const QString chosen = QStringLiteral("MGP Pine MGP10 190x45");
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  auto* entry = panel->ppmMarks->findChild<QAction*>(QStringLiteral("MenuItemEditMemberMaterial"));
  ASSERT_TRUE(entry);
  emit panel->ppmMarks->aboutToShow();
  entry->trigger();
  EXPECT_EQ(held(1), chosen) << "the grade and width chosen stay after the form's step";
  Window().ActionUnDo->trigger();
  EXPECT_EQ(held(1), before);
  Window().ActionReDo->trigger();
  EXPECT_EQ(held(1), chosen);
  ASSERT_TRUE(road->SaveJob());
  window->CloseDown = true;
  window.reset();
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  comp = static_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(comp && B1());
  EXPECT_EQ(held(1), chosen) << "the job opened again";
  EXPECT_EQ(timber(1)->GetValidationText(), QString()) << "no \"No grade for\" message";
}

// The geometry form's frame-model dialog changes the job's frame models
// beside the mark: the plan's one step holds them too.
TEST_F(PlanCompMarkForms, TheGeometryFormsFrameModelsAreInItsOneUndo) {
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  ASSERT_TRUE(MakeB1());
  RegisterPlanCompMarkForm(PlanCompMarkForm::Geometry, [this](QWidget*, VeskObjectClass*, IVeskJobModel*,
                                                              VeskSystemDataClass*, VeskCompMemberClass* mark) {
    // As the frame-model dialog's OK inside the form: a model added and
    // the dialog's own step left on the window's stack.
    comp->CreateAndAddFrameModel(fmt_MultiFrame);
    VeskModuleUndoController().DoCommand(std::make_unique<FrameCommand>(), 20);
    return mark;
  });
  const int models = comp->numberOfFrameModels();
  ASSERT_TRUE(panel->EditCurrentMark(PlanCompMarkForm::Geometry));
  EXPECT_EQ(comp->numberOfFrameModels(), models + 1);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(comp->numberOfFrameModels(), models);
  EXPECT_EQ(comp->currentMember(), B1());
  Window().ActionReDo->trigger();
  EXPECT_EQ(comp->numberOfFrameModels(), models + 1);
}

TEST_F(PlanCompMarkForms, PickingAMarkInTheListCalculatesIt) {
  Settings()->systemData.ShowMarksInTreeView = false;
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  ASSERT_TRUE(MakeB1());
  panel->ShowFrame();
  panel->lvAvaliableMarks->setCurrentRow(-1);
  comp->setCurrentMember(comp->GetMemberByMarkName(QStringLiteral("C1")));
  panel->lvAvaliableMarks->setCurrentRow(0);
  EXPECT_EQ(engine.calculated, QStringList{"B1"});
  EXPECT_TRUE(panel->hint().startsWith(QStringLiteral("B1, Joist, Calculated OK")));
  for (VeskDraftSpanClass* s : spans) EXPECT_TRUE(s->calculatedOk()) << "its spans pass on the plan";
}

TEST_F(PlanCompMarkForms, TheFormEntriesNeedACurrentMarkAndAPluggedInForm) {
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  auto* geometry = panel->ppmMarks->findChild<QAction*>(QStringLiteral("MenuItemEditMemberGeometry"));
  ASSERT_TRUE(geometry);
  comp->setCurrentMember(nullptr);
  emit panel->ppmMarks->aboutToShow();
  EXPECT_FALSE(geometry->isEnabled()) << "no current mark";
  EXPECT_FALSE(panel->EditCurrentMark(PlanCompMarkForm::Geometry));
  ASSERT_TRUE(MakeB1());
  emit panel->ppmMarks->aboutToShow();
  EXPECT_TRUE(geometry->isEnabled());
  RegisterPlanCompMarkForm(PlanCompMarkForm::Geometry, {});
  emit panel->ppmMarks->aboutToShow();
  EXPECT_FALSE(geometry->isEnabled()) << "a form this build lacks";
  EXPECT_FALSE(panel->EditCurrentMark(PlanCompMarkForm::Geometry));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  // The module mark lists' other entries are there, without a command here.
  for (const char* caption : {"Add a new mark...", "Delete current mark", "Rename current mark...",
                              "Lock current mark", "Mark status legend..."}) {
    QAction* a = MenuAction(QLatin1String(caption));
    ASSERT_TRUE(a) << caption;
    EXPECT_FALSE(a->isEnabled()) << caption;
  }
  QAction* options = MenuAction(QStringLiteral("Mark printing && schedule options"));
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->isVisible());
}

TEST_F(PlanCompMarkForms, MarkOrderSortsTheListAndChecksItsEntry) {
  Settings()->systemData.ShowMarksInTreeView = false;
  VeskApplicationSettingsClass* app = Settings()->compSystemData()->applicationSettings();
  ASSERT_TRUE(app);
  app->setDisplayInOrder(0);
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  ASSERT_TRUE(MakeB1());
  for (const char* name : {"Z9", "A5"}) {
    VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
    m->setMarkName(QLatin1String(name));
    m->setMemberType(mt_CompDraft);
  }
  panel->FillMarks();
  EXPECT_EQ(Listed(), (QStringList{"B1", "Z9", "A5"}));
  QAction* alphabetically = MenuAction(QStringLiteral("View marks alphabetically"));
  QAction* entered = MenuAction(QStringLiteral("View marks as entered"));
  QAction* scheduleAlphabetical = MenuAction(QStringLiteral("alphabetical order"));
  ASSERT_TRUE(alphabetically && entered && scheduleAlphabetical);
  ASSERT_TRUE(panel->mnuMarkOrder);
  QAction* schedule = nullptr;
  for (QAction* a : panel->mnuMarkOrder->actions())
    if (a->text() == QStringLiteral("View marks in schedule index and")) schedule = a;
  ASSERT_TRUE(schedule);
  emit panel->ppmMarks->aboutToShow();
  EXPECT_TRUE(entered->isChecked());
  EXPECT_FALSE(alphabetically->isChecked());
  // The pop-up and its order submenu as the user sees them.
  for (QMenu* menu : {panel->ppmMarks, panel->mnuMarkOrder}) {
    menu->popup(QPoint(20, 20));
    QCoreApplication::processEvents();
    SaveReviewShot(menu, menu == panel->ppmMarks ? "plan_comp_marks_menu" : "plan_comp_marks_order_menu");
    menu->hide();
  }

  alphabetically->trigger();
  EXPECT_EQ(app->displayInOrder(), 1);
  EXPECT_EQ(Listed(), (QStringList{"A5", "B1", "Z9"}));
  EXPECT_TRUE(alphabetically->isChecked());
  EXPECT_FALSE(entered->isChecked());
  EXPECT_FALSE(schedule->isChecked());

  scheduleAlphabetical->trigger();
  EXPECT_EQ(app->displayInOrder(), 51);
  EXPECT_TRUE(scheduleAlphabetical->isChecked());
  EXPECT_TRUE(schedule->isChecked()) << "the parent shows any schedule order";
  EXPECT_FALSE(alphabetically->isChecked());

  entered->trigger();
  EXPECT_EQ(app->displayInOrder(), 0);
  EXPECT_EQ(Listed(), (QStringList{"B1", "Z9", "A5"}));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "an order is a setting, not an edit";
}

}  // namespace

namespace {

// Marks just made from the plan are held as a job read back holds them: a
// form cancelled on one of them puts its model back byte for byte.
TEST_F(PlanCompMarkForms, AFormCancelledOnMarksJustMadeLeavesTheModelAsItWas) {
  SelectSpans();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompPrimaryMember"));
  SelectSpans();
  ASSERT_TRUE(Trigger("ppmDraftSpan", "ActionCreateNewCompMultipleAlternativeGeometryCurrentMember"));
  ASSERT_EQ(comp->numberOfMembers(), 5);
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  for (const char* mark : {"B1", "B1~G2"}) {
    SCOPED_TRACE(mark);
    panel->ChooseMark(static_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QLatin1String(mark))));
    const int steps = VeskModuleUndoController().undoCount();
    const QByteArray before = Bytes();
    ok = false;
    EXPECT_FALSE(panel->EditCurrentMark(PlanCompMarkForm::Load));
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(VeskModuleUndoController().undoCount(), steps);
  }
}

// The top mark is the job's, kept in its file: a panel with no plan marks
// to show leaves it as it was read.
TEST_F(PlanCompMarksPanel, AnEmptyTreeLeavesTheJobsTopMarkAlone) {
  comp->setTopMarkName(QStringLiteral("C1"));
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  for (bool tree : {true, false}) {
    Settings()->systemData.ShowMarksInTreeView = tree;
    panel->FillMarks(nullptr);
    panel->FillMarks(nullptr);
    EXPECT_EQ(comp->topMarkName(), QStringLiteral("C1")) << "tree " << tree;
  }
}

// The tree comes back scrolled where the user left it when it is filled
// again (an Undo, a creation), the current mark still in sight.
TEST_F(PlanCompMarksPanel, TheTreeKeepsTheMarkOnTopWhenFilledAgain) {
  Settings()->systemData.ShowMarksInTreeView = true;
  for (int i = 1; i <= 80; ++i) {
    VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
    m->setMarkName(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
    m->setMemberType(mt_CompDraft);
  }
  TFrameVeskBracingInputEditor& e = Editor();
  TFrameVeskBracingCompMemberEditor* panel = e.FrameVeskBracingCompMemberEditor;
  e.pcMain->setCurrentWidget(e.tsComp);
  Window().resize(1500, 860);
  comp->setCurrentMember(comp->GetMemberByMarkName(QStringLiteral("P25")));
  panel->FillMarks(static_cast<VeskCompMemberClass*>(comp->currentMember()));
  QCoreApplication::processEvents();
  QTreeWidget* tree = panel->tvAvaliableMarks;
  ASSERT_TRUE(tree->isVisible());
  const auto top = [tree] {
    QTreeWidgetItem* item = tree->itemAt(0, 0);
    return item ? item->text(0) : QString();
  };
  tree->scrollToItem(tree->findItems(QStringLiteral("P20"), Qt::MatchExactly).value(0),
                     QAbstractItemView::PositionAtTop);
  QCoreApplication::processEvents();
  ASSERT_EQ(top(), QStringLiteral("P20"));
  ASSERT_FALSE(tree->visualItemRect(tree->currentItem()).isEmpty()) << "P25 in sight";
  panel->FillMarks(static_cast<VeskCompMemberClass*>(comp->currentMember()));
  QCoreApplication::processEvents();
  EXPECT_EQ(comp->topMarkName(), QStringLiteral("P20"));
  EXPECT_EQ(top(), QStringLiteral("P20"));
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("P25"));
}

// By critical stress, picking a mark calculates it and the list follows
// its new place.
TEST_F(PlanCompMarkForms, PickingAMarkByCriticalStressMovesItInTheList) {
  Settings()->systemData.ShowMarksInTreeView = false;
  TFrameVeskBracingCompMemberEditor* panel = Editor().FrameVeskBracingCompMemberEditor;
  ASSERT_TRUE(MakeB1());
  VeskCompMemberClass* c5 = comp->CreateAndAddCompMember(false);
  c5->setMarkName(QStringLiteral("C5"));
  c5->setMemberType(mt_CompDraft);
  Settings()->compSystemData()->applicationSettings()->setDisplayInOrder(4);
  comp->SortMemberList(4);
  panel->FillMarks(B1());
  ASSERT_EQ(Listed(), (QStringList{"B1", "C5"})) << "both held";
  // Clicked as the user does: the list is filled again from its own click.
  QListWidget* list = panel->lvAvaliableMarks;
  const auto click = [list](const QString& mark) {
    QListWidgetItem* item = list->findItems(mark, Qt::MatchExactly).value(0);
    ASSERT_TRUE(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCoreApplication::processEvents();
  };
  Editor().pcMain->setCurrentWidget(Editor().tsComp);
  Window().resize(1500, 860);
  QCoreApplication::processEvents();
  click(QStringLiteral("C5"));
  EXPECT_EQ(comp->currentMember(), c5);
  EXPECT_EQ(Listed(), (QStringList{"B1", "C5"})) << "C5 has no spans: still held";
  click(QStringLiteral("B1"));
  EXPECT_EQ(B1()->calculationStatus(), cst_CalculationPass);
  EXPECT_EQ(Listed(), (QStringList{"C5", "B1"})) << "a pass goes after the held mark";
  EXPECT_EQ(panel->lvAvaliableMarks->currentItem()->text(), QStringLiteral("B1"));
}

}  // namespace
