// The member's drawn section and the spans its parts lie under: sizes
// with offsets, the picked point, bounding shapes, notches, rigid data,
// bearings, end planes, section faces, leaning columns and older spans.
#include <cmath>

#include "CalcMemberRigidData.h"
#include "CommonMaterial.h"
#include "MemberChecksTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompSystemData.h"
#include "VeskFace.h"
#include "VeskMaths.h"  // MakePoint3D
#include "VeskPaintBox.h"
#include "VeskPlane.h"
#include "VeskSystemData.h"

using namespace member_checks_test;

namespace {

// Builds the members the tests share. Each helper returns a new member made on the fixture's job,
// and the caller owns it.
class MemberSectionTest : public MemberChecksTest {
 protected:
  // B2 (steel spans 0-3,000 and 3,000-7,000) with the common 310UB.
  std::unique_ptr<VeskCompMemberClass> SteelB2() {
    auto m = BuildB2(&job);
    ChooseSteel(*m->materialData());
    return m;
  }
  // Spans 0-3,000 of sawn timber 90 deep and 3,000-7,000 of 310UB, each
  // with its own material.
  std::unique_ptr<VeskCompMemberClass> Mixed() {
    auto m = BuildB2(&job);
    // The flag has to be off for the spans' own materials to count; while it is on, the member's
    // common material serves every span.
    m->compData.ApplyMaterialToAllSpans = false;
    ChooseTimber(*m->GetMemberXYSpan(true, 1)->materialData());
    ChooseSteel(*m->GetMemberXYSpan(true, 2)->materialData());
    return m;
  }
  // The common timber of B1 of the given kind.
  std::unique_ptr<VeskCompMemberClass> TimberOfKind(TimberType type) {
    auto m = BuildB1(&job);
    ChooseTimber(*m->materialData());
    // ChooseTimber sets up the whole timber record first, then its library material alone is
    // swapped for one of the wanted kind.
    m->materialData()->timberData()->setMaterial(job.AddTimber(QStringLiteral("Kind"), type));
    return m;
  }
  // The notch is centred on its location, so a length of 100 at "1000" covers 950 to 1050. The
  // location is text, as a designer types it.
  static VeskCompMemberNotchClass* Rectangle(VeskCompMemberClass& m, const char* at, double length) {
    VeskCompMemberNotchClass* n = m.CreateAndAddMemberNotch();
    n->notchData.NotchType = nt_Rectangle;
    n->notchData.UserLength = length;
    n->notchData.LocationStr = QString::fromLatin1(at);
    return n;
  }
};

}  // namespace

// A column leans by 90 less its pitch, and its length divides the height by the cosine of that
// lean. A beam divides by the cosine of the pitch itself. Both have to stay finite and positive at
// and beyond upright.
TEST_F(MemberSectionTest, ColumnsLeaningPastVerticalKeepPositiveBases) {
  struct Case {
    bool column;
    double pitch;
    double length;  // "3000" / |cos(currentPitch)|, rounded
    bool axialAtStart;
  } cases[] = {
      // A column's text is its height: 3000 / cos 10° = 3046.3 leaning 10°
      // (not 3000 / cos 80° = 17 276 lying nearly flat), and on smoothly
      // through upright (3000 / cos 0.1° = 3000.005, not 1 718 874).
      {true, 80, 3046, false},
      {true, 89.9, 3000, false},
      {true, 100, 3046, true},    // the same, leaning back: currentPitch 10
      {true, 90, 3000, false},    // upright: the text is the length
      {false, -90, 3000, false},  // cos -90 is 0: was an infinite span end
      {false, 30, 3464, false},   // 3000 / 0.866025 = 3464.1
  };
  for (const Case& c : cases) {
    // The span text is the same in every case, so pitch and member kind alone account for the
    // different lengths.
    auto m = MemberFromSpanText(&job, QStringLiteral("3000"), c.pitch, c.column);
    m->UpdateNodesPositions();
    m->UpdateAxialSupport();
    EXPECT_GT(m->DCosPitch(), 0) << c.pitch;
    EXPECT_EQ(m->memberLength(), c.length) << c.pitch;
    if (c.column) {
      // Its top stands the height above its foot, the lean across.
      const TPoint3D top = m->INode()->point(), foot = m->JNode()->point();
      EXPECT_NEAR(top.Y - foot.Y, 3000, 0.5) << c.pitch;
      // A pitch of 80 gives 3000 x tan 10° = 529 mm across. The size is taken without sign because
      // a pitch of 100 leans the same amount the other way.
      EXPECT_NEAR(std::fabs(double(top.X) - foot.X), 3000 * std::fabs(TanDeg(90 - c.pitch)), 0.5) << c.pitch;
    }
    // A negative cosine, as at a pitch of 100, would turn these bases negative, and a cosine of 0
    // would make them infinite.
    for (int i = 1; i <= m->numberOfNodes(); ++i) {
      const double base = m->GetNode(i)->base();
      EXPECT_TRUE(std::isfinite(base) && base >= 0) << c.pitch << " node " << i << " base " << base;
    }
    // Fatal, because a null node would also differ from the start node and pass the comparison
    // below in most cases.
    ASSERT_NE(m->axialMemberSupport()->node(), nullptr) << c.pitch;
    // Leaning back past upright moves the axial support to the start node; in the other cases it
    // is elsewhere.
    EXPECT_EQ(m->axialMemberSupport()->node() == m->INode(), c.axialAtStart) << c.pitch;
  }
}

