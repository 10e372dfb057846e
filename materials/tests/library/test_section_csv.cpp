// Spreadsheet files of steel section properties: reading, linking, the
// preview, the checked apply step and the export, as one round trip and
// against bad files.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include <cmath>
#include <tuple>

#include <QDir>
#include <QTemporaryDir>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialSize.h"
#include "DefaultMaterialData.h"
#include "MaterialsTestSupport.h"
#include "SteelMaterial.h"
#include "VeskMaterialsRegistration.h"
#include "VeskSectionCsv.h"
#include "VeskSectionExport.h"
#include "VeskSectionImport.h"
#include "VeskSectionProperties.h"

namespace {

namespace sp = section_properties;

class SectionCsv : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterMaterialsClasses();
    defaults = new std::vector<std::unique_ptr<SteelMaterialClass>>(BuildDefaultSteelMaterials(nullptr));
  }
  static void TearDownTestSuite() {
    delete defaults;
    defaults = nullptr;
  }
  static SteelMaterialClass& Default(SteelType kind) {
    for (const auto& m : *defaults)
      if (m->typeOfSteel() == kind) return *m;
    throw std::runtime_error("no default material of the kind");
  }
  static std::unique_ptr<SteelMaterialClass> Empty(SteelType kind) {
    auto m = SteelMaterialClass::CreateMaterial(nullptr);
    m->setTypeOfSteel(kind);
    return m;
  }
  static std::vector<std::unique_ptr<SteelMaterialClass>>* defaults;
};
std::vector<std::unique_ptr<SteelMaterialClass>>* SectionCsv::defaults = nullptr;

// The whole import as the dialog runs it: file, linkage, "Auto", preview, OK.
void Import(SteelMaterialClass& m, const QByteArray& csv, const QByteArray& lin = {}, int slot = 1) {
  VeskSectionImport import(m.typeOfSteel());
  import.SetSource(csv, QStringLiteral("sizes.csv"));
  if (!lin.isEmpty()) {
    const QStringList warnings = import.LoadLinkage(lin, QStringLiteral("sizes.lin"));
    if (!warnings.isEmpty()) throw ESectionFileError(warnings.join(u'\n'));
  }
  import.AutoLink();
  import.Apply(m, import.BuildPreview(), slot);
}

QByteArray Lines(std::initializer_list<const char*> lines) {
  QByteArray out;
  for (const char* l : lines) out += QByteArray(l) + "\r\n";
  return out;
}

// Decimals written back: two, and below 1 four significant digits.
double Tolerance(double value) { return std::max(std::min(0.005, 5e-4 * std::fabs(value)), 1e-12) * (1 + 1e-9); }

TEST_F(SectionCsv, EveryDefaultMaterialComesBackThroughItsExport) {
  ASSERT_EQ(defaults->size(), 12u);
  for (const auto& source : *defaults) {
    SCOPED_TRACE(source->name().toStdString());
    const SteelType kind = source->typeOfSteel();
    const QByteArray bytes = section_export::FileBytes(*source);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));

    // Only the kind's columns, the same count on every line.
    const QList<section_csv::Line> lines = section_csv::Read(bytes, QStringLiteral("x.csv"));
    ASSERT_EQ(lines.size(), source->numberOfSizes() + 1);
    QStringList expected;
    for (int p = 1; p <= sp::kSteelCount; ++p)
      if (sp::SteelOffered(kind, p)) expected << sp::SteelLabel(kind, p);
    EXPECT_EQ(lines[0].fields(), expected);
    for (const auto& line : lines) EXPECT_EQ(line.size(), expected.size()) << line.number;

    auto target = Empty(kind);
    Import(*target, bytes);
    ASSERT_EQ(target->numberOfSizes(), source->numberOfSizes());
    for (int i = 1; i <= source->numberOfSizes(); ++i) {
      const SteelMaterialSizeClass& a = *source->GetSize(i);
      const SteelMaterialSizeClass& b = *target->GetSize(i);
      ASSERT_EQ(b.name(), a.name());
      EXPECT_EQ(b.GetGrade(1)->name(), a.GetGrade(1)->name());
      for (int p = 2; p <= sp::kSteelCount; ++p) {
        if (!sp::SteelOffered(kind, p) || sp::KindOf(p) == sp::ValueKind::Text) continue;
        const double want = sp::SteelNumber(a, p, 1);
        const double got = sp::SteelNumber(b, p, 1);
        // Depth and width are whole millimetres in the import.
        const double tolerance = sp::KindOf(p) == sp::ValueKind::Whole ? 0.5 : Tolerance(want);
        EXPECT_NEAR(got, want, tolerance) << a.name().toStdString() << " " << sp::SteelLabel(kind, p).toStdString();
      }
      if (sp::SteelOffered(kind, 52)) {
        EXPECT_EQ(b.GetGrade(1)->compactX(), a.GetGrade(1)->compactX());
        EXPECT_EQ(b.GetGrade(1)->compactY(), a.GetGrade(1)->compactY());
      }
    }
  }
}

