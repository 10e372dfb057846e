// A default connection model applied to the current mark: the first mark
// of the model's file pasted onto it (its name kept) and the model's
// picture, as one step of the window's undo.
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "VeskBoltCollection.h"
#include "VeskBoltGroupListOrderEditor.h"

#include "VeskCommonEditObjectCommand.h"
#include "VeskDefaultModelFiles.h"
#include "VeskFileUtils.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"
#include "ZoziRuvururInputEditor.h"
#include "ZoziRuvururMarkForms.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururModelLoad.h"

bool TFrameZoziRuvururInputEditor::ApplyMemberModel(VeskMemberModelClass* memberModel) {
  ZoziRuvururMemberClass* mark = currentConnectMember();
  VeskSystemDataClass* s = settings();
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  if (!mark || !memberModel || !s || mark->locked()) return false;
  // The model's name comes from a file: a name that makes no file of the
  // folder reads nothing from outside it.
  const QString modelsFolder = DefaultModelsFolder(QStringLiteral("ZOZIruvurur"), s->dataBaseSystemPath(),
                                                   job ? job->materialCodeType() : mct_Australia);
  const VeskDefaultModelFiles files(modelsFolder, QStringLiteral(".3CON"));
  const QString path = files.ModelFile(memberModel->name());
  std::unique_ptr<ZoziRuvururModelClass> loaded;
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    try {
      const QFileInfo info(path);
      loaded = LoadConnectModel(job, s->dataBaseSystemPath(), info.absolutePath() + u'/', s, nullptr,
                                info.completeBaseName());
    } catch (const std::exception&) {
      // The reader has told the user which file and why; nothing changed.
      return false;
    }
  }
  auto* command = VeskInputEditorCoreClass::undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_VeskMember), VeskInputEditorCoreClass::undoLimit());
  command->SetUndoValue(jobModel());
  if (loaded && loaded->numberOfMembers() > 0) {
    loaded->GetMember(1)->PastePropertiesTo(mark, false);
    mark->FixUp();
  }
  loaded.reset();
  const QString picture = memberModel->memberBitmap();
  if (picture.isEmpty() || !QFileInfo(picture).isFile()) {
    mark->setMemberBitmap(QString());
  } else if (!memberModel->saveBitmap() ||
             QDir::cleanPath(QFileInfo(picture).absolutePath()) != QDir::cleanPath(modelsFolder)) {
    // A picture is copied beside the job only from the models' own folder.
    mark->setMemberBitmap(picture);
  } else {
    // The mark's own copy in the job's folder, named after the mark; a mark
    // name that is no single file name there keeps the model's picture.
    const QString target = FileInFolder(s->lastDataPath(), mark->markName(), u'.' + QFileInfo(picture).suffix());
    mark->setMemberBitmap(!target.isEmpty() && CopyFileWithMessage(picture, target, true) ? target : picture);
  }
  mark->SetToCalculate();
  command->SetRedoValue(jobModel());
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  return true;
}

// ---- the mark forms ----

VeskMemberClass* TFrameZoziRuvururInputEditor::RunNewMemberForm(VeskMemberClass* lastMember) {
  TFormZoziRuvururCreateNewMember form(this);
  form.setLastVeskMember(lastMember);
  form.InitialiseData(veskJob(), jobModel(), settings());
  if (form.exec() != QDialog::Accepted) return nullptr;
  return form.lastVeskMember();
}

VeskMemberClass* TFrameZoziRuvururInputEditor::RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) {
  TFormZoziRuvururCopyCurrentMember form(this);
  form.setVeskMember(source);
  form.InitialiseData(veskJob(), jobModel(), settings());
  if (form.exec() != QDialog::Accepted) return nullptr;
  copyAlternative = form.copyAlternative();
  return form.copiedMember();
}

bool TFrameZoziRuvururInputEditor::hasMemberModelEditor() const {
  return connectModel() && connectModel()->commonModelCollection() && settings();
}

bool TFrameZoziRuvururInputEditor::RunMemberModelEditor() {
  if (!hasMemberModelEditor() || !currentConnectMember()) return false;
  TFormZoziRuvururMemberModelEditor dialog(this);
  dialog.setEditModeType(fem_Create);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  return ok;
}

// ---- the bolt group order ----

void TFrameZoziRuvururInputEditor::BuildBoltGroupMenu() {
  ppmBoltGroup = new QMenu(this);
  ppmBoltGroup->setObjectName(QStringLiteral("ppmBoltGroup"));
  const char* const captions[] = {"Sort ascending", "Sort descending", "Sort in user order"};
  for (int order = 0; order < 3; ++order) {
    QAction* a = ppmBoltGroup->addAction(QLatin1String(captions[order]));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, order] { ApplyBoltGroupOrder(order); });
    p_SortBoltGroup[order] = a;
  }
  ppmBoltGroup->addSeparator();
  QAction* list = ppmBoltGroup->addAction(QStringLiteral("Edit bolt group list order..."));
  connect(list, &QAction::triggered, this, [this] {
    TFormVeskBoltGroupListOrderEditor dialog(this);
    dialog.InitialiseData(veskJob(), jobModel(), settings());
    ShowDimmer();
    const bool ok = dialog.exec() == QDialog::Accepted;
    ReleaseDimmer();
    if (ok && settings()) ApplyBoltGroupOrder(settings()->systemData.DisplayBoltGroupInOrder);
  });
  // The menu of every bolt frame.
  for (QWidget* f : BoltFrameWidgets()) {
    f->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(f, &QWidget::customContextMenuRequested, this,
            [this, f](const QPoint& p) { ppmBoltGroup->popup(f->mapToGlobal(p)); });
  }
}

void TFrameZoziRuvururInputEditor::ApplyBoltGroupOrder(int order) {
  if (order < 0 || order > 2) return;
  if (settings()) settings()->systemData.DisplayBoltGroupInOrder = order;
  for (int i = 0; i < 3; ++i)
    if (p_SortBoltGroup[i]) p_SortBoltGroup[i]->setChecked(i == order);
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  if (auto* bolts = job ? dynamic_cast<VeskBoltCollectionClass*>(job->boltCollection()) : nullptr)
    bolts->SortBoltGroups(order);
  RefreshFrames();
}
