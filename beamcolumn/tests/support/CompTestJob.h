#pragma once
// A small job of calculated beams built through the model classes, for the
// report and window tests: a real job model with empty libraries into which
// one precast section (600 x 300 N32), 4N20 bars each face and N32 support
// grade are put, and a beam/column model of simply supported concrete
// beams, each with its own dead load, calculated by the installed engine.
//
// A beam of span L under w kN/m dead load: R = wL/2 at each support,
// M* = wL^2/8 at midspan (working-stress combination 1, 1.0 G). The default
// beams are 4000 mm under 10 kN/m: R = 20 kN, M = 20 kNm.
#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>
#include <vector>

#include "../engine/driver/ConcreteBeamBuild.h"
#include "ConcreteMaterial.h"
#include "DefaultMaterialData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompModel.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskInputCheck.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskReportSummaryInterface.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

namespace comp_test_job {

// The job's precast 600 x 300 section, as "Precast" in the concrete library,
// with one grade of f'c 32 named N32.
inline ConcreteMaterialSizeClass* AddPrecastSection(VeskMaterialCollectionClass& libraries) {
  ConcreteMaterialClass* precast = libraries.concreteCollection()->CreateAndAddMaterial();
  precast->setName(QStringLiteral("Precast"));
  precast->setTypeOfConcrete(ct_MSF);
  ConcreteMaterialSizeClass* size = precast->CreateAndAddSize();
  size->setName(QStringLiteral("600x300"));
  size->setDepth(600);
  size->setWidth(300);
  ConcreteMaterialGradeClass* grade = size->CreateAndAddGrade();
  grade->setName(QStringLiteral("N32"));
  grade->setStrength(32);
  size->RecalculateProperties();
  return size;
}

// The example job's precast 600 x 300 over the default libraries: its grade
// the concrete library's N32, its Ec and density those AS 3600 Table 3.1.2
// gives that grade (30 100 MPa at 2400 kg/m3).
inline void AddExampleConcreteSection(VeskMaterialCollectionClass& libraries) {
  ConcreteMaterialSizeClass* size = AddPrecastSection(libraries);
  if (ConcreteMaterialGradeClass* n32 = libraries.concreteCollection()->GetGradeByName(QStringLiteral("N32")))
    n32->PastePropertiesTo(size->GetGrade(1), true);
  if (const DefaultConcreteGrade* table = DefaultConcreteGradeByName(QStringLiteral("N32"))) {
    size->setYmod(table->modulus);
    size->setDensity(table->density);
  }
  size->RecalculateProperties();
}

// The job's precast 600 x 300 N32 section, its N32 support grade and the
// N20 "Bars" of grade 500, for libraries without defaults.
inline void AddPrecastLibraryData(VeskMaterialCollectionClass& libraries) {
  AddPrecastSection(libraries);
  ConcreteMaterialGradeClass* support = libraries.concreteCollection()->CreateAndAddGrade();
  support->setName(QStringLiteral("N32"));
  support->setStrength(32);
  SteelMaterialClass* bars = libraries.steelCollection()->CreateAndAddMaterial();
  bars->setName(QStringLiteral("Bars"));
  bars->setTypeOfSteel(RB);
  SteelMaterialSizeClass* n20 = bars->CreateAndAddSize();
  n20->setName(QStringLiteral("N20"));
  n20->setDepth(20);
  n20->GetGrade(1)->setName(QStringLiteral("500"));
  n20->GetGrade(1)->setGradeValues(500);
  // Every property of the bar, as a valid library size has them:
  // CSA = pi x 20^2 / 4.
  n20->RecalculateProperties();
}

class CompTestJob {
 public:
  // count beams "B1" .. of one span each, calculated.
  explicit CompTestJob(int count = 3, bool calculate = true) {
    RegisterBeamColumnClasses();
    model = std::make_unique<VeskModelClass>(nullptr);
    // No database folder: three empty libraries.
    model->LoadJobLibraries(QString(), false, &settings, nullptr);
    // As a new job has it, when the report classes are registered.
    if (auto* summary = dynamic_cast<IVeskReportSummary*>(model->reportSummary())) summary->SetDefaults();
    AddLibraryData();
    auto compModel = std::make_unique<VeskCompModelClass>(model.get());
    comp = compModel.get();
    model->setModuleModel(jm_Comp, std::move(compModel));
    for (int i = 1; i <= count; ++i) AddBeam(QStringLiteral("B%1").arg(i), QStringLiteral("4000"), 10.0 + i - 1);
    if (calculate) CalculateAll();
  }

  // A beam on pins at the span ends with a dead load of w kN/m over it
  // (combination 1) and, with live, a point load of combination 2 at midspan.
  VeskCompMemberClass* AddBeam(const QString& mark, const QString& spans, double w, double live = 0) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->AddMember(concrete_beam_build::MakeConcreteBeam(comp, spans)));
    if (!m) return nullptr;
    m->setMarkName(mark);
    m->setDescription(QStringLiteral("Beam ") + mark);
    concrete_beam_build::ReinforceConcreteBeam(*m);
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("U"), QString::number(w));
    if (live > 0)
      concrete_beam_build::AddMemberLoad(*m, QStringLiteral("2"), QStringLiteral("P"), QString::number(live),
                                         QString::number(spans.split(QLatin1Char(' ')).first().toDouble() / 2));
    return m;
  }

  void CalculateAll() {
    for (int i = 1; i <= comp->numberOfMembers(); ++i) {
      ClearInputErrors();
      auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i));
      if (m) comp->CalculateMember(nullptr, m, true, false, &settings, nullptr);
    }
  }

  VeskCompMemberClass* Beam(int i) const { return dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i)); }

  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> model;
  VeskCompModelClass* comp = nullptr;

 private:
  void AddLibraryData() { AddPrecastLibraryData(*model->materialLibraries()); }
};

}  // namespace comp_test_job
