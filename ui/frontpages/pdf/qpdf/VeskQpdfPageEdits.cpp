// The working copy's page edits through qpdf (see VeskPdfPageEdits.h).
#include <QFile>
#include <QString>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "VeskPDFWorkingCopy.h"
#include "VeskPdfPageEdits.h"

namespace {

// Gives the name in the bytes the platform's file functions expect. Callers keep the result in a
// named variable, since constData points into it.
QByteArray Local(const QString& name) { return QFile::encodeName(name); }

// qpdf walks a page tree a call a level: a tree nested deeper than any
// real file would overflow the stack, so its depth is measured first,
// without recursion. Real files nest a few levels.
void RefuseDeepPageTree(QPDF& pdf) {
  // Open nodes wait on this list with their level, the root of the page tree being level 1. The
  // list lives on the heap, so depth costs no call stack.
  std::vector<std::pair<QPDFObjectHandle, int>> open{{pdf.getRoot().getKey("/Pages"), 1}};
  std::set<QPDFObjGen> seen;
  while (!open.empty()) {
    auto [node, depth] = std::move(open.back());
    open.pop_back();
    // An indirect node is visited once, which ends the walk when /Kids leads back to an ancestor.
    // Direct nodes have no object number of their own and would all look alike in the set, so they
    // are not recorded.
    if (!node.isDictionary() || (node.isIndirect() && !seen.insert(node.getObjGen()).second)) continue;
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray()) continue;
    // Tested only for nodes that have /Kids, so the pages themselves do not count as a level: with
    // a limit of N, a node on level N + 1 is refused only if it has children.
    if (depth > kVeskMaxPdfPageTreeDepth)
      throw std::runtime_error(QStringLiteral("The file is damaged: its page tree nests more than %1 levels deep.")
                                   .arg(kVeskMaxPdfPageTreeDepth)
                                   .toStdString());
    for (int i = 0, n = kids.getArrayNItems(); i < n; ++i) open.emplace_back(kids.getArrayItem(i), depth + 1);
  }
}

// Throws when the file can not be read or its page tree is too deep. The depth test has to come
// before any getAllPages call, since that is what walks the tree recursively.
void Open(QPDF& pdf, const QString& fileName) {
  pdf.setSuppressWarnings(true);
  const QByteArray name = Local(fileName);
  pdf.processFile(name.constData());
  RefuseDeepPageTree(pdf);
}

// Makes a page with empty resources and an empty content stream, both belonging to pdf. It is made
// indirect because a page tree refers to its pages by reference; the caller still has to add it to
// the tree.
QPDFObjectHandle BlankPage(QPDF& pdf, QPDFObjectHandle mediaBox) {
  QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
  page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
  page.replaceKey("/MediaBox", mediaBox);
  page.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
  page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, std::string()));
  return pdf.makeIndirectObject(page);
}

// The size is in PDF units, 1/72 inch unless a page says otherwise, with the origin at the lower
// left: 595 x 842 gives [0 0 595 842].
QPDFObjectHandle Box(QSizeF size) {
  return QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0, 0, size.width(), size.height()));
}

// Puts page at 1-based position of the document's pages.
void PutPageAt(QPDFPageDocumentHelper& pages, QPDFPageObjectHelper page, int position) {
  // The list is read anew on each call, because an earlier insertion shifts the positions. With 3
  // pages, position 2 goes before the present second page, and position 4 or more goes to the end.
  const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
  if (position - 1 >= int(all.size()))
    pages.addPage(page, false);
  else
    pages.addPageAt(page, true, all[std::size_t(qMax(0, position - 1))]);
}

