/*
 * Builds the view structures the report pages read from the live bracing model, and reads or sets
 * which floors and planes print. Names and numbers are copied when a view is built, so any
 * recalculation has to come before that. Drawing is left to closures that hold raw pointers to the
 * model and settings and run later, so a view may be used only while both still exist. The
 * closures take one of two routes: PaintPlan draws on paper, fitted or to scale, and PaintCAD lets
 * the model's drawing code write into CAD data. Both hide the screen selection while they draw.
 */
#include "BracingReportModel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingModel.h"
#include "VeskDrawingPlane.h"
#include "VeskReportSelection.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskDraftSpan.h"
#include "VeskFont.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"

namespace bracing_report_model {

// What is drawn here is paper, or a file drawn as paper: the screen's
// selection is left out of it, whatever was last clicked in the window.
class PaperDrawing {
 public:
  // The old flag is saved in the initializer list, before the body clears it. Holders can nest: an
  // inner one saves false and puts back false, and the outermost restores the user's value. Null
  // settings make the whole object a no-op.
  explicit PaperDrawing(VeskSystemDataClass* settings)
      : p_Settings(settings), p_Was(settings && settings->systemData.DrawSelected) {
    if (p_Settings) p_Settings->systemData.DrawSelected = false;
  }
  // Restoring in the destructor covers early returns too, such as PaintPlan's when there is no
  // painter or the rectangle has no size.
  ~PaperDrawing() {
    if (p_Settings) p_Settings->systemData.DrawSelected = p_Was;
  }
  // A copy would restore the flag a second time, perhaps while another holder still needs it off,
  // so each holder stays tied to its own scope.
  PaperDrawing(const PaperDrawing&) = delete;
  PaperDrawing& operator=(const PaperDrawing&) = delete;

 private:
  VeskSystemDataClass* p_Settings;
  bool p_Was;
};

// World y grows upward, so Top is the larger value, while QRectF counts from its smaller y. The
// result therefore has top() equal to r.Bottom and bottom() equal to r.Top: Left 0, Top 3000,
// Right 5000, Bottom 0 gives QRectF(0, 0, 5000, 3000). Code turning it back into a TVeskRectF has
// to swap them again.
QRectF PlanRect(const TVeskRectF& r) {
  // An inverted rectangle becomes a null one, which callers detect with isEmpty().
  if (r.Right < r.Left || r.Top < r.Bottom) return QRectF();
  return QRectF(r.Left, r.Bottom, double(r.Right) - r.Left, double(r.Top) - r.Bottom);
}

// A paint box over the placement's rectangle in the canvas's font (the
// settings' system font): fitted to the world with the box's margins, or at
// the scale exactly, about the world's centre.
void PaintPlan(TVeskCanvas& canvas, const BracingPlanPlacement& place, bool toFit, VeskSystemDataClass& settings,
               const std::function<void(TVeskPaintBox&)>& draw) {
  const PaperDrawing paper(&settings);
  QPainter* painter = canvas.painter();
  const TVeskRect& r = place.rect;
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  if (!painter || w <= 0 || h <= 0) return;
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, w, h);
  pb.setColor(canvas.brush().Color);
  QFont font = canvas.font();
  if (settings.systemFont()) settings.systemFont()->PasteDataTo(font);
  // The system font gives the face, but the canvas's point size wins. A font sized in pixels
  // reports a point size of -1, and then the size left by the system font stands.
  if (canvas.font().pointSizeF() > 0) font.setPointSizeF(canvas.font().pointSizeF());
  pb.setFont(font);
  pb.canvas().setFont(font);
  const QPointF c = place.world.center();
  pb.setApplyMargine(true);
  // An empty world cannot be fitted, so it takes the scale branch even when toFit is set.
  if (toFit && !place.world.isEmpty()) {
    // Room beside the walls for the labels that stand outside them.
    const float m = float(0.04 * std::max(place.world.width(), place.world.height()));
    pb.setUserMargine(TVeskRectF{m, m, m, m});
    pb.setVAlignement(va_Center);
    pb.setHAlignement(ha_Center);
    // The order is left, top, right, bottom with y upward, so QRectF's bottom(), the larger y,
    // goes in as Top.
    pb.setWorldRect(TVeskRectF{float(place.world.left()), float(place.world.bottom()), float(place.world.right()),
                               float(place.world.top())});
  } else {
    // A zero, negative or non-finite scale would give an endless or mirrored world below, so 1
    // pixel per millimetre stands in for it.
    const double s = place.scale > 0 && std::isfinite(place.scale) ? place.scale : 1;
    // Half the canvas size turned into world millimetres: 1000 pixels wide at 0.05 pixels per
    // millimetre gives 10000 either side of the centre. A world larger than that runs past the
    // rectangle instead of being shrunk.
    const double halfW = w / 2.0 / s, halfH = h / 2.0 / s;
    pb.setWorldRect(
        TVeskRectF{float(c.x() - halfW), float(c.y() + halfH), float(c.x() + halfW), float(c.y() - halfH)});
  }
  pb.OnPaint = [&](TVeskPaintBox* b) { draw(*b); };
  // The caller goes on writing text on this canvas after the plan, so its font is put back once
  // the box has printed.
  const QFont keep = canvas.font();
  pb.Print(*painter, QRect(r.Left, r.Top, w, h));
  canvas.setFont(keep);
}

