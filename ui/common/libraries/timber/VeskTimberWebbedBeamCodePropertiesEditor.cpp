#include "VeskTimberWebbedBeamCodePropertiesEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "TimberWebbedBeamCode.h"
#include "VeskCommonTimberDataEditor.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskManufacturedCodeRules.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskTimberManufacturedCodeEditor.h"

TFormVeskTimberWebbedBeamCodePropertiesEditor::TFormVeskTimberWebbedBeamCodePropertiesEditor(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  setObjectName(QStringLiteral("FormVeskTimberWebbedBeamCodePropertiesEditor"));
  setWindowTitle(QStringLiteral("Timber Webbed Beam Code Properties Editor"));
  asksOnCancel = false;
  auto* main = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  main->addWidget(pcMain);
  auto tab = [this](const QString& caption, TFrameVeskCommonTimberDataEditor*& frame) {
    auto* page = new QWidget(pcMain);
    auto* box = new QVBoxLayout(page);
    frame = new TFrameVeskCommonTimberDataEditor(page);
    box->addWidget(frame);
    pcMain->addTab(page, caption);
    return box;
  };
  tab(QStringLiteral("Top flange"), FrameTopFlange)->addStretch(1);
  tab(QStringLiteral("Bottom flange"), FrameBottomFlange)->addStretch(1);
  QVBoxLayout* web = tab(QStringLiteral("Web"), FrameWeb);
  QVBoxLayout* blocking = tab(QStringLiteral("Blocking"), FrameBlocking);

  auto* webRow = new QGridLayout;
  cbWebType = new QComboBox(PanelMain);
  cbWebType->setObjectName(QStringLiteral("cbWebType"));
  chbGlued = new QCheckBox(QStringLiteral("Glued"), PanelMain);
  chbGlued->setObjectName(QStringLiteral("chbGlued"));
  chbNailed = new QCheckBox(QStringLiteral("Nailed"), PanelMain);
  chbNailed->setObjectName(QStringLiteral("chbNailed"));
  gbNailData = new QGroupBox(QStringLiteral(" Nail data "), PanelMain);
  auto* nails = new QFormLayout(gbNailData);
  ebNailDiameter = new QLineEdit(gbNailData);
  ebNailDiameter->setObjectName(QStringLiteral("ebNailDiameter"));
  ebNailSpacing = new QLineEdit(gbNailData);
  ebNailSpacing->setObjectName(QStringLiteral("ebNailSpacing"));
  nails->addRow(QStringLiteral("Diameter"), ebNailDiameter);
  nails->addRow(QStringLiteral("Spacing"), ebNailSpacing);
  webRow->addWidget(new QLabel(QStringLiteral("Type"), PanelMain), 0, 0);
  webRow->addWidget(cbWebType, 0, 1);
  webRow->addWidget(chbGlued, 1, 0);
  webRow->addWidget(chbNailed, 1, 1);
  webRow->addWidget(gbNailData, 0, 2, 2, 1);
  web->addLayout(webRow);
  web->addStretch(1);

  auto* spacingRow = new QFormLayout;
  cbSpacing = new QComboBox(PanelMain);
  cbSpacing->setObjectName(QStringLiteral("cbSpacing"));
  cbSpacing->setEditable(true);
  cbSpacing->addItems({QStringLiteral("SPN"), QStringLiteral("SPN/2"), QStringLiteral("SPN/3"), QStringLiteral("SPN/4"),
                       QStringLiteral("NONE"), QStringLiteral("450"), QStringLiteral("600"), QStringLiteral("900"),
                       QStringLiteral("1200"), QStringLiteral("1800")});
  cbSpacing->setToolTip(QStringLiteral("Select from Drop-down list OR enter the spacing required."));
  spacingRow->addRow(QStringLiteral("Spacing"), cbSpacing);
  blocking->addLayout(spacingRow);
  blocking->addStretch(1);

  const std::pair<const char*, WebbedBeamWebTypeSet> types[] = {
      {"Left", wbwt_Left}, {"Center", wbwt_Center}, {"Right", wbwt_Right}, {"Both sides", wbwt_BothSides}};
  for (const auto& [text, type] : types) cbWebType->addItem(QString::fromLatin1(text), int(type));
  connect(cbWebType, &QComboBox::activated, this, [this] {
    if (webbedBeamCode) webbedBeamCode->setWebType(WebbedBeamWebTypeSet(cbWebType->currentData().toInt()));
  });
  connect(chbGlued, &QCheckBox::clicked, this, [this](bool on) {
    if (webbedBeamCode) webbedBeamCode->web()->setGlued(on);
  });
  connect(chbNailed, &QCheckBox::clicked, this, [this](bool on) {
    if (!webbedBeamCode) return;
    webbedBeamCode->web()->setNailed(on);
    gbNailData->setEnabled(on);
  });
  connect(ebNailDiameter, &QLineEdit::textEdited, this, [this] {
    ShowEditErrorState(ebNailDiameter, !VeskManufacturedCodeRules::CheckNailDiameter(ebNailDiameter->text()).valid,
                       veskSystemData());
  });
  connect(ebNailSpacing, &QLineEdit::textEdited, this, [this] {
    ShowEditErrorState(ebNailSpacing, !VeskManufacturedCodeRules::CheckNailSpacing(ebNailSpacing->text()).valid,
                       veskSystemData());
  });
  for (QWidget* w : std::initializer_list<QWidget*>{ebNailDiameter, ebNailSpacing, cbSpacing})
    w->installEventFilter(this);
  for (QPushButton* b : {btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
  resize(494, 281);
}

void TFormVeskTimberWebbedBeamCodePropertiesEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  TakeSnapshot(urest_TimberMaterial);
  if (webbedBeamCode) {
    const std::pair<TFrameVeskCommonTimberDataEditor*, VeskCommonTimberDataClass*> parts[] = {
        {FrameTopFlange, webbedBeamCode->topFlange()},
        {FrameBottomFlange, webbedBeamCode->bottomFlange()},
        {FrameWeb, webbedBeamCode->web()},
        {FrameBlocking, webbedBeamCode->blocking()}};
    for (const auto& [frame, part] : parts) {
      frame->commonTimberData = part;
      frame->timberCollection = materialCollection ? materialCollection->timberCollection() : nullptr;
      frame->helpKeyword = helpKeyword;
      frame->ignoreValidate = ignoreValidate;
      frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
    }
    cbWebType->setCurrentIndex(cbWebType->findData(int(webbedBeamCode->webType())));
    SetCheckBoxSilently(chbGlued, webbedBeamCode->web()->glued() ? Qt::Checked : Qt::Unchecked);
    SetCheckBoxSilently(chbNailed, webbedBeamCode->web()->nailed() ? Qt::Checked : Qt::Unchecked);
    FillNailBoxes();
    gbNailData->setEnabled(webbedBeamCode->web()->nailed());
    cbSpacing->setEditText(webbedBeamCode->spacing());
  }
  pcMain->setCurrentIndex(0);
  ShowLibraryState();
}

void TFormVeskTimberWebbedBeamCodePropertiesEditor::FillNailBoxes() {
  ebNailDiameter->setText(QString::number(webbedBeamCode->web()->nailDiameter(), 'f', 2));
  ebNailSpacing->setText(QString::number(webbedBeamCode->web()->nailSpacing()));
  ShowEditErrorState(ebNailDiameter, false, veskSystemData());
  ShowEditErrorState(ebNailSpacing, false, veskSystemData());
}

bool TFormVeskTimberWebbedBeamCodePropertiesEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == ebNailDiameter) ebNailDiameterExit();
    if (watched == ebNailSpacing) ebNailSpacingExit();
    if (watched == cbSpacing) cbSpacingExit();
  }
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

