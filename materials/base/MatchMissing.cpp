/*
 * Implements the records that pair a missing name with its replacement, and the material records
 * that own tables of such pairs. Each material level adds its own tables and then calls its base:
 * grades at the bottom, sizes for steel and concrete, depths and widths for timber. Lookups share
 * FindMatchMissingIn, which appends through the matching CreateAndAdd method when asked to. On
 * restoring, a child is offered to the tables of the most derived class first and travels down the
 * base classes until one takes it.
 */
#include "MatchMissing.h"

#include "MatchMissingConcreteMaterial.h"
#include "MatchMissingSupportMaterial.h"
#include "MatchMissingTimberMaterial.h"
#include "VeskXMLWriter.h"

// Each line pairs a class with its direct base. Concrete and timber come under the steel class
// because they reuse its size table, while the grade, size, depth and width entries are siblings,
// so an entry fits only one kind of table.
VESK_CLASS_IMPL(MatchMissingClass, VeskObjectClass)
VESK_CLASS_IMPL(MatchMissingGradeClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingSizeClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingDepthClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingWidthClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingMaterialClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingSupportMaterialClass, MatchMissingMaterialClass)
VESK_CLASS_IMPL(MatchMissingSteelMaterialClass, MatchMissingMaterialClass)
VESK_CLASS_IMPL(MatchMissingConcreteMaterialClass, MatchMissingSteelMaterialClass)
VESK_CLASS_IMPL(MatchMissingTimberMaterialClass, MatchMissingSteelMaterialClass)

namespace {

// Moves the child into the table when it is of the table's entry class. On false the child is
// untouched and still owned by the caller, who can offer it elsewhere; on true the caller's
// pointer is null.
template <class T>
bool TakeInto(VeskOwningList<T>& table, std::unique_ptr<VeskObjectClass>& child) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  // The IsA test above is what makes this static_cast valid; release passes ownership on without a
  // gap.
  table.Add(std::unique_ptr<T>(static_cast<T*>(child.release())));
  return true;
}

// Appends without looking for an existing entry of that name. The table owns the entry, and the
// returned pointer is only borrowed.
template <class T>
T* AppendEntry(VeskOwningList<T>& table, const QString& name) {
  auto* entry = table.Add(std::make_unique<T>(nullptr));
  entry->setOrigName(name);
  return entry;
}

}  // namespace

// ---------------------------------------------------------------------------

MatchMissingClass::MatchMissingClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void MatchMissingClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, matchData);
}

void MatchMissingClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, matchData, "MatchMissingClass");
}

void MatchMissingClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("OrigName"), origName());
  attributes.AddText(QStringLiteral("ReplName"), replName());
}

void MatchMissingClass::RestoreAttribute(const QString& name, const QString& value) {
  // The text goes straight into the record, not through setOrigName or setReplName, so the
  // setters' change marking is not involved in a restore.
  if (VeskSameText(name, u"OrigName"))
    matchData.OrigName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"ReplName"))
    matchData.ReplName.Assign(DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---------------------------------------------------------------------------

MatchMissingMaterialClass::MatchMissingMaterialClass(VeskObjectClass* parent) : MatchMissingClass(parent) {}

// The lambda runs only when no entry matches and createNew is true; without createNew a miss gives
// null.
MatchMissingGradeClass* MatchMissingMaterialClass::FindMatchMissingGrade(const QString& name, bool createNew) {
  return FindMatchMissingIn(p_Grades, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingGrade(n); });
}

MatchMissingGradeClass* MatchMissingMaterialClass::CreateAndAddMatchMissingGrade(const QString& name) {
  return AppendEntry(p_Grades, name);
}

void MatchMissingMaterialClass::CreateLists() {
  MatchMissingClass::CreateLists();
  // The list owns its entries, so grade pointers handed out earlier are no longer valid after
  // this.
  p_Grades.Clear();
}

void MatchMissingMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& e : p_Grades) e->SaveIt(stream);
  MatchMissingClass::SaveItObjects(stream);
}

void MatchMissingMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& e : p_Grades) e->SaveToXML(writer);
  MatchMissingClass::SaveXMLObjects(writer, progress);
}

void MatchMissingMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Anything that is not a grade entry, a null child included, goes on to the base class.
  if (!TakeInto(p_Grades, child)) MatchMissingClass::RestoreObject(std::move(child));
}

// ---------------------------------------------------------------------------

MatchMissingSteelMaterialClass::MatchMissingSteelMaterialClass(VeskObjectClass* parent)
    : MatchMissingMaterialClass(parent) {}

// Works as the grade lookup does, but on the size table, so the same name may stand in both tables
// independently.
MatchMissingSizeClass* MatchMissingSteelMaterialClass::FindMatchMissingSize(const QString& name, bool createNew) {
  return FindMatchMissingIn(p_Sizes, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingSize(n); });
}

MatchMissingSizeClass* MatchMissingSteelMaterialClass::CreateAndAddMatchMissingSize(const QString& name) {
  return AppendEntry(p_Sizes, name);
}

void MatchMissingSteelMaterialClass::CreateLists() {
  MatchMissingMaterialClass::CreateLists();
  // The base call has already emptied the grades, so the record ends up with neither sizes nor
  // grades.
  p_Sizes.Clear();
}

void MatchMissingSteelMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& e : p_Sizes) e->SaveIt(stream);
  // The base class writes the grades, which is why they follow the sizes in the stream.
  MatchMissingMaterialClass::SaveItObjects(stream);
}

void MatchMissingSteelMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& e : p_Sizes) e->SaveToXML(writer);
  MatchMissingMaterialClass::SaveXMLObjects(writer, progress);
}

void MatchMissingSteelMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!TakeInto(p_Sizes, child)) MatchMissingMaterialClass::RestoreObject(std::move(child));
}

// ---------------------------------------------------------------------------

MatchMissingTimberMaterialClass::MatchMissingTimberMaterialClass(VeskObjectClass* parent)
    : MatchMissingSteelMaterialClass(parent) {}

// Depth and width names have separate tables, so a name answered as a depth is still missing as a
// width.
MatchMissingDepthClass* MatchMissingTimberMaterialClass::FindMatchMissingDepth(const QString& name, bool createNew) {
  return FindMatchMissingIn(p_Depths, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingDepth(n); });
}

MatchMissingDepthClass* MatchMissingTimberMaterialClass::CreateAndAddMatchMissingDepth(const QString& name) {
  return AppendEntry(p_Depths, name);
}

MatchMissingWidthClass* MatchMissingTimberMaterialClass::FindMatchMissingWidth(const QString& name, bool createNew) {
  return FindMatchMissingIn(p_Widths, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingWidth(n); });
}

MatchMissingWidthClass* MatchMissingTimberMaterialClass::CreateAndAddMatchMissingWidth(const QString& name) {
  return AppendEntry(p_Widths, name);
}

void MatchMissingTimberMaterialClass::CreateLists() {
  MatchMissingSteelMaterialClass::CreateLists();
  p_Depths.Clear();
  p_Widths.Clear();
}

void MatchMissingTimberMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  // With the base calls the full order is depths, widths, sizes, grades. Restoring sorts children
  // by class, not by position.
  for (const auto& e : p_Depths) e->SaveIt(stream);
  for (const auto& e : p_Widths) e->SaveIt(stream);
  MatchMissingSteelMaterialClass::SaveItObjects(stream);
}

void MatchMissingTimberMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& e : p_Depths) e->SaveToXML(writer);
  for (const auto& e : p_Widths) e->SaveToXML(writer);
  MatchMissingSteelMaterialClass::SaveXMLObjects(writer, progress);
}

void MatchMissingTimberMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The && stops at the first table that takes the child. A width entry is refused by p_Depths and
  // taken by p_Widths, so the base is not called; a size entry is refused by both and reaches
  // p_Sizes through the steel class.
  if (!TakeInto(p_Depths, child) && !TakeInto(p_Widths, child))
    MatchMissingSteelMaterialClass::RestoreObject(std::move(child));
}
