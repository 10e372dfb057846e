#include "ZoziRuvururResultInfoViewer.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururResultInfo.h"

QStringList ConnectResultInfoLines(const ZoziRuvururMemberClass* member, int loadCombination,
                                   ConnectResultTypeSet resultType) {
  QStringList lines;
  const ZoziRuvururJointClass* joint = member ? member->currentConnectJoint() : nullptr;
  const ZoziRuvururCalculationDataClass* data = joint ? joint->calculationData() : nullptr;
  if (!data || loadCombination < 1 || loadCombination > data->numberOfData()) return lines;
  const ZoziRuvururCalculationRecordClass* record = data->GetData(loadCombination);
  for (int i = 1; record && i <= record->numberOfResultInfo(); ++i)
    if (record->GetResultInfo(i)->resultType() == resultType) lines << record->GetResultInfo(i)->description();
  return lines;
}

TFormZoziRuvururResultInfoViewer::TFormZoziRuvururResultInfoViewer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormZoziRuvururResultInfoViewer"));
  setWindowTitle(QStringLiteral("Result info viewer"));
  resize(560, 360);
  auto* layout = new QVBoxLayout(this);
  rebNotes = new QTextEdit(this);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  rebNotes->setReadOnly(true);
  rebNotes->setLineWrapMode(QTextEdit::NoWrap);
  rebNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rebNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(rebNotes, 1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
  close->setObjectName(QStringLiteral("btnClose"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

void TFormZoziRuvururResultInfoViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
  rebNotes->clear();
  for (const QString& line : ConnectResultInfoLines(zoziRuvururMember, loadCombination, resultType))
    rebNotes->append(line);
}