// A 2000 x 2000 paint box over the world rectangle in the canvas's font and
// resolution: CAD output goes to the CAD data in world millimetres.
void PaintCAD(TVeskCanvas& canvas, VeskSystemDataClass* settings, const TVeskRectF& world,
              const std::function<void(TVeskPaintBox&)>& draw) {
  const PaperDrawing paper(settings);
  // The image only gives the painter a device to work on. Its pixels are dropped on return, and
  // what draw writes to the CAD data is the whole result.
  QImage image(2000, 2000, QImage::Format_ARGB32);
  QPainter painter(&image);
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, 2000, 2000);
  pb.baseCanvas().Attach(&painter);
  pb.canvas().setFont(canvas.font());
  pb.canvas().setPixelsPerInch(canvas.pixelsPerInch());
  pb.setWorldRect(world);
  draw(pb);
  // Detached while the painter still exists, so the box's canvas holds no painter when the locals
  // are destroyed.
  pb.baseCanvas().Detach();
}

// Returns the 1-based number of the first floor that holds the wall, or 0 when none does; WallView
// tests for that 0 before fetching the floor.
int FloorOfWall(const VeskBracingModelClass& model, const VeskBracingWallDataClass& wall) {
  for (int i = 1; i <= model.numberOfFloorData(); ++i)
    if (model.GetFloorData(i)->IsWallDataOnFloor(wall)) return i;
  return 0;
}

