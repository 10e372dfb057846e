// The load diagram of a calculated beam in its strip: the supports' texts
// and the bearing, span and overall dimensions drawn under the member stay
// inside the strip, however many lines they take, and the bearings' texts
// centred on the end supports do not run past its sides.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "../engine/driver/MemberCalculationTestSupport.h"
#include "MemberDiagrams.h"
#include "ReportTestSupport.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompSupport.h"

namespace {

class LoadDiagramStripTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    ASSERT_TRUE(geometry_test::GuiApplication());
    ClearInputErrors();
    ConcreteMaterialClass* c = job.AddConcrete(QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), 600,
                                               300, QStringLiteral("N32"), 32);
    c->GetSize(1)->RecalculateProperties();
    job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
  }
  void TearDown() override { ClearInputErrors(); }
  // The 600 x 300 precast beam over the spans under 10 kN/m, calculated;
  // fixed ends give moment reactions too.
  void Calculate(const QString& spans, bool fixedEnds) {
    member = concrete_beam_build::MakeConcreteBeam(&job, spans);
    if (fixedEnds)
      for (int i : {1, member->numberOfMemberSupports()}) member->GetMemberSupport(i)->setSupportType(mst_Fixed);
    concrete_beam_build::AddMemberLoad(*member, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("10"));
    member->SetToCalculate();
    member->Calculate(true, false, false, nullptr, nullptr);
    ASSERT_TRUE(member->calculated()) << calculation_test::CodesAndMessages();
    member->compData.currentLCIndex = 1;
  }
  // The window's diagrams for combination 1 in the area, as a page draws
  // them (a printed one at its resolution); returns the load diagram's strip.
  QRect Draw(QPainter& page, const QRect& area, RecordingPaintEngine* engine = nullptr, int pixelsPerInch = 96) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(9);
    page.setFont(f);
    CompDiagramPainter painter;
    painter.drawMember = [&](TVeskPaintBox& b) {
      if (engine) firstText = engine->texts.size(), firstLine = engine->lines.size();
      member->DrawElevation(b, &settings, nullptr, nullptr);
      if (engine) endText = engine->texts.size(), endLine = engine->lines.size();
    };
    painter.drawResults = [&](TVeskPaintBox& b, double ratio, const VeskCompBasicCheckPointClass* cp,
                              ActionTypeSet type, CombinationSet set, LoadAxisTypeSet axis) {
      member->DrawResultsToPaintBox(b, &settings, axis, CombinationsOf(set), type, cp, ratio);
    };
    painter.resultRatio = [&](TVeskPaintBox& b, CombinationSet set, ActionTypeSet type) {
      return member->GetVerticalRatio(b, lat_XAxis, CombinationsOf(set), &settings, type);
    };
    TVeskCanvas pageCanvas;
    pageCanvas.setPixelsPerInch(pixelsPerInch);
    pageCanvas.setFont(page.font());
    std::unique_ptr<TVeskPaintBox> box = CreateReportPaintBox(nullptr, pageCanvas);
    const CompDiagramWorld world = GatherCompDiagramWorld(page.font(), *box, lat_XAxis, area, settings, *member);
    DrawCompDiagrams(page, *box, lat_XAxis, 1, 0, world, area, settings, *member, painter);
    ActionKindFlags flags{};
    return LayOutCompDiagrams(area, MarkNonZeroActionKinds(lat_XAxis, *member, flags, false, 0, 1), false, false, 0)
        .loadRect;
  }
  // The load diagram's texts and lines among those recorded.
  size_t firstText = 0, endText = 0, firstLine = 0, endLine = 0;
  VeskCompSystemDataSaveDataType& Comp() { return settings.compSystemData()->compData; }

  calculation_test::CalculationJobClass job;
  std::unique_ptr<VeskCompMemberClass> member;
  VeskCompMemberEngineClass engine;
  member_core_test::EngineScope scope{&engine};
  VeskSystemDataClass settings{nullptr};
};

