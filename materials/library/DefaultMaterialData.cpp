#include "DefaultMaterialData.h"

#include <tuple>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QtNumeric>

#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "SteelSectionGeometry.h"
#include "SteelSupportGrade.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskDimensionsCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"

// ---------------------------------------------------------------------------
// Comma-separated data

namespace {

// The fields of one line, each trimmed; false for a quote left open.
bool SplitDataFields(const QString& line, QStringList& fields) {
  fields.clear();
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c != u'"') {
        field += c;
      } else if (i + 1 < line.size() && line[i + 1] == u'"') {
        field += c;
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == u'"' && field.trimmed().isEmpty()) {
      quoted = true;
      field.clear();
    } else if (c == u',') {
      fields << field.trimmed();
      field.clear();
    } else {
      field += c;
    }
  }
  fields << field.trimmed();
  return !quoted;
}

}  // namespace

DefaultDataTable DefaultDataTable::Parse(const QByteArray& bytes, const QString& fileName) {
  DefaultDataTable table;
  table.fileName = fileName;
  const QList<QByteArray> lines = bytes.split('\n');
  int lineNumber = 0;
  for (QByteArray line : lines) {
    ++lineNumber;
    if (line.endsWith('\r')) line.chop(1);
    if (lineNumber == 1 && line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
    if (line.trimmed().isEmpty()) continue;
    QStringList fields;
    if (!SplitDataFields(QString::fromUtf8(line), fields))
      throw EDefaultDataError(
          QStringLiteral("Line %1 of the data file \"%2\": a quote is left open.").arg(lineNumber).arg(fileName));
    if (table.header.isEmpty()) {
      table.header = fields;
      continue;
    }
    if (fields.first() == QLatin1String("-")) continue;  // units line
    DefaultDataRow row{lineNumber, fields};
    if (fields.size() != table.header.size())
      table.Fail(row, QStringLiteral("it has %1 fields where the heading has %2.")
                          .arg(fields.size())
                          .arg(table.header.size()));
    table.rows.append(row);
  }
  if (table.header.isEmpty())
    throw EDefaultDataError(QStringLiteral("The data file \"%1\" is empty.").arg(fileName));
  return table;
}

int DefaultDataTable::Column(const QString& name) const {
  const int i = header.indexOf(name);
  if (i < 0)
    throw EDefaultDataError(QStringLiteral("The data file \"%1\" has no column \"%2\".").arg(fileName, name));
  return i;
}

QString DefaultDataTable::Text(const DefaultDataRow& row, const QString& column) const {
  return row.fields.at(Column(column));
}

double DefaultDataTable::Number(const DefaultDataRow& row, const QString& column, double blankValue) const {
  const QString text = Text(row, column);
  if (text.isEmpty()) {
    if (qIsNaN(blankValue)) Fail(row, QStringLiteral("the value for %1 is missing.").arg(column));
    return blankValue;
  }
  bool ok = false;
  const double value = text.toDouble(&ok);  // the data always uses "."
  if (!ok || !std::isfinite(value))
    Fail(row, QStringLiteral("the value \"%1\" for %2 is not a number.").arg(text, column));
  return value;
}

void DefaultDataTable::Fail(const DefaultDataRow& row, const QString& problem) const {
  throw EDefaultDataError(QStringLiteral("Line %1 of the data file \"%2\": %3").arg(row.line).arg(fileName, problem));
}

QByteArray DefaultDataFile(const QString& name) {
  QFile file(QStringLiteral(":/materials/data/") + name);
  if (!file.open(QIODevice::ReadOnly))
    throw EDefaultDataError(QStringLiteral("The data file \"%1\" is missing from the program.").arg(name));
  return file.readAll();
}

// ---------------------------------------------------------------------------
// Steel sections

namespace {

bool DefaultFamilyIn(const QString& family, std::initializer_list<const char*> list) {
  for (const char* f : list)
    if (family == QLatin1String(f)) return true;
  return false;
}

void CheckDefaultSection(const DefaultDataTable& table, const DefaultDataRow& row, const DefaultSteelSection& s) {
  auto positive = [&](double value, const char* what) {
    if (!(value > 0)) table.Fail(row, QStringLiteral("the value for %1 must be greater than 0.").arg(QLatin1String(what)));
  };
  if (s.name.isEmpty()) table.Fail(row, QStringLiteral("the section has no name."));
  if (s.grade.isEmpty()) table.Fail(row, QStringLiteral("the section %1 has no grade.").arg(s.name));
  positive(s.d, "d");
  if (s.family != QLatin1String("CHS")) positive(s.b, "b");
  positive(s.tf, "the thickness");
  positive(s.tw, "the thickness");
  if (s.r < 0) table.Fail(row, QStringLiteral("the radius must not be negative."));
  const bool hollow = DefaultFamilyIn(s.family, {"CHS", "RHS", "SHS"});
  // The walls must leave a section: flanges inside the depth, web inside the
  // width, a hollow inside the tube.
  const bool fits = hollow ? (2 * s.tf < s.d && (s.family == QLatin1String("CHS") || 2 * s.tf < s.b) &&
                              (s.family == QLatin1String("CHS") || s.r <= std::min(s.d, s.b) / 2))
                           : (2 * s.tf < s.d && s.tw < s.b && 2 * (s.tf + s.r) < s.d &&
                              (s.family == QLatin1String("PFC") ? s.tw + s.r <= s.b : s.tw + 2 * s.r <= s.b));
  if (!fits) table.Fail(row, QStringLiteral("the dimensions of %1 do not make a section.").arg(s.name));
}

// A row's designation, kind and grade; raises for a kind not in the list.
DefaultSteelSection DefaultSectionOfRow(const DefaultDataTable& table, const DefaultDataRow& row,
                                        std::initializer_list<const char*> families) {
  DefaultSteelSection s;
  s.line = row.line;
  s.name = table.Text(row, QStringLiteral("section"));
  s.family = table.Text(row, QStringLiteral("sec_type"));
  s.grade = table.Text(row, QStringLiteral("grade"));
  if (!DefaultFamilyIn(s.family, families))
    table.Fail(row, QStringLiteral("the section type \"%1\" is not known.").arg(s.family));
  return s;
}

}  // namespace

QList<DefaultSteelSection> ReadDefaultOpenSections(const QByteArray& bytes, const QString& fileName) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, fileName);
  QList<DefaultSteelSection> result;
  for (const DefaultDataRow& row : table.rows) {
    DefaultSteelSection s = DefaultSectionOfRow(table, row, {"UB", "UC", "PFC", "WB", "WC"});
    s.d = table.Number(row, QStringLiteral("d"));
    s.b = table.Number(row, QStringLiteral("b"));
    s.tf = table.Number(row, QStringLiteral("t_f"));
    s.tw = table.Number(row, QStringLiteral("t_w"));
    // Welded sections have no root radius.
    s.r = table.Number(row, QStringLiteral("r_1"), 0.0);
    CheckDefaultSection(table, row, s);
    result.append(s);
  }
  return result;
}

