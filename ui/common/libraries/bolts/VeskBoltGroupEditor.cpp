/*
 * Runs the dialog that edits the bolt library: groups, the bolts of a group, the lengths of a
 * bolt, and a 2D or 3D picture of the current bolt. The members boltGroup and bolt point to the
 * current items; SelectBoltGroup and SelectBolt set them, refill the controls and end in
 * RedrawBolt, and most commands finish by calling one of the two. Edits go straight into the
 * library objects, so Cancel depends on the snapshot taken in InitialiseControls, and OK validates
 * and then saves. p_Filling mutes the change handlers while controls are filled by code. Child
 * dialogs can replace the library objects, so HoldNames must run before one is opened and
 * RetakeItems finds the items again by name.
 */
#include "VeskBoltGroupEditor.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

#include "ConnectionLibraryTypes.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGradeEditor.h"
#include "VeskBoltGradeListOrderEditor.h"
#include "VeskBoltGroupListOrderEditor.h"
#include "VeskBoltListOrderEditor.h"
#include "VeskColor.h"
#include "VeskEditorsCommand.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskRename.h"
#include "VeskSavingInProgress.h"
#include "VeskSectionEditorParts.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"
#include "VeskTimberManufacturedCodeEditor.h"

// The current bolt as the 3D view's drawing object: the view draws
// selectable objects, the bolt builds its own pieces.
class VeskBoltPictureClass : public VeskSelectableObjectClass {
 public:
  // Holds bare pointers and owns neither object, so a picture must be dropped before its bolt is
  // deleted or replaced. RedrawBolt builds a new picture each time and UndoUnconfirmedChanges
  // drops it before the library is put back.
  VeskBoltPictureClass(VeskBoltClass* bolt, const VeskSystemDataClass* settings)
      : VeskSelectableObjectClass(nullptr), p_Bolt(bolt), p_Settings(settings) {}
  // The view's own draw settings are ignored; the bolt is drawn with the system settings given at
  // construction.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings&) override { p_Bolt->BuildOpenGL(gl, p_Settings); }
  TVeskVolumeF boundingVolume() const override { return p_Bolt->boundingVolume(); }
  TVeskRectF boundingRect() const override { return p_Bolt->boundingRect(); }

 private:
  VeskBoltClass* p_Bolt;
  const VeskSystemDataClass* p_Settings;
};

namespace {
// When InputValidationCodes contains this code, the dialog opens the bolt grade editor by itself
// shortly after it has started.
constexpr int kBoltGradeCheckCode = 39;
// These are the only diameters the user can choose. A bolt with another diameter, say 14, matches
// no entry and leaves the diameter list blank until one is picked.
constexpr int kDiameters[] = {8, 10, 12, 16, 20, 22, 24, 30};  // mm
// Column 0 of the length grid carries no data here, so the data columns start at 1.
enum { lc_Size = 1, lc_Preference = 2 };

// One row describes one number edit. The table is indexed by the ne_ constants, so its rows must
// stay in their order; the minimum and maximum are both allowed values.
struct NumberRule {
  const char* caption;
  const char* subject;
  const char* unit;
  double minimum, maximum;
  // True when the value belongs to the current bolt, false when it belongs to the group.
  // LeaveNumberEdit uses it to decide which of the two must exist before a value is stored.
  bool ofBolt;
};
// The ranges of the group's proportions and the bolt's thread and hole.
const NumberRule kRules[TFormVeskBoltGroupEditor::ne_Count] = {
    {"Bolt head diameter", "Bolt head diameter ratio", "ratio", 1, 7, false},
    {"Bolt head thickness", "Bolt head thickness ratio", "ratio", 0.5, 2, false},
    {"Bolt nut diameter", "Bolt nut diameter ratio", "ratio", 1, 7, false},
    {"Bolt nut thickness", "Bolt nut thickness ratio", "ratio", 0.5, 2, false},
    {"Bolt thread length", "Bolt thread length ratio", "ratio", 1.5, 5, false},
    {"Bolt thread pitch", "Bolt thread pitch", "mm", 0.8, 10, true},
    {"Bolt thread angle", "Bolt thread angle", "\u00B0", 55, 75, true},
    {"Hole oversize", "Bolt hole oversize", "mm", 0, 10, true},
};

// Bolts are numbered from 1 and list rows from 0, so bolt i stands in row i - 1. Clearing and
// adding change the current row, so the caller has to choose it again afterwards.
void FillBoltList(QComboBox* list, const VeskBoltGroupClass* group, const VeskSystemDataClass* settings) {
  list->clear();
  const int n = group ? group->numberOfBolts() : 0;
  for (int i = 1; i <= n; ++i) {
    VeskBoltClass* b = group->GetBolt(i);
    list->addItem(b->name(), QVariant::fromValue(static_cast<void*>(b)));
    MarkNonPreferredSize(list, i - 1, b->preference(), settings);
  }
}

// Gives the object behind the current row, or null when no row is current. The pointer went in as
// void*, so T must be exactly the type that was stored in that list; nothing checks it.
template <class T>
T* ItemOf(const QComboBox* list) {
  return static_cast<T*>(list->currentData().value<void*>());
}
}  // namespace

