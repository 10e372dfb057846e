#pragma once
// The shape of a tapered, curved or pitched timber span (glued-laminated
// members): its kind, the radius of the curve, the taper pitch, the depth
// at the apex, the segments, the heights at the ends and the curve length.
// Lengths in millimetres, angles in degrees.
#include <cstdint>
#include <span>

#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
class SpanMaterialDataClass;
class VeskSystemDataClass;

enum CurvedBeamTypeSet : std::uint8_t {
  cbt_None,
  cbt_Single,
  cbt_Double,
  cbt_Curved,
  cbt_CurvedTapered,
  cbt_CurvedApex,
  cbt_Pitched
};
std::span<const char* const> VeskEnumNames(CurvedBeamTypeSet);

// The stored heights are written, never the derived ones.
#define VESK_FIELDS_CurvedBeamData(X)                                                   \
  X(double, Radius, 5000.0, "Radius", IfChanged)                                        \
  X(double, TaperPitch, 0.0, "TaperPitch", IfChanged)                                   \
  X(double, DepthAtApex, 100.0, "DepthAtApex", IfChanged)                               \
  X(std::int32_t, NumberOfSegments, 2, "NumberOfSegments", IfChanged)                   \
  X(CurvedBeamTypeSet, CurvedBeamType, cbt_None, "CurvedBeamType", IfChanged)           \
  X(double, StartHeight, 100.0, "StartHeight", IfChanged)                               \
  X(double, EndHeight, 100.0, "EndHeight", IfChanged)                                   \
  X(bool, UseStartHeight, true, "UseStartHeight", IfChanged)                            \
  X(double, CurveLength, 5000.0, "CurveLength", IfChanged)
VESK_RECORD(CurvedBeamDataSaveDataType, VESK_FIELDS_CurvedBeamData)

class CurvedBeamDataClass : public VeskObjectClass {
  VESK_CLASS(CurvedBeamDataClass)
 public:
  explicit CurvedBeamDataClass(VeskObjectClass* parent);

  CurvedBeamTypeSet curvedBeamType() const { return curvedBeamData.CurvedBeamType; }
  void setCurvedBeamType(CurvedBeamTypeSet value);
  double radius() const { return curvedBeamData.Radius; }
  void setRadius(double value);
  double taperPitch() const { return curvedBeamData.TaperPitch; }
  void setTaperPitch(double value);
  double depthAtApex() const { return curvedBeamData.DepthAtApex; }
  void setDepthAtApex(double value);
  std::int32_t numberOfSegments() const { return curvedBeamData.NumberOfSegments; }
  void setNumberOfSegments(std::int32_t value);
  bool useStartHeight() const { return curvedBeamData.UseStartHeight; }
  void setUseStartHeight(bool value);
  double curveLength() const { return curvedBeamData.CurveLength; }
  void setCurveLength(double value);
  // Tapered and pitched shapes in a member with spans derive the height
  // that is not given from the pitch and the member's first span; other
  // shapes, and data outside a member, give the stored values.
  double startHeight() const;
  void setStartHeight(double value);
  double endHeight() const;
  void setEndHeight(double value);

  // The message of the first value the shape uses that lies outside its
  // range; empty when all are in range. A curve also needs a radius of at
  // least half its first span, or it has no arc.
  QString GetRangeMessage() const;

  // The bending capacity (kN·m) of a curved member from its section record
  // and its bending strength Fb (MPa); 0, no limit from the shape, for the
  // other shapes, one segment, or no member.
  double GetMomentCapacity(const SpanMaterialDataClass& span, double Fb) const;
  // The radial tension strength Ftp (MPa) of the grade of the timber span
  // owning the data, by the member's design method; 0 without one.
  double TensionPerpendicularStrength() const;
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, bool showError);
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  CurvedBeamDataSaveDataType curvedBeamData;

 private:
  // The length of the owning member's first span; false outside a member
  // or in a member without spans.
  bool FirstSpanLength(double& length) const;
};
