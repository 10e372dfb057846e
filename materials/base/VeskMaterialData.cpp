/*
 * Keeps an element's material choice in one plain record, choiceData, and an owned list of
 * treatment links beside it. The setters write the record and flag the object only when a value
 * really changes. The links are matched to a material's treatments by name, with each link's
 * selected flag serving as a temporary mark while the list is brought into line. Saving refreshes
 * the stored names and restoring brings back only those names, so FixUp must run after a restore
 * before the links point at library treatments again.
 */
#include "VeskMaterialData.h"

#include <algorithm>
#include <cmath>

#include "VeskMaterial.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskMaterialDataClass, VeskCommonMaterialDataClass)

VeskMaterialDataClass::VeskMaterialDataClass(VeskObjectClass* parent) : VeskCommonMaterialDataClass(parent) {
  choiceData.recordSize = sizeof(choiceData);
}

VeskMaterialDataClass::~VeskMaterialDataClass() = default;

namespace {

// Stores a real that changed by more than 1e-6; true when it did.
bool StoreMaterialDataReal(double& field, double value) {
  // The comparison is with the stored value, so 35.0000005 over 35 is dropped while 35.00001 is
  // stored, and the caller then flags nothing for the dropped one.
  if (std::fabs(field - value) <= 1e-6) return false;
  field = value;
  return true;
}

}  // namespace

std::int32_t VeskMaterialDataClass::AutoNumberOfFirst(bool allNumberOf, std::int32_t selectionMin) const {
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
  // bounds cross. With maxNumberOf 3, a minimum of 5 gives 3 and a minimum of 0 gives 1.
  return allNumberOf ? 1 : std::clamp<std::int32_t>(selectionMin, 1, std::max<std::int32_t>(1, maxNumberOf()));
}

std::int32_t VeskMaterialDataClass::AutoNumberOfAfter(std::int32_t current, bool allNumberOf,
                                                      std::int32_t selectionMax) const {
  // With selectionMax 4 and maxNumberOf 3 the limit is 3, so current 2 gives 3 and current 3 gives
  // 0, which ends the search. A current below zero continues at 1.
  const std::int32_t limit = allNumberOf ? maxNumberOf() : std::min(selectionMax, maxNumberOf());
  const std::int32_t next = std::max<std::int32_t>(1, current + 1);
  return next <= limit ? next : 0;
}

