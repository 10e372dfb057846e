// The roof and building quantities of a wind mark that the calculation and
// the views read, the extents of its three views, the input check of an
// enclosed building's roof ends and the size text.
#include <algorithm>
#include <cmath>

#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviValidation.h"

namespace wind_member_geometry {
// Pitch in degrees below which a slope counts as flat. The helpers test against it before they
// divide by the tangent of a pitch, so a nearly level slope cannot produce a huge depth.
constexpr double kFlat = 1e-6;
// Widens the rectangle of a view centred on the origin, y up.
void Widen(TVeskRectF& r, double t, double b, double l, double right) {
  // The four distances are given as positive lengths from the origin; bottom and left are negated
  // here. Each side only moves outwards, so a call never shrinks what the rectangle already
  // covers.
  r.Top = float(std::max(double(r.Top), t));
  r.Bottom = float(std::min(double(r.Bottom), -b));
  r.Left = float(std::min(double(r.Left), -l));
  r.Right = float(std::max(double(r.Right), right));
}
}  // namespace wind_member_geometry

double ViviDaviMemberClass::Pitch(WallTypeSet wall) const { return roofData()->WallData(wall)->pitch(); }

// A skillion has a single slope, so one pitch describes the whole roof. Any source wall other than
// A reads the pitch of C.
double ViviDaviMemberClass::SkillionPitch() const { return roofData()->fromWall() == wt_A ? Pitch(wt_A) : Pitch(wt_C); }

// The roof is the building plus the cantilevers of the two walls. Overhangs are left out, because
// the slopes and the ridge position are worked out on this width; MaxWidth adds them.
double ViviDaviMemberClass::RoofWidth() const {
  return buildingData()->width() + roofData()->WallAData()->cantilever() + roofData()->WallCData()->cantilever();
}

double ViviDaviMemberClass::RoofDepth() const {
  return buildingData()->length() + roofData()->WallBData()->cantilever() + roofData()->WallDData()->cantilever();
}

double ViviDaviMemberClass::MaxWidth() const {
  return RoofWidth() + roofData()->WallAData()->overhang() + roofData()->WallCData()->overhang();
}

// A skillion is judged by the wall it rises from, and the pitch of the other wall is ignored. For
// the other types one level slope on A or C is enough to make the whole roof flat, while B and D
// count only where that end is a hip. RoofHeight and the overhang heights then return 0, so
// changing this test changes them as well.
bool ViviDaviMemberClass::hasFlatRoof() const {
  const ViviDaviRoofDataClass& roof = *roofData();
  if (roof.roofBType() == rt_Skillion) return SkillionPitch() < wind_member_geometry::kFlat;
  return Pitch(wt_A) < wind_member_geometry::kFlat || Pitch(wt_C) < wind_member_geometry::kFlat ||
         (roof.roofBType() == rt_Hip && Pitch(wt_B) < wind_member_geometry::kFlat) ||
         (roof.roofDType() == rt_Hip && Pitch(wt_D) < wind_member_geometry::kFlat);
}

double ViviDaviMemberClass::RoofHeight() const {
  if (buildingType() == bt_Free_Roof) {
    const ViviDaviFreeRoofDataClass& roof = *freeRoofData();
    return roof.roofType() == frt_Monoslope ? TanDeg(roof.pitch()) * roof.width() : 0;
  }
  if (hasFlatRoof()) return 0;
  // The single slope climbs over the full roof width, cantilevers included: 10000 wide at 5
  // degrees rises about 875.
  if (roofData()->roofBType() == rt_Skillion) return RoofWidth() * TanDeg(SkillionPitch());
  // The mean of the two slopes' rises over half the width each.
  return RoofWidth() * (TanDeg(Pitch(wt_A)) + TanDeg(Pitch(wt_C))) / 4;
}

// The two slopes meet where their rises are equal, so the share of side A follows the tangent of
// the pitch on C. With a width of 9000 and tangents of 1 on A and 0.5 on C, the ridge lies 9000 *
// 0.5 / 1.5 = 3000 from A, and both sides rise 3000 there. A skillion from A gives the full width
// and one from C gives 0.
double ViviDaviMemberClass::RoofWidthA() const {
  if (roofData()->roofBType() == rt_Skillion) return roofData()->fromWall() == wt_A ? RoofWidth() : 0;
  const double t = TanDeg(Pitch(wt_A)) + TanDeg(Pitch(wt_C));
  // With no slope on either side there is no ridge to find; the full width is returned rather than
  // dividing by zero.
  return t != 0 ? RoofWidth() * TanDeg(Pitch(wt_C)) / t : RoofWidth();
}

