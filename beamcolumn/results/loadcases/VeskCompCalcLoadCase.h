#pragma once
// A load case of a member axis resolved for one calculation: its texts with
// the minimum and maximum groups replaced by their values, and the loads it
// makes, cut into distributed pieces and point loads.
#include "CalcPointLoad.h"
#include "CalcUDLData.h"
#include "VeskFormulaVariables.h"

struct VeskCompCalcLoadCaseSaveDataType {
  std::int32_t recordSize = 0;
  VeskFixedText<1> LoadType{};
  str255 Mag{};        // the magnitude expression, groups expanded
  str128 Location{};   // the location expression, groups expanded
  str255 Magnitude{};  // the member load's own magnitude text
  bool ToApply = false;
  bool LocationAlong = false;
  double LoadAngle = 0;  // degrees
  bool SameAxis = false;
  LoadHeightTypeSet LoadHeightType = lht_Top;
  bool DistributeDeflectionOnly = false;
  HOffsetTypeSet HOffsetType = ho_Centroids;
  VOffsetTypeSet VOffsetType = vo_Centroids;
  TPoint3DF GlobalOffset{};
  TPoint3DF EndOffset{};
  std::int32_t LocationAdj = 0;
  FrameLoadTypeSet FrameLoadType = flt_None;
  FrameLoadLocationTypeSet FrameLoadLocation = fllt_Normal;
  std::int32_t InputIndex = 0;
  bool IsColumnSW = false;
  bool TransferAxial = false;
};

class VeskCompCalcLoadCaseClass : public VeskObjectClass {
  VESK_CLASS(VeskCompCalcLoadCaseClass)
 public:
  explicit VeskCompCalcLoadCaseClass(VeskObjectClass* parent);

  QString loadType() const { return calcData.LoadType.ToString(); }
  void setLoadType(const QString& value) { VeskStoreText(calcData.LoadType, value); }
  QString mag() const { return calcData.Mag.ToString(); }
  void setMag(const QString& value) { VeskStoreText(calcData.Mag, value); }
  QString location() const { return calcData.Location.ToString(); }
  void setLocation(const QString& value) { VeskStoreText(calcData.Location, value); }
  QString magnitude() const { return calcData.Magnitude.ToString(); }
  void setMagnitude(const QString& value) { VeskStoreText(calcData.Magnitude, value); }
  // The location begins with "C": loads about the member's centre.
  bool centreLoads() const;
  // The location names the full length ("9@").
  bool onFullLength() const;
  // The location as drawn: a distributed load from 0 runs to the member's
  // end, centre loads are offset from its middle.
  QString locationStr() const;

  // Takes the load case's texts (groups expanded against the design values)
  // and settings.
  void UpdatePropertiesFromLC(const VeskCompLoadCaseClass& lc, const VariablesArray& designValues);

  CalcUDLDataClass* CreateAndAddUDLData();
  CalcPointLoadClass* CreateAndAddPointLoad();
  void ClearUDLData() { p_UDLData.Clear(); }
  void ClearPointLoads() { p_PointLoads.Clear(); }
  CalcUDLDataClass* GetUDLData(int i) const { return p_UDLData.GetItem(i); }
  CalcPointLoadClass* GetPointLoad(int i) const { return p_PointLoads.GetItem(i); }
  int numberOfUDLData() const { return p_UDLData.count(); }
  int numberOfPointLoads() const { return p_PointLoads.count(); }

  // The largest absolute intensity or point action; 0 without loads.
  double MaximumMagnitude() const;
  int NumberOfSelectedLoads(bool state) const;
  void SetSelectedState(bool state) override;
  void UpdateLoadsByFactor(double factor);
  // Adds factor times the other case's loads at the same positions; the
  // other's loads that were taken are marked selected.
  void UpdateLoadsFromLC(VeskCompCalcLoadCaseClass& other, double factor);

  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskCompCalcLoadCaseSaveDataType calcData;

 private:
  CalcUDLDataListClass p_UDLData;
  CalcPointLoadListClass p_PointLoads;
};

class VeskCompCalcLoadCaseListClass : public VeskOwningList<VeskCompCalcLoadCaseClass> {};
