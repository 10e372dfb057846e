#pragma once
// A timber material of the timber library: a species, a seasoned or
// in-grade line, a glued-laminated or LVL product, composite steel-timber,
// round timber or a manufactured product range. It owns its grades, its
// depth and width dimensions and the factors of manufactured products.
#include "ManufacturedCode.h"
#include "VeskMaterial.h"
#include "TimberZorIredCode.h"
#include "TimberGrade.h"
#include "TimberTypes.h"
#include "VeskDimensionsCollection.h"

class QObject;
class VeskSystemDataClass;
class TimberCrossLamCodeClass;
class TimberWebbedBeamCodeClass;

#define VESK_FIELDS_TimberMaterial(X)                                                        \
  X(bool, UseInGrade, false, "UseInGrade", IfChanged)                                        \
  X(bool, Manufactured, false, "Manufactured", IfChanged)                                    \
  X(bool, Composite, false, "Composite", IfChanged)                                          \
  X(bool, CanBeTreated, true, "CanBeTreated", IfChanged)                                     \
  X(bool, SoftWood, false, "SoftWood", IfChanged)                                            \
  X(bool, RoundTimber, false, "RoundTimber", IfChanged)                                      \
  X(bool, GlueLam, true, "GlueLam", IfChanged)                                               \
  X(bool, LamsVertical, false, "LamsVertical", IfChanged)                                    \
  X(bool, RadiataPine, false, "RadiataPine", IfChanged)                                      \
  X(double, PreCamberRadius, 0.0, "PreCamberRadius", IfChanged)                              \
  X(double, J21, 2.0, "J21", IfChanged)                                                      \
  X(double, J2WidthCheck, 10.0, "J2WidthCheck", IfChanged)                                   \
  X(double, J22, 2.0, "J22", IfChanged)                                                      \
  X(double, LaminationThickness, 4.0, "LaminationThickness", IfChanged)                      \
  X(double, SteelDensity, 7850.0, "SteelDensity", IfChanged)                                 \
  X(double, SteelDiameter, 18.0, "SteelDiameter", IfChanged)                                 \
  X(std::int32_t, ESteel, 200000, "ESteel", IfChanged)                                       \
  X(TimberType, TypeOfTimber, SST, "TypeOfTimber", IfChanged)                                \
  X(std::int32_t, DefaultGradeIndex, 0, "DefaultGradeIndex", IfChanged)                      \
  X(std::int32_t, DefaultManufacturedCodeIndex, 0, "DefaultManufacturedCodeIndex", IfChanged) \
  X(std::int32_t, EndBearLengthMin, 35, "EndBearLengthMin", IfChanged)                       \
  X(std::int32_t, InterBearLengthMin, 70, "InterBearLengthMin", IfChanged)                   \
  X(std::int32_t, EndBearLengthMax, 35, "EndBearLengthMax", IfChanged)                       \
  X(str255, Note, str255(), "Note", IfChanged)                                               \
  X(double, K12X, 1.0, "", Never)                                                            \
  X(double, K12Y, 1.0, "", Never)                                                            \
  X(bool, UseK1, false, "", Never)                                                           \
  X(std::int32_t, CurrentGradeIndex, -1, "", Never)                                          \
  X(std::int32_t, CurrentManufacturedCodeIndex, -1, "", Never)
VESK_RECORD(TimberMaterialSaveDataType, VESK_FIELDS_TimberMaterial)

// Factors of manufactured products for one design method; indexes are
// 0-based here (application categories 1 to 3, K1 1 to 6).
struct ManufacturedDataRecord {
  std::int32_t recordSize = 0;
  double ChiShear[3] = {1.0, 1.0, 1.0};
  double ChiBending[3] = {1.0, 1.0, 1.0};
  double K1[6] = {1.0, 1.4, 1.65, 1.7, 1.75, 1.75};
  double F_t_web = 10.4;
};
ManufacturedDataRecord DefaultWorkingStressData();
ManufacturedDataRecord DefaultLimitStateData();

class TimberMaterialClass : public VeskMaterialClass {
  VESK_CLASS(TimberMaterialClass)
 public:
  explicit TimberMaterialClass(VeskObjectClass* parent);
  // A new material of the library: the ten F-grades F4 .. F34 with their
  // default values.
  static std::unique_ptr<TimberMaterialClass> CreateMaterial(VeskObjectClass* parent);