BracingWallView WallView(VeskBracingModelClass& model, VeskBracingWallDataClass& wall, VeskSystemDataClass* st) {
  BracingWallView v;
  v.description = wall.description();
  v.name = wall.name();
  v.number = wall.number();
  // A wall without a node at this end shows node number 0.
  v.node1 = wall.INode() ? wall.INode()->number() : 0;
  v.node2 = wall.JNode() ? wall.JNode()->number() : 0;
  v.floor = FloorOfWall(model, wall);
  // A floor not calculated holds no tie-down force to check.
  const VeskBracingFloorDataClass* floor = v.floor > 0 ? model.GetFloorData(v.floor) : nullptr;
  const bool calculated = floor && floor->calculated();
  v.wallWeight = wall.wallWeight();
  v.roofAndFloorLoad = wall.roofAndFloorLoad();
  v.plaster = BracingPlasterType(wall.plasterType());
  for (int i = 1; i <= wall.numberOfWallBracings(); ++i) {
    const VeskBracingWallBracingClass* b = wall.GetWallBracing(i);
    BracingWallBracingView p;
    p.number = b->number();
    p.name = b->name();
    p.positionX = b->positionX();
    p.positionY = b->positionY();
    p.length = b->length();
    // The height it was rated and tied down at: the wall's, for a panel
    // spanning it.
    p.height = b->spannedHeight();
    p.bracingCapacity = b->bracingCapacity();
    p.fullHeight = b->fullHeight();
    p.loadedForce = b->loadedForce();
    // NaN marks a force that was not worked out. Every ordered comparison with it is false, so
    // readers must test for it explicitly before comparing it with the capacity.
    p.tieDownForce = calculated ? b->tieDownForce() : std::numeric_limits<double>::quiet_NaN();
    p.hasFastener = b->fastener() != nullptr;
    if (b->fastener()) p.fastenerName = b->fastener()->name();
    if (b->fastenerGroup()) p.fastenerGroupName = b->fastenerGroup()->name();
    p.tieDownCapacity = b->fastenerForce();
    p.jointGroup = JointGroupName(wall.fastenerType());
    v.bracings.append(p);
  }
  for (int i = 1; i <= model.numberOfDraftSpans(); ++i) {
    const auto* stud = dynamic_cast<const VeskDraftWallSpanClass*>(model.GetDraftSpan(i));
    // Counts the draft wall spans that refer to this wall, one tally per wall face. The upper
    // bound test keeps the index inside the studs array.
    if (stud && stud->HasAsReference(&wall) && stud->wallPlaneType() < WallPlaneTypeCount) ++v.studs[stud->wallPlaneType()];
  }
  // The closures below work on the wall itself, not on the copied values, so they see changes made
  // after the view was built.
  VeskBracingWallDataClass* w = &wall;
  v.wallPlaneType = [w] { return int(w->wallPlaneType()); };
  // This changes the model's wall, not just the view. A caller showing another face for a drawing
  // should read wallPlaneType first and set it back afterwards. Numbers outside the known faces
  // are ignored, and the drawing plane is updated only after the new face is set.
  v.setWallPlaneType = [w](int type) {
    if (type < 0 || type >= WallPlaneTypeCount) return;
    w->setWallPlaneType(WallPlaneTypeSet(type));
    w->UpdateDrawingPlane(WallPlaneTypeSet(type));
  };
  // A wall on no floor gets height 0, which makes these bounds empty.
  v.bounds = QRectF(0, 0, wall.wallLength(), floor ? floor->wallHeight() : 0);
  // The wall's own frame, fitted by its elevation rectangle, which follows
  // the face shown at the time of drawing.
  // The dimensions stand a few text heights outside the rectangle: room is
  // kept for them, and nothing is drawn over the next block.
  auto fitted = [w, st](TVeskCanvas& canvas, const TVeskRect& rect, bool onEditPlane) {
    QPainter* painter = canvas.painter();
    const QRectF world = PlanRect(w->GetboundingRect());
    const double boxW = rect.Right - rect.Left, boxH = rect.Bottom - rect.Top;
    if (!st || !painter || world.isEmpty() || boxW <= 0 || boxH <= 0) return;
    // Measured on the painter's own device, since the same point size takes more pixels on a
    // printer than on a screen.
    const double room = 4.0 * QFontMetricsF(canvas.font(), painter->device()).height();
    // The tighter direction decides. With a 1000 by 500 box, 40 pixels of room and a wall of 6000
    // by 2700, the ratios are 920/6000 = 0.153 and 420/2700 = 0.156, so 0.153 is used and the room
    // becomes about 261 mm of world on each side.
    const double scale = std::min((boxW - 2 * room) / world.width(), (boxH - 2 * room) / world.height());
    // A box narrower or lower than twice the room gives a zero or negative scale, and nothing is
    // drawn.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    const double m = room / scale;
    // The scale of 1 is a filler: PaintPlan is called to fit and the world is not empty, so it is
    // not read.
    const BracingPlanPlacement place{rect, world.adjusted(-m, -m, m, m), 1};
    painter->save();
    // Set between save and restore, so the clip ends with this wall and does not cut off later
    // blocks.
    painter->setClipRect(QRect(rect.Left, rect.Top, int(boxW), int(boxH)));
    PaintPlan(canvas, place, true, *st, [&](TVeskPaintBox& pb) {
      if (onEditPlane)
        w->DrawOnEditPlane(pb, st, nullptr);
      else
        w->DrawTo(pb, st, nullptr, nullptr);
    });
    painter->restore();
  };
  v.picture = [fitted](TVeskCanvas& canvas, const TVeskRect& rect) { fitted(canvas, rect, false); };
  v.elevation = [fitted](TVeskCanvas& canvas, const TVeskRect& rect) { fitted(canvas, rect, true); };
  v.cadPicture = [w, st](VeskCADDataClass& cad, TVeskCanvas& canvas) {
    PaintCAD(canvas, st, w->GetboundingRect(), [&](TVeskPaintBox& pb) { w->DrawTo(pb, st, &cad, nullptr); });
  };
  v.cadElevation = [w, st](VeskCADDataClass& cad, TVeskCanvas& canvas) {
    PaintCAD(canvas, st, w->GetboundingRect(), [&](TVeskPaintBox& pb) { w->DrawOnEditPlane1(pb, st, &cad); });
  };
  return v;
}

}  // namespace bracing_report_model

