#pragma once
// What the report printing tests share: a print system of their own, a page
// library of their own, and reading printed PDF files back.
#include <poppler-qt6.h>

#include <QGuiApplication>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include <QImage>
#include <QPair>
#include <QRectF>
#include <QTemporaryDir>

#include "VeskFormPages.h"
#include "VeskMessages.h"
#include "VeskReportDispatcher.h"
#include "VeskReportSummary.h"
#include "VeskSystemData.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"

namespace reports_test {

// Fonts and PDF painting need the GUI application.
inline void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "reports_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

// One printer of the fake print system.
struct FakePrinterEntry {
  QString name;
  QStringList papers{QStringLiteral("A4")};
  bool opens = true;       // the printer can be opened
  bool queueAnswers = true;  // its job queue can be read
  bool duplex = false;
  bool refusesLandscape = false;  // its driver takes portrait pages only
  TPrinterGeometry geometry;
};

// A queue's device whose driver refuses landscape pages; portrait pages go
// to the real queue device (its PDF output in the tests).
class PortraitOnlyDevice : public TPrintDevice {
 public:
  PortraitOnlyDevice(const QString& name, std::unique_ptr<TPrintDevice> inner)
      : p_Name(name), p_Inner(std::move(inner)) {}
  static QString Reason(const QString& name) {
    return QStringLiteral("Printer \"%1\" prints portrait pages only.").arg(name);
  }
  bool Open(const QPageLayout& layout, QString& reason) override {
    return Refused(layout, reason) ? false : p_Inner->Open(layout, reason);
  }
  QPagedPaintDevice* device() override { return p_Inner->device(); }
  bool SetLayout(const QPageLayout& layout, QString& reason) override {
    return Refused(layout, reason) ? false : p_Inner->SetLayout(layout, reason);
  }
  bool NewPage() override { return p_Inner->NewPage(); }
  bool Commit(QString& reason) override { return p_Inner->Commit(reason); }
  void Discard() override { p_Inner->Discard(); }

 private:
  bool Refused(const QPageLayout& layout, QString& reason) const {
    if (layout.orientation() != QPageLayout::Landscape) return false;
    reason = Reason(p_Name);
    return true;
  }
  QString p_Name;
  std::unique_ptr<TPrintDevice> p_Inner;
};

class FakePrintSystem : public TPrinterSource {
 public:
  QList<FakePrinterEntry> printers;
  QString defaultName;

  const FakePrinterEntry* Find(const QString& name) const {
    for (const FakePrinterEntry& p : printers)
      if (p.name == name) return &p;
    return nullptr;
  }
  QStringList PrinterNames() const override {
    QStringList names;
    for (const FakePrinterEntry& p : printers) names << p.name;
    return names;
  }
  QString DefaultPrinterName() const override { return defaultName; }
  std::optional<TPrinterDevice> Device(const QString& name) const override {
    const FakePrinterEntry* p = Find(name);
    if (!p || !p->opens) return std::nullopt;
    return TPrinterDevice{name, QString(), QString(), QPrinterInfo()};
  }
  QList<TPaperSizeInfo> PaperSizes(const QString& name) const override {
    QList<TPaperSizeInfo> papers;
    if (const FakePrinterEntry* p = Find(name))
      for (const QString& paper : p->papers) papers.append({paper, 2100, 2970});
    return papers;
  }
  bool IsAvailable(const QString& name) const override {
    const FakePrinterEntry* p = Find(name);
    return p && p->queueAnswers;
  }
  bool SupportsDuplex(const QString& name) const override {
    const FakePrinterEntry* p = Find(name);
    return p && p->duplex;
  }
  TPrinterGeometry Geometry(const QString& name) const override {
    const FakePrinterEntry* p = Find(name);
    return p ? p->geometry : PdfFileGeometry();
  }
  std::unique_ptr<TPrintDevice> QueueDevice(const QString& name, const QString& outputFileName) const override {
    std::unique_ptr<TPrintDevice> device = TPrinterSource::QueueDevice(name, outputFileName);
    const FakePrinterEntry* p = Find(name);
    if (p && p->refusesLandscape) return std::make_unique<PortraitOnlyDevice>(name, std::move(device));
    return device;
  }
};

// A printer object over a fake print system the test keeps a pointer to.
struct FakePrinter {
  FakePrintSystem* system = nullptr;
  std::unique_ptr<TPrinter> printer;
  FakePrinter() {
    auto source = std::make_unique<FakePrintSystem>();
    system = source.get();
    printer = std::make_unique<TPrinter>(std::move(source));
  }
};

// The pages of a printed PDF file.
struct PdfPages {
  QList<QSizeF> sizesMM;
  QStringList texts;
};

inline PdfPages ReadPdf(const QString& fileName) {
  PdfPages pages;
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
  if (!doc) return pages;
  for (int i = 0; i < doc->numPages(); ++i) {
    std::unique_ptr<Poppler::Page> page = doc->page(i);
    const QSizeF pt = page->pageSizeF();
    pages.sizesMM.append(QSizeF(qRound(pt.width() * 25.4 / 72.0), qRound(pt.height() * 25.4 / 72.0)));
    pages.texts.append(page->text(QRectF()));
  }
  return pages;
}

// The words of printed pages with their boxes (points).
struct PlacedWord {
  QString text;
  QRectF box;
  int page = 0;
};

inline QList<PlacedWord> PlacedWords(const QString& pdf) {
  QList<PlacedWord> words;
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
  for (int i = 0; doc && i < doc->numPages(); ++i)
    for (const std::unique_ptr<Poppler::TextBox>& box : doc->page(i)->textList())
      words.append({box->text(), box->boundingBox(), i});
  return words;
}

// The boxes of a run of words on one line, as one box; the first run on
// page from or after.
inline std::optional<PlacedWord> Phrase(const QList<PlacedWord>& words, const QStringList& phrase, int from = 0) {
  for (qsizetype i = 0; i + phrase.size() <= words.size(); ++i) {
    if (words[i].page < from) continue;
    bool match = true;
    QRectF box = words[i].box;
    for (qsizetype k = 0; k < phrase.size() && match; ++k) {
      const PlacedWord& w = words[i + k];
      match = w.text == phrase[k] && w.page == words[i].page;
      box = box.united(w.box);
    }
    if (match) return PlacedWord{phrase.join(u' '), box, words[i].page};
  }
  return std::nullopt;
}

// A page of the tests' page library.
class TestFormPage : public IVeskFormPage {
 public:
  QString name;
  bool newPage = false;
  bool border = false;
  bool portrait = true;
  int width = 210, height = 297;
  int marginLeft = 10, marginRight = 10, marginTop = 10, marginBottom = 10;
  int printed = 0;
  int drawn = 0;
  int prepared = 0;

