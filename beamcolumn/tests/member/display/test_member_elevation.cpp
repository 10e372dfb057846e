// The elevation of a beam drawn through a paint box: its caption, dimension
// lines, support reactions and the loads of the current combination, read
// back as the texts drawn.
#include <gtest/gtest.h>

#include "../../SpanSteelTestSupport.h"
#include "../../engine/driver/DriverTestSupport.h"
#include "CalcPointLoad.h"
#include "CalcReaction.h"
#include "CalcUDLData.h"
#include "MemberElevationReactions.h"
#include "MemberSpanSteelData.h"
#include "MemberPictureTestSupport.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "CalcMemberRigidData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompSystemData.h"
#include "VeskMessages.h"

namespace {

// What the stub answers for every support, kN and kNm.
struct StubReactions {
  static inline double lateral = 0, horizontal = 0, moment = 0, axial = 0;
  static double Lateral(const VeskCompMemberClass&, LoadAxisTypeSet, int, int) { return lateral; }
  static double Horizontal(const VeskCompMemberClass&, LoadAxisTypeSet, int, int) { return horizontal; }
  static double Moment(const VeskCompMemberClass&, LoadAxisTypeSet, int, int) { return moment; }
  static double Axial(const VeskCompMemberClass&, LoadAxisTypeSet, int, int) { return axial; }
};

class ElevationTest : public driver_test::DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    VeskHeadlessMessages().clear();
    queries.lateral = &StubReactions::Lateral;
    queries.horizontal = &StubReactions::Horizontal;
    queries.moment = &StubReactions::Moment;
    queries.axial = &StubReactions::Axial;
    installed = InstalledElevationReactionQueries();
    SetElevationReactionQueries(&queries);
    StubReactions::lateral = StubReactions::horizontal = StubReactions::moment = StubReactions::axial = 0;
  }
  // The registration's queries come back for the tests that follow.
  void TearDown() override {
    SetElevationReactionQueries(installed);
    DriverTest::TearDown();
  }
  const ElevationReactionQueries* installed = nullptr;
  // Spans between the nodes, calculated: a reaction at every support.
  void Beam(std::initializer_list<double> nodes) {
    Build(nodes);
    member->setCalculationStatus(cst_CalculationPass);
    for (double d : nodes) X().CreateAndAddReaction()->setDistance(d);
    Apply(X(), 1);
  }
  // Point-load case k of X: one load of `value` kN at 1500, factor 1.
  void PointCase(int k, double value) {
    VeskCompLoadCaseCollectionClass& lcs = *X().LCCollection();
    while (lcs.numberOfLoadCases() < k) lcs.CreateAndAddLoadCase11();
    lcs.GetLoadCase(k)->setLoadType(QStringLiteral("P"));
    lcs.GetLoadCase(k)->setToApply(true);
    lcs.AdjustNumberOfLoadCombinations();
    X().UpdateCombinationDataList(lcs.numberOfLoadCombinations());
    VeskCompLoadCombinationDataClass* comb = lcs.GetLoadCombination(1);
    comb->setAppliedAxis(true);
    comb->LSStrengthCombFactors()->GetCombinationFact(k)->setFact(1);
    comb->combFactors()->GetCombinationFact(k)->setFact(1);
    VeskCompCalcLoadCaseCollectionClass& calc = *X().calcLCCollection();
    while (calc.numberOfLoadCases() < k) calc.CreateAndAddLoadCase1();
    calc.GetLoadCase(k)->setLoadType(QStringLiteral("P"));
    CalcPointLoadClass* p = calc.GetLoadCase(k)->CreateAndAddPointLoad();
    p->pointData.PtL = value;
    p->pointData.Ptloc = p->pointData.PtlocOrig = 1500;
  }
  void Draw() {
    picture.Paint(TVeskRectF{-1000, 2500, 8000, -2500},
                  [&](TVeskPaintBox& pb) { member->DrawElevation(pb, &settings, nullptr, nullptr); });
  }
  QString Force(double v) const { return settings.forceRound()->GetString(v) + QStringLiteral(" kN"); }
  VeskCompSystemDataSaveDataType& Comp() { return settings.compSystemData()->compData; }

  ElevationReactionQueries queries;
  VeskSystemDataClass settings{nullptr};
  member_picture_test::Picture picture;
};

