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