// How much of the roof length an end may take up. A hip needs the run in which its own pitch
// reaches the roof height: 1500 high at 45 degrees takes 1500. A Dutch gable returns the whole
// roof length, which serves as the upper limit of its setback, and the remaining types take
// nothing.
double ViviDaviMemberClass::RoofDepthOf(bool endB) const {
  const RoofTypeSet type = endB ? roofData()->roofBType() : roofData()->roofDType();
  const double pitch = Pitch(endB ? wt_B : wt_D);
  switch (type) {
    case rt_D_Gable:
      return RoofDepth();
    case rt_Hip: {
      const double t = TanDeg(pitch);
      // A hip with a flat pitch has no finite run, so it counts as the whole roof length.
      return std::fabs(pitch) > wind_member_geometry::kFlat && t != 0 ? RoofHeight() / t : RoofDepth();
    }
    default:
      return 0;
  }
}

double ViviDaviMemberClass::RoofDepthB() const { return RoofDepthOf(true); }
double ViviDaviMemberClass::RoofDepthD() const { return RoofDepthOf(false); }

// The depth really occupied at end B: the entered setback for a Dutch gable, where RoofDepthB
// would return the whole length, and the same value as RoofDepthB for the other types.
double ViviDaviMemberClass::CurrentRoofDepthB() const {
  return roofData()->roofBType() == rt_D_Gable ? roofData()->WallBData()->setBack() : RoofDepthB();
}

double ViviDaviMemberClass::CurrentRoofDepthD() const {
  return roofData()->roofDType() == rt_D_Gable ? roofData()->WallDData()->setBack() : RoofDepthD();
}

// endB picks end B; the other end is D. Each end falls back on the other
// only when the other is a Dutch gable, so the pair never recurses.
double ViviDaviMemberClass::SetbackHeight(bool endB) const {
  // The height at which the lower slope of a Dutch gable stops: a pitch of 30 degrees and a
  // setback of 1000 give about 577. An end without a Dutch gable takes the height of the opposite
  // end if that one has it, and the full roof height if neither does.
  const RoofTypeSet own = endB ? roofData()->roofBType() : roofData()->roofDType();
  const RoofTypeSet other = endB ? roofData()->roofDType() : roofData()->roofBType();
  const ViviDaviWallDataClass& wall = *roofData()->WallData(endB ? wt_B : wt_D);
  if (own == rt_D_Gable) return TanDeg(wall.pitch()) * wall.setBack();
  if (other == rt_D_Gable) return SetbackHeight(!endB);
  return RoofHeight();
}

// The plan distance from the edge of this end to the setback height. When only the opposite end is
// a Dutch gable, the depth of this end is scaled by height, since its slope is straight: a hip
// 3000 deep under a 1500 high roof reaches a setback height of 500 after 3000 * 500 / 1500 = 1000.
// A plain gable has no depth and stays at 0.
double ViviDaviMemberClass::Setback(bool endB) const {
  const RoofTypeSet own = endB ? roofData()->roofBType() : roofData()->roofDType();
  const RoofTypeSet other = endB ? roofData()->roofDType() : roofData()->roofBType();
  if (own == rt_D_Gable) return roofData()->WallData(endB ? wt_B : wt_D)->setBack();
  const double depth = RoofDepthOf(endB);
  if (other != rt_D_Gable) return depth;
  const double height = RoofHeight();
  // A flat roof has no height to take a proportion of, so the result is 0 instead of a division by
  // zero.
  return height <= 0 ? 0 : depth * SetbackHeight(endB) / height;
}

// The distance in from the edge on side A at which the slope of A reaches the setback height, by
// similar triangles with the ridge. With the ridge 4500 from A, a roof height of 1500 and a
// setback height of 500, it is 1500. Without a Dutch gable at either end it is the full distance
// to the ridge.
double ViviDaviMemberClass::SetbackWidthA(bool endB) const {
  const RoofTypeSet own = endB ? roofData()->roofBType() : roofData()->roofDType();
  const RoofTypeSet other = endB ? roofData()->roofDType() : roofData()->roofBType();
  if (own != rt_D_Gable) return other == rt_D_Gable ? SetbackWidthA(!endB) : RoofWidthA();
  const double height = RoofHeight();
  return height <= 0 ? 0 : SetbackHeight(endB) * RoofWidthA() / height;
}