  // ---- kind ----
  TimberType typeOfTimber() const { return timberData.TypeOfTimber; }
  // A change of kind converts the codes where the kinds allow it.
  void setTypeOfTimber(TimberType value);
  bool composite() const { return typeOfTimber() == CST; }
  bool glueLam() const { return typeOfTimber() == GLB; }
  bool LVLTimber() const { return typeOfTimber() == LVL; }
  bool manufactured() const { return typeOfTimber() >= MIB && typeOfTimber() <= PWB; }
  bool timberIBeam() const { return typeOfTimber() == MIB || typeOfTimber() == MIBCST || typeOfTimber() == MTB; }
  bool timberMCL() const { return typeOfTimber() == MCL; }
  bool timberMTB() const { return typeOfTimber() == MTB; }
  bool timberPWB() const { return typeOfTimber() == PWB; }
  bool roundTimber() const { return typeOfTimber() == RT; }
  bool timberSolid() const { return typeOfTimber() == GLB || typeOfTimber() == LVL || typeOfTimber() == SST; }
  bool canLaminate() const { return !timberIBeam() && typeOfTimber() != RT; }
  // The face material type the 3D views colour the material by.
  FaceMaterialTypeSet GetfaceMaterialType() const override;

  // ---- flags and coefficients ----
  bool useInGrade() const { return timberData.UseInGrade; }
  // Also drops the default grade link and brings the size factors in step.
  void setUseInGrade(bool value);
  bool canBeTreated() const { return timberData.CanBeTreated; }
  void setCanBeTreated(bool value);
  bool softWood() const { return timberData.SoftWood; }
  void setSoftWood(bool value);
  bool lamsVertical() const { return timberData.LamsVertical; }
  void setLamsVertical(bool value);
  bool radiataPine() const { return timberData.RadiataPine; }
  void setRadiataPine(bool value);
  double preCamberRadius() const { return timberData.PreCamberRadius; }
  void setPreCamberRadius(double value);
  double j21() const { return timberData.J21; }
  void setJ21(double value);
  double j22() const { return timberData.J22; }
  void setJ22(double value);
  double j2WidthCheck() const { return timberData.J2WidthCheck; }
  void setJ2WidthCheck(double value);
  double laminationThickness() const { return timberData.LaminationThickness; }
  void setLaminationThickness(double value);
  double steelDiameter() const { return timberData.SteelDiameter; }
  void setSteelDiameter(double value);
  double steelDensity() const { return timberData.SteelDensity; }
  void setSteelDensity(double value);
  std::int32_t eSteel() const { return timberData.ESteel; }
  void setESteel(std::int32_t value);
  std::int32_t endBearLengthMin() const { return timberData.EndBearLengthMin; }
  void setEndBearLengthMin(std::int32_t value);
  std::int32_t interBearLengthMin() const { return timberData.InterBearLengthMin; }
  void setInterBearLengthMin(std::int32_t value);
  std::int32_t endBearLengthMax() const { return timberData.EndBearLengthMax; }
  void setEndBearLengthMax(std::int32_t value);
  bool useK1() const { return timberData.UseK1; }
  void setUseK1(bool value);
  QString note() const { return timberData.Note.ToString(); }
  void setNote(const QString& value) { SetText(timberData.Note, value); }
  // K12 about X (1) and Y (2); stored without marking the material modified.
  double GetK12(int i) const;
  void SetK12(int i, double value);
  ManufacturedDataRecord workingStressData;
  ManufacturedDataRecord limitStateData;

  // ---- grades ----
  TimberGradeClass* CreateAndAddGrade();
  void RemoveGrade(TimberGradeClass* grade);
  TimberGradeClass* GetGrade(int i) const { return i >= 1 && i <= p_Grades.count() ? p_Grades.GetItem(i) : nullptr; }
  int numberOfGrades() const { return p_Grades.count(); }
  int numberOfInGrades() const;
  int numberOfNonInGrades() const;
  TimberGradeClass* GetGradeByName(const QString& name) const;
  bool GradeNameAlreadyExists(const QString& name, bool useInGrade) const;
  TimberGradeClass* GetFirstGrade(bool useInGrade) const;
  TimberGradeClass* GetNextGrade(const TimberGradeClass* grade) const;
  // The set default, else the first grade of the material's in-grade kind.
  TimberGradeClass* defaultGrade() const;
  void setDefaultGrade(TimberGradeClass* grade);
  TimberGradeClass* currentGrade = nullptr;

