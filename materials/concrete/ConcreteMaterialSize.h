#pragma once
// One size of a concrete shape family: its stored dimensions, the section
// properties in catalogue units (10^6 mm^4, 10^3 mm^3, 10^3 mm^4 for the
// torsion constant, 10^9 mm^6 for warping, mm^2, mm, kg/m, MPa), its cost
// options and its own list of concrete grades with a default grade. The
// kind of shape belongs to the concrete material that owns the size; each
// kind is a shape class derived from this one that draws the section.
#include <cstdint>
#include <memory>
#include <span>

#include <QStringList>

#include "ConcreteMaterialGrade.h"
#include "VeskCommonMaterialData.h"
#include "VeskFieldTable.h"

class QObject;
struct VeskDimmerSettings;

// Shape kinds of concrete materials; ct_SP and ct_NotDef sizes have no
// shape class of their own.
enum ConcreteType : std::uint8_t {
  ct_EA = 0, ct_UB, ct_CH, ct_CHS, ct_RHS, ct_SHS, ct_IT, ct_UA, ct_SP, ct_MSF, ct_TFB, ct_UDO, ct_NotDef,
};
std::span<const char* const> VeskEnumNames(ConcreteType);

// type, field, default, XML attribute, write rule
#define VESK_FIELDS_ConcreteMaterialSize(X)               \
  X(double, sp1, 0.0, "sp1", IfChanged)                \
  X(double, depth, 0.0, "depth", IfChanged)            \
  X(double, width, 0.0, "width", IfChanged)            \
  X(double, d, 0.0, "d", IfChanged)                    \
  X(double, Density, 2400.0, "Density", IfChanged)     \
  X(double, Mass, 0.0, "Mass", IfChanged)              \
  X(double, Flange_thk, 0.0, "Flange_thk", IfChanged)  \
  X(double, Web_thk, 0.0, "Web_thk", IfChanged)        \
  X(double, UserCost, 0.0, "UserCost", IfChanged)      \
  X(double, UserEnergy, 0.0, "UserEnergy", IfChanged)  \
  X(double, ymod, 22600.0, "ymod", IfChanged)         \
  X(double, csa, 0.0, "csa", IfChanged)                \
  X(double, Jxy, 0.0, "Jxy", IfChanged)                \
  X(double, Iw, 0.0, "Iw", IfChanged)                  \
  X(double, Ixx, 0.0, "Ixx", IfChanged)                \
  X(double, Zxx, 0.0, "Zxx", IfChanged)                \
  X(double, Sxx, 0.0, "Sxx", IfChanged)                \
  X(double, Rxx, 0.0, "Rxx", IfChanged)                \
  X(double, Cx, 0.0, "Cx", IfChanged)                  \
  X(double, Iyy, 0.0, "Iyy", IfChanged)                \
  X(double, Zyy, 0.0, "Zyy", IfChanged)                \
  X(double, Syy, 0.0, "Syy", IfChanged)                \
  X(double, Ryy, 0.0, "Ryy", IfChanged)                \
  X(double, Cy, 0.0, "Cy", IfChanged)                  \
  X(double, Inn, 0.0, "Inn", IfChanged)                \
  X(double, Znn, 0.0, "Znn", IfChanged)                \
  X(double, Snn, 0.0, "Snn", IfChanged)                \
  X(double, Rnn, 0.0, "Rnn", IfChanged)                \
  X(double, Cnn, 0.0, "Cn", IfChanged)                 \
  X(double, Ipp, 0.0, "Ipp", IfChanged)                \
  X(double, Zpp, 0.0, "Zpp", IfChanged)                \
  X(double, Spp, 0.0, "Spp", IfChanged)                \
  X(double, Rpp, 0.0, "Rpp", IfChanged)                \
  X(double, Cpp, 0.0, "Cp", IfChanged)                 \
  X(double, Fu, 0.0, "Fu", IfChanged)                  \
  X(double, Zmax, 0.0, "Zmax", IfChanged)              \
  X(double, Zmin, 0.0, "Zmin", IfChanged)              \
  X(double, Rmax, 0.0, "Rmax", IfChanged)              \
  X(double, Rmin, 0.0, "Rmin", IfChanged)              \
  X(double, Ve, 0.0, "Ve", IfChanged)                  \
  X(double, Ro, 0.0, "Ro", IfChanged)                  \
  X(double, Rw, 0.0, "Rw", IfChanged)                  \
  X(double, d1, 0.0, "d1", IfChanged)                  \
  X(double, Xs, 0.0, "Xs", IfChanged)                  \
  X(double, Aesa, 0.0, "Aesa", IfChanged)              \
  X(double, GJf, 0.0, "GJf", IfChanged)                \
  X(double, Ae, 0.0, "Ae", IfChanged)                  \
  X(double, Iefx, 0.0, "Iefx", IfChanged)              \
  X(double, Zefx, 0.0, "Zefx", IfChanged)              \
  X(double, IeyL, 0.0, "IeyL", IfChanged)              \
  X(double, ZeyL, 0.0, "ZeyL", IfChanged)              \
  X(double, IeyR, 0.0, "IeyR", IfChanged)              \
  X(double, ZeyR, 0.0, "ZeyR", IfChanged)              \
  X(double, ToeRadius, 3.0, "", Never)        \
  X(double, RootRadius, 5.0, "", Never)      \
  X(bool, Preference, true, "Preference", IfChanged)   \
  X(bool, ApplyUserCost, true, "ApplyUserCost", IfChanged) \
  X(bool, SizeModified, false, "", Never) \
  X(std::int32_t, DefaultGradeIndex, 0, "DefaultGradeIndex", IfChanged)
