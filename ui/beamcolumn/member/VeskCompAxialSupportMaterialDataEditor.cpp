/*
 * Edits the data of one base plate in place: a choice in a list is written to
 * axialSupportMaterialData at once, and the lists that depend on it are filled again from the
 * plate. The static functions pick library items without touching a widget, FillPlateList puts
 * them into the combo boxes, and the delegate paints them by the look stored with each item.
 * p_ShownTimber and p_ShownSteel name the material behind the lower lists, and at most one of them
 * is set, which also decides the page on view. The plate has to be known and the snapshot taken
 * before a control may write, so InitialiseControls does both before it fills the lists.
 */
#include "VeskCompAxialSupportMaterialDataEditor.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "Dimension.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskColor.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompListItems.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportDialogs.h"
#include "VeskDimensionsCollection.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace {
// Each item carries two values: addItem keeps the library object under Qt::UserRole, and the look
// goes under this separate role so that it does not overwrite the object.
constexpr int PlateLookRole = Qt::UserRole + 2;

// The new content is shown with inUse as the item to select. T is deduced from the function
// arguments as well as from the list, and a bare lambda does not match a std::function there,
// which is why the callers first store their lambdas in variables of the exact type.
template <class T>
void FillPlateList(QComboBox* box, const QList<T*>& items, const std::function<QString(const T*)>& text,
          const std::function<CompBasePlateItemLook(const T*)>& look, const void* inUse) {
  // Adding the first item to an empty combo box makes it current and emits a change signal. The
  // former state is kept and put back, rather than simply cleared, so that a caller that had
  // already blocked the box still finds it blocked.
  const bool blocked = box->blockSignals(true);
  box->clear();
  for (T* item : items) {
    box->addItem(text(item), comp_list_items::Item(item));
    box->setItemData(box->count() - 1, int(look(item)), PlateLookRole);
  }
  box->blockSignals(blocked);
  comp_list_items::Select(box, inUse);
}
// Yields two of the three looks only. PreferredForDepth needs a depth to compare with and comes
// from WidthLook.
template <class T>
CompBasePlateItemLook PlateLook(const T* item) {
  return item->preference() ? CompBasePlateItemLook::Normal : CompBasePlateItemLook::NotPreferred;
}
QString PlateSizeText(const DimensionClass* d) { return VeskLimitText(d->size()); }

// Selected: highlight; disabled list: grey text; else the settings' colour
// of the item's look behind its text.
class BasePlateItemDelegate : public QStyledItemDelegate {
 public:
  // The combo box is the delegate's parent, so the delegate goes when the box does and p_Combo is
  // not left pointing at a deleted box. The settings may be null, in which case the items keep the
  // plain palette colours.
  BasePlateItemDelegate(QComboBox* combo, const VeskSystemDataClass* settings)
      : QStyledItemDelegate(combo), p_Combo(combo), p_Settings(settings) {}
  // Draws the whole item itself and does not call the base class, so an icon or font set on an
  // item would not appear. The tests run in order of priority: a selected item is highlighted even
  // if its look has a colour, and a disabled list ignores the looks.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QPalette palette = p_Combo->palette();
    QColor back = palette.color(QPalette::Base), fore = palette.color(QPalette::Text);
    if (option.state & QStyle::State_Selected) {
      back = palette.color(QPalette::Highlight);
      fore = palette.color(QPalette::HighlightedText);
    } else if (!p_Combo->isEnabled()) {
      fore = palette.color(QPalette::Disabled, QPalette::Text);
    } else if (p_Settings) {
      // An item without a stored look gives an invalid QVariant, which toInt turns into 0, the
      // value of Normal. Reordering the enum would change that default.
      const auto look = CompBasePlateItemLook(index.data(PlateLookRole).toInt());
      if (look == CompBasePlateItemLook::NotPreferred)
        back = TColorToQColor(p_Settings->systemData.NonPreferredSizeColor);
      else if (look == CompBasePlateItemLook::PreferredForDepth)
        back = TColorToQColor(p_Settings->systemData.PreferredWidthSizeColor);
    }
    painter->fillRect(option.rect, back);
    painter->setPen(fore);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
  }

 private:
  QComboBox* p_Combo;
  const VeskSystemDataClass* p_Settings;
};

}  // namespace