TEST_F(MemberSectionTest, DrawnDepthIsTheSectionsAndNoneWithoutADrawnSection) {
  VeskSystemDataClass settings(nullptr);
  TVeskPaintBox pb;
  // B2's 310UB40.4: d 304, bf 165, drawn about the member's axis.
  auto m = SteelB2();
  EXPECT_NEAR(m->crossSectionDepthWithOffset(), 304, 1e-3);
  EXPECT_NEAR(m->crossSectionWidthWithOffset(), 165, 1e-3);
  // Half of 304 above the axis, and the same below it in the other span, since the section is
  // centred on the axis.
  EXPECT_NEAR(m->TopEdgeOnDistance(MakePoint3D(1500, 0, 0)), 152, 1e-3);
  EXPECT_NEAR(m->BottomEdgeOnDistance(MakePoint3D(5000, 0, 0)), -152, 1e-3);
  for (int i = 1; i <= 2; ++i) EXPECT_NEAR(m->GetMemberXYSpan(true, i)->crossSectionDepth(), 304, 1e-3) << i;
  // Each span its own: timber 90 deep and the 310UB; the deeper sets the depth.
  auto mixed = Mixed();
  EXPECT_NEAR(mixed->GetMemberXYSpan(true, 1)->crossSectionDepth(), 90, 1e-3);
  // The common depth is the greatest of the spans, 304 against 90, and not that of the first span
  // or a sum.
  EXPECT_NEAR(mixed->crossSectionDepthWithOffset(), 304, 1e-3);
  // Spans without a section: no depth to scale to, and a depth scaled
  // against none is 0, never a division by 0.
  auto bare = BuildB2(&job);
  EXPECT_EQ(bare->crossSectionDepthWithOffset(), 0);
  EXPECT_EQ(bare->crossSectionWidthWithOffset(), 0);
  EXPECT_EQ(bare->GetScaledDepth(pb, &settings, 150), 0);
  // At actual size a depth is returned as given, so the missing section no longer matters.
  settings.compSystemData()->compData.ShowActualCrossSection = true;
  EXPECT_EQ(bare->GetScaledDepth(pb, &settings, 150), 150);
  // Without settings the depth also comes back unscaled, so a null pointer is allowed here.
  EXPECT_EQ(bare->GetScaledDepth(pb, nullptr, 150), 150);
}

