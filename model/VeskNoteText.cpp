#include "VeskNoteText.h"

#include "VeskMemberModel.h"
#include "VeskTextUtils.h"

QStringList SplitNoteLines(const QString& note) {
  const QString marker = VeskNoteLineBreak.toString();
  QStringList lines;
  if (note.contains(marker)) {
    const QStringList pieces = note.split(marker);
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
      if (IsNotBlank(pieces[i])) lines << pieces[i].trimmed();
    if (IsNotBlank(pieces.last())) lines << pieces.last();
    return lines;
  }
  if (note.contains(u'\r')) {
    qsizetype start = 0;
    for (qsizetype p = note.indexOf(u'\r'); p >= 0; p = note.indexOf(u'\r', start)) {
      lines << note.mid(start, p - start);
      start = p + 1;
      if (start < note.size() && note.at(start) == u'\n') ++start;
    }
    lines << note.mid(start);
    return lines;
  }
  lines << note;
  return lines;
}

QString JoinPrintedNoteLines(const QStringList& lines) {
  qsizetype last = lines.size() - 1;
  while (last >= 0 && !IsNotBlank(lines[last])) --last;
  QString out;
  for (qsizetype i = 0; i <= last; ++i) {
    if (i > 0) out += QStringLiteral("\r\n");
    out += IsNotBlank(lines[i]) ? lines[i] : QStringLiteral(" ");
  }
  return out;
}

QString NoteFromAttribute(const QString& decodedValue, int capacity) {
  QString note = decodedValue;
  ReplaceText(note, QStringLiteral("@&"), VeskNoteLineBreak.toString());
  return note.left(capacity);
}

QString NoteAsOneLine(const QString& note) {
  QString line = note;
  ReplaceText(line, VeskNoteLineBreak.toString(), QStringLiteral(" "));
  return line;
}

QString DecodeNoteReferences(const QString& notes, const std::function<QString(const QString&)>& libraryNote) {
  QStringList lines = SplitNoteLines(notes);
  const QString marker = VeskNoteLineBreak.toString();
  if (notes.contains(u'~')) {
    qsizetype pos = 0;
    while (pos < lines.size()) {
      if (!lines[pos].contains(u'~')) {
        ++pos;
        continue;
      }
      QString rest = lines.takeAt(pos);
      qsizetype lastInserted = -1;
      for (;;) {
        const qsizetype open = rest.indexOf(u'~');
        const qsizetype close = open >= 0 ? rest.indexOf(u'~', open + 1) : -1;
        if (close < 0) {
          // No closing tilde: the text stays as it is.
          lines.insert(pos, rest);
          lastInserted = pos++;
          rest.clear();
          break;
        }
        const QString name = rest.mid(open + 1, close - open - 1);
        const QString prefix = rest.left(open);
        rest = rest.mid(close + 1);
        const QString text = libraryNote ? libraryNote(name) : QString();
        if (text.contains(marker)) {
          bool first = true;
          for (const QString& piece : text.split(marker)) {
            if (!IsNotBlank(piece)) continue;
            lines.insert(pos, first ? prefix + piece : piece);
            lastInserted = pos++;
            first = false;
          }
          if (first) {  // nothing but blank pieces: the prefix alone
            lines.insert(pos, prefix);
            lastInserted = pos++;
          }
        } else {
          lines.insert(pos, prefix + text);
          lastInserted = pos++;
        }
        if (!rest.contains(u'~')) break;
      }
      if (IsNotBlank(rest)) {
        if (lastInserted >= 0)
          lines[lastInserted] += rest;
        else
          lines.insert(pos++, rest);
      }
    }
  }
  return JoinPrintedNoteLines(lines);
}