// The counterpart of SetbackWidthA for side C, measured over the rest of the width beyond the
// ridge. The two must keep the same fallback order, or the sides of one end would refer to
// different heights.
double ViviDaviMemberClass::SetbackWidthC(bool endB) const {
  const RoofTypeSet own = endB ? roofData()->roofBType() : roofData()->roofDType();
  const RoofTypeSet other = endB ? roofData()->roofDType() : roofData()->roofBType();
  if (own == rt_D_Gable) {
    const double height = RoofHeight();
    return height <= 0 ? 0 : (RoofWidth() - RoofWidthA()) * SetbackHeight(endB) / height;
  }
  return other == rt_D_Gable ? SetbackWidthC(!endB) : RoofWidth() - RoofWidthA();
}

double ViviDaviMemberClass::CurrentRoofSetbackBHeight() const { return SetbackHeight(true); }
double ViviDaviMemberClass::CurrentRoofSetbackDHeight() const { return SetbackHeight(false); }
double ViviDaviMemberClass::CurrentRoofSetbackB() const { return Setback(true); }
double ViviDaviMemberClass::CurrentRoofSetbackD() const { return Setback(false); }
double ViviDaviMemberClass::RoofSetbackBWidthA() const { return SetbackWidthA(true); }
double ViviDaviMemberClass::RoofSetbackBWidthC() const { return SetbackWidthC(true); }
double ViviDaviMemberClass::RoofSetbackDWidthA() const { return SetbackWidthA(false); }
double ViviDaviMemberClass::RoofSetbackDWidthC() const { return SetbackWidthC(false); }

// Gable and skillion ends have no depth and so no sloping edge in plan, hence 0. Otherwise the
// angle comes from the depth of the end and the distance to the ridge, each extended by the
// overhang of its own wall.
double ViviDaviMemberClass::RoofAngleBA() const {
  const RoofTypeSet type = roofData()->roofBType();
  if (type == rt_Gable || type == rt_Skillion) return 0;
  return AngleOfVector(RoofDepthB() + roofData()->WallBData()->overhang(),
                       RoofWidthA() + roofData()->WallAData()->overhang());
}

double ViviDaviMemberClass::RoofAngleBC() const {
  const RoofTypeSet type = roofData()->roofBType();
  if (type == rt_Gable || type == rt_Skillion) return 0;
  return AngleOfVector(RoofDepthB() + roofData()->WallBData()->overhang(),
                       RoofWidth() - RoofWidthA() + roofData()->WallCData()->overhang());
}

// Unlike the B angles, the D angles take no overhangs.
double ViviDaviMemberClass::RoofAngleDA() const {
  const RoofTypeSet type = roofData()->roofDType();
  if (type == rt_Gable || type == rt_Skillion) return 0;
  return AngleOfVector(RoofDepthD(), RoofWidthA());
}

double ViviDaviMemberClass::RoofAngleDC() const {
  const RoofTypeSet type = roofData()->roofDType();
  if (type == rt_Gable || type == rt_Skillion) return 0;
  return AngleOfVector(RoofDepthD(), RoofWidth() - RoofWidthA());
}

// The height difference across the overhang on side A, as a size without direction: 600 at 10
// degrees gives about 106. A skillion from C continues past wall A in the same plane, so the pitch
// of C applies there.
double ViviDaviMemberClass::OverhangAHeight() const {
  if (hasFlatRoof()) return 0;
  const bool skillionFromC = roofData()->roofBType() == rt_Skillion && roofData()->fromWall() == wt_C;
  return TanDeg(Pitch(skillionFromC ? wt_C : wt_A)) * roofData()->WallAData()->overhang();
}

double ViviDaviMemberClass::OverhangCHeight() const {
  if (hasFlatRoof()) return 0;
  const bool skillionFromA = roofData()->roofBType() == rt_Skillion && roofData()->fromWall() == wt_A;
  return TanDeg(Pitch(skillionFromA ? wt_A : wt_C)) * roofData()->WallCData()->overhang();
}

double ViviDaviMemberClass::OverhangBHeight() const {
  return hasFlatRoof() ? 0 : TanDeg(Pitch(wt_B)) * roofData()->WallBData()->overhang();
}

double ViviDaviMemberClass::OverhangDHeight() const {
  return hasFlatRoof() ? 0 : TanDeg(Pitch(wt_D)) * roofData()->WallDData()->overhang();
}

