// The small dialogs on a span's section (curved beam, crossing and facia
// data, design factors, plies, concrete limits, treatments, lamination)
// driven as a user drives them: their refusals, what Cancel and OK leave on
// the member and on the window's undo stack, and the dialogs opened from
// the frame's buttons through the launcher table.
#include <QApplication>
#include <QTest>

#include <cmath>

#include "CurvedBeamData.h"
#include "FaciaData.h"
#include "CrossingData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "ModalCloser.h"
#include "SpanMaterialFrameTestSupport.h"
#include "SteelMaterial.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskSteelMaterialCollection.h"
#include "TimberSectionProperties.h"
#include "VeskCompCrossingDataEditor.h"
#include "VeskEditControls.h"
#include "VeskCompCurvedBeamDataEditor.h"
#include "VeskCompMaterialDataTreatmentEditor.h"
#include "VeskCompMemberSpanConcreteDataEditor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskCompSteelUserDefinedFactorsEditor.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskCompTimberReinforcementDataEditor.h"
#include "VeskMaterialTreatment.h"
#include "VeskTimberLamination.h"
#include "VeskTimberLaminationEditor.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskLabel.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

using namespace span_material_test;

namespace {

// Puts a mark B1 with one 4000 span into a test job, then opens the section dialogs on it directly
// or through their launchers. An edit is typed into a box and left, which writes it to the member
// at once, so tests compare the mark's XML before and after to see what a refusal, Cancel or OK
// did. Messages land in a shared headless log that is emptied before a step whose messages are
// checked. Undo tests count commands on the module's shared undo controller and look B1 up again
// after every Undo or Redo. Dialogs are opened without running their own event loop, except where
// the launcher runs them.
class SectionDataDialogsTest : public SpanMaterialFrameFixture {
 protected:
  void SetUp() override {
    SpanMaterialFrameFixture::SetUp();
    // The window's rows for this test only; other tests find the table as
    // they left it.
    using D = VeskCompDialogSet;
    const std::pair<D, VeskCompHostLauncher> rows[] = {
        {D::TimberLamination, &RunTimberLaminationEditor},
        {D::CrossingData, &RunCompCrossingDataEditor},
        {D::CurvedBeam, &RunCompCurvedBeamDataEditor},
        {D::TimberReinforcement, &RunCompTimberReinforcementDataEditor},
        {D::SpanConcreteData, &RunCompMemberSpanConcreteDataEditor},
        {D::SteelDesignFactors, &RunCompSteelUserDefinedFactorsEditor},
        {D::MaterialTreatment, &RunCompMaterialDataTreatmentEditor},
    };
    // The registrations are owned by the fixture, so each row stays in the launcher table exactly
    // as long as the test that needs it. A launcher test depends on these rows, since the buttons
    // find their dialogs through that table.
    for (const auto& [dialog, launcher] : rows)
      plugged.push_back(std::make_unique<VeskCompDialogRegistration>(dialog, launcher));
    b1 = AddSpanMark(QStringLiteral("B1"), QStringLiteral("4000"));
    // Cleared last, after the mark has been added, so that anything the setup reported can't be
    // taken for a message of the dialog under test.
    VeskHeadlessMessages().clear();
  }
  // Covers B1 alone, read through the current pointer. A change to another mark, such as the
  // source of a frame alternative, doesn't show here, and after an Undo or Redo b1 has to be
  // looked up again before this is called.
  QString Xml() const {
    VeskXMLWriter w;
    b1->SaveToXML(w);
    return w.text();
  }
  // Fills the dialog from the job without showing it or entering a modal loop. The test therefore
  // goes on with the dialog open and ends it itself through reject() or ActionOKExecute().
  // Anything that picks the dialog's variant, such as setIsCrossing or spanMaterialType, is set
  // before this call.
  template <class Form>
  void Open(Form& d) {
    d.InitialiseData(road->job(), road->model(), Settings());
  }
  // Typed into the box and left, as a user does.
  static void Type(TFormVeskCompSectionDataEditor& d, QLineEdit* e, const QString& text) {
    // The order matters: QLineEdit::setText resets the modified flag, so it has to be raised
    // afterwards for the text to look typed. LeaveNumber is then called directly, which spares the
    // test from depending on real keyboard focus.
    e->setText(text);
    e->setModified(true);
    d.LeaveNumber(e);
  }
  // Dialog messages come first and errors after them, whatever order they were raised in.
  // Comparing the result with a one-element list therefore also proves that nothing else was told
  // in either log.
  static QStringList Told() { return VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors(); }
  // Looked up on each call through span 1 (spans count from 1), so it follows b1 when that pointer
  // is refreshed.
  VeskCompMaterialDataClass* Material() { return b1->GetMemberSpan(1)->materialData(); }
  // The span on the settings' default of that family, as the frame does.
  void UseFamily(SpanMaterialTypeSet type) {
    // The family is set first so that the default update sees it. That update may settle on
    // another family from the settings, in which case the type is put back; the dialogs'
    // steelData() and concreteData() checks rely on it.
    Material()->setSpanMaterialType(type);
    b1->UpdateDefaultMaterialData(Settings());
    if (Material()->spanMaterialType() != type) Material()->setSpanMaterialType(type);
  }
  // Each text refused with the message, the stored text back, the mark
  // unchanged.
  void ExpectRefused(TFormVeskCompSectionDataEditor& d, QLineEdit* e, const QStringList& texts,
                     const QString& message) {
    // The shown text and the XML are taken anew for each entry, before it is typed, so each
    // refusal is judged against the state just ahead of it. The log is emptied per entry too,
    // which makes the check mean one message per refusal and not a running total.
    for (const QString& text : texts) {
      SCOPED_TRACE(text.toStdString());
      const QString shown = e->text();
      const QString xml = Xml();
      VeskHeadlessMessages().clear();
      Type(d, e, text);
      EXPECT_EQ(Told(), QStringList{message});
      EXPECT_EQ(e->text(), shown);
      EXPECT_EQ(Xml(), xml);
    }
  }

