/*
 * Runs print jobs through Qt, to a queue or a PDF file, and answers questions about the installed
 * printers. TPrinter keeps the current printer and mode and asks a TPrinterSource for names,
 * papers and geometry. A job runs from BeginDoc through NewPage to EndDoc or Abort: BeginDocDC
 * opens a TPrintDevice and ties the canvas to it, and the canvas is released before the device
 * commits or discards. Files are written under a temporary name and replace the target only on
 * commit. The routines after TPrinter choose, test and measure printers through it.
 */
#include "VeskPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <cmath>
#include <cstdio>

#include "VeskClassRegistry.h"
#include "VeskPaintBox.h"
#include "VeskUserFileMode.h"

// ---- TDevMode ----

QPageLayout TDevMode::PageLayout() const {
  // The sheet is A4 unless the mode flags a user size with both sides above zero. Sides are tenths
  // of a millimetre: 2970 by 4200 becomes 297 by 420 mm, which the fuzzy match lets Qt recognise
  // as A3.
  QPageSize size(QPageSize::A4);
  if ((fields & FieldPaperSize) && paperSize == PaperUser && paperWidth > 0 && paperLength > 0)
    size = QPageSize(QSizeF(paperWidth / 10.0, paperLength / 10.0), QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
  const QPageLayout::Orientation o = orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Margins are zero, so drawing coordinates start at the corner of the sheet; keeping clear of
  // the unprintable edge is up to the drawing code.
  return QPageLayout(size, o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// ---- TPrinterSource defaults ----

bool TPrinterSource::SupportsDuplex(const QString&) const { return false; }

TDevMode TPrinterSource::DefaultDevMode(const QString&) const { return TDevMode(); }

TPrinterGeometry TPrinterSource::Geometry(const QString&) const { return PdfFileGeometry(); }

// BeginDocDC gets its queue device through this virtual call, so a source can put another device
// in place of a real queue.
std::unique_ptr<TPrintDevice> TPrinterSource::QueueDevice(const QString& name, const QString& outputFileName) const {
  return CreateQueuePrintDevice(name, outputFileName);
}

TPrinterGeometry PdfFileGeometry() {
  TPrinterGeometry g;
  // The whole A4 sheet counts as printable, so printable and physical size are equal.
  const QSize a4 = QPageSize(QPageSize::A4).sizePixels(g.dpiX);
  g.printableSize = a4;
  g.physicalSize = a4;
  return g;
}

// ---- TSystemPrinterSource ----

QStringList TSystemPrinterSource::PrinterNames() const { return QPrinterInfo::availablePrinterNames(); }

QString TSystemPrinterSource::DefaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

std::optional<TPrinterDevice> TSystemPrinterSource::Device(const QString& name) const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  // Qt gives a null info for a name it does not know, such as a queue removed since the names were
  // listed.
  if (info.isNull()) return std::nullopt;
  return TPrinterDevice{info.printerName(), info.makeAndModel(), info.location(), info};
}

QList<TPaperSizeInfo> TSystemPrinterSource::PaperSizes(const QString& name) const {
  QList<TPaperSizeInfo> papers;
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return papers;
  for (const QPageSize& page : info.supportedPageSizes()) {
    const QSizeF mm = page.size(QPageSize::Millimeter);
    // Sizes go out in tenths of a millimetre, the unit of TDevMode: A4 is 2100 by 2970.
    papers.append({page.name(), std::int32_t(qRound(mm.width() * 10)), std::int32_t(qRound(mm.height() * 10))});
  }
  return papers;
}

bool TSystemPrinterSource::IsAvailable(const QString& name) const {
  // Asked afresh: the print system still knows the printer.
  return !QPrinterInfo::printerInfo(name).isNull();
}

bool TSystemPrinterSource::SupportsDuplex(const QString& name) const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return false;
  const QList<QPrinter::DuplexMode> modes = info.supportedDuplexModes();
  // Duplex along the short side alone does not count, because SetDevModeA4Portrait asks for the
  // vertical kind, bound on the long edge.
  return modes.contains(QPrinter::DuplexLongSide) || modes.contains(QPrinter::DuplexAuto);
}

TDevMode TSystemPrinterSource::DefaultDevMode(const QString& name) const {
  TDevMode mode;
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return mode;
  const QPageSize page = info.defaultPageSize();
  // A4 needs no user size, since PageLayout falls back to it; another valid default paper is
  // carried over by its measurements.
  if (page.isValid() && page.id() != QPageSize::A4) {
    const QSizeF mm = page.size(QPageSize::Millimeter);
    mode.paperSize = TDevMode::PaperUser;
    mode.paperWidth = std::int16_t(qRound(mm.width() * 10));
    mode.paperLength = std::int16_t(qRound(mm.height() * 10));
  }
  return mode;
}

TPrinterGeometry TSystemPrinterSource::Geometry(const QString& name) const {
  // Starts from the PDF geometry, which is also the answer for a printer Qt does not know.
  TPrinterGeometry g = TPrinterSource::Geometry(name);
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return g;
  QPrinter printer(info, QPrinter::HighResolution);
  g.dpiX = printer.logicalDpiX();
  g.dpiY = printer.logicalDpiY();
  // Measured on A4 whatever the printer's default paper is, so the numbers of different printers
  // can be compared.
  printer.setPageSize(QPageSize(QPageSize::A4));
  const QRect paper = printer.pageLayout().fullRectPixels(g.dpiX);
  // The least margins the printer allows give the printable rectangle. A margin of 12 points at
  // 600 dpi puts the offset at 100 pixels.
  const QMarginsF minimum = printer.pageLayout().minimumMargins();
  const QPageLayout withMargins(printer.pageLayout().pageSize(), QPageLayout::Portrait, minimum,
                                printer.pageLayout().units());
  const QRect paint = withMargins.paintRectPixels(g.dpiX);
  g.physicalSize = paper.size();
  g.offset = paint.topLeft();
  g.printableSize = paint.size();
  return g;
}

// ---- print devices ----

namespace {

// The mode a file the user makes gets: 0666 less the process's umask.
mode_t UserFileMode() { return mode_t(VeskUserFileMode()); }

// Writes into a temporary file in the target's folder; Commit moves it over
// the target in one step, with the target's mode or, for a new file, the
// user's (a temporary file is made private to its owner).
class TFileOutput {
 public:
  bool Open(const QString& fileName, QString& reason) {
    p_Target = fileName;
    const QFileInfo info(fileName);
    // The temporary file sits beside the target because a rename replaces a file in one step only
    // within one file system.
    p_Temp = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                              QStringLiteral(".XXXXXX"));
    if (!p_Temp->open()) {
      reason = QStringLiteral("Cannot write \"%1\": %2").arg(fileName, p_Temp->errorString());
      p_Temp.reset();
      return false;
    }
    // Closed because the PDF writer or printer opens the file again by name; the object stays to
    // hold the name and remove the file if the job is dropped.
    p_Temp->close();
    return true;
  }
  QString tempName() const { return p_Temp ? p_Temp->fileName() : QString(); }
  bool Commit(QString& reason) {
    // Nothing was opened, or the output has already been committed or discarded.
    if (!p_Temp) return false;
    const QByteArray from = QFile::encodeName(p_Temp->fileName());
    const QByteArray to = QFile::encodeName(p_Target);
    struct stat target {};
    // The target's mode must be read before the rename replaces it. For a new file a umask of 022
    // gives 0644.
    const mode_t mode = ::stat(to.constData(), &target) == 0 ? mode_t(target.st_mode & 07777) : UserFileMode();
    // An empty file means nothing was written, so it must not replace a good target. The mode is
    // set before the rename, so the file never appears under its final name with the private mode.
    if (QFileInfo(p_Temp->fileName()).size() == 0 || ::chmod(from.constData(), mode) != 0 ||
        std::rename(from.constData(), to.constData()) != 0) {
      reason = QStringLiteral("Cannot write \"%1\".").arg(p_Target);
      Discard();
      return false;
    }
    // After the rename the temporary name is no longer this object's to remove.
    p_Temp->setAutoRemove(false);
    p_Temp.reset();
    return true;
  }
  void Discard() { p_Temp.reset(); }

 private:
  QString p_Target;
  std::unique_ptr<QTemporaryFile> p_Temp;
};

class TPdfPrintDevice : public TPrintDevice {
 public:
  explicit TPdfPrintDevice(const QString& fileName) : p_FileName(fileName) {}
  bool Open(const QPageLayout& layout, QString& reason) override {
    if (!p_Output.Open(p_FileName, reason)) return false;
    // Writes to the temporary name, so an existing PDF stays whole until Commit.
    p_Writer = std::make_unique<QPdfWriter>(p_Output.tempName());
    p_Writer->setResolution(600);
    p_Writer->setCreator(QStringLiteral("ZURIruvoz"));
    return SetLayout(layout, reason);
  }
  QPagedPaintDevice* device() override { return p_Writer.get(); }
  bool SetLayout(const QPageLayout& layout, QString& reason) override {
    if (p_Writer->setPageLayout(layout)) return true;
    reason = QStringLiteral("The PDF file refuses the page %1.").arg(layout.pageSize().name());
    return false;
  }
  bool NewPage() override { return p_Writer->newPage(); }
  bool Commit(QString& reason) override {
    // Destroying the writer finishes and closes the PDF; Commit of the output checks the size and
    // renames, so it has to come after.
    p_Writer.reset();
    return p_Output.Commit(reason);
  }
  void Discard() override {
    p_Writer.reset();
    p_Output.Discard();
  }

 private:
  QString p_FileName;
  // Declared before the writer, so on destruction the writer closes its file before the temporary
  // file is removed.
  TFileOutput p_Output;
  std::unique_ptr<QPdfWriter> p_Writer;
};

class TQueuePrintDevice : public TPrintDevice {
 public:
  TQueuePrintDevice(const QString& printerName, const QString& outputFileName)
      : p_PrinterName(printerName), p_OutputFileName(outputFileName) {}
  bool Open(const QPageLayout& layout, QString& reason) override {
    p_Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Without an output file the job goes to the named queue. With one it is written as PDF and no
    // queue is touched, so the printer name may then be empty.
    if (p_OutputFileName.isEmpty()) {
      p_Printer->setPrinterName(p_PrinterName);
      if (!p_Printer->isValid()) {
        reason = QStringLiteral("Printer \"%1\" cannot be opened.").arg(p_PrinterName);
        return false;
      }
    } else {
      if (!p_Output.Open(p_OutputFileName, reason)) return false;
      p_Printer->setOutputFormat(QPrinter::PdfFormat);
      p_Printer->setOutputFileName(p_Output.tempName());
    }
    // Puts the origin at the corner of the paper instead of the printable area, which is why
    // PrintingOffset is zero during a job.
    p_Printer->setFullPage(true);
    return SetLayout(layout, reason);
  }
  QPagedPaintDevice* device() override { return p_Printer.get(); }
  bool SetLayout(const QPageLayout& layout, QString& reason) override {
    if (p_Printer->setPageLayout(layout)) return true;
    reason = QStringLiteral("Printer \"%1\" refuses the page %2.").arg(p_PrinterName, layout.pageSize().name());
    return false;
  }
  bool NewPage() override { return p_Printer->newPage(); }
  bool Commit(QString& reason) override {
    // The state has to be read before the printer object is destroyed, which in turn closes the
    // output file before it is renamed.
    const bool failed = p_Printer->printerState() == QPrinter::Error;
    p_Printer.reset();
    if (p_OutputFileName.isEmpty()) {
      if (failed) reason = QStringLiteral("Printer \"%1\" did not take the job.").arg(p_PrinterName);
      return !failed;
    }
    if (failed) {
      p_Output.Discard();
      reason = QStringLiteral("Cannot write \"%1\".").arg(p_OutputFileName);
      return false;
    }
    return p_Output.Commit(reason);
  }
  void Discard() override {
    // Cancels what was already spooled. Discarding the output is harmless for a queue job, which
    // never opened one.
    if (p_Printer) p_Printer->abort();
    p_Printer.reset();
    p_Output.Discard();
  }

 private:
  QString p_PrinterName;
  QString p_OutputFileName;
  TFileOutput p_Output;
  std::unique_ptr<QPrinter> p_Printer;
};

}  // namespace