QList<DefaultSteelSection> ReadDefaultHollowSections(const QByteArray& bytes, const QString& fileName) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, fileName);
  QList<DefaultSteelSection> result;
  for (const DefaultDataRow& row : table.rows) {
    DefaultSteelSection s = DefaultSectionOfRow(table, row, {"CHS", "RHS", "SHS"});
    const bool circular = s.family == QLatin1String("CHS");
    s.d = table.Number(row, QStringLiteral("d"));
    s.b = circular ? 0.0 : table.Number(row, QStringLiteral("b"));
    s.tf = s.tw = table.Number(row, QStringLiteral("t"));
    s.r = circular ? 0.0 : table.Number(row, QStringLiteral("r_o"));
    if (s.family == QLatin1String("SHS") && std::abs(s.b - s.d) > 1e-9)
      table.Fail(row, QStringLiteral("the square section %1 has different sides.").arg(s.name));
    CheckDefaultSection(table, row, s);
    result.append(s);
  }
  return result;
}

QList<DefaultSteelSection> ReadDefaultAngleSections(const QByteArray& bytes, const QString& fileName) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, fileName);
  QList<DefaultSteelSection> result;
  for (const DefaultDataRow& row : table.rows) {
    DefaultSteelSection s = DefaultSectionOfRow(table, row, {"EA", "UA"});
    s.d = table.Number(row, QStringLiteral("b"));  // the long leg
    s.b = table.Number(row, QStringLiteral("d"));
    s.tf = s.tw = table.Number(row, QStringLiteral("t"));
    s.r = table.Number(row, QStringLiteral("r_1"));
    s.r2 = table.Number(row, QStringLiteral("r_2"));
    s.mass = table.Number(row, QStringLiteral("mass"));
    s.publishedArea = table.Number(row, QStringLiteral("A_g"));
    if (s.name.isEmpty()) table.Fail(row, QStringLiteral("the section has no name."));
    if (s.grade.isEmpty()) table.Fail(row, QStringLiteral("the section %1 has no grade.").arg(s.name));
    if (s.family == QLatin1String("EA") && std::abs(s.b - s.d) > 1e-9)
      table.Fail(row, QStringLiteral("the equal angle %1 has different legs.").arg(s.name));
    if (s.b > s.d) table.Fail(row, QStringLiteral("the angle %1 lists its short leg first.").arg(s.name));
    if (!(s.b > 0) || !(s.tf > 0) || !(s.mass > 0) || !(s.publishedArea > 0))
      table.Fail(row, QStringLiteral("the legs, thickness, mass and area of %1 must be greater than 0.").arg(s.name));
    // The root fillet and the toe round must fit on the shorter leg.
    if (s.r < 0 || s.r2 < 0 || s.tf + s.r + std::min(s.r2, s.tf) >= s.b)
      table.Fail(row, QStringLiteral("the dimensions of %1 do not make a section.").arg(s.name));
    const double area = steel_geometry::Angle(s.d, s.b, s.tf, s.r, s.r2).area;
    if (std::abs(area - s.publishedArea) > kDefaultAngleAreaTolerance * s.publishedArea)
      table.Fail(row, QStringLiteral("the outline of %1 has an area of %2 mm2 where the published area is %3 mm2.")
                          .arg(s.name)
                          .arg(area, 0, 'f', 1)
                          .arg(s.publishedArea));
    result.append(s);
  }
  return result;
}

QList<DefaultSteelSection> ReadDefaultFlatSections(const QByteArray& bytes, const QString& fileName) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, fileName);
  QList<DefaultSteelSection> result;
  for (const DefaultDataRow& row : table.rows) {
    DefaultSteelSection s = DefaultSectionOfRow(table, row, {"FL"});
    s.d = table.Number(row, QStringLiteral("b"));
    s.b = s.tf = s.tw = table.Number(row, QStringLiteral("t"));
    if (s.name.isEmpty()) table.Fail(row, QStringLiteral("the section has no name."));
    if (s.grade.isEmpty()) table.Fail(row, QStringLiteral("the section %1 has no grade.").arg(s.name));
    // Wider than thick, or it is no flat.
    if (!(s.b > 0) || !(s.d > s.b))
      table.Fail(row, QStringLiteral("the flat %1 must be wider than it is thick, and thicker than 0.").arg(s.name));
    result.append(s);
  }
  return result;
}

int DefaultYieldStress(const QString& family, const QString& grade, double t) {
  if (grade == QLatin1String("C250")) return 250;
  if (grade == QLatin1String("C350")) return 350;
  if (grade == QLatin1String("C450")) return 450;
  if (grade != QLatin1String("GR300")) return 0;
  if (family == QLatin1String("WB") || family == QLatin1String("WC")) {
    // Grade 300 plate.
    if (t <= 8) return 320;
    if (t <= 12) return 310;
    if (t <= 20) return 300;
    if (t <= 50) return 280;
    if (t <= 80) return 270;
    return 260;
  }
  // Grade 300 hot-rolled sections and flats: 320 MPa only below 11 mm
  // (200UC46.2 and 180PFC, of 11 mm flanges, are 300 MPa sections).
  if (t < 11) return 320;
  if (t <= 17) return 300;
  return 280;
}

