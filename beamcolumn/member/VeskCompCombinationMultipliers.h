#pragma once
// The X and Y multipliers a member load applies under one load combination
// (a load that refers to a reaction owns fifteen of them).
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_VeskCompCombinationMultipliers(X) \
  X(double, MultiplierX, 1.0, "MultiplierX", IfChanged) \
  X(double, MultiplierY, 1.0, "MultiplierY", IfChanged)
VESK_RECORD(VeskCompCombinationMultipliersSaveDataType, VESK_FIELDS_VeskCompCombinationMultipliers)

class VeskCompCombinationMultipliersClass : public VeskObjectClass {
  VESK_CLASS(VeskCompCombinationMultipliersClass)
 public:
  explicit VeskCompCombinationMultipliersClass(VeskObjectClass* parent);

  // X for lat_XAxis, else Y.
  double GetMultiplier(LoadAxisTypeSet axis) const;
  // A value within 1e-6 of the stored one changes nothing.
  void SetMultiplier(LoadAxisTypeSet axis, double value);
  // A multiplier more than 1e-6 away from 1.
  bool hasChanged() const override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompCombinationMultipliersSaveDataType multipliersData;
};

using VeskCompCombinationMultipliersListClass = VeskOwningList<VeskCompCombinationMultipliersClass>;
