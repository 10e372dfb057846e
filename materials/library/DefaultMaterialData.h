#pragma once
// The default material libraries of a new database folder, built from the
// published section and grade data the suite carries with it (resources
// under ":/materials/data/"). Sizes get the dimensions of the data and the
// section properties computed from them; timber grades take the built-in
// default tables, the data adds what those tables lack.
#include <memory>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "VeskCommonTypes.h"
#include "VeskExceptions.h"

class VeskObjectClass;
class SteelMaterialClass;
class VeskTimberMaterialCollectionClass;
class SteelMaterialSizeClass;
class TimberMaterialClass;

// A data file whose content cannot be used; the message names the file, the
// line and the value.
class EDefaultDataError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// One row of a comma-separated data file and the line it came from.
struct DefaultDataRow {
  int line = 0;
  QStringList fields;
};

// The rows of a comma-separated file with a header line, skipping a units
// line (first field "-") and blank lines. A field in double quotes may hold
// commas (a quote inside it doubled). Raises EDefaultDataError for a
// missing header, a quote left open or a row whose field count differs from
// the header's.
struct DefaultDataTable {
  QString fileName;
  QStringList header;
  QList<DefaultDataRow> rows;

  static DefaultDataTable Parse(const QByteArray& bytes, const QString& fileName);
  // The column of a header name; raises when the file lacks it.
  int Column(const QString& name) const;
  QString Text(const DefaultDataRow& row, const QString& column) const;
  // The number in a column; raises for text that is not a number. A blank
  // field gives blankValue when one is allowed (not NaN), else raises.
  double Number(const DefaultDataRow& row, const QString& column, double blankValue = qQNaN()) const;
  [[noreturn]] void Fail(const DefaultDataRow& row, const QString& problem) const;
};

// One steel size of the data: its designation, kind and grade, and the
// dimensions in mm (for CHS b is 0; r is the root radius of open sections,
// the outside corner radius of RHS and SHS). An angle's d is its long leg,
// b its short one, tf = tw its thickness, r2 its toe radius; it carries the
// published mass and gross area.
struct DefaultSteelSection {
  int line = 0;
  QString name;     // e.g. 310UB40.4
  QString family;   // UB, UC, PFC, WB, WC, CHS, RHS, SHS, EA, UA
  QString grade;    // GR300, C350, ...
  double d = 0, b = 0, tf = 0, tw = 0, r = 0;
  double r2 = 0, mass = 0, publishedArea = 0;
};

QList<DefaultSteelSection> ReadDefaultOpenSections(const QByteArray& bytes, const QString& fileName);
QList<DefaultSteelSection> ReadDefaultHollowSections(const QByteArray& bytes, const QString& fileName);
// The equal and unequal angles; raises EDefaultDataError for a row whose
// outline area is not within kDefaultAngleAreaTolerance of its published A_g.
QList<DefaultSteelSection> ReadDefaultAngleSections(const QByteArray& bytes, const QString& fileName);
inline constexpr double kDefaultAngleAreaTolerance = 0.005;
// The hot-rolled flat bars: d is the bar's width, b = tf = tw its thickness.
QList<DefaultSteelSection> ReadDefaultFlatSections(const QByteArray& bytes, const QString& fileName);

// A deformed reinforcing bar of AS/NZS 4671 grade D500N: its designation,
// nominal diameter (mm) and nominal area (mm2).
struct DefaultReinforcingBar {
  const char* name;
  int diameter;
  double area;
};
// N10 to N40 in order of size.
const std::vector<DefaultReinforcingBar>& DefaultReinforcingBars();
// Fills a size of a reinforcing bar material: the round bar of the nominal
// diameter, the nominal area, its mass at the steel's density and the grade
// D500N (fsy 500 MPa).
void FillDefaultBarSize(SteelMaterialSizeClass& size, const DefaultReinforcingBar& bar);

// A concrete strength grade of AS 3600: its name (AS 1379's N grades, S for
// the special-class ones), f'c and Ec (MPa, AS 3600 Table 3.1.2) and the
// density the table's Ec is given for (kg/m3).
struct DefaultConcreteGrade {
  const char* name;
  double strength;
  double modulus;
  double density;
};
// f'c 20, 25, 32, 40, 50, 65, 80 and 100 MPa in order.
const std::vector<DefaultConcreteGrade>& DefaultConcreteGrades();
// The grade of that name (case ignored); nullptr for none.
const DefaultConcreteGrade* DefaultConcreteGradeByName(const QString& name);

// Yield stress (MPa) of a grade of the data for an element of thickness t:
// hot-rolled sections of grade GR300 by the thickness of the flange or web,
// welded sections by the plate thickness, hollow sections by their grade.
// 0 for a grade the suite does not know.
int DefaultYieldStress(const QString& family, const QString& grade, double t);
// Tensile strength fu (MPa) of a grade of the data; 0 for one the suite does
// not know.
int DefaultTensileStrength(const QString& family, const QString& grade);