// The steepest slope the roof has. The pitches of B and D are compared only where those ends are
// hips, since a value may be stored for an end that does not use it.
double ViviDaviMemberClass::OverhangAngle() const {
  if (hasFlatRoof()) return 0;
  if (roofData()->roofBType() == rt_Skillion) return SkillionPitch();
  double angle = std::max(Pitch(wt_A), Pitch(wt_C));
  if (roofData()->roofBType() == rt_Hip) angle = std::max(angle, Pitch(wt_B));
  if (roofData()->roofDType() == rt_Hip) angle = std::max(angle, Pitch(wt_D));
  return angle;
}

double ViviDaviMemberClass::AverageElevatedBuildingHeight() const {
  const ViviDaviBuildingDataClass& b = *buildingData();
  return (b.elevatedHeightAB() + b.elevatedHeightBC() + b.elevatedHeightCD() + b.elevatedHeightDA()) / 4;
}

// Returns 0 unless the building is enclosed and marked as elevated, so heights left in the corner
// fields have no effect and the view extents can add the result without a test.
double ViviDaviMemberClass::MaxElevatedBuildingHeight() const {
  const ViviDaviBuildingDataClass& b = *buildingData();
  if (buildingType() != bt_Enclosed || !b.elevated()) return 0;
  return std::max({b.elevatedHeightAB(), b.elevatedHeightBC(), b.elevatedHeightCD(), b.elevatedHeightDA()});
}

// ---- views ----

namespace wind_member_geometry {
// The rise of a free roof above its post height in the end view.
double FreeRoofRise(const ViviDaviFreeRoofDataClass& roof) {
  switch (roof.roofType()) {
    case frt_Pitched:
      // The ridge is over the middle, so only half the width rises: 6000 wide at 10 degrees gives
      // about 529.
      return TanDeg(roof.pitch()) * roof.width() / 2;
    case frt_Monoslope:
      return TanDeg(roof.pitch()) * roof.cantileverA();
    default:
      return 0;
  }
}
}  // namespace wind_member_geometry

TVeskRectF ViviDaviMemberClass::boundingRectPW() const {
  using wind_member_geometry::Widen;
  TVeskRectF r = InitBoundingRect();
  const ViviDaviRoofDataClass& roof = *roofData();
  // In plan the width of the building runs vertically, with A at the top and C at the bottom, and
  // the length runs horizontally, with D on the left and B on the right. Each wall adds its own
  // cantilever and overhang, so the rectangle need not be symmetrical about the origin.
  if (buildingType() == bt_Enclosed) {
    const double w = buildingData()->width() / 2, l = buildingData()->length() / 2;
    auto edge = [&](WallTypeSet wall) { return roof.WallData(wall)->cantilever() + roof.WallData(wall)->overhang(); };
    Widen(r, w + edge(wt_A), w + edge(wt_C), l + edge(wt_D), l + edge(wt_B));
  } else if (buildingType() == bt_Free_Roof) {
    const ViviDaviFreeRoofDataClass& f = *freeRoofData();
    Widen(r, f.width() / 2 + f.cantileverA(), f.width() / 2 + f.cantileverC(), f.length() / 2 + f.cantileverB(),
          f.length() / 2 + f.cantileverD());
  } else {
    // Kinds without a plan still get a small rectangle with some extent to frame.
    Widen(r, 0.1, 0.1, 0.1, 0.1);
  }
  return r;
}

TVeskRectF ViviDaviMemberClass::boundingRectEW() const {
  using wind_member_geometry::Widen;
  TVeskRectF r = InitBoundingRect();
  const ViviDaviRoofDataClass& roof = *roofData();
  if (buildingType() == bt_Enclosed) {
    // Roof, walls and elevation are summed and centred on the origin, half above and half below.
    // With 1500, 3000 and 500 the view runs from -2500 to 2500, so y = 0 is mid-height and not the
    // ground.
    const double h = (RoofHeight() + buildingData()->totalHeight() + MaxElevatedBuildingHeight()) / 2;
    const double w = buildingData()->width() / 2;
    Widen(r, h, h, w + roof.WallAData()->cantilever() + roof.WallAData()->overhang(),
          w + roof.WallCData()->cantilever() + roof.WallCData()->overhang());
  } else if (buildingType() == bt_Free_Roof) {
    const ViviDaviFreeRoofDataClass& f = *freeRoofData();
    const double h = (f.height() + wind_member_geometry::FreeRoofRise(f)) / 2;
    Widen(r, h, h, f.width() / 2, f.width() / 2);
  } else {
    // A canopy or a free wall also ends up here; their sizes enter the extents through the side
    // view.
    Widen(r, 0.2, 0.2, 0.1, 0.1);
  }
  return r;
}