int DefaultTensileStrength(const QString& family, const QString& grade) {
  // AS 4100 Table 2.1: AS/NZS 1163 hollow sections, AS/NZS 3679.1 hot-rolled
  // sections, AS/NZS 3678 plate (the welded sections).
  if (grade == QLatin1String("C250")) return 320;
  if (grade == QLatin1String("C350")) return 430;
  if (grade == QLatin1String("C450")) return 500;
  if (grade != QLatin1String("GR300")) return 0;
  if (family == QLatin1String("WB") || family == QLatin1String("WC")) return 430;
  return 440;
}

namespace {

SteelType DefaultSteelKind(const QString& family) {
  if (family == QLatin1String("UB") || family == QLatin1String("WB")) return UB;
  if (family == QLatin1String("UC") || family == QLatin1String("WC")) return UC;
  if (family == QLatin1String("PFC")) return CH;
  if (family == QLatin1String("CHS")) return CHS;
  if (family == QLatin1String("RHS")) return RHS;
  if (family == QLatin1String("EA")) return EA;
  if (family == QLatin1String("UA")) return UA;
  if (family == QLatin1String("FL")) return MSF;
  return SHS;
}

// The designation's mass: the number after the last letter (310UB40.4 ->
// 40.4); 0 when there is none.
double DefaultDesignationMass(const QString& name) {
  int i = name.size();
  while (i > 0 && !name.at(i - 1).isLetter()) --i;
  bool ok = false;
  const double mass = name.mid(i).toDouble(&ok);
  return ok ? mass : 0.0;
}

// The grade's name in the library: GR300 is grade 300, hollow grades keep
// their name.
QString DefaultGradeName(const QString& grade) {
  return grade.startsWith(QLatin1String("GR")) ? grade.mid(2) : grade;
}

// A grade slot for the section's grade (an existing slot of that name is
// kept) and the design constants of every grade.
void AddDefaultGradeSlot(SteelMaterialSizeClass& size, const DefaultSteelSection& s) {
  const QString gradeName = DefaultGradeName(s.grade);
  if (!size.GetGradeByName(gradeName)) {
    SteelMaterialGradeClass* slot = nullptr;
    for (int i = 1; i <= size.numberOfGrades() && !slot; ++i)
      if (!size.GetGrade(i)->isSet()) slot = size.GetGrade(i);
    if (!slot) slot = size.CreateAndAddGrade();
    slot->setName(gradeName);
    slot->setGradeValues(DefaultYieldStress(s.family, s.grade, s.tf));
    slot->setGradeValuesWeb(DefaultYieldStress(s.family, s.grade, s.tw));
    slot->setTensileStrength(DefaultTensileStrength(s.family, s.grade));
  }
  // The form factor and effective moduli of each grade, as the size editor's
  // recalculation gives them.
  size.CalculateGradeDesignValues();
}

// The properties about the x and y axes in the library's units, the larger
// and smaller modulus about x, torsion and warping.
void SetDefaultAxisValues(SteelMaterialSizeClass& size, const steel_geometry::SectionValues& v, double depth) {
  size.setIxx(v.Ix / 1e6);
  size.setZxx(v.Zx / 1e3);
  size.setSxx(v.Sx / 1e3);
  size.setRxx(v.rx);
  size.setIyy(v.Iy / 1e6);
  size.setZyy(v.Zy / 1e3);
  size.setSyy(v.Sy / 1e3);
  size.setRyy(v.ry);
  size.setZmax(v.Ix / std::min(v.yc, depth - v.yc) / 1e3);
  size.setZmin(v.Zx / 1e3);
  size.setJxy(v.J / 1e3);
  size.setIw(v.Iw / 1e9);
}

// The angle's outline (the long leg up the left, the short one along the
// bottom) and its principal axes.
void FillDefaultAngleSize(SteelMaterialSizeClass& size, const DefaultSteelSection& s) {
  const steel_geometry::AngleValues v = steel_geometry::Angle(s.d, s.b, s.tf, s.r, s.r2);
  size.setName(s.name);
  size.setDepth(s.d);
  size.setWidth(s.b);
  size.setFlange_thk(s.tf);
  size.setWeb_thk(s.tw);
  size.setRootRadius(s.r);
  size.setToeRadius(s.r2);
  size.setCsa(v.area);
  size.setMass(s.mass);
  SetDefaultAxisValues(size, v, s.d);
  size.setCx(v.yc);
  size.setCy(v.xc);
  size.setInn(v.In / 1e6);
  size.setZnn(v.Zn / 1e3);
  size.setSnn(v.Sn / 1e3);
  size.setRnn(v.rn);
  size.setCnn(v.cn);
  size.setIpp(v.Ip / 1e6);
  size.setZpp(v.Zp / 1e3);
  size.setSpp(v.Sp / 1e3);
  size.setRpp(v.rp);
  size.setCpp(v.cp);
  // An angle buckles about its minor principal axis.
  size.setRmax(v.rp);
  size.setRmin(v.rn);
}

// A flat stands on its edge: its width is the size's depth, its thickness
// the size's width. The properties are the rectangle's, as the size editor
// calculates them (a slender flat's moduli on the 20 t it may count); its
// flange and web are the one plate, as thick as the bar, which a cleat's
// legs and bearing plies take (the editor's calculation leaves a tenth of it
// in the flange).
void FillDefaultFlatSize(SteelMaterialSizeClass& size, const DefaultSteelSection& s) {
  size.setName(s.name);
  size.setDepth(s.d);
  size.setWidth(s.b);
  size.RecalculateProperties();
  size.setFlange_thk(s.tf);
  size.setWeb_thk(s.tw);
  size.setRmax(std::max(size.Rxx(), size.Ryy()));
  size.setRmin(std::min(size.Rxx(), size.Ryy()));
}

}  // namespace

