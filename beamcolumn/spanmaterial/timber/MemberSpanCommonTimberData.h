#pragma once
// The timber choice of one span of a beam/column member: the timber choice
// with how members side by side are joined, the moisture and green flags,
// the facia of a cantilever and the plywood reinforcement of I-beams, the
// section properties of the member group and what the calculation engine
// reads of the span's material.
#include <memory>

#include "TimberData.h"
#include "TimberSectionProperties.h"
#include "VeskFieldTable.h"
#include "VeskMaterialTypes.h"

class CurvedBeamDataClass;
class FaciaDataClass;
class IVeskCompMember;
class IVeskCompMemberSpan;
class SpanMaterialDataClass;
class VeskCompMemberNotchClass;
class VeskCompTimberReinforcementDataClass;
class VeskTimberLaminationClass;
struct TBeamDetails;

// The computed section properties (millimetres, newtons) are kept in
// snapshots only: they are computed again before every use.
#define VESK_FIELDS_MemberSpanCommonTimberData(X)                      \
  X(LaminationTypeSet, LaminationType, lt_None, "LaminationType", IfChanged) \
  X(std::int32_t, EMC, 15, "EMC", IfChanged)                                \
  X(bool, TimberRemainGreen, false, "TimberRemainGreen", IfChanged)         \
  X(bool, PoleShaved, false, "PoleShaved", IfChanged)                       \
  X(bool, ApplyTemperature, false, "ApplyTemperature", IfChanged)           \
  X(double, Depth, 0.0, "", Never)                                          \
  X(double, Width, 0.0, "", Never)                                          \
  X(double, CSA, 0.0, "", Never)                                            \
  X(double, CSAV, 0.0, "", Never)                                           \
  X(double, Ixx, 0.0, "", Never)                                            \
  X(double, Iyy, 0.0, "", Never)                                            \
  X(double, Zxx, 0.0, "", Never)                                            \
  X(double, Zyy, 0.0, "", Never)                                            \
  X(double, EIyy, 0.0, "", Never)                                           \
  X(double, GJxx, 0.0, "", Never)                                           \
  X(double, GJyy, 0.0, "", Never)                                           \
  X(double, EIxx, 0.0, "", Never)                                           \
  X(double, Thi, 0.0, "", Never)                                            \
  X(double, CSAS, 0.0, "", Never)                                           \
  X(double, ns, 0.0, "", Never)                                             \
  X(double, d1, 0.0, "", Never)                                             \
  X(double, I_steel, 0.0, "", Never)                                        \
  X(double, Qxx, 0.0, "", Never)
VESK_RECORD(MemberSpanCommonTimberDataSaveDataType, VESK_FIELDS_MemberSpanCommonTimberData)

class MemberSpanCommonTimberDataClass : public TimberDataClass {
  VESK_CLASS(MemberSpanCommonTimberDataClass)
 public:
  explicit MemberSpanCommonTimberDataClass(VeskObjectClass* parent);
  ~MemberSpanCommonTimberDataClass() override;

  // ---- stored choices ----
  LaminationTypeSet laminationType() const { return spanTimberData.LaminationType; }
  // For a grade of moisture 16 or more: 1 when the timber remains green,
  // else 0; otherwise the stored value.
  int EMC() const;
  void setEMC(int value);
  bool timberRemainGreen() const { return spanTimberData.TimberRemainGreen; }
  void setTimberRemainGreen(bool value);
  bool poleShaved() const { return spanTimberData.PoleShaved; }
  void setPoleShaved(bool value);
  bool applyTemperature() const { return spanTimberData.ApplyTemperature; }
  void setApplyTemperature(bool value);
  VeskTimberLaminationClass* lamination() const { return p_Lamination; }
  void setLamination(VeskTimberLaminationClass* value);
  // Links the library's lamination of the stored type.
  void FixUpLamination();

