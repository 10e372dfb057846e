#pragma once
// The deflection profiles of the beam/column common library (a limit and a
// span-to-deflection ratio per K1 value, 0 leaving a heading's own value)
// and, per timber profile of the current mark, the profile it uses.
#include <QPushButton>
#include <QTextEdit>

#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"
#include "VeskNumberEntry.h"
#include "VeskPendingEditCommand.h"

class VeskCompCommonDataCollectionClass;
class VeskCompDeflectionClass;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskCompTimberProfileClass;

// The profile list's rules, without a window.
struct CompDeflectionProfileRules {
  // A limit is a finite number 0 to 300 mm, a ratio a whole number 0 to
  // 2000 (the factors editor's ranges); 0 keeps the heading's value.
  static const TVeskNumberRule& LimitRule();
  static const TVeskNumberRule& RatioRule();
  static QString NameRefusal(const VeskCompCommonDataCollectionClass& library, const VeskCompDeflectionClass* named,
                             const QString& text);
  // A timber profile refers to it: it stays.
  static bool InUse(const VeskCompDeflectionClass& profile);
  static QString InUseMessage() {
    return QStringLiteral("Selected deflection profile has been used and can not be deleted.");
  }
  static VeskCompDeflectionClass* Copy(VeskCompCommonDataCollectionClass& library, VeskCompDeflectionClass& source);
};

class TFormVeskCompDeflectionProfilesEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompDeflectionProfilesEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  VeskCompCommonDataCollectionClass* library() const;
  VeskCompDeflectionClass* ProfileOfRow(int row) const;  // 1-based
  VeskCompDeflectionClass* selectedProfile() const;
  void SelectRow(int row);
  void AddProfile();
  void CopyProfile();
  void DeleteProfile();

  // The notes through the spell checker, then stored in the profile.
  void SpellCheckNotes();

  TVeskCellGrid *StringGridProfiles = nullptr, *StringGridData = nullptr;
  QTextEdit* reNotes = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  VeskCompModelClass* compModel() const;
  void FillProfiles();
  void FillData();
  // Stores the notes, checked first when the settings ask and the text
  // changed since it was last checked.
  void StoreNotes();
  QString p_CheckedNotes;
  void UpdateActions();
  bool p_Filling = false;
};

class TFormVeskCompAlternativeDeflectionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompAlternativeDeflectionEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  VeskCompMemberClass* member() const;
  // The library's profiles by name, then "nil".
  QStringList DeflectionItems() const;
  // Row 1-based; the item by its index in DeflectionItems.
  void ChooseDeflection(int row, int item);
  VeskCompTimberProfileClass* selectedProfile() const;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnDeflectionProfiles = nullptr;

 protected:
  // OK leaves one mark command on the window's stack.
  void done(int result) override;

 private:
  void FillGrid();
  bool p_Filling = false;
  VeskPendingEditCommand p_MemberEdit;
};

// The alternative deflection editor on the current mark; true after OK.
bool RunCompAlternativeDeflectionEditor(QWidget* parent, VeskObjectClass* job, IVeskJobModel* model,
                                        VeskSystemDataClass* settings);
