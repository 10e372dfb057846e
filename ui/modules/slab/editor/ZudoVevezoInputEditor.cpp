// The slab input editor's frame: its layout, filling the entries from the
// current slab, what is enabled when, what each entry records, and the
// calculation of the current slab.
#include "ZudoVevezoInputEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include "DidudiInputChecks.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataCollection.h"
#include "VeskEditControls.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskLabel.h"
#include "VeskModel.h"
#include "VeskNoteLineBreaks.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoEntries.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoSystemData.h"

namespace {
// Qt stacks override cursors, so each set needs exactly one restore; tying the pair to a scope
// keeps them matched on every way out. Copying an instance would restore twice.
struct SlabWaitCursor {
  SlabWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SlabWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QFont SlabMarkCaptionFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(16);
  f.setBold(true);
  return f;
}

// Mixed symbols are switched on for plain captions too, since any row's caption or unit may carry
// codes such as "/bc/n".
TVeskLabel* SlabLabel(const QString& text, QWidget* parent) {
  auto* label = new TVeskLabel(text, parent);
  label->setMixedSymbols(true);
  return label;
}
}  // namespace

// The build order is binding: BuildEntries creates the properties panel that BuildMarkPanel then
// moves, and ConnectEntries walks the maps that BuildEntries filled.
TFrameZudoVevezoInputEditor::TFrameZudoVevezoInputEditor(QWidget* parent) : TFrameVeskModuleInputEditor(parent) {
  setObjectName(QStringLiteral("FrameZudoVevezoInputEditor"));
  setMinimumSize(900, 700);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The entries scroll when the window is lower than they are.
  auto* leftScroll = new QScrollArea(this);
  leftScroll->setObjectName(QStringLiteral("sbLeft"));
  leftScroll->setFrameShape(QFrame::NoFrame);
  leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  leftScroll->setWidgetResizable(true);
  auto* left = new QWidget;
  left->setObjectName(QStringLiteral("PanelLeft"));
  left->setFixedWidth(390);
  // The scroll area resizes this panel to its viewport but not below 690, and that minimum is what
  // brings up the vertical bar in a low window.
  left->setMinimumHeight(690);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(4, 4, 4, 4);
  auto* caption = new QHBoxLayout;
  auto* markCaption = new QLabel(QStringLiteral("Mark :"), left);
  lblMarkName = new QLabel(QStringLiteral("No mark"), left);
  lblMarkName->setObjectName(QStringLiteral("lblMarkName"));
  for (QLabel* l : {markCaption, lblMarkName}) {
    l->setFont(SlabMarkCaptionFont());
    l->setStyleSheet(QStringLiteral("color: red"));
    caption->addWidget(l);
  }
  caption->addStretch(1);
  leftLayout->addLayout(caption);
  leftLayout->addWidget(new QLabel(QStringLiteral("Description"), left));
  cbDescription = new QComboBox(left);
  cbDescription->setObjectName(QStringLiteral("cbDescription"));
  cbDescription->setEditable(true);
  cbDescription->setMaxVisibleItems(12);
  // A description typed by the user stays in the edit and is not added to the list on Enter.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  // The filter is how leaving the description is noticed: its focus-out runs cbDescriptionExit,
  // and no signal is connected for it.
  cbDescription->installEventFilter(this);
  leftLayout->addWidget(cbDescription);
  BuildEntries(leftLayout);
  BuildMarkPanel(leftLayout);
  leftScroll->setWidget(left);
  // Room for the vertical bar is added to the panel's 390, because the horizontal bar is switched
  // off and a narrower area would cut off the right edge.
  leftScroll->setFixedWidth(390 + leftScroll->verticalScrollBar()->sizeHint().width());
  layout->addWidget(leftScroll);
  BuildResultPanel(layout);
  ConnectEntries();

  // Slabs have no alternatives and no schedule order of their own.
  for (const char* name : {"ActionAddNewAlternative", "ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize",
                           "ActionMakePrimaryMember", "ActionRefreshCurrentMemberAlternatives"})
    if (QAction* a = Action(QLatin1String(name))) a->setVisible(false);
  // The menu entries are found by their visible text, so rewording them in the menu would bring
  // them back here.
  for (QAction* order : mnuMarkOrder->actions())
    if (order->text() == QLatin1String("View marks in calculation order") ||
        order->text().startsWith(QLatin1String("View marks as Critical")))
      order->setVisible(false);
  RefreshOnSystemOptionsChanged();
}