TEST_F(MemberSectionTest, PickedPointWeightLengthAndBoundingRectangle) {
  // 6,000 along at 30 degrees: J at (5196.15, 3000).
  auto m = VeskCompMemberClass::CreateMember(&job);
  m->compData.Pitch = 30;
  m->CreateAndAddMemberSpan(true, At(0), At(5196.152, 3000));
  // This is the middle of the member. The distance along it is 2598.076 / cos 30 = 3000, while the
  // base distance stays the horizontal 2598.08.
  m->compData.CheckPointX = 2598.076f;
  m->compData.CheckPointY = 1500;
  EXPECT_NEAR(m->checkPointDistance(), 3000, 1e-3);
  EXPECT_NEAR(m->checkPointDistanceB(), 2598.08, 1e-2);  // 3000 cos 30
  // A point 100 behind the start on the member's own line: 100 cos 30 = 86.6025 and 100 sin 30 =
  // 50. The distance keeps its sign, so callers can tell that it lies off the member.
  m->compData.CheckPointX = -86.6025f;
  m->compData.CheckPointY = -50;
  EXPECT_NEAR(m->checkPointDistance(), -100, 1e-3);  // before the start
  // Y grows upwards here, so Top holds the larger value.
  const TVeskRectF r = m->boundingRect();
  EXPECT_FLOAT_EQ(r.Left, 0);
  EXPECT_NEAR(r.Right, 5196.152, 1e-3);
  EXPECT_FLOAT_EQ(r.Top, 3000);
  EXPECT_FLOAT_EQ(r.Bottom, 0);
  // Weight length: the spans with their end cuts, 3000 + 4000 + 50.
  auto b2 = SteelB2();
  EXPECT_EQ(b2->weightLength(), 7000);
  b2->GetMemberXYSpan(true, 2)->JCuttingPlane()->setLength(50);
  EXPECT_EQ(b2->weightLength(), 7050);
}

// A notch needs one common material for all spans, a timber of a kind that takes notches, and an
// ordinary member. The last three rows each break one of these conditions and keep the others.
TEST_F(MemberSectionTest, NotchesApplyOnlyToOneNotchableTimber) {
  struct Case {
    const char* name;
    TimberType type;
    bool allSpans;
    MemberTypeSet memberType;
    bool can;
  } cases[] = {
      {"LVL", LVL, true, mt_Comp, true},
      {"MCL", MCL, true, mt_Comp, true},
      {"sawn", SST, true, mt_Comp, true},
      {"glulam", GLB, true, mt_Comp, false},
      {"span materials", LVL, false, mt_Comp, false},
      {"ancillary", LVL, true, mt_CompAnc, false},
  };
  for (const Case& c : cases) {
    auto m = TimberOfKind(c.type);
    m->compData.ApplyMaterialToAllSpans = c.allSpans;
    // Set after the member is built, so the ancillary row differs from the first row in the member
    // type alone.
    m->setMemberType(c.memberType);
    EXPECT_EQ(m->canApplyNotch(), c.can) << c.name;
  }
  EXPECT_FALSE(SteelB2()->canApplyNotch());
}

TEST_F(MemberSectionTest, ANotchIsFoundOverItsBaseAndItsLongerSpan) {
  auto m = TimberOfKind(LVL);
  // Adds a short span of 800 beside the 4,200 one, so that a notch at 4,200 touches two spans of
  // different length.
  m->CreateAndAddMemberSpan(true, At(4200), At(5000));
  VeskCompMemberNotchClass* n = Rectangle(*m, "1000", 100);
  // Both ends of the base belong to the notch, and a tenth of a millimetre past the end does not.
  for (double d : {950.0, 1000.0, 1050.0}) EXPECT_EQ(m->FindNotchOnDistance(d), n) << d;
  EXPECT_EQ(m->FindNotchOnDistance(1050.1), nullptr);
  EXPECT_EQ(m->FindMemberSpanForNotch(n), m->GetMemberSpan(1));
  // Over the inner support: the 4,200 span, not the 800 one.
  VeskCompMemberNotchClass* over = Rectangle(*m, "4200", 100);
  // The notch covers 4,150 to 4,250 and reaches equally into both spans, so the reach cannot
  // decide between them and the span length does.
  EXPECT_EQ(m->FindMemberSpanForNotch(over), m->GetMemberSpan(1));
  EXPECT_EQ(m->numberOfMemberNotchesToApply(), 2);
  EXPECT_EQ(m->notchEModifier(), 1);  // two notches
  // A notch that is switched off stays in the member but drops out of the count.
  over->notchData.ToApply = false;
  EXPECT_EQ(m->numberOfMemberNotchesToApply(), 1);
  m->RemoveMemberNotch(over);
  EXPECT_DOUBLE_EQ(m->notchEModifier(), 0.94);  // the only notch's Ex
  EXPECT_FALSE(m->hasNotchWallStud());
  n->notchData.IsWallStud = true;
  EXPECT_TRUE(m->hasNotchWallStud());
  // Notches rest on the common material. With materials set per span both lookups answer null,
  // although the notch is still in the list.
  m->compData.ApplyMaterialToAllSpans = false;
  EXPECT_EQ(m->FindNotchOnDistance(1000), nullptr);
  EXPECT_EQ(m->FindMemberSpanForNotch(n), nullptr);
}

