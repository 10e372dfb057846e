/*
 * Stores deflection limits in tables by K1 and links timber profiles to them. A table owns its
 * rows and answers a query from the row with the nearest K1, so it needs no exact match. A profile
 * does not own its table: it saves only the table's name, and FixUp turns that name back into a
 * link through the library found among its ancestors. Saving goes the other way, with
 * StoreSaveData copying the linked table's name into the record first.
 */
#include "VeskCompDeflection.h"

#include <algorithm>
#include <cmath>

#include "LoadInputValues.h"
#include "VeskCompLoadCombinationFactors.h"  // K1 tables
#include "VeskCompMemberInterfaces.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompDeflectionDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompDeflectionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompTimberProfileClass, VeskObjectClass)

VeskCompDeflectionDataClass::VeskCompDeflectionDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompDeflectionDataSaveDataTypeFields().ResetToDefaults(&deflectionData);
}

// The three setters share this routine and pass the byte offset of their field in the record. The
// row is marked modified and due for calculation only when StorePackedReal returns true.
void VeskCompDeflectionDataClass::SetValue(std::size_t offset, double value) {
  if (!StorePackedReal(&deflectionData, offset, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskCompDeflectionDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskCompDeflectionDataClass*>(target)) {
    // Going through the setters lets the target mark itself when a value is stored. K1 is copied
    // too, which can change which row a later query finds.
    t->setK1(K1());
    t->setDeflLimit(deflLimit());
    t->setDeflRatio(deflRatio());
  }
}

void VeskCompDeflectionDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record follows the base data, and RestoreIt has to read the two in the same order.
  WriteSaveRecord(stream, deflectionData);
}

void VeskCompDeflectionDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, deflectionData, "VeskCompDeflectionDataClass");
}

void VeskCompDeflectionDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompDeflectionDataSaveDataTypeFields().SaveAttributes(&deflectionData, attributes);
}

void VeskCompDeflectionDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The row's own fields are tried first; a name they do not accept goes to the base class.
  if (!VeskCompDeflectionDataSaveDataTypeFields().RestoreAttribute(&deflectionData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- table ----

VeskCompDeflectionClass::VeskCompDeflectionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompDeflectionSaveDataTypeFields().ResetToDefaults(&deflectionTableData);
}

std::unique_ptr<VeskCompDeflectionClass> VeskCompDeflectionClass::CreateDeflection(VeskObjectClass* parent) {
  auto table = std::make_unique<VeskCompDeflectionClass>(parent);
  // Only K1 is filled in. Limit and ratio stay at their default of 0 until someone enters them.
  // The Australian values are used whatever the job's material code.
  for (double k1 : K1ChoiceTable(mct_Australia, false, false)) table->CreateAndAddDeflectionData()->setK1(k1);
  return table;
}

VeskCompDeflectionDataClass* VeskCompDeflectionClass::CreateAndAddDeflectionData() {
  auto* row = p_Rows.Add(std::make_unique<VeskCompDeflectionDataClass>(this));
  // Counted after adding, so rows are numbered from 1.
  row->setNumber(p_Rows.count());
  return row;
}

// Picks the smallest distance to k1. With rows 0.57, 0.8 and 1.0 and k1 = 0.77, the distances are
// 0.20, 0.03 and 0.23, so the row 0.8 is used. The strict comparison keeps the first of equally
// near rows.
const VeskCompDeflectionDataClass* VeskCompDeflectionClass::NearestRow(double k1) const {
  // Also an upper bound: a row 1000 or more away is not found.
  double best = 1000;
  const VeskCompDeflectionDataClass* found = nullptr;
  for (const auto& row : p_Rows) {
    const double d = std::fabs(k1 - row->K1());
    if (d < best) {
      best = d;
      found = row.get();
    }
  }
  return found;
}

double VeskCompDeflectionClass::DeflectionLimit(double k1) const {
  const VeskCompDeflectionDataClass* row = NearestRow(k1);
  // A 0 can also come from a row whose limit was never entered, so it does not prove that the
  // table is empty.
  return row ? row->deflLimit() : 0;
}

double VeskCompDeflectionClass::DeflectionRatio(double k1) const {
  const VeskCompDeflectionDataClass* row = NearestRow(k1);
  return row ? row->deflRatio() : 0;
}

void VeskCompDeflectionClass::RenumberComponents() {
  int i = 0;
  // Numbers follow list order, closing gaps and removing repeats.
  for (const auto& row : p_Rows) row->setNumber(++i);
  VeskObjectClass::RenumberComponents();
}

void VeskCompDeflectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Rows.Clear();
}

void VeskCompDeflectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompDeflectionClass*>(target);
  if (!t) return;
  t->setNote(note());
  // Rows are paired by position and only as far as both tables reach. No rows are added or
  // removed, so the target needs its rows beforehand.
  for (int i = 1; i <= std::min(numberOfDeflectionData(), t->numberOfDeflectionData()); ++i)
    GetDeflectionData(i)->PastePropertiesTo(t->GetDeflectionData(i), true);
}

void VeskCompDeflectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& row : p_Rows) row->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompDeflectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, deflectionTableData);
}

void VeskCompDeflectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, deflectionTableData, "VeskCompDeflectionClass");
}

void VeskCompDeflectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The table takes over a restored row; a child of another class is not kept.
  if (child && child->IsA(VeskCompDeflectionDataClass::StaticClassInfo()))
    p_Rows.Add(TakeAs<VeskCompDeflectionDataClass>(child));
}

void VeskCompDeflectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompDeflectionSaveDataTypeFields().SaveAttributes(&deflectionTableData, attributes);
}

void VeskCompDeflectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Every row is written, including those still at their defaults, because nothing here recreates
  // missing rows on loading.
  for (const auto& row : p_Rows) row->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompDeflectionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompDeflectionSaveDataTypeFields().RestoreAttribute(&deflectionTableData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- profile ----

VeskCompTimberProfileClass::VeskCompTimberProfileClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompTimberProfileSaveDataTypeFields().ResetToDefaults(&profileData);
}

VeskCompTimberProfileClass::~VeskCompTimberProfileClass() {
  // The table must not keep a reference to a profile that is gone. The table itself is not
  // deleted.
  if (p_Deflection.get()) p_Deflection->RemoveReference(this);
}

void VeskCompTimberProfileClass::setDeflection(VeskCompDeflectionClass* value) {
  // Setting the same table again must not register the profile twice.
  if (value == p_Deflection.get()) return;
  // The old table is released before the link is overwritten, since afterwards it could no longer
  // be reached. Null simply unlinks.
  if (p_Deflection.get()) p_Deflection->RemoveReference(this);
  p_Deflection = value;
  if (value) value->AddReference(this);
}

void VeskCompTimberProfileClass::StoreSaveData() {
  // Takes the name from the linked table, so a renamed table is saved under its new name, and no
  // link gives an empty name. A name stored with UpdateDeflection therefore needs a FixUp before
  // saving, or the linked table's name replaces it.
  profileData.DeflectionName.Assign(p_Deflection.get() ? p_Deflection->name() : QString());
}

void VeskCompTimberProfileClass::FixUp() {
  VeskObjectClass::FixUp();
  const auto* library = FindCompAncestor<IVeskCompDeflectionLibrary>(this);
  // With no library above the profile, or no table of the stored name, the link is cleared.
  setDeflection(library ? library->GetDeflectionByName(deflectionName()) : nullptr);
}

void VeskCompTimberProfileClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Both profiles then share one table; it is not copied. The target's stored name follows when
  // its StoreSaveData runs.
  if (auto* t = dynamic_cast<VeskCompTimberProfileClass*>(target)) t->setDeflection(deflection());
}

void VeskCompTimberProfileClass::SaveIt(VeskMemoryStream& stream) {
  // Has to come before the record is written, or the stream would get an outdated name.
  StoreSaveData();
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, profileData);
}

void VeskCompTimberProfileClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Brings back only the name; the link is made by FixUp, once the library can be searched.
  ReadSaveRecord(stream, profileData, "VeskCompTimberProfileClass");
}

void VeskCompTimberProfileClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  // The XML gets its name from the same record, so it is refreshed here too.
  StoreSaveData();
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompTimberProfileSaveDataTypeFields().SaveAttributes(&profileData, attributes);
}

void VeskCompTimberProfileClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompTimberProfileSaveDataTypeFields().RestoreAttribute(&profileData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// Gaps are reused: with numbers 1 and 3 taken, the result ends in 2. An empty list gives number 1.
QString GetNextDeflectionName(const QStringList& existingNames) {
  for (int n = 1;; ++n) {
    const QString candidate = QStringLiteral("Deflection  ") + QString::number(n);
    if (!existingNames.contains(candidate, Qt::CaseInsensitive)) return candidate;
  }
}
