#include "VeskPlanDrawingRules.h"

#include <cmath>

#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPlanPointerRules.h"
#include "VeskSystemData.h"

namespace {

double Cross(const QPointF& a, const QPointF& b) { return a.x() * b.y() - a.y() * b.x(); }
double Dot(const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); }

}  // namespace

QPointF VeskPlanDrawingRules::Local(const TPoint3D& p) const {
  if (!p_Plane) return {p.X, p.Y};
  const TPointF l = p_Plane->GlobalToLocal(p);
  return {l.X, l.Y};
}

TPoint3D VeskPlanDrawingRules::Global(const QPointF& p) const {
  const TPointF l{float(p.x()), float(p.y())};
  return p_Plane ? p_Plane->LocalToGlobal(l) : TPoint3D{l.X, l.Y, 0};
}

QPointF VeskPlanDrawingRules::AngleStepEnd(const QPointF& start, const QPointF& pointer, double step) {
  // No step (0 would divide by it) is no snapping.
  if (!std::isfinite(step) || step <= 0) return pointer;
  const double dx = pointer.x() - start.x(), dy = pointer.y() - start.y();
  const double length = std::hypot(dx, dy);
  const double angle = std::fmod(step * std::round(std::round(AngleOfVector(dy, dx)) / step), 360.0);
  QPointF end(start.x() + length * CosDeg(angle), start.y() + length * SinDeg(angle));
  if (angle == 0 || angle == 180) end.setY(start.y());
  if (angle == 90 || angle == 270) end.setX(start.x());
  return end;
}

QPointF VeskPlanDrawingRules::AxisLockEnd(const QPointF& start, const QPointF& pointer) {
  if (std::fabs(start.y() - pointer.y()) < std::fabs(start.x() - pointer.x())) return {pointer.x(), start.y()};
  return {start.x(), pointer.y()};
}

void VeskPlanDrawingRules::Move(const QPointF& pointer, bool ctrl, bool shift, double rotationStep) {
  if (!p_StartLine || p_FirstPoint) return;
  if (ctrl) p_EndPointActual = AngleStepEnd(p_StartPointActual, pointer, rotationStep);
  else if (shift) p_EndPointActual = AxisLockEnd(p_StartPointActual, pointer);
  else p_EndPointActual = pointer;
}

void VeskPlanDrawingRules::Begin(DraftElementTypeSet kind, bool continuous) {
  p_Kind = kind;
  p_Continuous = continuous;
  p_StartLine = true;
  p_StartPointNumber = p_EndPointNumber = p_StartNotesNumber = -1;
  p_SnapNormal = p_SnapPoint = false;
  p_LastStart.fill(-1);
  p_LastEnd.fill(-1);
  p_State.setSelectedItem(pik_Point, -1);
}

void VeskPlanDrawingRules::StartDrawing(DraftElementTypeSet kind, bool continuous) {
  if (kind == det_LeaderLine) {
    const int number = p_State.selectedItem(pik_Note);
    const VeskDraftNotesClass* notes =
        p_Model && number >= 1 && number <= p_Model->numberOfDraftNotes() ? p_Model->GetDraftNotes(number) : nullptr;
    if (!notes || !notes->currentHandle()) return;
    Begin(kind, continuous);
    p_FirstPoint = false;
    p_StartNotesNumber = number;
    const TPointF at = notes->currentHandle()->worldPos();
    p_StartPointActual = p_EndPointActual = QPointF(at.X, at.Y);
    return;
  }
  Begin(kind, continuous);
  p_FirstPoint = true;
  if (kind == det_Wall && p_Model && p_Plane && p_Model->NumberOfWallDataOnPlane(p_Plane, 2.0) == 0) {
    p_FirstPoint = false;
    p_StartPointActual = p_EndPointActual = QPointF(0, 0);
  }
}

void VeskPlanDrawingRules::StartAt(DraftElementTypeSet kind, bool continuous, const QPointF& start) {
  Begin(kind, continuous);
  p_FirstPoint = false;
  p_StartPointActual = p_EndPointActual = start;
}

void VeskPlanDrawingRules::StartAtPoint(DraftElementTypeSet kind, bool continuous, int point) {
  Begin(kind, continuous);
  p_FirstPoint = false;
  if (p_Model && p_Model->GetNode(point)) {
    p_StartPointNumber = point;
    p_StartPointActual = Local(p_Model->GetNode(point)->point());
  }
  p_EndPointActual = p_StartPointActual;
}

