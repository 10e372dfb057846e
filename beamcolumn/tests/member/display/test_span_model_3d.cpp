// Each span's own 3D pieces while its member has no common material: where
// they land in the scene, read back through a view that replays display
// lists with their matrices (metres, the member's I node at the origin).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../WorldExtentGL.h"
#include "../../engine/driver/ConcreteBeamBuild.h"
#include "CommonSolidTimber.h"
#include "ManufacturedCode.h"
#include "MemberSpanConcreteData.h"
#include "MemberDisplayTestSupport.h"
#include "SteelWeb.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskCompReinforcement.h"

namespace member_display_test {
namespace {

using beamcolumn_test::WorldExtentGL;
using Drawn = WorldExtentGL::Drawn;

constexpr double kTolerance = 2e-6;  // metres: single-precision matrices over a few metres

void ExpectExtent(const Drawn& d, int axis, double lo, double hi, double tolerance = kTolerance) {
  EXPECT_NEAR(d.lo[axis], lo, tolerance) << "axis " << axis;
  EXPECT_NEAR(d.hi[axis], hi, tolerance) << "axis " << axis;
}

Drawn Union(const std::vector<Drawn>& parts) {
  Drawn u;
  for (const Drawn& d : parts)
    for (int a = 0; a < 3; ++a) {
      u.lo[a] = std::min(u.lo[a], d.lo[a]);
      u.hi[a] = std::max(u.hi[a], d.hi[a]);
    }
  return u;
}

class SpanModel3DTest : public MemberDisplayTest {
 protected:
  // Each copy of a holed piece (its left, centre and right parts drawn in
  // turn), as one extent per copy in the order drawn.
  std::vector<Drawn> Copies(const CommonSolidTimberClass& piece) const {
    const auto left = gl.Of(piece.leftElement()->displayListName());
    const auto centre = gl.Of(piece.centreElement()->displayListName());
    const auto right = gl.Of(piece.rightElement()->displayListName());
    std::vector<Drawn> copies;
    for (std::size_t k = 0; k < centre.size(); ++k) {
      std::vector<Drawn> parts{centre[k]};
      if (k < left.size()) parts.push_back(left[k]);
      if (k < right.size()) parts.push_back(right[k]);
      copies.push_back(Union(parts));
    }
    return copies;
  }
  std::vector<Drawn> Copies(const SteelWebClass& web) const {
    std::vector<Drawn> copies;
    for (const auto* part : {web.leftElement(), web.centreElement(), web.rightElement()}) {
      if (!part) continue;
      const auto drawn = gl.Of(part->displayListName());
      copies.resize(std::max(copies.size(), drawn.size()));
      for (std::size_t k = 0; k < drawn.size(); ++k) copies[k] = Union({copies[k], drawn[k]});
    }
    return copies;
  }
  void Build(VeskCompMemberClass& m) {
    m.UpdateDrawingPoints();
    gl.drawn.clear();
    m.BuildOpenGL(gl, TVeskDrawSettings{});
  }
  // A beam over the nodes whose spans have their own materials.
  std::unique_ptr<VeskCompMemberClass> OwnMaterials(std::initializer_list<double> nodes) {
    auto m = Beam(nodes);
    m->setApplyMaterialToAllSpans(false);
    return m;
  }
  // Span `index` of n sawn pieces with a hole through their side at x.
  VeskCompMemberSpanClass* SawnSpan(VeskCompMemberClass& m, int index, int n, double x) {
    VeskCompMemberSpanClass* span = m.GetMemberSpan(index);
    UseSawn(*span, n);
    HoleInTimber(m, x);
    return span;
  }
  // The span's timber pieces as the member builds them.
  std::vector<Drawn> TimberPieces(VeskCompMemberClass& m, const VeskCompMemberSpanClass& span) {
    Build(m);
    if (!span.drawSolidTimber()) {
      ADD_FAILURE() << "no timber piece";
      return {};
    }
    return Copies(*span.drawSolidTimber());
  }
  WorldExtentGL gl;
};

// 2 x 90 x 45 over 4,200 mm: the two pieces run from the I node (0) to
// 4.2 m, stand 90 deep about the axis (-0.045 to 0.045) and touch at the
// member's centre line: nailed pieces keep no gap, so pitch = 0 + width 45,
// centres at (k - 1/2) x 45 = -22.5 and +22.5 mm, each 45 thick: -45..0
// and 0..45 mm.
TEST_F(SpanModel3DTest, TwoTimberPiecesStandSideBySideOverTheSpan) {
  auto m = OwnMaterials({0, 4200});
  VeskCompMemberSpanClass* span = SawnSpan(*m, 1, 2, 2100);
  const std::vector<Drawn> pieces = TimberPieces(*m, *span);
  ASSERT_EQ(pieces.size(), 2u);
  for (const Drawn& p : pieces) {
    ExpectExtent(p, 0, 0, 4.2);
    ExpectExtent(p, 1, -0.045, 0.045);
  }
  ExpectExtent(pieces[0], 2, -0.045, 0);
  ExpectExtent(pieces[1], 2, 0, 0.045);
  // A hole only through the depth leaves solid timber to the span's faces:
  // the piece goes, so the timber is not drawn twice.
  m->GetMemberHole(1)->setHoleType(ht_AlongY);
  Build(*m);
  EXPECT_EQ(span->drawSolidTimber(), nullptr);
  const std::vector<Drawn> body = gl.Of(span->displayListName());
  ASSERT_EQ(body.size(), 1u);
  ExpectExtent(body[0], 0, 0, 4.2);
  ExpectExtent(body[0], 2, -0.045, 0.045);
  // One material for all spans: the member draws the section.
  m->GetMemberHole(1)->setHoleType(ht_AlongZ);
  m->setApplyMaterialToAllSpans(true);
  Build(*m);
  EXPECT_EQ(span->drawSolidTimber(), nullptr);
}

// Spans 0-3,000 UB, 3,000-7,000 timber, 7,000-10,000 UB: each span's body
// and pieces start at its own I node and run over its own length.
TEST_F(SpanModel3DTest, EachSpanBuildsItsPiecesAtItsOwnINode) {
  auto m = OwnMaterials({0, 3000, 7000, 10000});
  SteelMaterialSizeClass* ub = UB310();
  UseSteel(m->GetMemberSpan(1)->materialData(), ub);
  UseSawn(*m->GetMemberSpan(2), 2);
  UseSteel(m->GetMemberSpan(3)->materialData(), ub);
  Hole(*m, 1500, 100, ht_AlongZ);
  HoleInTimber(*m, 5000);
  Hole(*m, 8500, 100, ht_AlongZ);
  Build(*m);
  const struct {
    int span;
    double from, to;  // m
  } cases[] = {{1, 0, 3}, {2, 3, 7}, {3, 7, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    VeskCompMemberSpanClass* span = m->GetMemberSpan(c.span);
    // Its body once, from the span alone.
    EXPECT_EQ(std::count_if(gl.drawn.begin(), gl.drawn.end(),
                            [&](const Drawn& d) { return d.list == span->displayListName(); }),
              1);
    std::vector<Drawn> pieces;
    if (c.span == 2) {
      ASSERT_NE(span->drawSolidTimber(), nullptr);
      pieces = Copies(*span->drawSolidTimber());
      EXPECT_EQ(pieces.size(), 2u);
    } else {
      ASSERT_NE(span->drawSteelWeb(), nullptr);
      pieces = Copies(*span->drawSteelWeb());
      ASSERT_EQ(pieces.size(), 1u);
      // The web 6.1 thick about the centre line, between the root radii:
      // 304 - 2 x 10.2 - 2 x 8 (the size's default r1) = 267.6 deep.
      ExpectExtent(pieces[0], 1, -0.1338, 0.1338);
      ExpectExtent(pieces[0], 2, -0.00305, 0.00305);
    }
    for (const Drawn& p : pieces) ExpectExtent(p, 0, c.from, c.to);
  }
  // The member draws no piece of its own: nothing is drawn twice.
  EXPECT_EQ(m->drawSteelWeb(), nullptr);
  EXPECT_EQ(m->drawSolidTimber(), nullptr);
}

// One UB for all spans: the member's own web runs over the whole member,
// 0 to 7 m, and the spans build no pieces of their own.
TEST_F(SpanModel3DTest, TheMembersCommonWebRunsOverTheWholeMember) {
  auto m = Beam({0, 3000, 7000});
  UseSteel(m->materialData(), UB310());
  Hole(*m, 1500, 100, ht_AlongZ);
  Build(*m);
  ASSERT_NE(m->drawSteelWeb(), nullptr);
  const std::vector<Drawn> web = Copies(*m->drawSteelWeb());
  ASSERT_EQ(web.size(), 1u);
  ExpectExtent(web[0], 0, 0, 7);
  ExpectExtent(web[0], 2, -0.00305, 0.00305);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(m->GetMemberSpan(i)->drawSteelWeb(), nullptr) << i;
}

// Pitch 15: the nodes rise to (4,200, 4,200 tan 15) and the span is
// round(4,200 / cos 15) = round(4,348.16) = 4,348 mm long. A piece 90 deep
// (h = 45 each side of the axis) turned by 15 about the I node reaches
//   x: -h sin 15 = -11.647 to L cos 15 + h sin 15 = 4,199.846 + 11.647 = 4,211.493
//   y: -h cos 15 = -43.467 to L sin 15 + h cos 15 = 1,125.345 + 43.467 = 1,168.812
// (cos 15 = 0.9659258, sin 15 = 0.2588190), across still -45..0 and 0..45.
TEST_F(SpanModel3DTest, PitchTurnsThePiecesAboutTheINode) {
  auto m = OwnMaterials({0, 4200});
  VeskCompMemberSpanClass* span = SawnSpan(*m, 1, 2, 2100);
  m->setPitch(15);
  ASSERT_DOUBLE_EQ(span->spanLength(), 4348);
  const std::vector<Drawn> pieces = TimberPieces(*m, *span);
  ASSERT_EQ(pieces.size(), 2u);
  for (const Drawn& p : pieces) {
    ExpectExtent(p, 0, -0.011647, 4.211493, 1e-6);
    ExpectExtent(p, 1, -0.043467, 1.168812, 1e-6);
  }
  ExpectExtent(pieces[0], 2, -0.045, 0);
  ExpectExtent(pieces[1], 2, 0, 0.045);
}

// The member turned 90 about its axis: the pieces that stood side by side
// (across -45..0 and 0..45 mm, 90 deep) now lie one above the other, each
// 90 wide across. A turn of 90 about x takes z to -y: the first piece
// (z -45..0) goes to y 0..45, the second to y -45..0.
TEST_F(SpanModel3DTest, TheMembersRotationTurnsThePiecesAboutTheAxis) {
  auto m = OwnMaterials({0, 4200});
  VeskCompMemberSpanClass* span = SawnSpan(*m, 1, 2, 2100);
  m->setMemberRotation(90);
  const std::vector<Drawn> pieces = TimberPieces(*m, *span);
  ASSERT_EQ(pieces.size(), 2u);
  ExpectExtent(pieces[0], 1, 0, 0.045);
  ExpectExtent(pieces[1], 1, -0.045, 0);
  for (const Drawn& p : pieces) ExpectExtent(p, 2, -0.045, 0.045);
}

// A span drawn locally stays in its own frame: the second span of
// 3,000-7,000 runs from 0 to 4 m.
TEST_F(SpanModel3DTest, ASpanDrawnLocallyStaysInItsOwnFrame) {
  auto m = OwnMaterials({0, 3000, 7000});
  VeskCompMemberSpanClass* span = SawnSpan(*m, 2, 1, 5000);
  span->spanData2.Draw3DLocally = true;
  const std::vector<Drawn> pieces = TimberPieces(*m, *span);
  ASSERT_EQ(pieces.size(), 1u);
  ExpectExtent(pieces[0], 0, 0, 4);
}

// An I-beam 300 deep, flanges 90 x 45, web 10 thick: the span's body shows
// the flanges, the web piece the web with the span's hole. The web reaches
// g = min(45 / 2, 12) = 12 into each flange: 300 - 2 x 45 + 2 x 12 = 234
// deep, -117..117 mm about the axis.
TEST_F(SpanModel3DTest, AnIBeamSpanBuildsItsFlangesAndItsWeb) {
  CommonManufacturedCodeClass* code = IBeam300();
  ASSERT_DOUBLE_EQ(code->webDepth(), 234);
  auto m = OwnMaterials({0, 3000, 6000});
  VeskCompMemberSpanClass* span = m->GetMemberSpan(2);
  UseIBeam(*m->GetMemberSpan(1), code);
  UseIBeam(*span, code);
  Hole(*m, 4500, 100, ht_AlongZ);
  Build(*m);
  ASSERT_NE(span->drawIBeamWeb(), nullptr);
  const std::vector<Drawn> web = Copies(*span->drawIBeamWeb());
  ASSERT_EQ(web.size(), 1u);
  ExpectExtent(web[0], 0, 3, 6);
  ExpectExtent(web[0], 1, -0.117, 0.117);
  ExpectExtent(web[0], 2, -0.005, 0.005);
  // The flanges: the body over the same length, the full 300 x 90.
  const std::vector<Drawn> body = gl.Of(span->displayListName());
  ASSERT_EQ(body.size(), 1u);
  ExpectExtent(body[0], 0, 3, 6);
  ExpectExtent(body[0], 1, -0.15, 0.15);
  ExpectExtent(body[0], 2, -0.045, 0.045);
  // The same I-beam without a hole on its span has no web piece: its faces
  // show the web.
  EXPECT_EQ(m->GetMemberSpan(1)->drawIBeamWeb(), nullptr);
}

// Webbed beams 300 deep on 45 deep LVL flanges, blocking 45 deep and 35
// wide at 600 on a second span of 2,000 (3,000-5,000): positions 0 600
// 1200 1800 2000 from the span's start. The blocking's depth runs along the
// member: the first starts at 3.0 (3.0..3.045), the last ends at 5.0
// (4.955..5.0), the others are centred (3.6 +- 0.0225); each stands on the
// bottom flange over the clear height 300 - 2 x 45 = 210 (y -0.105..0.105).
TEST_F(SpanModel3DTest, AWebbedBeamSpansBlockingStandsAtItsOwnPositions) {
  TimberMaterialClass* lvl = job.AddTimber(QStringLiteral("Flange LVL"), LVL);
  lvl->dimensionsCollection()->CreateAndAddDepth()->setSize(45);
  lvl->dimensionsCollection()->CreateAndAddWidth()->setSize(90);
  lvl->dimensionsCollection()->CreateAndAddWidth()->setSize(35);
  TimberWebbedBeamCodeClass* code = beamcolumn_test::AddWebbedBeam300(
      *job.AddTimber(QStringLiteral("Webbed"), PWB), QStringLiteral("WB300"), wbwt_BothSides);
  code->setSpacing(QStringLiteral("600"));
  code->FixUp();
  auto m = OwnMaterials({0, 3000, 5000});
  VeskCompMemberSpanClass* span = m->GetMemberSpan(2);
  span->materialData()->timberData()->setMaterial(code->GetParent<TimberMaterialClass>());
  span->materialData()->timberData()->setMaterialCode(code);
  Build(*m);
  ASSERT_NE(span->drawWebbedBeamBlocking(), nullptr);
  const std::vector<Drawn> blocks = gl.Of(span->drawWebbedBeamBlocking()->displayListName());
  ASSERT_EQ(blocks.size(), 5u);
  const double from[] = {3.0, 3.5775, 4.1775, 4.7775, 4.955};
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    SCOPED_TRACE(k);
    ExpectExtent(blocks[k], 0, from[k], from[k] + 0.045);
    ExpectExtent(blocks[k], 1, -0.105, 0.105);
    EXPECT_NEAR(blocks[k].hi[2] - blocks[k].lo[2], 0.035, kTolerance);
  }
}

// Where a bar of the "Precast" 600 x 300 section is drawn: the section is
// centred on the axis with its left face towards +z, so a bar x from the
// left face and y above the bottom face has its centre at z = 300/2 - x and
// at y above the body's bottom; each N20 bar is 20 across about its centre.
struct BarPlace {
  double z, y;  // metres: across from the axis, up from the body's bottom
};
constexpr BarPlace kBarPlaces[] = {
    // 60 above the bottom face: x = 50, 117, 183, 250 from the left face
    // give z = (150 - x)/1000 = 0.100, 0.033, -0.033, -0.100.
    {0.100, 0.060}, {0.033, 0.060}, {-0.033, 0.060}, {-0.100, 0.060},
    // and the same across, 540 above the bottom face (60 below the top).
    {0.100, 0.540}, {0.033, 0.540}, {-0.033, 0.540}, {-0.100, 0.540},
};

class ConcreteModel3DTest : public SpanModel3DTest {
 protected:
  // The job's "Precast" 600 x 300 N32 section with 4N20 "Bars" 60 from its
  // bottom and from its top face on the material data.
  VeskCompReinforcementClass* Reinforce(VeskCompMaterialDataClass& d) {
    if (!p_Library) {
      p_Library = true;
      concrete_beam_build::AddPrecastSection(job);
      concrete_beam_build::AddN20Bars(job);
    }
    concrete_beam_build::ChoosePrecastMaterial(d);
    concrete_beam_build::ReinforceConcreteSection(d);
    return d.concreteData()->reinforcement();
  }
  void Build(VeskCompMemberClass& m, const TVeskDrawSettings& settings) {
    m.UpdateDrawingPoints();
    gl.drawn.clear();
    m.BuildOpenGL(gl, settings);
  }
  // Each bar drawn once, along x from `from` to `to` metres, at its place
  // across the section measured from the body's bottom.
  void ExpectBarsInPlace(const VeskCompReinforcementClass& r, const Drawn& body, double from, double to) {
    const VeskCompReinforcementDataClass* face = r.GetBarGroup(1)->GetSubgroup(bsgt_User);
    ASSERT_EQ(face->numberOfBars(), 8);
    for (int i = 1; i <= 8; ++i) {
      const std::vector<Drawn> bar = gl.Of(face->GetBar(i)->displayListName());
      ASSERT_EQ(bar.size(), 1u) << "bar " << i;
      const BarPlace& at = kBarPlaces[i - 1];
      ExpectExtent(bar[0], 0, from, to);
      ExpectExtent(bar[0], 2, at.z - 0.010, at.z + 0.010);
      ExpectExtent(bar[0], 1, body.lo[1] + at.y - 0.010, body.lo[1] + at.y + 0.010);
    }
  }
  TVeskDrawSettings SeenThrough() const {
    TVeskDrawSettings s;
    s.DrawTransparent = true;
    s.TransparencyIndex = 0.3;
    return s;
  }
  // A display list compiled blended, unlit, every colour at alpha 0.3.
  void ExpectSeenThrough(std::uint32_t list) const {
    const QStringList state = gl.StateOf(list);
    ASSERT_GE(state.size(), 6) << state.join(u',').toStdString();
    EXPECT_EQ(state.mid(0, 3), (QStringList{"lighting off", "blend on", "source alpha"}));
    EXPECT_EQ(state.mid(state.size() - 2), (QStringList{"blend off", "lighting on"}));
    for (const QString& step : state.mid(3, state.size() - 5))
      EXPECT_EQ(step, QStringLiteral("colour alpha 0.3"));
  }
  void ExpectOpaque(std::uint32_t list) const {
    const QStringList state = gl.StateOf(list);
    ASSERT_FALSE(state.isEmpty());
    for (const QString& step : state) EXPECT_EQ(step, QStringLiteral("colour"));
  }

