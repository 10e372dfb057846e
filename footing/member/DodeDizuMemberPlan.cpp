// The footing's plan: its outline, the plan with the loads at their
// eccentricities and the outline scaled into a schedule cell.
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cmath>

#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberElement.h"
#include "DodeDizuSystemData.h"
#include "VeskCADData.h"
#include "VeskDrawRoutines.h"
#include "VeskLibraryFile.h"
#include "VeskPaintBox.h"

namespace {

// The rectangle only grows here. Top takes the largest y and Bottom the smallest, so y runs up as
// in the plan. A rectangle at the origin widened by (300, -200) gets Right 300 and Bottom -200,
// while Left and Top stay 0.
void Widen(TVeskRectF& r, double x, double y) {
  r.Left = static_cast<float>(std::fmin(r.Left, x));
  r.Right = static_cast<float>(std::fmax(r.Right, x));
  r.Top = static_cast<float>(std::fmax(r.Top, y));
  r.Bottom = static_cast<float>(std::fmin(r.Bottom, y));
}

// Hole faces are left out on purpose: the eccentricity plan skips them, and the schedule picture
// adds them in its own test.
bool PlanFace(const VeskFaceClass& face) {
  return face.faceType() == fct_For2D || face.faceType() == fct_For23D;
}

}  // namespace

// The outline is centred on the origin. For a circle, across is the diameter. A square takes
// across for both sides and ignores along, so a caller may pass any along for it.
void AddFootingOutline(VeskFaceClass& face, ElementShapeTypeSet type, double across, double along) {
  switch (type) {
    case est_Circle:
      AddArcPointsToFace(face, false, false, 0, 0, 0, 360, across / 2, false, 10);
      break;
    case est_Square:
    case est_Rectangle:
    case est_Strip: {
      const double w = across / 2;
      const double b = (type == est_Square ? across : along) / 2;
      // The first corner is repeated as the fifth point because DrawCrossSection draws just the
      // lines between neighbouring points; without it the fourth side would be missing. Across
      // 1200 and along 800 give corners at ±600 and ±400.
      for (const auto& [x, y] : {std::pair{-w, -b}, {w, -b}, {w, b}, {-w, b}, {-w, -b}})
        face.CreateAndAddFacePoint(MakePoint3D(x, y, 0));
      break;
    }
    default:
      break;  // an oval has no outline
  }
}

// Gives the larger plan size, which sets the length of the centre lines. A shape without an
// outline gives 0, and the centre lines are then not drawn.
double DodeDizuMemberClass::planSize() const {
  switch (footData.FootingType) {
    case est_Circle:
    case est_Square:
      return sectionAcross();
    case est_Rectangle:
    case est_Strip:
      return std::fmax(sectionAcross(), sectionAlong());
    default:
      return 0;
  }
}

TColor DodeDizuMemberClass::GetFootingColor() const { return TColor(0xFF0000); }

// Draws from the bottom up: outline, centre lines, then the loads over them. The caller's pen and
// brush are kept at the start and put back at the end, since the drawing in between changes them.
void DodeDizuMemberClass::DrawEccentricityToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject,
                                                     const TVeskDrawSettings& settings,
                                                     const DodeDizuSystemDataSaveDataType& foot,
                                                     DodeDizuLoadCollectionClass* loadSet) {
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen pen = canvas.pen();
  const TVeskBrush brush = canvas.brush();
  setUpdateDrawingPoints(true);
  RecalculateDrawingData();
  // Any one of the three signs of output to paper or PDF is enough. Such output gets the thinner
  // pen and ignores the selection, so a selected footing does not print in the selection colour.
  const bool printing = pb.printing() || settings.PrintToPrinter || settings.PrintToPDF;
  TVeskPen p = pen;
  p.Width = printing ? 1 : 2;
  if (printing)
    p.Color = settings.PrintColor ? GetFootingColor() : clBlack;
  else
    p.Color = selectedObject == this ? settings.SelectedColor : GetFootingColor();
  canvas.setPen(p);
  for (const auto& face : faceList()) {
    if (!PlanFace(*face)) continue;
    QList<TPointF> points;
    for (const auto& pt : face->points()) points.append(TPointF{pt->X(), pt->Y()});
    if (points.size() > 2) pb.DPolygon(points);
    DrawFaceOnPaintBox(pb, false, *face, 0, -1, nullptr);
  }
  // The brush goes back before the centre lines, while p keeps the outline's colour and changes
  // just its width and style.
  canvas.setBrush(brush);
  p.Width = pen.Width;
  p.Style = psDashDot;
  canvas.setPen(p);
  // The centre lines reach past the outline by a tenth of the half size. A plan size of 1200 gives
  // half = 660, which is 60 beyond the edge at 600. Both lines of a rectangle take their length
  // from its larger side.
  const double half = 1.1 * planSize() / 2;
  if (half > 0) {
    pb.DDrawLine(-half, 0, half, 0);
    pb.DDrawLine(0, -half, 0, half);
  }
  canvas.setPen(pen);
  if (foot.DrawEccentricities && loadSet) {
    for (int i = 1; i <= loadSet->numberOfMemberLoads(); ++i)
      loadSet->GetMemberLoad(i)->DrawTo(pb, settings, foot, selectedObject);
    for (int i = 1; i <= loadSet->numberOfAdditionalLoads(); ++i)
      loadSet->GetAdditionalLoad(i)->DrawTo(pb, settings, foot, selectedObject);
  }
  canvas.setPen(pen);
  canvas.setBrush(brush);
}