// Builds the controls and connects them but reads no plate, since axialSupportMaterialData is
// assigned after construction. The material list sits above the stacked pages because timber and
// steel share it, while the lists below it belong to one kind each.
TFormVeskCompAxialSupportMaterialDataEditor::TFormVeskCompAxialSupportMaterialDataEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("VeskCompAxialSupportMaterialDataEditor"));
  setWindowTitle(QStringLiteral("Axial support base plate material data details editor"));
  auto* layout = new QVBoxLayout(PanelMain);
  auto* radios = new QHBoxLayout;
  rbTimber = new QRadioButton(QStringLiteral("Timber"), PanelMain);
  rbSteel = new QRadioButton(QStringLiteral("Steel"), PanelMain);
  rbTimber->setObjectName(QStringLiteral("rbTimber"));
  rbSteel->setObjectName(QStringLiteral("rbSteel"));
  radios->addWidget(rbTimber);
  radios->addWidget(rbSteel);
  radios->addStretch();
  layout->addLayout(radios);
  cbMaterialList = comp_list_items::MakeList(PanelMain, "cbMaterialList", QString(), 120);
  layout->addWidget(cbMaterialList);

  pcMain = new QStackedWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  tsTimber = new QWidget(pcMain);
  auto* timber = new QGridLayout(tsTimber);
  cbDepth = comp_list_items::MakeList(tsTimber, "cbDepth", QStringLiteral("Select a depth"), 120);
  cbWidth = comp_list_items::MakeList(tsTimber, "cbWidth", QStringLiteral("Select a width"), 120);
  cbTimberGrade = comp_list_items::MakeList(tsTimber, "cbTimberGrade", QStringLiteral("Select a grade"), 120);
  const QString timberCaptions[] = {QStringLiteral("Depth"), QStringLiteral(" Width "), QStringLiteral("Grade")};
  QComboBox* timberLists[] = {cbDepth, cbWidth, cbTimberGrade};
  // The two arrays are read in parallel and the index is also the grid row, so Depth, Width and
  // Grade land in rows 0, 1 and 2. A new list needs its caption at the same position and a higher
  // loop limit.
  for (int i = 0; i < 3; ++i) {
    timber->addWidget(new QLabel(timberCaptions[i], tsTimber), i, 0);
    timber->addWidget(timberLists[i], i, 1);
  }
  tsSteel = new QWidget(pcMain);
  auto* steel = new QGridLayout(tsSteel);
  cbSize = comp_list_items::MakeList(tsSteel, "cbSize", QStringLiteral("Select steel size"), 120);
  cbSteelGrade = comp_list_items::MakeList(tsSteel, "cbSteelGrade", QStringLiteral("Select a grade"), 120);
  steel->addWidget(new QLabel(QStringLiteral("Size"), tsSteel), 0, 0);
  steel->addWidget(cbSize, 0, 1);
  steel->addWidget(new QLabel(QStringLiteral("Grade"), tsSteel), 1, 0);
  steel->addWidget(cbSteelGrade, 1, 1);
  steel->setRowStretch(2, 1);
  pcMain->addWidget(tsTimber);
  pcMain->addWidget(tsSteel);
  layout->addWidget(pcMain);

  auto* lengthRow = new QGridLayout;
  ebLength = MakeUnitBox(PanelMain, lengthRow, 0, 0, QStringLiteral("ebLength"), QStringLiteral("Length"),
                         QStringLiteral("mm"));
  layout->addLayout(lengthRow);
  layout->addStretch();
  // The getter and setter look at axialSupportMaterialData when they are called, not now, so they
  // work with the plate assigned later and do nothing harmful while there is none. The length is
  // held between 10 and 600 and shown with 2 decimals.
  AddDataNumber(
      ebLength, [] { return TVeskNumberRule::Between(QStringLiteral("Length"), 10, 600); },
      [this] { return axialSupportMaterialData ? axialSupportMaterialData->length() : 0.0; },
      [this](double v) {
        if (axialSupportMaterialData) axialSupportMaterialData->setLength(v);
      },
      2, nullptr);

  // The signals clicked and activated come from the user's actions only, not from setChecked or
  // setCurrentIndex. Filling the controls from the plate therefore does not run the handlers that
  // write to it.
  connect(rbTimber, &QRadioButton::clicked, this, [this] { rbClick(); });
  connect(rbSteel, &QRadioButton::clicked, this, [this] { rbClick(); });
  connect(cbMaterialList, &QComboBox::activated, this, [this] { cbMaterialListChange(); });
  connect(cbDepth, &QComboBox::activated, this, [this] { cbDepthChange(); });
  connect(cbWidth, &QComboBox::activated, this, [this] { cbWidthChange(); });
  connect(cbTimberGrade, &QComboBox::activated, this, [this] { cbTimberGradeChange(); });
  connect(cbSize, &QComboBox::activated, this, [this] { cbSizeChange(); });
  connect(cbSteelGrade, &QComboBox::activated, this, [this] { cbSteelGradeChange(); });
  resize(360, 300);
}

