// The group editor on a concrete span of 6000, 300 x 600, f'c 32, bars
// N20 fsy 500, minimum spacing 25: a bottom line of bars placed by cover
// points, the limits of the bar data, the ends and the group's extent, the
// pages a shape shows, and Cancel.
#include <QTest>

#include <cmath>

#include "ConcreteSpanTestSupport.h"
#include "FormVeskCompReinforcementGroupEditor.h"
#include "LongitudinalBarGroup.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "VeskCompReinforcementData.h"
#include "../span/SpanMaterialFrameTestSupport.h"

namespace {

// Each test starts with one new, named group that has steel data but no bars yet. Both pointers
// are borrowed from the beam's concrete data, and the tests read the group directly to see what
// the form wrote.
class GroupEditorTest : public concrete_span_test::ConcreteSpanFixture {
 protected:
  void SetUp() override {
    ConcreteSpanFixture::SetUp();
    reinforcement = concrete()->reinforcement();
    group = reinforcement->CreateAndAddBarGroup();
    group->setName(reinforcement->GetNextBarGroupName(QStringLiteral("Bar group ")));
    group->UpdateDefaultMaterialData(Settings());
    group->FixUp();
    // The form is handed the reinforcement and no group, so the current group is what tells it
    // which one to edit.
    reinforcement->setCurrentBarGroup(group);
  }
  std::unique_ptr<TFormVeskCompReinforcementGroupEditor> Open() {
    auto form = std::make_unique<TFormVeskCompReinforcementGroupEditor>();
    form->setReinforcement(reinforcement);
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  // Types the text into the box and leaves it; the messages shown.
  static QStringList Type(QLineEdit* edit, const QString& text) {
    // Messages pile up across entries; clearing first means the returned list belongs to this
    // entry alone, and an empty list means the value was accepted.
    VeskHeadlessMessages().clear();
    edit->setText(text);
    // setText does not emit editingFinished, so without this line the form would never check or
    // store the text.
    emit edit->editingFinished();
    return VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog);
  }
  VeskCompReinforcementClass* reinforcement = nullptr;
  LongitudinalBarGroupClass* group = nullptr;
};

}  // namespace