TFrameZudoVevezoInputEditor::~TFrameZudoVevezoInputEditor() {
  // The entries lose the focus while their parents go: nothing of this
  // frame may hear of it any more.
  for (QWidget* w : findChildren<QWidget*>()) {
    // The child widgets are deleted by the QWidget base destructor, after this class's own members
    // are gone. A focus change at that point would otherwise run handlers such as ebExit on
    // destroyed maps. Disconnecting by receiver also drops the lambda connections, which were made
    // with this frame as context.
    w->removeEventFilter(this);
    QObject::disconnect(w, nullptr, this, nullptr);
  }
}

// Walks the entry table once: the kind picks the grid, the type picks the widget, and each control
// is then registered in the three maps that filling, enabling and the event handlers rely on.
void TFrameZudoVevezoInputEditor::BuildEntries(QVBoxLayout* left) {
  QWidget* panel = left->parentWidget();
  // The four groups two by two, so that every entry and the notes fit the
  // frame's height.
  auto* groups = new QGridLayout;
  groups->setContentsMargins(0, 0, 0, 0);
  groups->setSpacing(4);
  left->addLayout(groups);
  // The box is taken by reference so that the call also fills the frame's member, which
  // EnableControls uses later.
  auto group = [&](QGroupBox*& box, const char* name, const char* title, int row, int column) {
    box = new QGroupBox(QLatin1String(title), panel);
    box->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    groups->addWidget(box, row, column);
    return grid;
  };
  QGridLayout* material = group(gbMaterial, "gbMaterial", " Material properties ", 0, 0);
  QGridLayout* loading = group(gbLoading, "gbLoading", " Loading parameters ", 0, 1);
  QGridLayout* deflection = group(gbDeflection, "gbDeflection", " Deflection limits ", 1, 0);
  QGridLayout* loads = group(gbLoads, "gbLoads", " Additional loads applied ", 1, 1);
  // The slab's geometry, bearing and top reinforcement, the bearing panel
  // below the end bearing.
  auto* properties = new QWidget(panel);
  properties->setObjectName(QStringLiteral("PanelProperties"));
  auto* propertiesGrid = new QGridLayout(properties);
  propertiesGrid->setContentsMargins(2, 2, 2, 2);
  propertiesGrid->setVerticalSpacing(2);
  PanelBearing = new QWidget(properties);
  PanelBearing->setObjectName(QStringLiteral("PanelBearing"));
  auto* bearing = new QGridLayout(PanelBearing);
  bearing->setContentsMargins(0, 0, 0, 0);
  bearing->setVerticalSpacing(2);
  // Kept because the panel has no place in a layout yet; BuildMarkPanel puts it beside the mark
  // list.
  p_PropertiesPanel = properties;

  for (const TDidudiEntry& e : DidudiEntries()) {
    QGridLayout* grid = propertiesGrid;
    switch (e.kind) {
      case uret_DidudiDensity: case uret_DidudiFc: case uret_DidudiFsy: grid = material; break;
      case uret_DidudiLambdaS: case uret_DidudiLambdaL: case uret_DidudiKcs: grid = loading; break;
      case uret_DidudiDLTotal: case uret_DidudiDLIncremental: grid = deflection; break;
      case uret_DidudiDeadLoad: case uret_DidudiLiveLoad: grid = loads; break;
      // A kind not named above goes to the properties grid, or to the bearing grid if its row says
      // so.
      default: if (e.onBearingPanel) grid = bearing; break;
    }
    QWidget* owner = grid->parentWidget();
    // An empty QGridLayout already reports one row, so entries start at row 1. Choice lists take
    // two rows: the exposure caption is in row 1 and its list in row 2, cracking follows in 3 and
    // 4, and the slab thickness in 5.
    const int row = grid->rowCount();
    QWidget* control = nullptr;
    if (e.type == DidudiEntryControl::List) {
      auto* list = new QComboBox(owner);
      list->addItems(e.items);
      control = list;
    } else if (e.type == DidudiEntryControl::Spin) {
      auto* spin = new QSpinBox(owner);
      // The range comes from the same rule the table holds, so the spin box itself keeps the value
      // within it.
      spin->setRange(int(e.rule.low), int(e.rule.high));
      spin->setSingleStep(e.step);
      // A typed value counts when the entry is left; arrows count at once.
      spin->setKeyboardTracking(false);
      control = spin;
      // Remembered because a change in the number of spans also shows or hides the bearing panel.
      if (e.kind == uret_DidudiNumberOf) sebNumberOf = spin;
    } else {
      control = new QLineEdit(owner);
    }
    control->setObjectName(QLatin1String(e.control));
    control->setFixedWidth(e.type == DidudiEntryControl::List && e.byIndex ? 90 : 60);
    control->installEventFilter(this);
    TVeskLabel* label = SlabLabel(e.caption, owner);
    // A long caption stands above its list.
    const bool above = e.byIndex;
    grid->addWidget(label, row, 0, 1, above ? 4 : 1);
    grid->addWidget(control, above ? row + 1 : row, above ? 0 : 1, 1, above ? 2 : 1);
    QList<QLabel*> labels{label};
    // A choice list has to come without a unit: its caption spans columns 0 to 3, and a unit would
    // land on top of it in column 2.
    if (!e.unit.isEmpty()) {
      TVeskLabel* unit = SlabLabel(e.unit, owner);
      grid->addWidget(unit, row, 2);
      labels << unit;
    }
    grid->setColumnMinimumWidth(2, 30);
    grid->setColumnStretch(3, 1);
    // The keys are addresses of rows in the shared table, so the loop variable must remain a
    // reference; the address of a copy would dangle.
    p_Controls.insert(&e, control);
    p_Entries.insert(control, &e);
    p_Labels.insert(control, labels);
  }
  // Added after the loop, when the row count is final, so the panel falls below the other
  // properties.
  propertiesGrid->addWidget(PanelBearing, propertiesGrid->rowCount(), 0, 1, 4);
}

