/*
 * Checks the settings record of one company and user: which values reach XML, which are carried by
 * snapshots alone, and how setters, pasting and page counting treat them. A test builds a
 * VeskSystemDataClass without a parent, changes it through setters or directly in its systemData
 * record, and then reads it back, copies it or pastes it. Direct writes to systemData go round the
 * setters, so they do not mark the object modified. XmlRoundTrip runs FixUp on its copy, so tests
 * that compare the copy with its source run FixUp on the source first.
 */
#include <QDir>

#include "ModuleSettingsTestSupport.h"
#include "VeskClientData.h"
#include "VeskCompSystemData.h"
#include "VeskFont.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

using namespace settings_test;

namespace {

// Every field of the record as text, run-time fields included.
QStringList FieldTexts(const VeskSystemDataSaveDataType& r) {
  const VeskFieldTable& table = VeskSystemDataSaveDataTypeFields();
  const char* defaults = static_cast<const char*>(table.defaults());
  VeskXMLAttributes a;
  // VeskWriteRule::Always makes a field that equals its default produce a text too, so two lists
  // have the same length and can be compared position by position. One offset reaches both the
  // value and its default.
  for (const VeskFieldInfo& f : table.fields())
    f.write("F", reinterpret_cast<const char*>(&r) + f.offset, defaults + f.offset, VeskWriteRule::Always, a);
  QStringList texts;
  for (const auto& item : a.items()) texts << item.second;
  return texts;
}

class SystemDataTest : public ModuleSettingsTest {
 protected:
  // Writes d to XML, reads it into a new object and completes that object with FixUp. A failed
  // read gives null, which is passed on, so callers assert the result before using it.
  static std::unique_ptr<VeskSystemDataClass> XmlRoundTrip(VeskSystemDataClass& d) {
    auto copy = XmlCopy<VeskSystemDataClass>(d);
    if (copy) copy->FixUp();
    return copy;
  }
};

// A new record writes 144 of its 146 stored settings. AllowableStress and MaterialCodeType follow
// the IfChanged rule and appear once they differ from their defaults, which brings the count to
// 146.
TEST_F(SystemDataTest, NewRecordWritesEveryStoredSettingButTheTwoWrittenOnChange) {
  VeskSystemDataClass d(nullptr);
  const VeskFieldTable& table = VeskSystemDataSaveDataTypeFields();
  const QStringList names = AttributeNames(d);
  EXPECT_EQ(names, AlwaysWrittenNames(table));
  // 146 stored settings; two of them only when changed.
  EXPECT_EQ(table.CountWithRule(VeskWriteRule::Always) + table.CountWithRule(VeskWriteRule::IfChanged), 146);
  EXPECT_EQ(names.size(), 144);
  EXPECT_FALSE(names.contains(QStringLiteral("AllowableStress")));
  EXPECT_FALSE(names.contains(QStringLiteral("MaterialCodeType")));
  EXPECT_EQ(names.first(), QStringLiteral("PrintBorderAroundSched"));
  EXPECT_EQ(names.last(), QStringLiteral("PreferredWidthSizeColor"));
  EXPECT_EQ(AttributeValue(d, QStringLiteral("PrintPageNumbers")), QStringLiteral("-1"));
  EXPECT_EQ(AttributeValue(d, QStringLiteral("SummaryTitle")), QStringLiteral("C O N T E N T S"));
  EXPECT_EQ(AttributeValue(d, QStringLiteral("HintStyle")), QStringLiteral("hsRectangle"));
  EXPECT_EQ(AttributeValue(d, QStringLiteral("AutomaticUpdateDate")), DateTimeToText(VeskToday()));

  d.systemData.AllowableStress = 1.2;
  d.systemData.MaterialCodeType = mct_NewZealand;
  EXPECT_EQ(AttributeValue(d, QStringLiteral("MaterialCodeType")), QStringLiteral("mct_NewZealand"));
  EXPECT_EQ(AttributeNames(d).size(), 146);
}

TEST_F(SystemDataTest, StoredSettingsReadBackAndRunTimeStateStaysOut) {
  VeskSystemDataClass d(nullptr);
  d.FixUp();
  auto fresh = XmlRoundTrip(d);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(FieldTexts(fresh->systemData), FieldTexts(d.systemData));

  d.setSubHeading(QStringLiteral("Structural & <Civil>"));
  d.systemData.AllowableStress = 1.2;
  d.systemData.MaterialCodeType = mct_NewZealand;
  d.systemData.TransparencyIndex = 0.55;
  d.systemData.AutomaticUpdateDate.set(45000.5);
  d.systemData.StatusBarDataType = sbd_ClientJobTitle;
  d.systemData.DimmerFormColor = 12345;
  // Run-time state.
  d.systemData.CurrentPageNumber = 7;
  d.systemData.JobInUse = true;
  d.setLastCADFile(QStringLiteral("plan.dxf"));
  d.systemData.CurrentReportType = rt_CompCalculation;

  auto read = XmlRoundTrip(d);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->subHeading(), QStringLiteral("Structural & <Civil>"));
  EXPECT_DOUBLE_EQ(read->systemData.AllowableStress, 1.2);
  EXPECT_EQ(read->systemData.MaterialCodeType, mct_NewZealand);
  EXPECT_DOUBLE_EQ(read->systemData.TransparencyIndex, 0.55);
  EXPECT_DOUBLE_EQ(read->systemData.AutomaticUpdateDate.get(), 45000.5);
  EXPECT_EQ(read->systemData.StatusBarDataType, sbd_ClientJobTitle);
  EXPECT_EQ(read->systemData.DimmerFormColor, 12345);
  // The run-time values set above, such as page 7, come back as defaults because XML does not
  // carry them. For the same reason the XML texts of the two objects are still equal.
  EXPECT_EQ(read->currentPageNumber(), 0);
  EXPECT_FALSE(read->systemData.JobInUse);
  EXPECT_EQ(read->lastCADFile(), QString());
  EXPECT_EQ(read->currentReportType(), rt_None);
  EXPECT_EQ(XmlText(*read), XmlText(d));

