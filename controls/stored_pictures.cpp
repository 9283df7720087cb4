/*
 * Passes decoded pictures from a worker thread to their takers through a map of futures keyed by
 * resource name. Preloading registers the futures before its thread starts, so Take finds an entry
 * even while its picture is still being decoded. The mutex guards the map, not the decoding.
 */
#include "controls/stored_pictures.h"

#include <QCoreApplication>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace stored_pictures {
namespace {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}
// The preloaded pictures no control has taken yet.
std::map<QString, std::future<QImage>>& Pending() {
  static std::map<QString, std::future<QImage>> pending;
  return pending;
}

// Takes the entry out under the lock and leaves the waiting to the caller, so a slow decode does
// not block other users of the map.
std::optional<std::future<QImage>> Claim(const QString& resource) {
  const std::lock_guard lock(Mutex());
  auto found = Pending().find(resource);
  if (found == Pending().end()) return std::nullopt;
  std::future<QImage> future = std::move(found->second);
  Pending().erase(found);
  return future;
}

}  // namespace

Preloading::Preloading(const QStringList& resources) {
  Q_ASSERT(QCoreApplication::instance());
  std::vector<std::promise<QImage>> promises(static_cast<size_t>(resources.size()));
  {
    const std::lock_guard lock(Mutex());
    for (size_t i = 0; i < promises.size(); ++i)
      Pending().insert_or_assign(resources[static_cast<qsizetype>(i)], promises[i].get_future());
  }
  thread_ = std::thread([resources, promises = std::move(promises)]() mutable {
    for (size_t i = 0; i < promises.size(); ++i) promises[i].set_value(QImage(resources[static_cast<qsizetype>(i)]));
  });
}

Preloading::~Preloading() {
  // Joined first, since destroying a joinable std::thread ends the program.
  thread_.join();
  const std::lock_guard lock(Mutex());
  Pending().clear();
}

QImage Take(const QString& resource) {
  if (std::optional<std::future<QImage>> preloaded = Claim(resource)) return preloaded->get();
  return QImage(resource);
}

QStringList Untaken() {
  const std::lock_guard lock(Mutex());
  QStringList names;
  for (const auto& [name, image] : Pending()) names << name;
  return names;
}

}  // namespace stored_pictures
