/*
 * Draws a piece of timber as three boxes side by side, with the hole cut into the middle one. The
 * owner sets the sizes, offsets and hole face, then UpdateDrawingPoints on the piece creates the
 * boxes and passes sizes and end cuts on to them. Each box makes its own outline, and the centre
 * box reads the hole from its parent. BuildOpenGL finally moves the boxes to their places, turning
 * the outer two by a quarter.
 */
#include "CommonSolidTimber.h"

#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskPlane.h"

VESK_ABSTRACT_CLASS_IMPL(SolidTimberElementClass, VeskSelectableElementClass)
VESK_ABSTRACT_CLASS_IMPL(CommonSolidTimberClass, VeskSelectableElementClass)
VESK_ABSTRACT_CLASS_IMPL(SolidTimberClass, CommonSolidTimberClass)
VESK_ABSTRACT_CLASS_IMPL(TimberIBeamWebClass, CommonSolidTimberClass)

void ApplyElementPlane(const VeskSelectableElementClass& element, VeskPlaneClass& plane, bool atEnd,
                       bool ignoreOffset) {
  const VeskCuttingPlaneClass* cut = atEnd ? element.JCuttingPlane() : element.ICuttingPlane();
  // The calls below name the base class on purpose. A plain virtual call would come back to this
  // function through the box's override and never end.
  if (!ignoreOffset || !cut) {
    if (atEnd)
      element.VeskSelectableElementClass::ApplyEndCuttingPlane(plane);
    else
      element.VeskSelectableElementClass::ApplyStartCuttingPlane(plane);
    return;
  }
  const TVeskRectF r = element.boundingRect();
  // An alignment other than the four tested here leaves y or z at 0.
  double y = 0, z = 0;
  if (cut->VAlignement() == va_Top) y = r.Top;
  if (cut->VAlignement() == va_Bottom) y = r.Bottom;
  if (cut->HAlignement() == ha_Left) z = -r.Left;
  if (cut->HAlignement() == ha_Right) z = -r.Right;
  plane.setNormal(cut->planeNormal()->normalPoint());
  plane.setOrigin(MakePoint3D(atEnd ? element.length() : 0, y, z));
}

// ---- one box ----

bool SolidTimberElementClass::UpdateDrawingPoints() {
  if (!VeskSelectableElementClass::UpdateDrawingPoints()) return false;
  const double d = depth(), w = width();
  VeskFaceClass* face = CreateAndAddFace();
  face->setFaceMaterialType(fmt_MIBFl);
  face->CreateAndAddFacePoint(MakePoint3D(0, 0, 0));
  face->CreateAndAddFacePoint(MakePoint3D(0, d, 0));
  // The box has no hole of its own. A parent of another type gives null here, and the outline
  // stays a plain rectangle of five points.
  const auto* piece = dynamic_cast<const CommonSolidTimberClass*>(parent());
  const VeskFaceClass* hole = piece ? piece->holeFace() : nullptr;
  if (DrawHoles && hole && hole->numberOfFacePoints() > 0) {
    // The hole joins the top edge through a slit at its highest point.
    const int n = hole->numberOfFacePoints();
    // Points count from 1. The strict comparison keeps the first point when several are equally
    // high.
    int top = 1;
    for (int i = 2; i <= n; ++i)
      if (hole->GetFacePoint(i)->Y() > hole->GetFacePoint(top)->Y()) top = i;
    VeskFacePointClass* first = hole->GetFacePoint(top);
    const double xh = first->X();
    auto add = [face](double x, double y, bool visible) {
      face->CreateAndAddFacePoint(MakePoint3D(x, y, 0))->setVisible(visible);
    };
    // The slit starts with the same point twice, visible and then hidden, so the top edge and the
    // slit can differ in visibility.
    add(xh, d, true);
    add(xh, d, false);
    for (int k = 0; k < n; ++k) {
      // Starts at the highest point and wraps round the list. With top = 3 and n = 4 the order is
      // 3, 4, 1, 2.
      VeskFacePointClass* p = hole->GetFacePoint((top - 1 + k) % n + 1);
      p->PasteDrawPropertiesTo(face->CreateAndAddFacePoint(p->point()));
    }
    // Returning to the first point closes the hole. The hidden copy after it starts the way back
    // up, mirroring the way down.
    first->PasteDrawPropertiesTo(face->CreateAndAddFacePoint(first->point()));
    face->CreateAndAddFacePoint(first->point())->setVisible(false);
    add(xh, d, false);
    add(xh, d, true);
  }
  face->CreateAndAddFacePoint(MakePoint3D(w, d, 0));
  face->CreateAndAddFacePoint(MakePoint3D(w, 0, 0));
  face->CreateAndAddFacePoint(MakePoint3D(0, 0, 0));
  return true;
}

