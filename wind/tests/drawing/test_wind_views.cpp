// The plan, end and side views of wind marks, checked by what they draw (the
// recorded lines, texts and arrows) and saved as pictures to look at.
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "../calculation/WindCalculationTestSupport.h"
#include "VeskSystemData.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviSystemData.h"
#include "VeskMaths.h"
#include "ViviDaviViewPainter.h"

namespace wind_test {
namespace {

class WindViews : public WindTest {
 protected:
  void SetUp() override {
    WindTest::SetUp();
    ASSERT_TRUE(GuiApplication());
    settings.systemData.ViewResults = true;
  }
  enum FrameKind { Plan, End, Side };
  void Frame(TVeskPaintBox& pb, ViviDaviMemberClass& m, FrameKind frame) {
    pb.SetBounds(0, 0, 800, 600);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    pb.setFont(font);
    pb.canvas().setFont(font);
    if (frame == Plan) m.SetPaintBoxPW(pb, &settings, 1);
    if (frame == End) m.SetPaintBoxEW(pb, &settings, 1);
    if (frame == Side) m.SetPaintBoxSW(pb, &settings, 1);
    pb.Rescale();
  }
  // Draws into an 800 x 600 picture framed as the view asks; the recording
  // holds what was drawn. The picture goes to the temp folder under name.
  std::vector<ViviDaviViewItem> Draw(ViviDaviMemberClass& m, FrameKind frame,
                                     const std::function<void(TVeskPaintBox&)>& draw, const QString& name = QString()) {
    TVeskPaintBox pb;
    Frame(pb, m, frame);
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    ViviDaviViewRecording rec;
    pb.OnPaint = [&](TVeskPaintBox* b) { draw(*b); };
    {
      QPainter painter(&image);
      pb.Print(painter, QRect(0, 0, 800, 600));
    }
    if (!name.isEmpty()) {
      const QString dir = QDir::temp().filePath(QStringLiteral("zuri_wind_views"));
      QDir().mkpath(dir);
      image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    return rec.items;
  }
  static QStringList TextsOf(const std::vector<ViviDaviViewItem>& items) {
    QStringList out;
    for (const ViviDaviViewItem& i : items)
      if (i.kind == ViviDaviViewItem::Text) out << i.text;
    return out;
  }
  // The bands of a bay's roof as x ranges from the left (the walls' bands
  // stand upright).
  using Bands = std::vector<std::pair<double, double>>;
  static Bands RoofBandsOf(const std::vector<ViviDaviViewItem>& items) {
    Bands out;
    for (const ViviDaviViewItem& i : items)
      if (i.kind == ViviDaviViewItem::Polygon && std::fabs(i.p1.X - i.p2.X) > 1)
        out.emplace_back(std::min(i.p1.X, i.p2.X), std::max(i.p1.X, i.p2.X));
    std::sort(out.begin(), out.end());
    return out;
  }
  static const ViviDaviViewItem* Text(const std::vector<ViviDaviViewItem>& items, const QString& text) {
    for (const ViviDaviViewItem& i : items)
      if (i.kind == ViviDaviViewItem::Text && i.text == text) return &i;
    return nullptr;
  }
  VeskSystemDataClass settings{nullptr};
};

// Wall edges are clickable with 1 (A, top), 2 (B, right), 3 (C, bottom) and
// 4 (D, left); an open wall is dashed by the opening case.
TEST_F(WindViews, PlanWallEdgesAndOpenWalls) {
  HandExample e;
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) e.mark->roofData()->WallData(w)->setOverhang(600);
  e.mark->setDominantOpeningType(dot_OneWall);
  e.mark->roofData()->WallData(wt_D)->setPermeable(true);
  auto edges = [&](const char* name) {
    const auto items = Draw(*e.mark, Plan, [&](TVeskPaintBox& b) { e.mark->DrawPlaneView(b, settings); }, name);
    std::map<int, TPenStyle> byId;
    for (const ViviDaviViewItem& i : items)
      if (i.listIndex == 2 && i.id > 0) byId[i.id] = i.style;
    return byId;
  };
  auto one = edges("plan_one_wall_D");
  ASSERT_EQ(one.size(), 4u);
  EXPECT_EQ(one[1], psSolid);
  EXPECT_EQ(one[2], psSolid);
  EXPECT_EQ(one[3], psSolid);
  EXPECT_EQ(one[4], psDash);  // wall D, the left edge

