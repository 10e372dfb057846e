// Links of a joint member to beam/column members: the refresh from the
// beam/column model, the link checks, entries of a member and their files.
#include <map>
#include <tuple>

#include "JointSteelDataFromComp.h"
#include "SteelTestSupport.h"
#include "VeskCompMemberReads.h"

using namespace connection_test;

namespace {

// A beam/column member filled by hand.
struct FakeCompMember {
  QString mark = QStringLiteral("B1"), description = QStringLiteral("Portal rafter");
  bool held = false;
  QList<VeskCompReadSpanSteel> spans;
  QList<VeskCompReadSupport> supports;
  QList<VeskCompReadHeading> headings;
  // One combination number serves both axes, as criticalCombination() ignores its axis argument.
  int critical = 2;
  // (axis X?, combination, support) -> (force, moment)
  std::map<std::tuple<bool, int, int>, std::pair<double, double>> reactions;
};

// Callers count spans, supports and headings from 1 and the lists count from 0, so the accessors
// subtract 1. QList::value() answers an index outside the list with a default-constructed entry,
// so span 0 or span 4 of three can be asked for without a crash.
class FakeCompReadMember : public IVeskCompReadMember {
 public:
  explicit FakeCompReadMember(const FakeCompMember& m) : m_(m) {}
  QString markName() const override { return m_.mark; }
  QString description() const override { return m_.description; }
  bool isHeld() const override { return m_.held; }
  int stateIndex() const override { return 3; }
  int numberOfSpans() const override { return int(m_.spans.size()); }
  VeskCompReadSpanSteel spanSteel(int span) const override { return m_.spans.value(span - 1); }
  // Span s lies between supports s and s + 1. With supports free, pinned, free, fixed, span 1
  // touches supports 1 and 2 and gives {1}, while span 3 touches 3 and 4 and gives {2}.
  QList<int> endSupports(int span) const override {
    // The supports not free at the span's two ends, counted among those not free.
    QList<int> result;
    int counted = 0;
    for (int i = 1; i <= int(m_.supports.size()); ++i) {
      // A free support is skipped before the count goes up, so it takes no number. These numbers
      // must agree with those GetReactionIndex() accepts, or a reaction would be compared with the
      // wrong span ends.
      if (m_.supports[i - 1].isFree()) continue;
      ++counted;
      if (i == span || i == span + 1) result << counted;
    }
    return result;
  }
  int numberOfSupports() const override { return int(m_.supports.size()); }
  VeskCompReadSupport support(int i) const override { return m_.supports.value(i - 1); }
  // Goes the other way from endSupports(): from a reaction number to the support's place in the
  // full list. For the fixture's supports 1 gives 2, 2 gives 4 and 3 gives 0, which stands for no
  // such reaction.
  int GetReactionIndex(int n) const override {
    int counted = 0;
    for (int i = 1; i <= int(m_.supports.size()); ++i)
      if (!m_.supports[i - 1].isFree() && ++counted == n) return i;
    return 0;
  }
  int numberOfHeadings() const override { return int(m_.headings.size()); }
  VeskCompReadHeading heading(int i) const override { return m_.headings.value(i - 1); }
  int criticalCombination(VeskCompReadAxis) const override { return m_.critical; }
  // The support here is the place in the full list, free ones included, as in the keys of the map.
  // When there is no entry the result is false and force and moment keep what the caller had in
  // them.
  bool reaction(VeskCompReadAxis axis, int combination, int support, double& force, double& moment) const override {
    const auto it = m_.reactions.find({axis == VeskCompReadAxis::X, combination, support});
    if (it == m_.reactions.end()) return false;
    force = it->second.first;
    moment = it->second.second;
    return true;
  }