std::unique_ptr<TPrintDevice> CreatePdfPrintDevice(const QString& fileName) {
  return std::make_unique<TPdfPrintDevice>(fileName);
}

std::unique_ptr<TPrintDevice> CreateQueuePrintDevice(const QString& printerName, const QString& outputFileName) {
  return std::make_unique<TQueuePrintDevice>(printerName, outputFileName);
}

QImage MeasuringImage(int dpiX, int dpiY) {
  QImage image(1, 1, QImage::Format_RGB32);
  // Qt takes resolution in dots per metre: 600 dpi becomes 23622. One pixel is enough, as text is
  // measured against the resolution and not drawn.
  image.setDotsPerMeterX(qRound(dpiX / 0.0254));
  image.setDotsPerMeterY(qRound(dpiY / 0.0254));
  return image;
}

// ---- TPrinter ----

TPrinter::TPrinter(std::unique_ptr<TPrinterSource> source)
    : p_Source(source ? std::move(source) : std::make_unique<TSystemPrinterSource>()) {}

const QStringList& TPrinter::Printers() {
  // The names are read once and kept until Refresh. A name kept by Refresh is then looked up in
  // the new list; IndexOfPrinter calls back into this method, but the list is already filled, so
  // it does not load again. A printer that has gone leaves -1.
  if (!p_Printers) {
    p_Printers = p_Source->PrinterNames();
    if (!p_KeptName.isEmpty()) {
      p_PrinterIndex = IndexOfPrinter(p_KeptName);
      p_KeptName.clear();
    }
  }
  return *p_Printers;
}