// Must run after BuildEntries, whose properties panel it takes over into its own column above the
// notes.
void TFrameZudoVevezoInputEditor::BuildMarkPanel(QVBoxLayout* left) {
  QWidget* panel = left->parentWidget();
  auto* row = new QHBoxLayout;
  QWidget* marks = BuildMarkColumn(panel);
  row->addWidget(marks);
  auto* data = new QWidget(panel);
  auto* dataLayout = new QVBoxLayout(data);
  dataLayout->setContentsMargins(0, 0, 0, 0);
  p_PropertiesPanel->setParent(data);
  dataLayout->addWidget(p_PropertiesPanel);
  lblNotes = new QLabel(QStringLiteral("Member notes"), data);
  dataLayout->addWidget(lblNotes);
  rebNotes = new QTextEdit(data);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // Pasted formatting is dropped, since the notes are stored as encoded plain text.
  rebNotes->setAcceptRichText(false);
  rebNotes->setToolTip(QStringLiteral("Type in member notes|Enter notes that will appear on the schedule. For notes "
                                      "to appear on calc. sheet only enter *"));
  rebNotes->installEventFilter(this);
  // The notes enter the label map alone, not the entry maps: their caption gets the focus
  // highlight, but filling and recording by table row pass them by.
  p_Labels.insert(rebNotes, {lblNotes});
  dataLayout->addWidget(rebNotes, 1);
  auto* shortcut = new QLabel(QStringLiteral("Right click on notes to insert a short cut note"), data);
  shortcut->setWordWrap(true);
  shortcut->setStyleSheet(QStringLiteral("color: red"));
  dataLayout->addWidget(shortcut);
  row->addWidget(data, 1);
  left->addLayout(row, 1);
}

