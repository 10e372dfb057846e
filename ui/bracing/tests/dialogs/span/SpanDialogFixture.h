#pragma once
// A job whose plan holds a bearer and a joist framing into its middle, both
// of a 90 x 200 sawn timber span material, and a beam/column model with
// framing-plan marks: the span dialogs' plan.
#include <QCoreApplication>

#include "MemberSpanTimberData.h"
#include "PlanJobFixture.h"
#include "TimberMaterial.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskNode.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace span_dialog_test {

// The timber outlives the job whose materials name it.
struct SawnTimber {
  SawnTimber() {
    pine->setTypeOfTimber(CST);
    depth = pine->dimensionsCollection()->CreateAndAddDepth();
    depth->setSize(200);
    width = pine->dimensionsCollection()->CreateAndAddWidth();
    width->setSize(90);
  }
  std::unique_ptr<TimberMaterialClass> pine = TimberMaterialClass::CreateMaterial(nullptr);
  DepthDimensionClass* depth = nullptr;
  WidthDimensionClass* width = nullptr;
};

// The plan as it saves.
inline QString PlanXml(VeskBracingModelClass& plan) {
  VeskXMLWriter writer;
  writer.StartDocument();
  plan.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

struct SpanJob : SawnTimber, bracing_test::PlanJob {
  SpanJob() {
    WidgetTestApp();
    VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
    joist = library->CreateAndAddSpanMaterialData();
    joist->setName(QStringLiteral("Joist"));
    joist->setDescription(QStringLiteral("floor joist"));
    joist->timberData()->setMaterial(pine.get());
    joist->timberData()->setMaterialDepth(depth);
    joist->timberData()->setMaterialWidth(width);
    bearer = library->CreateAndAddSpanMaterialData();
    bearer->setName(QStringLiteral("Bearer"));
    bearer->setDescription(QStringLiteral("bearer"));
    bearer->setHAlignementType(ha_Left);
    bearer->setVAlignementType(va_Bottom);
    // The joist (red, first in the plan) ends on the bearer's middle.
    red = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1500, 0, -3000}, {1500, 0, 0}, true));
    blue = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, 0}, {3000, 0, 0}, true));
    red->setMaterialData(joist);
    blue->setMaterialData(joist);
    job.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&job));
    beams = static_cast<VeskCompModelClass*>(job.compModel());
  }
  // A framing-plan mark of one 3000 span.
  VeskCompMemberClass* AddMark(const QString& name, MemberTypeSet kind = mt_CompDraft) {
    auto* mark = dynamic_cast<VeskCompMemberClass*>(beams->CreateAndAddMember(false));
    mark->setMarkName(name);
    mark->setMemberType(kind);
    mark->setBM_lengthXAxis(QStringLiteral("3000"));
    return mark;
  }
  void SelectBoth() {
    red->setSelected(true);
    blue->setSelected(true);
    plan->UpdateSelectedItems();
  }
  VeskSystemDataClass settings{nullptr};
  VeskDraftSpanMaterialDataClass* joist = nullptr;
  VeskDraftSpanMaterialDataClass* bearer = nullptr;
  VeskDraftSpanClass* red = nullptr;
  VeskDraftSpanClass* blue = nullptr;
  VeskCompModelClass* beams = nullptr;
};

}  // namespace span_dialog_test
