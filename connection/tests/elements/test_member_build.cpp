// The 3D build of the column, the rafter and the haunches, read from the
// matrix steps a recording view receives (millimetres and degrees).
#include <cmath>

#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ElementTestSupport.h"
#include "JointCircleWeldElement.h"
#include "JointColumnWeldElement.h"
#include "JointRafterElement.h"
#include "RafterHaunchSteelData.h"
#include "VeskMaths.h"
#include "WeldData.h"

using namespace connection_test;

namespace {
double MoveY(const QString& move) { return move.split(QLatin1Char(' ')).value(2).toDouble(); }
}  // namespace

TEST_F(ConnectionModelTest, ATubeColumnIsOnePieceWithARingWeldWhileItsWebWeldIsApplied) {
  SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  member.setValidToDraw3D(true);
  ZoziRuvururJointClass* top = AddJoint(jt_Simple, ct_EndPlate, pt_Top);
  settings.connectData.ShowColumnEndPlate = false;
  ColumnSteelDataClass* column = member.columnSteelData();
  ASSERT_TRUE(column->drawSingleElement());
  RecordingGL gl;
  column->BuildColumnOpenGL(gl, &settings);
  const auto& welds = column->endWelds(true);
  ASSERT_NE(welds.circle, nullptr);
  EXPECT_EQ(welds.webL, nullptr);
  EXPECT_EQ(welds.webR, nullptr);
  EXPECT_EQ(welds.flangeTopLong, nullptr);  // a tube has no flanges to weld
  // The single piece, then the ring at the top, turned over.
  EXPECT_EQ(gl.pieces(), 2);
  EXPECT_EQ(gl.calls.mid(0, 3), (QStringList{QStringLiteral("push"), QStringLiteral("turn 90.000 about 001"),
                                             QStringLiteral("move -1000.000 -84.150 0.000")}));
  EXPECT_EQ(MoveBefore(gl.calls, {QStringLiteral("turn 180.000 about 100")}), QStringLiteral("move 0.000 0.000 0.000"));
  EXPECT_EQ(welds.circle->allFacesList().count(), 1440);

  top->setToApplyColWebWeld(false);
  RecordingGL again;
  column->BuildColumnOpenGL(again, &settings);
  EXPECT_EQ(column->endWelds(true).circle, nullptr);
  EXPECT_EQ(again.pieces(), 1);
}

TEST_F(ConnectionModelTest, ACleatedEndKeepsItsWeldPiecesAndDrawsNone) {
  ZoziRuvururJointClass* top = AddJoint(jt_Simple, ct_EndPlate, pt_Top);
  ColumnSteelDataClass* column = member.columnSteelData();
  RecordingGL first;
  column->BuildColumnOpenGL(first, &settings);
  ASSERT_NE(column->endWelds(true).webR, nullptr);
  top->setConnectionType(ct_Cleat);
  RecordingGL gl;
  column->BuildColumnOpenGL(gl, &settings);
  EXPECT_NE(column->endWelds(true).webR, nullptr);
  EXPECT_EQ(gl.pieces(), 1);  // the column alone
}

TEST_F(ConnectionModelTest, TheFirstWebWeldOfASimpleCapSitsOnTheCropLineOfEitherSide) {
  ZoziRuvururJointClass* top = AddJoint(jt_Simple, ct_EndPlate, pt_Top);
  (void)top;
  ColumnSteelDataClass* column = member.columnSteelData();
  column->setTopCropAngle(5);
  // 310UC118: d 315, tf 18.7. The weld starts at the flange's inner face,
  // x1 = -315/2 + 18.7 = -138.8, where the crop line stands
  //   from the left:  tf tan 5 = 18.7 x 0.0874887 = 1.636;
  //   from the right: (d - tf) tan 5 = 296.3 x 0.0874887 = 25.923,
  // (d - 2 tf) tan 5 = 24.287 higher: the y1 = tf t - t d of the other side.
  const struct {
    bool fromLeft;
    const char* turn;
    double y;
  } cases[] = {{true, "turn 5.000 about 001", 1.636}, {false, "turn -5.000 about 001", 25.923}};
  double ys[2];
  int i = 0;
  for (const auto& c : cases) {
    column->setTopCropFromLeft(c.fromLeft);
    RecordingGL gl;
    column->BuildColumnOpenGL(gl, &settings);
    const QString move = MoveBefore(gl.calls, {QLatin1String(c.turn), QStringLiteral("turn -90.000 about 100")});
    ASSERT_FALSE(move.isEmpty()) << c.fromLeft;
    EXPECT_TRUE(move.startsWith(QLatin1String("move -138.800 "))) << move.toStdString();
    EXPECT_NEAR(MoveY(move), c.y, 1e-3) << c.fromLeft;
    ys[i++] = MoveY(move);
  }
  EXPECT_NEAR(ys[1] - ys[0], (315 - 2 * 18.7) * TanDeg(5), 2e-3);
}

