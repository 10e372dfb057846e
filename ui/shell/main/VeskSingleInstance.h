#pragma once
// One running suite per user. The first start holds a lock file and listens
// on a local socket only this user can reach; a second start finds the
// lock, asks the first to bring its window to the front and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class VeskSingleInstance : public QObject {
  Q_OBJECT
 public:
  // folder: where the lock and the socket live (the user's runtime folder).
  explicit VeskSingleInstance(const QString& folder, QObject* parent = nullptr);
  ~VeskSingleInstance() override;
  // True when this process is the first; otherwise the first was asked to
  // come to the front (false is returned also when it could not be reached).
  bool TryToBeFirst();
  // Called in the first process when a second start asks for the window.
  std::function<void()> onActivate;

  // The user's runtime folder for the lock and socket.
  static QString StandardFolder();

 private:
  bool SocketFolderSafe(const QString& name) const;

  // Where the first listens: the first of these it could.
  QStringList p_SocketNames;
  std::unique_ptr<QLockFile> p_Lock;
  std::unique_ptr<QLocalServer> p_Server;
};
