// The depths the elevation draws: every span, taper and haunch is scaled so
// that the member's deepest section stands a fixed number of text lines
// deep, whatever its real depth. Read back in pixels from what was drawn.
#include <gtest/gtest.h>

#include <QPolygonF>

#include <cmath>
#include <optional>

#include "../../SpanSteelTestSupport.h"
#include "MemberDisplayTestSupport.h"
#include "MemberPictureTestSupport.h"
#include "MemberSpanTimberData.h"
#include "TimberMaterial.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompSystemData.h"

namespace {

// Also keeps the span outlines, which are drawn as polylines.
class OutlineEngine : public RecordingPaintEngine {
 public:
  std::vector<QPolygonF> polylines;
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override {
    if (mode == PolylineMode) Keep(QPolygonF(QList<QPointF>(p, p + n)));
  }
  void drawPolygon(const QPoint* p, int n, PolygonDrawMode mode) override {
    QPolygonF points;
    for (int i = 0; i < n; ++i) points << QPointF(p[i]);
    if (mode == PolylineMode) Keep(points);
  }
  // Only the outlines of spans: closed four-sided, far longer than deep.
  void Keep(const QPolygonF& p) {
    const QRectF r = p.boundingRect();
    if (p.size() == 5 && p.isClosed() && r.width() > 100 && r.width() > 4 * r.height()) polylines.push_back(p);
  }
};
class OutlineDevice : public RecordingPaintDevice {
 public:
  OutlineDevice() : RecordingPaintDevice(96, 1200, 600) {}
  QPaintEngine* paintEngine() const override { return &outlines; }
  mutable OutlineEngine outlines;
};

// Pixels the drawn pictures are read in.
struct Drawn {
  double axis = 0;                           // y of the member axis
  std::vector<double> spanTops;              // axis y less each outline's top y
  std::optional<double> taperEdge, taperCut;  // below the axis; length of the end cut
  std::optional<double> haunch;              // below the axis
};

class ScaledDepthTest : public member_display_test::MemberDisplayTest {
 protected:
  void SetUp() override {
    MemberDisplayTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    settings.compSystemData()->compData.DrawLoads = false;
    settings.compSystemData()->compData.ShowActualCrossSection = false;
    settings.compSystemData()->compData.HaunchColor = 0x00FF0000;  // blue, 0x00BBGGRR
    settings.systemData.UseMinimumScale = false;
    settings.setSpanDepthCoefficient(2);
    settings.systemData.PixelsPerInch = 1;  // the printed outline pen: 1 px
    box.SetBounds(0, 0, 1200, 600);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    box.setFont(f);
  }
  Drawn Draw(VeskCompMemberClass& m) {
    OutlineEngine& e = device.outlines;
    e.Clear();
    e.polylines.clear();
    box.setWorldRect(TVeskRectF{-1000, 2500, 8000, -2500});
    box.OnPaint = [&](TVeskPaintBox* b) { m.DrawElevation(*b, &settings, nullptr, nullptr); };
    QPainter painter(&device);
    box.Print(painter, QRect(0, 0, 1200, 600));
    painter.end();
    Drawn d;
    // The axis: the first black line along the member (dimensions are red,
    // flange lines come after it).
    for (const auto& l : e.lines)
      if (l.colour == Qt::black && std::fabs(l.line.dy()) < 0.5 && std::fabs(l.line.dx()) > 300) {
        d.axis = l.line.y1();
        break;
      }
    for (const QPolygonF& p : e.polylines) {
      double top = 1e9;
      for (const QPointF& q : p) top = std::min(top, q.y());
      d.spanTops.push_back(d.axis - top);
    }
    // The taper's end: the short vertical line at the member's start.
    for (const auto& l : e.lines)
      if (std::fabs(l.line.dx()) < 0.5 && std::fabs(l.line.dy()) > 0.5 && l.colour == Qt::black &&
          std::fabs(l.line.x1() - ToX(0)) < 1.5) {
        d.taperEdge = std::max(l.line.y1(), l.line.y2()) - d.axis;
        d.taperCut = std::fabs(l.line.dy());
      }
    for (const auto& l : e.lines)
      if (l.colour == QColor(0, 0, 255)) d.haunch = l.line.y1() - d.axis;
    return d;
  }
  double ToX(double worldX) { return box.WorldToCanvasX(worldX); }
  // A sawn timber span of the library's 90 x 45, nailed (the section needs a
  // lamination to draw).
  void UseTimber(VeskCompMaterialDataClass* data) {
    data->setSpanMaterialType(smt_Timber);
    if (!sawn) sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
    MemberSpanTimberDataClass* t = data->timberData();
    t->timberData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    t->timberData.DepthDimensionName.Assign(QStringLiteral("90"));
    t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
    t->FixUp();
    t->setLamination(job.AddLamination(lt_Nailed, 1.1));
  }
  // A span's own UB of the given depth, chosen by name as a file names it.
  void OwnSteel(VeskCompMaterialDataClass* data, const char* name, double depth) {
    SteelMaterialSizeClass* s = Size(name, UB, 30);
    beamcolumn_test::FillSpanSteelUB(*s);
    s->setDepth(depth);
    data->setSpanMaterialType(smt_Steel);
    data->steelData()->SetNamesFromRecord(QString::fromLatin1(name), QString::fromLatin1(name), QStringLiteral("300"));
    data->steelData()->FixUp();
  }

