/*
 * Implements design variables and the collection that owns them in two lists, one for dimensions
 * and one for loads. VariableClass handles code, description and value, while the derived classes
 * add the unit. Both units sit in the shared record, so stream saving and restoring need no code
 * in the derived classes, but the XML units are written there by hand. The collection passes
 * paste, save and change queries on to its children, and on restore it sorts incoming objects into
 * the lists by their class.
 */
#include "Variable.h"

#include <algorithm>

#include "LoadInputValues.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VariableClass, VeskObjectClass)
VESK_CLASS_IMPL(DimensionVariableClass, VariableClass)
VESK_CLASS_IMPL(LoadVariableClass, VariableClass)
VESK_CLASS_IMPL(VariableCollectionClass, VeskObjectClass)

namespace load_variables {

// The description of an older variable file up to its first "|".
QString LegacyVariableDescription(const QString& text) {
  const qsizetype bar = text.indexOf(u'|');
  return bar < 0 ? text : text.left(bar);
}

}  // namespace load_variables

VariableClass::VariableClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VariableSaveDataTypeFields().ResetToDefaults(&variableData);
}

// An unchanged code leaves both marks alone; a new one affects results, so it also asks for a
// calculation.
void VariableClass::setCode(Variables value) {
  if (value == variableData.Code) return;
  variableData.Code = value;
  SetModified();
  SetToCalculate();
}

// The description is plain text, so a change marks the object modified without asking for a
// calculation.
void VariableClass::setDescription(const QString& value) {
  if (VeskStoreText(variableData.Description, value)) SetModified();
}

void VariableClass::setValue(double value) {
  // LoadRealDiffers decides what counts as a change, here and in hasChanged, rather than a direct
  // comparison.
  if (!LoadRealDiffers(value, variableData.VariableValue)) return;
  variableData.VariableValue = value;
  SetModified();
  SetToCalculate();
}

QString VariableClass::codeName() const {
  const int c = int(variableData.Code);
  // The code's numeric value is the index into FormulaVariableTable, so the enum and the table
  // must keep the same order. A code outside the table gives an empty name instead of a read past
  // its ends.
  return c >= 0 && c < VariableCount ? FormulaVariableTable[size_t(c)].Name.toString() : QString();
}

// Compares with the defaults, not with the last saved state. The defaults are repeated here by
// hand, so a new default in the field table must be carried over to this test.
bool VariableClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || variableData.Code != SPN || !variableData.Description.IsEmpty() ||
         LoadRealDiffers(variableData.VariableValue, 0);
}

void VariableClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VariableClass*>(target);
  if (!t) return;
  t->setCode(code());
  t->setDescription(description());
  t->setValue(value());
  // The target's class picks the unit to copy. The source needs no cast because its record has
  // both unit fields, whichever class it is.
  if (auto* d = dynamic_cast<DimensionVariableClass*>(t)) d->setUnits(variableData.DimensionUnit);
  if (auto* l = dynamic_cast<LoadVariableClass*>(t)) l->setUnits(variableData.LoadUnit);
}

void VariableClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, variableData);
}

void VariableClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The base part must be read first, as SaveIt wrote it; otherwise the record would be read from
  // the wrong place in the stream.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, variableData, "VariableClass");
}

void VariableClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VariableSaveDataTypeFields().SaveAttributes(&variableData, attributes);
}

void VariableClass::RestoreAttribute(const QString& name, const QString& value) {
  // The units have empty names in the field table, so they are matched here before the table is
  // asked. A matched unit name goes no further, whatever its value.
  if (VeskSameText(name, u"DimensionUnit"))
    ReadLoadEnum(value, variableData.DimensionUnit);
  else if (VeskSameText(name, u"LoadUnit"))
    ReadLoadEnum(value, variableData.LoadUnit);
  else if (!VariableSaveDataTypeFields().RestoreAttribute(&variableData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void DimensionVariableClass::setUnits(TDimensionUnits value) {
  if (value == variableData.DimensionUnit) return;
  variableData.DimensionUnit = value;
  SetModified();
  SetToCalculate();
}

// Fills the record directly, without the setters, so neither the modified nor the calculate mark
// is raised. The description is cut at the first bar: "Width|x" becomes "Width", and "|x" becomes
// empty.
void DimensionVariableClass::SetPropertiesFromRecord(const TLegacyDimensionVariableRec& record) {
  variableData.Code = record.Code;
  variableData.Description.Assign(load_variables::LegacyVariableDescription(record.Description));
  variableData.VariableValue = record.value;
  variableData.DimensionUnit = record.Units;
}

bool DimensionVariableClass::hasChanged() const {
  return VariableClass::hasChanged() || variableData.DimensionUnit != TDimensionUnits::degrees;
}

void DimensionVariableClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VariableClass::SaveXMLAttributes(attributes);
  // Degrees is left out of the XML. A variable read without the attribute keeps the degrees its
  // constructor set, so the default and this test must agree.
  if (variableData.DimensionUnit != TDimensionUnits::degrees)
    attributes.Add(QStringLiteral("DimensionUnit"), LoadEnumName(variableData.DimensionUnit));
}

void LoadVariableClass::setUnits(TLoadUnits value) {
  if (value == variableData.LoadUnit) return;
  variableData.LoadUnit = value;
  SetModified();
}

// Unlike the dimension record, the description is taken whole, including any bar in it.
void LoadVariableClass::SetPropertiesFromRecord(const TLegacyLoadVariableRec& record) {
  variableData.Code = record.Code;
  variableData.Description.Assign(record.Description);
  variableData.VariableValue = record.value;
  variableData.LoadUnit = record.Units;
}

bool LoadVariableClass::hasChanged() const {
  return VariableClass::hasChanged() || variableData.LoadUnit != TLoadUnits::kPa;
}

void LoadVariableClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VariableClass::SaveXMLAttributes(attributes);
  // kPa is the unit an absent attribute stands for, matching the default in the field table.
  if (variableData.LoadUnit != TLoadUnits::kPa)
    attributes.Add(QStringLiteral("LoadUnit"), LoadEnumName(variableData.LoadUnit));
}

// ---- the collection ----

void VariableCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The lists own their variables, so pointers handed out earlier must not be used after this.
  p_Dimensions.Clear();
  p_Loads.Clear();
}

