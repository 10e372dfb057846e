#pragma once
// Picture files, in a folder of their own, that a guarded reader must pass
// over beside one it must read: "red.png" (8 x 8, red), "huge.png" (the same
// picture, sparse past its end to beyond the size limit), "folder.png" (a
// folder) and "pipe.png" (a FIFO whose watch sees whether anything opened it).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "FifoReadWatch.h"
#include "VeskLibraryFile.h"

struct TRefusedPictureFiles {
  TRefusedPictureFiles() {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QFile huge(dir.filePath(QStringLiteral("huge.png")));
    made = fifo.made() && red.save(dir.filePath(QStringLiteral("red.png"))) && red.save(huge.fileName()) &&
           huge.resize(kLibraryFileSizeLimit + 1) && QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
  }
  QString path() const { return dir.path(); }
  QTemporaryDir dir;
  TFifoReadWatch fifo{dir.filePath(QStringLiteral("pipe.png"))};
  bool made = false;
};
