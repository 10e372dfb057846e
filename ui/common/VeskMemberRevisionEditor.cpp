/*
 * Lets the user tick members in a tree and give them a revision or take it away. The ticks live in
 * the members, as the currPrintToComps flag, and the tree only mirrors them: a click is copied to
 * the flag, the select buttons set flags through the model, and UpdateNodeStates then redraws the
 * boxes. Apply and Clear walk the tree and set the revision of the ticked members at once.
 * InitialiseControls therefore fills an undo command before anything can change, and
 * UndoUnconfirmedChanges finishes the work after Cancel.
 */
#include "VeskMemberRevisionEditor.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskCommonBaseModel.h"
#include "VeskEditorsCommand.h"
#include "VeskMember.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskRevision.h"
#include "VeskSelectDate.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace VeskMemberRevisionMarks {
// The kinds that get a node of their own. FillMemberTree skips the others, so a member of another
// kind can show only as an alternative beneath one of these.
bool IsPrimaryKind(MemberTypeSet kind) {
  switch (kind) {
    case mt_Comp:
    case mt_CompFrame:
    case mt_CompDraft:
    case mt_Foot:
    case mt_Wind:
    case mt_Load:
    case mt_Didudi:
    case mt_Connect:
      return true;
    default:
      return false;
  }
}

// Both tests are needed: a member can have this source without being an alternative. Only direct
// alternatives are found, as the search does not go on from them. Members are counted from 1.
QList<VeskMemberClass*> AlternativesOf(const VeskCommonBaseModelClass& model, const VeskMemberClass* primary) {
  QList<VeskMemberClass*> alternatives;
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    VeskMemberClass* m = model.GetMember(i);
    if (m != primary && m->sourceMember() == primary && m->isAlternative()) alternatives << m;
  }
  return alternatives;
}

// A main mark takes its alternatives along, while an alternative changes alone. Ticking a mark
// with two alternatives sets three flags; unticking one alternative afterwards leaves the other
// two set.
void Tick(const VeskCommonBaseModelClass& model, VeskMemberClass* member, bool ticked) {
  if (!member) return;
  member->setCurrPrintToComps(ticked);
  if (!member->isAlternative())
    for (VeskMemberClass* alternative : AlternativesOf(model, member)) alternative->setCurrPrintToComps(ticked);
}
}  // namespace VeskMemberRevisionMarks

using namespace VeskMemberRevisionMarks;

namespace {
constexpr int kNodeMemberRole = Qt::UserRole + 1;
constexpr int kNodeScheduleRole = Qt::UserRole + 2;

// A schedule node carries no member data, so the empty value converts to a null pointer; that is
// how the other methods tell schedule nodes from member nodes.
VeskMemberClass* MemberOfNode(const QTreeWidgetItem* node) {
  return node ? static_cast<VeskMemberClass*>(node->data(0, kNodeMemberRole).value<void*>()) : nullptr;
}

QToolButton* TreeButton(QWidget* parent, const QString& text, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(hint);
  b->setAutoRaise(true);
  return b;
}
}  // namespace

