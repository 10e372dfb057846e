#pragma once
// What the PDF working copy's fuzz target does with one input, shared with
// the regression test that reads its corpus in the normal test build: the
// input is a PDF file a user opens in the PDF editor. It is refused with a
// message naming it, the copy held before staying as it was; or it loads,
// its pages are edited, taken into itself and saved, and its pages are
// measured and rendered as the editor's view renders them, within bounds.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include "VeskPDFDocument.h"
#include "VeskPDFWorkingCopy.h"

namespace pdf_fuzz {

// Aborts the run: a fuzzer reports it as a crash, a test as a failure.
[[noreturn]] inline void Broken() { __builtin_trap(); }

inline void LoadInput(const QByteArray& bytes) {
  QTemporaryDir dir;
  if (!dir.isValid()) return;
  const QString file = dir.filePath(QStringLiteral("sent.pdf"));
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return;
  }
  TVeskPDFWorkingCopy copy;
  QString error;
  if (!copy.CreateNew(error)) return;
  if (!copy.Load(file, error)) {
    if (!error.contains(file) || copy.pageCount() != 1) Broken();
    return;
  }
  const int pages = copy.pageCount();
  if (pages < 1) Broken();
  // Each edit either changes the copy as asked or leaves it as it was.
  if (copy.InsertBlankPage(1, error) && copy.pageCount() != pages + 1) Broken();
  (void)copy.MovePage(1, copy.pageCount(), error);
  const int before = copy.pageCount();
  if (copy.InsertPagesFrom(file, {1}, 0, error) && copy.pageCount() != before + 1) Broken();
  if (copy.pageCount() > 1 && copy.DeletePages({1}, error) && copy.pageCount() < 1) Broken();
  (void)copy.SaveTo(dir.filePath(QStringLiteral("saved.pdf")), error);

  TVeskPDFDocument document;
  if (!document.LoadFromFile(copy.workingFileName())) return;
  for (int p = 0; p < std::min(document.pageCount(), 4); ++p) {
    const QSizeF size = document.PageSize(p);
    if (!size.isEmpty() && !(size.width() > 0 && size.height() > 0)) Broken();
    // The view's budgets: a thumbnail, and a part of the page at 800 %.
    const QImage thumbnail = document.RenderPage(p, 18, 1024.0 * 1024.0);
    if (double(thumbnail.width()) * thumbnail.height() > 1.1 * 1024 * 1024) Broken();
    (void)document.RenderPageArea(p, 768, QRect(0, 0, 256, 256));
    (void)document.PageText(p);
  }
}

}  // namespace pdf_fuzz