TEST_F(ConnectionModelTest, ARafterBoltedThroughACleatIsSplitAndSetBack) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  RafterSteelDataClass* rafter = j->rafterSteelData();
  rafter->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  rafter->setRafterSetBack(50);
  ASSERT_TRUE(j->needCleatRafBolt());
  ASSERT_FALSE(rafter->drawSingleElement());
  RecordingGL gl;
  rafter->BuildJointOpenGL(gl, &settings);
  // Level rafter: the single piece (its roots) at (50, -304) from its own
  // point; the top flange plate at TP (0, -10.2) moved by the set back,
  // turned by 0 + 90.
  EXPECT_EQ(MoveBefore(gl.calls, {QStringLiteral("turn 0.000 about 001")}), QStringLiteral("move 50.000 -304.000 0.000"));
  EXPECT_EQ(MoveBefore(gl.calls, {QStringLiteral("turn 90.000 about 001")}), QStringLiteral("move 50.000 -10.200 0.000"));
  // Single, top flange, both crops, bottom flange, both crops again, web;
  // a cleat joint welds nothing.
  EXPECT_EQ(gl.pieces(), 8);
  // Without bolts into it the rafter is one piece that ignores the set back.
  j->setConnectionType(ct_EndPlate);
  rafter->flangeWeldData()->setToApply(false);
  rafter->webWeldData()->setToApply(false);
  RecordingGL single;
  rafter->BuildJointOpenGL(single, &settings);
  EXPECT_EQ(single.pieces(), 1);
  EXPECT_EQ(single.calls.value(1), QStringLiteral("move 0.000 -304.000 0.000"));
}

TEST_F(ConnectionModelTest, AColumnHaunchIsWeldedOnlyOnAnEndPlateJointAtItsOwnEndDepth) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Welded, pt_Top);
  ColumnHaunchSteelDataClass* h = j->columnHaunchSteelData();
  h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  h->setApplyHaunch(true);
  h->setApplyBottom(false);
  h->setEndDepth(150);
  j->rafterHaunchSteelData()->setEndDepth(300);
  RecordingGL welded;
  h->BuildJointOpenGL(welded, &settings);
  EXPECT_EQ(welded.pieces(), 2);
  EXPECT_EQ(h->welds().web, nullptr);
  EXPECT_EQ(h->welds().flangeTopLong, nullptr);

  j->setConnectionType(ct_EndPlate);
  j->rafterEndPlateData()->setThickness(20);
  j->columnEndPlateData()->setThickness(16);
  RecordingGL gl;
  h->BuildJointOpenGL(gl, &settings);
  ASSERT_NE(h->welds().web, nullptr);
  ASSERT_NE(h->welds().flangeTopLong, nullptr);
  EXPECT_EQ(h->welds().flangeTopShort, nullptr);  // over the column: the other pair
  // Sigma = 20 + 16 = 36; a flange joint has no slope: web welds at
  // ED - tf = 150 - 10.2, the outer flange weld at ED = 150 (its own, not
  // the rafter haunch's 300).
  EXPECT_EQ(MoveBefore(gl.calls, {QStringLiteral("turn -90.000 about 001"), QStringLiteral("turn -90.000 about 100")}),
            QStringLiteral("move -36.000 139.800 -5.100"));
  EXPECT_EQ(MoveBefore(gl.calls, {QStringLiteral("turn 90.000 about 010")}), QStringLiteral("move -36.000 150.000 82.500"));
  // Clearing the web weld frees its piece at the next build.
  h->webWeldData()->setToApply(false);
  RecordingGL after;
  h->BuildJointOpenGL(after, &settings);
  EXPECT_EQ(h->welds().web, nullptr);
}

TEST_F(ConnectionModelTest, ASecondBuildOnlyCallsTheCompiledLists) {
  member.setValidToDraw3D(true);
  ZoziRuvururJointClass* j = AddJoint(jt_ApexEqual, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  j->rafterSteelData()->setRafterAngle(10);
  RecordingGL gl;
  member.BuildMemberOpenGL(gl, &settings);
  ASSERT_GT(gl.compiled, 0);
  EXPECT_EQ(gl.notFinite, 0);
  const int compiled = gl.compiled, called = gl.called;
  member.BuildMemberOpenGL(gl, &settings);
  EXPECT_EQ(gl.compiled, compiled);
  EXPECT_EQ(gl.called, 2 * called);
  member.SetToRedraw();
  member.BuildMemberOpenGL(gl, &settings);
  EXPECT_EQ(gl.compiled, 2 * compiled);
}

TEST_F(ConnectionModelTest, AnUndoRestoreGivesTheOwnersAFreshSetOfPieces) {
  ColumnSteelDataClass* column = member.columnSteelData();
  RafterHaunchSteelDataClass* haunch = AddJoint(jt_Flange, ct_EndPlate, pt_Top)->rafterHaunchSteelData();
  RecordingGL gl;
  column->BuildColumnOpenGL(gl, &settings);
  for (JointElementClass* e : {static_cast<JointElementClass*>(column->columnSingleElement()), haunch->haunchElement()}) {
    e->RecalculateDrawingData();
    EXPECT_FALSE(e->updateDrawingPoints());
  }
  column->DoAfterRestoreItUndoRedo();
  haunch->DoAfterRestoreItUndoRedo();
  for (JointElementClass* e : {static_cast<JointElementClass*>(column->columnSingleElement()), haunch->haunchElement()}) {
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->updateDrawingPoints());  // not built yet
    EXPECT_EQ(e->parent(), e == haunch->haunchElement() ? static_cast<VeskObjectClass*>(haunch) : column);
  }
}

