#include <gtest/gtest.h>

#include <QStringList>

#include "SilentOpenGL.h"
#include "VeskGraphicsRegistration.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskReadObject.h"
#include "VeskSelectableObject.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

namespace {

// Records what an object asks of the 3D view, one line per call.
class RecordingGL : public SilentOpenGL {
 public:
  QStringList calls;
  QList<std::uint32_t> lists;
  void setDrawSolid(bool solid) override { calls << QStringLiteral("solid %1").arg(solid); }
  bool IsList(std::uint32_t list) override { return lists.contains(list); }
  void DeleteList(std::uint32_t list) override {
    lists.removeAll(list);
    calls << QStringLiteral("delete");
  }
  void NewList(std::uint32_t list) override {
    lists << list;
    calls << QStringLiteral("new");
  }
  void EndList() override { calls << QStringLiteral("end list"); }
  void CallList(std::uint32_t) override { calls << QStringLiteral("call"); }
  void PushMatrix() override { calls << QStringLiteral("push"); }
  void PopMatrix() override { calls << QStringLiteral("pop"); }
  void Translate(double x, double y, double z) override { calls << QStringLiteral("translate %1 %2 %3").arg(x).arg(y).arg(z); }
  void Rotate(double, double, double, double) override { calls << QStringLiteral("rotate"); }
  void Enable(VeskGLCapability c) override { calls << QStringLiteral("enable %1").arg(int(c)); }
  void Disable(VeskGLCapability c) override { calls << QStringLiteral("disable %1").arg(int(c)); }
  void PolygonModeFillFrontAndBack() override { calls << QStringLiteral("fill"); }
  void BlendSourceAlpha() override { calls << QStringLiteral("blend"); }
  void Color(double r, double g, double b) override { calls << QStringLiteral("color %1 %2 %3").arg(r).arg(g).arg(b); }
  void Color(double r, double g, double b, double a) override {
    calls << QStringLiteral("color %1 %2 %3 %4").arg(r).arg(g).arg(b).arg(a);
  }
  void Normal(double x, double y, double z) override { calls << QStringLiteral("normal %1 %2 %3").arg(x).arg(y).arg(z); }
  void Begin(VeskGLPrimitive p) override { calls << QStringLiteral("begin %1").arg(int(p)); }
  void End() override { calls << QStringLiteral("end"); }
  void Vertex(double x, double y, double z) override { calls << QStringLiteral("vertex %1 %2 %3").arg(x).arg(y).arg(z); }
  void TexCoord(double s, double t) override { calls << QStringLiteral("tex %1 %2").arg(s).arg(t); }
  void TessellateContour(const QList<TPoint3Dd>& contour, const std::function<void(VeskGLPrimitive)>& begin,
                         const std::function<void(const TPoint3Dd&)>& vertex,
                         const std::function<void()>& end) override {
    // A fan is enough for the convex faces used here.
    begin(VeskGLPrimitive::TriangleFan);
    for (const TPoint3Dd& p : contour) vertex(p);
    end();
  }
  int Count(const QString& prefix) const {
    int n = 0;
    for (const QString& c : calls) n += c.startsWith(prefix);
    return n;
  }
};

// A drawable square whose faces can be held back, counting its rebuilds.
class SquareObject : public VeskSelectableObjectClass {
 public:
  using VeskSelectableObjectClass::VeskSelectableObjectClass;
  bool ready = true;
  int drawingRuns = 0;
  int faceRuns = 0;
  FaceTypeSet faceType = fct_For23D;
  bool UpdateDrawingPoints() override {
    VeskSelectableObjectClass::UpdateDrawingPoints();
    ++drawingRuns;
    if (!ready) return false;
    VeskFaceClass* f = CreateAndAddFace();
    for (TPoint3D p : {MakePoint3D(-10, 5, 0), MakePoint3D(30, 5, 0), MakePoint3D(30, 25, 0)})
      f->CreateAndAddFacePoint(p);
    return true;
  }
  bool UpdateFacePoints() override {
    VeskSelectableObjectClass::UpdateFacePoints();
    ++faceRuns;
    auto* f = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    f->setFaceType(faceType);
    f->setFaceMaterialType(fmt_UB);
    for (TPoint3D p : {MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), MakePoint3D(1, 1, 0)})
      f->CreateAndAddFacePoint(p);
    return true;
  }
};

