/*
 * Turns text typed by a user into up to 20 numbers. ParseExpression first replaces minimum and
 * maximum groups, then takes out a bracketed label and a trailing comment, and splits the rest
 * into tokens. A token that is not a plain number goes to FormulaParser, a table-driven
 * shift-reduce parser that computes while it parses. Group items are evaluated by calling
 * ParseExpression again, so the two are mutually recursive. The spacing and stepped evaluators are
 * built on top and fall back to a default when the text cannot be read.
 */
#include "VeskEvaluator.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

// ---------------------------------------------------------------------------
// Messages. Users see them in validation boxes, so the wording is kept.

const QString kMathsError = QStringLiteral("Maths Error --- ");

const QString kDivideByZero = QStringLiteral("Divide by 0.0 in ");
const QString kPowerBase = QStringLiteral("LN <= 0 in ");
const QString kPowerRange = QStringLiteral("result out of range in ");
const QString kOperandOrSyntax = QStringLiteral("Unrecognised OPERAND or SYNTAX in ");
const QString kEolExpected = QStringLiteral("SYNTAX ERROR  OR eol OR +,- EXPECTED in ");
const QString kOperandAfterMinus = QStringLiteral("SYNTAX ERROR, number, function OR '(' not found in ");
const QString kOpenExpected = QStringLiteral("SYNTAX ERROR, '('not found in ");
const QString kCellExpected = QStringLiteral("SYNTAX ERROR, unrecognised function in ");
const QString kCloseExpected = QStringLiteral("SYNTAX ERROR  or  +,-,) expected in ");
const QString kFunctionCloseExpected = QStringLiteral("SYNTAX ERROR or .,+,-,) expected in ");
const QString kTooComplex = QStringLiteral("FORMULA TO COMPLEX - ");
const QString kConversion = QStringLiteral("Internal Conversion Error - ");
const QString kOutOfRange = QStringLiteral("Intermediate OR final result out of range in ");
const QString kLogOfNonPositive = QStringLiteral("Natural LOG <= 0 in ");
const QString kRoundRange = QStringLiteral("result exceeds Integer range in ");
const QString kSqrtNegative = QStringLiteral("can't SQRT a -ve number in ");
const QString kSqrRange = QStringLiteral("SQR result exceeds limit in ");
const QString kTruncRange = QStringLiteral("TRUNC result out of range in ");
const QString kBadRange = QStringLiteral("Unrecognised OPERAND in ");

const QString kBadRepeat = QStringLiteral("Repeat count before @ must be a single digit in ");
const QString kRepeatWithoutValue = QStringLiteral("Repeat count without a value in ");
const QString kTooManyValues = QStringLiteral("More than 20 values in ");

constexpr int kMaxValues = 20;
// Counts the start entry too, so at most 19 symbols can be pending before a formula is refused as
// too complex.
constexpr int kStackSize = 20;

// ---------------------------------------------------------------------------
// Small text steps, kept private so the evaluator depends on nothing else.

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// Capitals are enough because the parser upper-cases its text first.
bool isLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

// Blanks only (not tabs) at both ends.
QString stripBlanks(QStringView text)
{
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ')
    ++first;
  while (last > first && text[last - 1] == u' ')
    --last;
  return text.mid(first, last - first).toString();
}

// Blanks and control characters at both ends, as users' texts are trimmed
// everywhere else.
QString trimText(QStringView text)
{
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] <= u' ')
    ++first;
  while (last > first && text[last - 1] <= u' ')
    --last;
  return text.mid(first, last - first).toString();
}

bool isBlank(const QString &text) { return trimText(text).isEmpty(); }

QString upperAscii(const QString &text)
{
  QString result = text;
  for (QChar &c : result)
    if (c >= u'a' && c <= u'z')
      c = QChar(c.unicode() - u'a' + u'A');
  return result;
}

// Number of separator-delimited items; runs of a blank separator count once.
int countItems(const QString &text, const QString &separator)
{
  // Stripping after each separator makes "1   2 3" count as 3 items with a blank separator. A
  // trailing separator adds no item.
  QString rest = stripBlanks(text);
  int count = 0;
  qsizetype at = 0;
  while ((at = rest.indexOf(separator)) >= 0) {
    ++count;
    rest = stripBlanks(QStringView(rest).mid(at + separator.size()));
  }
  if (!rest.isEmpty())
    ++count;
  return count;
}

// Item n (from 1); later items lose their surrounding blanks, the first does
// not. ".5" is answered as "0.5".
QString getItem(const QString &text, const QString &separator, int n)
{
  QString item;
  // Text without the separator is a single item, so asking for item 2 gives an empty string.
  // Callers use that to detect the end of a list.
  if (!text.contains(separator)) {
    if (n == 1)
      item = text;
  } else {
    QString rest = text;
    bool ranOut = false;
    for (int i = 1; i < n; ++i) {
      const qsizetype at = rest.indexOf(separator.front());
      if (at < 0) {
        ranOut = true;
        break;
      }
      rest = stripBlanks(QStringView(rest).mid(at + 1));
    }
    if (!ranOut) {
      const qsizetype at = rest.indexOf(separator);
      item = at < 0 ? rest : rest.left(at);
    }
  }
  if (item.startsWith(u'.'))
    item.prepend(u'0');
  return item;
}

