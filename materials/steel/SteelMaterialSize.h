#pragma once
// One size of a steel section kind in the steel library: its stored
// dimensions, the section properties as the library gives them (catalogue
// units: 10^6 mm^4, 10^3 mm^3, 10^3 mm^4 for the torsion constant, 10^9 mm^6
// for warping, mm^2, mm, kg/m, MPa), its cost and energy options and its
// grade slots. The kind of section belongs to the steel material that owns
// the size; each kind is a shape class derived from this one that draws the
// section. The accessors ending in _u give the values in mm units.
#include <cstdint>
#include <memory>

#include <QList>
#include <QPointF>
#include <QRectF>

#include "SteelMaterialGrade.h"
#include "VeskCommonMaterialData.h"
#include "VeskCommonTypes.h"
#include "VeskFieldTable.h"

class QObject;
#include <QStringList>
class VeskBuilUpSectionClass;
class VeskBuilUpElementClass;
struct VeskDimmerSettings;

// type, field, default, XML attribute, write rule
#define VESK_FIELDS_SteelMaterialSize(X)               \
  X(double, sp1, 0.0, "sp1", IfChanged)                \
  X(double, depth, 0.0, "depth", IfChanged)            \
  X(double, width, 0.0, "width", IfChanged)            \
  X(double, d, 0.0, "d", IfChanged)                    \
  X(double, Density, 7850.0, "Density", IfChanged)     \
  X(double, Mass, 0.0, "Mass", IfChanged)              \
  X(double, Flange_thk, 0.0, "Flange_thk", IfChanged)  \
  X(double, Web_thk, 0.0, "Web_thk", IfChanged)        \
  X(double, UserCost, 0.0, "UserCost", IfChanged)      \
  X(double, UserEnergy, 0.0, "UserEnergy", IfChanged)  \
  X(double, ymod, 200000.0, "ymod", IfChanged)         \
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
  X(double, Ae, 0.0, "Ae", IfChanged)                  \
  X(double, GJf, 0.0, "GJf", IfChanged)                \
  X(double, Iefx, 0.0, "Iefx", IfChanged)              \
  X(double, Zefx, 0.0, "Zefx", IfChanged)              \
  X(double, IeyL, 0.0, "IeyL", IfChanged)              \
  X(double, ZeyL, 0.0, "ZeyL", IfChanged)              \
  X(double, IeyR, 0.0, "IeyR", IfChanged)              \
  X(double, ZeyR, 0.0, "ZeyR", IfChanged)              \
  X(double, ToeRadius, -1.0, "ToeRadius", IfChanged)   \
  X(double, RootRadius, -1.0, "RootRadius", IfChanged) \
  X(bool, Preference, true, "Preference", IfChanged)   \
  X(bool, ApplyUserCost, true, "ApplyUserCost", IfChanged) \
  X(bool, LimitWidth, true, "LimitWidth", IfChanged)
VESK_RECORD(SteelMaterialSizeSaveDataType, VESK_FIELDS_SteelMaterialSize)

// Plain read and write of a stored real; the writer stores a change of more
// than 1e-6 and marks the size modified and to be calculated (and redrawn
// for the dimensions the outline depends on).
#define VESK_STEEL_SIZE_REAL(getter, setter, field, redraw) \
  double getter() const { return sizeData.field; }           \
  void setter(double value) {                                \
    if (Changed(sizeData.field, value, redraw)) sizeData.field = value; \
  }

class SteelMaterialSizeClass : public VeskCommonMaterialDataClass {
  VESK_CLASS(SteelMaterialSizeClass)
 public:
  explicit SteelMaterialSizeClass(VeskObjectClass* parent);
  ~SteelMaterialSizeClass() override;

  // A size of the given shape class with three blank grade slots: how the
  // library and the size editor create sizes.
  static std::unique_ptr<SteelMaterialSizeClass> CreateSteelMaterialSize(const VeskClassInfo& shapeClass,
                                                                         VeskObjectClass* parent);

