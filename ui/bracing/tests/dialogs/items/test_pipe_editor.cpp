// The pipe editor on a pipe of a job's plan: the section and hole boxes'
// ranges (the hole never smaller than the pipe), the captions and enabled
// states of the shapes, only finite numbers read, and Cancel putting the
// pipe back byte for byte.
#include <gtest/gtest.h>

#include <QTest>

#include "BracingPlanEditFixture.h"
#include "ItemDialogTestSupport.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskMessages.h"
#include "VeskPipe.h"
#include "VeskPipeEditor.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace pipe_editor_test {
namespace {

using items_test::Bytes;
using items_test::Choose;
using items_test::Enter;

// A round pipe of diameter 100, wall 10, round hole 100 (a new pipe's own).
struct PipePlan : bracing_test::PlanJob {
  // Qt needs its application object before the first widget, so WidgetTestApp() runs here, ahead
  // of the dialog a test builds later. The message list is emptied because the tests compare the
  // whole list, not just its last entry.
  PipePlan() {
    WidgetTestApp();
    pipe = plan->CreateAndAddPipe(bracing_test::DrawnLine({0, 0, 0}, {2000, 0, 0}));
    VeskHeadlessMessages().clear();
  }
  // The dialog gets the addresses of the pipe, the job and the settings, so a PipePlan must be
  // declared before its dialog and so outlive it. show() does not block as exec() would;
  // processEvents() lets the pending show and paint events run before a test reads the boxes.
  void Open(TFormVeskPipeEditor& d) {
    d.setPipe(pipe);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  VeskSystemDataClass settings{nullptr};
  VeskPipeClass* pipe = nullptr;
};

// The rows run in order on one open dialog, so stored is what the earlier rows have left behind. A
// refused thickness expects 100 because the row "100" was taken first, not the pipe's initial 10.
struct BoxCase {
  const char* box;
  const char* text;
  double stored;        // the field after
  const char* refusal;  // empty: taken
};

TEST(PipeEditorTest, EachBoxTakesItsRangeAndOnlyFiniteNumbers) {
  PipePlan p;
  TFormVeskPipeEditor d;
  p.Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Pipe editor"));
  EXPECT_EQ(d.ebDepth->text(), QStringLiteral("100.0"));
  const char* diameter = "The value for Diameter must be between 10 and 500.";
  const char* thickness = "The value for Thickness must be between 10 and 100.";
  // The hole's lower bound is the pipe's diameter as stored: 100.
  const char* hole = "The value for Hole Diameter must be between 100 and 500.";
  const BoxCase cases[] = {
      {"hole", "99", 100, hole},        {"hole", "100", 100, ""},      {"hole", "500", 500, ""},
      {"hole", "500.1", 500, hole},     {"thickness", "100", 100, ""}, {"thickness", "100.5", 100, thickness},
      {"thickness", "9.9", 100, thickness}, {"thickness", "nan", 100, thickness}, {"thickness", "inf", 100, thickness},
      {"thickness", "1e308", 100, thickness}, {"thickness", "-5", 100, thickness}, {"thickness", "\u22125", 100, thickness}, {"thickness", "", 100, thickness},
      {"thickness", "12,5", 12.5, ""},  {"diameter", "9", 100, diameter}, {"diameter", "nan", 100, diameter},
      {"diameter", "250", 250, ""},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    // The typographic minus is several bytes in UTF-8; read as Latin-1 it would become several
    // unrelated characters.
    const QString text = QString::fromUtf8(c.text);
    const QString box = QLatin1String(c.box);
    // A name other than "hole" or "thickness" means the diameter box, here and in stored below.
    QLineEdit* edit = box == QLatin1String("hole") ? d.ebHoleDepth : box == QLatin1String("thickness") ? d.ebThickness : d.ebDepth;
    // Called after the edit, so it reads the pipe itself and not a value kept from before.
    auto stored = [&] {
      return box == QLatin1String("hole") ? p.pipe->holeDepth()
             : box == QLatin1String("thickness") ? p.pipe->thickness() : p.pipe->depth();
    };
    VeskHeadlessMessages().clear();
    Enter(edit, text);
    EXPECT_DOUBLE_EQ(stored(), c.stored);
    // A refused text must not stay in the box: after "nan" it shows "100.0" again, and after
    // "12,5" it shows "12.5", always with one decimal.
    EXPECT_EQ(edit->text(), QString::number(c.stored, 'f', 1)) << "the stored value shown";
    // An empty refusal starts with its terminating zero, which tests false. Otherwise exactly one
    // dialog with this text must have come up.
    if (*c.refusal)
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QLatin1String(c.refusal)});
    else
      EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  }
  // With the pipe at 250 the hole (500 now) may not go below 250.
  VeskHeadlessMessages().clear();
  // 200 lay inside the old range of 100 to 500; it is refused now because the bound follows the
  // diameter just stored.
  Enter(d.ebHoleDepth, QStringLiteral("200"));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("The value for Hole Diameter must be between 250 and 500.")});
  d.btnCancel->click();
}

