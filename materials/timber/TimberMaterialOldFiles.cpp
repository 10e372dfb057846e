// A timber material read from the species ini file of older versions.
#include <QStringList>
#include <cmath>

#include "TimberMaterial.h"
#include "VeskLegacyIniFile.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

namespace {

// The text as a real; false when it is none.
bool TimberIniReal(const QString& text, double& value) {
  // Blank text is turned away before the conversion. Infinity and NaN fail the last test, when
  // value has already been overwritten, so callers use value only after a true result.
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  try {
    value = XMLTextToReal(t);
  } catch (const EConvertError&) {
    return false;
  }
  return std::isfinite(value);
}

// Blank-separated items into values[0..n); an item stored only when it
// converts to a real above 0.
void TimberIniPositiveItems(const QString& text, double* values, int n) {
  // Positions are kept: with "0.5 x 1.2" the first and third values are set and the second stays
  // as the caller filled it. A short list leaves the tail untouched, so the caller must fill the
  // array beforehand.
  const QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int i = 0; i < n && i < items.size(); ++i) {
    double v = 0;
    if (TimberIniReal(items.at(i), v) && v > 0) values[i] = v;
  }
}

// A whole number of millimetres; 0 when the text is none.
double TimberIniUnderSize(const QString& text) {
  // Halves round away from zero: 2.4 gives 2, 2.5 gives 3 and -2.5 gives -3. A magnitude above 1e9
  // counts as no number.
  double v = 0;
  if (!TimberIniReal(text, v) || std::abs(v) > 1e9) return 0;
  return std::round(v);
}

}  // namespace