  // The kind of section of the owning steel material; NotDef without one.
  SteelType typeOfSteel() const;

  // ---- virtual reads the shapes override ----
  virtual double Getwidth() const { return sizeData.width; }
  virtual double GetrootRadius() const;
  virtual double GettoeRadius() const;
  virtual double GetmaxRo() const;
  virtual double GetmaxRw() const;
  virtual TColor Get3DColor(const TVeskDrawSettings& settings) const;
  virtual void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList);
  // Adds the section's elements to a built-up section placed at op, cut by
  // cutDepth from the top or the bottom (no cut below 1e-6).
  virtual void UpdateBuilUpSection(const TPointF& op, double cutDepth, bool fromTop, VeskBuilUpSectionClass& bus);

  TPoint3D GetoffsetPoint() const override;
  double GetactualDepth() const override { return sizeData.depth; }
  double GetactualWidth() const override { return Getwidth(); }

  // ---- stored values ----
  VESK_STEEL_SIZE_REAL(sp1, setSp1, sp1, true)
  VESK_STEEL_SIZE_REAL(depth, setDepth, depth, true)
  double width() const { return Getwidth(); }
  void setWidth(double value) {
    if (Changed(sizeData.width, value, true)) sizeData.width = value;
  }
  VESK_STEEL_SIZE_REAL(d, setD, d, true)
  VESK_STEEL_SIZE_REAL(density, setDensity, Density, false)
  VESK_STEEL_SIZE_REAL(mass, setMass, Mass, false)
  VESK_STEEL_SIZE_REAL(flange_thk, setFlange_thk, Flange_thk, true)
  VESK_STEEL_SIZE_REAL(web_thk, setWeb_thk, Web_thk, true)
  VESK_STEEL_SIZE_REAL(userCost, setUserCost, UserCost, false)
  VESK_STEEL_SIZE_REAL(userEnergy, setUserEnergy, UserEnergy, false)
  VESK_STEEL_SIZE_REAL(ymod, setYmod, ymod, false)
  VESK_STEEL_SIZE_REAL(csa, setCsa, csa, false)
  VESK_STEEL_SIZE_REAL(Jxy, setJxy, Jxy, false)
  VESK_STEEL_SIZE_REAL(Iw, setIw, Iw, false)
  VESK_STEEL_SIZE_REAL(Ixx, setIxx, Ixx, false)
  VESK_STEEL_SIZE_REAL(Zxx, setZxx, Zxx, false)
  VESK_STEEL_SIZE_REAL(Sxx, setSxx, Sxx, false)
  VESK_STEEL_SIZE_REAL(Rxx, setRxx, Rxx, false)
  VESK_STEEL_SIZE_REAL(Cx, setCx, Cx, false)
  VESK_STEEL_SIZE_REAL(Cy, setCy, Cy, false)
  VESK_STEEL_SIZE_REAL(Inn, setInn, Inn, false)
  VESK_STEEL_SIZE_REAL(Znn, setZnn, Znn, false)
  VESK_STEEL_SIZE_REAL(Snn, setSnn, Snn, false)
  VESK_STEEL_SIZE_REAL(Rnn, setRnn, Rnn, false)
  VESK_STEEL_SIZE_REAL(Cnn, setCnn, Cnn, false)
  VESK_STEEL_SIZE_REAL(Ipp, setIpp, Ipp, false)
  VESK_STEEL_SIZE_REAL(Zpp, setZpp, Zpp, false)
  VESK_STEEL_SIZE_REAL(Spp, setSpp, Spp, false)
  VESK_STEEL_SIZE_REAL(Rpp, setRpp, Rpp, false)
  VESK_STEEL_SIZE_REAL(Cpp, setCpp, Cpp, false)
  VESK_STEEL_SIZE_REAL(Fu, setFu, Fu, false)
  VESK_STEEL_SIZE_REAL(Zmax, setZmax, Zmax, false)
  VESK_STEEL_SIZE_REAL(Zmin, setZmin, Zmin, false)
  VESK_STEEL_SIZE_REAL(Rmax, setRmax, Rmax, false)
  VESK_STEEL_SIZE_REAL(Rmin, setRmin, Rmin, false)
  VESK_STEEL_SIZE_REAL(Ve, setVe, Ve, false)
  VESK_STEEL_SIZE_REAL(Ro, setRo, Ro, true)
  VESK_STEEL_SIZE_REAL(Rw, setRw, Rw, true)
  VESK_STEEL_SIZE_REAL(d1, setD1, d1, false)
  VESK_STEEL_SIZE_REAL(Xs, setXs, Xs, false)
  VESK_STEEL_SIZE_REAL(Aesa, setAesa, Aesa, false)
  VESK_STEEL_SIZE_REAL(Ae, setAe, Ae, false)
  VESK_STEEL_SIZE_REAL(GJf, setGJf, GJf, false)
  VESK_STEEL_SIZE_REAL(Iefx, setIefx, Iefx, false)
  VESK_STEEL_SIZE_REAL(Zefx, setZefx, Zefx, false)
  VESK_STEEL_SIZE_REAL(IeyL, setIeyL, IeyL, false)
  VESK_STEEL_SIZE_REAL(ZeyL, setZeyL, ZeyL, false)
  VESK_STEEL_SIZE_REAL(IeyR, setIeyR, IeyR, false)
  VESK_STEEL_SIZE_REAL(ZeyR, setZeyR, ZeyR, false)
  // The toe radius the size stores (the section table's r2, written in the
  // library file), whatever its class; a size that stores none (below 0)
  // answers its shape's rule.
  double toeRadius() const { return sizeData.ToeRadius >= 0 ? double(sizeData.ToeRadius) : GettoeRadius(); }
  bool storesToeRadius() const { return sizeData.ToeRadius >= 0; }
  void setToeRadius(double value) { sizeData.ToeRadius = value; }
  // The root radius the size stores (the section table's r1, written in
  // the library file), whatever its class; a size that stores none (below
  // 0) answers its shape's rule.
  double rootRadius() const { return sizeData.RootRadius >= 0 ? double(sizeData.RootRadius) : GetrootRadius(); }
  bool storesRootRadius() const { return sizeData.RootRadius >= 0; }
  void setRootRadius(double value) { sizeData.RootRadius = value; }
  double maxRo() const { return GetmaxRo(); }
  double maxRw() const { return GetmaxRw(); }
  bool preference() const { return sizeData.Preference; }
  void setPreference(bool value);
  bool applyUserCost() const { return sizeData.ApplyUserCost; }
  void setApplyUserCost(bool value);
  bool LimitWidth() const { return sizeData.LimitWidth; }
  void setLimitWidth(bool value);

  // ---- reads that depend on the kind ----
  // CHS, RB and SHS give the x values; the writers store into the y field.
  double Iyy() const;
  void setIyy(double value);
  double Zyy() const;
  void setZyy(double value);
  double Syy() const;
  void setSyy(double value);
  double Ryy() const;
  void setRyy(double value);
  double maxWidth() const;
  double minWidth() const;
  double minRo() const { return sizeData.Web_thk; }
  double Cx_u() const;
  double Cy_u() const;
  double Rmin_u() const;

  // ---- mm units ----
  double Ixx_u() const { return sizeData.Ixx * 1e6; }
  double Iyy_u() const { return Iyy() * 1e6; }
  double Inn_u() const { return sizeData.Inn * 1e6; }
  double Ipp_u() const { return sizeData.Ipp * 1e6; }
  double GJf_u() const { return sizeData.GJf * 1e6; }
  double Iw_u() const { return sizeData.Iw * 1e9; }
  double Jxy_u() const { return sizeData.Jxy * 1e3; }
  double Sxx_u() const { return sizeData.Sxx * 1e3; }
  double Syy_u() const { return Syy() * 1e3; }
  double Zxx_u() const { return sizeData.Zxx * 1e3; }
  double Zyy_u() const { return Zyy() * 1e3; }
  double Znn_u() const { return sizeData.Znn * 1e3; }
  double Zpp_u() const { return sizeData.Zpp * 1e3; }
  double ZeyL_u() const { return sizeData.ZeyL * 1e3; }
  double ZeyR_u() const { return sizeData.ZeyR * 1e3; }

  // ---- computed from the dimensions ----
  // Fills the section properties of the kinds whose shape allows it; false
  // for the others and for a degenerate size, which keeps what it had.
  bool RecalculateProperties();
  double sectionArea() const;       // mm^2 of the real section
  double outsidePerimeter() const;  // mm
  double Mass_u() const;            // kg/m
  double cost() const;              // per metre
  double energy() const;            // per metre
  double webDepth() const;
  double flangeDepth() const;
  double d_u() const;  // clear depth between the flanges, mm
  double boundingDiameter() const;
  // The wall of a CHS (and the radius of a bar) reduced for slenderness by
  // the yield stress of the first set grade: min(t, 23000 t^2 / (fy D)).
  // Capacities of slender tubes take it; area, mass and stiffness do not.
  double effectiveWall() const;
  // Fills the form factor, effective moduli and compactness codes of every
  // set grade with a yield stress from the size's dimensions and stored
  // gross properties, for UB, UC, CH, CHS, RB, RHS and SHS. False for other
  // kinds and for a size lacking a property; its grades keep their values.
  bool CalculateGradeDesignValues();

  // ---- grade slots ----
  SteelMaterialGradeClass* CreateAndAddGrade();
  int numberOfGrades() const { return p_GradeList.count(); }
  SteelMaterialGradeClass* GetGrade(int i) const {  // 1-based, none outside the list
    return i >= 1 && i <= p_GradeList.count() ? p_GradeList.GetItem(i) : nullptr;
  }
  int numberOfValidGrades() const;
  SteelMaterialGradeClass* GetFirstSetGrade() const;
  SteelMaterialGradeClass* GetNextGrade(const SteelMaterialGradeClass* smg) const;
  // A set slot named name ignoring the case of A to Z; none for a blank name.
  SteelMaterialGradeClass* GetGradeByName(const QString& name) const;
  // Any slot, set or not, with exactly this name.
  bool GradeNameAlreadyExists(const QString& name) const;

  VeskBuilUpElementClass* AddBuiltUpElement(VeskBuilUpSectionClass& section, const TPointF& origin, double dx,
                                            double dy, double depth, double width);

  // ---- validation ----
  // The message of the first failed check; empty when all pass.
  QString GetValidationMessage() const;
  bool Validate(bool showError);
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  // The short check of the size editor.
  bool ValidateInput(QStringList* errorMessages) const;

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

  SteelMaterialSizeSaveDataType sizeData;

 protected:
  // The rectangles (x, y, width, depth) the section is made of, in the order
  // they are added to a built-up section uncut; none in the base.
  virtual QList<QRectF> BuiltUpRectangles() const { return {}; }
  // Adds one element of a tube or bar: a circle D x D with the wall given
  // and the yield stress of the first named grade (0 without one).
  void AddBuiltUpCircle(const TPointF& op, double wall, VeskBuilUpSectionClass& bus);

  // Marks the size for a change of more than 1e-6, and to be redrawn when
  // the outline depends on the value. The record is packed: its reals are
  // passed by value.
  bool Changed(double current, double value, bool redraw);

  SteelMaterialGradeListClass p_GradeList;

 private:
  // The section properties of RecalculateProperties, without the grades.
  bool RecalculateSectionProperties();
};

using SteelMaterialSizeListClass = VeskOwningList<SteelMaterialSizeClass>;
