// A framing span linked to an I-beam member span draws the member's web
// with the holes that lie on its own span.
#include <gtest/gtest.h>

#include "CommonSolidTimber.h"
#include "MemberDisplayTestSupport.h"
#include "VeskDraftSpan.h"
#include "VeskNode.h"

namespace span_ibeam_web_test {

class SpanIBeamWeb : public member_display_test::MemberDisplayTest {
 protected:
  // A framing span from x0 to x1 along X linked to the member's span.
  std::unique_ptr<VeskDraftSpanClass> Linked(VeskCompMemberClass& m, int index, float x0, float x1) {
    auto span = std::make_unique<VeskDraftSpanClass>(nullptr);
    nodes[0].setPoint(TPoint3D{x0, 0, 0});
    nodes[1].setPoint(TPoint3D{x1, 0, 0});
    span->setINode(&nodes[0]);
    span->setJNode(&nodes[1]);
    span->setCompMember(&m);
    span->setCompMemberSpan(m.GetMemberSpan(index));
    return span;
  }
  VeskNodeClass nodes[2] = {VeskNodeClass(nullptr), VeskNodeClass(nullptr)};
};

}  // namespace span_ibeam_web_test

using namespace span_ibeam_web_test;

TEST_F(SpanIBeamWeb, OnlyTheHolesOnItsOwnSpanCutItsWeb) {
  // B1 over 0, 3000, 6000, both spans IB300; a hole 100 wide at 4500 on the
  // second. On that span (3000..6000): solid web 4450 - 3000 = 1450 left of
  // the hole zone and 3000 - (4550 - 3000) = 1450 right of it.
  CommonManufacturedCodeClass* code = IBeam300();
  auto m = Beam({0, 3000, 6000});
  m->setApplyMaterialToAllSpans(false);
  UseIBeam(*m->GetMemberSpan(1), code);
  UseIBeam(*m->GetMemberSpan(2), code);
  Hole(*m, 4500, 100, ht_AlongZ);
  std::unique_ptr<VeskDraftSpanClass> second = Linked(*m, 2, 3000, 6000);
  second->UpdateDrawingPoints();
  ASSERT_NE(second->iBeamWeb(), nullptr);
  EXPECT_EQ(second->iBeamWeb()->HoleLeftOffset, 1450);
  EXPECT_EQ(second->iBeamWeb()->HoleRightOffset, 1450);
  EXPECT_GT(second->iBeamWeb()->holeFace()->numberOfFacePoints(), 0);
  // The first span has no hole: no web piece, its faces show the web.
  std::unique_ptr<VeskDraftSpanClass> first = Linked(*m, 1, 0, 3000);
  first->UpdateDrawingPoints();
  EXPECT_EQ(first->iBeamWeb(), nullptr);
  // A hole no longer applied takes the piece away again.
  m->GetMemberHole(1)->setToApply(false);
  second->UpdateDrawingPoints();
  EXPECT_EQ(second->iBeamWeb(), nullptr);
}

TEST_F(SpanIBeamWeb, ALinkedSpanTakesItsMembersSectionAndRotation) {
  // No material of its own: the member span's IB300 (300 deep, 90 wide)
  // gives the body its edges; unlinked, the span has none.
  CommonManufacturedCodeClass* code = IBeam300();
  auto m = Beam({0, 3000});
  m->setApplyMaterialToAllSpans(false);
  UseIBeam(*m->GetMemberSpan(1), code);
  std::unique_ptr<VeskDraftSpanClass> span = Linked(*m, 1, 0, 3000);
  span->UpdateOutlineLines();
  ASSERT_GT(span->numberOfEdgeLines(), 0);
  auto extent = [&](int axis) {
    double lo = 1e9, hi = -1e9;
    for (int k = 1; k <= span->numberOfEdgeLines(); ++k)
      for (const TPoint3D& p : {span->GetEdgeLine(k)->p1(), span->GetEdgeLine(k)->p2()}) {
        const double v = axis == 1 ? p.Y : p.Z;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    return hi - lo;
  };
  EXPECT_NEAR(extent(1), 300, 1e-3);
  EXPECT_NEAR(extent(2), 90, 1e-3);
  // Turned 90 about its axis by the member: 90 high and 300 across.
  m->setMemberRotation(90);
  span->UpdateOutlineLines();
  EXPECT_NEAR(extent(1), 90, 1e-3);
  EXPECT_NEAR(extent(2), 300, 1e-3);

  VeskDraftSpanClass plain(nullptr);
  plain.setINode(&nodes[0]);
  plain.setJNode(&nodes[1]);
  plain.UpdateOutlineLines();
  EXPECT_EQ(plain.numberOfEdgeLines(), 0);
}

// Members side by side stand the material's spacing apart (50 mm here)
// unless they are a timber that can be laminated without a lamination that
// leaves them unjoined: nailed, or no lamination at all, they touch. An
// I-beam cannot be laminated and keeps its spacing.
TEST_F(SpanIBeamWeb, MembersSideBySideTouchWhenTheirTimberIsLaminated) {
  auto m = Beam({0, 3000});
  VeskCompMaterialDataClass& material = *m->GetMemberSpan(1)->materialData();
  UseSawn(*m->GetMemberSpan(1), 2);
  material.timberData()->setSpacing(50);
  const struct {
    const char* what;
    VeskTimberLaminationClass* lamination;
    double spacing;
  } cases[] = {
      {"nailed", job.AddLamination(lt_Nailed, 1), 0},
      {"glued", job.AddLamination(lt_Glued, 1), 0},
      {"not joined", job.AddLamination(lt_None, 1), 50},
      {"no lamination", nullptr, 0},
  };
  for (const auto& c : cases) {
    material.timberData()->setLamination(c.lamination);
    EXPECT_EQ(SideBySideSpacing(material), c.spacing) << c.what;
  }
  UseIBeam(*m->GetMemberSpan(1), IBeam300());
  material.timberData()->setLamination(job.AddLamination(lt_Nailed, 1));
  EXPECT_EQ(SideBySideSpacing(material), 50);
}
