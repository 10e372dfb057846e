/*
 * Lists the frame models of the composite model in a grid, shows the selected one in 3D and lets
 * the user add, copy, rename, delete and reload them. SelectRow() is the centre: it sets
 * p_FrameModel from the row and then updates the view, the file type, the status line and the
 * buttons. Edits act on the live model, and p_Step holds its state from opening, which done()
 * either turns into one undo step or puts back. p_Filling tells the grid's signal handlers that
 * the code, not the user, is changing cells. The functions at the end run the dialog and register
 * it with the composite input editor.
 */
#include "VeskCompFrameModelEditor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include "CompFrameModelRules.h"
#include "FrameModelScene.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompFrameModelPropertiesEditor.h"
#include "VeskCompFrameModelsCommand.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskInputEditorCore.h"
#include "VeskCompSystemData.h"
#include "VeskMessageDialogs.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"

void VeskCompFrameModelsCommand::Take(IVeskJobModel* model, VeskMemoryStream& stream, Links& links) {
  // When the current module is not the composite one, the stream and links are emptied, so nothing
  // from an earlier use can be mistaken for its state.
  if (auto* comp = dynamic_cast<VeskCompModelClass*>(CurrentModuleModel(model)))
    TakeCompFrameModels(*comp, stream, links);
  else
    stream = VeskMemoryStream(), links.clear();
}

void VeskCompFrameModelsCommand::Put(IVeskJobModel* model, VeskMemoryStream& stream, const Links& links, Links& left) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(CurrentModuleModel(model));
  if (!comp) return;
  // The places of the marks are noted before the frame models are replaced, while the marks still
  // point at the old ones.
  AddCompFrameMarkPlaces(*comp, left);
  PutCompFrameModels(*comp, stream, links);
}

namespace {
enum Column { kNumber = 0, kName = 1, kFile = 2, kProperties = 3 };
}  // namespace