// Reads from, edits it and writes to; an edit that refuses writes nothing.
template <class Edit>
bool Rewrite(const QString& from, const QString& to, int& count, QString& message, Edit edit) {
  // The edit returns false with its own message when it refuses, before the writer exists, and
  // throws for other failures. The two names must differ: qpdf reads streams from the first file
  // while it writes the second. The count is set before writing, so it is meaningful only when the
  // result is true.
  try {
    QPDF pdf;
    Open(pdf, from);
    QPDFPageDocumentHelper pages(pdf);
    if (!edit(pdf, pages, message)) return false;
    count = int(pages.getAllPages().size());
    const QByteArray name = Local(to);
    QPDFWriter writer(pdf, name.constData());
    writer.write();
    return true;
  } catch (const std::exception& e) {
    // Removes what a broken-off write may have left, so that a partial file is not taken for a
    // result. Leaving the try block has already destroyed the writer and the document.
    QFile::remove(to);
    message = QStringLiteral("The pages could not be changed:\n%1").arg(QString::fromLocal8Bit(e.what()));
    return false;
  }
}

// Holds no state: each call opens its files afresh. Exceptions derived from std::exception are
// turned into a message and a result of false, or -1 from PageCount.
class QpdfPageEdits : public IVeskPdfPageEdits {
 public:
  int PageCount(const QString& file, QString& message) override {
    try {
      QPDF pdf;
      Open(pdf, file);
      const int count = int(QPDFPageDocumentHelper(pdf).getAllPages().size());
      // A readable file without pages counts as a failure too, so a result that is not -1 is at
      // least 1.
      if (count < 1) {
        message = QStringLiteral("Can not read File: %1\nThe document has no pages.").arg(file);
        return -1;
      }
      return count;
    } catch (const std::exception& e) {
      message = QStringLiteral("Can not read File: %1\n%2").arg(file, QString::fromLocal8Bit(e.what()));
      return -1;
    }
  }

  bool WriteBlankDocument(const QString& file, QSizeF page, QString& message) override {
    try {
      QPDF pdf;
      pdf.emptyPDF();
      QPDFPageDocumentHelper(pdf).addPage(BlankPage(pdf, Box(page)), false);
      // The writer keeps the name until it writes.
      const QByteArray name = Local(file);
      QPDFWriter writer(pdf, name.constData());
      writer.write();
      return true;
    } catch (const std::exception& e) {
      message = QStringLiteral("Can not create a new document:\n%1").arg(QString::fromLocal8Bit(e.what()));
      return false;
    }
  }

  bool InsertBlankPage(const QString& from, const QString& to, int position, int& count, QString& message) override {
    return Rewrite(from, to, count, message, [position](QPDF& pdf, QPDFPageDocumentHelper& pages, QString& why) {
      const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
      // One past the last page is a valid place and appends: 3 pages allow positions 1 to 4.
      if (position < 1 || position > int(all.size()) + 1) {
        why = QStringLiteral("Page %1 is not a place in the document of %2 pages.").arg(position).arg(all.size());
        return false;
      }
      // Page 1 as it shows: its visible box (the crop box, else the media
      // box, inherited or its own) and its turn.
      QPDFObjectHandle box = Box(TVeskPDFWorkingCopy::A4Portrait());
      int rotate = 0;
      if (!all.empty()) {
        QPDFPageObjectHelper first = all.front();
        QPDFObjectHandle visible = first.getCropBox();
        // Builds a new array from the numbers, so the blank page does not share a box object with
        // page 1.
        if (visible.isRectangle()) box = QPDFObjectHandle::newArray(visible.getArrayAsRectangle());
        QPDFObjectHandle turn = first.getAttribute("/Rotate", false);
        // Brings the turn into 0 to 270: -90 becomes 270 and 450 becomes 90. A value that is no
        // multiple of 90 is ignored and the blank page stays unturned.
        if (turn.isInteger() && turn.getIntValue() % 90 == 0) rotate = int(((turn.getIntValue() % 360) + 360) % 360);
      }
      QPDFObjectHandle blank = BlankPage(pdf, box);
      if (rotate != 0) blank.replaceKey("/Rotate", QPDFObjectHandle::newInteger(rotate));
      PutPageAt(pages, QPDFPageObjectHelper(blank), position);
      return true;
    });
  }