VESK_RECORD(ConcreteMaterialSizeSaveDataType, VESK_FIELDS_ConcreteMaterialSize)

// Plain read and write of a stored real (see Changed).
#define VESK_CONCRETE_SIZE_REAL(getter, setter, field, redraw)          \
  double getter() const { return sizeData.field; }                      \
  void setter(double value) {                                           \
    if (Changed(sizeData.field, value, redraw)) sizeData.field = value; \
  }

class ConcreteMaterialSizeClass : public VeskCommonMaterialDataClass {
  VESK_CLASS(ConcreteMaterialSizeClass)
 public:
  explicit ConcreteMaterialSizeClass(VeskObjectClass* parent);
  ~ConcreteMaterialSizeClass() override;

  // The kind of the nearest concrete material above; ct_NotDef without one.
  ConcreteType typeOfConcrete() const;

  // ---- virtual reads the shapes override ----
  virtual double Getwidth() const;
  virtual double GetrootRadius() const;
  virtual double GettoeRadius() const;
  virtual double GetmaxRo() const;
  virtual double GetmaxRw() const;
  virtual double GetsectionArea() const;  // mm^2
  virtual TPoint3D GetCentroidXY() const;
  virtual TColor Get3DColor(const TVeskDrawSettings& settings) const;
  virtual void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList);
  // The short check of the size editor before RecalculateProperties.
  virtual bool ValidateInput(QStringList* errorMessages) const;
  // Computes the properties the kind allows from the dimensions; false only
  // when the arithmetic fails, keeping the values written so far.
  virtual bool RecalculateProperties();

  TPoint3D GetoffsetPoint() const override;
  double GetactualDepth() const override { return sizeData.depth; }
  double GetactualWidth() const override { return Getwidth(); }

  // ---- stored values ----
  VESK_CONCRETE_SIZE_REAL(sp1, setSp1, sp1, true)
  double depth() const { return sizeData.depth; }
  void setDepth(double value);
  double width() const { return Getwidth(); }
  void setWidth(double value);
  VESK_CONCRETE_SIZE_REAL(d, setD, d, true)
  VESK_CONCRETE_SIZE_REAL(density, setDensity, Density, false)
  VESK_CONCRETE_SIZE_REAL(mass, setMass, Mass, false)
  VESK_CONCRETE_SIZE_REAL(flange_thk, setFlange_thk, Flange_thk, true)
  VESK_CONCRETE_SIZE_REAL(web_thk, setWeb_thk, Web_thk, true)
  VESK_CONCRETE_SIZE_REAL(userCost, setUserCost, UserCost, false)
  VESK_CONCRETE_SIZE_REAL(userEnergy, setUserEnergy, UserEnergy, false)
  VESK_CONCRETE_SIZE_REAL(ymod, setYmod, ymod, false)
  VESK_CONCRETE_SIZE_REAL(csa, setCsa, csa, false)
  VESK_CONCRETE_SIZE_REAL(Jxy, setJxy, Jxy, false)
  VESK_CONCRETE_SIZE_REAL(Iw, setIw, Iw, false)
  VESK_CONCRETE_SIZE_REAL(Ixx, setIxx, Ixx, false)
  VESK_CONCRETE_SIZE_REAL(Zxx, setZxx, Zxx, false)
  VESK_CONCRETE_SIZE_REAL(Sxx, setSxx, Sxx, false)
  VESK_CONCRETE_SIZE_REAL(Rxx, setRxx, Rxx, false)
  VESK_CONCRETE_SIZE_REAL(Cx, setCx, Cx, false)
  VESK_CONCRETE_SIZE_REAL(Cy, setCy, Cy, false)
  VESK_CONCRETE_SIZE_REAL(Inn, setInn, Inn, false)
  VESK_CONCRETE_SIZE_REAL(Znn, setZnn, Znn, false)
  VESK_CONCRETE_SIZE_REAL(Snn, setSnn, Snn, false)
  VESK_CONCRETE_SIZE_REAL(Rnn, setRnn, Rnn, false)
  VESK_CONCRETE_SIZE_REAL(Cn, setCn, Cnn, false)
  VESK_CONCRETE_SIZE_REAL(Cp, setCp, Cpp, false)
  VESK_CONCRETE_SIZE_REAL(Fu, setFu, Fu, false)
  VESK_CONCRETE_SIZE_REAL(Zmax, setZmax, Zmax, false)
  VESK_CONCRETE_SIZE_REAL(Zmin, setZmin, Zmin, false)
  VESK_CONCRETE_SIZE_REAL(Rmax, setRmax, Rmax, false)
  VESK_CONCRETE_SIZE_REAL(Rmin, setRmin, Rmin, false)
  VESK_CONCRETE_SIZE_REAL(Ve, setVe, Ve, false)
  VESK_CONCRETE_SIZE_REAL(Ro, setRo, Ro, true)
  VESK_CONCRETE_SIZE_REAL(Rw, setRw, Rw, true)
  VESK_CONCRETE_SIZE_REAL(d1, setD1, d1, false)
  VESK_CONCRETE_SIZE_REAL(Xs, setXs, Xs, false)
  VESK_CONCRETE_SIZE_REAL(Aesa, setAesa, Aesa, false)
  VESK_CONCRETE_SIZE_REAL(GJf, setGJf, GJf, false)
  VESK_CONCRETE_SIZE_REAL(Ae, setAe, Ae, false)
  VESK_CONCRETE_SIZE_REAL(Iefx, setIefx, Iefx, false)
  VESK_CONCRETE_SIZE_REAL(Zefx, setZefx, Zefx, false)
  VESK_CONCRETE_SIZE_REAL(IeyL, setIeyL, IeyL, false)
  VESK_CONCRETE_SIZE_REAL(ZeyL, setZeyL, ZeyL, false)
  VESK_CONCRETE_SIZE_REAL(IeyR, setIeyR, IeyR, false)
  VESK_CONCRETE_SIZE_REAL(ZeyR, setZeyR, ZeyR, false)
  double toeRadius() const { return GettoeRadius(); }
  void setToeRadius(double value) { sizeData.ToeRadius = value; }
  double rootRadius() const { return GetrootRadius(); }
  void setRootRadius(double value) { sizeData.RootRadius = value; }
  double maxRo() const { return GetmaxRo(); }
  double maxRw() const { return GetmaxRw(); }
  double minRo() const { return sizeData.Web_thk; }
  bool preference() const { return sizeData.Preference; }
  void setPreference(bool value);
  bool applyUserCost() const { return sizeData.ApplyUserCost; }
  void setApplyUserCost(bool value);
  bool sizeModified() const { return sizeData.SizeModified; }

  // ---- reads that depend on the kind ----
  // CHS and SHS give the x values for y, EA, CHS and SHS the n values for p;
  // the writers compare with the read value but store into their own field.
  double Iyy() const;
  void setIyy(double value);
  double Zyy() const;
  void setZyy(double value);
  double Syy() const;
  void setSyy(double value);
  double Ryy() const;
  void setRyy(double value);
  double Ipp() const;
  void setIpp(double value);
  double Zpp() const;
  void setZpp(double value);
  double Spp() const;
  void setSpp(double value);
  double Rpp() const;
  void setRpp(double value);
  double maxWidth() const;
  double minWidth() const;
  double Cx_u() const;
  double Cy_u() const;
  double Rmin_u() const;
  double d_u() const;

  // ---- mm units ----
  double Ixx_u() const { return sizeData.Ixx * 1e6; }
  double Iyy_u() const { return Iyy() * 1e6; }
  double Inn_u() const { return sizeData.Inn * 1e6; }
  double Ipp_u() const { return Ipp() * 1e6; }
  double Zxx_u() const { return sizeData.Zxx * 1e3; }
  double Zyy_u() const { return Zyy() * 1e3; }
  double Znn_u() const { return sizeData.Znn * 1e3; }
  double Zpp_u() const { return Zpp() * 1e3; }
  double ZeyL_u() const { return sizeData.ZeyL * 1e3; }
  double ZeyR_u() const { return sizeData.ZeyR * 1e3; }
  double Sxx_u() const { return sizeData.Sxx * 1e3; }
  double Syy_u() const { return Syy() * 1e3; }
  double Jxy_u() const { return sizeData.Jxy * 1e3; }
  double Iw_u() const { return sizeData.Iw * 1e9; }
  double GJf_u() const { return sizeData.GJf * 1e6; }

  // ---- derived ----
  double sectionArea() const { return GetsectionArea(); }
  TPoint3D CentroidXY() const { return GetCentroidXY(); }
  double outsidePerimeter() const;  // mm
  double Mass_u() const;            // kg/m
  double cost() const;              // per metre
  double energy() const;            // per metre
  // kg/m of a net area (mm²) at the size's density (kg/m³): the one rule of
  // every kind that derives its mass from its area.
  double MassOfNetArea(double area) const { return sizeData.Density * area / 1e6; }

  // ---- grades ----
  ConcreteMaterialGradeClass* CreateAndAddGrade();
  // Frees the grade; a default grade that was this one is cleared.
  void RemoveGrade(ConcreteMaterialGradeClass* grade);
  int numberOfGrades() const { return p_GradeList.count(); }
  ConcreteMaterialGradeClass* GetGrade(int i) const {  // 1-based, none outside the list
    return i >= 1 && i <= p_GradeList.count() ? p_GradeList.GetItem(i) : nullptr;
  }
  // Name compared ignoring the case of A to Z.
  ConcreteMaterialGradeClass* GetGradeByName(const QString& name) const;
  bool GradeNameAlreadyExists(const QString& name) const;
  ConcreteMaterialGradeClass* GetNextGrade(const ConcreteMaterialGradeClass* grade) const;
  // The linked default grade, else the first, else none.
  ConcreteMaterialGradeClass* defaultGrade() const;
  void setDefaultGrade(ConcreteMaterialGradeClass* grade);
  // Libraries older than version 3054 kept blank grades.
  void UpdateModelVersion54();
  void StoreDefaultGradeIndex();

  // ---- validation ----
  QString GetValidationText() const;
  bool Validate(bool showError);
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  bool ValidateGrades(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  // ---- persistence ----
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void StoreSaveData() override { StoreDefaultGradeIndex(); }

  ConcreteMaterialSizeSaveDataType sizeData;

 protected:
  // Marks the size for a change of more than 1e-6 (and to be redrawn when
  // the outline depends on it). Packed record: reals by value.
  bool Changed(double current, double value, bool redraw);

  ConcreteMaterialGradeListClass p_GradeList;
  ConcreteMaterialGradeClass* p_DefaultGrade = nullptr;
};

using ConcreteMaterialSizeListClass = VeskOwningList<ConcreteMaterialSizeClass>;
