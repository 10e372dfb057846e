#pragma once
// What the wall definition and wall void editors of the bracing library
// share: the library of the job model, the snapshot command each pushes,
// the write of the library at OK, the colour boxes, the whole-number
// fields and the pictures the library names.
#include <QFrame>
#include <QImage>
#include <QString>

#include <functional>

#include "VeskNumberEntry.h"
#include "VeskObject.h"  // TColor

class IVeskJobModel;
class QLineEdit;
class QTextEdit;
class TFormVeskBaseEmptyEditor;
class VeskBracingCommonDataCollectionClass;
class VeskBracingModelClass;
class VeskSystemDataClass;

namespace bracing_library_editing {

VeskBracingModelClass* BracingModelOf(IVeskJobModel* jobModel);
VeskBracingCommonDataCollectionClass* LibraryOf(IVeskJobModel* jobModel);

// Pushes the dialog's one snapshot command of the kind and takes it.
void RecordSnapshot(TFormVeskBaseEmptyEditor& dialog, int editorsType);

// Writes the bracing library when it is modified, under the saving window.
// A failure is told with the file and the reason, and answers false: the
// dialog stays open and nothing is lost.
bool SaveLibrary(QWidget* owner, IVeskJobModel* jobModel, VeskSystemDataClass* settings);

// A picture path a library file names: a relative one is taken in the
// database folder; only a regular file of limited size is read.
QString ResolvedPicturePath(const QString& path, VeskSystemDataClass* settings);
QImage LoadLibraryPicture(const QString& path, VeskSystemDataClass* settings);

// A whole number of millimetres (or a count) read from an edit, told and
// refused with the field's name and limits when it is not one.
bool ReadWholeField(QLineEdit* edit, const QString& field, double low, double high, QObject* owner,
                    const VeskSystemDataClass* settings, const QString& helpKeyword, std::int32_t& value);

// A picture file chosen in the file dialog, which starts in the program's
// folder; empty when none was chosen.
QString ChoosePictureFile(QWidget* owner, const QString& caption, const QString& programPath);

// A right-aligned edit of one number.
QLineEdit* NumberField(QWidget* parent, const char* objectName);
// Notes keep their line breaks as "#13#10" in the library.
QString NotesText(const QString& stored);
QString StoredNotes(const QString& text);
// The name and then the notes through the spell checker, the corrections
// put back into the boxes.
void SpellCheckNameAndNotes(QWidget* owner, QLineEdit* name, QTextEdit* notes, bool explicitCheck);

// A box painted solid in its colour; a click asks for another one, which
// is given to the box and to onChosen.
class TVeskColorBox : public QFrame {
  Q_OBJECT
 public:
  explicit TVeskColorBox(QWidget* parent = nullptr);
  TColor color() const { return p_Color; }
  void setColor(TColor value);
  std::function<void(TColor)> onChosen;
  // The colour dialog; a test puts its own answer in place.
  static std::function<bool(QWidget* owner, TColor& color)>& Chooser();
  void Choose();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TColor p_Color = 0;
};

// A picture drawn stretched over the whole box with a border; an empty box
// without one.
class TVeskPictureBox : public QFrame {
  Q_OBJECT
 public:
  explicit TVeskPictureBox(QWidget* parent = nullptr);
  void setPicture(const QImage& picture);
  const QImage& picture() const { return p_Picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage p_Picture;
};

}  // namespace bracing_library_editing
