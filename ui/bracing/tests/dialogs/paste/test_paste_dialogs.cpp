// The paste dialogs: where the first copy goes and the step between
// copies for each kind, typed entries (an expression works out, what is
// not a finite number or a whole count from 1 is refused with the range
// message and the entry kept), the entries remembered after Cancel too,
// and which parts of a copied wall can be pasted.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingPasteObjectEditor.h"
#include "VeskBracingPasteObjectPerpendicularEditor.h"
#include "VeskBracingPasteWallDataEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPasteObjectRules.h"
#include "VeskPasteWallDataRules.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

void ExpectPoint(const TPointF& got, double x, double y, const char* what) {
  EXPECT_NEAR(got.X, x, 1e-3) << what;
  EXPECT_NEAR(got.Y, y, 1e-3) << what;
}

TEST(PasteObjectRulesTest, TheFirstCopyAndTheStepForEachKind) {
  // The object runs from (0, 0) to (1000, 0) on the plane.
  const TPointF start{0, 0}, end{1000, 0};
  struct Case {
    const char* what;
    PasteObjectEditorTypeSet kind;
    PasteObjectEntries e;
    double originX, originY, offsetX, offsetY;
  };
  PasteObjectEntries offset;
  offset.offsetX = 1000;
  PasteObjectEntries left;
  left.perpendicular = true;
  left.originDistance = 600;
  left.offsetDistance = 600;
  left.moveLeft = true;
  PasteObjectEntries right = left;
  right.moveLeft = false;
  PasteObjectEntries userRed;
  userRed.originX = 2000;
  userRed.originY = 500;
  PasteObjectEntries userBlue = userRed;
  userBlue.redPoint = false;
  const Case cases[] = {
      // No origin: on OK the first copy is one step (1000) away, then
      // 2000 and 3000 (the plan's copy k at origin + k step).
      {"with offset", poet_WithOffset, offset, 1000, 0, 1000, 0},
      // Left of the line from start to end: +Y, 600 and 600 more.
      {"perpendicular left", poet_WithOffset, left, 0, 600, 0, 600},
      // "Right": the line taken from end to start, so its left is -Y.
      {"perpendicular right", poet_WithOffset, right, 0, -600, 0, -600},
      // The red point (0, 0) onto (2000, 500): moved by (2000, 500).
      {"user point, red", poet_ToUserPoint, userRed, 2000, 500, 0, 0},
      // The blue point (1000, 0) onto (2000, 500): moved by (1000, 500).
      {"user point, blue", poet_ToSelectedPoint, userBlue, 1000, 500, 0, 0},
      // Perpendicular is the offset kind's alone.
      {"user point ignores perpendicular", poet_ToUserPoint, [&] {
         PasteObjectEntries e = userRed;
         e.perpendicular = true;
         return e;
       }(),
       2000, 500, 0, 0},
  };
  for (const Case& c : cases) {
    const PasteObjectMove shown = PasteMoveOf(c.kind, c.e, start, end);
    // The new positions shown: both ends moved by the same vector.
    ExpectPoint(shown.newStart, shown.origin.X, shown.origin.Y, c.what);
    ExpectPoint(shown.newEnd, 1000 + shown.origin.X, shown.origin.Y, c.what);
    const PasteObjectMove m = PasteMoveOnOK(c.kind, shown);
    ExpectPoint(m.origin, c.originX, c.originY, c.what);
    ExpectPoint(m.offset, c.offsetX, c.offsetY, c.what);
    EXPECT_TRUE(std::isfinite(m.origin.X) && std::isfinite(m.offset.Y)) << c.what;
  }
  // A zero-length object gives no direction: no perpendicular move, no NaN.
  const PasteObjectMove none = PasteMoveOf(poet_WithOffset, left, start, start);
  EXPECT_TRUE(std::isfinite(none.origin.X) && std::isfinite(none.origin.Y));
  ExpectPoint(none.origin, 0, 0, "zero length");
}

