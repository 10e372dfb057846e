/*
 * Finds how long each weld of the rafter cap plate runs and draws it as a quarter disc of that
 * length. CapPlateWeldRun does the geometry on plain numbers; UpdateElementData collects these
 * from the joint and stores the result as Length. An empty result means that the weld does not
 * exist at that place, and Length then stays 0, which UpdateDrawingPoints takes as nothing to
 * draw.
 */
#include "JointRafterCapPlateWeldElement.h"

#include <algorithm>
#include <cmath>

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "StiffenerData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

VESK_CLASS_IMPL(JointRafterCapPlateWeldElementClass, JointElementClass)

namespace {
// A cut without depth makes phi 0, and with it the tangent and sine used as divisors; the quotient
// then counts as 0.
double SafeDivide(double a, double b) { return std::fabs(b) > 1e-9 ? a / b : 0; }
}  // namespace

std::optional<double> CapPlateWeldRun(JointCapPlateWeldPlace place, const JointCapPlateWeldInput& in) {
  const double W = in.W, B = in.sectionB, p = in.p, lc = in.lc, dc = in.dc, s = in.s;
  // The angle between the cut and the plate's side, so its tangent is dc / lc.
  const double phi = std::atan2(dc, lc) * 180 / M_PI;
  const double tanPhi = TanDeg(phi), sinPhi = SinDeg(phi);
  switch (place) {
    case jcw_RafterSide:
      // On a plate wider than the rafter, the side weld runs on past the start of the cut until
      // the overhang has shrunk to the weld size. With W 240, B 200, s 6, p 150 and a cut of 30 by
      // 30, it gains 14 on the straight 120 and gives 134, never more than p.
      if (W >= B) return in.cut ? std::min(SafeDivide((W - B - 2 * s) / 2, tanPhi) + (p - lc), p) : p - in.botRafterOff;
      return in.cut ? p - lc - in.botRafterOff : p - in.botRafterOff;
    case jcw_RafterTop:
      if (W >= B) return in.cut ? std::min(W - 2 * dc, B) : B;
      return in.cut ? W - 2 * dc : W;
    case jcw_RafterCut: {
      if (!in.cut) return std::nullopt;
      if (W < B) return std::sqrt(lc * lc + dc * dc);
      // Only the part of the cut beyond the plate's overhang and the side
      // weld lies over the rafter.
      const double overhang = (W - B + 2 * s) / 2;
      // With the same numbers the overhang is 26, so 4 of the cut's depth lies over the rafter,
      // which is 5.66 along the cut.
      if (dc > overhang) return SafeDivide(dc - overhang, sinPhi);
      return std::nullopt;
    }
    default: break;
  }
  const double cosA = JointSafeCos(in.alpha), tanA = TanDeg(in.alpha);
  // Along the slope, e is what the flange, end plate and doubler plate take from the start of the
  // column side, and o is the reach to the inside of the far flange.
  const double e = (in.tf + in.tEP + in.td) / cosA + tanA * s;
  const double o = (in.D - in.tf + in.tEP) / cosA - tanA * s;
  // Stiffeners on both sides of a rectangular column widen what the plate can rest on.
  const bool narrow = in.rectang ? W < B + 2 * in.stiffenerDepth : W < B;
  // The top weld needs room for itself beyond the plate. At an angle of 0, D 300, tf 10 and tEP 20
  // give o 310: p 250 with s 6 fits, p 305 does not.
  const bool topWeld = o > p + s;
  const double plain = p - in.topColumnOff - in.botColumnOff;
  switch (place) {
    case jcw_ColumnSide:
      if (!narrow) return in.cut ? std::min(SafeDivide((W - B - 2 * s) / 2, tanPhi) + (p - lc - e), plain) : plain;
      return in.cut ? p - lc - e : plain;
    case jcw_ColumnTop:
      if (!topWeld) return std::nullopt;
      if (!narrow) return in.cut ? std::min(W - 2 * dc, B) : B + (in.rectang ? 2 * in.stiffenerDepth : 0);
      return in.cut ? W - 2 * dc : W;
    case jcw_ColumnCut: {
      if (!in.cut) return std::nullopt;
      if (narrow) {
        const double l = topWeld ? lc : lc - in.topColumnOff;
        return std::sqrt(l * l + dc * dc);
      }
      // The depth of the cut that is left once the top offset is taken off its length: a cut of 30
      // by 30 with an offset of 10 leaves 20, so an overhang of 26 gives no weld.
      const double k = SafeDivide((lc - in.topColumnOff) * dc, lc);
      const double overhang = (W - B + 2 * s) / 2;
      if (overhang < k) return SafeDivide(k - overhang, sinPhi);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

JointRafterCapPlateWeldElementClass::JointRafterCapPlateWeldElementClass(VeskObjectClass* parent,
                                                                         JointCapPlateWeldPlace place)
    : JointElementClass(parent), p_Place(place) {
  MarkAsWeld();
}

void JointRafterCapPlateWeldElementClass::UpdateElementData() {
  elementData.TranslateX = false;
  // Reset first, so that each early return and each empty run leaves no weld from an earlier
  // update.
  elementData.Length = 0;
  const ZoziRuvururJointClass* j = joint();
  const ZoziRuvururMemberClass* m = j ? j->owningMember() : nullptr;
  if (!j) return;
  const RafterCapPlateDataClass* cap = j->rafterCapPlateData();
  const bool rafterSide = p_Place == jcw_RafterSide || p_Place == jcw_RafterCut || p_Place == jcw_RafterTop;
  const CapPlateDataClass* side = rafterSide ? static_cast<const CapPlateDataClass*>(cap->rafterData())
                                             : static_cast<const CapPlateDataClass*>(cap->columnData());
  JointCapPlateWeldInput in;
  in.W = cap->width();
  in.p = side->plateLength();
  in.lc = side->cutLength();
  in.dc = side->cutDepth();
  in.cut = side->applyCut();
  in.s = side->weldData()->size();
  in.botRafterOff = cap->botRafterOff();
  in.topColumnOff = cap->topColumnOff();
  in.botColumnOff = cap->botColumnOff();
  // Rafter places return from CapPlateWeldRun before the column values are read, so these are
  // filled for column places alone.
  if (rafterSide) {
    in.sectionB = JointSectionOf(j->rafterSteelDataToApply()).B;
  } else {
    if (!m) return;
    const JointSection c = JointSectionOf(m->columnSteelDataToApply());
    in.sectionB = c.B;
    in.D = c.D;
    in.tf = c.tf;
    in.rectang = c.rectang();
    in.alpha = j->rafterAngle();
    // A plate that the joint does not need counts as 0 thick, so it takes nothing from the weld.
    in.tEP = j->needRafterEndPlate() ? j->rafterEndPlateData()->thickness() : 0;
    in.td = j->needDoublerPlate() ? j->doublerPlateTopData()->thickness() : 0;
    in.stiffenerDepth = j->stiffenerData()->plateDepth();
  }
  p_Size = in.s;
  if (const auto run = CapPlateWeldRun(p_Place, in)) elementData.Length = *run;
}

bool JointRafterCapPlateWeldElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  UpdateElementData();
  if (elementData.Length > 1e-6) AddWeldShape(*CreateAndAddFace(), QuarterDiscWeld(p_Size, 0));
  return true;
}