  // Not owned here. Undo and Redo may put other member objects in place, so tests fetch the mark
  // by name again instead of relying on this pointer surviving.
  VeskCompMemberClass* b1 = nullptr;
  std::vector<std::unique_ptr<VeskCompDialogRegistration>> plugged;
};

// ---- the shared number rule ----

TEST(SectionNumberRule, FiniteNumbersOnlyZeroWhereItMeansDetermineAndOpenLowEnds) {
  // Zero is a separate permitted value below a range that starts at 1: "0" and "-0.0" pass, while
  // "0.5" lies between them and is refused.
  TVeskNumberRule kt;
  kt.low = 1;
  kt.high = 5;
  kt.zeroAllowed = true;
  TVeskNumberRule depth;
  depth.low = 0;
  depth.lowOpen = true;
  // The largest value a signed 32-bit integer holds. "99999999999" and "1e308" are finite numbers
  // but exceed it, so they are refused before they could overflow a whole-number field; "19.5"
  // fails on the whole rule alone.
  depth.high = 2147483647;
  depth.whole = true;
  const struct {
    const TVeskNumberRule* rule;
    const char* text;
    bool accepted;
  } cases[] = {
      {&kt, "0", true},           {&kt, "1", true},        {&kt, "5", true},      {&kt, "0.5", false},
      {&kt, "nan", false},        {&kt, "inf", false},     {&kt, "-0.0", true},   {&kt, "5.000001", false},
      {&depth, "0", false},       {&depth, "-5", false},   {&depth, "1", true},   {&depth, "nan", false},
      {&depth, "99999999999", false}, {&depth, "1e308", false}, {&depth, "19.5", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.rule->Accepts(QString::fromLatin1(c.text)), c.accepted) << c.text;
  // The stored value within 1e-6 is no change, also outside the range.
  double v = 0;
  // The two differ by 0.0000005, under the 0.000001 tolerance, so leaving the box counts as no
  // change although 0.5 itself lies outside 1 to 5. A user can thus pass through a box holding an
  // old out-of-range value without being stopped.
  EXPECT_EQ(kt.Leave(QStringLiteral("0.5000005"), 0.5, v), TVeskNumberRule::Exit::Unchanged);
  EXPECT_EQ(kt.Leave(QStringLiteral("nan"), 1, v), TVeskNumberRule::Exit::Refused);
  EXPECT_EQ(VeskBoundsMessage(QStringLiteral("The value for Lateral rotational restraint factor must be 0.0 or between "),
                              0.7, 1),
            QStringLiteral("The value for Lateral rotational restraint factor must be 0.0 or between 0.7 and 1."));
}

// ---- curved beam ----

TEST_F(SectionDataDialogsTest, CurvedBeamEndHeightFollowsThePitchOverTheFirstSpan) {
  TFormVeskCompCurvedBeamDataEditor d;
  Open(d);
  ASSERT_TRUE(d.curvedBeamData());
  Choose(d.cbCurvedBeamType, QStringLiteral("Single tapered"));
  // Makes the start height the given one, so the end height becomes the derived box: it is
  // recalculated at each change of pitch and is closed for typing, as checked below.
  d.rbUseStartHeight->click();
  Type(d, d.ebStartHeight, QStringLiteral("300"));
  Type(d, d.ebPitch, QStringLiteral("5"));
  // end = start + L tan(pitch) = 300 + 4000 x 0.0874887 = 649.95
  EXPECT_EQ(d.ebEndHeight->text(), QStringLiteral("649.95"));
  // The member keeps more digits than the box shows: 300 + 4000 x 0.0874887 is about 649.9548,
  // displayed as 649.95. The tolerance of 0.001 would fail if the rounded text were what got
  // stored.
  EXPECT_NEAR(d.curvedBeamData()->endHeight(), 649.955, 0.001);
  // 6 degrees: 300 + 4000 x 0.1051042 = 720.42
  Type(d, d.ebPitch, QStringLiteral("6"));
  EXPECT_EQ(d.ebEndHeight->text(), QStringLiteral("720.42"));
  EXPECT_TRUE(d.ebStartHeight->isEnabled());
  EXPECT_FALSE(d.ebEndHeight->isEnabled());
  EXPECT_TRUE(std::isfinite(d.curvedBeamData()->endHeight()));
  d.show();
  QApplication::processEvents();
  SaveReviewShot(&d, "comp_curved_beam_data_editor");
  d.reject();
}

TEST_F(SectionDataDialogsTest, CurvedBeamKindsOpenTheirGroups) {
  const struct {
    CurvedBeamTypeSet type;
    bool radius, pitch, apex, segments, length;
  } cases[] = {
      {cbt_None, false, false, false, false, false},
      {cbt_Single, false, true, true, false, false},
      {cbt_Curved, true, false, true, true, false},
      {cbt_CurvedTapered, true, false, true, false, true},
      {cbt_Pitched, true, true, true, false, true},
  };
  for (const auto& c : cases) {
    // The second argument says that the start height is the one given. It is held at true for the
    // whole table because these groups are compared by type; its effect on the end height is
    // checked separately below.
    const VeskCurvedBeamGroups g = VeskCurvedBeamGroups::Of(c.type, true);
    EXPECT_EQ(g.radius, c.radius) << int(c.type);
    EXPECT_EQ(g.pitch, c.pitch) << int(c.type);
    EXPECT_EQ(g.apexHeight, c.apex) << int(c.type);
    EXPECT_EQ(g.segments, c.segments) << int(c.type);
    EXPECT_EQ(g.curveLength, c.length) << int(c.type);
  }
  // Both heights for the curved tapered beam; one by the choice otherwise.
  EXPECT_TRUE(VeskCurvedBeamGroups::Of(cbt_CurvedTapered, true).endHeight);
  EXPECT_FALSE(VeskCurvedBeamGroups::Of(cbt_Double, true).endHeight);
  EXPECT_TRUE(VeskCurvedBeamGroups::Of(cbt_Double, false).endHeight);

  TFormVeskCompCurvedBeamDataEditor d;
  Open(d);
  Choose(d.cbCurvedBeamType, QStringLiteral("Curved - constant radius"));
  // Collected in the order of the loop, so the expected list has to follow that order as well.
  // Comparing whole lists also catches a box that is open when it should be closed.
  QList<QLineEdit*> open;
  for (QLineEdit* e : {d.ebRadius, d.ebPitch, d.ebDepthAtApex, d.ebNumberOfSegments, d.ebStartHeight,
                       d.ebEndHeight, d.ebCurveLength})
    if (e->isEnabled()) open << e;
  EXPECT_EQ(open, (QList<QLineEdit*>{d.ebRadius, d.ebDepthAtApex, d.ebNumberOfSegments}));
  EXPECT_FALSE(d.rbUseStartHeight->isEnabled());
  d.reject();
}

TEST_F(SectionDataDialogsTest, CurvedBeamRefusesOutOfRangeAndNonFiniteEntries) {
  TFormVeskCompCurvedBeamDataEditor d;
  Open(d);
  Choose(d.cbCurvedBeamType, QStringLiteral("Curved - constant radius"));
  ExpectRefused(d, d.ebDepthAtApex, {QStringLiteral("44"), QStringLiteral("nan"), QStringLiteral("1e308")},
                QStringLiteral("The value for Depth at Ridge must be between 45 and 2000."));
  Type(d, d.ebDepthAtApex, QStringLiteral("45"));
  EXPECT_DOUBLE_EQ(d.curvedBeamData()->depthAtApex(), 45);
  // "21" breaks the upper end, while "2.5" lies inside 1 to 20 and is refused for not being whole.
  // Both give the same range message.
  ExpectRefused(d, d.ebNumberOfSegments, {QStringLiteral("21"), QStringLiteral("2.5")},
                QStringLiteral("The value for Number Of Segments must be between 1 and 20."));
  Type(d, d.ebNumberOfSegments, QStringLiteral("20"));
  EXPECT_EQ(d.curvedBeamData()->numberOfSegments(), 20);
  // Silent while OK or Cancel is being pressed; the value still goes back.
  d.ignoreValidate = true;
  VeskHeadlessMessages().clear();
  Type(d, d.ebRadius, QStringLiteral("inf"));
  EXPECT_TRUE(Told().isEmpty());
  EXPECT_DOUBLE_EQ(d.curvedBeamData()->radius(), 5000);
  // The silence lasts for one leave of a box and is then switched off, so the next bad entry is
  // reported again.
  EXPECT_FALSE(d.ignoreValidate);
  d.reject();
}

TEST_F(SectionDataDialogsTest, CurvedBeamBoxesMarkTheirCaptionAndUnitWhileFocused) {
  Settings()->systemData.ShowFocusColor = true;
  TFormVeskCompCurvedBeamDataEditor d;
  Open(d);
  Choose(d.cbCurvedBeamType, QStringLiteral("Curved - constant radius"));
  QLabel* caption = nullptr;
  for (TVeskLabel* l : d.findChildren<TVeskLabel*>())
    if (l->text() == QStringLiteral("Apex Height")) caption = l;
  ASSERT_TRUE(caption);
  // Focus events are sent straight to the box, and sendEvent returns once they are handled. The
  // check therefore works on a dialog that was never shown or activated, where setFocus would not
  // be dependable.
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QApplication::sendEvent(d.ebDepthAtApex, &in);
  EXPECT_TRUE(caption->font().bold());
  QApplication::sendEvent(d.ebDepthAtApex, &out);
  EXPECT_FALSE(caption->font().bold());
  d.reject();
}

TEST_F(SectionDataDialogsTest, CurvedBeamCancelLeavesTheMarkAndBothStacksAsTheyWere) {
  const QString before = Xml();
  const int undos = Undos();
  // The redo count is compared as well as the undo count. A Cancel that pushed a command and then
  // undid it would leave the undo count right but change the redo side.
  const int redos = VeskModuleUndoController().redoCount();
  {
    TFormVeskCompCurvedBeamDataEditor d;
    Open(d);
    Choose(d.cbCurvedBeamType, QStringLiteral("Single tapered"));
    Type(d, d.ebPitch, QStringLiteral("5"));
    // Shows that the edits had reached the mark while the dialog was open. Without this, the
    // comparison after Cancel would also pass for a dialog that had written nothing at all.
    ASSERT_NE(Xml(), before);
    d.reject();
  }
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(Undos(), undos);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), redos);
}

