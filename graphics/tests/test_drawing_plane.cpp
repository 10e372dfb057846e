/*
 * Exercises a drawing plane from its geometry to its printing: the axes a plan type gives, the
 * plate and axis lengths derived from the volume, the OpenGL calls, and the printer and paper
 * choice. Most geometry tests start from CreatePlane, which supplies the selection and display
 * options, while attribute and printer tests use a bare object. Setting the plan type derives the
 * normal and the Y axis, so a user-defined normal is put in place first. Stored planes are
 * compared after XML reading, snapshot copying and pasting, where FixUp completes a plane that was
 * read. Coordinates are in millimetres; volumes and OpenGL calls are in metres.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GeometryTestSupport.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPrinterSettings.h"
#include "VeskReportSelection.h"

namespace {

using namespace geometry_test;


TEST(DrawingPlane, NewPlaneIsAFloorPlanToFit) {
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  EXPECT_EQ(plane->planType(), dpt_FloorPlane);
  EXPECT_EQ(plane->normal(), P(0, 1, 0));
  // The floor's normal points up, so its own Y axis cannot be the upward one as well and runs
  // along -Z.
  EXPECT_EQ(plane->yAxisAlignment(), P(0, 0, -1));
  EXPECT_EQ(plane->printerName(), QStringLiteral("Default Printer"));
  EXPECT_EQ(plane->paperSize(), QStringLiteral("A4"));
  EXPECT_TRUE(plane->printToLayout());
  EXPECT_FALSE(plane->printLandscape());
  EXPECT_TRUE(plane->saveToCAD());
  EXPECT_EQ(plane->ratioType(), rt_ToFit);
  EXPECT_EQ(plane->ratioValue(), 1);
  EXPECT_FALSE(plane->drawAsCoordinateSystem());
  EXPECT_TRUE(plane->drawTransparent());
  // The normal object exists just for user-defined planes; code that reads it has to expect null
  // on others.
  EXPECT_EQ(plane->planeNormal(), nullptr);
  ASSERT_NE(plane->STDSelection(), nullptr);
  ASSERT_NE(plane->planeSystemData(), nullptr);
  EXPECT_EQ(plane->STDSelection()->parent(), plane.get());
  EXPECT_EQ(plane->volume(), (TVeskVolumeF{0, 2, 0, 2, 0, -0.2f}));
}

// Values are the scale as a factor, so 1:500 is 0.002. To-fit has no fixed scale and reports 1.
TEST(DrawingPlane, RatioValues) {
  const std::pair<RatioTypeSet, double> cases[] = {{rt_ToFit, 1},       {rt_500, 0.002},    {rt_250, 1 / 250.0},
                                                   {rt_200, 0.005},     {rt_150, 1 / 150.0}, {rt_100, 0.01},
                                                   {rt_75, 1 / 75.0},   {rt_50, 0.02},     {rt_25, 0.04},
                                                   {rt_20, 0.05}};
  VeskDrawingPlaneClass plane(nullptr);
  for (const auto& [ratio, value] : cases) {
    plane.setRatioType(ratio);
    EXPECT_DOUBLE_EQ(plane.ratioValue(), value) << int(ratio);
  }
}

TEST(DrawingPlane, PlanTypesSetNormalAndAxes) {
  struct Case {
    const char* what;
    DrawingPlaneTypeSet type;
    // Zero where the case has no normal object; the loop below then creates none.
    TPoint3D planeNormal;  // of the user's normal object
    TPoint3D normal, yAlignment;
    bool hasPlaneNormal;
  } cases[] = {
      {"X-Z", dpt_XZPlane, {}, P(0, 1, 0), P(0, 0, -1), false},
      {"X-Y", dpt_XYPlane, {}, P(0, 0, 1), P(0, 1, 0), false},
      {"Y-Z", dpt_YZPlane, {}, P(-1, 0, 0), P(0, 1, 0), false},
      {"user, default normal", dpt_UserDefined, P(1, 0, 0), P(1, 0, 0), P(0, 1, 0), true},
      {"user, vertical normal", dpt_UserDefined, P(0, 3, 0), P(0, 1, 0), P(0, 0, -1), true},
      {"user, slanted normal", dpt_UserDefined, P(0, 0, 2), P(0, 0, 1), P(0, 1, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
    // Clears the flag after construction so that the check after setPlanType sees a fresh change.
    plane->ReSetModified();
    if (c.hasPlaneNormal && Point3DLength(c.planeNormal) > 0) {
      // Filled before the type is set, because setPlanType takes the direction from this object.
      // The length is dropped: (0, 3, 0) gives the normal (0, 1, 0).
      plane->CreatePlaneNormal();
      plane->planeNormal()->setNormalPoint(c.planeNormal);
    }
    plane->setPlanType(c.type);
    EXPECT_TRUE(plane->modified());
    EXPECT_EQ(plane->planeNormal() != nullptr, c.hasPlaneNormal);
    ExpectNear(plane->normal(), c.normal, 1e-6);
    // The Y axis is the upward direction unless the normal itself is vertical; then it is -Z, as
    // on a floor.
    ExpectNear(plane->yAxisAlignment(), c.yAlignment, 1e-6);
    // The axes come out of the new orientation.
    ExpectNear(plane->unitZVector(), c.normal, 1e-6);
    ExpectNear(plane->unitYVector(), c.yAlignment, 1e-6);
  }
}

// With no normal object present, switching to user-defined makes one along X rather than failing.
TEST(DrawingPlane, FirstUserDefinedTypeMakesTheNormalX) {
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  plane->setPlanType(dpt_UserDefined);
  ASSERT_NE(plane->planeNormal(), nullptr);
  EXPECT_EQ(plane->planeNormal()->normalPoint(), P(1, 0, 0));
  ExpectNear(plane->normal(), P(1, 0, 0), 1e-6);
}

// The floor lies at y 500 and the elevation at z -300, so the points on both have those two values
// and differ in x. The second point is 1000 mm along (0, 0, 1) x (0, 1, 0) = (-1, 0, 0), the
// elevation's normal crossed with the floor's.
TEST(DrawingPlane, IntersectionLines) {
  auto floor = VeskDrawingPlaneClass::CreatePlane(nullptr);
  floor->setOrigin(P(0, 500, 0));
  auto elevation = VeskDrawingPlaneClass::CreatePlane(nullptr);
  elevation->setPlanType(dpt_XYPlane);
  elevation->setOrigin(P(0, 0, -300));
  auto line = floor->GetIntersectionLine(*elevation);
  ASSERT_TRUE(line);
  ExpectNear(line->p1(), P(0, 500, -300));
  ExpectNear(line->p2(), P(-1000, 500, -300));
  EXPECT_TRUE(floor->OnPlane(line->p2(), 1e-3) && elevation->OnPlane(line->p2(), 1e-3));

  auto higher = VeskDrawingPlaneClass::CreatePlane(nullptr);
  higher->setOrigin(P(0, 2400, 0));
  // Parallel planes have no single line in common, and a plane with itself counts as parallel too;
  // callers must check for null.
  EXPECT_EQ(floor->GetIntersectionLine(*higher), nullptr);  // parallel
  EXPECT_EQ(floor->GetIntersectionLine(*floor), nullptr);
}

// The result is cos(angle) times the normal plus sin(angle) times the Y axis: 90 degrees gives -Z
// and 45 gives equal parts of both. One plane serves the four angles, so the call must return a
// direction without turning the plane.
TEST(DrawingPlane, RotateNormalTurnsInThePlaneOfNormalAndYAxis) {
  auto floor = VeskDrawingPlaneClass::CreatePlane(nullptr);
  const std::pair<double, TPoint3D> cases[] = {
      {0, P(0, 1, 0)}, {90, P(0, 0, -1)}, {180, P(0, -1, 0)}, {45, P(0, 0.7071068, -0.7071068)}};
  for (const auto& [angle, direction] : cases) {
    SCOPED_TRACE(angle);
    ExpectNear(floor->RotateNormal(angle), direction, 1e-6);
  }
}

TEST(DrawingPlane, PlateAndAxesFollowTheVolume) {
  struct Case {
    const char* what;
    DrawingPlaneTypeSet type;
    TVeskVolumeF volume;
    // Distance from the plate's centre to its edge, in millimetres. In the third case X runs from
    // -1 to 3 and Z from 0.5 to -6, spans of 4 and 6.5 m; the larger one gives 6500.
    double half;
    // The axes stick out 200 mm beyond the plate but are at least 500 long: 6500 gives 6700, while
    // 1 gives 500 and not 201. The Z axis has a tenth of that length.
    std::int32_t axes, axisZ;
    // Shift of the drawing to the near corner of the volume, in global axes: -1 m in X and 0.5 m
    // in Z become (-1000, 0, 500).
    TPoint3D offset;
  } cases[] = {
      {"default volume", dpt_FloorPlane, {0, 2, 0, 2, 0, -0.2f}, 2000, 2200, 220, {}},
      {"tiny volume", dpt_FloorPlane, {0, 0.001f, 0, 0.001f, 0, 0}, 1, 500, 50, {}},
      {"left of and in front of the origin", dpt_FloorPlane, {-1, 3, 0.5f, 4, 0, -6}, 6500, 6700, 670,
       P(-1000, 0, 500)},
      {"elevation below the origin", dpt_XYPlane, {-1, 3, 0.5f, 4, -1, -6}, 5000, 5200, 520, P(-1000, -1000, 0)},
      {"side elevation", dpt_YZPlane, {0, 3, 1, 4, 0, -2}, 3000, 3200, 320, P(0, 0, 1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
    plane->setPlanType(c.type);
    plane->setVolume(c.volume);
    // The setters above count as edits, so the flag is cleared to test the recalculation alone.
    plane->ReSetModified();
    plane->RecalculateDrawingData();
    EXPECT_FALSE(plane->modified());  // drawing does not count as an edit
    EXPECT_EQ(plane->lengthX(), c.axes);
    EXPECT_EQ(plane->lengthY(), c.axes);
    EXPECT_EQ(plane->lengthZ(), c.axisZ);
    EXPECT_EQ(plane->drawingOffset(), c.offset);
    ASSERT_EQ(plane->faceList().count(), 1);
    // Lists count from 1, so this is the first and sole face.
    const VeskFaceClass& square = *plane->faceList().GetItem(1);
    ASSERT_EQ(square.numberOfFacePoints(), 5);
    const TVeskRectF r = square.boundingRect();
    EXPECT_NEAR(r.Right, c.half, 1e-3);
    EXPECT_NEAR(r.Left, -c.half, 1e-3);
    // Half the plate's thickness of 20 mm below the plane; the finished faces further down hold
    // the same distance in metres, 0.01.
    for (const auto& p : square.points()) EXPECT_EQ(p->Z(), -10);
    // Two square plates 20 mm apart and four edges between them.
    ASSERT_EQ(plane->allFacesList().count(), 6);
    EXPECT_NEAR(plane->allFacesList().GetItem(1)->GetFacePoint(1)->Z(), -0.01, 1e-7);
    EXPECT_NEAR(plane->allFacesList().GetItem(2)->GetFacePoint(1)->Z(), 0.01, 1e-7);
  }
}

TEST(DrawingPlane, ThreeDDrawsAxesThenTheYellowPlate) {
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  plane->setOrigin(P(1000, 0, 0));
  RecordingGL gl;
  // Nothing calls RecalculateDrawingData beforehand, so building has to bring the lengths up to
  // date itself.
  plane->BuildOpenGL(gl, TVeskDrawSettings{});
  EXPECT_EQ(gl.Count(QStringLiteral("text")), 3);
  EXPECT_EQ(gl.Count(QStringLiteral("call")), 3 + 3 + 1);  // three axis lines with their cones, the plate
  // Drawing the axes must leave this flag as a new plane has it.
  EXPECT_FALSE(plane->drawAsCoordinateSystem());
  // Red is in the lowest byte, so 0x00FFFF is red plus green, which is yellow.
  EXPECT_EQ(plane->GetFaceColor(TVeskDrawSettings{}, nullptr), 0x00FFFF);
  // The plate is placed at the origin and turned onto the plane.
  EXPECT_EQ(gl.Count(QStringLiteral("translate 1 0 0")), 2);
  EXPECT_TRUE(gl.calls.join('|').contains(
      QStringLiteral("translate 1 0 0|rotate 0 about 0 1 0|rotate 90 about 0 0 1|rotate 90 about 0 1 0")));
  // The axes have the plate's lengths from the first frame on.
  EXPECT_EQ(gl.Count(QStringLiteral("translate 3.208 0 0")), 1);
}

TEST(DrawingPlane, CADFileNameFallsBackToTheName) {
  VeskDrawingPlaneClass plane(nullptr);
  plane.setName(QStringLiteral("Ground floor"));
  EXPECT_EQ(plane.CADFileName(), QStringLiteral("Ground floor"));
  // Blanks count as no file name, so the plane's name is used as for an unset one.
  plane.setCADFileName(QStringLiteral("   "));
  EXPECT_EQ(plane.CADFileName(), QStringLiteral("Ground floor"));
  plane.setCADFileName(QStringLiteral("GF"));
  EXPECT_EQ(plane.CADFileName(), QStringLiteral("GF"));
}

TEST(DrawingPlane, XMLOfANewPlane) {
  RegisterAll();
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  VeskXMLAttributes a;
  plane->SaveXMLAttributes(a);
  QStringList names;
  for (const auto& [n, v] : a.items()) names << n;
  // The order is part of the check. Printer and paper are missing because a new plane has the
  // default values, which are not written.
  EXPECT_EQ(names, QStringList({"PlanType", "RatioType", "PrintToLayout", "PrintLandscape", "SaveToCAD",
                                "CADFileName"}));
  EXPECT_EQ(names.size(), VeskDrawingPlaneSaveDataTypeFields().CountWithRule(VeskWriteRule::Always));
  EXPECT_EQ(a.Value(QStringLiteral("PlanType")), QStringLiteral("dpt_FloorPlane"));
  EXPECT_EQ(a.Value(QStringLiteral("RatioType")), QStringLiteral("rt_ToFit"));
  // Booleans are stored as -1 for true and 0 for false.
  EXPECT_EQ(a.Value(QStringLiteral("PrintToLayout")), QStringLiteral("-1"));
  EXPECT_EQ(a.Value(QStringLiteral("PrintLandscape")), QStringLiteral("0"));
  EXPECT_EQ(a.Value(QStringLiteral("SaveToCAD")), QStringLiteral("-1"));
  EXPECT_EQ(a.Value(QStringLiteral("CADFileName")), QString());

  // Children: the plan's selection and display options, then the axes.
  const QString xml = ToXML(*plane);
  QList<qsizetype> at;
  for (const char* element : {"<VeskReportSTDSelectionCollectionClass", "<VeskDrawingPlaneSystemDataClass",
                              "<NormalData", "<OriginData", "<XAxisAlignment", "<YAxisAlignment"})
    at << xml.indexOf(QString::fromLatin1(element));
  // An element that is missing has position -1, and the sorted check alone could accept it at the
  // front.
  for (int i = 0; i < at.size(); ++i) EXPECT_GT(at[i], 0) << i;
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("VeskPlaneNormalClass")));
}

// The comparison with the defaults ignores case: "default printer" and "a4" are not written. The
// first six attributes are the ones written for any plane, so mid(6) leaves the optional ones.
TEST(DrawingPlane, PrinterAndPaperWrittenOnlyWhenNotTheDefaults) {
  struct Case {
    QString printer, paper;
    QStringList extra;
  } cases[] = {
      {"default printer", "a4", {}},
      {"Office & Plans", "A4", {"PrinterName"}},
      {"Default Printer", "A3", {"PaperSize"}},
  };
  for (const Case& c : cases) {
    VeskDrawingPlaneClass plane(nullptr);
    plane.setPrinterName(c.printer);
    plane.setPaperSize(c.paper);
    const QStringList names = AttributeNames(plane);
    EXPECT_EQ(names.mid(6), c.extra) << c.printer.toStdString();
  }
}

TEST(DrawingPlane, XMLAndSnapshotRoundTrips) {
  // Classes have to be registered before the plane is read back, as its children are created from
  // their names.
  RegisterAll();
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  plane->setName(QStringLiteral("Elevation A"));
  // Normal first, type second, since setting the type takes the direction from the normal object.
  plane->CreatePlaneNormal();
  plane->planeNormal()->setNormalPoint(P(0, 0, -1));
  plane->setPlanType(dpt_UserDefined);
  plane->setRatioType(rt_75);
  plane->setPrinterName(QStringLiteral("Office & Plans"));
  plane->setPaperSize(QStringLiteral("A3"));
  plane->setPrintToLayout(false);
  plane->setPrintLandscape(true);
  plane->setSaveToCAD(false);
  plane->setCADFileName(QStringLiteral("elev <A>"));
  plane->setOrigin(P(0, 0, -4000));
  plane->planeSystemData()->setShowPipe(false);
  // A setting for the current session: the XML leaves it out, while the snapshot carries it. The
  // last two checks of the test tell the two ways apart by it.
  plane->setCurrPrintToLayout(true);

  const QString xml = ToXML(*plane);
  // Reserved characters are written as numbered codes between carets: "&" as ^1^, "<" as ^3^ and
  // ">" as ^4^. Reading must turn them back, as the loop below checks.
  EXPECT_TRUE(xml.contains(QStringLiteral("PrinterName=\"Office ^1^ Plans\""))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("CADFileName=\"elev ^3^A^4^\"")));
  EXPECT_FALSE(xml.contains(QStringLiteral("CurrPrintToLayout")));

  auto read = ReadBack<VeskDrawingPlaneClass>(*plane);
  ASSERT_TRUE(read);
  // Needed after reading to complete the plane from its stored parts; the snapshot copy is
  // compared without it.
  read->FixUp();
  auto copy = Copy<VeskDrawingPlaneClass>(*plane);
  for (VeskDrawingPlaneClass* p : {read.get(), copy.get()}) {
    EXPECT_EQ(p->name(), QStringLiteral("Elevation A"));
    EXPECT_EQ(p->planType(), dpt_UserDefined);
    EXPECT_EQ(p->ratioType(), rt_75);
    EXPECT_EQ(p->printerName(), QStringLiteral("Office & Plans"));
    EXPECT_EQ(p->paperSize(), QStringLiteral("A3"));
    EXPECT_FALSE(p->printToLayout());
    EXPECT_TRUE(p->printLandscape());
    EXPECT_FALSE(p->saveToCAD());
    EXPECT_EQ(p->CADFileName(), QStringLiteral("elev <A>"));
    ASSERT_NE(p->planeNormal(), nullptr);
    EXPECT_EQ(p->planeNormal()->normalPoint(), P(0, 0, -1));
    EXPECT_FALSE(p->planeSystemData()->showPipe());
    EXPECT_EQ(p->planeSystemData()->parent(), p);
    ExpectNear(p->normal(), P(0, 0, -1), 1e-6);
    EXPECT_EQ(p->origin(), P(0, 0, -4000));
    // Compares the derived axes and origin in one go: a wrong sign in either axis would move this
    // point.
    EXPECT_EQ(p->GlobalToLocal(P(700, 300, 0)), plane->GlobalToLocal(P(700, 300, 0)));
  }
  EXPECT_FALSE(read->currPrintToLayout());
  EXPECT_TRUE(copy->currPrintToLayout());
}

// Names and words match regardless of case, and booleans may be words as well as numbers. Texts
// longer than their field are cut: 100 characters to 80, 50 to 40 and 200 to 128.
TEST(DrawingPlane, ReadingAcceptsWordsAndCutsTexts) {
  VeskDrawingPlaneClass plane(nullptr);
  plane.RestoreAttribute(QStringLiteral("printlandscape"), QStringLiteral("True"));
  plane.RestoreAttribute(QStringLiteral("SaveToCAD"), QStringLiteral("false"));
  plane.RestoreAttribute(QStringLiteral("PrintToLayout"), QStringLiteral("0"));
  plane.RestoreAttribute(QStringLiteral("PLANTYPE"), QStringLiteral("DPT_YZPLANE"));
  plane.RestoreAttribute(QStringLiteral("CADFileName"), QString(100, u'c'));
  plane.RestoreAttribute(QStringLiteral("PaperSize"), QString(50, u'p'));
  plane.RestoreAttribute(QStringLiteral("PrinterName"), QString(200, u'n'));
  EXPECT_TRUE(plane.printLandscape());
  EXPECT_FALSE(plane.saveToCAD());
  EXPECT_FALSE(plane.printToLayout());
  EXPECT_EQ(plane.planType(), dpt_YZPlane);
  EXPECT_EQ(plane.CADFileName().size(), 80);
  EXPECT_EQ(plane.paperSize().size(), 40);
  EXPECT_EQ(plane.printerName().size(), 128);
}

TEST(DrawingPlane, UserDefinedPlaneReadWithoutItsNormal) {
  RegisterAll();
  VeskDrawingPlaneClass plane(nullptr);
  plane.RestoreAttribute(QStringLiteral("PlanType"), QStringLiteral("dpt_UserDefinedItem"));
  // The stored X axis is kept and Y follows from it: normal x X = (1, 0, 0) x (0, 0, 1) = (0, -1,
  // 0). Deriving the axes afresh from the type would give +Y instead.
  plane.setXAxisAlignment(P(0, 0, 1));
  plane.FixUp();
  ASSERT_NE(plane.planeNormal(), nullptr);  // made for it, along X
  ExpectNear(plane.normal(), P(1, 0, 0), 1e-6);
  ExpectNear(plane.yAxisAlignment(), P(0, -1, 0), 1e-6);
}

// Pasting also creates the normal object that the target lacks and carries over the display
// options. The CAD file name stays with the source.
TEST(DrawingPlane, PasteCopiesTheSettingsButNotTheCADFile) {
  auto source = VeskDrawingPlaneClass::CreatePlane(nullptr);
  source->CreatePlaneNormal();
  source->planeNormal()->setNormalPoint(P(0, 0, 1));
  source->setPlanType(dpt_UserDefined);
  source->setRatioType(rt_20);
  source->setPaperSize(QStringLiteral("A1"));
  source->setCADFileName(QStringLiteral("mine"));
  source->planeSystemData()->setShowNode(false);
  auto target = VeskDrawingPlaneClass::CreatePlane(nullptr);
  source->PastePropertiesTo(target.get(), true);
  ASSERT_NE(target->planeNormal(), nullptr);
  EXPECT_EQ(target->planType(), dpt_UserDefined);
  ExpectNear(target->normal(), P(0, 0, 1), 1e-6);
  EXPECT_EQ(target->ratioType(), rt_20);
  EXPECT_EQ(target->paperSize(), QStringLiteral("A1"));
  EXPECT_FALSE(target->planeSystemData()->showNode());
  EXPECT_EQ(target->CADFileName(), QString());
}

TEST(DrawingPlane, PrinterPaperSetup) {
  RegisterAll();
  VeskPrinterClass printer(nullptr);
  VeskPaperSizeClass* a3 = printer.CreateAndAddPaperSize();
  a3->setName(QStringLiteral("A3"));
  // Paper sizes are in tenths of a millimetre: 2970 by 4200 is A3. The setup's page height and
  // width come out in whole millimetres.
  a3->setPageWidth(2970);
  a3->setPageHeight(4200);
  struct Case {
    const char* what;
    const VeskPrinterClass* entry;
    QString paper;
    bool landscape, paperField;
    TVeskPlanePrintSetup expected;
  } cases[] = {
      {"known paper", &printer, "a3", true, true, {2, true, 0, 2970, 4200, true, 420, 297, false}},
      {"unknown paper", &printer, "B2", false, true, {1, true, 0, 2100, 2970, true, 297, 210, true}},
      {"no printer entry", nullptr, "A3", false, false, {1, false, 0, 0, 0, false, 297, 210, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskDrawingPlaneClass plane(nullptr);
    plane.setPaperSize(c.paper);
    plane.setPrintLandscape(c.landscape);
    TVeskPlanePrintSetup setup;
    // An input, unlike the other fields: without a paper size field the paper dimensions stay
    // unset, but the page size is still filled in. A paper that is not in the list, or a missing
    // printer entry, falls back to A4, 297 by 210 mm.
    setup.HasPaperSizeField = c.paperField;
    plane.SetPrinterPaperProperties(c.entry, setup);
    EXPECT_EQ(setup.Orientation, c.expected.Orientation);
    EXPECT_EQ(setup.PaperWidth, c.expected.PaperWidth);
    EXPECT_EQ(setup.PaperLength, c.expected.PaperLength);
    EXPECT_EQ(setup.PaperDimensionsSet, c.expected.PaperDimensionsSet);
    EXPECT_EQ(setup.PrinterPageHeight, c.expected.PrinterPageHeight);
    EXPECT_EQ(setup.PrinterPageWidth, c.expected.PrinterPageWidth);
    EXPECT_EQ(setup.PrintPortrait, c.expected.PrintPortrait);
  }
}

TEST(DrawingPlane, PrinterChecks) {
  VeskDrawingPlaneClass plane(nullptr);
  EXPECT_TRUE(plane.usesDefaultPrinter());
  // Stands in for the installed printers, so the result does not depend on the machine running the
  // test.
  const auto onlyOffice = [](const QString& name) { return name == QStringLiteral("Office"); };
  QString message;
  plane.setPrinterName(QStringLiteral("Office"));
  // The flag says whether the default printer is usable and matters just for a blank name:
  // "Office" passes with false, "Gone" fails with true, and the blank names below follow the flag.
  EXPECT_TRUE(plane.ValidatePrinterConnectionOnly(onlyOffice, false, message));
  EXPECT_TRUE(message.isEmpty());
  plane.setPrinterName(QStringLiteral("Gone"));
  EXPECT_FALSE(plane.ValidatePrinterConnectionOnly(onlyOffice, true, message));
  EXPECT_EQ(message, QStringLiteral("Selected plane layout printer is not found.\r\n"
                                    "Please select another plane layout printer."));
  plane.setPrinterName(QStringLiteral("  "));
  EXPECT_TRUE(plane.ValidatePrinterConnectionOnly(onlyOffice, true, message));
  EXPECT_FALSE(plane.ValidatePrinterConnectionOnly(onlyOffice, false, message));
  EXPECT_EQ(message, QStringLiteral("Selected default printer is not found or does not support A4 paper size as "
                                    "required by ZURIruvoz.\r\nPlease select another default printer."));
}

// As printing runs it: the plane's printer becomes current and a failure is
// shown to the user as an error.
TEST(DrawingPlane, PrinterCheckSelectsThePrinterAndShowsWhyNot) {
  VeskDrawingPlaneClass plane(nullptr);
  VeskSystemDataClass sysData(nullptr);
  const auto onlyOffice = [](const QString& name) { return name == QStringLiteral("Office"); };
  const struct {
    const char* what;
    const char* printer;
    bool defaultValid;
    bool expected;
    const char* selected;
    const char* message;
  } cases[] = {
      {"named and installed", "Office", false, true, "Office", nullptr},
      {"named and gone", "Gone", true, false, "Gone",
       "Selected plane layout printer is not found.\r\nPlease select another plane layout printer."},
      {"blank, default fine", "  ", true, true, "", nullptr},
      {"blank, default unfit", "", false, false, "",
       "Selected default printer is not found or does not support A4 paper size as required by ZURIruvoz.\r\n"
       "Please select another default printer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The message log is shared by the whole process, so each case empties it before counting.
    VeskHeadlessMessages().clear();
    plane.setPrinterName(QString::fromLatin1(c.printer));
    sysData.systemData.DefaultPrinterValid = c.defaultValid;
    QStringList selected;
    EXPECT_EQ(plane.ValidatePrinterConnectionOnly(
                  nullptr, sysData, [&](const QString& name) { selected.append(name); }, onlyOffice),
              c.expected);
    // Exactly one selection per check, made even for a printer that then turns out to be gone. A
    // blank name reaches the selector trimmed to an empty one.
    EXPECT_EQ(selected, QStringList{QString::fromLatin1(c.selected)});
    // No message is expected for a case that passes, and the log must be empty then.
    if (!c.message) {
      EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
      continue;
    }
    ASSERT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_EQ(VeskHeadlessMessages().records().first().Text, QString::fromLatin1(c.message));
    EXPECT_EQ(VeskHeadlessMessages().records().first().Request.DialogType, VeskMsgDlgType::mtError);
  }
}

}  // namespace
