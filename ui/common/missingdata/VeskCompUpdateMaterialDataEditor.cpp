/*
 * Builds the widgets of the material repair frame, wires the user's actions to the presenter and
 * redraws the frame from the presenter's state. Each handler passes its choice to p_Presenter and
 * then calls Mirror(), which rewrites the widgets with the help of MirrorEdits() and
 * MirrorLists(), so the widgets hold no state of their own that matters. RefreshControls() starts
 * the cycle by giving the presenter the job's model and libraries. Ticks(), EditsOf() and
 * ListsOf() return arrays indexed by the presenter's levels, which lets one loop serve all kinds
 * and pages. p_Mirroring is true while the widgets are being rewritten, and the handlers that
 * change the presenter do nothing then.
 */
#include "VeskCompUpdateMaterialDataEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "VeskCommonDataModule.h"
#include "VeskCompModel.h"
#include "VeskEditControls.h"
#include "VeskModel.h"

namespace {

using P = VeskCompUpdateMaterialDataPresenter;

// Hands back the same pointer with its own type, so a widget can be created, named and stored in a
// single expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// The caption an edit's label shows while no item is.
const char* const kPlainCaption = "veskPlainCaption";

// The buddy link is what LabelOf() searches for. An edit added without it would get neither the
// red label nor the item's caption in MirrorEdits().
QLineEdit* AddEdit(QFormLayout* form, const char* name, const char* caption) {
  auto* e = Named(new QLineEdit, name);
  e->setEnabled(false);
  e->setMinimumWidth(140);
  auto* l = new QLabel(QString::fromLatin1(caption));
  l->setBuddy(e);
  // MirrorEdits() overwrites the label with the item's caption, so the first text is kept as a
  // property and put back when no item is current.
  l->setProperty(kPlainCaption, l->text());
  form->addRow(l, e);
  return e;
}

// Keeps no plain caption, unlike AddEdit(): MirrorLists() rewrites just the depth and width
// labels, and the other lists keep the caption given here. A null hint leaves the list without a
// tooltip.
QComboBox* AddList(QFormLayout* form, const char* name, const char* caption, const char* hint) {
  auto* c = Named(new QComboBox, name);
  if (hint) c->setToolTip(QString::fromLatin1(hint));
  auto* l = new QLabel(QString::fromLatin1(caption));
  l->setBuddy(c);
  form->addRow(l, c);
  return c;
}

using update_frame::MarkIcon;

// Points the caller's form at the new page's layout. The AddEdit() and AddList() calls that follow
// fill this page until the next Page() call, so their order decides which page a control lands on.
QWidget* Page(QStackedWidget* stack, const char* name, QFormLayout*& form) {
  auto* page = Named(new QWidget, name);
  form = new QFormLayout(page);
  stack->addWidget(page);
  return page;
}

}  // namespace

