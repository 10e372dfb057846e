/*
 * Extends the floating mark list with options for reactions and frame sets, and fills column 3
 * with the dependencies of each mark. The choices live in the list settings: the handlers store
 * them there, and InitialiseControls and FillRow read them back. A change of dependency type or
 * frame sets refreshes the data so that the rows follow. Without list settings these additions do
 * nothing and the base behaviour remains.
 */
#include "VeskCompFloatingMarkViewerForm.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "VeskCompMember.h"
#include "VeskWindowState.h"

TFormVeskCompFloatingMarkViewer::TFormVeskCompFloatingMarkViewer(QWidget* parent)
    : TFormVeskFloatingMarkViewer(parent) {
  setObjectName(QStringLiteral("FormVeskCompFloatingMarkViewer"));
  chbShowReactions = new QCheckBox(QStringLiteral("Show reactions applied to"), this);
  chbShowReactions->setObjectName(QStringLiteral("chbShowReactions"));
  chbShowFrameSets = new QCheckBox(QStringLiteral("Show frame sets"), this);
  chbShowFrameSets->setObjectName(QStringLiteral("chbShowFrameSets"));
  gbShow = new QGroupBox(QStringLiteral(" Show "), this);
  auto* show = new QHBoxLayout(gbShow);
  rbReactionsApplied = new QRadioButton(QStringLiteral("Reactions applied to"), gbShow);
  rbMarkDependentOn = new QRadioButton(QStringLiteral("Mark dependent on"), gbShow);
  show->addWidget(rbReactionsApplied);
  show->addWidget(rbMarkDependentOn);
  // A row of their own under the common check boxes.
  auto* row = new QHBoxLayout;
  row->addWidget(chbShowReactions);
  row->addWidget(chbShowFrameSets);
  row->addWidget(gbShow);
  row->addStretch(1);
  // Index 1 places the row after the first item of the base layout. It is inserted only when that
  // layout is a box layout.
  if (auto* main = qobject_cast<QBoxLayout*>(layout())) main->insertLayout(1, row);
  // clicked comes from the user only, not from setChecked, so loading the stored state does not
  // run these handlers.
  for (QCheckBox* box : {chbShowReactions, chbShowFrameSets})
    connect(box, &QCheckBox::clicked, this, [this, box] { chbClick(box); });
  // The stored type is 0 for reactions applied to and 1 for mark dependent on; FillRow tests it
  // against 0.
  connect(rbReactionsApplied, &QRadioButton::clicked, this, [this] { SetDependencyType(0); });
  connect(rbMarkDependentOn, &QRadioButton::clicked, this, [this] { SetDependencyType(1); });
}

void TFormVeskCompFloatingMarkViewer::InitialiseControls() {
  TFormVeskFloatingMarkViewer::InitialiseControls();
  VeskFloatingMarkViewerClass* list = listSettings();
  if (!list) return;
  // Silences the four buttons until the function returns, so that showing the stored choices sends
  // no toggled signals.
  const QSignalBlocker b1(chbShowReactions), b2(chbShowFrameSets), b3(rbReactionsApplied), b4(rbMarkDependentOn);
  chbShowReactions->setChecked(list->showReactions());
  chbShowFrameSets->setChecked(list->showFrameSets());
  rbReactionsApplied->setChecked(list->dependencyType() == 0);
  // Any type other than 0 counts as dependent on, so one of the two buttons is checked whatever
  // value is stored.
  rbMarkDependentOn->setChecked(list->dependencyType() != 0);
  gbShow->setEnabled(list->showReactions());
}

void TFormVeskCompFloatingMarkViewer::chbClick(QObject* sender) {
  VeskFloatingMarkViewerClass* list = listSettings();
  if (list && sender == chbShowReactions) {
    list->setShowReactions(chbShowReactions->isChecked());
    // The choice between the two dependency types is open only while reactions are shown.
    gbShow->setEnabled(list->showReactions());
  }
  if (list && sender == chbShowFrameSets) {
    list->setShowFrameSets(chbShowFrameSets->isChecked());
    RefreshData();
  }
  // The base handler runs for every box, after the settings of this form's own boxes are stored.
  TFormVeskFloatingMarkViewer::chbClick(sender);
}

void TFormVeskCompFloatingMarkViewer::SetDependencyType(int type) {
  VeskFloatingMarkViewerClass* list = listSettings();
  if (!list) return;
  list->setDependencyType(type);
  // The heading of column 3 follows with the rows.
  RefreshData();
}

void TFormVeskCompFloatingMarkViewer::FillRow(int row, VeskMemberClass* member) {
  // The base fills the row first; the text of column 3 is then replaced, so this order must stay.
  TFormVeskFloatingMarkViewer::FillRow(row, member);
  const auto* mark = dynamic_cast<const VeskCompMemberClass*>(member);
  QTableWidgetItem* cell = StringGrid->item(row, 3);
  if (!mark || !cell || !listSettings()) return;
  QString text;
  if (listSettings()->dependencyType() == 0) {
    text = mark->GetDependencyFromString(0, false);
  } else {
    const QString separator = QStringLiteral(", ");
    text = mark->GetDependencyOnString(separator, false);
    // The list can end with a separator, which is cut off: "B1, B2, " becomes "B1, B2".
    if (text.endsWith(separator)) text.chop(separator.size());
  }
  cell->setText(text);
  // The tooltip gives the whole list when the column is too narrow for it.
  cell->setToolTip(text);
}
