// The floor-dynamics factors of a material: ranges and formula refused with
// their messages, the defaults of "&Default", and Cancel putting them back.
#include "LibraryDialogTestSupport.h"
#include "VeskEvaluator.h"
#include "VeskMaterial.h"
#include "VeskMaterialDynamicFactorsEditor.h"

namespace {

// Each test opens the dialog through Open, drives it through Type and the dialog's buttons, and
// then reads the material itself. That works because an accepted entry reaches the material when
// its box is left, before OK is pressed.
class DynamicFactorsTest : public LibraryDialogTest {
 protected:
  // The collection, material and span type are set before InitialiseData, which takes the
  // fixture's model and settings. The caller owns the dialog. The holder and the material are
  // passed as plain pointers and have to stay alive while it is open.
  std::unique_ptr<TFormVeskMaterialDynamicFactorsEditor> Open(VeskMaterialCollectionClass* holder, VeskMaterialClass* m) {
    auto d = std::make_unique<TFormVeskMaterialDynamicFactorsEditor>();
    d->materialCollection = holder;
    d->material = m;
    d->spanMaterialType = smt_Steel;
    d->InitialiseData(nullptr, &model, &settings);
    return d;
  }
  // Typed into the box and left.
  static void Type(TFormVeskMaterialDynamicFactorsEditor& d, const char* box, const QString& text) {
    // ASSERT_TRUE returns from this helper only, so a missing box is reported and the test itself
    // carries on.
    QLineEdit* e = d.box(box);
    ASSERT_TRUE(e) << box;
    e->setText(text);
    // QLineEdit::setText clears the modified flag, which real typing would set, so it is set by
    // hand before the leave handler is called. Calling ebExit directly also means that the window
    // needs neither focus nor showing.
    e->setModified(true);
    d.ebExit(e);
  }
  VeskMaterialClass* Material(VeskMaterialCollectionClass* holder) {
    return holder->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
  }
};

TEST_F(DynamicFactorsTest, DefaultGivesTheProposedFactors) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskMaterialClass* m = Material(holder);
  ASSERT_TRUE(m);
  auto d = Open(holder, m);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Steel material dynamic factors editor"));
  // Three entries that differ from the proposals (10000, 2 and 16500/spn^1.1), so that the reset
  // has something visible to change.
  Type(*d, "ebDynamicFactor4", QStringLiteral("5000"));
  Type(*d, "ebDynamicFactor5", QStringLiteral("1.5"));
  Type(*d, "ebDynamicFactor6", QStringLiteral("12000"));
  // Proves that the typed value had arrived in the material. Otherwise the checks after the reset
  // could pass without the reset doing anything.
  ASSERT_DOUBLE_EQ(m->dynamicFactor4(), 5000);
  d->btnResetClick();
  // The proposals for solid sawn rectangular sections (AS 1684, the factors'
  // defaults): g41 = 0.88 - 0.34 log10(nc hc/hb + 0.44), kept within 0.2
  // and 1; a 1 kN static load may deflect 2 mm up to spans of 10000 mm.
  const double expected[] = {0.88, 0.34, 0.44, 10000, 2, 0.2, 1, 1, 1, 2, 1, 0.9, 0.85};
  // The table pairs boxes with getters of the material, and expected follows its order, so a box
  // added to or moved in the table needs the same change here. Factor 6 is a formula text rather
  // than a number and is checked apart.
  const auto& boxes = DynamicFactorBoxes();
  for (int i = 0; i < kDynamicFactorBoxCount; ++i) EXPECT_DOUBLE_EQ((m->*boxes[std::size_t(i)].get)(), expected[i]) << i;
  EXPECT_EQ(m->dynamicFactor6(), QStringLiteral("16500/spn^1.1"));
  EXPECT_EQ(d->box("ebDynamicFactor4")->text(), QStringLiteral("10000"));
  // The box shows its own number of decimals: 2 is written as 2.0 here, while 10000 above has
  // none.
  EXPECT_EQ(d->box("ebDynamicFactor5")->text(), QStringLiteral("2.0"));
  EXPECT_EQ(d->box("ebDynamicFactor6")->text(), QStringLiteral("16500/spn^1.1"));
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);

  // The stored limit reads as the calculation reads it. By hand, at a span
  // of 4000 mm: 4000^1.1 = e^(1.1 x 8.29405) = 9167.8, so 16500 / 9167.8
  // = 1.800 mm; at 10000 mm: 10000^1.1 = 25118.9, 16500 / 25118.9 = 0.657 mm.
  VariablesArray values{};
  ParseresultRec result;
  for (const auto& [span, limit] : {std::pair{4000.0, 1.7998}, std::pair{10000.0, 0.6569}}) {
    // Every variable is set to 1 first and then the span alone is changed, so the two limits can
    // differ only through spn.
    values.fill(1);
    values[SPN] = span;
    // A return of 1 means that the formula was parsed. Only then is the token read below, and
    // otherwise the parser's message is printed.
    ASSERT_EQ(ParseExpression(m->dynamicFactor6(), values, result, false), 1) << result.ParsErrMsg.toStdString();
    EXPECT_NEAR(ExpressionTokenValue(1, result), limit, 1e-4) << span;
  }
}