TEST_F(ElevationTest, CaptionsNameTheAxisAndWithLoadsTheCombination) {
  Beam({0, 4200});
  Comp().DrawLoads = false;
  Draw();
  EXPECT_TRUE(picture.HasText(QStringLiteral("About the X-X Axis")));
  member->setCurrentAxis(lat_YAxis);
  Draw();
  EXPECT_TRUE(picture.HasText(QStringLiteral("About the Y-Y Axis")));
  member->setCurrentAxis(lat_XAxis);
  Comp().DrawLoads = true;
  Draw();
  EXPECT_TRUE(picture.HasText(member->GetElevationCaption(true)));
  EXPECT_TRUE(member->GetElevationCaption(true).endsWith(QStringLiteral(" about the X-X Axis")));
}

TEST_F(ElevationTest, DimensionLines) {
  Beam({0, 4200});
  Draw();
  EXPECT_TRUE(picture.HasText(QStringLiteral("4200")));
  EXPECT_EQ(picture.Texts().count(QStringLiteral("4200")), 1);  // one span: no overall line
  Beam({0, 3000, 7000});
  member->compData.Pitch = 0.005;  // below 0.01: no slope text
  Draw();
  for (const char* t : {"3000", "4000", "7000"}) EXPECT_TRUE(picture.HasText(QString::fromLatin1(t))) << t;
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("Slope")));
}

TEST_F(ElevationTest, ReactionTextsFollowTheirThresholdsAndDirection) {
  struct Case {
    double lateral, horizontal;
    QStringList shown, hidden;
  };
  Beam({0, 4000});
  member->axialMemberSupport()->setSupportType(mst_Free);  // the two supports' texts only
  for (const Case& c :
       {Case{0.01, 0, {}, {Force(0.01)}},  // 0.01 kN or less: no text
        Case{12.5, 3.2, {Force(12.5), QStringLiteral("(<= ") + Force(3.2) + QLatin1Char(')')}, {}},
        Case{12.5, -3.2, {QStringLiteral("(=> ") + Force(3.2) + QLatin1Char(')')}, {QStringLiteral("(<= ")}}}) {
    StubReactions::lateral = c.lateral;
    StubReactions::horizontal = c.horizontal;
    Draw();
    for (const QString& t : c.shown) EXPECT_EQ(picture.Texts().count(t), 2) << t.toStdString();  // both supports
    for (const QString& t : c.hidden) EXPECT_FALSE(picture.AnyTextContains(t)) << t.toStdString();
  }
  EXPECT_DOUBLE_EQ(member->compData.SupportReaction, 12.5);
  // Without DrawLoads no reaction is written.
  Comp().DrawLoads = false;
  Draw();
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral(" kN")));
}

TEST_F(ElevationTest, CompactedPointLoadsOfOneTypeDrawAsOneCase) {
  Beam({0, 4000});
  PointCase(1, 10);
  PointCase(2, 5);
  Comp().DrawCompactedLoads = false;
  Draw();
  EXPECT_TRUE(picture.HasText(Force(10)));
  EXPECT_TRUE(picture.HasText(Force(5)));
  Comp().DrawCompactedLoads = true;
  Draw();
  // 10 + 5 at 1500 as one load.
  EXPECT_TRUE(picture.HasText(Force(15)));
  EXPECT_FALSE(picture.HasText(Force(10)));
  EXPECT_EQ(picture.Texts().count(QStringLiteral("@1500")), 1);
  // A merged case not above the module minimum is not drawn.
  Comp().MinimumPointLoad = 15;
  Draw();
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("@1500")));
}