void VeskPlanDrawingRules::Finish() {
  p_StartLine = p_FirstPoint = p_SnapNormal = p_SnapPoint = false;
  p_StartPointNumber = p_EndPointNumber = p_StartNotesNumber = -1;
  p_Kind = det_None;
}

int VeskPlanDrawingRules::PointAt(const TPoint3D& at) const {
  if (!p_Model) return -1;
  const double tol = kPlanPickTolerance;
  for (int i = 1; i <= p_Model->numberOfNodes(); ++i) {
    const TPoint3D p = p_Model->GetNode(i)->point();
    if (std::fabs(p.X - at.X) <= tol && std::fabs(p.Y - at.Y) <= tol && std::fabs(p.Z - at.Z) <= tol) return i;
  }
  return -1;
}

VeskPlanDrawingRules::LineItem VeskPlanDrawingRules::LineItemAt(
    const TPoint3D& at, const std::function<bool(DraftElementTypeSet, int)>& passOver) const {
  LineItem f;
  if (!p_Model) return f;
  const VeskBracingModelClass& m = *p_Model;
  const double tol = kPlanPickTolerance;
  auto take = [&](VeskObjectClass* item, DraftElementTypeSet kind, int number, const TPoint3D& a, const TPoint3D& b) {
    if (passOver && passOver(kind, number)) return;
    f = LineItem{item, kind, number, a, b};
  };
  for (int i = 1; i <= m.numberOfDraftSpans() && !f.item; ++i)
    if (VeskDraftSpanClass* s = m.GetDraftSpan(i); s->IsPointOnSpan(at, tol) && s->INode() && s->JNode())
      take(s, det_DraftSpan, i, s->INode()->point(), s->JNode()->point());
  for (int i = 1; i <= m.numberOfConstructionSpans() && !f.item; ++i)
    if (VeskConstructionSpanClass* s = m.GetConstructionSpan(i); s->IsPointOnSpan(at, tol) && s->INode() && s->JNode())
      take(s, det_ConstructionSpan, i, s->INode()->point(), s->JNode()->point());
  const VeskBracingSystemDataClass* bracing = p_Settings ? p_Settings->bracingSystemData() : nullptr;
  const bool details = !bracing || bracing->bracingData.ShowWallAsType == swat_WallDetails;
  for (int i = 1; !details && i <= m.numberOfDraftLines() && !f.item; ++i)
    if (VeskDraftLineClass* line = m.GetDraftLine(i); line->PointDistanceFromLineSegment(at) <= tol)
      take(line, det_Line, i, line->p1(), line->p2());
  for (int i = 1; details && p_Plane && i <= m.numberOfWallData() && !f.item; ++i)
    if (VeskBracingWallDataClass* w = m.GetWallData(i);
        w->GetNode(1) && w->GetNode(2) && w->IsPointOnWallArea(*p_Plane, at))
      take(w, det_Wall, i, w->GetNode(1)->point(), w->GetNode(2)->point());
  return f;
}

bool VeskPlanDrawingRules::EndAt(const QPointF& pointer, QPointF& end) {
  end = p_EndPointActual;
  p_EndPointNumber = -1;
  if (!p_Model) return true;
  const TPoint3D at = Global(pointer);
  if (const int point = PointAt(at); point > 0) {
    // Back on the start point: the end stays the band's.
    if (point != p_StartPointNumber) {
      p_EndPointNumber = point;
      end = Local(p_Model->GetNode(point)->point());
    }
    return true;
  }
  const LineItem found = LineItemAt(at, {});
  VeskObjectClass* item = found.item;
  const DraftElementTypeSet kind = found.kind;
  const TPoint3D a = found.a, b = found.b;
  if (!item) return true;

  if (p_SnapPoint) {
    QPointF defined;
    if (!p_Hooks.definePoint || !p_Hooks.definePoint(kind, item, defined)) return false;
    end = defined;
    return true;
  }
  const QPointF la = Local(a), dir = Local(b) - la;
  const double len2 = Dot(dir, dir);
  if (!(len2 > 0)) return false;
  const QPointF s = p_StartPointActual;
  if (p_SnapNormal) {
    // The start on the line has no perpendicular to it.
    if (std::fabs(Cross(dir, s - la)) / std::sqrt(len2) <= 1e-6) return false;
    end = la + dir * (Dot(s - la, dir) / len2);
    return true;
  }
  const QPointF band = p_EndPointActual - s;
  const double denom = Cross(band, dir);
  // Parallel with the drawing direction: no crossing.
  if (std::fabs(denom) <= 1e-9 * std::sqrt(Dot(band, band) * len2)) return false;
  end = s + band * (Cross(la - s, dir) / denom);
  return true;
}