  e.mark->setDominantOpeningType(dot_Dominant);
  e.mark->setOpeningPositionType(opt_Roof);
  for (const auto& [id, style] : edges("plan_roof_opening")) EXPECT_EQ(style, psSolid) << id;
  e.mark->setOpeningPositionType(opt_SideB);
  EXPECT_EQ(edges("plan_opening_B")[2], psDash);
  e.mark->setDominantOpeningType(dot_AllWalls);
  for (const auto& [id, style] : edges("plan_all_open")) EXPECT_EQ(style, psDash) << id;

  // The click identifiers land in the member's list.
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, 400, 300);
  e.mark->SetPaintBoxPW(pb, &settings, 1);
  pb.Rescale();
  QImage image(400, 300, QImage::Format_RGB32);
  pb.OnPaint = [&](TVeskPaintBox* b) { e.mark->DrawPlaneView(*b, settings); };
  {
    QPainter painter(&image);
    pb.Print(painter, QRect(0, 0, 400, 300));
  }
  ClickListClass* list = pb.GetClickList(2);
  ASSERT_TRUE(list);
  QList<int> ids;
  for (int i = 1; i <= list->count(); ++i) ids << list->clickedID(i);
  for (int id : {1, 2, 3, 4}) EXPECT_TRUE(ids.contains(id)) << id;
}

// The prefix "Side " needs 500 mm of the side's length; dimensions show the
// sizes in metres.
TEST_F(WindViews, PlanOfFreeRoofAndCanopy) {
  HandExample e;
  e.mark->setBuildingType(bt_Free_Roof);
  e.mark->freeRoofData()->setLength(400);
  e.mark->freeRoofData()->setWidth(3000);
  const QStringList texts =
      TextsOf(Draw(*e.mark, Plan, [&](TVeskPaintBox& b) { e.mark->DrawPlaneView(b, settings); }, "plan_free_roof"));
  for (const char* t : {"A", "C", "Side B", "Side D", "3 m", "0.4 m"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;

  HandExample c;
  c.mark->setBuildingType(bt_Canopy);
  TVeskPaintBox pb;
  pb.setColor(0x123456);
  TVeskPen pen;
  pen.Color = 0x00AA00;
  pen.Width = 3;
  pen.Style = psDashDot;
  pb.canvas().setPen(pen);
  ViviDaviViewRecording rec;
  c.mark->DrawPlaneView(pb, settings);
  EXPECT_TRUE(rec.items.empty());
  EXPECT_EQ(pb.color(), TColor(0x123456));
  EXPECT_EQ(pb.canvas().pen().Color, pen.Color);
  EXPECT_EQ(pb.canvas().pen().Width, 3);
  EXPECT_EQ(pb.canvas().pen().Style, psDashDot);
}

// Black-and-white printing draws on the window colour and gives the box its
// colour back.
TEST_F(WindViews, PrintingInBlackAndWhiteRestoresTheBox) {
  HandExample e;
  settings.systemData.PrintToPrinter = true;
  settings.systemData.PrintColor = false;
  settings.systemData.PixelsPerInch = 3;
  TColor during = 0;
  int width = 0;
  Draw(*e.mark, Plan, [&](TVeskPaintBox& b) {
    b.setColor(0x00FF00);
    e.mark->DrawPlaneView(b, settings);
    during = b.color();
    width = b.canvas().pen().Width;
  });
  EXPECT_EQ(during, TColor(0x00FF00));
  EXPECT_EQ(width, 1);
  settings.systemData.PrintToPrinter = false;
}

TEST_F(WindViews, EndViewsOfOtherStructuresAreEmpty) {
  for (BuildingTypeSet t : {bt_Canopy, bt_Free_Wall, bt_Pole})
    for (bool results : {true, false}) {
      HandExample e;
      e.mark->setBuildingType(t);
      e.Run();
      settings.systemData.ViewResults = results;
      const auto items = Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndView(b, settings, wt_A); });
      EXPECT_TRUE(items.empty()) << int(t) << results;
    }
}

// Wind on C lays the zones off from wall C: the side-wall labels mirror
// about the middle while the outline (wall A left) stays.
TEST_F(WindViews, EndViewWindOnCMirrorsTheZones) {
  HandExample e;
  e.mark->roofData()->WallAData()->setOverhang(900);
  e.Run();
  const auto onA = Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndView(b, settings, wt_A); }, "end_A");
  const auto onC = Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndView(b, settings, wt_C); }, "end_C");
  const ViviDaviViewItem* a = Text(onA, QStringLiteral("SW1"));
  const ViviDaviViewItem* c = Text(onC, QStringLiteral("SW1"));
  ASSERT_TRUE(a && c);
  EXPECT_NEAR(a->p1.X, -c->p1.X, 1e-3);
  EXPECT_LT(a->p1.X, 0);  // laid off from wall A at the left
  // The leeward roof zones start at the wall line for either wind, so they
  // mirror too although the overhangs of A (900) and C (600) differ.
  const ViviDaviViewItem* lrA = Text(onA, QStringLiteral("LR1"));
  const ViviDaviViewItem* lrC = Text(onC, QStringLiteral("LR1"));
  ASSERT_TRUE(lrA && lrC);
  EXPECT_NEAR(lrA->p1.X, -lrC->p1.X, 1e-3);
  // The outline comes first and is the same.
  std::size_t k = 0;
  while (k < onA.size() && onA[k].kind == ViviDaviViewItem::Line) {
    ASSERT_LT(k, onC.size());
    EXPECT_EQ(onA[k].p1.X, onC[k].p1.X);
    EXPECT_EQ(onA[k].p2.Y, onC[k].p2.Y);
    ++k;
  }
  EXPECT_GT(k, 4u);
  EXPECT_TRUE(Text(onA, QStringLiteral("WW")) && Text(onA, QStringLiteral("Wind")));
  // The width in metres: 10 m.
  EXPECT_TRUE(Text(onA, QStringLiteral("10 m")));

  // Without results of the direction no annotation is drawn.
  HandExample bare;
  const auto none = Draw(*bare.mark, End, [&](TVeskPaintBox& b) { bare.mark->DrawEndView(b, settings, wt_A); });
  EXPECT_TRUE(TextsOf(none).isEmpty());
  EXPECT_FALSE(none.empty());
}

