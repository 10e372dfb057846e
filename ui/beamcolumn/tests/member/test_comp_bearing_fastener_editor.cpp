// The bearing fastener editor on the down bearing at B4's first support
// point (one 4,200 mm span pinned at both ends): the size lists of each
// type, the boxes' ranges, the check at OK with its close-anyway question
// and Cancel leaving the fastener as it opened.
#include <QLabel>
#include <QGridLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "EventWaits.h"
#include "VeskEditControls.h"
#include "CompMarkFormsTestSupport.h"
#include "CompSupportDialogsTestSupport.h"
#include "VeskCompBearingFastenerEditor.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompFastener.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

namespace {

using namespace comp_mark_forms_test;
using namespace comp_support_dialogs_test;

// Drives the fastener dialog as a user would and compares its boxes with the fastener object
// behind them. SetUp builds the mark, works out its spans, takes the lower bearing of the first
// support and turns it into a fastener bearing, so that f is the object the dialog edits. A test
// puts its starting values on f before it calls Open, because the dialog fills its boxes from
// them. Picks and typed values reach f at once, before OK, so the tests read f straight after each
// step.
class BearingFastenerEditorTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    b4 = Add(QStringLiteral("B4"));
    b4->compData.BM_lengthXAxis = QStringLiteral("4200");
    // The length text has to be set before this call, which works the spans out from it. Support
    // points are numbered from 1, so the check below makes sure there is one before it is fetched.
    b4->RecalculateSpans(lat_XAxis);
    model->setCurrentMember(b4);
    ASSERT_GE(b4->GetNumberOfMemberXYRigidData(true), 1);
    point = b4->GetMemberXYRigidData(true, 1);
    VeskCompMemberBearingClass* bearing = point->bearingDown();
    // The type is set before the fastener is fetched, so f belongs to a bearing that is already of
    // the fastener kind.
    bearing->setBearingType(bst_Fastener);
    f = bearing->fastener();
    CompCurrentParts().setCurrentMemberRigidData(*b4, point, bearing);
    // Whatever building the mark left behind is dropped here, so the messages and undo steps
    // counted later come from the dialog alone.
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  // The fastener is handed over before InitialiseData, which fills the boxes from it. The dialog
  // is shown without blocking, and it has to be shown because isVisible is false for every child
  // of a hidden window. The caller owns the result.
  std::unique_ptr<TFormVeskCompBearingFastenerEditor> Open() {
    auto d = std::make_unique<TFormVeskCompBearingFastenerEditor>();
    d->fastener = f;
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // setValue alone does not emit editingFinished, which Qt sends on Enter or loss of focus, so it
  // is emitted by hand to end the edit as a user would.
  static void SetSpin(QSpinBox* spin, int value) {
    spin->setValue(value);
    emit spin->editingFinished();
  }
  QByteArray FastenerBytes() const {
    VeskMemoryStream stream;
    f->SaveIt(stream);
    return stream.data();
  }
  QString FastenerXml() const {
    VeskXMLWriter w;
    f->SaveToXML(w);
    return w.text();
  }

  VeskCompMemberClass* b4 = nullptr;
  VeskCompMemberRigidDataClass* point = nullptr;
  VeskCompFastenerClass* f = nullptr;
};

TEST_F(BearingFastenerEditorTest, EachTypeListsItsSizesAndOnlyABoltShowsTheWasher) {
  f->setFastenerType(cft_Bolt);
  f->setShankDiameter(11);
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), "Bearing fastener editor");
  EXPECT_EQ(Items(d->cbFastenerType), QStringList({"None", "Bolt", "Nail", "Screw", "Screw(g)", "Coach Screw",
                                                   "Pryda Claw Plate"}));
  EXPECT_EQ(d->cbSupportType->count(), 15);
  EXPECT_EQ(Items(d->cbDiameter), QStringList({"6", "8", "10", "12", "16", "20"}));
  EXPECT_EQ(d->cbDiameter->currentIndex(), -1) << "11 is not a listed bolt";
  EXPECT_TRUE(d->chbApplyWasher->isVisible());
  EXPECT_FALSE(d->cbScrewPitch->isEnabled());

  // The shank of 11 does not survive the change of type: nails start at 3.15, which is a listed
  // size, so the box has a selection again.
  Pick(d->cbFastenerType, QStringLiteral("Nail"));
  EXPECT_EQ(f->fastenerType(), cft_Nail);
  EXPECT_DOUBLE_EQ(f->shankDiameter(), 3.15);
  EXPECT_EQ(Items(d->cbDiameter), QStringList({"2.5", "2.8", "3.15", "3.75", "4.5", "5", "5.6"}));
  EXPECT_EQ(d->cbDiameter->currentText(), "3.15");
  EXPECT_FALSE(d->chbApplyWasher->isVisible());
  EXPECT_FALSE(d->seWasherDiameter->isVisible());

  Pick(d->cbFastenerType, QStringLiteral("Screw(g)"));
  EXPECT_TRUE(d->cbScrewPitch->isEnabled());
  EXPECT_EQ(Items(d->cbScrewPitch), QStringList({"10", "14", "16", "20", "24"}));
  Pick(d->cbScrewPitch, QStringLiteral("20"));
  EXPECT_DOUBLE_EQ(f->screwPitch(), 20);

  Pick(d->cbFastenerType, QStringLiteral("Pryda Claw Plate"));
  EXPECT_EQ(d->lbDiameter->text(), "Plate thickness");
  EXPECT_EQ(Items(d->cbDiameter), QStringList({"1", "1.2", "1.6"}));
  // The diameter box doubles as the gauge box for this type, so the pick is written to plateGauge.
  Pick(d->cbDiameter, QStringLiteral("1.6"));
  EXPECT_DOUBLE_EQ(f->plateGauge(), 1.6);
  Pick(d->cbFastenerType, QStringLiteral("None"));
  EXPECT_EQ(d->cbDiameter->count(), 0);
  EXPECT_EQ(d->lbDiameter->text(), "Diameter");

  // A bolt takes no plywood gusset.
  f->setPlateType(cfpt_Plywood);
  // Plywood was put on the fastener while its type was None, so this pick is what has to replace
  // it.
  Pick(d->cbFastenerType, QStringLiteral("Bolt"));
  EXPECT_EQ(d->cbSupportType->currentText(), "Metal side plate");
  // click toggles the box, so the expectation below also relies on the washer being off until now.
  d->chbApplyWasher->click();
  EXPECT_TRUE(f->toApplyWasher());
  EXPECT_TRUE(d->seWasherDiameter->isEnabled());
  SetSpin(d->seNumberOfRow, 3);
  EXPECT_EQ(f->numberOfRow(), 3);
  d->reject();
}

