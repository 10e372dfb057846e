// Applying a default member model to the current beam/column mark.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "VeskCommonEditObjectCommand.h"
#include "VeskFileUtils.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompMemberModelEditor.h"
#include "VeskCompMemberModelsEditor.h"
#include "VeskCompModelLoad.h"
#include "VeskCommonModelCollection.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

// Applies a model with no undo step and no recalculation; LoadDefaultModelToCurrentMark adds both.
// A model without a file still passes the read with loaded left null, so the paste does nothing
// and only the picture changes. A file that can't be read stops here, before the mark is touched.
bool TFrameVeskCompInputEditor::ApplyMemberModel(VeskMemberModelClass* memberModel) {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark || !memberModel || !settings()) return false;
  std::unique_ptr<VeskCompModelClass> loaded;
  if (!ReadMemberModelFile(memberModel, loaded)) return false;
  PasteMemberModel(loaded.get(), *mark);
  return ApplyMemberModelPicture(memberModel, *mark);
}

bool TFrameVeskCompInputEditor::hasMemberModelEditor() const {
  return compModel() && compModel()->commonModelCollection() && settings();
}

// Needs a current mark on top of what hasMemberModelEditor asks for, although the dialog is given
// only the job, the job model and the settings. The result tells whether the dialog was accepted.
bool TFrameVeskCompInputEditor::RunMemberModelEditor() {
  if (!hasMemberModelEditor() || !currentCompMember()) return false;
  TFormVeskCompMemberModelEditor dialog(this);
  dialog.setEditModeType(fem_Create);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  return ok;
}

// Gathers everything that can fail or be cancelled first, then changes the mark between the undo
// and redo snapshots. The result reports the picture step alone: when it is false at the end, the
// pasted properties stay on the mark and the command still covers them.
bool TFrameVeskCompInputEditor::LoadDefaultModelToCurrentMark() {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark || !hasMemberModelEditor()) return false;
  ShowDimmer();
  VeskMemberModelClass* chosen = SelectCompDefaultModel(this, veskJob(), jobModel(), settings());
  ReleaseDimmer();
  std::unique_ptr<VeskCompModelClass> loaded;
  // Leaving here, with nothing chosen or an unreadable file, happens before the command is
  // created, so no empty step lands in the undo list.
  if (!chosen || !ReadMemberModelFile(chosen, loaded)) return false;
  auto* command = static_cast<VeskCommonEditObjectCommand*>(VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_VeskMember), undoLimit()));
  // The snapshot must be taken before the paste, or undo would bring back the already changed
  // mark.
  command->SetUndoValue(jobModel());
  PasteMemberModel(loaded.get(), *mark);
  const bool pictured = ApplyMemberModelPicture(chosen, *mark);
  mark->SetToCalculate();
  // Taken after SetToCalculate, so the redo state holds the new properties and picture together
  // with the request to recalculate.
  command->SetRedoValue(jobModel());
  ShowCurrentMember(0);
  CalculateMember();
  return pictured;
}

// Has three outcomes: false for a refused name or a failed read, true with loaded filled, and true
// with loaded null when the model has no file.
bool TFrameVeskCompInputEditor::ReadMemberModelFile(VeskMemberModelClass* memberModel,
                                                    std::unique_ptr<VeskCompModelClass>& loaded) {
  loaded.reset();
  if (!memberModel || !settings()) return false;
  const auto* job = dynamic_cast<const VeskModelClass*>(jobModel());
  // A job model that isn't a VeskModelClass falls back to the Australian folder.
  const QString folder = DefaultModelsFolder(QStringLiteral("VESKcomp"), settings()->dataBaseSystemPath(),
                                             job ? job->materialCodeType() : mct_Australia);
  const QString modelFile = FileInFolder(folder, memberModel->name(), QStringLiteral(".3NBM"));
  if (modelFile.isEmpty()) {
    ShowMessageDialog(this, nullptr,
                      QStringLiteral("The default model \"%1\" cannot be used: its name is not a file name.")
                          .arg(memberModel->name()),
                      helpKeyword);
    return false;
  }
  // A missing file is no error: callers go on to the picture with nothing to paste.
  if (!QFileInfo::exists(modelFile)) return true;
  try {
    // A reader set in loadCompModelFile takes precedence and gets the full path.
    if (loadCompModelFile) {
      loaded = loadCompModelFile(modelFile);
    } else {
      // The module's own reader, as a job's model file is read.
      const QFileInfo info(modelFile);
      // This reader takes folder and name apart. For "C:/m/Beam 1.2.3NBM" it gets "C:/m/" and
      // "Beam 1.2", since completeBaseName cuts only at the last dot.
      loaded = LoadCompModelFile(nullptr, settings()->dataBaseSystemPath(), info.absolutePath() + u'/',
                                 info.completeBaseName(), nullptr, settings());
    }
  } catch (const std::exception& e) {
    loaded.reset();
    ShowMessageDialog(this, nullptr,
                      QStringLiteral("The default model file \"%1\" cannot be read: %2")
                          .arg(QDir::toNativeSeparators(modelFile), QString::fromUtf8(e.what())),
                      helpKeyword);
    return false;
  }
  return true;
}

void TFrameVeskCompInputEditor::PasteMemberModel(VeskCompModelClass* loaded, VeskCompMemberClass& mark) {
  // Null is the normal case of a model without a file, and the mark keeps its properties.
  if (!loaded || loaded->numberOfMembers() == 0) return;
  loaded->FixUp();
  // Members count from 1, and only the first one in the file is used.
  loaded->GetMember(1)->PastePropertiesTo(&mark, false);
  mark.FixUp();
}

bool TFrameVeskCompInputEditor::ApplyMemberModelPicture(VeskMemberModelClass* memberModel, VeskCompMemberClass& mark) {
  if (!memberModel || !settings()) return false;
  const QString picture = memberModel->memberBitmap();
  if (picture.isEmpty() || !QFileInfo::exists(picture)) {
    // A model with no picture, or one whose file is gone, clears the mark's picture and still
    // counts as success.
    mark.setMemberBitmap(QString());
  } else if (memberModel->saveBitmap()) {
    // The copy is named after the mark, not the model: "beam.v2.png" applied to mark B1 becomes
    // "B1.png".
    const QString target =
        FileInFolder(settings()->lastDataPath(), mark.markName(), u'.' + QFileInfo(picture).suffix());
    if (target.isEmpty()) {
      ShowMessageDialog(this, nullptr,
                        QStringLiteral("The picture of mark \"%1\" cannot be copied into the job folder: the mark "
                                       "name is not a file name.")
                            .arg(mark.markName()),
                        helpKeyword);
      return false;
    }
    // Beside the picture there, moved over it only when copied whole.
    if (const QString reason = CopyFileOver(picture, target); !reason.isEmpty()) {
      ShowMessageDialog(this, nullptr,
                        QStringLiteral("Cannot copy file \"%1\" to \"%2\": %3.").arg(picture, target, reason),
                        helpKeyword);
      return false;
    }
    mark.setMemberBitmap(target);
  } else {
    // Without saveBitmap the mark points at the model's own picture file and nothing is copied.
    mark.setMemberBitmap(picture);
  }
  RefreshMemberBitmapViewer();
  return true;
}
