/*
 * Holds reaction and moment values per load combination and axis, and carries them through
 * copying, binary streams and XML. The nesting runs from the collection to an entry per load
 * combination, then to lists of X and Y reaction data, each with one local and one global set of
 * values. SaveIt writes an object's own record where it has one, and SaveItObjects writes its
 * children. On the way back RestoreObject receives one child at a time and files it by its class,
 * not by its position. The lists are counted from 1 throughout.
 */
#include "VeskCompLCReactionMultipliesCollection.h"

#include <algorithm>

#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(BasicReactionDataClass, VeskObjectClass)
VESK_CLASS_IMPL(BasicLocalReactionDataClass, BasicReactionDataClass)
VESK_CLASS_IMPL(BasicGlobalReactionDataClass, BasicReactionDataClass)
VESK_CLASS_IMPL(ReactionDataClass, VeskObjectClass)
VESK_CLASS_IMPL(ReactionDataXClass, ReactionDataClass)
VESK_CLASS_IMPL(ReactionDataYClass, ReactionDataClass)
VESK_CLASS_IMPL(VeskCompLoadCombinationReactionMultipliersClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompLCReactionMultipliesCollectionClass, VeskBaseModelClass)

BasicReactionDataClass::BasicReactionDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // The field table supplies the starting values, so they stay the same as the ones declared in
  // the header's field list.
  BasicReactionDataSaveDataTypeFields().ResetToDefaults(&reactionData);
}

void BasicReactionDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<BasicReactionDataClass*>(target)) {
    // The whole record is assigned, which would also overwrite the target's recordSize. It is set
    // aside first and put back afterwards, so only the reaction and moment values change hands.
    const std::int32_t size = t->reactionData.recordSize;
    t->reactionData = reactionData;
    t->reactionData.recordSize = size;
  }
}

void BasicReactionDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, reactionData);
}

void BasicReactionDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, reactionData, "BasicReactionDataClass");
}

void BasicReactionDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  BasicReactionDataSaveDataTypeFields().SaveAttributes(&reactionData, attributes);
}

void BasicReactionDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table gets the first try at a name; what it does not recognise goes on to the base
  // class.
  if (!BasicReactionDataSaveDataTypeFields().RestoreAttribute(&reactionData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

ReactionDataClass::ReactionDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Local(std::make_unique<BasicLocalReactionDataClass>(this)),
      p_Global(std::make_unique<BasicGlobalReactionDataClass>(this)) {}

ReactionDataClass::~ReactionDataClass() = default;

void ReactionDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class still receives the base properties, but no reaction data. The
  // children are pasted with copyName false, so the caller's choice about names applies to this
  // object alone.
  if (auto* t = dynamic_cast<ReactionDataClass*>(target)) {
    p_Local->PastePropertiesTo(t->p_Local.get(), false);
    p_Global->PastePropertiesTo(t->p_Global.get(), false);
  }
}

// Writes both children in a fixed order, local before global, ahead of whatever the base class
// adds. Both pointers are used without a test because the constructor fills them.
void ReactionDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Local->SaveIt(stream);
  p_Global->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// The constructor has already made a local and a global child, so a restored one replaces its
// default rather than being added. A child of neither class is dropped when the argument goes out
// of scope.
void ReactionDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(BasicLocalReactionDataClass::StaticClassInfo()))
    p_Local = TakeAs<BasicLocalReactionDataClass>(child);
  else if (child->IsA(BasicGlobalReactionDataClass::StaticClassInfo()))
    p_Global = TakeAs<BasicGlobalReactionDataClass>(child);
}

void ReactionDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Local->SaveToXML(writer);
  p_Global->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Empties both axis lists, so entries added afterwards start again at position 1.
void VeskCompLoadCombinationReactionMultipliersClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_X.Clear();
  p_Y.Clear();
}

int VeskCompLoadCombinationReactionMultipliersClass::GetNumberOfReactionData(LoadAxisTypeSet axis) const {
  if (axis == lat_XAxis) return p_X.count();
  if (axis == lat_YAxis) return p_Y.count();
  return 0;
}

