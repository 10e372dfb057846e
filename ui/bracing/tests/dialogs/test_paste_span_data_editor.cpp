// The paste span data editor: every choice ticked at the start but what
// the copied span lacks (material, a beam/column member), which stays off
// through "Select all"; OK gives the ticked and enabled ones. A span that
// has both offers both, ticked.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskBracingPasteSpanDataEditor.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Checks which choices the paste dialog offers for the span set as the plan's copy span, and the
// bit set it returns on OK. The first test copies a bare span, so the material and member choices
// are disabled; the second builds a span that has both. Each sets the copy span before
// InitialiseData, from which the dialog takes its choices. The select and unselect buttons are
// then tried against enabled and disabled boxes.
TEST(PasteSpanDataEditorTest, WhatTheCopiedSpanLacksStaysOff) {
  WidgetTestApp();
  bracing_test::PlanJob p;
  VeskDraftSpanClass* span = p.plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, 0}, {3000, 0, 0}, true));
  p.plan->setCopyDraftSpan(span);
  ASSERT_FALSE(span->materialData());
  VeskSystemDataClass settings{nullptr};
  TFormVeskBracingPasteSpanDataEditor d;
  d.setBracingModel(p.plan);
  d.InitialiseData(&p.job, &p.job, &settings);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Paste span data editor"));
  QCheckBox* material = d.chbPaste[psdt_Material];
  EXPECT_EQ(material->text(), QStringLiteral("Paste material data"));
  EXPECT_FALSE(material->isEnabled());
  EXPECT_FALSE(material->isChecked());
  EXPECT_FALSE(d.chbPaste[psdt_CompMember]->isEnabled()) << "no member linked";
  EXPECT_TRUE(d.chbPaste[psdt_Description]->isChecked());
  d.btnUnselectAll->click();
  EXPECT_FALSE(d.chbPaste[psdt_Color]->isChecked());
  d.btnSelectAll->click();
  EXPECT_FALSE(material->isChecked()) << "Select all leaves it off";
  EXPECT_TRUE(d.chbPaste[psdt_Color]->isChecked());
  // One offered choice is unticked by hand, so the result must follow the ticks and not merely
  // what is enabled.
  d.chbPaste[psdt_Offset]->setChecked(false);
  SaveReviewShot(&d, "bracing_paste_span_data");
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Builds the expected set bit by bit over the types up to psdt_Color, less the two disabled and
  // the one unticked; comparing for equality also catches a bit too many.
  PasteSpanDataSet want = 0;
  for (int i = 0; i <= psdt_Color; ++i)
    if (i != psdt_Material && i != psdt_CompMember && i != psdt_Offset) want |= PasteSpanBit(PasteSpanDataType(i));
  EXPECT_EQ(d.pasteSpanData(), want);
}

// A span of a beam/column mark, with a material of the library.
TEST(PasteSpanDataEditorTest, ACopiedSpanOfAMarkOffersCompDraftMemberAndItsMaterial) {
  WidgetTestApp();
  bracing_test::PlanJob p;
  // The job needs this model before a member can be made: the cast of compModel() below relies on
  // it being this class.
  p.job.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&p.job));
  VeskDraftSpanClass* span = p.plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, 0}, {3000, 0, 0}, true));
  span->setMaterialData(p.plan->bracingLibrary()->CreateAndAddSpanMaterialData());
  // The dynamic cast yields null if the new member is of another class, which the assertion then
  // stops on.
  auto* member = dynamic_cast<VeskCompMemberClass*>(static_cast<VeskCompModelClass*>(p.job.compModel())->CreateAndAddMember(false));
  ASSERT_TRUE(member);
  member->setMemberType(mt_CompDraft);
  // UpdateCompMember is given no span, so the selection, once refreshed by UpdateSelectedItems, is
  // what ties this span to the member.
  span->setSelected(true);
  p.plan->UpdateSelectedItems();
  p.plan->UpdateCompMember(*member, true);
  // Designed by the mark: the span finds its member by its name.
  p.plan->UpdateDraftSpansProperties();
  // Guards the rest of the test: without the link the member choice would be off for the same
  // reason as in the first test.
  ASSERT_TRUE(span->compMember()) << "the span is the mark's";
  p.plan->setCopyDraftSpan(span);
  VeskSystemDataClass settings{nullptr};
  TFormVeskBracingPasteSpanDataEditor d;
  d.setBracingModel(p.plan);
  d.InitialiseData(&p.job, &p.job, &settings);
  QCheckBox* comp = d.chbPaste[psdt_CompMember];
  EXPECT_EQ(comp->text(), QStringLiteral("Comp draft member"));
  EXPECT_TRUE(comp->isEnabled());
  EXPECT_TRUE(comp->isChecked());
  EXPECT_TRUE(d.chbPaste[psdt_Material]->isEnabled());
  d.btnUnselectAll->click();
  EXPECT_FALSE(comp->isChecked()) << "an offered choice follows the buttons";
  // Everything was just unticked, so the two bits below come from this button and not from the
  // ticks the dialog opened with.
  d.btnSelectAll->click();
  d.btnOK->click();
  // Masks out one bit at a time, leaving the other choices unchecked by this test.
  EXPECT_NE(d.pasteSpanData() & PasteSpanBit(psdt_CompMember), 0u);
  EXPECT_NE(d.pasteSpanData() & PasteSpanBit(psdt_Material), 0u);
}

}  // namespace
