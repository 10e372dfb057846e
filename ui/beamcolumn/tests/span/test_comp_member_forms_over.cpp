// The mark's span geometry, load and span material forms opened over a
// window that has no beam/column editor (the framing plan's marks panel):
// they work on the job model's current mark, OK keeps the edit, Cancel
// leaves the model as it was. The load combination factors, which need
// only the job, open over the form; their edit is kept or dropped with the
// form's. Over the module's editor too, the span geometry form's Cancel
// puts back the frame models its frame model editor changed.
#include <gtest/gtest.h>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompFrameModelEditor.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "SpanGeometryTestSupport.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberSpanGeometryEditor.h"

namespace {

using comp_mark_forms_test::CompMarkFormsFixture;
using span_geometry_test::FocusOn;
using span_geometry_test::TypeInto;

class CompMemberFormsOver : public CompMarkFormsFixture {
 public:
  // For the inner dialog cases below.
  using CompMarkFormsFixture::road;
  using CompMarkFormsFixture::Settings;

  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    owner = std::make_unique<QWidget>();
    mark = Add(QStringLiteral("J3"), mt_CompDraft);
    model->setCurrentMember(mark);
    // As the marks of a job read from its file are: a snapshot's restore
    // fixes every mark up the same way.
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i))) {
        m->AdjustNumberOfLoadCombinations();
        m->FixUp();
      }
  }
  VeskCompMemberClass* J3() const { return Mark(QStringLiteral("J3")); }
  // Opens the form over a plain window, the answer given on its showing.
  template <typename Form>
  bool Run(const std::function<bool(QWidget*)>& open, const std::function<void(Form*)>& answer) {
    WhenDialogAppears<Form>(answer);
    return open(owner.get());
  }

  std::unique_ptr<QWidget> owner;
  VeskCompMemberClass* mark = nullptr;
};

TEST_F(CompMemberFormsOver, TheSpanGeometryEditsTheCurrentMarkOverAPlainWindow) {
  auto open = [this](QWidget* over) { return RunCompSpanGeometryEditorOver(over, road->job(), road->model(), Settings()); };
  using Form = TFormVeskCompMemberSpanGeometryEditor;
  // As in the module window, the first restore fixes the mark's library
  // links up (the test libraries lack some grades); a Cancel after changes
  // must give what a Cancel without gives.
  EXPECT_FALSE(Run<Form>(open, [](Form* d) { d->btnCancel->click(); }));
  const QByteArray before = ModelBytes();
  const int undo = VeskModuleUndoController().undoCount();
  const int spacing = J3()->spacing();
  auto respace = [this](Form* d, bool ok) {
    TFrameVeskCompMemberSpanGeometryEditor* frame = d->FrameSpanGeometry;
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    // The plan lays a framing-plan mark's spans and pitch out.
    EXPECT_EQ(frame->ebXAxis->text(), QStringLiteral("4000"));
    EXPECT_FALSE(frame->ebXAxis->isEnabled());
    // Over the plan as over the editor: a mark the calculation could draw.
    EXPECT_EQ(frame->ActionSetRestraints->isEnabled(), J3()->validToDraw() && J3()->currentMemberSpan());
    FocusOn(frame->sebSpacing);
    frame->sebSpacing->stepUp();
    (ok ? d->btnOK : d->btnCancel)->click();
  };
  EXPECT_FALSE(Run<Form>(open, [&](Form* d) { respace(d, false); }));
  EXPECT_EQ(J3()->spacing(), spacing);
  EXPECT_TRUE(ModelBytes() == before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);

  EXPECT_TRUE(Run<Form>(open, [&](Form* d) { respace(d, true); }));
  EXPECT_EQ(J3()->spacing(), spacing + 50);
  EXPECT_EQ(J3()->BM_lengthXAxis(), QStringLiteral("4000"));
}

TEST_F(CompMemberFormsOver, TheLoadAndMaterialFormsOpenOnTheMarkAndCancelChangesNothing) {
  using Loads = TFormVeskCompMemberLoadEditor;
  using Materials = TFormVeskCompMemberSpanMaterialEditor;
  auto loads = [this](QWidget* over) {
    return RunCompMemberLoadEditorOver(over, road->job(), road->model(), Settings(), J3());
  };
  auto materials = [this](QWidget* over) {
    return RunCompMemberSpanMaterialEditorOver(over, road->job(), road->model(), Settings(), J3());
  };
  EXPECT_FALSE(Run<Loads>(loads, [](Loads* d) { d->btnCancel->click(); }));
  EXPECT_FALSE(Run<Materials>(materials, [](Materials* d) { d->btnCancel->click(); }));
  const QByteArray before = ModelBytes();
  const int undo = VeskModuleUndoController().undoCount();

  EXPECT_FALSE(Run<Loads>(loads, [this](Loads* d) {
    EXPECT_EQ(d->FrameLoadEditor->currentMember(), J3());
    EXPECT_TRUE(d->FrameLoadEditor->btnLoadCombinationData->isEnabled());
    d->btnCancel->click();
  }));
  EXPECT_FALSE(Run<Materials>(materials, [](Materials* d) {
    EXPECT_EQ(d->cbSpan->count(), 1);
    EXPECT_FALSE(d->frame->sectionDialogs.Enabled(CompSectionButton::BuildUpSection)) << "needs the module's editor";
    d->btnCancel->click();
  }));
  EXPECT_TRUE(ModelBytes() == before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);

  EXPECT_TRUE(Run<Loads>(loads, [](Loads* d) { d->btnOK->click(); }));
  EXPECT_TRUE(Run<Materials>(materials, [](Materials* d) { d->btnOK->click(); }));
  EXPECT_FALSE(RunCompMemberLoadEditorOver(owner.get(), road->job(), road->model(), Settings(), nullptr))
      << "no mark, no form";
}

