#pragma once
// A reinforced concrete beam as the calculation tests and benchmark build
// it: pinned spans from the span text, the job's "Precast" 600 x 300 N32
// section on every span, restraints set, supports bearing on N32 concrete,
// and on request 4N20 "Bars" 60 from the bottom and 60 from the top face.
// The job supplies the libraries.
#include <QString>
#include <memory>

#include "LongitudinalBarGroup.h"
#include "MemberRestraintData.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompReinforcement.h"
#include "VeskCompSupportMaterial.h"

namespace concrete_beam_build {

// The "Precast" 600 x 300 N32 section on every span of the member's spans,
// its supports bearing on N32 concrete.
inline void ChoosePrecastMaterial(VeskCompMaterialDataClass& d) {
  d.setSpanMaterialType(smt_Concrete);
  MemberSpanConcreteDataClass* c = d.concreteData();
  c->concreteData.ConcreteMaterialName.Assign(QStringLiteral("Precast"));
  c->concreteData.ConcreteMaterialSizeName.Assign(QStringLiteral("600x300"));
  c->concreteData.ConcreteMaterialGradeName.Assign(QStringLiteral("N32"));
  c->FixUp();
}

inline void ChoosePrecastSection(VeskCompMemberClass& m) {
  ChoosePrecastMaterial(*m.materialData());
  for (int i = 1; i <= m.GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportMaterialClass* s = m.GetMemberXYSupport(true, i)->materialData();
    s->supportData.MaterialType = smt_Concrete;
    s->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
    s->FixUp();
  }
}

inline std::unique_ptr<VeskCompMemberClass> MakeConcreteBeam(VeskObjectClass* job, const QString& spans) {
  auto m = VeskCompMemberClass::CreateMember(job);
  m->compData.BM_lengthXAxis = spans;
  m->RecalculateSpans(lat_XAxis);
  m->restraintData()->setIsDefined(true);
  ChoosePrecastSection(*m);
  return m;
}

// 4N20 (1256.6 mm2) each side, d = 540 either way.
inline void ReinforceConcreteSection(VeskCompMaterialDataClass& d) {
  VeskCompReinforcementClass* r = d.concreteData()->reinforcement();
  LongitudinalBarGroupClass* g = r->CreateAndAddBarGroup();
  g->setShapeType(bgt_Line);
  VeskCompReinforcementDataClass* face = g->GetSubgroup(bsgt_User);
  for (int y : {60, 540})
    for (int x : {50, 117, 183, 250}) {
      LongitudinalBarClass* bar = face->CreateAndAddLongitudinalBar();
      bar->setName(face->GetNextLongitudinalBarName(QStringLiteral("Bar")));
      bar->setReferencePoint({x, y});
      bar->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Bars"));
      bar->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N20"));
      bar->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
      bar->FixUp();
    }
  r->UpdateBarList();
}

inline void ReinforceConcreteBeam(VeskCompMemberClass& m) { ReinforceConcreteSection(*m.materialData()); }

inline VeskCompMemberLoadClass* AddMemberLoad(VeskCompMemberClass& m, const QString& loadCase, const QString& type,
                                              const QString& magnitude, const QString& location = QString()) {
  VeskCompMemberLoadClass* l = m.memberLoadsX()->CreateAndAddMemberLoad();
  l->setLoadCase(loadCase);
  l->setLoadType(type);
  l->setMagnitude(magnitude);
  l->setLocation(location);
  return l;
}

}  // namespace concrete_beam_build