// The order of the entries matters: the size has to be chosen before the distance, because the
// least distance follows from the bar. N20 gives 25 + 20 = 45, where a 16 mm bar would give 41.
TEST_F(GroupEditorTest, ABottomLineByCoverPointsGivesFourN20At60Centres) {
  EXPECT_EQ(group->name(), "Bar group _1");
  EXPECT_EQ(group->bottomReinforcementData()->numberOfBars(), 0) << "no bars before the editor's OK";
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Reinforcement group editor");
  span_material_test::Choose(form->cbShapeType, QStringLiteral("Line"));
  span_material_test::Choose(form->cbPositionType, QStringLiteral("Cover Points"));
  EXPECT_TRUE(form->gbDimensions->isHidden()) << "cover points need no group dimensions";
  for (QLineEdit* e : {form->ebCoverBLX, form->ebCoverBLY, form->ebCoverTRX, form->ebCoverTRY})
    EXPECT_TRUE(Type(e, QStringLiteral("50")).isEmpty());
  EXPECT_EQ(group->coverPointBL().X, 50);
  EXPECT_EQ(group->coverPointTR().Y, 50);
  TFrameVeskReinforcementDataEditor& bottom = *form->sideFrames[0];
  span_material_test::Choose(bottom.cbMaterialList, QStringLiteral("Bars"));
  span_material_test::Choose(bottom.cbSteelSizes, QStringLiteral("N20"));
  span_material_test::Choose(bottom.cbSteelGrade, QStringLiteral("500"));
  span_material_test::Choose(bottom.cbBarsPositionType, QStringLiteral("Equal Centers"));
  EXPECT_TRUE(Type(bottom.ebBarCount, QStringLiteral("4")).isEmpty());
  // The least distance between centres: minimum spacing 25 + the bar's 20.
  EXPECT_EQ(Type(bottom.ebBarDistance, QStringLiteral("44")),
            QStringList({"The value for Bar Distance must be greater than or equal to 45."}));
  // After the refusal the box shows the group's stored distance again, not the 44 typed.
  EXPECT_EQ(bottom.ebBarDistance->text(), QString::number(group->bottomReinforcementData()->barDistance()));
  EXPECT_TRUE(Type(bottom.ebBarDistance, QStringLiteral("60")).isEmpty());
  // Clicks only when the box is clear, so it ends ticked whatever the default was; a plain click
  // could untick it.
  if (!bottom.chbFitFullWidth->isChecked()) bottom.chbFitFullWidth->click();
  SaveReviewShot(form.get(), "comp_reinforcement_group_editor");
  form->btnOK->click();
  ASSERT_EQ(form->result(), QDialog::Accepted) << VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog).join('\n').toStdString();
  VeskCompReinforcementDataClass* line = group->bottomReinforcementData();
  ASSERT_EQ(line->numberOfBars(), 4);
  // Centres 50 + 20 / 2 = 60 from the cover point, then 60 apart: x = 60,
  // 120, 180, 240 at y = 60; d = 600 - 60 = 540 mm and Ast = 4 x pi x 10^2
  // = 1256.6 mm².
  double area = 0;
  for (int i = 1; i <= 4; ++i) {
    const TPoint p = line->GetBar(i)->referencePoint();
    // The last bar at 240 leaves 300 - 240 = 60 to the right side, the same as 50 cover + 10
    // radius on the left, so four bars at 60 centres fill the width exactly.
    EXPECT_EQ(p.X, 60 * i) << i;
    EXPECT_EQ(p.Y, 60) << i;
    area += M_PI * std::pow(line->GetBar(i)->barDiameter() / 2, 2);
  }
  // Four bars of 314.16 sum to 1256.64, which is 0.04 from the rounded figure and so within the
  // 0.05 allowed.
  EXPECT_NEAR(area, 1256.6, 0.05);
  EXPECT_EQ(600 - line->GetBar(1)->referencePoint().Y, 540);
}

TEST_F(GroupEditorTest, RefusesOutOfRangeOffsetsBendsAndExtents) {
  auto form = Open();
  span_material_test::Choose(form->cbLocationType, QStringLiteral("Offset"));
  // Both limits are themselves accepted. The 1000 entered last is also the value that must survive
  // the refused 1001.
  EXPECT_TRUE(Type(form->ebStartOffset, QStringLiteral("-1000")).isEmpty());
  EXPECT_TRUE(Type(form->ebStartOffset, QStringLiteral("1000")).isEmpty());
  EXPECT_EQ(Type(form->ebStartOffset, QStringLiteral("1001")),
            QStringList({"The value for Start Offset must be between -1000 and 1000."}));
  EXPECT_EQ(group->startOffset(), 1000);
  EXPECT_EQ(form->ebStartOffset->text(), "1000") << "the stored value comes back";

  TFrameVeskReinforcementGroupEndConditionsEditor& left = *form->leftEndFrame;
  EXPECT_FALSE(left.ebBendLength->isEnabled()) << "a straight end has no bend";
  // A cog has a bend, which opens the bend boxes for the limit checks below: 9 is one under the
  // least length, 76 one over the greatest angle, and -75 lies exactly on its limit.
  span_material_test::Choose(left.cbEndConditionType, QStringLiteral("Cog"));
  EXPECT_TRUE(left.ebBendLength->isEnabled());
  EXPECT_EQ(Type(left.ebBendLength, QStringLiteral("9")),
            QStringList({"The value for Bend Length must be between 10 and 1000."}));
  EXPECT_EQ(Type(left.ebBendAngle, QStringLiteral("76")),
            QStringList({"The value for Bend Angle must be between -75 and 75."}));
  EXPECT_TRUE(Type(left.ebBendAngle, QStringLiteral("-75")).isEmpty());
  EXPECT_EQ(group->leftEndConditions()->bendAngle(), -75);

  // Start and length lie on the 6000 span; "nan" and a negative length are
  // refused, so the bars never run backwards.
  span_material_test::Choose(form->cbLocationType, QStringLiteral("Start Length"));
  EXPECT_EQ(Type(form->ebLength, QStringLiteral("nan")),
            QStringList({"The value for Length must be between 0 and 6000."}));
  EXPECT_EQ(Type(form->ebLength, QStringLiteral("-100")),
            QStringList({"The value for Length must be between 0 and 6000."}));
  EXPECT_EQ(Type(form->ebStart, QStringLiteral("inf")), QStringList({"The value for Start must be between 0 and 6000."}));
  EXPECT_TRUE(Type(form->ebLength, QStringLiteral("2500")).isEmpty());
  EXPECT_DOUBLE_EQ(group->length(), 2500);
  // The refused "inf" must not have reached the group either.
  EXPECT_TRUE(std::isfinite(group->start()));
}

