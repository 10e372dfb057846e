/*
 * Owns one record per load combination for an action and moves them through save and restore. New
 * records are appended with this object as parent; saving writes them as children, and
 * RestoreObject puts them back in the order they arrive.
 */
#include "EnvelopeInternalActions.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(EnvelopeInternalActionsClass, VeskObjectClass)

EnvelopeInternalActionsClass::EnvelopeInternalActionsClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

EnvelopeInternalActionsCombinationDataClass* EnvelopeInternalActionsClass::CreateAndAddCombinationData() {
  return p_CombinationData.Add(std::make_unique<EnvelopeInternalActionsCombinationDataClass>(this));
}

void EnvelopeInternalActionsClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_CombinationData.Clear();
}

void EnvelopeInternalActionsClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_CombinationData);
  // The base's children follow this class's own; keep the order.
  VeskObjectClass::SaveItObjects(stream);
}

void EnvelopeInternalActionsClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A child the list does not take is destroyed with the parameter.
  result_io::FileInto(child, p_CombinationData);
}

VESK_RESULT_RECORD_IO(EnvelopeInternalActionsClass, VeskObjectClass, actionsData)
