/*
 * Holds a font's size and style in fontData and its family and colour in the VeskObjectClass name
 * and color, and carries them to and from Qt fonts, painters, streams and XML. Styles are a set of
 * flags; kStyleNames ties each flag's position to its text in files. The three derived font
 * classes add no methods here.
 */
#include "VeskFont.h"

#include "VeskColor.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <array>

#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskFontClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskScheduleFontClass, VeskFontClass)
VESK_CLASS_IMPL(VeskFrameSpanFontClass, VeskFontClass)
VESK_CLASS_IMPL(VeskFrameNodeFontClass, VeskFontClass)

namespace {
// The position in this array is the style's ordinal, and the texts are written to files, so
// neither the order nor the spelling may change.
const std::array<QLatin1StringView, 4> kStyleNames{
    QLatin1StringView("fsBold"), QLatin1StringView("fsItalic"), QLatin1StringView("fsUnderline"),
    QLatin1StringView("fsStrikeOut")};

TColor ToTColor(const QColor& c) {
  // Converts first, so a colour given as HSV or CMYK is packed from its RGB parts. Red 255, green
  // 128, blue 0 gives 0x0080FF.
  const QColor rgb = c.toRgb();
  return TColor(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}
}  // namespace

VeskFontClass::VeskFontClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // The object is still a plain VeskFontClass at this point, so an override in a derived font
  // class would not be reached.
  ApplyDefaultNameAndColor();
}

void VeskFontClass::setSize(std::int32_t value) {
  if (value == fontData.Size) return;
  fontData.Size = value;
  SetModified();
}

void VeskFontClass::setStyle(TFontStyles value) {
  if (value == fontData.Style) return;
  fontData.Style = value;
  SetModified();
}

TFontStyles VeskFontClass::GetFontStyles(std::int32_t ordinal) {
  return TFontStyles(StyleIndexToFlag(ordinal));
}

QString VeskFontClass::FontStyleName(TFontStyle s) {
  // An ordinal past the last name gives an empty text instead of reading beyond the array.
  return s < kStyleNames.size() ? QString(kStyleNames[s]) : QString();
}

std::int32_t VeskFontClass::FontStyleOrdinal(const QString& name) {
  for (std::size_t i = 0; i < kStyleNames.size(); ++i)
    if (VeskSameText(name, QString(kStyleNames[i]))) return std::int32_t(i);
  return -1;
}

void VeskFontClass::PasteDataTo(QFont& font) const {
  font.setFamily(name());
  // QFont does not accept a point size of zero or less, so such a stored size leaves the target's
  // own size.
  if (fontData.Size > 0) font.setPointSize(fontData.Size);
  font.setBold(HasStyle(fsBold));
  font.setItalic(HasStyle(fsItalic));
  font.setUnderline(HasStyle(fsUnderline));
  font.setStrikeOut(HasStyle(fsStrikeOut));
}

void VeskFontClass::PasteDataTo(QPainter& painter) const {
  // Starts from the painter's current font, so properties not stored here stay. The pen is
  // replaced as a whole, which resets its width and line style.
  QFont font = painter.font();
  PasteDataTo(font);
  painter.setFont(font);
  painter.setPen(QPen(TColorToQColor(color())));
}

void VeskFontClass::SetDataFrom(const QFont& font, const QColor& color) {
  setName(font.family());
  // A font sized in pixels has no point size; the stored size then stays.
  if (font.pointSize() > 0) setSize(font.pointSize());
  setColor(ToTColor(color));
  // Built from nothing and set once, so styles the font lacks are cleared and the object is marked
  // as modified at most once for the style.
  TFontStyles s = 0;
  if (font.bold()) s |= GetFontStyles(fsBold);
  if (font.italic()) s |= GetFontStyles(fsItalic);
  if (font.underline()) s |= GetFontStyles(fsUnderline);
  if (font.strikeOut()) s |= GetFontStyles(fsStrikeOut);
  setStyle(s);
}

void VeskFontClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* font = dynamic_cast<VeskFontClass*>(target);
  if (!font) return;
  font->setColor(color());
  font->setSize(fontData.Size);
  font->setStyle(fontData.Style);
}

void VeskFontClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, fontData);
}

void VeskFontClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, fontData, "VeskFontClass");
}

void VeskFontClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("Size"), fontData.Size);
  QString styles;
  // Bold with italic is written as "fsBold fsItalic " with a closing space; RestoreAttribute skips
  // the empty part this leaves when it splits the text.
  for (std::size_t i = 0; i < kStyleNames.size(); ++i)
    if (fontData.Style & GetFontStyles(std::int32_t(i))) {
      styles += kStyleNames[i];
      styles += u' ';
    }
  attributes.Add(QStringLiteral("Style"), styles);
  attributes.AddInteger(QStringLiteral("Color"), color());
}

void VeskFontClass::RestoreAttribute(const QString& name, const QString& value) {
  // Size and Style are matched in exactly this spelling, as files always held them.
  if (name == u"Size") {
    // Fields are written directly rather than through the setters, so reading a file does not mark
    // the font as modified here.
    fontData.Size = XMLTextToInteger(value);
  } else if (name == u"Style") {
    // Adds to the style: a font read from a file starts without one.
    for (const QString& part : value.split(u' ', Qt::SkipEmptyParts))
      fontData.Style |= GetFontStyles(FontStyleOrdinal(part));
  } else {
    // Color comes this way too, since the colour is held by the base class and not in fontData.
    VeskObjectClass::RestoreAttribute(name, value);
  }
}
