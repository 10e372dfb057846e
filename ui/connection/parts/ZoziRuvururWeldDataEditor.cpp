/*
 * Shows one weld through p_Edits and passes the user's changes back to it. The weld type and the
 * apply box are recorded directly, while the size goes through p_Spin, which is told of focus
 * gained, value changed and focus lost. RefreshControls fills everything from p_Edits with
 * p_IgnoreNotifyEvent set, so that filling is not recorded as an entry.
 */
#include "ZoziRuvururWeldDataEditor.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>

#include "VeskEditControls.h"
#include "VeskWeld.h"
#include "VeskWeldEditor.h"
#include "WeldData.h"

TFrameZoziRuvururWeldDataEditor::TFrameZoziRuvururWeldDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Spin(p_Edits.SpinHooks([](QAbstractSpinBox*) { return 0; })) {
  auto* layout = new QFormLayout(this);
  cbWeld = new QComboBox(this);
  sebWeldSize = new QSpinBox(this);
  btnWeldProperties = new QPushButton(QStringLiteral("Properties"), this);
  connect(btnWeldProperties, &QPushButton::clicked, this, [this] { EditWeldProperties(); });
  chbApplyWeld = new QCheckBox(QStringLiteral("Apply weld"), this);
  layout->addRow(QStringLiteral(" Weld"), cbWeld);
  layout->addRow(QStringLiteral("Size"), sebWeldSize);
  layout->addRow(btnWeldProperties, chbApplyWeld);
  // Without the filter, eventFilter would never see the spin box gain or lose focus.
  sebWeldSize->installEventFilter(this);
  connect(cbWeld, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { p_Edits.ChooseWeld(cbWeld->itemData(i).value<VeskWeldClass*>()); });
  connect(chbApplyWeld, &QCheckBox::clicked, this, [this](bool on) { p_Edits.SetApplied(on); });
  // valueChanged also fires when code changes the value, unlike activated and clicked above, so
  // the flag has to be tested here.
  connect(sebWeldSize, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
    if (!p_Edits.p_IgnoreNotifyEvent) p_Spin.Click(sebWeldSize);
  });
}

void TFrameZoziRuvururWeldDataEditor::setUndoController(TController* undo, int limit) {
  p_Edits.setUndoController(undo, limit);
}

bool TFrameZoziRuvururWeldDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sebWeldSize && event->type() == QEvent::FocusIn) p_Spin.Enter(sebWeldSize);
  if (watched == sebWeldSize && event->type() == QEvent::FocusOut) p_Spin.Leave(sebWeldSize);
  // The focus events are passed on, not consumed, so the spin box still handles them itself.
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameZoziRuvururWeldDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  p_Edits.p_IgnoreNotifyEvent = true;
  p_Edits.setJobModel(veskModel());
  chbApplyWeld->setVisible(p_Edits.applyShown());
  // Narrowing a range can clamp the value and emit valueChanged, so this has to happen with the
  // flag set.
  sebWeldSize->setRange(TConnectWeldDataEdits::kSizeLow, TConnectWeldDataEdits::kSizeHigh);
  cbWeld->clear();
  WeldDataClass* data = p_Edits.weldData();
  for (VeskWeldClass* weld : p_Edits.Welds()) {
    cbWeld->addItem(weld->name(), QVariant::fromValue(weld));
    if (data && weld == data->weld()) cbWeld->setCurrentIndex(cbWeld->count() - 1);
  }
  // Filling an empty combo box selects its first item, so a missing weld has to be shown by
  // setting -1.
  if (!data || !data->weld()) cbWeld->setCurrentIndex(-1);
  SetSpinEditSilently(sebWeldSize, data ? data->size() : 0);
  SetCheckBoxSilently(chbApplyWeld, p_Edits.applied() ? Qt::Checked : Qt::Unchecked);
  SetControlsDisplay();
  p_Edits.p_IgnoreNotifyEvent = false;
}

void TFrameZoziRuvururWeldDataEditor::ShowDisabled() {
  // Emptying the size can emit valueChanged, which would otherwise reach p_Spin as a user's step.
  p_Edits.p_IgnoreNotifyEvent = true;
  EnableContainerControls(this, false);
  p_Edits.p_IgnoreNotifyEvent = false;
}

// chbApplyWeld is left alone here; RefreshControls decides whether it is shown and checked.
void TFrameZoziRuvururWeldDataEditor::SetControlsDisplay() {
  EnableEditControl(cbWeld, p_Edits.editable());
  EnableEditControl(sebWeldSize, p_Edits.editable());
  btnWeldProperties->setEnabled(p_Edits.editable());
}

void TFrameZoziRuvururWeldDataEditor::EditWeldProperties() {
  if (!p_Edits.editable()) return;
  WeldDataClass* data = p_Edits.weldData();
  TFormVeskWeldEditor editor(this);
  ShowDimmer();
  editor.weld = data ? data->weld() : nullptr;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // Paired with AfterLibraryEditor, which runs after OK and Cancel alike and takes the weld from
  // the editor's field, not from the one passed in.
  p_Edits.BeforeLibraryEditor();
  const bool ok = editor.exec() == QDialog::Accepted;
  ReleaseDimmer();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p_Edits.AfterLibraryEditor(ok, editor.weld);
  QApplication::restoreOverrideCursor();
  // After OK or Cancel alike: the list may hold welds the editor freed.
  RefreshControls();
}