// Bolt M20 with its edge 15 mm from the plate's edge: 15 < 20 refused.
TEST_F(BearingFastenerEditorTest, OkChecksTheFastenerAndAsksWhetherToCloseAnyway) {
  f->setFastenerType(cft_Bolt);
  f->setShankDiameter(20);
  auto d = Open();
  // The box itself takes 15 and passes it on to the fastener; the comparison with the shank of 20
  // waits for OK.
  SetSpin(d->seEdgeOffset, 15);
  ASSERT_EQ(f->edgeOffset(), 15);
  // The check's own message first, then the question.
  VeskHeadlessMessages().queueResult(mrOk);
  // False stands for No. Both replies are queued before the click, because both messages are shown
  // before the click returns.
  VeskHeadlessMessages().queueAnswer(false);
  d->btnOK->click();
  QCoreApplication::processEvents();
  ASSERT_GE(Messages().size(), 2);
  EXPECT_EQ(Messages()[0], "The value for Edge Offset must be greater than 20.");
  EXPECT_EQ(Messages()[1], "Do you want to close this editor anyway?");
  EXPECT_TRUE(d->isVisible()) << "No keeps the dialog open";
  // The flag has to stay off after No, otherwise the second OK below could pass without any check.
  EXPECT_FALSE(d->ignoreValidate);

  // The claw plate is sized by its gauge: the bolt's kept shank of 20 is no reason to refuse.
  Pick(d->cbFastenerType, QStringLiteral("Pryda Claw Plate"));
  VeskHeadlessMessages().clear();
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "the bearing dialog records the mark";
}

TEST_F(BearingFastenerEditorTest, AScrewByGauge18PassesOk) {
  auto d = Open();
  Pick(d->cbFastenerType, QStringLiteral("Screw(g)"));
  Pick(d->cbDiameter, QStringLiteral("18"));
  // For this type shankDiameter holds the gauge number just as it was picked, 18.
  EXPECT_DOUBLE_EQ(f->shankDiameter(), 18);
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
}