TEST_F(WindViews, SideViewLabelsAndLengthText) {
  HandExample e;
  e.mark->buildingData()->setLength(12500);
  e.Run();
  const auto onD = Draw(*e.mark, Side, [&](TVeskPaintBox& b) { e.mark->DrawSideView(b, settings, wt_D); }, "side_D");
  const auto onB = Draw(*e.mark, Side, [&](TVeskPaintBox& b) { e.mark->DrawSideView(b, settings, wt_B); }, "side_B");
  EXPECT_TRUE(Text(onD, QStringLiteral("Wind D")));
  EXPECT_FALSE(Text(onD, QStringLiteral("Wind")));
  EXPECT_TRUE(Text(onB, QStringLiteral("Wind")));
  // "WW" is at the left for the wind from the left.
  const ViviDaviViewItem* wwD = Text(onD, QStringLiteral("WW"));
  const ViviDaviViewItem* wwB = Text(onB, QStringLiteral("WW"));
  ASSERT_TRUE(wwD && wwB);
  EXPECT_LT(wwD->p1.X, 0);
  EXPECT_GT(wwB->p1.X, 0);

  settings.systemData.ViewResults = false;
  const QStringList off =
      TextsOf(Draw(*e.mark, Side, [&](TVeskPaintBox& b) { e.mark->DrawSideView(b, settings, wt_B); }));
  EXPECT_EQ(off, QStringList{QStringLiteral("12.5 m")});
}

