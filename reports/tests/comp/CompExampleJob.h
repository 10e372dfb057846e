#pragma once
// The committed example job opened as a user's job: the default libraries
// and the job's precast section in a database folder, the committed
// beam/column model file, every beam chosen for printing.
#include <QDir>
#include <memory>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "DefaultMaterialData.h"
#include "VeskCompMember.h"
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

}  // namespace reports_test
