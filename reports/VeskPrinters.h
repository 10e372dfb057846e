#pragma once
// The printer object every report printing goes through: the installed
// printers in the order the system lists them, the current printer and the
// papers its driver offers. Printers come from CUPS through QPrinterInfo;
// with none installed the list is empty and there is no current printer.
#include <QList>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "VeskExceptions.h"
#include "VeskSystemDataCollection.h"  // IVeskInstalledPrinters

// Raised when a printer position outside the list is made current.
class EPrinter : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// A paper as the driver names it, portrait, in tenths of a millimetre.
struct TPaperSizeInfo {
  QString name;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// What GetPrinter answers for the current printer. The printer information
// stands in for the device-mode handle.
struct TPrinterDevice {
  QString device;  // the printer's name
  QString driver;  // make and model
  QString port;    // location
  QPrinterInfo info;
};

// Where the printer object reads the installed printers from.
class TPrinterSource {
 public:
  virtual ~TPrinterSource() = default;
  virtual QStringList PrinterNames() const = 0;
  virtual QString DefaultPrinterName() const = 0;
  virtual std::optional<TPrinterDevice> Device(const QString& name) const = 0;
  virtual QList<TPaperSizeInfo> PaperSizes(const QString& name) const = 0;
  // Whether the printer can be opened now.
  virtual bool IsAvailable(const QString& name) const = 0;
};

// The printers of the print system, through QPrinterInfo.
class TSystemPrinterSource : public TPrinterSource {
 public:
  QStringList PrinterNames() const override;
  QString DefaultPrinterName() const override;
  std::optional<TPrinterDevice> Device(const QString& name) const override;
  QList<TPaperSizeInfo> PaperSizes(const QString& name) const override;
  bool IsAvailable(const QString& name) const override;
};

class TPrinter {
 public:
  // Reads the system's printers unless given another source.
  explicit TPrinter(std::unique_ptr<TPrinterSource> source = nullptr);

  // The installed printers' names, read once and kept until Refresh.
  const QStringList& Printers();
  // Position of the printer of that name ignoring case, or -1.
  int IndexOfPrinter(const QString& name);
  // The current printer's position: the default printer until one is chosen
  // (the first when the system names no default); -1 with no printers.
  int PrinterIndex();
  // -1 makes the default printer current; any other position outside the
  // list raises EPrinter.
  void SetPrinterIndex(int index);
  // Device, driver and port of the current printer; none without printers.
  std::optional<TPrinterDevice> GetPrinter();
  // The papers of the current printer in the driver's order; none without printers.
  QList<TPaperSizeInfo> PaperSizes();
  // Forgets the printer list; it is read again when next asked for. The
  // current printer stays current when it is still installed.
  void Refresh();

  TPrinterSource& source() const { return *p_Source; }

 private:
  int DefaultIndex();
  std::unique_ptr<TPrinterSource> p_Source;
  std::optional<QStringList> p_Printers;
  int p_PrinterIndex = -1;  // -1: the default printer
  QString p_KeptName;       // current printer across a Refresh
};

// The global printer object, created on first use.
TPrinter& Printer();
// True when the current printer can be opened.
bool PrinterIsAvailable();

// The installed printers as the settings see them (their printer entries and
// whether the PDF printer is installed), read from a printer object: names in
// its list's order, each printer's papers and whether it answers.
class TVeskInstalledPrinters : public IVeskInstalledPrinters {
 public:
  explicit TVeskInstalledPrinters(TPrinter& printer) : p_Printer(printer) {}
  QStringList PrinterNames() const override;
  QList<Paper> PaperSizes(const QString& printerName) const override;
  bool IsAvailable(const QString& printerName) const override;

 private:
  TPrinter& p_Printer;
};

// Called once by the suite's start-up: the settings read the installed
// printers from the global printer object from then on.
void InstallVeskPrinterServices();
