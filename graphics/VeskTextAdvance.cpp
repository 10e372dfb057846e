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
#include <mutex>
#include <utility>
#include <vector>

#include "VeskFontUtils.h"

namespace {

// Counts the changes of the installed fonts (application fonts added or
// removed, system fonts changed); every kept value older than that is gone.
std::atomic<std::uint64_t> g_FontGeneration{0};

// The application the counter is connected to; read on every call, so the
// lock below is taken only when a new application is met.
std::atomic<const QCoreApplication*> g_WatchedApp{nullptr};

// Connects the counter to the running GUI application once; false without one.
bool WatchInstalledFonts() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return false;
  if (g_WatchedApp.load(std::memory_order_acquire) == app) return true;
  static QMutex mutex;
  QMutexLocker lock(&mutex);
  if (g_WatchedApp.load(std::memory_order_relaxed) != app) {
    QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { ++g_FontGeneration; });
    // Kept fonts go before the application's font engines do.
    qAddPostRoutine(ForgetKeptTextFonts);
    ++g_FontGeneration;
    g_WatchedApp.store(app, std::memory_order_release);
  }
  return true;
}

// The advances of one font at one resolution.
struct AdvanceSlot {
  QFont font;
  int dpi = 0;  // the resolution QFontMetricsF takes from the device
  QHash<QString, double> advances;
};

struct AdvanceStore;

// Every thread's store, so the fonts of all of them can be let go.
struct AdvanceStores {
  std::mutex lock;
  std::vector<AdvanceStore*> stores;
};
AdvanceStores& AllStores() {
  static AdvanceStores all;
  return all;
}

// A few fonts, the last used first; a line seldom uses more than three.
// Its own thread locks it on every use, uncontended but for the moment the
// fonts of all threads are let go.
struct AdvanceStore {
  static constexpr std::size_t MaxFonts = 8;
  static constexpr qsizetype MaxTexts = 4096;
  std::mutex lock;
  std::uint64_t generation = 0;
  std::vector<AdvanceSlot> kept;
  std::vector<std::pair<QFont, bool>> outline;

  AdvanceStore() {
    AdvanceStores& all = AllStores();
    std::lock_guard guard(all.lock);
    all.stores.push_back(this);
  }
  ~AdvanceStore() {
    AdvanceStores& all = AllStores();
    std::lock_guard guard(all.lock);
    std::erase(all.stores, this);
  }
  AdvanceStore(const AdvanceStore&) = delete;
  AdvanceStore& operator=(const AdvanceStore&) = delete;

  void Forget() {
    kept.clear();
    outline.clear();
  }

  void Refresh() {
    const std::uint64_t now = g_FontGeneration.load(std::memory_order_relaxed);
    if (now == generation) return;
    generation = now;
    Forget();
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

// This thread's store, locked and up to date.
struct HeldStore {
  std::unique_lock<std::mutex> guard;
  AdvanceStore& store;
  HeldStore() : guard(t_Advances.lock), store(t_Advances) {
    WatchInstalledFonts();
    store.Refresh();
  }
};

int MetricsDpi(const QPaintDevice* device) {
  // As QFontMetricsF(font, device) picks it; no device: the font's own.
  return device ? device->logicalDpiY() : -1;
}

}  // namespace

double TextAdvance(const QFont& font, const QPaintDevice* device, const QString& text) {
  if (text.isEmpty()) return 0;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return QFontMetricsF(font, device).horizontalAdvance(text);
  HeldStore held;
  AdvanceSlot& slot = held.store.Slot(font, MetricsDpi(device));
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
  HeldStore held;
  AdvanceStore& store = held.store;
  for (const auto& [known, outline] : store.outline)
    if (known == font) return outline;
  QFont drawn(font);
  drawn.setFamily(QFontInfo(font).family());
  const bool outline = IsTrueTypeFont(drawn);
  if (store.outline.size() >= AdvanceStore::MaxFonts) store.outline.erase(store.outline.begin());
  store.outline.emplace_back(font, outline);
  return outline;
}

void ForgetKeptTextFonts() {
  AdvanceStores& all = AllStores();
  std::lock_guard guard(all.lock);
  for (AdvanceStore* store : all.stores) {
    std::lock_guard held(store->lock);
    store->Forget();
  }
  ++g_FontGeneration;
}

std::size_t KeptTextFonts() {
  std::lock_guard guard(t_Advances.lock);
  return t_Advances.kept.size();
}