TFormVeskBoltGroupEditor::TFormVeskBoltGroupEditor(QWidget* parent) : TFormVeskConnectionLibraryDialog(parent) {
  setWindowTitle(QStringLiteral("Bolt group editor"));
  helpKeyword = QStringLiteral("VN_Bolt_Editor");
  auto* grid = new QGridLayout(PanelMain);

  // Left: group, grade and the group's proportions.
  auto* left = new QGridLayout;
  int row = 0;
  cbBoltGroupName = new QComboBox(PanelMain);
  cbBoltGroupName->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(new QLabel(QStringLiteral("Bolt group name"), PanelMain), row++, 0, 1, 3);
  left->addWidget(cbBoltGroupName, row++, 0, 1, 3);
  cbBoltGradeName = new QComboBox(PanelMain);
  cbBoltGradeName->setContextMenuPolicy(Qt::CustomContextMenu);
  btnGradeProperties = new QPushButton(QStringLiteral("Properties"), PanelMain);
  left->addWidget(new QLabel(QStringLiteral("Bolt grade name"), PanelMain), row++, 0, 1, 3);
  left->addWidget(cbBoltGradeName, row, 0, 1, 2);
  left->addWidget(btnGradeProperties, row++, 2);
  // All eight edits are made in one loop because they share the event filter and the rule table,
  // but they are placed in two layouts: the group's ratios on the left, the bolt's own values on
  // the right.
  for (int i = 0; i < ne_Count; ++i) {
    numberEdits[i] = new QLineEdit(PanelMain);
    numberEdits[i]->setObjectName(QLatin1String(kRules[i].subject));
    numberEdits[i]->setMinimumWidth(70);
    numberEdits[i]->installEventFilter(this);
    // The unit is read as UTF-8 because the degree sign is not plain ASCII; the captions are, so
    // Latin-1 does for them.
    unitLabels[i] = new QLabel(QString::fromUtf8(kRules[i].unit), PanelMain);
  }
  for (int i = ne_HeadDiameter; i <= ne_ThreadLength; ++i) {
    left->addWidget(new QLabel(QLatin1String(kRules[i].caption), PanelMain), row, 0);
    left->addWidget(numberEdits[i], row, 1);
    left->addWidget(unitLabels[i], row++, 2);
  }
  chbFullThreadLength = new QCheckBox(QStringLiteral("Full thread length"), PanelMain);
  left->addWidget(chbFullThreadLength, row++, 0, 1, 3);
  left->setRowStretch(row, 1);
  grid->addLayout(left, 0, 0);

  // Middle: the square picture.
  PanelView = new QWidget(PanelMain);
  PanelView->setFixedSize(300, 300);
  auto* view = new QVBoxLayout(PanelView);
  view->setContentsMargins(0, 0, 0, 0);
  pbCrossSection = new TVeskPaintBoxView(PanelView);
  pbCrossSection->setObjectName(QStringLiteral("pbCrossSection"));
  pbCrossSection->box().setApplyMargine(true);
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox*) { PaintSideView(); };
  pbCrossSection->setContextMenuPolicy(Qt::CustomContextMenu);
  view->addWidget(pbCrossSection);
  grid->addWidget(PanelView, 0, 1);

  // Right: the group's bolts, the current bolt and its lengths.
  auto* right = new QVBoxLayout;
  gbBolts = new QGroupBox(QStringLiteral(" Bolts "), PanelMain);
  auto* bolts = new QGridLayout(gbBolts);
  cbBolt = new QComboBox(gbBolts);
  cbBolt->setContextMenuPolicy(Qt::CustomContextMenu);
  cbDefaultBolt = new QComboBox(gbBolts);
  bolts->addWidget(new QLabel(QStringLiteral("Available"), gbBolts), 0, 0);
  bolts->addWidget(cbBolt, 0, 1, 1, 3);
  bolts->addWidget(new QLabel(QStringLiteral("Default"), gbBolts), 1, 0);
  bolts->addWidget(cbDefaultBolt, 1, 1, 1, 3);
  btnAddBolt = new QPushButton(QStringLiteral("Add"), gbBolts);
  btnCopyBolt = new QPushButton(QStringLiteral("Copy"), gbBolts);
  btnDeleteBolt = new QPushButton(QStringLiteral("Delete"), gbBolts);
  btnSortBolts = new QPushButton(QStringLiteral("Sort"), gbBolts);
  int column = 0;
  for (QPushButton* b : {btnAddBolt, btnCopyBolt, btnDeleteBolt, btnSortBolts}) bolts->addWidget(b, 2, column++);
  right->addWidget(gbBolts);
  auto* boltValues = new QGridLayout;
  cbDiameter = new QComboBox(PanelMain);
  // The diameter is stored as int item data as well as text. SetDiameter reads that data back and
  // RefreshBoltControls searches for it, so both must keep using int.
  for (int d : kDiameters) cbDiameter->addItem(QString::number(d), d);
  boltValues->addWidget(new QLabel(QStringLiteral("Diameter"), PanelMain), 0, 0);
  boltValues->addWidget(cbDiameter, 0, 1);
  boltValues->addWidget(new QLabel(QStringLiteral("mm"), PanelMain), 0, 2);
  for (int i = ne_ThreadPitch; i <= ne_HoleOversize; ++i) {
    // Row 0 holds the diameter, so the thread pitch goes to row 1 and each following value one row
    // lower.
    boltValues->addWidget(new QLabel(QLatin1String(kRules[i].caption), PanelMain), i - ne_ThreadPitch + 1, 0);
    boltValues->addWidget(numberEdits[i], i - ne_ThreadPitch + 1, 1);
    boltValues->addWidget(unitLabels[i], i - ne_ThreadPitch + 1, 2);
  }
  right->addLayout(boltValues);
  gbLengths = new QGroupBox(QStringLiteral(" Bolt lengths "), PanelMain);
  auto* lengths = new QGridLayout(gbLengths);
  StringGrid = new TVeskCellGrid(gbLengths);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetHeading(lc_Size, QStringLiteral("Size (mm)"));
  StringGrid->SetHeading(lc_Preference, QStringLiteral("Pref"));
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetColumnWidthPx(lc_Preference, 30);
  StringGrid->SetStretchColumn(lc_Size);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckLengthCell(e); });
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  lengths->addWidget(StringGrid, 0, 0, 1, 2);
  btnAddLength = new QPushButton(QStringLiteral("Add"), gbLengths);
  btnDeleteLength = new QPushButton(QStringLiteral("Delete"), gbLengths);
  lengths->addWidget(btnAddLength, 1, 0);
  lengths->addWidget(btnDeleteLength, 1, 1);
  right->addWidget(gbLengths, 1);
  chbPreference = new QCheckBox(QStringLiteral("Preferred bolt"), PanelMain);
  right->addWidget(chbPreference);
  grid->addLayout(right, 0, 2);

  // Bottom: the group buttons and the file.
  auto* bottom = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnAdd->setToolTip(QStringLiteral("Add new bolt"));
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnCopy->setToolTip(QStringLiteral("Copy current bolt"));
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnDelete->setToolTip(QStringLiteral("Delete current bolt"));
  btnRename = new QPushButton(QStringLiteral("&Rename"), PanelMain);
  btnRename->setToolTip(QStringLiteral("Rename current bolt"));
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnRename}) bottom->addWidget(b);
  bottom->addStretch(1);
  grid->addLayout(bottom, 1, 0, 1, 3);
  sbFileName = new QStatusBar(PanelMain);
  sbFileName->setSizeGripEnabled(false);
  sbFileName->addWidget(new QLabel(QStringLiteral("Bolt data file"), sbFileName));
  grid->addWidget(sbFileName, 2, 0, 1, 3);
  // This has to come after all buttons of the panel have been created, since findChildren sees
  // only those that exist now. Without auto default, Enter in an edit does not click one of these
  // buttons.
  for (QPushButton* b : PanelMain->findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }

  // Menus.
  const auto sortMenu = [this](QAction*(&actions)[3], const char* const texts[3], const QString& editText,
                               QAction*& edit, const std::function<void(int)>& sort,
                               const std::function<void()>& editOrder) {
    auto* menu = new QMenu(this);
    for (int i = 0; i < 3; ++i) {
      actions[i] = menu->addAction(QLatin1String(texts[i]), this, [sort, i] { sort(i); });
      // Qt flips the tick of a checkable action when it is clicked, so choosing the active order
      // again would clear its tick. The sort methods call SetSortTicks to set the ticks from the
      // settings.
      actions[i]->setCheckable(true);
    }
    menu->addSeparator();
    edit = menu->addAction(editText, this, editOrder);
    return menu;
  };
  static const char* const kSortTexts[3] = {"Sort ascending", "Sort descending", "Sort in user order"};
  static const char* const kBoltSortTexts[3] = {"Sort Ascending", "Sort Descending", "Sort User"};
  ppmBoltGroupSort = sortMenu(
      groupSortActions, kSortTexts, QStringLiteral("Edit bolt group list order..."), ActionEditBoltGroupListOrder,
      [this](int i) { SortBoltGroups(i); }, [this] { EditBoltGroupListOrder(); });
  ppmBoltSort = sortMenu(
      boltSortActions, kBoltSortTexts, QStringLiteral("Edit bolt list order..."), ActionEditBoltListOrder,
      [this](int i) { SortBolts(i); }, [this] { EditBoltListOrder(); });
  ppmBoltGradeSort = sortMenu(
      gradeSortActions, kSortTexts, QStringLiteral("Edit bolt grade list order..."), ActionEditBoltGradeListOrder,
      [this](int i) { SortBoltGrades(i); }, [this] { EditBoltGradeListOrder(); });
  ppmView = new QMenu(this);
  MenuItemDraw2D3D = ppmView->addAction(QStringLiteral("Draw 3D"), this, [this] { ToggleDraw2D(); });
  const auto popUp = [this](QWidget* at, QMenu* menu) {
    connect(at, &QWidget::customContextMenuRequested, this,
            [at, menu](const QPoint& p) { menu->popup(at->mapToGlobal(p)); });
  };
  popUp(cbBoltGroupName, ppmBoltGroupSort);
  popUp(cbBolt, ppmBoltSort);
  popUp(cbBoltGradeName, ppmBoltGradeSort);
  popUp(pbCrossSection, ppmView);

  // Choosing and editing.
  connect(cbBoltGroupName, &QComboBox::activated, this, [this] {
    boltGroup = ItemOf<VeskBoltGroupClass>(cbBoltGroupName);
    // The remembered length belongs to the bolt that is being left, so it is forgotten before the
    // controls of the new one are filled.
    p_LastEditedLength = nullptr;
    RefreshBoltGroupControls();
    // Null asks for the first bolt of the newly chosen group.
    SelectBolt(nullptr);
  });
  connect(cbBolt, &QComboBox::activated, this, [this] {
    bolt = ItemOf<VeskBoltClass>(cbBolt);
    p_LastEditedLength = nullptr;
    RefreshBoltControls();
    RedrawBolt();
  });
  connect(cbDefaultBolt, &QComboBox::activated, this, [this] {
    if (boltGroup) boltGroup->setDefaultBolt(ItemOf<VeskBoltClass>(cbDefaultBolt));
  });
  connect(cbBoltGradeName, &QComboBox::activated, this, [this] {
    if (boltGroup) boltGroup->setBoltGrade(ItemOf<VeskBoltGradeClass>(cbBoltGradeName));
  });
  connect(cbDiameter, &QComboBox::activated, this, [this](int index) { SetDiameter(index); });
  for (int i = 0; i < ne_Count; ++i)
    connect(numberEdits[i], &QLineEdit::editingFinished, this, [this, i] { (void)LeaveNumberEdit(i); });
  connect(chbPreference, &QCheckBox::toggled, this, [this](bool on) {
    if (p_Filling || !bolt) return;
    bolt->setPreference(on);
    // The lists mark bolts that are not preferred, so they are filled again with the same bolt
    // kept current.
    SelectBolt(bolt);
  });
  connect(chbFullThreadLength, &QCheckBox::toggled, this, [this](bool on) {
    if (p_Filling || !boltGroup) return;
    boltGroup->setFullThreadLength(on);
    numberEdits[ne_ThreadLength]->setEnabled(!on);
    unitLabels[ne_ThreadLength]->setEnabled(!on);
    RedrawBolt();
  });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (p_Filling || !bolt) return;
    // The picture is drawn for the bolt's current length, so moving to another row changes the
    // drawing as well as the state of the Delete button.
    bolt->setCurrentBoltLength(LengthOfRow(StringGrid->currentRow()));
    UpdateActions();
    RedrawBolt();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddOrCopyBoltGroup(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddOrCopyBoltGroup(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteBoltGroup(); });
  connect(btnRename, &QPushButton::clicked, this, [this] { RenameBoltGroup(); });
  connect(btnAddBolt, &QPushButton::clicked, this, [this] { AddOrCopyBolt(false); });
  connect(btnCopyBolt, &QPushButton::clicked, this, [this] { AddOrCopyBolt(true); });
  connect(btnDeleteBolt, &QPushButton::clicked, this, [this] { DeleteBolt(); });
  connect(btnSortBolts, &QPushButton::clicked, this, [this] { ppmBoltSort->popup(QCursor::pos()); });
  connect(btnAddLength, &QPushButton::clicked, this, [this] { AddLength(); });
  connect(btnDeleteLength, &QPushButton::clicked, this, [this] { DeleteLength(); });
  connect(btnGradeProperties, &QPushButton::clicked, this, [this] { EditBoltGradeProperties(); });
  // Both timers put work off until control is back in the event loop. They are single shot, and
  // starting one that is already running restarts it, so several length edits within 100 ms lead
  // to one rebuild of the grid.
  for (QTimer* t : {&Timer1, &Timer2}) {
    t->setSingleShot(true);
    t->setInterval(100);
  }
  connect(&Timer1, &QTimer::timeout, this, [this] { FillLengthGrid(); });
  connect(&Timer2, &QTimer::timeout, this, [this] { EditBoltGradeProperties(); });
}

