#pragma once
// A set of reinforcement bars laid along one line or face: count, spacing
// rule, angle and the offsets of the bar ends beyond the span, checked
// against the span's minimum spacing and length.
#include "ReinforcementBarRules.h"
#include "VeskReinforcementMaterial.h"

#pragma pack(push, 4)
struct VeskReinforcementDataSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t BarCount = 3;
  std::int32_t BarDistance = 100;  // mm
  BarPositionTypeSet BarsPositionType = bpt_EqualCenters;
  bool FitFullWidth = false;
  std::int32_t Angle = 0;  // degrees
  std::int32_t StartOffset = 0;  // mm
  std::int32_t EndOffset = 0;    // mm
};
#pragma pack(pop)

class VeskReinforcementDataClass : public VeskReinforcementMaterialClass {
  VESK_CLASS(VeskReinforcementDataClass)
 public:
  explicit VeskReinforcementDataClass(VeskObjectClass* parent);

  std::int32_t barCount() const { return reinforcementData.BarCount; }
  void setBarCount(std::int32_t value);
  std::int32_t barDistance() const { return reinforcementData.BarDistance; }
  void setBarDistance(std::int32_t value);
  BarPositionTypeSet barsPositionType() const { return reinforcementData.BarsPositionType; }
  void setBarsPositionType(BarPositionTypeSet value);
  bool fitFullWidth() const { return reinforcementData.FitFullWidth; }
  void setFitFullWidth(bool value);
  std::int32_t angle() const { return reinforcementData.Angle; }
  void setAngle(std::int32_t value);
  std::int32_t startOffset() const { return reinforcementData.StartOffset; }
  void setStartOffset(std::int32_t value);
  std::int32_t endOffset() const { return reinforcementData.EndOffset; }
  void setEndOffset(std::int32_t value);

  double minimumDistance() const;
  double minimumOffset() const;
  double maximumOffset() const;
  virtual double memberRotation() const { return 0; }
  // Where the bars start and end along the member (mm): the span's ends
  // moved outwards by the offsets; the member's length when outside a span.
  double startOnLength() const;
  double endOnLength() const;
  bool IsDistanceOn(double distance) const;

  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError) override;
  bool ValidateBarGeometry(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskReinforcementDataSaveDataType reinforcementData;

 private:
  // The owning span's length, else the owning member's, else 0.
  double ownerLength() const;
  template <class T>
  void SetBarValue(T& field, T value);
};
