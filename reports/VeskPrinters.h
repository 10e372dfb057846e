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

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QRect>
#include <QPoint>
#include <QSize>

#include "VeskExceptions.h"
#include "VeskGeometryTypes.h"
#include "VeskSystemDataCollection.h"  // IVeskInstalledPrinters

// Raised when a printer position outside the list is made current, when a
// print job cannot start or go on, and for job calls out of order.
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

// The device mode of a job: what a page is printed on. A value handed to
// BeginDocDC and NewPageDC; each page takes the mode given for it.
struct TDevMode {
  static constexpr std::int16_t Portrait = 1;
  static constexpr std::int16_t Landscape = 2;
  static constexpr std::int16_t PaperA4 = 9;
  static constexpr std::int16_t PaperUser = 0;  // paperWidth x paperLength
  static constexpr std::int16_t DuplexNone = 1;
  static constexpr std::int16_t DuplexVertical = 2;  // long-edge binding
  // Which fields the mode sets; a driver that lacks a paper size leaves it out.
  static constexpr std::uint32_t FieldOrientation = 0x1;
  static constexpr std::uint32_t FieldPaperSize = 0x2;
  static constexpr std::uint32_t FieldPaperLength = 0x4;
  static constexpr std::uint32_t FieldPaperWidth = 0x8;
  static constexpr std::uint32_t FieldCopies = 0x100;
  static constexpr std::uint32_t FieldDuplex = 0x1000;

  std::uint32_t fields = FieldOrientation | FieldPaperSize | FieldCopies | FieldDuplex;
  std::int16_t orientation = Portrait;
  std::int16_t paperSize = PaperA4;
  std::int16_t paperLength = 2970;  // tenths of a millimetre, portrait, for PaperUser
  std::int16_t paperWidth = 2100;
  std::int16_t copies = 1;
  std::int16_t duplex = DuplexNone;

  // The page layout the mode asks for: full page, no margins.
  QPageLayout PageLayout() const;
};

// Resolution and printable area of a printer, in device pixels: what the
// printer's device context answers.
struct TPrinterGeometry {
  int dpiX = 600;
  int dpiY = 600;
  QPoint offset;        // printing offset from the paper's corner
  QSize printableSize;  // HORZRES x VERTRES
  QSize physicalSize;   // the whole paper
};

// The suite's PDF file: A4 portrait at 600 dpi, the whole paper printable.
TPrinterGeometry PdfFileGeometry();

class TPrintDevice;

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
  // Whether the printer can print both sides.
  virtual bool SupportsDuplex(const QString& name) const;
  // The device mode of the driver's defaults: portrait on its default paper.
  virtual TDevMode DefaultDevMode(const QString& name) const;
  // Resolution and printable area of the printer on A4 portrait.
  virtual TPrinterGeometry Geometry(const QString& name) const;
  // What a job on that queue draws on (CreateQueuePrintDevice); with a file
  // name the queue's PDF output goes into that file.
  virtual std::unique_ptr<TPrintDevice> QueueDevice(const QString& name, const QString& outputFileName) const;
};

// The printers of the print system, through QPrinterInfo.
class TSystemPrinterSource : public TPrinterSource {
 public:
  QStringList PrinterNames() const override;
  QString DefaultPrinterName() const override;
  std::optional<TPrinterDevice> Device(const QString& name) const override;
  QList<TPaperSizeInfo> PaperSizes(const QString& name) const override;
  bool IsAvailable(const QString& name) const override;
  bool SupportsDuplex(const QString& name) const override;
  TDevMode DefaultDevMode(const QString& name) const override;
  TPrinterGeometry Geometry(const QString& name) const override;
};

// What a print job draws on: a print queue or a PDF file.
class TPrintDevice {
 public:
  virtual ~TPrintDevice() = default;
  // Opens the output with the first page's layout; false with the reason.
  virtual bool Open(const QPageLayout& layout, QString& reason) = 0;
  virtual QPagedPaintDevice* device() = 0;
  // The layout of the next page; false with the reason when refused.
  virtual bool SetLayout(const QPageLayout& layout, QString& reason) = 0;
  virtual bool NewPage() = 0;
  // Ends the output after the painter ended: the file or the queue's job.
  virtual bool Commit(QString& reason) = 0;
  // Ends the output leaving nothing behind.
  virtual void Discard() = 0;
};

// The suite's own PDF writer: 600 dpi, written beside the file and moved over
// it only when the job ends, so a failed or aborted job leaves the earlier
// file as it was.
std::unique_ptr<TPrintDevice> CreatePdfPrintDevice(const QString& fileName);
// A print queue through QPrinter; with a file name its PDF output goes to
// that file the same way.
std::unique_ptr<TPrintDevice> CreateQueuePrintDevice(const QString& printerName,
                                                     const QString& outputFileName = QString());

class TVeskCanvas;

// A 1 x 1 image at that resolution: a canvas on it measures text as a page
// of that resolution would, without a page raster.
QImage MeasuringImage(int dpiX, int dpiY);

class TPrinter {
 public:
  // Reads the system's printers unless given another source.
  explicit TPrinter(std::unique_ptr<TPrinterSource> source = nullptr);
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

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

