#include "VeskImportConnectionData.h"

#include "VeskExceptions.h"
#include "VeskMessageDialogs.h"
#include "VeskObject.h"
#include "VeskRename.h"
#include "VeskSavingInProgress.h"

TFormVeskImportConnectionData::TFormVeskImportConnectionData(const VeskImportConnectionWords& words, QWidget* parent)
    : TFormVeskImportLibraryBase(words.nameHeading, parent), p_Words(words) {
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

void TFormVeskImportConnectionData::UpdateActions() {
  TFormVeskImportLibraryBase::UpdateActions();
  const VeskObjectClass* source = GetSelectedSourceItem();
  btnCopyToNew->setEnabled(DestinationLibrary() && source && IsTicked(source));
  btnCopyAll->setEnabled(DestinationLibrary() && AnySourceTicked());
}

QString TFormVeskImportConnectionData::NameProblem(const QString& name) const {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No ") + p_Words.itemWord + QStringLiteral(" name has been entered");
  if (DestinationHasName(trimmed))
    return QStringLiteral("The ") + p_Words.itemWord + QStringLiteral(" name '") + trimmed +
           QStringLiteral("' already exists in the list.");
  return {};
}

QString TFormVeskImportConnectionData::AskCopyName(const QString& proposed) {
  return AskForName(this, QStringLiteral("Copy current ") + p_Words.itemWord,
                    QStringLiteral("New ") + p_Words.itemWord + QStringLiteral(" name"), proposed, veskSystemData(),
                    [this](const QString& n) {
                      const QString problem = NameProblem(n);
                      if (problem.isEmpty()) return true;
                      MessageDialog(problem, VeskMsgDlgType::mtError, mbOK);
                      return false;
                    })
      .trimmed();
}

void TFormVeskImportConnectionData::PasteInto(VeskObjectClass* source, VeskObjectClass* target) {
  source->PastePropertiesTo(target, false);
}

void TFormVeskImportConnectionData::CopyUnder(VeskObjectClass* source, const QString& name) {
  VeskObjectClass* target = CreateDestinationItem();
  PasteInto(source, target);
  target->setName(name);
  DestinationLibrary()->SetModified();
}

void TFormVeskImportConnectionData::CopyToNew() {
  VeskObjectClass* source = GetSelectedSourceItem();
  if (!source || !IsTicked(source) || !DestinationLibrary()) return;
  const QString name = AskCopyName(source->name());
  if (name.isEmpty()) return;
  CopyUnder(source, name);
  RefreshAfterCopy();
}

void TFormVeskImportConnectionData::ActionCopyAllExecute() {
  if (!HasSource() || !DestinationLibrary()) return;
  // In the grid's order; a copy made earlier in the run counts as taken.
  for (int row = 0; row < StringGridSource->rowCount(); ++row) {
    VeskObjectClass* source = GetSourceItemAt(row);
    if (!source || !IsTicked(source)) continue;
    QString name = source->name().trimmed();
    if (!NameProblem(name).isEmpty()) {
      name = AskCopyName(name);
      if (name.isEmpty()) continue;  // skipped
    }
    CopyUnder(source, name);
  }
  RefreshAfterCopy();
}

void TFormVeskImportConnectionData::ActionOKExecute() {
  if (DestinationLibrary() && veskSystemData()) {
    try {
      SaveWithProgress(this, DestinationLibrary(), veskSystemData(), false, p_Words.saveKind);
    } catch (const EVeskException& e) {
      // The copies stay in memory and the dialog open: the user may retry.
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      ShowMessageDialog(this, &dimmer, e.message());
      return;
    }
  }
  TFormVeskImportLibraryBase::ActionOKExecute();
}
