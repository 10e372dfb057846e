/*
 * Builds the controls of a repair frame once, from a layout struct, and from then on copies the
 * presenter's state into them. An action travels one way: a signal handler passes it to the
 * presenter, then Mirror() redraws every control from the presenter's answers, so the controls
 * hold no state of their own. p_Mirroring keeps the handlers quiet while Mirror() fills the
 * controls. The constructor does not call Mirror(), so the lists and name boxes stand empty until
 * the first refresh.
 */
#include "VeskUpdateDataEditorBase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskEditControls.h"

namespace update_frame_editor {

// Hands the same pointer back, so a control is made, named and stored in one expression. The name
// is read as Latin-1.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QLabel* Bold(const char* name, const QString& text = QString()) {
  auto* l = Named(new QLabel(text), name);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A list of marks or a count above one: a column of their own width.
template <class W>
W* Narrow(W* w) {
  w->setFixedWidth(150);
  return w;
}

}  // namespace update_frame_editor

// The presenter is only stored and captured here. It belongs to the derived class, whose members
// are constructed after this base, so a call on it from this body would reach an object that does
// not exist yet.
TFrameVeskUpdateDataEditorBase::TFrameVeskUpdateDataEditorBase(update_frame::Presenter& presenter,
                                                               const VeskUpdateFrameLayout& d, QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Presenter(presenter) {
  namespace f = update_frame_editor;
  // Most controls are made without a parent. They get one when their layout is joined to a layout
  // or panel of this frame, so a control left out of the layouts would have no owner.
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  QFont captionFont(QStringLiteral("Arial"));
  captionFont.setPixelSize(16);
  captionFont.setBold(true);
  labelCaption = f::Named(new QLabel(d.topCaption), d.topLabel);
  labelCurrent = f::Named(new QLabel, d.currentLabel);
  for (QLabel* l : {labelCaption, labelCurrent}) {
    l->setFont(captionFont);
    l->setStyleSheet(QStringLiteral("color: red"));
    top->addWidget(l);
  }
  top->addStretch();
  root->addLayout(top);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);

  auto* available = new QVBoxLayout;
  labelNumMarks = f::Narrow(f::Bold("labelNumMarks"));
  labelNumMarks->setWordWrap(true);
  lvAvailable = f::Narrow(f::Named(new QListWidget, d.availableList));
  lvAvailable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LabelHelp1 = f::Narrow(f::Named(new QLabel(d.helpText), "LabelHelp1"));
  LabelHelp1->setWordWrap(true);
  LabelHelp1->setStyleSheet(QStringLiteral("color: red"));
  available->addWidget(labelNumMarks);
  available->addWidget(lvAvailable, 1);
  available->addWidget(LabelHelp1);
  body->addLayout(available);
  auto* same = new QVBoxLayout;
  labelNumMarksToUpdate = f::Narrow(f::Bold("labelNumMarksToUpdate"));
  labelNumMarksToUpdate->setWordWrap(true);
  lvWithSameData = f::Narrow(f::Named(new QListWidget, d.sameList));
  // This list only shows what an Update will take, so nothing in it can be selected.
  lvWithSameData->setSelectionMode(QAbstractItemView::NoSelection);
  same->addWidget(labelNumMarksToUpdate);
  same->addWidget(lvWithSameData, 1);
  body->addLayout(same);

  // The item's names, each with its replace tick beside it.
  PanelMissingMaterial = f::Named(new QWidget, "PanelMissingMaterial");
  auto* missing = new QVBoxLayout(PanelMissingMaterial);
  lbCurrent = f::Bold("lbCurrent", d.currentHeading);
  missing->addWidget(lbCurrent);
  PanelMissingNames = f::Named(new QWidget, d.namesPanel);
  auto* names = new QFormLayout(PanelMissingNames);
  // Each caption above its box: the long missing captions need the width.
  names->setRowWrapPolicy(QFormLayout::WrapAllRows);
  names->setContentsMargins(0, 0, 0, 0);
  // d.levels may be at most 3, the size of the control arrays, and must not be below the
  // presenter's levels(): Mirror() runs to the presenter's count and would meet null pointers past
  // the ones made here.
  for (int l = 0; l < d.levels; ++l) {
    auto* row = new QHBoxLayout;
    edits[l] = f::Named(new QLineEdit, d.edits[l]);
    edits[l]->setEnabled(false);
    edits[l]->setMinimumWidth(100);
    ticks[l] = f::Named(new QCheckBox, d.ticks[l]);
    row->addWidget(edits[l], 1);
    row->addWidget(ticks[l]);
    auto* label = new QLabel(d.editCaptions[l]);
    label->setWordWrap(true);
    // The buddy is the link LabelOf() searches by. Without it Mirror() could neither recolour the
    // label nor swap its caption.
    label->setBuddy(edits[l]);
    names->addRow(label, row);
  }
  missing->addWidget(PanelMissingNames);
  missing->addStretch();
  body->addWidget(PanelMissingMaterial, 1);

  // The library's items.
  PanelAvailableMaterial = f::Named(new QWidget, "PanelAvailableMaterial");
  auto* library = new QVBoxLayout(PanelAvailableMaterial);
  lbAvailable = f::Bold("lbAvailable", d.availableHeading);
  library->addWidget(lbAvailable);
  auto* choices = new QFormLayout;
  choices->setRowWrapPolicy(QFormLayout::WrapAllRows);
  for (int l = 0; l < d.levels; ++l) {
    lists[l] = f::Named(new QComboBox, d.lists[l]);
    lists[l]->setMinimumWidth(120);
    auto* label = new QLabel(d.listLabels[l]);
    label->setBuddy(lists[l]);
    choices->addRow(label, lists[l]);
  }
  library->addLayout(choices);
  chbApplyToAll = f::Named(new QCheckBox, "chbApplyToAll");
  ActionUpdate = new QAction(QStringLiteral("Update"), this);
  ActionUpdate->setObjectName(QLatin1String(d.updateAction));
  btnUpdate = f::Named(new QPushButton(QStringLiteral("Update")), "btnUpdate");
  library->addWidget(chbApplyToAll);
  library->addWidget(btnUpdate);
  library->addStretch();
  body->addWidget(PanelAvailableMaterial, 2);

  // A single click already shows the item; a double click as well.
  for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemDoubleClicked})
    connect(lvAvailable, signal, this, [this](QListWidgetItem* item) {
      if (p_Mirroring || !item) return;
      // The row serves directly as the presenter's index, because Mirror() adds the captions in
      // the presenter's order and the list is not sorted.
      p_Presenter.SelectItem(lvAvailable->row(item));
      // Clears the list and so deletes the clicked item; item must not be read after this call.
      Mirror();
    });
  // The handlers capture l by value, as they run long after the loop has ended. Both activated and
  // clicked come from user actions only, so filling the controls by code does not set them off.
  for (int l = 0; l < d.levels; ++l) {
    connect(lists[l], &QComboBox::activated, this, [this, l](int index) {
      if (p_Mirroring) return;
      p_Presenter.Choose(l, index);
      Mirror();
    });
    connect(ticks[l], &QCheckBox::clicked, this, [this, l](bool checked) {
      if (p_Mirroring) return;
      p_Presenter.SetReplaceTick(l, checked);
      Mirror();
    });
  }
  connect(chbApplyToAll, &QCheckBox::clicked, this, [this](bool checked) {
    if (p_Mirroring) return;
    p_Presenter.SetApplyToAll(checked);
    Mirror();
  });
  // The button and the action share one path to RunUpdate(), but the button does not follow the
  // action's enabled state, which is why Mirror() sets both.
  connect(btnUpdate, &QPushButton::clicked, ActionUpdate, &QAction::trigger);
  connect(ActionUpdate, &QAction::triggered, this, &TFrameVeskUpdateDataEditorBase::RunUpdate);
}