TEST_F(SectionCsv, SmallValuesKeepTheirDigits) {
  // 25x1.6SHS, outside 25, wall 1.6, corner radii 3.2 out and 1.6 in. A
  // square b with its four corners of radius r cut away:
  //   I = b^4/12 - 4 (I0 + Af y^2), Af = (1 - pi/4) r^2, y = b/2 - k r,
  //   k = (10 - 3 pi)/(12 - 3 pi) = 0.22337, I0 = r^4 (1 - 5 pi/16) - Af (k r)^2
  //   outside (25, 3.2):  32 552.1 - 1 224.0 = 31 328.0 mm^4
  //   inside (21.8, 1.6): 18 821.1 -   244.4 = 18 576.6 mm^4
  //   Ixx = 31 328.0 - 18 576.6 = 12 751.4 mm^4 = 0.012751 x 10^6 mm^4.
  // Two decimals would write "0.01", 22 % low; the export writes every
  // digit and the preview four significant ones: 0.01275.
  const SteelMaterialClass& shs = Default(SHS);
  const SteelMaterialSizeClass* size = shs.GetSizeByName(QStringLiteral("25x1.6SHS"));
  ASSERT_NE(size, nullptr);
  ASSERT_NEAR(size->Ixx(), 0.012751, 5e-7);
  const QString field = section_csv::NumberField(size->Ixx());
  double back = 0;
  ASSERT_TRUE(section_csv::ReadNumber(field, back));
  EXPECT_EQ(back, size->Ixx());
  EXPECT_EQ(VeskSectionImport::PreviewText(size->Ixx(), 2), QStringLiteral("0.01275"));

  const struct {
    double value;
    const char* text;
  } numbers[] = {{-12.5, "-12.50"}, {200, "200.00"}, {0, "0.00"}, {-0.0, "0.00"}, {0.012751, "0.012751"},
                 {1.0 / 3, "0.3333333333333333"}, {5210.34, "5210.34"}};
  for (const auto& n : numbers) EXPECT_EQ(section_csv::NumberField(n.value), QLatin1String(n.text)) << n.value;
}