TEST(PasteObjectRulesTest, TypedEntriesAndTheNumberOfCopies) {
  struct Entry {
    const char* text;
    bool read;
    double value;
  };
  const Entry entries[] = {{"1200+300", true, 1500}, {"-2400", true, -2400}, {"12+", false, 0},
                           {"nan", false, 0},        {"inf", false, 0},     {"1e308", false, 0},
                           {"", false, 0}};
  for (const Entry& e : entries) {
    double value = 7;
    QString message;
    EXPECT_EQ(ReadPasteEntry(QStringLiteral("Offset X"), QLatin1String(e.text), value, message), e.read) << e.text;
    EXPECT_EQ(value, e.read ? e.value : 7) << e.text << ": a refusal keeps the entry";
    if (!e.read)
      EXPECT_EQ(message, QStringLiteral("The value for Offset X must be between -1000000000 and 1000000000."))
          << e.text;
  }
  const std::pair<const char*, bool> numbers[] = {{"3", true}, {"100", true}, {"0", false}, {"-1", false},
                                                 {"1.5", false}, {"101", false}, {"nan", false}};
  for (const auto& [text, read] : numbers) {
    int value = 2;
    QString message;
    EXPECT_EQ(ReadPasteNumber(QLatin1String(text), 100, value, message), read) << text;
    if (!read) {
      EXPECT_EQ(value, 2) << text;
      EXPECT_EQ(message, QStringLiteral("The value for Number of must be between 1 and 100.")) << text;
    }
  }
}

// Ground's wall 1 from (0,0,0) to (3600,0,0) and a framing span.
struct PastePlan : bracing_test::PlanJob {
  PastePlan() {
    WidgetTestApp();
    wall = plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {3600, 0, 0}), nullptr);
    span = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1000, 0, 500}, {1000, 0, -1500}));
    plan->FixUp();
    VeskHeadlessMessages().clear();
  }
  VeskBracingSystemDataClass& Remembered() { return *settings.bracingSystemData(); }
  VeskBracingWallDataClass* wall = nullptr;
  VeskDraftSpanClass* span = nullptr;
  VeskSystemDataClass settings{nullptr};
};

void TypeAndLeave(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  emit edit->editingFinished();
}

