/*
 * Edits one bar group in place, reached through the reinforcement's current group.
 * setReinforcement binds the group and hands its subgroups and end conditions to the frames;
 * InitialiseControls, which must come after it, saves the group to a memory stream and loads the
 * controls. Combo boxes and number boxes write to the group directly, and ApplyPages shows the
 * pages and fields that suit the chosen types. OK checks the group and recalculates its bars,
 * while any other close reads the stream back into the same object.
 */
#include "FormVeskCompReinforcementGroupEditor.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <limits>

#include "LongitudinalBarGroup.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementData.h"
#include "VeskMessageDialogs.h"

namespace {

// Kept as double because the number boxes work in double, which holds every 32-bit whole number
// exactly.
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

// Pages are numbered in the order of these calls, and ApplyPages opens them by enum value, so the
// calls must follow the order of the enum.
QWidget* Page(QStackedWidget* stack) {
  auto* page = new QWidget(stack);
  stack->addWidget(page);
  return page;
}

}  // namespace

TFormVeskCompReinforcementGroupEditor::TFormVeskCompReinforcementGroupEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompReinforcementGroupEditor"));
  setWindowTitle(QStringLiteral("Reinforcement group editor"));
  helpKeyword.clear();
  auto* main = new QVBoxLayout(PanelMain);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(QStringLiteral("Group name"), PanelMain));
  ebGroupName = new QLineEdit(PanelMain);
  ebGroupName->setObjectName(QStringLiteral("ebGroupName"));
  nameRow->addWidget(ebGroupName, 1);
  main->addLayout(nameRow);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  main->addWidget(pcMain, 1);

  // ---- "Group" ----
  auto* groupPage = new QWidget(pcMain);
  auto* g = new QGridLayout(groupPage);
  cbShapeType = new QComboBox(groupPage);
  cbShapeType->setObjectName(QStringLiteral("cbShapeType"));
  // The item index is cast to the enum when chosen and back in LoadControls, so the order of the
  // items is the order of the enum values. The same holds for the other three combo boxes.
  cbShapeType->addItems({QStringLiteral("Line"), QStringLiteral("Rectangle"), QStringLiteral("Round")});
  cbPositionType = new QComboBox(groupPage);
  cbPositionType->setObjectName(QStringLiteral("cbPositionType"));
  cbPositionType->addItems({QStringLiteral("Reference Point"), QStringLiteral("Cover Points"), QStringLiteral("Center Point")});
  cbStartPositionType = new QComboBox(groupPage);
  cbStartPositionType->setObjectName(QStringLiteral("cbStartPositionType"));
  cbStartPositionType->addItems(
      {QStringLiteral("Top Left"), QStringLiteral("Top Right"), QStringLiteral("Bottom Left"), QStringLiteral("Bottom Right")});
  lblStartPositionType = new QLabel(QStringLiteral("Start position type"), groupPage);
  g->addWidget(new QLabel(QStringLiteral("Group shape type"), groupPage), 0, 0);
  g->addWidget(cbShapeType, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Group position type"), groupPage), 1, 0);
  g->addWidget(cbPositionType, 1, 1);
  g->addWidget(lblStartPositionType, 2, 0);
  g->addWidget(cbStartPositionType, 2, 1);

  using B = ReinforcementNumberBoxes;
  const auto coordinate = [](const char* q) { return [q] { return B::WholeBetween(QString::fromLatin1(q), kInt32Min, kInt32Max); }; };
  // Makes the getter and setter of one axis from a point property of the group; x picks X,
  // otherwise Y. The getter shows 0 without a group, while the setter needs one.
  const auto point = [this](TPoint (LongitudinalBarGroupClass::*get)() const,
                            void (LongitudinalBarGroupClass::*set)(const TPoint&), bool x) {
    return std::pair<std::function<double()>, std::function<void(double)>>{
        [this, get, x] { return p_Group ? double(x ? (p_Group->*get)().X : (p_Group->*get)().Y) : 0; },
        [this, get, set, x](double v) {
          // The whole point is read, changed on one axis and written back, so the other axis keeps
          // its value: X typed as 120 turns (100, 50) into (120, 50). The rule's 32-bit limits
          // keep the cast in range.
          TPoint p = (p_Group->*get)();
          (x ? p.X : p.Y) = std::int32_t(v);
          (p_Group->*set)(p);
        }};
  };
  pcPosition = new QStackedWidget(groupPage);
  pcPosition->setObjectName(QStringLiteral("pcPosition"));
  // Builds one titled pair of X and Y boxes. ex and ey are references to the form's own pointers,
  // filled here, and name goes into the object names: "CoverBL" gives ebCoverBLX and ebCoverBLY.
  const auto pointBox = [&](QWidget* page, QGridLayout* grid, int row, const QString& caption, QLineEdit*& ex,
                            QLineEdit*& ey, const char* name, TPoint (LongitudinalBarGroupClass::*get)() const,
                            void (LongitudinalBarGroupClass::*set)(const TPoint&)) {
    auto* box = new QGroupBox(caption, page);
    auto* bg = new QGridLayout(box);
    auto [gx, sx] = point(get, set, true);
    auto [gy, sy] = point(get, set, false);
    ex = p_Numbers.Add(box, QStringLiteral("eb%1X").arg(QLatin1String(name)), coordinate("X"), gx, sx);
    ey = p_Numbers.Add(box, QStringLiteral("eb%1Y").arg(QLatin1String(name)), coordinate("Y"), gy, sy);
    bg->addWidget(new QLabel(QStringLiteral("X"), box), 0, 0);
    bg->addWidget(ex, 0, 1);
    bg->addWidget(new QLabel(QStringLiteral("mm"), box), 0, 2);
    bg->addWidget(new QLabel(QStringLiteral("Y"), box), 1, 0);
    bg->addWidget(ey, 1, 1);
    bg->addWidget(new QLabel(QStringLiteral("mm"), box), 1, 2);
    grid->addWidget(box, row, 0);
  };
  {
    QWidget* ref = Page(pcPosition);
    auto* rg = new QGridLayout(ref);
    pointBox(ref, rg, 0, QStringLiteral(" Reference point "), ebReferenceX, ebReferenceY, "Reference",
             &LongitudinalBarGroupClass::referencePoint, &LongitudinalBarGroupClass::setReferencePoint);
    QWidget* cover = Page(pcPosition);
    auto* cg = new QGridLayout(cover);
    pointBox(cover, cg, 0, QStringLiteral(" Bottom/Left cover point "), ebCoverBLX, ebCoverBLY, "CoverBL",
             &LongitudinalBarGroupClass::coverPointBL, &LongitudinalBarGroupClass::setCoverPointBL);
    pointBox(cover, cg, 1, QStringLiteral(" Top/Right cover point "), ebCoverTRX, ebCoverTRY, "CoverTR",
             &LongitudinalBarGroupClass::coverPointTR, &LongitudinalBarGroupClass::setCoverPointTR);
    // Still added though empty, because the center point type opens page 2.
    Page(pcPosition);  // the centre point needs nothing
  }
  g->addWidget(pcPosition, 3, 0, 1, 2);

  auto* locationBox = new QGroupBox(QStringLiteral(" Group location type "), groupPage);
  auto* lg = new QGridLayout(locationBox);
  cbLocationType = new QComboBox(locationBox);
  cbLocationType->setObjectName(QStringLiteral("cbLocationType"));
  cbLocationType->addItems({QStringLiteral("Fit Full"), QStringLiteral("Start Length"), QStringLiteral("Offset")});
  lg->addWidget(cbLocationType, 0, 0, 1, 3);
  pcLocation = new QStackedWidget(locationBox);
  pcLocation->setObjectName(QStringLiteral("pcLocation"));
  // An empty page 0 for Fit Full, which keeps Start Length at page 1 and Offset at page 2.
  Page(pcLocation);
  {
    // Start and length are finite and lie on the span, as the group's own
    // check wants them: a typed "nan" or a negative length would run the
    // bars backwards and count them nowhere.
    QWidget* startLength = Page(pcLocation);
    auto* sg = new QGridLayout(startLength);
    // lengthMax is read each time the rule is made, since there is no group yet while the
    // constructor runs. Without a group the only value allowed is 0.
    const auto onSpan = [this](const char* q) {
      return [this, q] { return TVeskNumberRule::Between(QString::fromLatin1(q), 0, p_Group ? p_Group->lengthMax() : 0); };
    };
    ebStart = p_Numbers.Add(startLength, QStringLiteral("ebStart"), onSpan("Start"),
                            [this] { return p_Group ? p_Group->start() : 0; }, [this](double v) { p_Group->setStart(v); }, 1);
    ebLength = p_Numbers.Add(startLength, QStringLiteral("ebLength"), onSpan("Length"),
                             [this] { return p_Group ? p_Group->length() : 0; }, [this](double v) { p_Group->setLength(v); }, 1);
    int row = 0;
    for (auto [caption, e] : {std::pair{"Start", ebStart}, std::pair{"Length", ebLength}}) {
      sg->addWidget(new QLabel(QString::fromLatin1(caption), startLength), row, 0);
      sg->addWidget(e, row, 1);
      sg->addWidget(new QLabel(QStringLiteral("mm"), startLength), row++, 2);
    }
    QWidget* offsets = Page(pcLocation);
    auto* og = new QGridLayout(offsets);
    // Offsets are whole and may be negative, from -1000 to 1000, so the cast to 32 bits loses
    // nothing.
    ebStartOffset = p_Numbers.Add(
        offsets, QStringLiteral("ebGroupStartOffset"), [] { return B::WholeBetween(QStringLiteral("Start Offset"), -1000, 1000); },
        [this] { return p_Group ? p_Group->startOffset() : 0; }, [this](double v) { p_Group->setStartOffset(std::int32_t(v)); });
    ebEndOffset = p_Numbers.Add(
        offsets, QStringLiteral("ebGroupEndOffset"), [] { return B::WholeBetween(QStringLiteral("End Offset"), -1000, 1000); },
        [this] { return p_Group ? p_Group->endOffset() : 0; }, [this](double v) { p_Group->setEndOffset(std::int32_t(v)); });
    row = 0;
    for (auto [caption, e] : {std::pair{"Start", ebStartOffset}, std::pair{"End", ebEndOffset}}) {
      og->addWidget(new QLabel(QString::fromLatin1(caption), offsets), row, 0);
      og->addWidget(e, row, 1);
      og->addWidget(new QLabel(QStringLiteral("mm"), offsets), row++, 2);
    }
  }
  lg->addWidget(pcLocation, 1, 0, 1, 3);
  g->addWidget(locationBox, 4, 0, 1, 2);

  gbDimensions = new QGroupBox(QStringLiteral(" Group dimensions "), groupPage);
  auto* dg = new QGridLayout(gbDimensions);
  const auto size = [](const char* q) { return [q] { return B::WholeBetween(QString::fromLatin1(q), 0, kInt32Max); }; };
  // For a round group this same value is the diameter; ApplyPages changes the label and hides the
  // width.
  ebDepth = p_Numbers.Add(gbDimensions, QStringLiteral("ebDepth"), size("Depth"),
                          [this] { return p_Group ? p_Group->depth() : 0; }, [this](double v) { p_Group->setDepth(v); });
  ebWidth = p_Numbers.Add(gbDimensions, QStringLiteral("ebWidth"), size("Width"),
                          [this] { return p_Group ? p_Group->width() : 0; }, [this](double v) { p_Group->setWidth(v); });
  lblDepth = new QLabel(QStringLiteral("Depth"), gbDimensions);
  lblWidth = new QLabel(QStringLiteral(" Width"), gbDimensions);
  dg->addWidget(lblDepth, 0, 0);
  dg->addWidget(ebDepth, 0, 1);
  dg->addWidget(lblWidth, 1, 0);
  dg->addWidget(ebWidth, 1, 1);
  g->addWidget(gbDimensions, 5, 0, 1, 2);
  g->setRowStretch(6, 1);
  pcMain->addTab(groupPage, QStringLiteral("Group"));

  // ---- "Bars" and "End conditions" ----
  pcMaterial = new QTabWidget(pcMain);
  pcMaterial->setObjectName(QStringLiteral("pcMaterial"));
  // The same order as the subgroup types: setReinforcement casts the index to BarSubgroupTypeSet,
  // and ApplyPages hides tabs 1 to 3 by number.
  const char* sides[5] = {"Bottom", "Left", "Top", "Right", "User"};
  for (int i = 0; i < 5; ++i) {
    sideFrames[i] = new TFrameVeskReinforcementDataEditor(pcMaterial);
    sideFrames[i]->setObjectName(QStringLiteral("Frame%1Data").arg(QLatin1String(sides[i])));
    pcMaterial->addTab(sideFrames[i], QString::fromLatin1(sides[i]));
  }
  pcMain->addTab(pcMaterial, QStringLiteral("Bars"));
  pcEndConditions = new QTabWidget(pcMain);
  pcEndConditions->setObjectName(QStringLiteral("pcEndConditions"));
  leftEndFrame = new TFrameVeskReinforcementGroupEndConditionsEditor(pcEndConditions);
  rightEndFrame = new TFrameVeskReinforcementGroupEndConditionsEditor(pcEndConditions);
  pcEndConditions->addTab(leftEndFrame, QStringLiteral("Left"));
  pcEndConditions->addTab(rightEndFrame, QStringLiteral("Right"));
  pcMain->addTab(pcEndConditions, QStringLiteral("End conditions"));

  p_Numbers.teller = [this] { return TVeskEntryTeller{this, veskSystemData(), helpKeyword, ignoreValidate}; };
  connect(ebGroupName, &QLineEdit::editingFinished, this, [this] { LeaveName(); });
  // activated fires only for a choice by the user, not for setCurrentIndex, so loading the
  // controls writes nothing to the group. The shape is stored first because ApplyPages reads it
  // back from the group.
  connect(cbShapeType, &QComboBox::activated, this, [this](int i) {
    if (!p_Group) return;
    p_Group->setShapeType(BarGroupShapeTypeSet(i));
    RefreshFrames();
    ApplyPages();
  });
  connect(cbPositionType, &QComboBox::activated, this, [this](int i) {
    if (!p_Group) return;
    p_Group->setGroupPositionType(BarGroupPositionTypeSet(i));
    ApplyPages();
  });
  connect(cbStartPositionType, &QComboBox::activated, this, [this](int i) {
    if (p_Group) p_Group->setStartPositionType(BarStartPositionTypeSet(i));
  });
  connect(cbLocationType, &QComboBox::activated, this, [this](int i) {
    if (!p_Group) return;
    p_Group->setGroupLocationType(BarGroupLocationTypeSet(i));
    ApplyPages();
  });
  resize(420, 560);
}

