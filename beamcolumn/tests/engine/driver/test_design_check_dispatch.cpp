// The check route of a span by its material and kind, and what each route
// leaves unchecked.
#include <gtest/gtest.h>

#include <cstring>

#include "DesignCheckDispatch.h"

TEST(DesignCheckDispatchTest, RouteByMaterialKindAndDesignMethod) {
  struct Row {
    SpanMaterialTypeSet material;
    TimberType kind;
    bool useLS;
    DesignCheckRoute route;
  };
  const Row rows[] = {
      {smt_Steel, NotDefTim, true, DesignCheckRoute::SteelLimitState},
      {smt_Steel, NotDefTim, false, DesignCheckRoute::SteelWorkingStress},
      {smt_Concrete, NotDefTim, true, DesignCheckRoute::Concrete},
      {smt_Concrete, NotDefTim, false, DesignCheckRoute::Concrete},
      {smt_Timber, MCL, true, DesignCheckRoute::CrossLamTimber},
      {smt_Timber, PWB, true, DesignCheckRoute::WebbedBeam},
      {smt_Timber, MIB, true, DesignCheckRoute::IBeam},
      {smt_Timber, MIBCST, false, DesignCheckRoute::IBeam},
      {smt_Timber, MTB, true, DesignCheckRoute::IBeam},
      {smt_Timber, GLB, true, DesignCheckRoute::SawnTimber},
      {smt_Timber, LVL, true, DesignCheckRoute::SawnTimber},
      {smt_Timber, CST, false, DesignCheckRoute::SawnTimber},
  };
  for (const Row& r : rows)
    EXPECT_EQ(SelectDesignCheckRoute(r.material, r.kind, r.useLS), r.route) << int(r.material) << " " << int(r.kind);
}

TEST(DesignCheckDispatchTest, EveryRouteSaysWhatItLeavesOut) {
  const auto manufactured = [](DesignCheckRoute r) {
    return r == DesignCheckRoute::CrossLamTimber || r == DesignCheckRoute::WebbedBeam || r == DesignCheckRoute::IBeam;
  };
  for (int i = 0; i <= int(DesignCheckRoute::SawnTimber); ++i) {
    const DesignCheckEntry& e = DesignCheckTable(DesignCheckRoute(i));
    EXPECT_EQ(e.route, DesignCheckRoute(i));
    // The manufactured and timber routes run all their checks and mark at
    // run time what they leave open; no other route is complete yet, so
    // none of those can pass a member plainly.
    if (manufactured(e.route) || e.route == DesignCheckRoute::SawnTimber) {
      EXPECT_STREQ(e.notChecked, "") << i;
      EXPECT_TRUE(e.strength && e.deflection) << i;
    } else {
      EXPECT_GT(std::strlen(e.notChecked), 0u) << i;
    }
  }
  EXPECT_TRUE(DesignCheckTable(DesignCheckRoute::Concrete).strength);
  const DesignCheckEntry& timber = DesignCheckTable(DesignCheckRoute::SawnTimber);
  EXPECT_TRUE(timber.strength && timber.deflection && timber.loadSharing);
  EXPECT_STREQ(timber.notChecked, "");
  EXPECT_FALSE(DesignCheckTable(DesignCheckRoute::SteelLimitState).strength);
}
