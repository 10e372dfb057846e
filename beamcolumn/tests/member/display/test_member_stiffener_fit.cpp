// A web stiffener fitted between the flanges of its span's steel section.
#include "MemberDisplayTestSupport.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"

namespace member_display_test {
namespace {

class StiffenerFitTest : public MemberDisplayTest {
 protected:
  // Its parts take its node when fixed up, as after loading.
  static VeskCompMemberRigidDataClass* PlacedRigidData(VeskCompMemberClass& m) {
    VeskCompMemberRigidDataClass* r = m.CreateAndAddMemberRigidData(true, At(2000));
    r->FixUp();
    return r;
  }
  // A 4000 mm beam of one section of depth 304, width 165, flange 10.2
  // (310UB40.4) with an applied stiffener at 2000.
  VeskCompMemberWebStiffnerClass* Stiffener(VeskCompMemberClass& m, SteelType type, const char* name) {
    SteelMaterialSizeClass* s = Size(name, type, 40.4);
    s->setDepth(304);
    s->setWidth(165);
    s->setFlange_thk(10.2);
    s->setWeb_thk(6.1);
    UseSteel(m.materialData(), s);
    VeskCompMemberWebStiffnerClass* w = PlacedRigidData(m)->webStiffner();
    w->setToApply(true);
    return w;
  }
};

TEST_F(StiffenerFitTest, StiffenersSitBetweenTheFlanges) {
  struct Case {
    SteelType type;
    const char* name;
    double across;
  };
  // Depth between the flanges 304 - 2 x 10.2 = 283.6; I sections and
  // hollow sections centre on half the width (165 / 2), channels on the web.
  for (const Case& c : {Case{UB, "310UB40.4", 82.5}, Case{CH, "300PFC", 0}}) {
    auto m = Beam({0, 4000});
    VeskCompMemberWebStiffnerClass* w = Stiffener(*m, c.type, c.name);
    w->UpdateDrawingPoints();
    EXPECT_DOUBLE_EQ(w->verticalOffset(), 10.2) << c.name;
    EXPECT_DOUBLE_EQ(w->horizontalOffset(), c.across) << c.name;
    EXPECT_NEAR(w->depth(), 283.6, 1e-9) << c.name;
  }
}

TEST_F(StiffenerFitTest, ASectionThatTakesNoStiffenerLeavesItAsItWas) {
  auto m = Beam({0, 4000});
  VeskCompMemberWebStiffnerClass* w = Stiffener(*m, EA, "75x75x6EA");
  const double depth = w->depth();
  w->UpdateDrawingPoints();
  EXPECT_EQ(w->depth(), depth);
  EXPECT_EQ(w->verticalOffset(), 0);
  EXPECT_EQ(w->horizontalOffset(), 0);
}

}  // namespace
}  // namespace member_display_test
