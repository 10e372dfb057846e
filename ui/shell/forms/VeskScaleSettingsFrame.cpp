/*
 * Builds a row of buttons with a drop-down list and turns a held button into repeated changes of
 * one scale, written through IVeskScaleSettings. A press stores the direction and starts a timer;
 * each tick reads the value, applies one step, writes it back and calls onChange, and the release
 * stops the timer. p_ControlScale is shared by the list, the ticks and the single reset: a choice
 * in the list sets it, and setControlScale sets it and then moves the list. Ticks and resets do
 * nothing until setVeskSystemData has supplied the settings.
 */
#include "VeskScaleSettingsFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int kScaleTimerInterval = 33;  // milliseconds between steps while a button is held

QToolButton* MakeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& text, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setText(text);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFixedSize(22, 22);
  return button;
}

}  // namespace

QString ScaleCaption(ScaleType scale) {
  switch (scale) {
    case sct_SpanDepth: return QStringLiteral("Section height");
    case sct_LoadDepth: return QStringLiteral("Load height");
    case sct_ArrowDepth: return QStringLiteral("Support height");
    case sct_ArrowWidth: return QStringLiteral("Support width");
    case sct_NodeSize: return QStringLiteral("Node size");
    // Both picture sizes carry the same caption, so an item is told apart by the scale number in
    // its data, not by its text.
    case sct_PictureSizeScr:
    case sct_PictureSizeRep: return QStringLiteral("Picture size");
    case sct_LabelSize: return QStringLiteral("Label size");
    case sct_FastenerLogoSize: return QStringLiteral("Fastener size");
    case sct_LineDiameter: return QStringLiteral("Line diameter");
    case sct_DeflectionRatio: return QStringLiteral("Deflection ratio");
  }
  return {};
}

TFrameScaleSettings::TFrameScaleSettings(QWidget* owner) : QFrame(owner) {
  // Ten scales are multiplied by 1.2 per tick, so 1.0 becomes 1.2, then 1.44. The deflection ratio
  // moves by adding or subtracting 5 and overwrites its filled entry, so the fill has to come
  // first.
  p_ScalingSteps.fill(1.2);
  p_ScalingSteps[sct_DeflectionRatio] = 5;

  resize(198, 22);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  p_BtnResetAllScales = MakeButton(this, QStyle::SP_BrowserReload, QStringLiteral("R"), QStringLiteral("Reset all scales"));
  p_BtnScaleUp = MakeButton(this, QStyle::SP_ArrowUp, QStringLiteral("+"), QStringLiteral("Scale up"));
  p_BtnScaleDown = MakeButton(this, QStyle::SP_ArrowDown, QStringLiteral("-"), QStringLiteral("Scale down"));
  p_BtnResetScales = MakeButton(this, QStyle::SP_DialogResetButton, QStringLiteral("1"), QStringLiteral("Reset scale"));
  p_CbSettings = new QComboBox(this);
  p_CbSettings->setEditable(false);
  for (QWidget* w : {static_cast<QWidget*>(p_BtnResetAllScales), static_cast<QWidget*>(p_BtnScaleUp),
                     static_cast<QWidget*>(p_BtnScaleDown), static_cast<QWidget*>(p_BtnResetScales),
                     static_cast<QWidget*>(p_CbSettings)})
    layout->addWidget(w);

  p_Timer = new QTimer(this);
  p_Timer->setInterval(kScaleTimerInterval);
  connect(p_Timer, &QTimer::timeout, this, &TFrameScaleSettings::TimerTimer);

  connect(p_CbSettings, &QComboBox::currentIndexChanged, this, [this] { cbSettingsChange(); });
  // Pressed and released bound the time a button is held; the resets act once per click.
  connect(p_BtnScaleUp, &QToolButton::pressed, this, [this] { StartScaling(true); });
  connect(p_BtnScaleDown, &QToolButton::pressed, this, [this] { StartScaling(false); });
  connect(p_BtnScaleUp, &QToolButton::released, this, &TFrameScaleSettings::StopScaling);
  connect(p_BtnScaleDown, &QToolButton::released, this, &TFrameScaleSettings::StopScaling);
  connect(p_BtnResetScales, &QToolButton::clicked, this, &TFrameScaleSettings::ActionResetScaleExecute);
  connect(p_BtnResetAllScales, &QToolButton::clicked, this, &TFrameScaleSettings::ActionResetAllScalesExecute);
}

