// The shared material repair frame in a test host: it mirrors its
// presenter and hands the user's clicks back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "WidgetTestApp.h"
#include "UpdateMaterialDataTestSupport.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "FrameHostTestSupport.h"

namespace {

using namespace update_material_test;

using UpdateMaterialDataEditorTest = FrameHostTest<UpdateMaterialDataTest>;

// Runs the real repair frame in a host, on the same small library and job as the presenter tests.
// Frame builds it for a descriptor and a mode, and Pick chooses from a combo box as a user would.
// The checks then compare widgets with the presenter's state: captions, pages, ticks and enabled
// buttons. The host's tabIcons counter shows whether an update asked for the tab icons to be
// refreshed.
TEST_F(UpdateMaterialDataEditorTest, SpanFrameMarksTheMissingNameAndRepairsBothSpans) {
  TwoRadiataMembers();
  TFrameVeskCompUpdateMaterialDataEditor& f = Frame(SpanMaterialUpdateDescriptor(), false);
  EXPECT_EQ(f.labelNumMarks->text(), QStringLiteral("2 faulty mark spans in current job"));
  EXPECT_EQ(f.lvAvaliableMarks->count(), 2);
  EXPECT_EQ(f.labelCurrentMark->text(), QStringLiteral("B1 - (span 1)"));
  EXPECT_EQ(f.pcMissingMaterial->currentWidget(), f.tsMissingTimber);
  EXPECT_EQ(f.ebTimberMaterialName->text(), QStringLiteral("Radiata Pine"));
  EXPECT_TRUE(f.ebTimberMaterialName->styleSheet().contains(QStringLiteral("yellow")));
  EXPECT_EQ(f.LabelOf(f.ebTimberMaterialName)->text(), QStringLiteral("Missing material name"));
  EXPECT_FALSE(f.chbReplaceMaterial->isVisible());
  EXPECT_FALSE(f.rbTimber->isEnabled());
  EXPECT_FALSE(f.btnUpdate->isEnabled());
  // The material is the single choice made. Grade, depth and width follow from the names the span
  // already had, so the button becomes enabled.
  Pick(f.cbMaterialList, "MGP Pine");
  EXPECT_EQ(f.pcMaterial->currentWidget(), f.tsTimber);
  EXPECT_EQ(f.ebMaterialType->text(), QStringLiteral("SST"));
  EXPECT_EQ(f.cbTimberGrade->currentText(), QStringLiteral("MGP10"));
  EXPECT_EQ(f.cbTimberDepth->currentText(), QStringLiteral("90"));
  EXPECT_EQ(f.cbTimberWidth->currentText(), QStringLiteral("45"));
  EXPECT_TRUE(f.btnUpdate->isEnabled());
  SaveReviewShot(&f, "missingdata_span_update");
  // Apply to all was left on, so one click repairs both spans and empties the list.
  f.btnUpdate->click();
  EXPECT_EQ(tabIcons, 1);
  EXPECT_EQ(f.labelNumMarks->text(), QStringLiteral("0 faulty mark spans in current job"));
  EXPECT_EQ(f.labelCurrentMark->text(), QStringLiteral("No mark spans"));
  EXPECT_FALSE(f.btnUpdate->isEnabled());
  EXPECT_TRUE(f.ebTimberMaterialName->styleSheet().isEmpty()) << "no item: no missing look";
}

TEST_F(UpdateMaterialDataEditorTest, MemberFrameInReplaceModeSwitchesSteelToTimber) {
  VeskCompMemberClass* s1 = AddMember(QStringLiteral("S1"), 1, false);
  // All three names are in the library, as replace mode lists complete items only.
  NameSteel(s1->materialData(), "Universal Beams", "310UB46.2", "300");
  TFrameVeskCompUpdateMaterialDataEditor& f = Frame(MemberMaterialUpdateDescriptor(), true);
  EXPECT_EQ(f.labelNumMarks->text(), QStringLiteral("1 mark in current job"));
  EXPECT_EQ(f.chbApplyToAll->text(), QStringLiteral("Apply to all members with same data"));
  EXPECT_TRUE(f.chbReplaceMaterial->isVisible());
  EXPECT_FALSE(f.chbReplaceDepth->isVisible());
  EXPECT_TRUE(f.rbSteel->isChecked());
  EXPECT_FALSE(f.rbConcrete->isVisible());
  // A size brings its own grade, so the grade tick is set along with it and locked.
  f.chbReplaceCode->click();
  EXPECT_TRUE(f.chbReplaceGrade->isChecked());
  EXPECT_FALSE(f.chbReplaceGrade->isEnabled());
  // Steel names mean nothing to timber, so the whole material must be replaced and its tick can no
  // longer be cleared.
  f.rbTimber->click();
  EXPECT_FALSE(f.chbReplaceMaterial->isEnabled());
  Pick(f.cbMaterialList, "Poles");
  EXPECT_EQ(f.LabelOf(f.cbTimberDepth)->text(), QStringLiteral("Minimum diameter"));
  EXPECT_EQ(f.LabelOf(f.cbTimberWidth)->text(), QStringLiteral("Maximum diameter"));
  Pick(f.cbTimberGrade, "S5");
  Pick(f.cbTimberDepth, "150");
  Pick(f.cbTimberWidth, "200");
  SaveReviewShot(&f, "missingdata_member_replace");
  ASSERT_TRUE(f.btnUpdate->isEnabled());
  f.btnUpdate->click();
  EXPECT_EQ(tabIcons, 0) << "replace mode has no tab icons to refresh";
  EXPECT_EQ(s1->materialData()->spanMaterialType(), smt_Timber);
  // The steel to timber choice is not remembered for later repairs.
  EXPECT_EQ(MatchEntries(), 0);
}

}  // namespace
