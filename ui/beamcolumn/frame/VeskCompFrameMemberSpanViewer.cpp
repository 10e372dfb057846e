#include "VeskCompFrameMemberSpanViewer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

TFormVeskCompFrameMemberSpanViewer::TFormVeskCompFrameMemberSpanViewer(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompFrameMemberSpanViewer"));
  setWindowTitle(QStringLiteral("Frame member span details viewer"));
  helpKeyword = QStringLiteral("CC_Frame_Member_details");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  lbSectionSize = new QLabel(this);
  lbSpanNodes = new QLabel(this);
  lbSpanLength = new QLabel(this);
  lbSectionSize->setObjectName(QStringLiteral("lbSectionSize"));
  lbSpanNodes->setObjectName(QStringLiteral("lbSpanNodes"));
  lbSpanLength->setObjectName(QStringLiteral("lbSpanLength"));
  form->addRow(QStringLiteral("Frame Section Size: "), lbSectionSize);
  form->addRow(QStringLiteral("Span Nodes: "), lbSpanNodes);
  form->addRow(QStringLiteral("Span Length: "), lbSpanLength);
  layout->addLayout(form);
  sgUsedBy = new QTableWidget(1, 2, this);
  sgUsedBy->setObjectName(QStringLiteral("sgUsedBy"));
  sgUsedBy->setHorizontalHeaderLabels({QString(), QStringLiteral("Used by")});
  sgUsedBy->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
  sgUsedBy->verticalHeader()->hide();
  sgUsedBy->setColumnWidth(0, 20);
  sgUsedBy->horizontalHeader()->setStretchLastSection(true);
  sgUsedBy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(sgUsedBy, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  btnHelp = new QPushButton(QStringLiteral("&Help"), this);
  buttons->addWidget(btnClose);
  buttons->addWidget(btnHelp);
  layout->addLayout(buttons);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHelp, &QPushButton::clicked, this, [this] { OpenEditorHelp(helpKeyword); });
}

void TFormVeskCompFrameMemberSpanViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  const VeskRoundingClass* round = veskSystemData() ? veskSystemData()->distanceRound() : nullptr;
  auto text = [round](double v) { return round ? round->GetString(v) : QString::number(v, 'f', 0); };
  auto node = [&](const VeskNodeClass* n) {
    if (!n) return QString();
    return n->name() + QStringLiteral(" (") + text(n->X()) + QStringLiteral(", ") + text(n->Y()) +
           QStringLiteral(", ") + text(n->Z());
  };
  if (frameMemberSpan) {
    lbSectionSize->setText(frameMemberSpan->sectionSize());
    lbSpanNodes->setText(node(frameMemberSpan->INode()) + QStringLiteral(");   ") + node(frameMemberSpan->JNode()) +
                         QStringLiteral(")"));
    lbSpanLength->setText(text(frameMemberSpan->spanLength()));
  } else {
    lbSectionSize->clear();
    lbSpanNodes->clear();
    lbSpanLength->clear();
  }
  FillUsedByList();
}

void TFormVeskCompFrameMemberSpanViewer::FillUsedByList() {
  p_UsedBy.clear();
  const auto* model = frameModel ? frameModel->GetParent<VeskCommonBaseModelClass>() : nullptr;
  if (frameMemberSpan && model)
    for (const auto& m : model->memberList()) {
      const auto* cm = dynamic_cast<const VeskCompMemberClass*>(m.get());
      if (!cm || cm->memberType() != mt_CompFrameAltGeo) continue;
      if (const VeskCompMemberSpanClass* s = cm->GetMemberSpanByNameAndFrameModel(frameMemberSpan->name(), frameModel))
        p_UsedBy << cm->markName() + QStringLiteral(" - ") + s->name();
    }
  // The grid keeps one data row even when nothing uses the span.
  sgUsedBy->clearContents();
  sgUsedBy->setRowCount(std::max<qsizetype>(1, p_UsedBy.size()));
  for (int i = 0; i < p_UsedBy.size(); ++i) {
    sgUsedBy->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
    sgUsedBy->setItem(i, 1, new QTableWidgetItem(p_UsedBy[i]));
  }
}