TFormVeskMemberRevisionEditor::TFormVeskMemberRevisionEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Member revision editor"));
  helpKeyword = QStringLiteral("VS_Revisions_Editor");
  resize(620, 400);
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Revision name"), PanelMain));
  cbRevisionName = new QComboBox(PanelMain);
  cbRevisionName->setObjectName(QStringLiteral("cbRevisionName"));
  cbRevisionName->setMinimumWidth(300);
  left->addWidget(cbRevisionName);
  left->addWidget(new QLabel(QStringLiteral("Description"), PanelMain));
  rebNotes = new QTextEdit(PanelMain);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  rebNotes->setReadOnly(true);
  left->addWidget(rebNotes, 1);
  left->addWidget(new QLabel(QStringLiteral("User name"), PanelMain));
  ebUserName = new QLineEdit(PanelMain);
  ebUserName->setObjectName(QStringLiteral("ebUserName"));
  ebUserName->setReadOnly(true);
  left->addWidget(ebUserName);
  auto* actions = new QHBoxLayout;
  btnApply = new QPushButton(QStringLiteral("&Apply"), PanelMain);
  btnApply->setToolTip(QStringLiteral("Apply revision to selected members"));
  btnClear = new QPushButton(QStringLiteral("C&lear"), PanelMain);
  btnSelect = new QPushButton(QStringLiteral("&Select"), PanelMain);
  for (QPushButton* b : {btnApply, btnClear, btnSelect}) {
    b->setAutoDefault(false);
    actions->addWidget(b);
  }
  actions->addStretch(1);
  left->addLayout(actions);
  layout->addLayout(left, 1);

  auto* group = new QGroupBox(QStringLiteral(" Select for revision "), PanelMain);
  group->setMinimumWidth(250);
  auto* right = new QVBoxLayout(group);
  tvItemsToPrint = new QTreeWidget(group);
  tvItemsToPrint->setObjectName(QStringLiteral("tvItemsToPrint"));
  tvItemsToPrint->setHeaderHidden(true);
  tvItemsToPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
  right->addWidget(tvItemsToPrint, 1);
  auto* tools = new QHBoxLayout;
  btnShowSchedule = TreeButton(group, QStringLiteral("Sch"), QStringLiteral("Show schedule structure"));
  btnShowSchedule->setCheckable(true);
  btnFullCollapse = TreeButton(group, QStringLiteral("-"), QStringLiteral("Full collapse"));
  btnFullExpand = TreeButton(group, QStringLiteral("+"), QStringLiteral("Full expand"));
  btnSelectByDate1 = TreeButton(group, QStringLiteral("Date"), QStringLiteral("Select all modified after date"));
  btnSelectAllCritical = TreeButton(group, QStringLiteral("Crit"), QStringLiteral("Select all critical reports"));
  btnSelectAll = TreeButton(group, QStringLiteral("All"), QStringLiteral("Select all members"));
  btnUnselectAll = TreeButton(group, QStringLiteral("None"), QStringLiteral("Unselect all members"));
  for (QToolButton* b : {btnShowSchedule, btnFullCollapse, btnFullExpand, btnSelectByDate1, btnSelectAllCritical,
                         btnSelectAll, btnUnselectAll})
    tools->addWidget(b);
  tools->addStretch(1);
  right->addLayout(tools);
  layout->addWidget(group);

  connect(cbRevisionName, &QComboBox::currentIndexChanged, this, [this] { ShowRevisionDetails(); });
  connect(btnApply, &QPushButton::clicked, this, [this] { ActionApplyExecute(); });
  connect(btnClear, &QPushButton::clicked, this, [this] { ActionClearExecute(); });
  connect(btnSelect, &QPushButton::clicked, this, [this] { ActionSelectExecute(); });
  connect(btnShowSchedule, &QToolButton::toggled, this, [this] { FillMemberTree(); });
  connect(btnFullCollapse, &QToolButton::clicked, this, [this] {
    tvItemsToPrint->collapseAll();
    // The current node may have just disappeared inside a collapsed one, so the first top node
    // becomes current.
    if (tvItemsToPrint->topLevelItemCount()) tvItemsToPrint->setCurrentItem(tvItemsToPrint->topLevelItem(0));
    tvItemsToPrint->setFocus();
  });
  connect(btnFullExpand, &QToolButton::clicked, this, [this] {
    tvItemsToPrint->expandAll();
    if (tvItemsToPrint->topLevelItemCount()) tvItemsToPrint->setCurrentItem(tvItemsToPrint->topLevelItem(0));
    tvItemsToPrint->setFocus();
  });
  connect(btnSelectByDate1, &QToolButton::clicked, this, [this] { SelectByDate(); });
  connect(btnSelectAllCritical, &QToolButton::clicked, this, [this] { SelectAll(true, true); });
  connect(btnSelectAll, &QToolButton::clicked, this, [this] { SelectAll(true, false); });
  connect(btnUnselectAll, &QToolButton::clicked, this, [this] { SelectAll(false, false); });
  // A click on a node's box: the tree's own check state is only a picture of
  // the member's flag, so the flag is changed and the pictures redrawn.
  connect(tvItemsToPrint, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
    VeskMemberClass* member = MemberOfNode(node);
    const bool ticked = node->checkState(0) == Qt::Checked;
    // itemChanged is sent for other changes of a node too, so only a box that differs from the
    // member's flag counts as a click.
    if (member && ticked != member->currPrintToComps() && p_VeskCommonModel) {
      Tick(*p_VeskCommonModel, member, ticked);
      // All boxes are redrawn, not just this one: the alternatives changed with the member, and
      // the same member can have a node under several schedules.
      UpdateNodeStates();
    } else if (!member && ticked) {
      // A schedule has no flag to hold a tick, so the redraw takes the tick off again.
      UpdateNodeStates();
    }
  });
}