void TFrameZudoVevezoInputEditor::BuildResultPanel(QHBoxLayout* layout) {
  auto* results = new QWidget(this);
  results->setObjectName(QStringLiteral("PanelResults"));
  results->setMinimumHeight(300);
  auto* box = new QHBoxLayout(results);
  box->setContentsMargins(5, 0, 0, 0);
  sbMain = new QScrollArea(results);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  pbResults = new QLabel;
  pbResults->setObjectName(QStringLiteral("pbResults"));
  pbResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sbMain->setWidget(pbResults);
  // The label keeps the size of its drawing and the area scrolls over it, instead of squeezing it
  // to the viewport.
  sbMain->setWidgetResizable(false);
  pbResults->hide();
  box->addWidget(sbMain);
  layout->addWidget(results, 1);
}

// ---- data ----

ZudoVevezoModelClass* TFrameZudoVevezoInputEditor::slabModel() const {
  // Null both when no module model is set and when it is of another type.
  return dynamic_cast<ZudoVevezoModelClass*>(moduleModel());
}

// Null when there is no current member or it is not a slab, so callers must test the result.
ZudoVevezoMemberClass* TFrameZudoVevezoInputEditor::currentSlab() const {
  return dynamic_cast<ZudoVevezoMemberClass*>(currentMember());
}

// The slab module is looked up anew from each job; a null model or one of another class clears it,
// so the frame does not go on working on the previous job's slabs.
void TFrameZudoVevezoInputEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskInputEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  setModuleModel(job ? job->moduleModel(jm_Didudi) : nullptr);
}

void TFrameZudoVevezoInputEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskInputEditor::setVeskSystemData(settings);
  setModuleSettings(settings ? settings->didudiSystemData() : nullptr);
}

void TFrameZudoVevezoInputEditor::RefreshControls() {
  // Filling the widgets must not be taken for user input, so the entry handlers stay mute until
  // the lists are ready. ShowCurrentMember sets and releases the same flag for itself.
  p_IgnoreNotifyEvent = true;
  TFrameVeskInputEditor::RefreshControls();
  SortMembers();
  RefreshOnSystemOptionsChanged();
  RefreshMarkList();
  if (VeskSystemDataClass* s = settings()) {
    // At least 1, because a step of 0 would leave the scroll arrows without effect.
    sbMain->verticalScrollBar()->setSingleStep(qMax(1, int(s->systemData.ScrollIncrementSpeed)));
    // Written into the settings object itself, so it holds for whatever else reads the same
    // settings.
    s->systemData.Draw2D = false;
  }
  UpdateDescriptionList();
  RefreshOnUserColorsChanged();
  p_IgnoreNotifyEvent = false;
  ShowCurrentMember(0);
  ShowMarksOnInputErrors();
  // Cleared last: while it is set, ShowCurrentMember fills the entries without calculating, so the
  // first display does not start a calculation from there.
  FirstShow = false;
}

// ---- filling the entries ----