TEST_F(MemberSectionTest, ABirdsmouthTakesItsSeatAlongTheEdge) {
  // Cut 100 deep square to a rafter at 30°: seat 100 / sin 30 = 200 mm,
  // along the edge 200 / cos 30 = 230.94 mm, so 2,000 ± 115.47. The
  // calculation's record sits at the seat's end (P > 0, cut at the bottom:
  // 2,000 − 115.47 = 1,884.53), which a band of ± 200/2 missed.
  auto m = TimberOfKind(LVL);
  m->compData.Pitch = 30;
  m->CreateAndAddMemberSupport(true, At(2000));
  VeskCompMemberNotchClass* n = m->CreateAndAddMemberNotch();
  n->notchData.NotchType = nt_Birdsmouth;
  n->notchData.DefinitionType = ndt_Depth;
  n->notchData.Depth = 100;
  // The support at 2,000, whichever place the list gives it.
  for (int k = 1; k <= 3; ++k) {
    // Tries the support numbers in turn and leaves the notch on the one that puts it at 2,000, so
    // the test does not depend on how supports are sorted.
    n->notchData.SupportNumber = k;
    if (std::fabs(n->notchLocation() - 2000) < 1e-9) break;
  }
  // If no number matched, the loop ends with the last one tried; this stops the test before it
  // checks places around the wrong support.
  ASSERT_NEAR(n->actualLocation(), 2000, 1e-9);
  ASSERT_NEAR(n->notchBase(), 230.940, 1e-3);
  // The rows test both ends of the base and a point just outside each: 1,884.53 is in and 1,884.5
  // is out, 2,115.47 is in and 2,115.5 is out.
  const struct {
    double d;
    bool found;
    double depth;  // falls from the full cut at the start: (2115.47 − d) × 100 / 230.94
  } cases[] = {
      {1884.53, true, 100.0}, {2000, true, 50.0}, {1900, true, 93.30},
      {2115.47, true, 0.0},   {1884.5, false, 0}, {2115.5, false, 0},
  };
  VeskCompMemberSpanClass* span = m->GetMemberXYSpan(true, 1);
  for (const auto& c : cases) {
    // Three routes to the same answer are compared at each distance: the member's search, the
    // notch's own test and the key filled by the span. They must agree, or a check could use a
    // notch that the drawing does not show.
    EXPECT_EQ(m->FindNotchOnDistance(c.d), c.found ? n : nullptr) << c.d;
    EXPECT_EQ(n->IsNotchOnDistance(c.d), c.found) << c.d;
    // A fresh key for each distance, so that a notch found in the row before cannot linger in it.
    CheckPointMaterialClass key(nullptr);
    span->UpdateCheckPointMaterial(key, c.d);
    EXPECT_EQ(key.notch() != nullptr, c.found) << c.d;
    // A notch can be present with no depth: at 2,115.47 the key holds the notch while its cut has
    // run out to 0.
    EXPECT_NEAR(key.notchDepth(), c.depth, 0.01) << c.d;
  }
}

