// The mark's span geometry, load and span material forms opened over a
// window that has no beam/column editor (the framing plan's marks panel):
// they work on the job model's current mark, OK keeps the edit, Cancel
// leaves the model as it was. The dialogs they open inside (the load
// combination factors, the wind data, the section dialogs of the material
// form) open over the form; their edit is kept or dropped with the form's,
// but the library file written at a library dialog's or automatic
// selection's own OK.
// Over the module's editor too, the span geometry form's Cancel puts back
// the frame models its frame model editor changed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QTemporaryDir>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "EventWaits.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "AutoSizeSearchTestSupport.h"
#include "FormVeskCompAutoMultiSelectEditor.h"
#include "FormVeskCompAutoSelectEditor.h"
#include "FormVeskCompHaunchEditor.h"
#include "VeskCompFrameModelEditor.h"
#include "FormVeskCompMemberSpanGeometryEditor.h"
#include "FormVeskCompMemberSpanMaterialEditor.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanTimberData.h"
#include "SpanGeometryTestSupport.h"
#include "VeskCompHaunch.h"
#include "VeskCompHaunchEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMaterialDataTreatmentEditor.h"
#include "VeskCompMemberHoleEditor.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompNaturalFrequencyFactorsEditor.h"
#include "VeskCompSectionDataEditor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskCompWindData.h"
#include "VeskCompWindDataEditor.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskConcreteMaterialEditor.h"
#include "VeskConcreteSizeEditing.h"
#include "VeskMessages.h"
#include "VeskSavingInProgress.h"
#include "VeskMaterialCollection.h"
#include "WidgetTestApp.h"

namespace {

using comp_mark_forms_test::CompMarkFormsFixture;
using span_geometry_test::FocusOn;
using span_geometry_test::TypeInto;

class CompMemberFormsOver : public CompMarkFormsFixture {
 public:
  // For the inner dialog cases below.
  using CompMarkFormsFixture::engine;
  using CompMarkFormsFixture::road;
  using CompMarkFormsFixture::Settings;

  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    // The example beams' sections come from the default libraries.
    comp_example::AddExampleLibraries(*road->model(), libraries.path(), Settings());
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
  // The mark an inner dialog case works on, found again by name: a
  // restore replaces the marks.
  VeskCompMemberClass* Edited() const { return Mark(edited); }
  // The example beams as the plan makes its marks; the timber one with two
  // treatments, the first applied.
  void MakePlanMarks() {
    for (const char* name : {"B1", "B2", "B3"}) Mark(QLatin1String(name))->setMemberType(mt_CompDraft);
    MemberSpanTimberDataClass* timber = Mark(QStringLiteral("B1"))->GetMemberSpan(1)->materialData()->timberData();
    for (int i = 0; i < 2; ++i) timber->AddMaterialDataTreatment();
    timber->GetTreatment(1)->setToApply(true);
  }
  // Opens the form over a plain window, the answer given on its showing.
  template <typename Form>
  bool Run(const std::function<bool(QWidget*)>& open, const std::function<void(Form*)>& answer) {
    WhenDialogAppears<Form>(answer);
    return open(owner.get());
  }

  QTemporaryDir libraries;
  std::unique_ptr<QWidget> owner;
  VeskCompMemberClass* mark = nullptr;
  QString edited = QStringLiteral("J3");
};

// Every row of the launcher table as the module window plugs it in, for
// the life of a scope; the rows before come back afterwards.
class PluggedWindowDialogs {
 public:
  PluggedWindowDialogs() {
    for (int d = 0; d < VeskCompDialogCount; ++d)
      p_Rows.push_back(std::make_unique<VeskCompDialogRegistration>(VeskCompDialogSet(d), VeskCompDialogLauncher{}));
    RegisterCompLoadDialogs();
    RegisterCompSpanMaterialDialog();
    RegisterCompSectionDataDialogs();
    RegisterCompAutoSelectDialogs();
  }

 private:
  std::vector<std::unique_ptr<VeskCompDialogRegistration>> p_Rows;
};

// The first shown, enabled button of that caption on the frame's pages.
QPushButton* ShownButton(TFrameVeskCompMemberSpanMaterialEditor& frame, const QString& caption) {
  for (QPushButton* b : frame.PageButtons(caption))
    if (b->isVisible() && b->isEnabled()) return b;
  return nullptr;
}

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
    EXPECT_TRUE(WaitActive(d));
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
    EXPECT_FALSE(d->frame->sectionDialogs.Enabled(CompSectionButton::BuildUpSection)) << "not plugged in here";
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
  const char* mark;
  void (*run)(CompMemberFormsOver& t, bool innerOk, bool formOk);
  QString (*read)(const VeskCompMemberClass& mark);
};