TEST(SelectableObject, NewObject) {
  VeskSelectableObjectClass object(nullptr);
  EXPECT_TRUE(object.updateDrawingPoints());
  EXPECT_TRUE(object.updateFacePoints());
  EXPECT_TRUE(object.updateGLDisplayList());
  EXPECT_EQ(object.GetClickListIndex(), -1);
  EXPECT_EQ(object.GetLabelType(), 0);
  object.setNumber(7);
  EXPECT_EQ(object.labelNumber(), 7);
  VeskSelectableObjectClass other(nullptr);
  EXPECT_NE(object.displayListName(), other.displayListName());
}

TEST(SelectableObject, LabelNumbers) {
  const std::int32_t n = 5 * 100000 + 12 * 1000 + 3;
  EXPECT_EQ(LabelNumberKind(n), 5);
  EXPECT_EQ(LabelNumberThousands(n), 12);
  EXPECT_EQ(LabelNumberUnits(n), 3);
}

TEST(SelectableObject, LazySteps) {
  SquareObject square(nullptr);
  square.ready = false;
  square.RecalculateDrawingData();
  square.RecalculateDrawingData();
  EXPECT_EQ(square.drawingRuns, 2);  // retried while not done
  EXPECT_EQ(square.faceRuns, 0);     // never before the 2D faces
  EXPECT_TRUE(square.updateFacePoints());

  square.ready = true;
  const TVeskRectF r = square.boundingRect();
  EXPECT_EQ(r, (TVeskRectF{-10, 25, 30, 5}));
  EXPECT_FALSE(square.updateDrawingPoints());
  square.RecalculateDrawingData();
  EXPECT_EQ(square.drawingRuns, 3);
  EXPECT_EQ(square.faceRuns, 1);

  square.SetToRedraw();
  EXPECT_TRUE(square.updateDrawingPoints() && square.updateFacePoints() && square.updateGLDisplayList());
}

TEST(SelectableObject, SetToRedrawFollowsModifyFlags) {
  SquareObject parent(nullptr);
  SquareObject child(&parent);
  parent.RecalculateDrawingData();
  child.RecalculateDrawingData();
  child.setModifySelf(false);
  child.SetToRedraw();
  EXPECT_FALSE(child.updateDrawingPoints());
  EXPECT_FALSE(parent.updateDrawingPoints());
  child.setModifySelf(true);
  child.SetToRedraw();
  EXPECT_TRUE(child.updateDrawingPoints());
  EXPECT_TRUE(parent.updateDrawingPoints());
}

TEST(SelectableObject, FaceColours) {
  TVeskDrawSettings settings;
  settings.Materials.UBSteelColor = 0x112233;
  settings.Materials.GlueGapColor = 0x445566;
  VeskSelectableObjectClass object(nullptr);
  object.setColor(0x0000FF);
  VeskFaceClass face(nullptr);
  face.setColor(0x00FF00);
  struct Case {
    FaceMaterialTypeSet material;
    TColor colour;
  } cases[] = {{fmt_NotDef, 0x0000FF},      {fmt_RestraintSupport, 0x0000FF}, {fmt_UseFaceColor, 0x00FF00},
               {fmt_UB, 0x112233},          {fmt_UBWeb, 0x112233},            {fmt_GlueGap, 0x445566}};
  for (const Case& c : cases) {
    face.setFaceMaterialType(c.material);
    EXPECT_EQ(object.GetFaceColor(settings, &face), c.colour) << int(c.material);
  }
  EXPECT_EQ(object.GetFaceColor(settings, nullptr), 0x0000FF);
}