// A distributed case: its intensity, the "@" ends of its band and the
// description line the settings ask for.
TEST_F(ElevationTest, DistributedLoadsWriteTheirValueEndsAndDescription) {
  Beam({0, 4000});
  PointCase(1, 10);
  VeskCompLoadCaseClass* lc = X().LCCollection()->GetLoadCase(1);
  lc->setLoadType(QStringLiteral("U"));
  lc->setMagnitude(QStringLiteral("2.5"));
  lc->setMagnSource(QStringLiteral("Floor"));
  lc->SetHeadings(member->compData.currentLCIndex, QStringLiteral("G"));
  X().LCCollection()->GetLoadCombination(1)->LSStrengthCombFactors()->GetCombinationFact(1)->setFact(1.2);
  X().LCCollection()->GetLoadCombination(1)->combFactors()->GetCombinationFact(1)->setFact(1.2);
  VeskCompCalcLoadCaseClass* calc = X().calcLCCollection()->GetLoadCase(1);
  calc->setLoadType(QStringLiteral("U"));
  calc->ClearPointLoads();
  CalcUDLDataClass* u = calc->CreateAndAddUDLData();
  u->setWStart(2.5);
  u->setWEnd(2.5);
  u->setLStart(0);
  u->setLEnd(4000);
  Comp().DrawCompactedLoads = false;
  Comp().ShowMagnitudeString = Comp().ShowMagnSourceString = Comp().ShowBaseLoadCaseString = false;
  Draw();
  const double f = X().LCCollection()->GetCF(member->compData.currentLCIndex, 1, member->desStr1());
  ASSERT_GT(f, 0);
  // 2.5 kN/m times the case's factor in the combination.
  EXPECT_TRUE(picture.HasText(settings.forceRound()->GetString(2.5 * f) + QStringLiteral(" kN/m")));
  EXPECT_TRUE(picture.HasText(QStringLiteral("@ 0")));
  EXPECT_TRUE(picture.HasText(QStringLiteral("@ 4000")));
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("]*[")));  // no description asked for
  Comp().ShowMagnitudeString = Comp().ShowMagnSourceString = Comp().ShowBaseLoadCaseString = true;
  Draw();
  const QString factor = FormatFloatDecimals(2, 2, f, 0);
  EXPECT_TRUE(picture.HasText(QStringLiteral("{BLC0} [2.5]*[") + factor + QStringLiteral("] (G - Floor)")))
      << picture.Texts().join(QLatin1Char('|')).toStdString();
  // A band too short for its texts shows none of them.
  u->setLEnd(10);
  Draw();
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("@ ")));
}

// A load taken from another mark's reaction ("R>") or axial force ("A>")
// shows the bearing at its rigid point: the upward one where the current
// combination lifted it; a plain load shows none.
TEST_F(ElevationTest, AReferencedPointLoadNamesTheBearingItPressesOn) {
  Beam({0, 4000});
  VeskCompMemberRigidDataClass* rigid = member->CreateAndAddMemberRigidData(true, driver_test::DriverAt(1500));
  rigid->rigidData.RigidDataType = mrd_PointLoad;
  rigid->bearingDown()->setBearingType(bst_Rectangle);
  rigid->bearingDown()->setToApply(true);
  rigid->bearingDown()->setLength(90);
  member->setCalculationStatus(cst_CalculationPass);  // the edits above asked for a calculation
  PointCase(1, 10);
  Comp().DrawCompactedLoads = false;
  CalcPointLoadClass* p = X().calcLCCollection()->GetLoadCase(1)->GetPointLoad(1);
  const QString down = rigid->bearingDown()->drawingStr(), up = rigid->bearingUp()->drawingStr();
  ASSERT_EQ(down, QStringLiteral("SBL = 90 mm"));
  ASSERT_EQ(up, QStringLiteral("Web fix"));  // not applied
  for (const char* magnitude : {"10", "r>1B2", "A>B2", "2*R>1B2"}) {
    p->setMagnitude(QString::fromLatin1(magnitude));
    Draw();
    EXPECT_EQ(picture.HasText(down), QByteArray(magnitude) != "10") << magnitude;
  }
  CalcMemberRigidDataClass* result = X().CreateAndAddMemberRigidData();
  result->setDistance(1500);
  ASSERT_GE(result->numberOfCombData(), member->compData.currentLCIndex);
  result->GetCombData(member->compData.currentLCIndex)->setUpApplied(true);
  Draw();
  EXPECT_TRUE(picture.HasText(up));
  EXPECT_FALSE(picture.HasText(down));
  // Elsewhere than at a point-load rigid point there is nothing to name.
  rigid->rigidData.RigidDataType = mrd_Support;
  Draw();
  EXPECT_FALSE(picture.HasText(up));
}