// ---------------------------------------------------------------- lists

QList<TimberMaterialClass*> TFormVeskCompAxialSupportMaterialDataEditor::TimberMaterials(
    const VeskMaterialCollectionClass* libraries) {
  // Library positions run from 1 to numberOfMaterials inclusive, as in the other list functions
  // here. Without a library the loop does not start and the list is empty; entries whose type is
  // not SST are skipped.
  QList<TimberMaterialClass*> list;
  VeskTimberMaterialCollectionClass* timber = libraries ? libraries->timberCollection() : nullptr;
  for (int i = 1; timber && i <= timber->numberOfMaterials(); ++i)
    if (TimberMaterialClass* m = timber->GetMaterial(i); m && m->typeOfTimber() == SST) list << m;
  return list;
}

QList<SteelMaterialClass*> TFormVeskCompAxialSupportMaterialDataEditor::SteelMaterials(
    const VeskMaterialCollectionClass* libraries) {
  // Steel counterpart of TimberMaterials: only materials of type MSF are offered for a plate.
  QList<SteelMaterialClass*> list;
  VeskSteelMaterialCollectionClass* steel = libraries ? libraries->steelCollection() : nullptr;
  for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i)
    if (SteelMaterialClass* m = steel->GetMaterial(i); m && m->typeOfSteel() == MSF) list << m;
  return list;
}

// With preferredOnly off each depth is listed. With it on, a depth stays if it is preferred or is
// the one in use: of 90 (preferred), 120 and 140 (both not), with 140 in use, the list is 90 and
// 140. Once 90 is in use instead, 140 drops out at the next fill.
QList<DepthDimensionClass*> TFormVeskCompAxialSupportMaterialDataEditor::Depths(const TimberMaterialClass* material,
                                                                               bool preferredOnly,
                                                                               const DepthDimensionClass* inUse) {
  QList<DepthDimensionClass*> list;
  VeskDimensionsCollectionClass* dims = material ? material->dimensionsCollection() : nullptr;
  for (int i = 1; dims && i <= dims->numberOfDepths(); ++i)
    if (DepthDimensionClass* d = dims->GetDepth(i); d && (!preferredOnly || d->preference() || d == inUse)) list << d;
  return list;
}

// Suppose the widths are 35, 45, 70 and 90, the depth prefers 45 and 70, the own preference of 70
// is off, and 90 is in use. With preferredOnly the list is 45, 70, 90, and with pruned as well it
// is 45, 90. The library order is kept in each case.
QList<WidthDimensionClass*> TFormVeskCompAxialSupportMaterialDataEditor::Widths(const TimberMaterialClass* material,
                                                                               const DepthDimensionClass* depth,
                                                                               bool preferredOnly,
                                                                               const WidthDimensionClass* inUse,
                                                                               bool pruned) {
  QList<WidthDimensionClass*> list;
  VeskDimensionsCollectionClass* dims = material ? material->dimensionsCollection() : nullptr;
  // A depth that names no preferred widths must not filter, or the list would shrink to the width
  // in use. Such a depth, or none, leaves the widths unfiltered until pruned is set, and then
  // their own preference decides.
  const bool byDepth = preferredOnly && depth && depth->numberOfPreferredWidths() > 0;
  for (int i = 1; dims && i <= dims->numberOfWidths(); ++i) {
    WidthDimensionClass* w = dims->GetWidth(i);
    if (!w) continue;
    bool listed = true;
    if (byDepth) listed = depth->IsPreferredWidth(w) && (!pruned || w->preference());
    else if (preferredOnly && pruned) listed = w->preference();
    if (listed || w == inUse) list << w;
  }
  return list;
}

