#include "VeskSectionFields.h"

#include <algorithm>
#include <iterator>

#include "VeskTextUtils.h"

namespace {

using R = VeskRoundingRule;
constexpr const char* kI = "Ixx for Full Section CSA";

// In the order of VeskSectionField.
const VeskSectionFieldText kTexts[] = {
    {"ebDepth", "depth", "Depth", "mm", "Depth or height of the section", R::Distance, 0},
    {"ebWidth", "width", " Width", "mm", "Width or breadth of the section", R::Distance, 0},
    {"ebD", "D", "D", "mm", "Diameter", R::Distance, 0},
    {"ebSp1", "sp1", "Sp1", "mm", "", R::Distance, 0},
    {"ebDensity", "Density", "Density", "kg//m/p3/n/", "Density", R::Force, 0},
    {"ebMass", "Mass", "Mass", "kg//m", "Mass", R::Force, 0},
    {"ebFlange_thk", "Flange Thickness", "Flange thickness", "mm", "Overall flange thickness", R::Distance, 0},
    {"ebWeb_thk", "Web Thickness", " Web thickness", "mm", " Web Thickness", R::Distance, 0},
    {"ebYmod", "Youngs modulus", "Youngs modulus", "MPa", "Youngs Modulus (E)", std::nullopt, 0},
    {"ebCsa", "CSA", "CSA", "mm/p2/n", "Full cross section area of current profile", R::Area, 0},
    {"ebJxy", "Jxy", "J/bxy/n", "10/p3/n mm/p4/n", "Torsion constant", R::Inertia, 0},
    {"ebIw", "Iw", "I/bw/n", "10/p9/n mm/p6/n", " Warping constant", R::Inertia, 0},
    {"ebZmax", "Zmax", "Z/bmax/n", "10/p3/n mm/p3/n", "Max section modulas", R::Inertia, 3},
    {"ebZmin", "Zmin", "Z/bmin/n", "10/p3/n mm/p3/n", "Minimum section modulas", R::Inertia, 3},
    {"ebRw", "Rw", "R/bw/n", "mm", "Inside Web Radius", R::Distance, 0},
    {"ebRo", "Ro", "R/bo/n", "mm", "Outside Flange Radius", R::Distance, 0},
    {"ebD1", "D1", "D/b1/n", "mm", "Web Flat Depth", R::Distance, 0},
    {"ebXs", "Xs", "X/bs/n", "mm", "X dist to shear centre", R::Distance, 0},
    {"ebAesa", "Aesa", "A/besa/n", "mm/p2/n //m", "External Surface area  sq.m /m", R::Area, 0},
    {"ebGJf", "GJf", "GJ/bf/n", "10/p6/n Nmm/p2/n", "Torsional Rigidity of Flange", R::Inertia, 3},
    {"ebAe", "Ae", "A/be/n", "mm/p2/n", "Effective Cross Section Area", R::Area, 0},
    {"ebIxx", "Ixx", "I", "10/p6/n mm/p4/n", kI, R::Inertia, 3},
    {"ebZxx", "Zxx", "Z", "10/p3/n mm/p3/n", "Zxx of Full Section", R::Inertia, 3},
    {"ebSxx", "Sxx", "S", "10/p3/n mm/p3/n", "Sxx plastic section modulus", R::Inertia, 3},
    {"ebRxx", "Rxx", "R", "mm", "Rxx radius of gyration", R::Distance, 1},
    {"ebCx", "Cx", "C", "mm", "Cxx centroid", R::Distance, 1},
    {"ebIefx", "Iefx", "I", "10/p6/n mm/p4/n", "Ixx for Effective CSA", R::Inertia, 3},
    {"ebZefx", "Zefx", "Z", "10/p3/n mm/p3/n", "Zxx of effective Section", R::Inertia, 3},
    {"ebIyy", "Iyy", "I", "10/p6/n mm/p4/n", "Iyy for Full Section CSA", R::Inertia, 3},
    {"ebZyy", "Zyy", "Z", "10/p3/n mm/p3/n", "Zyy of Full Section", R::Inertia, 3},
    {"ebSyy", "Syy", "S", "10/p3/n mm/p3/n", "Syy plastic section modulus", R::Inertia, 3},
    {"ebRyy", "Ryy", "R", "mm", "Ryy radius of gyration", R::Distance, 1},
    {"ebCy", "Cy", "C", "mm", "Cyy centroid", R::Distance, 1},
    {"ebInn", "Inn", "I", "10/p6/n mm/p4/n", "Iyy for Full Section CSA", R::Inertia, 3},
    {"ebZnn", "Znn", "Z", "10/p3/n mm/p3/n", "Zyy of Full Section", R::Inertia, 3},
    {"ebSnn", "Snn", "S", "10/p3/n mm/p3/n", "Syy plastic section modulus", R::Inertia, 3},
    {"ebRnn", "Rnn", "R", "mm", "Ryy radius of gyration", R::Distance, 1},
    {"ebCn", "Cn", "C", "mm", "Cyy centroid", R::Distance, 1},
    {"ebIpp", "Ipp", "I", "10/p6/n mm/p4/n", "Iyy for Full Section CSA", R::Inertia, 3},
    {"ebZpp", "Zpp", "Z", "10/p3/n mm/p3/n", "Zyy of Full Section", R::Inertia, 3},
    {"ebSpp", "Spp", "S", "10/p3/n mm/p3/n", "Syy plastic section modulus", R::Inertia, 3},
    {"ebRpp", "Rpp", "R", "mm", "Ryy radius of gyration", R::Distance, 1},
    {"ebCp", "Cp", "C", "mm", "Cyy centroid", R::Distance, 1},
    {"ebIeyL", "Ieyl", "I", "10/p6/n mm/p4/n", "Iyy for effective area - about NAyy on web side", R::Inertia, 3},
    {"ebZeyL", "Zeyl", "Z", "10/p3/n mm/p3/n", "Zyy about NAyy on web side", R::Inertia, 3},
    {"ebIeyR", "Ieyr", "I", "10/p6/n mm/p4/n", "Iyy for effective area - about NAyy on Flange side", R::Inertia, 3},
    {"ebZeyR", "Zeyr", "Z", "10/p3/n mm/p3/n", "Zyy about NAyy on Flange side", R::Inertia, 3},
};
static_assert(std::size(kTexts) == kSectionFieldCount);

struct KeyRow {
  const char* word;
  const char* caption;
};
// In order of the key: order numbers 2k and 2k + 1.
const KeyRow kKeys[kSectionSortKeyCount] = {
    {"Name", "Sort by name"},        {"Depth", "Sort by depth"},
    {"Width", "Sort by width"},      {"D", "Sort by D"},
    {"Sp1", "Sort by sp1"},          {"Mass", "Sort by mass"},
    {"FlangeThicknes", "Sort by flange thicknes"},
    {"WebThicknes", "Sort by web thicknes"},
    {"YMod", "Sort by youngs modulus"},
    {"CSA", "Sort by CSA"},          {"Cost", "Sort by cost"},
    {"Ixx", "Sort by Ixx"},          {"Zxx", "Sort by Zxx"},
    {"Sxx", "Sort by Sxx"},          {"Rxx", "Sort by Rxx"},
    {"Cx", "Sort by Cx"},            {"Iyy", "Sort by Iyy"},
    {"Zyy", "Sort by Zyy"},          {"Syy", "Sort by Syy"},
    {"Ryy", "Sort by Ryy"},          {"Cy", "Sort by Cy"},
    {"Jxy", "Sort by Jxy"},          {"Iw", "Sort by Iw"},
    {"Zmax", "Sort by Zmax"},        {"Zmin", "Sort by Zmin"},
    {"Rw", "Sort by Rw"},            {"Ro", "Sort by Ro"},
    {"D1", "Sort by D1"},            {"Xs", "Sort by Xs"},
    {"Aesa", "Sort by Aesa"},        {"GJf", "Sort by GJf"},
    {"Ae", "Sort by Ae"},
};

}  // namespace

