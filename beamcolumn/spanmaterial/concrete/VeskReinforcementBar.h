#pragma once
// One reinforcement bar in the cross section: its centre and drawable
// section; a longitudinal bar adds its own length and bend angle.
#include "VeskGeometryTypes.h"
#include "VeskReinforcementMaterial.h"

#pragma pack(push, 4)
struct VeskCommonReinforcementBarSaveDataType {
  std::int32_t recordSize = 0;
  TPoint ReferencePoint{};  // bar centre, section mm
};
struct VeskReinforcementBarSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t BarUnitLength = 0;  // mm; 0 derives the length
  double BendAngle = 0;            // degrees
};
#pragma pack(pop)

class VeskCommonReinforcementBarClass : public VeskReinforcementMaterialClass {
  VESK_CLASS(VeskCommonReinforcementBarClass)
 public:
  explicit VeskCommonReinforcementBarClass(VeskObjectClass* parent);

  TPoint referencePoint() const { return commonBarData.ReferencePoint; }
  void setReferencePoint(const TPoint& value);
  virtual double barLength() const { return 100; }

  // The size's rectangle moved to the bar's centre.
  TVeskRectF boundingRect() const override;
  // The size's faces centred on the bar's own origin; none while the
  // material is not complete.
  bool UpdateDrawingPoints() override;
  // A straight bar barLength long along x, in metres.
  bool UpdateFacePoints() override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCommonReinforcementBarSaveDataType commonBarData;
};

class VeskReinforcementBarClass : public VeskCommonReinforcementBarClass {
  VESK_CLASS(VeskReinforcementBarClass)
 public:
  explicit VeskReinforcementBarClass(VeskObjectClass* parent);

  std::int32_t barUnitLength() const { return barData.BarUnitLength; }
  void setBarUnitLength(std::int32_t value) { barData.BarUnitLength = value; }
  double bendAngle() const { return barData.BendAngle; }
  void setBendAngle(double value);
  // Its own length when set, else the owning group's rounded length plus the
  // owning bar set's offsets.
  double barLength() const override;
  // Where the bar starts and ends along the member, mm: the owning span's
  // ends rounded to whole millimetres (the member's length without a span),
  // moved out by the owning bar set's offsets.
  double startOnLength() const;
  double endOnLength() const;
  // The rounded length of the owning bar group; 0 until the longitudinal
  // reinforcement owns the bar.
  virtual double groupActualLength() const { return 0; }
  // The bar group that owns the bar, none here.
  virtual VeskObjectClass* owningGroup() const { return nullptr; }
  // The bar's section on a section drawing: moved to its centre, turned by
  // -rotation about the section's centre, scaled and placed in rect.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  // The bar's section filled at its centre, turned with the member, and
  // registered for clicks.
  virtual void DrawBarFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings);
  void DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect, VeskCADDataClass* cadData, double rotation,
                        double ratio, const TVeskRectF& sectionRect);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskReinforcementBarSaveDataType barData;
};
