// Floorings and span groups: the outline's nodes and their names (also
// after a reload), its first node, what a group writes, the flooring's
// thickness, colour, body and texture.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "BracingPaintRecorder.h"
#include "BracingTestSupport.h"
#include "../../../graphics/tests/SilentOpenGL.h"
#include "TimberData.h"
#include "TimberMaterial.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDimensionsCollection.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskDrawingPlane.h"
#include "VeskFace.h"

using namespace bracing_test;

namespace span_group_test {

struct Groups {
  Groups() {
    RegisterBracingTestClasses();
    model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  }
  template <class T>
  T* Group() {
    return model.AddPlanItem(std::make_unique<T>(&model));
  }
  VeskBracingModelClass model{nullptr};
};

QStringList NodeNames(const VeskBracingCommonGroupClass& group) {
  QStringList names;
  for (int i = 1; i <= group.numberOfNodes(); ++i) names << group.GetNode(i)->name();
  return names;
}

// The view's texture calls.
class TextureView : public SilentOpenGL {
 public:
  bool BindTexture2D(const QImage& image) override {
    bound = !image.isNull();
    return bound;
  }
  void SetTexturing(bool on) override { calls << on; }
  bool bound = false;
  QList<bool> calls;
};

}  // namespace span_group_test

using namespace span_group_test;

TEST(SpanGroupOutline, NodesAreNamedOnFromTheLargestNumberEvenAfterAReload) {
  Groups g;
  auto* group = g.Group<VeskBracingSpanGroupClass>();
  VeskDraftNodeClass* second = nullptr;
  for (int k = 0; k < 3; ++k) {
    VeskDraftNodeClass* node = group->CreateAndAddNode({float(1000 * k), 0, float(-500 * (k % 2))});
    if (k == 1) second = node;
  }
  EXPECT_EQ(NodeNames(*group), (QStringList{"N:1", "N:2", "N:3"}));
  group->RemoveNode(second);
  group->CreateAndAddNode({0, 0, -2000});
  EXPECT_EQ(NodeNames(*group), (QStringList{"N:1", "N:3", "N:4"}));

  // The counter is not in the file; the next name follows the largest in
  // use, never a second "N:1".
  auto read = ThroughXML<VeskBracingSpanGroupClass>(*group);
  ASSERT_TRUE(read);
  read->setParent(&g.model);
  read->FixUp();
  EXPECT_EQ(NodeNames(*read), (QStringList{"N:1", "N:3", "N:4"}));
  EXPECT_EQ(read->CreateAndAddNode({500, 0, -500})->name(), QStringLiteral("N:5"));
}

TEST(SpanGroupOutline, SetAsFirstNodeTurnsTheOutlineAndItsStates) {
  Groups g;
  auto* group = g.Group<VeskBracingFlooringClass>();
  VeskDraftNodeClass* n[3];
  for (int k = 0; k < 3; ++k) n[k] = group->CreateAndAddNode({float(1000 * k), 0, float(-1000 * (k == 2))});
  EXPECT_EQ(n[0]->nodeState(), nst_INode);
  EXPECT_EQ(n[1]->nodeState(), nst_None);
  EXPECT_EQ(n[2]->nodeState(), nst_JNode);
  group->SetAsFirstNode(n[2]);
  ASSERT_EQ(group->numberOfNodes(), 3);
  EXPECT_EQ(group->GetNode(1), n[2]);
  EXPECT_EQ(group->GetNode(2), n[0]);
  EXPECT_EQ(group->GetNode(3), n[1]);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(group->GetNode(i)->number(), i);
  EXPECT_EQ(n[2]->nodeState(), nst_INode);
  EXPECT_EQ(n[0]->nodeState(), nst_None);
  EXPECT_EQ(n[1]->nodeState(), nst_JNode);
  group->UpdateLineList();
  ASSERT_EQ(group->numberOfLines(), 3);
  EXPECT_FLOAT_EQ(group->GetLine(3)->pc2.X, n[2]->point().X) << "the last edge closes back to the first node";
}

