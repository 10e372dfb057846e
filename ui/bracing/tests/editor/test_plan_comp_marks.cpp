// The beam/column marks of the framing plan without a window: the heading
// and listing, the hint through the shared mark state, the entries'
// enabling, the creations with the 500 limit and "~G" names, the selection
// refusals, and one Undo per creation with the spans' designed flags
// following the marks through Undo and Redo.
#include <gtest/gtest.h>

#include "PlanCompMarksFixture.h"
#include "MemberRestraintData.h"
#include "VeskCompSystemData.h"
#include "VeskMarkStateHint.h"
#include "VeskProgressWindow.h"

namespace {

using plan_comp_test::PlanCompFixture;
using plan_comp_test::StandInEngine;

class PlanMarks : public PlanCompFixture {};

TEST_F(PlanMarks, HeadingCountsEveryMarkAndListsOnlyThePlansOwn) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"), mt_CompDraft);
  EXPECT_EQ(PlanCompMarksHeading(comp), QStringLiteral("1 Mark In Current Job"));
  // One primary and its alternative: the plural of one primary.
  VeskCompMemberClass* g1 = Mark(QStringLiteral("B1~G1"), mt_CompDraftAltGeo, b1);
  EXPECT_EQ(PlanCompMarksHeading(comp), QStringLiteral("1 Marks In Current Job"));
  // Two primaries and one alternative.
  comp->RemoveMember(g1, false);
  Mark(QStringLiteral("B2"), mt_CompDraft);
  Mark(QStringLiteral("B1~G1"), mt_CompDraftAltGeo, b1);
  EXPECT_EQ(PlanCompMarksHeading(comp), QStringLiteral("2 Marks In Current Job"));
  // The module's own marks count but are never listed.
  Mark(QStringLiteral("C1~S1"), mt_CompAltSize, Mark(QStringLiteral("C1"), mt_Comp));
  Mark(QStringLiteral("A1"), mt_CompAnc);
  EXPECT_EQ(PlanCompMarksHeading(comp), QStringLiteral("4 Marks In Current Job"));
  QStringList listed;
  for (VeskCompMemberClass* m : PlanCompMarks(comp)) listed << m->markName();
  EXPECT_EQ(listed, (QStringList{"B1", "B2", "B1~G1"}));
  EXPECT_EQ(PlanCompMarksHeading(nullptr), QStringLiteral("0 Marks In Current Job"));
}

TEST_F(PlanMarks, HintDecodesTheStateIndexThroughTheSharedMarkHint) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"), mt_CompDraft);
  b1->setDescription(QStringLiteral("Lintel"));
  struct Row {
    CalculationStatusTypeSet status;
    bool locked;
    int index;  // 1 + state, 10 more when locked
    const char* hint;
  };
  // Index 5 is a refresh query (1 + 4), not a pass; a locked pass is 11
  // (1 + 0 + 10) and still reads as a pass.
  const Row rows[] = {
      {cst_CalculationPass, true, 11, "B1, Lintel, Calculated OK"},
      {cst_CalculationPass, false, 1, "B1, Lintel, Calculated OK"},
      {cst_CalculationFailed, true, 12, "B1, Lintel, Failed criteria"},
      {cst_CalculationHeld, false, 4, "B1, Lintel, Calculation held"},
  };
  for (const Row& r : rows) {
    b1->setCalculationStatus(r.status);
    b1->setLocked(r.locked);
    EXPECT_EQ(b1->GetStateIndex(b1, false), r.index) << r.hint;
    EXPECT_EQ(PlanCompMarkHint(*b1, b1), QString::fromLatin1(r.hint));
  }
  // Index 5 (1 + 4) is a refresh query: no state text, never a pass; 15 is
  // the same locked.
  EXPECT_EQ(MarkStateHintText(5), QString());
  EXPECT_EQ(MarkStateHintText(15), QString());
  EXPECT_EQ(MarkStateHintText(6), QStringLiteral(", Calculated OK")) << "a pass on another schedule";
  // With spans, the sizes follow on the next line.
  Select({Span(0, 3000)});
  plan->UpdateCompMember(*b1, true);
  b1->setDescription(QStringLiteral("Lintel"));
  b1->setCalculationStatus(cst_CalculationFailed);
  b1->setLocked(false);
  ASSERT_EQ(b1->GetNumberOfMemberXYSpans(true), 1);
  const QString hint = PlanCompMarkHint(*b1, b1);
  EXPECT_EQ(hint.section(QLatin1Char('\r'), 0, 0), QStringLiteral("B1, Lintel, Failed criteria"));
  EXPECT_EQ(hint.section(QLatin1Char('\r'), 1), b1->GetSizeString(QStringLiteral("\r")));
  EXPECT_FALSE(hint.section(QLatin1Char('\r'), 1).isEmpty());
}