TEST_F(SectionDataDialogsTest, CurvedBeamOkIsOneCommandWhoseUndoRestoresTheMarkByteForByte) {
  const QString before = Xml();
  const int undos = Undos();
  QString edited;
  {
    TFormVeskCompCurvedBeamDataEditor d;
    Open(d);
    Choose(d.cbCurvedBeamType, QStringLiteral("Single tapered"));
    Type(d, d.ebStartHeight, QStringLiteral("300"));
    Type(d, d.ebPitch, QStringLiteral("5"));
    d.ActionOKExecute();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // Taken after OK, as the state that Redo has to bring back exactly.
    edited = Xml();
  }
  // Three edits (type, start height and pitch) make one command, so a single Undo has to take back
  // all of them.
  ASSERT_EQ(Undos(), undos + 1);
  VeskModuleUndoController().Undo(road->model());
  // Fetched by name again because the restore may have replaced the member objects; reading the
  // XML through the old pointer could touch a member that is gone.
  b1 = Mark(QStringLiteral("B1"));
  EXPECT_EQ(Xml(), before);
  VeskModuleUndoController().Redo(road->model());
  b1 = Mark(QStringLiteral("B1"));
  EXPECT_EQ(Xml(), edited);
}

// A frame-geometry alternative edits its source frame member's data: OK's
// command on the window's stack takes that member, so its Undo puts the
// source back byte for byte.
TEST_F(SectionDataDialogsTest, AFrameAlternativesEditsAreUndoneOnItsSourceMember) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  frame->CreateMaterialData();
  frame->UpdateDefaultMaterialData(Settings());
  VeskCompMemberClass* alternative = Add(QStringLiteral("F1A"), mt_CompFrameAltGeo, frame);
  // The dialog is opened on the alternative, yet the data it edits belongs to the frame, as the
  // pointer comparison below confirms. A command that captured the current member alone would not
  // hold the data that changed.
  model->setCurrentMember(alternative);
  // Finds the mark by name on every call, so it can be used safely both before and after the Undo.
  auto xmlOf = [this](const QString& mark) {
    VeskXMLWriter w;
    Mark(mark)->SaveToXML(w);
    return w.text();
  };
  const QString before = xmlOf(QStringLiteral("F1"));
  const int undos = Undos();
  {
    TFormVeskCompCurvedBeamDataEditor d;
    Open(d);
    ASSERT_EQ(d.curvedBeamData(), frame->materialData()->timberData()->curvedBeamData());
    Choose(d.cbCurvedBeamType, QStringLiteral("Double tapered"));
    d.ActionOKExecute();
    ASSERT_EQ(d.result(), QDialog::Accepted);
  }
  ASSERT_NE(xmlOf(QStringLiteral("F1")), before);
  ASSERT_EQ(Undos(), undos + 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(xmlOf(QStringLiteral("F1")), before);
}