void FillDefaultSteelSize(SteelMaterialSizeClass& size, const DefaultSteelSection& s) {
  using namespace steel_geometry;
  if (DefaultFamilyIn(s.family, {"EA", "UA"})) {
    FillDefaultAngleSize(size, s);
    AddDefaultGradeSlot(size, s);
    return;
  }
  if (s.family == QLatin1String("FL")) {
    FillDefaultFlatSize(size, s);
    AddDefaultGradeSlot(size, s);
    return;
  }
  const bool circular = s.family == QLatin1String("CHS");
  const bool hollow = circular || s.family == QLatin1String("RHS") || s.family == QLatin1String("SHS");
  const bool channel = s.family == QLatin1String("PFC");
  SectionValues v;
  if (circular)
    v = CircularHollow(s.d, s.tw);
  else if (hollow)
    v = RectangularHollow(s.d, s.b, s.tf, s.r);
  else if (channel)
    v = Channel(s.d, s.b, s.tf, s.tw, s.r);
  else
    v = ISection(s.d, s.b, s.tf, s.tw, s.r);

  size.setName(s.name);
  size.setDepth(s.d);
  // A CHS's width is its thread root diameter: unthreaded, the diameter.
  size.setWidth(circular ? s.d : s.b);
  size.setFlange_thk(s.tf);
  size.setWeb_thk(s.tw);
  if (!hollow) size.setRootRadius(s.r);
  size.setCsa(v.area);
  // Rolled and welded I-sections weigh what their designation says; the
  // others by their area.
  const double designated = hollow || channel ? 0.0 : DefaultDesignationMass(s.name);
  size.setMass(designated > 0 ? designated : v.area * size.density() / 1e6);
  SetDefaultAxisValues(size, v, s.d);
  // Cx along the depth, Cy across the width (from the back of a channel);
  // a CHS keeps 0 as the size's own calculation does.
  size.setCx(circular ? 0.0 : v.yc);
  size.setCy(circular ? 0.0 : v.xc);
  size.setRmax(std::max(v.rx, v.ry));
  size.setRmin(std::min(v.rx, v.ry));

  AddDefaultGradeSlot(size, s);
}

bool ApplyPublishedRootRadius(SteelMaterialSizeClass& size) {
  // Read once; data the program cannot read leaves every size as it is.
  static const QHash<QString, DefaultSteelSection> published = [] {
    QHash<QString, DefaultSteelSection> byName;
    try {
      for (const DefaultSteelSection& s :
           ReadDefaultOpenSections(DefaultDataFile(QStringLiteral("steel/AUS_open_sections.csv")),
                                   QStringLiteral("AUS_open_sections.csv")))
        byName.insert(s.name, s);
    } catch (const EDefaultDataError&) {
      byName.clear();
    }
    // Angles have a table of their own; one that cannot be read leaves the
    // open sections' radii as they are.
    try {
      for (const DefaultSteelSection& s :
           ReadDefaultAngleSections(DefaultDataFile(QStringLiteral("steel/AUS_angle_sections.csv")),
                                    QStringLiteral("AUS_angle_sections.csv")))
        byName.insert(s.name, s);
    } catch (const EDefaultDataError&) {
    }
    return byName;
  }();
  const auto found = published.constFind(size.name());
  if (found == published.constEnd()) return false;
  const DefaultSteelSection& s = *found;
  // A size of the same name but other dimensions is the user's own.
  const auto same = [](double a, double b) { return std::fabs(a - b) <= 0.005; };
  if (!same(size.depth(), s.d) || !same(size.Getwidth(), s.b) || !same(size.flange_thk(), s.tf) ||
      !same(size.web_thk(), s.tw))
    return false;
  size.setRootRadius(s.r);
  return true;
}

std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(const QByteArray& openSections,
                                                                          const QByteArray& hollowSections,
                                                                          VeskObjectClass* parent) {
  return BuildDefaultSteelMaterials(openSections, hollowSections, QByteArray(), parent);
}

std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(const QByteArray& openSections,
                                                                          const QByteArray& hollowSections,
                                                                          const QByteArray& angleSections,
                                                                          VeskObjectClass* parent) {
  return BuildDefaultSteelMaterials(openSections, hollowSections, angleSections, QByteArray(), parent);
}

std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(const QByteArray& openSections,
                                                                          const QByteArray& hollowSections,
                                                                          const QByteArray& angleSections,
                                                                          const QByteArray& flatSections,
                                                                          VeskObjectClass* parent) {
  QList<DefaultSteelSection> sections = ReadDefaultOpenSections(openSections, QStringLiteral("AUS_open_sections.csv"));
  // The hollow data lists each grade's sizes in turn: in size order (outside
  // dimensions, then wall), a size of two grades is one entry in the lists.
  QList<DefaultSteelSection> hollow = ReadDefaultHollowSections(hollowSections, QStringLiteral("AUS_hollow_sections.csv"));
  std::stable_sort(hollow.begin(), hollow.end(), [](const DefaultSteelSection& a, const DefaultSteelSection& b) {
    return std::tie(a.d, a.b, a.tw) < std::tie(b.d, b.b, b.tw);
  });
  sections += hollow;
  if (!angleSections.isEmpty())
    sections += ReadDefaultAngleSections(angleSections, QStringLiteral("AUS_angle_sections.csv"));
  if (!flatSections.isEmpty())
    sections += ReadDefaultFlatSections(flatSections, QStringLiteral("AUS_flat_sections.csv"));

  static const struct {
    const char* family;
    const char* name;
    ResidualStressTypeSet residual;
  } families[] = {
      {"UB", "Universal Beams", rst_HR},          {"UC", "Universal Columns", rst_HR},
      {"PFC", "Parallel Flange Channels", rst_HR}, {"WB", "Welded Beams", rst_HW},
      {"WC", "Welded Columns", rst_HW},            {"CHS", "Circular Hollow Sections", rst_CF},
      {"RHS", "Rectangular Hollow Sections", rst_CF}, {"SHS", "Square Hollow Sections", rst_CF},
      {"EA", "Equal Angles", rst_HR},             {"UA", "Unequal Angles", rst_HR},
      {"FL", "Flats", rst_HR},
  };
  std::vector<std::unique_ptr<SteelMaterialClass>> result;
  for (const auto& f : families) {
    const QString family = QLatin1String(f.family);
    auto material = SteelMaterialClass::CreateMaterial(parent);
    material->setName(QLatin1String(f.name));
    material->setTypeOfSteel(DefaultSteelKind(family));
    material->setResidualStressType(f.residual);
    for (const DefaultSteelSection& s : sections) {
      if (s.family != family) continue;
      // A hollow section of several grades is one size with a slot for each.
      SteelMaterialSizeClass* size = material->GetSizeByName(s.name);
      if (size && size->GetGradeByName(DefaultGradeName(s.grade)))
        throw EDefaultDataError(QStringLiteral("Line %1 of the data file: the section %2 of grade %3 is listed twice.")
                                    .arg(s.line)
                                    .arg(s.name, s.grade));
      FillDefaultSteelSize(size ? *size : *material->CreateAndAddSize(), s);
    }
    if (material->numberOfSizes() > 0) material->setDefaultSize(material->GetSize(1));
    result.push_back(std::move(material));
  }
  auto bars = SteelMaterialClass::CreateMaterial(parent);
  bars->setName(QLatin1String(kDefaultBarMaterialName));
  bars->setTypeOfSteel(RB);
  bars->setResidualStressType(rst_HR);
  for (const DefaultReinforcingBar& bar : DefaultReinforcingBars()) FillDefaultBarSize(*bars->CreateAndAddSize(), bar);
  bars->setDefaultSize(bars->GetSize(1));
  result.push_back(std::move(bars));
  return result;
}

