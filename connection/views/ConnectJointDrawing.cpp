#include "ConnectJointDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "ConnectJointView.h"
#include "VeskPaintBox.h"
#include "RafterEndPlateData.h"
#include "VeskSelectableObject.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

ConnectViewLayout ConnectJointLayout(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                     double textHeight) {
  ConnectViewLayout l;
  if (!member || !joint) return l;
  const ConnectionSectionSizes column = member->columnSection();
  if (!column.isSet) return l;
  l.drawable = true;
  const double h = std::isfinite(textHeight) ? (std::fabs(textHeight) > 100 ? 100 : textHeight) : 100;
  l.h = h;
  const double Dc = column.depth;
  const double Dr = joint->rafterSection().depth;
  const EndPlateDataClass& Ec = *joint->columnEndPlateData();
  const EndPlateDataClass& Er = *joint->rafterEndPlateData();
  switch (joint->jointType()) {
    case jt_Simple:
      l.S = 2 * Dc + 6 * h + 0.5 * Ec.width();
      l.T = Ec.topExtension();
      if (joint->connectionType() == ct_Cleat)
        l.N = 2 * Dc;
      else if (Ec.plateShape() == pst_Circle)
        l.N = 2 * Ec.diameter();
      else
        l.N = 2 * Ec.depth();
      l.columnView = true;
      l.columnOrigin = {-std::round(l.S), l.T};
      break;
    case jt_ApexSquare:
    case jt_ApexEqual: {
      const EndPlateDataClass& E = Er.topExtension() < Ec.topExtension() ? Ec : Er;
      l.S = Dc + Dr + 6 * h + 0.5 * E.width();
      l.T = E.topExtension();
      l.N = 2 * E.depth();
      l.columnView = l.rafterView = true;
      l.columnOrigin = {-std::round(l.S), l.T - Er.topExtension() + Ec.topExtension()};
      break;
    }
    case jt_Flange:
    case jt_Web:
      l.S = Dc + Dr + 6 * h + 0.5 * Er.width();
      l.T = Er.topExtension();
      l.N = std::max(2 * Dc, joint->connectionType() == ct_EndPlate ? 2.0 * Er.depth() : 2 * Dr);
      l.rafterView = true;
      break;
  }
  l.S = std::round(l.S);
  l.rafterOrigin = {l.S, 0};
  // Notes 0.8 h apart: the column view's notes of an apex joint start left
  // of the elevation and would run through its member table.
  const bool apex = joint->jointType() == jt_ApexSquare || joint->jointType() == jt_ApexEqual;
  l.E = apex ? l.N + (ConnectMemberTable(*member, *joint).size() + 1) * 0.8 * h : l.N;
  return l;
}

void DrawConnectJoint(TVeskPaintBox& pb, const TVeskDrawSettings& settings, ZoziRuvururMemberClass* member,
                      ZoziRuvururJointClass* joint, VeskCADDataClass* cadData, ConnectDrawRecord* record) {
  const ConnectViewLayout l = ConnectJointLayout(member, joint, ConnectTextHeight(pb));
  if (!l.drawable) {
    if (member && joint) {
      pb.Clear(true);
      pb.DrawBorder();
    }
    return;
  }
  auto note = [&](const char* view, QPointF origin) {
    if (!record) return;
    record->views << QLatin1String(view);
    record->origins.push_back(origin);
  };
  ConnectNoteSheet notes;
  // The plates the views draw, kept to stand the notes clear of them.
  ConnectDrawRecord drawn;
  ConnectDrawRecord* views = record ? record : &drawn;
  const size_t firstPlate = views->plates.size();
  if (l.columnView) {
    note("column", l.columnOrigin);
    DrawJointEndView(pb, member, joint, settings, l.columnOrigin, l.E, true, cadData, views, notes);
  }
  note("elevation", {0, 0});
  DrawJointElevation(pb, member, joint, settings, {0, 0}, l.N, cadData, views, notes);
  if (l.rafterView) {
    note("rafter", l.rafterOrigin);
    DrawJointEndView(pb, member, joint, settings, l.rafterOrigin, l.E, false, cadData, views, notes);
  }
  // The notes' depth is taken from the joint's top; a plate set lower (a
  // rafter below the column's top) and the dimensions under it, a text line
  // or two each at the font's size, push the notes down with it.
  const double TH = ConnectTextHeight(pb);
  double lowest = std::numeric_limits<double>::infinity();
  for (size_t i = firstPlate; i < views->plates.size(); ++i) lowest = std::min(lowest, views->plates[i].corner.y());
  if (std::isfinite(lowest) && !notes.notes.empty()) {
    double top = -std::numeric_limits<double>::infinity();
    for (const ConnectNoteSheet::Note& n : notes.notes) top = std::max(top, n.top);
    const double floor = lowest - 3 * ConnectNoteSpacing(pb, TH);
    if (top > floor)
      for (ConnectNoteSheet::Note& n : notes.notes) n.top += floor - top;
  }
  DrawConnectNotes(pb, notes, TH, record);
}

void SetConnectPaintBoxTakingNotes(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                   ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, double pixelsPerInch) {
  if (!joint) return;
  const TVeskRectF base = joint->GetboundingRect();
  TVeskRectF world = base;
  SetConnectPaintBox(pb, world, pixelsPerInch);
  pb.Rescale();
  if (!member) return;
  // The notes are drawn at the font's size: a larger world is a smaller
  // scale, and the notes take more of it. The joint's world grows to the
  // right and down a step at a time (and left to the notes' start) until
  // every note, measured as the box draws it, lies inside.
  double across = 1, down = 1;
  for (int pass = 0; pass < 40; ++pass) {
    ConnectDrawRecord record;
    DrawConnectJoint(pb, settings, member, joint, nullptr, &record);
    const QPointF topLeft = pb.CanvasToWorld(0, 0), bottomRight = pb.CanvasToWorld(pb.width(), pb.height());
    const double W = bottomRight.x() - topLeft.x();
    if (!std::isfinite(W) || !(W > 0)) return;
    const double line = ConnectNoteSpacing(pb, ConnectTextHeight(pb));
    const double gap = std::fabs(pb.CanvasToWorldDistanceX(5));
    const double bottom = std::min(topLeft.y(), bottomRight.y());
    double start = base.Left;
    bool wide = false, deep = false, left = false;
    for (qsizetype i = 0; i < record.notes.size() && i < qsizetype(record.notePoints.size()); ++i) {
      const QPointF p = record.notePoints[size_t(i)];
      const double t = pb.DTextWidth(record.notes[i]);
      if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(t)) continue;
      start = std::min(start, p.x() - 2 * gap);
      left = left || p.x() - gap < topLeft.x();
      deep = deep || p.y() - line < bottom;
      // A note as wide as the box never fits: it is let run out.
      if (t + gap < 0.95 * W) wide = wide || p.x() + t + gap > bottomRight.x();
    }
    if (!wide && !deep && !left) return;
    // Each side that is short grows; a side the notes fit leaves the scale
    // to the others.
    if (wide) across = std::min(across * 1.2, 20.0);
    if (deep) down = std::min(down * 1.2, 20.0);
    world.Left = float(start);
    world.Right = float(base.Left + across * (base.Right - base.Left));
    world.Bottom = float(base.Top - down * (base.Top - base.Bottom));
    SetConnectPaintBox(pb, world, pixelsPerInch);
    pb.Rescale();
    if ((!wide || across >= 20) && (!deep || down >= 20) && !left) return;
  }
}
