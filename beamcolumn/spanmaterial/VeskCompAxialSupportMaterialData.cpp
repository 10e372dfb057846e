/*
 * Keeps the plate's material by passing work on to two owned choices, with plateData.MaterialType
 * deciding which one a query, a validation or a replacement reaches. Both choices are made in the
 * constructor, so the methods use their pointers without a null test. A change goes up to the
 * owning member through SetModified, while a redraw request goes down to both choices with
 * modifySelf switched off meanwhile. The stream takes both choices, the XML only the current one.
 */
#include "VeskCompAxialSupportMaterialData.h"

#include <cmath>

#include <QStringList>

#include "Dimension.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskFieldTable.h"
#include "VeskMaterialSystemData.h"
#include "VeskMember.h"
#include "VeskSystemData.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompAxialSupportMaterialDataClass, VeskObjectClass)

VeskCompAxialSupportMaterialDataClass::VeskCompAxialSupportMaterialDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Timber(std::make_unique<VeskBasePlateTimberDataClass>(this)),
      p_Steel(std::make_unique<VeskBasePlateSteelDataClass>(this)) {
  // The struct's own default is 0, so the size is filled in here, before the record can be
  // written.
  plateData.recordSize = sizeof(plateData);
}

// Defaulted here and not in the header, where the two choice classes are only forward-declared:
// unique_ptr needs the complete types to delete them.
VeskCompAxialSupportMaterialDataClass::~VeskCompAxialSupportMaterialDataClass() = default;

// Only the type changes. The choice left behind keeps its data, so switching from timber to steel
// and back finds the earlier timber again.
void VeskCompAxialSupportMaterialDataClass::setMaterialType(SpanMaterialTypeSet value) {
  if (value == plateData.MaterialType) return;
  plateData.MaterialType = value;
  SetModified();
  SetToCalculate();
}

void VeskCompAxialSupportMaterialDataClass::setLength(double value) {
  // Differences up to 1e-6 mm count as no change: 100 to 100.0000005 returns here, 100 to 100.1 is
  // stored and marks the plate.
  if (std::fabs(value - plateData.Length) <= 1e-6) return;
  plateData.Length = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

bool VeskCompAxialSupportMaterialDataClass::hasMissingData() const {
  switch (materialType()) {
    case smt_Timber: return p_Timber->hasMissingData();
    case smt_Steel: return p_Steel->hasMissingData();
    default: return false;
  }
}

QString VeskCompAxialSupportMaterialDataClass::memberName() const {
  const VeskMemberClass* member = GetParent<VeskMemberClass>();
  return member ? member->markName() : QString();
}

// Collects the parts in a list and joins them with one space, so an absent part leaves no double
// gap. Timber's size needs both depth and width: with a depth of 70 and no width the text ends at
// the grade.
QString VeskCompAxialSupportMaterialDataClass::description() const {
  QStringList parts;
  if (materialType() == smt_Timber) {
    parts << QStringLiteral("timber");
    if (const TimberMaterialClass* m = p_Timber->material()) {
      parts << m->name();
      if (const TimberGradeClass* g = p_Timber->materialGrade()) parts << g->name();
      if (p_Timber->materialDepth() && p_Timber->materialWidth())
        parts << XMLRealText(p_Timber->materialDepth()->size()) + QStringLiteral(" x ") +
                     XMLRealText(p_Timber->materialWidth()->size());
    }
  } else if (materialType() == smt_Steel) {
    parts << QStringLiteral("steel");
    if (p_Steel->material()) {
      parts << p_Steel->material()->name();
      if (p_Steel->materialSize()) parts << p_Steel->materialSize()->name();
      if (p_Steel->materialGrade()) parts << p_Steel->materialGrade()->name();
    }
  }
  return parts.join(u' ');
}

// ---- holder protocol ----

void VeskCompAxialSupportMaterialDataClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  // The type goes in for each family; a type that is neither timber nor steel leaves the rest of
  // the set as it came.
  set.setMaterialType(materialType());
  if (materialType() == smt_Timber) p_Timber->UpdateCurrentDataSet(set);
  if (materialType() == smt_Steel) p_Steel->UpdateCurrentDataSet(set);
}

void VeskCompAxialSupportMaterialDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  // Without settings or a default plate material the type stays. The field is written directly, so
  // this line does not mark the plate modified or due for calculation. Both choices then take
  // their defaults, whichever type is current.
  if (m && m->basePlateMaterial()) plateData.MaterialType = m->basePlateMaterial()->materialType();
  p_Timber->UpdateDefaultMaterialData(settings);
  p_Steel->UpdateDefaultMaterialData(settings);
}

bool VeskCompAxialSupportMaterialDataClass::HasSameMaterialDataForReplacement(
    const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const {
  // A plate of another family never matches, even if the choice not in force would fit the set.
  if (materialType() != set.materialType()) return false;
  switch (materialType()) {
    case smt_Timber: return p_Timber->HasSameDataForReplacement(set, replace);
    case smt_Steel: return p_Steel->HasSameDataForReplacement(set, replace);
    default: return false;
  }
}

void VeskCompAxialSupportMaterialDataClass::ReplaceMaterialData(const MaterialDataSetClass& set,
                                                                const MaterialDataSetClass& newSet,
                                                                const ReplaceMaterialDataRecord& replace) {
  // The old set decides whether the plate matches, the new one supplies the values: a steel plate
  // tested against a timber set stays as it is.
  if (HasSameMaterialDataForReplacement(set, replace)) ReplaceMaterialData(newSet, replace);
}

// The family may change here: a timber plate given a steel set ends as steel and keeps its timber
// choice in the background. A set of a third type changes nothing.
void VeskCompAxialSupportMaterialDataClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                                const ReplaceMaterialDataRecord& replace) {
  if (newSet.materialType() == smt_Timber) {
    p_Timber->ReplaceMaterialData(newSet, replace);
    plateData.MaterialType = smt_Timber;
  } else if (newSet.materialType() == smt_Steel) {
    p_Steel->ReplaceMaterialData(newSet, replace);
    plateData.MaterialType = smt_Steel;
  }
}

bool VeskCompAxialSupportMaterialDataClass::HasSameMissingData(
    const VeskCompAxialSupportMaterialDataClass& other) const {
  // Different types never match; neither do two plates of the same third type, which end in the
  // default branch.
  if (materialType() != other.materialType()) return false;
  switch (materialType()) {
    case smt_Timber: return p_Timber->HasSameMissingData(*other.p_Timber);
    case smt_Steel: return p_Steel->HasSameMissingData(*other.p_Steel);
    default: return false;
  }
}

void VeskCompAxialSupportMaterialDataClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                                      const MaterialDataSetClass& missingSet,
                                                                      const MaterialDataSetClass& newSet) {
  if (materialType() != currentSet.materialType()) return;
  if (materialType() == smt_Steel) {
    p_Steel->UpdateMissingMaterialData(currentSet, missingSet, newSet);
  } else if (materialType() == smt_Timber) {
    // The timber choice has no such test of its own.
    MaterialDataSetClass own(nullptr);
    // A scratch set filled from the timber choice gives the material name to compare. The new data
    // goes in only if that name equals the current set's and the missing timber data matches too.
    p_Timber->UpdateCurrentDataSet(own);
    if (own.materialName() == currentSet.materialName() &&
        p_Timber->missingData()->IsSameAs(missingSet, mds_TimberData))
      p_Timber->UpdateMissingData(newSet);
  }
}

bool VeskCompAxialSupportMaterialDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                                     const QString& prefixText, bool showError) {
  // An empty text from the choice means valid. The result is the same with or without showError,
  // so a caller can test silently.
  QString text;
  switch (materialType()) {
    case smt_Timber: text = p_Timber->GetValidationText(); break;
    case smt_Steel: text = p_Steel->GetValidationText(); break;
    default: return false;
  }
  if (text.isEmpty()) return true;
  // The column has no drawing to right-click until it is designed: the
  // message says where the plate is set.
  if (showError)
    ShowTimberError(owner, settings,
                    prefixText + text + QStringLiteral("\r\nChoose the base plate with \"Axial support material...\" "
                                                       "in the Set menu."));
  return false;
}

