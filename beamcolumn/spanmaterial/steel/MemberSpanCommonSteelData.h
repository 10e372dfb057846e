#pragma once
// The steel choice of a span (and of each further section of a built-up
// span): the steel section with the AS 4100 design factors the user may fix
// (kt, kl, kr, beta-m, alpha-m, each used only while its flag is set), the
// span's second moment of area and neutral axis, and the hand-over of the
// section to the calculation engine.
#include <cstdint>

#include "SteelData.h"
#include "VeskCompAutoSelectItem.h"
#include "VeskObjectLink.h"

class IVeskCompMember;
class VeskCompAutoSelectClass;
class SpanMaterialDataClass;
struct TSteelRecord;

#pragma pack(push, 4)
struct MemberSpanCommonSteelDataSaveDataType {
  std::int32_t recordSize = 0;
  double OverRideKt = 1.0;
  double OverRideKl = 2.0;
  double OverRideKr = 1.0;
  double OverRideBm = -0.8;
  double OverRideAm = 1.0;
  bool ApplyOverRideKt = false;
  bool ApplyOverRideKl = false;
  bool ApplyOverRideKr = false;
  bool ApplyOverRideBm = false;
  bool ApplyOverRideAm = false;
};
#pragma pack(pop)

class MemberSpanCommonSteelDataClass : public SteelDataClass {
  VESK_CLASS(MemberSpanCommonSteelDataClass)
 public:
  explicit MemberSpanCommonSteelDataClass(VeskObjectClass* parent);

  // ---- design factor overrides ----
  double overRideKt() const { return spanSteelData.OverRideKt; }
  void setOverRideKt(double value);
  double overRideKl() const { return spanSteelData.OverRideKl; }
  void setOverRideKl(double value);
  double overRideKr() const { return spanSteelData.OverRideKr; }
  void setOverRideKr(double value);
  double overRideBm() const { return spanSteelData.OverRideBm; }
  void setOverRideBm(double value);
  double overRideAm() const { return spanSteelData.OverRideAm; }
  void setOverRideAm(double value);
  bool applyOverRideKt() const { return spanSteelData.ApplyOverRideKt; }
  void setApplyOverRideKt(bool value);
  bool applyOverRideKl() const { return spanSteelData.ApplyOverRideKl; }
  void setApplyOverRideKl(bool value);
  bool applyOverRideKr() const { return spanSteelData.ApplyOverRideKr; }
  void setApplyOverRideKr(bool value);
  bool applyOverRideBm() const { return spanSteelData.ApplyOverRideBm; }
  void setApplyOverRideBm(bool value);
  bool applyOverRideAm() const { return spanSteelData.ApplyOverRideAm; }
  void setApplyOverRideAm(bool value);

  // ---- section of the span, kept until the span is marked to calculate ----
  double Ixx() const;  // 10^6 mm^4
  double Ixx_u() const { return Ixx() * 1e6; }
  double neutralAxis() const;  // mm above the reference line

  virtual bool isComposite() const { return false; }
  // Fills the engine's record for load axis 0 (x) or 1 (y). The engine has
  // set the record's NumberOf, spacing and lamination counts and calls only
  // with material, size and grade linked. Library values the steel checks
  // cannot do without record an input-check code (the member is then not
  // designed) and their text in handOverProblem(); nothing is shown.
  // Units the engine reads (SpanMaterialDataClass): Zexx in mm³ like Zxx
  // (EngineZexx), DesSW in kN/m (SelfWeightFromMass), SpanHandOverUnits.h.
  virtual void UpdateSpanDataProperties(int loadAxis, SpanMaterialDataClass& span, bool limitState) const;
  // Why the last hand-over recorded an input-check code; empty when it did not.
  QString handOverProblem() const { return p_HandOverProblem; }
  // Names and overrides of a steel record of older binary jobs.
  virtual void SetPropertiesFromRecord(const TSteelRecord& record);
  // The first failing check's message, empty when the choice is usable.
  virtual QString ValidationMessage() const;

  // ---- automatic size selection ----
  // The candidates the selection steps through; the choice itself changes
  // only at SetAutoMaterialProperty.
  SteelMaterialSizeClass* autoMaterialSize() const { return p_AutoSize.get(); }
  SteelMaterialGradeClass* autoMaterialGrade() const { return p_AutoGrade.get(); }
  // The current size or grade becomes the candidate of that step.
  void AutoResetMaterialProperty(AutoSelectItemTypeSet item);
  // The first candidate of the step; true for steps of other materials.
  bool ResetMaterialProperty(const VeskCompAutoSelectClass& selection, AutoSelectItemTypeSet item);
  // The next candidate of the step; false when there is none or for steps of
  // other materials.
  bool SetNextMaterialProperty(const VeskCompAutoSelectClass& selection, AutoSelectItemTypeSet item);
  void SetAutoMaterialProperty();
  // Sorts the material's sizes by depth and width (the library order
  // changes), then takes the first valid size at or above the minimums.
  bool FirstAutoSize(const VeskCompAutoSelectClass& selection);
  // The next valid size when it keeps within the maximums; the search ends
  // at the first valid size that does not.
  bool NextAutoSize(const VeskCompAutoSelectClass& selection);
  bool FirstAutoGrade();
  bool NextAutoGrade();
  bool ResetAutoNumberOf(const VeskCompAutoSelectClass& selection);
  bool NextAutoNumberOf(const VeskCompAutoSelectClass& selection);

  IVeskMaterialLibraries* materialCollection() const override;
  void SetToCalculate() override;
  // Linking by name may find another size (a repaired or edited library):
  // the section is taken again from it.
  void FixUp() override;
  void FixUpMissingData() override;
  bool HasSameMaterial(const SteelDataClass& other) const override;
  // The steel choice's comparison, for a set of the steel family only.
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const;
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                bool showError) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberSpanCommonSteelDataSaveDataType spanSteelData;

 protected:
  // The beam/column member above; none outside a member.
  const IVeskCompMember* OwningMember() const;
  // Fills the section cache; the chosen size's own values here.
  virtual void CalculateBuildUpProperties() const;
  void SetBuildUpProperties(double ixx, double neutralAxis) const;
  // Checks 1 to 3 and the number of sections, without the member.
  QString ChoiceValidationMessage() const;

 private:
  void MarkOverrideChanged();

  VeskObjectLink<SteelMaterialSizeClass> p_AutoSize;
  VeskObjectLink<SteelMaterialGradeClass> p_AutoGrade;
  mutable bool p_SectionValid = false;
  mutable double p_Ixx = 0;          // 10^6 mm^4
  mutable double p_NeutralAxis = 0;  // mm
  mutable QString p_HandOverProblem;
};
