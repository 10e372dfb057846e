// The restraints and frame-model dialogs opened from the span geometry form
// over the framing plan's window, on a mark made from the plan's spans as
// the marks panel makes it: each opens over the plan window on what the
// mark has, its OK is kept only with the form's, and everything either
// changed is on the module window's stack, where the plan records the
// form's OK as its one step. Cancel of the form leaves the job (the mark
// and the frame models) byte for byte.
#include <gtest/gtest.h>

#include <QTest>

#include <QDir>
#include <QTemporaryDir>

#include "CompFramingPlan.h"
#include "DefaultMaterialData.h"
#include "EventWaits.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "MemberSpanTimberData.h"
#include "SpanMaterialFrameTestSupport.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanMaterialEditor.h"
#include "VeskCompModel.h"
#include "DraftPlanTestSupport.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "MemberRestraintData.h"
#include "ModalCloser.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskCompMarkForms.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskDraftSpan.h"
#include "WidgetTestApp.h"

namespace {

using Geometry = TFormVeskCompMemberSpanGeometryEditor;
using Restraints = TFormVeskCompMemberRestraintEditor;
using FrameModels = TFormVeskCompFrameModelEditor;

class SpanDialogsOverPlan : public draft_plan_test::RealPlanFixture {
 public:
  using RealPlanFixture::model;
  void SetUp() override {
    RealPlanFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    plan = std::make_unique<QWidget>();
    plan->setWindowTitle(QStringLiteral("Framing plan"));
    plan->resize(1280, 860);
    plan->show();
    j1 = MakeFromSpans();
    ASSERT_TRUE(j1);
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    plan.reset();
    RealPlanFixture::TearDown();
  }
  // Two joists selected on the plan, made a primary through the new-mark
  // form over the plan window, built from the spans and calculated as the
  // marks panel does.
  VeskCompMemberClass* MakeFromSpans() {
    for (int i = 0; i < 2; ++i) {
      CreateNewItemDataType r;
      r.StartPoint = {3000.0f * float(i), 0, 0};
      r.EndPoint = {3000.0f * float(i + 1), 0, 0};
      VeskDraftSpanClass* s = real->CreateAndAddDraftSpan(r);
      s->setDescription(QStringLiteral("Joist"));
      s->setSelected(true);
    }
    real->UpdateSelectedItems();
    WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
      form->ebMemberName->setText(QStringLiteral("J1"));
      form->cbDescription->setEditText(QStringLiteral("Joist"));
      form->btnOK->click();
    });
    VeskCompMemberClass* m =
        RunCompCreateNewMemberFormOver(plan.get(), road->job(), road->model(), Settings(), nullptr, mt_CompDraft);
    if (!m) return nullptr;
    real->UpdateCompMember(*m, true);
    ApplyLastPlanMarkMaterial(*model, *m, Settings());
    model->setCurrentMember(m);
    m->restraintData()->setIsDefined(true);
    m->Calculate(true, true, false, Settings(), nullptr);
    // As a mark whose materials passed the calculation's check: the test
    // libraries lack the default grade, which the check asks for.
    m->setValidToDraw(true);
    // As a job read back holds its marks: the first snapshot's restore
    // re-links them the same way.
    model->DoBeforeUndoRedo();
    model->DoAfterRestoreItUndoRedo();
    return m;
  }
  // The marks, the frame models and the plan as they would be stored.
  QByteArray JobBytes() const {
    VeskMemoryStream stream;
    model->SaveIt(stream);
    real->SaveIt(stream);
    return stream.data();
  }
  bool OpenGeometry(const std::function<void(Geometry*)>& answer) {
    WhenDialogAppears<Geometry>(answer);
    return RunCompSpanGeometryEditorOver(plan.get(), road->job(), road->model(), Settings());
  }

  std::unique_ptr<QWidget> plan;
  VeskCompMemberClass* j1 = nullptr;
};

// An inner dialog of the form: the entry opening it, an edit made in it,
// and what the edit changes.
struct InnerDialogCase {
  const char* name;
  QAction* (*entry)(TFrameVeskCompMemberSpanGeometryEditor& frame);
  // Watches for the dialog, makes the edit and closes it with OK or Cancel.
  void (*answer)(SpanDialogsOverPlan& t, bool ok);
  QString (*read)(SpanDialogsOverPlan& t);
};

