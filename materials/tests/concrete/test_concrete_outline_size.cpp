#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <memory>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"
#include "MaterialsTestSupport.h"
#include "VeskCADData.h"
#include "VeskSelectableObject.h"

namespace {

using namespace materials_test;

struct UdoMade {
  std::unique_ptr<ConcreteMaterialClass> material;
  ConcreteMaterialUserDefinedOutlineSizeClass* size = nullptr;
  MaterialOutlineClass* outline() const { return size->outline(); }
};

UdoMade MakeUdo() {
  RegisterAll();
  UdoMade m{ConcreteMaterialClass::CreateMaterial(nullptr)};
  m.material->setTypeOfConcrete(ct_UDO);
  m.size = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(m.material->CreateAndAddSize());
  EXPECT_TRUE(m.size);
  if (m.size) m.size->setYmod(30000);
  return m;
}

void UdoRectangle(CommonOutlineClass& outline, double width, double depth) {
  outline.setOutlineType(olt_Rectangle);
  outline.setWidth(width);
  outline.setDepth(depth);
}

// A closed user outline through the points, edge by edge.
void UdoPolygon(CommonOutlineClass& outline, std::initializer_list<QPoint> points) {
  const std::vector<QPoint> p(points);
  for (size_t i = 0; i < p.size(); ++i) outline.CreateAndAddEdge(p[i], p[(i + 1) % p.size()], true);
}

enum class UdoShape { Rectangle, L, RectangleWithHole };

void UdoBuild(UdoMade& m, UdoShape shape) {
  switch (shape) {
    case UdoShape::Rectangle: UdoRectangle(*m.outline(), 100, 200); break;
    case UdoShape::L: UdoPolygon(*m.outline(), {{0, 0}, {0, 200}, {40, 200}, {40, 40}, {160, 40}, {160, 0}}); break;
    case UdoShape::RectangleWithHole: {
      UdoRectangle(*m.outline(), 200, 300);
      MaterialHoleOutlineClass* hole = m.outline()->CreateAndAddHole();
      UdoRectangle(*hole, 100, 100);
      hole->setOriginPointX(50);  // the hole spans x 50..150, y 60..160
      hole->setOriginPointY(60);
      break;
    }
  }
}

// Section properties of the cell integration against hand calculations
// (10^6 mm^4, 10^3 mm^3, mm, mm^2).
TEST(ConcreteOutlineSize, PropertiesMatchHandCalculations) {
  struct Case {
    UdoShape shape;
    double csa, cx, cy, Ixx, Iyy, Zxx, Zyy, Sxx, Syy, Rxx, Ryy;
  } cases[] = {
      // 100 wide x 200 deep: I = 100*200^3/12, 200*100^3/12; Z = I/100, I/50;
      // S = 100*200^2/4, 200*100^2/4; r = sqrt(I/A).
      {UdoShape::Rectangle, 20000, 50, 100, 66.6667, 16.6667, 666.667, 333.333, 1000, 500, 57.735, 28.868},
      // L: leg 40 x 200 (A1 8000 at 20, 100) and foot 120 x 40 (A2 4800 at 100, 20), A 12800.
      // cx = (8000*20 + 4800*100)/12800 = 50; cy = (8000*100 + 4800*20)/12800 = 70.
      // Ixx = 40*200^3/12 + 8000*30^2 + 120*40^3/12 + 4800*50^2 = 26.667 + 7.2 + 0.64 + 12 = 46.5067
      // Iyy = 200*40^3/12 + 8000*30^2 + 40*120^3/12 + 4800*50^2 = 1.0667 + 7.2 + 5.76 + 12 = 26.0267
      // Zxx = Ixx/max(130, 70); Zyy = Iyy/max(110, 50).
      // Plastic axes halve the area (6400): y = 40, S = 20*160^2 + 20*40^2 + 4800*20 = 640000;
      // x = 32: S = 200*32^2/2 + 200*8^2/2 + 4800*68 = 435200.
      {UdoShape::L, 12800, 50, 70, 46.5067, 26.0267, 357.744, 236.606, 640, 435.2, 60.277, 45.092},
      // 200 x 300 less a 100 x 100 hole at x 50..150, y 60..160: A 60000 - 10000.
      // cy = (60000*150 - 10000*110)/50000 = 158.
      // Ixx = 200*300^3/12 + 60000*8^2 - (100*100^3/12 + 10000*48^2) = 453.84 - 31.3733 = 422.4667
      // Iyy = 300*200^3/12 - 100*100^3/12 = 200 - 8.3333 = 191.6667
      // Zxx = Ixx/max(142, 158); Zyy = Iyy/100; Syy = 300*200^2/4 - 100*100^2/4 = 2750000.
      // Sxx: the axis halving the area lies at y = 175 (200*175 - 10000 = 25000):
      // 200*125^2/2 + 200*175^2/2 - 10000*(175 - 110) = 3975000.
      {UdoShape::RectangleWithHole, 50000, 100, 158, 422.4667, 191.6667, 2673.84, 1916.67, 3975, 2750, 91.920,
       61.914},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shape));
    UdoMade m = MakeUdo();
    ASSERT_TRUE(m.size);
    UdoBuild(m, c.shape);
    ASSERT_TRUE(m.size->ValidateInput(nullptr));
    EXPECT_NEAR(m.size->sectionArea(), c.csa, 1e-6 * c.csa);
    EXPECT_NEAR(m.size->CentroidXY().X, c.cx, 1e-4);
    EXPECT_NEAR(m.size->CentroidXY().Y, c.cy, 1e-4);
    ASSERT_TRUE(m.size->RecalculateProperties());
    EXPECT_NEAR(m.size->csa(), c.csa, 1e-6);
    EXPECT_NEAR(m.size->Cx(), c.cx, 1e-6);
    EXPECT_NEAR(m.size->Cy(), c.cy, 1e-6);
    EXPECT_NEAR(m.size->Ixx(), c.Ixx, 1e-3);
    EXPECT_NEAR(m.size->Iyy(), c.Iyy, 1e-3);
    EXPECT_NEAR(m.size->Zxx(), c.Zxx, 1e-2);
    EXPECT_NEAR(m.size->Zyy(), c.Zyy, 1e-2);
    EXPECT_NEAR(m.size->Sxx(), c.Sxx, 0.5e-3 * c.Sxx);
    EXPECT_NEAR(m.size->Syy(), c.Syy, 0.5e-3 * c.Syy);
    EXPECT_NEAR(m.size->Rxx(), c.Rxx, 1e-3);
    EXPECT_NEAR(m.size->Ryy(), c.Ryy, 1e-3);
  }
}

