#pragma once
// Picture nodes: a picture stretched into the box (0, 0, Width, Height), or
// a silver placeholder while there is none. The spreadsheet and PDF kinds
// render their file (a printed page, a PDF page) once when loaded and keep
// the rendered picture's bytes; a CAD drawing is read once and drawn as
// lines and texts into the box, its proportions kept, so a page printed or
// saved as PDF keeps it as vectors. A document that gives no picture says
// why (refusal()).
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <memory>

#include "ZuviVeduvImage.h"
#include "ZuviVeduvSceneNode.h"

class TVeskCADImage;

#pragma pack(push, 4)
struct ZuviVeduvSceneImageSaveDataType {
  std::int32_t recordSize = 0;
  double Width = 0;
  double Height = 0;
};
#pragma pack(pop)

class ZuviVeduvSceneImageClass : public ZuviVeduvSceneDrawableClass {
  VESK_CLASS(ZuviVeduvSceneImageClass)
 public:
  using ZuviVeduvSceneDrawableClass::ZuviVeduvSceneDrawableClass;
  // The base ignores the preview.
  virtual bool LoadFromFile(const QString& fileName, VeskObjectClass* preview);
  // Built-in pictures by name; "INVALID_IMAGE" gives none.
  bool LoadFromResource(const QString& resourceName);
  virtual void ClearImages();
  const ZuviVeduvImageClass* image() const { return p_Image.get(); }
  // The picture's width and height, whose proportions the box keeps;
  // empty without a picture.
  virtual QSizeF pictureSize() const;
  // Why the document last loaded gave no picture, naming its file; empty
  // when it gave one.
  const QString& refusal() const { return p_Refusal; }
  double width() const { return imageData.Width; }
  void setWidth(double value);
  double height() const { return imageData.Height; }
  void setHeight(double value);

  bool CalcBoundingBox(ZEZRect& box) override;
  void Draw(ZuviVeduvDeviceContextClass& dc) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvSceneImageSaveDataType imageData;

 protected:
  // The rendered picture's bytes become the picture; none leaves the
  // refusal given.
  bool TakeRendered(QByteArray bytes, const QString& refusal = QString());
  // The silver box with its dashed frame that stands for a picture.
  void DrawPlaceholder(ZuviVeduvDeviceContextClass& dc);
  std::unique_ptr<ZuviVeduvImageClass> p_Image;
  QByteArray p_Stream;
  QString p_Refusal;
};

class ZuviVeduvSceneExcelImageClass : public ZuviVeduvSceneImageClass {
  VESK_CLASS(ZuviVeduvSceneExcelImageClass)
 public:
  using ZuviVeduvSceneImageClass::ZuviVeduvSceneImageClass;
  bool LoadFromFile(const QString& fileName, VeskObjectClass* preview) override;
};

class ZuviVeduvScenePDFImageClass : public ZuviVeduvSceneImageClass {
  VESK_CLASS(ZuviVeduvScenePDFImageClass)
 public:
  using ZuviVeduvSceneImageClass::ZuviVeduvSceneImageClass;
  bool LoadFromFile(const QString& fileName, VeskObjectClass* preview) override;
};

class ZuviVeduvSceneCADImageClass : public ZuviVeduvSceneImageClass {
  VESK_CLASS(ZuviVeduvSceneCADImageClass)
 public:
  explicit ZuviVeduvSceneCADImageClass(VeskObjectClass* parent);
  ~ZuviVeduvSceneCADImageClass() override;
  // Reads the drawing (with a preview of any kind): false, with the
  // refusal, for one that cannot be read here, is damaged, would take too
  // long to draw or has no width or height to keep.
  bool LoadFromFile(const QString& fileName, VeskObjectClass* preview) override;
  void ClearImages() override;
  QSizeF pictureSize() const override;
  void Draw(ZuviVeduvDeviceContextClass& dc) override;
  // The drawing read; none without one.
  const TVeskCADImage* drawing() const { return p_Drawing.get(); }
  // What the drawing last loaded holds that is not drawn (CADNotDrawnNote);
  // empty when it is drawn whole.
  const QString& notDrawn() const { return p_NotDrawn; }

 private:
  std::unique_ptr<TVeskCADImage> p_Drawing;
  QString p_NotDrawn;
};

// The page renderer, for the node and its tests: JPEG at 300 dpi, or the
// dpi that keeps a huge page within 32 MP; pages from 1. Nothing when the
// page cannot be rendered, and why, naming the file, when asked.
QByteArray RenderPDFPage(const QString& fileName, int pageNumber, QString* whyNot = nullptr);