// The curved beam check: a radius below half the span. No keeps the dialog open and
// lets its fields tell refusals again; Yes closes with the edits.
TEST_F(SectionDataDialogsTest, CurvedBeamFailingItsCheckAsksWhetherToCloseAnyway) {
  TFormVeskCompCurvedBeamDataEditor d;
  Open(d);
  d.show();
  Choose(d.cbCurvedBeamType, QStringLiteral("Curved - constant radius"));
  // Half of the 4000 span is 2000, so a radius of 1000 is accepted by the box itself but fails the
  // check made on OK.
  Type(d, d.ebRadius, QStringLiteral("1000"));
  d.ignoreValidate = true;
  // The check's own message first, then the question.
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(false);
  d.ActionOKExecute();
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.result(), QDialog::Accepted);
  // The flag was raised above as if a button were being pressed. After No the dialog stays in use,
  // and a flag left on would swallow the message for the next bad entry.
  EXPECT_FALSE(d.ignoreValidate);
  EXPECT_TRUE(Told().contains(QStringLiteral("Do you want to close this editor anyway?")));
  EXPECT_TRUE(InputValidationCodes.Contains(12));
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(true);
  d.ActionOKExecute();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(Material()->timberData()->curvedBeamData()->radius(), 1000);
}

// ---- design factors ----