TEST_F(SectionCsv, FormulaLikeAndQuotedNamesComeBackExactly) {
  auto m = Empty(UB);
  const char* names[] = {"=2+3", "-4 lip", "12,5 \"special\"", "+1", "@sum"};
  for (const char* n : names) m->CreateAndAddSize()->setName(QString::fromUtf8(n));
  const QStringList expected{"\"'=2+3\"", "\"'-4 lip\"", "\"12,5 \"\"special\"\"\"", "\"'+1\"", "\"'@sum\""};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(section_export::SizeFields(*m, *m->GetSize(i + 1)).first(), expected[i]);
  // A number is never marked: a Cx of -12.5 stays -12.50.
  m->GetSize(1)->setCx(-12.5);
  EXPECT_TRUE(section_export::SizeFields(*m, *m->GetSize(1)).contains(QStringLiteral("-12.50")));

  auto back = Empty(UB);
  Import(*back, section_export::FileBytes(*m));
  ASSERT_EQ(back->numberOfSizes(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back->GetSize(i + 1)->name(), QString::fromUtf8(names[i]));
  EXPECT_EQ(back->GetSize(1)->Cx(), -12.5);
}

TEST_F(SectionCsv, ASizeWithoutGradesWritesNoGradeValues) {
  // An older size may come without grade slots: its grade columns are empty
  // (not "0" or "0.00"), and reading the file back keeps the grade values a
  // size of that name already has.
  auto m = Empty(UB);
  SteelMaterialSizeClass* bare = m->CreateAndAddSize();
  bare->setName(QStringLiteral("UB1"));
  bare->setMass(10);
  bare->CreateLists();
  ASSERT_EQ(bare->numberOfGrades(), 0);
  const QStringList fields = section_export::SizeFields(*m, *bare);
  int column = 0;
  for (int p = 1; p <= sp::kSteelCount; ++p) {
    if (!sp::SteelOffered(UB, p)) continue;
    if (sp::IsGradeProperty(p)) EXPECT_EQ(fields[column], QString()) << sp::SteelLabel(UB, p).toStdString();
    ++column;
  }
  ASSERT_EQ(column, fields.size());

  auto target = Empty(UB);
  SteelMaterialSizeClass* kept = target->CreateAndAddSize();
  kept->setName(QStringLiteral("UB1"));
  kept->GetGrade(1)->setName(QStringLiteral("300"));
  kept->GetGrade(1)->setGradeValues(300);
  kept->GetGrade(1)->setKf(1);
  Import(*target, section_export::FileBytes(*m));
  ASSERT_EQ(target->numberOfSizes(), 1);
  EXPECT_EQ(kept->mass(), 10);
  EXPECT_EQ(kept->GetGrade(1)->name(), QStringLiteral("300"));
  EXPECT_EQ(kept->GetGrade(1)->gradeValues(), 300);
  EXPECT_EQ(kept->GetGrade(1)->Kf(), 1);
}

TEST_F(SectionCsv, ReadingHandlesLineEndsQuotesAndEncodings) {
  // CR, LF and CR LF; a quoted field with a comma and a line break; a final
  // comma adds no field; an unquoted apostrophe is kept.
  const QByteArray bytes("a,\"b,1\nb2\",c\r'=x,2,\rlast\n");
  const auto lines = section_csv::Read(bytes, QStringLiteral("f.csv"));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].fields(), (QStringList{"a", "b,1\nb2", "c"}));
  EXPECT_EQ(lines[1].number, 3);
  EXPECT_EQ(lines[1].fields(), (QStringList{"'=x", "2"}));
  EXPECT_EQ(lines[2].fields(), QStringList{"last"});
  // Not UTF-8: read as Latin-1; a byte-order mark is skipped.
  EXPECT_EQ(section_csv::Decode("UB\xE9"), QString::fromUtf8("UB\xC3\xA9"));
  EXPECT_EQ(section_csv::Decode("\xEF\xBB\xBFUB\xC3\xA9"), QString::fromUtf8("UB\xC3\xA9"));
  // Numbers: "." only, finite.
  double v = 0;
  EXPECT_TRUE(section_csv::ReadNumber(QStringLiteral(" .5 "), v));
  EXPECT_EQ(v, 0.5);
  // Short decimals and long ones read to the nearest double either way.
  const struct {
    const char* text;
    double value;
  } good[] = {{"-12.5", -12.5}, {"0.012751", 0.012751}, {"123456789012345", 123456789012345.0},
              {"0.3333333333333333", 0.3333333333333333}, {"1e-3", 1e-3}, {"+7", 7}, {"5.", 5},
              {"6840.875", 6840.875}, {"0.1", 0.1}, {"-.25", -0.25}, {"1.25e+11", 1.25e11},
              {"4.5E-3", 4.5e-3}, {"-2e22", -2e22}, {"1e23", 1e23}, {"7.5e-30", 7.5e-30}, {"12.5e1", 125}};
  for (const auto& g : good) {
    ASSERT_TRUE(section_csv::ReadNumber(QString::fromLatin1(g.text), v)) << g.text;
    EXPECT_EQ(v, g.value) << g.text;
  }
  for (const char* bad : {"1,5", "nan", "inf", "1e400", "abc", "", "0x10", "1.2.3", "--1", "+-1", "-+1", "+", "1e", "1e+", "2e3x"})
    EXPECT_FALSE(section_csv::ReadNumber(QString::fromLatin1(bad), v)) << bad;
  // Every number as the export writes it (the shortest exact text, plain or
  // with an exponent) reads back to the same double as the full reader.
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    const double x = std::ldexp(double(next() >> 11), int(next() % 120) - 100) * (next() % 2 ? 1 : -1);
    for (const auto format : {std::chars_format::general, std::chars_format::scientific, std::chars_format::fixed}) {
      char text[400];
      const auto end = std::to_chars(text, text + sizeof text, x, format).ptr;
      double want = 0, got = 0;
      std::from_chars(text, end, want);
      ASSERT_TRUE(section_csv::ReadNumber(QString::fromLatin1(text, end - text), got)) << text;
      ASSERT_EQ(got, want) << std::string(text, end);
    }
  }
}

