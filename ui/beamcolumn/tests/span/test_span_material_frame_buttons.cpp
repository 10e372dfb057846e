// The span material frame's page buttons and menu entries with test
// dialogs in the launcher table: enabled by their rows, and opening them.
#include "SpanMaterialFrameTestSupport.h"
#include "VeskCompMaterialData.h"

namespace span_material_test {
namespace {

using comp_window_test::TestDialog;

class SpanMaterialFrameButtonsTest : public SpanMaterialFrameFixture {
 protected:
  TFrameVeskCompMemberSpanMaterialEditor& PluggedFrame() {
    TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
    f.sectionDialogs.editor = &Editor();
    f.RefreshData();
    // The user's timber.
    const int pine = f.cbMaterialList->findText(QStringLiteral("MGP Pine"));
    EXPECT_GE(pine, 0);
    f.cbMaterialList->setCurrentIndex(pine);
    emit f.cbMaterialList->activated(pine);
    Settle();
    validations = 0;
    return f;
  }
  static QPushButton* Button(TFrameVeskCompMemberSpanMaterialEditor& f, QWidget* page, const char* caption) {
    for (QPushButton* b : f.PageButtons(QString::fromLatin1(caption)))
      if (page->isAncestorOf(b)) return b;
    return nullptr;
  }
};

TEST_F(SpanMaterialFrameButtonsTest, AButtonOpensItsRegisteredDialogAndTheOthersStayDisabled) {
  Add(QStringLiteral("B4"));
  TestDialog holes(VeskCompDialogSet::MemberHoles, true);
  TFrameVeskCompMemberSpanMaterialEditor& f = PluggedFrame();
  ASSERT_EQ(f.pcMain->currentWidget(), f.tsTimber);
  QPushButton* button = Button(f, f.tsTimber, "Holes");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(Button(f, f.tsTimber, "Taper")->isEnabled());
  EXPECT_FALSE(Button(f, f.tsTimber, "Lamination")->isEnabled());
  button->click();
  EXPECT_EQ(holes.opened, 1);
  // OK without code 5 recorded: the host validates and recalculates.
  EXPECT_EQ(validations, 1);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
}

TEST_F(SpanMaterialFrameButtonsTest, CurvedBeamOnOneSpanOnlyAndDynamicsWithApplyToAllSpans) {
  VeskCompMemberClass* m = Add(QStringLiteral("B4"));
  TestDialog curved(VeskCompDialogSet::CurvedBeam, true), dynamics(VeskCompDialogSet::NaturalFrequency, true);
  TFrameVeskCompMemberSpanMaterialEditor& f = PluggedFrame();
  EXPECT_TRUE(Button(f, f.tsTimber, "Curved beam")->isEnabled());
  EXPECT_TRUE(Button(f, f.tsTimber, "Dynamics")->isEnabled());
  m->compData.BM_lengthXAxis = QStringLiteral("2000 2000");
  m->RecalculateSpans(lat_XAxis);
  m->setApplyMaterialToAllSpans(false);
  f.RefreshData();
  EXPECT_FALSE(Button(f, f.tsTimber, "Curved beam")->isEnabled());
  EXPECT_FALSE(Button(f, f.tsTimber, "Dynamics")->isEnabled());
  f.chbApplyMaterialToAllSpans->click();
  ASSERT_TRUE(m->applyMaterialToAllSpans());
  EXPECT_TRUE(Button(f, f.tsTimber, "Dynamics")->isEnabled());
}

TEST_F(SpanMaterialFrameButtonsTest, AutomaticSelectionOffersItsRegisteredEntries) {
  Add(QStringLiteral("B4"));
  TestDialog single(VeskCompDialogSet::AutoSelect, true);
  TFrameVeskCompMemberSpanMaterialEditor& f = PluggedFrame();
  EXPECT_TRUE(f.btnAutoSelect->isEnabled());
  const QList<QAction*> entries = f.ppmAutoSelect->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), QStringLiteral("single..."));
  EXPECT_TRUE(entries[0]->isEnabled());
  EXPECT_FALSE(entries[1]->isEnabled());
  entries[0]->trigger();
  EXPECT_EQ(single.opened, 1);
  EXPECT_FALSE(f.MenuItemBuildUplSection->isEnabled());
}

}  // namespace
}  // namespace span_material_test

namespace span_material_test {
namespace {

TEST_F(SpanMaterialFrameButtonsTest, AFailedCalculationOnTheDetailedScreenOpensTheDialogOfTheFirstCode) {
  VeskCompMemberClass* m = Add(QStringLiteral("B4"));
  TestDialog crossing(VeskCompDialogSet::CrossingData, true), steelEditor(VeskCompDialogSet::SteelMaterialEditor, true);
  comp_window_test::TestCompEditor& editor = Editor();
  ASSERT_NE(editor.materialEditor, nullptr);
  // The crossing member data and the steel size fail their checks.
  m->validateInput = [](VeskCompMemberClass&) {
    RegisterInputWarning(6);
    RegisterInputWarning(23);
    return false;
  };
  editor.CalculateMember();
  EXPECT_EQ(crossing.opened, 1);
  EXPECT_EQ(steelEditor.opened, 0);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);

  // Switched off, the next failure opens nothing.
  Settings()->systemData.AutoPopUpEditor = false;
  editor.CalculateMember();
  EXPECT_EQ(crossing.opened, 1);
  Settings()->systemData.AutoPopUpEditor = true;
}

}  // namespace
}  // namespace span_material_test