  // Snapshots carry both.
  auto copy = SnapshotCopy<VeskSystemDataClass>(d);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->currentPageNumber(), 7);
  EXPECT_EQ(copy->lastCADFile(), QStringLiteral("plan.dxf"));
  EXPECT_EQ(copy->currentReportType(), rt_CompCalculation);
  EXPECT_EQ(XmlText(*copy), XmlText(d));
}

// An attribute with an older name must set the field listed beside it. The entry in lower case
// also shows that names are matched without regard to case.
TEST_F(SystemDataTest, OlderAttributeNamesReachTheirFields) {
  const struct {
    const char* older;
    bool VeskSystemDataSaveDataType::*field;
  } cases[] = {
      {"PageNumbers", &VeskSystemDataSaveDataType::PrintPageNumbers},
      {"RoundBorders", &VeskSystemDataSaveDataType::PrintRoundBorders},
      {"ShowDateOnPrintOuts", &VeskSystemDataSaveDataType::PrintDate},
      {"showtimeonprintouts", &VeskSystemDataSaveDataType::PrintTime},
      {"ZipVeskCompCommonFiles", &VeskSystemDataSaveDataType::ZipVeskCommonFiles},
  };
  for (const auto& c : cases) {
    VeskSystemDataClass d(nullptr);
    // The text sent is the opposite of the starting value, otherwise an ignored attribute would
    // look like a stored one. PrintPageNumbers starts true, so it gets 0 and must become false; a
    // field that starts false gets the word true.
    const bool before = d.systemData.*c.field;
    d.RestoreAttribute(QString::fromLatin1(c.older), before ? QStringLiteral("0") : QStringLiteral("true"));
    EXPECT_NE(d.systemData.*c.field, before) << c.older;
  }
  VeskSystemDataClass d(nullptr);
  EXPECT_THROW(d.RestoreAttribute(QStringLiteral("LeftMargin"), QStringLiteral("abc")), EConvertError);
}

TEST_F(SystemDataTest, TextsAreCutAndMarkOnlyOnChange) {
  VeskSystemDataClass d(nullptr);
  d.setSubHeading(QString(100, u'x'));
  EXPECT_EQ(d.subHeading(), QString(80, u'x'));
  EXPECT_TRUE(d.modified());
  d.ReSetModified();
  // The 90 characters are cut to the same 80 already stored, so the setter sees no change. This
  // works because the cut text, not the given one, is compared.
  d.setSubHeading(QString(90, u'x'));
  EXPECT_FALSE(d.modified());
  d.setSelectedPrinterName(QStringLiteral("   "));
  EXPECT_EQ(d.selectedPrinterName(), QStringLiteral("Default Printer"));
}

