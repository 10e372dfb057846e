#pragma once
// A job on the job road holding a framing plan on floor "Ground" and a
// beam/column model, with the plan's mark creations on the module undo
// stack; the new-mark form answers from the test (a name, or Cancel).
#include <QStringList>

#include <stdexcept>

#include "BracingWindowTestSupport.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskDraftSpan.h"
#include "VeskPlanCompMarks.h"

namespace plan_comp_test {

// Passes every mark it is asked to, except those named to raise.
class StandInEngine : public IVeskCompMemberEngine {
 public:
  void CalculateCompMember(bool, VeskCompMemberClass& member, VeskSystemDataClass*, VeskProgressClass*) override {
    calculated << member.markName();
    if (raising.contains(member.markName())) throw std::runtime_error("no convergence");
    member.setCalculationStatus(cst_CalculationPass);
  }
  void CalculatePointLoadRigidData(VeskCompMemberClass&, bool) override {}
  void UpdateCompResultEnvelope(VeskCompMemberClass&) override {}
  bool FindCriticalCheckPoint(VeskCompMemberClass&, ActionTypeSet, int, double&) override { return false; }
  double GetCombinationReaction(VeskCompMemberClass&, bool, int, int) override { return 0; }
  double GetCombinationDeflection(VeskCompMemberClass&, bool, int, double) override { return 0; }
  QStringList calculated, raising;
};


class PlanCompFixture : public bracing_window_test::PlanWindowFixture {
 public:
  using PlanWindowFixture::plan;
  void SetUp() override {
    module_test::RegisterBeamColumnClassesOnce();
    PlanWindowFixture::SetUp();
    if (!road->model()->compModel())
      road->model()->setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(road->model()));
    comp = static_cast<VeskCompModelClass*>(road->model()->compModel());
    AddFloorAndWalls();
    marks.setJob(road->model());
    marks.setSettings(Settings());
    // The form: a mark of the name asked, recorded as the form records it.
    marks.hooks().newMark = [this](VeskCompMemberClass*) -> VeskCompMemberClass* {
      ++forms;
      if (formName.isEmpty()) return nullptr;
      auto* command = undo.DoCommand(std::make_unique<VeskPlanCompMarksCommand>(), 20);
      (void)command;
      VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
      m->setMarkName(formName);
      m->setDescription(QStringLiteral("Beam"));
      comp->setCurrentMember(m);
      return m;
    };
  }
  // Along x at z (mm) on the ground floor plane, all "Joist" (drawn
  // spans are numbered, and a run needs one description).
  VeskDraftSpanClass* Span(float x1, float x2, float z = -2000) { return Span({x1, 0, z}, {x2, 0, z}); }
  VeskDraftSpanClass* Span(const TPoint3D& a, const TPoint3D& b) {
    VeskDraftSpanClass* s = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine(a, b));
    s->setDescription(QStringLiteral("Joist"));
    return s;
  }
  void Select(std::initializer_list<VeskDraftSpanClass*> spans) {
    plan->SetSelectedState(false);
    for (VeskDraftSpanClass* s : spans) s->setSelected(true);
    plan->UpdateSelectedItems();
  }
  VeskCompMemberClass* Mark(const QString& name, MemberTypeSet type, VeskCompMemberClass* source = nullptr) {
    VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
    m->setMarkName(name);
    m->setMemberType(type);
    m->setSourceMember(source);
    return m;
  }
  QStringList Names() const {
    QStringList out;
    for (int i = 1; i <= comp->numberOfMembers(); ++i) out << comp->GetMember(i)->markName();
    return out;
  }
  QStringList Messages() const {
    QStringList all;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) all << r.Text;
    return all;
  }

  VeskCompModelClass* comp = nullptr;
  TController undo;
  VeskPlanCompMarks marks{undo};
  QString formName = QStringLiteral("B1");
  int forms = 0;
};

}  // namespace plan_comp_test