TEST_F(SectionDataDialogsTest, DesignFactorsTakeZeroForDeterminedAndRefuseTheRest) {
  UseFamily(smt_Steel);
  TFormVeskCompSteelUserDefinedFactorsEditor d;
  Open(d);
  MemberSpanCommonSteelDataClass* s = d.steelData();
  ASSERT_TRUE(s);
  ExpectRefused(d, d.ebOverRideKt, {QStringLiteral("0.5"), QStringLiteral("nan"), QStringLiteral("inf")},
                QStringLiteral("The value for Twist restraint factor must be 0 or between 1 and 5."));
  Type(d, d.ebOverRideKt, QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(s->overRideKt(), 0);
  ExpectRefused(d, d.ebOverRideKr, {QStringLiteral("0.6")},
                QStringLiteral("The value for Lateral rotational restraint factor must be 0.0 or between 0.7 and 1."));
  // Unlike the twist and lateral factors, this one has no zero for "determine": 0 is refused like
  // any other number below 0.25.
  ExpectRefused(d, d.ebOverRideAm, {QStringLiteral("0"), QStringLiteral("nan")},
                QStringLiteral("The value for Moment application factor must be between 0.25 and 3.5."));
  // Both ends of the range belong to it, so -1 and 1 are stored as typed. The loop leaves 1
  // behind, which gives Cancel something to put back to -0.8.
  for (const char* bm : {"-1", "1"}) {
    Type(d, d.ebOverRideBm, QString::fromLatin1(bm));
    EXPECT_DOUBLE_EQ(s->overRideBm(), std::atof(bm));
  }
  d.show();
  QApplication::processEvents();
  SaveReviewShot(&d, "comp_steel_user_defined_factors_editor");
  // "Apply" changes the flag only.
  d.chbApply[1]->click();
  EXPECT_TRUE(s->applyOverRideKl());
  EXPECT_DOUBLE_EQ(s->overRideKl(), 2.0);
  // Cancel: every value and flag back.
  d.reject();
  // The data is read through the pointer taken before Cancel, so the old values have to be written
  // back into that same object. Kt returns from the 0 typed above to 1.0.
  EXPECT_DOUBLE_EQ(s->overRideKt(), 1.0);
  EXPECT_DOUBLE_EQ(s->overRideBm(), -0.8);
  EXPECT_FALSE(s->applyOverRideKl());
}

// ---- timber plies ----

TEST_F(SectionDataDialogsTest, PliesOpenOnlyWhileAppliedAndKeepTheirRanges) {
  TFormVeskCompTimberReinforcementDataEditor d;
  Open(d);
  VeskCompTimberReinforcementDataClass* r = d.reinforcementData();
  ASSERT_TRUE(r);
  // Boxes of this dialog are found by name at run time, so the text has to match the name in the
  // dialog letter for letter; the compiler can't catch a difference.
  QLineEdit* thickness = d.NumberEdit(QStringLiteral("ebThicknes"));
  EXPECT_FALSE(thickness->isEnabled());
  EXPECT_FALSE(d.sebNumberOf->isEnabled());
  d.chbToApply->click();
  EXPECT_TRUE(thickness->isEnabled());
  // "6" is just under the range; "7.5" is inside it but not whole. The two ends, 7 and 20, are
  // accepted below.
  ExpectRefused(d, thickness, {QStringLiteral("6"), QStringLiteral("nan"), QStringLiteral("7.5")},
                QStringLiteral("The value for Thicknes must be between 7 and 20."));
  for (int t : {7, 20}) {
    Type(d, thickness, QString::number(t));
    EXPECT_EQ(r->thicknes(), t);
  }
  Type(d, d.NumberEdit(QStringLiteral("ebPhi")), QStringLiteral("0.85"));
  EXPECT_DOUBLE_EQ(r->reinforcementData.Phi, 0.85);
  SaveReviewShot(&d, "comp_timber_plies_editor");  // the captions' Greek phi
  ExpectRefused(d, d.NumberEdit(QStringLiteral("ebG19")), {QStringLiteral("1.3")},
                QStringLiteral("The value for G19 must be between 0.4 and 1.2."));
  // Cancel has to take back the apply flag as well as the numbers: thickness returns from 20 to 15
  // and Phi from 0.85 to 0.9.
  d.reject();
  EXPECT_FALSE(r->toApply());
  EXPECT_EQ(r->thicknes(), 15);
  EXPECT_DOUBLE_EQ(r->reinforcementData.Phi, 0.9);
}

// ---- concrete limits ----

TEST_F(SectionDataDialogsTest, ConcreteCoverAndSpacingKeepTheirRangeAndCancelRestoresThem) {
  UseFamily(smt_Concrete);
  TFormVeskCompMemberSpanConcreteDataEditor d;
  Open(d);
  MemberSpanConcreteDataClass* c = d.concreteData();
  ASSERT_TRUE(c);
  // Read before the first edit, so the check after Cancel doesn't depend on what the settings give
  // as defaults.
  const std::int32_t cover = c->minimumCover(), spacing = c->minimumSpacing();
  ExpectRefused(d, d.ebMinimumCover, {QStringLiteral("19"), QStringLiteral("inf"), QStringLiteral("1001")},
                QStringLiteral("The value for Minimum Cover must be between 20 and 1000."));
  for (int v : {20, 1000}) {
    Type(d, d.ebMinimumCover, QString::number(v));
    EXPECT_EQ(c->minimumCover(), v);
  }
  Type(d, d.ebMinimumSpacing, QStringLiteral("45"));
  EXPECT_EQ(c->minimumSpacing(), 45);
  d.reject();
  EXPECT_EQ(c->minimumCover(), cover);
  EXPECT_EQ(c->minimumSpacing(), spacing);
}

// ---- crossing and facia ----

TEST(CrossingDataLists, FaciaAndCrossingListsOfferTheirKindsOnly) {
  using F = TFormVeskCompCrossingDataEditor;
  // The second argument selects which of the two lists is asked about. These five kinds belong to
  // one list and must not turn up in the other; the next group is in neither.
  for (SteelType k : {UB, UC, ZPR, TFB, TH}) {
    EXPECT_TRUE(F::SteelListed(k, true)) << int(k);
    EXPECT_FALSE(F::SteelListed(k, false)) << int(k);
  }
  for (SteelType k : {CHS, RB, IT, SP, LSB}) {
    EXPECT_FALSE(F::SteelListed(k, true)) << int(k);
    EXPECT_FALSE(F::SteelListed(k, false)) << int(k);
  }
  for (SteelType k : {EA, CH, CPR, RHS, SHS, UA, MSF}) EXPECT_TRUE(F::SteelListed(k, false)) << int(k);
  EXPECT_TRUE(F::TimberListed(RT, true));
  EXPECT_FALSE(F::TimberListed(RT, false));
  for (TimberType k : {LVL, SST}) EXPECT_TRUE(F::TimberListed(k, false));
  // MIB is among the kinds not offered here, yet crossing data can still hold such a material. The
  // manufactured crossing test below covers how the dialog shows one.
  for (TimberType k : {GLB, MIB, CST, MCL}) EXPECT_FALSE(F::TimberListed(k, true));
}

TEST_F(SectionDataDialogsTest, FaciaDefaultGivesTheF7BoardAndItsStiffness) {
  TFormVeskCompCrossingDataEditor d;
  // Set before the dialog is filled, because the title, the help keyword, the reset button's
  // caption and the data being edited all depend on it.
  d.setIsCrossing(false);
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit facia data"));
  EXPECT_EQ(d.helpKeyword, QStringLiteral("Facia_Data"));
  ASSERT_TRUE(d.crossingData());
  EXPECT_EQ(d.btnReset->text(), QStringLiteral("Facia default (F7)"));
  d.btnReset->click();
  d.show();
  QApplication::processEvents();
  SaveReviewShot(&d, "comp_facia_data_editor");
  CommonCrossingDataClass* f = d.crossingData();
  EXPECT_EQ(f->depth(), 170);
  EXPECT_EQ(f->width(), 25);
  EXPECT_DOUBLE_EQ(f->modulas(), 7900);
  EXPECT_EQ(f->spacing(), 100);
  EXPECT_EQ(f->locationType(), clt_MiddleBeam);
  EXPECT_TRUE(f->useModulas());
  EXPECT_TRUE(d.chbUseModulas->isChecked());
  // EIxx = 7900 x 170^3 x 25 / 12 = 80.86 x 10^9 N mm^2 = 80.86 x 10^6 kN mm^2
  EXPECT_NEAR(TFormVeskCompCrossingDataEditor::ShownEIxx(*f), 80.859, 0.001);
  // With the user modulus on the material choice is off and the section row shows.
  EXPECT_FALSE(d.rbTimber->isEnabled());
  EXPECT_FALSE(d.cbTimberMaterials->isEnabled());
  EXPECT_FALSE(d.ebDepth->isHidden());
  EXPECT_TRUE(d.ebSpacing->isHidden()) << "a facia has no spacing";
  d.reject();
}

// The steel sizes are listed under the hourglass; sizes, grades and codes
// the library does not prefer carry that for the settings' colour.
TEST_F(SectionDataDialogsTest, FaciaListsFillUnderTheHourglassAndMarkWhatIsNotPreferred) {
  FaciaDataClass* f = Material()->timberData()->faciaData();
  TimberMaterialClass* softwood =
      road->model()->materialLibraries()->timberCollection()->GetMaterialByName(QStringLiteral("Seasoned Softwood"));
  ASSERT_TRUE(softwood && softwood->numberOfGrades() >= 2);
  // One grade is preferred and the other is not, so the loop below sees both outcomes. If all were
  // alike, a list that gave every item the same mark could pass.
  softwood->GetGrade(1)->gradeData.Preference = true;
  softwood->GetGrade(2)->gradeData.Preference = false;
  // A user modulus closes the material choice, so it is switched off for the lists to be in use.
  f->setUseModulas(false);
  f->setSpanMaterialType(smt_Timber);
  f->setTimberMaterial(softwood);
  {
    TFormVeskCompCrossingDataEditor d;
    d.setIsCrossing(false);
    Open(d);
    ASSERT_GE(d.cbTimberGrades->count(), 2);
    for (int i = 0; i < d.cbTimberGrades->count(); ++i) {
      const TimberGradeClass* g = softwood->GetGradeByName(d.cbTimberGrades->itemText(i));
      ASSERT_TRUE(g);
      EXPECT_EQ(d.cbTimberGrades->itemData(i, VeskPreferredItemRole).toBool(), g->preference())
          << g->name().toStdString();
    }
    d.reject();
  }
  SteelMaterialClass* beams = road->model()->materialLibraries()->steelCollection()->GetMaterialByName(
      QStringLiteral("Rectangular Hollow Sections"));
  ASSERT_TRUE(beams);
  f->setSpanMaterialType(smt_Steel);
  f->setSteelMaterial(beams);
  TFormVeskCompCrossingDataEditor d;
  d.setIsCrossing(false);
  int listed = 0, underHourglass = 0;
  // Connected before the dialog is filled, since the rows arrive during Open. Each signal counts
  // as one, so the comparison with the box's count holds while sizes are added one at a time; a
  // bulk insert would send one signal for many rows.
  QObject::connect(d.cbSteelSizes->model(), &QAbstractItemModel::rowsInserted, &d, [&] {
    ++listed;
    if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor) ++underHourglass;
  });
  Open(d);
  d.show();
  QApplication::processEvents();
  SaveReviewShot(&d, "comp_facia_data_editor_steel");
  ASSERT_GT(listed, 0);
  EXPECT_EQ(listed, d.cbSteelSizes->count());
  EXPECT_EQ(underHourglass, listed);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is given back";
  d.reject();
}

