#pragma once
// A database folder already in use holds a library file of its own or an
// older program's list: writing the defaults into it writes nothing and
// leaves that file as it was.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

// writeDefaults writes a folder's defaults and names the files it wrote.
inline void ExpectFoldersInUseLeftAlone(std::initializer_list<const char*> present,
                                        const std::function<QStringList(const QString&)>& writeDefaults) {
  for (const char* name : present) {
    SCOPED_TRACE(name);
    QTemporaryDir folder;
    QFile own(folder.filePath(QLatin1String(name)));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    EXPECT_EQ(writeDefaults(folder.path()), QStringList());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("mine"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
  }
}