TEST_F(SectionCsv, BadFilesGiveTheirMessageAndChangeNothing) {
  const QByteArray head = "Member Size,Depth (mm),Mass (kg/m)\r\n";
  QByteArray wide = head + "X1";
  for (int i = 0; i < 300; ++i) wide += ",1";
  QByteArray longFile = head;
  for (int i = 0; i <= section_csv::kMaxDataLines; ++i) longFile += "S" + QByteArray::number(i) + ",100,20\r\n";
  QByteArray huge = head + QByteArray(9 * 1024 * 1024, ' ');
  const QByteArray goodUb = head + "310UB40.4,304,40.4\r\n";
  auto lin = [](const char* link, const char* ignore, const char* dp) {
    return QByteArray("\"Mass (kg/m) \",1,") + link + ",," + ignore + ",1,0," + dp + ",6\r\n";
  };
  const struct {
    const char* what;
    QByteArray csv, lin;
    const char* message;
  } cases[] = {
      {"text", head + "X1,100,abc\r\n", {}, "Line 2, column 'Mass (kg/m)': 'abc' is not a finite number."},
      {"nan", head + "X1,100,nan\r\n", {}, "Line 2, column 'Mass (kg/m)': 'nan' is not a finite number."},
      {"overflow", head + "X1,100,1e400\r\n", {}, "Line 2, column 'Mass (kg/m)': '1e400' is not a finite number."},
      {"depth beyond the integers", head + "X1,1e12,1\r\n", {}, "Line 2, column 'Depth (mm)': '1e12' is out of range."},
      {"300 fields", wide + "\r\n", {}, "Line 2 has more than 256 fields."},
      {"20,001 data lines", longFile, {}, "It has more than 20000 data lines."},
      {"9 MiB", huge, {}, "The file is larger than 8 MiB."},
      {"no name", head + ",100,20\r\n", {}, "Line 2 has values but no size name."},
      // A zero would cut the name to that of the real size: a second
      // "310UB40.4" of mass 99 beside it.
      {"NUL in a name", head + QByteArray("310UB40.4\0x,304,99\r\n", 20), {},
       "Line 2, column 'Member Size': the text holds a control character (U+0000) at position 10."},
      {"tab in a name", head + "310UB\t40.4,304,99\r\n", {},
       "Line 2, column 'Member Size': the text holds a control character (U+0009) at position 6."},
      {"short line", "Member Size,Depth (mm),Mass (kg/m),CSA (mm^2)\r\nX1,40\r\n", {},
       "Line 2 has 2 fields where the heading has 4."},
      {"mass 1e300", head + "X1,100,1e300\r\n", {}, "Line 2, column 'Mass (kg/m)': '1e300' is out of range."},
      {"mass 2e9", head + "X1,100,2e9\r\n", {}, "Line 2, column 'Mass (kg/m)': '2e9' is out of range."},
      {"link 99", goodUb, lin("99", "0", "2"), "The link of 'Mass (kg/m)' to field 99 is dropped"},
      {"Dp 1e9", goodUb, lin("3", "0", "1e9"), "the Dp of 'Mass (kg/m)' must be between 0 and 6, not '1e9'."},
      {"500 ignored rows", goodUb, lin("3", "500", "2"), "the number of rows to ignore must be between 0 and 100."},
      {"infinite Mult", goodUb, "\"Mass (kg/m) \",1e999,3,,0,1,0,2,6\r\n", "the Mult of 'Mass (kg/m)' must be a finite number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SteelMaterialClass& ub = Default(UB);
    const QString before = materials_test::XMLText(ub);
    try {
      Import(ub, c.csv, c.lin);
      ADD_FAILURE() << "no message";
    } catch (const ESectionFileError& e) {
      EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.message().toStdString();
    }
    EXPECT_EQ(materials_test::XMLText(ub), before);
  }
}

TEST_F(SectionCsv, ABadCellAtOkChangesNoSize) {
  // The preview was fine, then a cell of the second row was edited wrongly:
  // the first row must not be written either.
  SteelMaterialClass& ub = Default(UB);
  const QString before = materials_test::XMLText(ub);
  VeskSectionImport import(UB);
  import.SetSource("Member Size,Mass (kg/m)\r\n310UB40.4,41\r\n310UB46.2,46\r\n", QStringLiteral("u.csv"));
  import.AutoLink();
  QList<VeskPreviewRow> rows = import.BuildPreview();
  ASSERT_EQ(rows.size(), 2);
  // Text that is not a number never reaches a numeric cell.
  EXPECT_FALSE(rows[1].setText(6, QStringLiteral("4O")));
  EXPECT_FALSE(rows[1].setText(6, QStringLiteral("nan")));
  EXPECT_EQ(rows[1].text(6), QStringLiteral("46.00"));
  rows[1].setText(1, QStringLiteral("  "));
  rows[1].setText(52, QStringLiteral("CN"));
  rows[1].setText(48, QString(QStringLiteral("G1")).insert(1, QChar(0)));
  try {
    import.Apply(ub, rows, 1);
    ADD_FAILURE() << "applied";
  } catch (const ESectionFileError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("Line 3 has no size name.")));
    EXPECT_TRUE(e.message().contains(QStringLiteral("Line 3, column 'Compact X-X axis': 'CN' is longer than 1 characters.")));
    EXPECT_TRUE(e.message().contains(
        QStringLiteral("Line 3, column 'Grade Label': the text holds a control character (U+0000) at position 2.")));
  }
  EXPECT_EQ(materials_test::XMLText(ub), before);
}

