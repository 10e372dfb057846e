/*
 * Keeps a description and a span material for each wall stud type and moves them between saved
 * records, live links and other sets. The material is saved by name only: StoreSaveData copies the
 * linked material's name into studData, and FixUp turns the name back into a link, so a restored
 * entry has no material until FixUp has run. A set's FixUp first fills in the stud types it lacks
 * and then links its entries. Copies between sets pair entries by stud type, so the order of a
 * list has no effect on them.
 */
#include "VeskBracingStudDefaultData.h"

#include "BracingNamedLists.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModelInterface.h"
#include "VeskInterfaceCast.h"
#include "VeskOwnedChildren.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingStudDefaultDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingCommonStudDefaultDataCollectionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingStudDefaultDataCollectionTemplateClass, VeskBracingCommonStudDefaultDataCollectionClass)
VESK_CLASS_IMPL(VeskBracingStudDefaultDataCollectionClass, VeskBracingCommonStudDefaultDataCollectionClass)

// ---- VeskBracingStudDefaultDataClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingStudDefaultDataClass, VeskObjectClass, studData)

void VeskBracingStudDefaultDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskBracingStudDefaultDataSaveDataTypeFields().SaveAttributes(&studData, attributes);
}

void VeskBracingStudDefaultDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Returning here also keeps the name from the base class, which would otherwise get it from the
  // fall-through below.
  if (VeskSameText(name, u"Name")) return;
  if (!VeskBracingStudDefaultDataSaveDataTypeFields().RestoreAttribute(&studData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskBracingStudDefaultDataClass::setMaterialData(VeskDraftSpanMaterialDataClass* value) {
  if (p_MaterialData.get() == value) return;
  // Only the link changes here; the new material's name reaches studData in StoreSaveData.
  p_MaterialData = value;
  SetModified();
}

void VeskBracingStudDefaultDataClass::FixUp() {
  VeskObjectClass::FixUp();
  VeskDraftSpanMaterialDataClass* found = nullptr;
  if (auto* model = VeskFindAncestorImplementing<IVeskBracingModel>(this)) {
    // A template finds the library it is in; the model's own set the model's.
    auto* library = GetParent<VeskBracingCommonDataCollectionClass>();
    if (!library) library = model->bracingLibrary();
    if (library) found = library->GetSpanMaterialDataByName(materialDataName());
  }
  // Assigned even when the search was not made, so outside a model or without a library an earlier
  // link is cleared.
  p_MaterialData = found;
}

void VeskBracingStudDefaultDataClass::StoreSaveData() {
  if (p_MaterialData) studData.MaterialDataName.Assign(p_MaterialData->name());
}

void VeskBracingStudDefaultDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingStudDefaultDataClass*>(target);
  if (!to) return;
  to->setDescription(description());
  // The link is copied as it stands; the target's own FixUp later looks the name up in the library
  // above the target.
  to->setMaterialData(materialData());
  // The name goes with the link, so that the target re-links to it.
  to->studData.MaterialDataName = studData.MaterialDataName;
}

// ---- VeskBracingCommonStudDefaultDataCollectionClass ----

VeskBracingStudDefaultDataClass* VeskBracingCommonStudDefaultDataCollectionClass::CreateAndAddStudDefaultData(
    WallStudTypeSet type) {
  // No test for an entry of the same type is made here, so the callers in this class look with
  // FindStudDefaultData first. The list owns the entry and the returned pointer is borrowed.
  auto entry = std::make_unique<VeskBracingStudDefaultDataClass>(this);
  entry->setWallStudType(type);
  return p_Entries.Add(std::move(entry));
}

VeskBracingStudDefaultDataClass* VeskBracingCommonStudDefaultDataCollectionClass::FindStudDefaultData(
    WallStudTypeSet type) const {
  // A second entry of the same type is passed over by this search, though it is still saved,
  // counted and fixed up.
  for (const auto& entry : p_Entries)
    if (entry->wallStudType() == type) return entry.get();
  return nullptr;
}

void VeskBracingCommonStudDefaultDataCollectionClass::SortStudDefaultData(int sortIndex) {
  bracing_names::SortByName(p_Entries, sortIndex);
  SetModified();
}

int VeskBracingCommonStudDefaultDataCollectionClass::numberOfStudDefaultDataToImport() const {
  int n = 0;
  for (const auto& entry : p_Entries) n += entry->import() ? 1 : 0;
  return n;
}

void VeskBracingCommonStudDefaultDataCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Entries.Clear();
}

void VeskBracingCommonStudDefaultDataCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Entries, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingCommonStudDefaultDataCollectionClass::SaveXMLObjects(VeskXMLWriter& writer,
                                                                     VeskProgressClass* progress) {
  for (const auto& entry : p_Entries) entry->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingCommonStudDefaultDataCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The child moves on to the base class only when the list did not take it, so it has one owner
  // throughout.
  if (!VeskTakeChild(p_Entries, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBracingCommonStudDefaultDataCollectionClass::FixUp() {
  VeskObjectClass::FixUp();
  // This counts on the stud types being consecutive values from wst_User to wst_OpeningNogging; a
  // type placed outside these bounds would get no entry. It runs before the loop below so that new
  // entries are fixed up too.
  for (int t = wst_User; t <= wst_OpeningNogging; ++t)
    if (!FindStudDefaultData(WallStudTypeSet(t))) CreateAndAddStudDefaultData(WallStudTypeSet(t));
  for (const auto& entry : p_Entries) entry->FixUp();
}

void VeskBracingCommonStudDefaultDataCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingCommonStudDefaultDataCollectionClass*>(target);
  // Pasting a set onto itself would let a second entry of one type overwrite the first.
  if (!to || to == this) return;
  for (const auto& entry : p_Entries) {
    VeskBracingStudDefaultDataClass* other = to->FindStudDefaultData(entry->wallStudType());
    if (!other) other = to->CreateAndAddStudDefaultData(entry->wallStudType());
    // The entries are pasted with copyName true whatever the caller asked; the caller's value
    // reaches only the base class above.
    entry->PastePropertiesTo(other, true);
  }
}

// ---- VeskBracingStudDefaultDataCollectionClass ----

namespace stud_default_data {

// Each entry of from onto the entry of the same stud type in to, where to
// has one.
void PasteByStudType(const VeskBracingCommonStudDefaultDataCollectionClass& from,
                     const VeskBracingCommonStudDefaultDataCollectionClass& to, bool copyName) {
  // Items count from 1, so the last index is the count itself: three entries give 1, 2 and 3.
  for (int i = 1; i <= from.numberOfStudDefaultData(); ++i) {
    VeskBracingStudDefaultDataClass* entry = from.GetStudDefaultData(i);
    // The set is const, but its entries are not: the pointer found here is written through.
    if (VeskBracingStudDefaultDataClass* other = to.FindStudDefaultData(entry->wallStudType()))
      entry->PastePropertiesTo(other, copyName);
  }
}

}  // namespace stud_default_data

void VeskBracingStudDefaultDataCollectionClass::UpdateFromTemplateData(
    VeskBracingCommonStudDefaultDataCollectionClass& templateData) {
  // Unlike PastePropertiesTo, this adds no entries: a stud type missing from the receiving set is
  // skipped.
  stud_default_data::PasteByStudType(templateData, *this, true);
}

void VeskBracingStudDefaultDataCollectionClass::UpdateTemplateData(
    VeskBracingCommonStudDefaultDataCollectionClass& templateData) {
  stud_default_data::PasteByStudType(*this, templateData, false);
}
