/*
 * Tests the formula evaluator mainly through one table: a row names the function to call, its text
 * and the expected values or message, and check carries it out. The rows share the variables built
 * by variables, where only the span changes from row to row. Numbers are read by the default
 * locale, so each test first puts a DotDecimalLocale in place and keeps it until its end. Two
 * further tests cover what single rows cannot: that each variable name reads its own slot, and
 * that a failed evaluation leaves no trace in a reused result record.
 */
#include "VeskEvaluator.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <cstring>
#include <numbers>
#include <ostream>
#include <vector>

#include "QtPrinters.h"

namespace {

// Number reading follows the user's regional format; the cases are written
// with "." as the decimal separator.
class DotDecimalLocale {
public:
  DotDecimalLocale() { QLocale::setDefault(QLocale::c()); }
  ~DotDecimalLocale() { QLocale::setDefault(saved_); }

private:
  // A default-constructed QLocale copies the current default, and members are initialised before
  // the constructor body, so this holds the locale from before the switch. The destructor puts it
  // back for later tests.
  QLocale saved_;
};

// Selects the function a row exercises. Parse and ParseMetres both call ParseExpression and differ
// only in its last argument.
enum class Call { Parse, ParseMetres, Formula, Valid, Spacing, Stepped, Expand, Extract, Zeros };

// One row of the table. Defaults let a row name just the fields it needs, but designated
// initialisers must follow the order of declaration here, so moving a field breaks rows that use
// it. The text fields are bare pointers; whatever they point to has to outlive the table.
struct Case {
  Call call = Call::Parse;
  const char *text = "";
  double span = 4800;           // SPN
  const char *letters = "";     // value kinds, one letter per value
  std::vector<double> values{}; // the values; the one answer of the other calls (Valid: 1 true)
  // Empty means that success is expected. Otherwise a count of 0 is required, while letters and
  // values still list what was read before the error.
  const char *message = "";     // the exact failure message
  int kind = -1;                // Formula only
  const char *out = "";         // Expand, Extract, Zeros: the resulting text
  const char *bracket = "";     // Extract only
};

constexpr double pi = std::numbers::pi;
// 17 nested parentheses must still evaluate and 20 must be refused. These strings stand before
// kCases because the table stores their c_str() pointers, and globals of one file are initialised
// in the order of their definition.
const std::string nested17 = std::string(17, '(') + "1" + std::string(17, ')');
const std::string nested20 = std::string(20, '(') + "1" + std::string(20, ')');
// The message for too deep a formula quotes the text after a dash, where most others end with in
// and the text.
const std::string tooComplex = "Maths Error --- FORMULA TO COMPLEX - " + nested20;

// clang-format off
const std::vector<Case> kCases = {
  // Values and their kinds.
  {.text = "1200 2400", .letters = "II", .values = {1200, 2400}},
  {.text = "  1200  2400,,3600;4800 ", .letters = "IIII", .values = {1200, 2400, 3600, 4800}},
  {.text = "1.0", .letters = "R", .values = {1.0}},
  {.text = "0", .letters = "I", .values = {0}},
  {.text = "0.0", .letters = "R", .values = {0}},
  {.text = "1E3", .letters = "I", .values = {1000}},
  {.text = "2.5E1", .letters = "R", .values = {25}},
  {.text = "1E-3", .letters = "R", .values = {0.001}},
  {.text = "-3", .letters = "I", .values = {-3}},
  {.text = "3E9", .letters = "R", .values = {3e9}}, // too large for an integer value
  {.text = ""},
  {.text = "   ' only a remark"},
  // Formulas over the variables.
  {.text = "SPN/2 'half the span", .letters = "I", .values = {2400}},
  {.text = "SPN/2.0", .letters = "R", .values = {2400}},
  {.text = "spn/2", .letters = "I", .values = {2400}},
  {.text = "-SPN", .letters = "I", .values = {-4800}},
  {.text = "SPC*2+SPN", .letters = "I", .values = {6000}},
  {.text = "10-4-3", .letters = "I", .values = {3}},
  {.text = "8/4/2", .letters = "I", .values = {1}},
  {.text = "1+2*3", .letters = "I", .values = {7}},
  {.text = "(1+2)*3", .letters = "I", .values = {9}},
  {.text = "2^3^2", .letters = "I", .values = {512}},
  {.text = "2^-1", .letters = "R", .values = {0.5}},
  {.text = "2*-3", .letters = "I", .values = {-6}},
  {.text = "2--3", .letters = "I", .values = {5}},
  {.text = "PII", .letters = "R", .values = {pi}},
  {.text = "A1+A33+2", .letters = "I", .values = {2}}, // cells read as 0
  {.text = nested17.c_str(), .letters = "I", .values = {1}},
  // Functions, trigonometry in degrees; a written point makes the value real.
  {.text = "ABS(-2)", .letters = "I", .values = {2}},
  {.text = "ATAN(1)", .letters = "I", .values = {45}},
  {.text = "COS(90)", .letters = "R", .values = {6.123233995736766e-17}},
  {.text = "SIN(30)", .letters = "R", .values = {0.49999999999999994}},
  {.text = "TAN(45)", .letters = "R", .values = {0.9999999999999999}},
  {.text = "EXP(1)", .letters = "R", .values = {std::numbers::e}},
  {.text = "LN(1)", .letters = "I", .values = {0}},
  {.text = "ROUND(2.5)", .letters = "R", .values = {2}},
  {.text = "ROUND(3.5)", .letters = "R", .values = {4}},
  {.text = "TRUNC(-2.7)", .letters = "R", .values = {-2}},
  {.text = "SQRT(AREA)", .letters = "R", .values = {1.5}},
  {.text = "SQR(3)", .letters = "I", .values = {9}},
  // Lengths in metres: only lengths above 20 and not after a repeat prefix.
  {.call = Call::ParseMetres, .text = "SPN", .letters = "R", .values = {4.8}},
  {.call = Call::ParseMetres, .text = "2@SPN", .letters = "ii", .values = {4800, 4800}},
  {.call = Call::ParseMetres, .text = "SPN", .span = 15, .letters = "I", .values = {15}},
  {.call = Call::ParseMetres, .text = "SPAN1+LW0", .letters = "I", .values = {18}},
  {.call = Call::ParseMetres, .text = "AREA", .letters = "R", .values = {2.25}},
  {.text = "SPN", .span = 15, .letters = "I", .values = {15}},
  // Repeat groups.
  {.text = "3@1200 2400", .letters = "iiiI", .values = {1200, 1200, 1200, 2400}},
  {.text = "2@1.5", .letters = "rr", .values = {1.5, 1.5}},
  {.text = "0@600", .letters = "i", .values = {600}},
  {.text = "3@ SPN/4", .letters = "iii", .values = {1200, 1200, 1200}},
  {.text = "9@1 9@2 2@3", .letters = "iiiiiiiiiiiiiiiiiiii",
   .values = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3}},
  {.text = "9@1 9@2 3@3", .letters = "iiiiiiiiiiiiiiiiii",
   .values = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2},
   .message = "More than 20 values in 9@1 9@2 3@3"},
  {.text = "12@600", .message = "Repeat count before @ must be a single digit in 12@600"},
  {.text = "a@600", .message = "Repeat count before @ must be a single digit in a@600"},
  {.text = "1200 @600", .letters = "I", .values = {1200},
   .message = "Repeat count before @ must be a single digit in 1200 @600"},
  {.text = "1200 3@", .letters = "I", .values = {1200}, .message = "Repeat count without a value in 1200 3@"},
  // Min/max groups and labels.
  {.text = "[<SPN/3,1200]", .letters = "I", .values = {1200}},
  {.text = "[>SPN/3,1200]", .letters = "I", .values = {1600}},
  {.text = "[<SPN/3 1200 900]", .letters = "I", .values = {900}},
  {.text = "[>.5,.25] 2400", .letters = "RI", .values = {0.5, 2400}},
  {.text = "1200 [beam B1] 2400", .letters = "II", .values = {1200, 2400}},
  {.text = "[>SPN/0,1200]", .message = "Maths Error --- Divide by 0.0 in SPN/0"},
  {.text = "[>1200,abc]", .message = "Maths Error --- Unrecognised OPERAND or SYNTAX in abc"},
  {.call = Call::Expand, .text = "[<SPN/3,1200] 2400", .out = "1200 2400"},
  {.call = Call::Expand, .text = "[>SPN/3,1200]", .out = "SPN/3"},
  {.call = Call::Expand, .text = "[<1,2] [>3,4]", .out = "1 4"},
  {.call = Call::Expand, .text = "[ ] 5", .out = "[ ] 5"},
  {.call = Call::Expand, .text = "a]b[<1,2]", .out = "a]b[<1,2]"},
  {.call = Call::Expand, .text = "[<1,2] [>1,x]", .out = "1 [>1,x]"},
  {.call = Call::Extract, .text = "1200 [beam B1]", .out = "1200 ", .bracket = "[beam B1]"},
  {.call = Call::Extract, .text = "load [label", .out = "load [label"},
  {.call = Call::Extract, .text = "[x] [<1,2]", .out = "[x] [<1,2]"},
  {.call = Call::Zeros, .text = ".5+.25", .out = "0.5+0.25"},
  {.call = Call::Zeros, .text = "(.5)*1.5", .out = "(0.5)*1.5"},
  // Every message, after "Maths Error --- ", with the whole text.
  {.text = "SPN/0", .message = "Maths Error --- Divide by 0.0 in SPN/0"},
  {.text = "SPN/0 'check", .message = "Maths Error --- Divide by 0.0 in SPN/0 'check"},
  {.text = "1200 SPN/0", .letters = "I", .values = {1200}, .message = "Maths Error --- Divide by 0.0 in 1200 SPN/0"},
  {.text = "-2^2", .message = "Maths Error --- LN <= 0 in -2^2"},
  {.text = "0^2", .message = "Maths Error --- LN <= 0 in 0^2"},
  {.text = "2^200", .message = "Maths Error --- result out of range in 2^200"},
  {.text = "*2", .message = "Maths Error --- Unrecognised OPERAND or SYNTAX in *2"},
  {.text = ".", .message = "Maths Error --- Unrecognised OPERAND or SYNTAX in ."},
  {.text = "1)", .message = "Maths Error --- SYNTAX ERROR  OR eol OR +,- EXPECTED in 1)"},
  {.text = "SPAN10", .message = "Maths Error --- SYNTAX ERROR  OR eol OR +,- EXPECTED in SPAN10"},
  {.text = "--3", .message = "Maths Error --- SYNTAX ERROR, number, function OR '(' not found in --3"},
  {.text = "SQRT4", .message = "Maths Error --- SYNTAX ERROR, '('not found in SQRT4"},
  {.text = "A1:2", .message = "Maths Error --- SYNTAX ERROR, unrecognised function in A1:2"},
  {.text = "(1", .message = "Maths Error --- SYNTAX ERROR  or  +,-,) expected in (1"},
  {.text = "ABS(1", .message = "Maths Error --- SYNTAX ERROR or .,+,-,) expected in ABS(1"},
  {.text = nested20.c_str(), .message = tooComplex.c_str()},
  {.text = "1.2.3", .message = "Maths Error --- Internal Conversion Error - 1.2.3"},
  {.text = "1E400", .message = "Maths Error --- Internal Conversion Error - 1E400"},
  {.text = "EXP(89)", .message = "Maths Error --- Intermediate OR final result out of range in EXP(89)"},
  {.text = "1E200*1E200", .message = "Maths Error --- Intermediate OR final result out of range in 1E200*1E200"},
  {.text = "SPN+1", .span = NAN, .message = "Maths Error --- Intermediate OR final result out of range in SPN+1"},
  {.text = "LN(0)", .message = "Maths Error --- Natural LOG <= 0 in LN(0)"},
  {.text = "ROUND(2E9)", .message = "Maths Error --- result exceeds Integer range in ROUND(2E9)"},
  {.text = "SQRT(-1)", .message = "Maths Error --- can't SQRT a -ve number in SQRT(-1)"},
  {.text = "SQR(2E18)", .message = "Maths Error --- SQR result exceeds limit in SQR(2E18)"},
  {.text = "TRUNC(-2E9)", .message = "Maths Error --- TRUNC result out of range in TRUNC(-2E9)"},
  {.text = "B2:A2", .message = "Maths Error --- Unrecognised OPERAND in B2:A2"},
  {.text = "SQRT(-1)+1/0", .message = "Maths Error --- Divide by 0.0 in SQRT(-1)+1/0"}, // the last error
  // One formula: the kind of its result.
  {.call = Call::Formula, .text = "SPN/4", .values = {1200}, .kind = 1},
  {.call = Call::Formula, .text = "A1+2", .values = {2}, .kind = 2},
  {.call = Call::Formula, .text = "A1:A3*5", .values = {0}, .kind = 2},
  {.call = Call::Formula, .text = "SPN/0", .values = {0}, .message = "Maths Error --- Divide by 0.0 in ", .kind = 5},
  {.call = Call::Formula, .text = "A1:B2", .values = {0}, .message = "Maths Error --- Unrecognised OPERAND in ", .kind = 6},
  {.call = Call::Formula, .text = "A2:A1", .values = {0}, .message = "Maths Error --- Unrecognised OPERAND in ", .kind = 0},
  {.call = Call::Formula, .text = "SPN:A1", .values = {0}, .message = "Maths Error --- Unrecognised OPERAND in ", .kind = 0},
  {.call = Call::Formula, .text = "A81", .values = {0}, .message = "Maths Error --- Unrecognised OPERAND or SYNTAX in ", .kind = 0},
  {.call = Call::Formula, .text = "1+", .values = {0}, .message = "Maths Error --- Unrecognised OPERAND or SYNTAX in ", .kind = 0},
  // Validity with every variable 1.
  {.call = Call::Valid, .text = "SQRT(SPN)+PCH", .values = {1}},
  {.call = Call::Valid, .text = "SPN/(SPC-1)", .values = {0}},
  {.call = Call::Valid, .text = "2*", .values = {0}},
  {.call = Call::Valid, .text = "", .values = {0}},
  // Spacings limited to the span.
  {.call = Call::Spacing, .text = "abc", .values = {4800}},
  {.call = Call::Spacing, .text = "", .values = {4800}},
  {.call = Call::Spacing, .text = "-100", .values = {0}},
  {.call = Call::Spacing, .text = "6000", .values = {4800}},
  {.call = Call::Spacing, .text = "3E9", .values = {4800}},
  {.call = Call::Spacing, .text = " SPN/3 ", .values = {1600}},
  {.call = Call::Spacing, .text = "600.5", .values = {600}},
  {.call = Call::Spacing, .text = "601.5", .values = {602}},
  {.call = Call::Spacing, .text = "3@600", .values = {4800}},
  // Stepped rules f1,L1,f2,L2,f3.
  {.call = Call::Stepped, .text = "1.2,3000,1.0", .span = 3000, .values = {1.2}},
  {.call = Call::Stepped, .text = "1.2,3000,1.0", .span = 3001, .values = {1.0}},
  {.call = Call::Stepped, .text = "1.2,3000,1.1,4000,1.0", .span = 4000, .values = {1.1}},
  {.call = Call::Stepped, .text = "1.2,3000,1.1,4000,1.0", .span = 4500, .values = {1.0}},
  {.call = Call::Stepped, .text = "1.2,3000,1.1,4000,0.9", .span = 4500, .values = {0.9}},
  {.call = Call::Stepped, .text = "1.2,3000,1.1,4000,abc", .span = 4500, .values = {1.0}},
  {.call = Call::Stepped, .text = "1.2,3000,1.1,x", .span = 3500, .values = {1.0}},
  {.call = Call::Stepped, .text = "1.2,3000,abc", .span = 3500, .values = {1.0}},
  {.call = Call::Stepped, .text = "1.2,x,1.1", .span = 2000, .values = {1.0}},
  {.call = Call::Stepped, .text = "1.5", .values = {1.5}},
  {.call = Call::Stepped, .text = "abc", .values = {1.0}},
  {.call = Call::Stepped, .text = "SPN", .span = 3000, .values = {3}},
  {.call = Call::Stepped, .text = "SPN*0.1, 6000 ,0.5", .span = 4800, .values = {0.48}},
};
// clang-format on