using namespace bracing_report_model;

BracingModelView BracingReportModelView(VeskBracingModelClass& model, VeskSystemDataClass& settings,
                                        bool calculateFloors) {
  BracingModelView view;
  VeskBracingModelClass* m = &model;
  VeskSystemDataClass* st = &settings;
  bool stale = false;
  for (int i = 1; i <= model.numberOfFloorData(); ++i) stale = stale || !model.GetFloorData(i)->calculated();
  // One floor not calculated is enough to recalculate the whole model, and this must precede the
  // loops below, which copy the results. Without calculateFloors the stale floors stay as they are
  // and their forces and spacings become NaN.
  if (stale && calculateFloors) model.CalculateAllMembers(true, true, false, &settings, nullptr);

  for (int i = 1; i <= model.numberOfFloorData(); ++i) {
    VeskBracingFloorDataClass* floor = model.GetFloorData(i);
    BracingFloorView f;
    f.name = floor->name();
    f.bracingRequiredNS = floor->bracingRequiredNS();
    f.bracingRequiredEW = floor->bracingRequiredEW();
    // A check that was not made is never printed as a pass.
    const double unchecked = std::numeric_limits<double>::quiet_NaN();
    f.forceRequiredNS = floor->calculated() ? floor->forceRequiredNS() : unchecked;
    f.forceRequiredEW = floor->calculated() ? floor->forceRequiredEW() : unchecked;
    f.spacingNS = floor->calculated() ? floor->LargestBracingWallSpacing(true) : unchecked;
    f.spacingEW = floor->calculated() ? floor->LargestBracingWallSpacing(false) : unchecked;
    f.calculated = floor->calculated();
    const VeskBracingFloorDataClass::TieDownTally tally = floor->tieDownTally();
    f.tieDowns = VeskBracingFloorDataClass::TieDownText(tally, true, f.tieDownsRed);
    f.tieDownsFail = tally.notAdequate > 0;
    f.printToLayout = floor->printToLayout();
    f.currPrintToLayout = floor->currPrintToLayout();
    f.printToDetails = floor->printToDetails();
    f.currPrintToDetails = floor->currPrintToDetails();
    f.ratioType = int(floor->ratioType());
    f.world = PlanRect(floor->boundingRect());
    // Whether to fit is asked of the floor at drawing time, while f.ratioType and f.world were
    // copied when the view was built. After a change of ratio the view has to be built again for
    // the two to agree.
    f.picture = [floor, st](TVeskCanvas& canvas, const BracingPlanPlacement& place) {
      PaintPlan(canvas, place, floor->ratioType() == rt_ToFit, *st, [&](TVeskPaintBox& pb) {
        if (st->systemData.ShowCoordinateSystem) floor->DrawCoordinateSystem1(pb, st);
        floor->DrawOutline(pb, st, nullptr);
        floor->DrawOutlineFace(pb, st, nullptr);
      });
    };
    f.cadPicture = [floor, m, st](VeskCADDataClass& cad, TVeskCanvas& canvas) {
      // The CAD plan takes its extent from the floor plane at this floor's level; where the model
      // has no such plane, nothing is written.
      VeskDrawingPlaneClass* plane = m->FindDrawingPlaneOnHeight(dpt_FloorPlane, floor->floorLevel());
      if (!plane) return;
      PaintCAD(canvas, st, m->FindBoundingRectOnPlane(plane, true), [&](TVeskPaintBox& pb) {
        if (st->systemData.ShowCoordinateSystem) m->DrawCoordinateSystemOnPlane(pb, st, &cad, plane);
        floor->DrawOutline(pb, st, &cad);
        floor->DrawOutlineFace(pb, st, &cad);
      });
    };
    view.floors.append(f);
  }

  for (int i = 1; i <= model.numberOfDrawingPlanes(); ++i) {
    VeskDrawingPlaneClass* plane = model.GetDrawingPlane(i);
    BracingPlaneView d;
    d.name = plane->name();
    d.printToLayout = plane->printToLayout();
    d.currPrintToLayout = plane->currPrintToLayout();
    d.ratioType = int(plane->ratioType());
    d.world = PlanRect(model.FindBoundingRectOnPlane(plane, false));
    d.picture = [plane, m, st](TVeskCanvas& canvas, const BracingPlanPlacement& place) {
      PaintPlan(canvas, place, plane->ratioType() == rt_ToFit, *st,
                [&](TVeskPaintBox& pb) { m->DrawOnPlane(pb, st, nullptr, plane); });
    };
    d.cadPicture = [plane, m, st](VeskCADDataClass& cad, TVeskCanvas& canvas) {
      PaintCAD(canvas, st, m->FindBoundingRectOnPlane(plane, false),
               [&](TVeskPaintBox& pb) { m->DrawOnPlane(pb, st, &cad, plane); });
    };
    view.planes.append(d);
  }

  for (int i = 1; i <= model.numberOfWallData(); ++i) view.walls.append(WallView(model, *model.GetWallData(i), st));

  if (const VeskBracingCommonDataCollectionClass* library = model.bracingLibrary())
    for (int g = 1; g <= library->numberOfFastenerGroups(); ++g) {
      const VeskBracingFastenerGroupClass* group = library->GetFastenerGroup(g);
      // Only fasteners the model uses are listed, so the labels do not run through the whole
      // library.
      for (int k = 1; k <= group->numberOfFasteners(); ++k)
        if (const VeskBracingFastenerClass* fastener = group->GetFastener(k); model.FastenerIsUsed(fastener))
          view.fastenerLabels.append({group->name(), fastener->name(), fastener->fastenerLabel()});
    }
  auto labels = [](const VeskBracingVoidLabelCollectionClass* list, QList<BracingVoidLabelView>& out) {
    if (!list) return;
    for (int k = 1; k <= list->numberOfBracingVoidLabels(); ++k)
      if (const VeskBracingVoidLabelClass* l = list->GetBracingVoidLabel(k)) out.append({l->name(), l->voidLabel()});
  };
  labels(model.bracingLabels(), view.bracingLabels);
  labels(model.openingLabels(), view.openingLabels);

  // Converts the model's 1-based planes to a 0-based index: the third plane gives 2, and -1 means
  // the current plane is not in the list.
  view.currentDrawingPlane = [m] {
    const VeskDrawingPlaneClass* current = m->currentDrawingPlane();
    for (int k = 1; k <= m->numberOfDrawingPlanes(); ++k)
      if (m->GetDrawingPlane(k) == current) return k - 1;
    return -1;
  };
  view.setCurrentDrawingPlane = [m](int k) {
    // Out-of-range indexes are ignored, so handing back a -1 from currentDrawingPlane leaves the
    // current plane unchanged.
    if (k >= 0 && k < m->numberOfDrawingPlanes()) m->setCurrentDrawingPlane(m->GetDrawingPlane(k + 1));
  };
  return view;
}

