#include "ConcreteShapeOutline.h"

#include <memory>

#include "VeskMaths.h"

VeskFaceClass* NewLooseFace(VeskFaceListClass& list, FaceTypeSet type, FaceMaterialTypeSet kind) {
  auto* face = list.Add(std::make_unique<VeskFaceClass>(nullptr));
  face->setFaceType(type);
  face->setFaceMaterialType(kind);
  return face;
}

namespace {

void Shift(VeskFaceClass& face, double dy, double dx) {
  for (int i = 1; i <= face.numberOfFacePoints(); ++i) {
    VeskFacePointClass* p = face.GetFacePoint(i);
    TPoint3D q = p->point();
    q.X += dx;
    q.Y += dy;
    p->setPoint(q);
  }
}

}  // namespace

void AddConcreteStiffeners(VeskFaceListClass& list, double d, double tf, double tw, double r, double s, bool single,
                           FaceMaterialTypeSet kind) {
  // Across the width, zero is the web's centre for a pair of plates and the web's back for a
  // single one.
  const double h = single ? tw : tw / 2;
  {
    ConcreteOutline o(*NewLooseFace(list, fct_For3D, kind));
    o.P(tf + r, h);
    o.P(d - tf - r, h);
    // The corner is cut straight across to clear the root fillet. A plate no wider than r has no
    // room for this point, so the cut runs directly to its outer corner.
    if (s > r) o.P(d - tf, r + h);
    o.P(d - tf, s + h);
    o.P(tf, s + h);
    if (s > r) o.P(tf, r + h);
    o.P(tf + r, h);
    Shift(o.face(), -d / 2, single ? -s / 2 : 0);
  }
  if (single) return;
  ConcreteOutline o(*NewLooseFace(list, fct_For3D, kind));
  // The mirrored plate lists its points the other way along the web, so both plates wind in the
  // same direction.
  o.P(d - tf - r, -h);
  o.P(tf + r, -h);
  if (s > r) o.P(tf, -h - r);
  o.P(tf, -h - s);
  o.P(d - tf, -h - s);
  if (s > r) o.P(d - tf, -h - r);
  o.P(d - tf - r, -h);
  Shift(o.face(), -d / 2, 0);
}
