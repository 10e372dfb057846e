#pragma once
// A hole of a section outline. Its nodes are in its own coordinates; placed
// in the section every point moves by originPoint - linkPoint.
#include "CommonOutline.h"

#pragma pack(push, 4)
struct MaterialHoleOutlineSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t OriginPointX = 0;  // where the hole's link point goes, in the main outline
  std::int32_t OriginPointY = 0;
};
#pragma pack(pop)

class MaterialHoleOutlineClass : public CommonOutlineClass {
  VESK_CLASS(MaterialHoleOutlineClass)
 public:
  explicit MaterialHoleOutlineClass(VeskObjectClass* parent);

  std::int32_t originPointX() const { return holeData.OriginPointX; }
  void setOriginPointX(std::int32_t value);
  std::int32_t originPointY() const { return holeData.OriginPointY; }
  void setOriginPointY(std::int32_t value);
  QPoint originPoint() const { return QPoint(originPointX(), originPointY()); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  MaterialHoleOutlineSaveDataType holeData;
};

class MaterialHoleOutlineListClass : public VeskOwningList<MaterialHoleOutlineClass> {};
