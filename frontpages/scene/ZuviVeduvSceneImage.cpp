/*
 * Holds one picture for a box and draws it stretched, or a placeholder while there is none. Each
 * load begins with ClearImages, so a failed one leaves the node empty instead of showing the
 * former picture. The spreadsheet and PDF kinds turn a page into encoded bytes and hand them to
 * TakeRendered, which decodes them into p_Image. The CAD kind fills p_Drawing instead and
 * overrides pictureSize and Draw to match. Where a kind gives a reason for a failure, p_Refusal
 * keeps it until the next load.
 */
#include "ZuviVeduvSceneImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <cmath>

#include "VeskCADData.h"
#include "VeskPDFDocument.h"
#include "VeskXMLWriter.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSpreadsheetRenderer.h"

VESK_CLASS_IMPL(ZuviVeduvSceneImageClass, ZuviVeduvSceneDrawableClass)
VESK_CLASS_IMPL(ZuviVeduvSceneExcelImageClass, ZuviVeduvSceneImageClass)
VESK_CLASS_IMPL(ZuviVeduvScenePDFImageClass, ZuviVeduvSceneImageClass)
VESK_CLASS_IMPL(ZuviVeduvSceneCADImageClass, ZuviVeduvSceneImageClass)

namespace {
// Gives an empty array for a null image or a failed save, which callers take as no picture. A
// format starting with 'J' is saved at quality 90; -1 leaves the others at Qt's default.
QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, format, format[0] == 'J' ? 90 : -1)) return {};
  return bytes;
}
constexpr double kRenderDpi = 300;
// A rendered page is read back as a picture, and Qt's image reader decodes
// at most 128 MB (4 bytes a pixel, 33.5 MP): a page of more pixels at 300
// dpi renders at the dpi that fits, or it would show nothing. A3 at 300 dpi
// is 17.4 MP; A2 comes at 287 dpi.
constexpr double kRenderPixels = 32e6;
}  // namespace

// The checks run from cheap to costly and stop at the first that fails, so the reason names the
// nearest cause. whyNot is written only on a refusal; on success it keeps what it held.
QByteArray RenderPDFPage(const QString& fileName, int pageNumber, QString* whyNot) {
  const auto refuse = [&](const QString& why) {
    if (whyNot) *whyNot = QStringLiteral("The PDF file \"%1\" cannot be drawn: %2.").arg(fileName, why);
    return QByteArray();
  };
  TVeskPDFDocument document;
  if (!QFileInfo(fileName).isFile()) return refuse(QStringLiteral("it does not exist"));
  if (!document.LoadFromFile(fileName))
    return refuse(QStringLiteral("it is damaged, locked by a password or no PDF file"));
  // Has to come before the range check, which would otherwise report a file that poppler refuses
  // as one that merely has 0 pages.
  if (document.pageCount() < 1 && !document.Complaints().isEmpty())
    return refuse(QStringLiteral("poppler refuses it (%1)").arg(document.Complaints().join(QStringLiteral("; "))));
  // In a file of 3 pages, 1 to 3 pass while 0 and 4 are refused.
  if (pageNumber < 1 || document.pageCount() < pageNumber)
    return refuse(QStringLiteral("it has %1 pages, not a page %2").arg(document.pageCount()).arg(pageNumber));
  // Page 1 here is index 0 for RenderPage.
  const QByteArray bytes = Encode(document.RenderPage(pageNumber - 1, kRenderDpi, kRenderPixels), "JPEG");
  if (bytes.isEmpty()) return refuse(QStringLiteral("its page %1 renders nothing").arg(pageNumber));
  return bytes;
}

// Expects ClearImages to have run, since empty bytes return without touching an older picture. The
// reason is stored first and cleared only at the end, so both early returns leave it standing.
// Bytes that do not decode are dropped again: p_Stream and p_Image are filled together or not at
// all.
bool ZuviVeduvSceneImageClass::TakeRendered(QByteArray bytes, const QString& refusal) {
  p_Refusal = refusal;
  if (bytes.isEmpty()) return false;
  p_Stream = std::move(bytes);
  auto image = std::make_unique<ZuviVeduvImageClass>();
  if (!image->LoadFromStream(p_Stream)) {
    p_Stream.clear();
    return false;
  }
  p_Image = std::move(image);
  p_Refusal.clear();
  return true;
}

