#pragma once
// The timber choice of one element: material, treatment, grade, depth and
// width or manufactured code of the job's timber library, held as names
// (what job files store) and as links (what the program works with). Names
// the library lacks are kept and recorded for the repair forms.
#include <algorithm>
#include <memory>

#include "MaterialDataSet.h"
#include "SpanScheduleDataRecord.h"
#include "TimberMaterial.h"
#include "VeskCompAutoSelectItem.h"  // AutoSelectItemTypeSet
#include "VeskCutText.h"
#include "VeskMaterialData.h"

class TimberCrossLamGlueGapClass;
class TimberWebbedBeamBlockingElementClass;
class TimberZoriredWebClass;
class VeskCompAutoSelectClass;

class VeskSystemDataClass;
class VeskTreatmentClass;
struct TBeamDetails;

// The MC names are those of the chosen code: fall-backs for a new
// material. The XML is written by hand.
#define VESK_FIELDS_TimberData(X)                              \
  X(str80, TimberMaterialName, str80(), "", Never)             \
  X(str80, TimberTreatmentName, str80(), "", Never)            \
  X(str80, TimberGradeName, str80(), "", Never)                \
  X(str80, DepthDimensionName, str80(), "", Never)             \
  X(str80, WidthDimensionName, str80(), "", Never)             \
  X(str80, MCDepthDimensionName, str80(), "", Never)           \
  X(str80, MCWidthDimensionName, str80(), "", Never)           \
  X(str80, ManufacturedCodeName, str80(), "", Never)           \
  X(std::int32_t, StructuralApplication, 0, "", Never)
VESK_RECORD(TimberDataSaveDataType, VESK_FIELDS_TimberData)
VESK_MEMORY_RECORD(TimberDataNames, TimberDataSaveDataType, VESK_FIELDS_TimberData)

class TimberDataClass : public VeskMaterialDataClass {
  VESK_CLASS(TimberDataClass)
 public:
  explicit TimberDataClass(VeskObjectClass* parent);
  ~TimberDataClass() override;

  TimberMaterialClass* material() const { return p_Material; }
  TimberGradeClass* materialGrade() const { return p_Grade; }
  DepthDimensionClass* materialDepth() const { return p_Depth; }
  WidthDimensionClass* materialWidth() const { return p_Width; }
  ManufacturedCodeClass* materialCode() const { return p_Code; }
  MaterialDataSetClass* missingData() const { return p_MissingData.get(); }
  double currentDepth() const;
  double currentWidth() const;
  int structuralApplication() const { return std::max(1, timberData.StructuralApplication); }
  // J2 of the material for the linked width.
  double J2() const;
  double DepthUS() const;
  double WidthUS() const;
  // (depth + width) / 2, the nearest whole number, halves to even.
  double currentDiameter() const;
  double currentLamThick() const;
  QString materialGradeName() const;
  QString materialCodeName() const;
  QString materialDepthName() const;
  QString materialWidthName() const;
  // Material, grade, depth, width and code names joined by ", ".
  QString materialMGDWName() const;
  VeskTreatmentClass* materialTreatment() const { return p_Treatment; }
  bool manufactured() const { return p_Material && p_Material->manufactured(); }
  bool timberIBeam() const { return p_Material && p_Material->timberIBeam(); }
  bool timberMCL() const { return p_Material && p_Material->timberMCL(); }
  bool timberMTB() const { return p_Material && p_Material->timberMTB(); }
  bool timberPWB() const { return p_Material && p_Material->timberPWB(); }
  // The grade's moduli; 0 without grade.
  double E() const;
  double G() const;
  // Strengths of the grade for the design method (a grade must be linked).
  double Fb() const;
  double Ft() const;
  double Fs() const;
  double Fc() const;
  double Fp() const;
  double Fsj() const;
  double Ftp() const;
  std::int32_t maxNumberOf() const override;
  // The section's size: the linked depth and width, or the code's.
  double GetactualDepth() const override;
  double GetactualWidth() const override;
  TPoint3D GetoffsetPoint() const override;
  // A cross-laminated panel is as deep as its code.
  double userDepth() const override;

  // Factors and capacities of manufactured products as the engine reads
  // them; 0 without material (code).
  double ManChiShear(int caseNumber) const;
  double ManChiBending(int caseNumber) const;
  // useLS chooses the record, whatever the design method.
  double ManK1(bool useLS, double curK1) const;
  double ManF_B(bool useLS) const;
  double ManShearMax(int numberOf) const;
  double ManEndReactMax(int numberOf) const;
  double ManInterReactMaxNoStiff(int numberOf) const;
  double ManInterReactMaxStiff(int numberOf) const;

  // ---- write accessors ----
  void setMaterial(TimberMaterialClass* value);
  void setMaterialGrade(TimberGradeClass* value);
  void setMaterialDepth(DepthDimensionClass* value);
  void setMaterialWidth(WidthDimensionClass* value);
  void setMaterialCode(ManufacturedCodeClass* value);
  void setMaterialTreatment(VeskTreatmentClass* value);
  void setStructuralApplication(int value);
  // Looked up in the linked material: grade and code by name, depth and
  // width by the closest size.
  void setMaterialGradeName(const QString& name);
  void setMaterialCodeName(const QString& name);
  void setMaterialDepthName(const QString& name);
  void setMaterialWidthName(const QString& name);
  void setMaterialMGDWName(const QString& text);

