#pragma once
// Text, number and date helpers: stateless free functions that turn numbers, dates, points and lists into
// text and back.
//
// Conventions:
// - Texts are UTF-16 (QString); positions and item numbers are 1-based.
// - "Blank" is the space character. "Trimming" removes blanks and control
//   characters (every code unit up to U+0020) at both ends; "stripping of
//   blanks" removes only spaces.
// - Searches are case-sensitive unless stated. Comparisons that ignore case
//   fold only the letters A to Z.
// - An empty separator, token or search text never occurs in a text.
// - Numbers written by FormatFloatDecimals and by the point and array texts
//   always use "." as decimal separator and no group separators.
// - Numbers are read in the user's number format, QLocale::system(), without
//   group separators; a text that does not read so but reads with "." as
//   decimal separator is accepted too, so that file texts (always ".") read on
//   every machine. In a "." locale this is exactly the user's format.
// - Functions with an `out` result return it instead; their other arguments keep their order.
#include "VeskGeometryTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>


// ---------------------------------------------------------------------------
// Numbers

// The number as text with "." as decimal separator whatever the user's settings.
// n = LargeDecimals when Threshold != 0 and |Value| >= Threshold, else
// Decimals (a negative Decimals counts as 1). n != 0: Value * 10^n rounded to
// the nearest integer with halves to the even neighbour (in extended
// precision; 10^n is exact there for n <= 27; a value within a part in 1e12
// of a half is that half, so results equal but for the last bits of their
// sums, and decimal halves a double stores a little off, print alike),
// divided by 10^n, written in
// fixed notation with exactly n decimals. n = 0: the value rounded the same
// way, written as a whole number without decimal point (shortest form with an
// exponent from 1e15 up). A negative LargeDecimals rounds to tens, hundreds,
// ... and writes no decimals. A rounded zero is written without sign. NaN and
// infinities are written as "nan", "inf" and "-inf".
QString FormatFloatDecimals(std::int32_t Decimals, std::int32_t LargeDecimals, double Value, double Threshold);

// The value with at least Decimals places and as many more, up to
// MaxDecimals, as it takes to read back as itself (to a part in 1e9), so a
// limit of 12.5 reads "12.5" where whole units would give "12"; the places
// past Decimals keep no trailing zero.
QString KeptDecimalsText(double Value, std::int32_t Decimals, std::int32_t MaxDecimals = 4);

// One operand of a working line: its value, the places it prints with at
// least, and the places it may take beyond them.
struct LineOperand {
  double value = 0;
  std::int32_t places = 0;
  std::int32_t more = 3;
};

// The operands of working lines as printed: each at its own places, then
// one place more at a time for the operand printed furthest from its value
// (of those with places to spare) until Closes, called on the operands'
// texts, says the lines close with their own numbers (the last try stands
// when none does); places past an operand's own that end in zeros are
// dropped.
QStringList ClosingOperandTexts(const std::vector<LineOperand>& Operands,
                                const std::function<bool(const QStringList&)>& Closes);

// Whether a value worked from printed numbers reads as the printed result:
// within half a unit of the result's last place.
bool WorkedValueReads(double Worked, const QString& Printed);

// The text read as a real in the user's number format (no group
// separators), else with "." as decimal separator; blanks at both ends are
// ignored. False, and Value untouched, when it does not read or is not finite.
bool TextToReal(const QString& text, double& value);

// Decimal text of a 32-bit integer.
QString IntegerToString(std::int32_t Value);

// The trimmed text as a 32-bit integer (decimal with an optional sign, or
// hexadecimal after "$" or "0x"); 0 when empty, not an integer or out of range.
std::int32_t StrToIntOrZero(const QString& Text);

// The text without leading and trailing blanks read as a real in the user's
// number format; a whole value is truncated, any other rounded to the nearest
// integer with halves to the even neighbour; 0 when empty or not a number.
// Values beyond the 32-bit range are clamped to it.
std::int32_t StrToRoundedInt(const QString& Text);

// A number read from an imported text that may be malformed; 0 when it cannot
// be read. --5 gives 5, ---5 gives -5, -.5 gives -0.5, 5. gives 5, 1-2 gives 2,
// 5- gives 0, 1,5 gives 0.
double LenientStrToFloat(const QString& Text);

// Item N of a comma-separated line. When it contains ".", it is read with
// LenientStrToFloat, negated when Negate, written back with
// FormatFloatDecimals(5, 5, Value, 1), and replaced by "0.0" when its
// magnitude is below Threshold. Items without "." are returned as they are.
QString GetCsvRealField(const QString& Line, std::int32_t N, bool Negate, double Threshold);

// ---------------------------------------------------------------------------
// Texts and separator lists

