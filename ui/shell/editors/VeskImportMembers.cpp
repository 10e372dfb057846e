/*
 * Shows two mark trees side by side, the current job's and another job's, and lets a
 * VeskMemberImportClass object do the reading, ticking, copying and taking back. setVeskModel must
 * come before InitialiseControls, because the import object is built on the destination model
 * found there. The source tree is a view: a tick goes to the import object, and
 * RefreshSourceStates then redraws the boxes from its members. Opening a source refills the
 * right-hand tree, and copying refills the left-hand one.
 */
#include "VeskImportMembers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataModule.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskJob.h"
#include "VeskMessageDialogs.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

namespace {
// A node keeps its mark name under this role and looks the member up by it, so no node holds a
// member pointer that could outlive its model.
constexpr int kImportMarkRole = Qt::UserRole + 1;
}

TFormVeskImportMembers::TFormVeskImportMembers(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskImportMembers"));
  setWindowTitle(QStringLiteral("Import marks"));
  helpKeyword = QStringLiteral("CC_Importing_Mark_Details");
  auto* layout = new QGridLayout(PanelMain);
  LabelNumMarks = new QLabel(QStringLiteral("Marks In Current Job"), PanelMain);
  LabelNumMarksSour = new QLabel(PanelMain);
  tvAvaliableMarks = new QTreeWidget(PanelMain);
  tvAvaliableMarksSour = new QTreeWidget(PanelMain);
  for (QTreeWidget* tree : {tvAvaliableMarks, tvAvaliableMarksSour}) tree->setHeaderHidden(true);
  sbDestination = new QLabel(PanelMain);
  sbSource = new QLabel(PanelMain);
  btnOpenSourceFile = new QPushButton(QStringLiteral("Open source job..."), PanelMain);
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnCopyAll = new QPushButton(QStringLiteral("Copy all"), PanelMain);
  layout->addWidget(LabelNumMarks, 0, 0);
  layout->addWidget(LabelNumMarksSour, 0, 1);
  layout->addWidget(tvAvaliableMarks, 1, 0);
  layout->addWidget(tvAvaliableMarksSour, 1, 1);
  layout->addWidget(sbDestination, 2, 0);
  layout->addWidget(sbSource, 2, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnOpenSourceFile, btnSelectAll, btnUnselectAll, btnCopyAll}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons, 3, 0, 1, 2);
  connect(btnOpenSourceFile, &QPushButton::clicked, this, &TFormVeskImportMembers::ActionOpenSourceFileExecute);
  connect(btnCopyAll, &QPushButton::clicked, this, &TFormVeskImportMembers::ActionCopyAllSelectedMarksExecute);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] {
    if (p_Import) p_Import->SelectAll();
    RefreshSourceStates();
  });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] {
    if (p_Import) p_Import->UnselectAll();
    RefreshSourceStates();
  });
  // itemChanged also fires for changes other than a tick, so a box that already agrees with
  // selected() is ignored. After a real toggle the whole tree is refreshed, since one tick may
  // alter the state of other marks.
  connect(tvAvaliableMarksSour, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    if (!p_Import || !p_Import->sourceModel()) return;
    VeskMemberClass* member = p_Import->sourceModel()->GetMemberByMarkName(item->data(0, kImportMarkRole).toString());
    if (!member || (item->checkState(0) == Qt::Checked) == member->selected()) return;
    p_Import->Toggle(member);
    RefreshSourceStates();
  });
  resize(620, 480);
}

TFormVeskImportMembers::~TFormVeskImportMembers() = default;

void TFormVeskImportMembers::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  // InitialiseControls hands this pointer to the import object. A model set afterwards does not
  // reach an import object that already exists.
  p_Destination = CurrentModuleModel(model);
}

void TFormVeskImportMembers::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // A module given through setImportModule wins. Otherwise it is taken from the settings again at
  // every initialisation, as p_ModuleSet stays false here.
  if (!p_ModuleSet && veskSystemData())
    ImportModuleOfApplication(veskSystemData()->applicationName(), veskSystemData()->dataBaseSystemPath(),
                              veskSystemData(), p_Module);
  // Replacing the import object drops the earlier one together with its source, which is why the
  // source tree and its count are emptied below.
  p_Import = std::make_unique<VeskMemberImportClass>(p_Destination, p_Module, veskSystemData());
  if (veskSystemData())
    sbDestination->setText(QStringLiteral("Destination file: ") +
                           QDir::toNativeSeparators(veskSystemData()->lastDataPath() + veskSystemData()->lastFileName()) +
                           VeskJobClass::Extension());
  LabelNumMarksSour->clear();
  tvAvaliableMarksSour->clear();
  FillTree(tvAvaliableMarks, LabelNumMarks, p_Destination, false);
  UpdateButtons();
}

void TFormVeskImportMembers::UndoUnconfirmedChanges() {
  // Only the marks this dialog added go, however many the job holds.
  if (result() != QDialog::Accepted && p_Import) p_Import->RemoveAdded();
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
}

