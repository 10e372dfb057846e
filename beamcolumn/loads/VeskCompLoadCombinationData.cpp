#include "VeskCompLoadCombinationData.h"

#include <QRegularExpression>
#include <cmath>

#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompLoadCombinationDataClass, VeskObjectClass)

bool IsDefaultHeadingName(const QString& name) {
  const QString t = name.trimmed();
  if (t.isEmpty()) return false;
  if (VeskSameText(t, u"DL")) return true;
  static const QRegularExpression pattern(QStringLiteral("^(BC|LC)([0-9]+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(t);
  if (!m.hasMatch()) return false;
  bool ok = false;
  const int n = m.captured(2).toInt(&ok);
  return ok && n >= 1 && n <= kLoadCombinationCount;
}

namespace combination_limits {

// A limit as a combination makes it. One per thread: saving writes into it.
template <class T>
T& DefaultLimit() {
  thread_local T limit(nullptr);
  return limit;
}

template <class T>
bool IsDefaultLimit(const T& limit) {
  const T& d = DefaultLimit<T>();
  const VeskObjectSaveDataType& a = limit.saveData;
  const VeskObjectSaveDataType& b = d.saveData;
  const DeflectionMagnitudeSaveDataType& x = limit.deflectionData;
  const DeflectionMagnitudeSaveDataType& y = d.deflectionData;
  return x.Maximum == y.Maximum && !std::signbit(x.Maximum) && x.Ratio == y.Ratio && x.CantMax == y.CantMax &&
         !std::signbit(x.CantMax) && a.SaveNumber == b.SaveNumber && a.Name.ToString() == b.Name.ToString() &&
         a.Modified == b.Modified && a.JustModified == b.JustModified && a.Calculated == b.Calculated &&
         a.Color == b.Color && a.Selected == b.Selected && a.Visible == b.Visible && a.Process == b.Process &&
         a.ModifySelf == b.ModifySelf && a.ModifyParent == b.ModifyParent && limit.numberOfReferences() == 0;
}

}  // namespace combination_limits

template <class T>
T& VeskCompLoadCombinationDataClass::LimitOrDefault(const std::unique_ptr<T>& limit) {
  return limit ? *limit : combination_limits::DefaultLimit<T>();
}

// A limit read back as it was made goes again, so that a copy or an opened
// job stays as light as a new one.
template <class T>
void VeskCompLoadCombinationDataClass::TakeLimit(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& limit) {
  std::unique_ptr<T> read = TakeAs<T>(child);
  if (read && combination_limits::IsDefaultLimit(*read))
    limit.reset();
  else
    limit = std::move(read);
}

// Default onto default changes nothing; otherwise the target's is made.
template <class T>
void VeskCompLoadCombinationDataClass::PasteLimit(const std::unique_ptr<T>& from, std::unique_ptr<T>& to) const {
  if (!from && !to) return;
  LimitOrDefault(from).PastePropertiesTo(MadeLimit(to), false);
}

VeskCompLoadCombinationDataClass::VeskCompLoadCombinationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompLoadCombinationDataSaveDataTypeFields().ResetToDefaults(&combinationData);
  // Every snapshot carries the five parts: one it fills gets them from there.
  // The limits wait until asked for.
  if (fillingFromSnapshot()) return;
  p_CombFactors = std::make_unique<WorkingMcKCombinationCaseClass>(this);
  p_LSStrengthCombFactors = std::make_unique<StrengthMcKCombinationCaseClass>(this);
  p_LSServiceCombFactors = std::make_unique<ServiceMcKCombinationCaseClass>(this);
}

VeskCompLoadCombinationDataClass::~VeskCompLoadCombinationDataClass() = default;

McKCombinationCaseClass* VeskCompLoadCombinationDataClass::CombinationCaseFor(const QString& designType) const {
  if (VeskSameText(designType, u"PS1")) return p_CombFactors.get();
  if (VeskSameText(designType, u"LS1")) return p_LSStrengthCombFactors.get();
  return p_LSServiceCombFactors.get();
}

void VeskCompLoadCombinationDataClass::setDimensionVariable(DimensionVariableClass* value) {
  if (value == p_DimensionVariable.get()) return;
  p_DimensionVariable = value;
  if (!value) combinationData.DimensionVariableIndex = 0;
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void VeskCompLoadCombinationDataClass::CreateFactorsItem() {
  for (McKCombinationCaseClass* c : combinationCases()) c->CreateAdnAddCombinationFact();
}

void VeskCompLoadCombinationDataClass::RemoveFactorsItem(int n) {
  for (McKCombinationCaseClass* c : combinationCases())
    while (c->numberOfCombinationFacts() > n) c->RemoveCombinationFact(c->numberOfCombinationFacts());
}

void VeskCompLoadCombinationDataClass::RemoveFactorsAt(int position) {
  for (McKCombinationCaseClass* c : combinationCases())
    if (position >= 1 && position <= c->numberOfCombinationFacts()) c->RemoveCombinationFact(position);
}

void VeskCompLoadCombinationDataClass::ClearFactorsItems() {
  for (McKCombinationCaseClass* c : combinationCases()) c->ClearCombinationFacts();
}

const McKCombinationCaseClass* VeskCompLoadCombinationDataClass::CaseOfDesignMethod(DesignMethodTypeSet method) const {
  if (method == dmt_LimitState) return p_LSStrengthCombFactors.get();
  return p_CombFactors.get();
}

double VeskCompLoadCombinationDataClass::GetFact(int i) const {
  const auto* collection = GetParent<VeskCompLoadCaseCollectionClass>();
  if (!collection) return 0;
  return CaseOfDesignMethod(collection->markDesignMethod())->factAt(i);
}

bool VeskCompLoadCombinationDataClass::isSet() const {
  const auto* collection = GetParent<VeskCompLoadCaseCollectionClass>();
  return collection && CaseOfDesignMethod(collection->markDesignMethod())->isSet();
}

bool VeskCompLoadCombinationDataClass::GetApplySysFactor(StressTypeSet stress) const {
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  if (!member) return false;
  const StrengthFactorsClass* f = CaseOfDesignMethod(member->markDesignMethod())->strengthFactor();
  return f && f->GetApplySysFactor(stress);
}

int VeskCompLoadCombinationDataClass::GetDefNumInt(const QString& designType) const {
  const int n = designType == QStringLiteral("PS1") ? combinationData.DeflectionNumber
                                                    : combinationData.LSServiceDeflectionNumber;
  if (n != 0) return n;
  const auto* collection = GetParent<VeskCompLoadCaseCollectionClass>();
  const int position = collection ? collection->IndexOfLoadCombination(this) : 0;
  return position > 0 ? position : number();
}

bool VeskCompLoadCombinationDataClass::hasDefaultHeading() const { return IsDefaultHeadingName(name()); }

// A combination that names a dimension variable is written, or the link
// would be lost.
bool VeskCompLoadCombinationDataClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || p_DimensionVariable.get() || combinationData.DimensionVariableIndex > 0 ||
         (p_DeflectionLim1 && p_DeflectionLim1->hasChanged()) || (p_DeflectionLim2 && p_DeflectionLim2->hasChanged()) ||
         p_CombFactors->hasChanged() || p_LSStrengthCombFactors->hasChanged() || p_LSServiceCombFactors->hasChanged();
}

// A link not yet made keeps its stored position.
void VeskCompLoadCombinationDataClass::StoreSaveData() {
  if (!p_DimensionVariable.get()) return;
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  const VariableCollectionClass* variables = member ? member->variableCollection() : nullptr;
  combinationData.DimensionVariableIndex =
      variables ? variables->IndexOfDimensionVariable(p_DimensionVariable.get()) : p_DimensionVariable->number();
}

void VeskCompLoadCombinationDataClass::FixUp() {
  VeskObjectClass::FixUp();
  const int index = combinationData.DimensionVariableIndex;
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  const VariableCollectionClass* variables = member ? member->variableCollection() : nullptr;
  p_DimensionVariable = index > 0 && variables && variables->numberOfDimensionVariables() >= index
                            ? variables->GetDimensionVariable(index)
                            : nullptr;
  for (McKCombinationCaseClass* c : combinationCases()) c->FixUp();
}

void VeskCompLoadCombinationDataClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  for (McKCombinationCaseClass* c : combinationCases()) c->RenumberComponents();
}

void VeskCompLoadCombinationDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompLoadCombinationDataClass*>(target);
  if (!t) return;
  t->combinationData.DeflectionNumber = combinationData.DeflectionNumber;
  t->combinationData.LSStrengthDeflectionNumber = combinationData.LSStrengthDeflectionNumber;
  t->combinationData.LSServiceDeflectionNumber = combinationData.LSServiceDeflectionNumber;
  PasteLimit(p_DeflectionLim1, t->p_DeflectionLim1);
  PasteLimit(p_DeflectionLim2, t->p_DeflectionLim2);
  p_CombFactors->PastePropertiesTo(t->p_CombFactors.get(), false);
  p_LSStrengthCombFactors->PastePropertiesTo(t->p_LSStrengthCombFactors.get(), false);
  p_LSServiceCombFactors->PastePropertiesTo(t->p_LSServiceCombFactors.get(), false);
}

void VeskCompLoadCombinationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  LimitOrDefault(p_DeflectionLim1).SaveIt(stream);
  LimitOrDefault(p_DeflectionLim2).SaveIt(stream);
  p_CombFactors->SaveIt(stream);
  p_LSStrengthCombFactors->SaveIt(stream);
  p_LSServiceCombFactors->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompLoadCombinationDataClass::SaveIt(VeskMemoryStream& stream) {
  StoreSaveData();
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, combinationData);
}

void VeskCompLoadCombinationDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, combinationData, "VeskCompLoadCombinationDataClass");
}

void VeskCompLoadCombinationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(Deflection1MagnitudeClass::StaticClassInfo()))
    TakeLimit(child, p_DeflectionLim1);
  else if (child->IsA(Deflection2MagnitudeClass::StaticClassInfo()))
    TakeLimit(child, p_DeflectionLim2);
  else if (child->IsA(WorkingMcKCombinationCaseClass::StaticClassInfo()))
    p_CombFactors = TakeAs<WorkingMcKCombinationCaseClass>(child);
  else if (child->IsA(StrengthMcKCombinationCaseClass::StaticClassInfo()))
    p_LSStrengthCombFactors = TakeAs<StrengthMcKCombinationCaseClass>(child);
  else if (child->IsA(ServiceMcKCombinationCaseClass::StaticClassInfo()))
    p_LSServiceCombFactors = TakeAs<ServiceMcKCombinationCaseClass>(child);
}

void VeskCompLoadCombinationDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  StoreSaveData();
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Only changed combinations are written: the number puts each back in
  // its place.
  if (number() > 0) attributes.AddInteger(QStringLiteral("SaveNumber"), number());
  if (combinationData.DimensionVariableIndex > 0)
    attributes.AddInteger(QStringLiteral("DimensionVariableIndex"), combinationData.DimensionVariableIndex);
  if (combinationData.LabelNumber > 0)
    attributes.AddInteger(QStringLiteral("LabelNumber"), combinationData.LabelNumber);
  VeskCompLoadCombinationDataSaveDataTypeFields().SaveAttributes(&combinationData, attributes);
}

void VeskCompLoadCombinationDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  LimitOrDefault(p_DeflectionLim1).SaveToXML(writer);
  LimitOrDefault(p_DeflectionLim2).SaveToXML(writer);
  p_CombFactors->SaveToXML(writer);
  p_LSStrengthCombFactors->SaveToXML(writer);
  p_LSServiceCombFactors->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompLoadCombinationDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"DimensionVariableIndex"))
    combinationData.DimensionVariableIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"LabelNumber"))
    combinationData.LabelNumber = XMLTextToInteger(value);
  else if (!VeskCompLoadCombinationDataSaveDataTypeFields().RestoreAttribute(&combinationData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