VeskModelClass* TFormVeskMemberRevisionEditor::jobModel() const { return dynamic_cast<VeskModelClass*>(veskModel()); }

void TFormVeskMemberRevisionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskModelClass* job = jobModel();
  p_VeskCommonModel = job ? job->currentModel() : nullptr;
  // The command takes the job's state now, before a button can change any revision; filled later,
  // it would already hold the changes.
  if (job)
    undoController()
        .DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMemberRevisions), undoLimit())
        ->SetUndoValue(job);
  const QString application = veskSystemData() ? veskSystemData()->applicationName() : QString();
  // Two modules show the tree by schedule. In the others the button is hidden and unchecked, and
  // since FillMemberTree reads its checked state, they get the plain list of members.
  const bool schedules = application.compare(QStringLiteral("VESKcomp"), Qt::CaseInsensitive) == 0 ||
                         application.compare(QStringLiteral("DODEdizu"), Qt::CaseInsensitive) == 0;
  for (QToolButton* b : {btnShowSchedule, btnFullCollapse, btnFullExpand}) b->setVisible(schedules);
  {
    // The toggled signal would fill the tree here, before the rest of the form is ready; it is
    // filled once at the end.
    const QSignalBlocker block(btnShowSchedule);
    btnShowSchedule->setChecked(schedules);
  }
  {
    // Clearing and filling the box would announce passing choices, so its signals are held back
    // and ShowRevisionDetails is called once afterwards.
    const QSignalBlocker block(cbRevisionName);
    cbRevisionName->clear();
    if (job)
      for (int i = 1; i <= job->numberOfRevisions(); ++i)
        cbRevisionName->addItem(job->GetRevision(i)->name(), QVariant::fromValue<void*>(job->GetRevision(i)));
    cbRevisionName->setCurrentIndex(cbRevisionName->count() > 0 ? 0 : -1);
  }
  ShowRevisionDetails();
  // The first date offered by SelectByDate is today; after a choice it is the date chosen last.
  p_CheckDate = QDateToDateTime(QDate::currentDate());
  if (veskSystemData()) {
    QPalette p = tvItemsToPrint->palette();
    p.setColor(QPalette::Base, TColorToQColor(veskSystemData()->systemData.MarkListBackgroundColour));
    tvItemsToPrint->setPalette(p);
  }
  FillMemberTree();
}

void TFormVeskMemberRevisionEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // Filled again so that the tree shows the members and their flags as they are when the window
  // appears.
  FillMemberTree();
}

VeskRevisionClass* TFormVeskMemberRevisionEditor::selectedRevision() const {
  return cbRevisionName->currentIndex() >= 0
             ? static_cast<VeskRevisionClass*>(cbRevisionName->currentData().value<void*>())
             : nullptr;
}