// Covers the origin, the points of the faces and the actual offsets of the loads in the critical
// set, so a load standing outside the footing still fits in the view. Without a critical set the
// loads add nothing.
TVeskRectF DodeDizuMemberClass::boundingRectEcc() const {
  TVeskRectF r;  // holds the origin
  // The recalculation is not const, so this call may change the faces although the method is
  // const. It has to come before the loop that reads them.
  const_cast<DodeDizuMemberClass*>(this)->RecalculateDrawingData();
  for (const auto& face : faceList())
    for (const auto& pt : face->points()) Widen(r, pt->X(), pt->Y());
  if (const DodeDizuLoadCollectionClass* set = criticalLoadCollection()) {
    for (int i = 1; i <= set->numberOfMemberLoads(); ++i)
      Widen(r, set->GetMemberLoad(i)->actualHOffset(), set->GetMemberLoad(i)->actualVOffset());
    for (int i = 1; i <= set->numberOfAdditionalLoads(); ++i)
      Widen(r, set->GetAdditionalLoad(i)->actualHOffset(), set->GetAdditionalLoad(i)->actualVOffset());
  }
  return r;
}

// ---- schedule picture ----

void DodeDizuMemberClass::DrawCrossSection(TVeskCanvas& canvas, const TRect& output, VeskCADDataClass* cadData) {
  RecalculateDrawingData();
  // The caller's y direction is remembered here and put back at the end, so an early return added
  // in between would have to restore it as well.
  const bool reverse = cadData ? cadData->reverseY() : false;
  if (cadData) cadData->setReverseY(true);
  auto used = [](const VeskFaceClass& f) { return PlanFace(f) || f.faceType() == fct_For2DHole; };
  bool any = false;
  TVeskRectF e;
  for (const auto& face : faceList()) {
    if (!used(*face)) continue;
    for (const auto& pt : face->points()) {
      // The first point founds the rectangle, so the origin is not forced into it as it is in
      // boundingRectEcc. An outline lying off the origin is therefore still centred in the cell.
      if (!any) e.Create(pt->X(), pt->Y(), pt->X(), pt->Y());
      any = true;
      Widen(e, pt->X(), pt->Y());
    }
  }
  const double ew = e.Right - e.Left;
  const double eh = e.Top - e.Bottom;
  const double ow = output.Right - output.Left;
  const double oh = output.Bottom - output.Top;
  // The scale divides by both extents, so an outline without points, or one without width or
  // height, draws nothing.
  if (any && ew > 0 && eh > 0) {
    // The tighter direction decides, with a tenth of it left free. An outline of 1200 by 800 in a
    // cell of 200 by 100 has ratios 0.167 and 0.125, so the scale is 0.1125 and the picture 135 by
    // 90.
    const double scale = 0.9 * std::fmin(std::fabs(ow / ew), std::fabs(oh / eh));
    // Centred in the output, y mirrored (canvas y runs down).
    const double dx = output.Left + ow / 2 - scale * (e.Left + ew / 2);
    // With an outline centred on the origin in a cell 100 high from 0, dy is 50. At scale 0.1125 a
    // point at y = 400 lands at 5 and one at y = -400 at 95.
    const double dy = output.Top + oh / 2 + scale * (e.Bottom + eh / 2);
    for (const auto& face : faceList()) {
      if (!used(*face)) continue;
      const auto& pts = face->points();
      // Points count from 1, and the loop stops one short so that point i + 1 exists.
      for (int i = 1; i < pts.count(); ++i) {
        const VeskFacePointClass* a = pts.GetItem(i);
        const VeskFacePointClass* b = pts.GetItem(i + 1);
        // A dummy point at either end drops the line, which leaves a gap in the outline there.
        if (a->dummy() || b->dummy()) continue;
        DrawOutputLine(canvas, QPointF(std::round(dx + scale * a->X()), std::round(dy - scale * a->Y())),
                       QPointF(std::round(dx + scale * b->X()), std::round(dy - scale * b->Y())), cadData);
      }
    }
  }
  if (cadData) cadData->setReverseY(reverse);
}

// A named, readable file is shown as an image when Qt lists its suffix, and otherwise goes to the
// drawing reader. The two lines of text appear when there is no such file or the drawing reader
// throws ECADFileError; other exceptions pass on to the caller.
void DodeDizuMemberClass::DrawCrossSectionToCanvas(TVeskCanvas& canvas, const TRect& picture) {
  const QString file = crossSectionFile();
  if (!crossSectionName().trimmed().isEmpty() && IsReadableNamedFile(file)) {
    // Lower case is needed for the lookup, because Qt lists its formats in lower case and a suffix
    // such as PNG would not match.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (QImageReader::supportedImageFormats().contains(suffix.toLatin1())) {
      const QImage image = ReadPictureImage(file);
      if (QPainter* painter = canvas.painter(); painter && !image.isNull())
        painter->drawImage(QRect(picture.Left, picture.Top, picture.Right - picture.Left, picture.Bottom - picture.Top),
                           image);
      return;
    }
    try {
      DrawPictureFile(canvas, picture, file);
      return;
    } catch (const ECADFileError&) {
      // an unreadable drawing is told like a missing one
    }
  }
  const int w = picture.Right - picture.Left;
  const int h = picture.Bottom - picture.Top;
  const QString first = QStringLiteral("Can not find CAD file");
  const QString second = QStringLiteral("Click Right button to select");
  canvas.TextOut((w - canvas.TextWidth(first)) / 2, h / 2 - canvas.TextHeight(first), first);
  canvas.TextOut((w - canvas.TextWidth(second)) / 2, h / 2, second);
}
