#include "VeskSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr char kActivate[] = "activate\n";

// The bytes a Unix socket's path may hold (without its closing nul).
constexpr qsizetype kSocketPathBytes = sizeof(sockaddr_un::sun_path) - 1;

bool FitsSocketPath(const QString& path) { return QFile::encodeName(path).size() <= kSocketPathBytes; }

// The folder, made when missing, is one only this user can enter: a folder,
// not a link, owned by the user and closed to everyone else. In the shared
// temporary folder another user could otherwise put a socket of theirs
// where a second start looks.
bool OwnClosedFolder(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  ::mkdir(name.constData(), 0700);
  struct stat st {};
  return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}
}  // namespace

VeskSingleInstance::VeskSingleInstance(const QString& folder, QObject* parent) : QObject(parent) {
  QDir().mkpath(folder);
  // The socket beside the lock; where that path is too long for a socket
  // (a deep runtime folder) or listen() refuses it, in a folder of this
  // user's own under the temporary folder, or under /tmp when that is deep
  // too. Those are named after the folder they stand for: every start over
  // it looks there, and a start over another folder does not.
  const QString own = QDir(folder).absolutePath();
  p_SocketNames << QDir(own).filePath(QStringLiteral("zuriruvoz.socket"));
  const QString leaf =
      QStringLiteral("zuriruvoz-%1/").arg(getuid()) +
      QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(own), QCryptographicHash::Sha256).toHex().left(24)) +
      QStringLiteral(".socket");
  for (const QString& base : {QDir::tempPath(), QStringLiteral("/tmp")}) p_SocketNames << QDir(base).filePath(leaf);
  p_SocketNames.removeDuplicates();
  p_SocketNames.removeIf([](const QString& name) { return !FitsSocketPath(name); });
  p_Lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("zuriruvoz.lock")));
  p_Lock->setStaleLockTime(0);
}

VeskSingleInstance::~VeskSingleInstance() {
  if (p_Server) p_Server->close();
}

QString VeskSingleInstance::StandardFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return QDir(folder).filePath(QStringLiteral("ZURIruvoz"));
}

// A socket not beside the lock is in a folder that is the user's alone.
bool VeskSingleInstance::SocketFolderSafe(const QString& name) const {
  const QString folder = QFileInfo(name).absolutePath();
  return folder == QFileInfo(p_Lock->fileName()).absolutePath() || OwnClosedFolder(folder);
}

bool VeskSingleInstance::TryToBeFirst() {
  if (p_Lock->tryLock(0)) {
    p_Server = std::make_unique<QLocalServer>();
    p_Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(p_Server.get(), &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* socket = p_Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
          // Only the one request is understood; anything else is ignored.
          if (socket->readAll().startsWith(kActivate) && onActivate) onActivate();
          socket->disconnectFromServer();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    for (const QString& name : std::as_const(p_SocketNames)) {
      if (!SocketFolderSafe(name)) continue;
      // A socket left by a crashed run would refuse the listen.
      QLocalServer::removeServer(name);
      if (p_Server->listen(name)) return true;
    }
    // The lock still makes this start the first.
    qWarning("A second start cannot bring this one forward: no socket could listen (%s)",
             qPrintable(p_Server->errorString()));
    return true;
  }
  for (const QString& name : std::as_const(p_SocketNames)) {
    if (!SocketFolderSafe(name)) continue;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(2000)) {
      socket.write(kActivate);
      socket.waitForBytesWritten(2000);
      socket.waitForDisconnected(1000);
      return false;
    }
  }
  return false;
}