BracingModelView* BracingReportModelViews(TReportRun& run) {
  // One view is kept for the whole program. Each successful call replaces it, so a pointer from an
  // earlier call must not be used after a new one; a call that returns null leaves the kept view
  // in place.
  static std::unique_ptr<BracingModelView> kept;
  auto* model = run.model ? dynamic_cast<VeskBracingModelClass*>(run.model->bracingModel()) : nullptr;
  if (!model || !run.settings) return nullptr;
  kept = std::make_unique<BracingModelView>(BracingReportModelView(*model, *run.settings));
  return kept.get();
}

// Without a bracing model the choices come back at their defaults. A floor counts towards
// floorsWithStuds only if it is marked for details now and has a wall with studs.
BracingPrintChoices BracingReportPrintChoices(const VeskModelClass* model) {
  BracingPrintChoices c;
  const auto* bracing = model ? dynamic_cast<const VeskBracingModelClass*>(model->bracingModel()) : nullptr;
  if (!bracing) return c;
  c.hasData = bracing->hasDataSet();
  c.floorsToLayOut = bracing->NumberOfFloorDataCurrentPrintToLayout();
  c.floorsWithDetails = bracing->NumberOfFloorDataCurrentPrintToDetails();
  c.planesToLayOut = bracing->NumberOfDrawingPlanesCurrentPrintToLayout();
  for (int i = 1; i <= bracing->numberOfFloorData(); ++i)
    if (const VeskBracingFloorDataClass* f = bracing->GetFloorData(i); f && f->currPrintToDetails() && f->hasWallWithStud())
      ++c.floorsWithStuds;
  return c;
}