int TPrinter::IndexOfPrinter(const QString& name) {
  const QStringList& names = Printers();
  for (int i = 0; i < names.size(); ++i)
    if (VeskSameText(names[i], name)) return i;
  return -1;
}

int TPrinter::DefaultIndex() {
  // Falls back to the first printer when the system names no default or one not in the list; -1
  // means there are no printers.
  const int index = IndexOfPrinter(p_Source->DefaultPrinterName());
  if (index >= 0) return index;
  return Printers().isEmpty() ? -1 : 0;
}

int TPrinter::PrinterIndex() {
  // The list is loaded first so that a name kept by Refresh is restored before the default is
  // considered.
  Printers();
  if (p_PrinterIndex < 0) p_PrinterIndex = DefaultIndex();
  return p_PrinterIndex;
}

void TPrinter::SetPrinterIndex(int index) {
  if (p_Printing) throw EPrinter(QStringLiteral("Printing in progress"));
  // Loading the list also uses up a name kept by Refresh, which could otherwise override the index
  // set here. With three printers 0 to 2 are accepted, -1 means the default and 3 throws.
  const int count = int(Printers().size());
  if (index == -1)
    p_PrinterIndex = DefaultIndex();
  else if (index < 0 || index >= count)
    throw EPrinter(QStringLiteral("Printer index out of range"));
  else
    p_PrinterIndex = index;
}

