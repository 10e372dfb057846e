#include "VeskPlanCompMarksPanel.h"

#include <QApplication>
#include <QVBoxLayout>

#include <array>

#include "VeskBracingModel.h"
#include "VeskColor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskMarkNames.h"
#include "VeskMarkStateHint.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskProgressForm.h"
#include "VeskScheduleNotesEditor.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

namespace {

// The member notes editor on the mark; the mark on OK.
VeskCompMemberClass* OpenDescription(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                     VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
  TFormVeskScheduleNotesEditor dialog(owner);
  dialog.veskMember = mark;
  dialog.editNote = true;
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted ? mark : nullptr;
}

std::array<PlanCompMarkFormOpener, 5>& Openers() {
  // The notes editor is a shared form; the others are the beam/column module's.
  static std::array<PlanCompMarkFormOpener, 5> openers{{{}, OpenDescription, {}, {}, {}}};
  return openers;
}

constexpr int MarkRole = Qt::UserRole + 1;

}  // namespace

void RegisterPlanCompMarkForm(PlanCompMarkForm form, PlanCompMarkFormOpener opener) {
  Openers()[size_t(form)] = std::move(opener);
}

bool HasPlanCompMarkForm(PlanCompMarkForm form) { return bool(Openers()[size_t(form)]); }

TFrameVeskBracingCompMemberEditor::TFrameVeskBracingCompMemberEditor(TController& undo, QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Marks(undo) {
  setObjectName(QStringLiteral("FrameVeskBracingCompMemberEditor"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  lbMarks = new QLabel(this);
  lbMarks->setObjectName(QStringLiteral("lbMarks"));
  v->addWidget(lbMarks);
  lvAvaliableMarks = new QListWidget(this);
  lvAvaliableMarks->setObjectName(QStringLiteral("lvAvaliableMarks"));
  v->addWidget(lvAvaliableMarks, 1);
  tvAvaliableMarks = new QTreeWidget(this);
  tvAvaliableMarks->setObjectName(QStringLiteral("tvAvaliableMarks"));
  tvAvaliableMarks->setHeaderHidden(true);
  v->addWidget(tvAvaliableMarks, 1);

  ppmMarks = new QMenu(this);
  ppmMarks->setObjectName(QStringLiteral("ppmMarks"));
  BuildMenu();
  for (QWidget* w : {static_cast<QWidget*>(lvAvaliableMarks), static_cast<QWidget*>(tvAvaliableMarks)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& at) {
      // The menu acts on the mark of the row clicked.
      if (QListWidgetItem* row = lvAvaliableMarks->itemAt(at); row && w == lvAvaliableMarks)
        lvAvaliableMarks->setCurrentItem(row);
      if (QTreeWidgetItem* node = tvAvaliableMarks->itemAt(at); node && w == tvAvaliableMarks)
        tvAvaliableMarks->setCurrentItem(node);
      if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
      ppmMarks->popup(w->mapToGlobal(at));
    });
  }
  connect(lvAvaliableMarks, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (!p_Filling && item) ChooseMark(MarkOf(item->data(MarkRole)));
  });
  connect(tvAvaliableMarks, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (p_Filling || !item) return;
    // A closed primary with alternatives opens when chosen.
    if (!p_InitialShow && item->childCount() > 0 && !item->isExpanded()) item->setExpanded(true);
    ChooseMark(MarkOf(item->data(0, MarkRole)));
  });
  for (auto signal : {&QTreeWidget::itemExpanded, &QTreeWidget::itemCollapsed})
    connect(tvAvaliableMarks, signal, this, [this](QTreeWidgetItem* item) {
      if (p_Filling) return;
      if (VeskCompMemberClass* m = MarkOf(item->data(0, MarkRole))) m->setExpanded(item->isExpanded());
      UpdateMarkListIcons();
    });
}