// Applied haunches of a steel span are one line each in the haunch colour;
// other spans and the Y axis show none. An applied cope draws its cut.
TEST_F(ElevationTest, HaunchesOfSteelSpansAndAppliedCopesAreDrawn) {
  const QColor haunchBlue(0, 0, 255);
  Comp().HaunchColor = 0x00FF0000;  // 0x00BBGGRR
  Beam({0, 3000, 7000});
  member->materialData()->setSpanMaterialType(smt_Steel);
  VeskCompMemberSpanClass* first = member->GetMemberSpan(1);
  VeskCompMemberSpanClass* second = member->GetMemberSpan(2);
  first->haunchLeft()->haunchData.Apply = true;
  first->haunchLeft()->haunchData.UserLength = 600;
  second->haunchRight()->haunchData.Apply = true;
  second->haunchRight()->haunchData.UserLength = 800;
  second->haunchLeft()->haunchData.UserLength = 500;  // not applied
  Draw();
  EXPECT_EQ(picture.LinesOfColour(haunchBlue), 2);
  member->setCurrentAxis(lat_YAxis);
  Draw();
  EXPECT_EQ(picture.LinesOfColour(haunchBlue), 0);
  member->setCurrentAxis(lat_XAxis);
  member->materialData()->setSpanMaterialType(smt_Timber);
  Draw();
  EXPECT_EQ(picture.LinesOfColour(haunchBlue), 0);

  member->materialData()->setSpanMaterialType(smt_Steel);
  Draw();
  const int plain = picture.LinesOfColour(Qt::black);
  VeskCompCopeClass* cope = first->copeLeft();
  cope->copeData.Apply = true;
  cope->copeData.UserLength = 300;
  cope->copeData.StartDepth = cope->copeData.EndDepth = 100;
  Draw();
  EXPECT_GT(picture.LinesOfColour(Qt::black), plain);
}

// Each span's outline answers a click inside it with the span's number.
TEST_F(ElevationTest, ASpanOutlineAnswersAClickWithTheSpansNumber) {
  Beam({0, 3000, 7000});
  beamcolumn_test::FillSpanSteelUB(*job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40.4"),
                                                 QStringLiteral("300"))->GetSize(1));
  member->materialData()->setSpanMaterialType(smt_Steel);
  member->materialData()->steelData()->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"),
                                                          QStringLiteral("300"));
  member->materialData()->steelData()->FixUp();
  std::vector<int> hit;
  picture.Paint(TVeskRectF{-1000, 2500, 8000, -2500}, [&](TVeskPaintBox& pb) {
    member->DrawElevation(pb, &settings, nullptr, nullptr);
    const ClickListClass* spans = pb.GetClickList(member->GetMemberSpan(1)->GetClickListIndex());
    ASSERT_NE(spans, nullptr);
    for (double x : {1500.0, 5000.0, 7500.0}) {
      const TPoint p = pb.WorldToCanvas(x, 0);
      const int index = spans->clicked(p.X, p.Y);
      hit.push_back(index > 0 ? int(spans->clickedID(index)) : 0);
    }
  });
  EXPECT_EQ(hit, (std::vector<int>{member->GetMemberSpan(1)->number(), member->GetMemberSpan(2)->number(), 0}));
  EXPECT_NE(member->GetMemberSpan(1)->number(), member->GetMemberSpan(2)->number());
}

TEST_F(ElevationTest, MismatchedLoadCasesDrawNoLoadsAndOpenNothing) {
  Beam({0, 4000});
  PointCase(1, 10);
  X().LCCollection()->CreateAndAddLoadCase11();  // one more load case than calculated
  Draw();
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("@1500")));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(picture.HasText(member->GetElevationCaption(true)));  // the rest is drawn
  // A held member draws no loads either.
  X().calcLCCollection()->CreateAndAddLoadCase1();
  member->setCalculationStatus(cst_CalculationHeld);
  Draw();
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("@1500")));
}