// With a vertical bay the crosswind labels stand 2 x 2 pixels higher; the
// zone line stays.
TEST_F(WindViews, CrossWindLabelsRiseWithVerticalBays) {
  HandExample e;
  e.Run();
  auto crossLabel = [&]() {
    const auto items = Draw(*e.mark, Side, [&](TVeskPaintBox& b) { e.mark->DrawSideView(b, settings, wt_B); });
    const ViviDaviViewItem* cr = Text(items, QStringLiteral("CR1"));
    return cr ? std::optional<double>(cr->p1.Y) : std::nullopt;
  };
  const auto without = crossLabel();
  ASSERT_TRUE(without.has_value()) << "the flat roof has crosswind zones for the wind on B";
  e.mark->bayCollectionV()->CreateAndAddWindBay()->setDistance(5000);
  const auto with = crossLabel();
  ASSERT_TRUE(with.has_value());
  // Same frame (bays do not change the world rectangle): 4 pixels in world.
  TVeskPaintBox pb;
  Frame(pb, *e.mark, Side);
  EXPECT_NEAR(*with - *without, std::fabs(pb.CanvasToWorldDistanceY(4)), 1e-3);
}

// Hand example of the racking force: windward 0.9, leeward -0.5 kPa on 3 m
// high walls, the bay strip 0-3 m: (3 x 3 x 0.9 + 3 x 3 x 0.5) / 2 = 6.3 kN.
TEST_F(WindViews, BayViewsWriteTheRackingForce) {
  HandExample e;
  e.SetEaves(3000);
  e.Run();
  for (int k = 1; k <= e.Set(1).numberOfCalculationRecords(); ++k) {
    ViviDaviCalculationRecordClass* r = e.Set(1).GetCalculationRecord(k);
    if (r->location() == blt_WindWall) r->SetPressure(wft_LSStrength, 1, 0.9);
    if (r->location() == blt_LeeWall) r->SetPressure(wft_LSStrength, 1, -0.5);
  }
  ViviDaviBayClass* b0 = e.mark->bayCollectionV()->CreateAndAddWindBay();
  e.mark->bayCollectionV()->CreateAndAddWindBay()->setDistance(6000);
  ViviDaviSelectRec s;
  s.WallType = wt_A;
  s.IsVerticalBay = true;
  s.ShowRackingForce = true;
  const auto end =
      Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndViewForBay(b, settings, s, b0); }, "bay_end");
  EXPECT_NEAR(b0->rackingForce(), 6.3, 1e-9);
  const QString text = QStringLiteral("Racking force at Eave Height is = ") + settings.forceRound()->GetString(6.3) +
                       QStringLiteral(" kN");
  EXPECT_TRUE(Text(end, text)) << TextsOf(end).join('|').toStdString();
  // A positive force: the arrow on the left pointing right.
  bool right = false;
  for (const ViviDaviViewItem& i : end)
    if (i.kind == ViviDaviViewItem::BlockArrow) right = i.angle == kArrowRight && i.p1.X < 0;
  EXPECT_TRUE(right);

  // The side view of a bay without side results: a force of 0, its arrow
  // pointing right on the left, the side view's own wording.
  ViviDaviSelectRec side = s;
  side.WallType = wt_B;
  side.IsVerticalBay = false;
  ViviDaviBayClass* h0 = e.mark->bayCollectionH()->CreateAndAddWindBay();
  ViviDaviCalculationDataClass& setB = e.Set(2);
  for (int k = 1; k <= setB.numberOfCalculationRecords(); ++k)
    for (int c = 1; c <= 2; ++c) setB.GetCalculationRecord(k)->SetPressure(wft_LSStrength, c, 0);
  const auto sideItems =
      Draw(*e.mark, Side, [&](TVeskPaintBox& b) { e.mark->DrawSideViewForBay(b, settings, side, h0); }, "bay_side");
  EXPECT_EQ(h0->rackingForce(), 0);
  EXPECT_TRUE(Text(sideItems, QStringLiteral("Racking force at eave height is = ") +
                                  settings.forceRound()->GetString(0) + QStringLiteral(" kN")));
  int arrows = 0;
  for (const ViviDaviViewItem& i : sideItems)
    if (i.kind == ViviDaviViewItem::BlockArrow) {
      ++arrows;
      EXPECT_EQ(i.angle, kArrowRight);
      EXPECT_LT(i.p1.X, 0);
    }
  EXPECT_EQ(arrows, 1);

  // A negative force (the leeward suction larger): the arrow on the right
  // pointing left.
  for (int k = 1; k <= e.Set(1).numberOfCalculationRecords(); ++k) {
    ViviDaviCalculationRecordClass* r = e.Set(1).GetCalculationRecord(k);
    if (r->location() == blt_WindWall) r->SetPressure(wft_LSStrength, 1, -0.9);
    if (r->location() == blt_LeeWall) r->SetPressure(wft_LSStrength, 1, 0.5);
  }
  const auto back = Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndViewForBay(b, settings, s, b0); });
  EXPECT_LT(b0->rackingForce(), 0);
  int left = 0;
  for (const ViviDaviViewItem& i : back)
    if (i.kind == ViviDaviViewItem::BlockArrow) left += i.angle == kArrowLeft && i.p1.X > 0;
  EXPECT_EQ(left, 1);

  // A skillion roof: the loads and the text, no arrow.
  e.mark->roofData()->setRoofBType(rt_Skillion);
  e.mark->roofData()->setRoofDType(rt_Skillion);
  const auto skillion = Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndViewForBay(b, settings, s, b0); });
  for (const ViviDaviViewItem& i : skillion) EXPECT_NE(i.kind, ViviDaviViewItem::BlockArrow);
  EXPECT_TRUE(TextsOf(skillion).join(' ').contains(QStringLiteral("Racking force at Eave Height is = ")));
  e.mark->roofData()->setRoofBType(rt_Hip);
  e.mark->roofData()->setRoofDType(rt_Hip);

  // Without ShowRackingForce neither arrow nor text.
  s.ShowRackingForce = false;
  const auto quiet = Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndViewForBay(b, settings, s, b0); });
  for (const ViviDaviViewItem& i : quiet) EXPECT_NE(i.kind, ViviDaviViewItem::BlockArrow);
  EXPECT_FALSE(TextsOf(quiet).join(' ').contains(QStringLiteral("Racking")));
}

