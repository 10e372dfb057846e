// B2 (steel spans 0-3,000 and 3,000-7,000 on three pinned supports) under
// 10 kN/m, calculated by the engine, then drawn: its elevation and moment
// diagram as 1200 x 600 PNG pictures and its elevation as DXF, written to
// the temporary folder's "zuri_member_pictures" for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "../../../../graphics/tests/GeometryTestSupport.h"  // GuiApplication
#include "../../SpanSteelTestSupport.h"
#include "../../engine/driver/MemberCalculationTestSupport.h"
#include "AxisCombinationActions.h"
#include "CalcReaction.h"
#include "LCCalcReactionData.h"
#include "MemberDisplayTestSupport.h"
#include "MemberElevationReactions.h"
#include "MemberPictureTestSupport.h"
#include "MemberSpanSteelData.h"
#include "VeskCADData.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"

namespace {

class MemberPicturesTest : public calculation_test::CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    // The registration installs the support actions the elevation writes.
    ASSERT_TRUE(InstalledElevationReactionQueries());
    dir = QDir::temp().filePath(QStringLiteral("zuri_member_pictures"));
    ASSERT_TRUE(QDir().mkpath(dir));
  }
  // The picture of one paint of the box at 1200 x 600.
  QImage Paint(TVeskPaintBox& pb, const std::function<void(TVeskPaintBox&)>& draw) {
    return member_picture_test::PaintedImage(pb, draw);
  }
  static int InkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  }

  QString dir;
  VeskSystemDataClass settings{nullptr};
};

TEST_F(MemberPicturesTest, B2CalculatedDrawsItsElevationMomentDiagramAndDXF) {
  SteelMaterialClass* steel = job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40.4"), QStringLiteral("300"));
  beamcolumn_test::FillSpanSteelUB(*steel->GetSize(1));
  member = member_core_test::BuildB2(&job);
  member->restraintData()->setIsDefined(true);
  MemberSpanSteelDataClass* s = member->materialData()->steelData();
  s->setMaterial(steel);
  s->setMaterialSize(steel->GetSize(1));
  s->setMaterialGrade(steel->GetSize(1)->GetGrade(1));
  // The supports bear on N32 concrete.
  job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
  for (int i = 1; i <= member->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportMaterialClass* support = member->GetMemberXYSupport(true, i)->materialData();
    support->supportData.MaterialType = smt_Concrete;
    support->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
    support->FixUp();
  }
  AddLoad("A", "U", "10");
  member->compData.AnalyseLoadsOnly = true;  // the pictures need the analysis, not the steel checks
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << calculation_test::CodesAndMessages();
  // Three-moment equation: M_B = w (L1^3 + L2^3) / (8 (L1 + L2)) = 10 (27 + 64) / 56 = 16.25 kNm;
  // R_A = 15 - 16.25/3 = 9.5833, R_C = 20 - 16.25/4 = 15.9375, R_B = 70 - R_A - R_C = 44.4792 kN.
  const std::vector<double> r = Reactions(1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[0], 9.5833, 1e-3);
  EXPECT_NEAR(r[1], 44.4792, 1e-3);
  EXPECT_NEAR(r[2], 15.9375, 1e-3);

  // The combination with the largest moment is the one drawn.
  int drawn = 0;
  double most = 0;
  for (int c = 1; c <= X().LCCollection()->numberOfLoadCombinations(); ++c)
    if (X().LCCollection()->GetLoadCombination(c)->appliedAxis() &&
        member->GetMaximumResultsByType(lat_XAxis, at_Moment, &settings, c) > most) {
      most = member->GetMaximumResultsByType(lat_XAxis, at_Moment, &settings, c);
      drawn = c;
    }
  ASSERT_GT(drawn, 0);
  member->compData.currentLCIndex = drawn;

  TVeskPaintBox pb;
  pb.SetBounds(0, 0, 1200, 600);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(12);
  pb.setFont(f);
  member->SetPaintBox(pb, &settings);
  pb.Rescale();
  const QImage elevation = Paint(pb, [&](TVeskPaintBox& b) { member->DrawElevation(b, &settings, nullptr, nullptr); });
  EXPECT_GT(InkedPixels(elevation), 2000);
  ASSERT_TRUE(elevation.save(QDir(dir).filePath(QStringLiteral("B2_elevation.png"))));

  TVeskPaintBox results;
  results.SetBounds(0, 0, 1200, 600);
  results.setFont(f);
  const QSet<int> set{drawn};
  const double ratio = member->GetVerticalRatio(results, lat_XAxis, set, &settings, at_Moment);
  TVeskRectF world;
  member->GetBoundingResultsRectByType(lat_XAxis, set, world, &settings, ratio, at_Moment);
  results.setWorldRect(world);
  results.setMargineSize(TRect{4, 4, 4, 4});
  results.Rescale();
  const QImage moment = Paint(results, [&](TVeskPaintBox& b) {
    member->DrawResultsToPaintBox(b, &settings, lat_XAxis, set, at_Moment, nullptr, ratio);
  });
  EXPECT_GT(InkedPixels(moment), 1000);
  ASSERT_TRUE(moment.save(QDir(dir).filePath(QStringLiteral("B2_moment.png"))));

  VeskCADDataClass cad(nullptr);
  cad.setExportClass(cet_DXF);
  cad.setFileName(QDir(dir).filePath(QStringLiteral("B2_elevation.dxf")));
  Paint(pb, [&](TVeskPaintBox& b) { member->DrawElevation(b, &settings, nullptr, &cad); });
  cad.SaveToFile();
  QFile dxf(cad.fileName());
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  const QByteArray text = dxf.readAll();
  EXPECT_TRUE(text.contains("LINE"));
  for (const char* t : {"3000", "4000", "7000"}) EXPECT_TRUE(text.contains(t)) << t;
}

}  // namespace
