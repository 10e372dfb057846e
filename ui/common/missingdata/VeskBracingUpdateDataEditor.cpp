#include "VeskBracingUpdateDataEditor.h"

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

#include "VeskBracingModel.h"
#include "VeskEditControls.h"
#include "VeskModel.h"

namespace bracing_update_frame {

template <class W>
W* NamedControl(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QLabel* BoldLabel(const char* name) {
  auto* l = NamedControl(new QLabel, name);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace bracing_update_frame

TFrameVeskBracingUpdateDataEditor::TFrameVeskBracingUpdateDataEditor(const VeskBracingUpdateDescriptor& descriptor,
                                                                     bool replaceMode, QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Presenter(descriptor, replaceMode) {
  const VeskBracingUpdateDescriptor& d = descriptor;
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  QFont captionFont(QStringLiteral("Arial"));
  captionFont.setPixelSize(16);
  captionFont.setBold(true);
  labelWall = bracing_update_frame::NamedControl(new QLabel(d.topCaption), "labelWall");
  labelCurrentWall = bracing_update_frame::NamedControl(new QLabel, "labelCurrentWall");
  for (QLabel* l : {labelWall, labelCurrentWall}) {
    l->setFont(captionFont);
    l->setStyleSheet(QStringLiteral("color: red"));
    top->addWidget(l);
  }
  top->addStretch();
  root->addLayout(top);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);

  auto* available = new QVBoxLayout;
  labelNumMarks = bracing_update_frame::BoldLabel("labelNumMarks");
  labelNumMarks->setWordWrap(true);
  labelNumMarks->setFixedWidth(150);
  lvAvaliable = bracing_update_frame::NamedControl(new QListWidget, d.availableList);
  lvAvaliable->setFixedWidth(150);
  lvAvaliable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LabelHelp1 = bracing_update_frame::NamedControl(new QLabel(QStringLiteral("Double click onto the wall that you wish to view")), "LabelHelp1");
  LabelHelp1->setWordWrap(true);
  LabelHelp1->setFixedWidth(150);
  LabelHelp1->setStyleSheet(QStringLiteral("color: red"));
  available->addWidget(labelNumMarks);
  available->addWidget(lvAvaliable, 1);
  available->addWidget(LabelHelp1);
  body->addLayout(available);
  auto* same = new QVBoxLayout;
  labelNumMarksToUpdate = bracing_update_frame::BoldLabel("labelNumMarksToUpdate");
  labelNumMarksToUpdate->setWordWrap(true);
  labelNumMarksToUpdate->setFixedWidth(150);
  lvWithSameData = bracing_update_frame::NamedControl(new QListWidget, d.sameList);
  lvWithSameData->setFixedWidth(150);
  lvWithSameData->setSelectionMode(QAbstractItemView::NoSelection);
  same->addWidget(labelNumMarksToUpdate);
  same->addWidget(lvWithSameData, 1);
  body->addLayout(same);

  // The item's names.
  PanelMissingMaterial = bracing_update_frame::NamedControl(new QWidget, "PanelMissingMaterial");
  auto* missing = new QVBoxLayout(PanelMissingMaterial);
  lbCurrent = bracing_update_frame::BoldLabel("lbCurrent");
  lbCurrent->setText(d.currentHeading);
  missing->addWidget(lbCurrent);
  PanelMissingDefinitionData = bracing_update_frame::NamedControl(new QWidget, "PanelMissingDefinitionData");
  auto* names = new QFormLayout(PanelMissingDefinitionData);
  // Each caption above its box: the long missing captions need the width.
  names->setRowWrapPolicy(QFormLayout::WrapAllRows);
  names->setContentsMargins(0, 0, 0, 0);
  for (int l = 0; l < p_Presenter.levels(); ++l) {
    // Each name's replace tick stands beside its box.
    auto* row = new QHBoxLayout;
    edits[l] = bracing_update_frame::NamedControl(new QLineEdit, d.edits[l]);
    edits[l]->setEnabled(false);
    edits[l]->setMinimumWidth(100);
    ticks[l] = bracing_update_frame::NamedControl(new QCheckBox, d.ticks[l]);
    row->addWidget(edits[l], 1);
    row->addWidget(ticks[l]);
    auto* label = new QLabel(d.editCaptions[l]);
    label->setWordWrap(true);
    label->setBuddy(edits[l]);
    names->addRow(label, row);
  }
  missing->addWidget(PanelMissingDefinitionData);
  missing->addStretch();
  body->addWidget(PanelMissingMaterial, 1);

  // The library's items.
  PanelAvailableMaterial = bracing_update_frame::NamedControl(new QWidget, "PanelAvailableMaterial");
  auto* library = new QVBoxLayout(PanelAvailableMaterial);
  lbAvailable = bracing_update_frame::BoldLabel("lbAvailable");
  lbAvailable->setText(d.availableHeading);
  library->addWidget(lbAvailable);
  auto* choices = new QFormLayout;
  choices->setRowWrapPolicy(QFormLayout::WrapAllRows);
  for (int l = 0; l < p_Presenter.levels(); ++l) {
    lists[l] = bracing_update_frame::NamedControl(new QComboBox, d.lists[l]);
    lists[l]->setMinimumWidth(120);
    auto* label = new QLabel(d.listLabels[l]);
    label->setBuddy(lists[l]);
    choices->addRow(label, lists[l]);
  }
  library->addLayout(choices);
  chbApplyToAll = bracing_update_frame::NamedControl(new QCheckBox, "chbApplyToAll");
  ActionUpdateMaterialData = new QAction(QStringLiteral("Update"), this);
  ActionUpdateMaterialData->setObjectName(QStringLiteral("ActionUpdateMaterialData"));
  btnUpdate = bracing_update_frame::NamedControl(new QPushButton(QStringLiteral("Update")), "btnUpdate");
  library->addWidget(chbApplyToAll);
  library->addWidget(btnUpdate);
  library->addStretch();
  body->addWidget(PanelAvailableMaterial, 2);

  // A single click already shows the item; a double click as well.
  for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemDoubleClicked})
    connect(lvAvaliable, signal, this, [this](QListWidgetItem* item) {
      if (p_Mirroring || !item) return;
      p_Presenter.SelectItem(lvAvaliable->row(item));
      Mirror();
    });
  for (int l = 0; l < p_Presenter.levels(); ++l) {
    connect(lists[l], &QComboBox::activated, this, [this, l](int index) {
      if (p_Mirroring) return;
      p_Presenter.Choose(Level(l), index);
      Mirror();
    });
    connect(ticks[l], &QCheckBox::clicked, this, [this, l](bool checked) {
      if (p_Mirroring) return;
      p_Presenter.SetReplaceTick(Level(l), checked);
      Mirror();
    });
  }
  connect(chbApplyToAll, &QCheckBox::clicked, this, [this](bool checked) {
    if (p_Mirroring) return;
    p_Presenter.SetApplyToAll(checked);
    Mirror();
  });
  connect(btnUpdate, &QPushButton::clicked, ActionUpdateMaterialData, &QAction::trigger);
  connect(ActionUpdateMaterialData, &QAction::triggered, this, &TFrameVeskBracingUpdateDataEditor::RunUpdate);
  p_Presenter.onRepaired = [this] {
    if (onRefreshTabIcon) onRefreshTabIcon(this);
  };
}

TFrameVeskBracingUpdateDataEditor::~TFrameVeskBracingUpdateDataEditor() = default;

void TFrameVeskBracingUpdateDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  p_Presenter.SetModel(job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr);
  p_Presenter.Refresh();
  Mirror();
}