TEST_F(SystemDataTest, DatabaseFolder) {
  VeskSystemDataClass d(nullptr);
  const QString folder = d.dataBaseSystemPath();
  EXPECT_TRUE(folder.endsWith(QStringLiteral("/database/"))) << folder.toStdString();
  EXPECT_EQ(d.systemData.DataBaseSystemPath1.ToString(), folder);
  EXPECT_FALSE(d.modified());
  EXPECT_EQ(d.dataBaseSystemPath1(), folder.chopped(1));

  // A folder stored without its separator is that folder.
  d.systemData.DataBaseSystemPath1.Assign(QStringLiteral("/srv/vesk/db"));
  EXPECT_EQ(d.dataBaseSystemPath(), QStringLiteral("/srv/vesk/db/"));
  d.systemData.DataBaseSystemPath1.Assign(QStringLiteral("/srv/vesk/db/"));
  EXPECT_EQ(d.dataBaseSystemPath(), QStringLiteral("/srv/vesk/db/"));

  // The path has 1 + 298 + 1 = 300 characters. The first part takes 255 and the second the other
  // 45, and the getter joins them again, after XML too.
  const QString longFolder = QStringLiteral("/") + QString(298, u'a') + QStringLiteral("/");
  d.setDataBaseSystemPath(longFolder);
  EXPECT_EQ(d.systemData.DataBaseSystemPath1.ToString().size(), 255);
  EXPECT_EQ(d.systemData.DataBaseSystemPath2.ToString().size(), 45);
  EXPECT_TRUE(d.systemData.DBSystemPathChanged);
  EXPECT_TRUE(d.modified());
  auto read = XmlCopy<VeskSystemDataClass>(d);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->dataBaseSystemPath(), longFolder);
}

TEST_F(SystemDataTest, DrawingScalesClampAndAnswerTheirSmallValues) {
  VeskSystemDataClass d(nullptr);
  d.setLabelSize(20);
  EXPECT_DOUBLE_EQ(d.systemData.LabelSize, 16);
  d.setLabelSize(2);
  EXPECT_DOUBLE_EQ(d.systemData.LabelSize, 4);
  d.setNodeSize(10);
  // UseMinimumScale changes the answer and not the record: the node size of 10 reads as 3 while
  // the switch is on and as 10 again once it is off.
  d.systemData.UseMinimumScale = true;
  EXPECT_DOUBLE_EQ(d.labelSize(), 4);
  EXPECT_DOUBLE_EQ(d.nodeSize(), 3);
  d.systemData.UseMinimumScale = false;
  EXPECT_DOUBLE_EQ(d.nodeSize(), 10);
  EXPECT_DOUBLE_EQ(d.pictureSizeRep(), 1);
  d.compSystemData()->compData.DeflectionDiagramScale = 3;
  // Each sct_ value is a bit position in the mask, so one call can reset several scales. The
  // deflection scale lies in the child settings and is reached there, going from 3 to 10. A reset
  // value can differ from the starting one: the picture size goes from 1 to 0.35.
  d.ResetAllScales((1u << sct_NodeSize) | (1u << sct_PictureSizeRep) | (1u << sct_DeflectionRatio));
  EXPECT_DOUBLE_EQ(d.nodeSize(), 6);
  EXPECT_DOUBLE_EQ(d.pictureSizeRep(), 0.35);
  EXPECT_EQ(d.compSystemData()->compData.DeflectionDiagramScale, 10);
}

