#pragma once
// Reader of the older ini-based files (old text settings, old plan and load
// files, lock files). Sections and keys compare ignoring case, as the files
// were written on Windows; a blank section or key answers the default without
// asking the file.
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

  const QString& fileName() const { return p_FileName; }

 private:
  TLegacyIniFile() = default;
  void Parse(const QString& text);
  const QString* Find(const QString& section, const QString& ident) const;

  struct Section {
    QString name;
    std::vector<std::pair<QString, QString>> keys;  // in file order
    QHash<QString, int> index;                      // upper-cased key -> first position
  };
  QString p_FileName;
  std::vector<Section> p_Sections;
  QHash<QString, int> p_SectionIndex;  // upper-cased name -> first section
};

// Reads a whole text file of the older programs: UTF-8 or UTF-16 with a
// byte-order mark, UTF-8 when valid, else the single-byte Windows text.
QString ReadLegacyTextFile(const QString& fileName, bool* ok = nullptr);
// Single-byte Windows text (code page 1252) of the older programs.
QString DecodeWindows1252(const QByteArray& bytes);