void RunFactors(CompMemberFormsOver& t, bool innerOk, bool formOk) {
  using Form = TFormVeskCompMemberLoadEditor;
  auto open = [&t](QWidget* over) {
    return RunCompMemberLoadEditorOver(over, t.road->job(), t.road->model(), t.Settings(), t.Edited());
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

// The wind data over the load form: nothing is calculated while the form
// is open (its caller calculates at its OK).
void RunWindData(CompMemberFormsOver& t, bool innerOk, bool formOk) {
  using Form = TFormVeskCompMemberLoadEditor;
  auto open = [&t](QWidget* over) {
    return RunCompMemberLoadEditorOver(over, t.road->job(), t.road->model(), t.Settings(), t.Edited());
  };
  const auto calculations = t.engine.calculations;
  EXPECT_EQ(formOk, t.Run<Form>(open, [&](Form* d) {
    EXPECT_TRUE(d->FrameLoadEditor->btnWindParameters->isEnabled());
    WhenDialogAppears<TFormVeskCompWindDataEditor>([&, d, innerOk](TFormVeskCompWindDataEditor* w) {
      EXPECT_EQ(w->parentWidget(), d) << "over the form";
      w->chbCyclonic->click();
      (innerOk ? w->btnOK : w->btnCancel)->click();
    });
    d->FrameLoadEditor->btnWindParameters->click();
    (formOk ? d->btnOK : d->btnCancel)->click();
  }));
  EXPECT_EQ(t.engine.calculations, calculations);
}
QString Cyclonic(const VeskCompMemberClass& m) { return m.windData()->cyclonic() ? "cyclonic" : "not"; }

// A section dialog opened from its button on the material form over a
// plain window.
template <typename Inner>
void RunSection(CompMemberFormsOver& t, const char* caption, bool innerOk, bool formOk, void (*edit)(Inner&)) {
  using Form = TFormVeskCompMemberSpanMaterialEditor;
  auto open = [&t](QWidget* over) {
    return RunCompMemberSpanMaterialEditorOver(over, t.road->job(), t.road->model(), t.Settings(), t.Edited());
  };
  EXPECT_EQ(formOk, t.Run<Form>(open, [&](Form* d) {
    QPushButton* button = ShownButton(*d->frame, QLatin1String(caption));
    if (!button) {
      ADD_FAILURE() << caption << " is not offered";
      d->btnCancel->click();
      return;
    }
    bool shown = false;
    WhenDialogAppears<Inner>([&, d](Inner* inner) {
      shown = true;
      EXPECT_EQ(inner->parentWidget(), d) << "over the form";
      edit(*inner);
      (innerOk ? inner->btnOK : inner->btnCancel)->click();
    });
    button->click();
    EXPECT_TRUE(shown) << caption;
    (formOk ? d->btnOK : d->btnCancel)->click();
  }));
}
void RunHoles(CompMemberFormsOver& t, bool innerOk, bool formOk) {
  RunSection<TFormVeskCompMemberHoleEditor>(t, "Holes", innerOk, formOk,
                                             [](TFormVeskCompMemberHoleEditor& d) { d.btnAdd->click(); });
}
QString Holes(const VeskCompMemberClass& m) { return QString::number(m.numberOfMemberHoles()); }
void RunDynamics(CompMemberFormsOver& t, bool innerOk, bool formOk) {
  RunSection<TFormVeskCompNaturalFrequencyFactorsEditor>(
      t, "Dynamics", innerOk, formOk,
      [](TFormVeskCompNaturalFrequencyFactorsEditor& d) { d.chbUseToCheckImpactVelocity->click(); });
}
QString ImpactVelocity(const VeskCompMemberClass& m) {
  return m.naturalFrequencyFactors()->useToCheckImpactVelocity() ? "checked" : "not";
}
void RunTreatment(CompMemberFormsOver& t, bool innerOk, bool formOk) {
  RunSection<TFormVeskCompMaterialDataTreatmentEditor>(
      t, "Treatment", innerOk, formOk,
      [](TFormVeskCompMaterialDataTreatmentEditor& d) { d.btnUnselectAllReports->click(); });
}
QString Treatments(const VeskCompMemberClass& m) {
  const MemberSpanTimberDataClass* d = m.GetMemberSpan(1)->materialData()->timberData();
  QString flags;
  for (int i = 1; i <= d->numberOfTreatments(); ++i) flags += d->GetTreatment(i)->toApply() ? u'1' : u'0';
  return flags;
}

// Ticking the left haunch on the steel beam: its first opening makes the
// span's two haunches from the defaults, which a Cancel or an Undo takes
// away again.
void TickLeftHaunch(TFormVeskCompHaunchEditor& d) { d.frameLeft->chbApply->click(); }
void RunHaunch(CompMemberFormsOver& t, bool innerOk, bool formOk) {
  RunSection<TFormVeskCompHaunchEditor>(t, "Haunch", innerOk, formOk, TickLeftHaunch);
}
// Read without making the haunch.
QString LeftHaunch(const VeskCompMemberClass& m) { return m.GetMemberSpan(1)->appliedHaunch(true) ? "applied" : "not"; }

const InnerDialogCase kInnerDialogs[] = {
    {"LoadCombinationFactors", "J3", RunFactors, SecondRatio},
    {"WindData", "J3", RunWindData, Cyclonic},
    {"Holes", "B1", RunHoles, Holes},
    {"Dynamics", "B1", RunDynamics, ImpactVelocity},
    {"Treatment", "B1", RunTreatment, Treatments},
    {"Haunch", "B2", RunHaunch, LeftHaunch},
};

TEST_F(CompMemberFormsOver, TheInnerDialogsOpenOverTheFormAndFollowItsOkOrCancel) {
  PluggedWindowDialogs plugged;
  MakePlanMarks();
  for (const InnerDialogCase& c : kInnerDialogs) {
    SCOPED_TRACE(c.name);
    edited = QLatin1String(c.mark);
    model->setCurrentMember(Edited());
    // The first restore links every mark up again, as above; the Undo of
    // the case before put its mark back without.
    c.run(*this, false, false);
    const QByteArray before = ModelBytes();
    const int undo = VeskModuleUndoController().undoCount();
    const QString value = c.read(*Edited());
    // Cancel inside, or OK inside and Cancel of the form: byte for byte.
    for (const bool innerOk : {false, true}) {
      c.run(*this, innerOk, false);
      EXPECT_TRUE(ModelBytes() == before) << "inner OK " << innerOk;
      EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);
    }
    c.run(*this, true, true);
    EXPECT_NE(c.read(*Edited()), value) << "the edit is kept";
    ASSERT_GT(VeskModuleUndoController().undoCount(), undo);
    // The form's Undo takes the inner dialog's edit with it.
    while (VeskModuleUndoController().undoCount() > undo) VeskModuleUndoController().Undo(road->model());
    EXPECT_EQ(c.read(*Edited()), value);
    EXPECT_TRUE(ModelBytes() == before);
  }
}

// The haunch over the material form over the module's editor: its Cancel,
// or its OK undone, leaves every mark as it was, the steel beam holding no
// haunch it did not hold before.
TEST_F(CompMemberFormsOver, AHaunchOverTheModuleWindowCancelledOrUndoneLeavesEveryMark) {
  PluggedWindowDialogs plugged;
  MakePlanMarks();
  VeskCompMemberClass* b2 = Mark(QStringLiteral("B2"));
  model->setCurrentMember(b2);
  using Form = TFormVeskCompMemberSpanMaterialEditor;
  auto run = [this](bool innerOk, bool formOk) {
    bool shown = false;
    WhenDialogAppears<Form>([&](Form* d) {
      WhenDialogAppears<TFormVeskCompHaunchEditor>([&](TFormVeskCompHaunchEditor* h) {
        shown = true;
        TickLeftHaunch(*h);
        (innerOk ? h->btnOK : h->btnCancel)->click();
      });
      if (QPushButton* haunch = ShownButton(*d->frame, QStringLiteral("Haunch"))) haunch->click();
      (formOk ? d->btnOK : d->btnCancel)->click();
    });
    EXPECT_EQ(RunCompMemberSpanMaterialEditor(Editor(), Mark(QStringLiteral("B2"))), formOk);
    EXPECT_TRUE(shown);
  };
  // The first restore links the marks up, as above.
  run(false, false);
  const QByteArray before = ModelBytes();
  const int undo = VeskModuleUndoController().undoCount();
  for (const bool innerOk : {false, true}) {
    run(innerOk, false);
    EXPECT_TRUE(ModelBytes() == before) << "inner OK " << innerOk;
    EXPECT_FALSE(Mark(QStringLiteral("B2"))->GetMemberSpan(1)->heldHaunch(true));
  }
  // Straight from the editor's material page, with no form around it.
  WhenDialogAppears<TFormVeskCompHaunchEditor>([](TFormVeskCompHaunchEditor* h) {
    TickLeftHaunch(*h);
    h->btnCancel->click();
  });
  EXPECT_FALSE(RunCompHaunchEditor(CompDialogHostOf(Editor()), Mark(QStringLiteral("B2"))));
  EXPECT_TRUE(ModelBytes() == before) << "the editor alone";
  EXPECT_FALSE(Mark(QStringLiteral("B2"))->GetMemberSpan(1)->heldHaunch(true));
  run(true, true);
  EXPECT_EQ(LeftHaunch(*Mark(QStringLiteral("B2"))), QStringLiteral("applied"));
  ASSERT_GT(VeskModuleUndoController().undoCount(), undo);
  while (VeskModuleUndoController().undoCount() > undo) VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(LeftHaunch(*Mark(QStringLiteral("B2"))), QStringLiteral("not"));
  EXPECT_FALSE(Mark(QStringLiteral("B2"))->GetMemberSpan(1)->heldHaunch(true)) << "made by the editor, gone with its Undo";
  EXPECT_TRUE(ModelBytes() == before);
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

// The material form's section buttons and entries: over another window
// each is enabled where the module window enables it, the library editors,
// the material list order and automatic selection too.
TEST_F(CompMemberFormsOver, TheSectionButtonsOverAPlanMarkAreEnabledAsOverTheModuleWindow) {
  using B = CompSectionButton;
  const struct {
    B button;
    const char* name;
    bool windowOnly;
  } rows[] = {
      {B::Lamination, "Lamination", false},
      {B::CrossingData, "Crossing data", false},
      {B::FaciaData, "Facia data", false},
      {B::Holes, "Holes", false},
      {B::MemberNotch, "Member notch", false},
      {B::CurvedBeam, "Curved beam", false},
      {B::TimberReinforcement, "Timber reinforcement", false},
      {B::Haunch, "Haunch", false},
      {B::Taper, "Taper", false},
      {B::SteelCope, "Steel cope", false},
      {B::ConcreteCope, "Concrete cope", false},
      {B::ConcreteReinforcement, "Concrete reinforcement", false},
      {B::Dynamics, "Dynamics", false},
      {B::ConcreteData, "Concrete data", false},
      {B::DesignFactors, "Design factors", false},
      {B::TimberTreatment, "Timber treatment", false},
      {B::SteelTreatment, "Steel treatment", false},
      {B::ConcreteTreatment, "Concrete treatment", false},
      {B::BuildUpSection, "Build up section", false},
      {B::SelectCADFile, "Select CAD file", false},
      {B::ClearCADFile, "Clear CAD file", false},
      {B::AutoSelectSingle, "Auto select single", false},
      {B::AutoSelectMulti, "Auto select multi", false},
      {B::TimberProperties, "Timber properties", false},
      {B::SteelProperties, "Steel properties", false},
      {B::ConcreteProperties, "Concrete properties", false},
      {B::MaterialListOrder, "Material list order", false},
  };
  PluggedWindowDialogs plugged;
  MakePlanMarks();
  using Form = TFormVeskCompMemberSpanMaterialEditor;
  auto enabled = [&rows](Form* d) {
    std::vector<bool> on;
    for (const auto& r : rows) on.push_back(d->frame->sectionDialogs.Enabled(r.button));
    return on;
  };
  std::vector<bool> anyOverWindow(std::size(rows)), anyOverPlan(std::size(rows));
  for (const char* name : {"B1", "B2", "B3"}) {
    SCOPED_TRACE(name);
    VeskCompMemberClass* m = Mark(QLatin1String(name));
    model->setCurrentMember(m);
    std::vector<bool> overWindow, overPlan;
    WhenDialogAppears<Form>([&](Form* d) {
      overWindow = enabled(d);
      d->btnCancel->click();
    });
    EXPECT_FALSE(RunCompMemberSpanMaterialEditor(Editor(), m));
    ASSERT_EQ(model->currentMember(), m);
    WhenDialogAppears<Form>([&](Form* d) {
      overPlan = enabled(d);
      // As the user sees it: the library's button is there and enabled.
      for (QPushButton* b : d->frame->PageButtons(QStringLiteral("Properties")))
        if (b->isVisible()) EXPECT_TRUE(b->isEnabled()) << "the library editor opens over the plan";
      d->btnCancel->click();
    });
    EXPECT_FALSE(RunCompMemberSpanMaterialEditorOver(owner.get(), road->job(), road->model(), Settings(), m));
    ASSERT_EQ(overWindow.size(), std::size(rows));
    ASSERT_EQ(overPlan.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      EXPECT_EQ(overPlan[i], overWindow[i] && !rows[i].windowOnly) << rows[i].name;
      anyOverWindow[i] = anyOverWindow[i] || overWindow[i];
      anyOverPlan[i] = anyOverPlan[i] || overPlan[i];
    }
  }
  // The three beams reach these, so the comparison above is not an empty one.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const B b = rows[i].button;
    if (b == B::Holes || b == B::Haunch || b == B::TimberTreatment || b == B::BuildUpSection ||
        b == B::ConcreteReinforcement || b == B::ConcreteData || b == B::Dynamics)
      EXPECT_TRUE(anyOverPlan[i]) << rows[i].name;
    if (b == B::TimberProperties || b == B::SteelProperties || b == B::ConcreteProperties ||
        b == B::MaterialListOrder)
      EXPECT_TRUE(anyOverPlan[i]) << rows[i].name;
    if (b == B::AutoSelectSingle) EXPECT_TRUE(anyOverWindow[i]) << rows[i].name;
  }
}

// What the user sees: a section dialog over the material form over the plan.
TEST_F(CompMemberFormsOver, AHaunchOverTheMaterialFormOverAnotherWindowIsShownOverTheForm) {
  PluggedWindowDialogs plugged;
  VeskCompMemberClass* b2 = Mark(QStringLiteral("B2"));
  b2->setMemberType(mt_CompDraft);
  model->setCurrentMember(b2);
  owner->resize(1000, 700);
  owner->show();
  using Form = TFormVeskCompMemberSpanMaterialEditor;
  bool shown = false;
  WhenDialogAppears<Form>([&](Form* d) {
    WhenDialogAppears<TFormVeskCompHaunchEditor>([&](TFormVeskCompHaunchEditor* h) {
      shown = true;
      h->frameLeft->chbApply->click();
      QCoreApplication::processEvents();
      SaveReviewShot(h, "plan_mark_material_haunch");
      SaveReviewShot(d, "plan_mark_material_form_behind_haunch");
      EXPECT_TRUE(h->frameLeft->ebStartDepth->isEnabled());
      h->btnCancel->click();
    });
    QPushButton* haunch = ShownButton(*d->frame, QStringLiteral("Haunch"));
    EXPECT_TRUE(haunch);
    if (haunch) haunch->click();
    d->btnCancel->click();
  });
  EXPECT_FALSE(RunCompMemberSpanMaterialEditorOver(owner.get(), road->job(), road->model(), Settings(), b2));
  EXPECT_TRUE(shown);
}

// ---- the dialogs that write a library file at their own OK ----

// Their OK is a save of its own. The form's Cancel puts the mark back to its
// choice by name and keeps the library, in memory and in its file alike;
// the form's OK keeps both: over the module window, and over the plan the
// same.
class LibraryDialogsOver : public CompMemberFormsOver {
 public:
  void SetUp() override {
    CompMemberFormsOver::SetUp();
    MakePlanMarks();
    // The library editor's OK writes the job's libraries into the database.
    RegisterVeskSaveHandler(svk_Concrete, {[](VeskObjectClass* o) { return o && o->modified(); },
                                           [this](VeskObjectClass*, VeskSystemDataClass*, VeskProgressClass* progress) {
                                             job()->SaveJobLibraries(progress);
                                           }});
    // A second precast size, written to the file as the first.
    ConcreteMaterialSizeClass* small = Precast(*job())->CreateAndAddSize();
    small->setName(QStringLiteral("400x200"));
    small->setDepth(400);
    small->setWidth(200);
    small->setDensity(2400);
    ConcreteMaterialGradeClass* grade = small->CreateAndAddGrade();
    grade->setName(QStringLiteral("N32"));
    grade->setStrength(32);
    EXPECT_TRUE(VeskConcreteSizeEditing::Calculate(*small).isEmpty());
    job()->SaveJobLibraries(nullptr);
  }
  void TearDown() override {
    RegisterVeskSaveHandler(svk_Concrete, {});
    CompMemberFormsOver::TearDown();
  }
  VeskModelClass* job() const { return dynamic_cast<VeskModelClass*>(road->model()); }
  static ConcreteMaterialClass* Precast(VeskModelClass& job) {
    return job.materialLibraries()->concreteCollection()->GetMaterialByName(QStringLiteral("Precast"));
  }
  static QString Preferred(const ConcreteMaterialClass* precast) {
    QStringList names;
    for (int i = 1; precast && i <= precast->numberOfSizes(); ++i)
      if (precast->GetSize(i)->preference()) names << precast->GetSize(i)->name();
    return precast ? names.join(u',') : QStringLiteral("no precast");
  }
  QString PreferredInMemory() const { return Preferred(Precast(*job())); }
  // As a job opened afterwards reads the file.
  QString PreferredInFile() const {
    VeskModelClass fresh(nullptr);
    fresh.LoadJobLibraries(libraries.path(), false, Settings(), nullptr);
    return Preferred(Precast(fresh));
  }
  // The concrete beam's size, by its link: "unlinked" when it dangles.
  QString B3Size() const {
    const ConcreteMaterialSizeClass* s = Mark(QStringLiteral("B3"))->materialData()->concreteData()->materialSize();
    return s ? s->name() : QStringLiteral("unlinked");
  }
  // The material form on B3 over the module window or over the plan; in
  // it "Properties" chooses 400x200, makes it preferred and closes with OK.
  bool RunConcreteProperties(bool overPlan, bool formOk) {
    using Form = TFormVeskCompMemberSpanMaterialEditor;
    VeskCompMemberClass* b3 = Mark(QStringLiteral("B3"));
    model->setCurrentMember(b3);
    bool shown = false;
    WhenDialogAppears<Form>([&](Form* d) {
      QPushButton* properties = ShownButton(*d->frame, QStringLiteral("Properties"));
      WhenDialogAppears<TFormVeskConcreteMaterialEditor>([&, d](TFormVeskConcreteMaterialEditor* e) {
        shown = true;
        EXPECT_EQ(e->parentWidget(), overPlan ? static_cast<QWidget*>(d) : &Editor());
        e->SelectSize(e->material->GetSizeByName(QStringLiteral("400x200")));
        if (!e->chbPreference->isChecked()) e->chbPreference->click();
        e->btnOK->click();
        if (e->isVisible()) {
          ADD_FAILURE() << VeskHeadlessMessages().dialogs().join('|').toStdString();
          e->btnCancel->click();
        }
      });
      if (properties) properties->click();
      EXPECT_EQ(B3Size(), QStringLiteral("400x200")) << "the span takes the editor's choice";
      (formOk ? d->btnOK : d->btnCancel)->click();
    });
    const bool ok = overPlan ? RunCompMemberSpanMaterialEditorOver(owner.get(), road->job(), road->model(), Settings(), b3)
                             : RunCompMemberSpanMaterialEditor(Editor(), b3);
    EXPECT_TRUE(shown) << "Properties opened nothing";
    return ok;
  }
};

TEST_F(LibraryDialogsOver, ALibraryEditorsOkIsKeptAndTheMarkGoesBackByNameAfterTheFormsCancel) {
  PluggedWindowDialogs plugged;
  for (const bool overPlan : {true, false}) {
    SCOPED_TRACE(overPlan ? "over the plan" : "over the module window");
    // Each run starts from the library as written.
    for (int i = 1; i <= Precast(*job())->numberOfSizes(); ++i) Precast(*job())->GetSize(i)->setPreference(false);
    job()->SaveJobLibraries(nullptr);
    ASSERT_EQ(PreferredInFile(), QString());
    ASSERT_EQ(B3Size(), QStringLiteral("600x300"));
    const int undo = VeskModuleUndoController().undoCount();

    EXPECT_FALSE(RunConcreteProperties(overPlan, false));
    EXPECT_EQ(B3Size(), QStringLiteral("600x300"));
    EXPECT_EQ(PreferredInMemory(), QStringLiteral("400x200"));
    EXPECT_EQ(PreferredInFile(), QStringLiteral("400x200"));
    EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);

    EXPECT_TRUE(RunConcreteProperties(overPlan, true));
    EXPECT_EQ(B3Size(), QStringLiteral("400x200"));
    EXPECT_EQ(PreferredInMemory(), QStringLiteral("400x200"));
    EXPECT_EQ(PreferredInFile(), QStringLiteral("400x200"));
    // Back to 600x300 for the next run, as the user would choose it.
    Mark(QStringLiteral("B3"))->materialData()->concreteData()->setMaterialSize(
        Precast(*job())->GetSizeByName(QStringLiteral("600x300")));
  }
}