std::vector<std::unique_ptr<SteelMaterialClass>> BuildDefaultSteelMaterials(VeskObjectClass* parent) {
  return BuildDefaultSteelMaterials(DefaultDataFile(QStringLiteral("steel/AUS_open_sections.csv")),
                                    DefaultDataFile(QStringLiteral("steel/AUS_hollow_sections.csv")),
                                    DefaultDataFile(QStringLiteral("steel/AUS_angle_sections.csv")),
                                    DefaultDataFile(QStringLiteral("steel/AUS_flat_sections.csv")), parent);
}

// ---------------------------------------------------------------------------
// Reinforcing bars and concrete grades

const std::vector<DefaultReinforcingBar>& DefaultReinforcingBars() {
  // AS/NZS 4671's deformed bars: nominal diameters and areas (pi d^2 / 4 to
  // three figures, as the standard gives them).
  static const std::vector<DefaultReinforcingBar> bars = {
      {"N10", 10, 78.5}, {"N12", 12, 113}, {"N16", 16, 201},  {"N20", 20, 314},  {"N24", 24, 452},
      {"N28", 28, 616},  {"N32", 32, 804}, {"N36", 36, 1020}, {"N40", 40, 1260},
  };
  return bars;
}

void FillDefaultBarSize(SteelMaterialSizeClass& size, const DefaultReinforcingBar& bar) {
  size.setName(QLatin1String(bar.name));
  size.setDepth(bar.diameter);
  // Grade D500N: fsy 500 MPa (AS/NZS 4671), set before the size's own
  // calculation would name a blank slot.
  SteelMaterialGradeClass* grade = size.numberOfGrades() > 0 ? size.GetGrade(1) : size.CreateAndAddGrade();
  grade->setName(QStringLiteral("D500N"));
  grade->setGradeValues(500);
  // The round bar's stiffness; the area is the standard's nominal one, the
  // mass that of the nominal diameter at 7850 kg/m3, which the standard's
  // masses round (the rounded area would make N36 8.01 kg/m, not 7.99).
  size.RecalculateProperties();
  size.setCsa(bar.area);
  size.setMass(M_PI * bar.diameter * bar.diameter / 4 * size.density() / 1e6);
  size.setRmax(size.Rxx());
  size.setRmin(size.Rxx());
  size.CalculateGradeDesignValues();
}

const std::vector<DefaultConcreteGrade>& DefaultConcreteGrades() {
  // AS 3600 Table 3.1.2: Ec at the standard strength grades, for concrete of
  // 2400 kg/m3; AS 1379 names the normal-class grades N20 to N50 and the
  // special-class ones by S.
  static const std::vector<DefaultConcreteGrade> grades = {
      {"N20", 20, 24000, 2400}, {"N25", 25, 26700, 2400}, {"N32", 32, 30100, 2400},  {"N40", 40, 32800, 2400},
      {"N50", 50, 34800, 2400}, {"S65", 65, 37400, 2400}, {"S80", 80, 39600, 2400}, {"S100", 100, 42200, 2400},
  };
  return grades;
}