void TFrameZudoVevezoInputEditor::SetEntriesSilently() {
  const ZudoVevezoMemberClass* m = currentSlab();
  if (!m) return;
  // Each control is found by its table row and written with its signals held back, so showing a
  // slab records no command.
  for (const TDidudiEntry& e : DidudiEntries()) {
    QWidget* control = p_Controls.value(&e);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      const QSignalBlocker b(edit);
      edit->setText(DidudiEntryText(e, e.get(*m)));
      // Removes an error colour that a wrong entry on the previously shown slab may have left.
      ShowEditErrorState(edit, false, settings());
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      SetSpinEditSilently(spin, qRound(e.get(*m)));
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      const QSignalBlocker b(list);
      // An index of -1 leaves the list without a current item, and then the placeholder is what
      // the user sees: a stored tray of 0.6 reads "0.6 (not offered)" instead of passing for an
      // offered one.
      list->setCurrentIndex(DidudiListIndex(e, *m));
      list->setPlaceholderText(DidudiUnlistedText(e, *m));
    }
  }
  PanelBearing->setVisible(DidudiBearingShown(m));
}

// Used when there is no slab. The zeros exist on screen only and nothing is recorded.
void TFrameZudoVevezoInputEditor::ClearEntries() {
  for (QWidget* control : std::as_const(p_Controls)) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      const QSignalBlocker b(edit);
      edit->setText(QStringLiteral("0"));
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      // The spin edit's own range never shows 0: its text does.
      SetSpinEditSilently(spin, spin->minimum());
      spin->setSpecialValueText(QStringLiteral("0"));
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      const QSignalBlocker b(list);
      list->setCurrentIndex(-1);
      list->setPlaceholderText(QString());
    }
  }
  PanelBearing->hide();
}

// Fills the frame from the current slab, or empties it when there is none. With a slab,
// CalculateMember takes care of the refusal and the drawing; without one it would return at once,
// so both are done here.
void TFrameZudoVevezoInputEditor::ShowCurrentMember(int flag) {
  TFrameVeskInputEditor::ShowCurrentMember(flag);
  p_IgnoreNotifyEvent = true;
  ZudoVevezoMemberClass* m = currentSlab();
  // ClearEntries makes a spin box show "0" in place of its minimum. Left on, a slab with 1 span,
  // the minimum of that entry, would read "0".
  for (QSpinBox* spin : findChildren<QSpinBox*>()) spin->setSpecialValueText(QString());
  {
    const QSignalBlocker b(cbDescription);
    cbDescription->setEditText(m ? m->description() : QString());
  }
  {
    const QSignalBlocker b(rebNotes);
    if (m)
      SetRichEditEncodedText(m->note(), rebNotes);
    else
      rebNotes->clear();
  }
  if (m) {
    lblMarkName->setText(m->markName());
    SetEntriesSilently();
    pbResults->show();
    p_IgnoreNotifyEvent = false;
    if (!FirstShow) CalculateMember();
  } else {
    lblMarkName->setText(QStringLiteral("No mark"));
    SetRefusal(QString());
    ClearEntries();
    pbResults->hide();
    DrawResultsBitmap();
    p_IgnoreNotifyEvent = false;
  }
  // Comes after the filling in both branches, because what may be edited depends on the slab now
  // shown and its lock.
  EnableControls();
  update();
  initialModel = false;
}

void TFrameZudoVevezoInputEditor::EnableControls() {
  TFrameVeskInputEditor::EnableControls();
  const ZudoVevezoMemberClass* m = currentSlab();
  const bool on = DidudiEntriesEditable(m);
  for (QGroupBox* box : {gbMaterial, gbLoading, gbDeflection, gbLoads}) box->setEnabled(on);
  // The label map holds the entries and the notes. The notes are skipped because they remain
  // editable on a locked slab and are set separately below.
  for (auto it = p_Labels.cbegin(); it != p_Labels.cend(); ++it) {
    if (it.key() == rebNotes) continue;
    EnableEditControl(it.key(), on);
    for (QLabel* label : it.value()) label->setEnabled(on);
  }
  // The description and notes do not follow the lock.
  EnableEditControl(cbDescription, m != nullptr);
  EnableEditControl(rebNotes, m != nullptr);
  lblNotes->setEnabled(m != nullptr);
}

// ---- entries ----

