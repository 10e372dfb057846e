#pragma once
// The base of the structures other than an enclosed building: a canopy, a
// free-standing roof, a free-standing wall. Length, width and height in
// millimetres; each kind has its own defaults.
#include "VeskSelectableObject.h"

struct TWindInputData;

#pragma pack(push, 4)
struct ViviDaviCommonDataSaveDataType {
  std::int32_t recordSize = 0;
  double Length = 10000;
  double Width = 8000;
  double Height = 2400;
};
#pragma pack(pop)

class ViviDaviCommonDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(ViviDaviCommonDataClass)
 public:
  explicit ViviDaviCommonDataClass(VeskObjectClass* parent);

  virtual double GetDefaultHeight() const { return 2400; }
  virtual double GetDefaultLength() const { return 10000; }
  virtual double GetDefaultWidth() const { return 8000; }
  // The old record's size (canopy and free wall take this step alone).
  virtual void SetPropertiesFromRecord(const TWindInputData& record);

  double length() const { return commonData.Length; }
  void setLength(double value);
  double width() const { return commonData.Width; }
  void setWidth(double value);
  double height() const { return commonData.Height; }
  void setHeight(double value);
  double length_m() const { return length() / 1000; }
  double width_m() const { return width() / 1000; }
  double height_m() const { return height() / 1000; }
  // The face area Length x Height, square metres.
  double Area_M2() const { return length() * height() / 1000000; }

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviCommonDataSaveDataType commonData;

 protected:
  // Subclass constructors call this: the base constructor cannot reach
  // their defaults.
  void ApplyDefaultDimensions();
};