const InnerDialogCase kInnerDialogs[] = {
    {"Restraints", [](TFrameVeskCompMemberSpanGeometryEditor& f) { return f.ActionSetRestraints; },
     [](SpanDialogsOverPlan& t, bool ok) {
       AnswerInner<Restraints>(ok, [&t](Restraints& d) {
         EXPECT_EQ(d.parentWidget(), t.plan.get()) << "over the plan window, not over the form";
         EXPECT_EQ(d.member(), t.j1);
         // What the mark has: the plan-made mark's end restraints.
         for (int list = 1; list <= 4; ++list) EXPECT_GT(t.j1->GetNumberOfRestraints(list), 0) << list;
         d.chbApplyToAllSpans->click();
         EXPECT_TRUE(d.btnOK->isEnabled());
       });
     },
     [](SpanDialogsOverPlan& t) { return QString::number(t.j1->applyRestraintToAllSpans()); }},
    {"FrameModels", [](TFrameVeskCompMemberSpanGeometryEditor& f) { return f.MenuItemEditFrameModels; },
     [](SpanDialogsOverPlan& t, bool ok) {
       AnswerInner<FrameModels>(ok, [&t](FrameModels& d) {
         EXPECT_EQ(d.parentWidget(), t.plan.get());
         d.btnAdd->click();
       });
     },
     [](SpanDialogsOverPlan& t) { return QString::number(t.model->numberOfFrameModels()); }},
};

TEST_F(SpanDialogsOverPlan, TheInnerDialogsOpenOverThePlanAndFollowTheFormsOkOrCancel) {
  // The first restore fixes the mark's library links up, as in the window.
  EXPECT_FALSE(OpenGeometry([](Geometry* d) { d->btnCancel->click(); }));
  for (const InnerDialogCase& c : kInnerDialogs) {
    SCOPED_TRACE(c.name);
    const QByteArray before = JobBytes();
    const QString value = c.read(*this);
    auto run = [&](bool innerOk, bool formOk) {
      return OpenGeometry([&](Geometry* d) {
        QAction* entry = c.entry(*d->FrameSpanGeometry);
        EXPECT_TRUE(entry->isEnabled());
        c.answer(*this, innerOk);
        entry->trigger();
        if (innerOk) EXPECT_NE(c.read(*this), value) << "the edit shows while the form is open";
        (formOk ? d->btnOK : d->btnCancel)->click();
      });
    };
    // Cancel inside and Cancel of the form, or OK inside and Cancel of the
    // form: the job byte for byte, nothing to undo.
    for (const bool innerOk : {false, true}) {
      EXPECT_FALSE(run(innerOk, false));
      EXPECT_TRUE(JobBytes() == before) << "inner OK " << innerOk;
      EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
    }
    EXPECT_TRUE(run(true, true));
    EXPECT_NE(c.read(*this), value) << "the edit is kept";
    ASSERT_GT(VeskModuleUndoController().undoCount(), 0);
    // What the plan folds into its one step: undone, the job comes back.
    while (VeskModuleUndoController().undoCount() > 0) VeskModuleUndoController().Undo(road->model());
    EXPECT_EQ(c.read(*this), value);
    EXPECT_TRUE(JobBytes() == before);
    VeskModuleUndoController().Clear();
  }
}

TEST_F(SpanDialogsOverPlan, ThePlanMadeMarksRestraintsFormIsUsableOverThePlan) {
  // As before the panel's first calculation: OK over the plan confirms them.
  j1->restraintData()->setIsDefined(false);
  const bool ok = OpenGeometry([this](Geometry* d) {
    AnswerInner<Restraints>(true, [](Restraints& r) {
      EXPECT_TRUE(WaitQuiet(&r));
      SaveReviewShot(&r, "restraints_over_plan");
      // OK is not refused: every list holds the mark's end restraints.
      EXPECT_TRUE(r.btnOK->isEnabled());
    });
    d->FrameSpanGeometry->ActionSetRestraints->trigger();
    EXPECT_TRUE(j1->restraintData()->isDefined());
    d->btnOK->click();
  });
  EXPECT_TRUE(ok);
  for (const QStringList& told : {VeskHeadlessMessages().errors(), VeskHeadlessMessages().informations()})
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral(" | ")).toStdString();
}

