#pragma once
// A neighbouring parallel member of a beam/column member's load-sharing
// grid, to the left or right of it at a distance across it.
#include <QString>

#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskPlane.h"  // VeskEnumNames(HAlignementTypeSet)

#define VESK_FIELDS_VeskCompMemberGridElement(X)                          \
  X(HAlignementTypeSet, HAlignement, ha_Right, "HAlignement", IfChanged) \
  X(double, Distance, 0.0, "Distance", IfChanged)                         \
  X(str80, Description, str80(), "Description", IfChanged)
VESK_RECORD(VeskCompMemberGridElementSaveDataType, VESK_FIELDS_VeskCompMemberGridElement)

class VeskCompMemberGridElementClass : public VeskObjectClass {
  VESK_CLASS(VeskCompMemberGridElementClass)
 public:
  explicit VeskCompMemberGridElementClass(VeskObjectClass* parent);

  // ha_Left, else the right side.
  HAlignementTypeSet HAlignement() const { return gridData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  // mm from the member; a change of 1e-6 or less is none.
  double distance() const { return gridData.Distance; }
  void setDistance(double value);
  // Free text: marks the member modified, not to be calculated.
  QString description() const { return gridData.Description.ToString(); }
  void setDescription(const QString& value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompMemberGridElementSaveDataType gridData;
};

using VeskCompMemberGridElementListClass = VeskOwningList<VeskCompMemberGridElementClass>;