TEST_F(SectionDataDialogsTest, CrossingBoxesRefuseNonPositiveNonWholeAndNonFiniteEntries) {
  TFormVeskCompCrossingDataEditor d;
  d.setIsCrossing(true);
  Open(d);
  ASSERT_TRUE(d.crossingData());
  // The default is loaded first so that every box holds an acceptable value, which a refused entry
  // then has to bring back.
  d.btnReset->click();
  EXPECT_EQ(d.btnReset->text(), QStringLiteral("Chipboard default"));
  ExpectRefused(d, d.ebDepth,
                {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("nan"), QStringLiteral("99999999999")},
                QStringLiteral("The value for depth must be greater than 0."));
  ExpectRefused(d, d.ebWidth, {QStringLiteral("0")}, QStringLiteral("The value for width must be greater than 0."));
  ExpectRefused(d, d.ebSpacing, {QStringLiteral("-1")},
                QStringLiteral("The value for Spacing must be greater than 0."));
  ExpectRefused(d, d.ebModulas, {QStringLiteral("inf"), QStringLiteral("1e308"), QStringLiteral("0")},
                QStringLiteral("The value for Modulas must be between 0 and 1000000."));
  Type(d, d.ebDepth, QStringLiteral("19"));
  EXPECT_EQ(d.crossingData()->depth(), 19);
  EXPECT_TRUE(std::isfinite(d.crossingData()->EIxx()));
  d.reject();
}

