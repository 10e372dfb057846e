/*
 * Runs the two copy commands and the save at OK for a frame with a source and a destination grid.
 * Both commands act on ticked source items, settle a name through NameProblem, let CopyUnder make
 * the copy, mark the destination modified and refresh the frame afterwards. The subclass supplies
 * those two hooks and SaveDestination. UpdateActions enables the buttons by much the same
 * conditions that the commands test again themselves.
 */
#include "VeskImportCopyBase.h"

#include "VeskExceptions.h"
#include "VeskMessageDialogs.h"
#include "VeskObject.h"
#include "VeskRename.h"

TFormVeskImportCopyBase::TFormVeskImportCopyBase(const VeskImportCopyWords& words, QWidget* parent,
                                                 const QStringList& extraHeadings)
    : TFormVeskImportLibraryBase(words.nameHeading, parent, extraHeadings), p_Words(words) {
  setWindowTitle(words.caption);
  lbDestination->setText(QStringLiteral("Destination ") + words.listWord + QStringLiteral(" list"));
  lbSource->setText(QStringLiteral("Source ") + words.listWord + QStringLiteral(" list"));
  btnOpenSource->setToolTip(QStringLiteral("Select database directory"));
  btnCopyToNew = new QPushButton(QStringLiteral("Copy to new"), PanelMain);
  btnCopyAll = new QPushButton(QStringLiteral("Copy all"), PanelMain);
  MiddleLayout->addStretch();
  MiddleLayout->addWidget(btnCopyToNew);
  MiddleLayout->addWidget(btnCopyAll);
  MiddleLayout->addStretch();
  ShowSortButtons(true);
  connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopyToNew(); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { ActionCopyAllExecute(); });
  resize(640, 420);
}

void TFormVeskImportCopyBase::UpdateActions() {
  TFormVeskImportLibraryBase::UpdateActions();
  const VeskObjectClass* source = GetSelectedSourceItem();
  btnCopyToNew->setEnabled(DestinationLibrary() && source && IsTicked(source));
  btnCopyAll->setEnabled(DestinationLibrary() && AnySourceTicked());
}

bool TFormVeskImportCopyBase::ClashesOnCopyAll(const VeskObjectClass* source) const {
  // The name is trimmed as it is for the copy itself, so " M20 " is tested as "M20".
  return !NameProblem(ItemText(source).trimmed()).isEmpty();
}

QString TFormVeskImportCopyBase::AskCopyName(const QString& caption, const QString& label, const QString& proposed) {
  return AskForName(this, caption, label, proposed, veskSystemData(),
                    [this](const QString& n) {
                      // True accepts the name; false, after the message, keeps the question open.
                      const QString problem = NameProblem(n);
                      if (problem.isEmpty()) return true;
                      MessageDialog(problem, VeskMsgDlgType::mtError, mbOK);
                      return false;
                    })
      .trimmed();
}

void TFormVeskImportCopyBase::CopyToNew() {
  VeskObjectClass* source = GetSelectedSourceItem();
  if (!source || !IsTicked(source) || !DestinationLibrary()) return;
  const QString name = AskCopyName(p_Words.copyNewCaption, p_Words.copyNewLabel, ItemText(source));
  // Cancel ends here, before anything is created in the destination.
  if (name.isEmpty()) return;
  CopyUnder(source, name);
  DestinationLibrary()->SetModified();
  RefreshAfterCopy();
}

void TFormVeskImportCopyBase::ActionCopyAllExecute() {
  if (!HasSource() || !DestinationLibrary()) return;
  // In the grid's order; a copy made earlier in the run counts as taken.
  for (int row = 0; row < StringGridSource->rowCount(); ++row) {
    VeskObjectClass* source = GetSourceItemAt(row);
    if (!source || !IsTicked(source)) continue;
    QString name = ItemText(source).trimmed();
    if (ClashesOnCopyAll(source)) {
      name = AskCopyName(p_Words.copyAllCaption, p_Words.copyAllLabel, name);
      // Cancel at one item keeps the earlier copies and goes on with the next row.
      if (name.isEmpty()) continue;  // skipped
    }
    CopyUnder(source, name);
    DestinationLibrary()->SetModified();
  }
  // Refreshed once after the loop, so that no refresh disturbs the grid while its rows are being
  // walked.
  RefreshAfterCopy();
}

void TFormVeskImportCopyBase::ActionOKExecute() {
  if (DestinationLibrary() && veskSystemData()) {
    try {
      SaveDestination();
    } catch (const EVeskException& e) {
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      ShowMessageDialog(this, &dimmer, e.message());
      // Returning here skips the base handler below, which runs after a good save, or directly
      // when there is no destination or no system data.
      return;
    }
  }
  TFormVeskImportLibraryBase::ActionOKExecute();
}