const VeskSectionFieldText& SectionFieldText(VeskSectionField field) {
  return kTexts[std::clamp(static_cast<int>(field), 0, kSectionFieldCount - 1)];
}

QString SectionGreaterThan0(const QString& name) {
  return QStringLiteral("The value for ") + name + QStringLiteral(" must be greater than 0.");
}
QString SectionTwoDecimals(double v) { return FormatFloatDecimals(2, 2, v, 0); }
QString SectionGeneralNumber(double v) { return QString::number(v, 'g', 15); }

QString SectionSortKeyWord(int key) { return SectionSortKeyValid(key) ? QString::fromLatin1(kKeys[key].word) : QString(); }
QString SectionSortKeyCaption(int key) {
  return SectionSortKeyValid(key) ? QString::fromLatin1(kKeys[key].caption) : QString();
}

QString SectionAxisSortCaption(int key, const QString& xAxis, const QString& yAxis) {
  if (key < sk_Ixx || key > sk_Cy) return SectionSortKeyCaption(key);
  const QChar letter = QLatin1Char("IZSRC"[(key - sk_Ixx) % 5]);
  return QStringLiteral("Sort by ") + letter + QStringLiteral(" (") + (key <= sk_Cx ? xAxis : yAxis) +
         QStringLiteral(")");
}
