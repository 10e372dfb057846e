/*
 * Answers what an axis step asks of a member: which geometry lists, results and check points
 * belong to the axis. The choice between X and Y geometry runs through AxisUsesXLists, while the
 * results depend on the axis alone, so a Y axis can share the X spans and still have results of
 * its own. The span, support and rigid data getters pass their index through ItemWithin, and the
 * searches by distance walk those getters from 1 upwards.
 */
#include "AxisMember.h"

#include <cmath>

#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"

bool AxisUsesXLists(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return axis == lat_XAxis || member.applySameSpan();
}

VeskCompCalculationDataClass* AxisCalculationData(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return axis == lat_XAxis ? member.calculationDataX() : member.calculationDataY();
}

LoadAxisTypeSet OtherAxis(LoadAxisTypeSet axis) { return axis == lat_XAxis ? lat_YAxis : lat_XAxis; }

int AxisSpanCount(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return member.GetNumberOfMemberXYSpans(AxisUsesXLists(member, axis));
}

VeskCompMemberSpanClass* AxisSpan(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int i) {
  const bool x = AxisUsesXLists(member, axis);
  return ItemWithin(i, AxisSpanCount(member, axis), [&](int k) { return member.GetMemberXYSpan(x, k); });
}

int AxisSupportCount(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return member.GetNumberOfMemberXYSupports(AxisUsesXLists(member, axis));
}

VeskCompMemberSupportClass* AxisSupport(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int i) {
  const bool x = AxisUsesXLists(member, axis);
  return ItemWithin(i, AxisSupportCount(member, axis), [&](int k) { return member.GetMemberXYSupport(x, k); });
}

int AxisRigidDataCount(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return member.GetNumberOfMemberXYRigidData(AxisUsesXLists(member, axis));
}

VeskCompMemberRigidDataClass* AxisRigidData(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int i) {
  const bool x = AxisUsesXLists(member, axis);
  return ItemWithin(i, AxisRigidDataCount(member, axis), [&](int k) { return member.GetMemberXYRigidData(x, k); });
}

VeskCompMemberSupportClass* AxisSupportAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis, double distance) {
  for (int i = 1; i <= AxisSupportCount(member, axis); ++i) {
    VeskCompMemberSupportClass* s = AxisSupport(member, axis, i);
    if (s && std::fabs(s->distance() - distance) <= 1e-6) return s;
  }
  return nullptr;
}

// Spans that meet share a node, and the lower index wins there: with spans 0 to 3000 and 3000 to
// 6000, distance 3000 gives 1 and 3000.5 gives 2.
int AxisSpanIndexAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis, double distance) {
  for (int i = 1; i <= AxisSpanCount(member, axis); ++i) {
    const VeskCompMemberSpanClass* s = AxisSpan(member, axis, i);
    if (s && distance >= s->IOnLength() - 1e-6 && distance <= s->JOnLength() + 1e-6) return i;
  }
  return 0;
}

LoadCheckMember LoadCheckMemberOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  LoadCheckMember m;
  m.length = member.memberLength();
  m.pitch = member.pitch();
  // Spans are appended in list order, so entry 0 of the result is span 1 of the axis.
  for (int i = 1; i <= AxisSpanCount(member, axis); ++i) {
    const VeskCompMemberSpanClass* s = AxisSpan(member, axis, i);
    m.spans.append(LoadCheckSpan{s->IOnLength(), s->JOnLength(), s->spanLength()});
  }
  return m;
}

int CheckPointCount(const VeskCompCalculationDataClass& data, bool drawing) {
  return drawing ? data.numberOfCheckPointsD() : data.numberOfCheckPoints();
}

// The index goes straight to the list without a bounds test, so callers keep it within
// 1..CheckPointCount taken with the same drawing flag.
VeskCompBasicCheckPointClass* CheckPointAt(const VeskCompCalculationDataClass& data, bool drawing, int i) {
  if (drawing) return data.GetCheckPointD(i);
  return data.GetCheckPoint(i);
}

// A span index of 0, which AxisSpanIndexAt gives for no span, answers null here, so callers test
// the record before reading it.
SpanMaterialDataClass* SpanRecord(const VeskCompCalculationDataClass& data, int span) {
  return ItemWithin(span, data.numberOfCommonSpanData(), [&](int j) { return data.GetSpanMaterialData(j); });
}
