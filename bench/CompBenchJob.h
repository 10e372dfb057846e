#pragma once
// A user's job for the beam/column benchmarks: the default libraries
// written to a database folder and read back by the job, a beam/column
// model in it, and the typical marks of CompTypicalMark.h.
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "../beamcolumn/tests/support/CompTypicalMark.h"
#include "DefaultMaterialData.h"
#include "VeskCompModel.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace comp_bench {

using comp_typical_mark::AddTypicalMark;
using comp_typical_mark::MarkPart;

class CompBenchJob {
 public:
  CompBenchJob() {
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
  // n typical marks B1 .. Bn more.
  void AddMarks(int n, MarkPart upTo = MarkPart::All) {
    const int first = comp->numberOfMembers() + 1;
    for (int i = first; i < first + n; ++i) AddTypicalMark(*job, *comp, i, upTo);
  }
  // "Calculate all" of the model, as the module window runs it.
  bool CalculateAll() {
    ClearInputErrors();
    return comp->CalculateAllMembers(true, true, false, &settings, nullptr);
  }

  QTemporaryDir dir;
  QString database;
  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> job;
  VeskCompModelClass* comp = nullptr;
};

}  // namespace comp_bench
