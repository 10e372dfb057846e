/*
 * Edits the notches of one member in a grid, with a page of value boxes for the selected notch's
 * type and a picture of it. Edits go straight to the selected notch: grid cells through the cell
 * check, typed values through ValueLeft, which asks CompNotchEntryRules first, and the other
 * controls through small handlers. ShowSelectedNotch brings the pages in line with the notch, and
 * RefitPicture redraws it. Rows are counted from 1, as the member counts its notches, and turned
 * into grid rows from 0 at the grid calls. p_Filling keeps the grid's own signals from being taken
 * for user edits while code fills it.
 */
#include "VeskCompMemberNotchEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "CompCrossSectionPreview.h"
#include "VeskColor.h"
#include "VeskCellGrid.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberNotchPropertiesEditor.h"
#include "VeskCompPaintBoxView.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"

namespace {

constexpr double kNotchLongest = 5000;  // mm, the longest notch
const QString kNotchEditorCRLF = QStringLiteral("\r\n");

// A limit as the messages write it: the shortest form; a maximum truncated
// to whole millimetres.
QString NotchNumber(double v) { return QString::number(v, 'g', 15); }
// Truncating keeps the quoted maximum inside the limit: 166.7 reads 166, where rounding would name
// 167, a value the check refuses.
QString NotchWholeText(double v) { return NotchNumber(std::trunc(v)); }

QString NotchBetween(const QString& quantity, const QString& low, const QString& high, bool blank) {
  return QStringLiteral("The value for ") + quantity + QStringLiteral(" must be between ") + low +
         QStringLiteral(" and ") + high + (blank ? QStringLiteral(". ") : QStringLiteral("."));
}

// The order must match NotchTypeSet and the pages array in ShowSelectedNotch, because the index
// chosen in the grid is cast straight to the enum.
const QStringList kNotchTypes = {QStringLiteral("Birdsmouth"), QStringLiteral("Round"), QStringLiteral("Square"),
                            QStringLiteral("Taper")};
// The order must follow the enum from ha_Left upwards, as the box index is added to ha_Left.
const QStringList kNotchAlignments = {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};

}  // namespace

// A notch whose parent is not a member gets a limit of 0, which leaves 0 as the only location
// accepted.
double CompNotchEntryRules::LocationLimit(const VeskCompMemberNotchClass& notch) {
  const auto* m = dynamic_cast<const VeskCompMemberClass*>(notch.parent());
  if (!m) return 0;
  return notch.locationAlong() ? m->memberLength() : m->baseLength();
}

