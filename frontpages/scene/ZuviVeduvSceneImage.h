#pragma once
// Picture nodes: a picture stretched into the box (0, 0, Width, Height), or
// a silver placeholder while there is none. The document kinds render their
// file (a spreadsheet's printed page, a PDF page, a CAD drawing) once when
// loaded and keep the rendered picture's bytes; drawing never renders again.
#include <QByteArray>
#include <memory>

#include "ZuviVeduvImage.h"
#include "ZuviVeduvSceneNode.h"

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
  void ClearImages();
  const ZuviVeduvImageClass* image() const { return p_Image.get(); }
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
  // The rendered picture's bytes become the picture.
  bool TakeRendered(QByteArray bytes);
  std::unique_ptr<ZuviVeduvImageClass> p_Image;
  QByteArray p_Stream;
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
  using ZuviVeduvSceneImageClass::ZuviVeduvSceneImageClass;
  bool LoadFromFile(const QString& fileName, VeskObjectClass* preview) override;
  // What the drawing last loaded holds that is not drawn (CADNotDrawnNote);
  // empty when it is drawn whole.
  const QString& notDrawn() const { return p_NotDrawn; }

 private:
  QString p_NotDrawn;
};

// The renderers, for the nodes and their tests: each gives the encoded
// picture, or nothing when the file cannot be rendered.
// JPEG at 300 dpi, or the dpi that keeps a huge page within 32 MP; pages
// from 1.
QByteArray RenderPDFPage(const QString& fileName, int pageNumber);
// JPEG 1000 px wide; notDrawn, when given, hears what the drawing holds that
// is not drawn.
QByteArray RenderCADDrawing(const QString& fileName, QString* notDrawn = nullptr);
