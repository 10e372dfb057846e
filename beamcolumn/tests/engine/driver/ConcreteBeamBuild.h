#pragma once
// A reinforced concrete beam as the calculation tests and benchmark build
// it: pinned spans from the span text, the job's "Precast" 600 x 300 N32
// section on every span, restraints set, supports bearing on N32 concrete,
// and on request 4N20 "Bars" 60 from the bottom and 60 from the top face.
// The job supplies the libraries.
#include <QString>
#include <cmath>
#include <memory>

#include "LongitudinalBarGroup.h"
#include "MemberRestraintData.h"
#include "MemberSpanConcreteData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompReinforcement.h"
#include "VeskCompSupportMaterial.h"

namespace concrete_beam_build {

// The job's "Precast" 600 x 300 N32 section, its properties worked out.
template <typename Job>
void AddPrecastSection(Job& job) {
  job.AddConcrete(QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), 600, 300, QStringLiteral("N32"), 32)
      ->GetSize(1)
      ->RecalculateProperties();
}

// The job's "Bars" of N20 (AS/NZS 4671: 20 mm, 314.16 mm2, 2.47 kg/m at
// 7,850 kg/m3, fsy 500 MPa), a size valid enough to be drawn.
template <typename Job>
void AddN20Bars(Job& job) {
  SteelMaterialSizeClass* n20 =
      job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N20"), QStringLiteral("500"))->GetSize(1);
  n20->setDepth(20);
  n20->setMass(2.47);
  n20->RecalculateProperties();  // the second moments a valid size needs
  n20->setCsa(M_PI * 20 * 20 / 4);
  n20->GetGrade(1)->setGradeValues(500);
}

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

// 4N20 (1256.6 mm2) each side, d = 540 either way, of the job's "Bars" or
// of the bar material and grade named.
inline void ReinforceConcreteSection(VeskCompMaterialDataClass& d, const QString& material = QStringLiteral("Bars"),
                                     const QString& grade = QStringLiteral("500")) {
  VeskCompReinforcementClass* r = d.concreteData()->reinforcement();
  LongitudinalBarGroupClass* g = r->CreateAndAddBarGroup();
  g->setShapeType(bgt_Line);
  VeskCompReinforcementDataClass* face = g->GetSubgroup(bsgt_User);
  for (int y : {60, 540})
    for (int x : {50, 117, 183, 250}) {
      LongitudinalBarClass* bar = face->CreateAndAddLongitudinalBar();
      bar->setName(face->GetNextLongitudinalBarName(QStringLiteral("Bar")));
      bar->setReferencePoint({x, y});
      bar->reinforcementMaterialData.MaterialName.Assign(material);
      bar->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N20"));
      bar->reinforcementMaterialData.MaterialGradeName.Assign(grade);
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