TVeskRectF ViviDaviMemberClass::boundingRectSW() const {
  using wind_member_geometry::Widen;
  TVeskRectF r = InitBoundingRect();
  const ViviDaviRoofDataClass& roof = *roofData();
  switch (buildingType()) {
    case bt_Enclosed: {
      const double h = (RoofHeight() + buildingData()->totalHeight() + MaxElevatedBuildingHeight()) / 2;
      const double l = buildingData()->length() / 2;
      // D is on the left and B on the right, as in the plan of an enclosed building, so the two
      // views agree along the length.
      Widen(r, h, h, l + roof.WallDData()->cantilever() + roof.WallDData()->overhang(),
            l + roof.WallBData()->cantilever() + roof.WallBData()->overhang());
      break;
    }
    case bt_Canopy: {
      const ViviDaviCanopyDataClass& c = *canopyData();
      Widen(r, c.eavesHeight() / 2, c.eavesHeight() / 2, c.width() / 2, c.width() / 2);
      break;
    }
    case bt_Free_Roof: {
      const ViviDaviFreeRoofDataClass& f = *freeRoofData();
      const double h = (f.height() + wind_member_geometry::FreeRoofRise(f)) / 2;
      Widen(r, h, h, f.length() / 2 + f.cantileverB(), f.length() / 2 + f.cantileverD());
      break;
    }
    case bt_Free_Wall: {
      const ViviDaviFreeWallDataClass& w = *freeWallData();
      Widen(r, w.height() / 2, w.height() / 2, w.length() / 2, w.length() / 2);
      break;
    }
    default:
      Widen(r, 0.2, 0.2, 0.1, 0.1);
  }
  return r;
}

TVeskVolumeF ViviDaviMemberClass::boundingVolume() const {
  TVeskVolumeF v = VeskMemberClass::boundingVolume();
  // A free roof replaces the volume of the base class instead of widening it, and returns before
  // the view rectangles are used. Its volume starts at the origin, is in metres and leaves out the
  // cantilevers.
  if (buildingType() == bt_Free_Roof) {
    const ViviDaviFreeRoofDataClass& f = *freeRoofData();
    v.Top = float((f.height() + wind_member_geometry::FreeRoofRise(f)) / 1000);
    v.Right = float(f.width() / 1000);
    v.Back = float(-f.length() / 1000);
    v.Left = v.Front = v.Bottom = 0;
    return v;
  }
  const TVeskRectF plan = boundingRectPW();
  const TVeskRectF side = boundingRectSW();
  // The side view is centred on the origin, so its full height is the top minus the bottom: -2500
  // to 2500 becomes 5 m standing on a bottom of 0.
  v.Top = std::max(v.Top, (side.Top - side.Bottom) / 1000);
  v.Right = std::max(v.Right, side.Right / 1000);
  v.Back = std::min(v.Back, plan.Top / 1000);
  v.Bottom = 0;
  v.Left = std::min(v.Left, side.Left / 1000);
  v.Front = std::max(v.Front, plan.Bottom / 1000);
  return v;
}

void ViviDaviMemberClass::SetPaintBox(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio,
                                      TVeskRectF rect, bool plan) const {
  // Scaling the world rectangle rather than the drawing means that a ratio above 1 shows more
  // world in the same box, so the structure appears smaller.
  rect.Left = float(rect.Left * ratio);
  rect.Top = float(rect.Top * ratio);
  rect.Right = float(rect.Right * ratio);
  rect.Bottom = float(rect.Bottom * ratio);
  // Null settings count as results not shown, which selects the fixed margins below.
  const bool viewResults = settings && settings->systemData.ViewResults;
  box.setApplyMargine(!viewResults);
  // This has to come before the margin is converted further down, because the conversion from
  // canvas to world distance depends on the world rectangle in force.
  box.setWorldRect(rect);
  if (!viewResults) {
    TVeskRectF margins;
    margins.Create(520, 520, 520, 520);
    box.setUserMargine(margins);
    return;
  }
  // Room for the dimensions and labels.
  // The plan's room is 120 screen pixels, as much of an inch on paper.
  const double pixels =
      plan ? 120.0 * box.canvas().pixelsPerInch() / 96 : 14.0 * box.canvas().TextHeight(QStringLiteral("H"));
  // Converts the wanted room into world units at the present scale; on a 300 pixel per inch canvas
  // the plan asks for 375 pixels. The rectangle grows by this amount on all four sides and is set
  // again, which makes the final scale slightly smaller, so the room ends up a little under the
  // size asked for.
  const float m = float(std::fabs(box.CanvasToWorldDistanceX(pixels)));
  rect.Left -= m;
  rect.Right += m;
  rect.Top += m;
  rect.Bottom -= m;
  box.setWorldRect(rect);
}