// Returns the message to show, or an empty string when the value may be stored. The notch is only
// read, so limits that depend on its other values use what it holds at that moment. Ratios come in
// as percentages, lengths and depths in millimetres.
QString CompNotchEntryRules::Refusal(const VeskCompMemberNotchClass& n, Box box, double v) {
  const double maxDepth = n.maximumDepth();
  const QString one = QStringLiteral("1");
  // With a maximum depth of 66.7 and a depth factor of 3, the message gives the range 1 to 66 and
  // the reason 1/3 of the total depth. The comparison itself uses 66.7, so 66.5 passes.
  auto tooDeep = [&](const char* quantity, const char* what) {
    return NotchBetween(QLatin1String(quantity), one, NotchWholeText(maxDepth), true) + kNotchEditorCRLF + QStringLiteral("The maximum ") +
           QLatin1String(what) + QStringLiteral(" of notch can only be 1/") + NotchNumber(n.depthFactor()) +
           QStringLiteral(" of the total depth.");
  };
  switch (box) {
    case BirdsmouthValue:
      switch (n.definitionType()) {
        case ndt_Ratio: {
          if (v < 0 || v > 33) return NotchBetween(QStringLiteral("Ratio"), QStringLiteral("0"), QStringLiteral("33"), false);
          // The fixed range has been checked by now; this second limit comes from the notch's
          // length. If the call gives 0.25, the limit is 25 and an entry of 30 is refused with the
          // length as the reason.
          const double most = 100 * std::min(n.FindNotchRatioForLength(), 33.0);
          if (v > most)
            return NotchBetween(QStringLiteral("Ratio"), QStringLiteral("0"), NotchWholeText(most), false) + kNotchEditorCRLF +
                   QStringLiteral("(Length for current Ratio is greater than maximum allowed (") + NotchWholeText(kNotchLongest) +
                   QStringLiteral(").)");
          return {};
        }
        case ndt_Depth: {
          if (v < 1 || v > maxDepth) return tooDeep("Notch Depth", "depth");
          const double forLongest = n.FindNotchDepthForLength(kNotchLongest);
          // Without pitch a seat of any length cuts no depth.
          if (forLongest <= 0) return QStringLiteral("Can't applied a birdsmouth notch to a member with No pitch");
          // The depth limit was checked above, so a refusal here means that the longest notch sets
          // the lower limit. With a maximum depth of 80 and 60 for the longest notch, 90 gets the
          // depth message and 70 gets this one.
          const double limit = std::min(maxDepth, forLongest);
          if (v > limit)
            return NotchBetween(QStringLiteral("Birdsmouth Depth"), one, NotchWholeText(limit), false) + kNotchEditorCRLF +
                   QStringLiteral("(Length for current Depth is greater than maximum allowed (") + NotchWholeText(kNotchLongest) +
                   QStringLiteral(").)");
          return {};
        }
        case ndt_Length: {
          if (v < 1 || v > kNotchLongest) return NotchBetween(QStringLiteral("length"), one, NotchWholeText(kNotchLongest), true);
          // The same link seen from the other side: a seat may be no longer than the one that
          // reaches the maximum depth. If that length is 240, an entry of 300 is within the
          // general range but is refused here.
          const double limit = std::min(n.FindNotchLengthForDepth(maxDepth), kNotchLongest);
          if (v > limit)
            return NotchBetween(QStringLiteral("length"), one, NotchWholeText(limit), true) + kNotchEditorCRLF +
                   QStringLiteral("(Depth for current Length is greater than maximum allowed (") + NotchWholeText(maxDepth) +
                   QStringLiteral(").)");
          return {};
        }
      }
      return {};
    case Depth:
      return v < 1 || v > maxDepth ? tooDeep("Depth", "depth") : QString();
    case Diameter:
      return v < 1 || v > maxDepth ? tooDeep("Diameter", "Diameter") : QString();
    case Location: {
      const double limit = LocationLimit(n);
      // Unlike the depth checks, this one compares with the truncated limit: on a length of 4200.6
      // the highest location accepted is 4200, and 4200.3 is refused.
      if (v >= 0 && v <= std::trunc(limit)) return {};
      return NotchBetween(QStringLiteral("Location"), QStringLiteral("0"), NotchWholeText(limit), true) + kNotchEditorCRLF +
             (n.locationAlong() ? QStringLiteral("The maximum Location of notch can only be total length of member.")
                                : QStringLiteral("The maximum Location of notch can only be total base length of member."));
    }
    case SquareLength:
      return v < 1 || v > kNotchLongest ? NotchBetween(QStringLiteral("Length"), one, NotchWholeText(kNotchLongest), true) : QString();
    case TaperLength:
      if (v < 1 || v > kNotchLongest) return NotchBetween(QStringLiteral("Length"), one, NotchWholeText(kNotchLongest), true);
      // Length and inside length limit each other, so the order of entry matters. To go from 300
      // and 200 to 150 and 100, the inside length must be entered first, because 150 is below the
      // stored 200. The lower limit is quoted in full, as a truncated 120.5 would name 120, which
      // is refused.
      if (v < n.inside())
        return NotchBetween(QStringLiteral("Length"), NotchNumber(n.inside()), NotchWholeText(kNotchLongest), true) + kNotchEditorCRLF +
               QStringLiteral("The Length of notch can only be greater or equal to the notch Inside Length.");
      return {};
    case TaperInside:
      if (v < 1 || v > kNotchLongest) return NotchBetween(QStringLiteral("Inside length"), one, NotchWholeText(kNotchLongest), true);
      if (v > n.userLength())
        return NotchBetween(QStringLiteral("Inside length"), one, NotchNumber(n.userLength()), true) + kNotchEditorCRLF +
               QStringLiteral("The Inside Length of notch can only be less or equal to the notch Length.");
      return {};
  }
  return {};
}

