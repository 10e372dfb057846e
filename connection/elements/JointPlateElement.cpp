/*
 * Sizes a doubler plate from the column section and the bolt layout, then draws it as one outline
 * with the bolt holes cut in. The top and bottom plates share all of the code; isTop() picks which
 * bolts, plate record and end distances count as their own. UpdateDrawingPoints checks the joint
 * and member, updates elementData and then calls AddHoles, which relies on both steps.
 */
#include "JointPlateElement.h"

#include <algorithm>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "SteelData.h"
#include "SteelMaterialSize.h"
#include "VeskBolt.h"
#include "VeskFace.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(JointPlateElementClass, JointElementClass)
VESK_CLASS_IMPL(JointTopPlateElementClass, JointPlateElementClass)
VESK_CLASS_IMPL(JointBottomPlateElementClass, JointPlateElementClass)

namespace {
// Four or five bolts stand in two rows; the other layouts have one row.
bool Pairs(BoltCountTypeSet n) { return n == bct_Four || n == bct_Five; }
}  // namespace

TColor JointPlateElementClass::PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings&,
                                          const VeskFaceClass*) const {
  return settings ? settings->connectData.DoublerPlateColor : JointElementFallbackColor;
}

// Dereferences the joint without a check, so callers test joint() first.
JointPlateElementClass::Side JointPlateElementClass::side(bool top) const {
  const ZoziRuvururJointClass* j = joint();
  const auto& e = j->rafterEndPlateData()->plateData;
  Side s;
  if (top) {
    s.plate = j->doublerPlateTopData();
    s.bolts = j->boltTopData();
    s.first = e.TopEndEdgeDistance;
    s.second = e.TopEndEdgeDistance2;
  } else {
    s.plate = j->doublerPlateBottomData();
    s.bolts = j->boltBottomData();
    s.first = e.BottomEndEdgeDistance;
    s.second = e.BottomEndEdgeDistance2;
  }
  return s;
}

void JointPlateElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  const ZoziRuvururMemberClass* m = member();
  if (!j || !m) return;
  const JointSection col = JointSectionOf(m->columnSteelDataToApply());
  const Side own = side(isTop()), other = side(!isTop());
  const double L = own.plate->plateLength();
  const BoltCountTypeSet n = own.bolts->boltCountType();
  // A channel has its whole outstand on one side of the web, while other open sections have half
  // on each side, less the root radius: B 200, tw 10 and r 15 give 80. On a rectangular section
  // the plate fills the end plate's overhang: 300 on 200 gives 50.
  if (col.channel())
    elementData.Width = col.B - col.tw;
  else if (!col.rectang())
    elementData.Width = (col.B - col.tw) / 2 - col.r;
  else
    elementData.Width = (j->columnEndPlateData()->width() - (j->jointType() == jt_Flange ? col.B : col.D)) / 2;
  if (j->useSingleDoublerPlate()) {
    // One plate over both bolt groups, down to the other group's nearer row.
    elementData.Length = std::max(own.plate->thickness(), other.plate->thickness());
    const BoltCountTypeSet m2 = other.bolts->boltCountType();
    // With two rows, or the inside pair, the other group is measured by its second end distance.
    const double otherEnd = (m2 == bct_TwoInside || Pairs(m2)) ? other.second : other.first;
    const double depth = j->rafterEndPlateData()->depth();
    // Depth starts with L for two rows or L / 2 for one, then adds half of what the two end
    // distances leave of the end plate. With L 100, a depth of 500 and distances of 50 and 50, two
    // rows give 300 and one row 250.
    if (Pairs(n))
      elementData.Depth = L + (depth - own.first - otherEnd) / 2;
    else if (n == bct_TwoInside)
      elementData.Depth = L / 2 + (depth - own.second - otherEnd) / 2;
    else
      elementData.Depth = L / 2 + (depth - own.first - otherEnd) / 2;
  } else {
    elementData.Length = own.plate->thickness();
    elementData.Depth = Pairs(n) ? 2 * L : L;
  }
}