TEST_F(SectionCsv, BlankLinesMakeNoSizeAndLatin1NamesRead) {
  auto m = Empty(UB);
  Import(*m, "Member Size,Mass (kg/m)\r\nUB\xE9,10\r\n\r\n,\r\n");
  ASSERT_EQ(m->numberOfSizes(), 1);
  EXPECT_EQ(m->GetSize(1)->name(), QString::fromUtf8("UB\xC3\xA9"));
  EXPECT_EQ(m->GetSize(1)->mass(), 10);
}

// A spreadsheet writes empty cells at the end of a line as commas: the final
// comma's empty field counts towards the heading's width.
TEST_F(SectionCsv, ALineEndingInEmptyCellsIsWhole) {
  auto m = Empty(UB);
  Import(*m, "Member Size,Mass (kg/m),CSA (mm^2)\r\nUB1,10,\r\nUB2,,\r\n");
  ASSERT_EQ(m->numberOfSizes(), 2);
  EXPECT_EQ(m->GetSize(1)->mass(), 10);
  EXPECT_EQ(m->GetSize(2)->name(), QStringLiteral("UB2"));
}

// A spreadsheet or linkage that cannot be written says why and leaves no
// file behind.
TEST_F(SectionCsv, AFileThatCannotBeWrittenNamesTheReason) {
  QTemporaryDir dir;
  const QString blocker = dir.filePath(QStringLiteral("sizes"));
  section_csv::SaveFile(blocker, "a,b\r\n");
  const QString path = blocker + QStringLiteral("/sizes.csv");
  try {
    section_csv::SaveFile(path, "a,b\r\n");
    ADD_FAILURE() << "written";
  } catch (const EFileWriteError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Can Not write file '%1'.\nIO error : Not a directory").arg(path));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sizes")});
}

