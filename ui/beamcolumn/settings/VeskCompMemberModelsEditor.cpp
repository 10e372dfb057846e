#include "VeskCompMemberModelsEditor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

#include "VeskCompMemberModel.h"
#include "VeskCompMemberModelEditor.h"
#include "VeskCompMemberModelGroupEditor.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskCompSystemData.h"
#include "VeskDefaultModelFiles.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFormVeskCompMemberModelsEditor::TFormVeskCompMemberModelsEditor(QWidget* parent)
    : TFormVeskMemberModelsEditor(parent) {
  PanelSelect = new QGroupBox(PanelMain);
  PanelSelect->setObjectName(QStringLiteral("PanelSelect"));
  auto* row = new QHBoxLayout(PanelSelect);
  row->addWidget(new QLabel(QStringLiteral("Spans"), PanelSelect));
  sebSpans = new QSpinBox(PanelSelect);
  sebSpans->setObjectName(QStringLiteral("sebSpans"));
  sebSpans->setRange(1, 9);
  sebSpans->setValue(1);
  row->addWidget(sebSpans);
  chbCantileverLeft = new QCheckBox(QStringLiteral("Cantilever left"), PanelSelect);
  chbCantileverRight = new QCheckBox(QStringLiteral("Cantilever right"), PanelSelect);
  chbShowAllModels = new QCheckBox(QStringLiteral("Show all models"), PanelSelect);
  for (QCheckBox* box : {chbCantileverLeft, chbCantileverRight, chbShowAllModels}) {
    row->addWidget(box);
    connect(box, &QCheckBox::clicked, this, [this] { FilterChanged(); });
  }
  row->addStretch(1);
  // The tree's column holds the panel below the tree.
  if (auto* main = qobject_cast<QBoxLayout*>(PanelMain->layout()))
    if (auto* left = qobject_cast<QBoxLayout*>(main->itemAt(0)->layout())) left->insertWidget(1, PanelSelect);
  connect(sebSpans, &QSpinBox::editingFinished, this, [this] { FilterChanged(); });
  connect(sebSpans, &QSpinBox::valueChanged, this, [this] {
    // The arrows refill at once; typing waits for the box to be left.
    if (!sebSpans->hasFocus()) FilterChanged();
  });
}

void TFormVeskCompMemberModelsEditor::InitialiseControls() {
  TFormVeskMemberModelsEditor::InitialiseControls();
  PanelSelect->setVisible(editModeType() == fem_Select);
  EnableFilters();
}

void TFormVeskCompMemberModelsEditor::EnableFilters() {
  const bool filter = !chbShowAllModels->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(sebSpans), static_cast<QWidget*>(chbCantileverLeft),
                     static_cast<QWidget*>(chbCantileverRight)})
    w->setEnabled(filter);
}

void TFormVeskCompMemberModelsEditor::FilterChanged() {
  EnableFilters();
  RefreshModelTree();
  ShowModelBitmap();
  UpdateActions();
}

std::unique_ptr<TFormVeskMemberModelEditor> TFormVeskCompMemberModelsEditor::CreateMemberModelEditor() {
  return std::make_unique<TFormVeskCompMemberModelEditor>(this);
}

QString TFormVeskCompMemberModelsEditor::GetDefaultModelFolder() {
  return CompDefaultModelsFolderOf(veskModel(), veskSystemData());
}

void TFormVeskCompMemberModelsEditor::DeleteRemovedModelFiles() {
  const VeskDefaultModelFiles files(GetDefaultModelFolder(), QStringLiteral(".3NBM"));
  QStringList problems;
  for (const QString& name : deleteList()) {
    QString problem;
    if (!files.DeleteModelFile(name, problem)) problems << problem;
  }
  if (!problems.isEmpty()) ShowMessageDialog(this, nullptr, problems.join(u'\n'), helpKeyword);
}

VeskSystemCommonDataClass* TFormVeskCompMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
}

VeskCompMemberModelSaveDataType TFormVeskCompMemberModelsEditor::Wanted() const {
  return {0, sebSpans->value(), chbCantileverLeft->isChecked(), chbCantileverRight->isChecked()};
}

bool TFormVeskCompMemberModelsEditor::IncludeModelGroup(VeskMemberModelGroupClass* group) {
  auto* comp = dynamic_cast<VeskCompMemberModelGroupClass*>(group);
  return chbShowAllModels->isChecked() || !comp || comp->CheckSelection(Wanted());
}

bool TFormVeskCompMemberModelsEditor::IncludeMemberModel(VeskMemberModelClass* model) {
  auto* comp = dynamic_cast<VeskCompMemberModelClass*>(model);
  return chbShowAllModels->isChecked() || !comp || comp->CheckSelection(Wanted());
}

std::unique_ptr<VeskCommonBaseModelClass> TFormVeskCompMemberModelsEditor::LoadModelFile(VeskMemberModelClass* model) {
  const VeskDefaultModelFiles files(GetDefaultModelFolder(), QStringLiteral(".3NBM"));
  const QString path = model ? files.ModelFile(model->name()) : QString();
  if (path.isEmpty() || !QFileInfo(path).isFile() || !veskSystemData()) return nullptr;
  try {
    const QFileInfo info(path);
    return LoadCompModelFile(nullptr, veskSystemData()->dataBaseSystemPath(), info.absolutePath() + u'/',
                             info.completeBaseName(), nullptr, veskSystemData());
  } catch (const std::exception&) {
    // The viewer shows no mark of a file it cannot read.
    return nullptr;
  }
}

VeskMemberModelClass* SelectCompDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                             VeskSystemDataClass* settings) {
  TFormVeskCompMemberModelsEditor dialog(owner);
  dialog.setEditModeType(fem_Select);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return dialog.veskMemberModel();
}

void RegisterCompDefaultModelForms() {
  const QString module = QStringLiteral("VESKcomp");
  RegisterDefaultModelForm(VeskDefaultModelFormSet::EditModels, module,
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             auto dialog = std::make_unique<TFormVeskCompMemberModelsEditor>(owner);
                             dialog->setEditModeType(fem_Edit);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
  RegisterDefaultModelForm(VeskDefaultModelFormSet::ModelGroups, module,
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             auto dialog = std::make_unique<TFormVeskCompMemberModelGroupEditor>(owner);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
}