// Each case's lowest text under the member, by what it reads.
TEST_F(LoadDiagramStripTest, EveryTextAndLineUnderTheMemberLiesInsideTheStrip) {
  const struct Case {
    const char* spans;
    bool reactionTexts, fixedEnds;
    const char* lowest;  // the text drawn lowest
  } cases[] = {
      {"3000", true, false, "3000"},
      {"3000", false, false, "3000"},
      {"3000 4000", true, false, "7000"},
      {"3000 4000", false, false, "7000"},
      {"3000 4000", true, true, "7000"},
      {"2000 3000 2500", true, false, "7500"},
      {"2000 3000 2500", false, false, "7500"},
  };
  const QRect area(4, 4, 1264, 692);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spans) + (c.reactionTexts ? ", reaction texts" : ", no reaction texts") +
                 (c.fixedEnds ? ", fixed ends" : ""));
    Calculate(QLatin1String(c.spans), c.fixedEnds);
    Comp().DrawLoads = c.reactionTexts;
    RecordingPaintDevice device(96, 1272, 700);
    QRect strip;
    {
      QPainter page(&device);
      strip = Draw(page, area, &device.engine);
    }
    const QRectF inside(strip);
    const RecordingPaintEngine::Text* lowest = nullptr;
    QRectF lowestRect;
    bool reactions = false;
    for (size_t i = firstText; i < endText; ++i) {
      const RecordingPaintEngine::Text& t = device.engine.texts[i];
      const QFontMetricsF metrics(t.font, &device);
      const QRectF r = t.transform.mapRect(QRectF(t.baseline.x(), t.baseline.y() - metrics.ascent(),
                                                  metrics.horizontalAdvance(t.text), metrics.height()));
      reactions = reactions || t.text.endsWith(QStringLiteral(" kN"));
      if (!lowest || r.bottom() > lowestRect.bottom()) {
        lowest = &t;
        lowestRect = r;
      }
    }
    ASSERT_TRUE(lowest);
    EXPECT_EQ(reactions, c.reactionTexts);
    EXPECT_EQ(lowest->text, QLatin1String(c.lowest));
    EXPECT_TRUE(inside.contains(lowestRect))
        << lowest->text.toStdString() << " ends at " << lowestRect.bottom() << ", the strip at " << inside.bottom();
    // Every line, the dimensions' ticks too; the box draws them from the
    // strip's corner.
    for (size_t i = firstLine; i < endLine; ++i) {
      const QLineF l = device.engine.lines[i].line.translated(strip.topLeft());
      EXPECT_TRUE(inside.contains(l.p1()) && inside.contains(l.p2()))
          << "a line at " << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
    }
    const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    if (!dir.isEmpty() && c.reactionTexts) {
      QImage image(1272, 700, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter page(&image);
        Draw(page, area);
      }
      QDir().mkpath(dir);
      image.save(QDir(dir).filePath(QStringLiteral("load_diagram_strip_%1%2.png")
                                        .arg(QString::fromLatin1(c.spans).replace(u' ', u'_'))
                                        .arg(c.fixedEnds ? QStringLiteral("_fixed") : QString())));
    }
  }
}