void TFormVeskCompReinforcementGroupEditor::setReinforcement(VeskCompReinforcementClass* value) {
  p_Reinforcement = value;
  // The group is fixed here, so the caller makes it current first; a later change of the current
  // group does not reach this dialog.
  p_Group = value ? value->currentBarGroup() : nullptr;
  for (int i = 0; i < 5; ++i) {
    sideFrames[i]->setLongitudinalBarGroup(p_Group);
    sideFrames[i]->setReinforcementData(p_Group ? p_Group->GetSubgroup(BarSubgroupTypeSet(i)) : nullptr);
  }
  leftEndFrame->setEndConditions(p_Group ? p_Group->leftEndConditions() : nullptr);
  rightEndFrame->setEndConditions(p_Group ? p_Group->rightEndConditions() : nullptr);
}

void TFormVeskCompReinforcementGroupEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The group itself, in place: the reinforcement editor that opened this
  // one keeps pointers to it and its siblings.
  p_Snapshot = VeskMemoryStream();
  // Without a group the stream stays empty, and done takes a size of 0 to mean that there is
  // nothing to put back.
  if (p_Group) {
    p_Group->StoreSaveData();
    p_Group->SaveIt(p_Snapshot);
  }
  // The casts give the two kinds of frame one base type for the loop. The frames must be set up
  // before LoadControls, which refreshes them.
  for (TFrameVeskBaseEmptyEditor* f : {static_cast<TFrameVeskBaseEmptyEditor*>(sideFrames[0]), static_cast<TFrameVeskBaseEmptyEditor*>(sideFrames[1]),
                                       static_cast<TFrameVeskBaseEmptyEditor*>(sideFrames[2]), static_cast<TFrameVeskBaseEmptyEditor*>(sideFrames[3]),
                                       static_cast<TFrameVeskBaseEmptyEditor*>(sideFrames[4]), static_cast<TFrameVeskBaseEmptyEditor*>(leftEndFrame),
                                       static_cast<TFrameVeskBaseEmptyEditor*>(rightEndFrame)}) {
    f->helpKeyword = helpKeyword;
    f->InitialiseDataOnly(veskJob(), veskModel(), veskSystemData());
  }
  LoadControls();
  pcMain->setCurrentIndex(0);
  pcMaterial->setCurrentIndex(0);
  pcEndConditions->setCurrentIndex(0);
}

void TFormVeskCompReinforcementGroupEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  if (result == QDialog::Accepted || !p_Group || p_Snapshot.size() == 0) return;
  // Writing left the position at the end of the stream, so it is wound back before reading.
  p_Snapshot.Seek(0);
  p_Group->RestoreItUndoRedo(p_Snapshot);
  p_Group->FixUp();
}

// Each frame keeps its own ignoreValidate, so a change on the form has to be copied to all seven.
void TFormVeskCompReinforcementGroupEditor::DoOnIgnoreValidateChanged() {
  for (TFrameVeskReinforcementDataEditor* f : sideFrames) f->ignoreValidate = ignoreValidate;
  leftEndFrame->ignoreValidate = rightEndFrame->ignoreValidate = ignoreValidate;
}

void TFormVeskCompReinforcementGroupEditor::LoadControls() {
  {
    const QSignalBlocker block(ebGroupName);
    ebGroupName->setText(p_Group ? p_Group->name() : QString());
  }
  for (auto [box, value] : {std::pair{cbShapeType, p_Group ? int(p_Group->shapeType()) : -1},
                            std::pair{cbPositionType, p_Group ? int(p_Group->groupPositionType()) : -1},
                            std::pair{cbStartPositionType, p_Group ? int(p_Group->startPositionType()) : -1},
                            std::pair{cbLocationType, p_Group ? int(p_Group->groupLocationType()) : -1}}) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(value);
  }
  p_Numbers.Show(p_Group != nullptr);
  ApplyPages();
  RefreshFrames();
  for (QWidget* w : {static_cast<QWidget*>(ebGroupName), static_cast<QWidget*>(cbShapeType),
                     static_cast<QWidget*>(cbPositionType), static_cast<QWidget*>(cbLocationType)})
    w->setEnabled(p_Group != nullptr);
  btnOK->setEnabled(p_Group != nullptr);
}

