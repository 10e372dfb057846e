/*
 * Builds a dialog of three tab pages, one per location, that edit the same library list of one
 * load type. The constructor fixes each page's location and sort callback; InitialiseControls
 * hands loadType, job, model and settings down and fills the pages, so loadType must be set before
 * it runs. Edits go straight into the library entries, and OK first saves them, then continues in
 * the base class.
 */
#include "VeskLoadMaterialListEditorForm.h"

#include <QVBoxLayout>

#include "LoadEditCommandTarget.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskDescriptionEditor.h"
#include "VeskExceptions.h"
#include "VeskLoadModel.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "f_VeskLoadMaterialListEditorFrame.h"

TFormVeskLoadMaterialListEditor::TFormVeskLoadMaterialListEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskLoadMaterialListEditor"));
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  layout->addWidget(pcMain);
  const std::array<std::pair<LocationTypeSet, const char*>, 3> pages = {
      {{lt_Roof, "Roof"}, {lt_Wall, "Wall"}, {lt_Floor, "Floor"}}};
  for (size_t i = 0; i < pages.size(); ++i) {
    auto* frame = new TFrameVeskLoadMaterialListEditor(pcMain);
    frame->locationType = pages[i].first;
    frame->onSortLoads = [this, frame] { DoOnSortLoads(frame); };
    pcMain->addTab(frame, QLatin1String(pages[i].second));
    frames[i] = frame;
  }
  resize(520, 420);
}

TFormVeskLoadMaterialListEditor::~TFormVeskLoadMaterialListEditor() = default;

void TFormVeskLoadMaterialListEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const QString t = loadType.toUpper();
  setWindowTitle(t == QStringLiteral("P")   ? QStringLiteral("Set material list for Point loads")
                 : t == QStringLiteral("M") ? QStringLiteral("Set material list for Moment loads")
                                            : QStringLiteral("Set material list for Uniform loads"));
  if (load_edit_command::LoadModelOf(veskModel())) {
    // Registered before the pages are filled, so that the command exists before an entry can be
    // edited on them.
    auto* command = undoController().DoCommand(
        std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskCommonDataCollection), undoLimit());
    command->SetUndoValue(veskModel());
  }
  for (TFrameVeskLoadMaterialListEditor* frame : frames) {
    frame->loadType = loadType;
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
  }
  pcMain->setCurrentIndex(0);
}

void TFormVeskLoadMaterialListEditor::DoOnSortLoads(TFrameVeskLoadMaterialListEditor* sender) {
  // Sorting reorders the list the pages share, while each page keeps its own row pointers in the
  // old order; the sender refilled itself before calling, so it is skipped.
  for (TFrameVeskLoadMaterialListEditor* frame : frames)
    if (frame != sender) frame->RefreshData();
}

void TFormVeskLoadMaterialListEditor::ActionOKExecute() {
  if (VeskLoadModelClass* load = load_edit_command::LoadModelOf(veskModel()); load && veskSystemData()) {
    try {
      SaveCommonDataWithProgress(this, load, veskSystemData(), true);
    } catch (const EVeskException& e) {
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      ShowMessageDialog(this, &dimmer, e.message());
      // Skips the base class's OK step after the message.
      return;
    }
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
