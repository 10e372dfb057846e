/*
 * Lists the notes recorded for one result type under one load combination. The caller sets the
 * mark, combination and type before showing the dialog; showEvent then places the window and calls
 * FillNotes, which finds the governing check point on the mark's current axis and gathers its
 * matching notes.
 */
#include "VeskCompResultInfoViewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "AxisCheckPoints.h"
#include "CheckPointCombinationData.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompResultInfo.h"
#include "VeskMessageForm.h"

namespace {
QString HelpFile() { return QCoreApplication::applicationDirPath() + QStringLiteral("/RODEzavid.odu"); }
}  // namespace

TFormVeskCompResultInfoViewer::TFormVeskCompResultInfoViewer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVeskCompResultInfoViewer"));
  setWindowTitle(QStringLiteral("Result info viewer"));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  auto* layout = new QVBoxLayout(this);
  rebNotes = new QTextEdit(this);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  rebNotes->setReadOnly(true);
  rebNotes->setLineWrapMode(QTextEdit::NoWrap);
  layout->addWidget(rebNotes, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnClose = new QPushButton(QStringLiteral("Close"), this);
  btnHelp = new QPushButton(QStringLiteral("Help"), this);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHelp, &QPushButton::clicked, this, [] { OpenEditorHelp(QString()); });
  buttons->addWidget(btnClose);
  buttons->addWidget(btnHelp);
  layout->addLayout(buttons);
  setFixedSize(480, 320);
}

// Clears the text before anything else, so each early return leaves an empty box and not the notes
// of an earlier result.
void TFormVeskCompResultInfoViewer::FillNotes() {
  rebNotes->clear();
  // Help can only be pressed when the help file lies beside the program.
  btnHelp->setEnabled(QFileInfo::exists(HelpFile()));
  if (!veskCompMember) return;
  // The search needs this argument, but its value is not used here.
  VeskCompBasicCheckPointClass* other = nullptr;
  const VeskCompBasicCheckPointClass* point = FindCriticalCheckPoint(
      *veskCompMember, veskCompMember->currentAxis() == lat_YAxis, resultType, other, loadCombination);
  if (!point) return;
  // Combinations count from 1, so the default loadCombination of 0 finds no data and leaves the
  // notes empty.
  const CheckPointCombinationDataClass* data = loadCombination >= 1 && loadCombination <= point->numberOfCombinationData()
                                                   ? point->GetCombinationData(loadCombination)
                                                   : nullptr;
  if (!data) return;
  QStringList lines;
  // A combination can hold notes on several result types; only those of resultType are kept, one
  // to a line in their stored order.
  for (int i = 1; i <= data->numberOfResultInfo(); ++i)
    if (const VeskCompResultInfoClass* info = data->GetResultInfo(i); info && info->resultType() == resultType)
      lines.append(info->description());
  rebNotes->setPlainText(lines.join(QLatin1Char('\n')));
}

// Filling on each show means that a dialog shown again picks up the fields as they are then.
void TFormVeskCompResultInfoViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceFormOnMainMonitor(this, parentWidget() ? parentWidget()->window() : nullptr, 4, windowState());
  FillNotes();
}