// True when the trimmed text is not empty.
bool IsNotBlank(const QString& Text);

// The number of separator-delimited items (a,,b has 3; a,b, has 2; the empty
// text 0; with a blank separator a run of blanks counts as one).
std::int32_t CountItems(const QString& Text, const QString& Separator);

// Items First to First + Count - 1 (1-based), each kept together with the
// separator that follows it; the result stripped of blanks at both ends.
QString GetItems(const QString& Text, const QString& Separator, std::int32_t First, std::int32_t Count);

// The N-th separator-delimited item (1-based); an item beginning with "." gets
// a "0" in front. N below 1 gives the empty text.
QString GetItem(const QString& Text, const QString& Separator, std::int32_t N);

// Removes the character Ch. Mode (lower case accepted): 'A' every occurrence
// (stopping as soon as the remaining text is blank), 'B' leading and trailing
// runs, 'L' the leading run, 'R' the trailing run; any other mode leaves the
// text unchanged.
QString StripChar(QChar Mode, QChar Ch, const QString& Text);

// Replaces every occurrence of Old (case-sensitive) by New, left to right,
// never rescanning inserted text; the rest after the last occurrence is kept
// only when it is not blank. Nothing happens when Old and New are equal
// ignoring case.
void ReplaceText(QString& Text, const QString& Old, const QString& New);

// Element 0 is always empty; elements 1, 2, ... are the items 1 to
// CountItems(Text, SeparatorChar) by GetItem, skipping items that are blank
// (the kept items are not trimmed).
QStringList SplitText(const QString& Text, QChar SeparatorChar);

// True when A sorts after B in the natural order of mark names: digit runs
// compare by value and sort before text runs, text runs by UTF-16 code unit,
// the first "~" counts as "-", empty texts sort last, at most 10 runs count.
bool CompareNaturalText(const QString& A, const QString& B);

// A strict order for sorting names naturally: A before B in the natural
// order, and texts the natural order holds equal ("1" and "01") by UTF-16
// code unit.
bool NaturalTextLess(const QString& A, const QString& B);

// A text cut once into its natural-order runs, for sorting many texts
// without cutting them again at every comparison.
class NaturalTextKey {
 public:
  explicit NaturalTextKey(const QString& text);
  // True when this key's text sorts after other's (CompareNaturalText).
  bool SortsAfter(const NaturalTextKey& other) const;
  bool operator==(const NaturalTextKey& other) const { return p_Text == other.p_Text; }

 private:
  struct Run {
    int Start = 0;
    int Length = 0;
    bool Digits = false;
  };
  QStringView RunText(int k) const { return QStringView(p_Text).mid(p_Runs[k].Start, p_Runs[k].Length); }
  QString p_Text;
  Run p_Runs[10];
  int p_Count = 0;
};

// Sorts List into ascending natural order and applies every move to each
// parallel list given (nullptr for none). The result is that of moving
// each smallest row up in turn: a stable sort. Parallel lists shorter than
// List are left unchanged.
void SortParallelListsNatural(QStringList& List, QStringList* Parallel1 = nullptr, QStringList* Parallel2 = nullptr,
                              QStringList* Parallel3 = nullptr, QStringList* Parallel4 = nullptr);

// Each row of List is a number, ";" and a key. Sorts List by the number before
// the first ";" (0 when there is no ";"), largest first, stably; then for each
// row j in the new order the entry of KeyList equal to the row's key (searched
// from position j on; exact match first, then ignoring the case of A to Z) is
// moved to position j together with the same position of every parallel list
// given. A key KeyList lacks leaves the lists as they are at that row.
// Throws std::invalid_argument when a number cannot be read (List is then
// unchanged).
void SortParallelListsByLeadingNumber(QStringList& List, QStringList& KeyList, QStringList* Parallel1 = nullptr,
                                      QStringList* Parallel2 = nullptr, QStringList* Parallel3 = nullptr,
                                      QStringList* Parallel4 = nullptr);

struct VeskTokenSplit {
  QString Before;  // text before the first occurrence of the token
  QString Word;    // from the token up to the first delimiter, trimmed
  QString After;   // from that delimiter on
};
// Splits Text at the first occurrence of Token; the word ends at the first
// blank or one of + - * / @ ' ) in the rest.
VeskTokenSplit SplitAtToken(const QString& Text, const QString& Token);

// Looks for & @ blank ~ ^ * / + - ( ) < > ' in this order; the first that
// occurs anywhere in Text is put in Ch and the result is 0; 1 (and Ch the null
// character) when none occurs.
std::int32_t FindOperatorChar(const QString& Text, QChar& Ch);

