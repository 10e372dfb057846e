// Taking members out of a frame: the direction of a span as beam or column,
// the chain of selected spans, its validation messages, and the geometry and
// supports the member gets.
#include "../CompModelTestSupport.h"
#include "FrameDirection.h"
#include "VeskCompSupport.h"

using namespace comp_model_test;

namespace frame_selection_test {

class FrameSelectionTest : public CompModelTest {
 protected:
  void SetUp() override {
    CompModelTest::SetUp();
    fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
  }
  VeskCompFrameNodeClass* Node(float x, float y, float z = 0) {
    VeskCompFrameNodeClass* n = fm->CreateAndAddNode({x, y, z});
    n->setName(QStringLiteral("N%1").arg(fm->numberOfNodes()));
    return n;
  }
  VeskCompFrameMemberSpanClass* Span(const char* name, VeskCompFrameNodeClass* a, VeskCompFrameNodeClass* b) {
    VeskCompFrameMemberSpanClass* s = fm->CreateAndAddMemberSpanBetween(a, b);
    s->setName(QString::fromLatin1(name));
    return s;
  }
  VeskCompMemberClass* NewMember() {
    VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
    m->setMemberType(mt_CompFrameAltGeo);
    return m;
  }
  VeskCompFrameModelClass* fm = nullptr;
};

TEST(FrameDirectionTable, ElevationGivesKindReversalAndPitch) {
  struct Row {
    double p;
    bool column, reversed;
    double pitch;
  };
  const Row rows[] = {
      {0, false, false, 0},    {30, false, false, 30}, {45, false, false, 45},   {90, true, true, 0},
      {135, false, true, -45}, {180, false, true, 0},  {225, false, true, 45},   {270, true, false, 0},
      {300, true, false, 30},  {315, false, false, -45}, {359, false, false, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p);
    const FrameDirection d = ClassifyFrameDirection(r.p);
    EXPECT_EQ(d.column, r.column);
    EXPECT_EQ(d.reversed, r.reversed);
    EXPECT_DOUBLE_EQ(d.pitch, r.pitch);
  }
  // 5000 x cos 30 = 4330.13; at 90 degrees exactly nothing.
  EXPECT_EQ(FrameProjectedLength(5000, 30), QStringLiteral("4330"));
  EXPECT_EQ(FrameProjectedLength(3000, 0), QStringLiteral("3000"));
  EXPECT_EQ(FrameProjectedLength(3000, -90), QStringLiteral("0"));
}

TEST_F(FrameSelectionTest, PitchOfADirection) {
  VeskCompFrameNodeClass* o = Node(0, 0);
  EXPECT_DOUBLE_EQ(VeskCompFrameModelClass::CalculatePitch(o, Node(0, 3000)), 90);
  EXPECT_DOUBLE_EQ(VeskCompFrameModelClass::CalculatePitch(o, Node(-1000, 0)), 180);
  EXPECT_DOUBLE_EQ(VeskCompFrameModelClass::CalculatePitch(o, Node(0, -3000)), 270);
  EXPECT_DOUBLE_EQ(VeskCompFrameModelClass::CalculatePitch(o, Node(-1000, -1000)), 225);
  // Horizontal distance from X and Z together.
  EXPECT_NEAR(VeskCompFrameModelClass::CalculatePitch(o, Node(0, 1000, 1000)), 45, 1e-9);
  EXPECT_EQ(VeskCompFrameModelClass::CalculatePitch(o, nullptr), 0);
}

TEST_F(FrameSelectionTest, ThreeSpansOutOfOrderMakeOneBeamFromEndToEnd) {
  VeskCompFrameNodeClass* n1 = Node(0, 0);
  VeskCompFrameNodeClass* n2 = Node(3000, 0);
  VeskCompFrameNodeClass* n3 = Node(6000, 0);
  VeskCompFrameNodeClass* n4 = Node(9000, 0);
  n1->setSupportTypeX(mst_Fixed);
  n1->setSupportTypeY(mst_Free);
  Span("B", n2, n3)->setSelected(true);
  Span("C", n4, n3)->setSelected(true);
  Span("A", n1, n2)->setSelected(true);
  fm->UpdateSelectedItems();
  ASSERT_TRUE(fm->ValidateSelecton(QString(), true));
  EXPECT_EQ(messages.count(), 0);
  VeskCompMemberClass* m = NewMember();
  fm->UpdateMemberData(m, false);
  // Sorted from the farthest pair's first node: N1 .. N4, or the reverse.
  const QString list = m->spanList();
  EXPECT_TRUE(list == QStringLiteral("A B C") || list == QStringLiteral("C B A")) << list.toStdString();
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("3000 3000 3000"));
  EXPECT_FALSE(m->isColumn());
  EXPECT_DOUBLE_EQ(m->pitch(), 0);
  // The fixed frame node gives a pin whose actual type is fixed.
  ASSERT_EQ(m->GetNumberOfMemberXYSupports(true), 4);
  const int atN1 = list.startsWith(QLatin1Char('A')) ? 1 : 4;
  const VeskCompMemberSupportClass* s = m->GetMemberXYSupport(true, atN1);
  EXPECT_EQ(s->gridNode(), QStringLiteral("N1"));
  EXPECT_EQ(s->supportType(), mst_Pin);
  EXPECT_EQ(s->actualSupportType(), mst_Fixed);
  EXPECT_EQ(m->GetMemberXYSupport(false, atN1)->supportType(), mst_Free);
  EXPECT_TRUE(fm->selectedNodes().empty());
}