void TFormVeskTimberWebbedBeamCodePropertiesEditor::ebNailDiameterExit() {
  if (!webbedBeamCode) return;
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckNailDiameter(ebNailDiameter->text());
  double typed = 0;
  const bool changed =
      !ReadVeskNumber(ebNailDiameter->text(), typed) || std::abs(typed - webbedBeamCode->web()->nailDiameter()) > 1e-6;
  if (changed && v.valid) {
    webbedBeamCode->web()->setNailDiameter(v.value);
  } else if (changed && !ignoreValidate) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, v.message, helpKeyword);
  }
  FillNailBoxes();
  ignoreValidate = false;
}

void TFormVeskTimberWebbedBeamCodePropertiesEditor::ebNailSpacingExit() {
  if (!webbedBeamCode) return;
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckNailSpacing(ebNailSpacing->text());
  std::int32_t typed = 0;
  const bool changed =
      !ReadVeskWholeNumber(ebNailSpacing->text(), typed) || typed != webbedBeamCode->web()->nailSpacing();
  if (changed && v.valid) {
    webbedBeamCode->web()->setNailSpacing(std::int32_t(v.value));
  } else if (changed && !ignoreValidate) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, v.message, helpKeyword);
  }
  FillNailBoxes();
  ignoreValidate = false;
}

void TFormVeskTimberWebbedBeamCodePropertiesEditor::cbSpacingExit() {
  if (webbedBeamCode) webbedBeamCode->setSpacing(cbSpacing->currentText());
}

void TFormVeskTimberWebbedBeamCodePropertiesEditor::ActionOKExecute() {
  if (!webbedBeamCode) return;
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  cbSpacingExit();
  if (!webbedBeamCode->Validate(this, veskSystemData(), true) && !CloseAnywayAfterFailedCheck(this)) return;
  if (SaveLibraryAtOK()) accept();
}