// Items first to first + count - 1, each with the separator that follows it.
QString getItems(const QString &text, const QString &separator, int first, int count)
{
  QString rest = stripBlanks(text);
  QString result;
  // Walks from item 1 because items have no fixed width. For "1 2 3" with first 2 and count 1 it
  // collects "2 ", and the final strip removes the separator when that is a blank.
  for (int i = 1; i <= first + count - 1; ++i) {
    const qsizetype at = rest.indexOf(separator);
    if (at < 0) {
      if (i >= first)
        result += rest;
      break;
    }
    if (i >= first)
      result += rest.left(at + separator.size());
    rest = stripBlanks(QStringView(rest).mid(at + separator.size()));
  }
  return stripBlanks(result);
}

// A real as users type it: sign, digits with their own decimal separator,
// exponent. Values too large for a double are not readable.
bool readUserReal(const QString &rawText, double &value)
{
  const QString text = stripBlanks(rawText);
  const QString decimal = QLocale().decimalPoint();
  // The number is rebuilt with a point as decimal separator because from_chars ignores the locale.
  // A leading plus is dropped, as from_chars does not accept one.
  std::string ascii;
  const qsizetype n = text.size();
  qsizetype i = 0;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-')
      ascii += '-';
    ++i;
  }
  int mantissaDigits = 0;
  auto takeDigits = [&](int &digits) {
    while (i < n && isDigit(text[i])) {
      ascii += char(text[i].unicode());
      ++i;
      ++digits;
    }
  };
  takeDigits(mantissaDigits);
  if (!decimal.isEmpty() && QStringView(text).mid(i).startsWith(decimal)) {
    ascii += '.';
    i += decimal.size();
    takeDigits(mantissaDigits);
  }
  // Digits on both sides of the separator are counted together, so a number may start or end with
  // the separator, but the separator alone is refused.
  if (mantissaDigits == 0)
    return false;
  if (i < n && (text[i] == u'E' || text[i] == u'e')) {
    ascii += 'e';
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
      ascii += char(text[i].unicode());
      ++i;
    }
    int exponentDigits = 0;
    takeDigits(exponentDigits);
    if (exponentDigits == 0)
      return false;
  }
  // Leftover characters mean this is not a plain number. ParseExpression relies on that to pass a
  // text such as "2*3" on to the formula parser. The caller's value is untouched on failure.
  if (i != n)
    return false;
  double parsed = 0;
  const char *end = ascii.data() + ascii.size();
  const auto [ptr, ec] = std::from_chars(ascii.data(), end, parsed);
  if (ec != std::errc() || ptr != end || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

// Nearest integer, halves to the even neighbour.
double roundHalfEven(double x)
{
  // With floor, negative halves work as well: 2.5 gives 2, 3.5 gives 4, and -2.5 has lower -3,
  // which is odd, so it gives -2.
  const double lower = std::floor(x);
  const double fraction = x - lower;
  if (fraction < 0.5)
    return lower;
  if (fraction > 0.5)
    return lower + 1;
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::int32_t clampToInt(double x)
{
  // NaN fails both comparisons below and would reach the cast, which is undefined for it. Values
  // out of range are limited before the cast for the same reason.
  if (std::isnan(x))
    return 0;
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(x < lo ? lo : (x > hi ? hi : x));
}

// ---------------------------------------------------------------------------
// Formula parser: shift-reduce over fixed action and goto tables.

enum Tok : std::uint8_t {
  TokNumber, TokCell, TokVariable, TokFunction, TokPlus, TokMinus, TokTimes, TokDivide,
  TokPower, TokColon, TokOpen, TokClose, TokEnd, TokBad, TokCount
};

enum Fn : std::uint8_t { FnAbs, FnAtan, FnCos, FnExp, FnLn, FnRound, FnSin, FnSqrt, FnSqr, FnTan, FnTrunc };

// Tried in this order, so SQRT is found before SQR.
constexpr std::array<std::pair<QStringView, Fn>, 11> kFunctions{{
    {u"ABS", FnAbs}, {u"ATAN", FnAtan}, {u"COS", FnCos}, {u"EXP", FnExp},
    {u"LN", FnLn}, {u"ROUND", FnRound}, {u"SIN", FnSin}, {u"SQRT", FnSqrt},
    {u"SQR", FnSqr}, {u"TAN", FnTan}, {u"TRUNC", FnTrunc},
}};

enum NonTerminal : std::uint8_t { NtE, NtT, NtP, NtS, NtU, NtV, NtCount };

// The length is the number of stack entries a reduction pops. Entry 0 of the table is a filler, so
// that numbering starts at 1.
struct Production {
  NonTerminal left;
  std::uint8_t length;
};

// Index = production number.
constexpr std::array<Production, 17> kProductions{{
    {NtE, 0},
    {NtE, 3}, {NtE, 3}, {NtE, 1},           // 1..3  E -> E+T | E-T | T
    {NtT, 3}, {NtT, 3}, {NtT, 1},           // 4..6  T -> T*P | T/P | P
    {NtP, 3}, {NtP, 1},                     // 7, 8  P -> S^P | S
    {NtS, 2}, {NtS, 1},                     // 9, 10 S -> -U | U
    {NtU, 3}, {NtU, 1},                     // 11,12 U -> CELL:CELL | V
    {NtV, 1}, {NtV, 3}, {NtV, 1}, {NtV, 4}, // 13..16 V -> CELL|VARIABLE | (E) | NUMBER | FUNCTION(E)
}};

constexpr int kStateCount = 30;

enum ErrorText : std::uint8_t {
  ErrOperandOrSyntax, ErrEolExpected, ErrOperandAfterMinus, ErrOpenExpected, ErrCellExpected,
  ErrCloseExpected, ErrFunctionCloseExpected
};

const QString &errorText(ErrorText e)
{
  switch (e) {
  case ErrOperandOrSyntax: return kOperandOrSyntax;
  case ErrEolExpected: return kEolExpected;
  case ErrOperandAfterMinus: return kOperandAfterMinus;
  case ErrOpenExpected: return kOpenExpected;
  case ErrCellExpected: return kCellExpected;
  case ErrCloseExpected: return kCloseExpected;
  case ErrFunctionCloseExpected: return kFunctionCloseExpected;
  }
  return kOperandOrSyntax;
}

struct Action {
  enum Type : std::uint8_t { Error, Shift, Reduce, Accept } type = Error;
  std::uint8_t arg = 0; // state to shift to, production to reduce, or ErrorText
};

using ActionTable = std::array<std::array<Action, TokCount>, kStateCount>;

// Builds the parser's decisions, one row for each state and one column for each token kind. Each
// row is first filled with a default and then given its exceptions, so the fill must come first.
// Rows that reduce by default do so even on a wrong token; the error then shows in a later state,
// before anything more is shifted.
constexpr ActionTable makeActionTable()
{
  ActionTable t{};
  const auto shift = [](int s) { return Action{Action::Shift, std::uint8_t(s)}; };
  const auto reduce = [](int p) { return Action{Action::Reduce, std::uint8_t(p)}; };
  const auto error = [](ErrorText e) { return Action{Action::Error, e}; };
  const auto all = [&t](int s, Action a) {
    for (Action &x : t[s])
      x = a;
  };
  const auto operands = [&](int s) {
    t[s][TokNumber] = shift(10);
    t[s][TokCell] = shift(7);
    t[s][TokVariable] = shift(7);
    t[s][TokFunction] = shift(11);
    t[s][TokOpen] = shift(9);
  };
  // States where an operand must start: the beginning, after an opening bracket, or after an
  // operator. A minus is welcome here, so 2*-3 parses.
  for (int s : {0, 9, 12, 13, 14, 15, 16, 20}) {
    all(s, error(ErrOperandOrSyntax));
    operands(s);
    t[s][TokMinus] = shift(5);
  }
  all(1, error(ErrEolExpected));
  t[1][TokEnd] = Action{Action::Accept, 0};
  t[1][TokPlus] = shift(12);
  t[1][TokMinus] = shift(13);
  // Times and divide are shifted before a sum is reduced, which gives them precedence: 2+3*4 is
  // 14. On a plus or minus the sum is reduced first, so 9-3-2 is 4.
  for (auto [s, p] : {std::pair{2, 3}, {21, 1}, {22, 2}}) {
    all(s, reduce(p));
    t[s][TokTimes] = shift(14);
    t[s][TokDivide] = shift(15);
  }
  all(3, reduce(6));
  all(4, reduce(8));
  // A power waits for the power on its right, so 2^3^2 is 2^9. The sign is taken in before the
  // power, so in -2^2 the base is -2.
  t[4][TokPower] = shift(16);
  all(5, error(ErrOperandAfterMinus));
  // The state after a sign takes an operand but no second minus, so "--2" is a syntax error.
  operands(5);
  all(6, reduce(10));
  all(7, reduce(13));
  // Variables share state 7 with cells, so a colon after a variable is shifted too; cellRange
  // turns it down later.
  t[7][TokColon] = shift(18);
  all(8, reduce(12));
  all(10, reduce(15));
  all(11, error(ErrOpenExpected));
  t[11][TokOpen] = shift(20);
  all(17, reduce(9));
  all(18, error(ErrCellExpected));
  t[18][TokCell] = shift(26);
  all(19, error(ErrCloseExpected));
  t[19][TokPlus] = shift(12);
  t[19][TokMinus] = shift(13);
  t[19][TokClose] = shift(27);
  all(23, reduce(4));
  all(24, reduce(5));
  all(25, reduce(7));
  all(26, reduce(11));
  all(27, reduce(14));
  all(28, error(ErrFunctionCloseExpected));
  t[28][TokPlus] = shift(12);
  t[28][TokMinus] = shift(13);
  t[28][TokClose] = shift(29);
  all(29, reduce(16));
  return t;
}

constexpr ActionTable kActions = makeActionTable();

using GotoTable = std::array<std::array<std::int8_t, kStateCount>, NtCount>;

// Gives the state to enter after a reduction, from the symbol produced and the state uncovered by
// the pop. -1 marks pairs without a transition, because 0 is a real state number.
constexpr GotoTable makeGotoTable()
{
  GotoTable g{};
  for (auto &row : g)
    for (auto &x : row)
      x = -1;
  g[NtE][0] = 1;
  g[NtE][9] = 19;
  g[NtE][20] = 28;
  for (int s : {0, 9, 20})
    g[NtT][s] = 2;
  g[NtT][12] = 21;
  g[NtT][13] = 22;
  for (int s : {0, 9, 12, 13, 20})
    g[NtP][s] = 3;
  g[NtP][14] = 23;
  g[NtP][15] = 24;
  g[NtP][16] = 25;
  for (int s : {0, 9, 12, 13, 14, 15, 16, 20}) {
    g[NtS][s] = 4;
    g[NtU][s] = 6;
    g[NtV][s] = 8;
  }
  g[NtU][5] = 17;
  g[NtV][5] = 8;
  return g;
}

constexpr GotoTable kGoto = makeGotoTable();

struct Token {
  Tok kind = TokEnd;
  double value = 0;    // number
  int code = 0;        // variable code or function
  int row = 0;         // cell
  int column = 0;
};

// One parsed symbol with the state entered on it. The kind, code, row and column matter for
// freshly shifted tokens; after a reduction just the state and value carry meaning, and the kind
// is set to TokNumber.
struct StackEntry {
  int state = 0;
  Tok kind = TokEnd; // what the entry holds: a number value, a variable, a cell ...
  double value = 0;
  int code = 0;
  int row = 0;
  int column = 0;
};

// Parses one formula and computes its value on the way. Use an object for a single run, since the
// read position and fault flags are not reset. The array of variable values is held by reference
// and must outlive the parser.
class FormulaParser {
public:
  FormulaParser(const QString &text, const VariablesArray &values, bool afterRepeat, bool convertLengths)
      : text_(upperAscii(text)), values_(values), afterRepeat_(afterRepeat),
        convertLengths_(convertLengths)
  {
  }

  // The kind is 0 after a syntax error, 1 for a formula without cells and 2 for one with cells. An
  // arithmetic fault adds 4, giving 5 or 6. The returned value means something only when failed is
  // false.
  double run(int &kind, QString &message, bool &failed)
  {
    const bool accepted = parse();
    message = message_;
    if (!accepted) {
      kind = 0;
      failed = true;
      return 0;
    }
    kind = cellSeen_ ? 2 : 1;
    if (mathError_) {
      kind += 4;
      failed = true;
      return 0;
    }
    failed = false;
    // On acceptance the top entry is the finished expression.
    return stack_[top_ - 1].value;
  }

private:
  // Answers false after a syntax error or a full stack.
  bool parse()
  {
    top_ = 1;
    stack_[0] = StackEntry{};
    Token token = nextToken();
    for (;;) {
      // The top state and the waiting token decide the step. A shift consumes the token, while a
      // reduction keeps it, so several reductions can follow on one token. At the end of the text
      // the end token is what drives the last reductions.
      const Action action = kActions[stack_[top_ - 1].state][token.kind];
      switch (action.type) {
      case Action::Accept:
        return true;
      case Action::Error:
        return syntaxError(errorText(ErrorText(action.arg)));
      case Action::Shift:
        // Just shifts need this test: a reduction pops at least one entry before it pushes one.
        if (top_ == kStackSize)
          return syntaxError(kTooComplex);
        stack_[top_++] = StackEntry{action.arg, token.kind, token.value, token.code, token.row, token.column};
        token = nextToken();
        break;
      case Action::Reduce:
        if (!reduce(action.arg))
          return false;
        break;
      }
    }
  }

  bool syntaxError(const QString &what)
  {
    message_ = kMathsError + what;
    return false;
  }

  // Arithmetic faults are noted and parsing goes on, so the last fault in
  // the formula is the one reported.
  double mathError(const QString &what)
  {
    message_ = kMathsError + what;
    mathError_ = true;
    return 0;
  }

  // Replaces an infinity or NaN by 0 and notes the fault, so that later steps go on with a finite
  // number.
  double checked(double v) { return std::isfinite(v) ? v : mathError(kOutOfRange); }

  // Replaces the right side of a production by one entry holding its result. For 2+3 the stack
  // holds states 0, 1, 12 and 21; production 1 computes 5, pops three entries, uncovers state 0
  // and enters state 1.
  bool reduce(int production)
  {
    const Production p = kProductions[production];
    // Points at the first symbol of the right side, so rhs[1] is the operator in a sum. It must be
    // read before the new entry is pushed, which overwrites that place.
    const StackEntry *rhs = &stack_[top_ - p.length];
    double value = rhs[0].value;
    switch (production) {
    case 1: value = checked(rhs[0].value + rhs[2].value); break;
    case 2: value = checked(rhs[0].value - rhs[2].value); break;
    case 4: value = checked(rhs[0].value * rhs[2].value); break;
    case 5:
      value = rhs[2].value == 0 ? mathError(kDivideByZero) : checked(rhs[0].value / rhs[2].value);
      break;
    case 7: value = power(rhs[0].value, rhs[2].value); break;
    case 9: value = -rhs[1].value; break;
    case 11:
      if (!cellRange(rhs[0], rhs[2], value))
        return false;
      break;
    case 13: value = operandValue(rhs[0]); break;
    case 14: value = rhs[1].value; break;
    case 16: value = function(Fn(rhs[0].code), rhs[2].value); break;
    default: break; // 3, 6, 8, 10, 12, 15 pass the value on
    }
    top_ -= p.length;
    const int next = kGoto[p.left][stack_[top_ - 1].state];
    if (next < 0)
      return syntaxError(kOperandOrSyntax);
    stack_[top_++] = StackEntry{next, TokNumber, value, 0, 0, 0};
    return true;
  }

  double power(double base, double exponent)
  {
    // The logarithm below needs a positive base, so 0^2 and powers of negative numbers are
    // reported as faults, even with whole exponents.
    if (base <= 0)
      return mathError(kPowerBase);
    // Extended precision keeps whole powers such as 2^3 whole.
    const long double t = static_cast<long double>(exponent) * std::log(static_cast<long double>(base));
    // The limit applies to the natural logarithm of the result: 10^38 gives about 87.5 and passes,
    // 10^39 gives about 89.8 and is refused.
    if (t < -88 || t > 88)
      return mathError(kPowerRange);
    return checked(static_cast<double>(std::exp(t)));
  }

  // Angles are in degrees both ways: SIN(30) is 0.5 and ATAN(1) is 45. SQR squares while SQRT
  // takes the root, so SQR(3) is 9 and SQRT(9) is 3. An argument outside a function's limits notes
  // a fault and yields 0.
  double function(Fn fn, double x)
  {
    constexpr double pi = std::numbers::pi;
    switch (fn) {
    case FnAbs: return std::fabs(x);
    case FnAtan: return std::atan(x) * 180 / pi;
    case FnCos: return checked(std::cos(checked(x * pi / 180)));
    case FnExp:
      return x < -88 || x > 88 ? mathError(kOutOfRange) : std::exp(x);
    case FnLn: return x <= 0 ? mathError(kLogOfNonPositive) : std::log(x);
    case FnRound: return x < -1e9 || x > 1e9 ? mathError(kRoundRange) : roundHalfEven(x);
    case FnSin: return checked(std::sin(checked(x * pi / 180)));
    case FnSqrt: return x < 0 ? mathError(kSqrtNegative) : std::sqrt(x);
    case FnSqr: return x < -1e18 || x > 1e18 ? mathError(kSqrRange) : x * x;
    case FnTan: {
      const double radians = checked(x * pi / 180);
      return checked(std::sin(radians) / std::cos(radians));
    }
    case FnTrunc: return x < -1e9 || x > 1e9 ? mathError(kTruncRange) : std::trunc(x);
    }
    return 0;
  }

  double operandValue(const StackEntry &e)
  {
    if (e.kind == TokCell) {
      // Cell references mean nothing here; they read as 0.
      cellSeen_ = true;
      return 0;
    }
    const int code = e.code;
    // These two codes are answered here without looking at the values array.
    if (code == PII)
      return std::numbers::pi;
    if (code == Zspare1)
      return 0;
    double v = values_[code];
    const bool isLength = (code >= SPN && code <= LS8) || (code >= SPAN1 && code <= SPAN9);
    // Small lengths are taken as already in metres.
    if (isLength && convertLengths_ && !afterRepeat_ && std::fabs(v) > 20)
      v /= 1000;
    return checked(v);
  }

  // A range of cells in one row or column; each cell reads as 0, so the sum
  // is 0 as well.
  bool cellRange(const StackEntry &from, const StackEntry &to, double &value)
  {
    value = 0;
    // The right end needs no such test, because the table lets nothing but a cell follow the
    // colon.
    if (from.kind != TokCell)
      return syntaxError(kBadRange);
    cellSeen_ = true;
    // A range that runs backwards, such as B2:A2, ends the parse. One that changes both row and
    // column is noted as an arithmetic fault, and parsing goes on.
    if (from.row == to.row) {
      if (to.column < from.column)
        return syntaxError(kBadRange);
    } else if (from.column == to.column) {
      if (to.row < from.row)
        return syntaxError(kBadRange);
    } else {
      mathError(kBadRange);
    }
    return true;
  }

  // Answers a null character past the end. That is neither digit nor letter, so the scanning loops
  // stop there without testing the length.
  QChar at(qsizetype i) const { return i < text_.size() ? text_[i] : QChar(); }

  Token nextToken()
  {
    Token token;
    // Asking again at the end keeps giving the end token.
    if (pos_ >= text_.size())
      return token; // TokEnd
    const QChar c = text_[pos_];
    if (isDigit(c) || c == u'.')
      return numberToken();
    if (isLetter(c))
      return wordToken();
    ++pos_;
    switch (c.unicode()) {
    case u'+': token.kind = TokPlus; break;
    case u'-': token.kind = TokMinus; break;
    case u'*': token.kind = TokTimes; break;
    case u'/': token.kind = TokDivide; break;
    case u'^': token.kind = TokPower; break;
    case u':': token.kind = TokColon; break;
    case u'(': token.kind = TokOpen; break;
    case u')': token.kind = TokClose; break;
    // No state shifts a bad token, so it leads to a syntax error. Blanks land here as well, since
    // ParseExpression has already split the text at them.
    default: token.kind = TokBad; break;
    }
    return token;
  }

  Token numberToken()
  {
    Token token;
    const qsizetype start = pos_;
    const bool leadingDot = text_[pos_] == u'.';
    ++pos_;
    // After a leading digit further points are taken into the number, so "1.2.3" is one token that
    // fails to convert. That is an arithmetic fault with value 0, not a syntax error.
    while (isDigit(at(pos_)) || (at(pos_) == u'.' && !leadingDot))
      ++pos_;
    if (pos_ - start == 1 && leadingDot) {
      token.kind = TokBad;
      return token;
    }
    if (at(pos_) == u'E') {
      ++pos_;
      if (at(pos_) == u'+' || at(pos_) == u'-')
        ++pos_;
      for (int digits = 0; digits < 40 && isDigit(at(pos_)); ++digits)
        ++pos_;
    }
    QString number = text_.mid(start, pos_ - start);
    if (leadingDot)
      number.prepend(u'0');
    token.kind = TokNumber;
    if (!readUserReal(number, token.value)) {
      token.value = 0;
      mathError(kConversion);
    }
    return token;
  }

  Token wordToken()
  {
    Token token;
    const QStringView rest = QStringView(text_).mid(pos_);
    // Variables are tried before functions, and functions before cells. The first table name that
    // the text starts with wins, so a name that begins with another name has to stand before it in
    // the table.
    for (int code = 0; code < VariableCount; ++code) {
      const QStringView name = FormulaVariableTable[code].Name;
      if (rest.startsWith(name)) {
        token.kind = TokVariable;
        token.code = code;
        pos_ += name.size();
        return token;
      }
    }
    for (const auto &[name, fn] : kFunctions) {
      if (rest.startsWith(name)) {
        token.kind = TokFunction;
        token.code = fn;
        pos_ += name.size();
        return token;
      }
    }
    // A cell: one or two letters, then 1 to 40 digits numbering a row up to 80.
    const int letters = isLetter(at(pos_ + 1)) ? 2 : 1;
    qsizetype i = pos_ + letters;
    int row = 0;
    int digits = 0;
    while (digits < 40 && isDigit(at(i))) {
      // Capping at 1000 keeps up to 40 digits from overflowing an int and still leaves the row
      // above the limit of 80.
      row = std::min(row * 10 + (at(i).unicode() - u'0'), 1000);
      ++digits;
      ++i;
    }
    if (digits == 0 || row > 80) {
      // The position stays where it is, which cannot loop because the parse ends on a bad token.
      token.kind = TokBad;
      return token;
    }
    const int first = text_[pos_].unicode() - u'A' + 1;
    token.kind = TokCell;
    // Columns count from A = 1, so Z is 26 and AB is 1 * 26 + 2 = 28.
    token.column = letters == 2 ? first * 26 + (text_[pos_ + 1].unicode() - u'A' + 1) : first;
    token.row = row;
    pos_ = i;
    return token;
  }

  const QString text_;
  const VariablesArray &values_;
  const bool afterRepeat_;
  const bool convertLengths_;
  qsizetype pos_ = 0;
  std::array<StackEntry, kStackSize> stack_{};
  int top_ = 0;
  QString message_;
  bool mathError_ = false;
  // Set by any cell or range, which turns the reported kind from 1 into 2.
  bool cellSeen_ = false;
};

// ---------------------------------------------------------------------------

void clearResult(ParseresultRec &result) { result = ParseresultRec{}; }

// Appends a value repeat times; false when that would pass 20 values.
bool appendValue(ParseresultRec &result, double value, bool writtenWithPoint, int repeat, bool afterRepeat)
{
  // A repeat count of 0 still stores the value once.
  const int times = std::max(1, repeat);
  if (result.NumType.size() + times > kMaxValues)
    return false;
  const double whole = std::trunc(value);
  const bool fitsInt = whole >= std::numeric_limits<std::int32_t>::min() &&
                       whole <= std::numeric_limits<std::int32_t>::max();
  // 5 is stored as an integer, but 2.5, 5.0 written with its point, and 3e9, which is too large
  // for 32 bits, are reals. Zero is tested first to avoid dividing by it.
  const bool isReal = (value != 0 && whole / value != 1) || writtenWithPoint || !fitsInt;
  for (int k = 0; k < times; ++k) {
    const qsizetype slot = result.NumType.size() + 1;
    if (isReal) {
      result.RV[slot] = value;
      result.NumType += afterRepeat ? u'r' : u'R';
    } else {
      result.IV[slot] = static_cast<std::int32_t>(whole);
      result.NumType += afterRepeat ? u'i' : u'I';
    }
  }
  return true;
}

bool isTokenDelimiter(QChar c)
{
  return c == QChar() || c == u' ' || c == u',' || c == u';' || c == u'@' || c == u'\'';
}

struct GroupExpansion {
  QString text;
  QString failure; // message of a group item that gave no value
};

// Replaces groups from left to right by the item with the smallest or largest value: "[<3 5 4]"
// becomes "3" and "[>3 5 4]" becomes "5". The text of the item is put in, not its value, so a
// chosen formula is evaluated later. When an item cannot be evaluated, the text is returned with
// that group still in place and the failure set.
GroupExpansion expandGroups(const QString &input, const VariablesArray &values, bool convertLengths)
{
  GroupExpansion out{input, {}};
  QString &text = out.text;
  for (;;) {
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    if (open < 0 || close < 0 || close < open)
      return out;
    QString inside = text.mid(open + 1, close - open - 1);
    // A bracket without a mark is a label, which is left for ExtractBracketText.
    if (isBlank(inside) || !(inside.startsWith(u'<') || inside.startsWith(u'>')))
      return out;
    // Just the first mark decides; further marks are skipped.
    const bool least = inside.startsWith(u'<');
    qsizetype marks = 0;
    while (marks < inside.size() && (inside[marks] == u'<' || inside[marks] == u'>'))
      ++marks;
    inside = trimText(QStringView(inside).mid(marks));

    QStringList items;
    const QString blank = QStringLiteral(" ");
    const QString comma = QStringLiteral(",");
    const int blankItems = countItems(inside, blank);
    // Blanks win over commas: "3,5" is split at the comma, but "3, 5" at the blank into "3," and
    // "5". The comma left behind does no harm, because it is a delimiter to ParseExpression.
    if (blankItems < 2) {
      // An empty first item would end the loop below at once, so one leading comma is dropped.
      if (inside.startsWith(u','))
        inside.remove(0, 1);
      for (int i = 1;; ++i) {
        const QString item = getItem(inside, comma, i);
        if (isBlank(item))
          break;
        items << item;
      }
    } else {
      for (int i = 1; i <= blankItems; ++i)
        items << getItems(inside, blank, i, 1);
    }

    QString chosen;
    double best = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
      ParseresultRec r;
      if (ParseExpression(items[i], values, r, convertLengths) <= 0) {
        out.failure = r.ParsErrMsg.isEmpty() ? kMathsError + kOperandOrSyntax + items[i] : r.ParsErrMsg;
        return out;
      }
      const double v = ExpressionTokenValue(1, r);
      // Strict comparisons keep the earlier item when two are equal. Just the first value of an
      // item counts.
      if (i == 0 || (least ? v < best : v > best)) {
        best = v;
        chosen = items[i];
      }
    }
    if (items.isEmpty()) {
      out.failure = kMathsError + kOperandOrSyntax + text;
      return out;
    }
    // Each pass removes one closing bracket, and the chosen item cannot contain another, so the
    // loop ends.
    text = text.left(open) + chosen + text.mid(close + 1);
  }
}

} // namespace

