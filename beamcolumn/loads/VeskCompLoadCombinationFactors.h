#pragma once
// The heading of a load combination: its name ("DL", "BC2"), deflection
// limits, dead- and live-load factors with the duration factors K1 for each
// design method, and how its results travel to other members.
#include <cstddef>
#include <span>

#include "VeskCommonTypes.h"  // MaterialCodeTypeSet
#include "VeskFieldTable.h"
#include "VeskObject.h"

struct TBeamDetails;
class IVeskCompMemberLoadInput;

// The K1 values offered for a design method and material code, the default
// first. AS 1720.1 Table 2.3 (limit states: 0.57 for 50 years and more up
// to 1.0 for 5 seconds; joints up to 1.14 for impact); NZS 3603 Table 2.4
// for New Zealand.
std::span<const double> K1ChoiceTable(MaterialCodeTypeSet code, bool workingStress, bool joint);

#pragma pack(push, 4)
struct VeskCompFactorsSaveDataType {
  std::int32_t recordSize = 0;
  double DeadLoad = 0;
  double LiveLoad = 0;
  double K1Beam = 0;
  double K1Joint = 0;
  double DefDeadLoad = 0;
  double DefLiveLoad = 0;
};
#pragma pack(pop)

class VeskCompFactorsClass : public VeskObjectClass {
  VESK_CLASS(VeskCompFactorsClass)
 public:
  explicit VeskCompFactorsClass(VeskObjectClass* parent, double defDeadLoad = 1.0, double defLiveLoad = 1.0);

  double deadLoad() const { return factorsData.DeadLoad; }
  void setDeadLoad(double value) { SetValue(offsetof(VeskCompFactorsSaveDataType, DeadLoad), value); }
  double liveLoad() const { return factorsData.LiveLoad; }
  void setLiveLoad(double value) { SetValue(offsetof(VeskCompFactorsSaveDataType, LiveLoad), value); }
  double k1Beam() const { return factorsData.K1Beam; }
  void setK1Beam(double value) { SetValue(offsetof(VeskCompFactorsSaveDataType, K1Beam), value); }
  double k1Joint() const { return factorsData.K1Joint; }
  void setK1Joint(double value) { SetValue(offsetof(VeskCompFactorsSaveDataType, K1Joint), value); }
  // Working stress or one of the limit-state sets.
  virtual bool isWorkingStress() const { return true; }

  // The class's factors; under a job model also its K1 defaults.
  void SetDefaults();
  // The first K1 values the material code offers this design method.
  void SetDefaultK1(MaterialCodeTypeSet code);
  // Every value, the name and the colour equal.
  bool SameAs(const VeskCompFactorsClass& other) const;
  bool hasChanged() const override;
  // kind: 1 user defined, 2 applied, 3 reactions; index 1..15.
  void SetPropertiesFromRecord(const TBeamDetails& record, int index, int kind);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompFactorsSaveDataType factorsData;

 protected:
  // The design method's slot in the legacy factor arrays: 0 working
  // stress, 1 strength, 2 serviceability.
  virtual int legacySlot() const { return 0; }

 private:
  bool DefaultK1(double& beam, double& joint) const;
  void SetValue(std::size_t offset, double value);
};

class VeskCompWorkingStressFactorsClass : public VeskCompFactorsClass {
  VESK_CLASS(VeskCompWorkingStressFactorsClass)
 public:
  explicit VeskCompWorkingStressFactorsClass(VeskObjectClass* parent) : VeskCompFactorsClass(parent, 1.0, 1.0) {}
};

// AS/NZS 1170.0 cl 4.2.2: 1.2 G + 1.5 Q.
class VeskCompLSStrengthFactorsClass : public VeskCompFactorsClass {
  VESK_CLASS(VeskCompLSStrengthFactorsClass)
 public:
  explicit VeskCompLSStrengthFactorsClass(VeskObjectClass* parent) : VeskCompFactorsClass(parent, 1.2, 1.5) {}
  bool isWorkingStress() const override { return false; }

 protected:
  int legacySlot() const override { return 1; }
};

class VeskCompLSServiceabilityFactorsClass : public VeskCompFactorsClass {
  VESK_CLASS(VeskCompLSServiceabilityFactorsClass)
 public:
  explicit VeskCompLSServiceabilityFactorsClass(VeskObjectClass* parent) : VeskCompFactorsClass(parent, 1.0, 1.0) {}
  bool isWorkingStress() const override { return false; }

 protected:
  int legacySlot() const override { return 2; }
};