void TFormVeskMemberRevisionEditor::ShowRevisionDetails() {
  // The text is copied because replace works in place: "A#13#10B" shows as A with B on the next
  // line, and the stored description keeps its marks. Without a revision both boxes are emptied.
  const VeskRevisionClass* r = selectedRevision();
  // Stored descriptions mark their line breaks.
  rebNotes->setPlainText(r ? QString(r->description()).replace(QStringLiteral("#13#10"), QStringLiteral("\n")) : QString());
  ebUserName->setText(r ? r->userName() : QString());
}

// A null parent makes a top node. The alternatives become children whatever their kind. The boxes
// appear only when UpdateNodeStates gives the nodes a check state, so that call has to follow. The
// module model must not be null, which FillMemberTree checks before calling.
void TFormVeskMemberRevisionEditor::AddMemberNode(QTreeWidgetItem* parent, VeskMemberClass* member) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvItemsToPrint);
  node->setText(0, member->markName());
  node->setData(0, kNodeMemberRole, QVariant::fromValue<void*>(member));
  node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
  for (VeskMemberClass* alternative : AlternativesOf(*p_VeskCommonModel, member)) {
    auto* child = new QTreeWidgetItem(node);
    child->setText(0, alternative->markName());
    child->setData(0, kNodeMemberRole, QVariant::fromValue<void*>(alternative));
    child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
  }
}

void TFormVeskMemberRevisionEditor::FillMemberTree() {
  // Each text, flag or value set on a node would send itemChanged and run the click handler on a
  // tree that is half built.
  const QSignalBlocker block(tvItemsToPrint);
  // Taken before clear deletes the nodes. The pointer is only compared with the members of the new
  // nodes and never followed, so the member need not exist any more.
  void* remembered = tvItemsToPrint->currentItem() ? tvItemsToPrint->currentItem()->data(0, kNodeMemberRole).value<void*>()
                                                   : nullptr;
  tvItemsToPrint->clear();
  if (!p_VeskCommonModel) return;
  const VeskCommonBaseModelClass& model = *p_VeskCommonModel;
  if (btnShowSchedule->isChecked()) {
    // The first schedule is "ALL SCHEDULES": its members show under every other.
    if (model.numberOfMemberSchedules() > 1) {
      const VeskMemberScheduleClass* all = model.memberAllSchedules();
      // With the schedules ALL, A and B, a member of ALL gets a node under A and another under B,
      // while a member of A gets one under A only.
      for (int s = 2; s <= model.numberOfMemberSchedules(); ++s) {
        VeskMemberScheduleClass* schedule = model.GetMemberSchedule(s);
        auto* top = new QTreeWidgetItem(tvItemsToPrint);
        top->setText(0, schedule->name());
        top->setData(0, kNodeScheduleRole, true);
        top->setFlags(top->flags() | Qt::ItemIsUserCheckable);
        for (int i = 1; i <= model.numberOfMembers(); ++i) {
          VeskMemberClass* m = model.GetMember(i);
          if (IsPrimaryKind(m->memberType()) && (m->memberSchedule() == schedule || (all && m->memberSchedule() == all)))
            AddMemberNode(top, m);
        }
      }
    }
  } else {
    for (int i = 1; i <= model.numberOfMembers(); ++i)
      if (IsPrimaryKind(model.GetMember(i)->memberType())) AddMemberNode(nullptr, model.GetMember(i));
  }
  // Comes after all nodes exist, as it gives every node its box, and before the remembered member
  // becomes current again.
  UpdateNodeStates();
  if (remembered)
    if (QTreeWidgetItem* node = NodeOf(static_cast<VeskMemberClass*>(remembered))) tvItemsToPrint->setCurrentItem(node);
  tvItemsToPrint->expandAll();
}

// Redraws every box from the member flags; schedule nodes have no member and come out unticked.
// The signals are blocked because setCheckState would otherwise run the click handler, which calls
// this method. The keyboard focus ends on the tree.
void TFormVeskMemberRevisionEditor::UpdateNodeStates() {
  const QSignalBlocker block(tvItemsToPrint);
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it) {
    const VeskMemberClass* m = MemberOfNode(*it);
    (*it)->setCheckState(0, m && m->currPrintToComps() ? Qt::Checked : Qt::Unchecked);
  }
  tvItemsToPrint->setFocus();
}

