// The paste span data editor: every choice ticked at the start but what
// the copied span lacks (material, a beam/column member), which stays off
// through "Select all"; OK gives the ticked and enabled ones.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingPasteSpanDataEditor.h"
#include "VeskDraftSpan.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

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
  d.chbPaste[psdt_Offset]->setChecked(false);
  SaveReviewShot(&d, "bracing_paste_span_data");
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  PasteSpanDataSet want = 0;
  for (int i = 0; i <= psdt_Color; ++i)
    if (i != psdt_Material && i != psdt_CompMember && i != psdt_Offset) want |= PasteSpanBit(PasteSpanDataType(i));
  EXPECT_EQ(d.pasteSpanData(), want);
}

}  // namespace