const DefaultConcreteGrade* DefaultConcreteGradeByName(const QString& name) {
  for (const DefaultConcreteGrade& g : DefaultConcreteGrades())
    if (name.compare(QLatin1String(g.name), Qt::CaseInsensitive) == 0) return &g;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Timber grades

namespace {

// A grade of the data that the built-in tables know.
bool DefaultFGradeOf(const QString& grade, FGradeTypeSet& kind) {
  static const char* const names[FGradeCount] = {"F4",   "F5",   "F7",   "F8",   "F11",   "F14",   "F17",
                                                 "F22",  "F27",  "F34",  "GL8",  "GL10",  "GL12",  "GL13",
                                                 "GL17", "GL18", "MGP10", "MGP12", "MGP15", "A17"};
  for (int i = 0; i < FGradeCount; ++i)
    if (grade == QLatin1String(names[i])) {
      kind = FGradeTypeSet(i);
      return true;
    }
  return false;
}

struct DefaultTimberLine {
  const char* name;
  TimberType kind;
  bool softWood;
  bool inGrade;
  const char* gradeType;   // grade_type of the data
  int seasoned;            // -1 any, 0 unseasoned, 1 seasoned
  const char* nameSuffix;  // the data's name ends with it ("" for any)
  const char* sizes;       // material of the section data ("" for none)
};

const DefaultTimberLine kDefaultTimberLines[] = {
    {"Seasoned Softwood", SST, true, false, "F", 1, " Seasoned Softwood", "seasoned softwood"},
    // The data lists no sizes of these two: each takes the range nearest to
    // it, dressed seasoned sizes and sawn unseasoned ones.
    {"Seasoned Hardwood", SST, false, false, "F", 1, " Seasoned Hardwood", "seasoned softwood"},
    {"Unseasoned Softwood", SST, true, false, "F", 0, " Unseasoned Softwood", "unseasoned hardwood"},
    {"Unseasoned Hardwood", SST, false, false, "F", 0, " Unseasoned Hardwood", "unseasoned hardwood"},
    {"MGP Pine", SST, true, true, "MGP", 1, "", "seasoned softwood"},
    // Laminated from softwood.
    {"Glulam", GLB, true, false, "GL", 1, "", "glulam"},
};

// The density row of a grade of the material: the grade's own row, else
// the material's row for every grade (a blank grade). Raises when neither
// is there.
const DefaultTimberDensity& DefaultTimberDensityOf(const std::vector<DefaultTimberDensity>& densities,
                                                   const QString& fileName, const QString& material,
                                                   const QString& grade) {
  const DefaultTimberDensity* found = nullptr;
  for (const DefaultTimberDensity& row : densities) {
    if (row.material != material) continue;
    if (row.grade == grade) found = &row;
    if (row.grade.isEmpty() && !found) found = &row;
  }
  if (!found)
    throw EDefaultDataError(QStringLiteral("The data file \"%1\" has no density for %2 %3.").arg(fileName, material, grade));
  return *found;
}

// Moisture content given to unseasoned grades: above 15 % the calculations
// treat timber as unseasoned.
constexpr int kDefaultUnseasonedMoisture = 25;

void AddDefaultDimensions(TimberMaterialClass& material, const DefaultDataTable& sections, const QString& which) {
  VeskDimensionsCollectionClass* dims = material.dimensionsCollection();
  for (const DefaultDataRow& row : sections.rows) {
    if (sections.Text(row, QStringLiteral("material")) != which) continue;
    // Built-up members are made of these boards, not sizes of their own.
    if (sections.Text(row, QStringLiteral("shape_type")) != QLatin1String("single_board")) continue;
    const double d = sections.Number(row, QStringLiteral("d"));
    const double b = sections.Number(row, QStringLiteral("b"));
    if (!(d > 0) || !(b > 0)) sections.Fail(row, QStringLiteral("the size must be greater than 0."));
    if (!dims->GetExactDepth(d)) dims->CreateAndAddDepth()->setSize(d);
    if (!dims->GetExactWidth(b)) dims->CreateAndAddWidth()->setSize(b);
  }
  // In the order a library read back keeps them, so that its file saves
  // the same.
  dims->SortDepthsList();
  dims->SortWidthsList();
}

}  // namespace

std::vector<DefaultTimberDensity> ReadDefaultTimberDensities(const QByteArray& bytes, const QString& fileName) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, fileName);
  std::vector<DefaultTimberDensity> rows;
  for (const DefaultDataRow& row : table.rows) {
    DefaultTimberDensity d;
    d.material = table.Text(row, QStringLiteral("material"));
    d.grade = table.Text(row, QStringLiteral("grade"));
    d.line = row.line;
    // Timber lies between balsa and the densest ironbark.
    const auto figure = [&](const char* column, bool blankAllowed) {
      const double v = table.Number(row, QLatin1String(column), blankAllowed ? 0 : qQNaN());
      if (blankAllowed && v == 0 && table.Text(row, QLatin1String(column)).isEmpty()) return 0;
      if (!(v >= 100 && v <= 1400)) table.Fail(row, QStringLiteral("the density %1 kg/m3 is not a timber's.").arg(v));
      return int(std::lround(v));
    };
    d.density = figure("density", false);
    d.lighter = figure("lighter", true);
    d.heavier = figure("heavier", true);
    if ((d.lighter > 0) != (d.heavier > 0))
      table.Fail(row, QStringLiteral("the density of %1 gives a lighter or a heavier figure without the other.").arg(d.material));
    if (d.spread() && !(d.lighter < d.heavier && d.density == d.heavier))
      table.Fail(row, QStringLiteral("the density of %1 is not the heavier of its figures %2 and %3 kg/m3, with the "
                                     "lighter below it.")
                          .arg(d.material)
                          .arg(d.lighter)
                          .arg(d.heavier));
    d.source = table.Text(row, QStringLiteral("source"));
    if (d.source.isEmpty()) table.Fail(row, QStringLiteral("the density of %1 names no source.").arg(d.material));
    rows.push_back(std::move(d));
  }
  return rows;
}

const std::vector<DefaultTimberDensity>& DefaultTimberDensities() {
  static const std::vector<DefaultTimberDensity> rows =
      ReadDefaultTimberDensities(DefaultDataFile(QStringLiteral("timber/density_library.csv")),
                                 QStringLiteral("density_library.csv"));
  return rows;
}