// The list keeps ownership; the returned pointer is for filling in the new variable, which starts
// with the default code SPN until setCode is called.
DimensionVariableClass* VariableCollectionClass::CreateAndAddDimensionVariable() {
  return p_Dimensions.Add(std::make_unique<DimensionVariableClass>(this));
}

LoadVariableClass* VariableCollectionClass::CreateAndAddLoadVariable() {
  return p_Loads.Add(std::make_unique<LoadVariableClass>(this));
}

bool VariableCollectionClass::DimensionVariableDefined(Variables code) const {
  return std::any_of(p_Dimensions.begin(), p_Dimensions.end(), [&](const auto& v) { return v->code() == code; });
}

bool VariableCollectionClass::DimensionVariableAlreadyUsed(Variables code,
                                                           const DimensionVariableClass* variable) const {
  // The given variable is told apart by address, so it does not clash with itself. With null
  // nothing is left out, and the answer equals DimensionVariableDefined.
  return std::any_of(p_Dimensions.begin(), p_Dimensions.end(),
                     [&](const auto& v) { return v.get() != variable && v->code() == code; });
}

bool VariableCollectionClass::LoadVariableAlreadyUsed(Variables code, const LoadVariableClass* variable) const {
  return std::any_of(p_Loads.begin(), p_Loads.end(),
                     [&](const auto& v) { return v.get() != variable && v->code() == code; });
}

DimensionVariableClass* VariableCollectionClass::GetDimensionVariableByName(const QString& name) const {
  // The first match in list order wins when several variables have the same code; null means none
  // matched.
  for (const auto& v : p_Dimensions)
    if (VeskSameText(v->codeName(), name)) return v.get();
  return nullptr;
}

bool VariableCollectionClass::hasChanged() const {
  // Asks the variables themselves and not the list counts, so adding or removing one is not
  // noticed by these tests as such.
  return VeskObjectClass::hasChanged() ||
         std::any_of(p_Dimensions.begin(), p_Dimensions.end(), [](const auto& v) { return v->hasChanged(); }) ||
         std::any_of(p_Loads.begin(), p_Loads.end(), [](const auto& v) { return v->hasChanged(); });
}

void VariableCollectionClass::RenumberComponents() {
  // The two lists are numbered separately from 1: two dimensions and three loads get 1, 2 and 1,
  // 2, 3.
  int i = 0;
  for (const auto& v : p_Dimensions) v->setNumber(++i);
  i = 0;
  for (const auto& v : p_Loads) v->setNumber(++i);
  VeskObjectClass::RenumberComponents();
}

void VariableCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VariableCollectionClass*>(target);
  if (!t) return;
  for (int i = 1; i <= numberOfDimensionVariables(); ++i) {
    // Existing target variables are overwritten by position and missing ones are added first. With
    // three in the source and one in the target, the first is overwritten, then two are created
    // and filled.
    if (t->numberOfDimensionVariables() < i) t->CreateAndAddDimensionVariable();
    GetDimensionVariable(i)->PastePropertiesTo(t->GetDimensionVariable(i), true);
  }
  for (int i = 1; i <= numberOfLoadVariables(); ++i) {
    if (t->numberOfLoadVariables() < i) t->CreateAndAddLoadVariable();
    GetLoadVariable(i)->PastePropertiesTo(t->GetLoadVariable(i), true);
  }
}

void VariableCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  // The order within each list is the order in which RestoreObject appends the variables again.
  for (const auto& v : p_Dimensions) v->SaveIt(stream);
  for (const auto& v : p_Loads) v->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// The child is taken by value: a matching list takes it over, and one that fits neither list is
// freed on return.
void VariableCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(DimensionVariableClass::StaticClassInfo()))
    p_Dimensions.Add(TakeAs<DimensionVariableClass>(child));
  else if (child->IsA(LoadVariableClass::StaticClassInfo()))
    p_Loads.Add(TakeAs<LoadVariableClass>(child));
}

void VariableCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& v : p_Dimensions) v->SaveToXML(writer);
  for (const auto& v : p_Loads) v->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}
