// The cross-section faces of a timber choice: the outline of sawn,
// laminated and round timber with its laminations, rods or growth rings,
// or the faces of a manufactured code.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "TimberCrossLamCode.h"
#include "TimberCrossLamGlueGap.h"
#include "TimberData.h"
#include "TimberWebbedBeamCode.h"
#include "TimberZorIredCode.h"
#include "TimberZoriredWeb.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"

namespace timber_drawing {

// Four corners from bottom left, up and round; the first is not repeated, unlike in Circle.
void Rectangle(VeskFaceClass& face, double x0, double y0, double x1, double y1) {
  face.CreateAndAddFacePoint(MakePoint3D(x0, y0, 0));
  face.CreateAndAddFacePoint(MakePoint3D(x0, y1, 0));
  face.CreateAndAddFacePoint(MakePoint3D(x1, y1, 0));
  face.CreateAndAddFacePoint(MakePoint3D(x1, y0, 0));
}

// A circle as a closed polygon fine enough for the section views.
void Circle(VeskFaceClass& face, double cx, double cy, double radius) {
  constexpr int kSegments = 72;
  // The loop includes kSegments itself, giving 73 points in steps of 5 degrees. The last falls on
  // the first and closes the outline.
  for (int i = 0; i <= kSegments; ++i) {
    const double a = 2 * std::numbers::pi * i / kSegments;
    face.CreateAndAddFacePoint(MakePoint3D(cx + radius * std::cos(a), cy + radius * std::sin(a), 0));
  }
}

}  // namespace timber_drawing

