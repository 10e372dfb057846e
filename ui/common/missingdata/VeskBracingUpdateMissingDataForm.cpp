/*
 * Joins the plan's missing-data tests, one editing frame a tab and the undo of the whole session
 * in a single dialog. The constructor makes only empty sheets and buttons; InitialiseControls then
 * takes the opening state, sets the icons and creates the frames for the chosen mode. Frames
 * change the live plan at each Update, so the snapshot has to be taken before a frame exists. The
 * tab number is the common key to the table of tabs, the sheets, the frames and the descriptors,
 * and all four must keep the same order.
 */
#include "VeskBracingUpdateMissingDataForm.h"

#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VeskBracingEditObjectCommand.h"
#include "VeskBracingModel.h"
#include "VeskBracingUpdateDataEditor.h"
#include "VeskBracingVoidEditor.h"
#include "VeskBracingWallDefinitionEditor.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskUpdateMissingDataForm.h"

namespace bracing_missing_data_form {

// The walls with their panels and openings as they were when the form
// opened; undone on every close without OK.
class WallsSnapshotCommand : public VeskCommand {
 public:
  // Keeps a reference to the plan, which must therefore outlive the command. The flags run from
  // the plan upwards through its parents, so entry 0 is the plan's own.
  explicit WallsSnapshotCommand(VeskBracingModelClass& plan) : p_Plan(plan) {
    plan.SaveItUndoRedoWalls(p_UndoStream);
    // Each Update marks its walls, and so the plan and the job, modified.
    for (VeskObjectClass* o = &plan; o; o = o->parent()) p_Modified.push_back(o->modified());
  }
  // The walls go back first and the flags after them, so a mark set by the restore itself is
  // cleared too. Only flags that were clear at opening are reset: with an unmodified plan in a
  // modified job, the plan is reset and the job stays modified.
  void Reverse(IVeskJobModel*) override {
    p_Plan.RestoreItUndoRedoWalls(p_UndoStream);
    size_t i = 0;
    for (VeskObjectClass* o = &p_Plan; o && i < p_Modified.size(); o = o->parent())
      if (!p_Modified[i++]) o->ReSetModified();
  }

 private:
  VeskBracingModelClass& p_Plan;
  std::vector<bool> p_Modified;
};

// The numbers follow the rows of BracingMissingDataTabs; moving a row there without its case here
// would put a frame for the wrong data on the tab. Every number outside 0 to 4 gives the wall
// fasteners.
const VeskBracingUpdateDescriptor& DescriptorOf(int tab) {
  switch (tab) {
    case 0: return WallDefinitionUpdateDescriptor();
    case 1: return VoidUpdateDescriptor(true);
    case 2: return VoidUpdateDescriptor(false);
    case 3: return VoidFastenerUpdateDescriptor(true);
    case 4: return VoidFastenerUpdateDescriptor(false);
    default: return WallFastenerUpdateDescriptor();
  }
}

}  // namespace bracing_missing_data_form

const std::vector<VeskBracingMissingDataTab>& BracingMissingDataTabs() {
  using M = VeskBracingModelClass;
  static const std::vector<VeskBracingMissingDataTab> tabs = {
      {"tsWallDefinitions", "Wall definitions", "FrameVeskBracingUpdateWallDefinitonDataEditor",
       &M::hasMissingWallDefinition, "wall definition data"},
      {"tsWallBracings", "Wall bracings", "FrameVeskBracingUpdateWallBracingDataEditor", &M::hasMissingWallBracingData,
       "wall bracing data"},
      {"tsWallOpenings", "Wall openings", "FrameVeskBracingUpdateWallOpeningsDataEditor", &M::hasMissingWallOpeningData,
       "wall opening data"},
      {"tsWallBracingFasteners", "Wall bracing fasteners", "FrameVeskBracingUpdateBracingFastenerDataEditor",
       &M::hasMissingWallBracingFastenerData, "wall bracing fastener data"},
      {"tsWallOpeningFasteners", "Wall opening fasteners", "FrameVeskBracingUpdateOpeningFastenerDataEditor",
       &M::hasMissingWallOpeningFastenerData, "wall opening fastener data"},
      {"tsWallFasteners", "Wall fasteners", "FrameVeskBracingUpdateWallFastenerDataEditor",
       &M::hasMissingWallFastenerData, "wall fastener data"},
  };
  return tabs;
}

