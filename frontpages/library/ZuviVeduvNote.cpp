/*
 * Stores a note as a name with ordered lines, saves it in binary and XML form, and turns it into
 * one marked-up text. Lines are saved as child objects in list order and come back one at a time
 * through RestoreObject. That order must be kept, because a line's place in the list is the number
 * printed before it.
 */
#include "ZuviVeduvNote.h"

#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZuviVeduvNoteLineClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvNoteClass, VeskObjectClass)

QString NumberedNoteLine(int position, const QString& text) {
  // The position is put in first and the text last, so a %1 typed in a note is not taken for a
  // place to fill: position 3 and "see %1" give ~CRS~3.see %1~CRE~.
  return QStringLiteral("~CRS~%1.%2~CRE~").arg(position).arg(text);
}

void ZuviVeduvNoteLineClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, lineData, "ZuviVeduvNoteLineClass");
}
void ZuviVeduvNoteLineClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, lineData);
}
void ZuviVeduvNoteLineClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddTextIfNot(QStringLiteral("Description"), description(), QString());
}
void ZuviVeduvNoteLineClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    VeskStoreText(lineData.Description, DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
void ZuviVeduvNoteLineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvNoteLineClass*>(target)) t->setDescription(description());
}

ZuviVeduvNoteLineClass* ZuviVeduvNoteClass::CreateAndAddNoteLine() {
  return p_Lines.Add(std::make_unique<ZuviVeduvNoteLineClass>(this));
}

QString ZuviVeduvNoteClass::listText() const {
  QString text = name();
  int position = 0;
  for (const auto& line : p_Lines) {
    ++position;  // a blank line keeps its number
    const QString t = line->description().trimmed();
    if (!t.isEmpty()) text += NumberedNoteLine(position, t);
  }
  return text;
}

void ZuviVeduvNoteClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Lines.Clear();
}
void ZuviVeduvNoteClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& line : p_Lines) line->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}
void ZuviVeduvNoteClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Read in the order SaveIt writes: the base part, then this record. Changing one side alone
  // would misread the stream.
  ReadSaveRecord(stream, noteData, "ZuviVeduvNoteClass");
}
void ZuviVeduvNoteClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, noteData);
}
void ZuviVeduvNoteClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  if (progress) {
    progress->setCaption(QStringLiteral("Saving notes data"));
    progress->setMin(0);
    progress->setMax(p_Lines.count());
  }
  for (const auto& line : p_Lines) line->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}
void ZuviVeduvNoteClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZuviVeduvNoteLineClass::StaticClassInfo())) {
    // The parent is set while child still owns the line; TakeAs then moves it into the list.
    // Anything else, a null child included, is left to the base class.
    child->setParent(this);
    p_Lines.Add(TakeAs<ZuviVeduvNoteLineClass>(child));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}
void ZuviVeduvNoteClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvNoteClass*>(target);
  if (!t) return;
  for (int i = 1; i <= p_Lines.count(); ++i) {
    ZuviVeduvNoteLineClass* to = i <= t->numberOfNoteLines() ? t->GetNoteLine(i) : t->CreateAndAddNoteLine();
    p_Lines.GetItem(i)->PastePropertiesTo(to, true);
  }
}