// The value is stored as given; maxNumberOf limits only the counts proposed by the two
// AutoNumberOf methods.
void VeskMaterialDataClass::setNumberOf(std::int32_t value) {
  if (value == choiceData.NumberOf) return;
  choiceData.NumberOf = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskMaterialDataClass::setSpacing(std::int32_t value) {
  if (value == choiceData.Spacing) return;
  choiceData.Spacing = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskMaterialDataClass::setLaminateHorizontally(bool value) {
  if (value == choiceData.LaminateHorizontally) return;
  choiceData.LaminateHorizontally = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskMaterialDataClass::setUserDepth(double value) {
  if (!StoreMaterialDataReal(choiceData.UserDepth, value)) return;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskMaterialDataClass::setUserWidth(double value) {
  if (!StoreMaterialDataReal(choiceData.UserWidth, value)) return;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// The bearing values and the stress ratio ask for a new calculation but no redraw, unlike the
// count, spacing, lamination and size setters.
void VeskMaterialDataClass::setBearingEnd(double value) {
  if (!StoreMaterialDataReal(choiceData.BearingEnd, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskMaterialDataClass::setBearingInternal(double value) {
  if (!StoreMaterialDataReal(choiceData.BearingInternal, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskMaterialDataClass::setStressRatio(double value) {
  if (!StoreMaterialDataReal(choiceData.StressRatio, value)) return;
  SetModified();
  SetToCalculate();
}

IVeskMaterialLibraries* VeskMaterialDataClass::materialCollection() const {
  return FindAncestorImplementing<IVeskMaterialLibraries>(this);
}

// ---- treatments ----

VeskMaterialDataTreatmentClass* VeskMaterialDataClass::AddMaterialDataTreatment() {
  // The list owns the link, so the returned pointer is borrowed and must not be kept past the
  // link's removal or a Clear.
  auto* link = p_Treatments.Add(std::make_unique<VeskMaterialDataTreatmentClass>(this));
  SetModified();
  return link;
}

// Works by mark and sweep: every link is unmarked, those that belong to the material are marked,
// and the rest are removed. Suppose the material applies A and merely offers B and C, and the
// choice holds B and D. A is added, B is kept, C is skipped and D goes. A null material marks
// nothing, so the list ends empty.
void VeskMaterialDataClass::SelectTreatmentsOf(const VeskMaterialClass* material, SpanMaterialTypeSet family) {
  for (int i = 1; i <= numberOfTreatments(); ++i) GetTreatment(i)->setSelected(false);
  if (material) {
    for (int i = 1; i <= material->numberOfTreatments(); ++i) {
      const VeskMaterialTreatmentClass* offered = material->GetTreatment(i);
      if (!offered->treatment()) continue;
      VeskMaterialDataTreatmentClass* link = FindMaterialDataTreatmentByName(offered->treatment()->name());
      // One the material applies is added; one the element was given from
      // the material's others stays.
      if (!link && !offered->toApply()) continue;
      if (!link) {
        link = AddMaterialDataTreatment();
        link->setTreatment(offered->treatment());
        // The type decides which library FixUp searches for the stored name, so a new link needs
        // it as well as the treatment.
        link->setMaterialType(family);
      }
      link->setSelected(true);
    }
  }
  // Runs from the end because a removal shifts the positions of the links after it.
  for (int i = numberOfTreatments(); i >= 1; --i)
    if (!GetTreatment(i)->selected()) RemoveMaterialDataTreatment(GetTreatment(i));
}

// Only adds: existing links stay as they are, and a null material leaves the list untouched, where
// SelectTreatmentsOf would empty it. A later SelectTreatmentsOf keeps the links added here while
// the material still offers their treatments.
void VeskMaterialDataClass::OfferTreatmentsOf(const VeskMaterialClass* material, SpanMaterialTypeSet family) {
  if (!material) return;
  for (int i = 1; i <= material->numberOfTreatments(); ++i) {
    const VeskMaterialTreatmentClass* offered = material->GetTreatment(i);
    if (!offered->treatment() || FindMaterialDataTreatmentByName(offered->treatment()->name())) continue;
    VeskMaterialDataTreatmentClass* link = AddMaterialDataTreatment();
    link->setTreatment(offered->treatment());
    link->setMaterialType(family);
  }
}

VeskMaterialDataTreatmentClass* VeskMaterialDataClass::FindMaterialDataTreatmentByName(const QString& name) const {
  for (const auto& link : p_Treatments)
    if (link->treatment() && VeskSameText(link->treatment()->name(), name)) return link.get();
  return nullptr;
}

void VeskMaterialDataClass::RemoveMaterialDataTreatment(VeskMaterialDataTreatmentClass* link) {
  // A link that is not in the list changes nothing, so the choice is not marked modified.
  if (!p_Treatments.Remove(link)) return;
  SetModified();
}

void VeskMaterialDataClass::FixUpTreatmentData() {
  for (const auto& link : p_Treatments) link->FixUp();
}

void VeskMaterialDataClass::StoreSaveTreatmentData() {
  for (const auto& link : p_Treatments) link->StoreSaveData();
}

void VeskMaterialDataClass::DoBeforeUndoRedo() {
  RenumberComponents();
  StoreSaveData();
}

void VeskMaterialDataClass::DoAfterRestoreItUndoRedo() {
  RenumberComponents();
  FixUp();
}

void VeskMaterialDataClass::SaveItUndoRedoTreatments(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  // The stored name must follow any renaming of the treatment before the links are written, since
  // the name is what the restored link is found by.
  StoreSaveTreatmentData();
  for (const auto& link : p_Treatments) link->SaveIt(stream);
  // Closes the run of links; with an empty list this zero is written on its own.
  stream.WriteInt32(0);
}

void VeskMaterialDataClass::RestoreItUndoRedoTreatments(VeskMemoryStream& stream) {
  // Without the Clear the restored links would join the present ones. Pointers to the old links
  // are invalid from here on, and the closing call renumbers the new links and ties them to their
  // treatments.
  p_Treatments.Clear();
  RestoreItUndoRedoItems(stream);
  DoAfterRestoreItUndoRedo();
}

// ---- persistence ----

void VeskMaterialDataClass::CreateLists() {
  VeskCommonMaterialDataClass::CreateLists();
  p_Treatments.Clear();
}

void VeskMaterialDataClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& link : p_Treatments) link->SaveIt(stream);
  VeskCommonMaterialDataClass::SaveItObjects(stream);
}

void VeskMaterialDataClass::SaveIt(VeskMemoryStream& stream) {
  // The inherited part goes first and the record second; RestoreIt reads in the same order, so the
  // two must change together.
  VeskCommonMaterialDataClass::SaveIt(stream);
  WriteSaveRecord(stream, choiceData);
}

void VeskMaterialDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, choiceData, "VeskMaterialDataClass");
}

void VeskMaterialDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialDataClass::SaveXMLAttributes(attributes);
  // A value equal to the default is left out, and a reader then keeps what the record's
  // initialiser gave. The defaults here must therefore match those in
  // VeskMaterialDataSaveDataType.
  attributes.AddIntegerIfNot(QStringLiteral("NumberOf"), choiceData.NumberOf, 1);
  attributes.AddIntegerIfNot(QStringLiteral("Spacing"), choiceData.Spacing, 0);
  attributes.AddBooleanIfNot(QStringLiteral("LaminateHorizontally"), choiceData.LaminateHorizontally, true);
  attributes.AddRealIfNot(QStringLiteral("UserDepth"), choiceData.UserDepth, 1000);
  attributes.AddRealIfNot(QStringLiteral("UserWidth"), choiceData.UserWidth, 1000);
}

void VeskMaterialDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& link : p_Treatments) link->SaveToXML(writer);
  VeskCommonMaterialDataClass::SaveXMLObjects(writer, progress);
}

void VeskMaterialDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record instead of through the setters, so reading a file does not
  // flag the object as modified.
  VeskMaterialDataSaveDataType& d = choiceData;
  if (VeskSameText(name, u"NumberOf"))
    d.NumberOf = XMLTextToInteger(value);
  else if (VeskSameText(name, u"Spacing"))
    d.Spacing = XMLTextToInteger(value);
  else if (VeskSameText(name, u"LaminateHorizontally"))
    d.LaminateHorizontally = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"UserDepth"))
    d.UserDepth = XMLTextToReal(value);
  else if (VeskSameText(name, u"UserWidth"))
    d.UserWidth = XMLTextToReal(value);
  else if (VeskSameText(name, u"BearingEnd"))
    d.BearingEnd = XMLTextToReal(value);
  else if (VeskSameText(name, u"BearingInternal"))
    d.BearingInternal = XMLTextToReal(value);
  else if (VeskSameText(name, u"StressRatio"))
    d.StressRatio = XMLTextToReal(value);
  else
    VeskCommonMaterialDataClass::RestoreAttribute(name, value);
}

void VeskMaterialDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A treatment link is given this choice as parent, through which it later finds the libraries,
  // and passes into the list's ownership. Any other child, or null, goes on to the base class.
  if (child && child->IsA(VeskMaterialDataTreatmentClass::StaticClassInfo())) {
    child->setParent(this);
    p_Treatments.Add(TakeAs<VeskMaterialDataTreatmentClass>(child));
    return;
  }
  VeskCommonMaterialDataClass::RestoreObject(std::move(child));
}

