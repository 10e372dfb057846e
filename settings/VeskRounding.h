#pragma once
// A rounding rule: how many decimals a printed number gets, one count below a
// magnitude and another from it on. The settings own ten of them, one per
// kind of quantity.
#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskRoundingSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t SignficantDigits1 = 2;  // decimals below RoundUpTo
  std::int32_t SignficantDigits2 = 1;  // decimals from RoundUpTo on
  double RoundUpTo = 10;               // 0: SignficantDigits1 always
};
#pragma pack(pop)

// The ten rules of a settings object, in the order the settings keep them.
enum class VeskRoundingRule {
  Force,
  Moment,
  Pressure,
  Distance,
  Area,
  Inertia,
  StressRatio,
  Stress,
  Volume,
  Angle,
};

class VeskRoundingClass : public VeskObjectClass {
  VESK_CLASS(VeskRoundingClass)
 public:
  explicit VeskRoundingClass(VeskObjectClass* parent);
  // A rule with the starting values the settings give that kind of quantity.
  VeskRoundingClass(VeskObjectClass* parent, VeskRoundingRule rule);

  std::int32_t signficantDigits1() const { return roundingData.SignficantDigits1; }
  void setSignficantDigits1(std::int32_t value);
  std::int32_t signficantDigits2() const { return roundingData.SignficantDigits2; }
  void setSignficantDigits2(std::int32_t value);
  double roundUpTo() const { return roundingData.RoundUpTo; }
  void setRoundUpTo(double value);

  // The value as text by the rule, always with "." as decimal separator.
  QString GetString(double value) const;
  // The places the rule gives the value.
  std::int32_t Places(double value) const;
  // A text that reads as a number in the user's format goes through the
  // rule; any other text comes back unchanged (numbers of imported files).
  QString GetString(const QString& text) const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskRoundingSaveDataType roundingData;
};

// A check ratio as text by the rule (two places without one). A ratio over
// its limit never reads as the limit or below it: it takes as many more
// places as it needs, up to six ("1.004" where the rule gives "1.00").
QString CheckRatioText(const VeskRoundingClass* rule, double ratio, double limit = 1.0);
// The ratio as a whole per cent of its limit, by the same rule: "100.4"
// where a failing ratio would read "100".
QString CheckPercentText(double ratio, double limit = 1.0);