// IgnoreOffset is off by default, so a box uses the base's plane unless its owner asks otherwise.
void SolidTimberElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  ApplyElementPlane(*this, plane, false, IgnoreOffset);
}

void SolidTimberElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  ApplyElementPlane(*this, plane, true, IgnoreOffset);
}

// ---- the piece ----

CommonSolidTimberClass::CommonSolidTimberClass(VeskObjectClass* parent)
    : VeskSelectableElementClass(parent), p_HoleFace(std::make_unique<VeskFaceClass>(this)) {}

CommonSolidTimberClass::~CommonSolidTimberClass() = default;

// ModifySelf doubles as a guard against re-entry: while the boxes are being marked, a call that
// comes back to the piece returns at the first line.
void CommonSolidTimberClass::SetToRedraw() {
  if (!saveData.ModifySelf) return;
  VeskSelectableElementClass::SetToRedraw();
  saveData.ModifySelf = false;
  // The boxes are null until the first UpdateDrawingPoints.
  for (auto* e : {p_Left.get(), p_Centre.get(), p_Right.get()})
    if (e) e->SetToRedraw();
  saveData.ModifySelf = true;
}

bool CommonSolidTimberClass::UpdateDrawingPoints() {
  if (!VeskSelectableElementClass::UpdateDrawingPoints()) return false;
  const double L = HoleLeftOffset, R = HoleRightOffset;
  // Boxes are created once and reused, so pointers from the accessors stay valid through later
  // updates.
  for (auto* e : {&p_Left, &p_Centre, &p_Right})
    if (!*e) *e = std::make_unique<SolidTimberElementClass>(this);
  p_Left->setDepth(depth());
  // The outer boxes lie crosswise: the piece's length becomes their width, and their own length is
  // their share of the piece's width.
  p_Left->setWidth(length());
  p_Left->setLength(L - 10);
  p_Left->setICuttingPlane(ICuttingPlane());
  p_Centre->setDepth(depth());
  // The outer boxes each give up 10 mm to the centre, so the three shares add up to the full
  // width: (L - 10) + (W - L - R + 20) + (R - 10) = W. With W = 300 and L = R = 10 the centre
  // takes all 300.
  p_Centre->setWidth(width() - L - R + 20);
  p_Centre->setLength(length());
  p_Centre->DrawHoles = true;
  // The centre begins where the left box ends.
  p_Centre->Offset = L - 10;
  p_Right->setDepth(depth());
  p_Right->setWidth(length());
  p_Right->setLength(R - 10);
  p_Right->setJCuttingPlane(JCuttingPlane());
  // Marked last, so that the boxes rebuild from the new sizes.
  for (auto* e : {p_Left.get(), p_Centre.get(), p_Right.get()}) e->SetToRedraw();
  return true;
}

void CommonSolidTimberClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskSelectableElementClass::BuildOpenGL(gl, settings);
  // Sizes are held in mm and scaled by 0.001 for the scene. Each box is placed between a push and
  // a pop, so its shift and turn do not reach the next one.
  const double mm = 0.001;
  if (p_Left) {
    gl.PushMatrix();
    gl.Translate(p_Left->width() / 2 * mm, 0, p_Left->Offset * mm);
    gl.Rotate(90, 0, 1, 0);
    p_Left->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (p_Centre) {
    gl.PushMatrix();
    // Widths run towards negative z, and the shift leads to the middle of the box: offset 0 and
    // width 300 give -0.15.
    gl.Translate(0, 0, (-p_Centre->Offset - p_Centre->width() / 2) * mm);
    p_Centre->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (p_Right) {
    gl.PushMatrix();
    // The right box starts at W - R + 10 across the piece. For W = 300 and R = 10 that is 300, the
    // far edge, where a box of length 0 belongs.
    gl.Translate(p_Right->width() / 2 * mm, 0, (-p_Right->Offset - width() + HoleRightOffset - 10) * mm);
    gl.Rotate(90, 0, 1, 0);
    p_Right->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}