TEST_F(PlanMarks, EntriesNeedASelectedSpanAndTheCurrentMemberOnesAnAlternativeGeometry) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"), mt_CompDraft);
  VeskCompMemberClass* g1 = Mark(QStringLiteral("B1~G1"), mt_CompDraftAltGeo, b1);
  EXPECT_TRUE(CanAddAlternativeGeometry(comp, b1));
  EXPECT_TRUE(CanAddAlternativeGeometry(comp, g1));
  EXPECT_FALSE(CanAddAlternativeGeometry(comp, Mark(QStringLiteral("C1"), mt_Comp)));
  EXPECT_FALSE(CanAddAlternativeGeometry(comp, nullptr));
  // An alternative size of the primary takes alternative geometry away
  // from the primary and from its geometries alike.
  Mark(QStringLiteral("B1~S1"), mt_CompDraftAltSize, b1);
  EXPECT_FALSE(CanAddAlternativeGeometry(comp, b1));
  EXPECT_FALSE(CanAddAlternativeGeometry(comp, g1));
  using A = PlanCompAction;
  const struct {
    A action;
    bool withAlternative, withoutAlternative;
  } rows[] = {
      {A::Member, true, true},          {A::Primary, true, true},
      {A::AlternativeGeometry, true, false}, {A::Multiple, true, true},
      {A::MultipleCurrent, true, false}, {A::MultipleNew, true, true},
      {A::Continuous, true, true},      {A::ContinuousCurrent, true, false},
      {A::ContinuousNew, true, true},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(PlanCompActionEnabled(r.action, 1, true), r.withAlternative) << int(r.action);
    EXPECT_EQ(PlanCompActionEnabled(r.action, 1, false), r.withoutAlternative) << int(r.action);
    EXPECT_FALSE(PlanCompActionEnabled(r.action, 0, true)) << "no span selected: " << int(r.action);
  }
}

TEST_F(PlanMarks, APrimaryIsOneUndoAndItsSpansAreDesignedAgainOnRedo) {
  VeskDraftSpanClass* a = Span(0, 3000);
  VeskDraftSpanClass* b = Span(3000, 6000);
  Select({a, b});
  ASSERT_TRUE(marks.CreatePrimary());
  EXPECT_EQ(forms, 1);
  ASSERT_EQ(Names(), QStringList{"B1"});
  auto* b1 = static_cast<VeskCompMemberClass*>(comp->GetMember(1));
  EXPECT_EQ(b1->memberType(), mt_CompDraft);
  EXPECT_EQ(b1->spanList(), a->name() + QLatin1Char(' ') + b->name());
  // 3000 and 3000 mm along x, pitch 0.
  EXPECT_EQ(b1->BM_lengthXAxis(), QStringLiteral("3000 3000"));
  EXPECT_TRUE(a->isDesigned());
  EXPECT_TRUE(b->isDesigned());
  EXPECT_FALSE(a->selected()) << "the selection is cleared";
  // The form's own record is folded into the creation's one command.
  EXPECT_EQ(undo.undoCount(), 1);

  undo.Undo(road->model());
  EXPECT_EQ(comp->numberOfMembers(), 0);
  EXPECT_FALSE(a->isDesigned());
  EXPECT_FALSE(b->isDesigned());
  undo.Redo(road->model());
  ASSERT_EQ(Names(), QStringList{"B1"});
  EXPECT_EQ(static_cast<VeskCompMemberClass*>(comp->GetMember(1))->spanList(), a->name() + QLatin1Char(' ') + b->name());
  EXPECT_TRUE(a->isDesigned());
  EXPECT_TRUE(b->isDesigned());
  EXPECT_EQ(comp->currentMember(), comp->GetMember(1));
}

