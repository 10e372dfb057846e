/*
 * Manages the named loads of one load combination and remembers which of them is current. The
 * combination owns its loads, while the current load is a plain pointer into that list, so the
 * methods that remove or replace loads here also deal with that pointer. Whether a load counts is
 * decided by the load itself through the model above it, and isSet and combinationHeader only
 * gather those answers.
 */
#include "VeskCompFrameLoadCombination.h"

#include <QStringList>

#include "VeskCompMemberInterfaces.h"

VESK_CLASS_IMPL(VeskCompFrameLoadCombinationClass, VeskObjectClass)

VeskCompFrameLoadCombinationClass::VeskCompFrameLoadCombinationClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

VeskCompFrameLoadClass* VeskCompFrameLoadCombinationClass::CreateAndAddFrameLoad() {
  auto* l = p_Loads.Add(std::make_unique<VeskCompFrameLoadClass>(this));
  SetModified();
  return l;
}

VeskCompFrameLoadClass* VeskCompFrameLoadCombinationClass::GetFrameLoad(int i) const {
  return i >= 1 && i <= p_Loads.count() ? p_Loads.GetItem(i) : nullptr;
}

VeskCompFrameLoadClass* VeskCompFrameLoadCombinationClass::GetFrameLoadByName(const QString& name) const {
  for (const auto& l : p_Loads)
    if (l->name() == name) return l.get();
  return nullptr;
}

void VeskCompFrameLoadCombinationClass::RemoveFrameLoad(VeskCompFrameLoadClass* load) {
  // Reset before the removal, since the list owns the load and the pointer would otherwise outlive
  // it.
  if (load == p_CurrentFrameLoad) p_CurrentFrameLoad = nullptr;
  p_Loads.Remove(load);
}

void VeskCompFrameLoadCombinationClass::RemoveUnselectedFrameLoads() {
  // This test reads the current load, so it has to come before RemoveIf destroys the unselected
  // ones.
  if (p_CurrentFrameLoad && !p_CurrentFrameLoad->selected()) p_CurrentFrameLoad = nullptr;
  p_Loads.RemoveIf([](const VeskCompFrameLoadClass* l) { return !l->selected(); });
}

bool VeskCompFrameLoadCombinationClass::isSet() const {
  for (const auto& l : p_Loads)
    if (l->isSet()) return true;
  return false;
}

bool VeskCompFrameLoadCombinationClass::hasNonlinearLoad() const {
  // Only the type matters here: a result load is reported even if it is not applied or the model's
  // switches leave it out.
  for (const auto& l : p_Loads)
    if (l->loadType() == flt_Result) return true;
  return false;
}

QString VeskCompFrameLoadCombinationClass::combinationHeader() const {
  QStringList counted;
  // No load can count without a model, so the walk is skipped and the header reports no selection.
  // With "G (dead)" and "Q" counted, a combination "LC1" reads "LC1 consists of G (dead), Q".
  if (FindCompAncestor<IVeskCompFrameModel>(this))
    for (const auto& l : p_Loads)
      if (l->isSet()) counted << l->name();
  if (counted.isEmpty()) return name() + QStringLiteral(": No loads selected");
  return name() + QStringLiteral(" consists of ") + counted.join(QStringLiteral(", "));
}

void VeskCompFrameLoadCombinationClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Loads.Clear();
  p_CurrentFrameLoad = nullptr;
}

void VeskCompFrameLoadCombinationClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompFrameLoadCombinationClass*>(target);
  // Stopping for the same object protects the source, whose loads would be cleared before they are
  // copied.
  if (!t || t == this) return;
  t->ClearAllLoads();
  t->p_CurrentFrameLoad = nullptr;
  // Load names are copied whatever copyName says, as that flag concerns the combination's own name
  // and GetFrameLoadByName depends on the names of the loads.
  for (const auto& l : p_Loads) l->PastePropertiesTo(t->CreateAndAddFrameLoad(), true);
}

void VeskCompFrameLoadCombinationClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& l : p_Loads) l->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompFrameLoadCombinationClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& l : p_Loads) l->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompFrameLoadCombinationClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A null child or one of another class falls through to the base. The parent is set before the
  // list takes the load, while child still points to it.
  if (child && child->IsA(VeskCompFrameLoadClass::StaticClassInfo())) {
    child->setParent(this);
    p_Loads.Add(TakeAs<VeskCompFrameLoadClass>(child));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}