void TFrameVeskBracingCompMemberEditor::BuildMenu() {
  const struct {
    const char* name;
    const char* caption;
    PlanCompMarkForm form;
  } forms[] = {
      {"MenuItemEditMemberDescription", "Edit member description...", PlanCompMarkForm::Description},
      {"MenuItemEditMemberGeometry", "Edit member geometry...", PlanCompMarkForm::Geometry},
      {"MenuItemEditMemberLoad", "Edit member load...", PlanCompMarkForm::Load},
      {"MenuItemEditMemberMaterial", "Edit member material...", PlanCompMarkForm::Material},
  };
  for (const auto& e : forms) {
    const PlanCompMarkForm form = e.form;
    QAction* a = ppmMarks->addAction(QLatin1String(e.caption), this, [this, form] { EditCurrentMark(form); });
    a->setObjectName(QLatin1String(e.name));
    p_FormActions.push_back({a, form});
  }
  // The module mark lists' entries: the plan's marks are made and removed
  // from the plan, so here they have no command. Empty: a separator; a
  // leading '>' an entry of the submenu above.
  const char* const markList[] = {
      "",
      "Add a new mark...",
      "Add a new alternative size...",
      ">Geometry",
      ">Size",
      "Copy current mark...",
      "",
      "Delete/erase marks...",
      "Delete current mark",
      "Erase current mark",
      "",
      "Recover/erase deleted marks...",
      "Refresh current member alternatives",
      "Rename current mark...",
      "",
      "Make primary member",
      "",
  };
  const char* const afterOrder[] = {
      "",
      "Full expand mark list",
      "Full collapse mark list",
      "",
      "Mark status legend...",
      "Mark bitmap",
      ">Select mark bitmap",
      ">Clear mark bitmap",
      "",
      "Lock",
      ">Lock current mark",
      ">Lock all marks",
      ">Unlock all marks",
  };
  auto addInert = [this](const char* const* first, const char* const* last) {
    QMenu* sub = nullptr;
    for (const char* const* c = first; c != last; ++c) {
      const QString caption = QString::fromLatin1(*c);
      if (caption.isEmpty()) {
        ppmMarks->addSeparator();
        sub = nullptr;
      } else if (caption.startsWith(QLatin1Char('>'))) {
        if (sub) sub->addAction(caption.mid(1))->setEnabled(false);
      } else {
        sub = nullptr;
        const bool parent = c + 1 != last && QString::fromLatin1(c[1]).startsWith(QLatin1Char('>'));
        if (parent) {
          sub = ppmMarks->addMenu(caption);
          sub->menuAction()->setEnabled(false);
        } else {
          ppmMarks->addAction(caption)->setEnabled(false);
        }
      }
    }
  };
  addInert(std::begin(markList), std::end(markList));
  mnuMarkOrder = ppmMarks->addMenu(QStringLiteral("Mark order"));
  mnuMarkOrder->setObjectName(QStringLiteral("mnuMarkOrder"));
  p_ScheduleOrder = new QMenu(QStringLiteral("View marks in schedule index and"), mnuMarkOrder);
  for (const VeskMarkOrderItem& item : MarkOrderItems()) {
    QAction* order = (item.underSchedule ? p_ScheduleOrder : mnuMarkOrder)->addAction(QString::fromLatin1(item.caption));
    order->setCheckable(true);
    const int value = item.value;
    connect(order, &QAction::triggered, this, [this, value] { SetDisplayInOrder(value); });
    p_OrderActions.push_back({order, value});
  }
  mnuMarkOrder->addMenu(p_ScheduleOrder);
  p_ScheduleOrder->menuAction()->setCheckable(true);
  // Their forms are the module window's own.
  for (const char* hidden : {"Mark printing && schedule options", "Marks printing && schedule options"}) {
    QAction* a = ppmMarks->addAction(QString::fromLatin1(hidden));
    a->setEnabled(false);
    a->setVisible(false);
  }
  addInert(std::begin(afterOrder), std::end(afterOrder));
  connect(ppmMarks, &QMenu::aboutToShow, this, &TFrameVeskBracingCompMemberEditor::UpdateMenu);
}

