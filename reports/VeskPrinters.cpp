#include "VeskPrinters.h"

#include <QPageSize>

#include "VeskClassRegistry.h"

// ---- TSystemPrinterSource ----

QStringList TSystemPrinterSource::PrinterNames() const { return QPrinterInfo::availablePrinterNames(); }

QString TSystemPrinterSource::DefaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

std::optional<TPrinterDevice> TSystemPrinterSource::Device(const QString& name) const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return std::nullopt;
  return TPrinterDevice{info.printerName(), info.makeAndModel(), info.location(), info};
}

QList<TPaperSizeInfo> TSystemPrinterSource::PaperSizes(const QString& name) const {
  QList<TPaperSizeInfo> papers;
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return papers;
  for (const QPageSize& page : info.supportedPageSizes()) {
    const QSizeF mm = page.size(QPageSize::Millimeter);
    papers.append({page.name(), std::int32_t(qRound(mm.width() * 10)), std::int32_t(qRound(mm.height() * 10))});
  }
  return papers;
}

bool TSystemPrinterSource::IsAvailable(const QString& name) const {
  // Asked afresh: the print system still knows the printer.
  return !QPrinterInfo::printerInfo(name).isNull();
}

// ---- TPrinter ----

TPrinter::TPrinter(std::unique_ptr<TPrinterSource> source)
    : p_Source(source ? std::move(source) : std::make_unique<TSystemPrinterSource>()) {}

const QStringList& TPrinter::Printers() {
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
  const int index = IndexOfPrinter(p_Source->DefaultPrinterName());
  if (index >= 0) return index;
  return Printers().isEmpty() ? -1 : 0;
}

int TPrinter::PrinterIndex() {
  Printers();
  if (p_PrinterIndex < 0) p_PrinterIndex = DefaultIndex();
  return p_PrinterIndex;
}

void TPrinter::SetPrinterIndex(int index) {
  const int count = int(Printers().size());
  if (index == -1)
    p_PrinterIndex = DefaultIndex();
  else if (index < 0 || index >= count)
    throw EPrinter(QStringLiteral("Printer selected is not valid"));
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
  if (p_Printers && p_PrinterIndex >= 0 && p_PrinterIndex < p_Printers->size())
    p_KeptName = (*p_Printers)[p_PrinterIndex];
  p_Printers.reset();
  p_PrinterIndex = -1;
}

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

bool PrinterIsAvailable() {
  TPrinter& printer = Printer();
  const int index = printer.PrinterIndex();
  return index >= 0 && printer.source().IsAvailable(printer.Printers()[index]);
}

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

void InstallVeskPrinterServices() { SetVeskInstalledPrinters(std::make_unique<TVeskInstalledPrinters>(Printer())); }