std::optional<TPrinterDevice> TPrinter::GetPrinter() {
  const int index = PrinterIndex();
  if (index < 0) return std::nullopt;
  return p_Source->Device(Printers()[index]);
}

QList<TPaperSizeInfo> TPrinter::PaperSizes() {
  const int index = PrinterIndex();
  if (index < 0) return {};
  return p_Source->PaperSizes(Printers()[index]);
}

void TPrinter::Refresh() {
  // Remembers the printer by name, since its index may differ in the new list. A second Refresh
  // before the list is read keeps the name from the first.
  if (p_Printers && p_PrinterIndex >= 0 && p_PrinterIndex < p_Printers->size())
    p_KeptName = (*p_Printers)[p_PrinterIndex];
  p_Printers.reset();
  p_PrinterIndex = -1;
}

TPrinter::~TPrinter() {
  // A job left open is dropped, so its temporary file does not replace the target.
  if (p_Printing) Abort();
}

// The pointer handed out leads into this object's stored mode: changes made through it count for a
// later BeginDoc, and the next call here replaces what it points to. Without a PDF name and
// without printers the result is false, the pointer null and no mode stored.
bool TPrinter::GetDevMode(TDevMode*& devMode) {
  devMode = nullptr;
  p_DevMode.reset();
  const int index = PrinterIndex();
  if (!p_PDFFileName.isEmpty()) {
    // The suite's own PDF file needs no queue.
    p_DevMode = TDevMode();
    devMode = &*p_DevMode;
    return true;
  }
  if (index < 0) return false;
  p_DevMode = p_Source->DefaultDevMode(Printers()[index]);
  devMode = &*p_DevMode;
  return true;
}