ReactionDataClass* VeskCompLoadCombinationReactionMultipliersClass::GetReactionData(LoadAxisTypeSet axis, int i) const {
  // Any axis other than X selects p_Y here, Z included. The Z test in the return is therefore what
  // stops Y data from being handed out for the Z axis. An i beyond the list gives null: with two
  // entries, i = 3 does.
  const auto& list = axis == lat_XAxis ? p_X : p_Y;
  return axis != lat_ZAxis && i <= list.count() ? list.GetItem(i) : nullptr;
}

void VeskCompLoadCombinationReactionMultipliersClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& r : p_X) r->SaveIt(stream);
  for (const auto& r : p_Y) r->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// The axis is not stored as a value; the class of the child alone decides the list. An object that
// is a plain ReactionDataClass matches neither branch and is not kept.
void VeskCompLoadCombinationReactionMultipliersClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(ReactionDataXClass::StaticClassInfo()))
    p_X.Add(TakeAs<ReactionDataClass>(child));
  else if (child->IsA(ReactionDataYClass::StaticClassInfo()))
    p_Y.Add(TakeAs<ReactionDataClass>(child));
}

VeskCompLCReactionMultipliesCollectionClass::VeskCompLCReactionMultipliesCollectionClass(VeskObjectClass* parent)
    : VeskBaseModelClass(parent) {
  setModifyParent(true);
}

VeskCompLoadCombinationReactionMultipliersClass*
VeskCompLCReactionMultipliesCollectionClass::CreateAndAddLoadCombinationMultipliers() {
  auto* m = p_Multipliers.Add(std::make_unique<VeskCompLoadCombinationReactionMultipliersClass>(this));
  // Numbered after the add, so the first entry gets 1 and the number equals its position in the
  // list.
  m->setNumber(p_Multipliers.count());
  return m;
}

// An entry's own change counts as a change of the collection. The search stops at the first
// changed entry.
bool VeskCompLCReactionMultipliesCollectionClass::hasChanged() const {
  return VeskBaseModelClass::hasChanged() ||
         std::any_of(p_Multipliers.begin(), p_Multipliers.end(), [](const auto& m) { return m->hasChanged(); });
}

void VeskCompLCReactionMultipliesCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  for (const auto& m : p_Multipliers) m->FixUp();
}

void VeskCompLCReactionMultipliesCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  p_Multipliers.Clear();
}

void VeskCompLCReactionMultipliesCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompLCReactionMultipliesCollectionClass*>(target);
  if (!t) return;
  // Entries are matched by position and the target grows as needed. With three here and one in the
  // target, entries 2 and 3 are created; with five in the target, its entries 4 and 5 stay as they
  // were.
  for (int i = 1; i <= numberOfLoadCombinationMultipliers(); ++i) {
    while (t->numberOfLoadCombinationMultipliers() < i) t->CreateAndAddLoadCombinationMultipliers();
    GetLoadCombinationMultipliers(i)->PastePropertiesTo(t->GetLoadCombinationMultipliers(i), copyName);
  }
}

void VeskCompLCReactionMultipliesCollectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  WriteSaveRecord(stream, collectionData);
}

void VeskCompLCReactionMultipliesCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, collectionData, "VeskCompLCReactionMultipliesCollectionClass");
}

// Writes every entry, unlike SaveXMLObjects, which stops at the last applied load combination.
void VeskCompLCReactionMultipliesCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& m : p_Multipliers) m->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskCompLCReactionMultipliesCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompLoadCombinationReactionMultipliersClass::StaticClassInfo()))
    p_Multipliers.Add(TakeAs<VeskCompLoadCombinationReactionMultipliersClass>(child));
}

void VeskCompLCReactionMultipliesCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskCompLCReactionMultipliesCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  const int count = numberOfLoadCombinationMultipliers();
  StartProgress(progress, QStringLiteral("Saving load combination reaction Multipliers"), 0, count);
  // The stored number can be out of step with the list, so it is held within 0 and count before it
  // is used as an index. With five entries, 3 writes entries 1 to 3, 9 writes all five, and 0, the
  // default, writes none.
  const int last = std::clamp(int(collectionData.LastAppliedLoadCombination), 0, count);
  for (int i = 1; i <= last; ++i) {
    GetLoadCombinationMultipliers(i)->SaveToXML(writer);
    StepProgress(progress);
  }
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}