// Pasting carries over settings, lists and child objects but leaves the target its company name,
// user name and PrintWarningMessages. The source holds a different value for each of the three, so
// a copied one would show.
TEST_F(SystemDataTest, CopyKeepsIdentityAndGivesOwnCopies) {
  VeskSystemDataClass from(nullptr);
  from.FixUp();
  from.setCompanyName(QStringLiteral("A"));
  from.systemData.UserName.Assign(QStringLiteral("Ann"));
  from.systemData.PrintWarningMessages = false;
  from.setSubHeading(QStringLiteral("Engineers"));
  from.SetLastFileData(QStringLiteral("/jobs/"), QStringLiteral("House"));
  from.CreateAndAddProjectType()->setName(QStringLiteral("Shed"));
  from.FindHotKey(hkt_Copy)->setKey('C');
  from.FindHotKey(hkt_Copy)->setCtrl(true);
  from.companyData()->setCompanyName(QStringLiteral("Acme Pty Ltd"));
  from.companyData()->setAddress(QStringLiteral("1 Main St"));
  from.systemFont()->setSize(11);
  from.forceRound()->setRoundUpTo(100);
  from.setLastFileCount(3);

  VeskSystemDataClass to(nullptr);
  to.setCompanyName(QStringLiteral("B"));
  to.systemData.UserName.Assign(QStringLiteral("Bob"));
  from.PastePropertiesTo(&to, true);

  EXPECT_EQ(to.companyName(), QStringLiteral("B"));
  EXPECT_EQ(to.userName(), QStringLiteral("Bob"));
  EXPECT_TRUE(to.systemData.PrintWarningMessages);
  EXPECT_EQ(to.subHeading(), QStringLiteral("Engineers"));
  EXPECT_EQ(to.systemData.SelectedPrinterName.ToString(), QStringLiteral("Default Printer"));
  EXPECT_EQ(to.lastFileCount(), 3);
  ASSERT_EQ(to.numberOfLastFiles(), 1);
  EXPECT_NE(to.GetLastFile(1), from.GetLastFile(1));
  EXPECT_EQ(to.GetLastFile(1)->parent(), &to);
  EXPECT_EQ(to.lastFileName(), QStringLiteral("House"));
  ASSERT_EQ(to.numberOfProjectTypes(), 1);
  EXPECT_EQ(to.GetProjectType(1)->name(), QStringLiteral("Shed"));
  ASSERT_EQ(to.numberOfHotKeys(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(to.GetHotKey(i)->keyType(), from.GetHotKey(i)->keyType());
  // Looking up by key and modifiers finds the same entry as looking up by kind, so the key and its
  // Ctrl flag, the second of the three, were copied with it.
  EXPECT_EQ(to.FindHotKey('C', false, true, false), to.FindHotKey(hkt_Copy));
  EXPECT_EQ(to.companyData()->companyName(), QStringLiteral("Acme Pty Ltd"));
  EXPECT_EQ(to.companyData()->address(), QStringLiteral("1 Main St"));
  EXPECT_EQ(to.systemFont()->size(), 11);
  EXPECT_DOUBLE_EQ(to.forceRound()->roundUpTo(), 100);
  EXPECT_TRUE(to.modified());
}

// Several fonts and rounding rules share one class, so each has to return to its own role. The
// report title font is set to 14 while the summary title font stays at 12, which would show a
// swap.
TEST_F(SystemDataTest, ChildrenReadBackIntoTheirPlaces) {
  VeskSystemDataClass d(nullptr);
  d.FixUp();
  d.companyData()->setName(QStringLiteral("Jo Smith"));
  d.companyData()->setPhone(QStringLiteral("02 9999"));
  d.reportTitleFont()->setSize(14);
  d.angleRound()->setSignficantDigits1(4);
  d.compSystemData()->setStartPageNumber(9);
  d.FindHotKey(hkt_Delete)->setKey(46);
  auto read = XmlRoundTrip(d);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->companyData()->name(), QStringLiteral("Jo Smith"));
  EXPECT_EQ(read->companyData()->phone(), QStringLiteral("02 9999"));
  EXPECT_EQ(read->reportTitleFont()->size(), 14);
  EXPECT_EQ(read->summaryTitleFont()->size(), 12);
  EXPECT_EQ(read->angleRound()->signficantDigits1(), 4);
  EXPECT_EQ(read->compSystemData()->startPageNumber(), 9);
  EXPECT_EQ(read->numberOfHotKeys(), 3);
  EXPECT_EQ(read->FindHotKey(hkt_Delete)->key(), 46);
  EXPECT_EQ(XmlText(*read), XmlText(d));
  const QStringList children = ChildElements(d);
  EXPECT_EQ(children.count(QStringLiteral("VeskFontClass")), NumberOfSystemFonts);
  EXPECT_EQ(children.count(QStringLiteral("VeskRoundingClass")), NumberOfRoundingRules);
  EXPECT_EQ(children.last(), QStringLiteral("VeskClientDataClass"));
}

TEST_F(SystemDataTest, PageNumbersCountOnTheModuleOfTheReport) {
  VeskSystemDataClass d(nullptr);
  d.compSystemData()->setStartPageNumber(20);
  d.systemData.ResetPageNumber = true;
  d.systemData.PrintingJobSummary = true;
  d.systemData.CurrentReportType = rt_CompCalculation;
  // The first page printed gets the start number, so two updates after the reset give 20 and then
  // 21. With ResetPageNumber off the text counts from 1 and gives C2. The total counts pages, not
  // numbers, and is 2.
  d.ResetPrintingCounters();
  d.UpdatePrintingCounters();
  d.UpdatePrintingCounters();
  EXPECT_EQ(d.pageNumber(), 21);
  EXPECT_EQ(d.pageString(), QStringLiteral("C21"));
  EXPECT_EQ(d.totalPageCount(), 2);
  d.systemData.ResetPageNumber = false;
  EXPECT_EQ(d.pageString(), QStringLiteral("C2"));
}

TEST_F(SystemDataTest, DamagedSnapshotNamesTheClass) {
  VeskSystemDataClass d(nullptr);
  VeskMemoryStream s;
  d.SaveIt(s);
  // Puts 12 over the four bytes that lie one record length before the end of the stream. Restoring
  // must then stop with EDBBlobSize, whose message is the name of the class being read.
  s.Seek(s.size() - qsizetype(sizeof(VeskSystemDataSaveDataType)));
  s.WriteInt32(12);
  try {
    VeskObjectClass::RestoreFromStream(s, nullptr, false);
    // Reached only if the restore returns normally; without this line the test would pass with no
    // exception at all.
    ADD_FAILURE() << "no error";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("VeskSystemDataClass"));
  }
}

}  // namespace
