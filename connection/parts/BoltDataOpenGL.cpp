// The bolt arrangements in 3D: where each part draws its bolts, which way
// their heads face and the grip at which the drawn nut sits.
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "JointRafterEndPlateElement.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "JointElement.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskBolt.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskSystemData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

namespace {

// The arrangements the two switches below tell apart. For cleats and cap plates the top bolts are
// the column side and the others the rafter side.
enum class DrawnPart { EndPlateTop, EndPlateBottom, CleatColumn, CleatRafter, CapColumn, CapRafter };

// The cap plate parent is tested before the connection type, so bolts held by a cap plate count as
// cap plate bolts even in a cleat joint.
DrawnPart PartOf(const BoltDataClass& bolts, const ZoziRuvururJointClass& joint, bool top) {
  if (bolts.GetParent<RafterCapPlateDataClass>()) return top ? DrawnPart::CapColumn : DrawnPart::CapRafter;
  if (joint.connectionType() == ct_Cleat) return top ? DrawnPart::CleatColumn : DrawnPart::CleatRafter;
  return top ? DrawnPart::EndPlateTop : DrawnPart::EndPlateBottom;
}

// The doubler plate's thickness where the joint has that plate.
double DoublerThickness(const ZoziRuvururJointClass& j, bool top) {
  // The casts give both branches one base type, which the conditional needs.
  const DoublerPlateDataClass* d = top ? static_cast<const DoublerPlateDataClass*>(j.doublerPlateTopData())
                                       : static_cast<const DoublerPlateDataClass*>(j.doublerPlateBottomData());
  return j.needDoublerPlate() && d->toApply() ? d->thickness() : 0.0;
}

// Counts a leg for each applied side: with 10 mm legs, 0, 10 or 20.
double CleatLegs(const CleatSteelDataClass& c) {
  return c.cleatFlange() * ((c.applyLeftSide() ? 1 : 0) + (c.applyRightSide() ? 1 : 0));
}

}  // namespace

// Adds up ply thicknesses only, without the head. DrawnBoltPoints works out its head positions
// itself and doesn't call this, so a change to the plies has to be considered there too.
double BoltDataClass::DrawnGrip() const {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!j || !m) return 0;
  const JointSection col = JointSectionOf(m->columnSteelDataToApply());
  const CleatSteelDataClass& cleat = *j->cleatSteelData();
  const double leg = cleat.cleatFlange();
  const double tCEP = j->columnEndPlateThickness(), tREP = j->rafterEndPlateThickness();
  const bool top = isTopSide();
  switch (PartOf(*this, *j, top)) {
    case DrawnPart::CapColumn: return j->stiffenerThickness() + j->capPlateThickness();
    case DrawnPart::CapRafter: return j->capPlateThickness() + JointSectionOf(j->rafterSteelDataToApply()).tf;
    case DrawnPart::CleatColumn:
      // Without a column section the sum would hold the cleat alone, so the grip is reported as
      // unknown.
      if (!col.isSet) return 0;
      switch (j->jointType()) {
        case jt_Flange: return leg + col.tf;
        case jt_Web: return leg + col.tw;
        // The column web lies between the legs, so each applied one counts: web 8 with two 10 mm
        // legs gives 28.
        case jt_Simple: return col.tw + CleatLegs(cleat);
        default: return 0;
      }
    case DrawnPart::CleatRafter:
      if (j->jointType() != jt_Flange && j->jointType() != jt_Web) return 0;
      // The joint's own rafter web between one leg, or between both.
      return JointSectionOf(j->rafterSteelData()).tw + leg * (cleat.applyLeftSide() && cleat.applyRightSide() ? 2 : 1);
    case DrawnPart::EndPlateTop:
    case DrawnPart::EndPlateBottom: {
      double grip = 0;
      switch (j->jointType()) {
        case jt_Flange:
        case jt_Web:
          if (col.rectang())
            grip = tCEP + tREP;
          else if (col.iBeam() || col.invertT())
            grip = tREP + (j->jointType() == jt_Flange ? col.tf : col.tw);
          break;
        case jt_ApexSquare:
        case jt_ApexEqual: grip = tCEP + tREP; break;
        case jt_Simple: grip = j->supportThickness() + tCEP; break;
      }
      return grip + DoublerThickness(*j, top);
    }
  }
  return 0;
}

