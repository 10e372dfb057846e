/*
 * Builds the 3D faces of posts and roof plates by extruding a rectangular profile along X.
 * UpdateDrawingPoints sizes the element from the free roof and lays down the flat profile, which
 * UpdateFacePoints then turns, places or cuts at both ends and joins with side faces, so the
 * profile has to exist first. Subclasses supply the sizes, cutting angles and planes; left and
 * right share that code and are told apart with IsA. Sizes are in millimetres, the finished faces
 * in metres.
 */
#include "ViviDaviDrawElement.h"

#include <cmath>
#include <memory>
#include <vector>

#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"

VESK_CLASS_IMPL(WindDrawElementClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(WindPostElementClass, WindDrawElementClass)
VESK_CLASS_IMPL(WindPostLeftElementClass, WindPostElementClass)
VESK_CLASS_IMPL(WindPostRightElementClass, WindPostElementClass)
VESK_CLASS_IMPL(WindRoofElementClass, WindDrawElementClass)
VESK_CLASS_IMPL(WindRoofLeftElementClass, WindRoofElementClass)
VESK_CLASS_IMPL(WindRoofRightElementClass, WindRoofElementClass)

namespace {

// The plane of a cut at angle a (degrees) through the origin.
void SetCut(VeskPlaneClass& plane, double angle, const TPoint3D& origin) {
  // The cut satisfies x = -y * tan(angle) from the origin. At 0 degrees it is square to X; at 10
  // degrees a point 100 below the origin is cut 17.6 further along X.
  plane.setNormal(MakePoint3D(-CosDeg(angle), -SinDeg(angle), 0));
  plane.setOrigin(origin);
}

// Keeps divisions by the cosine finite near 90 degrees; a value within 1e-9 of zero becomes +1e-9
// whatever its sign.
double SafeCos(double degrees) {
  const double c = CosDeg(degrees);
  return std::fabs(c) > 1e-9 ? c : 1e-9;
}

}  // namespace

WindDrawElementClass::WindDrawElementClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

void WindDrawElementClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, elementData);
}

// Reads in the order SaveIt writes, base part first; the two have to change together.
void WindDrawElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, elementData, "WindDrawElementClass");
}

// An angle or offset counts from 1e-6 upwards in size. At a pitch of 0 without offset there is no
// cut, and UpdateFacePoints places the profile points directly instead of intersecting a plane.
bool WindDrawElementClass::startCut() const {
  return elementData.INodeCutting &&
         (std::fabs(elementData.ICuttingAngle) > 1e-6 || std::fabs(elementData.INodeOffset) > 1e-6);
}

bool WindDrawElementClass::endCut() const {
  return elementData.JNodeCutting &&
         (std::fabs(elementData.JCuttingAngle) > 1e-6 || std::fabs(elementData.JNodeOffset) > 1e-6);
}

TColor WindDrawElementClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const { return p_FaceColour; }

// An element that enables a cut has to override the matching method, since these leave the plane
// as constructed.
void WindDrawElementClass::ApplyStartCuttingPlane(VeskPlaneClass&) const {}
void WindDrawElementClass::ApplyEndCuttingPlane(VeskPlaneClass&) const {}

const ViviDaviFreeRoofDataClass* WindDrawElementClass::FreeRoof() const {
  const ViviDaviMemberClass* m = GetParent<ViviDaviMemberClass>();
  return m ? m->freeRoofData() : nullptr;
}

bool WindDrawElementClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  // Must come before the profile, which is made from the Width and Depth set here.
  CalculateDimensions();
  VeskFaceClass* f = CreateAndAddFace();
  f->setFaceType(fct_For23D);
  const double w = elementData.Width, d = elementData.Depth;
  // The first corner is repeated at the end, so that pairing each point with the next gives four
  // edges from five points.
  for (const TPoint3D& p : {MakePoint3D(0, 0, 0), MakePoint3D(w, 0, 0), MakePoint3D(w, -d, 0), MakePoint3D(0, -d, 0),
                            MakePoint3D(0, 0, 0)})
    f->CreateAndAddFacePoint(p);
  return true;
}