void TFrameVeskBracingCompMemberEditor::UpdateMenu() {
  const bool current = p_Marks.current() != nullptr;
  for (const auto& [action, form] : p_FormActions) action->setEnabled(current && HasPlanCompMarkForm(form));
  const int order = displayInOrder();
  for (const auto& [action, value] : p_OrderActions) action->setChecked(value == order);
  p_ScheduleOrder->menuAction()->setChecked(order >= 50);
}

VeskApplicationSettingsClass* TFrameVeskBracingCompMemberEditor::applicationSettings() const {
  VeskSystemDataClass* s = veskSystemData();
  return s && s->compSystemData() ? s->compSystemData()->applicationSettings() : nullptr;
}

int TFrameVeskBracingCompMemberEditor::displayInOrder() const {
  const VeskApplicationSettingsClass* a = applicationSettings();
  return a ? a->displayInOrder() : 0;
}

void TFrameVeskBracingCompMemberEditor::SetDisplayInOrder(int value) {
  if (VeskApplicationSettingsClass* a = applicationSettings()) a->setDisplayInOrder(value);
  VeskCompModelClass* c = p_Marks.comp();
  if (c && c->SortMemberList(value)) {
    UpdateMenu();
    FillMarks(p_Marks.current());
  }
}

VeskModelClass* TFrameVeskBracingCompMemberEditor::job() const { return dynamic_cast<VeskModelClass*>(veskModel()); }

VeskCompMemberClass* TFrameVeskBracingCompMemberEditor::MarkOf(const QVariant& data) const {
  // Items hold mark names: a restore by Undo replaces the marks.
  VeskCompModelClass* c = p_Marks.comp();
  return c ? dynamic_cast<VeskCompMemberClass*>(c->GetMemberByMarkName(data.toString())) : nullptr;
}

void TFrameVeskBracingCompMemberEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                       VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::InitialiseDataOnly(job, model, settings);
  p_Marks.setJob(dynamic_cast<VeskModelClass*>(model));
  p_Marks.setSettings(settings);
  p_Marks.hooks().newMark = [this](VeskCompMemberClass* last) { return OpenForm(PlanCompMarkForm::NewMark, last); };
  p_Marks.hooks().calculateAll = [this] { CalculateBehindWindow(); };
}

bool TFrameVeskBracingCompMemberEditor::treeShown() const {
  return veskSystemData() && veskSystemData()->systemData.ShowMarksInTreeView;
}

void TFrameVeskBracingCompMemberEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  if (VeskCompModelClass* c = p_Marks.comp()) c->SortMemberList(displayInOrder());
  UpdateMenu();
  tvAvaliableMarks->setVisible(treeShown());
  lvAvaliableMarks->setVisible(!treeShown());
  FillMarks();
}

void TFrameVeskBracingCompMemberEditor::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  p_InitialShow = false;
}

QTreeWidgetItem* TFrameVeskBracingCompMemberEditor::TopNode() const {
  QTreeWidgetItem* top = tvAvaliableMarks->itemAt(0, 0);
  return top ? top : tvAvaliableMarks->topLevelItem(0);
}

