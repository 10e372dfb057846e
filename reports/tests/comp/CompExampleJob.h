#pragma once
// The committed example job opened as a user's job: the default libraries
// and the job's precast section in a database folder, the committed
// beam/column model file, every beam chosen for printing.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "CompReportDrawers.h"
#include "DefaultMaterialData.h"
#include "PrintCompSchedule.h"
#include "ReportsTestSupport.h"
#include "SteelSupportGrade.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskCompModelLoad.h"
#include "VeskJobModules.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace reports_test {

// The database folder goes to folder + "database/"; the beams' model into job.
inline VeskCompModelClass* OpenExampleBeams(VeskModelClass& job, const QString& folder,
                                            VeskSystemDataClass& settings) {
  RegisterBeamColumnClasses();
  const QString database = folder + QStringLiteral("/database/");
  QDir().mkpath(database);
  CreateDefaultLibraryFiles(database);
  settings.setDataBaseSystemPath(database);
  job.LoadJobLibraries(database, false, &settings, nullptr);
  comp_test_job::AddExampleConcreteSection(*job.materialLibraries());
  std::unique_ptr<VeskCompModelClass> model = LoadCompModelFile(
      &job, database, QStringLiteral(ZURI_EXAMPLES_DIR "/ThreeBeams/"), QStringLiteral("ThreeBeams"), nullptr, &settings);
  VeskCompModelClass* comp = model.get();
  job.setModuleModel(jm_Comp, std::move(model));
  FixUpModuleModelAfterLoading(comp, database, nullptr, true, &settings);
  job.RenumberComponents();
  job.FixUp();
  for (int i = 1; i <= comp->numberOfMembers(); ++i)
    dynamic_cast<VeskCompMemberClass*>(comp->GetMember(i))->setCurrPrintToComps(true);
  return comp;
}

// Each beam on supports of its own family, as the committed file seats
// them (F27 seasoned softwood, the steel library's first support grade,
// N32), or all on F27 timber pads.
inline void SeatExampleSupports(VeskModelClass& job, VeskCompModelClass& comp, bool timberPads = false) {
  VeskMaterialCollectionClass* libraries = job.materialLibraries();
  for (int i = 1; i <= comp.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp.GetMember(i));
    const SpanMaterialTypeSet family = timberPads ? smt_Timber : m->materialData()->spanMaterialType();
    for (int k = 1; k <= m->GetNumberOfMemberXYSupports(true); ++k) {
      VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, k)->material();
      s->supportData.MaterialType = family;
      s->supportData.TimberMaterialName.Assign(QStringLiteral("Seasoned Softwood"));
      s->supportData.TimberGradeName.Assign(QStringLiteral("F27"));
      if (libraries->steelCollection()->numberOfSupportGrades() > 0)
        s->supportData.SteelGradeName.Assign(libraries->steelCollection()->GetSupportGrade(1)->name());
      s->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
      s->FixUp();
    }
    m->SetToCalculate();
  }
}

// A test of the example job opened as a user's job, printed through the
// beam/column drawers, every beam chosen for printing.
class ExampleJobFixture : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterCompReportDrawers(table);
    RegisterCompScheduleDrawer(table);
    job = std::make_unique<VeskModelClass>(nullptr);
    comp = OpenExampleBeams(*job, dir.path(), settings);
    settings.systemData.PrintingJobSummary = true;
  }
  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
};

}  // namespace reports_test
