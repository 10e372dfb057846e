/*
 * Looks up treatments and materials by name and ties materials to their treatments. A link holds
 * both a pointer and a stored name: FixUp finds the pointer from the name through the libraries,
 * and StoreSaveData refreshes the name from the pointer before saving. The treatment keeps a list
 * of the links pointing at it, so whichever of the two is destroyed first clears the other's
 * reference. Descriptions stay in memory with a textual line break mark, which is swapped for real
 * breaks in XML and for display.
 */
#include "VeskTreatment.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskMaterialTreatment.h"
#include "VeskInterfaceCast.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskTreatmentClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskTimberTreatmentClass, VeskTreatmentClass)
VESK_CLASS_IMPL(VeskSteelTreatmentClass, VeskTreatmentClass)
VESK_CLASS_IMPL(VeskConcreteTreatmentClass, VeskTreatmentClass)
VESK_CLASS_IMPL(VeskMaterialTreatmentClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskMaterialDataTreatmentClass, VeskMaterialTreatmentClass)

namespace {
// Six ordinary characters, not control codes; text holding a real CR LF does not match it.
const QString kLineBreak = QStringLiteral("#13#10");
}

// ---------------------------------------------------------------------------
// Library interfaces

VeskTreatmentClass* IVeskTreatmentLibrary::GetTreatmentByName(const QString& name) const {
  // Positions run from 1. Empty slots are skipped, and with duplicate names the first one wins.
  for (int i = 1; i <= numberOfTreatments(); ++i) {
    VeskTreatmentClass* t = GetTreatment(i);
    if (t && VeskSameText(t->name(), name)) return t;
  }
  return nullptr;
}

template <class Interface>
Interface* FindAncestorImplementing(const VeskObjectClass* object) {
  return VeskFindAncestorImplementing<Interface>(object);
}
// The template's body is in this source file, so an interface used from other sources needs its
// own instantiation here or the program will not link.
template IVeskMaterialLibraries* FindAncestorImplementing<IVeskMaterialLibraries>(const VeskObjectClass*);
template IVeskMaterialChoice* FindAncestorImplementing<IVeskMaterialChoice>(const VeskObjectClass*);
template IVeskTreatmentLibrary* FindAncestorImplementing<IVeskTreatmentLibrary>(const VeskObjectClass*);
template IVeskTimberMaterialLibrary* FindAncestorImplementing<IVeskTimberMaterialLibrary>(const VeskObjectClass*);
template IVeskSteelMaterialLibrary* FindAncestorImplementing<IVeskSteelMaterialLibrary>(const VeskObjectClass*);

TimberMaterialClass* IVeskTimberMaterialLibrary::GetMaterialByName(const QString& name) const {
  for (int i = 1; i <= numberOfMaterials(); ++i) {
    TimberMaterialClass* m = GetMaterial(i);
    if (m && VeskSameText(m->name(), name)) return m;
  }
  return nullptr;
}

// Takes the first material in library order that is one of four kinds and is not marked as used in
// grade; the result is a null string when there is none.
QString IVeskTimberMaterialLibrary::GetFirstSupportMaterialName() const {
  for (int i = 1; i <= numberOfMaterials(); ++i) {
    const TimberMaterialClass* m = GetMaterial(i);
    if (!m) continue;
    const TimberType kind = m->typeOfTimber();
    if ((kind == GLB || kind == LVL || kind == RT || kind == SST) && !m->useInGrade()) return m->name();
  }
  return QString();
}

SteelMaterialClass* IVeskSteelMaterialLibrary::GetMaterialByName(const QString& name) const {
  for (int i = 1; i <= numberOfMaterials(); ++i) {
    SteelMaterialClass* m = GetMaterial(i);
    if (m && VeskSameText(m->name(), name)) return m;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Treatment

VeskTreatmentClass::VeskTreatmentClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskTreatmentClass::~VeskTreatmentClass() {
  // The pointers are cleared directly, because Attach(nullptr) would erase from p_Links while it
  // is being walked.
  for (VeskMaterialTreatmentClass* link : p_Links) link->p_Treatment = nullptr;
}

// Handles both forms of description. With the textual mark, blank pieces vanish: "a#13#10#13#10b"
// gives the two lines a and b. With real breaks, a blank line between others is kept as a single
// space, and only blank lines at the end are dropped.
QString VeskTreatmentClass::GetDecodedDescription() const {
  const QString text = description();
  QStringList lines;
  if (text.contains(kLineBreak)) {
    const QStringList pieces = text.split(kLineBreak);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      const bool last = i + 1 == pieces.size();
      if (!IsNotBlank(pieces[i])) continue;
      // The pieces are trimmed at both ends except the last, which keeps its spaces.
      lines << (last ? pieces[i] : pieces[i].trimmed());
    }
  } else {
    QString rest = text;
    // A CR ends a line and takes a directly following LF with it; an LF on its own does not split
    // the text.
    for (qsizetype cr = rest.indexOf(QChar(u'\r')); cr >= 0; cr = rest.indexOf(QChar(u'\r'))) {
      lines << rest.left(cr);
      rest = rest.mid(cr + 1);
      if (rest.startsWith(QChar(u'\n'))) rest = rest.mid(1);
    }
    lines << rest;
  }
  // Stays at -1 when every line is blank, so the loop below keeps nothing and the result is empty.
  qsizetype lastUsed = -1;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (IsNotBlank(lines[i])) lastUsed = i;
  QStringList kept;
  for (qsizetype i = 0; i <= lastUsed; ++i) kept << (IsNotBlank(lines[i]) ? lines[i] : QStringLiteral(" "));
  return kept.join(QStringLiteral("\r\n"));
}

void VeskTreatmentClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target that is not a treatment receives only the base properties. The test accepts the
  // timber, steel and concrete classes alike, so pasting from one family to another works.
  if (!IsA(target, &StaticClassInfo())) return;
  auto* t = static_cast<VeskTreatmentClass*>(target);
  t->setDescription(description());
  t->setCostPerMeter(costPerMeter());
  t->setCostPerMeter2(costPerMeter2());
  t->setCostPerMeter3(costPerMeter3());
  t->setCostPerTonne(costPerTonne());
}

void VeskTreatmentClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, treatmentData);
}

void VeskTreatmentClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, treatmentData, "VeskTreatmentClass");
}

void VeskTreatmentClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  QString text = description();
  if (!text.isEmpty()) {
    // The field table never writes the description, so it is written here: "Primer#13#10Paint"
    // goes out with a real CR LF between the words. An empty description adds no attribute.
    text.replace(kLineBreak, QStringLiteral("\r\n"));
    attributes.AddLines(QStringLiteral("Description"), text);
  }
  VeskTreatmentSaveDataTypeFields().SaveAttributes(&treatmentData, attributes);
}

void VeskTreatmentClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description")) {
    // Reverses SaveXMLAttributes: after decoding, each CR LF becomes the textual mark again.
    QString text = DecodeXMLLines(value);
    text.replace(QStringLiteral("\r\n"), kLineBreak);
    treatmentData.Description.Assign(text);
  } else if (!VeskTreatmentSaveDataTypeFields().RestoreAttribute(&treatmentData, name, value)) {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

// ---------------------------------------------------------------------------
// Link

VeskMaterialTreatmentClass::VeskMaterialTreatmentClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// Takes the link out of the treatment's list, which would otherwise keep a pointer to a destroyed
// object.
VeskMaterialTreatmentClass::~VeskMaterialTreatmentClass() { Attach(nullptr); }

// Changes both sides of the link together. It leaves the stored name and the modified state alone,
// so Relink can resolve a name without counting as an edit. The early return also keeps a link
// from being listed twice.
void VeskMaterialTreatmentClass::Attach(VeskTreatmentClass* treatment) {
  if (p_Treatment == treatment) return;
  if (p_Treatment) std::erase(p_Treatment->p_Links, this);
  p_Treatment = treatment;
  if (p_Treatment) p_Treatment->p_Links.push_back(this);
}

void VeskMaterialTreatmentClass::setTreatment(VeskTreatmentClass* value) {
  if (value == p_Treatment) return;
  Attach(value);
  if (value)
    linkData.TreatmentName.Assign(value->name());
  else
    linkData.TreatmentName.Clear();
  SetModified();
}

void VeskMaterialTreatmentClass::setToApply(bool value) {
  if (value == linkData.ToApply) return;
  linkData.ToApply = value;
  SetModified();
}

void VeskMaterialTreatmentClass::setMaterialType(SpanMaterialTypeSet value) {
  if (value == linkData.MaterialType) return;
  linkData.MaterialType = value;
  SetModified();
}

IVeskMaterialLibraries* VeskMaterialTreatmentClass::FindLibraries() const {
  return FindAncestorImplementing<IVeskMaterialLibraries>(this);
}

void VeskMaterialTreatmentClass::Relink(IVeskMaterialLibraries* libraries) {
  const SpanMaterialTypeSet t = linkData.MaterialType;
  // Every type other than timber and steel is looked up in the concrete library.
  const SpanMaterialTypeSet family = (t == smt_Timber || t == smt_Steel) ? t : smt_Concrete;
  IVeskTreatmentLibrary* library = libraries ? libraries->GetTreatmentLibrary(family) : nullptr;
  // With no library or no match the link is detached, but its stored name stays and a later Relink
  // can still find the treatment.
  Attach(library ? library->GetTreatmentByName(storedTreatmentName()) : nullptr);
}

void VeskMaterialTreatmentClass::FixUp() {
  VeskObjectClass::FixUp();
  Relink(FindLibraries());
}

void VeskMaterialTreatmentClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  // A treatment renamed since it was linked is saved under its present name; an unresolved link
  // keeps the name it had.
  if (p_Treatment) linkData.TreatmentName.Assign(p_Treatment->name());
}

void VeskMaterialTreatmentClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (!IsA(target, &StaticClassInfo())) return;
  auto* t = static_cast<VeskMaterialTreatmentClass*>(target);
  // Only the name is handed over. The target's own pointer does not change until it is relinked,
  // since it may belong to other libraries.
  t->linkData.TreatmentName.Assign(p_Treatment ? p_Treatment->name() : storedTreatmentName());
  t->setToApply(toApply());
  t->setMaterialType(materialType());
}

void VeskMaterialTreatmentClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, linkData);
}

void VeskMaterialTreatmentClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, linkData, "VeskMaterialTreatmentClass");
}

void VeskMaterialTreatmentClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskMaterialTreatmentSaveDataTypeFields().SaveAttributes(&linkData, attributes);
}

void VeskMaterialTreatmentClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskMaterialTreatmentSaveDataTypeFields().RestoreAttribute(&linkData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

IVeskMaterialLibraries* VeskMaterialDataTreatmentClass::FindLibraries() const {
  // Here the libraries are reached through the enclosing material choice and its collection, not
  // directly from an ancestor; without a choice the link ends up detached.
  IVeskMaterialChoice* choice = FindAncestorImplementing<IVeskMaterialChoice>(this);
  return choice ? choice->GetmaterialCollection() : nullptr;
}
