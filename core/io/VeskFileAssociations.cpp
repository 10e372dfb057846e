/*
 * Registers file extensions with a freedesktop.org desktop by keeping two files in the user's data
 * home: a MIME package, which is also the record of what is registered, and one desktop entry. A
 * registration reads the package back into entries, adds or replaces the given extensions and
 * writes both files from that list. A lookup goes from the extension to its type in the package,
 * from the type to the desktop entry's MimeType line, and from there to the program in Exec.
 * Writers and readers depend on each other's format, so the escaping and unescaping functions have
 * to change together.
 */
#include "VeskFileAssociations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

#include "VeskFileWriter.h"

namespace {

// Marks a type as ours: MakeEntry puts it before the extension and ReadPackage skips every type
// without it, so changing it drops the entries of packages already written.
const QString kMimePrefix = QStringLiteral("application/x-zuriruvoz-");
const QString kMimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

struct SystemType {
  const char* ext;
  const char* comment;
};

// Extensions listed here get their own description and are declared as XML; others get a generic
// comment. Lookups compare in lower case, so the spelling here shows only in
// SystemFileTypeExtensions.
const SystemType kSystemTypes[] = {
    {"3VJB", "ZURIruvoz job"},
    {"3BDK", "ZURIruvoz composite slab model"},
    {"3BRC", "ZURIruvoz bracing and framing plan model"},
    {"3NBM", "ZURIruvoz beam/column model"},
    {"3CON", "ZURIruvoz steel connection model"},
    {"3FOT", "ZURIruvoz footing model"},
    {"3FNT", "ZURIruvoz front pages model"},
    {"3NLD", "ZURIruvoz load model"},
    {"3WND", "ZURIruvoz wind model"},
};

struct MimeEntry {
  QString ext;  // lower case, without dot
  QString type;
  QString comment;
  bool xml = false;  // sub-class of application/xml
};

// Accepts 1 to 32 ASCII letters, digits, '_', '-' and '+'. The extension becomes part of a MIME
// type, a glob pattern and the ';'-separated MimeType line, so dots, blanks, wildcards and
// semicolons must not get through.
bool ValidExtension(const QString& ext) {
  if (ext.isEmpty() || ext.size() > 32) return false;
  for (const QChar c : ext) {
    const char16_t u = c.unicode();
    const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
                    u == u'-' || u == u'+';
    if (!ok) return false;
  }
  return true;
}

// Takes off surrounding blanks and one leading dot: " .3NBM" gives "3NBM". A second dot stays and
// makes ValidExtension refuse the name. Case is kept.
QString NormalExtension(const QString& ext) {
  QString e = ext.trimmed();
  if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
  return e;
}

QString DataHomeOf(const VeskFileAssociationOptions& options) {
  return options.DataHome.isEmpty() ? XdgDataHome() : options.DataHome;
}

const SystemType* FindSystemType(const QString& lowerExt) {
  for (const SystemType& t : kSystemTypes)
    if (QString::fromLatin1(t.ext).toLower() == lowerExt) return &t;
  return nullptr;
}

// Type and glob are in lower case, so an extension has one entry whatever its spelling: "3NBM"
// gives application/x-zuriruvoz-3nbm and the table's comment, while "abc", which the table lacks,
// gives "ZURIruvoz file (.ABC)" and no XML parent.
MimeEntry MakeEntry(const QString& ext) {
  MimeEntry e;
  e.ext = ext.toLower();
  e.type = kMimePrefix + e.ext;
  if (const SystemType* t = FindSystemType(e.ext)) {
    e.comment = QString::fromLatin1(t->comment);
    e.xml = true;
  } else {
    e.comment = QStringLiteral("ZURIruvoz file (.%1)").arg(ext.toUpper());
  }
  return e;
}

// The entries of our package file as it stands (none when missing or unreadable).
std::vector<MimeEntry> ReadPackage(const QString& file) {
  std::vector<MimeEntry> out;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&f);
  MimeEntry current;
  bool inType = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("mime-type")) {
        // Starts afresh at each type, or the glob and comment of the one before would carry over.
        current = MimeEntry();
        current.type = xml.attributes().value(QLatin1String("type")).toString();
        inType = current.type.startsWith(kMimePrefix);
      } else if (inType && xml.name() == QLatin1String("glob")) {
        const QString pattern = xml.attributes().value(QLatin1String("pattern")).toString();
        if (pattern.startsWith(QLatin1String("*.")) && current.ext.isEmpty()) current.ext = pattern.mid(2).toLower();
      } else if (inType && xml.name() == QLatin1String("comment") &&
                 xml.attributes().value(QLatin1String("xml:lang")).isEmpty()) {
        current.comment = xml.readElementText();
      } else if (inType && xml.name() == QLatin1String("sub-class-of")) {
        current.xml = xml.attributes().value(QLatin1String("type")) == QLatin1String("application/xml");
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("mime-type")) {
      // An entry is kept only at its closing tag, when it is complete; a type without a usable
      // glob is dropped.
      if (inType && ValidExtension(current.ext)) out.push_back(current);
      inType = false;
    }
  }
  // A package that breaks off or is malformed counts as empty; the part read before the error is
  // not used.
  if (xml.hasError()) out.clear();
  return out;
}

