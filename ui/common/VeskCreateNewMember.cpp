/*
 * Runs the form for a new mark, which can take its description, notes and picture from a default
 * model. Choosing a model goes through virtual methods, so a derived form decides whether the
 * action is enabled and what it offers. The choice is held in p_DefaultMemberModel, a pointer to a
 * model this form does not own, and is read again when the mark's picture is asked for.
 */
#include "VeskCreateNewMember.h"

#include <QDir>
#include <QFileInfo>

#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonModelCollection.h"
#include "VeskEditControls.h"
#include "VeskFileUtils.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskSystemData.h"

TFormVeskCreateNewMember::TFormVeskCreateNewMember(QWidget* parent) : TFormVeskMarkFormBase(parent) {
  PanelSchedule->hide();
  ebMemberName->setToolTip(QStringLiteral("Enter a unique member label or mark"));
  ActionLoadDefaultModel = new QAction(QStringLiteral("Load a default model"), this);
  ActionLoadDefaultModel->setObjectName(QStringLiteral("ActionLoadDefaultModel"));
  btnLoadDefaultModel = new QPushButton(ActionLoadDefaultModel->text(), PanelMain);
  btnLoadDefaultModel->setObjectName(QStringLiteral("btnLoadDefaultModel"));
  btnLoadDefaultModel->setAutoDefault(false);
  connect(btnLoadDefaultModel, &QPushButton::clicked, ActionLoadDefaultModel, &QAction::trigger);
  // The button is a separate widget that only triggers the action, so the action's enabled state
  // has to be copied to it on each change.
  connect(ActionLoadDefaultModel, &QAction::changed, btnLoadDefaultModel,
          [this] { btnLoadDefaultModel->setEnabled(ActionLoadDefaultModel->isEnabled()); });
  connect(ActionLoadDefaultModel, &QAction::triggered, this, [this] { ActionLoadDefaultModelExecute(); });
  PanelModule->addWidget(btnLoadDefaultModel, 0, Qt::AlignLeft);
}

void TFormVeskCreateNewMember::InitialiseControls() {
  TFormVeskMarkFormBase::InitialiseControls();
  setWindowTitle(QStringLiteral("Create new mark editor"));
  // A form opened again starts without the model chosen last time.
  p_DefaultMemberModel = nullptr;
  UpdateActions();
}

void TFormVeskCreateNewMember::UpdateActions() {
  TFormVeskMarkFormBase::UpdateActions();
  // The pointer is null until the constructor has created the action.
  if (!ActionLoadDefaultModel) return;
  ActionLoadDefaultModel->setEnabled(hasMemberModelsEditor());
}

void TFormVeskCreateNewMember::setDefaultMemberModel(VeskMemberModelClass* model) {
  p_DefaultMemberModel = model;
  // Null only drops the choice; text already in the form stays.
  if (!model) return;
  cbDescription->setEditText(model->description());
  SetRichEditEncodedText(model->note(), rebNotes);
}

VeskMemberModelClass* TFormVeskCreateNewMember::FindDefaultModel(const QString& name) const {
  VeskCommonModelCollectionClass* library = moduleModel() ? moduleModel()->commonModelCollection() : nullptr;
  return library ? library->GetMemberModelByName(name) : nullptr;
}

void TFormVeskCreateNewMember::ActionLoadDefaultModelExecute() {
  // The method is public and can be called without the button, so the enabled state is checked
  // here as well.
  if (!ActionLoadDefaultModel->isEnabled()) return;
  // The chooser's Cancel rebuilds the default-model library from its
  // snapshot, freeing the model chosen before: it is taken again by its
  // name, none when the library put back has no model of that name.
  const QString kept = p_DefaultMemberModel ? p_DefaultMemberModel->name() : QString();
  ShowDimmer();
  VeskMemberModelClass* chosen = ChooseDefaultModel();
  ReleaseDimmer();
  if (chosen) setDefaultMemberModel(chosen);
  else p_DefaultMemberModel = kept.isEmpty() ? nullptr : FindDefaultModel(kept);
}

QString TFormVeskCreateNewMember::DefaultModelPictureForMark(const QString& onlyFrom) {
  const QString picture = p_DefaultMemberModel ? p_DefaultMemberModel->memberBitmap() : QString();
  if (picture.isEmpty() || !QFileInfo(picture).isFile()) return QString();
  if (!p_DefaultMemberModel->saveBitmap()) return picture;
  // Both paths are cleaned before comparing, so "/jobs/a/../b/" and "/jobs/b" count as the same
  // folder.
  if (!onlyFrom.isEmpty() && QDir::cleanPath(QFileInfo(picture).absolutePath()) != QDir::cleanPath(onlyFrom))
    return picture;
  // The mark's own copy in the job's folder, named after the mark.
  const VeskSystemDataClass* settings = veskSystemData();
  // suffix() leaves out the dot, so it is put back: "beam.v2.png" gives ".png". Without settings
  // the target is empty, no copy is tried and the model's own file is returned.
  const QString target =
      settings ? FileInFolder(settings->lastDataPath(), markNameText(), u'.' + QFileInfo(picture).suffix()) : QString();
  return !target.isEmpty() && CopyFileWithMessage(picture, target, true) ? target : picture;
}
