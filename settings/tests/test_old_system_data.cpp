/*
 * Writes old INI-style settings files into a temporary folder and checks what LoadOldSystemData
 * makes of them, then that LoadSystemDataCollection turns the same folder into a default company's
 * settings. The files must be in place before a loader runs, because the folder is the only input.
 * Among the good values are bad ones, such as a missing job, an unreadable number and an
 * unreadable date, which must be dropped or replaced without stopping the conversion.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ModuleSettingsTestSupport.h"
#include "VeskClientData.h"
#include "VeskFileUtils.h"
#include "VeskFont.h"
#include "VeskOldSystemData.h"
#include "VeskRounding.h"
#include "VeskSystemDataCollection.h"

using namespace settings_test;

namespace {

// Returns false when the file cannot be opened or written. Opening with WriteOnly replaces earlier
// contents, and without the Text flag the \r\n line ends are stored as given. The file is closed
// when f goes out of scope, so the text is on disk before a loader looks for it.
bool WriteText(const QString& fileName, const QString& text) {
  QFile f(fileName);
  return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

class OldSystemDataTest : public ModuleSettingsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The closing slash matters: file names are appended to this string directly.
    folder = dir.path() + u'/';
    ResetFileMessagesShownForTests();
  }
  // Deletes the folder with its files when the fixture is destroyed, so each test starts with an
  // empty one.
  QTemporaryDir dir;
  QString folder;
};

TEST_F(OldSystemDataTest, WithoutVesksysEverythingIsDefault) {
  // "Veskprogram.sys" alone is not read.
  ASSERT_TRUE(WriteText(folder + "Veskprogram.sys", "[SysData_LeftMargin]\r\nLeftMargin=33\r\n"));
  auto old = LoadOldSystemData(folder, nullptr);
  // A new record is the yardstick, so the test needs no list of defaults of its own.
  VeskSystemDataClass fresh(nullptr);
  EXPECT_EQ(Attributes(*old), Attributes(fresh));
}

TEST_F(OldSystemDataTest, OldTextSettingsConvert) {
  const QString jobs = folder + "jobs/";
  ASSERT_TRUE(QDir().mkpath(jobs));
  // Two is listed in the settings below but gets no file here, which makes it the entry that has
  // to disappear.
  for (const char* job : {"One", "Three", "Four"}) ASSERT_TRUE(WriteText(jobs + job + ".VJB", "x"));
  const QString database = folder + "db/";
  ASSERT_TRUE(QDir().mkpath(database));
  // House has an empty value and Shed has 1. Both must become project types, because the key is
  // the name and the value plays no part.
  ASSERT_TRUE(WriteText(database + "ZuviVeduvDataBase.dta", "[Project Type]\r\nHouse=\r\nShed=1\r\n"));
  ASSERT_TRUE(WriteText(folder + "Vesksys.sys",
                        "[SysData]\r\nPrintBorderAroundSched=1\r\nShowIntroductionScreen=0\r\nLineStyleName=Dash\r\n"));
  // Paths and names pair up by number, FilePath11 with FileName1 up to FilePath14 with FileName4.
  // The FR_style values are style ordinals, not flags: 0 is bold, 2 is underline, and 5 lies
  // outside the range and adds nothing.
  const QString program =
      "[SysData_PageLetter]\r\nBeforePageNumber=Pg:\r\n"
      "[SysData_SD]\r\nPrintColor=1\r\nPageNumbers=0\r\n"
      "[SysData_LF_FileName]\r\n"
      "FilePath11=" + jobs + "\r\nFileName1=One\r\n"
      "FilePath12=" + jobs + "\r\nFileName2=Two\r\n"
      "FilePath13=" + jobs + "\r\nFileName3=Three\r\n"
      "FilePath14=" + jobs + "\r\nFileName4=Four\r\n"
      "[SysData_SD_FontRec]\r\nFR_name=Courier\r\nFR_size=10\r\nFR_Color=255\r\n"
      "FR_style0=0\r\nFR_style1=5\r\nFR_style2=2\r\n"
      "[SysData_UD]\r\nUser=Jo Smith\r\nAddress=1 Main St\r\nCompany=Acme\r\nPostCode=2000\r\n"
      "SubHeading=Engineers\r\nPractNumber=P-12\r\n"
      "[SysData_Mobile]\r\nMobile=0400\r\n[SysData_email]\r\ne-mail=jo@acme.example\r\n"
      "[SysData_DataBaseSystemPath1]\r\nDataBaseSystemPath1=" + database + "\r\n"
      "[SysData_LeftMargin]\r\nLeftMargin=25\r\n"
      "[SysData_Stress_ratoiRound]\r\nSignficantDigits1=3\r\n"
      "[SysData_ForceRound]\r\nRoundUpTo=abc\r\n"
      "[SysData_PrintDate]\r\nPrintDate=not a date\r\n";
  ASSERT_TRUE(WriteText(folder + "Veskprogram.sys", program));

  auto d = LoadOldSystemData(folder, nullptr);
  const VeskSystemDataSaveDataType& s = d->systemData;
  EXPECT_TRUE(s.PrintBorderAroundSched);
  EXPECT_FALSE(s.ShowIntroductionScreen);
  EXPECT_EQ(d->lineStyleName(), QStringLiteral("Dash"));
  EXPECT_EQ(d->beforePageNumber(), QStringLiteral("Pg:"));
  EXPECT_TRUE(s.PrintColor);
  EXPECT_FALSE(s.PrintPageNumbers);
  // Missing keys take the old defaults, which differ from a new record's.
  EXPECT_EQ(s.LeftMargin, 25);
  EXPECT_EQ(s.TopMargin, 10);
  EXPECT_EQ(s.BottomMargin, 10);
  EXPECT_TRUE(s.PrintAlternateMargins);
  EXPECT_TRUE(s.PrintRoundBorders);
  // The date in the file cannot be read, so today's date takes its place.
  EXPECT_DOUBLE_EQ(s.PrintDateTime.get(), VeskToday());

  // Four files are listed and one is missing. The rest close up and keep their order, so Three
  // moves from place 3 to place 2.
  ASSERT_EQ(d->numberOfLastFiles(), 3);
  EXPECT_EQ(d->GetLastFile(1)->lastFileName(), QStringLiteral("One"));
  EXPECT_EQ(d->GetLastFile(2)->lastFileName(), QStringLiteral("Three"));
  EXPECT_EQ(d->GetLastFile(3)->lastFileName(), QStringLiteral("Four"));
  EXPECT_EQ(d->lastDataPath(), jobs);

  EXPECT_EQ(d->systemFont()->name(), QStringLiteral("Courier"));
  EXPECT_EQ(d->systemFont()->size(), 10);
  EXPECT_EQ(d->systemFont()->color(), 255);
  // From the ordinals 0, 5 and 2 come 1 + 0 + 4, which is 5.
  EXPECT_EQ(d->systemFont()->style(), TFontStyles(VeskFontClass::GetFontStyles(fsBold) |
                                                  VeskFontClass::GetFontStyles(fsUnderline)));

  const VeskClientDataClass* company = d->companyData();
  EXPECT_EQ(company->name(), QStringLiteral("Jo Smith"));
  EXPECT_EQ(company->address(), QStringLiteral("1 Main St"));
  EXPECT_EQ(company->companyName(), QStringLiteral("Acme"));
  EXPECT_EQ(company->postCode(), QStringLiteral("2000"));
  EXPECT_EQ(company->mobile(), QStringLiteral("0400"));
  EXPECT_EQ(company->emailAddress(), QStringLiteral("jo@acme.example"));
  EXPECT_EQ(d->subHeading(), QStringLiteral("Engineers"));
  EXPECT_EQ(d->practNumber(), QStringLiteral("P-12"));

  EXPECT_EQ(d->stressRatioRound()->signficantDigits1(), 3);
  // Only the first digit count is in the file. The second falls back to 0 and the rounding step to
  // 10.
  EXPECT_EQ(d->stressRatioRound()->signficantDigits2(), 0);
  EXPECT_DOUBLE_EQ(d->stressRatioRound()->roundUpTo(), 10);
  EXPECT_DOUBLE_EQ(d->forceRound()->roundUpTo(), 10);  // kept: "abc" does not read
  EXPECT_DOUBLE_EQ(d->angleRound()->roundUpTo(), 10);

  EXPECT_EQ(d->dataBaseSystemPath(), database);
  ASSERT_EQ(d->numberOfProjectTypes(), 2);
  EXPECT_EQ(d->GetProjectType(1)->name(), QStringLiteral("House"));
  EXPECT_EQ(d->GetProjectType(2)->name(), QStringLiteral("Shed"));

  // The loader makes it the default company's settings, company details included.
  auto c = LoadSystemDataCollection(folder, nullptr);
  // Checked before the settings are used, because the lines below dereference the current entry.
  ASSERT_EQ(c->numberOfSystemData(), 1);
  VeskSystemDataClass* settings = c->currentSystemData();
  // Two names are kept apart here: the settings entry is called Default company, while the old
  // file's Acme stays in the company details.
  EXPECT_EQ(settings->companyName(), QStringLiteral("Default company"));
  EXPECT_EQ(settings->systemData.TopMargin, 10);
  EXPECT_EQ(settings->numberOfLastFiles(), 3);
  EXPECT_EQ(settings->companyData()->companyName(), QStringLiteral("Acme"));
  // Loads again from the same folder, in whatever state the first load left it. Details and
  // project types must come out unchanged and not doubled.
  auto reread = LoadSystemDataCollection(folder, nullptr);
  EXPECT_EQ(reread->currentSystemData()->companyData()->address(), QStringLiteral("1 Main St"));
  EXPECT_EQ(reread->currentSystemData()->numberOfProjectTypes(), 2);
}

}  // namespace