void TPrinter::SetDevMode(const TDevMode& devMode) {
  if (p_Printing) throw EPrinter(QStringLiteral("Printing in progress"));
  p_DevMode = devMode;
}

TPrinterGeometry TPrinter::CurrentGeometry() {
  // With a PDF name set, the queue's geometry plays no part.
  if (!p_PDFFileName.isEmpty()) return PdfFileGeometry();
  const int index = PrinterIndex();
  return p_Source->Geometry(index < 0 ? QString() : Printers()[index]);
}

void TPrinter::BeginDoc() { BeginDocDC(nullptr); }

void TPrinter::BeginDocDC(const TDevMode* devMode) {
  if (p_Printing) throw EPrinter(QStringLiteral("Printing in progress"));
  // The caller's mode comes first, then the stored one, then the defaults.
  TDevMode mode = devMode ? *devMode : (p_DevMode ? *p_DevMode : TDevMode());
  std::unique_ptr<TPrintDevice> device;
  if (!p_PDFFileName.isEmpty()) {
    device = CreatePdfPrintDevice(p_PDFFileName);
  } else {
    const int index = PrinterIndex();
    // No printer is needed when the queue's output goes to a file.
    if (index < 0 && p_QueueOutputFile.isEmpty()) throw EPrinter(QStringLiteral("Printer selected is not valid"));
    device = p_Source->QueueDevice(index < 0 ? QString() : Printers()[index], p_QueueOutputFile);
  }
  QString reason;
  // The device stays local until it has opened, so a failure throws with the printer still idle
  // and able to start another job.
  if (!device->Open(mode.PageLayout(), reason)) {
    device->Discard();
    throw EPrinter(reason);
  }
  p_Device = std::move(device);
  // Replaces a measuring canvas made before the job, so references from an earlier Canvas call no
  // longer hold.
  p_Canvas = std::make_unique<TVeskCanvas>();
  p_Canvas->SetDevice(p_Device->device());
  p_Printing = true;
  p_Aborted = false;
  p_PageNumber = 1;
}

void TPrinter::ApplyDevMode(const TDevMode& devMode) {
  QString reason;
  if (!p_Device->SetLayout(devMode.PageLayout(), reason)) {
    // A refused layout ends the whole job before the throw, so a caller that catches it must not
    // call Abort again.
    Abort();
    throw EPrinter(reason);
  }
}

void TPrinter::NewPage() { NewPageDC(nullptr); }

void TPrinter::NewPageDC(const TDevMode* devMode) {
  if (!p_Printing) throw EPrinter(QStringLiteral("Printer is not currently printing"));
  // Set before the page break, because Qt applies a new layout to the next page started.
  if (devMode) ApplyDevMode(*devMode);
  // Starts the painter on the first page when nothing was drawn there yet.
  p_Canvas->painter();
  if (!p_Device->NewPage()) {
    Abort();
    throw EPrinter(QStringLiteral("The printer could not start page %1.").arg(p_PageNumber + 1));
  }
  ++p_PageNumber;
}

bool TPrinter::LayOutFirstPage(const TDevMode& devMode) {
  if (!p_Printing) throw EPrinter(QStringLiteral("Printer is not currently printing"));
  // The first page can change its layout only until its painter has started. False tells the
  // caller that the page keeps the layout it has.
  if (p_PageNumber != 1 || p_Canvas->painting()) return false;
  ApplyDevMode(devMode);
  return true;
}

void TPrinter::EndJob() {
  // The canvas goes before the device it draws on.
  p_Canvas.reset();
  p_Device.reset();
  p_Printing = false;
  p_PageNumber = 0;
}

void TPrinter::EndDoc() {
  if (!p_Printing) throw EPrinter(QStringLiteral("Printer is not currently printing"));
  p_Canvas->painter();  // an empty job still prints its one page
  // The painter must end before the device is committed, as committing destroys the paint device.
  p_Canvas->Release();
  QString reason;
  const bool ok = p_Device->Commit(reason);
  // The job is cleared before a failed commit is thrown, so the printer is idle again either way.
  EndJob();
  p_Aborted = false;
  if (!ok) throw EPrinter(reason);
}