  // ---- the device mode ----
  // Selects the current printer again and gives its own device mode, of the
  // driver's defaults; false (and none) without printers. The pointer stays
  // valid until the printer or the device mode is chosen again.
  bool GetDevMode(TDevMode*& devMode);
  TDevMode* devMode() { return p_DevMode ? &*p_DevMode : nullptr; }
  // Hands a changed device mode back for the current printer.
  void SetDevMode(const TDevMode& devMode);

  // ---- the print job ----
  // The next job goes into this PDF file through the suite's own writer
  // instead of the current queue; blank: the queue. A queue job with
  // SetQueueOutputFile prints the queue's PDF output into a file.
  void SetPDFFileName(const QString& fileName) { p_PDFFileName = fileName; }
  QString PDFFileName() const { return p_PDFFileName; }
  void SetQueueOutputFile(const QString& fileName) { p_QueueOutputFile = fileName; }
  QString title() const { return p_Title; }
  void setTitle(const QString& value) { p_Title = value; }
  // Starts the job on its first page, laid out by the device mode (the
  // current one when none is given). Raises EPrinter when a job runs, when
  // the device cannot start or when it refuses the layout.
  void BeginDoc();
  void BeginDocDC(const TDevMode* devMode);
  void NewPage();
  // The next page laid out by the device mode (as the last page without one).
  void NewPageDC(const TDevMode* devMode);
  // The job's first page laid out again by the device mode while nothing is
  // drawn on it; false, and the page as it was, on a later page or once
  // drawing began. Raises EPrinter without a job or when the layout is refused.
  bool LayOutFirstPage(const TDevMode& devMode);
  // Ends the job: the file is written or the queue takes the job. Raises
  // EPrinter when that fails; nothing is left behind then.
  void EndDoc();
  // Ends the job leaving nothing: no file, no queue job.
  void Abort();
  bool Printing() const { return p_Printing; }
  bool Aborted() const { return p_Aborted; }
  int PageNumber() const { return p_PageNumber; }
  // Draws on the job's page; before a job only measures at the printer's
  // resolution.
  TVeskCanvas& Canvas();
  // The page in device pixels: the job's current page, else the current
  // printer's printable area (A4 at 600 dpi for a PDF file).
  int PageWidth();
  int PageHeight();
  // Vertical and horizontal resolution of the page.
  int PixelsPerInchY();
  int PixelsPerInchX();
  // Printing offset and whole paper of the page, in device pixels.
  QPoint PrintingOffset();
  QSize PhysicalPageSize();

 private:
  void ApplyDevMode(const TDevMode& devMode);
  void EndJob();
  TPrinterGeometry CurrentGeometry();
  int DefaultIndex();
  std::unique_ptr<TPrinterSource> p_Source;
  std::optional<QStringList> p_Printers;
  int p_PrinterIndex = -1;  // -1: the default printer
  QString p_KeptName;       // current printer across a Refresh
  std::optional<TDevMode> p_DevMode;
  QString p_PDFFileName;
  QString p_QueueOutputFile;
  QString p_Title;
  std::unique_ptr<TPrintDevice> p_Device;
  std::unique_ptr<TVeskCanvas> p_Canvas;
  std::unique_ptr<QImage> p_MeasureImage;  // the canvas before a job
  bool p_Printing = false;
  bool p_Aborted = false;
  int p_PageNumber = 0;
};

// The global printer object, created on first use.
TPrinter& Printer();
// True when the current printer can be opened.
bool PrinterIsAvailable();

// ---- routines on a printer object (the global one unless given); none
// raises ----
// PDFFileDeviceName, the PDF printer lists' entry for the suite's own PDF
// file, comes with VeskSystemData.h.
// 1-based place in the current printer's papers of the first that equals the
// name ignoring case or begins with it; -1 for none.
int PaperIndexByName(const QString& paperName, TPrinter& printer = Printer());
bool PrinterIsAvailable(TPrinter& printer);
void ResetPrinterToPortraitA4(TPrinter& printer = Printer());
void SetPrinterOrientation(bool portrait, TPrinter& printer = Printer());
// Whether the printer ("Default Printer" in any case: the default; a name not
// installed: the default too) answers and offers A4; the current printer
// stays current.
bool IsPrinterValidForA4(const QString& printerName, TPrinter& printer = Printer());
bool IsPlanPrinterValid(const QString& printerName, TPrinter& printer = Printer());
// Empty without printers.
QString GetCurrentPrinterName(TPrinter& printer = Printer());
bool PrinterSupportsDuplex(TPrinter& printer = Printer());
// Portrait A4, and long-edge duplex when asked and the printer can.
void SetDevModeA4Portrait(TDevMode* devMode, bool duplex, TPrinter& printer = Printer());
// Device pixels as whole millimetres, rounded; a resolution of 0 gives 0.
int PixelsToMillimetres(int pixels, int pixelsPerInch);
// The printable area in whole millimetres from the paper's corner.
TVeskRect GetPrinterMarginsMM(TPrinter& printer = Printer());
TVeskRect PrinterMarginsMM(const TPrinterGeometry& geometry);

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