TEST_F(PlanMarks, CancellingTheFormMakesNothingAndRecordsNothing) {
  Select({Span(0, 3000)});
  formName.clear();
  EXPECT_FALSE(marks.CreatePrimary());
  EXPECT_EQ(comp->numberOfMembers(), 0);
  EXPECT_EQ(undo.undoCount(), 0);
}

TEST_F(PlanMarks, TheFiveHundredthAlternativeIsTheLast) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"), mt_CompDraft);
  for (int i = 1; i <= kPlanCompMaxAlternatives - 1; ++i)
    Mark(QStringLiteral("B1~G%1").arg(i), mt_CompDraftAltGeo, b1);
  comp->setCurrentMember(b1);
  VeskDraftSpanClass* a = Span(0, 3000);
  Select({a});
  // 499 alternatives: one more, named after the highest.
  ASSERT_TRUE(marks.CreateAlternativeGeometry());
  ASSERT_EQ(marks.made().size(), 1);
  EXPECT_EQ(marks.made().front()->markName(), QStringLiteral("B1~G500"));
  EXPECT_EQ(marks.made().front()->sourceMember(), b1);
  const int count = comp->numberOfMembers();
  comp->setCurrentMember(b1);
  Select({a});
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(marks.CreateAlternativeGeometry());
  EXPECT_EQ(Messages(), QStringList{"Only 500 alternative marks can be created."});
  EXPECT_EQ(comp->numberOfMembers(), count);
  EXPECT_EQ(undo.undoCount(), 1);

  // A run of three from 499: one made, then the run stops and the one
  // made stays (one command).
  comp->RemoveMember(marks.made().front(), false);
  Select({a, Span(3000, 6000), Span(6000, 9000)});
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(marks.CreateMultiple(false, false));
  EXPECT_EQ(Messages(), QStringList{"Only 500 alternative marks can be combined."});
  EXPECT_EQ(marks.made().size(), 1);
  EXPECT_EQ(comp->NumberOfAlternativeMembers(b1, false), kPlanCompMaxAlternatives);
}

TEST_F(PlanMarks, RunsOfAlternativesAreOnePerSpanOrOneOverTheRun) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"), mt_CompDraft);
  VeskDraftSpanClass* a = Span(0, 3000);
  VeskDraftSpanClass* b = Span(3000, 6000);
  VeskDraftSpanClass* c = Span(6000, 9000);
  comp->setCurrentMember(b1);
  Select({a, b, c});
  ASSERT_TRUE(marks.CreateMultiple(false, true));
  ASSERT_EQ(marks.made().size(), 1) << "continuous: one over all three";
  EXPECT_EQ(marks.made().front()->markName(), QStringLiteral("B1~G1"));
  EXPECT_EQ(marks.made().front()->spanList(), QStringList({a->name(), b->name(), c->name()}).join(QLatin1Char(' ')));

  comp->setCurrentMember(b1);
  Select({a, b, c});
  ASSERT_TRUE(marks.CreateMultiple(false, false));
  QStringList names, spans;
  for (VeskCompMemberClass* m : marks.made()) {
    names << m->markName();
    spans << m->spanList();
    EXPECT_EQ(m->sourceMember(), b1);
  }
  EXPECT_EQ(names, (QStringList{"B1~G2", "B1~G3", "B1~G4"}));
  EXPECT_EQ(spans, (QStringList{a->name(), b->name(), c->name()}));
  EXPECT_EQ(undo.undoCount(), 2);
  // One Undo takes the three back and the first run's spans stay designed.
  undo.Undo(road->model());
  EXPECT_EQ(Names(), (QStringList{"B1", "B1~G1"}));
  EXPECT_TRUE(b->isDesigned());
}