void TFormVeskCompReinforcementGroupEditor::RefreshFrames() {
  for (TFrameVeskReinforcementDataEditor* f : sideFrames) f->RefreshControls();
  leftEndFrame->RefreshControls();
  rightEndFrame->RefreshControls();
}

// Fits the pages and fields to the types stored in the group, so it has to run after each change
// of shape, position or location type.
void TFormVeskCompReinforcementGroupEditor::ApplyPages() {
  if (!p_Group) return;
  const BarGroupShapeTypeSet shape = p_Group->shapeType();
  const BarGroupPositionTypeSet position = p_Group->groupPositionType();
  // A line or a circle has no sides to tell apart: its bars are edited in the first tab, renamed
  // for the shape, and tabs 1 to 3 appear only for a rectangle.
  pcMaterial->setTabText(0, shape == bgt_Line ? QStringLiteral("Line") : shape == bgt_Circle ? QStringLiteral("Circle")
                                                                                             : QStringLiteral("Bottom"));
  for (int i = 1; i <= 3; ++i) pcMaterial->setTabVisible(i, shape == bgt_Rectangle);
  pcMaterial->setTabVisible(4, true);
  // The open tab may be a side that was just hidden; tab 0 is shown for every shape.
  if (!pcMaterial->isTabVisible(pcMaterial->currentIndex())) pcMaterial->setCurrentIndex(0);
  // The start corner is asked for only when a line is placed by cover points; another shape or
  // position type hides it.
  const bool start = shape == bgt_Line && position == gpt_CoverPoints;
  lblStartPositionType->setVisible(start);
  cbStartPositionType->setVisible(start);
  pcPosition->setCurrentIndex(int(position));
  gbDimensions->setVisible(position != gpt_CoverPoints);
  // A line shows the width only, a circle the depth only under the label Diameter, and a rectangle
  // both.
  for (QWidget* w : {static_cast<QWidget*>(lblDepth), static_cast<QWidget*>(ebDepth)}) w->setVisible(shape != bgt_Line);
  for (QWidget* w : {static_cast<QWidget*>(lblWidth), static_cast<QWidget*>(ebWidth)}) w->setVisible(shape != bgt_Circle);
  lblDepth->setText(shape == bgt_Circle ? QStringLiteral("Diameter") : QStringLiteral("Depth"));
  pcLocation->setCurrentIndex(int(p_Group->groupLocationType()));
}

