#include "VeskTextAdvance.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPointer>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "VeskFontUtils.h"

namespace {

// Counts the changes of the installed fonts (application fonts added or
// removed, system fonts changed); every kept value older than that is gone.
std::atomic<std::uint64_t> g_FontGeneration{0};

void ForgetKeptFonts();

// Connects the counter to the running GUI application once; false without one.
bool WatchInstalledFonts() {
  static QMutex mutex;
  static QPointer<QGuiApplication> watched;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return false;
  QMutexLocker lock(&mutex);
  if (watched != app) {
    QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { ++g_FontGeneration; });
    // Kept fonts go before the application's font engines do.
    qAddPostRoutine(ForgetKeptFonts);
    watched = app;
    ++g_FontGeneration;
  }
  return true;
}

// The advances of one font at one resolution.
struct AdvanceSlot {
  QFont font;
  int dpi = 0;  // the resolution QFontMetricsF takes from the device
  QHash<QString, double> advances;
};

// A few fonts, the last used first; a line seldom uses more than three.
struct AdvanceStore {
  static constexpr std::size_t MaxFonts = 8;
  static constexpr qsizetype MaxTexts = 4096;
  std::uint64_t generation = 0;
  std::vector<AdvanceSlot> kept;
  std::vector<std::pair<QFont, bool>> outline;

  void Refresh() {
    const std::uint64_t now = g_FontGeneration.load(std::memory_order_relaxed);
    if (now == generation) return;
    generation = now;
    kept.clear();
    outline.clear();
  }

  AdvanceSlot& Slot(const QFont& font, int dpi) {
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (kept[i].dpi != dpi || !(kept[i].font == font)) continue;
      if (i > 0) std::swap(kept[i], kept[0]);
      return kept[0];
    }
    if (kept.size() >= MaxFonts) kept.pop_back();
    kept.insert(kept.begin(), AdvanceSlot{font, dpi, {}});
    return kept[0];
  }
};

thread_local AdvanceStore t_Advances;

void ForgetKeptFonts() {
  t_Advances = AdvanceStore{};
  ++g_FontGeneration;
}

AdvanceStore& Store() {
  WatchInstalledFonts();
  t_Advances.Refresh();
  return t_Advances;
}

int MetricsDpi(const QPaintDevice* device) {
  // As QFontMetricsF(font, device) picks it; no device: the font's own.
  return device ? device->logicalDpiY() : -1;
}

}  // namespace

double TextAdvance(const QFont& font, const QPaintDevice* device, const QString& text) {
  if (text.isEmpty()) return 0;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return QFontMetricsF(font, device).horizontalAdvance(text);
  AdvanceSlot& slot = Store().Slot(font, MetricsDpi(device));
  if (const auto it = slot.advances.constFind(text); it != slot.advances.cend()) return it.value();
  const double advance = QFontMetricsF(font, device).horizontalAdvance(text);
  if (slot.advances.size() >= AdvanceStore::MaxTexts) slot.advances.clear();
  slot.advances.insert(text, advance);
  return advance;
}

int TextAdvancePixels(const QFont& font, const QPaintDevice* device, const QString& text) {
  // The shaped advance is a whole number of 64ths of a pixel, which QFontMetrics
  // rounds halves up; a double holds it exactly.
  return int(std::floor(TextAdvance(font, device, text) + 0.5));
}

bool DrawnAsOutlineFont(const QFont& font) {
  if (!WatchInstalledFonts()) return false;
  AdvanceStore& store = Store();
  for (const auto& [known, outline] : store.outline)
    if (known == font) return outline;
  QFont drawn(font);
  drawn.setFamily(QFontInfo(font).family());
  const bool outline = IsTrueTypeFont(drawn);
  if (store.outline.size() >= AdvanceStore::MaxFonts) store.outline.erase(store.outline.begin());
  store.outline.emplace_back(font, outline);
  return outline;
}