TFormVeskCompFrameModelEditor::TFormVeskCompFrameModelEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompFrameModelEditor"));
  setWindowTitle(QStringLiteral("Frame model editor"));
  helpKeyword = QStringLiteral("Importing_Data_from_Frame_Models");
  auto* layout = new QVBoxLayout(PanelMain);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnSaveAt = new QPushButton(QStringLiteral("Save at"), PanelMain);
  btnSaveAt->setToolTip(QStringLiteral("Save file at project directory"));
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnSaveAt}) {
    // In a dialog a push button would otherwise answer the Enter key, and finishing a name with
    // Enter could add or delete a model.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  StringGrid = new QTableWidget(0, 4, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Frame model name"), QStringLiteral("File name"), QStringLiteral("Properties")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->horizontalHeader()->setSectionResizeMode(kFile, QHeaderView::Stretch);
  StringGrid->setColumnWidth(kNumber, 30);
  StringGrid->setColumnWidth(kName, 180);
  StringGrid->setColumnWidth(kProperties, 80);
  // The grid above, the selected model's 3D view below it.
  auto* split = new QSplitter(Qt::Vertical, PanelMain);
  split->setChildrenCollapsible(false);
  split->addWidget(StringGrid);
  layout->addWidget(split, 1);
  pmView = new QMenu(this);
  ActionShowBackground = pmView->addAction(QStringLiteral("Show Background"), this, [this] { ShowBackgroundClick(); });
  // A single shot that starts again with each click, so quick clicks lead to one redraw: after
  // clicks at 0 and 150 ms the view is redrawn at 350 ms.
  tmBackground = new QTimer(this);
  tmBackground->setSingleShot(true);
  tmBackground->setInterval(200);
  connect(tmBackground, &QTimer::timeout, this, [this] {
    if (!FrameOpenGLViewer) return;
    FrameOpenGLViewer->RefreshBackgroundColour();
    FrameOpenGLViewer->Refresh3DView(false);
  });
  // Without OpenGL contexts the viewer pointer stays null and the dialog works as a grid alone.
  // Code that uses the viewer has to test the pointer first.
  if (VeskOpenGLContextsAvailable()) {
    FrameOpenGLViewer = new TFrameVeskOpenGLViewer(split);
    FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
    FrameOpenGLViewer->setMinimumHeight(220);
    // Spin, in/out, reset and the picture's select window.
    FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeBit(mt_Spin) | OpenGLModeBit(mt_InOut) |
                                            OpenGLModeBit(mt_Reset) | OpenGLModeBit(mt_SelectWindow));
    FrameOpenGLViewer->setCameraMoveType(mSpin);
    FrameOpenGLViewer->SetOpenGLPopUpMenu(pmView);
    // Hidden until ShowModelIn3D() has a scene to put in it.
    FrameOpenGLViewer->hide();
    split->addWidget(FrameOpenGLViewer);
    split->setStretchFactor(1, 1);
  }
  auto* types = new QGroupBox(QStringLiteral(" Frame model File type "), PanelMain);
  auto* typeRow = new QHBoxLayout(types);
  rbMultiFrame = new QRadioButton(QStringLiteral("Multi Frame text file (*.TXT)"), types);
  rbSpaceGass = new QRadioButton(QStringLiteral("Space Gass text file (*.TXT)"), types);
  rbMicroStran = new QRadioButton(QStringLiteral("Micro Stran text file (*.ARC)"), types);
  for (QRadioButton* rb : {rbMultiFrame, rbSpaceGass, rbMicroStran}) typeRow->addWidget(rb);
  layout->addWidget(types);
  StatusBar = new QStatusBar(PanelMain);
  StatusBar->setSizeGripEnabled(false);
  sbCaption = new QLabel(QStringLiteral("Frame model file"), StatusBar);
  sbFile = new QLabel(StatusBar);
  sbFile->setObjectName(QStringLiteral("sbFile"));
  sbFile->setMinimumWidth(40);
  // The label's text must not affect the layout: with its width ignored, a long path can't widen
  // the dialog, and ShowStatus() shortens the text to the room there is.
  sbFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  sbFile->installEventFilter(this);
  StatusBar->addWidget(sbCaption);
  StatusBar->addWidget(sbFile, 1);
  layout->addWidget(StatusBar);

  connect(btnAdd, &QPushButton::clicked, this, [this] { AddModel(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddModel(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteModel(); });
  connect(btnSaveAt, &QPushButton::clicked, this, [this] { SaveAt(); });
  // Only a click changes the kind of new models.
  connect(rbMultiFrame, &QRadioButton::clicked, this, [this] { p_ModelType = fmt_MultiFrame; });
  connect(rbSpaceGass, &QRadioButton::clicked, this, [this] { p_ModelType = fmt_SpaceGass; });
  connect(rbMicroStran, &QRadioButton::clicked, this, [this] { p_ModelType = fmt_MicroStran; });
  // Without the flag, refilling the grid would select rows halfway through, and SelectRow() would
  // call itself through its own setCurrentCell().
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (!p_Filling) SelectRow(row);
  });
  // Writing the items sends this signal too; the flag keeps a fill from being taken for a rename
  // by the user.
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!p_Filling && item->column() == kName) RenameModel(item->row(), item->text());
  });
  // The file choosers are function members, so another one can be put in place of the Qt dialog.
  // An empty answer counts as cancelled, and so does a chooser that is not set.
  chooseOpenFile = [this](const QString& filter, const QString& start) {
    return QFileDialog::getOpenFileName(this, QString(), start, filter);
  };
  chooseSaveFile = [this](const QString& filter, const QString& start) {
    return QFileDialog::getSaveFileName(this, QString(), start, filter);
  };
  resize(760, FrameOpenGLViewer ? 720 : 420);
}

TFormVeskCompFrameModelEditor::~TFormVeskCompFrameModelEditor() {
  // The viewer is a child widget and outlives the members of this class, so it has to let go of
  // the scene before p_Scene is destroyed. Both calls do no harm when done() has already made
  // them.
  DropScene();
  RestoreDrawingSettings();
}

void TFormVeskCompFrameModelEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  // A model from another module leaves p_CompModel null; the grid then shows one empty row and the
  // editing functions return early.
  p_CompModel = dynamic_cast<VeskCompModelClass*>(CurrentModuleModel(model));
}

void TFormVeskCompFrameModelEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The flag makes a second call skip this block; otherwise the value already switched off would
  // be kept as the user's own.
  if (VeskSystemDataClass* s = veskSystemData(); s && !p_TookDrawings) {
    // The windows behind do not redraw while the dialog is open, and the
    // frames show as lines while their models are edited.
    p_TookDrawings = true;
    s->systemData.LockDrawings = true;
    p_KeptFrameSolid = s->compSystemData()->compData.ShowFrameSolid;
    s->compSystemData()->compData.ShowFrameSolid = false;
  }
  if (p_CompModel) {
    p_CompModel->ResetOpenGL();
    p_CompModel->SetSelectedState(false);
  }
  // The state to go back to is taken before the first row is selected or anything can be edited.
  p_Step = std::make_unique<VeskCompFrameModelsCommand>(veskModel());
  p_Step->SetUndoValue(veskModel());
  // The current model is remembered by its place and not by pointer, since a cancel rebuilds the
  // models and a pointer would be left without its object. It is read before SelectRow() changes
  // it.
  p_TakenCurrentFrameModel = p_CompModel ? p_CompModel->currentFrameModelPlace() : 0;
  if (FrameOpenGLViewer) {
    FrameOpenGLViewer->setVeskSystemData(veskSystemData());
    FrameOpenGLViewer->DoOnShow();
  }
  FillRows();
  SelectRow(0);
  CaptionShowBackground();
}

void TFormVeskCompFrameModelEditor::RestoreDrawingSettings() {
  if (!p_TookDrawings) return;
  p_TookDrawings = false;
  if (VeskSystemDataClass* s = veskSystemData()) {
    s->compSystemData()->compData.ShowFrameSolid = p_KeptFrameSolid;
    s->systemData.LockDrawings = false;
  }
}

void TFormVeskCompFrameModelEditor::DropScene() {
  // The viewer holds a plain pointer to the scene, so it is cleared before the scene is freed.
  if (FrameOpenGLViewer) FrameOpenGLViewer->setDrawingObject(nullptr);
  p_Scene.reset();
}

// Makes the view follow p_FrameModel. A scene that already shows this model is left alone, which
// is why callers that changed the model's data call Refresh3DView() as well.
void TFormVeskCompFrameModelEditor::ShowModelIn3D() {
  if (p_Scene && p_Scene->Shows(p_FrameModel)) return;
  DropScene();
  if (p_FrameModel) {
    p_FrameModel->ResetOpenGL();
    p_Scene = std::make_unique<FrameModelScene>(p_FrameModel);
  }
  if (!FrameOpenGLViewer) return;
  // With no model selected the viewer is hidden, and the function ends before it would be given a
  // missing scene.
  FrameOpenGLViewer->setVisible(p_Scene != nullptr);
  if (!p_Scene) return;
  FrameOpenGLViewer->setDrawingObject(p_Scene.get());
  FrameOpenGLViewer->Refresh3DView(true);
}

void TFormVeskCompFrameModelEditor::Refresh3DView() {
  // The model's data may have changed under the same scene.
  if (p_FrameModel) p_FrameModel->ResetOpenGL();
  if (FrameOpenGLViewer && p_Scene) FrameOpenGLViewer->Refresh3DView(true);
}

void TFormVeskCompFrameModelEditor::CaptionShowBackground() {
  const VeskSystemDataClass* s = veskSystemData();
  // The caption tells what a click does.
  ActionShowBackground->setText(s && s->systemData.ShowBackground ? QStringLiteral("Hide Background")
                                                                   : QStringLiteral("Show Background"));
}

