/*
 * Keeps the three names in one fixed-width record and answers, for each kind, whether a name is
 * held and whether two sets match. The getters read back what the setters stored, so tests and
 * pasting see the cut text.
 */
#include "VoidDataSet.h"

#include "VeskOwnedChildren.h"
#include "VeskFixedText.h"

VESK_CLASS_IMPL(VoidDataSetClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(VoidDataSetClass, VeskObjectClass, dataSet)

void VoidDataSetClass::setCommonVoidName(const QString& value) { VeskStoreText(dataSet.CommonVoidName, value); }
void VoidDataSetClass::setFastenerGroupName(const QString& value) { VeskStoreText(dataSet.FastenerGroupName, value); }
void VoidDataSetClass::setFastenerName(const QString& value) { VeskStoreText(dataSet.FastenerName, value); }

bool VoidDataSetClass::IsSetFor(VDSTypeSet kind) const {
  switch (kind) {
    case vds_CommonVoid: return !commonVoidName().isEmpty();
    // Either name is enough: a group without a fastener counts as set.
    case vds_Fastener: return !fastenerGroupName().isEmpty() || !fastenerName().isEmpty();
    // No label name is stored, so there is nothing to report.
    case vds_VoidLabel: return false;
  }
  return false;
}

bool VoidDataSetClass::IsSameAs(const VoidDataSetClass& other, VDSTypeSet kind) const {
  switch (kind) {
    case vds_CommonVoid: return VeskSameText(commonVoidName(), other.commonVoidName());
    case vds_Fastener:
      // One group with two different fasteners is no match.
      return VeskSameText(fastenerGroupName(), other.fastenerGroupName()) &&
             VeskSameText(fastenerName(), other.fastenerName());
    case vds_VoidLabel: return false;
  }
  return false;
}

void VoidDataSetClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VoidDataSetClass*>(target);
  // A target of another class has had the base paste and gets no names.
  if (!to) return;
  to->setCommonVoidName(commonVoidName());
  to->setFastenerGroupName(fastenerGroupName());
  to->setFastenerName(fastenerName());
}
