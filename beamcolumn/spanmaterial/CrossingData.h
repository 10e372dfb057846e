/*
 * Declares the crossing kind of the common crossing data, which supplies its own material lookups,
 * default names and validation beside a fixed caption and check code.
 */
#pragma once
// The crossing members a span carries (joists over a bearer, ...).
#include "CommonCrossingData.h"

class CrossingDataClass : public CommonCrossingDataClass {
  VESK_CLASS(CrossingDataClass)
 public:
  explicit CrossingDataClass(VeskObjectClass* parent);

  QString caption() const override { return QStringLiteral("Crossing Data"); }
  TimberMaterialClass* GetFirstTimberMaterial() const override;
  SteelMaterialClass* GetFirstSteelMaterial() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const override;
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                       bool showError) override;

 protected:
  // Fixed for the class; FaciaDataClass answers 7, so keep the two different.
  int inputCheckCode() const override { return 6; }
};
