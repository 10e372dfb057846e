#pragma once
// Reader and writer of the older ini-based files (old text settings, old plan
// and load files, lock files). Sections and keys compare ignoring case, as the
// files were written on Windows; a blank section or key answers the default
// without asking the file.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TLegacyIniFile {
 public:
  // Reads the whole file; a missing or unreadable file reads as empty.
  explicit TLegacyIniFile(const QString& fileName);
  // From text already in memory (the same rules).
  static TLegacyIniFile FromText(const QString& text);

  QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
  qint32 ReadInteger(const QString& section, const QString& ident, qint32 defaultValue) const;
  bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
  double ReadReal(const QString& section, const QString& ident, double defaultValue) const;
  // The key names of a section in file order; cleared for a blank section.
  void ReadSection(const QString& section, QStringList& strings) const;
  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& ident) const;

  // Each write reads the file afresh, changes the one value (a new key goes
  // after the last key of its section, a new section at the end), keeps every
  // other line, comment and section as it stands and replaces the file
  // atomically, lines ending CR LF, in the file's own encoding. A blank
  // section or key writes nothing; line breaks in a value become blanks so a
  // value cannot add keys or sections. A failed write raises EFileWriteError
  // and leaves the file as it was. A reader made from text changes only its
  // memory.
  void WriteString(const QString& section, const QString& ident, const QString& value);
  void WriteInteger(const QString& section, const QString& ident, qint32 value);
  // "1" or "0".
  void WriteBool(const QString& section, const QString& ident, bool value);

  const QString& fileName() const { return p_FileName; }

 private:
  enum class Encoding { Utf8, Utf8Mark, Utf16Mark, Windows1252 };
  TLegacyIniFile() = default;
  void Parse(const QString& text);
  QByteArray Encode(const QString& text) const;
  const QString* Find(const QString& section, const QString& ident) const;

  struct Section {
    QString name;
    std::vector<std::pair<QString, QString>> keys;  // in file order
    QHash<QString, int> index;                      // upper-cased key -> first position
  };
  QString p_FileName;
  QString p_Text;  // the whole text, for writing back what is not changed
  Encoding p_Encoding = Encoding::Windows1252;
  std::vector<Section> p_Sections;
  QHash<QString, int> p_SectionIndex;  // upper-cased name -> first section
};

// Reads a whole text file of the older programs: UTF-8 or UTF-16 with a
// byte-order mark, UTF-8 when valid, else the single-byte Windows text.
QString ReadLegacyTextFile(const QString& fileName, bool* ok = nullptr);
// Single-byte Windows text (code page 1252) of the older programs.
QString DecodeWindows1252(const QByteArray& bytes);
