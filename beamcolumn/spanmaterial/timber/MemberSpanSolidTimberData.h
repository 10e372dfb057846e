#pragma once
// A solid rectangular piece of a built-up timber span, such as a plate:
// breadth B across, depth D upwards, placed at (X, Y) of the section,
// modulus E. Its area and second moment always follow from B and D; the
// stored ones are kept for older files only.
#include <cstdint>

#include "VeskCommonMaterialData.h"

#pragma pack(push, 4)
struct MemberSpanSolidTimberDataSaveDataType {
  std::int32_t recordSize = 0;
  double X = 0;  // mm
  double Y = 0;
  double B = 100;
  double D = 20;
  double E = 200000;  // MPa
  double CSA = 0;     // mm^2, kept; read computed
  double Ixx = 0;     // 10^6 mm^4, likewise
};
#pragma pack(pop)

class MemberSpanSolidTimberDataClass : public VeskCommonMaterialDataClass {
  VESK_CLASS(MemberSpanSolidTimberDataClass)
 public:
  explicit MemberSpanSolidTimberDataClass(VeskObjectClass* parent);

  double x() const { return solidData.X; }
  void setX(double value);
  double y() const { return solidData.Y; }
  void setY(double value);
  double b() const { return solidData.B; }
  void setB(double value);
  double d() const { return solidData.D; }
  void setD(double value);
  double e() const { return solidData.E; }
  void setE(double value);
  double CSA() const { return solidData.B * solidData.D; }
  void setCSA(double value);
  double Ixx() const { return solidData.D * solidData.D * solidData.D * solidData.B / 12 / 1e6; }
  void setIxx(double value);

  bool HasSameMaterial(const MemberSpanSolidTimberDataClass& other) const;

  // The built-up span it belongs to is redrawn with it.
  void SetToRedraw() override;
  double GetactualDepth() const override { return solidData.D; }
  double GetactualWidth() const override { return solidData.B; }
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberSpanSolidTimberDataSaveDataType solidData;

 private:
  void MarkChanged(bool redraw);
};

using MemberSpanSolidTimberDataListClass = VeskOwningList<MemberSpanSolidTimberDataClass>;
