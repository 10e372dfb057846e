#include "VeskImportLoadProgress.h"

#include "VeskStatusBarProgress.h"

VeskImportLoadProgress::VeskImportLoadProgress(QStatusBar* bar, QLabel* folder) : p_Folder(folder) {
  // The title is the bar's first label (the folder bar of the imports).
  for (QLabel* label : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label != folder) {
      p_Title = label;
      break;
    }
  if (!p_Title || !p_Folder) return;
  p_TitleText = p_Title->text();
  p_FolderText = p_Folder->text();
  p_TitleWidth = p_Title->width();
  p_Title->setFixedWidth(std::max(240, p_TitleWidth));
  p_Progress = std::make_unique<VeskStatusBarProgress>(bar, p_Title, p_Folder);
}

VeskImportLoadProgress::~VeskImportLoadProgress() {
  if (!p_Progress) return;
  p_Progress.reset();
  p_Title->setFixedWidth(p_TitleWidth);
  p_Title->setText(p_TitleText);
  p_Folder->setText(p_FolderText);
}

VeskProgressClass* VeskImportLoadProgress::progress() const { return p_Progress.get(); }