// Runs when the name box loses the focus or Return is pressed. The text is trimmed first, so
// spaces alone count as empty and " A " is stored as "A".
void TFormVeskCompReinforcementGroupEditor::LeaveName() {
  if (!p_Group) return;
  const QString name = ebGroupName->text().trimmed();
  // The search below is given p_Group as well, so that the group's own name does not count as a
  // duplicate and leaving the box unchanged is accepted.
  QString refusal;
  if (name.isEmpty())
    refusal = QStringLiteral("No group name has been entered");
  else if (p_Reinforcement && p_Reinforcement->BarGroupNameAlreadyExists(name, p_Group))
    refusal = QStringLiteral("The group name '") + name + QStringLiteral("' already exists in the list.");
  if (refusal.isEmpty()) {
    p_Group->setName(name);
    return;
  }
  {
    // The group's present name goes back into the box before the message shows, so a further
    // editingFinished tests that name and not the refused one.
    const QSignalBlocker block(ebGroupName);
    ebGroupName->setText(p_Group->name());
  }
  // ignoreValidate silences only the message; the refused name is dropped either way.
  if (!ignoreValidate) ShowMessageDialog(this, nullptr, refusal, helpKeyword);
  ebGroupName->setFocus();
}

void TFormVeskCompReinforcementGroupEditor::ActionOKExecute() {
  if (!p_Group) return;
  // Losing the focus makes the name box and number boxes deliver what is still being typed, so the
  // check sees it.
  if (!btnOK->hasFocus()) btnOK->setFocus(Qt::OtherFocusReason);
  if (p_Group->ValidateAllData(this, veskSystemData(), QString(), true)) {
    // The bars are worked out from checked data, and the reinforcement's list is updated after
    // them, before the dialog closes. After CloseAnyway the entries are kept but this step is left
    // out.
    p_Group->RecalculateBars();
    if (p_Reinforcement) p_Reinforcement->UpdateBarList();
    accept();
  } else if (CloseAnyway()) {
    accept();
  }
}