// An attribute must be written directly after its element, because the writer holds a start tag
// open only until other content follows. The writer also does the XML escaping.
QByteArray PackageText(const std::vector<MimeEntry>& entries) {
  QByteArray text;
  QXmlStreamWriter xml(&text);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("mime-info"));
  xml.writeDefaultNamespace(kMimeNamespace);
  for (const MimeEntry& e : entries) {
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), e.type);
    xml.writeTextElement(QStringLiteral("comment"), e.comment);
    if (e.xml) {
      xml.writeEmptyElement(QStringLiteral("sub-class-of"));
      xml.writeAttribute(QStringLiteral("type"), QStringLiteral("application/xml"));
    }
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + e.ext);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  return text;
}

// Escapes a desktop-file string value.
QString EscapeDesktopValue(const QString& value) {
  QString out;
  out.reserve(value.size() + 8);
  for (const QChar c : value) {
    switch (c.unicode()) {
      case u'\\':
        out += QStringLiteral("\\\\");
        break;
      case u'\n':
        out += QStringLiteral("\\n");
        break;
      case u'\r':
        out += QStringLiteral("\\r");
        break;
      case u'\t':
        out += QStringLiteral("\\t");
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Undoes EscapeDesktopValue and also reads \s as a blank, which that function does not write. An
// unknown escape keeps its backslash, and so does a lone one at the end.
QString UnescapeDesktopValue(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    if (c != QLatin1Char('\\') || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar n = value.at(++i);
    switch (n.unicode()) {
      case u's':
        out += QLatin1Char(' ');
        break;
      case u'n':
        out += QLatin1Char('\n');
        break;
      case u't':
        out += QLatin1Char('\t');
        break;
      case u'r':
        out += QLatin1Char('\r');
        break;
      case u'\\':
        out += QLatin1Char('\\');
        break;
      default:
        out += QLatin1Char('\\');
        out += n;
    }
  }
  return out;
}

// Built from all entries but with a single Exec line: the program given in the latest registration
// opens every type listed, also those registered earlier with another program.
QByteArray DesktopText(const QString& exeName, const QString& iconName, const std::vector<MimeEntry>& entries) {
  QString mimeTypes;
  for (const MimeEntry& e : entries) mimeTypes += e.type + QLatin1Char(';');
  QString text;
  text += QStringLiteral("[Desktop Entry]\n");
  text += QStringLiteral("Type=Application\n");
  text += QStringLiteral("Version=1.5\n");
  text += QStringLiteral("Name=ZURIruvoz\n");
  text += QStringLiteral("GenericName=Structural design\n");
  text += QStringLiteral(
      "Comment=Structural design of building elements to the Australian and New Zealand standards\n");
  text += QStringLiteral("Exec=") + DesktopExecLine(exeName) + QLatin1Char('\n');
  if (!iconName.isEmpty()) text += QStringLiteral("Icon=") + EscapeDesktopValue(iconName) + QLatin1Char('\n');
  text += QStringLiteral("Terminal=false\n");
  text += QStringLiteral("Categories=Science;Engineering;\n");
  text += QStringLiteral("MimeType=") + mimeTypes + QLatin1Char('\n');
  return text.toUtf8();
}

// The folder is made first because a first registration may find no applications or mime/packages
// folder. error may be null and is set only on failure.
bool WriteWhole(const QString& file, const QByteArray& bytes, QString* error) {
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
    if (error) *error = QStringLiteral("Cannot create the folder of \"%1\".").arg(file);
    return false;
  }
  const QString reason = VeskReplaceFileWith(file, bytes);
  if (!reason.isEmpty()) {
    if (error) *error = QStringLiteral("Cannot write \"%1\": %2").arg(file, reason);
    return false;
  }
  return true;
}

// Each tool is optional and gets its own folder: mime, the parent of packages, or applications.
// Call this after both files are written, since the tools read them.
void NotifyDesktop(const QString& dataHome) {
  const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (!mime.isEmpty()) QProcess::startDetached(mime, {dataHome + QStringLiteral("/mime")});
  const QString apps = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
  if (!apps.isEmpty()) QProcess::startDetached(apps, {dataHome + QStringLiteral("/applications")});
}

// Adds the extensions to our package and rewrites both files.
bool Register(const QStringList& exts, const QString& exeName, const VeskFileAssociationOptions& options,
              QString* error) {
  if (exeName.isEmpty()) {
    if (error) *error = QStringLiteral("No program path.");
    return false;
  }
  const QString dataHome = DataHomeOf(options);
  if (dataHome.isEmpty()) {
    if (error) *error = QStringLiteral("No XDG data home (neither XDG_DATA_HOME nor HOME is set).");
    return false;
  }
  std::vector<MimeEntry> entries = ReadPackage(AssociationMimePackageFile(options));
  // All extensions are checked before anything is written, so one bad name leaves both files as
  // they were.
  for (const QString& raw : exts) {
    const QString ext = NormalExtension(raw);
    if (!ValidExtension(ext)) {
      if (error) *error = QStringLiteral("\"%1\" is no file extension.").arg(raw);
      return false;
    }
    const MimeEntry fresh = MakeEntry(ext);
    bool found = false;
    // An extension already in the package is replaced in its place, which keeps the order and
    // refreshes its comment; registering twice adds no second entry.
    for (MimeEntry& e : entries) {
      if (e.ext == fresh.ext) {
        e = fresh;
        found = true;
      }
    }
    if (!found) entries.push_back(fresh);
  }
  if (!WriteWhole(AssociationMimePackageFile(options), PackageText(entries), error)) return false;
  if (!WriteWhole(AssociationDesktopFile(options), DesktopText(exeName, options.IconName, entries), error))
    return false;
  if (options.Notify) NotifyDesktop(dataHome);
  return true;
}

}  // namespace

// A relative XDG_DATA_HOME is passed over, as the XDG base directory rules ask, and HOME is used.
// The result is empty when HOME is not set either; callers have to test for that.
QString XdgDataHome() {
  const QString env = qEnvironmentVariable("XDG_DATA_HOME");
  if (!env.isEmpty() && QDir::isAbsolutePath(env)) return QDir::cleanPath(env);
  const QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) return QString();
  return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

QString AssociationDesktopFile(const VeskFileAssociationOptions& options) {
  const QString home = DataHomeOf(options);
  return home.isEmpty() ? QString() : home + QStringLiteral("/applications/zuriruvoz.desktop");
}

QString AssociationMimePackageFile(const VeskFileAssociationOptions& options) {
  const QString home = DataHomeOf(options);
  return home.isEmpty() ? QString() : home + QStringLiteral("/mime/packages/zuriruvoz.xml");
}

QStringList SystemFileTypeExtensions() {
  QStringList out;
  for (const SystemType& t : kSystemTypes) out.append(QString::fromLatin1(t.ext));
  return out;
}

QString MimeTypeForExtension(const QString& ext) {
  const QString e = NormalExtension(ext);
  return ValidExtension(e) ? kMimePrefix + e.toLower() : QString();
}

bool RegisterFileTypeWithIcon(const QString& ext, const QString& exeName, int /*iconIndex*/,
                              const VeskFileAssociationOptions& options, QString* error) {
  return Register({ext}, exeName, options, error);
}

bool RegisterFileType(const QString& ext, const QString& exeName, const VeskFileAssociationOptions& options,
                      QString* error) {
  return Register({ext}, exeName, options, error);
}

bool RegisterSystemFileTypes(const QString& exeName, const VeskFileAssociationOptions& options, QString* error) {
  return Register(SystemFileTypeExtensions(), exeName, options, error);
}

// Finds the type in the package first, then reads the desktop entry line by line. Exec and
// MimeType may come in either order, so both are collected before the answer is given.
QString GetAssociatedProgram(const QString& extKey, const VeskFileAssociationOptions& options) {
  const QString ext = NormalExtension(extKey).toLower();
  if (!ValidExtension(ext)) return QString();
  QString type;
  for (const MimeEntry& e : ReadPackage(AssociationMimePackageFile(options)))
    if (e.ext == ext) type = e.type;
  if (type.isEmpty()) return QString();

  QFile f(AssociationDesktopFile(options));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  QString exec;
  bool listed = false;
  bool inEntry = false;
  for (const QByteArray& rawLine : f.readAll().split('\n')) {
    const QString line = QString::fromUtf8(rawLine).trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Other groups, such as desktop actions, can have an Exec line of their own; only the main
      // group counts.
      inEntry = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (!inEntry) continue;
    if (line.startsWith(QLatin1String("Exec="))) exec = line.mid(5);
    if (line.startsWith(QLatin1String("MimeType=")))
      listed = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(type);
  }
  return listed ? ProgramFromDesktopExec(exec) : QString();
}

// Works in two layers: quoting for the Exec argument, then escaping the whole as a string value.
// One backslash in a path so becomes four: a\b is a\\b after quoting and a\\\\b in the file. The %
// of %f is added after the loop, so it is not doubled.
QString DesktopExecLine(const QString& exeName) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : exeName) {
    switch (c.unicode()) {
      case u'"':
      case u'`':
      case u'$':
      case u'\\':
        quoted += QLatin1Char('\\');
        quoted += c;
        break;
      case u'%':
        quoted += QStringLiteral("%%");
        break;
      default:
        quoted += c;
    }
  }
  quoted += QStringLiteral("\" %f");
  return EscapeDesktopValue(quoted);
}

// Takes the layers off in reverse order: string escapes, then quotes, then doubled %. The value
// "/opt/my app/z" %f gives /opt/my app/z; without quotes the program ends at the first blank.
QString ProgramFromDesktopExec(const QString& execValue) {
  const QString exec = UnescapeDesktopValue(execValue.trimmed());
  QString program;
  if (exec.startsWith(QLatin1Char('"'))) {
    bool closed = false;
    for (qsizetype i = 1; i < exec.size(); ++i) {
      const QChar c = exec.at(i);
      if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
        program += exec.at(++i);
      } else if (c == QLatin1Char('"')) {
        closed = true;
        break;
      } else {
        program += c;
      }
    }
    // Without a closing quote there is no telling where the program ends.
    if (!closed) return QString();
  } else {
    const qsizetype blank = exec.indexOf(QLatin1Char(' '));
    program = blank < 0 ? exec : exec.left(blank);
  }
  program.replace(QStringLiteral("%%"), QStringLiteral("%"));
  return program;
}