// The items are the only record of the offered set, so it is rebuilt from their data on each call.
ListedScaleTypes TFrameScaleSettings::listedScales() const {
  ListedScaleTypes set = 0;
  for (int i = 0; i < p_CbSettings->count(); ++i) set |= ScaleBit(ScaleType(p_CbSettings->itemData(i).toInt()));
  return set;
}

// Bits above the last scale are dropped. For bits 0 and 2 the list gets two items at indexes 0 and
// 1 with data 0 and 2, which is why an index must never be read as a scale.
void TFrameScaleSettings::setListedScales(ListedScaleTypes value) {
  value &= AllScaleTypes;
  if (value == listedScales()) return;
  // Filling the list is the program's doing, not a choice of the user.
  const QSignalBlocker blocker(p_CbSettings);
  p_CbSettings->clear();
  for (int s = 0; s < NumberOfScaleTypes; ++s)
    if (value & ScaleBit(ScaleType(s))) p_CbSettings->addItem(ScaleCaption(ScaleType(s)), s);
  // A combo box selects the first item added to an empty list by itself, so the selection has to
  // be put back on p_ControlScale.
  SelectControlScale();
}

// The controlled scale's item; none when it is not offered, so the list never
// shows one scale while the buttons change another.
void TFrameScaleSettings::SelectControlScale() {
  const QSignalBlocker blocker(p_CbSettings);
  // The number is stored as an int and searched as one; findData gives -1 for a missing scale,
  // which clears the selection.
  p_CbSettings->setCurrentIndex(p_CbSettings->findData(int(p_ControlScale)));
}

void TFrameScaleSettings::setControlScale(ScaleType value) {
  if (value == p_ControlScale) return;
  // Must be set before the list is refilled, because setListedScales ends by selecting the item of
  // p_ControlScale.
  p_ControlScale = value;
  if (!(listedScales() & ScaleBit(value))) setListedScales(listedScales() | ScaleBit(value));
  SelectControlScale();
}

void TFrameScaleSettings::cbSettingsChange() {
  const int index = p_CbSettings->currentIndex();
  // With nothing selected the index is -1 and the controlled scale stays as it was.
  if (index >= 0) p_ControlScale = ScaleType(p_CbSettings->itemData(index).toInt());
}

// The timer fires first after a full interval, so the first step follows the press by about 33 ms.
void TFrameScaleSettings::StartScaling(bool up) {
  p_ScaleUp = up;
  p_Timer->start();
}

void TFrameScaleSettings::StopScaling() { p_Timer->stop(); }

void TFrameScaleSettings::TimerTimer() {
  if (!p_VeskSystemData) return;
  const double step = p_ScalingSteps[p_ControlScale];
  if (p_ControlScale == sct_DeflectionRatio) {
    const double x = p_ScaleUp ? step : -step;
    p_VeskSystemData->setDeflectionDiagramScale(
        std::int32_t(std::lround(p_VeskSystemData->deflectionDiagramScale() + x)));
  } else {
    // Shrinking multiplies by 1 / 1.2, so one step down undoes one step up, apart from rounding
    // and the limits of the setter.
    const double x = p_ScaleUp ? step : 1.0 / step;
    p_VeskSystemData->setScaleValue(p_ControlScale, p_VeskSystemData->scaleValue(p_ControlScale) * x);
  }
  if (onChange) onChange(this);
}

void TFrameScaleSettings::ActionResetScaleExecute() {
  if (!p_VeskSystemData) return;
  p_VeskSystemData->ResetScale(p_ControlScale);
  if (onChange) onChange(this);
}

void TFrameScaleSettings::ActionResetAllScalesExecute() {
  if (!p_VeskSystemData) return;
  // Passes just the scales in the list, not the full set.
  p_VeskSystemData->ResetAllScales(listedScales());
  if (onChange) onChange(this);
}
