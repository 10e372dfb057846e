/*
 * Declares the picture item and a template that adds an owned preview to it for document formats.
 * The template swaps in its own scene node and passes the preview to loading, saving, restoring
 * and pasting, leaving the rest to the picture item. The three classes at the end choose a preview
 * and node type and add a typed accessor.
 */
#pragma once
// Picture items and the three document pictures (spreadsheet, PDF, CAD):
// the file name, whether the box keeps the picture's proportions, and for
// documents the preview with the rendering choices.
#include "ZuviVeduvPageItem.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSceneImage.h"

#pragma pack(push, 4)
// The fixed packing keeps the layout independent of the compiler's default alignment. SaveIt and
// RestoreIt pass the struct whole, so changing the order or type of a field changes the saved
// record.
struct ZuviVeduvPageImageSaveDataType {
  std::int32_t recordSize = 0;
  str255 FileName{};
  bool LockProportions = false;
};
#pragma pack(pop)

// Shrinks the box along one axis to the largest box of the picture's
// proportions inside it; nothing for a picture of no size.
void FitToAspect(double& width, double& height, double pictureWidth, double pictureHeight);

class ZuviVeduvPageImageClass : public ZuviVeduvPageCommonRectangleClass {
  VESK_CLASS(ZuviVeduvPageImageClass)
 public:
  explicit ZuviVeduvPageImageClass(VeskObjectClass* parent);
  // The cast is unchecked, so any node given to SetNode must be a ZuviVeduvSceneImageClass or
  // derive from it. AcceptsNode upholds this for nodes that come in through RestoreObject.
  ZuviVeduvSceneImageClass* image() const { return static_cast<ZuviVeduvSceneImageClass*>(node()); }
  QString fileName() const { return imageData.FileName.ToString(); }
  void setFileName(const QString& value);
  bool lockProportions() const { return imageData.LockProportions; }
  void setLockProportions(bool value);
  void ApplyLockProportions();
  // The preview a document item renders with; none for plain pictures.
  virtual VeskObjectClass* preview() const { return nullptr; }

  void ClearImages() override;
  void FixUpImages() override;
  ZEZRect GetLocalBounds() override;
  void SetBounds(double x, double y, double width, double height) override;
  void Read(ZEZReader& reader) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // Writing here directly skips the loading, the fitting and the modified mark that the setters
  // bring.
  ZuviVeduvPageImageSaveDataType imageData;

 protected:
  void ReadPictureValues(ZEZReader& reader, VeskObjectClass* withPreview);
};

// A document item owns its preview and saves it before the node.
template <class Preview, class Node>
class ZuviVeduvPageDocumentImage : public ZuviVeduvPageImageClass {
 public:
  // The base constructor has already made a plain image node and the handles. Only the node is
  // replaced; the handles belong to the item and stay, so CreateHandles is not called again.
  explicit ZuviVeduvPageDocumentImage(VeskObjectClass* parent)
      : ZuviVeduvPageImageClass(parent), p_Preview(std::make_unique<Preview>(this)) {
    auto node = std::make_unique<Node>(this);
    SetNode(std::move(node));
  }
  Preview& thePreview() const { return *p_Preview; }
  // The item keeps ownership. The pointer ends when RestoreObject puts another preview in place,
  // so callers should ask again rather than store it.
  VeskObjectClass* preview() const override { return p_Preview.get(); }
  void Read(ZEZReader& reader) override {
    ZuviVeduvPageImageClass::Read(reader);
    ReadPictureValues(reader, p_Preview.get());
  }
  void SaveItObjects(VeskMemoryStream& stream) override {
    p_Preview->SaveIt(stream);
    ZuviVeduvPageImageClass::SaveItObjects(stream);
  }
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override {
    p_Preview->SaveToXML(writer);
    ZuviVeduvPageImageClass::SaveXMLObjects(writer, progress);
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    // A child of the preview's kind replaces the one made in the constructor, so p_Preview stays
    // set throughout. Other children, the scene node among them, go on to the base class.
    if (child && child->IsA(Preview::StaticClassInfo())) {
      p_Preview = TakeAs<Preview>(child);
      p_Preview->setParent(this);
    } else {
      ZuviVeduvPageImageClass::RestoreObject(std::move(child));
    }
  }
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override {
    ZuviVeduvPageImageClass::PastePropertiesTo(target, copyName);
    // The cast succeeds just for a target with the same preview and node types. Pasting a
    // spreadsheet picture onto a PDF picture therefore copies the shared picture properties and
    // leaves the target's preview alone.
    if (auto* t = dynamic_cast<ZuviVeduvPageDocumentImage*>(target)) p_Preview->PastePropertiesTo(t->p_Preview.get(), true);
  }

 private:
  std::unique_ptr<Preview> p_Preview;
};

class ZuviVeduvPageExcelImageClass
    : public ZuviVeduvPageDocumentImage<ZuviVeduvExcelPreviewClass, ZuviVeduvSceneExcelImageClass> {
  VESK_CLASS(ZuviVeduvPageExcelImageClass)
 public:
  using ZuviVeduvPageDocumentImage::ZuviVeduvPageDocumentImage;
  ZuviVeduvExcelPreviewClass& excelPreview() const { return thePreview(); }
};

class ZuviVeduvPagePDFImageClass
    : public ZuviVeduvPageDocumentImage<ZuviVeduvPDFPreviewClass, ZuviVeduvScenePDFImageClass> {
  VESK_CLASS(ZuviVeduvPagePDFImageClass)
 public:
  using ZuviVeduvPageDocumentImage::ZuviVeduvPageDocumentImage;
  ZuviVeduvPDFPreviewClass& PDFPreview() const { return thePreview(); }
};

class ZuviVeduvPageCADImageClass
    : public ZuviVeduvPageDocumentImage<ZuviVeduvCADPreviewClass, ZuviVeduvSceneCADImageClass> {
  VESK_CLASS(ZuviVeduvPageCADImageClass)
 public:
  using ZuviVeduvPageDocumentImage::ZuviVeduvPageDocumentImage;
  ZuviVeduvCADPreviewClass& CADPreview() const { return thePreview(); }
};