// Fills a size of a material of the family's kind from a section of the data:
// name, dimensions, computed properties and a grade slot for the section's
// grade (the next free slot; an existing slot of that name is kept), and
// the form factor and effective moduli of its grades (the size must belong
// to a material for those).
void FillDefaultSteelSize(SteelMaterialSizeClass& size, const DefaultSteelSection& section);

// Library files keep no root radius, so a size read back would take the
// field's default where the library it was made from had the published one.
// Sets the published root radius on an open section the data lists under the
// size's name with the same dimensions; true if it did.
bool ApplyPublishedRootRadius(SteelMaterialSizeClass& size);

// The default steel materials, one per family in the order UB, UC, PFC, WB,
// WC, CHS, RHS, SHS, EA, UA, flats, then the reinforcing bars, with parent as
// their parent. The bytes overloads take the data files (without the angles'
// or the flats' file those materials have no sizes); the other reads the
// suite's own copies.
std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(const QByteArray& openSections,
                                                                          const QByteArray& hollowSections,
                                                                          const QByteArray& angleSections,
                                                                          const QByteArray& flatSections,
                                                                          VeskObjectClass* parent);
std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(const QByteArray& openSections,
                                                                          const QByteArray& hollowSections,
                                                                          const QByteArray& angleSections,
                                                                          VeskObjectClass* parent);
std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(const QByteArray& openSections,
                                                                          const QByteArray& hollowSections,
                                                                          VeskObjectClass* parent);
std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(VeskObjectClass* parent);

// A row of the density data (timber/density_library.csv): the density
// (kg/m3) the grades of a default timber material take, for every grade (a
// blank grade) or for one, and its source, which names where a checker
// finds the figure or says it is a typical value to confirm for the
// species. Where the material's species spread wide, the row gives the
// lighter and the heavier figure besides (0 where one figure serves): the
// heavier for a check its self weight governs, which the grades take, the
// lighter for one it resists (uplift).
struct DefaultTimberDensity {
  QString material, grade;
  int density = 0, lighter = 0, heavier = 0;
  QString source;
  int line = 0;
  bool spread() const { return lighter > 0; }
};
// The rows of a density data file, each checked: a density no timber has
// (outside 100 to 1400 kg/m3), a row without a source, a lighter figure
// without a heavier one or the grades' density not the heavier figure is
// refused (EDefaultDataError naming the file and line).
std::vector<DefaultTimberDensity> ReadDefaultTimberDensities(const QByteArray& bytes, const QString& fileName);
// The program's own density data.
const std::vector<DefaultTimberDensity>& DefaultTimberDensities();
// kN/m3 of a density in kg/m3 (g = 9.8 m/s2, as the load module's weight
// calculator takes it).
inline constexpr double DefaultTimberUnitWeight(int density) { return density * 0.0098; }

// The default timber materials: seasoned and unseasoned softwood and
// hardwood with the F-grades, machine-graded pine with the MGP grades and
// glued-laminated timber with the GL grades, each with the depths and widths
// the section data lists for it and each grade's density from the density
// data, the material's note naming its source.
std::vector<std::unique_ptr<TimberMaterialClass>> BuildDefaultTimberMaterials(const QByteArray& grades,
                                                                            const QByteArray& sections,
                                                                            const QByteArray& densities,
                                                                            VeskObjectClass* parent);
std::vector<std::unique_ptr<TimberMaterialClass>> BuildDefaultTimberMaterials(VeskObjectClass* parent);

// The preservative treatments of the default timber library, the hazard
// classes of AS 1604.1 (H1 to H6), added to the library in the data's order
// and linked to each of its materials, none applied by default: which
// hazard a member faces is the designer's choice.
void AddDefaultTimberTreatments(const QByteArray& treatments, VeskTimberMaterialCollectionClass& library);
void AddDefaultTimberTreatments(VeskTimberMaterialCollectionClass& library);

// The name of the default material of reinforcing bars.
inline constexpr const char* kDefaultBarMaterialName = "Reinforcing Bars";

// Writes the default library files into a database folder for each library
// the loaders would find nothing for: neither its file, nor the combined
// file of older versions, nor the old ini files it is imported from. They
// are the Australian steel, timber and concrete libraries
// ("VeskSteelMaterial.3dta", "VeskTimberMaterial.3dta",
// "VeskConcreteMaterial.3dta") and the New Zealand steel library
// ("VeskSteelMaterialNZ.3dta": the Australian one without the reinforcing
// bars). Files already there are never touched. Answers the names of the
// files written; raises EDefaultDataError or EFileWriteError, having written
// nothing over anything.
QStringList CreateDefaultLibraryFiles(const QString& folder);

// The suite's own copy of a data file (":/materials/data/" + name); raises
// EDefaultDataError when it is missing.
QByteArray DefaultDataFile(const QString& name);
