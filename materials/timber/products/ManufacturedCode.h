#pragma once
// Manufactured timber products: each product size is a code of its timber
// material with the supplier's capacities, its depth, weight and cost.
// CommonManufacturedCodeClass adds the geometry and stiffness of an
// I-shaped section and draws its cross-section.
#include "VeskCommonMaterialData.h"
#include "VeskFieldTable.h"

class QObject;
class VeskSystemDataClass;
class TimberMaterialClass;
struct LoadMaterialCollectionRecord;

// The supplier's capacities of a code for one design method.
struct ManufacturedPropertiesRecord {
  std::int32_t recordSize = 0;
  std::int32_t NumOfLayers = 0;
  double MomentMax = 0;
  double MomentMaxPos = 0;
  double MomentMaxNeg = 0;
  double Moment_yy = 0;
  double ShearMax = 0;
  double EndReactMax = 0;
  double InterReactMaxNoStiff = 0;
  double InterReactMaxStiff = 0;
  double F_B = 0;
  double MaxAxial_x = 0;
  double MaxAxial_y = 0;
  double NaturalFreq = 0;
  double Def_1kn = 0;
  double WebThickness = 0;
  double DirectShear = 0;
};
// NumOfLayers equal and each of the fifteen reals within 1e-4.
bool SamePropertiesRecord(const ManufacturedPropertiesRecord& a, const ManufacturedPropertiesRecord& b);

#define VESK_FIELDS_ManufacturedCode(X)                \
  X(std::int32_t, Depth, 0, "Depth", Always)           \
  X(double, Weight, 0.0, "Weight", Always)             \
  X(double, K12Neg, 0.0, "", Never)                    \
  X(bool, Preference, true, "Preference", Always)      \
  X(double, UserCost, 0.0, "UserCost", Always)         \
  X(double, UserEnergy, 0.0, "UserEnergy", Always)     \
  X(bool, ApplyUserCost, false, "ApplyUserCost", Always)
VESK_RECORD(ManufacturedCodeSaveDataType, VESK_FIELDS_ManufacturedCode)

class ManufacturedCodeClass : public VeskCommonMaterialDataClass {
  VESK_CLASS(ManufacturedCodeClass)
 public:
  explicit ManufacturedCodeClass(VeskObjectClass* parent);

  virtual double outsidePerimeter() const { return 0; }  // mm
  virtual double sectionArea() const { return 0; }       // mm²
  virtual std::int32_t depth() const { return codeData.Depth; }
  virtual double weight() const { return codeData.Weight; }  // kg/m
  // The label of the first value that is 0 or less, else empty; the
  // I-section codes answer the whole message instead.
  virtual QString CheckPositiveValues() const;
  virtual void LoadFromFile(const QString& fileName);
  virtual TColor Get3DColor(const VeskSystemDataClass* systemData) const;
  virtual void RecalculateProperties(const LoadMaterialCollectionRecord* /*record*/) {}
  // Called instead when the code does not validate: results worked out
  // from parts must not outlive the parts' change.
  virtual void ClearCalculatedResults() {}
  virtual bool ValidateAllData1(QObject* /*owner*/, const VeskSystemDataClass* /*systemData*/, bool /*showError*/) {
    return true;
  }
  virtual bool Validate(QObject* /*owner*/, const VeskSystemDataClass* /*systemData*/, bool /*showError*/) { return true; }

  void setDepth(std::int32_t value);
  void setWeight(double value);
  // 0 means not set and reads as 1.
  double K12Neg() const { return codeData.K12Neg == 0 ? 1.0 : codeData.K12Neg; }
  void setK12Neg(double value);
  bool preference() const { return codeData.Preference; }
  void setPreference(bool value);
  double userCost() const { return codeData.UserCost; }
  void setUserCost(double value);
  double userEnergy() const { return codeData.UserEnergy; }
  void setUserEnergy(double value);
  bool applyUserCost() const { return codeData.ApplyUserCost; }
  void setApplyUserCost(bool value);
  const ManufacturedPropertiesRecord& workingStressData() const { return p_WorkingStress; }
  void setWorkingStressData(const ManufacturedPropertiesRecord& value);
  const ManufacturedPropertiesRecord& limitStateData() const { return p_LimitState; }
  void setLimitStateData(const ManufacturedPropertiesRecord& value);