  FaciaDataClass* faciaData() const { return p_Facia.get(); }
  VeskCompTimberReinforcementDataClass* reinforcementData() const { return p_Reinforcement.get(); }
  CurvedBeamDataClass* curvedBeamData() const { return p_CurvedBeam.get(); }
  // The single notch of older files, which the member turns into its own
  // notches; never written.
  VeskCompMemberNotchClass* notchData() const { return p_Notch.get(); }

  // ---- computed section (of the last CalculateSectionProperties) ----
  double depth() const { return spanTimberData.Depth; }
  double width() const { return spanTimberData.Width; }
  double CSA() const { return spanTimberData.CSA; }
  double CSAV() const { return spanTimberData.CSAV; }
  double Ixx() const { return spanTimberData.Ixx; }
  double Iyy() const { return spanTimberData.Iyy; }
  double Zxx() const { return spanTimberData.Zxx; }
  double Zyy() const { return spanTimberData.Zyy; }
  double EIxx() const { return spanTimberData.EIxx; }
  double EIyy() const { return spanTimberData.EIyy; }
  double GJxx() const { return spanTimberData.GJxx; }
  double GJyy() const { return spanTimberData.GJyy; }
  double Thi() const { return spanTimberData.Thi; }
  double CSAS() const { return spanTimberData.CSAS; }
  double ns() const { return spanTimberData.ns; }
  double d1() const { return spanTimberData.d1; }
  double I_steel() const { return spanTimberData.I_steel; }
  double Qxx() const { return spanTimberData.Qxx; }

  // The lamination type that joins the members: none when the material
  // cannot laminate or no lamination is linked.
  LaminationTypeSet joiningType() const;
  // What the section computation reads of the choice.
  TimberSectionInput SectionInput() const;
  // Stores the section's values and returns them.
  TimberSectionProperties CalculateSectionProperties(bool laminated);
  double sectionArea() const;
  double outsidePerimeter() const;
  // NumberOf times an I-beam code's EI, kept in the code's units of 10⁹ N·mm²;
  // 0 for other timber.
  double manEI() const;
  // Kilograms per metre of n members.
  double TimberWeight(int numberOf) const;
  double DesignSelfWeight(int numberOf, double area) const;

  // Fills the engine's record for the x axis (loadAxis false) or the y
  // axis. The caller has set its NumberOf, lamination counts, spacing and
  // span length.
  virtual void UpdateSpanDataProperties(bool loadAxis, const VeskSystemDataClass* settings,
                                        SpanMaterialDataClass& record, bool useLS);

  // ---- owners ----
  const IVeskCompMember* ownerMember() const;
  IVeskCompMemberSpan* ownerSpan() const;
  double GetrotationAngle() const override;
  bool IsLimitStateDesign() const override;
  IVeskMaterialLibraries* materialCollection() const override;

  // ---- holder protocol ----
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  void LinkStoredNames() override;
  void RelinkToMaterial() override;
  void MaterialChanged() override;
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError) override;
  // Older binary jobs.
  void SetPropertiesFromRecord(const TBeamDetails& record) override;

  // ---- persistence ----
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetToCalculate() override;
  // Without DrawSingle: the ZorIred web or webbed-beam blocking of every
  // member side by side, and a panel's glue gaps.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  MemberSpanCommonTimberDataSaveDataType spanTimberData;

 protected:
  // Cleared by SetToCalculate; the built-up span sets it once its pieces
  // are computed.
  bool p_BuildUpCalculated = false;

 private:
  // The blocking spacing of a webbed-beam code as the member (one material
  // on all spans) or the span evaluates it; -1 for "NONE", without a
  // webbed-beam code or outside a member.
  double WebbedBeamBlockingSpacing() const;

  std::unique_ptr<FaciaDataClass> p_Facia;
  std::unique_ptr<VeskCompTimberReinforcementDataClass> p_Reinforcement;
  std::unique_ptr<CurvedBeamDataClass> p_CurvedBeam;
  std::unique_ptr<VeskCompMemberNotchClass> p_Notch;
  VeskTimberLaminationClass* p_Lamination = nullptr;
};
