#include "TimberZoriredWeb.h"

#include "CommonSolidTimber.h"
#include "TimberZorIredCode.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskPlane.h"
#include "VeskTimberText.h"

VESK_ABSTRACT_CLASS_IMPL(TimberZoriredWebElementClass, VeskSelectableElementClass)
VESK_ABSTRACT_CLASS_IMPL(TimberZoriredWebClass, VeskSelectableElementClass)

// ---- one piece ----

bool TimberZoriredWebElementClass::UpdateDrawingPoints() {
  if (!VeskSelectableElementClass::UpdateDrawingPoints()) return false;
  const double d = depth(), w = width();
  VeskFaceClass* face = CreateAndAddFace();
  face->setFaceMaterialType(fmt_MTBFl);
  face->CreateAndAddFacePoint(MakePoint3D(0, 0, 0));
  face->CreateAndAddFacePoint(MakePoint3D(0, d, 0));
  if (materialCode) {
    const QStringList positions =
        materialCode->GetHolePositionString(EndCut, w).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double centreY = (d - materialCode->flangeDepthTop() + materialCode->flangeDepthBottom()) / 2;
    const double radius = materialCode->holeWidth() / 2.0;
    for (const QString& text : positions) {
      double x = 0;
      if (!TextToReal(text, x)) continue;
      face->CreateAndAddFacePoint(MakePoint3D(x, d, 0));
      const int before = face->numberOfFacePoints();
      CutHoleIntoFaceOutline(*face, x, d, x, centreY, -270, 90, radius);
      // Drawn as part of the web's outline, not as a hole contour.
      for (int i = before + 1; i <= face->numberOfFacePoints(); ++i) face->GetFacePoint(i)->setIsHole(false);
    }
  }
  face->CreateAndAddFacePoint(MakePoint3D(w, d, 0));
  face->CreateAndAddFacePoint(MakePoint3D(w, 0, 0));
  face->CreateAndAddFacePoint(MakePoint3D(0, 0, 0));
  return true;
}

void TimberZoriredWebElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  ApplyElementPlane(*this, plane, false, IgnoreOffset);
}

void TimberZoriredWebElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  ApplyElementPlane(*this, plane, true, IgnoreOffset);
}

// ---- the web ----

TimberZoriredWebClass::TimberZoriredWebClass(VeskObjectClass* parent) : VeskSelectableElementClass(parent) {}

TimberZoriredWebClass::~TimberZoriredWebClass() = default;

TimberZoriredWebElementClass* TimberZoriredWebClass::Piece(std::unique_ptr<TimberZoriredWebElementClass>& piece) {
  if (!piece) piece = std::make_unique<TimberZoriredWebElementClass>(this);
  return piece.get();
}

void TimberZoriredWebClass::SetToRedraw() {
  if (!saveData.ModifySelf) return;
  VeskSelectableElementClass::SetToRedraw();
  saveData.ModifySelf = false;
  for (auto* e : {p_Left.get(), p_Centre.get(), p_Right.get()})
    if (e) e->SetToRedraw();
  saveData.ModifySelf = true;
}

bool TimberZoriredWebClass::UpdateDrawingPoints() {
  if (!VeskSelectableElementClass::UpdateDrawingPoints()) return false;
  if (!materialCode) return true;
  const double I = ICuttingPlane() ? ICuttingPlane()->offset() : 0;
  const double J = JCuttingPlane() ? JCuttingPlane()->offset() : 0;
  const double d = depth(), w = width(), l = length();
  TimberZoriredWebElementClass* centre = Piece(p_Centre);
  centre->materialCode = materialCode;
  if (UnitDraw) {
    centre->setDepth(d);
    centre->setWidth(w);
    centre->setLength(l);
  } else if (materialCode->GetHolePositionString(false, I + w + J).isEmpty()) {
    centre->setDepth(d);
    centre->setLength(I + w + J);
    centre->setWidth(l);
    centre->setICuttingPlane(ICuttingPlane());
    centre->setJCuttingPlane(JCuttingPlane());
  } else {
    const double E = materialCode->holeEndOffset();
    TimberZoriredWebElementClass* left = Piece(p_Left);
    left->setDepth(d);
    left->setLength(E - 10);
    left->setWidth(l);
    left->Offset = I;
    left->IgnoreOffset = true;
    left->setICuttingPlane(ICuttingPlane());
    centre->setDepth(d);
    centre->setWidth(I + w + J - (2 * E - 20));
    centre->setLength(l);
    centre->Offset = (I - J) / 2;
    centre->EndCut = true;
    TimberZoriredWebElementClass* right = Piece(p_Right);
    right->setDepth(d);
    right->setLength(E - 10);
    right->setWidth(l);
    right->Offset = J;
    right->IgnoreOffset = true;
    right->setJCuttingPlane(JCuttingPlane());
  }
  for (auto* e : {p_Left.get(), p_Centre.get(), p_Right.get()})
    if (e) e->SetToRedraw();
  return true;
}

void TimberZoriredWebClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskSelectableElementClass::BuildOpenGL(gl, settings);
  const double mm = 0.001;
  if (UnitDraw) {
    if (p_Centre) p_Centre->BuildOpenGL(gl, settings);
    return;
  }
  if (p_Left) {
    gl.PushMatrix();
    gl.Translate(p_Left->width() / 2 * mm, 0, p_Left->Offset * mm);
    gl.Rotate(90, 0, 1, 0);
    p_Left->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (p_Centre) {
    gl.PushMatrix();
    const bool holes =
        materialCode && !materialCode->GetHolePositionString(p_Centre->EndCut, width()).isEmpty();
    if (holes) {
      gl.Translate(0, 0, (p_Centre->Offset - width() / 2) * mm);
    } else {
      gl.Translate(p_Centre->width() / 2 * mm, 0, 0);
      gl.Rotate(90, 0, 1, 0);
    }
    p_Centre->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  if (p_Right) {
    gl.PushMatrix();
    const double endOffset = materialCode ? materialCode->holeEndOffset() : 0;
    gl.Translate(p_Right->width() / 2 * mm, 0, (-p_Right->Offset - width() + endOffset - 10) * mm);
    gl.Rotate(90, 0, 1, 0);
    p_Right->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}