double ParseFormula(const QString &text, int &kind, const VariablesArray &values, QString &message,
                    bool afterRepeat, bool convertLengths, bool &failed)
{
  FormulaParser parser(text, values, afterRepeat, convertLengths);
  return parser.run(kind, message, failed);
}

// Returns the number of values read, or 0 with a message on failure. Empty text also gives 0, but
// without a message. After a failure the record may still hold values read before the fault, so go
// by the returned count.
int ParseExpression(const QString &input, const VariablesArray &values, ParseresultRec &result,
                    bool convertLengths)
{
  const GroupExpansion expanded = expandGroups(input, values, convertLengths);
  QString text = expanded.text;
  QString label;
  ExtractBracketText(text, label);
  clearResult(result);
  if (!expanded.failure.isEmpty()) {
    result.ParsErrMsg = expanded.failure;
    return 0;
  }
  // Messages end with the text as it stands after groups are replaced and the label is taken out.
  auto fail = [&](const QString &why) {
    result.ParsErrMsg = why + text;
    return 0;
  };

  const qsizetype comment = text.indexOf(u'\'');
  QString s = comment < 0 ? text : text.left(comment);
  int repeat = 1;
  bool afterRepeat = false;
  // Each pass takes one token and the delimiter after it. "3@5 6" first sets the repeat to 3, then
  // stores 5 three times and 6 once, which gives the letters iiiI. Empty tokens are skipped, so
  // "1,,2" yields two values.
  for (;;) {
    qsizetype start = 0;
    while (start < s.size() && s[start] == u' ')
      ++start;
    qsizetype end = start;
    while (end < s.size() && !isTokenDelimiter(s[end]))
      ++end;
    const QString token = s.mid(start, end - start);
    const bool atRepeat = end < s.size() && s[end] == u'@';
    s = s.mid(end + 1); // past the token and its delimiter

    if (atRepeat) {
      if (token.size() != 1 || !isDigit(token[0]))
        return fail(kBadRepeat);
      repeat = token[0].unicode() - u'0';
      afterRepeat = true;
    } else if (!token.isEmpty()) {
      double value = 0;
      // Plain numbers are tried first; the formula parser sees just what this cannot read.
      if (!readUserReal(token, value)) {
        int kind = 0;
        QString message;
        bool failed = false;
        value = ParseFormula(token, kind, values, message, afterRepeat, convertLengths, failed);
        if ((kind != 1 && kind != 2) || failed)
          return fail(message);
      }
      if (!appendValue(result, value, token.contains(u'.'), repeat, afterRepeat))
        return fail(kTooManyValues);
      // A repeat count holds for one value only.
      repeat = 1;
      afterRepeat = false;
    }
    if (s.isEmpty())
      break;
  }
  // The text ended after an @ with nothing left to repeat.
  if (afterRepeat)
    return fail(kRepeatWithoutValue);
  return int(result.NumType.size());
}

