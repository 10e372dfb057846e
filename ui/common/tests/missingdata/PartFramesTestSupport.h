#pragma once
// The parts of a beam/column member that name library items of their own:
// built-up pieces, copes, haunches, facias and crossing members, named as a
// job file names them and linked to the hand-made library.
#include "CrossingData.h"
#include "FaciaData.h"
#include "MemberSpanCommonTimberData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompSupport.h"
#include "UpdateMaterialDataTestSupport.h"

namespace update_material_test {

class PartFramesTest : public UpdateMaterialDataTest {
 protected:
  void SetUp() override {
    UpdateMaterialDataTest::SetUp();
    // Steel a cope may take: "Equal Angles" (EA) 75x75x6 of grade 300, and
    // 90x90x8 with no grade set; a haunch takes the Universal Beams.
    SteelMaterialClass* ea = libs()->steelCollection()->CreateAndAddMaterial();
    ea->setName(QStringLiteral("Equal Angles"));
    ea->setTypeOfSteel(EA);
    SteelMaterialSizeClass* a = ea->CreateAndAddSize();
    a->setName(QStringLiteral("75x75x6"));
    a->GetGrade(1)->setName(QStringLiteral("300"));
    a->GetGrade(1)->setGradeValues(300);
    ea->CreateAndAddSize()->setName(QStringLiteral("90x90x8"));
    SteelMaterialSizeClass* ub = libs()->steelCollection()->GetMaterial(1)->CreateAndAddSize();
    ub->setName(QStringLiteral("200UB18.2"));  // no grade set
  }

  // The names of a timber-or-steel record, linked as a loaded job links
  // them: nothing recorded missing before.
  static void NameSet(VeskCommonMaterialSetClass* set, SpanMaterialTypeSet kind, const char* material,
                      const char* codeOrSize, const char* grade) {
    set->setSpanMaterialType(kind);
    set->missingTimberData()->setData = MaterialDataSetNames{};
    set->missingSteelData()->setData = MaterialDataSetNames{};
    if (kind == smt_Timber) {
      set->setData.TimberMaterialName.Assign(QString::fromLatin1(material));
      set->setData.ManufacturedCodeName.Assign(QString::fromLatin1(codeOrSize));
      set->setData.TimberGradeName.Assign(QString::fromLatin1(grade));
    } else {
      set->setData.SteelMaterialName.Assign(QString::fromLatin1(material));
      set->setData.SteelMaterialSizeName.Assign(QString::fromLatin1(codeOrSize));
      set->setData.SteelMaterialGradeName.Assign(QString::fromLatin1(grade));
    }
    set->FixUp();
  }
  static void NamePiece(TimberDataClass* t, const char* material, const char* grade, const char* depth,
                        const char* width) {
    t->timberData.TimberMaterialName.Assign(QString::fromLatin1(material));
    t->timberData.TimberGradeName.Assign(QString::fromLatin1(grade));
    t->timberData.DepthDimensionName.Assign(QString::fromLatin1(depth));
    t->timberData.WidthDimensionName.Assign(QString::fromLatin1(width));
    t->FixUp();
  }
  // A span whose material the library holds in full.
  static void CompleteSteel(VeskCompMaterialDataClass* d) { NameSteel(d, "Universal Beams", "310UB32.0", "300"); }
  static void CompleteTimber(VeskCompMaterialDataClass* d) { NameTimber(d, "MGP Pine", "MGP10", "90", "45"); }
  // A cope (or haunch) at one end applied, named and linked.
  static VeskCompCopeClass* Cope(VeskCompMemberSpanClass* s, bool left, bool stiffener) {
    VeskCompCopeClass* c = left ? s->copeLeft() : s->copeRight();
    c->setApply(true);
    c->setApplyWebStiffner(stiffener);
    return c;
  }
  static VeskCompHaunchClass* Haunch(VeskCompMemberSpanClass* s, bool left) {
    VeskCompHaunchClass* h = left ? static_cast<VeskCompHaunchClass*>(s->haunchLeft()) : s->haunchRight();
    h->setApply(true);
    return h;
  }
  // A free support at the first end: the member cantilevers.
  static void Cantilever(VeskCompMemberClass* m) {
    m->CreateAndAddMemberSupport(true, TPoint3D{0, 0, 0})->setSupportType(mst_Free);
  }
  static FaciaDataClass* Facia(VeskCompMaterialDataClass* d) {
    FaciaDataClass* f = d->timberData()->faciaData();
    f->setUseModulas(false);
    return f;
  }
};

}  // namespace update_material_test
