/*
 * Draws a material section, held as a list of faces, on a canvas, in a CAD block, in a paint box
 * and in 3D. Routines such as UpdateFaceList and DrawCrossSection call RefreshData first to bring
 * the faces up to date, while DrawFaces and GetViewExtent take them as they stand. Turning and
 * shifting are done on copies, so the stored faces keep their own coordinates. For 3D,
 * UpdateFacePoints extrudes the faces along X.
 */
#include "VeskCommonMaterialData.h"

#include <algorithm>
#include <cmath>

#include "VeskCADData.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskPaintBox.h"

VESK_CLASS_IMPL(VeskCommonMaterialDataClass, VeskSelectableObjectClass)

namespace {

bool IsDrawnOutline(FaceTypeSet type) { return type == fct_For2D || type == fct_For23D || type == fct_For2DHole; }

// The copy has no parent and belongs to the caller, who may turn or shift it freely. The cast is
// there because PastePropertiesTo is not const.
std::unique_ptr<VeskFaceClass> CopyFace(const VeskFaceClass& face) {
  auto copy = std::make_unique<VeskFaceClass>(nullptr);
  const_cast<VeskFaceClass&>(face).PastePropertiesTo(copy.get(), false);
  return copy;
}

void Widen(TVeskRectF& r, const TVeskRectF& other) {
  r.Left = std::min(r.Left, other.Left);
  r.Bottom = std::min(r.Bottom, other.Bottom);
  r.Top = std::max(r.Top, other.Top);
  r.Right = std::max(r.Right, other.Right);
}

// The limits are inside out, so the first Widen replaces them all, as long as coordinates stay
// within 100000 either way. With no face to widen it, Left stays greater than Right, which
// MakeMapping and boundingVolume take as nothing to show.
TVeskRectF EmptyRect() {
  TVeskRectF r;
  r.Left = 100000;
  r.Top = -100000;
  r.Right = -100000;
  r.Bottom = 100000;
  return r;
}

// The scale and shift that centre rectangle R, scaled, in outRect with y
// turned to canvas direction.
struct CanvasMapping {
  double s = 0, dx = 0, dy = 0;
  QPointF Map(double x, double y) const { return QPointF(x * s + dx, -y * s + dy); }
};

// False when the rectangle has no extent to scale by.
bool MakeMapping(const TVeskRect& outRect, const TVeskRectF& R, double factor, CanvasMapping& m) {
  const double rw = double(R.Right) - R.Left, rh = double(R.Top) - R.Bottom;
  // Written as a negated comparison so that NaN is refused as well as zero and negative extents.
  if (!(rw > 0) || !(rh > 0) || !std::isfinite(rw) || !std::isfinite(rh)) return false;
  const double ow = double(outRect.Right) - outRect.Left, oh = double(outRect.Top) - outRect.Bottom;
  m.s = std::min(std::fabs(ow / rw), std::fabs(oh / rh)) * factor;
  m.dx = (ow - rw * m.s) / 2 + (outRect.Left - m.s * R.Left);
  m.dy = (oh + rh * m.s) / 2 + (outRect.Bottom + m.s * R.Bottom);
  // A canvas without width or height gives a scale of 0 and so counts as a failure too.
  return m.s > 0;
}

}  // namespace

VeskCommonMaterialDataClass::VeskCommonMaterialDataClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

VeskCommonMaterialDataClass::~VeskCommonMaterialDataClass() = default;

VeskCoordinateSystemClass* VeskCommonMaterialDataClass::coordinateSystem() const {
  // Made on first demand, so a section whose axes are never asked for holds none.
  if (!p_CoordinateSystem) p_CoordinateSystem = std::make_unique<VeskCoordinateSystemClass>(nullptr);
  return p_CoordinateSystem.get();
}

// ---------------------------------------------------------------------------
// Faces and nodes

void VeskCommonMaterialDataClass::RefreshData() {
  // The flag is cleared only when UpdateDrawingPoints reports success; after a failure it stays
  // set and the next call tries again.
  if (updateDrawingPoints()) setUpdateDrawingPoints(!UpdateDrawingPoints());
}