TEST_F(SectionDataDialogsTest, AManufacturedCrossingWithoutUserModulusShowsItsStiffness) {
  // An I-beam range an older file left on the crossing data.
  const std::unique_ptr<TimberMaterialClass> range = TimberMaterialClass::CreateMaterial(nullptr);
  range->setName(QStringLiteral("Test I-beams"));
  range->setTypeOfTimber(MIB);
  TimberMaterialClass* ibeam = range.get();
  CrossingDataClass* c = b1->GetMemberSpan(1)->crossingData();
  c->setSpanMaterialType(smt_Timber);
  c->setTimberMaterial(ibeam);
  c->setUseModulas(false);
  TFormVeskCompCrossingDataEditor d;
  Open(d);
  EXPECT_EQ(d.lbModulas->text(), QStringLiteral("EIxx"));
  EXPECT_EQ(d.lbModulasUnit->text(), QStringLiteral("x10^6(kN.mm^2)"));
  // isHidden tells whether the box itself was hidden, which works here although the dialog is
  // never shown. isVisible would be false for every box and prove nothing.
  EXPECT_TRUE(d.ebDepth->isHidden());
  EXPECT_TRUE(d.ebWidth->isHidden());
  EXPECT_TRUE(d.ebModulas->isReadOnly());
  d.reject();
  // The range is owned by this test and is destroyed when it returns, before the fixture is torn
  // down. The span must let go of it first or it would keep a dangling pointer. The crossing data
  // is fetched again, as Cancel may have replaced it.
  b1->GetMemberSpan(1)->crossingData()->setTimberMaterial(nullptr);
}

// ---- treatments ----

TEST_F(SectionDataDialogsTest, UnselectingEveryTreatmentThenCancelPutsEachFlagBack) {
  MemberSpanTimberDataClass* t = Material()->timberData();
  for (int i = 0; i < 2; ++i) t->AddMaterialDataTreatment();
  // At least one treatment has to be on, otherwise unselecting all might change nothing and the
  // comparison after Cancel would be empty.
  t->GetTreatment(1)->setToApply(true);
  QList<bool> flags;
  for (int i = 1; i <= t->numberOfTreatments(); ++i) flags << t->GetTreatment(i)->toApply();
  TFormVeskCompMaterialDataTreatmentEditor d;
  d.spanMaterialType = 0;
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Timber data treatment editor"));
  EXPECT_EQ(d.StringGrid->rowCount(), t->numberOfTreatments());
  // The button clears the flags on the span's own treatments straight away, before any OK, so
  // Cancel has to restore them one by one.
  d.btnUnselectAllReports->click();
  for (int i = 1; i <= t->numberOfTreatments(); ++i) EXPECT_FALSE(t->GetTreatment(i)->toApply());
  d.reject();
  QList<bool> after;
  for (int i = 1; i <= t->numberOfTreatments(); ++i) after << t->GetTreatment(i)->toApply();
  EXPECT_EQ(after, flags);
}

TEST_F(SectionDataDialogsTest, AMaterialWithoutTreatmentsShowsOneEmptyRow) {
  TFormVeskCompMaterialDataTreatmentEditor d;
  d.spanMaterialType = 2;
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Concrete data treatment editor"));
  ASSERT_EQ(d.StringGrid->rowCount(), 1);
  // The grid keeps one row even with nothing to list, and its cells may have no item. Code that
  // reads a cell has to allow for a null item.
  EXPECT_EQ(d.StringGrid->item(0, 2), nullptr);
  d.reject();
}

// ---- lamination ----

