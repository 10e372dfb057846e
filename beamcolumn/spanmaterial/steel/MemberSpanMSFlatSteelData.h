#pragma once
// A mild-steel flat plate of a built-up span: breadth B across, thickness D
// upwards, its bottom-left corner at (X, Y) of the section, modulus E. Its
// area and second moment always follow from B and D.
#include <cstdint>

#include "VeskCommonMaterialData.h"

struct SpanScheduleDataRecord;

#pragma pack(push, 4)
struct MemberSpanMSFlatSteelDataSaveDataType {
  std::int32_t recordSize = 0;
  double X = 0;  // mm
  double Y = 0;
  double B = 100;
  double D = 20;
  double E = 200000;  // MPa
  double CSA = 0;     // mm^2, kept for old files; read computed
  double Ixx = 0;     // 10^6 mm^4, likewise
};
#pragma pack(pop)

class MemberSpanMSFlatSteelDataClass : public VeskCommonMaterialDataClass {
  VESK_CLASS(MemberSpanMSFlatSteelDataClass)
 public:
  explicit MemberSpanMSFlatSteelDataClass(VeskObjectClass* parent);

  double x() const { return flatData.X; }
  void setX(double value);
  double y() const { return flatData.Y; }
  void setY(double value);
  double b() const { return flatData.B; }
  void setB(double value);
  double d() const { return flatData.D; }
  void setD(double value);
  double e() const { return flatData.E; }
  void setE(double value);
  double CSA() const { return flatData.B * flatData.D; }
  void setCSA(double value);
  double Ixx() const { return flatData.D * flatData.D * flatData.D * flatData.B / 12 / 1e6; }
  void setIxx(double value);

  // "B x D name", with "n/" in front for more than one member.
  QString GetSizeString(const SpanScheduleDataRecord& record) const;
  bool HasSameMaterial(const MemberSpanMSFlatSteelDataClass& other) const;

  double GetactualDepth() const override { return flatData.D; }
  double GetactualWidth() const override { return flatData.B; }
  bool UpdateDrawingPoints() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberSpanMSFlatSteelDataSaveDataType flatData;

 private:
  void MarkChanged(bool redraw);
};

using MemberSpanMSFlatSteelDataListClass = VeskOwningList<MemberSpanMSFlatSteelDataClass>;
