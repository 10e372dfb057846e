#pragma once
// The I-joist J300 the manufactured-timber tests design and print: 300 deep,
// 90 x 45 flanges, a 10 web, EI 1000, GAW 10 (GA 1e7 N), with the limit-state
// capacities given, on a new timber material "Joist" of the kind given.
#include "../axis/AxisTestSupport.h"
#include "ManufacturedCode.h"
#include "MemberSpanTimberData.h"
#include "TimberMaterial.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"

namespace joist_test {

struct J300Joist {
  TimberMaterialClass* material = nullptr;
  TimberIBeamCodeClass* code = nullptr;
};

// The joist on the fixture's member, designed by limit state, with one
// uniform load case of 5 kN/m.
inline J300Joist AttachJ300Joist(beamcolumn_test::TestCompJobClass& job, axis_test::AxisMemberFixture& f,
                                 TimberType kind, double secondK12, const ManufacturedPropertiesRecord& limitState) {
  J300Joist j;
  j.material = job.AddTimber(QStringLiteral("Joist"), kind);
  j.material->SetK12(1, 1.0);
  j.material->SetK12(2, secondK12);
  j.code = j.material->CreateAndAddIBeamCode();
  j.code->setName(QStringLiteral("J300"));
  j.code->setDepth(300);
  j.code->setFlangeWidth(90);
  j.code->setFlangeDepthTop(45);
  j.code->setFlangeDepthBottom(45);
  j.code->setWebThick(10);
  j.code->setEI(1000);
  j.code->setGAW(10);
  j.code->setY_Mod(axis_test::kAxisYMod);
  j.code->setLimitStateData(limitState);
  VeskCompMemberClass& m = *f.member;
  m.compData.MarkDesignMethod = dmt_LimitState;
  m.materialData()->timberData()->setMaterial(j.material);
  m.materialData()->timberData()->setMaterialCode(j.code);
  VeskCompCalculationDataClass* data = f.data();
  data->LCCollection()->setMarkDesignMethod(dmt_LimitState);
  for (int i = 1; i <= data->numberOfCommonSpanData(); ++i) {
    SpanMaterialDataClass* r = data->GetSpanMaterialData(i);
    r->spanData.TypeOfTimber = kind;
    r->basicData.Depth = 300;
    r->basicData.NumberOf = 1;
  }
  f.AddCase({"U", "5", "0"});
  return j;
}

}  // namespace joist_test
