#pragma once
// A bracing plan that names library items its library lacks, as a plan from
// another office opens: the names stand in the walls' and voids' records
// and the fix-up finds no item for them.
#include <memory>

#include "BracingJobTestSupport.h"
#include "VeskBracingUpdateDataPresenter.h"
#include "VeskBracingWallData.h"
#include "VoidDataSet.h"
#include "WallDataSet.h"

namespace bracing_repair_test {

using BP = VeskBracingUpdateDataPresenter;

class BracingRepairFixture : public bracing_job_test::BracingJobFixture {
 protected:
  void SetUp() override {
    BracingJobFixture::SetUp();
    FillLibrary();
    m16 = group->CreateAndAddFastener();
    m16->setName(QStringLiteral("M16 rod"));
    DrawWalls();
    Renumber();
    // As a plan read from its file stands: every wall fixed up once.
    for (int i = 1; i <= bracing->numberOfWallData(); ++i) bracing->GetWallData(i)->FixUp();
  }
  void Renumber() { bracing->RenumberComponents(); }

  // The wall's record names a definition the library lacks.
  static void MissDefinition(VeskBracingWallDataClass* wall, const QString& name) {
    wall->wallData.WallDefinitionName.Assign(name);
    wall->FixUp();
  }
  static void MissWallFastener(VeskBracingWallDataClass* wall, const QString& group, const QString& fastener) {
    wall->wallData.FastenerGroupName.Assign(group);
    wall->wallData.FastenerName.Assign(fastener);
    // As read from the file: no names were missing before the fix-up.
    wall->missingData()->setFastenerGroupName(QString());
    wall->missingData()->setFastenerName(QString());
    wall->FixUp();
  }
  static void MissVoidType(VeskBracingVoidClass* v, const QString& name) {
    v->voidData.CommonVoidName.Assign(name);
    v->FixUp();
  }
  static void MissVoidFastener(VeskBracingVoidClass* v, const QString& group, const QString& fastener) {
    v->voidData.FastenerGroupName.Assign(group);
    v->voidData.FastenerName.Assign(fastener);
    v->missingData()->setFastenerGroupName(QString());
    v->missingData()->setFastenerName(QString());
    v->FixUpFastener();
  }

  std::unique_ptr<BP> Presenter(const VeskBracingUpdateDescriptor& d, bool replace) const {
    auto p = std::make_unique<BP>(d, replace);
    p->SetModel(bracing);
    p->Refresh();
    return p;
  }
  // Chooses the library entry of that name; fails the test without one.
  static void Choose(BP& p, BP::Level level, const char* name) {
    const int i = p.list(level).names.indexOf(QLatin1String(name));
    ASSERT_GE(i, 0) << name << " is not offered";
    p.Choose(level, i);
  }

  VeskBracingFastenerClass* m16 = nullptr;
};

}  // namespace bracing_repair_test
