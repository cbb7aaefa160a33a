#include "engine/NeighbourIndex.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kEmpty = ~0u;

size_t tableSizeFor(size_t count) {
  size_t size = 16;
  while (size < count * 2) size <<= 1;
  return size;
}

std::uint32_t finish(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

}  // namespace

std::uint32_t NeighbourIndex::hashKey(std::string_view text, size_t blanked) {
  std::uint32_t h = 2166136261u ^ (static_cast<std::uint32_t>(blanked) * 0x9E3779B1u) ^
                    (static_cast<std::uint32_t>(text.size()) << 24);
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == blanked) continue;
    h ^= static_cast<unsigned char>(text[i]);
    h *= 16777619u;
  }
  return finish(h);
}

std::uint32_t NeighbourIndex::hashWhole(std::string_view text) {
  return hashKey(text, text.size());
}

bool NeighbourIndex::sameKey(const Group& group, std::string_view text, size_t blanked) const {
  if (group.position != blanked) return false;
  std::string_view other = spellingOf(static_cast<int>(group.representative));
  if (other.size() != text.size()) return false;
  return other.compare(0, blanked, text, 0, blanked) == 0 &&
         other.compare(blanked + 1, std::string_view::npos, text, blanked + 1,
                       std::string_view::npos) == 0;
}

std::uint32_t NeighbourIndex::findGroup(std::string_view text, size_t blanked,
                                        std::uint32_t hash) const {
  if (groupSlots_.empty()) return kEmpty;
  size_t mask = groupSlots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    std::uint32_t g = groupSlots_[slot];
    if (g == kEmpty) return kEmpty;
    if (groups_[g].hash == hash && sameKey(groups_[g], text, blanked)) return g;
  }
}

std::uint32_t NeighbourIndex::findId(std::string_view text, std::uint32_t hash) const {
  if (idSlots_.empty()) return kEmpty;
  size_t mask = idSlots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    std::uint32_t id = idSlots_[slot];
    if (id == kEmpty) return kEmpty;
    if (idHashes_[id] == hash && spellingOf(static_cast<int>(id)) == text) return id;
  }
}

void NeighbourIndex::clear() {
  spellings_ = nullptr;
  firstLines_.clear();
  lines_.clear();
  lineStarts_.clear();
  idSlots_.clear();
  idHashes_.clear();
  groups_.clear();
  groupSlots_.clear();
  members_.clear();
}

void NeighbourIndex::build(const std::vector<std::string>& spellings) {
  clear();
  spellings_ = &spellings;

  // Distinct spellings, numbered by their first line.
  std::vector<std::uint32_t> lineIds(spellings.size());
  idSlots_.assign(tableSizeFor(spellings.size()), kEmpty);
  size_t idMask = idSlots_.size() - 1;
  for (size_t line = 0; line < spellings.size(); ++line) {
    std::uint32_t hash = hashWhole(spellings[line]);
    std::uint32_t id = findId(spellings[line], hash);
    if (id == kEmpty) {
      id = static_cast<std::uint32_t>(firstLines_.size());
      firstLines_.push_back(static_cast<int>(line));
      idHashes_.push_back(hash);
      size_t slot = hash & idMask;
      while (idSlots_[slot] != kEmpty) slot = (slot + 1) & idMask;
      idSlots_[slot] = id;
    }
    lineIds[line] = id;
  }

  size_t distinct = firstLines_.size();
  lineStarts_.assign(distinct + 1, 0);
  for (std::uint32_t id : lineIds) ++lineStarts_[id + 1];
  for (size_t id = 0; id < distinct; ++id) lineStarts_[id + 1] += lineStarts_[id];
  lines_.resize(spellings.size());
  std::vector<std::uint32_t> fill(lineStarts_.begin(), lineStarts_.end() - 1);
  for (size_t line = 0; line < spellings.size(); ++line)
    lines_[fill[lineIds[line]]++] = static_cast<int>(line);

  // One group per blanked key; members are added in id order, so each group comes out sorted.
  size_t keyCount = 0;
  for (size_t id = 0; id < distinct; ++id) keyCount += spellingOf(static_cast<int>(id)).size();
  groupSlots_.assign(tableSizeFor(keyCount), kEmpty);
  size_t groupMask = groupSlots_.size() - 1;
  std::vector<std::uint32_t> memberGroup;
  memberGroup.reserve(keyCount);
  std::vector<std::uint32_t> memberId;
  memberId.reserve(keyCount);
  for (size_t id = 0; id < distinct; ++id) {
    std::string_view text = spellingOf(static_cast<int>(id));
    for (size_t p = 0; p < text.size(); ++p) {
      std::uint32_t hash = hashKey(text, p);
      std::uint32_t g = findGroup(text, p, hash);
      if (g == kEmpty) {
        g = static_cast<std::uint32_t>(groups_.size());
        groups_.push_back({hash, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(p), 0});
        size_t slot = hash & groupMask;
        while (groupSlots_[slot] != kEmpty) slot = (slot + 1) & groupMask;
        groupSlots_[slot] = g;
      }
      memberGroup.push_back(g);
      memberId.push_back(static_cast<std::uint32_t>(id));
    }
  }
  std::vector<std::uint32_t> sizes(groups_.size() + 1, 0);
  for (std::uint32_t g : memberGroup) ++sizes[g + 1];
  for (size_t g = 0; g < groups_.size(); ++g) sizes[g + 1] += sizes[g];
  for (size_t g = 0; g < groups_.size(); ++g) groups_[g].begin = sizes[g];
  groups_.push_back({0, 0, 0, sizes[groups_.size()]});
  members_.resize(memberId.size());
  std::vector<std::uint32_t> next(sizes.begin(), sizes.end() - 1);
  for (size_t k = 0; k < memberId.size(); ++k) members_[next[memberGroup[k]]++] = memberId[k];
}

int NeighbourIndex::idOf(std::string_view spelling) const {
  std::uint32_t id = findId(spelling, hashWhole(spelling));
  return id == kEmpty ? -1 : static_cast<int>(id);
}

void NeighbourIndex::findNeighbours(std::string_view key, std::vector<int>& ids) const {
  ids.clear();
  for (size_t p = 0; p < key.size(); ++p) {
    std::uint32_t g = findGroup(key, p, hashKey(key, p));
    if (g == kEmpty) continue;
    for (std::uint32_t m = groups_[g].begin; m < groups_[g + 1].begin; ++m) {
      // The one member that also agrees at the blanked letter is the key itself.
      if (spellingOf(static_cast<int>(members_[m]))[p] != key[p])
        ids.push_back(static_cast<int>(members_[m]));
    }
  }
  std::sort(ids.begin(), ids.end());
}

size_t NeighbourIndex::memoryBytes() const {
  return firstLines_.capacity() * sizeof(int) + lines_.capacity() * sizeof(int) +
         lineStarts_.capacity() * 4 + idSlots_.capacity() * 4 + idHashes_.capacity() * 4 +
         groups_.capacity() * sizeof(Group) + groupSlots_.capacity() * 4 + members_.capacity() * 4;
}