// A grade has to share the material's useInGrade before preference is looked at. The exception for
// the grade in use covers the preference only, so a grade in use with a different useInGrade is
// not listed.
QList<TimberGradeClass*> TFormVeskCompAxialSupportMaterialDataEditor::Grades(const TimberMaterialClass* material,
                                                                            bool preferredOnly,
                                                                            const TimberGradeClass* inUse) {
  QList<TimberGradeClass*> list;
  for (int i = 1; material && i <= material->numberOfGrades(); ++i) {
    TimberGradeClass* g = material->GetGrade(i);
    if (g && g->useInGrade() == material->useInGrade() && (!preferredOnly || g->preference() || g == inUse)) list << g;
  }
  return list;
}

// Follows the same rule as Depths, applied to the sizes of a steel material: preferredOnly hides
// sizes that are not preferred, except the one in use.
QList<SteelMaterialSizeClass*> TFormVeskCompAxialSupportMaterialDataEditor::Sizes(const SteelMaterialClass* material,
                                                                                 bool preferredOnly,
                                                                                 const SteelMaterialSizeClass* inUse) {
  QList<SteelMaterialSizeClass*> list;
  for (int i = 1; material && i <= material->numberOfSizes(); ++i)
    if (SteelMaterialSizeClass* s = material->GetSize(i); s && (!preferredOnly || s->preference() || s == inUse))
      list << s;
  return list;
}

// Steel grades hang on the size, not on the material, so the list is empty until the plate has a
// size. They are filtered by isSet alone; the preferred-only setting plays no part.
QList<SteelMaterialGradeClass*> TFormVeskCompAxialSupportMaterialDataEditor::SteelGrades(
    const SteelMaterialSizeClass* size) {
  QList<SteelMaterialGradeClass*> list;
  for (int i = 1; size && i <= size->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = size->GetGrade(i); g && g->isSet()) list << g;
  return list;
}

// The width's own preference is tested first, so a width that the depth prefers but whose own
// preference is off still shows as NotPreferred. The depth may be null, the width may not.
CompBasePlateItemLook TFormVeskCompAxialSupportMaterialDataEditor::WidthLook(const WidthDimensionClass* width,
                                                                            const DepthDimensionClass* depth) {
  if (!width->preference()) return CompBasePlateItemLook::NotPreferred;
  if (depth && depth->IsPreferredWidth(width)) return CompBasePlateItemLook::PreferredForDepth;
  return CompBasePlateItemLook::Normal;
}

// ---------------------------------------------------------------- dialog

bool TFormVeskCompAxialSupportMaterialDataEditor::PreferredOnly() const {
  // Asked again at each fill instead of being stored. Without settings the answer is false, so the
  // lists are not cut down to preferred items.
  return veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
}