// Builds two levels, primary marks with their alternatives beneath them. A null model leaves both
// tree and label empty, which is how a source that failed to open is shown.
void TFormVeskImportMembers::FillTree(QTreeWidget* tree, QLabel* label, VeskCommonBaseModelClass* model, bool source) {
  // Without the blocker, filling the source tree would run the itemChanged handler. A new node has
  // no box and reads as unchecked, so a member that is already selected would be toggled off.
  const QSignalBlocker block(tree);
  tree->clear();
  if (!model) {
    label->clear();
    return;
  }
  const QList<VeskMemberClass*> primaries = ImportPrimaryMembers(*model);
  label->setText(ImportMarkCountText(primaries.size(), source));
  for (VeskMemberClass* primary : primaries) {
    auto* node = new QTreeWidgetItem(tree, {primary->markName()});
    node->setData(0, kImportMarkRole, primary->markName());
    for (VeskMemberClass* alternative : ImportAlternativesOf(*model, primary))
      new QTreeWidgetItem(node, {alternative->markName()});
    // The alternatives were created with their text alone. RefreshSourceStates and the tick
    // handler search by the role, so it has to be filled for them too.
    for (int i = 0; i < node->childCount(); ++i)
      node->child(i)->setData(0, kImportMarkRole, node->child(i)->text(0));
  }
  if (source) RefreshSourceStates();
}

void TFormVeskImportMembers::RefreshSourceStates() {
  if (!p_Import || !p_Import->sourceModel()) return;
  // setCheckState would otherwise re-enter the itemChanged handler, which calls this method again.
  const QSignalBlocker block(tvAvaliableMarksSour);
  for (QTreeWidgetItemIterator it(tvAvaliableMarksSour); *it; ++it) {
    VeskMemberClass* member = p_Import->sourceModel()->GetMemberByMarkName((*it)->data(0, kImportMarkRole).toString());
    if (!member) continue;
    const int state = VeskMemberImportClass::TickState(member);
    // State 6 means the mark cannot be ticked. Qt draws a box wherever the check role has a value,
    // so the role is emptied as well as the flag removed. State 2 gives a ticked box, and other
    // values an empty one.
    if (state == 6) {
      (*it)->setFlags((*it)->flags() & ~Qt::ItemIsUserCheckable);
      (*it)->setData(0, Qt::CheckStateRole, QVariant());
      (*it)->setDisabled(true);
    } else {
      (*it)->setFlags((*it)->flags() | Qt::ItemIsUserCheckable);
      (*it)->setCheckState(0, state == 2 ? Qt::Checked : Qt::Unchecked);
    }
  }
  UpdateButtons();
}

void TFormVeskImportMembers::UpdateButtons() {
  // The buttons depend on the source having members, not on anything being ticked, so "Copy all"
  // is also enabled with no tick set.
  const bool hasSource = p_Import && p_Import->sourceModel() && p_Import->sourceModel()->numberOfMembers() > 0;
  btnSelectAll->setEnabled(hasSource);
  btnUnselectAll->setEnabled(hasSource);
  btnCopyAll->setEnabled(hasSource);
}

QString TFormVeskImportMembers::ChooseSourceFile() {
  QString folder = veskSystemData() ? veskSystemData()->lastDataPath() : QString();
  // Without settings or a remembered folder the dialog starts in the program's own folder.
  if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
  ShowDimmer();
  const QString file = QFileDialog::getOpenFileName(this, QString(), folder,
                                                    QStringLiteral("Vesk Job files (*.VJB *") + VeskJobClass::Extension() + QStringLiteral(" *.zip)"));
  ReleaseDimmer();
  return file;
}

bool TFormVeskImportMembers::AskImportName(QString& name) {
  TFormVeskRename dialog(this);
  dialog.formCaption = QStringLiteral("Rename mark");
  dialog.labelCaption = QStringLiteral("New mark name");
  dialog.newName = name;
  dialog.upperCase = true;
  dialog.veskSystemData = veskSystemData();
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  // The caller's name is written on OK alone, so after Cancel it still holds the name that was
  // offered.
  if (ok) name = dialog.newName;
  return ok;
}

void TFormVeskImportMembers::ActionOpenSourceFileExecute() {
  const QString file = ChooseSourceFile();
  if (!file.isEmpty()) OpenSourceFile(file);
}

bool TFormVeskImportMembers::OpenSourceFile(const QString& jobFile) {
  if (!p_Import) return false;
  VeskSystemDataClass* settings = veskSystemData();
  const QString dataBase = settings ? settings->dataBaseSystemPath() : QString();
  const QString currentJob = settings ? settings->lastDataPath() + settings->lastFileName() : QString();
  QString error;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = p_Import->OpenSource(jobFile, dataBase, currentJob, dynamic_cast<VeskObjectClass*>(veskModel()),
                                       nullptr, &error);
  QApplication::restoreOverrideCursor();
  // Label, tree and buttons are updated on failure too, so they match what sourceModel() then
  // returns. The error box comes last, when the wait cursor has gone.
  sbSource->setText(QStringLiteral("Source file: ") + QDir::toNativeSeparators(jobFile));
  FillTree(tvAvaliableMarksSour, LabelNumMarksSour, p_Import->sourceModel(), true);
  UpdateButtons();
  if (!ok) ShowMessageDialog(this, nullptr, error, helpKeyword);
  return ok;
}

void TFormVeskImportMembers::ActionCopyAllSelectedMarksExecute() {
  if (!p_Import) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p_Import->CopySelected([this](QString& name) {
    // Override cursors form a stack. The wait cursor is popped while the user types a name and
    // pushed again afterwards, so the final restore below still has its partner.
    QApplication::restoreOverrideCursor();
    const bool ok = AskImportName(name);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return ok;
  });
  QApplication::restoreOverrideCursor();
  FillTree(tvAvaliableMarks, LabelNumMarks, p_Destination, false);
}
