#pragma once
// The base of the small dialogs on one part of a span's section (curved
// beam, crossing and facia data, design factors, plies, concrete limits,
// treatments, lamination). It finds what they edit, keeps their one
// snapshot on their own controller (Cancel and the close button put it
// back) and, on OK, pushes one member command of what they changed on the
// module window's stack, so Undo there takes the dialog's edits back as a
// whole and an earlier member command never silently reverts them. Its
// number boxes all follow the shared range rule.
#include <QLineEdit>
#include <QList>

#include <functional>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskNumberEntry.h"

class QGridLayout;
class QLabel;
class QTabWidget;
class TFrameVeskCompInputEditor;
class VeskCommonMaterialSetClass;
class VeskCommonEditObjectCommand;
class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;

// The objects a section dialog edits, found from the job model: the
// current mark, its frame member (itself for a frame mark, its source for a
// frame-geometry alternative) and the current span of a span kind.
struct VeskCompSectionTarget {
  VeskCompMemberClass* member = nullptr;
  VeskCompMemberClass* frameMember = nullptr;
  VeskCompMemberSpanClass* span = nullptr;
  // The frame member's own material, else the current span's.
  VeskCompMaterialDataClass* materialData() const;
  static VeskCompSectionTarget Of(IVeskJobModel* jobModel);
};

class TFormVeskCompSectionDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSectionDataEditor(QWidget* parent = nullptr);
  ~TFormVeskCompSectionDataEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  const VeskCompSectionTarget& target() const { return p_Target; }
  // Off for a dialog opened from another that records the whole mark on
  // its own OK: a step of the inner one would outlive the outer's Cancel.
  bool recordOnModuleStack = true;

  // One number box: its rule, how to read and write the field, the
  // decimals it shows, and what follows an accepted value.
  struct NumberField {
    QLineEdit* edit = nullptr;
    QLabel* caption = nullptr;
    QLabel* unit = nullptr;
    TVeskNumberRule rule;
    std::function<double()> get;
    std::function<void(double)> set;
    int decimals = 0;
    std::function<void()> after;
    // A range that follows the data (a haunch's depths on its section):
    // asked each time the box is typed in or left.
    std::function<TVeskNumberRule()> ruleNow;
    TVeskNumberRule Rule() const { return ruleNow ? ruleNow() : rule; }
    // A box whose value may be a fraction (a hole's place) keeps its
    // digits: below 1 in the shortest form, else with its decimals.
    bool fractions = false;
    QString Text(double v) const {
      return fractions && v > 0 && v < 1 ? VeskLimitText(v) : QString::number(v, 'f', decimals);
    }
  };
  // A box with the edit's object name; none when there is none.
  QLineEdit* NumberEdit(const QString& name) const;
  // The field of a box; none for another widget.
  NumberField* Field(QLineEdit* edit);
  // Leaving a box: the shared range rule; a refusal is told (unless
  // validation is ignored) and the stored value put back.
  void LeaveNumber(QLineEdit* edit);
  // Shows every box's stored value again.
  void ShowNumbers();
  void ShowNumber(const NumberField& field);
  // The range of a limit pair the data supply: a limit that is not a finite
  // number refuses every value, as no value lies within it.
  static TVeskNumberRule DataRange(const QString& quantity, double low, double high);

 protected:
  // The base clears the controller; then the dialog's snapshot of the kind
  // (none for a dialog that changes no data) and the member's state for
  // the command OK pushes. A dialog opened from another one pushes nothing
  // on OK: the outer dialog's step covers its edits.
  void TakeSnapshot(int editorsKind, bool stepOnOK = true);
  NumberField& AddNumber(QLineEdit* edit, TVeskNumberRule rule, std::function<double()> get,
                         std::function<void(double)> set, int decimals = 2);
  // A box made by MakeUnitBox whose range follows the data; after is run
  // once a value is stored.
  void AddDataNumber(QLineEdit* edit, std::function<TVeskNumberRule()> rule, std::function<double()> get,
                     std::function<void(double)> set, int decimals, std::function<void()> after);
  // The two ends of a span on two pages (haunches, copes): after a failed
  // check of that code the page of the end that fails (the right one only
  // when the left passes); at OK each end's own check with its message,
  // the failing end's page shown.
  int FailingEndPage(int code, VeskCommonMaterialSetClass* left, VeskCommonMaterialSetClass* right);
  bool CheckBothEnds(QTabWidget* pages, VeskCommonMaterialSetClass* left, VeskCommonMaterialSetClass* right);
  // OK: the data's check with its message; a failure asks whether to close
  // anyway.
  void AcceptAfterCheck(const std::function<bool()>& check);
  void SetNumberLabels(QLineEdit* edit, QLabel* caption, QLabel* unit);
  QLineEdit* MakeEdit(const QString& name, const QString& hint = QString());
  TVeskEntryTeller Teller() const;
  // Caption in the system's symbol markup.
  QLabel* SymbolLabel(const QString& markup);
  void done(int result) override;
  void DoOnIgnoreValidateChanged() override;
  // The box's caption and unit in bold while it has the focus, when the
  // settings' ShowFocusColor asks for it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  VeskCompSectionTarget p_Target;
  QList<NumberField> p_Numbers;
  std::unique_ptr<VeskCommonEditObjectCommand> p_MemberCommand;
  // The mark's edit date, which the edits move and Cancel puts back.
  double p_MarkEdited = 0;
  bool p_RestoreMarkEdited = false;
};

// A number box with its caption before it and its unit after it on one
// row of a grid; the labels ride on the box for the focus highlight.
QLineEdit* MakeUnitBox(QWidget* parent, QGridLayout* grid, int row, int column, const QString& name,
                       const QString& caption, const QString& unit);
QWidget* UnitLabelOf(QLineEdit* edit);
QWidget* CaptionLabelOf(QLineEdit* edit);

// Plugs the section dialogs into the launcher table's rows.
void RegisterCompSectionDataDialogs();