TEST_F(SectionCsv, PreviewConvertsByMultAddAndDp) {
  // 12.5 x 10 at Dp 1 = 125.0; depth (whole): 12.5 x 10 = 125, and 12.5 x 1
  // = 12 (halves to the even number). Mass at Dp 1 of 12.5 x 1: four
  // significant digits keep "12.50".
  VeskSectionImport import(UB);
  import.SetSource("Member Size,v\r\nA,12.5\r\n", QStringLiteral("p.csv"));
  import.Link(1, 1);
  import.Link(6, 2);
  import.Link(2, 2);
  import.Link(10, 2);
  import.row(6)->mult = QStringLiteral("10");
  import.row(6)->dp = QStringLiteral("1");
  import.row(2)->mult = QStringLiteral("10");
  import.row(10)->dp = QStringLiteral("1");
  import.row(9)->add = QStringLiteral("200000");
  import.row(11)->add = QString();  // not linked, no Add: left as it is
  QList<VeskPreviewRow> rows = import.BuildPreview();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].text(6), QStringLiteral("125.0"));
  EXPECT_EQ(rows[0].text(2), QStringLiteral("125.00"));
  EXPECT_EQ(rows[0].text(10), QStringLiteral("12.50"));
  EXPECT_EQ(rows[0].text(9), QStringLiteral("200000.00"));
  EXPECT_EQ(rows[0].text(11), QString());
  EXPECT_EQ(rows[0].text(13), QStringLiteral("0.00"));  // not linked: Add "0"
  // A depth keeps its decimals: a 48.3 CHS is not a 48 one (its d/t would
  // change).
  import.row(2)->mult = QStringLiteral("1");
  EXPECT_EQ(import.BuildPreview()[0].text(2), QStringLiteral("12.50"));
  import.SetSource("Member Size,v\r\nA,48.3\r\n", QStringLiteral("p.csv"));
  EXPECT_DOUBLE_EQ(import.BuildPreview()[0].number(2), 48.3);
}

TEST_F(SectionCsv, HeadingLinesJoinAndAutoLinks) {
  VeskSectionImport import(UB);
  import.SetSource("Member Size,Mass\r\n,(kg/m)\r\nA,1\r\n", QStringLiteral("h.csv"));
  import.setRowsHeading(2);
  EXPECT_EQ(import.SourceFields(), (QStringList{"Member Size  ", "Mass (kg/m) "}));
  import.AutoLink();
  EXPECT_EQ(import.row(6)->source, 2);
  EXPECT_EQ(import.row(6)->sourceText, QStringLiteral("Mass (kg/m) "));
  EXPECT_EQ(import.row(1)->source, 1);
}

