/*
 * Edits the material code and stress ratio of a job directly in the job model's settings, without
 * waiting for OK. setVeskModel must supply the settings pointers before InitialiseControls, which
 * records an undo snapshot and then fills the controls. Leaving the ratio box runs ebExit, which
 * stores a valid new ratio or puts the stored one back. ebValueValidate holds the test that both
 * ebExit and the red marking use.
 */
#include "VeskModelSystemDataEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QVBoxLayout>

#include <cmath>

#include "VeskCommonBaseModel.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModelSystemData.h"
#include "VeskSystemData.h"
#include "VeskSystemDataEditor.h"
#include "VeskNumberEntry.h"

namespace VeskModelSystemDataEditorText {
QString RatioText(double value) { return QString::number(value, 'f', 2); }
bool ReadRatio(const QString& text, double& value) {
  return ReadVeskNumber(text, value);
}
}  // namespace VeskModelSystemDataEditorText

using namespace VeskModelSystemDataEditorText;

TFormVeskModelSystemDataEditor::TFormVeskModelSystemDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Model system data editor"));
  helpKeyword = QStringLiteral("CC_Model-Options");
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  layout->addWidget(pcMain);
  tsGeneral = new QWidget(pcMain);
  pcMain->addTab(tsGeneral, QStringLiteral("General "));
  auto* form = new QFormLayout(tsGeneral);
  cbMaterialCode = new QComboBox(tsGeneral);
  cbMaterialCode->setObjectName(QStringLiteral("cbMaterialCode"));
  // Sorted by text, each entry carrying its code.
  cbMaterialCode->addItem(QStringLiteral("Australian code"), int(mct_Australia));
  cbMaterialCode->addItem(QStringLiteral("New Zealand code"), int(mct_NewZealand));
  form->addRow(QStringLiteral("Material code type"), cbMaterialCode);
  ebStressRatio = new QLineEdit(tsGeneral);
  ebStressRatio->setObjectName(QStringLiteral("ebStressRatio"));
  ebStressRatio->setToolTip(
      QStringLiteral("This may be set to any desired value. (eg. Can be used for farm structure as 1.20)"));
  form->addRow(QStringLiteral("Max stress ratio"), ebStressRatio);
  ebStressRatio->installEventFilter(this);
  // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
  // box in InitialiseControls writes nothing to the settings. The code is taken from the item's
  // data, which keeps it independent of the order of the entries.
  connect(cbMaterialCode, &QComboBox::activated, this, [this](int index) {
    if (p_ModelSystemData && index >= 0)
      p_ModelSystemData->setMaterialCodeType(MaterialCodeTypeSet(cbMaterialCode->itemData(index).toInt()));
  });
  // textEdited is not sent for setText, which is why ShowStressRatio calls MarkStressRatio itself.
  connect(ebStressRatio, &QLineEdit::textEdited, this, [this] { MarkStressRatio(); });
  resize(420, 220);
}

void TFormVeskModelSystemDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  auto* jobModel = dynamic_cast<VeskModelClass*>(model);
  // Both pointers end up null when the model is of another type, and the module's also when no
  // module model is current. The other methods test p_ModelSystemData before using it.
  p_ModelSystemData = jobModel ? jobModel->modelSystemData() : nullptr;
  auto* module = jobModel ? dynamic_cast<VeskCommonBaseModelClass*>(jobModel->currentModel()) : nullptr;
  p_CommonModelSystemData = module ? module->modelSystemData() : nullptr;
}

void TFormVeskModelSystemDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.RecalculateAll = false;
  if (auto* jobModel = dynamic_cast<VeskModelClass*>(veskModel())) {
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(jobModel, urest_ModelSystemData), undoLimit());
    // The snapshot has to be taken before the controls can change the settings, as their edits go
    // straight into the model.
    static_cast<VeskEditorsCommand*>(command)->SetUndoValue(jobModel);
  }
  // With no settings the code is -1, findData finds no such entry and returns -1, and the box
  // shows no selection.
  const int code = p_ModelSystemData ? int(p_ModelSystemData->materialCodeType()) : -1;
  cbMaterialCode->setCurrentIndex(cbMaterialCode->findData(code));
  ShowStressRatio();
}

void TFormVeskModelSystemDataEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  pcMain->setCurrentWidget(tsGeneral);
}

bool TFormVeskModelSystemDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ebStressRatio) {
    if (event->type() == QEvent::FocusIn) ebEnter(ebStressRatio);
    if (event->type() == QEvent::FocusOut) ebExit(ebStressRatio);
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormVeskModelSystemDataEditor::ebEnter(QObject* sender) {
  if (auto* edit = qobject_cast<QLineEdit*>(sender)) DoOnEditChanged(edit, true);
}

void TFormVeskModelSystemDataEditor::ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) {
  if (edit != ebStressRatio) return;
  double value = 0;
  valid = ReadRatio(text, value) && VeskStressRatioInRange(value);
}

// An unchanged ratio returns early, so merely passing through the box asks for no recalculation:
// with 1.20 stored, typing 1.2 changes nothing. A valid new ratio is stored and sets
// RecalculateAll. Other text gives the range message, unless ignoreValidate is set, and in both
// cases the stored ratio is shown again.
void TFormVeskModelSystemDataEditor::ebExit(QObject* sender) {
  if (sender != ebStressRatio || !p_ModelSystemData) return;
  double value = 0;
  const bool read = ReadRatio(ebStressRatio->text(), value);
  if (read && std::fabs(value - p_ModelSystemData->allowableStress()) <= 1e-6) return;
  bool valid = false;
  ebValueValidate(ebStressRatio, ebStressRatio->text(), valid);
  if (valid) {
    if (VeskSystemDataClass* s = veskSystemData()) s->systemData.RecalculateAll = true;
    p_ModelSystemData->setAllowableStress(value);
    return;
  }
  if (!ignoreValidate) ShowMessageNoDimmer(VeskStressRatioRangeMessage(), helpKeyword);
  ShowStressRatio();
}

void TFormVeskModelSystemDataEditor::ShowStressRatio() {
  ebStressRatio->setText(p_ModelSystemData ? RatioText(p_ModelSystemData->allowableStress()) : QString());
  MarkStressRatio();
}

// A text that is no ratio between the limits shows in red while typing.
void TFormVeskModelSystemDataEditor::MarkStressRatio() {
  bool valid = true;
  ebValueValidate(ebStressRatio, ebStressRatio->text(), valid);
  ebStressRatio->setProperty("invalidEntry", !valid);
  QPalette palette = ebStressRatio->palette();
  // The normal colour comes from the dialog's palette, because the box's own palette may still
  // hold the red of an earlier invalid text.
  palette.setColor(QPalette::Text, valid ? this->palette().color(QPalette::Text) : QColor(Qt::red));
  ebStressRatio->setPalette(palette);
}
