/*
 * Shows a running wait on a status line and under a wait cursor, then puts both back. p_Waiting
 * pairs the two halves, so the cursor is set and restored once per wait.
 */
#include "ZuviVeduvOfficeStartProgress.h"

#include <QApplication>

ZuviVeduvOfficeStartProgress::~ZuviVeduvOfficeStartProgress() { Finish(); }

void ZuviVeduvOfficeStartProgress::Update() {
  VeskProgressClass::Update();
  if (position() >= max()) return Finish();
  if (!p_Waiting) {
    p_Waiting = true;
    // Saved on the first update only; later the line holds the wait's own text.
    if (p_Line) p_Before = p_Line->text();
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  if (!p_Line) return;
  p_Line->setText(QStringLiteral("%1: %2 s of at most %3 s").arg(caption()).arg(position()).arg(max()));
  p_Line->repaint();
}

void ZuviVeduvOfficeStartProgress::Finish() {
  if (!p_Waiting) return;
  p_Waiting = false;
  QApplication::restoreOverrideCursor();
  // The window may have written its line meanwhile; only the wait's own
  // text goes.
  if (p_Line && p_Line->text().startsWith(caption())) p_Line->setText(p_Before);
}
