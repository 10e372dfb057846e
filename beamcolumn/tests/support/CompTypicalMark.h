#pragma once
// The typical mark a designer enters: two spans of a 310UB40.4 grade 300
// ("4200 4200") on steel supports of the library's first support grade,
// G 5 kN/m (load case A) and Q 10 kN/m (case 2) along it, and two point
// loads, G 8 kN at 2100 and Q 12 kN at 6300; restrained at both flanges
// at each support, as the restraint editor leaves a beam. Made in the
// beam/column model of a job whose default libraries are loaded.
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "DefaultMaterialData.h"
#include "MemberRestraintData.h"
#include "MemberSpanSteelData.h"
#include "SteelSupportGrade.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskJobModules.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

namespace comp_typical_mark {

inline void AddLoad(VeskCompMemberClass& m, const char* loadCase, const char* type, const char* magnitude,
                    const char* location = "") {
  VeskCompMemberLoadClass* l = m.memberLoadsX()->CreateAndAddMemberLoad();
  l->setLoadCase(QString::fromLatin1(loadCase));
  l->setLoadType(QString::fromLatin1(type));
  l->setMagnitude(QString::fromLatin1(magnitude));
  l->setLocation(QString::fromLatin1(location));
}

// The parts of a typical mark in the order it is entered.
enum class MarkPart { Spans, Section, Supports, Loads, All };

// The typical mark "B<i>", added to the model of a job whose libraries are
// loaded; upTo stops after that part.
inline VeskCompMemberClass* AddTypicalMark(VeskModelClass& job, VeskCompModelClass& comp, int i,
                                           MarkPart upTo = MarkPart::All) {
  auto made = VeskCompMemberClass::CreateMember(&comp);
  made->compData.BM_lengthXAxis = QStringLiteral("4200 4200");
  made->RecalculateSpans(lat_XAxis);
  for (double x : {0.0, 4200.0, 8400.0}) {
    VeskCompMemberRestraintClass* r = made->CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
    r->setTopType(mrt_Full);
    r->setBottomType(mrt_Full);
  }
  made->restraintData()->setIsDefined(true);
  auto* m = dynamic_cast<VeskCompMemberClass*>(comp.AddMember(std::move(made)));
  m->setMarkName(QStringLiteral("B%1").arg(i));
  m->setDescription(QStringLiteral("Steel beam B%1").arg(i));
  m->setCurrPrintToComps(true);
  if (upTo == MarkPart::Spans) return m;
  VeskCompMaterialDataClass* d = m->materialData();
  d->setSpanMaterialType(smt_Steel);
  d->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"),
                                     QStringLiteral("300"));
  d->steelData()->FixUp();
  if (upTo == MarkPart::Section) return m;
  // On the library's first steel support grade.
  VeskSteelMaterialCollectionClass* steel = job.materialLibraries()->steelCollection();
  for (int k = 1; k <= m->GetNumberOfMemberXYSupports(true); ++k) {
    VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, k)->material();
    s->supportData.MaterialType = smt_Steel;
    if (steel->numberOfSupportGrades() > 0) s->supportData.SteelGradeName.Assign(steel->GetSupportGrade(1)->name());
    s->FixUp();
  }
  if (upTo == MarkPart::Supports) return m;
  AddLoad(*m, "A", "U", "5");
  AddLoad(*m, "2", "U", "10");
  AddLoad(*m, "A", "P", "8", "2100");
  AddLoad(*m, "2", "P", "12", "6300");
  return m;
}

// A user's job: the default libraries written to a database folder and
// read back by the job, with a beam/column model in it.
struct TypicalMarkJob {
  TypicalMarkJob() {
    database = dir.path() + QStringLiteral("/database/");
    QDir().mkpath(database);
    CreateDefaultLibraryFiles(database);
    settings.setDataBaseSystemPath(database);
    job = std::make_unique<VeskModelClass>(nullptr);
    job->LoadJobLibraries(database, false, &settings, nullptr);
    auto model = std::make_unique<VeskCompModelClass>(job.get());
    comp = model.get();
    job->setModuleModel(jm_Comp, std::move(model));
  }

  QTemporaryDir dir;
  QString database;
  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
};

}  // namespace comp_typical_mark