TFormVeskBoltGroupEditor::~TFormVeskBoltGroupEditor() {
  // p_Picture is destroyed with the members of this class, before the base class deletes the child
  // widgets. Detaching it first keeps the view from holding a pointer to a deleted picture.
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
}

// The opener may set boltGroup and bolt beforehand to choose what is shown first. The lists are
// sorted before the snapshot is taken and before the controls are filled, so the rows appear in
// the order the settings ask for.
void TFormVeskBoltGroupEditor::InitialiseControls() {
  TFormVeskConnectionLibraryDialog::InitialiseControls();
  const VeskSystemDataClass* s = veskSystemData();
  if (s) pbCrossSection->box().setColor(s->systemData.BackgroundColour);
  if (boltCollection && s) {
    boltCollection->SortBoltGroups(s->systemData.DisplayBoltGroupInOrder);
    boltCollection->SortBoltGrades(s->systemData.DisplayBoltGradeInOrder);
  }
  SetSortTicks();
  TakeSnapshot(urest_BoltCollection);
  if (s)
    sbFileName->addWidget(
        new QLabel(veskSystemData()->dataBaseSystemPath() + VeskBoltCollectionClass::FileName(), sbFileName), 1);
  UpdateDrawMode();
  // A preset group that is not in the library is replaced by the first group, and the preset bolt
  // is then dropped too.
  SelectBoltGroup(boltGroup, bolt);
  // The timer fires from the event loop, so the grade editor opens only after this method has
  // returned and not in the middle of the set-up.
  if (InputValidationCodes.Contains(kBoltGradeCheckCode)) Timer2.start();
}

