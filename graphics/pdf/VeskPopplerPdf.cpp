// The PDF reader module over poppler (see VeskPdfEngine.h).
#include <poppler/qt6/poppler-qt6.h>

#include <memory>

#include "VeskPdfEngine.h"

namespace {
class TVeskPopplerPdfFile : public IVeskPdfFile {
 public:
  explicit TVeskPopplerPdfFile(std::unique_ptr<Poppler::Document> document) : p_Document(std::move(document)) {}
  int pageCount() const override { return p_Document->numPages(); }
  QImage RenderPage(int pageIndex, double dpi) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
    return page ? page->renderToImage(dpi, dpi) : QImage();
  }
  QImage RenderPageArea(int pageIndex, double dpi, const QRect& area) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
    if (!page || area.isEmpty()) return QImage();
    return page->renderToImage(dpi, dpi, area.x(), area.y(), area.width(), area.height());
  }
  QSizeF PageSize(int pageIndex) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
    return page ? page->pageSizeF() : QSizeF();
  }
  QString PageText(int pageIndex) const override {
    const std::unique_ptr<Poppler::Page> page = p_Document->page(pageIndex);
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
};
}  // namespace

extern "C" Q_DECL_EXPORT IVeskPdfFile* VeskOpenPdfFile(const QString& fileName) {
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
  if (!doc || doc->isLocked()) return nullptr;
  doc->setRenderHint(Poppler::Document::Antialiasing);
  doc->setRenderHint(Poppler::Document::TextAntialiasing);
  return new TVeskPopplerPdfFile(std::move(doc));
}