// Finds the first node of a member, even when it stands under several schedules. A null member
// would match the first schedule node, so callers pass a real one.
QTreeWidgetItem* TFormVeskMemberRevisionEditor::NodeOf(const VeskMemberClass* member) const {
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
    if (MemberOfNode(*it) == member) return *it;
  return nullptr;
}

void TFormVeskMemberRevisionEditor::ToggleNode(QTreeWidgetItem* node) {
  if (!node) return;
  // The signals are left on here on purpose of the flow: the changed box runs the itemChanged
  // handler, which copies the tick to the member and its alternatives and redraws the tree.
  node->setCheckState(0, node->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Walks the tree and not the model, so a ticked member without a node keeps its revision. A member
// shown under several schedules is set more than once, to the same value. Null takes the revision
// away.
void TFormVeskMemberRevisionEditor::SetRevisionOfTicked(VeskRevisionClass* revision) {
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
    if (VeskMemberClass* m = MemberOfNode(*it); m && m->currPrintToComps()) m->setRevision(revision);
  tvItemsToPrint->setFocus();
}

void TFormVeskMemberRevisionEditor::ActionApplyExecute() { SetRevisionOfTicked(selectedRevision()); }
void TFormVeskMemberRevisionEditor::ActionClearExecute() { SetRevisionOfTicked(nullptr); }

void TFormVeskMemberRevisionEditor::ActionSelectExecute() {
  if (!p_VeskCommonModel) return;
  // Takes all ticks off first, so that ticks made earlier do not mix with the members of the
  // chosen revision.
  p_VeskCommonModel->SetMembersForRevisions(false, false, 0);
  p_VeskCommonModel->SetMembersForRevision(true, selectedRevision());
  UpdateNodeStates();
}

void TFormVeskMemberRevisionEditor::SelectAll(bool state, bool criticalOnly) {
  if (!p_VeskCommonModel) return;
  // The critical choice ticks only some members, so older ticks have to go first. The plain choice
  // needs no such step, as it gives all members the same state.
  if (criticalOnly) p_VeskCommonModel->SetMembersForRevisions(false, false, 0);
  p_VeskCommonModel->SetMembersForRevisions(state, criticalOnly, 0);
  UpdateNodeStates();
}

// The date is remembered so that the next date dialog opens with it. The ticks are then cleared
// and set anew, so the result does not depend on what was ticked before.
void TFormVeskMemberRevisionEditor::SelectModifiedAfter(TDateTime date) {
  if (!p_VeskCommonModel) return;
  p_CheckDate = date;
  p_VeskCommonModel->SetMembersForRevisions(false, false, 0);
  p_VeskCommonModel->SetMembersForRevisions(true, false, p_CheckDate);
  UpdateNodeStates();
}

void TFormVeskMemberRevisionEditor::SelectByDate() {
  TFormVeskSelectDate date(this);
  // Set before InitialiseData, so the dialog has the date when it fills its controls.
  date.initialDate = p_CheckDate;
  ShowDimmer();
  date.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const int result = date.exec();
  ReleaseDimmer();
  // After Cancel neither the ticks nor the remembered date change.
  if (result == QDialog::Accepted) SelectModifiedAfter(date.currentDate);
}

// The result is read before the base class runs, so nothing done there can alter the answer.
// FixUpRevision follows the base class because it has to work on the members as the undo leaves
// them; before it, its work would be done on a state about to be replaced. After OK it is not
// called.
void TFormVeskMemberRevisionEditor::UndoUnconfirmedChanges() {
  const bool cancelled = result() != QDialog::Accepted;
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  if (cancelled && p_VeskCommonModel) p_VeskCommonModel->FixUpRevision();
}