// Builds the widgets and connects them, without reading a member; the contents come with
// InitialiseControls. Widgets are given parents on the form, so Qt deletes them with it.
TFormVeskCompMemberNotchEditor::TFormVeskCompMemberNotchEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberNotchEditor"));
  helpKeyword = QStringLiteral("CC_notches");
  auto* main = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(7);
  StringGrid->SetNumbered(true);
  const char* const headings[] = {"", "", "Name", "Type", "Label", "Top", "Stud"};
  // Column 0 holds the row numbers and gets no heading from the loop below. The width 0 at Name
  // means no fixed width, since that column stretches over the space left.
  const int widths[] = {20, 20, 0, 85, 50, 30, 30};
  for (int c = 1; c < 7; ++c) {
    StringGrid->SetHeading(c, QLatin1String(headings[c]));
    if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  }
  for (int c = 0; c < 7; ++c)
    if (widths[c] > 0) StringGrid->SetColumnWidthPx(c, widths[c]);
  StringGrid->SetStretchColumn(gc_Name);
  StringGrid->setMinimumHeight(140);
  top->addWidget(StringGrid, 1);
  auto* buttons = new QVBoxLayout;
  // The list holds the addresses of the member pointers because the loop itself creates the
  // buttons. In a dialog push buttons are auto-default, so without setAutoDefault(false) Enter in
  // a value box could press one of them.
  for (auto [button, caption] : {std::pair{&btnAdd, "&Add"}, {&btnCopy, "Co&py"}, {&btnDelete, "&Delete"},
                                 {&btnEdit, "Edit"}}) {
    *button = new QPushButton(QString::fromUtf8(caption), PanelMain);
    (*button)->setAutoDefault(false);
    buttons->addWidget(*button);
  }
  buttons->addStretch();
  top->addLayout(buttons);
  main->addLayout(top);

  auto* lower = new QHBoxLayout;
  pcNotch = new QStackedWidget(PanelMain);
  pcNotch->setObjectName(QStringLiteral("pcNotch"));
  auto page = [this](const char* name) {
    auto* w = new QWidget(pcNotch);
    w->setObjectName(QLatin1String(name));
    pcNotch->addWidget(w);
    return w;
  };
  // Makes a caption in column 0 and a value box in column 1. Enter and loss of focus both end in
  // ValueLeft, which may therefore run twice for one entry; the second run finds the value
  // unchanged and stores nothing.
  auto box = [this](QWidget* parent, QGridLayout* grid, int row, const char* name, const char* caption) {
    auto* l = new QLabel(QLatin1String(caption), parent);
    grid->addWidget(l, row, 0);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    grid->addWidget(e, row, 1);
    connect(e, &QLineEdit::editingFinished, this, [this, e] { ValueLeft(e); });
    return e;
  };
  auto check = [](QWidget* parent, QGridLayout* grid, int row, const char* caption) {
    auto* c = new QCheckBox(QLatin1String(caption), parent);
    grid->addWidget(c, row, 0, 1, 2);
    return c;
  };
  auto align = [](QWidget* parent, QGridLayout* grid, int row, const char* caption) {
    grid->addWidget(new QLabel(QLatin1String(caption), parent), row, 0);
    auto* c = new QComboBox(parent);
    c->addItems(kNotchAlignments);
    grid->addWidget(c, row, 1);
    return c;
  };
  auto segments = [](QWidget* parent, QGridLayout* grid, int row) {
    grid->addWidget(new QLabel(QStringLiteral("Segments"), parent), row, 0);
    auto* s = new QSpinBox(parent);
    s->setRange(1, 8);
    grid->addWidget(s, row, 1);
    return s;
  };
  tsBirdsmouth = page("tsBirdsmouth");
  {
    auto* g = new QGridLayout(tsBirdsmouth);
    auto* def = new QGroupBox(QStringLiteral(" Define notch as "), tsBirdsmouth);
    def->setObjectName(QStringLiteral("gbDefinition"));
    auto* dl = new QHBoxLayout(def);
    rbRatio = new QRadioButton(QStringLiteral("% depth"), def);
    rbDepth = new QRadioButton(QStringLiteral("Actual depth"), def);
    rbLength = new QRadioButton(QStringLiteral("Length"), def);
    for (QRadioButton* r : {rbRatio, rbDepth, rbLength}) dl->addWidget(r);
    g->addWidget(def, 0, 0, 1, 2);
    ebValue = box(tsBirdsmouth, g, 1, "ebValue", "Ratio (%)");
    // Fetches the caption that the box helper has just put in row 1, column 0, because
    // ShowSelectedNotch changes its text with the definition. If the value box moves to another
    // row, this position must move too.
    lbValue = qobject_cast<QLabel*>(g->itemAtPosition(1, 0)->widget());
    g->addWidget(new QLabel(QStringLiteral("Notch over support"), tsBirdsmouth), 2, 0);
    cbSupport = new QComboBox(tsBirdsmouth);
    cbSupport->setObjectName(QStringLiteral("cbSupport"));
    g->addWidget(cbSupport, 2, 1);
    g->setRowStretch(3, 1);
  }
  tsRound = page("tsRound");
  {
    auto* g = new QGridLayout(tsRound);
    ebRoundDepth = box(tsRound, g, 0, "ebRoundDepth", "Depth (mm)");
    ebRoundLocation = box(tsRound, g, 1, "ebRoundLocation", "Location (mm)");
    ebDiameter = box(tsRound, g, 2, "ebDiameter", "Diameter (mm)");
    chbRoundAlong = check(tsRound, g, 3, "Location along");
    chbRoundOther = check(tsRound, g, 4, "From bottom");
    cbRoundAlign = align(tsRound, g, 5, "Hor alignement");
    g->setRowStretch(6, 1);
  }
  tsSquare = page("tsSquare");
  {
    auto* g = new QGridLayout(tsSquare);
    ebSquareLength = box(tsSquare, g, 0, "ebSquareLength", "Length (mm)");
    ebSquareDepth = box(tsSquare, g, 1, "ebSquareDepth", "Depth (mm)");
    ebSquareLocation = box(tsSquare, g, 2, "ebSquareLocation", "Location (mm)");
    chbSquareAlong = check(tsSquare, g, 3, "Location along");
    cbSquareAlign = align(tsSquare, g, 4, "Hor alignment");
    sebSquareSegments = segments(tsSquare, g, 5);
    chbSquareOther = check(tsSquare, g, 6, "From bottom");
    g->setRowStretch(7, 1);
  }
  tsTaper = page("tsTaper");
  {
    auto* g = new QGridLayout(tsTaper);
    ebTaperLength = box(tsTaper, g, 0, "ebTaperLength", "Length (mm)");
    ebTaperDepth = box(tsTaper, g, 1, "ebTaperDepth", "Depth (mm)");
    ebTaperLocation = box(tsTaper, g, 2, "ebTaperLocation", "Location (mm)");
    ebTaperInside = box(tsTaper, g, 3, "ebTaperInside", "Inside length (mm)");
    chbTaperAlong = check(tsTaper, g, 4, "Location along");
    cbTaperAlign = align(tsTaper, g, 5, "Hor alignement");
    sebTaperSegments = segments(tsTaper, g, 6);
    chbTaperOther = check(tsTaper, g, 7, "From bottom");
    g->setRowStretch(8, 1);
  }
  lower->addWidget(pcNotch);
  PanelPicture = new QFrame(PanelMain);
  PanelPicture->setObjectName(QStringLiteral("PanelPicture"));
  PanelPicture->setAutoFillBackground(true);
  auto* picture = new QVBoxLayout(PanelPicture);
  picture->setContentsMargins(1, 1, 1, 1);
  pbMain = new TVeskCompPaintBoxView(PanelPicture);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(260, 200);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { PaintNotch(); };
  picture->addWidget(pbMain);
  lower->addWidget(PanelPicture, 1);
  main->addLayout(lower);

  // Radio buttons and lists act on the selected notch at once.
  const std::pair<QRadioButton*, NotchDefinitionTypeSet> definitions[] = {
      {rbRatio, ndt_Ratio}, {rbDepth, ndt_Depth}, {rbLength, ndt_Length}};
  // The clicked signal comes from the user and not from setChecked, so showing a notch does not
  // write its definition back. The binding d is copied by name because C++17 lambdas cannot
  // capture a structured binding directly.
  for (auto [r, d] : definitions)
    connect(r, &QRadioButton::clicked, this, [this, d = d] {
      // The definition is stored before the refresh, which takes the caption, the text and the
      // unit of the value box from it.
      if (VeskCompMemberNotchClass* n = selectedNotch()) n->setDefinitionType(d);
      ShowSelectedNotch();
    });
  // The activated signal is sent for a user's choice only, so setCurrentIndex in ShowSelectedNotch
  // does not come back here. The support number is the item's data, not its index: item 0 holds
  // support 1.
  connect(cbSupport, &QComboBox::activated, this, [this](int index) {
    if (VeskCompMemberNotchClass* n = selectedNotch()) n->setSupportNumber(cbSupport->itemData(index).toInt());
    RefitPicture();
  });
  // The round, square and taper pages each have their own control for the same property. A handler
  // updates the notch but not the twins on the hidden pages; those catch up in ShowSelectedNotch,
  // which also runs when the type changes.
  for (QComboBox* c : {cbRoundAlign, cbSquareAlign, cbTaperAlign})
    connect(c, &QComboBox::activated, this, [this](int index) {
      if (VeskCompMemberNotchClass* n = selectedNotch()) n->setHAlignement(HAlignementTypeSet(ha_Left + index));
      RefitPicture();
    });
  for (QCheckBox* c : {chbRoundAlong, chbSquareAlong, chbTaperAlong})
    connect(c, &QCheckBox::clicked, this, [this](bool on) {
      if (VeskCompMemberNotchClass* n = selectedNotch()) n->setLocationAlong(on);
      RefitPicture();
    });
  for (QCheckBox* c : {chbRoundOther, chbSquareOther, chbTaperOther})
    connect(c, &QCheckBox::clicked, this, [this](bool on) {
      if (VeskCompMemberNotchClass* n = selectedNotch()) n->setOtherSide(on);
      RefitPicture();
    });
  // The number is stored on Enter or when the box loses focus, not at each step of the arrows.
  for (QSpinBox* s : {sebSquareSegments, sebTaperSegments})
    connect(s, &QSpinBox::editingFinished, this, [this, s] {
      if (VeskCompMemberNotchClass* n = selectedNotch()) n->setSegments(s->value());
      RefitPicture();
    });

  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  // Stores an accepted edit as part of the check, so a refused one must return before anything is
  // set. While code fills the grid, or with no notch selected, the edit is accepted and nothing is
  // written.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    VeskCompMemberNotchClass* n = p_Filling ? nullptr : selectedNotch();
    VeskCompMemberClass* m = member();
    if (!n || !m) return TVeskCellVerdict::Accept();
    switch (e.Column) {
      case gc_Name: {
        const QString name = e.Text.trimmed();
        for (int i = 1; i <= m->numberOfMemberNotches(); ++i) {
          const VeskCompMemberNotchClass* other = m->GetMemberNotch(i);
          // The notch itself is skipped, so confirming an unchanged name is no duplicate. The
          // comparison is case-sensitive and uses the trimmed text: "Notch 1 " clashes with "Notch
          // 1", while "notch 1" does not.
          if (other != n && other->name() == name)
            return TVeskCellVerdict::Refuse(QStringLiteral("Notch name \"") + name + QStringLiteral("\" already exists."));
        }
        n->setName(name);
        break;
      }
      case gc_Label:
        n->setNotchLabel(e.Text);
        break;
      case gc_Type:
        if (e.Index >= 0 && e.Index < kNotchTypes.size()) n->setNotchType(NotchTypeSet(e.Index));
        // Queued, because the grid is still in the middle of its edit here; the page changes once
        // control is back in the event loop.
        QMetaObject::invokeMethod(this, [this] { ShowSelectedNotch(); }, Qt::QueuedConnection);
        break;
      case gc_Apply: n->setToApply(e.Checked); break;
      case gc_Top: n->setApplyOnTop(e.Checked); break;
      case gc_Stud: n->setIsWallStud(e.Checked); break;
      default: break;
    }
    RefitPicture();
    return TVeskCellVerdict::Accept();
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
    // The signal also comes when only the column changes, and then the pages already show the
    // right notch.
    if (!p_Filling && row != previous) ShowSelectedNotch();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { ActionAddExecute(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { ActionCopyExecute(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { ActionDeleteExecute(); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { ActionEditExecute(); });
  resize(640, 440);
}

void TFormVeskCompMemberNotchEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // The snapshot has to be taken before the user can edit, since the handlers change the member at
  // once and not on OK.
  TakeSnapshot(urest_VeskMember);
  VeskCompMemberClass* m = member();
  setWindowTitle(QStringLiteral("Member notch editor (") + (m ? m->markName() : QString()) + QStringLiteral(")"));
  // The k-th support that is not free is item k.
  cbSupport->clear();
  if (m) {
    int k = 0;
    // Supports that are held, free and held give the items 1 and 2: the free one uses up no
    // number, so 2 stands for the third support. This number is what the notch stores.
    for (const VeskCompNotchSupport& s : m->notchSupports(true))
      if (!s.free) ++k, cbSupport->addItem(QString::number(k), k);
  }
  // A beam's far side is its right-hand end.
  const QString other = m && m->isColumn() ? QStringLiteral("From bottom") : QStringLiteral("From RHS");
  for (QCheckBox* c : {chbRoundOther, chbSquareOther, chbTaperOther}) c->setText(other);
  FillGrid();
  // Also needed for a member without notches: it leads to ShowSelectedNotch, which then disables
  // the pages and the buttons.
  SelectRow(1);
}

// Null when there is no member, no current row (-1 becomes 0) or a row beyond the member's
// notches. The last case arises while grid and member differ: after the last of three notches is
// removed, the current row is still 3 and only two are left.
VeskCompMemberNotchClass* TFormVeskCompMemberNotchEditor::selectedNotch() const {
  const VeskCompMemberClass* m = member();
  const int row = StringGrid->currentRow() + 1;
  return m && row >= 1 && row <= m->numberOfMemberNotches() ? m->GetMemberNotch(row) : nullptr;
}

void TFormVeskCompMemberNotchEditor::FillRow(int row) {
  const VeskCompMemberNotchClass* n = member() ? member()->GetMemberNotch(row) : nullptr;
  if (!n) return;
  const int r = row - 1;
  StringGrid->SetCheckCell(r, gc_Apply, n->toApply());
  StringGrid->SetTextCell(r, gc_Name, n->name());
  StringGrid->SetDropDownCell(r, gc_Type, kNotchTypes, int(n->notchType()));
  StringGrid->SetTextCell(r, gc_Label, n->notchLabel());
  StringGrid->SetCheckCell(r, gc_Top, n->applyOnTop());
  StringGrid->SetCheckCell(r, gc_Stud, n->isWallStud());
}

// Changing the row count and the cells can set off the grid's signals, and p_Filling makes the
// handlers ignore them. It is a plain flag, so FillGrid and SelectRow must run one after the
// other: nested, the inner one would clear it too early.
void TFormVeskCompMemberNotchEditor::FillGrid() {
  p_Filling = true;
  const int n = member() ? member()->numberOfMemberNotches() : 0;
  StringGrid->SetDataRowCount(n);
  for (int row = 1; row <= n; ++row) FillRow(row);
  p_Filling = false;
}

// Takes a row from 1; 0 and 1 both select the first. The notch is shown by a direct call because
// currentCellChanged may not come at all: after a deletion the same row can hold another notch.
void TFormVeskCompMemberNotchEditor::SelectRow(int row) {
  p_Filling = true;
  StringGrid->SelectCell(std::max(0, row - 1), gc_Name);
  p_Filling = false;
  ShowSelectedNotch();
}

void TFormVeskCompMemberNotchEditor::ShowSelectedNotch() {
  VeskCompMemberNotchClass* n = selectedNotch();
  const bool any = n != nullptr;
  QWidget* pages[] = {tsBirdsmouth, tsRound, tsSquare, tsTaper};
  // The type is used as an index, so pages must be in the order of NotchTypeSet. With no notch the
  // birdsmouth page stands in, disabled.
  pcNotch->setCurrentWidget(any ? pages[int(n->notchType())] : tsBirdsmouth);
  for (QWidget* p : pages) EnableContainerControls(p, any);
  pcNotch->setEnabled(any);
  if (any) {
    const QSignalBlocker b1(rbRatio), b2(rbDepth), b3(rbLength);
    rbRatio->setChecked(n->definitionType() == ndt_Ratio);
    rbDepth->setChecked(n->definitionType() == ndt_Depth);
    rbLength->setChecked(n->definitionType() == ndt_Length);
    lbValue->setText(n->definitionType() == ndt_Ratio   ? QStringLiteral("Ratio (%)")
                     : n->definitionType() == ndt_Depth ? QStringLiteral("Actual depth (mm)")
                                                        : QStringLiteral("Length (mm)"));
    // Boxes on the hidden pages are filled too, so a change of type finds them up to date.
    for (QLineEdit* e : {ebValue, ebRoundDepth, ebRoundLocation, ebDiameter, ebSquareLength, ebSquareDepth,
                         ebSquareLocation, ebTaperLength, ebTaperDepth, ebTaperLocation, ebTaperInside})
      e->setText(ValueText(e));
    // A support number that is not in the list gives -1, which leaves the box without a selection;
    // the notch keeps its number.
    const int support = cbSupport->findData(n->supportNumber());
    cbSupport->setCurrentIndex(support);
    // A value outside the three alignments is shown as the nearest one: one below ha_Left gives
    // -1, which is clamped to 0. The notch itself is not changed.
    for (QComboBox* c : {cbRoundAlign, cbSquareAlign, cbTaperAlign})
      c->setCurrentIndex(std::clamp(int(n->HAlignement()) - int(ha_Left), 0, 2));
    for (QCheckBox* c : {chbRoundAlong, chbSquareAlong, chbTaperAlong})
      SetCheckBoxSilently(c, n->locationAlong() ? Qt::Checked : Qt::Unchecked);
    for (QCheckBox* c : {chbRoundOther, chbSquareOther, chbTaperOther})
      SetCheckBoxSilently(c, n->otherSide() ? Qt::Checked : Qt::Unchecked);
    for (QSpinBox* s : {sebSquareSegments, sebTaperSegments}) SetSpinEditSilently(s, n->segments());
  }
  UpdateActions();
  RefitPicture();
}

// Gives the text a box should hold for the stored value; ValueLeft also uses it to detect a change
// and to undo a refused entry. The 15 digits hide binary rounding: a ratio of 0.29 times 100 is
// 28.999999999999996 and reads 29.
QString TFormVeskCompMemberNotchEditor::ValueText(QLineEdit* box) const {
  const VeskCompMemberNotchClass* n = selectedNotch();
  if (!n) return {};
  if (box == ebValue)
    return NotchNumber(n->definitionType() == ndt_Ratio   ? 100 * n->ratio()
                  : n->definitionType() == ndt_Depth ? n->depth()
                                                     : n->userLength());
  if (box == ebRoundDepth || box == ebSquareDepth || box == ebTaperDepth) return NotchNumber(n->depth());
  if (box == ebDiameter) return NotchNumber(n->diameter());
  if (box == ebSquareLength || box == ebTaperLength) return NotchNumber(n->userLength());
  if (box == ebTaperInside) return NotchNumber(n->inside());
  // What remains are the three location boxes, which show the notch's own text and not a plain
  // number.
  return n->locationStr();
}

// Handles the end of an entry in any value box: read it, stop if it is unchanged, check it, then
// store it or put the old text back.
void TFormVeskCompMemberNotchEditor::ValueLeft(QLineEdit* box) {
  VeskCompMemberNotchClass* n = selectedNotch();
  if (!n || p_Filling) return;
  const QString text = box->text().trimmed();
  using R = CompNotchEntryRules;
  const bool location = box == ebRoundLocation || box == ebSquareLocation || box == ebTaperLocation;
  double value = 0;
  QString refusal;
  if (location) {
    // Leaving a location box untouched ends here. Otherwise the text is turned into a number for
    // the limit check only; what gets stored further down is the text.
    if (text.compare(n->locationStr(), Qt::CaseInsensitive) == 0) return;
    value = n->GetLocationFromString(text);
    refusal = R::Refusal(*n, R::Location, value);
  } else {
    // Any finite number is read; the notch's limits decide.
    const TVeskNumberRule any = TVeskNumberRule::Between(QString(), -std::numeric_limits<double>::max(),
                                                         std::numeric_limits<double>::max());
    if (!any.Read(text, value)) {
      refusal = QStringLiteral("'") + text + QStringLiteral("' is not a valid number.");
    } else {
      const double stored = ValueText(box).toDouble();
      // An unchanged value is tidied, so that 25.0 becomes 25, and neither checked nor stored.
      // Passing through a box therefore brings up no message, even if its stored value no longer
      // fits the limits.
      if (std::fabs(value - stored) <= 1e-6) {
        box->setText(ValueText(box));
        return;
      }
      const R::Box kind = box == ebValue                 ? R::BirdsmouthValue
                          : box == ebDiameter            ? R::Diameter
                          : box == ebSquareLength        ? R::SquareLength
                          : box == ebTaperLength         ? R::TaperLength
                          : box == ebTaperInside         ? R::TaperInside
                                                         : R::Depth;
      refusal = R::Refusal(*n, kind, value);
    }
  }
  if (!refusal.isEmpty()) {
    Teller().Tell(refusal);
    box->setText(ValueText(box));
    return;
  }
  if (location) {
    n->setLocationStr(text);
  } else if (box == ebValue) {
    // The box shows a percentage and the notch holds a fraction: 25 is stored as 0.25. The limits
    // were checked on the percentage.
    if (n->definitionType() == ndt_Ratio)
      n->setRatio(value / 100);
    else if (n->definitionType() == ndt_Depth)
      n->setDepth(value);
    else
      n->setUserLength(value);
  } else if (box == ebDiameter) {
    n->setDiameter(value);
  } else if (box == ebSquareLength || box == ebTaperLength) {
    n->setUserLength(value);
  } else if (box == ebTaperInside) {
    n->setInside(value);
  } else {
    n->setDepth(value);
  }
  // The text is read back from the notch, so the box shows what is now stored and not what was
  // typed.
  box->setText(ValueText(box));
  RefitPicture();
}

void TFormVeskCompMemberNotchEditor::UpdateActions() {
  const bool any = selectedNotch() != nullptr;
  btnAdd->setEnabled(member() != nullptr);
  btnCopy->setEnabled(any);
  btnDelete->setEnabled(any);
  btnEdit->setEnabled(any);
  btnOK->setEnabled(member() != nullptr);
}

void TFormVeskCompMemberNotchEditor::AddNotch(VeskCompMemberNotchClass* copyOf) {
  VeskCompMemberClass* m = member();
  if (!m) return;
  VeskCompMemberNotchClass* n = m->CreateAndAddMemberNotch();
  if (copyOf) copyOf->PastePropertiesTo(n, false);
  // Named after the paste, so a copy ends up with a new name whatever the paste carried over. The
  // grid is filled next, because the new row must exist before it can be selected.
  n->setName(m->GetNextMemberNotchName(QStringLiteral("Notch")));
  FillGrid();
  SelectRow(m->numberOfMemberNotches());
}

void TFormVeskCompMemberNotchEditor::ActionAddExecute() { AddNotch(nullptr); }

void TFormVeskCompMemberNotchEditor::ActionCopyExecute() {
  if (VeskCompMemberNotchClass* source = selectedNotch()) AddNotch(source);
}

void TFormVeskCompMemberNotchEditor::ActionDeleteExecute() {
  VeskCompMemberClass* m = member();
  VeskCompMemberNotchClass* n = selectedNotch();
  if (!m || !n) return;
  const VeskSystemDataClass* s = veskSystemData();
  // Without settings there is no prompt and the notch is removed directly.
  if (s && s->systemData.ConfirmToDelete) {
    const QString question =
        QStringLiteral("Are you sure you wish to delete %s\n\n(See Set>System>Preferences>General to remove this prompt)")
            .replace(QStringLiteral("%s"), QStringLiteral("the selected notch?"));
    if (MessageDialogDimmed(this, nullptr, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  }
  const int row = StringGrid->currentRow() + 1;
  m->RemoveMemberNotch(n);
  FillGrid();
  // The selection stays on the same row, which now holds the next notch. Deleting row 3 of 3
  // selects row 2; deleting the only notch gives 1, and ShowSelectedNotch then finds none.
  SelectRow(std::min(row, std::max(1, m->numberOfMemberNotches())));
}

void TFormVeskCompMemberNotchEditor::ActionEditExecute() {
  VeskCompMemberNotchClass* n = selectedNotch();
  if (!n) return;
  TFormVeskCompMemberNotchPropertiesEditor properties(this);
  properties.notch = n;
  properties.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // The dimmer is up only while the dialog runs, and it is released however the dialog is closed.
  ShowDimmer();
  properties.exec();
  ReleaseDimmer();
}

void TFormVeskCompMemberNotchEditor::RefitPicture() {
  if (const VeskCompMemberNotchClass* n = selectedNotch()) {
    TVeskRectF world = n->boundingRect();
    world.NormalizeRect();
    // Room round the member piece for its break symbols and dimensions.
    const float margin = 0.2f * std::max(world.Right - world.Left, world.Top - world.Bottom);
    // Top is the larger value here. A rectangle from 0 to 400 across and from -100 to 100 in
    // height gets a margin of 80 and becomes -80 to 480 by -180 to 180. As the margin follows the
    // longer side, a rectangle with no width but a height of 200 still gains a width of 80.
    world.Create(world.Left - margin, world.Top + margin, world.Right + margin, world.Bottom - margin);
    // A rectangle without extent either way has no margin and is skipped; the paint box keeps its
    // previous world.
    if (world.Right - world.Left > 1e-6 && world.Top - world.Bottom > 1e-6) pbMain->box().setWorldRect(world);
  }
  // Without a notch there is nothing to draw: an empty panel. The paint box
  // stays shown, keeping its size for the next notch's picture.
  ShowCompPicturePanel(*PanelPicture, nullptr, selectedNotch() != nullptr, PictureBackground());
  // Only asks for a repaint; the drawing happens later in PaintNotch, which looks up the selected
  // notch again.
  pbMain->update();
}

QColor TFormVeskCompMemberNotchEditor::PictureBackground() const {
  const VeskSystemDataClass* s = veskSystemData();
  return s ? TColorToQColor(s->systemData.BackgroundColour) : palette().color(QPalette::Base);
}

void TFormVeskCompMemberNotchEditor::PaintNotch() {
  TVeskPaintBox& box = pbMain->box();
  // Without a notch the box is cleared in the panel's window colour, so it cannot be told from the
  // panel around it.
  box.setColor(QColorToTColor(selectedNotch() ? PictureBackground() : PanelPicture->palette().color(QPalette::Window)));
  box.Clear(true);
  // The detail of the member piece round the notch, in the frame of the
  // notch's bounding rectangle (not the notch where it lies on the member).
  if (const VeskCompMemberNotchClass* n = selectedNotch()) n->Draw(box, n, VeskDrawSettingsFrom(veskSystemData()));
  box.UpdateScreen();
}

void TFormVeskCompMemberNotchEditor::ActionOKExecute() {
  // With no member there is nothing to validate and the check passes. Otherwise the member's own
  // validation of its notches decides, with this form as the parent it is given.
  AcceptAfterCheck([this] {
    const VeskCompMemberClass* m = member();
    return !m || m->ValidateMemberNotches(this, veskSystemData(), true);
  });
}

// The member argument is unused: the form works on what member() returns after InitialiseData. The
// host is dimmed just for the time the dialog runs, and the result is true only when it was
// accepted.
bool RunCompMemberNotchEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompMemberNotchEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  host.Dim(true);
  const bool ok = dialog.exec() == QDialog::Accepted;
  host.Dim(false);
  return ok;
}