// Printed on a page six and a quarter times finer than the screen, the
// texts keep their size in points (the page's 9 points, one smaller: 8
// points are 67 pixels at 600 per inch; 7 points 58) and the strip holds them:
// the margins are measured in the font the page prints.
TEST_F(LoadDiagramStripTest, OnAFinerPageTheTextsKeepTheirPointsAndStayInTheStrip) {
  settings.systemData.PrintToPrinter = true;
  settings.systemData.PixelsPerInch = 600.0 / 96;
  for (const char* spans : {"3000", "2000 3000 2500"}) {
    SCOPED_TRACE(spans);
    Calculate(QLatin1String(spans), false);
    Comp().DrawLoads = true;
    RecordingPaintDevice device(600, 7950, 4375);
    QRect strip;
    {
      QPainter page(&device);
      strip = Draw(page, QRect(25, 25, 7900, 4325), &device.engine, 600);
    }
    const QRectF inside(strip);
    int texts = 0;
    for (size_t i = firstText; i < endText; ++i) {
      const RecordingPaintEngine::Text& t = device.engine.texts[i];
      ++texts;
      // The bearings' texts are a little smaller.
      EXPECT_GE(t.font.pixelSize(), 58) << t.text.toStdString();
      EXPECT_LE(t.font.pixelSize(), 67) << t.text.toStdString();
      const QFontMetricsF metrics(t.font, &device);
      const QRectF r = t.transform.mapRect(QRectF(t.baseline.x(), t.baseline.y() - metrics.ascent(),
                                                  metrics.horizontalAdvance(t.text), metrics.height()));
      EXPECT_TRUE(inside.contains(r)) << t.text.toStdString() << " at " << r.left() << "," << r.top() << " - "
                                      << r.right() << "," << r.bottom() << ", the strip " << inside.left() << ","
                                      << inside.top() << " - " << inside.right() << "," << inside.bottom();
    }
    EXPECT_GT(texts, 4);
  }
}

// A printed calculation page gives the load diagram a narrow column: the
// bearings' texts centred on the end supports ("18 + 18 " and the size)
// are wider than two line spacings each side, and the strip keeps room for
// them past the member's ends instead of cutting them off.
TEST_F(LoadDiagramStripTest, BearingTextsAtTheEndsStayInsideANarrowStrip) {
  settings.systemData.PrintToPrinter = true;
  const struct Case {
    int pixelsPerInch;
    QRect area;  // the diagram column of a calculation page
  } cases[] = {
      {96, QRect(4, 4, 290, 960)},
      {600, QRect(25, 25, 1810, 6000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixelsPerInch);
    settings.systemData.PixelsPerInch = c.pixelsPerInch / 96.0;
    Calculate(QStringLiteral("4000"), false);
    Comp().DrawLoads = true;
    // 36 long, centred on each end support.
    for (const VeskNodeClass* node : {member->INode(), member->JNode()}) {
      VeskCompMemberRigidDataClass* r = member->FindMemberRigidData(node);
      if (!r) {
        r = member->CreateAndAddMemberRigidData(true, node->point());
        r->FixUp();
      }
      VeskCompMemberBearingClass* down = r->bearingDown();
      ASSERT_NE(down, nullptr);
      down->setBearingType(bst_Rectangle);
      down->setLength(36);
      down->setWidth(300);
      down->setHAlignement(ha_Center);
      down->setToApply(true);
    }
    const int width = c.area.right() + c.area.left() + 1, height = c.area.bottom() + c.area.top() + 1;
    RecordingPaintDevice device(c.pixelsPerInch, width, height);
    QRect strip;
    {
      QPainter page(&device);
      strip = Draw(page, c.area, &device.engine, c.pixelsPerInch);
    }
    int bearings = 0;
    for (size_t i = firstText; i < endText; ++i) {
      const RecordingPaintEngine::Text& t = device.engine.texts[i];
      const QFontMetricsF metrics(t.font, &device);
      const QRectF r = t.transform.mapRect(QRectF(t.baseline.x(), t.baseline.y() - metrics.ascent(),
                                                  metrics.horizontalAdvance(t.text), metrics.height()));
      if (t.text.startsWith(QStringLiteral("18 + 18 "))) ++bearings;
      EXPECT_GE(r.left(), strip.left()) << t.text.toStdString() << " starts at " << r.left() << ", the strip at "
                                        << strip.left();
      EXPECT_LE(r.right(), strip.right() + 1) << t.text.toStdString() << " ends at " << r.right()
                                              << ", the strip at " << strip.right() + 1;
    }
    EXPECT_EQ(bearings, 2);
    const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    if (!dir.isEmpty() && c.pixelsPerInch == 96) {
      QImage image(width, height, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter page(&image);
        Draw(page, c.area);
      }
      QDir().mkpath(dir);
      image.save(QDir(dir).filePath(QStringLiteral("load_diagram_strip_bearings.png")));
    }
  }
}

}  // namespace