// ---- change propagation ----

void VeskCompAxialSupportMaterialDataClass::SetModified() {
  // With modifySelf off, neither this object nor the member above hears of the change.
  if (!modifySelf()) return;
  VeskObjectClass::SetModified();
  if (auto* member = GetParent<VeskMemberClass>()) member->UpdateOnMaterialDataModified();
}

void VeskCompAxialSupportMaterialDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskObjectClass::SetToRedraw();
  // The choices mark their parent, this object, in turn: keep that silent.
  setModifySelf(false);
  p_Timber->SetToRedraw();
  p_Steel->SetToRedraw();
  // Must be switched on again, since the same flag gates SetModified: left off, later edits would
  // go unmarked.
  setModifySelf(true);
}

// ---- persistence ----

void VeskCompAxialSupportMaterialDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Both choices go into the stream whatever the type, unlike SaveXMLObjects, so the one not in
  // force is kept too.
  p_Timber->SaveIt(stream);
  p_Steel->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompAxialSupportMaterialDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base part comes before the record; RestoreIt reads in this same order, so the two must
  // change together.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, plateData);
}

void VeskCompAxialSupportMaterialDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, plateData, "VeskCompAxialSupportMaterialDataClass");
}

void VeskCompAxialSupportMaterialDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Timber is the default given for the IfChanged rule and also the record's own starting value,
  // which stands when no type is read back. The length is added without such a rule.
  VeskFieldDetail::WriteEnumValue("MaterialType", plateData.MaterialType, smt_Timber,
                                  VeskEnumNames(SpanMaterialTypeSet{}), VeskWriteRule::IfChanged, attributes);
  attributes.AddReal(QStringLiteral("Length"), plateData.Length);
}

void VeskCompAxialSupportMaterialDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  if (materialType() == smt_Timber) p_Timber->SaveToXML(writer);
  if (materialType() == smt_Steel) p_Steel->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompAxialSupportMaterialDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Either name is accepted on reading; SaveXMLAttributes writes only the first.
  if (VeskSameText(name, u"MaterialType") || VeskSameText(name, u"SpanMaterialType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(SpanMaterialTypeSet{}));
    // A negative result leaves the type as it was. Fields are set directly here, so reading does
    // not mark the plate modified.
    if (v >= 0) plateData.MaterialType = SpanMaterialTypeSet(v);
  } else if (VeskSameText(name, u"Length")) {
    plateData.Length = XMLTextToReal(value);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void VeskCompAxialSupportMaterialDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The IsA test is what makes the static_cast valid. The reset deletes the choice held so far, so
  // pointers taken earlier from timber() end here; steel below works alike.
  if (child && child->IsA(VeskBasePlateTimberDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Timber.reset(static_cast<VeskBasePlateTimberDataClass*>(child.release()));
    return;
  }
  if (child && child->IsA(VeskBasePlateSteelDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Steel.reset(static_cast<VeskBasePlateSteelDataClass*>(child.release()));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void VeskCompAxialSupportMaterialDataClass::FixUp() {
  VeskObjectClass::FixUp();
  // Both choices take part, because setMaterialType can bring the other one into force later
  // without a further FixUp.
  p_Timber->FixUp();
  p_Steel->FixUp();
}

void VeskCompAxialSupportMaterialDataClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  p_Timber->StoreSaveData();
  p_Steel->StoreSaveData();
}

void VeskCompAxialSupportMaterialDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompAxialSupportMaterialDataClass*>(target);
  if (!to || to == this) return;
  // The choices are pasted before the type, so when setMaterialType marks the target for
  // calculation its new data is already in place.
  p_Timber->PastePropertiesTo(to->p_Timber.get(), copyName);
  p_Steel->PastePropertiesTo(to->p_Steel.get(), copyName);
  to->setMaterialType(materialType());
  to->setLength(length());
}
