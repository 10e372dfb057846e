// A footing filled from a record of an old binary footing file.
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "TFootingRecord.h"

namespace footing_member_record {
// The set is created at the first need, so a record without marks and without an additional load
// does not give the footing an empty set.
DodeDizuLoadCollectionClass* FirstLoadSet(DodeDizuMemberClass& member) {
  if (member.numberOfLoadCollections() == 0)
    member.CreateAndAddLoadCollection()->setName(member.GetNextLoadCollectionName(QStringLiteral("Load group")));
  return member.GetLoadCollection(1);
}
}  // namespace footing_member_record

// Fills the footing field by field and leaves it marked as modified and due for calculation, since
// its old results do not belong to the new values.
void DodeDizuMemberClass::SetPropertiesFromRecord(const TFootingRecord& record) {
  setMarkName(record.Mark);
  setDescription(record.Description);
  setNote(record.Notes);
  setDateCreated(record.DateMarkCreated);
  setDateEdited(record.DateMarkLastEdited);
  // The number is cast to the enum only inside this range; with any other number the footing keeps
  // the shape it had.
  if (record.FootingShape >= 0 && record.FootingShape <= 2) footData.FootingType = ElementShapeTypeSet(record.FootingShape);
  footData.FoundingDepth = record.FoundingDepth;
  footData.FootingDepth = record.FootingDepth;
  footData.UpStand = record.UpStand;
  footData.MinBredth = record.MinimiumDiameter;
  footData.MinWidth = record.RectangleEdgeDistance1;
  // A depth lock wins when both are set. If neither is set, the present choice stays.
  if (record.LockDepth)
    footData.LockDepth = true;
  else if (record.LockWidth)
    footData.LockDepth = false;
  footData.MassOfConcrete = record.MassOfConcrete;
  footData.CheckForUpLift = record.CheckForUpLift;
  footData.IncludeWtFooting = record.IncludeWtFooting;
  footData.AddUpliftLoad = record.AdditionalUpliftLoad;
  footData.ModifyDepth = record.ModifyFoundingDepth;
  const DodeDizuModelClass* model = footModel();
  // The soil is looked up by name in the model, so the footing has to belong to its model before
  // this call; without one the soil is set to null.
  setFootSoil(model ? model->soilStrataData()->GetFootSoilByName(record.SoilType) : nullptr);
  for (int i = 1; i <= kFootingRecordEntries; ++i) {
    // Entries count from 1 while the array starts at 0.
    const TMarkRecord& entry = record.MarkToDesign[std::size_t(i - 1)];
    if (entry.Mark.trimmed().isEmpty()) continue;
    DodeDizuLoadCollectionClass* set = footing_member_record::FirstLoadSet(*this);
    // Two entries with the same mark and reaction share one load, and the later entry is written
    // over the earlier.
    DodeDizuMemberLoadClass* load = set->GetLoadByMarkNameNumber(entry.Mark, entry.Reaction);
    if (!load) load = set->CreateAndAddMemberLoad();
    load->SetPropertiesFromRecord(i, record);
  }
  // A force this small counts as none, so no load is created for it.
  if (std::fabs(record.AdditionalGravityLoad) > 1e-6) {
    DodeDizuLoadCollectionClass* set = footing_member_record::FirstLoadSet(*this);
    DodeDizuAdditionalLoadClass* load = set->CreateAndAddAdditionalLoad();
    load->setName(set->GetNextAdditionalLoadName(QStringLiteral("Additional load")));
    load->setForce(record.AdditionalGravityLoad);
    load->setUseGravityForce(true);
  }
  SetModified();
  SetToCalculate();
}
