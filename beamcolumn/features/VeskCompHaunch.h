#pragma once
// A haunch: a tapering piece added below a steel span near one of its
// ends, so the section grows from its own depth to a deeper one over the
// haunch length. Each span owns a left (One) and a right (Two) haunch. For
// the kinds cut from a library section the material choice is that
// section; plate haunches give their plates instead. Millimetres.
#include <cstdint>
#include <span>

#include "SteelData.h"
#include "VeskCommonMaterialSet.h"
#include "VeskCommonTypes.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskFieldTable.h"

class SpanMaterialDataClass;

// ht_One and ht_Two: depths entered; ht_Three: built from plates;
// ht_Four: cut from the chosen section, less the span's depth over the
// overlap.
enum HaunchTypeSet : std::uint8_t { ht_One, ht_Two, ht_Three, ht_Four };
std::span<const char* const> VeskEnumNames(HaunchTypeSet);

#define VESK_FIELDS_VeskCompHaunch(X)                                  \
  X(HaunchTypeSet, HaunchType, ht_One, "HaunchType", IfChanged)        \
  X(bool, Apply, false, "Apply", IfChanged)                            \
  X(double, UserLength, 0.0, "UserLength", IfChanged)                  \
  X(double, StartDepth, 0.0, "StartDepth", IfChanged)                  \
  X(double, EndDepth, 0.0, "EndDepth", IfChanged)                      \
  X(double, Overlap, 0.0, "Overlap", IfChanged)                        \
  X(double, FlangeThickness, 10.0, "FlangeThickness", IfChanged)      \
  X(double, FlangeWidth, 200.0, "FlangeWidth", IfChanged)              \
  X(double, WebThickness, 8.0, "WebThickness", IfChanged)              \
  X(std::int32_t, Segments, 4, "Segments", IfChanged)
VESK_RECORD(VeskCompHaunchSaveDataType, VESK_FIELDS_VeskCompHaunch)

class VeskCompHaunchClass : public VeskCommonMaterialSetClass, public IVeskCompHaunch {
  VESK_CLASS(VeskCompHaunchClass)
 public:
  explicit VeskCompHaunchClass(VeskObjectClass* parent);

  HaunchTypeSet haunchType() const { return haunchData.HaunchType; }
  void setHaunchType(HaunchTypeSet value);
  bool apply() const { return haunchData.Apply; }
  void setApply(bool value);
  double userLength() const { return haunchData.UserLength; }
  void setUserLength(double value);
  // ht_Four with a chosen size: that size's depth; else as stored.
  double startDepth() const;
  void setStartDepth(double value);
  double endDepth() const;
  void setEndDepth(double value);
  // ht_Four only; 0 for the other kinds.
  double overlap() const;
  void setOverlap(double value);
  double flangeThickness() const { return haunchData.FlangeThickness; }
  void setFlangeThickness(double value);
  double flangeWidth() const { return haunchData.FlangeWidth; }
  void setFlangeWidth(double value);
  double webThickness() const { return haunchData.WebThickness; }
  void setWebThickness(double value);
  std::int32_t segments() const { return haunchData.Segments; }
  void setSegments(std::int32_t value);

  virtual double startDepthMin() const { return 0; }
  virtual double startDepthMax() const { return 1000; }
  virtual double endDepthMax() const { return 1000; }
  virtual double endDepthMin() const { return 0; }
  virtual double endOnLength() const { return 0; }
  virtual double startOnLength() const { return 0; }
  // The depth added below the section at a distance along the member.
  virtual double HaunchDepthOnDistance(double distance) const;
  double lengthMin() const { return 0; }
  // The span's length; 5000 outside a span.
  double lengthMax() const;
  double overlapMin() const { return 0; }
  // The overlap lies within the haunch itself.
  double overlapMax() const;

  // The section at the distance becomes the span's I-section with the
  // haunch below it; nothing changes where the haunch adds no depth.
  void UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& span, double distance) const;

  // ---- material choice ----
  void GetValidationText(QString& text) const override;
  TimberMaterialClass* GetFirstTimberMaterial() const override;
  SteelMaterialClass* GetFirstSteelMaterial() const override;
  IVeskMaterialLibraries* GetModelMaterialCollection() const override;
  bool HasSameMissingTimberData(const VeskCommonMaterialSetClass& other) const override;
  bool HasSameMissingSteelData(const VeskCommonMaterialSetClass& other) const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const override;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const override;
  // Plate haunches compare their plates; the others their material.
  bool HasSameMaterial(const VeskCommonMaterialSetClass& other) const override;
  bool HasSameMaterial(const IVeskCompHaunch& other) const override;
  // Records warning 10 when the haunch is not valid.
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& text,
                       bool showError) override;

  // ---- persistence ----
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompHaunchSaveDataType haunchData;

 protected:
  // The chosen section's depth, and that of the span's steel size; 0
  // without one.
  double chosenSizeDepth() const;
  double spanSteelDepth() const;
  // The depth along the haunch from start to end, before the overlap.
  double SlopeDepthOnDistance(double distance) const;
  // Depth limits shared by both ends: ht_Three starts at the span's depth.
  double PlateDepthMin(double otherwise) const;
  double DepthMax() const;
  double IOnLength() const;
  double JOnLength() const;

};

// The haunch at the span's left (I) end.
class VeskCompHaunchOneClass : public VeskCompHaunchClass {
  VESK_CLASS(VeskCompHaunchOneClass)
 public:
  using VeskCompHaunchClass::VeskCompHaunchClass;
  QString caption() const override { return QStringLiteral("Left Haunch"); }
  double startDepthMin() const override { return PlateDepthMin(6); }
  double startDepthMax() const override { return DepthMax(); }
  double endDepthMax() const override { return DepthMax(); }
  double endDepthMin() const override { return PlateDepthMin(0); }
  double startOnLength() const override { return IOnLength(); }
  double endOnLength() const override { return IOnLength() + haunchData.UserLength; }
  double HaunchDepthOnDistance(double distance) const override;
};

// The haunch at the span's right (J) end.
class VeskCompHaunchTwoClass : public VeskCompHaunchClass {
  VESK_CLASS(VeskCompHaunchTwoClass)
 public:
  using VeskCompHaunchClass::VeskCompHaunchClass;
  QString caption() const override { return QStringLiteral("Right Haunch"); }
  double startDepthMin() const override { return PlateDepthMin(0); }
  double startDepthMax() const override { return DepthMax(); }
  double endDepthMax() const override { return DepthMax(); }
  double endDepthMin() const override { return PlateDepthMin(6); }
  double startOnLength() const override { return JOnLength() - haunchData.UserLength; }
  double endOnLength() const override { return JOnLength(); }
  double HaunchDepthOnDistance(double distance) const override;
};