VeskMaterialNodeClass* VeskCommonMaterialDataClass::CreateAndAddNode(const TPoint3D& pt) {
  auto* node = p_NodeList.Add(std::make_unique<VeskMaterialNodeClass>(this));
  node->setPoint(pt);
  return node;
}

void VeskCommonMaterialDataClass::SetNodeState(bool state) {
  for (const auto& node : p_NodeList) node->setSelected(state);
}

TVeskRectF VeskCommonMaterialDataClass::RotatedExtent(double angle) const {
  TVeskRectF r = EmptyRect();
  for (const auto& face : faceList()) {
    // Each face is turned before its box is taken, since turning the box of the unturned face
    // would give too large an extent.
    auto copy = CopyFace(*face);
    copy->RotateZ(angle);
    Widen(r, copy->boundingRect());
  }
  return r;
}

TVeskRectF VeskCommonMaterialDataClass::GetboundingRectR() const {
  // The cast lets a const query bring the faces up to date before they are measured.
  const_cast<VeskCommonMaterialDataClass*>(this)->RefreshData();
  return RotatedExtent(GetrotationAngle());
}

double VeskCommonMaterialDataClass::UnitLength() const {
  const TVeskRectF r = GetboundingRectR();
  // Twice the larger side: a section 100 by 200 is shown 400 long.
  return 2 * std::max(double(r.Top) - r.Bottom, double(r.Right) - r.Left);
}

double VeskCommonMaterialDataClass::GetViewExtent() const {
  const TVeskRectF r = RotatedExtent(GetrotationAngle());
  return 2 * std::max(double(r.Top) - r.Bottom, double(r.Right) - r.Left);
}

void VeskCommonMaterialDataClass::UpdateFaceList(VeskFaceListClass& fl) {
  RefreshData();
  for (const auto& face : faceList()) fl.Add(CopyFace(*face));
}

void VeskCommonMaterialDataClass::CopyFaceList(VeskFaceListClass& fl) {
  RefreshData();
  bool any = false;
  for (const auto& face : faceList())
    if (face->faceType() == fct_For2D) {
      fl.Add(CopyFace(*face));
      any = true;
    }
  // Faces that serve both 2D and 3D are used only when the section has none made for 2D alone, so
  // an outline is not handed out twice.
  if (any) return;
  for (const auto& face : faceList())
    if (face->faceType() == fct_For23D) fl.Add(CopyFace(*face));
}