// Auto-completion: for prefix lengths 1, 2, ... of the trimmed text, the first
// item that begins with that prefix, until a prefix matches no item.
QString FindListItemByPrefix(const QString& Text, const QStringList& Items);

// True when Word occurs as a whole word in the part of Line before its first
// "'"; word boundaries are the ends and blank ( ) * + - /.
bool ContainsWord(const QString& Word, const QString& Line);

// Text preceded by as many Ch as needed to reach Width characters.
QString PadLeft(const QString& Text, std::int32_t Width, QChar Ch);

// The first character and every character after a blank turned to upper case
// when they are "a" to "z".
QString CapitaliseWords(const QString& Text);

// A bay number as letters: 1 to 24 give "A" to "X"; 0 and below the empty
// text; from 25 on the existing scheme (Z, AA, AB, ..., AZ, BA, ...).
QString NumberToLetters(std::int32_t N);

struct VeskVersionParts {
  QString Major;
  QString Minor;
  QString Release;
  QString Build;
};
// Splits at the first three "."; the part after the last "." only when three
// "." are present ("3.2" gives Major 3 and empty others).
VeskVersionParts SplitVersionText(const QString& Text);

// ---------------------------------------------------------------------------
// Points and arrays as texts. Reals are written in their shortest exact form
// with "." (a TPoint3D coordinate as the shortest text that reads back to the
// same single); parts that do not read as numbers keep the value already there.

QString Point3DToStr(const TPoint3D& P);
// (0, 0, 0), then parts 1 to 3 of SplitText at the blank fill X, Y, Z.
TPoint3D StrToPoint3D(const QString& Text);
// (0, 0), then parts 1 and 2.
TPointF ParseTwoReals(const QString& Text);
QString PointToStr(const TPoint& P);
// (0, 0), then parts 1 and 2 read as integers.
TPoint StrToPoint(const QString& Text);
QString FourRealsToStr(const ZEZRect& R);
// (0, 0, -1, -1), then parts 1 to 4.
ZEZRect ParseFourReals(const QString& Text);
// Values[0..High] separated by single blanks (High is limited to the array).
QString RealArrayToStr(std::span<const double> Values, std::int32_t High);
// Fills Values[0..High] from Text split at SeparatorChar (High is limited to
// the array); unreadable items leave their value.
void StrToRealArray(const QString& Text, std::span<double> Values, std::int32_t High, QChar SeparatorChar);

// ---------------------------------------------------------------------------
// Dates and times
//
// A date-time value is a double: days since 30/12/1899 with the time of day
// as fraction (Delphi's TDateTime). For days before 30/12/1899 the whole part
// is negative and the time is still the positive fraction after it: -1.25 is
// 29/12/1899 06:00. Times are resolved to the millisecond. The valid range is
// 01/01/0001 to 31/12/9999.
using TDateTime = double;

// The wall-clock date and time of Value (invalid QDateTime outside the range).
QDateTime DateTimeToQDateTime(TDateTime Value, Qt::TimeSpec Spec = Qt::LocalTime);
// The date-time value of the wall-clock date and time of DateTime (in its own
// time zone); 0 for an invalid QDateTime.
TDateTime QDateTimeToDateTime(const QDateTime& DateTime);
// The date-time value of midnight of Date; 0 for an invalid date.
TDateTime QDateToDateTime(const QDate& Date);

// "dd/MM/yyyy"; empty when Value is outside the valid range.
QString DateToText(TDateTime Value);
// "dd/MM/yyyy hh:nn:ss" (24-hour), the time left out when Value is exactly
// midnight; empty when Value is outside the valid range.
QString DateTimeToText(TDateTime Value);
// Parses "dd/mm/yyyy" optionally followed by "hh:nn" or "hh:nn:ss" (a time
// alone is accepted too); 0 when the text cannot be parsed. Days and months
// may have one or two digits, "." and "-" are accepted as date separators
// besides "/", and a year of one or two digits is placed in the 100 years
// around the current year, as Delphi does.
TDateTime TextToDateTime(const QString& Text);
// Parses a date "dd/MM/yyyy" alone; 0 when the text cannot be parsed.
TDateTime TextToDate(const QString& Text);
// Hours (at least two digits, whole days counting 24), ":", minutes, ":",
// seconds of a time span; 36524 is subtracted first from a value above 36524.
// A negative span is written with a leading "-".
QString DesignTimeToText(TDateTime Duration);

// ---------------------------------------------------------------------------
// Font styles and rectangles (the font look-ups are in graphics/VeskFontUtils.h)

// 0, 1, 2, 3 give 1, 2, 4, 8; any other index 0.
std::int32_t StyleIndexToFlag(std::int32_t Index);
// The platform rectangle with those edges.
TRect SetRectBounds(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom);
