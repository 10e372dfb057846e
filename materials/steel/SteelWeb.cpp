/*
 * Divides a web into three elements and draws them end to end along the member.
 * UpdateDrawingPoints creates the elements when first needed and afterwards only gives them new
 * values, so until it has run with a material code there is nothing for BuildOpenGL to place.
 * Sizes are in mm and are scaled by 0.001 for drawing.
 */
#include "SteelWeb.h"

#include "SteelMaterialSize.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"

// ---------------------------------------------------------------------------
// The web

SteelWebClass::SteelWebClass(VeskObjectClass* parent)
    : VeskSelectableElementClass(parent), p_HoleFace(std::make_unique<VeskFaceClass>(nullptr)) {}

SteelWebClass::~SteelWebClass() = default;

SteelWebElementClass& SteelWebClass::Element(std::unique_ptr<SteelWebElementClass>& element) {
  if (!element) element = std::make_unique<SteelWebElementClass>(this, this);
  return *element;
}

bool SteelWebClass::UpdateDrawingPoints() {
  VeskSelectableElementClass::UpdateDrawingPoints();
  if (!p_MaterialCode) return true;
  const double webDepth = depth(), memberLength = width(), thickness = length();
  // The middle part reaches 10 mm past the hole region at both ends and the outer parts give up
  // the same amount. A 6000 member with offsets 1000 and 2000 gets lengths of 990, 3020 and 1990,
  // which add up to 6000 again.
  SteelWebElementClass& left = Element(p_Left);
  left.setDepth(webDepth);
  left.setWidth(thickness);
  left.setLength(webData.HoleLeftOffset - 10);
  left.setICuttingPlane(ICuttingPlane());
  SteelWebElementClass& centre = Element(p_Centre);
  centre.setDepth(webDepth);
  centre.setWidth(memberLength - webData.HoleLeftOffset - webData.HoleRightOffset + 20);
  centre.setLength(thickness);
  centre.setOffset(webData.HoleLeftOffset - 10);
  // Only the middle part is given the material code here, and an element without one leaves out
  // the holes.
  centre.setMaterialCode(p_MaterialCode);
  SteelWebElementClass& right = Element(p_Right);
  right.setDepth(webDepth);
  right.setWidth(thickness);
  right.setLength(webData.HoleRightOffset - 10);
  right.setJCuttingPlane(JCuttingPlane());
  for (auto* e : {&left, &centre, &right}) e->SetToRedraw();
  return true;
}

void SteelWebClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  RecalculateDrawingData();
  // The parts follow one another along -Z, as the solid timber pieces do.
  const double memberLength = width();
  if (p_Left) {
    gl.PushMatrix();
    gl.Translate(p_Left->width() / 2 * 0.001, 0, p_Left->offset() * 0.001);
    // The outer parts have the thickness as width and run along the member by their length, the
    // reverse of the middle part, so they need this quarter turn to line up with it.
    gl.Rotate(90, 0, 1, 0);
    p_Left->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (p_Centre) {
    gl.PushMatrix();
    gl.Translate(0, 0, -(p_Centre->offset() + p_Centre->width() / 2) * 0.001);
    p_Centre->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (p_Right) {
    gl.PushMatrix();
    // With the 6000 member and a part offset of 0 this gives -4010 mm, just where the middle part
    // ends (990 + 3020).
    gl.Translate(p_Right->width() / 2 * 0.001, 0,
                 (-p_Right->offset() - memberLength + webData.HoleRightOffset - 10) * 0.001);
    gl.Rotate(90, 0, 1, 0);
    p_Right->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

void SteelWebClass::SetToRedraw() {
  VeskSelectableElementClass::SetToRedraw();
  for (auto* e : {p_Left.get(), p_Centre.get(), p_Right.get()})
    if (e) {
      // The parts are redrawn with the web; the change goes no further.
      e->setModifyParent(false);
      e->SetToRedraw();
      e->setModifyParent(true);
    }
}
