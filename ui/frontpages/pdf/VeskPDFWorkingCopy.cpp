#include "VeskPDFWorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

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

namespace {
const char* const kCopyName = "working.pdf";
const char* const kNextName = "next.pdf";

QByteArray Local(const QString& name) { return QFile::encodeName(name); }

// qpdf walks a page tree a call a level: a tree nested deeper than any
// real file would overflow the stack, so its depth is measured first,
// without recursion. Real files nest a few levels.
void RefuseDeepPageTree(QPDF& pdf) {
  std::vector<std::pair<QPDFObjectHandle, int>> open{{pdf.getRoot().getKey("/Pages"), 1}};
  std::set<QPDFObjGen> seen;
  while (!open.empty()) {
    auto [node, depth] = std::move(open.back());
    open.pop_back();
    if (!node.isDictionary() || (node.isIndirect() && !seen.insert(node.getObjGen()).second)) continue;
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray()) continue;
    if (depth > TVeskPDFWorkingCopy::kMaxPageTreeDepth)
      throw std::runtime_error(QStringLiteral("The file is damaged: its page tree nests more than %1 levels deep.")
                                   .arg(TVeskPDFWorkingCopy::kMaxPageTreeDepth)
                                   .toStdString());
    for (int i = 0, n = kids.getArrayNItems(); i < n; ++i) open.emplace_back(kids.getArrayItem(i), depth + 1);
  }
}

void Open(QPDF& pdf, const QString& fileName) {
  pdf.setSuppressWarnings(true);
  const QByteArray name = Local(fileName);
  pdf.processFile(name.constData());
  RefuseDeepPageTree(pdf);
}

QPDFObjectHandle BlankPage(QPDF& pdf, QPDFObjectHandle mediaBox) {
  QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
  page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
  page.replaceKey("/MediaBox", mediaBox);
  page.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
  page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, std::string()));
  return pdf.makeIndirectObject(page);
}

QPDFObjectHandle A4Box() {
  const QSizeF a4 = TVeskPDFWorkingCopy::A4Portrait();
  return QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0, 0, a4.width(), a4.height()));
}

// Puts page at 1-based position of the document's pages.
void PutPageAt(QPDFPageDocumentHelper& pages, QPDFPageObjectHelper page, int position) {
  const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
  if (position - 1 >= int(all.size()))
    pages.addPage(page, false);
  else
    pages.addPageAt(page, true, all[std::size_t(qMax(0, position - 1))]);
}
}  // namespace

TVeskPDFWorkingCopy::TVeskPDFWorkingCopy() = default;
TVeskPDFWorkingCopy::~TVeskPDFWorkingCopy() = default;

QString TVeskPDFWorkingCopy::workingFileName() const {
  return p_Folder ? p_Folder->filePath(QLatin1String(kCopyName)) : QString();
}

bool TVeskPDFWorkingCopy::ReadPageCount(const QString& fileName, QString& error) {
  try {
    QPDF pdf;
    Open(pdf, fileName);
    const int count = int(QPDFPageDocumentHelper(pdf).getAllPages().size());
    if (count < 1) {
      error = QStringLiteral("Can not read File: %1\nThe document has no pages.").arg(fileName);
      return false;
    }
    p_PageCount = count;
    return true;
  } catch (const std::exception& e) {
    error = QStringLiteral("Can not read File: %1\n%2").arg(fileName, QString::fromLocal8Bit(e.what()));
    return false;
  }
}

bool TVeskPDFWorkingCopy::Load(const QString& fileName, QString& error) {
  auto folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) {
    error = QStringLiteral("Can not copy File: %1\n%2").arg(fileName, folder->errorString());
    return false;
  }
  const QString copy = folder->filePath(QLatin1String(kCopyName));
  if (!QFile::copy(fileName, copy)) {
    error = QStringLiteral("Can not copy File: %1").arg(fileName);
    return false;
  }
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  const int before = p_PageCount;
  if (!ReadPageCount(copy, error)) {
    p_PageCount = before;
    error.replace(copy, fileName);
    return false;
  }
  p_Folder = std::move(folder);
  return true;
}

bool TVeskPDFWorkingCopy::CreateNew(QString& error) {
  auto folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) {
    error = QStringLiteral("Can not create a new document:\n%1").arg(folder->errorString());
    return false;
  }
  try {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper(pdf).addPage(BlankPage(pdf, A4Box()), false);
    // The writer keeps the name until it writes.
    const QByteArray name = Local(folder->filePath(QLatin1String(kCopyName)));
    QPDFWriter writer(pdf, name.constData());
    writer.write();
  } catch (const std::exception& e) {
    error = QStringLiteral("Can not create a new document:\n%1").arg(QString::fromLocal8Bit(e.what()));
    return false;
  }
  p_Folder = std::move(folder);
  p_PageCount = 1;
  return true;
}

void TVeskPDFWorkingCopy::Close() {
  p_Folder.reset();
  p_PageCount = 0;
}