 private:
  // Held by reference, so the filled member must outlive this reader, and later edits to it show
  // through.
  const FakeCompMember& m_;
};

class FakeCompReadModel : public IVeskCompReadModel {
 public:
  // Each call makes a new reader over the model's one member, so the result must not outlive the
  // model. An empty or different mark gives null.
  std::unique_ptr<IVeskCompReadMember> MemberByMark(const QString& mark) const override {
    if (mark.compare(member.mark, Qt::CaseInsensitive) != 0) return nullptr;
    return std::make_unique<FakeCompReadMember>(member);
  }
  int numberOfFrameModels() const override { return 0; }
  QString frameModelName(int) const override { return QString(); }
  QList<VeskCompReadNode> frameModelNodes(int) const override { return {}; }
  // Tests change this directly, before the refresh that is to see the change.
  FakeCompMember member;
};

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterConnectionClasses();
    // The tests compare the whole message list, so a message left by an earlier test would make
    // them fail.
    VeskHeadlessMessages().clear();
    // Span 1 of steel, span 2 of timber; supports free, pinned, free, fixed.
    FakeCompMember& m = comp.member;
    // Three spans go with four supports. The third is steel again, so that support 4 has a steel
    // span whose end it is.
    m.spans = {{true, QStringLiteral("Universal Columns"), QStringLiteral("310UC118"), QStringLiteral("300")},
               {false, {}, {}, {}},
               {true, QStringLiteral("Universal Columns"), QStringLiteral("310UC118"), QStringLiteral("300")}};
    m.supports = {{0, QStringLiteral("A")}, {1, QStringLiteral("B")}, {0, QStringLiteral("C")}, {2, QStringLiteral("D")}};
    // The first combination has a blank name.
    m.headings = {{QString(), QStringLiteral(""), 0, 1},
                  {QStringLiteral("1.2G+1.5Q"), QStringLiteral("+1.2G+1.5Q"), -12.5, 2},
                  {QStringLiteral("0.9G+Wu"), QStringLiteral("+0.9G+Wu"), 4, 3}};
    // Combination 1 has no entries, and support 4 has none for the other axis, so reaction()
    // returns false for those.
    m.reactions[{true, 2, 2}] = {48.2, 0};
    m.reactions[{false, 2, 2}] = {3.5, 1.25};
    m.reactions[{true, 3, 2}] = {-20.1, 0};
    m.reactions[{true, 2, 4}] = {61.0, 35.5};
    m.reactions[{true, 3, 4}] = {-25.0, -14.0};
  }
  // The order of these fields matters: the member takes the job's address, the joint takes the
  // member's, and the initializer of registered needs both already built.
  TestSteelJobClass job;
  TestConnectionMemberClass member{&job};
  TestJointClass joint{&member};
  // The comma expression puts the joint into the member's list while the fixture is being
  // constructed; the bool itself only carries that assignment.
  bool registered = (member.joints = {&joint}, true);
  FakeCompReadModel comp;
};

}  // namespace

TEST_F(LinkTest, AStartedBeamGivesItsSectionAndOneReactionPerNamedCombination) {
  ColumnSteelDataFromCompClass link(&member);
  link.setMarkName(QStringLiteral("b1"));  // marks match without regard to case
  // Span and reaction are set after the mark because a new mark resets both to 0.
  link.setSpanNumber(1);
  link.setReactionNumber(1);
  link.UpdateMaterialData(&comp);
  EXPECT_FALSE(link.markNotFound());
  EXPECT_EQ(link.markDescription(), QStringLiteral("Portal rafter"));
  EXPECT_EQ(link.steelSize(), QStringLiteral("310UC118"));
  ASSERT_TRUE(link.isSet());
  EXPECT_TRUE(link.compCalculated());
  // This is the model's own combination number, not a place in the link's records: combination 2
  // is record 1 here, since the blank one was left out.
  EXPECT_EQ(link.criticalCase(), 2);
  EXPECT_FALSE(link.reactionNotValid());
  // Reaction 1 is support 2 (the first that is not free); the blank first
  // combination gives no record.
  ASSERT_EQ(link.numberOfReactioData(), 2);
  // Name and axial force come from the heading, using its second text with the leading plus. The X
  // reaction fills shearX and momentX, the other axis shearY and momentY.
  const ReactioDataClass* r = link.GetReactioData(1);
  EXPECT_EQ(r->name(), QStringLiteral("+1.2G+1.5Q"));
  EXPECT_EQ(r->axial(), -12.5);
  EXPECT_EQ(r->shearX(), 48.2);
  EXPECT_EQ(r->shearY(), 3.5);
  EXPECT_EQ(r->momentY(), 1.25);
  EXPECT_EQ(link.GetReactioData(2)->name(), QStringLiteral("+0.9G+Wu"));
  EXPECT_EQ(link.GetReactioData(2)->shearX(), -20.1);
  EXPECT_TRUE(link.ValidateCompMaterial(nullptr, nullptr, QString(), true));

  // Reaction 2 is support 4; it stands at an end of span 3, not of span 1.
  link.setReactionNumber(2);
  link.UpdateMaterialData(&comp);
  EXPECT_EQ(link.GetReactioData(1)->shearX(), 61.0);
  EXPECT_EQ(link.GetReactioData(1)->momentX(), 35.5);
  // endSupports(1) gives {1}, which lacks reaction 2. The records are still filled, so a reaction
  // at the wrong span is flagged and not dropped.
  EXPECT_TRUE(link.reactionNotValid());
  // Reaction 3 does not exist.
  link.setReactionNumber(3);
  link.UpdateMaterialData(&comp);
  // GetReactionIndex(3) gives 0, and the refresh also removes the two records of the previous
  // reaction.
  EXPECT_TRUE(link.reactionNotFound());
  EXPECT_EQ(link.numberOfReactioData(), 0);
  EXPECT_FALSE(link.ValidateCompSelection(nullptr, QStringLiteral("J1 "), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("J1 Selected member reaction from VESKcomp can not be found.")});
}

