#pragma once
// A free-standing wall or hoarding: its length, its height to the top, the
// solidity of its face (AS/NZS 1170.2 Cl D2) and the clear gap below it.
#include "VeskFieldTable.h"
#include "ViviDaviCommonData.h"

#define VESK_FIELDS_ViviDaviFreeWallData(X)       \
  X(double, Solidity, 1.0, "Solidity", IfChanged) \
  X(double, HeightAboveGround, 0.0, "HeightAboveGround", IfChanged)
VESK_RECORD(ViviDaviFreeWallDataSaveDataType, VESK_FIELDS_ViviDaviFreeWallData)

class ViviDaviFreeWallDataClass : public ViviDaviCommonDataClass {
  VESK_CLASS(ViviDaviFreeWallDataClass)
 public:
  explicit ViviDaviFreeWallDataClass(VeskObjectClass* parent);

  double solidity() const { return freeWallData.Solidity; }
  void setSolidity(double value);
  double heightAboveGround() const { return freeWallData.HeightAboveGround; }
  void setHeightAboveGround(double value);

  // Shows the first problem when asked; code 66 recorded on failure.
  bool Validate(bool showError) const;

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviFreeWallDataSaveDataType freeWallData;
};