TEST_F(FrameSelectionTest, ValidationMessages) {
  struct Row {
    const char* what;
    float offset;        // of the middle node, mm
    double rotation;     // of the second span
    bool linked;
    bool valid;
    const char* message;
  };
  const Row rows[] = {
      {"straight", 0, 0, true, true, nullptr},
      {"9.99 mm off", 9.99f, 0, true, true, nullptr},
      {"10.00 mm off", 10.0f, 0, true, false, "Selected spans are not making straight line by 10.00 mm."},
      {"rotation within 1e-6", 0, 0.0000005, true, true, nullptr},
      {"rotation 90", 0, 90, true, false, "Some of the selected spans have different Section Rotation."},
      {"not linked", 0, 0, false, false, "Some of the selected spans are not linked."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    model->RemoveFrameModel(fm);
    fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
    messages.clear();
    VeskCompFrameNodeClass* a = Node(0, 0);
    VeskCompFrameNodeClass* b = Node(3000, r.offset);
    VeskCompFrameNodeClass* c = r.linked ? b : Node(3000, 500);
    VeskCompFrameNodeClass* d = Node(6000, 0);
    Span("1", a, b)->setSelected(true);
    VeskCompFrameMemberSpanClass* second = Span("2", c, d);
    second->setSectionRotation(r.rotation);
    second->setSelected(true);
    fm->UpdateSelectedItems();
    EXPECT_EQ(fm->ValidateSelecton(QString(), true), r.valid);
    EXPECT_EQ(messages.dialogs(), r.message ? QStringList{QString::fromLatin1(r.message)} : QStringList{});
    // Asked for no messages, the same answer in silence.
    messages.clear();
    EXPECT_EQ(fm->ValidateSelecton(QString(), false), r.valid);
    EXPECT_EQ(messages.count(), 0);
  }
}

TEST_F(FrameSelectionTest, OneSpanPerMemberAsBeamOrColumn) {
  VeskCompFrameNodeClass* low = Node(0, 0);
  VeskCompFrameNodeClass* high = Node(0, 3000);
  VeskCompFrameNodeClass* far = Node(4330.127f, 2500);
  Span("COL", low, high)->setSelected(true);
  fm->UpdateSelectedItems();
  ASSERT_TRUE(fm->ValidateSelectonMC(QString(), true));
  VeskCompMemberClass* column = NewMember();
  fm->UpdateMemberData(column, true);
  // Rising at 90 degrees: a column of pitch 0 whose upper node is support 1.
  EXPECT_TRUE(column->isColumn());
  EXPECT_DOUBLE_EQ(column->pitch(), 0);
  EXPECT_EQ(column->GetMemberXYSupport(true, 1)->gridNode(), QStringLiteral("N2"));
  EXPECT_FALSE(fm->hasSelectedSpans());
  // 5000 mm rising at 30 degrees: a beam of 4330 mm and pitch 30.
  fm->SetSpansSelected(false);
  Span("RAFTER", low, far)->setSelected(true);
  fm->UpdateSelectedItems();
  VeskCompMemberClass* rafter = NewMember();
  fm->UpdateMemberData(rafter, true);
  EXPECT_FALSE(rafter->isColumn());
  EXPECT_NEAR(rafter->pitch(), 30, 1e-4);
  EXPECT_EQ(rafter->BM_lengthXAxis(), QStringLiteral("4330"));
  // Nothing selected: no member from the selection.
  EXPECT_FALSE(fm->ValidateSelectonMC(QString(), true));
  EXPECT_EQ(messages.count(), 0);
}

TEST_F(FrameSelectionTest, SectionSizeWarningOnlyWhenMessagesAreAsked) {
  VeskCompFrameNodeClass* a = Node(0, 0);
  VeskCompFrameNodeClass* b = Node(3000, 0);
  VeskCompFrameMemberSpanClass* designed = Span("1", a, b);
  designed->setSectionSize(QStringLiteral("200UB25"));
  designed->setIsDesigned(true);
  VeskCompFrameMemberSpanClass* chosen = Span("2", b, Node(6000, 0));
  chosen->setSectionSize(QStringLiteral("250UB31"));
  chosen->setSelected(true);
  fm->UpdateSelectedItems();
  const QString warning = QStringLiteral(
      "Warning: Some of the selected spans have different a Section Size \r\nthan spans already designed.");
  // Span 1 is used by another member: a warning, and still valid.
  EXPECT_TRUE(fm->ValidateSelecton(QStringLiteral("1"), true));
  EXPECT_EQ(messages.dialogs(), QStringList{warning});
  messages.clear();
  EXPECT_TRUE(fm->ValidateSelecton(QStringLiteral("1"), false));
  EXPECT_EQ(messages.count(), 0);
}

TEST_F(FrameSelectionTest, SpansOfTheCurrentMemberAndNodesOfSteelMembers) {
  VeskCompFrameNodeClass* n[5];
  for (int i = 0; i < 5; ++i) n[i] = Node(3000.0f * float(i), 0);
  Span("A", n[0], n[1]);
  Span("B", n[1], n[2])->setSelected(true);
  Span("C", n[2], n[3]);
  VeskCompMemberClass* source = model->CreateAndAddCompMember(false);
  source->setMemberType(mt_CompFrame);
  source->setFrameModel(fm);
  // Span names as the user typed them: the frame's are matched ignoring case.
  VeskCompMemberClass* taken = Add(QStringLiteral("B1"), mt_CompFrameAltGeo, source);
  taken->setSpanList(QStringLiteral("a  C"));
  const auto selected = [this] {
    QString names;
    for (int i = 1; i <= fm->numberOfMemberSpans(); ++i)
      if (fm->GetMemberSpan(i)->selected()) names += fm->GetMemberSpan(i)->name();
    return names;
  };
  model->setCurrentMember(taken);
  fm->SelectCurrentMemberSpans();
  EXPECT_EQ(selected(), QStringLiteral("AC"));
  // Through the model: every frame model, one without such spans too.
  VeskCompFrameModelClass* empty = model->CreateAndAddFrameModel(fmt_MultiFrame);
  fm->SetSpansSelected(false);
  model->SelectCurrentMemberSpans();
  EXPECT_EQ(selected(), QStringLiteral("AC"));
  EXPECT_EQ(empty->numberOfSelectedMemberSpans(), 0);
  // A member not taken from a frame selects nothing, whatever its span list.
  VeskCompMemberClass* plain = Add(QStringLiteral("B2"));
  plain->setSpanList(QStringLiteral("B"));
  model->setCurrentMember(plain);
  fm->SelectCurrentMemberSpans();
  EXPECT_EQ(selected(), QString());

  // Supports of steel members taken from this frame mark their nodes; a
  // timber member's and another frame's steel member's do not. Members
  // taken from one frame member share its material, so each has its own.
  VeskCompFrameModelClass* other = model->CreateAndAddFrameModel(fmt_SpaceGass);
  const auto supportedAt = [&](const char* mark, VeskCompFrameModelClass* frame, SpanMaterialTypeSet material,
                               const char* a, const char* b) {
    VeskCompMemberClass* from = model->CreateAndAddCompMember(false);
    from->setMemberType(mt_CompFrame);
    from->setFrameModel(frame);
    VeskCompMemberClass* m = Add(QString::fromLatin1(mark), mt_CompFrameAltGeo, from);
    m->GetMemberXYSpan(true, 1)->materialData()->setSpanMaterialType(material);
    m->GetMemberXYSupport(true, 1)->setGridNode(QString::fromLatin1(a));
    m->GetMemberXYSupport(true, 2)->setGridNode(QString::fromLatin1(b));
    return m;
  };
  ASSERT_TRUE(supportedAt("S1", fm, smt_Steel, "n1", "N3")->hasSteel());
  ASSERT_FALSE(supportedAt("T1", fm, smt_Timber, "N2", "N2")->hasSteel());
  supportedAt("S2", other, smt_Steel, "N4", "N4");
  n[4]->setSelected(true);
  fm->SelectNodesWithCompMembersForConnect();
  QStringList nodes;
  for (VeskCompFrameNodeClass* nd : n)
    if (nd->selected()) nodes << nd->name();
  EXPECT_EQ(nodes, (QStringList{QStringLiteral("N1"), QStringLiteral("N3")}));
}

}  // namespace frame_selection_test