TEST_F(SectionCsv, NamesDifferingInCaseMakeOneSizeWithTheLaterValues) {
  auto m = Empty(UB);
  Import(*m, "Member Size,Mass (kg/m),CSA (mm^2)\r\nUB1,10,500\r\nub1,,600\r\n");
  ASSERT_EQ(m->numberOfSizes(), 1);
  EXPECT_EQ(m->GetSize(1)->name(), QStringLiteral("ub1"));
  EXPECT_EQ(m->GetSize(1)->mass(), 10);  // empty later field: unchanged
  EXPECT_EQ(m->GetSize(1)->csa(), 600);
}

TEST_F(SectionCsv, LinkageFilesMatchByPropertyNumber) {
  // An equal-angle linkage saved on its own export has no width row; loaded
  // on a universal beam file its Mass row stays on Mass.
  SteelMaterialClass& ub = Default(UB);
  auto ea = Empty(EA);
  ea->CreateAndAddSize()->setName(QStringLiteral("50x50x5EA"));
  VeskSectionImport eaImport(EA);
  eaImport.SetSource(section_export::FileBytes(*ea), QStringLiteral("ea.csv"));
  eaImport.AutoLink();
  const QByteArray lin = eaImport.LinkageFile();

  VeskSectionImport ubImport(UB);
  ubImport.SetSource(section_export::FileBytes(ub), QStringLiteral("ub.csv"));
  const QStringList warnings = ubImport.LoadLinkage(lin, QStringLiteral("ea.lin"));
  const QStringList fields = ubImport.SourceFields();
  ASSERT_GT(ubImport.row(6)->source, 0);
  EXPECT_EQ(fields[ubImport.row(6)->source - 1], QStringLiteral("Mass (kg/m) "));
  // The angle's "Thickness (mm)" stood where the beam file has its mass: no
  // beam column is the angle's thickness, so the link goes and is named.
  EXPECT_EQ(ubImport.row(7)->source, 0);
  EXPECT_TRUE(warnings.join(u'\n').contains(QStringLiteral("The link of 'Flange thickness (mm)' to field 4 is dropped")))
      << warnings.join(u'\n').toStdString();

  // A saved linkage comes back as it was.
  ubImport.AutoLink();
  ubImport.row(6)->mult = QStringLiteral("2");
  ubImport.row(11)->dp = QStringLiteral("4");
  VeskSectionImport again(UB);
  again.SetSource(section_export::FileBytes(ub), QStringLiteral("ub.csv"));
  EXPECT_TRUE(again.LoadLinkage(ubImport.LinkageFile(), QStringLiteral("ub.lin")).isEmpty());
  for (const VeskLinkageRow& r : ubImport.linkage()) {
    const VeskLinkageRow* g = again.row(r.property);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->source, r.source) << r.property;
    EXPECT_EQ(g->mult, r.mult) << r.property;
    EXPECT_EQ(g->add, r.add) << r.property;
    EXPECT_EQ(g->dp, r.dp) << r.property;
  }
}

TEST_F(SectionCsv, OldEightFieldLinkagesMatchByPosition) {
  VeskSectionImport import(UB);
  import.SetSource("Member Size,Depth (mm)\r\nA,100\r\n", QStringLiteral("o.csv"));
  const QStringList warnings = import.LoadLinkage("Member Size ,,1,Arial,0,1,,\r\nDepth (mm) ,1,2,Arial,0,1,0,\r\n",
                                                  QStringLiteral("o.lin"));
  EXPECT_EQ(import.row(1)->source, 1);
  EXPECT_EQ(import.row(2)->source, 2);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].contains(QStringLiteral("matched by position")));
}

