#include "VeskPlanCompMarksPanel.h"

#include <QApplication>
#include <QVBoxLayout>

#include <array>

#include "VeskBracingModel.h"
#include "VeskColor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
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
  const struct {
    const char* name;
    const char* caption;
    PlanCompMarkForm form;
  } entries[] = {
      {"MenuItemEditMemberDescription", "Edit member description...", PlanCompMarkForm::Description},
      {"MenuItemEditMemberGeometry", "Edit member geometry...", PlanCompMarkForm::Geometry},
      {"MenuItemEditMemberLoad", "Edit member load...", PlanCompMarkForm::Load},
      {"MenuItemEditMemberMaterial", "Edit member material...", PlanCompMarkForm::Material},
  };
  for (const auto& e : entries) {
    const PlanCompMarkForm form = e.form;
    QAction* a = ppmMarks->addAction(QLatin1String(e.caption), this, [this, form] { EditCurrentMark(form); });
    a->setObjectName(QLatin1String(e.name));
  }
  connect(ppmMarks, &QMenu::aboutToShow, this, [this] {
    const bool current = p_Marks.current() != nullptr;
    const PlanCompMarkForm forms[] = {PlanCompMarkForm::Description, PlanCompMarkForm::Geometry,
                                      PlanCompMarkForm::Load, PlanCompMarkForm::Material};
    for (int i = 0; i < 4; ++i) ppmMarks->actions().at(i)->setEnabled(current && HasPlanCompMarkForm(forms[i]));
  });
  for (QWidget* w : {static_cast<QWidget*>(lvAvaliableMarks), static_cast<QWidget*>(tvAvaliableMarks)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& at) {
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
}

bool TFrameVeskBracingCompMemberEditor::treeShown() const {
  return veskSystemData() && veskSystemData()->systemData.ShowMarksInTreeView;
}

void TFrameVeskBracingCompMemberEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  tvAvaliableMarks->setVisible(treeShown());
  lvAvaliableMarks->setVisible(!treeShown());
  FillMarks();
}

void TFrameVeskBracingCompMemberEditor::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  p_InitialShow = false;
}

void TFrameVeskBracingCompMemberEditor::FillMarks(VeskCompMemberClass* current) {
  VeskCompModelClass* c = p_Marks.comp();
  lbMarks->setText(PlanCompMarksHeading(c));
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
  return Created([&] {
    return p_Marks.RecordMarks([&] { return OpenForm(form, p_Marks.current()) != nullptr; });
  });
}

void TFrameVeskBracingCompMemberEditor::AfterCreation(bool made) {
  if (!made) return;
  p_Marks.CalculateCurrent();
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
  if (!Created([&] { return p_Marks.CreateMultiple(newMember, continuous); })) return;
  bool alternatives = false;
  for (VeskCompMemberClass* m : p_Marks.made()) alternatives |= m->memberType() == mt_CompDraftAltGeo;
  if (alternatives) CalculateAllMarks();
}

bool TFrameVeskBracingCompMemberEditor::CalculateAllMarks() {
  TFormVeskProgress progress(window());
  progress.setWindowTitle(QStringLiteral("Status"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  const bool done = p_Marks.CalculateAll(progress);
  FillMarks(p_Marks.current());
  if (onRefreshDrawing) onRefreshDrawing();
  return done;
}
