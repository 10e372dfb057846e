#pragma once
// The material state at one check point or support of a member, as a
// calculation compares them: which span material or bearing material is
// there and, at a check point, the holes, haunch, cope and notch that cut
// the section. Links only; nothing here owns what it names.
#include <vector>

#include "VeskObject.h"

class IVeskCompCope;
class IVeskCompHaunch;
class IVeskCompMemberHole;
class IVeskCompMemberNotch;
class VeskCompMaterialDataClass;
class VeskCompSupportMaterialClass;

#pragma pack(push, 4)
struct CheckPointMaterialSaveDataType {
  std::int32_t recordSize = 0;
  double HaunchDepth = 0;
  double CopeDepth = 0;
  double NotchDepth = 0;
};
#pragma pack(pop)

class CommonMaterialClass : public VeskObjectClass {
  VESK_CLASS(CommonMaterialClass)
 public:
  explicit CommonMaterialClass(VeskObjectClass* parent);

  VeskCompMaterialDataClass* materialData() const { return p_MaterialData; }
  void setMaterialData(VeskCompMaterialDataClass* value) { p_MaterialData = value; }
  virtual void ClearData();

 private:
  VeskCompMaterialDataClass* p_MaterialData = nullptr;
};

class CheckPointMaterialClass : public CommonMaterialClass {
  VESK_CLASS(CheckPointMaterialClass)
 public:
  explicit CheckPointMaterialClass(VeskObjectClass* parent);

  // Appends the hole, with what of its size the section takes at the
  // point, unless it is there already.
  void AddHole(const IVeskCompMemberHole* hole, double sizeAtPoint = 0);
  // 1-based; none outside the list.
  const IVeskCompMemberHole* GetHole(int index) const;
  int numberOfHoles() const { return int(p_Holes.size()); }
  const IVeskCompHaunch* haunch() const { return p_Haunch; }
  void setHaunch(const IVeskCompHaunch* value) { p_Haunch = value; }
  const IVeskCompCope* cope() const { return p_Cope; }
  void setCope(const IVeskCompCope* value) { p_Cope = value; }
  const IVeskCompMemberNotch* notch() const { return p_Notch; }
  void setNotch(const IVeskCompMemberNotch* value) { p_Notch = value; }
  double haunchDepth() const { return checkPointData.HaunchDepth; }
  void setHaunchDepth(double value) { checkPointData.HaunchDepth = value; }
  double copeDepth() const { return checkPointData.CopeDepth; }
  void setCopeDepth(double value) { checkPointData.CopeDepth = value; }
  double notchDepth() const { return checkPointData.NotchDepth; }
  void setNotchDepth(double value) { checkPointData.NotchDepth = value; }

  void ClearData() override;
  // The same span material with the same holes, haunch, cope and notch.
  bool HasSameMaterial(const CheckPointMaterialClass& other) const;
  // Takes the other's links, holes and depths.
  void AssignState(const CheckPointMaterialClass& other);

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CheckPointMaterialSaveDataType checkPointData;

 private:
  std::vector<const IVeskCompMemberHole*> p_Holes;
  std::vector<double> p_HoleSizes;  // each hole's size at the point
  const IVeskCompHaunch* p_Haunch = nullptr;
  const IVeskCompCope* p_Cope = nullptr;
  const IVeskCompMemberNotch* p_Notch = nullptr;
};

// The bearing material at a support.
class SupportMaterialClass : public VeskObjectClass {
  VESK_CLASS(SupportMaterialClass)
 public:
  explicit SupportMaterialClass(VeskObjectClass* parent);

  VeskCompSupportMaterialClass* materialData() const { return p_MaterialData; }
  void setMaterialData(VeskCompSupportMaterialClass* value) { p_MaterialData = value; }
  virtual void ClearData();
  bool HasSameMaterial(const SupportMaterialClass& other) const;

 private:
  VeskCompSupportMaterialClass* p_MaterialData = nullptr;
};
