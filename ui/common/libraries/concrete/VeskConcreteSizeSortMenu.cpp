/*
 * Decides which sort keys a section kind offers and how each reads in the menu. Visible and
 * Caption are independent lookups: Caption also gives a text for a key that Visible hides, so a
 * menu has to ask both. The chosen key becomes an order number through OrderNumber, where key 3
 * descending is 7, and ItemTicked finds key 3 again from 7 / 2.
 */
#include "VeskConcreteSizeSortMenu.h"

#include "VeskConcreteSizeFields.h"

// Kept apart from VeskConcreteSizeFields::Visible, and the two differ: ct_CHS shows a Width field
// but offers no sort by it. A change to one does not reach the other.
bool VeskConcreteSizeSortMenu::Visible(int key, ConcreteType k) {
  switch (key) {
    case sk_Width: return !ConcreteKindIn(k, {ct_EA, ct_CHS});
    case sk_D:
    case sk_Sp1:
    case sk_Zmax:
    case sk_Zmin: return ConcreteKindIn(k, {ct_UDO, ct_NotDef});
    case sk_Flange: return !ConcreteKindIn(k, {ct_CHS, ct_MSF});
    case sk_Web: return !ConcreteKindIn(k, {ct_EA, ct_RHS, ct_SHS, ct_UA, ct_MSF});
    case sk_Cx: return !ConcreteKindIn(k, {ct_EA, ct_CHS, ct_UA});
    case sk_Iyy:
    case sk_Zyy:
    case sk_Syy:
    case sk_Ryy: return !ConcreteKindIn(k, {ct_EA, ct_CHS, ct_SHS});
    case sk_Cy: return !ConcreteKindIn(k, {ct_EA, ct_CHS, ct_SHS, ct_UA});
    case sk_Jxy:
    case sk_Iw: return k != ct_IT;
    case sk_Rw:
    case sk_Ro:
    case sk_D1:
    case sk_Xs:
    case sk_Aesa:
    case sk_GJf:
    case sk_Ae: return k == ct_SP;
    default: return SectionSortKeyValid(key);
  }
}

QString VeskConcreteSizeSortMenu::Caption(int key, ConcreteType k) {
  if (!SectionSortKeyValid(key)) return {};
  // Keys whose wording depends on the kind return from the switch; the others go on to the axis
  // captions below.
  switch (key) {
    case sk_Depth:
      if (k == ct_CHS) return QStringLiteral("Sort by diameter");
      return k == ct_IT ? QStringLiteral("Sort by stem depth") : QStringLiteral("Sort by depth");
    case sk_Flange:
      if (ConcreteKindIn(k, {ct_EA, ct_RHS, ct_SHS, ct_UA})) return QStringLiteral("Sort by thickness");
      return k == ct_SP ? QStringLiteral("Sort by flange depth") : QStringLiteral("Sort by flange thickness");
    case sk_Web:
      return ConcreteKindIn(k, {ct_CHS, ct_SP}) ? QStringLiteral("Sort by thickness")
                                                 : QStringLiteral("Sort by web thickness");
    case sk_Iw: return ConcreteKindIn(k, {ct_RHS, ct_SHS}) ? QStringLiteral("Sort by Ixy") : QStringLiteral("Sort by Iw");
    default: break;
  }
  // The shared helper is given the X and Y axis words. Kinds with one heading for both pass the
  // same text twice.
  if (k == ct_SP) return SectionAxisSortCaption(key, QStringLiteral("X axis - Full"), QStringLiteral("Y axis - Full"));
  if (k == ct_EA) return SectionAxisSortCaption(key, QStringLiteral("N-P axis"), QStringLiteral("N-P axis"));
  if (k == ct_UA) return SectionAxisSortCaption(key, QStringLiteral("N axis"), QStringLiteral("N axis"));
  if (ConcreteKindIn(k, {ct_CHS, ct_SHS}))
    return SectionAxisSortCaption(key, QStringLiteral("X-Y axis"), QStringLiteral("X-Y axis"));
  return SectionAxisSortCaption(key, QStringLiteral("X axis"), QStringLiteral("Y axis"));
}