// Automatic selection's OK keeps the size found and writes the beam/column
// library with the settings it ran on. The form's Cancel then gives the
// mark back byte for byte and keeps the library, in memory and in its file
// alike, as a job opened afterwards reads it: over the module window and
// over the plan the same.
class AutoSelectOver : public CompMemberFormsOver {
 public:
  void SetUp() override {
    CompMemberFormsOver::SetUp();
    MakePlanMarks();
    // The library a first start makes in the database folder.
    model->LoadCommonCollections(road->model(), Settings()->dataBaseSystemPath(), true, Settings(), nullptr);
    model->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
  }
  static VeskCompAutoSelectClass* Timber(VeskCompModelClass& m) {
    return m.compCommonDataCollection()->GetAutoSelectByType(ast_Timber);
  }
  static QByteArray FileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("no file");
  }
  // The library's file, and the file the library in memory writes.
  QByteArray LibraryInFile() const {
    return FileBytes(Settings()->dataBaseSystemPath() + model->GetCommonDataFileName());
  }
  QByteArray LibraryInMemory() const {
    QTemporaryDir elsewhere;
    const QString file = QDir(elsewhere.path()).filePath(model->GetCommonDataFileName());
    model->compCommonDataCollection()->SaveToFile(file, nullptr);
    return FileBytes(file);
  }
  // The timber search's lowest depth as a job opened afterwards reads it.
  int MinDepthInFile() const {
    VeskCompModelClass fresh(nullptr);
    fresh.LoadCommonCollections(nullptr, Settings()->dataBaseSystemPath(), false, Settings(), nullptr);
    return fresh.compCommonDataCollection() ? Timber(fresh)->minDepth() : -1;
  }
  VeskCompMemberClass* B1() const { return Mark(QStringLiteral("B1")); }
  // B1 as the cases start: the first restore links every mark up again, as
  // above. A restore drops the results a search made on other sizes and
  // leaves the mark to be calculated again, never shown calculated with
  // results not its own: the mark starts so.
  void StartB1() {
    WhenDialogAppears<TFormVeskCompMemberSpanMaterialEditor>(
        [](TFormVeskCompMemberSpanMaterialEditor* d) { d->btnCancel->click(); });
    EXPECT_FALSE(RunCompMemberSpanMaterialEditor(Editor(), B1()));
    B1()->SetToCalculate();
  }
  // The mark's bytes as a snapshot stores them.
  QByteArray B1Bytes() const {
    model->DoBeforeUndoRedo();
    return auto_size_test::Bytes(B1());
  }
  // The material form on B1; in it the "Auto select" entry opens its
  // dialog, which the answer closes with OK; `found` is the mark's size then.
  template <class Dialog>
  bool RunSearch(bool overPlan, bool formOk, const QString& entry, const std::function<void(Dialog*)>& answer,
                 QString& found) {
    using Form = TFormVeskCompMemberSpanMaterialEditor;
    model->setCurrentMember(B1());
    bool shown = false;
    WhenDialogAppears<Form>([&](Form* d) {
      WhenDialogAppears<Dialog>([&, d](Dialog* e) {
        shown = true;
        EXPECT_EQ(e->parentWidget(), overPlan ? static_cast<QWidget*>(d) : &Editor());
        answer(e);
        if (e->isVisible()) {
          ADD_FAILURE() << VeskHeadlessMessages().dialogs().join('|').toStdString();
          e->btnCancel->click();
        }
      });
      QAction* action = d->frame->findChild<QAction*>(entry);
      EXPECT_TRUE(action && action->isEnabled()) << entry.toStdString();
      if (action && action->isEnabled()) action->trigger();
      found = auto_size_test::SizeOf(*B1());
      (formOk ? d->btnOK : d->btnCancel)->click();
    });
    const bool ok = overPlan
                        ? RunCompMemberSpanMaterialEditorOver(owner.get(), road->job(), road->model(), Settings(), B1())
                        : RunCompMemberSpanMaterialEditor(Editor(), B1());
    EXPECT_TRUE(shown) << entry.toStdString() << " opened nothing";
    return ok;
  }
  // "single...": the depths from `from` up, the first that passes kept.
  bool RunAutoSelect(bool overPlan, int from, bool formOk, QString& found) {
    return RunSearch<TFormVeskCompAutoSelectEditor>(
        overPlan, formOk, QStringLiteral("MenuItemAutoSelectSingle"),
        [from](TFormVeskCompAutoSelectEditor* e) {
          // Depth alone, from the limit up.
          e->Frame->btnUnselectAll->click();
          e->Frame->StringGrid->SelectCell(0, 2);
          QTest::keyClick(e->Frame->StringGrid, Qt::Key_Space);
          EXPECT_EQ(e->autoSelect()->GetAutoSelectItem(1)->selectType(), asit_TimberDepth);
          EXPECT_TRUE(e->autoSelect()->GetAutoSelectItem(1)->apply());
          if (e->Frame->cbAllDepth->isChecked()) e->Frame->cbAllDepth->click();
          e->Frame->seMinDepth->setValue(from);
          SaveReviewShot(e, "plan_mark_material_auto_select");
          e->btnOK->click();
          EXPECT_EQ(e->outcome(), VeskCompAutoSizeSearch::aso_Passed);
        },
        found);
  }
  // "multi...": every material searched, the first candidate chosen.
  bool RunAutoMultiSelect(bool overPlan, bool formOk, QString& found) {
    return RunSearch<TFormVeskCompAutoMultiSelectEditor>(
        overPlan, formOk, QStringLiteral("MenuItemAutoSelectMulti"),
        [](TFormVeskCompAutoMultiSelectEditor* e) {
          e->btnSelectAllMaterials->click();
          e->btnCalculate->click();
          EXPECT_GT(e->numberOfCandidates(), 0);
          if (e->numberOfCandidates() > 0) e->Choose(0);
          e->btnOK->click();
        },
        found);
  }
};