void VeskMaterialDataClass::RenumberComponents() {
  VeskCommonMaterialDataClass::RenumberComponents();
  int n = 0;
  for (const auto& link : p_Treatments) link->setNumber(++n);
}

void VeskMaterialDataClass::FixUp() {
  VeskCommonMaterialDataClass::FixUp();
  FixUpTreatmentData();
}

void VeskMaterialDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* choice = dynamic_cast<VeskMaterialDataClass*>(target);
  // A target of another class gets only the inherited properties, and pasting onto itself stops
  // here.
  if (!choice || choice == this) return;
  choice->setNumberOf(numberOf());
  choice->setSpacing(spacing());
  choice->setLaminateHorizontally(laminateHorizontally());
  choice->setUserDepth(userDepth());
  choice->setUserWidth(userWidth());
  choice->setBearingEnd(bearingEnd());
  choice->setBearingInternal(bearingInternal());
  choice->setStressRatio(stressRatio());
  // The same mark and sweep as in SelectTreatmentsOf, with this choice's links deciding what stays
  // in the target.
  for (const auto& link : choice->p_Treatments) link->setSelected(false);
  for (const auto& link : p_Treatments) {
    // A link whose treatment is not found still has its stored name, so it is copied too. The
    // search passes over unlinked entries in the target, so such an entry is replaced by a fresh
    // copy.
    const QString name = link->treatment() ? link->treatment()->name() : link->storedTreatmentName();
    VeskMaterialDataTreatmentClass* into = choice->FindMaterialDataTreatmentByName(name);
    if (!into) {
      into = choice->AddMaterialDataTreatment();
      link->PastePropertiesTo(into, true);
      into->FixUp();  // the copy carries the name; the link follows from it
    }
    into->setSelected(true);
  }
  for (int i = choice->numberOfTreatments(); i >= 1; --i)
    if (!choice->GetTreatment(i)->selected()) choice->RemoveMaterialDataTreatment(choice->GetTreatment(i));
}