void TFrameVeskBracingUpdateDataEditor::RunUpdate() {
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

QLabel* TFrameVeskBracingUpdateDataEditor::LabelOf(QWidget* control) const {
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == control) return l;
  return nullptr;
}

void TFrameVeskBracingUpdateDataEditor::Mirror() {
  p_Mirroring = true;
  using BP = VeskBracingUpdateDataPresenter;
  const BP& p = p_Presenter;
  const bool item = p.currentItem() != nullptr;
  labelCurrentWall->setText(p.currentCaption());
  labelNumMarks->setText(p.countText());
  {
    const QSignalBlocker block(lvAvaliable);
    lvAvaliable->clear();
    lvAvaliable->addItems(p.itemCaptions());
    for (int i = 0; i < lvAvaliable->count() && i < int(p.itemMissing().size()); ++i)
      lvAvaliable->item(i)->setIcon(update_frame::MarkIcon(p.itemMissing()[size_t(i)]));
    if (p.currentIndex() >= 0) lvAvaliable->setCurrentRow(p.currentIndex());
  }
  lvWithSameData->clear();
  lvWithSameData->addItems(p.sameCaptions());
  for (int i = 0; i < lvWithSameData->count(); ++i) lvWithSameData->item(i)->setIcon(update_frame::MarkIcon(false));
  labelNumMarksToUpdate->setText(p.sameCountText());
  chbApplyToAll->setText(p.applyToAllCaption());
  chbApplyToAll->setChecked(p.applyToAll());
  PanelMissingDefinitionData->setVisible(true);
  for (int l = 0; l < p.levels(); ++l) {
    const BP::Edit& e = p.edit(Level(l));
    QLabel* label = LabelOf(edits[l]);
    // Styled afresh for every item: a present name never keeps the
    // missing look of an earlier one.
    edits[l]->setText(item ? e.text : QString());
    edits[l]->setEnabled(false);
    edits[l]->setStyleSheet(e.missing ? QStringLiteral("background-color: yellow") : QString());
    if (label) {
      label->setStyleSheet(e.missing ? QStringLiteral("color: red") : QString());
      // Without an item the box is no one's missing name.
      label->setText(item ? e.caption : p.descriptor().editCaptions[l]);
    }
    const BP::Tick& t = p.tick(Level(l));
    ticks[l]->setVisible(p.replaceMode());
    ticks[l]->setChecked(t.checked);
    EnableEditControl(ticks[l], item && t.enabled);
    const BP::List& state = p.list(Level(l));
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
  ActionUpdateMaterialData->setEnabled(p.canUpdate());
  EnableEditControl(btnUpdate, p.canUpdate());
  p_Mirroring = false;
}
