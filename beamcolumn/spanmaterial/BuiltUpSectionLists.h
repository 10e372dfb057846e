#pragma once
// The rules a built-up span applies alike to each list of pieces it owns
// (further steel sections and flats, further timber sections and solid
// pieces): names, comparison, paste, restoring and the outline's extent.
#include <QString>
#include <algorithm>
#include <memory>

#include "VeskFace.h"
#include "VeskGeometryTypes.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

namespace built_up_piece_list {

// Whether another piece of the list bears exactly that name.
template <class T>
bool NameTaken(const VeskOwningList<T>& list, const QString& name, const T* skip) {
  for (const auto& item : list)
    if (item.get() != skip && item->name() == name) return true;
  return false;
}

// "base n" for the first n from 1 that no piece of the list bears.
template <class T>
QString NextName(const VeskOwningList<T>& list, const QString& base) {
  for (int n = 1;; ++n) {
    const QString candidate = base + QStringLiteral(" ") + QString::number(n);
    if (!NameTaken<T>(list, candidate, nullptr)) return candidate;
  }
}

// The same number of pieces, pairwise the same in list order.
template <class T>
bool SamePieces(const VeskOwningList<T>& a, const VeskOwningList<T>& b) {
  if (a.count() != b.count()) return false;
  for (int i = 1; i <= a.count(); ++i)
    if (!a.GetItem(i)->HasSameMaterial(*b.GetItem(i))) return false;
  return true;
}

// Piece i pasted onto the target's piece i; addToTarget() gives the target
// the pieces it lacks. The target's pieces beyond the source's stay.
template <class T, class AddToTarget>
void PastePieces(const VeskOwningList<T>& source, const VeskOwningList<T>& target, AddToTarget addToTarget,
                 bool copyName) {
  for (int i = 1; i <= source.count(); ++i) {
    if (target.count() < i) addToTarget();
    source.GetItem(i)->PastePropertiesTo(target.GetItem(i), copyName);
  }
}

// A restored child of the list's class joins the list under the owner;
// false, and the child untouched, for any other.
template <class T>
bool RestorePiece(VeskObjectClass* owner, VeskOwningList<T>& list, std::unique_ptr<VeskObjectClass>& child) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  child->setParent(owner);
  list.Add(TakeAs<T>(child));
  return true;
}

// Grows r by the other rectangle (y upwards: Top is the larger). Unlike
// TVeskRectF::Union a flat rectangle still counts.
inline void ExtendRect(TVeskRectF& r, const TVeskRectF& o) {
  r.Left = std::min(r.Left, o.Left);
  r.Right = std::max(r.Right, o.Right);
  r.Top = std::max(r.Top, o.Top);
  r.Bottom = std::min(r.Bottom, o.Bottom);
}

inline TVeskRectF FaceRect(const VeskFaceClass& f) {
  TVeskRectF r = f.boundingRect();
  r.NormalizeRect();
  return r;
}

}  // namespace built_up_piece_list
