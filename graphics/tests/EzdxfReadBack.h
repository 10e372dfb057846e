#pragma once
// What ezdxf (Debian's python3-ezdxf, a reader not written here) reads of a
// DXF file: its version, the kind and layer of each model-space entity, the
// text of each TEXT and MTEXT (escapes and paragraph codes read), and what
// its audit of the drawing as read finds: the fixes it would make and the
// errors it cannot mend. A file it cannot read leaves failure set, with
// its error's last line.
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ezdxf_readback {

struct Read {
  QString version;
  QStringList entities;  // "KIND layer"
  QStringList texts;
  int fixes = -1, errors = -1;
  QStringList fixed;  // what each fix was for
  QString failure;
};

inline Read EzdxfRead(const QString& file) {
  Read r;
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-I"), QStringLiteral("-c"),
                QStringLiteral("import sys, ezdxf\n"
                               "from ezdxf.lldxf.encoding import decode_dxf_unicode\n"
                               "d = ezdxf.readfile(sys.argv[1])\n"
                               "print('VERSION', d.dxfversion)\n"
                               "for e in d.modelspace(): print('ENTITY', e.dxftype(), e.dxf.layer)\n"
                               "for e in d.modelspace().query('TEXT'): print('TEXT', decode_dxf_unicode(e.dxf.text))\n"
                               "for e in d.modelspace().query('MTEXT'):\n"
                               "    print('TEXT', decode_dxf_unicode(e.plain_text()))\n"
                               "a = d.audit()\n"
                               "for f in a.fixes: print('FIXED', f.message.replace('\\n', ' '))\n"
                               "print('AUDIT', len(a.fixes), len(a.errors))\n"),
                QFileInfo(file).absoluteFilePath()});
  if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
    r.failure = QStringLiteral("failed: ") + QString::fromUtf8(python.readAllStandardError()).trimmed().split(u'\n').last();
    return r;
  }
  for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
    const QString head = line.section(u' ', 0, 0), rest = line.section(u' ', 1);
    if (head == QLatin1String("VERSION")) r.version = rest;
    if (head == QLatin1String("ENTITY")) r.entities << rest;
    if (head == QLatin1String("TEXT")) r.texts << rest;
    if (head == QLatin1String("FIXED")) r.fixed << rest;
    if (head == QLatin1String("AUDIT")) {
      r.fixes = rest.section(u' ', 0, 0).toInt();
      r.errors = rest.section(u' ', 1, 1).toInt();
    }
  }
  return r;
}

}  // namespace ezdxf_readback
