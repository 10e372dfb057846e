/*
 * Draws one part of a web as a single face of width by depth, with the web's holes worked into the
 * same run of points. The hole outline belongs to the web and is read afresh at each update, so it
 * has to be filled before this runs. The cutting plane methods differ only in the end they pass
 * on.
 */
#include "SteelWebElement.h"

#include "CommonSolidTimber.h"
#include "SteelMaterialSize.h"
#include "SteelWeb.h"
#include "VeskMaths.h"

SteelWebElementClass::SteelWebElementClass(VeskObjectClass* parent, SteelWebClass* web)
    : VeskSelectableElementClass(parent), p_Web(web) {}

bool SteelWebElementClass::UpdateDrawingPoints() {
  VeskSelectableElementClass::UpdateDrawingPoints();
  FaceMaterialTypeSet kind = fmt_MIBFl;
  if (p_MaterialCode) switch (p_MaterialCode->typeOfSteel()) {
      case UC: kind = fmt_UCWeb; break;
      case UB: kind = fmt_UBWeb; break;
      case CH: kind = fmt_CHWeb; break;
      case MSF: kind = fmt_MSFWeb; break;
      default: break;
    }
  VeskFaceClass* face = CreateAndAddFace();
  face->setFaceMaterialType(kind);
  const double w = width(), d = depth();
  auto P = [&](double x, double y) { return face->CreateAndAddFacePoint(MakePoint3D(x, y, 0)); };
  P(0, 0);
  P(w, 0);
  P(w, d);
  VeskFaceClass* holes = p_Web && p_MaterialCode ? &p_Web->holeFace() : nullptr;
  if (holes && holes->numberOfFacePoints() > 0) {
    // The holes join the top edge at their highest point, by hidden points.
    holes->MakeFirstPoint(holes->FindPointAtMaxY());
    const TPoint3D first = holes->GetFacePoint(1)->point();
    auto hidden = [&](const TPoint3D& p) {
      VeskFacePointClass* q = face->CreateAndAddFacePoint(p);
      q->setDummy(true);
      q->setVisible(false);
    };
    hidden(MakePoint3D(first.X, d, 0));
    for (const auto& p : holes->points()) face->CreateAndAddFacePoint(p->point())->setIsHole(true);
    face->CreateAndAddFacePoint(first)->setIsHole(true);
    hidden(MakePoint3D(first.X, d, 0));
  }
  P(0, d);
  P(0, 0);
  return true;
}


void SteelWebElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  ApplyElementPlane(*this, plane, false, webElementData.IgnoreOffset);
}

void SteelWebElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  ApplyElementPlane(*this, plane, true, webElementData.IgnoreOffset);
}