// Settles one X for the whole arrangement first, then adds a Y and Z for each bolt. Without a
// joint and a member above this part the list is empty.
std::vector<TPoint3D> BoltDataClass::DrawnBoltPoints() const {
  std::vector<TPoint3D> points;
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!j || !m) return points;
  const BoltDataSaveDataType& b = boltData;
  const double head = p_BoltToDraw ? p_BoltToDraw->headThickness() : 0;
  const bool onPlate = b.BoltHeadOnEP;
  const JointSection col = JointSectionOf(m->columnSteelDataToApply());
  const CleatSteelDataClass& cleat = *j->cleatSteelData();
  const double leg = cleat.cleatFlange();
  const double tCEP = j->columnEndPlateThickness(), tREP = j->rafterEndPlateThickness();
  const bool top = isTopSide();
  const DrawnPart part = PartOf(*this, *j, top);

  // The head's X: on the plate face, or beyond the plies on the far side.
  double x = 0;
  switch (part) {
    case DrawnPart::EndPlateTop:
    case DrawnPart::EndPlateBottom: {
      double plies = 0;
      switch (j->jointType()) {
        case jt_Flange: plies = tREP + col.tf + DoublerThickness(*j, top); break;
        case jt_ApexSquare:
        case jt_ApexEqual: plies = tCEP + tREP; break;
        case jt_Web: plies = tREP + col.tw; break;
        case jt_Simple: plies = tCEP + j->supportThickness(); break;
      }
      // The plies lie on the negative side of X = 0. With a 13 mm head and 32 mm of plies the head
      // is at 13 on the plate side, or at -45 on the far side.
      x = onPlate ? head : -plies - head;
      break;
    }
    case DrawnPart::CleatColumn:
      // In a simple joint the left leg lies on the positive side of the web and the right leg
      // behind it, so each moves only the head on its own side. Web 8, both legs 10 and head 13
      // give 23 or -31.
      if (j->jointType() == jt_Simple)
        x = onPlate ? head + (cleat.applyLeftSide() ? leg : 0)
                    : -(col.tw + (cleat.applyRightSide() ? leg : 0)) - head;
      else
        x = onPlate ? head + JointSectionOf(&cleat).tf : -(j->jointType() == jt_Flange ? col.tf : col.tw) - head;
      break;
    case DrawnPart::CleatRafter:
      // From X = 0 the order is left leg, web, right leg, and the web keeps its place when a leg
      // is absent. With legs 10, web 6 and head 13, both legs give 39 or -13, the right alone 39
      // or -3, the left alone 29 or -13.
      x = onPlate ? head + JointSectionOf(j->rafterSteelData()).tw + leg * (cleat.applyRightSide() ? 2 : 1)
                  : (cleat.applyLeftSide() ? 0 : leg) - head;
      break;
    case DrawnPart::CapColumn: x = onPlate ? head + j->capPlateThickness() : -(head + j->stiffenerThickness()); break;
    case DrawnPart::CapRafter:
      x = onPlate ? head + j->capPlateThickness() : -(head + JointSectionOf(j->rafterSteelDataToApply()).tf);
      break;
  }
  auto add = [&](double y, double z) { points.push_back(MakePoint3D(x, y, z)); };

  switch (part) {
    case DrawnPart::EndPlateTop:
    case DrawnPart::EndPlateBottom: {
      const ColumnEndPlateDataClass& cep = *j->columnEndPlateData();
      if (j->jointType() == jt_Simple && cep.plateShape() == pst_Circle) {
        // The ring is drawn once, by the top bolts; the bottom bolts add nothing.
        if (!top || b.NumberOf <= 0) return points;
        // Round the pitch circle: r = D/2 - (D - PCD)/2 = PCD/2.
        const double r = cep.diameter() / 2.0 - (cep.diameter() - b.PitchCircleDiameter) / 2.0;
        for (int i = 0; i < b.NumberOf; ++i) {
          // The 360.0 keeps the division in floating point, so 7 bolts still close the circle.
          // Four bolts on a 150 mm circle give (Y, Z) of (75, 0), (0, -75), (-75, 0) and (0, 75).
          const double a = 360.0 / b.NumberOf * i;
          add(r * CosDeg(a), -r * SinDeg(a));
        }
        return points;
      }
      const EndPlateDataClass& plate = j->jointType() == jt_Simple
                                           ? static_cast<const EndPlateDataClass&>(cep)
                                           : static_cast<const EndPlateDataClass&>(*j->rafterEndPlateData());
      const double t0 = JointEndPlateTop(*j, plate);
      const double h = JointRafterHaunchLift(*j);
      double outer, inner;
      // Top rows are measured down from the plate's top edge, bottom rows up from its lower edge.
      // With top 300, depth 500, no lift and distances 40 and 110, the rows are at 260 and 190, or
      // at -160 and -90.
      if (top) {
        outer = t0 + h - plate.plateData.TopEndEdgeDistance;
        inner = t0 + h - plate.plateData.TopEndEdgeDistance2;
      } else {
        const double base = t0 - plate.depth() + h;
        outer = base + plate.plateData.BottomEndEdgeDistance;
        inner = base + plate.plateData.BottomEndEdgeDistance2;
      }
      const double g = b.Gauge / 2.0;
      const BoltCountTypeSet n = b.BoltCountType;
      // The centre bolt shares the outer row, so three is one full row and five is that row plus
      // the inner pair. bct_None sets no flag and draws nothing.
      const bool outerPair = n == bct_TwoOutside || n == bct_Three || n == bct_Four || n == bct_Five;
      const bool centre = n == bct_One || n == bct_Three || n == bct_Five;
      const bool innerPair = n == bct_TwoInside || n == bct_Four || n == bct_Five;
      if (outerPair) add(outer, g);
      if (centre) add(outer, 0);
      if (outerPair) add(outer, -g);
      if (innerPair) {
        add(inner, g);
        add(inner, -g);
      }
      return points;
    }
    case DrawnPart::CleatColumn:
    case DrawnPart::CleatRafter: {
      if (!cleat.applyCleat()) return points;
      const bool simple = j->jointType() == jt_Simple;
      // A simple joint's cleat bolts all come from the column side part.
      if (part == DrawnPart::CleatRafter && simple) return points;
      const double L = cleat.columnLength();
      const double w = JointSectionOf(j->rafterSteelDataToApply()).tw;
      // Rows go down from the top offset: 40 with spacing 70 gives Y of -40, -110, -180. The sign
      // of step sets which way the columns run.
      auto rows = [&](double z0, double step) {
        for (int i = 0; i < b.NumberOfRow; ++i)
          for (int k = 0; k < b.NumberOfColumn; ++k) add(-b.TopOffSet - double(i) * b.BoltSpacing, z0 + k * step);
      };
      if (part == DrawnPart::CleatRafter) {
        rows(-cleat.rafterLength() / 2 + b.SideOffSet, b.Gauge);
      } else if (simple) {
        rows(cleat.cleatAsAngle() ? -L / 2 + b.SideOffSet : b.SideOffSet + cleat.cleatSetBack(), b.Gauge);
      } else {
        if (cleat.applyLeftSide()) rows(-L / 2 + b.SideOffSet - leg / 2 - w / 2, b.Gauge);
        // Mirrors the left leg's bolts about the rafter web's centre, hence the negative gauge.
        // With L 100, leg 10, web 8, side offset 40 and gauge 90, the left columns are at -19 and
        // 71, the right at -99 and -189.
        if (cleat.applyRightSide()) rows(-L / 2 - leg / 2 - w / 2 - b.SideOffSet, -b.Gauge);
      }
      return points;
    }
    case DrawnPart::CapColumn:
    case DrawnPart::CapRafter: {
      // PartOf gives a cap plate part only when this parent exists, so it can be dereferenced
      // here.
      const RafterCapPlateDataClass& cap = *GetParent<RafterCapPlateDataClass>();
      const double W = cap.width(), Lc = cap.columnData()->plateLength();
      for (int r = 0; r < b.NumberOfRow; ++r) {
        const double z = -(W / 2 - b.TopOffSet - double(r) * b.BoltSpacing);
        // The two groups lie either side of Y = -Lc. With Lc 300, side offset 40, gauge 90 and two
        // columns, the column side gets -170 and -260, the rafter side -340 and -430.
        for (int k = 0; k < b.NumberOfColumn; ++k)
          add(part == DrawnPart::CapColumn ? b.SideOffSet + double(b.NumberOfColumn - 1 - k) * b.Gauge - Lc
                                           : -Lc - b.SideOffSet - double(k) * b.Gauge,
              z);
      }
      return points;
    }
  }
  return points;
}

void BoltDataClass::BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData) {
  // Without a drawn copy nothing is built.
  if (!p_BoltToDraw) return;
  const VeskSystemDataClass* system = systemData ? systemData->GetParent<VeskSystemDataClass>() : nullptr;
  for (const TPoint3D& p : DrawnBoltPoints()) {
    // Each bolt's transform is undone before the next, as the points are all measured from the
    // same origin.
    gl.PushMatrix();
    gl.Translate(p.X * 0.001, p.Y * 0.001, p.Z * 0.001);
    // Turned after the translation, so the bolt reverses about its own head point instead of
    // swinging round the origin.
    if (boltData.BoltHeadOnEP) gl.Rotate(180, 0, 1, 0);
    p_BoltToDraw->BuildOpenGL(gl, system);
    gl.PopMatrix();
  }
}