// Lists what can be offered for a report kind, by the standing print marks rather than the current
// ones, which BracingObjectPrints reads. Any kind other than the two layouts goes by the floor's
// details mark.
QList<VeskObjectClass*> BracingReportObjects(const VeskModelClass* model, ReportTypeSet kind) {
  QList<VeskObjectClass*> objects;
  const auto* bracing = model ? dynamic_cast<const VeskBracingModelClass*>(model->bracingModel()) : nullptr;
  if (!bracing) return objects;
  if (kind == rt_BracingPlaneLayout) {
    for (int i = 1; i <= bracing->numberOfDrawingPlanes(); ++i)
      if (VeskDrawingPlaneClass* plane = bracing->GetDrawingPlane(i); plane && plane->printToLayout())
        objects.append(plane);
    return objects;
  }
  for (int i = 1; i <= bracing->numberOfFloorData(); ++i) {
    VeskBracingFloorDataClass* floor = bracing->GetFloorData(i);
    // A floor without walls is left out even when marked.
    if (floor && floor->hasWallData() &&
        (kind == rt_BracingFloorLayout ? floor->printToLayout() : floor->printToDetails()))
      objects.append(floor);
  }
  return objects;
}

// A plane has just one current mark, so kind matters only for floors. Null or any other type of
// object gives false, as dynamic_cast then yields null.
bool BracingObjectPrints(const VeskObjectClass* object, ReportTypeSet kind) {
  if (const auto* plane = dynamic_cast<const VeskDrawingPlaneClass*>(object)) return plane->currPrintToLayout();
  const auto* floor = dynamic_cast<const VeskBracingFloorDataClass*>(object);
  if (!floor) return false;
  return kind == rt_BracingFloorLayout ? floor->currPrintToLayout() : floor->currPrintToDetails();
}

// Sets the same mark that BracingObjectPrints reads for this object and kind, so the two must keep
// the same choice between layout and details.
void SetBracingObjectPrints(VeskObjectClass* object, ReportTypeSet kind, bool on) {
  VeskReportSTDSelectionCollectionClass* forms = nullptr;
  if (auto* plane = dynamic_cast<VeskDrawingPlaneClass*>(object)) {
    plane->setCurrPrintToLayout(on);
    forms = plane->STDSelection();
  } else if (auto* floor = dynamic_cast<VeskBracingFloorDataClass*>(object)) {
    if (kind == rt_BracingFloorLayout)
      floor->setCurrPrintToLayout(on);
    else
      floor->setCurrPrintToDetails(on);
    forms = floor->STDSelection();
  }
  // The object's own report selections for this kind follow the mark. An object that is neither
  // plane nor floor leaves forms null, and nothing changes.
  if (forms) forms->SelectReportSTDSelections(kind, on);
}