void ViviDaviMemberClass::SetPaintBoxEW(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio) const {
  SetPaintBox(box, settings, ratio, boundingRectEW(), false);
}

void ViviDaviMemberClass::SetPaintBoxPW(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio) const {
  SetPaintBox(box, settings, ratio, boundingRectPW(), true);
}

void ViviDaviMemberClass::SetPaintBoxSW(TVeskPaintBox& box, const VeskSystemDataClass* settings, double ratio) const {
  SetPaintBox(box, settings, ratio, boundingRectSW(), false);
}

// ---- checks and texts ----

bool ViviDaviMemberClass::Validate(QObject* owner, const VeskDimmerSettings* settings, bool showError) const {
  if (buildingType() != bt_Enclosed) return true;
  const ViviDaviRoofDataClass& roof = *roofData();
  // Adds the limiting value to the message and passes on the result of the shared failure routine.
  // Each check returns at once, so the order of the checks decides which problem is reported.
  auto failed = [&](const QString& text, double value) {
    return ViviDaviValidationFailed(text + FormatFloatDecimals(2, 2, value, 0), showError, owner, settings);
  };
  // A hip end's slope must end before the other end's roof begins.
  if (roof.roofBType() == rt_Hip && Pitch(wt_B) > wind_member_geometry::kFlat) {
    // The length taken by the opposite end: its run for a hip, its setback for a Dutch gable, 0
    // for a gable. If the roof is 10000 long and that end takes 4000, this hip has 6000 left, and
    // with a roof height of 1500 its pitch must be at least about 14.04 degrees. Flat hips skip
    // the test, as their depth is defined as the whole length.
    const double d = roof.roofDType() != rt_Hip ? CurrentRoofDepthD() : RoofDepthD();
    if (RoofDepthB() > RoofDepth() - d)
      return failed(QStringLiteral("Value for Pitch B NOT valid: it should be >= "),
                    AngleOfVector(RoofHeight(), RoofDepth() - d));
  }
  if (roof.roofDType() == rt_Hip && Pitch(wt_D) > wind_member_geometry::kFlat) {
    const double d = roof.roofBType() != rt_Hip ? CurrentRoofDepthB() : RoofDepthB();
    if (RoofDepthD() > RoofDepth() - d)
      return failed(QStringLiteral("Value for Pitch D NOT valid: it should be >= "),
                    AngleOfVector(RoofHeight(), RoofDepth() - d));
  }
  // For a Dutch gable RoofDepthB is the whole roof length with cantilevers, so the setback may
  // equal that length but not exceed it.
  if (roof.roofBType() == rt_D_Gable && RoofDepthB() < roof.WallBData()->setBack())
    return failed(QStringLiteral("Value for Setback B NOT valid: it should be <= "), RoofDepthB());
  if (roof.roofDType() == rt_D_Gable && RoofDepthD() < roof.WallDData()->setBack())
    return failed(QStringLiteral("Value for Setback D NOT valid: it should be <= "), RoofDepthD());
  return true;
}

QString ViviDaviMemberClass::GetSizeString(const QString&) const {
  // The shortest text of up to 15 significant digits, "." always.
  auto text = [](double v) { return QString::number(v, 'g', 15); };
  QStringList sizes;
  // The kind of structure decides which sizes appear and in which order. An enclosed building
  // 12000 long, 8000 wide and 3000.5 high reads "12000 x 8000 x 3000.5".
  switch (buildingType()) {
    case bt_Enclosed:
      sizes << text(buildingData()->length()) << text(buildingData()->width()) << text(buildingData()->totalHeight());
      break;
    case bt_Canopy:
      sizes << text(canopyData()->width()) << text(canopyData()->height());
      break;
    case bt_Free_Roof:
      sizes << text(freeRoofData()->length()) << text(freeRoofData()->width()) << text(freeRoofData()->thicknes());
      break;
    case bt_Free_Wall:
      sizes << text(freeWallData()->length()) << text(freeWallData()->height());
      break;
    // Other kinds add no sizes, so joining the empty list gives an empty text.
    default:
      break;
  }
  return sizes.join(QStringLiteral(" x "));
}