TEST(PasteObjectEditorTest, EntriesAreReadThroughTheCalculatorAndRememberedAfterCancel) {
  PastePlan p;
  {
    TFormVeskBracingPasteObjectEditor d;
    d.setVeskObject(p.wall);
    d.setEditorType(poet_WithOffset);
    d.setDrawingPlane(p.plane);
    d.InitialiseData(&p.job, &p.job, &p.settings);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Paste wall %1 with offset").arg(p.wall->number()));
    EXPECT_EQ(d.gbOrigin->title(), QStringLiteral(" Origin offset "));
    EXPECT_FALSE(d.gbLineUpWith->isVisible());
    // Never stored: one copy.
    EXPECT_EQ(d.sebNumberOf->text(), QStringLiteral("1"));
    TypeAndLeave(d.ebOffsetX, QStringLiteral("1200+300"));
    EXPECT_EQ(d.ebOffsetX->text(), QStringLiteral("1500"));
    for (const char* bad : {"nan", "inf", "1e308", "12+"}) {
      VeskHeadlessMessages().clear();
      TypeAndLeave(d.ebOffsetX, QLatin1String(bad));
      EXPECT_EQ(d.ebOffsetX->text(), QStringLiteral("1500")) << bad;
      EXPECT_EQ(VeskHeadlessMessages().dialogs(),
                QStringList{QStringLiteral("The value for Offset X must be between -1000000000 and 1000000000.")})
          << bad;
    }
    for (const char* bad : {"0", "-1"}) {
      VeskHeadlessMessages().clear();
      TypeAndLeave(d.sebNumberOf, QLatin1String(bad));
      EXPECT_EQ(d.sebNumberOf->text(), QStringLiteral("1")) << bad;
      EXPECT_EQ(VeskHeadlessMessages().dialogs(),
                QStringList{QStringLiteral("The value for Number of must be between 1 and 100.")})
          << bad;
    }
    TypeAndLeave(d.sebNumberOf, QStringLiteral("3"));
    SaveReviewShot(&d, "bracing_paste_object");
    d.reject();
  }
  // Cancel kept them.
  EXPECT_EQ(p.Remembered().bracingData.OffsetXP, 1500);
  EXPECT_EQ(p.Remembered().bracingData.NumberOff, 3);
  TFormVeskBracingPasteObjectEditor d;
  d.setVeskObject(p.wall);
  d.setEditorType(poet_WithOffset);
  d.setDrawingPlane(p.plane);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.show();
  EXPECT_EQ(d.ebOffsetX->text(), QStringLiteral("1500"));
  EXPECT_EQ(d.sebNumberOf->text(), QStringLiteral("3"));
  // Perpendicular: the X and Y boxes show the move, the direction shows.
  d.chbPastePerpendicular->setChecked(true);
  EXPECT_TRUE(d.gbTranslateDirection->isVisible());
  EXPECT_TRUE(d.ebOffsetX->isReadOnly());
  TypeAndLeave(d.ebOriginDistance, QStringLiteral("600"));
  TypeAndLeave(d.ebOffsetDistance, QStringLiteral("600"));
  d.rbLeft->setChecked(true);
  const double side = std::hypot(d.ebOffsetX->text().toDouble(), d.ebOffsetY->text().toDouble());
  EXPECT_NEAR(side, 600, 0.5);
  d.btnOK->click();
  ASSERT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.numberOff(), 3);
  EXPECT_NEAR(std::hypot(d.origin().X, d.origin().Y), 600, 1e-3);
  EXPECT_EQ(p.wall->INode()->nodeState(), nst_None) << "the red and blue marks go";
  EXPECT_TRUE(p.Remembered().bracingData.PastePerpendicular);
}

TEST(PasteObjectEditorTest, ThePickedPointIsTheOriginForTheRedOrTheBluePoint) {
  PastePlan p;
  VeskDraftNodeClass* target = p.plan->GetNode(p.plan->numberOfNodes());  // the span's end
  TFormVeskBracingPasteObjectEditor d;
  d.setVeskObject(p.wall);
  d.setEditorType(poet_ToSelectedPoint);
  d.setDraftNode(target);
  d.setDrawingPlane(p.plane);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.show();
  EXPECT_EQ(d.gbOrigin->title(), QStringLiteral(" Origin position "));
  EXPECT_TRUE(d.ebOriginX->isReadOnly());
  EXPECT_FALSE(d.chbPastePerpendicular->isEnabled());
  d.rbBluePoint->setChecked(true);
  // The first copy's blue end lies on the picked point.
  const TPointF at = p.plane->GlobalToLocal(target->point());
  EXPECT_EQ(d.ebJNewX->text(), QString::number(at.X, 'f', 0));
  EXPECT_EQ(d.ebJNewY->text(), QString::number(at.Y, 'f', 0));
  d.btnOK->click();
  const TPointF end = p.plane->GlobalToLocal(p.wall->JNode()->point());
  ExpectPoint(d.origin(), at.X - end.X, at.Y - end.Y, "blue point onto the picked point");
}

