// The member-level checks of the automatic size selection and of draft
// members bearing on each other in the framing plan.
#include <algorithm>

#include "Dimension.h"
#include "MemberChecksTestSupport.h"
#include "SteelMaterialSize.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskNode.h"

using namespace member_checks_test;

namespace {

// A job whose framing plan holds named nodes.
class SelectionPlanJob : public beamcolumn_test::TestCompJobClass {
 public:
  VeskNodeClass* FindPlanNodeByName(const QString& name) const override {
    for (const auto& n : nodes)
      if (n->name() == name) return n.get();
    return nullptr;
  }
  void AddNode(const QString& name, double x, double y) {
    nodes.push_back(std::make_unique<VeskNodeClass>(nullptr));
    nodes.back()->setName(name);
    nodes.back()->setPoint(TPoint3D{float(x), float(y), 0});
  }
  std::vector<std::unique_ptr<VeskNodeClass>> nodes;
};

class MemberSelectionChecksTest : public MemberChecksTest {
 protected:
  void SetUp() override {
    MemberChecksTest::SetUp();
    model = std::make_unique<ChecksModelClass>(&job);
    auto library = std::make_unique<VeskCompCommonDataCollectionClass>(model.get());
    library->SetDefaults();
    compLibrary = library.get();
    model->setCommonDataCollection(std::move(library));
  }
  // Only the named steps of the kind's setup take part.
  VeskCompAutoSelectClass* Apply(AutoSelectTypeSet kind, std::initializer_list<AutoSelectItemTypeSet> steps) {
    VeskCompAutoSelectClass* setup = compLibrary->GetAutoSelectByType(kind);
    for (int i = 1; i <= setup->numberOfAutoSelectItems(); ++i) {
      VeskCompAutoSelectItemClass* item = setup->GetAutoSelectItem(i);
      item->setApply(std::find(steps.begin(), steps.end(), item->selectType()) != steps.end());
    }
    return setup;
  }
  std::unique_ptr<ChecksModelClass> model;
  VeskCompCommonDataCollectionClass* compLibrary = nullptr;
};

}  // namespace

TEST_F(MemberSelectionChecksTest, EveryAppliedStepNeedsAPreferredCandidate) {
  VeskCompMemberClass* b2 = model->Add(ValidB2(model.get()));
  MemberSpanSteelDataClass* steel = b2->materialData()->steelData();
  // No step applied: nothing is preferred.
  Apply(ast_Steel, {});
  EXPECT_FALSE(b2->ValidateAutoMaterialProperty());
  // The grade step alone always passes.
  Apply(ast_Steel, {asit_SteelGrade});
  EXPECT_TRUE(b2->ValidateAutoMaterialProperty());
  // The size step asks its candidate; none yet is no preferred value.
  VeskCompAutoSelectClass* sizes = Apply(ast_Steel, {asit_SteelSize, asit_SteelGrade});
  EXPECT_FALSE(b2->ValidateAutoMaterialProperty());
  ASSERT_TRUE(steel->ResetMaterialProperty(*sizes, asit_SteelSize));
  ASSERT_TRUE(steel->autoMaterialSize());
  EXPECT_TRUE(b2->ValidateAutoMaterialProperty());
  steel->autoMaterialSize()->setPreference(false);
  EXPECT_FALSE(b2->ValidateAutoMaterialProperty());
  // The number-of step has no preference: first, it leaves the result false.
  Apply(ast_Steel, {asit_SteelNumberOf});
  EXPECT_FALSE(b2->ValidateAutoMaterialProperty());

  // Timber reads the timber setup.
  VeskCompMemberClass* b1 = model->Add(ValidB1(model.get()));
  MemberSpanTimberDataClass* timber = b1->materialData()->timberData();
  VeskCompAutoSelectClass* depths = Apply(ast_Timber, {asit_TimberDepth});
  ASSERT_TRUE(timber->ResetMaterialProperty(*depths, asit_TimberDepth));
  ASSERT_TRUE(timber->autoMaterialDepth());
  EXPECT_TRUE(b1->ValidateAutoMaterialProperty());
  timber->autoMaterialDepth()->setPreference(false);
  EXPECT_FALSE(b1->ValidateAutoMaterialProperty());

  // Without the module's library there is no setup.
  auto alone = ValidB2(&job);
  EXPECT_FALSE(alone->ValidateAutoMaterialProperty());
}