void TFormVeskCompAxialSupportMaterialDataEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // The snapshot is of the axial support that owns the plate, whoever
  // opened the dialog: Cancel must put back this plate.
  VeskCompMemberClass* member = target().member;
  VeskCompAxialMemberSupportClass* axial = member ? member->axialMemberSupport() : nullptr;
  // A plate set by the caller wins; the current mark's axial support is only the fallback.
  if (!axialSupportMaterialData && axial) axialSupportMaterialData = axial->basePlateMaterialData();
  // The support is made current only if the plate in hand is really its own, and this has to
  // happen before TakeSnapshot so that the snapshot is taken of this support.
  if (axial && axial->basePlateMaterialData() == axialSupportMaterialData)
    CompCurrentParts().setCurrentMemberSupport(*member, axial);
  TakeSnapshot(urest_CompMemberSupport);
  // These five boxes are the ones filled by FillPlateList, whose items carry a look. The material
  // list is filled directly and keeps its standard drawing.
  for (QComboBox* box : {cbDepth, cbWidth, cbTimberGrade, cbSize, cbSteelGrade})
    box->setItemDelegate(new BasePlateItemDelegate(box, veskSystemData()));
  // A plate that is not steel, or no plate, selects Timber. The radio buttons must be right before
  // FillMaterialList runs, because that method reads rbSteel to choose the library.
  const bool steel = axialSupportMaterialData && axialSupportMaterialData->materialType() == smt_Steel;
  SetRadioButtonSilently(rbTimber, !steel);
  SetRadioButtonSilently(rbSteel, steel);
  FillMaterialList();
  ShowNumbers();
  for (QWidget* w : std::initializer_list<QWidget*>{rbTimber, rbSteel, cbMaterialList, ebLength})
    w->setEnabled(axialSupportMaterialData != nullptr);
  btnOK->setEnabled(axialSupportMaterialData != nullptr);
  ShowPage();
}

// Shows the materials of the kind whose radio button is checked and selects the plate's own one.
// It only reads the plate. A model that is not a VeskModelClass, or has no libraries, leaves the
// list empty.
void TFormVeskCompAxialSupportMaterialDataEditor::FillMaterialList() {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskMaterialCollectionClass* libraries = job ? job->materialLibraries() : nullptr;
  const bool blocked = cbMaterialList->blockSignals(true);
  cbMaterialList->clear();
  // Both pointers are cleared and just one is set again below. ShowPage and FillPageLists rely on
  // this, since a leftover steel pointer would keep the steel page up after a change to timber.
  p_ShownTimber = nullptr;
  p_ShownSteel = nullptr;
  VeskCompAxialSupportMaterialDataClass* data = axialSupportMaterialData;
  if (rbSteel->isChecked()) {
    for (SteelMaterialClass* m : SteelMaterials(libraries)) cbMaterialList->addItem(m->name(), comp_list_items::Item(m));
    cbMaterialList->blockSignals(blocked);
    if (data) comp_list_items::Select(cbMaterialList, data->steel()->material());
    // Read back from the list and not from the plate, so the lists below belong to the material
    // that is actually on show.
    p_ShownSteel = comp_list_items::Chosen<SteelMaterialClass>(cbMaterialList);
  } else {
    for (TimberMaterialClass* m : TimberMaterials(libraries)) cbMaterialList->addItem(m->name(), comp_list_items::Item(m));
    cbMaterialList->blockSignals(blocked);
    if (data) comp_list_items::Select(cbMaterialList, data->timber()->material());
    p_ShownTimber = comp_list_items::Chosen<TimberMaterialClass>(cbMaterialList);
  }
  FillPageLists();
  ShowPage();
}

