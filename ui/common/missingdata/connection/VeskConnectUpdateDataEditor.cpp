#include "VeskConnectUpdateDataEditor.h"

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

#include "VeskBoltCollection.h"
#include "VeskEditControls.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskWeldCollection.h"
#include "ZoziRuvururModel.h"

namespace connect_update_frame {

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

QListWidget* MarkList(const char* name) {
  auto* l = Named(new QListWidget, name);
  l->setFixedWidth(150);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return l;
}

}  // namespace connect_update_frame

TFrameVeskConnectUpdateDataEditor::TFrameVeskConnectUpdateDataEditor(const VeskConnectUpdateDescriptor& descriptor,
                                                                     bool replaceMode, QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Presenter(descriptor, replaceMode) {
  namespace f = connect_update_frame;
  const VeskConnectUpdateDescriptor& d = descriptor;
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  QFont captionFont(QStringLiteral("Arial"));
  captionFont.setPixelSize(16);
  captionFont.setBold(true);
  labelMark = f::Named(new QLabel(QStringLiteral("Mark :")), "labelMark");
  labelCurrentMark = f::Named(new QLabel, "labelCurrentMark");
  for (QLabel* l : {labelMark, labelCurrentMark}) {
    l->setFont(captionFont);
    l->setStyleSheet(QStringLiteral("color: red"));
    top->addWidget(l);
  }
  top->addStretch();
  root->addLayout(top);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);

  auto* available = new QVBoxLayout;
  labelNumMarks = f::Bold("labelNumMarks");
  labelNumMarks->setWordWrap(true);
  labelNumMarks->setFixedWidth(150);
  lvAvaliableMarks = f::MarkList("lvAvaliableMarks");
  LabelHelp1 = f::Named(new QLabel(QStringLiteral("Double click onto the mark that you wish to view")), "LabelHelp1");
  LabelHelp1->setWordWrap(true);
  LabelHelp1->setFixedWidth(150);
  LabelHelp1->setStyleSheet(QStringLiteral("color: red"));
  available->addWidget(labelNumMarks);
  available->addWidget(lvAvaliableMarks, 1);
  available->addWidget(LabelHelp1);
  body->addLayout(available);
  auto* same = new QVBoxLayout;
  labelNumMarksToUpdate = f::Bold("labelNumMarksToUpdate");
  labelNumMarksToUpdate->setWordWrap(true);
  labelNumMarksToUpdate->setFixedWidth(150);
  lvWithSameData = f::MarkList(d.sameList);
  lvWithSameData->setSelectionMode(QAbstractItemView::NoSelection);
  same->addWidget(labelNumMarksToUpdate);
  same->addWidget(lvWithSameData, 1);
  body->addLayout(same);

  // The item's names, each with its replace tick beside it.
  PanelMissingMaterial = f::Named(new QWidget, "PanelMissingMaterial");
  auto* missing = new QVBoxLayout(PanelMissingMaterial);
  missing->addWidget(f::Bold("lbCurrent", d.currentHeading));
  auto* names = new QFormLayout;
  // Each caption above its box: the long missing captions need the width.
  names->setRowWrapPolicy(QFormLayout::WrapAllRows);
  for (int l = 0; l < d.levels(); ++l) {
    auto* row = new QHBoxLayout;
    edits[l] = f::Named(new QLineEdit, d.edits[l]);
    edits[l]->setEnabled(false);
    edits[l]->setMinimumWidth(100);
    ticks[l] = f::Named(new QCheckBox, d.ticks[l]);
    row->addWidget(edits[l], 1);
    row->addWidget(ticks[l]);
    auto* label = new QLabel(d.editCaptions[l]);
    label->setWordWrap(true);
    label->setBuddy(edits[l]);
    names->addRow(label, row);
  }
  missing->addLayout(names);
  missing->addStretch();
  body->addWidget(PanelMissingMaterial, 1);

  // The library's items.
  PanelAvailableMaterial = f::Named(new QWidget, "PanelAvailableMaterial");
  auto* library = new QVBoxLayout(PanelAvailableMaterial);
  library->addWidget(f::Bold("lbAvailable", d.availableHeading));
  auto* choices = new QFormLayout;
  choices->setRowWrapPolicy(QFormLayout::WrapAllRows);
  for (int l = 0; l < d.levels(); ++l) {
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
    connect(lvAvaliableMarks, signal, this, [this](QListWidgetItem* item) {
      if (p_Mirroring || !item) return;
      p_Presenter.SelectItem(lvAvaliableMarks->row(item));
      Mirror();
    });
  for (int l = 0; l < d.levels(); ++l) {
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
  connect(btnUpdate, &QPushButton::clicked, ActionUpdate, &QAction::trigger);
  connect(ActionUpdate, &QAction::triggered, this, &TFrameVeskConnectUpdateDataEditor::RunUpdate);
  p_Presenter.onRepaired = [this] {
    if (onRefreshTabIcon) onRefreshTabIcon(this);
  };
}

TFrameVeskConnectUpdateDataEditor::~TFrameVeskConnectUpdateDataEditor() = default;

void TFrameVeskConnectUpdateDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  p_Presenter.SetModel(job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr,
                       job ? dynamic_cast<VeskBoltCollectionClass*>(job->boltCollection()) : nullptr,
                       job ? dynamic_cast<VeskMaterialCollectionClass*>(job->materialCollection()) : nullptr,
                       job ? dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection()) : nullptr);
  p_Presenter.Refresh();
  Mirror();
}

