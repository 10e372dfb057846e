#pragma once
// The member-wide restraint settings (the restraining batten, optimal
// design, points of contraflexure) and the application flags of each axis.
#include <cstdint>

#include "VeskObject.h"

class VeskCompSystemDataClass;
struct TBeamDetails;

#pragma pack(push, 4)
struct MemberRestraintDataSaveDataType {
  std::int32_t recordSize = 0;
  double BattenDepth = 10;  // of every placed restraint
  double BattenWidth = 50;  // also the smallest spacing the layout uses
  bool IsDefined = false;
  bool OptimalDesign = false;
  bool RetraintsAtPointsofCF = false;
  bool PrintToSched = false;
  bool PrintToComps = false;
};
struct MemberCommonRestraintDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ApplyToWholeTop = false;  // the first span's top rule over the whole member
  bool ApplyToWholeBottom = false;
  bool ApplyAtPointLoadTop = false;
  bool ApplyAtPointLoadBottom = false;
};
#pragma pack(pop)

class MemberRestraintDataClass : public VeskObjectClass {
  VESK_CLASS(MemberRestraintDataClass)
 public:
  explicit MemberRestraintDataClass(VeskObjectClass* parent);

  // A batten size of 0 or less is refused (it would scale the restraint
  // symbols by nothing and stall the layout); a change resizes every placed
  // restraint of the member.
  double battenDepth() const { return memberData.BattenDepth; }
  void setBattenDepth(double value);
  double battenWidth() const { return memberData.BattenWidth; }
  void setBattenWidth(double value);
  bool isDefined() const { return memberData.IsDefined; }
  void setIsDefined(bool value) { memberData.IsDefined = value; }
  bool optimalDesign() const { return memberData.OptimalDesign; }
  void setOptimalDesign(bool value);
  bool retraintsAtPointsOfCF() const { return memberData.RetraintsAtPointsofCF; }
  void setRetraintsAtPointsOfCF(bool value);
  bool printToSched() const { return memberData.PrintToSched; }
  void setPrintToSched(bool value);
  bool printToComps() const { return memberData.PrintToComps; }
  void setPrintToComps(bool value);

  void UpdateDefaultData(const VeskCompSystemDataClass* /*settings*/) {}
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings);

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // A batten size of 0 or less in a file reads as the default.
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberRestraintDataSaveDataType memberData;

 private:
  void SetBattenSize(bool depth, double value);
};

class MemberCommonRestraintDataClass : public VeskObjectClass {
  VESK_CLASS(MemberCommonRestraintDataClass)
 public:
  explicit MemberCommonRestraintDataClass(VeskObjectClass* parent);

  bool applyToWholeTop() const { return flagData.ApplyToWholeTop; }
  void setApplyToWholeTop(bool value);
  bool applyToWholeBottom() const { return flagData.ApplyToWholeBottom; }
  void setApplyToWholeBottom(bool value);
  // Point-load flags mark the settings modified only.
  bool applyAtPointLoadTop() const { return flagData.ApplyAtPointLoadTop; }
  void setApplyAtPointLoadTop(bool value);
  bool applyAtPointLoadBottom() const { return flagData.ApplyAtPointLoadBottom; }
  void setApplyAtPointLoadBottom(bool value);

  void UpdateDefaultData(const VeskCompSystemDataClass* /*settings*/) {}

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberCommonRestraintDataSaveDataType flagData;
};

class MemberXRestraintDataClass : public MemberCommonRestraintDataClass {
  VESK_CLASS(MemberXRestraintDataClass)
 public:
  using MemberCommonRestraintDataClass::MemberCommonRestraintDataClass;
};

class MemberYRestraintDataClass : public MemberCommonRestraintDataClass {
  VESK_CLASS(MemberYRestraintDataClass)
 public:
  using MemberCommonRestraintDataClass::MemberCommonRestraintDataClass;
};

// Both column axes: ApplyToWholeTop for X, ApplyToWholeBottom for Y.
class MemberColumnRestraintDataClass : public MemberCommonRestraintDataClass {
  VESK_CLASS(MemberColumnRestraintDataClass)
 public:
  using MemberCommonRestraintDataClass::MemberCommonRestraintDataClass;
};