  // Per metre: the user's values when applied; otherwise the weight (kg/m)
  // times the material's cost per tonne / 1000, and times its embodied
  // energy per kilogram; 0 without an owning material.
  double cost() const;
  double energy() const;
  TimberMaterialClass* ownerMaterial() const;

  double GetactualDepth() const override { return depth(); }

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ManufacturedCodeSaveDataType codeData;

 private:
  ManufacturedPropertiesRecord p_WorkingStress;
  ManufacturedPropertiesRecord p_LimitState;
};

class ManufacturedCodeListClass : public VeskOwningList<ManufacturedCodeClass> {};

#define VESK_FIELDS_CommonManufacturedCode(X)                   \
  X(double, BaseLength, 0.0, "BaseLength", Always)              \
  X(bool, ApplyCalculated, false, "ApplyCalculated", Always)    \
  X(std::int32_t, FlangeWidth, 0, "FlangeWidth", Always)        \
  X(std::int32_t, FlangeDepthTop, 0, "FlangeDepthTop", Always)  \
  X(std::int32_t, FlangeDepthBottom, 0, "FlangeDepthBottom", Always) \
  X(double, WebThick, 0.0, "WebThick", Always)                  \
  X(double, WebGrade, 0.0, "", Never)                           \
  X(double, EI, 0.0, "EI", Always)                              \
  X(double, GJ, 0.0, "GJ", Always)                              \
  X(double, GAW, 0.0, "GAW", Always)                            \
  X(double, Y_Mod, 15200.0, "Y_Mod", Always)
VESK_RECORD(CommonManufacturedCodeSaveDataType, VESK_FIELDS_CommonManufacturedCode)

class CommonManufacturedCodeClass : public ManufacturedCodeClass {
  VESK_CLASS(CommonManufacturedCodeClass)
 public:
  explicit CommonManufacturedCodeClass(VeskObjectClass* parent);

  double baseLength() const { return commonData.BaseLength; }
  void setBaseLength(double v);
  bool applyCalculated() const { return commonData.ApplyCalculated; }
  void setApplyCalculated(bool v);
  std::int32_t flangeWidth() const { return commonData.FlangeWidth; }
  void setFlangeWidth(std::int32_t v);
  std::int32_t flangeDepthTop() const { return commonData.FlangeDepthTop; }
  void setFlangeDepthTop(std::int32_t v);
  std::int32_t flangeDepthBottom() const { return commonData.FlangeDepthBottom; }
  void setFlangeDepthBottom(std::int32_t v);
  double webThick() const { return commonData.WebThick; }
  void setWebThick(double v);
  double EI() const { return commonData.EI; }
  void setEI(double v);
  double GJ() const { return commonData.GJ; }
  void setGJ(double v);
  double GAW() const { return commonData.GAW; }
  void setGAW(double v);
  double Y_Mod() const { return commonData.Y_Mod; }
  void setY_Mod(double v);

  std::int32_t flangeDepthMin() const;
  // The web reaches g = min(flangeDepthMin / 2, 12) into each flange.
  double webDepth() const;
  double Iyy() const;
  double sectionArea() const override;
  double outsidePerimeter() const override;
  double GetactualWidth() const override { return commonData.FlangeWidth; }
  TPoint3D GetoffsetPoint() const override;

  QString CheckPositiveValues() const override;
  void LoadFromFile(const QString& fileName) override;
  bool Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) override;
  // Two web stiffeners of width w beside the web, about the web's centre
  // line and mid-depth.
  void UpdateWebStiffnerFacePoints(VeskFaceListClass& faces, double w) const;
  bool UpdateDrawingPoints() override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  CommonManufacturedCodeSaveDataType commonData;

 private:
  // The label of the I-section's first value that is 0 or less, then that
  // of the base check.
  QString ISectionLabel() const;
};

// An I-beam product size.
class TimberIBeamCodeClass : public CommonManufacturedCodeClass {
  VESK_CLASS(TimberIBeamCodeClass)
 public:
  using CommonManufacturedCodeClass::CommonManufacturedCodeClass;
};
