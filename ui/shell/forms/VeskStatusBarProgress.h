#pragma once
// Progress shown in a window's status bar: one panel shows the caption with
// the percentage done, another holds a progress bar. The file loaders and
// long operations report through the VeskProgressClass this derives from.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRect>
#include <QStatusBar>

#include "VeskProgress.h"


enum TProgressVAlign { _prTop, _prCenter, _prBottom, _prClient };

// Where the bar goes in the progress panel's rectangle (inclusive edges, as
// the panel reports them): as wide as the panel, Height high, placed by VAlign.
QRect ProgressBarRect(const QRect& panel, int height, TProgressVAlign vAlign);

class VeskStatusBarProgress : public VeskProgressClass {
 public:
  // The two panels are the status bar's own labels; neither is owned.
  VeskStatusBarProgress(QStatusBar* statusBar, QLabel* messagePanel, QLabel* progressPanel);
  // Shows the last state once more, then empties both panels.
  ~VeskStatusBarProgress() override;
  VeskStatusBarProgress(const VeskStatusBarProgress&) = delete;
  VeskStatusBarProgress& operator=(const VeskStatusBarProgress&) = delete;

  int height() const { return p_Height; }
  void setHeight(int value) { p_Height = value; }
  TProgressVAlign vAlign() const { return p_VAlign; }
  void setVAlign(TProgressVAlign value) { p_VAlign = value; }

  // Writes the message panel and draws the bar at once.
  void Update() override;

  QProgressBar* bar() const;

 private:
  // The window may free its status bar first: every link is guarded.
  QPointer<QStatusBar> p_StatusBar;
  QPointer<QLabel> p_MessagePanel;
  QPointer<QLabel> p_ProgressPanel;
  QPointer<QProgressBar> p_Bar;  // a child of the progress panel, freed with it
  int p_Height;
  TProgressVAlign p_VAlign = _prCenter;
};
