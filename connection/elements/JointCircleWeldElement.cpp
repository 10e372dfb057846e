/*
 * Builds the surface of a ring weld directly as small faces rather than by extruding an outline.
 * UpdateFacePoints refreshes the sizes from the end plate or the column, then walks round the ring
 * in 5-degree sectors and, within each, through the quarter circle. Depth holds the weld size and
 * Width the circle's diameter.
 */
#include "JointCircleWeldElement.h"

#include <memory>

#include "ColumnSteelData.h"
#include "EndPlateData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururMember.h"

VESK_CLASS_IMPL(JointCircleWeldElementClass, JointElementClass)

JointCircleWeldElementClass::JointCircleWeldElementClass(VeskObjectClass* parent, bool endPlate)
    : JointElementClass(parent), p_EndPlate(endPlate) {
  MarkAsWeld();
}

void JointCircleWeldElementClass::UpdateElementData() {
  elementData.TranslateX = false;
  if (p_EndPlate) {
    const EndPlateDataClass* plate = GetParent<EndPlateDataClass>();
    if (!plate) return;
    elementData.Depth = plate->weldData()->size();
    elementData.Width = plate->diameter();
    return;
  }
  const ZoziRuvururMemberClass* m = member();
  if (!m) return;
  elementData.Depth = m->columnSteelData()->webWeldData()->size();
  // The diameter follows the column in force, while the weld size comes from the member's own
  // column data.
  elementData.Width = JointSectionOf(m->columnSteelDataToApply()).D;
}

bool JointCircleWeldElementClass::UpdateFacePoints() {
  const bool result = JointElementClass::UpdateFacePoints();
  UpdateElementData();
  // With Width 200 and Depth 6, nu = 0 lies at radius 106 on y = 0 and nu = 90 at radius 100 on y
  // = 6.
  const double r0 = elementData.Width / 2, s = elementData.Depth;
  auto ground = [&](double mu) { return MakePoint3D(r0 * CosDeg(mu), 0, -r0 * SinDeg(mu)); };
  auto surface = [&](double mu, double nu) {
    const double r = r0 + s * CosDeg(nu);
    return MakePoint3D(r * CosDeg(mu), s * SinDeg(nu), -r * SinDeg(mu));
  };
  auto addFace = [&](std::initializer_list<TPoint3D> points) {
    auto* f = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    f->setFaceType(fct_For3D);
    for (const TPoint3D& p : points) f->CreateAndAddFacePoint(MakePoint3D(p.X * 0.001, p.Y * 0.001, p.Z * 0.001));
  };
  // A sector has 18 curved faces, one base and one inner wall, 1440 faces over the ring. Repeating
  // the first point closes each face.
  for (int mu = 0; mu < 360; mu += 5) {
    for (int nu = 0; nu < 90; nu += 5) {
      if (nu == 0) addFace({surface(mu, 0), ground(mu), ground(mu + 5), surface(mu + 5, 0), surface(mu, 0)});
      addFace({surface(mu, nu), surface(mu + 5, nu), surface(mu + 5, nu + 5), surface(mu, nu + 5), surface(mu, nu)});
    }
    addFace({ground(mu), surface(mu, 90), surface(mu + 5, 90), ground(mu + 5), ground(mu)});
  }
  return result;
}