TEST_F(LinkTest, AHeldBeamGivesItsSectionButNoReactions) {
  comp.member.held = true;
  ColumnSteelDataFromCompClass link(&member);
  link.setMarkName(QStringLiteral("B1"));
  link.setSpanNumber(1);
  link.setReactionNumber(1);
  link.UpdateMaterialData(&comp);
  EXPECT_TRUE(link.isSet());
  EXPECT_EQ(link.numberOfReactioData(), 0);
  EXPECT_FALSE(link.compCalculated());
}

TEST_F(LinkTest, TheChecksReportWhatTheRefreshCouldNotFind) {
  const struct {
    const char* mark;
    int span, reaction;
    const char* message;  // of ValidateCompSelection; empty: passes
  } cases[] = {
      // An empty mark is also not found, which is reported first.
      {"", 1, 1, "Selected member from VESKcomp can not be found."},
      // A mark that is gone is named.
      {"B9", 1, 1, "Selected member B9 from VESKcomp can not be found."},
      {"B1", 0, 1, "Selected member span from VESKcomp can not be found."},
      {"B1", 4, 1, "Selected member span from VESKcomp can not be found."},
      {"B1", 2, 1, "Selected member span from VESKcomp is not of steel material type."},
      {"B1", 1, 0, "Selected member reaction from VESKcomp can not be found."},
      {"B1", 1, 1, ""},
  };
  // A new link for each case keeps results of one refresh out of the next. The rows follow the
  // order of the checks: mark, span, steel, then reaction.
  for (const auto& c : cases) {
    ColumnSteelDataFromCompClass link(&member);
    link.setMarkName(QLatin1String(c.mark));
    link.setSpanNumber(c.span);
    link.setReactionNumber(c.reaction);
    link.UpdateMaterialData(&comp);
    // Cleared after the refresh, so that the comparison below sees only what
    // ValidateCompSelection() reports.
    VeskHeadlessMessages().clear();
    // An empty text has the terminating zero as its first character, which marks the case that
    // must pass.
    const bool pass = *c.message == 0;
    EXPECT_EQ(link.ValidateCompSelection(nullptr, QString(), true), pass) << c.mark << c.span << c.reaction;
    EXPECT_EQ(MessageTexts(), pass ? QStringList() : QStringList{QString::fromLatin1(c.message)});
  }
  // A timber span fails before any material test, also in the lighter check.
  ColumnSteelDataFromCompClass timber(&member);
  timber.setMarkName(QStringLiteral("B1"));
  timber.setSpanNumber(2);
  // No reaction number has been set on this link, yet the span's material is the one thing
  // reported.
  timber.UpdateMaterialData(&comp);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(timber.ValidateCompMaterialUTR(nullptr, nullptr, QString(), true));
  EXPECT_EQ(MessageTexts(),
            QStringList{QStringLiteral("Selected member span from VESKcomp is not of steel material type.")});
}

TEST_F(LinkTest, AnAngleSpanPassesTheLightCheckButNotTheDesignCheck) {
  comp.member.spans[0] = {true, QStringLiteral("Equal Angles"), QStringLiteral("90x90x8EA"), QStringLiteral("300")};
  ColumnSteelDataFromCompClass link(&member);
  link.setMarkName(QStringLiteral("B1"));
  link.setSpanNumber(1);
  link.setReactionNumber(1);
  link.UpdateMaterialData(&comp);
  // Messages are not cleared between the two checks, so the single message expected below also
  // shows that the light check reported nothing.
  EXPECT_TRUE(link.ValidateCompMaterialUTR(nullptr, nullptr, QString(), true));
  EXPECT_FALSE(link.ValidateCompMaterial(nullptr, nullptr, QString(), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("CANNOT design joint for selected span material type.\rYou have "
                                                       "to select material type of either \rUniversal Beam, Universal "
                                                       "Column.")});
}

