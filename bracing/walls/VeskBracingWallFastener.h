#pragma once
// A tie-down fastener placed along a wall, by the library names of its
// group and fastener; owned by the wall and linked again at fix-up.
#include "VeskBracingConstants.h"
#include "VeskFieldTable.h"
#include "VeskObjectLink.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"

class VeskBracingFastenerClass;

#define VESK_FIELDS_VeskBracingWallFastener(X)                                 \
  X(std::int32_t, Distance, 0, "Distance", Always)                             \
  X(str80, FastenerGroupName, {}, "FastenerGroupName", Always)                 \
  X(str80, FastenerName, {}, "FastenerName", Always)                           \
  X(WallFastenerTypeSet, FastenerType, wft_Bracing, "FastenerType", Always)
VESK_RECORD(VeskBracingWallFastenerSaveDataType, VESK_FIELDS_VeskBracingWallFastener)

class VeskBracingWallFastenerClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingWallFastenerClass)
 public:
  using VeskSelectableObjectClass::VeskSelectableObjectClass;

  // mm along the wall from node I.
  std::int32_t distance() const { return wallFastenerData.Distance; }
  void setDistance(std::int32_t value) { wallFastenerData.Distance = value; }
  WallFastenerTypeSet fastenerType() const { return wallFastenerData.FastenerType; }
  void setFastenerType(WallFastenerTypeSet value) { wallFastenerData.FastenerType = value; }
  QString fastenerGroupName() const { return wallFastenerData.FastenerGroupName.ToString(); }
  QString fastenerName() const { return wallFastenerData.FastenerName.ToString(); }
  VeskBracingFastenerClass* fastener() const { return p_Fastener.get(); }
  // Stores the link and the names it gives.
  void setFastener(VeskBracingFastenerClass* value);

  // The group and fastener names of the link; both empty without one.
  void StoreSaveData() override;
  // Links the fastener of the stored names in the model's library. A group
  // the library has without that fastener empties both names; a group it
  // lacks keeps them for the missing-data forms.
  void FixUp() override;
  int GetLabelType() const override { return 3; }
  // The number, the owning wall's number x 1000 and the label kind x 100000.
  std::int32_t labelNumber() const override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskBracingWallFastenerSaveDataType wallFastenerData;

 private:
  VeskObjectLink<VeskBracingFastenerClass> p_Fastener;
};

using VeskBracingWallFastenerListClass = VeskOwningList<VeskBracingWallFastenerClass>;
