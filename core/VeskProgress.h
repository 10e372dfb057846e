#pragma once
// Progress of long operations (loading, saving, calculating all members),
// shown by the window that owns it as a caption with a percentage and a bar.
// The window installs a painter; without one nothing is shown.
#include <QString>
#include <functional>

class VeskProgressClass {
 public:
  using Painter = std::function<void(const QString& message, int ratio)>;

  VeskProgressClass() = default;
  explicit VeskProgressClass(Painter painter) : p_Painter(std::move(painter)) {}
  virtual ~VeskProgressClass() = default;

  const QString& caption() const { return p_Caption; }
  void setCaption(const QString& value) {
    if (value != p_Caption) p_Caption = value;
  }
  int min() const { return p_Min; }
  void setMin(int value) { p_Min = value; p_RatioValid = false; }
  int max() const { return p_Max; }
  void setMax(int value) { p_Max = value; p_RatioValid = false; }
  int position() const { return p_Position; }
  void setPosition(int value) { p_Position = value; p_RatioValid = false; }

  // Percentage done: 100 when the range is empty.
  int ratio() const;
  // The message panel's text: caption, "..." and the percentage.
  QString MessageText() const;
  // Shows the current state at once.
  virtual void Update();

  void setPainter(Painter painter) { p_Painter = std::move(painter); }

 private:
  Painter p_Painter;
  QString p_Caption;
  int p_Min = 0;
  int p_Max = 100;
  int p_Position = 0;
  mutable int p_Ratio = 0;
  mutable bool p_RatioValid = false;
};

// Sets caption and range and shows position 0; does nothing without a reporter.
// A minimum or maximum of 0 or below keeps the previous one.
void StartProgress(VeskProgressClass* progress, const QString& caption, int minimum, int maximum);
void SetProgressPosition(VeskProgressClass* progress, int position);
// Position + 1, back to the minimum past the maximum; does nothing without a
// reporter.
void StepProgress(VeskProgressClass* progress);
