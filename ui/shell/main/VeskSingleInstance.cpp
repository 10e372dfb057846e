#include "VeskSingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr char kActivate[] = "activate\n";
}

VeskSingleInstance::VeskSingleInstance(const QString& folder, QObject* parent) : QObject(parent) {
  QDir().mkpath(folder);
  p_SocketName = QDir(folder).filePath(QStringLiteral("zuriruvoz.socket"));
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

bool VeskSingleInstance::TryToBeFirst() {
  if (p_Lock->tryLock(0)) {
    // A socket left by a crashed run would refuse the listen.
    QLocalServer::removeServer(p_SocketName);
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
    p_Server->listen(p_SocketName);
    return true;
  }
  QLocalSocket socket;
  socket.connectToServer(p_SocketName);
  if (socket.waitForConnected(2000)) {
    socket.write(kActivate);
    socket.waitForBytesWritten(2000);
    socket.waitForDisconnected(1000);
  }
  return false;
}