void TFrameZudoVevezoInputEditor::ConnectEntries() {
  // Handlers are attached by widget type, so a new table row is connected without further code
  // here.
  for (auto it = p_Entries.cbegin(); it != p_Entries.cend(); ++it) {
    QObject* control = it.key();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      // Points into the shared table and not into the map, so the lambda can use it for the
      // frame's whole life.
      const TVeskNumberRule* rule = &it.value()->rule;
      // textEdited fires for typing but not for setText, so only the user's own input is coloured
      // while it is being written.
      connect(edit, &QLineEdit::textEdited, this, [this, edit, rule] { ColourNumberEntry(edit, *rule, settings()); });
      connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ebExit(edit); });
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
      // With keyboard tracking off this fires for each arrow step, but for a typed value only when
      // it is committed; editingFinished then closes the edit.
      connect(spin, &QSpinBox::valueChanged, this, [this, spin] { sebUpDownClick(spin); });
      connect(spin, &QSpinBox::editingFinished, this, [this, spin] { sebExit(spin); });
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      // activated comes from the user alone, but also when the same item is picked again, which is
      // why cbChange compares the values.
      connect(list, &QComboBox::activated, this, [this, list] { cbChange(list); });
    }
  }
}

bool TFrameZudoVevezoInputEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    auto* w = qobject_cast<QWidget*>(watched);
    const bool in = event->type() == QEvent::FocusIn;
    // Tells the recorder that an edit of this spin box begins, before a click can change the
    // value.
    if (auto* spin = qobject_cast<QSpinBox*>(watched); spin && in) sebEnter(spin);
    if (watched == cbDescription && !in) cbDescriptionExit();
    if (watched == rebNotes && !in) rebNotesExit();
    // The unit of a measured entry, the caption of a factor, both for the
    // strengths; none for the choices.
    const TDidudiEntry* e = EntryOf(watched);
    // The description is not in the label map, so its list is empty and nothing is highlighted for
    // it.
    const QList<QLabel*> labels = p_Labels.value(w);
    if (!labels.isEmpty() && !(e && (e->byIndex || e->kind == uret_DidudiNumberOf ||
                                     e->kind == uret_DidudiReoDiameter))) {
      TFocusLook look;
      look.ShowFocusColor = settings() && settings()->systemData.ShowFocusColor;
      const bool both = e && (e->kind == uret_DidudiFc || e->kind == uret_DidudiFsy);
      const bool unitOnly = labels.size() > 1 && !both;
      // Label 0 is the caption and label 1 the unit. The slab thickness has both, so only "mm"
      // lights up; Kcs has no unit, so its caption does; fc and fsy light up both.
      for (int i = unitOnly ? 1 : 0; i < labels.size(); ++i) HighlightControlLabel(w, labels[i], in, look);
    }
  }
  // The event is passed on in every case, since the controls still need it for their own focus
  // handling.
  return TFrameVeskInputEditor::eventFilter(watched, event);
}

// Checks the text against the row's rule and acts on the outcome: an unchanged value is only
// rewritten, an accepted one is recorded and read back, and after any other outcome the slab keeps
// its value and is calculated again.
void TFrameZudoVevezoInputEditor::ebExit(QLineEdit* edit) {
  ZudoVevezoMemberClass* m = currentSlab();
  const TDidudiEntry* e = EntryOf(edit);
  if (!m || !e || p_IgnoreNotifyEvent || m->locked()) return;
  const double stored = e->get(*m);
  TVeskEntryTeller teller;
  teller.owner = this;
  teller.settings = settings();
  teller.helpKeyword = helpKeyword;
  // Lets a caller that has set ignoreValidate leave the entry without a message.
  teller.silent = ignoreValidate;
  double value = stored;
  const auto exit = LeaveNumberEntry(edit, e->rule, stored, DidudiEntryText(*e, stored), teller, value);
  if (exit == TVeskNumberRule::Exit::Unchanged) {
    // "100.0" for a stored 100 shows as stored.
    const QSignalBlocker b(edit);
    edit->setText(DidudiEntryText(*e, stored));
    return;
  }
  if (exit == TVeskNumberRule::Exit::Accepted) {
    // Changing a thickness of 150 to 200 pushes one command with undo 150 and redo 200.
    RecordDidudiEntry(undoController(), undoLimit(), jobModel(), *m, *e, stored, value);
    const QSignalBlocker b(edit);
    edit->setText(DidudiEntryText(*e, e->get(*m)));
    if (e->kind == uret_DidudiThickness) RefreshFloatingMarkViewerData();
  }
  CalculateMember();
}