 private:
  bool p_Library = false;
};

// A concrete second span (3,000-7,000 mm) of 600 x 300 with 4N20 bars 60
// from its bottom and top faces: each bar runs over the span's own length,
// x = 3.000 to 7.000 m exactly, and stands across the section where the
// section puts it (kBarPlaces), inside the span's body: z -0.150 to 0.150,
// 0.600 deep.
TEST_F(ConcreteModel3DTest, AConcreteSpansBarsRunOverItsOwnLength) {
  auto m = OwnMaterials({0, 3000, 7000});
  VeskCompMemberSpanClass* span = m->GetMemberSpan(2);
  const VeskCompReinforcementClass* r = Reinforce(*span->materialData());
  Build(*m, TVeskDrawSettings{});
  const std::vector<Drawn> body = gl.Of(span->displayListName());
  ASSERT_EQ(body.size(), 1u);
  ExpectExtent(body[0], 0, 3, 7);
  ExpectExtent(body[0], 2, -0.15, 0.15);
  EXPECT_NEAR(body[0].hi[1] - body[0].lo[1], 0.6, kTolerance);
  ExpectBarsInPlace(*r, body[0], 3, 7);
}

// Opaque, a concrete span draws its bars (hidden inside it) and then its
// body with the material colours; seen through, the member draws the bars
// first and the body last of all, over the supports and the other spans,
// blended with source alpha at the settings' transparency and unlit. The
// bars are drawn once either way, and the timber span stays opaque.
TEST_F(ConcreteModel3DTest, AConcreteSpanIsSeenThroughToItsBarsOnlyWhenAsked) {
  for (bool through : {false, true}) {
    SCOPED_TRACE(through ? "seen through" : "opaque");
    auto m = OwnMaterials({0, 3000, 7000});
    UseSawn(*m->GetMemberSpan(1), 1);
    VeskCompMemberSpanClass* span = m->GetMemberSpan(2);
    const VeskCompReinforcementClass* r = Reinforce(*span->materialData());
    span->setDrawTransparent(through);  // as the scene marks its concrete spans
    Build(*m, through ? SeenThrough() : TVeskDrawSettings{});
    const std::uint32_t concrete = span->displayListName(), timber = m->GetMemberSpan(1)->displayListName();
    ASSERT_EQ(gl.Of(concrete).size(), 1u) << "the body is drawn once";
    ExpectBarsInPlace(*r, gl.Of(concrete)[0], 3, 7);
    ExpectOpaque(timber);
    if (through) ExpectSeenThrough(concrete);
    else ExpectOpaque(concrete);
    const int body = gl.FirstCall(concrete);
    const VeskCompReinforcementDataClass* face = r->GetBarGroup(1)->GetSubgroup(bsgt_User);
    for (int i = 1; i <= face->numberOfBars(); ++i)
      EXPECT_LT(gl.FirstCall(face->GetBar(i)->displayListName()), body) << "bar " << i;
    const VeskCompMemberSupportClass* support = m->GetMemberXYSupport(true, 3);
    ASSERT_GE(gl.FirstCall(support->displayListName()), 0);
    EXPECT_EQ(gl.FirstCall(support->displayListName()) < body, through) << "the supports are drawn before it";
    EXPECT_LT(gl.FirstCall(timber), body);
  }
}

// The section shown on its own (the span material's preview) takes the
// user's choice each time it is drawn: its bars first, then its body,
// blended when seen through and opaque again when not.
TEST_F(ConcreteModel3DTest, TheSectionOnItsOwnFollowsTheSettingsEachTimeItIsDrawn) {
  auto m = OwnMaterials({0, 3000, 7000});
  const VeskCompReinforcementClass* r = Reinforce(*m->GetMemberSpan(2)->materialData());
  MemberSpanConcreteDataClass* section = m->GetMemberSpan(2)->materialData()->concreteData();
  const VeskCompReinforcementDataClass* face = r->GetBarGroup(1)->GetSubgroup(bsgt_User);
  for (bool through : {true, false}) {
    SCOPED_TRACE(through ? "seen through" : "opaque");
    gl.drawn.clear();
    section->BuildOpenGL(gl, through ? SeenThrough() : TVeskDrawSettings{});
    if (through) ExpectSeenThrough(section->displayListName());
    else ExpectOpaque(section->displayListName());
    ASSERT_GE(gl.FirstCall(section->displayListName()), 0);
    for (int i = 1; i <= face->numberOfBars(); ++i)
      EXPECT_LT(gl.FirstCall(face->GetBar(i)->displayListName()), gl.FirstCall(section->displayListName()));
  }
}

// One concrete section for both spans of the member (0-3,000 and
// 3,000-7,000 mm): the member draws its bars once over its whole 7 m, the
// spans only their bodies; seen through (the scene marks the member, which
// marks its spans) both bodies come after the bars and the supports,
// blended.
TEST_F(ConcreteModel3DTest, OneConcreteSectionForAllSpansHasItsBarsOverTheWholeMember) {
  for (bool through : {false, true}) {
    SCOPED_TRACE(through ? "seen through" : "opaque");
    auto m = Beam({0, 3000, 7000});
    const VeskCompReinforcementClass* r = Reinforce(*m->materialData());
    m->setDrawTransparent(through);
    Build(*m, through ? SeenThrough() : TVeskDrawSettings{});
    const VeskCompReinforcementDataClass* face = r->GetBarGroup(1)->GetSubgroup(bsgt_User);
    for (int s = 1; s <= 2; ++s) {
      const std::uint32_t list = m->GetMemberSpan(s)->displayListName();
      ASSERT_EQ(gl.Of(list).size(), 1u) << "span " << s;
      if (through) ExpectSeenThrough(list);
      else ExpectOpaque(list);
      for (int i = 1; i <= face->numberOfBars(); ++i)
        EXPECT_LT(gl.FirstCall(face->GetBar(i)->displayListName()), gl.FirstCall(list));
      const int support = gl.FirstCall(m->GetMemberXYSupport(true, 3)->displayListName());
      ASSERT_GE(support, 0);
      EXPECT_EQ(support < gl.FirstCall(list), through) << "span " << s << " over the supports";
    }
    ExpectBarsInPlace(*r, gl.Of(m->GetMemberSpan(1)->displayListName())[0], 0, 7);
  }
}

}  // namespace
}  // namespace member_display_test