TFrameVeskUpdateDataEditorBase::~TFrameVeskUpdateDataEditorBase() = default;

void TFrameVeskUpdateDataEditorBase::RunUpdate() {
  // The last gate, whichever way the action was triggered.
  if (!p_Presenter.canUpdate()) return;
  // The cursor comes back however the update ends.
  struct Busy {
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
  };
  {
    // The inner block ends the wait cursor before the controls are redrawn.
    Busy busy;
    p_Presenter.Update();
  }
  Mirror();
}

// Searches all labels below the frame and takes the first with that buddy, null when there is
// none. The control must not be null, since a label without a buddy would then match.
QLabel* TFrameVeskUpdateDataEditorBase::LabelOf(QWidget* control) const {
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == control) return l;
  return nullptr;
}

// Redraws everything rather than the part that changed, as one choice can alter captions, counts,
// ticks and lists together. It can be repeated at will, since it changes nothing in the presenter.
void TFrameVeskUpdateDataEditorBase::Mirror() {
  p_Mirroring = true;
  const update_frame::Presenter& p = p_Presenter;
  const bool item = p.hasCurrentItem();
  labelCurrent->setText(p.currentCaption());
  labelNumMarks->setText(p.countText());
  {
    const QSignalBlocker block(lvAvailable);
    lvAvailable->clear();
    lvAvailable->addItems(p.itemCaptions());
    // Stops at the shorter of the two lists, so a caption without a mark state simply gets no
    // icon.
    for (int i = 0; i < lvAvailable->count() && i < int(p.itemMissing().size()); ++i)
      lvAvailable->item(i)->setIcon(update_frame::MarkIcon(p.itemMissing()[size_t(i)]));
    // An index of -1 leaves no row current.
    if (p.currentIndex() >= 0) lvAvailable->setCurrentRow(p.currentIndex());
  }
  lvWithSameData->clear();
  lvWithSameData->addItems(p.sameCaptions());
  for (int i = 0; i < lvWithSameData->count(); ++i) lvWithSameData->item(i)->setIcon(update_frame::MarkIcon(false));
  labelNumMarksToUpdate->setText(p.sameCountText());
  chbApplyToAll->setText(p.applyToAllCaption());
  chbApplyToAll->setChecked(p.applyToAll());
  PanelMissingNames->setVisible(true);
  for (int l = 0; l < p.levels(); ++l) {
    const update_frame::Edit& e = p.edit(l);
    QLabel* label = LabelOf(edits[l]);
    // Styled afresh for every item: a present name never keeps the
    // missing look of an earlier one.
    edits[l]->setText(item ? e.text : QString());
    edits[l]->setEnabled(false);
    edits[l]->setStyleSheet(e.missing ? QStringLiteral("background-color: yellow") : QString());
    if (label) {
      label->setStyleSheet(e.missing ? QStringLiteral("color: red") : QString());
      // Without an item the box is no one's missing name.
      label->setText(item ? e.caption : p.plainCaption(l));
    }
    const update_frame::Tick& t = p.tick(l);
    ticks[l]->setVisible(p.replaceMode());
    ticks[l]->setChecked(t.checked);
    EnableEditControl(ticks[l], item && t.enabled);
    const update_frame::List& state = p.list(l);
    // The list is rebuilt from nothing; a selection of -1 then shows no entry even when names are
    // present.
    const QSignalBlocker block(lists[l]);
    lists[l]->clear();
    lists[l]->addItems(state.names);
    lists[l]->setCurrentIndex(state.selected);
    EnableEditControl(lists[l], item && state.enabled);
  }
  // From here on the order counts: the panels are switched off after their single controls, so
  // without an item they override what the loop enabled.
  EnableEditControl(chbApplyToAll, item && p.applyToAllEnabled());
  // Without an item both panels stand disabled.
  if (!item) {
    EnableContainerControls(PanelMissingMaterial, false);
    EnableContainerControls(PanelAvailableMaterial, false);
  }
  // Set after the panels, so that the presenter's canUpdate() has the last word on the button,
  // which lies inside one of them.
  ActionUpdate->setEnabled(p.canUpdate());
  EnableEditControl(btnUpdate, p.canUpdate());
  // There is no return above this line; one added there would leave the flag set and the handlers
  // deaf.
  p_Mirroring = false;
}