TEST_F(LinkTest, ANewMarkClearsSpanAndReaction) {
  ColumnSteelDataFromCompClass link(&member);
  link.setMarkName(QStringLiteral("B1"));
  link.setSpanNumber(2);
  link.setReactionNumber(1);
  // There is no refresh in this test: the setter itself does the reset, before anything is looked
  // up in the model.
  link.setMarkName(QStringLiteral("B2"));
  EXPECT_EQ(link.spanNumber(), 0);
  EXPECT_EQ(link.reactionNumber(), 0);
  // The description marks the member nothing to calculate; the span does.
  member.setCalculated(true);
  link.setMarkDescription(QStringLiteral("another"));
  EXPECT_TRUE(member.calculated());
  // The span was reset to 0 above, so 3 is a real change, and it reaches the parent member's
  // calculated flag.
  link.setSpanNumber(3);
  EXPECT_FALSE(member.calculated());
}

TEST_F(LinkTest, EntriesServeTheJointsAndWriteOnlyLinksWithAJoint) {
  TestJointClass apex(&member);
  apex.setName(QStringLiteral("Apex"));
  apex.type = jt_ApexEqual;
  joint.setName(QStringLiteral("Base"));
  joint.type = jt_Simple;
  // The order here sets the order of the rafter links: link 1 belongs to the simple joint and link
  // 2 to the apex. The list must be complete before the entry is created from it.
  member.joints = {&joint, &apex};
  auto entry = JointSteelDataFromCompClass::CreateJointSteelDataFromComp(&member);
  ASSERT_EQ(entry->numberOfRafterSteelData(), 2);
  EXPECT_EQ(entry->FindRafterSteelDataForJoint(&apex), entry->GetRafterSteelData(2));
  EXPECT_TRUE(entry->ApplyForJoint(&apex));
  entry->GetRafterSteelData(2)->setToApply(false);
  EXPECT_FALSE(entry->ApplyForJoint(&apex));
  entry->GetRafterSteelData(2)->setToApply(true);

  // The column link first, then the rafter links of joints that are not simple.
  entry->columnSteelData()->setMarkName(QStringLiteral("B1"));
  entry->columnSteelData()->setSpanNumber(1);
  entry->columnSteelData()->setReactionNumber(1);
  entry->UpdateMaterialData(&comp);
  // The column link is complete and passes. Both rafter links lack a mark, but link 1 belongs to a
  // simple joint, so only the apex link is reported, with "rafter data - " added to the caller's
  // prefix.
  EXPECT_FALSE(entry->Validate(nullptr, QStringLiteral("J - "), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("J - rafter data - Selected member from VESKcomp can not be found.")});

  // A link whose joint is gone is not written; the others find their joint
  // again by name.
  entry->GetRafterSteelData(2)->setMarkName(QStringLiteral("B1"));
  // The pointer and the stored name are both cleared, so nothing remains by which this link could
  // find a joint.
  entry->GetRafterSteelData(1)->setConnectJoint(nullptr);
  entry->GetRafterSteelData(1)->rafterLinkData.ConnectJointName.Clear();
  entry->StoreSaveData();
  auto read = ReadBack<JointSteelDataFromCompClass>(*entry);
  ASSERT_TRUE(read);
  // The links close up on reading: what was link 2 is now link 1.
  ASSERT_EQ(read->numberOfRafterSteelData(), 1);
  EXPECT_EQ(read->GetRafterSteelData(1)->connectJointName(), QStringLiteral("Apex"));
  EXPECT_EQ(read->GetRafterSteelData(1)->markName(), QStringLiteral("B1"));
  EXPECT_EQ(read->columnSteelData()->spanNumber(), 1);
  // The refresh results are not in the file.
  EXPECT_EQ(read->columnSteelData()->numberOfReactioData(), 0);
  // The fake reports state 3 to a refresh, so -1 shows that the value was not carried through the
  // file.
  EXPECT_EQ(read->columnSteelData()->stateIndex(), -1);
  // The parent comes first, because FixUp() finds the joint by name among that member's joints.
  read->setParent(&member);
  read->FixUp();
  EXPECT_EQ(read->GetRafterSteelData(1)->connectJoint(), &apex);

  // A snapshot keeps the reactions.
  auto copy = SnapshotCopy<JointSteelDataFromCompClass>(*entry, &member);
  EXPECT_EQ(copy->columnSteelData()->numberOfReactioData(), 2);
  EXPECT_EQ(copy->columnSteelData()->GetReactioData(1)->shearX(), 48.2);
  // Unlike the file, the snapshot also keeps the link that has no joint.
  EXPECT_EQ(copy->numberOfRafterSteelData(), 2);
}
