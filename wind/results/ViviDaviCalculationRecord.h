#pragma once
// The pressure record of one surface zone of one wind direction: where the
// zone lies, its two pressure coefficients and the design pressures of each
// kind for each coefficient (kPa). Extents in metres from the windward edge;
// a negative ExtentTo is the whole surface. For a local pressure zone the
// extents hold its area limit (m^2) and its distance limit (m).
//
// Each zone has two sets of pressures (Cl 3.3.2): the structure's, for the
// frame and major structural elements, and the cladding's, for cladding
// and its immediately supporting members (purlins, girts). They differ in
// regions B, C and D, where Md is 0.95 for the structure and 1.0 for
// cladding. A local pressure zone serves cladding only: both sets hold the
// cladding pressure.
#include "VeskFixedText.h"
#include "VeskObject.h"
#include "ViviDaviConstants.h"

// Held in memory and in snapshots only, naturally aligned.
struct ViviDaviCalculationRecordSaveDataType {
  std::int32_t recordSize = 0;
  BuildingLocationTypeSet Location = blt_WindWall;
  BuildingLocationTypeSet Location2 = blt_WindWall;
  double Coefficient[2] = {};
  double ExtentFrom = 0;
  double ExtentTo = 0;
  double WindAngle = 0;
  double Pressure[3][2] = {};  // [WindForceTypeSet][coefficient], the structure's
  VeskFixedText<4> AreaLabel{};
  double CladdingPressure[3][2] = {};  // the same for cladding and its supports
};

// What a pressure is used to design.
enum class WindPressureUse { Structure, Cladding };

class ViviDaviCalculationRecordClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviCalculationRecordClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // i is 1 or 2; any other i reads 0 and writes nothing.
  double GetCoefficient(int i) const;
  void SetCoefficient(int i, double value);
  // The structure's pressure.
  double GetPressure(WindForceTypeSet kind, int i) const;
  void SetPressure(WindForceTypeSet kind, int i, double value);
  double GetPressure(WindForceTypeSet kind, int i, WindPressureUse use) const;
  void SetPressure(WindForceTypeSet kind, int i, WindPressureUse use, double value);

  BuildingLocationTypeSet location() const { return recordData.Location; }
  void setLocation(BuildingLocationTypeSet value) { recordData.Location = value; }
  BuildingLocationTypeSet location2() const { return recordData.Location2; }
  void setLocation2(BuildingLocationTypeSet value) { recordData.Location2 = value; }
  double extentFrom() const { return recordData.ExtentFrom; }
  void setExtentFrom(double value) { recordData.ExtentFrom = value; }
  double extentTo() const { return recordData.ExtentTo; }
  void setExtentTo(double value) { recordData.ExtentTo = value; }
  double windAngle() const { return recordData.WindAngle; }
  void setWindAngle(double value) { recordData.WindAngle = value; }
  double extentFrom_mm() const { return extentFrom() * 1000; }
  double extentTo_mm() const { return extentTo() * 1000; }
  QString areaLabel() const { return recordData.AreaLabel.ToString(); }
  // At most 4 characters; marks nothing.
  void setAreaLabel(const QString& value) { VeskStoreText(recordData.AreaLabel, value); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ViviDaviCalculationRecordSaveDataType recordData;
};

class ViviDaviCalculationRecordListClass : public VeskOwningList<ViviDaviCalculationRecordClass> {};
