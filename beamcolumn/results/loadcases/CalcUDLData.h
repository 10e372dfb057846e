#pragma once
// One piece of distributed load of a calculation load case: intensity
// varying straight from its start to its end position.
#include "VeskObject.h"

struct CalcUDLDataSaveDataType {
  std::int32_t recordSize = 0;
  double Wstart = 0, Wend = 0;
  double G43 = 0;  // load-sharing factor of the piece
  double Lstart = 0, Lend = 0;  // mm along the member
};

class CalcUDLDataClass : public VeskObjectClass {
  VESK_CLASS(CalcUDLDataClass)
 public:
  explicit CalcUDLDataClass(VeskObjectClass* parent);

  double wStart() const { return udlData.Wstart; }
  void setWStart(double value) { udlData.Wstart = value; }
  double wEnd() const { return udlData.Wend; }
  void setWEnd(double value) { udlData.Wend = value; }
  double G43() const { return udlData.G43; }
  void setG43(double value) { udlData.G43 = value; }
  double lStart() const { return udlData.Lstart; }
  void setLStart(double value) { udlData.Lstart = value; }
  double lEnd() const { return udlData.Lend; }
  void setLEnd(double value) { udlData.Lend = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CalcUDLDataSaveDataType udlData;
};

class CalcUDLDataListClass : public VeskOwningList<CalcUDLDataClass> {};