VariablesArray variables(double span)
{
  // Variables not set below are 0. With the default span SPC*2+SPN is 1200 + 4800 = 6000.
  VariablesArray v{};
  v[SPN] = span;
  v[SPC] = 600;
  // Below the limit of 20 from which lengths are turned into metres: SPAN1+LW0 becomes 3 + 15 =
  // 18, not 3.015.
  v[LW0] = 15;
  v[SPAN1] = 3000;
  // An area, which the metre conversion must leave at 2.25; its root is the 1.5 expected of
  // SQRT(AREA).
  v[AREA] = 2.25;
  v[PII] = 99; // PII is always pi
  v[SL3] = 99; // cells never read the last variable
  return v;
}

// The tolerance is relative, 4.8e-9 for 4800. For an expected 0 it would be 0 as well, so that
// case asks for equality. COS(90) expects about 6.1e-17, and the tolerance there is so small that
// a result rounded to 0 would fail.
void expectValue(double actual, double expected)
{
  if (expected == 0)
    EXPECT_EQ(actual, 0.0);
  else
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12);
}

QString q(const char *text) { return QString::fromUtf8(text); }

// Runs one row. It returns void because the ASSERT macros need that; a failed one ends this row
// and the table goes on.
void check(const Case &c)
{
  const VariablesArray values = variables(c.span);
  const QString text = q(c.text);
  switch (c.call) {
  case Call::Parse:
  case Call::ParseMetres: {
    ParseresultRec r;
    // Must be overwritten even on success, since an empty message is how callers see that nothing
    // went wrong.
    r.ParsErrMsg = QStringLiteral("stale");
    // The rows also fix the order of operations: 8/4/2 is 1 from the left, 2^3^2 is 512 from the
    // right. A leading minus binds before the power, so -2^2 has the base -2 and fails with the
    // message about LN.
    const int count = ParseExpression(text, values, r, c.call == Call::ParseMetres);
    EXPECT_EQ(r.ParsErrMsg, q(c.message));
    // A failure returns 0 but keeps the values found so far: 1200 SPN/0 leaves 1200 in the record.
    // Twenty values are the limit. 9@1 9@2 2@3 fills it exactly, while 3@3 would make 21, so that
    // whole group is left out and 18 remain.
    EXPECT_EQ(count, *c.message ? 0 : int(std::strlen(c.letters)));
    EXPECT_EQ(r.NumType, q(c.letters));
    // Checks the row itself, so that a wrong number of letters is not mistaken for an evaluator
    // error.
    ASSERT_EQ(c.values.size(), std::strlen(c.letters));
    for (size_t i = 0; i < c.values.size(); ++i)
      expectValue(ExpressionTokenValue(int(i) + 1, r), c.values[i]);
    // Values are numbered from 1 to 20; numbers on either side give 0 and do not read outside the
    // record.
    EXPECT_EQ(ExpressionTokenValue(0, r), 0.0);
    EXPECT_EQ(ExpressionTokenValue(21, r), 0.0);
    break;
  }
  // Plain variables give kind 1 and cell references kind 2. Division by zero gives 5, the range
  // A1:B2 gives 6, and the other failures in the table give 0.
  case Call::Formula: {
    // No row expects -1, so a kind left unset would be noticed.
    int kind = -1;
    QString message;
    bool failed = false;
    const double v = ParseFormula(text, kind, values, message, false, false, failed);
    EXPECT_EQ(kind, c.kind);
    // The message stops after in, without the formula; the ParseExpression rows show the text
    // added behind it. For a member of a min/max group that text is just the member, SPN/0.
    EXPECT_EQ(message, q(c.message));
    // The flag has to agree with the message, and a failed formula returns 0.
    EXPECT_EQ(failed, *c.message != 0);
    expectValue(v, c.values.at(0));
    break;
  }
  // Because each variable counts as 1, SPN/(SPC-1) divides by zero and is invalid, although it
  // would work with a real spacing of 600.
  case Call::Valid:
    EXPECT_EQ(IsValidExpression(text), c.values.at(0) != 0);
    break;
  // The result is a whole number kept between 0 and the span: -100 gives 0 and 6000 gives 4800.
  // Text that is empty, unreadable or a repeat group gives the span. Halves round to the even
  // neighbour, so 600.5 is 600 and 601.5 is 602.
  case Call::Spacing:
    EXPECT_EQ(EvaluateSpacingExpression(text, values), int(c.values.at(0)));
    break;
  // A factor applies up to and including its length: at 3000 the rule 1.2,3000,1.0 gives 1.2, at
  // 3001 it gives 1.0. Factors see lengths in metres, so SPN*0.1 at 4800 is 0.48. An unreadable
  // part that is needed gives 1.0, and so does an unreadable first length.
  case Call::Stepped:
    expectValue(EvaluateSteppedExpression(text, values), c.values.at(0));
    break;
  // The group is replaced by the text of its winning member, not by its value: [>SPN/3,1200]
  // becomes SPN/3. A group that cannot be evaluated stays as written, even when one before it was
  // replaced.
  case Call::Expand:
    EXPECT_EQ(ExpandMinMaxGroups(text, values, false), q(c.out));
    break;
  // The label moves out with its brackets, and the blank before it stays in the text. Without a
  // label to take, the text is unchanged and the stale bracket must come back empty. A min/max
  // group is not a label.
  case Call::Extract: {
    QString t = text;
    QString bracket = QStringLiteral("stale");
    ExtractBracketText(t, bracket);
    EXPECT_EQ(t, q(c.out));
    EXPECT_EQ(bracket, q(c.bracket));
    break;
  }
  // The text is changed in place: .5+.25 becomes 0.5+0.25, while 1.5 already has a digit before
  // its point and stays.
  case Call::Zeros: {
    QString t = text;
    AddLeadingZeros(t);
    EXPECT_EQ(t, q(c.out));
    break;
  }
  }
}

} // namespace

