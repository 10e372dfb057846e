#include <gtest/gtest.h>

#include <cstdio>

#include "../design/DesignTestSupport.h"
#include "ConnectJointDrawing.h"
#include "ConnectJointView.h"
#include "../../../graphics/tests/GeometryTestSupport.h"
#include "VeskSelectableObject.h"

namespace connection_test {
namespace {

class JointViewsTest : public JointDesignTest {
 protected:
  void SetUp() override {
    JointDesignTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    pb.SetBounds(0, 0, 1200, 600);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    pb.setFont(f);
  }
  ConnectDrawRecord Draw(ZoziRuvururJointClass* j, VeskCADDataClass* cad = nullptr) {
    ConnectDrawRecord r;
    j->SetPaintBox(pb, 1);
    pb.Rescale();
    DrawConnectJoint(pb, draw, &member, j, cad, &r);
    return r;
  }
  TVeskPaintBox pb;
  TVeskDrawSettings draw;
};

TEST_F(JointViewsTest, Probe) {
  ZoziRuvururJointClass* j = J1();
  const auto* p = j->rafterEndPlateData();
  std::printf("J1 depth %d width %d te %d te2 %d be %d be2 %d topext %d off %d\n", p->depth(), p->width(),
              p->plateData.TopEndEdgeDistance, p->plateData.TopEndEdgeDistance2, p->plateData.BottomEndEdgeDistance,
              p->plateData.BottomEndEdgeDistance2, p->topExtension(), j->boltTopData()->offSet());
  ConnectDrawRecord r = Draw(j);
  for (auto& d : r.dimensions) std::printf("%s %s %g\n", qPrintable(d.view), qPrintable(d.text), d.value);
  for (auto& n : r.notes) std::printf("note %s\n", qPrintable(n));
  for (auto& n : r.plates) std::printf("plate %s %s %g %g\n", qPrintable(n.view), qPrintable(n.name), n.width, n.height);
  std::printf("TH %g\n", ConnectTextHeight(pb));
}

}  // namespace
}  // namespace connection_test