// The material's name is the section name, and the start of other section names. The order
// matters: kind first, then grades, then dimensions, because the normalisation step pairs grades
// with dimensions that must already exist.
void TimberMaterialClass::LoadFromFile(const QString& fileName) {
  const TLegacyIniFile ini(fileName);
  const QString m = name();
  TimberMaterialSaveDataType& d = timberData;

  d.UseInGrade = ini.ReadBool(m, QStringLiteral("Use Ingrade"), true);
  d.Manufactured = ini.ReadBool(m, QStringLiteral("Manufactured"), false);
  d.Composite = ini.ReadBool(m, QStringLiteral("CompositeSteelTimber"), false);
  d.SoftWood = ini.ReadBool(m, QStringLiteral(" Softwood"), false);
  d.RoundTimber = ini.ReadBool(m, QStringLiteral("Round Timber"), false);
  d.GlueLam = ini.ReadBool(m, QStringLiteral("GlueLam"), true);
  d.LamsVertical = ini.ReadBool(m, QStringLiteral("Lams Vertical"), false);
  d.RadiataPine = ini.ReadBool(m, QStringLiteral("Round Species"), false);
  // Shared by the real reads below. Text that is no number leaves the field as it was, while an
  // absent key reads as "0" and does set the field to 0.
  double v = 0;
  if (TimberIniReal(ini.ReadString(m, QStringLiteral("PreCamber"), QStringLiteral("0")), v)) d.PreCamberRadius = v;
  // Both undersizes are read once here and given to every depth or width created further down.
  const QString underSection = m + QStringLiteral(" UnderSize Limits");
  const double depthUnderSize = TimberIniUnderSize(ini.ReadString(underSection, QStringLiteral("Depth"), QStringLiteral("0")));
  const double widthUnderSize = TimberIniUnderSize(ini.ReadString(underSection, QStringLiteral("Width"), QStringLiteral("0")));
  if (TimberIniReal(ini.ReadString(m, QStringLiteral("J2"), QStringLiteral("0")), v)) d.J21 = v;
  if (TimberIniReal(ini.ReadString(m, QStringLiteral("J2_2"), QStringLiteral("0")), v)) d.J22 = v;
  d.LaminationThickness = ini.ReadInteger(m, QStringLiteral("LaminationThickness"), 10);
  d.SteelDiameter = ini.ReadInteger(m, QStringLiteral("SteelDiameter"), 18);
  d.ESteel = ini.ReadInteger(m, QStringLiteral("ESteel"), 200000);
  d.J2WidthCheck = ini.ReadInteger(m, QStringLiteral("J2WidthCheck"), 0);
  d.EndBearLengthMin = ini.ReadInteger(m, QStringLiteral("End Bearing"), 35);
  d.InterBearLengthMin = ini.ReadInteger(m, QStringLiteral("Internal Bearing"), 70);
  d.EndBearLengthMax = ini.ReadInteger(m, QStringLiteral("End Bearing Max"), 35);
  VeskStoreText(d.Note, ini.ReadString(m, QStringLiteral("Notes"), QString()));
  // Seeded with the present factors, so an item that is missing or not above 0 keeps its old
  // value.
  double k12[2] = {d.K12X, d.K12Y};
  TimberIniPositiveItems(ini.ReadString(m, QStringLiteral("K12"), QStringLiteral("1 1")), k12, 2);
  d.K12X = k12[0];
  d.K12Y = k12[1];
  static const char* const suffixes[] = {"", "2", "3"};
  // The keys run CHI, CHI2, CHI3 for indexes 0 to 2, and likewise for bending. An absent key gives
  // 0.8, not the record's initial 1.0; a value of 0 or below is ignored.
  for (int i = 0; i < 3; ++i) {
    const QString suffix = QString::fromLatin1(suffixes[i]);
    const double shear = ini.ReadReal(m, QStringLiteral("CHI") + suffix, 0.8);
    if (shear > 0) limitStateData.ChiShear[i] = shear;
    const double bending = ini.ReadReal(m, QStringLiteral("CHI Bending") + suffix, 0.8);
    if (bending > 0) limitStateData.ChiBending[i] = bending;
  }
  const QString k1Defaults = QStringLiteral("0.53 0.88 1.14 1.40 1.75 1.75");
  TimberIniPositiveItems(ini.ReadString(m, QStringLiteral("K1 Values"), k1Defaults), workingStressData.K1, 6);
  TimberIniPositiveItems(ini.ReadString(m, QStringLiteral("K1 Values LS"), k1Defaults), limitStateData.K1, 6);
  d.UseK1 = ini.ReadBool(m, QStringLiteral("Use K1"), false);
  workingStressData.F_t_web = ini.ReadReal(m, QStringLiteral("F_t_web"), 10.4);
  limitStateData.F_t_web = ini.ReadReal(m, QStringLiteral("F_t_web LS"), 10.4);

  // The first flag that is set wins. GlueLam comes last because it reads as true when its key is
  // absent, and would otherwise hide a round or composite material. With no flag set the kind
  // stays unchanged.
  if (d.Manufactured)
    setTypeOfTimber(MIB);
  else if (d.RoundTimber)
    setTypeOfTimber(RT);
  else if (d.Composite)
    setTypeOfTimber(CST);
  else if (d.GlueLam)
    setTypeOfTimber(GLB);

  // The material owns its grades, so both links are dropped before the list is cleared; they would
  // otherwise point at deleted grades.
  p_DefaultGrade = nullptr;
  currentGrade = nullptr;
  p_Grades.Clear();
  QStringList keys;
  // This section name carries no material name, so every material read from the same file gets
  // these grades. The keys themselves are the grade names.
  ini.ReadSection(QStringLiteral("AS1720 Properties"), keys);
  for (const QString& key : keys) {
    TimberGradeClass* grade = CreateAndAddGrade();
    grade->setName(key);
    grade->LoadFromFile(fileName);
  }
  // Each in-grade key makes two objects of the same name, a grade and an I-beam code, whatever the
  // material's kind.
  ini.ReadSection(m + QStringLiteral(" Ingrade Properties"), keys);
  for (const QString& key : keys) {
    TimberGradeClass* grade = CreateAndAddGrade();
    grade->setName(key);
    grade->setUseInGrade(true);
    grade->LoadFromFile(fileName);
    ManufacturedCodeClass* code = CreateAndAddIBeamCode();
    code->setName(key);
    code->LoadFromFile(fileName);
  }
  // Looked up only now that the grades exist. If none matches, the link stays null and
  // defaultGrade() falls back to the first grade of the material's in-grade kind.
  if (TimberGradeClass* grade = GetGradeByName(ini.ReadString(m, QStringLiteral("Default Grade"), QString())))
    setDefaultGrade(grade);

  for (const bool isDepth : {true, false}) {
    ini.ReadSection(m + (isDepth ? QStringLiteral(" Depth") : QStringLiteral(" Width")), keys);
    for (const QString& key : keys) {
      double size = 0;
      // The key is the size itself, so a key such as "90" makes a 90 mm dimension and one that is
      // no number is skipped.
      if (!TimberIniReal(key, size)) continue;
      DimensionClass* dimension = isDepth ? static_cast<DimensionClass*>(p_Dimensions->CreateAndAddDepth())
                                          : static_cast<DimensionClass*>(p_Dimensions->CreateAndAddWidth());
      dimension->setSize(size);
      dimension->setUnderSize(isDepth ? depthUnderSize : widthUnderSize);
    }
  }

  RenumberComponents();
  // Every grade is given every depth, then every width: 10 grades with 5 depths and 4 widths make
  // 90 calls. The dimension getters count from 1.
  for (const bool isDepth : {true, false}) {
    const int n = isDepth ? p_Dimensions->numberOfDepths() : p_Dimensions->numberOfWidths();
    for (int i = 1; i <= n; ++i) {
      DimensionClass* dimension = isDepth ? static_cast<DimensionClass*>(p_Dimensions->GetDepth(i))
                                          : static_cast<DimensionClass*>(p_Dimensions->GetWidth(i));
      for (const auto& g : p_Grades) g->UpdateNormalisationList(dimension, true, isDepth);
    }
  }
  for (const auto& g : p_Grades) g->LoadNormalisationDataFromFile(fileName);

  const QString format = ini.ReadString(m, QStringLiteral("TimberDisplayFormat"), QString());
  if (format.isEmpty()) return;
  // Defaults are built only when there are no entries, so existing ones are kept and merely
  // updated below.
  if (numberOfSizeFormats() == 0) SetDefaultSizeFormatList();
  for (int i = 1; i <= numberOfSizeFormats(); ++i) {
    MaterialSizeFormatClass* entry = GetSizeFormat(i);
    const QString code = entry->code();
    // An empty code is ruled out first, since indexOf would find it at position 0 and switch the
    // entry on.
    const qsizetype at = code.isEmpty() ? -1 : format.indexOf(code, 0, Qt::CaseSensitive);
    if (at < 0) continue;
    entry->setApply(true);
    const qsizetype from = at + code.size();
    // The entry's text runs from the end of its code to the next opening angle bracket, trimmed.
    // If no bracket follows, or it follows at once, the entry is still applied but keeps its old
    // text.
    const qsizetype next = format.indexOf(QLatin1Char('<'), from);
    if (next > from) entry->setText(format.mid(from, next - from).trimmed());
  }
}