TEST(Evaluator, CaseTable)
{
  DotDecimalLocale locale;
  for (const Case &c : kCases) {
    // Names the row by its text when one of the checks in it fails.
    SCOPED_TRACE(c.text);
    check(c);
  }
}

// Each name of the table reads its own variable; prefixes such as SPN in
// SPAN1 or WID in WIND must not capture a longer name.
TEST(Evaluator, EveryVariableNameReadsItsOwnValue)
{
  DotDecimalLocale locale;
  VariablesArray values{};
  // Gives each slot a different value that is exact in binary, 3.25 for code 3, so that equality
  // can be used below and a wrong slot is recognised by its number.
  for (int code = 0; code < VariableCount; ++code)
    values[code] = code + 0.25;
  for (int code = 0; code < VariableCount; ++code) {
    // Relies on the table being in the order of the codes, as the same index picks the name and
    // the value.
    const QString name = FormulaVariableTable[code].Name.toString();
    SCOPED_TRACE(qPrintable(name));
    ParseresultRec r;
    const int count = ParseExpression(name, values, r, false);
    // The spare slot has a table entry but must not be usable in a formula.
    if (code == Zspare1) {
      EXPECT_EQ(count, 0);
      EXPECT_FALSE(r.ParsErrMsg.isEmpty());
    } else {
      ASSERT_EQ(count, 1);
      EXPECT_EQ(ExpressionTokenValue(1, r), code == PII ? std::numbers::pi : code + 0.25);
    }
  }
  EXPECT_EQ(FormulaVariableTable[SL3].Name, u"SL3");
}

// A failed evaluation leaves nothing behind for the next one, even in the
// same result record.
TEST(Evaluator, FailureDoesNotCarryOver)
{
  DotDecimalLocale locale;
  const VariablesArray values = variables(4800);
  // One record for the whole loop, so leftovers of a failure would reach the next evaluation.
  ParseresultRec r;
  // The failures stop at different points: inside deep nesting, after one value, after eighteen
  // values, and at the repeat prefix.
  for (const char *bad : {nested20.c_str(), "1200 SPN/0", "9@1 9@2 3@3", "12@600"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseExpression(q(bad), values, r, false), 0);
    ASSERT_EQ(ParseExpression(QStringLiteral("(SPN/4)"), values, r, false), 1);
    EXPECT_EQ(r.NumType, QStringLiteral("I"));
    EXPECT_EQ(ExpressionTokenValue(1, r), 1200);
    EXPECT_TRUE(r.ParsErrMsg.isEmpty());
  }
}
