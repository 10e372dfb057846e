#pragma once
// The reaction editor: picks, for one load of the current mark, the
// reactions, moments or axial loads of other marks it takes as its
// magnitude, and the multiplier of each combination. What it offers and
// refuses is CompReactionRules; the dialog edits only the load's axis and
// multipliers; Cancel puts the mark back as it opened.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>

#include "CompReactionRules.h"
#include "VeskBaseEditor.h"

class QGridLayout;
class QVBoxLayout;
class IVeskJobModel;
class VeskCompMemberLoadClass;
class VeskSystemDataClass;

// The fifteen multiplier rows beside a reaction grid, under their title:
// a label and an edit per combination, left(i) when edit i is left.
QGridLayout* CompReactionMultiplierRows(QWidget* parent, QLabel*& title,
                                        QLabel* (&labels)[CompReactionRules::Combinations],
                                        QLineEdit* (&edits)[CompReactionRules::Combinations],
                                        const std::function<void(int)>& left);
// A reaction grid: whole rows selected, nothing edited in place.
QTableWidget* NewCompReactionGrid(QWidget* parent);
// A reaction grid cleared to its columns: mark, description and a box
// column per reaction number (one unheaded column for axial loads).
void SetCompReactionGridColumns(QTableWidget* grid, ReactionActionType kind);
// The panel of results under the mouse: its title and a label per
// combination.
QVBoxLayout* CompReactionHoverRows(QWidget* parent, QLabel*& title, QLabel* (&labels)[CompReactionRules::Combinations]);
// The title of that panel by kind.
QString CompReactionHoverTitle(ReactionActionType kind);
// What hovering over a cell of a reaction grid shows: the results of the
// row's mark (none: nothing) at the cell's box (any cell right of the
// description for axial loads) in the labels, by the settings' rounding;
// empty labels elsewhere.
void ShowCompReactionHover(const CompReactionRules& rules, const QTableWidget* grid, const VeskCompMemberClass* member,
                           int row, int column, const VeskSystemDataClass* settings,
                           QLabel* (&labels)[CompReactionRules::Combinations]);
// The member viewer on a mark of a reaction grid: for its time the mark
// stands on the axis with the ticked reaction numbers' supports (its axial
// support when axial is ticked) selected; afterwards its supports are
// deselected and its axis put back. What the viewer left selected: the
// first reaction number (0 for none) and the axial support.
struct CompViewerChoice {
  int number = 0;
  bool axial = false;
};
CompViewerChoice ShowCompReactionMember(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                        VeskSystemDataClass* settings, VeskCompMemberClass& member,
                                        LoadAxisTypeSet axis, ReactionActionType kind, const QList<int>& ticked);

class TFormVeskCompReactionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompReactionEditor(QWidget* parent = nullptr);

  // Set before InitialiseData; read after OK.
  ReactionActionType actionType = rat_Reaction;
  VeskCompMemberLoadClass* currentLoad = nullptr;
  QString selectedMarks;
  QString eccentricity;

  void InitialiseControls() override;

  // The ticked boxes in row order.
  QList<CompReactionPick> Ticked() const;
  // The grid column of a reaction number (column 2 for an axial box).
  static int ColumnOf(int number) { return number < 1 ? 2 : number + 1; }
  QTableWidgetItem* Box(const QString& mark, int number) const;

  QLabel* ReactionLabel = nullptr;
  QTableWidget* StringGrid = nullptr;
  QGroupBox *gbReaction = nullptr, *gbMoment = nullptr;
  QRadioButton *rbGravity = nullptr, *rbLateral = nullptr, *rbAxial = nullptr;
  QRadioButton *rbMomentGravity = nullptr, *rbMomentLateral = nullptr;
  QLineEdit* ebSearch = nullptr;
  QLineEdit* ebEccentricity = nullptr;
  QCheckBox* chbDraftIntersect = nullptr;
  QPushButton* btnMember = nullptr;
  // "Member": the selected row's mark in the member viewer, its ticked
  // supports selected; the support chosen there is ticked (after the loop
  // and heading checks) and the mark is left as it was.
  void ShowMember();
  QLineEdit* ebReactMult[CompReactionRules::Combinations] = {};
  QLabel* lblMult[CompReactionRules::Combinations] = {};
  QLabel* lblCurrent = nullptr;
  // The results under the mouse: the hovered box's mark per combination.
  QLabel* lblSelection = nullptr;
  QLabel* lblValue[CompReactionRules::Combinations] = {};
  // What hovering over a cell shows; row and column of the grid.
  void HoverCell(int row, int column);
  void ClearHover();

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The multiple load editor adds one load per box: no multipliers, no
  // eccentricity and no heading match between its picks.
  bool p_Multiple = false;
  CompReactionRules Rules() const;
  LoadAxisTypeSet p_ChosenAxis = lat_XAxis;

 private:
  LoadAxisTypeSet axis() const;
  void Rebuild(const QList<CompReactionPick>& ticks);
  void BoxChanged(QTableWidgetItem* item);
  void UpdateMultipliers();
  void MultiplierLeft(int i);
  void RadioClicked();
  void Search(const QString& text);

  QList<VeskCompMemberClass*> p_RowMembers;
  bool p_Filling = false;
};