// p_Image is set only once the file has decoded. A failure here leaves no reason, as p_Refusal
// stays empty.
bool ZuviVeduvSceneImageClass::LoadFromFile(const QString& fileName, VeskObjectClass* /*preview*/) {
  ClearImages();
  if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return false;
  auto image = std::make_unique<ZuviVeduvImageClass>();
  if (!image->LoadFromFile(fileName)) return false;
  p_Image = std::move(image);
  return true;
}

bool ZuviVeduvSceneImageClass::LoadFromResource(const QString& resourceName) {
  ClearImages();
  if (VeskSameText(resourceName, u"INVALID_IMAGE")) return false;
  auto image = std::make_unique<ZuviVeduvImageClass>();
  // The name is appended as it stands: "a.png" is looked up as ":/frontpages/a.png" in Qt's
  // resource system.
  if (!image->LoadFromFile(QStringLiteral(":/frontpages/") + resourceName)) return false;
  p_Image = std::move(image);
  return true;
}

void ZuviVeduvSceneImageClass::ClearImages() {
  p_Image.reset();
  p_Stream.clear();
  p_Refusal.clear();
}

QSizeF ZuviVeduvSceneImageClass::pictureSize() const {
  return p_Image ? QSizeF(p_Image->width(), p_Image->height()) : QSizeF();
}

// A change of up to 1e-6 is ignored: going from 100 to 100.0000005 keeps the old value and leaves
// the cached boxes of the node and its groups valid.
void ZuviVeduvSceneImageClass::setWidth(double value) {
  if (std::abs(value - imageData.Width) <= 1e-6) return;
  imageData.Width = value;
  InvalidateLayout();
}

void ZuviVeduvSceneImageClass::setHeight(double value) {
  if (std::abs(value - imageData.Height) <= 1e-6) return;
  imageData.Height = value;
  InvalidateLayout();
}

// Uses the node's own size and not the picture's, so the box is the same with or without a
// picture.
bool ZuviVeduvSceneImageClass::CalcBoundingBox(ZEZRect& box) {
  box = ZEZRect{0, 0, imageData.Width, imageData.Height};
  return true;
}

void ZuviVeduvSceneImageClass::DrawPlaceholder(ZuviVeduvDeviceContextClass& dc) {
  auto silver = ZuviVeduvSolidBrushClass::CreateSolidBrush(nullptr, 0xC0C0C0);
  auto dashed = ZuviVeduvPenClass::CreatePen(nullptr, 0, 1);
  dashed->tgpPen().setStyle(Qt::DashLine);
  dc.FillRectangle(0, 0, imageData.Width, imageData.Height, *silver);
  dc.DrawRectangle(0, 0, imageData.Width, imageData.Height, *dashed);
}

// With drawBoundingBox set, the placeholder stands in even for a loaded picture, and the border is
// left out with it. Otherwise the border is drawn last, so the picture cannot cover it.
void ZuviVeduvSceneImageClass::Draw(ZuviVeduvDeviceContextClass& dc) {
  if (!p_Image || drawBoundingBox()) return DrawPlaceholder(dc);
  dc.DrawImage(0, 0, imageData.Width, imageData.Height, *p_Image);
  if (showBorder()) border().DrawBox(dc, imageData.Width, imageData.Height);
}

// RestoreIt reads in this same order, base part first, so the two must change together. The record
// holds the size only; neither the picture nor p_Stream is written by this method.
void ZuviVeduvSceneImageClass::SaveIt(VeskMemoryStream& stream) {
  ZuviVeduvSceneDrawableClass::SaveIt(stream);
  WriteSaveRecord(stream, imageData);
}

void ZuviVeduvSceneImageClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ZuviVeduvSceneDrawableClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, imageData, "ZuviVeduvSceneImageClass");
}

void ZuviVeduvSceneImageClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ZuviVeduvSceneDrawableClass::SaveXMLAttributes(attributes);
  attributes.AddReal(QStringLiteral("Width"), imageData.Width);
  attributes.AddReal(QStringLiteral("Height"), imageData.Height);
}

// Sets the fields directly, without the dirty mark that setWidth and setHeight make.
void ZuviVeduvSceneImageClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Width"))
    imageData.Width = XMLTextToReal(value);
  else if (VeskSameText(name, u"Height"))
    imageData.Height = XMLTextToReal(value);
  else
    ZuviVeduvSceneDrawableClass::RestoreAttribute(name, value);
}