std::vector<std::unique_ptr<TimberMaterialClass>> BuildDefaultTimberMaterials(const QByteArray& gradeBytes,
                                                                            const QByteArray& sectionBytes,
                                                                            const QByteArray& densityBytes,
                                                                            VeskObjectClass* parent) {
  const DefaultDataTable grades = DefaultDataTable::Parse(gradeBytes, QStringLiteral("material_library.csv"));
  const DefaultDataTable sections = DefaultDataTable::Parse(sectionBytes, QStringLiteral("section_library.csv"));
  const QString densityFile = QStringLiteral("density_library.csv");
  const std::vector<DefaultTimberDensity> densities = ReadDefaultTimberDensities(densityBytes, densityFile);
  std::vector<std::unique_ptr<TimberMaterialClass>> result;
  for (const DefaultTimberLine& line : kDefaultTimberLines) {
    auto material = std::make_unique<TimberMaterialClass>(parent);
    material->setName(QLatin1String(line.name));
    material->setTypeOfTimber(line.kind);
    material->setSoftWood(line.softWood);
    material->setUseInGrade(line.inGrade);
    // The size texts of its kind, which a material of the default kind
    // would otherwise only get when read back.
    if (material->numberOfSizeFormats() == 0) material->SetDefaultSizeFormatList();
    if (*line.sizes) AddDefaultDimensions(*material, sections, QLatin1String(line.sizes));

    // Base rows of the grades (the data's size-specific rows are the depth
    // factors of in-grade timber, below). The material's note names the
    // source of each density.
    struct GradeDensity {
      QString grade;
      const DefaultTimberDensity& density;
    };
    std::vector<GradeDensity> gradeDensities;
    for (const DefaultDataRow& row : grades.rows) {
      if (grades.Text(row, QStringLiteral("grade_type")) != QLatin1String(line.gradeType)) continue;
      const QString dataName = grades.Text(row, QStringLiteral("name"));
      const QString gradeName = grades.Text(row, QStringLiteral("grade"));
      const bool seasoned = grades.Text(row, QStringLiteral("seasoned")).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
      if (line.seasoned >= 0 && seasoned != (line.seasoned == 1)) continue;
      if (*line.nameSuffix ? !dataName.endsWith(QLatin1String(line.nameSuffix)) : dataName != gradeName) continue;
      FGradeTypeSet kind;
      if (!DefaultFGradeOf(gradeName, kind))
        grades.Fail(row, QStringLiteral("the grade \"%1\" is not known.").arg(gradeName));
      if (material->GetGradeByName(gradeName))
        grades.Fail(row, QStringLiteral("the grade %1 is listed twice.").arg(gradeName));
      TimberGradeClass* grade = material->CreateAndAddGrade();
      grade->setName(gradeName);
      // The built-in tables hold; the density comes from the density data
      // (the grade data's own column holds the shear modulus for the
      // glued-laminated rows, E / 15).
      grade->SetDefaults(kind);
      // Bearing parallel to the grain where the data gives it (the built-in
      // tables do not): the end grain bears on it.
      if (grades.header.contains(QStringLiteral("f_l")))
        if (const double fl = grades.Number(row, QStringLiteral("f_l"), 0); fl > 0) grade->setFl(fl);
      const DefaultTimberDensity& density = DefaultTimberDensityOf(densities, densityFile, material->name(), gradeName);
      grade->setDensity(density.density);
      gradeDensities.push_back({gradeName, density});
      if (!seasoned) grade->setMoisture(kDefaultUnseasonedMoisture);
      grade->setUseInGrade(line.inGrade);
    }

    if (line.inGrade) {
      // Depth factors: a row "MGP10 190mm depth" divided by the grade's own
      // row, for each of the four strengths the data gives.
      for (int i = 1; i <= material->numberOfGrades(); ++i) {
        TimberGradeClass* grade = material->GetGrade(i);
        grade->FixUpDuplicates();
        const DefaultDataRow* base = nullptr;
        for (const DefaultDataRow& row : grades.rows)
          if (grades.Text(row, QStringLiteral("name")) == grade->name()) base = &row;
        for (const DefaultDataRow& row : grades.rows) {
          const QString dataName = grades.Text(row, QStringLiteral("name"));
          const QString prefix = grade->name() + QLatin1Char(' ');
          if (!base || !dataName.startsWith(prefix) || !dataName.endsWith(QLatin1String("mm depth"))) continue;
          bool ok = false;
          const double depth = dataName.mid(prefix.size()).chopped(8).toDouble(&ok);
          if (!ok) grades.Fail(row, QStringLiteral("the depth of \"%1\" is not a number.").arg(dataName));
          NormalisationClass* factors = grade->FindNormalisationForSize(true, depth);
          if (!factors) continue;  // the material has no such depth
          auto ratio = [&](const char* column) {
            const double baseValue = grades.Number(*base, QLatin1String(column));
            if (!(baseValue > 0)) grades.Fail(*base, QStringLiteral("the value for %1 must be greater than 0.").arg(QLatin1String(column)));
            return grades.Number(row, QLatin1String(column)) / baseValue;
          };
          factors->setFb(ratio("f_b"));
          factors->setFt(ratio("f_t"));
          factors->setFs(ratio("f_s"));
          factors->setFc(ratio("f_c"));
        }
      }
    }
    // The note: one density for every grade, or each grade's, by source;
    // where the species spread wide, the heavier figure the grades take for
    // self weight and the lighter one for uplift.
    const auto sameGroup = [](const DefaultTimberDensity& a, const DefaultTimberDensity& b) {
      return a.source == b.source && a.lighter == b.lighter && a.heavier == b.heavier;
    };
    const auto uses = [](const DefaultTimberDensity& d) {
      return d.spread() ? QStringLiteral(" kg/m3 for self weight; where uplift governs, give the grade %1 kg/m3 (").arg(d.lighter)
                        : QStringLiteral(" kg/m3 (");
    };
    std::vector<const DefaultTimberDensity*> groups;
    bool oneDensity = true;
    for (const GradeDensity& g : gradeDensities) {
      if (std::none_of(groups.begin(), groups.end(), [&](const DefaultTimberDensity* d) { return sameGroup(*d, g.density); }))
        groups.push_back(&g.density);
      oneDensity = oneDensity && g.density.density == gradeDensities.front().density.density;
    }
    QString note;
    if (oneDensity && groups.size() == 1) {
      const DefaultTimberDensity& d = *groups.front();
      note = QStringLiteral("Density %1").arg(d.density) + uses(d) + d.source + QLatin1Char(')');
    } else {
      QStringList byGroup;
      for (const DefaultTimberDensity* group : groups) {
        QStringList listed;
        for (const GradeDensity& g : gradeDensities)
          if (sameGroup(g.density, *group)) listed << g.grade + QLatin1Char(' ') + QString::number(g.density.density);
        byGroup << listed.join(QStringLiteral(", ")) + uses(*group) + group->source + QLatin1Char(')');
      }
      note = QStringLiteral("Densities ") + byGroup.join(QStringLiteral("; "));
    }
    if (note.size() > 255)
      throw EDefaultDataError(QStringLiteral("The data file \"%1\": the density sources of %2 do not fit its note.")
                                  .arg(densityFile, material->name()));
    material->setNote(note);
    material->UpdateTimberSizes();
    if (material->numberOfGrades() > 0) result.push_back(std::move(material));
  }
  return result;
}

