/*
 * Converts note line breaks between the in-memory marker, the XML attribute form and CR LF; in
 * encoding, the marker is looked for first, and CRs beside it stay as they are.
 */
#include "VeskNoteLineBreaks.h"

#include "VeskMemberModel.h"
#include "VeskTextUtils.h"

namespace {
const QString kAttributeLineBreak = QStringLiteral("@&");
}  // namespace

QString EncodeNoteLineBreaks(const QString& text) {
  const QString marker = VeskNoteLineBreak.toString();
  QString out;
  if (text.contains(marker)) {
    for (const QString& part : text.split(marker))
      if (IsNotBlank(part)) out += part + kAttributeLineBreak;
    return out;
  }
  if (text.contains(u'\r')) {
    qsizetype start = 0;
    for (qsizetype p = text.indexOf(u'\r'); p >= 0; p = text.indexOf(u'\r', start)) {
      out += text.mid(start, p - start) + kAttributeLineBreak;
      start = p + 1;
      // CR LF counts as one break, so a, CR, LF, b gives a@&b@&; a lone LF stays in the text.
      if (start < text.size() && text.at(start) == u'\n') ++start;
    }
    return out + text.mid(start) + kAttributeLineBreak;
  }
  return text;
}

QString DecodeNoteLineBreaks(const QString& text) {
  return QString(text).replace(kAttributeLineBreak, VeskNoteLineBreak.toString());
}

QString NoteLineBreaksToCRLF(const QString& text) {
  return QString(text).replace(VeskNoteLineBreak.toString(), QStringLiteral("\r\n"));
}