// Adds to the list the section without a strip of cutDepth at the top or bottom. Outlines are cut
// in a first pass and holes in a second, because a hole opened by the cut has to be joined to an
// outline already in the list.
void VeskCommonMaterialDataClass::UpdateFaceListWithCut(VeskFaceListClass& fl, double cutDepth, bool fromTop) {
  RefreshData();
  if (cutDepth < 1e-6) {
    for (const auto& face : faceList())
      if (IsDrawnOutline(face->faceType())) fl.Add(CopyFace(*face));
    return;
  }
  const double w = GetactualWidth();
  // Heights are measured from y = 0 at the bottom: a depth of 300 cut by 20 puts the line at 280
  // from the top and at 20 from the bottom.
  const double y = fromTop ? GetactualDepth() - cutDepth : cutDepth;
  VeskLineClass line(nullptr, MakePoint3D(-2 * w, y, 0), MakePoint3D(2 * w, y, 0));
  for (const auto& face : faceList()) {
    if (face->faceType() != fct_For2D && face->faceType() != fct_For23D) continue;
    auto kept = std::make_unique<VeskFaceClass>(nullptr);
    kept->setFaceType(face->faceType());
    kept->setFaceMaterialType(face->faceMaterialType());
    if (face->CutByLine(line, fromTop, *kept)) fl.Add(std::move(kept));
  }
  for (const auto& face : faceList()) {
    if (face->faceType() != fct_For2DHole) continue;
    VeskFaceClass h(nullptr);
    if (!face->CutByLine(line, fromTop, h)) {
      // When CutByLine returns false but hands back at least three points, the hole stays a face
      // of its own; with fewer points nothing of it is added.
      if (h.numberOfFacePoints() >= 3) {
        auto hole = CopyFace(h);
        hole->setFaceType(fct_For2DHole);
        hole->setFaceMaterialType(face->faceMaterialType());
        fl.Add(std::move(hole));
      }
      continue;
    }
    const int hn = h.numberOfFacePoints();
    if (hn == 0) continue;
    for (const auto& f : fl) {
      int a = 0;
      // Looks for the outline point on the cut line after which the hole is inserted: the last
      // such point for a cut from the top, the first for one from the bottom. The final point of
      // the face is not tested.
      for (int i = 1; i <= f->numberOfFacePoints() - 1; ++i)
        if (line.OnLine(f->GetFacePoint(i)->point(), 1e-6)) {
          a = i;
          if (!fromTop) break;
        }
      if (a == 0) continue;
      const TPoint3D anchor = f->GetFacePoint(a)->point();
      // The hole is entered at its point on the cut line nearest to the anchor, which keeps the
      // joining edge short.
      int c = 0;
      double best = 0;
      for (int i = 1; i <= hn; ++i) {
        const TPoint3D p = h.GetFacePoint(i)->point();
        if (!line.OnLine(p, 1e-6)) continue;
        const double dist = Distance3D(p, anchor);
        if (c == 0 || dist < best) {
          c = i;
          best = dist;
        }
      }
      if (c == 0) continue;
      QList<int> order;
      // The hole's points are taken round from c, and a cut from the top leaves out the last one.
      // With hn = 5 and c = 3 the order is 3, 4, 1, 2 from the top and 3, 4, 5, 1, 2 from the
      // bottom.
      const int last = fromTop ? hn - 1 : hn;
      for (int i = c; i <= last; ++i) order << i;
      for (int i = 1; i <= c - 1; ++i) order << i;
      int at = a;  // 0-based position after point a
      for (int i : order) f->CreateAndInsertFacePoint(at++, h.GetFacePoint(i)->point());
    }
  }
}

// ---------------------------------------------------------------------------
// Drawing

void VeskCommonMaterialDataClass::SetPaintBox(TVeskPaintBox& pb) {
  // A view the user has zoomed keeps its world rectangle; only at scale 1 is the section fitted
  // and centred again.
  if (std::fabs(pb.zoomScale() - 1) > 1e-6) return;
  pb.setVAlignement(va_Center);
  pb.setHAlignement(ha_Center);
  pb.setWorldRect(boundingRect());
}

void VeskCommonMaterialDataClass::GetRotatedBoundingRect(TVeskRectF& rect, double rotation) const {
  const_cast<VeskCommonMaterialDataClass*>(this)->RefreshData();
  rect = EmptyRect();
  // Without a rotation the rectangle stays empty, so callers take boundingRect themselves in that
  // case.
  if (std::fabs(rotation) <= 1e-6) return;
  const TVeskRectF b = boundingRect();
  const TPoint3D centre = MakePoint3D((double(b.Left) + b.Right) / 2, (double(b.Top) + b.Bottom) / 2, 0);
  for (const auto& face : faceList()) {
    if (!IsDrawnOutline(face->faceType())) continue;
    auto copy = CopyFace(*face);
    copy->RotateZOrigin(centre, -rotation);
    Widen(rect, copy->boundingRect());
  }
}

