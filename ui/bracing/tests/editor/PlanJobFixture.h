#pragma once
// A job whose plan holds a floor "Ground" and its floor plane, without a
// window: the plan of the drawing, dialog and selection tests.
#include "BracingPlanEditFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskModel.h"

namespace bracing_test {

struct PlanJob {
  PlanJob() {
    RegisterBracingTestClasses();
    job.setModuleModel(jm_Bracing, std::make_unique<VeskBracingModelClass>(&job));
    plan = static_cast<VeskBracingModelClass*>(job.bracingModel());
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    plan->CreateAndAddFloorData()->setName(QStringLiteral("Ground"));
    plan->UpdateDrawingPlaneList();
    plane = plan->GetDrawingPlane(1);
  }
  VeskModelClass job{nullptr};
  VeskBracingModelClass* plan = nullptr;
  VeskDrawingPlaneClass* plane = nullptr;
};

}  // namespace bracing_test