double ExpressionTokenValue(int index, const ParseresultRec &result)
{
  if (index < 1 || index > kMaxValues)
    return 0;
  const QChar letter = index <= result.NumType.size() ? result.NumType[index - 1] : QChar();
  // appendValue fills one of the two arrays for a slot, and the letter tells which. The index
  // counts from 1, and one outside 1 to 20 gives 0.
  if (letter == u'R' || letter == u'r')
    return result.RV[index];
  return result.IV[index];
}

bool IsValidExpression(const QString &text)
{
  // With no real values at hand, each variable is set to 1. The text must therefore compute with
  // those values as well as parse, and empty text is not valid.
  VariablesArray ones;
  ones.fill(1.0);
  ParseresultRec result;
  return ParseExpression(text, ones, result, false) > 0;
}

int EvaluateSpacingExpression(const QString &text, const VariablesArray &values)
{
  const std::int32_t span = clampToInt(std::trunc(values[SPN]));
  ParseresultRec result;
  // The span is the answer when the text cannot be read. It also stays when the first value has a
  // repeat count, since that is marked with a small letter.
  std::int32_t spacing = span;
  if (ParseExpression(stripBlanks(text), values, result, false) > 0) {
    const QChar letter = result.NumType[0];
    if (letter == u'I')
      spacing = result.IV[1];
    else if (letter == u'R')
      spacing = clampToInt(roundHalfEven(result.RV[1]));
  }
  // With a span of 6000, 450 stays 450, 9000 becomes 6000 and -5 becomes 0.
  return std::min(span, std::max(0, spacing));
}