TEST_F(GroupEditorTest, ARectangleToALineHidesTheOtherSidesAndCancelPutsTheGroupBack) {
  // Read before the form opens, so the check after Cancel does not rest on a particular default
  // depth.
  const double before = group->depth();
  ASSERT_EQ(group->shapeType(), bgt_Rectangle) << "a new group is a rectangle";
  auto form = Open();
  span_material_test::Choose(form->cbShapeType, QStringLiteral("Line"));
  // Going to a line and back shows that the pages a line hides return with the rectangle.
  span_material_test::Choose(form->cbShapeType, QStringLiteral("Rectangle"));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(form->pcMaterial->isTabVisible(i)) << i;
  EXPECT_EQ(form->pcMaterial->tabText(0), "Bottom");
  span_material_test::Choose(form->cbPositionType, QStringLiteral("Center Point"));
  EXPECT_FALSE(form->gbDimensions->isHidden());
  EXPECT_EQ(form->pcPosition->currentIndex(), 2) << "the centre point's empty page";
  EXPECT_TRUE(Type(form->ebDepth, QStringLiteral("400")).isEmpty());
  span_material_test::Choose(form->cbShapeType, QStringLiteral("Line"));
  EXPECT_EQ(form->pcMaterial->tabText(0), "Line");
  // A line keeps its bars on page 0, which is renamed, so pages 1 to 3 have nothing to show. Page
  // 4 holds the hand-placed bars and does not depend on the shape.
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(form->pcMaterial->isTabVisible(i)) << i;
  EXPECT_TRUE(form->pcMaterial->isTabVisible(4)) << "the user bars";
  // Round also reuses page 0, and the depth box now stands for the diameter.
  span_material_test::Choose(form->cbShapeType, QStringLiteral("Round"));
  EXPECT_EQ(form->pcMaterial->tabText(0), "Circle");
  EXPECT_EQ(form->lblDepth->text(), "Diameter");
  // A name another group bears is refused.
  LongitudinalBarGroupClass* other = reinforcement->CreateAndAddBarGroup();
  // This group is added while the form is open, so the name check has to look at the
  // reinforcement's present groups, not at a list taken on opening.
  other->setName(QStringLiteral("Bar group _2"));
  EXPECT_EQ(Type(form->ebGroupName, QStringLiteral("Bar group _2")),
            QStringList({"The group name 'Bar group _2' already exists in the list."}));
  EXPECT_EQ(group->name(), "Bar group _1");
  form->btnCancel->click();
  // By now the shape is Round, the position Center Point and the depth 400. The checks go through
  // the pointer taken in SetUp, so Cancel has to restore this same group object; replacing it with
  // a saved copy would leave the pointer stale.
  EXPECT_EQ(group->shapeType(), bgt_Rectangle);
  EXPECT_EQ(group->groupPositionType(), gpt_ReferencePoint);
  EXPECT_DOUBLE_EQ(group->depth(), before);
}