TEST(PasteObjectPerpendicularEditorTest, TheDistancesAndNumberAreRememberedAfterCancel) {
  PastePlan p;
  {
    TFormVeskBracingPasteObjectPerpendicularEditor d;
    d.setVeskObject(p.span);
    d.setDrawingPlane(p.plane);
    d.InitialiseData(&p.job, &p.job, &p.settings);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Paste span %1 Perpendicular").arg(p.span->number()));
    EXPECT_EQ(d.sebNumberOf->text(), QStringLiteral("1"));
    TypeAndLeave(d.ebOffsetDistance, QStringLiteral("2400"));
    TypeAndLeave(d.sebNumberOf, QStringLiteral("3"));
    VeskHeadlessMessages().clear();
    TypeAndLeave(d.ebOriginDistance, QStringLiteral("inf"));
    EXPECT_EQ(d.ebOriginDistance->text(), QStringLiteral("0"));
    EXPECT_EQ(VeskHeadlessMessages().count(), 1);
    SaveReviewShot(&d, "bracing_paste_perpendicular");
    d.reject();
  }
  EXPECT_EQ(p.Remembered().bracingData.OffsetDistancePerp, 2400);
  EXPECT_EQ(p.Remembered().bracingData.NumberOffPerp, 3);
  TFormVeskBracingPasteObjectPerpendicularEditor d;
  d.setVeskObject(p.span);
  d.setDrawingPlane(p.plane);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.btnOK->click();
  EXPECT_EQ(d.offsetDistance(), 2400);
  EXPECT_EQ(d.originDistance(), 0);
  EXPECT_EQ(d.numberOff(), 3);
}

TEST(PasteWallDataEditorTest, WhatTheCopiedWallLacksIsNeitherTickedNorPasted) {
  PastePlan p;
  ASSERT_EQ(p.wall->numberOfWallOpenings(), 0);
  p.plan->setCopyWallData(p.wall);
  // Window-free: no openings, so neither openings nor their stud rules.
  PasteWallDataBoxes b = PasteWallDataBoxesOf(p.wall);
  EXPECT_FALSE(b.ticked[pwb_Openings] || b.enabled[pwb_Openings]);
  EXPECT_FALSE(b.enabled[pwb_OpeningStudRules]);
  TickPasteWallBox(b, pwb_Openings, false);
  EXPECT_FALSE(b.enabled[pwb_OpeningStudRules]) << "unticking openings gives no rules to paste";

  TFormVeskBracingPasteWallDataEditor d;
  d.setBracingModel(p.plan);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Paste wall data editor"));
  QCheckBox* openings = d.chbPaste[pwb_Openings];
  EXPECT_EQ(openings->text(), QStringLiteral("Paste openings"));
  EXPECT_FALSE(openings->isChecked());
  EXPECT_FALSE(openings->isEnabled());
  EXPECT_FALSE(d.chbPaste[pwb_OpeningStudRules]->isEnabled());
  EXPECT_FALSE(d.cbOpenings->isEnabled());
  // A new wall has no stud rules applied: "Paste stud rules" ticked, disabled.
  ASSERT_FALSE(d.chbPaste[pwb_StudRules]->isEnabled());
  ASSERT_TRUE(d.chbPaste[pwb_StudRules]->isChecked());
  // "Unselect all" leaves the disabled boxes as they were.
  d.btnUnselectAll->click();
  EXPECT_TRUE(d.chbPaste[pwb_StudRules]->isChecked());
  EXPECT_FALSE(d.chbPaste[pwb_Geometry]->isChecked());
  d.chbPaste[pwb_Geometry]->setChecked(true);
  SaveReviewShot(&d, "bracing_paste_wall_data");
  d.btnOK->click();
  ASSERT_EQ(d.result(), QDialog::Accepted);
  const PasteWallDataSet got = d.pasteWallData();
  EXPECT_TRUE(got.has(pwdt_Geometry));
  EXPECT_FALSE(got.has(pwdt_Opening));
  EXPECT_FALSE(got.has(pwdt_OpeningStudRules));
  EXPECT_FALSE(got.has(pwdt_StudProperties));
  // A ticked but disabled "Paste stud rules" gives nothing.
  EXPECT_FALSE(got.has(pwdt_WallStudRules));
  EXPECT_EQ(p.wall->copyWallOpening(), nullptr);
}

}  // namespace