void TFormVeskCompFrameModelEditor::ShowBackgroundClick() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  s->systemData.ShowBackground = !s->systemData.ShowBackground;
  // The caption changes at once, while the redraw waits for the timer.
  CaptionShowBackground();
  tmBackground->start();
}

// Turns a 0-based grid row into a 1-based model number: row 2 is GetFrameModel(3). The empty row
// of a grid without models, a row of -1 and a missing model all give null, and callers rely on
// that.
VeskCompFrameModelClass* TFormVeskCompFrameModelEditor::ModelOfRow(int row) const {
  if (!p_CompModel || row < 0 || row >= p_CompModel->numberOfFrameModels()) return nullptr;
  return p_CompModel->GetFrameModel(row + 1);
}

void TFormVeskCompFrameModelEditor::FillRows() {
  p_Filling = true;
  const int count = p_CompModel ? p_CompModel->numberOfFrameModels() : 0;
  StringGrid->clearContents();
  // One row is kept even when there are no models; FillRow() gets null for it and leaves it blank.
  StringGrid->setRowCount(std::max(1, count));
  for (int row = 0; row < StringGrid->rowCount(); ++row) FillRow(row, ModelOfRow(row));
  p_Filling = false;
}

void TFormVeskCompFrameModelEditor::FillRow(int row, VeskCompFrameModelClass* fm) {
  // The flag is put back to what it was and not simply cleared, because FillRows() calls this in a
  // loop and needs it to stay set until the last row.
  const bool filling = p_Filling;
  p_Filling = true;
  auto* number = new QTableWidgetItem(fm ? QString::number(row + 1) : QString());
  number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  StringGrid->setItem(row, kNumber, number);
  auto* name = new QTableWidgetItem(fm ? fm->name() : QString());
  // The name is the only cell that can be edited, and only in a row that has a model.
  name->setFlags(fm ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
  name->setToolTip(fm ? fm->name() : QString());
  StringGrid->setItem(row, kName, name);
  auto* file = new QTableWidgetItem(fm ? QFileInfo(fm->sourceFile()).fileName() : QString());
  file->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  file->setToolTip(fm ? fm->sourceFile() : QString());
  StringGrid->setItem(row, kFile, file);
  if (!fm) {
    // An empty row has no buttons.
    for (int column : {int(kFile), int(kProperties)})
      if (QWidget* old = StringGrid->cellWidget(row, column)) {
        // Qt deletes a removed cell widget later and not at once, so it is hidden first.
        old->hide();
        StringGrid->removeCellWidget(row, column);
      }
  } else if (!StringGrid->cellWidget(row, kFile)) {
    // The "..." at the right of the file cell and the centred one of the
    // properties; each acts on the row it stands in.
    auto* cell = new QWidget(StringGrid);
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    auto* pick = new QPushButton(QStringLiteral("..."), cell);
    pick->setObjectName(QStringLiteral("btnFile"));
    pick->setFixedWidth(24);
    line->addWidget(pick);
    StringGrid->setCellWidget(row, kFile, cell);
    // The row is looked up at the click and not captured here, so a button can't act on a row
    // number that is out of date.
    connect(pick, &QPushButton::clicked, this, [this, cell] { ChooseFile(RowOfCellWidget(cell, kFile)); });
    auto* properties = new QPushButton(QStringLiteral("..."), StringGrid);
    properties->setObjectName(QStringLiteral("btnProperties"));
    StringGrid->setCellWidget(row, kProperties, properties);
    connect(properties, &QPushButton::clicked, this,
            [this, properties] { ShowProperties(RowOfCellWidget(properties, kProperties)); });
  }
  p_Filling = filling;
}

// For the file column the widget to look for is the container that holds the button, not the
// button itself. A widget that is not found gives -1, which ModelOfRow() turns into null.
int TFormVeskCompFrameModelEditor::RowOfCellWidget(const QWidget* widget, int column) const {
  for (int r = 0; r < StringGrid->rowCount(); ++r)
    if (StringGrid->cellWidget(r, column) == widget) return r;
  return -1;
}

void TFormVeskCompFrameModelEditor::SelectRow(int row) {
  // Set before the calls below, as all of them read p_FrameModel.
  p_FrameModel = ModelOfRow(row);
  if (p_CompModel) p_CompModel->setCurrentFrameModel(p_FrameModel);
  // Called from the grid's own signal, the row is already current and is left as it is. Called
  // from code, the cell is moved with p_Filling set, so the signal does not lead back here.
  if (row >= 0 && StringGrid->currentRow() != row) {
    const bool filling = p_Filling;
    p_Filling = true;
    StringGrid->setCurrentCell(row, kName);
    p_Filling = filling;
  }
  ShowModelIn3D();
  ShowFileType();
  ShowStatus();
  UpdateActions();
}

void TFormVeskCompFrameModelEditor::ShowFileType() {
  // The selected model's kind, without changing the kind of new models.
  const FrameModelTypeSet type = p_FrameModel ? p_FrameModel->modelType() : p_ModelType;
  for (auto [rb, t] : {std::pair{rbMultiFrame, fmt_MultiFrame}, std::pair{rbSpaceGass, fmt_SpaceGass},
                       std::pair{rbMicroStran, fmt_MicroStran}}) {
    // Setting the buttons from code should send no signals. Checking one of them unchecks the one
    // that was on, as they form one exclusive group.
    const QSignalBlocker quiet(rb);
    rb->setChecked(type == t);
  }
}

void TFormVeskCompFrameModelEditor::ShowStatus() {
  const QString path = p_FrameModel ? QDir::toNativeSeparators(p_FrameModel->sourceFile()) : QString();
  sbFile->setToolTip(path);
  // A long path loses its middle, so the folder's start and the file show.
  sbFile->setText(sbFile->fontMetrics().elidedText(path, Qt::ElideMiddle, std::max(40, sbFile->width())));
}

bool TFormVeskCompFrameModelEditor::eventFilter(QObject* watched, QEvent* event) {
  // The path is shortened to the panel's width once the panel has it.
  if (watched == sbFile && event->type() == QEvent::Resize) ShowStatus();
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormVeskCompFrameModelEditor::UpdateActions() {
  const bool has = p_FrameModel != nullptr;
  btnOK->setEnabled(has);
  btnCopy->setEnabled(has);
  btnDelete->setEnabled(has);
  const VeskSystemDataClass* s = veskSystemData();
  // "Save at" is offered only while it has something to do; once the source file lies in the
  // project folder the choice is Disabled and so is the button.
  btnSaveAt->setEnabled(has && s && SaveAtChoiceOf(p_FrameModel->sourceFile(), s->lastDataPath()) !=
                                        CompSaveAtChoice::Disabled);
}

void TFormVeskCompFrameModelEditor::Tell(const QString& message) {
  ShowMessageDialog(this, nullptr, message, helpKeyword);
}

bool TFormVeskCompFrameModelEditor::Ask(const QString& question) {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) ==
         mrYes;
}

void TFormVeskCompFrameModelEditor::AddModel(bool copy) {
  if (!p_CompModel || (copy && !p_FrameModel)) return;
  VeskCompFrameModelClass* source = p_FrameModel;
  VeskCompFrameModelClass* added = p_CompModel->CreateAndAddFrameModel(p_ModelType);
  if (!added) return;
  if (copy) {
    // Pasting the properties may bring the source's name along, so the name given at creation is
    // put back to keep the two models apart.
    const QString name = added->name();
    source->PastePropertiesTo(added, false);
    added->setName(name);
  }
  FillRows();
  // The new model is taken to be the last one: with three models, row 2 is selected.
  SelectRow(p_CompModel->numberOfFrameModels() - 1);
  StringGrid->setFocus();
}

void TFormVeskCompFrameModelEditor::DeleteModel() {
  if (!p_CompModel || !p_FrameModel) return;
  // Tested before the user is asked, so nobody confirms a deletion that is then refused. Deleted
  // marks count as well.
  if (FrameModelReferences(*p_CompModel, p_FrameModel) > 0) {
    Tell(QStringLiteral("The selected frame model is used by some frame members and can not be deleted."));
    return;
  }
  const VeskSystemDataClass* s = veskSystemData();
  if (s && s->systemData.ConfirmToDelete &&
      !Ask(QStringLiteral("Are you sure you wish to delete %1\n\n(See Set>System>Preferences>General to remove this "
                          "prompt)")
               .arg(QStringLiteral("the selected frame model?"))))
    return;
  const int row = StringGrid->currentRow();
  // The scene refers to the model and has to go before the model does.
  DropScene();
  p_CompModel->RemoveFrameModel(p_FrameModel);
  p_FrameModel = nullptr;
  FillRows();
  // The selection stays at the same row, or moves to the new last one: deleting row 2 of three
  // models selects row 1. Deleting the only model selects the empty row 0, which leaves
  // p_FrameModel null and disables OK.
  SelectRow(std::min(std::max(row, 0), std::max(0, p_CompModel->numberOfFrameModels() - 1)));
}

bool TFormVeskCompFrameModelEditor::RenameModel(int row, const QString& text) {
  VeskCompFrameModelClass* fm = ModelOfRow(row);
  if (!fm || !p_CompModel) return false;
  const QString problem = FrameModelNameProblem(*p_CompModel, fm, text);
  if (problem.isEmpty()) {
    // The old name is kept because the member descriptions that mention it are found by it after
    // the model has its new one.
    const QString old = fm->name();
    fm->setName(text.trimmed());
    p_CompModel->RefreshMFMemberDescription(old, fm);
  } else if (!ignoreValidate) {
    Tell(problem);
  }
  // Writes the cell again in both cases: a refused entry goes back to the old name, an accepted
  // one loses the spaces at its ends.
  FillRow(row, fm);
  return problem.isEmpty();
}

void TFormVeskCompFrameModelEditor::ChooseFile(int row) {
  VeskCompFrameModelClass* fm = ModelOfRow(row);
  if (!fm) return;
  // The button of a row can be clicked while another row is selected, so its own row is selected
  // first.
  SelectRow(row);
  const VeskSystemDataClass* s = veskSystemData();
  // The chooser opens at the present source file, or in the last data folder when the model has
  // none yet.
  const QString start = fm->sourceFile().isEmpty() ? (s ? s->lastDataPath() : QString()) : fm->sourceFile();
  const QString chosen = chooseOpenFile ? chooseOpenFile(FrameModelFileFilter(p_ModelType), start) : QString();
  if (chosen.isEmpty()) return;
  // A file its reader refuses is never named as the model's source.
  if (LoadFrameModelFile(*fm, chosen, veskSystemData())) p_CompModel->SetUpdateFrameLoads(fm);
  FillRow(row, fm);
  // The name, path and buttons may have changed. The scene still shows the same model, so this
  // call leaves it alone and the redraw is asked for separately.
  SelectRow(row);
  Refresh3DView();
}

void TFormVeskCompFrameModelEditor::ShowProperties(int row) {
  VeskCompFrameModelClass* fm = ModelOfRow(row);
  if (!fm) return;
  TFormVeskCompFrameModelPropertiesEditor dialog(this);
  dialog.frameModel = fm;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  dialog.exec();
  Refresh3DView();
}

void TFormVeskCompFrameModelEditor::SaveAt() {
  VeskSystemDataClass* s = veskSystemData();
  if (!p_FrameModel || !s) return;
  const QString file = p_FrameModel->sourceFile();
  // Worked out before the switch, as it serves as the target for a copy or a replacement and as
  // the suggestion when another name is asked for.
  QString target = SaveAtTarget(file, s->lastDataPath());
  switch (SaveAtChoiceOf(file, s->lastDataPath())) {
    case CompSaveAtChoice::Disabled:
      return;
    case CompSaveAtChoice::Copy:
      break;
    case CompSaveAtChoice::AskReplace:
      if (!Ask(QStringLiteral("File with same name already exists on project directory.\r\nDo you wish to replace it?")))
        return;
      break;
    case CompSaveAtChoice::AskOtherName:
      if (!Ask(QStringLiteral("File with same name, but different size, already exists on project directory.\r\n"
                              "You can save it with different name, or replace existing one.\r\nDo you wish to "
                              "proceed?")))
        return;
      target = chooseSaveFile ? chooseSaveFile(FrameModelFileFilter(p_ModelType), target) : QString();
      // Cancelling the chooser leaves the file and the model as they were.
      if (target.isEmpty()) return;
      break;
  }
  QString problem;
  // The user may have chosen the source file itself, which is refused here like any other failed
  // copy.
  if (!CopyFrameModelFile(file, target, problem)) {
    Tell(problem);
    return;
  }
  // Only after a successful copy does the model point at the new file. Selecting the row again
  // then updates the status line and the "Save at" button.
  p_FrameModel->setSourceFile(target);
  const int row = StringGrid->currentRow();
  FillRow(row, p_FrameModel);
  SelectRow(row);
}

void TFormVeskCompFrameModelEditor::done(int result) {
  // The timer and the scene go first: a late redraw must not reach a view that is closing, and
  // going back below replaces the models the scene refers to.
  tmBackground->stop();
  DropScene();
  if (p_Step) {
    if (result == QDialog::Accepted) {
      p_Step->SetRedoValue(veskModel());
      // The selected model is found again by name after an undo.
      if (p_Step->changed()) VeskModuleUndoController().DoCommand(std::move(p_Step), undoLimit());
    } else {
      // Going back makes new model objects, so the old pointer is dropped and the current model is
      // found by the place noted at opening.
      p_Step->Reverse(veskModel());
      p_FrameModel = nullptr;
      if (p_CompModel) p_CompModel->setCurrentFrameModel(p_CompModel->GetFrameModel(p_TakenCurrentFrameModel));
    }
    p_Step.reset();
  }
  RestoreDrawingSettings();
  TFormVeskBaseEditor::done(result);
}

VeskCompFrameModelClass* RunCompFrameModelEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                     VeskSystemDataClass* settings) {
  TFormVeskCompFrameModelEditor dialog(owner);
  dialog.InitialiseData(job, model, settings);
  // Null means cancelled. OK is enabled only while a model is selected, so the callers below can
  // take a non-null result as accepted.
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  if (auto* comp = dynamic_cast<VeskCompModelClass*>(CurrentModuleModel(model)))
    comp->setCurrentFrameModel(dialog.frameModel());
  return dialog.frameModel();
}

namespace {
// The editor on the editor's model; the model chosen on OK, none otherwise.
VeskCompFrameModelClass* RunFrameModelEditor(TFrameVeskCompInputEditor& editor) {
  return RunCompFrameModelEditorOver(&editor, editor.veskJob(), editor.jobModel(), editor.settings());
}
}  // namespace

void RegisterCompFrameModelEditor() {
  RegisterCompDialog(VeskCompDialogSet::FrameModelEditor, [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
    return RunFrameModelEditor(editor) != nullptr;
  });
  // The same editor under a second key, where the caller also wants its member spans selected
  // again and its data refreshed afterwards.
  RegisterCompDialog(VeskCompDialogSet::FrameModels, [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
    const bool ok = RunFrameModelEditor(editor) != nullptr;
    if (VeskCompModelClass* model = editor.compModel()) {
      if (!ok) model->SetToRedraw();
      model->SelectCurrentMemberSpans();
    }
    editor.RefreshData();
    // Cancel put the models back as new objects: the screens follow them
    // as after an Undo.
    if (!ok) editor.DoOnUndoRedo();
    return ok;
  });
}