// Creates and connects the widgets but doesn't call Mirror(), so captions, ticks and lists show
// nothing of the job until RefreshControls() runs.
TFrameVeskCompUpdateMaterialDataEditor::TFrameVeskCompUpdateMaterialDataEditor(
    const VeskCompUpdateMaterialDescriptor& descriptor, bool replaceMode, QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Presenter(descriptor, replaceMode) {
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  QFont markFont(QStringLiteral("Arial"));
  markFont.setPixelSize(16);
  markFont.setBold(true);
  labelBmark = Named(new QLabel(QStringLiteral("Mark :")), "labelBmark");
  labelCurrentMark = Named(new QLabel, "labelCurrentMark");
  for (QLabel* l : {labelBmark, labelCurrentMark}) {
    l->setFont(markFont);
    l->setStyleSheet(QStringLiteral("color: red"));
    top->addWidget(l);
  }
  top->addStretch();
  root->addLayout(top);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);

  auto* marks = new QVBoxLayout;
  labelNumMarks = Named(new QLabel(QStringLiteral("Marks In Current Job")), "labelNumMarks");
  lvAvaliableMarks = Named(new QListWidget, "lvAvaliableMarks");
  LabelHelp1 = Named(new QLabel(QStringLiteral("Double click onto the mark that you wish to view")), "LabelHelp1");
  LabelHelp1->setWordWrap(true);
  LabelHelp1->setStyleSheet(QStringLiteral("color: red"));
  for (QWidget* w : {static_cast<QWidget*>(labelNumMarks), static_cast<QWidget*>(lvAvaliableMarks),
                     static_cast<QWidget*>(LabelHelp1)})
    marks->addWidget(w);
  lvAvaliableMarks->setFixedWidth(150);
  body->addLayout(marks);
  auto* same = new QVBoxLayout;
  labelNumMarksToUpdate = Named(new QLabel, "labelNumMarksToUpdate");
  lvMarksWithSameMaterial = Named(new QListWidget, "lvMarksWithSameMaterial");
  lvMarksWithSameMaterial->setFixedWidth(160);
  // This list just shows which marks an update would reach. No handler is connected to it, so its
  // rows can't be selected.
  lvMarksWithSameMaterial->setSelectionMode(QAbstractItemView::NoSelection);
  same->addWidget(labelNumMarksToUpdate);
  same->addWidget(lvMarksWithSameMaterial);
  body->addLayout(same);
  for (QLabel* l : {labelNumMarks, labelNumMarksToUpdate}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
  }

  // The item's names.
  auto* missingPanel = Named(new QWidget, "PanelMissingMaterial");
  auto* missing = new QVBoxLayout(missingPanel);
  missing->addWidget(new QLabel(QStringLiteral("Current material data")));
  auto* kinds = new QHBoxLayout;
  rbTimber = Named(new QRadioButton(QStringLiteral("Timber")), "rbTimber");
  rbSteel = Named(new QRadioButton(QStringLiteral("Steel")), "rbSteel");
  rbConcrete = Named(new QRadioButton(QStringLiteral("Concrete")), "rbConcrete");
  for (QRadioButton* r : {rbTimber, rbSteel, rbConcrete}) kinds->addWidget(r);
  rbConcrete->hide();  // a member switches between timber and steel only
  missing->addLayout(kinds);
  auto* ticks = new QHBoxLayout;
  chbReplaceMaterial = Named(new QCheckBox, "chbReplaceMaterial");
  chbReplaceCode = Named(new QCheckBox, "chbReplaceCode");
  chbReplaceGrade = Named(new QCheckBox, "chbReplaceGrade");
  chbReplaceDepth = Named(new QCheckBox, "chbReplaceDepth");
  chbReplaceWidth = Named(new QCheckBox, "chbReplaceWidth");
  // Ticks() reads the five member pointers, so it can be called only once all five boxes have been
  // created.
  for (QCheckBox* c : Ticks()) ticks->addWidget(c);
  missing->addLayout(ticks);
  pcMissingMaterial = Named(new QStackedWidget, "pcMissingMaterial");
  QFormLayout* form = nullptr;
  tsMissingTimber = Page(pcMissingMaterial, "tsMissingTimber", form);
  ebTimberMaterialName = AddEdit(form, "ebTimberMaterialName", "Material name");
  ebTimberMaterialManufacturedCode = AddEdit(form, "ebTimberMaterialManufacturedCode", "Manufactured code");
  ebTimberMaterialGrade = AddEdit(form, "ebTimberMaterialGrade", "Grade");
  ebTimberMaterialDepth = AddEdit(form, "ebTimberMaterialDepth", "Depth");
  ebTimberMaterialWidth = AddEdit(form, "ebTimberMaterialWidth", " Width");
  tsMissingSteel = Page(pcMissingMaterial, "tsMissingSteel", form);
  ebSteelMaterialName = AddEdit(form, "ebSteelMaterialName", "Steel material name");
  ebSteelMaterialSize = AddEdit(form, "ebSteelMaterialSize", "Steel material size");
  ebSteelMaterialGrade = AddEdit(form, "ebSteelMaterialGrade", "Steel material grade");
  tsMissingConcrete = Page(pcMissingMaterial, "tsMissingConcrete", form);
  ebConcreteMaterialName = AddEdit(form, "ebConcreteMaterialName", "Concrete material name");
  ebConcreteMaterialSize = AddEdit(form, "ebConcreteMaterialSize", "Concrete material size");
  ebConcreteMaterialGrade = AddEdit(form, "ebConcreteMaterialGrade", "Concrete material grade");
  missing->addWidget(pcMissingMaterial);
  missing->addStretch();
  body->addWidget(missingPanel, 1);

  // The library's items.
  auto* availablePanel = Named(new QWidget, "PanelAvailableMaterial");
  auto* available = new QVBoxLayout(availablePanel);
  available->addWidget(new QLabel(QStringLiteral("Available material data")));
  auto* head = new QFormLayout;
  cbMaterialList = AddList(head, "cbMaterialList", "Material names", nullptr);
  ebMaterialType = Named(new QLineEdit, "ebMaterialType");
  ebMaterialType->setEnabled(false);
  head->addRow(QString(), ebMaterialType);
  available->addLayout(head);
  pcMaterial = Named(new QStackedWidget, "pcMaterial");
  tsTimber = Page(pcMaterial, "tsTimber", form);
  cbTimberDepth = AddList(form, "cbTimberDepth", "Depth", "Select a depth");
  cbTimberWidth = AddList(form, "cbTimberWidth", " Width", "Select a width");
  cbTimberGrade = AddList(form, "cbTimberGrade", "Grade", "Select a grade");
  tsSteel = Page(pcMaterial, "tsSteel", form);
  cbSteelSizes = AddList(form, "cbSteelSizes", "Size", "Select steel size");
  cbSteelGrade = AddList(form, "cbSteelGrade", "Grade", "Select a grade");
  tsConcrete = Page(pcMaterial, "tsConcrete", form);
  cbConcreteSizes = AddList(form, "cbConcreteSizes", "Size", "Select concrete size");
  cbConcreteGrade = AddList(form, "cbConcreteGrade", "Grade", "Select a grade");
  tsTimberIB = Page(pcMaterial, "tsTimberIB", form);
  cbManufacturedCode =
      AddList(form, "cbManufacturedCode", "Manufactured code", "Select a manufactured code form the list");
  available->addWidget(pcMaterial);
  // The button triggers this action and the work hangs on the action, so there is one update path
  // however it is started.
  ActionUpdateMaterialData = new QAction(QStringLiteral("Update"), this);
  ActionUpdateMaterialData->setObjectName(QStringLiteral("ActionUpdateMaterialData"));
  btnUpdate = Named(new QPushButton(QStringLiteral("Update")), "btnUpdate");
  chbApplyToAll = Named(new QCheckBox, "chbApplyToAll");
  available->addWidget(btnUpdate);
  available->addWidget(chbApplyToAll);
  available->addStretch();
  body->addWidget(availablePanel, 1);

  connect(lvAvaliableMarks, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row number is the presenter's item index, since Mirror() fills the list from
    // itemCaptions() in order. Mirror() clears the list and so deletes the clicked item: read the
    // row first and don't touch item afterwards.
    if (p_Mirroring || !item) return;
    p_Presenter.SelectItem(lvAvaliableMarks->row(item));
    Mirror();
  });
  // The activated signal comes from a user's choice and not from setCurrentIndex(), so refilling
  // the lists in MirrorLists() doesn't come back as a choice. The box is captured because
  // ListChosen() works out the level from it.
  for (QComboBox* box : {cbMaterialList, cbTimberDepth, cbTimberWidth, cbTimberGrade, cbSteelGrade, cbSteelSizes,
                         cbConcreteGrade, cbConcreteSizes, cbManufacturedCode})
    connect(box, &QComboBox::activated, this, [this, box](int index) { ListChosen(box, index); });
  const auto ticksOf = Ticks();
  // The clicked signal isn't sent by setChecked(), so Mirror() can set the ticks without calling
  // these handlers. The level is captured by value, as the loop variable is gone when the handler
  // runs.
  for (int lv = 0; lv < P::kLevels; ++lv)
    connect(ticksOf[lv], &QCheckBox::clicked, this, [this, lv](bool checked) {
      if (p_Mirroring) return;
      p_Presenter.SetReplaceTick(Level(lv), checked);
      Mirror();
    });
  const std::pair<QRadioButton*, SpanMaterialTypeSet> radios[] = {
      {rbTimber, smt_Timber}, {rbSteel, smt_Steel}, {rbConcrete, smt_Concrete}};
  // The kind is captured under a fresh name because a structured binding can't be captured
  // directly before C++20.
  for (auto [button, kind] : radios)
    connect(button, &QRadioButton::clicked, this, [this, kind = kind] {
      if (p_Mirroring) return;
      p_Presenter.ChooseKind(kind);
      Mirror();
    });
  connect(chbApplyToAll, &QCheckBox::clicked, this, [this](bool checked) {
    if (p_Mirroring) return;
    p_Presenter.SetApplyToAll(checked);
    Mirror();
  });
  connect(btnUpdate, &QPushButton::clicked, ActionUpdateMaterialData, &QAction::trigger);
  connect(ActionUpdateMaterialData, &QAction::triggered, this, [this] {
    // Asks the presenter again at the moment of the update instead of relying on the enabled state
    // set by the last Mirror().
    if (!p_Presenter.canUpdate()) return;
    p_Presenter.Update();
    // Runs in update mode alone and before Mirror(), so the widgets may still show the state
    // before the update. Calling an empty std::function would throw, hence the test. The callback
    // must not delete the frame, because Mirror() uses it next.
    if (!p_Presenter.replaceMode() && onRefreshTabIcon) onRefreshTabIcon(this);
    Mirror();
  });
}

