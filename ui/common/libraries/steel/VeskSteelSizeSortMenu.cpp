/*
 * Decides which sort keys a section kind offers and what each menu item says, working on plain
 * integer keys. Visible and Caption do not consult each other: Caption also words keys that
 * Visible hides, so a menu has to ask Visible first.
 */
#include "VeskSteelSizeSortMenu.h"

#include <algorithm>
#include <initializer_list>

#include "VeskSteelSizeFields.h"

namespace {

// The values run on from sk_Name without gaps and must keep the order of the shared keys. Since
// key k stands for orders 2k and 2k + 1, a key inserted in the middle would shift the order
// numbers of all that follow.
enum Key {
  kName = sk_Name, kDepth, kWidth, kD, kSp1, kMass, kFlange, kWeb, kYMod, kCSA, kCost,
  kIxx, kZxx, kSxx, kRxx, kCx, kIyy, kZyy, kSyy, kRyy, kCy,
  kJxy, kIw, kZmax, kZmin, kRw, kRo, kD1, kXs, kAesa, kGJf, kAe,
};

bool Valid(int key) { return SectionSortKeyValid(key); }

}  // namespace

QString VeskSteelSizeSortMenu::KeyWord(int key) { return SectionSortKeyWord(key); }

bool VeskSteelSizeSortMenu::Visible(int key, SteelType k) {
  switch (key) {
    // These lists are kept apart from the field lists: a CHS shows its thread root as a field but
    // offers no sort by it.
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
    // Keys without a case, such as kName, kMass and kCost, are offered for every kind; a number
    // that is no key is refused.
    default: return Valid(key);
  }
}

QString VeskSteelSizeSortMenu::Caption(int key, SteelType k) {
  // Stops a number outside the keys from reaching the shared caption helper.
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
  // Keys that were not worded above end here. Both axis texts are passed whatever the key; kinds
  // with one joint axis, such as CHS, pass the same text twice.
  if (IsColdFormedGroup(k)) return SectionAxisSortCaption(key, QStringLiteral("X axis - Full"), QStringLiteral("Y axis - Full"));
  if (k == EA) return SectionAxisSortCaption(key, QStringLiteral("N-P axis"), QStringLiteral("N-P axis"));
  if (k == UA) return SectionAxisSortCaption(key, QStringLiteral("N axis"), QStringLiteral("N axis"));
  if (SteelKindIn(k, {CHS, RB, SHS})) return SectionAxisSortCaption(key, QStringLiteral("X-Y axis"), QStringLiteral("X-Y axis"));
  return SectionAxisSortCaption(key, QStringLiteral("X axis"), QStringLiteral("Y axis"));
}