bool WindDrawElementClass::UpdateFacePoints() {
  VeskSelectableObjectClass::UpdateFacePoints();
  const TVeskRectF bounds = boundingRect();
  const bool cutStart = startCut(), cutEnd = endCut();
  VeskPlaneClass startPlane(nullptr), endPlane(nullptr);
  if (cutStart) ApplyStartCuttingPlane(startPlane);
  if (cutEnd) ApplyEndCuttingPlane(endPlane);
  const double L = elementData.Length;
  for (const auto& profile : faceList()) {
    if (profile->faceType() != fct_For3D && profile->faceType() != fct_For23D) continue;
    if (profile->dummy()) continue;
    VeskFaceClass copy(nullptr);
    for (const auto& p : profile->points()) copy.CreateAndAddFacePoint(p->point())->setDummy(p->dummy());
    if (elementData.TranslateX) copy.Translate(MakePoint3D(-(bounds.Right - bounds.Left) / 2, 0, 0));
    // Turns the profile out of the XY plane, so that its width runs along Z and X is free as the
    // extrusion axis.
    copy.RotateY(-90);

    auto* start = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    auto* end = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    for (VeskFaceClass* f : {start, end}) {
      f->setFaceType(fct_For3D);
      f->setFaceMaterialType(profile->faceMaterialType());
    }
    std::vector<bool> skip;
    for (const auto& p : copy.points()) {
      const TPoint3D q = p->point();
      if (!cutStart) start->CreateAndAddFacePoint(MakePoint3D(q.X * 0.001, q.Y * 0.001, q.Z * 0.001));
      if (!cutEnd) end->CreateAndAddFacePoint(MakePoint3D((q.X + L) * 0.001, q.Y * 0.001, q.Z * 0.001));
    }
    if (cutStart || cutEnd) {
      for (const auto& p : copy.points()) {
        if (p->dummy()) continue;
        const TPoint3D q = p->point();
        // The line runs parallel to the extrusion axis, so a hit keeps the corner's Y and Z and
        // only X follows the plane. A corner without a hit adds no point, hence the smaller point
        // count used for the sides.
        const VeskLineClass ray(nullptr, q, MakePoint3D(q.X + 100, q.Y, q.Z));
        TPoint3D hit;
        if (cutStart && startPlane.IntersectWithLine(ray, hit))
          start->CreateAndAddFacePoint(MakePoint3D(hit.X * 0.001, hit.Y * 0.001, hit.Z * 0.001));
        if (cutEnd && endPlane.IntersectWithLine(ray, hit))
          end->CreateAndAddFacePoint(MakePoint3D(hit.X * 0.001, hit.Y * 0.001, hit.Z * 0.001));
      }
    }
    // Sides between the two ends; an edge gone to nothing at both ends has none.
    const int n = std::min(start->numberOfFacePoints(), end->numberOfFacePoints());
    auto length = [](const TPoint3D& a, const TPoint3D& b) {
      return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
    };
    // Points are numbered from 1 and b + 1 is read too, so the loop ends one short of the count.
    for (int b = 1; b < n; ++b) {
      if (start->GetFacePoint(b)->dummy()) continue;
      const TPoint3D s0 = start->GetFacePoint(b)->point(), s1 = start->GetFacePoint(b + 1)->point();
      const TPoint3D e0 = end->GetFacePoint(b)->point(), e1 = end->GetFacePoint(b + 1)->point();
      if (length(s0, s1) <= 1e-6 && length(e0, e1) <= 1e-6) continue;
      auto* side = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      side->setFaceType(fct_For3D);
      side->setFaceMaterialType(profile->faceMaterialType());
      for (const TPoint3D& p : {s1, s0, e0, e1}) side->CreateAndAddFacePoint(p);
    }
    // Turned round so that the two ends face opposite ways. This has to follow the side loop,
    // which pairs start and end points by number.
    end->ReversePointsOrder();
    end->setIsReverseed(true);
  }
  return true;
}