TEST_F(PlanMarks, ANewMemberRunCancelledStillMakesAlternativesOfTheCurrentPrimary) {
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"), mt_CompDraft);
  VeskCompMemberClass* g1 = Mark(QStringLiteral("B1~G1"), mt_CompDraftAltGeo, b1);
  comp->setCurrentMember(g1);
  Select({Span(0, 3000), Span(3000, 6000)});
  formName.clear();
  ASSERT_TRUE(marks.CreateMultiple(true, false));
  EXPECT_EQ(forms, 1);
  EXPECT_EQ(Names(), (QStringList{"B1", "B1~G1", "B1~G2", "B1~G3"}));
  // Accepted, the form's mark is the primary of the run.
  formName = QStringLiteral("B9");
  Select({Span(0, 3000, -3000), Span(3000, 6000, -3000)});
  ASSERT_TRUE(marks.CreateMultiple(true, true));
  ASSERT_EQ(marks.made().size(), 1) << "the primary took the whole run";
  EXPECT_EQ(marks.made().front()->markName(), QStringLiteral("B9"));
  EXPECT_EQ(marks.made().front()->memberType(), mt_CompDraft);
  EXPECT_EQ(comp->currentMember()->markName(), QStringLiteral("B9"));
}

TEST_F(PlanMarks, RefusedSelectionsAreToldAndChangeNothing) {
  const struct {
    const char* what;
    std::function<void(PlanCompFixture&)> draw;
    const char* message;
  } rows[] = {
      {"ten spans in a row",
       [](PlanCompFixture& f) {
         for (int i = 0; i < 10; ++i) f.Span(float(i) * 500, float(i + 1) * 500);
         for (int i = 1; i <= 10; ++i) f.plan->GetDraftSpan(i)->setSelected(true);
       },
       "Number of selected spans cannot be greater than 9."},
      {"a T",
       [](PlanCompFixture& f) {
         f.Select({f.Span(0, 3000), f.Span(3000, 6000), f.Span({3000, 0, -2000}, {3000, 0, -3500})});
       },
       "Some of the selected spans are not linked."},
      {"a bend",
       [](PlanCompFixture& f) { f.Select({f.Span(0, 3000), f.Span({3000, 0, -2000}, {3000, 0, -3500})}); },
       "Selected spans are not making straight line."},
      {"differing spacing",
       [](PlanCompFixture& f) {
         VeskDraftSpanClass* a = f.Span(0, 3000);
         VeskDraftSpanClass* b = f.Span(3000, 6000);
         a->setSpacing(450);
         b->setSpacing(600);
         f.Select({a, b});
       },
       "Some of the selected spans have different properties (Description, Span Rotation or Spacing)."},
      {"overlapping",
       [](PlanCompFixture& f) {
         f.Span(0, 1000, -500);
         f.Select({f.Span(0, 3000), f.Span(1000, 4000, -2000)});
       },
       "Span number 2 and Span number 3 are overlaping."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    while (plan->numberOfDraftSpans() > 0) plan->RemoveDraftSpan(plan->GetDraftSpan(1));
    r.draw(*this);
    plan->UpdateSelectedItems();
    Mark(QStringLiteral("P"), mt_CompDraft);
    comp->setCurrentMember(comp->GetMember(1));
    const int before = comp->numberOfMembers();
    for (auto create : {+[](VeskPlanCompMarks& m) { return m.CreatePrimary(); },
                        +[](VeskPlanCompMarks& m) { return m.CreateAlternativeGeometry(); }}) {
      VeskHeadlessMessages().clear();
      EXPECT_FALSE(create(marks));
      EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(r.message)});
      EXPECT_EQ(comp->numberOfMembers(), before);
      EXPECT_EQ(undo.undoCount(), 0);
    }
    EXPECT_EQ(forms, 0);
  }
}

}  // namespace

