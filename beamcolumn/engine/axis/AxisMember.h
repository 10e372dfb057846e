#pragma once
// What the axis steps read of a member for one axis: its spans, supports
// and rigid data in the lists the axis uses, its results, the check point
// list being analysed (drawing or calculation), and the member as the load
// positions see it.
#include "LoadCheckPositions.h"
#include "SteelData.h"  // LoadAxisTypeSet

class SpanMaterialDataClass;
class VeskCompBasicCheckPointClass;
class VeskCompCalculationDataClass;
class VeskCompMemberClass;
class VeskCompMemberRigidDataClass;
class VeskCompMemberSpanClass;
class VeskCompMemberSupportClass;

// The X lists serve the Y axis too while the member applies the same spans.
bool AxisUsesXLists(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
VeskCompCalculationDataClass* AxisCalculationData(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
LoadAxisTypeSet OtherAxis(LoadAxisTypeSet axis);

// 1-based; none outside the list.
int AxisSpanCount(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
VeskCompMemberSpanClass* AxisSpan(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int i);
int AxisSupportCount(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
VeskCompMemberSupportClass* AxisSupport(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int i);
int AxisRigidDataCount(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
VeskCompMemberRigidDataClass* AxisRigidData(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int i);
// The first support of the axis at the distance (within 1e-6).
VeskCompMemberSupportClass* AxisSupportAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis, double distance);
// The first span (from 1) holding the distance within 1e-6; 0 for none.
int AxisSpanIndexAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis, double distance);

// Item i (1-based) through its list's getter; none outside 1..count, where
// the lists themselves would raise.
template <class Get>
auto ItemWithin(int i, int count, Get get) -> decltype(get(1)) {
  return i >= 1 && i <= count ? get(i) : nullptr;
}
// The working record of span j of the axis's results; none without one.
SpanMaterialDataClass* SpanRecord(const VeskCompCalculationDataClass& data, int span);

// Length, pitch and the spans of the axis.
LoadCheckMember LoadCheckMemberOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis);

// The list being analysed: drawing points with the flag, else the
// calculation points. 1-based.
int CheckPointCount(const VeskCompCalculationDataClass& data, bool drawing);
VeskCompBasicCheckPointClass* CheckPointAt(const VeskCompCalculationDataClass& data, bool drawing, int i);
