#include "VeskSteelSizeSortMenu.h"

#include <algorithm>
#include <initializer_list>

#include "VeskSteelSizeFields.h"

namespace {

struct KeyRow {
  const char* word;
  const char* caption;
};
// In order of the key: order numbers 2k and 2k + 1.
const KeyRow kKeys[kSteelSortKeyCount] = {
    {"Name", "Sort by name"},
    {"Depth", "Sort by depth"},
    {"Width", "Sort by width"},
    {"D", "Sort by D"},
    {"Sp1", "Sort by sp1"},
    {"Mass", "Sort by mass"},
    {"FlangeThicknes", "Sort by flange thicknes"},
    {"WebThicknes", "Sort by web thicknes"},
    {"YMod", "Sort by youngs modulus"},
    {"CSA", "Sort by CSA"},
    {"Cost", "Sort by cost"},
    {"Ixx", "Sort by Ixx"},
    {"Zxx", "Sort by Zxx"},
    {"Sxx", "Sort by Sxx"},
    {"Rxx", "Sort by Rxx"},
    {"Cx", "Sort by Cx"},
    {"Iyy", "Sort by Iyy"},
    {"Zyy", "Sort by Zyy"},
    {"Syy", "Sort by Syy"},
    {"Ryy", "Sort by Ryy"},
    {"Cy", "Sort by Cy"},
    {"Jxy", "Sort by Jxy"},
    {"Iw", "Sort by Iw"},
    {"Zmax", "Sort by Zmax"},
    {"Zmin", "Sort by Zmin"},
    {"Rw", "Sort by Rw"},
    {"Ro", "Sort by Ro"},
    {"D1", "Sort by D1"},
    {"Xs", "Sort by Xs"},
    {"Aesa", "Sort by Aesa"},
    {"GJf", "Sort by GJf"},
    {"Ae", "Sort by Ae"},
};

enum Key {
  kName, kDepth, kWidth, kD, kSp1, kMass, kFlange, kWeb, kYMod, kCSA, kCost,
  kIxx, kZxx, kSxx, kRxx, kCx, kIyy, kZyy, kSyy, kRyy, kCy,
  kJxy, kIw, kZmax, kZmin, kRw, kRo, kD1, kXs, kAesa, kGJf, kAe,
};

bool Valid(int key) { return key >= 0 && key < kSteelSortKeyCount; }

}  // namespace

QString VeskSteelSizeSortMenu::KeyWord(int key) { return Valid(key) ? QString::fromLatin1(kKeys[key].word) : QString(); }

bool VeskSteelSizeSortMenu::Visible(int key, SteelType k) {
  switch (key) {
    case kWidth: return !SteelKindIn(k, {EA, CHS, RB});
    case kD: return SteelKindIn(k, {ZPR, CPR, TH});
    case kSp1: return k == TH;
    case kFlange: return !SteelKindIn(k, {CHS, RB, MSF, TH});
    case kWeb: return !SteelKindIn(k, {EA, ZPR, CPR, RHS, SHS, UA, MSF});
    case kSxx: return !SteelKindIn(k, {ZPR, CPR, LSB, TH});
    case kCx: return !SteelKindIn(k, {EA, CHS, RB, UA});
    case kIyy:
    case kZyy:
    case kRyy: return !SteelKindIn(k, {EA, CHS, RB, SHS});
    case kSyy: return !SteelKindIn(k, {EA, CHS, RB, ZPR, CPR, SHS, LSB, TH});
    case kCy: return !SteelKindIn(k, {EA, CHS, RB, SHS, UA});
    case kJxy: return k != IT;
    case kIw: return !SteelKindIn(k, {CHS, RB, IT, MSF});
    case kZmax:
    case kZmin: return false;
    case kRw:
    case kAesa:
    case kGJf: return IsColdFormedFour(k);
    case kRo: return SteelKindIn(k, {SP, LSB});
    case kD1:
    case kXs:
    case kAe: return IsColdFormedGroup(k);
    default: return Valid(key);
  }
}

QString VeskSteelSizeSortMenu::Caption(int key, SteelType k) {
  if (!Valid(key)) return {};
  switch (key) {
    case kDepth:
      if (SteelKindIn(k, {CHS, RB})) return QStringLiteral("Sort by diameter");
      if (k == IT) return QStringLiteral("Sort by stem depth");
      return QStringLiteral("Sort by depth");
    case kD:
      if (k == TH) return QStringLiteral("Sort by top width");
      if (SteelKindIn(k, {ZPR, CPR})) return QStringLiteral("Sort by lip");
      break;
    case kSp1:
      if (k == TH) return QStringLiteral("Sort by bottom lip width");
      break;
    case kFlange:
      if (SteelKindIn(k, {EA, ZPR, CPR, RHS, SHS, UA})) return QStringLiteral("Sort by thickness");
      return SteelKindIn(k, {SP, LSB}) ? QStringLiteral("Sort by flange depth") : QStringLiteral("Sort by flange thickness");
    case kWeb:
      return SteelKindIn(k, {CHS, SP, LSB, TH}) ? QStringLiteral("Sort by thickness") : QStringLiteral("Sort by web thickness");
    case kIw: return SteelKindIn(k, {RHS, SHS}) ? QStringLiteral("Sort by Ixy") : QStringLiteral("Sort by Iw");
    default: break;
  }
  if (key >= kIxx && key <= kCy) {
    const bool xItem = key <= kCx;
    const QChar letter = QLatin1Char("IZSRC"[(key - kIxx) % 5]);
    QString axis;
    if (IsColdFormedGroup(k))
      axis = xItem ? QStringLiteral("X axis - Full") : QStringLiteral("Y axis - Full");
    else if (k == EA)
      axis = QStringLiteral("N-P axis");
    else if (k == UA)
      axis = QStringLiteral("N axis");
    else if (SteelKindIn(k, {CHS, RB, SHS}))
      axis = QStringLiteral("X-Y axis");
    else
      axis = xItem ? QStringLiteral("X axis") : QStringLiteral("Y axis");
    return QStringLiteral("Sort by ") + letter + QStringLiteral(" (") + axis + QStringLiteral(")");
  }
  return QString::fromLatin1(kKeys[key].caption);
}
