/*
 * Keeps a scene's text twice: as owned line objects, which are what gets saved, and as a parallel
 * string list, which is what gets measured and drawn. Both have to hold the same lines in the same
 * order, so adding, clearing and restoring touch them together, and FixUp rebuilds the strings
 * from the objects. Alignment and wrapping are likewise held in the save record and again in the
 * string format given to the device context. Restoring fills only the record, and FixUp carries it
 * over. Measuring and drawing both branch on HasListItems, and DrawListItems does either job in
 * one walk.
 */
#include "ZuviVeduvSceneText.h"

#include <cmath>

#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvDeviceContext.h"

VESK_CLASS_IMPL(ZuviVeduvSceneTextLineClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSceneTextClass, ZuviVeduvSceneDrawableClass)

void ZuviVeduvSceneTextLineClass::SaveIt(VeskMemoryStream& stream) {
  // The base part comes first in the stream, and RestoreIt has to read the two in the same order.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, lineData);
}

void ZuviVeduvSceneTextLineClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, lineData, "ZuviVeduvSceneTextLineClass");
}

void ZuviVeduvSceneTextLineClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("Description"), description());
}

// Takes the one attribute this class writes and hands other names on, so the base class still gets
// its own.
void ZuviVeduvSceneTextLineClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    lineData.Description.Assign(DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvSceneTextLineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvSceneTextLineClass*>(target)) t->setDescription(description());
}

// ---------------------------------------------------------------------------

namespace {
// The markers frame one list item inside a line: "Fruit~CRS~1.Apple~CRE~" holds the heading
// "Fruit", the number "1." and the item "Apple".
const QString kItemStart = QStringLiteral("~CRS~");
const QString kItemEnd = QStringLiteral("~CRE~");
}  // namespace

ZuviVeduvSceneTextClass::ZuviVeduvSceneTextClass(VeskObjectClass* parent)
    : ZuviVeduvSceneDrawableClass(parent),
      p_Font(ZuviVeduvFontClass::CreateFont(QStringLiteral("Arial"), 8)),
      p_Brush(ZuviVeduvSolidBrushClass::CreateSolidBrush(nullptr, 0)) {
  p_Font->setParent(this);
  p_Brush->setParent(this);
}

void ZuviVeduvSceneTextClass::CreateLists() {
  ZuviVeduvSceneDrawableClass::CreateLists();
  p_TextLineList.Clear();
  p_Text.clear();
}

// The returned pointer is borrowed: the list owns the line, and ClearTextLines ends it.
ZuviVeduvSceneTextLineClass* ZuviVeduvSceneTextClass::CreateAndAddTextLine(const QString& description) {
  auto* line = p_TextLineList.Add(std::make_unique<ZuviVeduvSceneTextLineClass>(this));
  line->setDescription(description);
  p_Text.append(description);
  return line;
}

void ZuviVeduvSceneTextClass::ClearTextLines() {
  p_TextLineList.Clear();
  p_Text.clear();
}

void ZuviVeduvSceneTextClass::setMaxWidth(double value) {
  // A difference of up to 1e-6 counts as no change: from 150, a value of 150.0000005 leaves the
  // layout standing, while 150.01 invalidates it.
  if (std::abs(value - textData.MaxWidth) <= 1e-6) return;
  textData.MaxWidth = value;
  InvalidateLayout();
}

void ZuviVeduvSceneTextClass::setMaxHeight(double value) {
  if (std::abs(value - textData.MaxHeight) <= 1e-6) return;
  textData.MaxHeight = value;
  InvalidateLayout();
}

void ZuviVeduvSceneTextClass::setHAlignement(HAlignementTypeSet value) {
  if (value == textData.HAlignement) return;
  textData.HAlignement = value;
  // The drawing calls read the string format and not the record, so it has to follow at once.
  p_StringFormat.setHAlignement(value);
  SetModified();
}

void ZuviVeduvSceneTextClass::setWordWrap(bool value) {
  if (value == textData.WordWrap) return;
  textData.WordWrap = value;
  p_StringFormat.setWordWrap(value);
  // Wrapping changes how much room the text takes, so the layout goes too.
  InvalidateLayout();
  SetModified();
}

bool ZuviVeduvSceneTextClass::HasListItems() const {
  // One line with a start marker sends the whole text down the list path, plain lines included.
  for (const QString& line : p_Text)
    if (line.contains(kItemStart)) return true;
  return false;
}

void ZuviVeduvSceneTextClass::CalcActualBound(ZEZRect& rect, ZuviVeduvDeviceContextClass* dc) {
  if (!dc) {
    rect = ZEZRect{0, 0, textData.MaxWidth, textData.MaxHeight};
    return;
  }
  // Measuring takes the same walk as drawing, so the two heights agree. On this path the other
  // fields of rect stay as the caller passed them.
  if (HasListItems())
    DrawListItems(rect, *dc, false);
  else
    dc->MeasureString(rect, p_Text, 0, 0, textData.MaxWidth, textData.MaxHeight, *p_Font, &p_StringFormat);
}