// When the dialog was not accepted, the order matters. A pending grid rebuild and the picture both
// reach into the current bolt, so they are stopped and dropped before the base class undoes the
// changes. Afterwards the item pointers are cleared, because they may refer to objects that have
// been replaced.
void TFormVeskBoltGroupEditor::UndoUnconfirmedChanges() {
  if (result() != QDialog::Accepted) {
    Timer1.stop();
    if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
    p_Picture.reset();
  }
  TFormVeskConnectionLibraryDialog::UndoUnconfirmedChanges();
  if (result() != QDialog::Accepted) {
    boltGroup = nullptr;
    bolt = nullptr;
    p_LastEditedLength = nullptr;
  }
}

// Each menu shows a tick on the one action whose position equals the stored order. Without system
// settings the ticks stay as they are.
void TFormVeskBoltGroupEditor::SetSortTicks() {
  const VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  for (int i = 0; i < 3; ++i) {
    groupSortActions[i]->setChecked(i == s->systemData.DisplayBoltGroupInOrder);
    boltSortActions[i]->setChecked(i == s->systemData.DisplayBoltInOrder);
    gradeSortActions[i]->setChecked(i == s->systemData.DisplayBoltGradeInOrder);
  }
}

// ---- lists ----

void TFormVeskBoltGroupEditor::FillGroupList() {
  // The current group is found again by its pointer, so it stays selected after a sort or a
  // rename. If boltGroup is null no row matches and the list shows none.
  p_Filling = true;
  cbBoltGroupName->clear();
  const int n = boltCollection ? boltCollection->numberOfBoltGroups() : 0;
  for (int i = 1; i <= n; ++i) {
    VeskBoltGroupClass* g = boltCollection->GetBoltGroup(i);
    cbBoltGroupName->addItem(g->name(), QVariant::fromValue(static_cast<void*>(g)));
  }
  cbBoltGroupName->setCurrentIndex(cbBoltGroupName->findData(QVariant::fromValue(static_cast<void*>(boltGroup))));
  p_Filling = false;
}

void TFormVeskBoltGroupEditor::FillGradeList() {
  p_Filling = true;
  cbBoltGradeName->clear();
  const int n = boltCollection ? boltCollection->numberOfBoltGrades() : 0;
  for (int i = 1; i <= n; ++i) {
    VeskBoltGradeClass* g = boltCollection->GetBoltGrade(i);
    cbBoltGradeName->addItem(g->name(), QVariant::fromValue(static_cast<void*>(g)));
  }
  // A group may have no grade; the list then shows no selection instead of falling back to the
  // first grade.
  VeskBoltGradeClass* grade = boltGroup ? boltGroup->boltGrade() : nullptr;
  cbBoltGradeName->setCurrentIndex(grade ? cbBoltGradeName->findData(QVariant::fromValue(static_cast<void*>(grade)))
                                         : -1);
  p_Filling = false;
}

// Makes a group current if the library still has it, otherwise the first group, or none in an
// empty library. The given pointer is only compared and never followed, so an outdated one does no
// harm here.
void TFormVeskBoltGroupEditor::SelectBoltGroup(VeskBoltGroupClass* group, VeskBoltClass* selected) {
  const int n = boltCollection ? boltCollection->numberOfBoltGroups() : 0;
  bool found = false;
  for (int i = 1; i <= n && group; ++i) found = found || boltCollection->GetBoltGroup(i) == group;
  boltGroup = found ? group : (n > 0 ? boltCollection->GetBoltGroup(1) : nullptr);
  // The requested bolt belongs to the group that was asked for, so it means nothing once another
  // group has taken its place.
  if (boltGroup != group) selected = nullptr;
  FillGroupList();
  RefreshBoltGroupControls();
  SelectBolt(selected);
}

// Refills both bolt lists and makes the given bolt current. A null bolt, or one that is not in the
// group, gives the first bolt; a group without bolts gives null. For example, with three bolts and
// a null argument, findData returns -1 and the index becomes 0.
void TFormVeskBoltGroupEditor::SelectBolt(VeskBoltClass* selected) {
  p_Filling = true;
  FillBoltList(cbBolt, boltGroup, veskSystemData());
  FillBoltList(cbDefaultBolt, boltGroup, veskSystemData());
  int index = cbBolt->findData(QVariant::fromValue(static_cast<void*>(selected)));
  if (index < 0 && cbBolt->count() > 0) index = 0;
  cbBolt->setCurrentIndex(index);
  VeskBoltClass* defaultBolt = boltGroup ? boltGroup->defaultBolt() : nullptr;
  cbDefaultBolt->setCurrentIndex(
      defaultBolt ? cbDefaultBolt->findData(QVariant::fromValue(static_cast<void*>(defaultBolt))) : -1);
  p_Filling = false;
  // The old bolt has to be compared before it is overwritten on the next line. The last edited
  // length is kept only while the bolt stays the same, so that FillLengthGrid can return to its
  // row.
  if (bolt != (index >= 0 ? ItemOf<VeskBoltClass>(cbBolt) : nullptr)) p_LastEditedLength = nullptr;
  bolt = index >= 0 ? ItemOf<VeskBoltClass>(cbBolt) : nullptr;
  RefreshBoltControls();
  RedrawBolt();
}

// Reads the value behind a number edit, both to fill the edit and to restore it after refused
// input. Without a group or bolt it gives 0, which the disabled edit shows as 0.00.
double TFormVeskBoltGroupEditor::StoredValue(int which) const {
  switch (which) {
    case ne_HeadDiameter:
      return boltGroup ? boltGroup->headDiameterRatio() : 0;
    case ne_HeadThickness:
      return boltGroup ? boltGroup->headThicknessRatio() : 0;
    case ne_NutDiameter:
      return boltGroup ? boltGroup->nutDiameterRatio() : 0;
    case ne_NutThickness:
      return boltGroup ? boltGroup->nutThicknessRatio() : 0;
    case ne_ThreadLength:
      return boltGroup ? boltGroup->threadLengthRatio() : 0;
    case ne_ThreadPitch:
      return bolt ? bolt->threadPitch() : 0;
    case ne_ThreadAngle:
      return bolt ? bolt->threadAngle() : 0;
    case ne_HoleOversize:
      return bolt ? bolt->holeOversize() : 0;
    default:
      return 0;
  }
}

void TFormVeskBoltGroupEditor::RefreshBoltGroupControls() {
  p_Filling = true;
  const bool has = boltGroup != nullptr;
  cbBoltGradeName->setEnabled(has);
  for (int i = ne_HeadDiameter; i <= ne_ThreadLength; ++i) {
    numberEdits[i]->setEnabled(has);
    unitLabels[i]->setEnabled(has);
    numberEdits[i]->setText(QString::number(StoredValue(i), 'f', 2));
  }
  chbFullThreadLength->setEnabled(has);
  chbFullThreadLength->setChecked(has && boltGroup->fullThreadLength());
  // The loop above has enabled every ratio edit, so the thread length is set again here: its ratio
  // can be edited only while the thread does not run over the full length.
  const bool threadRatio = has && !boltGroup->fullThreadLength();
  numberEdits[ne_ThreadLength]->setEnabled(threadRatio);
  unitLabels[ne_ThreadLength]->setEnabled(threadRatio);
  // The flag is a plain switch and not a counter. FillGradeList sets and clears it itself, so
  // calling it earlier would end the muting of this method's own changes too soon.
  p_Filling = false;
  FillGradeList();
  UpdateActions();
}

