#pragma once
// A job with a beam/column model and a framing plan whose spans are drawn
// the way the plan editor draws them (ends shared at common nodes).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "BracingPlanEditFixture.h"
#include "VeskBracingModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskMessages.h"
#include "VeskModel.h"

namespace framing_test {

using bracing_test::DrawnLine;

struct MemberPlan {
  MemberPlan() {
    bracing_test::RegisterBracingTestClasses();
    job.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&job));
    job.setModuleModel(jm_Bracing, std::make_unique<VeskBracingModelClass>(&job));
    beams = static_cast<VeskCompModelClass*>(job.compModel());
    plan = static_cast<VeskBracingModelClass*>(job.bracingModel());
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    VeskHeadlessMessages().clear();
  }
  // Along X at height y (mm), from x1 to x2.
  VeskDraftSpanClass* Span(float x1, float x2, float y = 0) {
    return plan->CreateAndAddDraftSpan(DrawnLine({x1, y, 0}, {x2, y, 0}));
  }
  VeskDraftSpanClass* Span(const TPoint3D& a, const TPoint3D& b) {
    return plan->CreateAndAddDraftSpan(DrawnLine(a, b));
  }
  VeskCompMemberClass* Member(MemberTypeSet type = mt_CompDraft) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(beams->CreateAndAddMember(false));
    if (m) m->setMemberType(type);
    return m;
  }
  void Select(std::initializer_list<VeskDraftSpanClass*> spans) {
    plan->SetSelectedState(false);
    for (VeskDraftSpanClass* s : spans) s->setSelected(true);
    plan->UpdateSelectedItems();
  }
  // The member built from these spans alone.
  VeskCompMemberClass* Build(std::initializer_list<VeskDraftSpanClass*> spans) {
    VeskCompMemberClass* m = Member();
    Select(spans);
    if (m) plan->UpdateCompMember(*m, true);
    return m;
  }
  static VeskCompSupportClass* Support(VeskCompMemberClass& m, int i) { return m.GetMemberXYSupport(true, i); }
  static QString Messages() {
    QStringList texts;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
    return texts.join(QLatin1Char('|'));
  }

  VeskModelClass job{nullptr};
  VeskCompModelClass* beams = nullptr;
  VeskBracingModelClass* plan = nullptr;
};

}  // namespace framing_test
