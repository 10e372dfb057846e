#pragma once
// The example job's three beams, built from the model classes: a timber, a
// steel and a concrete beam, each simply supported, with a dead (G) and a
// live (Q) uniformly distributed load, restraints defined, analysed about X
// for combination 1 = 1.35G and combination 2 = 1.2G + 1.5Q (AS/NZS 1170.0
// 4.2.2 (a), (b)).
#include <QString>

#include "AxisCheckPoints.h"
#include "CompMemberEngine.h"
#include "McKCombinationCase.h"
#include "MemberAxisAnalysis.h"
#include "MemberRestraintData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskInputCheck.h"

namespace comp_example {

struct ExampleBeam {
  const char* mark;
  const char* description;
  SpanMaterialTypeSet material;
  double span;        // mm
  double dead, live;  // kN/m
  double youngs;      // MPa
  double ixx;         // mm4
};

// The timber beam is the one the README walks through: 4000 mm, G 2.0 and
// Q 1.5 kN/m. Stiffness only shapes deflections, not the actions of a
// simply supported beam.
inline const ExampleBeam kExampleBeams[] = {
    {"B1", "Timber lintel over the kitchen window", smt_Timber, 4000, 2.0, 1.5, 10000, 46.7e6},
    {"B2", "Steel beam under the first floor", smt_Steel, 6000, 3.0, 2.0, 200000, 86.4e6},
    {"B3", "Concrete beam over the garage", smt_Concrete, 5000, 10.0, 5.0, 30000, 5.4e9},
};

inline TPoint3D ExampleAt(double x) { return TPoint3D{float(x), 0, 0}; }

// Adds the beam to the model, analysed and calculated (status pass).
inline VeskCompMemberClass* AddExampleBeam(VeskCompModelClass& model, const ExampleBeam& b) {
  VeskMemberClass* current = model.currentMember();
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->setMarkName(QLatin1String(b.mark));
  m->setDescription(QString::fromUtf8(b.description));
  m->compData.BM_lengthXAxis = QString::number(b.span);
  m->materialData()->setSpanMaterialType(b.material);
  m->CreateAndAddMemberSpan(true, ExampleAt(0), ExampleAt(b.span));
  for (double x : {0.0, b.span}) m->CreateAndAddMemberSupport(true, ExampleAt(x))->setSupportType(mst_Pin);
  m->restraintData()->setIsDefined(true);
  VeskCompCalculationDataClass* data = m->calculationDataX();
  SpanMaterialDataClass* section = data->CreateAndAddCommonSpanData(b.material)->spanMaterialData();
  section->basicData.YMod = b.youngs;
  section->basicData.Ixx = b.ixx;
  // The input: one load row per case, uniformly distributed over the span.
  for (double w : {b.dead, b.live}) {
    VeskCompMemberLoadClass* row = m->memberLoadsX()->CreateAndAddMemberLoad();
    row->setLoadType(QStringLiteral("U"));
    row->setMagnitude(QString::number(w, 'f', 1));
    row->setLocation(QStringLiteral("0"));
    m->LCCollectionX()->CreateAndAddLoadCase11()->setToApply(true);
  }
  for (double w : {b.dead, b.live}) {
    VeskCompCalcLoadCaseClass* c = data->calcLCCollection()->CreateAndAddLoadCase1();
    const QString magnitude = QString::number(w, 'f', 1);
    c->setLoadType(QStringLiteral("U"));
    c->setMag(magnitude);
    c->setMagnitude(magnitude);
    c->setLocation(QStringLiteral("0"));
    c->calcData.ToApply = true;
    c->calcData.LocationAlong = true;
    c->calcData.SameAxis = true;
    data->LCCollection()->CreateAndAddLoadCase11()->setToApply(true);
  }
  const struct {
    int combination;
    const char* heading;
    double g, q;
  } combinations[] = {{1, "1.35G", 1.35, 0}, {2, "1.2G + 1.5Q", 1.2, 1.5}};
  for (const auto& c : combinations) {
    VeskCompLoadCombinationDataClass* lc = data->LCCollection()->GetLoadCombination(c.combination);
    lc->setName(QLatin1String(c.heading));
    lc->setAppliedAxis(true);
    for (McKCombinationCaseClass* set : lc->combinationCases()) {
      set->GetCombinationFact(1)->setFact(c.g);
      set->GetCombinationFact(2)->setFact(c.q);
    }
    VeskCompLoadCombinationDataClass* input = m->LCCollectionX()->GetLoadCombination(c.combination);
    input->setName(QLatin1String(c.heading));
    input->setAppliedAxis(true);
    for (McKCombinationCaseClass* set : input->combinationCases()) {
      set->GetCombinationFact(1)->setFact(c.g);
      set->GetCombinationFact(2)->setFact(c.q);
    }
  }
  ClearInputErrors();
  BuildCalculationCheckPoints(*m, lat_XAxis, nullptr, false, false);
  CreateReactionRecords(*m, lat_XAxis);
  AnalyseMemberAxis(*m, lat_XAxis, nullptr, false, nullptr);
  InstalledCompMemberEngine()->UpdateCompResultEnvelope(*m);
  m->compData.currentLCIndex = 2;
  m->setCalculated(true);
  m->setCalculationStatus(cst_CalculationPass);
  m->validateInput = [](VeskCompMemberClass&) { return true; };
  model.setCurrentMember(current ? current : m);
  return m;
}

inline void AddExampleBeams(VeskCompModelClass& model) {
  std::vector<VeskCompMemberClass*> beams;
  for (const ExampleBeam& b : kExampleBeams) beams.push_back(AddExampleBeam(model, b));
  // Adding a mark asks the others to be calculated again.
  for (VeskCompMemberClass* m : beams) {
    m->setCalculated(true);
    m->setCalculationStatus(cst_CalculationPass);
  }
}

}  // namespace comp_example