// The real span material form over the plan window on a mark the plan made
// from its spans, over the default libraries read from disk: timber, "MGP
// Pine", depth 190, width 45, grade MGP10 chosen in its lists and OK. The
// mark holds what the form showed once the plan has taken its one step (the
// marks' material names stored and the marks linked again by them), after
// a snapshot of that step is put back, in the beam/column window, and in
// the job saved and opened again; no "No grade" message anywhere.
TEST_F(SpanDialogsOverPlan, TheMaterialFormsTimberChoiceIsWhatThePlanMarkHolds) {
  QTemporaryDir folder;
  const QString db = folder.path() + QStringLiteral("/Libraries/");
  ASSERT_TRUE(QDir().mkpath(db));
  ASSERT_FALSE(CreateDefaultLibraryFiles(db).isEmpty());
  Settings()->setDataBaseSystemPath(db);
  road->model()->LoadJobLibraries(db, false, Settings(), nullptr);
  model->DoBeforeUndoRedo();
  model->DoAfterRestoreItUndoRedo();
  const auto held = [this]() {
    auto* mark = dynamic_cast<VeskCompMemberClass*>(model->GetMemberByMarkName(QStringLiteral("J1")));
    const MemberSpanTimberDataClass* t = mark ? mark->GetMemberSpan(1)->materialData()->timberData() : nullptr;
    if (!t || !t->material() || !t->materialGrade() || !t->materialDepth() || !t->materialWidth())
      return QStringLiteral("incomplete: ") + (t ? t->materialMGDWName() : QString());
    return t->material()->name() + u' ' + t->materialGrade()->name() + u' ' +
           QString::number(t->materialDepth()->size()) + u'x' + QString::number(t->materialWidth()->size());
  };
  const auto validation = [this]() {
    auto* mark = dynamic_cast<VeskCompMemberClass*>(model->GetMemberByMarkName(QStringLiteral("J1")));
    return mark ? mark->GetMemberSpan(1)->materialData()->timberData()->GetValidationText() : QStringLiteral("no J1");
  };
  using Materials = TFormVeskCompMemberSpanMaterialEditor;
  QString shown;
  WhenDialogAppears<Materials>([&shown](Materials* d) {
    TFrameVeskCompMemberSpanMaterialEditor& f = *d->frame;
    f.rbTimber->click();
    span_material_test::Choose(f.cbMaterialList, QStringLiteral("MGP Pine"));
    span_material_test::Choose(f.cbTimberDepth, QStringLiteral("190"));
    span_material_test::Choose(f.cbTimberWidth, QStringLiteral("45"));
    span_material_test::Choose(f.cbTimberGrade, QStringLiteral("MGP10"));
    shown = f.cbMaterialList->currentText() + u' ' + f.cbTimberGrade->currentText() + u' ' +
            f.cbTimberDepth->currentText() + u'x' + f.cbTimberWidth->currentText();
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompMemberSpanMaterialEditorOver(plan.get(), road->job(), road->model(), Settings(), j1));
  const QString chosen = QStringLiteral("MGP Pine MGP10 190x45");
  ASSERT_EQ(shown, chosen);
  EXPECT_EQ(held(), chosen) << "after the form's OK";
  // The plan's one step: the snapshot taken with the names stored, and the
  // marks linked again by them.
  model->StoreSaveMaterialData();
  VeskMemoryStream step;
  model->SaveIt(step);
  model->StoreSaveMaterialData();
  model->DoBeforeUndoRedo();
  model->DoAfterRestoreItUndoRedo();
  EXPECT_EQ(held(), chosen) << "linked again";
  EXPECT_EQ(validation(), QString());
  step.Seek(0);
  model->RestoreItUndoRedo(step);
  EXPECT_EQ(held(), chosen) << "the step put back";
  EXPECT_EQ(validation(), QString());
  // The beam/column window opened on the job and closed again.
  Window();
  QCoreApplication::processEvents();
  EXPECT_EQ(held(), chosen) << "in the beam/column window";
  EXPECT_EQ(validation(), QString());
  window->CloseDown = true;
  window.reset();
  ASSERT_TRUE(road->SaveJob());
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  model = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
  ASSERT_TRUE(model);
  EXPECT_EQ(held(), chosen) << "the job opened again";
  EXPECT_EQ(validation(), QString()) << "no \"No grade for\" message";
}

}  // namespace
