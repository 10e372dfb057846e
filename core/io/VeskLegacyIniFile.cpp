/*
 * Reads and edits INI text. The bytes are decoded by their byte order mark or by trial, Parse
 * builds sections and keys with upper-case indexes, and the Read methods look values up there or
 * fall back on the caller's default. WriteString edits the lines of the text rather than writing
 * out the parsed keys, so comments, blank lines and order survive; it then encodes the text in the
 * form last detected and parses it again. Text, indexes and encoding therefore have to change
 * together.
 */
#include "VeskLegacyIniFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

#include "VeskClassRegistry.h"
#include "VeskExceptions.h"
#include "VeskFileWriter.h"
#include "VeskXMLWriter.h"

namespace {
// Only spaces count as blank here, not tabs; an empty string is blank too.
bool IsBlankLine(const QString& s) {
  for (QChar c : s)
    if (c != u' ') return false;
  return true;
}
}  // namespace

// Windows text of the older programs: Latin-1 covers every character those
// files hold but the few typographic ones of code page 1252.
QString DecodeWindows1252(const QByteArray& bytes) {
  static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  QString s(bytes.size(), Qt::Uninitialized);
  QChar* d = s.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    // Only 0x80 to 0x9F go through the table; any other byte equals its code point, so 0xE9
    // becomes U+00E9. Every byte yields exactly one character, and decoding cannot fail.
    d[i] = QChar(c >= 0x80 && c < 0xA0 ? high[c - 0x80] : char16_t(c));
  }
  return s;
}

namespace {
enum class TextEncoding { Utf8, Utf8Mark, Utf16Mark, Windows1252 };

// Marks are tested first, then UTF-8 by trial. Pure ASCII is reported as Windows1252, since its
// bytes are the same either way; an accented letter written later then goes out as a single byte.
QString DecodeLegacyText(const QByteArray& bytes, TextEncoding* encoding) {
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    *encoding = TextEncoding::Utf8Mark;
    return QString::fromUtf8(bytes.mid(3));
  }
  if (bytes.startsWith("\xFF\xFE")) {
    *encoding = TextEncoding::Utf16Mark;
    // The length is in 16-bit units after the two mark bytes: 10 bytes give 4 units. An odd last
    // byte is dropped.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; });
  if (!utf8.hasError() && !ascii) {
    *encoding = TextEncoding::Utf8;
    return text;
  }
  *encoding = TextEncoding::Windows1252;
  return ascii ? text : DecodeWindows1252(bytes);
}

// Code page 1252 of the text, or nothing when a character has no place there.
std::optional<QByteArray> EncodeWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      bytes.append(char(c));
      continue;
    }
    bool found = false;
    // The reverse mapping is searched through DecodeWindows1252, so both directions share one
    // table and cannot drift apart.
    for (int b = 0x80; b < 0xA0 && !found; ++b)
      if (DecodeWindows1252(QByteArray(1, char(b))).at(0).unicode() == c) {
        bytes.append(char(b));
        found = true;
      }
    if (!found) return std::nullopt;
  }
  return bytes;
}

// The section name of a header line, or nothing.
std::optional<QString> SectionOfLine(const QString& raw) {
  const QString line = raw.trimmed();
  if (!line.startsWith(u'[')) return std::nullopt;
  // A header without "]" takes the rest of the line, as in Parse; the two must agree, or
  // WriteString would edit a different section than the one read. "[]" gives an empty name, not
  // nothing, and so still ends the section before it.
  const qsizetype close = line.indexOf(u']');
  return (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
}

// A line break inside a name or value would start a new line in the file, which could be read as
// another key or header. "\r\n" is matched first, so it becomes one space, not two.
QString OneLine(const QString& s) {
  QString r = s;
  r.replace(QRegularExpression(QStringLiteral("\r\n|\n|\r")), QStringLiteral(" "));
  return r;
}
}  // namespace

QString ReadLegacyTextFile(const QString& fileName, bool* ok) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return QString();
  }
  // Tells an empty file, which is a success, from one that cannot be opened.
  if (ok) *ok = true;
  TextEncoding encoding;
  return DecodeLegacyText(f.readAll(), &encoding);
}