void TFrameZudoVevezoInputEditor::cbChange(QComboBox* list) {
  ZudoVevezoMemberClass* m = currentSlab();
  const TDidudiEntry* e = EntryOf(list);
  // The index test keeps -1 away from DidudiListValue, which would turn it into 0 for a number
  // list or -1 for a choice, and that would be stored.
  if (!m || !e || p_IgnoreNotifyEvent || m->locked() || list->currentIndex() < 0) return;
  const double stored = e->get(*m);
  const double value = DidudiListValue(*e, list->currentIndex());
  // Picking the item that is already stored adds no empty step to the undo list.
  if (std::fabs(value - stored) > 1e-6) RecordDidudiEntry(undoController(), undoLimit(), jobModel(), *m, *e, stored, value);
  // Once an offered value is stored the text becomes empty, so the "(not offered)" mark does not
  // return.
  list->setPlaceholderText(DidudiUnlistedText(*e, *m));
  CalculateMember();
}

// Gives the recorder its access to the slab: read the value, set it without a command, and record
// one command with a given undo value. The hooks are matched by position, so their order must
// stay. Each looks up the current slab when called, because another slab may be current by then.
TVeskSpinEditRecorder::Hooks TFrameZudoVevezoInputEditor::SpinRecorderHooks() {
  return {[this](QAbstractSpinBox* spin) {
            const ZudoVevezoMemberClass* m = currentSlab();
            const TDidudiEntry* e = EntryOf(spin);
            return m && e ? e->get(*m) : 0.0;
          },
          [this](QAbstractSpinBox* spin, double value) {
            ZudoVevezoMemberClass* m = currentSlab();
            if (const TDidudiEntry* e = EntryOf(spin); m && e) e->set(*m, value);
          },
          [this](QAbstractSpinBox* spin, double undoValue, double value) {
            ZudoVevezoMemberClass* m = currentSlab();
            if (const TDidudiEntry* e = EntryOf(spin); m && e)
              RecordDidudiEntry(undoController(), undoLimit(), jobModel(), *m, *e, undoValue, value);
          }};
}

void TFrameZudoVevezoInputEditor::sebEnter(QSpinBox* spin) {
  if (currentSlab()) p_SpinRecorder.Enter(spin);
}

void TFrameZudoVevezoInputEditor::sebUpDownClick(QSpinBox* spin) {
  ZudoVevezoMemberClass* m = currentSlab();
  // Besides a locked slab, this ignores value changes that come from refreshing the data and not
  // from the user.
  if (!m || p_IgnoreNotifyEvent || RefreshingData || m->locked()) return;
  p_SpinRecorder.Click(spin);
  // Reads the span count from the slab, so it must follow the recorder's handling of the click.
  // Going from 1 to 2 spans shows the panel.
  if (spin == sebNumberOf) PanelBearing->setVisible(DidudiBearingShown(m));
  CalculateMember();
}

void TFrameZudoVevezoInputEditor::sebExit(QSpinBox* spin) {
  ZudoVevezoMemberClass* m = currentSlab();
  if (!m || p_IgnoreNotifyEvent || m->locked()) return;
  // When the recorder reports nothing for this exit, the calculation is spared.
  if (!p_SpinRecorder.Leave(spin)) return;
  if (spin == sebNumberOf) PanelBearing->setVisible(DidudiBearingShown(m));
  CalculateMember();
}

