#pragma once
// The tree of named values page texts read, addressed by dotted paths below
// the root ("Client.Name"). Names compare with A to Z folded; the root's
// own name is never part of a path. Not saved: the front model rebuilds it.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class ZuviVeduvPageVariableClass {
 public:
  // With a parent the variable belongs to it (make it with new); freed on
  // its own it leaves the parent's list first.
  explicit ZuviVeduvPageVariableClass(const QString& name, ZuviVeduvPageVariableClass* parent = nullptr);
  ~ZuviVeduvPageVariableClass();
  ZuviVeduvPageVariableClass(const ZuviVeduvPageVariableClass&) = delete;
  ZuviVeduvPageVariableClass& operator=(const ZuviVeduvPageVariableClass&) = delete;

  QString Name;
  QString Description;
  QVariant Value;  // invalid (unassigned) reads as an empty text
  ZuviVeduvPageVariableClass* Parent() const { return p_Parent; }

  // Takes the child over from any other parent.
  void AddChild(ZuviVeduvPageVariableClass* child);
  // Gives the child back to the caller, who then owns it.
  ZuviVeduvPageVariableClass* RemoveChild(ZuviVeduvPageVariableClass* child);
  int GetChildCount() const { return int(p_Children.size()); }
  // 0-based; an index outside the children raises std::out_of_range.
  ZuviVeduvPageVariableClass* GetChild(int i) const;
  ZuviVeduvPageVariableClass* FindChild(const QString& name) const;
  ZuviVeduvPageVariableClass* FindChildPath(const QString& path) const;
  QVariant GetValue(const QString& childPath) const;
  ZuviVeduvPageVariableClass* SetValue(const QString& childPath, const QVariant& value, bool autoCreate);
  ZuviVeduvPageVariableClass* CreateChildPath(const QString& childPath);
  ZuviVeduvPageVariableClass* CreateChild(const QString& childPath, const QVariant& value = QString(),
                                          const QString& description = QString());
  QString FullPath() const;
  // The value as page texts print it.
  static QString ValueText(const QVariant& value);

 private:
  bool ResolvePath(QString& rest, const ZuviVeduvPageVariableClass*& found, const QString& path) const;
  ZuviVeduvPageVariableClass* p_Parent = nullptr;
  std::vector<std::unique_ptr<ZuviVeduvPageVariableClass>> p_Children;
};

// A free copy of a variable with its value and all its children.
std::unique_ptr<ZuviVeduvPageVariableClass> CopyPageVariables(const ZuviVeduvPageVariableClass& from);
// Gives the variable the copy's value and children in place of its own; the
// variable itself stays, so the pages that hold it keep it.
void RestorePageVariables(ZuviVeduvPageVariableClass& to, const ZuviVeduvPageVariableClass& copy);

// The text before the first "." (all of it when there is none); the path
// keeps what follows.
QString SplitFirstName(QString& path);
