/*
 * Wires the pen controls straight to linePen: the list and the spin box write through lambdas, the
 * colour box through PickColour, and an accepted change repaints the sample. The owner sets
 * linePen and then calls DoOnShow, which fills the controls with p_Showing raised so that the
 * filling is not taken for an edit. The colour box and the sample are plain widgets, so
 * eventFilter handles their clicks and painting. Without a pen the controls change nothing.
 */
#include "VeskPenEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPen>

#include "VeskColor.h"
#include "VeskOptionsColourPick.h"
#include "VeskPen.h"

namespace {
// The line styles the list offers, in the order of TPenStyle.
const char* const kPenStyleTexts[] = {"Solid", "Dash", "Dot", "Dash dot", "Dash dot dot", "Clear", "Inside frame"};
}  // namespace

TFrameVeskPenEditor::TFrameVeskPenEditor(QWidget* parent) : QFrame(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 4, 4);
  pbPenColour = new QLabel(this);
  pbPenColour->setObjectName(QStringLiteral("pbPenColour"));
  pbPenColour->setFixedSize(40, 20);
  pbPenColour->setAutoFillBackground(true);
  pbPenColour->setCursor(Qt::PointingHandCursor);
  pbPenColour->installEventFilter(this);
  cbPenStyle = new QComboBox(this);
  for (const char* text : kPenStyleTexts) cbPenStyle->addItem(QString::fromLatin1(text));
  sebThickness = new QSpinBox(this);
  sebThickness->setRange(1, 20);
  pbSample = new QFrame(this);
  pbSample->setMinimumSize(80, 20);
  pbSample->installEventFilter(this);
  row->addWidget(pbPenColour);
  row->addWidget(cbPenStyle);
  row->addWidget(new QLabel(QStringLiteral("Thickness"), this));
  row->addWidget(sebThickness);
  row->addWidget(new QLabel(QStringLiteral("pt"), this));
  row->addWidget(pbSample, 1);
  // Index -1 means no entry is selected and is not stored. Any other index is cast to the style
  // unchanged, so moving or inserting a list entry would store the wrong style.
  connect(cbPenStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (p_Showing || !linePen || index < 0) return;
    linePen->setStyle(TPenStyle(index));
    pbSample->update();
  });
  connect(sebThickness, &QSpinBox::valueChanged, this, [this](int value) {
    if (p_Showing || !linePen) return;
    linePen->setWidth(value);
    pbSample->update();
  });
}

void TFrameVeskPenEditor::DoOnShow() {
  if (!linePen) return;
  p_Showing = true;
  ShowColour();
  // A style the list does not offer (user styles) shows no entry.
  cbPenStyle->setCurrentIndex(linePen->style() < cbPenStyle->count() ? int(linePen->style()) : -1);
  // A width outside 1 to 20 shows as the nearest limit, 25 as 20; p_Showing keeps that limit out
  // of the pen.
  sebThickness->setValue(linePen->width());
  p_Showing = false;
  pbSample->update();
}

void TFrameVeskPenEditor::ShowColour() {
  QPalette palette = pbPenColour->palette();
  // Window is the role autoFillBackground paints with, so changing it recolours the box.
  palette.setColor(QPalette::Window, linePen ? TColorToQColor(linePen->color()) : palette.color(QPalette::Button));
  pbPenColour->setPalette(palette);
}

void TFrameVeskPenEditor::PickColour() {
  if (!linePen) return;
  const QColor chosen = PickOptionsColour(this, TColorToQColor(linePen->color()));
  if (!chosen.isValid()) return;
  linePen->setColor(QColorToTColor(chosen));
  ShowColour();
  pbSample->update();
}

bool TFrameVeskPenEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbPenColour && event->type() == QEvent::MouseButtonRelease) {
    PickColour();
    return true;
  }
  // The whole sample is drawn here, and returning true keeps the frame's own painting from
  // running. A height of 20 puts the line at y 10.
  if (watched == pbSample && event->type() == QEvent::Paint) {
    QPainter painter(pbSample);
    painter.fillRect(pbSample->rect(), pbSample->palette().color(QPalette::Button));
    if (linePen) {
      // World 0..100 across and -1..1 up: the line runs along the middle.
      QPen pen;
      linePen->PasteDataTo(pen);
      painter.setPen(pen);
      const int y = pbSample->height() / 2;
      painter.drawLine(0, y, pbSample->width(), y);
    }
    return true;
  }
  return QFrame::eventFilter(watched, event);
}
