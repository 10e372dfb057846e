// The blocking editor on a blocking of a job's plan: offsets typed as
// expressions, the label position ratio's range, a material bringing its
// alignments and description, the ends marked while open, and Cancel
// putting everything back.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "ItemDialogTestSupport.h"
#include "PlanJobFixture.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskCalcEdit.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftBlockingEditor.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskMessages.h"
#include "VeskNode.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace blocking_editor_test {
namespace {

using items_test::Bytes;
using items_test::Choose;
using items_test::Enter;

// A blocking (0,0,-2000)-(600,0,-2000) and the material "90x45 MGP10"
// (right, top, "Nogging") in the plan's library.
struct BlockingPlan : bracing_test::PlanJob {
  // WidgetTestApp comes first because Qt needs its application object before a widget is made. The
  // material is only added to the library and not given to the blocking, so the blocking starts
  // with a null materialData, which is what Cancel must bring back.
  BlockingPlan() {
    WidgetTestApp();
    blocking = plan->CreateAndAddBlocking(bracing_test::DrawnLine({0, 0, -2000}, {600, 0, -2000}));
    material = plan->bracingLibrary()->CreateAndAddSpanMaterialData();
    material->setName(QStringLiteral("90x45 MGP10"));
    material->setHAlignementType(ha_Right);
    material->setVAlignementType(va_Top);
    material->setDescription(QStringLiteral("Nogging"));
    settings.systemData.DoSpellCheck = false;
    // The message list is shared by the whole test program, so leftovers of an earlier test are
    // dropped here.
    VeskHeadlessMessages().clear();
  }
  void Open(TFormVeskDraftBlockingEditor& d) {
    d.setDraftBlocking(blocking);
    d.setDrawingPlane(plane);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  // Unlike Enter, this emits no editingFinished itself, so an offset checked after it was changed
  // by the keystrokes alone. Selecting everything first makes the first key replace the old text.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // The dialog is handed a pointer to this, so the plan has to be declared before the dialog in
  // each test and so outlive it.
  VeskSystemDataClass settings{nullptr};
  VeskDraftBlockingClass* blocking = nullptr;
  VeskDraftSpanMaterialDataClass* material = nullptr;
};

TEST(DraftBlockingEditorTest, OffsetsAreExpressionsAndTheRatioKeepsToZeroToOne) {
  BlockingPlan p;
  TFormVeskDraftBlockingEditor d;
  p.Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Draft blocking editor"));
  EXPECT_EQ(d.pcMain->currentIndex(), 0) << "opens on its design";
  // 600 mm along the plane's x: slope 0.
  EXPECT_EQ(d.ebLength->text(), QStringLiteral("600.0 mm"));
  EXPECT_EQ(d.ebSlope->text(), QStringLiteral("0.00 deg"));
  EXPECT_TRUE(d.ebLength->isReadOnly());
  BlockingPlan::Type(d.ebOffsetX, QStringLiteral("100+50"));
  EXPECT_FLOAT_EQ(p.blocking->offset().X, 150);
  // An expression not finished leaves the offset.
  BlockingPlan::Type(d.ebOffsetX, QStringLiteral("100+"));
  // The earlier 150 is gone: typing passes through 1, 10 and 100, and the trailing plus adds
  // nothing to the 100.
  EXPECT_FLOAT_EQ(p.blocking->offset().X, 100) << "as far as it read: 100";
  // Takes the text back to "100" and then to "100+" again, so the unfinished expression is also
  // reached by editing.
  QTest::keyClick(d.ebOffsetX, Qt::Key_Backspace);
  QTest::keyClicks(d.ebOffsetX, QStringLiteral("+"));
  EXPECT_FLOAT_EQ(p.blocking->offset().X, 100);
  // Nothing has set Y yet, so 0 is its starting value. A NaN or an infinity that got through would
  // fail the comparison.
  for (const char* bad : {"nan", "inf"}) {
    BlockingPlan::Type(d.ebOffsetY, QLatin1String(bad));
    EXPECT_FLOAT_EQ(p.blocking->offset().Y, 0) << bad;
  }

  const char* refusal = "The value for Label position ratio must be between 0 and 1.";
  struct RatioCase {
    const char* text;
    double stored;
    bool refused;
  };
  // The cases run in order on one blocking, and a refused entry expects the value left by the case
  // before: 1.01 keeps the starting 0.5, while -0.01 and nan keep the 0 just stored. Both ends of
  // the range are accepted. Moving a row changes what its neighbours must expect.
  const RatioCase cases[] = {{"1.01", 0.5, true}, {"1", 1, false}, {"0", 0, false}, {"-0.01", 0, true},
                             {"nan", 0, true},   {"0.25", 0.25, false}};
  // Set on the blocking behind the dialog's back, so InitialiseControls has to refill the box
  // before the first case.
  p.blocking->setLabelPositionRatio(0.5);
  d.InitialiseControls();
  for (const RatioCase& c : cases) {
    VeskHeadlessMessages().clear();
    Enter(d.ebLabelPositionRatio, QLatin1String(c.text));
    EXPECT_DOUBLE_EQ(p.blocking->labelPositionRatio(), c.stored) << c.text;
    // The box shows the kept value with two decimals, so after the refused 1.01 it reads "0.50"
    // and not what was typed.
    EXPECT_EQ(d.ebLabelPositionRatio->text(), QString::number(c.stored, 'f', 2)) << c.text;
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), c.refused ? QStringList{QLatin1String(refusal)} : QStringList()) << c.text;
  }
  d.btnOK->click();
}