// The rows run in order on one dialog and one material, so an accepted row changes what the rows
// after it start from.
TEST_F(DynamicFactorsTest, OutOfRangeValuesAndBadFormulasAreRefusedWithTheirMessages) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskMaterialClass* m = Material(holder);
  ASSERT_TRUE(m);
  auto d = Open(holder, m);
  struct Case {
    const char* box;
    const char* text;
    const char* message;  // none: accepted
  };
  // The bounds belong to the range: 5 is taken and 5.01 refused, 0.5 is taken and 0.4 refused.
  // "nan" is listed because it compares false with both bounds, so a plain "below or above" test
  // would let it through. The formula box takes a plain number such as 12000 as well as an
  // expression.
  const Case cases[] = {
      {"ebDynamicFactor1", "5.01", "The value for Dynamic Factor 1 must be between 0 and 5."},
      {"ebDynamicFactor1", "5", nullptr},
      {"ebDynamicFactor4", "100001", "The value for Dynamic Factor 4 must be between 0 and 100000."},
      {"ebModifierCanti", "0.4", "The value for Cantilever span length factor must be between 0.5 and 5."},
      {"ebModifierCanti", "0.5", nullptr},
      {"ebDynamicFactor17", "nan", "The value for Dynamic Factor 17 must be between 0 and 2."},
      {"ebKAmps", "inf", "The value for KAmps must be between 0 and 5."},
      {"ebDynamicFactor6", "16500/spn^", "The value for Dynamic Factor 6 is NOT valid equation."},
      {"ebDynamicFactor6", "12000", nullptr},
      {"ebDynamicFactor6", "16500/spn^1.2", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + std::string(" ") + c.text);
    // Cleared for each row, so that Shown holds only the messages of this entry.
    VeskHeadlessMessages().clear();
    // Read before typing, because a refusal brings back what the box held and not the factor's
    // default.
    const QString storedText = d->box(c.box)->text();
    Type(*d, c.box, QString::fromLatin1(c.text));
    const QStringList shown = Shown();
    if (c.message) {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_EQ(shown[0], QString::fromLatin1(c.message));
      EXPECT_EQ(d->box(c.box)->text(), storedText) << "the stored value comes back";
    } else {
      EXPECT_TRUE(shown.isEmpty());
    }
  }
  // What is left is the last accepted entry of each box. Factor 17 still has 0.2, since its only
  // entry was refused.
  EXPECT_DOUBLE_EQ(m->dynamicFactor1(), 5);
  EXPECT_DOUBLE_EQ(m->modifierCanti(), 0.5);
  EXPECT_EQ(m->dynamicFactor6(), QStringLiteral("16500/spn^1.2"));
  EXPECT_DOUBLE_EQ(m->dynamicFactor17(), 0.2);
  d->btnOK->click();
}

TEST_F(DynamicFactorsTest, CancelPutsTheFactorsBackAndAnUnchangedValueMarksNothing) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskMaterialClass* m = Material(holder);
  ASSERT_TRUE(m);
  auto d = Open(holder, m);
  // 0.3400001 is 0.0000001 away from the stored 0.34, which counts as no change, so the library is
  // not flagged as modified.
  Type(*d, "ebDynamicFactor2", QStringLiteral("0.3400001"));
  EXPECT_FALSE(holder->steelCollection()->justModified()) << "within 1e-6 of the stored value";
  // Taken before the real edits. It is the state that Cancel has to reproduce for the whole
  // library and not just for the two factors read below.
  const QByteArray before = XmlOf(holder->steelCollection());
  // Factor 4 goes from 10000 to 8000 and back through the reset, and factor 5 then goes to 3.
  // Cancel therefore has to undo typed entries and a reset together.
  Type(*d, "ebDynamicFactor4", QStringLiteral("8000"));
  d->btnResetClick();
  Type(*d, "ebDynamicFactor5", QStringLiteral("3"));
  ASSERT_DOUBLE_EQ(m->dynamicFactor5(), 3);
  // The answer must be waiting before the click, because the click does not return until the
  // dialog has dealt with its question.
  VeskHeadlessMessages().queueAnswer(true);
  d->btnCancel->click();
  EXPECT_EQ(d->result(), QDialog::Rejected);
  // Looked up again by name, so that the checks do not rest on the old pointer once the library
  // has been put back.
  VeskMaterialClass* again = Material(holder);
  EXPECT_DOUBLE_EQ(again->dynamicFactor5(), 2);
  EXPECT_DOUBLE_EQ(again->dynamicFactor4(), 10000);
  EXPECT_EQ(XmlOf(holder->steelCollection()), before);
}

TEST_F(DynamicFactorsTest, AFactorLoadedOutOfRangeIsReportedAtOkAndNoKeepsTheDialogOpen) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  VeskMaterialClass* m = Material(holder);
  ASSERT_TRUE(m);
  // Written straight into the data, past the box that would refuse it, and before Open, so the
  // dialog meets the value as if it had been loaded.
  m->materialData.ModifierInner = 7;
  auto d = Open(holder, m);
  VeskHeadlessMessages().clear();
  // The report takes the first answer, the question the second.
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(false);
  // The dialog has to be visible first, or isVisible could not tell whether OK left it open.
  d->show();
  d->btnOK->click();
  EXPECT_TRUE(d->isVisible());
  EXPECT_NE(d->result(), QDialog::Accepted);
  const QStringList shown = Shown();
  // Two messages in this order: the report naming the factor, then the question. Answering no to
  // the question leaves the dialog open.
  ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
  EXPECT_TRUE(shown[0].contains(QStringLiteral("Internal Span"))) << shown[0].toStdString();
  EXPECT_EQ(shown[1], QStringLiteral("Do you want to close this editor anyway?"));
  // Nothing has corrected the factor in between, and no answer is queued this time; the second OK
  // closes the dialog.
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(DynamicFactorsTest, Screenshot) {
  VeskMaterialCollectionClass* holder = JobLibraries();
  auto d = Open(holder, Material(holder));
  d->show();
  // Lets the window lay itself out and paint before the picture is taken.
  QApplication::processEvents();
  SaveReviewShot(d.get(), "dynamic_factors_editor");
  d->btnCancel->click();
}

}  // namespace
