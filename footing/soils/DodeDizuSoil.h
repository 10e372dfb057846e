#pragma once
// One soil type of a footing model: its unit weight, friction angle and
// cohesion, the allowable bearing pressure by founding depth and the skin
// friction by depth. The tables keep the user's order; the pressure at a
// depth is a step over that order, never interpolated.
#include "DodeDizuBearingPressure.h"
#include "DodeDizuSkinFriction.h"

#pragma pack(push, 4)
struct DodeDizuSoilSaveDataType {
  std::int32_t recordSize = 0;
  double SoilMass = 20;       // kN/m^3
  double FrictionAngle = 30;  // degrees
  double SoilCohesion = 0;    // kPa
};
#pragma pack(pop)

class DodeDizuSoilClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuSoilClass)
 public:
  explicit DodeDizuSoilClass(VeskObjectClass* parent);
  ~DodeDizuSoilClass() override;

  // One bearing-pressure row and one skin-friction row where a table is empty.
  void CreateDefaultData();
  DodeDizuBearingPressureClass* CreateAndAddBearingPressure();
  DodeDizuSkinFrictionClass* CreateAndAddSkinFriction();
  void RemoveFootBearingPressure(DodeDizuBearingPressureClass* row);
  void RemoveFootSkinFriction(DodeDizuSkinFrictionClass* row);
  int numberOfBearingPressures() const { return p_BearingPressures.count(); }
  DodeDizuBearingPressureClass* GetBearingPressure(int i) const { return p_BearingPressures.GetItem(i); }
  int numberOfSkinFrictions() const { return p_SkinFrictions.count(); }
  DodeDizuSkinFrictionClass* GetSkinFriction(int i) const { return p_SkinFrictions.GetItem(i); }

  // kPa at a depth (mm): the row before the first row deeper than the depth
  // (row 1 when that is row 1), the last row when none is deeper; 0 without
  // rows.
  double GetBearingPressureForDepth(double depth) const;
  // The next whole metre below the deepest row (1000 for an empty table).
  double GetNextBearingPressureDepth() const;
  double GetNextSkinFrictionDepth() const;
  // 0 ascending, 1 descending by depth; any other order does nothing.
  void SortBearingPressure(int order);
  void SortSkinFriction(int order);

  double soilMass() const { return soilData.SoilMass; }
  void setSoilMass(double value);
  double frictionAngle() const { return soilData.FrictionAngle; }
  void setFrictionAngle(double value);
  double soilCohesion() const { return soilData.SoilCohesion; }
  void setSoilCohesion(double value);

  // Row i of the target takes row i of this soil (made when missing); the
  // target's surplus rows stay.
  void PasteItemsPropertiesTo(DodeDizuSoilClass* target) const;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void RenumberComponents() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  DodeDizuSoilSaveDataType soilData;

 private:
  DodeDizuBearingPressureListClass p_BearingPressures;
  DodeDizuSkinFrictionListClass p_SkinFrictions;
};

class DodeDizuSoilListClass : public VeskOwningList<DodeDizuSoilClass> {};
