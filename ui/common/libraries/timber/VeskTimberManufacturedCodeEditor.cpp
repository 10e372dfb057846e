#include "VeskTimberManufacturedCodeEditor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ManufacturedCode.h"
#include "TimberMaterial.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTimberManufacturedCodeEditorFrame.h"
#include "VeskTimberManufacturedCodeK12Editor.h"
#include "VeskTimberManufacturedCodeK1Editor.h"
#include "VeskTimberMaterialCollection.h"

TFormVeskTimberManufacturedCodeEditor::TFormVeskTimberManufacturedCodeEditor(QWidget* parent)
    : TFormVeskTimberManufacturedCodeEditor(parent, VeskCodeGridKind::cgk_IBeam,
                                            QStringLiteral(" Manufactured timber properties editor")) {
  helpKeyword = QStringLiteral("Manufactured_Timber_Properties");
  BuildDialog();
}

TFormVeskTimberManufacturedCodeEditor::TFormVeskTimberManufacturedCodeEditor(QWidget* parent, VeskCodeGridKind kind,
                                                                             const QString& caption)
    : TFormVeskLibraryDialog(parent), p_Kind(kind) {
  setObjectName(QStringLiteral("FormVeskTimberManufacturedCodeEditor"));
  setWindowTitle(caption);
  // The I-beam dialog's Cancel asks nothing.
  asksOnCancel = kind != VeskCodeGridKind::cgk_IBeam;
}

TFrameVeskTimberManufacturedCodeEditor* TFormVeskTimberManufacturedCodeEditor::MakeCodeFrame(QWidget* parent) {
  return new TFrameVeskTimberManufacturedCodeEditor(parent, p_Kind);
}

QWidget* TFormVeskTimberManufacturedCodeEditor::MakeTab(TFrameVeskTimberManufacturedCodeEditor*& codes,
                                                        TFrameVeskTimberManufacturedCodeK1Editor*& k1,
                                                        QLineEdit*& ftWeb, QLabel*& label, QLabel*& unit,
                                                        DesignMethodTypeSet method) {
  auto* tab = new QWidget(pcMain);
  auto* box = new QVBoxLayout(tab);
  codes = MakeCodeFrame(tab);
  codes->markDesignMethod = method;
  box->addWidget(codes, 1);
  auto* bottom = new QHBoxLayout;
  bottom->setObjectName(QStringLiteral("bottom"));
  k1 = new TFrameVeskTimberManufacturedCodeK1Editor(tab);
  k1->markDesignMethod = method;
  k1->setMaximumHeight(190);
  bottom->addWidget(k1, 0, Qt::AlignTop);
  auto* ft = new QGridLayout;
  ftWeb = new QLineEdit(tab);
  ftWeb->setObjectName(method == dmt_LimitState ? QStringLiteral("ebFtWebLS") : QStringLiteral("ebFtWebWS"));
  ftWeb->setFixedWidth(70);
  ftWeb->installEventFilter(this);
  unit = new QLabel(QStringLiteral("MPa"), tab);
  label = new QLabel(QStringLiteral("F't web"), tab);
  ft->addWidget(label, 0, 0);
  ft->addWidget(ftWeb, 0, 1);
  ft->addWidget(unit, 0, 2);
  ft->setRowStretch(1, 1);
  bottom->addLayout(ft);
  box->addLayout(bottom);
  connect(ftWeb, &QLineEdit::textEdited, this, [this, ftWeb, method] {
    ShowEditErrorState(ftWeb, !VeskManufacturedCodeRules::CheckFtWeb(ftWeb->text(), method).valid, veskSystemData());
  });
  return tab;
}