// The 300 x 600 outline with a 100 x 100 hole at the default 2400 kg/m³:
// net A = 300 x 600 - 100 x 100 = 170 000 mm², mass = 2400 x 170 000 / 10⁶
// = 408 kg/m, as the other kinds derive theirs from area and density.
void UdoBeamWithHole(UdoMade& m) {
  UdoRectangle(*m.outline(), 300, 600);
  MaterialHoleOutlineClass* hole = m.outline()->CreateAndAddHole();
  UdoRectangle(*hole, 100, 100);
  hole->setOriginPointX(100);
  hole->setOriginPointY(250);
}

TEST(ConcreteOutlineSize, TheOutlineCarriesItsOwnWeight) {
  UdoMade m = MakeUdo();
  ASSERT_TRUE(m.size);
  UdoBeamWithHole(m);
  ASSERT_DOUBLE_EQ(m.size->density(), 2400);
  ASSERT_TRUE(m.size->RecalculateProperties());
  EXPECT_NEAR(m.size->csa(), 170000, 1e-6);
  EXPECT_NEAR(m.size->mass(), 408, 1e-9);
  EXPECT_NEAR(m.size->Mass_u(), 408, 1e-9);

  // A size saved with mass 0 before the outline gave one gets it when the
  // file is read and fixed up; until then Mass_u derives it the same way.
  m.size->sizeData.Mass = 0;
  EXPECT_NEAR(m.size->Mass_u(), 408, 1e-9);
  auto read = ReadBack<ConcreteMaterialClass>(*m.material);
  ASSERT_TRUE(read);
  auto* size = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(read->GetSize(1));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->mass(), 0);
  size->ReSetModified();
  read->FixUp();
  EXPECT_NEAR(size->mass(), 408, 1e-9);
  EXPECT_FALSE(size->modified()) << "healing on opening changes nothing the user made";

  // Without a computed area there is nothing to derive from.
  UdoMade blank = MakeUdo();
  ASSERT_TRUE(blank.size);
  blank.size->FixUp();
  EXPECT_EQ(blank.size->mass(), 0);
}

TEST(ConcreteOutlineSize, InvalidOrEmptyOutlineIsRefused) {
  UdoMade m = MakeUdo();
  ASSERT_TRUE(m.size);
  m.size->setCy(12.5);
  // No outline at all: no cell, nothing written (not the empty section's -1000).
  EXPECT_FALSE(m.size->RecalculateProperties());
  EXPECT_DOUBLE_EQ(m.size->Cy(), 12.5);
  EXPECT_DOUBLE_EQ(m.size->sectionArea(), 0);
  // An open chain.
  m.outline()->CreateAndAddEdge({0, 0}, {0, 100}, true);
  m.outline()->CreateAndAddEdge({0, 100}, {100, 100}, true);
  m.outline()->CreateAndAddEdge({100, 100}, {100, 0}, true);
  QStringList errors;
  EXPECT_FALSE(m.size->ValidateInput(&errors));
  EXPECT_EQ(errors, QStringList{QStringLiteral("Material outline is not valid.")});
  // The size's own checks still apply to the outline kind: Zmax and Zmin.
  UdoBuild(m = MakeUdo(), UdoShape::Rectangle);
  EXPECT_TRUE(m.size->ValidateInput(nullptr));
  EXPECT_NE(m.size->GetValidationText(), QString());
}