// The bands of a bay: suction in the negative colour with its arrows
// pointing away from the surface, pressure in the positive colour pointing
// at it; a band thinner than 0.75 of half the arrow width has no arrows.
TEST_F(WindViews, BayBandsShowTheSenseOfTheLoad) {
  HandExample e;
  e.SetEaves(3000);
  e.Run();
  ViviDaviBayClass* b0 = e.mark->bayCollectionV()->CreateAndAddWindBay();
  e.mark->bayCollectionV()->CreateAndAddWindBay()->setDistance(6000);
  ViviDaviSelectRec s;
  s.WallType = wt_A;
  s.IsVerticalBay = true;
  const auto items = Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndViewForBay(b, settings, s, b0); });
  const ViviDaviSystemDataSaveDataType& wind = settings.windSystemData()->windData;
  int negative = 0, positive = 0, outward = 0, inward = 0;
  for (const ViviDaviViewItem& i : items) {
    if (i.kind == ViviDaviViewItem::Polygon && i.colour == wind.NegativePressureColor) ++negative;
    if (i.kind == ViviDaviViewItem::Polygon && i.colour == wind.PositivePressureColor) ++positive;
    if (i.kind != ViviDaviViewItem::LoadArrow) continue;
    // At angle 0 an arrow points up (+y); with its tail on the point it
    // points the other way.
    double dx = -SinDeg(i.angle);
    if (!i.tipAtPoint) dx = -dx;
    // The walls: windward (left, pressure) and leeward (right, suction).
    if (std::fabs(i.p1.X - 5000) < 1 && dx > 0.5) ++outward;
    if (std::fabs(i.p1.X + 5000) < 1 && dx > 0.5) ++inward;
  }
  EXPECT_GT(negative, 0);
  EXPECT_GT(positive, 0);
  EXPECT_GT(outward, 0);  // the leeward wall's arrows leave it
  EXPECT_GT(inward, 0);   // the windward wall's arrows push on it

  // A thin band: the band alone.
  ViviDaviViewRecording rec;
  TVeskPaintBox pb;
  Frame(pb, *e.mark, End);
  QImage image(800, 600, QImage::Format_RGB32);
  pb.OnPaint = [&](TVeskPaintBox* b) {
    e.mark->DrawBayLoadDiagram(*b, settings, -0.01, -1, MakePoint3D(0, 3000, 0), MakePoint3D(0, 0, 0));
  };
  {
    QPainter painter(&image);
    pb.Print(painter, QRect(0, 0, 800, 600));
  }
  ASSERT_EQ(rec.items.size(), 1u);
  EXPECT_EQ(rec.items[0].kind, ViviDaviViewItem::Polygon);
  EXPECT_EQ(rec.items[0].colour, wind.NegativePressureColor);
}

