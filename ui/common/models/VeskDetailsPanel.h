#pragma once
// What the mark and member model details viewers both show: a name, a
// description, notes and a picture, with the picture's path in a status
// bar (elided in the middle when it does not fit), and where each viewer
// keeps its place per module.
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QWidget>

#include "VeskMemberBitmapViewer.h"

class VeskLastScreenPositionClass;
class VeskSystemDataClass;

class TVeskDetailsPanel : public QWidget {
  Q_OBJECT
 public:
  TVeskDetailsPanel(const QString& nameLabel, const QString& descriptionLabel, const QString& notesLabel,
                    QWidget* parent = nullptr);

  QLineEdit* ebMarkName = nullptr;
  QTextEdit* rebDescription = nullptr;
  QTextEdit* rebNotes = nullptr;
  TVeskMemberPictureSurface* pbMemberBitmap = nullptr;

  // Empty texts and no picture for none.
  void Show(const QString* name, const QString& description, const QString& note, const QString& picture);
};

// The status text of a picture path in a panel of the width: the whole
// path when it fits in the width less 5 pixels, else elided in the middle.
QString FittedPath(const QString& path, const QFontMetrics& metrics, int width);
void ShowPathInStatusBar(QLabel* panel, const QString& path);
// The viewers' status bar of one panel as wide as the bar, added at the
// foot of the layout; panel receives the bar's label.
QStatusBar* AddPathStatusBar(QWidget* owner, QBoxLayout* layout, QLabel*& panel);
// 550 x 340 to 825 x 510 pixels, opening at the smallest.
void SetDetailsViewerSizeLimits(QWidget* viewer);

// The stored place of a details viewer of the running module (source or
// destination list), none for an application without one.
enum class VeskDetailsKind { Mark, Model };
VeskLastScreenPositionClass* DetailsViewerPosition(VeskSystemDataClass* settings, VeskDetailsKind kind, bool source);
void RestoreDetailsViewerPosition(QWidget* viewer, const VeskLastScreenPositionClass* position);
void StoreDetailsViewerPosition(const QWidget* viewer, VeskLastScreenPositionClass* position);