// Nothing is deleted by hand: the layouts and stacks give the widgets parents inside this frame,
// and Qt deletes children with their parent.
TFrameVeskCompUpdateMaterialDataEditor::~TFrameVeskCompUpdateMaterialDataEditor() = default;

// The base refresh runs only if the descriptor asks for it, and then before the presenter gets its
// model. Mirror() comes last so that it shows what Refresh() worked out.
void TFrameVeskCompUpdateMaterialDataEditor::RefreshControls() {
  if (p_Presenter.descriptor().refreshBaseFirst) TFrameVeskBaseEmptyEditor::RefreshControls();
  // Null when there is no model or it is of another type. The presenter is then given null for
  // both the model and the libraries.
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  p_Presenter.SetModel(job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr,
                       job ? job->materialLibraries() : nullptr);
  p_Presenter.Refresh();
  Mirror();
}

// Walks all labels in the frame on each call and returns null for a control that is no label's
// buddy, so callers test the result.
QLabel* TFrameVeskCompUpdateMaterialDataEditor::LabelOf(QWidget* control) const {
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == control) return l;
  return nullptr;
}

// The position in the array is the level: Mirror() pairs entry lv with tick(Level(lv)), and the
// constructor connects them the same way. Reordering the entries would tie a box to the wrong
// level.
std::array<QCheckBox*, P::kLevels> TFrameVeskCompUpdateMaterialDataEditor::Ticks() const {
  return {chbReplaceMaterial, chbReplaceCode, chbReplaceGrade, chbReplaceDepth, chbReplaceWidth};
}

