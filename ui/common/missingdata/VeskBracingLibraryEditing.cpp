#include "VeskBracingLibraryEditing.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

#include "BracingItemViews.h"
#include "VeskAddictSpellEdit.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskColor.h"
#include "VeskDescriptionEditor.h"
#include "VeskExceptions.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

namespace bracing_library_editing {

VeskBracingModelClass* BracingModelOf(IVeskJobModel* jobModel) {
  return VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(jobModel));
}

VeskBracingCommonDataCollectionClass* LibraryOf(IVeskJobModel* jobModel) {
  VeskBracingModelClass* model = BracingModelOf(jobModel);
  return model ? model->bracingLibrary() : nullptr;
}

void RecordSnapshot(TFormVeskBaseEmptyEditor& dialog, int editorsType) {
  auto* job = dynamic_cast<VeskObjectClass*>(dialog.veskModel());
  auto* command = dialog.undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, editorsType),
                                                    dialog.undoLimit());
  command->SetUndoValue(job);
}

bool SaveLibrary(QWidget* owner, IVeskJobModel* jobModel, VeskSystemDataClass* settings) {
  VeskBracingModelClass* model = BracingModelOf(jobModel);
  if (!model || !model->bracingLibrary() || !model->bracingLibrary()->modified()) return true;
  const QString file = settings ? settings->dataBaseSystemPath() + VeskBracingCommonDataCollectionClass::FileName
                                : QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName);
  return SaveCommonDataOrTell(owner, model, settings, QStringLiteral("bracing library"), file);
}

QString ResolvedPicturePath(const QString& path, VeskSystemDataClass* settings) {
  const QString trimmed = path.trimmed();
  if (trimmed.isEmpty() || QFileInfo(trimmed).isAbsolute() || !settings) return trimmed;
  return QDir(settings->dataBaseSystemPath()).filePath(trimmed);
}

QImage LoadLibraryPicture(const QString& path, VeskSystemDataClass* settings) {
  return LoadTexturePicture(ResolvedPicturePath(path, settings));
}

bool ReadWholeField(QLineEdit* edit, const QString& field, double low, double high, QObject* owner,
                    const VeskSystemDataClass* settings, const QString& helpKeyword, std::int32_t& value) {
  const TVeskNumberRule rule = TVeskNumberRule::Between(field, low, high, true);
  double read = 0;
  if (rule.Read(edit->text().trimmed(), read)) {
    value = std::int32_t(read);
    return true;
  }
  TVeskEntryTeller{owner, settings, helpKeyword, false}.Tell(rule.message);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
  return false;
}

QString ChoosePictureFile(QWidget* owner, const QString& caption, const QString& programPath) {
  const QString start = programPath.isEmpty() ? QCoreApplication::applicationDirPath() : programPath;
  return QFileDialog::getOpenFileName(owner, caption, start,
                                      QStringLiteral("Images (*.bmp *.jpg *.jpeg *.png *.gif)"));
}

QLineEdit* NumberField(QWidget* parent, const char* objectName) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(objectName));
  e->setMaximumWidth(90);
  e->setAlignment(Qt::AlignRight);
  return e;
}

QString NotesText(const QString& stored) { return QString(stored).replace(QStringLiteral("#13#10"), QStringLiteral("\n")); }

QString StoredNotes(const QString& text) {
  return text.trimmed().replace(QStringLiteral("\n"), QStringLiteral("#13#10"));
}

void SpellCheckNameAndNotes(QWidget* owner, QLineEdit* name, QTextEdit* notes, bool explicitCheck) {
  const QStringList checked = SpellCheckTexts(owner, {name->text(), notes->toPlainText()}, explicitCheck);
  if (checked.size() < 2) return;
  name->setText(checked.at(0));
  notes->setPlainText(checked.at(1));
}

TVeskColorBox::TVeskColorBox(QWidget* parent) : QFrame(parent) {
  setMinimumSize(40, 20);
  setCursor(Qt::PointingHandCursor);
}

void TVeskColorBox::setColor(TColor value) {
  p_Color = value;
  update();
}

std::function<bool(QWidget*, TColor&)>& TVeskColorBox::Chooser() {
  static std::function<bool(QWidget*, TColor&)> chooser = [](QWidget* owner, TColor& color) {
    const QColor chosen = QColorDialog::getColor(TColorToQColor(color), owner);
    if (!chosen.isValid()) return false;
    color = QColorToTColor(chosen);
    return true;
  };
  return chooser;
}

void TVeskColorBox::Choose() {
  TColor chosen = p_Color;
  if (!isEnabled() || !Chooser() || !Chooser()(window(), chosen)) return;
  setColor(chosen);
  if (onChosen) onChosen(chosen);
}

void TVeskColorBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), TColorToQColor(p_Color));
}

void TVeskColorBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Choose();
  QFrame::mouseReleaseEvent(event);
}

TVeskPictureBox::TVeskPictureBox(QWidget* parent) : QFrame(parent) { setMinimumSize(120, 120); }

void TVeskPictureBox::setPicture(const QImage& picture) {
  p_Picture = picture;
  update();
}

void TVeskPictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (p_Picture.isNull()) return;
  painter.drawImage(rect(), p_Picture);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace bracing_library_editing