TEST(SpanGroupFile, ADefaultGroupWritesOnlyItsOriginPoint) {
  Groups g;
  auto* group = g.Group<VeskBracingSpanGroupClass>();
  QString text;
  auto read = ThroughXML<VeskBracingSpanGroupClass>(*group, &text);
  ASSERT_TRUE(read);
  for (const char* name : {"UniqueName", "Spacing", "Angle", "Direction", "FillIn", "NumberOf", "UserDescription",
                           "Description", "AddEndItem", "MinimumOffset", "MaterialDataName"})
    EXPECT_FALSE(text.contains(QLatin1String(name) + QLatin1String("="))) << name;
  EXPECT_TRUE(text.contains(QStringLiteral("<OriginPoint X=\"0\" Y=\"0\"")));

  group->setUniqueName(QStringLiteral("Joists A"));
  group->setSpacing(600);
  group->setDirection(dt_RightLeft);
  group->setFillIn(false);
  group->setOriginPoint(TPoint{150, -75});
  read = ThroughXML<VeskBracingSpanGroupClass>(*group, &text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->uniqueName(), QStringLiteral("Joists A"));
  EXPECT_EQ(read->spacing(), 600);
  EXPECT_EQ(read->direction(), dt_RightLeft);
  EXPECT_FALSE(read->fillIn());
  EXPECT_EQ(read->originPoint().X, 150);
  EXPECT_EQ(read->originPoint().Y, -75);
  EXPECT_EQ(g.model.FindSpanGroupByUniqueName(QStringLiteral("joists a")), group);
  EXPECT_EQ(g.model.FindSpanGroupByUniqueName(QStringLiteral("Joists B")), nullptr);
}

TEST(FlooringBody, ThicknessIsTheSmallerSideOfTheSectionOr100WithoutMaterial) {
  Groups g;
  auto* flooring = g.Group<VeskBracingFlooringClass>();
  EXPECT_EQ(flooring->thickness(), 100);
  const TVeskDrawSettings settings;
  EXPECT_EQ(flooring->GetFaceColor(settings, nullptr), TColor(0x00FFFF)) << "yellow without material";

  // A 90 x 35 board.
  TimberMaterialClass boards(nullptr);
  DepthDimensionClass* depth = boards.dimensionsCollection()->CreateAndAddDepth();
  depth->setSize(90);
  WidthDimensionClass* width = boards.dimensionsCollection()->CreateAndAddWidth();
  width->setSize(35);
  VeskDraftFlooringMaterialDataClass* deck = g.model.bracingLibrary()->CreateAndAddFlooringMaterialData();
  deck->setName(QStringLiteral("Deck"));
  ASSERT_TRUE(deck->timberData());
  deck->timberData()->setMaterial(&boards);
  deck->timberData()->setMaterialDepth(depth);
  deck->timberData()->setMaterialWidth(width);
  flooring->setMaterialData(deck);
  EXPECT_EQ(flooring->thickness(), 35);
  deck->timberData()->setMaterial(nullptr);

  // Hidden and see-through floorings say so; the material goes by name.
  flooring->setVisible(false);
  flooring->setTransparent(true);
  QString text;
  auto read = ThroughXML<VeskBracingFlooringClass>(*flooring, &text);
  ASSERT_TRUE(read);
  EXPECT_TRUE(text.contains(QStringLiteral("MaterialDataName=\"Deck\"")));
  EXPECT_FALSE(read->visible());
  EXPECT_TRUE(read->transparent());
  // Taken off by the user, the material does not come back at fix-up.
  flooring->setMaterialData(nullptr);
  flooring->StoreSaveData();
  flooring->FixUp();
  EXPECT_EQ(flooring->materialData(), nullptr);
  EXPECT_EQ(flooring->thickness(), 100);
}