// Steel and concrete have no depth or width edits, so those entries are null and must be skipped.
// A steel or concrete size takes the place that the manufactured code has for timber. Any kind
// other than timber or steel gets the concrete edits.
std::array<QLineEdit*, P::kLevels> TFrameVeskCompUpdateMaterialDataEditor::EditsOf(SpanMaterialTypeSet kind) const {
  switch (kind) {
    case smt_Timber:
      return {ebTimberMaterialName, ebTimberMaterialManufacturedCode, ebTimberMaterialGrade, ebTimberMaterialDepth,
              ebTimberMaterialWidth};
    case smt_Steel: return {ebSteelMaterialName, ebSteelMaterialSize, ebSteelMaterialGrade, nullptr, nullptr};
    default: return {ebConcreteMaterialName, ebConcreteMaterialSize, ebConcreteMaterialGrade, nullptr, nullptr};
  }
}

// Null marks a level that the page offers no list for: the plain timber page has no code list, and
// the manufactured one has nothing but a code list after the material. The material list sits
// outside the page stack, so it comes first for every page, even when no page is shown.
std::array<QComboBox*, P::kLevels> TFrameVeskCompUpdateMaterialDataEditor::ListsOf(P::Page page) const {
  switch (page) {
    case P::pgTimber: return {cbMaterialList, nullptr, cbTimberGrade, cbTimberDepth, cbTimberWidth};
    case P::pgTimberManufactured: return {cbMaterialList, cbManufacturedCode, nullptr, nullptr, nullptr};
    case P::pgSteel: return {cbMaterialList, cbSteelSizes, cbSteelGrade, nullptr, nullptr};
    case P::pgConcrete: return {cbMaterialList, cbConcreteSizes, cbConcreteGrade, nullptr, nullptr};
    default: return {cbMaterialList, nullptr, nullptr, nullptr, nullptr};
  }
}

