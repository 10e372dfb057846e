/*
 * Declares the facia kind of the common crossing data, with its own defaults, material lookups and
 * validation.
 */
#pragma once
// The facia fixed to the end of a timber span.
#include "CommonCrossingData.h"

class FaciaDataClass : public CommonCrossingDataClass {
  VESK_CLASS(FaciaDataClass)
 public:
  explicit FaciaDataClass(VeskObjectClass* parent);

  void SetDefaults() override;
  QString caption() const override { return QStringLiteral("Facial Data"); }
  TimberMaterialClass* GetFirstTimberMaterial() const override;
  SteelMaterialClass* GetFirstSteelMaterial() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const override;
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                       bool showError) override;

 protected:
  int inputCheckCode() const override { return 7; }
  // Replaces the base's value with 7900 for a facia, whereas CrossingDataClass does not override
  // it and keeps the one it inherits.
  double defaultModulas() const override { return 7900; }
};