  QString pageName() const override { return name; }
  bool printAsNewPage() const override { return newPage; }
  int pageMarginLeft() const override { return marginLeft; }
  int pageMarginRight() const override { return marginRight; }
  int pageMarginTop() const override { return marginTop; }
  int pageMarginBottom() const override { return marginBottom; }
  QRectF workingArea(bool) const override {
    return QRectF(QPointF(marginLeft, marginTop), QPointF(width - marginRight, height - marginBottom));
  }
  void Prepare(VeskSystemDataClass&, const VeskJobClass*) override { ++prepared; }
  void PrintToCanvas(TVeskCanvas& canvas, const TVeskRect&) override {
    ++drawn;
    canvas.TextOut(10, 10, QStringLiteral("Form ") + name);
  }
  void PrintToPrinter(TPrinter& printer, TDevMode*) override {
    ++printed;
    printer.Canvas().TextOut(100, 100, QStringLiteral("Form ") + name);
  }
  void SetPrinterPaperProperties(TDevMode& mode) const override {
    mode.orientation = portrait ? TDevMode::Portrait : TDevMode::Landscape;
  }
  void ClearImages() override {}
};

class TestFormLibrary : public IVeskFormPageCollection, public IVeskFormPageSource {
 public:
  QList<std::shared_ptr<TestFormPage>> pages;
  int sizeQueries = 0;

  TestFormPage& Add(const QString& name) {
    pages.append(std::make_shared<TestFormPage>());
    pages.back()->name = name;
    return *pages.back();
  }
  IVeskFormPage* GetPageBySize(int height, int width, bool portrait, double tolerance) override {
    ++sizeQueries;
    for (auto& p : pages) {
      const int h = portrait ? p->height : p->width, w = portrait ? p->width : p->height;
      if (p->border && p->portrait == portrait && std::abs(h - height) < tolerance &&
          std::abs(w - width) < tolerance)
        return p.get();
    }
    return nullptr;
  }
  IVeskFormPage* GetPageByName(const QString& name) override {
    for (auto& p : pages)
      if (p->name == name) return p.get();
    return nullptr;
  }
  int numberOfFormPages() const override { return int(pages.size()); }
  IVeskFormPage* GetFormPage(int i) const override {
    return i >= 1 && i <= int(pages.size()) ? pages[i - 1].get() : nullptr;
  }
  IVeskFormPageCollection* FrontLibrary() override { return this; }
  IVeskFormPageCollection* ModuleForms(ReportTypeSet) override { return this; }
};

// A report run of the tests: settings, summary and a selection tree of
// their own, printing into a PDF file of a temporary folder; report items
// get drawers that print named objects of given page counts.
class ReportRunFixture {
 public:
  ReportRunFixture();
  ~ReportRunFixture();

  // A module heading and a report item under it, both selected and active.
  VeskReportSelectItemClass* AddItem(ReportTypeSet group, ReportTypeSet type, const QString& name);
  // The item's drawer prints each object on its pages, one summary entry each.
  void PrintObjects(ReportTypeSet type, const QList<QPair<QString, int>>& objects);
  TReportRun NewRun();
  QString PdfPath() const;
  bool Print();  // both passes as the print window runs them

  VeskSystemDataClass settings{nullptr};
  VeskReportSummaryClass summary{nullptr};
  TestFormLibrary forms;
  FakePrinter fake;
  TReportDispatchTable table;
  QTemporaryDir dir;
  QImage screenImage = MeasuringImage(96, 96);
  TVeskCanvas screen;
  VeskHeadlessMessageService messages;

 private:
  VeskMessageService* p_Messages = nullptr;
};

}  // namespace reports_test
