#pragma once
// The example job's three beams, built from the model classes: a timber, a
// steel and a concrete beam, each simply supported, with a dead (G) and a
// live (Q) uniformly distributed load, restraints defined, analysed about X
// for combination 1 = 1.35G and combination 2 = 1.2G + 1.5Q (AS/NZS 1170.0
// 4.2.2 (a), (b)), and designed on a section of the default libraries (the
// concrete one, of the library's N32 and N20 bars, on the job's own precast
// section: the library holds grades and bars, no sections).
#include <QDir>
#include <QString>

#include <utility>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "CompMemberAnalysis.h"
#include "CompMemberDesign.h"
#include "CompResultSummary.h"
#include "ConcreteMaterial.h"
#include "DefaultMaterialData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"

#include "AxisCheckPoints.h"
#include "CompMemberEngine.h"
#include "McKCombinationCase.h"
#include "MemberCopeTaperData.h"
#include "MemberAxisAnalysis.h"
#include "MemberRestraintData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskInputCheck.h"

namespace comp_example {

struct ExampleBeam {
  const char* mark;
  const char* description;
  SpanMaterialTypeSet material;
  double span;        // mm
  double dead, live;  // kN/m
  // The section: library material, size (timber: depth x width) and grade.
  const char* library;
  const char* size;
  const char* grade;
};

// The timber beam is the one the README walks through: 4000 mm, G 2.0 and
// Q 1.5 kN/m.
inline const ExampleBeam kExampleBeams[] = {
    {"B1", "Timber lintel over the kitchen window", smt_Timber, 4000, 2.0, 1.5, "Seasoned Softwood", "290x45", "F27"},
    {"B2", "Steel beam under the first floor", smt_Steel, 6000, 3.0, 2.0, "Universal Beams", "410UB59.7", "300"},
    {"B3", "Concrete beam over the garage", smt_Concrete, 5000, 10.0, 5.0, "Precast", "600x300", "N32"},
};

// The job's libraries as a user's database folder holds them: the default
// libraries the first start writes, and a precast 600 x 300 section of the
// concrete library's N32 saved into it, as the library holds no sections.
// The folder becomes the user's database folder, so a job saved and opened
// again reads the same libraries.
inline void AddExampleLibraries(VeskModelClass& job, const QString& databaseFolder, VeskSystemDataClass* settings) {
  QDir().mkpath(databaseFolder);
  CreateDefaultLibraryFiles(databaseFolder);
  if (settings) settings->setDataBaseSystemPath(databaseFolder);
  job.LoadJobLibraries(databaseFolder, false, settings, nullptr);
  if (VeskMaterialCollectionClass* libraries = job.materialLibraries()) {
    comp_test_job::AddExampleConcreteSection(*libraries);
    job.SaveJobLibraries(nullptr);
  }
}

// The library's bars of B3: N20 of grade D500N.
inline constexpr const char* kExampleBarGrade = "D500N";

// The beam's section chosen by name in the job's libraries.
inline void ChooseExampleSection(VeskCompMemberClass& m, const ExampleBeam& b) {
  VeskCompMaterialDataClass* d = m.materialData();
  d->setSpanMaterialType(b.material);
  const QString library = QString::fromUtf8(b.library), size = QString::fromUtf8(b.size),
                grade = QString::fromUtf8(b.grade);
  if (b.material == smt_Timber) {
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(library);
    t->timberData.TimberGradeName.Assign(grade);
    t->timberData.DepthDimensionName.Assign(size.section(QLatin1Char('x'), 0, 0));
    t->timberData.WidthDimensionName.Assign(size.section(QLatin1Char('x'), 1, 1));
    t->FixUp();
  } else if (b.material == smt_Steel) {
    d->steelData()->SetNamesFromRecord(library, size, grade);
    d->steelData()->FixUp();
  } else {
    MemberSpanConcreteDataClass* c = d->concreteData();
    c->concreteData.ConcreteMaterialName.Assign(library);
    c->concreteData.ConcreteMaterialSizeName.Assign(size);
    c->concreteData.ConcreteMaterialGradeName.Assign(grade);
    c->FixUp();
    concrete_beam_build::ReinforceConcreteSection(*m.materialData(), QLatin1String(kDefaultBarMaterialName),
                                                  QLatin1String(kExampleBarGrade));
  }
}

inline TPoint3D ExampleAt(double x) { return TPoint3D{float(x), 0, 0}; }

// Each beam bears on a support of its own family: the timber lintel on F27
// seasoned softwood studs, the steel beam on the steel library's first
// support grade, the concrete beam on N32 concrete. Without a material the
// bearing check cannot be made and the beam is not calculated.
inline void SeatExampleSupport(VeskCompSupportMaterialClass& s, SpanMaterialTypeSet family,
                               const VeskCompModelClass& model) {
  s.supportData.MaterialType = family;
  s.supportData.TimberMaterialName.Assign(QStringLiteral("Seasoned Softwood"));
  s.supportData.TimberGradeName.Assign(QStringLiteral("F27"));
  const VeskModelClass* job = model.GetParent<VeskModelClass>();
  const VeskMaterialCollectionClass* libraries = job ? job->materialLibraries() : nullptr;
  if (libraries && libraries->steelCollection() && libraries->steelCollection()->numberOfSupportGrades() > 0)
    s.supportData.SteelGradeName.Assign(libraries->steelCollection()->GetSupportGrade(1)->name());
  s.supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
  s.FixUp();
}

// Adds the beam to the model, analysed and calculated (status pass).
inline VeskCompMemberClass* AddExampleBeam(VeskCompModelClass& model, const ExampleBeam& b,
                                           const VeskSystemDataClass* settings = nullptr) {
  VeskMemberClass* current = model.currentMember();
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->setMarkName(QLatin1String(b.mark));
  m->setDescription(QString::fromUtf8(b.description));
  m->compData.BM_lengthXAxis = QString::number(b.span);
  ChooseExampleSection(*m, b);
  m->CreateAndAddMemberSpan(true, ExampleAt(0), ExampleAt(b.span));
  for (double x : {0.0, b.span}) {
    VeskCompSupportClass* support = m->CreateAndAddMemberSupport(true, ExampleAt(x));
    support->setSupportType(mst_Pin);
    SeatExampleSupport(*support->material(), b.material, model);
  }
  m->restraintData()->setIsDefined(true);
  // The steel beam's ends are held against twisting by its connections at
  // both flanges (F ends, AS 4100 Cl 5.4.2.1); a floor beam's loads act on
  // its top flange.
  if (b.material == smt_Steel)
    for (double x : {0.0, b.span}) {
      VeskCompMemberRestraintClass* end = m->CreateAndAddRestraint(ExampleAt(x), 1);
      end->setTopType(mrt_Full);
      end->setBottomType(mrt_Full);
    }
  VeskCompCalculationDataClass* data = m->calculationDataX();
  data->CreateAndAddCommonSpanData(b.material);
  // The input: one load row per case, uniformly distributed over the span:
  // G in the dead-load case "A", Q in case "2", the live load of
  // combination 2, as a user types them.
  for (const auto& [w, loadCase] : {std::pair{b.dead, "A"}, std::pair{b.live, "2"}}) {
    VeskCompMemberLoadClass* row = m->memberLoadsX()->CreateAndAddMemberLoad();
    row->setLoadCase(QLatin1String(loadCase));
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
  // k1, the timber's load-duration factor (AS 1720.1 Table 2.3): 0.57 for
  // the permanent 1.35G, 0.80 for 1.2G + 1.5Q with a floor live load.
  // psiS, the short-term factor of a residential floor's live load for the
  // serviceability heading (AS/NZS 1170.0 Table 4.1): 0.7.
  const struct {
    int combination;
    const char* heading;
    double g, q, k1, psiS;
  } combinations[] = {{1, "DL", 1.35, 0, 0.57, 0}, {2, "BC2", 1.2, 1.5, 0.80, 0.7}};
  for (const auto& c : combinations) {
    VeskCompLoadCombinationDataClass* lc = data->LCCollection()->GetLoadCombination(c.combination);
    lc->setName(QLatin1String(c.heading));
    lc->setAppliedAxis(true);
    for (McKCombinationCaseClass* set : lc->combinationCases()) {
      set->GetCombinationFact(1)->setFact(c.g);
      set->GetCombinationFact(2)->setFact(c.q);
      set->setK1Beam(c.k1);
      set->setK1Joint(c.k1);
    }
    // Each combination is named after its heading, whose factors the
    // printed tables list: "DL" (1.35G, the dead-load heading without a
    // live factor) and "BC2" (1.2G + 1.5Q), shown together as "DL+BC2".
    VeskCompLCFactorsCollectionClass* headings = m->LCFactorsCollection();
    if (VeskCompLoadCombinationFactorsClass* h =
            headings ? headings->GetLoadCombinationFactorsByName(QLatin1String(c.heading)) : nullptr) {
      h->lSStrength()->setDeadLoad(c.g);
      h->lSStrength()->setLiveLoad(c.q);
      // The heading's k1 is what a calculation of the saved job takes.
      h->lSStrength()->setK1Beam(c.k1);
      h->lSStrength()->setK1Joint(c.k1);
      h->lSServiceability()->setDeadLoad(1.0);
      h->lSServiceability()->setLiveLoad(c.psiS);
    }
    VeskCompLoadCombinationDataClass* input = m->LCCollectionX()->GetLoadCombination(c.combination);
    input->setName(QLatin1String(c.heading));
    input->setAppliedAxis(true);
    for (McKCombinationCaseClass* set : input->combinationCases()) {
      set->GetCombinationFact(1)->setFact(c.g);
      set->GetCombinationFact(2)->setFact(c.q);
    }
  }
  // The stress ratio a check may reach, as a new job sets it.
  m->memberData.AllowableStress = 1.0;
  ClearInputErrors();
  // The span's record from its library section, as a calculation takes it.
  SetMemberCopeTaperData(*m, lat_XAxis, settings);
  BuildCalculationCheckPoints(*m, lat_XAxis, settings, false, false);
  CreateReactionRecords(*m, lat_XAxis);
  AnalyseMemberAxis(*m, lat_XAxis, nullptr, false, nullptr);
  data->UpdateCombinationDataList(data->LCCollection()->numberOfLoadCombinations());
  const SpanDeflectionLimitsFor limits = MemberDeflectionLimits(*m);
  DesignCompMemberAxis(*m, settings, lat_XAxis, nullptr, limits);
  UpdateCompResultSummary(*m, settings, limits);
  InstalledCompMemberEngine()->UpdateCompResultEnvelope(*m);
  m->compData.currentLCIndex = 2;
  m->setCalculated(true);
  m->setCalculationStatus(cst_CalculationPass);
  m->validateInput = [](VeskCompMemberClass&) { return true; };
  model.setCurrentMember(current ? current : m);
  return m;
}

inline void AddExampleBeams(VeskCompModelClass& model, const VeskSystemDataClass* settings = nullptr) {
  std::vector<VeskCompMemberClass*> beams;
  for (const ExampleBeam& b : kExampleBeams) beams.push_back(AddExampleBeam(model, b, settings));
  // Adding a mark asks the others to be calculated again.
  for (VeskCompMemberClass* m : beams) {
    m->setCalculated(true);
    m->setCalculationStatus(cst_CalculationPass);
  }
}

}  // namespace comp_example
