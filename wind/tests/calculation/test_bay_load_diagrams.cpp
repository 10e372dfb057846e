// The bay load diagrams drawn onto a recording device: the values written,
// never pixels.
#include <gtest/gtest.h>

#include <QPainter>

#include "../../../graphics/tests/RecordingPaintDevice.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "ViviDaviCommonCalculationData.h"
#include "WindCalculationTestSupport.h"

using namespace wind_test;

class BayLoadDiagrams : public WindTest {
 protected:
  QStringList Draw(ViviDaviMemberClass& m, BuildingLocationTypeSet loc) {
    RecordingPaintDevice device{96, 1200, 600};
    TVeskPaintBox box;
    box.SetBounds(0, 0, 1200, 600);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    box.setFont(f);
    box.setWorldRect(TVeskRectF{-10000, 15000, 30000, -5000});
    VeskSystemDataClass settings(nullptr);
    ViviDaviSelectRec s;
    s.WallType = wt_A;
    s.LocationType = loc;
    s.HasBayAfter = true;
    s.AfterDistance = 6000;  // first bay at 0: strip 0-3 m
    ViviDaviCommonCalculationDataClass container(nullptr);
    box.OnPaint = [&](TVeskPaintBox* b) {
      m.DrawBaySurfaceLoads(*b, settings, wt_A, s, container, MakePoint3D(0, 7500, 0), MakePoint3D(0, 0, 0));
    };
    QPainter painter(&device);
    box.Print(painter, QRect(0, 0, 1200, 600));
    painter.end();
    QStringList out;
    for (const auto& t : device.engine.texts) out << t.text;
    return out;
  }
};

// Windward wall 0.677 kPa over the 3 m strip: 2.03 kN/m; the leeward wall
// -0.5 q = -0.484 kPa: -1.45 kN/m; a mark without results draws nothing.
TEST_F(BayLoadDiagrams, LineLoadOfTheStrip) {
  ASSERT_NE(GuiApplication(), nullptr);
  HandExample e;
  e.Run();
  EXPECT_EQ(Draw(*e.mark, blt_WindWall), QStringList{"2.03 kN/m"});
  EXPECT_EQ(Draw(*e.mark, blt_LeeWall), QStringList{"-1.45 kN/m"});
  HandExample none;
  EXPECT_TRUE(Draw(*none.mark, blt_WindWall).isEmpty());
}
