/*
 * Shows a picture in a box and ties the stored file name and proportion lock to the scene node
 * that draws them. The setters load or fit at once and mark the item modified, while RestoreIt and
 * RestoreAttribute just fill imageData and leave loading to FixUpImages. The width and height live
 * in the node, so bounds, fitting and handles are worked out from there.
 */
#include "ZuviVeduvPageImage.h"

#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"

// The three document classes name ZuviVeduvPageImageClass as their base here, because the template
// between them declares no class entry of its own.
VESK_CLASS_IMPL(ZuviVeduvPageImageClass, ZuviVeduvPageCommonRectangleClass)
VESK_CLASS_IMPL(ZuviVeduvPageExcelImageClass, ZuviVeduvPageImageClass)
VESK_CLASS_IMPL(ZuviVeduvPagePDFImageClass, ZuviVeduvPageImageClass)
VESK_CLASS_IMPL(ZuviVeduvPageCADImageClass, ZuviVeduvPageImageClass)

void FitToAspect(double& width, double& height, double pictureWidth, double pictureHeight) {
  if (pictureWidth <= 1e-6 || pictureHeight <= 1e-6) return;
  const double ratio = pictureWidth / pictureHeight;
  // The axis with room to spare gives way: a 40 by 10 box and a 200 by 100 picture compare 0.2
  // with 0.1, so the width becomes 10 * 2 = 20.
  if (width / pictureWidth >= height / pictureHeight)
    width = height * ratio;
  else
    height = width / ratio;
}

ZuviVeduvPageImageClass::ZuviVeduvPageImageClass(VeskObjectClass* parent) : ZuviVeduvPageCommonRectangleClass(parent) {
  SetNode(std::make_unique<ZuviVeduvSceneImageClass>(this));
  CreateHandles();
}

void ZuviVeduvPageImageClass::setFileName(const QString& value) {
  if (value == fileName()) return;
  imageData.FileName.Assign(value);
  image()->LoadFromFile(fileName(), nullptr);
  // A newly chosen picture always sets the box's proportions.
  ApplyLockProportions();
  SetModified();
}

void ZuviVeduvPageImageClass::setLockProportions(bool value) {
  if (value == imageData.LockProportions) return;
  imageData.LockProportions = value;
  if (value) ApplyLockProportions();
  SetModified();
}

void ZuviVeduvPageImageClass::ApplyLockProportions() {
  const QSizeF picture = image()->pictureSize();
  // Without a loaded picture there are no proportions to apply, so the box keeps its size.
  if (picture.isEmpty()) return;
  double w = image()->width(), h = image()->height();
  FitToAspect(w, h, picture.width(), picture.height());
  image()->setWidth(w);
  image()->setHeight(h);
  UpdateHandles();
}

void ZuviVeduvPageImageClass::ClearImages() {
  image()->ClearImages();
  UpdateHandles();
}

void ZuviVeduvPageImageClass::FixUpImages() {
  // preview() is virtual, so a document item hands over its own preview here and a plain picture
  // hands over null.
  image()->LoadFromFile(fileName(), preview());
  UpdateHandles();
}

ZEZRect ZuviVeduvPageImageClass::GetLocalBounds() { return ZEZRect{0, 0, image()->width(), image()->height()}; }

void ZuviVeduvPageImageClass::SetBounds(double x, double y, double width, double height) {
  // x and y shift the node from where it stands, since the local bounds start at 0, 0. The handles
  // are left to the caller.
  image()->Translate(x, y);
  if (imageData.LockProportions)
    if (const QSizeF picture = image()->pictureSize(); !picture.isEmpty())
      FitToAspect(width, height, picture.width(), picture.height());
  image()->setWidth(width);
  image()->setHeight(height);
}

void ZuviVeduvPageImageClass::ReadPictureValues(ZEZReader& reader, VeskObjectClass* withPreview) {
  imageData.FileName.Assign(reader.ReadString());
  const double w = reader.ReadFloat();
  image()->setWidth(w);
  image()->setHeight(reader.ReadFloat());
  image()->LoadFromFile(fileName(), withPreview);
  // The lock comes after the size and the picture, because switching it on fits the box that was
  // just read to the loaded picture.
  setLockProportions(reader.ReadBoolean());
  UpdateHandles();
}

void ZuviVeduvPageImageClass::Read(ZEZReader& reader) {
  ZuviVeduvPageItemClass::Read(reader);
  ReadPictureValues(reader, nullptr);
}

void ZuviVeduvPageImageClass::SaveIt(VeskMemoryStream& stream) {
  ZuviVeduvPageCommonRectangleClass::SaveIt(stream);
  WriteSaveRecord(stream, imageData);
}

void ZuviVeduvPageImageClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ZuviVeduvPageCommonRectangleClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, imageData, "ZuviVeduvPageImageClass");
}

void ZuviVeduvPageImageClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ZuviVeduvPageCommonRectangleClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("FileName"), fileName());
  attributes.AddBoolean(QStringLiteral("LockProportions"), imageData.LockProportions);
}

void ZuviVeduvPageImageClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"FileName"))
    imageData.FileName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"LockProportions"))
    imageData.LockProportions = XMLTextToBoolean(value);
  else
    ZuviVeduvPageCommonRectangleClass::RestoreAttribute(name, value);
}

void ZuviVeduvPageImageClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvPageCommonRectangleClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvPageImageClass*>(target)) {
    // Going through the setters makes the target load the picture and fit its own box.
    t->setFileName(fileName());
    t->setLockProportions(imageData.LockProportions);
  }
}