void TFormVeskBoltGroupEditor::RefreshBoltControls() {
  p_Filling = true;
  const bool has = bolt != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{gbBolts, cbBolt, cbDefaultBolt, gbLengths, StringGrid, cbDiameter,
                                                    chbPreference})
    w->setEnabled(has);
  // The group's bolt list stays usable to add a first bolt.
  gbBolts->setEnabled(boltGroup != nullptr);
  for (int i = ne_ThreadPitch; i <= ne_HoleOversize; ++i) {
    numberEdits[i]->setEnabled(has);
    unitLabels[i]->setEnabled(has);
    numberEdits[i]->setText(QString::number(StoredValue(i), 'f', 2));
  }
  // A diameter that is not among the list entries gives index -1 and an empty box; the bolt itself
  // keeps its value.
  cbDiameter->setCurrentIndex(has ? cbDiameter->findData(int(bolt->diameter())) : -1);
  chbPreference->setChecked(has && bolt->preference());
  p_Filling = false;
  // FillLengthGrid ends with UpdateActions, so the buttons follow the new bolt without a call
  // here.
  FillLengthGrid();
}

// Grid rows count from 0 and bolt lengths from 1. With four lengths, row 3 gives length 4, while
// row 4 and row -1 (no current row) give null, so callers can pass the grid's current row
// directly.
VeskBoltLengthClass* TFormVeskBoltGroupEditor::LengthOfRow(int row) const {
  if (!bolt || row < 0 || row >= bolt->numberOfBoltLengths()) return nullptr;
  return bolt->GetBoltLength(row + 1);
}

// Rebuilds the grid from the bolt's lengths and returns to the last edited one. That length is
// looked up by pointer because sorting may have moved it to another row; if it is not found, the
// first row becomes current.
void TFormVeskBoltGroupEditor::FillLengthGrid() {
  p_Filling = true;
  const int n = bolt ? bolt->numberOfBoltLengths() : 0;
  StringGrid->SetDataRowCount(n);
  const VeskSystemDataClass* s = veskSystemData();
  const QColor nonPreferred = s ? TColorToQColor(s->systemData.NonPreferredSizeColor) : QColor(Qt::lightGray);
  int current = 0;
  for (int r = 0; r < n; ++r) {
    const VeskBoltLengthClass* l = LengthOfRow(r);
    StringGrid->SetTextCell(r, lc_Size, QString::number(l->size()));
    StringGrid->SetCheckCell(r, lc_Preference, l->preference());
    if (!l->preference())
      for (int c : {lc_Size, lc_Preference}) StringGrid->SetCellColors(r, c, nonPreferred);
    if (l == p_LastEditedLength) current = r;
  }
  if (n > 0) StringGrid->SelectCell(current, lc_Size);
  p_Filling = false;
  // The selection handler was muted during the fill, so the bolt's current length is set by hand.
  // An empty grid passes row -1, which sets it to null.
  if (bolt) bolt->setCurrentBoltLength(LengthOfRow(n > 0 ? current : -1));
  FitLengthColumns();
  UpdateActions();
}

void TFormVeskBoltGroupEditor::FitLengthColumns() { StringGrid->SetStretchColumn(lc_Size); }

// Enables each command only when its precondition holds. Deleting a bolt needs at least two, since
// a group keeps one, and sorting needs at least two items. Call it after any change to the current
// items, the current grid row or the number of groups, bolts or grades.
void TFormVeskBoltGroupEditor::UpdateActions() {
  const bool group = boltGroup != nullptr;
  const bool several = group && boltGroup->numberOfBolts() > 1;
  btnAdd->setEnabled(boltCollection != nullptr);
  for (QPushButton* b : {btnCopy, btnDelete, btnRename, btnAddBolt, btnOK}) b->setEnabled(group);
  btnCopyBolt->setEnabled(bolt != nullptr);
  btnDeleteBolt->setEnabled(bolt != nullptr && several);
  btnSortBolts->setEnabled(several);
  btnAddLength->setEnabled(bolt != nullptr);
  btnDeleteLength->setEnabled(LengthOfRow(StringGrid->currentRow()) != nullptr);
  btnGradeProperties->setEnabled(true);
  const bool groups = boltCollection && boltCollection->numberOfBoltGroups() > 1;
  const bool grades = boltCollection && boltCollection->numberOfBoltGrades() > 1;
  for (int i = 0; i < 3; ++i) {
    groupSortActions[i]->setEnabled(groups);
    boltSortActions[i]->setEnabled(several);
    gradeSortActions[i]->setEnabled(grades);
  }
  ActionEditBoltGroupListOrder->setEnabled(groups);
  ActionEditBoltListOrder->setEnabled(several);
  ActionEditBoltGradeListOrder->setEnabled(grades);
}

// ---- values ----

bool TFormVeskBoltGroupEditor::LeaveNumberEdit(int which) {
  // Takes over a number edit when it is left, and returns true only if a value was stored. Text
  // that is not a number or lies outside the rule's range is refused and the stored value is put
  // back. A head diameter ratio of 7 is accepted, while 7.5 gives the range message.
  if (p_Filling || which < 0 || which >= ne_Count) return false;
  const NumberRule& rule = kRules[which];
  if (!(rule.ofBolt ? bolt != nullptr : boltGroup != nullptr)) return false;
  double value = 0;
  const bool read = ReadVeskNumber(numberEdits[which]->text(), value);
  if (read && value >= rule.minimum && value <= rule.maximum) {
    switch (which) {
      case ne_HeadDiameter:
        boltGroup->setHeadDiameterRatio(value);
        break;
      case ne_HeadThickness:
        boltGroup->setHeadThicknessRatio(value);
        break;
      case ne_NutDiameter:
        boltGroup->setNutDiameterRatio(value);
        break;
      case ne_NutThickness:
        boltGroup->setNutThicknessRatio(value);
        break;
      case ne_ThreadLength:
        boltGroup->setThreadLengthRatio(value);
        break;
      case ne_ThreadPitch:
        bolt->setThreadPitch(value);
        break;
      case ne_ThreadAngle:
        bolt->setThreadAngle(value);
        break;
      case ne_HoleOversize:
        bolt->setHoleOversize(value);
        break;
      default:
        break;
    }
    RedrawBolt();
    ignoreValidate = false;
    return true;
  }
  // ignoreValidate silences the message for one refusal. It is cleared on both the accepting and
  // the refusing path, so the next bad value is reported again.
  if (!ignoreValidate) ShowError(VeskRangeMessage(QLatin1String(rule.subject), rule.minimum, rule.maximum));
  p_Filling = true;
  numberEdits[which]->setText(QString::number(StoredValue(which), 'f', 2));
  p_Filling = false;
  ignoreValidate = false;
  return false;
}

