/*
 * Checks how steel sections are drawn and how a web is split into parts, by comparing pixels,
 * exported DXF blocks and face points with figures worked out by hand. The shape tests mostly
 * start from one shared table: a row is copied into a new size of a test material, which is then
 * drawn on an image, exported through a CAD object or asked for its faces and radii. Some tests
 * pick rows by index, so the order of the table matters. The web tests need no drawing surface:
 * they set dimensions and cuts, recalculate, and read back lengths, point counts and end planes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <string>
#include <vector>

#include "MaterialsTestSupport.h"
#include "SteelMaterialChannelsSize.h"
#include "SteelMaterialCirculiarHollowSectionSize.h"
#include "SteelMaterialColdFormedCSectionSize.h"
#include "SteelMaterialColdFormedZSectionSize.h"
#include "SteelMaterialEqualAnglesSize.h"
#include "SteelMaterialInvertTSize.h"
#include "SteelMaterialLSBSectionSize.h"
#include "SteelMaterialMildSteelFlatPlateSize.h"
#include "SteelMaterialRectangularHollowSectionSize.h"
#include "SteelMaterialReinforcementBarSize.h"
#include "SteelMaterialSquareHollowSectionSize.h"
#include "SteelMaterialTHSectionSize.h"
#include "SteelMaterialTaperedFlangeBeamSize.h"
#include "SteelMaterialUnEqualAnglesSize.h"
#include "SteelMaterialUniversalBeamSize.h"
#include "SteelMaterialUniversalColumnSize.h"
#include "SteelWeb.h"
#include "SteelWebElement.h"
#include "VeskPlane.h"
#include "VeskMaths.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"

namespace {

using namespace materials_test;
using S = SteelMaterialSizeClass;

// One row of input and expected result. The dimensions go into the size through Make; width and
// height do not, so they stay an independent check on the drawing. The class is held by reference
// because a test compares its address with the one found by name.
struct Shape {
  SteelType kind;
  const VeskClassInfo& cls;
  double D, B, tf, tw, d, sp1, Ro, Rw;
  double width, height;  // extent of the drawn outline
};

// The rows are built on the first call and shared by the tests after that. Rows 2 (UB), 6 (CHS)
// and 14 (LSB), counted from 0, are fetched by index further down, so a new kind belongs at the
// end: a row put in front of them would hand those tests another shape.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {EA, SteelMaterialEqualAnglesSizeClass::StaticClassInfo(), 75, 0, 6, 0, 0, 0, 0, 0, 75, 75},
      {UA, SteelMaterialUnEqualAnglesSizeClass::StaticClassInfo(), 100, 75, 6, 0, 0, 0, 0, 0, 75, 100},
      {UB, SteelMaterialUniversalBeamSizeClass::StaticClassInfo(), 304, 165, 10.2, 6.1, 0, 0, 0, 0, 165, 304},
      {UC, SteelMaterialUniversalColumnSizeClass::StaticClassInfo(), 260, 256, 17.3, 10.5, 0, 0, 0, 0, 256, 260},
      {TFB, SteelMaterialTaperedFlangeBeamSizeClass::StaticClassInfo(), 203, 133, 7.8, 5.8, 0, 0, 0, 0, 133, 203},
      {CH, SteelMaterialChannelsSizeClass::StaticClassInfo(), 200, 75, 12, 6, 0, 0, 0, 0, 75, 200},
      {CHS, SteelMaterialCirculiarHollowSectionSizeClass::StaticClassInfo(), 101.6, 98, 0, 4, 0, 0, 0, 0, 101.6, 101.6},
      {RB, SteelMaterialReinforcementBarSizeClass::StaticClassInfo(), 20, 0, 0, 0, 0, 0, 0, 0, 20, 20},
      // Z: width 2B + tf
      {ZPR, SteelMaterialColdFormedZSectionSizeClass::StaticClassInfo(), 200, 74, 2, 0, 18, 0, 0, 5, 150, 200},
      {CPR, SteelMaterialColdFormedCSectionSizeClass::StaticClassInfo(), 200, 76, 2, 0, 18, 0, 0, 5, 76, 200},
      {RHS, SteelMaterialRectangularHollowSectionSizeClass::StaticClassInfo(), 150, 50, 5, 0, 0, 0, 0, 0, 50, 150},
      {SHS, SteelMaterialSquareHollowSectionSizeClass::StaticClassInfo(), 100, 0, 5, 0, 0, 0, 0, 0, 100, 100},
      {IT, SteelMaterialInvertTSizeClass::StaticClassInfo(), 200, 200, 20, 10, 0, 0, 0, 0, 200, 200},
      {MSF, SteelMaterialMildSteelFlatPlateSizeClass::StaticClassInfo(), 100, 10, 0, 0, 0, 0, 0, 0, 10, 100},
      {LSB, SteelMaterialLSBSectionSizeClass::StaticClassInfo(), 300, 75, 25, 2.5, 0, 0, 5, 5, 75, 300},
      // The top hat stands on its lips: its top lies tw above D.
      {TH, SteelMaterialTHSectionSizeClass::StaticClassInfo(), 40, 100, 0, 1, 30, 20, 0, 0, 100, 41},
  };
  return shapes;
}

// Writes the eight dimensions of a row, zeros included, into a new size of the row's class. The
// callers keep the material in scope for as long as they use the returned pointer.
S* Make(TestSteelMaterial& material, const Shape& s) {
  S* size = material.AddSize(QStringLiteral("Shape"), s.cls);
  size->setDepth(s.D);
  size->setWidth(s.B);
  size->setFlange_thk(s.tf);
  size->setWeb_thk(s.tw);
  size->setD(s.d);
  size->setSp1(s.sp1);
  size->setRo(s.Ro);
  size->setRw(s.Rw);
  return size;
}

// The extent of the dark pixels.
QRect DarkBox(const QImage& image) {
  // Starts as a null rectangle, and uniting that with the first dark pixel gives just that pixel,
  // so an image with nothing dark returns an empty box. Grey levels from 128 up count as
  // background, which leaves out the faint rim of a smoothed line.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(SteelShapes, EachKindIsItsShapeClass) {
  RegisterAll();
  for (const Shape& s : Shapes()) {
    TestSteelMaterial material(s.kind);
    S* size = Make(material, s);
    EXPECT_TRUE(size->IsA(s.cls)) << s.cls.className;
    // AddSize supplies three grade slots without being asked, whichever shape class is given.
    EXPECT_EQ(size->numberOfGrades(), 3);
    // Registered, so a library file can name it.
    EXPECT_EQ(VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(s.cls.className)), &s.cls);
  }
  // A special section has no outline.
  TestSteelMaterial sp(SP);
  S* plain = sp.AddSize();
  // Depth and width are given real values so that the missing faces come from the kind and not
  // from a section of no extent.
  plain->setDepth(100);
  plain->setWidth(50);
  plain->RecalculateDrawingData();
  EXPECT_EQ(plain->numberOfFaces(), 0);
}

// Each shape is drawn on its own white square, and the box around its dark pixels is compared with
// the size the scaling rule predicts. That catches a wrong outline, a wrong scale and a wrong
// centre without storing reference pictures.
TEST(SteelShapes, OutlinesDrawnToScaleIntoAnImage) {
  GuiApplication();
  // When the variable is not set this is empty and no picture is saved; the checks run either way.
  const QString folder = qEnvironmentVariable("ZURI_SHAPE_IMAGES");  // to look at them
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.cls.className);
    TestSteelMaterial material(s.kind);
    S* size = Make(material, s);
    QImage image(200, 200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without the fill leftover dark ones could widen the
    // measured box.
    image.fill(Qt::white);
    TVeskCanvas canvas;
    canvas.SetDevice(&image);
    TVeskRect rect;
    rect.Create(0, 0, 200, 200);
    // The last argument is the CAD object. Null means the drawing goes to the canvas alone; the
    // DXF test passes an object here instead.
    size->DrawCrossSection(canvas, rect, 0, false, nullptr);
    // The canvas lets go of the image before the pixels are saved or measured.
    canvas.Release();
    if (!folder.isEmpty()) image.save(folder + QLatin1Char('/') + QLatin1String(s.cls.className) + QStringLiteral(".png"));
    // Scaled by 0.9 min(200 / width, 200 / height) and centred.
    const double scale = 0.9 * std::min(200 / s.width, 200 / s.height);
    // For the UB, 165 wide and 304 high, the height decides: 0.9 * 200 / 304 is 0.592, so the box
    // should be about 97.7 by 180 pixels.
    const QRect box = DarkBox(image);
    // A blank drawing ends the test here, because the centre of an empty box would say nothing
    // useful.
    ASSERT_FALSE(box.isEmpty());
    // The tolerances leave room for the thickness of the pen and for rounding to whole pixels.
    EXPECT_NEAR(box.width(), s.width * scale, 3);
    EXPECT_NEAR(box.height(), s.height * scale, 3);
    EXPECT_NEAR(box.center().x(), 100, 2);
    EXPECT_NEAR(box.center().y(), 100, 2);
  }
}

// Tells an open inside from a filled one, which the outer box cannot show. Each probe looks at a
// small patch at a given fraction of the drawn box and states whether a dark pixel should be found
// there.
TEST(SteelShapes, HollowAndSolidInsides) {
  GuiApplication();
  struct Probe {
    SteelType kind;
    // Measured from the left and the top edge, so 0.5, 0.0 is the middle of the top edge.
    double fx, fy;  // fraction of the drawn box
    bool dark;
  } probes[] = {
      {CHS, 0.5, 0.5, false},   // the bore
      {CHS, 0.5, 0.04, true},   // the bore's edge, 4 mm of 101.6 below the top
      {RHS, 0.5, 0.5, false},
      {UB, 0.5, 0.5, false},    // between the two faces of the web
      {UB, 0.5, 0.0, true},     // the top of the flange
      {MSF, 0.5, 0.5, false},
  };
  for (const Probe& p : probes) {
    const Shape* shape = nullptr;
    for (const Shape& s : Shapes())
      if (s.kind == p.kind) shape = &s;
    // A probe whose kind has no row in the table leaves the pointer null and stops the test before
    // it is used.
    ASSERT_TRUE(shape);
    TestSteelMaterial material(p.kind);
    S* size = Make(material, *shape);
    // The image is twice as large as in the scale test because of the UB web. At 360 / 304 = 1.18
    // pixels per mm its 6.1 mm are about 7.2 pixels, so its faces lie some 3.6 from the centre,
    // outside the patch of 2 each way. At 200 pixels they would be 1.8 away and the open middle
    // would read as dark.
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    TVeskCanvas canvas;
    canvas.SetDevice(&image);
    TVeskRect rect;
    rect.Create(0, 0, 400, 400);
    size->DrawCrossSection(canvas, rect, 0, false, nullptr);
    canvas.Release();
    const QRect box = DarkBox(image);
    // For the bore edge of the CHS the box is about 360 pixels high, and 0.04 of that is 14. The 4
    // mm wall is 4 * 360 / 101.6 = 14.2 pixels, so the probe lands on the inner circle.
    const int x = box.left() + int(std::lround(p.fx * box.width()));
    const int y = box.top() + int(std::lround(p.fy * box.height()));
    bool dark = false;
    // One dark pixel in the 5 by 5 patch is enough, which absorbs rounding of the position. The
    // valid test is needed because a patch may reach past the image, where pixel() must not be
    // asked.
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) dark |= image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 128;
    EXPECT_EQ(dark, p.dark) << int(p.kind);
  }
}

// What dxflib reads back: the blocks and the polylines in each.
struct BlockReader : DL_CreationAdapter {
  // Name of the block being read. The entity callbacks carry no block name, so they rely on
  // addBlock having set this first.
  std::string current;
  std::vector<std::string> blocks;
  std::map<std::string, int> polylines;
  void addBlock(const DL_BlockData& d) override {
    current = d.name;
    blocks.push_back(d.name);
  }
  // Clearing the name keeps entities that follow the block from being added to its count.
  void endBlock() override { current.clear(); }
  // Polylines and single lines share one count, so the test does not depend on which of the two an
  // outline was written as.
  void addPolyline(const DL_PolylineData&) override { ++polylines[current]; }
  void addLine(const DL_LineData&) override { ++polylines[current]; }
};

TEST(SteelShapes, EachOutlineIsOneDXFBlock) {
  GuiApplication();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  VeskCADDataClass cad(nullptr);
  cad.setBlockName(QStringLiteral("Steel"));
  // No device is set on this canvas; the result of interest is what the CAD object gathers over
  // the whole loop.
  TVeskCanvas canvas;
  std::vector<std::string> names;
  for (const Shape& s : Shapes()) {
    TestSteelMaterial material(s.kind);
    S* size = Make(material, s);
    TVeskRect rect;
    rect.Create(0, 0, 200, 200);
    size->DrawCrossSection(canvas, rect, 0, false, &cad);
    // Blocks are expected to be numbered from 1 in drawing order, so EA is Steel_Block_1 and TH,
    // the sixteenth row, is Steel_Block_16. The size is read before the name is added, hence the +
    // 1.
    names.push_back("Steel_Block_" + std::to_string(names.size() + 1));
  }
  // The file name and the format have to be in place before SaveToFile, and the file is written
  // once, after the last shape.
  cad.setFileName(dir.filePath(QStringLiteral("shapes.dxf")));
  cad.setExportClass(cet_DXF);
  cad.SaveToFile();
  BlockReader reader;
  DL_Dxf dxf;
  ASSERT_TRUE(dxf.in(QFile::encodeName(cad.fileName()).toStdString(), &reader));
  for (const std::string& name : names) {
    EXPECT_NE(std::find(reader.blocks.begin(), reader.blocks.end(), name), reader.blocks.end()) << name;
    // For a block that was not read, the map lookup adds an entry of 0, so this fails with the
    // name shown.
    EXPECT_GE(reader.polylines[name], 4) << name;
  }
}

// Make sets no root or toe radius, so the values read here come from the rule of each shape. The
// limits in the table can be followed from the dimensions: for the RHS, 75 and 25 are half of 150
// and 50, and 70 and 20 are the same halves less the thickness of 5.
TEST(SteelShapes, RadiiAndReadsOfTheShapes) {
  struct Case {
    SteelType kind;
    double root, toe, actualWidth;
  } cases[] = {
      {EA, 4, 4, 75},                        // 2/3 min(6, 69); 2/3 6
      {UB, 8, 3, 165},                       // min(152 - 10.2, 79.45, 8); the base toe min(3, 10.2)
      {CH, 9, 3, 75},                        // min(1.5*6, 1.5*12); min(3, 12)
      {RHS, 12.5, 7.5, 50},                  // min(75, 25, 12.5); min(70, 20, 7.5)
      {SHS, 12.5, 7.5, 100},
      {ZPR, 5, 3, 150},                      // min(5, 37); min(3, 35); 2B + tf
  };
  for (const Case& c : cases) {
    const Shape* shape = nullptr;
    for (const Shape& s : Shapes())
      if (s.kind == c.kind) shape = &s;
    TestSteelMaterial material(c.kind);
    S* size = Make(material, *shape);
    EXPECT_NEAR(size->rootRadius(), c.root, 1e-9) << int(c.kind);
    EXPECT_NEAR(size->toeRadius(), c.toe, 1e-9) << int(c.kind);
    EXPECT_NEAR(size->actualWidth(), c.actualWidth, 1e-9) << int(c.kind);
  }
  TestSteelMaterial lsb(LSB);
  // Row 14 is the LSB: 300 deep and 75 wide, with flanges 25 deep and a web of 2.5.
  S* beam = Make(lsb, Shapes()[14]);
  EXPECT_EQ(beam->maxRo(), 12.5);  // min(75/2, 25/2)
  EXPECT_EQ(beam->maxRw(), 35);    // min((300 - 50)/2, (75 - 5)/2)
  TestSteelMaterial chs(CHS);
  S* tube = Make(chs, Shapes()[6]);
  // The coordinate is a float, so the expected value is narrowed too; 101.6 as a double would not
  // compare equal. Both axes give the diameter, not the 98 held as width.
  EXPECT_EQ(tube->offsetPoint().X, float(101.6));
  EXPECT_EQ(tube->offsetPoint().Y, float(101.6));
}

TEST(SteelShapes, SolidTubeAndStiffenerCuts) {
  TestSteelMaterial chs(CHS);
  S* solid = chs.AddSize(QStringLiteral("Solid"), SteelMaterialCirculiarHollowSectionSizeClass::StaticClassInfo());
  solid->setDepth(20);
  solid->setWeb_thk(10);  // wall = D/2: a disc
  solid->RecalculateDrawingData();
  // With 20 - 2 * 10 = 0 left for the bore there are still two faces, and the points of face 1
  // must not be marked as dummies.
  EXPECT_EQ(solid->numberOfFaces(), 2);
  for (const auto& p : solid->GetFace(1)->points()) EXPECT_FALSE(p->dummy());

  TestSteelMaterial ub(UB);
  S* beam = Make(ub, Shapes()[2]);  // root radius 8
  VeskFaceListClass narrow, wide;
  // A stiffener of 8 is no wider than the root radius and keeps its corners: four points and the
  // closing one make 5. At 50 wide, two corners are each replaced by two points, which gives 7.
  beam->UpdateWebStiffnerFacePoints(8, narrow);
  beam->UpdateWebStiffnerFacePoints(50, wide);
  ASSERT_EQ(narrow.count(), 2);
  EXPECT_EQ(narrow.GetItem(1)->numberOfFacePoints(), 5);  // a plain rectangle
  EXPECT_EQ(wide.GetItem(1)->numberOfFacePoints(), 7);    // two corners cut back
  TestSteelMaterial lsb(LSB);
  S* hollow = Make(lsb, Shapes()[14]);
  VeskFaceListClass thin;
  hollow->UpdateWebStiffnerFacePoints(13, thin);
  // The LSB gives a single face where the UB gives two.
  ASSERT_EQ(thin.count(), 1);
  EXPECT_EQ(thin.GetItem(1)->numberOfFacePoints(), 5);
}

}  // namespace

namespace {

// The fillet faces handed to members lie off the section plane by their
// shift across the width: a channel's by -B/2 + r/2, an I section's by
// -B/2 + tw/2 + r; their outline stays where the section draws it.
TEST(SteelShapes, RootFacesShiftedAcrossTheWidth) {
  RegisterAll();
  for (const Shape& s : Shapes()) {
    // Only these three kinds have a shift formula below; the other rows are passed over.
    if (s.kind != CH && s.kind != UB && s.kind != UC) continue;
    SCOPED_TRACE(s.cls.className);
    TestSteelMaterial material(s.kind);
    S* size = Make(material, s);
    size->setRootRadius(9);
    // The radius is read back rather than taken as 9, so the expected shift follows whatever the
    // shape makes of the stored value.
    const double r = size->rootRadius();
    ASSERT_GT(r, 0);
    // UB 165 wide, web 6.1: -82.5 + 3.05 + r; UC 256, 10.5: -128 + 5.25 + r; CH 75: -37.5 + r/2.
    const double shift = s.kind == CH ? -s.B / 2 + r / 2 : -s.B / 2 + s.tw / 2 + r;
    VeskFaceListClass roots;
    size->UpdateFaceListForRoots(roots);
    ASSERT_EQ(roots.count(), s.kind == CH ? 2 : 4);
    for (const auto& face : roots)
      for (const auto& p : face->points()) {
        EXPECT_NEAR(p->Z(), shift, 1e-4);
        // X must stay within 0 and the section width. A shift applied to the outline as well as to
        // Z would push points out of this range.
        EXPECT_GE(p->X(), -1e-4);
        EXPECT_LE(p->X(), s.B + 1e-4);
      }
  }
}

// Covers the split of a web into a left, a centre and a right part, first without a size and then
// with one.
TEST(SteelWeb, ThreePartsAroundTheHoles) {
  TestSteelMaterial ub(UB);
  SteelMaterialSizeClass* size = ub.AddSize(QStringLiteral("310UB40.4"), SteelMaterialUniversalBeamSizeClass::StaticClassInfo());
  SteelWebClass web(nullptr);
  web.setDepth(283.6);
  web.setWidth(6000);  // member length
  web.setLength(6.1);  // web thickness
  web.setHoleLeftOffset(1000);
  web.setHoleRightOffset(2000);
  web.RecalculateDrawingData();
  EXPECT_EQ(web.centreElement(), nullptr);  // no size, no parts

  web.setMaterialCode(size);
  // The hole is a ring 200 long and 80 high, closed by repeating its first point.
  for (const TPoint3D& p : {MakePoint3D(2000, 100, 0), MakePoint3D(2200, 100, 0), MakePoint3D(2200, 180, 0),
                            MakePoint3D(2000, 180, 0), MakePoint3D(2000, 100, 0)})
    web.holeFace().CreateAndAddFacePoint(p);
  // The hole points went straight into the face and not through a setter of the web, so the web is
  // told to redraw before it is recalculated.
  web.SetToRedraw();
  web.RecalculateDrawingData();
  ASSERT_TRUE(web.leftElement() && web.centreElement() && web.rightElement());
  // The centre part reaches 10 past the hole offsets on both sides. It starts at 1000 - 10 = 990
  // and is 3020 long, which ends it at 4010, and the right part takes the remaining 1990. The
  // three lengths add up to 6000 again.
  EXPECT_EQ(web.leftElement()->length(), 990);
  EXPECT_EQ(web.centreElement()->width(), 6000 - 1000 - 2000 + 20);
  EXPECT_EQ(web.centreElement()->offset(), 990);
  EXPECT_EQ(web.rightElement()->length(), 1990);
  // The parts exist by now, but each is recalculated itself before its faces are read.
  web.centreElement()->RecalculateDrawingData();
  const VeskFaceClass* face = web.centreElement()->faceList().GetItem(1);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->faceMaterialType(), fmt_UBWeb);
  // The sum is 13. Five of the points are the ring of the hole, which is taken into the outline of
  // the same face; the left part, with no hole, needs only 5.
  EXPECT_EQ(face->numberOfFacePoints(), 3 + 1 + 5 + 1 + 1 + 2);
  web.leftElement()->RecalculateDrawingData();
  EXPECT_EQ(web.leftElement()->faceList().GetItem(1)->numberOfFacePoints(), 5);  // no holes
}

// With IgnoreOffset the web part's end planes stand at its own ends
// (x 0 and Length) on the cut's alignment edge, whatever the cut's offset;
// without it, or without a cut, the element's own planes apply.
TEST(SteelWeb, IgnoreOffsetPlanesAtTheElementEnds) {
  VeskCuttingPlaneClass startCut(nullptr), endCut(nullptr);
  startCut.setLength(50);  // 50 beyond the start
  startCut.setVAlignement(va_Top);
  startCut.setHAlignement(ha_Right);
  startCut.planeNormal()->setNormalPoint(MakePoint3D(-1, 0.5, 0));
  endCut.setLength(30);
  endCut.setVAlignement(va_Bottom);
  endCut.setHAlignement(ha_Left);
  endCut.planeNormal()->setNormalPoint(MakePoint3D(1, 0, 0.25));
  struct Case {
    bool ignore, withCuts;
    TPoint3D startNormal, startOrigin, endNormal, endOrigin;
  } cases[] = {
      // The cut planes at their offsets: x -50 and 1000 + 30.
      {false, true, {-1, 0.5, 0}, {-50, 200, -10}, {1, 0, 0.25}, {1030, 0, 0}},
      // At the element's ends; top edge y 200, right edge z -10.
      {true, true, {-1, 0.5, 0}, {0, 200, -10}, {1, 0, 0.25}, {1000, 0, 0}},
      // No cuts: square ends.
      {true, false, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1000, 0, 0}},
  };
  // The two cuts are shared by the cases, while each case gets a new element, so no cut carries
  // over into the last one. Top and right alignment give y 200 and z -10 from the depth and width;
  // bottom and left give 0 for both.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ignore << c.withCuts);
    SteelWebElementClass element(nullptr, nullptr);
    element.setDepth(200);
    element.setWidth(10);
    element.setLength(1000);
    element.setIgnoreOffset(c.ignore);
    if (c.withCuts) {
      element.setICuttingPlane(&startCut);
      element.setJCuttingPlane(&endCut);
    }
    VeskPlaneClass start(nullptr), end(nullptr);
    element.ApplyStartCuttingPlane(start);
    element.ApplyEndCuttingPlane(end);
    // The first entry names std::pair so that the element type can be deduced; the braced entries
    // after it take on that type.
    for (const auto& [got, want] : {std::pair{start.normal(), c.startNormal}, {start.origin(), c.startOrigin},
                                    {end.normal(), c.endNormal}, {end.origin(), c.endOrigin}}) {
      EXPECT_FLOAT_EQ(got.X, want.X);
      EXPECT_FLOAT_EQ(got.Y, want.Y);
      EXPECT_FLOAT_EQ(got.Z, want.Z);
    }
  }
}

}  // namespace
