// Text, number and date helpers.
#include <gtest/gtest.h>

#include "VeskTextUtils.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

std::string S(const QString& s) { return s.toStdString(); }

// ---------------------------------------------------------------------------
// FormatFloatDecimals

TEST(TextUtils, FormatFloatDecimals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    int decimals, largeDecimals;
    double value, threshold;
    const char* expected;
  } cases[] = {
      // Edge cases.
      {2, 0, 3.14159, 0, "3.14"},
      {1, 0, 2.25, 0, "2.2"},   // 22.5 is an exact half: to the even 22
      {1, 0, 2.35, 0, "2.4"},   // 23.5 within a part in 1e12: a half, to the even 24
      {0, 0, 2.5, 0, "2"},      // halves to even
      {1, 2, 123.456, 100, "123.46"},
      {-3, 0, 1.26, 0, "1.3"},  // negative Decimals counts as 1
      // Halves to even, exact in extended precision.
      {0, 0, 3.5, 0, "4"},
      {0, 0, -2.5, 0, "-2"},
      {0, 0, -3.5, 0, "-4"},
      {2, 0, 1.125, 0, "1.12"},    // 112.5 exactly
      {2, 0, 1.375, 0, "1.38"},    // 137.5 exactly
      {2, 0, -1.125, 0, "-1.12"},
      {3, 0, 0.0625, 0, "0.062"},  // 62.5 exactly
      // A decimal half a double stores a little off is that half, to even,
      // as is a result off by the last bits of its sum.
      {2, 0, 1.135, 0, "1.14"},
      {2, 0, 0.005, 0, "0.00"},
      {1, 0, 0.25, 0, "0.2"},
      {1, 0, 0.35, 0, "0.4"},
      {1, 0, 11.25 + 2e-15, 0, "11.2"},
      {1, 0, 11.25 - 2e-15, 0, "11.2"},
      {1, 0, 11.2500001, 0, "11.3"},  // a part in 1e8 above the half is above it
      // Plain formatting.
      {3, 0, 0, 0, "0.000"},
      {2, 0, -0.001, 0, "0.00"},   // a rounded zero has no sign
      {0, 0, -0.4, 0, "0"},
      {2, 0, 7, 0, "7.00"},
      {4, 0, -12.5, 0, "-12.5000"},
      {1, 0, 0.04, 0, "0.0"},
      {1, 0, -0.06, 0, "-0.1"},
      {0, 0, 1234567, 0, "1234567"},
      {0, 0, 999999999999999.0, 0, "999999999999999"},
      {0, 0, 1e20, 0, "1e+20"},
      {2, 0, 1e17, 0, "100000000000000000.00"},
      {5, 5, 1.0, 1, "1.00000"},
      // Threshold selects LargeDecimals on the magnitude.
      {1, 3, 99.9999, 100, "100.0"},
      {1, 3, 100, 100, "100.000"},
      {1, 3, -150.12345, 100, "-150.123"},
      {1, 3, 150.12345, 0, "150.1"},  // Threshold 0 never selects LargeDecimals
      {-1, 3, 5.55, 100, "5.6"},      // Decimals -1 counts as 1; 55.5 a half, to the even 56
      // A negative LargeDecimals rounds to tens, hundreds, ... with no decimals.
      {0, -2, 1234, 100, "1200"},
      {0, -1, 25, 10, "20"},
      {0, -1, 35, 10, "40"},
      // Not numbers.
      {2, 0, nan, 0, "nan"},
      {2, 0, inf, 0, "inf"},
      {2, 0, -inf, 0, "-inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.decimals) + ", " + std::to_string(c.largeDecimals) + ", " +
                 std::to_string(c.value) + ", " + std::to_string(c.threshold));
    EXPECT_EQ(S(FormatFloatDecimals(c.decimals, c.largeDecimals, c.value, c.threshold)), c.expected);
  }
}

TEST(TextUtils, FormatFloatDecimalsManyDecimals) {
  EXPECT_EQ(S(FormatFloatDecimals(12, 0, 1.0 / 3.0, 0)), "0.333333333333");
  EXPECT_EQ(S(FormatFloatDecimals(20, 0, 0.1, 0)), "0.10000000000000000555");
  // Decimals beyond 27 are limited to 27.
  EXPECT_EQ(FormatFloatDecimals(40, 0, 1, 0).size(), 2 + 27);
}

// ---------------------------------------------------------------------------
// Integers and lenient reals