TEST(SelectableObject, BuildOpenGLCompilesOnceAndCallsEveryTime) {
  TVeskDrawSettings settings;
  settings.Materials.UBSteelColor = 0x0000FF;  // red
  SquareObject square(nullptr);
  RecordingGL gl;
  square.BuildOpenGL(gl, settings);
  EXPECT_EQ(gl.Count(QStringLiteral("new")), 1);
  EXPECT_EQ(gl.Count(QStringLiteral("color 1 0 0")), 1);
  EXPECT_EQ(gl.Count(QStringLiteral("normal 0 0 1")), 1);
  EXPECT_EQ(gl.Count(QStringLiteral("vertex")), 3);
  EXPECT_EQ(gl.Count(QStringLiteral("call")), 1);
  EXPECT_EQ(gl.calls.last(), QStringLiteral("pop"));
  EXPECT_FALSE(square.updateGLDisplayList());

  square.BuildOpenGL(gl, settings);
  EXPECT_EQ(gl.Count(QStringLiteral("new")), 1);
  EXPECT_EQ(gl.Count(QStringLiteral("call")), 2);

  square.ResetOpenGL();
  square.setDrawTransparent(true);
  square.setDrawTexture(true);
  settings.TransparencyIndex = 0.25;
  gl.calls.clear();
  square.BuildOpenGL(gl, settings);
  EXPECT_EQ(gl.Count(QStringLiteral("delete")), 1);  // the old list goes first
  EXPECT_EQ(gl.Count(QStringLiteral("color 1 0 0 0.25")), 1);
  EXPECT_EQ(gl.Count(QStringLiteral("blend")), 1);
  EXPECT_EQ(gl.Count(QStringLiteral("tex")), 3);
}

// The solid or outline choice of the settings reaches the view, and the
// object's own list never overrides it with filled, culled polygons.
TEST(SelectableObject, OutlineChoiceIsNotOverriddenByTheList) {
  TVeskDrawSettings settings;
  settings.DrawSolid = false;
  SquareObject square(nullptr);
  RecordingGL gl;
  square.BuildOpenGL(gl, settings);
  EXPECT_EQ(gl.Count(QStringLiteral("solid 0")), 1);
  EXPECT_EQ(gl.Count(QStringLiteral("fill")), 0);
  EXPECT_EQ(gl.Count(QStringLiteral("enable %1").arg(int(VeskGLCapability::CullFace))), 0);
}

TEST(SelectableObject, ListCompiledWhileFacesPendingIsCompiledAgain) {
  SquareObject square(nullptr);
  square.ready = false;
  RecordingGL gl;
  square.BuildOpenGL(gl, TVeskDrawSettings{});
  EXPECT_EQ(gl.Count(QStringLiteral("new")), 1);  // only the state settings
  EXPECT_EQ(gl.Count(QStringLiteral("vertex")), 0);
  EXPECT_EQ(gl.Count(QStringLiteral("call")), 1);
  EXPECT_TRUE(square.updateGLDisplayList());
  square.ready = true;
  square.BuildOpenGL(gl, TVeskDrawSettings{});
  EXPECT_EQ(gl.Count(QStringLiteral("new")), 2);
  EXPECT_EQ(gl.Count(QStringLiteral("vertex")), 3);
}

TEST(SelectableObject, FaceTypesIn3D) {
  struct Case {
    FaceTypeSet type;
    int begins;
    int normals;
  } cases[] = {{fct_For2D, 0, 0}, {fct_For3D, 1, 1}, {fct_For23D, 1, 1}, {fct_LineStrip, 1, 0},
               {fct_For2DHole, 0, 0}, {fct_Hole, 0, 0}};
  for (const Case& c : cases) {
    SquareObject square(nullptr);
    square.faceType = c.type;
    RecordingGL gl;
    square.BuildOpenGL(gl, TVeskDrawSettings{});
    EXPECT_EQ(gl.Count(QStringLiteral("begin")), c.begins) << int(c.type);
    EXPECT_EQ(gl.Count(QStringLiteral("normal")), c.normals) << int(c.type);
  }
}

