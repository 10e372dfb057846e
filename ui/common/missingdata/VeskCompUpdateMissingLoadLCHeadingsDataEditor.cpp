/*
 * Feeds load-combination headings to the shared grid and writes the choices back through
 * comp_missing_load. Update first asks SameNewHeadingsMessage whether the choices are refused,
 * while Add all skips that check; both then end in UpdateLoadHeadings, told apart by addAll. In
 * update mode the common data is saved when headings were added.
 */
#include "VeskCompUpdateMissingLoadLCHeadingsDataEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "VeskCompModel.h"
#include "VeskDescriptionEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor::TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor(
    bool replaceMode, QWidget* parent)
    : TFrameVeskCompUpdateMissingLoadDataEditor(replaceMode, QStringLiteral("LC Headings"), parent) {
  setObjectName(QStringLiteral("FrameVeskCompUpdateMissingLoadLCHeadingsDataEditor"));
  btnAdd = new QPushButton(QStringLiteral("Add all"), this);
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnAdd->setAutoDefault(false);
  // Item 1 of the frame's layout is the button row built by the base constructor; the new button
  // goes just before Update.
  if (auto* row = qobject_cast<QHBoxLayout*>(btnUpdateLoadData->parentWidget()->layout()->itemAt(1)->layout()))
    row->insertWidget(row->indexOf(btnUpdateLoadData), btnAdd);
  btnAdd->setVisible(!replaceMode);
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    if (pList.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UpdateLoadHeadings(true);
    QApplication::restoreOverrideCursor();
  });
}

void TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor::ShowFrame() {
  TFrameVeskCompUpdateMissingLoadDataEditor::ShowFrame();
  btnAdd->setVisible(!replaceMode());
}

QStringList TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor::FillNameList() {
  // Replace mode sets the flag even when nothing is missing, because the drop-downs and Update
  // depend on it.
  p_hasMissingLoadData = replaceMode() || compModel()->hasMissingLoadLCHeadingsData();
  btnAdd->setEnabled(false);
  QStringList names = comp_missing_load::HeadingNames(*compModel(), replaceMode());
  btnAdd->setEnabled(!names.isEmpty());
  return names;
}

QStringList TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor::Choices() const {
  return comp_missing_load::HeadingChoices(*compModel());
}

void TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor::ActionUpdateLoadDataExecute() {
  if (!compModel()) return;
  // An empty message means the choices are accepted; otherwise it is shown and the model is left
  // unchanged.
  const QString refused = comp_missing_load::SameNewHeadingsMessage(*compModel(), Rows(), replaceMode());
  if (!refused.isEmpty()) {
    const VeskDimmerSettings d = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, veskSystemData() ? &d : nullptr, refused, helpKeyword);
    return;
  }
  UpdateLoadHeadings(false);
}

void TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor::UpdateLoadHeadings(bool addAll) {
  VeskCompModelClass* model = compModel();
  if (!model) return;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  const bool added = comp_missing_load::UpdateLoadHeadings(*model, Rows(), replaceMode(), addAll,
                                                           job ? job->materialCodeType() : mct_Australia);
  // Must follow the update: in update mode it rebuilds the grid, and the choices that Rows() reads
  // would be gone.
  RefreshAfterUpdate();
  if (!replaceMode() && added) SaveCommonDataWithProgress(window(), model, veskSystemData(), false);
}