void TFrameVeskBracingCompMemberEditor::FillMarks(VeskCompMemberClass* current) {
  VeskCompModelClass* c = p_Marks.comp();
  lbMarks->setText(PlanCompMarksHeading(c));
  // The tree comes back scrolled where the user left it; an empty tree
  // leaves the job's remembered top mark alone.
  if (c && tvAvaliableMarks->topLevelItemCount() > 0) {
    QTreeWidgetItem* top = TopNode();
    c->setTopMarkName(top ? top->text(0) : QString());
  }
  p_Filling = true;
  lvAvaliableMarks->clear();
  tvAvaliableMarks->clear();
  if (c && !current) current = dynamic_cast<VeskCompMemberClass*>(c->GetLastEditedMember());
  if (c && current && IsPlanCompMark(current)) c->setCurrentMember(current);
  current = p_Marks.current();
  const QList<VeskCompMemberClass*> listed = PlanCompMarks(c);
  const VeskSystemDataClass* s = veskSystemData();
  const bool expandAll = s && s->compSystemData() && s->compSystemData()->applicationSettings() &&
                         s->compSystemData()->applicationSettings()->fullExpandMarks();
  for (VeskCompMemberClass* m : listed) {
    auto* item = new QListWidgetItem(m->markName(), lvAvaliableMarks);
    item->setData(MarkRole, m->markName());
    if (m == current) lvAvaliableMarks->setCurrentItem(item);
    if (m->memberType() != mt_CompDraft) continue;
    auto* root = new QTreeWidgetItem(tvAvaliableMarks, QStringList{m->markName()});
    root->setData(0, MarkRole, m->markName());
    if (p_InitialShow) m->setExpanded(expandAll);
    for (VeskCompMemberClass* a : listed)
      if (a != m && a->sourceMember() == m) {
        auto* child = new QTreeWidgetItem(root, QStringList{a->markName()});
        child->setData(0, MarkRole, a->markName());
        if (a == current) tvAvaliableMarks->setCurrentItem(child);
      }
    root->setExpanded(m->expanded());
    if (m == current) tvAvaliableMarks->setCurrentItem(root);
  }
  // The first show puts the current mark's primary on top, later fills the
  // mark that was on top; the current mark stays in sight.
  const QString topName = p_InitialShow ? (current ? PlanCompPrimaryOf(current)->markName() : QString())
                        : c ? c->topMarkName()
                            : QString();
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it && !topName.isEmpty(); ++it)
    if ((*it)->text(0) == topName) {
      tvAvaliableMarks->scrollToItem(*it, QAbstractItemView::PositionAtTop);
      break;
    }
  if (QTreeWidgetItem* selected = tvAvaliableMarks->currentItem()) tvAvaliableMarks->scrollToItem(selected);
  const QString colour = s && !listed.isEmpty() ? TColorToQColor(s->systemData.MarkListBackgroundColour).name()
                                                : palette().color(QPalette::Button).name();
  for (QWidget* w : {static_cast<QWidget*>(lvAvaliableMarks), static_cast<QWidget*>(tvAvaliableMarks)})
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
  p_Filling = false;
  UpdateMarkListIcons();
}

void TFrameVeskBracingCompMemberEditor::UpdateMarkListIcons() {
  VeskCompMemberClass* current = p_Marks.current();
  for (int i = 0; i < lvAvaliableMarks->count(); ++i)
    if (VeskCompMemberClass* m = MarkOf(lvAvaliableMarks->item(i)->data(MarkRole)))
      lvAvaliableMarks->item(i)->setIcon(MarkStateIcon(m->GetStateIndex(current, false)));
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
    if (VeskCompMemberClass* m = MarkOf((*it)->data(0, MarkRole)))
      (*it)->setIcon(0, MarkStateIcon(m->GetStateIndex(current, (*it)->isExpanded())));
  UpdateHint();
}

void TFrameVeskBracingCompMemberEditor::UpdateHint() {
  VeskCompMemberClass* c = p_Marks.current();
  p_Hint = c && IsPlanCompMark(c) ? PlanCompMarkHint(*c, c) : QString();
  lvAvaliableMarks->setToolTip(p_Hint);
  tvAvaliableMarks->setToolTip(p_Hint);
}

void TFrameVeskBracingCompMemberEditor::ChooseMark(VeskCompMemberClass* mark) {
  VeskCompModelClass* c = p_Marks.comp();
  if (!c || !mark || mark == p_Marks.current()) return;
  c->setCurrentMember(mark);
  c->setLastMember(mark);
  if (VeskBracingModelClass* plan = p_Marks.plan()) {
    plan->SelectCurrentMemberSpans(mark->spanList());
    plan->SetToRedraw();
  }
  // A new result may move the mark in an order by critical stress.
  if (!p_InitialShow && p_Marks.CalculateCurrent()) FillMarks(mark);
  UpdateMarkListIcons();
  if (onRefreshDrawing) onRefreshDrawing();
}