  bool DeletePages(const QString& from, const QString& to, const QList<int>& pageList, int& count,
                   QString& message) override {
    return Rewrite(from, to, count, message, [&pageList](QPDF&, QPDFPageDocumentHelper& pages, QString& why) {
      const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
      // The set drops duplicates and sorts, so its first and last entries are enough to check the
      // range, and {2, 2} counts as one page against the size of the document.
      const std::set<int> doomed(pageList.begin(), pageList.end());
      if (doomed.empty() || *doomed.begin() < 1 || *doomed.rbegin() > int(all.size())) {
        why = QStringLiteral("The pages to delete lie outside 1 to %1.").arg(all.size());
        return false;
      }
      if (int(doomed.size()) >= int(all.size())) {
        why = QStringLiteral("A document keeps at least one page: not every page can be deleted.");
        return false;
      }
      // The numbers refer to the list taken before any removal, so deleting 1 and 3 removes the
      // original first and third pages, although the third has moved up by then.
      for (int p : doomed) pages.removePage(all[std::size_t(p - 1)]);
      return true;
    });
  }

  bool MovePage(const QString& from, const QString& to, int page, int target, int& count, QString& message) override {
    return Rewrite(from, to, count, message, [page, target](QPDF&, QPDFPageDocumentHelper& pages, QString& why) {
      const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
      const int n = int(all.size());
      if (page < 1 || page > n || target < 1 || target > n) {
        why = QStringLiteral("Page %1 cannot move to page %2 of a document of %3 pages.").arg(page).arg(target).arg(n);
        return false;
      }
      // Nothing to move, but true still makes Rewrite write the unchanged copy, as callers of a
      // successful edit expect a file.
      if (page == target) return true;
      QPDFPageObjectHelper moved = all[std::size_t(page - 1)];
      // Removing first makes target the final place in both directions. Of 5 pages, moving 2 to 4
      // leaves 1 3 4 5 and gives 1 3 4 2 5; moving 4 to 2 gives 1 4 2 3 5.
      pages.removePage(moved);
      PutPageAt(pages, moved, target);
      return true;
    });
  }

  bool InsertPagesFrom(const QString& from, const QString& to, const QString& sourceFile, const QList<int>& pageList,
                       int afterPage, int& count, QString& message) override {
    // The source stays open until the copy is written: its streams are read then.
    QPDF source;
    std::vector<QPDFPageObjectHelper> sourcePages;
    try {
      Open(source, sourceFile);
      sourcePages = QPDFPageDocumentHelper(source).getAllPages();
    } catch (const std::exception& e) {
      message = QStringLiteral("Can not read File: %1\n%2").arg(sourceFile, QString::fromLocal8Bit(e.what()));
      return false;
    }
    // The chosen pages are checked before Rewrite starts, so a wrong list leaves the target file
    // untouched.
    for (int p : pageList)
      if (p < 1 || p > int(sourcePages.size())) {
        message = QStringLiteral("File %1 has no page %2.").arg(sourceFile).arg(p);
        return false;
      }
    if (pageList.isEmpty()) {
      message = QStringLiteral("No pages were chosen to copy.");
      return false;
    }
    return Rewrite(from, to, count, message, [&](QPDF&, QPDFPageDocumentHelper& pages, QString& why) {
      const int n = int(pages.getAllPages().size());
      // Here 0 is valid and means before the first page.
      if (afterPage < 0 || afterPage > n) {
        why = QStringLiteral("Page %1 is not a place in the document of %2 pages.").arg(afterPage).arg(n);
        return false;
      }
      // The place advances with each page, which keeps the order of the list: pages 5 and 3 after
      // page 2 become pages 3 and 4 in that order.
      int position = afterPage + 1;
      for (int p : pageList) PutPageAt(pages, sourcePages[std::size_t(p - 1)], position++);
      return true;
    });
  }
};

}  // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by plain name in a library.
// The one object is static: callers share it and must not delete it.
extern "C" Q_DECL_EXPORT IVeskPdfPageEdits* VeskPdfPageEdits() {
  static QpdfPageEdits edits;
  return &edits;
}