// Two 90 x 45 side by side: glued they act as one
// section, Iyy = 2 x 45^3 x 90 / 12 + 2 x 4050 x 22.5^2 = 1 366 875 +
// 4 100 625 = 5 467 500 mm^4; nailed each bends alone, 2 x 683 437.5 =
// 1 366 875 mm^4.
TEST_F(SectionDataDialogsTest, TheLaminationChosenDecidesHowSideBySideMembersBend) {
  MemberSpanTimberDataClass* t = Material()->timberData();
  TimberMaterialClass* m = t->material();
  ASSERT_TRUE(m);
  t->setNumberOf(2);
  VeskTimberMaterialCollectionClass* library = Libraries().timberCollection();
  ASSERT_GT(library->numberOfLaminations(), 0);
  VeskCompSpanSectionDialogs dialogs;
  dialogs.editor = &Editor();
  dialogs.jobModel = road->model();
  dialogs.settings = Settings();
  ASSERT_TRUE(dialogs.Enabled(CompSectionButton::Lamination));
  const struct {
    const char* type;
    double iyy;
  } cases[] = {{"Glued", 5467500}, {"Nailed", 1366875}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const char* type = c.type;
    // Set up before Run, which does not return until the dialog has been closed; a watcher added
    // afterwards would come too late to answer it.
    WhenDialogAppears<TFormVeskTimberLaminationEditor>([type](TFormVeskTimberLaminationEditor* d) {
      Choose(d->cbLamination, QString::fromLatin1(type));
      EXPECT_EQ(d->rebNotes->toPlainText(),
                TFormVeskTimberLaminationEditor::NotesText(int(d->lamination->laminationType())));
      d->btnOK->click();
    });
    ASSERT_TRUE(dialogs.Run(CompSectionButton::Lamination));
    ASSERT_TRUE(t->lamination());
    EXPECT_EQ(TFormVeskTimberLaminationEditor::ListText(int(t->lamination()->laminationType())),
              QString::fromLatin1(type));
    // The engine's section of the span, on two 90 x 45 pieces.
    TimberSectionInput in = t->SectionInput();
    in.depth = 90;
    in.width = 45;
    in.depthUS = in.widthUS = 0;
    in.spacing = 0;
    ASSERT_EQ(in.numberOf, 2);
    EXPECT_NEAR(CalculateTimberSectionProperties(in, true).Iyy, c.iyy, 0.5);
  }
}

// ---- from the frame's buttons ----

TEST_F(SectionDataDialogsTest, EachDialogOpensFromItsButtonThroughTheLauncherTable) {
  VeskCompSpanSectionDialogs dialogs;
  dialogs.editor = &Editor();
  dialogs.jobModel = road->model();
  dialogs.settings = Settings();
  b1->compData.MarkDesignMethod = dmt_LimitState;
  const struct {
    CompSectionButton button;
    const char* title;
  } rows[] = {
      {CompSectionButton::CurvedBeam, "Curved beam data editor"},
      {CompSectionButton::DesignFactors, "User defined factors editor"},
      {CompSectionButton::ConcreteData, "Member span concrete data editor"},
      {CompSectionButton::CrossingData, "Edit crossing data"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    ASSERT_TRUE(dialogs.Enabled(row.button));
    QString title;
    WhenModal([&title](QWidget* w) {
      title = w->windowTitle();
      static_cast<QDialog*>(w)->reject();
    });
    // Cancel makes Run return false. The title is captured by reference, which is sound because
    // Run returns only after the dialog is closed, while the variable is still in scope.
    EXPECT_FALSE(dialogs.Run(row.button));
    EXPECT_EQ(title, QString::fromLatin1(row.title));
    // The pop-up has to be on again after a cancelled dialog too; left off, later validation could
    // not open an editor by itself.
    EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
  }
}

// A curved beam closed anyway with a failing check does not open again at
// once; the calculation after the next edit opens it by itself (code 12).
TEST_F(SectionDataDialogsTest, ACurvedBeamClosedAnywayOpensByItselfAfterTheNextCalculation) {
  VeskCompSpanSectionDialogs dialogs;
  dialogs.editor = &Editor();
  dialogs.jobModel = road->model();
  dialogs.settings = Settings();
  int popUpsDuringFollowUp = 0;
  // Stands in for the host's calculation, which runs as part of the dialog's follow-up. Were the
  // pop-up already on at that point, the failing beam would open its editor again right after the
  // user chose to close it.
  dialogs.steps.validateAndRefresh = [&] {
    // The host's calculation after the dialog: the pop-up is on only once
    // the dialog's follow-up is over.
    if (Settings()->systemData.AutoPopUpEditor) ++popUpsDuringFollowUp;
  };
  WhenDialogAppears<TFormVeskCompCurvedBeamDataEditor>([this](TFormVeskCompCurvedBeamDataEditor* d) {
    Choose(d->cbCurvedBeamType, QStringLiteral("Curved - constant radius"));
    Type(*d, d->ebRadius, QStringLiteral("1000"));
    VeskHeadlessMessages().queueResult(mrOk);
    VeskHeadlessMessages().queueAnswer(true);
    d->btnOK->click();
  });
  // Closing anyway counts as OK, so Run returns true and the radius of 1000 stays on the beam. The
  // failure is still noted as code 12, which is what the later update acts on.
  ASSERT_TRUE(dialogs.Run(CompSectionButton::CurvedBeam));
  EXPECT_EQ(popUpsDuringFollowUp, 0);
  EXPECT_TRUE(InputValidationCodes.Contains(12));
  int opened = 0;
  WhenDialogAppears<TFormVeskCompCurvedBeamDataEditor>([&opened](TFormVeskCompCurvedBeamDataEditor* d) {
    ++opened;
    d->reject();
  });
  dialogs.UpdateOnMaterialValidation();
  // Exactly one opening: cancelling the dialog must not make the same update open it again.
  EXPECT_EQ(opened, 1);
}

}  // namespace