// A file that cannot be opened leaves the object without sections, so reads give their defaults.
// The name is kept for WriteString.
TLegacyIniFile::TLegacyIniFile(const QString& fileName) : p_FileName(fileName) {
  QFile f(fileName);
  TextEncoding encoding = TextEncoding::Windows1252;
  if (f.open(QIODevice::ReadOnly)) Parse(DecodeLegacyText(f.readAll(), &encoding));
  // The cast goes by position: the class's Encoding must list its values in the same order as
  // TextEncoding.
  p_Encoding = Encoding(int(encoding));
}

// Without a file name WriteString changes only the text in memory.
TLegacyIniFile TLegacyIniFile::FromText(const QString& text) {
  TLegacyIniFile ini;
  ini.Parse(text);
  return ini;
}

void TLegacyIniFile::Parse(const QString& text) {
  p_Text = text;
  p_Sections.clear();
  p_SectionIndex.clear();
  Section* current = nullptr;
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[')) {
      const qsizetype close = line.indexOf(u']');
      const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
      const QString key = VeskUpperAscii(name);
      auto it = p_SectionIndex.constFind(key);
      if (it == p_SectionIndex.constEnd()) {
        p_Sections.push_back({name, {}, {}});
        p_SectionIndex.insert(key, int(p_Sections.size()) - 1);
        // Adding a section may move the others in memory, so the pointer is taken afresh after
        // each push_back.
        current = &p_Sections.back();
      } else {
        current = &p_Sections[size_t(*it)];  // a repeated section continues the first
      }
      continue;
    }
    // Keys before the first header belong to no section and are skipped.
    if (!current) continue;
    const qsizetype eq = line.indexOf(u'=');
    // Drops lines without "=" and lines whose key is empty, such as "=5".
    if (eq <= 0) continue;
    const QString ident = line.left(eq).trimmed();
    QString value = line.mid(eq + 1).trimmed();
    // One matching pair of quotes is removed after trimming, which lets a value keep outer spaces:
    // "=" followed by '" a "' gives " a ". The size test keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
      value = value.mid(1, value.size() - 2);
    const QString key = VeskUpperAscii(ident);
    if (current->index.contains(key)) continue;  // the first of a repeated key counts
    current->keys.emplace_back(ident, value);
    current->index.insert(key, int(current->keys.size()) - 1);
  }
}

// The pointer leads into the parsed sections and holds only until the next Parse, which
// WriteString also runs. Null means the key is absent; a key with an empty value gives a pointer
// to an empty string.
const QString* TLegacyIniFile::Find(const QString& section, const QString& ident) const {
  auto s = p_SectionIndex.constFind(VeskUpperAscii(section.trimmed()));
  if (s == p_SectionIndex.constEnd()) return nullptr;
  const Section& sec = p_Sections[size_t(*s)];
  auto k = sec.index.constFind(VeskUpperAscii(ident.trimmed()));
  if (k == sec.index.constEnd()) return nullptr;
  return &sec.keys[size_t(*k)].second;
}

QString TLegacyIniFile::ReadString(const QString& section, const QString& ident,
                                   const QString& defaultValue) const {
  if (IsBlankLine(section) || IsBlankLine(ident)) return defaultValue;
  const QString* v = Find(section, ident);
  return v ? *v : defaultValue;
}

// An empty or unreadable value gives the default. Hexadecimal is read unsigned and then cast, so
// "$FF" is 255 and "0xFFFFFFFF" is -1, while a decimal outside the 32-bit range falls back.
qint32 TLegacyIniFile::ReadInteger(const QString& section, const QString& ident, qint32 defaultValue) const {
  const QString text = ReadString(section, ident, QString());
  if (text.isEmpty()) return defaultValue;
  bool ok = false;
  qint32 v = 0;
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || text.startsWith(u'$'))
    v = qint32(text.mid(text.startsWith(u'$') ? 1 : 2).toUInt(&ok, 16));
  else
    v = text.toInt(&ok);
  return ok ? v : defaultValue;
}

// Any number but 0 is true; a word such as "yes" is no number and gives the default.
bool TLegacyIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

double TLegacyIniFile::ReadReal(const QString& section, const QString& ident, double defaultValue) const {
  const QString text = ReadString(section, ident, QString()).trimmed();
  if (text.isEmpty()) return defaultValue;
  // Written with the Windows decimal separator of the day: "." or ",", as
  // the XML files of that time.
  try {
    return XMLTextToReal(text);
  } catch (const EConvertError&) {
    return defaultValue;
  }
}