void TFrameZudoVevezoInputEditor::cbDescriptionExit() {
  if (!p_IgnoreNotifyEvent) LeaveDescription(cbDescription->currentText());
}

void TFrameZudoVevezoInputEditor::rebNotesExit() {
  // Notes do not enter the calculation, so a change only redraws the results. While the frame is
  // being filled, LeaveNotes is not called at all.
  if (!p_IgnoreNotifyEvent && LeaveNotes(EncodeNoteLineBreaks(GetRichEditText(rebNotes)))) DrawResultsBitmap();
}

void TFrameZudoVevezoInputEditor::SpellCheck() {
  TFrameVeskInputEditor::SpellCheck();
  // One sequence over the description and the notes, set without a command.
  if (!CheckDescriptionAndNotesSpelling(cbDescription, rebNotes)) return;
  VeskMemberClass* m = currentMember();
  m->setDescription(cbDescription->currentText());
  // Encoded the same way as in rebNotesExit, because ShowCurrentMember decodes the stored note
  // when it displays it.
  m->setNote(EncodeNoteLineBreaks(GetRichEditText(rebNotes)));
}

void TFrameZudoVevezoInputEditor::InsertNoteLine(const QString& line) { InsertNoteAtCaret(rebNotes, line); }

void TFrameZudoVevezoInputEditor::UpdateDescriptionList() {
  // Clearing an editable combo box wipes its text, and the first item added becomes current.
  // Signals are therefore held back, and the slab's own description is put in only after the list
  // is filled.
  const QSignalBlocker b(cbDescription);
  cbDescription->clear();
  if (ZudoVevezoModelClass* model = slabModel())
    if (VeskCommonDataCollectionClass* common = model->commonDataCollection())
      for (int i = 1; i <= common->numberOfDescriptions(); ++i) cbDescription->addItem(common->GetDescription(i)->name());
  const VeskMemberClass* m = currentMember();
  cbDescription->setEditText(m ? m->description() : QString());
  EnableEditControl(cbDescription, m != nullptr);
}

// ---- calculation ----

void TFrameZudoVevezoInputEditor::CalculateMember() {
  // Checks the inputs, then either calculates the slab or clears its results, and finally brings
  // the display in line. The inner scope ends the wait cursor before anything is redrawn.
  ZudoVevezoMemberClass* m = currentSlab();
  if (!m) return;
  QString refusal;
  {
    SlabWaitCursor wait;
    // Errors from the previous run go first, so that those left afterwards belong to the present
    // inputs.
    ClearInputErrors();
    // A slab that cannot be designed says why in the results and the status
    // bar, not in a box over every edit (which took the next keys typed).
    refusal = DidudiInputProblem(*m);
    const bool valid = refusal.isEmpty();
    const bool held = settings() && settings()->systemData.HoldCalculation;
    if (valid && !held) {
      m->Calculate(true, false, true, settings(), nullptr);
    } else {
      // Old results would no longer match the inputs. A refused slab and one on hold get the same
      // status; what tells them apart is the refusal text, which is empty for a slab that is
      // merely held.
      m->ClearCalculationResults();
      RegisterInputError(icc_CalculationHalted, QString());
      m->setCalculationStatus(cst_CalculationHeld);
    }
  }
  // Also called with an empty text after a valid check, which withdraws an earlier reason.
  SetRefusal(refusal);
  DrawResultsBitmap();
  UpdateMarkListIcons();
  RefreshMarkHint();
  DoOnActivateMDTime();
}

// Called after each calculation, so it signals only a real change. The new reason is stored before
// the signal goes out, so a receiver that asks the frame already finds it.
void TFrameZudoVevezoInputEditor::SetRefusal(const QString& reason) {
  if (reason == p_Refusal) return;
  p_Refusal = reason;
  emit refusalChanged(reason);
}