TEST_F(AutoSelectOver, OkKeepsTheSizeFoundAndTheFormsCancelGivesTheMarkBackWithTheLibraryAsWritten) {
  PluggedWindowDialogs plugged;
  StartB1();
  ASSERT_TRUE(LibraryInFile() == LibraryInMemory()) << "the library as written";
  ASSERT_EQ(auto_size_test::SizeOf(*B1()), QStringLiteral("290x45"));
  // Each window searches from its own depth, so each writes the file anew.
  for (const auto& [overPlan, from] : {std::pair{true, 140}, std::pair{false, 190}}) {
    SCOPED_TRACE(overPlan ? "over the plan" : "over the module window");
    const QByteArray before = B1Bytes();
    const int undo = VeskModuleUndoController().undoCount();
    QString found;
    EXPECT_FALSE(RunAutoSelect(overPlan, from, false, found));
    // The stand-in engine passes every size: the first depth from the limit.
    EXPECT_EQ(found, QString::number(from) + QStringLiteral("x45")) << "the size found, inside the form";
    EXPECT_EQ(auto_size_test::SizeOf(*B1()), QStringLiteral("290x45"));
    EXPECT_EQ(B1()->calculationStatus(), cst_CalculationHeld);
    EXPECT_TRUE(B1Bytes() == before) << "the form's Cancel gives the mark back";
    EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);
    EXPECT_TRUE(LibraryInFile() == LibraryInMemory()) << "memory and file agree";
    EXPECT_EQ(MinDepthInFile(), from);
    EXPECT_EQ(Timber(*model)->minDepth(), from) << "the library keeps the settings it searched with";

    EXPECT_TRUE(RunAutoSelect(overPlan, from, true, found));
    EXPECT_EQ(auto_size_test::SizeOf(*B1()), found) << "the form's OK keeps the size";
    EXPECT_TRUE(LibraryInFile() == LibraryInMemory());
    ASSERT_GT(VeskModuleUndoController().undoCount(), undo);
    while (VeskModuleUndoController().undoCount() > undo) VeskModuleUndoController().Undo(road->model());
    EXPECT_TRUE(B1Bytes() == before) << "Undo gives the mark back";
    EXPECT_EQ(Timber(*model)->minDepth(), from) << "the library edit is a save of its own";
  }
}

