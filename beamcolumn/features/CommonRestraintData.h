#pragma once
// The layout rules of a span's lateral restraints: one rule per edge (top,
// bottom) or per column axis, each with its purlin bridging. The member
// lays its placed restraints out from them; the calculation reads them.
#include <cstdint>
#include <memory>
#include <span>

#include "VeskCutText.h"
#include "VeskObject.h"

class VeskMemberClass;
class VeskMemberModelClass;
class VeskCompSystemDataClass;
struct TBeamDetails;
struct TPurlinBridgingRecord;

enum MemberRestraintLocationTypeSet : std::uint8_t {
  mrlt_DefinedSpacing,
  mrlt_UniqueLocations,
  mrlt_PurlinBridging,
};
std::span<const char* const> VeskEnumNames(MemberRestraintLocationTypeSet);

// The records keep their layout for snapshots; the rules hold their memory
// twins, texts at their own length. The XML is written by hand.
#define VESK_FIELDS_PurlinBridging(X)                                   \
  X(std::int32_t, NumberOfBridging, 1, "", Never) /* rows per span */   \
  X(bool, SpansAreLapped, false, "", Never)                             \
  X(str40, BridgingDetailsTo, str40(QStringLiteral("STRAMIT")), "", Never)
VESK_RECORD(PurlinBridgingSaveDataType, VESK_FIELDS_PurlinBridging)
VESK_MEMORY_RECORD(PurlinBridgingData, PurlinBridgingSaveDataType, VESK_FIELDS_PurlinBridging)

// RestraintSource: a library member model, else a mark of the job.
#define VESK_FIELDS_CommonRestraintData(X)                                          \
  X(bool, DiscreteLocations, false, "", Never)                                      \
  X(VeskFixedText<8>, Spacing, VeskFixedText<8>(QStringLiteral("SPN")), "", Never)  \
  X(double, LeftOffsetSpacing, 0, "", Never)                                        \
  X(double, LeftEndSpacing, 0, "", Never)                                           \
  X(double, InternalSpacing, 100, "", Never)                                        \
  X(double, RightEndSpacing, 0, "", Never)                                          \
  X(double, RightOffsetSpacing, 0, "", Never)                                       \
  X(bool, RestraintSource, false, "", Never)                                        \
  X(str80, MemberName, str80(), "", Never)                                          \
  X(MemberRestraintLocationTypeSet, LocationType, mrlt_UniqueLocations, "", Never)  \
  X(bool, PrintToSched, false, "", Never)                                           \
  X(bool, PrintToComps, false, "", Never)                                           \
  X(bool, LeftTorsionRestraint, false, "", Never)                                   \
  X(bool, RightTorsionRestraint, false, "", Never)
VESK_RECORD(CommonRestraintDataSaveDataType, VESK_FIELDS_CommonRestraintData)
VESK_MEMORY_RECORD(CommonRestraintDataRule, CommonRestraintDataSaveDataType, VESK_FIELDS_CommonRestraintData)

#define VESK_FIELDS_CommonColumnRestraintData(X) \
  X(double, G13, 1.0, "", Never)                 \
  X(str255, G13Equations, str255(), "", Never)   \
  X(bool, UseG13Equations, false, "", Never)
VESK_RECORD(CommonColumnRestraintDataSaveDataType, VESK_FIELDS_CommonColumnRestraintData)
VESK_MEMORY_RECORD(CommonColumnRestraintDataAxis, CommonColumnRestraintDataSaveDataType,
                   VESK_FIELDS_CommonColumnRestraintData)

class PurlinBridgingClass : public VeskObjectClass {
  VESK_CLASS(PurlinBridgingClass)
 public:
  explicit PurlinBridgingClass(VeskObjectClass* parent);

  // Changes mark the bridging modified and to be calculated.
  std::int32_t numberOfBridging() const { return bridgingData.NumberOfBridging; }
  void setNumberOfBridging(std::int32_t value);
  bool spansAreLapped() const { return bridgingData.SpansAreLapped; }
  void setSpansAreLapped(bool value);
  // At most 40 characters; "STRAMIT" or "LYSAGHT" in the rule editor.
  QString bridgingDetailsTo() const { return bridgingData.BridgingDetailsTo.ToString(); }
  void setBridgingDetailsTo(const QString& value);

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  PurlinBridgingData bridgingData = PurlinBridgingDataDefaults();
};

// One layout rule.
class CommonRestraintDataClass : public VeskObjectClass {
  VESK_CLASS(CommonRestraintDataClass)
 public:
  explicit CommonRestraintDataClass(VeskObjectClass* parent);
  ~CommonRestraintDataClass() override;