VeskCompMemberClass* TFrameVeskBracingCompMemberEditor::OpenForm(PlanCompMarkForm form, VeskCompMemberClass* mark) {
  const PlanCompMarkFormOpener& open = Openers()[size_t(form)];
  VeskModelClass* j = job();
  if (!open || !j || !p_Marks.comp()) return nullptr;
  // The beam/column forms act on the job's current model.
  struct CurrentModel {
    VeskModelClass* job;
    VeskCommonBaseModelClass* before;
    ~CurrentModel() { job->setCurrentModel(before); }
  } back{j, j->currentModel()};
  j->setCurrentModel(j->compModel());
  ShowDimmer();
  struct Dimmer {
    TFrameVeskBaseEmptyEditor* frame;
    ~Dimmer() { frame->ReleaseDimmer(); }
  } dimmer{this};
  return open(window(), veskJob(), j, veskSystemData(), mark);
}

bool TFrameVeskBracingCompMemberEditor::EditCurrentMark(PlanCompMarkForm form) {
  VeskCompMemberClass* c = p_Marks.current();
  if (!c || !IsPlanCompMark(c)) return false;
  const bool ok = Created([&] {
    return p_Marks.RecordMarks([&] {
      VeskCompMemberClass* edited = OpenForm(form, p_Marks.current());
      // New materials: the mark's 3D pieces are built again.
      if (edited && form == PlanCompMarkForm::Material) edited->ResetOpenGL();
      return edited != nullptr;
    });
  });
  if (!ok && onRefreshDrawing) onRefreshDrawing();
  return ok;
}

void TFrameVeskBracingCompMemberEditor::AfterCreation(bool made) {
  // The creation or form calculated the mark inside its one step.
  if (!made) return;
  FillMarks(p_Marks.current());
  if (VeskBracingModelClass* plan = p_Marks.plan(); plan && p_Marks.current())
    plan->SelectCurrentMemberSpans(p_Marks.current()->spanList());
  if (onRefreshDrawing) onRefreshDrawing();
}

bool TFrameVeskBracingCompMemberEditor::Created(const std::function<bool()>& create) {
  try {
    const bool made = create();
    AfterCreation(made);
    return made;
  } catch (const std::exception& e) {
    // The creation put the marks back and recorded nothing.
    ShowErrorMessage(QString::fromUtf8(e.what()));
    FillMarks();
    if (onRefreshDrawing) onRefreshDrawing();
  }
  return false;
}

void TFrameVeskBracingCompMemberEditor::CreateNewCompPrimaryMember() {
  Created([this] { return p_Marks.CreatePrimary(); });
}

void TFrameVeskBracingCompMemberEditor::CreateNewAlternativeGeometryMember() {
  Created([this] { return p_Marks.CreateAlternativeGeometry(); });
}

void TFrameVeskBracingCompMemberEditor::CreateNewMultipleAlternativeGeometryMember(bool newMember, bool continuous) {
  // Its alternatives are calculated behind the window inside the one step.
  Created([&] { return p_Marks.CreateMultiple(newMember, continuous); });
}

bool TFrameVeskBracingCompMemberEditor::CalculateBehindWindow() {
  TFormVeskProgress progress(window());
  progress.setWindowTitle(QStringLiteral("Status"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  return p_Marks.CalculateAll(progress);
}

bool TFrameVeskBracingCompMemberEditor::CalculateAllMarks() {
  const bool done = CalculateBehindWindow();
  FillMarks(p_Marks.current());
  if (onRefreshDrawing) onRefreshDrawing();
  return done;
}
