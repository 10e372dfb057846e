/*
 * Computes the percentage done and passes it with the caption to the installed painter whenever
 * one of the free functions below changes the position.
 */
#include "VeskProgress.h"

int VeskProgressClass::ratio() const {
  if (!p_RatioValid) {
    // Widened to 64 bits because the multiplication by 100 would overflow an int above about 21
    // million; position 50 in a range of 0 to 200 gives 25.
    p_Ratio = p_Max == p_Min ? 100 : int((qint64(p_Position) - p_Min) * 100 / (qint64(p_Max) - p_Min));
    p_RatioValid = true;
  }
  return p_Ratio;
}

QString VeskProgressClass::MessageText() const {
  return QStringLiteral("%1...%2%").arg(p_Caption).arg(ratio());
}

void VeskProgressClass::Update() {
  if (p_Painter) p_Painter(MessageText(), ratio());
}

void StartProgress(VeskProgressClass* progress, const QString& caption, int minimum, int maximum) {
  if (!progress) return;
  progress->setCaption(caption);
  if (minimum > 0) progress->setMin(minimum);
  if (maximum > 0) progress->setMax(maximum);
  progress->setPosition(0);
  progress->Update();
}

void SetProgressPosition(VeskProgressClass* progress, int position) {
  if (!progress) return;
  progress->setPosition(position);
  progress->Update();
}

void StepProgress(VeskProgressClass* progress) {
  if (!progress) return;
  int next = progress->position() + 1;
  if (next > progress->max()) next = progress->min();
  progress->setPosition(next);
  progress->Update();
}