template <class Edit>
bool TVeskPDFWorkingCopy::Rewrite(Edit edit, QString& error) {
  if (!isLoaded()) {
    error = QStringLiteral("No document is loaded.");
    return false;
  }
  const QString copy = workingFileName();
  const QString next = p_Folder->filePath(QLatin1String(kNextName));
  int count = 0;
  try {
    QPDF pdf;
    Open(pdf, copy);
    QPDFPageDocumentHelper pages(pdf);
    if (!edit(pdf, pages, error)) return false;
    count = int(pages.getAllPages().size());
    const QByteArray name = Local(next);
    QPDFWriter writer(pdf, name.constData());
    writer.write();
  } catch (const std::exception& e) {
    QFile::remove(next);
    error = QStringLiteral("The pages could not be changed:\n%1").arg(QString::fromLocal8Bit(e.what()));
    return false;
  }
  // Within the private folder: the old copy goes only once the new is whole.
  if (!QFile::remove(copy) || !QFile::rename(next, copy)) {
    error = QStringLiteral("Can not copy File: %1").arg(copy);
    return false;
  }
  p_PageCount = count;
  return true;
}

bool TVeskPDFWorkingCopy::InsertBlankPage(int position, QString& error) {
  return Rewrite(
      [position](QPDF& pdf, QPDFPageDocumentHelper& pages, QString& message) {
        const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
        if (position < 1 || position > int(all.size()) + 1) {
          message = QStringLiteral("Page %1 is not a place in the document of %2 pages.").arg(position).arg(all.size());
          return false;
        }
        // Page 1 as it shows: its visible box (the crop box, else the media
        // box, inherited or its own) and its turn.
        QPDFObjectHandle box = A4Box();
        int rotate = 0;
        if (!all.empty()) {
          QPDFPageObjectHelper first = all.front();
          QPDFObjectHandle visible = first.getCropBox();
          if (visible.isRectangle()) box = QPDFObjectHandle::newArray(visible.getArrayAsRectangle());
          QPDFObjectHandle turn = first.getAttribute("/Rotate", false);
          if (turn.isInteger() && turn.getIntValue() % 90 == 0) rotate = int(((turn.getIntValue() % 360) + 360) % 360);
        }
        QPDFObjectHandle blank = BlankPage(pdf, box);
        if (rotate != 0) blank.replaceKey("/Rotate", QPDFObjectHandle::newInteger(rotate));
        PutPageAt(pages, QPDFPageObjectHelper(blank), position);
        return true;
      },
      error);
}

bool TVeskPDFWorkingCopy::DeletePages(const QList<int>& pageList, QString& error) {
  return Rewrite(
      [&pageList](QPDF&, QPDFPageDocumentHelper& pages, QString& message) {
        const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
        const std::set<int> doomed(pageList.begin(), pageList.end());
        if (doomed.empty() || *doomed.begin() < 1 || *doomed.rbegin() > int(all.size())) {
          message = QStringLiteral("The pages to delete lie outside 1 to %1.").arg(all.size());
          return false;
        }
        if (int(doomed.size()) >= int(all.size())) {
          message = QStringLiteral("A document keeps at least one page: not every page can be deleted.");
          return false;
        }
        for (int p : doomed) pages.removePage(all[std::size_t(p - 1)]);
        return true;
      },
      error);
}

bool TVeskPDFWorkingCopy::MovePage(int from, int to, QString& error) {
  return Rewrite(
      [from, to](QPDF&, QPDFPageDocumentHelper& pages, QString& message) {
        const std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
        const int n = int(all.size());
        if (from < 1 || from > n || to < 1 || to > n) {
          message = QStringLiteral("Page %1 cannot move to page %2 of a document of %3 pages.").arg(from).arg(to).arg(n);
          return false;
        }
        if (from == to) return true;
        QPDFPageObjectHelper page = all[std::size_t(from - 1)];
        pages.removePage(page);
        PutPageAt(pages, page, to);
        return true;
      },
      error);
}

bool TVeskPDFWorkingCopy::InsertPagesFrom(const QString& fileName, const QList<int>& pageList, int afterPage,
                                          QString& error) {
  // The source stays open until the copy is written: its streams are read then.
  QPDF source;
  std::vector<QPDFPageObjectHelper> sourcePages;
  try {
    Open(source, fileName);
    sourcePages = QPDFPageDocumentHelper(source).getAllPages();
  } catch (const std::exception& e) {
    error = QStringLiteral("Can not read File: %1\n%2").arg(fileName, QString::fromLocal8Bit(e.what()));
    return false;
  }
  for (int p : pageList)
    if (p < 1 || p > int(sourcePages.size())) {
      error = QStringLiteral("File %1 has no page %2.").arg(fileName).arg(p);
      return false;
    }
  if (pageList.isEmpty()) {
    error = QStringLiteral("No pages were chosen to copy.");
    return false;
  }
  return Rewrite(
      [&](QPDF&, QPDFPageDocumentHelper& pages, QString& message) {
        const int n = int(pages.getAllPages().size());
        if (afterPage < 0 || afterPage > n) {
          message = QStringLiteral("Page %1 is not a place in the document of %2 pages.").arg(afterPage).arg(n);
          return false;
        }
        int position = afterPage + 1;
        for (int p : pageList) PutPageAt(pages, sourcePages[std::size_t(p - 1)], position++);
        return true;
      },
      error);
}

bool TVeskPDFWorkingCopy::SaveTo(const QString& target, QString& error) const {
  QFile copy(workingFileName());
  if (!isLoaded() || !copy.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("Can not save File: %1\nNo document is loaded.").arg(target);
    return false;
  }
  const QByteArray bytes = copy.readAll();
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("Can not save File: %1\n%2").arg(target, file.errorString());
    file.cancelWriting();
    return false;
  }
  return true;
}
