// Library names the members lack, and the 3D scene of one member.
#include "CompModelTestSupport.h"
#include "CommonRestraintData.h"
#include "CrossingData.h"
#include "FaciaData.h"
#include "MemberSpanTimberData.h"
#include "SpanRestraintData.h"
#include "VeskCompMaterialData.h"
#include "VeskCoordinateSystem.h"
#include "../../../graphics/tests/SilentOpenGL.h"

using namespace comp_model_test;

namespace {
// A crossing or facia choice naming a material the libraries lack.
void NameMissingTimber(CommonCrossingDataClass& c, bool useModulus) {
  c.setData.SpanMaterialType = smt_Timber;
  c.setData.TimberMaterialName.Assign(QStringLiteral("Gone timber"));
  c.FixUp();
  c.setUseModulas(useModulus);
}
}  // namespace

TEST_F(CompModelTest, CrossingDataGivenByItsModulusIsNeverMissing) {
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  CrossingDataClass* crossing = m->GetMemberXYSpan(true, 1)->crossingData();
  ASSERT_TRUE(crossing);
  NameMissingTimber(*crossing, true);
  ASSERT_TRUE(crossing->hasMissingData());
  EXPECT_FALSE(model->hasMissingMemberSpanCrossingData());
  crossing->setUseModulas(false);
  EXPECT_TRUE(model->hasMissingMemberSpanCrossingData());
  EXPECT_TRUE(model->hasMissingData());

  // A deleted member is not asked.
  model->DeleteMember(m, false);
  EXPECT_FALSE(model->hasMissingMemberSpanCrossingData());
}

TEST_F(CompModelTest, ASpanFaciaIsAskedOnlyOfMembersWithACantilever) {
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  m->compData.ApplyMaterialToAllSpans = false;
  VeskCompMaterialDataClass* span = m->GetMemberXYSpan(true, 1)->materialData();
  ASSERT_TRUE(span && span->timberData() && span->timberData()->faciaData());
  NameMissingTimber(*span->timberData()->faciaData(), false);
  ASSERT_TRUE(span->timberData()->faciaData()->hasMissingData());
  EXPECT_FALSE(model->hasMissingMemberSpanFaciaData());
  m->GetMemberXYSupport(true, 2)->setSupportType(mst_Free);
  ASSERT_TRUE(m->hasCantilever());
  EXPECT_TRUE(model->hasMissingMemberSpanFaciaData());
  // The member-level facia counts only where the material is the member's.
  EXPECT_FALSE(model->hasMissingMemberFaciaData());
}

namespace {
// Records the translations that place the scene's members (those made one
// matrix level down: a member builds its own parts deeper) and the vertices.
class SceneRecorder : public SilentOpenGL {
 public:
  void PushMatrix() override { ++depth; }
  void PopMatrix() override { --depth; }
  void Translate(double x, double y, double z) override {
    if (depth == 1) translations.push_back({x, y, z});
  }
  int depth = 0;
  void Vertex(double x, double y, double z) override { vertices.push_back({x, y, z}); }
  std::vector<std::array<double, 3>> translations, vertices;
};
}  // namespace

TEST_F(CompModelTest, AMemberRestrainedTwiceByOneIsInTheSceneOnce) {
  VeskCompMemberClass* r = Add(QStringLiteral("R1"));
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  m->CreateAndAddMemberSpan(true, At(4200), At(8000));
  for (int i = 1; i <= 2; ++i) {
    SpanXRestraintDataClass* set = m->GetMemberXYSpan(true, i)->spanXRestraintData();
    ASSERT_TRUE(set);
    set->topData()->setMember(r);
  }
  m->setPitch(10);
  VeskCompModelClass scene(&job);
  scene.Update3DDrawingData(m, nullptr);
  ASSERT_EQ(scene.numberOfMembers(), 2);
  EXPECT_EQ(scene.GetCompMember(1)->markName(), QStringLiteral("R1"));
  EXPECT_EQ(scene.GetCompMember(1)->drawing3DData()->drawingData.DrawingMemberType, dmt_RestraintMember);
  EXPECT_DOUBLE_EQ(scene.GetCompMember(1)->pitch(), 0);
  EXPECT_EQ(scene.GetCompMember(2)->drawing3DData()->drawingData.DrawingMemberType, dmt_BaseMember);

  // Only the base member is drawn here, with its pitch lines.
  SceneRecorder gl;
  scene.BuildOpenGL(gl, nullptr);
  EXPECT_EQ(gl.translations.size(), 1u);
  EXPECT_EQ(gl.vertices.size(), 3u);
  EXPECT_TRUE(scene.coordinateSystemCalculated());
  scene.GetCompMember(2)->setPitch(0);
  SceneRecorder flat;
  scene.BuildOpenGL(flat, nullptr);
  EXPECT_TRUE(flat.vertices.empty());
}
