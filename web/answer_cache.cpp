/*
 * Answers a repeated request from a bounded store of recent answers. Keeps decides from the route
 * and the request's size whether the cache applies, and callers must ask it first, as neither Find
 * nor Keep does. Both turn the request into a key, whose hash picks one of 16 shards with its own
 * lock, so threads wait only for others in the same shard.
 */
#include "web/answer_cache.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace web {

namespace {

// A key (method, path, query and body) and an answer's body of at most these sizes are kept.
constexpr std::size_t kMostKeyBytes = 4 * 1024;
constexpr std::size_t kMostAnswerBytes = 32 * 1024;

}  // namespace

// The bound is split evenly: 1024 entries make 64 a shard, and fewer than 16 still make 1.
AnswerCache::AnswerCache(std::size_t entries) : perShard_(std::max<std::size_t>(1, entries / kShards)) {}

bool AnswerCache::Keeps(const ApiRequest& request) {
  const Route* route = FindRoute(request.Method, request.Path);
  if (!route || !route->Pure) return false;
  std::size_t bytes = request.Method.size() + request.Path.size() + request.Body.size();
  for (const auto& [name, value] : request.Query) bytes += name.size() + value.size() + 2;
  return bytes <= kMostKeyBytes;
}

std::string AnswerCache::KeyOf(const ApiRequest& request) {
  // Each part preceded by its length: no two requests share a key.
  std::string key;
  const auto add = [&key](std::string_view part) {
    key += std::to_string(part.size());
    key += ':';
    key += part;
  };
  add(request.Method);
  add(request.Path);
  for (const auto& [name, value] : request.Query) {
    add(name);
    add(value);
  }
  add(request.Body);
  return key;
}

AnswerCache::Shard& AnswerCache::ShardOf(const std::string& key) {
  return shards_[std::hash<std::string>{}(key) % kShards];
}

std::optional<ApiResponse> AnswerCache::Find(const ApiRequest& request) {
  const std::string key = KeyOf(request);
  Shard& shard = ShardOf(key);
  std::lock_guard lock(shard.Mutex);
  const auto found = shard.ByKey.find(key);
  if (found == shard.ByKey.end()) return std::nullopt;
  // splice moves the node without invalidating the iterator that ByKey holds.
  shard.Recent.splice(shard.Recent.begin(), shard.Recent, found->second);
  return *found->second->second;
}

void AnswerCache::Keep(const ApiRequest& request, const ApiResponse& answer) {
  // A 400 or 409 is kept too; a 5xx is not, as a later try may succeed.
  if (answer.Status >= 500 || answer.Body.size() > kMostAnswerBytes) return;
  std::string key = KeyOf(request);
  Shard& shard = ShardOf(key);
  auto kept = std::make_shared<const ApiResponse>(answer);
  std::lock_guard lock(shard.Mutex);
  if (const auto found = shard.ByKey.find(key); found != shard.ByKey.end()) {
    found->second->second = std::move(kept);
    shard.Recent.splice(shard.Recent.begin(), shard.Recent, found->second);
    return;
  }
  shard.Recent.emplace_front(key, std::move(kept));
  shard.ByKey.emplace(std::move(key), shard.Recent.begin());
  // One entry was added, so dropping one restores the bound; its key must be read before the node
  // goes.
  if (shard.Recent.size() > perShard_) {
    shard.ByKey.erase(shard.Recent.back().first);
    shard.Recent.pop_back();
  }
}

}  // namespace web