TFormVeskBracingUpdateMissingData::TFormVeskBracingUpdateMissingData(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingUpdateMissingData"));
  setWindowTitle(QStringLiteral("Update missing Data"));
  helpKeyword.clear();
  setFixedSize(829, 532);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  // Six captions with their icons fit the dialog's width in one row.
  pcMain->setFont(QFont(QStringLiteral("Arial")));
  QFont tabFont(QStringLiteral("Arial"));
  tabFont.setPixelSize(11);
  pcMain->tabBar()->setFont(tabFont);
  pcMain->tabBar()->setExpanding(false);
  layout->addWidget(pcMain);
  for (const VeskBracingMissingDataTab& tab : BracingMissingDataTabs()) {
    auto* sheet = new QWidget(pcMain);
    sheet->setObjectName(QLatin1String(tab.sheet));
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
    pcMain->addTab(sheet, QLatin1String(tab.caption));
    p_Sheets.push_back(sheet);
  }
  p_Frames.assign(p_Sheets.size(), nullptr);
  // The last tab is only the starting choice. InitialiseControls selects another in replace mode
  // or when a kind is missing; in update mode with nothing missing this one stays in front.
  pcMain->setCurrentWidget(p_Sheets.back());

  QBoxLayout* row = MissingDataButtonRow(*this);
  int place = 0;
  auto make = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    // Counting up from 0 puts the three buttons ahead of whatever the row already holds, in the
    // order they are made. Without a row they still exist as children of the form.
    if (row) row->insertWidget(place++, b);
    return b;
  };
  btnWallDefinitions = make("btnWallDefinitions", "Wall definitions");
  btnWallBracing = make("btnWallBracing", "Wall bracings");
  btnWallOpenings = make("btnWallOpenings", "Wall openings");
  connect(btnWallDefinitions, &QPushButton::clicked, this, [this] { RunLibraryEditor(-1); });
  connect(btnWallBracing, &QPushButton::clicked, this, [this] { RunLibraryEditor(1); });
  connect(btnWallOpenings, &QPushButton::clicked, this, [this] { RunLibraryEditor(0); });

  const VeskMissingDataStatusBar status = AddMissingDataStatusBar(*this);
  StatusBar = status.bar;
  StatusPath = status.path;
  StatusReference = status.reference;
  StatusPath->setMinimumWidth(430);
}

// Defined here because the header only declares the command class held by p_OkCommand, and
// unique_ptr needs the complete type to delete it.
TFormVeskBracingUpdateMissingData::~TFormVeskBracingUpdateMissingData() = default;

// Null when the model is not a job model or has no bracing model; each caller tests for this.
VeskBracingModelClass* TFormVeskBracingUpdateMissingData::plan() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// Needs the replace mode set beforehand, since the title, the icons and the frames all depend on
// it. The opening state is taken ahead of the frames, so nothing they do can end up in the
// snapshot.
void TFormVeskBracingUpdateMissingData::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  TakeOpeningState();
  UpdateStatusBar();
  if (p_ReplaceMode) {
    setWindowTitle(QStringLiteral("Replace wall properties"));
    for (QWidget* sheet : p_Sheets) ClearMissingDataTabImage(pcMain, sheet);
    pcMain->setCurrentIndex(0);
  } else {
    setWindowTitle(QStringLiteral("Update Bracing missing properties"));
    RefreshTabIcons();
    if (const int first = FirstMissingTab(); first >= 0) pcMain->setCurrentIndex(first);
  }
  // The frames, made for the mode now known.
  for (size_t i = 0; i < p_Sheets.size(); ++i) {
    // A second initialisation replaces the frames; on the first the entry is null, which delete
    // accepts. Deleting the widget also takes it out of the sheet's layout.
    delete p_Frames[i];
    auto* frame = new TFrameVeskBracingUpdateDataEditor(bracing_missing_data_form::DescriptorOf(int(i)), p_ReplaceMode,
                                                        p_Sheets[i]);
    frame->setObjectName(QLatin1String(BracingMissingDataTabs()[i].frame));
    p_Sheets[i]->layout()->addWidget(frame);
    // Set before InitialiseData, so that a refresh asked for while the frame fills itself already
    // arrives. RefreshTabIcons needs only the sheets and the plan, not the frames still to be
    // made.
    frame->onRefreshTabIcon = [this](TFrameVeskBracingUpdateDataEditor*) { RefreshTabIcons(); };
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
    p_Frames[i] = frame;
  }
}

// Prepares two separate undos: the snapshot on the form's own controller, and the command that OK
// may hand to the window. The old command is dropped first, so none survives when there is no
// plan.
void TFormVeskBracingUpdateMissingData::TakeOpeningState() {
  p_OpenedPlan = plan();
  p_OkCommand.reset();
  if (!p_OpenedPlan) return;
  // Whatever the number of walls: the walls are not the job's members.
  undoController().DoCommand(std::make_unique<bracing_missing_data_form::WallsSnapshotCommand>(*p_OpenedPlan),
                             undoLimit());
  // The window's own undo gets one command for the repair, kept only on
  // OK; from another window there is none of this plan to undo.
  if (recordOnOK && CurrentModuleModel(veskModel()) == p_OpenedPlan) {
    p_OkCommand = std::make_unique<VeskBracingEditObjectCommand>(veskModel(), uret_BracingModel);
    p_OkCommand->SetUndoValue(veskModel());
  }
}