TEST_F(ElevationTest, HolesShowOnlyOnTheXAxis) {
  Beam({0, 4000});
  Comp().DrawLoads = false;
  VeskCompMemberHoleClass* h = member->CreateAndAddMemberHole(driver_test::DriverAt(2000));
  h->setName(QStringLiteral("H1"));
  h->setHoleType(ht_AlongZ);
  h->setShapeType(est_Rectangle);
  h->setPositionX(2000);
  h->setWidth(100);
  h->setDepth(100);
  h->setToApply(true);
  Draw();
  EXPECT_TRUE(picture.HasText(QStringLiteral("H1")));
  member->setCurrentAxis(lat_YAxis);
  Draw();
  EXPECT_FALSE(picture.HasText(QStringLiteral("H1")));
  EXPECT_TRUE(picture.HasText(QStringLiteral("About the Y-Y Axis")));
}

// The supports' texts stand under their supports and the dimension lines
// run below them: no text of a support or its bearing touches a dimension
// line or tick (red, the bearings' green), whichever texts are written.
TEST_F(ElevationTest, TheSupportsTextsClearTheDimensionLines) {
  struct Case {
    const char* name;
    double horizontal, moment;
    bool bearings;
  };
  const QColor red(255, 0, 0), green(0, 128, 0);
  for (const Case& c : {Case{"label and reaction", 0, 0, false}, Case{"every reaction", 3.2, 4.1, false},
                        Case{"every reaction and bearings", 3.2, 4.1, true}}) {
    SCOPED_TRACE(c.name);
    Beam({0, 3000, 7000});
    StubReactions::lateral = 12.5;
    StubReactions::horizontal = c.horizontal;
    StubReactions::moment = c.moment;
    QStringList supportTexts{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), Force(12.5)};
    if (c.horizontal != 0) supportTexts << QStringLiteral("(<= ") + Force(c.horizontal) + QLatin1Char(')');
    if (c.moment != 0) supportTexts << settings.momentRound()->GetString(c.moment) + QStringLiteral(" kNm");
    if (c.bearings)
      for (int i = 1; i <= member->numberOfMemberSupports(); ++i) {
        VeskCompMemberRigidDataClass* rigid =
            member->CreateAndAddMemberRigidData(true, driver_test::DriverAt(member->GetMemberSupport(i)->distance()));
        rigid->rigidData.RigidDataType = mrd_Support;
        rigid->bearingDown()->setBearingType(bst_Rectangle);
        rigid->bearingDown()->setToApply(true);
        rigid->bearingDown()->setLength(90);
        supportTexts << QStringLiteral("45 + 45 ") + rigid->bearingDown()->sizeStr();
      }
    member->setCalculationStatus(cst_CalculationPass);  // the edits above asked for a calculation
    Draw();
    picture.SaveReviewShot(c.bearings ? "elevation_support_texts_bearings" : "elevation_support_texts");
    int checked = 0;
    for (const RecordingPaintEngine::Text& t : picture.device.engine.texts) {
      if (!supportTexts.contains(t.text)) continue;
      ++checked;
      const QRectF box = picture.TextRect(t);
      for (const RecordingPaintEngine::Line& l : picture.device.engine.lines) {
        // A bearing's text hangs under its own line.
        if (l.colour == green && t.colour == green && t.text.startsWith(QStringLiteral("45 + 45"))) continue;
        if (l.colour == red || l.colour == green)
          EXPECT_FALSE(member_picture_test::Crosses(l.line, box))
              << t.text.toStdString() << " over the line " << l.line.x1() << "," << l.line.y1() << " - "
              << l.line.x2() << "," << l.line.y2();
      }
    }
    // At each of the three supports: its label, R, H and M as asked, its bearing.
    EXPECT_EQ(checked, 3 * (2 + (c.horizontal != 0) + (c.moment != 0) + c.bearings));
  }
}

}  // namespace

// Drawing the elevation leaves the member as saved: the axial support is
// turned for the picture only.
TEST_F(ElevationTest, DrawingLeavesTheMemberAsSaved) {
  Beam({0, 4200});
  ASSERT_TRUE(member->axialMemberSupport());
  member->axialMemberSupport()->setSupportType(mst_Pin);
  const QString before = ToXML(*member);
  Draw();
  EXPECT_EQ(ToXML(*member), before);
}