void TPrinter::Abort() {
  if (!p_Printing) throw EPrinter(QStringLiteral("Printer is not currently printing"));
  p_Canvas->Release();
  p_Device->Discard();
  EndJob();
  p_Aborted = true;
}

TVeskCanvas& TPrinter::Canvas() {
  if (p_Canvas) return *p_Canvas;
  // Before a job: a tiny image at the printer's resolution, for measuring.
  const TPrinterGeometry g = CurrentGeometry();
  // Reached only while there is no canvas, so no canvas is still drawing on the image replaced
  // here.
  p_MeasureImage = std::make_unique<QImage>(MeasuringImage(g.dpiX, g.dpiY));
  p_Canvas = std::make_unique<TVeskCanvas>();
  p_Canvas->SetDevice(p_MeasureImage.get());
  return *p_Canvas;
}

int TPrinter::PageWidth() {
  // During a job this is the width of the whole sheet; before it, the width of the printable area
  // on A4. Values taken before BeginDoc should not be mixed with later ones.
  if (p_Printing) return p_Device->device()->width();
  return CurrentGeometry().printableSize.width();
}

int TPrinter::PageHeight() {
  if (p_Printing) return p_Device->device()->height();
  return CurrentGeometry().printableSize.height();
}

int TPrinter::PixelsPerInchY() {
  if (p_Printing) return p_Device->device()->logicalDpiY();
  return CurrentGeometry().dpiY;
}

int TPrinter::PixelsPerInchX() {
  if (p_Printing) return p_Device->device()->logicalDpiX();
  return CurrentGeometry().dpiX;
}

QPoint TPrinter::PrintingOffset() {
  // A job's pages are laid out on the whole paper.
  if (p_Printing) return QPoint();
  return CurrentGeometry().offset;
}

QSize TPrinter::PhysicalPageSize() {
  if (p_Printing) return QSize(PageWidth(), PageHeight());
  return CurrentGeometry().physicalSize;
}

TPrinter& Printer() {
  // Built on first use and kept until the program ends, so code may hold references to it.
  static TPrinter printer;
  return printer;
}

bool PrinterIsAvailable() { return PrinterIsAvailable(Printer()); }

bool PrinterIsAvailable(TPrinter& printer) {
  const int index = printer.PrinterIndex();
  if (index < 0) return false;
  const QString name = printer.Printers()[index];
  if (!printer.source().Device(name)) return false;
  // A network connection that opens counts without asking its queue.
  if (name.contains(QStringLiteral("\\\\"))) return true;
  return printer.source().IsAvailable(name);
}

// ---- routines ----

int PaperIndexByName(const QString& paperName, TPrinter& printer) {
  // Gives a number counted from 1, or -1 when no paper matches. The first hit wins, either equal
  // without regard to case or starting with the exact text, so "A4" also finds "A4 (210 x 297
  // mm)". Longer names are compared by their first 64 characters.
  const QList<TPaperSizeInfo> papers = printer.PaperSizes();
  for (int i = 0; i < papers.size(); ++i) {
    const QString name = papers[i].name.left(64);
    if (VeskSameText(name, paperName) || name.startsWith(paperName)) return i + 1;
  }
  return -1;
}

void ResetPrinterToPortraitA4(TPrinter& printer) {
  // Selects the default printer, which throws while a job is running. The mode stored at the end
  // is the one BeginDoc uses when it is given none.
  printer.SetPrinterIndex(-1);
  if (!PrinterIsAvailable(printer)) return;
  TDevMode* mode = nullptr;
  if (!printer.GetDevMode(mode)) return;
  TDevMode changed = *mode;
  changed.orientation = TDevMode::Portrait;
  changed.paperSize = TDevMode::PaperA4;
  printer.SetDevMode(changed);
}

void SetPrinterOrientation(bool portrait, TPrinter& printer) {
  if (!PrinterIsAvailable(printer)) return;
  // A stored mode keeps its paper and duplex settings and changes only in orientation; without one
  // the printer's defaults are the start.
  TDevMode changed = printer.devMode() ? *printer.devMode() : printer.source().DefaultDevMode(GetCurrentPrinterName(printer));
  changed.orientation = portrait ? TDevMode::Portrait : TDevMode::Landscape;
  printer.SetDevMode(changed);
}

