/*
 * Decodes a file to text and parses it once into sections in file order, each with a hash from
 * upper-cased key to position. ReadBool builds on ReadInteger, and ReadInteger and ReadReal build
 * on ReadString, so their default answers a missing key, an empty value and text that does not
 * convert. The read methods are const and work on the parsed data, not on the file.
 */
#include "VeskLegacyIniFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "VeskClassRegistry.h"
#include "VeskExceptions.h"
#include "VeskXMLWriter.h"

namespace {
// Only the space character counts as blank: an empty string is blank, a tab is not.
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
    // Only 0x80 to 0x9F go through the table: 0x85 takes high[5], U+2026, while 0xE9 stays U+00E9.
    d[i] = QChar(c >= 0x80 && c < 0xA0 ? high[c - 0x80] : char16_t(c));
  }
  return s;
}

QString ReadLegacyTextFile(const QString& fileName, bool* ok) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return QString();
  }
  // Reports that the file opened; an empty file also sets it to true.
  if (ok) *ok = true;
  const QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  if (bytes.startsWith("\xFF\xFE"))
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
  // Stateless makes a sequence cut off at the end of the data an error instead of input held for a
  // next call, so such text falls through to the single-byte decoding.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return DecodeWindows1252(bytes);
}

TLegacyIniFile::TLegacyIniFile(const QString& fileName) : p_FileName(fileName) {
  Parse(ReadLegacyTextFile(fileName));
}

TLegacyIniFile TLegacyIniFile::FromText(const QString& text) {
  TLegacyIniFile ini;
  ini.Parse(text);
  return ini;
}

void TLegacyIniFile::Parse(const QString& text) {
  // Points into p_Sections, which may move its elements when it grows, so each header line sets it
  // anew. For the same reason the indexes hold positions, not pointers.
  Section* current = nullptr;
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[')) {
      const qsizetype close = line.indexOf(u']');
      // Without a closing bracket the rest of the line is the name; text after the bracket is
      // ignored, so "[A] x" opens section A.
      const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
      const QString key = VeskUpperAscii(name);
      auto it = p_SectionIndex.constFind(key);
      if (it == p_SectionIndex.constEnd()) {
        p_Sections.push_back({name, {}, {}});
        p_SectionIndex.insert(key, int(p_Sections.size()) - 1);
        current = &p_Sections.back();
      } else {
        current = &p_Sections[size_t(*it)];  // a repeated section continues the first
      }
      continue;
    }
    if (!current) continue;
    const qsizetype eq = line.indexOf(u'=');
    // Drops lines without "=" and lines with nothing before it.
    if (eq <= 0) continue;
    const QString ident = line.left(eq).trimmed();
    QString value = line.mid(eq + 1).trimmed();
    // The size test keeps a lone quote from counting as both ends. Spaces inside the quotes
    // survive, since trimming came before.
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
      value = value.mid(1, value.size() - 2);
    const QString key = VeskUpperAscii(ident);
    if (current->index.contains(key)) continue;  // the first of a repeated key counts
    current->keys.emplace_back(ident, value);
    current->index.insert(key, int(current->keys.size()) - 1);
  }
}

// The pointer leads into p_Sections and is good only while this object lives and is not parsed
// again.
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
  // A key that is present with an empty value gives the empty text, not the default.
  return v ? *v : defaultValue;
}

// Hexadecimal is read unsigned and then cast, so $1F gives 31 and $FFFFFFFF gives -1.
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

// Any integer but 0 is true; a word such as "true" is no integer and gives the default.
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

void TLegacyIniFile::ReadSection(const QString& section, QStringList& strings) const {
  // Cleared before the checks, so an unknown section leaves the list empty too.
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