// The tab must be a valid row, as the index is not checked. Without a plan nothing counts as
// missing, so OK then asks nothing.
bool TFormVeskBracingUpdateMissingData::TabMissing(int tab) const {
  VeskBracingModelClass* p = plan();
  return p && (p->*BracingMissingDataTabs()[size_t(tab)].test)();
}

// The lowest tab wins: with openings (2) and wall fasteners (5) missing, the result is 2. With
// none missing it is -1.
int TFormVeskBracingUpdateMissingData::FirstMissingTab() const {
  for (int i = 0; i < int(p_Sheets.size()); ++i)
    if (TabMissing(i)) return i;
  return -1;
}

void TFormVeskBracingUpdateMissingData::RefreshTabIcons() {
  if (p_ReplaceMode) return;
  for (int i = 0; i < int(p_Sheets.size()); ++i) SetMissingDataTabImage(pcMain, p_Sheets[size_t(i)], TabMissing(i));
}

int TFormVeskBracingUpdateMissingData::imageIndexOf(int tab) const {
  return MissingDataTabImage(p_Sheets.at(size_t(tab)));
}

void TFormVeskBracingUpdateMissingData::RefreshAllFrames() {
  // Entries are null until InitialiseControls has made the frames.
  for (TFrameVeskBracingUpdateDataEditor* f : p_Frames)
    if (f) f->RefreshData();
  RefreshTabIcons();
}

void TFormVeskBracingUpdateMissingData::UpdateStatusBar() {
  ShowMissingDataStatus({StatusBar, StatusPath, StatusReference}, veskJob(), veskSystemData());
}

void TFormVeskBracingUpdateMissingData::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  QApplication::restoreOverrideCursor();
  UpdateStatusBar();
}

void TFormVeskBracingUpdateMissingData::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  // StatusPath is null until the constructor has added the status bar, and a resize can come
  // before that.
  if (StatusPath) UpdateStatusBar();
}

void TFormVeskBracingUpdateMissingData::RunLibraryEditor(int which) {
  if (!plan()) return;
  std::unique_ptr<TFormVeskBaseEditor> editor;
  if (which < 0) {
    editor = std::make_unique<TFormVeskBracingWallDefinitionEditor>(this);
  } else {
    auto voids = std::make_unique<TFormVeskBracingVoidEditor>(this);
    // Has to be set before InitialiseData, so the editor knows which of the two kinds it works on
    // when it loads.
    voids->editBracings = which == 1;
    editor = std::move(voids);
  }
  editor->InitialiseData(veskJob(), veskModel(), veskSystemData());
  const bool ok = (runLibraryEditor ? runLibraryEditor(*editor) : editor->exec()) == QDialog::Accepted;
  QApplication::restoreOverrideCursor();
  // The editor is destroyed before the frames refresh. The wait cursor that follows is pushed only
  // after an OK and popped under the same condition, to keep the cursor stack balanced.
  editor.reset();
  // Every frame, whatever the editor and its end: a Cancel puts the library
  // back as new objects, which every list must take again.
  if (ok) QApplication::setOverrideCursor(Qt::WaitCursor);
  RefreshAllFrames();
  if (ok) QApplication::restoreOverrideCursor();
}

void TFormVeskBracingUpdateMissingData::ActionOKExecute() {
  // Taking the focus away from the control being edited lets it finish its focus-out handling
  // before the plan is tested.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  // In either mode: the plan must not be left missing names unasked.
  if (const int first = FirstMissingTab(); first >= 0) {
    pcMain->setCurrentIndex(first);
    // A refusal leaves the dialog open on the first incomplete tab, with the opening state and the
    // pending command untouched, so the user can go on and press OK again.
    if (!ConfirmMissingDataLeft(*this, QLatin1String(BracingMissingDataTabs()[size_t(first)].kind))) return;
  }
  // The plan is compared again because the command holds the opening state of that one plan. After
  // the move p_OkCommand is empty; the reset below drops a command that was not pushed.
  if (p_OkCommand && CurrentModuleModel(veskModel()) == p_OpenedPlan) {
    p_OkCommand->SetRedoValue(veskModel());
    if (p_OkCommand->p_UndoStream.data() != p_OkCommand->p_RedoStream.data())
      VeskModuleUndoController().DoCommand(std::move(p_OkCommand), UndoRedoCopiesOf(veskSystemData()));
  }
  p_OkCommand.reset();
  accept();
}

void RegisterBracingMissingDataForm() {
  RegisterMissingDataForm(jm_Bracing, [](QWidget* owner) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
    return std::make_unique<TFormVeskBracingUpdateMissingData>(owner);
  });
}

// Both settings must come before InitialiseData: the mode decides which frames are made, and
// recordOnOK is read when the opening state is taken.
bool RunBracingUpdateMissingData(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                 VeskSystemDataClass* settings, bool replaceMode) {
  TFormVeskBracingUpdateMissingData form(owner);
  form.setReplaceMode(replaceMode);
  form.recordOnOK = false;
  form.InitialiseData(job, model, settings);
  return form.exec() == QDialog::Accepted;
}
