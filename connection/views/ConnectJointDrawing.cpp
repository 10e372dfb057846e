#include "ConnectJointDrawing.h"

#include <algorithm>
#include <cmath>

#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "ConnectJointView.h"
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
  if (l.columnView) {
    note("column", l.columnOrigin);
    DrawJointEndView(pb, member, joint, settings, l.columnOrigin, l.E, true, cadData, record);
  }
  note("elevation", {0, 0});
  DrawJointElevation(pb, member, joint, settings, {0, 0}, l.N, cadData, record);
  if (l.rafterView) {
    note("rafter", l.rafterOrigin);
    DrawJointEndView(pb, member, joint, settings, l.rafterOrigin, l.E, false, cadData, record);
  }
}

void SetConnectPaintBoxTakingNotes(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                   ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, double pixelsPerInch) {
  if (!joint) return;
  TVeskRectF world = joint->GetboundingRect();
  SetConnectPaintBox(pb, world, pixelsPerInch);
  pb.Rescale();
  if (!member) return;
  for (int pass = 0; pass < 8; ++pass) {
    ConnectDrawRecord record;
    DrawConnectJoint(pb, settings, member, joint, nullptr, &record);
    // A note of text width t starting x - L into a visible width W fits a
    // world f times as wide when (x - L) + f t <= f W, its text widening
    // with the world; a note as wide as the box is taken at twenty times.
    const double left = pb.CanvasToWorld(0, 0).x(), W = pb.CanvasToWorld(pb.width(), 0).x() - left;
    if (!std::isfinite(W) || !(W > 0)) return;
    double f = 1;
    for (qsizetype i = 0; i < record.notes.size() && i < qsizetype(record.notePoints.size()); ++i) {
      const double x = record.notePoints[size_t(i)].x() - left, t = pb.DTextWidth(record.notes[i]);
      if (!std::isfinite(x) || !std::isfinite(t) || x + t <= W) continue;
      f = std::max(f, t < 0.95 * W ? x / (W - t) : 20.0);
    }
    if (f <= 1) return;
    world.Right = float(left + std::min(f, 20.0) * 1.04 * W);
    SetConnectPaintBox(pb, world, pixelsPerInch);
    pb.Rescale();
  }
}