// ---- posts ----

void WindPostElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  // The cut passes through the post's outer edge, y = 0 on the left and y = -Depth on the right,
  // so that edge keeps the full Length. On a pitched roof of 10 degrees the inner edge of a post
  // 200 deep ends 35 higher.
  const bool right = IsA(WindPostRightElementClass::StaticClassInfo());
  SetCut(plane, elementData.JCuttingAngle,
         MakePoint3D(elementData.Length, right ? -elementData.Depth : 0, 0));
}

void WindPostElementClass::CalculateDimensions() {
  elementData.TranslateX = false;
  const ViviDaviFreeRoofDataClass* f = FreeRoof();
  if (!f) return;
  const double W = f->width(), H = f->height(), p = f->pitch(), t = TanDeg(p);
  const bool right = IsA(WindPostRightElementClass::StaticClassInfo());
  elementData.Width = f->postWidth();
  elementData.Depth = f->postDepth();
  // A monoslope falls from left to right. With H = 4000, W = 6000 and 10 degrees the right post's
  // outer edge ends at 2942; a single post 200 deep is measured at its left edge, 2900 in, and
  // gets 3489.
  if (right)
    elementData.Length = f->roofType() == frt_Monoslope ? H - t * W : H;
  else
    elementData.Length = f->singlePost() ? H - t * (W - f->postDepth()) / 2 : H;
  // The sign gives the lean of the top: the left post rises inwards on a pitched roof and falls
  // inwards on the others. The right post mirrors it, except on a monoslope, where both tops fall
  // the same way.
  double s = f->roofType() == frt_Pitched ? 1 : -1;
  if (right && f->roofType() != frt_Monoslope) s = -s;
  elementData.INodeCutting = false;
  elementData.ICuttingAngle = 0;
  elementData.JNodeCutting = true;
  elementData.JCuttingAngle = s * p;
}

// ---- roof plates ----

void WindRoofElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  SetCut(plane, elementData.ICuttingAngle, MakePoint3D(0, 0, 0));
}

void WindRoofElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  SetCut(plane, elementData.JCuttingAngle, MakePoint3D(elementData.Length, 0, 0));
}

void WindRoofElementClass::CalculateDimensions() {
  elementData.TranslateX = false;
  const ViviDaviFreeRoofDataClass* f = FreeRoof();
  if (!f) return;
  const double W = f->width(), p = f->pitch(), c = SafeCos(p);
  const bool right = IsA(WindRoofRightElementClass::StaticClassInfo());
  elementData.Width = f->length() + f->cantileverB() + f->cantileverD();
  elementData.Depth = f->thicknes();
  // Dividing by the cosine turns a horizontal distance into a length along the slope. A half width
  // of 3000 with a cantilever of 500 at 10 degrees gives 3500 / 0.985 = 3554. A monoslope is one
  // plate, so it takes the whole width and both cantilevers.
  if (f->roofType() == frt_Monoslope)
    elementData.Length = (W + f->cantileverA() + f->cantileverC()) / c;
  else
    elementData.Length = W / (2 * c) + (right ? f->cantileverC() : f->cantileverA()) / c;
  const double g = f->roofType() == frt_Pitched ? 1 : -1;
  elementData.INodeCutting = elementData.JNodeCutting = true;
  // Equal angles keep the two end cuts parallel. At a pitch of 10 a pitched roof gives -10 to the
  // left plate and 10 to the right one; a troughed roof swaps the signs.
  elementData.ICuttingAngle = elementData.JCuttingAngle = right ? g * p : -g * p;
  elementData.TransPoint = right ? MakePoint3D(0, 0, f->cantileverA())
                                 : MakePoint3D(-f->cantileverB(), 0, f->cantileverA());
}