// Works with y as the running top, moved down by the measured height of each heading and item.
// With parts 10 high, "Fruit~CRS~1.Apple~CRE~~CRS~2.Pear~CRE~" puts the heading at 0, Apple at 10
// and Pear at 20, and leaves a Height of 30.
void ZuviVeduvSceneTextClass::DrawListItems(ZEZRect& rect, ZuviVeduvDeviceContextClass& dc, bool draw) {
  const double w = textData.MaxWidth, h = textData.MaxHeight;
  double y = 0;
  for (const QString& line : p_Text) {
    const qsizetype start = line.indexOf(kItemStart);
    if (start < 0) {
      // A plain line among list items fills the whole box and takes no room.
      if (draw) dc.DrawString(line, 0, 0, w, h, *p_Font, *p_Brush, &p_StringFormat);
      continue;
    }
    const QString heading = line.left(start);
    ZEZRect measured;
    if (draw) dc.DrawString(heading, 0, y, w, h, *p_Font, *p_Brush, &p_StringFormat);
    // Needed on both passes, since y depends on it even when nothing is drawn.
    dc.MeasureString(measured, heading, 0, 0, w, h, *p_Font, &p_StringFormat);
    y += measured.Height;
    qsizetype at = start;
    while (at >= 0) {
      // Begins just after the marker. The number runs up to and including the first dot, so
      // "12.Pears" splits into "12." and "Pears"; with no dot in the rest of the line the number
      // is empty.
      QString rest = line.mid(at + kItemStart.size());
      const qsizetype dot = rest.indexOf(QLatin1Char('.'));
      const QString number = dot >= 0 ? rest.left(dot + 1) : QString();
      rest = dot >= 0 ? rest.mid(dot + 1) : rest;
      // Without an end marker the item runs to the end of the line.
      const qsizetype end = rest.indexOf(kItemEnd);
      const QString item = end >= 0 ? rest.left(end) : rest;
      if (draw) {
        dc.DrawString(number, 0, y, w, h, *p_Font, *p_Brush, &p_StringFormat);
        dc.DrawString(item, 20, y, w, h, *p_Font, *p_Brush, &p_StringFormat);
      }
      // The number shares the item's y and is not measured: the item alone decides the room.
      dc.MeasureString(measured, item, 0, 0, w, h, *p_Font, &p_StringFormat);
      y += measured.Height;
      // Searched from behind the current marker, as a search from at would find the same one again
      // without end. After the last one, -1 ends the loop.
      const qsizetype next = line.indexOf(kItemStart, at + kItemStart.size());
      at = next;
    }
  }
  rect.Height = y;
}

// Gives the box as set, not the measured text, and so needs no device context.
bool ZuviVeduvSceneTextClass::CalcBoundingBox(ZEZRect& box) {
  box = ZEZRect{0, 0, textData.MaxWidth, textData.MaxHeight};
  return true;
}

void ZuviVeduvSceneTextClass::Draw(ZuviVeduvDeviceContextClass& dc) {
  if (drawBoundingBox()) {
    // The dashed outline takes the text's brush colour and replaces the border: the two are not
    // drawn together.
    auto pen = ZuviVeduvPenClass::CreatePen(nullptr, p_Brush->color(), 1);
    pen->tgpPen().setStyle(Qt::DashLine);
    dc.DrawRectangle(0, 0, textData.MaxWidth, textData.MaxHeight, *pen);
  } else if (showBorder()) {
    border().DrawBox(dc, textData.MaxWidth, textData.MaxHeight);
  }
  if (HasListItems()) {
    // Only there to receive the height, which drawing has no use for.
    ZEZRect r{0, 0, textData.MaxWidth, textData.MaxHeight};
    DrawListItems(r, dc, true);
  } else {
    dc.DrawStringList(p_Text, 0, 0, textData.MaxWidth, textData.MaxHeight, *p_Font, *p_Brush, &p_StringFormat);
  }
}

// Each read moves the reader on, so the order of the fields here is the format itself and cannot
// be rearranged.
void ZuviVeduvSceneTextClass::Read(ZEZReader& reader) {
  ZuviVeduvSceneDrawableClass::Read(reader);
  p_Font->Read(reader);
  p_Brush->Read(reader);
  QStringList lines;
  reader.ReadStringList(lines);
  ClearTextLines();
  for (const QString& l : lines) CreateAndAddTextLine(l);
  textData.MaxWidth = reader.ReadFloat();
  textData.MaxHeight = reader.ReadFloat();
  // A number other than 0, 1 or 2 leaves the alignment as it was.
  const std::int32_t alignment = reader.ReadInteger();
  if (alignment == 0) textData.HAlignement = ha_Left;
  if (alignment == 1) textData.HAlignement = ha_Right;
  if (alignment == 2) textData.HAlignement = ha_Center;
  textData.WordWrap = reader.ReadBoolean();
  // The record was filled without the setters, so the string format has to be brought up to date
  // by hand.
  p_StringFormat.setHAlignement(textData.HAlignement);
  p_StringFormat.setWordWrap(textData.WordWrap);
}

void ZuviVeduvSceneTextClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Font->SaveIt(stream);
  p_Brush->SaveIt(stream);
  for (const auto& line : p_TextLineList) line->SaveIt(stream);
  ZuviVeduvSceneDrawableClass::SaveItObjects(stream);
}

void ZuviVeduvSceneTextClass::SaveIt(VeskMemoryStream& stream) {
  ZuviVeduvSceneDrawableClass::SaveIt(stream);
  WriteSaveRecord(stream, textData);
}

void ZuviVeduvSceneTextClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ZuviVeduvSceneDrawableClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, textData, "ZuviVeduvSceneTextClass");
}

void ZuviVeduvSceneTextClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ZuviVeduvSceneDrawableClass::SaveXMLAttributes(attributes);
  attributes.AddReal(QStringLiteral("MaxWidth"), textData.MaxWidth);
  attributes.AddReal(QStringLiteral("MaxHeight"), textData.MaxHeight);
  attributes.AddBoolean(QStringLiteral("WordWrap"), textData.WordWrap);
  attributes.Add(QStringLiteral("HAlignement"), HAlignementName(textData.HAlignement));
}

void ZuviVeduvSceneTextClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // An unchanged font or brush is left out. On loading, the one made by the constructor then
  // stays, since RestoreObject replaces only what it is given.
  if (p_Font->hasChanged()) p_Font->SaveToXML(writer);
  if (p_Brush->hasChanged()) p_Brush->SaveToXML(writer);
  for (const auto& line : p_TextLineList) line->SaveToXML(writer);
  ZuviVeduvSceneDrawableClass::SaveXMLObjects(writer, progress);
}

// Writes straight into the record, so the string format lags behind until FixUp has run.
void ZuviVeduvSceneTextClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"MaxWidth"))
    textData.MaxWidth = XMLTextToReal(value);
  else if (VeskSameText(name, u"MaxHeight"))
    textData.MaxHeight = XMLTextToReal(value);
  else if (VeskSameText(name, u"WordWrap"))
    textData.WordWrap = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"HAlignement"))
    textData.HAlignement = HAlignementFromName(value, textData.HAlignement);
  else
    ZuviVeduvSceneDrawableClass::RestoreAttribute(name, value);
}

bool TakeFontOrBrush(std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner,
                     std::unique_ptr<ZuviVeduvFontClass>& font, std::unique_ptr<ZuviVeduvSolidBrushClass>& brush) {
  if (child->IsA(ZuviVeduvFontClass::StaticClassInfo())) {
    // The assignment destroys the font held before, so a reference taken earlier from font() no
    // longer holds.
    font = TakeAs<ZuviVeduvFontClass>(child);
    font->setParent(owner);
    return true;
  }
  if (child->IsA(ZuviVeduvSolidBrushClass::StaticClassInfo())) {
    brush = TakeAs<ZuviVeduvSolidBrushClass>(child);
    brush->setParent(owner);
    return true;
  }
  return false;
}

void ZuviVeduvSceneTextClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The null check has to come first, because TakeFontOrBrush dereferences child.
  if (!child || TakeFontOrBrush(child, this, p_Font, p_Brush)) return;
  if (child->IsA(ZuviVeduvSceneTextLineClass::StaticClassInfo())) {
    auto line = TakeAs<ZuviVeduvSceneTextLineClass>(child);
    line->setParent(this);
    // Read before the move below, which leaves line empty.
    p_Text.append(line->description());
    p_TextLineList.Add(std::move(line));
  } else {
    ZuviVeduvSceneDrawableClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvSceneTextClass::FixUp() {
  ZuviVeduvSceneDrawableClass::FixUp();
  p_StringFormat.setHAlignement(textData.HAlignement);
  p_StringFormat.setWordWrap(textData.WordWrap);
  p_Font->FixUp();
  p_Brush->FixUp();
  // Started afresh, as RestoreObject has already appended these descriptions and they would
  // otherwise be there twice.
  p_Text.clear();
  for (const auto& line : p_TextLineList) p_Text.append(line->description());
}

void ZuviVeduvSceneTextClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvSceneDrawableClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvSceneTextClass*>(target);
  // A target of another class gets the base properties and nothing more.
  if (!t) return;
  t->setMaxWidth(textData.MaxWidth);
  t->setMaxHeight(textData.MaxHeight);
  t->setHAlignement(textData.HAlignement);
  p_Font->PastePropertiesTo(t->p_Font.get(), true);
  p_Brush->PastePropertiesTo(t->p_Brush.get(), true);
  for (const auto& line : p_TextLineList) t->CreateAndAddTextLine(line->description());
}
