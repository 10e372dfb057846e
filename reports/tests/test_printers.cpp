/*
 * Checks how the printer object lists printers, picks the current one and passes both on to the
 * settings. Most tests run it over a fake source that reads names from a struct the test can
 * change, so a change shows only when the printer object asks again. The list is read once and
 * kept until Refresh, while the current printer is followed by name. The settings reach the
 * printers through a registered global object, which the tests using it clear again at their end.
 * One test asks the machine's real print system and accepts any outcome that agrees with itself.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <ostream>

#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

// Both overloads stand outside the unnamed namespace because GoogleTest finds PrintTo by
// argument-dependent lookup, which searches the namespace of the Qt types and not the unnamed one.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

// A print system whose printers the test sets; it counts how often the
// printer object asks for the list.
struct FakePrinters {
  QStringList names;
  // This may name a printer that is not in the list; a test uses that to reach the fallback to the
  // first printer.
  QString defaultName;
  int listReads = 0;
};

// The source keeps a reference to the test's struct, not a copy, so a test can still alter the
// printers after the TPrinter has taken ownership of the source.
class FakeSource : public TPrinterSource {
 public:
  explicit FakeSource(FakePrinters& printers) : p(printers) {}
  QStringList PrinterNames() const override {
    // Counting in a const method works because the member is a reference: const covers the
    // reference, not the struct behind it.
    ++p.listReads;
    return p.names;
  }
  QString DefaultPrinterName() const override { return p.defaultName; }
  std::optional<TPrinterDevice> Device(const QString& name) const override {
    if (!p.names.contains(name)) return std::nullopt;
    // The driver text is built from the name, so a test can see which printer a device was read
    // for.
    return TPrinterDevice{name, QStringLiteral("driver of ") + name, QStringLiteral("port"), QPrinterInfo()};
  }
  QList<TPaperSizeInfo> PaperSizes(const QString& name) const override {
    // Sizes are in tenths of a millimetre: 2100 x 2970 is A4. The printer's name leads each paper
    // name, so papers of the wrong printer would be noticed.
    return {{name + QStringLiteral(" A4"), 2100, 2970}, {name + QStringLiteral(" A3"), 2970, 4200}};
  }
  bool IsAvailable(const QString& name) const override { return p.names.contains(name); }

 private:
  FakePrinters& p;
};

class PrintersTest : public ::testing::Test {
 protected:
  // This has to be declared before the printer, whose source refers to it: members are built in
  // this order and destroyed in reverse. The default is the second name, so it differs from the
  // first printer.
  FakePrinters system{{"Office Laser", "PDF Writer", "Plotter"}, "PDF Writer"};
  TPrinter printer{std::make_unique<FakeSource>(system)};
  QString Current() {
    auto device = printer.GetPrinter();
    return device ? device->device : QStringLiteral("(none)");
  }
};

TEST_F(PrintersTest, ListsPrintersInTheSystemsOrderAndLooksThemUpIgnoringCase) {
  EXPECT_EQ(printer.Printers(), (QStringList{"Office Laser", "PDF Writer", "Plotter"}));
  EXPECT_EQ(printer.IndexOfPrinter(QStringLiteral("pdf WRITER")), 1);
  EXPECT_EQ(printer.IndexOfPrinter(QStringLiteral("Fax")), -1);
  // The three calls above, one of them for an unknown name, caused a single read of the list.
  EXPECT_EQ(system.listReads, 1);
}

TEST_F(PrintersTest, CurrentPrinterStartsAtTheDefault) {
  EXPECT_EQ(printer.PrinterIndex(), 1);
  EXPECT_EQ(Current(), QStringLiteral("PDF Writer"));
  EXPECT_EQ(printer.GetPrinter()->driver, QStringLiteral("driver of PDF Writer"));

  printer.SetPrinterIndex(2);
  EXPECT_EQ(Current(), QStringLiteral("Plotter"));
  ASSERT_EQ(printer.PaperSizes().size(), 2);
  EXPECT_EQ(printer.PaperSizes()[0].name, QStringLiteral("Plotter A4"));
  EXPECT_EQ(printer.PaperSizes()[1].height, 4200);

  // -1 is accepted as a position and goes back to the default printer, here from 2 to 1.
  printer.SetPrinterIndex(-1);
  EXPECT_EQ(printer.PrinterIndex(), 1);
}

TEST_F(PrintersTest, PositionOutsideTheListIsRefused) {
  printer.SetPrinterIndex(0);
  // With three printers, 3 is the first position past the end. -1 is missing from these values
  // because it selects the default.
  for (int index : {3, -2, 100}) EXPECT_THROW(printer.SetPrinterIndex(index), EPrinter) << index;
  EXPECT_EQ(printer.PrinterIndex(), 0);
}

TEST_F(PrintersTest, WithoutADefaultTheFirstPrinterIsCurrent) {
  system.defaultName = QStringLiteral("Gone");
  EXPECT_EQ(printer.PrinterIndex(), 0);
  EXPECT_EQ(Current(), QStringLiteral("Office Laser"));
}

TEST_F(PrintersTest, NoPrintersInstalled) {
  system.names.clear();
  system.defaultName.clear();
  EXPECT_TRUE(printer.Printers().isEmpty());
  EXPECT_EQ(printer.PrinterIndex(), -1);
  EXPECT_FALSE(printer.GetPrinter());
  EXPECT_TRUE(printer.PaperSizes().isEmpty());
  printer.SetPrinterIndex(-1);
  EXPECT_THROW(printer.SetPrinterIndex(0), EPrinter);
}

TEST_F(PrintersTest, RefreshReadsTheListAgainAndKeepsTheCurrentPrinter) {
  printer.SetPrinterIndex(2);  // Plotter
  // Plotter moves from position 2 to 0, and position 2 now holds PDF Writer. Keeping the number
  // instead of the name would therefore switch printers unnoticed.
  system.names = QStringList{"Plotter", "Office Laser", "PDF Writer", "New Printer"};
  EXPECT_EQ(printer.Printers().size(), 3);  // kept until Refresh
  printer.Refresh();
  EXPECT_EQ(printer.Printers().size(), 4);
  EXPECT_EQ(system.listReads, 2);
  EXPECT_EQ(printer.PrinterIndex(), 0);
  EXPECT_EQ(Current(), QStringLiteral("Plotter"));

  // Once the current printer is gone, the default takes its place.
  system.names.removeFirst();
  printer.Refresh();
  // A second Refresh must not change the choice again once the default has taken over.
  printer.Refresh();
  EXPECT_EQ(Current(), QStringLiteral("PDF Writer"));
}

// The real print system: whatever is installed, asking must not fail. With
// no printer there is no current printer and nothing is available.
TEST(SystemPrinters, AskingThePrintSystemIsSafe) {
  // A process can hold only one Qt application object, so one is made here only if no earlier test
  // has done so.
  if (!QCoreApplication::instance()) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
    // like the application itself.
    static int argc = 1;
    static char name[] = "reports_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
  }
  TPrinter& printer = Printer();
  EXPECT_EQ(&printer, &Printer());
  const QStringList names = printer.Printers();
  if (names.isEmpty()) {
    EXPECT_EQ(printer.PrinterIndex(), -1);
    EXPECT_FALSE(printer.GetPrinter());
    EXPECT_TRUE(printer.PaperSizes().isEmpty());
    EXPECT_FALSE(PrinterIsAvailable());
    return;
  }
  // A fatal check, because the position is used as an index into the names two lines below.
  ASSERT_GE(printer.PrinterIndex(), 0);
  ASSERT_TRUE(printer.GetPrinter());
  EXPECT_EQ(printer.GetPrinter()->device, names[printer.PrinterIndex()]);
  for (const TPaperSizeInfo& paper : printer.PaperSizes()) {
    EXPECT_FALSE(paper.name.isEmpty());
    EXPECT_GT(paper.width, 0) << paper.name.toStdString();
    EXPECT_GT(paper.height, 0) << paper.name.toStdString();
  }
}

}  // namespace

namespace {

// The settings' printer entries and PDF check read the printer object.
TEST_F(PrintersTest, SettingsReadTheInstalledPrintersOfThePrinterObject) {
  TVeskInstalledPrinters installed(printer);
  EXPECT_EQ(installed.PrinterNames(), printer.Printers());
  VeskSystemDataCollectionClass collection(nullptr);
  collection.FixUp();
  // The source is passed in explicitly here; the shorter call further down takes the registered
  // one instead.
  collection.UpdatePrintersList(nullptr, installed);
  ASSERT_EQ(collection.numberOfPrinters(), 3);
  const VeskPrinterClass* plotter = collection.GetPrinterByName(QStringLiteral("plotter"));
  ASSERT_TRUE(plotter);
  ASSERT_EQ(plotter->numberOfPaperSizes(), 2);
  // Paper sizes count from 1, so 2 is the second paper of the fake source, A3.
  EXPECT_EQ(plotter->GetPaperSize(2)->name(), QStringLiteral("Plotter A3"));
  EXPECT_EQ(plotter->GetPaperSize(2)->pageHeight(), 4200);
  EXPECT_TRUE(plotter->isConnected());
  EXPECT_EQ(Current(), QStringLiteral("PDF Writer"));  // asking for papers leaves the current printer

  // From here canPrintToPDFPrinter and the short form of UpdatePrintersList read this object.
  SetVeskInstalledPrinters(std::make_unique<TVeskInstalledPrinters>(printer));
  VeskSystemDataClass* settings = collection.currentSystemData();
  settings->setSelectedPDFPrinterName(QStringLiteral("pdf writer"));
  EXPECT_TRUE(settings->canPrintToPDFPrinter());
  settings->setSelectedPDFPrinterName(QStringLiteral("Fax"));
  EXPECT_FALSE(settings->canPrintToPDFPrinter());

  system.names.removeAll(QStringLiteral("Plotter"));
  // Without Refresh the printer object would go on giving its kept list, Plotter included.
  printer.Refresh();
  collection.UpdatePrintersList(nullptr);
  EXPECT_EQ(collection.numberOfPrinters(), 2);
  EXPECT_FALSE(collection.GetPrinterByName(QStringLiteral("Plotter")));
  // The registered object is global and refers to this fixture's printer, so it has to go before
  // the fixture does.
  SetVeskInstalledPrinters(nullptr);
}

// Without the printer unit the settings know of no printers and keep their
// entries.
TEST(InstalledPrinters, StartUpConnectsTheSystemPrinters) {
  // Clears the global registration first, so the result does not depend on the tests that ran
  // before.
  SetVeskInstalledPrinters(nullptr);
  VeskSystemDataCollectionClass collection(nullptr);
  collection.FixUp();
  collection.CreateAndAddPrinter()->setName(QStringLiteral("Kept"));
  collection.UpdatePrintersList(nullptr);
  // With nothing registered the update leaves the entry in place; an empty list of printers is not
  // assumed.
  EXPECT_EQ(collection.numberOfPrinters(), 1);
  collection.currentSystemData()->setSelectedPDFPrinterName(QString());
  EXPECT_FALSE(collection.currentSystemData()->canPrintToPDFPrinter());
  // The suite's own PDF file (the start-up's choice) needs no print queue,
  // so "To PDF" stays open on a machine without one.
  collection.currentSystemData()->setSelectedPDFPrinterName(QStringLiteral("pdf FILE"));
  EXPECT_TRUE(collection.currentSystemData()->canPrintToPDFPrinter());
  // Even an explicitly empty list of installed printers does not rule out the PDF file.
  EXPECT_TRUE(collection.currentSystemData()->canPrintToPDFPrinter(QStringList{}));

  InstallVeskPrinterServices();
  ASSERT_TRUE(VeskInstalledPrinters());
  EXPECT_EQ(VeskInstalledPrinters()->PrinterNames(), Printer().Printers());
  SetVeskInstalledPrinters(nullptr);
}

}  // namespace