void JointPlateElementClass::AddHoles(VeskFaceClass& f) {
  const ZoziRuvururJointClass* j = joint();
  const JointSection col = JointSectionOf(member()->columnSteelDataToApply());
  const Side own = side(isTop());
  const BoltCountTypeSet n = own.bolts->boltCountType();
  const double W = elementData.Width, L = own.plate->plateLength(), g = own.bolts->gauge();
  const double r = own.bolts->bolt() ? own.bolts->bolt()->diameter() / 2.0 : 0;
  // Without a bolt diameter the plate is drawn solid.
  if (r <= 0) return;
  // Two rows lie at this distance above and below -L, while a single row lies at -L / 2. End
  // distances of 50 and 130 give 40, so with L 100 the rows are at -60 and -140.
  const double half = (own.second - own.first) / 2;
  // Each hole is a full turn that starts and ends at its top, where the slit from the plate's
  // right edge arrives. That is why callers pass a slit height of r above the centre: r 10 and a
  // centre at -50 give -40.
  auto hole = [&](double slitX, double slitY, double cx, double cy) {
    CutHoleIntoFaceOutline(f, slitX, slitY, cx, cy, -270, 90, r);
  };
  const bool sides = n == bct_TwoOutside || n == bct_Three || Pairs(n);
  if (col.channel()) {
    // W lacks the web thickness, so (W + tw) / 2 is the middle of the column's full width: W 90
    // and tw 10 give 50. In the bottom position it is counted from the other edge and gives 40.
    const double c = j->positionType() == pt_Bottom ? (W - col.tw) / 2 : (W + col.tw) / 2;
    // The centre bolt sits in the outer row: the upper one on the top plate,
    // the lower one on the bottom plate when there are two rows.
    const bool centre = n == bct_One || n == bct_Three || n == bct_Five;
    auto row = [&](double y, bool withSides, bool withCentre) {
      const double yh = r + y;
      AddPoint(f, W, yh);
      f.GetFacePoint(f.numberOfFacePoints())->setDummy(true);
      // Holes go from left to right, so the outline first crosses to the far one and then works
      // back to the right edge.
      if (withSides) hole((W - g) / 2, yh, c - g / 2, y);
      if (withCentre) hole(W / 2, yh, c, y);
      if (withSides) hole((W + g) / 2, yh, c + g / 2, y);
      AddPoint(f, W, yh);
    };
    if (n == bct_One || sides) row(Pairs(n) ? half - L : -L / 2, sides, centre && (isTop() || !Pairs(n)));
    if (n == bct_TwoInside || Pairs(n))
      row(n == bct_TwoInside ? -L / 2 : -half - L, true, centre && !isTop() && Pairs(n));
    return;
  }
  double c = 0;
  if (col.iBeam() || col.invertT()) {
    const SteelMaterialSizeClass* size = member()->columnSteelDataToApply()->materialSize();
    c = g / 2 - col.tw / 2 - (size ? size->toeRadius() : 0);
  } else if (col.rectang()) {
    // Measured from the column's face: a gauge of 260 on a section 200 across puts the hole 30
    // into the plate.
    c = g / 2 - (j->jointType() == jt_Flange ? col.B : col.D) / 2;
  } else {
    return;
  }
  // The side bolts pass the plates beside the web: one row, or two.
  if (n == bct_TwoOutside || n == bct_TwoInside || n == bct_Three) {
    hole(W, r - L / 2, c, -L / 2);
  } else if (Pairs(n)) {
    for (double y : {-half - L, half - L}) hole(W, r + y, c, y);
  }
}

bool JointPlateElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint() || !member()) return true;
  UpdateElementData();
  VeskFaceClass* f = CreateAndAddFace();
  const double t = elementData.TopExtension, w = elementData.Width, d = elementData.Depth;
  AddPoint(*f, 0, t);
  AddPoint(*f, w, t);
  // Must come between the two right-hand corners, because the slits branch off that edge.
  AddHoles(*f);
  AddPoint(*f, w, -d);
  AddPoint(*f, 0, -d);
  AddPoint(*f, 0, t);
  return true;
}
