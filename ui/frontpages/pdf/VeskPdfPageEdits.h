#pragma once
// The page edits of the PDF file editor's working copy sit in a module of
// their own (pdf/qpdf/, libzuri_qpdf.so beside the executable), loaded
// when the first PDF is edited: qpdf and its libraries took a twentieth of
// the suite's start. The module and the working copy meet only here.
#include <QList>
#include <QSizeF>
#include <QString>

// Each edit reads one file and writes the edited document to another; a
// refusal or a failure says why in message and writes nothing whole.
class IVeskPdfPageEdits {
 public:
  virtual ~IVeskPdfPageEdits() = default;
  // The pages of a file (at least 1), or -1 with the reason.
  virtual int PageCount(const QString& file, QString& message) = 0;
  // A document of one blank page of the given size in points.
  virtual bool WriteBlankDocument(const QString& file, QSizeF page, QString& message) = 0;
  // Pages are 1-based; count is the written document's page count.
  virtual bool InsertBlankPage(const QString& from, const QString& to, int position, int& count, QString& message) = 0;
  virtual bool DeletePages(const QString& from, const QString& to, const QList<int>& pages, int& count,
                           QString& message) = 0;
  virtual bool MovePage(const QString& from, const QString& to, int page, int target, int& count, QString& message) = 0;
  // The pages of source, in their order, after page afterPage (0: first).
  virtual bool InsertPagesFrom(const QString& from, const QString& to, const QString& source, const QList<int>& pages,
                               int afterPage, int& count, QString& message) = 0;
};

// The module's one entry: its edits, kept for the process.
using VeskPdfPageEditsFunction = IVeskPdfPageEdits* (*)();
inline constexpr char kVeskPdfPageEditsEntry[] = "VeskPdfPageEdits";
inline constexpr char kVeskPdfPageEditsModuleName[] = "libzuri_qpdf.so";
// Page trees nested deeper are refused as damaged (real files nest a few
// levels; qpdf's walk would overflow the stack).
inline constexpr int kVeskMaxPdfPageTreeDepth = 256;
