// The cross-section faces of a timber choice: the outline of sawn,
// laminated and round timber with its laminations, rods or growth rings,
// or the faces of a manufactured code.
#include <cmath>
#include <numbers>

#include "TimberData.h"
#include "VeskFace.h"
#include "VeskMaths.h"

namespace timber_drawing {

// Adds the four corners in order around the outline. The first is not repeated at the end, unlike
// in Circle.
void Rectangle(VeskFaceClass& face, double x0, double y0, double x1, double y1) {
  face.CreateAndAddFacePoint(MakePoint3D(x0, y0, 0));
  face.CreateAndAddFacePoint(MakePoint3D(x0, y1, 0));
  face.CreateAndAddFacePoint(MakePoint3D(x1, y1, 0));
  face.CreateAndAddFacePoint(MakePoint3D(x1, y0, 0));
}

// A circle as a closed polygon fine enough for the section views.
void Circle(VeskFaceClass& face, double cx, double cy, double radius) {
  constexpr int kSegments = 72;
  // Points lie 5 degrees apart (360 / 72). The inclusive end adds a 73rd point that falls back on
  // the first and closes the outline.
  for (int i = 0; i <= kSegments; ++i) {
    const double a = 2 * std::numbers::pi * i / kSegments;
    face.CreateAndAddFacePoint(MakePoint3D(cx + radius * std::cos(a), cy + radius * std::sin(a), 0));
  }
}

}  // namespace timber_drawing

// Builds the faces in section coordinates, x from 0 to W across the width and y from 0 to D over
// the depth. The base class runs first and its result is returned, except that a choice failing
// validation gives false.
bool TimberDataClass::UpdateDrawingPoints() {
  using namespace timber_drawing;
  const bool result = VeskMaterialDataClass::UpdateDrawingPoints();
  if (!p_Material) return result;
  // Checked without an error box; a failing choice also loses the faces already in the list.
  if (!Validate(nullptr, nullptr, QString(), false)) {
    faceList().Clear();
    return false;
  }
  const TimberMaterialClass& m = *p_Material;
  const auto newFace = [this](FaceMaterialTypeSet kind) {
    VeskFaceClass* face = CreateAndAddFace();
    face->setFaceMaterialType(kind);
    return face;
  };
  if (m.manufactured()) {
    if (!p_Code) return result;
    // This list ends with the block, so the properties of its faces are pasted into faces created
    // on this object.
    VeskFaceListClass faces;
    p_Code->UpdateFaceList(faces);
    for (const auto& f : faces) f->PastePropertiesTo(CreateAndAddFace(), true);
    return result;
  }
  const double D = currentDepth();
  const double W = currentWidth();
  switch (m.typeOfTimber()) {
    case CST: {
      Rectangle(*newFace(fmt_CSTF1), 0, 0, W, D);
      const int thickness = int(m.laminationThickness());
      // Whole division rounds down and the layers are then stretched to fill the depth: 290 with a
      // thickness of 45 gives 6 layers of 48.33. A thickness of 0 gives one layer.
      const int count = std::max(1, thickness > 0 ? int(D) / thickness : 1);
      const double lam = D / count;
      for (int i = 0; i < count; ++i) Rectangle(*newFace(fmt_CST), 0, i * lam, W, (i + 1) * lam);
      const double s = m.steelDiameter();
      // With two layers both circles would fall on the same joint at D / 2. The limits on s keep
      // each circle inside the outline.
      if (count >= 3 && s > 0 && s < W && s < 2 * lam) {
        Circle(*newFace(fmt_RFS), W / 2, lam, s / 2);
        Circle(*newFace(fmt_RFS), W / 2, D - lam, s / 2);
      }
      break;
    }
    case GLB:
    case LVL: {
      const bool glulam = m.typeOfTimber() == GLB;
      Rectangle(*newFace(glulam ? fmt_GLBF1 : fmt_LVLF1), 0, 0, W, D);
      const bool vertical = m.lamsVertical();
      const double across = vertical ? W : D;
      const double t = m.laminationThickness();
      // Rounds to the nearest count here: 300 / 45 = 6.67 gives 7.
      const int count = std::max(1, t > 0 ? int(std::nearbyint(across / t)) : 1);
      for (int i = 0; i < count; ++i) {
        // Edges are rounded to whole numbers, 43 and 86 for the first two of 7 in 300. Neighbours
        // compute their shared edge alike, so no gap opens.
        const double a = std::nearbyint(across * i / count), b = std::nearbyint(across * (i + 1) / count);
        VeskFaceClass& face = *newFace(glulam ? fmt_GLB : fmt_LVL);
        if (vertical)
          Rectangle(face, a, 0, b, D);
        else
          Rectangle(face, 0, a, W, b);
      }
      break;
    }
    case RT: {
      const double d = currentDiameter();
      Circle(*newFace(fmt_RT), W / 2, D / 2, d / 2);
      // These are radii as fractions of the diameter: for 200 the outline has 100 and the rings
      // 80, 60, 40 and 20.
      for (double ring : {0.4, 0.3, 0.2, 0.1}) Circle(*newFace(fmt_RT), W / 2, D / 2, ring * d);
      break;
    }
    default: {
      Rectangle(*newFace(fmt_SSTF1), 0, 0, W, D);
      // The diagonals.
      VeskFaceClass& cross = *newFace(fmt_SST);
      // One continuous stroke draws both diagonals; the links between them run along the right and
      // left edges, where the outline already lies.
      for (auto [x, y] : {std::pair{0.0, 0.0}, {W, D}, {W, 0.0}, {0.0, D}, {0.0, 0.0}})
        cross.CreateAndAddFacePoint(MakePoint3D(x, y, 0));
      break;
    }
  }
  return result;
}