TEST_F(MemberSectionTest, RigidDataAndStiffenersTakeTheDeepestSpanThere) {
  auto m = Mixed();
  // Bearings and stiffeners hang on the rigid point's node.
  auto rigidAt = [&m](double x) {
    VeskCompMemberRigidDataClass* r = m->CreateAndAddMemberRigidData(true, At(x));
    m->UpdateRigidDataNodes(true, r, At(x), false);
    return r;
  };
  // At 3,000 the two spans meet, so this point has a choice of span; the points at 1,000 and 5,000
  // lie inside one span each.
  VeskCompMemberRigidDataClass* inner = rigidAt(3000);
  VeskCompMemberRigidDataClass* first = rigidAt(1000);
  VeskCompMemberRigidDataClass* second = rigidAt(5000);
  EXPECT_EQ(m->FindMemberSpanForRigidData(true, inner), m->GetMemberSpan(2));  // 304 deep over 90
  EXPECT_EQ(m->FindMemberSpanForRigidData(true, first), m->GetMemberSpan(1));
  // Starts as timber, unlike the expected steel, so a call that reports success without writing
  // the type is noticed.
  SpanMaterialTypeSet type = smt_Timber;
  ASSERT_TRUE(m->FindSpanMaterialTypeAt(5000, true, type));
  EXPECT_EQ(type, smt_Steel);
  // Past the member's end at 7,000 there is no span, and the call says so by its return value.
  EXPECT_FALSE(m->FindSpanMaterialTypeAt(8000, true, type));
  // The type is stored on each rigid point and not looked up when read, so it has to be refreshed
  // before the checks below.
  m->UpdateRigidDataMaterialType(nullptr);
  EXPECT_EQ(inner->spanMaterialType(), smt_Steel);
  EXPECT_EQ(first->spanMaterialType(), smt_Timber);
  // Stiffeners fit only the web of the I section.
  EXPECT_EQ(m->FindMemberSpanForWebStiffner(inner->webStiffner()), m->GetMemberSpan(2));
  EXPECT_EQ(m->FindMemberSpanForWebStiffner(first->webStiffner()), nullptr);
  EXPECT_TRUE(m->IsWebStiffnerActive(second->webStiffner()));
  EXPECT_FALSE(m->IsWebStiffnerActive(first->webStiffner()));
  m->GetMemberSpan(2)->materialData()->steelData()->setNumberOf(2);
  // The section still has its web; the number of members alone makes the stiffener inactive.
  EXPECT_FALSE(m->IsWebStiffnerActive(second->webStiffner())) << "two members side by side";
  // Without any library material the last span there serves.
  auto bare = BuildB2(&job);
  bare->compData.ApplyMaterialToAllSpans = false;
  VeskCompMemberRigidDataClass* r = bare->CreateAndAddMemberRigidData(true, At(3000));
  EXPECT_EQ(bare->FindMemberSpanForRigidData(true, r), bare->GetMemberSpan(2));
}

// The lookup needs two records at the same place: the member's rigid point, which holds the
// bearings, and the calculated one, which tells for each combination whether the upper or the
// lower bearing is pressed.
TEST_F(MemberSectionTest, TheBearingAtACheckPointIsTheOneTheCombinationBearsOn) {
  auto m = SteelB2();
  VeskCompMemberRigidDataClass* r = m->CreateAndAddMemberRigidData(true, At(3000));
  r->rigidData.RigidDataType = mrd_Support;
  VeskCompCalculationDataClass& x = *m->calculationDataX();
  auto* point = x.CreateAndAddCheckPoint(false);
  // The point is placed by DistanceOrg; Distance is not set here, and the lookup still finds the
  // rigid point at 3,000.
  point->pointData.DistanceOrg = 3000;
  EXPECT_EQ(m->FindMemberBearing(lat_XAxis, 1, {mrd_Support}, *point), nullptr) << "no calculated rigid point";
  CalcMemberRigidDataClass* calc = x.CreateAndAddMemberRigidData();
  calc->setDistance(3000);
  // Marks combination 1 alone, so combination 2 at the same point falls to the lower bearing.
  calc->GetCombData(1)->setUpApplied(true);
  EXPECT_EQ(m->FindMemberBearing(lat_XAxis, 1, {mrd_Support}, *point), r->bearingUp());
  EXPECT_EQ(m->FindMemberBearing(lat_XAxis, 2, {mrd_Support}, *point), r->bearingDown());
  EXPECT_EQ(m->FindMemberBearing(lat_XAxis, 1, {mrd_PointLoad}, *point), nullptr) << "another kind";
  // There are far fewer combinations than 99, and the answer is null rather than a bearing.
  EXPECT_EQ(m->FindMemberBearing(lat_XAxis, 99, {mrd_Support}, *point), nullptr);
}