namespace {

// Tests the printer of that name with the current printer kept.
template <typename Test>
bool TestNamedPrinter(const QString& printerName, TPrinter& printer, Test test) {
  // Changes the current printer for the length of the test, so it cannot be used during a job:
  // SetPrinterIndex would throw.
  const int kept = printer.PrinterIndex();
  if (VeskSameText(printerName, QStringLiteral("Default Printer")))
    printer.SetPrinterIndex(-1);
  else
    printer.SetPrinterIndex(printer.IndexOfPrinter(printerName));
  const bool result = test();
  printer.SetPrinterIndex(kept);
  return result;
}

}  // namespace

bool IsPrinterValidForA4(const QString& printerName, TPrinter& printer) {
  return TestNamedPrinter(printerName, printer, [&printer] {
    // Paper numbers start at 1, so anything above zero means A4 was found.
    return PrinterIsAvailable(printer) && PaperIndexByName(QStringLiteral("A4"), printer) > 0;
  });
}

bool IsPlanPrinterValid(const QString& printerName, TPrinter& printer) {
  return TestNamedPrinter(printerName, printer, [&printer] { return PrinterIsAvailable(printer); });
}

QString GetCurrentPrinterName(TPrinter& printer) {
  const int index = printer.PrinterIndex();
  return index < 0 ? QString() : printer.Printers()[index];
}

bool PrinterSupportsDuplex(TPrinter& printer) {
  const QString name = GetCurrentPrinterName(printer);
  return !name.isEmpty() && printer.source().SupportsDuplex(name);
}

void SetDevModeA4Portrait(TDevMode* devMode, bool duplex, TPrinter& printer) {
  if (!devMode) return;
  devMode->orientation = TDevMode::Portrait;
  devMode->paperSize = TDevMode::PaperA4;
  // Two-sided printing is set only when asked for and supported; otherwise the duplex setting the
  // mode came with is left alone.
  if (duplex && PrinterSupportsDuplex(printer)) devMode->duplex = TDevMode::DuplexVertical;
}

int PixelsToMillimetres(int pixels, int pixelsPerInch) {
  // 4960 pixels at 600 dpi give 209.97, so 210 mm. A resolution of zero or less gives 0 instead of
  // a division by zero.
  return pixelsPerInch > 0 ? int(std::lround(pixels * 25.4 / pixelsPerInch)) : 0;
}

TVeskRect PrinterMarginsMM(const TPrinterGeometry& g) {
  const int left = PixelsToMillimetres(g.offset.x(), g.dpiX);
  const int top = PixelsToMillimetres(g.offset.y(), g.dpiY);
  // Right and bottom are measured from the top-left corner of the sheet, not inwards from the far
  // edges. An offset of 100 and a width of 4760 pixels at 600 dpi give left 4 and right 206.
  const int right = PixelsToMillimetres(g.offset.x() + g.printableSize.width(), g.dpiX);
  const int bottom = PixelsToMillimetres(g.offset.y() + g.printableSize.height(), g.dpiY);
  TVeskRect r;
  r.Create(left, top, right, bottom);
  return r;
}

TVeskRect GetPrinterMarginsMM(TPrinter& printer) {
  if (printer.PrinterIndex() < 0) return TVeskRect();
  // Asks the source directly, so the margins are the queue's even while a PDF name is set.
  return PrinterMarginsMM(printer.source().Geometry(GetCurrentPrinterName(printer)));
}

// These names come from the list TPrinter keeps and change only after its Refresh, while papers
// and availability are asked of the source on each call.
QStringList TVeskInstalledPrinters::PrinterNames() const { return p_Printer.Printers(); }

QList<IVeskInstalledPrinters::Paper> TVeskInstalledPrinters::PaperSizes(const QString& printerName) const {
  QList<Paper> papers;
  // Asked of the source so that the current printer stays as it was.
  for (const TPaperSizeInfo& p : p_Printer.source().PaperSizes(printerName))
    papers.append(Paper{p.name, p.width, p.height});
  return papers;
}

bool TVeskInstalledPrinters::IsAvailable(const QString& printerName) const {
  return p_Printer.source().IsAvailable(printerName);
}

// Hands the rest of the program a view of the shared printer, so its printer questions see the
// same list as the print jobs.
void InstallVeskPrinterServices() { SetVeskInstalledPrinters(std::make_unique<TVeskInstalledPrinters>(Printer())); }