void TFrameVeskConnectUpdateDataEditor::RunUpdate() {
  if (!p_Presenter.canUpdate()) return;
  // The cursor comes back however the update ends.
  struct Busy {
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
  };
  {
    Busy busy;
    p_Presenter.Update();
  }
  Mirror();
}

QLabel* TFrameVeskConnectUpdateDataEditor::LabelOf(QWidget* control) const {
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == control) return l;
  return nullptr;
}

void TFrameVeskConnectUpdateDataEditor::Mirror() {
  p_Mirroring = true;
  using P = VeskConnectUpdateDataPresenter;
  const P& p = p_Presenter;
  const bool item = p.currentItem() != nullptr;
  labelCurrentMark->setText(p.currentCaption());
  labelNumMarks->setText(p.countText());
  {
    const QSignalBlocker block(lvAvaliableMarks);
    lvAvaliableMarks->clear();
    lvAvaliableMarks->addItems(p.itemCaptions());
    for (int i = 0; i < lvAvaliableMarks->count() && i < int(p.itemMissing().size()); ++i)
      lvAvaliableMarks->item(i)->setIcon(update_frame::MarkIcon(p.itemMissing()[size_t(i)]));
    if (p.currentIndex() >= 0) lvAvaliableMarks->setCurrentRow(p.currentIndex());
  }
  lvWithSameData->clear();
  lvWithSameData->addItems(p.sameCaptions());
  for (int i = 0; i < lvWithSameData->count(); ++i) lvWithSameData->item(i)->setIcon(update_frame::MarkIcon(false));
  labelNumMarksToUpdate->setText(p.sameCountText());
  chbApplyToAll->setText(p.applyToAllCaption());
  chbApplyToAll->setChecked(p.applyToAll());
  for (int l = 0; l < p.levels(); ++l) {
    const P::Edit& e = p.edit(l);
    QLabel* label = LabelOf(edits[l]);
    edits[l]->setText(item ? e.text : QString());
    edits[l]->setEnabled(false);
    edits[l]->setStyleSheet(e.missing ? QStringLiteral("background-color: yellow") : QString());
    if (label) {
      label->setStyleSheet(e.missing ? QStringLiteral("color: red") : QString());
      label->setText(item ? e.caption : p.descriptor().editCaptions[l]);
    }
    const P::Tick& t = p.tick(l);
    ticks[l]->setVisible(p.replaceMode());
    ticks[l]->setChecked(t.checked);
    EnableEditControl(ticks[l], item && t.enabled);
    const P::List& state = p.list(l);
    const QSignalBlocker block(lists[l]);
    lists[l]->clear();
    lists[l]->addItems(state.names);
    lists[l]->setCurrentIndex(state.selected);
    EnableEditControl(lists[l], item && state.enabled);
  }
  EnableEditControl(chbApplyToAll, item && p.applyToAllEnabled());
  // Without an item both panels stand disabled.
  if (!item) {
    EnableContainerControls(PanelMissingMaterial, false);
    EnableContainerControls(PanelAvailableMaterial, false);
  }
  ActionUpdate->setEnabled(p.canUpdate());
  EnableEditControl(btnUpdate, p.canUpdate());
  p_Mirroring = false;
}
