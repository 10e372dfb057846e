/*
 * Keeps a stored font description and the QFont built from it in step. fontData and the object's
 * name are what is saved, while p_Font, p_LiveStyle and p_LiveSize describe the font last built by
 * RecreateFont. The setters and Read store a value and rebuild at once. RestoreIt and
 * RestoreAttribute only store, so FixUp has to run after them before the QFont matches.
 */
#include "ZuviVeduvFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cmath>

#include "VeskFontUtils.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ZuviVeduvFontClass, VeskObjectClass)

namespace {
constexpr struct {
  TFontStyles bit;
  const char* name;
} kStyleNames[] = {{FontStyleBit(fsBold), "fsBold"}, {FontStyleBit(fsItalic), "fsItalic"}, {FontStyleBit(fsUnderline), "fsUnderline"}, {FontStyleBit(fsStrikeOut), "fsStrikeOut"}};
}  // namespace

// Bits 0 and 2, the value 5, give "fsBold fsUnderline " with the closing blank, which
// TextToFontStyles skips when it splits.
QString FontStylesToText(TFontStyles styles) {
  QString text;
  for (const auto& s : kStyleNames)
    if (styles & s.bit) text += QLatin1String(s.name) + QLatin1Char(' ');
  return text;
}

// Unknown words are ignored and a repeated name sets the same bit again, so an empty text gives 0.
TFontStyles TextToFontStyles(const QString& text) {
  TFontStyles styles = 0;
  for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    for (const auto& s : kStyleNames)
      if (VeskSameText(part, QString::fromLatin1(s.name))) styles |= s.bit;
  return styles;
}

QString InstalledFontFamily(const QString& family) {
  static const QString fallback = QStringLiteral("Liberation Sans");
  if (VeskSameText(family.trimmed(), u"Arial") || family.trimmed().isEmpty()) return fallback;
  // The font database needs a running QGuiApplication; without one the family is returned
  // unchecked.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return family;
  return QFontDatabase::hasFamily(family) ? family : fallback;
}

ZuviVeduvFontClass::ZuviVeduvFontClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ApplyDefaultNameAndColor();
  CreateObjects();
}

std::unique_ptr<ZuviVeduvFontClass> ZuviVeduvFontClass::CreateFont(const QString& family, std::int32_t size) {
  auto font = std::make_unique<ZuviVeduvFontClass>(nullptr);
  font->fontData.Size = size;
  font->setName(family);
  // setName rebuilds with the live size, still 8 here, and returns early when the family equals
  // the default name. This call is what brings the requested size into the QFont.
  font->RecreateFont(font->name(), font->fontData.Style, font->fontData.Size);
  return font;
}

void ZuviVeduvFontClass::CreateObjects() { RecreateFont(QStringLiteral("Arial"), 0, 8); }

void ZuviVeduvFontClass::RecreateFont(const QString& family, TFontStyles style, std::int32_t size) {
  p_Font = QFont(InstalledFontFamily(family));
  // QFont takes only pixel sizes above 0, so 0 or less is drawn as 1; p_LiveSize and fontData keep
  // the value given.
  p_Font.setPixelSize(std::max(1, size));
  p_Font.setBold(style & FontStyleBit(fsBold));
  p_Font.setItalic(style & FontStyleBit(fsItalic));
  p_Font.setUnderline(style & FontStyleBit(fsUnderline));
  p_Font.setStrikeOut(style & FontStyleBit(fsStrikeOut));
  p_LiveStyle = style;
  p_LiveSize = size;
}

void ZuviVeduvFontClass::setName(const QString& value) {
  // An equal name neither rebuilds the font nor marks the object modified.
  if (VeskSameText(value, name())) return;
  VeskObjectClass::setName(value);
  SetModified();
  RecreateFont(name(), p_LiveStyle, p_LiveSize);
}

void ZuviVeduvFontClass::setSize(std::int32_t value) {
  if (value == fontData.Size) return;
  fontData.Size = value;
  RecreateFont(name(), p_LiveStyle, value);
  SetModified();
}

void ZuviVeduvFontClass::setStyle(TFontStyles value) {
  // Bits beyond the four styles are dropped before the comparison, so 0x11 counts as 0x01, plain
  // bold.
  value &= 0x0F;
  if (value == fontData.Style) return;
  fontData.Style = value;
  RecreateFont(name(), value, p_LiveSize);
  SetModified();
}

bool ZuviVeduvFontClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || fontData.Size != 8 || fontData.Style != 0 ||
         !VeskSameText(name().trimmed(), GetDefaultName());
}

void ZuviVeduvFontClass::Read(ZEZReader& reader) {
  // The reads must stay in this order: name, size, style. The name goes straight into saveData,
  // bypassing setName and its modified mark.
  saveData.Name.Assign(ValidFontName(reader.ReadString()));
  fontData.Size = RoundToInt32(reader.ReadFloat());
  fontData.Style = TFontStyles(reader.ReadInteger() & 0x0F);
  RecreateFont(name(), fontData.Style, fontData.Size);
}

void ZuviVeduvFontClass::SaveIt(VeskMemoryStream& stream) {
  // The base record comes first, and RestoreIt must read in the same order.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, fontData);
}

void ZuviVeduvFontClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, fontData, "ZuviVeduvFontClass");
}

void ZuviVeduvFontClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Size 8 and an empty style are left out of the XML, so these defaults must agree with those of
  // the save record.
  attributes.AddIntegerIfNot(QStringLiteral("Size"), fontData.Size, 8);
  if (fontData.Style != 0) attributes.Add(QStringLiteral("Style"), FontStylesToText(fontData.Style));
}

void ZuviVeduvFontClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Size"))
    fontData.Size = XMLTextToInteger(value);
  else if (VeskSameText(name, u"Style"))
    fontData.Style = TextToFontStyles(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvFontClass::FixUp() {
  VeskObjectClass::FixUp();
  RecreateFont(name(), fontData.Style, fontData.Size);
}

void ZuviVeduvFontClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Going through the setters rebuilds the target's QFont and marks it modified, but only where a
  // value differs.
  if (auto* t = dynamic_cast<ZuviVeduvFontClass*>(target)) {
    t->setSize(fontData.Size);
    t->setStyle(fontData.Style);
  }
}
