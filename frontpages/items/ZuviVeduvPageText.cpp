/*
 * Implements text items that keep their lines as written in p_TextLineList and derive the scene
 * text from them. RefreshContent rebuilds that scene text, either raw or with variables filled in,
 * so it must run after the lines, the view switch or the variables change. Saving and pasting work
 * on the written lines, which keeps the variable references intact.
 */
#include "ZuviVeduvPageText.h"

#include <cmath>

#include "VeskFontUtils.h"
#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvPageItemVisitor.h"
#include "ZuviVeduvPageVariable.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ZuviVeduvPageTextLineClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvPageTextLineGroupClass, ZuviVeduvPageCommonRectangleClass)
VESK_CLASS_IMPL(ZuviVeduvPageTextClass, ZuviVeduvPageTextLineGroupClass)

namespace {
// The parsers below skip it with a fixed open + 2, so its length must stay two characters.
const QString kOpen = QStringLiteral("$(");
// Six literal characters, not a carriage return and line feed.
const QString kLineBreak = QStringLiteral("#13#10");

// Lines made only of separators vanish: two empty address variables and
// their comma leave nothing to print.
bool OnlySeparators(const QString& line) {
  // An empty line has nothing to fail the test and counts as separators too.
  for (QChar c : line)
    if (c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char(';')) return false;
  return true;
}

// Reads name, size, style and colour in exactly the order the file has them. The size is at least
// 5 and the style keeps its low four bits.
void ReadFontAndColour(ZEZReader& reader, ZuviVeduvFontClass& font, ZuviVeduvSolidBrushClass& brush) {
  font.setName(ValidFontName(reader.ReadString()));
  font.setSize(std::max(5, RoundToInt32(reader.ReadFloat())));
  font.setStyle(TFontStyles(reader.ReadFontStyle() & 0x0F));
  brush.setColor(reader.readTColor());
}
}  // namespace

// Scans once from left to right. In "Dear $(a.b)!" open is 5 and close is 10, so the name is the 3
// characters from 7, and scanning resumes at 11. Inserted values are not scanned again, so a value
// that itself contains "$(" stays as it is. A null root leaves the references unchanged.
QString SubstitutePageVariables(const QString& line, const ZuviVeduvPageVariableClass* root) {
  QString result;
  qsizetype at = 0;
  for (;;) {
    const qsizetype open = line.indexOf(kOpen, at);
    if (open < 0) {
      result += line.mid(at);
      break;
    }
    result += line.mid(at, open - at);
    // The first closing bracket ends the name, so a name cannot contain one.
    const qsizetype close = line.indexOf(QLatin1Char(')'), open + 2);
    if (close < 0) {
      result += line.mid(open);
      break;
    }
    const QString name = line.mid(open + 2, close - open - 2);
    const ZuviVeduvPageVariableClass* v = root ? root->FindChildPath(name) : nullptr;
    result += v ? ZuviVeduvPageVariableClass::ValueText(v->Value) : line.mid(open, close - open + 1);
    at = close + 1;
  }
  return result;
}

QString ConvertLegacyVariables(const QString& line) {
  QString result;
  qsizetype at = 0;
  for (;;) {
    const qsizetype open = line.indexOf(kOpen, at);
    // No opening and no closing bracket both give -1, so one exit copies the rest of the line
    // unchanged.
    const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char(')'), open + 2);
    if (close < 0) {
      result += line.mid(at);
      return result;
    }
    QString name = line.mid(open + 2, close - open - 2);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // Only the first part goes: "$(A.B.C)" becomes "$(B.C)", and a name without a full stop is
    // kept.
    if (dot >= 0) name = name.mid(dot + 1);
    result += line.mid(at, open - at) + kOpen + name + QLatin1Char(')');
    at = close + 1;
  }
}

// ---------------------------------------------------------------------------

void ZuviVeduvPageTextLineClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // Written after the base class data; RestoreIt must read in the same order.
  WriteSaveRecord(stream, lineData);
}

void ZuviVeduvPageTextLineClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, lineData, "ZuviVeduvPageTextLineClass");
}

void ZuviVeduvPageTextLineClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("Description"), description());
}

void ZuviVeduvPageTextLineClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    lineData.Description.Assign(DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---------------------------------------------------------------------------

ZuviVeduvPageTextLineGroupClass::ZuviVeduvPageTextLineGroupClass(VeskObjectClass* parent)
    : ZuviVeduvPageCommonRectangleClass(parent) {
  auto text = std::make_unique<ZuviVeduvSceneTextClass>(this);
  // GetLocalBounds reports this maximum size, so a new item starts as a 10 by 10 box.
  text->setMaxWidth(10);
  text->setMaxHeight(10);
  SetNode(std::move(text));
  CreateHandles();
}

void ZuviVeduvPageTextLineGroupClass::CreateLists() {
  ZuviVeduvPageCommonRectangleClass::CreateLists();
  p_TextLineList.Clear();
}

ZuviVeduvPageTextLineClass* ZuviVeduvPageTextLineGroupClass::CreateAndAddTextLine(const QString& description) {
  // The list owns the line, so the returned pointer is good only until the lines are cleared. The
  // scene text is not touched; the caller runs RefreshContent after the last line.
  auto* line = p_TextLineList.Add(std::make_unique<ZuviVeduvPageTextLineClass>(this));
  line->setDescription(description);
  return line;
}

void ZuviVeduvPageTextLineGroupClass::SetText(const QStringList& lines) {
  ClearTextLines();
  for (const QString& l : lines) CreateAndAddTextLine(l);
  RefreshContent();
}

// The box is the set maximum size, not the extent of the words.
ZEZRect ZuviVeduvPageTextLineGroupClass::GetLocalBounds() { return ZEZRect{0, 0, text()->maxWidth(), text()->maxHeight()}; }

void ZuviVeduvPageTextLineGroupClass::SetBounds(double x, double y, double width, double height) {
  text()->Translate(x, y);
  text()->setMaxWidth(width);
  text()->setMaxHeight(height);
}

void ZuviVeduvPageTextLineGroupClass::FillRawText() {
  text()->ClearTextLines();
  for (const auto& l : p_TextLineList) text()->CreateAndAddTextLine(l->description());
}

void ZuviVeduvPageTextLineGroupClass::RefreshContent() { FillRawText(); }

void ZuviVeduvPageTextLineGroupClass::Read(ZEZReader& reader) {
  ZuviVeduvPageItemClass::Read(reader);
  QStringList lines;
  reader.ReadStringList(lines);
  // Lines are added to those already present, so the item is expected to be empty. Old names are
  // converted here, once, before they are stored.
  for (const QString& l : lines) CreateAndAddTextLine(ConvertLegacyVariables(l));
  text()->setMaxWidth(reader.ReadFloat());
  text()->setMaxHeight(reader.ReadFloat());
  ReadFontAndColour(reader, text()->font(), text()->brush());
  const std::int32_t alignment = reader.ReadInteger();
  // The file's order is left, right, centre. Other values leave the alignment as it was.
  if (alignment == 0) text()->setHAlignement(ha_Left);
  if (alignment == 1) text()->setHAlignement(ha_Right);
  if (alignment == 2) text()->setHAlignement(ha_Center);
  RefreshContent();
  UpdateHandles();
}

void ZuviVeduvPageTextLineGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  // The lines are written ahead of the base class's children; RestoreObject sorts them out again
  // by type.
  for (const auto& l : p_TextLineList) l->SaveIt(stream);
  ZuviVeduvPageCommonRectangleClass::SaveItObjects(stream);
}

void ZuviVeduvPageTextLineGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& l : p_TextLineList) l->SaveToXML(writer);
  ZuviVeduvPageCommonRectangleClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvPageTextLineGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZuviVeduvPageTextLineClass::StaticClassInfo())) {
    auto line = TakeAs<ZuviVeduvPageTextLineClass>(child);
    // The line was created elsewhere, so it gets this item as parent before the list takes
    // ownership. Other children, and null, go to the base class.
    line->setParent(this);
    p_TextLineList.Add(std::move(line));
  } else {
    ZuviVeduvPageCommonRectangleClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvPageTextLineGroupClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvPageCommonRectangleClass::PastePropertiesTo(target, copyName);
  // Targets of another type receive only the base properties. The refresh runs on the target, so
  // its own view switch decides how the lines are shown.
  if (auto* t = dynamic_cast<ZuviVeduvPageTextLineGroupClass*>(target)) {
    for (const auto& l : p_TextLineList) t->CreateAndAddTextLine(l->description());
    t->RefreshContent();
  }
}

// ---------------------------------------------------------------------------

std::unique_ptr<ZuviVeduvPageTextClass> ZuviVeduvPageTextClass::CreateFormItem(VeskObjectClass* parent) {
  auto item = std::make_unique<ZuviVeduvPageTextClass>(parent);
  item->CreateAndAddTextLine(QStringLiteral("TextBox\r"));
  item->RefreshContent();
  // A placed text is as large as its words, not a box that cuts them.
  ZuviVeduvSceneTextClass* t = item->text();
  ZuviVeduvDeviceContextClass measure(nullptr);
  ZEZRect box{0, 0, 0, 0};
  measure.MeasureString(box, t->text(), 0, 0, 0, 0, t->font(), &t->stringFormat());
  // An unusable measurement keeps the 10 by 10 box. Otherwise the size is rounded up with 2 to
  // spare: a width of 41.3 becomes 44.
  if (std::isfinite(box.Width) && std::isfinite(box.Height) && box.Width > 0 && box.Height > 0) {
    t->setMaxWidth(std::ceil(box.Width) + 2);
    t->setMaxHeight(std::ceil(box.Height) + 2);
  }
  // The handles still match the old box until this call.
  item->UpdateHandles();
  return item;
}

void ZuviVeduvPageTextClass::RefreshContent() {
  if (showFieldName())
    FillRawText();
  else
    FillSubstitutedText();
}

void ZuviVeduvPageTextClass::FillSubstitutedText() {
  const ZuviVeduvPageVariableClass* root = rootVariable();
  text()->ClearTextLines();
  for (const auto& l : p_TextLineList) {
    const QString line = SubstitutePageVariables(l->description(), root);
    // Tested after substitution, because "$(a), $(b)" only turns into ", " once both values are
    // empty.
    if (OnlySeparators(line)) continue;
    if (!line.contains(kLineBreak)) {
      text()->CreateAndAddTextLine(line);
      continue;
    }
    // Blank pieces are dropped, so "A#13#10#13#10B" gives two lines. The separator test saw the
    // whole line only, so a piece holding just a comma is kept.
    for (const QString& piece : line.split(kLineBreak))
      if (!piece.trimmed().isEmpty()) text()->CreateAndAddTextLine(piece);
  }
}

void ZuviVeduvPageTextClass::Read(ZEZReader& reader) {
  ZuviVeduvPageTextLineGroupClass::Read(reader);
  setShowFieldName(reader.ReadBoolean());
  // The base Read already refreshed, but before the view switch was read, so the scene text is
  // built again.
  RefreshContent();
}