bool TimberDataClass::UpdateSectionFaces(bool& valid) {
  using namespace timber_drawing;
  // The flag and the return value differ: valid reports that the checks passed, while the return
  // value is that of the base class unless the checks fail.
  valid = false;
  const bool result = VeskMaterialDataClass::UpdateDrawingPoints();
  if (!p_Material) return result;
  // The check runs without showing errors, since this is part of drawing. A failing choice loses
  // its faces, so no outdated outline remains.
  if (!Validate(nullptr, nullptr, QString(), false)) {
    faceList().Clear();
    return false;
  }
  valid = true;
  const TimberMaterialClass& m = *p_Material;
  const auto newFace = [this](FaceMaterialTypeSet kind) {
    VeskFaceClass* face = CreateAndAddFace();
    face->setFaceMaterialType(kind);
    return face;
  };
  if (m.manufactured()) {
    if (!p_Code) return result;
    // The code fills a local list and the faces are then copied, so this choice owns its faces and
    // does not share them with the library's code.
    VeskFaceListClass faces;
    // A panel draws the width and the single panel of this choice while its
    // faces are copied; the library's own views keep the panel's settings.
    auto* panel = m.timberMCL() ? dynamic_cast<TimberCrossLamCodeClass*>(p_Code) : nullptr;
    const double libraryDrawWidth = panel ? panel->drawWidth() : 0;
    const bool librarySingle = panel && panel->drawSinglePanel();
    if (panel) {
      panel->setDrawWidth(userWidth());
      panel->setDrawSinglePanel(drawSingle());
      // The panel needs a redraw mark after each change of its settings: here for this choice's
      // width, and again after the restore so that faces made for this choice do not linger in the
      // library's views.
      panel->SetToRedraw();
    }
    p_Code->UpdateFaceList(faces);
    if (panel) {
      panel->setDrawWidth(libraryDrawWidth);
      panel->setDrawSinglePanel(librarySingle);
      panel->SetToRedraw();
    }
    for (const auto& f : faces) f->PastePropertiesTo(CreateAndAddFace(), true);
    return result;
  }
  const double D = currentDepth();
  const double W = currentWidth();
  switch (m.typeOfTimber()) {
    case CST: {
      Rectangle(*newFace(fmt_CSTF1), 0, 0, W, D);
      const int thickness = int(m.laminationThickness());
      // The thickness is cut to a whole number and the layers are then stretched to fill the
      // depth. A depth of 300 with 45 gives 6 layers of 50. A thickness below 1 becomes 0 and
      // yields one layer instead of a division by zero.
      const int count = std::max(1, thickness > 0 ? int(D) / thickness : 1);
      const double lam = D / count;
      for (int i = 0; i < count; ++i) Rectangle(*newFace(fmt_CST), 0, i * lam, W, (i + 1) * lam);
      const double s = m.steelDiameter();
      // The rods sit on the lowest and highest joints, at 50 and 250 in a 300 section with 50
      // layers. With two layers both joints would coincide, hence at least three. The limits on s
      // keep each circle inside the section.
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
      // The count is rounded here, not cut as for CST: 300 / 45 is 6.67 and gives 7 laminations.
      const int count = std::max(1, t > 0 ? int(std::nearbyint(across / t)) : 1);
      for (int i = 0; i < count; ++i) {
        // Both edges come from the same formula, so neighbours share an edge without gap or
        // overlap. For 300 in 7 the edges are 0, 43, 86, 129, 171, 214, 257 and 300, so one
        // lamination is 42 and the others 43.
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
      // The ring factors apply to the diameter but serve as radii. A diameter of 200 has its
      // outline at radius 100 and rings at 80, 60, 40 and 20.
      for (double ring : {0.4, 0.3, 0.2, 0.1}) Circle(*newFace(fmt_RT), W / 2, D / 2, ring * d);
      break;
    }
    default: {
      Rectangle(*newFace(fmt_SSTF1), 0, 0, W, D);
      // The diagonals.
      VeskFaceClass& cross = *newFace(fmt_SST);
      // One continuous line draws both diagonals; the two strokes between them run along the
      // section's sides and coincide with the outline.
      for (auto [x, y] : {std::pair{0.0, 0.0}, {W, D}, {W, 0.0}, {0.0, D}, {0.0, 0.0}})
        cross.CreateAndAddFacePoint(MakePoint3D(x, y, 0));
      break;
    }
  }
  return result;
}

// ---- drawing elements ----

bool TimberDataClass::UpdateDrawingPoints() {
  bool valid = false;
  const bool result = UpdateSectionFaces(valid);
  // Called even when the faces failed, because valid is then false and the elements of the earlier
  // choice must be freed.
  UpdateDrawingElements(valid);
  return result;
}

void TimberDataClass::UpdateDrawingElements(bool valid) {
  const bool coded = valid && p_Material && p_Material->manufactured() && p_Code;
  // Since kind holds a single type, at most one of the three casts below can succeed. Without a
  // valid code it is NotDefTim, all three stay null and every element is released.
  const TimberType kind = coded ? p_Material->typeOfTimber() : NotDefTim;
  auto* zorired = kind == MTB ? dynamic_cast<TimberZorIredCodeClass*>(p_Code) : nullptr;
  auto* panel = kind == MCL ? dynamic_cast<TimberCrossLamCodeClass*>(p_Code) : nullptr;
  auto* webbed = kind == PWB ? dynamic_cast<TimberWebbedBeamCodeClass*>(p_Code) : nullptr;
  if (!zorired) p_ZoriredWeb.reset();
  if (!panel) p_GlueGap.reset();
  if (!webbed) p_Blocking.reset();
  if (!zorired && !panel && !webbed) return;
  const double extent = GetViewExtent();
  // The elements' redraw would flag this choice's drawing again.
  const bool self = modifySelf();
  setModifySelf(false);
  if (zorired) {
    // An existing element is reused, but its code and sizes are set anew each time because the
    // linked code may have changed.
    if (!p_ZoriredWeb) p_ZoriredWeb = std::make_unique<TimberZoriredWebClass>(this);
    p_ZoriredWeb->UnitDraw = true;
    p_ZoriredWeb->materialCode = zorired;
    // Its run along the member, where the holes lie, is the view extent;
    // its extrusion is the web's thickness.
    p_ZoriredWeb->setDepth(zorired->depth());
    p_ZoriredWeb->setWidth(extent);
    p_ZoriredWeb->setLength(zorired->webThick());
    p_ZoriredWeb->SetToRedraw();
  }
  if (panel) {
    if (!p_GlueGap) p_GlueGap = std::make_unique<TimberCrossLamGlueGapClass>(this);
    p_GlueGap->setPanel(panel);
    p_GlueGap->setDepth(userDepth());
    // A single panel takes the width of its code; otherwise the element covers the full width of
    // this choice.
    p_GlueGap->setWidth(drawSingle() ? panel->GetactualWidth() : userWidth());
    p_GlueGap->setLength(extent);
    p_GlueGap->SetToRedraw();
  }
  if (webbed) {
    if (!p_Blocking) p_Blocking = std::make_unique<TimberWebbedBeamBlockingElementClass>(this);
    p_Blocking->unitDraw = true;
    p_Blocking->setMaterialCode(webbed);
    p_Blocking->SetToRedraw();
  }
  // Puts back the saved state rather than true, so a caller that had switched it off finds it
  // still off.
  setModifySelf(self);
}

void TimberDataClass::SetToRedraw() {
  // This test also stops recursion: while the flag is off below, a call coming back from an
  // element returns at once. Having passed it, the function may simply set the flag to true at the
  // end.
  if (!modifySelf()) return;
  VeskMaterialDataClass::SetToRedraw();
  if (p_Code) p_Code->SetToRedraw();
  setModifySelf(false);
  if (p_ZoriredWeb) p_ZoriredWeb->SetToRedraw();
  if (p_GlueGap) p_GlueGap->SetToRedraw();
  if (p_Blocking) p_Blocking->SetToRedraw();
  setModifySelf(true);
}

void TimberDataClass::ResetOpenGL() {
  VeskMaterialDataClass::ResetOpenGL();
  if (manufactured() && p_Code) p_Code->ResetOpenGL();
  // A new view has none of the elements' display lists.
  if (p_ZoriredWeb) p_ZoriredWeb->ResetOpenGL();
  if (p_GlueGap) p_GlueGap->ResetOpenGL();
  if (p_Blocking) p_Blocking->ResetOpenGL();
}

void TimberDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskMaterialDataClass::BuildOpenGL(gl, settings);
  // Without drawSingle only the base class's drawing appears; a single member sits on the
  // section's centre, hence the offset of 0.
  if (!drawSingle()) return;
  BuildMemberElementsOpenGL(gl, settings, 0);
  BuildGlueGapOpenGL(gl, settings);
}

