// Beam/column member models: the span layout they record and the search
// of a group tree for a layout.
#include "FeatureTestSupport.h"
#include "VeskCompMemberModel.h"

using namespace beamcolumn_test;

namespace member_model_test {

// Checks that a model matches a wanted layout only when the span count and both cantilever flags
// agree, and that a group answers for its own models and those nested below it. The fixture
// registers the classes before a test body runs, and Wanted builds the record that is passed to
// CheckSelection. Layouts are also sent through file and snapshot round trips and compared
// afterwards.
class MemberModelTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  static VeskCompMemberModelSaveDataType Wanted(int spans, bool left, bool right) {
    VeskCompMemberModelSaveDataType w;
    w.NumberOfSpans = spans;
    w.IsCantileverLeft = left;
    w.IsCantileverRight = right;
    return w;
  }
};

TEST_F(MemberModelTest, ANewModelMatchesOneSpanWithoutCantileversOnly) {
  VeskCompMemberModelClass m(nullptr);
  EXPECT_TRUE(m.CheckSelection(Wanted(1, false, false)));
  // Each record differs from the new model in one field, so a comparison that skipped that field
  // would fail here.
  for (const auto& w : {Wanted(2, false, false), Wanted(1, true, false), Wanted(1, false, true)})
    EXPECT_FALSE(m.CheckSelection(w));
  const auto a = Attributes(m);
  // Values still at their defaults are left out of the file, so a reader has to start from the
  // same defaults: one span, no cantilevers.
  for (const char* name : {"NumberOfSpans", "IsCantileverLeft", "IsCantileverRight"})
    EXPECT_FALSE(a.contains(QString::fromLatin1(name))) << name;
  // Setting the value already held must not mark the model as modified.
  m.setNumberOfSpans(1);
  EXPECT_FALSE(m.modified());
  m.setNumberOfSpans(3);
  m.setIsCantileverRight(true);
  EXPECT_TRUE(m.modified());
  auto back = ReadBack<VeskCompMemberModelClass>(m);
  EXPECT_EQ(back->numberOfSpans(), 3);
  EXPECT_TRUE(back->isCantileverRight());
  EXPECT_FALSE(back->isCantileverLeft());
  auto copy = SnapshotCopy<VeskCompMemberModelClass>(m, nullptr);
  EXPECT_TRUE(copy->CheckSelection(Wanted(3, false, true)));
}

TEST_F(MemberModelTest, AGroupFindsAMatchInASubSubGroupAndNeverInGenericModels) {
  VeskCompMemberModelGroupClass root(nullptr);
  auto* own = static_cast<VeskCompMemberModelClass*>(root.CreateAndAddMemberModel());
  own->setNumberOfSpans(2);
  auto* sub = static_cast<VeskCompMemberModelGroupClass*>(root.CreateAndAddMemberModelGroup());
  auto* subSub = static_cast<VeskCompMemberModelGroupClass*>(sub->CreateAndAddMemberModelGroup());
  EXPECT_EQ(subSub->number(), 1);
  const auto wanted = Wanted(4, true, false);
  // Nothing matches yet: the root's own model has 2 spans and both nested groups are empty.
  EXPECT_FALSE(root.CheckSelection(wanted));
  auto* deep = static_cast<VeskCompMemberModelClass*>(subSub->CreateAndAddMemberModel());
  deep->setNumberOfSpans(4);
  deep->setIsCantileverLeft(true);
  EXPECT_TRUE(root.CheckSelection(wanted));
  // The search goes down from the group asked, not up to its parent.
  EXPECT_FALSE(sub->CheckSelection(Wanted(2, false, false))) << "the match is the root's own model";
  EXPECT_TRUE(root.CheckSelection(Wanted(2, false, false)));

  // A beam/column group holding only a generic model.
  VeskCompMemberModelGroupClass holder(nullptr);
  holder.CreateAndAddMemberModel();  // a beam/column model: one span
  auto* onlyGeneric = static_cast<VeskCompMemberModelGroupClass*>(holder.CreateAndAddMemberModelGroup());
  // One span without cantilevers is what a new beam/column model would match, so the refusal below
  // comes from the model's type, not its layout.
  onlyGeneric->RestoreObject(std::make_unique<VeskMemberModelClass>(onlyGeneric));
  ASSERT_EQ(onlyGeneric->numberOfMemberModels(), 1);
  EXPECT_FALSE(onlyGeneric->CheckSelection(Wanted(1, false, false)));
  EXPECT_TRUE(holder.CheckSelection(Wanted(1, false, false)));
}

TEST_F(MemberModelTest, AGroupReadBackKeepsItsBeamColumnModels) {
  VeskCompMemberModelGroupClass root(nullptr);
  auto* m = static_cast<VeskCompMemberModelClass*>(root.CreateAndAddMemberModel());
  m->setName(QStringLiteral("Two span"));
  m->setNumberOfSpans(2);
  auto back = ReadBack<VeskCompMemberModelGroupClass>(root);
  ASSERT_EQ(back->numberOfMemberModels(), 1);
  // The dynamic cast proves the type that was read back; a generic model would give null here.
  auto* read = dynamic_cast<VeskCompMemberModelClass*>(back->GetMemberModel(1));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->numberOfSpans(), 2);
}

}  // namespace member_model_test
