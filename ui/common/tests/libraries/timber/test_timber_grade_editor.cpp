// The grade dialog, its defaults selector, the normalisation and grade
// preference dialogs and the grade and material name rules, on a solid
// sawn material built in code.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <QTest>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskTextUtils.h"
#include "TimberGradeTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskGradePreferencesEditor.h"
#include "VeskTimberGradeEditor.h"
#include "VeskTimberGradeRules.h"
#include "VeskTimberNormilastionEditor.h"

namespace {

// Open sets up and shows the dialog the way its caller would, while Type and Choose act as the
// user on an edit and a list. Both helpers have to add what Qt leaves out when a value is set from
// code.
class TimberGradeEditorTest : public TimberGradeTest {
 protected:
  std::unique_ptr<TFormVeskTimberGradeEditor> Open(TimberMaterialClass* m, TimberGradeClass* g,
                                                    DesignMethodTypeSet method = dmt_PermissibleStress,
                                                    MaterialCodeTypeSet code = mct_Australia) {
    auto d = std::make_unique<TFormVeskTimberGradeEditor>();
    // The collection, material, grade, method and code are plain fields which have to be set
    // before InitialiseData fills the pages from them. The grade may be null, and the dialog then
    // opens with its edits disabled.
    d->materialCollection = &holder;
    d->material = m;
    d->materialGrade = g;
    d->markDesignMethod = method;
    d->materialCodeType = code;
    d->InitialiseData(nullptr, nullptr, &settings);
    // Shown because several tests ask for isVisible, which is false for a child as long as its
    // window is hidden.
    d->show();
    return d;
  }
  static void Type(TFormVeskTimberGradeEditor& d, const char* name, const QString& text) {
    QLineEdit* e = d.edit(QString::fromLatin1(name));
    e->setText(text);
    // setText clears the modified flag of a line edit. It is set again so that the exit handler
    // sees the text as typed by hand.
    e->setModified(true);
    d.ebExit(e);
  }
  static void Choose(QComboBox* list, const QString& item) {
    list->setCurrentIndex(list->findText(item));
    // Qt sends activated only for a choice made by the user. Setting the index alone would leave a
    // handler on that signal uncalled.
    emit list->activated(list->currentIndex());
  }
};

// One choice of group writes six values, three for each method. The working-stress and softwood
// lists move together, while the hardwood list stands alone.
TEST_F(TimberGradeEditorTest, StrengthGroupSetsTheBearingJointAndTensionPerpendicularValuesOfBothMethods) {
  TimberMaterialClass* m = PineMaterial();
  TimberGradeClass* g = StandardGrade(m, QStringLiteral("F17"));
  auto d = Open(m, g);
  Choose(d->cbStrengthGroupWS, QStringLiteral("SD3"));
  // SD3 (AS 1720.1): limit states f'p 19, f'sj 7.3, f'tp 0.6 MPa; working
  // stress F'p 7.8, F'sj 2.95, F'tp 0.5 MPa.
  EXPECT_DOUBLE_EQ(g->limitStateSW()->Fp(), 19);
  EXPECT_DOUBLE_EQ(g->limitStateSW()->Fsj(), 7.3);
  EXPECT_DOUBLE_EQ(g->limitStateSW()->Ftp(), 0.6);
  EXPECT_DOUBLE_EQ(g->workingStress()->Fp(), 7.8);
  EXPECT_DOUBLE_EQ(g->workingStress()->Fsj(), 2.95);
  EXPECT_DOUBLE_EQ(g->workingStress()->Ftp(), 0.5);
  // The choice was made in the working-stress list, so the softwood list has to follow.
  EXPECT_EQ(d->cbStrengthGroupLSSW->currentText(), QStringLiteral("SD3"));
  EXPECT_EQ(d->cbStrengthGroupWS->currentText(), QStringLiteral("SD3"));
  EXPECT_EQ(g->strengthGroupWS(), sgt_SD3);
  EXPECT_EQ(g->strengthGroupLSSW(), sgt_SD3);
  // The open edits must be refreshed too, otherwise they would still show the value from before
  // the choice.
  EXPECT_EQ(d->edit(QStringLiteral("ebWsFsj"))->text(), QStringLiteral("2.95"));
  // The softwood list moves the working-stress one too; S7: 4.4, 2.2, 0.4 | 1.7, 0.85, 0.5.
  Choose(d->cbStrengthGroupLSSW, QStringLiteral("S7"));
  // The link works in the other direction as well.
  EXPECT_EQ(d->cbStrengthGroupWS->currentText(), QStringLiteral("S7"));
  EXPECT_DOUBLE_EQ(g->limitStateSW()->Fp(), 4.4);
  EXPECT_DOUBLE_EQ(g->workingStress()->Fsj(), 0.85);
  // The hardwood group is its own.
  Choose(d->cbStrengthGroupLSHW, QStringLiteral("SD1"));
  // The last check matters as much as this one: after SD1 for hardwood the working-stress group is
  // still S7.
  EXPECT_EQ(g->strengthGroupLSHW(), sgt_SD1);
  EXPECT_EQ(g->strengthGroupWS(), sgt_S7);
}

TEST_F(TimberGradeEditorTest, ValuesOfZeroOrNoNumberAreRefusedAndTheStoredValueComesBack) {
  TimberMaterialClass* m = PineMaterial();
  TimberGradeClass* g = StandardGrade(m, QStringLiteral("F17"));
  // Read before the dialog opens, to compare with after the refusals.
  const double ftp = g->workingStress()->Ftp();
  auto d = Open(m, g);
  struct Case {
    const char* edit;
    const char* text;
    const char* message;
  };
  // Zero, a negative number, "nan" and "inf" are spread over different edits, so the list also
  // checks that each message names its own quantity and method.
  const Case cases[] = {
      {"ebWsFtp", "0", "The value for working stress Ftp must be greater than 0."},
      {"ebDensity", "-5", "The value for working stress density must be greater than 0."},
      {"ebLsSWFtp", "nan", "The value for limit state softwood F'tp must be greater than 0."},
      {"eblsPhi2Fb", "inf", "The value for limit state chi case 2 F'b must be greater than 0."},
      {"ebLsHWFc", "0", "The value for limit state hardwood F'c must be greater than 0."},
  };
  for (const Case& c : cases) {
    // The comparison below is with the whole list of messages, so the one from the case before
    // must not remain.
    VeskHeadlessMessages().clear();
    Type(*d, c.edit, QString::fromLatin1(c.text));
    EXPECT_EQ(Shown(), QStringList{QString::fromLatin1(c.message)}) << c.edit;
  }
  EXPECT_DOUBLE_EQ(g->workingStress()->Ftp(), ftp);
  // The refused 0 is replaced in the edit by the stored value in its usual format.
  EXPECT_EQ(d->edit(QStringLiteral("ebWsFtp"))->text(), FormatFloatDecimals(2, 2, ftp, 0));
  // A value above 0 goes to the grade.
  VeskHeadlessMessages().clear();
  Type(*d, "ebWsFtp", QStringLiteral("0.45"));
  EXPECT_DOUBLE_EQ(g->workingStress()->Ftp(), 0.45);
  // Moisture is a whole number in the grade but goes through the same exit handler.
  Type(*d, "ebMoisture", QStringLiteral("15"));
  EXPECT_EQ(g->moisture(), 15);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(TimberGradeEditorTest, DefaultReplacesEveryValueAndGroupAndCancelRestoresThem) {
  TimberMaterialClass* m = PineMaterial();
  const QByteArray before = LibraryXml();
  auto d = Open(m, StandardGrade(m, QStringLiteral("F17")));
  // The selector is modal and holds up btnSetDefaultClick until it closes, so the steps to take in
  // it are registered beforehand.
  WhenDialogAppears<TFormVeskSetTimberGradeDefaults>([](TFormVeskSetTimberGradeDefaults* s) {
    // The selector starts on F4 although the grade being edited is F17, so pressing OK without a
    // choice would not mean "this grade's defaults".
    EXPECT_EQ(s->cbGrades->currentText(), QStringLiteral("F4"));
    EXPECT_EQ(s->cbGrades->count(), 20);
    s->cbGrades->setCurrentIndex(s->cbGrades->findText(QStringLiteral("MGP10")));
    s->btnOK->click();
  });
  d->btnSetDefaultClick();
  // Read from the dialog once the selector has closed, as this is the grade the dialog is working
  // on.
  TimberGradeClass* g = d->materialGrade;
  // A free-standing grade filled with the same defaults serves as the expected result, so no table
  // of numbers has to be kept here.
  TimberGradeClass reference(nullptr);
  reference.SetDefaults(fgt_MGP10);
  // The field list of the rules drives the comparison, so a field added there is covered without a
  // change to this test.
  for (const VeskGradeField& f : VeskTimberGradeRules::Fields())
    EXPECT_DOUBLE_EQ(VeskTimberGradeRules::Value(*g, f), VeskTimberGradeRules::Value(reference, f)) << f.name.toStdString();
  EXPECT_EQ(g->strengthGroupWS(), reference.strengthGroupWS());
  EXPECT_EQ(g->jointGroupLSHW(), reference.jointGroupLSHW());
  EXPECT_EQ(d->edit(QStringLiteral("ebWsE"))->text(), FormatFloatDecimals(2, 2, reference.E(), 0));
  // Makes the last comparison meaningful: if the defaults had changed nothing, Cancel would have
  // nothing to restore.
  EXPECT_NE(LibraryXml(), before);
  d->btnCancel->click();
  EXPECT_EQ(LibraryXml(), before);
}

// Each dialog lives in its own block and is destroyed before the next one opens. The columns
// tested are 2 for hardwood and 3 to 5 for the load cases.
TEST_F(TimberGradeEditorTest, OpensOnTheDesignMethodsPageAndANewZealandJobHasOneLoadCase) {
  TimberMaterialClass* m = PineMaterial();
  {
    auto d = Open(m, StandardGrade(m, QStringLiteral("F17")), dmt_LimitState);
    EXPECT_EQ(d->pcMain->currentWidget(), d->TabSheetLimitState);
    // The focus starts on the first strength of the page that was opened, here the softwood one.
    EXPECT_EQ(d->focusWidget(), d->edit(QStringLiteral("ebLsSWFb")));
    // The panel with the common values exists once and is moved to the page in use.
    EXPECT_EQ(d->PanelCommon->parentWidget(), d->TabSheetLimitState);
    EXPECT_TRUE(d->columnOf(2)->isVisible()) << "a standard grade has hardwood values";
    EXPECT_TRUE(d->columnOf(5)->isVisible());
    EXPECT_EQ(d->lbReference->text(), QStringLiteral("Refer to AS1720.1 - 2010"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Timber grade editor - grade 'F17'"));
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    SaveReviewShot(d.get(), "timber_grade_editor_limit_state");
    d->btnCancel->click();
  }
  {
    auto d = Open(m, InGrade(m, QStringLiteral("MG10")), dmt_PermissibleStress, mct_NewZealand);
    EXPECT_EQ(d->pcMain->currentWidget(), d->TabSheetWorkingStress);
    EXPECT_EQ(d->focusWidget(), d->edit(QStringLiteral("ebWsFb")));
    // The dialog opened on the working-stress page. The columns sit on the other one, and on a
    // hidden page isVisible would be false for all of them.
    d->pcMain->setCurrentWidget(d->TabSheetLimitState);
    EXPECT_EQ(d->PanelCommon->parentWidget(), d->TabSheetLimitState);
    // Two separate rules hide columns here: the in-grade grade removes hardwood, and the New
    // Zealand code removes cases 2 and 3. Column 3, the first case, remains.
    EXPECT_FALSE(d->columnOf(2)->isVisible()) << "an in-grade grade has no hardwood values";
    EXPECT_TRUE(d->columnOf(3)->isVisible());
    EXPECT_FALSE(d->columnOf(4)->isVisible());
    EXPECT_FALSE(d->columnOf(5)->isVisible());
    EXPECT_EQ(d->lbReference->text(), QStringLiteral("Refer to NZS 3603:1993"));
    EXPECT_TRUE(d->lbReferenceTable->text().startsWith(QStringLiteral("Cl 2.5 for values of")));
    d->btnCancel->click();
  }
  {
    // Without a grade nothing can be edited and OK is off.
    auto d = Open(m, nullptr);
    EXPECT_FALSE(d->edit(QStringLiteral("ebWsFb"))->isEnabled());
    EXPECT_FALSE(d->btnSetDefault->isEnabled());
    EXPECT_FALSE(d->btnOK->isEnabled());
    d->btnCancel->click();
  }
}

// The panel of common values sits in the middle of the tab order, so Tab has to be redirected at
// its edges. The way on the limit-state page is softwood, common values, hardwood, the load cases
// and back to softwood.
TEST_F(TimberGradeEditorTest, TabJumpsBackToThePagesFirstStrength) {
  TimberMaterialClass* m = PineMaterial();
  auto standard = Open(m, StandardGrade(m, QStringLiteral("F17")), dmt_LimitState);
  // Puts the focus on one edit, sends a Tab and returns the name of the widget that has the focus
  // afterwards.
  auto tab = [&](TFormVeskTimberGradeEditor& d, const char* from) {
    QLineEdit* e = d.edit(QString::fromLatin1(from));
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Tab);
    return d.focusWidget() ? d.focusWidget()->objectName() : QString();
  };
  // The end of the softwood column leads into the common panel.
  EXPECT_EQ(tab(*standard, "ebLsSWFtp"), QStringLiteral("ebWsE"));
  // The common panel leads on to hardwood here. From the same edit the working-stress page goes
  // back to its own first strength, as checked below.
  EXPECT_EQ(tab(*standard, "ebMoisture"), QStringLiteral("ebLsHWFb"));
  // The last edit of case 3 closes the circle.
  EXPECT_EQ(tab(*standard, "eblsPhi3Ftp"), QStringLiteral("ebLsSWFb"));
  standard->pcMain->setCurrentWidget(standard->TabSheetWorkingStress);
  EXPECT_EQ(tab(*standard, "ebMoisture"), QStringLiteral("ebWsFb"));
  standard->btnCancel->click();
  // No hardwood column for an in-grade grade: on to case 1.
  auto inGrade = Open(m, InGrade(m, QStringLiteral("MG10")), dmt_LimitState);
  // The target has to be a visible edit, so the hidden hardwood column is passed over.
  EXPECT_EQ(tab(*inGrade, "ebMoisture"), QStringLiteral("eblsPhi1Fb"));
  inGrade->btnCancel->click();
}

TEST_F(TimberGradeEditorTest, TheFocusedEditsSymbolUnitAndColumnShowBold) {
  TimberMaterialClass* m = PineMaterial();
  // The highlight depends on this setting, which is turned on before the dialog reads its
  // settings.
  settings.systemData.ShowFocusColor = true;
  auto d = Open(m, StandardGrade(m, QStringLiteral("F17")), dmt_LimitState);
  d->activateWindow();
  // Focus events arrive only in an active window. Where the platform gives none the test is
  // skipped, since a failure would say nothing about the dialog.
  if (!WaitActive(d.get())) GTEST_SKIP() << "no active window";
  // Looks for the label by its exact text inside one column. A caption that is not found also
  // returns false, so a changed caption has to be changed here as well.
  auto bold = [&](QWidget* column, const QString& text) {
    for (QLabel* l : column->findChildren<QLabel*>())
      if (l->text() == text) return l->font().bold();
    return false;
  };
  d->edit(QStringLiteral("ebLsHWFt"))->setFocus();
  // The focus change and the new font have to be processed before the labels are read.
  QApplication::processEvents();
  EXPECT_TRUE(bold(d->columnOf(2), QStringLiteral("HardWood")));
  EXPECT_FALSE(bold(d->columnOf(1), QStringLiteral("SoftWood")));
  // Moving on must also take the bold off the column that was left, not only put it on the new
  // one.
  d->edit(QStringLiteral("eblsPhi1Fb"))->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(bold(d->columnOf(2), QStringLiteral("HardWood")));
  EXPECT_TRUE(bold(d->columnOf(3), QStringLiteral("\u03A6 Case 1")));
  d->btnCancel->click();
}

// A grade the design cannot use (a shear modulus of 0, as an old library
// may hold) is never kept: OK names the value and the dialog stays open,
// offering no way to close it anyway; Cancel leaves the grade as it was.
TEST_F(TimberGradeEditorTest, OkOnAGradeTheDesignCannotUseKeepsTheDialogOpen) {
  TimberMaterialClass* m = PineMaterial();
  TimberGradeClass* g = StandardGrade(m, QStringLiteral("F17"));
  g->setG(0);
  // Taken after the shear modulus is set to 0, so the comparison at the end expects that 0 to be
  // still there.
  const QByteArray before = LibraryXml();
  auto d = Open(m, g, dmt_LimitState);
  // A valid edit, made so that Cancel has something to take back.
  Type(*d, "ebLsSWFb", QStringLiteral("31"));
  // The answer must be waiting before the click, because the message comes up inside it.
  VeskHeadlessMessages().queueResult(mrOk);  // the grade's message
  d->btnOK->click();
  EXPECT_TRUE(d->isVisible()) << Shown().join(u'|').toStdString();
  // Exactly one message: a second one would be a question about closing anyway. The count is
  // asserted since the first entry is read next.
  ASSERT_EQ(Shown().size(), 1) << Shown().join(u'|').toStdString();
  EXPECT_EQ(Shown()[0], QStringLiteral("Timber grade F17 - The value for working stress G must be greater than 0."));
  d->btnCancel->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(LibraryXml(), before);
}

class TimberNameRulesTest : public TimberGradeTest {};

TEST_F(TimberNameRulesTest, NewGradeNamesAndCopiedMaterialNames) {
  TimberMaterialClass* m = PineMaterial();
  struct Case {
    const char* name;
    const char* refusal;
  };
  // An empty refusal means the name is accepted. The F rule applies to both letter cases, and its
  // message is expected even for a name that no grade has.
  const Case cases[] = {
      {"f12", "The first letter of an grade descriptor can not be F\nEnter a new descriptor"},
      {"F12", "The first letter of an grade descriptor can not be F\nEnter a new descriptor"},
      {"", "No grade name has been entered"},
      {"MG10", "The grade descriptor 'MG10' already exists."},
      {"MG12", ""},
      // Named like a standard grade: in-grade names are their own.
      {"A17", ""},
  };
  // Renames a standard grade to A17 before the loop. The last case then shows that a name taken in
  // the standard set is still free for an in-grade grade.
  StandardGrade(m, QStringLiteral("F17"))->setName(QStringLiteral("A17"));
  for (const Case& c : cases)
    EXPECT_EQ(VeskTimberGradeRules::NewGradeNameRefusal(*m, QString::fromLatin1(c.name)), QString::fromLatin1(c.refusal))
        << c.name;
  // Material names are compared without regard to letter case, unlike the names in the
  // manufactured code grid, where "ib200" and "IB200" are different.
  for (const char* name : {"Test Pine", "test pine", "TEST PINE"})
    EXPECT_EQ(VeskTimberGradeRules::CopiedMaterialNameRefusal(*timber(), QString::fromLatin1(name)),
              QStringLiteral("The material name '%1' already exists.").arg(QString::fromLatin1(name)));
  EXPECT_TRUE(VeskTimberGradeRules::CopiedMaterialNameRefusal(*timber(), QStringLiteral("Test Pine 2")).isEmpty());
}

// ---- normalisation ----

class TimberNormalisationTest : public TimberGradeTest {
 protected:
  std::unique_ptr<TFormVeskTimberNormilastionEditor> Open(TimberMaterialClass* m, TimberGradeClass* g, bool depth) {
    auto d = std::make_unique<TFormVeskTimberNormilastionEditor>();
    d->materialCollection = &holder;
    d->timberMaterial = m;
    d->timberGrade = g;
    // Chooses the set of factors the dialog edits: true for depth, false for width. The title
    // follows it.
    d->setDepth = depth;
    d->InitialiseData(nullptr, nullptr, &settings);
    d->show();
    return d;
  }
  static void Commit(TFormVeskTimberNormilastionEditor& d, int row, int factor, const QString& text) {
    // Column 1 shows the size, so factor n stands in grid column n + 1: factor 1 is column 2.
    d.StringGrid->CommitFromEditor(d.StringGrid->model()->index(row, factor + 1), text, -1);
  }
};

TEST_F(TimberNormalisationTest, FactorsShowWithThreeDecimalsZeroIsRefusedAndCancelRestoresEveryFactor) {
  TimberMaterialClass* m = PineMaterial();
  TimberGradeClass* g = InGrade(m, QStringLiteral("MG10"));
  const QByteArray before = LibraryXml();
  auto d = Open(m, g, true);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Depth normalisation factors for MG10 - Test Pine"));
  // The grade has two depths, 90 and 140, and each gets a row. Row 0 belongs to
  // GetDepthNormalisation(1), which counts from 1.
  ASSERT_EQ(d->StringGrid->DataRowCount(), 2);
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("90.0"));
  EXPECT_EQ(d->StringGrid->CellText(1, 1), QStringLiteral("140.0"));
  EXPECT_FALSE(d->StringGrid->IsCellEditable(0, 1)) << "the size is not a factor";
  EXPECT_EQ(d->StringGrid->CellText(0, 2), QStringLiteral("1.000"));
  Commit(*d, 0, 1, QStringLiteral("1.15"));
  // The factor reaches the grade as soon as the cell is confirmed, without waiting for OK. That is
  // why Cancel has to restore it.
  EXPECT_DOUBLE_EQ(g->GetDepthNormalisation(1)->Fb(), 1.15);
  EXPECT_EQ(d->StringGrid->CellText(0, 2), QStringLiteral("1.150"));
  Commit(*d, 1, 9, QStringLiteral("0.9"));  // MOR
  EXPECT_DOUBLE_EQ(g->GetDepthNormalisation(2)->G(), 0.9);
  // The refusal's message shows once the cell's editor closes.
  Commit(*d, 1, 8, QStringLiteral("0"));
  double factor = 0;
  QString message;
  // The rule is also called directly, which gives its message without waiting for a cell editor to
  // close.
  EXPECT_FALSE(TFormVeskTimberNormilastionEditor::FactorAccepted(QStringLiteral("0"), factor, message));
  EXPECT_EQ(message, QStringLiteral("The value entered must be greater than 0."));
  EXPECT_FALSE(TFormVeskTimberNormilastionEditor::FactorAccepted(QStringLiteral("-1"), factor, message));
  EXPECT_FALSE(TFormVeskTimberNormilastionEditor::FactorAccepted(QStringLiteral("inf"), factor, message));
  // The call with -1 came just before and has a message of its own, so the empty text also shows
  // that the refusal of "inf" clears what was there.
  EXPECT_TRUE(message.isEmpty()) << "no number: refused without a message";
  // The zero typed for factor 8 of the second depth was refused, so E is still 1.0 and its cell,
  // column 9, still shows 1.000.
  EXPECT_DOUBLE_EQ(g->GetDepthNormalisation(2)->E(), 1.0);
  EXPECT_EQ(d->StringGrid->CellText(1, 9), QStringLiteral("1.000"));
  d->btnCancel->click();
  EXPECT_EQ(LibraryXml(), before);
}

TEST_F(TimberNormalisationTest, WidthFactorsAndAGradeWithoutFactors) {
  TimberMaterialClass* m = PineMaterial();
  auto widths = Open(m, InGrade(m, QStringLiteral("MG10")), false);
  EXPECT_TRUE(widths->windowTitle().startsWith(QStringLiteral("Width normalisation factors for ")));
  ASSERT_EQ(widths->StringGrid->DataRowCount(), 2);
  EXPECT_EQ(widths->StringGrid->CellText(1, 1), QStringLiteral("45.0"));
  widths->btnCancel->click();
  // A standard grade has no normalisation factors, so the dialog opens on an empty list.
  auto none = Open(m, StandardGrade(m, QStringLiteral("F17")), true);
  EXPECT_EQ(none->StringGrid->DataRowCount(), 0);
  // The grid still draws a row, which is a placeholder: it is not counted as data and its cells
  // cannot be edited.
  EXPECT_TRUE(none->StringGrid->IsPlaceholderRow(0));
  EXPECT_FALSE(none->StringGrid->IsCellEditable(0, 2));
  none->btnCancel->click();
}

// ---- grade preferences ----

class GradePreferencesTest : public TimberGradeTest {
 protected:
  // Works the check box by keyboard: the cell must be the current one and the grid must have the
  // focus before the space bar is sent.
  static void ToggleCell(TVeskCellGrid& grid, int row, int column) {
    grid.SelectCell(row, column);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Space);
  }
};

TEST_F(GradePreferencesTest, ListsTheSetInUseAndCancelRestoresEveryPreference) {
  TimberMaterialClass* m = PineMaterial();
  // The reference for Cancel, taken before the dialog is given the material.
  const QByteArray before = LibraryXml();
  auto d = std::make_unique<TFormVeskGradePreferencesEditor>();
  d->materialCollection = &holder;
  d->timberMaterial = m;
  d->InitialiseData(nullptr, nullptr, &settings);
  d->show();
  // The material starts with in-grade values in use, so its standard grades are not listed.
  ASSERT_EQ(d->StringGrid->DataRowCount(), 1) << "only the in-grade set";
  EXPECT_EQ(d->StringGrid->CellText(0, 1), QStringLiteral("MG10"));
  d->btnUnselectAllReports->click();
  // The button writes to the grades at once, before OK, so Cancel really has something to put
  // back.
  EXPECT_FALSE(InGrade(m, QStringLiteral("MG10"))->preference());
  EXPECT_TRUE(StandardGrade(m, QStringLiteral("F17"))->preference()) << "the other set is not touched";
  d->btnCancel->click();
  EXPECT_EQ(LibraryXml(), before);
  // The standard set once the material leaves in-grade values.
  m = timber()->GetMaterialByName(QStringLiteral("Test Pine"));
  // This flag decides which of the two sets the dialog lists. It is changed before the second
  // dialog is created, as the list is filled in InitialiseData.
  m->setUseInGrade(false);
  auto standard = std::make_unique<TFormVeskGradePreferencesEditor>();
  standard->materialCollection = &holder;
  standard->timberMaterial = m;
  standard->InitialiseData(nullptr, nullptr, &settings);
  EXPECT_EQ(standard->StringGrid->DataRowCount(), m->numberOfNonInGrades());
  // Row 0 is the first grade of the standard set, the one GetFirstGrade(false) returns. Column 2
  // holds its preference.
  ToggleCell(*standard->StringGrid, 0, 2);
  EXPECT_FALSE(m->GetFirstGrade(false)->preference());
  standard->btnOK->click();
  // The counterpart to Cancel above: after OK the changed preference has to stay.
  EXPECT_FALSE(m->GetFirstGrade(false)->preference());
}

}  // namespace
