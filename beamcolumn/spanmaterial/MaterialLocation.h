#pragma once
// A distance along the member at which a recorded material state applies.
#include <cstdint>

#include "VeskObject.h"
#include "VeskObjectList.h"

#pragma pack(push, 4)
struct MaterialLocationSaveDataType {
  std::int32_t recordSize = 0;
  double Distance = 0;  // mm along the member
};
#pragma pack(pop)

class MaterialLocationClass : public VeskObjectClass {
  VESK_CLASS(MaterialLocationClass)
 public:
  explicit MaterialLocationClass(VeskObjectClass* parent);

  double distance() const { return locationData.Distance; }
  void setDistance(double value) { locationData.Distance = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  MaterialLocationSaveDataType locationData;
};

class MaterialLocationListClass : public VeskOwningList<MaterialLocationClass> {};