// Reads a list of factor, limit, factor, limit, factor and picks the factor for the span. With
// "1.2,6,1.5,9,2" a span of 6 gives 1.2, 7 gives 1.5 and 10 gives 2. Factors may be formulas,
// while limits must be plain numbers. A part that is needed but cannot be read gives 1.0.
double EvaluateSteppedExpression(const QString &text, const VariablesArray &values)
{
  const QString comma = QStringLiteral(",");
  const auto item = [&](int n) { return getItem(text, comma, n); };
  const auto evaluate = [&](int n, double &value) {
    ParseresultRec result;
    if (ParseExpression(item(n), values, result, true) <= 0)
      return false;
    value = ExpressionTokenValue(1, result);
    return true;
  };
  const double span = values[SPN];
  double f = 1.0;
  if (isBlank(item(2)))
    return evaluate(1, f) ? f : 1.0;
  double limit = 0;
  if (!evaluate(1, f) || !readUserReal(item(2), limit))
    return 1.0;
  // A span equal to the limit keeps the factor before it.
  if (!(span > limit))
    return f;
  if (!evaluate(3, f))
    return 1.0;
  if (isBlank(item(4)))
    return f;
  if (!readUserReal(item(4), limit))
    return 1.0;
  if (!(span > limit))
    return f;
  return evaluate(5, f) ? f : 1.0;
}

QString ExpandMinMaxGroups(const QString &text, const VariablesArray &values, bool convertLengths)
{
  // A failure is not reported here; the text then comes back with the failing group unreplaced.
  return expandGroups(text, values, convertLengths).text;
}

// Moves the first bracketed label out of the text, brackets included: "600 [typ]" leaves "600 "
// and gives "[typ]". If a marked group is still present, the text is left whole and the label is
// empty.
void ExtractBracketText(QString &text, QString &bracket)
{
  bracket.clear();
  const qsizetype open = text.indexOf(u'[');
  if (open < 0 || text.contains(QStringLiteral("[<")) || text.contains(QStringLiteral("[>")))
    return;
  // Without a closing bracket after it there is no label to take.
  const qsizetype close = text.indexOf(u']', open);
  if (close < 0)
    return;
  bracket = text.mid(open, close - open + 1);
  text.remove(open, close - open + 1);
}

void AddLeadingZeros(QString &text)
{
  QString out;
  out.reserve(text.size() + 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Looks at the character before the point, so ".5+.25" becomes "0.5+0.25" while "1.5" is
    // unchanged.
    if (text[i] == u'.' && (i == 0 || !isDigit(text[i - 1])))
      out += u'0';
    out += text[i];
  }
  text = out;
}