TEST_F(ConnectionModelTest, TheInnerFlangeWeldsOfAHaunchOverAWeldedApexSitAtOneHeight) {
  ZoziRuvururJointClass* j = AddJoint(jt_ApexSquare, ct_Welded, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  j->rafterSteelData()->setRafterAngle(10);
  RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
  h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  h->setApplyHaunch(true);
  h->setApplyBottom(false);
  h->setEndDepth(200);
  h->haunchData.HaunchAngle = 4;
  h->flangeWeldData()->setSize(8);
  RecordingGL gl;
  h->BuildJointOpenGL(gl, &settings);
  // c = 10 (apex square), eps = c / 2 = 5; h = 8 tan 2 + 8 x 0.4 = 3.4794.
  // Both welds beside the web at e0 + ED - tf / cos 4 + h = 0 + 200 -
  // 10.22491 + 3.47937 = 193.25446: the two sides of one flange.
  QStringList ys;
  for (int i = 0; i + 2 < gl.calls.size(); ++i)
    if (gl.calls[i].startsWith(QLatin1String("move")) && gl.calls[i + 1] == QStringLiteral("turn 90.000 about 010") &&
        gl.calls[i + 2] == QStringLiteral("turn 175.000 about 100"))
      ys << gl.calls[i].split(QLatin1Char(' ')).value(2);
  EXPECT_EQ(ys, (QStringList{QStringLiteral("193.254"), QStringLiteral("193.254")}));
}

TEST_F(ConnectionModelTest, AWeldedApexSquareTiltsTheRaftersTopFlangeWeldsByHalfItsAngle) {
  ZoziRuvururJointClass* j = AddJoint(jt_ApexSquare, ct_Welded, pt_Top);
  RafterSteelDataClass* rafter = j->rafterSteelData();
  rafter->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  rafter->setRafterAngle(20);
  rafter->flangeWeldData()->setSize(8);
  RecordingGL gl;
  rafter->BuildJointOpenGL(gl, &settings);
  // rho = 20 / 2; q = 8 x 0.4 - 8 tan 10 = 3.2 - 1.41063 = 1.78937, no cap
  // plate (e = 0): the long top weld at (0, -1.789, -165 / 2).
  EXPECT_EQ(MoveBefore(gl.calls, {QStringLiteral("turn -90.000 about 010"), QStringLiteral("turn 10.000 about 100")}),
            QStringLiteral("move 0.000 -1.789 -82.500"));
  // The bottom long weld turned 180 - 10, lifted by q' = 8 tan 10 + 3.2.
  EXPECT_EQ(MoveBefore(gl.calls, {QStringLiteral("turn 90.000 about 010"), QStringLiteral("turn 170.000 about 100")})
                .split(QLatin1Char(' '))
                .value(2)
                .toDouble(),
            std::round((-304 / CosDeg(20) + 8 * TanDeg(10) + 3.2) * 1000) / 1000);
}

TEST_F(ConnectionModelTest, AnInvertedTeeColumnHasNoSecondFlangeNorItsCropsNorItsLongTopWeld) {
  job.Add(IT, "Tees", "180BT", 180, 150, 10);
  SetColumn("Tees, 180BT, 300");
  ZoziRuvururJointClass* flange = AddJoint(jt_Flange, ct_EndPlate, pt_Bottom);
  ChooseM20(flange->boltTopData());
  AddJoint(jt_Simple, ct_EndPlate, pt_Top);
  ColumnSteelDataClass* column = member.columnSteelData();
  ASSERT_FALSE(column->drawSingleElement());
  RecordingGL gl;
  column->BuildColumnOpenGL(gl, &settings);
  // Roots, both crops, the one flange, the web: 5. Top welds: the web weld
  // twice, the short top weld twice and the long bottom one: 5.
  EXPECT_EQ(gl.pieces(), 10);
  EXPECT_TRUE(MoveBefore(gl.calls, {QStringLiteral("turn 180.000 about 010")}).startsWith(QLatin1String("move 90.000 ")));
  EXPECT_EQ(gl.calls.count(QStringLiteral("turn 180.000 about 010")), 1);  // no second flange
}
