#pragma once
// What the frame and framing-plan editors, the frame viewer and their
// selection dialogs share: the member panel and list whose entries carry
// their member and state index, the tick grids, the member-level undo
// command, the sorting and the restraint editor's road.
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>

#include "VeskCompMember.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskSettingsScales.h"
#include "VeskUndoRedoEditType.h"

class IVeskJobModel;
class TFrameVeskOpenGLViewer;
class TFrameVeskCompInputEditor;
class VeskCommonEditObjectCommand;
class VeskCompModelClass;
class VeskSystemDataClass;

namespace frame_ui {

inline constexpr int MemberRole = Qt::UserRole;
inline constexpr int StateRole = Qt::UserRole + 1;

inline VeskCompMemberClass* MemberOf(const QListWidgetItem* item) {
  return item ? static_cast<VeskCompMemberClass*>(item->data(MemberRole).value<void*>()) : nullptr;
}

// The entry takes its schedule's colour, struck out when the member is not
// on the schedule and underlined when not in the computations; the
// selected entry shows red through the list's palette.
QListWidgetItem* AddMemberItem(QListWidget* list, VeskCompMemberClass* member);
void StyleMemberEntry(QListWidgetItem& item, const VeskCompMemberClass& member, const QFont& base);
// The entry's state index and its calculation-state picture.
void SetStateIcon(QListWidgetItem& item, int state);
// Selects and shows the member's entry; none when it is not listed.
void SelectMemberItem(QListWidget* list, const VeskCompMemberClass* member);
QPushButton* AddButton(const char* caption, const char* name, QWidget* parent, QLayout* layout);

// The left panel beside a 3D view: "Member :" with the mark in bold red
// over the column the caller fills; the splitter takes the view next.
struct MemberPanel {
  QSplitter* split = nullptr;
  QWidget* left = nullptr;
  QVBoxLayout* column = nullptr;
  QLabel* mark = nullptr;
};
MemberPanel BuildMemberPanel(QWidget* owner);
QListWidget* AddMemberList(const MemberPanel& panel);

// A grid of a numbered column, a text column and a "Select" tick column,
// with at least one row; only the tick can be changed.
// A member list whose selected entry shows red.
void SetSelectedRed(QListWidget* list);

QTableWidget* MakeTickGrid(QWidget* parent, const QString& objectName, const QString& textHeader, int numberWidth);
void ResizeTickGrid(QTableWidget* grid, int rows);
void FillTickRow(QTableWidget* grid, int row, const QString& text, bool ticked);

VeskCompModelClass* CompModelOfJob(IVeskJobModel* jobModel);
// The member list in the order the beam/column window shows it.
void SortCompMembers(VeskCompModelClass* model, VeskSystemDataClass* settings);
// A member-level command on the module's undo controller with its undo
// snapshot taken; none when the editor records no undo.
VeskCommonEditObjectCommand* PushMemberCommand(bool updateUndoRedo, IVeskJobModel* jobModel,
                                               VeskSystemDataClass* settings, VeskUndoRedoEditTypeSet kind);
// The restraint editor on the member; OK is confirmed as the input editor
// confirms it (ConfirmMemberRestraints). True on OK.
bool EditMemberRestraints(TFrameVeskCompInputEditor* editor, VeskCompMemberClass* member);

// The scale panel's view of the user's drawing sizes and the beam/column
// deflection diagram scale.
using SystemDataScales = ::VeskSettingsScales;

// The node, label and line sizes of a frame's 3D view, node size first;
// a change calls back.
void SetUpFrameScales(TFrameScaleSettings* panel, SystemDataScales& scales, VeskSystemDataClass* settings);
// Keeps the scale panel at the view's top right, left of its picture
// button, whenever the view changes size.
void PinScalePanel(TFrameVeskOpenGLViewer* view, TFrameScaleSettings* panel);

}  // namespace frame_ui