std::vector<std::unique_ptr<TimberMaterialClass>> BuildDefaultTimberMaterials(VeskObjectClass* parent) {
  return BuildDefaultTimberMaterials(DefaultDataFile(QStringLiteral("timber/material_library.csv")),
                                     DefaultDataFile(QStringLiteral("timber/section_library.csv")),
                                     DefaultDataFile(QStringLiteral("timber/density_library.csv")), parent);
}

void AddDefaultTimberTreatments(const QByteArray& bytes, VeskTimberMaterialCollectionClass& library) {
  const DefaultDataTable table = DefaultDataTable::Parse(bytes, QStringLiteral("treatment_library.csv"));
  for (const DefaultDataRow& row : table.rows) {
    const QString name = table.Text(row, QStringLiteral("name"));
    if (name.isEmpty()) table.Fail(row, QStringLiteral("the treatment has no name."));
    if (library.TreatmentNameAlreadyExists(name, nullptr))
      table.Fail(row, QStringLiteral("the treatment %1 is listed twice.").arg(name));
    if (table.Text(row, QStringLiteral("source")).isEmpty())
      table.Fail(row, QStringLiteral("the treatment %1 names no source.").arg(name));
    VeskTimberTreatmentClass* treatment = library.CreateAndAddTreatment();
    treatment->setName(name);
    treatment->setDescription(table.Text(row, QStringLiteral("description")) + QStringLiteral(" (") +
                              table.Text(row, QStringLiteral("source")) + QLatin1Char(')'));
  }
  library.UpdateMaterialsTreatmentList();
}

void AddDefaultTimberTreatments(VeskTimberMaterialCollectionClass& library) {
  AddDefaultTimberTreatments(DefaultDataFile(QStringLiteral("timber/treatment_library.csv")), library);
}

// ---------------------------------------------------------------------------
// Library files of a new database folder

QStringList CreateDefaultLibraryFiles(const QString& folder) {
  const QDir dir(folder);
  auto anyOf = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (QFileInfo::exists(dir.filePath(QLatin1String(n)))) return true;
    return false;
  };
  // What the loaders read for a job of each code before they would build an
  // empty library: a user's own libraries, however old, win.
  const bool needSteel = !anyOf({"VeskSteelMaterial.3dta", "VeskMaterial.3dta", "SteelSec.Dta"});
  const bool needSteelNZ = !anyOf({"VeskSteelMaterialNZ.3dta", "VeskMaterial.3dta", "SteelSec.Dta"});
  const bool needTimber = !anyOf({"VeskTimberMaterial.3dta", "VeskMaterial.3dta", "TimbProp.dta", "Timber.dta"});
  const bool needConcrete = !anyOf({"VeskConcreteMaterial.3dta", "VeskMaterial.3dta"});
  QStringList written;
  if (!needSteel && !needSteelNZ && !needTimber && !needConcrete) return written;

  // Build every library before writing any, so bad data writes nothing.
  auto steel = std::make_unique<VeskSteelMaterialCollectionClass>(nullptr);
  auto steelNZ = std::make_unique<VeskSteelMaterialCollectionClass>(nullptr);
  auto timber = std::make_unique<VeskTimberMaterialCollectionClass>(nullptr);
  auto concrete = std::make_unique<VeskConcreteMaterialCollectionClass>(nullptr);
  for (VeskSteelMaterialCollectionClass* library : {steel.get(), steelNZ.get()}) {
    // New Zealand takes the sections, flats and plate grades of the joint
    // standards (AS/NZS 3679.1, 3679.2, 1163, 3678), but not the N bars:
    // NZS 3101 reinforces with the ductility class E bars (300E, 500E).
    const bool australian = library == steel.get();
    if (!(australian ? needSteel : needSteelNZ)) continue;
    std::int32_t n = 0;
    for (auto& m : BuildDefaultSteelMaterials(library)) {
      if (!australian && m->typeOfSteel() == RB) continue;
      m->setSortNumber(++n);
      library->RestoreObject(std::move(m));
    }
    // A steel support takes a grade of the library: without one no steel
    // beam could stand on steel. The plate grades of AS/NZS 3678 by name.
    for (int strength : {250, 300, 350}) {
      SteelSupportGradeClass* grade = library->CreateAndAddGrade();
      grade->setName(QString::number(strength));
      grade->setStrength(strength);
    }
  }
  if (needTimber) {
    std::int32_t n = 0;
    for (auto& m : BuildDefaultTimberMaterials(timber.get())) {
      m->setSortNumber(++n);
      timber->RestoreObject(std::move(m));
    }
    timber->CreateLaminations();
    AddDefaultTimberTreatments(*timber);
  }
  if (needConcrete) {
    // The grades a concrete support bears on and a section's grades are
    // copied from; sections are the user's own.
    for (const DefaultConcreteGrade& g : DefaultConcreteGrades()) {
      ConcreteMaterialGradeClass* grade = concrete->CreateAndAddGrade();
      grade->setName(QLatin1String(g.name));
      grade->setStrength(g.strength);
    }
  }
  const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
  if (needSteel) {
    steel->SaveCollection(path, mct_Australia, nullptr);
    written << VeskSteelMaterialCollectionClass::FileNameOf(mct_Australia);
  }
  if (needSteelNZ) {
    steelNZ->SaveCollection(path, mct_NewZealand, nullptr);
    written << VeskSteelMaterialCollectionClass::FileNameOf(mct_NewZealand);
  }
  if (needTimber) {
    timber->SaveCollection(path, mct_Australia, nullptr);
    written << VeskTimberMaterialCollectionClass::FileName(mct_Australia);
  }
  if (needConcrete) {
    concrete->SaveCollection(path, mct_Australia, nullptr);
    written << VeskConcreteMaterialCollectionClass::FileNameOf(mct_Australia);
  }
  return written;
}