void VeskCommonMaterialDataClass::DrawCrossSection(TVeskCanvas& outCanvas, const TVeskRect& outRect, double rotation,
                                                   bool drawHorizontalAxis, VeskCADDataClass* CADData) {
  RefreshData();
  const bool rotated = std::fabs(rotation) > 1e-6;
  TVeskRectF R;
  if (rotated)
    GetRotatedBoundingRect(R, rotation);
  else
    R = (!CADData && drawHorizontalAxis) ? boundingRect() : boundingRectR();
  CanvasMapping m;
  // A section without faces or without width or height has no scale.
  if (!MakeMapping(outRect, R, drawHorizontalAxis ? 0.75 : 0.9, m)) return;

  const bool oldReverseY = CADData ? CADData->reverseY() : false;
  TVeskCADBlock* block = nullptr;
  if (CADData) {
    block = CADData->CreateBlock(CADData->GetNextBlockName());
    CADData->setBlock(block);
    CADData->setReverseY(true);
  }
  // Puts back the y direction and the main block however the function is left, an exception
  // included. As it acts at the very end, DrawShapeToCanvas still runs with the settings made
  // above.
  struct Restore {
    VeskCADDataClass* cad;
    bool reverseY;
    ~Restore() {
      if (!cad) return;
      cad->setReverseY(reverseY);
      cad->setBlock(cad->mainBlock());
    }
  } restore{CADData, oldReverseY};

  const TPoint3D centre = MakePoint3D((double(R.Left) + R.Right) / 2, (double(R.Top) + R.Bottom) / 2, 0);
  for (const auto& face : faceList()) {
    if (!IsDrawnOutline(face->faceType())) continue;
    auto copy = CopyFace(*face);
    if (rotated) copy->RotateZOrigin(centre, -rotation);
    // Joins each point to the one before it and never the last to the first, so a closed outline
    // has to repeat its first point.
    for (int i = 2; i <= copy->numberOfFacePoints(); ++i) {
      const VeskFacePointClass* a = copy->GetFacePoint(i - 1);
      const VeskFacePointClass* b = copy->GetFacePoint(i);
      if (!a->visible() || !b->visible()) continue;
      DrawOutputLine(outCanvas, m.Map(a->X(), a->Y()), m.Map(b->X(), b->Y()), CADData);
    }
  }
  if (!CADData && drawHorizontalAxis) DrawSectionAxis(outCanvas, outRect, rotation);
  if (CADData) {
    CADData->AddBlockEntities(block);
    CADData->InsertBlock(block, 0, 0, 0, 0, 0, CADData->mainBlock());
  }
  DrawShapeToCanvas(outCanvas, outRect, CADData, rotation, m.s, R);
}

void VeskCommonMaterialDataClass::DrawSectionAxis(TVeskCanvas& canvas, const TVeskRect& rect, double rotation) {
  TVeskRectF R;
  if (std::fabs(rotation) <= 1e-6)
    R = boundingRect();
  else
    GetRotatedBoundingRect(R, rotation);
  CanvasMapping m;
  if (!MakeMapping(rect, R, 0.75, m)) return;
  const double w = double(R.Right) - R.Left;
  const double t = double(R.Top) + R.Bottom;
  const double e = std::max(0.05 * t, 0.05 * w);
  // The axis runs at mid height and extends past both sides. For a section 100 wide, with its
  // bottom at 0 and top at 200, e is 10, so the line goes from x = -18 to x = 118 at y = 100.
  const QPointF p1 = m.Map(R.Left - 1.8 * e, t / 2);
  const QPointF p2 = m.Map(R.Right + 1.8 * e, t / 2);
  DrawOutputLine(canvas, p1, p2, nullptr);
  // Turned by -90, the section has its other axis lying horizontally, hence the other letter.
  const QString label = std::fabs(rotation + 90) < 1e-6 ? QStringLiteral("Y") : QStringLiteral("X");
  const double h = GetOutputTextHeight(canvas, QStringLiteral("H"), nullptr);
  const double tw = GetOutputTextWidth(canvas, label);
  for (const QPointF& p : {p1, p2})
    canvas.TextOut(int(std::lround(p.x() - tw * 0.5)), int(std::lround(p.y() + h * 0.1)), label);
}

// Serves DrawTo, which passes no offset, and Draw, which does. The canvas pen and brush are put
// back at the end, since the colour is changed for each face.
void VeskCommonMaterialDataClass::DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                            VeskObjectClass* selectedObject, const TPoint3D* offset) {
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  const double angle = GetrotationAngle();
  for (const auto& face : faceList()) {
    const FaceTypeSet type = face->faceType();
    if (!IsDrawnOutline(type) && type != fct_LineStrip) continue;
    auto copy = CopyFace(*face);
    if (std::fabs(angle) > 1e-6) copy->RotateZ(angle);
    // Shifted after turning, so the offset is in view directions and does not turn with the
    // section.
    if (offset) copy->Translate(MakePoint3D(offset->X, offset->Y, 0));
    TVeskPen pen = canvas.pen();
    pen.Color = DrawPenColor(settings, selectedObject == this, GetFaceColor(settings, face.get()));
    canvas.setPen(pen);
    // A PDF page takes each outline once, through the routine below, so the
    // section is not left out of the page.
    const bool ownPolyline = type != fct_LineStrip && !settings.PrintToPDF;
    if (ownPolyline) {
      QList<TPointF> points;
      // Dummy points are skipped only when no offset is given.
      for (const auto& p : copy->points())
        if (offset || !p->dummy()) points << TPointF{p->X(), p->Y()};
      pb.DPolyline(points);
    }
    // The routine registers every face for clicks and draws what is not
    // drawn above.
    DrawFaceOnPaintBox(pb, ownPolyline, *copy, number(), GetClickListIndex(), nullptr);
  }
  canvas.setBrush(oldBrush);
  canvas.setPen(oldPen);
}

void VeskCommonMaterialDataClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                         VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  DrawFaces(pb, settings, selectedObject, nullptr);
  // Nodes come after the faces so that they lie on top of them.
  if (materialData.DrawNodes)
    for (const auto& node : p_NodeList) node->DrawTo(pb, settings, selectedObject, nullptr);
}

void VeskCommonMaterialDataClass::Draw(TVeskPaintBox& pb, TVeskCanvas& outCanvas, VeskObjectClass* selectedObject,
                                       const TVeskDrawSettings& settings, const TPoint& offsetPoint) {
  VeskSelectableObjectClass::Draw(pb, outCanvas, selectedObject, settings, offsetPoint);
  const TPoint3D offset = MakePoint3D(offsetPoint.X, offsetPoint.Y, 0);
  DrawFaces(pb, settings, selectedObject, &offset);
}

// ---------------------------------------------------------------------------
// 3D view

TVeskVolumeF VeskCommonMaterialDataClass::boundingVolume() const {
  TVeskVolumeF v = VeskSelectableObjectClass::boundingVolume();
  const TVeskRectF r = GetboundingRectR();
  if (r.Left > r.Right) return v;  // no faces
  const double h = (double(r.Top) - r.Bottom) / 2, w = (double(r.Right) - r.Left) / 2;
  v.Top = float(std::max(double(v.Top), h / 1000));
  v.Bottom = float(std::min(double(v.Bottom), -h / 1000));
  v.Front = float(std::max(double(v.Front), w / 1000));
  v.Back = float(std::min(double(v.Back), -w / 1000));
  v.Right = float(std::max(double(v.Right), UnitLength() / 1000));
  v.Left = std::min(v.Left, 0.0f);
  return v;
}

bool VeskCommonMaterialDataClass::UpdateFacePoints() {
  const bool result = VeskSelectableObjectClass::UpdateFacePoints();
  const TVeskRectF b = boundingRect();
  const double length = materialData.UseUserLength ? materialData.UserLength : UnitLength();
  // Centres the section on the origin, so that the 3D view turns it about its middle.
  const TPoint3D shift = MakePoint3D(-(double(b.Left) + b.Right) / 2, -(double(b.Top) + b.Bottom) / 2, 0);
  for (const auto& face : faceList()) {
    if ((face->faceType() != fct_For3D && face->faceType() != fct_For23D) || face->dummy()) continue;
    auto copy = CopyFace(*face);
    copy->Translate(shift);
    // Turns the section out of the XY plane to stand across X, which leaves X free for the length.
    copy->RotateY(-90);
    // The list owns both faces; the pointers stay good while the sides are added, as the faces
    // themselves do not move.
    auto* start = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    auto* end = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    for (VeskFaceClass* f : {start, end}) {
      f->setFaceType(fct_For3D);
      f->setFaceMaterialType(face->faceMaterialType());
      f->setColor(face->color());
    }
    for (const auto& p : copy->points()) {
      // Skipped for both ends alike, so point i of the start always faces point i of the end.
      if (p->dummy()) continue;
      const TPoint3D q = p->point();
      start->CreateAndAddFacePoint(ScalePoint3D(q, 0.001));
      p->PasteDrawPropertiesTo(start->GetFacePoint(start->numberOfFacePoints()));
      end->CreateAndAddFacePoint(ScalePoint3D(MakePoint3D(double(q.X) + length, q.Y, q.Z), 0.001));
      p->PasteDrawPropertiesTo(end->GetFacePoint(end->numberOfFacePoints()));
    }
    for (int i = 1; i <= start->numberOfFacePoints() - 1; ++i) {
      const TPoint3D s1 = start->GetFacePoint(i)->point(), s2 = start->GetFacePoint(i + 1)->point();
      const TPoint3D e1 = end->GetFacePoint(i)->point(), e2 = end->GetFacePoint(i + 1)->point();
      // Edges without length would give sides without area. The points are already scaled by
      // 0.001, so this limit is 0.001 in the section's own unit.
      if (Distance3D(s1, s2) <= 1e-6 && Distance3D(e1, e2) <= 1e-6) continue;
      auto* side = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      side->setFaceType(fct_For3D);
      side->setFaceMaterialType(face->faceMaterialType());
      side->setColor(face->color());
      for (const TPoint3D& p : {s2, s1, e1, e2}) side->CreateAndAddFacePoint(p);
    }
    // Gives the two ends opposite point orders. It has to wait until the sides are built, because
    // they pair the points of both ends by index.
    end->ReversePointsOrder();
  }
  return result;
}

