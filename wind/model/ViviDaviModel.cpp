/*
 * Keeps the wind marks of a job, loads their libraries through the shared module routines and
 * upgrades marks from older files. The upgrades run over live and deleted marks alike, one mark at
 * a time. FixUpAfterLoading completes a loaded model and converts metres on the way;
 * MirrorEndWalls stands apart from it and is called by the reader. Each upgrade must run only once
 * per model, since a second run would scale the lengths again or swap the walls back.
 */
#include "ViviDaviModel.h"

#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviCommonModelCollection.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModelSystemData.h"
#include "ViviDaviRoofData.h"

VESK_CLASS_IMPL(ViviDaviModelClass, VeskCommonModelClass)

namespace wind_model {
// Model files before this version kept lengths in metres.
constexpr std::int32_t kMillimetresVersion = 3037;

// Every mark of the model, the deleted ones too.
template <class F>
void ForEveryMark(const ViviDaviModelClass& model, F f) {
  // A deleted mark left out here would keep its metres or its former wall order. Members that are
  // not wind marks are passed over.
  for (const auto* list : {&model.memberList(), &model.deletedMemberList()})
    for (const auto& m : *list)
      if (auto* member = dynamic_cast<ViviDaviMemberClass*>(m.get())) {
        // An upgrade of what was read is no edit: the marks keep their dates.
        const bool was = member->modifySelf();
        member->setModifySelf(false);
        f(*member);
        // Puts back the former value and not simply true, so a mark whose tracking was already off
        // stays that way.
        member->setModifySelf(was);
      }
}
}  // namespace wind_model

ViviDaviModelClass::ViviDaviModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  SetModelName(QStringLiteral("Wind"));
  // windModelSystemData() casts to this class, so the settings must be made as the wind type here.
  setModelSystemData(std::make_unique<ViviDaviModelSystemDataClass>(this));
}

ViviDaviModelSystemDataClass* ViviDaviModelClass::windModelSystemData() const {
  // Null when the model holds no settings or settings of another type.
  return dynamic_cast<ViviDaviModelSystemDataClass*>(modelSystemData());
}

ViviDaviMemberClass* ViviDaviModelClass::GetWindMember(int i) const {
  // Marks are counted from 1: with three marks, 1 to 3 are looked up, while 0 and 4 give null
  // without reaching GetMember.
  return i >= 1 && i <= numberOfMembers() ? dynamic_cast<ViviDaviMemberClass*>(GetMember(i)) : nullptr;
}

VeskMemberClass* ViviDaviModelClass::CreateAndAddMember(bool) {
  return AddNewMember(ViviDaviMemberClass::CreateMember(this), false);
}

void ViviDaviModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                               VeskSystemDataClass* settings, VeskProgressClass* progress) {
  LoadModuleCommonCollections(*this, WindModuleLibraryNames(), parent, databaseFolder, autoSave, settings, progress);
}

void ViviDaviModelClass::LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder,
                                             VeskProgressClass* progress, MaterialCodeTypeSet code) {
  LoadModuleModelCollection(*this, WindModuleLibraryNames(), parent, databaseFolder, progress, code);
}

void ViviDaviModelClass::FixUpAfterLoading(const QString&, VeskProgressClass* progress, bool,
                                           VeskSystemDataClass* settings) {
  const bool was = modifySelf();
  // Covers the model itself until FixUp is done; ForEveryMark does the same for the marks.
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Wind model data"), 0, 100);
  CreateDefaultSchedules(settings);
  RenumberComponents();
  // Before the fix-up: a building without storeys makes its first one of
  // its height, which must be in millimetres by then.
  if (versionNumber() < wind_model::kMillimetresVersion) UpdateLengthsToMillimetres();
  FixUp();
  setModifySelf(was);
}

void ViviDaviModelClass::UpdateLengthsToMillimetres() {
  // Each stored length is read, multiplied and set again, so a cantilever of 1.2 becomes 1200 and
  // a zero stays zero.
  wind_model::ForEveryMark(*this, [](ViviDaviMemberClass& m) {
    for (WallTypeSet wall : {wt_A, wt_B, wt_C, wt_D}) {
      ViviDaviWallDataClass& w = *m.roofData()->WallData(wall);
      w.setCantilever(w.cantilever() * 1000);
      w.setOverhang(w.overhang() * 1000);
      w.setSetBack(w.setBack() * 1000);
    }
    ViviDaviBuildingDataClass& b = *m.buildingData();
    b.setLength(b.length() * 1000);
    b.setWidth(b.width() * 1000);
    // Takes the factor and not a new height, unlike the setters around it.
    b.ScaleHeight(1000);
    b.setFaciaDepth(b.faciaDepth() * 1000);
    b.setElevatedHeightAB(b.elevatedHeightAB() * 1000);
    b.setElevatedHeightBC(b.elevatedHeightBC() * 1000);
    b.setElevatedHeightCD(b.elevatedHeightCD() * 1000);
    b.setElevatedHeightDA(b.elevatedHeightDA() * 1000);
    // The casts give all three pointers one type, without which the braced list could not be
    // looped over.
    for (ViviDaviCommonDataClass* s : {static_cast<ViviDaviCommonDataClass*>(m.canopyData()),
                                       static_cast<ViviDaviCommonDataClass*>(m.freeRoofData()),
                                       static_cast<ViviDaviCommonDataClass*>(m.freeWallData())}) {
      s->setLength(s->length() * 1000);
      s->setWidth(s->width() * 1000);
      s->setHeight(s->height() * 1000);
    }
  });
}

void ViviDaviModelClass::MirrorEndWalls() {
  wind_model::ForEveryMark(*this, [](ViviDaviMemberClass& m) {
    ViviDaviRoofDataClass& roof = *m.roofData();
    // A temporary wall without a parent holds B's data while D is copied over it. Without it both
    // walls would end up with D's data.
    ViviDaviWallDataClass formerB(nullptr);
    roof.WallBData()->PastePropertiesTo(&formerB, true);
    roof.WallDData()->PastePropertiesTo(roof.WallBData(), true);
    formerB.PastePropertiesTo(roof.WallDData(), true);
    const RoofTypeSet b = roof.roofBType();
    // The roof types are written straight into the record, so the two calls below mark the roof as
    // modified and due for calculation.
    roof.roofData.RoofBType = roof.roofDType();
    roof.roofData.RoofDType = b;
    roof.SetModified();
    roof.SetToCalculate();
    ViviDaviBuildingDataClass& building = *m.buildingData();
    // Both values are read before the first one is overwritten. When B and D change places, AB
    // trades with DA and BC with CD: heights AB 300, BC 400, CD 500, DA 600 become AB 600, BC 500,
    // CD 400, DA 300.
    const double ab = building.elevatedHeightAB(), bc = building.elevatedHeightBC();
    building.setElevatedHeightAB(building.elevatedHeightDA());
    building.setElevatedHeightDA(ab);
    building.setElevatedHeightBC(building.elevatedHeightCD());
    building.setElevatedHeightCD(bc);
  });
}
