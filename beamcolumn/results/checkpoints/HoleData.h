#pragma once
// The hole check at a design check point: the hole's section values and,
// per load combination 1 .. 15, its stresses.
#include <memory>

#include "HoleStresses.h"
#include "VeskResultRecordPool.h"

struct HoleDataSaveDataType {
  std::int32_t recordSize = 0;
  bool RoundHole = false, HoleCenter = false;
  std::int32_t HoleNum = 0;
  double Depth = 0, Width = 0, HoleCenterLocation = 0, InertiaT = 0, InertiaN = 0, Y = 0, Yt = 0;
  double ReducedAreaRatio = 0, BasicVierendeelStress = 0;
};

class HoleDataClass : public VeskObjectClass {
  VESK_CLASS(HoleDataClass)
  VESK_POOLED_RECORD
 public:
  explicit HoleDataClass(VeskObjectClass* parent);
  // A hole check with its fifteen combination stresses.
  static std::unique_ptr<HoleDataClass> CreateHoleData(VeskObjectClass* parent);

  HoleStressesClass* GetHoleStress(int combination) const { return p_Stresses.GetItem(combination); }
  int numberOfHoleStresses() const { return p_Stresses.count(); }

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  HoleDataSaveDataType holeData;

 private:
  HoleStressesListClass p_Stresses;
};
