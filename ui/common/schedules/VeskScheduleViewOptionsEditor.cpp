/*
 * Shows tick boxes in a tool window and writes each click straight into the system settings or the
 * schedule's view data, then tells the owner through callbacks. SetData carries the values the
 * other way with signals blocked, so loading never looks like a click. The owner sets the data
 * pointers and callbacks before calling SetData, and calls it again when another schedule is
 * shown.
 */
#include "VeskScheduleViewOptionsEditor.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskSystemData.h"
#include "VeskViewData.h"

TFormVeskScheduleViewOptionsEditor::TFormVeskScheduleViewOptionsEditor(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("View options editor"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  p_Boxes = new QVBoxLayout;
  layout->addLayout(p_Boxes);
  chbPrintBorder = AddBox(QStringLiteral("Show border around schedule"));
  chbShowCrossSections = AddBox(QStringLiteral("Show cross sections"));
  chbShowRevisions = AddBox(QStringLiteral("Show revisions"));
  chbShowScheduleNote = AddBox(QStringLiteral("Show schedule note"));
  layout->addStretch();
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setDefault(true);
  layout->addWidget(btnClose, 0, Qt::AlignHCenter);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

QCheckBox* TFormVeskScheduleViewOptionsEditor::AddBox(const QString& caption) {
  auto* box = new QCheckBox(caption, this);
  p_Boxes->addWidget(box);
  connect(box, &QCheckBox::clicked, this, [this, box] { chbClick(box); });
  return box;
}

void TFormVeskScheduleViewOptionsEditor::SetSilently(QCheckBox* box, bool state) {
  const QSignalBlocker block(box);
  box->setChecked(state);
}

void TFormVeskScheduleViewOptionsEditor::SetData() {
  // Without system data the border box keeps its last state, unlike the three boxes below, which
  // are unticked when their data is missing.
  if (veskSystemData) SetSilently(chbPrintBorder, veskSystemData->systemData.PrintBorderAroundSched);
  const VeskScheduleViewDataClass* v = scheduleViewData;
  SetSilently(chbShowCrossSections, v && v->showCrossSections());
  SetSilently(chbShowRevisions, v && v->showRevisions());
  SetSilently(chbShowScheduleNote, v && v->showScheduleNote());
}

void TFormVeskScheduleViewOptionsEditor::chbClick(QCheckBox* box) {
  if (!box) return;
  const bool on = box->isChecked();
  if (box == chbPrintBorder) {
    if (veskSystemData) {
      veskSystemData->systemData.PrintBorderAroundSched = on;
      veskSystemData->systemData.ShowBorder = on;
    }
    // Runs before onDataChanged, so the owner can check the margins before it redraws.
    if (onBorderChanged) onBorderChanged();
  } else if (scheduleViewData) {
    if (box == chbShowCrossSections) scheduleViewData->setShowCrossSections(on);
    else if (box == chbShowRevisions) scheduleViewData->setShowRevisions(on);
    else if (box == chbShowScheduleNote) scheduleViewData->setShowScheduleNote(on);
  }
  // Reached for a box that no branch above knows as well, so a box added through AddBox also
  // causes a redraw.
  if (onDataChanged) onDataChanged();
}

void TFormVeskScheduleViewOptionsEditor::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  btnClose->setText(QStringLiteral("&Close"));
  if (event->isAccepted() && onCloseForm) onCloseForm();
}