void TFormVeskBoltGroupEditor::SetDiameter(int index) {
  if (!bolt || index < 0 || index >= cbDiameter->count()) return;
  const int d = cbDiameter->itemData(index).toInt();
  // An unchanged diameter is not written again, so picking the same entry does not touch the bolt.
  if (d != bolt->diameter()) bolt->setDiameter(d);
  RedrawBolt();
}

// ---- names ----

QString TFormVeskBoltGroupEditor::AskName(const QString& caption, const QString& label, const QString& proposed,
                                          const std::function<bool(const QString&)>& check) {
  // The name is trimmed both for the check and in the result, so the text that was tested is the
  // text that gets stored. A blank name is rejected before the caller's check runs, and callers
  // take an empty result as a sign to give up.
  return AskForName(this, caption, label, proposed, veskSystemData(),
                    [check](const QString& n) {
                      const QString name = n.trimmed();
                      return !name.isEmpty() && check(name);
                    })
      .trimmed();
}

// The except argument is the group being renamed, so it may keep its own name; a new group passes
// null and is compared with all of them. Distinct names matter beyond display, because RetakeItems
// finds groups by name.
bool TFormVeskBoltGroupEditor::CheckBoltGroupName(const QString& name, const VeskBoltGroupClass* except) {
  if (!boltCollection->BoltGroupNameAlreadyExists(name, except)) return true;
  ShowError(QStringLiteral("The bolt group name '") + name + QStringLiteral("' already exists."));
  return false;
}

// Looks only at the current group, so the same bolt name may occur in different groups. boltGroup
// must not be null here.
bool TFormVeskBoltGroupEditor::CheckBoltName(const QString& name, const VeskBoltClass* except) {
  if (!boltGroup->BoltNameAlreadyExists(name, except)) return true;
  ShowError(QStringLiteral("The bolt name '") + name + QStringLiteral("' already exists."));
  return false;
}

// ---- groups ----

void TFormVeskBoltGroupEditor::AddOrCopyBoltGroup(bool copy) {
  if (!boltCollection || (copy && !boltGroup)) return;
  const QString name =
      AskName(copy ? QStringLiteral("Copy current bolt group") : QStringLiteral("Create new bolt group"),
              QStringLiteral("New bolt group name"), QString(),
              [this](const QString& n) { return CheckBoltGroupName(n, nullptr); });
  if (name.isEmpty()) return;
  // The previous selection is kept so that cancelling the second question can bring it back.
  VeskBoltGroupClass* previousGroup = boltGroup;
  VeskBoltClass* previousBolt = bolt;
  VeskBoltGroupClass* added = boltCollection->CreateAndAddBoltGroup();
  // The paste must run while boltGroup is still the source group. The name is set after it, so the
  // one the user entered stands whatever the paste has written.
  if (copy) boltGroup->PastePropertiesTo(added, false);
  added->setName(name);
  boltCollection->SetModified();
  // The new group has to be current before a bolt name is asked for, because CheckBoltName
  // searches boltGroup. Left on the old group, it would refuse names that are free in the new one.
  boltGroup = added;
  bolt = added->numberOfBolts() > 0 ? added->GetBolt(1) : nullptr;
  if (!copy) {
    // A new group starts with its first bolt, or not at all.
    const QString boltName = AskName(QStringLiteral("Create new bolt"), QStringLiteral("New bolt name"), QString(),
                                     [this](const QString& n) { return CheckBoltName(n, nullptr); });
    if (boltName.isEmpty()) {
      boltCollection->RemoveBoltGroup(added);
      SelectBoltGroup(previousGroup, previousBolt);
      return;
    }
    bolt = added->CreateAndAddBolt();
    bolt->setName(boltName);
  }
  if (const VeskSystemDataClass* s = veskSystemData())
    boltCollection->SortBoltGroups(s->systemData.DisplayBoltGroupInOrder);
  SelectBoltGroup(added, bolt);
}

void TFormVeskBoltGroupEditor::DeleteBoltGroup() {
  if (!boltGroup || !ConfirmDeletion(QStringLiteral("the selected bolt group?"))) return;
  boltCollection->RemoveBoltGroup(boltGroup);
  // Both pointers refer to removed objects now, so they are cleared before the first remaining
  // group is selected.
  boltGroup = nullptr;
  bolt = nullptr;
  SelectBoltGroup(nullptr, nullptr);
}

void TFormVeskBoltGroupEditor::RenameBoltGroup() {
  if (!boltGroup) return;
  VeskBoltGroupClass* group = boltGroup;
  const QString name = AskName(QStringLiteral("Rename current bolt group"), QStringLiteral("New bolt group name"),
                               group->name(), [this, group](const QString& n) { return CheckBoltGroupName(n, group); });
  if (name.isEmpty()) return;
  // Confirming the old name leaves the library unmarked as modified. The list is still sorted and
  // filled again, which does no harm.
  if (name != group->name()) {
    group->setName(name);
    boltCollection->SetModified();
  }
  if (const VeskSystemDataClass* s = veskSystemData())
    boltCollection->SortBoltGroups(s->systemData.DisplayBoltGroupInOrder);
  SelectBoltGroup(group, bolt);
}

// ---- bolts ----

void TFormVeskBoltGroupEditor::AddOrCopyBolt(bool copy) {
  if (!boltGroup || (copy && !bolt)) return;
  const QString name = AskName(copy ? QStringLiteral("Copy current bolt") : QStringLiteral("Create new bolt"),
                               QStringLiteral("New bolt name"), QString(),
                               [this](const QString& n) { return CheckBoltName(n, nullptr); });
  if (name.isEmpty()) return;
  VeskBoltClass* added = boltGroup->CreateAndAddBolt();
  // The source bolt is still current at this point, as SelectBolt moves to the new one only at the
  // end. The entered name is written after the paste so that it is the one that remains.
  if (copy) bolt->PastePropertiesTo(added, false);
  added->setName(name);
  boltGroup->SetModified();
  if (const VeskSystemDataClass* s = veskSystemData()) boltGroup->SortBolts(s->systemData.DisplayBoltInOrder);
  SelectBolt(added);
}

void TFormVeskBoltGroupEditor::DeleteBolt() {
  // A group keeps at least one bolt here.
  if (!bolt || boltGroup->numberOfBolts() < 2 || !ConfirmDeletion(QStringLiteral("the selected bolt?"))) return;
  boltGroup->RemoveBolt(bolt);
  bolt = nullptr;
  // Because bolt is null by now, SelectBolt sees a change of bolt and also forgets the last edited
  // length, which belonged to the removed one.
  SelectBolt(nullptr);
  ignoreValidate = false;
}

// ---- lengths ----