  // ---- manufactured codes ----
  TimberIBeamCodeClass* CreateAndAddIBeamCode();
  TimberZorIredCodeClass* CreateAndAddZorIredCode();
  TimberCrossLamCodeClass* CreateAndAddCrossLamCode();
  TimberWebbedBeamCodeClass* CreateAndAddWebbedBeamCode();
  void RemoveCode(ManufacturedCodeClass* code);
  ManufacturedCodeClass* GetCode(int i) const { return i >= 1 && i <= p_Codes.count() ? p_Codes.GetItem(i) : nullptr; }
  int numberOfCodes() const { return p_Codes.count(); }
  ManufacturedCodeClass* GetCodeByName(const QString& name) const;
  bool CodeNameAlreadyExists(const QString& name, const ManufacturedCodeClass* code) const;
  ManufacturedCodeClass* GetNextCode(const ManufacturedCodeClass* code) const;
  // The set default, else the first code.
  ManufacturedCodeClass* defaultCode() const;
  void setDefaultCode(ManufacturedCodeClass* code);
  ManufacturedCodeClass* currentCode = nullptr;
  // The I-beam code nearest in depth and flange width (the later of equal
  // distances); none unless both texts are numbers.
  ManufacturedCodeClass* GetClosestCode(const QString& depthText, const QString& widthText) const;
  ManufacturedCodeClass* GetClosestCode(double depth, double width) const;
  // 0 by name, 1 by name descending (natural order), 2 by depth then width.
  void SortCodes(int index);
  // ZorIred materials hold ZorIred codes only.
  void UpdateZorIredCodes();
  void RecalculateProperties(const LoadMaterialCollectionRecord* record);
  bool ValidateManufactured(QObject* owner, const VeskSystemDataClass* settings, bool showError);
  void SetToRedraw() override;

  // ---- dimensions ----
  VeskDimensionsCollectionClass* dimensionsCollection() const { return p_Dimensions.get(); }
  void setDimensionsCollection(std::unique_ptr<VeskDimensionsCollectionClass> collection);
  DepthDimensionClass* GetDepthBySize(const QString& text) const;
  WidthDimensionClass* GetWidthBySize(const QString& text) const;
  DepthDimensionClass* GetClosestDepth(const QString& text) const { return p_Dimensions->GetClosestDepth(text); }
  DepthDimensionClass* GetClosestDepth(double size) const { return p_Dimensions->GetClosestDepth(size); }
  WidthDimensionClass* GetClosestWidth(const QString& text) const { return p_Dimensions->GetClosestWidth(text); }
  WidthDimensionClass* GetClosestWidth(double size) const { return p_Dimensions->GetClosestWidth(size); }
  DepthDimensionClass* GetNextDepth(const DepthDimensionClass* d) const { return p_Dimensions->GetNextDepth(d); }
  WidthDimensionClass* GetNextWidth(const WidthDimensionClass* w) const { return p_Dimensions->GetNextWidth(w); }

  // ---- maintenance ----
  void UpdateTimberSizes();
  void UpdateGradeGr();
  void UpdateNormalisationData();
  void CheckNormalisationData();
  void FixUpGradeNFDuplicates();
  void SortTimberSizes(std::int32_t index);
  // Reads the material, whose name is set, from the old species ini file:
  // flags, factors, grades, in-grade codes, depths, widths and size text.
  void LoadFromFile(const QString& fileName);
  void ResetImportFlag(ResetImportFlagTypeSet kind, bool state) override;
  // "Size" for manufactured products, else "Depth", "Width" and "Grade";
  // then "Material name".
  void SetDefaultSizeFormatList() override;
  // One link per treatment of the timber library the material sits in.
  void UpdateTreatmentList() override;
  // As PastePropertiesTo, but only the dimensions, grades and codes marked
  // for import, onto the target's entries of the same size or name.
  void PastePropertiesToImport(VeskMaterialClass* target, bool copyName) override;
  bool ValidateDynamicFactors(QObject* owner, const VeskDimmerSettings* systemData, bool showError) override;

  // ---- checks ----
  // The first failing common check as the user's message; empty when all pass.
  QString GetCommonDataError() const;
  QString GetManufacturedDataError() const;
  bool ValidateCommonData(bool showError);
  bool Validate(bool showError);
  bool ValidateGrades(QObject* owner, const VeskSystemDataClass* settings, bool showError);
  // The common checks, then the manufactured checks and codes or the grades
  // of the material's kind.
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, bool showError);

  // ---- persistence ----
  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  TimberMaterialSaveDataType timberData;

 protected:
  // Shows a check's message without dimming window.
  static void ShowCheckMessage(const QString& message);

 private:
  // The flags, coefficients, factors and kind, through the target's setters.
  void PasteOwnValuesTo(TimberMaterialClass* target) const;
  // A code of the class that fits the kind: ZorIred or I-beam.
  ManufacturedCodeClass* CreateAndAddCodeOfKind(TimberType kind);
  TimberGradeListClass p_Grades;
  std::unique_ptr<VeskDimensionsCollectionClass> p_Dimensions;
  TimberGradeClass* p_DefaultGrade = nullptr;
  ManufacturedCodeListClass p_Codes;
  ManufacturedCodeClass* p_DefaultCode = nullptr;
};

class TimberMaterialListClass : public VeskOwningList<TimberMaterialClass> {};