  // Writers store a changed value (reals by more than 1e-6, texts compared
  // with case) and mark the rule modified and, for what moves restraints,
  // to be calculated.
  bool discreteLocations() const { return ruleData.DiscreteLocations; }
  void setDiscreteLocations(bool value);
  // "SPN", "SPN/2", "FULL", "NONE", a number or a formula; 8 characters kept.
  QString spacing() const { return ruleData.Spacing.ToString(); }
  void setSpacing(const QString& value);
  double leftOffsetSpacing() const { return ruleData.LeftOffsetSpacing; }
  void setLeftOffsetSpacing(double value);
  double leftEndSpacing() const { return ruleData.LeftEndSpacing; }
  void setLeftEndSpacing(double value);
  double internalSpacing() const { return ruleData.InternalSpacing; }
  void setInternalSpacing(double value);
  double rightEndSpacing() const { return ruleData.RightEndSpacing; }
  void setRightEndSpacing(double value);
  double rightOffsetSpacing() const { return ruleData.RightOffsetSpacing; }
  void setRightOffsetSpacing(double value);
  bool restraintSource() const { return ruleData.RestraintSource; }
  void setRestraintSource(bool value);
  MemberRestraintLocationTypeSet locationType() const { return ruleData.LocationType; }
  void setLocationType(MemberRestraintLocationTypeSet value);
  QString memberName() const { return ruleData.MemberName.ToString(); }
  bool printToSched() const { return ruleData.PrintToSched; }
  void setPrintToSched(bool value);
  bool printToComps() const { return ruleData.PrintToComps; }
  void setPrintToComps(bool value);
  bool leftTorsionRestraint() const { return ruleData.LeftTorsionRestraint; }
  void setLeftTorsionRestraint(bool value);
  bool rightTorsionRestraint() const { return ruleData.RightTorsionRestraint; }
  void setRightTorsionRestraint(bool value);

  // The restraining member (a mark of the job or a library member) or
  // library member model; the name follows the link.
  VeskMemberClass* member() const { return p_Member; }
  void setMember(VeskMemberClass* value);
  VeskMemberModelClass* memberModel() const { return p_MemberModel; }
  void setMemberModel(VeskMemberModelClass* value);
  PurlinBridgingClass* purlinBridging() const { return p_Bridging.get(); }
  // Unique locations of older jobs until the member lays them out; not saved.
  QString additional() const { return p_Additional; }
  void setAdditional(const QString& value) { p_Additional = value; }

  // The rule for reports: "spacing = ..." for constant centres, the five
  // defined spacings, or the bridging.
  QString reportString() const;
  // The internal spacing becomes the settings' minimum restraint spacing.
  virtual void UpdateDefaultData(const VeskCompSystemDataClass* settings);
  // The X-axis restraint block of an older job's mark (the top values).
  virtual void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings);

  bool hasChanged() const override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  CommonRestraintDataRule ruleData = CommonRestraintDataRuleDefaults();

 protected:
  // The edge's part of an older job's record: spacing, source, mark,
  // unique locations and bridging.
  void SetEdgeFromRecord(const QString& spacingText, const QString& source, const QString& mark,
                         const QString& additionalText, bool usingBridging, bool uniqueOtherwise,
                         const TPurlinBridgingRecord& bridging, const VeskCompSystemDataClass* settings);
  // A spacing text of an older job, raised to the minimum restraint
  // spacing when the span makes it a distance between 0 and that minimum.
  void SetSpacingFromRecord(const QString& text, const VeskCompSystemDataClass* settings);
  void Changed(bool calculate);

 private:
  std::unique_ptr<PurlinBridgingClass> p_Bridging;
  VeskMemberClass* p_Member = nullptr;
  VeskMemberModelClass* p_MemberModel = nullptr;
  QString p_Additional;
};

class TopRestraintDataClass : public CommonRestraintDataClass {
  VESK_CLASS(TopRestraintDataClass)
 public:
  using CommonRestraintDataClass::CommonRestraintDataClass;
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings) override;
};

class BottomRestraintDataClass : public CommonRestraintDataClass {
  VESK_CLASS(BottomRestraintDataClass)
 public:
  using CommonRestraintDataClass::CommonRestraintDataClass;
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings) override;
};

// The rule of one column axis with its effective-length factor.
class CommonColumnRestraintDataClass : public CommonRestraintDataClass {
  VESK_CLASS(CommonColumnRestraintDataClass)
 public:
  explicit CommonColumnRestraintDataClass(VeskObjectClass* parent);

  double G13() const { return columnData.G13; }
  void setG13(double value);
  // At most 255 characters.
  QString G13Equations() const { return columnData.G13Equations.ToString(); }
  void setG13Equations(const QString& value);
  bool useG13Equations() const { return columnData.UseG13Equations; }
  void setUseG13Equations(bool value);

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  CommonColumnRestraintDataAxis columnData = CommonColumnRestraintDataAxisDefaults();

 protected:
  // An axis of an older job: its spacing text ("-1" is "SPN"), factor and
  // formula.
  void SetAxisFromRecord(const QString& spacingText, double g13, const QString& formula,
                         const VeskCompSystemDataClass* settings);
};

class ColumnXRestraintDataClass : public CommonColumnRestraintDataClass {
  VESK_CLASS(ColumnXRestraintDataClass)
 public:
  using CommonColumnRestraintDataClass::CommonColumnRestraintDataClass;
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings) override;
};

class ColumnYRestraintDataClass : public CommonColumnRestraintDataClass {
  VESK_CLASS(ColumnYRestraintDataClass)
 public:
  using CommonColumnRestraintDataClass::CommonColumnRestraintDataClass;
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings) override;
};

// The X and the Y formula of an older job's "X~Y" text: without "~" the X
// axis has none and the Y axis the whole text.
QString LegacyG13Formula(const QString& text, bool xAxis);