TEST(ConcreteOutlineSize, FacesAndCopiesKeepTheHoles) {
  UdoMade m = MakeUdo();
  ASSERT_TRUE(m.size);
  UdoBuild(m, UdoShape::RectangleWithHole);
  m.outline()->GetHole(1)->setName(QStringLiteral("Bore"));
  m.size->RecalculateDrawingData();
  ASSERT_EQ(m.size->numberOfFaces(), 3);
  EXPECT_EQ(m.size->GetFace(1)->faceType(), fct_For2D);
  EXPECT_EQ(m.size->GetFace(2)->faceType(), fct_For2DHole);
  EXPECT_EQ(m.size->GetFace(3)->faceType(), fct_For3D);
  EXPECT_EQ(m.size->GetFace(1)->faceMaterialType(), fmt_CUDO);
  // The placed hole: (50, 60) .. (150, 160).
  const TVeskRectF hole = m.size->GetFace(2)->boundingRect();
  EXPECT_FLOAT_EQ(hole.Left, 50);
  EXPECT_FLOAT_EQ(hole.Bottom, 60);
  EXPECT_FLOAT_EQ(hole.Right, 150);
  EXPECT_FLOAT_EQ(hole.Top, 160);
  // Editing the outline redraws the size.
  m.outline()->setWidth(300);
  EXPECT_TRUE(m.size->updateDrawingPoints());

  // Snapshot, XML and copy all keep the outline with its hole.
  m.material->RenumberComponents();
  auto viaXml = XMLRoundTrip<ConcreteMaterialClass>(*m.material);
  ASSERT_TRUE(viaXml);
  viaXml->FixUp();
  auto viaSnapshot = Copy<ConcreteMaterialClass>(*m.material);
  auto copyTarget = MakeUdo();
  m.size->PastePropertiesTo(copyTarget.size, true);
  for (ConcreteMaterialSizeClass* read : {viaXml->GetSize(1), viaSnapshot->GetSize(1),
                                          static_cast<ConcreteMaterialSizeClass*>(copyTarget.size)}) {
    auto* udo = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(read);
    ASSERT_TRUE(udo);
    EXPECT_EQ(udo->outline()->numberOfNodes(), 4);
    ASSERT_EQ(udo->outline()->numberOfHoles(), 1);
    EXPECT_EQ(udo->outline()->GetHole(1)->name(), QStringLiteral("Bore"));
    EXPECT_EQ(udo->outline()->GetHole(1)->originPoint(), QPoint(50, 60));
    EXPECT_NEAR(udo->sectionArea(), 300 * 300 - 100 * 100, 1e-6);
  }
}

// The outline and its hole as drawn on screen.
TEST(ConcreteOutlineSize, DrawsOutlineAndHole) {
  GuiApplication();
  UdoMade m = MakeUdo();
  ASSERT_TRUE(m.size);
  UdoBuild(m, UdoShape::RectangleWithHole);
  ImagePaintBox picture(240, 340, TVeskRectF{-20, 320, 220, -20});
  TVeskDrawSettings settings;
  settings.Materials.UDOConcreteColor = 0x000000;
  m.size->DrawTo(picture.box, settings, nullptr, nullptr);
  picture.Keep(QStringLiteral("ConcreteOutlineSize"));
  auto dark = [&](double x, double y) { return picture.Dark(x, y); };
  struct Probe {
    double x, y;
    bool dark;
  } probes[] = {
      {0, 150, true},    {200, 150, true}, {100, 300, true}, {100, 0, true},    // the outline
      {50, 110, true},   {150, 110, true}, {100, 60, true},  {100, 160, true},  // the hole
      {100, 110, false}, {25, 250, false}, {175, 30, false},                    // inside both
  };
  for (const Probe& p : probes) EXPECT_EQ(dark(p.x, p.y), p.dark) << p.x << ", " << p.y;
}

// Lines dxflib reads back, by block.
struct UdoDxfLines : DL_CreationAdapter {
  std::string current;
  std::map<std::string, int> lines;
  void addBlock(const DL_BlockData& d) override { current = d.name; }
  void endBlock() override { current.clear(); }
  void addLine(const DL_LineData&) override { ++lines[current]; }
  void addPolyline(const DL_PolylineData&) override { ++lines[current]; }
};

// The outline and its hole go into one CAD block: four edges each.
TEST(ConcreteOutlineSize, OneDXFBlockWithOutlineAndHole) {
  GuiApplication();
  UdoMade m = MakeUdo();
  ASSERT_TRUE(m.size);
  UdoBuild(m, UdoShape::RectangleWithHole);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  VeskCADDataClass cad(nullptr);
  cad.setBlockName(QStringLiteral("Outline"));
  TVeskCanvas canvas;
  TVeskRect rect;
  rect.Create(0, 0, 200, 300);
  m.size->DrawCrossSection(canvas, rect, 0, false, &cad);
  cad.setFileName(dir.filePath(QStringLiteral("outline.dxf")));
  cad.setExportClass(cet_DXF);
  cad.SaveToFile();
  UdoDxfLines reader;
  DL_Dxf dxf;
  ASSERT_TRUE(dxf.in(QFile::encodeName(cad.fileName()).toStdString(), &reader));
  EXPECT_EQ(reader.lines["Outline_Block_1"], 8);
}

}  // namespace