void TFormVeskBoltGroupEditor::AddLength() {
  if (!bolt) return;
  // The grid is about to be rebuilt, so an open cell editor is closed first; otherwise it could
  // end up on a row that shows another length.
  StringGrid->CancelEditing();
  // 5 mm past the longest, or 5 for a first length.
  const std::int32_t size = bolt->maximumLengthSize() + 5;
  VeskBoltLengthClass* added = bolt->CreateAndAddLength();
  added->setSize(size);
  bolt->SetModified();
  // Marks the new length as last edited, which is how FillLengthGrid knows which row to select.
  // With a longest length of 120 the new one is 125, so it cannot repeat an existing size.
  p_LastEditedLength = added;
  FillLengthGrid();
  StringGrid->setFocus();
}

void TFormVeskBoltGroupEditor::DeleteLength() {
  VeskBoltLengthClass* length = LengthOfRow(StringGrid->currentRow());
  if (!length || !ConfirmDeletion(QStringLiteral("the selected bolt length?"))) return;
  StringGrid->CancelEditing();
  // Forgotten before the removal, so that no later fill compares the rows with a deleted length.
  if (p_LastEditedLength == length) p_LastEditedLength = nullptr;
  bolt->RemoveLength(length);
  bolt->SetModified();
  FillLengthGrid();
  RedrawBolt();
}

// Runs when a cell has been edited and writes an accepted value to the length at once. A
// preference only recolours its row, while a new size can change the order and so needs the grid
// rebuilt. Refusing leaves the length as it was.
TVeskCellVerdict TFormVeskBoltGroupEditor::CheckLengthCell(const TVeskCellEdit& edit) {
  VeskBoltLengthClass* length = LengthOfRow(edit.Row);
  if (!length) return TVeskCellVerdict::Refuse();
  if (edit.Column == lc_Preference) {
    length->setPreference(edit.Checked);
    const VeskSystemDataClass* s = veskSystemData();
    const QColor colour = edit.Checked
                              ? palette().color(QPalette::Base)
                              : (s ? TColorToQColor(s->systemData.NonPreferredSizeColor) : QColor(Qt::lightGray));
    for (int c : {lc_Size, lc_Preference}) StringGrid->SetCellColors(edit.Row, c, colour);
    return TVeskCellVerdict::Accept();
  }
  if (edit.Column != lc_Size) return TVeskCellVerdict::Refuse();
  std::int32_t size = 0;
  // Only whole sizes from 1 up are taken. The text 0, a negative number or a fraction is refused
  // with a message.
  if (!ReadVeskWholeNumber(edit.Text, size) || size <= 0)
    return TVeskCellVerdict::Refuse(QStringLiteral("The value for length size must be greater then 0."));
  // The length itself is left out of the search, so confirming a cell without changing its size is
  // not reported as a duplicate.
  if (bolt->LengthSizeAlreadyExists(size, length))
    return TVeskCellVerdict::Refuse(QStringLiteral("The length size '") + QString::number(size) +
                                    QStringLiteral("' already exists."));
  length->setSize(size);
  p_LastEditedLength = length;
  // Sorting can move the length to another position. With sizes 50, 60 and 70, changing 50 to 65
  // makes it the second. The pointer in p_LastEditedLength lets the delayed fill find its new row.
  bolt->SortLengthList();
  bolt->setCurrentBoltLength(length);
  // The grid is rebuilt once its editor has closed.
  Timer1.start();
  RedrawBolt();
  return TVeskCellVerdict::Accept();
}

// ---- orders ----

void TFormVeskBoltGroupEditor::SortBoltGroups(int order) {
  // The order is kept in the system settings as well as applied to the library, because adding,
  // renaming and opening the dialog all sort by that setting. The current group stays current and
  // only its row changes.
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayBoltGroupInOrder = order;
  if (boltCollection) boltCollection->SortBoltGroups(order);
  SetSortTicks();
  FillGroupList();
  UpdateActions();
}

void TFormVeskBoltGroupEditor::SortBolts(int order) {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayBoltInOrder = order;
  if (boltGroup) boltGroup->SortBolts(order);
  SetSortTicks();
  // Refills both the available and the default list in the new order, with the same bolt kept
  // current.
  SelectBolt(bolt);
}

void TFormVeskBoltGroupEditor::SortBoltGrades(int order) {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayBoltGradeInOrder = order;
  if (boltCollection) boltCollection->SortBoltGrades(order);
  SetSortTicks();
  FillGradeList();
  UpdateActions();
}

// Records the current names because the pointers may not outlive a child dialog. Call it directly
// before RunChildDialog; names held from an earlier call could point to another group or bolt.
void TFormVeskBoltGroupEditor::HoldNames() {
  p_HeldGroup = boltGroup ? boltGroup->name() : QString();
  p_HeldBolt = bolt ? bolt->name() : QString();
}

void TFormVeskBoltGroupEditor::RetakeItems() {
  // Every group, bolt, length and grade is a new object now.
  p_LastEditedLength = nullptr;
  // A name that is no longer found gives null, and SelectBoltGroup then falls back to the first
  // group. A missing bolt likewise leads to the first bolt of its group.
  VeskBoltGroupClass* group = boltCollection ? boltCollection->GetBoltGroupByName(p_HeldGroup) : nullptr;
  boltGroup = nullptr;
  bolt = nullptr;
  SelectBoltGroup(group, group ? group->GetBoltByName(p_HeldBolt) : nullptr);
}

void TFormVeskBoltGroupEditor::EditBoltGroupListOrder() {
  if (!boltCollection || boltCollection->numberOfBoltGroups() < 2) return;
  HoldNames();
  TFormVeskBoltGroupListOrderEditor dialog(this);
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Accepting the dialog also makes the user's order the active one, so the new sequence shows at
  // once even if the list was sorted by name before.
  SortBoltGroups(lsi_UserOrder);
  QApplication::restoreOverrideCursor();
}

void TFormVeskBoltGroupEditor::EditBoltListOrder() {
  if (!boltGroup || boltGroup->numberOfBolts() < 2) return;
  HoldNames();
  TFormVeskBoltListOrderEditor dialog(this);
  // The dialog orders the bolts of one group, so it has to be told which group before it runs.
  dialog.veskBoltGroup = boltGroup;
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The dialog has sorted the group's bolts; the setting stays.
  SelectBolt(bolt);
  QApplication::restoreOverrideCursor();
}

void TFormVeskBoltGroupEditor::EditBoltGradeListOrder() {
  if (!boltCollection || boltCollection->numberOfBoltGrades() < 2) return;
  HoldNames();
  TFormVeskBoltGradeListOrderEditor dialog(this);
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SortBoltGrades(lsi_UserOrder);
  QApplication::restoreOverrideCursor();
}

