// The PDF reader module over poppler (see VeskPdfEngine.h).
#include <poppler/qt6/poppler-qt6.h>

#include <memory>

#include "VeskPdfEngine.h"

namespace {

// Poppler tells what it refuses through one function for the process: what
// it says while a file opens goes with the file.
thread_local QStringList* tl_Complaints = nullptr;
// Runs on whichever thread poppler complains from. The pointer is per thread, so a message raised
// where no file is being opened finds null and is dropped. Repeats are skipped and the list stops
// at eight, so a badly damaged file cannot grow it without end.
void Collect(const QString& message, const QVariant&) {
  if (tl_Complaints && tl_Complaints->size() < 8 && !tl_Complaints->contains(message.trimmed()))
    tl_Complaints->append(message.trimmed());
}
// Gathers this thread's messages for as long as it lives. Two must not be nested on one thread:
// the inner one's end sets the pointer to null, and the outer one hears nothing more.
struct Complaining {
  QStringList heard;
  Complaining() {
    // The static's initialiser registers Collect once for the process, however many files are
    // opened.
    static const bool set = (Poppler::setDebugErrorFunction(&Collect, QVariant()), true);
    (void)set;
    tl_Complaints = &heard;
  }
  ~Complaining() { tl_Complaints = nullptr; }
};

class TVeskPopplerPdfFile : public IVeskPdfFile {
 public:
  TVeskPopplerPdfFile(std::unique_ptr<Poppler::Document> document, QStringList complaints)
      : p_Document(std::move(document)), p_Complaints(std::move(complaints)) {}
  QStringList Complaints() const override { return p_Complaints; }
  int pageCount() const override { return p_Document->numPages(); }
  QImage RenderPage(int pageIndex, double dpi) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
    return page ? page->renderToImage(dpi, dpi) : QImage();
  }
  QImage RenderPageArea(int pageIndex, double dpi, const QRect& area) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
    // The area is in pixels at the given dpi: at 144 dpi, one inch down the page is y = 144.
    if (!page || area.isEmpty()) return QImage();
    return page->renderToImage(dpi, dpi, area.x(), area.y(), area.width(), area.height());
  }
  QSizeF PageSize(int pageIndex) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
    // In points, 72 to the inch, so independent of any dpi.
    return page ? page->pageSizeF() : QSizeF();
  }
  QString PageText(int pageIndex) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
    // A null rectangle asks poppler for the whole page's text.
    return page ? page->text(QRectF()) : QString();
  }
  QList<Hit> Search(const QString& text) const override { return Search(text, false, false); }
  QList<Hit> Search(const QString& text, bool caseSensitive, bool wholeWords) const override {
    Poppler::Page::SearchFlags flags;
    if (!caseSensitive) flags |= Poppler::Page::IgnoreCase;
    if (wholeWords) flags |= Poppler::Page::WholeWords;
    QList<Hit> hits;
    for (int i = 0; i < pageCount(); ++i) {
      const std::unique_ptr<Poppler::Page> page = p_Document->page(i);
      if (!page) continue;
      for (const QRectF& r : page->search(text, flags)) hits.append({i, r});
    }
    return hits;
  }

 private:
  std::unique_ptr<Poppler::Document> p_Document;
  QStringList p_Complaints;
};
}  // namespace

extern "C" Q_DECL_EXPORT IVeskPdfFile* VeskOpenPdfFile(const QString& fileName) {
  // Stands before the load and lasts until the return, so it also hears what counting the pages
  // brings up.
  Complaining complaining;
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
  if (!doc || doc->isLocked()) return nullptr;
  doc->setRenderHint(Poppler::Document::Antialiasing);
  doc->setRenderHint(Poppler::Document::TextAntialiasing);
  // The page tree is read when the pages are first counted.
  (void)doc->numPages();
  // The messages are copied into the file object before complaining is destroyed. The caller gets
  // a raw pointer to own.
  return new TVeskPopplerPdfFile(std::move(doc), complaining.heard);
}