// Refills the five lists of both pages. The lists of the kind not on show get an empty QList
// because their shown pointer is null, which clears what an earlier material left in them. The
// wait cursor is stacked by Qt, so a return added between the two cursor calls would leave it on
// screen.
void TFormVeskCompAxialSupportMaterialDataEditor::FillPageLists() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  VeskCompAxialSupportMaterialDataClass* data = axialSupportMaterialData;
  const bool preferred = PreferredOnly();
  VeskBasePlateTimberDataClass* t = data ? data->timber() : nullptr;
  VeskBasePlateSteelDataClass* s = data ? data->steel() : nullptr;
  const std::function<QString(const DepthDimensionClass*)> depthText = PlateSizeText;
  const std::function<CompBasePlateItemLook(const DepthDimensionClass*)> depthLook = PlateLook<DepthDimensionClass>;
  // The test of t guards the call to t->materialDepth() inside the branch as well as the list, so
  // a null plate gives an empty box. The later fills use the same pattern.
  FillPlateList(cbDepth, p_ShownTimber && t ? Depths(p_ShownTimber, preferred, t->materialDepth()) : QList<DepthDimensionClass*>{},
       depthText, depthLook, t ? t->materialDepth() : nullptr);
  FillWidths(false);
  const std::function<QString(const TimberGradeClass*)> gradeText = [](const TimberGradeClass* g) { return g->name(); };
  const std::function<CompBasePlateItemLook(const TimberGradeClass*)> gradeLook = PlateLook<TimberGradeClass>;
  FillPlateList(cbTimberGrade, p_ShownTimber && t ? Grades(p_ShownTimber, preferred, t->materialGrade()) : QList<TimberGradeClass*>{},
       gradeText, gradeLook, t ? t->materialGrade() : nullptr);
  const std::function<QString(const SteelMaterialSizeClass*)> sizeText = [](const SteelMaterialSizeClass* z) {
    return z->name();
  };
  const std::function<CompBasePlateItemLook(const SteelMaterialSizeClass*)> sizeLook =
      PlateLook<SteelMaterialSizeClass>;
  FillPlateList(cbSize, p_ShownSteel && s ? Sizes(p_ShownSteel, preferred, s->materialSize()) : QList<SteelMaterialSizeClass*>{},
       sizeText, sizeLook, s ? s->materialSize() : nullptr);
  const std::function<QString(const SteelMaterialGradeClass*)> steelGradeText = [](const SteelMaterialGradeClass* g) {
    return g->name();
  };
  const std::function<CompBasePlateItemLook(const SteelMaterialGradeClass*)> plain = [](const SteelMaterialGradeClass*) {
    return CompBasePlateItemLook::Normal;
  };
  // The grades come from the size the plate holds, not from the one selected in cbSize, so a new
  // size must be stored before this runs.
  FillPlateList(cbSteelGrade, p_ShownSteel && s ? SteelGrades(s->materialSize()) : QList<SteelMaterialGradeClass*>{},
       steelGradeText, plain, s ? s->materialGrade() : nullptr);
  QApplication::restoreOverrideCursor();
}

// Takes the depth from the plate, so cbDepthChange has to store a new depth before calling this.
// That one depth serves both the filter and the colouring, which keeps the listed widths and their
// looks in step.
void TFormVeskCompAxialSupportMaterialDataEditor::FillWidths(bool pruned) {
  VeskBasePlateTimberDataClass* t = axialSupportMaterialData ? axialSupportMaterialData->timber() : nullptr;
  DepthDimensionClass* depth = t ? t->materialDepth() : nullptr;
  const std::function<QString(const WidthDimensionClass*)> text = PlateSizeText;
  const std::function<CompBasePlateItemLook(const WidthDimensionClass*)> look = [depth](const WidthDimensionClass* w) {
    return WidthLook(w, depth);
  };
  FillPlateList(cbWidth,
       p_ShownTimber && t ? Widths(p_ShownTimber, depth, PreferredOnly(), t->materialWidth(), pruned)
                          : QList<WidthDimensionClass*>{},
       text, look, t ? t->materialWidth() : nullptr);
}

// The shown material decides the page; only when there is none, as with an empty library, does the
// radio button decide. In that case the five lists are disabled too, since there is nothing to
// choose from.
void TFormVeskCompAxialSupportMaterialDataEditor::ShowPage() {
  const bool steelPage = p_ShownSteel || (!p_ShownTimber && rbSteel->isChecked());
  pcMain->setCurrentWidget(steelPage ? tsSteel : tsTimber);
  const bool shown = axialSupportMaterialData && (p_ShownTimber || p_ShownSteel);
  for (QComboBox* box : {cbDepth, cbWidth, cbTimberGrade, cbSize, cbSteelGrade}) box->setEnabled(shown);
}

void TFormVeskCompAxialSupportMaterialDataEditor::rbClick() {
  if (!axialSupportMaterialData) return;
  // The kind is stored first, then the material list is rebuilt for it, which also resets the
  // shown material and the page.
  axialSupportMaterialData->setMaterialType(rbSteel->isChecked() ? smt_Steel : smt_Timber);
  FillMaterialList();
}