TEST_F(SectionCsv, FileNamesBesideTheSpreadsheet) {
  EXPECT_EQ(VeskSectionImport::LinkageFileName(QStringLiteral("/d/UB sizes.csv")), QStringLiteral("/d/UB sizes.lin"));
  EXPECT_EQ(VeskSectionImport::LinkageFileName(QStringLiteral("/d/a.b.CSV")), QStringLiteral("/d/a.b.lin"));
  EXPECT_EQ(VeskSectionImport::LinkageFileName(QString()), QString());
  EXPECT_EQ(VeskSectionImport::PictureFileName(QStringLiteral("/d/u.csv")), QStringLiteral("/d/u.bmp"));
}

TEST_F(SectionCsv, GradeValuesGoToTheChosenSlot) {
  auto m = Empty(UB);
  Import(*m, "Member Size,Grade Label,Yield Stress (MPa),Compact X-X axis\r\nA,G350,349.6,C\r\n", {}, 2);
  ASSERT_EQ(m->numberOfSizes(), 1);
  const SteelMaterialGradeClass* g = m->GetSize(1)->GetGrade(2);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->name(), QStringLiteral("G350"));
  EXPECT_EQ(g->gradeValues(), 350);  // whole MPa
  EXPECT_EQ(g->compactX(), QStringLiteral("C"));
  EXPECT_EQ(m->GetSize(1)->GetGrade(1)->name(), QString());
  EXPECT_THROW(Import(*m, "Member Size,Compact X-X axis\r\nA,CN\r\n"), ESectionFileError);  // one letter
}

}  // namespace

namespace {

namespace sp = section_properties;

// Concrete sizes go out and come back through the same files: the first 47
// properties, labelled and offered by the concrete kind.
TEST(ConcreteSectionCsv, APrecastMaterialComesBackThroughItsExport) {
  RegisterMaterialsClasses();
  auto source = ConcreteMaterialClass::CreateMaterial(nullptr);
  source->setTypeOfConcrete(ct_MSF);
  for (const auto& [name, depth, width] : {std::tuple{"600x300", 600, 300}, std::tuple{"450x200", 450, 200}}) {
    ConcreteMaterialSizeClass* s = source->CreateAndAddSize();
    s->setName(QString::fromLatin1(name));
    s->setDepth(depth);
    s->setWidth(width);
    s->setDensity(2400);
    ASSERT_TRUE(s->RecalculateProperties());
    s->setMass(s->MassOfNetArea(s->csa()));
  }
  const QByteArray bytes = section_export::FileBytes(*source);
  const QStringList headings = section_export::Headings(*source);
  EXPECT_EQ(headings.first(), QStringLiteral("Member Size"));
  EXPECT_FALSE(headings.contains(QStringLiteral("Grade Label"))) << "concrete sizes have no grade slots";
  EXPECT_FALSE(headings.contains(QStringLiteral("Flange thickness (mm)"))) << "a rectangle has no flange";
  EXPECT_EQ(sp::ConcreteLabel(ct_CHS, 3), QStringLiteral("Minimum diameter (mm)"));
  EXPECT_FALSE(sp::ConcreteOffered(ct_MSF, 48));

  auto back = ConcreteMaterialClass::CreateMaterial(nullptr);
  back->setTypeOfConcrete(ct_MSF);
  VeskSectionImport import(sp::ConcreteKind(ct_MSF));
  import.SetSource(bytes, QStringLiteral("precast.csv"));
  import.AutoLink();
  import.Apply(*back, import.BuildPreview());
  ASSERT_EQ(back->numberOfSizes(), 2);
  const ConcreteMaterialSizeClass* size = back->GetSizeByName(QStringLiteral("600x300"));
  ASSERT_TRUE(size);
  // 300 x 600: A = 180,000 mm2, Ixx = 5,400 x 10^6 mm4, mass = 432 kg/m.
  EXPECT_NEAR(size->csa(), 180000, 1e-6);
  EXPECT_NEAR(size->Ixx(), 5400, 0.005);
  EXPECT_NEAR(size->mass(), 432, 0.005);
  EXPECT_DOUBLE_EQ(size->depth(), 600);
  EXPECT_DOUBLE_EQ(size->width(), 300);
}

}  // namespace