// Finds the level by looking the box up among the lists of the current page. On the steel page
// cbSteelSizes is entry 1, so picking its third row calls ChooseDetail(Level(1), 2). A box that
// isn't on the page changes nothing. The lists are fetched before the choice, because choosing may
// change the page.
void TFrameVeskCompUpdateMaterialDataEditor::ListChosen(QComboBox* box, int index) {
  if (p_Mirroring) return;
  const auto lists = ListsOf(p_Presenter.page());
  for (int lv = 0; lv < P::kLevels; ++lv)
    if (lists[lv] == box) {
      if (lv == P::lvMaterial)
        p_Presenter.ChooseMaterial(index);
      else
        p_Presenter.ChooseDetail(Level(lv), index);
    }
  Mirror();
}

// Must reach its last line: an early return would leave p_Mirroring true, and the handlers would
// then ignore the user.
void TFrameVeskCompUpdateMaterialDataEditor::Mirror() {
  p_Mirroring = true;
  const P& p = p_Presenter;
  labelCurrentMark->setText(p.currentCaption());
  labelNumMarks->setText(p.countText());
  {
    // Keeps the list silent while it is emptied, refilled and given its current row. The inner
    // braces end the block before the other widgets are set.
    const QSignalBlocker block(lvAvaliableMarks);
    lvAvaliableMarks->clear();
    lvAvaliableMarks->addItems(p.itemCaptions());
    // Stops at the shorter of the two lists: with 5 captions and 3 missing flags, rows 0 to 2 get
    // an icon and the rest none.
    for (int i = 0; i < lvAvaliableMarks->count() && i < int(p.itemMissing().size()); ++i)
      lvAvaliableMarks->item(i)->setIcon(MarkIcon(p.itemMissing()[i]));
    if (p.currentIndex() >= 0) lvAvaliableMarks->setCurrentRow(p.currentIndex());
  }
  lvMarksWithSameMaterial->clear();
  lvMarksWithSameMaterial->addItems(p.sameCaptions());
  for (int i = 0; i < lvMarksWithSameMaterial->count(); ++i) lvMarksWithSameMaterial->item(i)->setIcon(MarkIcon(false));
  labelNumMarksToUpdate->setText(p.sameCountText());
  chbApplyToAll->setText(p.applyToAllCaption());
  chbApplyToAll->setChecked(p.applyToAll());
  EnableEditControl(chbApplyToAll, p.applyToAllEnabled());
  const std::pair<QRadioButton*, SpanMaterialTypeSet> radios[] = {
      {rbTimber, smt_Timber}, {rbSteel, smt_Steel}, {rbConcrete, smt_Concrete}};
  for (auto [button, kind] : radios) {
    button->setChecked(p.currentItem() && p.chosenKind() == kind);
    EnableEditControl(button, p.kindsEnabled());
    // The concrete button is left out so that it stays hidden as the constructor set it.
    if (button != rbConcrete) button->setVisible(p.kindsVisible());
  }
  const auto ticks = Ticks();
  for (int lv = 0; lv < P::kLevels; ++lv) {
    const P::Tick& t = p.tick(Level(lv));
    ticks[lv]->setVisible(t.visible);
    ticks[lv]->setChecked(t.checked);
    EnableEditControl(ticks[lv], t.enabled);
  }
  MirrorEdits();
  MirrorLists();
  // The button isn't bound to the action's enabled state, merely connected to its trigger, so both
  // are set from canUpdate().
  ActionUpdateMaterialData->setEnabled(p.canUpdate());
  EnableEditControl(btnUpdate, p.canUpdate());
  p_Mirroring = false;
}