TEST(SelectableObject, SnapshotRebuildsItsFaces) {
  RegisterGraphicsClasses();
  VeskSelectableObjectClass object(nullptr);
  object.RecalculateDrawingData();
  object.setLabelHorizontalOffset(12);
  object.setClickPoint(MakePoint3D(1, 2, 3));
  ASSERT_FALSE(object.updateDrawingPoints());
  auto copy = object.Duplicate(nullptr);
  auto* back = static_cast<VeskSelectableObjectClass*>(copy.get());
  EXPECT_EQ(back->labelHorizontalOffset(), 12);
  EXPECT_EQ(back->clickPoint(), MakePoint3D(1, 2, 3));
  // Its face lists are new and empty, so it must build them again.
  EXPECT_TRUE(back->updateDrawingPoints());
  EXPECT_TRUE(back->updateFacePoints());
  EXPECT_TRUE(back->updateGLDisplayList());
  // Whether the faces were drawn is not in the snapshot: the copy's snapshot
  // is the drawn original's byte for byte, and taking it keeps the faces.
  VeskMemoryStream drawn, copied;
  object.SaveIt(drawn);
  back->SaveIt(copied);
  EXPECT_TRUE(drawn.data() == copied.data());
  EXPECT_FALSE(object.updateDrawingPoints());
  EXPECT_FALSE(object.updateFacePoints());
}

TEST(SelectableObject, LabelOffsetsMarkModified) {
  VeskSelectableObjectClass object(nullptr);
  object.setLabelVerticalOffset(0);
  EXPECT_FALSE(object.modified());
  object.setLabelVerticalOffset(4);
  EXPECT_TRUE(object.modified());
}

TEST(SelectableObject, XMLOffsets) {
  RegisterGraphicsClasses();
  auto text = [](VeskSelectableObjectClass& o) {
    VeskXMLWriter writer;
    writer.StartDocument();
    o.SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  };
  VeskSelectableObjectClass object(nullptr);
  EXPECT_FALSE(text(object).contains(QStringLiteral("Offset")));
  object.setLabelHorizontalOffset(-3);
  EXPECT_TRUE(text(object).contains(QStringLiteral("LabelHorizontalOffset=\"-3\"")));
  EXPECT_FALSE(text(object).contains(QStringLiteral("LabelVerticalOffset")));

  const QString file = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
      "<VeskSelectableObjectClass labelhorizontaloffset=\"8\" LABELVERTICALOFFSET=\"-2\"/>\r\n");
  QByteArray bytes(reinterpret_cast<const char*>(file.utf16()), file.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  ASSERT_TRUE(reader && reader->topObject());
  auto* read = static_cast<VeskSelectableObjectClass*>(reader->topObject());
  EXPECT_EQ(read->labelHorizontalOffset(), 8);
  EXPECT_EQ(read->labelVerticalOffset(), -2);

  VeskSelectableObjectClass bad(nullptr);
  EXPECT_THROW(bad.RestoreAttribute(QStringLiteral("LabelVerticalOffset"), QStringLiteral("x1")), EConvertError);
}

TEST(SelectableObject, HoleCutIntoOutline) {
  VeskSelectableObjectClass plate(nullptr);
  VeskFaceClass face(nullptr);
  plate.CutHoleIntoFaceOutline(face, 0, 0, 50, 0, 180, 540, 10);
  // Outline point, 36 + 1 + 1 arc points, arc start, outline point.
  ASSERT_EQ(face.numberOfFacePoints(), 1 + 38 + 1 + 1);
  EXPECT_TRUE(face.GetFacePoint(1)->dummy());
  EXPECT_TRUE(face.GetFacePoint(2)->isHole());
  EXPECT_FALSE(face.GetFacePoint(2)->dummy());
  EXPECT_EQ(face.GetFacePoint(2)->point(), MakePoint3D(40, 0, 0));
  EXPECT_TRUE(face.GetFacePoint(40)->dummy());
  EXPECT_EQ(face.GetFacePoint(40)->point(), MakePoint3D(40, 0, 0));
  EXPECT_FALSE(face.GetFacePoint(41)->dummy());
}

}  // namespace