TEST(TextUtils, IntegerTexts) {
  EXPECT_EQ(S(IntegerToString(-12)), "-12");
  EXPECT_EQ(S(IntegerToString(std::numeric_limits<std::int32_t>::min())), "-2147483648");

  struct IntCase {
    const char* text;
    std::int32_t value;
  } ints[] = {
      {" 42 ", 42},  {"-7", -7},         {"+7", 7},     {"$1F", 31},    {"0x10", 16},
      {"abc", 0},    {"", 0},            {"  ", 0},     {"4.5", 0},     {"2147483647", 2147483647},
      {"2147483648", 0}, {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"\t12\n", 12}, {"1 2", 0},        {"-", 0},      {"$", 0},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToIntOrZero(Q(c.text)), c.value);
  }

  IntCase rounded[] = {
      {"4.5", 4},   {"5.5", 6},  {"-2.5", -2}, {" 7 ", 7},     {"7.2", 7},     {"7.7", 8},
      {"abc", 0},   {"", 0},     {"1e3", 1000}, {"3000000000", 2147483647}, {"-1e12", -2147483647 - 1},
      {"1,5", 0},  // group and comma decimal separators are not read in "." locales
  };
  if (QLocale::system().decimalPoint() == QLatin1String(".")) {
    for (const IntCase& c : rounded) {
      SCOPED_TRACE(c.text);
      EXPECT_EQ(StrToRoundedInt(Q(c.text)), c.value);
    }
  }
}

TEST(TextUtils, LenientStrToFloat) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1,5", 0},   {"", 0},       {"--5", 5},   {"---5", -5},  {"-.5", -0.5}, {"5.", 5},
      {"1-2", 2},   {"5-", 0},     {" 3.25 ", 3.25}, {".5", 0.5}, {".", 0},     {"-", 0},
      {"1.2.3", 0}, {"abc", 0},    {"1e5", 0},   {"007", 7},    {"-12.75", -12.75},
      {"\t5", 0},   // only blanks are stripped; a tab is a foreign character
      {"5..", 5},   {"..5", 0},  // one trailing "." goes, "5." reads    {"-0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LenientStrToFloat(Q(c.text)), c.value);
  }
}