TEST_F(MemberSectionTest, CombinationsMatchAcrossAxesByLabel) {
  auto m = BuildB1(&job);
  VeskCompLoadCaseCollectionClass* x = m->calculationDataX()->LCCollection();
  VeskCompLoadCaseCollectionClass* y = m->calculationDataY()->LCCollection();
  x->AdjustNumberOfLoadCombinations();
  y->AdjustNumberOfLoadCombinations();
  ASSERT_GE(x->numberOfLoadCombinations(), 5);
  ASSERT_GE(y->numberOfLoadCombinations(), 5);
  // Clears every label on the Y side first, so a label it already had cannot be matched before the
  // one set below.
  for (int j = 1; j <= y->numberOfLoadCombinations(); ++j) y->GetLoadCombination(j)->setLoadLabel(LoadLabels::NONE);
  x->GetLoadCombination(2)->setLoadLabel(LoadLabels::LC7);
  // The same label sits at place 2 in X and place 5 in Y, so a match by position would fail in
  // both directions.
  y->GetLoadCombination(5)->setLoadLabel(LoadLabels::LC7);
  EXPECT_EQ(m->GetMatchingLCIndex(lat_XAxis, 2), 5);
  EXPECT_EQ(m->GetMatchingLCIndex(lat_YAxis, 5), 2);
  // As combinations are counted from 1, 0 is free to mean no match, and an index outside the list
  // gives it too.
  for (int index : {0, -1, 99}) EXPECT_EQ(m->GetMatchingLCIndex(lat_XAxis, index), 0) << index;
  // No Y combination carries this label, so a valid index can also end without a match.
  x->GetLoadCombination(3)->setLoadLabel(LoadLabels::LC9);
  EXPECT_EQ(m->GetMatchingLCIndex(lat_XAxis, 3), 0);
}