bool VeskPlanDrawingRules::Click(const QPointF& pointer) {
  if (!p_StartLine) return false;
  if (p_FirstPoint) {
    p_FirstPoint = false;
    const int point = p_State.selectedItem(pik_Point);
    if (p_Model && point > 0 && p_Model->GetNode(point)) {
      p_StartPointNumber = point;
      p_StartPointActual = Local(p_Model->GetNode(point)->point());
    } else {
      p_StartPointActual = pointer;
      const int span = p_State.selectedItem(pik_DraftSpan), line = p_State.selectedItem(pik_DraftLine);
      if (p_Model && span > 0 && p_Model->GetDraftSpan(span))
        if (VeskDraftSpanClass* s = p_Model->GetDraftSpan(span); s->INode() && s->JNode())
          p_StartPointActual = Local(VeskLineClass(nullptr, s->INode()->point(), s->JNode()->point())
                                         .PointProjectionOnLine(Global(pointer)));
      if (p_Model && span <= 0 && line > 0 && p_Model->GetDraftLine(line))
        p_StartPointActual = Local(p_Model->GetDraftLine(line)->PointProjectionOnLine(Global(pointer)));
    }
    p_EndPointActual = pointer;
    return false;
  }
  QPointF end;
  if (!EndAt(pointer, end)) return false;
  p_EndPointActual = end;
  CreateDrawnElement();
  return true;
}

bool VeskPlanDrawingRules::CreateDrawnElement() {
  if (!p_Model) return false;
  CreateNewItemDataType request;
  const VeskDraftNodeClass* startNode = p_StartPointNumber > 0 ? p_Model->GetNode(p_StartPointNumber) : nullptr;
  const VeskDraftNodeClass* endNode = p_EndPointNumber > 0 ? p_Model->GetNode(p_EndPointNumber) : nullptr;
  request.StartPoint = startNode ? startNode->point() : Global(p_StartPointActual);
  request.EndPoint = endNode ? endNode->point() : Global(p_EndPointActual);
  request.Continuous = p_Continuous;
  if (p_Kind == det_Wall) {
    const double minimum = p_Settings ? p_Settings->bracingSystemData()->bracingData.MinimumItemLength : 0;
    const double dx = double(request.EndPoint.X) - request.StartPoint.X;
    const double dy = double(request.EndPoint.Y) - request.StartPoint.Y;
    const double dz = double(request.EndPoint.Z) - request.StartPoint.Z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < minimum) {
      if (p_Hooks.error)
        p_Hooks.error(QStringLiteral("New wall cannot be created.\r\nMinimum wall length allowed is %1 mm.")
                          .arg(QString::number(minimum, 'f', 0)));
      return false;
    }
  }
  bool made = false;
  if (p_Hooks.record)
    made = p_Hooks.record([&](VeskBracingModelClass& m) {
      switch (p_Kind) {
        case det_Blocking: return m.CreateAndAddBlocking(request, p_Settings) != nullptr;
        case det_ConstructionSpan: return m.CreateAndAddConstructionSpan(request) != nullptr;
        case det_DraftSpan: return m.CreateAndAddDraftSpan(request, p_Settings) != nullptr;
        case det_Pipe: return m.CreateAndAddPipe(request) != nullptr;
        case det_Wall: return m.CreateAndAddWallData(request, p_Settings) != nullptr;
        case det_LeaderLine: {
          // The leader's end lies on the plane, in its own millimetres.
          VeskDraftNotesClass* notes = p_StartNotesNumber >= 1 && p_StartNotesNumber <= m.numberOfDraftNotes()
                                           ? m.GetDraftNotes(p_StartNotesNumber)
                                           : nullptr;
          const QPointF end = endNode ? Local(endNode->point()) : p_EndPointActual;
          return notes && notes->CreateAndAddLeaderLine(TPointF{float(end.x()), float(end.y())}) != nullptr;
        }
        default: return false;
      }
    });
  // One leader line a drawing: it ends here.
  if (p_Kind == det_LeaderLine) {
    Finish();
    p_State.ClearCurrentItems(0);
    return made;
  }
  // The next element starts where this one ended, at the point made for
  // it: found at the end, since a line broken at crossings makes its
  // crossing points after its end; nothing made leaves no point there.
  p_StartPointNumber = p_EndPointNumber;
  if (p_StartPointNumber <= 0 && made)
    for (int i = p_Model->numberOfNodes(); i >= 1 && p_StartPointNumber <= 0; --i)
      if (const TPoint3D p = p_Model->GetNode(i)->point(); std::fabs(p.X - request.EndPoint.X) <= 1e-3f &&
                                                           std::fabs(p.Y - request.EndPoint.Y) <= 1e-3f &&
                                                           std::fabs(p.Z - request.EndPoint.Z) <= 1e-3f)
        p_StartPointNumber = i;
  if (const VeskDraftNodeClass* n = p_StartPointNumber > 0 ? p_Model->GetNode(p_StartPointNumber) : nullptr)
    p_StartPointActual = Local(n->point());
  else p_StartPointActual = p_EndPointActual;
  p_EndPointNumber = -1;
  p_SnapNormal = p_SnapPoint = false;
  p_State.ClearCurrentItems(0);
  return made;
}