// The inner dialog opened from the form over a plain window, its edit made
// and closed with `innerOk`, then the form closed with `formOk`.
struct InnerDialogCase {
  const char* name;
  void (*run)(CompMemberFormsOver& t, bool innerOk, bool formOk);
  QString (*read)(const VeskCompMemberClass& mark);
};

template <typename Inner>
void AnswerInner(bool ok, void (*edit)(Inner&)) {
  WhenDialogAppears<Inner>([ok, edit](Inner* d) {
    edit(*d);

    (ok ? d->btnOK : d->btnCancel)->click();
  });
}

void RunFactors(CompMemberFormsOver& t, bool innerOk, bool formOk) {
  using Form = TFormVeskCompMemberLoadEditor;
  auto open = [&t](QWidget* over) {
    return RunCompMemberLoadEditorOver(over, t.road->job(), t.road->model(), t.Settings(), t.J3());
  };
  EXPECT_EQ(formOk, t.Run<Form>(open, [&](Form* d) {
    EXPECT_TRUE(d->FrameLoadEditor->btnLoadCombinationData->isEnabled());
    AnswerInner<TFormVeskCompLoadCombinationFactorsEditor>(innerOk, [](TFormVeskCompLoadCombinationFactorsEditor& f) {
      comp_loads_test::TypeIntoCell(f.StringGrid, 2, CompCombinationFactorsRules::fc_Ratio, QStringLiteral("250"));
    });
    d->FrameLoadEditor->btnLoadCombinationData->click();
    (formOk ? d->btnOK : d->btnCancel)->click();
  }));
}
QString SecondRatio(const VeskCompMemberClass& m) {
  return QString::number(m.LCFactorsCollection()->GetLoadCombinationFactors(2)->deflRatio());
}

const InnerDialogCase kInnerDialogs[] = {
    {"LoadCombinationFactors", RunFactors, SecondRatio},
};

TEST_F(CompMemberFormsOver, TheInnerDialogsOpenOverTheFormAndFollowItsOkOrCancel) {
  // The first restore fixes the mark's library links up, as above.
  for (const InnerDialogCase& c : kInnerDialogs) c.run(*this, false, false);
  for (const InnerDialogCase& c : kInnerDialogs) {
    SCOPED_TRACE(c.name);
    const QByteArray before = ModelBytes();
    const int undo = VeskModuleUndoController().undoCount();
    const QString value = c.read(*J3());
    // Cancel inside, or OK inside and Cancel of the form: byte for byte.
    for (const bool innerOk : {false, true}) {
      c.run(*this, innerOk, false);
      EXPECT_TRUE(ModelBytes() == before) << "inner OK " << innerOk;
      EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);
    }
    c.run(*this, true, true);
    EXPECT_NE(c.read(*J3()), value) << "the edit is kept";
    ASSERT_GT(VeskModuleUndoController().undoCount(), undo);
    // The form's Undo takes the inner dialog's edit with it.
    while (VeskModuleUndoController().undoCount() > undo) VeskModuleUndoController().Undo(road->model());
    EXPECT_EQ(c.read(*J3()), value);
    EXPECT_TRUE(ModelBytes() == before);
  }
}

// Over the module's own editor as well: the frame models changed by the
// frame model editor's OK inside the form come back with the form's Cancel,
// whose dropping of that editor's step left them changed before.
TEST_F(CompMemberFormsOver, TheFormsCancelOverTheEditorPutsTheFrameModelsBack) {
  using Form = TFormVeskCompMemberSpanGeometryEditor;
  const VeskCompDialogRegistration frameModels{
      VeskCompDialogSet::FrameModelEditor, [](TFrameVeskCompInputEditor& e, VeskCompMemberClass*) {
        return RunCompFrameModelEditorOver(&e, e.veskJob(), e.jobModel(), e.settings()) != nullptr;
      }};
  TFrameVeskCompInputEditor& editor = Editor();
  auto open = [&editor, this](QWidget*) { return CompSpanGeometryLauncher()(editor, J3()); };
  EXPECT_FALSE(Run<Form>(open, [](Form* d) { d->btnCancel->click(); }));
  const QByteArray before = ModelBytes();
  const int undo = VeskModuleUndoController().undoCount();
  const int models = model->numberOfFrameModels();
  for (const bool formOk : {false, true}) {
    EXPECT_EQ(formOk, Run<Form>(open, [&](Form* d) {
      AnswerInner<TFormVeskCompFrameModelEditor>(true, [](TFormVeskCompFrameModelEditor& f) { f.btnAdd->click(); });
      ASSERT_TRUE(d->FrameSpanGeometry->MenuItemEditFrameModels->isEnabled());
      d->FrameSpanGeometry->MenuItemEditFrameModels->trigger();
      EXPECT_EQ(model->numberOfFrameModels(), models + 1);
      (formOk ? d->btnOK : d->btnCancel)->click();
    }));
    EXPECT_EQ(model->numberOfFrameModels(), formOk ? models + 1 : models) << "form OK " << formOk;
  }
  EXPECT_GT(VeskModuleUndoController().undoCount(), undo);
  while (VeskModuleUndoController().undoCount() > undo) VeskModuleUndoController().Undo(road->model());
  EXPECT_TRUE(ModelBytes() == before);
}

}  // namespace