void VeskCommonMaterialDataClass::ApplyOpenGLRotation(IVeskOpenGL& gl) {
  VeskSelectableObjectClass::ApplyOpenGLRotation(gl);
  // X is the length direction in 3D, so the section's rotation becomes a turn about that axis.
  if (GetrotationAngle() != 0) gl.Rotate(GetrotationAngle(), 1, 0, 0);
}

void VeskCommonMaterialDataClass::ResetOpenGL() {
  VeskSelectableObjectClass::ResetOpenGL();
  if (p_CoordinateSystem) p_CoordinateSystem->ResetOpenGL();
}

void VeskCommonMaterialDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  RefreshData();
  if (settings.ShowCoordinateSystem && numberOfFaces() > 0) {
    VeskCoordinateSystemClass* axes = coordinateSystem();
    const std::int32_t diameter = std::int32_t(std::lround(gl.GetDotSize() * 2000));
    axes->setDiameter(diameter);
    const TVeskVolumeF v = boundingVolume();
    // X takes the full length, Y and Z half the extent, as the section is centred on them but
    // starts at X = 0. The diameter is added so the axes reach beyond the body: a volume 0.4 long,
    // 0.2 high and 0.1 wide with a dot size of 0.01 gives 420, 120 and 70.
    axes->setLengthX(std::int32_t(std::lround((double(v.Right) - v.Left) * 1000)) + diameter);
    axes->setLengthY(std::int32_t(std::lround((double(v.Top) - v.Bottom) * 1000 / 2)) + diameter);
    axes->setLengthZ(std::int32_t(std::lround((double(v.Front) - v.Back) * 1000 / 2)) + diameter);
    axes->BuildOpenGL(gl, settings);
  }
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
}

void VeskCommonMaterialDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetToRedraw();
  // Switched off while the axes are told, so a call that comes back to this object returns at the
  // first line instead of going round again.
  setModifySelf(false);
  if (p_CoordinateSystem) p_CoordinateSystem->SetToRedraw();
  setModifySelf(true);
}

// ---------------------------------------------------------------------------
// Snapshots

void VeskCommonMaterialDataClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_NodeList.Clear();
}

void VeskCommonMaterialDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, materialData);
}

void VeskCommonMaterialDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  // Read in the order SaveIt writes: the base part first, then this record.
  ReadSaveRecord(stream, materialData, "VeskCommonMaterialDataClass");
}

// The axes are in no snapshot (each 3D build sets all they hold, so a
// section takes the same bytes drawn or not, and a library's snapshot makes
// none for its thousands of sizes); a file may still hold them.
void VeskCommonMaterialDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCoordinateSystemClass::StaticClassInfo())) {
    // The section owns the axes through its pointer but is not their parent, just as when
    // coordinateSystem makes them. Axes already held are replaced.
    child->setParent(nullptr);
    p_CoordinateSystem.reset(static_cast<VeskCoordinateSystemClass*>(child.release()));
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}