  // Limit-state design here; the span answers with its member's method.
  virtual bool IsLimitStateDesign() const { return true; }
  virtual void CalculateBuildUpProperties() {}
  // After a new material: relink the parts, mark modified, to be
  // calculated and to be redrawn.
  virtual void MaterialChanged();
  virtual void RelinkToMaterial();
  // Older binary jobs: the timber record of the beam.
  virtual void SetPropertiesFromRecord(const TBeamDetails& record);
  bool HasSameMaterialType(const TimberDataClass& other) const;
  void UpdateOnMaterialDataChanged();
  bool ValidateMaterial(bool showError);
  void UpdateTreatmentList() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // ---- holder protocol ----
  bool hasMissingData() const { return p_MissingData->isSet(); }
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const;
  virtual void LinkStoredNames();
  virtual bool HasSameMaterial(const TimberDataClass& other) const;
  // ---- schedule texts ----
  void UpdateScheduleDataRecord(SpanScheduleDataRecord& record) const;
  // The record is filled from the choice first when its material is empty.
  QString GetSizeString(const SpanScheduleDataRecord& record) const;
  QString GetSizeOnlyString(const SpanScheduleDataRecord& record) const;

  // The first failing check of the choice as the user reads it; empty when
  // the choice is complete.
  QString GetValidationText() const;
  // With showError the prefix and the message go to the error box.
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& record);
  void UpdateMissingData(const MaterialDataSetClass& set);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  void FixUpMissingData();
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  // ---- automatic size selection ----
  // The candidate of the item: the first one within the range's minimum
  // bounds, or the next one within its maximum bounds. False when there is
  // none; the candidate is then kept.
  bool ResetMaterialProperty(const VeskCompAutoSelectClass& range, AutoSelectItemTypeSet item);
  bool SetNextMaterialProperty(const VeskCompAutoSelectClass& range, AutoSelectItemTypeSet item);
  // The candidate of the item becomes the current choice.
  void AutoResetMaterialProperty(AutoSelectItemTypeSet item);
  // The candidates become the choice.
  void SetAutoMaterialProperty();
  TimberGradeClass* autoMaterialGrade() const { return p_AutoGrade; }
  DepthDimensionClass* autoMaterialDepth() const { return p_AutoDepth; }
  WidthDimensionClass* autoMaterialWidth() const { return p_AutoWidth; }
  ManufacturedCodeClass* autoMaterialCode() const { return p_AutoCode; }
  std::int32_t autoNumberOf() const { return p_AutoNumberOf; }

  // ---- section drawing ----
  // The section's faces, the width across and the depth upward from the
  // bottom-left corner; none and false while the choice is not valid.
  bool UpdateDrawingPoints() override;
  // The code draws the faces this choice copies; the drawing elements follow.
  void SetToRedraw() override;
  void ResetOpenGL() override;
  // The section's prism; with DrawSingle also the parts its faces cannot
  // show in 3D: the ZorIred web, the glue gaps or the webbed beam's blocking.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  // Each exists only while the material has its type and a valid code.
  TimberZoriredWebClass* zoriredWeb() const { return p_ZoriredWeb.get(); }
  TimberCrossLamGlueGapClass* crossLamGlueGap() const { return p_GlueGap.get(); }
  TimberWebbedBeamBlockingElementClass* webbedBeamBlocking() const { return p_Blocking.get(); }

  // ---- persistence ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;

  TimberDataNames timberData;

 protected:
  // Keeps the drawing element of the material's type, sized to the faces
  // just built, and frees the others; all of them when the choice is not
  // valid.
  void UpdateDrawingElements(bool valid);
  // The ZorIred web, or the webbed beam's two blockings, of one member whose
  // centre lies `across` mm off the section's centre along its width.
  void BuildMemberElementsOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, double across);
  void BuildGlueGapOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings);

 private:
  // True when value is the linked object already: then only a change the
  // library made to it marks the choice to be calculated and redrawn.
  bool KeepsLink(const VeskObjectClass* current, const VeskObjectClass* value);
  // The material's own checks: none linked, or its data not valid; empty
  // when it passes.
  QString MaterialValidationText() const;
  // The section's faces; valid tells whether the choice passed its checks.
  bool UpdateSectionFaces(bool& valid);

  TimberMaterialClass* p_Material = nullptr;
  TimberGradeClass* p_Grade = nullptr;
  DepthDimensionClass* p_Depth = nullptr;
  WidthDimensionClass* p_Width = nullptr;
  ManufacturedCodeClass* p_Code = nullptr;
  VeskTreatmentClass* p_Treatment = nullptr;
  TimberGradeClass* p_AutoGrade = nullptr;
  DepthDimensionClass* p_AutoDepth = nullptr;
  WidthDimensionClass* p_AutoWidth = nullptr;
  ManufacturedCodeClass* p_AutoCode = nullptr;
  std::int32_t p_AutoNumberOf = 0;  // 0: no candidate
  std::unique_ptr<MaterialDataSetClass> p_MissingData;
  bool p_MissingRestored = false;
  // Drawing elements: transient, rebuilt with the faces.
  std::unique_ptr<TimberZoriredWebClass> p_ZoriredWeb;
  std::unique_ptr<TimberCrossLamGlueGapClass> p_GlueGap;
  std::unique_ptr<TimberWebbedBeamBlockingElementClass> p_Blocking;
};