namespace {

class PlanMarksCalculation : public PlanCompFixture {
 protected:
  void SetUp() override {
    PlanCompFixture::SetUp();
    previous = CompMemberEngine();
    SetCompMemberEngine(&engine);
    // B1 over one span, B2 and B3 over the next two, each passing its own
    // input check so that only the engine decides.
    VeskDraftSpanClass* spans[] = {Span(0, 3000), Span(3000, 6000), Span(6000, 9000)};
    for (int i = 0; i < 3; ++i) {
      VeskCompMemberClass* m = Mark(QStringLiteral("B%1").arg(i + 1), mt_CompDraft);
      Select({spans[i]});
      plan->UpdateCompMember(*m, true);
      m->restraintData()->setIsDefined(true);
      m->validateInput = [](VeskCompMemberClass&) { return true; };
    }
    span1 = spans[0];
  }
  void TearDown() override {
    SetCompMemberEngine(previous);
    PlanCompFixture::TearDown();
  }
  StandInEngine engine;
  IVeskCompMemberEngine* previous = nullptr;
  VeskDraftSpanClass* span1 = nullptr;
};

TEST_F(PlanMarksCalculation, AMarkThatRaisesIsHeldAndTheOthersAreStillCalculated) {
  engine.raising << QStringLiteral("B2");
  VeskHeadlessMessages().clear();
  VeskProgressWindow window;
  EXPECT_TRUE(marks.CalculateAll(window));
  // The mark holds itself quietly; the run tells which one failed.
  EXPECT_EQ(Messages(), QStringList{"Failed to calculate member B2"});
  EXPECT_EQ(CompMemberEngine(), &engine) << "the installed engine is back";
  EXPECT_EQ(engine.calculated, (QStringList{"B1", "B2", "B3"}));
  EXPECT_EQ(comp->GetMemberByMarkName(QStringLiteral("B1"))->calculationStatus(), cst_CalculationPass);
  EXPECT_NE(comp->GetMemberByMarkName(QStringLiteral("B2"))->calculationStatus(), cst_CalculationPass)
      << "a raise is never a pass";
  EXPECT_EQ(comp->GetMemberByMarkName(QStringLiteral("B3"))->calculationStatus(), cst_CalculationPass);
  // The plan follows: B1's span designed and passing.
  EXPECT_TRUE(span1->isDesigned());
  EXPECT_TRUE(span1->calculatedOk());
  EXPECT_EQ(window.statusLabel(1), QStringLiteral("Calculating : "));
}

TEST_F(PlanMarksCalculation, TheCurrentMarkAloneIsCalculatedAndItsSpansFollow) {
  comp->setCurrentMember(comp->GetMemberByMarkName(QStringLiteral("B1")));
  EXPECT_FALSE(span1->calculatedOk() && comp->GetMember(1)->calculationStatus() == cst_CalculationPass);
  marks.CalculateCurrent();
  EXPECT_EQ(engine.calculated, QStringList{"B1"});
  EXPECT_TRUE(span1->isDesigned());
  EXPECT_TRUE(span1->calculatedOk());
  // A mark whose restraints were never given is restrained as the plan
  // supports it, then calculated.
  auto* b2 = static_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B2")));
  b2->restraintData()->setIsDefined(false);
  comp->setCurrentMember(b2);
  engine.calculated.clear();
  marks.CalculateCurrent();
  EXPECT_TRUE(b2->restraintData()->isDefined());
  EXPECT_EQ(engine.calculated, QStringList{"B2"});
  EXPECT_EQ(b2->calculationStatus(), cst_CalculationPass);
  engine.calculated = QStringList{"B1"};
  // The module's own mark is not the plan's to calculate.
  comp->setCurrentMember(Mark(QStringLiteral("C1"), mt_Comp));
  marks.CalculateCurrent();
  EXPECT_EQ(engine.calculated, QStringList{"B1"});
}

// What Redo puts back is what the user saw before Undo: the marks as
// calculated, their spans passing, never a mark that was never calculated.
TEST_F(PlanMarksCalculation, RedoPutsBackTheMarksAsCalculated) {
  // Marks put back by Undo have no stand-in check: every mark passes its
  // own check, set again before each calculation can run.
  const auto valid = [this] {
    for (const auto& m : comp->memberList())
      static_cast<VeskCompMemberClass*>(m.get())->validateInput = [](VeskCompMemberClass&) { return true; };
  };
  marks.hooks().newMark = [this, valid](VeskCompMemberClass*) -> VeskCompMemberClass* {
    VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
    m->setMarkName(QStringLiteral("B9"));
    comp->setCurrentMember(m);
    valid();
    return m;
  };
  marks.hooks().progress = [valid](int, int) { valid(); };
  VeskDraftSpanClass* free = Span(0, 3000, -3000);
  const auto mark = [this](const char* name) { return comp->GetMemberByMarkName(QLatin1String(name)); };
  const struct {
    const char* what;
    std::function<bool()> create;
    std::vector<const char*> passing;
  } rows[] = {
      {"a primary", [&] { Select({free}); return marks.CreatePrimary(); }, {"B9"}},
      {"a run of alternatives, every mark calculated after it",
       [&] {
         comp->setCurrentMember(mark("B1"));
         Select({free});
         return marks.CreateMultiple(false, false);
       },
       {"B1~G1", "B2", "B3"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(r.create());
    for (const char* m : r.passing) EXPECT_EQ(mark(m)->calculationStatus(), cst_CalculationPass) << m;
    EXPECT_TRUE(free->calculatedOk());
    undo.Undo(road->model());
    EXPECT_FALSE(free->isDesigned());
    undo.Redo(road->model());
    for (const char* m : r.passing) EXPECT_EQ(mark(m)->calculationStatus(), cst_CalculationPass) << m << " after Redo";
    EXPECT_TRUE(free->isDesigned());
    EXPECT_TRUE(free->calculatedOk()) << "the span passes again";
    undo.Undo(road->model());
  }
  // A form's OK on a mark: the step holds the mark calculated again.
  comp->setCurrentMember(mark("B1"));
  valid();
  ASSERT_TRUE(marks.RecordMarks([&] {
    mark("B1")->SetToCalculate();
    return true;
  }));
  EXPECT_EQ(mark("B1")->calculationStatus(), cst_CalculationPass);
  undo.Undo(road->model());
  undo.Redo(road->model());
  EXPECT_EQ(mark("B1")->calculationStatus(), cst_CalculationPass) << "after Redo";
  EXPECT_TRUE(span1->calculatedOk());
}

// Marks shown by critical stress: a new result moves the mark (failing and
// held marks before passing ones), and the panel is told to fill its list
// again only when the order changed.
TEST_F(PlanMarksCalculation, ByCriticalStressTheCalculatedMarkIsSortedAgain) {
  VeskApplicationSettingsClass* app = Settings()->compSystemData()->applicationSettings();
  app->setDisplayInOrder(4);
  comp->SortMemberList(4);
  ASSERT_EQ(Names(), (QStringList{"B1", "B2", "B3"})) << "all held";
  comp->setCurrentMember(comp->GetMemberByMarkName(QStringLiteral("B1")));
  EXPECT_TRUE(marks.CalculateCurrent());
  EXPECT_EQ(Names(), (QStringList{"B2", "B3", "B1"})) << "B1 passes: after the held ones";
  EXPECT_FALSE(marks.CalculateCurrent()) << "calculated again, it stays";
  EXPECT_EQ(Names(), (QStringList{"B2", "B3", "B1"}));
  // Another order is not touched by a result.
  app->setDisplayInOrder(0);
  comp->setCurrentMember(comp->GetMemberByMarkName(QStringLiteral("B3")));
  EXPECT_FALSE(marks.CalculateCurrent());
  EXPECT_EQ(comp->GetMemberByMarkName(QStringLiteral("B3"))->calculationStatus(), cst_CalculationPass);
  EXPECT_EQ(Names(), (QStringList{"B2", "B3", "B1"}));
}

TEST_F(PlanMarksCalculation, HoldCalculationHoldsEveryMarkAndCancelStopsAfterTheCurrentOne) {
  Settings()->systemData.HoldCalculation = true;
  VeskProgressWindow held;
  marks.CalculateAll(held);
  EXPECT_TRUE(engine.calculated.isEmpty());
  for (const char* mark : {"B1", "B2", "B3"})
    EXPECT_EQ(comp->GetMemberByMarkName(QLatin1String(mark))->calculationStatus(), cst_CalculationHeld) << mark;
  EXPECT_FALSE(span1->calculatedOk()) << "a held mark's span is not shown passing";

  Settings()->systemData.HoldCalculation = false;
  VeskProgressWindow window;
  // Cancel pressed while B1 calculates: B1 finishes, nothing after it runs.
  engine.calculated.clear();
  static_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QStringLiteral("B1")))->validateInput = [&window](VeskCompMemberClass&) {
    window.Cancel();
    return true;
  };
  EXPECT_FALSE(marks.CalculateAll(window));
  EXPECT_EQ(engine.calculated, QStringList{"B1"});
}

}  // namespace
