#include "VeskCompWebStiffnerDimensionsEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskCommonEditObjectCommand.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompInputEditor.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompModel.h"
#include "VeskCompSteelWebStiffnerDimensionsCollection.h"
#include "VeskCompTimberWebStiffnerDimensionsCollection.h"
#include "VeskDimensionsCollectionEditor.h"
#include "VeskDimensionsPreferencesEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

TFormVeskCompWebStiffnerDimensionsEditor::TFormVeskCompWebStiffnerDimensionsEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("VeskCompWebStiffnerDimensionsEditor"));
  setWindowTitle(QStringLiteral("Web stiffener dimensions editor"));
  helpKeyword = QStringLiteral("Web_Stiffener_Settings");
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  FrameTimber = new TFrameVeskDimensionsCollectionEditor(pcMain);
  FrameSteel = new TFrameVeskDimensionsCollectionEditor(pcMain);
  for (TFrameVeskDimensionsCollectionEditor* f : {FrameTimber, FrameSteel}) {
    f->depthCaption = QStringLiteral("Width");
    f->widthCaption = QStringLiteral("Thickness");
  }
  pcMain->addTab(FrameTimber, QStringLiteral("Timber"));
  pcMain->addTab(FrameSteel, QStringLiteral("Steel"));
  layout->addWidget(pcMain);
  auto* row = new QHBoxLayout;
  btnDefault = new QPushButton(QStringLiteral("&Default"), PanelMain);
  btnDefault->setObjectName(QStringLiteral("btnDefault"));
  btnPreferences = new QPushButton(QStringLiteral("&Preferences"), PanelMain);
  btnPreferences->setObjectName(QStringLiteral("btnPreferences"));
  row->addWidget(btnDefault);
  row->addWidget(btnPreferences);
  row->addStretch(1);
  layout->addLayout(row);
  connect(btnDefault, &QPushButton::clicked, this, [this] { btnDefaultClick(); });
  connect(btnPreferences, &QPushButton::clicked, this, [this] { ActionPreferencesExecute(); });
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    if (auto* f = qobject_cast<TFrameVeskDimensionsCollectionEditor*>(pcMain->widget(index))) f->SetStringGridsSizes();
    UpdateActions();
  });
  // The frames' adds and deletes change what Preferences may pair.
  for (TFrameVeskDimensionsCollectionEditor* f : {FrameTimber, FrameSteel})
    for (QPushButton* b : {f->btnAddDepth, f->btnDeleteDepth, f->btnAddWidth, f->btnDeleteWidth})
      if (b) connect(b, &QPushButton::clicked, this, [this] { UpdateActions(); });
  resize(560, 420);
}

TFormVeskCompWebStiffnerDimensionsEditor::~TFormVeskCompWebStiffnerDimensionsEditor() = default;

void TFormVeskCompWebStiffnerDimensionsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  p_Library = comp ? dynamic_cast<VeskCompCommonDataCollectionClass*>(comp->commonDataCollection()) : nullptr;
}

VeskDimensionsCollectionClass* TFormVeskCompWebStiffnerDimensionsEditor::activeCollection() const {
  if (!p_Library) return nullptr;
  return pcMain->currentIndex() == 1
             ? static_cast<VeskDimensionsCollectionClass*>(p_Library->steelWebStiffnerDimensionsCollection())
             : static_cast<VeskDimensionsCollectionClass*>(p_Library->timberWebStiffnerDimensionsCollection());
}

bool TFormVeskCompWebStiffnerDimensionsEditor::CanEditPreferences(const VeskDimensionsCollectionClass* c) {
  return c && c->numberOfDepths() > 0 && c->numberOfWidths() > 0;
}

void TFormVeskCompWebStiffnerDimensionsEditor::GiveFramesTheLibrary() {
  FrameTimber->dimensionsCollection = p_Library ? p_Library->timberWebStiffnerDimensionsCollection() : nullptr;
  FrameSteel->dimensionsCollection = p_Library ? p_Library->steelWebStiffnerDimensionsCollection() : nullptr;
}

void TFormVeskCompWebStiffnerDimensionsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (job && p_Library) {
    auto* command = undoController().DoCommand(
        std::make_unique<VeskCompEditorsCommand>(job, urest_CompCommonDataCollection), undoLimit());
    command->SetUndoValue(job);
    p_LibraryCommand = std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskCommonDataCollection);
    p_LibraryCommand->SetUndoValue(veskModel());
  }
  pcMain->setCurrentIndex(0);
  GiveFramesTheLibrary();
  FrameTimber->InitialiseData(veskJob(), veskModel(), veskSystemData());
  FrameSteel->InitialiseData(veskJob(), veskModel(), veskSystemData());
  btnOK->setEnabled(p_Library != nullptr);
  UpdateActions();
}

void TFormVeskCompWebStiffnerDimensionsEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FrameTimber->DoOnShow();
  FrameSteel->DoOnShow();
  UpdateActions();
}

void TFormVeskCompWebStiffnerDimensionsEditor::UpdateActions() {
  btnDefault->setEnabled(activeCollection() != nullptr);
  btnPreferences->setEnabled(CanEditPreferences(activeCollection()));
}

void TFormVeskCompWebStiffnerDimensionsEditor::btnDefaultClick() {
  VeskDimensionsCollectionClass* c = activeCollection();
  if (!c) return;
  c->SetDefaults();
  (pcMain->currentIndex() == 1 ? FrameSteel : FrameTimber)->DoOnShow();
  UpdateActions();
}

void TFormVeskCompWebStiffnerDimensionsEditor::ActionPreferencesExecute() {
  VeskDimensionsCollectionClass* c = activeCollection();
  if (!CanEditPreferences(c)) return;
  TFormVeskDimensionsPreferencesEditor dialog(this);
  dialog.dimensionsCollection = c;
  dialog.depthCaption = QStringLiteral("Width");
  dialog.widthCaption = QStringLiteral("Thickness");
  ShowDimmer();
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  // The nested Cancel may have put other collections in their place.
  if (!ok) {
    GiveFramesTheLibrary();
    FrameTimber->DoOnShow();
    FrameSteel->DoOnShow();
  }
  UpdateActions();
}

void TFormVeskCompWebStiffnerDimensionsEditor::ActionOKExecute() {
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  if (p_Library) p_Library->SetModified();
  // A failed save names the file and keeps the dialog open.
  if (!SaveCompCommonLibrary(this, comp, veskSystemData())) return;
  accept();
}

void TFormVeskCompWebStiffnerDimensionsEditor::done(int result) {
  if (result == QDialog::Accepted && p_LibraryCommand) {
    VeskCommonEditObjectCommand* command =
        VeskModuleUndoController().DoCommand(std::move(p_LibraryCommand), UndoRedoCopiesOf(veskSystemData()));
    command->SetRedoValue(veskModel());
  }
  p_LibraryCommand.reset();
  TFormVeskBaseEditor::done(result);
}

bool RunCompWebStiffnerDimensionsEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
  TFormVeskCompWebStiffnerDimensionsEditor dialog(&editor);
  editor.ShowDimmer();
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  const bool ok = dialog.exec() == QDialog::Accepted;
  editor.ReleaseDimmer();
  return ok;
}
