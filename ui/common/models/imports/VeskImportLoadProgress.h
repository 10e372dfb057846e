#pragma once
// The progress of reading a source into an import's folder bar while it
// lasts: the bar's title panel is widened to 240 pixels for the messages
// and the folder panel holds the progress; afterwards both are as before.
#include <QLabel>
#include <QStatusBar>

#include <memory>

class VeskProgressClass;
class VeskStatusBarProgress;

class VeskImportLoadProgress {
 public:
  VeskImportLoadProgress(QStatusBar* bar, QLabel* folder);
  ~VeskImportLoadProgress();
  VeskImportLoadProgress(const VeskImportLoadProgress&) = delete;
  VeskImportLoadProgress& operator=(const VeskImportLoadProgress&) = delete;
  VeskProgressClass* progress() const;

 private:
  QLabel *p_Title = nullptr, *p_Folder = nullptr;
  QString p_TitleText, p_FolderText;
  int p_TitleWidth = 0;
  std::unique_ptr<VeskStatusBarProgress> p_Progress;
};