// The roof bands of a bay lie on the roof, one after the other from the
// windward edge. Hip roof 10 m wide, eaves 7.5 m; cantilevers 300 and
// overhangs 600 at A and C put the roof edges at -/+5900 mm (wall A at
// -5000), the ridge at 0. Bands of the wind on A in mm:
//  - flat: h = 7.5 m, 0.5 h = 3.75 m; below 10 degrees the zones run from
//    the windward edge over the whole roof (AS/NZS 1170.2 Table 5.3(A)):
//    0-0.5h = 0-3.75 and 0.5h-h = 3.75-5 m on the windward slope, the
//    leeward slope going on with 5-7.5 (0.5h-h) and 7.5-10 m (h-2h) from
//    wall A: -5900 .. -1250, -1250 .. 0, 0 .. 2500, 2500 .. 5900 (the first
//    takes in the overhang at A, the last the one at C);
//  - 5 degrees: rise 10.6 x 2 tan 5 / 4 = 0.464 m, h = 7.5 + 0.232 = 7.73 m
//    (to the cm), 0.5 h = 3.865 m, h = 7.73 m: -5900 .. -1135, -1135 .. 0,
//    0 .. 2730, 2730 .. 5900, each on its own slope;
//  - 20 degrees: the two whole slopes, -5900 .. 0 and 0 .. 5900.
// The wind on C gives the same mirrored.
TEST_F(WindViews, RoofBayBandsLieOnTheRoofFromTheWindwardEdge) {
  const struct {
    double pitch;
    Bands hand;
  } cases[] = {{0, {{-5900, -1250}, {-1250, 0}, {0, 2500}, {2500, 5900}}},
               {5, {{-5900, -1135}, {-1135, 0}, {0, 2730}, {2730, 5900}}},
               {20, {{-5900, 0}, {0, 5900}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    HandExample e;
    e.SetPitches(c.pitch);
    for (WallTypeSet w : {wt_A, wt_C}) {
      e.mark->roofData()->WallData(w)->setCantilever(300);
      e.mark->roofData()->WallData(w)->setOverhang(600);
    }
    e.Run();
    ViviDaviBayClass* b0 = e.mark->bayCollectionV()->CreateAndAddWindBay();
    e.mark->bayCollectionV()->CreateAndAddWindBay()->setDistance(6000);
    // Ordered from the windward edge.
    auto roofBands = [&](WallTypeSet wind) {
      ViviDaviSelectRec s;
      s.WallType = wind;
      s.IsVerticalBay = true;
      const QString name = QStringLiteral("bay_roof_%1_%2").arg(c.pitch).arg(wind == wt_A ? 'A' : 'C');
      const auto items =
          Draw(*e.mark, End, [&](TVeskPaintBox& b) { e.mark->DrawEndViewForBay(b, settings, s, b0); }, name);
      Bands out = RoofBandsOf(items);
      if (wind == wt_C) std::reverse(out.begin(), out.end());
      return out;
    };
    const double edge = 5900;
    const Bands onA = roofBands(wt_A), onC = roofBands(wt_C);
    ASSERT_EQ(onA.size(), c.hand.size());
    ASSERT_EQ(onC.size(), c.hand.size());
    for (std::size_t k = 0; k < c.hand.size(); ++k) {
      EXPECT_NEAR(onA[k].first, c.hand[k].first, 0.5) << k;
      EXPECT_NEAR(onA[k].second, c.hand[k].second, 0.5) << k;
      // Wind on C mirrors wind on A.
      EXPECT_NEAR(onC[k].first, -onA[k].second, 0.5) << k;
      EXPECT_NEAR(onC[k].second, -onA[k].first, 0.5) << k;
    }
    for (const Bands* bands : {&onA, &onC})
      for (std::size_t k = 0; k < bands->size(); ++k) {
        const auto& [x0, x1] = (*bands)[k];
        EXPECT_GE(x0, -edge - 0.5) << k;
        EXPECT_LE(x1, edge + 0.5) << k;
        EXPECT_GT(x1 - x0, 1) << k;
        if (k > 0 && bands == &onA) EXPECT_NEAR(x0, (*bands)[k - 1].second, 0.5) << k;
        if (k > 0 && bands == &onC) EXPECT_NEAR(x1, (*bands)[k - 1].first, 0.5) << k;
      }
    EXPECT_NEAR(onA.front().first, -edge, 0.5);  // from the windward edge at A
    EXPECT_NEAR(onC.front().second, edge, 0.5);  // from the windward edge at C
  }
}

// The side view of a bay lays its hip ends' zones off from the windward
// end as well: 20 m long, cantilevers 300 and overhangs 600 at B and D put
// the roof edges at -/+10900 mm. At 5 degrees the rise is
// 10 x 2 tan 5 / 4 = 0.437 m, the roof top 7.5 + 0.437 = 7.93 m (to the
// cm), so the hip ends take one zone each, 0.43 m long from the windward
// and from the leeward end: wind on D -10900 .. -9570 and 9570 .. 10900.
TEST_F(WindViews, SideBayRoofBandsLieOnTheRoof) {
  HandExample e;
  e.SetPitches(5);
  for (WallTypeSet w : {wt_B, wt_D}) {
    e.mark->roofData()->WallData(w)->setCantilever(300);
    e.mark->roofData()->WallData(w)->setOverhang(600);
  }
  e.Run();
  ViviDaviBayClass* b0 = e.mark->bayCollectionH()->CreateAndAddWindBay();
  e.mark->bayCollectionH()->CreateAndAddWindBay()->setDistance(5000);
  auto roofBands = [&](WallTypeSet wind) {
    ViviDaviSelectRec s;
    s.WallType = wind;
    return RoofBandsOf(Draw(*e.mark, Side, [&](TVeskPaintBox& b) { e.mark->DrawSideViewForBay(b, settings, s, b0); },
                            wind == wt_D ? "bay_side_D" : "bay_side_B"));
  };
  const auto onD = roofBands(wt_D), onB = roofBands(wt_B);
  ASSERT_EQ(onD.size(), 2u);
  ASSERT_EQ(onB.size(), 2u);
  EXPECT_NEAR(onD[0].second, -10000 + 430, 0.5);
  EXPECT_NEAR(onD[1].first, 10000 - 430, 0.5);
  for (std::size_t k = 0; k < onD.size(); ++k) {
    EXPECT_GE(onD[k].first, -10900.5) << k;
    EXPECT_LE(onD[k].second, 10900.5) << k;
    const auto& m = onB[onB.size() - 1 - k];
    EXPECT_NEAR(onD[k].first, -m.second, 0.5) << k;
    EXPECT_NEAR(onD[k].second, -m.first, 0.5) << k;
  }
  EXPECT_NEAR(onD.front().first, -10900, 0.5);  // the windward end's edge
  EXPECT_NEAR(onB.back().second, 10900, 0.5);
}

}  // namespace
}  // namespace wind_test
