/*
 * Checks printer settings, a printer object holding an ordered list of paper sizes, through
 * attribute text, XML, snapshots, look-up, pasting and undo. Most tests start from the same sample
 * printer with three papers and compare the list of paper names, which catches lost, doubled and
 * reordered papers at once. Papers are numbered from 1, and their order is part of the data.
 */
#include "SettingsTestSupport.h"
#include "VeskHotKey.h"
#include "VeskPrinterSettings.h"

using namespace settings_test;

namespace {

class PrinterSettingsTest : public SettingsTest {
 protected:
  // A printer with papers A4, A3 and Letter, in that order.
  static std::unique_ptr<VeskPrinterClass> OfficePrinter() {
    auto printer = std::make_unique<VeskPrinterClass>(nullptr);
    printer->setName(QStringLiteral("Office Laser"));
    const struct {
      // Sizes are in tenths of a millimetre: A4 is 210 by 297 mm, so 2100 by 2970, and Letter's
      // 215.9 mm becomes 2159.
      const char* name;
      int width, height;
    } papers[] = {{"A4", 2100, 2970}, {"A3", 2970, 4200}, {"Letter", 2159, 2794}};
    for (const auto& p : papers) {
      // The printer keeps the new paper. The pointer is only borrowed to fill it in and must not
      // be deleted here.
      VeskPaperSizeClass* paper = printer->CreateAndAddPaperSize();
      paper->setName(QString::fromUtf8(p.name));
      paper->setPageWidth(p.width);
      paper->setPageHeight(p.height);
    }
    return printer;
  }
  static QStringList PaperNames(const VeskPrinterClass& printer) {
    QStringList names;
    // Numbers run from 1 up to and including the count.
    for (int i = 1; i <= printer.numberOfPaperSizes(); ++i) names << printer.GetPaperSize(i)->name();
    return names;
  }
};

TEST_F(PrinterSettingsTest, WritesExactlyItsAttributes) {
  VeskPaperSizeClass paper(nullptr);
  // An empty name is left out, but sizes are written even when they are 0.
  EXPECT_EQ(Attributes(paper), QStringLiteral("PageWidth=0; PageHeight=0"));
  VeskPrinterClass printer(nullptr);
  // True is written as -1 and false as 0. A new printer counts as connected.
  EXPECT_EQ(Attributes(printer), QStringLiteral("IsConnected=-1"));
  EXPECT_TRUE(ChildElements(printer).isEmpty());

  auto office = OfficePrinter();
  office->setIsConnected(false);
  EXPECT_EQ(Attributes(*office), QStringLiteral("Name=Office Laser; IsConnected=0"));
  EXPECT_EQ(Attributes(*office->GetPaperSize(1)), QStringLiteral("Name=A4; PageWidth=2100; PageHeight=2970"));
  EXPECT_EQ(ChildElements(*office), QStringList(3, QStringLiteral("VeskPaperSizeClass")));
}

TEST_F(PrinterSettingsTest, PapersKeepTheirOrderThroughXmlAndSnapshots) {
  auto office = OfficePrinter();
  // Connected is the default, so only the value false proves that the copy carried it over.
  office->setIsConnected(false);
  std::unique_ptr<VeskPrinterClass> copies[] = {XmlCopy<VeskPrinterClass>(*office),
                                                SnapshotCopy<VeskPrinterClass>(*office)};
  for (const auto& copy : copies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), QStringLiteral("Office Laser"));
    EXPECT_FALSE(copy->isConnected());
    EXPECT_EQ(PaperNames(*copy), (QStringList{"A4", "A3", "Letter"}));
    EXPECT_EQ(copy->GetPaperSize(3)->pageWidth(), 2159);
    EXPECT_EQ(copy->GetPaperSize(3)->pageHeight(), 2794);
    // The papers must belong to the copy. A parent still pointing at the original would dangle
    // once that was gone.
    EXPECT_EQ(copy->GetPaperSize(1)->parent(), copy.get());
  }
}

TEST_F(PrinterSettingsTest, ReadingAPrinterElement) {
  // No IsConnected reads as connected; a child of another class is not a paper.
  auto printer = ReadXml<VeskPrinterClass>(QStringLiteral(
      "<VeskPrinterClass Name=\"P\">"
      "<VeskPaperSizeClass Name=\"A4\" pagewidth=\"2100\" PAGEHEIGHT=\"2970\"/>"
      "<VeskHotKeyClass Key=\"65\"/>"
      "<VeskPaperSizeClass Name=\"A3\"/>"
      "</VeskPrinterClass>"));
  ASSERT_TRUE(printer);
  EXPECT_TRUE(printer->isConnected());
  // The hot key between the papers is passed over without taking a number, so A3 is paper 2.
  EXPECT_EQ(PaperNames(*printer), (QStringList{"A4", "A3"}));
  EXPECT_EQ(printer->GetPaperSize(1)->pageWidth(), 2100);
  EXPECT_EQ(printer->GetPaperSize(1)->pageHeight(), 2970);

  // The word False is understood as well as the 0 that the program writes, and the attribute name
  // matches in lower case.
  auto off = ReadXml<VeskPrinterClass>(QStringLiteral("<VeskPrinterClass isconnected=\"False\"/>"));
  ASSERT_TRUE(off);
  EXPECT_FALSE(off->isConnected());

  EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskPaperSizeClass PageWidth=\"wide\"/>")), EConvertError);
  EXPECT_THROW(ReadXml<VeskObjectClass>(QStringLiteral("<VeskPaperSizeClass PageHeight=\"\"/>")), EConvertError);
}

TEST_F(PrinterSettingsTest, PaperLookUpIgnoresCase) {
  auto office = OfficePrinter();
  // Compares pointers: the look-up must return the printer's own paper, not an equal one.
  EXPECT_EQ(office->GetPaperSizeByName(QStringLiteral("a4")), office->GetPaperSize(1));
  EXPECT_EQ(office->GetPaperSizeByName(QStringLiteral("LETTER")), office->GetPaperSize(3));
  EXPECT_EQ(office->GetPaperSizeByName(QStringLiteral("B5")), nullptr);
  // 0 lies just below the first valid number and gives null.
  EXPECT_EQ(office->GetPaperSize(0), nullptr);
}

TEST_F(PrinterSettingsTest, PastingAPrinterCopiesOnlyNameAndColour) {
  auto office = OfficePrinter();
  office->setIsConnected(false);
  office->setColor(123);
  VeskPrinterClass target(nullptr);
  office->PastePropertiesTo(&target, true);
  EXPECT_EQ(target.name(), QStringLiteral("Office Laser"));
  EXPECT_EQ(target.color(), 123);
  // The source is disconnected and has three papers, so true and 0 show that neither was taken
  // over.
  EXPECT_TRUE(target.isConnected());
  EXPECT_EQ(target.numberOfPaperSizes(), 0);
}

TEST_F(PrinterSettingsTest, UndoRestoreReplacesThePapers) {
  auto office = OfficePrinter();
  VeskMemoryStream before;
  // Must be saved before B5 is added, so that the restore has something to undo.
  office->SaveIt(before);
  office->CreateAndAddPaperSize()->setName(QStringLiteral("B5"));
  office->RestoreItUndoRedo(before);
  // If the restore added to the list instead of replacing it, seven names would appear here: the
  // four present and the three saved.
  EXPECT_EQ(PaperNames(*office), (QStringList{"A4", "A3", "Letter"}));
}

}  // namespace
