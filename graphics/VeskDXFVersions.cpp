#include "VeskDXFVersions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "VeskExceptions.h"

namespace {

// Debian's python3-ezdxf is a module of Debian's own Python; another
// Python on the path (a user's) does not have it.
const QString kDXFConverterPython = QStringLiteral("/usr/bin/python3");
const QString kDXFEzdxfModule = QStringLiteral("/usr/lib/python3/dist-packages/ezdxf/__init__.py");

// The converter: the source, the target and the version come as its
// arguments, never as code.
// The drawing is audited before it is saved (dxflib's owner handles are
// not the later versions' own, and its root dictionary lacks entries they
// need), so that the file saved needs no fix when it is read again; what
// the audit cannot mend refuses the conversion, its first error named.
const char* const kDXFConvertScript = R"(import sys
import ezdxf
source, target, version = sys.argv[1:4]
doc = ezdxf.readfile(source)
doc.dxfversion = version
auditor = doc.audit()
if auditor.has_errors:
    sys.exit("the drawing has an error the converter cannot mend: " + auditor.errors[0].message)
doc.saveas(target)
)";

[[noreturn]] void RefuseDXFVersion(const QString& fileName, const QString& why) {
  throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": %2").arg(fileName, why));
}

}  // namespace

QByteArray DXFVersionCode(TVeskDXFVersion version) {
  switch (version) {
    case TVeskDXFVersion::R2004: return "AC1018";
    case TVeskDXFVersion::R2007: return "AC1021";
    case TVeskDXFVersion::R2000: break;
  }
  return "AC1015";
}

QString DXFVersionName(TVeskDXFVersion version) {
  switch (version) {
    case TVeskDXFVersion::R2004: return QStringLiteral("2004");
    case TVeskDXFVersion::R2007: return QStringLiteral("2007");
    case TVeskDXFVersion::R2000: break;
  }
  return QStringLiteral("2000");
}

bool DXFLaterVersionsAvailable(QString* whyNot) {
  QString why;
  if (!QFileInfo(kDXFConverterPython).isExecutable())
    why = QStringLiteral("the system's Python (%1), which converts DXF files to the later versions, is not installed")
              .arg(kDXFConverterPython);
  else if (!QFileInfo(kDXFEzdxfModule).isFile())
    why = QStringLiteral("the package python3-ezdxf, which converts DXF files to the later versions, is not installed");
  if (whyNot) *whyNot = why;
  return why.isEmpty();
}

QByteArray ConvertDXFVersion(const QByteArray& dxf2000, TVeskDXFVersion version, const QString& fileName,
                             const TVeskDXFConvertCancel& cancelled) {
  if (version == TVeskDXFVersion::R2000) return dxf2000;
  const QString name = QStringLiteral("DXF ") + DXFVersionName(version);
  QString whyNot;
  if (!DXFLaterVersionsAvailable(&whyNot)) RefuseDXFVersion(fileName, QStringLiteral("%1 cannot be written: %2").arg(name, whyNot));
  // The child sees only files of its own folder, by absolute paths: no
  // name of the user's reaches it, none can read as an option.
  QTemporaryDir folder;
  if (!folder.isValid()) RefuseDXFVersion(fileName, QStringLiteral("no temporary folder can be made"));
  const QString source = QDir(folder.path()).absoluteFilePath(QStringLiteral("source.dxf"));
  const QString target = QDir(folder.path()).absoluteFilePath(QStringLiteral("target.dxf"));
  {
    QFile f(source);
    if (!f.open(QIODevice::WriteOnly) || f.write(dxf2000) != dxf2000.size())
      RefuseDXFVersion(fileName, QStringLiteral("no temporary file can be written"));
  }
  QProcess python;
  python.setProcessChannelMode(QProcess::SeparateChannels);
  python.setWorkingDirectory(folder.path());
  // -I: isolated, no environment variables, user site or working folder on
  // its path.
  python.start(kDXFConverterPython, {QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(kDXFConvertScript), source, target,
                         QString::fromLatin1(DXFVersionCode(version))});
  if (!python.waitForStarted(kDXFConvertLimitMs))
    RefuseDXFVersion(fileName, QStringLiteral("the converter to %1 cannot be started: %2").arg(name, python.errorString()));
  const auto stop = [&] {
    python.kill();
    python.waitForFinished(3000);
  };
  QElapsedTimer running;
  running.start();
  while (python.state() != QProcess::NotRunning && !python.waitForFinished(50)) {
    if (cancelled && cancelled()) {
      stop();
      throw EDXFConversionCancelled(
          QStringLiteral("The file \"%1\" was not saved: its conversion to %2 was cancelled.").arg(fileName, name));
    }
    if (running.elapsed() > kDXFConvertLimitMs) {
      stop();
      RefuseDXFVersion(fileName,
                       QStringLiteral("the converter to %1 did not finish within %2 s").arg(name).arg(kDXFConvertLimitMs / 1000));
    }
  }
  if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
    // Its last line names the error.
    const QStringList lines = QString::fromLocal8Bit(python.readAllStandardError()).trimmed().split(u'\n');
    RefuseDXFVersion(fileName, QStringLiteral("the converter to %1 failed: %2").arg(name, lines.last().trimmed()));
  }
  QFile written(target);
  if (!written.open(QIODevice::ReadOnly)) RefuseDXFVersion(fileName, QStringLiteral("the converter to %1 wrote no file").arg(name));
  return written.readAll();
}