// Every edit is styled afresh for the item shown, so that a name present in
// the library never keeps the missing look of an earlier item.
void TFrameVeskCompUpdateMaterialDataEditor::MirrorEdits() {
  const P& p = p_Presenter;
  // Goes through all three kinds and not just the shown one, so that moving from a timber item to
  // a steel one also empties the timber edits and clears their yellow.
  for (SpanMaterialTypeSet kind : {smt_Timber, smt_Steel, smt_Concrete}) {
    const auto edits = EditsOf(kind);
    const bool shown = p.currentItem() && kind == p.shownKind();
    for (int lv = 0; lv < P::kLevels; ++lv) {
      QLineEdit* e = edits[lv];
      if (!e) continue;
      const P::Edit& state = p.edit(Level(lv));
      QLabel* label = LabelOf(e);
      const bool missing = shown && state.missing;
      e->setText(shown ? state.text : QString());
      e->setEnabled(false);
      e->setStyleSheet(missing ? QStringLiteral("background-color: yellow") : QString());
      if (label) {
        label->setStyleSheet(missing ? QStringLiteral("color: red") : QString());
        // An item of another kind leaves this label as it was, since its page isn't the current
        // one. The plain caption returns only when there is no item at all.
        if (shown)
          label->setText(state.caption);
        else if (!p.currentItem())
          label->setText(label->property(kPlainCaption).toString());
      }
      const bool dimension = lv == P::lvDepth || lv == P::lvWidth;
      // A descriptor without dimensions hides depth and width even when no item is shown.
      // Otherwise an edit is hidden only if its kind is shown and the presenter hides that level,
      // so edits of the other kinds go back to visible.
      const bool visible = (!shown || state.visible) && (!dimension || p.descriptor().dimensions);
      e->setVisible(visible);
      if (label) label->setVisible(visible);
    }
  }
  // Any kind but timber and steel falls to the concrete page, matching the default of EditsOf().
  pcMissingMaterial->setCurrentWidget(p.shownKind() == smt_Timber  ? tsMissingTimber
                                      : p.shownKind() == smt_Steel ? tsMissingSteel
                                                                   : tsMissingConcrete);
}

void TFrameVeskCompUpdateMaterialDataEditor::MirrorLists() {
  const P& p = p_Presenter;
  // Empties every combo box found inside the frame, including those on pages not shown, so no page
  // keeps names from an earlier item. A combo box added to the frame later is emptied here too,
  // and stays empty unless ListsOf() returns it.
  for (QComboBox* box : findChildren<QComboBox*>()) {
    const QSignalBlocker block(box);
    box->clear();
  }
  const auto lists = ListsOf(p.page());
  for (int lv = 0; lv < P::kLevels; ++lv) {
    QComboBox* box = lists[lv];
    if (!box) continue;
    const P::List& state = p.list(Level(lv));
    const QSignalBlocker block(box);
    box->addItems(state.names);
    // Has to follow addItems(), because a combo box selects its first entry by itself when filled
    // from empty. With three names, selected 2 shows the third, and -1 shows none.
    box->setCurrentIndex(state.selected);
    EnableEditControl(box, state.enabled);
    if (QLabel* label = LabelOf(box); label && (box == cbTimberDepth || box == cbTimberWidth))
      label->setText(state.label);
  }
  // A support grade is chosen alone: no material or size lists.
  const bool gradeOnly = p.currentItem() && p.gradeOnly();
  // Set in both directions, so the controls return when the next item isn't chosen by grade alone.
  // The grade lists are not touched here.
  for (QWidget* w : {static_cast<QWidget*>(cbMaterialList), static_cast<QWidget*>(ebMaterialType),
                     static_cast<QWidget*>(cbSteelSizes), static_cast<QWidget*>(cbConcreteSizes)}) {
    w->setVisible(!gradeOnly);
    if (QLabel* label = LabelOf(w)) label->setVisible(!gradeOnly);
  }
  // Frames whose items have no library depth and width never show their lists.
  for (QComboBox* box : {cbTimberDepth, cbTimberWidth}) {
    box->setVisible(p.descriptor().dimensions);
    if (QLabel* label = LabelOf(box)) label->setVisible(p.descriptor().dimensions);
  }
  ebMaterialType->setText(p.materialTypeText());
  // With pgNone the whole stack is hidden, so it doesn't matter that the switch below then leaves
  // the previous page current.
  pcMaterial->setVisible(p.page() != P::pgNone);
  switch (p.page()) {
    case P::pgTimber: pcMaterial->setCurrentWidget(tsTimber); break;
    case P::pgTimberManufactured: pcMaterial->setCurrentWidget(tsTimberIB); break;
    case P::pgSteel: pcMaterial->setCurrentWidget(tsSteel); break;
    case P::pgConcrete: pcMaterial->setCurrentWidget(tsConcrete); break;
    default: break;
  }
}
