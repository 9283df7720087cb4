#pragma once
// The answers of recent requests whose answer is a function of the request alone (the
// search, the flow computation, the catalogue, the offices and the page: nothing dated,
// nothing painted), kept so that a duty asked again, such as the page's typical duty,
// is answered without searching again and without waiting for a worker. Bounded in
// entries and in the size of what each keeps.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "web/api.h"

namespace web {

class AnswerCache {
 public:
  explicit AnswerCache(std::size_t entries = 1024);

  // Whether the request's answer may be kept: its route's answers depend on nothing
  // else (Route::Pure), and the request is small enough to be a key.
  static bool Keeps(const ApiRequest& request);
  std::optional<ApiResponse> Find(const ApiRequest& request);
  // Keeps the answer (if small enough), forgetting the least recently used beyond the bound.
  void Keep(const ApiRequest& request, const ApiResponse& answer);

 private:
  struct Shard {
    std::mutex Mutex;
    std::list<std::pair<std::string, std::shared_ptr<const ApiResponse>>> Recent;  // most recent first
    std::unordered_map<std::string, decltype(Recent)::iterator> ByKey;
  };
  static constexpr std::size_t kShards = 16;
  static std::string KeyOf(const ApiRequest& request);
  Shard& ShardOf(const std::string& key);

  std::size_t perShard_;
  Shard shards_[kShards];
};

}  // namespace web
