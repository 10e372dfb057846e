#pragma once
// The roof edge on one wall of an enclosed building: the pitch of the roof
// plane rising from it, the cantilever and eave overhang beyond the wall
// line, the set-back of a Dutch gable end, and whether the wall is
// permeable for the internal pressure cases. Lengths in millimetres,
// pitches in degrees.
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_ViviDaviWallData(X)               \
  X(double, Pitch, 22.5, "Pitch", IfChanged)          \
  X(double, Cantilever, 0.0, "Cantilever", IfChanged) \
  X(double, Overhang, 600.0, "Overhang", IfChanged)   \
  X(double, SetBack, 0.0, "SetBack", IfChanged)       \
  X(bool, Permeable, false, "Permeable", IfChanged)
VESK_RECORD(ViviDaviWallDataSaveDataType, VESK_FIELDS_ViviDaviWallData)

class ViviDaviWallDataClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviWallDataClass)
 public:
  explicit ViviDaviWallDataClass(VeskObjectClass* parent);

  double pitch() const { return wallData.Pitch; }
  void setPitch(double value);
  double cantilever() const { return wallData.Cantilever; }
  void setCantilever(double value);
  double overhang() const { return wallData.Overhang; }
  void setOverhang(double value);
  double setBack() const { return wallData.SetBack; }
  void setSetBack(double value);
  bool permeable() const { return wallData.Permeable; }
  void setPermeable(bool value);
  double cantilever_m() const { return wallData.Cantilever / 1000; }
  double overhang_m() const { return wallData.Overhang / 1000; }
  double setBack_m() const { return wallData.SetBack / 1000; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviWallDataSaveDataType wallData;
};
