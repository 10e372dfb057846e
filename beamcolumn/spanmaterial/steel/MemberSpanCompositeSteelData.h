#pragma once
// A further steel section of a built-up span: a full steel choice placed in
// the section plane at (X, Y), mirrored across its y axis when Flip is set
// and turned by RotationAngle degrees about its origin.
#include "MemberSpanCommonSteelData.h"

struct SteelSect;

#pragma pack(push, 4)
struct MemberSpanCompositeSteelDataSaveDataType {
  std::int32_t recordSize = 0;
  double X = 0;  // mm
  double Y = 0;
  bool Flip = false;
  double RotationAngle = 0;  // degrees
};
#pragma pack(pop)

class MemberSpanCompositeSteelDataClass : public MemberSpanCommonSteelDataClass {
  VESK_CLASS(MemberSpanCompositeSteelDataClass)
 public:
  explicit MemberSpanCompositeSteelDataClass(VeskObjectClass* parent);
  // A new piece linked to the library's first material, its first size and
  // that size's first grade, where they exist.
  static std::unique_ptr<MemberSpanCompositeSteelDataClass> CreateCompositeSteelData(VeskObjectClass* parent);

  double x() const { return compositeData.X; }
  void setX(double value);
  double y() const { return compositeData.Y; }
  void setY(double value);
  bool flip() const { return compositeData.Flip; }
  void setFlip(bool value);
  double GetrotationAngle() const override { return compositeData.RotationAngle; }
  void setRotationAngle(double value);

  // Names, position, mirror and turn of an additional section of an old
  // steel record.
  void SetCompositePropertiesFromRecord(const SteelSect& entry);
  // The chosen size's faces mirrored, turned and moved into place.
  void PlacedFaces(VeskFaceListClass& faces) const;
  // The same for every drawn outline, holes included; a cut of the span
  // runs through these placed faces.
  void PlacedOutlineFaces(VeskFaceListClass& faces) const;
  // Mirror, turn and move of one face of the piece's own coordinates.
  void Place(VeskFaceClass& face) const;

  bool HasSameMaterial(const SteelDataClass& other) const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  bool UpdateDrawingPoints() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberSpanCompositeSteelDataSaveDataType compositeData;

 private:
  // Moves every face of own, placed, into faces.
  void PlaceAll(VeskFaceListClass& own, VeskFaceListClass& faces) const;
  void MarkPlacementChanged();
};

using MemberSpanCompositeSteelDataListClass = VeskOwningList<MemberSpanCompositeSteelDataClass>;