TEST(DraftBlockingEditorTest, AMaterialBringsItsAlignmentsAndDescriptionAndCancelPutsAllBack) {
  BlockingPlan p;
  // Taken before the dialog opens, since opening already marks the end nodes.
  const QByteArray before = Bytes(*p.blocking);
  {
    // The inner scope destroys the dialog before the last checks, which then see only what it left
    // behind.
    TFormVeskDraftBlockingEditor d;
    p.Open(d);
    EXPECT_EQ(p.blocking->INode()->nodeState(), nst_INode) << "the ends marked while open";
    EXPECT_EQ(p.blocking->JNode()->nodeState(), nst_JNode);
    Enter(d.ebDescription, QStringLiteral("Typed first"));
    // Without a typed description in place, the replacement by the material's own would prove
    // nothing.
    ASSERT_EQ(p.blocking->description(), QStringLiteral("Typed first"));
    // Choose emits activated itself, because setCurrentIndex alone does not send that signal.
    Choose(d.cbSpanMaterialData, QStringLiteral("90x45 MGP10"));
    EXPECT_EQ(p.blocking->materialData(), p.material);
    EXPECT_EQ(d.cbHAlignementType->currentText(), QStringLiteral("Right"));
    EXPECT_EQ(d.cbVAlignementType->currentText(), QStringLiteral("Top"));
    EXPECT_EQ(d.ebDescription->text(), QStringLiteral("Nogging")) << "replaces the typed one";
    EXPECT_EQ(p.blocking->description(), QStringLiteral("Nogging"));
    BlockingPlan::Type(d.ebOffsetZ, QStringLiteral("-45"));
    d.chbGlobalOffset->click();
    d.chbShowLabel->click();
    d.chbFirstNodeIsRed->click();
    // Stands in for picking a colour by hand: it writes the colour through the reference and
    // returns true to accept it. The blocking has the colour at once, before OK or Cancel.
    d.chooseColour = [](TColor& c) {
      c = 0x0000FF;
      return true;
    };
    d.pbColour->click();
    EXPECT_EQ(p.blocking->color(), TColor(0x0000FF));
    d.pcMain->setCurrentIndex(1);
    SaveReviewShot(&d, "bracing_blocking_editor");
    d.btnCancel->click();
  }
  EXPECT_EQ(p.blocking->materialData(), nullptr);
  EXPECT_EQ(p.blocking->INode()->nodeState(), nst_None) << "the markers go";
  EXPECT_EQ(p.blocking->JNode()->nodeState(), nst_None);
  // Compares everything SaveIt writes, so it also covers the offset and the check boxes that have
  // no check of their own above.
  EXPECT_TRUE(Bytes(*p.blocking) == before) << "material, alignments, offsets, colour and flags";
}

}  // namespace
}  // namespace blocking_editor_test
