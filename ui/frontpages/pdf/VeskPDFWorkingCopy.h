#pragma once
// The copy of a PDF file that one editor frame works on. It lives in a
// folder of its own, removed with the copy, so two frames never share a
// copy whatever their files are called. Every page edit writes a new copy
// beside the old and replaces it only when the write succeeded; the file
// itself changes only on Save, which replaces it in one step. The page edits
// are made by the module of VeskPdfPageEdits.h.
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>

#include "VeskPdfPageEdits.h"

class QTemporaryDir;

class TVeskPDFWorkingCopy {
 public:
  TVeskPDFWorkingCopy();
  ~TVeskPDFWorkingCopy();
  TVeskPDFWorkingCopy(const TVeskPDFWorkingCopy&) = delete;
  TVeskPDFWorkingCopy& operator=(const TVeskPDFWorkingCopy&) = delete;

  // Page trees nested deeper are refused as damaged (real files nest a few
  // levels; qpdf's walk would overflow the stack).
  static constexpr int kMaxPageTreeDepth = kVeskMaxPdfPageTreeDepth;
  // A4 portrait in points, the page of a document without pages.
  static QSizeF A4Portrait() { return {595.0, 842.0}; }

  // Copies the file and reads its pages; on failure the earlier copy stays
  // and error names the file and the reason.
  bool Load(const QString& fileName, QString& error);
  // A new document of one blank A4 portrait page, for a file not written yet.
  bool CreateNew(QString& error);
  // Drops the copy and its folder.
  void Close();

  bool isLoaded() const { return p_PageCount > 0; }
  int pageCount() const { return p_PageCount; }
  // The copy's file, for rendering; empty when nothing is loaded.
  QString workingFileName() const;

  // Pages are 1-based. A blank page of page 1's size goes in at position.
  bool InsertBlankPage(int position, QString& error);
  // The document keeps at least one page.
  bool DeletePages(const QList<int>& pages, QString& error);
  bool MovePage(int from, int to, QString& error);
  // The pages of another file, in the order given, after page afterPage
  // (0: at the start; pageCount: at the end).
  bool InsertPagesFrom(const QString& fileName, const QList<int>& pages, int afterPage, QString& error);
  // Writes the copy over target in one step; a failure leaves target as it
  // was and error names it and the reason.
  bool SaveTo(const QString& target, QString& error) const;

 private:
  template <class Edit>
  bool Rewrite(Edit edit, QString& error);
  bool ReadPageCount(const QString& fileName, QString& error);

  std::unique_ptr<QTemporaryDir> p_Folder;
  int p_PageCount = 0;
};