// This class adds only the size, not the picture. A target of another class gets just what the
// base copies.
void ZuviVeduvSceneImageClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvSceneDrawableClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvSceneImageClass*>(target)) {
    t->setWidth(imageData.Width);
    t->setHeight(imageData.Height);
  }
}

// Fails without a reason: no refusal is passed to TakeRendered.
bool ZuviVeduvSceneExcelImageClass::LoadFromFile(const QString& fileName, VeskObjectClass* preview) {
  ClearImages();
  auto* excel = dynamic_cast<ZuviVeduvExcelPreviewClass*>(preview);
  if (!excel || fileName.isEmpty() || !QFileInfo(fileName).isFile()) return false;
  return TakeRendered(RenderSpreadsheetPage(fileName, *excel));
}

// The preview supplies the page number. A missing file is left to RenderPDFPage, which can say
// why; only a wrong preview or an empty name fails silently.
bool ZuviVeduvScenePDFImageClass::LoadFromFile(const QString& fileName, VeskObjectClass* preview) {
  ClearImages();
  auto* pdf = dynamic_cast<ZuviVeduvPDFPreviewClass*>(preview);
  if (!pdf || fileName.isEmpty()) return false;
  QString why;
  const QByteArray bytes = RenderPDFPage(fileName, pdf->pageNumber(), &why);
  return TakeRendered(bytes, why);
}

ZuviVeduvSceneCADImageClass::ZuviVeduvSceneCADImageClass(VeskObjectClass* parent)
    : ZuviVeduvSceneImageClass(parent) {}

ZuviVeduvSceneCADImageClass::~ZuviVeduvSceneCADImageClass() = default;

// Virtual dispatch brings the base's LoadFromResource here as well, so the drawing goes whichever
// load runs.
void ZuviVeduvSceneCADImageClass::ClearImages() {
  ZuviVeduvSceneImageClass::ClearImages();
  p_Drawing.reset();
  p_NotDrawn.clear();
}

bool ZuviVeduvSceneCADImageClass::LoadFromFile(const QString& fileName, VeskObjectClass* preview) {
  ClearImages();
  if (!preview || fileName.isEmpty()) return false;
  std::unique_ptr<TVeskCADImage> cad;
  try {
    // A failure can come back as null, with p_Refusal there to take the reason, or as an exception
    // whose message becomes the reason.
    cad = ReadNamedDrawing(fileName, false, &p_Refusal);
  } catch (const EVeskException& e) {
    p_Refusal = e.message();  // damaged, or more than a drawing may hold
    return false;
  }
  if (!cad) return false;
  const QSizeF size = cad->size();
  // The form !(x > 0) also refuses NaN, for which any comparison is false; infinity passes it and
  // needs isfinite.
  if (!(size.width() > 0) || !(size.height() > 0) || !std::isfinite(size.width()) || !std::isfinite(size.height())) {
    p_Refusal = QStringLiteral("The drawing file \"%1\" cannot be drawn: it has no width or no height whose "
                               "proportions a picture could keep.")
                    .arg(fileName);
    return false;
  }
  // Must precede the move below, after which cad is null. Kinds other than DXF get an empty note.
  p_NotDrawn = cad->kind() == TVeskCADImage::cik_DXF ? CADNotDrawnNote(cad->drawing()) : QString();
  p_Drawing = std::move(cad);
  return true;
}

// Loading a drawing leaves p_Image empty, so the base's answer would be an empty size.
QSizeF ZuviVeduvSceneCADImageClass::pictureSize() const { return p_Drawing ? p_Drawing->size() : QSizeF(); }

void ZuviVeduvSceneCADImageClass::Draw(ZuviVeduvDeviceContextClass& dc) {
  if (!p_Drawing || drawBoundingBox()) return DrawPlaceholder(dc);
  if (QPainter* painter = dc.painter()) {
    // The save and restore pair keeps the antialiasing hint from reaching the border and whatever
    // is painted next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    p_Drawing->Draw(*painter, QRectF(0, 0, imageData.Width, imageData.Height));
    painter->restore();
  }
  if (showBorder()) border().DrawBox(dc, imageData.Width, imageData.Height);
}
