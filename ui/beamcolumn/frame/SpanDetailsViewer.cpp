/*
 * Builds a read-only details dialog in its constructor and gives derived viewers the helpers that
 * fill it. The labels, grid and buttons exist once construction ends, while their text comes later
 * from a derived form's InitialiseControls. Coordinates and lengths go through the same
 * formatting, so both follow the one distance rounding.
 */
#include "SpanDetailsViewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskRounding.h"
#include "VeskSystemData.h"

TFormVeskSpanDetailsViewer::TFormVeskSpanDetailsViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  helpKeyword = QStringLiteral("CC_Frame_Member_details");
  auto* layout = new QVBoxLayout(this);
  p_Form = new QFormLayout;
  lbSpanNodes = new QLabel(this);
  lbSpanLength = new QLabel(this);
  lbSpanNodes->setObjectName(QStringLiteral("lbSpanNodes"));
  lbSpanLength->setObjectName(QStringLiteral("lbSpanLength"));
  p_Form->addRow(QStringLiteral("Span Nodes: "), lbSpanNodes);
  p_Form->addRow(QStringLiteral("Span Length: "), lbSpanLength);
  layout->addLayout(p_Form);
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

QLabel* TFormVeskSpanDetailsViewer::AddValueRow(const QString& caption, const QString& objectName) {
  auto* label = new QLabel(this);
  label->setObjectName(objectName);
  // Row 0 puts the new label above all earlier rows, so several calls show in the reverse order of
  // calling.
  p_Form->insertRow(0, caption, label);
  return label;
}

QString TFormVeskSpanDetailsViewer::DistanceText(double value) const {
  // Without system data, or without a distance rounding in it, the value is shown with no
  // decimals: 1234.56 becomes 1235.
  const VeskRoundingClass* round = veskSystemData() ? veskSystemData()->distanceRound() : nullptr;
  return round ? round->GetString(value) : QString::number(value, 'f', 0);
}

QString TFormVeskSpanDetailsViewer::NodesText(const QString& name1, const TPoint3D& p1, const QString& name2,
                                              const TPoint3D& p2) const {
  auto node = [this](const QString& name, const TPoint3D& p) {
    return name + QStringLiteral(" (") + DistanceText(p.X) + QStringLiteral(", ") + DistanceText(p.Y) +
           QStringLiteral(", ") + DistanceText(p.Z);
  };
  // The lambda leaves the closing bracket off, so that the first node can end in ");" and the
  // second in ")".
  return node(name1, p1) + QStringLiteral(");   ") + node(name2, p2) + QStringLiteral(")");
}

void TFormVeskSpanDetailsViewer::SetUsedBy(const QStringList& lines) {
  p_UsedBy = lines;
  sgUsedBy->clearContents();
  // clearContents keeps the headers and the old row count, so the count is set here: three lines
  // give three rows, none gives one blank row.
  sgUsedBy->setRowCount(std::max<qsizetype>(1, lines.size()));
  for (int i = 0; i < lines.size(); ++i) {
    sgUsedBy->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
    sgUsedBy->setItem(i, 1, new QTableWidgetItem(lines[i]));
  }
}