// Only the pointer of the checked kind is written; the other is already null, because changing the
// kind goes through FillMaterialList. The plate gets the material before FillPageLists, which then
// selects whatever depth, width, size and grades the plate holds after that change.
void TFormVeskCompAxialSupportMaterialDataEditor::cbMaterialListChange() {
  VeskCompAxialSupportMaterialDataClass* data = axialSupportMaterialData;
  if (!data || cbMaterialList->currentIndex() < 0) return;
  if (rbSteel->isChecked()) {
    p_ShownSteel = comp_list_items::Chosen<SteelMaterialClass>(cbMaterialList);
    data->steel()->setMaterial(p_ShownSteel);
  } else {
    p_ShownTimber = comp_list_items::Chosen<TimberMaterialClass>(cbMaterialList);
    data->timber()->setMaterial(p_ShownTimber);
  }
  FillPageLists();
  ShowPage();
}

// A choice prunes its list, while only preferred items show, to the chosen
// one and the preferred ones: refilling with the choice in use does that.
void TFormVeskCompAxialSupportMaterialDataEditor::cbDepthChange() {
  auto* d = comp_list_items::Chosen<DepthDimensionClass>(cbDepth);
  if (!d || !axialSupportMaterialData) return;
  VeskBasePlateTimberDataClass* t = axialSupportMaterialData->timber();
  t->setMaterialDepth(d);
  const std::function<QString(const DepthDimensionClass*)> text = PlateSizeText;
  const std::function<CompBasePlateItemLook(const DepthDimensionClass*)> look = PlateLook<DepthDimensionClass>;
  FillPlateList(cbDepth, Depths(p_ShownTimber, PreferredOnly(), d), text, look, d);
  // A new depth brings its own preferred widths, so the list starts again unpruned and widths
  // hidden by an earlier width choice can return.
  FillWidths(false);
}

void TFormVeskCompAxialSupportMaterialDataEditor::cbWidthChange() {
  auto* w = comp_list_items::Chosen<WidthDimensionClass>(cbWidth);
  if (!w || !axialSupportMaterialData) return;
  axialSupportMaterialData->timber()->setMaterialWidth(w);
  // The one call that prunes: with a width settled, those whose own preference is off leave the
  // list, apart from the chosen one.
  FillWidths(true);
}

void TFormVeskCompAxialSupportMaterialDataEditor::cbTimberGradeChange() {
  auto* g = comp_list_items::Chosen<TimberGradeClass>(cbTimberGrade);
  if (!g || !axialSupportMaterialData) return;
  axialSupportMaterialData->timber()->setMaterialGrade(g);
  const std::function<QString(const TimberGradeClass*)> text = [](const TimberGradeClass* x) { return x->name(); };
  const std::function<CompBasePlateItemLook(const TimberGradeClass*)> look = PlateLook<TimberGradeClass>;
  FillPlateList(cbTimberGrade, Grades(p_ShownTimber, PreferredOnly(), g), text, look, g);
}

void TFormVeskCompAxialSupportMaterialDataEditor::cbSizeChange() {
  auto* z = comp_list_items::Chosen<SteelMaterialSizeClass>(cbSize);
  if (!z || !axialSupportMaterialData) return;
  axialSupportMaterialData->steel()->setMaterialSize(z);
  // Refilling only the sizes would not do, because the steel grades are those of the chosen size.
  FillPageLists();
}

// No refill is needed: the grade list is not filtered by preference and no other list depends on
// it.
void TFormVeskCompAxialSupportMaterialDataEditor::cbSteelGradeChange() {
  auto* g = comp_list_items::Chosen<SteelMaterialGradeClass>(cbSteelGrade);
  if (g && axialSupportMaterialData) axialSupportMaterialData->steel()->setMaterialGrade(g);
}

// Returns true only if the dialog was accepted. Without a mark or an axial support it returns
// false and opens no window, so the caller can't tell that case from Cancel.
bool RunCompAxialSupportMaterialDataEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  VeskCompAxialMemberSupportClass* axial = mark ? mark->axialMemberSupport() : nullptr;
  if (!axial) return false;
  TFormVeskCompAxialSupportMaterialDataEditor dialog(&editor);
  dialog.axialSupportMaterialData = axial->basePlateMaterialData();
  // While an inner support dialog is active, this one does not record a step of its own on the
  // module's stack.
  dialog.recordOnModuleStack = !VeskCompInnerSupportDialog::active();
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted;
}