void TFormVeskTimberManufacturedCodeEditor::BuildDialog() {
  if (p_Built) return;
  p_Built = true;
  auto* main = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->setTabPosition(QTabWidget::South);
  TabSheetWorkingStress = MakeTab(FrameCodesWS, FrameK1WS, ebFtWebWS, lbFtWebWS, lbFtWebWSUnit, dmt_PermissibleStress);
  TabSheetLimitState = MakeTab(FrameCodesLS, FrameK1LS, ebFtWebLS, lbFtWebLS, lbFtWebLSUnit, dmt_LimitState);
  pcMain->addTab(TabSheetWorkingStress, QStringLiteral("Working stress"));
  pcMain->addTab(TabSheetLimitState, QStringLiteral("Limit state"));
  pcMain->setTabToolTip(0, QStringLiteral("Working stress"));
  pcMain->setTabToolTip(1, QStringLiteral("Limit state"));
  FrameK12 = new TFrameVeskTimberManufacturedCodeK12Editor(TabSheetWorkingStress);
  FrameK12->setMaximumHeight(250);
  chbUseK1 = new QCheckBox(QStringLiteral("Use test K1 for shear check"), TabSheetWorkingStress);
  chbUseK1->setObjectName(QStringLiteral("chbUseK1"));
  main->addWidget(pcMain);
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), this);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  // Bottom left, in the row of OK, Cancel and Help.
  for (QHBoxLayout* row : findChildren<QHBoxLayout*>())
    if (row->indexOf(btnOK) >= 0) row->insertWidget(0, btnSpellCheck);
  connect(pcMain, &QTabWidget::currentChanged, this, [this] { pcMainChange(); });
  connect(chbUseK1, &QCheckBox::clicked, this, [this] { chbUseK1Click(); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { FrameK12->SpellCheck(); });
  for (QPushButton* b : {btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
  resize(994, 589);
}

void TFormVeskTimberManufacturedCodeEditor::InitialiseFrames() {
  for (TFrameVeskTimberManufacturedCodeEditor* f : {FrameCodesWS, FrameCodesLS}) {
    f->runCodeDialog = [this](TFormVeskLibraryDialog& child) { return RunCodeChild(child); };
    // The other tab never keeps a code this one freed.
    f->onCodesChanged = [this, f] {
      (f == FrameCodesWS ? FrameCodesLS : FrameCodesWS)->materialCode = f->materialCode;
    };
    f->materialCollection = materialCollection;
    f->material = material;
    f->materialCode = materialCode;
  }
  for (TFrameVeskTimberManufacturedCodeK1Editor* f : {FrameK1WS, FrameK1LS}) f->material = material;
  FrameK12->material = material;
  FrameK12->markDesignMethod = markDesignMethod;
  for (TFrameVeskBaseEmptyEditor* f :
       std::initializer_list<TFrameVeskBaseEmptyEditor*>{FrameCodesWS, FrameCodesLS, FrameK1WS, FrameK1LS, FrameK12})
    f->helpKeyword = helpKeyword;
  for (TFrameVeskBaseEmptyEditor* f :
       std::initializer_list<TFrameVeskBaseEmptyEditor*>{FrameCodesWS, FrameCodesLS, FrameK1WS, FrameK1LS, FrameK12})
    f->InitialiseData(veskJob(), veskModel(), veskSystemData());
}

void TFormVeskTimberManufacturedCodeEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  TakeSnapshot(urest_TimberMaterial);
  InitialiseFrames();
  pcMain->blockSignals(true);
  pcMain->setCurrentWidget(markDesignMethod == dmt_LimitState ? TabSheetLimitState : TabSheetWorkingStress);
  pcMain->blockSignals(false);
  chbUseK1->setChecked(material && material->useK1());
  FillFtWeb();
  PlaceSharedControls();
  ShowLibraryState();
}

void TFormVeskTimberManufacturedCodeEditor::FillFtWeb() {
  ebFtWebWS->setText(material ? QString::number(material->workingStressData.F_t_web, 'f', 2) : QString());
  ebFtWebLS->setText(material ? QString::number(material->limitStateData.F_t_web, 'f', 2) : QString());
  ebFtWebWS->setEnabled(material != nullptr);
  ebFtWebLS->setEnabled(material != nullptr);
}

void TFormVeskTimberManufacturedCodeEditor::PlaceSharedControls() {
  QWidget* tab = pcMain->currentWidget();
  auto* bottom = tab->findChild<QHBoxLayout*>(QStringLiteral("bottom"));
  FrameK12->setParent(tab);
  chbUseK1->setParent(tab);
  if (bottom) {
    bottom->insertWidget(0, FrameK12);
    bottom->insertWidget(2, chbUseK1, 0, Qt::AlignTop);
  }
  FrameK12->show();
  chbUseK1->show();
  FrameK12->markDesignMethod = tab == TabSheetLimitState ? dmt_LimitState : dmt_PermissibleStress;
  FrameK12->ShowFrame();
}

TFrameVeskTimberManufacturedCodeEditor* TFormVeskTimberManufacturedCodeEditor::activeCodeFrame() const {
  return pcMain->currentWidget() == TabSheetLimitState ? FrameCodesLS : FrameCodesWS;
}

TFrameVeskTimberManufacturedCodeK1Editor* TFormVeskTimberManufacturedCodeEditor::activeK1Frame() const {
  return pcMain->currentWidget() == TabSheetLimitState ? FrameK1LS : FrameK1WS;
}

void TFormVeskTimberManufacturedCodeEditor::pcMainChange() {
  const bool toLimitState = pcMain->currentWidget() == TabSheetLimitState;
  TFrameVeskTimberManufacturedCodeEditor* from = toLimitState ? FrameCodesWS : FrameCodesLS;
  TFrameVeskTimberManufacturedCodeEditor* to = toLimitState ? FrameCodesLS : FrameCodesWS;
  TFrameVeskTimberManufacturedCodeK1Editor* k1From = toLimitState ? FrameK1WS : FrameK1LS;
  TFrameVeskTimberManufacturedCodeK1Editor* k1To = toLimitState ? FrameK1LS : FrameK1WS;
  to->materialCode = from->materialCode;
  to->RefreshData();
  k1To->selectedRow = k1From->selectedRow;
  k1To->RefreshData();
  materialCode = to->materialCode;
  PlaceSharedControls();
}

void TFormVeskTimberManufacturedCodeEditor::chbUseK1Click() {
  if (!material) return;
  material->setUseK1(chbUseK1->isChecked());
  FrameK1WS->RefreshData();
  FrameK1LS->RefreshData();
}

bool TFormVeskTimberManufacturedCodeEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  if ((in || out) && (watched == ebFtWebWS || watched == ebFtWebLS))
    HighlightUnitLabel(veskSystemData(), static_cast<QWidget*>(watched),
                       watched == ebFtWebWS ? lbFtWebWSUnit : lbFtWebLSUnit, in);
  if (event->type() == QEvent::FocusOut && (watched == ebFtWebWS || watched == ebFtWebLS))
    ebExit(static_cast<QLineEdit*>(watched));
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

void TFormVeskTimberManufacturedCodeEditor::ebExit(QLineEdit* edit) {
  if (!material) return;
  const DesignMethodTypeSet method = edit == ebFtWebLS ? dmt_LimitState : dmt_PermissibleStress;
  ManufacturedDataRecord data = VeskManufacturedCodeRules::DesignData(material, method);
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckFtWeb(edit->text(), method);
  if (v.valid) {
    data.F_t_web = v.value;
    VeskManufacturedCodeRules::SetDesignData(material, method, data);
  } else {
    if (!ignoreValidate) {
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      ShowMessageDialog(this, &dimmer, v.message, helpKeyword);
    }
  }
  edit->setText(QString::number(VeskManufacturedCodeRules::DesignData(material, method).F_t_web, 'f', 2));
  ShowEditErrorState(edit, false, veskSystemData());
  ignoreValidate = false;
}

void TFormVeskTimberManufacturedCodeEditor::ActionOKExecute() {
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (material && !material->ValidateManufactured(this, veskSystemData(), true) && !CloseAnywayAfterFailedCheck(this))
    return;
  if (SaveLibraryAtOK()) accept();
}

bool CloseAnywayAfterFailedCheck(TFormVeskBaseEmptyEditor* dialog) {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(dialog->veskSystemData());
  if (MessageDialogDimmed(dialog, &dimmer, QStringLiteral("Do you want to close this editor anyway?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
    return true;
  dialog->ignoreValidate = false;
  dialog->DoOnIgnoreValidateChanged();
  return false;
}

int TFormVeskTimberManufacturedCodeEditor::RunCodeChild(TFormVeskLibraryDialog& child) {
  // The child's Cancel puts the material back with new code objects: the
  // names are read now, while the codes still live.
  p_CodeNamesBeforeChild.clear();
  for (TFrameVeskTimberManufacturedCodeEditor* f : {FrameCodesWS, FrameCodesLS})
    p_CodeNamesBeforeChild << (f->materialCode && f->RowOfCode(f->materialCode) >= 0 ? f->materialCode->name()
                                                                                     : QString());
  return RunChildDialog(child);
}

void TFormVeskTimberManufacturedCodeEditor::RetakeItems() {
  // Each frame takes its code again by name (none when it is gone).
  // Both are bound before either refills: a refill tells the dialog,
  // which reads the active frame's code.
  int i = 0;
  for (TFrameVeskTimberManufacturedCodeEditor* f : {FrameCodesWS, FrameCodesLS}) {
    const QString name = i < p_CodeNamesBeforeChild.size() ? p_CodeNamesBeforeChild[i] : QString();
    f->materialCode = material && !name.isNull() ? material->GetCodeByName(name) : nullptr;
    ++i;
  }
  materialCode = activeCodeFrame()->materialCode;
  for (TFrameVeskTimberManufacturedCodeEditor* f : {FrameCodesWS, FrameCodesLS}) f->RefreshData();
}

void TFormVeskTimberManufacturedCodeEditor::showEvent(QShowEvent* event) {
  TFormVeskLibraryDialog::showEvent(event);
  for (TFrameVeskBaseEmptyEditor* f :
       std::initializer_list<TFrameVeskBaseEmptyEditor*>{FrameCodesWS, FrameCodesLS, FrameK1WS, FrameK1LS, FrameK12})
    f->ShowFrame();
}

void HighlightUnitLabel(const VeskSystemDataClass* settings, QWidget* box, QLabel* unit, bool focused) {
  if (!settings || !settings->systemData.ShowFocusColor || !unit) return;
  TFocusLook look;
  look.ShowFocusColor = true;
  look.ShowFocusLabel = true;
  HighlightControlLabel(box, unit, focused, look);
}
