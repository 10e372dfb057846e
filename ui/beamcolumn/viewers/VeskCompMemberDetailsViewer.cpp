#include "VeskCompMemberDetailsViewer.h"

#include <QFormLayout>

#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"

namespace {
QLineEdit* ReadOnlyEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  return edit;
}
QString MaterialWord(SpanMaterialTypeSet type) {
  switch (type) {
    case smt_Timber:
      return QStringLiteral("Timber");
    case smt_Steel:
      return QStringLiteral("Steel");
    default:
      return QStringLiteral("Concrete");
  }
}
}  // namespace

TFormVeskCompMemberDetailsViewer::TFormVeskCompMemberDetailsViewer(QWidget* parent)
    : TFormVeskMemberDetailsViewer(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Vesk comp Mark details"));
  tsGeometry = AddModuleTab(QStringLiteral("Geometry"));
  auto* geometry = new QFormLayout(tsGeometry);
  ebFrameModel = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("Frame model"), ebFrameModel);
  ebXAxis = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("X-Axis"), ebXAxis);
  ebYAxis = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("Y-Axis"), ebYAxis);
  ebSpacing = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("SPC spacing"), ebSpacing);
  ebPitch = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("Pitch"), ebPitch);
  chbApplySameSpan = new QCheckBox(QStringLiteral("Apply same span"), tsGeometry);
  chbApplySameSpan->setEnabled(false);
  geometry->addRow(chbApplySameSpan);
  ebBeamOrColumn = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QString(), ebBeamOrColumn);
  tsMaterial = AddModuleTab(QStringLiteral("Material"));
  auto* material = new QFormLayout(tsMaterial);
  cbMemberSpan = new QComboBox(tsMaterial);
  material->addRow(QStringLiteral("Member span"), cbMemberSpan);
  ebMaterial = ReadOnlyEdit(tsMaterial);
  material->addRow(QString(), ebMaterial);
  ebSize = ReadOnlyEdit(tsMaterial);
  material->addRow(QStringLiteral("Size"), ebSize);
  chbApplyToAllSpans = new QCheckBox(QStringLiteral("Apply properties to all spans"), tsMaterial);
  chbApplyToAllSpans->setEnabled(false);
  material->addRow(chbApplyToAllSpans);
  connect(cbMemberSpan, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!p_Filling) ChooseSpan(index);
  });
}

void TFormVeskCompMemberDetailsViewer::setVeskMember(VeskMemberClass* member) {
  TFormVeskMemberDetailsViewer::setVeskMember(member);
  p_Comp = dynamic_cast<VeskCompMemberClass*>(member);
}

void TFormVeskCompMemberDetailsViewer::RefreshData() {
  TFormVeskMemberDetailsViewer::RefreshData();
  VeskCompMemberClass* m = p_Comp;
  if (m != veskMember()) m = nullptr;
  if (!m) return;
  const bool frame = m->memberType() == mt_CompFrame || m->memberType() == mt_CompFrameAltGeo;
  const VeskObjectClass* frameModel = frame ? m->frameModel() : nullptr;
  ebFrameModel->setText(frameModel ? frameModel->name() : QString());
  ebFrameModel->setVisible(frame);
  for (QWidget* w : {static_cast<QWidget*>(ebXAxis), static_cast<QWidget*>(ebYAxis),
                     static_cast<QWidget*>(ebSpacing), static_cast<QWidget*>(ebPitch),
                     static_cast<QWidget*>(chbApplySameSpan), static_cast<QWidget*>(ebBeamOrColumn)})
    w->setVisible(!frame);
  ebXAxis->setText(m->BM_lengthXAxis().trimmed());
  ebYAxis->setText(m->BM_lengthYAxis().trimmed());
  ebSpacing->setText(QString::number(m->spacing()));
  ebPitch->setText(QString::number(m->pitch(), 'f', 1));
  chbApplySameSpan->setChecked(m->applySameSpan());
  ebBeamOrColumn->setText(m->isColumn() ? QStringLiteral("Column") : QStringLiteral("Beam"));
  p_Filling = true;
  cbMemberSpan->clear();
  int current = 0;
  for (int i = 1; i <= m->numberOfMemberSpans(); ++i) {
    VeskCompMemberSpanClass* span = m->GetMemberSpan(i);
    cbMemberSpan->addItem(span->name().isEmpty() ? QString::number(i) : span->name());
    if (span == m->currentMemberSpan()) current = i - 1;
  }
  cbMemberSpan->setCurrentIndex(m->numberOfMemberSpans() > 0 ? current : -1);
  p_Filling = false;
  chbApplyToAllSpans->setChecked(m->compData.ApplyMaterialToAllSpans);
  FillMaterialPage();
}

void TFormVeskCompMemberDetailsViewer::ChooseSpan(int index) {
  VeskCompMemberClass* m = p_Comp;
  if (!m || index < 0 || index >= m->numberOfMemberSpans()) return;
  m->setCurrentMemberSpan(m->GetMemberSpan(index + 1));
  FillMaterialPage();
}

void TFormVeskCompMemberDetailsViewer::FillMaterialPage() {
  VeskCompMemberClass* m = p_Comp;
  const VeskCompMemberSpanClass* span = m ? m->currentMemberSpan() : nullptr;
  ebMaterial->setText(span ? MaterialWord(span->sectionMaterialType()) : QString());
  ebSize->setText(span ? span->GetSizeString() : QString());
}

void RegisterCompMemberDetailsViewer() {
  RegisterMemberDetailsViewer(QStringLiteral("VESKcomp"),
                              [](QWidget* parent) { return new TFormVeskCompMemberDetailsViewer(parent); });
}