bool VeskPlanDrawingRules::StartFromMiddle(DraftElementTypeSet kind, bool continuous) {
  if (!p_Model) return false;
  const VeskBracingModelClass& m = *p_Model;
  PlanItemKind source = pik_DraftLine;
  TPoint3D middle{};
  bool found = false;
  switch (kind) {
    case det_Wall:
      source = pik_Wall;
      if (auto* w = m.GetWallData(p_State.selectedItem(source))) middle = w->CalcMidCoordinate(), found = true;
      break;
    case det_ConstructionSpan:
      source = pik_ConstructionLine;
      if (auto* l = m.GetConstructionSpan(p_State.selectedItem(source)); l && l->INode() && l->JNode()) {
        const TPoint3D a = l->INode()->point(), b = l->JNode()->point();
        middle = TPoint3D{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
        found = true;
      }
      break;
    case det_DraftSpan:
      source = pik_DraftSpan;
      if (auto* s = m.GetDraftSpan(p_State.selectedItem(source))) middle = s->CalcMidCoordinate(), found = true;
      break;
    default:
      if (auto* l = m.GetDraftLine(p_State.selectedItem(source))) middle = l->CalcMidCoordinate(), found = true;
      break;
  }
  if (!found) return false;
  // From a draft line the elements drawn are framing spans.
  StartAt(source == pik_DraftLine ? det_DraftSpan : kind, continuous, Local(middle));
  p_State.setSelectedItem(source, -1);
  p_Model->SetSelectedState(false);
  return true;
}

void VeskPlanDrawingRules::StartFromCurrentPoint(DraftElementTypeSet kind, bool continuous) {
  const int point = p_State.selectedItem(pik_Point);
  if (p_Model && p_Model->GetNode(point)) StartAtPoint(kind, continuous, point);
  else StartAt(kind, continuous, p_StartPointActual);
  p_State.setSelectedItem(pik_Point, -1);
}

bool VeskPlanDrawingRules::CreateBetweenSelectedPoints(DraftElementTypeSet kind) {
  if (!p_Model || p_Model->numberOfSelectedNodes() != 2 || !p_Hooks.record) return false;
  if (kind != det_ConstructionSpan && kind != det_DraftSpan) return false;
  VeskObjectClass* made = nullptr;
  const bool recorded = p_Hooks.record([&](VeskBracingModelClass& m) {
    if (kind == det_ConstructionSpan) made = m.CreateAndAddConstructionSpanForSelection();
    else made = m.CreateAndAddDraftSpanForSelection();
    return made != nullptr;
  });
  if (!recorded) return false;
  VeskBracingModelClass& m = *p_Model;
  m.SetSelectedState(false);
  m.SetLabelSelectedState(false);
  p_State.ClearCurrentItems(0);
  const PlanItemKind current = kind == det_ConstructionSpan ? pik_ConstructionLine : pik_DraftSpan;
  const int count = kind == det_ConstructionSpan ? m.numberOfConstructionSpans() : m.numberOfDraftSpans();
  for (int i = 1; i <= count; ++i) {
    VeskObjectClass* item = kind == det_ConstructionSpan ? static_cast<VeskObjectClass*>(m.GetConstructionSpan(i))
                                                         : static_cast<VeskObjectClass*>(m.GetDraftSpan(i));
    if (item != made) continue;
    p_State.setSelectedItem(current, i);
    VeskPlanPointerRules::SetModelCurrent(m, current, item);
    item->setSelected(true);
  }
  return true;
}

bool VeskPlanDrawingRules::ClearZeroLengthItems() {
  if (!p_Model || !p_Settings || !p_Hooks.record) return false;
  const bool recorded = p_Hooks.record([&](VeskBracingModelClass& m) {
    const int before = m.numberOfDraftSpans() + m.numberOfConstructionSpans() + m.numberOfWallData();
    m.ClearZeroLengthItems(p_Settings);
    return m.numberOfDraftSpans() + m.numberOfConstructionSpans() + m.numberOfWallData() != before;
  });
  if (recorded) p_State.ClearCurrentItems(0);
  return recorded;
}

bool VeskPlanDrawingRules::AddPlaneAtCurrentPoint(DrawingPlaneTypeSet type) {
  if (!p_Model || !p_Hooks.record) return false;
  const VeskDraftNodeClass* node = p_Model->GetNode(p_State.selectedItem(pik_Point));
  if (!node) return false;
  const TPoint3D origin = node->point();
  return p_Hooks.record([&](VeskBracingModelClass& m) {
    const QString name = m.GetNextDrawingPlaneName(type);
    VeskDrawingPlaneClass* plane = m.CreateAndAddDrawingPlane(type);
    if (!plane) return false;
    plane->setOrigin(origin);
    plane->setPlanType(type);
    plane->setName(name);
    m.setCurrentDrawingPlane(plane);
    return true;
  });
}

bool VeskPlanDrawingRules::CreateSpanAtIntersection(VeskDrawingPlaneClass* a, VeskDrawingPlaneClass* b) {
  if (!p_Model || !p_Hooks.record || !a || !b || a == b) return false;
  const std::unique_ptr<VeskLineClass> line = a->GetIntersectionLine(*b);
  if (!line || !line->valid()) return false;
  CreateNewItemDataType request;
  request.StartPoint = line->p1();
  request.EndPoint = line->p2();
  request.Continuous = true;
  return p_Hooks.record([&](VeskBracingModelClass& m) { return m.CreateAndAddDraftSpan(request, p_Settings) != nullptr; });
}

bool VeskPlanDrawingRules::AlignSelectedSpans(bool horizontal, int value) {
  if (!p_Model || !p_Hooks.record) return false;
  if (value < 0 || value > 2) value = 1;
  return p_Hooks.record([&](VeskBracingModelClass& m) {
    // The spans' own flags: the selection's working list may be older.
    for (int i = 1; i <= m.numberOfDraftSpans(); ++i) {
      VeskDraftSpanClass* s = m.GetDraftSpan(i);
      if (!s->selected()) continue;
      if (horizontal) s->setHAlignementType(HAlignementTypeSet(value));
      else s->setVAlignementType(VAlignementTypeSet(value));
    }
    return true;
  });
}

namespace {

int HoverSlot(DraftElementTypeSet kind) {
  switch (kind) {
    case det_DraftSpan: return 1;
    case det_ConstructionSpan: return 2;
    case det_Line: return 3;
    case det_Wall: return 4;
    default: return 0;
  }
}

PlanItemKind HoverKind(DraftElementTypeSet kind) {
  switch (kind) {
    case det_DraftSpan: return pik_DraftSpan;
    case det_ConstructionSpan: return pik_ConstructionLine;
    case det_Line: return pik_DraftLine;
    case det_Wall: return pik_Wall;
    default: return pik_Point;
  }
}

}  // namespace

int VeskPlanDrawingRules::hoveredAtEnd(DraftElementTypeSet kind) const { return p_LastEnd[size_t(HoverSlot(kind))]; }

VeskPlanDrawingRules::Hovered VeskPlanDrawingRules::Hover(const QPointF& pointer) {
  Hovered h;
  if (!p_Model) return h;
  const bool startSide = p_FirstPoint;
  std::array<int, 5>& last = startSide ? p_LastStart : p_LastEnd;
  const std::array<int, 5> before = last;
  last.fill(-1);
  const TPoint3D at = Global(pointer);
  const int point = PointAt(at);
  if (point > 0 && (startSide || point != p_StartPointNumber)) {
    last[0] = point;
    h.item = p_Model->GetNode(point);
    h.number = point;
  } else {
    const LineItem found = LineItemAt(at, [&](DraftElementTypeSet kind, int number) {
      return !startSide && p_LastStart[size_t(HoverSlot(kind))] == number;
    });
    if (found.item) {
      last[size_t(HoverSlot(found.kind))] = found.number;
      h.kind = HoverKind(found.kind);
      h.item = found.item;
      h.number = found.number;
    }
  }
  h.changed = last != before;
  return h;
}