// The section's prism runs along +x from 0, its centre on the axis, the
// width along -z; elements centre their own cross-section.
void TimberDataClass::BuildMemberElementsOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, double across) {
  // Sizes are held in millimetres and scaled by a thousandth for the view, so 4000 becomes 4.
  constexpr double mm = 0.001;
  const double angle = GetrotationAngle();
  if (p_ZoriredWeb && p_ZoriredWeb->materialCode) {
    gl.PushMatrix();
    gl.Rotate(angle, 1, 0, 0);
    // Transformations act on the element in reverse order. A web 10 thick is first centred to -5
    // to 5, then turned so its thickness lies across the section and its run along x, and finally
    // moved half its run so that it starts at 0.
    gl.Translate(p_ZoriredWeb->width() / 2 * mm, 0, -across * mm);
    gl.Rotate(90, 0, 1, 0);
    gl.Translate(-p_ZoriredWeb->length() / 2 * mm, 0, 0);
    p_ZoriredWeb->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  const TimberWebbedBeamCodeClass* code = p_Blocking ? p_Blocking->materialCode() : nullptr;
  if (!code) return;
  const TimberWebbedBeamBlockingClass& blocking = *code->blocking();
  const double length = GetViewExtent();
  // Centres lie half a blocking depth in from each end, so the outer faces are flush: for a length
  // of 1000 and a depth of 40 they are at 20 and 980.
  const double along[] = {blocking.actualDepth() / 2, length - blocking.actualDepth() / 2};
  // Standing on the bottom flange; a centre web has blocking on each side.
  const double height = code->bottomFlange()->actualDepth() - code->depth() / 2.0;
  std::vector<double> sides{0.0};
  if (code->webType() == wbwt_Center) {
    // The offset makes each blocking touch the web: a web of 10 and a blocking 40 wide give 25, so
    // the blocking spans 5 to 45 from the centre.
    const double half = (code->web()->minSize() + blocking.actualWidth()) / 2;
    sides = {-half, half};
  }
  for (const double x : along)
    for (const double side : sides) {
      // Each blocking gets its own matrix, so placements do not add up. The member's rotation is
      // issued first and therefore turns the placed blocking as a whole; the last rotation stands
      // it upright.
      gl.PushMatrix();
      gl.Rotate(angle, 1, 0, 0);
      gl.Translate(x * mm, height * mm, -(across + side) * mm);
      gl.Rotate(90, 0, 0, 1);
      p_Blocking->BuildOpenGL(gl, settings);
      gl.PopMatrix();
    }
}

void TimberDataClass::BuildGlueGapOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  if (!p_GlueGap || !p_GlueGap->panel()) return;
  gl.PushMatrix();
  // Only the member's rotation is applied here; the sizes were set by UpdateDrawingElements, which
  // must have run since the last change.
  gl.Rotate(GetrotationAngle(), 1, 0, 0);
  p_GlueGap->BuildOpenGL(gl, settings);
  gl.PopMatrix();
}
