// The framing-plan member editor on a real framing plan of the job: spans
// picked as in the 3D view become a member whose lengths and supports come
// from the plan, a broken selection is refused with the plan's message,
// one alternative per span, and the reverse button turns a member round.
#include "BracingFramingPlan.h"
#include "BracingRegistration.h"
#include "CompFramingPlan.h"
#include "CompWindowTestSupport.h"
#include "DraftPlanTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskCompDraftMemberEditor.h"
#include "VeskCompSupport.h"

namespace {

using namespace comp_window_test;

class DraftEditorOnPlanTest : public draft_plan_test::RealPlanFixture {
 protected:
  VeskDraftSpanClass* Span(float x1, float x2, float z1 = 0, float z2 = 0) {
    CreateNewItemDataType r;
    r.StartPoint = {x1, 0, z1};
    r.EndPoint = {x2, 0, z2};
    VeskDraftSpanClass* s = real->CreateAndAddDraftSpan(r);
    s->setDescription(QStringLiteral("Joist"));
    return s;
  }
  // The spans picked in the 3D view, the first alone, the rest with Shift.
  void Pick(std::initializer_list<VeskDraftSpanClass*> spans) {
    Qt::KeyboardModifiers shift = Qt::NoModifier;
    Draft().RefreshControls();
    for (VeskDraftSpanClass* s : spans) {
      Draft().PickObject(shift, int(s->displayListName()));
      shift = Qt::ShiftModifier;
    }
    Draft().UpdateActions();
  }
  // The stand-in create dialog adds the mark and makes it current.
  std::unique_ptr<TestDialog> CreateDialog(const QString& mark) {
    auto create = std::make_unique<TestDialog>(VeskCompDialogSet::NewMember, true);
    create->onOpen = [this, mark](int) {
      VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
      m->setMarkName(mark);
      model->setCurrentMember(m);
      return true;
    };
    return create;
  }
};

TEST_F(DraftEditorOnPlanTest, TheJobFindsItsPlanAndPickedSpansBecomeAPrimary) {
  EXPECT_EQ(CompFramingPlanOf(road->model()), static_cast<IVeskCompFramingPlan*>(real));
  VeskDraftSpanClass* a = Span(0, 3000);
  VeskDraftSpanClass* b = Span(3000, 7000);
  Span(0, 2000, 4000, 4000);
  const auto create = CreateDialog(QStringLiteral("J1"));
  Pick({a, b});
  EXPECT_EQ(NumberOfSelectedDraftSpans(*real), 2);
  ASSERT_TRUE(Draft().ActionPrimary->isEnabled());
  Draft().ActionPrimary->trigger();
  VeskCompMemberClass* j1 = Mark(QStringLiteral("J1"));
  ASSERT_NE(j1, nullptr);
  EXPECT_EQ(j1->memberType(), mt_CompDraft);
  EXPECT_EQ(j1->spanList(), a->name() + QLatin1Char(' ') + b->name());
  // 3000 and 7000 - 3000 from the plan's nodes.
  EXPECT_EQ(j1->BM_lengthXAxis().trimmed(), QStringLiteral("3000 4000"));
  EXPECT_EQ(j1->GetMemberXYSupport(true, 1)->gridNode(), a->INode()->name());
  EXPECT_EQ(j1->GetMemberXYSupport(true, 3)->gridNode(), b->JNode()->name());
  EXPECT_TRUE(a->isDesigned());
  EXPECT_TRUE(b->isDesigned());
  EXPECT_FALSE(real->GetDraftSpan(3)->isDesigned());
  // The new member is current and its spans show as the selection.
  EXPECT_EQ(model->currentMember(), j1);
  EXPECT_TRUE(a->selected());
  EXPECT_TRUE(b->selected());
  EXPECT_FALSE(real->GetDraftSpan(3)->selected());
}

TEST_F(DraftEditorOnPlanTest, ABrokenSelectionIsRefusedWithThePlansMessage) {
  VeskDraftSpanClass* left = Span(0, 3000);
  VeskDraftSpanClass* right = Span(3000, 6000);
  VeskDraftSpanClass* stem = Span(3000, 3000, 0, 2000);
  const auto create = CreateDialog(QStringLiteral("J1"));
  Pick({left, right, stem});
  VeskHeadlessMessages().clear();
  Draft().ActionPrimary->trigger();
  EXPECT_EQ(create->opened, 0);
  EXPECT_EQ(model->numberOfMembers(), 0);
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
  EXPECT_EQ(texts, QStringList{QStringLiteral("Some of the selected spans are not linked.")});
}

TEST_F(DraftEditorOnPlanTest, OneAlternativePerPickedSpanAndTheReverseButton) {
  VeskDraftSpanClass* a = Span(0, 3000);
  VeskDraftSpanClass* b = Span(3000, 7000);
  VeskDraftSpanClass* c = Span(0, 2500, 4000, 4000);
  {
    const auto create = CreateDialog(QStringLiteral("J1"));
    Pick({a, b});
    Draft().ActionPrimary->trigger();
  }
  VeskCompMemberClass* j1 = Mark(QStringLiteral("J1"));
  ASSERT_NE(j1, nullptr);
  model->setCurrentMember(j1);
  Pick({a, c});
  ASSERT_TRUE(Draft().ActionMultipleCurrent->isEnabled());
  Draft().ActionMultipleCurrent->trigger();
  QStringList lengths;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    if (m && m->memberType() == mt_CompDraftAltGeo) lengths << m->BM_lengthXAxis().trimmed();
  }
  lengths.sort();
  EXPECT_EQ(lengths, (QStringList{"2500", "3000"}));
  EXPECT_EQ(calculateAll, 1);
  EXPECT_TRUE(c->isDesigned());

  // Turned round: 4000 then 3000, the far node first.
  model->setCurrentMember(j1);
  Draft().RefreshControls();
  ASSERT_TRUE(Draft().btnReverseOrder->isEnabled());
  Draft().btnReverseOrder->click();
  EXPECT_EQ(j1->BM_lengthXAxis().trimmed(), QStringLiteral("4000 3000"));
  EXPECT_EQ(j1->spanList(), b->name() + QLatin1Char(' ') + a->name());
  EXPECT_EQ(j1->GetMemberXYSupport(true, 1)->gridNode(), b->JNode()->name());
  EXPECT_TRUE(j1->reverseSpanOrder());
}

}  // namespace
