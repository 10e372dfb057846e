#pragma once
// One side of a rafter cap plate, over the column or over the rafter: its
// length, an optional corner cut of a welded side, and whether it is welded
// or bolted, with its bolts and weld.
#include <memory>

#include "BoltData.h"
#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "WeldData.h"

class ZoziRuvururSystemDataClass;

// Written every time, in this order.
#define VESK_FIELDS_CapPlateData(X)                          \
  X(std::int32_t, PlateLength, 200, "PlateLength", Always)   \
  X(std::int32_t, CutLength, 0, "CutLength", Always)         \
  X(std::int32_t, CutDepth, 0, "CutDepth", Always)           \
  X(bool, WeldTo, false, "WeldTo", Always)
VESK_RECORD(CapPlateDataSaveDataType, VESK_FIELDS_CapPlateData)

class CapPlateDataClass : public VeskObjectClass {
  VESK_CLASS(CapPlateDataClass)
 public:
  explicit CapPlateDataClass(VeskObjectClass* parent);

  std::int32_t plateLength() const { return sideData.PlateLength; }
  void setPlateLength(std::int32_t v) { ZURI_PART_SET(sideData.PlateLength, v); }
  std::int32_t cutLength() const { return sideData.CutLength; }
  void setCutLength(std::int32_t v) { ZURI_PART_SET(sideData.CutLength, v); }
  std::int32_t cutDepth() const { return sideData.CutDepth; }
  void setCutDepth(std::int32_t v) { ZURI_PART_SET(sideData.CutDepth, v); }
  bool weldTo() const { return sideData.WeldTo; }
  void setWeldTo(bool v) { ZURI_PART_SET(sideData.WeldTo, v); }
  // Only a welded side has a corner cut.
  bool applyCut() const { return sideData.WeldTo && sideData.CutLength > 0 && sideData.CutDepth > 0; }

  BoltDataClass* boltData() const { return p_Bolts.get(); }
  WeldDataClass* weldData() const { return p_Weld.get(); }
  void UpdateDefaultMaterialData(const ZoziRuvururSystemDataClass* systemData);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetToRedraw() override;

  CapPlateDataSaveDataType sideData;

 protected:
  // The bolts of this side; the side classes make their own kind.
  virtual std::unique_ptr<BoltDataClass> CreateBolts();
  void MakeParts();

 private:
  std::unique_ptr<BoltDataClass> p_Bolts;
  std::unique_ptr<WeldDataClass> p_Weld;
};