TEST_F(BearingFastenerEditorTest, TheNumberBoxesTakeFiniteNumbersWithinTheirRanges) {
  // A value well inside the range, to which each refused entry below must return.
  f->setShankLength(50);
  auto d = Open();
  struct Case {
    QLineEdit* edit;
    const char* text;
    const char* message;  // empty: accepted
  };
  const QString length = QStringLiteral("The value for Shank length must be between 5 and 200.");
  // 4 and 200.5 lie just outside 5 to 200. Qt converts the texts nan and inf to doubles without an
  // error, and nan makes every comparison false, so a test for "less than 5 or more than 200"
  // would let it through.
  for (const char* bad : {"4", "nan", "inf", "200.5"}) {
    VeskHeadlessMessages().clear();
    TypeAndLeave(d->ebLength, QLatin1String(bad));
    EXPECT_EQ(Messages(), QStringList{length}) << bad;
    EXPECT_DOUBLE_EQ(f->shankLength(), 50) << bad;
    EXPECT_EQ(d->ebLength->text(), "50") << bad;
  }
  // The table holds pointers to the dialog's edits, so it can only be built after Open. 0.3 and
  // 1001 miss their limits of 0.4 and 1000 by one step.
  for (const Case& c : {Case{d->ebSupportThickness, "0.3", "The value for Plate thickness must be between 0.4 and 100."},
                        Case{d->ebSupportThickness, "nan", "The value for Plate thickness must be between 0.4 and 100."},
                        Case{d->ebSupportTensileStrength, "1001", "The value for Plate grade must be between 1 and 1000."},
                        Case{d->ebSupportTensileStrength, "-inf", "The value for Plate grade must be between 1 and 1000."}}) {
    VeskHeadlessMessages().clear();
    TypeAndLeave(c.edit, QLatin1String(c.text));
    EXPECT_EQ(Messages(), QStringList{QLatin1String(c.message)}) << c.text;
  }
  // This test never sets 8 or 250; they are the starting values, which all four refusals must have
  // left alone.
  EXPECT_DOUBLE_EQ(f->plateThickness(), 8);
  EXPECT_DOUBLE_EQ(f->plateGrade(), 250);
  VeskHeadlessMessages().clear();
  // The limits themselves are allowed: 5, 0.4 and 1000 are each accepted without a message.
  TypeAndLeave(d->ebLength, QStringLiteral("5"));
  TypeAndLeave(d->ebSupportThickness, QStringLiteral("0.4"));
  TypeAndLeave(d->ebSupportTensileStrength, QStringLiteral("1000"));
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_DOUBLE_EQ(f->shankLength(), 5);
  EXPECT_DOUBLE_EQ(f->plateThickness(), 0.4);
  EXPECT_EQ(d->ebSupportThickness->text(), "0.4");
  EXPECT_DOUBLE_EQ(f->plateGrade(), 1000);
  d->reject();
}

// The spin boxes with a unit mark it while they have the focus, as the
// number boxes do; the counts have none.
TEST_F(BearingFastenerEditorTest, TheSpinBoxesUnitsAreBoldWhileFocused) {
  Settings()->systemData.ShowFocusColor = true;
  auto d = Open();
  d->activateWindow();
  // Without an active window setFocus gives no widget the keyboard focus, so nothing would turn
  // bold and the test is skipped instead of failing.
  if (!WaitActive(d.get())) GTEST_SKIP() << "no active window";
  auto* spacing = d->findChild<QSpinBox*>(QStringLiteral("seRowSpacing"));
  auto* edge = d->findChild<QSpinBox*>(QStringLiteral("seEdgeOffset"));
  ASSERT_TRUE(spacing && edge);
  // A helper that marks units is a direct child of the dialog, and labelOf may give null for a box
  // it does not serve, so the search goes on to the next helper.
  auto unitOf = [&](QWidget* box) -> QLabel* {
    for (QObject* o : d->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly))
      if (auto* focus = dynamic_cast<TVeskFocusLabels*>(o))
        if (QLabel* label = focus->labelOf(box)) return label;
    return nullptr;
  };
  QLabel* spacingUnit = unitOf(spacing);
  QLabel* edgeUnit = unitOf(edge);
  ASSERT_TRUE(spacingUnit && edgeUnit);
  spacing->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(spacingUnit->font().bold());
  EXPECT_FALSE(edgeUnit->font().bold());
  // Moving the focus checks both halves: the unit left behind turns plain and the one entered
  // turns bold.
  edge->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(spacingUnit->font().bold());
  EXPECT_TRUE(edgeUnit->font().bold());
  d->btnCancel->click();
}

TEST_F(BearingFastenerEditorTest, CancelLeavesTheFastenerByteForByte) {
  // Both saved forms are taken before the dialog opens, so changes made while it opens would show
  // up too.
  const QByteArray bytes = FastenerBytes();
  const QString xml = FastenerXml();
  auto d = Open();
  Pick(d->cbFastenerType, QStringLiteral("Coach Screw"));
  Pick(d->cbDiameter, QStringLiteral("16"));
  SetSpin(d->seRowSpacing, 80);
  TypeAndLeave(d->ebLength, QStringLiteral("120"));
  d->chbEndGrain->click();
  d->btnCancel->click();
  // The fastener is fetched again through the bearing instead of through f, so the check holds
  // even if Cancel puts another object in its place.
  VeskCompFastenerClass* back = point->bearingDown()->fastener();
  VeskMemoryStream stream;
  back->SaveIt(stream);
  EXPECT_EQ(stream.data(), bytes);
  VeskXMLWriter w;
  back->SaveToXML(w);
  EXPECT_EQ(w.text(), xml);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
