/*
 * Keeps the factors of one combination case and its links to a strength and a deflection factor of
 * the parent collection. The factors take one of two forms: objects in p_Facts or, while all are
 * default, just a count in p_DefaultFacts. The links are pointers in use and 1-based positions in
 * caseData when stored: StoreSaveData turns pointers into positions, RelinkSystemFactors turns
 * positions into pointers. After a file is read, FixUp puts the factors in order, fills them up
 * and then makes the links.
 */
#include "McKCombinationCase.h"

#include <algorithm>
#include <cmath>

#include "LoadInputValues.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(McKCombinationCaseClass, VeskObjectClass)
VESK_CLASS_IMPL(WorkingMcKCombinationCaseClass, McKCombinationCaseClass)
VESK_CLASS_IMPL(StrengthMcKCombinationCaseClass, McKCombinationCaseClass)
VESK_CLASS_IMPL(ServiceMcKCombinationCaseClass, McKCombinationCaseClass)

McKCombinationCaseClass::McKCombinationCaseClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Zero padding: a case made late writes the same bytes as one made at once.
  ResetRecordBytes(caseData, [](auto& r) { McKCombinationCaseSaveDataTypeFields().ResetToDefaults(&r); });
}

void McKCombinationCaseClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Facts.Clear();
  p_DefaultFacts = 0;
}

namespace combination_facts {

// A factor as a case makes it at position n.
CombinationFactClass& DefaultFact(int n) {
  // One shared object, renumbered on each call, so the reference describes position n only until
  // the next call.
  static CombinationFactClass fact(nullptr);
  fact.setNumber(n);
  fact.setSaveNumber(n);
  return fact;
}

bool IsDefaultFact(const CombinationFactClass& f, int n) {
  const VeskObjectSaveDataType& a = f.saveData;
  const VeskObjectSaveDataType& b = DefaultFact(n).saveData;
  // -0.0 equals 0 in a comparison, so the sign bit is tested too; dropping such a factor would
  // lose its sign. A factor that is still referenced does not count as default either, because
  // DropDefaultFacts deletes the objects.
  return f.fact() == 0 && !std::signbit(f.fact()) && f.saveNumber() == n && a.Name.ToString() == b.Name.ToString() &&
         a.Modified == b.Modified && a.JustModified == b.JustModified && a.Calculated == b.Calculated &&
         a.Color == b.Color && a.Selected == b.Selected && a.Visible == b.Visible && a.Process == b.Process &&
         a.ModifySelf == b.ModifySelf && a.ModifyParent == b.ModifyParent && f.numberOfReferences() == 0;
}

}  // namespace combination_facts

// Turns the count into that many objects. It is const because it changes the form of the factors
// and not their values.
void McKCombinationCaseClass::MakeDefaultFacts() const {
  if (p_DefaultFacts == 0) return;
  auto* self = const_cast<McKCombinationCaseClass*>(this);
  const int n = p_DefaultFacts;
  // Cleared before the first Add, so the same factors are never both counted and made.
  p_DefaultFacts = 0;
  for (int i = 1; i <= n; ++i) {
    CombinationFactClass* f = self->p_Facts.Add(std::make_unique<CombinationFactClass>(self));
    f->setNumber(i);
    f->setSaveNumber(i);
  }
}

// The reverse of MakeDefaultFacts, for the whole list or not at all: 15 default factors become the
// count 15, but with one of them at 1.2 all 15 objects stay.
void McKCombinationCaseClass::DropDefaultFacts() {
  int n = 0;
  for (const auto& f : p_Facts)
    if (!combination_facts::IsDefaultFact(*f, ++n)) return;
  // An empty list must not overwrite the count, which RestoreIt may just have set.
  if (n == 0) return;
  p_Facts.Clear();
  p_DefaultFacts = n;
}

// Reads without making objects. Positions run from 1, and one outside the list gives 0, the same
// as a default factor.
double McKCombinationCaseClass::factAt(int i) const {
  if (i < 1 || i > numberOfCombinationFacts()) return 0;
  return p_DefaultFacts > 0 ? 0 : p_Facts.GetItem(i)->fact();
}

void McKCombinationCaseClass::ZeroFact(int i) {
  // Counted factors are 0 already, so there is no need to make them.
  if (p_DefaultFacts > 0) return;
  GetCombinationFact(i)->combinationFactData.Fact = 0;
}

void McKCombinationCaseClass::TopUpFacts(int n) {
  if (numberOfCombinationFacts() >= n) return;
  // With no objects yet, raising the count is enough: 5 counted factors topped up to 15 stay a
  // count. Once objects exist, new ones are added one by one.
  if (p_Facts.count() == 0) {
    p_DefaultFacts = n;
    caseData.CombinationFactsCount = n;
    return;
  }
  while (numberOfCombinationFacts() < n) CreateAdnAddCombinationFact();
}

void McKCombinationCaseClass::setStrengthFactor(StrengthFactorsClass* value) {
  if (value == p_StrengthFactor.get()) return;
  p_StrengthFactor = value;
  // Without a link StoreSaveData leaves the position alone, so a position left here would let
  // RelinkSystemFactors bring the old factor back.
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
  // The counted factors come before the new one, so they must be objects before it is added and
  // numbered.
  MakeDefaultFacts();
  auto* f = p_Facts.Add(std::make_unique<CombinationFactClass>(this));
  f->setNumber(p_Facts.count());
  f->setSaveNumber(p_Facts.count());
  caseData.CombinationFactsCount = p_Facts.count();
  return f;
}