// Opens the grade editor on the grade of the current group, either from the Properties button or
// from Timer2. If it is accepted, the grade of its current row becomes the group's grade. After
// either result the first bolt of the group is selected.
void TFormVeskBoltGroupEditor::EditBoltGradeProperties() {
  if (!boltCollection) return;
  HoldNames();
  TFormVeskBoltGradeEditor dialog(this);
  dialog.setBoltGrade(boltGroup ? boltGroup->boltGrade() : nullptr);
  if (RunChildDialog(dialog) == QDialog::Accepted) {
    // boltGroup is read again after the dialog rather than kept in a local variable, since
    // RetakeItems may have pointed it to a new object in the meantime.
    if (boltGroup) boltGroup->setBoltGrade(dialog.boltGrade());
    if (const VeskSystemDataClass* s = veskSystemData())
      boltCollection->SortBoltGrades(s->systemData.DisplayBoltGradeInOrder);
    SetSortTicks();
    FillGradeList();
  }
  SelectBolt(nullptr);
}

bool TFormVeskBoltGroupEditor::eventFilter(QObject* watched, QEvent* event) {
  // The filter only watches the focus to highlight the unit. It does not consume the event itself
  // but passes it on to the base class.
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  if (in || out)
    for (int i = 0; i < ne_Count; ++i)
      // The focused edit's unit shows bold.
      if (numberEdits[i] == watched) HighlightUnitLabel(veskSystemData(), numberEdits[i], unitLabels[i], in);
  return TFormVeskConnectionLibraryDialog::eventFilter(watched, event);
}

// ---- picture ----

void TFormVeskBoltGroupEditor::showEvent(QShowEvent* event) {
  TFormVeskConnectionLibraryDialog::showEvent(event);
  // A spontaneous show event comes from the window system, for instance when a minimised window is
  // restored. The preview is already arranged then, so only a show from the program goes on.
  if (event->spontaneous()) return;
  UpdateDrawMode();
  RedrawBolt();
}

void TFormVeskBoltGroupEditor::UpdateDrawMode() {
  // The constructor creates no 3D view, so code that calls OpenGL3DView tests it for null first.
  // The visibility is passed along, which is why showEvent repeats this call after
  // InitialiseControls has made it.
  ArrangeSectionPreview(PanelView, pbCrossSection, OpenGL3DView, ppmView, MenuItemDraw2D3D, veskSystemData(),
                        isVisible());
}

void TFormVeskBoltGroupEditor::ToggleDraw2D() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // A user setting, not library data.
  s->systemData.Draw2D = !s->systemData.Draw2D;
  UpdateDrawMode();
  RedrawBolt();
}

void TFormVeskBoltGroupEditor::RedrawBolt() {
  // The view is detached before the old picture is deleted, as it holds only a bare pointer to it.
  // This also covers a switch from 3D to 2D, where no new picture is handed over.
  if (OpenGL3DView) OpenGL3DView->setDrawingObject(nullptr);
  p_Picture.reset();
  if (bolt) {
    // The nut at its default place.
    bolt->setNutDistance(0);
    bolt->SetToRedraw();
    p_Picture = std::make_unique<VeskBoltPictureClass>(bolt, veskSystemData());
  }
  const VeskSystemDataClass* s = veskSystemData();
  // Without system settings the 2D side view is used.
  if (!s || s->systemData.Draw2D) {
    if (bolt) {
      // The side view: head at x = 0, the axis on y = 0 (mm).
      const double length = bolt->headThickness() + bolt->shaftLength();
      const double half = std::max({bolt->headDiameter(), bolt->nutDiameter(), double(bolt->diameter())}) / 2;
      TVeskRectF world;
      world.Left = float(-0.1 * length - 1);
      world.Right = float(1.1 * length + 1);
      world.Top = float(1.2 * half + 1);
      world.Bottom = float(-1.2 * half - 1);
      pbCrossSection->box().setWorldRect(world);
    }
    // This only requests a repaint; the drawing happens later, when the paint box calls
    // PaintSideView.
    pbCrossSection->update();
  } else if (OpenGL3DView) {
    OpenGL3DView->setDrawingObject(p_Picture.get());
    OpenGL3DView->Refresh3DView(true);
  }
}

// Paints the bolt lying along the x axis: head, plain shank, thread and nut, in that order, so
// that the nut covers the part of the shaft it sits on. RedrawBolt has to set the world rectangle
// first, because all coordinates here are in millimetres. Without a bolt only the cleared
// background is shown.
void TFormVeskBoltGroupEditor::PaintSideView() {
  TVeskPaintBox& box = pbCrossSection->box();
  box.Clear(true);
  if (bolt) {
    TVeskCanvas& canvas = box.canvas();
    const double head = bolt->headThickness(), shaft = bolt->shaftLength(), d = bolt->diameter();
    const double thread = bolt->threadLength();
    const auto part = [&](double x1, double x2, double halfHeight, TColor fill) {
      // Parts without length or height are skipped, such as the plain shank when the thread is as
      // long as the shaft.
      if (!(x2 > x1) || !(halfHeight > 0)) return;
      canvas.setPen(TVeskPen{clBlack, 1});
      canvas.setBrush(TVeskBrush{fill});
      box.DRectangle(x1, halfHeight, x2, -halfHeight);
    };
    part(0, head, bolt->headDiameter() / 2, 0xA0A0A0);
    part(head, head + shaft - thread, d / 2, 0xC8C8C8);
    // The thread, with its pitch marked along it.
    part(head + shaft - thread, head + shaft, d / 2, 0x909090);
    const double pitch = bolt->threadPitch();
    // The limit keeps a tiny pitch from drawing an endless number of lines, and a pitch of 0 would
    // never advance the loop. A thread of 40 with a pitch of 2 gives 19 lines, as the two ends get
    // none.
    if (pitch > 0 && thread / pitch < 2000)
      for (double x = head + shaft - thread + pitch; x < head + shaft; x += pitch) box.DDrawLine(x, d / 2, x, -d / 2);
    const double nut = bolt->nutThickness();
    // The nut is left out when the shaft is shorter than the nut is thick.
    if (shaft >= nut)
      part(head + bolt->nutDistance(), head + bolt->nutDistance() + nut, bolt->nutDiameter() / 2, 0x707070);
  }
  box.UpdateScreen();
}

// ---- OK ----

void TFormVeskBoltGroupEditor::ActionOKExecute() {
  // OK can be triggered from the keyboard while an edit still has the focus, so its text is taken
  // over first. The result is not needed: a refused value has been replaced by the stored one, and
  // the checks below use that.
  for (int i = 0; i < ne_Count; ++i)
    if (numberEdits[i]->hasFocus()) (void)LeaveNumberEdit(i);
  if (boltGroup) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    // Only the current group is validated here. If it has errors, the user may still choose to
    // close; otherwise the dialog stays open, and ignoreValidate is reset so that later input is
    // checked again.
    if (!boltGroup->ValidateAllData(this, &dimmer, true) && !CloseAnyway()) {
      ignoreValidate = false;
      DoOnIgnoreValidateChanged();
      return;
    }
  }
  // If this step reports failure the dialog stays open with the edits intact, so closing must
  // remain the last step.
  if (!SaveLibraryAtOK(svk_Bolts)) return;
  TFormVeskBaseEditor::ActionOKExecute();
}