TEST(PipeEditorTest, ShapesCaptionAndEnableTheirBoxes) {
  PipePlan p;
  TFormVeskPipeEditor d;
  p.Open(d);
  EXPECT_EQ(d.lbDepth->text(), QStringLiteral("Diameter"));
  EXPECT_FALSE(d.ebWidth->isEnabled());
  EXPECT_FALSE(d.ebHoleWidth->isEnabled());
  Choose(d.cbPipeShapeType, QStringLiteral("Duct"));
  // The shape reaches the pipe as soon as it is chosen, without waiting for OK.
  EXPECT_EQ(p.pipe->shapeType(), est_Rectangle);
  EXPECT_TRUE(d.ebWidth->isEnabled());
  EXPECT_TRUE(d.lbWidth->isEnabled());
  EXPECT_EQ(d.lbDepth->text(), QStringLiteral("Depth"));
  // A square pipe's box says "Depth" in its refusal too.
  Enter(d.ebDepth, QStringLiteral("501"));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The value for Depth must be between 10 and 500.")});
  Choose(d.cbPipeShapeType, QStringLiteral("Round"));
  EXPECT_FALSE(d.ebWidth->isEnabled());
  EXPECT_EQ(d.lbDepth->text(), QStringLiteral("Diameter"));
  // The hole's shape is separate from the pipe's: the hole turns oval and gets its width box while
  // the pipe stays round.
  Choose(d.cbHoleShapeType, QStringLiteral("Oval"));
  EXPECT_EQ(p.pipe->holeShapeType(), est_Oval);
  EXPECT_TRUE(d.ebHoleWidth->isEnabled());
  EXPECT_EQ(d.lbHoleDepth->text(), QStringLiteral("Hole depth"));
  Choose(d.cbPipeType, QStringLiteral("Water"));
  EXPECT_EQ(p.pipe->pipeType(), ppt_Water);
  SaveReviewShot(&d, "bracing_pipe_editor");
  d.btnOK->click();
  EXPECT_EQ(p.pipe->holeShapeType(), est_Oval) << "OK keeps the edits";
}

TEST(PipeEditorTest, CancelPutsThePipeBackByteForByte) {
  PipePlan p;
  // Taken before the dialog exists, so a change made by merely opening it would show up as well.
  const QByteArray before = Bytes(*p.pipe);
  {
    TFormVeskPipeEditor d;
    p.Open(d);
    Enter(d.ebThickness, QStringLiteral("25"));
    Choose(d.cbPipeShapeType, QStringLiteral("Square"));
    // Without this check the comparison below could pass simply because the edit never reached the
    // pipe.
    ASSERT_DOUBLE_EQ(p.pipe->thickness(), 25);
    d.btnCancel->click();
  }
  // Read through the pointer taken before the dialog opened: Cancel has to restore this same
  // object.
  EXPECT_DOUBLE_EQ(p.pipe->thickness(), 10);
  EXPECT_EQ(p.pipe->shapeType(), est_Circle);
  EXPECT_TRUE(Bytes(*p.pipe) == before);
}

}  // namespace
}  // namespace pipe_editor_test