  VeskSystemDataClass settings{nullptr};
  OutlineDevice device;
  TVeskPaintBox box;
  TimberMaterialClass* sawn = nullptr;
};

// Hand scaling: the deepest section is drawn k deep, k = the coefficient (2)
// times the height of a text line ("H" of Liberation Sans at 12 px: ascent
// 11 + descent 3 = 14 px), so k = 28 px; a depth d of a member whose deepest
// section is D is drawn k d / D.
//  plain timber 90 deep alone: top 28 x 45/90 = 14 px above the axis.
//  the same span tapered at its start to 45 deep over 600: the cut of
//    90 - 45 = 45 is 28 x 45/90 = 14 px long and starts at the bottom
//    edge, 14 px below the axis.
//  steel 304 deep haunched at its start, then 152 deep: tops 28 x 152/304 =
//    14 px and 28 x 76/304 = 7 px; the haunch two outline pens (printed:
//    2 x 1 px) below the deep span's bottom: 14 + 2 = 16 px below the axis.
TEST_F(ScaledDepthTest, DrawnDepthsAreScaledToTheDeepestSection) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<VeskCompMemberClass>()> build;
    std::vector<double> spanTops;
    std::optional<double> taperEdge, taperCut, haunch;
  };
  const Case cases[] = {
      {"plain timber",
       [&] {
         auto m = Beam({0, 4000});
         m->setApplyMaterialToAllSpans(false);
         UseTimber(m->GetMemberSpan(1)->materialData());
         return m;
       },
       {14}, std::nullopt, std::nullopt, std::nullopt},
      {"tapered timber",
       [&] {
         auto m = Beam({0, 4000});
         m->setApplyMaterialToAllSpans(false);
         UseTimber(m->GetMemberSpan(1)->materialData());
         VeskCompCopeClass* taper = m->GetMemberSpan(1)->copeLeft();
         taper->copeData.Apply = true;
         taper->copeData.UserLength = 600;
         taper->copeData.StartDepth = 45;
         taper->copeData.EndDepth = 90;
         return m;
       },
       {14}, 14.0, 14.0, std::nullopt},
      {"haunched steel",
       [&] {
         auto m = Beam({0, 3000, 7000});
         m->setApplyMaterialToAllSpans(false);
         OwnSteel(m->GetMemberSpan(1)->materialData(), "310UB", 304);
         OwnSteel(m->GetMemberSpan(2)->materialData(), "150UB", 152);
         m->GetMemberSpan(1)->haunchLeft()->haunchData.Apply = true;
         m->GetMemberSpan(1)->haunchLeft()->haunchData.UserLength = 600;
         return m;
       },
       {14, 7}, std::nullopt, std::nullopt, 16.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = c.build();
    ASSERT_GT(m->crossSectionDepthWithOffset(), 0);
    const Drawn d = Draw(*m);
    ASSERT_EQ(d.spanTops.size(), c.spanTops.size());
    for (size_t i = 0; i < c.spanTops.size(); ++i) EXPECT_NEAR(d.spanTops[i], c.spanTops[i], 1) << "span " << i + 1;
    ASSERT_EQ(d.taperCut.has_value(), c.taperCut.has_value());
    if (c.taperCut) {
      EXPECT_NEAR(*d.taperEdge, *c.taperEdge, 1);
      EXPECT_NEAR(*d.taperCut, *c.taperCut, 1);
    }
    ASSERT_EQ(d.haunch.has_value(), c.haunch.has_value());
    if (c.haunch) EXPECT_NEAR(*d.haunch, *c.haunch, 1);
  }
  // Drawn at its real size when asked: 45 mm above the axis is 45 world
  // units, whatever the box's scale.
  settings.compSystemData()->compData.ShowActualCrossSection = true;
  auto m = cases[0].build();
  const Drawn d = Draw(*m);
  ASSERT_EQ(d.spanTops.size(), 1u);
  EXPECT_NEAR(d.spanTops[0], 45 / std::fabs(box.CanvasToWorldDistanceY(1)), 1);
}

}  // namespace