TEST(TextUtils, GetCsvRealField) {
  const QString line = Q("a,1.5,7,-2.25,0.00001,.5");
  struct Case {
    int n;
    bool negate;
    double threshold;
    const char* expected;
  } cases[] = {
      {1, false, 0, "a"},        {2, false, 0, "1.50000"}, {2, true, 0, "-1.50000"},
      {3, true, 0, "7"},         {4, true, 0, "2.25000"},  {5, false, 0.001, "0.0"},
      {5, false, 0, "0.00001"},  {6, false, 0, "0.50000"}, {2, false, 2, "0.0"},
      {9, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(S(GetCsvRealField(line, c.n, c.negate, c.threshold)), c.expected);
  }
}

// ---------------------------------------------------------------------------
// Blank tests and separator lists

TEST(TextUtils, IsNotBlank) {
  EXPECT_FALSE(IsNotBlank(Q("")));
  EXPECT_FALSE(IsNotBlank(Q(" \t\r\n ")));
  EXPECT_TRUE(IsNotBlank(Q(" a ")));
  EXPECT_TRUE(IsNotBlank(Q("\xC2\xA0")));  // a no-break space is not a control character
}

TEST(TextUtils, CountItems) {
  struct Case {
    const char* text;
    const char* separator;
    int count;
  } cases[] = {
      {"  a   b    c  ", " ", 3}, {"a,,b", ",", 3},   {"a,b,", ",", 2},   {"", ",", 0},
      {"a", ",", 1},              {"   ", " ", 0},    {",", ",", 1},      {",a", ",", 2},
      {"a, b , c", ",", 3},       {"a::b::c", "::", 3}, {"abc", "", 1},   {"a;b", ",", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.separator);
    EXPECT_EQ(CountItems(Q(c.text), Q(c.separator)), c.count);
  }
}

TEST(TextUtils, GetItem) {
  struct Case {
    const char* text;
    const char* separator;
    int n;
    const char* item;
  } cases[] = {
      {".5,2", ",", 1, "0.5"},  {"a,b", ",", 3, ""},      {"a,b", ",", 2, "b"},
      {"a, b ,c", ",", 2, "b "}, {"abc", ",", 1, "abc"},  {"abc", ",", 2, ""},
      {" a ,b", ",", 1, " a "},  // the first item is not stripped
      {"a,,b", ",", 2, ""},      {"a,,b", ",", 3, "b"},   {"x", ",", 0, ""},
      {"1,.25", ",", 2, "0.25"}, {".5", ",", 1, "0.5"},   {"a  b", " ", 2, "b"},
      // Skipping goes past the separator's first character only, so with a
      // longer separator item 3 of a::b::c is b (the separator is skipped by its first character).
      {"a::b::c", "::", 3, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.separator + " / " + std::to_string(c.n));
    EXPECT_EQ(S(GetItem(Q(c.text), Q(c.separator), c.n)), c.item);
  }
}

TEST(TextUtils, GetItems) {
  struct Case {
    const char* text;
    const char* separator;
    int first, count;
    const char* items;
  } cases[] = {
      {"a,b,c", ",", 1, 2, "a,b,"},  {"a b c", " ", 2, 2, "b c"}, {"abc", ",", 1, 1, "abc"},
      {"abc", ",", 2, 1, ""},        {"a,b,c", ",", 2, 5, "b,c"}, {"a,b,c", ",", 1, 0, ""},
      {" a , b , c ", ",", 2, 1, "b ,"}, {"a,b,c", ",", 3, 1, "c"}, {"a b c", " ", 1, 3, "a b c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.first) + " / " + std::to_string(c.count));
    EXPECT_EQ(S(GetItems(Q(c.text), Q(c.separator), c.first, c.count)), c.items);
  }
}

TEST(TextUtils, StripChar) {
  struct Case {
    char mode, ch;
    const char* text;
    const char* result;
  } cases[] = {
      {'a', 'x', "axbxc", "abc"}, {'B', '0', "00120", "12"},  {'A', ' ', "   ", "  "},
      {'b', '0', "00120", "12"},  {'L', '0', "00120", "120"}, {'l', '0', "00120", "120"},
      {'R', '0', "00120", "0012"}, {'r', '0', "00120", "0012"}, {'Q', '0', "00120", "00120"},
      {'A', 'x', "x x", " "},     {'A', 'z', "abc", "abc"},   {'B', ' ', "  a b  ", "a b"},
      {'A', ' ', " a b ", "ab"},  {'B', '0', "000", ""},      {'A', 'x', "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.mode) + " '" + c.ch + "' " + c.text);
    EXPECT_EQ(S(StripChar(QLatin1Char(c.mode), QLatin1Char(c.ch), Q(c.text))), c.result);
  }
}

TEST(TextUtils, ReplaceText) {
  struct Case {
    const char* text;
    const char* oldText;
    const char* newText;
    const char* result;
  } cases[] = {
      {"a b ", "b", "c", "a c"},      // the blank tail is dropped
      {"abc", "abc", "ABC", "abc"},   // equal ignoring case: nothing happens
      {"x abc ", "abc", "aBC", "x abc "},
      {"aaa", "a", "aa", "aaaaaa"},   // inserted text is not rescanned
      {"   ", "x", "y", ""},          // an all-blank text without occurrence becomes empty
      {"x-y", "-", "", "xy"},
      {"abc", "", "z", "abc"},        // an empty Old never occurs
      {"a.b.c", ".", "::", "a::b::c"},
      {"ab ab", "ab", "X", "X X"},
      {"Ab ab", "ab", "X", "Ab X"},   // case-sensitive search
      {"b  c", "b", "B2", "B2  c"},   // a non-blank tail keeps its blanks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.oldText + " / " + c.newText);
    QString text = Q(c.text);
    ReplaceText(text, Q(c.oldText), Q(c.newText));
    EXPECT_EQ(S(text), c.result);
  }
}

TEST(TextUtils, SplitText) {
  struct Case {
    const char* text;
    char separator;
    QStringList parts;
  } cases[] = {
      {"a  b", ' ', {"", "a", "b"}},
      {"", ' ', {""}},
      {"1,,2", ',', {"", "1", "2"}},
      {".5 2", ' ', {"", "0.5", "2"}},
      {"a, b ,c", ',', {"", "a", "b ", "c"}},  // kept items are not trimmed
      {"x", ',', {"", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitText(Q(c.text), QLatin1Char(c.separator)), c.parts);
  }
}

// ---------------------------------------------------------------------------
// Natural order

TEST(TextUtils, CompareNaturalText) {
  struct Case {
    const char* a;
    const char* b;
    bool after;
  } cases[] = {
      {"B12", "B2", true},       {"B2", "B12", false},     {"", "A", true},          {"A", "", false},
      {"", "", false},           {"A", "A", false},        {"B12A", "B12", true},    {"B12", "B12A", false},
      {"B-1", "B~1", false},     {"B~1", "B-1", false},    {"B1", "BA", false},      {"BA", "B1", true},
      {"1", "A", false},         {"A", "1", true},         {"a", "B", true},         {"B", "a", false},
      {"B01", "B1", false},      {"B1", "B01", false},     {"B12  ", "B12", false},  {"B12", "B12  ", false},
      {"B 2", "B 10", false},    {"B 10", "B 2", true},    {"B10", "B 2", false},  // "B" < "B ": shorter first
      // Only ten pieces count.
      {"A1A1A1A1A1X", "A1A1A1A1A1Y", false},
      {"A1A1A1A1A1Y", "A1A1A1A1A1X", false},
      {"A1A1A1A1X", "A1A1A1A1Y", false},  // nine pieces: the tenth decides
      {"A1A1A1A1Y", "A1A1A1A1X", true},
      // Digit runs of any length compare by value.
      {"B100000000000000000001", "B99999999999999999999", true},
      {"B99999999999999999999", "B100000000000000000001", false},
      {"B~1~2", "B-1-2", true},  // only the first "~" counts as "-": "~" > "-" in the third piece
      {"B-1-2", "B~1~2", false},
      {"  ", "A", false},         // blank text: no pieces
      {"A", "  ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.a + "' vs '" + c.b + "'");
    EXPECT_EQ(CompareNaturalText(Q(c.a), Q(c.b)), c.after);
  }
}

TEST(TextUtils, NaturalTextLessIsAStrictOrder) {
  // Texts the natural order holds equal fall back on their code units, so
  // exactly one of two different texts comes first.
  struct Case {
    const char* a;
    const char* b;
  } firstBeforeSecond[] = {{"B2", "B12"}, {"01", "1"}, {"B01", "B1"}, {"B12", "B12  "}, {"A", ""}, {"B-1", "B~1"}};
  for (const Case& c : firstBeforeSecond) {
    SCOPED_TRACE(std::string("'") + c.a + "' vs '" + c.b + "'");
    EXPECT_TRUE(NaturalTextLess(Q(c.a), Q(c.b)));
    EXPECT_FALSE(NaturalTextLess(Q(c.b), Q(c.a)));
  }
  EXPECT_FALSE(NaturalTextLess(Q("1"), Q("1")));
}

// The row-by-row move method, literally.
void LiteralNaturalSort(QStringList& list, QStringList& parallel) {
  for (qsizetype i = 0; i < list.size(); ++i) {
    qsizetype j = i + 1;
    while (j < list.size()) {
      if (CompareNaturalText(list.at(i), list.at(j))) {
        list.move(j, i);
        parallel.move(j, i);
        j = i + 1;
      } else {
        ++j;
      }
    }
  }
}

TEST(TextUtils, SortParallelListsNatural) {
  QStringList list{"B12", "B2", "", "A1", "B12A", "b1", "B02", "B~1", "B-1", "B2"};
  QStringList p1, p2;
  for (qsizetype i = 0; i < list.size(); ++i) {
    p1.append(QString::number(i));
    p2.append(QStringLiteral("row") + QString::number(i));
  }
  SortParallelListsNatural(list, &p1, nullptr, &p2);
  // "B" sorts before "B-" (shorter first), equal texts keep their order,
  // "b" comes after every "B" (code units) and the empty text last.
  EXPECT_EQ(list, (QStringList{"A1", "B2", "B02", "B2", "B12", "B12A", "B~1", "B-1", "b1", ""}));
  EXPECT_EQ(p1, (QStringList{"3", "1", "6", "9", "0", "4", "7", "8", "5", "2"}));
  for (qsizetype i = 0; i < list.size(); ++i) EXPECT_EQ(p2.at(i), QStringLiteral("row") + p1.at(i));

  // A parallel list that is too short is left alone; List is still sorted.
  QStringList shortList{"x"};
  QStringList two{"b", "a"};
  SortParallelListsNatural(two, &shortList);
  EXPECT_EQ(two, (QStringList{"a", "b"}));
  EXPECT_EQ(shortList, (QStringList{"x"}));
}

TEST(TextUtils, SortParallelListsNaturalMatchesTheMoveMethod) {
  // Random mark names with many ties: the result equals the literal method.
  std::mt19937 rng(12345);
  const char* parts[] = {"B", "b", "C", "1", "2", "01", "12", "-", "~", " ", "A", "10"};
  for (int round = 0; round < 200; ++round) {
    QStringList list;
    const int n = int(rng() % 12);
    for (int i = 0; i < n; ++i) {
      QString s;
      const int pieces = int(rng() % 4);
      for (int k = 0; k < pieces; ++k) s += QLatin1String(parts[rng() % std::size(parts)]);
      list.append(s);
    }
    QStringList index;
    for (int i = 0; i < n; ++i) index.append(QString::number(i));
    QStringList expected = list;
    QStringList expectedIndex = index;
    LiteralNaturalSort(expected, expectedIndex);
    SortParallelListsNatural(list, &index);
    ASSERT_EQ(list, expected) << "round " << round;
    ASSERT_EQ(index, expectedIndex) << "round " << round;
  }
}

TEST(TextUtils, SortParallelListsByLeadingNumber) {
  QStringList list{"1;a", "3;b", "2;c", "3;d", "x"};
  QStringList keys{"a", "b", "c", "d", "x", "extra"};
  QStringList p1{"A", "B", "C", "D", "X", "E"};
  SortParallelListsByLeadingNumber(list, keys, &p1);
  EXPECT_EQ(list, (QStringList{"3;b", "3;d", "2;c", "1;a", "x"}));  // stable for ties; no ";" counts as 0
  EXPECT_EQ(keys, (QStringList{"b", "d", "c", "a", "x", "extra"}));
  EXPECT_EQ(p1, (QStringList{"B", "D", "C", "A", "X", "E"}));

  // Keys are found ignoring the case of A to Z when no exact match exists.
  QStringList list2{"1;k1", "5;K2"};
  QStringList keys2{"K1", "k2"};
  SortParallelListsByLeadingNumber(list2, keys2);
  EXPECT_EQ(keys2, (QStringList{"k2", "K1"}));

  // A number that cannot be read raises the conversion error.
  QStringList bad{"1;a", "x;b"};
  QStringList badKeys{"a", "b"};
  EXPECT_THROW(SortParallelListsByLeadingNumber(bad, badKeys), std::invalid_argument);
  EXPECT_EQ(bad, (QStringList{"1;a", "x;b"}));
}

// ---------------------------------------------------------------------------
// Tokens and small helpers

TEST(TextUtils, SplitAtToken) {
  struct Case {
    const char* text;
    const char* token;
    const char* before;
    const char* word;
    const char* after;
  } cases[] = {
      {"2*L+3", "L", "2*", "L", "+3"},
      {"Length*2", "Len", "", "Length", "*2"},
      {"abc", "x", "", "abc", ""},
      {"a L1)", "L1", "a ", "L1", ")"},
      {"w@2", "w", "", "w", "@2"},
      {"x/q' note", "q", "x/", "q", "' note"},
      {"x+W k", "W", "x+", "W", " k"},  // a blank ends the word too
      {"a-b", "", "", "a", "-b"},       // an empty token never occurs: the rest is the whole text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.token);
    const VeskTokenSplit r = SplitAtToken(Q(c.text), Q(c.token));
    EXPECT_EQ(S(r.Before), c.before);
    EXPECT_EQ(S(r.Word), c.word);
    EXPECT_EQ(S(r.After), c.after);
  }
}

TEST(TextUtils, FindOperatorChar) {
  struct Case {
    const char* text;
    int result;
    char ch;
  } cases[] = {
      {"a+b*c", 0, '*'}, {"abc", 1, '\0'}, {"a b", 0, ' '}, {"x'y&z", 0, '&'},
      {"(a)", 0, '('},   {"a<b", 0, '<'},  {"", 1, '\0'},   {"1-2+3", 0, '+'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QChar ch(u'?');
    EXPECT_EQ(FindOperatorChar(Q(c.text), ch), c.result);
    EXPECT_EQ(ch, QChar(QLatin1Char(c.ch)));
  }
}

TEST(TextUtils, FindListItemByPrefix) {
  const QStringList items{"Column", "Beam", "Bearer", "beam"};
  struct Case {
    const char* text;
    const char* result;
  } cases[] = {
      {"Bea", "Beam"},  {"Bear", "Bearer"}, {"Bx", "Beam"},  // stops at "Bx", keeps the match for "B"
      {"x", ""},        {"  Bea ", "Beam"}, {"", ""},        {"be", "beam"}, {"C", "Column"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(S(FindListItemByPrefix(Q(c.text), items)), c.result);
  }
}

TEST(TextUtils, ContainsWord) {
  struct Case {
    const char* word;
    const char* line;
    bool contains;
  } cases[] = {
      {"L", "2*L+3", true},  {"L", "2*Length", false}, {"L", "a ' L", false}, {"L", "L", true},
      {"L", "(L)", true},    {"L", "xL", false},       {"L", "L2 + L", true}, {"", "abc", false},
      {"L", "a/L-1", true},  {"L", "L.5", false},      {"Wd", "Wd'x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " in " + c.line);
    EXPECT_EQ(ContainsWord(Q(c.word), Q(c.line)), c.contains);
  }
}

TEST(TextUtils, SmallHelpers) {
  EXPECT_EQ(S(PadLeft(Q("7"), 3, QLatin1Char('0'))), "007");
  EXPECT_EQ(S(PadLeft(Q("1234"), 3, QLatin1Char('0'))), "1234");
  EXPECT_EQ(S(PadLeft(Q(""), 2, QLatin1Char(' '))), "  ");

  EXPECT_EQ(S(CapitaliseWords(Q("hello big world"))), "Hello Big World");
  EXPECT_EQ(CapitaliseWords(Q("élan x")), Q("élan X"));  // only a to z
  EXPECT_EQ(S(CapitaliseWords(Q("a  b-c"))), "A  B-c");

  struct LetterCase {
    int n;
    const char* letters;
  } letters[] = {{1, "A"},   {2, "B"},   {24, "X"},  {0, ""},    {-1, ""},   {25, "Z"},
                 {26, "AA"}, {27, "AB"}, {50, "AY"}, {51, "AZ"}, {52, "BA"}, {676, "AAA"}};
  for (const LetterCase& c : letters) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(S(NumberToLetters(c.n)), c.letters);
  }

  struct VersionCase {
    const char* text;
    const char *major, *minor, *release, *build;
  } versions[] = {
      {"3.2", "3", "", "", ""},          {"3.2.1.7", "3", "2", "1", "7"}, {"3", "", "", "", ""},
      {"3.2.1", "3", "2", "", ""},       {"1.2.3.4.5", "1", "2", "3", "4.5"}, {"", "", "", "", ""},
      {".1..", "", "1", "", ""},
  };
  for (const VersionCase& c : versions) {
    SCOPED_TRACE(c.text);
    const VeskVersionParts v = SplitVersionText(Q(c.text));
    EXPECT_EQ(S(v.Major), c.major);
    EXPECT_EQ(S(v.Minor), c.minor);
    EXPECT_EQ(S(v.Release), c.release);
    EXPECT_EQ(S(v.Build), c.build);
  }

  EXPECT_EQ(StyleIndexToFlag(0), 1);
  EXPECT_EQ(StyleIndexToFlag(1), 2);
  EXPECT_EQ(StyleIndexToFlag(2), 4);
  EXPECT_EQ(StyleIndexToFlag(3), 8);
  EXPECT_EQ(StyleIndexToFlag(4), 0);
  EXPECT_EQ(StyleIndexToFlag(-1), 0);
  EXPECT_EQ(SetRectBounds(1, 2, 3, 4), (TRect{1, 2, 3, 4}));
}

// ---------------------------------------------------------------------------
// Points and arrays as texts

TEST(TextUtils, PointTexts) {
  EXPECT_EQ(S(Point3DToStr(TPoint3D{0.1f, -2, 3.5f})), "0.1 -2 3.5");
  EXPECT_EQ(StrToPoint3D(Q("0.1 -2 3.5")), (TPoint3D{0.1f, -2, 3.5f}));
  // Every single survives the round trip.
  const TPoint3D odd{1.0f / 3.0f, -123456.789f, 1e-30f};
  EXPECT_EQ(StrToPoint3D(Point3DToStr(odd)), odd);
  EXPECT_EQ(StrToPoint3D(Q("1 x 3")), (TPoint3D{1, 0, 3}));  // unreadable part keeps 0
  EXPECT_EQ(StrToPoint3D(Q("")), (TPoint3D{0, 0, 0}));
  EXPECT_EQ(StrToPoint3D(Q("4 5")), (TPoint3D{4, 5, 0}));
  EXPECT_EQ(StrToPoint3D(Q("1  2   3")), (TPoint3D{1, 2, 3}));

  EXPECT_EQ(ParseTwoReals(Q("1.5 2.5")), (TPointF{1.5f, 2.5f}));
  EXPECT_EQ(ParseTwoReals(Q("1.5")), (TPointF{1.5f, 0}));

  EXPECT_EQ(S(PointToStr(TPoint{3, -4})), "3 -4");
  EXPECT_EQ(StrToPoint(Q("3 -4")), (TPoint{3, -4}));
  EXPECT_EQ(StrToPoint(Q("3.5 4")), (TPoint{0, 4}));

  EXPECT_EQ(S(FourRealsToStr(ZEZRect{1, 2, 3.5, 4})), "1 2 3.5 4");
  EXPECT_EQ(ParseFourReals(Q("1 2")), (ZEZRect{1, 2, -1, -1}));
  EXPECT_EQ(ParseFourReals(Q("1 2 3.5 4")), (ZEZRect{1, 2, 3.5, 4}));
  const ZEZRect precise{0.1, 1.0 / 3.0, -1e-300, 1e300};
  EXPECT_EQ(ParseFourReals(FourRealsToStr(precise)), precise);
}

TEST(TextUtils, RealArrayTexts) {
  const double values[] = {1, 2.5, -3};
  EXPECT_EQ(S(RealArrayToStr(values, 2)), "1 2.5 -3");
  EXPECT_EQ(S(RealArrayToStr(values, 1)), "1 2.5");
  EXPECT_EQ(S(RealArrayToStr(values, 10)), "1 2.5 -3");  // High limited to the array
  EXPECT_EQ(S(RealArrayToStr(values, -1)), "");

  struct Case {
    const char* text;
    char separator;
    int high;
    std::array<double, 5> result;
  } cases[] = {
      {"1 2 3", ' ', 4, {1, 2, 3, 9, 9}},
      {"1 2 3", ' ', 1, {1, 2, 9, 9, 9}},
      {",2,3", ',', 4, {9, 9, 9, 9, 9}},   // separator at the front: the whole rest is one item
      {"1,,3", ',', 4, {1, 9, 9, 9, 9}},   // ",3" is read as one item and stops the walk
      {"1,x,3", ',', 4, {1, 9, 3, 9, 9}},  // unreadable items keep their value
      {"1,2,", ',', 4, {1, 2, 9, 9, 9}},
      {"", ',', 4, {9, 9, 9, 9, 9}},
      {"1 2 3 4 5 6 7", ' ', 10, {1, 2, 3, 4, 5}},  // High limited to the array
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::array<double, 5> v{9, 9, 9, 9, 9};
    StrToRealArray(Q(c.text), v, c.high, QLatin1Char(c.separator));
    EXPECT_EQ(v, c.result);
  }
}

// ---------------------------------------------------------------------------
// Dates and times

constexpr double k31Dec2020 = 44196.0;

TEST(TextUtils, DateTimeConversions) {
  EXPECT_EQ(QDateToDateTime(QDate(2020, 12, 31)), k31Dec2020);
  EXPECT_EQ(QDateToDateTime(QDate(1899, 12, 30)), 0.0);
  EXPECT_EQ(QDateTimeToDateTime(QDateTime(QDate(2020, 12, 31), QTime(12, 0))), k31Dec2020 + 0.5);
  EXPECT_EQ(QDateTimeToDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
  EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);

  const QDateTime dt = DateTimeToQDateTime(k31Dec2020 + 0.75);
  EXPECT_EQ(dt.date(), QDate(2020, 12, 31));
  EXPECT_EQ(dt.time(), QTime(18, 0));
  const QDateTime before = DateTimeToQDateTime(-1.25);
  EXPECT_EQ(before.date(), QDate(1899, 12, 29));
  EXPECT_EQ(before.time(), QTime(6, 0));
  EXPECT_FALSE(DateTimeToQDateTime(3e6).isValid());
  EXPECT_FALSE(DateTimeToQDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());

  // Round trip to the millisecond.
  const QDateTime now(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
  const QDateTime back = DateTimeToQDateTime(QDateTimeToDateTime(now));
  EXPECT_EQ(back.date(), now.date());
  EXPECT_EQ(back.time(), now.time());
}

TEST(TextUtils, DateTexts) {
  struct Case {
    double value;
    const char* date;
    const char* dateTime;
  } cases[] = {
      {k31Dec2020, "31/12/2020", "31/12/2020"},  // a whole date gives only the date part
      {k31Dec2020 + 0.5, "31/12/2020", "31/12/2020 12:00:00"},
      {k31Dec2020 + 0.75 + 1.0 / 86400, "31/12/2020", "31/12/2020 18:00:01"},
      {0, "30/12/1899", "30/12/1899"},
      {-1.25, "29/12/1899", "29/12/1899 06:00:00"},
      {1, "31/12/1899", "31/12/1899"},
      {-693593, "01/01/0001", "01/01/0001"},
      {2958465.5, "31/12/9999", "31/12/9999 12:00:00"},
      {k31Dec2020 + 0.99999999999, "01/01/2021", "01/01/2021"},  // rounds to the next midnight
      {k31Dec2020 + 0.4 / 86400, "31/12/2020", "31/12/2020"},    // midnight to the second
      {-693594, "", ""},  // outside the range: formatting fails
      {2958466, "", ""},
      {std::numeric_limits<double>::quiet_NaN(), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value));
    EXPECT_EQ(S(DateToText(c.value)), c.date);
    EXPECT_EQ(S(DateTimeToText(c.value)), c.dateTime);
  }
}

TEST(TextUtils, TextToDateTime) {
  struct Case {
    const char* text;
    double dateTime;
    double date;
  } cases[] = {
      {"31/12/2020", k31Dec2020, k31Dec2020},
      {"31/12/2020 12:00:00", k31Dec2020 + 0.5, 0},
      {"31/12/2020 12:00", k31Dec2020 + 0.5, 0},
      {" 31/12/2020  18:00:00 ", k31Dec2020 + 0.75, 0},
      {"31/02/2020", 0, 0},  // no such day
      {"29/02/2020", 43890, 43890},
      {"29/02/2019", 0, 0},
      {"1/2/2020", 43862, 43862},
      {"31.12.2020", k31Dec2020, k31Dec2020},
      {"31-12-2020", k31Dec2020, k31Dec2020},
      {"31/12.2020", 0, 0},  // both separators must be the same
      {"31/12/2020 25:00:00", 0, 0},
      {"31/12/2020 12:60:00", 0, 0},
      {"31/12/2020x", 0, 0},
      {"31/12/202012:00:00", 0, 0},
      {"12:00:00", 0.5, 0},  // a time alone
      {"garbage", 0, 0},
      {"", 0, 0},
      {"29/12/1899 06:00:00", -1.25, 0},
      {"01/01/0001", -693593, -693593},
      {"32/01/2020", 0, 0},
      {"123/01/2020", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToDateTime(Q(c.text)), c.dateTime);
    EXPECT_EQ(TextToDate(Q(c.text)), c.date);
  }
  // Two-digit years fall in the hundred years from fifty years ago.
  const int year = QDate::currentDate().year();
  const int twoDigits = (year + 10) % 100;
  const double parsed = TextToDate(QStringLiteral("01/06/%1").arg(twoDigits, 2, 10, QLatin1Char('0')));
  EXPECT_EQ(parsed, QDateToDateTime(QDate(year + 10, 6, 1)));

  // Every text DateTimeToText writes reads back, and writes the same text
  // again (a job saved in the second after midnight printed its time, and
  // after a reopen the date alone).
  for (double v : {k31Dec2020, k31Dec2020 + 0.5, -1.25, 12345.678912, k31Dec2020 + 0.4 / 86400,
                   k31Dec2020 + 1.4 / 86400, k31Dec2020 - 0.4 / 86400}) {
    SCOPED_TRACE(std::to_string(v));
    const double back = TextToDateTime(DateTimeToText(v));
    EXPECT_NEAR(back, v, 1.0 / 86400);
    EXPECT_EQ(S(DateTimeToText(back)), S(DateTimeToText(v)));
  }
}

TEST(TextUtils, DesignTimeToText) {
  struct Case {
    double duration;
    const char* text;
  } cases[] = {
      {1.5, "36:00:00"},
      {100.0 / 24.0, "100:00:00"},
      {0, "00:00:00"},
      {61.0 / 86400.0, "00:01:01"},
      {36524 + 1.5, "36:00:00"},  // an absolute date after 30/12/1999
      {36524, "876576:00:00"},    // not above 36524: taken as it is
      {3.0 / 24.0 + 4.0 / 1440.0 + 5.0 / 86400.0, "03:04:05"},
      {-1.0 / 24.0, "-01:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.duration));
    EXPECT_EQ(S(DesignTimeToText(c.duration)), c.text);
  }
}

// ---------------------------------------------------------------------------
// A user whose number format has "," as decimal separator

// Runs in a child process started with LC_ALL=de_DE.UTF-8; exits 0 when
// every check holds, else prints what failed and exits 1.
[[noreturn]] void CheckCommaLocale() {
  std::setlocale(LC_ALL, "");  // as QCoreApplication does on start-up
  int failures = 0;
  auto check = [&failures](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "failed: %s\n", what);
      ++failures;
    }
  };
  if (QLocale::system().decimalPoint() != QLatin1String(",")) {
    std::fprintf(stderr, "the child did not get a comma locale\n");
    std::exit(2);
  }
  // Numbers written for reports and files use "." whatever the user's settings.
  check(FormatFloatDecimals(2, 0, 3.14159, 0) == QLatin1String("3.14"), "FormatFloatDecimals 3.14");
  check(FormatFloatDecimals(2, 0, 1e17, 0) == QLatin1String("100000000000000000.00"), "FormatFloatDecimals 1e17");
  check(FormatFloatDecimals(0, 0, 1e20, 0) == QLatin1String("1e+20"), "FormatFloatDecimals 1e20");
  check(Point3DToStr(TPoint3D{0.5f, 1, -2.25f}) == QLatin1String("0.5 1 -2.25"), "Point3DToStr");
  // The user's format reads, and so do file texts with ".".
  check(StrToRoundedInt(QStringLiteral("4,5")) == 4, "StrToRoundedInt 4,5");
  check(StrToRoundedInt(QStringLiteral("5.5")) == 6, "StrToRoundedInt 5.5");
  check(StrToRoundedInt(QStringLiteral("1.500")) == 2, "StrToRoundedInt 1.500 is not 1500");
  check(StrToPoint3D(QStringLiteral("0.5 1 -2.25")) == (TPoint3D{0.5f, 1, -2.25f}), "StrToPoint3D with .");
  check(StrToPoint3D(QStringLiteral("0,5 1 -2,25")) == (TPoint3D{0.5f, 1, -2.25f}), "StrToPoint3D with ,");
  check(LenientStrToFloat(QStringLiteral("-.5")) == -0.5, "LenientStrToFloat -.5");
  check(LenientStrToFloat(QStringLiteral("1,5")) == 0.0, "LenientStrToFloat 1,5");
  check(GetCsvRealField(QStringLiteral("a,1.5"), 2, false, 0) == QLatin1String("1.50000"), "GetCsvRealField");
  check(DateTimeToText(k31Dec2020 + 0.5) == QLatin1String("31/12/2020 12:00:00"), "DateTimeToText");
  std::exit(failures == 0 ? 0 : 1);
}

TEST(TextUtilsDeathTest, CommaDecimalLocale) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process reads LC_ALL anew
  const QByteArray saved = qgetenv("LC_ALL");
  const bool hadSaved = qEnvironmentVariableIsSet("LC_ALL");
  qputenv("LC_ALL", "de_DE.UTF-8");
  EXPECT_EXIT(CheckCommaLocale(), ::testing::ExitedWithCode(0), "");
  if (hadSaved)
    qputenv("LC_ALL", saved);
  else
    qunsetenv("LC_ALL");
}


}  // namespace