// Both tables are read with the same index, but an entry may be 0 in one and not in the other, as
// at 3 and 10. The indexes just outside, 0 and 11, read 0 from both.
TEST_F(MemberSectionTest, LoadSharingCoefficients) {
  struct Case {
    int i;
    double overhang, internal;
  } cases[] = {{1, 0.2, 0.2}, {2, 0.69, 0.95}, {3, 18, 0}, {5, 5.7, 1.0}, {8, 0.3, 0}, {9, 1.0, 0.2},
               {10, 0, 1.0},  {0, 0, 0},       {11, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(VeskCompMemberClass::GetOHFactors(c.i), c.overhang) << c.i;
    EXPECT_EQ(VeskCompMemberClass::GetCompFact(c.i), c.internal) << c.i;
  }
}

TEST_F(MemberSectionTest, EndPlanesSitAtTheMembersEndsBeyondTheirCuts) {
  VeskPlaneClass plane(nullptr);
  VeskCompMemberClass empty(&job);
  // A member without spans still gets usable planes: both pass through 0, and their normals point
  // outwards, -1 at the start and +1 at the end.
  empty.UpdateStartPlane(plane);
  EXPECT_EQ(plane.normal().X, -1);
  EXPECT_EQ(plane.origin().X, 0);
  empty.UpdateEndPlane(plane);
  EXPECT_EQ(plane.normal().X, 1);
  EXPECT_EQ(plane.origin().X, 0);
  auto m = SteelB2();
  m->UpdateEndPlane(plane);
  EXPECT_FLOAT_EQ(plane.origin().X, 7000);  // not the last span's 4,000
  m->GetMemberXYSpan(true, 2)->JCuttingPlane()->setLength(50);
  m->GetMemberXYSpan(true, 1)->ICuttingPlane()->setLength(20);
  m->UpdateEndPlane(plane);
  EXPECT_FLOAT_EQ(plane.origin().X, 7050);
  m->UpdateStartPlane(plane);
  EXPECT_FLOAT_EQ(plane.origin().X, -20);
}

TEST_F(MemberSectionTest, SectionFacesAreCentredAndLoseTheWebForAHole) {
  auto m = SteelB2();
  // Returns the least and greatest X, then the least and greatest Y, over all points of all faces,
  // and counts the web faces through the second argument, which it resets first.
  auto bounds = [](const VeskFaceListClass& faces, int& webs) {
    // The limits start far outside any section, so the first point replaces them. With no faces
    // they would be returned as they are, which is why the count is checked before.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    webs = 0;
    for (const auto& f : faces) {
      if (f->faceMaterialType() == fmt_UBWeb) ++webs;
      for (const auto& p : f->points()) {
        minX = std::min(minX, double(p->X()));
        maxX = std::max(maxX, double(p->X()));
        minY = std::min(minY, double(p->Y()));
        maxY = std::max(maxY, double(p->Y()));
      }
    }
    return std::array<double, 4>{minX, maxX, minY, maxY};
  };
  VeskFaceListClass faces;
  m->BuildSectionFaces(faces);
  ASSERT_GT(faces.count(), 0);
  int webs = 0;
  const auto b = bounds(faces, webs);
  // Opposite extremes that add up to 0 mean the section is centred, whatever its size; the depth
  // is checked separately.
  EXPECT_NEAR(b[0] + b[1], 0, 1e-3);
  EXPECT_NEAR(b[2] + b[3], 0, 1e-3);
  EXPECT_NEAR(b[3] - b[2], 304, 1e-3);
  const int withWeb = faces.count();
  // A hole through the web (along Z) on the member: the web is drawn apart.
  VeskCompMemberHoleClass* hole = m->CreateAndAddMemberHole(At(2000));
  // The direction matters: along Z the hole passes through the web. The distance along the member
  // is set as well as the direction.
  hole->holeData.HoleType = ht_AlongZ;
  hole->holeData.PositionX = 2000;
  VeskFaceListClass cut;
  m->BuildSectionFaces(cut);
  int cutWebs = 0;
  bounds(cut, cutWebs);
  EXPECT_EQ(cutWebs, 0);
  // Exactly the web faces are gone. A count that fell further would mean that flanges were lost
  // with them.
  EXPECT_EQ(cut.count(), withWeb - webs);
}

TEST_F(MemberSectionTest, OlderFilesKeepTheMaterialOnTheSpan) {
  auto m = BuildB2(&job);
  m->compData.ApplyMaterialToAllSpans = false;
  VeskCompMemberSpanClass* s = m->GetMemberXYSpan(true, 1);
  // The version on the job decides how the span reads old attribute names, so it has to be set
  // before the first one is restored.
  job.baseModelData.VersionNumber = 3003;
  s->RestoreAttribute(QStringLiteral("SpanMaterialType"), QStringLiteral("smt_Steel"));
  // The old files held one number for the span whatever its material, so it has to reach both the
  // steel and the timber record.
  s->RestoreAttribute(QStringLiteral("NumberOf"), QStringLiteral("2"));
  s->RestoreAttribute(QStringLiteral("LaminateHorizontally"), QStringLiteral("False"));
  s->RestoreAttribute(QStringLiteral("XSectFName"), QStringLiteral("beam.dxf"));
  VeskCompMaterialDataClass* d = s->materialData();
  EXPECT_EQ(d->spanMaterialType(), smt_Steel);
  EXPECT_EQ(d->steelData()->numberOf(), 2);
  EXPECT_EQ(d->timberData()->numberOf(), 2);
  EXPECT_FALSE(d->timberData()->laminateHorizontally());
  EXPECT_EQ(d->crossSectionName(), QStringLiteral("beam.dxf"));
  // A timber record of the span becomes its own material's timber.
  auto timber = std::make_unique<MemberSpanTimberDataClass>(nullptr);
  timber->setNumberOf(3);
  // Kept because the move below empties the owning pointer; the address then shows that the very
  // same record was taken over and not copied.
  MemberSpanTimberDataClass* raw = timber.get();
  s->RestoreObject(std::move(timber));
  EXPECT_EQ(d->timberData(), raw);
  // From version 3004 on the names are not the span's.
  job.baseModelData.VersionNumber = 3004;
  // The second span has not been touched by the older names, so anything found on it would come
  // from the calls below.
  VeskCompMemberSpanClass* later = m->GetMemberXYSpan(true, 2);
  later->RestoreAttribute(QStringLiteral("SpanMaterialType"), QStringLiteral("smt_Steel"));
  later->RestoreAttribute(QStringLiteral("NumberOf"), QStringLiteral("4"));
  EXPECT_NE(later->materialData()->spanMaterialType(), smt_Steel);
  EXPECT_NE(later->materialData()->numberOf(), 4);
  // The version belongs to the job and not to the span, so it is put back once the test is done
  // with it.
  job.baseModelData.VersionNumber = 0;
}

TEST_F(MemberSectionTest, TwoSectionsSideBySideRefuseAHaunchOrABuiltUpSection) {
  auto m = SteelB2();
  MemberSpanSteelDataClass* steel = m->materialData()->steelData();
  steel->setNumberOf(2);
  // Two sections alone are valid, so the messages below come from the haunch and from the added
  // plate.
  ASSERT_EQ(steel->ValidationMessage(), QString());
  EXPECT_FALSE(m->hasHaunch());
  // One haunch on one span is enough to make the common steel refuse, since that record serves all
  // spans.
  m->GetMemberXYSpan(true, 2)->haunchRight()->setApply(true);
  EXPECT_TRUE(m->GetMemberXYSpan(true, 2)->hasHaunch());
  EXPECT_TRUE(m->hasHaunch());
  EXPECT_TRUE(steel->ValidationMessage().endsWith(QStringLiteral(" must be equal to 1 when applying haunch.")));
  // The haunch is taken off again so that its message cannot stand in for the one about the
  // built-up section.
  m->GetMemberXYSpan(true, 2)->haunchRight()->setApply(false);
  steel->CreateAndAddMSFlatSteelData();
  EXPECT_TRUE(m->hasBuildUpSection());
  EXPECT_TRUE(steel->ValidationMessage().endsWith(QStringLiteral(" must be equal to 1 when applying buildup section.")));
  EXPECT_FALSE(m->hasCope());
  m->GetMemberXYSpan(true, 1)->copeLeft()->setApply(true);
  EXPECT_TRUE(m->hasCope());
}

TEST_F(MemberSectionTest, MaterialPredicatesOverTheSpans) {
  auto mixed = Mixed();
  EXPECT_FALSE(mixed->isManufactured());
  EXPECT_FALSE(mixed->hasManufactured());
  // One match in the set is enough: the sawn span satisfies it, though no span is of GLB.
  EXPECT_TRUE(mixed->GetHasTimberType({SST, GLB}));
  EXPECT_FALSE(mixed->GetHasTimberType({MCL}));
  auto mcl = TimberOfKind(MCL);
  // With one common material the "some span" and "every span" queries agree; they part when the
  // spans differ or there are none.
  EXPECT_TRUE(mcl->hasTimberMCL());
  EXPECT_TRUE(mcl->isTimberMCL());
  EXPECT_FALSE(mcl->hasTimberPWB());
  VeskCompMemberClass none(&job);  // no spans: "every" holds, "some" does not
  EXPECT_TRUE(none.isManufactured());
  EXPECT_TRUE(none.canApplyLateralLoad());
  EXPECT_FALSE(none.hasManufactured());
}