void McKCombinationCaseClass::RemoveCombinationFact(int i) {
  // The default factors after it move up one: one fewer of them.
  if (p_DefaultFacts > 0) {
    if (i >= 1 && i <= p_DefaultFacts) --p_DefaultFacts;
    return;
  }
  p_Facts.Delete(i);
  // Closes the gap: removing 2 of 1 to 4 leaves 1, 3, 4, and OrderBySaveNumber would later fill
  // the missing 2 with a new factor.
  NumberFactorsByPosition();
}

void McKCombinationCaseClass::ClearCombinationFacts() {
  p_Facts.Clear();
  p_DefaultFacts = 0;
}

bool McKCombinationCaseClass::isSet() const {
  // Counted factors are 0 and need no look. A factor below 0 does not make the case set.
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

// Position is where the removed factor stood, and the later ones move up: after factor 2 goes, a
// case at 3 points to 2 and a case at 1 stays.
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

// A position out of range, or a case without a collection, gives a null link but keeps the
// position: 4 with three factors present stays 4.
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
  // Outside a collection there is nothing to look positions up in, so the stored ones stand.
  if (!collection) return;
  if (p_StrengthFactor.get()) caseData.StrengthFactorIndex = collection->IndexOfStrengthFactor(p_StrengthFactor.get());
  if (p_DeflectionFactor.get())
    caseData.DeflectionFactorIndex = collection->IndexOfDeflectionFactor(p_DeflectionFactor.get());
}

void McKCombinationCaseClass::FixUp() {
  VeskObjectClass::FixUp();
  // A file's list is made up to the cases a combination can hold.
  const int n = p_FactsFromSnapshot
                    ? numberOfCombinationFacts()
                    : std::max<int>(caseData.CombinationFactsCount, kLoadCombinationCount);
  // No objects means all factors are default, so a count will do. Otherwise the gaps left by
  // factors that were not written are filled with new objects: 1 and 3 read back get a new 2
  // between them.
  if (p_Facts.count() == 0)
    p_DefaultFacts = std::max(p_DefaultFacts, n);
  else
    OrderBySaveNumber(p_Facts, n, [this] { return std::make_unique<CombinationFactClass>(this); });
  // Two factors saved with the same number both stay in the list; numbering by position makes
  // their numbers distinct again.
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
  // The target may belong to another collection, so its links are made from the positions within
  // its own.
  t->RelinkSystemFactors(t->GetParent<VeskCompLoadCaseCollectionClass>());
  // Default factors onto as many or more default factors change nothing.
  if (p_DefaultFacts > 0 && t->p_DefaultFacts >= p_DefaultFacts) return;
  // Factors the target has beyond this case's count stay as they are: 10 pasted onto 15 change the
  // first 10.
  for (int i = 1; i <= numberOfCombinationFacts(); ++i) {
    while (t->numberOfCombinationFacts() < i) t->CreateAdnAddCombinationFact();
    GetCombinationFact(i)->PastePropertiesTo(t->GetCombinationFact(i), false);
  }
}

bool McKCombinationCaseClass::AllFactsDefault() const {
  if (p_DefaultFacts > 0) return true;
  int n = 0;
  for (const auto& f : p_Facts)
    if (!combination_facts::IsDefaultFact(*f, ++n)) return false;
  return true;
}

// Factors that are all default, made or not, are written as their count,
// as the case holds them: written out one by one, the fifteen combinations
// of both axes of a mark were two thirds of its snapshot.
void McKCombinationCaseClass::SaveItObjects(VeskMemoryStream& stream) {
  // SaveIt puts this number into the record, so this must have run before the record is written. 0
  // means that the factors, if there are any, follow as objects.
  p_SavedDefaultFacts = AllFactsDefault() ? numberOfCombinationFacts() : 0;
  if (p_SavedDefaultFacts == 0)
    for (const auto& f : p_Facts) f->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void McKCombinationCaseClass::SaveIt(VeskMemoryStream& stream) {
  StoreSaveData();
  VeskObjectClass::SaveIt(stream);
  caseData.DefaultFactsCount = p_SavedDefaultFacts;
  WriteSaveRecord(stream, caseData);
  // The record carries the count only while it is written; otherwise p_DefaultFacts holds it.
  caseData.DefaultFactsCount = 0;
}

void McKCombinationCaseClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, caseData, "McKCombinationCaseClass");
  // Factors already restored as objects take precedence over the count.
  if (p_Facts.count() == 0 && caseData.DefaultFactsCount > 0) p_DefaultFacts = caseData.DefaultFactsCount;
  caseData.DefaultFactsCount = 0;
  // Tells FixUp to keep the number of factors as saved and not make it up to
  // kLoadCombinationCount.
  p_FactsFromSnapshot = true;
  // Factors that came as objects but are all default go back to a count.
  DropDefaultFacts();
}

// Factors are added in the order they arrive; FixUp sorts them. A child of another type is not
// kept and is destroyed with the parameter.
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
  // Unchanged factors are left out of the XML, so the elements alone do not tell how many the case
  // had; FixUp takes the number from here.
  if (caseData.CombinationFactsCount > 0)
    attributes.AddInteger(QStringLiteral("CombinationFactsCount"), caseData.CombinationFactsCount);
  McKCombinationCaseSaveDataTypeFields().SaveAttributes(&caseData, attributes);
}

void McKCombinationCaseClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Must come before writing, as the numbers are what places the factors on reading: if just the
  // second and fifth have changed, two elements are written, with 2 and 5.
  NumberFactorsByPosition();
  for (const auto& f : p_Facts)
    if (f->hasChanged()) f->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void McKCombinationCaseClass::RestoreAttribute(const QString& name, const QString& value) {
  // Just the position is stored; the link itself is made in FixUp.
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