// Names come in file order with the spelling of their first occurrence. The list is emptied even
// when the section is missing.
void TLegacyIniFile::ReadSection(const QString& section, QStringList& strings) const {
  strings.clear();
  if (IsBlankLine(section)) return;
  auto s = p_SectionIndex.constFind(VeskUpperAscii(section.trimmed()));
  if (s == p_SectionIndex.constEnd()) return;
  for (const auto& [ident, value] : p_Sections[size_t(*s)].keys) strings.append(ident);
}

bool TLegacyIniFile::SectionExists(const QString& section) const {
  return p_SectionIndex.contains(VeskUpperAscii(section.trimmed()));
}

bool TLegacyIniFile::ValueExists(const QString& section, const QString& ident) const {
  return Find(section, ident) != nullptr;
}

QByteArray TLegacyIniFile::Encode(const QString& text) const {
  switch (p_Encoding) {
    case Encoding::Utf8Mark: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16Mark:
      return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    case Encoding::Windows1252:
      if (auto bytes = EncodeWindows1252(text)) return *bytes;
      break;  // a character the old code page lacks: UTF-8, which reads back
    case Encoding::Utf8: break;
  }
  return text.toUtf8();
}

void TLegacyIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
  const QString sectionName = OneLine(section).trimmed();
  const QString key = OneLine(ident).trimmed();
  // An empty section or key name is ignored without a message, as the line could not be found
  // again.
  if (sectionName.isEmpty() || key.isEmpty()) return;
  const QString line = key + u'=' + OneLine(value);

  // Another program may have changed the file since it was read.
  if (!p_FileName.isEmpty()) {
    QFile f(p_FileName);
    TextEncoding encoding = TextEncoding::Windows1252;
    Parse(f.open(QIODevice::ReadOnly) ? DecodeLegacyText(f.readAll(), &encoding) : QString());
    p_Encoding = Encoding(int(encoding));
  }
  QStringList lines = p_Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  // Text ending in a line break splits into one extra empty piece; left in, it would add a blank
  // line at each write.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

  const QString upperSection = VeskUpperAscii(sectionName);
  const QString upperKey = VeskUpperAscii(key);
  qsizetype header = -1;
  // The first matching header is taken, the one under which Parse gathers repeated sections. A key
  // added there also precedes any later duplicate and so is the one that counts.
  for (qsizetype i = 0; i < lines.size() && header < 0; ++i)
    if (auto name = SectionOfLine(lines[i]); name && VeskUpperAscii(*name) == upperSection) header = i;
  if (header < 0) {
    lines.append(u'[' + sectionName + u']');
    lines.append(line);
  } else {
    // Follows the last line that is neither blank nor a comment, so a new key joins the others
    // ahead of trailing blank lines. With the header at 3, keys at 4 and 5 and a blank at 6, it is
    // inserted at 6; in an empty section it goes right below the header.
    qsizetype lastKey = header;
    bool replaced = false;
    for (qsizetype i = header + 1; i < lines.size() && !SectionOfLine(lines[i]); ++i) {
      const QString t = lines[i].trimmed();
      if (t.isEmpty() || t.startsWith(u';')) continue;
      lastKey = i;
      const qsizetype eq = t.indexOf(u'=');
      if (eq > 0 && VeskUpperAscii(t.left(eq).trimmed()) == upperKey) {
        lines[i] = t.left(eq).trimmed() + u'=' + OneLine(value);  // the file's spelling of the key stays
        replaced = true;
        break;
      }
    }
    if (!replaced) lines.insert(lastKey + 1, line);
  }
  // Every line break becomes "\r\n", whatever the file used before.
  const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");

  if (!p_FileName.isEmpty()) {
    // This throws on failure, before the new text is parsed, so the object still holds what was
    // read from the file.
    VeskWriteWholeFile(p_FileName, Encode(text));
  }
  Parse(text);
}

// The value is written in decimal, also over one that stood in hexadecimal.
void TLegacyIniFile::WriteInteger(const QString& section, const QString& ident, qint32 value) {
  WriteString(section, ident, QString::number(value));
}

void TLegacyIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
  WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}