TEST(FlooringBody, AnOutlineOfThreeOrMoreNodesMakesASlab) {
  Groups g;
  auto* flooring = g.Group<VeskBracingFlooringClass>();
  for (int nodes = 0; nodes <= 2; ++nodes) {
    flooring->RecalculateDrawingData();
    EXPECT_EQ(flooring->faceList().count(), 0) << nodes << " nodes";
    EXPECT_EQ(flooring->allFacesList().count(), 0);
    flooring->CreateAndAddNode({float(3000 * (nodes == 1)), 0, float(-2000 * (nodes == 2))});
    flooring->SetToRedraw();
  }
  // Three nodes on the floor plane: a face of four points (closed), a top,
  // a bottom and three sides, the bottom 100 mm (0.1 m) below.
  flooring->RecalculateDrawingData();
  ASSERT_EQ(flooring->faceList().count(), 1);
  EXPECT_EQ(flooring->faceList().GetItem(1)->numberOfFacePoints(), 4);
  ASSERT_EQ(flooring->allFacesList().count(), 5);
  const VeskFaceClass* bottom = flooring->allFacesList().GetItem(2);
  EXPECT_NEAR(bottom->GetFacePoint(1)->point().Z, -0.1, 1e-6);
  const TVeskRectF r = flooring->GetBoundingRectOnPlane(flooring->drawingPlane());
  EXPECT_NEAR(r.Right - r.Left, 3000, 1e-3);
}

TEST(FlooringBody, OnlyAPlainPictureFileIsUsedAsTexture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("deck.png"));
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::darkYellow);
  ASSERT_TRUE(image.save(picture));
  const QString notAPicture = dir.filePath(QStringLiteral("deck.txt"));
  {
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }

  Groups g;
  auto* flooring = g.Group<VeskBracingFlooringClass>();
  VeskDraftFlooringMaterialDataClass* deck = g.model.bracingLibrary()->CreateAndAddFlooringMaterialData();
  deck->setName(QStringLiteral("Deck"));
  flooring->setMaterialData(deck);
  const TVeskDrawSettings settings;
  const struct {
    QString path;
    bool textured;
  } cases[] = {{picture, true},
               {dir.filePath(QStringLiteral("missing.png")), false},
               {notAPicture, false},
               {dir.path(), false}};
  for (const auto& c : cases) {
    deck->setTextureImage(c.path);
    TextureView view;
    flooring->BuildOpenGL(view, settings);
    EXPECT_EQ(view.bound, c.textured) << qPrintable(c.path);
    // Texturing is always left off afterwards.
    ASSERT_FALSE(view.calls.isEmpty());
    EXPECT_FALSE(view.calls.last());
    EXPECT_EQ(view.calls.contains(true), c.textured);
    EXPECT_FALSE(flooring->drawTexture());
  }
}

TEST(SpanGroupDrawing, TheOutlineIsHatchedWhileEditedAndFilledWhenSelected) {
  Groups g;
  auto* group = g.Group<VeskBracingSpanGroupClass>();
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  const TVeskDrawSettings settings;
  const TColor groupColour = 0x00C0FF;
  auto polygons = [&](auto paint) {
    Recorded d;
    Record(d, paint);
    std::vector<Polygon> big;
    for (const Polygon& p : d.device.engine.polygons)
      if (p.points.size() == 4) big.push_back(p);  // the closed triangle
    return big;
  };
  group->CreateAndAddNode({-300, 0, 0});
  group->CreateAndAddNode({300, 0, 0});
  // Two nodes: no outline either way.
  group->setSelected(true);
  EXPECT_TRUE(polygons([&](TVeskPaintBox& b) { group->DrawEdgesOnPlane(b, groupColour, *plane); }).empty());
  group->CreateAndAddNode({0, 0, -300});
  std::vector<Polygon> filled = polygons([&](TVeskPaintBox& b) { group->DrawEdgesOnPlane(b, groupColour, *plane); });
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].brush, TColorToQColor(groupColour));
  EXPECT_EQ(filled[0].brushStyle, Qt::SolidPattern);
  group->setSelected(false);
  EXPECT_TRUE(polygons([&](TVeskPaintBox& b) { group->DrawEdgesOnPlane(b, groupColour, *plane); }).empty());
  std::vector<Polygon> hatched = polygons([&](TVeskPaintBox& b) {
    b.canvas().setPen(TVeskPen{0x0000FF, 1, psSolid, pmCopy});
    group->DrawOnPlane(b, settings, *plane);
  });
  ASSERT_GE(hatched.size(), 1u);
  EXPECT_EQ(hatched[0].brushStyle, Qt::DiagCrossPattern);
  EXPECT_EQ(hatched[0].brush, TColorToQColor(0x0000FF)) << "in the pen's colour";
}