TEST_F(AutoSelectOver, TheMultiSearchsChoiceIsKeptByTheFormsOkAndGivenBackByItsCancel) {
  PluggedWindowDialogs plugged;
  StartB1();
  // Each timber material searched by depth alone, as written.
  VeskCompAutoSelectClass* timber = Timber(*model);
  for (int i = 1; i <= timber->numberOfAutoSelectItems(); ++i)
    timber->GetAutoSelectItem(i)->setApply(timber->GetAutoSelectItem(i)->selectType() == asit_TimberDepth);
  model->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
  for (const bool overPlan : {true, false}) {
    SCOPED_TRACE(overPlan ? "over the plan" : "over the module window");
    const QByteArray before = B1Bytes();
    const QString size = auto_size_test::SizeOf(*B1());
    const int undo = VeskModuleUndoController().undoCount();
    QString found;
    EXPECT_FALSE(RunAutoMultiSelect(overPlan, false, found));
    EXPECT_NE(found, size) << "the candidate chosen, inside the form";
    EXPECT_TRUE(B1Bytes() == before) << "the form's Cancel gives the mark back";
    EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);
    EXPECT_TRUE(LibraryInFile() == LibraryInMemory()) << "memory and file agree";

    EXPECT_TRUE(RunAutoMultiSelect(overPlan, true, found));
    EXPECT_EQ(auto_size_test::SizeOf(*B1()), found) << "the form's OK keeps the candidate";
    EXPECT_TRUE(LibraryInFile() == LibraryInMemory());
    ASSERT_GT(VeskModuleUndoController().undoCount(), undo);
    while (VeskModuleUndoController().undoCount() > undo) VeskModuleUndoController().Undo(road->model());
    EXPECT_TRUE(B1Bytes() == before) << "Undo gives the mark back";
  }
}

}  // namespace