TEST_F(MemberSelectionChecksTest, ADraftMemberBearsWhereASupportNodeLiesOnTheLine) {
  SelectionPlanJob plan;
  plan.AddNode(QStringLiteral("A1"), 0, 0);
  plan.AddNode(QStringLiteral("A3"), 6000, 0);
  plan.AddNode(QStringLiteral("B2"), 3000, 9);    // 9 mm off the line
  plan.AddNode(QStringLiteral("C2"), 3000, 11);   // 11 mm off
  plan.AddNode(QStringLiteral("D2"), 7000, 0);    // beyond the end
  plan.AddNode(QStringLiteral("B9"), 3000, 4000);
  ChecksModelClass draftModel(&plan);
  const auto add = [&](MemberTypeSet type, const QString& first, const QString& last) {
    VeskCompMemberClass* m = draftModel.Add(BuildB1(&draftModel));
    m->setMemberType(type);
    m->GetMemberXYSupport(true, 1)->setGridNode(first);
    m->GetMemberXYSupport(true, 2)->setGridNode(last);
    return m;
  };
  VeskCompMemberClass* girder = add(mt_CompDraft, QStringLiteral("A1"), QStringLiteral("A3"));
  const struct {
    MemberTypeSet type;
    const char* node;
    bool bears;
  } cases[] = {{mt_CompDraft, "B2", true},        {mt_CompDraft, "C2", false},
               {mt_CompDraft, "D2", false},       {mt_CompDraftAltGeo, "B2", true},
               {mt_CompDraftAltSize, "B2", false}, {mt_Comp, "B2", false}};
  for (const auto& c : cases) {
    VeskCompMemberClass* joist = add(c.type, QStringLiteral("B9"), QLatin1String(c.node));
    EXPECT_EQ(girder->MemberIntersectWithMember(joist), c.bears) << c.type << " " << c.node;
  }
  VeskCompMemberClass* joist = add(mt_CompDraft, QStringLiteral("B9"), QStringLiteral("B2"));
  EXPECT_FALSE(girder->MemberIntersectWithMember(girder)) << "not with itself";
  EXPECT_FALSE(joist->MemberIntersectWithMember(nullptr));
  // Only a draft member or its size alternative has a line to bear on.
  girder->setMemberType(mt_Comp);
  EXPECT_FALSE(girder->MemberIntersectWithMember(joist));
  girder->setMemberType(mt_CompDraftAltSize);
  EXPECT_TRUE(girder->MemberIntersectWithMember(joist));
  // A support node missing from the plan gives no line.
  girder->GetMemberXYSupport(true, 2)->setGridNode(QStringLiteral("Z9"));
  EXPECT_FALSE(girder->MemberIntersectWithMember(joist));
}

TEST_F(MemberSelectionChecksTest, EveryManufacturedProductIsSelectedByItsCodes) {
  struct Case {
    TimberType type;
    AutoSelectTypeSet kind;
  };
  // Webbed beams and panels are manufactured products as I-beams are: the
  // dialogs offer them the code setup, so the member's own check must read
  // it too (it read the sawn setup, and no webbed beam ever passed).
  const Case cases[] = {{SST, ast_Timber}, {RT, ast_RoundTimber}, {MIB, ast_ITimber},
                        {MTB, ast_ITimber}, {PWB, ast_ITimber},    {MCL, ast_ITimber}};
  for (const Case& c : cases) {
    VeskCompMemberClass* m = model->Add(ValidB1(model.get()));
    TimberMaterialClass* product = job.AddTimber(QStringLiteral("Product %1").arg(int(c.type)), c.type);
    m->materialData()->timberData()->setMaterial(product);
    EXPECT_EQ(m->autoSelectType(), c.kind) << int(c.type);
  }

  // A webbed beam: the code step's candidate is checked and put in place.
  TimberMaterialClass* webbed = job.AddTimber(QStringLiteral("Webbed"), PWB);
  TimberWebbedBeamCodeClass* first = webbed->CreateAndAddWebbedBeamCode();
  first->setName(QStringLiteral("W300"));
  TimberWebbedBeamCodeClass* second = webbed->CreateAndAddWebbedBeamCode();
  second->setName(QStringLiteral("W400"));
  VeskCompMemberClass* m = model->Add(ValidB1(model.get()));
  MemberSpanTimberDataClass* t = m->materialData()->timberData();
  t->setMaterial(webbed);
  t->setMaterialCode(first);
  Apply(ast_ITimber, {asit_TimberICode});
  m->AutoResetMaterialProperty(asit_TimberICode);
  ASSERT_EQ(t->autoMaterialCode(), first);
  EXPECT_TRUE(m->ValidateAutoMaterialProperty()) << "a preferred code";
  first->setPreference(false);
  EXPECT_FALSE(m->ValidateAutoMaterialProperty());
  t->setMaterialCode(second);
  m->SetAutoMaterialProperty();
  EXPECT_EQ(t->materialCode(), first) << "the candidate code, not sawn sizes, goes into the member";
}
