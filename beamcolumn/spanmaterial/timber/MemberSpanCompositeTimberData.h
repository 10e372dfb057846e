#pragma once
// A further timber section of a built-up span: a full span timber choice
// placed in the section plane at (X, Y), mirrored when Flip is set and
// turned by RotationAngle degrees about the section axis.
#include <cstdint>

#include "MemberSpanCommonTimberData.h"

#pragma pack(push, 4)
struct MemberSpanCompositeTimberDataSaveDataType {
  std::int32_t recordSize = 0;
  double X = 0;  // mm across the width
  double Y = 0;  // mm along the depth
  bool Flip = false;
  double RotationAngle = 0;  // degrees
};
#pragma pack(pop)

class MemberSpanCompositeTimberDataClass : public MemberSpanCommonTimberDataClass {
  VESK_CLASS(MemberSpanCompositeTimberDataClass)
 public:
  explicit MemberSpanCompositeTimberDataClass(VeskObjectClass* parent);
  // A new piece linked to the job library's first timber material, its
  // first depth and width and its default grade, where they exist. Only the
  // links are set: the names follow at the next StoreSaveData.
  static std::unique_ptr<MemberSpanCompositeTimberDataClass> CreateCompositeTimberData(VeskObjectClass* parent);

  double x() const { return compositeData.X; }
  void setX(double value);
  double y() const { return compositeData.Y; }
  void setY(double value);
  bool flip() const { return compositeData.Flip; }
  void setFlip(bool value);
  double rotationAngle() const { return compositeData.RotationAngle; }
  void setRotationAngle(double value);

  bool HasSameMaterial(const TimberDataClass& other) const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberSpanCompositeTimberDataSaveDataType compositeData;

 private:
  void MarkPlacementChanged();
};

using MemberSpanCompositeTimberDataListClass = VeskOwningList<MemberSpanCompositeTimberDataClass>;
