#include "McKCombinationCase.h"

#include <algorithm>

#include "LoadInputValues.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(McKCombinationCaseClass, VeskObjectClass)
VESK_CLASS_IMPL(WorkingMcKCombinationCaseClass, McKCombinationCaseClass)
VESK_CLASS_IMPL(StrengthMcKCombinationCaseClass, McKCombinationCaseClass)
VESK_CLASS_IMPL(ServiceMcKCombinationCaseClass, McKCombinationCaseClass)

McKCombinationCaseClass::McKCombinationCaseClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  McKCombinationCaseSaveDataTypeFields().ResetToDefaults(&caseData);
}

void McKCombinationCaseClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Facts.Clear();
}

void McKCombinationCaseClass::setStrengthFactor(StrengthFactorsClass* value) {
  if (value == p_StrengthFactor.get()) return;
  p_StrengthFactor = value;
  if (!value) caseData.StrengthFactorIndex = 0;
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void McKCombinationCaseClass::setDeflectionFactor(DeflectionFactorsClass* value) {
  if (value == p_DeflectionFactor.get()) return;
  p_DeflectionFactor = value;
  if (!value) caseData.DeflectionFactorIndex = 0;
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void McKCombinationCaseClass::NumberFactorsByPosition() {
  int i = 0;
  for (const auto& f : p_Facts) {
    ++i;
    f->setNumber(i);
    f->setSaveNumber(i);
  }
}

CombinationFactClass* McKCombinationCaseClass::CreateAdnAddCombinationFact() {
  auto* f = p_Facts.Add(std::make_unique<CombinationFactClass>(this));
  f->setNumber(p_Facts.count());
  f->setSaveNumber(p_Facts.count());
  caseData.CombinationFactsCount = p_Facts.count();
  return f;
}

void McKCombinationCaseClass::RemoveCombinationFact(int i) {
  p_Facts.Delete(i);
  NumberFactorsByPosition();
}

void McKCombinationCaseClass::ClearCombinationFacts() { p_Facts.Clear(); }

bool McKCombinationCaseClass::isSet() const {
  return std::any_of(p_Facts.begin(), p_Facts.end(), [](const auto& f) { return f->fact() > 0; });
}

// A case that names a system factor is written, or the link would be lost.
bool McKCombinationCaseClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || LoadRealDiffers(caseData.K1Beam, 0) ||
         p_StrengthFactor.get() || p_DeflectionFactor.get() || caseData.StrengthFactorIndex > 0 ||
         caseData.DeflectionFactorIndex > 0 ||
         LoadRealDiffers(caseData.K1Joint, 0) ||
         std::any_of(p_Facts.begin(), p_Facts.end(), [](const auto& f) { return f->hasChanged(); });
}

void McKCombinationCaseClass::StrengthFactorRemoved(const StrengthFactorsClass* factor, int position) {
  if (p_StrengthFactor.get() == factor) {
    p_StrengthFactor = nullptr;
    caseData.StrengthFactorIndex = 0;
  } else if (caseData.StrengthFactorIndex > position) {
    --caseData.StrengthFactorIndex;
  }
}

void McKCombinationCaseClass::DeflectionFactorRemoved(const DeflectionFactorsClass* factor, int position) {
  if (p_DeflectionFactor.get() == factor) {
    p_DeflectionFactor = nullptr;
    caseData.DeflectionFactorIndex = 0;
  } else if (caseData.DeflectionFactorIndex > position) {
    --caseData.DeflectionFactorIndex;
  }
}

void McKCombinationCaseClass::RelinkSystemFactors(const VeskCompLoadCaseCollectionClass* collection) {
  const int d = caseData.DeflectionFactorIndex;
  const int s = caseData.StrengthFactorIndex;
  p_DeflectionFactor =
      collection && d >= 1 && d <= collection->numberOfDeflectionFactors() ? collection->GetDeflectionFactor(d) : nullptr;
  p_StrengthFactor =
      collection && s >= 1 && s <= collection->numberOfStrengthFactors() ? collection->GetStrengthFactor(s) : nullptr;
}

// A link not yet made (read from a file, not fixed up) keeps its position;
// clearing a link clears the position where it is cleared.
void McKCombinationCaseClass::StoreSaveData() {
  const auto* collection = GetParent<VeskCompLoadCaseCollectionClass>();
  if (!collection) return;
  if (p_StrengthFactor.get()) caseData.StrengthFactorIndex = collection->IndexOfStrengthFactor(p_StrengthFactor.get());
  if (p_DeflectionFactor.get())
    caseData.DeflectionFactorIndex = collection->IndexOfDeflectionFactor(p_DeflectionFactor.get());
}

void McKCombinationCaseClass::FixUp() {
  VeskObjectClass::FixUp();
  // A file's list is made up to the cases a combination can hold.
  const int n = p_FactsFromSnapshot
                    ? p_Facts.count()
                    : std::max<int>(caseData.CombinationFactsCount, kLoadCombinationCount);
  OrderBySaveNumber(p_Facts, n, [this] { return std::make_unique<CombinationFactClass>(this); });
  NumberFactorsByPosition();
  RelinkSystemFactors(GetParent<VeskCompLoadCaseCollectionClass>());
}

void McKCombinationCaseClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  NumberFactorsByPosition();
}

void McKCombinationCaseClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<McKCombinationCaseClass*>(target);
  if (!t) return;
  t->caseData.K1Beam = caseData.K1Beam;
  t->caseData.K1Joint = caseData.K1Joint;
  t->caseData.StrengthFactorIndex = caseData.StrengthFactorIndex;
  t->caseData.DeflectionFactorIndex = caseData.DeflectionFactorIndex;
  t->RelinkSystemFactors(t->GetParent<VeskCompLoadCaseCollectionClass>());
  for (int i = 1; i <= numberOfCombinationFacts(); ++i) {
    while (t->numberOfCombinationFacts() < i) t->CreateAdnAddCombinationFact();
    GetCombinationFact(i)->PastePropertiesTo(t->GetCombinationFact(i), false);
  }
}

void McKCombinationCaseClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& f : p_Facts) f->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void McKCombinationCaseClass::SaveIt(VeskMemoryStream& stream) {
  StoreSaveData();
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, caseData);
}

void McKCombinationCaseClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, caseData, "McKCombinationCaseClass");
  p_FactsFromSnapshot = true;
}

void McKCombinationCaseClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(CombinationFactClass::StaticClassInfo()))
    p_Facts.Add(TakeAs<CombinationFactClass>(child));
}

void McKCombinationCaseClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  StoreSaveData();
  VeskObjectClass::SaveXMLAttributes(attributes);
  if (caseData.DeflectionFactorIndex > 0)
    attributes.AddInteger(QStringLiteral("DeflectionFactorIndex"), caseData.DeflectionFactorIndex);
  if (caseData.StrengthFactorIndex > 0)
    attributes.AddInteger(QStringLiteral("StrengthFactorIndex"), caseData.StrengthFactorIndex);
  if (caseData.CombinationFactsCount > 0)
    attributes.AddInteger(QStringLiteral("CombinationFactsCount"), caseData.CombinationFactsCount);
  McKCombinationCaseSaveDataTypeFields().SaveAttributes(&caseData, attributes);
}

void McKCombinationCaseClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  NumberFactorsByPosition();
  for (const auto& f : p_Facts)
    if (f->hasChanged()) f->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void McKCombinationCaseClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"DeflectionFactorIndex"))
    caseData.DeflectionFactorIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"StrengthFactorIndex"))
    caseData.StrengthFactorIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"CombinationFactsCount"))
    caseData.CombinationFactsCount = XMLTextToInteger(value);
  else if (VeskSameText(name, u"K1"))
    caseData.K1Beam = XMLTextToReal(value);
  else if (!McKCombinationCaseSaveDataTypeFields().RestoreAttribute(&caseData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