#pragma pack(push, 4)
struct VeskCompLoadCombinationFactorsSaveDataType {
  std::int32_t recordSize = 0;
  double DeflLimit = 9;
  double DeflRatio = 360;
  double DeflLimitCan = 9;
  bool ApplyToOther = true;
  bool ModifyByPitch = false;
  bool DeadLoadOnly = false;
  double ActualAxialLoad = 0;
  double ElasticAxialLoad = 0;
  str255 ReactValue{};
  bool Import = false;
  std::int32_t Number = 0;
  std::int32_t CombinationNumber = 0;
};
#pragma pack(pop)

class VeskCompLoadCombinationFactorsClass : public VeskObjectClass {
  VESK_CLASS(VeskCompLoadCombinationFactorsClass)
 public:
  explicit VeskCompLoadCombinationFactorsClass(VeskObjectClass* parent);
  ~VeskCompLoadCombinationFactorsClass() override;

  // Clears the name, the limits and flags to their plain defaults and the
  // factor sets to theirs.
  void SetDefaults();
  // The default heading of number n: "DL" with 1.35 G and 12.5 mm or
  // span/300 for n = 1, else "BC" and n.
  void SetDefaultHeading(int n);

  // The limit in force: the member's deflection table (timber profile) by
  // this heading's K1, else the stored limit.
  double deflLimit() const;
  double deflRatio() const;
  double deflLimitCan() const { return headingData.DeflLimitCan; }
  void setDeflLimit(double value) { SetValue(offsetof(VeskCompLoadCombinationFactorsSaveDataType, DeflLimit), value); }
  void setDeflRatio(double value) { SetValue(offsetof(VeskCompLoadCombinationFactorsSaveDataType, DeflRatio), value); }
  void setDeflLimitCan(double value) { SetValue(offsetof(VeskCompLoadCombinationFactorsSaveDataType, DeflLimitCan), value); }
  bool applyToOther() const { return headingData.ApplyToOther; }
  void setApplyToOther(bool value) { SetFlag(headingData.ApplyToOther, value); }
  bool modifyByPitch() const { return headingData.ModifyByPitch; }
  void setModifyByPitch(bool value) { SetFlag(headingData.ModifyByPitch, value); }
  bool deadLoadOnly() const { return headingData.DeadLoadOnly; }
  void setDeadLoadOnly(bool value) { SetFlag(headingData.DeadLoadOnly, value); }
  QString reactValue() const { return headingData.ReactValue.ToString(); }
  void setReactValue(const QString& value) { VeskStoreText(headingData.ReactValue, value); }
  std::int32_t number() const override { return headingData.Number; }
  void setNumber(std::int32_t value) override { headingData.Number = value; }
  double actualAxialLoad() const { return headingData.ActualAxialLoad; }
  void setActualAxialLoad(double value) { headingData.ActualAxialLoad = value; }
  double elasticAxialLoad() const { return headingData.ElasticAxialLoad; }
  void setElasticAxialLoad(double value) { headingData.ElasticAxialLoad = value; }
  bool import() const { return headingData.Import; }
  void setImport(bool value) { headingData.Import = value; }
  std::int32_t combinationNumber() const { return headingData.CombinationNumber; }
  void setCombinationNumber(std::int32_t value) { headingData.CombinationNumber = value; }
  VeskCompWorkingStressFactorsClass* workingStress() const { return p_WorkingStress.get(); }
  VeskCompLSStrengthFactorsClass* lSStrength() const { return p_LSStrength.get(); }
  VeskCompLSServiceabilityFactorsClass* lSServiceability() const { return p_LSServiceability.get(); }

  bool hasDefaultHeading() const;
  // Every value of the heading and its factor sets equal.
  bool SameAs(const VeskCompLoadCombinationFactorsClass& other) const;
  // The member reads its limits from its timber profile's deflection table.
  static bool ReadsDeflectionTable(const IVeskCompMemberLoadInput* member);
  bool hasChanged() const override;
  void SetPropertiesFromRecord(const TBeamDetails& record, int index, int kind);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompLoadCombinationFactorsSaveDataType headingData;

 private:
  double TableValue(bool ratio) const;
  void SetValue(std::size_t offset, double value);
  void SetFlag(bool& field, bool value);
  std::unique_ptr<VeskCompWorkingStressFactorsClass> p_WorkingStress;
  std::unique_ptr<VeskCompLSStrengthFactorsClass> p_LSStrength;
  std::unique_ptr<VeskCompLSServiceabilityFactorsClass> p_LSServiceability;
};
