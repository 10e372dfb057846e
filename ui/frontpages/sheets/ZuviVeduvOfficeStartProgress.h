#pragma once
// The spreadsheet windows' progress while the office starts (a first start
// can take a minute or two): the window's status line says how long it has
// waited and for how long it may, under a wait cursor, and then shows what
// it showed before. Only the line is repainted: no other event is handled
// while the engine waits, so nothing calls the engine again meanwhile.
#include <QLabel>
#include <QPointer>
#include <QString>

#include "VeskProgress.h"

class ZuviVeduvOfficeStartProgress : public VeskProgressClass {
 public:
  explicit ZuviVeduvOfficeStartProgress(QLabel* statusLine) : p_Line(statusLine) {}
  ~ZuviVeduvOfficeStartProgress() override;
  ZuviVeduvOfficeStartProgress(const ZuviVeduvOfficeStartProgress&) = delete;
  ZuviVeduvOfficeStartProgress& operator=(const ZuviVeduvOfficeStartProgress&) = delete;

  void Update() override;
  bool waiting() const { return p_Waiting; }

 private:
  void Finish();

  QPointer<QLabel> p_Line;
  QString p_Before;
  bool p_Waiting = false;
};
