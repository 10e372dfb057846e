#pragma once
// A break point of a wall edge: a height at a position along the wall, mm
// from the J end.
#include <cstdint>

#include "VeskObject.h"
#include "VeskObjectList.h"

#pragma pack(push, 4)
struct VeskWallPointSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};
#pragma pack(pop)

class VeskWallPointClass : public VeskObjectClass {
  VESK_CLASS(VeskWallPointClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  std::int32_t X() const { return pointData.X; }
  std::int32_t Y() const { return pointData.Y; }
  // A new value marks the point modified and asks for a redraw.
  void setX(std::int32_t value);
  void setY(std::int32_t value);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // "X" and "Y" go to the child "PointData", each only when not 0.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskWallPointSaveDataType pointData;
};

using VeskWallPointListClass = VeskOwningList<VeskWallPointClass>;
